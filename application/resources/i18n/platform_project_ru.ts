<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TProjectEditor</name>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Project Fabrin</source>
        <translation>Project Fabrin</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; has unsaved changes.
Save them?</source>
        <translation>В проекте &quot;%1&quot; есть несохранённые изменения.
Сохранить их?</translation>
    </message>
</context>
<context>
    <name>TSchematicEditor</name>
    <message>
        <source>Show on PCB</source>
        <translation>Показать на плате</translation>
    </message>
</context>
<context>
    <name>TDlgTags</name>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Default tags</source>
        <translation>Теги по умолчанию</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
