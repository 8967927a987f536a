<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TLauncher</name>
    <message>
        <source>A program for creating circuit diagrams and printed circuit boards</source>
        <translation>Программа для создания электрических схем и печатных плат</translation>
    </message>
    <message>
        <source>A program for creating integrated libraries</source>
        <translation>Программа для создания интегрированных библиотек</translation>
    </message>
</context>
</TS>
