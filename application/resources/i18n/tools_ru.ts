<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Дуга</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Контактная площадка</translation>
    </message>
    <message>
        <source>Packaging wizard</source>
        <translation>Мастер корпусов</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Шина</translation>
    </message>
    <message>
        <source>Bus Entry</source>
        <translation>Вход шины</translation>
    </message>
    <message>
        <source>Wire</source>
        <translation>Проводник</translation>
    </message>
    <message>
        <source>Copper Pour</source>
        <translation>Полигон меди</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Pin Array</source>
        <translation>Массив выводов</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Цепь</translation>
    </message>
    <message>
        <source>Net Label</source>
        <translation>Метка цепи</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Корпус</translation>
    </message>
    <message>
        <source>Power Port</source>
        <translation>Порт питания</translation>
    </message>
    <message>
        <source>Ground Port</source>
        <translation>Порт земли</translation>
    </message>
    <message>
        <source>Signal Port</source>
        <translation>Сигнальный порт</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Переходное отверстие</translation>
    </message>
    <message>
        <source>Board Outline</source>
        <translation>Контур платы</translation>
    </message>
    <message>
        <source>Meander</source>
        <translation>Меандр</translation>
    </message>
    <message>
        <source>Net Tie</source>
        <translation>Перемычка цепей</translation>
    </message>
    <message>
        <source>Milling</source>
        <translation>Фрезеровка</translation>
    </message>
    <message>
        <source>Capture Packages</source>
        <translation>Захват корпусов</translation>
    </message>
    <message>
        <source>Non-Plated Hole</source>
        <translation>Неметаллизированное отверстие</translation>
    </message>
    <message>
        <source>Keepout Polygon</source>
        <translation>Запретная область</translation>
    </message>
    <message>
        <source>Width of Selected Sections</source>
        <translation>Ширина выбранных сегментов</translation>
    </message>
    <message>
        <source>Segment Width: (0.1 mm, 0.2 mm, ... , 1.0 mm</source>
        <translation>Ширина сегмента: (0.1 мм, 0.2 мм, ... , 1.0 мм</translation>
    </message>
    <message>
        <source>Next Layer</source>
        <translation>Следующий слой</translation>
    </message>
    <message>
        <source>Previous Layer</source>
        <translation>Предыдущий слой</translation>
    </message>
    <message>
        <source>Add Via</source>
        <translation>Добавить переходное отверстие</translation>
    </message>
    <message>
        <source>Auto Сompletion</source>
        <translation>Автозавершение</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Delete the Last Section</source>
        <translation>Удалить последний сегмент</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сторона</translation>
    </message>
    <message>
        <source>Line Width: 0.1 mm, 0.2 mm, ... , 0 (abris)</source>
        <translation>Ширина линии: 0.1 мм, 0.2 мм, ... , 0 (абрис)</translation>
    </message>
    <message>
        <source>Arc Node</source>
        <translation>Узел дуги</translation>
    </message>
    <message>
        <source>Pin Manager</source>
        <translation>Менеджер выводов</translation>
    </message>
    <message>
        <source>Move to the left</source>
        <translation>Сдвинуть влево</translation>
    </message>
    <message>
        <source>Move to the right</source>
        <translation>Сдвинуть вправо</translation>
    </message>
    <message>
        <source>Move to the up</source>
        <translation>Сдвинуть вверх</translation>
    </message>
    <message>
        <source>Move to the down</source>
        <translation>Сдвинуть вниз</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Сетки</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Minimal Mode</source>
        <translation>Минимальный режим</translation>
    </message>
    <message>
        <source>General Mode</source>
        <translation>Общий режим</translation>
    </message>
    <message>
        <source>Mode Components</source>
        <translation>Режим компонентов</translation>
    </message>
    <message>
        <source>Mode Nets</source>
        <translation>Режим цепей</translation>
    </message>
    <message>
        <source>Mode Errors</source>
        <translation>Режим ошибок</translation>
    </message>
    <message>
        <source>Mode Title Block</source>
        <translation>Режим основной надписи</translation>
    </message>
    <message>
        <source>View to the Left</source>
        <translation>Вид влево</translation>
    </message>
    <message>
        <source>View to the Right</source>
        <translation>Вид вправо</translation>
    </message>
    <message>
        <source>View to the Up</source>
        <translation>Вид вверх</translation>
    </message>
    <message>
        <source>View to the Down</source>
        <translation>Вид вниз</translation>
    </message>
    <message>
        <source>Left Tab</source>
        <translation>Левая вкладка</translation>
    </message>
    <message>
        <source>Right Tab</source>
        <translation>Правая вкладка</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>Предыдущая вкладка</translation>
    </message>
</context>
<context>
    <name>TDlgHotkeys</name>
    <message>
        <source>Hotkeys</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Горячая клавиша</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Заменить:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Edit:</source>
        <translation>Правка:</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>Editor Modes:</source>
        <translation>Режимы редактора:</translation>
    </message>
    <message>
        <source>Common Tools:</source>
        <translation>Общие инструменты:</translation>
    </message>
    <message>
        <source>Component Editor Tools:</source>
        <translation>Инструменты редактора компонентов:</translation>
    </message>
    <message>
        <source>Package Editor Tools:</source>
        <translation>Инструменты редактора корпусов:</translation>
    </message>
    <message>
        <source>Schematic Editor Tools:</source>
        <translation>Инструменты редактора схем:</translation>
    </message>
    <message>
        <source>PCB Editor Tools:</source>
        <translation>Инструменты редактора плат:</translation>
    </message>
    <message>
        <source>Window:</source>
        <translation>Окно:</translation>
    </message>
    <message>
        <source>Restore the default values?</source>
        <translation>Восстановить значения по умолчанию?</translation>
    </message>
</context>
<context>
    <name>TDlgNewVersion</name>
    <message>
        <source>Check for update</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Check at startup</source>
        <translation>Проверять при запуске</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Download page</source>
        <translation>Страница загрузки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The update server is not set.
</source>
        <translation>Сервер обновлений не задан.
</translation>
    </message>
    <message>
        <source>Connecting to server...
</source>
        <translation>Подключение к серверу...
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Сервер не ответил вовремя.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect data</source>
        <translation>Неверные данные</translation>
    </message>
    <message>
        <source>Current version: </source>
        <translation>Текущая версия: </translation>
    </message>
    <message>
        <source>Latest version: </source>
        <translation>Последняя версия: </translation>
    </message>
    <message>
        <source>NO UPDATE REQUIRED!</source>
        <translation>ОБНОВЛЕНИЕ НЕ ТРЕБУЕТСЯ!</translation>
    </message>
    <message>
        <source>A NEW VERSION IS AVAILABLE!</source>
        <translation>ДОСТУПНА НОВАЯ ВЕРСИЯ!</translation>
    </message>
    <message>
        <source>Build date: </source>
        <translation>Дата сборки: </translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
</context>
</TS>
