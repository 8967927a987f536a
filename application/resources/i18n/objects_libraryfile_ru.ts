<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>Components</source>
        <translation>Компоненты</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуса</translation>
    </message>
    <message>
        <source>Library is not specified.</source>
        <translation>Библиотека не указана.</translation>
    </message>
    <message>
        <source>Error opening the library!</source>
        <translation>Ошибка открытия библиотеки!</translation>
    </message>
    <message>
        <source>Invalid library!</source>
        <translation>Неверная библиотека!</translation>
    </message>
    <message>
        <source>Component not found in the library!</source>
        <translation>Компонент не найден в библиотеке!</translation>
    </message>
</context>
<context>
    <name>TLibrary</name>
    <message>
        <source>Cannot open the library file: %1</source>
        <translation>Не удаётся открыть файл библиотеки: %1</translation>
    </message>
    <message>
        <source>Cannot read the library file: %1</source>
        <translation>Не удаётся прочитать файл библиотеки: %1</translation>
    </message>
    <message>
        <source>The file is not a library of a known format.</source>
        <translation>Файл не является библиотекой известного формата.</translation>
    </message>
    <message>
        <source>The library file is damaged or cut short.</source>
        <translation>Файл библиотеки повреждён или обрезан.</translation>
    </message>
    <message>
        <source>Loading the library was aborted.</source>
        <translation>Загрузка библиотеки прервана.</translation>
    </message>
</context>
<context>
    <name>TDocumentSaver</name>
    <message>
        <source>No file name is given.</source>
        <translation>Не задано имя файла.</translation>
    </message>
    <message>
        <source>The files were written but not put in place.</source>
        <translation>Файлы записаны, но не поставлены на место.</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать файл «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать файл «%1»: %2</translation>
    </message>
    <message>
        <source>the file was not written whole; the disk may be full</source>
        <translation>файл записан не полностью; возможно, диск переполнен</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать файл «%1»: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be put back as it was: it holds, whole, what this save wrote.</source>
        <translation>Не удалось вернуть файлу «%1» прежнее содержимое: в нём целиком то, что записало это сохранение.</translation>
    </message>
</context>
</TS>
