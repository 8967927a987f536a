<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TDlgUnsavedTabs</name>
    <message>
        <source>The following tabs has unsaved changes. Do you want to save it?</source>
        <translation>Следующие вкладки содержат несохранённые изменения. Сохранить их?</translation>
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
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TDlgRename</name>
    <message>
        <source>Rename</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>Enter new name:</source>
        <translation>Введите новое имя:</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Новое имя</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>This name is already taken</source>
        <translation>Это имя уже занято</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>Нажмите, чтобы переименовать</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Введите новое имя</translation>
    </message>
</context>
<context>
    <name>TDlgAutoSave</name>
    <message>
        <source>Autosave</source>
        <translation>Автосохранение</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минут</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TDoubleSpinBox</name>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
</context>
</TS>
