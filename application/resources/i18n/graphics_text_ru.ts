<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>Passive</source>
        <translation>Пассивный</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>In-Out</source>
        <translation>Вход-выход</translation>
    </message>
    <message>
        <source>Hi-Z</source>
        <translation>Z-состояние</translation>
    </message>
    <message>
        <source>Open collector</source>
        <translation>Открытый коллектор</translation>
    </message>
    <message>
        <source>No connect</source>
        <translation>Не подключать</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестный</translation>
    </message>
    <message>
        <source>Number: </source>
        <translation>Номер: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Тип: </translation>
    </message>
    <message>
        <source>Net: </source>
        <translation>Цепь: </translation>
    </message>
    <message>
        <source>Sections: </source>
        <translation>Сегменты: </translation>
    </message>
</context>
</TS>
