<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AnimationEditor</name>
    <message>
        <source>ANIMATION EDITOR</source>
        <translation>РЕДАКТОР АНИМАЦИИ</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Секунда</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Полное</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation>Редактор анимации</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Set Main Camera</source>
        <translation>Сделать основной камерой</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>Качество симуляции</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Начальный кадр</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Конечный кадр</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Единица отображения</translation>
    </message>
    <message>
        <source>Frame Stepping</source>
        <translation>Шаг кадров</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>The end frame value should be higher than the start frame value.</source>
        <translation>Конечный кадр должен быть больше начального.</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Реальное время</translation>
    </message>
</context>
<context>
    <name>ArrangementPropertyWidget</name>
    <message>
        <source>Point Name</source>
        <translation>Имя точки</translation>
    </message>
    <message>
        <source>Shape Style</source>
        <translation>Стиль формы</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Положение X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Положение Y</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
</context>
<context>
    <name>AvatarPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>Тип сетки</translation>
    </message>
    <message>
        <source>Element Count</source>
        <translation>Число элементов</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Матрица</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>Skin Offset</source>
        <translation>Смещение кожи</translation>
    </message>
    <message>
        <source>Static Friction Coefficient</source>
        <translation>Коэффициент трения покоя</translation>
    </message>
    <message>
        <source>Kinetic Friction Coefficient</source>
        <translation>Коэффициент трения скольжения</translation>
    </message>
    <message>
        <source>Material (Selected)</source>
        <translation>Материал (выбранный)</translation>
    </message>
</context>
<context>
    <name>ButtonPropertyWidget</name>
    <message>
        <source>Thread Length (mm)</source>
        <translation>Длина нити (мм)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>Длина нити (см)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>Длина нити (дюйм)</translation>
    </message>
</context>
<context>
    <name>ButtonStyleItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>Назначить выбранным лекалам</translation>
    </message>
</context>
<context>
    <name>ButtonStyleListWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ДОБАВИТЬ</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>КОПИРОВАТЬ</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>НАЗНАЧИТЬ</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Назначить новой ткани</translation>
    </message>
</context>
<context>
    <name>ButtonStylePropertyWidget</name>
    <message>
        <source>Button</source>
        <translation>Пуговица</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>Петля</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Bind Position</source>
        <translation>Место пришивания</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>Закрыть вкладку</translation>
    </message>
</context>
<context>
    <name>DecorStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>Продлить начало</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>Продлить конец</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Кривая</translation>
    </message>
</context>
<context>
    <name>DialogAccFileMaker</name>
    <message>
        <source>Target Avatar</source>
        <translation>Целевой аватар</translation>
    </message>
    <message>
        <source>COLLADA File Path</source>
        <translation>Путь к файлу COLLADA</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Thumbnail Image</source>
        <translation>Миниатюра</translation>
    </message>
    <message>
        <source>Mapping data</source>
        <translation>Данные соответствия</translation>
    </message>
    <message>
        <source>Avatar ID List</source>
        <translation>Список ID аватаров</translation>
    </message>
    <message>
        <source>Skin Texture</source>
        <translation>Текстура кожи</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>Волосы</translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation>Обувь</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ВСЕ</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Accessory File (*.dae)</source>
        <translation>Файл аксессуара (*.dae)</translation>
    </message>
    <message>
        <source>Invalid COLLADA File Path</source>
        <translation>Недопустимый путь к файлу COLLADA</translation>
    </message>
    <message>
        <source>Invalid Thumbnail File Path</source>
        <translation>Недопустимый путь к миниатюре</translation>
    </message>
    <message>
        <source>Create mapping data</source>
        <translation>Создать данные соответствия</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Create accessory meta file</source>
        <translation>Создать метафайл аксессуара</translation>
    </message>
    <message>
        <source>Create accessory file</source>
        <translation>Создать файл аксессуара</translation>
    </message>
    <message>
        <source>Failed to save zacs file.</source>
        <translation>Не удалось сохранить файл zacs.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Полное</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Accessory Maker</source>
        <translation>Создание аксессуаров</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Собрать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>Для него не удалось создать временную папку.</translation>
    </message>
</context>
<context>
    <name>DialogAvatarEditor</name>
    <message>
        <source>No avatar size data found.</source>
        <translation>Данные размера аватара не найдены.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Failed to load the DAE file. Please reexamine the DAE file.</source>
        <translation>Не удалось загрузить файл DAE. Проверьте файл DAE.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Файл не найден.</translation>
    </message>
    <message>
        <source>AVATAR</source>
        <translation>АВАТАР</translation>
    </message>
    <message>
        <source>HAIR</source>
        <translation>ВОЛОСЫ</translation>
    </message>
    <message>
        <source>SHOES</source>
        <translation>ОБУВЬ</translation>
    </message>
    <message>
        <source>SELECT AVATAR</source>
        <translation>ВЫБОР АВАТАРА</translation>
    </message>
    <message>
        <source>BODY TYPE</source>
        <translation>ТИП ФИГУРЫ</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>РОСТ</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>ДЛИНА</translation>
    </message>
    <message>
        <source>WIDTH</source>
        <translation>ШИРИНА</translation>
    </message>
    <message>
        <source>To Neck</source>
        <translation>До шеи</translation>
    </message>
    <message>
        <source>To Waist</source>
        <translation>До талии</translation>
    </message>
    <message>
        <source>To Hip</source>
        <translation>До бёдер</translation>
    </message>
    <message>
        <source>To Knee</source>
        <translation>До колена</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Голова</translation>
    </message>
    <message>
        <source>Neck</source>
        <translation>Шея</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Спина</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>Плечо</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Рука</translation>
    </message>
    <message>
        <source>Upper Arm</source>
        <translation>Плечевая часть руки</translation>
    </message>
    <message>
        <source>Upper Chest</source>
        <translation>Верх груди</translation>
    </message>
    <message>
        <source>Upper Back</source>
        <translation>Верх спины</translation>
    </message>
    <message>
        <source>Chest</source>
        <translation>Грудь</translation>
    </message>
    <message>
        <source>Waist</source>
        <translation>Талия</translation>
    </message>
    <message>
        <source>Hip</source>
        <translation>Бёдра</translation>
    </message>
    <message>
        <source>Bicep</source>
        <translation>Бицепс</translation>
    </message>
    <message>
        <source>Elbow</source>
        <translation>Локоть</translation>
    </message>
    <message>
        <source>Forearm</source>
        <translation>Предплечье</translation>
    </message>
    <message>
        <source>Wrist</source>
        <translation>Запястье</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Кисть</translation>
    </message>
    <message>
        <source>Thigh</source>
        <translation>Бедро</translation>
    </message>
    <message>
        <source>Knee</source>
        <translation>Колено</translation>
    </message>
    <message>
        <source>Calf</source>
        <translation>Икра</translation>
    </message>
    <message>
        <source>Ankle</source>
        <translation>Лодыжка</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Стопа</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>Редактор аватара</translation>
    </message>
    <message>
        <source>Unit  </source>
        <translation>Единица  </translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Футы</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Дюйм</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Сантиметр</translation>
    </message>
    <message>
        <source>Milimeter</source>
        <translation>Миллиметр</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Avatar Size File</source>
        <translation>Файл размеров аватара</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ОТКРЫТЬ</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>AVATAR STYLE</source>
        <translation>СТИЛЬ АВАТАРА</translation>
    </message>
    <message>
        <source>AVATAR SIZE</source>
        <translation>РАЗМЕРЫ АВАТАРА</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Do you want to keep the current setting at start-up?</source>
        <translation>Сохранять текущую настройку при запуске?</translation>
    </message>
</context>
<context>
    <name>DialogAvatarSizingLoader</name>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Invalid Joint Index: </source>
        <translation>Недопустимый индекс сустава: </translation>
    </message>
    <message>
        <source>Select Body first.</source>
        <translation>Сначала выберите тело.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>Не удалось загрузить</translation>
    </message>
    <message>
        <source>Completed succesfully</source>
        <translation>Успешно выполнено</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Load Avatar Size File</source>
        <translation>Загрузить файл размеров аватара</translation>
    </message>
    <message>
        <source>Main Skin Controller</source>
        <translation>Главный контроллер кожи</translation>
    </message>
    <message>
        <source>Body Space</source>
        <translation>Пространство тела</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>Length Measurments</source>
        <translation>Мерки длины</translation>
    </message>
    <message>
        <source>Width Measurements</source>
        <translation>Мерки ширины</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Joint Index List</source>
        <translation>Список индексов суставов</translation>
    </message>
    <message>
        <source>Avatar Joint List</source>
        <translation>Список суставов аватара</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>Число вершин</translation>
    </message>
    <message>
        <source>Joint Index 0</source>
        <translation>Индекс сустава 0</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>Имя сустава 0</translation>
    </message>
    <message>
        <source>Joint Index 1</source>
        <translation>Индекс сустава 1</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>Имя сустава 1</translation>
    </message>
    <message>
        <source>Width Index</source>
        <translation>Индекс ширины</translation>
    </message>
    <message>
        <source>Width Name</source>
        <translation>Имя ширины</translation>
    </message>
    <message>
        <source>All measurements shoulde be given in milimeter as the default unit is milimeter.</source>
        <translation>Все мерки нужно задавать в миллиметрах: единица по умолчанию — миллиметр.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Load Body File (.dae)</source>
        <translation>Загрузить файл тела (.dae)</translation>
    </message>
    <message>
        <source>Set Current Body</source>
        <translation>Задать текущее тело</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Load Body Segment File (.dae)</source>
        <translation>Загрузить файл сегмента тела (.dae)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ОТКРЫТЬ</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>Загрузка размеров аватара</translation>
    </message>
    <message>
        <source>Fix First Joint</source>
        <translation>Закрепить первый сустав</translation>
    </message>
    <message>
        <source>Measurement List</source>
        <translation>Список мерок</translation>
    </message>
    <message>
        <source>Segment List</source>
        <translation>Список сегментов</translation>
    </message>
</context>
<context>
    <name>DialogColorwayList</name>
    <message>
        <source>UPDATE</source>
        <translation>ОБНОВИТЬ</translation>
    </message>
    <message>
        <source>SAVE IMAGE</source>
        <translation>СОХРАНИТЬ ИЗОБРАЖЕНИЕ</translation>
    </message>
    <message>
        <source>New Colorway</source>
        <translation>Новый цветовой вариант</translation>
    </message>
    <message>
        <source>Rename Colorway</source>
        <translation>Переименовать цветовой вариант</translation>
    </message>
    <message>
        <source>Delete Colorway</source>
        <translation>Удалить цветовой вариант</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>VIEWER</source>
        <translation>ПРОСМОТР</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>СПИСОК</translation>
    </message>
    <message>
        <source>Colorway Viewer</source>
        <translation>Просмотр цветовых вариантов</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>Редактор цветовых вариантов</translation>
    </message>
    <message>
        <source>Colorway Name</source>
        <translation>Имя цветового варианта</translation>
    </message>
</context>
<context>
    <name>DialogCoordinationViewer</name>
    <message>
        <source>Colorway Viewer</source>
        <translation>Просмотр цветовых вариантов</translation>
    </message>
</context>
<context>
    <name>DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Offset as Internal Line</source>
        <translation>Смещение как внутренняя линия</translation>
    </message>
</context>
<context>
    <name>DialogCreateBTNPreset</name>
    <message>
        <source>Create Button File</source>
        <translation>Создать файл пуговицы</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <translation>Своя пуговица</translation>
    </message>
    <message>
        <source>Create Buttonhole File</source>
        <translation>Создать файл петли</translation>
    </message>
    <message>
        <source>Custom Buttonhole</source>
        <translation>Своя петля</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>OBJ Files (*.obj)</source>
        <translation>Файлы OBJ (*.obj)</translation>
    </message>
    <message>
        <source>Invalid OBJ file path.</source>
        <translation>Недопустимый путь к файлу OBJ.</translation>
    </message>
    <message>
        <source>BTH Files (*.bth)</source>
        <translation>Файлы BTH (*.bth)</translation>
    </message>
    <message>
        <source>BTN Files (*.btn)</source>
        <translation>Файлы BTN (*.btn)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Buttonhole successfully created.</source>
        <translation>Петля создана.</translation>
    </message>
    <message>
        <source>Failed to create Buttonhole.</source>
        <translation>Не удалось создать петлю.</translation>
    </message>
    <message>
        <source>Button successfully created.</source>
        <translation>Пуговица создана.</translation>
    </message>
    <message>
        <source>Failed to create Button.</source>
        <translation>Не удалось создать пуговицу.</translation>
    </message>
</context>
<context>
    <name>DialogCreateButtonHeadHole</name>
    <message>
        <source>Add Button</source>
        <translation>Добавить пуговицу</translation>
    </message>
    <message>
        <source>Add Buttonhole</source>
        <translation>Добавить петлю</translation>
    </message>
</context>
<context>
    <name>DialogFileInfo</name>
    <message>
        <source>Garment ID</source>
        <translation>ID изделия</translation>
    </message>
</context>
<context>
    <name>DialogFormatBackground</name>
    <message>
        <source>Background Image</source>
        <translation>Фоновое изображение</translation>
    </message>
</context>
<context>
    <name>DialogGraphicOption</name>
    <message>
        <source>Graphic Options</source>
        <translation>Графика</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Показывать тень</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>Использовать шейдеры</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>Использовать VBO</translation>
    </message>
    <message>
        <source>Antialising</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>X2</source>
        <translation>X2</translation>
    </message>
    <message>
        <source>X4</source>
        <translation>X4</translation>
    </message>
    <message>
        <source>X8</source>
        <translation>X8</translation>
    </message>
    <message>
        <source>X16</source>
        <translation>X16</translation>
    </message>
    <message>
        <source>X32</source>
        <translation>X32</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>DialogHQRender</name>
    <message>
        <source>HQRender</source>
        <translation>HQRender</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Аватар</translation>
    </message>
    <message>
        <source>Manikin</source>
        <translation>Манекен</translation>
    </message>
    <message>
        <source>Garment only</source>
        <translation>Только одежда</translation>
    </message>
    <message>
        <source>Backdrop</source>
        <translation>Фон сцены</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Освещение</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Exit HQRender after rendering</source>
        <translation>Выйти из HQRender после рендеринга</translation>
    </message>
    <message>
        <source>Output Image</source>
        <translation>Выходное изображение</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Пропорции</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Сэмплы</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Specify HQRender EXE File</source>
        <translation>Указать исполняемый файл HQRender</translation>
    </message>
    <message>
        <source>EXE File (*.exe)</source>
        <translation>Файл EXE (*.exe)</translation>
    </message>
    <message>
        <source>Specify Output Image</source>
        <translation>Указать выходное изображение</translation>
    </message>
    <message>
        <source>PNG File (*.png)</source>
        <translation>Файл PNG (*.png)</translation>
    </message>
    <message>
        <source>Invalid HQRender Executable path</source>
        <translation>Недопустимый путь к исполняемому файлу HQRender</translation>
    </message>
    <message>
        <source>No output image path specified. Please specify the output image path.</source>
        <translation>Не указан путь к выходному изображению. Укажите путь к выходному изображению.</translation>
    </message>
</context>
<context>
    <name>DialogImportDXF</name>
    <message>
        <source>DXF Import Options</source>
        <translation>Параметры импорта DXF</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Дюйм</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Миллиметр</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Сантиметр</translation>
    </message>
    <message>
        <source>Decimeter</source>
        <translation>Дециметр</translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation>Масштаб (%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>90 Clockwise</source>
        <translation>90° по часовой стрелке</translation>
    </message>
    <message>
        <source>90 Counter-clockwise</source>
        <translation>90° против часовой стрелки</translation>
    </message>
    <message>
        <source>Swap Outline</source>
        <translation>Поменять контур</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Автотрассировка</translation>
    </message>
    <message>
        <source>Curve Point Count</source>
        <translation>Число точек кривой</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>СБРОС</translation>
    </message>
</context>
<context>
    <name>DialogImportOBJ</name>
    <message>
        <source>Animation data will be ignored if multiple objects are exported.</source>
        <translation>При экспорте нескольких объектов данные анимации будут пропущены.</translation>
    </message>
    <message>
        <source>Material data will be ignored if a single object is exported.</source>
        <translation>При экспорте одного объекта данные материалов будут пропущены.</translation>
    </message>
    <message>
        <source>Import COLLADA Avatar</source>
        <translation>Импортировать аватар COLLADA</translation>
    </message>
    <message>
        <source>Import OBJ Avatar</source>
        <translation>Импортировать аватар OBJ</translation>
    </message>
    <message>
        <source>Load COLLADA Scenes/Props</source>
        <translation>Загрузить сцены/реквизит COLLADA</translation>
    </message>
    <message>
        <source>Load OBJ Scenes/Props</source>
        <translation>Загрузить сцены/реквизит OBJ</translation>
    </message>
    <message>
        <source>Load Morph Target</source>
        <translation>Загрузить цель морфинга</translation>
    </message>
    <message>
        <source>Import OBJ To Garment</source>
        <translation>Импортировать OBJ как одежду</translation>
    </message>
    <message>
        <source>Import COLLADA</source>
        <translation>Импортировать COLLADA</translation>
    </message>
    <message>
        <source>Import OBJ</source>
        <translation>Импортировать OBJ</translation>
    </message>
    <message>
        <source>Import Maya Cache (.mc)</source>
        <translation>Импортировать кэш Maya (.mc)</translation>
    </message>
    <message>
        <source>Import Point Cache (.pc2)</source>
        <translation>Импортировать кэш точек (.pc2)</translation>
    </message>
    <message>
        <source>Import MDD Cache (.mdd)</source>
        <translation>Импортировать кэш MDD (.mdd)</translation>
    </message>
    <message>
        <source>Load STL</source>
        <translation>Загрузить STL</translation>
    </message>
    <message>
        <source>Load STL Avatar</source>
        <translation>Загрузить аватар STL</translation>
    </message>
    <message>
        <source>Import FBX</source>
        <translation>Импортировать FBX</translation>
    </message>
    <message>
        <source>Export FBX</source>
        <translation>Экспортировать FBX</translation>
    </message>
    <message>
        <source>Export OBJ</source>
        <translation>Экспортировать OBJ</translation>
    </message>
    <message>
        <source>Export OBJ Animation</source>
        <translation>Экспортировать анимацию OBJ</translation>
    </message>
    <message>
        <source>Export Maya Cache (.mc)</source>
        <translation>Экспортировать кэш Maya (.mc)</translation>
    </message>
    <message>
        <source>Export Point Cache (.pc2)</source>
        <translation>Экспортировать кэш точек (.pc2)</translation>
    </message>
    <message>
        <source>Export MDD Cache (.mdd)</source>
        <translation>Экспортировать кэш MDD (.mdd)</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>миллиметры</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>сантиметры</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>дюймы</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>футы</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>метры</translation>
    </message>
    <message>
        <source>Poser units of 8 ft</source>
        <translation>единицы Poser по 8 футов</translation>
    </message>
    <message>
        <source>Poser units of 8.6 ft</source>
        <translation>единицы Poser по 8,6 фута</translation>
    </message>
    <message>
        <source>units of %1 mm</source>
        <translation>единицы по %1 мм</translation>
    </message>
    <message>
        <source>Coordinates in the file: %1</source>
        <translation>Координаты в файле: %1</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>Одежда</translation>
    </message>
</context>
<context>
    <name>DialogMultiview</name>
    <message>
        <source>Multiview</source>
        <translation>Мультивид</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>3D Garment Window Size</source>
        <translation>Размер 3D-окна одежды</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>B5 </source>
        <translation>B5 </translation>
    </message>
    <message>
        <source>B4 </source>
        <translation>B4 </translation>
    </message>
    <message>
        <source>Letter </source>
        <translation>Letter </translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>Tabloid</translation>
    </message>
    <message>
        <source>1920 x 1080 (16:9)</source>
        <translation>1920 x 1080 (16:9)</translation>
    </message>
    <message>
        <source>1280 x 720 (16:9)</source>
        <translation>1280 x 720 (16:9)</translation>
    </message>
    <message>
        <source>640 x 480 (4:3)</source>
        <translation>640 x 480 (4:3)</translation>
    </message>
    <message>
        <source>720 x 480 (3:2, NTSC)</source>
        <translation>720 x 480 (3:2, NTSC)</translation>
    </message>
    <message>
        <source>720 x 576 (5:4, PAL)</source>
        <translation>720 x 576 (5:4, PAL)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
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
        <source>Pixels</source>
        <translation>Пиксели</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Миллиметры</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Сантиметры</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Width </source>
        <translation>Ширина </translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>ppi</source>
        <translation>ppi</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>Прозрачный фон</translation>
    </message>
    <message>
        <source>Save Separate Images</source>
        <translation>Сохранять отдельные изображения</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>View Count</source>
        <translation>Число видов</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Компоновка</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>СБРОС</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Colorway</source>
        <translation>Цветовой вариант</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>3D-окно</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>Введите значение больше 10.</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пиксели</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>дюймы</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>миллиметры</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>сантиметры</translation>
    </message>
    <message>
        <source>Please adjust the width value below</source>
        <translation>Измените ширину ниже</translation>
    </message>
    <message>
        <source>, or modify the resolution below </source>
        <translation>, или измените разрешение ниже </translation>
    </message>
    <message>
        <source> ppi</source>
        <translation> ppi</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Блок</translation>
    </message>
    <message>
        <source>Box Horizontal</source>
        <translation>Блок по горизонтали</translation>
    </message>
    <message>
        <source>Box Vertical</source>
        <translation>Блок по вертикали</translation>
    </message>
</context>
<context>
    <name>DialogPreference</name>
    <message>
        <source>Project File</source>
        <translation>Файл проекта</translation>
    </message>
    <message>
        <source>PSP Folder</source>
        <translation>Папка PSP</translation>
    </message>
    <message>
        <source>MSTP Folder</source>
        <translation>Папка MSTP</translation>
    </message>
    <message>
        <source>SAP Folder</source>
        <translation>Папка SAP</translation>
    </message>
    <message>
        <source>SMP Folder</source>
        <translation>Папка SMP</translation>
    </message>
    <message>
        <source>AutoSave Folder</source>
        <translation>Папка автосохранения</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>Временная папка</translation>
    </message>
    <message>
        <source>Custom Palette Folder</source>
        <translation>Папка пользовательских палитр</translation>
    </message>
    <message>
        <source>The program must be restarted for the changes to take effect.</source>
        <translation>Чтобы изменения вступили в силу, программу нужно перезапустить.</translation>
    </message>
    <message>
        <source>Reset user settings?</source>
        <translation>Сбросить пользовательские настройки?</translation>
    </message>
    <message>
        <source>This Shortcut already exists. Replace the existing Shortcut Key?</source>
        <translation>Такое сочетание клавиш уже есть. Заменить существующее сочетание?</translation>
    </message>
    <message>
        <source>This key cannot be registered as a shortcut.</source>
        <translation>Эту клавишу нельзя назначить сочетанием.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Панорама</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Всплывающее меню</translation>
    </message>
    <message>
        <source>Permission access denied to the selected folder. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>Нет доступа к выбранной папке. Выберите другую папку для временных файлов.  Для правильной работы программы нужна временная папка.</translation>
    </message>
    <message>
        <source>This setting is set to </source>
        <translation>Этот параметр имеет значение </translation>
    </message>
    <message>
        <source> and cannot be applied.</source>
        <translation> и не может быть применён.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Left Mouse Button + Alt</source>
        <translation>Левая кнопка мыши + Alt</translation>
    </message>
    <message>
        <source>Right Mouse Button</source>
        <translation>Правая кнопка мыши</translation>
    </message>
    <message>
        <source>Middle Mouse Button</source>
        <translation>Средняя кнопка мыши</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Пользовательские настройки</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>СБРОС</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Graphic Options</source>
        <translation>Графика</translation>
    </message>
    <message>
        <source>View Controls</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Default Files</source>
        <translation>Базовые файлы</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>Использовать шейдеры</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Показывать тень</translation>
    </message>
    <message>
        <source>Use Normal Map</source>
        <translation>Использовать карту нормалей</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>Использовать VBO</translation>
    </message>
    <message>
        <source>ANTIALIASING</source>
        <translation>СГЛАЖИВАНИЕ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>X2</source>
        <translation>X2</translation>
    </message>
    <message>
        <source>X4</source>
        <translation>X4</translation>
    </message>
    <message>
        <source>X8</source>
        <translation>X8</translation>
    </message>
    <message>
        <source>X16</source>
        <translation>X16</translation>
    </message>
    <message>
        <source>X32</source>
        <translation>X32</translation>
    </message>
    <message>
        <source>You need to restart the program for the changes to take effect.</source>
        <translation>Чтобы изменения вступили в силу, перезапустите программу.</translation>
    </message>
    <message>
        <source>PAN</source>
        <translation>ПАНОРАМА</translation>
    </message>
    <message>
        <source>User Preset</source>
        <translation>Пользовательская предустановка</translation>
    </message>
    <message>
        <source>Default Preset</source>
        <translation>Предустановка по умолчанию</translation>
    </message>
    <message>
        <source>Maya Preset</source>
        <translation>Предустановка Maya</translation>
    </message>
    <message>
        <source>3ds Max Preset</source>
        <translation>Предустановка 3ds Max</translation>
    </message>
    <message>
        <source>Style Cad Preset</source>
        <translation>Предустановка Style Cad</translation>
    </message>
    <message>
        <source>Tablet Preset</source>
        <translation>Предустановка для планшета</translation>
    </message>
    <message>
        <source>Axis Movement Key</source>
        <translation>Клавиша перемещения по оси</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>МАСШТАБ</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>ROTATE (3D Garment Window Only)</source>
        <translation>ВРАЩЕНИЕ (только 3D-окно одежды)</translation>
    </message>
    <message>
        <source>POP-UP</source>
        <translation>ВСПЛЫВАЮЩЕЕ МЕНЮ</translation>
    </message>
    <message>
        <source>Avatar &amp; Garment</source>
        <translation>Аватар и одежда</translation>
    </message>
    <message>
        <source>Project File (*.ZPrj)</source>
        <translation>Файл проекта (*.ZPrj)</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Материалы</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Ткань</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>Физические свойства</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Стиль строчки</translation>
    </message>
    <message>
        <source>Topstitch (*.MSTP)</source>
        <translation>Отстрочка (*.MSTP)</translation>
    </message>
    <message>
        <source>Seam Allowance &amp; Puckering (*.SAP)</source>
        <translation>Припуск на шов и посадка (*.SAP)</translation>
    </message>
    <message>
        <source>Simulation Property</source>
        <translation>Свойства симуляции</translation>
    </message>
    <message>
        <source>Simulation Property (*.smp)</source>
        <translation>Свойства симуляции (*.smp)</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Автосохранение</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Путь к файлу</translation>
    </message>
    <message>
        <source>Folder Path</source>
        <translation>Путь к папке</translation>
    </message>
    <message>
        <source>Custom Color Palette</source>
        <translation>Пользовательская палитра</translation>
    </message>
    <message>
        <source>Palette File (*.aco)</source>
        <translation>Файл палитры (*.aco)</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Default Arrangement Shape Type</source>
        <translation>Форма расположения по умолчанию</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Плоско</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <source>Default Arrangement Point Size</source>
        <translation>Размер точки расположения по умолчанию</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Лекало</translation>
    </message>
    <message>
        <source>Default Particle Distance</source>
        <translation>Расстояние между частицами по умолчанию</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Треугольник</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Четырёхугольник</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>сантиметр</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>миллиметр</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Keep the latest stitch properties</source>
        <translation>Сохранять последние свойства строчки</translation>
    </message>
    <message>
        <source>View Point</source>
        <translation>Точка обзора</translation>
    </message>
    <message>
        <source>Default AxisY Position</source>
        <translation>Положение по оси Y по умолчанию</translation>
    </message>
    <message>
        <source>Default AxisX Angle</source>
        <translation>Угол по оси X по умолчанию</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>Манипулятор</translation>
    </message>
    <message>
        <source>Unified Gizmo</source>
        <translation>Единый манипулятор</translation>
    </message>
    <message>
        <source>Divided Gizmo: Select(Q), Move(W), Rotate(E)</source>
        <translation>Раздельный манипулятор: выбор (Q), перемещение (W), вращение (E)</translation>
    </message>
    <message>
        <source>Selecting the Divided Gizmo will override any existing shortcuts associated with the Q,W, and E</source>
        <translation>Раздельный манипулятор заменяет все существующие сочетания клавиш с Q, W и E</translation>
    </message>
</context>
<context>
    <name>DialogSaveHtml</name>
    <message>
        <source>Turntable For Web</source>
        <translation>Поворотный стол для веба</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пиксели</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Navigation Type</source>
        <translation>Тип навигации</translation>
    </message>
    <message>
        <source>Horizontal (360&quot;)</source>
        <translation>По горизонтали (360°)</translation>
    </message>
    <message>
        <source>Horizontal &amp; Vertical (720&quot;)</source>
        <translation>По горизонтали и вертикали (720°)</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>Прозрачный фон</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>СБРОС</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>Введите значение больше 10.</translation>
    </message>
</context>
<context>
    <name>DialogSelectSize</name>
    <message>
        <source>Import Pattern</source>
        <translation>Импортировать лекало</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Don&apos;t Rotate</source>
        <translation>Не поворачивать</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Повернуть по часовой стрелке</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>Повернуть против часовой стрелки</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DialogSelectionComboBox</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>DialogSelector</name>
    <message>
        <source>Selector</source>
        <translation>Выбор</translation>
    </message>
</context>
<context>
    <name>DialogSnapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>Текущий вид</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>Мультивид</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>FabricItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>Назначить выбранным лекалам</translation>
    </message>
</context>
<context>
    <name>FabricListWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ДОБАВИТЬ</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>КОПИРОВАТЬ</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>НАЗНАЧИТЬ</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Назначить новой ткани</translation>
    </message>
    <message>
        <source>Failed to start the Webcam.</source>
        <translation>Не удалось запустить веб-камеру.</translation>
    </message>
    <message>
        <source>Failed to get a picture from the Webcam.</source>
        <translation>Не удалось получить изображение с веб-камеры.</translation>
    </message>
</context>
<context>
    <name>FabricPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Roll Width</source>
        <translation>Ширина рулона</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>Физические свойства</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Ткань</translation>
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
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Reset Material</source>
        <translation>Сбросить материал</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Лицо</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Спина</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Бок</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
</context>
<context>
    <name>FabricSelectorWidget</name>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Ткань</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>The specified path for Favorites is incorrect for this version. Migrate Favorites from the previous version? Folders previously added to Favorites will not be affected.</source>
        <translation>Путь к «Избранному» не подходит для этой версии. Перенести «Избранное» из предыдущей версии? Папки, уже добавленные в «Избранное», не изменятся.</translation>
    </message>
    <message>
        <source>Migration has been completed.</source>
        <translation>Перенос завершён.</translation>
    </message>
</context>
<context>
    <name>FinderFavoriteList</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select  Folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Do you want to delete favorites?</source>
        <translation>Удалить избранное?</translation>
    </message>
    <message>
        <source>Do you want to reset favorites?</source>
        <translation>Сбросить избранное?</translation>
    </message>
</context>
<context>
    <name>FinderListWidgetItem</name>
    <message>
        <source>Copy the path</source>
        <translation>Копировать путь</translation>
    </message>
</context>
<context>
    <name>FinderView</name>
    <message>
        <source>The folder assigned to Favorites does not exist.  The contents of the folder cannot be viewed.</source>
        <translation>Папка, назначенная «Избранному», не существует.  Её содержимое нельзя просмотреть.</translation>
    </message>
</context>
<context>
    <name>FinderViewFileProvider</name>
    <message>
        <source>Cannot move to the root folder.</source>
        <translation>Нельзя перейти в корневую папку.</translation>
    </message>
    <message>
        <source>No read permission.</source>
        <translation>Нет права на чтение.</translation>
    </message>
    <message>
        <source>Please drop image files onto a pattern.</source>
        <translation>Перетащите файлы изображений на лекало.</translation>
    </message>
    <message>
        <source>File type not supported.</source>
        <translation>Тип файла не поддерживается.</translation>
    </message>
</context>
<context>
    <name>ImportOBJ</name>
    <message>
        <source>Import OBJ</source>
        <translation>Импортировать OBJ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Single Object</source>
        <translation>Один объект</translation>
    </message>
    <message>
        <source>Multiple Objects</source>
        <translation>Несколько объектов</translation>
    </message>
    <message>
        <source>Unweld</source>
        <translation>Разъединить</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Сварить</translation>
    </message>
    <message>
        <source>Weld Selected Patterns</source>
        <translation>Сварить выбранные лекала</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Тонкий</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Толстый</translation>
    </message>
    <message>
        <source>Unified UV Coordinates</source>
        <translation>Единые UV-координаты</translation>
    </message>
    <message>
        <source>Include Internal Shape</source>
        <translation>Включить внутренние формы</translation>
    </message>
    <message>
        <source>Load as Avatar</source>
        <translation>Загрузить как аватар</translation>
    </message>
    <message>
        <source>Load as Scenes &amp;&amp; Props</source>
        <translation>Загрузить как сцены &amp;&amp; реквизит</translation>
    </message>
    <message>
        <source>Load as Morph Target</source>
        <translation>Загрузить как цель морфинга</translation>
    </message>
    <message>
        <source>Morphing Frame Count</source>
        <translation>Число кадров морфинга</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation> к/с</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Свет</translation>
    </message>
    <message>
        <source>Cloth Animation</source>
        <translation>Анимация ткани</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>Cache Animation(MC)</source>
        <translation>Анимация в кэше (MC)</translation>
    </message>
    <message>
        <source>mm (Default)</source>
        <translation>мм (по умолчанию)</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>фт</translation>
    </message>
    <message>
        <source>cm (DAZ Studio)</source>
        <translation>см (DAZ Studio)</translation>
    </message>
    <message>
        <source>8 ft (Poser)</source>
        <translation>8 фт (Poser)</translation>
    </message>
    <message>
        <source>in</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>8.6 ft (Poser)</source>
        <translation>8,6 фт (Poser)</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>Автомасштаб</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>X (Up)</source>
        <translation>X (вверх)</translation>
    </message>
    <message>
        <source>Y (Up)</source>
        <translation>Y (вверх)</translation>
    </message>
    <message>
        <source>Z (Up)</source>
        <translation>Z (вверх)</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>Весь диапазон</translation>
    </message>
    <message>
        <source>Play Region Only</source>
        <translation>Только диапазон воспроизведения</translation>
    </message>
    <message>
        <source>Save with Texture Files (.zip)</source>
        <translation>Сохранить с файлами текстур (.zip)</translation>
    </message>
    <message>
        <source>Save with Meta Data (.xml)</source>
        <translation>Сохранить с метаданными (.xml)</translation>
    </message>
    <message>
        <source>Diffuse Color Combined on Texture</source>
        <translation>Рассеянный цвет, совмещённый с текстурой</translation>
    </message>
    <message>
        <source>Exclude Ambient Color (for Modo)</source>
        <translation>Без фонового цвета (для Modo)</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>СБРОС</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>NoticeListFrame</name>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>PageMaterial</name>
    <message>
        <source>Use Same Material as Front</source>
        <translation>Тот же материал, что у лица</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Текстура</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>Карта нормалей</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>Обесцвечивание</translation>
    </message>
    <message>
        <source>Shadow Intensity</source>
        <translation>Интенсивность тени</translation>
    </message>
    <message>
        <source>Shadow Brightness</source>
        <translation>Яркость тени</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Цвет блика</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>Глянец</translation>
    </message>
    <message>
        <source>Specular Map</source>
        <translation>Карта бликов</translation>
    </message>
    <message>
        <source>Emission Color</source>
        <translation>Цвет свечения</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>Рассеянный цвет</translation>
    </message>
    <message>
        <source>Diffuse Map</source>
        <translation>Карта рассеянного цвета</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>Фоновый цвет</translation>
    </message>
    <message>
        <source>Ambient Map</source>
        <translation>Карта фонового цвета</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>Преобразование текстуры</translation>
    </message>
</context>
<context>
    <name>PagePhysical</name>
    <message>
        <source>Stretch-Weft</source>
        <translation>Растяжение по утку</translation>
    </message>
    <message>
        <source>Stiffness (g/s2)</source>
        <translation>Жёсткость (г/с2)</translation>
    </message>
    <message>
        <source>Stretch-Warp</source>
        <translation>Растяжение по основе</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>Bending-Weft</source>
        <translation>Изгиб по утку</translation>
    </message>
    <message>
        <source>Bending-Warp</source>
        <translation>Изгиб по основе</translation>
    </message>
    <message>
        <source>Buckling Ratio-Weft</source>
        <translation>Коэффициент коробления по утку</translation>
    </message>
    <message>
        <source>Length Ratio [0~1]</source>
        <translation>Отношение длин [0~1]</translation>
    </message>
    <message>
        <source>Buckling Ratio-Warp</source>
        <translation>Коэффициент коробления по основе</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Weft</source>
        <translation>Жёсткость коробления по утку</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Warp</source>
        <translation>Жёсткость коробления по основе</translation>
    </message>
    <message>
        <source>Internal Damping</source>
        <translation>Внутреннее демпфирование</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Friction Coefficient</source>
        <translation>Коэффициент трения</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Подробно</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>Не удалось сохранить файл.</translation>
    </message>
</context>
<context>
    <name>PagePuckering</name>
    <message>
        <source>Side</source>
        <translation>Бок</translation>
    </message>
    <message>
        <source>Puckering Preset</source>
        <translation>Предустановка посадки</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Текстура</translation>
    </message>
</context>
<context>
    <name>PageTextureTransform</name>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Normal Map Angle</source>
        <translation>Угол карты нормалей</translation>
    </message>
    <message>
        <source>Normal Map Width</source>
        <translation>Ширина карты нормалей</translation>
    </message>
    <message>
        <source>Normal Map Height</source>
        <translation>Высота карты нормалей</translation>
    </message>
    <message>
        <source>Specular Map Angle</source>
        <translation>Угол карты бликов</translation>
    </message>
    <message>
        <source>Specular Map Width</source>
        <translation>Ширина карты бликов</translation>
    </message>
    <message>
        <source>Specular Map Height</source>
        <translation>Высота карты бликов</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
</context>
<context>
    <name>PatternPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Сгиб</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Сила сгиба</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Угол сгиба</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Отрисовка сгиба</translation>
    </message>
    <message>
        <source>Selected Line</source>
        <translation>Выбранная линия</translation>
    </message>
    <message>
        <source>2D Line Length</source>
        <translation>Длина линии 2D</translation>
    </message>
    <message>
        <source>    + Symmetric Line Length</source>
        <translation>    + длина симметричной линии</translation>
    </message>
    <message>
        <source>3D Line Length</source>
        <translation>Длина линии 3D</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Эластичная</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Отношение</translation>
    </message>
    <message>
        <source>Segment Length</source>
        <translation>Длина сегмента</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Общая длина</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Тесьма на шов</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Ширина (мм)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>Геометрия изогнутой стороны</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>Кривизна (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>Двусторонний</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>Свойства симуляции</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>Расстояние между частицами (мм)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Слой</translation>
    </message>
    <message>
        <source>Shrinkage Weft</source>
        <translation>Усадка по утку</translation>
    </message>
    <message>
        <source>Shrinkage Warp</source>
        <translation>Усадка по основе</translation>
    </message>
    <message>
        <source>Thickness - Simulation (mm)</source>
        <translation>Толщина — симуляция (мм)</translation>
    </message>
    <message>
        <source>Thickness - Rendering (mm)</source>
        <translation>Толщина — отрисовка (мм)</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Ткань</translation>
    </message>
    <message>
        <source>Grain Direction</source>
        <translation>Направление долевой нити</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>Тип сетки</translation>
    </message>
    <message>
        <source>Face Count</source>
        <translation>Число граней</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>Число вершин</translation>
    </message>
    <message>
        <source>Input a value higher than 0.</source>
        <translation>Введите значение больше 0.</translation>
    </message>
    <message>
        <source>Particle Distance is below 5mm. It slows down the simulation. Continue?</source>
        <translation>Расстояние между частицами меньше 5 мм — это замедляет симуляцию. Продолжить?</translation>
    </message>
    <message>
        <source>When Layer settings are applied to patterns, they will be indicated in fluorescent green. Once the garments are draped in the desired order, please change the Layer values back to 0 for stable Simulation. </source>
        <translation>Лекала с настройками слоя отмечаются флуоресцентным зелёным. Когда одежда надета в нужном порядке, верните значения слоя к 0 для устойчивой симуляции. </translation>
    </message>
    <message>
        <source> (Once the desired Simulation has been achieved, returning the Layer values back to 0 will not effect the drape of the garment.)</source>
        <translation> (Когда нужная симуляция получена, возврат значений слоя к 0 не меняет драпировку одежды.)</translation>
    </message>
    <message>
        <source>Bond/Skive</source>
        <translation>Склейка/спуск края</translation>
    </message>
    <message>
        <source>Bond</source>
        <translation>Склейка</translation>
    </message>
    <message>
        <source>Skive</source>
        <translation>Спуск края</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
</context>
<context>
    <name>PopupOkCancelRow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>PreviewItemWidget</name>
    <message>
        <source>Front</source>
        <translation>Лицо</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Спина</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>Вид 3/4</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
</context>
<context>
    <name>PreviewNoticeFeedback</name>
    <message>
        <source>PreviewNoticeFeedback</source>
        <translation>PreviewNoticeFeedback</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>PreviewNoticeWindow</name>
    <message>
        <source>NEW IN VD5</source>
        <translation>НОВОЕ В VD5</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Import xTex File</source>
        <translation>Импортировать файл xTex</translation>
    </message>
    <message>
        <source>Displacement Map / Alpha Map is not supported.</source>
        <translation>Карты смещения и альфа-карты не поддерживаются.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Vizoo .xTex Files (*.xTex)</source>
        <translation>Файлы Vizoo .xTex (*.xTex)</translation>
    </message>
    <message>
        <source>See More</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Fit UV Guide to Selected</source>
        <translation>Подогнать UV-направляющую к выбранному</translation>
    </message>
    <message>
        <source>Lock/Unlock UV Guide</source>
        <translation>Заблокировать/разблокировать UV-направляющую</translation>
    </message>
    <message>
        <source>Thread Length (mm)</source>
        <translation>Длина нити (мм)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>Длина нити (см)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>Длина нити (дюйм)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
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
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Длина линии</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Ширина (мм)</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>Расстояние между частицами (мм)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Обе</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Лицо</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Спина</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Грань</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>Преобразование текстуры</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Матрица</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>Объём расположения</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Ветер</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Свет</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>Тип элемента</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Сила сгиба</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Угол сгиба</translation>
    </message>
    <message>
        <source>Sewing Line Type</source>
        <translation>Тип линии шва</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Wrap Direction</source>
        <translation>Направление обёртывания</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>Имя сустава 0</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>Имя сустава 1</translation>
    </message>
    <message>
        <source>Radius X</source>
        <translation>Радиус X</translation>
    </message>
    <message>
        <source>Radius Y</source>
        <translation>Радиус Y</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Activate Grid</source>
        <translation>Включить сетку</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Activate Snapping</source>
        <translation>Включить привязку</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>Имя лекала</translation>
    </message>
    <message>
        <source>Base Line</source>
        <translation>Базовая линия</translation>
    </message>
    <message>
        <source>Seam Line Length</source>
        <translation>Длина линии шва</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Picking Point</source>
        <translation>Точка захвата</translation>
    </message>
    <message>
        <source>Arrow Key Movement</source>
        <translation>Перемещение стрелками</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Decay [0 ~ 100]</source>
        <translation>Затухание [0 ~ 100]</translation>
    </message>
    <message>
        <source>Frequency (sec)</source>
        <translation>Частота (с)</translation>
    </message>
    <message>
        <source>Turbulence [0 ~ 100]</source>
        <translation>Турбулентность [0 ~ 100]</translation>
    </message>
    <message>
        <source>Light Type</source>
        <translation>Тип света</translation>
    </message>
    <message>
        <source>Position/Direction</source>
        <translation>Положение/направление</translation>
    </message>
    <message>
        <source>Attached On Camera</source>
        <translation>Прикреплён к камере</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>Фоновый цвет</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>Рассеянный цвет</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Цвет блика</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>Поле зрения</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Фокусное расстояние</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>Тип измерения</translation>
    </message>
    <message>
        <source>Measurement Infomation</source>
        <translation>Сведения об измерении</translation>
    </message>
    <message>
        <source>Basic Length</source>
        <translation>Простая длина</translation>
    </message>
    <message>
        <source>Surface Length</source>
        <translation>Длина по поверхности</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Тип объекта</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Axis Conversion</source>
        <translation>Преобразование осей</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Select All Patterns</source>
        <translation>Выбрать все лекала</translation>
    </message>
    <message>
        <source>Select All Avatars</source>
        <translation>Выбрать все аватары</translation>
    </message>
    <message>
        <source>Select All Graphics</source>
        <translation>Выбрать всю графику</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ДОБАВИТЬ</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>УДАЛ.</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ОТКРЫТЬ</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>ПОДОГНАТЬ</translation>
    </message>
    <message>
        <source>Failed to read the xTex file.</source>
        <translation>Не удалось прочитать файл xTex.</translation>
    </message>
</context>
<context>
    <name>QtView2D</name>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>Назначать текстуры можно только в режиме симуляции.</translation>
    </message>
    <message>
        <source>Internal shapes should be placed inside a pattern.</source>
        <translation>Внутренние формы должны лежать внутри лекала.</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>Добавить графику</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Offset value should be greater than</source>
        <translation>Смещение должно быть больше</translation>
    </message>
    <message>
        <source>A circle needs a diameter greater than 0.</source>
        <translation>Диаметр круга должен быть больше 0.</translation>
    </message>
</context>
<context>
    <name>QtView3D</name>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Avatar motion has been interrupted. Restart the motion?</source>
        <translation>Движение аватара прервано. Запустить движение заново?</translation>
    </message>
    <message>
        <source>Garment simulation is currently turned off. Do you want to Simulate?</source>
        <translation>Симуляция одежды сейчас выключена. Запустить симуляцию?</translation>
    </message>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>Назначать текстуры можно только в режиме симуляции.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>Добавить графику</translation>
    </message>
</context>
<context>
    <name>QtViewHQ</name>
    <message>
        <source>Reflecting the scene</source>
        <translation>Отражение сцены</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>Не удалось сохранить изображение</translation>
    </message>
    <message>
        <source>The render window draws with the external renderer %1, which is not installed: it was looked for at %2.</source>
        <translation>Окно рендеринга рисует внешним рендерером %1, который не установлен: его искали в %2.</translation>
    </message>
</context>
<context>
    <name>RenderPropertyWidget</name>
    <message>
        <source>Render</source>
        <translation>Рендеринг</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Width (Pixels)</source>
        <translation>Ширина (пиксели)</translation>
    </message>
    <message>
        <source>Height (Pixels)</source>
        <translation>Высота (пиксели)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Resolution (ppi)</source>
        <translation>Разрешение (ppi)</translation>
    </message>
    <message>
        <source>Render Quality</source>
        <translation>Качество рендеринга</translation>
    </message>
    <message>
        <source>Quality (%)</source>
        <translation>Качество (%)</translation>
    </message>
    <message>
        <source>Antialiasing Samples</source>
        <translation>Сэмплы сглаживания</translation>
    </message>
    <message>
        <source>Max GI Bounce</source>
        <translation>Макс. отскоков GI</translation>
    </message>
    <message>
        <source>Max MC Rays</source>
        <translation>Макс. лучей MC</translation>
    </message>
    <message>
        <source>Max IC Rays</source>
        <translation>Макс. лучей IC</translation>
    </message>
    <message>
        <source>Use Secondary Irradiance Cache</source>
        <translation>Вторичный кэш освещённости</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
</context>
<context>
    <name>SaveOption</name>
    <message>
        <source>Animation Save</source>
        <translation>Сохранение анимации</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>Весь диапазон</translation>
    </message>
    <message>
        <source>Play Region only</source>
        <translation>Только диапазон воспроизведения</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>SeamLineStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>Продлить начало</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>Продлить конец</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <source>Stitch Style Direction</source>
        <translation>Направление стиля строчки</translation>
    </message>
</context>
<context>
    <name>SelectConveterRefreshFile</name>
    <message>
        <source>Update Pattern</source>
        <translation>Обновить лекало</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>SelectTreeCtrl</name>
    <message>
        <source>Board</source>
        <translation>Стол</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Измерить</translation>
    </message>
</context>
<context>
    <name>ShapePropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Длина линии</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Эластичная</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Отношение</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Сгиб</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Тесьма на шов</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Ширина (мм)</translation>
    </message>
    <message>
        <source>Stretch (g/s^2)</source>
        <translation>Растяжение (г/с^2)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>Геометрия изогнутой стороны</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>Кривизна (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>Двусторонний</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Сила сгиба</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Угол сгиба</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Отрисовка сгиба</translation>
    </message>
</context>
<context>
    <name>SimulationPropertyWidget</name>
    <message>
        <source>Simulation Properties</source>
        <translation>Свойства симуляции</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Time Step</source>
        <translation>Шаг по времени</translation>
    </message>
    <message>
        <source>Number of Simulation</source>
        <translation>Число симуляций</translation>
    </message>
    <message>
        <source>CG Finish Condition</source>
        <translation>Условие остановки CG</translation>
    </message>
    <message>
        <source>CG Iteration Count</source>
        <translation>Число итераций CG</translation>
    </message>
    <message>
        <source>CG Residual</source>
        <translation>Невязка CG</translation>
    </message>
    <message>
        <source>Self Collision Iteration Count</source>
        <translation>Итерации самопересечений</translation>
    </message>
    <message>
        <source>Air Damping</source>
        <translation>Сопротивление воздуха</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Гравитация</translation>
    </message>
    <message>
        <source>Number Of CPU In Use</source>
        <translation>Число используемых ЦП</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Столкновения</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Avatar-Cloth Collision Detection</source>
        <translation>Обнаружение столкновений аватара с тканью</translation>
    </message>
    <message>
        <source>Triangle-Vertex</source>
        <translation>Треугольник-вершина</translation>
    </message>
    <message>
        <source>Vertex-Triangle</source>
        <translation>Вершина-треугольник</translation>
    </message>
    <message>
        <source>Self-Collision Detection</source>
        <translation>Обнаружение самопересечений</translation>
    </message>
    <message>
        <source>Edge-Edge</source>
        <translation>Ребро-ребро</translation>
    </message>
    <message>
        <source>Avoidance Stiffness</source>
        <translation>Жёсткость отталкивания</translation>
    </message>
    <message>
        <source>Proximity Detection</source>
        <translation>Обнаружение близости</translation>
    </message>
    <message>
        <source>Intersection Resolution</source>
        <translation>Устранение пересечений</translation>
    </message>
    <message>
        <source>Layer-Based Collision Detection</source>
        <translation>Обнаружение столкновений по слоям</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
</context>
<context>
    <name>SketchPropertyWidget</name>
    <message>
        <source>Basic Information</source>
        <translation>Основные сведения</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Штрих</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Line Type</source>
        <translation>Тип линии</translation>
    </message>
</context>
<context>
    <name>StitchPropertyWidget</name>
    <message>
        <source>Use this Stitch</source>
        <translation>Использовать эту строчку</translation>
    </message>
    <message>
        <source>Stitch Width</source>
        <translation>Ширина строчки</translation>
    </message>
    <message>
        <source>Offset (in)</source>
        <translation>Смещение (дюйм)</translation>
    </message>
    <message>
        <source>Length (SPI)</source>
        <translation>Длина (стежков на дюйм)</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Промежуток</translation>
    </message>
    <message>
        <source>Thread Thickness</source>
        <translation>Толщина нити</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Грань</translation>
    </message>
    <message>
        <source>Number of Lines</source>
        <translation>Число линий</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Puckering</source>
        <translation>Посадка</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Стиль строчки</translation>
    </message>
    <message>
        <source>Length (Pick Interval)</source>
        <translation>Длина (шаг стежка)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Size-Cotton Count</source>
        <translation>Толщина - хлопковый номер</translation>
    </message>
    <message>
        <source>Ply </source>
        <translation>Сложений </translation>
    </message>
    <message>
        <source>Size-Tex</source>
        <translation>Толщина - текс</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertySelectorWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Stitch Style Property</source>
        <translation>Свойства стиля строчки</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on a Topstitch.</source>
        <translation>Стиль строчки нужно размещать на отстрочке.</translation>
    </message>
    <message>
        <source>Invalid Stitch Style Property Index.</source>
        <translation>Недопустимый индекс свойства стиля строчки.</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertyWidget</name>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Failed to save due to multiple selections. Only select one item.</source>
        <translation>Не удалось сохранить: выбрано несколько элементов. Выберите только один.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Failed to save STP File. Couldn&apos;t find the selected Stitch Style Property.</source>
        <translation>Не удалось сохранить файл STP. Выбранное свойство стиля строчки не найдено.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Стиль строчки</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Строчка</translation>
    </message>
</context>
<context>
    <name>VLColorPalette</name>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>Пипетка</translation>
    </message>
    <message>
        <source>Custom Palette cannot be saved.</source>
        <translation>Не удалось сохранить пользовательскую палитру.</translation>
    </message>
    <message>
        <source>Press OK to select a folder to save the Custom Palette.</source>
        <translation>Нажмите OK, чтобы выбрать папку для пользовательской палитры.</translation>
    </message>
    <message>
        <source>Press Cancel to close the Color Dialog.</source>
        <translation>Нажмите «Отмена», чтобы закрыть окно цвета.</translation>
    </message>
    <message>
        <source>Save Custom Palette</source>
        <translation>Сохранить пользовательскую палитру</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchChip</name>
    <message>
        <source>Color Swatch Name</source>
        <translation>Имя образца цвета</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchFileReader</name>
    <message>
        <source>The swatch file ends inside colour %1.</source>
        <translation>Файл образцов обрывается внутри цвета %1.</translation>
    </message>
    <message>
        <source>The swatch file is too large.</source>
        <translation>Файл образцов слишком большой.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Сохранить палитру</translation>
    </message>
    <message>
        <source>Palette Files (*.aco)</source>
        <translation>Файлы палитр (*.aco)</translation>
    </message>
    <message>
        <source>Failed to load the palette &quot;%1&quot;.
%2</source>
        <translation>Не удалось загрузить палитру «%1».
%2</translation>
    </message>
    <message>
        <source>The file is no swatch file: it starts with neither version 1 nor 2.</source>
        <translation>Файл не является файлом образцов: он не начинается ни с версии 1, ни с версии 2.</translation>
    </message>
    <message>
        <source>The swatch file&apos;s count of blocks is damaged.</source>
        <translation>Число блоков в файле образцов повреждено.</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>Цветовой тип LAB не поддерживается.</translation>
    </message>
    <message>
        <source>It holds no colour this program can show.</source>
        <translation>В нём нет ни одного цвета, который эта программа может показать.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Папка не существует.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Не удаётся записать в папку.</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPalette</name>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>Цветовой тип LAB не поддерживается.</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPaletteFrame</name>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>Копировать в пользовательскую палитру</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing custom color swatches.</source>
        <translation>Выберите «Новая», чтобы удалить существующие пользовательские образцы цвета.</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing custom color swatches.</source>
        <translation>Выберите «Добавить», чтобы сохранить существующие пользовательские образцы цвета.</translation>
    </message>
</context>
<context>
    <name>VLComboBox</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>VLCustomColorPalette</name>
    <message>
        <source>   ADD</source>
        <translation>   ДОБАВ.</translation>
    </message>
    <message>
        <source>Add to Custom Palette</source>
        <translation>Добавить в пользовательскую палитру</translation>
    </message>
    <message>
        <source>   DEL</source>
        <translation>   УДАЛ.</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Удалить цвет</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Открыть палитру</translation>
    </message>
    <message>
        <source>Save as Palette</source>
        <translation>Сохранить как палитру</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>Сбросить пользовательскую палитру</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing color swatches.</source>
        <translation>Выберите «Новая», чтобы удалить существующие образцы цвета.</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing color swatches.</source>
        <translation>Выберите «Добавить», чтобы сохранить существующие образцы цвета.</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>Цветовой тип LAB не поддерживается.</translation>
    </message>
    <message>
        <source>Success to save ACO file.</source>
        <translation>Файл ACO сохранён.</translation>
    </message>
    <message>
        <source>Failed to save ACO file. Try again.</source>
        <translation>Не удалось сохранить файл ACO. Повторите попытку.</translation>
    </message>
    <message>
        <source>Resetting the Custom Palette will delete existing color swatches.</source>
        <translation>Сброс пользовательской палитры удалит существующие образцы цвета.</translation>
    </message>
    <message>
        <source>Reset the Custom Color Palette?</source>
        <translation>Сбросить пользовательскую палитру?</translation>
    </message>
</context>
<context>
    <name>VLDockWidgetTitleBar</name>
    <message>
        <source>Dock</source>
        <translation>Пристыковать</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Плавающее</translation>
    </message>
</context>
<context>
    <name>VLDoubleSpinSlider</name>
    <message>
        <source>VLDoubleEditSlider</source>
        <translation>VLDoubleEditSlider</translation>
    </message>
</context>
<context>
    <name>VLDoubleSpinbox</name>
    <message>
        <source>Input a value higher than 0.</source>
        <translation>Введите значение больше 0.</translation>
    </message>
</context>
<context>
    <name>VLEditImage</name>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
</context>
<context>
    <name>VLEditImageNormalMap</name>
    <message>
        <source>Normal map from the texture</source>
        <translation>Карта нормалей из текстуры</translation>
    </message>
</context>
<context>
    <name>VLPresetSelectWidget</name>
    <message>
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>VLPropertyWidgetT</name>
    <message>
        <source>Select All with Same Property</source>
        <translation>Выбрать все с тем же свойством</translation>
    </message>
</context>
<context>
    <name>VLQTabWidgetEdit</name>
    <message>
        <source> Press &quot;+&quot; to add tabs.</source>
        <translation> Нажмите «+», чтобы добавить вкладки.</translation>
    </message>
</context>
<context>
    <name>VLSpinSlider</name>
    <message>
        <source>VLSpinSlider</source>
        <translation>VLSpinSlider</translation>
    </message>
</context>
<context>
    <name>VLSpoidColorPicker</name>
    <message>
        <source>Press ESC to exit Eyedropper.</source>
        <translation>Нажмите Esc, чтобы выйти из пипетки.</translation>
    </message>
</context>
<context>
    <name>Velira::CheckToUpdate</name>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>The web service named no download page.</source>
        <translation>Веб-служба не указала страницу загрузки.</translation>
    </message>
</context>
<context>
    <name>Velira::CommentBalloon</name>
    <message>
        <source>3D Window does not exist</source>
        <translation>3D-окно не существует</translation>
    </message>
</context>
<context>
    <name>Velira::CrashHandleService</name>
    <message>
        <source>The program ended unexpectedly the last time it ran, and a crash report was written (%1). It holds the program&apos;s version and where in the program the crash happened, nothing of your work.

Send the crash report to the maker to help fix the problem?</source>
        <translation>При последнем запуске программа неожиданно завершилась, и был записан отчёт о сбое (%1). В нём только версия программы и место в программе, где произошёл сбой, — ничего из вашей работы.

Отправить отчёт о сбое разработчику, чтобы помочь исправить проблему?</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog3DGridBrightness</name>
    <message>
        <source>3D Grid Brightness</source>
        <translation>Яркость 3D-сетки</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Оси</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>Линии сетки</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>СБРОС</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>Velira::DialogAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About </source>
        <translation>О программе </translation>
    </message>
</context>
<context>
    <name>Velira::DialogComment</name>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Reverse Direction</source>
        <translation>Обратное направление</translation>
    </message>
    <message>
        <source>Extend </source>
        <translation>Продлить </translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateCircle</name>
    <message>
        <source>Create Circle</source>
        <translation>Создать круг</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Диаметр</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreatePolygon</name>
    <message>
        <source>Create Polygon</source>
        <translation>Создать многоугольник</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>CANCEl</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Create Internal Polygon</source>
        <translation>Создать внутренний многоугольник</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateRectangle</name>
    <message>
        <source>Create Rectangle</source>
        <translation>Создать прямоугольник</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditComment</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Правка текста</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditScale</name>
    <message>
        <source>Transform</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Размер</translation>
    </message>
</context>
<context>
    <name>Velira::DialogMessageBox</name>
    <message>
        <source>Do not show again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Открыть палитру</translation>
    </message>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>Копировать в пользовательскую палитру</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>Сбросить пользовательскую палитру</translation>
    </message>
    <message>
        <source>Please describe what you were working on when the problem occurred.</source>
        <translation>Опишите, что вы делали, когда возникла проблема.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad</name>
    <message>
        <source>Load Pose &amp; Size</source>
        <translation>Загрузка позы и размеров</translation>
    </message>
    <message>
        <source>Do you want to load Pose and Size file too?</source>
        <translation>Загрузить также файл позы и размеров?</translation>
    </message>
    <message>
        <source>For the same Avatar</source>
        <translation>Для того же аватара</translation>
    </message>
    <message>
        <source>For the different size Avatar</source>
        <translation>Для аватара другого размера</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad2</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Select load pose type.</source>
        <translation>Выберите тип загрузки позы.</translation>
    </message>
    <message>
        <source>Avatar Size + Joint Rotation &amp;&amp; Position</source>
        <translation>Размеры аватара + поворот &amp;&amp; положение суставов</translation>
    </message>
    <message>
        <source>Joint Rotation</source>
        <translation>Поворот суставов</translation>
    </message>
    <message>
        <source>Transition Animation</source>
        <translation>Переходная анимация</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation> к/с</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>СБРОС</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPreviewWindow</name>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>To the Start</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>To the End</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Audio Video Interleave Video File (*.avi)</source>
        <translation>Видеофайл Audio Video Interleave (*.avi)</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSelectSize</name>
    <message>
        <source>Multiple Sizes selected - Select only one size.</source>
        <translation>Выбрано несколько размеров — выберите только один.</translation>
    </message>
    <message>
        <source>No Size selected - Select a Size.</source>
        <translation>Размер не выбран — выберите размер.</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSetLineLength</name>
    <message>
        <source>Split Line</source>
        <translation>Разделить линию</translation>
    </message>
    <message>
        <source>Split into two lines</source>
        <translation>Разделить на две линии</translation>
    </message>
    <message>
        <source>Shorter Line</source>
        <translation>Более короткая линия</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Отношение</translation>
    </message>
    <message>
        <source>Longer Line</source>
        <translation>Более длинная линия</translation>
    </message>
    <message>
        <source>Split by length</source>
        <translation>Разделить по длине</translation>
    </message>
    <message>
        <source>Segment length</source>
        <translation>Длина сегмента</translation>
    </message>
    <message>
        <source>Reverse direction</source>
        <translation>Обратное направление</translation>
    </message>
    <message>
        <source>Uniform split</source>
        <translation>Равномерное деление</translation>
    </message>
    <message>
        <source>Number of lines</source>
        <translation>Число линий</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Общая длина</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the length.</source>
        <translation>Созданная линия слишком короткая.  Введите длину заново.</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the number of segments.</source>
        <translation>Созданная линия слишком короткая.  Введите число сегментов заново.</translation>
    </message>
</context>
<context>
    <name>Velira::DialogTranslate</name>
    <message>
        <source>Create Sewing Line</source>
        <translation>Создать линию шва</translation>
    </message>
    <message>
        <source>Moving Distance</source>
        <translation>Расстояние перемещения</translation>
    </message>
    <message>
        <source>Distance Moved</source>
        <translation>Пройденное расстояние</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Общая длина</translation>
    </message>
</context>
<context>
    <name>Velira::DialogVideoCapture</name>
    <message>
        <source>Video Capture</source>
        <translation>Видеозахват</translation>
    </message>
    <message>
        <source>Avatar Window size</source>
        <translation>Размер окна аватара</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Текущий размер</translation>
    </message>
    <message>
        <source>702x1280 (9:16)</source>
        <translation>702x1280 (9:16)</translation>
    </message>
    <message>
        <source>460x854 (9:16)</source>
        <translation>460x854 (9:16)</translation>
    </message>
    <message>
        <source>768x1024 (3:4)</source>
        <translation>768x1024 (3:4)</translation>
    </message>
    <message>
        <source>480x640 (3:4)</source>
        <translation>480x640 (3:4)</translation>
    </message>
    <message>
        <source>Custom Size</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пиксели</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>По часовой стрелке</translation>
    </message>
    <message>
        <source>Counter-Clockwise</source>
        <translation>Против часовой стрелки</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Turntable Video Capture</source>
        <translation>Видеозахват на поворотном столе</translation>
    </message>
    <message>
        <source>Free-View Video Capture</source>
        <translation>Видеозахват со свободным видом</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog_Create_Dart</name>
    <message>
        <source>Create Dart</source>
        <translation>Создать вытачку</translation>
    </message>
    <message>
        <source>Width (Left)</source>
        <translation>Ширина (слева)</translation>
    </message>
    <message>
        <source>Width (Right)</source>
        <translation>Ширина (справа)</translation>
    </message>
    <message>
        <source>Height (Up)</source>
        <translation>Высота (вверх)</translation>
    </message>
    <message>
        <source>Height (Down)</source>
        <translation>Высота (вниз)</translation>
    </message>
</context>
<context>
    <name>Velira::HandedOverCommandLine</name>
    <message>
        <source>The command line of a later start of the program is not carried out: %1</source>
        <translation>Командная строка последующего запуска программы не выполняется: %1</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>её не удалось прочитать.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, which runs only from the program&apos;s own command line.</source>
        <translation>«%1» — тестовый параметр, он выполняется только из собственной командной строки программы.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the options a later start hands over.</source>
        <translation>«%1» не входит в параметры, которые передаёт последующий запуск.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the full path of a file that exists.</source>
        <translation>«%1» — не полный путь к существующему файлу.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a file that exists, not &quot;%2&quot;.</source>
        <translation>Для «%1» нужен полный путь к существующему файлу, а не «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a garment (.zpac) or PacX (.pacx) file in a folder that exists, not &quot;%2&quot;.</source>
        <translation>Для «%1» нужен полный путь к файлу одежды (.zpac) или PacX (.pacx) в существующей папке, а не «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; with &quot;-Save_Images_In_8Directions&quot; needs the full path of a folder that exists, not &quot;%2&quot;.</source>
        <translation>Для «%1» с «-Save_Images_In_8Directions» нужен полный путь к существующей папке, а не «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a picture file (.png, .jpg, ...) in a folder that exists, not &quot;%2&quot;.</source>
        <translation>Для «%1» нужен полный путь к файлу изображения (.png, .jpg, ...) в существующей папке, а не «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs two whole numbers from %2 to %3, not &quot;%4&quot;.</source>
        <translation>Для «%1» нужны два целых числа от %2 до %3, а не «%4».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>Для «%1» нужно число от %2 до %3, а не «%4».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs 2, 8 or 25 sizes of four digits each, not &quot;%2&quot;.</source>
        <translation>Для «%1» нужны 2, 8 или 25 размеров по четыре цифры, а не «%2».</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>Командная строка программы не выполнена: %1</translation>
    </message>
    <message>
        <source>it asks for more than %1 files to be opened.</source>
        <translation>она требует открыть более %1 файлов.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, and the arguments after it are not the ones it takes.</source>
        <translation>«%1» — тестовый параметр, и аргументы после него не те, что он принимает.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of the program.</source>
        <translation>«%1» не является параметром программы.</translation>
    </message>
</context>
<context>
    <name>Velira::InitializeApplication</name>
    <message>
        <source>The program is already running.</source>
        <translation>Программа уже запущена.</translation>
    </message>
    <message>
        <source>The web service has a page for you:
%1

Open it in the web browser?</source>
        <translation>У веб-службы есть страница для вас:
%1

Открыть её в браузере?</translation>
    </message>
    <message>
        <source>Each start of the program runs on its own, and a later start cannot hand its files to this one: %1</source>
        <translation>Каждый запуск программы работает отдельно, и последующий запуск не может передать свои файлы этому: %1</translation>
    </message>
    <message>
        <source>it is longer than the %1 KB one start may hand over.</source>
        <translation>она длиннее %1 КБ, которые может передать один запуск.</translation>
    </message>
    <message>
        <source>the program that answered belongs to another user.</source>
        <translation>ответившая программа принадлежит другому пользователю.</translation>
    </message>
    <message>
        <source>it did not answer. It may be ending; start the program again once it has.</source>
        <translation>она не ответила. Возможно, она завершается; запустите программу снова, когда она завершится.</translation>
    </message>
    <message>
        <source>The command line was not handed over to the running program: %1</source>
        <translation>Командная строка не передана работающей программе: %1</translation>
    </message>
    <message>
        <source>one of its arguments is empty.</source>
        <translation>один из её аргументов пуст.</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>Командная строка программы не выполнена: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option the program takes after &quot;%2&quot;.</source>
        <translation>«%1» не является параметром, который программа принимает после «%2».</translation>
    </message>
</context>
<context>
    <name>Velira::LocalPeer</name>
    <message>
        <source>no runtime folder of this user&apos;s own could be had: XDG_RUNTIME_DIR names none that can be used, and the one in the temporary folder &quot;%1&quot; is missing, shared or another user&apos;s.</source>
        <translation>не удалось получить собственную папку выполнения этого пользователя: XDG_RUNTIME_DIR не указывает пригодной, а папка во временной папке «%1» отсутствует, общая или принадлежит другому пользователю.</translation>
    </message>
</context>
<context>
    <name>Velira::NumericEntryDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>Velira::SendDefaultDataToServer</name>
    <message>
        <source>No web service is set up to receive reports.</source>
        <translation>Не настроена веб-служба для приёма отчётов.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Не удалось прочитать файл %1.</translation>
    </message>
</context>
<context>
    <name>Velira::SketchWidget</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Полное</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodi</name>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>Панель симуляции</translation>
    </message>
    <message>
        <source>Selection Toolbar</source>
        <translation>Панель выбора</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>Панель смётки</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>Панель расположения</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>Панель движения</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>Панель сантиметра аватара</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>Панель измерений</translation>
    </message>
    <message>
        <source>3D Pattern Edit Toolbar</source>
        <translation>Панель 3D-правки лекал</translation>
    </message>
    <message>
        <source>3D Sewing Toolbar</source>
        <translation>Панель 3D-сшивания</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>Панель текстур/графики</translation>
    </message>
    <message>
        <source>Press Toolbar</source>
        <translation>Панель утюжки</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>Панель канта</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>Панель пуговиц</translation>
    </message>
    <message>
        <source>Capture Toolbar</source>
        <translation>Панель захвата</translation>
    </message>
    <message>
        <source>3D Baseline Toolbar</source>
        <translation>Панель 3D базовых линий</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>Панель эскиза</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>Панель лекал</translation>
    </message>
    <message>
        <source>Sublayer Toolbar</source>
        <translation>Панель подслоёв</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>Панель UV</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>Панель сшивания</translation>
    </message>
    <message>
        <source>Seam Tape Toolbar</source>
        <translation>Панель тесьмы на шов</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>Панель отстрочки</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>Панель текстуры/графики</translation>
    </message>
    <message>
        <source>Change Size Toolbar</source>
        <translation>Панель смены размера</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>Редактор цветовых вариантов</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Set AVT Properties.</source>
        <translation>Задать свойства AVT.</translation>
    </message>
    <message>
        <source>Avatar ID: </source>
        <translation>ID аватара: </translation>
    </message>
    <message>
        <source>Using old pose.</source>
        <translation>Используется старая поза.</translation>
    </message>
    <message>
        <source>Video Capture is only available on Simulation and Animation mode.</source>
        <translation>Видеозахват доступен только в режимах симуляции и анимации.</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Булавка</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Select All with Same Property</source>
        <translation>Выбрать все с тем же свойством</translation>
    </message>
    <message>
        <source>Activate Avatar</source>
        <translation>Включить аватар</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>Выключить аватар</translation>
    </message>
    <message>
        <source>Deactivate Wind</source>
        <translation>Выключить ветер</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>Включить ветер</translation>
    </message>
    <message>
        <source>Deactivate (Pattern Only)</source>
        <translation>Отключить (только лекало)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>Отключить (лекало &amp;&amp; швы)</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Разморозить</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Заморозить</translation>
    </message>
    <message>
        <source>Hide 3D Pattern</source>
        <translation>Скрыть 3D-лекало</translation>
    </message>
    <message>
        <source>Show 3D Pattern</source>
        <translation>Показать 3D-лекало</translation>
    </message>
    <message>
        <source>Show Texture Repeat Grid</source>
        <translation>Показать сетку повтора текстуры</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>Left Docking Bar</source>
        <translation>Левая панель закрепления</translation>
    </message>
    <message>
        <source>Right Docking Bar</source>
        <translation>Правая панель закрепления</translation>
    </message>
    <message>
        <source> (Show)</source>
        <translation> (Показать)</translation>
    </message>
    <message>
        <source>Open / Close</source>
        <translation>Открыть / закрыть</translation>
    </message>
    <message>
        <source>Show / Hide</source>
        <translation>Показать / скрыть</translation>
    </message>
    <message>
        <source>Comment mode only.</source>
        <translation>Только в режиме комментариев.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>Перезапустите программу, чтобы применить изменения.</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Показать сетку</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Delete Seam Tape</source>
        <translation>Удалить тесьму на шов</translation>
    </message>
    <message>
        <source>Add Seam Tape</source>
        <translation>Добавить тесьму на шов</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    Отключить (только лекало)</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    Отключить (лекало &amp;&amp; швы)</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    Заморозить</translation>
    </message>
    <message>
        <source>    Flat</source>
        <translation>    Плоско</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    Усилить</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    Четырёхугольная сетка</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    Треугольная сетка</translation>
    </message>
    <message>
        <source>    Curved</source>
        <translation>    Изогнуто</translation>
    </message>
    <message>
        <source>    Activate</source>
        <translation>    Включить</translation>
    </message>
    <message>
        <source>    Unfreeze</source>
        <translation>    Разморозить</translation>
    </message>
    <message>
        <source>    Unstrengthen</source>
        <translation>    Снять усиление</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Quadrangulate</source>
        <translation>Четырёхугольная сетка</translation>
    </message>
    <message>
        <source>Triangulate</source>
        <translation>Треугольная сетка</translation>
    </message>
    <message>
        <source>Simulation Quality changed to &quot;Complete&quot; for high quality animation.</source>
        <translation>Качество симуляции изменено на «Полное» для высококачественной анимации.</translation>
    </message>
    <message>
        <source>Please arrange the patterns within the designated dimensions of the fabric.</source>
        <translation>Разместите лекала в заданных размерах ткани.</translation>
    </message>
    <message>
        <source>Animation is currently being recorded. Changing to the selected mode will stop the recording. Would you like to proceed?</source>
        <translation>Идёт запись анимации. Переход в выбранный режим остановит запись. Продолжить?</translation>
    </message>
    <message>
        <source>This feature is only available in Animation mode. Go to Animation mode?</source>
        <translation>Эта функция доступна только в режиме анимации. Перейти в режим анимации?</translation>
    </message>
    <message>
        <source>This feature is only available in Comment mode.  Go to Comment mode?</source>
        <translation>Эта функция доступна только в режиме комментариев.  Перейти в режим комментариев?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Arrangement Point</source>
        <translation>Точка расположения</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>Объём расположения</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Another job is still running. Open the file once it has finished.</source>
        <translation>Другая операция ещё выполняется. Откройте файл после её завершения.</translation>
    </message>
    <message>
        <source>File not found - </source>
        <translation>Файл не найден — </translation>
    </message>
    <message>
        <source>Importing AMX</source>
        <translation>Импорт AMX</translation>
    </message>
    <message>
        <source>Importing DXF</source>
        <translation>Импорт DXF</translation>
    </message>
    <message>
        <source>No Avatars found.</source>
        <translation>Аватары не найдены.</translation>
    </message>
    <message>
        <source>Load Pose Type</source>
        <translation>Тип загрузки позы</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Версия: </translation>
    </message>
    <message>
        <source>No Project file (ZPRJ) specified. Please specify the correct Project file path in the User Settings menu.</source>
        <translation>Файл проекта (ZPRJ) не указан. Укажите правильный путь к файлу проекта в пользовательских настройках.</translation>
    </message>
    <message>
        <source>Autosave file exists. Do you want to recover the Autosave file?</source>
        <translation>Найден файл автосохранения. Восстановить его?</translation>
    </message>
    <message>
        <source>Failed to save Project file: no temporary folder could be made.</source>
        <translation>Не удалось сохранить проект: не удалось создать временную папку.</translation>
    </message>
    <message>
        <source>Failed to save ZPRJ file</source>
        <translation>Не удалось сохранить файл ZPRJ</translation>
    </message>
    <message>
        <source>These parts could not be written:</source>
        <translation>Не удалось записать эти части:</translation>
    </message>
    <message>
        <source>Failed to save Project file during compression</source>
        <translation>Не удалось сохранить проект при сжатии</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved project:</source>
        <translation>Эти файлы не найдены и не вошли в сохранённый проект:</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file.</source>
        <translation>Не удалось сохранить миниатюру.</translation>
    </message>
    <message>
        <source>Failed to save ZPrj file - </source>
        <translation>Не удалось сохранить файл ZPrj — </translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>Редактор свойств</translation>
    </message>
    <message>
        <source>Only the last Avatar added will be saved. To save all Avatars, save as a Project file.</source>
        <translation>Будет сохранён только последний добавленный аватар. Чтобы сохранить все аватары, сохраните файл проекта.</translation>
    </message>
    <message>
        <source>Saving %1 is not available yet.</source>
        <translation>Сохранение %1 пока недоступно.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>No write permission. Are you going to move on User Folder</source>
        <translation>Нет права на запись. Перейти в папку пользователя?</translation>
    </message>
    <message>
        <source>No animation data found.</source>
        <translation>Данные анимации не найдены.</translation>
    </message>
    <message>
        <source>Invalid Play Region. Reenter the start and end time.</source>
        <translation>Недопустимый диапазон воспроизведения. Введите время начала и окончания заново.</translation>
    </message>
    <message>
        <source>The animation was recorded for a garment with other vertex counts and cannot be exported.</source>
        <translation>Анимация записана для одежды с другим числом вершин и не может быть экспортирована.</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Папка для сохранения</translation>
    </message>
    <message>
        <source>No animation data.</source>
        <translation>Нет данных анимации.</translation>
    </message>
    <message>
        <source>Failed to save images.</source>
        <translation>Не удалось сохранить изображения.</translation>
    </message>
    <message>
        <source>Exporting LXO</source>
        <translation>Экспорт LXO</translation>
    </message>
    <message>
        <source>Failed to export LXO.</source>
        <translation>Не удалось экспортировать LXO.</translation>
    </message>
    <message>
        <source>No Avatar Data</source>
        <translation>Нет данных аватара</translation>
    </message>
    <message>
        <source>Save Avatar</source>
        <translation>Сохранить аватар</translation>
    </message>
    <message>
        <source>Select Avatar</source>
        <translation>Выбрать аватар</translation>
    </message>
    <message>
        <source>Failed to save ZFAB file.</source>
        <translation>Не удалось сохранить файл ZFAB.</translation>
    </message>
    <message>
        <source>Failed to save SEW file.</source>
        <translation>Не удалось сохранить файл SEW.</translation>
    </message>
    <message>
        <source>Failed to save SST file.</source>
        <translation>Не удалось сохранить файл SST.</translation>
    </message>
    <message>
        <source>Failed to save BTN file.</source>
        <translation>Не удалось сохранить файл BTN.</translation>
    </message>
    <message>
        <source>Failed to save. No patterns.</source>
        <translation>Не удалось сохранить. Нет лекал.</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file</source>
        <translation>Не удалось сохранить миниатюру</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>Не удалось сохранить изображение</translation>
    </message>
    <message>
        <source>File not saved. Do you want to save?</source>
        <translation>Файл не сохранён. Сохранить?</translation>
    </message>
    <message>
        <source>No write permission.</source>
        <translation>Нет права на запись.</translation>
    </message>
    <message>
        <source>Exporting DXF</source>
        <translation>Экспорт DXF</translation>
    </message>
    <message>
        <source>Failed to open. No Avatar.</source>
        <translation>Не удалось открыть. Нет аватара.</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Сменить размер</translation>
    </message>
    <message>
        <source>Set demarcation Line.</source>
        <translation>Задайте линию разграничения.</translation>
    </message>
    <message>
        <source>Insert only number</source>
        <translation>Вводите только числа</translation>
    </message>
    <message>
        <source>Snapshot is only available when the 3D window is displayed.</source>
        <translation>Снимок доступен, только когда показано 3D-окно.</translation>
    </message>
    <message>
        <source>Saving Image</source>
        <translation>Сохранение изображения</translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation>Не удалось сохранить снимок в %1.</translation>
    </message>
    <message>
        <source>Composition Image</source>
        <translation>Составное изображение</translation>
    </message>
    <message>
        <source>The turntable page has no file name.</source>
        <translation>У страницы поворотного стола нет имени файла.</translation>
    </message>
    <message>
        <source>Failed to create the folder %1.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>The frame size %1 x %2 is too small.</source>
        <translation>Размер кадра %1 x %2 слишком мал.</translation>
    </message>
    <message>
        <source>Saving Turntable</source>
        <translation>Сохранение поворотного стола</translation>
    </message>
    <message>
        <source>Failed to copy %1.</source>
        <translation>Не удалось скопировать %1.</translation>
    </message>
    <message>
        <source>Failed to render the frame %1 of the turntable.</source>
        <translation>Не удалось отрендерить кадр %1 поворотного стола.</translation>
    </message>
    <message>
        <source>Failed to save %1.</source>
        <translation>Не удалось сохранить %1.</translation>
    </message>
    <message>
        <source>This program has no reader for TCO files.</source>
        <translation>В программе нет средства чтения файлов TCO.</translation>
    </message>
    <message>
        <source>This program has no reader for Gerber, Lectra and Optitex files: export the pattern from that program as DXF-AAMA and import that.</source>
        <translation>В программе нет средства чтения файлов Gerber, Lectra и Optitex: экспортируйте лекала из той программы в DXF-AAMA и импортируйте его.</translation>
    </message>
    <message>
        <source>LXO scenes are written for the external renderer: this program has no reader that brings one into the scene.</source>
        <translation>Сцены LXO записываются для внешнего рендерера: в программе нет средства, которое загрузило бы такую сцену.</translation>
    </message>
    <message>
        <source>Stitch and seam allowance presets are chosen on the property page of a stitch or a seam allowance.</source>
        <translation>Предустановки строчки и припуска на шов выбираются на странице свойств строчки или припуска на шов.</translation>
    </message>
    <message>
        <source>This program has no reader for files of this kind.</source>
        <translation>В программе нет средства чтения файлов этого типа.</translation>
    </message>
    <message>
        <source>This topstitch style is in the style list already.</source>
        <translation>Этот стиль отстрочки уже есть в списке стилей.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Экспортировано в %1.</translation>
    </message>
    <message>
        <source>Exported %1 files, %2 to %3.</source>
        <translation>Экспортировано файлов: %1, от %2 до %3.</translation>
    </message>
    <message>
        <source>Failed to save PacX file.</source>
        <translation>Не удалось сохранить файл PacX.</translation>
    </message>
    <message>
        <source>Save Image File</source>
        <translation>Сохранить файл изображения</translation>
    </message>
    <message>
        <source>There is nothing to export: no garment piece or shape with a surface is chosen. No file was written.</source>
        <translation>Нечего экспортировать: не выбрано ни одной детали одежды или формы с поверхностью. Файлы не записаны.</translation>
    </message>
    <message>
        <source>Written before that: %1</source>
        <translation>До этого записаны: %1</translation>
    </message>
    <message>
        <source>Also written beside it: %1</source>
        <translation>Рядом с ним также записаны: %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>The export also writes these files beside %1, and they already exist:
%2
Do you want to replace them?</source>
        <translation>При экспорте рядом с %1 записываются также эти файлы, и они уже существуют:
%2
Заменить их?</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>Не удалось экспортировать %1.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>Находящийся там файл остаётся без изменений.</translation>
    </message>
    <message numerus="yes">
        <source>%n more command line(s) of later starts were refused as well.</source>
        <translation>
            <numerusform>Также отклонена ещё %n командная строка последующих запусков.</numerusform>
            <numerusform>Также отклонены ещё %n командные строки последующих запусков.</numerusform>
            <numerusform>Также отклонено ещё %n командных строк последующих запусков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n command line(s) of later starts were not kept: they came while %1 others waited.</source>
        <translation>
            <numerusform>%n командная строка последующих запусков не сохранена: она пришла, пока ждали %1 других.</numerusform>
            <numerusform>%n командные строки последующих запусков не сохранены: они пришли, пока ждали %1 других.</numerusform>
            <numerusform>%n командных строк последующих запусков не сохранено: они пришли, пока ждали %1 других.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to read the Camera Projection file.</source>
        <translation>Не удалось прочитать файл проекции камеры.</translation>
    </message>
    <message>
        <source>Failed to read the Camera Transformation file.</source>
        <translation>Не удалось прочитать файл преобразования камеры.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first file the command line names was opened: %n other file(s) were not.</source>
        <translation>
            <numerusform>Открыт только первый файл, названный в командной строке: ещё %n файл не открыт.</numerusform>
            <numerusform>Открыт только первый файл, названный в командной строке: ещё %n файла не открыты.</numerusform>
            <numerusform>Открыт только первый файл, названный в командной строке: ещё %n файлов не открыто.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Are you going to move on User Folder</source>
        <translation>Папка %1 не существует. Перейти в папку пользователя?</translation>
    </message>
    <message>
        <source>The demarcation line needs a number, not &quot;%1&quot;. It stays at %2.</source>
        <translation>Для линии разграничения нужно число, а не «%1». Она остаётся равной %2.</translation>
    </message>
    <message>
        <source>The garment has no pattern pieces, so it was left out of the saved project: its fabrics, colorways and styles are not in the file. A project keeps the garment once it has a pattern piece.</source>
        <translation>В изделии нет деталей выкройки, поэтому оно не вошло в сохранённый проект: его ткани, цветовые варианты и стили в файл не попали. Проект сохраняет изделие, как только в нём есть деталь выкройки.</translation>
    </message>
    <message>
        <source>There is nothing to export: the garment has no pattern pieces. No file was written.</source>
        <translation>Нечего экспортировать: у одежды нет деталей выкройки. Файлы не записаны.</translation>
    </message>
    <message>
        <source>The picture is too large to be held in memory.</source>
        <translation>Изображение слишком велико, чтобы поместиться в памяти.</translation>
    </message>
    <message>
        <source>A view&apos;s picture could not be rendered or read back.</source>
        <translation>Не удалось отрисовать или прочитать обратно изображение вида.</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodiClass</name>
    <message>
        <source>Scene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Ткань</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Стиль строчки</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Пуговица</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>Петля</translation>
    </message>
    <message>
        <source>A-Point</source>
        <translation>Точка Р</translation>
    </message>
    <message>
        <source>A-BV</source>
        <translation>Объём Р</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Измерить</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>Одежда</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Textile Coordination</source>
        <translation>Текстильное сочетание</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Лекало</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Аватар</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Pose</source>
        <translation>Поза</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Joint Motion</source>
        <translation>Движение суставов</translation>
    </message>
    <message>
        <source>Camera Projection</source>
        <translation>Проекция камеры</translation>
    </message>
    <message>
        <source>Camera Transformation</source>
        <translation>Преобразование камеры</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Ctrl+Shift+I</source>
        <translation>Ctrl+Shift+I</translation>
    </message>
    <message>
        <source>Surface Textures</source>
        <translation>Текстуры поверхности</translation>
    </message>
    <message>
        <source>DXF-AAMA</source>
        <translation>DXF-AAMA</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>OBJ</source>
        <translation>OBJ</translation>
    </message>
    <message>
        <source>Collada</source>
        <translation>Collada</translation>
    </message>
    <message>
        <source>FBX</source>
        <translation>FBX</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>    Maya Cache</source>
        <translation>    Кэш Maya</translation>
    </message>
    <message>
        <source>    Point Cache 2</source>
        <translation>    Кэш точек 2</translation>
    </message>
    <message>
        <source>    MDD Cache (Standard)</source>
        <translation>    Кэш MDD (стандартный)</translation>
    </message>
    <message>
        <source>    MDD Cache (Maya/3ds Max)</source>
        <translation>    Кэш MDD (Maya/3ds Max)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>OBJ To Garment</source>
        <translation>OBJ как одежда</translation>
    </message>
    <message>
        <source>Pattern Outlines (DXF)</source>
        <translation>Контуры лекал (DXF)</translation>
    </message>
    <message>
        <source>OBJ (Selected)</source>
        <translation>OBJ (выбранное)</translation>
    </message>
    <message>
        <source>LXO</source>
        <translation>LXO</translation>
    </message>
    <message>
        <source>    OBJ Sequence</source>
        <translation>    Последовательность OBJ</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>3D-окно</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>Мультивид</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>Поворотный стол</translation>
    </message>
    <message>
        <source>Free View</source>
        <translation>Свободный вид</translation>
    </message>
    <message>
        <source>Turntable For Web</source>
        <translation>Поворотный стол для веба</translation>
    </message>
    <message>
        <source>Garment Info</source>
        <translation>Сведения об одежде</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Симуляция</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Промежуток</translation>
    </message>
    <message>
        <source>Select/Move</source>
        <translation>Выбрать/переместить</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Select Mesh (Box)</source>
        <translation>Выбрать сетку (рамкой)</translation>
    </message>
    <message>
        <source>Select Mesh (Lasso)</source>
        <translation>Выбрать сетку (лассо)</translation>
    </message>
    <message>
        <source>Roll Up Horizontally</source>
        <translation>Свернуть по горизонтали</translation>
    </message>
    <message>
        <source>Roll Up Vertically</source>
        <translation>Свернуть по вертикали</translation>
    </message>
    <message>
        <source>Pin (Box)</source>
        <translation>Булавка (рамкой)</translation>
    </message>
    <message>
        <source>Pin (Lasso)</source>
        <translation>Булавка (лассо)</translation>
    </message>
    <message>
        <source>Delete Selected Pin</source>
        <translation>Удалить выбранную булавку</translation>
    </message>
    <message>
        <source>Delete All Pins</source>
        <translation>Удалить все булавки</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Attach Pin To Avatar</source>
        <translation>Прикрепить булавку к аватару</translation>
    </message>
    <message>
        <source>Attach All Pins To Avatar</source>
        <translation>Прикрепить все булавки к аватару</translation>
    </message>
    <message>
        <source>Detach Pin From Avatar</source>
        <translation>Открепить булавку от аватара</translation>
    </message>
    <message>
        <source>Detach All Pins From Avatar</source>
        <translation>Открепить все булавки от аватара</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Утюжка</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    Отключить (только лекало)</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    Отключить (лекало &amp;&amp; швы)</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    Заморозить</translation>
    </message>
    <message>
        <source>    UnFreeze</source>
        <translation>    Разморозить</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    Усилить</translation>
    </message>
    <message>
        <source>Strengthen</source>
        <translation>Усилить</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    Четырёхугольная сетка</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    Треугольная сетка</translation>
    </message>
    <message>
        <source>    Flip Normal</source>
        <translation>    Развернуть нормаль</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (All)</source>
        <translation>    Сбросить 2D-расположение (все)</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (Selected)</source>
        <translation>    Сбросить 2D-расположение (выбранное)</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (All)</source>
        <translation>    Сбросить 3D-расположение (все)</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (Selected)</source>
        <translation>    Сбросить 3D-расположение (выбранное)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>    Flip Horizontally</source>
        <translation>    Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>    Flip Vertically</source>
        <translation>    Отразить по вертикали</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>    Arrange As Flat</source>
        <translation>    Расположить плоско</translation>
    </message>
    <message>
        <source>    Flip Wrap Direction</source>
        <translation>    Обратить направление обёртывания</translation>
    </message>
    <message>
        <source>    Superimpose (Under)</source>
        <translation>    Наложить (снизу)</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>    Superimpose (Over)</source>
        <translation>    Наложить (сверху)</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>    Superimpose (Side)</source>
        <translation>    Наложить (сбоку)</translation>
    </message>
    <message>
        <source>    Glue</source>
        <translation>    Приклеить</translation>
    </message>
    <message>
        <source>    Fold Arrangement</source>
        <translation>    Расположение со сгибом</translation>
    </message>
    <message>
        <source>Delete All Avatars</source>
        <translation>Удалить все аватары</translation>
    </message>
    <message>
        <source>Delete All Scenes/Props</source>
        <translation>Удалить все сцены/реквизит</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>Выключить аватар</translation>
    </message>
    <message>
        <source>Edit Avatar Tape</source>
        <translation>Правка сантиметра аватара</translation>
    </message>
    <message>
        <source>Linear Avatar Tape</source>
        <translation>Линейный сантиметр аватара</translation>
    </message>
    <message>
        <source>Circumference Avatar Tape</source>
        <translation>Обхватный сантиметр аватара</translation>
    </message>
    <message>
        <source>Fit All Tapes To Avatar</source>
        <translation>Подогнать все сантиметры к аватару</translation>
    </message>
    <message>
        <source>Attach To Avatar Tape</source>
        <translation>Прикрепить к сантиметру аватара</translation>
    </message>
    <message>
        <source>Edit Measurement</source>
        <translation>Правка измерения</translation>
    </message>
    <message>
        <source>Basic Tape Measurement</source>
        <translation>Простое измерение сантиметром</translation>
    </message>
    <message>
        <source>Surface Tape Measurement</source>
        <translation>Измерение сантиметром по поверхности</translation>
    </message>
    <message>
        <source>Height Measurement</source>
        <translation>Измерение высоты</translation>
    </message>
    <message>
        <source>Basic Circumference Measurement</source>
        <translation>Простое измерение обхвата</translation>
    </message>
    <message>
        <source>Surface Circumference Measurement</source>
        <translation>Измерение обхвата по поверхности</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>Редактор аватара</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>Загрузка размеров аватара</translation>
    </message>
    <message>
        <source>Reset Joints</source>
        <translation>Сбросить суставы</translation>
    </message>
    <message>
        <source>Play Motion</source>
        <translation>Воспроизвести движение</translation>
    </message>
    <message>
        <source>Avatar Properties</source>
        <translation>Свойства аватара</translation>
    </message>
    <message>
        <source>Create 3D Body Model</source>
        <translation>Создать 3D-модель тела</translation>
    </message>
    <message>
        <source>Edit Grainline</source>
        <translation>Правка долевой нити</translation>
    </message>
    <message>
        <source>Set Sublayer</source>
        <translation>Задать подслой</translation>
    </message>
    <message>
        <source>Refresh Patterns</source>
        <translation>Обновить лекала</translation>
    </message>
    <message>
        <source>Edit Pattern</source>
        <translation>Правка лекала</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Transform Pattern</source>
        <translation>Преобразовать лекало</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Edit Curvature</source>
        <translation>Правка кривизны</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Edit Curve Point</source>
        <translation>Правка точки кривой</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Add Point/Split Line</source>
        <translation>Добавить точку/разделить линию</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Edit Round Corner</source>
        <translation>Правка скругления угла</translation>
    </message>
    <message>
        <source>Convert to Curve Point</source>
        <translation>Преобразовать в точку кривой</translation>
    </message>
    <message>
        <source>Convert to Segment Point</source>
        <translation>Преобразовать в точку отрезка</translation>
    </message>
    <message>
        <source>Offset As Internal Line</source>
        <translation>Смещение как внутренняя линия</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Mirror Paste</source>
        <translation>Вставить зеркально</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Copy As Pattern</source>
        <translation>Копировать как лекало</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Copy As Internal Shape</source>
        <translation>Копировать как внутреннюю форму</translation>
    </message>
    <message>
        <source>Layer Clone</source>
        <translation>Клонировать слой</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Sew</source>
        <translation>Разрезать &amp;&amp; сшить</translation>
    </message>
    <message>
        <source>Symmetric Merge</source>
        <translation>Симметричное слияние</translation>
    </message>
    <message>
        <source>Remove Symmetry</source>
        <translation>Убрать симметрию</translation>
    </message>
    <message>
        <source>Symmetric Paste</source>
        <translation>Вставить симметрично</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Delete All Baselines</source>
        <translation>Удалить все базовые линии</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Internal Polygon/Line</source>
        <translation>Внутренний многоугольник/линия</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Internal Rectangle</source>
        <translation>Внутренний прямоугольник</translation>
    </message>
    <message>
        <source>Internal Circle</source>
        <translation>Внутренний круг</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Dart</source>
        <translation>Вытачка</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Обвести</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Trace As Pattern</source>
        <translation>Обвести как лекало</translation>
    </message>
    <message>
        <source>Trace As Internal Shape</source>
        <translation>Обвести как внутреннюю форму</translation>
    </message>
    <message>
        <source>Lock All Patterns</source>
        <translation>Заблокировать все лекала</translation>
    </message>
    <message>
        <source>Lock All Internal Lines</source>
        <translation>Заблокировать все внутренние линии</translation>
    </message>
    <message>
        <source>Lock All Internal Shapes</source>
        <translation>Заблокировать все внутренние формы</translation>
    </message>
    <message>
        <source>    Clockwise (45º)</source>
        <translation>    По часовой стрелке (45º)</translation>
    </message>
    <message>
        <source>    Clockwise (90º)</source>
        <translation>    По часовой стрелке (90º)</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (45º)</source>
        <translation>    Против часовой стрелки (45º)</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (90º)</source>
        <translation>    Против часовой стрелки (90º)</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Переместить вперёд</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Переместить назад</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Edit Sewing</source>
        <translation>Правка шва</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Segment Sewing</source>
        <translation>Сшивание сегментов</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Free Sewing</source>
        <translation>Свободное сшивание</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>1 To N Segment Sewing</source>
        <translation>Сшивание сегментов 1 к N</translation>
    </message>
    <message>
        <source>1 To N Free Sewing</source>
        <translation>Свободное сшивание 1 к N</translation>
    </message>
    <message>
        <source>Check Sewing Length</source>
        <translation>Проверить длину шва</translation>
    </message>
    <message>
        <source>Reverse Sewing</source>
        <translation>Обратить шов</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Activate Sewing (Selected)</source>
        <translation>Включить шов (выбранное)</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Selected)</source>
        <translation>Отключить шов (выбранное)</translation>
    </message>
    <message>
        <source>Activate Sewing (All)</source>
        <translation>Включить шов (все)</translation>
    </message>
    <message>
        <source>Edit Basting</source>
        <translation>Правка смётки</translation>
    </message>
    <message>
        <source>Tack</source>
        <translation>Смётка</translation>
    </message>
    <message>
        <source>Tack On Avatar</source>
        <translation>Смётка на аватаре</translation>
    </message>
    <message>
        <source>Add Point To Pattern On Start</source>
        <translation>Добавить точку на лекало в начале</translation>
    </message>
    <message>
        <source>Add Point To Pattern On End</source>
        <translation>Добавить точку на лекало в конце</translation>
    </message>
    <message>
        <source>Assign To New Stitch Style</source>
        <translation>Назначить новому стилю строчки</translation>
    </message>
    <message>
        <source>Freeform Pen</source>
        <translation>Свободное перо</translation>
    </message>
    <message>
        <source>Poly Pen</source>
        <translation>Ломаное перо</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Тесьма на шов</translation>
    </message>
    <message>
        <source>Reset To Basic Fabric</source>
        <translation>Вернуть базовую ткань</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Назначить новой ткани</translation>
    </message>
    <message>
        <source>Transform 2D Texture</source>
        <translation>Преобразовать 2D-текстуру</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Transform 3D Texture</source>
        <translation>Преобразовать 3D-текстуру</translation>
    </message>
    <message>
        <source>Texture Snapshot</source>
        <translation>Снимок текстуры</translation>
    </message>
    <message>
        <source>Delete Texture</source>
        <translation>Удалить текстуру</translation>
    </message>
    <message>
        <source>Flip Texture Horizontally</source>
        <translation>Отразить текстуру по горизонтали</translation>
    </message>
    <message>
        <source>Flip Texture Vertically</source>
        <translation>Отразить текстуру по вертикали</translation>
    </message>
    <message>
        <source>Refresh Textures</source>
        <translation>Обновить текстуры</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Graphic (2D Pattern)</source>
        <translation>Графика (2D-лекало)</translation>
    </message>
    <message>
        <source>Graphic (3D Pattern)</source>
        <translation>Графика (3D-лекало)</translation>
    </message>
    <message>
        <source>Duplicate To Symmetric Pattern</source>
        <translation>Дублировать на симметричное лекало</translation>
    </message>
    <message>
        <source>Select/Move Button</source>
        <translation>Выбрать/переместить пуговицу</translation>
    </message>
    <message>
        <source>Fasten Button</source>
        <translation>Застегнуть пуговицу</translation>
    </message>
    <message>
        <source>Edit Piping</source>
        <translation>Правка канта</translation>
    </message>
    <message>
        <source>Piping</source>
        <translation>Кант</translation>
    </message>
    <message>
        <source>Edit Topstitch</source>
        <translation>Правка отстрочки</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Segment Topstitch</source>
        <translation>Отстрочка по сегментам</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Free Topstitch</source>
        <translation>Свободная отстрочка</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Edit UV</source>
        <translation>Правка UV</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Go To Start</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Go To End</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>1/4x</source>
        <translation>1/4x</translation>
    </message>
    <message>
        <source>1/2x</source>
        <translation>1/2x</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>4x</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>8x</source>
        <translation>8x</translation>
    </message>
    <message>
        <source>Frame Stepping</source>
        <translation>Шаг кадров</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Реальное время</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Рендеринг</translation>
    </message>
    <message>
        <source>Format Background</source>
        <translation>Формат фона</translation>
    </message>
    <message>
        <source>Show 3D Grid</source>
        <translation>Показать 3D-сетку</translation>
    </message>
    <message>
        <source>Show 2D Grid</source>
        <translation>Показать 2D-сетку</translation>
    </message>
    <message>
        <source>Show 3D Shadow</source>
        <translation>Показать 3D-тень</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Показать сетку</translation>
    </message>
    <message>
        <source>Show Light Controller</source>
        <translation>Показать регулятор света</translation>
    </message>
    <message>
        <source>Show Wind Controller</source>
        <translation>Показать регулятор ветра</translation>
    </message>
    <message>
        <source>Show Camera</source>
        <translation>Показать камеру</translation>
    </message>
    <message>
        <source>Show Frame Rate </source>
        <translation>Показать частоту кадров </translation>
    </message>
    <message>
        <source>Show 3D Garment Window Size</source>
        <translation>Показать размер 3D-окна одежды</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Лицо</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Спина</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>Вид 3/4</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>1:1 View</source>
        <translation>Вид 1:1</translation>
    </message>
    <message>
        <source>Focus Zoom</source>
        <translation>Масштаб к фокусу</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Zoom Extents All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Hide Pattern</source>
        <translation>Скрыть лекало</translation>
    </message>
    <message>
        <source>Shift+Q</source>
        <translation>Shift+Q</translation>
    </message>
    <message>
        <source>Show All 3D Patterns</source>
        <translation>Показать все 3D-лекала</translation>
    </message>
    <message>
        <source>Shift+W</source>
        <translation>Shift+W</translation>
    </message>
    <message>
        <source>Show Garment</source>
        <translation>Показать одежду</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>Show Pressure Points</source>
        <translation>Показать точки давления</translation>
    </message>
    <message>
        <source>Show Pins</source>
        <translation>Показать булавки</translation>
    </message>
    <message>
        <source>Show Pattern Names</source>
        <translation>Показать имена лекал</translation>
    </message>
    <message>
        <source>Show Internal Lines</source>
        <translation>Показать внутренние линии</translation>
    </message>
    <message>
        <source>Show Bond/Skive</source>
        <translation>Показать склейку/спуск края</translation>
    </message>
    <message>
        <source>Show Chalk Lines</source>
        <translation>Показать линии мелом</translation>
    </message>
    <message>
        <source>Show Pattern Name</source>
        <translation>Показать имя лекала</translation>
    </message>
    <message>
        <source>Show Annotation</source>
        <translation>Показать примечания</translation>
    </message>
    <message>
        <source>Show Base Line</source>
        <translation>Показать базовую линию</translation>
    </message>
    <message>
        <source>Show Line Length</source>
        <translation>Показать длину линий</translation>
    </message>
    <message>
        <source>Shift+Z</source>
        <translation>Shift+Z</translation>
    </message>
    <message>
        <source>Show Mesh</source>
        <translation>Показать сетку ткани</translation>
    </message>
    <message>
        <source>Show Picking Point</source>
        <translation>Показать точку захвата</translation>
    </message>
    <message>
        <source>Show Grainline</source>
        <translation>Показать долевую нить</translation>
    </message>
    <message>
        <source>Show Seam Allowance</source>
        <translation>Показать припуск на шов</translation>
    </message>
    <message>
        <source>Show UV Guide</source>
        <translation>Показать UV-направляющую</translation>
    </message>
    <message>
        <source>Show 2D Sewing</source>
        <translation>Показать 2D-швы</translation>
    </message>
    <message>
        <source>Show 2D Sewing Lengths</source>
        <translation>Показать длины 2D-швов</translation>
    </message>
    <message>
        <source>Show Sewing (Selected)</source>
        <translation>Показать швы (выбранное)</translation>
    </message>
    <message>
        <source>Hide Sewing (Selected)</source>
        <translation>Скрыть швы (выбранное)</translation>
    </message>
    <message>
        <source>Show Sewing (All)</source>
        <translation>Показать швы (все)</translation>
    </message>
    <message>
        <source>Show 3D Seam Lines</source>
        <translation>Показать 3D-линии швов</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>Show 3D Threads</source>
        <translation>Показать 3D-нити</translation>
    </message>
    <message>
        <source>Hide Avatar</source>
        <translation>Скрыть аватар</translation>
    </message>
    <message>
        <source>Show All Avatars</source>
        <translation>Показать все аватары</translation>
    </message>
    <message>
        <source>Show Avatar</source>
        <translation>Показать аватар</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>Show Arrangement Points</source>
        <translation>Показать точки расположения</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Show Bounding Volumes</source>
        <translation>Показать ограничивающие объёмы</translation>
    </message>
    <message>
        <source>Show X-Ray Joints</source>
        <translation>Показать суставы в рентгене</translation>
    </message>
    <message>
        <source>Shift+X</source>
        <translation>Shift+X</translation>
    </message>
    <message>
        <source>Show Avatar Measurements</source>
        <translation>Показать мерки аватара</translation>
    </message>
    <message>
        <source>Show Avatar Tape</source>
        <translation>Показать сантиметр аватара</translation>
    </message>
    <message>
        <source>Show 2D Textures</source>
        <translation>Показать 2D-текстуры</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>Show 2D Topstitches</source>
        <translation>Показать 2D-отстрочки</translation>
    </message>
    <message>
        <source>Double-Sided Surface</source>
        <translation>Двусторонняя поверхность</translation>
    </message>
    <message>
        <source>Show Button</source>
        <translation>Показать пуговицы</translation>
    </message>
    <message>
        <source>Show Piping</source>
        <translation>Показать кант</translation>
    </message>
    <message>
        <source>Show All Pipings</source>
        <translation>Показать весь кант</translation>
    </message>
    <message>
        <source>Textured Surface</source>
        <translation>Текстурированная поверхность</translation>
    </message>
    <message>
        <source>Monochrome Surface</source>
        <translation>Одноцветная поверхность</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Thick Textured Surface</source>
        <translation>Толстая текстурированная поверхность</translation>
    </message>
    <message>
        <source>Alt+1</source>
        <translation>Alt+1</translation>
    </message>
    <message>
        <source>Alt+2</source>
        <translation>Alt+2</translation>
    </message>
    <message>
        <source>Alt+3</source>
        <translation>Alt+3</translation>
    </message>
    <message>
        <source>Transparent Surface</source>
        <translation>Прозрачная поверхность</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Stress Map</source>
        <translation>Карта напряжений</translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation>Alt+5</translation>
    </message>
    <message>
        <source>Strain Map</source>
        <translation>Карта деформаций</translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation>Alt+6</translation>
    </message>
    <message>
        <source>Fit Map</source>
        <translation>Карта посадки</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Эскиз</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>Панель симуляции</translation>
    </message>
    <message>
        <source>Select Toolbar</source>
        <translation>Панель выбора</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>Панель смётки</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>Панель расположения</translation>
    </message>
    <message>
        <source>3D Cloth</source>
        <translation>3D-ткань</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>Панель движения</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>Панель измерений</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>Панель текстуры/графики</translation>
    </message>
    <message>
        <source>3D Fabric</source>
        <translation>3D-материал</translation>
    </message>
    <message>
        <source>Fold/Press Toolbar</source>
        <translation>Панель сгиба/утюжки</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>Панель пуговиц</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>Панель канта</translation>
    </message>
    <message>
        <source>Chalk Toolbar</source>
        <translation>Панель мела</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>Панель эскиза</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>Панель сантиметра аватара</translation>
    </message>
    <message>
        <source>Avatar Tape</source>
        <translation>Сантиметр аватара</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>Панель лекал</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>Панель UV</translation>
    </message>
    <message>
        <source>SubLayer Toolbar</source>
        <translation>Панель подслоёв</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>Панель сшивания</translation>
    </message>
    <message>
        <source>2D Seam Line</source>
        <translation>2D-линия шва</translation>
    </message>
    <message>
        <source>Seam Taping ToolBar</source>
        <translation>Панель тесьмы на шов</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>Панель отстрочки</translation>
    </message>
    <message>
        <source>2D Stitch</source>
        <translation>2D-строчка</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>Панель текстур/графики</translation>
    </message>
    <message>
        <source>2D Fabric</source>
        <translation>2D-ткань</translation>
    </message>
    <message>
        <source>3D Garment Window</source>
        <translation>3D-окно одежды</translation>
    </message>
    <message>
        <source>2D Pattern Window</source>
        <translation>2D-окно лекал</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Рендерер</translation>
    </message>
    <message>
        <source>Reset To Default Layout</source>
        <translation>Вернуть расположение окон по умолчанию</translation>
    </message>
    <message>
        <source>3D Grid Brightness</source>
        <translation>Яркость 3D-сетки</translation>
    </message>
    <message>
        <source>Snap To Pattern</source>
        <translation>Привязка к лекалу</translation>
    </message>
    <message>
        <source>Snap To Grid</source>
        <translation>Привязка к сетке</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>Свойства симуляции</translation>
    </message>
    <message>
        <source>Stress/Strain Map Properties</source>
        <translation>Свойства карты напряжений/деформаций</translation>
    </message>
    <message>
        <source>2D Pattern Window Properties</source>
        <translation>Свойства 2D-окна лекал</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Screen Coordinate</source>
        <translation>Экранные координаты</translation>
    </message>
    <message>
        <source>Local Coordinate</source>
        <translation>Локальные координаты</translation>
    </message>
    <message>
        <source>World Coordinate</source>
        <translation>Мировые координаты</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Полное</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Пользовательские настройки</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Portugues</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>ру́сский</source>
        <translation>ру́сский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Тайвань</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Учебник</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>Q&amp;&amp;A</source>
        <translation>В&amp;&amp;О</translation>
    </message>
    <message>
        <source>New In VD5</source>
        <translation>Новое в VD5</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>Новые функции</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Edit 3D Pattern</source>
        <translation>Правка 3D-лекала</translation>
    </message>
    <message>
        <source>Edit Chalk</source>
        <translation>Правка мела</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>Мел</translation>
    </message>
    <message>
        <source>Seam Line Topstitch</source>
        <translation>Отстрочка по линии шва</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>Множественный выбор</translation>
    </message>
    <message>
        <source>Multiple Pinning</source>
        <translation>Множественные булавки</translation>
    </message>
    <message>
        <source>Circumference Measure</source>
        <translation>Измерение обхвата</translation>
    </message>
    <message>
        <source>Basic Circumference Measure</source>
        <translation>Простое измерение обхвата</translation>
    </message>
    <message>
        <source>Tape Measure</source>
        <translation>Сантиметр</translation>
    </message>
    <message>
        <source>Basic Tape Measure</source>
        <translation>Простой сантиметр</translation>
    </message>
    <message>
        <source>Delete All Pins On Selected Patterns</source>
        <translation>Удалить все булавки на выбранных лекалах</translation>
    </message>
    <message>
        <source>Create Pin</source>
        <translation>Создать булавку</translation>
    </message>
    <message>
        <source>Refresh All Pipings</source>
        <translation>Обновить весь кант</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Button Unlock</source>
        <translation>Разблокировать пуговицу</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>Включить ветер</translation>
    </message>
    <message>
        <source>Wind Properties</source>
        <translation>Свойства ветра</translation>
    </message>
    <message>
        <source>Delete Sketch</source>
        <translation>Удалить эскиз</translation>
    </message>
    <message>
        <source>Delete Sketch Line</source>
        <translation>Удалить линию эскиза</translation>
    </message>
    <message>
        <source>Delete Sketch Point</source>
        <translation>Удалить точку эскиза</translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation>Удалить точку</translation>
    </message>
    <message>
        <source>Align to X-Axis</source>
        <translation>Выровнять по оси X</translation>
    </message>
    <message>
        <source>Align to Y-Axis</source>
        <translation>Выровнять по оси Y</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Удалить линию</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Delete Sewing</source>
        <translation>Удалить шов</translation>
    </message>
    <message>
        <source>Zoom To Selected</source>
        <translation>Масштаб к выбранному</translation>
    </message>
    <message>
        <source>Convert To Hole</source>
        <translation>Преобразовать в отверстие</translation>
    </message>
    <message>
        <source>Convert To Internal Shape</source>
        <translation>Преобразовать во внутреннюю форму</translation>
    </message>
    <message>
        <source>Convert to Internal Shape</source>
        <translation>Преобразовать во внутреннюю форму</translation>
    </message>
    <message>
        <source>Delete All Topstitches</source>
        <translation>Удалить все отстрочки</translation>
    </message>
    <message>
        <source>Delete All Stitches</source>
        <translation>Удалить все строчки</translation>
    </message>
    <message>
        <source>Delete Seam Taping</source>
        <translation>Удалить тесьму на шов</translation>
    </message>
    <message>
        <source>Particle Distance</source>
        <translation>Расстояние между частицами</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Слой</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Сила сгиба</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Угол сгиба</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Отрисовка сгиба</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Наилучшее</translation>
    </message>
    <message>
        <source>Scale Gizmo</source>
        <translation>Манипулятор масштаба</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Red Color</source>
        <translation>Красный цвет</translation>
    </message>
    <message>
        <source>Seam Line Color</source>
        <translation>Цвет линии шва</translation>
    </message>
    <message>
        <source>Insert Memo</source>
        <translation>Вставить заметку</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Define as a Preset Button</source>
        <translation>Сделать предустановленной пуговицей</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Avatar/Garment Animation</source>
        <translation>Анимация аватара/одежды</translation>
    </message>
    <message>
        <source>Maya Cache (2009 and Below)</source>
        <translation>Кэш Maya (2009 и ранее)</translation>
    </message>
    <message>
        <source>Scenes/Props</source>
        <translation>Сцены/реквизит</translation>
    </message>
    <message>
        <source>Morph Target</source>
        <translation>Цель морфинга</translation>
    </message>
    <message>
        <source>STL</source>
        <translation>STL</translation>
    </message>
    <message>
        <source>    TRZ</source>
        <translation>    TRZ</translation>
    </message>
    <message>
        <source>FileOpen</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>FileSaveToolbar</source>
        <translation>Панель сохранения файла</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>3D Background Color</source>
        <translation>Цвет 3D-фона</translation>
    </message>
    <message>
        <source>Korean Tutorial</source>
        <translation>Учебник на корейском</translation>
    </message>
    <message>
        <source>Switching Window</source>
        <translation>Переключить окно</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Show Background Image</source>
        <translation>Показать фоновое изображение</translation>
    </message>
    <message>
        <source>Show Memo</source>
        <translation>Показать заметку</translation>
    </message>
    <message>
        <source>Pattern Only</source>
        <translation>Только лекало</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Solidify All Patterns</source>
        <translation>Сделать все лекала жёсткими</translation>
    </message>
    <message>
        <source>Draw Cut Line</source>
        <translation>Нарисовать линию разреза</translation>
    </message>
    <message>
        <source>Edit Cut Line</source>
        <translation>Правка линии разреза</translation>
    </message>
    <message>
        <source>Show Sewing (Pattern)</source>
        <translation>Показать швы (лекало)</translation>
    </message>
    <message>
        <source>Hide Sewing (Pattern)</source>
        <translation>Скрыть швы (лекало)</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Pattern)</source>
        <translation>Отключить швы (лекало)</translation>
    </message>
    <message>
        <source>Activate Sewing (Pattern)</source>
        <translation>Включить швы (лекало)</translation>
    </message>
    <message>
        <source>Delete Print Overlay</source>
        <translation>Удалить наложение принта</translation>
    </message>
    <message>
        <source>Create Stitch On Selected Shapes</source>
        <translation>Создать строчку на выбранных формах</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Update Render Page</source>
        <translation>Обновить страницу рендеринга</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Save Image In Render</source>
        <translation>Сохранить изображение рендеринга</translation>
    </message>
    <message>
        <source>3D Seam</source>
        <translation>3D-шов</translation>
    </message>
    <message>
        <source>3D Pattern Edit</source>
        <translation>3D-правка лекал</translation>
    </message>
    <message>
        <source>Sync Toolbar</source>
        <translation>Панель синхронизации</translation>
    </message>
    <message>
        <source>2D Line Edit</source>
        <translation>2D-правка линий</translation>
    </message>
    <message>
        <source>2D Pattern Create</source>
        <translation>2D-создание лекал</translation>
    </message>
    <message>
        <source>2D Hem</source>
        <translation>2D-подгибка</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захват</translation>
    </message>
    <message>
        <source>Animation Simulation</source>
        <translation>Симуляция анимации</translation>
    </message>
    <message>
        <source>Animation Object Show</source>
        <translation>Показ объектов анимации</translation>
    </message>
    <message>
        <source>3D Trim Toolbar</source>
        <translation>Панель 3D-фурнитуры</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>BVH</source>
        <translation>BVH</translation>
    </message>
    <message>
        <source>2D CAD</source>
        <translation>2D САПР</translation>
    </message>
    <message>
        <source>    Gerber</source>
        <translation>    Gerber</translation>
    </message>
    <message>
        <source>    Lectra</source>
        <translation>    Lectra</translation>
    </message>
    <message>
        <source>    Optitex</source>
        <translation>    Optitex</translation>
    </message>
    <message>
        <source>    Letra</source>
        <translation>    Letra</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Capture in Movie</source>
        <translation>Захват в видео</translation>
    </message>
    <message>
        <source>Activate All Patterns with Seam Lines</source>
        <translation>Включить все лекала с линиями швов</translation>
    </message>
    <message>
        <source>Show Line Lengths</source>
        <translation>Показать длины линий</translation>
    </message>
    <message>
        <source>Avatar Size Editor</source>
        <translation>Редактор размеров аватара</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Render with HQRender</source>
        <translation>Рендеринг в HQRender</translation>
    </message>
    <message>
        <source>Change To Internal Shape</source>
        <translation>Изменить на внутреннюю форму</translation>
    </message>
    <message>
        <source>Activate Shown Seam Lines Only </source>
        <translation>Включить только показанные линии швов </translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Pattern with Seam Lines</source>
        <translation>Лекало с линиями швов</translation>
    </message>
    <message>
        <source>Freeze Pattern With Seam Lines</source>
        <translation>Заморозить лекало с линиями швов</translation>
    </message>
    <message>
        <source>Activate All Seam Lines</source>
        <translation>Включить все линии швов</translation>
    </message>
    <message>
        <source>Acc File Maker</source>
        <translation>Создание файлов ACC</translation>
    </message>
    <message>
        <source>set Gizmo Mode</source>
        <translation>задать режим манипулятора</translation>
    </message>
    <message>
        <source>Set Gizmo Mode</source>
        <translation>Задать режим манипулятора</translation>
    </message>
    <message>
        <source>Free Hem</source>
        <translation>Свободная подгибка</translation>
    </message>
    <message>
        <source>Freeze_with Seam Lines</source>
        <translation>Заморозить с линиями швов</translation>
    </message>
    <message>
        <source>UnFreeze_with Seam Lines</source>
        <translation>Разморозить с линиями швов</translation>
    </message>
    <message>
        <source>Lasso Cut</source>
        <translation>Разрез лассо</translation>
    </message>
    <message>
        <source>Delete Measure</source>
        <translation>Удалить измерение</translation>
    </message>
    <message>
        <source>Create Hem On Selected Shapes</source>
        <translation>Создать подгибку на выбранных формах</translation>
    </message>
    <message>
        <source>Point Selecting Tool</source>
        <translation>Инструмент выбора точек</translation>
    </message>
    <message>
        <source>Point Pinning Tool</source>
        <translation>Инструмент булавок на точках</translation>
    </message>
    <message>
        <source>Delete Base Line</source>
        <translation>Удалить базовую линию</translation>
    </message>
    <message>
        <source>Multple Property Window</source>
        <translation>Окно нескольких свойств</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Save Group Stitch</source>
        <translation>Сохранить группу строчек</translation>
    </message>
    <message>
        <source>Show Grain Line</source>
        <translation>Показать долевую нить</translation>
    </message>
    <message>
        <source>Edit Placement on Fabric</source>
        <translation>Правка раскладки на ткани</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Wrap Up</source>
        <translation>Обернуть вверх</translation>
    </message>
    <message>
        <source>Wrap Down</source>
        <translation>Обернуть вниз</translation>
    </message>
    <message>
        <source>Wrap Even</source>
        <translation>Обернуть равномерно</translation>
    </message>
    <message>
        <source>3D Stereo</source>
        <translation>3D-стерео</translation>
    </message>
    <message>
        <source>Switch to Edit Tool</source>
        <translation>Перейти к инструменту правки</translation>
    </message>
    <message>
        <source>Cloth Icon</source>
        <translation>Значок одежды</translation>
    </message>
    <message>
        <source>Avatar Icon</source>
        <translation>Значок аватара</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Import (Add)</source>
        <translation>Импорт (добавить)</translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation>Видеозахват</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>3D Garment</source>
        <translation>3D-одежда</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Булавка</translation>
    </message>
    <message>
        <source>    Reverse-Arrange</source>
        <translation>    Обратное расположение</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>2D Pattern</source>
        <translation>2D-лекало</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>Play Speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>Тип воспроизведения</translation>
    </message>
    <message>
        <source>Sewing</source>
        <translation>Сшивание</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Материалы</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Текстура</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Графика</translation>
    </message>
    <message>
        <source>Topstitch</source>
        <translation>Отстрочка</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>Точка обзора</translation>
    </message>
    <message>
        <source>Avatar Rendering Style</source>
        <translation>Стиль отрисовки аватара</translation>
    </message>
    <message>
        <source>3D Garment Rendering Style</source>
        <translation>Стиль отрисовки 3D-одежды</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>2D Toolbars</source>
        <translation>2D-панели</translation>
    </message>
    <message>
        <source>3D Toolbars</source>
        <translation>3D-панели</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Окна</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>Качество симуляции</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>Манипулятор</translation>
    </message>
    <message>
        <source>Object Browser</source>
        <translation>Обозреватель объектов</translation>
    </message>
</context>
<context>
    <name>VideoObject</name>
    <message>
        <source>Making the preview video...</source>
        <translation>Создание видео для предпросмотра...</translation>
    </message>
    <message>
        <source>can&apos;t save video file. doesn&apos;t have codec.</source>
        <translation>Не удалось сохранить видеофайл: нет кодека.</translation>
    </message>
    <message>
        <source>Saving video...</source>
        <translation>Сохранение видео...</translation>
    </message>
</context>
<context>
    <name>WebSitePages</name>
    <message>
        <source>No web site is set for this installation, so the page cannot be opened. An installation names its site with the line &quot;site : &lt;host&gt;&quot; in %1.</source>
        <translation>Для этой установки не задан веб-сайт, поэтому страницу нельзя открыть. Установка указывает свой сайт строкой «site : &lt;host&gt;» в %1.</translation>
    </message>
    <message>
        <source>The address this installation gives for the page is no web address, so the page cannot be opened. The addresses are the lines &quot;key : value&quot; of %1.</source>
        <translation>Адрес страницы, указанный этой установкой, не является веб-адресом, поэтому страницу нельзя открыть. Адреса — это строки «ключ : значение» в %1.</translation>
    </message>
</context>
<context>
    <name>this</name>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
</context>
</TS>
