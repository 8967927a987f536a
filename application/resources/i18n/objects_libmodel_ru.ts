<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TLibModel</name>
    <message>
        <source>Libraries</source>
        <translation>Библиотеки</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source> Loading: </source>
        <translation> Загрузка: </translation>
    </message>
</context>
<context>
    <name>TLibCmpModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>TLibPkgModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>TDlgLibConverter</name>
    <message>
        <source>Library converter</source>
        <translation>Конвертер библиотек</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Convert...</source>
        <translation>Конвертировать...</translation>
    </message>
    <message>
        <source>Libraries of outdated format have been found. 
Click the &quot;Convert&quot; to translate them to a new format.
Click &quot;Close&quot; if you want to perform the conversion later</source>
        <translation>Найдены библиотеки устаревшего формата. 
Нажмите «Конвертировать», чтобы перевести их в новый формат.
Нажмите «Закрыть», если хотите выполнить конвертацию позже</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоичный</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Before converting, it is strongly recommended to make backup copies of the libraries. </source>
        <translation>Перед конвертацией настоятельно рекомендуется сделать резервные копии библиотек. </translation>
    </message>
    <message>
        <source>Start converting?</source>
        <translation>Начать конвертацию?</translation>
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
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текстовый</translation>
    </message>
    <message>
        <source>Binary file error</source>
        <translation>Ошибка двоичного файла</translation>
    </message>
    <message>
        <source>Text file error</source>
        <translation>Ошибка текстового файла</translation>
    </message>
    <message>
        <source>Verification error</source>
        <translation>Ошибка проверки</translation>
    </message>
    <message>
        <source>Conversion completed</source>
        <translation>Конвертация завершена</translation>
    </message>
</context>
</TS>
