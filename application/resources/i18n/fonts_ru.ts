<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TDlgDirectories</name>
    <message>
        <source>Directories</source>
        <translation>Каталоги</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Defaults...</source>
        <translation>По умолчанию...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Выбор каталога</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Только чтение</translation>
    </message>
    <message>
        <source>The directory does not exist</source>
        <translation>Каталог не существует</translation>
    </message>
    <message>
        <source>Writing is not allowed</source>
        <translation>Запись запрещена</translation>
    </message>
    <message>
        <source>The directory with the installed program is not allowed</source>
        <translation>Нельзя использовать каталог установленной программы</translation>
    </message>
    <message>
        <source>Restore the default values?</source>
        <translation>Восстановить значения по умолчанию?</translation>
    </message>
</context>
</TS>
