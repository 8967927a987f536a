<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QDockWidget</name>
    <message>
        <source>Libraries</source>
        <translation>Библиотеки</translation>
    </message>
    <message>
        <source>Rename/remove...</source>
        <translation>Переименовать/переместить...</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Статистика...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Закрыть все</translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation>Заметки...</translation>
    </message>
    <message>
        <source>Create new component...</source>
        <translation>Создать новый компонент...</translation>
    </message>
    <message>
        <source>New alias...</source>
        <translation>Новый псевдоним...</translation>
    </message>
    <message>
        <source>Create new package...</source>
        <translation>Создать новый корпус...</translation>
    </message>
    <message>
        <source>Add existing component...</source>
        <translation>Добавить существующий компонент...</translation>
    </message>
    <message>
        <source>Add existing package...</source>
        <translation>Добавить существующий корпус...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактировать</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Редактировать...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Переименовать...</translation>
    </message>
    <message>
        <source>Copy...</source>
        <translation>Копировать...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Удалить...</translation>
    </message>
    <message>
        <source>Components...</source>
        <translation>Компоненты...</translation>
    </message>
    <message>
        <source>Aliases...</source>
        <translation>Псевдонимы...</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Компоненты</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуса</translation>
    </message>
</context>
</TS>
