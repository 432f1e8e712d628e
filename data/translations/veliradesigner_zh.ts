<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AnimationEditor</name>
    <message>
        <source>ANIMATION EDITOR</source>
        <translation>动画编辑器</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation>动画编辑器</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Set Main Camera</source>
        <translation>设为主相机</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>模拟质量</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>起始帧</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>结束帧</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>显示单位</translation>
    </message>
    <message>
        <source>Frame Stepping</source>
        <translation>逐帧</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>The end frame value should be higher than the start frame value.</source>
        <translation>结束帧的值应大于起始帧的值。</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>实时</translation>
    </message>
</context>
<context>
    <name>ArrangementPropertyWidget</name>
    <message>
        <source>Point Name</source>
        <translation>点名称</translation>
    </message>
    <message>
        <source>Shape Style</source>
        <translation>形状样式</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>位置 X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>位置 Y</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
</context>
<context>
    <name>AvatarPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>网格类型</translation>
    </message>
    <message>
        <source>Element Count</source>
        <translation>元素数</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>矩阵</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>Skin Offset</source>
        <translation>皮肤偏移</translation>
    </message>
    <message>
        <source>Static Friction Coefficient</source>
        <translation>静摩擦系数</translation>
    </message>
    <message>
        <source>Kinetic Friction Coefficient</source>
        <translation>动摩擦系数</translation>
    </message>
    <message>
        <source>Material (Selected)</source>
        <translation>材质（所选）</translation>
    </message>
</context>
<context>
    <name>ButtonPropertyWidget</name>
    <message>
        <source>Thread Length (mm)</source>
        <translation>线长 (mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>线长 (cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>线长 (inch)</translation>
    </message>
</context>
<context>
    <name>ButtonStyleItemWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>指定给所选版片</translation>
    </message>
</context>
<context>
    <name>ButtonStyleListWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>指定给新面料</translation>
    </message>
</context>
<context>
    <name>ButtonStylePropertyWidget</name>
    <message>
        <source>Button</source>
        <translation>纽扣</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>扣眼</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Bind Position</source>
        <translation>绑定位置</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>关闭标签页</translation>
    </message>
</context>
<context>
    <name>DecorStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>延长起点</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>延长终点</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>弯曲</translation>
    </message>
</context>
<context>
    <name>DialogAccFileMaker</name>
    <message>
        <source>Target Avatar</source>
        <translation>目标虚拟模特</translation>
    </message>
    <message>
        <source>COLLADA File Path</source>
        <translation>COLLADA 文件路径</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Thumbnail Image</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>Mapping data</source>
        <translation>映射数据</translation>
    </message>
    <message>
        <source>Avatar ID List</source>
        <translation>虚拟模特 ID 列表</translation>
    </message>
    <message>
        <source>Skin Texture</source>
        <translation>皮肤纹理</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>头发</translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation>鞋子</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Accessory File (*.dae)</source>
        <translation>配饰文件 (*.dae)</translation>
    </message>
    <message>
        <source>Invalid COLLADA File Path</source>
        <translation>COLLADA 文件路径无效</translation>
    </message>
    <message>
        <source>Invalid Thumbnail File Path</source>
        <translation>缩略图文件路径无效</translation>
    </message>
    <message>
        <source>Create mapping data</source>
        <translation>创建映射数据</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Create accessory meta file</source>
        <translation>创建配饰元文件</translation>
    </message>
    <message>
        <source>Create accessory file</source>
        <translation>创建配饰文件</translation>
    </message>
    <message>
        <source>Failed to save zacs file.</source>
        <translation>保存 zacs 文件失败。</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>已完成。</translation>
    </message>
    <message>
        <source>Accessory Maker</source>
        <translation>配饰制作器</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>制作</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>无法为其创建临时文件夹。</translation>
    </message>
</context>
<context>
    <name>DialogAvatarEditor</name>
    <message>
        <source>No avatar size data found.</source>
        <translation>未找到虚拟模特尺寸数据。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Failed to load the DAE file. Please reexamine the DAE file.</source>
        <translation>加载 DAE 文件失败。请重新检查 DAE 文件。</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>未找到文件。</translation>
    </message>
    <message>
        <source>AVATAR</source>
        <translation>虚拟模特</translation>
    </message>
    <message>
        <source>HAIR</source>
        <translation>头发</translation>
    </message>
    <message>
        <source>SHOES</source>
        <translation>鞋子</translation>
    </message>
    <message>
        <source>SELECT AVATAR</source>
        <translation>选择虚拟模特</translation>
    </message>
    <message>
        <source>BODY TYPE</source>
        <translation>体型</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>身高</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>WIDTH</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>To Neck</source>
        <translation>至颈部</translation>
    </message>
    <message>
        <source>To Waist</source>
        <translation>至腰部</translation>
    </message>
    <message>
        <source>To Hip</source>
        <translation>至臀部</translation>
    </message>
    <message>
        <source>To Knee</source>
        <translation>至膝部</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>头部</translation>
    </message>
    <message>
        <source>Neck</source>
        <translation>颈部</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>肩部</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>手臂</translation>
    </message>
    <message>
        <source>Upper Arm</source>
        <translation>上臂</translation>
    </message>
    <message>
        <source>Upper Chest</source>
        <translation>上胸围</translation>
    </message>
    <message>
        <source>Upper Back</source>
        <translation>上背</translation>
    </message>
    <message>
        <source>Chest</source>
        <translation>胸围</translation>
    </message>
    <message>
        <source>Waist</source>
        <translation>腰围</translation>
    </message>
    <message>
        <source>Hip</source>
        <translation>臀围</translation>
    </message>
    <message>
        <source>Bicep</source>
        <translation>上臂围</translation>
    </message>
    <message>
        <source>Elbow</source>
        <translation>肘部</translation>
    </message>
    <message>
        <source>Forearm</source>
        <translation>前臂</translation>
    </message>
    <message>
        <source>Wrist</source>
        <translation>手腕</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手</translation>
    </message>
    <message>
        <source>Thigh</source>
        <translation>大腿</translation>
    </message>
    <message>
        <source>Knee</source>
        <translation>膝盖</translation>
    </message>
    <message>
        <source>Calf</source>
        <translation>小腿</translation>
    </message>
    <message>
        <source>Ankle</source>
        <translation>脚踝</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>脚</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>虚拟模特编辑器</translation>
    </message>
    <message>
        <source>Unit  </source>
        <translation>单位  </translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>英尺</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>Milimeter</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Avatar Size File</source>
        <translation>虚拟模特尺寸文件</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>AVATAR STYLE</source>
        <translation>虚拟模特样式</translation>
    </message>
    <message>
        <source>AVATAR SIZE</source>
        <translation>虚拟模特尺寸</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Do you want to keep the current setting at start-up?</source>
        <translation>是否在启动时保留当前设置？</translation>
    </message>
</context>
<context>
    <name>DialogAvatarSizingLoader</name>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Invalid Joint Index: </source>
        <translation>关节索引无效: </translation>
    </message>
    <message>
        <source>Select Body first.</source>
        <translation>请先选择人体。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>加载失败</translation>
    </message>
    <message>
        <source>Completed succesfully</source>
        <translation>已成功完成</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Load Avatar Size File</source>
        <translation>加载虚拟模特尺寸文件</translation>
    </message>
    <message>
        <source>Main Skin Controller</source>
        <translation>主皮肤控制器</translation>
    </message>
    <message>
        <source>Body Space</source>
        <translation>人体空间</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Length Measurments</source>
        <translation>长度测量值</translation>
    </message>
    <message>
        <source>Width Measurements</source>
        <translation>宽度测量值</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Joint Index List</source>
        <translation>关节索引列表</translation>
    </message>
    <message>
        <source>Avatar Joint List</source>
        <translation>虚拟模特关节列表</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>顶点数</translation>
    </message>
    <message>
        <source>Joint Index 0</source>
        <translation>关节索引 0</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>关节名称 0</translation>
    </message>
    <message>
        <source>Joint Index 1</source>
        <translation>关节索引 1</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>关节名称 1</translation>
    </message>
    <message>
        <source>Width Index</source>
        <translation>宽度索引</translation>
    </message>
    <message>
        <source>Width Name</source>
        <translation>宽度名称</translation>
    </message>
    <message>
        <source>All measurements shoulde be given in milimeter as the default unit is milimeter.</source>
        <translation>默认单位为毫米，所有测量值都应以毫米为单位输入。</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Load Body File (.dae)</source>
        <translation>加载人体文件 (.dae)</translation>
    </message>
    <message>
        <source>Set Current Body</source>
        <translation>设为当前人体</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Load Body Segment File (.dae)</source>
        <translation>加载人体分段文件 (.dae)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>虚拟模特尺寸加载器</translation>
    </message>
    <message>
        <source>Fix First Joint</source>
        <translation>固定第一个关节</translation>
    </message>
    <message>
        <source>Measurement List</source>
        <translation>测量列表</translation>
    </message>
    <message>
        <source>Segment List</source>
        <translation>分段列表</translation>
    </message>
</context>
<context>
    <name>DialogColorwayList</name>
    <message>
        <source>UPDATE</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>SAVE IMAGE</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>New Colorway</source>
        <translation>新建配色</translation>
    </message>
    <message>
        <source>Rename Colorway</source>
        <translation>重命名配色</translation>
    </message>
    <message>
        <source>Delete Colorway</source>
        <translation>删除配色</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>VIEWER</source>
        <translation>查看器</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Colorway Viewer</source>
        <translation>配色查看器</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>配色编辑器</translation>
    </message>
    <message>
        <source>Colorway Name</source>
        <translation>配色名称</translation>
    </message>
</context>
<context>
    <name>DialogCoordinationViewer</name>
    <message>
        <source>Colorway Viewer</source>
        <translation>配色查看器</translation>
    </message>
</context>
<context>
    <name>DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Offset as Internal Line</source>
        <translation>偏移为内部线</translation>
    </message>
</context>
<context>
    <name>DialogCreateBTNPreset</name>
    <message>
        <source>Create Button File</source>
        <translation>创建纽扣文件</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <translation>自定义纽扣</translation>
    </message>
    <message>
        <source>Create Buttonhole File</source>
        <translation>创建扣眼文件</translation>
    </message>
    <message>
        <source>Custom Buttonhole</source>
        <translation>自定义扣眼</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>OBJ Files (*.obj)</source>
        <translation>OBJ 文件 (*.obj)</translation>
    </message>
    <message>
        <source>Invalid OBJ file path.</source>
        <translation>OBJ 文件路径无效。</translation>
    </message>
    <message>
        <source>BTH Files (*.bth)</source>
        <translation>BTH 文件 (*.bth)</translation>
    </message>
    <message>
        <source>BTN Files (*.btn)</source>
        <translation>BTN 文件 (*.btn)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Buttonhole successfully created.</source>
        <translation>扣眼创建成功。</translation>
    </message>
    <message>
        <source>Failed to create Buttonhole.</source>
        <translation>创建扣眼失败。</translation>
    </message>
    <message>
        <source>Button successfully created.</source>
        <translation>纽扣创建成功。</translation>
    </message>
    <message>
        <source>Failed to create Button.</source>
        <translation>创建纽扣失败。</translation>
    </message>
</context>
<context>
    <name>DialogCreateButtonHeadHole</name>
    <message>
        <source>Add Button</source>
        <translation>添加纽扣</translation>
    </message>
    <message>
        <source>Add Buttonhole</source>
        <translation>添加扣眼</translation>
    </message>
</context>
<context>
    <name>DialogFileInfo</name>
    <message>
        <source>Garment ID</source>
        <translation>服装 ID</translation>
    </message>
</context>
<context>
    <name>DialogFormatBackground</name>
    <message>
        <source>Background Image</source>
        <translation>背景图片</translation>
    </message>
</context>
<context>
    <name>DialogGraphicOption</name>
    <message>
        <source>Graphic Options</source>
        <translation>图形选项</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>显示阴影</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>使用着色器</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>使用 VBO</translation>
    </message>
    <message>
        <source>Antialising</source>
        <translation>抗锯齿</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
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
        <translation>不再显示</translation>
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
        <translation>横向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>虚拟模特</translation>
    </message>
    <message>
        <source>Manikin</source>
        <translation>人台</translation>
    </message>
    <message>
        <source>Garment only</source>
        <translation>仅服装</translation>
    </message>
    <message>
        <source>Backdrop</source>
        <translation>背景幕布</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>照明</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Exit HQRender after rendering</source>
        <translation>渲染后退出 HQRender</translation>
    </message>
    <message>
        <source>Output Image</source>
        <translation>输出图片</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>采样数</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Specify HQRender EXE File</source>
        <translation>指定 HQRender EXE 文件</translation>
    </message>
    <message>
        <source>EXE File (*.exe)</source>
        <translation>EXE 文件 (*.exe)</translation>
    </message>
    <message>
        <source>Specify Output Image</source>
        <translation>指定输出图片</translation>
    </message>
    <message>
        <source>PNG File (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>Invalid HQRender Executable path</source>
        <translation>HQRender 可执行文件路径无效</translation>
    </message>
    <message>
        <source>No output image path specified. Please specify the output image path.</source>
        <translation>未指定输出图片路径。请指定输出图片路径。</translation>
    </message>
</context>
<context>
    <name>DialogImportDXF</name>
    <message>
        <source>DXF Import Options</source>
        <translation>DXF 导入选项</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>Decimeter</source>
        <translation>分米</translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation>缩放 (%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>90 Clockwise</source>
        <translation>顺时针 90°</translation>
    </message>
    <message>
        <source>90 Counter-clockwise</source>
        <translation>逆时针 90°</translation>
    </message>
    <message>
        <source>Swap Outline</source>
        <translation>交换轮廓</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>自动描摹</translation>
    </message>
    <message>
        <source>Curve Point Count</source>
        <translation>曲线点数</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>DialogImportOBJ</name>
    <message>
        <source>Animation data will be ignored if multiple objects are exported.</source>
        <translation>导出多个对象时将忽略动画数据。</translation>
    </message>
    <message>
        <source>Material data will be ignored if a single object is exported.</source>
        <translation>导出单个对象时将忽略材质数据。</translation>
    </message>
    <message>
        <source>Import COLLADA Avatar</source>
        <translation>导入 COLLADA 虚拟模特</translation>
    </message>
    <message>
        <source>Import OBJ Avatar</source>
        <translation>导入 OBJ 虚拟模特</translation>
    </message>
    <message>
        <source>Load COLLADA Scenes/Props</source>
        <translation>加载 COLLADA 场景/道具</translation>
    </message>
    <message>
        <source>Load OBJ Scenes/Props</source>
        <translation>加载 OBJ 场景/道具</translation>
    </message>
    <message>
        <source>Load Morph Target</source>
        <translation>加载变形目标</translation>
    </message>
    <message>
        <source>Import OBJ To Garment</source>
        <translation>将 OBJ 导入为服装</translation>
    </message>
    <message>
        <source>Import COLLADA</source>
        <translation>导入 COLLADA</translation>
    </message>
    <message>
        <source>Import OBJ</source>
        <translation>导入 OBJ</translation>
    </message>
    <message>
        <source>Import Maya Cache (.mc)</source>
        <translation>导入 Maya 缓存 (.mc)</translation>
    </message>
    <message>
        <source>Import Point Cache (.pc2)</source>
        <translation>导入 Point Cache (.pc2)</translation>
    </message>
    <message>
        <source>Import MDD Cache (.mdd)</source>
        <translation>导入 MDD 缓存 (.mdd)</translation>
    </message>
    <message>
        <source>Load STL</source>
        <translation>加载 STL</translation>
    </message>
    <message>
        <source>Load STL Avatar</source>
        <translation>加载 STL 虚拟模特</translation>
    </message>
    <message>
        <source>Import FBX</source>
        <translation>导入 FBX</translation>
    </message>
    <message>
        <source>Export FBX</source>
        <translation>导出 FBX</translation>
    </message>
    <message>
        <source>Export OBJ</source>
        <translation>导出 OBJ</translation>
    </message>
    <message>
        <source>Export OBJ Animation</source>
        <translation>导出 OBJ 动画</translation>
    </message>
    <message>
        <source>Export Maya Cache (.mc)</source>
        <translation>导出 Maya 缓存 (.mc)</translation>
    </message>
    <message>
        <source>Export Point Cache (.pc2)</source>
        <translation>导出 Point Cache (.pc2)</translation>
    </message>
    <message>
        <source>Export MDD Cache (.mdd)</source>
        <translation>导出 MDD 缓存 (.mdd)</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>英尺</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>米</translation>
    </message>
    <message>
        <source>Poser units of 8 ft</source>
        <translation>Poser 单位（8 ft）</translation>
    </message>
    <message>
        <source>Poser units of 8.6 ft</source>
        <translation>Poser 单位（8.6 ft）</translation>
    </message>
    <message>
        <source>units of %1 mm</source>
        <translation>%1 mm 单位</translation>
    </message>
    <message>
        <source>Coordinates in the file: %1</source>
        <translation>文件中的坐标：%1</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>服装</translation>
    </message>
</context>
<context>
    <name>DialogMultiview</name>
    <message>
        <source>Multiview</source>
        <translation>多视图</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>3D Garment Window Size</source>
        <translation>3D 服装窗口大小</translation>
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
        <translation>自定义</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Width </source>
        <translation>宽度 </translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>ppi</source>
        <translation>ppi</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>透明背景</translation>
    </message>
    <message>
        <source>Save Separate Images</source>
        <translation>分别保存图片</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>View Count</source>
        <translation>视图数</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Colorway</source>
        <translation>配色</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>3D 窗口</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>请输入大于 10 的值。</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>Please adjust the width value below</source>
        <translation>请调整下方的宽度值</translation>
    </message>
    <message>
        <source>, or modify the resolution below </source>
        <translation>，或修改下方的分辨率 </translation>
    </message>
    <message>
        <source> ppi</source>
        <translation> ppi</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <source>Box Horizontal</source>
        <translation>方框（水平）</translation>
    </message>
    <message>
        <source>Box Vertical</source>
        <translation>方框（垂直）</translation>
    </message>
</context>
<context>
    <name>DialogPreference</name>
    <message>
        <source>Project File</source>
        <translation>项目文件</translation>
    </message>
    <message>
        <source>PSP Folder</source>
        <translation>PSP 文件夹</translation>
    </message>
    <message>
        <source>MSTP Folder</source>
        <translation>MSTP 文件夹</translation>
    </message>
    <message>
        <source>SAP Folder</source>
        <translation>SAP 文件夹</translation>
    </message>
    <message>
        <source>SMP Folder</source>
        <translation>SMP 文件夹</translation>
    </message>
    <message>
        <source>AutoSave Folder</source>
        <translation>自动保存文件夹</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>临时文件夹</translation>
    </message>
    <message>
        <source>Custom Palette Folder</source>
        <translation>自定义调色板文件夹</translation>
    </message>
    <message>
        <source>The program must be restarted for the changes to take effect.</source>
        <translation>必须重新启动程序才能使更改生效。</translation>
    </message>
    <message>
        <source>Reset user settings?</source>
        <translation>是否重置用户设置？</translation>
    </message>
    <message>
        <source>This Shortcut already exists. Replace the existing Shortcut Key?</source>
        <translation>此快捷键已存在。是否替换现有快捷键？</translation>
    </message>
    <message>
        <source>This key cannot be registered as a shortcut.</source>
        <translation>此键无法注册为快捷键。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>弹出菜单</translation>
    </message>
    <message>
        <source>Permission access denied to the selected folder. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>无权访问所选文件夹。请选择其他文件夹保存临时文件。程序正常运行需要临时文件夹。</translation>
    </message>
    <message>
        <source>This setting is set to </source>
        <translation>此设置已设为 </translation>
    </message>
    <message>
        <source> and cannot be applied.</source>
        <translation> ，无法应用。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <source>Left Mouse Button + Alt</source>
        <translation>Alt + 鼠标左键</translation>
    </message>
    <message>
        <source>Right Mouse Button</source>
        <translation>鼠标右键</translation>
    </message>
    <message>
        <source>Middle Mouse Button</source>
        <translation>鼠标中键</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>用户设置</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Graphic Options</source>
        <translation>图形选项</translation>
    </message>
    <message>
        <source>View Controls</source>
        <translation>视图控制</translation>
    </message>
    <message>
        <source>Default Files</source>
        <translation>默认文件</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>使用着色器</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>显示阴影</translation>
    </message>
    <message>
        <source>Use Normal Map</source>
        <translation>使用法线贴图</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>使用 VBO</translation>
    </message>
    <message>
        <source>ANTIALIASING</source>
        <translation>抗锯齿</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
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
        <translation>需要重新启动程序才能使更改生效。</translation>
    </message>
    <message>
        <source>PAN</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>User Preset</source>
        <translation>用户预设</translation>
    </message>
    <message>
        <source>Default Preset</source>
        <translation>默认预设</translation>
    </message>
    <message>
        <source>Maya Preset</source>
        <translation>Maya 预设</translation>
    </message>
    <message>
        <source>3ds Max Preset</source>
        <translation>3ds Max 预设</translation>
    </message>
    <message>
        <source>Style Cad Preset</source>
        <translation>Style Cad 预设</translation>
    </message>
    <message>
        <source>Tablet Preset</source>
        <translation>数位板预设</translation>
    </message>
    <message>
        <source>Axis Movement Key</source>
        <translation>轴移动键</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>增量</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>向前</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>向后</translation>
    </message>
    <message>
        <source>ROTATE (3D Garment Window Only)</source>
        <translation>旋转（仅限 3D 服装窗口）</translation>
    </message>
    <message>
        <source>POP-UP</source>
        <translation>弹出菜单</translation>
    </message>
    <message>
        <source>Avatar &amp; Garment</source>
        <translation>虚拟模特 &amp; 服装</translation>
    </message>
    <message>
        <source>Project File (*.ZPrj)</source>
        <translation>项目文件 (*.ZPrj)</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>面料</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>物理属性</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>线迹样式</translation>
    </message>
    <message>
        <source>Topstitch (*.MSTP)</source>
        <translation>明线 (*.MSTP)</translation>
    </message>
    <message>
        <source>Seam Allowance &amp; Puckering (*.SAP)</source>
        <translation>缝份 &amp; 起皱 (*.SAP)</translation>
    </message>
    <message>
        <source>Simulation Property</source>
        <translation>模拟属性</translation>
    </message>
    <message>
        <source>Simulation Property (*.smp)</source>
        <translation>模拟属性 (*.smp)</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>自动保存</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>Folder Path</source>
        <translation>文件夹路径</translation>
    </message>
    <message>
        <source>Custom Color Palette</source>
        <translation>自定义调色板</translation>
    </message>
    <message>
        <source>Palette File (*.aco)</source>
        <translation>调色板文件 (*.aco)</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>Default Arrangement Shape Type</source>
        <translation>默认排列形状类型</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>弯曲</translation>
    </message>
    <message>
        <source>Default Arrangement Point Size</source>
        <translation>默认排列点大小</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>版片</translation>
    </message>
    <message>
        <source>Default Particle Distance</source>
        <translation>默认粒子间距</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>四边形</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Keep the latest stitch properties</source>
        <translation>保留最新的线迹属性</translation>
    </message>
    <message>
        <source>View Point</source>
        <translation>视点</translation>
    </message>
    <message>
        <source>Default AxisY Position</source>
        <translation>默认 Y 轴位置</translation>
    </message>
    <message>
        <source>Default AxisX Angle</source>
        <translation>默认 X 轴角度</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>操纵器</translation>
    </message>
    <message>
        <source>Unified Gizmo</source>
        <translation>统一操纵器</translation>
    </message>
    <message>
        <source>Divided Gizmo: Select(Q), Move(W), Rotate(E)</source>
        <translation>分离操纵器：选择(Q)、移动(W)、旋转(E)</translation>
    </message>
    <message>
        <source>Selecting the Divided Gizmo will override any existing shortcuts associated with the Q,W, and E</source>
        <translation>选择分离操纵器将覆盖与 Q、W 和 E 关联的所有现有快捷键</translation>
    </message>
</context>
<context>
    <name>DialogSaveHtml</name>
    <message>
        <source>Turntable For Web</source>
        <translation>网页转台</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Navigation Type</source>
        <translation>导航类型</translation>
    </message>
    <message>
        <source>Horizontal (360&quot;)</source>
        <translation>水平 (360&quot;)</translation>
    </message>
    <message>
        <source>Horizontal &amp; Vertical (720&quot;)</source>
        <translation>水平 &amp; 垂直 (720&quot;)</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>透明背景</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>请输入大于 10 的值。</translation>
    </message>
</context>
<context>
    <name>DialogSelectSize</name>
    <message>
        <source>Import Pattern</source>
        <translation>导入版片</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Don&apos;t Rotate</source>
        <translation>不旋转</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>顺时针旋转</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>逆时针旋转</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DialogSelectionComboBox</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DialogSelector</name>
    <message>
        <source>Selector</source>
        <translation>选择器</translation>
    </message>
</context>
<context>
    <name>DialogSnapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>当前视图</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>多视图</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FabricItemWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>指定给所选版片</translation>
    </message>
</context>
<context>
    <name>FabricListWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>指定给新面料</translation>
    </message>
    <message>
        <source>Failed to start the Webcam.</source>
        <translation>无法启动网络摄像头。</translation>
    </message>
    <message>
        <source>Failed to get a picture from the Webcam.</source>
        <translation>无法从网络摄像头获取图像。</translation>
    </message>
</context>
<context>
    <name>FabricPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Roll Width</source>
        <translation>幅宽</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>物理属性</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>面料</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Reset Material</source>
        <translation>重置材质</translation>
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
        <source>Side</source>
        <translation>面</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>FabricSelectorWidget</name>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>面料</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>The specified path for Favorites is incorrect for this version. Migrate Favorites from the previous version? Folders previously added to Favorites will not be affected.</source>
        <translation>为收藏夹指定的路径不适用于此版本。是否从之前的版本迁移收藏夹？之前添加到收藏夹的文件夹不受影响。</translation>
    </message>
    <message>
        <source>Migration has been completed.</source>
        <translation>迁移已完成。</translation>
    </message>
</context>
<context>
    <name>FinderFavoriteList</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select  Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Do you want to delete favorites?</source>
        <translation>是否删除收藏夹？</translation>
    </message>
    <message>
        <source>Do you want to reset favorites?</source>
        <translation>是否重置收藏夹？</translation>
    </message>
</context>
<context>
    <name>FinderListWidgetItem</name>
    <message>
        <source>Copy the path</source>
        <translation>复制路径</translation>
    </message>
</context>
<context>
    <name>FinderView</name>
    <message>
        <source>The folder assigned to Favorites does not exist.  The contents of the folder cannot be viewed.</source>
        <translation>分配给收藏夹的文件夹不存在。无法查看该文件夹的内容。</translation>
    </message>
</context>
<context>
    <name>FinderViewFileProvider</name>
    <message>
        <source>Cannot move to the root folder.</source>
        <translation>无法移动到根文件夹。</translation>
    </message>
    <message>
        <source>No read permission.</source>
        <translation>没有读取权限。</translation>
    </message>
    <message>
        <source>Please drop image files onto a pattern.</source>
        <translation>请将图片文件拖放到版片上。</translation>
    </message>
    <message>
        <source>File type not supported.</source>
        <translation>不支持的文件类型。</translation>
    </message>
</context>
<context>
    <name>ImportOBJ</name>
    <message>
        <source>Import OBJ</source>
        <translation>导入 OBJ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Single Object</source>
        <translation>单个对象</translation>
    </message>
    <message>
        <source>Multiple Objects</source>
        <translation>多个对象</translation>
    </message>
    <message>
        <source>Unweld</source>
        <translation>取消焊接</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>焊接</translation>
    </message>
    <message>
        <source>Weld Selected Patterns</source>
        <translation>焊接所选版片</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>薄</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>厚</translation>
    </message>
    <message>
        <source>Unified UV Coordinates</source>
        <translation>统一 UV 坐标</translation>
    </message>
    <message>
        <source>Include Internal Shape</source>
        <translation>包含内部图形</translation>
    </message>
    <message>
        <source>Load as Avatar</source>
        <translation>加载为虚拟模特</translation>
    </message>
    <message>
        <source>Load as Scenes &amp;&amp; Props</source>
        <translation>加载为场景 &amp;&amp; 道具</translation>
    </message>
    <message>
        <source>Load as Morph Target</source>
        <translation>加载为变形目标</translation>
    </message>
    <message>
        <source>Morphing Frame Count</source>
        <translation>变形帧数</translation>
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
        <translation>相机</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Cloth Animation</source>
        <translation>布料动画</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Cache Animation(MC)</source>
        <translation>缓存动画 (MC)</translation>
    </message>
    <message>
        <source>mm (Default)</source>
        <translation>mm（默认）</translation>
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
        <translation>8.6 ft (Poser)</translation>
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
        <translation>自动缩放</translation>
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
        <translation>X（向上）</translation>
    </message>
    <message>
        <source>Y (Up)</source>
        <translation>Y（向上）</translation>
    </message>
    <message>
        <source>Z (Up)</source>
        <translation>Z（向上）</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>全部区间</translation>
    </message>
    <message>
        <source>Play Region Only</source>
        <translation>仅播放区间</translation>
    </message>
    <message>
        <source>Save with Texture Files (.zip)</source>
        <translation>连同纹理文件保存 (.zip)</translation>
    </message>
    <message>
        <source>Save with Meta Data (.xml)</source>
        <translation>连同元数据保存 (.xml)</translation>
    </message>
    <message>
        <source>Diffuse Color Combined on Texture</source>
        <translation>将漫反射颜色合并到纹理</translation>
    </message>
    <message>
        <source>Exclude Ambient Color (for Modo)</source>
        <translation>排除环境色（用于 Modo）</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>NoticeListFrame</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PageMaterial</name>
    <message>
        <source>Use Same Material as Front</source>
        <translation>使用与正面相同的材质</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>纹理</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>法线贴图</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>去饱和度</translation>
    </message>
    <message>
        <source>Shadow Intensity</source>
        <translation>阴影强度</translation>
    </message>
    <message>
        <source>Shadow Brightness</source>
        <translation>阴影亮度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>高光颜色</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>光泽度</translation>
    </message>
    <message>
        <source>Specular Map</source>
        <translation>高光贴图</translation>
    </message>
    <message>
        <source>Emission Color</source>
        <translation>自发光颜色</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>漫反射颜色</translation>
    </message>
    <message>
        <source>Diffuse Map</source>
        <translation>漫反射贴图</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>环境色</translation>
    </message>
    <message>
        <source>Ambient Map</source>
        <translation>环境贴图</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>纹理变换</translation>
    </message>
</context>
<context>
    <name>PagePhysical</name>
    <message>
        <source>Stretch-Weft</source>
        <translation>纬向拉伸</translation>
    </message>
    <message>
        <source>Stiffness (g/s2)</source>
        <translation>刚度 (g/s2)</translation>
    </message>
    <message>
        <source>Stretch-Warp</source>
        <translation>经向拉伸</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Bending-Weft</source>
        <translation>纬向弯曲</translation>
    </message>
    <message>
        <source>Bending-Warp</source>
        <translation>经向弯曲</translation>
    </message>
    <message>
        <source>Buckling Ratio-Weft</source>
        <translation>纬向屈曲比</translation>
    </message>
    <message>
        <source>Length Ratio [0~1]</source>
        <translation>长度比 [0~1]</translation>
    </message>
    <message>
        <source>Buckling Ratio-Warp</source>
        <translation>经向屈曲比</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Weft</source>
        <translation>纬向屈曲刚度</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Warp</source>
        <translation>经向屈曲刚度</translation>
    </message>
    <message>
        <source>Internal Damping</source>
        <translation>内部阻尼</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Friction Coefficient</source>
        <translation>摩擦系数</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>保存文件失败。</translation>
    </message>
</context>
<context>
    <name>PagePuckering</name>
    <message>
        <source>Side</source>
        <translation>面</translation>
    </message>
    <message>
        <source>Puckering Preset</source>
        <translation>起皱预设</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>纹理</translation>
    </message>
</context>
<context>
    <name>PageTextureTransform</name>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Normal Map Angle</source>
        <translation>法线贴图角度</translation>
    </message>
    <message>
        <source>Normal Map Width</source>
        <translation>法线贴图宽度</translation>
    </message>
    <message>
        <source>Normal Map Height</source>
        <translation>法线贴图高度</translation>
    </message>
    <message>
        <source>Specular Map Angle</source>
        <translation>高光贴图角度</translation>
    </message>
    <message>
        <source>Specular Map Width</source>
        <translation>高光贴图宽度</translation>
    </message>
    <message>
        <source>Specular Map Height</source>
        <translation>高光贴图高度</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>锁定宽高比</translation>
    </message>
</context>
<context>
    <name>PatternPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>折叠</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>折叠强度</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>折叠角度</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>折叠渲染</translation>
    </message>
    <message>
        <source>Selected Line</source>
        <translation>所选线</translation>
    </message>
    <message>
        <source>2D Line Length</source>
        <translation>2D 线长</translation>
    </message>
    <message>
        <source>    + Symmetric Line Length</source>
        <translation>    + 对称线长</translation>
    </message>
    <message>
        <source>3D Line Length</source>
        <translation>3D 线长</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>弹性</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Segment Length</source>
        <translation>线段长度</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>总长度</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>压胶条</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>宽度 (mm)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>弯曲侧几何形状</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>曲率 (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>双面</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>模拟属性</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>粒子间距 (mm)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>层</translation>
    </message>
    <message>
        <source>Shrinkage Weft</source>
        <translation>纬向收缩</translation>
    </message>
    <message>
        <source>Shrinkage Warp</source>
        <translation>经向收缩</translation>
    </message>
    <message>
        <source>Thickness - Simulation (mm)</source>
        <translation>厚度 - 模拟 (mm)</translation>
    </message>
    <message>
        <source>Thickness - Rendering (mm)</source>
        <translation>厚度 - 渲染 (mm)</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>面料</translation>
    </message>
    <message>
        <source>Grain Direction</source>
        <translation>布纹方向</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>网格类型</translation>
    </message>
    <message>
        <source>Face Count</source>
        <translation>面数</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>顶点数</translation>
    </message>
    <message>
        <source>Input a value higher than 0.</source>
        <translation>请输入大于 0 的值。</translation>
    </message>
    <message>
        <source>Particle Distance is below 5mm. It slows down the simulation. Continue?</source>
        <translation>粒子间距小于 5mm，会使模拟变慢。是否继续？</translation>
    </message>
    <message>
        <source>When Layer settings are applied to patterns, they will be indicated in fluorescent green. Once the garments are draped in the desired order, please change the Layer values back to 0 for stable Simulation. </source>
        <translation>对版片应用层设置后，版片将以荧光绿显示。服装按所需顺序悬垂后，请将层值改回 0，以保证模拟稳定。 </translation>
    </message>
    <message>
        <source> (Once the desired Simulation has been achieved, returning the Layer values back to 0 will not effect the drape of the garment.)</source>
        <translation> （达到所需的模拟效果后，将层值改回 0 不会影响服装的悬垂效果。）</translation>
    </message>
    <message>
        <source>Bond/Skive</source>
        <translation>粘合/削薄</translation>
    </message>
    <message>
        <source>Bond</source>
        <translation>粘合</translation>
    </message>
    <message>
        <source>Skive</source>
        <translation>削薄</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
</context>
<context>
    <name>PopupOkCancelRow</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PreviewItemWidget</name>
    <message>
        <source>Front</source>
        <translation>前</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>3/4 视图</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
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
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>PreviewNoticeWindow</name>
    <message>
        <source>NEW IN VD5</source>
        <translation>VD5 新增内容</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Import xTex File</source>
        <translation>导入 xTex 文件</translation>
    </message>
    <message>
        <source>Displacement Map / Alpha Map is not supported.</source>
        <translation>不支持置换贴图 / Alpha 贴图。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Vizoo .xTex Files (*.xTex)</source>
        <translation>Vizoo .xTex 文件 (*.xTex)</translation>
    </message>
    <message>
        <source>See More</source>
        <translation>查看更多</translation>
    </message>
    <message>
        <source>Fit UV Guide to Selected</source>
        <translation>使 UV 参考适合所选</translation>
    </message>
    <message>
        <source>Lock/Unlock UV Guide</source>
        <translation>锁定/解锁 UV 参考</translation>
    </message>
    <message>
        <source>Thread Length (mm)</source>
        <translation>线长 (mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>线长 (cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>线长 (inch)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>线长</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>宽度 (mm)</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>粒子间距 (mm)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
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
        <source>Face</source>
        <translation>面</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>纹理变换</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>锁定宽高比</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>矩阵</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>排列包围体</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>风</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>元素类型</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>折叠强度</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>折叠角度</translation>
    </message>
    <message>
        <source>Sewing Line Type</source>
        <translation>缝纫线类型</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>启用</translation>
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
        <translation>偏移</translation>
    </message>
    <message>
        <source>Wrap Direction</source>
        <translation>包裹方向</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>关节名称 0</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>关节名称 1</translation>
    </message>
    <message>
        <source>Radius X</source>
        <translation>半径 X</translation>
    </message>
    <message>
        <source>Radius Y</source>
        <translation>半径 Y</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Activate Grid</source>
        <translation>启用网格</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Activate Snapping</source>
        <translation>启用吸附</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>版片名称</translation>
    </message>
    <message>
        <source>Base Line</source>
        <translation>基准线</translation>
    </message>
    <message>
        <source>Seam Line Length</source>
        <translation>缝合线长度</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Picking Point</source>
        <translation>拾取点</translation>
    </message>
    <message>
        <source>Arrow Key Movement</source>
        <translation>方向键移动</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Decay [0 ~ 100]</source>
        <translation>衰减 [0 ~ 100]</translation>
    </message>
    <message>
        <source>Frequency (sec)</source>
        <translation>频率（秒）</translation>
    </message>
    <message>
        <source>Turbulence [0 ~ 100]</source>
        <translation>湍流 [0 ~ 100]</translation>
    </message>
    <message>
        <source>Light Type</source>
        <translation>灯光类型</translation>
    </message>
    <message>
        <source>Position/Direction</source>
        <translation>位置/方向</translation>
    </message>
    <message>
        <source>Attached On Camera</source>
        <translation>附着到相机</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>环境色</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>漫反射颜色</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>高光颜色</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>视野</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>测量类型</translation>
    </message>
    <message>
        <source>Measurement Infomation</source>
        <translation>测量信息</translation>
    </message>
    <message>
        <source>Basic Length</source>
        <translation>基本长度</translation>
    </message>
    <message>
        <source>Surface Length</source>
        <translation>表面长度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>对象类型</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Axis Conversion</source>
        <translation>轴转换</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Select All Patterns</source>
        <translation>选择全部版片</translation>
    </message>
    <message>
        <source>Select All Avatars</source>
        <translation>选择全部虚拟模特</translation>
    </message>
    <message>
        <source>Select All Graphics</source>
        <translation>选择全部图形</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>适合</translation>
    </message>
    <message>
        <source>Failed to read the xTex file.</source>
        <translation>无法读取 xTex 文件。</translation>
    </message>
</context>
<context>
    <name>QtView2D</name>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>仅在模拟模式下才能指定纹理。</translation>
    </message>
    <message>
        <source>Internal shapes should be placed inside a pattern.</source>
        <translation>内部图形应放在版片内部。</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>添加图形</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Offset value should be greater than</source>
        <translation>偏移值应大于</translation>
    </message>
    <message>
        <source>A circle needs a diameter greater than 0.</source>
        <translation>圆形的直径必须大于 0。</translation>
    </message>
</context>
<context>
    <name>QtView3D</name>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Avatar motion has been interrupted. Restart the motion?</source>
        <translation>虚拟模特动作已中断。是否重新开始动作？</translation>
    </message>
    <message>
        <source>Garment simulation is currently turned off. Do you want to Simulate?</source>
        <translation>服装模拟当前已关闭。是否进行模拟？</translation>
    </message>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>仅在模拟模式下才能指定纹理。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>添加图形</translation>
    </message>
</context>
<context>
    <name>QtViewHQ</name>
    <message>
        <source>Reflecting the scene</source>
        <translation>正在反映场景</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>保存图片失败</translation>
    </message>
    <message>
        <source>The render window draws with the external renderer %1, which is not installed: it was looked for at %2.</source>
        <translation>渲染窗口使用外部渲染器 %1 绘制，但它未安装：已在 %2 中查找。</translation>
    </message>
</context>
<context>
    <name>RenderPropertyWidget</name>
    <message>
        <source>Render</source>
        <translation>渲染</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>图片大小</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Width (Pixels)</source>
        <translation>宽度（像素）</translation>
    </message>
    <message>
        <source>Height (Pixels)</source>
        <translation>高度（像素）</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Resolution (ppi)</source>
        <translation>分辨率 (ppi)</translation>
    </message>
    <message>
        <source>Render Quality</source>
        <translation>渲染质量</translation>
    </message>
    <message>
        <source>Quality (%)</source>
        <translation>质量 (%)</translation>
    </message>
    <message>
        <source>Antialiasing Samples</source>
        <translation>抗锯齿采样数</translation>
    </message>
    <message>
        <source>Max GI Bounce</source>
        <translation>最大 GI 反弹次数</translation>
    </message>
    <message>
        <source>Max MC Rays</source>
        <translation>最大 MC 光线数</translation>
    </message>
    <message>
        <source>Max IC Rays</source>
        <translation>最大 IC 光线数</translation>
    </message>
    <message>
        <source>Use Secondary Irradiance Cache</source>
        <translation>使用二次辐照度缓存</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>SaveOption</name>
    <message>
        <source>Animation Save</source>
        <translation>动画保存</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>全部区间</translation>
    </message>
    <message>
        <source>Play Region only</source>
        <translation>仅播放区间</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SeamLineStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>延长起点</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>延长终点</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>弯曲</translation>
    </message>
    <message>
        <source>Stitch Style Direction</source>
        <translation>线迹样式方向</translation>
    </message>
</context>
<context>
    <name>SelectConveterRefreshFile</name>
    <message>
        <source>Update Pattern</source>
        <translation>更新版片</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SelectTreeCtrl</name>
    <message>
        <source>Board</source>
        <translation>板</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>摆放</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
</context>
<context>
    <name>ShapePropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>线长</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>弹性</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>折叠</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>压胶条</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>宽度 (mm)</translation>
    </message>
    <message>
        <source>Stretch (g/s^2)</source>
        <translation>拉伸 (g/s^2)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>弯曲侧几何形状</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>曲率 (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>双面</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>折叠强度</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>折叠角度</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>折叠渲染</translation>
    </message>
</context>
<context>
    <name>SimulationPropertyWidget</name>
    <message>
        <source>Simulation Properties</source>
        <translation>模拟属性</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Time Step</source>
        <translation>时间步长</translation>
    </message>
    <message>
        <source>Number of Simulation</source>
        <translation>模拟次数</translation>
    </message>
    <message>
        <source>CG Finish Condition</source>
        <translation>CG 结束条件</translation>
    </message>
    <message>
        <source>CG Iteration Count</source>
        <translation>CG 迭代次数</translation>
    </message>
    <message>
        <source>CG Residual</source>
        <translation>CG 残差</translation>
    </message>
    <message>
        <source>Self Collision Iteration Count</source>
        <translation>自碰撞迭代次数</translation>
    </message>
    <message>
        <source>Air Damping</source>
        <translation>空气阻尼</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>重力</translation>
    </message>
    <message>
        <source>Number Of CPU In Use</source>
        <translation>使用的 CPU 数</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>地面</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>碰撞</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Avatar-Cloth Collision Detection</source>
        <translation>虚拟模特与布料碰撞检测</translation>
    </message>
    <message>
        <source>Triangle-Vertex</source>
        <translation>三角形-顶点</translation>
    </message>
    <message>
        <source>Vertex-Triangle</source>
        <translation>顶点-三角形</translation>
    </message>
    <message>
        <source>Self-Collision Detection</source>
        <translation>自碰撞检测</translation>
    </message>
    <message>
        <source>Edge-Edge</source>
        <translation>边-边</translation>
    </message>
    <message>
        <source>Avoidance Stiffness</source>
        <translation>回避刚度</translation>
    </message>
    <message>
        <source>Proximity Detection</source>
        <translation>接近检测</translation>
    </message>
    <message>
        <source>Intersection Resolution</source>
        <translation>相交消除</translation>
    </message>
    <message>
        <source>Layer-Based Collision Detection</source>
        <translation>基于层的碰撞检测</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
</context>
<context>
    <name>SketchPropertyWidget</name>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>描边</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Line Type</source>
        <translation>线型</translation>
    </message>
</context>
<context>
    <name>StitchPropertyWidget</name>
    <message>
        <source>Use this Stitch</source>
        <translation>使用此线迹</translation>
    </message>
    <message>
        <source>Stitch Width</source>
        <translation>线迹宽度</translation>
    </message>
    <message>
        <source>Offset (in)</source>
        <translation>偏移 (in)</translation>
    </message>
    <message>
        <source>Length (SPI)</source>
        <translation>长度 (SPI)</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Thread Thickness</source>
        <translation>线粗细</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>面</translation>
    </message>
    <message>
        <source>Number of Lines</source>
        <translation>线数</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Puckering</source>
        <translation>起皱</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>线迹样式</translation>
    </message>
    <message>
        <source>Length (Pick Interval)</source>
        <translation>长度（针距）</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Size-Cotton Count</source>
        <translation>粗细-棉支数</translation>
    </message>
    <message>
        <source>Ply </source>
        <translation>股数 </translation>
    </message>
    <message>
        <source>Size-Tex</source>
        <translation>粗细-特克斯</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertySelectorWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Stitch Style Property</source>
        <translation>线迹样式属性</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on a Topstitch.</source>
        <translation>线迹样式必须放在明线上。</translation>
    </message>
    <message>
        <source>Invalid Stitch Style Property Index.</source>
        <translation>线迹样式属性索引无效。</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertyWidget</name>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Failed to save due to multiple selections. Only select one item.</source>
        <translation>由于选择了多项，保存失败。请只选择一项。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Failed to save STP File. Couldn&apos;t find the selected Stitch Style Property.</source>
        <translation>保存 STP 文件失败。找不到所选的线迹样式属性。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>线迹样式</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>线迹</translation>
    </message>
</context>
<context>
    <name>VLColorPalette</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>吸管</translation>
    </message>
    <message>
        <source>Custom Palette cannot be saved.</source>
        <translation>无法保存自定义调色板。</translation>
    </message>
    <message>
        <source>Press OK to select a folder to save the Custom Palette.</source>
        <translation>按“确定”选择保存自定义调色板的文件夹。</translation>
    </message>
    <message>
        <source>Press Cancel to close the Color Dialog.</source>
        <translation>按“取消”关闭颜色对话框。</translation>
    </message>
    <message>
        <source>Save Custom Palette</source>
        <translation>保存自定义调色板</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchChip</name>
    <message>
        <source>Color Swatch Name</source>
        <translation>色板名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchFileReader</name>
    <message>
        <source>The swatch file ends inside colour %1.</source>
        <translation>色板文件在颜色 %1 内部结束。</translation>
    </message>
    <message>
        <source>The swatch file is too large.</source>
        <translation>色板文件过大。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>保存调色板</translation>
    </message>
    <message>
        <source>Palette Files (*.aco)</source>
        <translation>调色板文件 (*.aco)</translation>
    </message>
    <message>
        <source>Failed to load the palette &quot;%1&quot;.
%2</source>
        <translation>无法加载调色板“%1”。
%2</translation>
    </message>
    <message>
        <source>The file is no swatch file: it starts with neither version 1 nor 2.</source>
        <translation>该文件不是色板文件：它既不以版本 1 也不以版本 2 开头。</translation>
    </message>
    <message>
        <source>The swatch file&apos;s count of blocks is damaged.</source>
        <translation>色板文件的块数已损坏。</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>不支持 LAB 颜色类型。</translation>
    </message>
    <message>
        <source>It holds no colour this program can show.</source>
        <translation>其中没有本程序能显示的颜色。</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>文件夹不存在。</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>无法写入该文件夹。</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPalette</name>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>不支持 LAB 颜色类型。</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPaletteFrame</name>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>复制到自定义调色板</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing custom color swatches.</source>
        <translation>选择“新建”将删除现有的自定义色板。</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing custom color swatches.</source>
        <translation>选择“添加”将保留现有的自定义色板。</translation>
    </message>
</context>
<context>
    <name>VLComboBox</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
</context>
<context>
    <name>VLCustomColorPalette</name>
    <message>
        <source>   ADD</source>
        <translation>   添加</translation>
    </message>
    <message>
        <source>Add to Custom Palette</source>
        <translation>添加到自定义调色板</translation>
    </message>
    <message>
        <source>   DEL</source>
        <translation>   删除</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>删除颜色</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>打开调色板</translation>
    </message>
    <message>
        <source>Save as Palette</source>
        <translation>另存为调色板</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>重置自定义调色板</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing color swatches.</source>
        <translation>选择“新建”将删除现有色板。</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing color swatches.</source>
        <translation>选择“添加”将保留现有色板。</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>不支持 LAB 颜色类型。</translation>
    </message>
    <message>
        <source>Success to save ACO file.</source>
        <translation>ACO 文件保存成功。</translation>
    </message>
    <message>
        <source>Failed to save ACO file. Try again.</source>
        <translation>保存 ACO 文件失败。请重试。</translation>
    </message>
    <message>
        <source>Resetting the Custom Palette will delete existing color swatches.</source>
        <translation>重置自定义调色板将删除现有色板。</translation>
    </message>
    <message>
        <source>Reset the Custom Color Palette?</source>
        <translation>是否重置自定义调色板？</translation>
    </message>
</context>
<context>
    <name>VLDockWidgetTitleBar</name>
    <message>
        <source>Dock</source>
        <translation>停靠</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>浮动</translation>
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
        <translation>请输入大于 0 的值。</translation>
    </message>
</context>
<context>
    <name>VLEditImage</name>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>VLEditImageNormalMap</name>
    <message>
        <source>Normal map from the texture</source>
        <translation>从纹理生成法线贴图</translation>
    </message>
</context>
<context>
    <name>VLPresetSelectWidget</name>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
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
        <translation>选择全部相同属性</translation>
    </message>
</context>
<context>
    <name>VLQTabWidgetEdit</name>
    <message>
        <source> Press &quot;+&quot; to add tabs.</source>
        <translation> 按“+”添加标签页。</translation>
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
        <translation>按 ESC 退出吸管。</translation>
    </message>
</context>
<context>
    <name>Velira::CheckToUpdate</name>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>The web service named no download page.</source>
        <translation>网络服务未提供下载页面。</translation>
    </message>
</context>
<context>
    <name>Velira::CommentBalloon</name>
    <message>
        <source>3D Window does not exist</source>
        <translation>3D 窗口不存在</translation>
    </message>
</context>
<context>
    <name>Velira::CrashHandleService</name>
    <message>
        <source>The program ended unexpectedly the last time it ran, and a crash report was written (%1). It holds the program&apos;s version and where in the program the crash happened, nothing of your work.

Send the crash report to the maker to help fix the problem?</source>
        <translation>程序上次运行时意外结束，已生成崩溃报告（%1）。报告只包含程序版本和程序中发生崩溃的位置，不含任何您的作品内容。

是否将崩溃报告发送给开发者以帮助解决问题？</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog3DGridBrightness</name>
    <message>
        <source>3D Grid Brightness</source>
        <translation>3D 网格亮度</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>坐标轴</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>网格线</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Velira::DialogAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About </source>
        <translation>关于 </translation>
    </message>
</context>
<context>
    <name>Velira::DialogComment</name>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Reverse Direction</source>
        <translation>反转方向</translation>
    </message>
    <message>
        <source>Extend </source>
        <translation>延长 </translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateCircle</name>
    <message>
        <source>Create Circle</source>
        <translation>创建圆形</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreatePolygon</name>
    <message>
        <source>Create Polygon</source>
        <translation>创建多边形</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>CANCEl</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create Internal Polygon</source>
        <translation>创建内部多边形</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateRectangle</name>
    <message>
        <source>Create Rectangle</source>
        <translation>创建矩形</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditComment</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>文本编辑</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditScale</name>
    <message>
        <source>Transform</source>
        <translation>变换</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>尺寸</translation>
    </message>
</context>
<context>
    <name>Velira::DialogMessageBox</name>
    <message>
        <source>Do not show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>打开调色板</translation>
    </message>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>复制到自定义调色板</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>重置自定义调色板</translation>
    </message>
    <message>
        <source>Please describe what you were working on when the problem occurred.</source>
        <translation>请描述问题发生时您正在进行的操作。</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad</name>
    <message>
        <source>Load Pose &amp; Size</source>
        <translation>加载姿势 &amp; 尺寸</translation>
    </message>
    <message>
        <source>Do you want to load Pose and Size file too?</source>
        <translation>是否同时加载姿势和尺寸文件？</translation>
    </message>
    <message>
        <source>For the same Avatar</source>
        <translation>用于同一虚拟模特</translation>
    </message>
    <message>
        <source>For the different size Avatar</source>
        <translation>用于不同尺寸的虚拟模特</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad2</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Select load pose type.</source>
        <translation>请选择加载姿势类型。</translation>
    </message>
    <message>
        <source>Avatar Size + Joint Rotation &amp;&amp; Position</source>
        <translation>虚拟模特尺寸 + 关节旋转 &amp;&amp; 位置</translation>
    </message>
    <message>
        <source>Joint Rotation</source>
        <translation>关节旋转</translation>
    </message>
    <message>
        <source>Transition Animation</source>
        <translation>过渡动画</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation> FPS</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPreviewWindow</name>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>To the Start</source>
        <translation>到开头</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>To the End</source>
        <translation>到结尾</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Audio Video Interleave Video File (*.avi)</source>
        <translation>AVI 视频文件 (*.avi)</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSelectSize</name>
    <message>
        <source>Multiple Sizes selected - Select only one size.</source>
        <translation>选择了多个尺码 - 请只选择一个尺码。</translation>
    </message>
    <message>
        <source>No Size selected - Select a Size.</source>
        <translation>未选择尺码 - 请选择一个尺码。</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSetLineLength</name>
    <message>
        <source>Split Line</source>
        <translation>分割线</translation>
    </message>
    <message>
        <source>Split into two lines</source>
        <translation>分割为两条线</translation>
    </message>
    <message>
        <source>Shorter Line</source>
        <translation>较短的线</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Longer Line</source>
        <translation>较长的线</translation>
    </message>
    <message>
        <source>Split by length</source>
        <translation>按长度分割</translation>
    </message>
    <message>
        <source>Segment length</source>
        <translation>线段长度</translation>
    </message>
    <message>
        <source>Reverse direction</source>
        <translation>反转方向</translation>
    </message>
    <message>
        <source>Uniform split</source>
        <translation>均匀分割</translation>
    </message>
    <message>
        <source>Number of lines</source>
        <translation>线数</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>总长度</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the length.</source>
        <translation>生成的线太短。请重新输入长度。</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the number of segments.</source>
        <translation>生成的线太短。请重新输入线段数。</translation>
    </message>
</context>
<context>
    <name>Velira::DialogTranslate</name>
    <message>
        <source>Create Sewing Line</source>
        <translation>创建缝纫线</translation>
    </message>
    <message>
        <source>Moving Distance</source>
        <translation>移动距离</translation>
    </message>
    <message>
        <source>Distance Moved</source>
        <translation>已移动距离</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>总长度</translation>
    </message>
</context>
<context>
    <name>Velira::DialogVideoCapture</name>
    <message>
        <source>Video Capture</source>
        <translation>视频录制</translation>
    </message>
    <message>
        <source>Avatar Window size</source>
        <translation>虚拟模特窗口大小</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>当前大小</translation>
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
        <translation>自定义大小</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Counter-Clockwise</source>
        <translation>逆时针</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Turntable Video Capture</source>
        <translation>转台视频录制</translation>
    </message>
    <message>
        <source>Free-View Video Capture</source>
        <translation>自由视图视频录制</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog_Create_Dart</name>
    <message>
        <source>Create Dart</source>
        <translation>创建省道</translation>
    </message>
    <message>
        <source>Width (Left)</source>
        <translation>宽度（左）</translation>
    </message>
    <message>
        <source>Width (Right)</source>
        <translation>宽度（右）</translation>
    </message>
    <message>
        <source>Height (Up)</source>
        <translation>高度（上）</translation>
    </message>
    <message>
        <source>Height (Down)</source>
        <translation>高度（下）</translation>
    </message>
</context>
<context>
    <name>Velira::HandedOverCommandLine</name>
    <message>
        <source>The command line of a later start of the program is not carried out: %1</source>
        <translation>不执行程序后续启动所传递的命令行：%1</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>无法读取。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, which runs only from the program&apos;s own command line.</source>
        <translation>“%1”是测试选项，只能从程序自身的命令行运行。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the options a later start hands over.</source>
        <translation>“%1”不是后续启动可传递的选项。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the full path of a file that exists.</source>
        <translation>“%1”不是现有文件的完整路径。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a file that exists, not &quot;%2&quot;.</source>
        <translation>“%1”需要现有文件的完整路径，而不是“%2”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a garment (.zpac) or PacX (.pacx) file in a folder that exists, not &quot;%2&quot;.</source>
        <translation>“%1”需要现有文件夹中服装 (.zpac) 或 PacX (.pacx) 文件的完整路径，而不是“%2”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; with &quot;-Save_Images_In_8Directions&quot; needs the full path of a folder that exists, not &quot;%2&quot;.</source>
        <translation>与“-Save_Images_In_8Directions”一起使用时，“%1”需要现有文件夹的完整路径，而不是“%2”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a picture file (.png, .jpg, ...) in a folder that exists, not &quot;%2&quot;.</source>
        <translation>“%1”需要现有文件夹中图像文件 (.png, .jpg, ...) 的完整路径，而不是“%2”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs two whole numbers from %2 to %3, not &quot;%4&quot;.</source>
        <translation>“%1”需要两个从 %2 到 %3 的整数，而不是“%4”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>“%1”需要一个从 %2 到 %3 的数字，而不是“%4”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs 2, 8 or 25 sizes of four digits each, not &quot;%2&quot;.</source>
        <translation>“%1”需要 2、8 或 25 个各为四位数字的尺寸，而不是“%2”。</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>程序的命令行未执行：%1</translation>
    </message>
    <message>
        <source>it asks for more than %1 files to be opened.</source>
        <translation>它要求打开超过 %1 个文件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, and the arguments after it are not the ones it takes.</source>
        <translation>“%1”是测试选项，其后的参数不是它所接受的参数。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of the program.</source>
        <translation>“%1”不是本程序的选项。</translation>
    </message>
</context>
<context>
    <name>Velira::InitializeApplication</name>
    <message>
        <source>The program is already running.</source>
        <translation>程序已在运行。</translation>
    </message>
    <message>
        <source>The web service has a page for you:
%1

Open it in the web browser?</source>
        <translation>网络服务为您提供了一个页面：
%1

是否在网页浏览器中打开？</translation>
    </message>
    <message>
        <source>Each start of the program runs on its own, and a later start cannot hand its files to this one: %1</source>
        <translation>程序的每次启动都独立运行，之后的启动无法将其文件交给此程序：%1</translation>
    </message>
    <message>
        <source>it is longer than the %1 KB one start may hand over.</source>
        <translation>它超过了一次启动可移交的 %1 KB。</translation>
    </message>
    <message>
        <source>the program that answered belongs to another user.</source>
        <translation>应答的程序属于另一个用户。</translation>
    </message>
    <message>
        <source>it did not answer. It may be ending; start the program again once it has.</source>
        <translation>它没有应答。它可能正在退出；请在其退出后重新启动程序。</translation>
    </message>
    <message>
        <source>The command line was not handed over to the running program: %1</source>
        <translation>命令行未移交给正在运行的程序：%1</translation>
    </message>
    <message>
        <source>one of its arguments is empty.</source>
        <translation>其中一个参数为空。</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>程序的命令行未执行：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option the program takes after &quot;%2&quot;.</source>
        <translation>“%1”不是本程序在“%2”之后接受的选项。</translation>
    </message>
</context>
<context>
    <name>Velira::LocalPeer</name>
    <message>
        <source>no runtime folder of this user&apos;s own could be had: XDG_RUNTIME_DIR names none that can be used, and the one in the temporary folder &quot;%1&quot; is missing, shared or another user&apos;s.</source>
        <translation>无法获得此用户专属的运行时文件夹：XDG_RUNTIME_DIR 未指定可用的文件夹，而临时文件夹“%1”中的那个缺失、被共享或属于另一个用户。</translation>
    </message>
</context>
<context>
    <name>Velira::NumericEntryDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Velira::SendDefaultDataToServer</name>
    <message>
        <source>No web service is set up to receive reports.</source>
        <translation>未设置接收报告的网络服务。</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>无法读取文件 %1。</translation>
    </message>
</context>
<context>
    <name>Velira::SketchWidget</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodi</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>模拟工具栏</translation>
    </message>
    <message>
        <source>Selection Toolbar</source>
        <translation>选择工具栏</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>疏缝工具栏</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>排列工具栏</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>动作工具栏</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>虚拟模特胶带工具栏</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>测量工具栏</translation>
    </message>
    <message>
        <source>3D Pattern Edit Toolbar</source>
        <translation>3D 版片编辑工具栏</translation>
    </message>
    <message>
        <source>3D Sewing Toolbar</source>
        <translation>3D 缝纫工具栏</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>纹理/图形工具栏</translation>
    </message>
    <message>
        <source>Press Toolbar</source>
        <translation>熨烫工具栏</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>滚边工具栏</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>纽扣工具栏</translation>
    </message>
    <message>
        <source>Capture Toolbar</source>
        <translation>捕获工具栏</translation>
    </message>
    <message>
        <source>3D Baseline Toolbar</source>
        <translation>3D 基准线工具栏</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>草图工具栏</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>版片工具栏</translation>
    </message>
    <message>
        <source>Sublayer Toolbar</source>
        <translation>子层工具栏</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>UV 工具栏</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>缝纫工具栏</translation>
    </message>
    <message>
        <source>Seam Tape Toolbar</source>
        <translation>压胶条工具栏</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>明线工具栏</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>纹理/图形工具栏</translation>
    </message>
    <message>
        <source>Change Size Toolbar</source>
        <translation>更改尺码工具栏</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>配色编辑器</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Set AVT Properties.</source>
        <translation>设置 AVT 属性。</translation>
    </message>
    <message>
        <source>Avatar ID: </source>
        <translation>虚拟模特 ID: </translation>
    </message>
    <message>
        <source>Using old pose.</source>
        <translation>使用旧姿势。</translation>
    </message>
    <message>
        <source>Video Capture is only available on Simulation and Animation mode.</source>
        <translation>视频录制仅在模拟模式和动画模式下可用。</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定针</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Select All with Same Property</source>
        <translation>选择全部相同属性</translation>
    </message>
    <message>
        <source>Activate Avatar</source>
        <translation>启用虚拟模特</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>停用虚拟模特</translation>
    </message>
    <message>
        <source>Deactivate Wind</source>
        <translation>停用风</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>启用风</translation>
    </message>
    <message>
        <source>Deactivate (Pattern Only)</source>
        <translation>停用（仅版片）</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>停用（版片 &amp;&amp; 缝纫）</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>解冻</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>冻结</translation>
    </message>
    <message>
        <source>Hide 3D Pattern</source>
        <translation>隐藏 3D 版片</translation>
    </message>
    <message>
        <source>Show 3D Pattern</source>
        <translation>显示 3D 版片</translation>
    </message>
    <message>
        <source>Show Texture Repeat Grid</source>
        <translation>显示纹理重复网格</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Left Docking Bar</source>
        <translation>左侧停靠栏</translation>
    </message>
    <message>
        <source>Right Docking Bar</source>
        <translation>右侧停靠栏</translation>
    </message>
    <message>
        <source> (Show)</source>
        <translation> （显示）</translation>
    </message>
    <message>
        <source>Open / Close</source>
        <translation>打开 / 关闭</translation>
    </message>
    <message>
        <source>Show / Hide</source>
        <translation>显示 / 隐藏</translation>
    </message>
    <message>
        <source>Comment mode only.</source>
        <translation>仅限注释模式。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>请重新启动程序以应用更改。</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Delete Seam Tape</source>
        <translation>删除压胶条</translation>
    </message>
    <message>
        <source>Add Seam Tape</source>
        <translation>添加压胶条</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    停用（仅版片）</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    停用（版片 &amp;&amp; 缝纫）</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    冻结</translation>
    </message>
    <message>
        <source>    Flat</source>
        <translation>    平面</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    强化</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    四边形化</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    三角化</translation>
    </message>
    <message>
        <source>    Curved</source>
        <translation>    曲面</translation>
    </message>
    <message>
        <source>    Activate</source>
        <translation>    启用</translation>
    </message>
    <message>
        <source>    Unfreeze</source>
        <translation>    解冻</translation>
    </message>
    <message>
        <source>    Unstrengthen</source>
        <translation>    取消强化</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Quadrangulate</source>
        <translation>四边形化</translation>
    </message>
    <message>
        <source>Triangulate</source>
        <translation>三角化</translation>
    </message>
    <message>
        <source>Simulation Quality changed to &quot;Complete&quot; for high quality animation.</source>
        <translation>为获得高质量动画，模拟质量已更改为“完成”。</translation>
    </message>
    <message>
        <source>Please arrange the patterns within the designated dimensions of the fabric.</source>
        <translation>请将版片排列在面料的指定尺寸内。</translation>
    </message>
    <message>
        <source>Animation is currently being recorded. Changing to the selected mode will stop the recording. Would you like to proceed?</source>
        <translation>正在录制动画。切换到所选模式将停止录制。是否继续？</translation>
    </message>
    <message>
        <source>This feature is only available in Animation mode. Go to Animation mode?</source>
        <translation>此功能仅在动画模式下可用。是否转到动画模式？</translation>
    </message>
    <message>
        <source>This feature is only available in Comment mode.  Go to Comment mode?</source>
        <translation>此功能仅在注释模式下可用。是否转到注释模式？</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Arrangement Point</source>
        <translation>排列点</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>排列包围体</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Another job is still running. Open the file once it has finished.</source>
        <translation>另一项任务仍在运行。请在其完成后再打开文件。</translation>
    </message>
    <message>
        <source>File not found - </source>
        <translation>未找到文件 - </translation>
    </message>
    <message>
        <source>Importing AMX</source>
        <translation>正在导入 AMX</translation>
    </message>
    <message>
        <source>Importing DXF</source>
        <translation>正在导入 DXF</translation>
    </message>
    <message>
        <source>No Avatars found.</source>
        <translation>未找到虚拟模特。</translation>
    </message>
    <message>
        <source>Load Pose Type</source>
        <translation>姿势加载类型</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本: </translation>
    </message>
    <message>
        <source>No Project file (ZPRJ) specified. Please specify the correct Project file path in the User Settings menu.</source>
        <translation>未指定项目文件（ZPRJ）。请在“用户设置”菜单中指定正确的项目文件路径。</translation>
    </message>
    <message>
        <source>Autosave file exists. Do you want to recover the Autosave file?</source>
        <translation>存在自动保存文件。是否恢复自动保存文件？</translation>
    </message>
    <message>
        <source>Failed to save Project file: no temporary folder could be made.</source>
        <translation>保存项目文件失败：无法创建临时文件夹。</translation>
    </message>
    <message>
        <source>Failed to save ZPRJ file</source>
        <translation>保存 ZPRJ 文件失败</translation>
    </message>
    <message>
        <source>These parts could not be written:</source>
        <translation>以下部分无法写入：</translation>
    </message>
    <message>
        <source>Failed to save Project file during compression</source>
        <translation>压缩时保存项目文件失败</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved project:</source>
        <translation>找不到以下文件，已从保存的项目中略去：</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file.</source>
        <translation>保存缩略图文件失败。</translation>
    </message>
    <message>
        <source>Failed to save ZPrj file - </source>
        <translation>保存 ZPrj 文件失败 - </translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>属性编辑器</translation>
    </message>
    <message>
        <source>Only the last Avatar added will be saved. To save all Avatars, save as a Project file.</source>
        <translation>只会保存最后添加的虚拟模特。要保存全部虚拟模特，请另存为项目文件。</translation>
    </message>
    <message>
        <source>Saving %1 is not available yet.</source>
        <translation>尚不支持保存 %1。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>No write permission. Are you going to move on User Folder</source>
        <translation>没有写入权限。是否改用用户文件夹</translation>
    </message>
    <message>
        <source>No animation data found.</source>
        <translation>未找到动画数据。</translation>
    </message>
    <message>
        <source>Invalid Play Region. Reenter the start and end time.</source>
        <translation>播放区间无效。请重新输入开始和结束时间。</translation>
    </message>
    <message>
        <source>The animation was recorded for a garment with other vertex counts and cannot be exported.</source>
        <translation>此动画是为顶点数不同的服装录制的，无法导出。</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>保存文件夹</translation>
    </message>
    <message>
        <source>No animation data.</source>
        <translation>没有动画数据。</translation>
    </message>
    <message>
        <source>Failed to save images.</source>
        <translation>保存图片失败。</translation>
    </message>
    <message>
        <source>Exporting LXO</source>
        <translation>正在导出 LXO</translation>
    </message>
    <message>
        <source>Failed to export LXO.</source>
        <translation>导出 LXO 失败。</translation>
    </message>
    <message>
        <source>No Avatar Data</source>
        <translation>没有虚拟模特数据</translation>
    </message>
    <message>
        <source>Save Avatar</source>
        <translation>保存虚拟模特</translation>
    </message>
    <message>
        <source>Select Avatar</source>
        <translation>选择虚拟模特</translation>
    </message>
    <message>
        <source>Failed to save ZFAB file.</source>
        <translation>保存 ZFAB 文件失败。</translation>
    </message>
    <message>
        <source>Failed to save SEW file.</source>
        <translation>保存 SEW 文件失败。</translation>
    </message>
    <message>
        <source>Failed to save SST file.</source>
        <translation>保存 SST 文件失败。</translation>
    </message>
    <message>
        <source>Failed to save BTN file.</source>
        <translation>保存 BTN 文件失败。</translation>
    </message>
    <message>
        <source>Failed to save. No patterns.</source>
        <translation>保存失败。没有版片。</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file</source>
        <translation>保存缩略图文件失败</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>保存图片失败</translation>
    </message>
    <message>
        <source>File not saved. Do you want to save?</source>
        <translation>文件尚未保存。是否保存？</translation>
    </message>
    <message>
        <source>No write permission.</source>
        <translation>没有写入权限。</translation>
    </message>
    <message>
        <source>Exporting DXF</source>
        <translation>正在导出 DXF</translation>
    </message>
    <message>
        <source>Failed to open. No Avatar.</source>
        <translation>打开失败。没有虚拟模特。</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>更改尺码</translation>
    </message>
    <message>
        <source>Set demarcation Line.</source>
        <translation>设置分界线。</translation>
    </message>
    <message>
        <source>Insert only number</source>
        <translation>只能输入数字</translation>
    </message>
    <message>
        <source>Snapshot is only available when the 3D window is displayed.</source>
        <translation>仅在显示 3D 窗口时才能使用快照。</translation>
    </message>
    <message>
        <source>Saving Image</source>
        <translation>正在保存图片</translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation>无法将快照保存到 %1。</translation>
    </message>
    <message>
        <source>Composition Image</source>
        <translation>合成图片</translation>
    </message>
    <message>
        <source>The turntable page has no file name.</source>
        <translation>转台页面没有文件名。</translation>
    </message>
    <message>
        <source>Failed to create the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The frame size %1 x %2 is too small.</source>
        <translation>帧尺寸 %1 x %2 太小。</translation>
    </message>
    <message>
        <source>Saving Turntable</source>
        <translation>正在保存转台</translation>
    </message>
    <message>
        <source>Failed to copy %1.</source>
        <translation>无法复制 %1。</translation>
    </message>
    <message>
        <source>Failed to render the frame %1 of the turntable.</source>
        <translation>无法渲染转台的第 %1 帧。</translation>
    </message>
    <message>
        <source>Failed to save %1.</source>
        <translation>无法保存 %1。</translation>
    </message>
    <message>
        <source>This program has no reader for TCO files.</source>
        <translation>本程序无法读取 TCO 文件。</translation>
    </message>
    <message>
        <source>This program has no reader for Gerber, Lectra and Optitex files: export the pattern from that program as DXF-AAMA and import that.</source>
        <translation>本程序无法读取 Gerber、Lectra 和 Optitex 文件：请在该程序中将版片导出为 DXF-AAMA，再导入该文件。</translation>
    </message>
    <message>
        <source>LXO scenes are written for the external renderer: this program has no reader that brings one into the scene.</source>
        <translation>LXO 场景是为外部渲染器写出的：本程序无法将其读入场景。</translation>
    </message>
    <message>
        <source>Stitch and seam allowance presets are chosen on the property page of a stitch or a seam allowance.</source>
        <translation>线迹和缝份预设在线迹或缝份的属性页上选择。</translation>
    </message>
    <message>
        <source>This program has no reader for files of this kind.</source>
        <translation>本程序无法读取此类文件。</translation>
    </message>
    <message>
        <source>This topstitch style is in the style list already.</source>
        <translation>此明线样式已在样式列表中。</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>已导出到 %1。</translation>
    </message>
    <message>
        <source>Exported %1 files, %2 to %3.</source>
        <translation>已将 %1 个文件（%2）导出到 %3。</translation>
    </message>
    <message>
        <source>Failed to save PacX file.</source>
        <translation>保存 PacX 文件失败。</translation>
    </message>
    <message>
        <source>Save Image File</source>
        <translation>保存图片文件</translation>
    </message>
    <message>
        <source>There is nothing to export: no garment piece or shape with a surface is chosen. No file was written.</source>
        <translation>没有可导出的内容：未选择任何服装版片或带表面的形状。未写入任何文件。</translation>
    </message>
    <message>
        <source>Written before that: %1</source>
        <translation>此前已写入：%1</translation>
    </message>
    <message>
        <source>Also written beside it: %1</source>
        <translation>另在同一文件夹中写入：%1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>及其他 %1 个</translation>
    </message>
    <message>
        <source>The export also writes these files beside %1, and they already exist:
%2
Do you want to replace them?</source>
        <translation>导出时还会在 %1 所在的文件夹中写入以下文件，这些文件已存在：
%2
是否替换这些文件？</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>导出 %1 失败。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>加载失败。文件已损坏。</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>该位置的文件保持原样。</translation>
    </message>
    <message numerus="yes">
        <source>%n more command line(s) of later starts were refused as well.</source>
        <translation>
            <numerusform>之后启动的另外 %n 个命令行也被拒绝。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n command line(s) of later starts were not kept: they came while %1 others waited.</source>
        <translation>
            <numerusform>之后启动的 %n 个命令行未被保留：它们到达时已有 %1 个在等待。</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to read the Camera Projection file.</source>
        <translation>无法读取相机投影文件。</translation>
    </message>
    <message>
        <source>Failed to read the Camera Transformation file.</source>
        <translation>无法读取相机变换文件。</translation>
    </message>
    <message numerus="yes">
        <source>Only the first file the command line names was opened: %n other file(s) were not.</source>
        <translation>
            <numerusform>只打开了命令行指定的第一个文件：另外 %n 个文件未打开。</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Are you going to move on User Folder</source>
        <translation>文件夹 %1 不存在。是否改用用户文件夹</translation>
    </message>
    <message>
        <source>The demarcation line needs a number, not &quot;%1&quot;. It stays at %2.</source>
        <translation>分界线需要一个数字，而不是“%1”。它仍为 %2。</translation>
    </message>
    <message>
        <source>The garment has no pattern pieces, so it was left out of the saved project: its fabrics, colorways and styles are not in the file. A project keeps the garment once it has a pattern piece.</source>
        <translation>服装没有版片，因此未包含在保存的项目中：其面料、配色和样式不在文件里。服装一有版片，项目就会保留它。</translation>
    </message>
    <message>
        <source>There is nothing to export: the garment has no pattern pieces. No file was written.</source>
        <translation>没有可导出的内容：服装没有任何版片。未写入任何文件。</translation>
    </message>
    <message>
        <source>The picture is too large to be held in memory.</source>
        <translation>图片太大，无法放入内存。</translation>
    </message>
    <message>
        <source>A view&apos;s picture could not be rendered or read back.</source>
        <translation>无法渲染或读回某个视图的图片。</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodiClass</name>
    <message>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>面料</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>线迹样式</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>纽扣</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>扣眼</translation>
    </message>
    <message>
        <source>A-Point</source>
        <translation>排列点</translation>
    </message>
    <message>
        <source>A-BV</source>
        <translation>A-BV</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>服装</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Textile Coordination</source>
        <translation>面料搭配</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>版片</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>虚拟模特</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Pose</source>
        <translation>姿势</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Joint Motion</source>
        <translation>关节动作</translation>
    </message>
    <message>
        <source>Camera Projection</source>
        <translation>相机投影</translation>
    </message>
    <message>
        <source>Camera Transformation</source>
        <translation>相机变换</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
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
        <translation>表面纹理</translation>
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
        <translation>动画</translation>
    </message>
    <message>
        <source>    Maya Cache</source>
        <translation>    Maya Cache</translation>
    </message>
    <message>
        <source>    Point Cache 2</source>
        <translation>    Point Cache 2</translation>
    </message>
    <message>
        <source>    MDD Cache (Standard)</source>
        <translation>    MDD 缓存（标准）</translation>
    </message>
    <message>
        <source>    MDD Cache (Maya/3ds Max)</source>
        <translation>    MDD 缓存（Maya/3ds Max）</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>OBJ To Garment</source>
        <translation>OBJ 转服装</translation>
    </message>
    <message>
        <source>Pattern Outlines (DXF)</source>
        <translation>版片轮廓（DXF）</translation>
    </message>
    <message>
        <source>OBJ (Selected)</source>
        <translation>OBJ（所选）</translation>
    </message>
    <message>
        <source>LXO</source>
        <translation>LXO</translation>
    </message>
    <message>
        <source>    OBJ Sequence</source>
        <translation>    OBJ 序列</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>3D 窗口</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>多视图</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>转台</translation>
    </message>
    <message>
        <source>Free View</source>
        <translation>自由视图</translation>
    </message>
    <message>
        <source>Turntable For Web</source>
        <translation>网页转台</translation>
    </message>
    <message>
        <source>Garment Info</source>
        <translation>服装信息</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>模拟</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Select/Move</source>
        <translation>选择/移动</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Select Mesh (Box)</source>
        <translation>选择网格（框选）</translation>
    </message>
    <message>
        <source>Select Mesh (Lasso)</source>
        <translation>选择网格（套索）</translation>
    </message>
    <message>
        <source>Roll Up Horizontally</source>
        <translation>水平卷起</translation>
    </message>
    <message>
        <source>Roll Up Vertically</source>
        <translation>垂直卷起</translation>
    </message>
    <message>
        <source>Pin (Box)</source>
        <translation>固定针（框选）</translation>
    </message>
    <message>
        <source>Pin (Lasso)</source>
        <translation>固定针（套索）</translation>
    </message>
    <message>
        <source>Delete Selected Pin</source>
        <translation>删除所选固定针</translation>
    </message>
    <message>
        <source>Delete All Pins</source>
        <translation>删除全部固定针</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Attach Pin To Avatar</source>
        <translation>将固定针附着到虚拟模特</translation>
    </message>
    <message>
        <source>Attach All Pins To Avatar</source>
        <translation>将全部固定针附着到虚拟模特</translation>
    </message>
    <message>
        <source>Detach Pin From Avatar</source>
        <translation>将固定针从虚拟模特分离</translation>
    </message>
    <message>
        <source>Detach All Pins From Avatar</source>
        <translation>将全部固定针从虚拟模特分离</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>熨烫</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    停用（仅版片）</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    停用（版片 &amp;&amp; 缝纫）</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    冻结</translation>
    </message>
    <message>
        <source>    UnFreeze</source>
        <translation>    解冻</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    强化</translation>
    </message>
    <message>
        <source>Strengthen</source>
        <translation>强化</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    四边形化</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    三角化</translation>
    </message>
    <message>
        <source>    Flip Normal</source>
        <translation>    翻转法线</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (All)</source>
        <translation>    重置 2D 排列（全部）</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (Selected)</source>
        <translation>    重置 2D 排列（所选）</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (All)</source>
        <translation>    重置 3D 排列（全部）</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (Selected)</source>
        <translation>    重置 3D 排列（所选）</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>    Flip Horizontally</source>
        <translation>    水平翻转</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>    Flip Vertically</source>
        <translation>    垂直翻转</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>    Arrange As Flat</source>
        <translation>    平铺排列</translation>
    </message>
    <message>
        <source>    Flip Wrap Direction</source>
        <translation>    翻转包裹方向</translation>
    </message>
    <message>
        <source>    Superimpose (Under)</source>
        <translation>    叠放（下方）</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>    Superimpose (Over)</source>
        <translation>    叠放（上方）</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>    Superimpose (Side)</source>
        <translation>    叠放（侧面）</translation>
    </message>
    <message>
        <source>    Glue</source>
        <translation>    粘合</translation>
    </message>
    <message>
        <source>    Fold Arrangement</source>
        <translation>    折叠排列</translation>
    </message>
    <message>
        <source>Delete All Avatars</source>
        <translation>删除全部虚拟模特</translation>
    </message>
    <message>
        <source>Delete All Scenes/Props</source>
        <translation>删除全部场景/道具</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>停用虚拟模特</translation>
    </message>
    <message>
        <source>Edit Avatar Tape</source>
        <translation>编辑虚拟模特胶带</translation>
    </message>
    <message>
        <source>Linear Avatar Tape</source>
        <translation>直线虚拟模特胶带</translation>
    </message>
    <message>
        <source>Circumference Avatar Tape</source>
        <translation>围度虚拟模特胶带</translation>
    </message>
    <message>
        <source>Fit All Tapes To Avatar</source>
        <translation>将全部胶带贴合虚拟模特</translation>
    </message>
    <message>
        <source>Attach To Avatar Tape</source>
        <translation>附着到虚拟模特胶带</translation>
    </message>
    <message>
        <source>Edit Measurement</source>
        <translation>编辑测量</translation>
    </message>
    <message>
        <source>Basic Tape Measurement</source>
        <translation>基本胶带测量</translation>
    </message>
    <message>
        <source>Surface Tape Measurement</source>
        <translation>表面胶带测量</translation>
    </message>
    <message>
        <source>Height Measurement</source>
        <translation>高度测量</translation>
    </message>
    <message>
        <source>Basic Circumference Measurement</source>
        <translation>基本围度测量</translation>
    </message>
    <message>
        <source>Surface Circumference Measurement</source>
        <translation>表面围度测量</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>虚拟模特编辑器</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>虚拟模特尺寸加载器</translation>
    </message>
    <message>
        <source>Reset Joints</source>
        <translation>重置关节</translation>
    </message>
    <message>
        <source>Play Motion</source>
        <translation>播放动作</translation>
    </message>
    <message>
        <source>Avatar Properties</source>
        <translation>虚拟模特属性</translation>
    </message>
    <message>
        <source>Create 3D Body Model</source>
        <translation>创建 3D 人体模型</translation>
    </message>
    <message>
        <source>Edit Grainline</source>
        <translation>编辑布纹线</translation>
    </message>
    <message>
        <source>Set Sublayer</source>
        <translation>设置子层</translation>
    </message>
    <message>
        <source>Refresh Patterns</source>
        <translation>刷新版片</translation>
    </message>
    <message>
        <source>Edit Pattern</source>
        <translation>编辑版片</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Transform Pattern</source>
        <translation>变换版片</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Edit Curvature</source>
        <translation>编辑曲率</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Edit Curve Point</source>
        <translation>编辑曲线点</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Add Point/Split Line</source>
        <translation>添加点/分割线</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Edit Round Corner</source>
        <translation>编辑圆角</translation>
    </message>
    <message>
        <source>Convert to Curve Point</source>
        <translation>转换为曲线点</translation>
    </message>
    <message>
        <source>Convert to Segment Point</source>
        <translation>转换为线段点</translation>
    </message>
    <message>
        <source>Offset As Internal Line</source>
        <translation>偏移为内部线</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Mirror Paste</source>
        <translation>镜像粘贴</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Copy As Pattern</source>
        <translation>复制为版片</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Copy As Internal Shape</source>
        <translation>复制为内部图形</translation>
    </message>
    <message>
        <source>Layer Clone</source>
        <translation>层克隆</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Sew</source>
        <translation>剪切 &amp;&amp; 缝合</translation>
    </message>
    <message>
        <source>Symmetric Merge</source>
        <translation>对称合并</translation>
    </message>
    <message>
        <source>Remove Symmetry</source>
        <translation>移除对称</translation>
    </message>
    <message>
        <source>Symmetric Paste</source>
        <translation>对称粘贴</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Delete All Baselines</source>
        <translation>删除全部基准线</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多边形</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Internal Polygon/Line</source>
        <translation>内部多边形/线</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Internal Rectangle</source>
        <translation>内部矩形</translation>
    </message>
    <message>
        <source>Internal Circle</source>
        <translation>内部圆形</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Dart</source>
        <translation>省道</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>描摹</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Trace As Pattern</source>
        <translation>描摹为版片</translation>
    </message>
    <message>
        <source>Trace As Internal Shape</source>
        <translation>描摹为内部图形</translation>
    </message>
    <message>
        <source>Lock All Patterns</source>
        <translation>锁定全部版片</translation>
    </message>
    <message>
        <source>Lock All Internal Lines</source>
        <translation>锁定全部内部线</translation>
    </message>
    <message>
        <source>Lock All Internal Shapes</source>
        <translation>锁定全部内部图形</translation>
    </message>
    <message>
        <source>    Clockwise (45º)</source>
        <translation>    顺时针（45º）</translation>
    </message>
    <message>
        <source>    Clockwise (90º)</source>
        <translation>    顺时针（90º）</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (45º)</source>
        <translation>    逆时针（45º）</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (90º)</source>
        <translation>    逆时针（90º）</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Edit Sewing</source>
        <translation>编辑缝纫</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Segment Sewing</source>
        <translation>线段缝纫</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Free Sewing</source>
        <translation>自由缝纫</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>1 To N Segment Sewing</source>
        <translation>1 对 N 线段缝纫</translation>
    </message>
    <message>
        <source>1 To N Free Sewing</source>
        <translation>1 对 N 自由缝纫</translation>
    </message>
    <message>
        <source>Check Sewing Length</source>
        <translation>检查缝纫长度</translation>
    </message>
    <message>
        <source>Reverse Sewing</source>
        <translation>反转缝纫</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Activate Sewing (Selected)</source>
        <translation>启用缝纫（所选）</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Selected)</source>
        <translation>停用缝纫（所选）</translation>
    </message>
    <message>
        <source>Activate Sewing (All)</source>
        <translation>启用缝纫（全部）</translation>
    </message>
    <message>
        <source>Edit Basting</source>
        <translation>编辑疏缝</translation>
    </message>
    <message>
        <source>Tack</source>
        <translation>疏缝</translation>
    </message>
    <message>
        <source>Tack On Avatar</source>
        <translation>疏缝到虚拟模特</translation>
    </message>
    <message>
        <source>Add Point To Pattern On Start</source>
        <translation>在起点向版片添加点</translation>
    </message>
    <message>
        <source>Add Point To Pattern On End</source>
        <translation>在终点向版片添加点</translation>
    </message>
    <message>
        <source>Assign To New Stitch Style</source>
        <translation>指定给新线迹样式</translation>
    </message>
    <message>
        <source>Freeform Pen</source>
        <translation>自由画笔</translation>
    </message>
    <message>
        <source>Poly Pen</source>
        <translation>多段画笔</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>压胶条</translation>
    </message>
    <message>
        <source>Reset To Basic Fabric</source>
        <translation>重置为基础面料</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>指定给新面料</translation>
    </message>
    <message>
        <source>Transform 2D Texture</source>
        <translation>变换 2D 纹理</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Transform 3D Texture</source>
        <translation>变换 3D 纹理</translation>
    </message>
    <message>
        <source>Texture Snapshot</source>
        <translation>纹理快照</translation>
    </message>
    <message>
        <source>Delete Texture</source>
        <translation>删除纹理</translation>
    </message>
    <message>
        <source>Flip Texture Horizontally</source>
        <translation>水平翻转纹理</translation>
    </message>
    <message>
        <source>Flip Texture Vertically</source>
        <translation>垂直翻转纹理</translation>
    </message>
    <message>
        <source>Refresh Textures</source>
        <translation>刷新纹理</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Graphic (2D Pattern)</source>
        <translation>图形（2D 版片）</translation>
    </message>
    <message>
        <source>Graphic (3D Pattern)</source>
        <translation>图形（3D 版片）</translation>
    </message>
    <message>
        <source>Duplicate To Symmetric Pattern</source>
        <translation>复制为对称版片</translation>
    </message>
    <message>
        <source>Select/Move Button</source>
        <translation>选择/移动纽扣</translation>
    </message>
    <message>
        <source>Fasten Button</source>
        <translation>扣上纽扣</translation>
    </message>
    <message>
        <source>Edit Piping</source>
        <translation>编辑滚边</translation>
    </message>
    <message>
        <source>Piping</source>
        <translation>滚边</translation>
    </message>
    <message>
        <source>Edit Topstitch</source>
        <translation>编辑明线</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Segment Topstitch</source>
        <translation>线段明线</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Free Topstitch</source>
        <translation>自由明线</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Edit UV</source>
        <translation>编辑 UV</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Go To Start</source>
        <translation>转到开头</translation>
    </message>
    <message>
        <source>Go To End</source>
        <translation>转到结尾</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>循环</translation>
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
        <translation>逐帧</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>渲染</translation>
    </message>
    <message>
        <source>Format Background</source>
        <translation>背景格式</translation>
    </message>
    <message>
        <source>Show 3D Grid</source>
        <translation>显示 3D 网格</translation>
    </message>
    <message>
        <source>Show 2D Grid</source>
        <translation>显示 2D 网格</translation>
    </message>
    <message>
        <source>Show 3D Shadow</source>
        <translation>显示 3D 阴影</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>Show Light Controller</source>
        <translation>显示灯光控制器</translation>
    </message>
    <message>
        <source>Show Wind Controller</source>
        <translation>显示风控制器</translation>
    </message>
    <message>
        <source>Show Camera</source>
        <translation>显示相机</translation>
    </message>
    <message>
        <source>Show Frame Rate </source>
        <translation>显示帧率 </translation>
    </message>
    <message>
        <source>Show 3D Garment Window Size</source>
        <translation>显示 3D 服装窗口大小</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>3/4 视图</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>1:1 View</source>
        <translation>1:1 视图</translation>
    </message>
    <message>
        <source>Focus Zoom</source>
        <translation>聚焦缩放</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Zoom Extents All</source>
        <translation>全部缩放至范围</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Hide Pattern</source>
        <translation>隐藏版片</translation>
    </message>
    <message>
        <source>Shift+Q</source>
        <translation>Shift+Q</translation>
    </message>
    <message>
        <source>Show All 3D Patterns</source>
        <translation>显示全部 3D 版片</translation>
    </message>
    <message>
        <source>Shift+W</source>
        <translation>Shift+W</translation>
    </message>
    <message>
        <source>Show Garment</source>
        <translation>显示服装</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>Show Pressure Points</source>
        <translation>显示压力点</translation>
    </message>
    <message>
        <source>Show Pins</source>
        <translation>显示固定针</translation>
    </message>
    <message>
        <source>Show Pattern Names</source>
        <translation>显示版片名称</translation>
    </message>
    <message>
        <source>Show Internal Lines</source>
        <translation>显示内部线</translation>
    </message>
    <message>
        <source>Show Bond/Skive</source>
        <translation>显示粘合/削薄</translation>
    </message>
    <message>
        <source>Show Chalk Lines</source>
        <translation>显示划粉线</translation>
    </message>
    <message>
        <source>Show Pattern Name</source>
        <translation>显示版片名</translation>
    </message>
    <message>
        <source>Show Annotation</source>
        <translation>显示注释</translation>
    </message>
    <message>
        <source>Show Base Line</source>
        <translation>显示基准线</translation>
    </message>
    <message>
        <source>Show Line Length</source>
        <translation>显示线长</translation>
    </message>
    <message>
        <source>Shift+Z</source>
        <translation>Shift+Z</translation>
    </message>
    <message>
        <source>Show Mesh</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>Show Picking Point</source>
        <translation>显示拾取点</translation>
    </message>
    <message>
        <source>Show Grainline</source>
        <translation>显示布纹线</translation>
    </message>
    <message>
        <source>Show Seam Allowance</source>
        <translation>显示缝份</translation>
    </message>
    <message>
        <source>Show UV Guide</source>
        <translation>显示 UV 参考</translation>
    </message>
    <message>
        <source>Show 2D Sewing</source>
        <translation>显示 2D 缝纫</translation>
    </message>
    <message>
        <source>Show 2D Sewing Lengths</source>
        <translation>显示 2D 缝纫长度</translation>
    </message>
    <message>
        <source>Show Sewing (Selected)</source>
        <translation>显示缝纫（所选）</translation>
    </message>
    <message>
        <source>Hide Sewing (Selected)</source>
        <translation>隐藏缝纫（所选）</translation>
    </message>
    <message>
        <source>Show Sewing (All)</source>
        <translation>显示缝纫（全部）</translation>
    </message>
    <message>
        <source>Show 3D Seam Lines</source>
        <translation>显示 3D 缝合线</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>Show 3D Threads</source>
        <translation>显示 3D 缝线</translation>
    </message>
    <message>
        <source>Hide Avatar</source>
        <translation>隐藏虚拟模特</translation>
    </message>
    <message>
        <source>Show All Avatars</source>
        <translation>显示全部虚拟模特</translation>
    </message>
    <message>
        <source>Show Avatar</source>
        <translation>显示虚拟模特</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>Show Arrangement Points</source>
        <translation>显示排列点</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Show Bounding Volumes</source>
        <translation>显示包围体</translation>
    </message>
    <message>
        <source>Show X-Ray Joints</source>
        <translation>显示 X 光关节</translation>
    </message>
    <message>
        <source>Shift+X</source>
        <translation>Shift+X</translation>
    </message>
    <message>
        <source>Show Avatar Measurements</source>
        <translation>显示虚拟模特测量值</translation>
    </message>
    <message>
        <source>Show Avatar Tape</source>
        <translation>显示虚拟模特胶带</translation>
    </message>
    <message>
        <source>Show 2D Textures</source>
        <translation>显示 2D 纹理</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>Show 2D Topstitches</source>
        <translation>显示 2D 明线</translation>
    </message>
    <message>
        <source>Double-Sided Surface</source>
        <translation>双面表面</translation>
    </message>
    <message>
        <source>Show Button</source>
        <translation>显示纽扣</translation>
    </message>
    <message>
        <source>Show Piping</source>
        <translation>显示滚边</translation>
    </message>
    <message>
        <source>Show All Pipings</source>
        <translation>显示全部滚边</translation>
    </message>
    <message>
        <source>Textured Surface</source>
        <translation>纹理表面</translation>
    </message>
    <message>
        <source>Monochrome Surface</source>
        <translation>单色表面</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Thick Textured Surface</source>
        <translation>加厚纹理表面</translation>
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
        <translation>透明表面</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Stress Map</source>
        <translation>应力图</translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation>Alt+5</translation>
    </message>
    <message>
        <source>Strain Map</source>
        <translation>应变图</translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation>Alt+6</translation>
    </message>
    <message>
        <source>Fit Map</source>
        <translation>合体度图</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>草图</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>模拟工具栏</translation>
    </message>
    <message>
        <source>Select Toolbar</source>
        <translation>选择工具栏</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>疏缝工具栏</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>排列工具栏</translation>
    </message>
    <message>
        <source>3D Cloth</source>
        <translation>3D 布料</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>动作工具栏</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>测量工具栏</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>纹理/图形工具栏</translation>
    </message>
    <message>
        <source>3D Fabric</source>
        <translation>3D 面料</translation>
    </message>
    <message>
        <source>Fold/Press Toolbar</source>
        <translation>折叠/熨烫工具栏</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>纽扣工具栏</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>滚边工具栏</translation>
    </message>
    <message>
        <source>Chalk Toolbar</source>
        <translation>划粉工具栏</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>草图工具栏</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>虚拟模特胶带工具栏</translation>
    </message>
    <message>
        <source>Avatar Tape</source>
        <translation>虚拟模特胶带</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>版片工具栏</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>UV 工具栏</translation>
    </message>
    <message>
        <source>SubLayer Toolbar</source>
        <translation>子层工具栏</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>缝纫工具栏</translation>
    </message>
    <message>
        <source>2D Seam Line</source>
        <translation>2D 缝合线</translation>
    </message>
    <message>
        <source>Seam Taping ToolBar</source>
        <translation>压胶条工具栏</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>明线工具栏</translation>
    </message>
    <message>
        <source>2D Stitch</source>
        <translation>2D 线迹</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>纹理/图形工具栏</translation>
    </message>
    <message>
        <source>2D Fabric</source>
        <translation>2D 面料</translation>
    </message>
    <message>
        <source>3D Garment Window</source>
        <translation>3D 服装窗口</translation>
    </message>
    <message>
        <source>2D Pattern Window</source>
        <translation>2D 版片窗口</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>渲染器</translation>
    </message>
    <message>
        <source>Reset To Default Layout</source>
        <translation>重置为默认布局</translation>
    </message>
    <message>
        <source>3D Grid Brightness</source>
        <translation>3D 网格亮度</translation>
    </message>
    <message>
        <source>Snap To Pattern</source>
        <translation>吸附到版片</translation>
    </message>
    <message>
        <source>Snap To Grid</source>
        <translation>吸附到网格</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>模拟属性</translation>
    </message>
    <message>
        <source>Stress/Strain Map Properties</source>
        <translation>应力/应变图属性</translation>
    </message>
    <message>
        <source>2D Pattern Window Properties</source>
        <translation>2D 版片窗口属性</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Screen Coordinate</source>
        <translation>屏幕坐标</translation>
    </message>
    <message>
        <source>Local Coordinate</source>
        <translation>局部坐标</translation>
    </message>
    <message>
        <source>World Coordinate</source>
        <translation>世界坐标</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>用户设置</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Portugues</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>ру́сский</source>
        <translation>ру́сский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>台湾</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Q&amp;&amp;A</source>
        <translation>问 &amp;&amp; 答</translation>
    </message>
    <message>
        <source>New In VD5</source>
        <translation>VD5 新增内容</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>Edit 3D Pattern</source>
        <translation>编辑 3D 版片</translation>
    </message>
    <message>
        <source>Edit Chalk</source>
        <translation>编辑划粉</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>划粉</translation>
    </message>
    <message>
        <source>Seam Line Topstitch</source>
        <translation>缝合线明线</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>多选</translation>
    </message>
    <message>
        <source>Multiple Pinning</source>
        <translation>多点固定</translation>
    </message>
    <message>
        <source>Circumference Measure</source>
        <translation>围度测量</translation>
    </message>
    <message>
        <source>Basic Circumference Measure</source>
        <translation>基本围度测量</translation>
    </message>
    <message>
        <source>Tape Measure</source>
        <translation>胶带测量</translation>
    </message>
    <message>
        <source>Basic Tape Measure</source>
        <translation>基本胶带测量</translation>
    </message>
    <message>
        <source>Delete All Pins On Selected Patterns</source>
        <translation>删除所选版片上的全部固定针</translation>
    </message>
    <message>
        <source>Create Pin</source>
        <translation>创建固定针</translation>
    </message>
    <message>
        <source>Refresh All Pipings</source>
        <translation>刷新全部滚边</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Button Unlock</source>
        <translation>解锁纽扣</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>启用风</translation>
    </message>
    <message>
        <source>Wind Properties</source>
        <translation>风属性</translation>
    </message>
    <message>
        <source>Delete Sketch</source>
        <translation>删除草图</translation>
    </message>
    <message>
        <source>Delete Sketch Line</source>
        <translation>删除草图线</translation>
    </message>
    <message>
        <source>Delete Sketch Point</source>
        <translation>删除草图点</translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation>删除点</translation>
    </message>
    <message>
        <source>Align to X-Axis</source>
        <translation>与 X 轴对齐</translation>
    </message>
    <message>
        <source>Align to Y-Axis</source>
        <translation>与 Y 轴对齐</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Delete Sewing</source>
        <translation>删除缝纫</translation>
    </message>
    <message>
        <source>Zoom To Selected</source>
        <translation>缩放至所选</translation>
    </message>
    <message>
        <source>Convert To Hole</source>
        <translation>转换为孔洞</translation>
    </message>
    <message>
        <source>Convert To Internal Shape</source>
        <translation>转换为内部图形</translation>
    </message>
    <message>
        <source>Convert to Internal Shape</source>
        <translation>转换为内部图形</translation>
    </message>
    <message>
        <source>Delete All Topstitches</source>
        <translation>删除全部明线</translation>
    </message>
    <message>
        <source>Delete All Stitches</source>
        <translation>删除全部线迹</translation>
    </message>
    <message>
        <source>Delete Seam Taping</source>
        <translation>删除压胶条</translation>
    </message>
    <message>
        <source>Particle Distance</source>
        <translation>粒子间距</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>层</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>折叠强度</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>折叠角度</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>折叠渲染</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Scale Gizmo</source>
        <translation>缩放操纵器</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Red Color</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Seam Line Color</source>
        <translation>缝合线颜色</translation>
    </message>
    <message>
        <source>Insert Memo</source>
        <translation>插入备注</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Define as a Preset Button</source>
        <translation>定义为预设纽扣</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Avatar/Garment Animation</source>
        <translation>虚拟模特/服装动画</translation>
    </message>
    <message>
        <source>Maya Cache (2009 and Below)</source>
        <translation>Maya 缓存（2009 及更早版本）</translation>
    </message>
    <message>
        <source>Scenes/Props</source>
        <translation>场景/道具</translation>
    </message>
    <message>
        <source>Morph Target</source>
        <translation>变形目标</translation>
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
        <translation>打开文件</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>FileSaveToolbar</source>
        <translation>文件保存工具栏</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>3D Background Color</source>
        <translation>3D 背景颜色</translation>
    </message>
    <message>
        <source>Korean Tutorial</source>
        <translation>韩语教程</translation>
    </message>
    <message>
        <source>Switching Window</source>
        <translation>切换窗口</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Show Background Image</source>
        <translation>显示背景图片</translation>
    </message>
    <message>
        <source>Show Memo</source>
        <translation>显示备注</translation>
    </message>
    <message>
        <source>Pattern Only</source>
        <translation>仅版片</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Solidify All Patterns</source>
        <translation>固化全部版片</translation>
    </message>
    <message>
        <source>Draw Cut Line</source>
        <translation>绘制剪切线</translation>
    </message>
    <message>
        <source>Edit Cut Line</source>
        <translation>编辑剪切线</translation>
    </message>
    <message>
        <source>Show Sewing (Pattern)</source>
        <translation>显示缝纫（版片）</translation>
    </message>
    <message>
        <source>Hide Sewing (Pattern)</source>
        <translation>隐藏缝纫（版片）</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Pattern)</source>
        <translation>停用缝纫（版片）</translation>
    </message>
    <message>
        <source>Activate Sewing (Pattern)</source>
        <translation>启用缝纫（版片）</translation>
    </message>
    <message>
        <source>Delete Print Overlay</source>
        <translation>删除印花叠加</translation>
    </message>
    <message>
        <source>Create Stitch On Selected Shapes</source>
        <translation>在所选图形上创建线迹</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update Render Page</source>
        <translation>更新渲染页面</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Save Image In Render</source>
        <translation>在渲染中保存图片</translation>
    </message>
    <message>
        <source>3D Seam</source>
        <translation>3D 缝合</translation>
    </message>
    <message>
        <source>3D Pattern Edit</source>
        <translation>3D 版片编辑</translation>
    </message>
    <message>
        <source>Sync Toolbar</source>
        <translation>同步工具栏</translation>
    </message>
    <message>
        <source>2D Line Edit</source>
        <translation>2D 线编辑</translation>
    </message>
    <message>
        <source>2D Pattern Create</source>
        <translation>2D 版片创建</translation>
    </message>
    <message>
        <source>2D Hem</source>
        <translation>2D 下摆</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>捕获</translation>
    </message>
    <message>
        <source>Animation Simulation</source>
        <translation>动画模拟</translation>
    </message>
    <message>
        <source>Animation Object Show</source>
        <translation>动画对象显示</translation>
    </message>
    <message>
        <source>3D Trim Toolbar</source>
        <translation>3D 辅料工具栏</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>BVH</source>
        <translation>BVH</translation>
    </message>
    <message>
        <source>2D CAD</source>
        <translation>2D CAD</translation>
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
        <translation>同步</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Capture in Movie</source>
        <translation>捕获为影片</translation>
    </message>
    <message>
        <source>Activate All Patterns with Seam Lines</source>
        <translation>启用全部带缝合线的版片</translation>
    </message>
    <message>
        <source>Show Line Lengths</source>
        <translation>显示线长</translation>
    </message>
    <message>
        <source>Avatar Size Editor</source>
        <translation>虚拟模特尺寸编辑器</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Render with HQRender</source>
        <translation>使用 HQRender 渲染</translation>
    </message>
    <message>
        <source>Change To Internal Shape</source>
        <translation>更改为内部图形</translation>
    </message>
    <message>
        <source>Activate Shown Seam Lines Only </source>
        <translation>仅启用显示的缝合线 </translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Pattern with Seam Lines</source>
        <translation>带缝合线的版片</translation>
    </message>
    <message>
        <source>Freeze Pattern With Seam Lines</source>
        <translation>冻结带缝合线的版片</translation>
    </message>
    <message>
        <source>Activate All Seam Lines</source>
        <translation>启用全部缝合线</translation>
    </message>
    <message>
        <source>Acc File Maker</source>
        <translation>辅料文件制作器</translation>
    </message>
    <message>
        <source>set Gizmo Mode</source>
        <translation>设置操纵器模式</translation>
    </message>
    <message>
        <source>Set Gizmo Mode</source>
        <translation>设置操纵器模式</translation>
    </message>
    <message>
        <source>Free Hem</source>
        <translation>自由下摆</translation>
    </message>
    <message>
        <source>Freeze_with Seam Lines</source>
        <translation>连同缝合线冻结</translation>
    </message>
    <message>
        <source>UnFreeze_with Seam Lines</source>
        <translation>连同缝合线解冻</translation>
    </message>
    <message>
        <source>Lasso Cut</source>
        <translation>套索剪切</translation>
    </message>
    <message>
        <source>Delete Measure</source>
        <translation>删除测量</translation>
    </message>
    <message>
        <source>Create Hem On Selected Shapes</source>
        <translation>在所选图形上创建下摆</translation>
    </message>
    <message>
        <source>Point Selecting Tool</source>
        <translation>点选择工具</translation>
    </message>
    <message>
        <source>Point Pinning Tool</source>
        <translation>点固定工具</translation>
    </message>
    <message>
        <source>Delete Base Line</source>
        <translation>删除基准线</translation>
    </message>
    <message>
        <source>Multple Property Window</source>
        <translation>多属性窗口</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Save Group Stitch</source>
        <translation>保存组线迹</translation>
    </message>
    <message>
        <source>Show Grain Line</source>
        <translation>显示布纹线</translation>
    </message>
    <message>
        <source>Edit Placement on Fabric</source>
        <translation>编辑面料上的摆放</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Wrap Up</source>
        <translation>向上包裹</translation>
    </message>
    <message>
        <source>Wrap Down</source>
        <translation>向下包裹</translation>
    </message>
    <message>
        <source>Wrap Even</source>
        <translation>均匀包裹</translation>
    </message>
    <message>
        <source>3D Stereo</source>
        <translation>3D 立体</translation>
    </message>
    <message>
        <source>Switch to Edit Tool</source>
        <translation>切换到编辑工具</translation>
    </message>
    <message>
        <source>Cloth Icon</source>
        <translation>服装图标</translation>
    </message>
    <message>
        <source>Avatar Icon</source>
        <translation>虚拟模特图标</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Import (Add)</source>
        <translation>导入（添加）</translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation>视频录制</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>3D Garment</source>
        <translation>3D 服装</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定针</translation>
    </message>
    <message>
        <source>    Reverse-Arrange</source>
        <translation>    反向排列</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量值</translation>
    </message>
    <message>
        <source>2D Pattern</source>
        <translation>2D 版片</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手册</translation>
    </message>
    <message>
        <source>Play Speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>播放方式</translation>
    </message>
    <message>
        <source>Sewing</source>
        <translation>缝纫</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材质</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>纹理</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Topstitch</source>
        <translation>明线</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>视角</translation>
    </message>
    <message>
        <source>Avatar Rendering Style</source>
        <translation>虚拟模特渲染样式</translation>
    </message>
    <message>
        <source>3D Garment Rendering Style</source>
        <translation>3D 服装渲染样式</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>2D Toolbars</source>
        <translation>2D 工具栏</translation>
    </message>
    <message>
        <source>3D Toolbars</source>
        <translation>3D 工具栏</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>模拟质量</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>操纵器</translation>
    </message>
    <message>
        <source>Object Browser</source>
        <translation>对象浏览器</translation>
    </message>
</context>
<context>
    <name>VideoObject</name>
    <message>
        <source>Making the preview video...</source>
        <translation>正在生成预览视频...</translation>
    </message>
    <message>
        <source>can&apos;t save video file. doesn&apos;t have codec.</source>
        <translation>无法保存视频文件。缺少编解码器。</translation>
    </message>
    <message>
        <source>Saving video...</source>
        <translation>正在保存视频...</translation>
    </message>
</context>
<context>
    <name>WebSitePages</name>
    <message>
        <source>No web site is set for this installation, so the page cannot be opened. An installation names its site with the line &quot;site : &lt;host&gt;&quot; in %1.</source>
        <translation>此安装未设置网站，因此无法打开该页面。安装通过 %1 中的“site : &lt;host&gt;”行指定网站。</translation>
    </message>
    <message>
        <source>The address this installation gives for the page is no web address, so the page cannot be opened. The addresses are the lines &quot;key : value&quot; of %1.</source>
        <translation>此安装为该页面提供的地址不是网址，因此无法打开该页面。地址为 %1 中的“key : value”行。</translation>
    </message>
</context>
<context>
    <name>this</name>
    <message>
        <source>Library</source>
        <translation>资源库</translation>
    </message>
</context>
</TS>
