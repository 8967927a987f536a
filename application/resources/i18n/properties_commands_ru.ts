<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>Pour </source>
        <translation>Полигон </translation>
    </message>
    <message>
        <source> out of </source>
        <translation> из </translation>
    </message>
</context>
</TS>
