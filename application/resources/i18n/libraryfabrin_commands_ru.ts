<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TMainWindow</name>
    <message>
        <source>

Connected packages found:
</source>
        <translation>

Найдены подключённые корпуса:
</translation>
    </message>
    <message>
        <source>
Add these packages to the library?</source>
        <translation>
Добавить эти корпуса в библиотеку?</translation>
    </message>
    <message>
        <source> is already in the component. 
Renaming aborted.</source>
        <translation> уже есть в компоненте. 
Переименование отменено.</translation>
    </message>
    <message>
        <source> is already in the library. 
Copying aborted.</source>
        <translation> уже есть в библиотеке. 
Копирование отменено.</translation>
    </message>
    <message>
        <source> was created successfully.</source>
        <translation> успешно создан.</translation>
    </message>
    <message>
        <source> will be created. 
Enter the name of the copy:</source>
        <translation> будет создана. 
Введите имя копии:</translation>
    </message>
    <message>
        <source>' added to library</source>
        <translation>' добавлен в библиотеку</translation>
    </message>
    <message>
        <source>' has been added.</source>
        <translation>' добавлен.</translation>
    </message>
    <message>
        <source>A component or alias with the same name is already in the library</source>
        <translation>Компонент или псевдоним с таким именем уже есть в библиотеке</translation>
    </message>
    <message>
        <source>A copy of component </source>
        <translation>Копия компонента </translation>
    </message>
    <message>
        <source>A copy of package </source>
        <translation>Копия корпуса </translation>
    </message>
    <message>
        <source>Alias </source>
        <translation>Псевдоним </translation>
    </message>
    <message>
        <source>Changes cannot be undone. Continue?</source>
        <translation>Изменения нельзя будет отменить. Продолжить?</translation>
    </message>
    <message>
        <source>Component </source>
        <translation>Компонент </translation>
    </message>
    <message>
        <source>Component '</source>
        <translation>Компонент '</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>Delete alias </source>
        <translation>Удалить псевдоним </translation>
    </message>
    <message>
        <source>Delete component '</source>
        <translation>Удалить компонент '</translation>
    </message>
    <message>
        <source>Delete package '</source>
        <translation>Удалить корпус '</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Empty name. Copying aborted.</source>
        <translation>Пустое имя. Копирование отменено.</translation>
    </message>
    <message>
        <source>Empty name. Renaming aborted.</source>
        <translation>Пустое имя. Переименование отменено.</translation>
    </message>
    <message>
        <source>Enter the name of component:</source>
        <translation>Введите имя компонента:</translation>
    </message>
    <message>
        <source>Enter the name of package:</source>
        <translation>Введите имя корпуса:</translation>
    </message>
    <message>
        <source>Library '</source>
        <translation>Библиотека '</translation>
    </message>
    <message>
        <source>Library Fabrin</source>
        <translation>Library Fabrin</translation>
    </message>
    <message>
        <source>Library has changed 
 Do you want to save the changes?</source>
        <translation>Библиотека изменена 
 Сохранить изменения?</translation>
    </message>
    <message>
        <source>New component</source>
        <translation>Новый компонент</translation>
    </message>
    <message>
        <source>New package</source>
        <translation>Новый корпус</translation>
    </message>
    <message>
        <source>Package </source>
        <translation>Корпус </translation>
    </message>
    <message>
        <source>Package '</source>
        <translation>Корпус '</translation>
    </message>
    <message>
        <source>Renaming alias</source>
        <translation>Переименование псевдонима</translation>
    </message>
    <message>
        <source>The component will be added to the library: </source>
        <translation>Компонент будет добавлен в библиотеку: </translation>
    </message>
    <message>
        <source>The library already contains a package with this name</source>
        <translation>В библиотеке уже есть корпус с таким именем</translation>
    </message>
    <message>
        <source>The package will be added to the library: </source>
        <translation>Корпус будет добавлен в библиотеку: </translation>
    </message>
    <message>
        <source>The packages has been added:
</source>
        <translation>Добавлены корпуса:
</translation>
    </message>
</context>
</TS>
