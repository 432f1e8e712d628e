<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnimationEditor</name>
    <message>
        <source>ANIMATION EDITOR</source>
        <translation>EDITOR DE ANIMACIÓN</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Fotograma</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation>Editor de animación</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Set Main Camera</source>
        <translation>Definir cámara principal</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>Calidad de simulación</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Fotograma inicial</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Fotograma final</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Unidad de visualización</translation>
    </message>
    <message>
        <source>Frame Stepping</source>
        <translation>Paso de fotogramas</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Tiempo inicial</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Tiempo final</translation>
    </message>
    <message>
        <source>The end frame value should be higher than the start frame value.</source>
        <translation>El fotograma final debe ser mayor que el fotograma inicial.</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Tiempo real</translation>
    </message>
</context>
<context>
    <name>ArrangementPropertyWidget</name>
    <message>
        <source>Point Name</source>
        <translation>Nombre del punto</translation>
    </message>
    <message>
        <source>Shape Style</source>
        <translation>Estilo de forma</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
</context>
<context>
    <name>AvatarPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>Tipo de malla</translation>
    </message>
    <message>
        <source>Element Count</source>
        <translation>Número de elementos</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Skin Offset</source>
        <translation>Desplazamiento de la piel</translation>
    </message>
    <message>
        <source>Static Friction Coefficient</source>
        <translation>Coeficiente de fricción estática</translation>
    </message>
    <message>
        <source>Kinetic Friction Coefficient</source>
        <translation>Coeficiente de fricción dinámica</translation>
    </message>
    <message>
        <source>Material (Selected)</source>
        <translation>Material (selección)</translation>
    </message>
</context>
<context>
    <name>ButtonPropertyWidget</name>
    <message>
        <source>Thread Length (mm)</source>
        <translation>Longitud del hilo (mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>Longitud del hilo (cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>Longitud del hilo (pulgada)</translation>
    </message>
</context>
<context>
    <name>ButtonStyleItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>Asignar a los patrones seleccionados</translation>
    </message>
</context>
<context>
    <name>ButtonStyleListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AÑADIR</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIAR</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>ASIGNAR</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Asignar a un tejido nuevo</translation>
    </message>
</context>
<context>
    <name>ButtonStylePropertyWidget</name>
    <message>
        <source>Button</source>
        <translation>Botón</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>Ojal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Bind Position</source>
        <translation>Posición de unión</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
</context>
<context>
    <name>DecorStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>Prolongar inicio</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>Prolongar final</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Curva</translation>
    </message>
</context>
<context>
    <name>DialogAccFileMaker</name>
    <message>
        <source>Target Avatar</source>
        <translation>Avatar de destino</translation>
    </message>
    <message>
        <source>COLLADA File Path</source>
        <translation>Ruta del archivo COLLADA</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Thumbnail Image</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Mapping data</source>
        <translation>Datos de correspondencia</translation>
    </message>
    <message>
        <source>Avatar ID List</source>
        <translation>Lista de ID de avatares</translation>
    </message>
    <message>
        <source>Skin Texture</source>
        <translation>Textura de piel</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>Pelo</translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation>Zapatos</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODO</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Accessory File (*.dae)</source>
        <translation>Archivo de accesorio (*.dae)</translation>
    </message>
    <message>
        <source>Invalid COLLADA File Path</source>
        <translation>Ruta del archivo COLLADA no válida</translation>
    </message>
    <message>
        <source>Invalid Thumbnail File Path</source>
        <translation>Ruta de la miniatura no válida</translation>
    </message>
    <message>
        <source>Create mapping data</source>
        <translation>Crear datos de correspondencia</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Create accessory meta file</source>
        <translation>Crear metarchivo del accesorio</translation>
    </message>
    <message>
        <source>Create accessory file</source>
        <translation>Crear archivo de accesorio</translation>
    </message>
    <message>
        <source>Failed to save zacs file.</source>
        <translation>Error al guardar el archivo zacs.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Completado.</translation>
    </message>
    <message>
        <source>Accessory Maker</source>
        <translation>Creador de accesorios</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>No se pudo crear una carpeta temporal para él.</translation>
    </message>
</context>
<context>
    <name>DialogAvatarEditor</name>
    <message>
        <source>No avatar size data found.</source>
        <translation>No se encontraron datos de talla del avatar.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Failed to load the DAE file. Please reexamine the DAE file.</source>
        <translation>Error al cargar el archivo DAE. Revise el archivo DAE.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Archivo no encontrado.</translation>
    </message>
    <message>
        <source>AVATAR</source>
        <translation>AVATAR</translation>
    </message>
    <message>
        <source>HAIR</source>
        <translation>PELO</translation>
    </message>
    <message>
        <source>SHOES</source>
        <translation>ZAPATOS</translation>
    </message>
    <message>
        <source>SELECT AVATAR</source>
        <translation>ELEGIR AVATAR</translation>
    </message>
    <message>
        <source>BODY TYPE</source>
        <translation>TIPO DE CUERPO</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>ALTURA</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>LONGITUD</translation>
    </message>
    <message>
        <source>WIDTH</source>
        <translation>ANCHO</translation>
    </message>
    <message>
        <source>To Neck</source>
        <translation>Hasta el cuello</translation>
    </message>
    <message>
        <source>To Waist</source>
        <translation>Hasta la cintura</translation>
    </message>
    <message>
        <source>To Hip</source>
        <translation>Hasta la cadera</translation>
    </message>
    <message>
        <source>To Knee</source>
        <translation>Hasta la rodilla</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabeza</translation>
    </message>
    <message>
        <source>Neck</source>
        <translation>Cuello</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Espalda</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>Hombro</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Brazo</translation>
    </message>
    <message>
        <source>Upper Arm</source>
        <translation>Parte superior del brazo</translation>
    </message>
    <message>
        <source>Upper Chest</source>
        <translation>Pecho alto</translation>
    </message>
    <message>
        <source>Upper Back</source>
        <translation>Espalda alta</translation>
    </message>
    <message>
        <source>Chest</source>
        <translation>Pecho</translation>
    </message>
    <message>
        <source>Waist</source>
        <translation>Cintura</translation>
    </message>
    <message>
        <source>Hip</source>
        <translation>Cadera</translation>
    </message>
    <message>
        <source>Bicep</source>
        <translation>Bíceps</translation>
    </message>
    <message>
        <source>Elbow</source>
        <translation>Codo</translation>
    </message>
    <message>
        <source>Forearm</source>
        <translation>Antebrazo</translation>
    </message>
    <message>
        <source>Wrist</source>
        <translation>Muñeca</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Thigh</source>
        <translation>Muslo</translation>
    </message>
    <message>
        <source>Knee</source>
        <translation>Rodilla</translation>
    </message>
    <message>
        <source>Calf</source>
        <translation>Pantorrilla</translation>
    </message>
    <message>
        <source>Ankle</source>
        <translation>Tobillo</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>Editor de avatar</translation>
    </message>
    <message>
        <source>Unit  </source>
        <translation>Unidad  </translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pulgada</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centímetro</translation>
    </message>
    <message>
        <source>Milimeter</source>
        <translation>Milímetro</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Avatar Size File</source>
        <translation>Archivo de talla del avatar</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABRIR</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>AVATAR STYLE</source>
        <translation>ESTILO DE AVATAR</translation>
    </message>
    <message>
        <source>AVATAR SIZE</source>
        <translation>TALLA DE AVATAR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Do you want to keep the current setting at start-up?</source>
        <translation>¿Desea conservar el ajuste actual al iniciar?</translation>
    </message>
</context>
<context>
    <name>DialogAvatarSizingLoader</name>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Invalid Joint Index: </source>
        <translation>Índice de articulación no válido: </translation>
    </message>
    <message>
        <source>Select Body first.</source>
        <translation>Seleccione primero el cuerpo.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>Error al cargar</translation>
    </message>
    <message>
        <source>Completed succesfully</source>
        <translation>Completado correctamente</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Load Avatar Size File</source>
        <translation>Cargar archivo de talla del avatar</translation>
    </message>
    <message>
        <source>Main Skin Controller</source>
        <translation>Controlador de piel principal</translation>
    </message>
    <message>
        <source>Body Space</source>
        <translation>Espacio del cuerpo</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Length Measurments</source>
        <translation>Medidas de longitud</translation>
    </message>
    <message>
        <source>Width Measurements</source>
        <translation>Medidas de ancho</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Joint Index List</source>
        <translation>Lista de índices de articulación</translation>
    </message>
    <message>
        <source>Avatar Joint List</source>
        <translation>Lista de articulaciones del avatar</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>Número de vértices</translation>
    </message>
    <message>
        <source>Joint Index 0</source>
        <translation>Índice de articulación 0</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>Nombre de articulación 0</translation>
    </message>
    <message>
        <source>Joint Index 1</source>
        <translation>Índice de articulación 1</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>Nombre de articulación 1</translation>
    </message>
    <message>
        <source>Width Index</source>
        <translation>Índice de ancho</translation>
    </message>
    <message>
        <source>Width Name</source>
        <translation>Nombre de ancho</translation>
    </message>
    <message>
        <source>All measurements shoulde be given in milimeter as the default unit is milimeter.</source>
        <translation>Todas las medidas deben darse en milímetros, ya que la unidad predeterminada es el milímetro.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Load Body File (.dae)</source>
        <translation>Cargar archivo de cuerpo (.dae)</translation>
    </message>
    <message>
        <source>Set Current Body</source>
        <translation>Definir cuerpo actual</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Load Body Segment File (.dae)</source>
        <translation>Cargar archivo de segmento del cuerpo (.dae)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABRIR</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>Cargador de talla del avatar</translation>
    </message>
    <message>
        <source>Fix First Joint</source>
        <translation>Fijar la primera articulación</translation>
    </message>
    <message>
        <source>Measurement List</source>
        <translation>Lista de medidas</translation>
    </message>
    <message>
        <source>Segment List</source>
        <translation>Lista de segmentos</translation>
    </message>
</context>
<context>
    <name>DialogColorwayList</name>
    <message>
        <source>UPDATE</source>
        <translation>ACTUALIZAR</translation>
    </message>
    <message>
        <source>SAVE IMAGE</source>
        <translation>GUARDAR IMAGEN</translation>
    </message>
    <message>
        <source>New Colorway</source>
        <translation>Nueva variante de color</translation>
    </message>
    <message>
        <source>Rename Colorway</source>
        <translation>Cambiar nombre de la variante de color</translation>
    </message>
    <message>
        <source>Delete Colorway</source>
        <translation>Eliminar variante de color</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>VIEWER</source>
        <translation>VISOR</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LISTA</translation>
    </message>
    <message>
        <source>Colorway Viewer</source>
        <translation>Visor de variantes de color</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>Editor de variantes de color</translation>
    </message>
    <message>
        <source>Colorway Name</source>
        <translation>Nombre de la variante de color</translation>
    </message>
</context>
<context>
    <name>DialogCoordinationViewer</name>
    <message>
        <source>Colorway Viewer</source>
        <translation>Visor de variantes de color</translation>
    </message>
</context>
<context>
    <name>DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Offset as Internal Line</source>
        <translation>Desplazar como línea interna</translation>
    </message>
</context>
<context>
    <name>DialogCreateBTNPreset</name>
    <message>
        <source>Create Button File</source>
        <translation>Crear archivo de botón</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <translation>Botón personalizado</translation>
    </message>
    <message>
        <source>Create Buttonhole File</source>
        <translation>Crear archivo de ojal</translation>
    </message>
    <message>
        <source>Custom Buttonhole</source>
        <translation>Ojal personalizado</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>OBJ Files (*.obj)</source>
        <translation>Archivos OBJ (*.obj)</translation>
    </message>
    <message>
        <source>Invalid OBJ file path.</source>
        <translation>Ruta del archivo OBJ no válida.</translation>
    </message>
    <message>
        <source>BTH Files (*.bth)</source>
        <translation>Archivos BTH (*.bth)</translation>
    </message>
    <message>
        <source>BTN Files (*.btn)</source>
        <translation>Archivos BTN (*.btn)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Buttonhole successfully created.</source>
        <translation>Ojal creado correctamente.</translation>
    </message>
    <message>
        <source>Failed to create Buttonhole.</source>
        <translation>Error al crear el ojal.</translation>
    </message>
    <message>
        <source>Button successfully created.</source>
        <translation>Botón creado correctamente.</translation>
    </message>
    <message>
        <source>Failed to create Button.</source>
        <translation>Error al crear el botón.</translation>
    </message>
</context>
<context>
    <name>DialogCreateButtonHeadHole</name>
    <message>
        <source>Add Button</source>
        <translation>Añadir botón</translation>
    </message>
    <message>
        <source>Add Buttonhole</source>
        <translation>Añadir ojal</translation>
    </message>
</context>
<context>
    <name>DialogFileInfo</name>
    <message>
        <source>Garment ID</source>
        <translation>ID de la prenda</translation>
    </message>
</context>
<context>
    <name>DialogFormatBackground</name>
    <message>
        <source>Background Image</source>
        <translation>Imagen de fondo</translation>
    </message>
</context>
<context>
    <name>DialogGraphicOption</name>
    <message>
        <source>Graphic Options</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Mostrar sombra</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>Usar sombreadores</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>Usar VBO</translation>
    </message>
    <message>
        <source>Antialising</source>
        <translation>Antialiasing</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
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
        <translation>No volver a mostrar</translation>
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
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Manikin</source>
        <translation>Maniquí</translation>
    </message>
    <message>
        <source>Garment only</source>
        <translation>Solo la prenda</translation>
    </message>
    <message>
        <source>Backdrop</source>
        <translation>Decorado</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Exit HQRender after rendering</source>
        <translation>Salir de HQRender tras el renderizado</translation>
    </message>
    <message>
        <source>Output Image</source>
        <translation>Imagen de salida</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Specify HQRender EXE File</source>
        <translation>Indicar el ejecutable de HQRender</translation>
    </message>
    <message>
        <source>EXE File (*.exe)</source>
        <translation>Archivo EXE (*.exe)</translation>
    </message>
    <message>
        <source>Specify Output Image</source>
        <translation>Indicar la imagen de salida</translation>
    </message>
    <message>
        <source>PNG File (*.png)</source>
        <translation>Archivo PNG (*.png)</translation>
    </message>
    <message>
        <source>Invalid HQRender Executable path</source>
        <translation>Ruta del ejecutable de HQRender no válida</translation>
    </message>
    <message>
        <source>No output image path specified. Please specify the output image path.</source>
        <translation>No se indicó la ruta de la imagen de salida. Indique la ruta de la imagen de salida.</translation>
    </message>
</context>
<context>
    <name>DialogImportDXF</name>
    <message>
        <source>DXF Import Options</source>
        <translation>Opciones de importación DXF</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pulgada</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Milímetro</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centímetro</translation>
    </message>
    <message>
        <source>Decimeter</source>
        <translation>Decímetro</translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation>Escala (%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>90 Clockwise</source>
        <translation>90° en sentido horario</translation>
    </message>
    <message>
        <source>90 Counter-clockwise</source>
        <translation>90° en sentido antihorario</translation>
    </message>
    <message>
        <source>Swap Outline</source>
        <translation>Intercambiar contorno</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Trazado automático</translation>
    </message>
    <message>
        <source>Curve Point Count</source>
        <translation>Número de puntos de curva</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
</context>
<context>
    <name>DialogImportOBJ</name>
    <message>
        <source>Animation data will be ignored if multiple objects are exported.</source>
        <translation>Los datos de animación se ignorarán si se exportan varios objetos.</translation>
    </message>
    <message>
        <source>Material data will be ignored if a single object is exported.</source>
        <translation>Los datos de material se ignorarán si se exporta un solo objeto.</translation>
    </message>
    <message>
        <source>Import COLLADA Avatar</source>
        <translation>Importar avatar COLLADA</translation>
    </message>
    <message>
        <source>Import OBJ Avatar</source>
        <translation>Importar avatar OBJ</translation>
    </message>
    <message>
        <source>Load COLLADA Scenes/Props</source>
        <translation>Cargar escenas/objetos COLLADA</translation>
    </message>
    <message>
        <source>Load OBJ Scenes/Props</source>
        <translation>Cargar escenas/objetos OBJ</translation>
    </message>
    <message>
        <source>Load Morph Target</source>
        <translation>Cargar objetivo de morphing</translation>
    </message>
    <message>
        <source>Import OBJ To Garment</source>
        <translation>Importar OBJ como prenda</translation>
    </message>
    <message>
        <source>Import COLLADA</source>
        <translation>Importar COLLADA</translation>
    </message>
    <message>
        <source>Import OBJ</source>
        <translation>Importar OBJ</translation>
    </message>
    <message>
        <source>Import Maya Cache (.mc)</source>
        <translation>Importar caché de Maya (.mc)</translation>
    </message>
    <message>
        <source>Import Point Cache (.pc2)</source>
        <translation>Importar caché de puntos (.pc2)</translation>
    </message>
    <message>
        <source>Import MDD Cache (.mdd)</source>
        <translation>Importar caché MDD (.mdd)</translation>
    </message>
    <message>
        <source>Load STL</source>
        <translation>Cargar STL</translation>
    </message>
    <message>
        <source>Load STL Avatar</source>
        <translation>Cargar avatar STL</translation>
    </message>
    <message>
        <source>Import FBX</source>
        <translation>Importar FBX</translation>
    </message>
    <message>
        <source>Export FBX</source>
        <translation>Exportar FBX</translation>
    </message>
    <message>
        <source>Export OBJ</source>
        <translation>Exportar OBJ</translation>
    </message>
    <message>
        <source>Export OBJ Animation</source>
        <translation>Exportar animación OBJ</translation>
    </message>
    <message>
        <source>Export Maya Cache (.mc)</source>
        <translation>Exportar caché de Maya (.mc)</translation>
    </message>
    <message>
        <source>Export Point Cache (.pc2)</source>
        <translation>Exportar caché de puntos (.pc2)</translation>
    </message>
    <message>
        <source>Export MDD Cache (.mdd)</source>
        <translation>Exportar caché MDD (.mdd)</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>milímetros</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pies</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>Poser units of 8 ft</source>
        <translation>unidades de Poser de 8 ft</translation>
    </message>
    <message>
        <source>Poser units of 8.6 ft</source>
        <translation>unidades de Poser de 8,6 ft</translation>
    </message>
    <message>
        <source>units of %1 mm</source>
        <translation>unidades de %1 mm</translation>
    </message>
    <message>
        <source>Coordinates in the file: %1</source>
        <translation>Coordenadas en el archivo: %1</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>Prenda</translation>
    </message>
</context>
<context>
    <name>DialogMultiview</name>
    <message>
        <source>Multiview</source>
        <translation>Multivista</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>3D Garment Window Size</source>
        <translation>Tamaño de la ventana 3D de la prenda</translation>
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
        <translation>Carta </translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>Tabloide</translation>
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
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ajuste predefinido</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Width </source>
        <translation>Ancho </translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>ppi</source>
        <translation>ppp</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>Fondo transparente</translation>
    </message>
    <message>
        <source>Save Separate Images</source>
        <translation>Guardar imágenes separadas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>View Count</source>
        <translation>Número de vistas</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Colorway</source>
        <translation>Variante de color</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>Ventana 3D</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>Introduzca un valor mayor que 10.</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>milímetros</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>Please adjust the width value below</source>
        <translation>Ajuste el ancho a continuación</translation>
    </message>
    <message>
        <source>, or modify the resolution below </source>
        <translation>, o modifique la resolución a continuación </translation>
    </message>
    <message>
        <source> ppi</source>
        <translation> ppp</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Box Horizontal</source>
        <translation>Caja horizontal</translation>
    </message>
    <message>
        <source>Box Vertical</source>
        <translation>Caja vertical</translation>
    </message>
</context>
<context>
    <name>DialogPreference</name>
    <message>
        <source>Project File</source>
        <translation>Archivo de proyecto</translation>
    </message>
    <message>
        <source>PSP Folder</source>
        <translation>Carpeta PSP</translation>
    </message>
    <message>
        <source>MSTP Folder</source>
        <translation>Carpeta MSTP</translation>
    </message>
    <message>
        <source>SAP Folder</source>
        <translation>Carpeta SAP</translation>
    </message>
    <message>
        <source>SMP Folder</source>
        <translation>Carpeta SMP</translation>
    </message>
    <message>
        <source>AutoSave Folder</source>
        <translation>Carpeta de guardado automático</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>Carpeta temporal</translation>
    </message>
    <message>
        <source>Custom Palette Folder</source>
        <translation>Carpeta de paletas personalizadas</translation>
    </message>
    <message>
        <source>The program must be restarted for the changes to take effect.</source>
        <translation>Es necesario reiniciar el programa para que los cambios surtan efecto.</translation>
    </message>
    <message>
        <source>Reset user settings?</source>
        <translation>¿Restablecer la configuración de usuario?</translation>
    </message>
    <message>
        <source>This Shortcut already exists. Replace the existing Shortcut Key?</source>
        <translation>Este atajo ya existe. ¿Reemplazar el atajo existente?</translation>
    </message>
    <message>
        <source>This key cannot be registered as a shortcut.</source>
        <translation>Esta tecla no se puede registrar como atajo.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Menú emergente</translation>
    </message>
    <message>
        <source>Permission access denied to the selected folder. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>Acceso denegado a la carpeta seleccionada. Seleccione otra carpeta para guardar los archivos temporales.  El programa necesita una carpeta temporal para funcionar correctamente.</translation>
    </message>
    <message>
        <source>This setting is set to </source>
        <translation>Este ajuste tiene el valor </translation>
    </message>
    <message>
        <source> and cannot be applied.</source>
        <translation> y no se puede aplicar.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Left Mouse Button + Alt</source>
        <translation>Botón izquierdo del ratón + Alt</translation>
    </message>
    <message>
        <source>Right Mouse Button</source>
        <translation>Botón derecho del ratón</translation>
    </message>
    <message>
        <source>Middle Mouse Button</source>
        <translation>Botón central del ratón</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Configuración de usuario</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Graphic Options</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>View Controls</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Default Files</source>
        <translation>Archivos base</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Atajo de teclado</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>Usar sombreadores</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Mostrar sombra</translation>
    </message>
    <message>
        <source>Use Normal Map</source>
        <translation>Usar mapa de normales</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>Usar VBO</translation>
    </message>
    <message>
        <source>ANTIALIASING</source>
        <translation>ANTIALIASING</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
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
        <translation>Debe reiniciar el programa para que los cambios surtan efecto.</translation>
    </message>
    <message>
        <source>PAN</source>
        <translation>DESPLAZAR</translation>
    </message>
    <message>
        <source>User Preset</source>
        <translation>Ajuste de usuario</translation>
    </message>
    <message>
        <source>Default Preset</source>
        <translation>Ajuste predeterminado</translation>
    </message>
    <message>
        <source>Maya Preset</source>
        <translation>Ajuste de Maya</translation>
    </message>
    <message>
        <source>3ds Max Preset</source>
        <translation>Ajuste de 3ds Max</translation>
    </message>
    <message>
        <source>Style Cad Preset</source>
        <translation>Ajuste de Style Cad</translation>
    </message>
    <message>
        <source>Tablet Preset</source>
        <translation>Ajuste de tableta</translation>
    </message>
    <message>
        <source>Axis Movement Key</source>
        <translation>Tecla de movimiento por eje</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>ZOOM</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Hacia delante</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Hacia atrás</translation>
    </message>
    <message>
        <source>ROTATE (3D Garment Window Only)</source>
        <translation>GIRAR (solo ventana 3D de la prenda)</translation>
    </message>
    <message>
        <source>POP-UP</source>
        <translation>MENÚ EMERGENTE</translation>
    </message>
    <message>
        <source>Avatar &amp; Garment</source>
        <translation>Avatar y prenda</translation>
    </message>
    <message>
        <source>Project File (*.ZPrj)</source>
        <translation>Archivo de proyecto (*.ZPrj)</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tejido</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>Propiedades físicas</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Estilo de puntada</translation>
    </message>
    <message>
        <source>Topstitch (*.MSTP)</source>
        <translation>Pespunte (*.MSTP)</translation>
    </message>
    <message>
        <source>Seam Allowance &amp; Puckering (*.SAP)</source>
        <translation>Margen de costura y frunce (*.SAP)</translation>
    </message>
    <message>
        <source>Simulation Property</source>
        <translation>Propiedades de simulación</translation>
    </message>
    <message>
        <source>Simulation Property (*.smp)</source>
        <translation>Propiedades de simulación (*.smp)</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Guardado automático</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Ruta del archivo</translation>
    </message>
    <message>
        <source>Folder Path</source>
        <translation>Ruta de la carpeta</translation>
    </message>
    <message>
        <source>Custom Color Palette</source>
        <translation>Paleta de colores personalizada</translation>
    </message>
    <message>
        <source>Palette File (*.aco)</source>
        <translation>Archivo de paleta (*.aco)</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Colocación</translation>
    </message>
    <message>
        <source>Default Arrangement Shape Type</source>
        <translation>Forma de colocación predeterminada</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Default Arrangement Point Size</source>
        <translation>Tamaño predeterminado del punto de colocación</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Default Particle Distance</source>
        <translation>Distancia entre partículas predeterminada</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Malla</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Cuadrilátero</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulgada</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>centímetro</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>milímetro</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Keep the latest stitch properties</source>
        <translation>Conservar las últimas propiedades de costura</translation>
    </message>
    <message>
        <source>View Point</source>
        <translation>Punto de vista</translation>
    </message>
    <message>
        <source>Default AxisY Position</source>
        <translation>Posición predeterminada en el eje Y</translation>
    </message>
    <message>
        <source>Default AxisX Angle</source>
        <translation>Ángulo predeterminado en el eje X</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>Manipulador</translation>
    </message>
    <message>
        <source>Unified Gizmo</source>
        <translation>Manipulador unificado</translation>
    </message>
    <message>
        <source>Divided Gizmo: Select(Q), Move(W), Rotate(E)</source>
        <translation>Manipulador dividido: Seleccionar (Q), Mover (W), Girar (E)</translation>
    </message>
    <message>
        <source>Selecting the Divided Gizmo will override any existing shortcuts associated with the Q,W, and E</source>
        <translation>Elegir el manipulador dividido sustituye cualquier atajo existente asociado a Q, W y E</translation>
    </message>
</context>
<context>
    <name>DialogSaveHtml</name>
    <message>
        <source>Turntable For Web</source>
        <translation>Plataforma giratoria para la web</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Navigation Type</source>
        <translation>Tipo de navegación</translation>
    </message>
    <message>
        <source>Horizontal (360&quot;)</source>
        <translation>Horizontal (360°)</translation>
    </message>
    <message>
        <source>Horizontal &amp; Vertical (720&quot;)</source>
        <translation>Horizontal y vertical (720°)</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>Fondo transparente</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>Introduzca un valor mayor que 10.</translation>
    </message>
</context>
<context>
    <name>DialogSelectSize</name>
    <message>
        <source>Import Pattern</source>
        <translation>Importar patrón</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Don&apos;t Rotate</source>
        <translation>No girar</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Girar en sentido horario</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>Girar en sentido antihorario</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogSelectionComboBox</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>DialogSelector</name>
    <message>
        <source>Selector</source>
        <translation>Selector</translation>
    </message>
</context>
<context>
    <name>DialogSnapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>Vista actual</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>Multivista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>FabricItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>Asignar a los patrones seleccionados</translation>
    </message>
</context>
<context>
    <name>FabricListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AÑADIR</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIAR</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>ASIGNAR</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Asignar a un tejido nuevo</translation>
    </message>
    <message>
        <source>Failed to start the Webcam.</source>
        <translation>No se pudo iniciar la cámara web.</translation>
    </message>
    <message>
        <source>Failed to get a picture from the Webcam.</source>
        <translation>No se pudo obtener una imagen de la cámara web.</translation>
    </message>
</context>
<context>
    <name>FabricPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Roll Width</source>
        <translation>Ancho del rollo</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>Propiedades físicas</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tejido</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Reset Material</source>
        <translation>Restablecer material</translation>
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
        <source>Side</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
<context>
    <name>FabricSelectorWidget</name>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tejido</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>The specified path for Favorites is incorrect for this version. Migrate Favorites from the previous version? Folders previously added to Favorites will not be affected.</source>
        <translation>La ruta indicada para Favoritos no es válida en esta versión. ¿Migrar los Favoritos de la versión anterior? Las carpetas ya añadidas a Favoritos no se verán afectadas.</translation>
    </message>
    <message>
        <source>Migration has been completed.</source>
        <translation>Se ha completado la migración.</translation>
    </message>
</context>
<context>
    <name>FinderFavoriteList</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select  Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Do you want to delete favorites?</source>
        <translation>¿Desea eliminar los favoritos?</translation>
    </message>
    <message>
        <source>Do you want to reset favorites?</source>
        <translation>¿Desea restablecer los favoritos?</translation>
    </message>
</context>
<context>
    <name>FinderListWidgetItem</name>
    <message>
        <source>Copy the path</source>
        <translation>Copiar la ruta</translation>
    </message>
</context>
<context>
    <name>FinderView</name>
    <message>
        <source>The folder assigned to Favorites does not exist.  The contents of the folder cannot be viewed.</source>
        <translation>La carpeta asignada a Favoritos no existe.  No se puede ver su contenido.</translation>
    </message>
</context>
<context>
    <name>FinderViewFileProvider</name>
    <message>
        <source>Cannot move to the root folder.</source>
        <translation>No se puede ir a la carpeta raíz.</translation>
    </message>
    <message>
        <source>No read permission.</source>
        <translation>Sin permiso de lectura.</translation>
    </message>
    <message>
        <source>Please drop image files onto a pattern.</source>
        <translation>Suelte los archivos de imagen sobre un patrón.</translation>
    </message>
    <message>
        <source>File type not supported.</source>
        <translation>Tipo de archivo no admitido.</translation>
    </message>
</context>
<context>
    <name>ImportOBJ</name>
    <message>
        <source>Import OBJ</source>
        <translation>Importar OBJ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Single Object</source>
        <translation>Objeto único</translation>
    </message>
    <message>
        <source>Multiple Objects</source>
        <translation>Varios objetos</translation>
    </message>
    <message>
        <source>Unweld</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Soldar</translation>
    </message>
    <message>
        <source>Weld Selected Patterns</source>
        <translation>Soldar los patrones seleccionados</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>Unified UV Coordinates</source>
        <translation>Coordenadas UV unificadas</translation>
    </message>
    <message>
        <source>Include Internal Shape</source>
        <translation>Incluir formas internas</translation>
    </message>
    <message>
        <source>Load as Avatar</source>
        <translation>Cargar como avatar</translation>
    </message>
    <message>
        <source>Load as Scenes &amp;&amp; Props</source>
        <translation>Cargar como escenas &amp;&amp; objetos</translation>
    </message>
    <message>
        <source>Load as Morph Target</source>
        <translation>Cargar como objetivo de morphing</translation>
    </message>
    <message>
        <source>Morphing Frame Count</source>
        <translation>Fotogramas del morphing</translation>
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
        <translation> FPS</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Cloth Animation</source>
        <translation>Animación del tejido</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>Cache Animation(MC)</source>
        <translation>Animación en caché (MC)</translation>
    </message>
    <message>
        <source>mm (Default)</source>
        <translation>mm (predeterminado)</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>cm (DAZ Studio)</source>
        <translation>cm (DAZ Studio)</translation>
    </message>
    <message>
        <source>8 ft (Poser)</source>
        <translation>8 ft (Poser)</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>8.6 ft (Poser)</source>
        <translation>8,6 ft (Poser)</translation>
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
        <translation>Escala automática</translation>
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
        <translation>X (arriba)</translation>
    </message>
    <message>
        <source>Y (Up)</source>
        <translation>Y (arriba)</translation>
    </message>
    <message>
        <source>Z (Up)</source>
        <translation>Z (arriba)</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>Intervalo completo</translation>
    </message>
    <message>
        <source>Play Region Only</source>
        <translation>Solo el intervalo de reproducción</translation>
    </message>
    <message>
        <source>Save with Texture Files (.zip)</source>
        <translation>Guardar con archivos de textura (.zip)</translation>
    </message>
    <message>
        <source>Save with Meta Data (.xml)</source>
        <translation>Guardar con metadatos (.xml)</translation>
    </message>
    <message>
        <source>Diffuse Color Combined on Texture</source>
        <translation>Color difuso combinado en la textura</translation>
    </message>
    <message>
        <source>Exclude Ambient Color (for Modo)</source>
        <translation>Excluir color ambiental (para Modo)</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>NoticeListFrame</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PageMaterial</name>
    <message>
        <source>Use Same Material as Front</source>
        <translation>Usar el mismo material que el frente</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>Mapa de normales</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>Desaturación</translation>
    </message>
    <message>
        <source>Shadow Intensity</source>
        <translation>Intensidad de la sombra</translation>
    </message>
    <message>
        <source>Shadow Brightness</source>
        <translation>Brillo de la sombra</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Color especular</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Specular Map</source>
        <translation>Mapa especular</translation>
    </message>
    <message>
        <source>Emission Color</source>
        <translation>Color de emisión</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>Color difuso</translation>
    </message>
    <message>
        <source>Diffuse Map</source>
        <translation>Mapa difuso</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>Color ambiental</translation>
    </message>
    <message>
        <source>Ambient Map</source>
        <translation>Mapa ambiental</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>Transformación de la textura</translation>
    </message>
</context>
<context>
    <name>PagePhysical</name>
    <message>
        <source>Stretch-Weft</source>
        <translation>Estiramiento-trama</translation>
    </message>
    <message>
        <source>Stiffness (g/s2)</source>
        <translation>Rigidez (g/s2)</translation>
    </message>
    <message>
        <source>Stretch-Warp</source>
        <translation>Estiramiento-urdimbre</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Cizalla</translation>
    </message>
    <message>
        <source>Bending-Weft</source>
        <translation>Flexión-trama</translation>
    </message>
    <message>
        <source>Bending-Warp</source>
        <translation>Flexión-urdimbre</translation>
    </message>
    <message>
        <source>Buckling Ratio-Weft</source>
        <translation>Relación de pandeo-trama</translation>
    </message>
    <message>
        <source>Length Ratio [0~1]</source>
        <translation>Relación de longitud [0~1]</translation>
    </message>
    <message>
        <source>Buckling Ratio-Warp</source>
        <translation>Relación de pandeo-urdimbre</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Weft</source>
        <translation>Rigidez de pandeo-trama</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Warp</source>
        <translation>Rigidez de pandeo-urdimbre</translation>
    </message>
    <message>
        <source>Internal Damping</source>
        <translation>Amortiguación interna</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Friction Coefficient</source>
        <translation>Coeficiente de fricción</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ajuste predefinido</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>Error al guardar el archivo.</translation>
    </message>
</context>
<context>
    <name>PagePuckering</name>
    <message>
        <source>Side</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Puckering Preset</source>
        <translation>Ajuste de frunce</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
</context>
<context>
    <name>PageTextureTransform</name>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Normal Map Angle</source>
        <translation>Ángulo del mapa de normales</translation>
    </message>
    <message>
        <source>Normal Map Width</source>
        <translation>Ancho del mapa de normales</translation>
    </message>
    <message>
        <source>Normal Map Height</source>
        <translation>Alto del mapa de normales</translation>
    </message>
    <message>
        <source>Specular Map Angle</source>
        <translation>Ángulo del mapa especular</translation>
    </message>
    <message>
        <source>Specular Map Width</source>
        <translation>Ancho del mapa especular</translation>
    </message>
    <message>
        <source>Specular Map Height</source>
        <translation>Alto del mapa especular</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Bloquear proporción</translation>
    </message>
</context>
<context>
    <name>PatternPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Pliegue</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Fuerza del pliegue</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Ángulo del pliegue</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Renderizado del pliegue</translation>
    </message>
    <message>
        <source>Selected Line</source>
        <translation>Línea seleccionada</translation>
    </message>
    <message>
        <source>2D Line Length</source>
        <translation>Longitud de línea 2D</translation>
    </message>
    <message>
        <source>    + Symmetric Line Length</source>
        <translation>    + longitud de la línea simétrica</translation>
    </message>
    <message>
        <source>3D Line Length</source>
        <translation>Longitud de línea 3D</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elástico</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Segment Length</source>
        <translation>Longitud del segmento</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Longitud total</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Cinta de costura</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Ancho (mm)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>Geometría del lado curvo</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>Curvatura (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>Doble cara</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>Propiedades de simulación</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>Distancia entre partículas (mm)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Shrinkage Weft</source>
        <translation>Encogimiento trama</translation>
    </message>
    <message>
        <source>Shrinkage Warp</source>
        <translation>Encogimiento urdimbre</translation>
    </message>
    <message>
        <source>Thickness - Simulation (mm)</source>
        <translation>Grosor - simulación (mm)</translation>
    </message>
    <message>
        <source>Thickness - Rendering (mm)</source>
        <translation>Grosor - renderizado (mm)</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tejido</translation>
    </message>
    <message>
        <source>Grain Direction</source>
        <translation>Dirección del hilo</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Colocación</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>Tipo de malla</translation>
    </message>
    <message>
        <source>Face Count</source>
        <translation>Número de caras</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>Número de vértices</translation>
    </message>
    <message>
        <source>Input a value higher than 0.</source>
        <translation>Introduzca un valor mayor que 0.</translation>
    </message>
    <message>
        <source>Particle Distance is below 5mm. It slows down the simulation. Continue?</source>
        <translation>La distancia entre partículas es inferior a 5 mm, lo que ralentiza la simulación. ¿Continuar?</translation>
    </message>
    <message>
        <source>When Layer settings are applied to patterns, they will be indicated in fluorescent green. Once the garments are draped in the desired order, please change the Layer values back to 0 for stable Simulation. </source>
        <translation>Los patrones a los que se aplican ajustes de capa se indican en verde fluorescente. Una vez que las prendas caigan en el orden deseado, vuelva a poner los valores de capa en 0 para una simulación estable. </translation>
    </message>
    <message>
        <source> (Once the desired Simulation has been achieved, returning the Layer values back to 0 will not effect the drape of the garment.)</source>
        <translation> (Una vez obtenida la simulación deseada, volver a poner los valores de capa en 0 no afectará a la caída de la prenda.)</translation>
    </message>
    <message>
        <source>Bond/Skive</source>
        <translation>Pegado/rebajado</translation>
    </message>
    <message>
        <source>Bond</source>
        <translation>Pegado</translation>
    </message>
    <message>
        <source>Skive</source>
        <translation>Rebajado</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
</context>
<context>
    <name>PopupOkCancelRow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>PreviewItemWidget</name>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Espalda</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>Vista 3/4</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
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
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>PreviewNoticeWindow</name>
    <message>
        <source>NEW IN VD5</source>
        <translation>NOVEDADES DE VD5</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Import xTex File</source>
        <translation>Importar archivo xTex</translation>
    </message>
    <message>
        <source>Displacement Map / Alpha Map is not supported.</source>
        <translation>No se admiten mapas de desplazamiento ni mapas alfa.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Vizoo .xTex Files (*.xTex)</source>
        <translation>Archivos Vizoo .xTex (*.xTex)</translation>
    </message>
    <message>
        <source>See More</source>
        <translation>Ver más</translation>
    </message>
    <message>
        <source>Fit UV Guide to Selected</source>
        <translation>Ajustar la guía UV a la selección</translation>
    </message>
    <message>
        <source>Lock/Unlock UV Guide</source>
        <translation>Bloquear/desbloquear la guía UV</translation>
    </message>
    <message>
        <source>Thread Length (mm)</source>
        <translation>Longitud del hilo (mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>Longitud del hilo (cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>Longitud del hilo (pulgada)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Longitud de línea</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Ancho (mm)</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>Distancia entre partículas (mm)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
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
        <source>Face</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>Transformación de la textura</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Bloquear proporción</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Colocación</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>Volumen de colocación</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>Tipo de elemento</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Fuerza del pliegue</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Ángulo del pliegue</translation>
    </message>
    <message>
        <source>Sewing Line Type</source>
        <translation>Tipo de línea de costura</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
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
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Wrap Direction</source>
        <translation>Dirección de envoltura</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>Nombre de articulación 0</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>Nombre de articulación 1</translation>
    </message>
    <message>
        <source>Radius X</source>
        <translation>Radio X</translation>
    </message>
    <message>
        <source>Radius Y</source>
        <translation>Radio Y</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Activate Grid</source>
        <translation>Activar cuadrícula</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Activate Snapping</source>
        <translation>Activar ajuste</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>Nombre del patrón</translation>
    </message>
    <message>
        <source>Base Line</source>
        <translation>Línea base</translation>
    </message>
    <message>
        <source>Seam Line Length</source>
        <translation>Longitud de la línea de costura</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Malla</translation>
    </message>
    <message>
        <source>Picking Point</source>
        <translation>Punto de selección</translation>
    </message>
    <message>
        <source>Arrow Key Movement</source>
        <translation>Movimiento con flechas</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Decay [0 ~ 100]</source>
        <translation>Atenuación [0 ~ 100]</translation>
    </message>
    <message>
        <source>Frequency (sec)</source>
        <translation>Frecuencia (s)</translation>
    </message>
    <message>
        <source>Turbulence [0 ~ 100]</source>
        <translation>Turbulencia [0 ~ 100]</translation>
    </message>
    <message>
        <source>Light Type</source>
        <translation>Tipo de luz</translation>
    </message>
    <message>
        <source>Position/Direction</source>
        <translation>Posición/dirección</translation>
    </message>
    <message>
        <source>Attached On Camera</source>
        <translation>Unida a la cámara</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>Color ambiental</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>Color difuso</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Color especular</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>Campo de visión</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>Tipo de medida</translation>
    </message>
    <message>
        <source>Measurement Infomation</source>
        <translation>Información de la medida</translation>
    </message>
    <message>
        <source>Basic Length</source>
        <translation>Longitud básica</translation>
    </message>
    <message>
        <source>Surface Length</source>
        <translation>Longitud de superficie</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Tipo de objeto</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Axis Conversion</source>
        <translation>Conversión de ejes</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Select All Patterns</source>
        <translation>Seleccionar todos los patrones</translation>
    </message>
    <message>
        <source>Select All Avatars</source>
        <translation>Seleccionar todos los avatares</translation>
    </message>
    <message>
        <source>Select All Graphics</source>
        <translation>Seleccionar todos los gráficos</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AÑADIR</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>SUPR</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABRIR</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>AJUSTAR</translation>
    </message>
    <message>
        <source>Failed to read the xTex file.</source>
        <translation>No se pudo leer el archivo xTex.</translation>
    </message>
</context>
<context>
    <name>QtView2D</name>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>Solo se pueden asignar texturas en el modo Simulación.</translation>
    </message>
    <message>
        <source>Internal shapes should be placed inside a pattern.</source>
        <translation>Las formas internas deben colocarse dentro de un patrón.</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>Añadir gráfico</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Offset value should be greater than</source>
        <translation>El valor de desplazamiento debe ser mayor que</translation>
    </message>
    <message>
        <source>A circle needs a diameter greater than 0.</source>
        <translation>El diámetro de un círculo debe ser mayor que 0.</translation>
    </message>
</context>
<context>
    <name>QtView3D</name>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Avatar motion has been interrupted. Restart the motion?</source>
        <translation>Se ha interrumpido el movimiento del avatar. ¿Reiniciar el movimiento?</translation>
    </message>
    <message>
        <source>Garment simulation is currently turned off. Do you want to Simulate?</source>
        <translation>La simulación de la prenda está desactivada. ¿Desea simular?</translation>
    </message>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>Solo se pueden asignar texturas en el modo Simulación.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>Añadir gráfico</translation>
    </message>
</context>
<context>
    <name>QtViewHQ</name>
    <message>
        <source>Reflecting the scene</source>
        <translation>Reflejando la escena</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>Error al guardar la imagen</translation>
    </message>
    <message>
        <source>The render window draws with the external renderer %1, which is not installed: it was looked for at %2.</source>
        <translation>La ventana de renderizado usa el renderizador externo %1, que no está instalado: se buscó en %2.</translation>
    </message>
</context>
<context>
    <name>RenderPropertyWidget</name>
    <message>
        <source>Render</source>
        <translation>Renderizar</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ajuste predefinido</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Width (Pixels)</source>
        <translation>Ancho (píxeles)</translation>
    </message>
    <message>
        <source>Height (Pixels)</source>
        <translation>Alto (píxeles)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Resolution (ppi)</source>
        <translation>Resolución (ppp)</translation>
    </message>
    <message>
        <source>Render Quality</source>
        <translation>Calidad de renderizado</translation>
    </message>
    <message>
        <source>Quality (%)</source>
        <translation>Calidad (%)</translation>
    </message>
    <message>
        <source>Antialiasing Samples</source>
        <translation>Muestras de antialiasing</translation>
    </message>
    <message>
        <source>Max GI Bounce</source>
        <translation>Rebotes GI máx.</translation>
    </message>
    <message>
        <source>Max MC Rays</source>
        <translation>Rayos MC máx.</translation>
    </message>
    <message>
        <source>Max IC Rays</source>
        <translation>Rayos IC máx.</translation>
    </message>
    <message>
        <source>Use Secondary Irradiance Cache</source>
        <translation>Usar caché de irradiancia secundaria</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
<context>
    <name>SaveOption</name>
    <message>
        <source>Animation Save</source>
        <translation>Guardado de animación</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>Intervalo completo</translation>
    </message>
    <message>
        <source>Play Region only</source>
        <translation>Solo el intervalo de reproducción</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>SeamLineStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>Prolongar inicio</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>Prolongar final</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Stitch Style Direction</source>
        <translation>Dirección del estilo de puntada</translation>
    </message>
</context>
<context>
    <name>SelectConveterRefreshFile</name>
    <message>
        <source>Update Pattern</source>
        <translation>Actualizar patrón</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>SelectTreeCtrl</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Colocación</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
</context>
<context>
    <name>ShapePropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Longitud de línea</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elástico</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Pliegue</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Cinta de costura</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Ancho (mm)</translation>
    </message>
    <message>
        <source>Stretch (g/s^2)</source>
        <translation>Estiramiento (g/s^2)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>Geometría del lado curvo</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>Curvatura (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>Doble cara</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Fuerza del pliegue</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Ángulo del pliegue</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Renderizado del pliegue</translation>
    </message>
</context>
<context>
    <name>SimulationPropertyWidget</name>
    <message>
        <source>Simulation Properties</source>
        <translation>Propiedades de simulación</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ajuste predefinido</translation>
    </message>
    <message>
        <source>Time Step</source>
        <translation>Paso de tiempo</translation>
    </message>
    <message>
        <source>Number of Simulation</source>
        <translation>Número de simulaciones</translation>
    </message>
    <message>
        <source>CG Finish Condition</source>
        <translation>Condición de fin CG</translation>
    </message>
    <message>
        <source>CG Iteration Count</source>
        <translation>Iteraciones CG</translation>
    </message>
    <message>
        <source>CG Residual</source>
        <translation>Residuo CG</translation>
    </message>
    <message>
        <source>Self Collision Iteration Count</source>
        <translation>Iteraciones de autocolisión</translation>
    </message>
    <message>
        <source>Air Damping</source>
        <translation>Amortiguación del aire</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Number Of CPU In Use</source>
        <translation>Número de CPU en uso</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Colisión</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Avatar-Cloth Collision Detection</source>
        <translation>Detección de colisiones avatar-tejido</translation>
    </message>
    <message>
        <source>Triangle-Vertex</source>
        <translation>Triángulo-vértice</translation>
    </message>
    <message>
        <source>Vertex-Triangle</source>
        <translation>Vértice-triángulo</translation>
    </message>
    <message>
        <source>Self-Collision Detection</source>
        <translation>Detección de autocolisiones</translation>
    </message>
    <message>
        <source>Edge-Edge</source>
        <translation>Arista-arista</translation>
    </message>
    <message>
        <source>Avoidance Stiffness</source>
        <translation>Rigidez de evitación</translation>
    </message>
    <message>
        <source>Proximity Detection</source>
        <translation>Detección de proximidad</translation>
    </message>
    <message>
        <source>Intersection Resolution</source>
        <translation>Resolución de intersecciones</translation>
    </message>
    <message>
        <source>Layer-Based Collision Detection</source>
        <translation>Detección de colisiones por capas</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
</context>
<context>
    <name>SketchPropertyWidget</name>
    <message>
        <source>Basic Information</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Trazo</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Line Type</source>
        <translation>Tipo de línea</translation>
    </message>
</context>
<context>
    <name>StitchPropertyWidget</name>
    <message>
        <source>Use this Stitch</source>
        <translation>Usar esta puntada</translation>
    </message>
    <message>
        <source>Stitch Width</source>
        <translation>Ancho de puntada</translation>
    </message>
    <message>
        <source>Offset (in)</source>
        <translation>Desplazamiento (in)</translation>
    </message>
    <message>
        <source>Length (SPI)</source>
        <translation>Longitud (PPP)</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Thread Thickness</source>
        <translation>Grosor del hilo</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Number of Lines</source>
        <translation>Número de líneas</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Puckering</source>
        <translation>Frunce</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Estilo de puntada</translation>
    </message>
    <message>
        <source>Length (Pick Interval)</source>
        <translation>Longitud (intervalo de pespunte)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size-Cotton Count</source>
        <translation>Grosor - título algodón</translation>
    </message>
    <message>
        <source>Ply </source>
        <translation>Cabos </translation>
    </message>
    <message>
        <source>Size-Tex</source>
        <translation>Grosor - tex</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertySelectorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Stitch Style Property</source>
        <translation>Propiedades del estilo de puntada</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on a Topstitch.</source>
        <translation>El estilo de puntada debe colocarse sobre un pespunte.</translation>
    </message>
    <message>
        <source>Invalid Stitch Style Property Index.</source>
        <translation>Índice de propiedad de estilo de puntada no válido.</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertyWidget</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Failed to save due to multiple selections. Only select one item.</source>
        <translation>Error al guardar: hay varios elementos seleccionados. Seleccione solo uno.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Failed to save STP File. Couldn&apos;t find the selected Stitch Style Property.</source>
        <translation>Error al guardar el archivo STP. No se encontró la propiedad de estilo de puntada seleccionada.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Estilo de puntada</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Puntada</translation>
    </message>
</context>
<context>
    <name>VLColorPalette</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>Custom Palette cannot be saved.</source>
        <translation>No se puede guardar la paleta personalizada.</translation>
    </message>
    <message>
        <source>Press OK to select a folder to save the Custom Palette.</source>
        <translation>Pulse Aceptar para elegir una carpeta donde guardar la paleta personalizada.</translation>
    </message>
    <message>
        <source>Press Cancel to close the Color Dialog.</source>
        <translation>Pulse Cancelar para cerrar el cuadro de color.</translation>
    </message>
    <message>
        <source>Save Custom Palette</source>
        <translation>Guardar paleta personalizada</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchChip</name>
    <message>
        <source>Color Swatch Name</source>
        <translation>Nombre de la muestra de color</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchFileReader</name>
    <message>
        <source>The swatch file ends inside colour %1.</source>
        <translation>El archivo de muestras termina dentro del color %1.</translation>
    </message>
    <message>
        <source>The swatch file is too large.</source>
        <translation>El archivo de muestras es demasiado grande.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Guardar paleta</translation>
    </message>
    <message>
        <source>Palette Files (*.aco)</source>
        <translation>Archivos de paleta (*.aco)</translation>
    </message>
    <message>
        <source>Failed to load the palette &quot;%1&quot;.
%2</source>
        <translation>Error al cargar la paleta &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>The file is no swatch file: it starts with neither version 1 nor 2.</source>
        <translation>El archivo no es un archivo de muestras: no empieza ni por la versión 1 ni por la 2.</translation>
    </message>
    <message>
        <source>The swatch file&apos;s count of blocks is damaged.</source>
        <translation>El número de bloques del archivo de muestras está dañado.</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>No se admite el tipo de color LAB.</translation>
    </message>
    <message>
        <source>It holds no colour this program can show.</source>
        <translation>No contiene ningún color que este programa pueda mostrar.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>No se puede escribir en la carpeta.</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPalette</name>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>No se admite el tipo de color LAB.</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPaletteFrame</name>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>Copiar a la paleta personalizada</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing custom color swatches.</source>
        <translation>Elija «Nuevo» para eliminar las muestras de color personalizadas existentes.</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing custom color swatches.</source>
        <translation>Elija «Añadir» para conservar las muestras de color personalizadas existentes.</translation>
    </message>
</context>
<context>
    <name>VLComboBox</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>VLCustomColorPalette</name>
    <message>
        <source>   ADD</source>
        <translation>   AÑADIR</translation>
    </message>
    <message>
        <source>Add to Custom Palette</source>
        <translation>Añadir a la paleta personalizada</translation>
    </message>
    <message>
        <source>   DEL</source>
        <translation>   SUPR</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Eliminar color</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Abrir paleta</translation>
    </message>
    <message>
        <source>Save as Palette</source>
        <translation>Guardar como paleta</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>Restablecer paleta personalizada</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing color swatches.</source>
        <translation>Elija «Nuevo» para eliminar las muestras de color existentes.</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing color swatches.</source>
        <translation>Elija «Añadir» para conservar las muestras de color existentes.</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>No se admite el tipo de color LAB.</translation>
    </message>
    <message>
        <source>Success to save ACO file.</source>
        <translation>Archivo ACO guardado correctamente.</translation>
    </message>
    <message>
        <source>Failed to save ACO file. Try again.</source>
        <translation>Error al guardar el archivo ACO. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Resetting the Custom Palette will delete existing color swatches.</source>
        <translation>Restablecer la paleta personalizada eliminará las muestras de color existentes.</translation>
    </message>
    <message>
        <source>Reset the Custom Color Palette?</source>
        <translation>¿Restablecer la paleta de colores personalizada?</translation>
    </message>
</context>
<context>
    <name>VLDockWidgetTitleBar</name>
    <message>
        <source>Dock</source>
        <translation>Acoplar</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Flotante</translation>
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
        <translation>Introduzca un valor mayor que 0.</translation>
    </message>
</context>
<context>
    <name>VLEditImage</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
<context>
    <name>VLEditImageNormalMap</name>
    <message>
        <source>Normal map from the texture</source>
        <translation>Mapa de normales a partir de la textura</translation>
    </message>
</context>
<context>
    <name>VLPresetSelectWidget</name>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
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
        <translation>Seleccionar todo con la misma propiedad</translation>
    </message>
</context>
<context>
    <name>VLQTabWidgetEdit</name>
    <message>
        <source> Press &quot;+&quot; to add tabs.</source>
        <translation> Pulse «+» para añadir pestañas.</translation>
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
        <translation>Pulse Esc para salir del cuentagotas.</translation>
    </message>
</context>
<context>
    <name>Velira::CheckToUpdate</name>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>The web service named no download page.</source>
        <translation>El servicio web no indicó ninguna página de descarga.</translation>
    </message>
</context>
<context>
    <name>Velira::CommentBalloon</name>
    <message>
        <source>3D Window does not exist</source>
        <translation>La ventana 3D no existe</translation>
    </message>
</context>
<context>
    <name>Velira::CrashHandleService</name>
    <message>
        <source>The program ended unexpectedly the last time it ran, and a crash report was written (%1). It holds the program&apos;s version and where in the program the crash happened, nothing of your work.

Send the crash report to the maker to help fix the problem?</source>
        <translation>El programa se cerró de forma inesperada la última vez que se ejecutó y se escribió un informe de fallo (%1). Contiene la versión del programa y el lugar del programa donde ocurrió el fallo, nada de su trabajo.

¿Enviar el informe de fallo al fabricante para ayudar a corregir el problema?</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog3DGridBrightness</name>
    <message>
        <source>3D Grid Brightness</source>
        <translation>Brillo de la cuadrícula 3D</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Ejes</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>Líneas de cuadrícula</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>Velira::DialogAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
</context>
<context>
    <name>Velira::DialogComment</name>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Reverse Direction</source>
        <translation>Invertir dirección</translation>
    </message>
    <message>
        <source>Extend </source>
        <translation>Prolongar </translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateCircle</name>
    <message>
        <source>Create Circle</source>
        <translation>Crear círculo</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreatePolygon</name>
    <message>
        <source>Create Polygon</source>
        <translation>Crear polígono</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>CANCEl</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Create Internal Polygon</source>
        <translation>Crear polígono interno</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateRectangle</name>
    <message>
        <source>Create Rectangle</source>
        <translation>Crear rectángulo</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditComment</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditScale</name>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Dimensión</translation>
    </message>
</context>
<context>
    <name>Velira::DialogMessageBox</name>
    <message>
        <source>Do not show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Abrir paleta</translation>
    </message>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>Copiar a la paleta personalizada</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>Restablecer paleta personalizada</translation>
    </message>
    <message>
        <source>Please describe what you were working on when the problem occurred.</source>
        <translation>Describa qué estaba haciendo cuando ocurrió el problema.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad</name>
    <message>
        <source>Load Pose &amp; Size</source>
        <translation>Cargar pose y talla</translation>
    </message>
    <message>
        <source>Do you want to load Pose and Size file too?</source>
        <translation>¿Desea cargar también el archivo de pose y talla?</translation>
    </message>
    <message>
        <source>For the same Avatar</source>
        <translation>Para el mismo avatar</translation>
    </message>
    <message>
        <source>For the different size Avatar</source>
        <translation>Para un avatar de otra talla</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad2</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Select load pose type.</source>
        <translation>Seleccione el tipo de carga de pose.</translation>
    </message>
    <message>
        <source>Avatar Size + Joint Rotation &amp;&amp; Position</source>
        <translation>Talla del avatar + rotación &amp;&amp; posición de articulaciones</translation>
    </message>
    <message>
        <source>Joint Rotation</source>
        <translation>Rotación de articulaciones</translation>
    </message>
    <message>
        <source>Transition Animation</source>
        <translation>Animación de transición</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation> FPS</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPreviewWindow</name>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>To the Start</source>
        <translation>Al inicio</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>To the End</source>
        <translation>Al final</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Audio Video Interleave Video File (*.avi)</source>
        <translation>Archivo de vídeo Audio Video Interleave (*.avi)</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSelectSize</name>
    <message>
        <source>Multiple Sizes selected - Select only one size.</source>
        <translation>Hay varias tallas seleccionadas: seleccione solo una.</translation>
    </message>
    <message>
        <source>No Size selected - Select a Size.</source>
        <translation>No hay ninguna talla seleccionada: seleccione una talla.</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSetLineLength</name>
    <message>
        <source>Split Line</source>
        <translation>Dividir línea</translation>
    </message>
    <message>
        <source>Split into two lines</source>
        <translation>Dividir en dos líneas</translation>
    </message>
    <message>
        <source>Shorter Line</source>
        <translation>Línea más corta</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Longer Line</source>
        <translation>Línea más larga</translation>
    </message>
    <message>
        <source>Split by length</source>
        <translation>Dividir por longitud</translation>
    </message>
    <message>
        <source>Segment length</source>
        <translation>Longitud del segmento</translation>
    </message>
    <message>
        <source>Reverse direction</source>
        <translation>Invertir dirección</translation>
    </message>
    <message>
        <source>Uniform split</source>
        <translation>División uniforme</translation>
    </message>
    <message>
        <source>Number of lines</source>
        <translation>Número de líneas</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Longitud total</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the length.</source>
        <translation>La línea creada es demasiado corta.  Vuelva a introducir la longitud.</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the number of segments.</source>
        <translation>La línea creada es demasiado corta.  Vuelva a introducir el número de segmentos.</translation>
    </message>
</context>
<context>
    <name>Velira::DialogTranslate</name>
    <message>
        <source>Create Sewing Line</source>
        <translation>Crear línea de costura</translation>
    </message>
    <message>
        <source>Moving Distance</source>
        <translation>Distancia de desplazamiento</translation>
    </message>
    <message>
        <source>Distance Moved</source>
        <translation>Distancia desplazada</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Longitud total</translation>
    </message>
</context>
<context>
    <name>Velira::DialogVideoCapture</name>
    <message>
        <source>Video Capture</source>
        <translation>Captura de vídeo</translation>
    </message>
    <message>
        <source>Avatar Window size</source>
        <translation>Tamaño de la ventana del avatar</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Tamaño actual</translation>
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
        <translation>Tamaño personalizado</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sentido horario</translation>
    </message>
    <message>
        <source>Counter-Clockwise</source>
        <translation>Sentido antihorario</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Turntable Video Capture</source>
        <translation>Captura de vídeo en plataforma giratoria</translation>
    </message>
    <message>
        <source>Free-View Video Capture</source>
        <translation>Captura de vídeo con vista libre</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog_Create_Dart</name>
    <message>
        <source>Create Dart</source>
        <translation>Crear pinza</translation>
    </message>
    <message>
        <source>Width (Left)</source>
        <translation>Ancho (izquierda)</translation>
    </message>
    <message>
        <source>Width (Right)</source>
        <translation>Ancho (derecha)</translation>
    </message>
    <message>
        <source>Height (Up)</source>
        <translation>Alto (arriba)</translation>
    </message>
    <message>
        <source>Height (Down)</source>
        <translation>Alto (abajo)</translation>
    </message>
</context>
<context>
    <name>Velira::HandedOverCommandLine</name>
    <message>
        <source>The command line of a later start of the program is not carried out: %1</source>
        <translation>La línea de comandos de un inicio posterior del programa no se ejecuta: %1</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>no se pudo leer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, which runs only from the program&apos;s own command line.</source>
        <translation>«%1» es una opción de prueba, que solo se ejecuta desde la propia línea de comandos del programa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the options a later start hands over.</source>
        <translation>«%1» no es una de las opciones que transmite un inicio posterior.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the full path of a file that exists.</source>
        <translation>«%1» no es la ruta completa de un archivo existente.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a file that exists, not &quot;%2&quot;.</source>
        <translation>«%1» necesita la ruta completa de un archivo existente, no «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a garment (.zpac) or PacX (.pacx) file in a folder that exists, not &quot;%2&quot;.</source>
        <translation>«%1» necesita la ruta completa de un archivo de prenda (.zpac) o PacX (.pacx) en una carpeta existente, no «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; with &quot;-Save_Images_In_8Directions&quot; needs the full path of a folder that exists, not &quot;%2&quot;.</source>
        <translation>«%1» con «-Save_Images_In_8Directions» necesita la ruta completa de una carpeta existente, no «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a picture file (.png, .jpg, ...) in a folder that exists, not &quot;%2&quot;.</source>
        <translation>«%1» necesita la ruta completa de un archivo de imagen (.png, .jpg, ...) en una carpeta existente, no «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs two whole numbers from %2 to %3, not &quot;%4&quot;.</source>
        <translation>«%1» necesita dos números enteros de %2 a %3, no «%4».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>«%1» necesita un número de %2 a %3, no «%4».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs 2, 8 or 25 sizes of four digits each, not &quot;%2&quot;.</source>
        <translation>«%1» necesita 2, 8 o 25 tallas de cuatro dígitos cada una, no «%2».</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>No se ejecuta la línea de comandos del programa: %1</translation>
    </message>
    <message>
        <source>it asks for more than %1 files to be opened.</source>
        <translation>pide abrir más de %1 archivos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, and the arguments after it are not the ones it takes.</source>
        <translation>«%1» es una opción de prueba, y los argumentos que la siguen no son los que admite.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of the program.</source>
        <translation>«%1» no es una opción del programa.</translation>
    </message>
</context>
<context>
    <name>Velira::InitializeApplication</name>
    <message>
        <source>The program is already running.</source>
        <translation>El programa ya se está ejecutando.</translation>
    </message>
    <message>
        <source>The web service has a page for you:
%1

Open it in the web browser?</source>
        <translation>El servicio web tiene una página para usted:
%1

¿Abrirla en el navegador?</translation>
    </message>
    <message>
        <source>Each start of the program runs on its own, and a later start cannot hand its files to this one: %1</source>
        <translation>Cada inicio del programa funciona por separado y un inicio posterior no puede pasarle sus archivos a este: %1</translation>
    </message>
    <message>
        <source>it is longer than the %1 KB one start may hand over.</source>
        <translation>supera los %1 KB que un inicio puede pasar.</translation>
    </message>
    <message>
        <source>the program that answered belongs to another user.</source>
        <translation>el programa que respondió pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>it did not answer. It may be ending; start the program again once it has.</source>
        <translation>no respondió. Puede que se esté cerrando; vuelva a iniciar el programa cuando haya terminado.</translation>
    </message>
    <message>
        <source>The command line was not handed over to the running program: %1</source>
        <translation>La línea de comandos no se pasó al programa en ejecución: %1</translation>
    </message>
    <message>
        <source>one of its arguments is empty.</source>
        <translation>uno de sus argumentos está vacío.</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>No se ejecuta la línea de comandos del programa: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option the program takes after &quot;%2&quot;.</source>
        <translation>«%1» no es una opción que el programa admita después de «%2».</translation>
    </message>
</context>
<context>
    <name>Velira::LocalPeer</name>
    <message>
        <source>no runtime folder of this user&apos;s own could be had: XDG_RUNTIME_DIR names none that can be used, and the one in the temporary folder &quot;%1&quot; is missing, shared or another user&apos;s.</source>
        <translation>no se pudo obtener una carpeta de ejecución propia de este usuario: XDG_RUNTIME_DIR no indica ninguna utilizable, y la de la carpeta temporal &quot;%1&quot; falta, es compartida o pertenece a otro usuario.</translation>
    </message>
</context>
<context>
    <name>Velira::NumericEntryDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>Velira::SendDefaultDataToServer</name>
    <message>
        <source>No web service is set up to receive reports.</source>
        <translation>No hay ningún servicio web configurado para recibir informes.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>No se pudo leer el archivo %1.</translation>
    </message>
</context>
<context>
    <name>Velira::SketchWidget</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodi</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>Barra de herramientas de simulación</translation>
    </message>
    <message>
        <source>Selection Toolbar</source>
        <translation>Barra de herramientas de selección</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>Barra de herramientas de hilvanado</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>Barra de herramientas de colocación</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>Barra de herramientas de movimiento</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>Barra de herramientas de cinta del avatar</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>Barra de herramientas de medición</translation>
    </message>
    <message>
        <source>3D Pattern Edit Toolbar</source>
        <translation>Barra de herramientas de edición 3D de patrones</translation>
    </message>
    <message>
        <source>3D Sewing Toolbar</source>
        <translation>Barra de herramientas de costura 3D</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>Barra de herramientas de texturas/gráficos</translation>
    </message>
    <message>
        <source>Press Toolbar</source>
        <translation>Barra de herramientas de planchado</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>Barra de herramientas de vivos</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>Barra de herramientas de botones</translation>
    </message>
    <message>
        <source>Capture Toolbar</source>
        <translation>Barra de herramientas de captura</translation>
    </message>
    <message>
        <source>3D Baseline Toolbar</source>
        <translation>Barra de herramientas de línea base 3D</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>Barra de herramientas de boceto</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>Barra de herramientas de patrones</translation>
    </message>
    <message>
        <source>Sublayer Toolbar</source>
        <translation>Barra de herramientas de subcapas</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>Barra de herramientas UV</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>Barra de herramientas de costura</translation>
    </message>
    <message>
        <source>Seam Tape Toolbar</source>
        <translation>Barra de herramientas de cinta de costura</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>Barra de herramientas de pespunte</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>Barra de herramientas de textura/gráficos</translation>
    </message>
    <message>
        <source>Change Size Toolbar</source>
        <translation>Barra de herramientas de cambio de talla</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>Editor de variantes de color</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>Set AVT Properties.</source>
        <translation>Definir propiedades AVT.</translation>
    </message>
    <message>
        <source>Avatar ID: </source>
        <translation>ID del avatar: </translation>
    </message>
    <message>
        <source>Using old pose.</source>
        <translation>Se usa la pose anterior.</translation>
    </message>
    <message>
        <source>Video Capture is only available on Simulation and Animation mode.</source>
        <translation>La captura de vídeo solo está disponible en los modos Simulación y Animación.</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Alfiler</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Select All with Same Property</source>
        <translation>Seleccionar todo con la misma propiedad</translation>
    </message>
    <message>
        <source>Activate Avatar</source>
        <translation>Activar avatar</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>Desactivar avatar</translation>
    </message>
    <message>
        <source>Deactivate Wind</source>
        <translation>Desactivar viento</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>Activar viento</translation>
    </message>
    <message>
        <source>Deactivate (Pattern Only)</source>
        <translation>Desactivar (solo patrón)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>Desactivar (patrón &amp;&amp; costura)</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Descongelar</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Hide 3D Pattern</source>
        <translation>Ocultar patrón 3D</translation>
    </message>
    <message>
        <source>Show 3D Pattern</source>
        <translation>Mostrar patrón 3D</translation>
    </message>
    <message>
        <source>Show Texture Repeat Grid</source>
        <translation>Mostrar cuadrícula de repetición de la textura</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Left Docking Bar</source>
        <translation>Barra de acoplamiento izquierda</translation>
    </message>
    <message>
        <source>Right Docking Bar</source>
        <translation>Barra de acoplamiento derecha</translation>
    </message>
    <message>
        <source> (Show)</source>
        <translation> (Mostrar)</translation>
    </message>
    <message>
        <source>Open / Close</source>
        <translation>Abrir / cerrar</translation>
    </message>
    <message>
        <source>Show / Hide</source>
        <translation>Mostrar / ocultar</translation>
    </message>
    <message>
        <source>Comment mode only.</source>
        <translation>Solo en modo Comentario.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>Reinicie el programa para aplicar los cambios.</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Delete Seam Tape</source>
        <translation>Eliminar cinta de costura</translation>
    </message>
    <message>
        <source>Add Seam Tape</source>
        <translation>Añadir cinta de costura</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    Desactivar (solo patrón)</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    Desactivar (patrón &amp;&amp; costura)</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    Congelar</translation>
    </message>
    <message>
        <source>    Flat</source>
        <translation>    Plano</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    Reforzar</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    Cuadrangular</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    Triangular</translation>
    </message>
    <message>
        <source>    Curved</source>
        <translation>    Curvo</translation>
    </message>
    <message>
        <source>    Activate</source>
        <translation>    Activar</translation>
    </message>
    <message>
        <source>    Unfreeze</source>
        <translation>    Descongelar</translation>
    </message>
    <message>
        <source>    Unstrengthen</source>
        <translation>    Quitar refuerzo</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Quadrangulate</source>
        <translation>Cuadrangular</translation>
    </message>
    <message>
        <source>Triangulate</source>
        <translation>Triangular</translation>
    </message>
    <message>
        <source>Simulation Quality changed to &quot;Complete&quot; for high quality animation.</source>
        <translation>La calidad de simulación ha cambiado a «Completa» para una animación de alta calidad.</translation>
    </message>
    <message>
        <source>Please arrange the patterns within the designated dimensions of the fabric.</source>
        <translation>Coloque los patrones dentro de las dimensiones previstas del tejido.</translation>
    </message>
    <message>
        <source>Animation is currently being recorded. Changing to the selected mode will stop the recording. Would you like to proceed?</source>
        <translation>Se está grabando una animación. Cambiar al modo seleccionado detendrá la grabación. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>This feature is only available in Animation mode. Go to Animation mode?</source>
        <translation>Esta función solo está disponible en el modo Animación. ¿Ir al modo Animación?</translation>
    </message>
    <message>
        <source>This feature is only available in Comment mode.  Go to Comment mode?</source>
        <translation>Esta función solo está disponible en el modo Comentario.  ¿Ir al modo Comentario?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Arrangement Point</source>
        <translation>Punto de colocación</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>Volumen de colocación</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Another job is still running. Open the file once it has finished.</source>
        <translation>Todavía se está ejecutando otra tarea. Abra el archivo cuando haya terminado.</translation>
    </message>
    <message>
        <source>File not found - </source>
        <translation>Archivo no encontrado - </translation>
    </message>
    <message>
        <source>Importing AMX</source>
        <translation>Importando AMX</translation>
    </message>
    <message>
        <source>Importing DXF</source>
        <translation>Importando DXF</translation>
    </message>
    <message>
        <source>No Avatars found.</source>
        <translation>No se encontraron avatares.</translation>
    </message>
    <message>
        <source>Load Pose Type</source>
        <translation>Tipo de carga de pose</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>No Project file (ZPRJ) specified. Please specify the correct Project file path in the User Settings menu.</source>
        <translation>No se indicó ningún archivo de proyecto (ZPRJ). Indique la ruta correcta del archivo de proyecto en la configuración de usuario.</translation>
    </message>
    <message>
        <source>Autosave file exists. Do you want to recover the Autosave file?</source>
        <translation>Existe un archivo de guardado automático. ¿Desea recuperarlo?</translation>
    </message>
    <message>
        <source>Failed to save Project file: no temporary folder could be made.</source>
        <translation>Error al guardar el proyecto: no se pudo crear ninguna carpeta temporal.</translation>
    </message>
    <message>
        <source>Failed to save ZPRJ file</source>
        <translation>Error al guardar el archivo ZPRJ</translation>
    </message>
    <message>
        <source>These parts could not be written:</source>
        <translation>No se pudieron escribir estas partes:</translation>
    </message>
    <message>
        <source>Failed to save Project file during compression</source>
        <translation>Error al guardar el proyecto durante la compresión</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved project:</source>
        <translation>No se encontraron estos archivos y quedaron fuera del proyecto guardado:</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file.</source>
        <translation>Error al guardar la miniatura.</translation>
    </message>
    <message>
        <source>Failed to save ZPrj file - </source>
        <translation>Error al guardar el archivo ZPrj - </translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>Editor de propiedades</translation>
    </message>
    <message>
        <source>Only the last Avatar added will be saved. To save all Avatars, save as a Project file.</source>
        <translation>Solo se guardará el último avatar añadido. Para guardar todos los avatares, guarde un archivo de proyecto.</translation>
    </message>
    <message>
        <source>Saving %1 is not available yet.</source>
        <translation>Guardar %1 aún no está disponible.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>No write permission. Are you going to move on User Folder</source>
        <translation>Sin permiso de escritura. ¿Desea pasar a la carpeta de usuario?</translation>
    </message>
    <message>
        <source>No animation data found.</source>
        <translation>No se encontraron datos de animación.</translation>
    </message>
    <message>
        <source>Invalid Play Region. Reenter the start and end time.</source>
        <translation>Intervalo de reproducción no válido. Vuelva a introducir los tiempos inicial y final.</translation>
    </message>
    <message>
        <source>The animation was recorded for a garment with other vertex counts and cannot be exported.</source>
        <translation>La animación se grabó para una prenda con otro número de vértices y no se puede exportar.</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>No animation data.</source>
        <translation>No hay datos de animación.</translation>
    </message>
    <message>
        <source>Failed to save images.</source>
        <translation>Error al guardar las imágenes.</translation>
    </message>
    <message>
        <source>Exporting LXO</source>
        <translation>Exportando LXO</translation>
    </message>
    <message>
        <source>Failed to export LXO.</source>
        <translation>Error al exportar LXO.</translation>
    </message>
    <message>
        <source>No Avatar Data</source>
        <translation>No hay datos de avatar</translation>
    </message>
    <message>
        <source>Save Avatar</source>
        <translation>Guardar avatar</translation>
    </message>
    <message>
        <source>Select Avatar</source>
        <translation>Seleccionar avatar</translation>
    </message>
    <message>
        <source>Failed to save ZFAB file.</source>
        <translation>Error al guardar el archivo ZFAB.</translation>
    </message>
    <message>
        <source>Failed to save SEW file.</source>
        <translation>Error al guardar el archivo SEW.</translation>
    </message>
    <message>
        <source>Failed to save SST file.</source>
        <translation>Error al guardar el archivo SST.</translation>
    </message>
    <message>
        <source>Failed to save BTN file.</source>
        <translation>Error al guardar el archivo BTN.</translation>
    </message>
    <message>
        <source>Failed to save. No patterns.</source>
        <translation>Error al guardar. No hay patrones.</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file</source>
        <translation>Error al guardar la miniatura</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>Error al guardar la imagen</translation>
    </message>
    <message>
        <source>File not saved. Do you want to save?</source>
        <translation>El archivo no se ha guardado. ¿Desea guardarlo?</translation>
    </message>
    <message>
        <source>No write permission.</source>
        <translation>Sin permiso de escritura.</translation>
    </message>
    <message>
        <source>Exporting DXF</source>
        <translation>Exportando DXF</translation>
    </message>
    <message>
        <source>Failed to open. No Avatar.</source>
        <translation>Error al abrir. No hay avatar.</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Cambiar talla</translation>
    </message>
    <message>
        <source>Set demarcation Line.</source>
        <translation>Defina la línea de demarcación.</translation>
    </message>
    <message>
        <source>Insert only number</source>
        <translation>Introduzca solo números</translation>
    </message>
    <message>
        <source>Snapshot is only available when the 3D window is displayed.</source>
        <translation>La instantánea solo está disponible cuando se muestra la ventana 3D.</translation>
    </message>
    <message>
        <source>Saving Image</source>
        <translation>Guardando imagen</translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation>No se pudo guardar la instantánea en %1.</translation>
    </message>
    <message>
        <source>Composition Image</source>
        <translation>Imagen de composición</translation>
    </message>
    <message>
        <source>The turntable page has no file name.</source>
        <translation>La página de la plataforma giratoria no tiene nombre de archivo.</translation>
    </message>
    <message>
        <source>Failed to create the folder %1.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The frame size %1 x %2 is too small.</source>
        <translation>El tamaño de fotograma %1 x %2 es demasiado pequeño.</translation>
    </message>
    <message>
        <source>Saving Turntable</source>
        <translation>Guardando plataforma giratoria</translation>
    </message>
    <message>
        <source>Failed to copy %1.</source>
        <translation>No se pudo copiar %1.</translation>
    </message>
    <message>
        <source>Failed to render the frame %1 of the turntable.</source>
        <translation>No se pudo renderizar el fotograma %1 de la plataforma giratoria.</translation>
    </message>
    <message>
        <source>Failed to save %1.</source>
        <translation>No se pudo guardar %1.</translation>
    </message>
    <message>
        <source>This program has no reader for TCO files.</source>
        <translation>Este programa no tiene lector de archivos TCO.</translation>
    </message>
    <message>
        <source>This program has no reader for Gerber, Lectra and Optitex files: export the pattern from that program as DXF-AAMA and import that.</source>
        <translation>Este programa no tiene lector de archivos Gerber, Lectra ni Optitex: exporte el patrón desde ese programa como DXF-AAMA e impórtelo.</translation>
    </message>
    <message>
        <source>LXO scenes are written for the external renderer: this program has no reader that brings one into the scene.</source>
        <translation>Las escenas LXO se escriben para el renderizador externo: este programa no tiene lector que las incorpore a la escena.</translation>
    </message>
    <message>
        <source>Stitch and seam allowance presets are chosen on the property page of a stitch or a seam allowance.</source>
        <translation>Los ajustes predefinidos de puntada y de margen de costura se eligen en la página de propiedades de una puntada o de un margen de costura.</translation>
    </message>
    <message>
        <source>This program has no reader for files of this kind.</source>
        <translation>Este programa no tiene lector de archivos de este tipo.</translation>
    </message>
    <message>
        <source>This topstitch style is in the style list already.</source>
        <translation>Este estilo de pespunte ya está en la lista de estilos.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado a %1.</translation>
    </message>
    <message>
        <source>Exported %1 files, %2 to %3.</source>
        <translation>Se exportaron %1 archivos, de %2 a %3.</translation>
    </message>
    <message>
        <source>Failed to save PacX file.</source>
        <translation>Error al guardar el archivo PacX.</translation>
    </message>
    <message>
        <source>Save Image File</source>
        <translation>Guardar archivo de imagen</translation>
    </message>
    <message>
        <source>There is nothing to export: no garment piece or shape with a surface is chosen. No file was written.</source>
        <translation>No hay nada que exportar: no hay ninguna pieza de prenda ni forma con superficie seleccionada. No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>Written before that: %1</source>
        <translation>Archivos escritos antes: %1</translation>
    </message>
    <message>
        <source>Also written beside it: %1</source>
        <translation>También se escribieron junto a él: %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>The export also writes these files beside %1, and they already exist:
%2
Do you want to replace them?</source>
        <translation>La exportación también escribe estos archivos junto a %1, y ya existen:
%2
¿Desea reemplazarlos?</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>Error al exportar %1.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Error al cargar. Archivo dañado.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>El archivo que hay allí se conserva tal como estaba.</translation>
    </message>
    <message numerus="yes">
        <source>%n more command line(s) of later starts were refused as well.</source>
        <translation>
            <numerusform>También se rechazó %n línea de comandos más de inicios posteriores.</numerusform>
            <numerusform>También se rechazaron %n líneas de comandos más de inicios posteriores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n command line(s) of later starts were not kept: they came while %1 others waited.</source>
        <translation>
            <numerusform>No se conservó %n línea de comandos de inicios posteriores: llegó mientras esperaban otras %1.</numerusform>
            <numerusform>No se conservaron %n líneas de comandos de inicios posteriores: llegaron mientras esperaban otras %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to read the Camera Projection file.</source>
        <translation>Error al leer el archivo de proyección de cámara.</translation>
    </message>
    <message>
        <source>Failed to read the Camera Transformation file.</source>
        <translation>Error al leer el archivo de transformación de cámara.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first file the command line names was opened: %n other file(s) were not.</source>
        <translation>
            <numerusform>Solo se abrió el primer archivo que nombra la línea de comandos: %n archivo más no se abrió.</numerusform>
            <numerusform>Solo se abrió el primer archivo que nombra la línea de comandos: %n archivos más no se abrieron.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Are you going to move on User Folder</source>
        <translation>La carpeta %1 no existe. ¿Desea pasar a la carpeta de usuario?</translation>
    </message>
    <message>
        <source>The demarcation line needs a number, not &quot;%1&quot;. It stays at %2.</source>
        <translation>La línea de demarcación necesita un número, no «%1». Se queda en %2.</translation>
    </message>
    <message>
        <source>The garment has no pattern pieces, so it was left out of the saved project: its fabrics, colorways and styles are not in the file. A project keeps the garment once it has a pattern piece.</source>
        <translation>La prenda no tiene piezas de patrón, por lo que se ha dejado fuera del proyecto guardado: sus tejidos, combinaciones de color y estilos no están en el archivo. Un proyecto guarda la prenda en cuanto tiene una pieza de patrón.</translation>
    </message>
    <message>
        <source>There is nothing to export: the garment has no pattern pieces. No file was written.</source>
        <translation>No hay nada que exportar: la prenda no tiene piezas de patrón. No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>The picture is too large to be held in memory.</source>
        <translation>La imagen es demasiado grande para caber en la memoria.</translation>
    </message>
    <message>
        <source>A view&apos;s picture could not be rendered or read back.</source>
        <translation>No se pudo representar ni volver a leer la imagen de una vista.</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodiClass</name>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tejido</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Estilo de puntada</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Botón</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>Ojal</translation>
    </message>
    <message>
        <source>A-Point</source>
        <translation>Punto C</translation>
    </message>
    <message>
        <source>A-BV</source>
        <translation>Volumen C</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>Prenda</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Textile Coordination</source>
        <translation>Coordinación textil</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Pose</source>
        <translation>Pose</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Joint Motion</source>
        <translation>Movimiento de articulaciones</translation>
    </message>
    <message>
        <source>Camera Projection</source>
        <translation>Proyección de cámara</translation>
    </message>
    <message>
        <source>Camera Transformation</source>
        <translation>Transformación de cámara</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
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
        <translation>Texturas de superficie</translation>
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
        <translation>Animación</translation>
    </message>
    <message>
        <source>    Maya Cache</source>
        <translation>    Caché de Maya</translation>
    </message>
    <message>
        <source>    Point Cache 2</source>
        <translation>    Caché de puntos 2</translation>
    </message>
    <message>
        <source>    MDD Cache (Standard)</source>
        <translation>    Caché MDD (estándar)</translation>
    </message>
    <message>
        <source>    MDD Cache (Maya/3ds Max)</source>
        <translation>    Caché MDD (Maya/3ds Max)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>OBJ To Garment</source>
        <translation>OBJ como prenda</translation>
    </message>
    <message>
        <source>Pattern Outlines (DXF)</source>
        <translation>Contornos de patrones (DXF)</translation>
    </message>
    <message>
        <source>OBJ (Selected)</source>
        <translation>OBJ (selección)</translation>
    </message>
    <message>
        <source>LXO</source>
        <translation>LXO</translation>
    </message>
    <message>
        <source>    OBJ Sequence</source>
        <translation>    Secuencia OBJ</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>Ventana 3D</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>Multivista</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>Plataforma giratoria</translation>
    </message>
    <message>
        <source>Free View</source>
        <translation>Vista libre</translation>
    </message>
    <message>
        <source>Turntable For Web</source>
        <translation>Plataforma giratoria para la web</translation>
    </message>
    <message>
        <source>Garment Info</source>
        <translation>Información de la prenda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simular</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Select/Move</source>
        <translation>Seleccionar/mover</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Select Mesh (Box)</source>
        <translation>Seleccionar malla (rectángulo)</translation>
    </message>
    <message>
        <source>Select Mesh (Lasso)</source>
        <translation>Seleccionar malla (lazo)</translation>
    </message>
    <message>
        <source>Roll Up Horizontally</source>
        <translation>Enrollar horizontalmente</translation>
    </message>
    <message>
        <source>Roll Up Vertically</source>
        <translation>Enrollar verticalmente</translation>
    </message>
    <message>
        <source>Pin (Box)</source>
        <translation>Alfiler (rectángulo)</translation>
    </message>
    <message>
        <source>Pin (Lasso)</source>
        <translation>Alfiler (lazo)</translation>
    </message>
    <message>
        <source>Delete Selected Pin</source>
        <translation>Eliminar el alfiler seleccionado</translation>
    </message>
    <message>
        <source>Delete All Pins</source>
        <translation>Eliminar todos los alfileres</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Attach Pin To Avatar</source>
        <translation>Sujetar alfiler al avatar</translation>
    </message>
    <message>
        <source>Attach All Pins To Avatar</source>
        <translation>Sujetar todos los alfileres al avatar</translation>
    </message>
    <message>
        <source>Detach Pin From Avatar</source>
        <translation>Soltar alfiler del avatar</translation>
    </message>
    <message>
        <source>Detach All Pins From Avatar</source>
        <translation>Soltar todos los alfileres del avatar</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Planchar</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    Desactivar (solo patrón)</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    Desactivar (patrón &amp;&amp; costura)</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    Congelar</translation>
    </message>
    <message>
        <source>    UnFreeze</source>
        <translation>    Descongelar</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    Reforzar</translation>
    </message>
    <message>
        <source>Strengthen</source>
        <translation>Reforzar</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    Cuadrangular</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    Triangular</translation>
    </message>
    <message>
        <source>    Flip Normal</source>
        <translation>    Invertir normal</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Colocación</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (All)</source>
        <translation>    Restablecer colocación 2D (todo)</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (Selected)</source>
        <translation>    Restablecer colocación 2D (selección)</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (All)</source>
        <translation>    Restablecer colocación 3D (todo)</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (Selected)</source>
        <translation>    Restablecer colocación 3D (selección)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>    Flip Horizontally</source>
        <translation>    Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>    Flip Vertically</source>
        <translation>    Voltear verticalmente</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontalmente</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Verticalmente</translation>
    </message>
    <message>
        <source>    Arrange As Flat</source>
        <translation>    Colocar en plano</translation>
    </message>
    <message>
        <source>    Flip Wrap Direction</source>
        <translation>    Invertir dirección de envoltura</translation>
    </message>
    <message>
        <source>    Superimpose (Under)</source>
        <translation>    Superponer (debajo)</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>    Superimpose (Over)</source>
        <translation>    Superponer (encima)</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>    Superimpose (Side)</source>
        <translation>    Superponer (lateral)</translation>
    </message>
    <message>
        <source>    Glue</source>
        <translation>    Pegar a la superficie</translation>
    </message>
    <message>
        <source>    Fold Arrangement</source>
        <translation>    Colocación plegada</translation>
    </message>
    <message>
        <source>Delete All Avatars</source>
        <translation>Eliminar todos los avatares</translation>
    </message>
    <message>
        <source>Delete All Scenes/Props</source>
        <translation>Eliminar todas las escenas/objetos</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>Desactivar avatar</translation>
    </message>
    <message>
        <source>Edit Avatar Tape</source>
        <translation>Editar cinta del avatar</translation>
    </message>
    <message>
        <source>Linear Avatar Tape</source>
        <translation>Cinta lineal del avatar</translation>
    </message>
    <message>
        <source>Circumference Avatar Tape</source>
        <translation>Cinta de contorno del avatar</translation>
    </message>
    <message>
        <source>Fit All Tapes To Avatar</source>
        <translation>Ajustar todas las cintas al avatar</translation>
    </message>
    <message>
        <source>Attach To Avatar Tape</source>
        <translation>Unir a la cinta del avatar</translation>
    </message>
    <message>
        <source>Edit Measurement</source>
        <translation>Editar medida</translation>
    </message>
    <message>
        <source>Basic Tape Measurement</source>
        <translation>Medida básica con cinta</translation>
    </message>
    <message>
        <source>Surface Tape Measurement</source>
        <translation>Medida de superficie con cinta</translation>
    </message>
    <message>
        <source>Height Measurement</source>
        <translation>Medida de altura</translation>
    </message>
    <message>
        <source>Basic Circumference Measurement</source>
        <translation>Medida básica de contorno</translation>
    </message>
    <message>
        <source>Surface Circumference Measurement</source>
        <translation>Medida de contorno en superficie</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>Editor de avatar</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>Cargador de talla del avatar</translation>
    </message>
    <message>
        <source>Reset Joints</source>
        <translation>Restablecer articulaciones</translation>
    </message>
    <message>
        <source>Play Motion</source>
        <translation>Reproducir movimiento</translation>
    </message>
    <message>
        <source>Avatar Properties</source>
        <translation>Propiedades del avatar</translation>
    </message>
    <message>
        <source>Create 3D Body Model</source>
        <translation>Crear modelo de cuerpo 3D</translation>
    </message>
    <message>
        <source>Edit Grainline</source>
        <translation>Editar línea de hilo</translation>
    </message>
    <message>
        <source>Set Sublayer</source>
        <translation>Definir subcapa</translation>
    </message>
    <message>
        <source>Refresh Patterns</source>
        <translation>Actualizar patrones</translation>
    </message>
    <message>
        <source>Edit Pattern</source>
        <translation>Editar patrón</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Transform Pattern</source>
        <translation>Transformar patrón</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Edit Curvature</source>
        <translation>Editar curvatura</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Edit Curve Point</source>
        <translation>Editar punto de curva</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Add Point/Split Line</source>
        <translation>Añadir punto/dividir línea</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Edit Round Corner</source>
        <translation>Editar esquina redondeada</translation>
    </message>
    <message>
        <source>Convert to Curve Point</source>
        <translation>Convertir en punto de curva</translation>
    </message>
    <message>
        <source>Convert to Segment Point</source>
        <translation>Convertir en punto de segmento</translation>
    </message>
    <message>
        <source>Offset As Internal Line</source>
        <translation>Desplazar como línea interna</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>Desplegar</translation>
    </message>
    <message>
        <source>Mirror Paste</source>
        <translation>Pegar en espejo</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Copy As Pattern</source>
        <translation>Copiar como patrón</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Copy As Internal Shape</source>
        <translation>Copiar como forma interna</translation>
    </message>
    <message>
        <source>Layer Clone</source>
        <translation>Clonar capa</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Sew</source>
        <translation>Cortar &amp;&amp; coser</translation>
    </message>
    <message>
        <source>Symmetric Merge</source>
        <translation>Unión simétrica</translation>
    </message>
    <message>
        <source>Remove Symmetry</source>
        <translation>Quitar simetría</translation>
    </message>
    <message>
        <source>Symmetric Paste</source>
        <translation>Pegar simétrico</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Delete All Baselines</source>
        <translation>Eliminar todas las líneas base</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Internal Polygon/Line</source>
        <translation>Polígono/línea interna</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Internal Rectangle</source>
        <translation>Rectángulo interno</translation>
    </message>
    <message>
        <source>Internal Circle</source>
        <translation>Círculo interno</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Dart</source>
        <translation>Pinza</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Calcar</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Trace As Pattern</source>
        <translation>Calcar como patrón</translation>
    </message>
    <message>
        <source>Trace As Internal Shape</source>
        <translation>Calcar como forma interna</translation>
    </message>
    <message>
        <source>Lock All Patterns</source>
        <translation>Bloquear todos los patrones</translation>
    </message>
    <message>
        <source>Lock All Internal Lines</source>
        <translation>Bloquear todas las líneas internas</translation>
    </message>
    <message>
        <source>Lock All Internal Shapes</source>
        <translation>Bloquear todas las formas internas</translation>
    </message>
    <message>
        <source>    Clockwise (45º)</source>
        <translation>    Sentido horario (45º)</translation>
    </message>
    <message>
        <source>    Clockwise (90º)</source>
        <translation>    Sentido horario (90º)</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (45º)</source>
        <translation>    Sentido antihorario (45º)</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (90º)</source>
        <translation>    Sentido antihorario (90º)</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Edit Sewing</source>
        <translation>Editar costura</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Segment Sewing</source>
        <translation>Costura por segmentos</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Free Sewing</source>
        <translation>Costura libre</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>1 To N Segment Sewing</source>
        <translation>Costura por segmentos 1 a N</translation>
    </message>
    <message>
        <source>1 To N Free Sewing</source>
        <translation>Costura libre 1 a N</translation>
    </message>
    <message>
        <source>Check Sewing Length</source>
        <translation>Comprobar longitud de costura</translation>
    </message>
    <message>
        <source>Reverse Sewing</source>
        <translation>Invertir costura</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Activate Sewing (Selected)</source>
        <translation>Activar costura (selección)</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Selected)</source>
        <translation>Desactivar costura (selección)</translation>
    </message>
    <message>
        <source>Activate Sewing (All)</source>
        <translation>Activar costura (todo)</translation>
    </message>
    <message>
        <source>Edit Basting</source>
        <translation>Editar hilvanado</translation>
    </message>
    <message>
        <source>Tack</source>
        <translation>Hilvanar</translation>
    </message>
    <message>
        <source>Tack On Avatar</source>
        <translation>Hilvanar sobre el avatar</translation>
    </message>
    <message>
        <source>Add Point To Pattern On Start</source>
        <translation>Añadir punto al patrón al inicio</translation>
    </message>
    <message>
        <source>Add Point To Pattern On End</source>
        <translation>Añadir punto al patrón al final</translation>
    </message>
    <message>
        <source>Assign To New Stitch Style</source>
        <translation>Asignar a un nuevo estilo de puntada</translation>
    </message>
    <message>
        <source>Freeform Pen</source>
        <translation>Pluma libre</translation>
    </message>
    <message>
        <source>Poly Pen</source>
        <translation>Pluma poligonal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Cinta de costura</translation>
    </message>
    <message>
        <source>Reset To Basic Fabric</source>
        <translation>Restablecer al tejido básico</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Asignar a un tejido nuevo</translation>
    </message>
    <message>
        <source>Transform 2D Texture</source>
        <translation>Transformar textura 2D</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Transform 3D Texture</source>
        <translation>Transformar textura 3D</translation>
    </message>
    <message>
        <source>Texture Snapshot</source>
        <translation>Instantánea de textura</translation>
    </message>
    <message>
        <source>Delete Texture</source>
        <translation>Eliminar textura</translation>
    </message>
    <message>
        <source>Flip Texture Horizontally</source>
        <translation>Voltear textura horizontalmente</translation>
    </message>
    <message>
        <source>Flip Texture Vertically</source>
        <translation>Voltear textura verticalmente</translation>
    </message>
    <message>
        <source>Refresh Textures</source>
        <translation>Actualizar texturas</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Graphic (2D Pattern)</source>
        <translation>Gráfico (patrón 2D)</translation>
    </message>
    <message>
        <source>Graphic (3D Pattern)</source>
        <translation>Gráfico (patrón 3D)</translation>
    </message>
    <message>
        <source>Duplicate To Symmetric Pattern</source>
        <translation>Duplicar en el patrón simétrico</translation>
    </message>
    <message>
        <source>Select/Move Button</source>
        <translation>Seleccionar/mover botón</translation>
    </message>
    <message>
        <source>Fasten Button</source>
        <translation>Abrochar botón</translation>
    </message>
    <message>
        <source>Edit Piping</source>
        <translation>Editar vivo</translation>
    </message>
    <message>
        <source>Piping</source>
        <translation>Vivo</translation>
    </message>
    <message>
        <source>Edit Topstitch</source>
        <translation>Editar pespunte</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Segment Topstitch</source>
        <translation>Pespunte por segmentos</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Free Topstitch</source>
        <translation>Pespunte libre</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Edit UV</source>
        <translation>Editar UV</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Go To Start</source>
        <translation>Ir al inicio</translation>
    </message>
    <message>
        <source>Go To End</source>
        <translation>Ir al final</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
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
        <translation>Paso de fotogramas</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Tiempo real</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Renderizar</translation>
    </message>
    <message>
        <source>Format Background</source>
        <translation>Formato del fondo</translation>
    </message>
    <message>
        <source>Show 3D Grid</source>
        <translation>Mostrar cuadrícula 3D</translation>
    </message>
    <message>
        <source>Show 2D Grid</source>
        <translation>Mostrar cuadrícula 2D</translation>
    </message>
    <message>
        <source>Show 3D Shadow</source>
        <translation>Mostrar sombra 3D</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Show Light Controller</source>
        <translation>Mostrar controlador de luz</translation>
    </message>
    <message>
        <source>Show Wind Controller</source>
        <translation>Mostrar controlador de viento</translation>
    </message>
    <message>
        <source>Show Camera</source>
        <translation>Mostrar cámara</translation>
    </message>
    <message>
        <source>Show Frame Rate </source>
        <translation>Mostrar velocidad de fotogramas </translation>
    </message>
    <message>
        <source>Show 3D Garment Window Size</source>
        <translation>Mostrar tamaño de la ventana 3D de la prenda</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Espalda</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>Vista 3/4</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>1:1 View</source>
        <translation>Vista 1:1</translation>
    </message>
    <message>
        <source>Focus Zoom</source>
        <translation>Zoom al enfoque</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Zoom Extents All</source>
        <translation>Zoom a la extensión total</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Hide Pattern</source>
        <translation>Ocultar patrón</translation>
    </message>
    <message>
        <source>Shift+Q</source>
        <translation>Shift+Q</translation>
    </message>
    <message>
        <source>Show All 3D Patterns</source>
        <translation>Mostrar todos los patrones 3D</translation>
    </message>
    <message>
        <source>Shift+W</source>
        <translation>Shift+W</translation>
    </message>
    <message>
        <source>Show Garment</source>
        <translation>Mostrar prenda</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>Show Pressure Points</source>
        <translation>Mostrar puntos de presión</translation>
    </message>
    <message>
        <source>Show Pins</source>
        <translation>Mostrar alfileres</translation>
    </message>
    <message>
        <source>Show Pattern Names</source>
        <translation>Mostrar nombres de patrones</translation>
    </message>
    <message>
        <source>Show Internal Lines</source>
        <translation>Mostrar líneas internas</translation>
    </message>
    <message>
        <source>Show Bond/Skive</source>
        <translation>Mostrar pegado/rebajado</translation>
    </message>
    <message>
        <source>Show Chalk Lines</source>
        <translation>Mostrar líneas de tiza</translation>
    </message>
    <message>
        <source>Show Pattern Name</source>
        <translation>Mostrar nombre del patrón</translation>
    </message>
    <message>
        <source>Show Annotation</source>
        <translation>Mostrar anotaciones</translation>
    </message>
    <message>
        <source>Show Base Line</source>
        <translation>Mostrar línea base</translation>
    </message>
    <message>
        <source>Show Line Length</source>
        <translation>Mostrar longitud de línea</translation>
    </message>
    <message>
        <source>Shift+Z</source>
        <translation>Shift+Z</translation>
    </message>
    <message>
        <source>Show Mesh</source>
        <translation>Mostrar malla</translation>
    </message>
    <message>
        <source>Show Picking Point</source>
        <translation>Mostrar punto de selección</translation>
    </message>
    <message>
        <source>Show Grainline</source>
        <translation>Mostrar línea de hilo</translation>
    </message>
    <message>
        <source>Show Seam Allowance</source>
        <translation>Mostrar margen de costura</translation>
    </message>
    <message>
        <source>Show UV Guide</source>
        <translation>Mostrar guía UV</translation>
    </message>
    <message>
        <source>Show 2D Sewing</source>
        <translation>Mostrar costura 2D</translation>
    </message>
    <message>
        <source>Show 2D Sewing Lengths</source>
        <translation>Mostrar longitudes de costura 2D</translation>
    </message>
    <message>
        <source>Show Sewing (Selected)</source>
        <translation>Mostrar costura (selección)</translation>
    </message>
    <message>
        <source>Hide Sewing (Selected)</source>
        <translation>Ocultar costura (selección)</translation>
    </message>
    <message>
        <source>Show Sewing (All)</source>
        <translation>Mostrar costura (todo)</translation>
    </message>
    <message>
        <source>Show 3D Seam Lines</source>
        <translation>Mostrar líneas de costura 3D</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>Show 3D Threads</source>
        <translation>Mostrar hilos 3D</translation>
    </message>
    <message>
        <source>Hide Avatar</source>
        <translation>Ocultar avatar</translation>
    </message>
    <message>
        <source>Show All Avatars</source>
        <translation>Mostrar todos los avatares</translation>
    </message>
    <message>
        <source>Show Avatar</source>
        <translation>Mostrar avatar</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>Show Arrangement Points</source>
        <translation>Mostrar puntos de colocación</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Show Bounding Volumes</source>
        <translation>Mostrar volúmenes envolventes</translation>
    </message>
    <message>
        <source>Show X-Ray Joints</source>
        <translation>Mostrar articulaciones en rayos X</translation>
    </message>
    <message>
        <source>Shift+X</source>
        <translation>Shift+X</translation>
    </message>
    <message>
        <source>Show Avatar Measurements</source>
        <translation>Mostrar medidas del avatar</translation>
    </message>
    <message>
        <source>Show Avatar Tape</source>
        <translation>Mostrar cinta del avatar</translation>
    </message>
    <message>
        <source>Show 2D Textures</source>
        <translation>Mostrar texturas 2D</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>Show 2D Topstitches</source>
        <translation>Mostrar pespuntes 2D</translation>
    </message>
    <message>
        <source>Double-Sided Surface</source>
        <translation>Superficie de doble cara</translation>
    </message>
    <message>
        <source>Show Button</source>
        <translation>Mostrar botón</translation>
    </message>
    <message>
        <source>Show Piping</source>
        <translation>Mostrar vivo</translation>
    </message>
    <message>
        <source>Show All Pipings</source>
        <translation>Mostrar todos los vivos</translation>
    </message>
    <message>
        <source>Textured Surface</source>
        <translation>Superficie con textura</translation>
    </message>
    <message>
        <source>Monochrome Surface</source>
        <translation>Superficie monocroma</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Malla</translation>
    </message>
    <message>
        <source>Thick Textured Surface</source>
        <translation>Superficie gruesa con textura</translation>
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
        <translation>Superficie transparente</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Stress Map</source>
        <translation>Mapa de tensiones</translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation>Alt+5</translation>
    </message>
    <message>
        <source>Strain Map</source>
        <translation>Mapa de deformaciones</translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation>Alt+6</translation>
    </message>
    <message>
        <source>Fit Map</source>
        <translation>Mapa de ajuste</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Boceto</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>Barra de herramientas de simulación</translation>
    </message>
    <message>
        <source>Select Toolbar</source>
        <translation>Barra de herramientas de selección</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>Barra de herramientas de hilvanado</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>Barra de herramientas de colocación</translation>
    </message>
    <message>
        <source>3D Cloth</source>
        <translation>Tela 3D</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>Barra de herramientas de movimiento</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>Barra de herramientas de medición</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>Barra de herramientas de textura/gráficos</translation>
    </message>
    <message>
        <source>3D Fabric</source>
        <translation>Tejido 3D</translation>
    </message>
    <message>
        <source>Fold/Press Toolbar</source>
        <translation>Barra de herramientas de pliegue/planchado</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>Barra de herramientas de botones</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>Barra de herramientas de vivos</translation>
    </message>
    <message>
        <source>Chalk Toolbar</source>
        <translation>Barra de herramientas de tiza</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>Barra de herramientas de boceto</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>Barra de herramientas de cinta del avatar</translation>
    </message>
    <message>
        <source>Avatar Tape</source>
        <translation>Cinta del avatar</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>Barra de herramientas de patrones</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>Barra de herramientas UV</translation>
    </message>
    <message>
        <source>SubLayer Toolbar</source>
        <translation>Barra de herramientas de subcapas</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>Barra de herramientas de costura</translation>
    </message>
    <message>
        <source>2D Seam Line</source>
        <translation>Línea de costura 2D</translation>
    </message>
    <message>
        <source>Seam Taping ToolBar</source>
        <translation>Barra de herramientas de cinta de costura</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>Barra de herramientas de pespunte</translation>
    </message>
    <message>
        <source>2D Stitch</source>
        <translation>Puntada 2D</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>Barra de herramientas de texturas/gráficos</translation>
    </message>
    <message>
        <source>2D Fabric</source>
        <translation>Tejido 2D</translation>
    </message>
    <message>
        <source>3D Garment Window</source>
        <translation>Ventana 3D de la prenda</translation>
    </message>
    <message>
        <source>2D Pattern Window</source>
        <translation>Ventana 2D de patrones</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderizador</translation>
    </message>
    <message>
        <source>Reset To Default Layout</source>
        <translation>Restablecer la disposición predeterminada</translation>
    </message>
    <message>
        <source>3D Grid Brightness</source>
        <translation>Brillo de la cuadrícula 3D</translation>
    </message>
    <message>
        <source>Snap To Pattern</source>
        <translation>Ajustar al patrón</translation>
    </message>
    <message>
        <source>Snap To Grid</source>
        <translation>Ajustar a la cuadrícula</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>Propiedades de simulación</translation>
    </message>
    <message>
        <source>Stress/Strain Map Properties</source>
        <translation>Propiedades del mapa de tensiones/deformaciones</translation>
    </message>
    <message>
        <source>2D Pattern Window Properties</source>
        <translation>Propiedades de la ventana 2D de patrones</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Screen Coordinate</source>
        <translation>Coordenadas de pantalla</translation>
    </message>
    <message>
        <source>Local Coordinate</source>
        <translation>Coordenadas locales</translation>
    </message>
    <message>
        <source>World Coordinate</source>
        <translation>Coordenadas globales</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Configuración de usuario</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Portugues</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>ру́сский</source>
        <translation>ру́сский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwán</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Q&amp;&amp;A</source>
        <translation>P&amp;&amp;R</translation>
    </message>
    <message>
        <source>New In VD5</source>
        <translation>Novedades de VD5</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>Nuevas funciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Edit 3D Pattern</source>
        <translation>Editar patrón 3D</translation>
    </message>
    <message>
        <source>Edit Chalk</source>
        <translation>Editar tiza</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>Tiza</translation>
    </message>
    <message>
        <source>Seam Line Topstitch</source>
        <translation>Pespunte de línea de costura</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>Selección múltiple</translation>
    </message>
    <message>
        <source>Multiple Pinning</source>
        <translation>Alfileres múltiples</translation>
    </message>
    <message>
        <source>Circumference Measure</source>
        <translation>Medida de contorno</translation>
    </message>
    <message>
        <source>Basic Circumference Measure</source>
        <translation>Medida básica de contorno</translation>
    </message>
    <message>
        <source>Tape Measure</source>
        <translation>Cinta métrica</translation>
    </message>
    <message>
        <source>Basic Tape Measure</source>
        <translation>Cinta métrica básica</translation>
    </message>
    <message>
        <source>Delete All Pins On Selected Patterns</source>
        <translation>Eliminar todos los alfileres de los patrones seleccionados</translation>
    </message>
    <message>
        <source>Create Pin</source>
        <translation>Crear alfiler</translation>
    </message>
    <message>
        <source>Refresh All Pipings</source>
        <translation>Actualizar todos los vivos</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Button Unlock</source>
        <translation>Desbloquear botón</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>Activar viento</translation>
    </message>
    <message>
        <source>Wind Properties</source>
        <translation>Propiedades del viento</translation>
    </message>
    <message>
        <source>Delete Sketch</source>
        <translation>Eliminar boceto</translation>
    </message>
    <message>
        <source>Delete Sketch Line</source>
        <translation>Eliminar línea de boceto</translation>
    </message>
    <message>
        <source>Delete Sketch Point</source>
        <translation>Eliminar punto de boceto</translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation>Eliminar punto</translation>
    </message>
    <message>
        <source>Align to X-Axis</source>
        <translation>Alinear al eje X</translation>
    </message>
    <message>
        <source>Align to Y-Axis</source>
        <translation>Alinear al eje Y</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Eliminar línea</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Delete Sewing</source>
        <translation>Eliminar costura</translation>
    </message>
    <message>
        <source>Zoom To Selected</source>
        <translation>Zoom a la selección</translation>
    </message>
    <message>
        <source>Convert To Hole</source>
        <translation>Convertir en agujero</translation>
    </message>
    <message>
        <source>Convert To Internal Shape</source>
        <translation>Convertir en forma interna</translation>
    </message>
    <message>
        <source>Convert to Internal Shape</source>
        <translation>Convertir en forma interna</translation>
    </message>
    <message>
        <source>Delete All Topstitches</source>
        <translation>Eliminar todos los pespuntes</translation>
    </message>
    <message>
        <source>Delete All Stitches</source>
        <translation>Eliminar todas las puntadas</translation>
    </message>
    <message>
        <source>Delete Seam Taping</source>
        <translation>Eliminar cinta de costura</translation>
    </message>
    <message>
        <source>Particle Distance</source>
        <translation>Distancia entre partículas</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Fuerza del pliegue</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Ángulo del pliegue</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Renderizado del pliegue</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Óptima</translation>
    </message>
    <message>
        <source>Scale Gizmo</source>
        <translation>Manipulador de escala</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Red Color</source>
        <translation>Color rojo</translation>
    </message>
    <message>
        <source>Seam Line Color</source>
        <translation>Color de la línea de costura</translation>
    </message>
    <message>
        <source>Insert Memo</source>
        <translation>Insertar nota</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Define as a Preset Button</source>
        <translation>Definir como botón predefinido</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Avatar/Garment Animation</source>
        <translation>Animación de avatar/prenda</translation>
    </message>
    <message>
        <source>Maya Cache (2009 and Below)</source>
        <translation>Caché de Maya (2009 y anteriores)</translation>
    </message>
    <message>
        <source>Scenes/Props</source>
        <translation>Escenas/objetos</translation>
    </message>
    <message>
        <source>Morph Target</source>
        <translation>Objetivo de morphing</translation>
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
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>FileSaveToolbar</source>
        <translation>Barra de guardado de archivos</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>3D Background Color</source>
        <translation>Color de fondo 3D</translation>
    </message>
    <message>
        <source>Korean Tutorial</source>
        <translation>Tutorial en coreano</translation>
    </message>
    <message>
        <source>Switching Window</source>
        <translation>Cambiar de ventana</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Show Background Image</source>
        <translation>Mostrar imagen de fondo</translation>
    </message>
    <message>
        <source>Show Memo</source>
        <translation>Mostrar nota</translation>
    </message>
    <message>
        <source>Pattern Only</source>
        <translation>Solo patrón</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Solidify All Patterns</source>
        <translation>Solidificar todos los patrones</translation>
    </message>
    <message>
        <source>Draw Cut Line</source>
        <translation>Dibujar línea de corte</translation>
    </message>
    <message>
        <source>Edit Cut Line</source>
        <translation>Editar línea de corte</translation>
    </message>
    <message>
        <source>Show Sewing (Pattern)</source>
        <translation>Mostrar costura (patrón)</translation>
    </message>
    <message>
        <source>Hide Sewing (Pattern)</source>
        <translation>Ocultar costura (patrón)</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Pattern)</source>
        <translation>Desactivar costura (patrón)</translation>
    </message>
    <message>
        <source>Activate Sewing (Pattern)</source>
        <translation>Activar costura (patrón)</translation>
    </message>
    <message>
        <source>Delete Print Overlay</source>
        <translation>Eliminar la superposición de impresión</translation>
    </message>
    <message>
        <source>Create Stitch On Selected Shapes</source>
        <translation>Crear puntada en las formas seleccionadas</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Update Render Page</source>
        <translation>Actualizar la página de renderizado</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Save Image In Render</source>
        <translation>Guardar imagen del renderizado</translation>
    </message>
    <message>
        <source>3D Seam</source>
        <translation>Costura 3D</translation>
    </message>
    <message>
        <source>3D Pattern Edit</source>
        <translation>Edición 3D de patrones</translation>
    </message>
    <message>
        <source>Sync Toolbar</source>
        <translation>Barra de herramientas de sincronización</translation>
    </message>
    <message>
        <source>2D Line Edit</source>
        <translation>Edición de líneas 2D</translation>
    </message>
    <message>
        <source>2D Pattern Create</source>
        <translation>Creación de patrones 2D</translation>
    </message>
    <message>
        <source>2D Hem</source>
        <translation>Dobladillo 2D</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Animation Simulation</source>
        <translation>Simulación de animación</translation>
    </message>
    <message>
        <source>Animation Object Show</source>
        <translation>Visualización de objetos de animación</translation>
    </message>
    <message>
        <source>3D Trim Toolbar</source>
        <translation>Barra de herramientas de avíos 3D</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>BVH</source>
        <translation>BVH</translation>
    </message>
    <message>
        <source>2D CAD</source>
        <translation>CAD 2D</translation>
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
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Capture in Movie</source>
        <translation>Captura en película</translation>
    </message>
    <message>
        <source>Activate All Patterns with Seam Lines</source>
        <translation>Activar todos los patrones con líneas de costura</translation>
    </message>
    <message>
        <source>Show Line Lengths</source>
        <translation>Mostrar longitudes de línea</translation>
    </message>
    <message>
        <source>Avatar Size Editor</source>
        <translation>Editor de tallas del avatar</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Render with HQRender</source>
        <translation>Renderizar con HQRender</translation>
    </message>
    <message>
        <source>Change To Internal Shape</source>
        <translation>Cambiar a forma interna</translation>
    </message>
    <message>
        <source>Activate Shown Seam Lines Only </source>
        <translation>Activar solo las líneas de costura visibles </translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Pattern with Seam Lines</source>
        <translation>Patrón con líneas de costura</translation>
    </message>
    <message>
        <source>Freeze Pattern With Seam Lines</source>
        <translation>Congelar patrón con líneas de costura</translation>
    </message>
    <message>
        <source>Activate All Seam Lines</source>
        <translation>Activar todas las líneas de costura</translation>
    </message>
    <message>
        <source>Acc File Maker</source>
        <translation>Creador de archivos ACC</translation>
    </message>
    <message>
        <source>set Gizmo Mode</source>
        <translation>definir modo del manipulador</translation>
    </message>
    <message>
        <source>Set Gizmo Mode</source>
        <translation>Definir modo del manipulador</translation>
    </message>
    <message>
        <source>Free Hem</source>
        <translation>Dobladillo libre</translation>
    </message>
    <message>
        <source>Freeze_with Seam Lines</source>
        <translation>Congelar con líneas de costura</translation>
    </message>
    <message>
        <source>UnFreeze_with Seam Lines</source>
        <translation>Descongelar con líneas de costura</translation>
    </message>
    <message>
        <source>Lasso Cut</source>
        <translation>Corte con lazo</translation>
    </message>
    <message>
        <source>Delete Measure</source>
        <translation>Eliminar medida</translation>
    </message>
    <message>
        <source>Create Hem On Selected Shapes</source>
        <translation>Crear dobladillo en las formas seleccionadas</translation>
    </message>
    <message>
        <source>Point Selecting Tool</source>
        <translation>Herramienta de selección de puntos</translation>
    </message>
    <message>
        <source>Point Pinning Tool</source>
        <translation>Herramienta de alfileres en puntos</translation>
    </message>
    <message>
        <source>Delete Base Line</source>
        <translation>Eliminar línea base</translation>
    </message>
    <message>
        <source>Multple Property Window</source>
        <translation>Ventana de propiedades múltiples</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Save Group Stitch</source>
        <translation>Guardar grupo de puntadas</translation>
    </message>
    <message>
        <source>Show Grain Line</source>
        <translation>Mostrar línea de hilo</translation>
    </message>
    <message>
        <source>Edit Placement on Fabric</source>
        <translation>Editar colocación en el tejido</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Wrap Up</source>
        <translation>Envolver hacia arriba</translation>
    </message>
    <message>
        <source>Wrap Down</source>
        <translation>Envolver hacia abajo</translation>
    </message>
    <message>
        <source>Wrap Even</source>
        <translation>Envolver uniformemente</translation>
    </message>
    <message>
        <source>3D Stereo</source>
        <translation>Estéreo 3D</translation>
    </message>
    <message>
        <source>Switch to Edit Tool</source>
        <translation>Cambiar a la herramienta de edición</translation>
    </message>
    <message>
        <source>Cloth Icon</source>
        <translation>Icono de prenda</translation>
    </message>
    <message>
        <source>Avatar Icon</source>
        <translation>Icono de avatar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Import (Add)</source>
        <translation>Importar (añadir)</translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation>Captura de vídeo</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>3D Garment</source>
        <translation>Prenda 3D</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Alfiler</translation>
    </message>
    <message>
        <source>    Reverse-Arrange</source>
        <translation>    Colocación inversa</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>2D Pattern</source>
        <translation>Patrón 2D</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Play Speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>Tipo de reproducción</translation>
    </message>
    <message>
        <source>Sewing</source>
        <translation>Costura</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Topstitch</source>
        <translation>Pespunte</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>Punto de vista</translation>
    </message>
    <message>
        <source>Avatar Rendering Style</source>
        <translation>Estilo de renderizado del avatar</translation>
    </message>
    <message>
        <source>3D Garment Rendering Style</source>
        <translation>Estilo de renderizado de la prenda 3D</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>2D Toolbars</source>
        <translation>Barras de herramientas 2D</translation>
    </message>
    <message>
        <source>3D Toolbars</source>
        <translation>Barras de herramientas 3D</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ventanas</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>Calidad de simulación</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>Manipulador</translation>
    </message>
    <message>
        <source>Object Browser</source>
        <translation>Explorador de objetos</translation>
    </message>
</context>
<context>
    <name>VideoObject</name>
    <message>
        <source>Making the preview video...</source>
        <translation>Creando el vídeo de vista previa...</translation>
    </message>
    <message>
        <source>can&apos;t save video file. doesn&apos;t have codec.</source>
        <translation>No se puede guardar el archivo de vídeo: no hay códec.</translation>
    </message>
    <message>
        <source>Saving video...</source>
        <translation>Guardando vídeo...</translation>
    </message>
</context>
<context>
    <name>WebSitePages</name>
    <message>
        <source>No web site is set for this installation, so the page cannot be opened. An installation names its site with the line &quot;site : &lt;host&gt;&quot; in %1.</source>
        <translation>Esta instalación no tiene ningún sitio web definido, por lo que no se puede abrir la página. Una instalación indica su sitio con la línea «site : &lt;host&gt;» en %1.</translation>
    </message>
    <message>
        <source>The address this installation gives for the page is no web address, so the page cannot be opened. The addresses are the lines &quot;key : value&quot; of %1.</source>
        <translation>La dirección que esta instalación da para la página no es una dirección web, por lo que no se puede abrir la página. Las direcciones son las líneas «clave : valor» de %1.</translation>
    </message>
</context>
<context>
    <name>this</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
</context>
</TS>
