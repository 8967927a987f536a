<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TPropertySetForVia</name>
    <message>
        <source>Via</source>
        <translation>Переходное отверстие</translation>
    </message>
    <message>
        <source>Vias</source>
        <translation>Переходные отверстия</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Диаметр:</translation>
    </message>
    <message>
        <source>Drill:</source>
        <translation>Сверление:</translation>
    </message>
    <message>
        <source>Thermal:</source>
        <translation>Термобарьер:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Drill pair:</source>
        <translation>Пара слоёв сверления:</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Маска:</translation>
    </message>
    <message>
        <source>Net:</source>
        <translation>Цепь:</translation>
    </message>
</context>
<context>
    <name>TPropertySetForPad</name>
    <message>
        <source>Pad</source>
        <translation>Контактная площадка</translation>
    </message>
    <message>
        <source>Pads</source>
        <translation>Контактные площадки</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Drill:</source>
        <translation>Сверление:</translation>
    </message>
    <message>
        <source>Side:</source>
        <translation>Сторона:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>SMT</source>
        <translation>SMT</translation>
    </message>
    <message>
        <source>THT</source>
        <translation>THT</translation>
    </message>
    <message>
        <source>Size (W x H):</source>
        <translation>Размер (Ш x В):</translation>
    </message>
    <message>
        <source>Shape:</source>
        <translation>Форма:</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Круглая</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольная</translation>
    </message>
    <message>
        <source>Obround</source>
        <translation>Овальная</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Восьмиугольная</translation>
    </message>
    <message>
        <source>Thermal:</source>
        <translation>Термобарьер:</translation>
    </message>
    <message>
        <source>By pour</source>
        <translation>По полигону</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Маска:</translation>
    </message>
    <message>
        <source>Paste:</source>
        <translation>Паста:</translation>
    </message>
</context>
<context>
    <name>TPropertySetForPour</name>
    <message>
        <source>Pour</source>
        <translation>Полигон</translation>
    </message>
    <message>
        <source>Pours</source>
        <translation>Полигоны</translation>
    </message>
    <message>
        <source>Clearance to etch:</source>
        <translation>Зазор до меди:</translation>
    </message>
    <message>
        <source>Fill type:</source>
        <translation>Тип заливки:</translation>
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
        <source>H-Lines</source>
        <translation>Горизонтальные линии</translation>
    </message>
    <message>
        <source>V-Lines</source>
        <translation>Вертикальные линии</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Ширина линии:</translation>
    </message>
    <message>
        <source>Minimum area:</source>
        <translation>Минимальная площадь:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Приоритет:</translation>
    </message>
    <message>
        <source>Thermal enable:</source>
        <translation>Термобарьеры:</translation>
    </message>
    <message>
        <source>Thermal line:</source>
        <translation>Ширина термобарьера:</translation>
    </message>
    <message>
        <source>Thermal isolation:</source>
        <translation>Зазор термобарьера:</translation>
    </message>
    <message>
        <source>Layer:</source>
        <translation>Слой:</translation>
    </message>
    <message>
        <source>Net:</source>
        <translation>Цепь:</translation>
    </message>
</context>
<context>
    <name>TPropertySetForWire</name>
    <message>
        <source>Wire</source>
        <translation>Проводник</translation>
    </message>
    <message>
        <source>Net:</source>
        <translation>Цепь:</translation>
    </message>
    <message>
        <source>Net class:</source>
        <translation>Класс цепи:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Layer:</source>
        <translation>Слой:</translation>
    </message>
    <message>
        <source>Via Diameter:</source>
        <translation>Диаметр переходного:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Via Drill:</source>
        <translation>Сверление переходного:</translation>
    </message>
</context>
</TS>
