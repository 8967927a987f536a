<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TDlgImportLib</name>
    <message>
        <source>Import from KiCad, P-CAD, EAGLE</source>
        <translation>Импорт из KiCad, P-CAD, EAGLE</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Add files...</source>
        <translation>Добавить файлы...</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>Добавить папку...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>to the source directory</source>
        <translation>в папку источника</translation>
    </message>
    <message>
        <source>Directory for saving imported libraries. 
If empty, the libraries will be saved to the source directory.</source>
        <translation>Папка для сохранения импортированных библиотек. 
Если не задана, библиотеки будут сохранены в папку источника.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Destination directory:</source>
        <translation>Папка назначения:</translation>
    </message>
    <message>
        <source>a directory that includes subdirectories *.pretty with files *.kicad_mod</source>
        <translation>папка, содержащая подпапки *.pretty с файлами *.kicad_mod</translation>
    </message>
    <message>
        <source>Footprints (KiCad only):</source>
        <translation>Посадочные места (только KiCad):</translation>
    </message>
    <message>
        <source>Set undefined RefDes:</source>
        <translation>Задать отсутствующий RefDes:</translation>
    </message>
    <message>
        <source>Scale the symbol (2.54mm -&gt; 2.5mm)</source>
        <translation>Масштабировать символ (2.54мм -&gt; 2.5мм)</translation>
    </message>
    <message>
        <source>Fixed width of symbol lines:</source>
        <translation>Фиксированная толщина линий символа:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Add a Assembly to packages (copy Silkscreen) if missing</source>
        <translation>Добавить сборочный чертёж в корпуса (копия шелкографии), если его нет</translation>
    </message>
    <message>
        <source>Add a Courtyard to packages if missing</source>
        <translation>Добавить границу корпуса (Courtyard), если её нет</translation>
    </message>
    <message>
        <source>Auto position for RefDes and Value</source>
        <translation>Автоматическое положение RefDes и Value</translation>
    </message>
    <message>
        <source>Open libraries after closing the window</source>
        <translation>Открыть библиотеки после закрытия окна</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Заменить...</translation>
    </message>
    <message>
        <source>Ready to import</source>
        <translation>Готов к импорту</translation>
    </message>
    <message>
        <source>Open libraries</source>
        <translation>Открыть библиотеки</translation>
    </message>
    <message>
        <source>KiCad (*.lib);;P-CAD ASCII (*.lia);;EAGLE XML (*.lbr)</source>
        <translation>KiCad (*.lib);;P-CAD ASCII (*.lia);;EAGLE XML (*.lbr)</translation>
    </message>
    <message>
        <source>   [finded </source>
        <translation>   [найдено </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Incorrect file name</source>
        <translation>Неверное имя файла</translation>
    </message>
    <message>
        <source>Error file</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>Cannot write the library</source>
        <translation>Не удаётся записать библиотеку</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Complete, written as &quot;%1&quot;</source>
        <translation>Готово, записано как &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already; the library was written to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; уже существует; библиотека записана в &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TDlgNoFoundKicadPackages</name>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Double click to copy to clipboard</source>
        <translation>Двойной щелчок копирует в буфер обмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The following patterns (KiCad) were not found:</source>
        <translation>Следующие посадочные места (KiCad) не найдены:</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Opening libraries...</source>
        <translation>Открытие библиотек...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>The library &quot;%1&quot; is open and its editors have unsaved changes.
Close it without saving and open the imported library in its place?</source>
        <translation>Библиотека &quot;%1&quot; открыта, и в её редакторах есть несохранённые изменения.
Закрыть её без сохранения и открыть вместо неё импортированную библиотеку?</translation>
    </message>
    <message>
        <source>The library &quot;%1&quot; is open and holds unsaved changes, which will be lost.
Close it without saving and open the imported library in its place?</source>
        <translation>Библиотека &quot;%1&quot; открыта и содержит несохранённые изменения, которые будут потеряны.
Закрыть её без сохранения и открыть вместо неё импортированную библиотеку?</translation>
    </message>
    <message>
        <source>The library &quot;%1&quot; is open.
Close it and open the imported library in its place?</source>
        <translation>Библиотека &quot;%1&quot; открыта.
Закрыть её и открыть вместо неё импортированную библиотеку?</translation>
    </message>
</context>
<context>
    <name>TDlgImpReplace</name>
    <message>
        <source>Replace</source>
        <translation>Замена</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
