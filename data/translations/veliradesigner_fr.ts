<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnimationEditor</name>
    <message>
        <source>ANIMATION EDITOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Main Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Stepping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end frame value should be higher than the start frame value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArrangementPropertyWidget</name>
    <message>
        <source>Point Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AvatarPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static Friction Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinetic Friction Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material (Selected)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonPropertyWidget</name>
    <message>
        <source>Thread Length (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonStyleItemWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonStyleListWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonStylePropertyWidget</name>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DecorStitchWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAccFileMaker</name>
    <message>
        <source>Target Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLLADA File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapping data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar ID List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessory File (*.dae)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid COLLADA File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Thumbnail File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create mapping data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create accessory meta file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create accessory file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save zacs file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAvatarEditor</name>
    <message>
        <source>No avatar size data found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load the DAE file. Please reexamine the DAE file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAvatarSizingLoader</name>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Joint Index: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Body first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed succesfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Avatar Size File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Skin Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length Measurments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint Index List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar Joint List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint Index 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint Index 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All measurements shoulde be given in milimeter as the default unit is milimeter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Body File (.dae)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Current Body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Body Segment File (.dae)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogColorwayList</name>
    <message>
        <source>UPDATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE IMAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Colorway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Colorway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Colorway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIEWER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorway Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorway Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Offset as Internal Line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogCreateButtonHeadHole</name>
    <message>
        <source>Add Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Buttonhole</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFileInfo</name>
    <message>
        <source>Garment ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFormatBackground</name>
    <message>
        <source>Background Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogGraphicOption</name>
    <message>
        <source>Graphic Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antialising</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogImportOBJ</name>
    <message>
        <source>Animation data will be ignored if multiple objects are exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material data will be ignored if a single object is exported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogMultiview</name>
    <message>
        <source>Multiview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Garment Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B5 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B4 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920 x 1080 (16:9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1280 x 720 (16:9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>640 x 480 (4:3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720 x 480 (3:2, NTSC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720 x 576 (5:4, PAL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Separate Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please adjust the width value below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, or modify the resolution below </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ppi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box Vertical</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPreference</name>
    <message>
        <source>Project File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSP Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MSTP Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAP Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMP Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoSave Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Palette Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program must be restarted for the changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset user settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Shortcut already exists. Replace the existing Shortcut Key?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This key cannot be registered as a shortcut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSelectSize</name>
    <message>
        <source>Import Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSelectionComboBox</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSelector</name>
    <message>
        <source>Selector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSnapshot</name>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FabricItemWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FabricListWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start the Webcam.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FabricPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FabricSelectorWidget</name>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>The specified path for Favorites is incorrect for this version. Migrate Favorites from the previous version? Folders previously added to Favorites will not be affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migration has been completed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinderFavoriteList</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select  Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete favorites?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset favorites?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinderListWidgetItem</name>
    <message>
        <source>Copy the path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinderView</name>
    <message>
        <source>The folder assigned to Favorites does not exist.  The contents of the folder cannot be viewed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinderViewFileProvider</name>
    <message>
        <source>Cannot move to the root folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No read permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please drop image files onto a pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type not supported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoticeListFrame</name>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageMaterial</name>
    <message>
        <source>Use Same Material as Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emission Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffuse Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagePhysical</name>
    <message>
        <source>Stretch-Weft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stiffness (g/s2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch-Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending-Weft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending-Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buckling Ratio-Weft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length Ratio [0~1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buckling Ratio-Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buckling Stiffness-Weft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buckling Stiffness-Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Damping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friction Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagePuckering</name>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puckering Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageTextureTransform</name>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Map Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Map Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Map Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular Map Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular Map Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular Map Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Line Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    + Symmetric Line Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Line Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrinkage Weft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrinkage Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness - Simulation (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness - Rendering (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grain Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input a value higher than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particle Distance is below 5mm. It slows down the simulation. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Layer settings are applied to patterns, they will be indicated in fluorescent green. Once the garments are draped in the desired order, please change the Layer values back to 0 for stable Simulation. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Once the desired Simulation has been achieved, returning the Layer values back to 0 will not effect the drape of the garment.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewItemWidget</name>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewNoticeWindow</name>
    <message>
        <source>NEW IN VD5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import xTex File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displacement Map / Alpha Map is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vizoo .xTex Files (*.xTex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit UV Guide to Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock/Unlock UV Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread Length (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewing Line Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Snapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seam Line Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picking Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow Key Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decay [0 ~ 100]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turbulence [0 ~ 100]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position/Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attached On Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filed of View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtView2D</name>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal shapes should be placed inside a pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset value should be greater than</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtView3D</name>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar motion has been interrupted. Restart the motion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garment simulation is currently turned off. Do you want to Simulate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtViewHQ</name>
    <message>
        <source>Reflecting the scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenderPropertyWidget</name>
    <message>
        <source>Render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (Pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (Pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution (ppi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antialiasing Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max GI Bounce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max MC Rays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max IC Rays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Secondary Irradiance Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeamLineStitchWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitch Style Direction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectConveterRefreshFile</name>
    <message>
        <source>Update Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectTreeCtrl</name>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulationPropertyWidget</name>
    <message>
        <source>Simulation Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CG Finish Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CG Iteration Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CG Residual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self Collision Iteration Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air Damping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Of CPU In Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar-Cloth Collision Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle-Vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex-Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-Collision Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge-Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avoidance Stiffness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proximity Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersection Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer-Based Collision Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StitchPropertyWidget</name>
    <message>
        <source>Use this Stitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitch Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset (in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length (SPI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puckering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length (Pick Interval)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertySelectorWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitch Style Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitch Style must be placed on a Topstitch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Stitch Style Property Index.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertyWidget</name>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save due to multiple selections. Only select one item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save STP File. Couldn&apos;t find the selected Stitch Style Property.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui_DialogCreateButtonHeadHole</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Sewing layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui_DialogFileInfo</name>
    <message>
        <source>Garment Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garment ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui_DialogFormatBackground</name>
    <message>
        <source>Format Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture or Texture fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui_DialogInputPanelSize</name>
    <message>
        <source>1:1 View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom is disabled in 1:1 View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui_DialogInsertString</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui_DialogStretchingRatioDisplay</name>
    <message>
        <source>Stress/Strain Map Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type and Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shearing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui_InsertMemoDlgClass</name>
    <message>
        <source>Memo Insertion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLColorPalette</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Palette cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press OK to select a folder to save the Custom Palette.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Cancel to close the Color Dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Custom Palette</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLColorSwatchChip</name>
    <message>
        <source>Color Swatch Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLColorSwatchFileReader</name>
    <message>
        <source>The swatch file ends inside colour %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPalette</name>
    <message>
        <source>LAB color type is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPaletteFrame</name>
    <message>
        <source>Copy to Custom Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing custom color swatches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing custom color swatches.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLComboBox</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLCustomColorPalette</name>
    <message>
        <source>   ADD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Custom Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   DEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing color swatches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing color swatches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success to save ACO file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save ACO file. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting the Custom Palette will delete existing color swatches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the Custom Color Palette?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLDockWidgetTitleBar</name>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLDoubleSpinSlider</name>
    <message>
        <source>VLDoubleEditSlider</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLDoubleSpinbox</name>
    <message>
        <source>Input a value higher than 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLEditImage</name>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLEditImageNormalMap</name>
    <message>
        <source>Normal map from the texture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLPropertyWidgetT</name>
    <message>
        <source>Select All with Same Property</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLQTabWidgetEdit</name>
    <message>
        <source> Press &quot;+&quot; to add tabs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLSpinSlider</name>
    <message>
        <source>VLSpinSlider</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VLSpoidColorPicker</name>
    <message>
        <source>Press ESC to exit Eyedropper.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::CheckToUpdate</name>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web service named no download page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::CrashHandleService</name>
    <message>
        <source>The program ended unexpectedly the last time it ran, and a crash report was written (%1). It holds the program&apos;s version and where in the program the crash happened, nothing of your work.

Send the crash report to the maker to help fix the problem?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::Dialog3DGridBrightness</name>
    <message>
        <source>3D Grid Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::DialogAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateCircle</name>
    <message>
        <source>Create Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreatePolygon</name>
    <message>
        <source>Create Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Internal Polygon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateRectangle</name>
    <message>
        <source>Create Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditScale</name>
    <message>
        <source>Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::DialogMessageBox</name>
    <message>
        <source>Do not show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Custom Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please describe what you were working on when the problem occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad</name>
    <message>
        <source>Load Pose &amp; Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to load Pose and Size file too?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the same Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the different size Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad2</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select load pose type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar Size + Joint Rotation &amp;&amp; Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transition Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::DialogSelectSize</name>
    <message>
        <source>Multiple Sizes selected - Select only one size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Size selected - Select a Size.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::DialogSetLineLength</name>
    <message>
        <source>Split Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split into two lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorter Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longer Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split by length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uniform split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the number of segments.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::DialogTranslate</name>
    <message>
        <source>Create Sewing Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::DialogVideoCapture</name>
    <message>
        <source>Video Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar Window size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>702x1280 (9:16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>460x854 (9:16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>768x1024 (3:4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>480x640 (3:4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter-Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turntable Video Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free-View Video Capture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::Dialog_Create_Dart</name>
    <message>
        <source>Create Dart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (Left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (Right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (Up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (Down)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::InitializeApplication</name>
    <message>
        <source>The program is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web service has a page for you:
%1

Open it in the web browser?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::NumericEntryDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::PreviewNoticeFeedback</name>
    <message>
        <source>PreviewNoticeFeedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Preview version&lt;/h3&gt;&lt;p&gt;This is a preview of the next version of the program: some of its parts are still being finished, and garments saved with it may not open in earlier versions.&lt;/p&gt;&lt;p&gt;Click anywhere on this notice to start.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::SendDefaultDataToServer</name>
    <message>
        <source>No web service is set up to receive reports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodi</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Pattern Edit Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Sewing Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Baseline Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sublayer Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seam Tape Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Size Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set AVT Properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar ID: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using old pose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Capture is only available on Simulation and Animation mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All with Same Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate (Pattern Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide 3D Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 3D Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Texture Repeat Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Docking Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Docking Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Show)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open / Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show / Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment mode only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Seam Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Seam Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Curved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Unfreeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Unstrengthen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrangulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation Quality changed to &quot;Complete&quot; for high quality animation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please arrange the patterns within the designated dimensions of the fabric.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation is currently being recorded. Changing to the selected mode will stop the recording. Would you like to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is only available in Animation mode. Go to Animation mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is only available in Comment mode.  Go to Comment mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangement Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing AMX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Avatars found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BVH motion files cannot be opened yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCO files cannot be opened yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerber, Lectra and Optitex files cannot be opened yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LXO files cannot be opened yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset and style files cannot be opened yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of this kind cannot be opened yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Pose Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Project file (ZPRJ) specified. Please specify the correct Project file path in the User Settings menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autosave file exists. Do you want to recover the Autosave file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save Project file: no temporary folder could be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save ZPRJ file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These parts could not be written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save Project file during compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save ZPrj file - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the last Avatar added will be saved. To save all Avatars, save as a Project file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving %1 is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No write permission. Are you going to move on User Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No animation data found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Play Region. Reenter the start and end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The animation was recorded for a garment with other vertex counts and cannot be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No animation data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting LXO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export LXO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Avatar Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save ZFAB file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save SEW file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save SST file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save BTN file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save. No patterns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not saved. Do you want to save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No write permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open. No Avatar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set demarcation Line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert only number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG File (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot is only available when the 3D window is displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The turntable page has no file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frame size %1 x %2 is too small.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Turntable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to render the frame %1 of the turntable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodiClass</name>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-BV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textile Coordination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Projection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Textures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DXF-AAMA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FBX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Maya Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Point Cache 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    MDD Cache (Standard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    MDD Cache (Maya/3ds Max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBJ To Garment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Outlines (DXF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OBJ (Selected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LXO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    OBJ Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turntable For Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garment Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select/Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Mesh (Box)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Mesh (Lasso)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll Up Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll Up Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin (Box)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin (Lasso)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Pins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Pin To Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach All Pins To Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detach Pin From Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detach All Pins From Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    UnFreeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strengthen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Flip Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (All)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (Selected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (All)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (Selected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Flip Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Flip Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Arrange As Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Flip Wrap Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Superimpose (Under)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Superimpose (Over)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Superimpose (Side)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Glue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Fold Arrangement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Avatars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Scenes/Props</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Avatar Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear Avatar Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference Avatar Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit All Tapes To Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach To Avatar Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Tape Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Tape Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Circumference Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Circumference Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Joints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create 3D Body Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Grainline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Sublayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Curvature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Curve Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Point/Split Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Round Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Curve Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Segment Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset As Internal Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy As Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy As Internal Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Clone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Sew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetric Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Symmetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetric Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Baselines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Polygon/Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace As Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace As Internal Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock All Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock All Internal Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock All Internal Shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Clockwise (45º)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Clockwise (90º)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Counter-Clockwise (45º)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Counter-Clockwise (90º)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Sewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment Sewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Sewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 To N Segment Sewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 To N Free Sewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Sewing Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Sewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Sewing (Selected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate Sewing (Selected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Sewing (All)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Basting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tack On Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Point To Pattern On Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Point To Pattern On End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign To New Stitch Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeform Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poly Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset To Basic Fabric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform 2D Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform 3D Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Texture Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Texture Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Textures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic (2D Pattern)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic (3D Pattern)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate To Symmetric Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select/Move Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fasten Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Piping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Topstitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment Topstitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Topstitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit UV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/4x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/2x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Stepping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 3D Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 2D Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 3D Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Light Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Wind Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Frame Rate </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 3D Garment Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1 View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Extents All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All 3D Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Garment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Pressure Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Pins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Pattern Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Internal Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Bond/Skive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Chalk Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Pattern Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Base Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Line Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Picking Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Grainline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Seam Allowance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show UV Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 2D Sewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 2D Sewing Lengths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Sewing (Selected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Sewing (Selected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Sewing (All)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 3D Seam Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 3D Threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Avatars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Arrangement Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Bounding Volumes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show X-Ray Joints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Avatar Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Avatar Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 2D Textures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 2D Topstitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-Sided Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Piping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Pipings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textured Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monochrome Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thick Textured Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stress Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strain Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Cloth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Fabric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold/Press Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chalk Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar Tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubLayer Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Seam Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seam Taping ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Stitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Fabric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Garment Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Pattern Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset To Default Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Grid Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap To Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap To Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stress/Strain Map Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Pattern Window Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日本語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>한국어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Español</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Français</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Português</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portugues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ру́сский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>العربية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q&amp;&amp;A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New In VD5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit 3D Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Chalk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seam Line Topstitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Pinning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Circumference Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tape Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Tape Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Pins On Selected Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh All Pipings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Sketch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Sketch Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Sketch Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to X-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to Y-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Sewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom To Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert To Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert To Internal Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Internal Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Topstitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Seam Taping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particle Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Gizmo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seam Line Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define as a Preset Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar/Garment Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maya Cache (2009 and Below)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes/Props</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morph Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    TRZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileOpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileSaveToolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Background Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solidify All Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Cut Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Cut Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Sewing (Pattern)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Sewing (Pattern)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate Sewing (Pattern)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Sewing (Pattern)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Print Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Stitch On Selected Shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Render Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image In Render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Seam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Pattern Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Line Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Pattern Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Hem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation Object Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Trim Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BVH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D CAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Gerber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Lectra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Optitex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Letra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture in Movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate All Patterns with Seam Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Line Lengths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar Size Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render with HQRender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change To Internal Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Shown Seam Lines Only </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern with Seam Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze Pattern With Seam Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate All Seam Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc File Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set Gizmo Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Gizmo Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Hem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze_with Seam Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnFreeze_with Seam Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lasso Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Hem On Selected Shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Selecting Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Pinning Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Base Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multple Property Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Group Stitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Grain Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Placement on Fabric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Edit Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloth Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import (Add)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Garment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Reverse-Arrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topstitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avatar Rendering Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Garment Rendering Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
