<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TCalcCommon</name>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>kOhm</source>
        <translation>кОм</translation>
    </message>
    <message>
        <source>MOhm</source>
        <translation>МОм</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close this dialog</source>
        <translation>Закрыть этот диалог</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Clear R1 and R2 values</source>
        <translation>Очистить значения R1 и R2</translation>
    </message>
    <message>
        <source>Type the decimals after a point: 1.5</source>
        <translation>Дробную часть вводите после точки: 1.5</translation>
    </message>
    <message>
        <source>Only values above 0 can be computed</source>
        <translation>Рассчитываются только значения больше 0</translation>
    </message>
    <message>
        <source>The result is out of the range that can be shown</source>
        <translation>Результат вне диапазона, который можно показать</translation>
    </message>
</context>
<context>
    <name>TCalculators</name>
    <message>
        <source>Parallel resistors...</source>
        <translation>Параллельные резисторы...</translation>
    </message>
    <message>
        <source>Resistive divider...</source>
        <translation>Резистивный делитель...</translation>
    </message>
    <message>
        <source>Color marking...</source>
        <translation>Цветовая маркировка...</translation>
    </message>
    <message>
        <source>RC-filter...</source>
        <translation>RC-фильтр...</translation>
    </message>
</context>
<context>
    <name>TDlgResColor</name>
    <message>
        <source>Color marking</source>
        <translation>Цветовая маркировка</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золотистый</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Коричневый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>First digit</source>
        <translation>Первая цифра</translation>
    </message>
    <message>
        <source>Second digit</source>
        <translation>Вторая цифра</translation>
    </message>
    <message>
        <source>Third digit</source>
        <translation>Третья цифра</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Множитель</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>4 rings</source>
        <translation>4 кольца</translation>
    </message>
    <message>
        <source>5 rings</source>
        <translation>5 колец</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>kOhm</source>
        <translation>кОм</translation>
    </message>
    <message>
        <source>MOhm</source>
        <translation>МОм</translation>
    </message>
    <message>
        <source>GOhm</source>
        <translation>ГОм</translation>
    </message>
</context>
<context>
    <name>TDlgResDiv</name>
    <message>
        <source>Resistive divider</source>
        <translation>Резистивный делитель</translation>
    </message>
    <message>
        <source>Uin:</source>
        <translation>Uвх:</translation>
    </message>
    <message>
        <source>Uout:</source>
        <translation>Uвых:</translation>
    </message>
    <message>
        <source>R1:</source>
        <translation>R1:</translation>
    </message>
    <message>
        <source>R2:</source>
        <translation>R2:</translation>
    </message>
    <message>
        <source>Resistance of R1</source>
        <translation>Сопротивление R1</translation>
    </message>
    <message>
        <source>Resistance of R2</source>
        <translation>Сопротивление R2</translation>
    </message>
    <message>
        <source>Input voltage</source>
        <translation>Входное напряжение</translation>
    </message>
    <message>
        <source>Output voltage</source>
        <translation>Выходное напряжение</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
</context>
<context>
    <name>TDlgResPar</name>
    <message>
        <source>Parallel resistors</source>
        <translation>Параллельные резисторы</translation>
    </message>
    <message>
        <source>Resistance of R1</source>
        <translation>Сопротивление R1</translation>
    </message>
    <message>
        <source>Resistance of R2</source>
        <translation>Сопротивление R2</translation>
    </message>
    <message>
        <source>Total resistance</source>
        <translation>Общее сопротивление</translation>
    </message>
    <message>
        <source>Nearest standart resistance</source>
        <translation>Ближайшее стандартное сопротивление</translation>
    </message>
    <message>
        <source>R1:</source>
        <translation>R1:</translation>
    </message>
    <message>
        <source>R2:</source>
        <translation>R2:</translation>
    </message>
    <message>
        <source> Exact:</source>
        <translation> Точное:</translation>
    </message>
    <message>
        <source>Standard:</source>
        <translation>Стандартное:</translation>
    </message>
</context>
<context>
    <name>TDlgFilter</name>
    <message>
        <source>RC-filter</source>
        <translation>RC-фильтр</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>кГц</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>МГц</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Сопротивление</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>kOhm</source>
        <translation>кОм</translation>
    </message>
    <message>
        <source>MOhm</source>
        <translation>МОм</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Ёмкость</translation>
    </message>
    <message>
        <source>pF</source>
        <translation>пФ</translation>
    </message>
    <message>
        <source>nF</source>
        <translation>нФ</translation>
    </message>
    <message>
        <source>uF</source>
        <translation>мкФ</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source> ps</source>
        <translation> пс</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source> us</source>
        <translation> мкс</translation>
    </message>
    <message>
        <source> ns</source>
        <translation> нс</translation>
    </message>
    <message>
        <source>T = R*C = </source>
        <translation>T = R*C = </translation>
    </message>
</context>
</TS>
