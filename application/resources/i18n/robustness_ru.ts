<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TParserEagleLibrary</name>
    <message>
        <source>The elements are nested too deeply.</source>
        <translation>Элементы вложены слишком глубоко.</translation>
    </message>
</context>
</TS>
