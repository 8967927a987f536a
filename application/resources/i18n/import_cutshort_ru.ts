<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TImportFunc</name>
    <message>
        <source>The file is cut short: it ends at line %1 inside &quot;%2&quot; (begun at line %3).</source>
        <translation>Файл обрезан: он заканчивается на строке %1 внутри «%2» (начало на строке %3).</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at line %1 without its closing line &quot;%2&quot;.</source>
        <translation>Файл обрезан: он заканчивается на строке %1 без завершающей строки «%2».</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The file is %1 MB, too large for a library (at most %2 MB).</source>
        <translation>Файл занимает %1 МБ — слишком много для библиотеки (не более %2 МБ).</translation>
    </message>
    <message>
        <source>The file has a line longer than %1 million characters, too long for a library.</source>
        <translation>В файле есть строка длиннее %1 млн символов — слишком длинная для библиотеки.</translation>
    </message>
</context>
<context>
    <name>TParserKicadLibrary</name>
    <message>
        <source>In the footprint file &quot;%1&quot;: %2</source>
        <translation>В файле посадочного места «%1»: %2</translation>
    </message>
    <message>
        <source>In the description file &quot;%1&quot;: %2</source>
        <translation>В файле описаний «%1»: %2</translation>
    </message>
</context>
</TS>
