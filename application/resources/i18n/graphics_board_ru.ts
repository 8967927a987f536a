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
        <source>Width: </source>
        <translation>Ширина: </translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Layer: </source>
        <translation>Слой: </translation>
    </message>
</context>
</TS>
