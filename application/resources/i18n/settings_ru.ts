<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TDlgChangeFont</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font type</source>
        <translation>Тип шрифта</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Имя шрифта</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TDlgColors</name>
    <message>
        <source>Workspace</source>
        <translation>Рабочая область</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Grid x10</source>
        <translation>Сетка x10</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Граница</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Якорь</translation>
    </message>
    <message>
        <source>Highlighted item</source>
        <translation>Подсвеченный объект</translation>
    </message>
    <message>
        <source>Selected item</source>
        <translation>Выбранный объект</translation>
    </message>
    <message>
        <source>Disabled item</source>
        <translation>Неактивный объект</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Symbol </source>
        <translation>Символ </translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Pin name</source>
        <translation>Имя вывода</translation>
    </message>
    <message>
        <source>Pin number</source>
        <translation>Номер вывода</translation>
    </message>
    <message>
        <source>RefDes</source>
        <translation>Позиционное обозначение</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Номинал</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Port symbol</source>
        <translation>Символ порта</translation>
    </message>
    <message>
        <source>Port name</source>
        <translation>Имя порта</translation>
    </message>
    <message>
        <source>Power symbol</source>
        <translation>Символ питания</translation>
    </message>
    <message>
        <source>Power name</source>
        <translation>Имя питания</translation>
    </message>
    <message>
        <source>Ground symbol</source>
        <translation>Символ земли</translation>
    </message>
    <message>
        <source>Ground name</source>
        <translation>Имя земли</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Цепь</translation>
    </message>
    <message>
        <source>Net tie</source>
        <translation>Перемычка цепей</translation>
    </message>
    <message>
        <source>Net tie name</source>
        <translation>Имя перемычки цепей</translation>
    </message>
    <message>
        <source>Bus entry</source>
        <translation>Вход шины</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Шина</translation>
    </message>
    <message>
        <source>Primitive</source>
        <translation>Примитив</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Основная надпись</translation>
    </message>
    <message>
        <source>Main layers</source>
        <translation>Основные слои</translation>
    </message>
    <message>
        <source>Top finish</source>
        <translation>Верхнее покрытие</translation>
    </message>
    <message>
        <source>Top glue</source>
        <translation>Верхний клей</translation>
    </message>
    <message>
        <source>Top courtyard</source>
        <translation>Верхняя зона установки</translation>
    </message>
    <message>
        <source>Top assembly</source>
        <translation>Верхний сборочный</translation>
    </message>
    <message>
        <source>Top paste</source>
        <translation>Верхняя паста</translation>
    </message>
    <message>
        <source>Top silk</source>
        <translation>Верхняя маркировка</translation>
    </message>
    <message>
        <source>Top mask</source>
        <translation>Верхняя маска</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Верхний</translation>
    </message>
    <message>
        <source>Inner1</source>
        <translation>Внутренний 1</translation>
    </message>
    <message>
        <source>Inner2</source>
        <translation>Внутренний 2</translation>
    </message>
    <message>
        <source>Inner3</source>
        <translation>Внутренний 3</translation>
    </message>
    <message>
        <source>Inner4</source>
        <translation>Внутренний 4</translation>
    </message>
    <message>
        <source>Inner5</source>
        <translation>Внутренний 5</translation>
    </message>
    <message>
        <source>Inner6</source>
        <translation>Внутренний 6</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Нижний</translation>
    </message>
    <message>
        <source>Bot mask</source>
        <translation>Нижняя маска</translation>
    </message>
    <message>
        <source>Bot silk</source>
        <translation>Нижняя маркировка</translation>
    </message>
    <message>
        <source>Bot paste</source>
        <translation>Нижняя паста</translation>
    </message>
    <message>
        <source>Bot assembly</source>
        <translation>Нижний сборочный</translation>
    </message>
    <message>
        <source>Bot courtyard</source>
        <translation>Нижняя зона установки</translation>
    </message>
    <message>
        <source>Bot glue</source>
        <translation>Нижний клей</translation>
    </message>
    <message>
        <source>Bot finish</source>
        <translation>Нижнее покрытие</translation>
    </message>
    <message>
        <source>User layers</source>
        <translation>Пользовательские слои</translation>
    </message>
    <message>
        <source>User0</source>
        <translation>Пользовательский 0</translation>
    </message>
    <message>
        <source>User1</source>
        <translation>Пользовательский 1</translation>
    </message>
    <message>
        <source>User2</source>
        <translation>Пользовательский 2</translation>
    </message>
    <message>
        <source>User3</source>
        <translation>Пользовательский 3</translation>
    </message>
    <message>
        <source>User4</source>
        <translation>Пользовательский 4</translation>
    </message>
    <message>
        <source>User5</source>
        <translation>Пользовательский 5</translation>
    </message>
    <message>
        <source>User6</source>
        <translation>Пользовательский 6</translation>
    </message>
    <message>
        <source>User7</source>
        <translation>Пользовательский 7</translation>
    </message>
    <message>
        <source>Ratline</source>
        <translation>Линия связи</translation>
    </message>
    <message>
        <source>Board outline</source>
        <translation>Контур платы</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Pad name</source>
        <translation>Имя площадки</translation>
    </message>
    <message>
        <source>Pad number</source>
        <translation>Номер площадки</translation>
    </message>
    <message>
        <source>Milling</source>
        <translation>Фрезеровка</translation>
    </message>
    <message>
        <source>Non-plated hole</source>
        <translation>Неметаллизированное отверстие</translation>
    </message>
    <message>
        <source>DRC</source>
        <translation>DRC</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Schematic workspace</source>
        <translation>Рабочая область схемы</translation>
    </message>
    <message>
        <source>PCB workspace</source>
        <translation>Рабочая область платы</translation>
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
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>PCB workspace colors has been changed 
</source>
        <translation>Цвета рабочей области платы изменены 
</translation>
    </message>
    <message>
        <source>Schematic workspace colors has been changed 
</source>
        <translation>Цвета рабочей области схемы изменены 
</translation>
    </message>
</context>
<context>
    <name>TDlgFonts</name>
    <message>
        <source>RefDes:</source>
        <translation>Поз. обозначение:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Номинал:</translation>
    </message>
    <message>
        <source>Pin name:</source>
        <translation>Имя вывода:</translation>
    </message>
    <message>
        <source>Pin number:</source>
        <translation>Номер вывода:</translation>
    </message>
    <message>
        <source>Net label:</source>
        <translation>Метка цепи:</translation>
    </message>
    <message>
        <source>Net tie:</source>
        <translation>Перемычка цепей:</translation>
    </message>
    <message>
        <source>Power port:</source>
        <translation>Порт питания:</translation>
    </message>
    <message>
        <source>Ground port:</source>
        <translation>Порт земли:</translation>
    </message>
    <message>
        <source>Signal port:</source>
        <translation>Сигнальный порт:</translation>
    </message>
    <message>
        <source>Dimension:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Wire net (*):</source>
        <translation>Цепь проводника (*):</translation>
    </message>
    <message>
        <source>Default Fonts</source>
        <translation>Шрифты по умолчанию</translation>
    </message>
    <message>
        <source>Fonts of the project &quot;</source>
        <translation>Шрифты проекта &quot;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Schematic</source>
        <translation>Схема</translation>
    </message>
    <message>
        <source>PCB</source>
        <translation>Плата</translation>
    </message>
    <message>
        <source>* - Font size is not used</source>
        <translation>* - Размер шрифта не используется</translation>
    </message>
</context>
<context>
    <name>TDlgToolsSetup</name>
    <message>
        <source>Tools setup</source>
        <translation>Настройка инструментов</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Symbol 1</source>
        <translation>Символ 1</translation>
    </message>
    <message>
        <source>Symbol 2</source>
        <translation>Символ 2</translation>
    </message>
    <message>
        <source>Symbol 3</source>
        <translation>Символ 3</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Ширина линии:</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошная</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>Штриховая</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Пунктирная</translation>
    </message>
    <message>
        <source>DashDot</source>
        <translation>Штрихпунктирная</translation>
    </message>
    <message>
        <source>DashDotDot</source>
        <translation>Штрих-две точки</translation>
    </message>
    <message>
        <source>Line style:</source>
        <translation>Стиль линии:</translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>Без заливки</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтальная</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикальная</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>BDiag</source>
        <translation>Обратная диагональ</translation>
    </message>
    <message>
        <source>FDiag</source>
        <translation>Прямая диагональ</translation>
    </message>
    <message>
        <source>DiagCross</source>
        <translation>Диагональная сетка</translation>
    </message>
    <message>
        <source>Fill style:</source>
        <translation>Стиль заливки:</translation>
    </message>
    <message>
        <source>Layer:</source>
        <translation>Слой:</translation>
    </message>
    <message>
        <source>Dimensional rectangle</source>
        <translation>Размерный прямоугольник</translation>
    </message>
    <message>
        <source>Draw a dimensional rectangle when changing</source>
        <translation>Рисовать размерный прямоугольник при изменении</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Font type:</source>
        <translation>Тип шрифта:</translation>
    </message>
    <message>
        <source>Font name:</source>
        <translation>Имя шрифта:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Размер шрифта:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Выравнивание:</translation>
    </message>
    <message>
        <source>Bold:</source>
        <translation>Жирный:</translation>
    </message>
    <message>
        <source>Italic:</source>
        <translation>Курсив:</translation>
    </message>
    <message>
        <source>Primitives</source>
        <translation>Примитивы</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Darkening:</source>
        <translation>Затемнение:</translation>
    </message>
    <message>
        <source>Rats:</source>
        <translation>Линии связи:</translation>
    </message>
    <message>
        <source>Right angle connection</source>
        <translation>Подключение под прямым углом</translation>
    </message>
    <message>
        <source>To SMT-pad</source>
        <translation>К SMT-площадке</translation>
    </message>
    <message>
        <source>To THT-pad</source>
        <translation>К THT-площадке</translation>
    </message>
    <message>
        <source>To Wire</source>
        <translation>К проводнику</translation>
    </message>
    <message>
        <source>Set the width of the wire by net class when creating from the pad</source>
        <translation>Задавать ширину проводника по классу цепи при создании от площадки</translation>
    </message>
    <message>
        <source>Delete an old segment when creating a new workaround</source>
        <translation>Удалять старый сегмент при создании нового обхода</translation>
    </message>
    <message>
        <source>Highlight the wires of another net when crossing</source>
        <translation>Подсвечивать проводники другой цепи при пересечении</translation>
    </message>
    <message>
        <source>Reduce the width of the wire by the size of pad</source>
        <translation>Уменьшать ширину проводника по размеру площадки</translation>
    </message>
    <message>
        <source>Wire</source>
        <translation>Проводник</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Диаметр:</translation>
    </message>
    <message>
        <source>Drill:</source>
        <translation>Отверстие:</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Переходное отверстие</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Fill type:</source>
        <translation>Тип заливки:</translation>
    </message>
    <message>
        <source>Clearance to etch:</source>
        <translation>Зазор до проводников:</translation>
    </message>
    <message>
        <source>Clearance to pour:</source>
        <translation>Зазор до полигонов:</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Термобарьер</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>Включить:</translation>
    </message>
    <message>
        <source>Isolation:</source>
        <translation>Зазор:</translation>
    </message>
    <message>
        <source>Pour</source>
        <translation>Полигон</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Контур</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Obround</source>
        <translation>Овал</translation>
    </message>
    <message>
        <source>Octangle</source>
        <translation>Восьмиугольник</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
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
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Shape:</source>
        <translation>Форма:</translation>
    </message>
    <message>
        <source>Drill (TH):</source>
        <translation>Отверстие (TH):</translation>
    </message>
    <message>
        <source>Side (SMD):</source>
        <translation>Сторона (SMD):</translation>
    </message>
    <message>
        <source>Heigth:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Thermal:</source>
        <translation>Термобарьер:</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Площадка</translation>
    </message>
    <message>
        <source>Pads</source>
        <translation>Площадки</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Однорядный</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>Двухрядный</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Четырёхсторонний</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Матрица</translation>
    </message>
    <message>
        <source>Pad number X:</source>
        <translation>Число площадок X:</translation>
    </message>
    <message>
        <source>Pad number Y:</source>
        <translation>Число площадок Y:</translation>
    </message>
    <message>
        <source>Pad step:</source>
        <translation>Шаг площадок:</translation>
    </message>
    <message>
        <source>Distance X:</source>
        <translation>Расстояние X:</translation>
    </message>
    <message>
        <source>Distance Y:</source>
        <translation>Расстояние Y:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Add point:</source>
        <translation>Добавить точку:</translation>
    </message>
    <message>
        <source>Add courtyard:</source>
        <translation>Добавить зону установки:</translation>
    </message>
    <message>
        <source>Variant 1</source>
        <translation>Вариант 1</translation>
    </message>
    <message>
        <source>Variant 2</source>
        <translation>Вариант 2</translation>
    </message>
    <message>
        <source>Add silkscreen:</source>
        <translation>Добавить маркировку:</translation>
    </message>
    <message>
        <source>Add assembly:</source>
        <translation>Добавить сборочный контур:</translation>
    </message>
    <message>
        <source>Pad Array</source>
        <translation>Массив площадок</translation>
    </message>
    <message>
        <source>Non-plated hole diameter:</source>
        <translation>Диаметр неметаллизированного отверстия:</translation>
    </message>
    <message>
        <source>Milling width:</source>
        <translation>Ширина фрезеровки:</translation>
    </message>
    <message>
        <source>Non-plated holes</source>
        <translation>Неметаллизированные отверстия</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Короткий</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Длинный</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Длина:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Угол:</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Schematic</source>
        <translation>Схема</translation>
    </message>
    <message>
        <source>PCB</source>
        <translation>Плата</translation>
    </message>
    <message>
        <source>Pad size:</source>
        <translation>Размер площадки:</translation>
    </message>
    <message>
        <source>Wire width:</source>
        <translation>Ширина проводника:</translation>
    </message>
    <message>
        <source>Net Tie</source>
        <translation>Перемычка цепей</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>Show name</source>
        <translation>Показывать имя</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Bus Entry angle</source>
        <translation>Угол входа шины</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Шина</translation>
    </message>
</context>
</TS>
