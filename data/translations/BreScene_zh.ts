<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AmxLoader</name>
    <message>
        <source>Failed to load Size data.</source>
        <translation>加载尺码数据失败。</translation>
    </message>
    <message>
        <source>Invalid Element type</source>
        <translation>元素类型无效</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>无法读取文件 %1：
%2。</translation>
    </message>
</context>
<context>
    <name>AnimationController</name>
    <message>
        <source>Save Animation</source>
        <translation>保存动画</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>正在加载动画</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>加载失败。该文件由更高版本创建。</translation>
    </message>
    <message>
        <source>Loding Motion</source>
        <translation>正在加载动作</translation>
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
        <translation>弯曲</translation>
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
        <translation>没有可播放动作的虚拟模特。</translation>
    </message>
    <message>
        <source>No joint of the motion has the name of a joint of the avatar.</source>
        <translation>动作中没有任何关节与虚拟模特的关节同名。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>加载失败。该文件由更高版本创建。</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>没有匹配的虚拟模特。</translation>
    </message>
    <message>
        <source>Saving Motion</source>
        <translation>正在保存动作</translation>
    </message>
    <message>
        <source>No Avatar Motion data found.</source>
        <translation>未找到虚拟模特动作数据。</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Lower file version. File may not be compatible in this version.</source>
        <translation>文件版本较低，可能与此版本不兼容。</translation>
    </message>
    <message>
        <source>Failed to load the Pose file because this file is an invalid version.</source>
        <translation>由于文件版本无效，加载姿势文件失败。</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. Invalid file path.</source>
        <translation>加载虚拟模特尺寸文件失败。文件路径无效。</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. The file was created in a higher version.</source>
        <translation>加载虚拟模特尺寸文件失败。该文件由更高版本创建。</translation>
    </message>
    <message>
        <source>The file is missing or empty.</source>
        <translation>文件不存在或为空。</translation>
    </message>
    <message>
        <source>It holds no skeleton: this is no BVH motion file.</source>
        <translation>其中没有骨骼：这不是 BVH 动作文件。</translation>
    </message>
    <message>
        <source>Its motion is cut short or damaged.</source>
        <translation>其动作数据不完整或已损坏。</translation>
    </message>
    <message>
        <source>Failed to load. The pose file lists %1 joints; an avatar holds at most %2.</source>
        <translation>加载失败。姿势文件列出 %1 个关节；虚拟模特最多容纳 %2 个。</translation>
    </message>
</context>
<context>
    <name>AvatarRoot</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. No Body Space data found.</source>
        <translation>保存虚拟模特尺寸文件失败。未找到人体空间数据。</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. Main Skin Controller not specified.</source>
        <translation>保存虚拟模特尺寸文件失败。未指定主皮肤控制器。</translation>
    </message>
    <message>
        <source>Invalid Avatar Size data.</source>
        <translation>虚拟模特尺寸数据无效。</translation>
    </message>
</context>
<context>
    <name>AvatarWindowAvatarTapeAction</name>
    <message>
        <source>The click took no point of the body, so the circumference tape begun was given up with its points. Click three points on the body to make the tape.</source>
        <translation>该点击未取到身体上的点，因此已开始的围度卷尺连同其点一起被放弃。请在身体上点击三个点来创建卷尺。</translation>
    </message>
</context>
<context>
    <name>AvatarWindowEditButtonAction</name>
    <message>
        <source>Please select a button style.</source>
        <translation>请选择纽扣样式。</translation>
    </message>
    <message>
        <source>Please select a buttonhole style.</source>
        <translation>请选择扣眼样式。</translation>
    </message>
    <message>
        <source>Fastened buttons/buttonholes cannot be moved.</source>
        <translation>已扣上的纽扣/扣眼无法移动。</translation>
    </message>
</context>
<context>
    <name>AvatarWindowLockAction</name>
    <message>
        <source>Cannot be fastened. Please adjust the bind position.</source>
        <translation>无法扣上。请调整绑定位置。</translation>
    </message>
</context>
<context>
    <name>ButtonHoleStyle</name>
    <message>
        <source>ButtonHoleStyle GenTexture Fail.</source>
        <translation>ButtonHoleStyle：无法生成纹理。</translation>
    </message>
</context>
<context>
    <name>ButtonStyleBase</name>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>加载失败。该文件由更高版本创建。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>该位置的文件保持原样。</translation>
    </message>
    <message>
        <source>Failed to save the style file</source>
        <translation>保存样式文件失败</translation>
    </message>
    <message>
        <source>Failed to read the Button file. Unzip error</source>
        <translation>无法读取纽扣文件。解压错误</translation>
    </message>
    <message>
        <source> - %1, log=%2</source>
        <translation> - %1，日志=%2</translation>
    </message>
    <message>
        <source>Failed to read the Buttonhole file - unzip error - %1, log=%2</source>
        <translation>无法读取扣眼文件 - 解压错误 - %1，日志=%2</translation>
    </message>
    <message>
        <source>Failed to read the Button file - unzip error</source>
        <translation>无法读取纽扣文件 - 解压错误</translation>
    </message>
    <message>
        <source> - unzip error - %1</source>
        <translation> - 解压错误 - %1</translation>
    </message>
</context>
<context>
    <name>ClothController</name>
    <message>
        <source>Representative Vertex List</source>
        <translation>代表顶点列表</translation>
    </message>
</context>
<context>
    <name>ColladaLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
    <message>
        <source>Reading COLLADA File</source>
        <translation>正在读取 COLLADA 文件</translation>
    </message>
    <message>
        <source>Loading Materials</source>
        <translation>正在加载材质</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>正在加载形状</translation>
    </message>
    <message>
        <source>Loading Transformers</source>
        <translation>正在加载变换</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>正在加载控制器</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>正在构建场景图</translation>
    </message>
    <message>
        <source>Optimizing Geometry</source>
        <translation>正在优化几何体</translation>
    </message>
    <message>
        <source>Failed to load the COLLADA file.</source>
        <translation>加载 COLLADA 文件失败。</translation>
    </message>
    <message>
        <source>The file is empty or cannot be read.</source>
        <translation>文件为空或无法读取。</translation>
    </message>
    <message>
        <source>Its XML is cut short or not well formed: the file is damaged.</source>
        <translation>其 XML 不完整或格式不正确：文件已损坏。</translation>
    </message>
    <message>
        <source>It holds no scene.</source>
        <translation>其中没有场景。</translation>
    </message>
    <message>
        <source>Its scene names a visual scene the file does not hold.</source>
        <translation>其场景引用了文件中不存在的视觉场景。</translation>
    </message>
</context>
<context>
    <name>DeformableBodyAnimation</name>
    <message>
        <source>Failed to load Animation file. The garment has different vertex counts.</source>
        <translation>加载动画文件失败。服装的顶点数不同。</translation>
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
        <translation>导出 %1 失败。</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2 was not written.</source>
        <translation>无法读取图片 %1：未写入 %2。</translation>
    </message>
    <message>
        <source>The picture %1 could not be made from %2.</source>
        <translation>无法从 %2 创建图片 %1。</translation>
    </message>
    <message>
        <source>The picture %1 could not be written: %2</source>
        <translation>无法写入图片 %1：%2</translation>
    </message>
</context>
<context>
    <name>FBXLoader</name>
    <message>
        <source>Create FBX Importer</source>
        <translation>创建 FBX 导入器</translation>
    </message>
    <message>
        <source>Failed FBX Importer Initialization</source>
        <translation>FBX 导入器初始化失败</translation>
    </message>
    <message>
        <source>Create FBX Scene</source>
        <translation>创建 FBX 场景</translation>
    </message>
    <message>
        <source>Failed to load the FBX scene.</source>
        <translation>加载 FBX 场景失败。</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>正在加载形状</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>正在加载控制器</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>加载失败。文件中没有任何网格节点。</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>正在构建场景图</translation>
    </message>
    <message>
        <source>Failed to load. The file is missing.</source>
        <translation>加载失败。文件不存在。</translation>
    </message>
    <message>
        <source>Failed to load. The file is empty.</source>
        <translation>加载失败。文件为空。</translation>
    </message>
    <message>
        <source>Failed to load. This is not an FBX file.</source>
        <translation>加载失败。这不是 FBX 文件。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file: the FBX file is cut short or damaged.</source>
        <translation>加载失败。文件已损坏：FBX 文件不完整或已损坏。</translation>
    </message>
</context>
<context>
    <name>FBXWriter</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>正在导出顶点缓存</translation>
    </message>
    <message>
        <source>Vertex Cache Animation file does not exist.</source>
        <translation>顶点缓存动画文件不存在。</translation>
    </message>
    <message>
        <source>Export Cloth Vertex</source>
        <translation>导出布料顶点</translation>
    </message>
    <message>
        <source>Export Cloth Normal</source>
        <translation>导出布料法线</translation>
    </message>
    <message>
        <source>Export Cloth Texture Coordination</source>
        <translation>导出布料纹理坐标</translation>
    </message>
    <message>
        <source>Export Cloth Index</source>
        <translation>导出布料索引</translation>
    </message>
    <message>
        <source>Export Avatar Skin</source>
        <translation>导出虚拟模特皮肤</translation>
    </message>
    <message>
        <source>Export Mesh Vertex Point</source>
        <translation>导出网格顶点</translation>
    </message>
    <message>
        <source>Export Mesh Normal</source>
        <translation>导出网格法线</translation>
    </message>
    <message>
        <source>Export Mesh Texture Coordination</source>
        <translation>导出网格纹理坐标</translation>
    </message>
    <message>
        <source>Export Mesh Index</source>
        <translation>导出网格索引</translation>
    </message>
    <message>
        <source>Export Index</source>
        <translation>导出索引</translation>
    </message>
    <message>
        <source>Some names hold control characters or are longer than FBX readers keep (%1 bytes); they are written with _ in place of those characters and cut to that length:
</source>
        <translation>某些名称包含控制字符，或超出 FBX 读取程序可保留的长度（%1 字节）；写入时以 _ 代替这些字符，并截断至该长度：
</translation>
    </message>
</context>
<context>
    <name>Fabric</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Importing xTex File ...</source>
        <translation>正在导入 xTex 文件...</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>加载失败。该文件由更高版本创建。</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>无法为其创建临时文件夹。</translation>
    </message>
    <message>
        <source>Failed to read the Fabric file.</source>
        <translation>读取面料文件失败。</translation>
    </message>
</context>
<context>
    <name>FbxCache</name>
    <message>
        <source>The cache file %1 cannot be opened: %2</source>
        <translation>无法打开缓存文件 %1：%2</translation>
    </message>
    <message>
        <source>The converted cache %1 cannot be written: %2</source>
        <translation>无法写入转换后的缓存 %1：%2</translation>
    </message>
    <message>
        <source>The cache file %1 cannot be found.</source>
        <translation>找不到缓存文件 %1。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The cache file %1 is of no format that can be read.</source>
        <translation>缓存文件 %1 的格式无法读取。</translation>
    </message>
    <message>
        <source>The Maya cache %1 has no data files.</source>
        <translation>Maya 缓存 %1 没有数据文件。</translation>
    </message>
    <message>
        <source>The cache has no channel %1.</source>
        <translation>缓存中没有通道 %1。</translation>
    </message>
    <message>
        <source>The point cache holds no samples.</source>
        <translation>点缓存中没有采样。</translation>
    </message>
    <message>
        <source>The cache channel %1 holds no samples.</source>
        <translation>缓存通道 %1 中没有采样。</translation>
    </message>
    <message>
        <source>The point cache has no sample at %1 s.</source>
        <translation>点缓存在 %1 秒处没有采样。</translation>
    </message>
    <message>
        <source>The point cache holds other points than the mesh.</source>
        <translation>点缓存中的点与网格不同。</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at %2 s.</source>
        <translation>缓存通道 %1 在 %2 秒处没有采样。</translation>
    </message>
    <message>
        <source>The cache channel %1 holds other points than the mesh.</source>
        <translation>缓存通道 %1 中的点与网格不同。</translation>
    </message>
    <message>
        <source>Only a point cache is read by frame.</source>
        <translation>只有点缓存可以按帧读取。</translation>
    </message>
    <message>
        <source>There is no temporary folder to convert the cache into.</source>
        <translation>没有用于转换缓存的临时文件夹。</translation>
    </message>
    <message>
        <source>The frame rate %1 cannot be converted to.</source>
        <translation>无法转换为帧率 %1。</translation>
    </message>
    <message>
        <source>The cache is not a point cache.</source>
        <translation>该缓存不是点缓存。</translation>
    </message>
    <message>
        <source>The point cache&apos;s frames lie beyond what a Maya cache can hold.</source>
        <translation>点缓存的帧超出了 Maya 缓存可容纳的范围。</translation>
    </message>
    <message>
        <source>The cache is not a Maya cache.</source>
        <translation>该缓存不是 Maya 缓存。</translation>
    </message>
    <message>
        <source>The cache channel %1 is too long for a point cache.</source>
        <translation>缓存通道 %1 对点缓存而言太长。</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at frame %2 to convert.</source>
        <translation>缓存通道 %1 在第 %2 帧没有可转换的采样。</translation>
    </message>
</context>
<context>
    <name>FbxDocument</name>
    <message>
        <source>The file is no binary FBX file.</source>
        <translation>该文件不是二进制 FBX 文件。</translation>
    </message>
    <message>
        <source>The binary FBX records are damaged.</source>
        <translation>二进制 FBX 记录已损坏。</translation>
    </message>
    <message>
        <source>The file holds no FBX records.</source>
        <translation>文件中没有 FBX 记录。</translation>
    </message>
    <message>
        <source>The ASCII FBX records are damaged near byte %1.</source>
        <translation>ASCII FBX 记录在字节 %1 附近损坏。</translation>
    </message>
    <message>
        <source>The file declares an array larger than its data can hold.</source>
        <translation>文件声明的数组大于其数据所能容纳的大小。</translation>
    </message>
    <message>
        <source>The file&apos;s records are nested too deeply.</source>
        <translation>文件记录的嵌套层级过深。</translation>
    </message>
    <message>
        <source>The file holds a compressed array that does not unpack to its length.</source>
        <translation>文件中的压缩数组解压后长度不符。</translation>
    </message>
</context>
<context>
    <name>FbxExporter</name>
    <message>
        <source>Only the binary form of FBX can be written.</source>
        <translation>只能写入二进制格式的 FBX。</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>%1 的文件夹不存在。</translation>
    </message>
    <message>
        <source>The exporter was not initialised with a file.</source>
        <translation>导出器未使用文件初始化。</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>The picture %1 could not be read.</source>
        <translation>无法读取图片 %1。</translation>
    </message>
</context>
<context>
    <name>FbxImporter</name>
    <message>
        <source>The file&apos;s unit is no length a scene is measured in.</source>
        <translation>文件的单位不是场景可用的长度单位。</translation>
    </message>
    <message>
        <source>Unknown file format.</source>
        <translation>未知的文件格式。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>未找到文件：%1</translation>
    </message>
    <message>
        <source>The importer was not initialised with a file.</source>
        <translation>导入器未使用文件初始化。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>The file is damaged: the FBX library fails on it.</source>
        <translation>文件已损坏：FBX 库无法处理。</translation>
    </message>
    <message>
        <source>The file could not be read within %1 seconds and the memory allowed.</source>
        <translation>无法在 %1 秒内和允许的内存范围内读取该文件。</translation>
    </message>
    <message>
        <source>The file holds inconsistent data.</source>
        <translation>文件包含不一致的数据。</translation>
    </message>
</context>
<context>
    <name>FileInfoHeader</name>
    <message>
        <source>The content to store is missing or empty.</source>
        <translation>要存储的内容缺失或为空。</translation>
    </message>
    <message>
        <source>The content could not be read: %1</source>
        <translation>无法读取内容：%1</translation>
    </message>
    <message>
        <source>The file&apos;s header could not be written.</source>
        <translation>无法写入文件头。</translation>
    </message>
    <message>
        <source>The content is too long for the file.</source>
        <translation>内容过长，文件无法容纳。</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
    <message>
        <source>Shader is not supported on the current graphic device.</source>
        <translation>当前图形设备不支持着色器。</translation>
    </message>
    <message>
        <source>Shadow map is not supported on the current graphic device.</source>
        <translation>当前图形设备不支持阴影贴图。</translation>
    </message>
    <message>
        <source>Normal map is not supported on the current graphic device.</source>
        <translation>当前图形设备不支持法线贴图。</translation>
    </message>
    <message>
        <source>Vertex buffer is not supported on the current graphic device.</source>
        <translation>当前图形设备不支持顶点缓冲区。</translation>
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
        <translation>点光源</translation>
    </message>
</context>
<context>
    <name>MayaCache</name>
    <message>
        <source>The file is not a Maya cache description.</source>
        <translation>该文件不是 Maya 缓存描述文件。</translation>
    </message>
    <message>
        <source>The Maya cache description cannot be read: %1</source>
        <translation>无法读取 Maya 缓存描述：%1</translation>
    </message>
    <message>
        <source>no cache description</source>
        <translation>没有缓存描述</translation>
    </message>
    <message>
        <source>The Maya cache file is damaged: %1</source>
        <translation>Maya 缓存文件已损坏：%1</translation>
    </message>
    <message>
        <source>it does not start with a chunk group</source>
        <translation>它不是以块组开头</translation>
    </message>
    <message>
        <source>a chunk runs past the end of the file</source>
        <translation>某个块超出了文件末尾</translation>
    </message>
    <message>
        <source>a chunk runs past its group</source>
        <translation>某个块超出了其所属组</translation>
    </message>
    <message>
        <source>samples come before the header</source>
        <translation>采样位于文件头之前</translation>
    </message>
    <message>
        <source>a channel&apos;s size is not a count</source>
        <translation>通道的大小不是计数值</translation>
    </message>
    <message>
        <source>channel data without its name, size or time</source>
        <translation>通道数据缺少名称、大小或时间</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; holds fewer values than its size</source>
        <translation>通道“%1”的值少于其大小</translation>
    </message>
    <message>
        <source>it has no header</source>
        <translation>没有文件头</translation>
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
        <translation>四边形</translation>
    </message>
</context>
<context>
    <name>MultiStitchProperty</name>
    <message>
        <source>Failed to read the Multi Stitch preset.</source>
        <translation>读取多线迹预设失败。</translation>
    </message>
    <message>
        <source>Failed to read the Multi Stitch preset. Unzip error.</source>
        <translation>读取多线迹预设失败。解压错误。</translation>
    </message>
</context>
<context>
    <name>ObjExport</name>
    <message>
        <source>Exporting OBJ</source>
        <translation>正在导出 OBJ</translation>
    </message>
    <message>
        <source>Exporting MTL</source>
        <translation>正在导出 MTL</translation>
    </message>
    <message>
        <source>Some names hold line breaks or other control characters, which a line of an OBJ file cannot hold; they are written with _ in their place:
</source>
        <translation>某些名称包含换行符或其他控制字符，OBJ 文件的行中无法包含这些字符；写入时以 _ 代替：
</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>导出 %1 失败。</translation>
    </message>
    <message>
        <source>No temporary folder could be made for its files.</source>
        <translation>无法为其文件创建临时文件夹。</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied beside it: %2</source>
        <translation>无法将图片 %1 复制到其旁边：%2</translation>
    </message>
</context>
<context>
    <name>ObjLoader</name>
    <message>
        <source>Loading OBJ</source>
        <translation>正在加载 OBJ</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>加载失败。导入缩放必须大于 0。</translation>
    </message>
    <message>
        <source>Failed to load. The OBJ file is cut short: its last line is incomplete.</source>
        <translation>加载失败。OBJ 文件被截断：最后一行不完整。</translation>
    </message>
    <message>
        <source>The OBJ file may be cut short: its last line has no line end. Check that the mesh is whole.</source>
        <translation>OBJ 文件可能被截断：最后一行没有换行符。请检查网格是否完整。</translation>
    </message>
    <message>
        <source>No Object data found. Please check the OBJ file.</source>
        <translation>未找到对象数据。请检查 OBJ 文件。</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. No position data found.</source>
        <translation>加载 OBJ 文件失败。未找到位置数据。</translation>
    </message>
    <message>
        <source>Mismatched position and TEXCOORD indexes. Some texture images may not load properly.</source>
        <translation>位置索引与 TEXCOORD 索引不匹配。部分纹理图片可能无法正确加载。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>加载失败。在此导入缩放下，网格将超出 10 km。</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. It cannot be opened, or the archive holds no OBJ file.</source>
        <translation>加载 OBJ 文件失败。无法打开该文件，或压缩包中没有 OBJ 文件。</translation>
    </message>
    <message>
        <source>Import what it holds?</source>
        <translation>是否导入其中的内容？</translation>
    </message>
</context>
<context>
    <name>PacxLoader</name>
    <message>
        <source>Some names hold characters that a PacX file cannot keep; they are written with %1 in their place:
</source>
        <translation>某些名称包含 PacX 文件无法保存的字符；写入时以 %1 代替：
</translation>
    </message>
    <message>
        <source>PacX Spec Violation - </source>
        <translation>PacX 规范违例 - </translation>
    </message>
    <message>
        <source>Line GID : </source>
        <translation>线 GID : </translation>
    </message>
    <message>
        <source>Pattern Name : </source>
        <translation>版片名称 : </translation>
    </message>
    <message>
        <source>PacX Spec Violoation - </source>
        <translation>PacX 规范违例 - </translation>
    </message>
    <message>
        <source>InternalShape GID : </source>
        <translation>内部图形 GID : </translation>
    </message>
    <message>
        <source>Invalid Line Element Data - Line GID : </source>
        <translation>线元素数据无效 - 线 GID : </translation>
    </message>
    <message>
        <source>. Patterns including points will not be loaded.</source>
        <translation>。包含这些点的版片将不会被加载。</translation>
    </message>
    <message>
        <source>The pattern file could not be written.</source>
        <translation>无法写入版片文件。</translation>
    </message>
    <message>
        <source>It holds lengths that are no numbers or lie beyond any garment: the file is damaged.</source>
        <translation>其中的长度不是数字或超出任何服装的范围：文件已损坏。</translation>
    </message>
    <message>
        <source>It holds no piece that can be made.</source>
        <translation>其中没有可创建的版片。</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2. - W14002</source>
        <translation>无法读取文件 %1：
%2。 - W14002</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Two continuous points are crossed. Please remove a point.</source>
        <translation>两个连续的点交叉。请删除一个点。</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>版片：</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>点：</translation>
    </message>
    <message>
        <source>Points are too close together. Please move or remove a point.</source>
        <translation>点之间距离过近。请移动或删除一个点。</translation>
    </message>
    <message>
        <source>Lines and/or points are too close together. Please move them apart.</source>
        <translation>线和/或点之间距离过近。请将它们分开。</translation>
    </message>
    <message>
        <source>Hole shapes should not overlap.</source>
        <translation>孔洞形状不应重叠。</translation>
    </message>
    <message>
        <source>Hole shapes should be inside a pattern.</source>
        <translation>孔洞形状应位于版片内部。</translation>
    </message>
    <message>
        <source>Graphics must be placed inside a pattern.</source>
        <translation>图形必须放在版片内部。</translation>
    </message>
    <message>
        <source>Pattern outlines and/or holes are intersecting.</source>
        <translation>版片轮廓和/或孔洞相交。</translation>
    </message>
    <message>
        <source>Internal lines cannot overlap the pattern boundary.</source>
        <translation>内部线不能与版片边界重叠。</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm and its cloth has %3 vertices, more than the %4 one piece can have.</source>
        <translation>版片“%1”尺寸为 %2 mm，其布料有 %3 个顶点，超过单个版片最多可有的 %4 个。</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm: meshed at a particle distance of %3 mm its cloth could have up to %4 vertices, more than the %5 one piece can have. Is the file in another unit than millimetres?</source>
        <translation>版片“%1”尺寸为 %2 mm：以 %3 mm 的粒子间距生成网格时，其布料最多可能有 %4 个顶点，超过单个版片最多可有的 %5 个。文件是否使用了毫米以外的单位？</translation>
    </message>
    <message>
        <source>Together the %1 pieces of the file could have up to %2 vertices in their cloth at a particle distance of %3 mm, more than the %4 the pieces of one file can have. Is the file in another unit than millimetres?</source>
        <translation>该文件的 %1 个版片合计在 %3 mm 的粒子间距下，其布料最多可能有 %2 个顶点，超过一个文件的版片最多可有的 %4 个。文件是否使用了毫米以外的单位？</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Synchronization: Start</source>
        <translation>同步：开始</translation>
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
        <translation>线迹样式必须放在明线上。</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Seam Line Stitches.</source>
        <translation>线迹样式必须放在缝合线线迹上。</translation>
    </message>
    <message>
        <source>The segment is too short. Please place the point further away on the line.</source>
        <translation>线段太短。请将点放在线上更远的位置。</translation>
    </message>
    <message>
        <source>Pattern segments and/or points are intersecting. Please move them apart.</source>
        <translation>版片线段和/或点相交。请将它们分开。</translation>
    </message>
    <message>
        <source>You may not choose hole boundaries for cutting.</source>
        <translation>不能选择孔洞边界进行剪切。</translation>
    </message>
    <message>
        <source>Using the Cut function will automatically remove Symmetry. Would you like to proceed?</source>
        <translation>使用剪切功能将自动移除对称。是否继续？</translation>
    </message>
    <message>
        <source>Please click inside a pattern.</source>
        <translation>请在版片内部单击。</translation>
    </message>
    <message>
        <source>Fabric must be placed on patterns.</source>
        <translation>面料必须放在版片上。</translation>
    </message>
    <message>
        <source>Please copy a pattern or shape first.</source>
        <translation>请先复制版片或图形。</translation>
    </message>
    <message>
        <source>A pattern must be selected for symmetric copy.</source>
        <translation>对称复制必须选择一个版片。</translation>
    </message>
    <message>
        <source>This pattern has already been symmetrized. Please remove symmetry and try again.</source>
        <translation>此版片已对称化。请移除对称后重试。</translation>
    </message>
    <message>
        <source>The pattern must be selected for symmetric copy.</source>
        <translation>对称复制必须选择该版片。</translation>
    </message>
    <message>
        <source>Overlapping sewing line.</source>
        <translation>缝纫线重叠。</translation>
    </message>
    <message>
        <source>Seam Name:</source>
        <translation>缝合线名称：</translation>
    </message>
    <message>
        <source>Pattern segments are too close. Please move them apart (W14005).</source>
        <translation>版片线段距离过近。请将它们分开 (W14005)。</translation>
    </message>
    <message>
        <source>Pattern outlines are intersecting. Please decrease the Particle Distance value (W14006).</source>
        <translation>版片轮廓相交。请减小粒子间距值 (W14006)。</translation>
    </message>
    <message>
        <source>Pattern Name : %1</source>
        <translation>版片名称 : %1</translation>
    </message>
    <message>
        <source>The difference between the sewing lines is disproportionately large, or there is an unusual overlapping of sewing lines.</source>
        <translation>缝纫线之间的差异过大，或缝纫线存在异常重叠。</translation>
    </message>
    <message>
        <source>Stitch Styles can only be applied with Topstitch tools on Top Stitch and/or SeamLine Stitch</source>
        <translation>线迹样式只能使用明线工具应用到明线和/或缝合线线迹上</translation>
    </message>
    <message>
        <source>Please place on a 3D Button.</source>
        <translation>请放在 3D 纽扣上。</translation>
    </message>
    <message>
        <source>Please place on a 3D Buttonhole.</source>
        <translation>请放在 3D 扣眼上。</translation>
    </message>
    <message>
        <source>Texture must be placed on patterns.</source>
        <translation>纹理必须放在版片上。</translation>
    </message>
    <message>
        <source>It is impossible to unfold the shape on the selected line.</source>
        <translation>无法在所选线上展开该图形。</translation>
    </message>
    <message>
        <source>It is impossible to Mirror the shape on the selected line.</source>
        <translation>无法在所选线上镜像该图形。</translation>
    </message>
    <message>
        <source>Remove symmetry due to an abnormal error.</source>
        <translation>由于异常错误，已移除对称。</translation>
    </message>
    <message>
        <source>Patterns cannot be created with open lines.</source>
        <translation>无法使用开放线条创建版片。</translation>
    </message>
    <message>
        <source>Cannot create internal shape.</source>
        <translation>无法创建内部图形。</translation>
    </message>
    <message>
        <source>It is impossible to Unfold the shape on the selected line.</source>
        <translation>无法在所选线上展开该图形。</translation>
    </message>
    <message>
        <source>The button styles %1 are not in the library: their buttons take the default style.</source>
        <translation>纽扣样式 %1 不在资源库中：这些纽扣将使用默认样式。</translation>
    </message>
    <message>
        <source>Failed to load AMX file.</source>
        <translation>加载 AMX 文件失败。</translation>
    </message>
    <message>
        <source>Failed to load PacX File</source>
        <translation>加载 PacX 文件失败</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The PAC file is incompatible with the current version. Do you want to proceed?</source>
        <translation>将删除所有缝合线。该 PAC 文件与当前版本不兼容。是否继续？</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The DXF file is incompatible. Do you want to proceed?</source>
        <translation>将删除所有缝合线。该 DXF 文件不兼容。是否继续？</translation>
    </message>
    <message>
        <source>Refresh DXF</source>
        <translation>刷新 DXF</translation>
    </message>
    <message>
        <source>The camera picture could not be saved.</source>
        <translation>无法保存相机图片。</translation>
    </message>
    <message>
        <source>Failed to load AMX file. It holds no piece that can be made.</source>
        <translation>加载 AMX 文件失败。其中没有可创建的版片。</translation>
    </message>
    <message>
        <source>This step makes the garment&apos;s cloth anew, which deletes its recorded animation; Undo does not bring the recording back. Do you want to continue?</source>
        <translation>此步骤将重新生成服装的布料，这会删除其录制的动画；撤销无法恢复录制。是否继续？</translation>
    </message>
    <message>
        <source>Failed to cut the patterns. Please adjust the cutting line (internal line).</source>
        <translation>无法剪切版片。请调整剪切线（内部线）。</translation>
    </message>
    <message>
        <source>This software only supports DXF-AAMA file format. The loaded pattern file is not DXF-AAMA.</source>
        <translation>本软件仅支持 DXF-AAMA 文件格式。加载的版片文件不是 DXF-AAMA。</translation>
    </message>
</context>
<context>
    <name>PatternList</name>
    <message>
        <source>Invalid file format.</source>
        <translation>文件格式无效。</translation>
    </message>
    <message>
        <source>Invalid Pattern.</source>
        <translation>版片无效。</translation>
    </message>
    <message>
        <source>Loading Patterns..</source>
        <translation>正在加载版片..</translation>
    </message>
    <message>
        <source>Do you want to remove redundant Fabrics?</source>
        <translation>是否删除多余的面料？</translation>
    </message>
    <message>
        <source>Failed to load. Invalid Shape. Pattern/InternalShape GID = </source>
        <translation>加载失败。图形无效。Pattern/InternalShape GID = </translation>
    </message>
</context>
<context>
    <name>PieceNames</name>
    <message>
        <source>A piece needs a name.</source>
        <translation>版片需要名称。</translation>
    </message>
    <message>
        <source>A piece name holds at most %1 characters; this one has %2.</source>
        <translation>版片名称最多 %1 个字符；此名称有 %2 个字符。</translation>
    </message>
    <message>
        <source>A piece name cannot hold line breaks, tabs or other control characters.</source>
        <translation>版片名称不能包含换行符、制表符或其他控制字符。</translation>
    </message>
    <message>
        <source>A piece name cannot hold characters that stand for no character.</source>
        <translation>版片名称不能包含不代表任何字符的字符。</translation>
    </message>
</context>
<context>
    <name>Piping</name>
    <message>
        <source>The selected Piping is corrupted. This piping will be deleted.</source>
        <translation>所选滚边已损坏。该滚边将被删除。</translation>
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
        <translation>该文件不是 Point Cache 2 文件。</translation>
    </message>
    <message>
        <source>The point cache file has version %1; only version 1 is read.</source>
        <translation>点缓存文件的版本为 %1；只能读取版本 1。</translation>
    </message>
    <message>
        <source>The point cache file&apos;s header is damaged.</source>
        <translation>点缓存文件的文件头已损坏。</translation>
    </message>
    <message>
        <source>The point cache file ends before its last sample.</source>
        <translation>点缓存文件在最后一个采样之前结束。</translation>
    </message>
</context>
<context>
    <name>Preference</name>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>请重新启动程序以应用更改。</translation>
    </message>
</context>
<context>
    <name>PuckeringProperty</name>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Seam Side</source>
        <translation>缝合侧</translation>
    </message>
    <message>
        <source>Opposite Side</source>
        <translation>另一侧</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>内侧</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>外侧</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <translation>风衣面料</translation>
    </message>
    <message>
        <source>Polyester (Padding)</source>
        <translation>涤纶（填充）</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>The file could not be created: %1</source>
        <translation>无法创建文件：%1</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>无法写入文件：%1</translation>
    </message>
    <message>
        <source>The file could not be put in place: %1</source>
        <translation>无法将文件放到目标位置：%1</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>无法写入该文件。</translation>
    </message>
    <message>
        <source>The written file does not read back: %1</source>
        <translation>写入的文件无法读回：%1</translation>
    </message>
</context>
<context>
    <name>SceneGraph</name>
    <message>
        <source>Failed to read the ZPrj file, %1 file is not exist.</source>
        <translation>读取 ZPrj 文件失败，%1 文件不存在。</translation>
    </message>
    <message>
        <source>Failed to save AVT file.</source>
        <translation>保存 AVT 文件失败。</translation>
    </message>
    <message>
        <source>Invalid file. Mismatched joint name.</source>
        <translation>文件无效。关节名称不匹配。</translation>
    </message>
    <message>
        <source>Avatar data not found.</source>
        <translation>未找到虚拟模特数据。</translation>
    </message>
    <message>
        <source>Failed to load Accessory.</source>
        <translation>加载配饰失败。</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>加载失败。该文件由更高版本创建。</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>没有匹配的虚拟模特。</translation>
    </message>
    <message>
        <source>Invalid ACC file path.</source>
        <translation>ACC 文件路径无效。</translation>
    </message>
    <message>
        <source>Loading ACC Map</source>
        <translation>正在加载 ACC 映射</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>正在加载动画</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Saving Animation</source>
        <translation>正在保存动画</translation>
    </message>
    <message>
        <source>Invalid Avatar Hair file path.</source>
        <translation>虚拟模特头发文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid Avatar Left Shoe file path.</source>
        <translation>虚拟模特左鞋文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid Avatar Right Shoe file path.</source>
        <translation>虚拟模特右鞋文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid Avatar Size file path.</source>
        <translation>虚拟模特尺寸文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid Arrangement Bounding Volume file path.</source>
        <translation>排列包围体文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid Arrangement Point file path.</source>
        <translation>排列点文件路径无效。</translation>
    </message>
    <message>
        <source>Invalid Pose file path.</source>
        <translation>姿势文件路径无效。</translation>
    </message>
    <message>
        <source>Failed to read the Avatar meta file - avatarModelPath</source>
        <translation>读取虚拟模特元文件失败 - avatarModelPath</translation>
    </message>
    <message>
        <source>No Avatar found.</source>
        <translation>未找到虚拟模特。</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>加载失败。导入缩放必须大于 0。</translation>
    </message>
    <message>
        <source>Loading OBJ</source>
        <translation>正在加载 OBJ</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>正在加载 STL</translation>
    </message>
    <message>
        <source>Failed to Load Avatar - No Body Skin Controller.</source>
        <translation>加载虚拟模特失败 - 没有人体皮肤控制器。</translation>
    </message>
    <message>
        <source>Failed to Load Avatar.</source>
        <translation>加载虚拟模特失败。</translation>
    </message>
    <message>
        <source>Load FBX file</source>
        <translation>加载 FBX 文件</translation>
    </message>
    <message>
        <source>Error root node.</source>
        <translation>根节点错误。</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>加载失败。文件中没有任何网格节点。</translation>
    </message>
    <message>
        <source>Failed to load file. Difference in vertex count. Please check if the vertex counts of Object and Vertex Cache are same.</source>
        <translation>加载文件失败。顶点数不同。请检查对象与顶点缓存的顶点数是否相同。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
    <message>
        <source>Import Maya Cache</source>
        <translation>导入 Maya 缓存</translation>
    </message>
    <message>
        <source>XML file not found. Animation data could not be loaded properly.</source>
        <translation>未找到 XML 文件。无法正确加载动画数据。</translation>
    </message>
    <message>
        <source>Start or end time includes negative value.
We only provides non-negative value for those time values.
So if you want to shift the values to non-negatives, press YES button.
If not, press NO button and the import process will be aborted.</source>
        <translation>开始或结束时间包含负值。
这些时间值只能使用非负值。
如果要将这些值平移为非负值，请按“是”。
否则请按“否”，导入将被中止。</translation>
    </message>
    <message>
        <source>Failed to load XML file. The input data is invalid.</source>
        <translation>加载 XML 文件失败。输入数据无效。</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>加载文件失败。</translation>
    </message>
    <message>
        <source>Failed to load cache data. The start and end times are the same.</source>
        <translation>加载缓存数据失败。开始时间与结束时间相同。</translation>
    </message>
    <message>
        <source>Import Point Cache</source>
        <translation>导入 Point Cache</translation>
    </message>
    <message>
        <source>Import MDD Cache</source>
        <translation>导入 MDD 缓存</translation>
    </message>
    <message>
        <source>Loading Cloth</source>
        <translation>正在加载布料</translation>
    </message>
    <message>
        <source>Failed to load ZPAC file.</source>
        <translation>加载 ZPAC 文件失败。</translation>
    </message>
    <message>
        <source>Failed to load PAC file.</source>
        <translation>加载 PAC 文件失败。</translation>
    </message>
    <message>
        <source>Corrupted file.</source>
        <translation>文件已损坏。</translation>
    </message>
    <message>
        <source>This file was created in very initial version. For safety drape again patterns using &quot;Initilalize Pattern Arrangement&quot; function if they include inner shapes like pockets or buttons.</source>
        <translation>此文件由非常早期的版本创建。若版片包含口袋或纽扣等内部图形，为安全起见，请使用“初始化版片排列”功能重新悬垂版片。</translation>
    </message>
    <message>
        <source>Cannot fit the garment to Avatar. Avatar Size data not found. Please load the Avatar Size data.</source>
        <translation>无法将服装适配到虚拟模特。未找到虚拟模特尺寸数据。请加载虚拟模特尺寸数据。</translation>
    </message>
    <message>
        <source>The garment&apos;s pieces could not be written.</source>
        <translation>无法写入服装的版片。</translation>
    </message>
    <message>
        <source>Saving Cloth file</source>
        <translation>正在保存布料文件</translation>
    </message>
    <message>
        <source>Failed to save PAC file.</source>
        <translation>保存 PAC 文件失败。</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>无法为其创建临时文件夹。</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Compression</source>
        <translation>压缩时保存 ZPAC 文件失败</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Header Creation</source>
        <translation>创建文件头时保存 ZPAC 文件失败</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved garment:</source>
        <translation>找不到以下文件，已从保存的服装中略去：</translation>
    </message>
    <message>
        <source>Failed to read the Project meta file - </source>
        <translation>读取项目元文件失败 - </translation>
    </message>
    <message>
        <source>Failed to read the Project file - </source>
        <translation>读取项目文件失败 - </translation>
    </message>
    <message>
        <source>Failed to load the Project file. The file was created in a higher version.</source>
        <translation>加载项目文件失败。该文件由更高版本创建。</translation>
    </message>
    <message>
        <source>Failed to read AVT file.</source>
        <translation>读取 AVT 文件失败。</translation>
    </message>
    <message>
        <source>The project uses these files from outside it:
%1</source>
        <translation>该项目使用以下外部文件：
%1</translation>
    </message>
    <message>
        <source>Incompatible with the current Avatar.</source>
        <translation>与当前虚拟模特不兼容。</translation>
    </message>
    <message>
        <source>Some buttons or buttonholes of this file named a style the file does not hold: they have the default style.</source>
        <translation>此文件中的部分纽扣或扣眼引用了文件中不存在的样式：已改用默认样式。</translation>
    </message>
    <message>
        <source>Failed to read the Project file.</source>
        <translation>读取项目文件失败。</translation>
    </message>
    <message>
        <source>This is not a project file: it is a .%1 file.</source>
        <translation>这不是项目文件：这是 .%1 文件。</translation>
    </message>
    <message>
        <source>This is not a project file.</source>
        <translation>这不是项目文件。</translation>
    </message>
    <message>
        <source>Failed to load. This is not an avatar file: it is a .%1 file.</source>
        <translation>加载失败。这不是虚拟模特文件：这是 .%1 文件。</translation>
    </message>
    <message>
        <source>Failed to read the Avatar file.</source>
        <translation>读取虚拟模特文件失败。</translation>
    </message>
    <message>
        <source>Its faces make no triangle.</source>
        <translation>其面无法构成三角形。</translation>
    </message>
    <message>
        <source>The file holds no body that a skeleton moves.</source>
        <translation>文件中没有由骨骼驱动的身体。</translation>
    </message>
    <message>
        <source>Its nodes place the body beyond any scene: the file is damaged.</source>
        <translation>其节点将身体放置在任何场景之外：文件已损坏。</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a picture (%1).</source>
        <translation>加载失败。这不是服装文件：这是图片（%1）。</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a text file.</source>
        <translation>加载失败。这不是服装文件：这是文本文件。</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file.</source>
        <translation>加载失败。这不是服装文件。</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a .%1 file.</source>
        <translation>加载失败。这不是服装文件：这是 .%1 文件。</translation>
    </message>
    <message>
        <source>Its compressed content is cut short or damaged.</source>
        <translation>其压缩内容不完整或已损坏。</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: its archive holds no garment.</source>
        <translation>加载失败。这不是服装文件：其压缩包中没有服装。</translation>
    </message>
    <message>
        <source>The garment&apos;s first record is cut short or damaged.</source>
        <translation>服装的首条记录不完整或已损坏。</translation>
    </message>
    <message>
        <source>The garment&apos;s save history is damaged.</source>
        <translation>服装的保存历史已损坏。</translation>
    </message>
    <message>
        <source>The file ends before the garment does: it was cut short.</source>
        <translation>文件在服装数据结束之前就结束了：文件不完整。</translation>
    </message>
    <message>
        <source>A part of the garment (its pieces, seams or trims) cannot be read: the file is damaged.</source>
        <translation>服装的某一部分（版片、缝合线或辅料）无法读取：文件已损坏。</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file</source>
        <translation>保存 ZPAC 文件失败</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>该位置的文件保持原样。</translation>
    </message>
    <message>
        <source>Failed to read the Project file - %1</source>
        <translation>读取项目文件失败 - %1</translation>
    </message>
    <message>
        <source>Failed to load the scene prop.</source>
        <translation>加载道具失败。</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the last of the %1 frames its header counts.</source>
        <translation>文件被截断：它在文件头所记的 %1 帧中的最后一帧之前就结束了。</translation>
    </message>
    <message>
        <source>This is not an accessory file: it is a .%1 file.</source>
        <translation>这不是配饰文件：这是 .%1 文件。</translation>
    </message>
    <message>
        <source>Its mapping file %1 does not fit the avatar.</source>
        <translation>其映射文件 %1 与虚拟模特不匹配。</translation>
    </message>
</context>
<context>
    <name>SeamAllowanceProperty</name>
    <message>
        <source>Failed to read the Seam Allowance preset. Unzip error.</source>
        <translation>读取缝份预设失败。解压错误。</translation>
    </message>
    <message>
        <source>Failed to read the Seam Allowance preset %1.</source>
        <translation>无法读取缝份预设 %1。</translation>
    </message>
    <message>
        <source>Its record is cut short or damaged.</source>
        <translation>其记录不完整或已损坏。</translation>
    </message>
</context>
<context>
    <name>Shape</name>
    <message>
        <source>Optimizing Geometry</source>
        <translation>正在优化几何体</translation>
    </message>
    <message>
        <source>Updating Geometry</source>
        <translation>正在更新几何体</translation>
    </message>
</context>
<context>
    <name>Shape2D</name>
    <message>
        <source>The selected internal lines must form one continuous line.</source>
        <translation>所选内部线必须构成一条连续的线。</translation>
    </message>
    <message>
        <source>The internal line must intersect the pattern boundary.</source>
        <translation>内部线必须与版片边界相交。</translation>
    </message>
    <message>
        <source>The internal line cannot intersect itself.</source>
        <translation>内部线不能自相交。</translation>
    </message>
</context>
<context>
    <name>SimulationProperties</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
</context>
<context>
    <name>StitchProperty</name>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后</translation>
    </message>
    <message>
        <source>Failed to save Stitch Preset.(.ss)</source>
        <translation>保存线迹预设失败。(.ss)</translation>
    </message>
    <message>
        <source>Failed to save stitch preset while compressing.</source>
        <translation>压缩时保存线迹预设失败。</translation>
    </message>
    <message>
        <source>Failed to save stitch preset(.STP)</source>
        <translation>保存线迹预设失败(.STP)</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>棉</translation>
    </message>
    <message>
        <source>Polyester</source>
        <translation>涤纶</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>丝</translation>
    </message>
    <message>
        <source>Failed to read the stitch preset - unzip error</source>
        <translation>读取线迹预设失败 - 解压错误</translation>
    </message>
</context>
<context>
    <name>StlLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>正在加载 STL</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. No facet of the STL file has three distinct corners.</source>
        <translation>加载失败。文件已损坏。STL 文件中没有任何面片具有三个不同的角点。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The STL file ends inside a facet: no loop is closed by &quot;endloop&quot;.</source>
        <translation>加载失败。文件已损坏。STL 文件在某个面片内部结束：有循环未以“endloop”闭合。</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>加载失败。导入缩放必须大于 0。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The %1 on line %2 of the STL file does not hold three numbers.</source>
        <translation>加载失败。文件已损坏。STL 文件第 %2 行的 %1 不包含三个数字。</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>加载失败。在此导入缩放下，网格将超出 10 km。</translation>
    </message>
    <message>
        <source>Failed to load. The STL file is cut short: it ends before its &quot;endsolid&quot; line.</source>
        <translation>加载失败。STL 文件被截断：在“endsolid”行之前就结束了。</translation>
    </message>
    <message>
        <source>Failed to load. Binary STL not supported - W14004</source>
        <translation>加载失败。不支持二进制 STL - W14004</translation>
    </message>
</context>
<context>
    <name>ThickRegion</name>
    <message>
        <source>Stitch might appear in wrong shape around the corners of patterns. Please adjust the offset value of the Stitch Style.</source>
        <translation>线迹在版片拐角处可能显示异常。请调整线迹样式的偏移值。</translation>
    </message>
</context>
<context>
    <name>TopStitchStyleProperty</name>
    <message>
        <source>Failed to save Stitch Style Property Preset.</source>
        <translation>保存线迹样式属性预设失败。</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style Property Preset during compression.</source>
        <translation>压缩时保存线迹样式属性预设失败。</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style preset (SST).</source>
        <translation>保存线迹样式预设 (SST) 失败。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>该位置的文件保持原样。</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset.</source>
        <translation>读取缝纫样式预设失败。</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset. Unzip error.</source>
        <translation>读取缝纫样式预设失败。解压错误。</translation>
    </message>
</context>
<context>
    <name>VDFbxSkeletonMesh</name>
    <message>
        <source>Loading Materials</source>
        <translation>正在加载材质</translation>
    </message>
    <message>
        <source>FbxSkin::eDualQuaternion or FbxSkin::eBlend is not supported.</source>
        <translation>不支持 FbxSkin::eDualQuaternion 或 FbxSkin::eBlend。</translation>
    </message>
    <message>
        <source>Loading Vertex</source>
        <translation>正在加载顶点</translation>
    </message>
</context>
<context>
    <name>Velira</name>
    <message>
        <source>The bug report could not be written: %1</source>
        <translation>无法写入错误报告：%1</translation>
    </message>
    <message>
        <source>Please capture this screen. </source>
        <translation>请截取此屏幕。 </translation>
    </message>
    <message>
        <source>The program has experienced an unexpected error and needs to close. We are sorry for the inconvenience. Please send the bug report to Support to resolve the problem (E11000).</source>
        <translation>程序遇到意外错误，需要关闭。给您带来不便，我们深表歉意。请将错误报告发送给技术支持以解决问题 (E11000)。</translation>
    </message>
</context>
<context>
    <name>Velira::Archives</name>
    <message>
        <source>Failed to save function. WriteFileDataInZipFile().</source>
        <translation>保存函数失败。WriteFileDataInZipFile()。</translation>
    </message>
    <message>
        <source>The archive could not be started.</source>
        <translation>无法开始创建压缩包。</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>无法打开 %1。</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 could not be stored.</source>
        <translation>无法将 %1 存入压缩包。</translation>
    </message>
    <message>
        <source>The archive could not be finished.</source>
        <translation>无法完成压缩包的写入。</translation>
    </message>
    <message>
        <source>Its content would take more room than the disk has free.</source>
        <translation>其内容所需空间超过磁盘的可用空间。</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>无法将其内容写入程序的临时文件夹。</translation>
    </message>
    <message>
        <source>Its archive holds no file.</source>
        <translation>其压缩包中没有任何文件。</translation>
    </message>
    <message>
        <source>Its archive names no file the program may take out of it.</source>
        <translation>其压缩包中没有程序可以提取的文件。</translation>
    </message>
    <message>
        <source>Its archive cannot be read: the file is cut short or damaged.</source>
        <translation>无法读取其压缩包：文件不完整或已损坏。</translation>
    </message>
    <message>
        <source>A part of its archive is damaged.</source>
        <translation>其压缩包的某一部分已损坏。</translation>
    </message>
    <message>
        <source>Its archive holds more than %1 files, more than the program takes from one file.</source>
        <translation>其压缩包包含超过 %1 个文件，超过程序从一个文件中读取的数量。</translation>
    </message>
    <message>
        <source>Its archive unpacks to more than %1, more than the program takes from one file.</source>
        <translation>其压缩包解压后超过 %1，超过程序从一个文件中读取的大小。</translation>
    </message>
</context>
<context>
    <name>Velira::BodySegment</name>
    <message>
        <source>Joint Index 0 is less than zero.</source>
        <translation>关节索引 0 小于零。</translation>
    </message>
    <message>
        <source>Joint Index 1 is less than zero.</source>
        <translation>关节索引 1 小于零。</translation>
    </message>
</context>
<context>
    <name>Velira::Camera</name>
    <message>
        <source>Saving Camera Projection</source>
        <translation>正在保存相机投影</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Loading Camera Projection</source>
        <translation>正在加载相机投影</translation>
    </message>
    <message>
        <source>Saving Camera Transformation</source>
        <translation>正在保存相机变换</translation>
    </message>
    <message>
        <source>Loading Camera Transformation</source>
        <translation>正在加载相机变换</translation>
    </message>
</context>
<context>
    <name>Velira::ContentExtraction</name>
    <message>
        <source>Failed to load. Invalid file path.</source>
        <translation>加载失败。文件路径无效。</translation>
    </message>
    <message>
        <source>The program is not allowed to read the file.</source>
        <translation>程序无权读取该文件。</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>文件不完整：文件在内容结束之前就结束了。</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>无法将其内容写入程序的临时文件夹。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>加载文件失败。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>文件为空。</translation>
    </message>
</context>
<context>
    <name>Velira::DXFDrawing</name>
    <message>
        <source>Failed to initialize DXF loader.</source>
        <translation>初始化 DXF 加载器失败。</translation>
    </message>
</context>
<context>
    <name>Velira::DXFLoader</name>
    <message numerus="yes">
        <source>%n line(s) lying outside every piece: base lines are drawn on pieces only.</source>
        <translation>
            <numerusform>有 %n 条线位于所有版片之外：基准线只绘制在版片上。</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a binary DXF file, which cannot be read; save it as an ASCII DXF file and import that.</source>
        <translation>这是二进制 DXF 文件，无法读取；请将其另存为 ASCII DXF 文件后再导入。</translation>
    </message>
    <message>
        <source>Failed to load DXF file.</source>
        <translation>加载 DXF 文件失败。</translation>
    </message>
    <message>
        <source>the ENTITIES section</source>
        <translation>ENTITIES 段</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot;</source>
        <translation>块“%1”</translation>
    </message>
    <message>
        <source>The file is damaged in %1: %2.</source>
        <translation>文件在 %1 中损坏：%2。</translation>
    </message>
    <message>
        <source>The sample size %1 is none of the file&apos;s sizes; %2 is taken instead.</source>
        <translation>样板尺码 %1 不是文件中的任何尺码；改用 %2。</translation>
    </message>
    <message>
        <source>At this import scale the pattern would reach %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within.</source>
        <translation>在此导入缩放下，版片将距图纸原点 %1 m，超出所有服装所在的 10 km 范围。</translation>
    </message>
    <message>
        <source>The pattern reaches %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within. Is the file in another unit than millimetres?</source>
        <translation>版片距图纸原点 %1 m，超出所有服装所在的 10 km 范围。文件是否使用了毫米以外的单位？</translation>
    </message>
    <message>
        <source>The file holds no DXF section.</source>
        <translation>文件中没有任何 DXF 段。</translation>
    </message>
    <message>
        <source>The file is damaged: a position in it is no number.</source>
        <translation>文件已损坏：其中一个位置不是数字。</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>文件不完整：文件在内容结束之前就结束了。</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPatternBuilder</name>
    <message>
        <source>it has neither a closed cut line nor a sew line</source>
        <translation>它既没有闭合的裁剪线也没有缝纫线</translation>
    </message>
    <message>
        <source>its outline runs back onto itself</source>
        <translation>其轮廓折回到自身上</translation>
    </message>
    <message>
        <source>its outline has fewer than 3 points</source>
        <translation>其轮廓少于 3 个点</translation>
    </message>
    <message>
        <source>points of its outline lie on top of each other</source>
        <translation>其轮廓的点相互重叠</translation>
    </message>
    <message>
        <source>lines or points of its outline are too close together</source>
        <translation>其轮廓的线或点距离过近</translation>
    </message>
    <message>
        <source>its outline crosses itself</source>
        <translation>其轮廓自相交</translation>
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
        <translation>文件中没有任何版片可以导入。</translation>
    </message>
    <message>
        <source>Some of the file was not imported:</source>
        <translation>文件的部分内容未导入：</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPiece</name>
    <message>
        <source>&quot;%1&quot; has no size %2: it keeps the sample size&apos;s shape there.</source>
        <translation>“%1”没有尺码 %2：该尺码保留样板尺码的形状。</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: its outline does not correspond to the sample size&apos;s; the piece keeps the sample size&apos;s shape there.</source>
        <translation>“%2”的尺码 %1：其轮廓与样板尺码不对应；该版片在此尺码保留样板尺码的形状。</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: some internal lines do not correspond to the sample size&apos;s; they keep their shape there.</source>
        <translation>“%2”的尺码 %1：部分内部线与样板尺码不对应；它们在此尺码保留原有形状。</translation>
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
        <translation>加载图片文件失败。不支持的图像位数（48 位或 64 位色）。</translation>
    </message>
    <message>
        <source>Failed to create OpenGL texture.</source>
        <translation>创建 OpenGL 纹理失败。</translation>
    </message>
    <message>
        <source>Failed to change texture color - not enough memory.</source>
        <translation>更改纹理颜色失败 - 内存不足。</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLibrary</name>
    <message>
        <source>The stitch picture cannot be made: the stitch length and the thread thickness must be above zero, and the space between stitches must not be below zero.</source>
        <translation>无法生成线迹图片：线迹长度和线粗细必须大于零，线迹间距不能小于零。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: no picture is given.</source>
        <translation>无法生成线迹图片：未指定图片。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: the picture %1 does not exist.</source>
        <translation>无法生成线迹图片：图片 %1 不存在。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: it is not a kind of picture the program reads.</source>
        <translation>无法从 %1 生成线迹图片：本程序无法读取这种图片。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: the picture cannot be read; the file may be damaged.</source>
        <translation>无法从 %1 生成线迹图片：无法读取该图片，文件可能已损坏。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1 at this stitch length and thread thickness: it would be too large, or too small to show.</source>
        <translation>无法以当前的线迹长度和线粗细从 %1 生成线迹图片：图片会过大，或过小而无法显示。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: pictures of %2 bits per pixel cannot be used. Save the picture with 8 bits per colour channel and choose it again.</source>
        <translation>无法从 %1 生成线迹图片：不能使用每像素 %2 位的图片。请将图片保存为每个颜色通道 8 位，然后重新选择。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: its colours cannot be converted.</source>
        <translation>无法从 %1 生成线迹图片：无法转换其颜色。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be saved as %1.</source>
        <translation>无法将线迹图片保存为 %1。</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLoading</name>
    <message>
        <source>Unsupported Image file type : </source>
        <translation>不支持的图片文件类型 : </translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>无法写入图片。</translation>
    </message>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
It is damaged or cut short, or larger than the program takes.</source>
        <translation>加载图片“%1”失败。
图片已损坏或不完整，或超过程序可接受的大小。</translation>
    </message>
</context>
<context>
    <name>Velira::InterchangeXml</name>
    <message>
        <source>Its elements nest more than %1 levels deep, more than the program takes from one file.</source>
        <translation>其元素嵌套超过 %1 层，超过程序从一个文件中读取的深度。</translation>
    </message>
    <message>
        <source>Parse error at line %1, column %2:
%3 - %4</source>
        <translation>第 %1 行第 %2 列解析错误：
%3 - %4</translation>
    </message>
</context>
<context>
    <name>Velira::Library</name>
    <message>
        <source>Failed to Create GL Call List.</source>
        <translation>创建 GL 调用列表失败。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
    <message>
        <source>Load Arrangement Bounding Volume</source>
        <translation>加载排列包围体</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>加载失败。该文件由更高版本创建。</translation>
    </message>
    <message>
        <source>Load Arrangement Point</source>
        <translation>加载排列点</translation>
    </message>
    <message>
        <source>Failed to load the Arrangement file. The file was created in a higher version.</source>
        <translation>加载排列文件失败。该文件由更高版本创建。</translation>
    </message>
</context>
<context>
    <name>Velira::Messages</name>
    <message>
        <source>Failed to save %1.</source>
        <translation>无法保存 %1。</translation>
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
        <translation>临时文件夹路径中没有剩余空间。请释放空间或选择其他文件夹保存临时文件。程序正常运行需要临时文件夹。</translation>
    </message>
    <message>
        <source>Permission access denied to the temporary folder path. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>无权访问临时文件夹路径。请选择其他文件夹保存临时文件。程序正常运行需要临时文件夹。</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>临时文件夹</translation>
    </message>
    <message>
        <source>There is no space left in - %1, log=%2</source>
        <translation>没有剩余空间 - %1, log=%2</translation>
    </message>
    <message>
        <source>There is no read/write permission in - %1, log=%2</source>
        <translation>没有读写权限 - %1, log=%2</translation>
    </message>
</context>
<context>
    <name>Velira::Texture</name>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
File not found.</source>
        <translation>加载图片“%1”失败。
找不到文件。</translation>
    </message>
    <message>
        <source>The picture&apos;s colour is left as it was.</source>
        <translation>图片的颜色保持不变。</translation>
    </message>
    <message>
        <source>No relief is made from it.</source>
        <translation>不会由它生成凹凸效果。</translation>
    </message>
</context>
<context>
    <name>VertexCacheExport</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>正在导出顶点缓存</translation>
    </message>
</context>
<context>
    <name>View3DBase</name>
    <message>
        <source>Folding</source>
        <translation>折叠</translation>
    </message>
    <message>
        <source>Draping</source>
        <translation>悬垂</translation>
    </message>
    <message>
        <source>Buttons with negative thread lengths could make the simulation unstable. Do you want to continue?</source>
        <translation>线长为负的纽扣可能导致模拟不稳定。是否继续？</translation>
    </message>
</context>
</TS>
