<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TMainWindow</name>
    <message>
        <source>Fonts no found. Exit.</source>
        <translation>Шрифты не найдены. Выход.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save %1 as...</source>
        <translation>Сохранить %1 как...</translation>
    </message>
    <message>
        <source>Close library &quot;%1&quot;</source>
        <translation>Закрыть библиотеку &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The library &quot;%1&quot; is already open!</source>
        <translation>Библиотека &quot;%1&quot; уже открыта!</translation>
    </message>
    <message>
        <source>Opening of the library &quot;%1&quot;</source>
        <translation>Открытие библиотеки &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The library &quot;%1&quot; cannot be read and is not opened:
%2</source>
        <translation>Библиотеку &quot;%1&quot; не удалось прочитать, она не открыта:
%2</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Выберите один или несколько файлов для открытия</translation>
    </message>
    <message>
        <source>Save new library</source>
        <translation>Сохранить новую библиотеку</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
The new library is not created; choose another name.</source>
        <translation>Файл &quot;%1&quot; уже существует.
Новая библиотека не создана; выберите другое имя.</translation>
    </message>
    <message>
        <source>Error saving the library!</source>
        <translation>Ошибка сохранения библиотеки!</translation>
    </message>
    <message>
        <source>Error saving the library:
</source>
        <translation>Ошибка сохранения библиотеки:
</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>The library file &quot;%1&quot; was deleted or moved by another program.

Write again: the file is made anew with the library as it is here.
Cancel: nothing is written.</source>
        <translation>Файл библиотеки &quot;%1&quot; удалён или перемещён другой программой.

Записать заново: файл создаётся заново по библиотеке в том виде, в каком она здесь.
Отмена: ничего не записывается.</translation>
    </message>
    <message>
        <source>Write again</source>
        <translation>Записать заново</translation>
    </message>
    <message>
        <source>The library file &quot;%1&quot; was changed by another program after this program read or wrote it.

Write over: the library as it is here replaces the file; the other program's changes are lost.
Keep the file and reload: the library is read again from the file; the changes made here and not written, those of its open editors included, are dropped.
Cancel: nothing is written.</source>
        <translation>Файл библиотеки &quot;%1&quot; изменён другой программой после того, как эта программа его прочитала или записала.

Перезаписать: файл заменяется библиотекой в том виде, в каком она здесь; изменения другой программы теряются.
Оставить файл и перечитать: библиотека заново читается из файла; сделанные здесь и не записанные изменения, в том числе в её открытых редакторах, отбрасываются.
Отмена: ничего не записывается.</translation>
    </message>
    <message>
        <source>Write over</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Keep the file and reload</source>
        <translation>Оставить файл и перечитать</translation>
    </message>
    <message>
        <source>The library file &quot;%1&quot; is damaged and was not read again:%2

The library stays open as it is here and counts as unsaved; &quot;Write over&quot; at its next save puts it back into the file.</source>
        <translation>Файл библиотеки &quot;%1&quot; повреждён и не был прочитан заново:%2

Библиотека остаётся открытой в том виде, в каком она здесь, и считается несохранённой; «Перезаписать» при её следующем сохранении вернёт её в файл.</translation>
    </message>
    <message>
        <source>Error saving the libraries:
</source>
        <translation>Ошибка сохранения библиотек:
</translation>
    </message>
    <message>
        <source>Save library</source>
        <translation>Сохранить библиотеку</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Renaming aborted.</source>
        <translation>Файл &quot;%1&quot; уже существует.
Переименование отменено.</translation>
    </message>
    <message>
        <source>Libraries of the library folder that cannot be read are left out:
</source>
        <translation>Библиотеки из папки библиотек, которые не удалось прочитать, пропущены:
</translation>
    </message>
    <message>
        <source>Opening of the component &quot;%1&quot;</source>
        <translation>Открытие компонента &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Opening of the package &quot;%1&quot;</source>
        <translation>Открытие корпуса &quot;%1&quot;</translation>
    </message>
</context>
</TS>
