<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>No numbered pads</source>
        <translation>Нет нумерованных площадок</translation>
    </message>
    <message>
        <source>[Error] No numbered pads</source>
        <translation>[Ошибка] Нет нумерованных площадок</translation>
    </message>
    <message>
        <source>Same pad numbers</source>
        <translation>Одинаковые номера площадок</translation>
    </message>
    <message>
        <source>[Error] Same pad numbers</source>
        <translation>[Ошибка] Одинаковые номера площадок</translation>
    </message>
    <message>
        <source>No silkscreen</source>
        <translation>Нет шелкографии</translation>
    </message>
    <message>
        <source>[Warning] No silkscreen graphics</source>
        <translation>[Предупреждение] Нет графики шелкографии</translation>
    </message>
    <message>
        <source>No assembly</source>
        <translation>Нет сборочного слоя</translation>
    </message>
    <message>
        <source>[Warning] No assembly graphics</source>
        <translation>[Предупреждение] Нет сборочной графики</translation>
    </message>
    <message>
        <source>No courtyard</source>
        <translation>Нет границы посадочного места</translation>
    </message>
    <message>
        <source>[Warning] No courtyard</source>
        <translation>[Предупреждение] Нет границы посадочного места</translation>
    </message>
    <message>
        <source>No errors</source>
        <translation>Нет ошибок</translation>
    </message>
    <message>
        <source>You can't connect this package to a component or add it to a PCB.</source>
        <translation>Этот корпус нельзя подключить к компоненту или добавить на плату.</translation>
    </message>
    <message>
        <source>You can use this package, but some functions of the PCB editor may not work correctly.</source>
        <translation>Этот корпус можно использовать, но некоторые функции редактора платы могут работать неправильно.</translation>
    </message>
    <message>
        <source>No errors found. You can connect this package to a component or add it to a PCB.</source>
        <translation>Ошибок не найдено. Этот корпус можно подключить к компоненту или добавить на плату.</translation>
    </message>
</context>
</TS>
