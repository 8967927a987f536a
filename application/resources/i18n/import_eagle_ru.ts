<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TParserEagleLibrary</name>
    <message>
        <source>Position: Line %1, Column %2. 

%3</source>
        <translation>Позиция: строка %1, столбец %2. 

%3</translation>
    </message>
    <message>
        <source>The file holds no Eagle library.</source>
        <translation>Файл не содержит библиотеки Eagle.</translation>
    </message>
</context>
</TS>
