<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AmxLoader</name>
    <message>
        <source>Failed to load Size data.</source>
        <translation>Не удалось загрузить данные размеров.</translation>
    </message>
    <message>
        <source>Invalid Element type</source>
        <translation>Недопустимый тип элемента</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Не удаётся прочитать файл %1:
%2.</translation>
    </message>
</context>
<context>
    <name>AnimationController</name>
    <message>
        <source>Save Animation</source>
        <translation>Сохранить анимацию</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Полное</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>Загрузка анимации</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Не удалось загрузить. Файл создан в более новой версии.</translation>
    </message>
    <message>
        <source>Loding Motion</source>
        <translation>Загрузка движения</translation>
    </message>
</context>
<context>
    <name>Arrangement</name>
    <message>
        <source>Flat</source>
        <translation>Плоско</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
</context>
<context>
    <name>Avatar</name>
    <message>
        <source>There is no avatar to play the motion on.</source>
        <translation>Нет аватара, на котором можно воспроизвести движение.</translation>
    </message>
    <message>
        <source>No joint of the motion has the name of a joint of the avatar.</source>
        <translation>Ни один сустав движения не совпадает по имени с суставом аватара.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Не удалось загрузить. Файл создан в более новой версии.</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>Нет подходящего аватара.</translation>
    </message>
    <message>
        <source>Saving Motion</source>
        <translation>Сохранение движения</translation>
    </message>
    <message>
        <source>No Avatar Motion data found.</source>
        <translation>Данные движения аватара не найдены.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Полное</translation>
    </message>
    <message>
        <source>Lower file version. File may not be compatible in this version.</source>
        <translation>Более старая версия файла. Файл может быть несовместим с этой версией.</translation>
    </message>
    <message>
        <source>Failed to load the Pose file because this file is an invalid version.</source>
        <translation>Не удалось загрузить файл позы: недопустимая версия файла.</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. Invalid file path.</source>
        <translation>Не удалось загрузить файл размеров аватара. Недопустимый путь к файлу.</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. The file was created in a higher version.</source>
        <translation>Не удалось загрузить файл размеров аватара. Файл создан в более новой версии.</translation>
    </message>
    <message>
        <source>The file is missing or empty.</source>
        <translation>Файл отсутствует или пуст.</translation>
    </message>
    <message>
        <source>It holds no skeleton: this is no BVH motion file.</source>
        <translation>В нём нет скелета: это не файл движения BVH.</translation>
    </message>
    <message>
        <source>Its motion is cut short or damaged.</source>
        <translation>Его движение обрезано или повреждено.</translation>
    </message>
    <message>
        <source>Failed to load. The pose file lists %1 joints; an avatar holds at most %2.</source>
        <translation>Не удалось загрузить. В файле позы %1 суставов; аватар вмещает не более %2.</translation>
    </message>
</context>
<context>
    <name>AvatarRoot</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. No Body Space data found.</source>
        <translation>Не удалось сохранить файл размеров аватара. Данные пространства тела не найдены.</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. Main Skin Controller not specified.</source>
        <translation>Не удалось сохранить файл размеров аватара. Не указан главный контроллер кожи.</translation>
    </message>
    <message>
        <source>Invalid Avatar Size data.</source>
        <translation>Недопустимые данные размеров аватара.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowAvatarTapeAction</name>
    <message>
        <source>The click took no point of the body, so the circumference tape begun was given up with its points. Click three points on the body to make the tape.</source>
        <translation>Щелчок не попал ни в одну точку тела, поэтому начатая лента обхвата отменена вместе с её точками. Щёлкните три точки на теле, чтобы создать ленту.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowEditButtonAction</name>
    <message>
        <source>Please select a button style.</source>
        <translation>Выберите стиль пуговицы.</translation>
    </message>
    <message>
        <source>Please select a buttonhole style.</source>
        <translation>Выберите стиль петли.</translation>
    </message>
    <message>
        <source>Fastened buttons/buttonholes cannot be moved.</source>
        <translation>Застёгнутые пуговицы/петли нельзя перемещать.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowLockAction</name>
    <message>
        <source>Cannot be fastened. Please adjust the bind position.</source>
        <translation>Не удаётся застегнуть. Измените место пришивания.</translation>
    </message>
</context>
<context>
    <name>ButtonHoleStyle</name>
    <message>
        <source>ButtonHoleStyle GenTexture Fail.</source>
        <translation>ButtonHoleStyle: не удалось создать текстуру.</translation>
    </message>
</context>
<context>
    <name>ButtonStyleBase</name>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Не удалось загрузить. Файл создан в более новой версии.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>Находящийся там файл остаётся без изменений.</translation>
    </message>
    <message>
        <source>Failed to save the style file</source>
        <translation>Не удалось сохранить файл стиля</translation>
    </message>
    <message>
        <source>Failed to read the Button file. Unzip error</source>
        <translation>Не удалось прочитать файл пуговицы. Ошибка распаковки</translation>
    </message>
    <message>
        <source> - %1, log=%2</source>
        <translation> - %1, журнал=%2</translation>
    </message>
    <message>
        <source>Failed to read the Buttonhole file - unzip error - %1, log=%2</source>
        <translation>Не удалось прочитать файл петли - ошибка распаковки - %1, журнал=%2</translation>
    </message>
    <message>
        <source>Failed to read the Button file - unzip error</source>
        <translation>Не удалось прочитать файл пуговицы - ошибка распаковки</translation>
    </message>
    <message>
        <source> - unzip error - %1</source>
        <translation> - ошибка распаковки - %1</translation>
    </message>
</context>
<context>
    <name>ClothController</name>
    <message>
        <source>Representative Vertex List</source>
        <translation>Список представительных вершин</translation>
    </message>
</context>
<context>
    <name>ColladaLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
    <message>
        <source>Reading COLLADA File</source>
        <translation>Чтение файла COLLADA</translation>
    </message>
    <message>
        <source>Loading Materials</source>
        <translation>Загрузка материалов</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>Загрузка форм</translation>
    </message>
    <message>
        <source>Loading Transformers</source>
        <translation>Загрузка преобразований</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>Загрузка контроллеров</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>Построение графа сцены</translation>
    </message>
    <message>
        <source>Optimizing Geometry</source>
        <translation>Оптимизация геометрии</translation>
    </message>
    <message>
        <source>Failed to load the COLLADA file.</source>
        <translation>Не удалось загрузить файл COLLADA.</translation>
    </message>
    <message>
        <source>The file is empty or cannot be read.</source>
        <translation>Файл пуст или не может быть прочитан.</translation>
    </message>
    <message>
        <source>Its XML is cut short or not well formed: the file is damaged.</source>
        <translation>Его XML обрезан или имеет неверную структуру: файл повреждён.</translation>
    </message>
    <message>
        <source>It holds no scene.</source>
        <translation>В нём нет сцены.</translation>
    </message>
    <message>
        <source>Its scene names a visual scene the file does not hold.</source>
        <translation>Его сцена ссылается на визуальную сцену, которой нет в файле.</translation>
    </message>
</context>
<context>
    <name>DeformableBodyAnimation</name>
    <message>
        <source>Failed to load Animation file. The garment has different vertex counts.</source>
        <translation>Не удалось загрузить файл анимации. У одежды другое число вершин.</translation>
    </message>
</context>
<context>
    <name>ExportLxo</name>
    <message>
        <source>Complete</source>
        <translation>Полное</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>Не удалось экспортировать %1.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2 was not written.</source>
        <translation>Не удалось прочитать изображение %1: %2 не записан.</translation>
    </message>
    <message>
        <source>The picture %1 could not be made from %2.</source>
        <translation>Не удалось создать изображение %1 из %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be written: %2</source>
        <translation>Не удалось записать изображение %1: %2</translation>
    </message>
</context>
<context>
    <name>FBXLoader</name>
    <message>
        <source>Create FBX Importer</source>
        <translation>Создание импортёра FBX</translation>
    </message>
    <message>
        <source>Failed FBX Importer Initialization</source>
        <translation>Не удалось инициализировать импортёр FBX</translation>
    </message>
    <message>
        <source>Create FBX Scene</source>
        <translation>Создание сцены FBX</translation>
    </message>
    <message>
        <source>Failed to load the FBX scene.</source>
        <translation>Не удалось загрузить сцену FBX.</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>Загрузка форм</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>Загрузка контроллеров</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>Не удалось загрузить. В файле нет узлов сетки.</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>Построение графа сцены</translation>
    </message>
    <message>
        <source>Failed to load. The file is missing.</source>
        <translation>Не удалось загрузить. Файл отсутствует.</translation>
    </message>
    <message>
        <source>Failed to load. The file is empty.</source>
        <translation>Не удалось загрузить. Файл пуст.</translation>
    </message>
    <message>
        <source>Failed to load. This is not an FBX file.</source>
        <translation>Не удалось загрузить. Это не файл FBX.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file: the FBX file is cut short or damaged.</source>
        <translation>Не удалось загрузить. Файл повреждён: файл FBX обрезан или повреждён.</translation>
    </message>
</context>
<context>
    <name>FBXWriter</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>Экспорт кэша вершин</translation>
    </message>
    <message>
        <source>Vertex Cache Animation file does not exist.</source>
        <translation>Файл анимации кэша вершин не существует.</translation>
    </message>
    <message>
        <source>Export Cloth Vertex</source>
        <translation>Экспорт вершин ткани</translation>
    </message>
    <message>
        <source>Export Cloth Normal</source>
        <translation>Экспорт нормалей ткани</translation>
    </message>
    <message>
        <source>Export Cloth Texture Coordination</source>
        <translation>Экспорт текстурных координат ткани</translation>
    </message>
    <message>
        <source>Export Cloth Index</source>
        <translation>Экспорт индексов ткани</translation>
    </message>
    <message>
        <source>Export Avatar Skin</source>
        <translation>Экспорт кожи аватара</translation>
    </message>
    <message>
        <source>Export Mesh Vertex Point</source>
        <translation>Экспорт вершин сетки</translation>
    </message>
    <message>
        <source>Export Mesh Normal</source>
        <translation>Экспорт нормалей сетки</translation>
    </message>
    <message>
        <source>Export Mesh Texture Coordination</source>
        <translation>Экспорт текстурных координат сетки</translation>
    </message>
    <message>
        <source>Export Mesh Index</source>
        <translation>Экспорт индексов сетки</translation>
    </message>
    <message>
        <source>Export Index</source>
        <translation>Экспорт индексов</translation>
    </message>
    <message>
        <source>Some names hold control characters or are longer than FBX readers keep (%1 bytes); they are written with _ in place of those characters and cut to that length:
</source>
        <translation>Некоторые имена содержат управляющие символы или длиннее, чем сохраняют программы чтения FBX (байт: %1); вместо этих символов записан символ _, а имена обрезаны до этой длины:
</translation>
    </message>
</context>
<context>
    <name>Fabric</name>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Importing xTex File ...</source>
        <translation>Импорт файла xTex...</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Не удалось загрузить. Файл создан в более новой версии.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>Для него не удалось создать временную папку.</translation>
    </message>
    <message>
        <source>Failed to read the Fabric file.</source>
        <translation>Не удалось прочитать файл ткани.</translation>
    </message>
</context>
<context>
    <name>FbxCache</name>
    <message>
        <source>The cache file %1 cannot be opened: %2</source>
        <translation>Не удаётся открыть файл кэша %1: %2</translation>
    </message>
    <message>
        <source>The converted cache %1 cannot be written: %2</source>
        <translation>Не удаётся записать преобразованный кэш %1: %2</translation>
    </message>
    <message>
        <source>The cache file %1 cannot be found.</source>
        <translation>Файл кэша %1 не найден.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The cache file %1 is of no format that can be read.</source>
        <translation>Файл кэша %1 не в читаемом формате.</translation>
    </message>
    <message>
        <source>The Maya cache %1 has no data files.</source>
        <translation>В кэше Maya %1 нет файлов данных.</translation>
    </message>
    <message>
        <source>The cache has no channel %1.</source>
        <translation>В кэше нет канала %1.</translation>
    </message>
    <message>
        <source>The point cache holds no samples.</source>
        <translation>Кэш точек не содержит отсчётов.</translation>
    </message>
    <message>
        <source>The cache channel %1 holds no samples.</source>
        <translation>Канал кэша %1 не содержит отсчётов.</translation>
    </message>
    <message>
        <source>The point cache has no sample at %1 s.</source>
        <translation>В кэше точек нет отсчёта на %1 с.</translation>
    </message>
    <message>
        <source>The point cache holds other points than the mesh.</source>
        <translation>Кэш точек содержит не те точки, что сетка.</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at %2 s.</source>
        <translation>В канале кэша %1 нет отсчёта на %2 с.</translation>
    </message>
    <message>
        <source>The cache channel %1 holds other points than the mesh.</source>
        <translation>Канал кэша %1 содержит не те точки, что сетка.</translation>
    </message>
    <message>
        <source>Only a point cache is read by frame.</source>
        <translation>Покадрово читается только кэш точек.</translation>
    </message>
    <message>
        <source>There is no temporary folder to convert the cache into.</source>
        <translation>Нет временной папки для преобразования кэша.</translation>
    </message>
    <message>
        <source>The frame rate %1 cannot be converted to.</source>
        <translation>Нельзя преобразовать в частоту кадров %1.</translation>
    </message>
    <message>
        <source>The cache is not a point cache.</source>
        <translation>Кэш не является кэшем точек.</translation>
    </message>
    <message>
        <source>The point cache&apos;s frames lie beyond what a Maya cache can hold.</source>
        <translation>Кадры кэша точек выходят за пределы того, что вмещает кэш Maya.</translation>
    </message>
    <message>
        <source>The cache is not a Maya cache.</source>
        <translation>Кэш не является кэшем Maya.</translation>
    </message>
    <message>
        <source>The cache channel %1 is too long for a point cache.</source>
        <translation>Канал кэша %1 слишком длинный для кэша точек.</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at frame %2 to convert.</source>
        <translation>В канале кэша %1 нет отсчёта в кадре %2 для преобразования.</translation>
    </message>
</context>
<context>
    <name>FbxDocument</name>
    <message>
        <source>The file is no binary FBX file.</source>
        <translation>Файл не является двоичным файлом FBX.</translation>
    </message>
    <message>
        <source>The binary FBX records are damaged.</source>
        <translation>Двоичные записи FBX повреждены.</translation>
    </message>
    <message>
        <source>The file holds no FBX records.</source>
        <translation>В файле нет записей FBX.</translation>
    </message>
    <message>
        <source>The ASCII FBX records are damaged near byte %1.</source>
        <translation>Текстовые записи FBX повреждены около байта %1.</translation>
    </message>
    <message>
        <source>The file declares an array larger than its data can hold.</source>
        <translation>Файл объявляет массив больше, чем вмещают его данные.</translation>
    </message>
    <message>
        <source>The file&apos;s records are nested too deeply.</source>
        <translation>Записи файла вложены слишком глубоко.</translation>
    </message>
    <message>
        <source>The file holds a compressed array that does not unpack to its length.</source>
        <translation>Файл содержит сжатый массив, который не распаковывается до своей длины.</translation>
    </message>
</context>
<context>
    <name>FbxExporter</name>
    <message>
        <source>Only the binary form of FBX can be written.</source>
        <translation>Записывать можно только двоичный FBX.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Папка для %1 не существует.</translation>
    </message>
    <message>
        <source>The exporter was not initialised with a file.</source>
        <translation>Экспортёр не инициализирован файлом.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read.</source>
        <translation>Не удалось прочитать изображение %1.</translation>
    </message>
</context>
<context>
    <name>FbxImporter</name>
    <message>
        <source>The file&apos;s unit is no length a scene is measured in.</source>
        <translation>Единица файла не является единицей длины для измерения сцены.</translation>
    </message>
    <message>
        <source>Unknown file format.</source>
        <translation>Неизвестный формат файла.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>The importer was not initialised with a file.</source>
        <translation>Импортёр не инициализирован файлом.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message>
        <source>The file is damaged: the FBX library fails on it.</source>
        <translation>Файл повреждён: библиотека FBX не может его прочитать.</translation>
    </message>
    <message>
        <source>The file could not be read within %1 seconds and the memory allowed.</source>
        <translation>Не удалось прочитать файл за %1 с в пределах разрешённой памяти.</translation>
    </message>
    <message>
        <source>The file holds inconsistent data.</source>
        <translation>Файл содержит противоречивые данные.</translation>
    </message>
</context>
<context>
    <name>FileInfoHeader</name>
    <message>
        <source>The content to store is missing or empty.</source>
        <translation>Содержимое для сохранения отсутствует или пусто.</translation>
    </message>
    <message>
        <source>The content could not be read: %1</source>
        <translation>Не удалось прочитать содержимое: %1</translation>
    </message>
    <message>
        <source>The file&apos;s header could not be written.</source>
        <translation>Не удалось записать заголовок файла.</translation>
    </message>
    <message>
        <source>The content is too long for the file.</source>
        <translation>Содержимое слишком длинное для файла.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
    <message>
        <source>Shader is not supported on the current graphic device.</source>
        <translation>Текущее графическое устройство не поддерживает шейдеры.</translation>
    </message>
    <message>
        <source>Shadow map is not supported on the current graphic device.</source>
        <translation>Текущее графическое устройство не поддерживает карты теней.</translation>
    </message>
    <message>
        <source>Normal map is not supported on the current graphic device.</source>
        <translation>Текущее графическое устройство не поддерживает карты нормалей.</translation>
    </message>
    <message>
        <source>Vertex buffer is not supported on the current graphic device.</source>
        <translation>Текущее графическое устройство не поддерживает буферы вершин.</translation>
    </message>
</context>
<context>
    <name>Light</name>
    <message>
        <source>Directional Light</source>
        <translation>Направленный свет</translation>
    </message>
    <message>
        <source>Point Light</source>
        <translation>Точечный свет</translation>
    </message>
</context>
<context>
    <name>MayaCache</name>
    <message>
        <source>The file is not a Maya cache description.</source>
        <translation>Файл не является описанием кэша Maya.</translation>
    </message>
    <message>
        <source>The Maya cache description cannot be read: %1</source>
        <translation>Не удаётся прочитать описание кэша Maya: %1</translation>
    </message>
    <message>
        <source>no cache description</source>
        <translation>нет описания кэша</translation>
    </message>
    <message>
        <source>The Maya cache file is damaged: %1</source>
        <translation>Файл кэша Maya повреждён: %1</translation>
    </message>
    <message>
        <source>it does not start with a chunk group</source>
        <translation>он не начинается с группы блоков</translation>
    </message>
    <message>
        <source>a chunk runs past the end of the file</source>
        <translation>блок выходит за конец файла</translation>
    </message>
    <message>
        <source>a chunk runs past its group</source>
        <translation>блок выходит за пределы своей группы</translation>
    </message>
    <message>
        <source>samples come before the header</source>
        <translation>отсчёты идут раньше заголовка</translation>
    </message>
    <message>
        <source>a channel&apos;s size is not a count</source>
        <translation>размер канала не является числом</translation>
    </message>
    <message>
        <source>channel data without its name, size or time</source>
        <translation>данные канала без имени, размера или времени</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; holds fewer values than its size</source>
        <translation>канал «%1» содержит меньше значений, чем его размер</translation>
    </message>
    <message>
        <source>it has no header</source>
        <translation>в нём нет заголовка</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Basic</source>
        <translation>Простое</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>По поверхности</translation>
    </message>
</context>
<context>
    <name>Mesh2D</name>
    <message>
        <source>Triangle</source>
        <translation>Треугольник</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Четырёхугольник</translation>
    </message>
</context>
<context>
    <name>MultiStitchProperty</name>
    <message>
        <source>Failed to read the Multi Stitch preset.</source>
        <translation>Не удалось прочитать предустановку множественной строчки.</translation>
    </message>
    <message>
        <source>Failed to read the Multi Stitch preset. Unzip error.</source>
        <translation>Не удалось прочитать предустановку множественной строчки. Ошибка распаковки.</translation>
    </message>
</context>
<context>
    <name>ObjExport</name>
    <message>
        <source>Exporting OBJ</source>
        <translation>Экспорт OBJ</translation>
    </message>
    <message>
        <source>Exporting MTL</source>
        <translation>Экспорт MTL</translation>
    </message>
    <message>
        <source>Some names hold line breaks or other control characters, which a line of an OBJ file cannot hold; they are written with _ in their place:
</source>
        <translation>Некоторые имена содержат переносы строк или другие управляющие символы, которых не может быть в строке файла OBJ; вместо них записан символ _:
</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>Не удалось экспортировать %1.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for its files.</source>
        <translation>Для его файлов не удалось создать временную папку.</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied beside it: %2</source>
        <translation>Не удалось скопировать изображение %1 рядом с ним: %2</translation>
    </message>
</context>
<context>
    <name>ObjLoader</name>
    <message>
        <source>Loading OBJ</source>
        <translation>Загрузка OBJ</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Не удалось загрузить. Масштаб импорта должен быть больше 0.</translation>
    </message>
    <message>
        <source>Failed to load. The OBJ file is cut short: its last line is incomplete.</source>
        <translation>Не удалось загрузить. Файл OBJ обрезан: последняя строка неполная.</translation>
    </message>
    <message>
        <source>The OBJ file may be cut short: its last line has no line end. Check that the mesh is whole.</source>
        <translation>Файл OBJ, возможно, обрезан: у последней строки нет конца строки. Проверьте, что сетка цела.</translation>
    </message>
    <message>
        <source>No Object data found. Please check the OBJ file.</source>
        <translation>Данные объекта не найдены. Проверьте файл OBJ.</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. No position data found.</source>
        <translation>Не удалось загрузить файл OBJ. Данные положения не найдены.</translation>
    </message>
    <message>
        <source>Mismatched position and TEXCOORD indexes. Some texture images may not load properly.</source>
        <translation>Индексы положения и TEXCOORD не совпадают. Некоторые изображения текстур могут загрузиться неправильно.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>Не удалось загрузить. При таком масштабе импорта сетка вышла бы за 10 км.</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. It cannot be opened, or the archive holds no OBJ file.</source>
        <translation>Не удалось загрузить файл OBJ. Его не удаётся открыть, или в архиве нет файла OBJ.</translation>
    </message>
    <message>
        <source>Import what it holds?</source>
        <translation>Импортировать его содержимое?</translation>
    </message>
</context>
<context>
    <name>PacxLoader</name>
    <message>
        <source>Some names hold characters that a PacX file cannot keep; they are written with %1 in their place:
</source>
        <translation>Некоторые имена содержат символы, которые не может хранить файл PacX; вместо них записан символ %1:
</translation>
    </message>
    <message>
        <source>PacX Spec Violation - </source>
        <translation>Нарушение спецификации PacX — </translation>
    </message>
    <message>
        <source>Line GID : </source>
        <translation>GID линии: </translation>
    </message>
    <message>
        <source>Pattern Name : </source>
        <translation>Имя лекала: </translation>
    </message>
    <message>
        <source>PacX Spec Violoation - </source>
        <translation>Нарушение спецификации PacX — </translation>
    </message>
    <message>
        <source>InternalShape GID : </source>
        <translation>GID внутренней формы: </translation>
    </message>
    <message>
        <source>Invalid Line Element Data - Line GID : </source>
        <translation>Недопустимые данные элемента линии — GID линии: </translation>
    </message>
    <message>
        <source>. Patterns including points will not be loaded.</source>
        <translation>. Лекала с точками не будут загружены.</translation>
    </message>
    <message>
        <source>The pattern file could not be written.</source>
        <translation>Не удалось записать файл лекал.</translation>
    </message>
    <message>
        <source>It holds lengths that are no numbers or lie beyond any garment: the file is damaged.</source>
        <translation>В нём есть длины, которые не являются числами или выходят за пределы любой одежды: файл повреждён.</translation>
    </message>
    <message>
        <source>It holds no piece that can be made.</source>
        <translation>В нём нет ни одной детали, которую можно создать.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2. - W14002</source>
        <translation>Не удаётся прочитать файл %1:
%2. - W14002</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Two continuous points are crossed. Please remove a point.</source>
        <translation>Две соседние точки пересекаются. Удалите точку.</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Лекало:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Точки:</translation>
    </message>
    <message>
        <source>Points are too close together. Please move or remove a point.</source>
        <translation>Точки слишком близко друг к другу. Переместите или удалите точку.</translation>
    </message>
    <message>
        <source>Lines and/or points are too close together. Please move them apart.</source>
        <translation>Линии и/или точки слишком близко друг к другу. Раздвиньте их.</translation>
    </message>
    <message>
        <source>Hole shapes should not overlap.</source>
        <translation>Отверстия не должны перекрываться.</translation>
    </message>
    <message>
        <source>Hole shapes should be inside a pattern.</source>
        <translation>Отверстия должны лежать внутри лекала.</translation>
    </message>
    <message>
        <source>Graphics must be placed inside a pattern.</source>
        <translation>Графика должна лежать внутри лекала.</translation>
    </message>
    <message>
        <source>Pattern outlines and/or holes are intersecting.</source>
        <translation>Контуры лекал и/или отверстия пересекаются.</translation>
    </message>
    <message>
        <source>Internal lines cannot overlap the pattern boundary.</source>
        <translation>Внутренние линии не могут заходить на контур лекала.</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm and its cloth has %3 vertices, more than the %4 one piece can have.</source>
        <translation>Деталь «%1» имеет размер %2 мм, а число вершин её ткани — %3, больше предела в %4 для одной детали.</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm: meshed at a particle distance of %3 mm its cloth could have up to %4 vertices, more than the %5 one piece can have. Is the file in another unit than millimetres?</source>
        <translation>Деталь «%1» имеет размер %2 мм: при сетке с расстоянием между частицами %3 мм число вершин её ткани могло бы достичь %4 — больше предела в %5 для одной детали. Возможно, файл задан не в миллиметрах?</translation>
    </message>
    <message>
        <source>Together the %1 pieces of the file could have up to %2 vertices in their cloth at a particle distance of %3 mm, more than the %4 the pieces of one file can have. Is the file in another unit than millimetres?</source>
        <translation>Вместе %1 деталей файла могли бы иметь до %2 вершин ткани при расстоянии между частицами %3 мм — больше предела в %4 для деталей одного файла. Возможно, файл задан не в миллиметрах?</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Synchronization: Start</source>
        <translation>Синхронизация: начало</translation>
    </message>
    <message>
        <source>Synchronization: Recreate Cloth</source>
        <translation>Синхронизация: пересоздание ткани</translation>
    </message>
    <message>
        <source>Synchronization: Complete</source>
        <translation>Синхронизация: завершена</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Topstitches.</source>
        <translation>Стиль строчки нужно размещать на отстрочках.</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Seam Line Stitches.</source>
        <translation>Стиль строчки нужно размещать на строчках по линии шва.</translation>
    </message>
    <message>
        <source>The segment is too short. Please place the point further away on the line.</source>
        <translation>Сегмент слишком короткий. Поставьте точку дальше на линии.</translation>
    </message>
    <message>
        <source>Pattern segments and/or points are intersecting. Please move them apart.</source>
        <translation>Сегменты и/или точки лекала пересекаются. Раздвиньте их.</translation>
    </message>
    <message>
        <source>You may not choose hole boundaries for cutting.</source>
        <translation>Для разреза нельзя выбирать границы отверстий.</translation>
    </message>
    <message>
        <source>Using the Cut function will automatically remove Symmetry. Would you like to proceed?</source>
        <translation>Функция «Вырезать» автоматически уберёт симметрию. Продолжить?</translation>
    </message>
    <message>
        <source>Please click inside a pattern.</source>
        <translation>Щёлкните внутри лекала.</translation>
    </message>
    <message>
        <source>Fabric must be placed on patterns.</source>
        <translation>Ткань нужно назначать на лекала.</translation>
    </message>
    <message>
        <source>Please copy a pattern or shape first.</source>
        <translation>Сначала скопируйте лекало или форму.</translation>
    </message>
    <message>
        <source>A pattern must be selected for symmetric copy.</source>
        <translation>Для симметричного копирования нужно выбрать лекало.</translation>
    </message>
    <message>
        <source>This pattern has already been symmetrized. Please remove symmetry and try again.</source>
        <translation>Это лекало уже симметрично. Уберите симметрию и повторите попытку.</translation>
    </message>
    <message>
        <source>The pattern must be selected for symmetric copy.</source>
        <translation>Для симметричного копирования нужно выбрать лекало.</translation>
    </message>
    <message>
        <source>Overlapping sewing line.</source>
        <translation>Перекрывающаяся линия шва.</translation>
    </message>
    <message>
        <source>Seam Name:</source>
        <translation>Имя шва:</translation>
    </message>
    <message>
        <source>Pattern segments are too close. Please move them apart (W14005).</source>
        <translation>Сегменты лекала слишком близко. Раздвиньте их (W14005).</translation>
    </message>
    <message>
        <source>Pattern outlines are intersecting. Please decrease the Particle Distance value (W14006).</source>
        <translation>Контуры лекал пересекаются. Уменьшите расстояние между частицами (W14006).</translation>
    </message>
    <message>
        <source>Pattern Name : %1</source>
        <translation>Имя лекала: %1</translation>
    </message>
    <message>
        <source>The difference between the sewing lines is disproportionately large, or there is an unusual overlapping of sewing lines.</source>
        <translation>Разница между линиями шва непропорционально велика, или линии шва необычно перекрываются.</translation>
    </message>
    <message>
        <source>Stitch Styles can only be applied with Topstitch tools on Top Stitch and/or SeamLine Stitch</source>
        <translation>Стили строчки применяются только инструментами отстрочки к отстрочке и/или строчке по линии шва</translation>
    </message>
    <message>
        <source>Please place on a 3D Button.</source>
        <translation>Разместите на 3D-пуговице.</translation>
    </message>
    <message>
        <source>Please place on a 3D Buttonhole.</source>
        <translation>Разместите на 3D-петле.</translation>
    </message>
    <message>
        <source>Texture must be placed on patterns.</source>
        <translation>Текстуру нужно назначать на лекала.</translation>
    </message>
    <message>
        <source>It is impossible to unfold the shape on the selected line.</source>
        <translation>Невозможно развернуть форму по выбранной линии.</translation>
    </message>
    <message>
        <source>It is impossible to Mirror the shape on the selected line.</source>
        <translation>Невозможно отразить форму по выбранной линии.</translation>
    </message>
    <message>
        <source>Remove symmetry due to an abnormal error.</source>
        <translation>Симметрия убрана из-за непредвиденной ошибки.</translation>
    </message>
    <message>
        <source>Patterns cannot be created with open lines.</source>
        <translation>Нельзя создавать лекала из незамкнутых линий.</translation>
    </message>
    <message>
        <source>Cannot create internal shape.</source>
        <translation>Не удаётся создать внутреннюю форму.</translation>
    </message>
    <message>
        <source>It is impossible to Unfold the shape on the selected line.</source>
        <translation>Невозможно развернуть форму по выбранной линии.</translation>
    </message>
    <message>
        <source>The button styles %1 are not in the library: their buttons take the default style.</source>
        <translation>Стилей пуговиц %1 нет в библиотеке: их пуговицы получают стиль по умолчанию.</translation>
    </message>
    <message>
        <source>Failed to load AMX file.</source>
        <translation>Не удалось загрузить файл AMX.</translation>
    </message>
    <message>
        <source>Failed to load PacX File</source>
        <translation>Не удалось загрузить файл PacX</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The PAC file is incompatible with the current version. Do you want to proceed?</source>
        <translation>Все линии швов будут удалены. Файл PAC несовместим с текущей версией. Продолжить?</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The DXF file is incompatible. Do you want to proceed?</source>
        <translation>Все линии швов будут удалены. Файл DXF несовместим. Продолжить?</translation>
    </message>
    <message>
        <source>Refresh DXF</source>
        <translation>Обновить DXF</translation>
    </message>
    <message>
        <source>The camera picture could not be saved.</source>
        <translation>Не удалось сохранить снимок с камеры.</translation>
    </message>
    <message>
        <source>Failed to load AMX file. It holds no piece that can be made.</source>
        <translation>Не удалось загрузить файл AMX. В нём нет ни одной детали, которую можно создать.</translation>
    </message>
    <message>
        <source>This step makes the garment&apos;s cloth anew, which deletes its recorded animation; Undo does not bring the recording back. Do you want to continue?</source>
        <translation>Этот шаг создаёт ткань одежды заново, что удаляет её записанную анимацию; Отменить не вернёт запись. Продолжить?</translation>
    </message>
    <message>
        <source>Failed to cut the patterns. Please adjust the cutting line (internal line).</source>
        <translation>Не удалось разрезать лекала. Исправьте линию разреза (внутреннюю линию).</translation>
    </message>
    <message>
        <source>This software only supports DXF-AAMA file format. The loaded pattern file is not DXF-AAMA.</source>
        <translation>Программа поддерживает только формат DXF-AAMA. Загруженный файл лекал не в формате DXF-AAMA.</translation>
    </message>
</context>
<context>
    <name>PatternList</name>
    <message>
        <source>Invalid file format.</source>
        <translation>Недопустимый формат файла.</translation>
    </message>
    <message>
        <source>Invalid Pattern.</source>
        <translation>Недопустимое лекало.</translation>
    </message>
    <message>
        <source>Loading Patterns..</source>
        <translation>Загрузка лекал..</translation>
    </message>
    <message>
        <source>Do you want to remove redundant Fabrics?</source>
        <translation>Удалить лишние ткани?</translation>
    </message>
    <message>
        <source>Failed to load. Invalid Shape. Pattern/InternalShape GID = </source>
        <translation>Не удалось загрузить. Недопустимая форма. GID лекала/внутренней формы = </translation>
    </message>
</context>
<context>
    <name>PieceNames</name>
    <message>
        <source>A piece needs a name.</source>
        <translation>Детали нужно имя.</translation>
    </message>
    <message>
        <source>A piece name holds at most %1 characters; this one has %2.</source>
        <translation>Имя детали содержит не более %1 символов; в этом — %2.</translation>
    </message>
    <message>
        <source>A piece name cannot hold line breaks, tabs or other control characters.</source>
        <translation>Имя детали не может содержать переносы строк, табуляции и другие управляющие символы.</translation>
    </message>
    <message>
        <source>A piece name cannot hold characters that stand for no character.</source>
        <translation>Имя детали не может содержать символы, которые не обозначают никакого символа.</translation>
    </message>
</context>
<context>
    <name>Piping</name>
    <message>
        <source>The selected Piping is corrupted. This piping will be deleted.</source>
        <translation>Выбранный кант повреждён. Этот кант будет удалён.</translation>
    </message>
</context>
<context>
    <name>PlacementOnFabricAction</name>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>yd</source>
        <translation>ярд</translation>
    </message>
</context>
<context>
    <name>PointCache2</name>
    <message>
        <source>The file is not a point cache 2 file.</source>
        <translation>Файл не является файлом кэша точек 2.</translation>
    </message>
    <message>
        <source>The point cache file has version %1; only version 1 is read.</source>
        <translation>Файл кэша точек имеет версию %1; читается только версия 1.</translation>
    </message>
    <message>
        <source>The point cache file&apos;s header is damaged.</source>
        <translation>Заголовок файла кэша точек повреждён.</translation>
    </message>
    <message>
        <source>The point cache file ends before its last sample.</source>
        <translation>Файл кэша точек обрывается до последнего отсчёта.</translation>
    </message>
</context>
<context>
    <name>Preference</name>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>Перезапустите программу, чтобы применить изменения.</translation>
    </message>
</context>
<context>
    <name>PuckeringProperty</name>
    <message>
        <source>Both</source>
        <translation>Обе</translation>
    </message>
    <message>
        <source>Seam Side</source>
        <translation>Сторона шва</translation>
    </message>
    <message>
        <source>Opposite Side</source>
        <translation>Противоположная сторона</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Внутри</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Снаружи</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Хлопок</translation>
    </message>
    <message>
        <source>Denim</source>
        <translation>Деним</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Кожа</translation>
    </message>
    <message>
        <source>Windbreaker</source>
        <translation>Ветровка</translation>
    </message>
    <message>
        <source>Polyester (Padding)</source>
        <translation>Полиэстер (утеплитель)</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>The file could not be created: %1</source>
        <translation>Не удалось создать файл: %1</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Не удалось записать файл: %1</translation>
    </message>
    <message>
        <source>The file could not be put in place: %1</source>
        <translation>Не удалось поместить файл на место: %1</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>The written file does not read back: %1</source>
        <translation>Записанный файл не прошёл проверку чтением: %1</translation>
    </message>
</context>
<context>
    <name>SceneGraph</name>
    <message>
        <source>Failed to read the ZPrj file, %1 file is not exist.</source>
        <translation>Не удалось прочитать файл ZPrj: файл %1 не существует.</translation>
    </message>
    <message>
        <source>Failed to save AVT file.</source>
        <translation>Не удалось сохранить файл AVT.</translation>
    </message>
    <message>
        <source>Invalid file. Mismatched joint name.</source>
        <translation>Недопустимый файл. Имя сустава не совпадает.</translation>
    </message>
    <message>
        <source>Avatar data not found.</source>
        <translation>Данные аватара не найдены.</translation>
    </message>
    <message>
        <source>Failed to load Accessory.</source>
        <translation>Не удалось загрузить аксессуар.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Не удалось загрузить. Файл создан в более новой версии.</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>Нет подходящего аватара.</translation>
    </message>
    <message>
        <source>Invalid ACC file path.</source>
        <translation>Недопустимый путь к файлу ACC.</translation>
    </message>
    <message>
        <source>Loading ACC Map</source>
        <translation>Загрузка карты ACC</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>Загрузка анимации</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Полное</translation>
    </message>
    <message>
        <source>Saving Animation</source>
        <translation>Сохранение анимации</translation>
    </message>
    <message>
        <source>Invalid Avatar Hair file path.</source>
        <translation>Недопустимый путь к файлу волос аватара.</translation>
    </message>
    <message>
        <source>Invalid Avatar Left Shoe file path.</source>
        <translation>Недопустимый путь к файлу левой туфли аватара.</translation>
    </message>
    <message>
        <source>Invalid Avatar Right Shoe file path.</source>
        <translation>Недопустимый путь к файлу правой туфли аватара.</translation>
    </message>
    <message>
        <source>Invalid Avatar Size file path.</source>
        <translation>Недопустимый путь к файлу размеров аватара.</translation>
    </message>
    <message>
        <source>Invalid Arrangement Bounding Volume file path.</source>
        <translation>Недопустимый путь к файлу ограничивающего объёма расположения.</translation>
    </message>
    <message>
        <source>Invalid Arrangement Point file path.</source>
        <translation>Недопустимый путь к файлу точек расположения.</translation>
    </message>
    <message>
        <source>Invalid Pose file path.</source>
        <translation>Недопустимый путь к файлу позы.</translation>
    </message>
    <message>
        <source>Failed to read the Avatar meta file - avatarModelPath</source>
        <translation>Не удалось прочитать метафайл аватара — avatarModelPath</translation>
    </message>
    <message>
        <source>No Avatar found.</source>
        <translation>Аватар не найден.</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Не удалось загрузить. Масштаб импорта должен быть больше 0.</translation>
    </message>
    <message>
        <source>Loading OBJ</source>
        <translation>Загрузка OBJ</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>Загрузка STL</translation>
    </message>
    <message>
        <source>Failed to Load Avatar - No Body Skin Controller.</source>
        <translation>Не удалось загрузить аватар — нет контроллера кожи тела.</translation>
    </message>
    <message>
        <source>Failed to Load Avatar.</source>
        <translation>Не удалось загрузить аватар.</translation>
    </message>
    <message>
        <source>Load FBX file</source>
        <translation>Загрузка файла FBX</translation>
    </message>
    <message>
        <source>Error root node.</source>
        <translation>Ошибка корневого узла.</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>Не удалось загрузить. В файле нет узлов сетки.</translation>
    </message>
    <message>
        <source>Failed to load file. Difference in vertex count. Please check if the vertex counts of Object and Vertex Cache are same.</source>
        <translation>Не удалось загрузить файл. Разное число вершин. Проверьте, что у объекта и кэша вершин одинаковое число вершин.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
    <message>
        <source>Import Maya Cache</source>
        <translation>Импортировать кэш Maya</translation>
    </message>
    <message>
        <source>XML file not found. Animation data could not be loaded properly.</source>
        <translation>Файл XML не найден. Данные анимации не удалось загрузить правильно.</translation>
    </message>
    <message>
        <source>Start or end time includes negative value.
We only provides non-negative value for those time values.
So if you want to shift the values to non-negatives, press YES button.
If not, press NO button and the import process will be aborted.</source>
        <translation>Время начала или окончания отрицательно.
Для этих значений допускаются только неотрицательные числа.
Чтобы сдвинуть значения в неотрицательную область, нажмите ДА.
Иначе нажмите НЕТ, и импорт будет прерван.</translation>
    </message>
    <message>
        <source>Failed to load XML file. The input data is invalid.</source>
        <translation>Не удалось загрузить файл XML. Недопустимые входные данные.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Не удалось загрузить файл.</translation>
    </message>
    <message>
        <source>Failed to load cache data. The start and end times are the same.</source>
        <translation>Не удалось загрузить данные кэша. Время начала и окончания совпадает.</translation>
    </message>
    <message>
        <source>Import Point Cache</source>
        <translation>Импортировать кэш точек</translation>
    </message>
    <message>
        <source>Import MDD Cache</source>
        <translation>Импортировать кэш MDD</translation>
    </message>
    <message>
        <source>Loading Cloth</source>
        <translation>Загрузка одежды</translation>
    </message>
    <message>
        <source>Failed to load ZPAC file.</source>
        <translation>Не удалось загрузить файл ZPAC.</translation>
    </message>
    <message>
        <source>Failed to load PAC file.</source>
        <translation>Не удалось загрузить файл PAC.</translation>
    </message>
    <message>
        <source>Corrupted file.</source>
        <translation>Файл повреждён.</translation>
    </message>
    <message>
        <source>This file was created in very initial version. For safety drape again patterns using &quot;Initilalize Pattern Arrangement&quot; function if they include inner shapes like pockets or buttons.</source>
        <translation>Файл создан в самой ранней версии. Для надёжности задрапируйте лекала заново функцией «Сбросить расположение лекал», если в них есть внутренние формы, например карманы или пуговицы.</translation>
    </message>
    <message>
        <source>Cannot fit the garment to Avatar. Avatar Size data not found. Please load the Avatar Size data.</source>
        <translation>Не удаётся посадить одежду на аватар. Данные размеров аватара не найдены. Загрузите данные размеров аватара.</translation>
    </message>
    <message>
        <source>The garment&apos;s pieces could not be written.</source>
        <translation>Не удалось записать детали одежды.</translation>
    </message>
    <message>
        <source>Saving Cloth file</source>
        <translation>Сохранение файла одежды</translation>
    </message>
    <message>
        <source>Failed to save PAC file.</source>
        <translation>Не удалось сохранить файл PAC.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>Для него не удалось создать временную папку.</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Compression</source>
        <translation>Не удалось сохранить файл ZPAC при сжатии</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Header Creation</source>
        <translation>Не удалось сохранить файл ZPAC при создании заголовка</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved garment:</source>
        <translation>Эти файлы не найдены и не вошли в сохранённую одежду:</translation>
    </message>
    <message>
        <source>Failed to read the Project meta file - </source>
        <translation>Не удалось прочитать метафайл проекта — </translation>
    </message>
    <message>
        <source>Failed to read the Project file - </source>
        <translation>Не удалось прочитать файл проекта — </translation>
    </message>
    <message>
        <source>Failed to load the Project file. The file was created in a higher version.</source>
        <translation>Не удалось загрузить файл проекта. Файл создан в более новой версии.</translation>
    </message>
    <message>
        <source>Failed to read AVT file.</source>
        <translation>Не удалось прочитать файл AVT.</translation>
    </message>
    <message>
        <source>The project uses these files from outside it:
%1</source>
        <translation>Проект использует эти внешние файлы:
%1</translation>
    </message>
    <message>
        <source>Incompatible with the current Avatar.</source>
        <translation>Несовместимо с текущим аватаром.</translation>
    </message>
    <message>
        <source>Some buttons or buttonholes of this file named a style the file does not hold: they have the default style.</source>
        <translation>Некоторые пуговицы или петли этого файла ссылаются на стиль, которого в файле нет: им назначен стиль по умолчанию.</translation>
    </message>
    <message>
        <source>Failed to read the Project file.</source>
        <translation>Не удалось прочитать файл проекта.</translation>
    </message>
    <message>
        <source>This is not a project file: it is a .%1 file.</source>
        <translation>Это не файл проекта: это файл .%1.</translation>
    </message>
    <message>
        <source>This is not a project file.</source>
        <translation>Это не файл проекта.</translation>
    </message>
    <message>
        <source>Failed to load. This is not an avatar file: it is a .%1 file.</source>
        <translation>Не удалось загрузить. Это не файл аватара: это файл .%1.</translation>
    </message>
    <message>
        <source>Failed to read the Avatar file.</source>
        <translation>Не удалось прочитать файл аватара.</translation>
    </message>
    <message>
        <source>Its faces make no triangle.</source>
        <translation>Его грани не образуют ни одного треугольника.</translation>
    </message>
    <message>
        <source>The file holds no body that a skeleton moves.</source>
        <translation>В файле нет тела, которое двигает скелет.</translation>
    </message>
    <message>
        <source>Its nodes place the body beyond any scene: the file is damaged.</source>
        <translation>Его узлы помещают тело за пределы любой сцены: файл повреждён.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a picture (%1).</source>
        <translation>Не удалось загрузить. Это не файл одежды: это изображение (%1).</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a text file.</source>
        <translation>Не удалось загрузить. Это не файл одежды: это текстовый файл.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file.</source>
        <translation>Не удалось загрузить. Это не файл одежды.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a .%1 file.</source>
        <translation>Не удалось загрузить. Это не файл одежды: это файл .%1.</translation>
    </message>
    <message>
        <source>Its compressed content is cut short or damaged.</source>
        <translation>Его сжатое содержимое обрезано или повреждено.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: its archive holds no garment.</source>
        <translation>Не удалось загрузить. Это не файл одежды: в его архиве нет одежды.</translation>
    </message>
    <message>
        <source>The garment&apos;s first record is cut short or damaged.</source>
        <translation>Первая запись одежды обрезана или повреждена.</translation>
    </message>
    <message>
        <source>The garment&apos;s save history is damaged.</source>
        <translation>История сохранений одежды повреждена.</translation>
    </message>
    <message>
        <source>The file ends before the garment does: it was cut short.</source>
        <translation>Файл заканчивается раньше, чем одежда: он обрезан.</translation>
    </message>
    <message>
        <source>A part of the garment (its pieces, seams or trims) cannot be read: the file is damaged.</source>
        <translation>Не удалось прочитать часть одежды (детали, швы или фурнитуру): файл повреждён.</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file</source>
        <translation>Не удалось сохранить файл ZPAC</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>Находящийся там файл остаётся без изменений.</translation>
    </message>
    <message>
        <source>Failed to read the Project file - %1</source>
        <translation>Не удалось прочитать файл проекта — %1</translation>
    </message>
    <message>
        <source>Failed to load the scene prop.</source>
        <translation>Не удалось загрузить объект сцены.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the last of the %1 frames its header counts.</source>
        <translation>Файл обрезан: он заканчивается раньше последнего из %1 кадров, указанных в его заголовке.</translation>
    </message>
    <message>
        <source>This is not an accessory file: it is a .%1 file.</source>
        <translation>Это не файл аксессуара: это файл .%1.</translation>
    </message>
    <message>
        <source>Its mapping file %1 does not fit the avatar.</source>
        <translation>Его файл сопоставления %1 не подходит к аватару.</translation>
    </message>
</context>
<context>
    <name>SeamAllowanceProperty</name>
    <message>
        <source>Failed to read the Seam Allowance preset. Unzip error.</source>
        <translation>Не удалось прочитать предустановку припуска на шов. Ошибка распаковки.</translation>
    </message>
    <message>
        <source>Failed to read the Seam Allowance preset %1.</source>
        <translation>Не удалось прочитать предустановку припуска на шов %1.</translation>
    </message>
    <message>
        <source>Its record is cut short or damaged.</source>
        <translation>Её запись обрезана или повреждена.</translation>
    </message>
</context>
<context>
    <name>Shape</name>
    <message>
        <source>Optimizing Geometry</source>
        <translation>Оптимизация геометрии</translation>
    </message>
    <message>
        <source>Updating Geometry</source>
        <translation>Обновление геометрии</translation>
    </message>
</context>
<context>
    <name>Shape2D</name>
    <message>
        <source>The selected internal lines must form one continuous line.</source>
        <translation>Выбранные внутренние линии должны образовывать одну непрерывную линию.</translation>
    </message>
    <message>
        <source>The internal line must intersect the pattern boundary.</source>
        <translation>Внутренняя линия должна пересекать контур лекала.</translation>
    </message>
    <message>
        <source>The internal line cannot intersect itself.</source>
        <translation>Внутренняя линия не может пересекать саму себя.</translation>
    </message>
</context>
<context>
    <name>SimulationProperties</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
</context>
<context>
    <name>StitchProperty</name>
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
        <source>Failed to save Stitch Preset.(.ss)</source>
        <translation>Не удалось сохранить предустановку строчки (.ss)</translation>
    </message>
    <message>
        <source>Failed to save stitch preset while compressing.</source>
        <translation>Не удалось сохранить предустановку строчки при сжатии.</translation>
    </message>
    <message>
        <source>Failed to save stitch preset(.STP)</source>
        <translation>Не удалось сохранить предустановку строчки (.STP)</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Хлопок</translation>
    </message>
    <message>
        <source>Polyester</source>
        <translation>Полиэстер</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>Шёлк</translation>
    </message>
    <message>
        <source>Failed to read the stitch preset - unzip error</source>
        <translation>Не удалось прочитать предустановку строчки - ошибка распаковки</translation>
    </message>
</context>
<context>
    <name>StlLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>Загрузка STL</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. No facet of the STL file has three distinct corners.</source>
        <translation>Не удалось загрузить. Файл повреждён. Ни у одной грани файла STL нет трёх разных вершин.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The STL file ends inside a facet: no loop is closed by &quot;endloop&quot;.</source>
        <translation>Не удалось загрузить. Файл повреждён. Файл STL обрывается внутри грани: ни один контур не закрыт «endloop».</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Не удалось загрузить. Масштаб импорта должен быть больше 0.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The %1 on line %2 of the STL file does not hold three numbers.</source>
        <translation>Не удалось загрузить. Файл повреждён. %1 в строке %2 файла STL не содержит трёх чисел.</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>Не удалось загрузить. При таком масштабе импорта сетка вышла бы за 10 км.</translation>
    </message>
    <message>
        <source>Failed to load. The STL file is cut short: it ends before its &quot;endsolid&quot; line.</source>
        <translation>Не удалось загрузить. Файл STL обрезан: он заканчивается до строки «endsolid».</translation>
    </message>
    <message>
        <source>Failed to load. Binary STL not supported - W14004</source>
        <translation>Не удалось загрузить. Двоичный STL не поддерживается — W14004</translation>
    </message>
</context>
<context>
    <name>ThickRegion</name>
    <message>
        <source>Stitch might appear in wrong shape around the corners of patterns. Please adjust the offset value of the Stitch Style.</source>
        <translation>На углах лекал строчка может принять неправильную форму. Измените смещение стиля строчки.</translation>
    </message>
</context>
<context>
    <name>TopStitchStyleProperty</name>
    <message>
        <source>Failed to save Stitch Style Property Preset.</source>
        <translation>Не удалось сохранить предустановку свойств стиля строчки.</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style Property Preset during compression.</source>
        <translation>Не удалось сохранить предустановку свойств стиля строчки при сжатии.</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style preset (SST).</source>
        <translation>Не удалось сохранить предустановку стиля строчки (SST).</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>Находящийся там файл остаётся без изменений.</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset.</source>
        <translation>Не удалось прочитать предустановку стиля шва.</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset. Unzip error.</source>
        <translation>Не удалось прочитать предустановку стиля шва. Ошибка распаковки.</translation>
    </message>
</context>
<context>
    <name>VDFbxSkeletonMesh</name>
    <message>
        <source>Loading Materials</source>
        <translation>Загрузка материалов</translation>
    </message>
    <message>
        <source>FbxSkin::eDualQuaternion or FbxSkin::eBlend is not supported.</source>
        <translation>FbxSkin::eDualQuaternion и FbxSkin::eBlend не поддерживаются.</translation>
    </message>
    <message>
        <source>Loading Vertex</source>
        <translation>Загрузка вершин</translation>
    </message>
</context>
<context>
    <name>Velira</name>
    <message>
        <source>The bug report could not be written: %1</source>
        <translation>Не удалось записать отчёт об ошибке: %1</translation>
    </message>
    <message>
        <source>Please capture this screen. </source>
        <translation>Сделайте снимок этого экрана. </translation>
    </message>
    <message>
        <source>The program has experienced an unexpected error and needs to close. We are sorry for the inconvenience. Please send the bug report to Support to resolve the problem (E11000).</source>
        <translation>В программе произошла непредвиденная ошибка, и она будет закрыта. Приносим извинения за неудобства. Отправьте отчёт об ошибке в службу поддержки, чтобы решить проблему (E11000).</translation>
    </message>
</context>
<context>
    <name>Velira::Archives</name>
    <message>
        <source>Failed to save function. WriteFileDataInZipFile().</source>
        <translation>Ошибка функции сохранения. WriteFileDataInZipFile().</translation>
    </message>
    <message>
        <source>The archive could not be started.</source>
        <translation>Не удалось создать архив.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>Не удалось открыть %1.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Не удалось прочитать %1.</translation>
    </message>
    <message>
        <source>%1 could not be stored.</source>
        <translation>Не удалось добавить %1 в архив.</translation>
    </message>
    <message>
        <source>The archive could not be finished.</source>
        <translation>Не удалось завершить архив.</translation>
    </message>
    <message>
        <source>Its content would take more room than the disk has free.</source>
        <translation>Его содержимое заняло бы больше места, чем свободно на диске.</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>Не удалось записать его содержимое во временную папку программы.</translation>
    </message>
    <message>
        <source>Its archive holds no file.</source>
        <translation>В его архиве нет ни одного файла.</translation>
    </message>
    <message>
        <source>Its archive names no file the program may take out of it.</source>
        <translation>В его архиве нет ни одного файла, который программа может извлечь.</translation>
    </message>
    <message>
        <source>Its archive cannot be read: the file is cut short or damaged.</source>
        <translation>Не удалось прочитать его архив: файл обрезан или повреждён.</translation>
    </message>
    <message>
        <source>A part of its archive is damaged.</source>
        <translation>Часть его архива повреждена.</translation>
    </message>
    <message>
        <source>Its archive holds more than %1 files, more than the program takes from one file.</source>
        <translation>Его архив содержит больше %1 файлов — больше, чем программа берёт из одного файла.</translation>
    </message>
    <message>
        <source>Its archive unpacks to more than %1, more than the program takes from one file.</source>
        <translation>Его архив распаковывается больше чем в %1 — больше, чем программа берёт из одного файла.</translation>
    </message>
</context>
<context>
    <name>Velira::BodySegment</name>
    <message>
        <source>Joint Index 0 is less than zero.</source>
        <translation>Индекс сустава 0 меньше нуля.</translation>
    </message>
    <message>
        <source>Joint Index 1 is less than zero.</source>
        <translation>Индекс сустава 1 меньше нуля.</translation>
    </message>
</context>
<context>
    <name>Velira::Camera</name>
    <message>
        <source>Saving Camera Projection</source>
        <translation>Сохранение проекции камеры</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Полное</translation>
    </message>
    <message>
        <source>Loading Camera Projection</source>
        <translation>Загрузка проекции камеры</translation>
    </message>
    <message>
        <source>Saving Camera Transformation</source>
        <translation>Сохранение преобразования камеры</translation>
    </message>
    <message>
        <source>Loading Camera Transformation</source>
        <translation>Загрузка преобразования камеры</translation>
    </message>
</context>
<context>
    <name>Velira::ContentExtraction</name>
    <message>
        <source>Failed to load. Invalid file path.</source>
        <translation>Не удалось загрузить. Недопустимый путь к файлу.</translation>
    </message>
    <message>
        <source>The program is not allowed to read the file.</source>
        <translation>Программе не разрешено читать этот файл.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>Файл обрезан: он заканчивается раньше, чем его содержимое.</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>Не удалось записать его содержимое во временную папку программы.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Не удалось загрузить файл.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFDrawing</name>
    <message>
        <source>Failed to initialize DXF loader.</source>
        <translation>Не удалось инициализировать загрузчик DXF.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFLoader</name>
    <message numerus="yes">
        <source>%n line(s) lying outside every piece: base lines are drawn on pieces only.</source>
        <translation>
            <numerusform>%n линия лежит вне всех деталей: базовые линии рисуются только на деталях.</numerusform>
            <numerusform>%n линии лежат вне всех деталей: базовые линии рисуются только на деталях.</numerusform>
            <numerusform>%n линий лежат вне всех деталей: базовые линии рисуются только на деталях.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a binary DXF file, which cannot be read; save it as an ASCII DXF file and import that.</source>
        <translation>Это двоичный файл DXF, его нельзя прочитать; сохраните его как текстовый DXF (ASCII) и импортируйте.</translation>
    </message>
    <message>
        <source>Failed to load DXF file.</source>
        <translation>Не удалось загрузить файл DXF.</translation>
    </message>
    <message>
        <source>the ENTITIES section</source>
        <translation>раздел ENTITIES</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot;</source>
        <translation>блок «%1»</translation>
    </message>
    <message>
        <source>The file is damaged in %1: %2.</source>
        <translation>Файл повреждён в %1: %2.</translation>
    </message>
    <message>
        <source>The sample size %1 is none of the file&apos;s sizes; %2 is taken instead.</source>
        <translation>Базовый размер %1 не входит в размеры файла; вместо него взят %2.</translation>
    </message>
    <message>
        <source>At this import scale the pattern would reach %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within.</source>
        <translation>При таком масштабе импорта лекало простиралось бы на %1 м от начала координат чертежа — дальше 10 км, в пределах которых лежит любая одежда.</translation>
    </message>
    <message>
        <source>The pattern reaches %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within. Is the file in another unit than millimetres?</source>
        <translation>Лекало простирается на %1 м от начала координат чертежа — дальше 10 км, в пределах которых лежит любая одежда. Возможно, файл задан не в миллиметрах?</translation>
    </message>
    <message>
        <source>The file holds no DXF section.</source>
        <translation>Файл не содержит ни одного раздела DXF.</translation>
    </message>
    <message>
        <source>The file is damaged: a position in it is no number.</source>
        <translation>Файл повреждён: одна из позиций в нём не является числом.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>Файл обрезан: он заканчивается раньше, чем его содержимое.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPatternBuilder</name>
    <message>
        <source>it has neither a closed cut line nor a sew line</source>
        <translation>у неё нет ни замкнутой линии кроя, ни линии шва</translation>
    </message>
    <message>
        <source>its outline runs back onto itself</source>
        <translation>её контур возвращается сам на себя</translation>
    </message>
    <message>
        <source>its outline has fewer than 3 points</source>
        <translation>в её контуре меньше 3 точек</translation>
    </message>
    <message>
        <source>points of its outline lie on top of each other</source>
        <translation>точки её контура совпадают</translation>
    </message>
    <message>
        <source>lines or points of its outline are too close together</source>
        <translation>линии или точки её контура слишком близко друг к другу</translation>
    </message>
    <message>
        <source>its outline crosses itself</source>
        <translation>её контур самопересекается</translation>
    </message>
    <message>
        <source>Piece %1</source>
        <translation>Деталь %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>«%1»: %2.</translation>
    </message>
    <message>
        <source>No piece of the file could be imported.</source>
        <translation>Не удалось импортировать ни одной детали файла.</translation>
    </message>
    <message>
        <source>Some of the file was not imported:</source>
        <translation>Часть файла не импортирована:</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPiece</name>
    <message>
        <source>&quot;%1&quot; has no size %2: it keeps the sample size&apos;s shape there.</source>
        <translation>У «%1» нет размера %2: там сохраняется форма базового размера.</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: its outline does not correspond to the sample size&apos;s; the piece keeps the sample size&apos;s shape there.</source>
        <translation>Размер %1 детали «%2»: контур не соответствует базовому размеру; там деталь сохраняет форму базового размера.</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: some internal lines do not correspond to the sample size&apos;s; they keep their shape there.</source>
        <translation>Размер %1 детали «%2»: некоторые внутренние линии не соответствуют базовому размеру; там они сохраняют свою форму.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFWriter</name>
    <message>
        <source>Unnamed piece %1</source>
        <translation>Безымянная деталь %1</translation>
    </message>
</context>
<context>
    <name>Velira::Image</name>
    <message>
        <source>Failed to load the image file. Unsupported image bits (48-bit or 64-bit color).</source>
        <translation>Не удалось загрузить файл изображения. Неподдерживаемая глубина цвета (48 или 64 бита).</translation>
    </message>
    <message>
        <source>Failed to create OpenGL texture.</source>
        <translation>Не удалось создать текстуру OpenGL.</translation>
    </message>
    <message>
        <source>Failed to change texture color - not enough memory.</source>
        <translation>Не удалось изменить цвет текстуры — недостаточно памяти.</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLibrary</name>
    <message>
        <source>The stitch picture cannot be made: the stitch length and the thread thickness must be above zero, and the space between stitches must not be below zero.</source>
        <translation>Не удаётся создать изображение строчки: длина стежка и толщина нити должны быть больше нуля, а промежуток между стежками не может быть меньше нуля.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: no picture is given.</source>
        <translation>Не удаётся создать изображение строчки: изображение не указано.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: the picture %1 does not exist.</source>
        <translation>Не удаётся создать изображение строчки: изображение %1 не существует.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: it is not a kind of picture the program reads.</source>
        <translation>Не удаётся создать изображение строчки из %1: программа не читает изображения такого типа.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: the picture cannot be read; the file may be damaged.</source>
        <translation>Не удаётся создать изображение строчки из %1: изображение не читается; возможно, файл повреждён.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1 at this stitch length and thread thickness: it would be too large, or too small to show.</source>
        <translation>Не удаётся создать изображение строчки из %1 при такой длине стежка и толщине нити: оно было бы слишком большим или слишком маленьким для показа.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: pictures of %2 bits per pixel cannot be used. Save the picture with 8 bits per colour channel and choose it again.</source>
        <translation>Не удаётся создать изображение строчки из %1: изображения с %2 битами на пиксель использовать нельзя. Сохраните изображение с 8 битами на цветовой канал и выберите его снова.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: its colours cannot be converted.</source>
        <translation>Не удаётся создать изображение строчки из %1: не удаётся преобразовать его цвета.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be saved as %1.</source>
        <translation>Не удаётся сохранить изображение строчки как %1.</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLoading</name>
    <message>
        <source>Unsupported Image file type : </source>
        <translation>Неподдерживаемый тип файла изображения: </translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>Не удалось записать изображение.</translation>
    </message>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
It is damaged or cut short, or larger than the program takes.</source>
        <translation>Не удалось загрузить изображение «%1».
Оно повреждено или обрезано либо больше, чем допускает программа.</translation>
    </message>
</context>
<context>
    <name>Velira::InterchangeXml</name>
    <message>
        <source>Its elements nest more than %1 levels deep, more than the program takes from one file.</source>
        <translation>Его элементы вложены глубже %1 уровней — больше, чем программа берёт из одного файла.</translation>
    </message>
    <message>
        <source>Parse error at line %1, column %2:
%3 - %4</source>
        <translation>Ошибка разбора в строке %1, столбце %2:
%3 - %4</translation>
    </message>
</context>
<context>
    <name>Velira::Library</name>
    <message>
        <source>Failed to Create GL Call List.</source>
        <translation>Не удалось создать список вызовов GL.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Не удалось загрузить. Файл повреждён.</translation>
    </message>
    <message>
        <source>Load Arrangement Bounding Volume</source>
        <translation>Загрузить ограничивающий объём расположения</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Не удалось загрузить. Файл создан в более новой версии.</translation>
    </message>
    <message>
        <source>Load Arrangement Point</source>
        <translation>Загрузить точки расположения</translation>
    </message>
    <message>
        <source>Failed to load the Arrangement file. The file was created in a higher version.</source>
        <translation>Не удалось загрузить файл расположения. Файл создан в более новой версии.</translation>
    </message>
</context>
<context>
    <name>Velira::Messages</name>
    <message>
        <source>Failed to save %1.</source>
        <translation>Не удалось сохранить %1.</translation>
    </message>
</context>
<context>
    <name>Velira::SceneGraph</name>
    <message>
        <source>Complete</source>
        <translation>Полное</translation>
    </message>
</context>
<context>
    <name>Velira::TemporaryFolders</name>
    <message>
        <source>There is no space left in the temporary folder path. Please free some space or select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>Во временной папке не осталось места. Освободите место или выберите другую папку для временных файлов.  Для правильной работы программы нужна временная папка.</translation>
    </message>
    <message>
        <source>Permission access denied to the temporary folder path. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>Нет доступа к временной папке. Выберите другую папку для временных файлов.  Для правильной работы программы нужна временная папка.</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>Временная папка</translation>
    </message>
    <message>
        <source>There is no space left in - %1, log=%2</source>
        <translation>Не осталось места в — %1, журнал=%2</translation>
    </message>
    <message>
        <source>There is no read/write permission in - %1, log=%2</source>
        <translation>Нет прав на чтение/запись в — %1, журнал=%2</translation>
    </message>
</context>
<context>
    <name>Velira::Texture</name>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
File not found.</source>
        <translation>Не удалось загрузить изображение «%1».
Файл не найден.</translation>
    </message>
    <message>
        <source>The picture&apos;s colour is left as it was.</source>
        <translation>Цвет изображения остаётся прежним.</translation>
    </message>
    <message>
        <source>No relief is made from it.</source>
        <translation>Рельеф из него не создаётся.</translation>
    </message>
</context>
<context>
    <name>VertexCacheExport</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>Экспорт кэша вершин</translation>
    </message>
</context>
<context>
    <name>View3DBase</name>
    <message>
        <source>Folding</source>
        <translation>Сгибание</translation>
    </message>
    <message>
        <source>Draping</source>
        <translation>Драпировка</translation>
    </message>
    <message>
        <source>Buttons with negative thread lengths could make the simulation unstable. Do you want to continue?</source>
        <translation>Пуговицы с отрицательной длиной нити могут сделать симуляцию неустойчивой. Продолжить?</translation>
    </message>
</context>
</TS>
