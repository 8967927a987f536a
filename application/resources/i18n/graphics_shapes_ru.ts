<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>Tag name: </source>
        <translation>Имя тега: </translation>
    </message>
    <message>
        <source>Tag value: </source>
        <translation>Значение тега: </translation>
    </message>
</context>
</TS>
