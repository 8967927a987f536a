<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TPropertySetForNetTiePcb</name>
    <message>
        <source>Net Tie</source>
        <translation>Перемычка</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Pad size:</source>
        <translation>Размер площадки:</translation>
    </message>
    <message>
        <source>Wire width:</source>
        <translation>Ширина проводника:</translation>
    </message>
    <message>
        <source>Layer:</source>
        <translation>Слой:</translation>
    </message>
    <message>
        <source>Id:</source>
        <translation>Id:</translation>
    </message>
</context>
<context>
    <name>TPropertySetForPackage</name>
    <message>
        <source>Package</source>
        <translation>Корпус</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуса</translation>
    </message>
    <message>
        <source>RefDes:</source>
        <translation>Поз. обозн.:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Номинал:</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>Корпус:</translation>
    </message>
    <message>
        <source>Lock:</source>
        <translation>Закрепить:</translation>
    </message>
    <message>
        <source>RefDes</source>
        <translation>Поз. обозн.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Номинал</translation>
    </message>
    <message>
        <source>Side:</source>
        <translation>Сторона:</translation>
    </message>
</context>
<context>
    <name>PositionRow</name>
    <message>
        <source>Position:</source>
        <translation>Положение:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
</context>
<context>
    <name>TPropertySetForOutline</name>
    <message>
        <source>Outline</source>
        <translation>Контур платы</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
</context>
<context>
    <name>TPropertySetForKeepout</name>
    <message>
        <source>Keepout polygons</source>
        <translation>Запретные области</translation>
    </message>
</context>
<context>
    <name>TPropertySetForHole</name>
    <message>
        <source>Hole</source>
        <translation>Отверстие</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Диаметр:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
</context>
<context>
    <name>TPropertySetForMilling</name>
    <message>
        <source>Milling</source>
        <translation>Фрезеровка</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Ширина линии:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
</context>
</TS>
