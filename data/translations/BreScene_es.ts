<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AmxLoader</name>
    <message>
        <source>Failed to load Size data.</source>
        <translation>Error al cargar los datos de talla.</translation>
    </message>
    <message>
        <source>Invalid Element type</source>
        <translation>Tipo de elemento no válido</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>No se puede leer el archivo %1:
%2.</translation>
    </message>
</context>
<context>
    <name>AnimationController</name>
    <message>
        <source>Save Animation</source>
        <translation>Guardar animación</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>Cargando animación</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Error al cargar. El archivo se creó con una versión posterior.</translation>
    </message>
    <message>
        <source>Loding Motion</source>
        <translation>Cargando movimiento</translation>
    </message>
</context>
<context>
    <name>Arrangement</name>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
</context>
<context>
    <name>Avatar</name>
    <message>
        <source>There is no avatar to play the motion on.</source>
        <translation>No hay ningún avatar en el que reproducir el movimiento.</translation>
    </message>
    <message>
        <source>No joint of the motion has the name of a joint of the avatar.</source>
        <translation>Ninguna articulación del movimiento tiene el nombre de una articulación del avatar.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Error al cargar. El archivo se creó con una versión posterior.</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>No hay ningún avatar coincidente.</translation>
    </message>
    <message>
        <source>Saving Motion</source>
        <translation>Guardando movimiento</translation>
    </message>
    <message>
        <source>No Avatar Motion data found.</source>
        <translation>No se encontraron datos de movimiento del avatar.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Lower file version. File may not be compatible in this version.</source>
        <translation>Versión de archivo anterior. Es posible que el archivo no sea compatible con esta versión.</translation>
    </message>
    <message>
        <source>Failed to load the Pose file because this file is an invalid version.</source>
        <translation>Error al cargar el archivo de pose: su versión no es válida.</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. Invalid file path.</source>
        <translation>Error al cargar el archivo de talla del avatar. Ruta de archivo no válida.</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. The file was created in a higher version.</source>
        <translation>Error al cargar el archivo de talla del avatar. El archivo se creó con una versión posterior.</translation>
    </message>
    <message>
        <source>The file is missing or empty.</source>
        <translation>El archivo no existe o está vacío.</translation>
    </message>
    <message>
        <source>It holds no skeleton: this is no BVH motion file.</source>
        <translation>No contiene ningún esqueleto: no es un archivo de movimiento BVH.</translation>
    </message>
    <message>
        <source>Its motion is cut short or damaged.</source>
        <translation>Su movimiento está incompleto o dañado.</translation>
    </message>
    <message>
        <source>Failed to load. The pose file lists %1 joints; an avatar holds at most %2.</source>
        <translation>Error al cargar. El archivo de pose contiene %1 articulaciones; un avatar admite como máximo %2.</translation>
    </message>
</context>
<context>
    <name>AvatarRoot</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. No Body Space data found.</source>
        <translation>Error al guardar el archivo de talla del avatar. No se encontraron datos del espacio del cuerpo.</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. Main Skin Controller not specified.</source>
        <translation>Error al guardar el archivo de talla del avatar. No se indicó el controlador de piel principal.</translation>
    </message>
    <message>
        <source>Invalid Avatar Size data.</source>
        <translation>Datos de talla del avatar no válidos.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowAvatarTapeAction</name>
    <message>
        <source>The click took no point of the body, so the circumference tape begun was given up with its points. Click three points on the body to make the tape.</source>
        <translation>El clic no tomó ningún punto del cuerpo, así que la cinta de contorno empezada se abandonó con sus puntos. Haga clic en tres puntos del cuerpo para crear la cinta.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowEditButtonAction</name>
    <message>
        <source>Please select a button style.</source>
        <translation>Seleccione un estilo de botón.</translation>
    </message>
    <message>
        <source>Please select a buttonhole style.</source>
        <translation>Seleccione un estilo de ojal.</translation>
    </message>
    <message>
        <source>Fastened buttons/buttonholes cannot be moved.</source>
        <translation>Los botones/ojales abrochados no se pueden mover.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowLockAction</name>
    <message>
        <source>Cannot be fastened. Please adjust the bind position.</source>
        <translation>No se puede abrochar. Ajuste la posición de unión.</translation>
    </message>
</context>
<context>
    <name>ButtonHoleStyle</name>
    <message>
        <source>ButtonHoleStyle GenTexture Fail.</source>
        <translation>ButtonHoleStyle: no se pudo crear la textura.</translation>
    </message>
</context>
<context>
    <name>ButtonStyleBase</name>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Error al cargar. El archivo se creó con una versión posterior.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>El archivo que hay allí se conserva tal como estaba.</translation>
    </message>
    <message>
        <source>Failed to save the style file</source>
        <translation>Error al guardar el archivo de estilo</translation>
    </message>
    <message>
        <source>Failed to read the Button file. Unzip error</source>
        <translation>No se pudo leer el archivo de botón. Error al descomprimir</translation>
    </message>
    <message>
        <source> - %1, log=%2</source>
        <translation> - %1, registro=%2</translation>
    </message>
    <message>
        <source>Failed to read the Buttonhole file - unzip error - %1, log=%2</source>
        <translation>No se pudo leer el archivo de ojal - error al descomprimir - %1, registro=%2</translation>
    </message>
    <message>
        <source>Failed to read the Button file - unzip error</source>
        <translation>No se pudo leer el archivo de botón - error al descomprimir</translation>
    </message>
    <message>
        <source> - unzip error - %1</source>
        <translation> - error al descomprimir - %1</translation>
    </message>
</context>
<context>
    <name>ClothController</name>
    <message>
        <source>Representative Vertex List</source>
        <translation>Lista de vértices representativos</translation>
    </message>
</context>
<context>
    <name>ColladaLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
    <message>
        <source>Reading COLLADA File</source>
        <translation>Leyendo archivo COLLADA</translation>
    </message>
    <message>
        <source>Loading Materials</source>
        <translation>Cargando materiales</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>Cargando formas</translation>
    </message>
    <message>
        <source>Loading Transformers</source>
        <translation>Cargando transformaciones</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>Cargando controladores</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>Construyendo el grafo de escena</translation>
    </message>
    <message>
        <source>Optimizing Geometry</source>
        <translation>Optimizando la geometría</translation>
    </message>
    <message>
        <source>Failed to load the COLLADA file.</source>
        <translation>Error al cargar el archivo COLLADA.</translation>
    </message>
    <message>
        <source>The file is empty or cannot be read.</source>
        <translation>El archivo está vacío o no se puede leer.</translation>
    </message>
    <message>
        <source>Its XML is cut short or not well formed: the file is damaged.</source>
        <translation>Su XML está incompleto o mal formado: el archivo está dañado.</translation>
    </message>
    <message>
        <source>It holds no scene.</source>
        <translation>No contiene ninguna escena.</translation>
    </message>
    <message>
        <source>Its scene names a visual scene the file does not hold.</source>
        <translation>Su escena hace referencia a una escena visual que el archivo no contiene.</translation>
    </message>
</context>
<context>
    <name>DeformableBodyAnimation</name>
    <message>
        <source>Failed to load Animation file. The garment has different vertex counts.</source>
        <translation>Error al cargar el archivo de animación. La prenda tiene otro número de vértices.</translation>
    </message>
</context>
<context>
    <name>ExportLxo</name>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>Error al exportar %1.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2 was not written.</source>
        <translation>No se pudo leer la imagen %1: no se escribió %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be made from %2.</source>
        <translation>No se pudo crear la imagen %1 a partir de %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be written: %2</source>
        <translation>No se pudo escribir la imagen %1: %2</translation>
    </message>
</context>
<context>
    <name>FBXLoader</name>
    <message>
        <source>Create FBX Importer</source>
        <translation>Creando el importador FBX</translation>
    </message>
    <message>
        <source>Failed FBX Importer Initialization</source>
        <translation>Error al inicializar el importador FBX</translation>
    </message>
    <message>
        <source>Create FBX Scene</source>
        <translation>Creando la escena FBX</translation>
    </message>
    <message>
        <source>Failed to load the FBX scene.</source>
        <translation>Error al cargar la escena FBX.</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>Cargando formas</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>Cargando controladores</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>Error al cargar. El archivo no tiene ningún nodo de malla.</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>Construyendo el grafo de escena</translation>
    </message>
    <message>
        <source>Failed to load. The file is missing.</source>
        <translation>Error al cargar. El archivo no existe.</translation>
    </message>
    <message>
        <source>Failed to load. The file is empty.</source>
        <translation>Error al cargar. El archivo está vacío.</translation>
    </message>
    <message>
        <source>Failed to load. This is not an FBX file.</source>
        <translation>Error al cargar. No es un archivo FBX.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file: the FBX file is cut short or damaged.</source>
        <translation>Error al cargar. Archivo dañado: el archivo FBX está incompleto o dañado.</translation>
    </message>
</context>
<context>
    <name>FBXWriter</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>Exportando caché de vértices</translation>
    </message>
    <message>
        <source>Vertex Cache Animation file does not exist.</source>
        <translation>El archivo de animación de la caché de vértices no existe.</translation>
    </message>
    <message>
        <source>Export Cloth Vertex</source>
        <translation>Exportar vértices del tejido</translation>
    </message>
    <message>
        <source>Export Cloth Normal</source>
        <translation>Exportar normales del tejido</translation>
    </message>
    <message>
        <source>Export Cloth Texture Coordination</source>
        <translation>Exportar coordenadas de textura del tejido</translation>
    </message>
    <message>
        <source>Export Cloth Index</source>
        <translation>Exportar índices del tejido</translation>
    </message>
    <message>
        <source>Export Avatar Skin</source>
        <translation>Exportar piel del avatar</translation>
    </message>
    <message>
        <source>Export Mesh Vertex Point</source>
        <translation>Exportar vértices de la malla</translation>
    </message>
    <message>
        <source>Export Mesh Normal</source>
        <translation>Exportar normales de la malla</translation>
    </message>
    <message>
        <source>Export Mesh Texture Coordination</source>
        <translation>Exportar coordenadas de textura de la malla</translation>
    </message>
    <message>
        <source>Export Mesh Index</source>
        <translation>Exportar índices de la malla</translation>
    </message>
    <message>
        <source>Export Index</source>
        <translation>Exportar índices</translation>
    </message>
    <message>
        <source>Some names hold control characters or are longer than FBX readers keep (%1 bytes); they are written with _ in place of those characters and cut to that length:
</source>
        <translation>Algunos nombres contienen caracteres de control o son más largos de lo que conservan los lectores de FBX (%1 bytes); se escriben con _ en lugar de esos caracteres y se recortan a esa longitud:
</translation>
    </message>
</context>
<context>
    <name>Fabric</name>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Importing xTex File ...</source>
        <translation>Importando archivo xTex...</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Error al cargar. El archivo se creó con una versión posterior.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>No se pudo crear una carpeta temporal para él.</translation>
    </message>
    <message>
        <source>Failed to read the Fabric file.</source>
        <translation>Error al leer el archivo de tejido.</translation>
    </message>
</context>
<context>
    <name>FbxCache</name>
    <message>
        <source>The cache file %1 cannot be opened: %2</source>
        <translation>No se puede abrir el archivo de caché %1: %2</translation>
    </message>
    <message>
        <source>The converted cache %1 cannot be written: %2</source>
        <translation>No se puede escribir la caché convertida %1: %2</translation>
    </message>
    <message>
        <source>The cache file %1 cannot be found.</source>
        <translation>No se encuentra el archivo de caché %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The cache file %1 is of no format that can be read.</source>
        <translation>El archivo de caché %1 no tiene ningún formato legible.</translation>
    </message>
    <message>
        <source>The Maya cache %1 has no data files.</source>
        <translation>La caché de Maya %1 no tiene archivos de datos.</translation>
    </message>
    <message>
        <source>The cache has no channel %1.</source>
        <translation>La caché no tiene el canal %1.</translation>
    </message>
    <message>
        <source>The point cache holds no samples.</source>
        <translation>La caché de puntos no contiene muestras.</translation>
    </message>
    <message>
        <source>The cache channel %1 holds no samples.</source>
        <translation>El canal de caché %1 no contiene muestras.</translation>
    </message>
    <message>
        <source>The point cache has no sample at %1 s.</source>
        <translation>La caché de puntos no tiene muestra en %1 s.</translation>
    </message>
    <message>
        <source>The point cache holds other points than the mesh.</source>
        <translation>La caché de puntos contiene otros puntos que la malla.</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at %2 s.</source>
        <translation>El canal de caché %1 no tiene muestra en %2 s.</translation>
    </message>
    <message>
        <source>The cache channel %1 holds other points than the mesh.</source>
        <translation>El canal de caché %1 contiene otros puntos que la malla.</translation>
    </message>
    <message>
        <source>Only a point cache is read by frame.</source>
        <translation>Solo una caché de puntos se lee por fotograma.</translation>
    </message>
    <message>
        <source>There is no temporary folder to convert the cache into.</source>
        <translation>No hay carpeta temporal en la que convertir la caché.</translation>
    </message>
    <message>
        <source>The frame rate %1 cannot be converted to.</source>
        <translation>No se puede convertir a la velocidad de fotogramas %1.</translation>
    </message>
    <message>
        <source>The cache is not a point cache.</source>
        <translation>La caché no es una caché de puntos.</translation>
    </message>
    <message>
        <source>The point cache&apos;s frames lie beyond what a Maya cache can hold.</source>
        <translation>Los fotogramas de la caché de puntos superan lo que puede contener una caché de Maya.</translation>
    </message>
    <message>
        <source>The cache is not a Maya cache.</source>
        <translation>La caché no es una caché de Maya.</translation>
    </message>
    <message>
        <source>The cache channel %1 is too long for a point cache.</source>
        <translation>El canal de caché %1 es demasiado largo para una caché de puntos.</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at frame %2 to convert.</source>
        <translation>El canal de caché %1 no tiene muestra en el fotograma %2 para convertir.</translation>
    </message>
</context>
<context>
    <name>FbxDocument</name>
    <message>
        <source>The file is no binary FBX file.</source>
        <translation>El archivo no es un archivo FBX binario.</translation>
    </message>
    <message>
        <source>The binary FBX records are damaged.</source>
        <translation>Los registros FBX binarios están dañados.</translation>
    </message>
    <message>
        <source>The file holds no FBX records.</source>
        <translation>El archivo no contiene registros FBX.</translation>
    </message>
    <message>
        <source>The ASCII FBX records are damaged near byte %1.</source>
        <translation>Los registros FBX ASCII están dañados cerca del byte %1.</translation>
    </message>
    <message>
        <source>The file declares an array larger than its data can hold.</source>
        <translation>El archivo declara una matriz mayor de lo que pueden contener sus datos.</translation>
    </message>
    <message>
        <source>The file&apos;s records are nested too deeply.</source>
        <translation>Los registros del archivo están anidados a demasiada profundidad.</translation>
    </message>
    <message>
        <source>The file holds a compressed array that does not unpack to its length.</source>
        <translation>El archivo contiene una matriz comprimida que no se descomprime a su longitud.</translation>
    </message>
</context>
<context>
    <name>FbxExporter</name>
    <message>
        <source>Only the binary form of FBX can be written.</source>
        <translation>Solo se puede escribir la forma binaria de FBX.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>La carpeta de %1 no existe.</translation>
    </message>
    <message>
        <source>The exporter was not initialised with a file.</source>
        <translation>El exportador no se inicializó con un archivo.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read.</source>
        <translation>No se pudo leer la imagen %1.</translation>
    </message>
</context>
<context>
    <name>FbxImporter</name>
    <message>
        <source>The file&apos;s unit is no length a scene is measured in.</source>
        <translation>La unidad del archivo no es una longitud en la que se mida una escena.</translation>
    </message>
    <message>
        <source>Unknown file format.</source>
        <translation>Formato de archivo desconocido.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>The importer was not initialised with a file.</source>
        <translation>El importador no se inicializó con un archivo.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>The file is damaged: the FBX library fails on it.</source>
        <translation>El archivo está dañado: la biblioteca FBX falla al leerlo.</translation>
    </message>
    <message>
        <source>The file could not be read within %1 seconds and the memory allowed.</source>
        <translation>No se pudo leer el archivo en %1 segundos con la memoria permitida.</translation>
    </message>
    <message>
        <source>The file holds inconsistent data.</source>
        <translation>El archivo contiene datos incoherentes.</translation>
    </message>
</context>
<context>
    <name>FileInfoHeader</name>
    <message>
        <source>The content to store is missing or empty.</source>
        <translation>Falta el contenido que se debe guardar o está vacío.</translation>
    </message>
    <message>
        <source>The content could not be read: %1</source>
        <translation>No se pudo leer el contenido: %1</translation>
    </message>
    <message>
        <source>The file&apos;s header could not be written.</source>
        <translation>No se pudo escribir el encabezado del archivo.</translation>
    </message>
    <message>
        <source>The content is too long for the file.</source>
        <translation>El contenido es demasiado largo para el archivo.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
    <message>
        <source>Shader is not supported on the current graphic device.</source>
        <translation>El dispositivo gráfico actual no admite sombreadores.</translation>
    </message>
    <message>
        <source>Shadow map is not supported on the current graphic device.</source>
        <translation>El dispositivo gráfico actual no admite mapas de sombras.</translation>
    </message>
    <message>
        <source>Normal map is not supported on the current graphic device.</source>
        <translation>El dispositivo gráfico actual no admite mapas de normales.</translation>
    </message>
    <message>
        <source>Vertex buffer is not supported on the current graphic device.</source>
        <translation>El dispositivo gráfico actual no admite búferes de vértices.</translation>
    </message>
</context>
<context>
    <name>Light</name>
    <message>
        <source>Directional Light</source>
        <translation>Luz direccional</translation>
    </message>
    <message>
        <source>Point Light</source>
        <translation>Luz puntual</translation>
    </message>
</context>
<context>
    <name>MayaCache</name>
    <message>
        <source>The file is not a Maya cache description.</source>
        <translation>El archivo no es una descripción de caché de Maya.</translation>
    </message>
    <message>
        <source>The Maya cache description cannot be read: %1</source>
        <translation>No se puede leer la descripción de la caché de Maya: %1</translation>
    </message>
    <message>
        <source>no cache description</source>
        <translation>sin descripción de caché</translation>
    </message>
    <message>
        <source>The Maya cache file is damaged: %1</source>
        <translation>El archivo de caché de Maya está dañado: %1</translation>
    </message>
    <message>
        <source>it does not start with a chunk group</source>
        <translation>no empieza con un grupo de bloques</translation>
    </message>
    <message>
        <source>a chunk runs past the end of the file</source>
        <translation>un bloque sobrepasa el final del archivo</translation>
    </message>
    <message>
        <source>a chunk runs past its group</source>
        <translation>un bloque sobrepasa su grupo</translation>
    </message>
    <message>
        <source>samples come before the header</source>
        <translation>hay muestras antes del encabezado</translation>
    </message>
    <message>
        <source>a channel&apos;s size is not a count</source>
        <translation>el tamaño de un canal no es un número</translation>
    </message>
    <message>
        <source>channel data without its name, size or time</source>
        <translation>datos de canal sin su nombre, tamaño o tiempo</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; holds fewer values than its size</source>
        <translation>el canal «%1» contiene menos valores que su tamaño</translation>
    </message>
    <message>
        <source>it has no header</source>
        <translation>no tiene encabezado</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Basic</source>
        <translation>Básica</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Superficie</translation>
    </message>
</context>
<context>
    <name>Mesh2D</name>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Cuadrilátero</translation>
    </message>
</context>
<context>
    <name>MultiStitchProperty</name>
    <message>
        <source>Failed to read the Multi Stitch preset.</source>
        <translation>Error al leer el ajuste predefinido de puntadas múltiples.</translation>
    </message>
    <message>
        <source>Failed to read the Multi Stitch preset. Unzip error.</source>
        <translation>Error al leer el ajuste predefinido de puntadas múltiples. Error de descompresión.</translation>
    </message>
</context>
<context>
    <name>ObjExport</name>
    <message>
        <source>Exporting OBJ</source>
        <translation>Exportando OBJ</translation>
    </message>
    <message>
        <source>Exporting MTL</source>
        <translation>Exportando MTL</translation>
    </message>
    <message>
        <source>Some names hold line breaks or other control characters, which a line of an OBJ file cannot hold; they are written with _ in their place:
</source>
        <translation>Algunos nombres contienen saltos de línea u otros caracteres de control, que una línea de un archivo OBJ no puede contener; se escriben con _ en su lugar:
</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>Error al exportar %1.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for its files.</source>
        <translation>No se pudo crear una carpeta temporal para sus archivos.</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied beside it: %2</source>
        <translation>No se pudo copiar la imagen %1 a su lado: %2</translation>
    </message>
</context>
<context>
    <name>ObjLoader</name>
    <message>
        <source>Loading OBJ</source>
        <translation>Cargando OBJ</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Error al cargar. La escala de importación debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Failed to load. The OBJ file is cut short: its last line is incomplete.</source>
        <translation>Error al cargar. El archivo OBJ está truncado: su última línea está incompleta.</translation>
    </message>
    <message>
        <source>The OBJ file may be cut short: its last line has no line end. Check that the mesh is whole.</source>
        <translation>Es posible que el archivo OBJ esté truncado: su última línea no tiene fin de línea. Compruebe que la malla esté completa.</translation>
    </message>
    <message>
        <source>No Object data found. Please check the OBJ file.</source>
        <translation>No se encontraron datos de objeto. Revise el archivo OBJ.</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. No position data found.</source>
        <translation>Error al cargar el archivo OBJ. No se encontraron datos de posición.</translation>
    </message>
    <message>
        <source>Mismatched position and TEXCOORD indexes. Some texture images may not load properly.</source>
        <translation>Los índices de posición y de TEXCOORD no coinciden. Es posible que algunas imágenes de textura no se carguen correctamente.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>Error al cargar. Con esta escala de importación la malla superaría los 10 km.</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. It cannot be opened, or the archive holds no OBJ file.</source>
        <translation>Error al cargar el archivo OBJ. No se puede abrir o el archivo comprimido no contiene ningún archivo OBJ.</translation>
    </message>
    <message>
        <source>Import what it holds?</source>
        <translation>¿Importar lo que contiene?</translation>
    </message>
</context>
<context>
    <name>PacxLoader</name>
    <message>
        <source>Some names hold characters that a PacX file cannot keep; they are written with %1 in their place:
</source>
        <translation>Algunos nombres contienen caracteres que un archivo PacX no puede conservar; se escriben con %1 en su lugar:
</translation>
    </message>
    <message>
        <source>PacX Spec Violation - </source>
        <translation>Infracción de la especificación PacX - </translation>
    </message>
    <message>
        <source>Line GID : </source>
        <translation>GID de línea: </translation>
    </message>
    <message>
        <source>Pattern Name : </source>
        <translation>Nombre del patrón: </translation>
    </message>
    <message>
        <source>PacX Spec Violoation - </source>
        <translation>Infracción de la especificación PacX - </translation>
    </message>
    <message>
        <source>InternalShape GID : </source>
        <translation>GID de forma interna: </translation>
    </message>
    <message>
        <source>Invalid Line Element Data - Line GID : </source>
        <translation>Datos de elemento de línea no válidos - GID de línea: </translation>
    </message>
    <message>
        <source>. Patterns including points will not be loaded.</source>
        <translation>. No se cargarán los patrones que incluyan puntos.</translation>
    </message>
    <message>
        <source>The pattern file could not be written.</source>
        <translation>No se pudo escribir el archivo de patrón.</translation>
    </message>
    <message>
        <source>It holds lengths that are no numbers or lie beyond any garment: the file is damaged.</source>
        <translation>Contiene longitudes que no son números o que superan cualquier prenda: el archivo está dañado.</translation>
    </message>
    <message>
        <source>It holds no piece that can be made.</source>
        <translation>No contiene ninguna pieza que se pueda crear.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2. - W14002</source>
        <translation>No se puede leer el archivo %1:
%2. - W14002</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Two continuous points are crossed. Please remove a point.</source>
        <translation>Dos puntos consecutivos se cruzan. Elimine un punto.</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Patrón:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Points are too close together. Please move or remove a point.</source>
        <translation>Hay puntos demasiado juntos. Mueva o elimine un punto.</translation>
    </message>
    <message>
        <source>Lines and/or points are too close together. Please move them apart.</source>
        <translation>Hay líneas o puntos demasiado juntos. Sepárelos.</translation>
    </message>
    <message>
        <source>Hole shapes should not overlap.</source>
        <translation>Los agujeros no deben superponerse.</translation>
    </message>
    <message>
        <source>Hole shapes should be inside a pattern.</source>
        <translation>Los agujeros deben estar dentro de un patrón.</translation>
    </message>
    <message>
        <source>Graphics must be placed inside a pattern.</source>
        <translation>Los gráficos deben colocarse dentro de un patrón.</translation>
    </message>
    <message>
        <source>Pattern outlines and/or holes are intersecting.</source>
        <translation>Los contornos de los patrones o los agujeros se cruzan.</translation>
    </message>
    <message>
        <source>Internal lines cannot overlap the pattern boundary.</source>
        <translation>Las líneas internas no pueden superponerse al contorno del patrón.</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm and its cloth has %3 vertices, more than the %4 one piece can have.</source>
        <translation>La pieza «%1» mide %2 mm y su tejido tiene %3 vértices, más de los %4 que puede tener una pieza.</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm: meshed at a particle distance of %3 mm its cloth could have up to %4 vertices, more than the %5 one piece can have. Is the file in another unit than millimetres?</source>
        <translation>La pieza «%1» mide %2 mm: con una malla a una distancia entre partículas de %3 mm, su tejido podría tener hasta %4 vértices, más de los %5 que puede tener una pieza. ¿Está el archivo en una unidad distinta del milímetro?</translation>
    </message>
    <message>
        <source>Together the %1 pieces of the file could have up to %2 vertices in their cloth at a particle distance of %3 mm, more than the %4 the pieces of one file can have. Is the file in another unit than millimetres?</source>
        <translation>En conjunto, las %1 piezas del archivo podrían tener hasta %2 vértices en su tejido a una distancia entre partículas de %3 mm, más de los %4 que pueden tener las piezas de un archivo. ¿Está el archivo en una unidad distinta del milímetro?</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Synchronization: Start</source>
        <translation>Sincronización: inicio</translation>
    </message>
    <message>
        <source>Synchronization: Recreate Cloth</source>
        <translation>Sincronización: recrear el tejido</translation>
    </message>
    <message>
        <source>Synchronization: Complete</source>
        <translation>Sincronización: completada</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Topstitches.</source>
        <translation>El estilo de puntada debe colocarse sobre pespuntes.</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Seam Line Stitches.</source>
        <translation>El estilo de puntada debe colocarse sobre puntadas de línea de costura.</translation>
    </message>
    <message>
        <source>The segment is too short. Please place the point further away on the line.</source>
        <translation>El segmento es demasiado corto. Coloque el punto más lejos en la línea.</translation>
    </message>
    <message>
        <source>Pattern segments and/or points are intersecting. Please move them apart.</source>
        <translation>Los segmentos o los puntos del patrón se cruzan. Sepárelos.</translation>
    </message>
    <message>
        <source>You may not choose hole boundaries for cutting.</source>
        <translation>No puede elegir los contornos de un agujero para cortar.</translation>
    </message>
    <message>
        <source>Using the Cut function will automatically remove Symmetry. Would you like to proceed?</source>
        <translation>Usar la función Cortar quitará automáticamente la simetría. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Please click inside a pattern.</source>
        <translation>Haga clic dentro de un patrón.</translation>
    </message>
    <message>
        <source>Fabric must be placed on patterns.</source>
        <translation>El tejido debe colocarse sobre patrones.</translation>
    </message>
    <message>
        <source>Please copy a pattern or shape first.</source>
        <translation>Copie primero un patrón o una forma.</translation>
    </message>
    <message>
        <source>A pattern must be selected for symmetric copy.</source>
        <translation>Debe seleccionarse un patrón para la copia simétrica.</translation>
    </message>
    <message>
        <source>This pattern has already been symmetrized. Please remove symmetry and try again.</source>
        <translation>Este patrón ya es simétrico. Quite la simetría e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The pattern must be selected for symmetric copy.</source>
        <translation>Debe seleccionarse el patrón para la copia simétrica.</translation>
    </message>
    <message>
        <source>Overlapping sewing line.</source>
        <translation>Línea de costura superpuesta.</translation>
    </message>
    <message>
        <source>Seam Name:</source>
        <translation>Nombre de la costura:</translation>
    </message>
    <message>
        <source>Pattern segments are too close. Please move them apart (W14005).</source>
        <translation>Los segmentos del patrón están demasiado juntos. Sepárelos (W14005).</translation>
    </message>
    <message>
        <source>Pattern outlines are intersecting. Please decrease the Particle Distance value (W14006).</source>
        <translation>Los contornos de los patrones se cruzan. Reduzca la distancia entre partículas (W14006).</translation>
    </message>
    <message>
        <source>Pattern Name : %1</source>
        <translation>Nombre del patrón: %1</translation>
    </message>
    <message>
        <source>The difference between the sewing lines is disproportionately large, or there is an unusual overlapping of sewing lines.</source>
        <translation>La diferencia entre las líneas de costura es desproporcionada o hay una superposición inusual de líneas de costura.</translation>
    </message>
    <message>
        <source>Stitch Styles can only be applied with Topstitch tools on Top Stitch and/or SeamLine Stitch</source>
        <translation>Los estilos de puntada solo se aplican con las herramientas de pespunte sobre un pespunte o una puntada de línea de costura</translation>
    </message>
    <message>
        <source>Please place on a 3D Button.</source>
        <translation>Colóquelo sobre un botón 3D.</translation>
    </message>
    <message>
        <source>Please place on a 3D Buttonhole.</source>
        <translation>Colóquelo sobre un ojal 3D.</translation>
    </message>
    <message>
        <source>Texture must be placed on patterns.</source>
        <translation>La textura debe colocarse sobre patrones.</translation>
    </message>
    <message>
        <source>It is impossible to unfold the shape on the selected line.</source>
        <translation>No es posible desplegar la forma sobre la línea seleccionada.</translation>
    </message>
    <message>
        <source>It is impossible to Mirror the shape on the selected line.</source>
        <translation>No es posible reflejar la forma sobre la línea seleccionada.</translation>
    </message>
    <message>
        <source>Remove symmetry due to an abnormal error.</source>
        <translation>Se quita la simetría debido a un error anómalo.</translation>
    </message>
    <message>
        <source>Patterns cannot be created with open lines.</source>
        <translation>No se pueden crear patrones con líneas abiertas.</translation>
    </message>
    <message>
        <source>Cannot create internal shape.</source>
        <translation>No se puede crear la forma interna.</translation>
    </message>
    <message>
        <source>It is impossible to Unfold the shape on the selected line.</source>
        <translation>No es posible desplegar la forma sobre la línea seleccionada.</translation>
    </message>
    <message>
        <source>The button styles %1 are not in the library: their buttons take the default style.</source>
        <translation>Los estilos de botón %1 no están en la biblioteca: sus botones toman el estilo predeterminado.</translation>
    </message>
    <message>
        <source>Failed to load AMX file.</source>
        <translation>Error al cargar el archivo AMX.</translation>
    </message>
    <message>
        <source>Failed to load PacX File</source>
        <translation>Error al cargar el archivo PacX</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The PAC file is incompatible with the current version. Do you want to proceed?</source>
        <translation>Se eliminarán todas las líneas de costura. El archivo PAC no es compatible con la versión actual. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The DXF file is incompatible. Do you want to proceed?</source>
        <translation>Se eliminarán todas las líneas de costura. El archivo DXF no es compatible. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Refresh DXF</source>
        <translation>Actualizar DXF</translation>
    </message>
    <message>
        <source>The camera picture could not be saved.</source>
        <translation>No se pudo guardar la foto de la cámara.</translation>
    </message>
    <message>
        <source>Failed to load AMX file. It holds no piece that can be made.</source>
        <translation>Error al cargar el archivo AMX. No contiene ninguna pieza que se pueda crear.</translation>
    </message>
    <message>
        <source>This step makes the garment&apos;s cloth anew, which deletes its recorded animation; Undo does not bring the recording back. Do you want to continue?</source>
        <translation>Este paso vuelve a crear la tela de la prenda, lo que elimina su animación grabada; Deshacer no recupera la grabación. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Failed to cut the patterns. Please adjust the cutting line (internal line).</source>
        <translation>No se pudieron cortar los patrones. Ajuste la línea de corte (línea interna).</translation>
    </message>
    <message>
        <source>This software only supports DXF-AAMA file format. The loaded pattern file is not DXF-AAMA.</source>
        <translation>Este programa solo admite el formato DXF-AAMA. El archivo de patrón cargado no es DXF-AAMA.</translation>
    </message>
</context>
<context>
    <name>PatternList</name>
    <message>
        <source>Invalid file format.</source>
        <translation>Formato de archivo no válido.</translation>
    </message>
    <message>
        <source>Invalid Pattern.</source>
        <translation>Patrón no válido.</translation>
    </message>
    <message>
        <source>Loading Patterns..</source>
        <translation>Cargando patrones..</translation>
    </message>
    <message>
        <source>Do you want to remove redundant Fabrics?</source>
        <translation>¿Desea quitar los tejidos que sobran?</translation>
    </message>
    <message>
        <source>Failed to load. Invalid Shape. Pattern/InternalShape GID = </source>
        <translation>Error al cargar. Forma no válida. GID del patrón/forma interna = </translation>
    </message>
</context>
<context>
    <name>PieceNames</name>
    <message>
        <source>A piece needs a name.</source>
        <translation>Una pieza necesita un nombre.</translation>
    </message>
    <message>
        <source>A piece name holds at most %1 characters; this one has %2.</source>
        <translation>Un nombre de pieza tiene como máximo %1 caracteres; este tiene %2.</translation>
    </message>
    <message>
        <source>A piece name cannot hold line breaks, tabs or other control characters.</source>
        <translation>Un nombre de pieza no puede contener saltos de línea, tabulaciones ni otros caracteres de control.</translation>
    </message>
    <message>
        <source>A piece name cannot hold characters that stand for no character.</source>
        <translation>Un nombre de pieza no puede contener caracteres que no representan ningún carácter.</translation>
    </message>
</context>
<context>
    <name>Piping</name>
    <message>
        <source>The selected Piping is corrupted. This piping will be deleted.</source>
        <translation>El vivo seleccionado está dañado. Se eliminará este vivo.</translation>
    </message>
</context>
<context>
    <name>PlacementOnFabricAction</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>yd</source>
        <translation>yd</translation>
    </message>
</context>
<context>
    <name>PointCache2</name>
    <message>
        <source>The file is not a point cache 2 file.</source>
        <translation>El archivo no es un archivo de caché de puntos 2.</translation>
    </message>
    <message>
        <source>The point cache file has version %1; only version 1 is read.</source>
        <translation>El archivo de caché de puntos tiene la versión %1; solo se lee la versión 1.</translation>
    </message>
    <message>
        <source>The point cache file&apos;s header is damaged.</source>
        <translation>El encabezado del archivo de caché de puntos está dañado.</translation>
    </message>
    <message>
        <source>The point cache file ends before its last sample.</source>
        <translation>El archivo de caché de puntos termina antes de su última muestra.</translation>
    </message>
</context>
<context>
    <name>Preference</name>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>Reinicie el programa para aplicar los cambios.</translation>
    </message>
</context>
<context>
    <name>PuckeringProperty</name>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Seam Side</source>
        <translation>Lado de la costura</translation>
    </message>
    <message>
        <source>Opposite Side</source>
        <translation>Lado opuesto</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Dentro</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Fuera</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Algodón</translation>
    </message>
    <message>
        <source>Denim</source>
        <translation>Denim</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Cuero</translation>
    </message>
    <message>
        <source>Windbreaker</source>
        <translation>Cortavientos</translation>
    </message>
    <message>
        <source>Polyester (Padding)</source>
        <translation>Poliéster (guata)</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>The file could not be created: %1</source>
        <translation>No se pudo crear el archivo: %1</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>No se pudo escribir el archivo: %1</translation>
    </message>
    <message>
        <source>The file could not be put in place: %1</source>
        <translation>No se pudo colocar el archivo en su sitio: %1</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>The written file does not read back: %1</source>
        <translation>El archivo escrito no se pudo volver a leer: %1</translation>
    </message>
</context>
<context>
    <name>SceneGraph</name>
    <message>
        <source>Failed to read the ZPrj file, %1 file is not exist.</source>
        <translation>Error al leer el archivo ZPrj: el archivo %1 no existe.</translation>
    </message>
    <message>
        <source>Failed to save AVT file.</source>
        <translation>Error al guardar el archivo AVT.</translation>
    </message>
    <message>
        <source>Invalid file. Mismatched joint name.</source>
        <translation>Archivo no válido. El nombre de la articulación no coincide.</translation>
    </message>
    <message>
        <source>Avatar data not found.</source>
        <translation>No se encontraron datos del avatar.</translation>
    </message>
    <message>
        <source>Failed to load Accessory.</source>
        <translation>Error al cargar el accesorio.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Error al cargar. El archivo se creó con una versión posterior.</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>No hay ningún avatar coincidente.</translation>
    </message>
    <message>
        <source>Invalid ACC file path.</source>
        <translation>Ruta del archivo ACC no válida.</translation>
    </message>
    <message>
        <source>Loading ACC Map</source>
        <translation>Cargando mapa ACC</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>Cargando animación</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Saving Animation</source>
        <translation>Guardando animación</translation>
    </message>
    <message>
        <source>Invalid Avatar Hair file path.</source>
        <translation>Ruta del archivo de pelo del avatar no válida.</translation>
    </message>
    <message>
        <source>Invalid Avatar Left Shoe file path.</source>
        <translation>Ruta del archivo del zapato izquierdo del avatar no válida.</translation>
    </message>
    <message>
        <source>Invalid Avatar Right Shoe file path.</source>
        <translation>Ruta del archivo del zapato derecho del avatar no válida.</translation>
    </message>
    <message>
        <source>Invalid Avatar Size file path.</source>
        <translation>Ruta del archivo de talla del avatar no válida.</translation>
    </message>
    <message>
        <source>Invalid Arrangement Bounding Volume file path.</source>
        <translation>Ruta del archivo de volumen envolvente de colocación no válida.</translation>
    </message>
    <message>
        <source>Invalid Arrangement Point file path.</source>
        <translation>Ruta del archivo de puntos de colocación no válida.</translation>
    </message>
    <message>
        <source>Invalid Pose file path.</source>
        <translation>Ruta del archivo de pose no válida.</translation>
    </message>
    <message>
        <source>Failed to read the Avatar meta file - avatarModelPath</source>
        <translation>Error al leer el metarchivo del avatar - avatarModelPath</translation>
    </message>
    <message>
        <source>No Avatar found.</source>
        <translation>No se encontró ningún avatar.</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Error al cargar. La escala de importación debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Loading OBJ</source>
        <translation>Cargando OBJ</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>Cargando STL</translation>
    </message>
    <message>
        <source>Failed to Load Avatar - No Body Skin Controller.</source>
        <translation>Error al cargar el avatar - no hay controlador de piel del cuerpo.</translation>
    </message>
    <message>
        <source>Failed to Load Avatar.</source>
        <translation>Error al cargar el avatar.</translation>
    </message>
    <message>
        <source>Load FBX file</source>
        <translation>Cargar archivo FBX</translation>
    </message>
    <message>
        <source>Error root node.</source>
        <translation>Error en el nodo raíz.</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>Error al cargar. El archivo no tiene ningún nodo de malla.</translation>
    </message>
    <message>
        <source>Failed to load file. Difference in vertex count. Please check if the vertex counts of Object and Vertex Cache are same.</source>
        <translation>Error al cargar el archivo. El número de vértices es distinto. Compruebe que el objeto y la caché de vértices tengan el mismo número de vértices.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
    <message>
        <source>Import Maya Cache</source>
        <translation>Importar caché de Maya</translation>
    </message>
    <message>
        <source>XML file not found. Animation data could not be loaded properly.</source>
        <translation>No se encontró el archivo XML. Los datos de animación no se pudieron cargar correctamente.</translation>
    </message>
    <message>
        <source>Start or end time includes negative value.
We only provides non-negative value for those time values.
So if you want to shift the values to non-negatives, press YES button.
If not, press NO button and the import process will be aborted.</source>
        <translation>El tiempo inicial o final contiene un valor negativo.
Solo se admiten valores no negativos para esos tiempos.
Si desea desplazar los valores a no negativos, pulse SÍ.
Si no, pulse NO y se cancelará la importación.</translation>
    </message>
    <message>
        <source>Failed to load XML file. The input data is invalid.</source>
        <translation>Error al cargar el archivo XML. Los datos de entrada no son válidos.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Error al cargar el archivo.</translation>
    </message>
    <message>
        <source>Failed to load cache data. The start and end times are the same.</source>
        <translation>Error al cargar los datos de caché. Los tiempos inicial y final son iguales.</translation>
    </message>
    <message>
        <source>Import Point Cache</source>
        <translation>Importar caché de puntos</translation>
    </message>
    <message>
        <source>Import MDD Cache</source>
        <translation>Importar caché MDD</translation>
    </message>
    <message>
        <source>Loading Cloth</source>
        <translation>Cargando prenda</translation>
    </message>
    <message>
        <source>Failed to load ZPAC file.</source>
        <translation>Error al cargar el archivo ZPAC.</translation>
    </message>
    <message>
        <source>Failed to load PAC file.</source>
        <translation>Error al cargar el archivo PAC.</translation>
    </message>
    <message>
        <source>Corrupted file.</source>
        <translation>Archivo dañado.</translation>
    </message>
    <message>
        <source>This file was created in very initial version. For safety drape again patterns using &quot;Initilalize Pattern Arrangement&quot; function if they include inner shapes like pockets or buttons.</source>
        <translation>Este archivo se creó con una versión muy antigua. Por seguridad, vuelva a drapear los patrones con la función «Inicializar la colocación de patrones» si incluyen formas internas como bolsillos o botones.</translation>
    </message>
    <message>
        <source>Cannot fit the garment to Avatar. Avatar Size data not found. Please load the Avatar Size data.</source>
        <translation>No se puede ajustar la prenda al avatar. No se encontraron datos de talla del avatar. Cargue los datos de talla del avatar.</translation>
    </message>
    <message>
        <source>The garment&apos;s pieces could not be written.</source>
        <translation>No se pudieron escribir las piezas de la prenda.</translation>
    </message>
    <message>
        <source>Saving Cloth file</source>
        <translation>Guardando archivo de prenda</translation>
    </message>
    <message>
        <source>Failed to save PAC file.</source>
        <translation>Error al guardar el archivo PAC.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>No se pudo crear una carpeta temporal para él.</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Compression</source>
        <translation>Error al guardar el archivo ZPAC durante la compresión</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Header Creation</source>
        <translation>Error al guardar el archivo ZPAC durante la creación del encabezado</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved garment:</source>
        <translation>No se encontraron estos archivos y quedaron fuera de la prenda guardada:</translation>
    </message>
    <message>
        <source>Failed to read the Project meta file - </source>
        <translation>Error al leer el metarchivo del proyecto - </translation>
    </message>
    <message>
        <source>Failed to read the Project file - </source>
        <translation>Error al leer el archivo de proyecto - </translation>
    </message>
    <message>
        <source>Failed to load the Project file. The file was created in a higher version.</source>
        <translation>Error al cargar el archivo de proyecto. El archivo se creó con una versión posterior.</translation>
    </message>
    <message>
        <source>Failed to read AVT file.</source>
        <translation>Error al leer el archivo AVT.</translation>
    </message>
    <message>
        <source>The project uses these files from outside it:
%1</source>
        <translation>El proyecto usa estos archivos externos:
%1</translation>
    </message>
    <message>
        <source>Incompatible with the current Avatar.</source>
        <translation>No es compatible con el avatar actual.</translation>
    </message>
    <message>
        <source>Some buttons or buttonholes of this file named a style the file does not hold: they have the default style.</source>
        <translation>Algunos botones u ojales de este archivo indican un estilo que el archivo no contiene: tienen el estilo predeterminado.</translation>
    </message>
    <message>
        <source>Failed to read the Project file.</source>
        <translation>Error al leer el archivo de proyecto.</translation>
    </message>
    <message>
        <source>This is not a project file: it is a .%1 file.</source>
        <translation>No es un archivo de proyecto: es un archivo .%1.</translation>
    </message>
    <message>
        <source>This is not a project file.</source>
        <translation>No es un archivo de proyecto.</translation>
    </message>
    <message>
        <source>Failed to load. This is not an avatar file: it is a .%1 file.</source>
        <translation>Error al cargar. No es un archivo de avatar: es un archivo .%1.</translation>
    </message>
    <message>
        <source>Failed to read the Avatar file.</source>
        <translation>Error al leer el archivo de avatar.</translation>
    </message>
    <message>
        <source>Its faces make no triangle.</source>
        <translation>Sus caras no forman ningún triángulo.</translation>
    </message>
    <message>
        <source>The file holds no body that a skeleton moves.</source>
        <translation>El archivo no contiene ningún cuerpo que mueva un esqueleto.</translation>
    </message>
    <message>
        <source>Its nodes place the body beyond any scene: the file is damaged.</source>
        <translation>Sus nodos sitúan el cuerpo fuera de toda escena: el archivo está dañado.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a picture (%1).</source>
        <translation>Error al cargar. No es un archivo de prenda: es una imagen (%1).</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a text file.</source>
        <translation>Error al cargar. No es un archivo de prenda: es un archivo de texto.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file.</source>
        <translation>Error al cargar. No es un archivo de prenda.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a .%1 file.</source>
        <translation>Error al cargar. No es un archivo de prenda: es un archivo .%1.</translation>
    </message>
    <message>
        <source>Its compressed content is cut short or damaged.</source>
        <translation>Su contenido comprimido está incompleto o dañado.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: its archive holds no garment.</source>
        <translation>Error al cargar. No es un archivo de prenda: su archivo comprimido no contiene ninguna prenda.</translation>
    </message>
    <message>
        <source>The garment&apos;s first record is cut short or damaged.</source>
        <translation>El primer registro de la prenda está incompleto o dañado.</translation>
    </message>
    <message>
        <source>The garment&apos;s save history is damaged.</source>
        <translation>El historial de guardado de la prenda está dañado.</translation>
    </message>
    <message>
        <source>The file ends before the garment does: it was cut short.</source>
        <translation>El archivo termina antes que la prenda: está incompleto.</translation>
    </message>
    <message>
        <source>A part of the garment (its pieces, seams or trims) cannot be read: the file is damaged.</source>
        <translation>No se puede leer una parte de la prenda (sus piezas, costuras o avíos): el archivo está dañado.</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file</source>
        <translation>Error al guardar el archivo ZPAC</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>El archivo que hay allí se conserva tal como estaba.</translation>
    </message>
    <message>
        <source>Failed to read the Project file - %1</source>
        <translation>Error al leer el archivo de proyecto - %1</translation>
    </message>
    <message>
        <source>Failed to load the scene prop.</source>
        <translation>Error al cargar el objeto de escena.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the last of the %1 frames its header counts.</source>
        <translation>El archivo está truncado: termina antes del último de los %1 fotogramas que cuenta su encabezado.</translation>
    </message>
    <message>
        <source>This is not an accessory file: it is a .%1 file.</source>
        <translation>No es un archivo de accesorio: es un archivo .%1.</translation>
    </message>
    <message>
        <source>Its mapping file %1 does not fit the avatar.</source>
        <translation>Su archivo de correspondencia %1 no se ajusta al avatar.</translation>
    </message>
</context>
<context>
    <name>SeamAllowanceProperty</name>
    <message>
        <source>Failed to read the Seam Allowance preset. Unzip error.</source>
        <translation>Error al leer el ajuste predefinido de margen de costura. Error de descompresión.</translation>
    </message>
    <message>
        <source>Failed to read the Seam Allowance preset %1.</source>
        <translation>No se pudo leer el ajuste predefinido de margen de costura %1.</translation>
    </message>
    <message>
        <source>Its record is cut short or damaged.</source>
        <translation>Su registro está incompleto o dañado.</translation>
    </message>
</context>
<context>
    <name>Shape</name>
    <message>
        <source>Optimizing Geometry</source>
        <translation>Optimizando la geometría</translation>
    </message>
    <message>
        <source>Updating Geometry</source>
        <translation>Actualizando la geometría</translation>
    </message>
</context>
<context>
    <name>Shape2D</name>
    <message>
        <source>The selected internal lines must form one continuous line.</source>
        <translation>Las líneas internas seleccionadas deben formar una línea continua.</translation>
    </message>
    <message>
        <source>The internal line must intersect the pattern boundary.</source>
        <translation>La línea interna debe cruzar el contorno del patrón.</translation>
    </message>
    <message>
        <source>The internal line cannot intersect itself.</source>
        <translation>La línea interna no puede cruzarse a sí misma.</translation>
    </message>
</context>
<context>
    <name>SimulationProperties</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
</context>
<context>
    <name>StitchProperty</name>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Espalda</translation>
    </message>
    <message>
        <source>Failed to save Stitch Preset.(.ss)</source>
        <translation>Error al guardar el ajuste predefinido de puntada (.ss)</translation>
    </message>
    <message>
        <source>Failed to save stitch preset while compressing.</source>
        <translation>Error al guardar el ajuste predefinido de puntada durante la compresión.</translation>
    </message>
    <message>
        <source>Failed to save stitch preset(.STP)</source>
        <translation>Error al guardar el ajuste predefinido de puntada (.STP)</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Algodón</translation>
    </message>
    <message>
        <source>Polyester</source>
        <translation>Poliéster</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>Seda</translation>
    </message>
    <message>
        <source>Failed to read the stitch preset - unzip error</source>
        <translation>Error al leer el ajuste predefinido de puntada - error de descompresión</translation>
    </message>
</context>
<context>
    <name>StlLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>Cargando STL</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. No facet of the STL file has three distinct corners.</source>
        <translation>Error al cargar. Archivo dañado. Ninguna faceta del archivo STL tiene tres vértices distintos.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The STL file ends inside a facet: no loop is closed by &quot;endloop&quot;.</source>
        <translation>Error al cargar. Archivo dañado. El archivo STL termina dentro de una faceta: ningún bucle se cierra con «endloop».</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Error al cargar. La escala de importación debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The %1 on line %2 of the STL file does not hold three numbers.</source>
        <translation>Error al cargar. Archivo dañado. El %1 de la línea %2 del archivo STL no contiene tres números.</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>Error al cargar. Con esta escala de importación la malla superaría los 10 km.</translation>
    </message>
    <message>
        <source>Failed to load. The STL file is cut short: it ends before its &quot;endsolid&quot; line.</source>
        <translation>Error al cargar. El archivo STL está truncado: termina antes de su línea «endsolid».</translation>
    </message>
    <message>
        <source>Failed to load. Binary STL not supported - W14004</source>
        <translation>Error al cargar. No se admite STL binario - W14004</translation>
    </message>
</context>
<context>
    <name>ThickRegion</name>
    <message>
        <source>Stitch might appear in wrong shape around the corners of patterns. Please adjust the offset value of the Stitch Style.</source>
        <translation>La puntada podría verse deformada en las esquinas de los patrones. Ajuste el valor de desplazamiento del estilo de puntada.</translation>
    </message>
</context>
<context>
    <name>TopStitchStyleProperty</name>
    <message>
        <source>Failed to save Stitch Style Property Preset.</source>
        <translation>Error al guardar el ajuste predefinido de propiedades del estilo de puntada.</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style Property Preset during compression.</source>
        <translation>Error al guardar el ajuste predefinido de propiedades del estilo de puntada durante la compresión.</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style preset (SST).</source>
        <translation>Error al guardar el ajuste predefinido de estilo de puntada (SST).</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>El archivo que hay allí se conserva tal como estaba.</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset.</source>
        <translation>Error al leer el ajuste predefinido de estilo de costura.</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset. Unzip error.</source>
        <translation>Error al leer el ajuste predefinido de estilo de costura. Error de descompresión.</translation>
    </message>
</context>
<context>
    <name>VDFbxSkeletonMesh</name>
    <message>
        <source>Loading Materials</source>
        <translation>Cargando materiales</translation>
    </message>
    <message>
        <source>FbxSkin::eDualQuaternion or FbxSkin::eBlend is not supported.</source>
        <translation>No se admite FbxSkin::eDualQuaternion ni FbxSkin::eBlend.</translation>
    </message>
    <message>
        <source>Loading Vertex</source>
        <translation>Cargando vértices</translation>
    </message>
</context>
<context>
    <name>Velira</name>
    <message>
        <source>The bug report could not be written: %1</source>
        <translation>No se pudo escribir el informe de errores: %1</translation>
    </message>
    <message>
        <source>Please capture this screen. </source>
        <translation>Haga una captura de esta pantalla. </translation>
    </message>
    <message>
        <source>The program has experienced an unexpected error and needs to close. We are sorry for the inconvenience. Please send the bug report to Support to resolve the problem (E11000).</source>
        <translation>El programa ha sufrido un error inesperado y debe cerrarse. Lamentamos las molestias. Envíe el informe de errores al servicio de asistencia para resolver el problema (E11000).</translation>
    </message>
</context>
<context>
    <name>Velira::Archives</name>
    <message>
        <source>Failed to save function. WriteFileDataInZipFile().</source>
        <translation>Error en la función de guardado. WriteFileDataInZipFile().</translation>
    </message>
    <message>
        <source>The archive could not be started.</source>
        <translation>No se pudo crear el archivo comprimido.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>No se pudo leer %1.</translation>
    </message>
    <message>
        <source>%1 could not be stored.</source>
        <translation>No se pudo añadir %1 al archivo comprimido.</translation>
    </message>
    <message>
        <source>The archive could not be finished.</source>
        <translation>No se pudo finalizar el archivo comprimido.</translation>
    </message>
    <message>
        <source>Its content would take more room than the disk has free.</source>
        <translation>Su contenido ocuparía más espacio del que queda libre en el disco.</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>No se pudo escribir su contenido en la carpeta temporal del programa.</translation>
    </message>
    <message>
        <source>Its archive holds no file.</source>
        <translation>Su archivo comprimido no contiene ningún archivo.</translation>
    </message>
    <message>
        <source>Its archive names no file the program may take out of it.</source>
        <translation>Su archivo comprimido no nombra ningún archivo que el programa pueda extraer.</translation>
    </message>
    <message>
        <source>Its archive cannot be read: the file is cut short or damaged.</source>
        <translation>No se puede leer su archivo comprimido: el archivo está incompleto o dañado.</translation>
    </message>
    <message>
        <source>A part of its archive is damaged.</source>
        <translation>Una parte de su archivo comprimido está dañada.</translation>
    </message>
    <message>
        <source>Its archive holds more than %1 files, more than the program takes from one file.</source>
        <translation>Su archivo comprimido contiene más de %1 archivos, más de los que el programa toma de un solo archivo.</translation>
    </message>
    <message>
        <source>Its archive unpacks to more than %1, more than the program takes from one file.</source>
        <translation>Su archivo comprimido se descomprime en más de %1, más de lo que el programa toma de un solo archivo.</translation>
    </message>
</context>
<context>
    <name>Velira::BodySegment</name>
    <message>
        <source>Joint Index 0 is less than zero.</source>
        <translation>El índice de articulación 0 es menor que cero.</translation>
    </message>
    <message>
        <source>Joint Index 1 is less than zero.</source>
        <translation>El índice de articulación 1 es menor que cero.</translation>
    </message>
</context>
<context>
    <name>Velira::Camera</name>
    <message>
        <source>Saving Camera Projection</source>
        <translation>Guardando proyección de cámara</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Loading Camera Projection</source>
        <translation>Cargando proyección de cámara</translation>
    </message>
    <message>
        <source>Saving Camera Transformation</source>
        <translation>Guardando transformación de cámara</translation>
    </message>
    <message>
        <source>Loading Camera Transformation</source>
        <translation>Cargando transformación de cámara</translation>
    </message>
</context>
<context>
    <name>Velira::ContentExtraction</name>
    <message>
        <source>Failed to load. Invalid file path.</source>
        <translation>Error al cargar. Ruta de archivo no válida.</translation>
    </message>
    <message>
        <source>The program is not allowed to read the file.</source>
        <translation>El programa no tiene permiso para leer el archivo.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>El archivo está incompleto: termina antes que su contenido.</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>No se pudo escribir su contenido en la carpeta temporal del programa.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Error al cargar el archivo.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFDrawing</name>
    <message>
        <source>Failed to initialize DXF loader.</source>
        <translation>Error al inicializar el cargador DXF.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFLoader</name>
    <message numerus="yes">
        <source>%n line(s) lying outside every piece: base lines are drawn on pieces only.</source>
        <translation>
            <numerusform>%n línea está fuera de toda pieza: las líneas base solo se dibujan sobre piezas.</numerusform>
            <numerusform>%n líneas están fuera de toda pieza: las líneas base solo se dibujan sobre piezas.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a binary DXF file, which cannot be read; save it as an ASCII DXF file and import that.</source>
        <translation>Es un archivo DXF binario, que no se puede leer; guárdelo como DXF ASCII e importe ese.</translation>
    </message>
    <message>
        <source>Failed to load DXF file.</source>
        <translation>Error al cargar el archivo DXF.</translation>
    </message>
    <message>
        <source>the ENTITIES section</source>
        <translation>la sección ENTITIES</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot;</source>
        <translation>el bloque «%1»</translation>
    </message>
    <message>
        <source>The file is damaged in %1: %2.</source>
        <translation>El archivo está dañado en %1: %2.</translation>
    </message>
    <message>
        <source>The sample size %1 is none of the file&apos;s sizes; %2 is taken instead.</source>
        <translation>La talla base %1 no es ninguna de las tallas del archivo; se toma %2 en su lugar.</translation>
    </message>
    <message>
        <source>At this import scale the pattern would reach %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within.</source>
        <translation>Con esta escala de importación, el patrón llegaría a %1 m del origen del dibujo, más allá de los 10 km en los que cabe cualquier prenda.</translation>
    </message>
    <message>
        <source>The pattern reaches %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within. Is the file in another unit than millimetres?</source>
        <translation>El patrón llega a %1 m del origen del dibujo, más allá de los 10 km en los que cabe cualquier prenda. ¿Está el archivo en una unidad distinta del milímetro?</translation>
    </message>
    <message>
        <source>The file holds no DXF section.</source>
        <translation>El archivo no contiene ninguna sección DXF.</translation>
    </message>
    <message>
        <source>The file is damaged: a position in it is no number.</source>
        <translation>El archivo está dañado: una posición en él no es un número.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>El archivo está incompleto: termina antes que su contenido.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPatternBuilder</name>
    <message>
        <source>it has neither a closed cut line nor a sew line</source>
        <translation>no tiene ni línea de corte cerrada ni línea de costura</translation>
    </message>
    <message>
        <source>its outline runs back onto itself</source>
        <translation>su contorno vuelve sobre sí mismo</translation>
    </message>
    <message>
        <source>its outline has fewer than 3 points</source>
        <translation>su contorno tiene menos de 3 puntos</translation>
    </message>
    <message>
        <source>points of its outline lie on top of each other</source>
        <translation>hay puntos de su contorno superpuestos</translation>
    </message>
    <message>
        <source>lines or points of its outline are too close together</source>
        <translation>hay líneas o puntos de su contorno demasiado juntos</translation>
    </message>
    <message>
        <source>its outline crosses itself</source>
        <translation>su contorno se cruza a sí mismo</translation>
    </message>
    <message>
        <source>Piece %1</source>
        <translation>Pieza %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>«%1»: %2.</translation>
    </message>
    <message>
        <source>No piece of the file could be imported.</source>
        <translation>No se pudo importar ninguna pieza del archivo.</translation>
    </message>
    <message>
        <source>Some of the file was not imported:</source>
        <translation>Parte del archivo no se importó:</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPiece</name>
    <message>
        <source>&quot;%1&quot; has no size %2: it keeps the sample size&apos;s shape there.</source>
        <translation>«%1» no tiene talla %2: conserva ahí la forma de la talla base.</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: its outline does not correspond to the sample size&apos;s; the piece keeps the sample size&apos;s shape there.</source>
        <translation>Talla %1 de «%2»: su contorno no corresponde al de la talla base; la pieza conserva ahí la forma de la talla base.</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: some internal lines do not correspond to the sample size&apos;s; they keep their shape there.</source>
        <translation>Talla %1 de «%2»: algunas líneas internas no corresponden a las de la talla base; conservan ahí su forma.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFWriter</name>
    <message>
        <source>Unnamed piece %1</source>
        <translation>Pieza sin nombre %1</translation>
    </message>
</context>
<context>
    <name>Velira::Image</name>
    <message>
        <source>Failed to load the image file. Unsupported image bits (48-bit or 64-bit color).</source>
        <translation>Error al cargar el archivo de imagen. Profundidad de imagen no admitida (color de 48 o 64 bits).</translation>
    </message>
    <message>
        <source>Failed to create OpenGL texture.</source>
        <translation>Error al crear la textura OpenGL.</translation>
    </message>
    <message>
        <source>Failed to change texture color - not enough memory.</source>
        <translation>Error al cambiar el color de la textura - memoria insuficiente.</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLibrary</name>
    <message>
        <source>The stitch picture cannot be made: the stitch length and the thread thickness must be above zero, and the space between stitches must not be below zero.</source>
        <translation>No se puede crear la imagen de la puntada: la longitud de puntada y el grosor del hilo deben ser mayores que cero, y el espacio entre puntadas no puede ser menor que cero.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: no picture is given.</source>
        <translation>No se puede crear la imagen de la puntada: no se ha indicado ninguna imagen.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: the picture %1 does not exist.</source>
        <translation>No se puede crear la imagen de la puntada: la imagen %1 no existe.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: it is not a kind of picture the program reads.</source>
        <translation>No se puede crear la imagen de la puntada a partir de %1: no es un tipo de imagen que el programa pueda leer.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: the picture cannot be read; the file may be damaged.</source>
        <translation>No se puede crear la imagen de la puntada a partir de %1: no se puede leer la imagen; es posible que el archivo esté dañado.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1 at this stitch length and thread thickness: it would be too large, or too small to show.</source>
        <translation>No se puede crear la imagen de la puntada a partir de %1 con esta longitud de puntada y este grosor del hilo: sería demasiado grande, o demasiado pequeña para mostrarse.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: pictures of %2 bits per pixel cannot be used. Save the picture with 8 bits per colour channel and choose it again.</source>
        <translation>No se puede crear la imagen de la puntada a partir de %1: no se pueden usar imágenes de %2 bits por píxel. Guarde la imagen con 8 bits por canal de color y vuelva a elegirla.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: its colours cannot be converted.</source>
        <translation>No se puede crear la imagen de la puntada a partir de %1: no se pueden convertir sus colores.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be saved as %1.</source>
        <translation>No se puede guardar la imagen de la puntada como %1.</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLoading</name>
    <message>
        <source>Unsupported Image file type : </source>
        <translation>Tipo de archivo de imagen no admitido: </translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>No se pudo escribir la imagen.</translation>
    </message>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
It is damaged or cut short, or larger than the program takes.</source>
        <translation>Error al cargar la imagen «%1».
Está dañada o incompleta, o es más grande de lo que admite el programa.</translation>
    </message>
</context>
<context>
    <name>Velira::InterchangeXml</name>
    <message>
        <source>Its elements nest more than %1 levels deep, more than the program takes from one file.</source>
        <translation>Sus elementos se anidan a más de %1 niveles de profundidad, más de lo que el programa toma de un solo archivo.</translation>
    </message>
    <message>
        <source>Parse error at line %1, column %2:
%3 - %4</source>
        <translation>Error de análisis en la línea %1, columna %2:
%3 - %4</translation>
    </message>
</context>
<context>
    <name>Velira::Library</name>
    <message>
        <source>Failed to Create GL Call List.</source>
        <translation>Error al crear la lista de llamadas GL.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
    <message>
        <source>Load Arrangement Bounding Volume</source>
        <translation>Cargar volumen envolvente de colocación</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Error al cargar. El archivo se creó con una versión posterior.</translation>
    </message>
    <message>
        <source>Load Arrangement Point</source>
        <translation>Cargar puntos de colocación</translation>
    </message>
    <message>
        <source>Failed to load the Arrangement file. The file was created in a higher version.</source>
        <translation>Error al cargar el archivo de colocación. El archivo se creó con una versión posterior.</translation>
    </message>
</context>
<context>
    <name>Velira::Messages</name>
    <message>
        <source>Failed to save %1.</source>
        <translation>No se pudo guardar %1.</translation>
    </message>
</context>
<context>
    <name>Velira::SceneGraph</name>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
</context>
<context>
    <name>Velira::TemporaryFolders</name>
    <message>
        <source>There is no space left in the temporary folder path. Please free some space or select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>No queda espacio en la carpeta temporal. Libere espacio o seleccione otra carpeta para guardar los archivos temporales.  El programa necesita una carpeta temporal para funcionar correctamente.</translation>
    </message>
    <message>
        <source>Permission access denied to the temporary folder path. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>Acceso denegado a la carpeta temporal. Seleccione otra carpeta para guardar los archivos temporales.  El programa necesita una carpeta temporal para funcionar correctamente.</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>Carpeta temporal</translation>
    </message>
    <message>
        <source>There is no space left in - %1, log=%2</source>
        <translation>No queda espacio en - %1, registro=%2</translation>
    </message>
    <message>
        <source>There is no read/write permission in - %1, log=%2</source>
        <translation>Sin permiso de lectura/escritura en - %1, registro=%2</translation>
    </message>
</context>
<context>
    <name>Velira::Texture</name>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
File not found.</source>
        <translation>Error al cargar la imagen «%1».
No se encuentra el archivo.</translation>
    </message>
    <message>
        <source>The picture&apos;s colour is left as it was.</source>
        <translation>El color de la imagen se deja como estaba.</translation>
    </message>
    <message>
        <source>No relief is made from it.</source>
        <translation>No se crea ningún relieve a partir de ella.</translation>
    </message>
</context>
<context>
    <name>VertexCacheExport</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>Exportando caché de vértices</translation>
    </message>
</context>
<context>
    <name>View3DBase</name>
    <message>
        <source>Folding</source>
        <translation>Plegado</translation>
    </message>
    <message>
        <source>Draping</source>
        <translation>Drapeado</translation>
    </message>
    <message>
        <source>Buttons with negative thread lengths could make the simulation unstable. Do you want to continue?</source>
        <translation>Los botones con longitudes de hilo negativas pueden hacer inestable la simulación. ¿Desea continuar?</translation>
    </message>
</context>
</TS>
