<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TMainWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспорт</translation>
    </message>
</context>
<context>
    <name>TProjectFabrin</name>
    <message>
        <source>Autosave...</source>
        <translation>Автосохранение...</translation>
    </message>
    <message>
        <source>Default tags...</source>
        <translation>Теги по умолчанию...</translation>
    </message>
    <message>
        <source> project &quot;</source>
        <translation> проект &quot;</translation>
    </message>
    <message>
        <source> as...</source>
        <translation> как...</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was not saved:
%2</source>
        <translation>Проект &quot;%1&quot; не сохранён:
%2</translation>
    </message>
    <message>
        <source>Project '</source>
        <translation>Проект '</translation>
    </message>
    <message>
        <source>' is already open</source>
        <translation>' уже открыт</translation>
    </message>
    <message>
        <source>Opening of the project &quot;</source>
        <translation>Открытие проекта &quot;</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be read:
%2</source>
        <translation>Проект &quot;%1&quot; не удаётся прочитать:
%2</translation>
    </message>
    <message>
        <source>The library cache of the project &quot;%1&quot; lacks what some of its parts and packages are drawn from. They are kept as they are in the files.</source>
        <translation>В кэше библиотеки проекта &quot;%1&quot; нет того, из чего нарисованы некоторые его детали и корпуса. Они сохраняются в файлах такими, как есть.</translation>
    </message>
    <message>
        <source>Components: %1</source>
        <translation>Компоненты: %1</translation>
    </message>
    <message>
        <source>Packages: %1</source>
        <translation>Корпуса: %1</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Выберите один или несколько файлов</translation>
    </message>
    <message>
        <source>The directory cannot be created.</source>
        <translation>Не удаётся создать папку.</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Лист 1</translation>
    </message>
    <message>
        <source>PCB</source>
        <translation>Плата</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Selvane Projects (*.kpr)</source>
        <translation>Проекты Selvane (*.kpr)</translation>
    </message>
    <message>
        <source>Project has changed 
 Do you want to save the changes?</source>
        <translation>Проект изменён 
 Сохранить изменения?</translation>
    </message>
    <message>
        <source> Project: </source>
        <translation> Проект: </translation>
    </message>
    <message>
        <source>Opening of the schematic </source>
        <translation>Открытие схемы </translation>
    </message>
    <message>
        <source>Opening of the PCB </source>
        <translation>Открытие платы </translation>
    </message>
    <message>
        <source>Before adding a page, please close the Schematic Editor.</source>
        <translation>Перед добавлением листа закройте редактор схемы.</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Недопустимое имя</translation>
    </message>
    <message>
        <source>A page with this name already exists</source>
        <translation>Лист с таким именем уже существует</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Enter a new page name:</source>
        <translation>Введите новое имя листа:</translation>
    </message>
    <message>
        <source>Empty name!</source>
        <translation>Пустое имя!</translation>
    </message>
    <message>
        <source>Close schematic before deleting the page.</source>
        <translation>Закройте схему перед удалением листа.</translation>
    </message>
    <message>
        <source>Delete schematic page?</source>
        <translation>Удалить лист схемы?</translation>
    </message>
    <message>
        <source>The project already has a PCB</source>
        <translation>В проекте уже есть плата</translation>
    </message>
    <message>
        <source>Delete PCB?</source>
        <translation>Удалить плату?</translation>
    </message>
    <message>
        <source>The autosave of the project &quot;%1&quot; holds changes that were not saved; it is newer than the project:
%2

It is kept as &quot;%3&quot;. Open the project with these changes? They stay unsaved until the project is saved.</source>
        <translation>Автосохранение проекта &quot;%1&quot; содержит несохранённые изменения; оно новее проекта:
%2

Оно сохранено как &quot;%3&quot;. Открыть проект с этими изменениями? Они остаются несохранёнными, пока проект не будет сохранён.</translation>
    </message>
    <message>
        <source>The backup kept as &quot;%1&quot; cannot be read:
%2

The project is opened as it was saved.</source>
        <translation>Резервную копию, сохранённую как &quot;%1&quot;, не удаётся прочитать:
%2

Проект открыт в том виде, в каком был сохранён.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is saved as &quot;%2&quot;. These files of it cannot be read, so what they hold is not in the new files; they stay where they are:
%3</source>
        <translation>Проект &quot;%1&quot; сохранён как &quot;%2&quot;. Эти его файлы не удаётся прочитать, поэтому их содержимого нет в новых файлах; они остаются на прежнем месте:
%3</translation>
    </message>
    <message>
        <source>The backup is kept as &quot;%1&quot;.</source>
        <translation>Резервная копия сохранена как &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The backup cannot be kept aside:
%1

It stays as &quot;%2&quot;, and the project's autosave is off until the project is closed.</source>
        <translation>Резервную копию не удаётся отложить:
%1

Она остаётся как &quot;%2&quot;, а автосохранение проекта отключено до его закрытия.</translation>
    </message>
    <message>
        <source>The backup cannot be kept aside:
%1

Its changes were not taken up: the project is opened as it was saved. They are still in &quot;%2&quot;, and the project's autosave is off until the project is closed.</source>
        <translation>Резервную копию не удаётся отложить:
%1

Её изменения не приняты: проект открыт в том виде, в каком был сохранён. Они по-прежнему в &quot;%2&quot;, а автосохранение проекта отключено до его закрытия.</translation>
    </message>
    <message>
        <source>The backup kept as &quot;%1&quot; has no project file. Only its sheets and board are taken up; the project keeps its notes, tags and library cache as they were saved.</source>
        <translation>У резервной копии, сохранённой как &quot;%1&quot;, нет файла проекта. Приняты только её листы и плата; описание, теги и кэш библиотеки проекта остаются такими, какими были сохранены.</translation>
    </message>
    <message>
        <source>These files of the backup kept as &quot;%1&quot; cannot be read:
%2

In their place the project keeps its documents as they were saved. The backup stays where it is when the project is saved.</source>
        <translation>Эти файлы резервной копии, сохранённой как &quot;%1&quot;, не удаётся прочитать:
%2

Вместо них в проекте остаются его документы в том виде, в каком они были сохранены. При сохранении проекта резервная копия остаётся на своём месте.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; is opened without these files, which cannot be read:
%2

They are kept: before the project's files are saved, they are renamed with &quot;bin&quot; added to their names.</source>
        <translation>Проект &quot;%1&quot; открыт без этих файлов, которые не удаётся прочитать:
%2

Они сохраняются: перед сохранением файлов проекта они будут переименованы, к их именам добавится &quot;bin&quot;.</translation>
    </message>
    <message>
        <source>The layer stack of the board of the project &quot;%1&quot; cannot be read:
%2

The board is opened with the default two-layer stack. The file is kept: before the project's files are saved, it is renamed with &quot;bin&quot; added to its name.</source>
        <translation>Не удаётся прочитать стек слоёв платы проекта &quot;%1&quot;:
%2

Плата открыта со стандартным двухслойным стеком. Файл сохраняется: перед сохранением файлов проекта он будет переименован, к его имени добавится &quot;bin&quot;.</translation>
    </message>
    <message>
        <source>There may be files of another project in the directory.
Those with the names of the new project's files are kept, renamed with &quot;bin&quot; added to their names.

Continue?</source>
        <translation>В папке могут быть файлы другого проекта.
Файлы с именами файлов нового проекта будут сохранены: к их именам добавится &quot;bin&quot;.

Продолжить?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be renamed.</source>
        <translation>Файл &quot;%1&quot; не удаётся переименовать.</translation>
    </message>
    <message>
        <source>The autosave of the project &quot;%1&quot; failed: %2</source>
        <translation>Автосохранение проекта &quot;%1&quot; не удалось: %2</translation>
    </message>
    <message>
        <source>The record of the autosave's backups cannot be written: %1. The autosave goes on and keeps every backup it does not know as its own.</source>
        <translation>Учёт резервных копий автосохранения не удаётся записать: %1. Автосохранение продолжается и сохраняет каждую резервную копию, которую не знает как свою.</translation>
    </message>
    <message>
        <source>The backup of the project &quot;%1&quot; is open in another program: %2. The autosave leaves it alone.</source>
        <translation>Резервная копия проекта &quot;%1&quot; открыта в другой программе: %2. Автосохранение её не трогает.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; has unsaved changes, which would be saved with the notes.
Save the whole project now? Otherwise the notes are saved with the project's next save.</source>
        <translation>В проекте &quot;%1&quot; есть несохранённые изменения, которые были бы сохранены вместе с заметками.
Сохранить весь проект сейчас? Иначе заметки будут сохранены при следующем сохранении проекта.</translation>
    </message>
</context>
<context>
    <name>TProjectNavigatorWidget</name>
    <message>
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>New project...</source>
        <translation>Новый проект...</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>Открыть проект...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Переименовать...</translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation>Примечания...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add schematic page...</source>
        <translation>Добавить лист схемы...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Удалить...</translation>
    </message>
    <message>
        <source>Add PCB...</source>
        <translation>Добавить плату...</translation>
    </message>
</context>
<context>
    <name>TProjectLock</name>
    <message>
        <source>The project &quot;%1&quot; is open in another program: %2.

It is not opened or written here while that program has it. If that program is no longer running, delete its lock file:
%3</source>
        <translation>Проект &quot;%1&quot; открыт в другой программе: %2.

Здесь он не открывается и не записывается, пока та программа держит его открытым. Если та программа уже не работает, удалите её файл блокировки:
%3</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be locked, as its folder cannot be written:
%2

The project is open, but another program can open it too without being told.</source>
        <translation>Проект &quot;%1&quot; нельзя заблокировать, так как в его папку нельзя записывать:
%2

Проект открыт, но другая программа тоже может открыть его без предупреждения.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; cannot be locked: the lock file &quot;%2&quot; cannot be made.

The project is open, but another program can open it too without being told.</source>
        <translation>Проект &quot;%1&quot; нельзя заблокировать: не удаётся создать файл блокировки &quot;%2&quot;.

Проект открыт, но другая программа тоже может открыть его без предупреждения.</translation>
    </message>
    <message>
        <source>an unknown program</source>
        <translation>неизвестная программа</translation>
    </message>
    <message>
        <source>%1, process %2 on the computer &quot;%3&quot;</source>
        <translation>%1, процесс %2 на компьютере &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>TDlgNewProject</name>
    <message>
        <source>New project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>Creating a schematic and/or PCB without monitoring the integrity of the circuits</source>
        <translation>Создание схемы и/или платы без контроля целостности цепей</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Creating a schematic and a PCB in accordance with it. Components cannot be added to the PCB directly. To do this, add a component to the schematic.</source>
        <translation>Создание схемы и платы в соответствии с ней. Компоненты нельзя добавить на плату напрямую. Для этого добавьте компонент в схему.</translation>
    </message>
    <message>
        <source>Enter new project name</source>
        <translation>Введите имя нового проекта</translation>
    </message>
    <message>
        <source>Select folder for a new project</source>
        <translation>Выберите папку для нового проекта</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Open dialog to select a folder for a new project</source>
        <translation>Открыть диалог выбора папки для нового проекта</translation>
    </message>
    <message>
        <source>Path in which the project will be created</source>
        <translation>Путь, по которому будет создан проект</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Запомнить папку</translation>
    </message>
    <message>
        <source>Save the specified directory as the 
default directory for new projects</source>
        <translation>Сохранить указанную папку как 
папку по умолчанию для новых проектов</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation>Имя проекта:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Result path:</source>
        <translation>Итоговый путь:</translation>
    </message>
    <message>
        <source>The directory does not exist</source>
        <translation>Папка не существует</translation>
    </message>
    <message>
        <source>Enter the project name</source>
        <translation>Введите имя проекта</translation>
    </message>
    <message>
        <source>The project name may not be &quot;.&quot; or &quot;..&quot; nor hold &quot;/&quot;, &quot;\&quot; or signs other than letters, digits, spaces and % &amp; ' ( ) * + , - . _ !</source>
        <translation>Имя проекта не может быть &quot;.&quot; или &quot;..&quot; и не может содержать &quot;/&quot;, &quot;\&quot; и знаки, кроме букв, цифр, пробелов и % &amp; ' ( ) * + , - . _ !</translation>
    </message>
    <message>
        <source>The project of the same name is exists</source>
        <translation>Проект с таким именем уже существует</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Выберите папку</translation>
    </message>
</context>
<context>
    <name>TDlgAddSchPage</name>
    <message>
        <source>New schematic page</source>
        <translation>Новый лист схемы</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ориентация:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
</context>
<context>
    <name>TDlgImportProject</name>
    <message>
        <source>Import project</source>
        <translation>Импорт проекта</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Schematic:</source>
        <translation>Схема:</translation>
    </message>
    <message>
        <source>PCB:</source>
        <translation>Плата:</translation>
    </message>
    <message>
        <source>Open the project after import</source>
        <translation>Открыть проект после импорта</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
</context>
<context>
    <name>TProject</name>
    <message>
        <source>The file "%1" of a deleted document cannot be renamed to "%2".</source>
        <translation>Файл &quot;%1&quot; удалённого документа не удаётся переименовать в &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TBackupRecord</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>Не удаётся создать папку &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;</source>
        <translation>Не удаётся создать файл &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is held by another program</source>
        <translation>Файл &quot;%1&quot; занят другой программой</translation>
    </message>
</context>
<context>
    <name>TProjectBackup</name>
    <message>
        <source>Cannot rename the file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не удаётся переименовать файл &quot;%1&quot; в &quot;%2&quot;: %3</translation>
    </message>
</context>
</TS>
