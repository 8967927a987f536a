<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TPropertySetForPort</name>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Порты</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
</context>
<context>
    <name>TPropertySetForNet</name>
    <message>
        <source>Net</source>
        <translation>Цепь</translation>
    </message>
    <message>
        <source>Nets</source>
        <translation>Цепи</translation>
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
        <source>Level:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
</context>
<context>
    <name>TPropertySetForBus</name>
    <message>
        <source>Bus</source>
        <translation>Шина</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
</context>
<context>
    <name>TPropertySetForNetTieSch</name>
    <message>
        <source>Net Tie</source>
        <translation>Перемычка цепей</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Символ:</translation>
    </message>
    <message>
        <source>Symbol 1</source>
        <translation>Символ 1</translation>
    </message>
    <message>
        <source>Symbol 2</source>
        <translation>Символ 2</translation>
    </message>
    <message>
        <source>Symbol 3</source>
        <translation>Символ 3</translation>
    </message>
    <message>
        <source>Id:</source>
        <translation>Ид.:</translation>
    </message>
</context>
<context>
    <name>TPropertySetForTag</name>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>Тип шрифта:</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>Имя шрифта:</translation>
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
        <source>Line width:</source>
        <translation>Ширина линии:</translation>
    </message>
</context>
</TS>
