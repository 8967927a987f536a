<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TSearchLine</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Поиск по имени</translation>
    </message>
</context>
<context>
    <name>TDlgNotes</name>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
</context>
<context>
    <name>TAbstractEditor</name>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom to all</source>
        <translation>Показать всё</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Слои</translation>
    </message>
</context>
<context>
    <name>TLibraryEditor</name>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>New component...</source>
        <translation>Новый компонент...</translation>
    </message>
    <message>
        <source>New package...</source>
        <translation>Новый корпус...</translation>
    </message>
    <message>
        <source>Add component from a library...</source>
        <translation>Добавить компонент из библиотеки...</translation>
    </message>
    <message>
        <source>Add package from a library...</source>
        <translation>Добавить корпус из библиотеки...</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Статистика...</translation>
    </message>
</context>
<context>
    <name>TComponentEditor</name>
    <message>
        <source>Copy symbol to other components...</source>
        <translation>Копировать символ в другие компоненты...</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуса</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Секции</translation>
    </message>
    <message>
        <source>Part shown</source>
        <translation>Показанная секция</translation>
    </message>
</context>
<context>
    <name>TDlgLibBrowser</name>
    <message>
        <source>The library cannot be read: </source>
        <translation>Библиотеку невозможно прочитать: </translation>
    </message>
</context>
<context>
    <name>TDlgCmpBrowser</name>
    <message>
        <source>Components</source>
        <translation>Компоненты</translation>
    </message>
</context>
<context>
    <name>TDlgPkgBrowser</name>
    <message>
        <source>Packages</source>
        <translation>Корпуса</translation>
    </message>
</context>
</TS>
