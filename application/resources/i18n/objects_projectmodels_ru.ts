<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TNetModel</name>
    <message>
        <source>Net name</source>
        <translation>Имя цепи</translation>
    </message>
    <message>
        <source>Net class</source>
        <translation>Класс цепи</translation>
    </message>
</context>
<context>
    <name>TCmpModel</name>
    <message>
        <source>RefDes</source>
        <translation>Поз. обозначение</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Кол.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Номинал</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Корпус</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>The component cannot be added: all %1 component ids are in use.</source>
        <translation>Компонент нельзя добавить: все %1 идентификаторов компонентов заняты.</translation>
    </message>
</context>
</TS>
