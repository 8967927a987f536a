<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TPropertySetForPin</name>
    <message>
        <source>Pin</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Pins</source>
        <translation>Выводы</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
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
        <source>Bidirectional</source>
        <translation>Двунаправленный</translation>
    </message>
    <message>
        <source>Hi-Z</source>
        <translation>Z-состояние</translation>
    </message>
    <message>
        <source>Open Collector</source>
        <translation>Открытый коллектор</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>No connect</source>
        <translation>Не подключён</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Стиль:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Инверсный</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Длина:</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Нулевая</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Короткая</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Длинная</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Группа замены:</translation>
    </message>
</context>
<context>
    <name>TPropertySetForPart</name>
    <message>
        <source>Part</source>
        <translation>Часть</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Части</translation>
    </message>
    <message>
        <source>RefDes:</source>
        <translation>Обозначение:</translation>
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
        <translation>Обозначение</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Номинал</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Группа замены:</translation>
    </message>
</context>
<context>
    <name>TPropertySetForPrimitives</name>
    <message>
        <source>Primitive</source>
        <translation>Примитив</translation>
    </message>
    <message>
        <source>Primitives</source>
        <translation>Примитивы</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Толщина линии:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Line style:</source>
        <translation>Стиль линии:</translation>
    </message>
    <message>
        <source>Fill style:</source>
        <translation>Заливка:</translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>Без заливки</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошная</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Horiz.</source>
        <translation>Гориз.</translation>
    </message>
    <message>
        <source>Vert.</source>
        <translation>Верт.</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Diag. Fwd</source>
        <translation>Диаг. вперёд</translation>
    </message>
    <message>
        <source>Diag. Bck</source>
        <translation>Диаг. назад</translation>
    </message>
    <message>
        <source>Diag. Cross</source>
        <translation>Диаг. сетка</translation>
    </message>
    <message>
        <source>Layer:</source>
        <translation>Слой:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Line Length:</source>
        <translation>Длина линии:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
</context>
<context>
    <name>TPropertySetForText</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>Тип шрифта:</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Размер шрифта:</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Выравнивание:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Угол:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>Отражение:</translation>
    </message>
    <message>
        <source>Hor.</source>
        <translation>Гор.</translation>
    </message>
    <message>
        <source>Ver.</source>
        <translation>Верт.</translation>
    </message>
    <message>
        <source>Bold:</source>
        <translation>Жирный:</translation>
    </message>
    <message>
        <source>Italic:</source>
        <translation>Курсив:</translation>
    </message>
    <message>
        <source>Layer:</source>
        <translation>Слой:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Толщина линии:</translation>
    </message>
</context>
</TS>
