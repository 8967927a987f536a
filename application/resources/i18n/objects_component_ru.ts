<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>No RefDes</source>
        <translation>Нет позиционного обозначения</translation>
    </message>
    <message>
        <source>[Error] No RefDes</source>
        <translation>[Ошибка] Нет позиционного обозначения</translation>
    </message>
    <message>
        <source>Empty pin numbers</source>
        <translation>Пустые номера выводов</translation>
    </message>
    <message>
        <source>[Error] Empty pin numbers</source>
        <translation>[Ошибка] Пустые номера выводов</translation>
    </message>
    <message>
        <source>Same pin numbers</source>
        <translation>Одинаковые номера выводов</translation>
    </message>
    <message>
        <source>[Error] Same pin numbers</source>
        <translation>[Ошибка] Одинаковые номера выводов</translation>
    </message>
    <message>
        <source>Package not suitable</source>
        <translation>Корпус не подходит</translation>
    </message>
    <message>
        <source>[Error] Package not suitable</source>
        <translation>[Ошибка] Корпус не подходит</translation>
    </message>
    <message>
        <source>No pins</source>
        <translation>Нет выводов</translation>
    </message>
    <message>
        <source>[Warning] No pins</source>
        <translation>[Предупреждение] Нет выводов</translation>
    </message>
    <message>
        <source>No packages</source>
        <translation>Нет корпусов</translation>
    </message>
    <message>
        <source>[Warning] No packages</source>
        <translation>[Предупреждение] Нет корпусов</translation>
    </message>
    <message>
        <source>Connection warning</source>
        <translation>Предупреждение о подключении</translation>
    </message>
    <message>
        <source>[Warning] Connection</source>
        <translation>[Предупреждение] Подключение</translation>
    </message>
    <message>
        <source>No errors</source>
        <translation>Нет ошибок</translation>
    </message>
    <message>
        <source>You can&apos;t use the component in your projects.</source>
        <translation>Компонент нельзя использовать в проектах.</translation>
    </message>
    <message>
        <source>You can use the component in your projects, but there may be problems in forward annotation mode.</source>
        <translation>Компонент можно использовать в проектах, но в режиме прямой аннотации возможны проблемы.</translation>
    </message>
    <message>
        <source>No errors found. You can use the component in your projects.</source>
        <translation>Ошибок не найдено. Компонент можно использовать в проектах.</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Секция</translation>
    </message>
</context>
</TS>
