<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnimationEditor</name>
    <message>
        <source>ANIMATION EDITOR</source>
        <translation>ÉDITEUR D&apos;ANIMATION</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation>Éditeur d&apos;animation</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Set Main Camera</source>
        <translation>Définir la caméra principale</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>Qualité de simulation</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Image de début</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Image de fin</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Unité d&apos;affichage</translation>
    </message>
    <message>
        <source>Frame Stepping</source>
        <translation>Pas d&apos;images</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>The end frame value should be higher than the start frame value.</source>
        <translation>L&apos;image de fin doit être supérieure à l&apos;image de début.</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Temps réel</translation>
    </message>
</context>
<context>
    <name>ArrangementPropertyWidget</name>
    <message>
        <source>Point Name</source>
        <translation>Nom du point</translation>
    </message>
    <message>
        <source>Shape Style</source>
        <translation>Style de forme</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
</context>
<context>
    <name>AvatarPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>Type de maillage</translation>
    </message>
    <message>
        <source>Element Count</source>
        <translation>Nombre d&apos;éléments</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Skin Offset</source>
        <translation>Décalage de la peau</translation>
    </message>
    <message>
        <source>Static Friction Coefficient</source>
        <translation>Coefficient de frottement statique</translation>
    </message>
    <message>
        <source>Kinetic Friction Coefficient</source>
        <translation>Coefficient de frottement dynamique</translation>
    </message>
    <message>
        <source>Material (Selected)</source>
        <translation>Matière (sélection)</translation>
    </message>
</context>
<context>
    <name>ButtonPropertyWidget</name>
    <message>
        <source>Thread Length (mm)</source>
        <translation>Longueur du fil (mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>Longueur du fil (cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>Longueur du fil (pouce)</translation>
    </message>
</context>
<context>
    <name>ButtonStyleItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>Appliquer aux patrons sélectionnés</translation>
    </message>
</context>
<context>
    <name>ButtonStyleListWidget</name>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIER</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>APPLIQUER</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Appliquer à un nouveau tissu</translation>
    </message>
</context>
<context>
    <name>ButtonStylePropertyWidget</name>
    <message>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>Boutonnière</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Bind Position</source>
        <translation>Position d&apos;attache</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>Fermer l&apos;onglet</translation>
    </message>
</context>
<context>
    <name>DecorStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>Prolonger le début</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>Prolonger la fin</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Courbe</translation>
    </message>
</context>
<context>
    <name>DialogAccFileMaker</name>
    <message>
        <source>Target Avatar</source>
        <translation>Avatar cible</translation>
    </message>
    <message>
        <source>COLLADA File Path</source>
        <translation>Chemin du fichier COLLADA</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Thumbnail Image</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Mapping data</source>
        <translation>Données de correspondance</translation>
    </message>
    <message>
        <source>Avatar ID List</source>
        <translation>Liste des ID d&apos;avatars</translation>
    </message>
    <message>
        <source>Skin Texture</source>
        <translation>Texture de peau</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>Cheveux</translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation>Chaussures</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TOUT</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Accessory File (*.dae)</source>
        <translation>Fichier d&apos;accessoire (*.dae)</translation>
    </message>
    <message>
        <source>Invalid COLLADA File Path</source>
        <translation>Chemin du fichier COLLADA non valide</translation>
    </message>
    <message>
        <source>Invalid Thumbnail File Path</source>
        <translation>Chemin de la vignette non valide</translation>
    </message>
    <message>
        <source>Create mapping data</source>
        <translation>Créer les données de correspondance</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Create accessory meta file</source>
        <translation>Créer le fichier méta de l&apos;accessoire</translation>
    </message>
    <message>
        <source>Create accessory file</source>
        <translation>Créer le fichier d&apos;accessoire</translation>
    </message>
    <message>
        <source>Failed to save zacs file.</source>
        <translation>Échec de l&apos;enregistrement du fichier zacs.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Accessory Maker</source>
        <translation>Créateur d&apos;accessoires</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Fabriquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>Aucun dossier temporaire n&apos;a pu être créé pour lui.</translation>
    </message>
</context>
<context>
    <name>DialogAvatarEditor</name>
    <message>
        <source>No avatar size data found.</source>
        <translation>Aucune donnée de taille d&apos;avatar trouvée.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Failed to load the DAE file. Please reexamine the DAE file.</source>
        <translation>Échec du chargement du fichier DAE. Veuillez vérifier le fichier DAE.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>AVATAR</source>
        <translation>AVATAR</translation>
    </message>
    <message>
        <source>HAIR</source>
        <translation>CHEVEUX</translation>
    </message>
    <message>
        <source>SHOES</source>
        <translation>CHAUSSURES</translation>
    </message>
    <message>
        <source>SELECT AVATAR</source>
        <translation>CHOISIR UN AVATAR</translation>
    </message>
    <message>
        <source>BODY TYPE</source>
        <translation>MORPHOLOGIE</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>HAUTEUR</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>LONGUEUR</translation>
    </message>
    <message>
        <source>WIDTH</source>
        <translation>LARGEUR</translation>
    </message>
    <message>
        <source>To Neck</source>
        <translation>Jusqu&apos;au cou</translation>
    </message>
    <message>
        <source>To Waist</source>
        <translation>Jusqu&apos;à la taille</translation>
    </message>
    <message>
        <source>To Hip</source>
        <translation>Jusqu&apos;aux hanches</translation>
    </message>
    <message>
        <source>To Knee</source>
        <translation>Jusqu&apos;au genou</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Tête</translation>
    </message>
    <message>
        <source>Neck</source>
        <translation>Cou</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>Épaule</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Bras</translation>
    </message>
    <message>
        <source>Upper Arm</source>
        <translation>Haut du bras</translation>
    </message>
    <message>
        <source>Upper Chest</source>
        <translation>Haut de poitrine</translation>
    </message>
    <message>
        <source>Upper Back</source>
        <translation>Haut du dos</translation>
    </message>
    <message>
        <source>Chest</source>
        <translation>Poitrine</translation>
    </message>
    <message>
        <source>Waist</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Hip</source>
        <translation>Hanches</translation>
    </message>
    <message>
        <source>Bicep</source>
        <translation>Biceps</translation>
    </message>
    <message>
        <source>Elbow</source>
        <translation>Coude</translation>
    </message>
    <message>
        <source>Forearm</source>
        <translation>Avant-bras</translation>
    </message>
    <message>
        <source>Wrist</source>
        <translation>Poignet</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Thigh</source>
        <translation>Cuisse</translation>
    </message>
    <message>
        <source>Knee</source>
        <translation>Genou</translation>
    </message>
    <message>
        <source>Calf</source>
        <translation>Mollet</translation>
    </message>
    <message>
        <source>Ankle</source>
        <translation>Cheville</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Pied</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>Éditeur d&apos;avatar</translation>
    </message>
    <message>
        <source>Unit  </source>
        <translation>Unité  </translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pouce</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centimètre</translation>
    </message>
    <message>
        <source>Milimeter</source>
        <translation>Millimètre</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Avatar Size File</source>
        <translation>Fichier de taille d&apos;avatar</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OUVRIR</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>AVATAR STYLE</source>
        <translation>STYLE D&apos;AVATAR</translation>
    </message>
    <message>
        <source>AVATAR SIZE</source>
        <translation>TAILLE D&apos;AVATAR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Do you want to keep the current setting at start-up?</source>
        <translation>Voulez-vous conserver le réglage actuel au démarrage ?</translation>
    </message>
</context>
<context>
    <name>DialogAvatarSizingLoader</name>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Invalid Joint Index: </source>
        <translation>Indice d&apos;articulation non valide : </translation>
    </message>
    <message>
        <source>Select Body first.</source>
        <translation>Sélectionnez d&apos;abord le corps.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>Échec du chargement</translation>
    </message>
    <message>
        <source>Completed succesfully</source>
        <translation>Terminé avec succès</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Load Avatar Size File</source>
        <translation>Charger un fichier de taille d&apos;avatar</translation>
    </message>
    <message>
        <source>Main Skin Controller</source>
        <translation>Contrôleur de peau principal</translation>
    </message>
    <message>
        <source>Body Space</source>
        <translation>Espace du corps</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Length Measurments</source>
        <translation>Mesures de longueur</translation>
    </message>
    <message>
        <source>Width Measurements</source>
        <translation>Mesures de largeur</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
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
        <translation>Liste des indices d&apos;articulation</translation>
    </message>
    <message>
        <source>Avatar Joint List</source>
        <translation>Liste des articulations de l&apos;avatar</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>Nombre de sommets</translation>
    </message>
    <message>
        <source>Joint Index 0</source>
        <translation>Indice d&apos;articulation 0</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>Nom d&apos;articulation 0</translation>
    </message>
    <message>
        <source>Joint Index 1</source>
        <translation>Indice d&apos;articulation 1</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>Nom d&apos;articulation 1</translation>
    </message>
    <message>
        <source>Width Index</source>
        <translation>Indice de largeur</translation>
    </message>
    <message>
        <source>Width Name</source>
        <translation>Nom de largeur</translation>
    </message>
    <message>
        <source>All measurements shoulde be given in milimeter as the default unit is milimeter.</source>
        <translation>Toutes les mesures doivent être saisies en millimètres, l&apos;unité par défaut étant le millimètre.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Load Body File (.dae)</source>
        <translation>Charger un fichier de corps (.dae)</translation>
    </message>
    <message>
        <source>Set Current Body</source>
        <translation>Définir le corps actuel</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Load Body Segment File (.dae)</source>
        <translation>Charger un fichier de segment de corps (.dae)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OUVRIR</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>Chargeur de taille d&apos;avatar</translation>
    </message>
    <message>
        <source>Fix First Joint</source>
        <translation>Fixer la première articulation</translation>
    </message>
    <message>
        <source>Measurement List</source>
        <translation>Liste des mesures</translation>
    </message>
    <message>
        <source>Segment List</source>
        <translation>Liste des segments</translation>
    </message>
</context>
<context>
    <name>DialogColorwayList</name>
    <message>
        <source>UPDATE</source>
        <translation>METTRE À JOUR</translation>
    </message>
    <message>
        <source>SAVE IMAGE</source>
        <translation>ENREGISTRER L&apos;IMAGE</translation>
    </message>
    <message>
        <source>New Colorway</source>
        <translation>Nouveau coloris</translation>
    </message>
    <message>
        <source>Rename Colorway</source>
        <translation>Renommer le coloris</translation>
    </message>
    <message>
        <source>Delete Colorway</source>
        <translation>Supprimer le coloris</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>VIEWER</source>
        <translation>VISIONNEUSE</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LISTE</translation>
    </message>
    <message>
        <source>Colorway Viewer</source>
        <translation>Visionneuse de coloris</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>Éditeur de coloris</translation>
    </message>
    <message>
        <source>Colorway Name</source>
        <translation>Nom du coloris</translation>
    </message>
</context>
<context>
    <name>DialogCoordinationViewer</name>
    <message>
        <source>Colorway Viewer</source>
        <translation>Visionneuse de coloris</translation>
    </message>
</context>
<context>
    <name>DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Offset as Internal Line</source>
        <translation>Décaler en ligne interne</translation>
    </message>
</context>
<context>
    <name>DialogCreateBTNPreset</name>
    <message>
        <source>Create Button File</source>
        <translation>Créer un fichier de bouton</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <translation>Bouton personnalisé</translation>
    </message>
    <message>
        <source>Create Buttonhole File</source>
        <translation>Créer un fichier de boutonnière</translation>
    </message>
    <message>
        <source>Custom Buttonhole</source>
        <translation>Boutonnière personnalisée</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>OBJ Files (*.obj)</source>
        <translation>Fichiers OBJ (*.obj)</translation>
    </message>
    <message>
        <source>Invalid OBJ file path.</source>
        <translation>Chemin du fichier OBJ non valide.</translation>
    </message>
    <message>
        <source>BTH Files (*.bth)</source>
        <translation>Fichiers BTH (*.bth)</translation>
    </message>
    <message>
        <source>BTN Files (*.btn)</source>
        <translation>Fichiers BTN (*.btn)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Buttonhole successfully created.</source>
        <translation>Boutonnière créée.</translation>
    </message>
    <message>
        <source>Failed to create Buttonhole.</source>
        <translation>Échec de la création de la boutonnière.</translation>
    </message>
    <message>
        <source>Button successfully created.</source>
        <translation>Bouton créé.</translation>
    </message>
    <message>
        <source>Failed to create Button.</source>
        <translation>Échec de la création du bouton.</translation>
    </message>
</context>
<context>
    <name>DialogCreateButtonHeadHole</name>
    <message>
        <source>Add Button</source>
        <translation>Ajouter un bouton</translation>
    </message>
    <message>
        <source>Add Buttonhole</source>
        <translation>Ajouter une boutonnière</translation>
    </message>
</context>
<context>
    <name>DialogFileInfo</name>
    <message>
        <source>Garment ID</source>
        <translation>ID du vêtement</translation>
    </message>
</context>
<context>
    <name>DialogFormatBackground</name>
    <message>
        <source>Background Image</source>
        <translation>Image d&apos;arrière-plan</translation>
    </message>
</context>
<context>
    <name>DialogGraphicOption</name>
    <message>
        <source>Graphic Options</source>
        <translation>Graphisme</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Afficher l&apos;ombre</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>Utiliser les shaders</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>Utiliser les VBO</translation>
    </message>
    <message>
        <source>Antialising</source>
        <translation>Anticrénelage</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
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
        <translation>Ne plus afficher</translation>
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
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Manikin</source>
        <translation>Mannequin</translation>
    </message>
    <message>
        <source>Garment only</source>
        <translation>Vêtement seul</translation>
    </message>
    <message>
        <source>Backdrop</source>
        <translation>Décor</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Exit HQRender after rendering</source>
        <translation>Quitter HQRender après le rendu</translation>
    </message>
    <message>
        <source>Output Image</source>
        <translation>Image de sortie</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Specify HQRender EXE File</source>
        <translation>Indiquer l&apos;exécutable HQRender</translation>
    </message>
    <message>
        <source>EXE File (*.exe)</source>
        <translation>Fichier EXE (*.exe)</translation>
    </message>
    <message>
        <source>Specify Output Image</source>
        <translation>Indiquer l&apos;image de sortie</translation>
    </message>
    <message>
        <source>PNG File (*.png)</source>
        <translation>Fichier PNG (*.png)</translation>
    </message>
    <message>
        <source>Invalid HQRender Executable path</source>
        <translation>Chemin de l&apos;exécutable HQRender non valide</translation>
    </message>
    <message>
        <source>No output image path specified. Please specify the output image path.</source>
        <translation>Aucun chemin d&apos;image de sortie indiqué. Veuillez indiquer le chemin de l&apos;image de sortie.</translation>
    </message>
</context>
<context>
    <name>DialogImportDXF</name>
    <message>
        <source>DXF Import Options</source>
        <translation>Options d&apos;importation DXF</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pouce</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimètre</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centimètre</translation>
    </message>
    <message>
        <source>Decimeter</source>
        <translation>Décimètre</translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation>Échelle (%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>90 Clockwise</source>
        <translation>90° horaire</translation>
    </message>
    <message>
        <source>90 Counter-clockwise</source>
        <translation>90° antihoraire</translation>
    </message>
    <message>
        <source>Swap Outline</source>
        <translation>Permuter le contour</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Tracé automatique</translation>
    </message>
    <message>
        <source>Curve Point Count</source>
        <translation>Nombre de points de courbe</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉINITIALISER</translation>
    </message>
</context>
<context>
    <name>DialogImportOBJ</name>
    <message>
        <source>Animation data will be ignored if multiple objects are exported.</source>
        <translation>Les données d&apos;animation seront ignorées si plusieurs objets sont exportés.</translation>
    </message>
    <message>
        <source>Material data will be ignored if a single object is exported.</source>
        <translation>Les données de matière seront ignorées si un seul objet est exporté.</translation>
    </message>
    <message>
        <source>Import COLLADA Avatar</source>
        <translation>Importer un avatar COLLADA</translation>
    </message>
    <message>
        <source>Import OBJ Avatar</source>
        <translation>Importer un avatar OBJ</translation>
    </message>
    <message>
        <source>Load COLLADA Scenes/Props</source>
        <translation>Charger des scènes/accessoires COLLADA</translation>
    </message>
    <message>
        <source>Load OBJ Scenes/Props</source>
        <translation>Charger des scènes/accessoires OBJ</translation>
    </message>
    <message>
        <source>Load Morph Target</source>
        <translation>Charger une cible de morphing</translation>
    </message>
    <message>
        <source>Import OBJ To Garment</source>
        <translation>Importer un OBJ en vêtement</translation>
    </message>
    <message>
        <source>Import COLLADA</source>
        <translation>Importer COLLADA</translation>
    </message>
    <message>
        <source>Import OBJ</source>
        <translation>Importer OBJ</translation>
    </message>
    <message>
        <source>Import Maya Cache (.mc)</source>
        <translation>Importer un cache Maya (.mc)</translation>
    </message>
    <message>
        <source>Import Point Cache (.pc2)</source>
        <translation>Importer un cache de points (.pc2)</translation>
    </message>
    <message>
        <source>Import MDD Cache (.mdd)</source>
        <translation>Importer un cache MDD (.mdd)</translation>
    </message>
    <message>
        <source>Load STL</source>
        <translation>Charger STL</translation>
    </message>
    <message>
        <source>Load STL Avatar</source>
        <translation>Charger un avatar STL</translation>
    </message>
    <message>
        <source>Import FBX</source>
        <translation>Importer FBX</translation>
    </message>
    <message>
        <source>Export FBX</source>
        <translation>Exporter FBX</translation>
    </message>
    <message>
        <source>Export OBJ</source>
        <translation>Exporter OBJ</translation>
    </message>
    <message>
        <source>Export OBJ Animation</source>
        <translation>Exporter une animation OBJ</translation>
    </message>
    <message>
        <source>Export Maya Cache (.mc)</source>
        <translation>Exporter un cache Maya (.mc)</translation>
    </message>
    <message>
        <source>Export Point Cache (.pc2)</source>
        <translation>Exporter un cache de points (.pc2)</translation>
    </message>
    <message>
        <source>Export MDD Cache (.mdd)</source>
        <translation>Exporter un cache MDD (.mdd)</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>millimètres</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>centimètres</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pieds</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>mètres</translation>
    </message>
    <message>
        <source>Poser units of 8 ft</source>
        <translation>unités Poser de 8 pi</translation>
    </message>
    <message>
        <source>Poser units of 8.6 ft</source>
        <translation>unités Poser de 8,6 pi</translation>
    </message>
    <message>
        <source>units of %1 mm</source>
        <translation>unités de %1 mm</translation>
    </message>
    <message>
        <source>Coordinates in the file: %1</source>
        <translation>Coordonnées dans le fichier : %1</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>Vêtement</translation>
    </message>
</context>
<context>
    <name>DialogMultiview</name>
    <message>
        <source>Multiview</source>
        <translation>Multivue</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>3D Garment Window Size</source>
        <translation>Taille de la fenêtre 3D du vêtement</translation>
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
        <translation>Lettre </translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Légal</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>Tabloïd</translation>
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
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Width </source>
        <translation>Largeur </translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>ppi</source>
        <translation>ppp</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>Arrière-plan transparent</translation>
    </message>
    <message>
        <source>Save Separate Images</source>
        <translation>Enregistrer des images séparées</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>View Count</source>
        <translation>Nombre de vues</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉINITIALISER</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Colorway</source>
        <translation>Coloris</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>Fenêtre 3D</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>Saisissez une valeur supérieure à 10.</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>millimètres</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centimètres</translation>
    </message>
    <message>
        <source>Please adjust the width value below</source>
        <translation>Veuillez ajuster la largeur ci-dessous</translation>
    </message>
    <message>
        <source>, or modify the resolution below </source>
        <translation>, ou modifier la résolution ci-dessous </translation>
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
        <translation>Boîte</translation>
    </message>
    <message>
        <source>Box Horizontal</source>
        <translation>Boîte horizontale</translation>
    </message>
    <message>
        <source>Box Vertical</source>
        <translation>Boîte verticale</translation>
    </message>
</context>
<context>
    <name>DialogPreference</name>
    <message>
        <source>Project File</source>
        <translation>Fichier de projet</translation>
    </message>
    <message>
        <source>PSP Folder</source>
        <translation>Dossier PSP</translation>
    </message>
    <message>
        <source>MSTP Folder</source>
        <translation>Dossier MSTP</translation>
    </message>
    <message>
        <source>SAP Folder</source>
        <translation>Dossier SAP</translation>
    </message>
    <message>
        <source>SMP Folder</source>
        <translation>Dossier SMP</translation>
    </message>
    <message>
        <source>AutoSave Folder</source>
        <translation>Dossier d&apos;enregistrement automatique</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>Dossier temporaire</translation>
    </message>
    <message>
        <source>Custom Palette Folder</source>
        <translation>Dossier de palettes personnalisées</translation>
    </message>
    <message>
        <source>The program must be restarted for the changes to take effect.</source>
        <translation>Le programme doit être redémarré pour que les modifications prennent effet.</translation>
    </message>
    <message>
        <source>Reset user settings?</source>
        <translation>Réinitialiser les réglages utilisateur ?</translation>
    </message>
    <message>
        <source>This Shortcut already exists. Replace the existing Shortcut Key?</source>
        <translation>Ce raccourci existe déjà. Remplacer le raccourci existant ?</translation>
    </message>
    <message>
        <source>This key cannot be registered as a shortcut.</source>
        <translation>Cette touche ne peut pas servir de raccourci.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panoramique</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Permission access denied to the selected folder. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>Accès refusé au dossier sélectionné. Veuillez choisir un autre dossier pour les fichiers temporaires.  Un dossier temporaire est nécessaire au bon fonctionnement du programme.</translation>
    </message>
    <message>
        <source>This setting is set to </source>
        <translation>Ce réglage vaut </translation>
    </message>
    <message>
        <source> and cannot be applied.</source>
        <translation> et ne peut pas être appliqué.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
        <translation>Maj</translation>
    </message>
    <message>
        <source>Left Mouse Button + Alt</source>
        <translation>Bouton gauche de la souris + Alt</translation>
    </message>
    <message>
        <source>Right Mouse Button</source>
        <translation>Bouton droit de la souris</translation>
    </message>
    <message>
        <source>Middle Mouse Button</source>
        <translation>Bouton central de la souris</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Réglages utilisateur</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉINITIALISER</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Graphic Options</source>
        <translation>Graphisme</translation>
    </message>
    <message>
        <source>View Controls</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Default Files</source>
        <translation>Fichiers types</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>Utiliser les shaders</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Afficher l&apos;ombre</translation>
    </message>
    <message>
        <source>Use Normal Map</source>
        <translation>Utiliser la carte normale</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>Utiliser les VBO</translation>
    </message>
    <message>
        <source>ANTIALIASING</source>
        <translation>ANTICRÉNELAGE</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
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
        <translation>Vous devez redémarrer le programme pour que les modifications prennent effet.</translation>
    </message>
    <message>
        <source>PAN</source>
        <translation>PANORAMIQUE</translation>
    </message>
    <message>
        <source>User Preset</source>
        <translation>Préréglage utilisateur</translation>
    </message>
    <message>
        <source>Default Preset</source>
        <translation>Préréglage par défaut</translation>
    </message>
    <message>
        <source>Maya Preset</source>
        <translation>Préréglage Maya</translation>
    </message>
    <message>
        <source>3ds Max Preset</source>
        <translation>Préréglage 3ds Max</translation>
    </message>
    <message>
        <source>Style Cad Preset</source>
        <translation>Préréglage Style Cad</translation>
    </message>
    <message>
        <source>Tablet Preset</source>
        <translation>Préréglage tablette</translation>
    </message>
    <message>
        <source>Axis Movement Key</source>
        <translation>Touche de déplacement sur un axe</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>ZOOM</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>ROTATE (3D Garment Window Only)</source>
        <translation>ROTATION (fenêtre 3D du vêtement uniquement)</translation>
    </message>
    <message>
        <source>POP-UP</source>
        <translation>MENU CONTEXTUEL</translation>
    </message>
    <message>
        <source>Avatar &amp; Garment</source>
        <translation>Avatar &amp; vêtement</translation>
    </message>
    <message>
        <source>Project File (*.ZPrj)</source>
        <translation>Fichier de projet (*.ZPrj)</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matières</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tissu</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>Propriétés physiques</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Style de point</translation>
    </message>
    <message>
        <source>Topstitch (*.MSTP)</source>
        <translation>Surpiqûre (*.MSTP)</translation>
    </message>
    <message>
        <source>Seam Allowance &amp; Puckering (*.SAP)</source>
        <translation>Marge de couture &amp; fronces (*.SAP)</translation>
    </message>
    <message>
        <source>Simulation Property</source>
        <translation>Propriétés de simulation</translation>
    </message>
    <message>
        <source>Simulation Property (*.smp)</source>
        <translation>Propriétés de simulation (*.smp)</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Enregistrement automatique</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Chemin du fichier</translation>
    </message>
    <message>
        <source>Folder Path</source>
        <translation>Chemin du dossier</translation>
    </message>
    <message>
        <source>Custom Color Palette</source>
        <translation>Palette de couleurs personnalisée</translation>
    </message>
    <message>
        <source>Palette File (*.aco)</source>
        <translation>Fichier de palette (*.aco)</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>Default Arrangement Shape Type</source>
        <translation>Forme de placement par défaut</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>À plat</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Default Arrangement Point Size</source>
        <translation>Taille par défaut des points de placement</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patron</translation>
    </message>
    <message>
        <source>Default Particle Distance</source>
        <translation>Distance entre particules par défaut</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Maillage</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Quadrangle</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>centimètre</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>millimètre</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Keep the latest stitch properties</source>
        <translation>Conserver les dernières propriétés de couture</translation>
    </message>
    <message>
        <source>View Point</source>
        <translation>Point de vue</translation>
    </message>
    <message>
        <source>Default AxisY Position</source>
        <translation>Position par défaut sur l&apos;axe Y</translation>
    </message>
    <message>
        <source>Default AxisX Angle</source>
        <translation>Angle par défaut sur l&apos;axe X</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>Manipulateur</translation>
    </message>
    <message>
        <source>Unified Gizmo</source>
        <translation>Manipulateur unifié</translation>
    </message>
    <message>
        <source>Divided Gizmo: Select(Q), Move(W), Rotate(E)</source>
        <translation>Manipulateur séparé : Sélection (Q), Déplacement (W), Rotation (E)</translation>
    </message>
    <message>
        <source>Selecting the Divided Gizmo will override any existing shortcuts associated with the Q,W, and E</source>
        <translation>Choisir le manipulateur séparé remplace tout raccourci existant associé aux touches Q, W et E</translation>
    </message>
</context>
<context>
    <name>DialogSaveHtml</name>
    <message>
        <source>Turntable For Web</source>
        <translation>Plateau tournant pour le Web</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Navigation Type</source>
        <translation>Type de navigation</translation>
    </message>
    <message>
        <source>Horizontal (360&quot;)</source>
        <translation>Horizontal (360°)</translation>
    </message>
    <message>
        <source>Horizontal &amp; Vertical (720&quot;)</source>
        <translation>Horizontal &amp; vertical (720°)</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>Arrière-plan transparent</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉINITIALISER</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>Saisissez une valeur supérieure à 10.</translation>
    </message>
</context>
<context>
    <name>DialogSelectSize</name>
    <message>
        <source>Import Pattern</source>
        <translation>Importer un patron</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Don&apos;t Rotate</source>
        <translation>Ne pas pivoter</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Pivoter dans le sens horaire</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>Pivoter dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DialogSelectionComboBox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>DialogSelector</name>
    <message>
        <source>Selector</source>
        <translation>Sélecteur</translation>
    </message>
</context>
<context>
    <name>DialogSnapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>Vue actuelle</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>Multivue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>FabricItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>Appliquer aux patrons sélectionnés</translation>
    </message>
</context>
<context>
    <name>FabricListWidget</name>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIER</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>APPLIQUER</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Appliquer à un nouveau tissu</translation>
    </message>
    <message>
        <source>Failed to start the Webcam.</source>
        <translation>Impossible de démarrer la webcam.</translation>
    </message>
    <message>
        <source>Failed to get a picture from the Webcam.</source>
        <translation>Impossible d&apos;obtenir une image de la webcam.</translation>
    </message>
</context>
<context>
    <name>FabricPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Roll Width</source>
        <translation>Laize</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>Propriétés physiques</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tissu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matière</translation>
    </message>
    <message>
        <source>Reset Material</source>
        <translation>Réinitialiser la matière</translation>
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
        <source>Side</source>
        <translation>Côté</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
</context>
<context>
    <name>FabricSelectorWidget</name>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tissu</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>The specified path for Favorites is incorrect for this version. Migrate Favorites from the previous version? Folders previously added to Favorites will not be affected.</source>
        <translation>Le chemin indiqué pour les Favoris ne convient pas à cette version. Migrer les Favoris de la version précédente ? Les dossiers déjà ajoutés aux Favoris ne seront pas modifiés.</translation>
    </message>
    <message>
        <source>Migration has been completed.</source>
        <translation>La migration est terminée.</translation>
    </message>
</context>
<context>
    <name>FinderFavoriteList</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select  Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Do you want to delete favorites?</source>
        <translation>Voulez-vous supprimer les favoris ?</translation>
    </message>
    <message>
        <source>Do you want to reset favorites?</source>
        <translation>Voulez-vous réinitialiser les favoris ?</translation>
    </message>
</context>
<context>
    <name>FinderListWidgetItem</name>
    <message>
        <source>Copy the path</source>
        <translation>Copier le chemin</translation>
    </message>
</context>
<context>
    <name>FinderView</name>
    <message>
        <source>The folder assigned to Favorites does not exist.  The contents of the folder cannot be viewed.</source>
        <translation>Le dossier attribué aux Favoris n&apos;existe pas.  Son contenu ne peut pas être affiché.</translation>
    </message>
</context>
<context>
    <name>FinderViewFileProvider</name>
    <message>
        <source>Cannot move to the root folder.</source>
        <translation>Impossible d&apos;aller au dossier racine.</translation>
    </message>
    <message>
        <source>No read permission.</source>
        <translation>Pas d&apos;autorisation de lecture.</translation>
    </message>
    <message>
        <source>Please drop image files onto a pattern.</source>
        <translation>Veuillez déposer les fichiers image sur un patron.</translation>
    </message>
    <message>
        <source>File type not supported.</source>
        <translation>Type de fichier non pris en charge.</translation>
    </message>
</context>
<context>
    <name>ImportOBJ</name>
    <message>
        <source>Import OBJ</source>
        <translation>Importer OBJ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Single Object</source>
        <translation>Objet unique</translation>
    </message>
    <message>
        <source>Multiple Objects</source>
        <translation>Objets multiples</translation>
    </message>
    <message>
        <source>Unweld</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Souder</translation>
    </message>
    <message>
        <source>Weld Selected Patterns</source>
        <translation>Souder les patrons sélectionnés</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Épais</translation>
    </message>
    <message>
        <source>Unified UV Coordinates</source>
        <translation>Coordonnées UV unifiées</translation>
    </message>
    <message>
        <source>Include Internal Shape</source>
        <translation>Inclure les formes internes</translation>
    </message>
    <message>
        <source>Load as Avatar</source>
        <translation>Charger comme avatar</translation>
    </message>
    <message>
        <source>Load as Scenes &amp;&amp; Props</source>
        <translation>Charger comme scènes &amp;&amp; accessoires</translation>
    </message>
    <message>
        <source>Load as Morph Target</source>
        <translation>Charger comme cible de morphing</translation>
    </message>
    <message>
        <source>Morphing Frame Count</source>
        <translation>Nombre d&apos;images du morphing</translation>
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
        <translation> i/s</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Cloth Animation</source>
        <translation>Animation du tissu</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Cache Animation(MC)</source>
        <translation>Animation en cache (MC)</translation>
    </message>
    <message>
        <source>mm (Default)</source>
        <translation>mm (par défaut)</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>cm (DAZ Studio)</source>
        <translation>cm (DAZ Studio)</translation>
    </message>
    <message>
        <source>8 ft (Poser)</source>
        <translation>8 pi (Poser)</translation>
    </message>
    <message>
        <source>in</source>
        <translation>po</translation>
    </message>
    <message>
        <source>8.6 ft (Poser)</source>
        <translation>8,6 pi (Poser)</translation>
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
        <translation>Échelle automatique</translation>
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
        <translation>X (haut)</translation>
    </message>
    <message>
        <source>Y (Up)</source>
        <translation>Y (haut)</translation>
    </message>
    <message>
        <source>Z (Up)</source>
        <translation>Z (haut)</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>Plage entière</translation>
    </message>
    <message>
        <source>Play Region Only</source>
        <translation>Plage de lecture seule</translation>
    </message>
    <message>
        <source>Save with Texture Files (.zip)</source>
        <translation>Enregistrer avec les textures (.zip)</translation>
    </message>
    <message>
        <source>Save with Meta Data (.xml)</source>
        <translation>Enregistrer avec les métadonnées (.xml)</translation>
    </message>
    <message>
        <source>Diffuse Color Combined on Texture</source>
        <translation>Couleur diffuse combinée à la texture</translation>
    </message>
    <message>
        <source>Exclude Ambient Color (for Modo)</source>
        <translation>Exclure la couleur ambiante (pour Modo)</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉINITIALISER</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>NoticeListFrame</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PageMaterial</name>
    <message>
        <source>Use Same Material as Front</source>
        <translation>Même matière que l&apos;endroit</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>Carte normale</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>Désaturation</translation>
    </message>
    <message>
        <source>Shadow Intensity</source>
        <translation>Intensité de l&apos;ombre</translation>
    </message>
    <message>
        <source>Shadow Brightness</source>
        <translation>Luminosité de l&apos;ombre</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Couleur spéculaire</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>Specular Map</source>
        <translation>Carte spéculaire</translation>
    </message>
    <message>
        <source>Emission Color</source>
        <translation>Couleur d&apos;émission</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>Couleur diffuse</translation>
    </message>
    <message>
        <source>Diffuse Map</source>
        <translation>Carte diffuse</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>Couleur ambiante</translation>
    </message>
    <message>
        <source>Ambient Map</source>
        <translation>Carte ambiante</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>Transformation de la texture</translation>
    </message>
</context>
<context>
    <name>PagePhysical</name>
    <message>
        <source>Stretch-Weft</source>
        <translation>Étirement trame</translation>
    </message>
    <message>
        <source>Stiffness (g/s2)</source>
        <translation>Rigidité (g/s2)</translation>
    </message>
    <message>
        <source>Stretch-Warp</source>
        <translation>Étirement chaîne</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Cisaillement</translation>
    </message>
    <message>
        <source>Bending-Weft</source>
        <translation>Flexion trame</translation>
    </message>
    <message>
        <source>Bending-Warp</source>
        <translation>Flexion chaîne</translation>
    </message>
    <message>
        <source>Buckling Ratio-Weft</source>
        <translation>Taux de flambage trame</translation>
    </message>
    <message>
        <source>Length Ratio [0~1]</source>
        <translation>Rapport de longueur [0~1]</translation>
    </message>
    <message>
        <source>Buckling Ratio-Warp</source>
        <translation>Taux de flambage chaîne</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Weft</source>
        <translation>Rigidité au flambage trame</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Warp</source>
        <translation>Rigidité au flambage chaîne</translation>
    </message>
    <message>
        <source>Internal Damping</source>
        <translation>Amortissement interne</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Friction Coefficient</source>
        <translation>Coefficient de frottement</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>Échec de l&apos;enregistrement du fichier.</translation>
    </message>
</context>
<context>
    <name>PagePuckering</name>
    <message>
        <source>Side</source>
        <translation>Côté</translation>
    </message>
    <message>
        <source>Puckering Preset</source>
        <translation>Préréglage de fronces</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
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
        <translation>Angle</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Normal Map Angle</source>
        <translation>Angle de la carte normale</translation>
    </message>
    <message>
        <source>Normal Map Width</source>
        <translation>Largeur de la carte normale</translation>
    </message>
    <message>
        <source>Normal Map Height</source>
        <translation>Hauteur de la carte normale</translation>
    </message>
    <message>
        <source>Specular Map Angle</source>
        <translation>Angle de la carte spéculaire</translation>
    </message>
    <message>
        <source>Specular Map Width</source>
        <translation>Largeur de la carte spéculaire</translation>
    </message>
    <message>
        <source>Specular Map Height</source>
        <translation>Hauteur de la carte spéculaire</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Verrouiller les proportions</translation>
    </message>
</context>
<context>
    <name>PatternPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Pli</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Force du pli</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Angle du pli</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Rendu du pli</translation>
    </message>
    <message>
        <source>Selected Line</source>
        <translation>Ligne sélectionnée</translation>
    </message>
    <message>
        <source>2D Line Length</source>
        <translation>Longueur de ligne 2D</translation>
    </message>
    <message>
        <source>    + Symmetric Line Length</source>
        <translation>    + longueur de la ligne symétrique</translation>
    </message>
    <message>
        <source>3D Line Length</source>
        <translation>Longueur de ligne 3D</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Élastique</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Segment Length</source>
        <translation>Longueur de segment</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Longueur totale</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Ruban de couture</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>Géométrie du côté courbe</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>Courbure (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>Double face</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>Propriétés de simulation</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>Distance entre particules (mm)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Shrinkage Weft</source>
        <translation>Retrait trame</translation>
    </message>
    <message>
        <source>Shrinkage Warp</source>
        <translation>Retrait chaîne</translation>
    </message>
    <message>
        <source>Thickness - Simulation (mm)</source>
        <translation>Épaisseur - simulation (mm)</translation>
    </message>
    <message>
        <source>Thickness - Rendering (mm)</source>
        <translation>Épaisseur - rendu (mm)</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tissu</translation>
    </message>
    <message>
        <source>Grain Direction</source>
        <translation>Sens du droit-fil</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>Type de maillage</translation>
    </message>
    <message>
        <source>Face Count</source>
        <translation>Nombre de faces</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>Nombre de sommets</translation>
    </message>
    <message>
        <source>Input a value higher than 0.</source>
        <translation>Saisissez une valeur supérieure à 0.</translation>
    </message>
    <message>
        <source>Particle Distance is below 5mm. It slows down the simulation. Continue?</source>
        <translation>La distance entre particules est inférieure à 5 mm, ce qui ralentit la simulation. Continuer ?</translation>
    </message>
    <message>
        <source>When Layer settings are applied to patterns, they will be indicated in fluorescent green. Once the garments are draped in the desired order, please change the Layer values back to 0 for stable Simulation. </source>
        <translation>Les patrons auxquels des réglages de couche sont appliqués sont signalés en vert fluo. Une fois les vêtements drapés dans l&apos;ordre voulu, remettez les valeurs de couche à 0 pour une simulation stable. </translation>
    </message>
    <message>
        <source> (Once the desired Simulation has been achieved, returning the Layer values back to 0 will not effect the drape of the garment.)</source>
        <translation> (Une fois la simulation voulue obtenue, remettre les valeurs de couche à 0 ne modifie pas le drapé du vêtement.)</translation>
    </message>
    <message>
        <source>Bond/Skive</source>
        <translation>Collage/amincissage</translation>
    </message>
    <message>
        <source>Bond</source>
        <translation>Collage</translation>
    </message>
    <message>
        <source>Skive</source>
        <translation>Amincissage</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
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
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>PreviewItemWidget</name>
    <message>
        <source>Front</source>
        <translation>Endroit</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>Vue 3/4</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Dessus</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dessous</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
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
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>PreviewNoticeWindow</name>
    <message>
        <source>NEW IN VD5</source>
        <translation>NOUVEAU DANS VD5</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Import xTex File</source>
        <translation>Importer un fichier xTex</translation>
    </message>
    <message>
        <source>Displacement Map / Alpha Map is not supported.</source>
        <translation>Les cartes de déplacement et alpha ne sont pas prises en charge.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Vizoo .xTex Files (*.xTex)</source>
        <translation>Fichiers Vizoo .xTex (*.xTex)</translation>
    </message>
    <message>
        <source>See More</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Fit UV Guide to Selected</source>
        <translation>Ajuster le guide UV à la sélection</translation>
    </message>
    <message>
        <source>Lock/Unlock UV Guide</source>
        <translation>Verrouiller/déverrouiller le guide UV</translation>
    </message>
    <message>
        <source>Thread Length (mm)</source>
        <translation>Longueur du fil (mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>Longueur du fil (cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>Longueur du fil (pouce)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matière</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Longueur de ligne</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>Distance entre particules (mm)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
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
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>Transformation de la texture</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Verrouiller les proportions</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>Volume de placement</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>Type d&apos;élément</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Force du pli</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Angle du pli</translation>
    </message>
    <message>
        <source>Sewing Line Type</source>
        <translation>Type de ligne de couture</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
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
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Wrap Direction</source>
        <translation>Sens d&apos;enroulement</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>Nom d&apos;articulation 0</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>Nom d&apos;articulation 1</translation>
    </message>
    <message>
        <source>Radius X</source>
        <translation>Rayon X</translation>
    </message>
    <message>
        <source>Radius Y</source>
        <translation>Rayon Y</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Activate Grid</source>
        <translation>Activer la grille</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Activate Snapping</source>
        <translation>Activer le magnétisme</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>Nom du patron</translation>
    </message>
    <message>
        <source>Base Line</source>
        <translation>Ligne de base</translation>
    </message>
    <message>
        <source>Seam Line Length</source>
        <translation>Longueur de la ligne de couture</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Maillage</translation>
    </message>
    <message>
        <source>Picking Point</source>
        <translation>Point de saisie</translation>
    </message>
    <message>
        <source>Arrow Key Movement</source>
        <translation>Déplacement aux flèches</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Decay [0 ~ 100]</source>
        <translation>Atténuation [0 ~ 100]</translation>
    </message>
    <message>
        <source>Frequency (sec)</source>
        <translation>Fréquence (s)</translation>
    </message>
    <message>
        <source>Turbulence [0 ~ 100]</source>
        <translation>Turbulence [0 ~ 100]</translation>
    </message>
    <message>
        <source>Light Type</source>
        <translation>Type de lumière</translation>
    </message>
    <message>
        <source>Position/Direction</source>
        <translation>Position/direction</translation>
    </message>
    <message>
        <source>Attached On Camera</source>
        <translation>Attachée à la caméra</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>Couleur ambiante</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>Couleur diffuse</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Couleur spéculaire</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>Champ de vision</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>Type de mesure</translation>
    </message>
    <message>
        <source>Measurement Infomation</source>
        <translation>Informations de mesure</translation>
    </message>
    <message>
        <source>Basic Length</source>
        <translation>Longueur simple</translation>
    </message>
    <message>
        <source>Surface Length</source>
        <translation>Longueur en surface</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Type d&apos;objet</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Axis Conversion</source>
        <translation>Conversion des axes</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Select All Patterns</source>
        <translation>Sélectionner tous les patrons</translation>
    </message>
    <message>
        <source>Select All Avatars</source>
        <translation>Sélectionner tous les avatars</translation>
    </message>
    <message>
        <source>Select All Graphics</source>
        <translation>Sélectionner tous les graphiques</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>SUPPR</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OUVRIR</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>AJUSTER</translation>
    </message>
    <message>
        <source>Failed to read the xTex file.</source>
        <translation>Impossible de lire le fichier xTex.</translation>
    </message>
</context>
<context>
    <name>QtView2D</name>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>L&apos;application de textures n&apos;est possible qu&apos;en mode Simulation.</translation>
    </message>
    <message>
        <source>Internal shapes should be placed inside a pattern.</source>
        <translation>Les formes internes doivent être placées à l&apos;intérieur d&apos;un patron.</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>Ajouter un graphique</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Offset value should be greater than</source>
        <translation>La valeur de décalage doit être supérieure à</translation>
    </message>
    <message>
        <source>A circle needs a diameter greater than 0.</source>
        <translation>Le diamètre d&apos;un cercle doit être supérieur à 0.</translation>
    </message>
</context>
<context>
    <name>QtView3D</name>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Avatar motion has been interrupted. Restart the motion?</source>
        <translation>Le mouvement de l&apos;avatar a été interrompu. Relancer le mouvement ?</translation>
    </message>
    <message>
        <source>Garment simulation is currently turned off. Do you want to Simulate?</source>
        <translation>La simulation du vêtement est désactivée. Voulez-vous simuler ?</translation>
    </message>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>L&apos;application de textures n&apos;est possible qu&apos;en mode Simulation.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>Ajouter un graphique</translation>
    </message>
</context>
<context>
    <name>QtViewHQ</name>
    <message>
        <source>Reflecting the scene</source>
        <translation>Prise en compte de la scène</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>Échec de l&apos;enregistrement de l&apos;image</translation>
    </message>
    <message>
        <source>The render window draws with the external renderer %1, which is not installed: it was looked for at %2.</source>
        <translation>La fenêtre de rendu utilise le moteur de rendu externe %1, qui n&apos;est pas installé : il a été cherché dans %2.</translation>
    </message>
</context>
<context>
    <name>RenderPropertyWidget</name>
    <message>
        <source>Render</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Width (Pixels)</source>
        <translation>Largeur (pixels)</translation>
    </message>
    <message>
        <source>Height (Pixels)</source>
        <translation>Hauteur (pixels)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Resolution (ppi)</source>
        <translation>Résolution (ppp)</translation>
    </message>
    <message>
        <source>Render Quality</source>
        <translation>Qualité du rendu</translation>
    </message>
    <message>
        <source>Quality (%)</source>
        <translation>Qualité (%)</translation>
    </message>
    <message>
        <source>Antialiasing Samples</source>
        <translation>Échantillons d&apos;anticrénelage</translation>
    </message>
    <message>
        <source>Max GI Bounce</source>
        <translation>Rebonds GI max.</translation>
    </message>
    <message>
        <source>Max MC Rays</source>
        <translation>Rayons MC max.</translation>
    </message>
    <message>
        <source>Max IC Rays</source>
        <translation>Rayons IC max.</translation>
    </message>
    <message>
        <source>Use Secondary Irradiance Cache</source>
        <translation>Utiliser le cache d&apos;irradiance secondaire</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
</context>
<context>
    <name>SaveOption</name>
    <message>
        <source>Animation Save</source>
        <translation>Enregistrement de l&apos;animation</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>Plage entière</translation>
    </message>
    <message>
        <source>Play Region only</source>
        <translation>Plage de lecture seule</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>SeamLineStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>Prolonger le début</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>Prolonger la fin</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Stitch Style Direction</source>
        <translation>Sens du style de point</translation>
    </message>
</context>
<context>
    <name>SelectConveterRefreshFile</name>
    <message>
        <source>Update Pattern</source>
        <translation>Mettre à jour le patron</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>SelectTreeCtrl</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
</context>
<context>
    <name>ShapePropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Longueur de ligne</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Élastique</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Pli</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Ruban de couture</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>Stretch (g/s^2)</source>
        <translation>Étirement (g/s^2)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>Géométrie du côté courbe</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>Courbure (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>Double face</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Force du pli</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Angle du pli</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Rendu du pli</translation>
    </message>
</context>
<context>
    <name>SimulationPropertyWidget</name>
    <message>
        <source>Simulation Properties</source>
        <translation>Propriétés de simulation</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Time Step</source>
        <translation>Pas de temps</translation>
    </message>
    <message>
        <source>Number of Simulation</source>
        <translation>Nombre de simulations</translation>
    </message>
    <message>
        <source>CG Finish Condition</source>
        <translation>Condition d&apos;arrêt CG</translation>
    </message>
    <message>
        <source>CG Iteration Count</source>
        <translation>Nombre d&apos;itérations CG</translation>
    </message>
    <message>
        <source>CG Residual</source>
        <translation>Résidu CG</translation>
    </message>
    <message>
        <source>Self Collision Iteration Count</source>
        <translation>Itérations d&apos;auto-collision</translation>
    </message>
    <message>
        <source>Air Damping</source>
        <translation>Amortissement de l&apos;air</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Number Of CPU In Use</source>
        <translation>Nombre de processeurs utilisés</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Collision</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Avatar-Cloth Collision Detection</source>
        <translation>Détection des collisions avatar-tissu</translation>
    </message>
    <message>
        <source>Triangle-Vertex</source>
        <translation>Triangle-sommet</translation>
    </message>
    <message>
        <source>Vertex-Triangle</source>
        <translation>Sommet-triangle</translation>
    </message>
    <message>
        <source>Self-Collision Detection</source>
        <translation>Détection des auto-collisions</translation>
    </message>
    <message>
        <source>Edge-Edge</source>
        <translation>Arête-arête</translation>
    </message>
    <message>
        <source>Avoidance Stiffness</source>
        <translation>Rigidité d&apos;évitement</translation>
    </message>
    <message>
        <source>Proximity Detection</source>
        <translation>Détection de proximité</translation>
    </message>
    <message>
        <source>Intersection Resolution</source>
        <translation>Résolution des intersections</translation>
    </message>
    <message>
        <source>Layer-Based Collision Detection</source>
        <translation>Détection des collisions par couche</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
</context>
<context>
    <name>SketchPropertyWidget</name>
    <message>
        <source>Basic Information</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Line Type</source>
        <translation>Type de ligne</translation>
    </message>
</context>
<context>
    <name>StitchPropertyWidget</name>
    <message>
        <source>Use this Stitch</source>
        <translation>Utiliser ce point</translation>
    </message>
    <message>
        <source>Stitch Width</source>
        <translation>Largeur du point</translation>
    </message>
    <message>
        <source>Offset (in)</source>
        <translation>Décalage (po)</translation>
    </message>
    <message>
        <source>Length (SPI)</source>
        <translation>Longueur (PPP)</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Thread Thickness</source>
        <translation>Épaisseur du fil</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Number of Lines</source>
        <translation>Nombre de lignes</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Puckering</source>
        <translation>Fronces</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Style de point</translation>
    </message>
    <message>
        <source>Length (Pick Interval)</source>
        <translation>Longueur (intervalle de piqûre)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size-Cotton Count</source>
        <translation>Grosseur - titre coton</translation>
    </message>
    <message>
        <source>Ply </source>
        <translation>Bouts </translation>
    </message>
    <message>
        <source>Size-Tex</source>
        <translation>Grosseur - tex</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertySelectorWidget</name>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Stitch Style Property</source>
        <translation>Propriétés du style de point</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on a Topstitch.</source>
        <translation>Le style de point doit être placé sur une surpiqûre.</translation>
    </message>
    <message>
        <source>Invalid Stitch Style Property Index.</source>
        <translation>Indice de propriété de style de point non valide.</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertyWidget</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Failed to save due to multiple selections. Only select one item.</source>
        <translation>Échec de l&apos;enregistrement : plusieurs éléments sont sélectionnés. N&apos;en sélectionnez qu&apos;un.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Failed to save STP File. Couldn&apos;t find the selected Stitch Style Property.</source>
        <translation>Échec de l&apos;enregistrement du fichier STP. La propriété de style de point sélectionnée est introuvable.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Style de point</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Point</translation>
    </message>
</context>
<context>
    <name>VLColorPalette</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Custom Palette cannot be saved.</source>
        <translation>La palette personnalisée ne peut pas être enregistrée.</translation>
    </message>
    <message>
        <source>Press OK to select a folder to save the Custom Palette.</source>
        <translation>Appuyez sur OK pour choisir un dossier où enregistrer la palette personnalisée.</translation>
    </message>
    <message>
        <source>Press Cancel to close the Color Dialog.</source>
        <translation>Appuyez sur Annuler pour fermer la boîte de couleur.</translation>
    </message>
    <message>
        <source>Save Custom Palette</source>
        <translation>Enregistrer la palette personnalisée</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchChip</name>
    <message>
        <source>Color Swatch Name</source>
        <translation>Nom de l&apos;échantillon de couleur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchFileReader</name>
    <message>
        <source>The swatch file ends inside colour %1.</source>
        <translation>Le fichier d&apos;échantillons se termine au milieu de la couleur %1.</translation>
    </message>
    <message>
        <source>The swatch file is too large.</source>
        <translation>Le fichier d&apos;échantillons est trop volumineux.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Enregistrer la palette</translation>
    </message>
    <message>
        <source>Palette Files (*.aco)</source>
        <translation>Fichiers de palette (*.aco)</translation>
    </message>
    <message>
        <source>Failed to load the palette &quot;%1&quot;.
%2</source>
        <translation>Échec du chargement de la palette « %1 ».
%2</translation>
    </message>
    <message>
        <source>The file is no swatch file: it starts with neither version 1 nor 2.</source>
        <translation>Le fichier n&apos;est pas un fichier d&apos;échantillons : il ne commence ni par la version 1 ni par la version 2.</translation>
    </message>
    <message>
        <source>The swatch file&apos;s count of blocks is damaged.</source>
        <translation>Le nombre de blocs du fichier d&apos;échantillons est endommagé.</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>Le type de couleur LAB n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>It holds no colour this program can show.</source>
        <translation>Il ne contient aucune couleur que ce programme peut afficher.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Impossible d&apos;écrire dans le dossier.</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPalette</name>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>Le type de couleur LAB n&apos;est pas pris en charge.</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPaletteFrame</name>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>Copier dans la palette personnalisée</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing custom color swatches.</source>
        <translation>Choisissez « Nouveau » pour supprimer les échantillons de couleur personnalisés existants.</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing custom color swatches.</source>
        <translation>Choisissez « Ajouter » pour conserver les échantillons de couleur personnalisés existants.</translation>
    </message>
</context>
<context>
    <name>VLComboBox</name>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
</context>
<context>
    <name>VLCustomColorPalette</name>
    <message>
        <source>   ADD</source>
        <translation>   AJOUT</translation>
    </message>
    <message>
        <source>Add to Custom Palette</source>
        <translation>Ajouter à la palette personnalisée</translation>
    </message>
    <message>
        <source>   DEL</source>
        <translation>   SUPPR</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Supprimer la couleur</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Ouvrir une palette</translation>
    </message>
    <message>
        <source>Save as Palette</source>
        <translation>Enregistrer comme palette</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>Réinitialiser la palette personnalisée</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing color swatches.</source>
        <translation>Choisissez « Nouveau » pour supprimer les échantillons de couleur existants.</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing color swatches.</source>
        <translation>Choisissez « Ajouter » pour conserver les échantillons de couleur existants.</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>Le type de couleur LAB n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Success to save ACO file.</source>
        <translation>Fichier ACO enregistré.</translation>
    </message>
    <message>
        <source>Failed to save ACO file. Try again.</source>
        <translation>Échec de l&apos;enregistrement du fichier ACO. Réessayez.</translation>
    </message>
    <message>
        <source>Resetting the Custom Palette will delete existing color swatches.</source>
        <translation>Réinitialiser la palette personnalisée supprimera les échantillons de couleur existants.</translation>
    </message>
    <message>
        <source>Reset the Custom Color Palette?</source>
        <translation>Réinitialiser la palette de couleurs personnalisée ?</translation>
    </message>
</context>
<context>
    <name>VLDockWidgetTitleBar</name>
    <message>
        <source>Dock</source>
        <translation>Ancrer</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Flottant</translation>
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
        <translation>Saisissez une valeur supérieure à 0.</translation>
    </message>
</context>
<context>
    <name>VLEditImage</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
</context>
<context>
    <name>VLEditImageNormalMap</name>
    <message>
        <source>Normal map from the texture</source>
        <translation>Carte normale issue de la texture</translation>
    </message>
</context>
<context>
    <name>VLPresetSelectWidget</name>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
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
        <translation>Sélectionner tout ce qui a la même propriété</translation>
    </message>
</context>
<context>
    <name>VLQTabWidgetEdit</name>
    <message>
        <source> Press &quot;+&quot; to add tabs.</source>
        <translation> Appuyez sur « + » pour ajouter des onglets.</translation>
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
        <translation>Appuyez sur Échap pour quitter la pipette.</translation>
    </message>
</context>
<context>
    <name>Velira::CheckToUpdate</name>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>The web service named no download page.</source>
        <translation>Le service web n&apos;a indiqué aucune page de téléchargement.</translation>
    </message>
</context>
<context>
    <name>Velira::CommentBalloon</name>
    <message>
        <source>3D Window does not exist</source>
        <translation>La fenêtre 3D n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>Velira::CrashHandleService</name>
    <message>
        <source>The program ended unexpectedly the last time it ran, and a crash report was written (%1). It holds the program&apos;s version and where in the program the crash happened, nothing of your work.

Send the crash report to the maker to help fix the problem?</source>
        <translation>Le programme s&apos;est arrêté de façon inattendue lors de sa dernière exécution, et un rapport de plantage a été écrit (%1). Il contient la version du programme et l&apos;endroit du programme où le plantage s&apos;est produit, rien de votre travail.

Envoyer le rapport de plantage à l&apos;éditeur pour aider à corriger le problème ?</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog3DGridBrightness</name>
    <message>
        <source>3D Grid Brightness</source>
        <translation>Luminosité de la grille 3D</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>Lignes de grille</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉINITIALISER</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>Velira::DialogAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About </source>
        <translation>À propos de </translation>
    </message>
</context>
<context>
    <name>Velira::DialogComment</name>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Reverse Direction</source>
        <translation>Inverser le sens</translation>
    </message>
    <message>
        <source>Extend </source>
        <translation>Prolonger </translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateCircle</name>
    <message>
        <source>Create Circle</source>
        <translation>Créer un cercle</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreatePolygon</name>
    <message>
        <source>Create Polygon</source>
        <translation>Créer un polygone</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>CANCEl</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Create Internal Polygon</source>
        <translation>Créer un polygone interne</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateRectangle</name>
    <message>
        <source>Create Rectangle</source>
        <translation>Créer un rectangle</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditScale</name>
    <message>
        <source>Transform</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Dimension</translation>
    </message>
</context>
<context>
    <name>Velira::DialogMessageBox</name>
    <message>
        <source>Do not show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Ouvrir une palette</translation>
    </message>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>Copier dans la palette personnalisée</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>Réinitialiser la palette personnalisée</translation>
    </message>
    <message>
        <source>Please describe what you were working on when the problem occurred.</source>
        <translation>Veuillez décrire ce que vous faisiez lorsque le problème est survenu.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad</name>
    <message>
        <source>Load Pose &amp; Size</source>
        <translation>Charger pose &amp; taille</translation>
    </message>
    <message>
        <source>Do you want to load Pose and Size file too?</source>
        <translation>Voulez-vous aussi charger le fichier de pose et de taille ?</translation>
    </message>
    <message>
        <source>For the same Avatar</source>
        <translation>Pour le même avatar</translation>
    </message>
    <message>
        <source>For the different size Avatar</source>
        <translation>Pour un avatar de taille différente</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad2</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Select load pose type.</source>
        <translation>Choisissez le type de chargement de pose.</translation>
    </message>
    <message>
        <source>Avatar Size + Joint Rotation &amp;&amp; Position</source>
        <translation>Taille d&apos;avatar + rotation &amp;&amp; position des articulations</translation>
    </message>
    <message>
        <source>Joint Rotation</source>
        <translation>Rotation des articulations</translation>
    </message>
    <message>
        <source>Transition Animation</source>
        <translation>Animation de transition</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation> i/s</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉINITIALISER</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPreviewWindow</name>
    <message>
        <source>Split</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>To the Start</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>To the End</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Audio Video Interleave Video File (*.avi)</source>
        <translation>Fichier vidéo Audio Video Interleave (*.avi)</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSelectSize</name>
    <message>
        <source>Multiple Sizes selected - Select only one size.</source>
        <translation>Plusieurs tailles sélectionnées - n&apos;en sélectionnez qu&apos;une.</translation>
    </message>
    <message>
        <source>No Size selected - Select a Size.</source>
        <translation>Aucune taille sélectionnée - sélectionnez une taille.</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSetLineLength</name>
    <message>
        <source>Split Line</source>
        <translation>Diviser la ligne</translation>
    </message>
    <message>
        <source>Split into two lines</source>
        <translation>Diviser en deux lignes</translation>
    </message>
    <message>
        <source>Shorter Line</source>
        <translation>Ligne la plus courte</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Longer Line</source>
        <translation>Ligne la plus longue</translation>
    </message>
    <message>
        <source>Split by length</source>
        <translation>Diviser par longueur</translation>
    </message>
    <message>
        <source>Segment length</source>
        <translation>Longueur de segment</translation>
    </message>
    <message>
        <source>Reverse direction</source>
        <translation>Inverser le sens</translation>
    </message>
    <message>
        <source>Uniform split</source>
        <translation>Division régulière</translation>
    </message>
    <message>
        <source>Number of lines</source>
        <translation>Nombre de lignes</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Longueur totale</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the length.</source>
        <translation>La ligne créée est trop courte.  Veuillez saisir une autre longueur.</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the number of segments.</source>
        <translation>La ligne créée est trop courte.  Veuillez saisir un autre nombre de segments.</translation>
    </message>
</context>
<context>
    <name>Velira::DialogTranslate</name>
    <message>
        <source>Create Sewing Line</source>
        <translation>Créer une ligne de couture</translation>
    </message>
    <message>
        <source>Moving Distance</source>
        <translation>Distance de déplacement</translation>
    </message>
    <message>
        <source>Distance Moved</source>
        <translation>Distance parcourue</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Longueur totale</translation>
    </message>
</context>
<context>
    <name>Velira::DialogVideoCapture</name>
    <message>
        <source>Video Capture</source>
        <translation>Capture vidéo</translation>
    </message>
    <message>
        <source>Avatar Window size</source>
        <translation>Taille de la fenêtre de l&apos;avatar</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Taille actuelle</translation>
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
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Counter-Clockwise</source>
        <translation>Sens antihoraire</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Turntable Video Capture</source>
        <translation>Capture vidéo en plateau tournant</translation>
    </message>
    <message>
        <source>Free-View Video Capture</source>
        <translation>Capture vidéo en vue libre</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog_Create_Dart</name>
    <message>
        <source>Create Dart</source>
        <translation>Créer une pince</translation>
    </message>
    <message>
        <source>Width (Left)</source>
        <translation>Largeur (gauche)</translation>
    </message>
    <message>
        <source>Width (Right)</source>
        <translation>Largeur (droite)</translation>
    </message>
    <message>
        <source>Height (Up)</source>
        <translation>Hauteur (haut)</translation>
    </message>
    <message>
        <source>Height (Down)</source>
        <translation>Hauteur (bas)</translation>
    </message>
</context>
<context>
    <name>Velira::HandedOverCommandLine</name>
    <message>
        <source>The command line of a later start of the program is not carried out: %1</source>
        <translation>La ligne de commande d&apos;un démarrage ultérieur du programme n&apos;est pas exécutée : %1</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>elle n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, which runs only from the program&apos;s own command line.</source>
        <translation>« %1 » est une option de test, qui ne s&apos;exécute que depuis la ligne de commande du programme lui-même.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the options a later start hands over.</source>
        <translation>« %1 » ne fait pas partie des options qu&apos;un démarrage ultérieur transmet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the full path of a file that exists.</source>
        <translation>« %1 » n&apos;est pas le chemin complet d&apos;un fichier existant.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a file that exists, not &quot;%2&quot;.</source>
        <translation>« %1 » demande le chemin complet d&apos;un fichier existant, et non « %2 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a garment (.zpac) or PacX (.pacx) file in a folder that exists, not &quot;%2&quot;.</source>
        <translation>« %1 » demande le chemin complet d&apos;un fichier de vêtement (.zpac) ou PacX (.pacx) dans un dossier existant, et non « %2 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; with &quot;-Save_Images_In_8Directions&quot; needs the full path of a folder that exists, not &quot;%2&quot;.</source>
        <translation>« %1 » avec « -Save_Images_In_8Directions » demande le chemin complet d&apos;un dossier existant, et non « %2 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a picture file (.png, .jpg, ...) in a folder that exists, not &quot;%2&quot;.</source>
        <translation>« %1 » demande le chemin complet d&apos;un fichier image (.png, .jpg, ...) dans un dossier existant, et non « %2 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs two whole numbers from %2 to %3, not &quot;%4&quot;.</source>
        <translation>« %1 » demande deux nombres entiers de %2 à %3, et non « %4 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>« %1 » demande un nombre de %2 à %3, et non « %4 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs 2, 8 or 25 sizes of four digits each, not &quot;%2&quot;.</source>
        <translation>« %1 » demande 2, 8 ou 25 tailles de quatre chiffres chacune, et non « %2 ».</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>La ligne de commande du programme n&apos;est pas exécutée : %1</translation>
    </message>
    <message>
        <source>it asks for more than %1 files to be opened.</source>
        <translation>elle demande l&apos;ouverture de plus de %1 fichiers.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, and the arguments after it are not the ones it takes.</source>
        <translation>« %1 » est une option de test, et les arguments qui la suivent ne sont pas ceux qu&apos;elle prend.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of the program.</source>
        <translation>« %1 » n&apos;est pas une option du programme.</translation>
    </message>
</context>
<context>
    <name>Velira::InitializeApplication</name>
    <message>
        <source>The program is already running.</source>
        <translation>Le programme est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>The web service has a page for you:
%1

Open it in the web browser?</source>
        <translation>Le service web a une page pour vous :
%1

L&apos;ouvrir dans le navigateur ?</translation>
    </message>
    <message>
        <source>Each start of the program runs on its own, and a later start cannot hand its files to this one: %1</source>
        <translation>Chaque démarrage du programme fonctionne seul, et un démarrage ultérieur ne peut pas transmettre ses fichiers à celui-ci : %1</translation>
    </message>
    <message>
        <source>it is longer than the %1 KB one start may hand over.</source>
        <translation>elle dépasse les %1 Ko qu&apos;un démarrage peut transmettre.</translation>
    </message>
    <message>
        <source>the program that answered belongs to another user.</source>
        <translation>le programme qui a répondu appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>it did not answer. It may be ending; start the program again once it has.</source>
        <translation>il n&apos;a pas répondu. Il est peut-être en train de se fermer ; redémarrez le programme une fois qu&apos;il l&apos;est.</translation>
    </message>
    <message>
        <source>The command line was not handed over to the running program: %1</source>
        <translation>La ligne de commande n&apos;a pas été transmise au programme en cours : %1</translation>
    </message>
    <message>
        <source>one of its arguments is empty.</source>
        <translation>l&apos;un de ses arguments est vide.</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>La ligne de commande du programme n&apos;est pas exécutée : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option the program takes after &quot;%2&quot;.</source>
        <translation>« %1 » n&apos;est pas une option que le programme prend après « %2 ».</translation>
    </message>
</context>
<context>
    <name>Velira::LocalPeer</name>
    <message>
        <source>no runtime folder of this user&apos;s own could be had: XDG_RUNTIME_DIR names none that can be used, and the one in the temporary folder &quot;%1&quot; is missing, shared or another user&apos;s.</source>
        <translation>aucun dossier d&apos;exécution propre à cet utilisateur n&apos;a pu être obtenu : XDG_RUNTIME_DIR n&apos;en désigne aucun d&apos;utilisable, et celui du dossier temporaire « %1 » est absent, partagé ou appartient à un autre utilisateur.</translation>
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
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>Velira::SendDefaultDataToServer</name>
    <message>
        <source>No web service is set up to receive reports.</source>
        <translation>Aucun service web n&apos;est configuré pour recevoir les rapports.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>Velira::SketchWidget</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodi</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>Barre d&apos;outils Simulation</translation>
    </message>
    <message>
        <source>Selection Toolbar</source>
        <translation>Barre d&apos;outils Sélection</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>Barre d&apos;outils Bâti</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>Barre d&apos;outils Placement</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>Barre d&apos;outils Mouvement</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>Barre d&apos;outils Mètre ruban d&apos;avatar</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>Barre d&apos;outils Mesure</translation>
    </message>
    <message>
        <source>3D Pattern Edit Toolbar</source>
        <translation>Barre d&apos;outils Modification 3D du patron</translation>
    </message>
    <message>
        <source>3D Sewing Toolbar</source>
        <translation>Barre d&apos;outils Couture 3D</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>Barre d&apos;outils Textures/graphiques</translation>
    </message>
    <message>
        <source>Press Toolbar</source>
        <translation>Barre d&apos;outils Repassage</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>Barre d&apos;outils Passepoil</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>Barre d&apos;outils Bouton</translation>
    </message>
    <message>
        <source>Capture Toolbar</source>
        <translation>Barre d&apos;outils Capture</translation>
    </message>
    <message>
        <source>3D Baseline Toolbar</source>
        <translation>Barre d&apos;outils Ligne de base 3D</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>Barre d&apos;outils Croquis</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>Barre d&apos;outils Patron</translation>
    </message>
    <message>
        <source>Sublayer Toolbar</source>
        <translation>Barre d&apos;outils Sous-couche</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>Barre d&apos;outils UV</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>Barre d&apos;outils Couture</translation>
    </message>
    <message>
        <source>Seam Tape Toolbar</source>
        <translation>Barre d&apos;outils Ruban de couture</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>Barre d&apos;outils Surpiqûre</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>Barre d&apos;outils Texture/graphiques</translation>
    </message>
    <message>
        <source>Change Size Toolbar</source>
        <translation>Barre d&apos;outils Changement de taille</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>Éditeur de coloris</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Set AVT Properties.</source>
        <translation>Définir les propriétés AVT.</translation>
    </message>
    <message>
        <source>Avatar ID: </source>
        <translation>ID de l&apos;avatar : </translation>
    </message>
    <message>
        <source>Using old pose.</source>
        <translation>Ancienne pose utilisée.</translation>
    </message>
    <message>
        <source>Video Capture is only available on Simulation and Animation mode.</source>
        <translation>La capture vidéo n&apos;est disponible qu&apos;en mode Simulation et Animation.</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingle</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Select All with Same Property</source>
        <translation>Sélectionner tout ce qui a la même propriété</translation>
    </message>
    <message>
        <source>Activate Avatar</source>
        <translation>Activer l&apos;avatar</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>Désactiver l&apos;avatar</translation>
    </message>
    <message>
        <source>Deactivate Wind</source>
        <translation>Désactiver le vent</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>Activer le vent</translation>
    </message>
    <message>
        <source>Deactivate (Pattern Only)</source>
        <translation>Désactiver (patron seul)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>Désactiver (patron &amp;&amp; couture)</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Figer</translation>
    </message>
    <message>
        <source>Hide 3D Pattern</source>
        <translation>Masquer le patron 3D</translation>
    </message>
    <message>
        <source>Show 3D Pattern</source>
        <translation>Afficher le patron 3D</translation>
    </message>
    <message>
        <source>Show Texture Repeat Grid</source>
        <translation>Afficher la grille de répétition de la texture</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Left Docking Bar</source>
        <translation>Barre d&apos;ancrage gauche</translation>
    </message>
    <message>
        <source>Right Docking Bar</source>
        <translation>Barre d&apos;ancrage droite</translation>
    </message>
    <message>
        <source> (Show)</source>
        <translation> (Afficher)</translation>
    </message>
    <message>
        <source>Open / Close</source>
        <translation>Ouvrir / fermer</translation>
    </message>
    <message>
        <source>Show / Hide</source>
        <translation>Afficher / masquer</translation>
    </message>
    <message>
        <source>Comment mode only.</source>
        <translation>Mode Commentaire uniquement.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>Redémarrez le programme pour appliquer les modifications.</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Delete Seam Tape</source>
        <translation>Supprimer le ruban de couture</translation>
    </message>
    <message>
        <source>Add Seam Tape</source>
        <translation>Ajouter un ruban de couture</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    Désactiver (patron seul)</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    Désactiver (patron &amp;&amp; couture)</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    Figer</translation>
    </message>
    <message>
        <source>    Flat</source>
        <translation>    À plat</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    Renforcer</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    Quadranguler</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    Trianguler</translation>
    </message>
    <message>
        <source>    Curved</source>
        <translation>    Courbe</translation>
    </message>
    <message>
        <source>    Activate</source>
        <translation>    Activer</translation>
    </message>
    <message>
        <source>    Unfreeze</source>
        <translation>    Libérer</translation>
    </message>
    <message>
        <source>    Unstrengthen</source>
        <translation>    Ne plus renforcer</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Quadrangulate</source>
        <translation>Quadranguler</translation>
    </message>
    <message>
        <source>Triangulate</source>
        <translation>Trianguler</translation>
    </message>
    <message>
        <source>Simulation Quality changed to &quot;Complete&quot; for high quality animation.</source>
        <translation>Qualité de simulation passée à « Complète » pour une animation de haute qualité.</translation>
    </message>
    <message>
        <source>Please arrange the patterns within the designated dimensions of the fabric.</source>
        <translation>Veuillez disposer les patrons dans les dimensions prévues du tissu.</translation>
    </message>
    <message>
        <source>Animation is currently being recorded. Changing to the selected mode will stop the recording. Would you like to proceed?</source>
        <translation>Une animation est en cours d&apos;enregistrement. Passer au mode choisi arrêtera l&apos;enregistrement. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>This feature is only available in Animation mode. Go to Animation mode?</source>
        <translation>Cette fonction n&apos;est disponible qu&apos;en mode Animation. Passer en mode Animation ?</translation>
    </message>
    <message>
        <source>This feature is only available in Comment mode.  Go to Comment mode?</source>
        <translation>Cette fonction n&apos;est disponible qu&apos;en mode Commentaire.  Passer en mode Commentaire ?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Arrangement Point</source>
        <translation>Point de placement</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>Volume de placement</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Another job is still running. Open the file once it has finished.</source>
        <translation>Une autre tâche est encore en cours. Ouvrez le fichier une fois qu&apos;elle est terminée.</translation>
    </message>
    <message>
        <source>File not found - </source>
        <translation>Fichier introuvable - </translation>
    </message>
    <message>
        <source>Importing AMX</source>
        <translation>Importation AMX</translation>
    </message>
    <message>
        <source>Importing DXF</source>
        <translation>Importation DXF</translation>
    </message>
    <message>
        <source>No Avatars found.</source>
        <translation>Aucun avatar trouvé.</translation>
    </message>
    <message>
        <source>Load Pose Type</source>
        <translation>Type de chargement de pose</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>No Project file (ZPRJ) specified. Please specify the correct Project file path in the User Settings menu.</source>
        <translation>Aucun fichier de projet (ZPRJ) indiqué. Veuillez indiquer le bon chemin du fichier de projet dans les réglages utilisateur.</translation>
    </message>
    <message>
        <source>Autosave file exists. Do you want to recover the Autosave file?</source>
        <translation>Un fichier d&apos;enregistrement automatique existe. Voulez-vous le récupérer ?</translation>
    </message>
    <message>
        <source>Failed to save Project file: no temporary folder could be made.</source>
        <translation>Échec de l&apos;enregistrement du projet : aucun dossier temporaire n&apos;a pu être créé.</translation>
    </message>
    <message>
        <source>Failed to save ZPRJ file</source>
        <translation>Échec de l&apos;enregistrement du fichier ZPRJ</translation>
    </message>
    <message>
        <source>These parts could not be written:</source>
        <translation>Ces parties n&apos;ont pas pu être écrites :</translation>
    </message>
    <message>
        <source>Failed to save Project file during compression</source>
        <translation>Échec de l&apos;enregistrement du projet lors de la compression</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved project:</source>
        <translation>Ces fichiers sont introuvables et ont été laissés hors du projet enregistré :</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file.</source>
        <translation>Échec de l&apos;enregistrement de la vignette.</translation>
    </message>
    <message>
        <source>Failed to save ZPrj file - </source>
        <translation>Échec de l&apos;enregistrement du fichier ZPrj - </translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>Éditeur de propriétés</translation>
    </message>
    <message>
        <source>Only the last Avatar added will be saved. To save all Avatars, save as a Project file.</source>
        <translation>Seul le dernier avatar ajouté sera enregistré. Pour enregistrer tous les avatars, enregistrez un fichier de projet.</translation>
    </message>
    <message>
        <source>Saving %1 is not available yet.</source>
        <translation>L&apos;enregistrement de %1 n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>No write permission. Are you going to move on User Folder</source>
        <translation>Pas d&apos;autorisation d&apos;écriture. Voulez-vous passer au dossier utilisateur ?</translation>
    </message>
    <message>
        <source>No animation data found.</source>
        <translation>Aucune donnée d&apos;animation trouvée.</translation>
    </message>
    <message>
        <source>Invalid Play Region. Reenter the start and end time.</source>
        <translation>Plage de lecture non valide. Saisissez de nouveau les temps de début et de fin.</translation>
    </message>
    <message>
        <source>The animation was recorded for a garment with other vertex counts and cannot be exported.</source>
        <translation>L&apos;animation a été enregistrée pour un vêtement ayant un autre nombre de sommets et ne peut pas être exportée.</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>No animation data.</source>
        <translation>Aucune donnée d&apos;animation.</translation>
    </message>
    <message>
        <source>Failed to save images.</source>
        <translation>Échec de l&apos;enregistrement des images.</translation>
    </message>
    <message>
        <source>Exporting LXO</source>
        <translation>Exportation LXO</translation>
    </message>
    <message>
        <source>Failed to export LXO.</source>
        <translation>Échec de l&apos;exportation LXO.</translation>
    </message>
    <message>
        <source>No Avatar Data</source>
        <translation>Aucune donnée d&apos;avatar</translation>
    </message>
    <message>
        <source>Save Avatar</source>
        <translation>Enregistrer l&apos;avatar</translation>
    </message>
    <message>
        <source>Select Avatar</source>
        <translation>Choisir un avatar</translation>
    </message>
    <message>
        <source>Failed to save ZFAB file.</source>
        <translation>Échec de l&apos;enregistrement du fichier ZFAB.</translation>
    </message>
    <message>
        <source>Failed to save SEW file.</source>
        <translation>Échec de l&apos;enregistrement du fichier SEW.</translation>
    </message>
    <message>
        <source>Failed to save SST file.</source>
        <translation>Échec de l&apos;enregistrement du fichier SST.</translation>
    </message>
    <message>
        <source>Failed to save BTN file.</source>
        <translation>Échec de l&apos;enregistrement du fichier BTN.</translation>
    </message>
    <message>
        <source>Failed to save. No patterns.</source>
        <translation>Échec de l&apos;enregistrement. Aucun patron.</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file</source>
        <translation>Échec de l&apos;enregistrement de la vignette</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>Échec de l&apos;enregistrement de l&apos;image</translation>
    </message>
    <message>
        <source>File not saved. Do you want to save?</source>
        <translation>Fichier non enregistré. Voulez-vous l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>No write permission.</source>
        <translation>Pas d&apos;autorisation d&apos;écriture.</translation>
    </message>
    <message>
        <source>Exporting DXF</source>
        <translation>Exportation DXF</translation>
    </message>
    <message>
        <source>Failed to open. No Avatar.</source>
        <translation>Échec de l&apos;ouverture. Aucun avatar.</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Changer la taille</translation>
    </message>
    <message>
        <source>Set demarcation Line.</source>
        <translation>Définir la ligne de démarcation.</translation>
    </message>
    <message>
        <source>Insert only number</source>
        <translation>Saisissez uniquement un nombre</translation>
    </message>
    <message>
        <source>Snapshot is only available when the 3D window is displayed.</source>
        <translation>L&apos;instantané n&apos;est disponible que lorsque la fenêtre 3D est affichée.</translation>
    </message>
    <message>
        <source>Saving Image</source>
        <translation>Enregistrement de l&apos;image</translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation>L&apos;instantané n&apos;a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>Composition Image</source>
        <translation>Image de composition</translation>
    </message>
    <message>
        <source>The turntable page has no file name.</source>
        <translation>La page du plateau tournant n&apos;a pas de nom de fichier.</translation>
    </message>
    <message>
        <source>Failed to create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The frame size %1 x %2 is too small.</source>
        <translation>La taille d&apos;image %1 x %2 est trop petite.</translation>
    </message>
    <message>
        <source>Saving Turntable</source>
        <translation>Enregistrement du plateau tournant</translation>
    </message>
    <message>
        <source>Failed to copy %1.</source>
        <translation>Impossible de copier %1.</translation>
    </message>
    <message>
        <source>Failed to render the frame %1 of the turntable.</source>
        <translation>Impossible de calculer le rendu de l&apos;image %1 du plateau tournant.</translation>
    </message>
    <message>
        <source>Failed to save %1.</source>
        <translation>Impossible d&apos;enregistrer %1.</translation>
    </message>
    <message>
        <source>This program has no reader for TCO files.</source>
        <translation>Ce programme ne sait pas lire les fichiers TCO.</translation>
    </message>
    <message>
        <source>This program has no reader for Gerber, Lectra and Optitex files: export the pattern from that program as DXF-AAMA and import that.</source>
        <translation>Ce programme ne sait pas lire les fichiers Gerber, Lectra et Optitex : exportez le patron depuis ce programme au format DXF-AAMA et importez-le.</translation>
    </message>
    <message>
        <source>LXO scenes are written for the external renderer: this program has no reader that brings one into the scene.</source>
        <translation>Les scènes LXO sont écrites pour le moteur de rendu externe : ce programme ne sait pas en lire une dans la scène.</translation>
    </message>
    <message>
        <source>Stitch and seam allowance presets are chosen on the property page of a stitch or a seam allowance.</source>
        <translation>Les préréglages de point et de marge de couture se choisissent dans la page de propriétés d&apos;un point ou d&apos;une marge de couture.</translation>
    </message>
    <message>
        <source>This program has no reader for files of this kind.</source>
        <translation>Ce programme ne sait pas lire les fichiers de ce type.</translation>
    </message>
    <message>
        <source>This topstitch style is in the style list already.</source>
        <translation>Ce style de surpiqûre figure déjà dans la liste des styles.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporté vers %1.</translation>
    </message>
    <message>
        <source>Exported %1 files, %2 to %3.</source>
        <translation>%1 fichiers exportés, de %2 à %3.</translation>
    </message>
    <message>
        <source>Failed to save PacX file.</source>
        <translation>Échec de l&apos;enregistrement du fichier PacX.</translation>
    </message>
    <message>
        <source>Save Image File</source>
        <translation>Enregistrer le fichier image</translation>
    </message>
    <message>
        <source>There is nothing to export: no garment piece or shape with a surface is chosen. No file was written.</source>
        <translation>Il n&apos;y a rien à exporter : aucune pièce de vêtement ni forme avec une surface n&apos;est sélectionnée. Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Written before that: %1</source>
        <translation>Fichiers écrits auparavant : %1</translation>
    </message>
    <message>
        <source>Also written beside it: %1</source>
        <translation>Également écrits à côté : %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>The export also writes these files beside %1, and they already exist:
%2
Do you want to replace them?</source>
        <translation>L&apos;exportation écrit aussi ces fichiers à côté de %1, et ils existent déjà :
%2
Voulez-vous les remplacer ?</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>Échec de l&apos;exportation de %1.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Échec du chargement. Fichier corrompu.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>Le fichier qui s&apos;y trouve est conservé tel quel.</translation>
    </message>
    <message numerus="yes">
        <source>%n more command line(s) of later starts were refused as well.</source>
        <translation>
            <numerusform>%n autre ligne de commande de démarrages ultérieurs a également été refusée.</numerusform>
            <numerusform>%n autres lignes de commande de démarrages ultérieurs ont également été refusées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n command line(s) of later starts were not kept: they came while %1 others waited.</source>
        <translation>
            <numerusform>%n ligne de commande de démarrages ultérieurs n&apos;a pas été conservée : elle est arrivée alors que %1 autres attendaient.</numerusform>
            <numerusform>%n lignes de commande de démarrages ultérieurs n&apos;ont pas été conservées : elles sont arrivées alors que %1 autres attendaient.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to read the Camera Projection file.</source>
        <translation>Échec de la lecture du fichier de projection de caméra.</translation>
    </message>
    <message>
        <source>Failed to read the Camera Transformation file.</source>
        <translation>Échec de la lecture du fichier de transformation de caméra.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first file the command line names was opened: %n other file(s) were not.</source>
        <translation>
            <numerusform>Seul le premier fichier nommé par la ligne de commande a été ouvert : %n autre fichier ne l&apos;a pas été.</numerusform>
            <numerusform>Seul le premier fichier nommé par la ligne de commande a été ouvert : %n autres fichiers ne l&apos;ont pas été.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Are you going to move on User Folder</source>
        <translation>Le dossier %1 n&apos;existe pas. Voulez-vous passer au dossier utilisateur ?</translation>
    </message>
    <message>
        <source>The demarcation line needs a number, not &quot;%1&quot;. It stays at %2.</source>
        <translation>La ligne de démarcation demande un nombre, pas « %1 ». Elle reste à %2.</translation>
    </message>
    <message>
        <source>The garment has no pattern pieces, so it was left out of the saved project: its fabrics, colorways and styles are not in the file. A project keeps the garment once it has a pattern piece.</source>
        <translation>Le vêtement n&apos;a aucune pièce de patron ; il n&apos;a donc pas été inclus dans le projet enregistré : ses tissus, coloris et styles ne sont pas dans le fichier. Un projet conserve le vêtement dès qu&apos;il a une pièce de patron.</translation>
    </message>
    <message>
        <source>There is nothing to export: the garment has no pattern pieces. No file was written.</source>
        <translation>Il n&apos;y a rien à exporter : le vêtement n&apos;a aucune pièce de patron. Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The picture is too large to be held in memory.</source>
        <translation>L&apos;image est trop grande pour être tenue en mémoire.</translation>
    </message>
    <message>
        <source>A view&apos;s picture could not be rendered or read back.</source>
        <translation>L&apos;image d&apos;une vue n&apos;a pas pu être rendue ou relue.</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodiClass</name>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tissu</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Style de point</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>Boutonnière</translation>
    </message>
    <message>
        <source>A-Point</source>
        <translation>Point P</translation>
    </message>
    <message>
        <source>A-BV</source>
        <translation>Volume P</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>Vêtement</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Textile Coordination</source>
        <translation>Coordination textile</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patron</translation>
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
        <translation>Mouvement des articulations</translation>
    </message>
    <message>
        <source>Camera Projection</source>
        <translation>Projection de caméra</translation>
    </message>
    <message>
        <source>Camera Transformation</source>
        <translation>Transformation de caméra</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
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
        <translation>Textures de surface</translation>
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
        <translation>Animation</translation>
    </message>
    <message>
        <source>    Maya Cache</source>
        <translation>    Cache Maya</translation>
    </message>
    <message>
        <source>    Point Cache 2</source>
        <translation>    Cache de points 2</translation>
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
        <translation>OBJ en vêtement</translation>
    </message>
    <message>
        <source>Pattern Outlines (DXF)</source>
        <translation>Contours de patrons (DXF)</translation>
    </message>
    <message>
        <source>OBJ (Selected)</source>
        <translation>OBJ (sélection)</translation>
    </message>
    <message>
        <source>LXO</source>
        <translation>LXO</translation>
    </message>
    <message>
        <source>    OBJ Sequence</source>
        <translation>    Séquence OBJ</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>Fenêtre 3D</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>Multivue</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>Plateau tournant</translation>
    </message>
    <message>
        <source>Free View</source>
        <translation>Vue libre</translation>
    </message>
    <message>
        <source>Turntable For Web</source>
        <translation>Plateau tournant pour le Web</translation>
    </message>
    <message>
        <source>Garment Info</source>
        <translation>Infos sur le vêtement</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simuler</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Select/Move</source>
        <translation>Sélectionner/déplacer</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Select Mesh (Box)</source>
        <translation>Sélectionner le maillage (rectangle)</translation>
    </message>
    <message>
        <source>Select Mesh (Lasso)</source>
        <translation>Sélectionner le maillage (lasso)</translation>
    </message>
    <message>
        <source>Roll Up Horizontally</source>
        <translation>Enrouler horizontalement</translation>
    </message>
    <message>
        <source>Roll Up Vertically</source>
        <translation>Enrouler verticalement</translation>
    </message>
    <message>
        <source>Pin (Box)</source>
        <translation>Épingler (rectangle)</translation>
    </message>
    <message>
        <source>Pin (Lasso)</source>
        <translation>Épingler (lasso)</translation>
    </message>
    <message>
        <source>Delete Selected Pin</source>
        <translation>Supprimer l&apos;épingle sélectionnée</translation>
    </message>
    <message>
        <source>Delete All Pins</source>
        <translation>Supprimer toutes les épingles</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Attach Pin To Avatar</source>
        <translation>Attacher l&apos;épingle à l&apos;avatar</translation>
    </message>
    <message>
        <source>Attach All Pins To Avatar</source>
        <translation>Attacher toutes les épingles à l&apos;avatar</translation>
    </message>
    <message>
        <source>Detach Pin From Avatar</source>
        <translation>Détacher l&apos;épingle de l&apos;avatar</translation>
    </message>
    <message>
        <source>Detach All Pins From Avatar</source>
        <translation>Détacher toutes les épingles de l&apos;avatar</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Repasser</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    Désactiver (patron seul)</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    Désactiver (patron &amp;&amp; couture)</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    Figer</translation>
    </message>
    <message>
        <source>    UnFreeze</source>
        <translation>    Libérer</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    Renforcer</translation>
    </message>
    <message>
        <source>Strengthen</source>
        <translation>Renforcer</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    Quadranguler</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    Trianguler</translation>
    </message>
    <message>
        <source>    Flip Normal</source>
        <translation>    Inverser la normale</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (All)</source>
        <translation>    Réinitialiser le placement 2D (tout)</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (Selected)</source>
        <translation>    Réinitialiser le placement 2D (sélection)</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (All)</source>
        <translation>    Réinitialiser le placement 3D (tout)</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (Selected)</source>
        <translation>    Réinitialiser le placement 3D (sélection)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>    Flip Horizontally</source>
        <translation>    Retourner horizontalement</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>    Flip Vertically</source>
        <translation>    Retourner verticalement</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontalement</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Verticalement</translation>
    </message>
    <message>
        <source>    Arrange As Flat</source>
        <translation>    Placer à plat</translation>
    </message>
    <message>
        <source>    Flip Wrap Direction</source>
        <translation>    Inverser le sens d&apos;enroulement</translation>
    </message>
    <message>
        <source>    Superimpose (Under)</source>
        <translation>    Superposer (dessous)</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>    Superimpose (Over)</source>
        <translation>    Superposer (dessus)</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>    Superimpose (Side)</source>
        <translation>    Superposer (côté)</translation>
    </message>
    <message>
        <source>    Glue</source>
        <translation>    Encoller</translation>
    </message>
    <message>
        <source>    Fold Arrangement</source>
        <translation>    Placement plié</translation>
    </message>
    <message>
        <source>Delete All Avatars</source>
        <translation>Supprimer tous les avatars</translation>
    </message>
    <message>
        <source>Delete All Scenes/Props</source>
        <translation>Supprimer toutes les scènes/accessoires</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>Désactiver l&apos;avatar</translation>
    </message>
    <message>
        <source>Edit Avatar Tape</source>
        <translation>Modifier le mètre ruban d&apos;avatar</translation>
    </message>
    <message>
        <source>Linear Avatar Tape</source>
        <translation>Mètre ruban linéaire</translation>
    </message>
    <message>
        <source>Circumference Avatar Tape</source>
        <translation>Mètre ruban de circonférence</translation>
    </message>
    <message>
        <source>Fit All Tapes To Avatar</source>
        <translation>Ajuster tous les rubans à l&apos;avatar</translation>
    </message>
    <message>
        <source>Attach To Avatar Tape</source>
        <translation>Attacher au mètre ruban d&apos;avatar</translation>
    </message>
    <message>
        <source>Edit Measurement</source>
        <translation>Modifier la mesure</translation>
    </message>
    <message>
        <source>Basic Tape Measurement</source>
        <translation>Mesure au ruban simple</translation>
    </message>
    <message>
        <source>Surface Tape Measurement</source>
        <translation>Mesure au ruban en surface</translation>
    </message>
    <message>
        <source>Height Measurement</source>
        <translation>Mesure de hauteur</translation>
    </message>
    <message>
        <source>Basic Circumference Measurement</source>
        <translation>Mesure de circonférence simple</translation>
    </message>
    <message>
        <source>Surface Circumference Measurement</source>
        <translation>Mesure de circonférence en surface</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>Éditeur d&apos;avatar</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>Chargeur de taille d&apos;avatar</translation>
    </message>
    <message>
        <source>Reset Joints</source>
        <translation>Réinitialiser les articulations</translation>
    </message>
    <message>
        <source>Play Motion</source>
        <translation>Lire le mouvement</translation>
    </message>
    <message>
        <source>Avatar Properties</source>
        <translation>Propriétés de l&apos;avatar</translation>
    </message>
    <message>
        <source>Create 3D Body Model</source>
        <translation>Créer un modèle de corps 3D</translation>
    </message>
    <message>
        <source>Edit Grainline</source>
        <translation>Modifier le droit-fil</translation>
    </message>
    <message>
        <source>Set Sublayer</source>
        <translation>Définir la sous-couche</translation>
    </message>
    <message>
        <source>Refresh Patterns</source>
        <translation>Actualiser les patrons</translation>
    </message>
    <message>
        <source>Edit Pattern</source>
        <translation>Modifier le patron</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Transform Pattern</source>
        <translation>Transformer le patron</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Edit Curvature</source>
        <translation>Modifier la courbure</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Edit Curve Point</source>
        <translation>Modifier le point de courbe</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Add Point/Split Line</source>
        <translation>Ajouter un point/diviser la ligne</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Edit Round Corner</source>
        <translation>Modifier l&apos;angle arrondi</translation>
    </message>
    <message>
        <source>Convert to Curve Point</source>
        <translation>Convertir en point de courbe</translation>
    </message>
    <message>
        <source>Convert to Segment Point</source>
        <translation>Convertir en point de segment</translation>
    </message>
    <message>
        <source>Offset As Internal Line</source>
        <translation>Décaler en ligne interne</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>Déplier</translation>
    </message>
    <message>
        <source>Mirror Paste</source>
        <translation>Coller en miroir</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Copy As Pattern</source>
        <translation>Copier comme patron</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Copy As Internal Shape</source>
        <translation>Copier comme forme interne</translation>
    </message>
    <message>
        <source>Layer Clone</source>
        <translation>Cloner la couche</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Sew</source>
        <translation>Couper &amp;&amp; coudre</translation>
    </message>
    <message>
        <source>Symmetric Merge</source>
        <translation>Fusion symétrique</translation>
    </message>
    <message>
        <source>Remove Symmetry</source>
        <translation>Supprimer la symétrie</translation>
    </message>
    <message>
        <source>Symmetric Paste</source>
        <translation>Coller symétrique</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Delete All Baselines</source>
        <translation>Supprimer toutes les lignes de base</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Internal Polygon/Line</source>
        <translation>Polygone/ligne interne</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Internal Rectangle</source>
        <translation>Rectangle interne</translation>
    </message>
    <message>
        <source>Internal Circle</source>
        <translation>Cercle interne</translation>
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
        <translation>Tracer</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Trace As Pattern</source>
        <translation>Tracer comme patron</translation>
    </message>
    <message>
        <source>Trace As Internal Shape</source>
        <translation>Tracer comme forme interne</translation>
    </message>
    <message>
        <source>Lock All Patterns</source>
        <translation>Verrouiller tous les patrons</translation>
    </message>
    <message>
        <source>Lock All Internal Lines</source>
        <translation>Verrouiller toutes les lignes internes</translation>
    </message>
    <message>
        <source>Lock All Internal Shapes</source>
        <translation>Verrouiller toutes les formes internes</translation>
    </message>
    <message>
        <source>    Clockwise (45º)</source>
        <translation>    Sens horaire (45º)</translation>
    </message>
    <message>
        <source>    Clockwise (90º)</source>
        <translation>    Sens horaire (90º)</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (45º)</source>
        <translation>    Sens antihoraire (45º)</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (90º)</source>
        <translation>    Sens antihoraire (90º)</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Edit Sewing</source>
        <translation>Modifier la couture</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Segment Sewing</source>
        <translation>Couture de segments</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Free Sewing</source>
        <translation>Couture libre</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>1 To N Segment Sewing</source>
        <translation>Couture de segments 1 à N</translation>
    </message>
    <message>
        <source>1 To N Free Sewing</source>
        <translation>Couture libre 1 à N</translation>
    </message>
    <message>
        <source>Check Sewing Length</source>
        <translation>Vérifier la longueur de couture</translation>
    </message>
    <message>
        <source>Reverse Sewing</source>
        <translation>Inverser la couture</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Activate Sewing (Selected)</source>
        <translation>Activer la couture (sélection)</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Selected)</source>
        <translation>Désactiver la couture (sélection)</translation>
    </message>
    <message>
        <source>Activate Sewing (All)</source>
        <translation>Activer la couture (tout)</translation>
    </message>
    <message>
        <source>Edit Basting</source>
        <translation>Modifier le bâti</translation>
    </message>
    <message>
        <source>Tack</source>
        <translation>Bâtir</translation>
    </message>
    <message>
        <source>Tack On Avatar</source>
        <translation>Bâtir sur l&apos;avatar</translation>
    </message>
    <message>
        <source>Add Point To Pattern On Start</source>
        <translation>Ajouter un point au patron au début</translation>
    </message>
    <message>
        <source>Add Point To Pattern On End</source>
        <translation>Ajouter un point au patron à la fin</translation>
    </message>
    <message>
        <source>Assign To New Stitch Style</source>
        <translation>Appliquer à un nouveau style de point</translation>
    </message>
    <message>
        <source>Freeform Pen</source>
        <translation>Stylo libre</translation>
    </message>
    <message>
        <source>Poly Pen</source>
        <translation>Stylo polygonal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Ruban de couture</translation>
    </message>
    <message>
        <source>Reset To Basic Fabric</source>
        <translation>Revenir au tissu de base</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Appliquer à un nouveau tissu</translation>
    </message>
    <message>
        <source>Transform 2D Texture</source>
        <translation>Transformer la texture 2D</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Transform 3D Texture</source>
        <translation>Transformer la texture 3D</translation>
    </message>
    <message>
        <source>Texture Snapshot</source>
        <translation>Instantané de texture</translation>
    </message>
    <message>
        <source>Delete Texture</source>
        <translation>Supprimer la texture</translation>
    </message>
    <message>
        <source>Flip Texture Horizontally</source>
        <translation>Retourner la texture horizontalement</translation>
    </message>
    <message>
        <source>Flip Texture Vertically</source>
        <translation>Retourner la texture verticalement</translation>
    </message>
    <message>
        <source>Refresh Textures</source>
        <translation>Actualiser les textures</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Graphic (2D Pattern)</source>
        <translation>Graphique (patron 2D)</translation>
    </message>
    <message>
        <source>Graphic (3D Pattern)</source>
        <translation>Graphique (patron 3D)</translation>
    </message>
    <message>
        <source>Duplicate To Symmetric Pattern</source>
        <translation>Dupliquer sur le patron symétrique</translation>
    </message>
    <message>
        <source>Select/Move Button</source>
        <translation>Sélectionner/déplacer un bouton</translation>
    </message>
    <message>
        <source>Fasten Button</source>
        <translation>Boutonner</translation>
    </message>
    <message>
        <source>Edit Piping</source>
        <translation>Modifier le passepoil</translation>
    </message>
    <message>
        <source>Piping</source>
        <translation>Passepoil</translation>
    </message>
    <message>
        <source>Edit Topstitch</source>
        <translation>Modifier la surpiqûre</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Segment Topstitch</source>
        <translation>Surpiqûre de segment</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Free Topstitch</source>
        <translation>Surpiqûre libre</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Edit UV</source>
        <translation>Modifier les UV</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Go To Start</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>Go To End</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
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
        <translation>Pas d&apos;images</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>Format Background</source>
        <translation>Mise en forme de l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Show 3D Grid</source>
        <translation>Afficher la grille 3D</translation>
    </message>
    <message>
        <source>Show 2D Grid</source>
        <translation>Afficher la grille 2D</translation>
    </message>
    <message>
        <source>Show 3D Shadow</source>
        <translation>Afficher l&apos;ombre 3D</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Show Light Controller</source>
        <translation>Afficher le contrôleur de lumière</translation>
    </message>
    <message>
        <source>Show Wind Controller</source>
        <translation>Afficher le contrôleur de vent</translation>
    </message>
    <message>
        <source>Show Camera</source>
        <translation>Afficher la caméra</translation>
    </message>
    <message>
        <source>Show Frame Rate </source>
        <translation>Afficher la fréquence d&apos;images </translation>
    </message>
    <message>
        <source>Show 3D Garment Window Size</source>
        <translation>Afficher la taille de la fenêtre 3D du vêtement</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Endroit</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Dessus</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dessous</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>Vue 3/4</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>1:1 View</source>
        <translation>Vue 1:1</translation>
    </message>
    <message>
        <source>Focus Zoom</source>
        <translation>Zoom sur la sélection</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Zoom Extents All</source>
        <translation>Zoom sur tout</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Hide Pattern</source>
        <translation>Masquer le patron</translation>
    </message>
    <message>
        <source>Shift+Q</source>
        <translation>Shift+Q</translation>
    </message>
    <message>
        <source>Show All 3D Patterns</source>
        <translation>Afficher tous les patrons 3D</translation>
    </message>
    <message>
        <source>Shift+W</source>
        <translation>Shift+W</translation>
    </message>
    <message>
        <source>Show Garment</source>
        <translation>Afficher le vêtement</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>Show Pressure Points</source>
        <translation>Afficher les points de pression</translation>
    </message>
    <message>
        <source>Show Pins</source>
        <translation>Afficher les épingles</translation>
    </message>
    <message>
        <source>Show Pattern Names</source>
        <translation>Afficher les noms des patrons</translation>
    </message>
    <message>
        <source>Show Internal Lines</source>
        <translation>Afficher les lignes internes</translation>
    </message>
    <message>
        <source>Show Bond/Skive</source>
        <translation>Afficher collage/amincissage</translation>
    </message>
    <message>
        <source>Show Chalk Lines</source>
        <translation>Afficher les lignes de craie</translation>
    </message>
    <message>
        <source>Show Pattern Name</source>
        <translation>Afficher le nom du patron</translation>
    </message>
    <message>
        <source>Show Annotation</source>
        <translation>Afficher les annotations</translation>
    </message>
    <message>
        <source>Show Base Line</source>
        <translation>Afficher la ligne de base</translation>
    </message>
    <message>
        <source>Show Line Length</source>
        <translation>Afficher la longueur des lignes</translation>
    </message>
    <message>
        <source>Shift+Z</source>
        <translation>Shift+Z</translation>
    </message>
    <message>
        <source>Show Mesh</source>
        <translation>Afficher le maillage</translation>
    </message>
    <message>
        <source>Show Picking Point</source>
        <translation>Afficher le point de saisie</translation>
    </message>
    <message>
        <source>Show Grainline</source>
        <translation>Afficher le droit-fil</translation>
    </message>
    <message>
        <source>Show Seam Allowance</source>
        <translation>Afficher la marge de couture</translation>
    </message>
    <message>
        <source>Show UV Guide</source>
        <translation>Afficher le guide UV</translation>
    </message>
    <message>
        <source>Show 2D Sewing</source>
        <translation>Afficher la couture 2D</translation>
    </message>
    <message>
        <source>Show 2D Sewing Lengths</source>
        <translation>Afficher les longueurs de couture 2D</translation>
    </message>
    <message>
        <source>Show Sewing (Selected)</source>
        <translation>Afficher la couture (sélection)</translation>
    </message>
    <message>
        <source>Hide Sewing (Selected)</source>
        <translation>Masquer la couture (sélection)</translation>
    </message>
    <message>
        <source>Show Sewing (All)</source>
        <translation>Afficher la couture (tout)</translation>
    </message>
    <message>
        <source>Show 3D Seam Lines</source>
        <translation>Afficher les lignes de couture 3D</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>Show 3D Threads</source>
        <translation>Afficher les fils 3D</translation>
    </message>
    <message>
        <source>Hide Avatar</source>
        <translation>Masquer l&apos;avatar</translation>
    </message>
    <message>
        <source>Show All Avatars</source>
        <translation>Afficher tous les avatars</translation>
    </message>
    <message>
        <source>Show Avatar</source>
        <translation>Afficher l&apos;avatar</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>Show Arrangement Points</source>
        <translation>Afficher les points de placement</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Show Bounding Volumes</source>
        <translation>Afficher les volumes englobants</translation>
    </message>
    <message>
        <source>Show X-Ray Joints</source>
        <translation>Afficher les articulations en radiographie</translation>
    </message>
    <message>
        <source>Shift+X</source>
        <translation>Shift+X</translation>
    </message>
    <message>
        <source>Show Avatar Measurements</source>
        <translation>Afficher les mesures de l&apos;avatar</translation>
    </message>
    <message>
        <source>Show Avatar Tape</source>
        <translation>Afficher le mètre ruban d&apos;avatar</translation>
    </message>
    <message>
        <source>Show 2D Textures</source>
        <translation>Afficher les textures 2D</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>Show 2D Topstitches</source>
        <translation>Afficher les surpiqûres 2D</translation>
    </message>
    <message>
        <source>Double-Sided Surface</source>
        <translation>Surface double face</translation>
    </message>
    <message>
        <source>Show Button</source>
        <translation>Afficher le bouton</translation>
    </message>
    <message>
        <source>Show Piping</source>
        <translation>Afficher le passepoil</translation>
    </message>
    <message>
        <source>Show All Pipings</source>
        <translation>Afficher tous les passepoils</translation>
    </message>
    <message>
        <source>Textured Surface</source>
        <translation>Surface texturée</translation>
    </message>
    <message>
        <source>Monochrome Surface</source>
        <translation>Surface monochrome</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Maillage</translation>
    </message>
    <message>
        <source>Thick Textured Surface</source>
        <translation>Surface texturée épaisse</translation>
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
        <translation>Surface transparente</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Stress Map</source>
        <translation>Carte des contraintes</translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation>Alt+5</translation>
    </message>
    <message>
        <source>Strain Map</source>
        <translation>Carte des déformations</translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation>Alt+6</translation>
    </message>
    <message>
        <source>Fit Map</source>
        <translation>Carte d&apos;ajustement</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Croquis</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>Barre d&apos;outils Simulation</translation>
    </message>
    <message>
        <source>Select Toolbar</source>
        <translation>Barre d&apos;outils Sélection</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>Barre d&apos;outils Bâti</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>Barre d&apos;outils Placement</translation>
    </message>
    <message>
        <source>3D Cloth</source>
        <translation>Tissu 3D</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>Barre d&apos;outils Mouvement</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>Barre d&apos;outils Mesure</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>Barre d&apos;outils Texture/graphiques</translation>
    </message>
    <message>
        <source>3D Fabric</source>
        <translation>Tissu 3D</translation>
    </message>
    <message>
        <source>Fold/Press Toolbar</source>
        <translation>Barre d&apos;outils Pli/repassage</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>Barre d&apos;outils Bouton</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>Barre d&apos;outils Passepoil</translation>
    </message>
    <message>
        <source>Chalk Toolbar</source>
        <translation>Barre d&apos;outils Craie</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>Barre d&apos;outils Croquis</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>Barre d&apos;outils Mètre ruban d&apos;avatar</translation>
    </message>
    <message>
        <source>Avatar Tape</source>
        <translation>Mètre ruban d&apos;avatar</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>Barre d&apos;outils Patron</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>Barre d&apos;outils UV</translation>
    </message>
    <message>
        <source>SubLayer Toolbar</source>
        <translation>Barre d&apos;outils Sous-couche</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>Barre d&apos;outils Couture</translation>
    </message>
    <message>
        <source>2D Seam Line</source>
        <translation>Ligne de couture 2D</translation>
    </message>
    <message>
        <source>Seam Taping ToolBar</source>
        <translation>Barre d&apos;outils Ruban de couture</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>Barre d&apos;outils Surpiqûre</translation>
    </message>
    <message>
        <source>2D Stitch</source>
        <translation>Point 2D</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>Barre d&apos;outils Textures/graphiques</translation>
    </message>
    <message>
        <source>2D Fabric</source>
        <translation>Tissu 2D</translation>
    </message>
    <message>
        <source>3D Garment Window</source>
        <translation>Fenêtre 3D du vêtement</translation>
    </message>
    <message>
        <source>2D Pattern Window</source>
        <translation>Fenêtre 2D des patrons</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Moteur de rendu</translation>
    </message>
    <message>
        <source>Reset To Default Layout</source>
        <translation>Rétablir la disposition par défaut</translation>
    </message>
    <message>
        <source>3D Grid Brightness</source>
        <translation>Luminosité de la grille 3D</translation>
    </message>
    <message>
        <source>Snap To Pattern</source>
        <translation>Aimanter au patron</translation>
    </message>
    <message>
        <source>Snap To Grid</source>
        <translation>Aimanter à la grille</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>Propriétés de simulation</translation>
    </message>
    <message>
        <source>Stress/Strain Map Properties</source>
        <translation>Propriétés de la carte des contraintes/déformations</translation>
    </message>
    <message>
        <source>2D Pattern Window Properties</source>
        <translation>Propriétés de la fenêtre 2D des patrons</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Screen Coordinate</source>
        <translation>Coordonnées écran</translation>
    </message>
    <message>
        <source>Local Coordinate</source>
        <translation>Coordonnées locales</translation>
    </message>
    <message>
        <source>World Coordinate</source>
        <translation>Coordonnées globales</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Réglages utilisateur</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Portugues</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>ру́сский</source>
        <translation>ру́сский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taïwan</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Q&amp;&amp;A</source>
        <translation>Q&amp;&amp;R</translation>
    </message>
    <message>
        <source>New In VD5</source>
        <translation>Nouveau dans VD5</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>Nouvelles fonctions</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Edit 3D Pattern</source>
        <translation>Modifier le patron 3D</translation>
    </message>
    <message>
        <source>Edit Chalk</source>
        <translation>Modifier la craie</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>Craie</translation>
    </message>
    <message>
        <source>Seam Line Topstitch</source>
        <translation>Surpiqûre de ligne de couture</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>Sélection multiple</translation>
    </message>
    <message>
        <source>Multiple Pinning</source>
        <translation>Épinglage multiple</translation>
    </message>
    <message>
        <source>Circumference Measure</source>
        <translation>Mesure de circonférence</translation>
    </message>
    <message>
        <source>Basic Circumference Measure</source>
        <translation>Mesure de circonférence simple</translation>
    </message>
    <message>
        <source>Tape Measure</source>
        <translation>Mètre ruban</translation>
    </message>
    <message>
        <source>Basic Tape Measure</source>
        <translation>Mètre ruban simple</translation>
    </message>
    <message>
        <source>Delete All Pins On Selected Patterns</source>
        <translation>Supprimer toutes les épingles des patrons sélectionnés</translation>
    </message>
    <message>
        <source>Create Pin</source>
        <translation>Créer une épingle</translation>
    </message>
    <message>
        <source>Refresh All Pipings</source>
        <translation>Actualiser tous les passepoils</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Button Unlock</source>
        <translation>Déverrouiller le bouton</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>Activer le vent</translation>
    </message>
    <message>
        <source>Wind Properties</source>
        <translation>Propriétés du vent</translation>
    </message>
    <message>
        <source>Delete Sketch</source>
        <translation>Supprimer le croquis</translation>
    </message>
    <message>
        <source>Delete Sketch Line</source>
        <translation>Supprimer la ligne de croquis</translation>
    </message>
    <message>
        <source>Delete Sketch Point</source>
        <translation>Supprimer le point de croquis</translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation>Supprimer le point</translation>
    </message>
    <message>
        <source>Align to X-Axis</source>
        <translation>Aligner sur l&apos;axe X</translation>
    </message>
    <message>
        <source>Align to Y-Axis</source>
        <translation>Aligner sur l&apos;axe Y</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Delete Sewing</source>
        <translation>Supprimer la couture</translation>
    </message>
    <message>
        <source>Zoom To Selected</source>
        <translation>Zoom sur la sélection</translation>
    </message>
    <message>
        <source>Convert To Hole</source>
        <translation>Convertir en trou</translation>
    </message>
    <message>
        <source>Convert To Internal Shape</source>
        <translation>Convertir en forme interne</translation>
    </message>
    <message>
        <source>Convert to Internal Shape</source>
        <translation>Convertir en forme interne</translation>
    </message>
    <message>
        <source>Delete All Topstitches</source>
        <translation>Supprimer toutes les surpiqûres</translation>
    </message>
    <message>
        <source>Delete All Stitches</source>
        <translation>Supprimer tous les points</translation>
    </message>
    <message>
        <source>Delete Seam Taping</source>
        <translation>Supprimer le ruban de couture</translation>
    </message>
    <message>
        <source>Particle Distance</source>
        <translation>Distance entre particules</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Force du pli</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Angle du pli</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Rendu du pli</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Optimale</translation>
    </message>
    <message>
        <source>Scale Gizmo</source>
        <translation>Manipulateur d&apos;échelle</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Red Color</source>
        <translation>Couleur rouge</translation>
    </message>
    <message>
        <source>Seam Line Color</source>
        <translation>Couleur de la ligne de couture</translation>
    </message>
    <message>
        <source>Insert Memo</source>
        <translation>Insérer un mémo</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Define as a Preset Button</source>
        <translation>Définir comme bouton prédéfini</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Avatar/Garment Animation</source>
        <translation>Animation avatar/vêtement</translation>
    </message>
    <message>
        <source>Maya Cache (2009 and Below)</source>
        <translation>Cache Maya (2009 et antérieur)</translation>
    </message>
    <message>
        <source>Scenes/Props</source>
        <translation>Scènes/accessoires</translation>
    </message>
    <message>
        <source>Morph Target</source>
        <translation>Cible de morphing</translation>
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
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>FileSaveToolbar</source>
        <translation>Barre d&apos;enregistrement de fichier</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>3D Background Color</source>
        <translation>Couleur d&apos;arrière-plan 3D</translation>
    </message>
    <message>
        <source>Korean Tutorial</source>
        <translation>Tutoriel coréen</translation>
    </message>
    <message>
        <source>Switching Window</source>
        <translation>Changer de fenêtre</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Show Background Image</source>
        <translation>Afficher l&apos;image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Show Memo</source>
        <translation>Afficher le mémo</translation>
    </message>
    <message>
        <source>Pattern Only</source>
        <translation>Patron seul</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Solidify All Patterns</source>
        <translation>Solidifier tous les patrons</translation>
    </message>
    <message>
        <source>Draw Cut Line</source>
        <translation>Tracer une ligne de coupe</translation>
    </message>
    <message>
        <source>Edit Cut Line</source>
        <translation>Modifier la ligne de coupe</translation>
    </message>
    <message>
        <source>Show Sewing (Pattern)</source>
        <translation>Afficher la couture (patron)</translation>
    </message>
    <message>
        <source>Hide Sewing (Pattern)</source>
        <translation>Masquer la couture (patron)</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Pattern)</source>
        <translation>Désactiver la couture (patron)</translation>
    </message>
    <message>
        <source>Activate Sewing (Pattern)</source>
        <translation>Activer la couture (patron)</translation>
    </message>
    <message>
        <source>Delete Print Overlay</source>
        <translation>Supprimer la superposition d&apos;impression</translation>
    </message>
    <message>
        <source>Create Stitch On Selected Shapes</source>
        <translation>Créer un point sur les formes sélectionnées</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update Render Page</source>
        <translation>Mettre à jour la page de rendu</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Save Image In Render</source>
        <translation>Enregistrer l&apos;image du rendu</translation>
    </message>
    <message>
        <source>3D Seam</source>
        <translation>Couture 3D</translation>
    </message>
    <message>
        <source>3D Pattern Edit</source>
        <translation>Modification 3D du patron</translation>
    </message>
    <message>
        <source>Sync Toolbar</source>
        <translation>Barre d&apos;outils Synchronisation</translation>
    </message>
    <message>
        <source>2D Line Edit</source>
        <translation>Modification de ligne 2D</translation>
    </message>
    <message>
        <source>2D Pattern Create</source>
        <translation>Création de patron 2D</translation>
    </message>
    <message>
        <source>2D Hem</source>
        <translation>Ourlet 2D</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Animation Simulation</source>
        <translation>Simulation de l&apos;animation</translation>
    </message>
    <message>
        <source>Animation Object Show</source>
        <translation>Affichage des objets d&apos;animation</translation>
    </message>
    <message>
        <source>3D Trim Toolbar</source>
        <translation>Barre d&apos;outils Garnitures 3D</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>BVH</source>
        <translation>BVH</translation>
    </message>
    <message>
        <source>2D CAD</source>
        <translation>CAO 2D</translation>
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
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Capture in Movie</source>
        <translation>Capture en film</translation>
    </message>
    <message>
        <source>Activate All Patterns with Seam Lines</source>
        <translation>Activer tous les patrons avec lignes de couture</translation>
    </message>
    <message>
        <source>Show Line Lengths</source>
        <translation>Afficher les longueurs de ligne</translation>
    </message>
    <message>
        <source>Avatar Size Editor</source>
        <translation>Éditeur de taille d&apos;avatar</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Render with HQRender</source>
        <translation>Rendu avec HQRender</translation>
    </message>
    <message>
        <source>Change To Internal Shape</source>
        <translation>Changer en forme interne</translation>
    </message>
    <message>
        <source>Activate Shown Seam Lines Only </source>
        <translation>Activer uniquement les lignes de couture affichées </translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Pattern with Seam Lines</source>
        <translation>Patron avec lignes de couture</translation>
    </message>
    <message>
        <source>Freeze Pattern With Seam Lines</source>
        <translation>Figer le patron avec lignes de couture</translation>
    </message>
    <message>
        <source>Activate All Seam Lines</source>
        <translation>Activer toutes les lignes de couture</translation>
    </message>
    <message>
        <source>Acc File Maker</source>
        <translation>Créateur de fichiers ACC</translation>
    </message>
    <message>
        <source>set Gizmo Mode</source>
        <translation>définir le mode du manipulateur</translation>
    </message>
    <message>
        <source>Set Gizmo Mode</source>
        <translation>Définir le mode du manipulateur</translation>
    </message>
    <message>
        <source>Free Hem</source>
        <translation>Ourlet libre</translation>
    </message>
    <message>
        <source>Freeze_with Seam Lines</source>
        <translation>Figer avec lignes de couture</translation>
    </message>
    <message>
        <source>UnFreeze_with Seam Lines</source>
        <translation>Libérer avec lignes de couture</translation>
    </message>
    <message>
        <source>Lasso Cut</source>
        <translation>Coupe au lasso</translation>
    </message>
    <message>
        <source>Delete Measure</source>
        <translation>Supprimer la mesure</translation>
    </message>
    <message>
        <source>Create Hem On Selected Shapes</source>
        <translation>Créer un ourlet sur les formes sélectionnées</translation>
    </message>
    <message>
        <source>Point Selecting Tool</source>
        <translation>Outil de sélection de points</translation>
    </message>
    <message>
        <source>Point Pinning Tool</source>
        <translation>Outil d&apos;épinglage de points</translation>
    </message>
    <message>
        <source>Delete Base Line</source>
        <translation>Supprimer la ligne de base</translation>
    </message>
    <message>
        <source>Multple Property Window</source>
        <translation>Fenêtre de propriétés multiples</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Save Group Stitch</source>
        <translation>Enregistrer le groupe de points</translation>
    </message>
    <message>
        <source>Show Grain Line</source>
        <translation>Afficher le droit-fil</translation>
    </message>
    <message>
        <source>Edit Placement on Fabric</source>
        <translation>Modifier le placement sur le tissu</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Wrap Up</source>
        <translation>Enrouler vers le haut</translation>
    </message>
    <message>
        <source>Wrap Down</source>
        <translation>Enrouler vers le bas</translation>
    </message>
    <message>
        <source>Wrap Even</source>
        <translation>Enrouler régulièrement</translation>
    </message>
    <message>
        <source>3D Stereo</source>
        <translation>Stéréo 3D</translation>
    </message>
    <message>
        <source>Switch to Edit Tool</source>
        <translation>Passer à l&apos;outil de modification</translation>
    </message>
    <message>
        <source>Cloth Icon</source>
        <translation>Icône de vêtement</translation>
    </message>
    <message>
        <source>Avatar Icon</source>
        <translation>Icône d&apos;avatar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Import (Add)</source>
        <translation>Importer (ajouter)</translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation>Capture vidéo</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>3D Garment</source>
        <translation>Vêtement 3D</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingle</translation>
    </message>
    <message>
        <source>    Reverse-Arrange</source>
        <translation>    Placement inversé</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>2D Pattern</source>
        <translation>Patron 2D</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Play Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>Type de lecture</translation>
    </message>
    <message>
        <source>Sewing</source>
        <translation>Couture</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matières</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Topstitch</source>
        <translation>Surpiqûre</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>Point de vue</translation>
    </message>
    <message>
        <source>Avatar Rendering Style</source>
        <translation>Style de rendu de l&apos;avatar</translation>
    </message>
    <message>
        <source>3D Garment Rendering Style</source>
        <translation>Style de rendu du vêtement 3D</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>2D Toolbars</source>
        <translation>Barres d&apos;outils 2D</translation>
    </message>
    <message>
        <source>3D Toolbars</source>
        <translation>Barres d&apos;outils 3D</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>Qualité de simulation</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>Manipulateur</translation>
    </message>
    <message>
        <source>Object Browser</source>
        <translation>Navigateur d&apos;objets</translation>
    </message>
</context>
<context>
    <name>VideoObject</name>
    <message>
        <source>Making the preview video...</source>
        <translation>Création de la vidéo d&apos;aperçu...</translation>
    </message>
    <message>
        <source>can&apos;t save video file. doesn&apos;t have codec.</source>
        <translation>Impossible d&apos;enregistrer la vidéo : aucun codec disponible.</translation>
    </message>
    <message>
        <source>Saving video...</source>
        <translation>Enregistrement de la vidéo...</translation>
    </message>
</context>
<context>
    <name>WebSitePages</name>
    <message>
        <source>No web site is set for this installation, so the page cannot be opened. An installation names its site with the line &quot;site : &lt;host&gt;&quot; in %1.</source>
        <translation>Aucun site web n&apos;est défini pour cette installation, la page ne peut donc pas être ouverte. Une installation indique son site par la ligne « site : &lt;hôte&gt; » dans %1.</translation>
    </message>
    <message>
        <source>The address this installation gives for the page is no web address, so the page cannot be opened. The addresses are the lines &quot;key : value&quot; of %1.</source>
        <translation>L&apos;adresse que cette installation donne pour la page n&apos;est pas une adresse web, la page ne peut donc pas être ouverte. Les adresses sont les lignes « clé : valeur » de %1.</translation>
    </message>
</context>
<context>
    <name>this</name>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
</context>
</TS>
