<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AmxLoader</name>
    <message>
        <source>Failed to load Size data.</source>
        <translation>Échec du chargement des données de taille.</translation>
    </message>
    <message>
        <source>Invalid Element type</source>
        <translation>Type d&apos;élément non valide</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Impossible de lire le fichier %1 :
%2.</translation>
    </message>
</context>
<context>
    <name>AnimationController</name>
    <message>
        <source>Save Animation</source>
        <translation>Enregistrer l&apos;animation</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>Chargement de l&apos;animation</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Échec du chargement. Le fichier a été créé dans une version plus récente.</translation>
    </message>
    <message>
        <source>Loding Motion</source>
        <translation>Chargement du mouvement</translation>
    </message>
</context>
<context>
    <name>Arrangement</name>
    <message>
        <source>Flat</source>
        <translation>À plat</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
</context>
<context>
    <name>Avatar</name>
    <message>
        <source>There is no avatar to play the motion on.</source>
        <translation>Aucun avatar sur lequel lire le mouvement.</translation>
    </message>
    <message>
        <source>No joint of the motion has the name of a joint of the avatar.</source>
        <translation>Aucune articulation du mouvement ne porte le nom d&apos;une articulation de l&apos;avatar.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Échec du chargement. Le fichier a été créé dans une version plus récente.</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>Aucun avatar correspondant.</translation>
    </message>
    <message>
        <source>Saving Motion</source>
        <translation>Enregistrement du mouvement</translation>
    </message>
    <message>
        <source>No Avatar Motion data found.</source>
        <translation>Aucune donnée de mouvement d&apos;avatar trouvée.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Lower file version. File may not be compatible in this version.</source>
        <translation>Version de fichier antérieure. Le fichier peut ne pas être compatible avec cette version.</translation>
    </message>
    <message>
        <source>Failed to load the Pose file because this file is an invalid version.</source>
        <translation>Échec du chargement du fichier de pose : sa version n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. Invalid file path.</source>
        <translation>Échec du chargement du fichier de taille d&apos;avatar. Chemin de fichier non valide.</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. The file was created in a higher version.</source>
        <translation>Échec du chargement du fichier de taille d&apos;avatar. Le fichier a été créé dans une version plus récente.</translation>
    </message>
    <message>
        <source>The file is missing or empty.</source>
        <translation>Le fichier est introuvable ou vide.</translation>
    </message>
    <message>
        <source>It holds no skeleton: this is no BVH motion file.</source>
        <translation>Il ne contient aucun squelette : ce n&apos;est pas un fichier de mouvement BVH.</translation>
    </message>
    <message>
        <source>Its motion is cut short or damaged.</source>
        <translation>Son mouvement est tronqué ou endommagé.</translation>
    </message>
    <message>
        <source>Failed to load. The pose file lists %1 joints; an avatar holds at most %2.</source>
        <translation>Échec du chargement. Le fichier de pose compte %1 articulations ; un avatar en contient au plus %2.</translation>
    </message>
</context>
<context>
    <name>AvatarRoot</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. No Body Space data found.</source>
        <translation>Échec de l&apos;enregistrement du fichier de taille d&apos;avatar. Aucune donnée d&apos;espace du corps trouvée.</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. Main Skin Controller not specified.</source>
        <translation>Échec de l&apos;enregistrement du fichier de taille d&apos;avatar. Contrôleur de peau principal non indiqué.</translation>
    </message>
    <message>
        <source>Invalid Avatar Size data.</source>
        <translation>Données de taille d&apos;avatar non valides.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowAvatarTapeAction</name>
    <message>
        <source>The click took no point of the body, so the circumference tape begun was given up with its points. Click three points on the body to make the tape.</source>
        <translation>Le clic n&apos;a pris aucun point du corps : le ruban de circonférence commencé a été abandonné avec ses points. Cliquez trois points sur le corps pour créer le ruban.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowEditButtonAction</name>
    <message>
        <source>Please select a button style.</source>
        <translation>Veuillez choisir un style de bouton.</translation>
    </message>
    <message>
        <source>Please select a buttonhole style.</source>
        <translation>Veuillez choisir un style de boutonnière.</translation>
    </message>
    <message>
        <source>Fastened buttons/buttonholes cannot be moved.</source>
        <translation>Les boutons/boutonnières boutonnés ne peuvent pas être déplacés.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowLockAction</name>
    <message>
        <source>Cannot be fastened. Please adjust the bind position.</source>
        <translation>Impossible de boutonner. Veuillez ajuster la position d&apos;attache.</translation>
    </message>
</context>
<context>
    <name>ButtonHoleStyle</name>
    <message>
        <source>ButtonHoleStyle GenTexture Fail.</source>
        <translation>ButtonHoleStyle : échec de la création de la texture.</translation>
    </message>
</context>
<context>
    <name>ButtonStyleBase</name>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Échec du chargement. Le fichier a été créé dans une version plus récente.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>Le fichier qui s&apos;y trouve est conservé tel quel.</translation>
    </message>
    <message>
        <source>Failed to save the style file</source>
        <translation>Échec de l&apos;enregistrement du fichier de style</translation>
    </message>
    <message>
        <source>Failed to read the Button file. Unzip error</source>
        <translation>Échec de la lecture du fichier Bouton. Erreur de décompression</translation>
    </message>
    <message>
        <source> - %1, log=%2</source>
        <translation> - %1, journal=%2</translation>
    </message>
    <message>
        <source>Failed to read the Buttonhole file - unzip error - %1, log=%2</source>
        <translation>Échec de la lecture du fichier Boutonnière - erreur de décompression - %1, journal=%2</translation>
    </message>
    <message>
        <source>Failed to read the Button file - unzip error</source>
        <translation>Échec de la lecture du fichier Bouton - erreur de décompression</translation>
    </message>
    <message>
        <source> - unzip error - %1</source>
        <translation> - erreur de décompression - %1</translation>
    </message>
</context>
<context>
    <name>ClothController</name>
    <message>
        <source>Representative Vertex List</source>
        <translation>Liste des sommets représentatifs</translation>
    </message>
</context>
<context>
    <name>ColladaLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
    <message>
        <source>Reading COLLADA File</source>
        <translation>Lecture du fichier COLLADA</translation>
    </message>
    <message>
        <source>Loading Materials</source>
        <translation>Chargement des matières</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>Chargement des formes</translation>
    </message>
    <message>
        <source>Loading Transformers</source>
        <translation>Chargement des transformations</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>Chargement des contrôleurs</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>Construction du graphe de scène</translation>
    </message>
    <message>
        <source>Optimizing Geometry</source>
        <translation>Optimisation de la géométrie</translation>
    </message>
    <message>
        <source>Failed to load the COLLADA file.</source>
        <translation>Échec du chargement du fichier COLLADA.</translation>
    </message>
    <message>
        <source>The file is empty or cannot be read.</source>
        <translation>Le fichier est vide ou illisible.</translation>
    </message>
    <message>
        <source>Its XML is cut short or not well formed: the file is damaged.</source>
        <translation>Son XML est tronqué ou mal formé : le fichier est endommagé.</translation>
    </message>
    <message>
        <source>It holds no scene.</source>
        <translation>Il ne contient aucune scène.</translation>
    </message>
    <message>
        <source>Its scene names a visual scene the file does not hold.</source>
        <translation>Sa scène désigne une scène visuelle que le fichier ne contient pas.</translation>
    </message>
</context>
<context>
    <name>DeformableBodyAnimation</name>
    <message>
        <source>Failed to load Animation file. The garment has different vertex counts.</source>
        <translation>Échec du chargement du fichier d&apos;animation. Le vêtement a un autre nombre de sommets.</translation>
    </message>
</context>
<context>
    <name>ExportLxo</name>
    <message>
        <source>Complete</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>Échec de l&apos;exportation de %1.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2 was not written.</source>
        <translation>L&apos;image %1 n&apos;a pas pu être lue : %2 n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>The picture %1 could not be made from %2.</source>
        <translation>L&apos;image %1 n&apos;a pas pu être créée à partir de %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be written: %2</source>
        <translation>L&apos;image %1 n&apos;a pas pu être écrite : %2</translation>
    </message>
</context>
<context>
    <name>FBXLoader</name>
    <message>
        <source>Create FBX Importer</source>
        <translation>Création de l&apos;importateur FBX</translation>
    </message>
    <message>
        <source>Failed FBX Importer Initialization</source>
        <translation>Échec de l&apos;initialisation de l&apos;importateur FBX</translation>
    </message>
    <message>
        <source>Create FBX Scene</source>
        <translation>Création de la scène FBX</translation>
    </message>
    <message>
        <source>Failed to load the FBX scene.</source>
        <translation>Échec du chargement de la scène FBX.</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>Chargement des formes</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>Chargement des contrôleurs</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>Échec du chargement. Le fichier ne contient aucun nœud de maillage.</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>Construction du graphe de scène</translation>
    </message>
    <message>
        <source>Failed to load. The file is missing.</source>
        <translation>Échec du chargement. Le fichier est introuvable.</translation>
    </message>
    <message>
        <source>Failed to load. The file is empty.</source>
        <translation>Échec du chargement. Le fichier est vide.</translation>
    </message>
    <message>
        <source>Failed to load. This is not an FBX file.</source>
        <translation>Échec du chargement. Ce n&apos;est pas un fichier FBX.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file: the FBX file is cut short or damaged.</source>
        <translation>Échec du chargement. Fichier corrompu : le fichier FBX est tronqué ou endommagé.</translation>
    </message>
</context>
<context>
    <name>FBXWriter</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>Exportation du cache de sommets</translation>
    </message>
    <message>
        <source>Vertex Cache Animation file does not exist.</source>
        <translation>Le fichier d&apos;animation du cache de sommets n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Export Cloth Vertex</source>
        <translation>Exportation des sommets du tissu</translation>
    </message>
    <message>
        <source>Export Cloth Normal</source>
        <translation>Exportation des normales du tissu</translation>
    </message>
    <message>
        <source>Export Cloth Texture Coordination</source>
        <translation>Exportation des coordonnées de texture du tissu</translation>
    </message>
    <message>
        <source>Export Cloth Index</source>
        <translation>Exportation des indices du tissu</translation>
    </message>
    <message>
        <source>Export Avatar Skin</source>
        <translation>Exportation de la peau de l&apos;avatar</translation>
    </message>
    <message>
        <source>Export Mesh Vertex Point</source>
        <translation>Exportation des sommets du maillage</translation>
    </message>
    <message>
        <source>Export Mesh Normal</source>
        <translation>Exportation des normales du maillage</translation>
    </message>
    <message>
        <source>Export Mesh Texture Coordination</source>
        <translation>Exportation des coordonnées de texture du maillage</translation>
    </message>
    <message>
        <source>Export Mesh Index</source>
        <translation>Exportation des indices du maillage</translation>
    </message>
    <message>
        <source>Export Index</source>
        <translation>Exportation des indices</translation>
    </message>
    <message>
        <source>Some names hold control characters or are longer than FBX readers keep (%1 bytes); they are written with _ in place of those characters and cut to that length:
</source>
        <translation>Certains noms contiennent des caractères de contrôle ou sont plus longs que ce que conservent les lecteurs FBX (%1 octets) ; ils sont écrits avec _ à la place de ces caractères et tronqués à cette longueur :
</translation>
    </message>
</context>
<context>
    <name>Fabric</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Importing xTex File ...</source>
        <translation>Importation du fichier xTex...</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Échec du chargement. Le fichier a été créé dans une version plus récente.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>Aucun dossier temporaire n&apos;a pu être créé pour lui.</translation>
    </message>
    <message>
        <source>Failed to read the Fabric file.</source>
        <translation>Échec de la lecture du fichier de tissu.</translation>
    </message>
</context>
<context>
    <name>FbxCache</name>
    <message>
        <source>The cache file %1 cannot be opened: %2</source>
        <translation>Le fichier de cache %1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>The converted cache %1 cannot be written: %2</source>
        <translation>Le cache converti %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>The cache file %1 cannot be found.</source>
        <translation>Le fichier de cache %1 est introuvable.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>The cache file %1 is of no format that can be read.</source>
        <translation>Le fichier de cache %1 n&apos;est dans aucun format lisible.</translation>
    </message>
    <message>
        <source>The Maya cache %1 has no data files.</source>
        <translation>Le cache Maya %1 n&apos;a pas de fichiers de données.</translation>
    </message>
    <message>
        <source>The cache has no channel %1.</source>
        <translation>Le cache n&apos;a pas de canal %1.</translation>
    </message>
    <message>
        <source>The point cache holds no samples.</source>
        <translation>Le cache de points ne contient aucun échantillon.</translation>
    </message>
    <message>
        <source>The cache channel %1 holds no samples.</source>
        <translation>Le canal de cache %1 ne contient aucun échantillon.</translation>
    </message>
    <message>
        <source>The point cache has no sample at %1 s.</source>
        <translation>Le cache de points n&apos;a pas d&apos;échantillon à %1 s.</translation>
    </message>
    <message>
        <source>The point cache holds other points than the mesh.</source>
        <translation>Le cache de points contient d&apos;autres points que le maillage.</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at %2 s.</source>
        <translation>Le canal de cache %1 n&apos;a pas d&apos;échantillon à %2 s.</translation>
    </message>
    <message>
        <source>The cache channel %1 holds other points than the mesh.</source>
        <translation>Le canal de cache %1 contient d&apos;autres points que le maillage.</translation>
    </message>
    <message>
        <source>Only a point cache is read by frame.</source>
        <translation>Seul un cache de points se lit image par image.</translation>
    </message>
    <message>
        <source>There is no temporary folder to convert the cache into.</source>
        <translation>Aucun dossier temporaire où convertir le cache.</translation>
    </message>
    <message>
        <source>The frame rate %1 cannot be converted to.</source>
        <translation>Impossible de convertir vers la fréquence d&apos;images %1.</translation>
    </message>
    <message>
        <source>The cache is not a point cache.</source>
        <translation>Le cache n&apos;est pas un cache de points.</translation>
    </message>
    <message>
        <source>The point cache&apos;s frames lie beyond what a Maya cache can hold.</source>
        <translation>Les images du cache de points dépassent ce qu&apos;un cache Maya peut contenir.</translation>
    </message>
    <message>
        <source>The cache is not a Maya cache.</source>
        <translation>Le cache n&apos;est pas un cache Maya.</translation>
    </message>
    <message>
        <source>The cache channel %1 is too long for a point cache.</source>
        <translation>Le canal de cache %1 est trop long pour un cache de points.</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at frame %2 to convert.</source>
        <translation>Le canal de cache %1 n&apos;a pas d&apos;échantillon à l&apos;image %2 à convertir.</translation>
    </message>
</context>
<context>
    <name>FbxDocument</name>
    <message>
        <source>The file is no binary FBX file.</source>
        <translation>Le fichier n&apos;est pas un fichier FBX binaire.</translation>
    </message>
    <message>
        <source>The binary FBX records are damaged.</source>
        <translation>Les enregistrements FBX binaires sont endommagés.</translation>
    </message>
    <message>
        <source>The file holds no FBX records.</source>
        <translation>Le fichier ne contient aucun enregistrement FBX.</translation>
    </message>
    <message>
        <source>The ASCII FBX records are damaged near byte %1.</source>
        <translation>Les enregistrements FBX ASCII sont endommagés vers l&apos;octet %1.</translation>
    </message>
    <message>
        <source>The file declares an array larger than its data can hold.</source>
        <translation>Le fichier déclare un tableau plus grand que ses données ne peuvent contenir.</translation>
    </message>
    <message>
        <source>The file&apos;s records are nested too deeply.</source>
        <translation>Les enregistrements du fichier sont trop imbriqués.</translation>
    </message>
    <message>
        <source>The file holds a compressed array that does not unpack to its length.</source>
        <translation>Le fichier contient un tableau compressé qui ne se décompresse pas à sa longueur.</translation>
    </message>
</context>
<context>
    <name>FbxExporter</name>
    <message>
        <source>Only the binary form of FBX can be written.</source>
        <translation>Seule la forme binaire du FBX peut être écrite.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Le dossier de %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The exporter was not initialised with a file.</source>
        <translation>L&apos;exportateur n&apos;a pas été initialisé avec un fichier.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read.</source>
        <translation>L&apos;image %1 n&apos;a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>FbxImporter</name>
    <message>
        <source>The file&apos;s unit is no length a scene is measured in.</source>
        <translation>L&apos;unité du fichier n&apos;est pas une longueur dans laquelle on mesure une scène.</translation>
    </message>
    <message>
        <source>Unknown file format.</source>
        <translation>Format de fichier inconnu.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>The importer was not initialised with a file.</source>
        <translation>L&apos;importateur n&apos;a pas été initialisé avec un fichier.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The file is damaged: the FBX library fails on it.</source>
        <translation>Le fichier est endommagé : la bibliothèque FBX échoue à le lire.</translation>
    </message>
    <message>
        <source>The file could not be read within %1 seconds and the memory allowed.</source>
        <translation>Le fichier n&apos;a pas pu être lu en %1 secondes avec la mémoire autorisée.</translation>
    </message>
    <message>
        <source>The file holds inconsistent data.</source>
        <translation>Le fichier contient des données incohérentes.</translation>
    </message>
</context>
<context>
    <name>FileInfoHeader</name>
    <message>
        <source>The content to store is missing or empty.</source>
        <translation>Le contenu à enregistrer est absent ou vide.</translation>
    </message>
    <message>
        <source>The content could not be read: %1</source>
        <translation>Le contenu n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>The file&apos;s header could not be written.</source>
        <translation>L&apos;en-tête du fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The content is too long for the file.</source>
        <translation>Le contenu est trop long pour le fichier.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
    <message>
        <source>Shader is not supported on the current graphic device.</source>
        <translation>Les shaders ne sont pas pris en charge par la carte graphique actuelle.</translation>
    </message>
    <message>
        <source>Shadow map is not supported on the current graphic device.</source>
        <translation>Les cartes d&apos;ombres ne sont pas prises en charge par la carte graphique actuelle.</translation>
    </message>
    <message>
        <source>Normal map is not supported on the current graphic device.</source>
        <translation>Les cartes normales ne sont pas prises en charge par la carte graphique actuelle.</translation>
    </message>
    <message>
        <source>Vertex buffer is not supported on the current graphic device.</source>
        <translation>Les tampons de sommets ne sont pas pris en charge par la carte graphique actuelle.</translation>
    </message>
</context>
<context>
    <name>Light</name>
    <message>
        <source>Directional Light</source>
        <translation>Lumière directionnelle</translation>
    </message>
    <message>
        <source>Point Light</source>
        <translation>Lumière ponctuelle</translation>
    </message>
</context>
<context>
    <name>MayaCache</name>
    <message>
        <source>The file is not a Maya cache description.</source>
        <translation>Le fichier n&apos;est pas une description de cache Maya.</translation>
    </message>
    <message>
        <source>The Maya cache description cannot be read: %1</source>
        <translation>La description du cache Maya ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>no cache description</source>
        <translation>aucune description de cache</translation>
    </message>
    <message>
        <source>The Maya cache file is damaged: %1</source>
        <translation>Le fichier de cache Maya est endommagé : %1</translation>
    </message>
    <message>
        <source>it does not start with a chunk group</source>
        <translation>il ne commence pas par un groupe de blocs</translation>
    </message>
    <message>
        <source>a chunk runs past the end of the file</source>
        <translation>un bloc dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>a chunk runs past its group</source>
        <translation>un bloc dépasse son groupe</translation>
    </message>
    <message>
        <source>samples come before the header</source>
        <translation>des échantillons précèdent l&apos;en-tête</translation>
    </message>
    <message>
        <source>a channel&apos;s size is not a count</source>
        <translation>la taille d&apos;un canal n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>channel data without its name, size or time</source>
        <translation>données de canal sans nom, taille ou temps</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; holds fewer values than its size</source>
        <translation>le canal « %1 » contient moins de valeurs que sa taille</translation>
    </message>
    <message>
        <source>it has no header</source>
        <translation>il n&apos;a pas d&apos;en-tête</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Basic</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Surface</translation>
    </message>
</context>
<context>
    <name>Mesh2D</name>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Quadrangle</translation>
    </message>
</context>
<context>
    <name>MultiStitchProperty</name>
    <message>
        <source>Failed to read the Multi Stitch preset.</source>
        <translation>Échec de la lecture du préréglage de points multiples.</translation>
    </message>
    <message>
        <source>Failed to read the Multi Stitch preset. Unzip error.</source>
        <translation>Échec de la lecture du préréglage de points multiples. Erreur de décompression.</translation>
    </message>
</context>
<context>
    <name>ObjExport</name>
    <message>
        <source>Exporting OBJ</source>
        <translation>Exportation OBJ</translation>
    </message>
    <message>
        <source>Exporting MTL</source>
        <translation>Exportation MTL</translation>
    </message>
    <message>
        <source>Some names hold line breaks or other control characters, which a line of an OBJ file cannot hold; they are written with _ in their place:
</source>
        <translation>Certains noms contiennent des sauts de ligne ou d&apos;autres caractères de contrôle, qu&apos;une ligne de fichier OBJ ne peut pas contenir ; ils sont écrits avec _ à leur place :
</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>Échec de l&apos;exportation de %1.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for its files.</source>
        <translation>Aucun dossier temporaire n&apos;a pu être créé pour ses fichiers.</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied beside it: %2</source>
        <translation>L&apos;image %1 n&apos;a pas pu être copiée à côté : %2</translation>
    </message>
</context>
<context>
    <name>ObjLoader</name>
    <message>
        <source>Loading OBJ</source>
        <translation>Chargement OBJ</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Échec du chargement. L&apos;échelle d&apos;importation doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>Failed to load. The OBJ file is cut short: its last line is incomplete.</source>
        <translation>Échec du chargement. Le fichier OBJ est tronqué : sa dernière ligne est incomplète.</translation>
    </message>
    <message>
        <source>The OBJ file may be cut short: its last line has no line end. Check that the mesh is whole.</source>
        <translation>Le fichier OBJ est peut-être tronqué : sa dernière ligne n&apos;a pas de fin de ligne. Vérifiez que le maillage est complet.</translation>
    </message>
    <message>
        <source>No Object data found. Please check the OBJ file.</source>
        <translation>Aucune donnée d&apos;objet trouvée. Veuillez vérifier le fichier OBJ.</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. No position data found.</source>
        <translation>Échec du chargement du fichier OBJ. Aucune donnée de position trouvée.</translation>
    </message>
    <message>
        <source>Mismatched position and TEXCOORD indexes. Some texture images may not load properly.</source>
        <translation>Indices de position et de TEXCOORD incohérents. Certaines images de texture risquent de ne pas se charger correctement.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>Échec du chargement. À cette échelle d&apos;importation, le maillage dépasserait 10 km.</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. It cannot be opened, or the archive holds no OBJ file.</source>
        <translation>Échec du chargement du fichier OBJ. Il ne peut pas être ouvert, ou l&apos;archive ne contient aucun fichier OBJ.</translation>
    </message>
    <message>
        <source>Import what it holds?</source>
        <translation>Importer ce qu&apos;il contient ?</translation>
    </message>
</context>
<context>
    <name>PacxLoader</name>
    <message>
        <source>Some names hold characters that a PacX file cannot keep; they are written with %1 in their place:
</source>
        <translation>Certains noms contiennent des caractères qu&apos;un fichier PacX ne peut pas conserver ; ils sont écrits avec %1 à leur place :
</translation>
    </message>
    <message>
        <source>PacX Spec Violation - </source>
        <translation>Violation de la spécification PacX - </translation>
    </message>
    <message>
        <source>Line GID : </source>
        <translation>GID de ligne : </translation>
    </message>
    <message>
        <source>Pattern Name : </source>
        <translation>Nom du patron : </translation>
    </message>
    <message>
        <source>PacX Spec Violoation - </source>
        <translation>Violation de la spécification PacX - </translation>
    </message>
    <message>
        <source>InternalShape GID : </source>
        <translation>GID de forme interne : </translation>
    </message>
    <message>
        <source>Invalid Line Element Data - Line GID : </source>
        <translation>Données d&apos;élément de ligne non valides - GID de ligne : </translation>
    </message>
    <message>
        <source>. Patterns including points will not be loaded.</source>
        <translation>. Les patrons contenant des points ne seront pas chargés.</translation>
    </message>
    <message>
        <source>The pattern file could not be written.</source>
        <translation>Le fichier de patron n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>It holds lengths that are no numbers or lie beyond any garment: the file is damaged.</source>
        <translation>Il contient des longueurs qui ne sont pas des nombres ou qui dépassent tout vêtement : le fichier est endommagé.</translation>
    </message>
    <message>
        <source>It holds no piece that can be made.</source>
        <translation>Il ne contient aucune pièce pouvant être créée.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2. - W14002</source>
        <translation>Impossible de lire le fichier %1 :
%2. - W14002</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Two continuous points are crossed. Please remove a point.</source>
        <translation>Deux points consécutifs se croisent. Veuillez supprimer un point.</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Patron :</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Points :</translation>
    </message>
    <message>
        <source>Points are too close together. Please move or remove a point.</source>
        <translation>Des points sont trop proches. Veuillez déplacer ou supprimer un point.</translation>
    </message>
    <message>
        <source>Lines and/or points are too close together. Please move them apart.</source>
        <translation>Des lignes et/ou des points sont trop proches. Veuillez les écarter.</translation>
    </message>
    <message>
        <source>Hole shapes should not overlap.</source>
        <translation>Les trous ne doivent pas se chevaucher.</translation>
    </message>
    <message>
        <source>Hole shapes should be inside a pattern.</source>
        <translation>Les trous doivent être à l&apos;intérieur d&apos;un patron.</translation>
    </message>
    <message>
        <source>Graphics must be placed inside a pattern.</source>
        <translation>Les graphiques doivent être placés à l&apos;intérieur d&apos;un patron.</translation>
    </message>
    <message>
        <source>Pattern outlines and/or holes are intersecting.</source>
        <translation>Des contours de patrons et/ou des trous se croisent.</translation>
    </message>
    <message>
        <source>Internal lines cannot overlap the pattern boundary.</source>
        <translation>Les lignes internes ne peuvent pas chevaucher le contour du patron.</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm and its cloth has %3 vertices, more than the %4 one piece can have.</source>
        <translation>La pièce « %1 » mesure %2 mm et son tissu a %3 sommets, plus que les %4 qu&apos;une pièce peut avoir.</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm: meshed at a particle distance of %3 mm its cloth could have up to %4 vertices, more than the %5 one piece can have. Is the file in another unit than millimetres?</source>
        <translation>La pièce « %1 » mesure %2 mm : maillé avec une distance entre particules de %3 mm, son tissu pourrait avoir jusqu&apos;à %4 sommets, plus que les %5 qu&apos;une pièce peut avoir. Le fichier est-il dans une autre unité que le millimètre ?</translation>
    </message>
    <message>
        <source>Together the %1 pieces of the file could have up to %2 vertices in their cloth at a particle distance of %3 mm, more than the %4 the pieces of one file can have. Is the file in another unit than millimetres?</source>
        <translation>Ensemble, les %1 pièces du fichier pourraient avoir jusqu&apos;à %2 sommets dans leur tissu avec une distance entre particules de %3 mm, plus que les %4 que peuvent avoir les pièces d&apos;un même fichier. Le fichier est-il dans une autre unité que le millimètre ?</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Synchronization: Start</source>
        <translation>Synchronisation : début</translation>
    </message>
    <message>
        <source>Synchronization: Recreate Cloth</source>
        <translation>Synchronisation : recréation du tissu</translation>
    </message>
    <message>
        <source>Synchronization: Complete</source>
        <translation>Synchronisation : terminée</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Topstitches.</source>
        <translation>Le style de point doit être placé sur des surpiqûres.</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Seam Line Stitches.</source>
        <translation>Le style de point doit être placé sur des points de ligne de couture.</translation>
    </message>
    <message>
        <source>The segment is too short. Please place the point further away on the line.</source>
        <translation>Le segment est trop court. Veuillez placer le point plus loin sur la ligne.</translation>
    </message>
    <message>
        <source>Pattern segments and/or points are intersecting. Please move them apart.</source>
        <translation>Des segments et/ou des points de patron se croisent. Veuillez les écarter.</translation>
    </message>
    <message>
        <source>You may not choose hole boundaries for cutting.</source>
        <translation>Vous ne pouvez pas choisir les contours d&apos;un trou pour la coupe.</translation>
    </message>
    <message>
        <source>Using the Cut function will automatically remove Symmetry. Would you like to proceed?</source>
        <translation>La fonction Couper supprimera automatiquement la symétrie. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Please click inside a pattern.</source>
        <translation>Veuillez cliquer à l&apos;intérieur d&apos;un patron.</translation>
    </message>
    <message>
        <source>Fabric must be placed on patterns.</source>
        <translation>Le tissu doit être placé sur des patrons.</translation>
    </message>
    <message>
        <source>Please copy a pattern or shape first.</source>
        <translation>Veuillez d&apos;abord copier un patron ou une forme.</translation>
    </message>
    <message>
        <source>A pattern must be selected for symmetric copy.</source>
        <translation>Un patron doit être sélectionné pour la copie symétrique.</translation>
    </message>
    <message>
        <source>This pattern has already been symmetrized. Please remove symmetry and try again.</source>
        <translation>Ce patron est déjà symétrisé. Veuillez supprimer la symétrie et réessayer.</translation>
    </message>
    <message>
        <source>The pattern must be selected for symmetric copy.</source>
        <translation>Le patron doit être sélectionné pour la copie symétrique.</translation>
    </message>
    <message>
        <source>Overlapping sewing line.</source>
        <translation>Ligne de couture superposée.</translation>
    </message>
    <message>
        <source>Seam Name:</source>
        <translation>Nom de la couture :</translation>
    </message>
    <message>
        <source>Pattern segments are too close. Please move them apart (W14005).</source>
        <translation>Les segments du patron sont trop proches. Veuillez les écarter (W14005).</translation>
    </message>
    <message>
        <source>Pattern outlines are intersecting. Please decrease the Particle Distance value (W14006).</source>
        <translation>Les contours des patrons se croisent. Veuillez réduire la distance entre particules (W14006).</translation>
    </message>
    <message>
        <source>Pattern Name : %1</source>
        <translation>Nom du patron : %1</translation>
    </message>
    <message>
        <source>The difference between the sewing lines is disproportionately large, or there is an unusual overlapping of sewing lines.</source>
        <translation>L&apos;écart entre les lignes de couture est disproportionné, ou des lignes de couture se chevauchent de façon inhabituelle.</translation>
    </message>
    <message>
        <source>Stitch Styles can only be applied with Topstitch tools on Top Stitch and/or SeamLine Stitch</source>
        <translation>Les styles de point ne s&apos;appliquent qu&apos;avec les outils de surpiqûre, sur une surpiqûre et/ou un point de ligne de couture</translation>
    </message>
    <message>
        <source>Please place on a 3D Button.</source>
        <translation>Veuillez placer sur un bouton 3D.</translation>
    </message>
    <message>
        <source>Please place on a 3D Buttonhole.</source>
        <translation>Veuillez placer sur une boutonnière 3D.</translation>
    </message>
    <message>
        <source>Texture must be placed on patterns.</source>
        <translation>La texture doit être placée sur des patrons.</translation>
    </message>
    <message>
        <source>It is impossible to unfold the shape on the selected line.</source>
        <translation>Impossible de déplier la forme sur la ligne sélectionnée.</translation>
    </message>
    <message>
        <source>It is impossible to Mirror the shape on the selected line.</source>
        <translation>Impossible de refléter la forme sur la ligne sélectionnée.</translation>
    </message>
    <message>
        <source>Remove symmetry due to an abnormal error.</source>
        <translation>Symétrie supprimée à la suite d&apos;une erreur anormale.</translation>
    </message>
    <message>
        <source>Patterns cannot be created with open lines.</source>
        <translation>Impossible de créer des patrons avec des lignes ouvertes.</translation>
    </message>
    <message>
        <source>Cannot create internal shape.</source>
        <translation>Impossible de créer la forme interne.</translation>
    </message>
    <message>
        <source>It is impossible to Unfold the shape on the selected line.</source>
        <translation>Impossible de déplier la forme sur la ligne sélectionnée.</translation>
    </message>
    <message>
        <source>The button styles %1 are not in the library: their buttons take the default style.</source>
        <translation>Les styles de bouton %1 ne sont pas dans la bibliothèque : leurs boutons prennent le style par défaut.</translation>
    </message>
    <message>
        <source>Failed to load AMX file.</source>
        <translation>Échec du chargement du fichier AMX.</translation>
    </message>
    <message>
        <source>Failed to load PacX File</source>
        <translation>Échec du chargement du fichier PacX</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The PAC file is incompatible with the current version. Do you want to proceed?</source>
        <translation>Toutes les lignes de couture seront supprimées. Le fichier PAC est incompatible avec la version actuelle. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The DXF file is incompatible. Do you want to proceed?</source>
        <translation>Toutes les lignes de couture seront supprimées. Le fichier DXF est incompatible. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Refresh DXF</source>
        <translation>Actualiser le DXF</translation>
    </message>
    <message>
        <source>The camera picture could not be saved.</source>
        <translation>La photo de la caméra n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Failed to load AMX file. It holds no piece that can be made.</source>
        <translation>Échec du chargement du fichier AMX. Il ne contient aucune pièce pouvant être créée.</translation>
    </message>
    <message>
        <source>This step makes the garment&apos;s cloth anew, which deletes its recorded animation; Undo does not bring the recording back. Do you want to continue?</source>
        <translation>Cette étape recrée le tissu du vêtement, ce qui supprime son animation enregistrée ; Annuler ne rétablit pas l&apos;enregistrement. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Failed to cut the patterns. Please adjust the cutting line (internal line).</source>
        <translation>Impossible de couper les patrons. Veuillez ajuster la ligne de coupe (ligne interne).</translation>
    </message>
    <message>
        <source>This software only supports DXF-AAMA file format. The loaded pattern file is not DXF-AAMA.</source>
        <translation>Ce logiciel ne prend en charge que le format DXF-AAMA. Le fichier de patron chargé n&apos;est pas au format DXF-AAMA.</translation>
    </message>
</context>
<context>
    <name>PatternList</name>
    <message>
        <source>Invalid file format.</source>
        <translation>Format de fichier non valide.</translation>
    </message>
    <message>
        <source>Invalid Pattern.</source>
        <translation>Patron non valide.</translation>
    </message>
    <message>
        <source>Loading Patterns..</source>
        <translation>Chargement des patrons..</translation>
    </message>
    <message>
        <source>Do you want to remove redundant Fabrics?</source>
        <translation>Voulez-vous supprimer les tissus inutilisés ?</translation>
    </message>
    <message>
        <source>Failed to load. Invalid Shape. Pattern/InternalShape GID = </source>
        <translation>Échec du chargement. Forme non valide. GID du patron/de la forme interne = </translation>
    </message>
</context>
<context>
    <name>PieceNames</name>
    <message>
        <source>A piece needs a name.</source>
        <translation>Une pièce doit avoir un nom.</translation>
    </message>
    <message>
        <source>A piece name holds at most %1 characters; this one has %2.</source>
        <translation>Un nom de pièce contient au plus %1 caractères ; celui-ci en a %2.</translation>
    </message>
    <message>
        <source>A piece name cannot hold line breaks, tabs or other control characters.</source>
        <translation>Un nom de pièce ne peut pas contenir de sauts de ligne, de tabulations ni d&apos;autres caractères de contrôle.</translation>
    </message>
    <message>
        <source>A piece name cannot hold characters that stand for no character.</source>
        <translation>Un nom de pièce ne peut pas contenir de caractères qui ne représentent aucun caractère.</translation>
    </message>
</context>
<context>
    <name>Piping</name>
    <message>
        <source>The selected Piping is corrupted. This piping will be deleted.</source>
        <translation>Le passepoil sélectionné est corrompu. Ce passepoil va être supprimé.</translation>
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
        <translation>Le fichier n&apos;est pas un fichier de cache de points 2.</translation>
    </message>
    <message>
        <source>The point cache file has version %1; only version 1 is read.</source>
        <translation>Le fichier de cache de points est en version %1 ; seule la version 1 est lue.</translation>
    </message>
    <message>
        <source>The point cache file&apos;s header is damaged.</source>
        <translation>L&apos;en-tête du fichier de cache de points est endommagé.</translation>
    </message>
    <message>
        <source>The point cache file ends before its last sample.</source>
        <translation>Le fichier de cache de points se termine avant son dernier échantillon.</translation>
    </message>
</context>
<context>
    <name>Preference</name>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>Redémarrez le programme pour appliquer les modifications.</translation>
    </message>
</context>
<context>
    <name>PuckeringProperty</name>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Seam Side</source>
        <translation>Côté couture</translation>
    </message>
    <message>
        <source>Opposite Side</source>
        <translation>Côté opposé</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Coton</translation>
    </message>
    <message>
        <source>Denim</source>
        <translation>Denim</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Cuir</translation>
    </message>
    <message>
        <source>Windbreaker</source>
        <translation>Coupe-vent</translation>
    </message>
    <message>
        <source>Polyester (Padding)</source>
        <translation>Polyester (ouate)</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>The file could not be created: %1</source>
        <translation>Le fichier n&apos;a pas pu être créé : %1</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Le fichier n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>The file could not be put in place: %1</source>
        <translation>Le fichier n&apos;a pas pu être mis en place : %1</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The written file does not read back: %1</source>
        <translation>Le fichier écrit n&apos;a pas pu être relu : %1</translation>
    </message>
</context>
<context>
    <name>SceneGraph</name>
    <message>
        <source>Failed to read the ZPrj file, %1 file is not exist.</source>
        <translation>Échec de la lecture du fichier ZPrj : le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Failed to save AVT file.</source>
        <translation>Échec de l&apos;enregistrement du fichier AVT.</translation>
    </message>
    <message>
        <source>Invalid file. Mismatched joint name.</source>
        <translation>Fichier non valide. Nom d&apos;articulation incohérent.</translation>
    </message>
    <message>
        <source>Avatar data not found.</source>
        <translation>Données d&apos;avatar introuvables.</translation>
    </message>
    <message>
        <source>Failed to load Accessory.</source>
        <translation>Échec du chargement de l&apos;accessoire.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Échec du chargement. Le fichier a été créé dans une version plus récente.</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>Aucun avatar correspondant.</translation>
    </message>
    <message>
        <source>Invalid ACC file path.</source>
        <translation>Chemin du fichier ACC non valide.</translation>
    </message>
    <message>
        <source>Loading ACC Map</source>
        <translation>Chargement de la carte ACC</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>Chargement de l&apos;animation</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Saving Animation</source>
        <translation>Enregistrement de l&apos;animation</translation>
    </message>
    <message>
        <source>Invalid Avatar Hair file path.</source>
        <translation>Chemin du fichier de cheveux de l&apos;avatar non valide.</translation>
    </message>
    <message>
        <source>Invalid Avatar Left Shoe file path.</source>
        <translation>Chemin du fichier de chaussure gauche de l&apos;avatar non valide.</translation>
    </message>
    <message>
        <source>Invalid Avatar Right Shoe file path.</source>
        <translation>Chemin du fichier de chaussure droite de l&apos;avatar non valide.</translation>
    </message>
    <message>
        <source>Invalid Avatar Size file path.</source>
        <translation>Chemin du fichier de taille d&apos;avatar non valide.</translation>
    </message>
    <message>
        <source>Invalid Arrangement Bounding Volume file path.</source>
        <translation>Chemin du fichier de volume englobant de placement non valide.</translation>
    </message>
    <message>
        <source>Invalid Arrangement Point file path.</source>
        <translation>Chemin du fichier de points de placement non valide.</translation>
    </message>
    <message>
        <source>Invalid Pose file path.</source>
        <translation>Chemin du fichier de pose non valide.</translation>
    </message>
    <message>
        <source>Failed to read the Avatar meta file - avatarModelPath</source>
        <translation>Échec de la lecture du fichier méta de l&apos;avatar - avatarModelPath</translation>
    </message>
    <message>
        <source>No Avatar found.</source>
        <translation>Aucun avatar trouvé.</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Échec du chargement. L&apos;échelle d&apos;importation doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>Loading OBJ</source>
        <translation>Chargement OBJ</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>Chargement STL</translation>
    </message>
    <message>
        <source>Failed to Load Avatar - No Body Skin Controller.</source>
        <translation>Échec du chargement de l&apos;avatar - aucun contrôleur de peau du corps.</translation>
    </message>
    <message>
        <source>Failed to Load Avatar.</source>
        <translation>Échec du chargement de l&apos;avatar.</translation>
    </message>
    <message>
        <source>Load FBX file</source>
        <translation>Chargement du fichier FBX</translation>
    </message>
    <message>
        <source>Error root node.</source>
        <translation>Erreur du nœud racine.</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>Échec du chargement. Le fichier ne contient aucun nœud de maillage.</translation>
    </message>
    <message>
        <source>Failed to load file. Difference in vertex count. Please check if the vertex counts of Object and Vertex Cache are same.</source>
        <translation>Échec du chargement du fichier. Nombre de sommets différent. Veuillez vérifier que l&apos;objet et le cache de sommets ont le même nombre de sommets.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
    <message>
        <source>Import Maya Cache</source>
        <translation>Importer un cache Maya</translation>
    </message>
    <message>
        <source>XML file not found. Animation data could not be loaded properly.</source>
        <translation>Fichier XML introuvable. Les données d&apos;animation n&apos;ont pas pu être chargées correctement.</translation>
    </message>
    <message>
        <source>Start or end time includes negative value.
We only provides non-negative value for those time values.
So if you want to shift the values to non-negatives, press YES button.
If not, press NO button and the import process will be aborted.</source>
        <translation>Le temps de début ou de fin contient une valeur négative.
Seules des valeurs positives ou nulles sont acceptées pour ces temps.
Pour décaler les valeurs vers des valeurs positives, appuyez sur OUI.
Sinon, appuyez sur NON et l&apos;importation sera abandonnée.</translation>
    </message>
    <message>
        <source>Failed to load XML file. The input data is invalid.</source>
        <translation>Échec du chargement du fichier XML. Les données d&apos;entrée ne sont pas valides.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Échec du chargement du fichier.</translation>
    </message>
    <message>
        <source>Failed to load cache data. The start and end times are the same.</source>
        <translation>Échec du chargement des données de cache. Les temps de début et de fin sont identiques.</translation>
    </message>
    <message>
        <source>Import Point Cache</source>
        <translation>Importer un cache de points</translation>
    </message>
    <message>
        <source>Import MDD Cache</source>
        <translation>Importer un cache MDD</translation>
    </message>
    <message>
        <source>Loading Cloth</source>
        <translation>Chargement du tissu</translation>
    </message>
    <message>
        <source>Failed to load ZPAC file.</source>
        <translation>Échec du chargement du fichier ZPAC.</translation>
    </message>
    <message>
        <source>Failed to load PAC file.</source>
        <translation>Échec du chargement du fichier PAC.</translation>
    </message>
    <message>
        <source>Corrupted file.</source>
        <translation>Fichier corrompu.</translation>
    </message>
    <message>
        <source>This file was created in very initial version. For safety drape again patterns using &quot;Initilalize Pattern Arrangement&quot; function if they include inner shapes like pockets or buttons.</source>
        <translation>Ce fichier a été créé dans une toute première version. Par sécurité, drapez de nouveau les patrons avec la fonction « Réinitialiser le placement des patrons » s&apos;ils contiennent des formes internes comme des poches ou des boutons.</translation>
    </message>
    <message>
        <source>Cannot fit the garment to Avatar. Avatar Size data not found. Please load the Avatar Size data.</source>
        <translation>Impossible d&apos;ajuster le vêtement à l&apos;avatar. Données de taille d&apos;avatar introuvables. Veuillez charger les données de taille d&apos;avatar.</translation>
    </message>
    <message>
        <source>The garment&apos;s pieces could not be written.</source>
        <translation>Les pièces du vêtement n&apos;ont pas pu être écrites.</translation>
    </message>
    <message>
        <source>Saving Cloth file</source>
        <translation>Enregistrement du fichier de vêtement</translation>
    </message>
    <message>
        <source>Failed to save PAC file.</source>
        <translation>Échec de l&apos;enregistrement du fichier PAC.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>Aucun dossier temporaire n&apos;a pu être créé pour lui.</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Compression</source>
        <translation>Échec de l&apos;enregistrement du fichier ZPAC lors de la compression</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Header Creation</source>
        <translation>Échec de l&apos;enregistrement du fichier ZPAC lors de la création de l&apos;en-tête</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved garment:</source>
        <translation>Ces fichiers sont introuvables et ont été laissés hors du vêtement enregistré :</translation>
    </message>
    <message>
        <source>Failed to read the Project meta file - </source>
        <translation>Échec de la lecture du fichier méta du projet - </translation>
    </message>
    <message>
        <source>Failed to read the Project file - </source>
        <translation>Échec de la lecture du fichier de projet - </translation>
    </message>
    <message>
        <source>Failed to load the Project file. The file was created in a higher version.</source>
        <translation>Échec du chargement du fichier de projet. Le fichier a été créé dans une version plus récente.</translation>
    </message>
    <message>
        <source>Failed to read AVT file.</source>
        <translation>Échec de la lecture du fichier AVT.</translation>
    </message>
    <message>
        <source>The project uses these files from outside it:
%1</source>
        <translation>Le projet utilise ces fichiers extérieurs :
%1</translation>
    </message>
    <message>
        <source>Incompatible with the current Avatar.</source>
        <translation>Incompatible avec l&apos;avatar actuel.</translation>
    </message>
    <message>
        <source>Some buttons or buttonholes of this file named a style the file does not hold: they have the default style.</source>
        <translation>Certains boutons ou boutonnières de ce fichier font référence à un style absent du fichier : ils reçoivent le style par défaut.</translation>
    </message>
    <message>
        <source>Failed to read the Project file.</source>
        <translation>Échec de la lecture du fichier de projet.</translation>
    </message>
    <message>
        <source>This is not a project file: it is a .%1 file.</source>
        <translation>Ce n&apos;est pas un fichier de projet : c&apos;est un fichier .%1.</translation>
    </message>
    <message>
        <source>This is not a project file.</source>
        <translation>Ce n&apos;est pas un fichier de projet.</translation>
    </message>
    <message>
        <source>Failed to load. This is not an avatar file: it is a .%1 file.</source>
        <translation>Échec du chargement. Ce n&apos;est pas un fichier d&apos;avatar : c&apos;est un fichier .%1.</translation>
    </message>
    <message>
        <source>Failed to read the Avatar file.</source>
        <translation>Échec de la lecture du fichier d&apos;avatar.</translation>
    </message>
    <message>
        <source>Its faces make no triangle.</source>
        <translation>Ses faces ne forment aucun triangle.</translation>
    </message>
    <message>
        <source>The file holds no body that a skeleton moves.</source>
        <translation>Le fichier ne contient aucun corps animé par un squelette.</translation>
    </message>
    <message>
        <source>Its nodes place the body beyond any scene: the file is damaged.</source>
        <translation>Ses nœuds placent le corps hors de toute scène : le fichier est endommagé.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a picture (%1).</source>
        <translation>Échec du chargement. Ce n&apos;est pas un fichier de vêtement : c&apos;est une image (%1).</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a text file.</source>
        <translation>Échec du chargement. Ce n&apos;est pas un fichier de vêtement : c&apos;est un fichier texte.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file.</source>
        <translation>Échec du chargement. Ce n&apos;est pas un fichier de vêtement.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a .%1 file.</source>
        <translation>Échec du chargement. Ce n&apos;est pas un fichier de vêtement : c&apos;est un fichier .%1.</translation>
    </message>
    <message>
        <source>Its compressed content is cut short or damaged.</source>
        <translation>Son contenu compressé est tronqué ou endommagé.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: its archive holds no garment.</source>
        <translation>Échec du chargement. Ce n&apos;est pas un fichier de vêtement : son archive ne contient aucun vêtement.</translation>
    </message>
    <message>
        <source>The garment&apos;s first record is cut short or damaged.</source>
        <translation>Le premier enregistrement du vêtement est tronqué ou endommagé.</translation>
    </message>
    <message>
        <source>The garment&apos;s save history is damaged.</source>
        <translation>L&apos;historique d&apos;enregistrement du vêtement est endommagé.</translation>
    </message>
    <message>
        <source>The file ends before the garment does: it was cut short.</source>
        <translation>Le fichier se termine avant le vêtement : il a été tronqué.</translation>
    </message>
    <message>
        <source>A part of the garment (its pieces, seams or trims) cannot be read: the file is damaged.</source>
        <translation>Une partie du vêtement (ses pièces, coutures ou garnitures) ne peut pas être lue : le fichier est endommagé.</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file</source>
        <translation>Échec de l&apos;enregistrement du fichier ZPAC</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>Le fichier qui s&apos;y trouve est conservé tel quel.</translation>
    </message>
    <message>
        <source>Failed to read the Project file - %1</source>
        <translation>Échec de la lecture du fichier de projet - %1</translation>
    </message>
    <message>
        <source>Failed to load the scene prop.</source>
        <translation>Échec du chargement de l&apos;accessoire de scène.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the last of the %1 frames its header counts.</source>
        <translation>Le fichier est tronqué : il se termine avant la dernière des %1 images que compte son en-tête.</translation>
    </message>
    <message>
        <source>This is not an accessory file: it is a .%1 file.</source>
        <translation>Ce n&apos;est pas un fichier d&apos;accessoire : c&apos;est un fichier .%1.</translation>
    </message>
    <message>
        <source>Its mapping file %1 does not fit the avatar.</source>
        <translation>Son fichier de correspondance %1 ne convient pas à l&apos;avatar.</translation>
    </message>
</context>
<context>
    <name>SeamAllowanceProperty</name>
    <message>
        <source>Failed to read the Seam Allowance preset. Unzip error.</source>
        <translation>Échec de la lecture du préréglage de marge de couture. Erreur de décompression.</translation>
    </message>
    <message>
        <source>Failed to read the Seam Allowance preset %1.</source>
        <translation>Impossible de lire le préréglage de marge de couture %1.</translation>
    </message>
    <message>
        <source>Its record is cut short or damaged.</source>
        <translation>Son enregistrement est tronqué ou endommagé.</translation>
    </message>
</context>
<context>
    <name>Shape</name>
    <message>
        <source>Optimizing Geometry</source>
        <translation>Optimisation de la géométrie</translation>
    </message>
    <message>
        <source>Updating Geometry</source>
        <translation>Mise à jour de la géométrie</translation>
    </message>
</context>
<context>
    <name>Shape2D</name>
    <message>
        <source>The selected internal lines must form one continuous line.</source>
        <translation>Les lignes internes sélectionnées doivent former une seule ligne continue.</translation>
    </message>
    <message>
        <source>The internal line must intersect the pattern boundary.</source>
        <translation>La ligne interne doit croiser le contour du patron.</translation>
    </message>
    <message>
        <source>The internal line cannot intersect itself.</source>
        <translation>La ligne interne ne peut pas se croiser elle-même.</translation>
    </message>
</context>
<context>
    <name>SimulationProperties</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
</context>
<context>
    <name>StitchProperty</name>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Endroit</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Failed to save Stitch Preset.(.ss)</source>
        <translation>Échec de l&apos;enregistrement du préréglage de point (.ss)</translation>
    </message>
    <message>
        <source>Failed to save stitch preset while compressing.</source>
        <translation>Échec de l&apos;enregistrement du préréglage de point lors de la compression.</translation>
    </message>
    <message>
        <source>Failed to save stitch preset(.STP)</source>
        <translation>Échec de l&apos;enregistrement du préréglage de point (.STP)</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Coton</translation>
    </message>
    <message>
        <source>Polyester</source>
        <translation>Polyester</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>Soie</translation>
    </message>
    <message>
        <source>Failed to read the stitch preset - unzip error</source>
        <translation>Échec de la lecture du préréglage de point - erreur de décompression</translation>
    </message>
</context>
<context>
    <name>StlLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>Chargement STL</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. No facet of the STL file has three distinct corners.</source>
        <translation>Échec du chargement. Fichier corrompu. Aucune facette du fichier STL n&apos;a trois sommets distincts.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The STL file ends inside a facet: no loop is closed by &quot;endloop&quot;.</source>
        <translation>Échec du chargement. Fichier corrompu. Le fichier STL se termine au milieu d&apos;une facette : aucune boucle n&apos;est fermée par « endloop ».</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>Impossible d&apos;ouvrir le fichier.</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Échec du chargement. L&apos;échelle d&apos;importation doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The %1 on line %2 of the STL file does not hold three numbers.</source>
        <translation>Échec du chargement. Fichier corrompu. Le %1 de la ligne %2 du fichier STL ne contient pas trois nombres.</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>Échec du chargement. À cette échelle d&apos;importation, le maillage dépasserait 10 km.</translation>
    </message>
    <message>
        <source>Failed to load. The STL file is cut short: it ends before its &quot;endsolid&quot; line.</source>
        <translation>Échec du chargement. Le fichier STL est tronqué : il se termine avant sa ligne « endsolid ».</translation>
    </message>
    <message>
        <source>Failed to load. Binary STL not supported - W14004</source>
        <translation>Échec du chargement. STL binaire non pris en charge - W14004</translation>
    </message>
</context>
<context>
    <name>ThickRegion</name>
    <message>
        <source>Stitch might appear in wrong shape around the corners of patterns. Please adjust the offset value of the Stitch Style.</source>
        <translation>Le point risque de prendre une forme incorrecte aux angles des patrons. Veuillez ajuster la valeur de décalage du style de point.</translation>
    </message>
</context>
<context>
    <name>TopStitchStyleProperty</name>
    <message>
        <source>Failed to save Stitch Style Property Preset.</source>
        <translation>Échec de l&apos;enregistrement du préréglage de propriétés de style de point.</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style Property Preset during compression.</source>
        <translation>Échec de l&apos;enregistrement du préréglage de propriétés de style de point lors de la compression.</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style preset (SST).</source>
        <translation>Échec de l&apos;enregistrement du préréglage de style de point (SST).</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>Le fichier qui s&apos;y trouve est conservé tel quel.</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset.</source>
        <translation>Échec de la lecture du préréglage de style de couture.</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset. Unzip error.</source>
        <translation>Échec de la lecture du préréglage de style de couture. Erreur de décompression.</translation>
    </message>
</context>
<context>
    <name>VDFbxSkeletonMesh</name>
    <message>
        <source>Loading Materials</source>
        <translation>Chargement des matières</translation>
    </message>
    <message>
        <source>FbxSkin::eDualQuaternion or FbxSkin::eBlend is not supported.</source>
        <translation>FbxSkin::eDualQuaternion ou FbxSkin::eBlend n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Loading Vertex</source>
        <translation>Chargement des sommets</translation>
    </message>
</context>
<context>
    <name>Velira</name>
    <message>
        <source>The bug report could not be written: %1</source>
        <translation>Le rapport de bogue n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>Please capture this screen. </source>
        <translation>Veuillez faire une capture de cet écran. </translation>
    </message>
    <message>
        <source>The program has experienced an unexpected error and needs to close. We are sorry for the inconvenience. Please send the bug report to Support to resolve the problem (E11000).</source>
        <translation>Le programme a rencontré une erreur inattendue et doit se fermer. Nous vous prions de nous excuser pour la gêne occasionnée. Veuillez envoyer le rapport de bogue à l&apos;assistance pour résoudre le problème (E11000).</translation>
    </message>
</context>
<context>
    <name>Velira::Archives</name>
    <message>
        <source>Failed to save function. WriteFileDataInZipFile().</source>
        <translation>Échec de la fonction d&apos;enregistrement. WriteFileDataInZipFile().</translation>
    </message>
    <message>
        <source>The archive could not be started.</source>
        <translation>L&apos;archive n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 could not be stored.</source>
        <translation>%1 n&apos;a pas pu être ajouté à l&apos;archive.</translation>
    </message>
    <message>
        <source>The archive could not be finished.</source>
        <translation>L&apos;archive n&apos;a pas pu être finalisée.</translation>
    </message>
    <message>
        <source>Its content would take more room than the disk has free.</source>
        <translation>Son contenu occuperait plus d&apos;espace que le disque n&apos;en a de libre.</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>Son contenu n&apos;a pas pu être écrit dans le dossier temporaire du programme.</translation>
    </message>
    <message>
        <source>Its archive holds no file.</source>
        <translation>Son archive ne contient aucun fichier.</translation>
    </message>
    <message>
        <source>Its archive names no file the program may take out of it.</source>
        <translation>Son archive ne désigne aucun fichier que le programme puisse en extraire.</translation>
    </message>
    <message>
        <source>Its archive cannot be read: the file is cut short or damaged.</source>
        <translation>Son archive ne peut pas être lue : le fichier est tronqué ou endommagé.</translation>
    </message>
    <message>
        <source>A part of its archive is damaged.</source>
        <translation>Une partie de son archive est endommagée.</translation>
    </message>
    <message>
        <source>Its archive holds more than %1 files, more than the program takes from one file.</source>
        <translation>Son archive contient plus de %1 fichiers, plus que le programme n&apos;en prend d&apos;un seul fichier.</translation>
    </message>
    <message>
        <source>Its archive unpacks to more than %1, more than the program takes from one file.</source>
        <translation>Son archive se décompresse en plus de %1, plus que le programme n&apos;en prend d&apos;un seul fichier.</translation>
    </message>
</context>
<context>
    <name>Velira::BodySegment</name>
    <message>
        <source>Joint Index 0 is less than zero.</source>
        <translation>L&apos;indice d&apos;articulation 0 est inférieur à zéro.</translation>
    </message>
    <message>
        <source>Joint Index 1 is less than zero.</source>
        <translation>L&apos;indice d&apos;articulation 1 est inférieur à zéro.</translation>
    </message>
</context>
<context>
    <name>Velira::Camera</name>
    <message>
        <source>Saving Camera Projection</source>
        <translation>Enregistrement de la projection de caméra</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Loading Camera Projection</source>
        <translation>Chargement de la projection de caméra</translation>
    </message>
    <message>
        <source>Saving Camera Transformation</source>
        <translation>Enregistrement de la transformation de caméra</translation>
    </message>
    <message>
        <source>Loading Camera Transformation</source>
        <translation>Chargement de la transformation de caméra</translation>
    </message>
</context>
<context>
    <name>Velira::ContentExtraction</name>
    <message>
        <source>Failed to load. Invalid file path.</source>
        <translation>Échec du chargement. Chemin de fichier non valide.</translation>
    </message>
    <message>
        <source>The program is not allowed to read the file.</source>
        <translation>Le programme n&apos;est pas autorisé à lire le fichier.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>Le fichier est tronqué : il se termine avant la fin de son contenu.</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>Son contenu n&apos;a pas pu être écrit dans le dossier temporaire du programme.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Échec du chargement du fichier.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFDrawing</name>
    <message>
        <source>Failed to initialize DXF loader.</source>
        <translation>Échec de l&apos;initialisation du chargeur DXF.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFLoader</name>
    <message numerus="yes">
        <source>%n line(s) lying outside every piece: base lines are drawn on pieces only.</source>
        <translation>
            <numerusform>%n ligne se trouve hors de toute pièce : les lignes de base ne se tracent que sur des pièces.</numerusform>
            <numerusform>%n lignes se trouvent hors de toute pièce : les lignes de base ne se tracent que sur des pièces.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a binary DXF file, which cannot be read; save it as an ASCII DXF file and import that.</source>
        <translation>C&apos;est un fichier DXF binaire, illisible ; enregistrez-le en DXF ASCII et importez celui-ci.</translation>
    </message>
    <message>
        <source>Failed to load DXF file.</source>
        <translation>Échec du chargement du fichier DXF.</translation>
    </message>
    <message>
        <source>the ENTITIES section</source>
        <translation>la section ENTITIES</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot;</source>
        <translation>le bloc « %1 »</translation>
    </message>
    <message>
        <source>The file is damaged in %1: %2.</source>
        <translation>Le fichier est endommagé dans %1 : %2.</translation>
    </message>
    <message>
        <source>The sample size %1 is none of the file&apos;s sizes; %2 is taken instead.</source>
        <translation>La taille de base %1 ne fait pas partie des tailles du fichier ; %2 est prise à la place.</translation>
    </message>
    <message>
        <source>At this import scale the pattern would reach %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within.</source>
        <translation>À cette échelle d&apos;importation, le patron s&apos;étendrait jusqu&apos;à %1 m de l&apos;origine du dessin, au-delà des 10 km dans lesquels tient tout vêtement.</translation>
    </message>
    <message>
        <source>The pattern reaches %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within. Is the file in another unit than millimetres?</source>
        <translation>Le patron s&apos;étend jusqu&apos;à %1 m de l&apos;origine du dessin, au-delà des 10 km dans lesquels tient tout vêtement. Le fichier est-il dans une autre unité que le millimètre ?</translation>
    </message>
    <message>
        <source>The file holds no DXF section.</source>
        <translation>Le fichier ne contient aucune section DXF.</translation>
    </message>
    <message>
        <source>The file is damaged: a position in it is no number.</source>
        <translation>Le fichier est endommagé : une position n&apos;y est pas un nombre.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>Le fichier est tronqué : il se termine avant la fin de son contenu.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPatternBuilder</name>
    <message>
        <source>it has neither a closed cut line nor a sew line</source>
        <translation>elle n&apos;a ni ligne de coupe fermée ni ligne de couture</translation>
    </message>
    <message>
        <source>its outline runs back onto itself</source>
        <translation>son contour revient sur lui-même</translation>
    </message>
    <message>
        <source>its outline has fewer than 3 points</source>
        <translation>son contour a moins de 3 points</translation>
    </message>
    <message>
        <source>points of its outline lie on top of each other</source>
        <translation>des points de son contour sont superposés</translation>
    </message>
    <message>
        <source>lines or points of its outline are too close together</source>
        <translation>des lignes ou des points de son contour sont trop proches</translation>
    </message>
    <message>
        <source>its outline crosses itself</source>
        <translation>son contour se croise lui-même</translation>
    </message>
    <message>
        <source>Piece %1</source>
        <translation>Pièce %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>« %1 » : %2.</translation>
    </message>
    <message>
        <source>No piece of the file could be imported.</source>
        <translation>Aucune pièce du fichier n&apos;a pu être importée.</translation>
    </message>
    <message>
        <source>Some of the file was not imported:</source>
        <translation>Une partie du fichier n&apos;a pas été importée :</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPiece</name>
    <message>
        <source>&quot;%1&quot; has no size %2: it keeps the sample size&apos;s shape there.</source>
        <translation>« %1 » n&apos;a pas de taille %2 : elle y garde la forme de la taille de base.</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: its outline does not correspond to the sample size&apos;s; the piece keeps the sample size&apos;s shape there.</source>
        <translation>Taille %1 de « %2 » : son contour ne correspond pas à celui de la taille de base ; la pièce y garde la forme de la taille de base.</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: some internal lines do not correspond to the sample size&apos;s; they keep their shape there.</source>
        <translation>Taille %1 de « %2 » : certaines lignes internes ne correspondent pas à celles de la taille de base ; elles y gardent leur forme.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFWriter</name>
    <message>
        <source>Unnamed piece %1</source>
        <translation>Pièce sans nom %1</translation>
    </message>
</context>
<context>
    <name>Velira::Image</name>
    <message>
        <source>Failed to load the image file. Unsupported image bits (48-bit or 64-bit color).</source>
        <translation>Échec du chargement du fichier image. Profondeur d&apos;image non prise en charge (couleur 48 ou 64 bits).</translation>
    </message>
    <message>
        <source>Failed to create OpenGL texture.</source>
        <translation>Échec de la création de la texture OpenGL.</translation>
    </message>
    <message>
        <source>Failed to change texture color - not enough memory.</source>
        <translation>Échec du changement de couleur de la texture - mémoire insuffisante.</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLibrary</name>
    <message>
        <source>The stitch picture cannot be made: the stitch length and the thread thickness must be above zero, and the space between stitches must not be below zero.</source>
        <translation>Impossible de créer l&apos;image du point : la longueur du point et l&apos;épaisseur du fil doivent être supérieures à zéro, et l&apos;espacement entre les points ne doit pas être inférieur à zéro.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: no picture is given.</source>
        <translation>Impossible de créer l&apos;image du point : aucune image n&apos;est indiquée.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: the picture %1 does not exist.</source>
        <translation>Impossible de créer l&apos;image du point : l&apos;image %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: it is not a kind of picture the program reads.</source>
        <translation>Impossible de créer l&apos;image du point à partir de %1 : ce n&apos;est pas un type d&apos;image que le programme sait lire.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: the picture cannot be read; the file may be damaged.</source>
        <translation>Impossible de créer l&apos;image du point à partir de %1 : l&apos;image ne peut pas être lue ; le fichier est peut-être endommagé.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1 at this stitch length and thread thickness: it would be too large, or too small to show.</source>
        <translation>Impossible de créer l&apos;image du point à partir de %1 avec cette longueur de point et cette épaisseur de fil : elle serait trop grande, ou trop petite pour être affichée.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: pictures of %2 bits per pixel cannot be used. Save the picture with 8 bits per colour channel and choose it again.</source>
        <translation>Impossible de créer l&apos;image du point à partir de %1 : les images de %2 bits par pixel ne peuvent pas être utilisées. Enregistrez l&apos;image avec 8 bits par canal de couleur, puis choisissez-la de nouveau.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: its colours cannot be converted.</source>
        <translation>Impossible de créer l&apos;image du point à partir de %1 : ses couleurs ne peuvent pas être converties.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be saved as %1.</source>
        <translation>Impossible d&apos;enregistrer l&apos;image du point sous %1.</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLoading</name>
    <message>
        <source>Unsupported Image file type : </source>
        <translation>Type de fichier image non pris en charge : </translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>L&apos;image n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
It is damaged or cut short, or larger than the program takes.</source>
        <translation>Échec du chargement de l&apos;image « %1 ».
Elle est endommagée ou tronquée, ou plus grande que ce que le programme accepte.</translation>
    </message>
</context>
<context>
    <name>Velira::InterchangeXml</name>
    <message>
        <source>Its elements nest more than %1 levels deep, more than the program takes from one file.</source>
        <translation>Ses éléments s&apos;imbriquent sur plus de %1 niveaux, plus que le programme n&apos;en prend d&apos;un seul fichier.</translation>
    </message>
    <message>
        <source>Parse error at line %1, column %2:
%3 - %4</source>
        <translation>Erreur d&apos;analyse à la ligne %1, colonne %2 :
%3 - %4</translation>
    </message>
</context>
<context>
    <name>Velira::Library</name>
    <message>
        <source>Failed to Create GL Call List.</source>
        <translation>Échec de la création de la liste d&apos;appels GL.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
    <message>
        <source>Load Arrangement Bounding Volume</source>
        <translation>Charger un volume englobant de placement</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Échec du chargement. Le fichier a été créé dans une version plus récente.</translation>
    </message>
    <message>
        <source>Load Arrangement Point</source>
        <translation>Charger des points de placement</translation>
    </message>
    <message>
        <source>Failed to load the Arrangement file. The file was created in a higher version.</source>
        <translation>Échec du chargement du fichier de placement. Le fichier a été créé dans une version plus récente.</translation>
    </message>
</context>
<context>
    <name>Velira::Messages</name>
    <message>
        <source>Failed to save %1.</source>
        <translation>Impossible d&apos;enregistrer %1.</translation>
    </message>
</context>
<context>
    <name>Velira::SceneGraph</name>
    <message>
        <source>Complete</source>
        <translation>Complète</translation>
    </message>
</context>
<context>
    <name>Velira::TemporaryFolders</name>
    <message>
        <source>There is no space left in the temporary folder path. Please free some space or select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>Il n&apos;y a plus d&apos;espace libre dans le dossier temporaire. Veuillez libérer de l&apos;espace ou choisir un autre dossier pour les fichiers temporaires.  Un dossier temporaire est nécessaire au bon fonctionnement du programme.</translation>
    </message>
    <message>
        <source>Permission access denied to the temporary folder path. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>Accès refusé au dossier temporaire. Veuillez choisir un autre dossier pour les fichiers temporaires.  Un dossier temporaire est nécessaire au bon fonctionnement du programme.</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>Dossier temporaire</translation>
    </message>
    <message>
        <source>There is no space left in - %1, log=%2</source>
        <translation>Plus d&apos;espace libre dans - %1, journal=%2</translation>
    </message>
    <message>
        <source>There is no read/write permission in - %1, log=%2</source>
        <translation>Pas d&apos;autorisation de lecture/écriture dans - %1, journal=%2</translation>
    </message>
</context>
<context>
    <name>Velira::Texture</name>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
File not found.</source>
        <translation>Échec du chargement de l&apos;image « %1 ».
Fichier introuvable.</translation>
    </message>
    <message>
        <source>The picture&apos;s colour is left as it was.</source>
        <translation>La couleur de l&apos;image reste telle qu&apos;elle était.</translation>
    </message>
    <message>
        <source>No relief is made from it.</source>
        <translation>Aucun relief n&apos;en est créé.</translation>
    </message>
</context>
<context>
    <name>VertexCacheExport</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>Exportation du cache de sommets</translation>
    </message>
</context>
<context>
    <name>View3DBase</name>
    <message>
        <source>Folding</source>
        <translation>Pliage</translation>
    </message>
    <message>
        <source>Draping</source>
        <translation>Drapé</translation>
    </message>
    <message>
        <source>Buttons with negative thread lengths could make the simulation unstable. Do you want to continue?</source>
        <translation>Des boutons avec une longueur de fil négative peuvent rendre la simulation instable. Voulez-vous continuer ?</translation>
    </message>
</context>
</TS>
