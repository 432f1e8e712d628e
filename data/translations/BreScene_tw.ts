<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AmxLoader</name>
    <message>
        <source>Failed to load Size data.</source>
        <translation>載入尺碼資料失敗。</translation>
    </message>
    <message>
        <source>Invalid Element type</source>
        <translation>元素型別無效</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>無法讀取檔案 %1：
%2。</translation>
    </message>
</context>
<context>
    <name>AnimationController</name>
    <message>
        <source>Save Animation</source>
        <translation>儲存動畫</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>正在載入動畫</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>載入失敗。該檔案由更高版本建立。</translation>
    </message>
    <message>
        <source>Loding Motion</source>
        <translation>正在載入動作</translation>
    </message>
</context>
<context>
    <name>Arrangement</name>
    <message>
        <source>Flat</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>彎曲</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
</context>
<context>
    <name>Avatar</name>
    <message>
        <source>There is no avatar to play the motion on.</source>
        <translation>沒有可播放動作的虛擬模特兒。</translation>
    </message>
    <message>
        <source>No joint of the motion has the name of a joint of the avatar.</source>
        <translation>動作中沒有任何關節與虛擬模特兒的關節同名。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>載入失敗。該檔案由更高版本建立。</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>沒有匹配的虛擬模特兒。</translation>
    </message>
    <message>
        <source>Saving Motion</source>
        <translation>正在儲存動作</translation>
    </message>
    <message>
        <source>No Avatar Motion data found.</source>
        <translation>未找到虛擬模特兒動作資料。</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Lower file version. File may not be compatible in this version.</source>
        <translation>檔案版本較低，可能與此版本不相容。</translation>
    </message>
    <message>
        <source>Failed to load the Pose file because this file is an invalid version.</source>
        <translation>由於檔案版本無效，載入姿勢檔案失敗。</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. Invalid file path.</source>
        <translation>載入虛擬模特兒尺寸檔案失敗。檔案路徑無效。</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. The file was created in a higher version.</source>
        <translation>載入虛擬模特兒尺寸檔案失敗。該檔案由更高版本建立。</translation>
    </message>
    <message>
        <source>The file is missing or empty.</source>
        <translation>檔案不存在或為空。</translation>
    </message>
    <message>
        <source>It holds no skeleton: this is no BVH motion file.</source>
        <translation>其中沒有骨架：這不是 BVH 動作檔案。</translation>
    </message>
    <message>
        <source>Its motion is cut short or damaged.</source>
        <translation>其動作資料不完整或已損壞。</translation>
    </message>
    <message>
        <source>Failed to load. The pose file lists %1 joints; an avatar holds at most %2.</source>
        <translation>載入失敗。姿勢檔案列出 %1 個關節；虛擬模特兒最多容納 %2 個。</translation>
    </message>
</context>
<context>
    <name>AvatarRoot</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. No Body Space data found.</source>
        <translation>儲存虛擬模特兒尺寸檔案失敗。未找到人體空間資料。</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. Main Skin Controller not specified.</source>
        <translation>儲存虛擬模特兒尺寸檔案失敗。未指定主皮膚控制器。</translation>
    </message>
    <message>
        <source>Invalid Avatar Size data.</source>
        <translation>虛擬模特兒尺寸資料無效。</translation>
    </message>
</context>
<context>
    <name>AvatarWindowAvatarTapeAction</name>
    <message>
        <source>The click took no point of the body, so the circumference tape begun was given up with its points. Click three points on the body to make the tape.</source>
        <translation>該點擊未取到身體上的點，因此已開始的圍度捲尺連同其點一起被放棄。請在身體上點擊三個點來建立捲尺。</translation>
    </message>
</context>
<context>
    <name>AvatarWindowEditButtonAction</name>
    <message>
        <source>Please select a button style.</source>
        <translation>請選擇鈕釦樣式。</translation>
    </message>
    <message>
        <source>Please select a buttonhole style.</source>
        <translation>請選擇釦眼樣式。</translation>
    </message>
    <message>
        <source>Fastened buttons/buttonholes cannot be moved.</source>
        <translation>已扣上的鈕釦/釦眼無法移動。</translation>
    </message>
</context>
<context>
    <name>AvatarWindowLockAction</name>
    <message>
        <source>Cannot be fastened. Please adjust the bind position.</source>
        <translation>無法扣上。請調整繫結位置。</translation>
    </message>
</context>
<context>
    <name>ButtonHoleStyle</name>
    <message>
        <source>ButtonHoleStyle GenTexture Fail.</source>
        <translation>ButtonHoleStyle：無法產生紋理。</translation>
    </message>
</context>
<context>
    <name>ButtonStyleBase</name>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>載入失敗。該檔案由更高版本建立。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>該位置的檔案保持原樣。</translation>
    </message>
    <message>
        <source>Failed to save the style file</source>
        <translation>儲存樣式檔案失敗</translation>
    </message>
    <message>
        <source>Failed to read the Button file. Unzip error</source>
        <translation>無法讀取鈕扣檔案。解壓縮錯誤</translation>
    </message>
    <message>
        <source> - %1, log=%2</source>
        <translation> - %1，記錄=%2</translation>
    </message>
    <message>
        <source>Failed to read the Buttonhole file - unzip error - %1, log=%2</source>
        <translation>無法讀取扣眼檔案 - 解壓縮錯誤 - %1，記錄=%2</translation>
    </message>
    <message>
        <source>Failed to read the Button file - unzip error</source>
        <translation>無法讀取鈕扣檔案 - 解壓縮錯誤</translation>
    </message>
    <message>
        <source> - unzip error - %1</source>
        <translation> - 解壓縮錯誤 - %1</translation>
    </message>
</context>
<context>
    <name>ClothController</name>
    <message>
        <source>Representative Vertex List</source>
        <translation>代表頂點列表</translation>
    </message>
</context>
<context>
    <name>ColladaLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
    <message>
        <source>Reading COLLADA File</source>
        <translation>正在讀取 COLLADA 檔案</translation>
    </message>
    <message>
        <source>Loading Materials</source>
        <translation>正在載入材質</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>正在載入形狀</translation>
    </message>
    <message>
        <source>Loading Transformers</source>
        <translation>正在載入變換</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>正在載入控制器</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>正在構建場景圖</translation>
    </message>
    <message>
        <source>Optimizing Geometry</source>
        <translation>正在最佳化幾何體</translation>
    </message>
    <message>
        <source>Failed to load the COLLADA file.</source>
        <translation>載入 COLLADA 檔案失敗。</translation>
    </message>
    <message>
        <source>The file is empty or cannot be read.</source>
        <translation>檔案為空或無法讀取。</translation>
    </message>
    <message>
        <source>Its XML is cut short or not well formed: the file is damaged.</source>
        <translation>其 XML 不完整或格式不正確：檔案已損壞。</translation>
    </message>
    <message>
        <source>It holds no scene.</source>
        <translation>其中沒有場景。</translation>
    </message>
    <message>
        <source>Its scene names a visual scene the file does not hold.</source>
        <translation>其場景參照了檔案中不存在的視覺場景。</translation>
    </message>
</context>
<context>
    <name>DeformableBodyAnimation</name>
    <message>
        <source>Failed to load Animation file. The garment has different vertex counts.</source>
        <translation>載入動畫檔案失敗。服裝的頂點數不同。</translation>
    </message>
</context>
<context>
    <name>ExportLxo</name>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>匯出 %1 失敗。</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2 was not written.</source>
        <translation>無法讀取圖片 %1：未寫入 %2。</translation>
    </message>
    <message>
        <source>The picture %1 could not be made from %2.</source>
        <translation>無法從 %2 建立圖片 %1。</translation>
    </message>
    <message>
        <source>The picture %1 could not be written: %2</source>
        <translation>無法寫入圖片 %1：%2</translation>
    </message>
</context>
<context>
    <name>FBXLoader</name>
    <message>
        <source>Create FBX Importer</source>
        <translation>建立 FBX 匯入器</translation>
    </message>
    <message>
        <source>Failed FBX Importer Initialization</source>
        <translation>FBX 匯入器初始化失敗</translation>
    </message>
    <message>
        <source>Create FBX Scene</source>
        <translation>建立 FBX 場景</translation>
    </message>
    <message>
        <source>Failed to load the FBX scene.</source>
        <translation>載入 FBX 場景失敗。</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>正在載入形狀</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>正在載入控制器</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>載入失敗。檔案中沒有任何網格節點。</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>正在構建場景圖</translation>
    </message>
    <message>
        <source>Failed to load. The file is missing.</source>
        <translation>載入失敗。檔案不存在。</translation>
    </message>
    <message>
        <source>Failed to load. The file is empty.</source>
        <translation>載入失敗。檔案為空。</translation>
    </message>
    <message>
        <source>Failed to load. This is not an FBX file.</source>
        <translation>載入失敗。這不是 FBX 檔案。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file: the FBX file is cut short or damaged.</source>
        <translation>載入失敗。檔案已損壞：FBX 檔案不完整或已損壞。</translation>
    </message>
</context>
<context>
    <name>FBXWriter</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>正在匯出頂點快取</translation>
    </message>
    <message>
        <source>Vertex Cache Animation file does not exist.</source>
        <translation>頂點快取動畫檔案不存在。</translation>
    </message>
    <message>
        <source>Export Cloth Vertex</source>
        <translation>匯出布料頂點</translation>
    </message>
    <message>
        <source>Export Cloth Normal</source>
        <translation>匯出布料法線</translation>
    </message>
    <message>
        <source>Export Cloth Texture Coordination</source>
        <translation>匯出布料紋理座標</translation>
    </message>
    <message>
        <source>Export Cloth Index</source>
        <translation>匯出布料索引</translation>
    </message>
    <message>
        <source>Export Avatar Skin</source>
        <translation>匯出虛擬模特兒皮膚</translation>
    </message>
    <message>
        <source>Export Mesh Vertex Point</source>
        <translation>匯出網格頂點</translation>
    </message>
    <message>
        <source>Export Mesh Normal</source>
        <translation>匯出網格法線</translation>
    </message>
    <message>
        <source>Export Mesh Texture Coordination</source>
        <translation>匯出網格紋理座標</translation>
    </message>
    <message>
        <source>Export Mesh Index</source>
        <translation>匯出網格索引</translation>
    </message>
    <message>
        <source>Export Index</source>
        <translation>匯出索引</translation>
    </message>
    <message>
        <source>Some names hold control characters or are longer than FBX readers keep (%1 bytes); they are written with _ in place of those characters and cut to that length:
</source>
        <translation>某些名稱包含控制字元，或超出 FBX 讀取程式可保留的長度（%1 位元組）；寫入時以 _ 代替這些字元，並截斷至該長度：
</translation>
    </message>
</context>
<context>
    <name>Fabric</name>
    <message>
        <source>Custom</source>
        <translation>自定義</translation>
    </message>
    <message>
        <source>Importing xTex File ...</source>
        <translation>正在匯入 xTex 檔案...</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>載入失敗。該檔案由更高版本建立。</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>無法為其建立臨時資料夾。</translation>
    </message>
    <message>
        <source>Failed to read the Fabric file.</source>
        <translation>讀取布料檔案失敗。</translation>
    </message>
</context>
<context>
    <name>FbxCache</name>
    <message>
        <source>The cache file %1 cannot be opened: %2</source>
        <translation>無法開啟快取檔案 %1：%2</translation>
    </message>
    <message>
        <source>The converted cache %1 cannot be written: %2</source>
        <translation>無法寫入轉換後的快取 %1：%2</translation>
    </message>
    <message>
        <source>The cache file %1 cannot be found.</source>
        <translation>找不到快取檔案 %1。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The cache file %1 is of no format that can be read.</source>
        <translation>快取檔案 %1 的格式無法讀取。</translation>
    </message>
    <message>
        <source>The Maya cache %1 has no data files.</source>
        <translation>Maya 快取 %1 沒有資料檔案。</translation>
    </message>
    <message>
        <source>The cache has no channel %1.</source>
        <translation>快取中沒有通道 %1。</translation>
    </message>
    <message>
        <source>The point cache holds no samples.</source>
        <translation>點快取中沒有采樣。</translation>
    </message>
    <message>
        <source>The cache channel %1 holds no samples.</source>
        <translation>快取通道 %1 中沒有采樣。</translation>
    </message>
    <message>
        <source>The point cache has no sample at %1 s.</source>
        <translation>點快取在 %1 秒處沒有采樣。</translation>
    </message>
    <message>
        <source>The point cache holds other points than the mesh.</source>
        <translation>點快取中的點與網格不同。</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at %2 s.</source>
        <translation>快取通道 %1 在 %2 秒處沒有采樣。</translation>
    </message>
    <message>
        <source>The cache channel %1 holds other points than the mesh.</source>
        <translation>快取通道 %1 中的點與網格不同。</translation>
    </message>
    <message>
        <source>Only a point cache is read by frame.</source>
        <translation>只有點快取可以按幀讀取。</translation>
    </message>
    <message>
        <source>There is no temporary folder to convert the cache into.</source>
        <translation>沒有用於轉換快取的臨時資料夾。</translation>
    </message>
    <message>
        <source>The frame rate %1 cannot be converted to.</source>
        <translation>無法轉換為幀率 %1。</translation>
    </message>
    <message>
        <source>The cache is not a point cache.</source>
        <translation>該快取不是點快取。</translation>
    </message>
    <message>
        <source>The point cache&apos;s frames lie beyond what a Maya cache can hold.</source>
        <translation>點快取的幀超出了 Maya 快取可容納的範圍。</translation>
    </message>
    <message>
        <source>The cache is not a Maya cache.</source>
        <translation>該快取不是 Maya 快取。</translation>
    </message>
    <message>
        <source>The cache channel %1 is too long for a point cache.</source>
        <translation>快取通道 %1 對點快取而言太長。</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at frame %2 to convert.</source>
        <translation>快取通道 %1 在第 %2 幀沒有可轉換的取樣。</translation>
    </message>
</context>
<context>
    <name>FbxDocument</name>
    <message>
        <source>The file is no binary FBX file.</source>
        <translation>該檔案不是二進位 FBX 檔案。</translation>
    </message>
    <message>
        <source>The binary FBX records are damaged.</source>
        <translation>二進位 FBX 記錄已損壞。</translation>
    </message>
    <message>
        <source>The file holds no FBX records.</source>
        <translation>檔案中沒有 FBX 記錄。</translation>
    </message>
    <message>
        <source>The ASCII FBX records are damaged near byte %1.</source>
        <translation>ASCII FBX 記錄在位元組 %1 附近損壞。</translation>
    </message>
    <message>
        <source>The file declares an array larger than its data can hold.</source>
        <translation>檔案宣告的陣列大於其資料所能容納的大小。</translation>
    </message>
    <message>
        <source>The file&apos;s records are nested too deeply.</source>
        <translation>檔案記錄的巢狀層級過深。</translation>
    </message>
    <message>
        <source>The file holds a compressed array that does not unpack to its length.</source>
        <translation>檔案中的壓縮陣列解壓後長度不符。</translation>
    </message>
</context>
<context>
    <name>FbxExporter</name>
    <message>
        <source>Only the binary form of FBX can be written.</source>
        <translation>只能寫入二進位格式的 FBX。</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>%1 的資料夾不存在。</translation>
    </message>
    <message>
        <source>The exporter was not initialised with a file.</source>
        <translation>匯出器未使用檔案初始化。</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>The picture %1 could not be read.</source>
        <translation>無法讀取圖片 %1。</translation>
    </message>
</context>
<context>
    <name>FbxImporter</name>
    <message>
        <source>The file&apos;s unit is no length a scene is measured in.</source>
        <translation>檔案的單位不是場景可用的長度單位。</translation>
    </message>
    <message>
        <source>Unknown file format.</source>
        <translation>未知的檔案格式。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>未找到檔案：%1</translation>
    </message>
    <message>
        <source>The importer was not initialised with a file.</source>
        <translation>匯入器未使用檔案初始化。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>無法讀取該檔案。</translation>
    </message>
    <message>
        <source>The file is damaged: the FBX library fails on it.</source>
        <translation>檔案已損壞：FBX 庫無法處理。</translation>
    </message>
    <message>
        <source>The file could not be read within %1 seconds and the memory allowed.</source>
        <translation>無法在 %1 秒內和允許的記憶體範圍內讀取該檔案。</translation>
    </message>
    <message>
        <source>The file holds inconsistent data.</source>
        <translation>檔案包含不一致的資料。</translation>
    </message>
</context>
<context>
    <name>FileInfoHeader</name>
    <message>
        <source>The content to store is missing or empty.</source>
        <translation>要儲存的內容缺失或為空。</translation>
    </message>
    <message>
        <source>The content could not be read: %1</source>
        <translation>無法讀取內容：%1</translation>
    </message>
    <message>
        <source>The file&apos;s header could not be written.</source>
        <translation>無法寫入檔案頭。</translation>
    </message>
    <message>
        <source>The content is too long for the file.</source>
        <translation>內容過長，檔案無法容納。</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
    <message>
        <source>Shader is not supported on the current graphic device.</source>
        <translation>當前圖形裝置不支援著色器。</translation>
    </message>
    <message>
        <source>Shadow map is not supported on the current graphic device.</source>
        <translation>當前圖形裝置不支援陰影貼圖。</translation>
    </message>
    <message>
        <source>Normal map is not supported on the current graphic device.</source>
        <translation>當前圖形裝置不支援法線貼圖。</translation>
    </message>
    <message>
        <source>Vertex buffer is not supported on the current graphic device.</source>
        <translation>當前圖形裝置不支援頂點緩衝區。</translation>
    </message>
</context>
<context>
    <name>Light</name>
    <message>
        <source>Directional Light</source>
        <translation>平行光</translation>
    </message>
    <message>
        <source>Point Light</source>
        <translation>點光源</translation>
    </message>
</context>
<context>
    <name>MayaCache</name>
    <message>
        <source>The file is not a Maya cache description.</source>
        <translation>該檔案不是 Maya 快取描述檔案。</translation>
    </message>
    <message>
        <source>The Maya cache description cannot be read: %1</source>
        <translation>無法讀取 Maya 快取描述：%1</translation>
    </message>
    <message>
        <source>no cache description</source>
        <translation>沒有快取描述</translation>
    </message>
    <message>
        <source>The Maya cache file is damaged: %1</source>
        <translation>Maya 快取檔案已損壞：%1</translation>
    </message>
    <message>
        <source>it does not start with a chunk group</source>
        <translation>它不是以塊組開頭</translation>
    </message>
    <message>
        <source>a chunk runs past the end of the file</source>
        <translation>某個塊超出了檔案末尾</translation>
    </message>
    <message>
        <source>a chunk runs past its group</source>
        <translation>某個塊超出了其所屬組</translation>
    </message>
    <message>
        <source>samples come before the header</source>
        <translation>取樣位於檔案頭之前</translation>
    </message>
    <message>
        <source>a channel&apos;s size is not a count</source>
        <translation>通道的大小不是計數值</translation>
    </message>
    <message>
        <source>channel data without its name, size or time</source>
        <translation>通道資料缺少名稱、大小或時間</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; holds fewer values than its size</source>
        <translation>通道“%1”的值少於其大小</translation>
    </message>
    <message>
        <source>it has no header</source>
        <translation>沒有檔案頭</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>表面</translation>
    </message>
</context>
<context>
    <name>Mesh2D</name>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>四邊形</translation>
    </message>
</context>
<context>
    <name>MultiStitchProperty</name>
    <message>
        <source>Failed to read the Multi Stitch preset.</source>
        <translation>讀取多線跡預設失敗。</translation>
    </message>
    <message>
        <source>Failed to read the Multi Stitch preset. Unzip error.</source>
        <translation>讀取多線跡預設失敗。解壓縮錯誤。</translation>
    </message>
</context>
<context>
    <name>ObjExport</name>
    <message>
        <source>Exporting OBJ</source>
        <translation>正在匯出 OBJ</translation>
    </message>
    <message>
        <source>Exporting MTL</source>
        <translation>正在匯出 MTL</translation>
    </message>
    <message>
        <source>Some names hold line breaks or other control characters, which a line of an OBJ file cannot hold; they are written with _ in their place:
</source>
        <translation>某些名稱包含換行符或其他控制字元，OBJ 檔案的行中無法包含這些字元；寫入時以 _ 代替：
</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>匯出 %1 失敗。</translation>
    </message>
    <message>
        <source>No temporary folder could be made for its files.</source>
        <translation>無法為其檔案建立臨時資料夾。</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied beside it: %2</source>
        <translation>無法將圖片 %1 複製到其旁邊：%2</translation>
    </message>
</context>
<context>
    <name>ObjLoader</name>
    <message>
        <source>Loading OBJ</source>
        <translation>正在載入 OBJ</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>載入失敗。匯入縮放必須大於 0。</translation>
    </message>
    <message>
        <source>Failed to load. The OBJ file is cut short: its last line is incomplete.</source>
        <translation>載入失敗。OBJ 檔案被截斷：最後一行不完整。</translation>
    </message>
    <message>
        <source>The OBJ file may be cut short: its last line has no line end. Check that the mesh is whole.</source>
        <translation>OBJ 檔案可能被截斷：最後一行沒有換行符。請檢查網格是否完整。</translation>
    </message>
    <message>
        <source>No Object data found. Please check the OBJ file.</source>
        <translation>未找到物件資料。請檢查 OBJ 檔案。</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. No position data found.</source>
        <translation>載入 OBJ 檔案失敗。未找到位置資料。</translation>
    </message>
    <message>
        <source>Mismatched position and TEXCOORD indexes. Some texture images may not load properly.</source>
        <translation>位置索引與 TEXCOORD 索引不匹配。部分紋理圖片可能無法正確載入。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>載入失敗。在此匯入縮放下，網格將超出 10 km。</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. It cannot be opened, or the archive holds no OBJ file.</source>
        <translation>載入 OBJ 檔案失敗。無法開啟該檔案，或壓縮檔中沒有 OBJ 檔案。</translation>
    </message>
    <message>
        <source>Import what it holds?</source>
        <translation>是否匯入其中的內容？</translation>
    </message>
</context>
<context>
    <name>PacxLoader</name>
    <message>
        <source>Some names hold characters that a PacX file cannot keep; they are written with %1 in their place:
</source>
        <translation>某些名稱包含 PacX 檔案無法儲存的字元；寫入時以 %1 代替：
</translation>
    </message>
    <message>
        <source>PacX Spec Violation - </source>
        <translation>PacX 規範違例 - </translation>
    </message>
    <message>
        <source>Line GID : </source>
        <translation>線 GID : </translation>
    </message>
    <message>
        <source>Pattern Name : </source>
        <translation>版片名稱 : </translation>
    </message>
    <message>
        <source>PacX Spec Violoation - </source>
        <translation>PacX 規範違例 - </translation>
    </message>
    <message>
        <source>InternalShape GID : </source>
        <translation>內部圖形 GID : </translation>
    </message>
    <message>
        <source>Invalid Line Element Data - Line GID : </source>
        <translation>線元素資料無效 - 線 GID : </translation>
    </message>
    <message>
        <source>. Patterns including points will not be loaded.</source>
        <translation>。包含這些點的版片將不會被載入。</translation>
    </message>
    <message>
        <source>The pattern file could not be written.</source>
        <translation>無法寫入版片檔案。</translation>
    </message>
    <message>
        <source>It holds lengths that are no numbers or lie beyond any garment: the file is damaged.</source>
        <translation>其中的長度不是數字或超出任何服裝的範圍：檔案已損壞。</translation>
    </message>
    <message>
        <source>It holds no piece that can be made.</source>
        <translation>其中沒有可建立的版片。</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2. - W14002</source>
        <translation>無法讀取檔案 %1：
%2。 - W14002</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Two continuous points are crossed. Please remove a point.</source>
        <translation>兩個連續的點交叉。請刪除一個點。</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>版片：</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>點：</translation>
    </message>
    <message>
        <source>Points are too close together. Please move or remove a point.</source>
        <translation>點之間距離過近。請移動或刪除一個點。</translation>
    </message>
    <message>
        <source>Lines and/or points are too close together. Please move them apart.</source>
        <translation>線和/或點之間距離過近。請將它們分開。</translation>
    </message>
    <message>
        <source>Hole shapes should not overlap.</source>
        <translation>孔洞形狀不應重疊。</translation>
    </message>
    <message>
        <source>Hole shapes should be inside a pattern.</source>
        <translation>孔洞形狀應位於版片內部。</translation>
    </message>
    <message>
        <source>Graphics must be placed inside a pattern.</source>
        <translation>圖形必須放在版片內部。</translation>
    </message>
    <message>
        <source>Pattern outlines and/or holes are intersecting.</source>
        <translation>版片輪廓和/或孔洞相交。</translation>
    </message>
    <message>
        <source>Internal lines cannot overlap the pattern boundary.</source>
        <translation>內部線不能與版片邊界重疊。</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm and its cloth has %3 vertices, more than the %4 one piece can have.</source>
        <translation>版片“%1”尺寸為 %2 mm，其布料有 %3 個頂點，超過單一版片最多可有的 %4 個。</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm: meshed at a particle distance of %3 mm its cloth could have up to %4 vertices, more than the %5 one piece can have. Is the file in another unit than millimetres?</source>
        <translation>版片“%1”尺寸為 %2 mm：以 %3 mm 的粒子間距產生網格時，其布料最多可能有 %4 個頂點，超過單一版片最多可有的 %5 個。檔案是否使用了毫米以外的單位？</translation>
    </message>
    <message>
        <source>Together the %1 pieces of the file could have up to %2 vertices in their cloth at a particle distance of %3 mm, more than the %4 the pieces of one file can have. Is the file in another unit than millimetres?</source>
        <translation>該檔案的 %1 個版片合計在 %3 mm 的粒子間距下，其布料最多可能有 %2 個頂點，超過一個檔案的版片最多可有的 %4 個。檔案是否使用了毫米以外的單位？</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Synchronization: Start</source>
        <translation>同步：開始</translation>
    </message>
    <message>
        <source>Synchronization: Recreate Cloth</source>
        <translation>同步：重建布料</translation>
    </message>
    <message>
        <source>Synchronization: Complete</source>
        <translation>同步：完成</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Topstitches.</source>
        <translation>線跡樣式必須放在明線上。</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Seam Line Stitches.</source>
        <translation>線跡樣式必須放在縫合線線跡上。</translation>
    </message>
    <message>
        <source>The segment is too short. Please place the point further away on the line.</source>
        <translation>線段太短。請將點放在線上更遠的位置。</translation>
    </message>
    <message>
        <source>Pattern segments and/or points are intersecting. Please move them apart.</source>
        <translation>版片線段和/或點相交。請將它們分開。</translation>
    </message>
    <message>
        <source>You may not choose hole boundaries for cutting.</source>
        <translation>不能選擇孔洞邊界進行剪下。</translation>
    </message>
    <message>
        <source>Using the Cut function will automatically remove Symmetry. Would you like to proceed?</source>
        <translation>使用剪下功能將自動移除對稱。是否繼續？</translation>
    </message>
    <message>
        <source>Please click inside a pattern.</source>
        <translation>請在版片內部單擊。</translation>
    </message>
    <message>
        <source>Fabric must be placed on patterns.</source>
        <translation>布料必須放在版片上。</translation>
    </message>
    <message>
        <source>Please copy a pattern or shape first.</source>
        <translation>請先複製版片或圖形。</translation>
    </message>
    <message>
        <source>A pattern must be selected for symmetric copy.</source>
        <translation>對稱複製必須選擇一個版片。</translation>
    </message>
    <message>
        <source>This pattern has already been symmetrized. Please remove symmetry and try again.</source>
        <translation>此版片已對稱化。請移除對稱後重試。</translation>
    </message>
    <message>
        <source>The pattern must be selected for symmetric copy.</source>
        <translation>對稱複製必須選擇該版片。</translation>
    </message>
    <message>
        <source>Overlapping sewing line.</source>
        <translation>縫紉線重疊。</translation>
    </message>
    <message>
        <source>Seam Name:</source>
        <translation>縫合線名稱：</translation>
    </message>
    <message>
        <source>Pattern segments are too close. Please move them apart (W14005).</source>
        <translation>版片線段距離過近。請將它們分開 (W14005)。</translation>
    </message>
    <message>
        <source>Pattern outlines are intersecting. Please decrease the Particle Distance value (W14006).</source>
        <translation>版片輪廓相交。請減小粒子間距值 (W14006)。</translation>
    </message>
    <message>
        <source>Pattern Name : %1</source>
        <translation>版片名稱 : %1</translation>
    </message>
    <message>
        <source>The difference between the sewing lines is disproportionately large, or there is an unusual overlapping of sewing lines.</source>
        <translation>縫紉線之間的差異過大，或縫紉線存在異常重疊。</translation>
    </message>
    <message>
        <source>Stitch Styles can only be applied with Topstitch tools on Top Stitch and/or SeamLine Stitch</source>
        <translation>線跡樣式只能使用明線工具應用到明線和/或縫合線線跡上</translation>
    </message>
    <message>
        <source>Please place on a 3D Button.</source>
        <translation>請放在 3D 鈕釦上。</translation>
    </message>
    <message>
        <source>Please place on a 3D Buttonhole.</source>
        <translation>請放在 3D 釦眼上。</translation>
    </message>
    <message>
        <source>Texture must be placed on patterns.</source>
        <translation>紋理必須放在版片上。</translation>
    </message>
    <message>
        <source>It is impossible to unfold the shape on the selected line.</source>
        <translation>無法在所選線上展開該圖形。</translation>
    </message>
    <message>
        <source>It is impossible to Mirror the shape on the selected line.</source>
        <translation>無法在所選線上映象該圖形。</translation>
    </message>
    <message>
        <source>Remove symmetry due to an abnormal error.</source>
        <translation>由於異常錯誤，已移除對稱。</translation>
    </message>
    <message>
        <source>Patterns cannot be created with open lines.</source>
        <translation>無法使用開放線條建立版片。</translation>
    </message>
    <message>
        <source>Cannot create internal shape.</source>
        <translation>無法建立內部圖形。</translation>
    </message>
    <message>
        <source>It is impossible to Unfold the shape on the selected line.</source>
        <translation>無法在所選線上展開該圖形。</translation>
    </message>
    <message>
        <source>The button styles %1 are not in the library: their buttons take the default style.</source>
        <translation>鈕釦樣式 %1 不在資源庫中：這些鈕釦將使用預設樣式。</translation>
    </message>
    <message>
        <source>Failed to load AMX file.</source>
        <translation>載入 AMX 檔案失敗。</translation>
    </message>
    <message>
        <source>Failed to load PacX File</source>
        <translation>載入 PacX 檔案失敗</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The PAC file is incompatible with the current version. Do you want to proceed?</source>
        <translation>將刪除所有縫合線。該 PAC 檔案與當前版本不相容。是否繼續？</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The DXF file is incompatible. Do you want to proceed?</source>
        <translation>將刪除所有縫合線。該 DXF 檔案不相容。是否繼續？</translation>
    </message>
    <message>
        <source>Refresh DXF</source>
        <translation>重新整理 DXF</translation>
    </message>
    <message>
        <source>The camera picture could not be saved.</source>
        <translation>無法儲存相機圖片。</translation>
    </message>
    <message>
        <source>Failed to load AMX file. It holds no piece that can be made.</source>
        <translation>載入 AMX 檔案失敗。其中沒有可建立的版片。</translation>
    </message>
    <message>
        <source>This step makes the garment&apos;s cloth anew, which deletes its recorded animation; Undo does not bring the recording back. Do you want to continue?</source>
        <translation>此步驟將重新產生服裝的布料，這會刪除其錄製的動畫；復原無法恢復錄製。是否繼續？</translation>
    </message>
    <message>
        <source>Failed to cut the patterns. Please adjust the cutting line (internal line).</source>
        <translation>無法剪下版片。請調整剪下線（內部線）。</translation>
    </message>
    <message>
        <source>This software only supports DXF-AAMA file format. The loaded pattern file is not DXF-AAMA.</source>
        <translation>本軟體僅支援 DXF-AAMA 檔案格式。載入的版片檔案不是 DXF-AAMA。</translation>
    </message>
</context>
<context>
    <name>PatternList</name>
    <message>
        <source>Invalid file format.</source>
        <translation>檔案格式無效。</translation>
    </message>
    <message>
        <source>Invalid Pattern.</source>
        <translation>版片無效。</translation>
    </message>
    <message>
        <source>Loading Patterns..</source>
        <translation>正在載入版片..</translation>
    </message>
    <message>
        <source>Do you want to remove redundant Fabrics?</source>
        <translation>是否刪除多餘的布料？</translation>
    </message>
    <message>
        <source>Failed to load. Invalid Shape. Pattern/InternalShape GID = </source>
        <translation>載入失敗。圖形無效。Pattern/InternalShape GID = </translation>
    </message>
</context>
<context>
    <name>PieceNames</name>
    <message>
        <source>A piece needs a name.</source>
        <translation>版片需要名稱。</translation>
    </message>
    <message>
        <source>A piece name holds at most %1 characters; this one has %2.</source>
        <translation>版片名稱最多 %1 個字元；此名稱有 %2 個字元。</translation>
    </message>
    <message>
        <source>A piece name cannot hold line breaks, tabs or other control characters.</source>
        <translation>版片名稱不能包含換行符、製表符或其他控制字元。</translation>
    </message>
    <message>
        <source>A piece name cannot hold characters that stand for no character.</source>
        <translation>版片名稱不能包含不代表任何字元的字元。</translation>
    </message>
</context>
<context>
    <name>Piping</name>
    <message>
        <source>The selected Piping is corrupted. This piping will be deleted.</source>
        <translation>所選滾邊已損壞。該滾邊將被刪除。</translation>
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
        <translation>該檔案不是 Point Cache 2 檔案。</translation>
    </message>
    <message>
        <source>The point cache file has version %1; only version 1 is read.</source>
        <translation>點快取檔案的版本為 %1；只能讀取版本 1。</translation>
    </message>
    <message>
        <source>The point cache file&apos;s header is damaged.</source>
        <translation>點快取檔案的檔案頭已損壞。</translation>
    </message>
    <message>
        <source>The point cache file ends before its last sample.</source>
        <translation>點快取檔案在最後一個取樣之前結束。</translation>
    </message>
</context>
<context>
    <name>Preference</name>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>請重新啟動程式以應用更改。</translation>
    </message>
</context>
<context>
    <name>PuckeringProperty</name>
    <message>
        <source>Both</source>
        <translation>兩者</translation>
    </message>
    <message>
        <source>Seam Side</source>
        <translation>縫合側</translation>
    </message>
    <message>
        <source>Opposite Side</source>
        <translation>另一側</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>內側</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>外側</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>棉</translation>
    </message>
    <message>
        <source>Denim</source>
        <translation>牛仔布</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>皮革</translation>
    </message>
    <message>
        <source>Windbreaker</source>
        <translation>風衣布料</translation>
    </message>
    <message>
        <source>Polyester (Padding)</source>
        <translation>滌綸（填充）</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>The file could not be created: %1</source>
        <translation>無法建立檔案：%1</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>無法寫入檔案：%1</translation>
    </message>
    <message>
        <source>The file could not be put in place: %1</source>
        <translation>無法將檔案放到目標位置：%1</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>無法寫入該檔案。</translation>
    </message>
    <message>
        <source>The written file does not read back: %1</source>
        <translation>寫入的檔案無法讀回：%1</translation>
    </message>
</context>
<context>
    <name>SceneGraph</name>
    <message>
        <source>Failed to read the ZPrj file, %1 file is not exist.</source>
        <translation>讀取 ZPrj 檔案失敗，%1 檔案不存在。</translation>
    </message>
    <message>
        <source>Failed to save AVT file.</source>
        <translation>儲存 AVT 檔案失敗。</translation>
    </message>
    <message>
        <source>Invalid file. Mismatched joint name.</source>
        <translation>檔案無效。關節名稱不匹配。</translation>
    </message>
    <message>
        <source>Avatar data not found.</source>
        <translation>未找到虛擬模特兒資料。</translation>
    </message>
    <message>
        <source>Failed to load Accessory.</source>
        <translation>載入配飾失敗。</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>載入失敗。該檔案由更高版本建立。</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>沒有匹配的虛擬模特兒。</translation>
    </message>
    <message>
        <source>Invalid ACC file path.</source>
        <translation>ACC 檔案路徑無效。</translation>
    </message>
    <message>
        <source>Loading ACC Map</source>
        <translation>正在載入 ACC 對映</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>正在載入動畫</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Saving Animation</source>
        <translation>正在儲存動畫</translation>
    </message>
    <message>
        <source>Invalid Avatar Hair file path.</source>
        <translation>虛擬模特兒頭髮檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid Avatar Left Shoe file path.</source>
        <translation>虛擬模特兒左鞋檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid Avatar Right Shoe file path.</source>
        <translation>虛擬模特兒右鞋檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid Avatar Size file path.</source>
        <translation>虛擬模特兒尺寸檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid Arrangement Bounding Volume file path.</source>
        <translation>排列包圍體檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid Arrangement Point file path.</source>
        <translation>排列點檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid Pose file path.</source>
        <translation>姿勢檔案路徑無效。</translation>
    </message>
    <message>
        <source>Failed to read the Avatar meta file - avatarModelPath</source>
        <translation>讀取虛擬模特兒元檔案失敗 - avatarModelPath</translation>
    </message>
    <message>
        <source>No Avatar found.</source>
        <translation>未找到虛擬模特兒。</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>載入失敗。匯入縮放必須大於 0。</translation>
    </message>
    <message>
        <source>Loading OBJ</source>
        <translation>正在載入 OBJ</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>正在載入 STL</translation>
    </message>
    <message>
        <source>Failed to Load Avatar - No Body Skin Controller.</source>
        <translation>載入虛擬模特兒失敗 - 沒有人體皮膚控制器。</translation>
    </message>
    <message>
        <source>Failed to Load Avatar.</source>
        <translation>載入虛擬模特兒失敗。</translation>
    </message>
    <message>
        <source>Load FBX file</source>
        <translation>載入 FBX 檔案</translation>
    </message>
    <message>
        <source>Error root node.</source>
        <translation>根節點錯誤。</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>載入失敗。檔案中沒有任何網格節點。</translation>
    </message>
    <message>
        <source>Failed to load file. Difference in vertex count. Please check if the vertex counts of Object and Vertex Cache are same.</source>
        <translation>載入檔案失敗。頂點數不同。請檢查物件與頂點快取的頂點數是否相同。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
    <message>
        <source>Import Maya Cache</source>
        <translation>匯入 Maya 快取</translation>
    </message>
    <message>
        <source>XML file not found. Animation data could not be loaded properly.</source>
        <translation>未找到 XML 檔案。無法正確載入動畫資料。</translation>
    </message>
    <message>
        <source>Start or end time includes negative value.
We only provides non-negative value for those time values.
So if you want to shift the values to non-negatives, press YES button.
If not, press NO button and the import process will be aborted.</source>
        <translation>開始或結束時間包含負值。
這些時間值只能使用非負值。
如果要將這些值平移為非負值，請按“是”。
否則請按“否”，匯入將被中止。</translation>
    </message>
    <message>
        <source>Failed to load XML file. The input data is invalid.</source>
        <translation>載入 XML 檔案失敗。輸入資料無效。</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>載入檔案失敗。</translation>
    </message>
    <message>
        <source>Failed to load cache data. The start and end times are the same.</source>
        <translation>載入快取資料失敗。開始時間與結束時間相同。</translation>
    </message>
    <message>
        <source>Import Point Cache</source>
        <translation>匯入 Point Cache</translation>
    </message>
    <message>
        <source>Import MDD Cache</source>
        <translation>匯入 MDD 快取</translation>
    </message>
    <message>
        <source>Loading Cloth</source>
        <translation>正在載入布料</translation>
    </message>
    <message>
        <source>Failed to load ZPAC file.</source>
        <translation>載入 ZPAC 檔案失敗。</translation>
    </message>
    <message>
        <source>Failed to load PAC file.</source>
        <translation>載入 PAC 檔案失敗。</translation>
    </message>
    <message>
        <source>Corrupted file.</source>
        <translation>檔案已損壞。</translation>
    </message>
    <message>
        <source>This file was created in very initial version. For safety drape again patterns using &quot;Initilalize Pattern Arrangement&quot; function if they include inner shapes like pockets or buttons.</source>
        <translation>此檔案由非常早期的版本建立。若版片包含口袋或鈕釦等內部圖形，為安全起見，請使用“初始化版片排列”功能重新懸垂版片。</translation>
    </message>
    <message>
        <source>Cannot fit the garment to Avatar. Avatar Size data not found. Please load the Avatar Size data.</source>
        <translation>無法將服裝適配到虛擬模特兒。未找到虛擬模特兒尺寸資料。請載入虛擬模特兒尺寸資料。</translation>
    </message>
    <message>
        <source>The garment&apos;s pieces could not be written.</source>
        <translation>無法寫入服裝的版片。</translation>
    </message>
    <message>
        <source>Saving Cloth file</source>
        <translation>正在儲存布料檔案</translation>
    </message>
    <message>
        <source>Failed to save PAC file.</source>
        <translation>儲存 PAC 檔案失敗。</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>無法為其建立臨時資料夾。</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Compression</source>
        <translation>壓縮時儲存 ZPAC 檔案失敗</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Header Creation</source>
        <translation>建立檔案頭時儲存 ZPAC 檔案失敗</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved garment:</source>
        <translation>找不到以下檔案，已從儲存的服裝中略去：</translation>
    </message>
    <message>
        <source>Failed to read the Project meta file - </source>
        <translation>讀取專案元檔案失敗 - </translation>
    </message>
    <message>
        <source>Failed to read the Project file - </source>
        <translation>讀取專案檔案失敗 - </translation>
    </message>
    <message>
        <source>Failed to load the Project file. The file was created in a higher version.</source>
        <translation>載入專案檔案失敗。該檔案由更高版本建立。</translation>
    </message>
    <message>
        <source>Failed to read AVT file.</source>
        <translation>讀取 AVT 檔案失敗。</translation>
    </message>
    <message>
        <source>The project uses these files from outside it:
%1</source>
        <translation>該專案使用以下外部檔案：
%1</translation>
    </message>
    <message>
        <source>Incompatible with the current Avatar.</source>
        <translation>與當前虛擬模特兒不相容。</translation>
    </message>
    <message>
        <source>Some buttons or buttonholes of this file named a style the file does not hold: they have the default style.</source>
        <translation>此檔案中的部分鈕釦或釦眼引用了檔案中不存在的樣式：已改用預設樣式。</translation>
    </message>
    <message>
        <source>Failed to read the Project file.</source>
        <translation>讀取專案檔案失敗。</translation>
    </message>
    <message>
        <source>This is not a project file: it is a .%1 file.</source>
        <translation>這不是專案檔案：這是 .%1 檔案。</translation>
    </message>
    <message>
        <source>This is not a project file.</source>
        <translation>這不是專案檔案。</translation>
    </message>
    <message>
        <source>Failed to load. This is not an avatar file: it is a .%1 file.</source>
        <translation>載入失敗。這不是虛擬模特兒檔案：這是 .%1 檔案。</translation>
    </message>
    <message>
        <source>Failed to read the Avatar file.</source>
        <translation>讀取虛擬模特兒檔案失敗。</translation>
    </message>
    <message>
        <source>Its faces make no triangle.</source>
        <translation>其面無法構成三角形。</translation>
    </message>
    <message>
        <source>The file holds no body that a skeleton moves.</source>
        <translation>檔案中沒有由骨架驅動的身體。</translation>
    </message>
    <message>
        <source>Its nodes place the body beyond any scene: the file is damaged.</source>
        <translation>其節點將身體放置在任何場景之外：檔案已損壞。</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a picture (%1).</source>
        <translation>載入失敗。這不是服裝檔案：這是圖片（%1）。</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a text file.</source>
        <translation>載入失敗。這不是服裝檔案：這是文字檔案。</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file.</source>
        <translation>載入失敗。這不是服裝檔案。</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a .%1 file.</source>
        <translation>載入失敗。這不是服裝檔案：這是 .%1 檔案。</translation>
    </message>
    <message>
        <source>Its compressed content is cut short or damaged.</source>
        <translation>其壓縮內容不完整或已損壞。</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: its archive holds no garment.</source>
        <translation>載入失敗。這不是服裝檔案：其壓縮檔中沒有服裝。</translation>
    </message>
    <message>
        <source>The garment&apos;s first record is cut short or damaged.</source>
        <translation>服裝的第一筆記錄不完整或已損壞。</translation>
    </message>
    <message>
        <source>The garment&apos;s save history is damaged.</source>
        <translation>服裝的儲存記錄已損壞。</translation>
    </message>
    <message>
        <source>The file ends before the garment does: it was cut short.</source>
        <translation>檔案在服裝資料結束之前就結束了：檔案不完整。</translation>
    </message>
    <message>
        <source>A part of the garment (its pieces, seams or trims) cannot be read: the file is damaged.</source>
        <translation>服裝的某一部分（版片、縫合線或輔料）無法讀取：檔案已損壞。</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file</source>
        <translation>儲存 ZPAC 檔案失敗</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>該位置的檔案保持原樣。</translation>
    </message>
    <message>
        <source>Failed to read the Project file - %1</source>
        <translation>讀取專案檔案失敗 - %1</translation>
    </message>
    <message>
        <source>Failed to load the scene prop.</source>
        <translation>載入道具失敗。</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the last of the %1 frames its header counts.</source>
        <translation>檔案被截斷：它在檔頭所記的 %1 個影格中的最後一個之前就結束了。</translation>
    </message>
    <message>
        <source>This is not an accessory file: it is a .%1 file.</source>
        <translation>這不是配飾檔案：這是 .%1 檔案。</translation>
    </message>
    <message>
        <source>Its mapping file %1 does not fit the avatar.</source>
        <translation>其對應檔案 %1 與虛擬模特不相符。</translation>
    </message>
</context>
<context>
    <name>SeamAllowanceProperty</name>
    <message>
        <source>Failed to read the Seam Allowance preset. Unzip error.</source>
        <translation>讀取縫份預設失敗。解壓縮錯誤。</translation>
    </message>
    <message>
        <source>Failed to read the Seam Allowance preset %1.</source>
        <translation>無法讀取縫份預設 %1。</translation>
    </message>
    <message>
        <source>Its record is cut short or damaged.</source>
        <translation>其記錄不完整或已損壞。</translation>
    </message>
</context>
<context>
    <name>Shape</name>
    <message>
        <source>Optimizing Geometry</source>
        <translation>正在最佳化幾何體</translation>
    </message>
    <message>
        <source>Updating Geometry</source>
        <translation>正在更新幾何體</translation>
    </message>
</context>
<context>
    <name>Shape2D</name>
    <message>
        <source>The selected internal lines must form one continuous line.</source>
        <translation>所選內部線必須構成一條連續的線。</translation>
    </message>
    <message>
        <source>The internal line must intersect the pattern boundary.</source>
        <translation>內部線必須與版片邊界相交。</translation>
    </message>
    <message>
        <source>The internal line cannot intersect itself.</source>
        <translation>內部線不能自相交。</translation>
    </message>
</context>
<context>
    <name>SimulationProperties</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
</context>
<context>
    <name>StitchProperty</name>
    <message>
        <source>Both</source>
        <translation>兩者</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>後</translation>
    </message>
    <message>
        <source>Failed to save Stitch Preset.(.ss)</source>
        <translation>儲存線跡預設失敗。(.ss)</translation>
    </message>
    <message>
        <source>Failed to save stitch preset while compressing.</source>
        <translation>壓縮時儲存線跡預設失敗。</translation>
    </message>
    <message>
        <source>Failed to save stitch preset(.STP)</source>
        <translation>儲存線跡預設失敗(.STP)</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>棉</translation>
    </message>
    <message>
        <source>Polyester</source>
        <translation>聚酯纖維</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>絲</translation>
    </message>
    <message>
        <source>Failed to read the stitch preset - unzip error</source>
        <translation>讀取線跡預設失敗 - 解壓縮錯誤</translation>
    </message>
</context>
<context>
    <name>StlLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>正在載入 STL</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. No facet of the STL file has three distinct corners.</source>
        <translation>載入失敗。檔案已損壞。STL 檔案中沒有任何面片具有三個不同的角點。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The STL file ends inside a facet: no loop is closed by &quot;endloop&quot;.</source>
        <translation>載入失敗。檔案已損壞。STL 檔案在某個面片內部結束：有迴圈未以“endloop”閉合。</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>開啟檔案失敗。</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>載入失敗。匯入縮放必須大於 0。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The %1 on line %2 of the STL file does not hold three numbers.</source>
        <translation>載入失敗。檔案已損壞。STL 檔案第 %2 行的 %1 不包含三個數字。</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>載入失敗。在此匯入縮放下，網格將超出 10 km。</translation>
    </message>
    <message>
        <source>Failed to load. The STL file is cut short: it ends before its &quot;endsolid&quot; line.</source>
        <translation>載入失敗。STL 檔案被截斷：在“endsolid”行之前就結束了。</translation>
    </message>
    <message>
        <source>Failed to load. Binary STL not supported - W14004</source>
        <translation>載入失敗。不支援二進位 STL - W14004</translation>
    </message>
</context>
<context>
    <name>ThickRegion</name>
    <message>
        <source>Stitch might appear in wrong shape around the corners of patterns. Please adjust the offset value of the Stitch Style.</source>
        <translation>線跡在版片拐角處可能顯示異常。請調整線跡樣式的偏移值。</translation>
    </message>
</context>
<context>
    <name>TopStitchStyleProperty</name>
    <message>
        <source>Failed to save Stitch Style Property Preset.</source>
        <translation>儲存線跡樣式屬性預設失敗。</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style Property Preset during compression.</source>
        <translation>壓縮時儲存線跡樣式屬性預設失敗。</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style preset (SST).</source>
        <translation>儲存線跡樣式預設 (SST) 失敗。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>該位置的檔案保持原樣。</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset.</source>
        <translation>讀取縫紉樣式預設失敗。</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset. Unzip error.</source>
        <translation>讀取縫紉樣式預設失敗。解壓縮錯誤。</translation>
    </message>
</context>
<context>
    <name>VDFbxSkeletonMesh</name>
    <message>
        <source>Loading Materials</source>
        <translation>正在載入材質</translation>
    </message>
    <message>
        <source>FbxSkin::eDualQuaternion or FbxSkin::eBlend is not supported.</source>
        <translation>不支援 FbxSkin::eDualQuaternion 或 FbxSkin::eBlend。</translation>
    </message>
    <message>
        <source>Loading Vertex</source>
        <translation>正在載入頂點</translation>
    </message>
</context>
<context>
    <name>Velira</name>
    <message>
        <source>The bug report could not be written: %1</source>
        <translation>無法寫入錯誤報告：%1</translation>
    </message>
    <message>
        <source>Please capture this screen. </source>
        <translation>請擷取此螢幕。 </translation>
    </message>
    <message>
        <source>The program has experienced an unexpected error and needs to close. We are sorry for the inconvenience. Please send the bug report to Support to resolve the problem (E11000).</source>
        <translation>程式遇到意外錯誤，需要關閉。給您帶來不便，我們深表歉意。請將錯誤報告發送給技術支援以解決問題 (E11000)。</translation>
    </message>
</context>
<context>
    <name>Velira::Archives</name>
    <message>
        <source>Failed to save function. WriteFileDataInZipFile().</source>
        <translation>儲存函式失敗。WriteFileDataInZipFile()。</translation>
    </message>
    <message>
        <source>The archive could not be started.</source>
        <translation>無法開始建立壓縮檔。</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>無法開啟 %1。</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>無法讀取 %1。</translation>
    </message>
    <message>
        <source>%1 could not be stored.</source>
        <translation>無法將 %1 存入壓縮檔。</translation>
    </message>
    <message>
        <source>The archive could not be finished.</source>
        <translation>無法完成壓縮檔的寫入。</translation>
    </message>
    <message>
        <source>Its content would take more room than the disk has free.</source>
        <translation>其內容所需空間超過磁碟的可用空間。</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>無法將其內容寫入程式的臨時資料夾。</translation>
    </message>
    <message>
        <source>Its archive holds no file.</source>
        <translation>其壓縮檔中沒有任何檔案。</translation>
    </message>
    <message>
        <source>Its archive names no file the program may take out of it.</source>
        <translation>其壓縮檔中沒有程式可以擷取的檔案。</translation>
    </message>
    <message>
        <source>Its archive cannot be read: the file is cut short or damaged.</source>
        <translation>無法讀取其壓縮檔：檔案不完整或已損壞。</translation>
    </message>
    <message>
        <source>A part of its archive is damaged.</source>
        <translation>其壓縮檔的某一部分已損壞。</translation>
    </message>
    <message>
        <source>Its archive holds more than %1 files, more than the program takes from one file.</source>
        <translation>其壓縮檔包含超過 %1 個檔案，超過程式從一個檔案中讀取的數量。</translation>
    </message>
    <message>
        <source>Its archive unpacks to more than %1, more than the program takes from one file.</source>
        <translation>其壓縮檔解壓後超過 %1，超過程式從一個檔案中讀取的大小。</translation>
    </message>
</context>
<context>
    <name>Velira::BodySegment</name>
    <message>
        <source>Joint Index 0 is less than zero.</source>
        <translation>關節索引 0 小於零。</translation>
    </message>
    <message>
        <source>Joint Index 1 is less than zero.</source>
        <translation>關節索引 1 小於零。</translation>
    </message>
</context>
<context>
    <name>Velira::Camera</name>
    <message>
        <source>Saving Camera Projection</source>
        <translation>正在儲存相機投影</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Loading Camera Projection</source>
        <translation>正在載入相機投影</translation>
    </message>
    <message>
        <source>Saving Camera Transformation</source>
        <translation>正在儲存相機變換</translation>
    </message>
    <message>
        <source>Loading Camera Transformation</source>
        <translation>正在載入相機變換</translation>
    </message>
</context>
<context>
    <name>Velira::ContentExtraction</name>
    <message>
        <source>Failed to load. Invalid file path.</source>
        <translation>載入失敗。檔案路徑無效。</translation>
    </message>
    <message>
        <source>The program is not allowed to read the file.</source>
        <translation>程式無權讀取該檔案。</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>檔案不完整：檔案在內容結束之前就結束了。</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>無法將其內容寫入程式的臨時資料夾。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>載入檔案失敗。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>檔案為空。</translation>
    </message>
</context>
<context>
    <name>Velira::DXFDrawing</name>
    <message>
        <source>Failed to initialize DXF loader.</source>
        <translation>初始化 DXF 載入器失敗。</translation>
    </message>
</context>
<context>
    <name>Velira::DXFLoader</name>
    <message numerus="yes">
        <source>%n line(s) lying outside every piece: base lines are drawn on pieces only.</source>
        <translation>
            <numerusform>有 %n 條線位於所有版片之外：基準線只繪製在版片上。</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a binary DXF file, which cannot be read; save it as an ASCII DXF file and import that.</source>
        <translation>這是二進位 DXF 檔案，無法讀取；請將其另存為 ASCII DXF 檔案後再匯入。</translation>
    </message>
    <message>
        <source>Failed to load DXF file.</source>
        <translation>載入 DXF 檔案失敗。</translation>
    </message>
    <message>
        <source>the ENTITIES section</source>
        <translation>ENTITIES 段</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot;</source>
        <translation>塊“%1”</translation>
    </message>
    <message>
        <source>The file is damaged in %1: %2.</source>
        <translation>檔案在 %1 中損壞：%2。</translation>
    </message>
    <message>
        <source>The sample size %1 is none of the file&apos;s sizes; %2 is taken instead.</source>
        <translation>樣板尺碼 %1 不是檔案中的任何尺碼；改用 %2。</translation>
    </message>
    <message>
        <source>At this import scale the pattern would reach %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within.</source>
        <translation>在此匯入縮放下，版片將距圖面原點 %1 m，超出所有服裝所在的 10 km 範圍。</translation>
    </message>
    <message>
        <source>The pattern reaches %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within. Is the file in another unit than millimetres?</source>
        <translation>版片距圖面原點 %1 m，超出所有服裝所在的 10 km 範圍。檔案是否使用了毫米以外的單位？</translation>
    </message>
    <message>
        <source>The file holds no DXF section.</source>
        <translation>檔案中沒有任何 DXF 區段。</translation>
    </message>
    <message>
        <source>The file is damaged: a position in it is no number.</source>
        <translation>檔案已損壞：其中一個位置不是數字。</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>檔案不完整：檔案在內容結束之前就結束了。</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPatternBuilder</name>
    <message>
        <source>it has neither a closed cut line nor a sew line</source>
        <translation>它既沒有閉合的裁剪線也沒有縫紉線</translation>
    </message>
    <message>
        <source>its outline runs back onto itself</source>
        <translation>其輪廓折回到自身上</translation>
    </message>
    <message>
        <source>its outline has fewer than 3 points</source>
        <translation>其輪廓少於 3 個點</translation>
    </message>
    <message>
        <source>points of its outline lie on top of each other</source>
        <translation>其輪廓的點相互重疊</translation>
    </message>
    <message>
        <source>lines or points of its outline are too close together</source>
        <translation>其輪廓的線或點距離過近</translation>
    </message>
    <message>
        <source>its outline crosses itself</source>
        <translation>其輪廓自相交</translation>
    </message>
    <message>
        <source>Piece %1</source>
        <translation>版片 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>“%1”：%2。</translation>
    </message>
    <message>
        <source>No piece of the file could be imported.</source>
        <translation>檔案中沒有任何版片可以匯入。</translation>
    </message>
    <message>
        <source>Some of the file was not imported:</source>
        <translation>檔案的部分內容未匯入：</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPiece</name>
    <message>
        <source>&quot;%1&quot; has no size %2: it keeps the sample size&apos;s shape there.</source>
        <translation>“%1”沒有尺碼 %2：該尺碼保留樣板尺碼的形狀。</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: its outline does not correspond to the sample size&apos;s; the piece keeps the sample size&apos;s shape there.</source>
        <translation>“%2”的尺碼 %1：其輪廓與樣板尺碼不對應；該版片在此尺碼保留樣板尺碼的形狀。</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: some internal lines do not correspond to the sample size&apos;s; they keep their shape there.</source>
        <translation>“%2”的尺碼 %1：部分內部線與樣板尺碼不對應；它們在此尺碼保留原有形狀。</translation>
    </message>
</context>
<context>
    <name>Velira::DXFWriter</name>
    <message>
        <source>Unnamed piece %1</source>
        <translation>未命名版片 %1</translation>
    </message>
</context>
<context>
    <name>Velira::Image</name>
    <message>
        <source>Failed to load the image file. Unsupported image bits (48-bit or 64-bit color).</source>
        <translation>載入圖片檔案失敗。不支援的影象位數（48 位或 64 位色）。</translation>
    </message>
    <message>
        <source>Failed to create OpenGL texture.</source>
        <translation>建立 OpenGL 紋理失敗。</translation>
    </message>
    <message>
        <source>Failed to change texture color - not enough memory.</source>
        <translation>更改紋理顏色失敗 - 記憶體不足。</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLibrary</name>
    <message>
        <source>The stitch picture cannot be made: the stitch length and the thread thickness must be above zero, and the space between stitches must not be below zero.</source>
        <translation>無法產生線跡圖片：線跡長度和線粗細必須大於零，線跡間距不能小於零。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: no picture is given.</source>
        <translation>無法產生線跡圖片：未指定圖片。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: the picture %1 does not exist.</source>
        <translation>無法產生線跡圖片：圖片 %1 不存在。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: it is not a kind of picture the program reads.</source>
        <translation>無法從 %1 產生線跡圖片：本程式無法讀取這種圖片。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: the picture cannot be read; the file may be damaged.</source>
        <translation>無法從 %1 產生線跡圖片：無法讀取該圖片，檔案可能已損壞。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1 at this stitch length and thread thickness: it would be too large, or too small to show.</source>
        <translation>無法以目前的線跡長度和線粗細從 %1 產生線跡圖片：圖片會過大，或過小而無法顯示。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: pictures of %2 bits per pixel cannot be used. Save the picture with 8 bits per colour channel and choose it again.</source>
        <translation>無法從 %1 產生線跡圖片：不能使用每像素 %2 位元的圖片。請將圖片儲存為每個色彩通道 8 位元，然後重新選擇。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: its colours cannot be converted.</source>
        <translation>無法從 %1 產生線跡圖片：無法轉換其色彩。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be saved as %1.</source>
        <translation>無法將線跡圖片儲存為 %1。</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLoading</name>
    <message>
        <source>Unsupported Image file type : </source>
        <translation>不支援的圖片檔案型別 : </translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>無法寫入圖片。</translation>
    </message>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
It is damaged or cut short, or larger than the program takes.</source>
        <translation>載入圖片“%1”失敗。
圖片已損壞或不完整，或超過程式可接受的大小。</translation>
    </message>
</context>
<context>
    <name>Velira::InterchangeXml</name>
    <message>
        <source>Its elements nest more than %1 levels deep, more than the program takes from one file.</source>
        <translation>其元素巢狀超過 %1 層，超過程式從一個檔案中讀取的深度。</translation>
    </message>
    <message>
        <source>Parse error at line %1, column %2:
%3 - %4</source>
        <translation>第 %1 行第 %2 欄剖析錯誤：
%3 - %4</translation>
    </message>
</context>
<context>
    <name>Velira::Library</name>
    <message>
        <source>Failed to Create GL Call List.</source>
        <translation>建立 GL 呼叫列表失敗。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
    <message>
        <source>Load Arrangement Bounding Volume</source>
        <translation>載入排列包圍體</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>載入失敗。該檔案由更高版本建立。</translation>
    </message>
    <message>
        <source>Load Arrangement Point</source>
        <translation>載入排列點</translation>
    </message>
    <message>
        <source>Failed to load the Arrangement file. The file was created in a higher version.</source>
        <translation>載入排列檔案失敗。該檔案由更高版本建立。</translation>
    </message>
</context>
<context>
    <name>Velira::Messages</name>
    <message>
        <source>Failed to save %1.</source>
        <translation>無法儲存 %1。</translation>
    </message>
</context>
<context>
    <name>Velira::SceneGraph</name>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>Velira::TemporaryFolders</name>
    <message>
        <source>There is no space left in the temporary folder path. Please free some space or select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>臨時資料夾路徑中沒有剩餘空間。請釋放空間或選擇其他資料夾儲存臨時檔案。程式正常執行需要臨時資料夾。</translation>
    </message>
    <message>
        <source>Permission access denied to the temporary folder path. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>無權訪問臨時資料夾路徑。請選擇其他資料夾儲存臨時檔案。程式正常執行需要臨時資料夾。</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>臨時資料夾</translation>
    </message>
    <message>
        <source>There is no space left in - %1, log=%2</source>
        <translation>沒有剩餘空間 - %1, log=%2</translation>
    </message>
    <message>
        <source>There is no read/write permission in - %1, log=%2</source>
        <translation>沒有讀寫權限 - %1, log=%2</translation>
    </message>
</context>
<context>
    <name>Velira::Texture</name>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
File not found.</source>
        <translation>載入圖片“%1”失敗。
找不到檔案。</translation>
    </message>
    <message>
        <source>The picture&apos;s colour is left as it was.</source>
        <translation>圖片的顏色保持不變。</translation>
    </message>
    <message>
        <source>No relief is made from it.</source>
        <translation>不會由它產生凹凸效果。</translation>
    </message>
</context>
<context>
    <name>VertexCacheExport</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>正在匯出頂點快取</translation>
    </message>
</context>
<context>
    <name>View3DBase</name>
    <message>
        <source>Folding</source>
        <translation>摺疊</translation>
    </message>
    <message>
        <source>Draping</source>
        <translation>懸垂</translation>
    </message>
    <message>
        <source>Buttons with negative thread lengths could make the simulation unstable. Do you want to continue?</source>
        <translation>線長為負的鈕釦可能導致模擬不穩定。是否繼續？</translation>
    </message>
</context>
</TS>
