<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TProject</name>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Не удаётся прочитать файл «%1».</translation>
    </message>
    <message>
        <source>Project </source>
        <translation>Проект </translation>
    </message>
    <message>
        <source> was created in a newer version of the program</source>
        <translation> создан в более новой версии программы</translation>
    </message>
    <message>
        <source>Project Fabrin</source>
        <translation>Project Fabrin</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was not read whole, so it is not saved and its files stay as they are.</source>
        <translation>Проект «%1» прочитан не полностью, поэтому он не сохраняется, и его файлы остаются без изменений.</translation>
    </message>
    <message>
        <source>Project &quot;%1&quot;</source>
        <translation>Проект &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The format of the project files will be changed to text. The original binary files will remain in the same directory. &quot;bin&quot; will be added to their names.</source>
        <translation>Формат файлов проекта будет изменён на текстовый. Исходные двоичные файлы останутся в той же папке, к их именам будет добавлено &quot;bin&quot;.</translation>
    </message>
    <message>
        <source>Cannot rename the file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не удаётся переименовать файл «%1» в «%2»: %3</translation>
    </message>
    <message>
        <source>These files cannot be read: %1</source>
        <translation>Эти файлы не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>The layer stack of the file %1 cannot be read; the board has the default stack.</source>
        <translation>Не удаётся прочитать стек слоёв файла %1; у платы стандартный стек.</translation>
    </message>
</context>
<context>
    <name>TSchematic</name>
    <message>
        <source>Schematic</source>
        <translation>Схема</translation>
    </message>
</context>
<context>
    <name>TBoard</name>
    <message>
        <source>PCB</source>
        <translation>Плата</translation>
    </message>
    <message>
        <source>Ratlines: </source>
        <translation>Связи: </translation>
    </message>
</context>
</TS>
