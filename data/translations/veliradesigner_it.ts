<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AnimationEditor</name>
    <message>
        <source>ANIMATION EDITOR</source>
        <translation>EDITOR ANIMAZIONE</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Fotogramma</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation>Editor animazione</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Set Main Camera</source>
        <translation>Imposta camera principale</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>Qualità di simulazione</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Fotogramma iniziale</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Fotogramma finale</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Unità di visualizzazione</translation>
    </message>
    <message>
        <source>Frame Stepping</source>
        <translation>Passo fotogrammi</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Tempo iniziale</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Tempo finale</translation>
    </message>
    <message>
        <source>The end frame value should be higher than the start frame value.</source>
        <translation>Il fotogramma finale deve essere maggiore del fotogramma iniziale.</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Tempo reale</translation>
    </message>
</context>
<context>
    <name>ArrangementPropertyWidget</name>
    <message>
        <source>Point Name</source>
        <translation>Nome del punto</translation>
    </message>
    <message>
        <source>Shape Style</source>
        <translation>Stile della forma</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Posizione X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Posizione Y</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
</context>
<context>
    <name>AvatarPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>Tipo di mesh</translation>
    </message>
    <message>
        <source>Element Count</source>
        <translation>Numero di elementi</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Skin Offset</source>
        <translation>Offset della pelle</translation>
    </message>
    <message>
        <source>Static Friction Coefficient</source>
        <translation>Coefficiente di attrito statico</translation>
    </message>
    <message>
        <source>Kinetic Friction Coefficient</source>
        <translation>Coefficiente di attrito dinamico</translation>
    </message>
    <message>
        <source>Material (Selected)</source>
        <translation>Materiale (selezione)</translation>
    </message>
</context>
<context>
    <name>ButtonPropertyWidget</name>
    <message>
        <source>Thread Length (mm)</source>
        <translation>Lunghezza del filo (mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>Lunghezza del filo (cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>Lunghezza del filo (pollici)</translation>
    </message>
</context>
<context>
    <name>ButtonStyleItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>Assegna ai cartamodelli selezionati</translation>
    </message>
</context>
<context>
    <name>ButtonStyleListWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AGGIUNGI</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIA</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>ASSEGNA</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Assegna a un nuovo tessuto</translation>
    </message>
</context>
<context>
    <name>ButtonStylePropertyWidget</name>
    <message>
        <source>Button</source>
        <translation>Bottone</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>Asola</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Bind Position</source>
        <translation>Posizione di fissaggio</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>Chiudi scheda</translation>
    </message>
</context>
<context>
    <name>DecorStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>Estendi inizio</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>Estendi fine</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Capovolgi</translation>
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
        <translation>Avatar di destinazione</translation>
    </message>
    <message>
        <source>COLLADA File Path</source>
        <translation>Percorso del file COLLADA</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Thumbnail Image</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Mapping data</source>
        <translation>Dati di corrispondenza</translation>
    </message>
    <message>
        <source>Avatar ID List</source>
        <translation>Elenco ID avatar</translation>
    </message>
    <message>
        <source>Skin Texture</source>
        <translation>Texture della pelle</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>Capelli</translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation>Scarpe</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TUTTO</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Accessory File (*.dae)</source>
        <translation>File accessorio (*.dae)</translation>
    </message>
    <message>
        <source>Invalid COLLADA File Path</source>
        <translation>Percorso del file COLLADA non valido</translation>
    </message>
    <message>
        <source>Invalid Thumbnail File Path</source>
        <translation>Percorso della miniatura non valido</translation>
    </message>
    <message>
        <source>Create mapping data</source>
        <translation>Crea dati di corrispondenza</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Create accessory meta file</source>
        <translation>Crea meta file dell&apos;accessorio</translation>
    </message>
    <message>
        <source>Create accessory file</source>
        <translation>Crea file accessorio</translation>
    </message>
    <message>
        <source>Failed to save zacs file.</source>
        <translation>Impossibile salvare il file zacs.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Completato.</translation>
    </message>
    <message>
        <source>Accessory Maker</source>
        <translation>Creazione accessori</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>Non è stato possibile creare una cartella temporanea per esso.</translation>
    </message>
</context>
<context>
    <name>DialogAvatarEditor</name>
    <message>
        <source>No avatar size data found.</source>
        <translation>Nessun dato di taglia dell&apos;avatar trovato.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Failed to load the DAE file. Please reexamine the DAE file.</source>
        <translation>Impossibile caricare il file DAE. Ricontrollare il file DAE.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>File non trovato.</translation>
    </message>
    <message>
        <source>AVATAR</source>
        <translation>AVATAR</translation>
    </message>
    <message>
        <source>HAIR</source>
        <translation>CAPELLI</translation>
    </message>
    <message>
        <source>SHOES</source>
        <translation>SCARPE</translation>
    </message>
    <message>
        <source>SELECT AVATAR</source>
        <translation>SCEGLI AVATAR</translation>
    </message>
    <message>
        <source>BODY TYPE</source>
        <translation>CORPORATURA</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>ALTEZZA</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>LUNGHEZZA</translation>
    </message>
    <message>
        <source>WIDTH</source>
        <translation>LARGHEZZA</translation>
    </message>
    <message>
        <source>To Neck</source>
        <translation>Fino al collo</translation>
    </message>
    <message>
        <source>To Waist</source>
        <translation>Fino alla vita</translation>
    </message>
    <message>
        <source>To Hip</source>
        <translation>Fino ai fianchi</translation>
    </message>
    <message>
        <source>To Knee</source>
        <translation>Fino al ginocchio</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Neck</source>
        <translation>Collo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Schiena</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>Spalla</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Braccio</translation>
    </message>
    <message>
        <source>Upper Arm</source>
        <translation>Parte alta del braccio</translation>
    </message>
    <message>
        <source>Upper Chest</source>
        <translation>Torace alto</translation>
    </message>
    <message>
        <source>Upper Back</source>
        <translation>Schiena alta</translation>
    </message>
    <message>
        <source>Chest</source>
        <translation>Torace</translation>
    </message>
    <message>
        <source>Waist</source>
        <translation>Vita</translation>
    </message>
    <message>
        <source>Hip</source>
        <translation>Fianchi</translation>
    </message>
    <message>
        <source>Bicep</source>
        <translation>Bicipite</translation>
    </message>
    <message>
        <source>Elbow</source>
        <translation>Gomito</translation>
    </message>
    <message>
        <source>Forearm</source>
        <translation>Avambraccio</translation>
    </message>
    <message>
        <source>Wrist</source>
        <translation>Polso</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Thigh</source>
        <translation>Coscia</translation>
    </message>
    <message>
        <source>Knee</source>
        <translation>Ginocchio</translation>
    </message>
    <message>
        <source>Calf</source>
        <translation>Polpaccio</translation>
    </message>
    <message>
        <source>Ankle</source>
        <translation>Caviglia</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Piede</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>Editor avatar</translation>
    </message>
    <message>
        <source>Unit  </source>
        <translation>Unità  </translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Piedi</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pollice</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centimetro</translation>
    </message>
    <message>
        <source>Milimeter</source>
        <translation>Millimetro</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Avatar Size File</source>
        <translation>File taglia avatar</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>APRI</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>AVATAR STYLE</source>
        <translation>STILE AVATAR</translation>
    </message>
    <message>
        <source>AVATAR SIZE</source>
        <translation>TAGLIA AVATAR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Do you want to keep the current setting at start-up?</source>
        <translation>Mantenere l&apos;impostazione attuale all&apos;avvio?</translation>
    </message>
</context>
<context>
    <name>DialogAvatarSizingLoader</name>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Invalid Joint Index: </source>
        <translation>Indice di giunto non valido: </translation>
    </message>
    <message>
        <source>Select Body first.</source>
        <translation>Selezionare prima il corpo.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>Completed succesfully</source>
        <translation>Completato correttamente</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Load Avatar Size File</source>
        <translation>Carica file taglia avatar</translation>
    </message>
    <message>
        <source>Main Skin Controller</source>
        <translation>Controller pelle principale</translation>
    </message>
    <message>
        <source>Body Space</source>
        <translation>Spazio del corpo</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>Length Measurments</source>
        <translation>Misure di lunghezza</translation>
    </message>
    <message>
        <source>Width Measurements</source>
        <translation>Misure di larghezza</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Joint Index List</source>
        <translation>Elenco indici dei giunti</translation>
    </message>
    <message>
        <source>Avatar Joint List</source>
        <translation>Elenco giunti dell&apos;avatar</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>Numero di vertici</translation>
    </message>
    <message>
        <source>Joint Index 0</source>
        <translation>Indice giunto 0</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>Nome giunto 0</translation>
    </message>
    <message>
        <source>Joint Index 1</source>
        <translation>Indice giunto 1</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>Nome giunto 1</translation>
    </message>
    <message>
        <source>Width Index</source>
        <translation>Indice larghezza</translation>
    </message>
    <message>
        <source>Width Name</source>
        <translation>Nome larghezza</translation>
    </message>
    <message>
        <source>All measurements shoulde be given in milimeter as the default unit is milimeter.</source>
        <translation>Tutte le misure vanno indicate in millimetri, perché l&apos;unità predefinita è il millimetro.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Load Body File (.dae)</source>
        <translation>Carica file del corpo (.dae)</translation>
    </message>
    <message>
        <source>Set Current Body</source>
        <translation>Imposta corpo attuale</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Load Body Segment File (.dae)</source>
        <translation>Carica file segmento del corpo (.dae)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>APRI</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CHIUDI</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>Caricamento taglia avatar</translation>
    </message>
    <message>
        <source>Fix First Joint</source>
        <translation>Fissa il primo giunto</translation>
    </message>
    <message>
        <source>Measurement List</source>
        <translation>Elenco misure</translation>
    </message>
    <message>
        <source>Segment List</source>
        <translation>Elenco segmenti</translation>
    </message>
</context>
<context>
    <name>DialogColorwayList</name>
    <message>
        <source>UPDATE</source>
        <translation>AGGIORNA</translation>
    </message>
    <message>
        <source>SAVE IMAGE</source>
        <translation>SALVA IMMAGINE</translation>
    </message>
    <message>
        <source>New Colorway</source>
        <translation>Nuova variante colore</translation>
    </message>
    <message>
        <source>Rename Colorway</source>
        <translation>Rinomina variante colore</translation>
    </message>
    <message>
        <source>Delete Colorway</source>
        <translation>Elimina variante colore</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>VIEWER</source>
        <translation>VISUALIZZATORE</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>ELENCO</translation>
    </message>
    <message>
        <source>Colorway Viewer</source>
        <translation>Visualizzatore varianti colore</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>Editor varianti colore</translation>
    </message>
    <message>
        <source>Colorway Name</source>
        <translation>Nome variante colore</translation>
    </message>
</context>
<context>
    <name>DialogCoordinationViewer</name>
    <message>
        <source>Colorway Viewer</source>
        <translation>Visualizzatore varianti colore</translation>
    </message>
</context>
<context>
    <name>DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Offset as Internal Line</source>
        <translation>Offset come linea interna</translation>
    </message>
</context>
<context>
    <name>DialogCreateBTNPreset</name>
    <message>
        <source>Create Button File</source>
        <translation>Crea file bottone</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <translation>Bottone personalizzato</translation>
    </message>
    <message>
        <source>Create Buttonhole File</source>
        <translation>Crea file asola</translation>
    </message>
    <message>
        <source>Custom Buttonhole</source>
        <translation>Asola personalizzata</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>OBJ Files (*.obj)</source>
        <translation>File OBJ (*.obj)</translation>
    </message>
    <message>
        <source>Invalid OBJ file path.</source>
        <translation>Percorso del file OBJ non valido.</translation>
    </message>
    <message>
        <source>BTH Files (*.bth)</source>
        <translation>File BTH (*.bth)</translation>
    </message>
    <message>
        <source>BTN Files (*.btn)</source>
        <translation>File BTN (*.btn)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Buttonhole successfully created.</source>
        <translation>Asola creata correttamente.</translation>
    </message>
    <message>
        <source>Failed to create Buttonhole.</source>
        <translation>Impossibile creare l&apos;asola.</translation>
    </message>
    <message>
        <source>Button successfully created.</source>
        <translation>Bottone creato correttamente.</translation>
    </message>
    <message>
        <source>Failed to create Button.</source>
        <translation>Impossibile creare il bottone.</translation>
    </message>
</context>
<context>
    <name>DialogCreateButtonHeadHole</name>
    <message>
        <source>Add Button</source>
        <translation>Aggiungi bottone</translation>
    </message>
    <message>
        <source>Add Buttonhole</source>
        <translation>Aggiungi asola</translation>
    </message>
</context>
<context>
    <name>DialogFileInfo</name>
    <message>
        <source>Garment ID</source>
        <translation>ID capo</translation>
    </message>
</context>
<context>
    <name>DialogFormatBackground</name>
    <message>
        <source>Background Image</source>
        <translation>Immagine di sfondo</translation>
    </message>
</context>
<context>
    <name>DialogGraphicOption</name>
    <message>
        <source>Graphic Options</source>
        <translation>Grafica</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Mostra ombra</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>Usa shader</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>Usa VBO</translation>
    </message>
    <message>
        <source>Antialising</source>
        <translation>Antialiasing</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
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
        <translation>Non mostrare più</translation>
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
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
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
        <translation>Manichino</translation>
    </message>
    <message>
        <source>Garment only</source>
        <translation>Solo capo</translation>
    </message>
    <message>
        <source>Backdrop</source>
        <translation>Fondale</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Exit HQRender after rendering</source>
        <translation>Esci da HQRender dopo il rendering</translation>
    </message>
    <message>
        <source>Output Image</source>
        <translation>Immagine di output</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Specify HQRender EXE File</source>
        <translation>Indica l&apos;eseguibile di HQRender</translation>
    </message>
    <message>
        <source>EXE File (*.exe)</source>
        <translation>File EXE (*.exe)</translation>
    </message>
    <message>
        <source>Specify Output Image</source>
        <translation>Indica l&apos;immagine di output</translation>
    </message>
    <message>
        <source>PNG File (*.png)</source>
        <translation>File PNG (*.png)</translation>
    </message>
    <message>
        <source>Invalid HQRender Executable path</source>
        <translation>Percorso dell&apos;eseguibile di HQRender non valido</translation>
    </message>
    <message>
        <source>No output image path specified. Please specify the output image path.</source>
        <translation>Nessun percorso per l&apos;immagine di output. Indicare il percorso dell&apos;immagine di output.</translation>
    </message>
</context>
<context>
    <name>DialogImportDXF</name>
    <message>
        <source>DXF Import Options</source>
        <translation>Opzioni di importazione DXF</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pollice</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimetro</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centimetro</translation>
    </message>
    <message>
        <source>Decimeter</source>
        <translation>Decimetro</translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation>Scala (%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>90 Clockwise</source>
        <translation>90° in senso orario</translation>
    </message>
    <message>
        <source>90 Counter-clockwise</source>
        <translation>90° in senso antiorario</translation>
    </message>
    <message>
        <source>Swap Outline</source>
        <translation>Scambia contorno</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Tracciamento automatico</translation>
    </message>
    <message>
        <source>Curve Point Count</source>
        <translation>Numero di punti curva</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RIPRISTINA</translation>
    </message>
</context>
<context>
    <name>DialogImportOBJ</name>
    <message>
        <source>Animation data will be ignored if multiple objects are exported.</source>
        <translation>I dati di animazione verranno ignorati se si esportano più oggetti.</translation>
    </message>
    <message>
        <source>Material data will be ignored if a single object is exported.</source>
        <translation>I dati dei materiali verranno ignorati se si esporta un solo oggetto.</translation>
    </message>
    <message>
        <source>Import COLLADA Avatar</source>
        <translation>Importa avatar COLLADA</translation>
    </message>
    <message>
        <source>Import OBJ Avatar</source>
        <translation>Importa avatar OBJ</translation>
    </message>
    <message>
        <source>Load COLLADA Scenes/Props</source>
        <translation>Carica scene/oggetti COLLADA</translation>
    </message>
    <message>
        <source>Load OBJ Scenes/Props</source>
        <translation>Carica scene/oggetti OBJ</translation>
    </message>
    <message>
        <source>Load Morph Target</source>
        <translation>Carica target di morphing</translation>
    </message>
    <message>
        <source>Import OBJ To Garment</source>
        <translation>Importa OBJ come capo</translation>
    </message>
    <message>
        <source>Import COLLADA</source>
        <translation>Importa COLLADA</translation>
    </message>
    <message>
        <source>Import OBJ</source>
        <translation>Importa OBJ</translation>
    </message>
    <message>
        <source>Import Maya Cache (.mc)</source>
        <translation>Importa cache Maya (.mc)</translation>
    </message>
    <message>
        <source>Import Point Cache (.pc2)</source>
        <translation>Importa cache di punti (.pc2)</translation>
    </message>
    <message>
        <source>Import MDD Cache (.mdd)</source>
        <translation>Importa cache MDD (.mdd)</translation>
    </message>
    <message>
        <source>Load STL</source>
        <translation>Carica STL</translation>
    </message>
    <message>
        <source>Load STL Avatar</source>
        <translation>Carica avatar STL</translation>
    </message>
    <message>
        <source>Import FBX</source>
        <translation>Importa FBX</translation>
    </message>
    <message>
        <source>Export FBX</source>
        <translation>Esporta FBX</translation>
    </message>
    <message>
        <source>Export OBJ</source>
        <translation>Esporta OBJ</translation>
    </message>
    <message>
        <source>Export OBJ Animation</source>
        <translation>Esporta animazione OBJ</translation>
    </message>
    <message>
        <source>Export Maya Cache (.mc)</source>
        <translation>Esporta cache Maya (.mc)</translation>
    </message>
    <message>
        <source>Export Point Cache (.pc2)</source>
        <translation>Esporta cache di punti (.pc2)</translation>
    </message>
    <message>
        <source>Export MDD Cache (.mdd)</source>
        <translation>Esporta cache MDD (.mdd)</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>millimetri</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>centimetri</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>piedi</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>metri</translation>
    </message>
    <message>
        <source>Poser units of 8 ft</source>
        <translation>unità Poser da 8 ft</translation>
    </message>
    <message>
        <source>Poser units of 8.6 ft</source>
        <translation>unità Poser da 8,6 ft</translation>
    </message>
    <message>
        <source>units of %1 mm</source>
        <translation>unità da %1 mm</translation>
    </message>
    <message>
        <source>Coordinates in the file: %1</source>
        <translation>Coordinate nel file: %1</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>Capo</translation>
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
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>3D Garment Window Size</source>
        <translation>Dimensione della finestra 3D del capo</translation>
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
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimetri</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimetri</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preimpostazione</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Width </source>
        <translation>Larghezza </translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>ppi</source>
        <translation>ppi</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>Sfondo trasparente</translation>
    </message>
    <message>
        <source>Save Separate Images</source>
        <translation>Salva immagini separate</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>View Count</source>
        <translation>Numero di viste</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RIPRISTINA</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Colorway</source>
        <translation>Variante colore</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>Finestra 3D</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>Inserire un valore maggiore di 10.</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>millimetri</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centimetri</translation>
    </message>
    <message>
        <source>Please adjust the width value below</source>
        <translation>Regolare la larghezza qui sotto</translation>
    </message>
    <message>
        <source>, or modify the resolution below </source>
        <translation>, o modificare la risoluzione qui sotto </translation>
    </message>
    <message>
        <source> ppi</source>
        <translation> ppi</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>Box Horizontal</source>
        <translation>Riquadro orizzontale</translation>
    </message>
    <message>
        <source>Box Vertical</source>
        <translation>Riquadro verticale</translation>
    </message>
</context>
<context>
    <name>DialogPreference</name>
    <message>
        <source>Project File</source>
        <translation>File di progetto</translation>
    </message>
    <message>
        <source>PSP Folder</source>
        <translation>Cartella PSP</translation>
    </message>
    <message>
        <source>MSTP Folder</source>
        <translation>Cartella MSTP</translation>
    </message>
    <message>
        <source>SAP Folder</source>
        <translation>Cartella SAP</translation>
    </message>
    <message>
        <source>SMP Folder</source>
        <translation>Cartella SMP</translation>
    </message>
    <message>
        <source>AutoSave Folder</source>
        <translation>Cartella di salvataggio automatico</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>Cartella temporanea</translation>
    </message>
    <message>
        <source>Custom Palette Folder</source>
        <translation>Cartella tavolozze personalizzate</translation>
    </message>
    <message>
        <source>The program must be restarted for the changes to take effect.</source>
        <translation>È necessario riavviare il programma perché le modifiche abbiano effetto.</translation>
    </message>
    <message>
        <source>Reset user settings?</source>
        <translation>Ripristinare le impostazioni utente?</translation>
    </message>
    <message>
        <source>This Shortcut already exists. Replace the existing Shortcut Key?</source>
        <translation>Questa scorciatoia esiste già. Sostituire la scorciatoia esistente?</translation>
    </message>
    <message>
        <source>This key cannot be registered as a shortcut.</source>
        <translation>Questo tasto non può essere registrato come scorciatoia.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Menu a comparsa</translation>
    </message>
    <message>
        <source>Permission access denied to the selected folder. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>Accesso negato alla cartella selezionata. Selezionare un&apos;altra cartella per salvare i file temporanei.  Il programma richiede una cartella temporanea per funzionare correttamente.</translation>
    </message>
    <message>
        <source>This setting is set to </source>
        <translation>Questa impostazione vale </translation>
    </message>
    <message>
        <source> and cannot be applied.</source>
        <translation> e non può essere applicata.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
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
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Left Mouse Button + Alt</source>
        <translation>Tasto sinistro del mouse + Alt</translation>
    </message>
    <message>
        <source>Right Mouse Button</source>
        <translation>Tasto destro del mouse</translation>
    </message>
    <message>
        <source>Middle Mouse Button</source>
        <translation>Tasto centrale del mouse</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Impostazioni utente</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RIPRISTINA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CHIUDI</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Graphic Options</source>
        <translation>Grafica</translation>
    </message>
    <message>
        <source>View Controls</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Default Files</source>
        <translation>File di base</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Tasto di scelta rapida</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>Usa shader</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Mostra ombra</translation>
    </message>
    <message>
        <source>Use Normal Map</source>
        <translation>Usa normal map</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>Usa VBO</translation>
    </message>
    <message>
        <source>ANTIALIASING</source>
        <translation>ANTIALIASING</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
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
        <translation>È necessario riavviare il programma perché le modifiche abbiano effetto.</translation>
    </message>
    <message>
        <source>PAN</source>
        <translation>PANORAMICA</translation>
    </message>
    <message>
        <source>User Preset</source>
        <translation>Preimpostazione utente</translation>
    </message>
    <message>
        <source>Default Preset</source>
        <translation>Preimpostazione predefinita</translation>
    </message>
    <message>
        <source>Maya Preset</source>
        <translation>Preimpostazione Maya</translation>
    </message>
    <message>
        <source>3ds Max Preset</source>
        <translation>Preimpostazione 3ds Max</translation>
    </message>
    <message>
        <source>Style Cad Preset</source>
        <translation>Preimpostazione Style Cad</translation>
    </message>
    <message>
        <source>Tablet Preset</source>
        <translation>Preimpostazione tavoletta</translation>
    </message>
    <message>
        <source>Axis Movement Key</source>
        <translation>Tasto di movimento lungo un asse</translation>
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
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>ROTATE (3D Garment Window Only)</source>
        <translation>RUOTA (solo finestra 3D del capo)</translation>
    </message>
    <message>
        <source>POP-UP</source>
        <translation>MENU A COMPARSA</translation>
    </message>
    <message>
        <source>Avatar &amp; Garment</source>
        <translation>Avatar e capo</translation>
    </message>
    <message>
        <source>Project File (*.ZPrj)</source>
        <translation>File di progetto (*.ZPrj)</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiali</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tessuto</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>Proprietà fisiche</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Stile punto</translation>
    </message>
    <message>
        <source>Topstitch (*.MSTP)</source>
        <translation>Impuntura (*.MSTP)</translation>
    </message>
    <message>
        <source>Seam Allowance &amp; Puckering (*.SAP)</source>
        <translation>Margine di cucitura e arricciatura (*.SAP)</translation>
    </message>
    <message>
        <source>Simulation Property</source>
        <translation>Proprietà di simulazione</translation>
    </message>
    <message>
        <source>Simulation Property (*.smp)</source>
        <translation>Proprietà di simulazione (*.smp)</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Salvataggio automatico</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Percorso del file</translation>
    </message>
    <message>
        <source>Folder Path</source>
        <translation>Percorso della cartella</translation>
    </message>
    <message>
        <source>Custom Color Palette</source>
        <translation>Tavolozza colori personalizzata</translation>
    </message>
    <message>
        <source>Palette File (*.aco)</source>
        <translation>File tavolozza (*.aco)</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Posizionamento</translation>
    </message>
    <message>
        <source>Default Arrangement Shape Type</source>
        <translation>Forma di posizionamento predefinita</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Piatto</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Default Arrangement Point Size</source>
        <translation>Dimensione predefinita del punto di posizionamento</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Cartamodello</translation>
    </message>
    <message>
        <source>Default Particle Distance</source>
        <translation>Distanza tra particelle predefinita</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Quadrilatero</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pollice</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>centimetro</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>millimetro</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Keep the latest stitch properties</source>
        <translation>Mantieni le ultime proprietà di cucitura</translation>
    </message>
    <message>
        <source>View Point</source>
        <translation>Punto di vista</translation>
    </message>
    <message>
        <source>Default AxisY Position</source>
        <translation>Posizione predefinita sull&apos;asse Y</translation>
    </message>
    <message>
        <source>Default AxisX Angle</source>
        <translation>Angolo predefinito sull&apos;asse X</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>Gizmo</translation>
    </message>
    <message>
        <source>Unified Gizmo</source>
        <translation>Gizmo unificato</translation>
    </message>
    <message>
        <source>Divided Gizmo: Select(Q), Move(W), Rotate(E)</source>
        <translation>Gizmo separato: Seleziona (Q), Sposta (W), Ruota (E)</translation>
    </message>
    <message>
        <source>Selecting the Divided Gizmo will override any existing shortcuts associated with the Q,W, and E</source>
        <translation>Scegliere il gizmo separato sostituisce ogni scorciatoia esistente associata a Q, W ed E</translation>
    </message>
</context>
<context>
    <name>DialogSaveHtml</name>
    <message>
        <source>Turntable For Web</source>
        <translation>Piattaforma girevole per il web</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Navigation Type</source>
        <translation>Tipo di navigazione</translation>
    </message>
    <message>
        <source>Horizontal (360&quot;)</source>
        <translation>Orizzontale (360°)</translation>
    </message>
    <message>
        <source>Horizontal &amp; Vertical (720&quot;)</source>
        <translation>Orizzontale e verticale (720°)</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opzione</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>Sfondo trasparente</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RIPRISTINA</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>Inserire un valore maggiore di 10.</translation>
    </message>
</context>
<context>
    <name>DialogSelectSize</name>
    <message>
        <source>Import Pattern</source>
        <translation>Importa cartamodello</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Don&apos;t Rotate</source>
        <translation>Non ruotare</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Ruota in senso orario</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>Ruota in senso antiorario</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DialogSelectionComboBox</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
</context>
<context>
    <name>DialogSelector</name>
    <message>
        <source>Selector</source>
        <translation>Selettore</translation>
    </message>
</context>
<context>
    <name>DialogSnapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>Vista attuale</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>Multivista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
</context>
<context>
    <name>FabricItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>Assegna ai cartamodelli selezionati</translation>
    </message>
</context>
<context>
    <name>FabricListWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AGGIUNGI</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIA</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>ASSEGNA</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Assegna a un nuovo tessuto</translation>
    </message>
    <message>
        <source>Failed to start the Webcam.</source>
        <translation>Impossibile avviare la webcam.</translation>
    </message>
    <message>
        <source>Failed to get a picture from the Webcam.</source>
        <translation>Impossibile ottenere un&apos;immagine dalla webcam.</translation>
    </message>
</context>
<context>
    <name>FabricPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Roll Width</source>
        <translation>Altezza del rotolo</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>Proprietà fisiche</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tessuto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Reset Material</source>
        <translation>Ripristina materiale</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Schiena</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lato</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
</context>
<context>
    <name>FabricSelectorWidget</name>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tessuto</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>The specified path for Favorites is incorrect for this version. Migrate Favorites from the previous version? Folders previously added to Favorites will not be affected.</source>
        <translation>Il percorso indicato per i Preferiti non è valido per questa versione. Migrare i Preferiti dalla versione precedente? Le cartelle già aggiunte ai Preferiti non saranno modificate.</translation>
    </message>
    <message>
        <source>Migration has been completed.</source>
        <translation>Migrazione completata.</translation>
    </message>
</context>
<context>
    <name>FinderFavoriteList</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select  Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Do you want to delete favorites?</source>
        <translation>Eliminare i preferiti?</translation>
    </message>
    <message>
        <source>Do you want to reset favorites?</source>
        <translation>Ripristinare i preferiti?</translation>
    </message>
</context>
<context>
    <name>FinderListWidgetItem</name>
    <message>
        <source>Copy the path</source>
        <translation>Copia il percorso</translation>
    </message>
</context>
<context>
    <name>FinderView</name>
    <message>
        <source>The folder assigned to Favorites does not exist.  The contents of the folder cannot be viewed.</source>
        <translation>La cartella assegnata ai Preferiti non esiste.  Il suo contenuto non può essere visualizzato.</translation>
    </message>
</context>
<context>
    <name>FinderViewFileProvider</name>
    <message>
        <source>Cannot move to the root folder.</source>
        <translation>Impossibile passare alla cartella principale.</translation>
    </message>
    <message>
        <source>No read permission.</source>
        <translation>Nessun permesso di lettura.</translation>
    </message>
    <message>
        <source>Please drop image files onto a pattern.</source>
        <translation>Trascinare i file immagine su un cartamodello.</translation>
    </message>
    <message>
        <source>File type not supported.</source>
        <translation>Tipo di file non supportato.</translation>
    </message>
</context>
<context>
    <name>ImportOBJ</name>
    <message>
        <source>Import OBJ</source>
        <translation>Importa OBJ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Single Object</source>
        <translation>Oggetto singolo</translation>
    </message>
    <message>
        <source>Multiple Objects</source>
        <translation>Oggetti multipli</translation>
    </message>
    <message>
        <source>Unweld</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Salda</translation>
    </message>
    <message>
        <source>Weld Selected Patterns</source>
        <translation>Salda i cartamodelli selezionati</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Sottile</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Spesso</translation>
    </message>
    <message>
        <source>Unified UV Coordinates</source>
        <translation>Coordinate UV unificate</translation>
    </message>
    <message>
        <source>Include Internal Shape</source>
        <translation>Includi forme interne</translation>
    </message>
    <message>
        <source>Load as Avatar</source>
        <translation>Carica come avatar</translation>
    </message>
    <message>
        <source>Load as Scenes &amp;&amp; Props</source>
        <translation>Carica come scene &amp;&amp; oggetti</translation>
    </message>
    <message>
        <source>Load as Morph Target</source>
        <translation>Carica come target di morphing</translation>
    </message>
    <message>
        <source>Morphing Frame Count</source>
        <translation>Fotogrammi del morphing</translation>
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
        <translation>Camera</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luce</translation>
    </message>
    <message>
        <source>Cloth Animation</source>
        <translation>Animazione del tessuto</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>Cache Animation(MC)</source>
        <translation>Animazione in cache (MC)</translation>
    </message>
    <message>
        <source>mm (Default)</source>
        <translation>mm (predefinito)</translation>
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
        <translation>Scala automatica</translation>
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
        <translation>X (su)</translation>
    </message>
    <message>
        <source>Y (Up)</source>
        <translation>Y (su)</translation>
    </message>
    <message>
        <source>Z (Up)</source>
        <translation>Z (su)</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>Intero intervallo</translation>
    </message>
    <message>
        <source>Play Region Only</source>
        <translation>Solo intervallo di riproduzione</translation>
    </message>
    <message>
        <source>Save with Texture Files (.zip)</source>
        <translation>Salva con i file delle texture (.zip)</translation>
    </message>
    <message>
        <source>Save with Meta Data (.xml)</source>
        <translation>Salva con i metadati (.xml)</translation>
    </message>
    <message>
        <source>Diffuse Color Combined on Texture</source>
        <translation>Colore diffuso combinato nella texture</translation>
    </message>
    <message>
        <source>Exclude Ambient Color (for Modo)</source>
        <translation>Escludi colore ambientale (per Modo)</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RIPRISTINA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
</context>
<context>
    <name>NoticeListFrame</name>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PageMaterial</name>
    <message>
        <source>Use Same Material as Front</source>
        <translation>Usa lo stesso materiale del fronte</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>Normal map</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>Desaturazione</translation>
    </message>
    <message>
        <source>Shadow Intensity</source>
        <translation>Intensità dell&apos;ombra</translation>
    </message>
    <message>
        <source>Shadow Brightness</source>
        <translation>Luminosità dell&apos;ombra</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Colore speculare</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>Lucentezza</translation>
    </message>
    <message>
        <source>Specular Map</source>
        <translation>Mappa speculare</translation>
    </message>
    <message>
        <source>Emission Color</source>
        <translation>Colore di emissione</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>Colore diffuso</translation>
    </message>
    <message>
        <source>Diffuse Map</source>
        <translation>Mappa diffusa</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>Colore ambientale</translation>
    </message>
    <message>
        <source>Ambient Map</source>
        <translation>Mappa ambientale</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>Trasformazione della texture</translation>
    </message>
</context>
<context>
    <name>PagePhysical</name>
    <message>
        <source>Stretch-Weft</source>
        <translation>Allungamento trama</translation>
    </message>
    <message>
        <source>Stiffness (g/s2)</source>
        <translation>Rigidità (g/s2)</translation>
    </message>
    <message>
        <source>Stretch-Warp</source>
        <translation>Allungamento ordito</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>Bending-Weft</source>
        <translation>Flessione trama</translation>
    </message>
    <message>
        <source>Bending-Warp</source>
        <translation>Flessione ordito</translation>
    </message>
    <message>
        <source>Buckling Ratio-Weft</source>
        <translation>Rapporto di instabilità trama</translation>
    </message>
    <message>
        <source>Length Ratio [0~1]</source>
        <translation>Rapporto di lunghezza [0~1]</translation>
    </message>
    <message>
        <source>Buckling Ratio-Warp</source>
        <translation>Rapporto di instabilità ordito</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Weft</source>
        <translation>Rigidità di instabilità trama</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Warp</source>
        <translation>Rigidità di instabilità ordito</translation>
    </message>
    <message>
        <source>Internal Damping</source>
        <translation>Smorzamento interno</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Friction Coefficient</source>
        <translation>Coefficiente di attrito</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preimpostazione</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>Impossibile salvare il file.</translation>
    </message>
</context>
<context>
    <name>PagePuckering</name>
    <message>
        <source>Side</source>
        <translation>Lato</translation>
    </message>
    <message>
        <source>Puckering Preset</source>
        <translation>Preimpostazione arricciatura</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
</context>
<context>
    <name>PageTextureTransform</name>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Normal Map Angle</source>
        <translation>Angolo della normal map</translation>
    </message>
    <message>
        <source>Normal Map Width</source>
        <translation>Larghezza della normal map</translation>
    </message>
    <message>
        <source>Normal Map Height</source>
        <translation>Altezza della normal map</translation>
    </message>
    <message>
        <source>Specular Map Angle</source>
        <translation>Angolo della mappa speculare</translation>
    </message>
    <message>
        <source>Specular Map Width</source>
        <translation>Larghezza della mappa speculare</translation>
    </message>
    <message>
        <source>Specular Map Height</source>
        <translation>Altezza della mappa speculare</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Blocca proporzioni</translation>
    </message>
</context>
<context>
    <name>PatternPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Piega</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Forza della piega</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Angolo della piega</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Rendering della piega</translation>
    </message>
    <message>
        <source>Selected Line</source>
        <translation>Linea selezionata</translation>
    </message>
    <message>
        <source>2D Line Length</source>
        <translation>Lunghezza linea 2D</translation>
    </message>
    <message>
        <source>    + Symmetric Line Length</source>
        <translation>    + lunghezza della linea simmetrica</translation>
    </message>
    <message>
        <source>3D Line Length</source>
        <translation>Lunghezza linea 3D</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elastico</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Forza</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Segment Length</source>
        <translation>Lunghezza del segmento</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Lunghezza totale</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Nastratura delle cuciture</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Larghezza (mm)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>Geometria del lato curvo</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>Curvatura (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>Doppia faccia</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>Proprietà di simulazione</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>Distanza tra particelle (mm)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Strato</translation>
    </message>
    <message>
        <source>Shrinkage Weft</source>
        <translation>Restringimento trama</translation>
    </message>
    <message>
        <source>Shrinkage Warp</source>
        <translation>Restringimento ordito</translation>
    </message>
    <message>
        <source>Thickness - Simulation (mm)</source>
        <translation>Spessore - simulazione (mm)</translation>
    </message>
    <message>
        <source>Thickness - Rendering (mm)</source>
        <translation>Spessore - rendering (mm)</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tessuto</translation>
    </message>
    <message>
        <source>Grain Direction</source>
        <translation>Direzione del drittofilo</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Posizionamento</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>Tipo di mesh</translation>
    </message>
    <message>
        <source>Face Count</source>
        <translation>Numero di facce</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>Numero di vertici</translation>
    </message>
    <message>
        <source>Input a value higher than 0.</source>
        <translation>Inserire un valore maggiore di 0.</translation>
    </message>
    <message>
        <source>Particle Distance is below 5mm. It slows down the simulation. Continue?</source>
        <translation>La distanza tra particelle è inferiore a 5 mm e rallenta la simulazione. Continuare?</translation>
    </message>
    <message>
        <source>When Layer settings are applied to patterns, they will be indicated in fluorescent green. Once the garments are draped in the desired order, please change the Layer values back to 0 for stable Simulation. </source>
        <translation>I cartamodelli a cui sono applicate impostazioni di strato vengono indicati in verde fluorescente. Quando i capi sono drappeggiati nell&apos;ordine voluto, riportare i valori di strato a 0 per una simulazione stabile. </translation>
    </message>
    <message>
        <source> (Once the desired Simulation has been achieved, returning the Layer values back to 0 will not effect the drape of the garment.)</source>
        <translation> (Ottenuta la simulazione voluta, riportare i valori di strato a 0 non modifica il drappeggio del capo.)</translation>
    </message>
    <message>
        <source>Bond/Skive</source>
        <translation>Incollaggio/scarnitura</translation>
    </message>
    <message>
        <source>Bond</source>
        <translation>Incollaggio</translation>
    </message>
    <message>
        <source>Skive</source>
        <translation>Scarnitura</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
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
        <translation>ANNULLA</translation>
    </message>
</context>
<context>
    <name>PreviewItemWidget</name>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Schiena</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>Vista 3/4</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sopra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Sotto</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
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
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>PreviewNoticeWindow</name>
    <message>
        <source>NEW IN VD5</source>
        <translation>NOVITÀ DI VD5</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Import xTex File</source>
        <translation>Importa file xTex</translation>
    </message>
    <message>
        <source>Displacement Map / Alpha Map is not supported.</source>
        <translation>Displacement map e alpha map non sono supportate.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Vizoo .xTex Files (*.xTex)</source>
        <translation>File Vizoo .xTex (*.xTex)</translation>
    </message>
    <message>
        <source>See More</source>
        <translation>Scopri di più</translation>
    </message>
    <message>
        <source>Fit UV Guide to Selected</source>
        <translation>Adatta la guida UV alla selezione</translation>
    </message>
    <message>
        <source>Lock/Unlock UV Guide</source>
        <translation>Blocca/sblocca la guida UV</translation>
    </message>
    <message>
        <source>Thread Length (mm)</source>
        <translation>Lunghezza del filo (mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>Lunghezza del filo (cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>Lunghezza del filo (pollici)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Lunghezza della linea</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Larghezza (mm)</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>Distanza tra particelle (mm)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambi</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Schiena</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Faccia</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>Trasformazione della texture</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Blocca proporzioni</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Posizionamento</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>Volume di posizionamento</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luce</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>Tipo di elemento</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Forza della piega</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Angolo della piega</translation>
    </message>
    <message>
        <source>Sewing Line Type</source>
        <translation>Tipo di linea di cucitura</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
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
        <translation>Offset</translation>
    </message>
    <message>
        <source>Wrap Direction</source>
        <translation>Direzione di avvolgimento</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>Nome giunto 0</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>Nome giunto 1</translation>
    </message>
    <message>
        <source>Radius X</source>
        <translation>Raggio X</translation>
    </message>
    <message>
        <source>Radius Y</source>
        <translation>Raggio Y</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Activate Grid</source>
        <translation>Attiva griglia</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Activate Snapping</source>
        <translation>Attiva aggancio</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>Nome del cartamodello</translation>
    </message>
    <message>
        <source>Base Line</source>
        <translation>Linea di base</translation>
    </message>
    <message>
        <source>Seam Line Length</source>
        <translation>Lunghezza della linea di cucitura</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>Picking Point</source>
        <translation>Punto di presa</translation>
    </message>
    <message>
        <source>Arrow Key Movement</source>
        <translation>Spostamento con le frecce</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Forza</translation>
    </message>
    <message>
        <source>Decay [0 ~ 100]</source>
        <translation>Attenuazione [0 ~ 100]</translation>
    </message>
    <message>
        <source>Frequency (sec)</source>
        <translation>Frequenza (s)</translation>
    </message>
    <message>
        <source>Turbulence [0 ~ 100]</source>
        <translation>Turbolenza [0 ~ 100]</translation>
    </message>
    <message>
        <source>Light Type</source>
        <translation>Tipo di luce</translation>
    </message>
    <message>
        <source>Position/Direction</source>
        <translation>Posizione/direzione</translation>
    </message>
    <message>
        <source>Attached On Camera</source>
        <translation>Collegata alla camera</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>Colore ambientale</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>Colore diffuso</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Colore speculare</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>Campo visivo</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Lunghezza focale</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>Tipo di misura</translation>
    </message>
    <message>
        <source>Measurement Infomation</source>
        <translation>Informazioni sulla misura</translation>
    </message>
    <message>
        <source>Basic Length</source>
        <translation>Lunghezza semplice</translation>
    </message>
    <message>
        <source>Surface Length</source>
        <translation>Lunghezza sulla superficie</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Tipo di oggetto</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Axis Conversion</source>
        <translation>Conversione degli assi</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Select All Patterns</source>
        <translation>Seleziona tutti i cartamodelli</translation>
    </message>
    <message>
        <source>Select All Avatars</source>
        <translation>Seleziona tutti gli avatar</translation>
    </message>
    <message>
        <source>Select All Graphics</source>
        <translation>Seleziona tutte le grafiche</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AGGIUNGI</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>CANC</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>APRI</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>ADATTA</translation>
    </message>
    <message>
        <source>Failed to read the xTex file.</source>
        <translation>Impossibile leggere il file xTex.</translation>
    </message>
</context>
<context>
    <name>QtView2D</name>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>L&apos;assegnazione di texture è disponibile solo in modalità Simulazione.</translation>
    </message>
    <message>
        <source>Internal shapes should be placed inside a pattern.</source>
        <translation>Le forme interne vanno collocate all&apos;interno di un cartamodello.</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>Aggiungi grafica</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Offset value should be greater than</source>
        <translation>Il valore di offset deve essere maggiore di</translation>
    </message>
    <message>
        <source>A circle needs a diameter greater than 0.</source>
        <translation>Il diametro di un cerchio deve essere maggiore di 0.</translation>
    </message>
</context>
<context>
    <name>QtView3D</name>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Avatar motion has been interrupted. Restart the motion?</source>
        <translation>Il movimento dell&apos;avatar è stato interrotto. Riavviare il movimento?</translation>
    </message>
    <message>
        <source>Garment simulation is currently turned off. Do you want to Simulate?</source>
        <translation>La simulazione del capo è disattivata. Simulare?</translation>
    </message>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>L&apos;assegnazione di texture è disponibile solo in modalità Simulazione.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>Aggiungi grafica</translation>
    </message>
</context>
<context>
    <name>QtViewHQ</name>
    <message>
        <source>Reflecting the scene</source>
        <translation>Applicazione della scena</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>Impossibile salvare l&apos;immagine</translation>
    </message>
    <message>
        <source>The render window draws with the external renderer %1, which is not installed: it was looked for at %2.</source>
        <translation>La finestra di rendering disegna con il renderer esterno %1, che non è installato: è stato cercato in %2.</translation>
    </message>
</context>
<context>
    <name>RenderPropertyWidget</name>
    <message>
        <source>Render</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Dimensione immagine</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preimpostazione</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Width (Pixels)</source>
        <translation>Larghezza (pixel)</translation>
    </message>
    <message>
        <source>Height (Pixels)</source>
        <translation>Altezza (pixel)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Resolution (ppi)</source>
        <translation>Risoluzione (ppi)</translation>
    </message>
    <message>
        <source>Render Quality</source>
        <translation>Qualità di rendering</translation>
    </message>
    <message>
        <source>Quality (%)</source>
        <translation>Qualità (%)</translation>
    </message>
    <message>
        <source>Antialiasing Samples</source>
        <translation>Campioni di antialiasing</translation>
    </message>
    <message>
        <source>Max GI Bounce</source>
        <translation>Rimbalzi GI max</translation>
    </message>
    <message>
        <source>Max MC Rays</source>
        <translation>Raggi MC max</translation>
    </message>
    <message>
        <source>Max IC Rays</source>
        <translation>Raggi IC max</translation>
    </message>
    <message>
        <source>Use Secondary Irradiance Cache</source>
        <translation>Usa cache di irradianza secondaria</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
</context>
<context>
    <name>SaveOption</name>
    <message>
        <source>Animation Save</source>
        <translation>Salvataggio animazione</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>Intero intervallo</translation>
    </message>
    <message>
        <source>Play Region only</source>
        <translation>Solo intervallo di riproduzione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
</context>
<context>
    <name>SeamLineStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>Estendi inizio</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>Estendi fine</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Stitch Style Direction</source>
        <translation>Direzione dello stile punto</translation>
    </message>
</context>
<context>
    <name>SelectConveterRefreshFile</name>
    <message>
        <source>Update Pattern</source>
        <translation>Aggiorna cartamodello</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
</context>
<context>
    <name>SelectTreeCtrl</name>
    <message>
        <source>Board</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Posizionamento</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
</context>
<context>
    <name>ShapePropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Lunghezza della linea</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elastico</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Forza</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Piega</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Nastratura delle cuciture</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Larghezza (mm)</translation>
    </message>
    <message>
        <source>Stretch (g/s^2)</source>
        <translation>Allungamento (g/s^2)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>Geometria del lato curvo</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>Curvatura (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>Doppia faccia</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Forza della piega</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Angolo della piega</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Rendering della piega</translation>
    </message>
</context>
<context>
    <name>SimulationPropertyWidget</name>
    <message>
        <source>Simulation Properties</source>
        <translation>Proprietà di simulazione</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preimpostazione</translation>
    </message>
    <message>
        <source>Time Step</source>
        <translation>Passo temporale</translation>
    </message>
    <message>
        <source>Number of Simulation</source>
        <translation>Numero di simulazioni</translation>
    </message>
    <message>
        <source>CG Finish Condition</source>
        <translation>Condizione di arresto CG</translation>
    </message>
    <message>
        <source>CG Iteration Count</source>
        <translation>Iterazioni CG</translation>
    </message>
    <message>
        <source>CG Residual</source>
        <translation>Residuo CG</translation>
    </message>
    <message>
        <source>Self Collision Iteration Count</source>
        <translation>Iterazioni di autocollisione</translation>
    </message>
    <message>
        <source>Air Damping</source>
        <translation>Smorzamento dell&apos;aria</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <source>Number Of CPU In Use</source>
        <translation>Numero di CPU in uso</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Pavimento</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Collisione</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Avatar-Cloth Collision Detection</source>
        <translation>Rilevamento collisioni avatar-tessuto</translation>
    </message>
    <message>
        <source>Triangle-Vertex</source>
        <translation>Triangolo-vertice</translation>
    </message>
    <message>
        <source>Vertex-Triangle</source>
        <translation>Vertice-triangolo</translation>
    </message>
    <message>
        <source>Self-Collision Detection</source>
        <translation>Rilevamento autocollisioni</translation>
    </message>
    <message>
        <source>Edge-Edge</source>
        <translation>Spigolo-spigolo</translation>
    </message>
    <message>
        <source>Avoidance Stiffness</source>
        <translation>Rigidità di evitamento</translation>
    </message>
    <message>
        <source>Proximity Detection</source>
        <translation>Rilevamento di prossimità</translation>
    </message>
    <message>
        <source>Intersection Resolution</source>
        <translation>Risoluzione delle intersezioni</translation>
    </message>
    <message>
        <source>Layer-Based Collision Detection</source>
        <translation>Rilevamento collisioni per strati</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
</context>
<context>
    <name>SketchPropertyWidget</name>
    <message>
        <source>Basic Information</source>
        <translation>Informazioni di base</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Tratto</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Line Type</source>
        <translation>Tipo di linea</translation>
    </message>
</context>
<context>
    <name>StitchPropertyWidget</name>
    <message>
        <source>Use this Stitch</source>
        <translation>Usa questo punto</translation>
    </message>
    <message>
        <source>Stitch Width</source>
        <translation>Larghezza del punto</translation>
    </message>
    <message>
        <source>Offset (in)</source>
        <translation>Offset (in)</translation>
    </message>
    <message>
        <source>Length (SPI)</source>
        <translation>Lunghezza (SPI)</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>Thread Thickness</source>
        <translation>Spessore del filo</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Faccia</translation>
    </message>
    <message>
        <source>Number of Lines</source>
        <translation>Numero di linee</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Puckering</source>
        <translation>Arricciatura</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Stile punto</translation>
    </message>
    <message>
        <source>Length (Pick Interval)</source>
        <translation>Lunghezza (intervallo di punto)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size-Cotton Count</source>
        <translation>Titolo - cotone</translation>
    </message>
    <message>
        <source>Ply </source>
        <translation>Capi </translation>
    </message>
    <message>
        <source>Size-Tex</source>
        <translation>Titolo - tex</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertySelectorWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Stitch Style Property</source>
        <translation>Proprietà dello stile punto</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on a Topstitch.</source>
        <translation>Lo stile punto va collocato su un&apos;impuntura.</translation>
    </message>
    <message>
        <source>Invalid Stitch Style Property Index.</source>
        <translation>Indice della proprietà dello stile punto non valido.</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertyWidget</name>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Failed to save due to multiple selections. Only select one item.</source>
        <translation>Impossibile salvare: più elementi selezionati. Selezionarne uno solo.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Failed to save STP File. Couldn&apos;t find the selected Stitch Style Property.</source>
        <translation>Impossibile salvare il file STP. Proprietà dello stile punto selezionata non trovata.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Stile punto</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Punto</translation>
    </message>
</context>
<context>
    <name>VLColorPalette</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>Contagocce</translation>
    </message>
    <message>
        <source>Custom Palette cannot be saved.</source>
        <translation>Impossibile salvare la tavolozza personalizzata.</translation>
    </message>
    <message>
        <source>Press OK to select a folder to save the Custom Palette.</source>
        <translation>Premere OK per scegliere una cartella in cui salvare la tavolozza personalizzata.</translation>
    </message>
    <message>
        <source>Press Cancel to close the Color Dialog.</source>
        <translation>Premere Annulla per chiudere la finestra dei colori.</translation>
    </message>
    <message>
        <source>Save Custom Palette</source>
        <translation>Salva tavolozza personalizzata</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchChip</name>
    <message>
        <source>Color Swatch Name</source>
        <translation>Nome del campione di colore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchFileReader</name>
    <message>
        <source>The swatch file ends inside colour %1.</source>
        <translation>Il file di campioni termina all&apos;interno del colore %1.</translation>
    </message>
    <message>
        <source>The swatch file is too large.</source>
        <translation>Il file di campioni è troppo grande.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Salva tavolozza</translation>
    </message>
    <message>
        <source>Palette Files (*.aco)</source>
        <translation>File tavolozza (*.aco)</translation>
    </message>
    <message>
        <source>Failed to load the palette &quot;%1&quot;.
%2</source>
        <translation>Impossibile caricare la tavolozza &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>The file is no swatch file: it starts with neither version 1 nor 2.</source>
        <translation>Il file non è un file di campioni: non inizia né con la versione 1 né con la 2.</translation>
    </message>
    <message>
        <source>The swatch file&apos;s count of blocks is damaged.</source>
        <translation>Il numero di blocchi del file di campioni è danneggiato.</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>Il tipo di colore LAB non è supportato.</translation>
    </message>
    <message>
        <source>It holds no colour this program can show.</source>
        <translation>Non contiene alcun colore che questo programma possa mostrare.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Impossibile scrivere nella cartella.</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPalette</name>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>Il tipo di colore LAB non è supportato.</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPaletteFrame</name>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>Copia nella tavolozza personalizzata</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing custom color swatches.</source>
        <translation>Scegliere «Nuovo» per eliminare i campioni di colore personalizzati esistenti.</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing custom color swatches.</source>
        <translation>Scegliere «Aggiungi» per mantenere i campioni di colore personalizzati esistenti.</translation>
    </message>
</context>
<context>
    <name>VLComboBox</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>VLCustomColorPalette</name>
    <message>
        <source>   ADD</source>
        <translation>   AGGIUNGI</translation>
    </message>
    <message>
        <source>Add to Custom Palette</source>
        <translation>Aggiungi alla tavolozza personalizzata</translation>
    </message>
    <message>
        <source>   DEL</source>
        <translation>   CANC</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Elimina colore</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Apri tavolozza</translation>
    </message>
    <message>
        <source>Save as Palette</source>
        <translation>Salva come tavolozza</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>Ripristina tavolozza personalizzata</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing color swatches.</source>
        <translation>Scegliere «Nuovo» per eliminare i campioni di colore esistenti.</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing color swatches.</source>
        <translation>Scegliere «Aggiungi» per mantenere i campioni di colore esistenti.</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>Il tipo di colore LAB non è supportato.</translation>
    </message>
    <message>
        <source>Success to save ACO file.</source>
        <translation>File ACO salvato correttamente.</translation>
    </message>
    <message>
        <source>Failed to save ACO file. Try again.</source>
        <translation>Impossibile salvare il file ACO. Riprovare.</translation>
    </message>
    <message>
        <source>Resetting the Custom Palette will delete existing color swatches.</source>
        <translation>Il ripristino della tavolozza personalizzata eliminerà i campioni di colore esistenti.</translation>
    </message>
    <message>
        <source>Reset the Custom Color Palette?</source>
        <translation>Ripristinare la tavolozza colori personalizzata?</translation>
    </message>
</context>
<context>
    <name>VLDockWidgetTitleBar</name>
    <message>
        <source>Dock</source>
        <translation>Ancora</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Mobile</translation>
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
        <translation>Inserire un valore maggiore di 0.</translation>
    </message>
</context>
<context>
    <name>VLEditImage</name>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
</context>
<context>
    <name>VLEditImageNormalMap</name>
    <message>
        <source>Normal map from the texture</source>
        <translation>Normal map dalla texture</translation>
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
        <translation>Seleziona tutto con la stessa proprietà</translation>
    </message>
</context>
<context>
    <name>VLQTabWidgetEdit</name>
    <message>
        <source> Press &quot;+&quot; to add tabs.</source>
        <translation> Premere «+» per aggiungere schede.</translation>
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
        <translation>Premere Esc per uscire dal contagocce.</translation>
    </message>
</context>
<context>
    <name>Velira::CheckToUpdate</name>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>The web service named no download page.</source>
        <translation>Il servizio web non ha indicato alcuna pagina di download.</translation>
    </message>
</context>
<context>
    <name>Velira::CommentBalloon</name>
    <message>
        <source>3D Window does not exist</source>
        <translation>La finestra 3D non esiste</translation>
    </message>
</context>
<context>
    <name>Velira::CrashHandleService</name>
    <message>
        <source>The program ended unexpectedly the last time it ran, and a crash report was written (%1). It holds the program&apos;s version and where in the program the crash happened, nothing of your work.

Send the crash report to the maker to help fix the problem?</source>
        <translation>L&apos;ultima volta il programma si è chiuso in modo imprevisto ed è stato scritto un rapporto di arresto anomalo (%1). Contiene la versione del programma e il punto del programma in cui si è verificato l&apos;arresto, nulla del vostro lavoro.

Inviare il rapporto al produttore per aiutare a risolvere il problema?</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog3DGridBrightness</name>
    <message>
        <source>3D Grid Brightness</source>
        <translation>Luminosità della griglia 3D</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Assi</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>Linee della griglia</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RIPRISTINA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
</context>
<context>
    <name>Velira::DialogAbout</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Informazioni su </translation>
    </message>
</context>
<context>
    <name>Velira::DialogComment</name>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Reverse Direction</source>
        <translation>Inverti direzione</translation>
    </message>
    <message>
        <source>Extend </source>
        <translation>Estendi </translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateCircle</name>
    <message>
        <source>Create Circle</source>
        <translation>Crea cerchio</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diametro</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreatePolygon</name>
    <message>
        <source>Create Polygon</source>
        <translation>Crea poligono</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>CANCEl</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Create Internal Polygon</source>
        <translation>Crea poligono interno</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateRectangle</name>
    <message>
        <source>Create Rectangle</source>
        <translation>Crea rettangolo</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditScale</name>
    <message>
        <source>Transform</source>
        <translation>Trasforma</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Dimensione</translation>
    </message>
</context>
<context>
    <name>Velira::DialogMessageBox</name>
    <message>
        <source>Do not show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Apri tavolozza</translation>
    </message>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>Copia nella tavolozza personalizzata</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>Ripristina tavolozza personalizzata</translation>
    </message>
    <message>
        <source>Please describe what you were working on when the problem occurred.</source>
        <translation>Descrivere che cosa si stava facendo quando si è verificato il problema.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad</name>
    <message>
        <source>Load Pose &amp; Size</source>
        <translation>Carica posa e taglia</translation>
    </message>
    <message>
        <source>Do you want to load Pose and Size file too?</source>
        <translation>Caricare anche il file di posa e taglia?</translation>
    </message>
    <message>
        <source>For the same Avatar</source>
        <translation>Per lo stesso avatar</translation>
    </message>
    <message>
        <source>For the different size Avatar</source>
        <translation>Per un avatar di taglia diversa</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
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
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Select load pose type.</source>
        <translation>Selezionare il tipo di caricamento della posa.</translation>
    </message>
    <message>
        <source>Avatar Size + Joint Rotation &amp;&amp; Position</source>
        <translation>Taglia avatar + rotazione &amp;&amp; posizione dei giunti</translation>
    </message>
    <message>
        <source>Joint Rotation</source>
        <translation>Rotazione dei giunti</translation>
    </message>
    <message>
        <source>Transition Animation</source>
        <translation>Animazione di transizione</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation> FPS</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RIPRISTINA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPreviewWindow</name>
    <message>
        <source>Split</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>To the Start</source>
        <translation>All&apos;inizio</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>To the End</source>
        <translation>Alla fine</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Audio Video Interleave Video File (*.avi)</source>
        <translation>File video Audio Video Interleave (*.avi)</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSelectSize</name>
    <message>
        <source>Multiple Sizes selected - Select only one size.</source>
        <translation>Più taglie selezionate - selezionarne una sola.</translation>
    </message>
    <message>
        <source>No Size selected - Select a Size.</source>
        <translation>Nessuna taglia selezionata - selezionare una taglia.</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSetLineLength</name>
    <message>
        <source>Split Line</source>
        <translation>Dividi linea</translation>
    </message>
    <message>
        <source>Split into two lines</source>
        <translation>Dividi in due linee</translation>
    </message>
    <message>
        <source>Shorter Line</source>
        <translation>Linea più corta</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Longer Line</source>
        <translation>Linea più lunga</translation>
    </message>
    <message>
        <source>Split by length</source>
        <translation>Dividi per lunghezza</translation>
    </message>
    <message>
        <source>Segment length</source>
        <translation>Lunghezza del segmento</translation>
    </message>
    <message>
        <source>Reverse direction</source>
        <translation>Inverti direzione</translation>
    </message>
    <message>
        <source>Uniform split</source>
        <translation>Divisione uniforme</translation>
    </message>
    <message>
        <source>Number of lines</source>
        <translation>Numero di linee</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Lunghezza totale</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the length.</source>
        <translation>La linea creata è troppo corta.  Reinserire la lunghezza.</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the number of segments.</source>
        <translation>La linea creata è troppo corta.  Reinserire il numero di segmenti.</translation>
    </message>
</context>
<context>
    <name>Velira::DialogTranslate</name>
    <message>
        <source>Create Sewing Line</source>
        <translation>Crea linea di cucitura</translation>
    </message>
    <message>
        <source>Moving Distance</source>
        <translation>Distanza di spostamento</translation>
    </message>
    <message>
        <source>Distance Moved</source>
        <translation>Distanza percorsa</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Lunghezza totale</translation>
    </message>
</context>
<context>
    <name>Velira::DialogVideoCapture</name>
    <message>
        <source>Video Capture</source>
        <translation>Acquisizione video</translation>
    </message>
    <message>
        <source>Avatar Window size</source>
        <translation>Dimensione della finestra dell&apos;avatar</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Dimensione attuale</translation>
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
        <translation>Dimensione personalizzata</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Senso orario</translation>
    </message>
    <message>
        <source>Counter-Clockwise</source>
        <translation>Senso antiorario</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Turntable Video Capture</source>
        <translation>Acquisizione video su piattaforma girevole</translation>
    </message>
    <message>
        <source>Free-View Video Capture</source>
        <translation>Acquisizione video a vista libera</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog_Create_Dart</name>
    <message>
        <source>Create Dart</source>
        <translation>Crea pince</translation>
    </message>
    <message>
        <source>Width (Left)</source>
        <translation>Larghezza (sinistra)</translation>
    </message>
    <message>
        <source>Width (Right)</source>
        <translation>Larghezza (destra)</translation>
    </message>
    <message>
        <source>Height (Up)</source>
        <translation>Altezza (su)</translation>
    </message>
    <message>
        <source>Height (Down)</source>
        <translation>Altezza (giù)</translation>
    </message>
</context>
<context>
    <name>Velira::HandedOverCommandLine</name>
    <message>
        <source>The command line of a later start of the program is not carried out: %1</source>
        <translation>La riga di comando di un avvio successivo del programma non viene eseguita: %1</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>non è stato possibile leggerla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, which runs only from the program&apos;s own command line.</source>
        <translation>«%1» è un&apos;opzione di test, che viene eseguita solo dalla riga di comando del programma stesso.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the options a later start hands over.</source>
        <translation>«%1» non è una delle opzioni che un avvio successivo trasmette.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the full path of a file that exists.</source>
        <translation>«%1» non è il percorso completo di un file esistente.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a file that exists, not &quot;%2&quot;.</source>
        <translation>«%1» richiede il percorso completo di un file esistente, non «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a garment (.zpac) or PacX (.pacx) file in a folder that exists, not &quot;%2&quot;.</source>
        <translation>«%1» richiede il percorso completo di un file di capo (.zpac) o PacX (.pacx) in una cartella esistente, non «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; with &quot;-Save_Images_In_8Directions&quot; needs the full path of a folder that exists, not &quot;%2&quot;.</source>
        <translation>«%1» con «-Save_Images_In_8Directions» richiede il percorso completo di una cartella esistente, non «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a picture file (.png, .jpg, ...) in a folder that exists, not &quot;%2&quot;.</source>
        <translation>«%1» richiede il percorso completo di un file immagine (.png, .jpg, ...) in una cartella esistente, non «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs two whole numbers from %2 to %3, not &quot;%4&quot;.</source>
        <translation>«%1» richiede due numeri interi da %2 a %3, non «%4».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>«%1» richiede un numero da %2 a %3, non «%4».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs 2, 8 or 25 sizes of four digits each, not &quot;%2&quot;.</source>
        <translation>«%1» richiede 2, 8 o 25 taglie di quattro cifre ciascuna, non «%2».</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>La riga di comando del programma non viene eseguita: %1</translation>
    </message>
    <message>
        <source>it asks for more than %1 files to be opened.</source>
        <translation>chiede di aprire più di %1 file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, and the arguments after it are not the ones it takes.</source>
        <translation>«%1» è un&apos;opzione di prova, e gli argomenti che la seguono non sono quelli che accetta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of the program.</source>
        <translation>«%1» non è un&apos;opzione del programma.</translation>
    </message>
</context>
<context>
    <name>Velira::InitializeApplication</name>
    <message>
        <source>The program is already running.</source>
        <translation>Il programma è già in esecuzione.</translation>
    </message>
    <message>
        <source>The web service has a page for you:
%1

Open it in the web browser?</source>
        <translation>Il servizio web ha una pagina per voi:
%1

Aprirla nel browser?</translation>
    </message>
    <message>
        <source>Each start of the program runs on its own, and a later start cannot hand its files to this one: %1</source>
        <translation>Ogni avvio del programma funziona da sé e un avvio successivo non può passare i suoi file a questo: %1</translation>
    </message>
    <message>
        <source>it is longer than the %1 KB one start may hand over.</source>
        <translation>supera i %1 KB che un avvio può passare.</translation>
    </message>
    <message>
        <source>the program that answered belongs to another user.</source>
        <translation>il programma che ha risposto appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>it did not answer. It may be ending; start the program again once it has.</source>
        <translation>non ha risposto. Potrebbe essere in chiusura; avviare di nuovo il programma quando sarà chiuso.</translation>
    </message>
    <message>
        <source>The command line was not handed over to the running program: %1</source>
        <translation>La riga di comando non è stata passata al programma in esecuzione: %1</translation>
    </message>
    <message>
        <source>one of its arguments is empty.</source>
        <translation>uno dei suoi argomenti è vuoto.</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>La riga di comando del programma non viene eseguita: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option the program takes after &quot;%2&quot;.</source>
        <translation>«%1» non è un&apos;opzione che il programma accetta dopo «%2».</translation>
    </message>
</context>
<context>
    <name>Velira::LocalPeer</name>
    <message>
        <source>no runtime folder of this user&apos;s own could be had: XDG_RUNTIME_DIR names none that can be used, and the one in the temporary folder &quot;%1&quot; is missing, shared or another user&apos;s.</source>
        <translation>non è stato possibile ottenere una cartella di esecuzione propria di questo utente: XDG_RUNTIME_DIR non ne indica una utilizzabile e quella nella cartella temporanea &quot;%1&quot; manca, è condivisa o appartiene a un altro utente.</translation>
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
        <translation>ANNULLA</translation>
    </message>
</context>
<context>
    <name>Velira::SendDefaultDataToServer</name>
    <message>
        <source>No web service is set up to receive reports.</source>
        <translation>Nessun servizio web è configurato per ricevere i rapporti.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
</context>
<context>
    <name>Velira::SketchWidget</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodi</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>Barra strumenti Simulazione</translation>
    </message>
    <message>
        <source>Selection Toolbar</source>
        <translation>Barra strumenti Selezione</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>Barra strumenti Imbastitura</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>Barra strumenti Posizionamento</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>Barra strumenti Movimento</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>Barra strumenti Metro avatar</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>Barra strumenti Misura</translation>
    </message>
    <message>
        <source>3D Pattern Edit Toolbar</source>
        <translation>Barra strumenti Modifica 3D cartamodello</translation>
    </message>
    <message>
        <source>3D Sewing Toolbar</source>
        <translation>Barra strumenti Cucitura 3D</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>Barra strumenti Texture/grafiche</translation>
    </message>
    <message>
        <source>Press Toolbar</source>
        <translation>Barra strumenti Stiratura</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>Barra strumenti Profilo</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>Barra strumenti Bottoni</translation>
    </message>
    <message>
        <source>Capture Toolbar</source>
        <translation>Barra strumenti Acquisizione</translation>
    </message>
    <message>
        <source>3D Baseline Toolbar</source>
        <translation>Barra strumenti Linea di base 3D</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>Barra strumenti Schizzo</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>Barra strumenti Cartamodello</translation>
    </message>
    <message>
        <source>Sublayer Toolbar</source>
        <translation>Barra strumenti Sottostrato</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>Barra strumenti UV</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>Barra strumenti Cucitura</translation>
    </message>
    <message>
        <source>Seam Tape Toolbar</source>
        <translation>Barra strumenti Nastro per cuciture</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>Barra strumenti Impuntura</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>Barra strumenti Texture/grafiche</translation>
    </message>
    <message>
        <source>Change Size Toolbar</source>
        <translation>Barra strumenti Cambio taglia</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>Editor varianti colore</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleziona colore</translation>
    </message>
    <message>
        <source>Set AVT Properties.</source>
        <translation>Imposta proprietà AVT.</translation>
    </message>
    <message>
        <source>Avatar ID: </source>
        <translation>ID avatar: </translation>
    </message>
    <message>
        <source>Using old pose.</source>
        <translation>Uso della posa precedente.</translation>
    </message>
    <message>
        <source>Video Capture is only available on Simulation and Animation mode.</source>
        <translation>L&apos;acquisizione video è disponibile solo nelle modalità Simulazione e Animazione.</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Spillo</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Select All with Same Property</source>
        <translation>Seleziona tutto con la stessa proprietà</translation>
    </message>
    <message>
        <source>Activate Avatar</source>
        <translation>Attiva avatar</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>Disattiva avatar</translation>
    </message>
    <message>
        <source>Deactivate Wind</source>
        <translation>Disattiva vento</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>Attiva vento</translation>
    </message>
    <message>
        <source>Deactivate (Pattern Only)</source>
        <translation>Disattiva (solo cartamodello)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>Disattiva (cartamodello &amp;&amp; cucitura)</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Scongela</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congela</translation>
    </message>
    <message>
        <source>Hide 3D Pattern</source>
        <translation>Nascondi cartamodello 3D</translation>
    </message>
    <message>
        <source>Show 3D Pattern</source>
        <translation>Mostra cartamodello 3D</translation>
    </message>
    <message>
        <source>Show Texture Repeat Grid</source>
        <translation>Mostra griglia di ripetizione della texture</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Left Docking Bar</source>
        <translation>Barra di ancoraggio sinistra</translation>
    </message>
    <message>
        <source>Right Docking Bar</source>
        <translation>Barra di ancoraggio destra</translation>
    </message>
    <message>
        <source> (Show)</source>
        <translation> (Mostra)</translation>
    </message>
    <message>
        <source>Open / Close</source>
        <translation>Apri / chiudi</translation>
    </message>
    <message>
        <source>Show / Hide</source>
        <translation>Mostra / nascondi</translation>
    </message>
    <message>
        <source>Comment mode only.</source>
        <translation>Solo in modalità Commento.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>Riavviare il programma per applicare le modifiche.</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostra griglia</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Delete Seam Tape</source>
        <translation>Elimina nastro per cuciture</translation>
    </message>
    <message>
        <source>Add Seam Tape</source>
        <translation>Aggiungi nastro per cuciture</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    Disattiva (solo cartamodello)</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    Disattiva (cartamodello &amp;&amp; cucitura)</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    Congela</translation>
    </message>
    <message>
        <source>    Flat</source>
        <translation>    Piatto</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    Rinforza</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    Quadrangola</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    Triangola</translation>
    </message>
    <message>
        <source>    Curved</source>
        <translation>    Curvo</translation>
    </message>
    <message>
        <source>    Activate</source>
        <translation>    Attiva</translation>
    </message>
    <message>
        <source>    Unfreeze</source>
        <translation>    Scongela</translation>
    </message>
    <message>
        <source>    Unstrengthen</source>
        <translation>    Rimuovi rinforzo</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Quadrangulate</source>
        <translation>Quadrangola</translation>
    </message>
    <message>
        <source>Triangulate</source>
        <translation>Triangola</translation>
    </message>
    <message>
        <source>Simulation Quality changed to &quot;Complete&quot; for high quality animation.</source>
        <translation>Qualità di simulazione impostata su «Completa» per un&apos;animazione di alta qualità.</translation>
    </message>
    <message>
        <source>Please arrange the patterns within the designated dimensions of the fabric.</source>
        <translation>Disporre i cartamodelli entro le dimensioni previste del tessuto.</translation>
    </message>
    <message>
        <source>Animation is currently being recorded. Changing to the selected mode will stop the recording. Would you like to proceed?</source>
        <translation>È in corso la registrazione di un&apos;animazione. Passare alla modalità scelta interromperà la registrazione. Continuare?</translation>
    </message>
    <message>
        <source>This feature is only available in Animation mode. Go to Animation mode?</source>
        <translation>Questa funzione è disponibile solo in modalità Animazione. Passare alla modalità Animazione?</translation>
    </message>
    <message>
        <source>This feature is only available in Comment mode.  Go to Comment mode?</source>
        <translation>Questa funzione è disponibile solo in modalità Commento.  Passare alla modalità Commento?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Arrangement Point</source>
        <translation>Punto di posizionamento</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>Volume di posizionamento</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Another job is still running. Open the file once it has finished.</source>
        <translation>Un&apos;altra operazione è ancora in corso. Apri il file quando è terminata.</translation>
    </message>
    <message>
        <source>File not found - </source>
        <translation>File non trovato - </translation>
    </message>
    <message>
        <source>Importing AMX</source>
        <translation>Importazione AMX</translation>
    </message>
    <message>
        <source>Importing DXF</source>
        <translation>Importazione DXF</translation>
    </message>
    <message>
        <source>No Avatars found.</source>
        <translation>Nessun avatar trovato.</translation>
    </message>
    <message>
        <source>Load Pose Type</source>
        <translation>Tipo di caricamento della posa</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>No Project file (ZPRJ) specified. Please specify the correct Project file path in the User Settings menu.</source>
        <translation>Nessun file di progetto (ZPRJ) indicato. Indicare il percorso corretto del file di progetto nelle impostazioni utente.</translation>
    </message>
    <message>
        <source>Autosave file exists. Do you want to recover the Autosave file?</source>
        <translation>Esiste un file di salvataggio automatico. Recuperarlo?</translation>
    </message>
    <message>
        <source>Failed to save Project file: no temporary folder could be made.</source>
        <translation>Impossibile salvare il progetto: non è stato possibile creare una cartella temporanea.</translation>
    </message>
    <message>
        <source>Failed to save ZPRJ file</source>
        <translation>Impossibile salvare il file ZPRJ</translation>
    </message>
    <message>
        <source>These parts could not be written:</source>
        <translation>Non è stato possibile scrivere queste parti:</translation>
    </message>
    <message>
        <source>Failed to save Project file during compression</source>
        <translation>Impossibile salvare il progetto durante la compressione</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved project:</source>
        <translation>Questi file non sono stati trovati e sono stati esclusi dal progetto salvato:</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file.</source>
        <translation>Impossibile salvare la miniatura.</translation>
    </message>
    <message>
        <source>Failed to save ZPrj file - </source>
        <translation>Impossibile salvare il file ZPrj - </translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>Editor proprietà</translation>
    </message>
    <message>
        <source>Only the last Avatar added will be saved. To save all Avatars, save as a Project file.</source>
        <translation>Verrà salvato solo l&apos;ultimo avatar aggiunto. Per salvare tutti gli avatar, salvare un file di progetto.</translation>
    </message>
    <message>
        <source>Saving %1 is not available yet.</source>
        <translation>Il salvataggio di %1 non è ancora disponibile.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>No write permission. Are you going to move on User Folder</source>
        <translation>Nessun permesso di scrittura. Passare alla cartella utente?</translation>
    </message>
    <message>
        <source>No animation data found.</source>
        <translation>Nessun dato di animazione trovato.</translation>
    </message>
    <message>
        <source>Invalid Play Region. Reenter the start and end time.</source>
        <translation>Intervallo di riproduzione non valido. Reinserire i tempi iniziale e finale.</translation>
    </message>
    <message>
        <source>The animation was recorded for a garment with other vertex counts and cannot be exported.</source>
        <translation>L&apos;animazione è stata registrata per un capo con un altro numero di vertici e non può essere esportata.</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Cartella di salvataggio</translation>
    </message>
    <message>
        <source>No animation data.</source>
        <translation>Nessun dato di animazione.</translation>
    </message>
    <message>
        <source>Failed to save images.</source>
        <translation>Impossibile salvare le immagini.</translation>
    </message>
    <message>
        <source>Exporting LXO</source>
        <translation>Esportazione LXO</translation>
    </message>
    <message>
        <source>Failed to export LXO.</source>
        <translation>Impossibile esportare LXO.</translation>
    </message>
    <message>
        <source>No Avatar Data</source>
        <translation>Nessun dato avatar</translation>
    </message>
    <message>
        <source>Save Avatar</source>
        <translation>Salva avatar</translation>
    </message>
    <message>
        <source>Select Avatar</source>
        <translation>Seleziona avatar</translation>
    </message>
    <message>
        <source>Failed to save ZFAB file.</source>
        <translation>Impossibile salvare il file ZFAB.</translation>
    </message>
    <message>
        <source>Failed to save SEW file.</source>
        <translation>Impossibile salvare il file SEW.</translation>
    </message>
    <message>
        <source>Failed to save SST file.</source>
        <translation>Impossibile salvare il file SST.</translation>
    </message>
    <message>
        <source>Failed to save BTN file.</source>
        <translation>Impossibile salvare il file BTN.</translation>
    </message>
    <message>
        <source>Failed to save. No patterns.</source>
        <translation>Impossibile salvare. Nessun cartamodello.</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file</source>
        <translation>Impossibile salvare la miniatura</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>Impossibile salvare l&apos;immagine</translation>
    </message>
    <message>
        <source>File not saved. Do you want to save?</source>
        <translation>File non salvato. Salvarlo?</translation>
    </message>
    <message>
        <source>No write permission.</source>
        <translation>Nessun permesso di scrittura.</translation>
    </message>
    <message>
        <source>Exporting DXF</source>
        <translation>Esportazione DXF</translation>
    </message>
    <message>
        <source>Failed to open. No Avatar.</source>
        <translation>Impossibile aprire. Nessun avatar.</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Cambia taglia</translation>
    </message>
    <message>
        <source>Set demarcation Line.</source>
        <translation>Impostare la linea di demarcazione.</translation>
    </message>
    <message>
        <source>Insert only number</source>
        <translation>Inserire solo numeri</translation>
    </message>
    <message>
        <source>Snapshot is only available when the 3D window is displayed.</source>
        <translation>L&apos;istantanea è disponibile solo quando è visualizzata la finestra 3D.</translation>
    </message>
    <message>
        <source>Saving Image</source>
        <translation>Salvataggio immagine</translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation>Impossibile salvare l&apos;istantanea in %1.</translation>
    </message>
    <message>
        <source>Composition Image</source>
        <translation>Immagine composita</translation>
    </message>
    <message>
        <source>The turntable page has no file name.</source>
        <translation>La pagina della piattaforma girevole non ha un nome di file.</translation>
    </message>
    <message>
        <source>Failed to create the folder %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The frame size %1 x %2 is too small.</source>
        <translation>La dimensione del fotogramma %1 x %2 è troppo piccola.</translation>
    </message>
    <message>
        <source>Saving Turntable</source>
        <translation>Salvataggio piattaforma girevole</translation>
    </message>
    <message>
        <source>Failed to copy %1.</source>
        <translation>Impossibile copiare %1.</translation>
    </message>
    <message>
        <source>Failed to render the frame %1 of the turntable.</source>
        <translation>Impossibile eseguire il rendering del fotogramma %1 della piattaforma girevole.</translation>
    </message>
    <message>
        <source>Failed to save %1.</source>
        <translation>Impossibile salvare %1.</translation>
    </message>
    <message>
        <source>This program has no reader for TCO files.</source>
        <translation>Questo programma non ha un lettore per i file TCO.</translation>
    </message>
    <message>
        <source>This program has no reader for Gerber, Lectra and Optitex files: export the pattern from that program as DXF-AAMA and import that.</source>
        <translation>Questo programma non ha un lettore per i file Gerber, Lectra e Optitex: esportare il cartamodello da quel programma come DXF-AAMA e importare quello.</translation>
    </message>
    <message>
        <source>LXO scenes are written for the external renderer: this program has no reader that brings one into the scene.</source>
        <translation>Le scene LXO sono scritte per il renderer esterno: questo programma non ha un lettore che ne porti una nella scena.</translation>
    </message>
    <message>
        <source>Stitch and seam allowance presets are chosen on the property page of a stitch or a seam allowance.</source>
        <translation>Le preimpostazioni di punto e di margine di cucitura si scelgono nella pagina delle proprietà di un punto o di un margine di cucitura.</translation>
    </message>
    <message>
        <source>This program has no reader for files of this kind.</source>
        <translation>Questo programma non ha un lettore per file di questo tipo.</translation>
    </message>
    <message>
        <source>This topstitch style is in the style list already.</source>
        <translation>Questo stile di impuntura è già nell&apos;elenco degli stili.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Esportato in %1.</translation>
    </message>
    <message>
        <source>Exported %1 files, %2 to %3.</source>
        <translation>Esportati %1 file, da %2 a %3.</translation>
    </message>
    <message>
        <source>Failed to save PacX file.</source>
        <translation>Impossibile salvare il file PacX.</translation>
    </message>
    <message>
        <source>Save Image File</source>
        <translation>Salva file immagine</translation>
    </message>
    <message>
        <source>There is nothing to export: no garment piece or shape with a surface is chosen. No file was written.</source>
        <translation>Non c&apos;è nulla da esportare: non è selezionato alcun pezzo del capo né forma con una superficie. Non è stato scritto alcun file.</translation>
    </message>
    <message>
        <source>Written before that: %1</source>
        <translation>File scritti in precedenza: %1</translation>
    </message>
    <message>
        <source>Also written beside it: %1</source>
        <translation>File scritti anche accanto: %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>The export also writes these files beside %1, and they already exist:
%2
Do you want to replace them?</source>
        <translation>L&apos;esportazione scrive anche questi file accanto a %1, che esistono già:
%2
Sostituirli?</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>Impossibile esportare %1.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>Il file presente viene mantenuto così com&apos;era.</translation>
    </message>
    <message numerus="yes">
        <source>%n more command line(s) of later starts were refused as well.</source>
        <translation>
            <numerusform>Anche %n altra riga di comando di avvii successivi è stata rifiutata.</numerusform>
            <numerusform>Anche altre %n righe di comando di avvii successivi sono state rifiutate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n command line(s) of later starts were not kept: they came while %1 others waited.</source>
        <translation>
            <numerusform>%n riga di comando di avvii successivi non è stata conservata: è arrivata mentre altre %1 erano in attesa.</numerusform>
            <numerusform>%n righe di comando di avvii successivi non sono state conservate: sono arrivate mentre altre %1 erano in attesa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to read the Camera Projection file.</source>
        <translation>Impossibile leggere il file di proiezione della fotocamera.</translation>
    </message>
    <message>
        <source>Failed to read the Camera Transformation file.</source>
        <translation>Impossibile leggere il file di trasformazione della fotocamera.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first file the command line names was opened: %n other file(s) were not.</source>
        <translation>
            <numerusform>È stato aperto solo il primo file indicato dalla riga di comando: %n altro file non è stato aperto.</numerusform>
            <numerusform>È stato aperto solo il primo file indicato dalla riga di comando: altri %n file non sono stati aperti.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Are you going to move on User Folder</source>
        <translation>La cartella %1 non esiste. Passare alla cartella utente?</translation>
    </message>
    <message>
        <source>The demarcation line needs a number, not &quot;%1&quot;. It stays at %2.</source>
        <translation>La linea di demarcazione richiede un numero, non «%1». Resta a %2.</translation>
    </message>
    <message>
        <source>The garment has no pattern pieces, so it was left out of the saved project: its fabrics, colorways and styles are not in the file. A project keeps the garment once it has a pattern piece.</source>
        <translation>Il capo non ha pezzi di cartamodello, quindi è stato escluso dal progetto salvato: i suoi tessuti, varianti colore e stili non sono nel file. Un progetto conserva il capo non appena ha un pezzo di cartamodello.</translation>
    </message>
    <message>
        <source>There is nothing to export: the garment has no pattern pieces. No file was written.</source>
        <translation>Non c&apos;è nulla da esportare: il capo non ha pezzi del cartamodello. Non è stato scritto alcun file.</translation>
    </message>
    <message>
        <source>The picture is too large to be held in memory.</source>
        <translation>L&apos;immagine è troppo grande per essere tenuta in memoria.</translation>
    </message>
    <message>
        <source>A view&apos;s picture could not be rendered or read back.</source>
        <translation>Non è stato possibile eseguire il rendering o rileggere l&apos;immagine di una vista.</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodiClass</name>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tessuto</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Stile punto</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Bottone</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>Asola</translation>
    </message>
    <message>
        <source>A-Point</source>
        <translation>Punto P</translation>
    </message>
    <message>
        <source>A-BV</source>
        <translation>Volume P</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>Capo</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Textile Coordination</source>
        <translation>Coordinamento tessile</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Cartamodello</translation>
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
        <translation>Posa</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Joint Motion</source>
        <translation>Movimento dei giunti</translation>
    </message>
    <message>
        <source>Camera Projection</source>
        <translation>Proiezione della camera</translation>
    </message>
    <message>
        <source>Camera Transformation</source>
        <translation>Trasformazione della camera</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salva progetto</translation>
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
        <translation>Texture di superficie</translation>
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
        <translation>Animazione</translation>
    </message>
    <message>
        <source>    Maya Cache</source>
        <translation>    Cache Maya</translation>
    </message>
    <message>
        <source>    Point Cache 2</source>
        <translation>    Cache di punti 2</translation>
    </message>
    <message>
        <source>    MDD Cache (Standard)</source>
        <translation>    Cache MDD (standard)</translation>
    </message>
    <message>
        <source>    MDD Cache (Maya/3ds Max)</source>
        <translation>    Cache MDD (Maya/3ds Max)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>OBJ To Garment</source>
        <translation>OBJ come capo</translation>
    </message>
    <message>
        <source>Pattern Outlines (DXF)</source>
        <translation>Contorni dei cartamodelli (DXF)</translation>
    </message>
    <message>
        <source>OBJ (Selected)</source>
        <translation>OBJ (selezione)</translation>
    </message>
    <message>
        <source>LXO</source>
        <translation>LXO</translation>
    </message>
    <message>
        <source>    OBJ Sequence</source>
        <translation>    Sequenza OBJ</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>Finestra 3D</translation>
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
        <translation>Piattaforma girevole</translation>
    </message>
    <message>
        <source>Free View</source>
        <translation>Vista libera</translation>
    </message>
    <message>
        <source>Turntable For Web</source>
        <translation>Piattaforma girevole per il web</translation>
    </message>
    <message>
        <source>Garment Info</source>
        <translation>Informazioni sul capo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simula</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>Select/Move</source>
        <translation>Seleziona/sposta</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Select Mesh (Box)</source>
        <translation>Seleziona mesh (riquadro)</translation>
    </message>
    <message>
        <source>Select Mesh (Lasso)</source>
        <translation>Seleziona mesh (lazo)</translation>
    </message>
    <message>
        <source>Roll Up Horizontally</source>
        <translation>Arrotola orizzontalmente</translation>
    </message>
    <message>
        <source>Roll Up Vertically</source>
        <translation>Arrotola verticalmente</translation>
    </message>
    <message>
        <source>Pin (Box)</source>
        <translation>Spillo (riquadro)</translation>
    </message>
    <message>
        <source>Pin (Lasso)</source>
        <translation>Spillo (lazo)</translation>
    </message>
    <message>
        <source>Delete Selected Pin</source>
        <translation>Elimina lo spillo selezionato</translation>
    </message>
    <message>
        <source>Delete All Pins</source>
        <translation>Elimina tutti gli spilli</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Attach Pin To Avatar</source>
        <translation>Fissa lo spillo all&apos;avatar</translation>
    </message>
    <message>
        <source>Attach All Pins To Avatar</source>
        <translation>Fissa tutti gli spilli all&apos;avatar</translation>
    </message>
    <message>
        <source>Detach Pin From Avatar</source>
        <translation>Stacca lo spillo dall&apos;avatar</translation>
    </message>
    <message>
        <source>Detach All Pins From Avatar</source>
        <translation>Stacca tutti gli spilli dall&apos;avatar</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Stira</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    Disattiva (solo cartamodello)</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    Disattiva (cartamodello &amp;&amp; cucitura)</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    Congela</translation>
    </message>
    <message>
        <source>    UnFreeze</source>
        <translation>    Scongela</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    Rinforza</translation>
    </message>
    <message>
        <source>Strengthen</source>
        <translation>Rinforza</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    Quadrangola</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    Triangola</translation>
    </message>
    <message>
        <source>    Flip Normal</source>
        <translation>    Inverti normale</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Posizionamento</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (All)</source>
        <translation>    Ripristina posizionamento 2D (tutto)</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (Selected)</source>
        <translation>    Ripristina posizionamento 2D (selezione)</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (All)</source>
        <translation>    Ripristina posizionamento 3D (tutto)</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (Selected)</source>
        <translation>    Ripristina posizionamento 3D (selezione)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>    Flip Horizontally</source>
        <translation>    Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>    Flip Vertically</source>
        <translation>    Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Orizzontalmente</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Verticalmente</translation>
    </message>
    <message>
        <source>    Arrange As Flat</source>
        <translation>    Disponi in piano</translation>
    </message>
    <message>
        <source>    Flip Wrap Direction</source>
        <translation>    Inverti direzione di avvolgimento</translation>
    </message>
    <message>
        <source>    Superimpose (Under)</source>
        <translation>    Sovrapponi (sotto)</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>    Superimpose (Over)</source>
        <translation>    Sovrapponi (sopra)</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>    Superimpose (Side)</source>
        <translation>    Sovrapponi (lato)</translation>
    </message>
    <message>
        <source>    Glue</source>
        <translation>    Incolla alla superficie</translation>
    </message>
    <message>
        <source>    Fold Arrangement</source>
        <translation>    Posizionamento piegato</translation>
    </message>
    <message>
        <source>Delete All Avatars</source>
        <translation>Elimina tutti gli avatar</translation>
    </message>
    <message>
        <source>Delete All Scenes/Props</source>
        <translation>Elimina tutte le scene/oggetti</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>Disattiva avatar</translation>
    </message>
    <message>
        <source>Edit Avatar Tape</source>
        <translation>Modifica metro avatar</translation>
    </message>
    <message>
        <source>Linear Avatar Tape</source>
        <translation>Metro lineare avatar</translation>
    </message>
    <message>
        <source>Circumference Avatar Tape</source>
        <translation>Metro circonferenza avatar</translation>
    </message>
    <message>
        <source>Fit All Tapes To Avatar</source>
        <translation>Adatta tutti i metri all&apos;avatar</translation>
    </message>
    <message>
        <source>Attach To Avatar Tape</source>
        <translation>Fissa al metro avatar</translation>
    </message>
    <message>
        <source>Edit Measurement</source>
        <translation>Modifica misura</translation>
    </message>
    <message>
        <source>Basic Tape Measurement</source>
        <translation>Misura semplice con metro</translation>
    </message>
    <message>
        <source>Surface Tape Measurement</source>
        <translation>Misura sulla superficie con metro</translation>
    </message>
    <message>
        <source>Height Measurement</source>
        <translation>Misura dell&apos;altezza</translation>
    </message>
    <message>
        <source>Basic Circumference Measurement</source>
        <translation>Misura semplice della circonferenza</translation>
    </message>
    <message>
        <source>Surface Circumference Measurement</source>
        <translation>Misura della circonferenza sulla superficie</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>Editor avatar</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>Caricamento taglia avatar</translation>
    </message>
    <message>
        <source>Reset Joints</source>
        <translation>Ripristina giunti</translation>
    </message>
    <message>
        <source>Play Motion</source>
        <translation>Riproduci movimento</translation>
    </message>
    <message>
        <source>Avatar Properties</source>
        <translation>Proprietà avatar</translation>
    </message>
    <message>
        <source>Create 3D Body Model</source>
        <translation>Crea modello 3D del corpo</translation>
    </message>
    <message>
        <source>Edit Grainline</source>
        <translation>Modifica drittofilo</translation>
    </message>
    <message>
        <source>Set Sublayer</source>
        <translation>Imposta sottostrato</translation>
    </message>
    <message>
        <source>Refresh Patterns</source>
        <translation>Aggiorna cartamodelli</translation>
    </message>
    <message>
        <source>Edit Pattern</source>
        <translation>Modifica cartamodello</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Transform Pattern</source>
        <translation>Trasforma cartamodello</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Edit Curvature</source>
        <translation>Modifica curvatura</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Edit Curve Point</source>
        <translation>Modifica punto curva</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Add Point/Split Line</source>
        <translation>Aggiungi punto/dividi linea</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Edit Round Corner</source>
        <translation>Modifica angolo arrotondato</translation>
    </message>
    <message>
        <source>Convert to Curve Point</source>
        <translation>Converti in punto curva</translation>
    </message>
    <message>
        <source>Convert to Segment Point</source>
        <translation>Converti in punto segmento</translation>
    </message>
    <message>
        <source>Offset As Internal Line</source>
        <translation>Offset come linea interna</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>Dispiega</translation>
    </message>
    <message>
        <source>Mirror Paste</source>
        <translation>Incolla specchiato</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Copy As Pattern</source>
        <translation>Copia come cartamodello</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Copy As Internal Shape</source>
        <translation>Copia come forma interna</translation>
    </message>
    <message>
        <source>Layer Clone</source>
        <translation>Clona strato</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Sew</source>
        <translation>Taglia &amp;&amp; cuci</translation>
    </message>
    <message>
        <source>Symmetric Merge</source>
        <translation>Unione simmetrica</translation>
    </message>
    <message>
        <source>Remove Symmetry</source>
        <translation>Rimuovi simmetria</translation>
    </message>
    <message>
        <source>Symmetric Paste</source>
        <translation>Incolla simmetrico</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>Delete All Baselines</source>
        <translation>Elimina tutte le linee di base</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Internal Polygon/Line</source>
        <translation>Poligono/linea interna</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Internal Rectangle</source>
        <translation>Rettangolo interno</translation>
    </message>
    <message>
        <source>Internal Circle</source>
        <translation>Cerchio interno</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Dart</source>
        <translation>Pince</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Ricalca</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Trace As Pattern</source>
        <translation>Ricalca come cartamodello</translation>
    </message>
    <message>
        <source>Trace As Internal Shape</source>
        <translation>Ricalca come forma interna</translation>
    </message>
    <message>
        <source>Lock All Patterns</source>
        <translation>Blocca tutti i cartamodelli</translation>
    </message>
    <message>
        <source>Lock All Internal Lines</source>
        <translation>Blocca tutte le linee interne</translation>
    </message>
    <message>
        <source>Lock All Internal Shapes</source>
        <translation>Blocca tutte le forme interne</translation>
    </message>
    <message>
        <source>    Clockwise (45º)</source>
        <translation>    Senso orario (45º)</translation>
    </message>
    <message>
        <source>    Clockwise (90º)</source>
        <translation>    Senso orario (90º)</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (45º)</source>
        <translation>    Senso antiorario (45º)</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (90º)</source>
        <translation>    Senso antiorario (90º)</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Porta in fondo</translation>
    </message>
    <message>
        <source>Edit Sewing</source>
        <translation>Modifica cucitura</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Segment Sewing</source>
        <translation>Cucitura per segmenti</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Free Sewing</source>
        <translation>Cucitura libera</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>1 To N Segment Sewing</source>
        <translation>Cucitura per segmenti 1 a N</translation>
    </message>
    <message>
        <source>1 To N Free Sewing</source>
        <translation>Cucitura libera 1 a N</translation>
    </message>
    <message>
        <source>Check Sewing Length</source>
        <translation>Verifica lunghezza cucitura</translation>
    </message>
    <message>
        <source>Reverse Sewing</source>
        <translation>Inverti cucitura</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Activate Sewing (Selected)</source>
        <translation>Attiva cucitura (selezione)</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Selected)</source>
        <translation>Disattiva cucitura (selezione)</translation>
    </message>
    <message>
        <source>Activate Sewing (All)</source>
        <translation>Attiva cucitura (tutto)</translation>
    </message>
    <message>
        <source>Edit Basting</source>
        <translation>Modifica imbastitura</translation>
    </message>
    <message>
        <source>Tack</source>
        <translation>Imbastisci</translation>
    </message>
    <message>
        <source>Tack On Avatar</source>
        <translation>Imbastisci sull&apos;avatar</translation>
    </message>
    <message>
        <source>Add Point To Pattern On Start</source>
        <translation>Aggiungi punto al cartamodello all&apos;inizio</translation>
    </message>
    <message>
        <source>Add Point To Pattern On End</source>
        <translation>Aggiungi punto al cartamodello alla fine</translation>
    </message>
    <message>
        <source>Assign To New Stitch Style</source>
        <translation>Assegna a un nuovo stile punto</translation>
    </message>
    <message>
        <source>Freeform Pen</source>
        <translation>Penna libera</translation>
    </message>
    <message>
        <source>Poly Pen</source>
        <translation>Penna poligonale</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Nastratura delle cuciture</translation>
    </message>
    <message>
        <source>Reset To Basic Fabric</source>
        <translation>Ripristina tessuto di base</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Assegna a un nuovo tessuto</translation>
    </message>
    <message>
        <source>Transform 2D Texture</source>
        <translation>Trasforma texture 2D</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Transform 3D Texture</source>
        <translation>Trasforma texture 3D</translation>
    </message>
    <message>
        <source>Texture Snapshot</source>
        <translation>Istantanea della texture</translation>
    </message>
    <message>
        <source>Delete Texture</source>
        <translation>Elimina texture</translation>
    </message>
    <message>
        <source>Flip Texture Horizontally</source>
        <translation>Capovolgi texture orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Texture Vertically</source>
        <translation>Capovolgi texture verticalmente</translation>
    </message>
    <message>
        <source>Refresh Textures</source>
        <translation>Aggiorna texture</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Graphic (2D Pattern)</source>
        <translation>Grafica (cartamodello 2D)</translation>
    </message>
    <message>
        <source>Graphic (3D Pattern)</source>
        <translation>Grafica (cartamodello 3D)</translation>
    </message>
    <message>
        <source>Duplicate To Symmetric Pattern</source>
        <translation>Duplica sul cartamodello simmetrico</translation>
    </message>
    <message>
        <source>Select/Move Button</source>
        <translation>Seleziona/sposta bottone</translation>
    </message>
    <message>
        <source>Fasten Button</source>
        <translation>Abbottona</translation>
    </message>
    <message>
        <source>Edit Piping</source>
        <translation>Modifica profilo</translation>
    </message>
    <message>
        <source>Piping</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Edit Topstitch</source>
        <translation>Modifica impuntura</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Segment Topstitch</source>
        <translation>Impuntura per segmenti</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Free Topstitch</source>
        <translation>Impuntura libera</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Edit UV</source>
        <translation>Modifica UV</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Go To Start</source>
        <translation>Vai all&apos;inizio</translation>
    </message>
    <message>
        <source>Go To End</source>
        <translation>Vai alla fine</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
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
        <translation>Passo fotogrammi</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Tempo reale</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Format Background</source>
        <translation>Formato sfondo</translation>
    </message>
    <message>
        <source>Show 3D Grid</source>
        <translation>Mostra griglia 3D</translation>
    </message>
    <message>
        <source>Show 2D Grid</source>
        <translation>Mostra griglia 2D</translation>
    </message>
    <message>
        <source>Show 3D Shadow</source>
        <translation>Mostra ombra 3D</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostra griglia</translation>
    </message>
    <message>
        <source>Show Light Controller</source>
        <translation>Mostra controller luce</translation>
    </message>
    <message>
        <source>Show Wind Controller</source>
        <translation>Mostra controller vento</translation>
    </message>
    <message>
        <source>Show Camera</source>
        <translation>Mostra camera</translation>
    </message>
    <message>
        <source>Show Frame Rate </source>
        <translation>Mostra frequenza fotogrammi </translation>
    </message>
    <message>
        <source>Show 3D Garment Window Size</source>
        <translation>Mostra dimensione della finestra 3D del capo</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Schiena</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sopra</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Sotto</translation>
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
        <translation>Zoom sul punto</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Zoom Extents All</source>
        <translation>Zoom su tutto</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Hide Pattern</source>
        <translation>Nascondi cartamodello</translation>
    </message>
    <message>
        <source>Shift+Q</source>
        <translation>Shift+Q</translation>
    </message>
    <message>
        <source>Show All 3D Patterns</source>
        <translation>Mostra tutti i cartamodelli 3D</translation>
    </message>
    <message>
        <source>Shift+W</source>
        <translation>Shift+W</translation>
    </message>
    <message>
        <source>Show Garment</source>
        <translation>Mostra capo</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>Show Pressure Points</source>
        <translation>Mostra punti di pressione</translation>
    </message>
    <message>
        <source>Show Pins</source>
        <translation>Mostra spilli</translation>
    </message>
    <message>
        <source>Show Pattern Names</source>
        <translation>Mostra nomi dei cartamodelli</translation>
    </message>
    <message>
        <source>Show Internal Lines</source>
        <translation>Mostra linee interne</translation>
    </message>
    <message>
        <source>Show Bond/Skive</source>
        <translation>Mostra incollaggio/scarnitura</translation>
    </message>
    <message>
        <source>Show Chalk Lines</source>
        <translation>Mostra linee di gesso</translation>
    </message>
    <message>
        <source>Show Pattern Name</source>
        <translation>Mostra nome del cartamodello</translation>
    </message>
    <message>
        <source>Show Annotation</source>
        <translation>Mostra annotazioni</translation>
    </message>
    <message>
        <source>Show Base Line</source>
        <translation>Mostra linea di base</translation>
    </message>
    <message>
        <source>Show Line Length</source>
        <translation>Mostra lunghezza delle linee</translation>
    </message>
    <message>
        <source>Shift+Z</source>
        <translation>Shift+Z</translation>
    </message>
    <message>
        <source>Show Mesh</source>
        <translation>Mostra mesh</translation>
    </message>
    <message>
        <source>Show Picking Point</source>
        <translation>Mostra punto di presa</translation>
    </message>
    <message>
        <source>Show Grainline</source>
        <translation>Mostra drittofilo</translation>
    </message>
    <message>
        <source>Show Seam Allowance</source>
        <translation>Mostra margine di cucitura</translation>
    </message>
    <message>
        <source>Show UV Guide</source>
        <translation>Mostra guida UV</translation>
    </message>
    <message>
        <source>Show 2D Sewing</source>
        <translation>Mostra cucitura 2D</translation>
    </message>
    <message>
        <source>Show 2D Sewing Lengths</source>
        <translation>Mostra lunghezze cucitura 2D</translation>
    </message>
    <message>
        <source>Show Sewing (Selected)</source>
        <translation>Mostra cucitura (selezione)</translation>
    </message>
    <message>
        <source>Hide Sewing (Selected)</source>
        <translation>Nascondi cucitura (selezione)</translation>
    </message>
    <message>
        <source>Show Sewing (All)</source>
        <translation>Mostra cucitura (tutto)</translation>
    </message>
    <message>
        <source>Show 3D Seam Lines</source>
        <translation>Mostra linee di cucitura 3D</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>Show 3D Threads</source>
        <translation>Mostra fili 3D</translation>
    </message>
    <message>
        <source>Hide Avatar</source>
        <translation>Nascondi avatar</translation>
    </message>
    <message>
        <source>Show All Avatars</source>
        <translation>Mostra tutti gli avatar</translation>
    </message>
    <message>
        <source>Show Avatar</source>
        <translation>Mostra avatar</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>Show Arrangement Points</source>
        <translation>Mostra punti di posizionamento</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Show Bounding Volumes</source>
        <translation>Mostra volumi di ingombro</translation>
    </message>
    <message>
        <source>Show X-Ray Joints</source>
        <translation>Mostra giunti ai raggi X</translation>
    </message>
    <message>
        <source>Shift+X</source>
        <translation>Shift+X</translation>
    </message>
    <message>
        <source>Show Avatar Measurements</source>
        <translation>Mostra misure avatar</translation>
    </message>
    <message>
        <source>Show Avatar Tape</source>
        <translation>Mostra metro avatar</translation>
    </message>
    <message>
        <source>Show 2D Textures</source>
        <translation>Mostra texture 2D</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>Show 2D Topstitches</source>
        <translation>Mostra impunture 2D</translation>
    </message>
    <message>
        <source>Double-Sided Surface</source>
        <translation>Superficie a doppia faccia</translation>
    </message>
    <message>
        <source>Show Button</source>
        <translation>Mostra bottone</translation>
    </message>
    <message>
        <source>Show Piping</source>
        <translation>Mostra profilo</translation>
    </message>
    <message>
        <source>Show All Pipings</source>
        <translation>Mostra tutti i profili</translation>
    </message>
    <message>
        <source>Textured Surface</source>
        <translation>Superficie con texture</translation>
    </message>
    <message>
        <source>Monochrome Surface</source>
        <translation>Superficie monocromatica</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>Thick Textured Surface</source>
        <translation>Superficie spessa con texture</translation>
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
        <translation>Superficie trasparente</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Stress Map</source>
        <translation>Mappa delle tensioni</translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation>Alt+5</translation>
    </message>
    <message>
        <source>Strain Map</source>
        <translation>Mappa delle deformazioni</translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation>Alt+6</translation>
    </message>
    <message>
        <source>Fit Map</source>
        <translation>Mappa di vestibilità</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Schizzo</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>Barra strumenti Simulazione</translation>
    </message>
    <message>
        <source>Select Toolbar</source>
        <translation>Barra strumenti Selezione</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>Barra strumenti Imbastitura</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>Barra strumenti Posizionamento</translation>
    </message>
    <message>
        <source>3D Cloth</source>
        <translation>Tessuto 3D</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>Barra strumenti Movimento</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>Barra strumenti Misura</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>Barra strumenti Texture/grafiche</translation>
    </message>
    <message>
        <source>3D Fabric</source>
        <translation>Tessuto 3D</translation>
    </message>
    <message>
        <source>Fold/Press Toolbar</source>
        <translation>Barra strumenti Piega/stiratura</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>Barra strumenti Bottoni</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>Barra strumenti Profilo</translation>
    </message>
    <message>
        <source>Chalk Toolbar</source>
        <translation>Barra strumenti Gesso</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>Barra strumenti Schizzo</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>Barra strumenti Metro avatar</translation>
    </message>
    <message>
        <source>Avatar Tape</source>
        <translation>Metro avatar</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>Barra strumenti Cartamodello</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>Barra strumenti UV</translation>
    </message>
    <message>
        <source>SubLayer Toolbar</source>
        <translation>Barra strumenti Sottostrato</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>Barra strumenti Cucitura</translation>
    </message>
    <message>
        <source>2D Seam Line</source>
        <translation>Linea di cucitura 2D</translation>
    </message>
    <message>
        <source>Seam Taping ToolBar</source>
        <translation>Barra strumenti Nastratura cuciture</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>Barra strumenti Impuntura</translation>
    </message>
    <message>
        <source>2D Stitch</source>
        <translation>Punto 2D</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>Barra strumenti Texture/grafiche</translation>
    </message>
    <message>
        <source>2D Fabric</source>
        <translation>Tessuto 2D</translation>
    </message>
    <message>
        <source>3D Garment Window</source>
        <translation>Finestra 3D del capo</translation>
    </message>
    <message>
        <source>2D Pattern Window</source>
        <translation>Finestra 2D dei cartamodelli</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderer</translation>
    </message>
    <message>
        <source>Reset To Default Layout</source>
        <translation>Ripristina layout predefinito</translation>
    </message>
    <message>
        <source>3D Grid Brightness</source>
        <translation>Luminosità della griglia 3D</translation>
    </message>
    <message>
        <source>Snap To Pattern</source>
        <translation>Aggancia al cartamodello</translation>
    </message>
    <message>
        <source>Snap To Grid</source>
        <translation>Aggancia alla griglia</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>Proprietà di simulazione</translation>
    </message>
    <message>
        <source>Stress/Strain Map Properties</source>
        <translation>Proprietà della mappa delle tensioni/deformazioni</translation>
    </message>
    <message>
        <source>2D Pattern Window Properties</source>
        <translation>Proprietà della finestra 2D dei cartamodelli</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Screen Coordinate</source>
        <translation>Coordinate schermo</translation>
    </message>
    <message>
        <source>Local Coordinate</source>
        <translation>Coordinate locali</translation>
    </message>
    <message>
        <source>World Coordinate</source>
        <translation>Coordinate globali</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Impostazioni utente</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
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
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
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
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>ру́сский</source>
        <translation>ру́сский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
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
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Esercitazione</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Domande frequenti</translation>
    </message>
    <message>
        <source>Q&amp;&amp;A</source>
        <translation>D&amp;&amp;R</translation>
    </message>
    <message>
        <source>New In VD5</source>
        <translation>Novità di VD5</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>Nuove funzioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Immagine di sfondo</translation>
    </message>
    <message>
        <source>Edit 3D Pattern</source>
        <translation>Modifica cartamodello 3D</translation>
    </message>
    <message>
        <source>Edit Chalk</source>
        <translation>Modifica gesso</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>Gesso</translation>
    </message>
    <message>
        <source>Seam Line Topstitch</source>
        <translation>Impuntura della linea di cucitura</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>Selezione multipla</translation>
    </message>
    <message>
        <source>Multiple Pinning</source>
        <translation>Spilli multipli</translation>
    </message>
    <message>
        <source>Circumference Measure</source>
        <translation>Misura della circonferenza</translation>
    </message>
    <message>
        <source>Basic Circumference Measure</source>
        <translation>Misura semplice della circonferenza</translation>
    </message>
    <message>
        <source>Tape Measure</source>
        <translation>Metro</translation>
    </message>
    <message>
        <source>Basic Tape Measure</source>
        <translation>Metro semplice</translation>
    </message>
    <message>
        <source>Delete All Pins On Selected Patterns</source>
        <translation>Elimina tutti gli spilli dei cartamodelli selezionati</translation>
    </message>
    <message>
        <source>Create Pin</source>
        <translation>Crea spillo</translation>
    </message>
    <message>
        <source>Refresh All Pipings</source>
        <translation>Aggiorna tutti i profili</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Button Unlock</source>
        <translation>Sblocca bottone</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>Attiva vento</translation>
    </message>
    <message>
        <source>Wind Properties</source>
        <translation>Proprietà del vento</translation>
    </message>
    <message>
        <source>Delete Sketch</source>
        <translation>Elimina schizzo</translation>
    </message>
    <message>
        <source>Delete Sketch Line</source>
        <translation>Elimina linea di schizzo</translation>
    </message>
    <message>
        <source>Delete Sketch Point</source>
        <translation>Elimina punto di schizzo</translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation>Elimina punto</translation>
    </message>
    <message>
        <source>Align to X-Axis</source>
        <translation>Allinea all&apos;asse X</translation>
    </message>
    <message>
        <source>Align to Y-Axis</source>
        <translation>Allinea all&apos;asse Y</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Elimina linea</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Delete Sewing</source>
        <translation>Elimina cucitura</translation>
    </message>
    <message>
        <source>Zoom To Selected</source>
        <translation>Zoom sulla selezione</translation>
    </message>
    <message>
        <source>Convert To Hole</source>
        <translation>Converti in foro</translation>
    </message>
    <message>
        <source>Convert To Internal Shape</source>
        <translation>Converti in forma interna</translation>
    </message>
    <message>
        <source>Convert to Internal Shape</source>
        <translation>Converti in forma interna</translation>
    </message>
    <message>
        <source>Delete All Topstitches</source>
        <translation>Elimina tutte le impunture</translation>
    </message>
    <message>
        <source>Delete All Stitches</source>
        <translation>Elimina tutti i punti</translation>
    </message>
    <message>
        <source>Delete Seam Taping</source>
        <translation>Elimina nastratura cuciture</translation>
    </message>
    <message>
        <source>Particle Distance</source>
        <translation>Distanza tra particelle</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Strato</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Forza della piega</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Angolo della piega</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Rendering della piega</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Ottima</translation>
    </message>
    <message>
        <source>Scale Gizmo</source>
        <translation>Gizmo di scala</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Red Color</source>
        <translation>Colore rosso</translation>
    </message>
    <message>
        <source>Seam Line Color</source>
        <translation>Colore della linea di cucitura</translation>
    </message>
    <message>
        <source>Insert Memo</source>
        <translation>Inserisci nota</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Define as a Preset Button</source>
        <translation>Definisci come bottone predefinito</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Avatar/Garment Animation</source>
        <translation>Animazione avatar/capo</translation>
    </message>
    <message>
        <source>Maya Cache (2009 and Below)</source>
        <translation>Cache Maya (2009 e precedenti)</translation>
    </message>
    <message>
        <source>Scenes/Props</source>
        <translation>Scene/oggetti</translation>
    </message>
    <message>
        <source>Morph Target</source>
        <translation>Target di morphing</translation>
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
        <translation>Apri file</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>FileSaveToolbar</source>
        <translation>Barra salvataggio file</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>3D Background Color</source>
        <translation>Colore di sfondo 3D</translation>
    </message>
    <message>
        <source>Korean Tutorial</source>
        <translation>Esercitazione in coreano</translation>
    </message>
    <message>
        <source>Switching Window</source>
        <translation>Cambia finestra</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Show Background Image</source>
        <translation>Mostra immagine di sfondo</translation>
    </message>
    <message>
        <source>Show Memo</source>
        <translation>Mostra nota</translation>
    </message>
    <message>
        <source>Pattern Only</source>
        <translation>Solo cartamodello</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Solidify All Patterns</source>
        <translation>Solidifica tutti i cartamodelli</translation>
    </message>
    <message>
        <source>Draw Cut Line</source>
        <translation>Disegna linea di taglio</translation>
    </message>
    <message>
        <source>Edit Cut Line</source>
        <translation>Modifica linea di taglio</translation>
    </message>
    <message>
        <source>Show Sewing (Pattern)</source>
        <translation>Mostra cucitura (cartamodello)</translation>
    </message>
    <message>
        <source>Hide Sewing (Pattern)</source>
        <translation>Nascondi cucitura (cartamodello)</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Pattern)</source>
        <translation>Disattiva cucitura (cartamodello)</translation>
    </message>
    <message>
        <source>Activate Sewing (Pattern)</source>
        <translation>Attiva cucitura (cartamodello)</translation>
    </message>
    <message>
        <source>Delete Print Overlay</source>
        <translation>Elimina sovrapposizione di stampa</translation>
    </message>
    <message>
        <source>Create Stitch On Selected Shapes</source>
        <translation>Crea punto sulle forme selezionate</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Update Render Page</source>
        <translation>Aggiorna pagina di rendering</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Save Image In Render</source>
        <translation>Salva immagine del rendering</translation>
    </message>
    <message>
        <source>3D Seam</source>
        <translation>Cucitura 3D</translation>
    </message>
    <message>
        <source>3D Pattern Edit</source>
        <translation>Modifica 3D cartamodello</translation>
    </message>
    <message>
        <source>Sync Toolbar</source>
        <translation>Barra strumenti Sincronizzazione</translation>
    </message>
    <message>
        <source>2D Line Edit</source>
        <translation>Modifica linee 2D</translation>
    </message>
    <message>
        <source>2D Pattern Create</source>
        <translation>Creazione cartamodelli 2D</translation>
    </message>
    <message>
        <source>2D Hem</source>
        <translation>Orlo 2D</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Animation Simulation</source>
        <translation>Simulazione animazione</translation>
    </message>
    <message>
        <source>Animation Object Show</source>
        <translation>Visualizzazione oggetti animazione</translation>
    </message>
    <message>
        <source>3D Trim Toolbar</source>
        <translation>Barra strumenti Finiture 3D</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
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
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Capture in Movie</source>
        <translation>Acquisizione in filmato</translation>
    </message>
    <message>
        <source>Activate All Patterns with Seam Lines</source>
        <translation>Attiva tutti i cartamodelli con linee di cucitura</translation>
    </message>
    <message>
        <source>Show Line Lengths</source>
        <translation>Mostra lunghezze delle linee</translation>
    </message>
    <message>
        <source>Avatar Size Editor</source>
        <translation>Editor taglie avatar</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Render with HQRender</source>
        <translation>Rendering con HQRender</translation>
    </message>
    <message>
        <source>Change To Internal Shape</source>
        <translation>Cambia in forma interna</translation>
    </message>
    <message>
        <source>Activate Shown Seam Lines Only </source>
        <translation>Attiva solo le linee di cucitura visibili </translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Pattern with Seam Lines</source>
        <translation>Cartamodello con linee di cucitura</translation>
    </message>
    <message>
        <source>Freeze Pattern With Seam Lines</source>
        <translation>Congela cartamodello con linee di cucitura</translation>
    </message>
    <message>
        <source>Activate All Seam Lines</source>
        <translation>Attiva tutte le linee di cucitura</translation>
    </message>
    <message>
        <source>Acc File Maker</source>
        <translation>Creazione file ACC</translation>
    </message>
    <message>
        <source>set Gizmo Mode</source>
        <translation>imposta modalità gizmo</translation>
    </message>
    <message>
        <source>Set Gizmo Mode</source>
        <translation>Imposta modalità gizmo</translation>
    </message>
    <message>
        <source>Free Hem</source>
        <translation>Orlo libero</translation>
    </message>
    <message>
        <source>Freeze_with Seam Lines</source>
        <translation>Congela con linee di cucitura</translation>
    </message>
    <message>
        <source>UnFreeze_with Seam Lines</source>
        <translation>Scongela con linee di cucitura</translation>
    </message>
    <message>
        <source>Lasso Cut</source>
        <translation>Taglio a lazo</translation>
    </message>
    <message>
        <source>Delete Measure</source>
        <translation>Elimina misura</translation>
    </message>
    <message>
        <source>Create Hem On Selected Shapes</source>
        <translation>Crea orlo sulle forme selezionate</translation>
    </message>
    <message>
        <source>Point Selecting Tool</source>
        <translation>Strumento di selezione punti</translation>
    </message>
    <message>
        <source>Point Pinning Tool</source>
        <translation>Strumento spilli sui punti</translation>
    </message>
    <message>
        <source>Delete Base Line</source>
        <translation>Elimina linea di base</translation>
    </message>
    <message>
        <source>Multple Property Window</source>
        <translation>Finestra proprietà multiple</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Save Group Stitch</source>
        <translation>Salva gruppo di punti</translation>
    </message>
    <message>
        <source>Show Grain Line</source>
        <translation>Mostra drittofilo</translation>
    </message>
    <message>
        <source>Edit Placement on Fabric</source>
        <translation>Modifica posizionamento sul tessuto</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Wrap Up</source>
        <translation>Avvolgi verso l&apos;alto</translation>
    </message>
    <message>
        <source>Wrap Down</source>
        <translation>Avvolgi verso il basso</translation>
    </message>
    <message>
        <source>Wrap Even</source>
        <translation>Avvolgi uniformemente</translation>
    </message>
    <message>
        <source>3D Stereo</source>
        <translation>Stereo 3D</translation>
    </message>
    <message>
        <source>Switch to Edit Tool</source>
        <translation>Passa allo strumento di modifica</translation>
    </message>
    <message>
        <source>Cloth Icon</source>
        <translation>Icona capo</translation>
    </message>
    <message>
        <source>Avatar Icon</source>
        <translation>Icona avatar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Import (Add)</source>
        <translation>Importa (aggiungi)</translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation>Acquisizione video</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>3D Garment</source>
        <translation>Capo 3D</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Spillo</translation>
    </message>
    <message>
        <source>    Reverse-Arrange</source>
        <translation>    Posizionamento inverso</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>2D Pattern</source>
        <translation>Cartamodello 2D</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Play Speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>Tipo di riproduzione</translation>
    </message>
    <message>
        <source>Sewing</source>
        <translation>Cucitura</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiali</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafiche</translation>
    </message>
    <message>
        <source>Topstitch</source>
        <translation>Impuntura</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>Punto di vista</translation>
    </message>
    <message>
        <source>Avatar Rendering Style</source>
        <translation>Stile di rendering dell&apos;avatar</translation>
    </message>
    <message>
        <source>3D Garment Rendering Style</source>
        <translation>Stile di rendering del capo 3D</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>2D Toolbars</source>
        <translation>Barre strumenti 2D</translation>
    </message>
    <message>
        <source>3D Toolbars</source>
        <translation>Barre strumenti 3D</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Finestre</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>Qualità di simulazione</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>Gizmo</translation>
    </message>
    <message>
        <source>Object Browser</source>
        <translation>Browser oggetti</translation>
    </message>
</context>
<context>
    <name>VideoObject</name>
    <message>
        <source>Making the preview video...</source>
        <translation>Creazione del video di anteprima...</translation>
    </message>
    <message>
        <source>can&apos;t save video file. doesn&apos;t have codec.</source>
        <translation>Impossibile salvare il file video: nessun codec disponibile.</translation>
    </message>
    <message>
        <source>Saving video...</source>
        <translation>Salvataggio del video...</translation>
    </message>
</context>
<context>
    <name>WebSitePages</name>
    <message>
        <source>No web site is set for this installation, so the page cannot be opened. An installation names its site with the line &quot;site : &lt;host&gt;&quot; in %1.</source>
        <translation>Per questa installazione non è impostato alcun sito web, quindi la pagina non può essere aperta. Un&apos;installazione indica il proprio sito con la riga «site : &lt;host&gt;» in %1.</translation>
    </message>
    <message>
        <source>The address this installation gives for the page is no web address, so the page cannot be opened. The addresses are the lines &quot;key : value&quot; of %1.</source>
        <translation>L&apos;indirizzo che questa installazione indica per la pagina non è un indirizzo web, quindi la pagina non può essere aperta. Gli indirizzi sono le righe «chiave : valore» di %1.</translation>
    </message>
</context>
<context>
    <name>this</name>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
</context>
</TS>
