<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AmxLoader</name>
    <message>
        <source>Failed to load Size data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Element type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Arrangement</name>
    <message>
        <source>not assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AvatarRoot</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AvatarWindowEditButtonAction</name>
    <message>
        <source>Please select a button style.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a buttonhole style.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastened buttons/buttonholes cannot be moved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AvatarWindowLockAction</name>
    <message>
        <source>Cannot be fastened. Please adjust the bind position.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClothController</name>
    <message>
        <source>Representative Vertex List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeformableBodyAnimation</name>
    <message>
        <source>Failed to load Animation file. The garment has different vertex counts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportLxo</name>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FBXWriter</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertex Cache Animation file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fabric</name>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing xTex File ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileInfoHeader</name>
    <message>
        <source>The content to store is missing or empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be created: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Light</name>
    <message>
        <source>Directional Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mesh2D</name>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiStitchProperty</name>
    <message>
        <source>Failed to read the Multi Stitch preset. Unzip error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjExport</name>
    <message>
        <source>Exporting OBJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting MTL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Two continuous points are crossed. Please remove a point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Synchronization: Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization: Recreate Cloth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization: Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Topstitches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Seam Line Stitches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The segment is too short. Please place the point further away on the line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern segments and/or points are intersecting. Please move them apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not choose hole boundaries for cutting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using the Cut function will automatically remove Symmetry. Would you like to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click inside a pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fabric must be placed on patterns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This software only supports DXF-AAMA file format. The loaded pattern file is not DXF-AAMA. All lines will be loaded as base lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please copy a pattern or shape first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pattern must be selected for symmetric copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This pattern has already been symmetrized. Please remove symmetry and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pattern must be selected for symmetric copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlapping sewing line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seam Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern segments are too close. Please move them apart (W14005).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern outlines are intersecting. Please decrease the Particle Distance value (W14006).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Name : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The difference between the sewing lines is disproportionately large, or there is an unusual overlapping of sewing lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitch Styles can only be applied with Topstitch tools on Top Stitch and/or SeamLine Stitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please place on a 3D Button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please place on a 3D Buttonhole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture must be placed on patterns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is impossible to unfold the shape on the selected line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is impossible to Mirror the shape on the selected line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove symmetry due to an abnormal error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns cannot be created with open lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create internal shape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is impossible to Unfold the shape on the selected line.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternList</name>
    <message>
        <source>Invalid file format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Patterns..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove redundant Fabrics?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load. Invalid Shape. Pattern/InternalShape GID = </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Piping</name>
    <message>
        <source>The selected Piping is corrupted. This piping will be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlacementOnFabricAction</name>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preference</name>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PuckeringProperty</name>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seam Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opposite Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windbreaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polyester (Padding)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneGraph</name>
    <message>
        <source>Failed to read the ZPrj file, %1 file is not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the ZPrj file - %1, log=%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeamAllowanceProperty</name>
    <message>
        <source>Failed to read the Seam Allowance preset. Unzip error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shape</name>
    <message>
        <source>Optimizing Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating Geometry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shape2D</name>
    <message>
        <source>The selected internal lines must form one continuous line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The internal line must intersect the pattern boundary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The internal line cannot intersect itself.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulationProperties</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StitchProperty</name>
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
</context>
<context>
    <name>StlLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThickRegion</name>
    <message>
        <source>Stitch might appear in wrong shape around the corners of patterns. Please adjust the offset value of the Stitch Style.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VDFbxSkeletonMesh</name>
    <message>
        <source>Loading Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FbxSkin::eDualQuaternion or FbxSkin::eBlend is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira</name>
    <message>
        <source>The bug report could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please capture this screen. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program has experienced an unexpected error and needs to close. We are sorry for the inconvenience. Please send the bug report to Support to resolve the problem (E11000).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::BodySegment</name>
    <message>
        <source>Joint Index 0 is less than zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint Index 1 is less than zero.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::DXFDrawing</name>
    <message>
        <source>Failed to initialize DXF loader.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::DXFLoader</name>
    <message numerus="yes">
        <source>%n line(s) lying outside every piece: base lines are drawn on pieces only.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Velira::DXFPiece</name>
    <message>
        <source>&quot;%1&quot; has no size %2: it keeps the sample size&apos;s shape there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: its outline does not correspond to the sample size&apos;s; the piece keeps the sample size&apos;s shape there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: some internal lines do not correspond to the sample size&apos;s; they keep their shape there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::Library</name>
    <message>
        <source>Failed to Create GL Call List.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::SceneGraph</name>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velira::TextHelpers</name>
    <message>
        <source>Failed to read the Gerber zip file. Unzip error - %1, log=%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VertexCacheExport</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
