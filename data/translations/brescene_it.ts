<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AmxLoader</name>
    <message>
        <source>Failed to load Size data.</source>
        <translation>Impossibile caricare i dati della taglia.</translation>
    </message>
    <message>
        <source>Invalid Element type</source>
        <translation>Tipo di elemento non valido</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Impossibile leggere il file %1:
%2.</translation>
    </message>
</context>
<context>
    <name>AnimationController</name>
    <message>
        <source>Save Animation</source>
        <translation>Salva animazione</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>Caricamento animazione</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Caricamento non riuscito. Il file è stato creato con una versione più recente.</translation>
    </message>
    <message>
        <source>Loding Motion</source>
        <translation>Caricamento movimento</translation>
    </message>
</context>
<context>
    <name>Arrangement</name>
    <message>
        <source>Flat</source>
        <translation>Piatto</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
</context>
<context>
    <name>Avatar</name>
    <message>
        <source>There is no avatar to play the motion on.</source>
        <translation>Non c&apos;è alcun avatar su cui riprodurre il movimento.</translation>
    </message>
    <message>
        <source>No joint of the motion has the name of a joint of the avatar.</source>
        <translation>Nessun giunto del movimento ha il nome di un giunto dell&apos;avatar.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Caricamento non riuscito. Il file è stato creato con una versione più recente.</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>Nessun avatar corrispondente.</translation>
    </message>
    <message>
        <source>Saving Motion</source>
        <translation>Salvataggio movimento</translation>
    </message>
    <message>
        <source>No Avatar Motion data found.</source>
        <translation>Nessun dato di movimento dell&apos;avatar trovato.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Lower file version. File may not be compatible in this version.</source>
        <translation>Versione del file precedente. Il file potrebbe non essere compatibile con questa versione.</translation>
    </message>
    <message>
        <source>Failed to load the Pose file because this file is an invalid version.</source>
        <translation>Impossibile caricare il file di posa: la sua versione non è valida.</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. Invalid file path.</source>
        <translation>Impossibile caricare il file taglia avatar. Percorso del file non valido.</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. The file was created in a higher version.</source>
        <translation>Impossibile caricare il file taglia avatar. Il file è stato creato con una versione più recente.</translation>
    </message>
    <message>
        <source>The file is missing or empty.</source>
        <translation>Il file è mancante o vuoto.</translation>
    </message>
    <message>
        <source>It holds no skeleton: this is no BVH motion file.</source>
        <translation>Non contiene uno scheletro: non è un file di movimento BVH.</translation>
    </message>
    <message>
        <source>Its motion is cut short or damaged.</source>
        <translation>Il movimento è troncato o danneggiato.</translation>
    </message>
    <message>
        <source>Failed to load. The pose file lists %1 joints; an avatar holds at most %2.</source>
        <translation>Caricamento non riuscito. Il file di posa elenca %1 articolazioni; un avatar ne contiene al massimo %2.</translation>
    </message>
</context>
<context>
    <name>AvatarRoot</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. No Body Space data found.</source>
        <translation>Impossibile salvare il file taglia avatar. Nessun dato dello spazio del corpo trovato.</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. Main Skin Controller not specified.</source>
        <translation>Impossibile salvare il file taglia avatar. Controller pelle principale non indicato.</translation>
    </message>
    <message>
        <source>Invalid Avatar Size data.</source>
        <translation>Dati taglia avatar non validi.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowAvatarTapeAction</name>
    <message>
        <source>The click took no point of the body, so the circumference tape begun was given up with its points. Click three points on the body to make the tape.</source>
        <translation>Il clic non ha preso alcun punto del corpo, quindi il nastro di circonferenza iniziato è stato abbandonato con i suoi punti. Fai clic su tre punti del corpo per creare il nastro.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowEditButtonAction</name>
    <message>
        <source>Please select a button style.</source>
        <translation>Selezionare uno stile di bottone.</translation>
    </message>
    <message>
        <source>Please select a buttonhole style.</source>
        <translation>Selezionare uno stile di asola.</translation>
    </message>
    <message>
        <source>Fastened buttons/buttonholes cannot be moved.</source>
        <translation>I bottoni/le asole abbottonati non possono essere spostati.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowLockAction</name>
    <message>
        <source>Cannot be fastened. Please adjust the bind position.</source>
        <translation>Impossibile abbottonare. Regolare la posizione di fissaggio.</translation>
    </message>
</context>
<context>
    <name>ButtonHoleStyle</name>
    <message>
        <source>ButtonHoleStyle GenTexture Fail.</source>
        <translation>ButtonHoleStyle: creazione della texture non riuscita.</translation>
    </message>
</context>
<context>
    <name>ButtonStyleBase</name>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Caricamento non riuscito. Il file è stato creato con una versione più recente.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>Il file presente viene mantenuto così com&apos;era.</translation>
    </message>
    <message>
        <source>Failed to save the style file</source>
        <translation>Impossibile salvare il file di stile</translation>
    </message>
    <message>
        <source>Failed to read the Button file. Unzip error</source>
        <translation>Impossibile leggere il file del bottone. Errore di decompressione</translation>
    </message>
    <message>
        <source> - %1, log=%2</source>
        <translation> - %1, registro=%2</translation>
    </message>
    <message>
        <source>Failed to read the Buttonhole file - unzip error - %1, log=%2</source>
        <translation>Impossibile leggere il file dell&apos;asola - errore di decompressione - %1, registro=%2</translation>
    </message>
    <message>
        <source>Failed to read the Button file - unzip error</source>
        <translation>Impossibile leggere il file del bottone - errore di decompressione</translation>
    </message>
    <message>
        <source> - unzip error - %1</source>
        <translation> - errore di decompressione - %1</translation>
    </message>
</context>
<context>
    <name>ClothController</name>
    <message>
        <source>Representative Vertex List</source>
        <translation>Elenco dei vertici rappresentativi</translation>
    </message>
</context>
<context>
    <name>ColladaLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
    <message>
        <source>Reading COLLADA File</source>
        <translation>Lettura del file COLLADA</translation>
    </message>
    <message>
        <source>Loading Materials</source>
        <translation>Caricamento materiali</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>Caricamento forme</translation>
    </message>
    <message>
        <source>Loading Transformers</source>
        <translation>Caricamento trasformazioni</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>Caricamento controller</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>Costruzione del grafo della scena</translation>
    </message>
    <message>
        <source>Optimizing Geometry</source>
        <translation>Ottimizzazione della geometria</translation>
    </message>
    <message>
        <source>Failed to load the COLLADA file.</source>
        <translation>Impossibile caricare il file COLLADA.</translation>
    </message>
    <message>
        <source>The file is empty or cannot be read.</source>
        <translation>Il file è vuoto o non può essere letto.</translation>
    </message>
    <message>
        <source>Its XML is cut short or not well formed: the file is damaged.</source>
        <translation>L&apos;XML è troncato o non ben formato: il file è danneggiato.</translation>
    </message>
    <message>
        <source>It holds no scene.</source>
        <translation>Non contiene alcuna scena.</translation>
    </message>
    <message>
        <source>Its scene names a visual scene the file does not hold.</source>
        <translation>La scena fa riferimento a una scena visiva che il file non contiene.</translation>
    </message>
</context>
<context>
    <name>DeformableBodyAnimation</name>
    <message>
        <source>Failed to load Animation file. The garment has different vertex counts.</source>
        <translation>Impossibile caricare il file di animazione. Il capo ha un numero di vertici diverso.</translation>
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
        <translation>Impossibile esportare %1.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2 was not written.</source>
        <translation>Impossibile leggere l&apos;immagine %1: %2 non è stato scritto.</translation>
    </message>
    <message>
        <source>The picture %1 could not be made from %2.</source>
        <translation>Impossibile creare l&apos;immagine %1 da %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be written: %2</source>
        <translation>Impossibile scrivere l&apos;immagine %1: %2</translation>
    </message>
</context>
<context>
    <name>FBXLoader</name>
    <message>
        <source>Create FBX Importer</source>
        <translation>Creazione dell&apos;importatore FBX</translation>
    </message>
    <message>
        <source>Failed FBX Importer Initialization</source>
        <translation>Inizializzazione dell&apos;importatore FBX non riuscita</translation>
    </message>
    <message>
        <source>Create FBX Scene</source>
        <translation>Creazione della scena FBX</translation>
    </message>
    <message>
        <source>Failed to load the FBX scene.</source>
        <translation>Impossibile caricare la scena FBX.</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>Caricamento forme</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>Caricamento controller</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>Caricamento non riuscito. Il file non contiene nodi mesh.</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>Costruzione del grafo della scena</translation>
    </message>
    <message>
        <source>Failed to load. The file is missing.</source>
        <translation>Caricamento non riuscito. Il file è mancante.</translation>
    </message>
    <message>
        <source>Failed to load. The file is empty.</source>
        <translation>Caricamento non riuscito. Il file è vuoto.</translation>
    </message>
    <message>
        <source>Failed to load. This is not an FBX file.</source>
        <translation>Caricamento non riuscito. Non è un file FBX.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file: the FBX file is cut short or damaged.</source>
        <translation>Caricamento non riuscito. File danneggiato: il file FBX è troncato o danneggiato.</translation>
    </message>
</context>
<context>
    <name>FBXWriter</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>Esportazione della cache dei vertici</translation>
    </message>
    <message>
        <source>Vertex Cache Animation file does not exist.</source>
        <translation>Il file di animazione della cache dei vertici non esiste.</translation>
    </message>
    <message>
        <source>Export Cloth Vertex</source>
        <translation>Esporta vertici del tessuto</translation>
    </message>
    <message>
        <source>Export Cloth Normal</source>
        <translation>Esporta normali del tessuto</translation>
    </message>
    <message>
        <source>Export Cloth Texture Coordination</source>
        <translation>Esporta coordinate texture del tessuto</translation>
    </message>
    <message>
        <source>Export Cloth Index</source>
        <translation>Esporta indici del tessuto</translation>
    </message>
    <message>
        <source>Export Avatar Skin</source>
        <translation>Esporta pelle dell&apos;avatar</translation>
    </message>
    <message>
        <source>Export Mesh Vertex Point</source>
        <translation>Esporta vertici della mesh</translation>
    </message>
    <message>
        <source>Export Mesh Normal</source>
        <translation>Esporta normali della mesh</translation>
    </message>
    <message>
        <source>Export Mesh Texture Coordination</source>
        <translation>Esporta coordinate texture della mesh</translation>
    </message>
    <message>
        <source>Export Mesh Index</source>
        <translation>Esporta indici della mesh</translation>
    </message>
    <message>
        <source>Export Index</source>
        <translation>Esporta indici</translation>
    </message>
    <message>
        <source>Some names hold control characters or are longer than FBX readers keep (%1 bytes); they are written with _ in place of those characters and cut to that length:
</source>
        <translation>Alcuni nomi contengono caratteri di controllo o sono più lunghi di quanto conservano i lettori FBX (%1 byte); vengono scritti con _ al posto di quei caratteri e troncati a quella lunghezza:
</translation>
    </message>
</context>
<context>
    <name>Fabric</name>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Importing xTex File ...</source>
        <translation>Importazione del file xTex...</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Caricamento non riuscito. Il file è stato creato con una versione più recente.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>Non è stato possibile creare una cartella temporanea per esso.</translation>
    </message>
    <message>
        <source>Failed to read the Fabric file.</source>
        <translation>Impossibile leggere il file del tessuto.</translation>
    </message>
</context>
<context>
    <name>FbxCache</name>
    <message>
        <source>The cache file %1 cannot be opened: %2</source>
        <translation>Impossibile aprire il file di cache %1: %2</translation>
    </message>
    <message>
        <source>The converted cache %1 cannot be written: %2</source>
        <translation>Impossibile scrivere la cache convertita %1: %2</translation>
    </message>
    <message>
        <source>The cache file %1 cannot be found.</source>
        <translation>Impossibile trovare il file di cache %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The cache file %1 is of no format that can be read.</source>
        <translation>Il file di cache %1 non è in alcun formato leggibile.</translation>
    </message>
    <message>
        <source>The Maya cache %1 has no data files.</source>
        <translation>La cache Maya %1 non ha file di dati.</translation>
    </message>
    <message>
        <source>The cache has no channel %1.</source>
        <translation>La cache non ha il canale %1.</translation>
    </message>
    <message>
        <source>The point cache holds no samples.</source>
        <translation>La cache di punti non contiene campioni.</translation>
    </message>
    <message>
        <source>The cache channel %1 holds no samples.</source>
        <translation>Il canale di cache %1 non contiene campioni.</translation>
    </message>
    <message>
        <source>The point cache has no sample at %1 s.</source>
        <translation>La cache di punti non ha campioni a %1 s.</translation>
    </message>
    <message>
        <source>The point cache holds other points than the mesh.</source>
        <translation>La cache di punti contiene punti diversi da quelli della mesh.</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at %2 s.</source>
        <translation>Il canale di cache %1 non ha campioni a %2 s.</translation>
    </message>
    <message>
        <source>The cache channel %1 holds other points than the mesh.</source>
        <translation>Il canale di cache %1 contiene punti diversi da quelli della mesh.</translation>
    </message>
    <message>
        <source>Only a point cache is read by frame.</source>
        <translation>Solo una cache di punti si legge per fotogramma.</translation>
    </message>
    <message>
        <source>There is no temporary folder to convert the cache into.</source>
        <translation>Non c&apos;è una cartella temporanea in cui convertire la cache.</translation>
    </message>
    <message>
        <source>The frame rate %1 cannot be converted to.</source>
        <translation>Impossibile convertire alla frequenza di fotogrammi %1.</translation>
    </message>
    <message>
        <source>The cache is not a point cache.</source>
        <translation>La cache non è una cache di punti.</translation>
    </message>
    <message>
        <source>The point cache&apos;s frames lie beyond what a Maya cache can hold.</source>
        <translation>I fotogrammi della cache di punti vanno oltre ciò che una cache Maya può contenere.</translation>
    </message>
    <message>
        <source>The cache is not a Maya cache.</source>
        <translation>La cache non è una cache Maya.</translation>
    </message>
    <message>
        <source>The cache channel %1 is too long for a point cache.</source>
        <translation>Il canale di cache %1 è troppo lungo per una cache di punti.</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at frame %2 to convert.</source>
        <translation>Il canale di cache %1 non ha campioni al fotogramma %2 da convertire.</translation>
    </message>
</context>
<context>
    <name>FbxDocument</name>
    <message>
        <source>The file is no binary FBX file.</source>
        <translation>Il file non è un file FBX binario.</translation>
    </message>
    <message>
        <source>The binary FBX records are damaged.</source>
        <translation>I record FBX binari sono danneggiati.</translation>
    </message>
    <message>
        <source>The file holds no FBX records.</source>
        <translation>Il file non contiene record FBX.</translation>
    </message>
    <message>
        <source>The ASCII FBX records are damaged near byte %1.</source>
        <translation>I record FBX ASCII sono danneggiati vicino al byte %1.</translation>
    </message>
    <message>
        <source>The file declares an array larger than its data can hold.</source>
        <translation>Il file dichiara un array più grande di quanto i suoi dati possano contenere.</translation>
    </message>
    <message>
        <source>The file&apos;s records are nested too deeply.</source>
        <translation>I record del file sono annidati troppo in profondità.</translation>
    </message>
    <message>
        <source>The file holds a compressed array that does not unpack to its length.</source>
        <translation>Il file contiene un array compresso che non si decomprime alla sua lunghezza.</translation>
    </message>
</context>
<context>
    <name>FbxExporter</name>
    <message>
        <source>Only the binary form of FBX can be written.</source>
        <translation>Si può scrivere solo la forma binaria di FBX.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>La cartella di %1 non esiste.</translation>
    </message>
    <message>
        <source>The exporter was not initialised with a file.</source>
        <translation>L&apos;esportatore non è stato inizializzato con un file.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read.</source>
        <translation>Impossibile leggere l&apos;immagine %1.</translation>
    </message>
</context>
<context>
    <name>FbxImporter</name>
    <message>
        <source>The file&apos;s unit is no length a scene is measured in.</source>
        <translation>L&apos;unità del file non è una lunghezza con cui si misura una scena.</translation>
    </message>
    <message>
        <source>Unknown file format.</source>
        <translation>Formato di file sconosciuto.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>The importer was not initialised with a file.</source>
        <translation>L&apos;importatore non è stato inizializzato con un file.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>The file is damaged: the FBX library fails on it.</source>
        <translation>Il file è danneggiato: la libreria FBX non riesce a leggerlo.</translation>
    </message>
    <message>
        <source>The file could not be read within %1 seconds and the memory allowed.</source>
        <translation>Impossibile leggere il file entro %1 secondi con la memoria consentita.</translation>
    </message>
    <message>
        <source>The file holds inconsistent data.</source>
        <translation>Il file contiene dati incoerenti.</translation>
    </message>
</context>
<context>
    <name>FileInfoHeader</name>
    <message>
        <source>The content to store is missing or empty.</source>
        <translation>Il contenuto da salvare manca o è vuoto.</translation>
    </message>
    <message>
        <source>The content could not be read: %1</source>
        <translation>Impossibile leggere il contenuto: %1</translation>
    </message>
    <message>
        <source>The file&apos;s header could not be written.</source>
        <translation>Impossibile scrivere l&apos;intestazione del file.</translation>
    </message>
    <message>
        <source>The content is too long for the file.</source>
        <translation>Il contenuto è troppo lungo per il file.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
    <message>
        <source>Shader is not supported on the current graphic device.</source>
        <translation>Gli shader non sono supportati dalla scheda grafica attuale.</translation>
    </message>
    <message>
        <source>Shadow map is not supported on the current graphic device.</source>
        <translation>Le shadow map non sono supportate dalla scheda grafica attuale.</translation>
    </message>
    <message>
        <source>Normal map is not supported on the current graphic device.</source>
        <translation>Le normal map non sono supportate dalla scheda grafica attuale.</translation>
    </message>
    <message>
        <source>Vertex buffer is not supported on the current graphic device.</source>
        <translation>I vertex buffer non sono supportati dalla scheda grafica attuale.</translation>
    </message>
</context>
<context>
    <name>Light</name>
    <message>
        <source>Directional Light</source>
        <translation>Luce direzionale</translation>
    </message>
    <message>
        <source>Point Light</source>
        <translation>Luce puntiforme</translation>
    </message>
</context>
<context>
    <name>MayaCache</name>
    <message>
        <source>The file is not a Maya cache description.</source>
        <translation>Il file non è una descrizione di cache Maya.</translation>
    </message>
    <message>
        <source>The Maya cache description cannot be read: %1</source>
        <translation>Impossibile leggere la descrizione della cache Maya: %1</translation>
    </message>
    <message>
        <source>no cache description</source>
        <translation>nessuna descrizione della cache</translation>
    </message>
    <message>
        <source>The Maya cache file is damaged: %1</source>
        <translation>Il file di cache Maya è danneggiato: %1</translation>
    </message>
    <message>
        <source>it does not start with a chunk group</source>
        <translation>non inizia con un gruppo di blocchi</translation>
    </message>
    <message>
        <source>a chunk runs past the end of the file</source>
        <translation>un blocco va oltre la fine del file</translation>
    </message>
    <message>
        <source>a chunk runs past its group</source>
        <translation>un blocco va oltre il suo gruppo</translation>
    </message>
    <message>
        <source>samples come before the header</source>
        <translation>ci sono campioni prima dell&apos;intestazione</translation>
    </message>
    <message>
        <source>a channel&apos;s size is not a count</source>
        <translation>la dimensione di un canale non è un numero</translation>
    </message>
    <message>
        <source>channel data without its name, size or time</source>
        <translation>dati di canale senza nome, dimensione o tempo</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; holds fewer values than its size</source>
        <translation>il canale «%1» contiene meno valori della sua dimensione</translation>
    </message>
    <message>
        <source>it has no header</source>
        <translation>non ha intestazione</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Basic</source>
        <translation>Semplice</translation>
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
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Quadrilatero</translation>
    </message>
</context>
<context>
    <name>MultiStitchProperty</name>
    <message>
        <source>Failed to read the Multi Stitch preset.</source>
        <translation>Impossibile leggere la preimpostazione multipunto.</translation>
    </message>
    <message>
        <source>Failed to read the Multi Stitch preset. Unzip error.</source>
        <translation>Impossibile leggere la preimpostazione multipunto. Errore di decompressione.</translation>
    </message>
</context>
<context>
    <name>ObjExport</name>
    <message>
        <source>Exporting OBJ</source>
        <translation>Esportazione OBJ</translation>
    </message>
    <message>
        <source>Exporting MTL</source>
        <translation>Esportazione MTL</translation>
    </message>
    <message>
        <source>Some names hold line breaks or other control characters, which a line of an OBJ file cannot hold; they are written with _ in their place:
</source>
        <translation>Alcuni nomi contengono interruzioni di riga o altri caratteri di controllo, che una riga di un file OBJ non può contenere; vengono scritti con _ al loro posto:
</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>Impossibile esportare %1.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for its files.</source>
        <translation>Non è stato possibile creare una cartella temporanea per i suoi file.</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied beside it: %2</source>
        <translation>Impossibile copiare l&apos;immagine %1 accanto: %2</translation>
    </message>
</context>
<context>
    <name>ObjLoader</name>
    <message>
        <source>Loading OBJ</source>
        <translation>Caricamento OBJ</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Caricamento non riuscito. La scala di importazione deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>Failed to load. The OBJ file is cut short: its last line is incomplete.</source>
        <translation>Caricamento non riuscito. Il file OBJ è troncato: l&apos;ultima riga è incompleta.</translation>
    </message>
    <message>
        <source>The OBJ file may be cut short: its last line has no line end. Check that the mesh is whole.</source>
        <translation>Il file OBJ potrebbe essere troncato: l&apos;ultima riga non ha un fine riga. Verificare che la mesh sia completa.</translation>
    </message>
    <message>
        <source>No Object data found. Please check the OBJ file.</source>
        <translation>Nessun dato oggetto trovato. Controllare il file OBJ.</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. No position data found.</source>
        <translation>Impossibile caricare il file OBJ. Nessun dato di posizione trovato.</translation>
    </message>
    <message>
        <source>Mismatched position and TEXCOORD indexes. Some texture images may not load properly.</source>
        <translation>Indici di posizione e TEXCOORD non corrispondenti. Alcune immagini texture potrebbero non caricarsi correttamente.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>Caricamento non riuscito. Con questa scala di importazione la mesh supererebbe i 10 km.</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. It cannot be opened, or the archive holds no OBJ file.</source>
        <translation>Impossibile caricare il file OBJ. Non può essere aperto, oppure l&apos;archivio non contiene alcun file OBJ.</translation>
    </message>
    <message>
        <source>Import what it holds?</source>
        <translation>Importare il contenuto?</translation>
    </message>
</context>
<context>
    <name>PacxLoader</name>
    <message>
        <source>Some names hold characters that a PacX file cannot keep; they are written with %1 in their place:
</source>
        <translation>Alcuni nomi contengono caratteri che un file PacX non può conservare; vengono scritti con %1 al loro posto:
</translation>
    </message>
    <message>
        <source>PacX Spec Violation - </source>
        <translation>Violazione delle specifiche PacX - </translation>
    </message>
    <message>
        <source>Line GID : </source>
        <translation>GID linea: </translation>
    </message>
    <message>
        <source>Pattern Name : </source>
        <translation>Nome del cartamodello: </translation>
    </message>
    <message>
        <source>PacX Spec Violoation - </source>
        <translation>Violazione delle specifiche PacX - </translation>
    </message>
    <message>
        <source>InternalShape GID : </source>
        <translation>GID forma interna: </translation>
    </message>
    <message>
        <source>Invalid Line Element Data - Line GID : </source>
        <translation>Dati dell&apos;elemento linea non validi - GID linea: </translation>
    </message>
    <message>
        <source>. Patterns including points will not be loaded.</source>
        <translation>. I cartamodelli che includono punti non verranno caricati.</translation>
    </message>
    <message>
        <source>The pattern file could not be written.</source>
        <translation>Impossibile scrivere il file del cartamodello.</translation>
    </message>
    <message>
        <source>It holds lengths that are no numbers or lie beyond any garment: the file is damaged.</source>
        <translation>Contiene lunghezze che non sono numeri o che superano qualsiasi capo: il file è danneggiato.</translation>
    </message>
    <message>
        <source>It holds no piece that can be made.</source>
        <translation>Non contiene alcun pezzo che possa essere creato.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2. - W14002</source>
        <translation>Impossibile leggere il file %1:
%2. - W14002</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Two continuous points are crossed. Please remove a point.</source>
        <translation>Due punti consecutivi si incrociano. Rimuovere un punto.</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Cartamodello:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Points are too close together. Please move or remove a point.</source>
        <translation>I punti sono troppo vicini. Spostare o rimuovere un punto.</translation>
    </message>
    <message>
        <source>Lines and/or points are too close together. Please move them apart.</source>
        <translation>Linee e/o punti sono troppo vicini. Distanziarli.</translation>
    </message>
    <message>
        <source>Hole shapes should not overlap.</source>
        <translation>I fori non devono sovrapporsi.</translation>
    </message>
    <message>
        <source>Hole shapes should be inside a pattern.</source>
        <translation>I fori devono trovarsi all&apos;interno di un cartamodello.</translation>
    </message>
    <message>
        <source>Graphics must be placed inside a pattern.</source>
        <translation>Le grafiche devono trovarsi all&apos;interno di un cartamodello.</translation>
    </message>
    <message>
        <source>Pattern outlines and/or holes are intersecting.</source>
        <translation>I contorni dei cartamodelli e/o i fori si intersecano.</translation>
    </message>
    <message>
        <source>Internal lines cannot overlap the pattern boundary.</source>
        <translation>Le linee interne non possono sovrapporsi al bordo del cartamodello.</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm and its cloth has %3 vertices, more than the %4 one piece can have.</source>
        <translation>Il pezzo «%1» misura %2 mm e il suo tessuto ha %3 vertici, più dei %4 che un pezzo può avere.</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm: meshed at a particle distance of %3 mm its cloth could have up to %4 vertices, more than the %5 one piece can have. Is the file in another unit than millimetres?</source>
        <translation>Il pezzo «%1» misura %2 mm: con una mesh a distanza tra particelle di %3 mm, il suo tessuto potrebbe avere fino a %4 vertici, più dei %5 che un pezzo può avere. Il file è in un&apos;unità diversa dal millimetro?</translation>
    </message>
    <message>
        <source>Together the %1 pieces of the file could have up to %2 vertices in their cloth at a particle distance of %3 mm, more than the %4 the pieces of one file can have. Is the file in another unit than millimetres?</source>
        <translation>Insieme, i %1 pezzi del file potrebbero avere fino a %2 vertici nel loro tessuto a una distanza tra particelle di %3 mm, più dei %4 che possono avere i pezzi di un file. Il file è in un&apos;unità diversa dal millimetro?</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Synchronization: Start</source>
        <translation>Sincronizzazione: avvio</translation>
    </message>
    <message>
        <source>Synchronization: Recreate Cloth</source>
        <translation>Sincronizzazione: ricreazione del tessuto</translation>
    </message>
    <message>
        <source>Synchronization: Complete</source>
        <translation>Sincronizzazione: completata</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Topstitches.</source>
        <translation>Lo stile punto va collocato sulle impunture.</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Seam Line Stitches.</source>
        <translation>Lo stile punto va collocato sui punti delle linee di cucitura.</translation>
    </message>
    <message>
        <source>The segment is too short. Please place the point further away on the line.</source>
        <translation>Il segmento è troppo corto. Collocare il punto più lontano sulla linea.</translation>
    </message>
    <message>
        <source>Pattern segments and/or points are intersecting. Please move them apart.</source>
        <translation>Segmenti e/o punti del cartamodello si intersecano. Distanziarli.</translation>
    </message>
    <message>
        <source>You may not choose hole boundaries for cutting.</source>
        <translation>Non è possibile scegliere i bordi di un foro per il taglio.</translation>
    </message>
    <message>
        <source>Using the Cut function will automatically remove Symmetry. Would you like to proceed?</source>
        <translation>L&apos;uso della funzione Taglia rimuoverà automaticamente la simmetria. Continuare?</translation>
    </message>
    <message>
        <source>Please click inside a pattern.</source>
        <translation>Fare clic all&apos;interno di un cartamodello.</translation>
    </message>
    <message>
        <source>Fabric must be placed on patterns.</source>
        <translation>Il tessuto va collocato sui cartamodelli.</translation>
    </message>
    <message>
        <source>Please copy a pattern or shape first.</source>
        <translation>Copiare prima un cartamodello o una forma.</translation>
    </message>
    <message>
        <source>A pattern must be selected for symmetric copy.</source>
        <translation>Per la copia simmetrica va selezionato un cartamodello.</translation>
    </message>
    <message>
        <source>This pattern has already been symmetrized. Please remove symmetry and try again.</source>
        <translation>Questo cartamodello è già simmetrico. Rimuovere la simmetria e riprovare.</translation>
    </message>
    <message>
        <source>The pattern must be selected for symmetric copy.</source>
        <translation>Per la copia simmetrica va selezionato il cartamodello.</translation>
    </message>
    <message>
        <source>Overlapping sewing line.</source>
        <translation>Linea di cucitura sovrapposta.</translation>
    </message>
    <message>
        <source>Seam Name:</source>
        <translation>Nome della cucitura:</translation>
    </message>
    <message>
        <source>Pattern segments are too close. Please move them apart (W14005).</source>
        <translation>I segmenti del cartamodello sono troppo vicini. Distanziarli (W14005).</translation>
    </message>
    <message>
        <source>Pattern outlines are intersecting. Please decrease the Particle Distance value (W14006).</source>
        <translation>I contorni dei cartamodelli si intersecano. Ridurre la distanza tra particelle (W14006).</translation>
    </message>
    <message>
        <source>Pattern Name : %1</source>
        <translation>Nome del cartamodello: %1</translation>
    </message>
    <message>
        <source>The difference between the sewing lines is disproportionately large, or there is an unusual overlapping of sewing lines.</source>
        <translation>La differenza tra le linee di cucitura è sproporzionata, oppure le linee di cucitura si sovrappongono in modo anomalo.</translation>
    </message>
    <message>
        <source>Stitch Styles can only be applied with Topstitch tools on Top Stitch and/or SeamLine Stitch</source>
        <translation>Gli stili punto si applicano solo con gli strumenti di impuntura su impunture e/o punti di linea di cucitura</translation>
    </message>
    <message>
        <source>Please place on a 3D Button.</source>
        <translation>Collocare su un bottone 3D.</translation>
    </message>
    <message>
        <source>Please place on a 3D Buttonhole.</source>
        <translation>Collocare su un&apos;asola 3D.</translation>
    </message>
    <message>
        <source>Texture must be placed on patterns.</source>
        <translation>La texture va collocata sui cartamodelli.</translation>
    </message>
    <message>
        <source>It is impossible to unfold the shape on the selected line.</source>
        <translation>Impossibile dispiegare la forma sulla linea selezionata.</translation>
    </message>
    <message>
        <source>It is impossible to Mirror the shape on the selected line.</source>
        <translation>Impossibile specchiare la forma sulla linea selezionata.</translation>
    </message>
    <message>
        <source>Remove symmetry due to an abnormal error.</source>
        <translation>Simmetria rimossa a causa di un errore anomalo.</translation>
    </message>
    <message>
        <source>Patterns cannot be created with open lines.</source>
        <translation>Impossibile creare cartamodelli con linee aperte.</translation>
    </message>
    <message>
        <source>Cannot create internal shape.</source>
        <translation>Impossibile creare la forma interna.</translation>
    </message>
    <message>
        <source>It is impossible to Unfold the shape on the selected line.</source>
        <translation>Impossibile dispiegare la forma sulla linea selezionata.</translation>
    </message>
    <message>
        <source>The button styles %1 are not in the library: their buttons take the default style.</source>
        <translation>Gli stili di bottone %1 non sono nella libreria: i loro bottoni prendono lo stile predefinito.</translation>
    </message>
    <message>
        <source>Failed to load AMX file.</source>
        <translation>Impossibile caricare il file AMX.</translation>
    </message>
    <message>
        <source>Failed to load PacX File</source>
        <translation>Impossibile caricare il file PacX</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The PAC file is incompatible with the current version. Do you want to proceed?</source>
        <translation>Tutte le linee di cucitura verranno eliminate. Il file PAC non è compatibile con la versione attuale. Continuare?</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The DXF file is incompatible. Do you want to proceed?</source>
        <translation>Tutte le linee di cucitura verranno eliminate. Il file DXF non è compatibile. Continuare?</translation>
    </message>
    <message>
        <source>Refresh DXF</source>
        <translation>Aggiorna DXF</translation>
    </message>
    <message>
        <source>The camera picture could not be saved.</source>
        <translation>Impossibile salvare la foto della camera.</translation>
    </message>
    <message>
        <source>Failed to load AMX file. It holds no piece that can be made.</source>
        <translation>Impossibile caricare il file AMX. Non contiene alcun pezzo che possa essere creato.</translation>
    </message>
    <message>
        <source>This step makes the garment&apos;s cloth anew, which deletes its recorded animation; Undo does not bring the recording back. Do you want to continue?</source>
        <translation>Questo passaggio ricrea il tessuto del capo, il che elimina la sua animazione registrata; Annulla non recupera la registrazione. Continuare?</translation>
    </message>
    <message>
        <source>Failed to cut the patterns. Please adjust the cutting line (internal line).</source>
        <translation>Impossibile tagliare i cartamodelli. Regolare la linea di taglio (linea interna).</translation>
    </message>
    <message>
        <source>This software only supports DXF-AAMA file format. The loaded pattern file is not DXF-AAMA.</source>
        <translation>Questo software supporta solo il formato DXF-AAMA. Il file del cartamodello caricato non è DXF-AAMA.</translation>
    </message>
</context>
<context>
    <name>PatternList</name>
    <message>
        <source>Invalid file format.</source>
        <translation>Formato di file non valido.</translation>
    </message>
    <message>
        <source>Invalid Pattern.</source>
        <translation>Cartamodello non valido.</translation>
    </message>
    <message>
        <source>Loading Patterns..</source>
        <translation>Caricamento cartamodelli..</translation>
    </message>
    <message>
        <source>Do you want to remove redundant Fabrics?</source>
        <translation>Rimuovere i tessuti superflui?</translation>
    </message>
    <message>
        <source>Failed to load. Invalid Shape. Pattern/InternalShape GID = </source>
        <translation>Caricamento non riuscito. Forma non valida. GID cartamodello/forma interna = </translation>
    </message>
</context>
<context>
    <name>PieceNames</name>
    <message>
        <source>A piece needs a name.</source>
        <translation>Un pezzo deve avere un nome.</translation>
    </message>
    <message>
        <source>A piece name holds at most %1 characters; this one has %2.</source>
        <translation>Il nome di un pezzo contiene al massimo %1 caratteri; questo ne ha %2.</translation>
    </message>
    <message>
        <source>A piece name cannot hold line breaks, tabs or other control characters.</source>
        <translation>Il nome di un pezzo non può contenere interruzioni di riga, tabulazioni o altri caratteri di controllo.</translation>
    </message>
    <message>
        <source>A piece name cannot hold characters that stand for no character.</source>
        <translation>Il nome di un pezzo non può contenere caratteri che non rappresentano alcun carattere.</translation>
    </message>
</context>
<context>
    <name>Piping</name>
    <message>
        <source>The selected Piping is corrupted. This piping will be deleted.</source>
        <translation>Il profilo selezionato è danneggiato. Questo profilo verrà eliminato.</translation>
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
        <translation>Il file non è un file cache di punti 2.</translation>
    </message>
    <message>
        <source>The point cache file has version %1; only version 1 is read.</source>
        <translation>Il file cache di punti ha la versione %1; si legge solo la versione 1.</translation>
    </message>
    <message>
        <source>The point cache file&apos;s header is damaged.</source>
        <translation>L&apos;intestazione del file cache di punti è danneggiata.</translation>
    </message>
    <message>
        <source>The point cache file ends before its last sample.</source>
        <translation>Il file cache di punti termina prima del suo ultimo campione.</translation>
    </message>
</context>
<context>
    <name>Preference</name>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>Riavviare il programma per applicare le modifiche.</translation>
    </message>
</context>
<context>
    <name>PuckeringProperty</name>
    <message>
        <source>Both</source>
        <translation>Entrambi</translation>
    </message>
    <message>
        <source>Seam Side</source>
        <translation>Lato cucitura</translation>
    </message>
    <message>
        <source>Opposite Side</source>
        <translation>Lato opposto</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Esterno</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Cotone</translation>
    </message>
    <message>
        <source>Denim</source>
        <translation>Denim</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Pelle</translation>
    </message>
    <message>
        <source>Windbreaker</source>
        <translation>Antivento</translation>
    </message>
    <message>
        <source>Polyester (Padding)</source>
        <translation>Poliestere (imbottitura)</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>The file could not be created: %1</source>
        <translation>Impossibile creare il file: %1</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Impossibile scrivere il file: %1</translation>
    </message>
    <message>
        <source>The file could not be put in place: %1</source>
        <translation>Impossibile mettere il file al suo posto: %1</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>The written file does not read back: %1</source>
        <translation>Impossibile rileggere il file scritto: %1</translation>
    </message>
</context>
<context>
    <name>SceneGraph</name>
    <message>
        <source>Failed to read the ZPrj file, %1 file is not exist.</source>
        <translation>Impossibile leggere il file ZPrj: il file %1 non esiste.</translation>
    </message>
    <message>
        <source>Failed to save AVT file.</source>
        <translation>Impossibile salvare il file AVT.</translation>
    </message>
    <message>
        <source>Invalid file. Mismatched joint name.</source>
        <translation>File non valido. Nome del giunto non corrispondente.</translation>
    </message>
    <message>
        <source>Avatar data not found.</source>
        <translation>Dati avatar non trovati.</translation>
    </message>
    <message>
        <source>Failed to load Accessory.</source>
        <translation>Impossibile caricare l&apos;accessorio.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Caricamento non riuscito. Il file è stato creato con una versione più recente.</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>Nessun avatar corrispondente.</translation>
    </message>
    <message>
        <source>Invalid ACC file path.</source>
        <translation>Percorso del file ACC non valido.</translation>
    </message>
    <message>
        <source>Loading ACC Map</source>
        <translation>Caricamento mappa ACC</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>Caricamento animazione</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Saving Animation</source>
        <translation>Salvataggio animazione</translation>
    </message>
    <message>
        <source>Invalid Avatar Hair file path.</source>
        <translation>Percorso del file capelli dell&apos;avatar non valido.</translation>
    </message>
    <message>
        <source>Invalid Avatar Left Shoe file path.</source>
        <translation>Percorso del file scarpa sinistra dell&apos;avatar non valido.</translation>
    </message>
    <message>
        <source>Invalid Avatar Right Shoe file path.</source>
        <translation>Percorso del file scarpa destra dell&apos;avatar non valido.</translation>
    </message>
    <message>
        <source>Invalid Avatar Size file path.</source>
        <translation>Percorso del file taglia avatar non valido.</translation>
    </message>
    <message>
        <source>Invalid Arrangement Bounding Volume file path.</source>
        <translation>Percorso del file del volume di ingombro di posizionamento non valido.</translation>
    </message>
    <message>
        <source>Invalid Arrangement Point file path.</source>
        <translation>Percorso del file dei punti di posizionamento non valido.</translation>
    </message>
    <message>
        <source>Invalid Pose file path.</source>
        <translation>Percorso del file di posa non valido.</translation>
    </message>
    <message>
        <source>Failed to read the Avatar meta file - avatarModelPath</source>
        <translation>Impossibile leggere il meta file dell&apos;avatar - avatarModelPath</translation>
    </message>
    <message>
        <source>No Avatar found.</source>
        <translation>Nessun avatar trovato.</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Caricamento non riuscito. La scala di importazione deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>Loading OBJ</source>
        <translation>Caricamento OBJ</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>Caricamento STL</translation>
    </message>
    <message>
        <source>Failed to Load Avatar - No Body Skin Controller.</source>
        <translation>Impossibile caricare l&apos;avatar - nessun controller della pelle del corpo.</translation>
    </message>
    <message>
        <source>Failed to Load Avatar.</source>
        <translation>Impossibile caricare l&apos;avatar.</translation>
    </message>
    <message>
        <source>Load FBX file</source>
        <translation>Carica file FBX</translation>
    </message>
    <message>
        <source>Error root node.</source>
        <translation>Errore del nodo radice.</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>Caricamento non riuscito. Il file non contiene nodi mesh.</translation>
    </message>
    <message>
        <source>Failed to load file. Difference in vertex count. Please check if the vertex counts of Object and Vertex Cache are same.</source>
        <translation>Impossibile caricare il file. Numero di vertici diverso. Verificare che l&apos;oggetto e la cache dei vertici abbiano lo stesso numero di vertici.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
    <message>
        <source>Import Maya Cache</source>
        <translation>Importa cache Maya</translation>
    </message>
    <message>
        <source>XML file not found. Animation data could not be loaded properly.</source>
        <translation>File XML non trovato. Non è stato possibile caricare correttamente i dati di animazione.</translation>
    </message>
    <message>
        <source>Start or end time includes negative value.
We only provides non-negative value for those time values.
So if you want to shift the values to non-negatives, press YES button.
If not, press NO button and the import process will be aborted.</source>
        <translation>Il tempo iniziale o finale contiene un valore negativo.
Per questi tempi sono ammessi solo valori non negativi.
Per spostare i valori su valori non negativi, premere SÌ.
Altrimenti premere NO e l&apos;importazione verrà interrotta.</translation>
    </message>
    <message>
        <source>Failed to load XML file. The input data is invalid.</source>
        <translation>Impossibile caricare il file XML. I dati di input non sono validi.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Impossibile caricare il file.</translation>
    </message>
    <message>
        <source>Failed to load cache data. The start and end times are the same.</source>
        <translation>Impossibile caricare i dati della cache. I tempi iniziale e finale coincidono.</translation>
    </message>
    <message>
        <source>Import Point Cache</source>
        <translation>Importa cache di punti</translation>
    </message>
    <message>
        <source>Import MDD Cache</source>
        <translation>Importa cache MDD</translation>
    </message>
    <message>
        <source>Loading Cloth</source>
        <translation>Caricamento capo</translation>
    </message>
    <message>
        <source>Failed to load ZPAC file.</source>
        <translation>Impossibile caricare il file ZPAC.</translation>
    </message>
    <message>
        <source>Failed to load PAC file.</source>
        <translation>Impossibile caricare il file PAC.</translation>
    </message>
    <message>
        <source>Corrupted file.</source>
        <translation>File danneggiato.</translation>
    </message>
    <message>
        <source>This file was created in very initial version. For safety drape again patterns using &quot;Initilalize Pattern Arrangement&quot; function if they include inner shapes like pockets or buttons.</source>
        <translation>Questo file è stato creato con una versione molto vecchia. Per sicurezza, drappeggiare di nuovo i cartamodelli con la funzione «Inizializza posizionamento cartamodelli» se includono forme interne come tasche o bottoni.</translation>
    </message>
    <message>
        <source>Cannot fit the garment to Avatar. Avatar Size data not found. Please load the Avatar Size data.</source>
        <translation>Impossibile adattare il capo all&apos;avatar. Dati taglia avatar non trovati. Caricare i dati taglia avatar.</translation>
    </message>
    <message>
        <source>The garment&apos;s pieces could not be written.</source>
        <translation>Non è stato possibile scrivere i pezzi del capo.</translation>
    </message>
    <message>
        <source>Saving Cloth file</source>
        <translation>Salvataggio del file del capo</translation>
    </message>
    <message>
        <source>Failed to save PAC file.</source>
        <translation>Impossibile salvare il file PAC.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>Non è stato possibile creare una cartella temporanea per esso.</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Compression</source>
        <translation>Impossibile salvare il file ZPAC durante la compressione</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Header Creation</source>
        <translation>Impossibile salvare il file ZPAC durante la creazione dell&apos;intestazione</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved garment:</source>
        <translation>Questi file non sono stati trovati e sono stati esclusi dal capo salvato:</translation>
    </message>
    <message>
        <source>Failed to read the Project meta file - </source>
        <translation>Impossibile leggere il meta file del progetto - </translation>
    </message>
    <message>
        <source>Failed to read the Project file - </source>
        <translation>Impossibile leggere il file di progetto - </translation>
    </message>
    <message>
        <source>Failed to load the Project file. The file was created in a higher version.</source>
        <translation>Impossibile caricare il file di progetto. Il file è stato creato con una versione più recente.</translation>
    </message>
    <message>
        <source>Failed to read AVT file.</source>
        <translation>Impossibile leggere il file AVT.</translation>
    </message>
    <message>
        <source>The project uses these files from outside it:
%1</source>
        <translation>Il progetto usa questi file esterni:
%1</translation>
    </message>
    <message>
        <source>Incompatible with the current Avatar.</source>
        <translation>Non compatibile con l&apos;avatar attuale.</translation>
    </message>
    <message>
        <source>Some buttons or buttonholes of this file named a style the file does not hold: they have the default style.</source>
        <translation>Alcuni bottoni o asole di questo file indicano uno stile che il file non contiene: hanno lo stile predefinito.</translation>
    </message>
    <message>
        <source>Failed to read the Project file.</source>
        <translation>Impossibile leggere il file di progetto.</translation>
    </message>
    <message>
        <source>This is not a project file: it is a .%1 file.</source>
        <translation>Non è un file di progetto: è un file .%1.</translation>
    </message>
    <message>
        <source>This is not a project file.</source>
        <translation>Non è un file di progetto.</translation>
    </message>
    <message>
        <source>Failed to load. This is not an avatar file: it is a .%1 file.</source>
        <translation>Caricamento non riuscito. Non è un file avatar: è un file .%1.</translation>
    </message>
    <message>
        <source>Failed to read the Avatar file.</source>
        <translation>Impossibile leggere il file avatar.</translation>
    </message>
    <message>
        <source>Its faces make no triangle.</source>
        <translation>Le sue facce non formano alcun triangolo.</translation>
    </message>
    <message>
        <source>The file holds no body that a skeleton moves.</source>
        <translation>Il file non contiene alcun corpo mosso da uno scheletro.</translation>
    </message>
    <message>
        <source>Its nodes place the body beyond any scene: the file is damaged.</source>
        <translation>I suoi nodi collocano il corpo al di fuori di qualsiasi scena: il file è danneggiato.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a picture (%1).</source>
        <translation>Caricamento non riuscito. Non è un file di capo: è un&apos;immagine (%1).</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a text file.</source>
        <translation>Caricamento non riuscito. Non è un file di capo: è un file di testo.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file.</source>
        <translation>Caricamento non riuscito. Non è un file di capo.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a .%1 file.</source>
        <translation>Caricamento non riuscito. Non è un file di capo: è un file .%1.</translation>
    </message>
    <message>
        <source>Its compressed content is cut short or damaged.</source>
        <translation>Il contenuto compresso è troncato o danneggiato.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: its archive holds no garment.</source>
        <translation>Caricamento non riuscito. Non è un file di capo: l&apos;archivio non contiene alcun capo.</translation>
    </message>
    <message>
        <source>The garment&apos;s first record is cut short or damaged.</source>
        <translation>Il primo record del capo è troncato o danneggiato.</translation>
    </message>
    <message>
        <source>The garment&apos;s save history is damaged.</source>
        <translation>La cronologia dei salvataggi del capo è danneggiata.</translation>
    </message>
    <message>
        <source>The file ends before the garment does: it was cut short.</source>
        <translation>Il file termina prima del capo: è stato troncato.</translation>
    </message>
    <message>
        <source>A part of the garment (its pieces, seams or trims) cannot be read: the file is damaged.</source>
        <translation>Impossibile leggere una parte del capo (pezzi, cuciture o finiture): il file è danneggiato.</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file</source>
        <translation>Impossibile salvare il file ZPAC</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>Il file presente viene mantenuto così com&apos;era.</translation>
    </message>
    <message>
        <source>Failed to read the Project file - %1</source>
        <translation>Impossibile leggere il file di progetto - %1</translation>
    </message>
    <message>
        <source>Failed to load the scene prop.</source>
        <translation>Impossibile caricare l&apos;oggetto di scena.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the last of the %1 frames its header counts.</source>
        <translation>Il file è troncato: termina prima dell&apos;ultimo dei %1 fotogrammi indicati dalla sua intestazione.</translation>
    </message>
    <message>
        <source>This is not an accessory file: it is a .%1 file.</source>
        <translation>Non è un file di accessorio: è un file .%1.</translation>
    </message>
    <message>
        <source>Its mapping file %1 does not fit the avatar.</source>
        <translation>Il suo file di mappatura %1 non si adatta all&apos;avatar.</translation>
    </message>
</context>
<context>
    <name>SeamAllowanceProperty</name>
    <message>
        <source>Failed to read the Seam Allowance preset. Unzip error.</source>
        <translation>Impossibile leggere la preimpostazione del margine di cucitura. Errore di decompressione.</translation>
    </message>
    <message>
        <source>Failed to read the Seam Allowance preset %1.</source>
        <translation>Impossibile leggere il preset di margine di cucitura %1.</translation>
    </message>
    <message>
        <source>Its record is cut short or damaged.</source>
        <translation>Il suo record è troncato o danneggiato.</translation>
    </message>
</context>
<context>
    <name>Shape</name>
    <message>
        <source>Optimizing Geometry</source>
        <translation>Ottimizzazione della geometria</translation>
    </message>
    <message>
        <source>Updating Geometry</source>
        <translation>Aggiornamento della geometria</translation>
    </message>
</context>
<context>
    <name>Shape2D</name>
    <message>
        <source>The selected internal lines must form one continuous line.</source>
        <translation>Le linee interne selezionate devono formare un&apos;unica linea continua.</translation>
    </message>
    <message>
        <source>The internal line must intersect the pattern boundary.</source>
        <translation>La linea interna deve intersecare il bordo del cartamodello.</translation>
    </message>
    <message>
        <source>The internal line cannot intersect itself.</source>
        <translation>La linea interna non può intersecare se stessa.</translation>
    </message>
</context>
<context>
    <name>SimulationProperties</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
</context>
<context>
    <name>StitchProperty</name>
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
        <source>Failed to save Stitch Preset.(.ss)</source>
        <translation>Impossibile salvare la preimpostazione del punto (.ss)</translation>
    </message>
    <message>
        <source>Failed to save stitch preset while compressing.</source>
        <translation>Impossibile salvare la preimpostazione del punto durante la compressione.</translation>
    </message>
    <message>
        <source>Failed to save stitch preset(.STP)</source>
        <translation>Impossibile salvare la preimpostazione del punto (.STP)</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Cotone</translation>
    </message>
    <message>
        <source>Polyester</source>
        <translation>Poliestere</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Failed to read the stitch preset - unzip error</source>
        <translation>Impossibile leggere la preimpostazione del punto - errore di decompressione</translation>
    </message>
</context>
<context>
    <name>StlLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>Caricamento STL</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. No facet of the STL file has three distinct corners.</source>
        <translation>Caricamento non riuscito. File danneggiato. Nessuna faccetta del file STL ha tre vertici distinti.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The STL file ends inside a facet: no loop is closed by &quot;endloop&quot;.</source>
        <translation>Caricamento non riuscito. File danneggiato. Il file STL termina all&apos;interno di una faccetta: nessun ciclo è chiuso da «endloop».</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Caricamento non riuscito. La scala di importazione deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The %1 on line %2 of the STL file does not hold three numbers.</source>
        <translation>Caricamento non riuscito. File danneggiato. Il %1 alla riga %2 del file STL non contiene tre numeri.</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>Caricamento non riuscito. Con questa scala di importazione la mesh supererebbe i 10 km.</translation>
    </message>
    <message>
        <source>Failed to load. The STL file is cut short: it ends before its &quot;endsolid&quot; line.</source>
        <translation>Caricamento non riuscito. Il file STL è troncato: termina prima della riga «endsolid».</translation>
    </message>
    <message>
        <source>Failed to load. Binary STL not supported - W14004</source>
        <translation>Caricamento non riuscito. STL binario non supportato - W14004</translation>
    </message>
</context>
<context>
    <name>ThickRegion</name>
    <message>
        <source>Stitch might appear in wrong shape around the corners of patterns. Please adjust the offset value of the Stitch Style.</source>
        <translation>Il punto potrebbe assumere una forma errata negli angoli dei cartamodelli. Regolare il valore di offset dello stile punto.</translation>
    </message>
</context>
<context>
    <name>TopStitchStyleProperty</name>
    <message>
        <source>Failed to save Stitch Style Property Preset.</source>
        <translation>Impossibile salvare la preimpostazione delle proprietà dello stile punto.</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style Property Preset during compression.</source>
        <translation>Impossibile salvare la preimpostazione delle proprietà dello stile punto durante la compressione.</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style preset (SST).</source>
        <translation>Impossibile salvare la preimpostazione dello stile punto (SST).</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>Il file presente viene mantenuto così com&apos;era.</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset.</source>
        <translation>Impossibile leggere la preimpostazione dello stile di cucitura.</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset. Unzip error.</source>
        <translation>Impossibile leggere la preimpostazione dello stile di cucitura. Errore di decompressione.</translation>
    </message>
</context>
<context>
    <name>VDFbxSkeletonMesh</name>
    <message>
        <source>Loading Materials</source>
        <translation>Caricamento materiali</translation>
    </message>
    <message>
        <source>FbxSkin::eDualQuaternion or FbxSkin::eBlend is not supported.</source>
        <translation>FbxSkin::eDualQuaternion o FbxSkin::eBlend non è supportato.</translation>
    </message>
    <message>
        <source>Loading Vertex</source>
        <translation>Caricamento vertici</translation>
    </message>
</context>
<context>
    <name>Velira</name>
    <message>
        <source>The bug report could not be written: %1</source>
        <translation>Impossibile scrivere la segnalazione di errore: %1</translation>
    </message>
    <message>
        <source>Please capture this screen. </source>
        <translation>Acquisire questa schermata. </translation>
    </message>
    <message>
        <source>The program has experienced an unexpected error and needs to close. We are sorry for the inconvenience. Please send the bug report to Support to resolve the problem (E11000).</source>
        <translation>Il programma ha riscontrato un errore imprevisto e deve chiudersi. Ci scusiamo per l&apos;inconveniente. Inviare la segnalazione di errore all&apos;assistenza per risolvere il problema (E11000).</translation>
    </message>
</context>
<context>
    <name>Velira::Archives</name>
    <message>
        <source>Failed to save function. WriteFileDataInZipFile().</source>
        <translation>Funzione di salvataggio non riuscita. WriteFileDataInZipFile().</translation>
    </message>
    <message>
        <source>The archive could not be started.</source>
        <translation>Impossibile creare l&apos;archivio.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>Impossibile aprire %1.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <source>%1 could not be stored.</source>
        <translation>Impossibile aggiungere %1 all&apos;archivio.</translation>
    </message>
    <message>
        <source>The archive could not be finished.</source>
        <translation>Impossibile completare l&apos;archivio.</translation>
    </message>
    <message>
        <source>Its content would take more room than the disk has free.</source>
        <translation>Il contenuto occuperebbe più spazio di quello libero sul disco.</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>Impossibile scrivere il contenuto nella cartella temporanea del programma.</translation>
    </message>
    <message>
        <source>Its archive holds no file.</source>
        <translation>L&apos;archivio non contiene alcun file.</translation>
    </message>
    <message>
        <source>Its archive names no file the program may take out of it.</source>
        <translation>L&apos;archivio non indica alcun file che il programma possa estrarre.</translation>
    </message>
    <message>
        <source>Its archive cannot be read: the file is cut short or damaged.</source>
        <translation>Impossibile leggere l&apos;archivio: il file è troncato o danneggiato.</translation>
    </message>
    <message>
        <source>A part of its archive is damaged.</source>
        <translation>Una parte dell&apos;archivio è danneggiata.</translation>
    </message>
    <message>
        <source>Its archive holds more than %1 files, more than the program takes from one file.</source>
        <translation>L&apos;archivio contiene più di %1 file, più di quanti il programma ne prenda da un solo file.</translation>
    </message>
    <message>
        <source>Its archive unpacks to more than %1, more than the program takes from one file.</source>
        <translation>L&apos;archivio si decomprime in più di %1, più di quanto il programma prenda da un solo file.</translation>
    </message>
</context>
<context>
    <name>Velira::BodySegment</name>
    <message>
        <source>Joint Index 0 is less than zero.</source>
        <translation>L&apos;indice del giunto 0 è minore di zero.</translation>
    </message>
    <message>
        <source>Joint Index 1 is less than zero.</source>
        <translation>L&apos;indice del giunto 1 è minore di zero.</translation>
    </message>
</context>
<context>
    <name>Velira::Camera</name>
    <message>
        <source>Saving Camera Projection</source>
        <translation>Salvataggio proiezione della camera</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Loading Camera Projection</source>
        <translation>Caricamento proiezione della camera</translation>
    </message>
    <message>
        <source>Saving Camera Transformation</source>
        <translation>Salvataggio trasformazione della camera</translation>
    </message>
    <message>
        <source>Loading Camera Transformation</source>
        <translation>Caricamento trasformazione della camera</translation>
    </message>
</context>
<context>
    <name>Velira::ContentExtraction</name>
    <message>
        <source>Failed to load. Invalid file path.</source>
        <translation>Caricamento non riuscito. Percorso del file non valido.</translation>
    </message>
    <message>
        <source>The program is not allowed to read the file.</source>
        <translation>Il programma non è autorizzato a leggere il file.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>Il file è troncato: termina prima del suo contenuto.</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>Impossibile scrivere il contenuto nella cartella temporanea del programma.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Impossibile caricare il file.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFDrawing</name>
    <message>
        <source>Failed to initialize DXF loader.</source>
        <translation>Impossibile inizializzare il caricatore DXF.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFLoader</name>
    <message numerus="yes">
        <source>%n line(s) lying outside every piece: base lines are drawn on pieces only.</source>
        <translation>
            <numerusform>%n linea si trova fuori da ogni pezzo: le linee di base si disegnano solo sui pezzi.</numerusform>
            <numerusform>%n linee si trovano fuori da ogni pezzo: le linee di base si disegnano solo sui pezzi.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a binary DXF file, which cannot be read; save it as an ASCII DXF file and import that.</source>
        <translation>È un file DXF binario, che non può essere letto; salvarlo come file DXF ASCII e importare quello.</translation>
    </message>
    <message>
        <source>Failed to load DXF file.</source>
        <translation>Impossibile caricare il file DXF.</translation>
    </message>
    <message>
        <source>the ENTITIES section</source>
        <translation>la sezione ENTITIES</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot;</source>
        <translation>il blocco «%1»</translation>
    </message>
    <message>
        <source>The file is damaged in %1: %2.</source>
        <translation>Il file è danneggiato in %1: %2.</translation>
    </message>
    <message>
        <source>The sample size %1 is none of the file&apos;s sizes; %2 is taken instead.</source>
        <translation>La taglia base %1 non è tra le taglie del file; viene presa %2 al suo posto.</translation>
    </message>
    <message>
        <source>At this import scale the pattern would reach %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within.</source>
        <translation>Con questa scala di importazione il cartamodello arriverebbe a %1 m dall&apos;origine del disegno, oltre i 10 km entro cui sta qualsiasi capo.</translation>
    </message>
    <message>
        <source>The pattern reaches %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within. Is the file in another unit than millimetres?</source>
        <translation>Il cartamodello arriva a %1 m dall&apos;origine del disegno, oltre i 10 km entro cui sta qualsiasi capo. Il file è in un&apos;unità diversa dal millimetro?</translation>
    </message>
    <message>
        <source>The file holds no DXF section.</source>
        <translation>Il file non contiene alcuna sezione DXF.</translation>
    </message>
    <message>
        <source>The file is damaged: a position in it is no number.</source>
        <translation>Il file è danneggiato: una posizione al suo interno non è un numero.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>Il file è troncato: termina prima del suo contenuto.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPatternBuilder</name>
    <message>
        <source>it has neither a closed cut line nor a sew line</source>
        <translation>non ha né una linea di taglio chiusa né una linea di cucitura</translation>
    </message>
    <message>
        <source>its outline runs back onto itself</source>
        <translation>il suo contorno torna su se stesso</translation>
    </message>
    <message>
        <source>its outline has fewer than 3 points</source>
        <translation>il suo contorno ha meno di 3 punti</translation>
    </message>
    <message>
        <source>points of its outline lie on top of each other</source>
        <translation>alcuni punti del suo contorno sono sovrapposti</translation>
    </message>
    <message>
        <source>lines or points of its outline are too close together</source>
        <translation>linee o punti del suo contorno sono troppo vicini</translation>
    </message>
    <message>
        <source>its outline crosses itself</source>
        <translation>il suo contorno si interseca</translation>
    </message>
    <message>
        <source>Piece %1</source>
        <translation>Pezzo %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>«%1»: %2.</translation>
    </message>
    <message>
        <source>No piece of the file could be imported.</source>
        <translation>Non è stato possibile importare alcun pezzo del file.</translation>
    </message>
    <message>
        <source>Some of the file was not imported:</source>
        <translation>Una parte del file non è stata importata:</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPiece</name>
    <message>
        <source>&quot;%1&quot; has no size %2: it keeps the sample size&apos;s shape there.</source>
        <translation>«%1» non ha la taglia %2: lì mantiene la forma della taglia base.</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: its outline does not correspond to the sample size&apos;s; the piece keeps the sample size&apos;s shape there.</source>
        <translation>Taglia %1 di «%2»: il contorno non corrisponde a quello della taglia base; lì il pezzo mantiene la forma della taglia base.</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: some internal lines do not correspond to the sample size&apos;s; they keep their shape there.</source>
        <translation>Taglia %1 di «%2»: alcune linee interne non corrispondono a quelle della taglia base; lì mantengono la loro forma.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFWriter</name>
    <message>
        <source>Unnamed piece %1</source>
        <translation>Pezzo senza nome %1</translation>
    </message>
</context>
<context>
    <name>Velira::Image</name>
    <message>
        <source>Failed to load the image file. Unsupported image bits (48-bit or 64-bit color).</source>
        <translation>Impossibile caricare il file immagine. Profondità di colore non supportata (colore a 48 o 64 bit).</translation>
    </message>
    <message>
        <source>Failed to create OpenGL texture.</source>
        <translation>Impossibile creare la texture OpenGL.</translation>
    </message>
    <message>
        <source>Failed to change texture color - not enough memory.</source>
        <translation>Impossibile cambiare il colore della texture - memoria insufficiente.</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLibrary</name>
    <message>
        <source>The stitch picture cannot be made: the stitch length and the thread thickness must be above zero, and the space between stitches must not be below zero.</source>
        <translation>Impossibile creare l&apos;immagine del punto: la lunghezza del punto e lo spessore del filo devono essere maggiori di zero, e la spaziatura tra i punti non deve essere minore di zero.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: no picture is given.</source>
        <translation>Impossibile creare l&apos;immagine del punto: non è indicata alcuna immagine.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: the picture %1 does not exist.</source>
        <translation>Impossibile creare l&apos;immagine del punto: l&apos;immagine %1 non esiste.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: it is not a kind of picture the program reads.</source>
        <translation>Impossibile creare l&apos;immagine del punto da %1: non è un tipo di immagine che il programma sa leggere.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: the picture cannot be read; the file may be damaged.</source>
        <translation>Impossibile creare l&apos;immagine del punto da %1: l&apos;immagine non può essere letta; il file potrebbe essere danneggiato.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1 at this stitch length and thread thickness: it would be too large, or too small to show.</source>
        <translation>Impossibile creare l&apos;immagine del punto da %1 con questa lunghezza del punto e questo spessore del filo: sarebbe troppo grande, o troppo piccola per essere mostrata.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: pictures of %2 bits per pixel cannot be used. Save the picture with 8 bits per colour channel and choose it again.</source>
        <translation>Impossibile creare l&apos;immagine del punto da %1: le immagini a %2 bit per pixel non possono essere usate. Salvare l&apos;immagine con 8 bit per canale di colore e sceglierla di nuovo.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: its colours cannot be converted.</source>
        <translation>Impossibile creare l&apos;immagine del punto da %1: i suoi colori non possono essere convertiti.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be saved as %1.</source>
        <translation>Impossibile salvare l&apos;immagine del punto come %1.</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLoading</name>
    <message>
        <source>Unsupported Image file type : </source>
        <translation>Tipo di file immagine non supportato: </translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>Impossibile scrivere l&apos;immagine.</translation>
    </message>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
It is damaged or cut short, or larger than the program takes.</source>
        <translation>Impossibile caricare l&apos;immagine «%1».
È danneggiata o troncata, oppure più grande di quanto il programma accetti.</translation>
    </message>
</context>
<context>
    <name>Velira::InterchangeXml</name>
    <message>
        <source>Its elements nest more than %1 levels deep, more than the program takes from one file.</source>
        <translation>I suoi elementi sono annidati per più di %1 livelli, più di quanti il programma ne prenda da un solo file.</translation>
    </message>
    <message>
        <source>Parse error at line %1, column %2:
%3 - %4</source>
        <translation>Errore di analisi alla riga %1, colonna %2:
%3 - %4</translation>
    </message>
</context>
<context>
    <name>Velira::Library</name>
    <message>
        <source>Failed to Create GL Call List.</source>
        <translation>Impossibile creare la lista di chiamate GL.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Caricamento non riuscito. File danneggiato.</translation>
    </message>
    <message>
        <source>Load Arrangement Bounding Volume</source>
        <translation>Carica volume di ingombro di posizionamento</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Caricamento non riuscito. Il file è stato creato con una versione più recente.</translation>
    </message>
    <message>
        <source>Load Arrangement Point</source>
        <translation>Carica punti di posizionamento</translation>
    </message>
    <message>
        <source>Failed to load the Arrangement file. The file was created in a higher version.</source>
        <translation>Impossibile caricare il file di posizionamento. Il file è stato creato con una versione più recente.</translation>
    </message>
</context>
<context>
    <name>Velira::Messages</name>
    <message>
        <source>Failed to save %1.</source>
        <translation>Impossibile salvare %1.</translation>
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
        <translation>Non c&apos;è più spazio nella cartella temporanea. Liberare spazio o selezionare un&apos;altra cartella per salvare i file temporanei.  Il programma richiede una cartella temporanea per funzionare correttamente.</translation>
    </message>
    <message>
        <source>Permission access denied to the temporary folder path. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>Accesso negato alla cartella temporanea. Selezionare un&apos;altra cartella per salvare i file temporanei.  Il programma richiede una cartella temporanea per funzionare correttamente.</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>Cartella temporanea</translation>
    </message>
    <message>
        <source>There is no space left in - %1, log=%2</source>
        <translation>Spazio esaurito in - %1, log=%2</translation>
    </message>
    <message>
        <source>There is no read/write permission in - %1, log=%2</source>
        <translation>Nessun permesso di lettura/scrittura in - %1, log=%2</translation>
    </message>
</context>
<context>
    <name>Velira::Texture</name>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
File not found.</source>
        <translation>Impossibile caricare l&apos;immagine «%1».
File non trovato.</translation>
    </message>
    <message>
        <source>The picture&apos;s colour is left as it was.</source>
        <translation>Il colore dell&apos;immagine resta com&apos;era.</translation>
    </message>
    <message>
        <source>No relief is made from it.</source>
        <translation>Non se ne ricava alcun rilievo.</translation>
    </message>
</context>
<context>
    <name>VertexCacheExport</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>Esportazione della cache dei vertici</translation>
    </message>
</context>
<context>
    <name>View3DBase</name>
    <message>
        <source>Folding</source>
        <translation>Piegatura</translation>
    </message>
    <message>
        <source>Draping</source>
        <translation>Drappeggio</translation>
    </message>
    <message>
        <source>Buttons with negative thread lengths could make the simulation unstable. Do you want to continue?</source>
        <translation>I bottoni con lunghezze del filo negative possono rendere instabile la simulazione. Continuare?</translation>
    </message>
</context>
</TS>
