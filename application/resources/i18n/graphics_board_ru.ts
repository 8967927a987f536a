<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>Drill pair: </source>
        <translation>Пара сверловки: </translation>
    </message>
    <message>
        <source>Sections: </source>
        <translation>Сегменты: </translation>
    </message>
    <message>
        <source>Net: </source>
        <translation>Цепь: </translation>
    </message>
    <message>
        <source>Number: </source>
        <translation>Номер: </translation>
    </message>
</context>
</TS>
