<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TDlgAlias</name>
    <message>
        <source>Alias of </source>
        <translation>Псевдоним компонента </translation>
    </message>
    <message>
        <source>Enter the name of alias</source>
        <translation>Введите имя псевдонима</translation>
    </message>
    <message>
        <source>A component or alias with this name already exists</source>
        <translation>Компонент или псевдоним с таким именем уже существует</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Номинал:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуса</translation>
    </message>
</context>
<context>
    <name>TDlgAliases</name>
    <message>
        <source>Aliases of </source>
        <translation>Псевдонимы компонента </translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Создать...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Удалить...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Номинал</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуса</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Псевдонимы</translation>
    </message>
    <message>
        <source>Delete alias </source>
        <translation>Удалить псевдоним </translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
</context>
<context>
    <name>TDlgComponentsWithPackage</name>
    <message>
        <source>Components</source>
        <translation>Компоненты</translation>
    </message>
    <message>
        <source>These components refer to the package '</source>
        <translation>Эти компоненты ссылаются на корпус '</translation>
    </message>
    <message>
        <source>':</source>
        <translation>':</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TDlgCopySymbol</name>
    <message>
        <source>Copy parts to</source>
        <translation>Копировать части в</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Delect all</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TDlgHasPackage</name>
    <message>
        <source>Library Fabrin</source>
        <translation>Library Fabrin</translation>
    </message>
    <message>
        <source>The package "</source>
        <translation>Корпус "</translation>
    </message>
    <message>
        <source>" is already exist in the active library!</source>
        <translation>" уже есть в активной библиотеке!</translation>
    </message>
    <message>
        <source>Use package from current library (only one)</source>
        <translation>Использовать корпус из текущей библиотеки (только этот)</translation>
    </message>
    <message>
        <source>If this option is set, the existing package in 
the library will be added to the component</source>
        <translation>Если выбран этот вариант, к компоненту будет добавлен 
корпус, уже имеющийся в библиотеке</translation>
    </message>
    <message>
        <source>Use package from current library (and for all of the following)</source>
        <translation>Использовать корпус из текущей библиотеки (и для всех следующих)</translation>
    </message>
    <message>
        <source>If this option is set, the existing package in 
the library will be added to the component.
This action will be performed for all the following existing packages.</source>
        <translation>Если выбран этот вариант, к компоненту будет добавлен 
корпус, уже имеющийся в библиотеке.
То же будет сделано для всех следующих уже имеющихся корпусов.</translation>
    </message>
    <message>
        <source>Add package and rename it:</source>
        <translation>Добавить корпус под новым именем:</translation>
    </message>
    <message>
        <source>If this option is set, the selected package 
with the specified name will be added to the library, 
then it will be added to the component</source>
        <translation>Если выбран этот вариант, выбранный корпус 
с указанным именем будет добавлен в библиотеку, 
а затем к компоненту</translation>
    </message>
    <message>
        <source>Name of the package to be added</source>
        <translation>Имя добавляемого корпуса</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TDlgLibStat</name>
    <message>
        <source>Statistics - </source>
        <translation>Статистика - </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Части</translation>
    </message>
    <message>
        <source>Pins</source>
        <translation>Выводы</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Корпуса</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>List of components in the current library</source>
        <translation>Список компонентов текущей библиотеки</translation>
    </message>
    <message>
        <source>Pads</source>
        <translation>Площадки</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Компоненты</translation>
    </message>
    <message>
        <source>List of packages in the current library</source>
        <translation>Список корпусов текущей библиотеки</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Отслеживание</translation>
    </message>
    <message>
        <source>When tracking is enabled:
- clicking on a component shows the attached packages;
- clicking on a package shows the components that use it.</source>
        <translation>Когда отслеживание включено:
- щелчок по компоненту показывает назначенные ему корпуса;
- щелчок по корпусу показывает компоненты, которые его используют.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Resets the filter after tracking and shows all components and packages</source>
        <translation>Сбрасывает фильтр отслеживания и показывает все компоненты и корпуса</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Updates the status of packages and components in this library</source>
        <translation>Обновляет состояние корпусов и компонентов этой библиотеки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close this dialog</source>
        <translation>Закрыть это окно</translation>
    </message>
    <message>
        <source>Components: </source>
        <translation>Компоненты: </translation>
    </message>
    <message>
        <source>Packages: </source>
        <translation>Корпуса: </translation>
    </message>
</context>
<context>
    <name>TDlgLibraryFabrinSettings</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>mil</source>
        <translation>мил</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>Do not save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 мин</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 мин</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>60 min</source>
        <translation>60 мин</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Library path</source>
        <translation>Папка библиотек</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Auto save time</source>
        <translation>Интервал автосохранения</translation>
    </message>
    <message>
        <source>Load session on start</source>
        <translation>Загружать сеанс при запуске</translation>
    </message>
    <message>
        <source>Select the libraries folder</source>
        <translation>Выберите папку библиотек</translation>
    </message>
</context>
<context>
    <name>TDlgRenamePackage</name>
    <message>
        <source>Rename</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>Enter a new package name:</source>
        <translation>Введите новое имя корпуса:</translation>
    </message>
    <message>
        <source>Name of the package to be added</source>
        <translation>Имя добавляемого корпуса</translation>
    </message>
    <message>
        <source>Rename references in components</source>
        <translation>Переименовать ссылки в компонентах</translation>
    </message>
    <message>
        <source>Yes (recommended)</source>
        <translation>Да (рекомендуется)</translation>
    </message>
    <message>
        <source>The components contain references to packages. 
They must be valid for the library to work correctly. 
This option rename the references along with the package name</source>
        <translation>Компоненты содержат ссылки на корпуса. 
Для правильной работы библиотеки они должны быть верными. 
При этом варианте ссылки переименовываются вместе с корпусом</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>The components contain references to packages. 
They must be valid for the library to work correctly. 
This option DOES NOT rename the references along with the package name</source>
        <translation>Компоненты содержат ссылки на корпуса. 
Для правильной работы библиотеки они должны быть верными. 
При этом варианте ссылки НЕ переименовываются вместе с корпусом</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Package with this name already exists in the library</source>
        <translation>Корпус с таким именем уже есть в библиотеке</translation>
    </message>
    <message>
        <source>Rename package</source>
        <translation>Переименовать корпус</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Введите новое имя</translation>
    </message>
</context>
</TS>