<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TMainWindow</name>
    <message>
        <source>The scale of the interface has been changed. 
Please restart the program.</source>
        <translation>Масштаб интерфейса изменён. 
Пожалуйста, перезапустите программу.</translation>
    </message>
    <message>
        <source>Open the editor whose tools you need to configure.</source>
        <translation>Откройте редактор, инструменты которого нужно настроить.</translation>
    </message>
</context>
</TS>
