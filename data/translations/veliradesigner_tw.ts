<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AnimationEditor</name>
    <message>
        <source>ANIMATION EDITOR</source>
        <translation>動畫編輯器</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>幀</translation>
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
        <translation>動畫編輯器</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Set Main Camera</source>
        <translation>設為主相機</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>模擬品質</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>起始幀</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>結束幀</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>顯示單位</translation>
    </message>
    <message>
        <source>Frame Stepping</source>
        <translation>逐幀</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>The end frame value should be higher than the start frame value.</source>
        <translation>結束幀的值應大於起始幀的值。</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>實時</translation>
    </message>
</context>
<context>
    <name>ArrangementPropertyWidget</name>
    <message>
        <source>Point Name</source>
        <translation>點名稱</translation>
    </message>
    <message>
        <source>Shape Style</source>
        <translation>形狀樣式</translation>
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
        <translation>名稱</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>網格型別</translation>
    </message>
    <message>
        <source>Element Count</source>
        <translation>元素數</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>矩陣</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>Skin Offset</source>
        <translation>皮膚偏移</translation>
    </message>
    <message>
        <source>Static Friction Coefficient</source>
        <translation>靜摩擦係數</translation>
    </message>
    <message>
        <source>Kinetic Friction Coefficient</source>
        <translation>動摩擦係數</translation>
    </message>
    <message>
        <source>Material (Selected)</source>
        <translation>材質（所選）</translation>
    </message>
</context>
<context>
    <name>ButtonPropertyWidget</name>
    <message>
        <source>Thread Length (mm)</source>
        <translation>線長 (mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>線長 (cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>線長 (inch)</translation>
    </message>
</context>
<context>
    <name>ButtonStyleItemWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>指定給所選版片</translation>
    </message>
</context>
<context>
    <name>ButtonStyleListWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>指定給新布料</translation>
    </message>
</context>
<context>
    <name>ButtonStylePropertyWidget</name>
    <message>
        <source>Button</source>
        <translation>鈕釦</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>釦眼</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Bind Position</source>
        <translation>繫結位置</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>關閉索引標籤</translation>
    </message>
</context>
<context>
    <name>DecorStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>延長起點</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>延長終點</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻轉</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>彎曲</translation>
    </message>
</context>
<context>
    <name>DialogAccFileMaker</name>
    <message>
        <source>Target Avatar</source>
        <translation>目標虛擬模特兒</translation>
    </message>
    <message>
        <source>COLLADA File Path</source>
        <translation>COLLADA 檔案路徑</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>Thumbnail Image</source>
        <translation>縮圖</translation>
    </message>
    <message>
        <source>Mapping data</source>
        <translation>對映資料</translation>
    </message>
    <message>
        <source>Avatar ID List</source>
        <translation>虛擬模特兒 ID 列表</translation>
    </message>
    <message>
        <source>Skin Texture</source>
        <translation>皮膚紋理</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>頭髮</translation>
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
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Accessory File (*.dae)</source>
        <translation>配飾檔案 (*.dae)</translation>
    </message>
    <message>
        <source>Invalid COLLADA File Path</source>
        <translation>COLLADA 檔案路徑無效</translation>
    </message>
    <message>
        <source>Invalid Thumbnail File Path</source>
        <translation>縮圖檔案路徑無效</translation>
    </message>
    <message>
        <source>Create mapping data</source>
        <translation>建立對映資料</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Create accessory meta file</source>
        <translation>建立配飾元檔案</translation>
    </message>
    <message>
        <source>Create accessory file</source>
        <translation>建立配飾檔案</translation>
    </message>
    <message>
        <source>Failed to save zacs file.</source>
        <translation>儲存 zacs 檔案失敗。</translation>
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
        <translation>配飾製作器</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>製作</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>無法為其建立臨時資料夾。</translation>
    </message>
</context>
<context>
    <name>DialogAvatarEditor</name>
    <message>
        <source>No avatar size data found.</source>
        <translation>未找到虛擬模特兒尺寸資料。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Failed to load the DAE file. Please reexamine the DAE file.</source>
        <translation>載入 DAE 檔案失敗。請重新檢查 DAE 檔案。</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>未找到檔案。</translation>
    </message>
    <message>
        <source>AVATAR</source>
        <translation>虛擬模特兒</translation>
    </message>
    <message>
        <source>HAIR</source>
        <translation>頭髮</translation>
    </message>
    <message>
        <source>SHOES</source>
        <translation>鞋子</translation>
    </message>
    <message>
        <source>SELECT AVATAR</source>
        <translation>選擇虛擬模特兒</translation>
    </message>
    <message>
        <source>BODY TYPE</source>
        <translation>體型</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>身高</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>WIDTH</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>To Neck</source>
        <translation>至頸部</translation>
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
        <translation>頭部</translation>
    </message>
    <message>
        <source>Neck</source>
        <translation>頸部</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>後</translation>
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
        <translation>上胸圍</translation>
    </message>
    <message>
        <source>Upper Back</source>
        <translation>上背</translation>
    </message>
    <message>
        <source>Chest</source>
        <translation>胸圍</translation>
    </message>
    <message>
        <source>Waist</source>
        <translation>腰圍</translation>
    </message>
    <message>
        <source>Hip</source>
        <translation>臀圍</translation>
    </message>
    <message>
        <source>Bicep</source>
        <translation>上臂圍</translation>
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
        <translation>膝蓋</translation>
    </message>
    <message>
        <source>Calf</source>
        <translation>小腿</translation>
    </message>
    <message>
        <source>Ankle</source>
        <translation>腳踝</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>腳</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>虛擬模特兒編輯器</translation>
    </message>
    <message>
        <source>Unit  </source>
        <translation>單位  </translation>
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
        <translation>釐米</translation>
    </message>
    <message>
        <source>Milimeter</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Avatar Size File</source>
        <translation>虛擬模特兒尺寸檔案</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>AVATAR STYLE</source>
        <translation>虛擬模特兒樣式</translation>
    </message>
    <message>
        <source>AVATAR SIZE</source>
        <translation>虛擬模特兒尺寸</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Do you want to keep the current setting at start-up?</source>
        <translation>是否在啟動時保留當前設定？</translation>
    </message>
</context>
<context>
    <name>DialogAvatarSizingLoader</name>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Invalid Joint Index: </source>
        <translation>關節索引無效: </translation>
    </message>
    <message>
        <source>Select Body first.</source>
        <translation>請先選擇人體。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>載入失敗</translation>
    </message>
    <message>
        <source>Completed succesfully</source>
        <translation>已成功完成</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Load Avatar Size File</source>
        <translation>載入虛擬模特兒尺寸檔案</translation>
    </message>
    <message>
        <source>Main Skin Controller</source>
        <translation>主皮膚控制器</translation>
    </message>
    <message>
        <source>Body Space</source>
        <translation>人體空間</translation>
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
        <translation>長度測量值</translation>
    </message>
    <message>
        <source>Width Measurements</source>
        <translation>寬度測量值</translation>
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
        <translation>關節索引列表</translation>
    </message>
    <message>
        <source>Avatar Joint List</source>
        <translation>虛擬模特兒關節列表</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>頂點數</translation>
    </message>
    <message>
        <source>Joint Index 0</source>
        <translation>關節索引 0</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>關節名稱 0</translation>
    </message>
    <message>
        <source>Joint Index 1</source>
        <translation>關節索引 1</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>關節名稱 1</translation>
    </message>
    <message>
        <source>Width Index</source>
        <translation>寬度索引</translation>
    </message>
    <message>
        <source>Width Name</source>
        <translation>寬度名稱</translation>
    </message>
    <message>
        <source>All measurements shoulde be given in milimeter as the default unit is milimeter.</source>
        <translation>預設單位為毫米，所有測量值都應以毫米為單位輸入。</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Load Body File (.dae)</source>
        <translation>載入人體檔案 (.dae)</translation>
    </message>
    <message>
        <source>Set Current Body</source>
        <translation>設為當前人體</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Load Body Segment File (.dae)</source>
        <translation>載入人體分段檔案 (.dae)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>虛擬模特兒尺寸載入器</translation>
    </message>
    <message>
        <source>Fix First Joint</source>
        <translation>固定第一個關節</translation>
    </message>
    <message>
        <source>Measurement List</source>
        <translation>測量列表</translation>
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
        <translation>儲存圖片</translation>
    </message>
    <message>
        <source>New Colorway</source>
        <translation>新建配色</translation>
    </message>
    <message>
        <source>Rename Colorway</source>
        <translation>重新命名配色</translation>
    </message>
    <message>
        <source>Delete Colorway</source>
        <translation>刪除配色</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>VIEWER</source>
        <translation>檢視器</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Colorway Viewer</source>
        <translation>配色檢視器</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>配色編輯器</translation>
    </message>
    <message>
        <source>Colorway Name</source>
        <translation>配色名稱</translation>
    </message>
</context>
<context>
    <name>DialogCoordinationViewer</name>
    <message>
        <source>Colorway Viewer</source>
        <translation>配色檢視器</translation>
    </message>
</context>
<context>
    <name>DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Offset as Internal Line</source>
        <translation>偏移為內部線</translation>
    </message>
</context>
<context>
    <name>DialogCreateBTNPreset</name>
    <message>
        <source>Create Button File</source>
        <translation>建立鈕釦檔案</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <translation>自定義鈕釦</translation>
    </message>
    <message>
        <source>Create Buttonhole File</source>
        <translation>建立釦眼檔案</translation>
    </message>
    <message>
        <source>Custom Buttonhole</source>
        <translation>自定義釦眼</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>OBJ Files (*.obj)</source>
        <translation>OBJ 檔案 (*.obj)</translation>
    </message>
    <message>
        <source>Invalid OBJ file path.</source>
        <translation>OBJ 檔案路徑無效。</translation>
    </message>
    <message>
        <source>BTH Files (*.bth)</source>
        <translation>BTH 檔案 (*.bth)</translation>
    </message>
    <message>
        <source>BTN Files (*.btn)</source>
        <translation>BTN 檔案 (*.btn)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Buttonhole successfully created.</source>
        <translation>釦眼建立成功。</translation>
    </message>
    <message>
        <source>Failed to create Buttonhole.</source>
        <translation>建立釦眼失敗。</translation>
    </message>
    <message>
        <source>Button successfully created.</source>
        <translation>鈕釦建立成功。</translation>
    </message>
    <message>
        <source>Failed to create Button.</source>
        <translation>建立鈕釦失敗。</translation>
    </message>
</context>
<context>
    <name>DialogCreateButtonHeadHole</name>
    <message>
        <source>Add Button</source>
        <translation>新增鈕釦</translation>
    </message>
    <message>
        <source>Add Buttonhole</source>
        <translation>新增釦眼</translation>
    </message>
</context>
<context>
    <name>DialogFileInfo</name>
    <message>
        <source>Garment ID</source>
        <translation>服裝 ID</translation>
    </message>
</context>
<context>
    <name>DialogFormatBackground</name>
    <message>
        <source>Background Image</source>
        <translation>背景圖片</translation>
    </message>
</context>
<context>
    <name>DialogGraphicOption</name>
    <message>
        <source>Graphic Options</source>
        <translation>圖形選項</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>顯示陰影</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>使用著色器</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>使用 VBO</translation>
    </message>
    <message>
        <source>Antialising</source>
        <translation>抗鋸齒</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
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
        <translation>不再顯示</translation>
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
        <translation>橫向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縱向</translation>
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
        <translation>虛擬模特兒</translation>
    </message>
    <message>
        <source>Manikin</source>
        <translation>人臺</translation>
    </message>
    <message>
        <source>Garment only</source>
        <translation>僅服裝</translation>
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
        <translation>無</translation>
    </message>
    <message>
        <source>Exit HQRender after rendering</source>
        <translation>彩現後結束 HQRender</translation>
    </message>
    <message>
        <source>Output Image</source>
        <translation>輸出圖片</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>寬高比</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>取樣數</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>場景</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Specify HQRender EXE File</source>
        <translation>指定 HQRender EXE 檔案</translation>
    </message>
    <message>
        <source>EXE File (*.exe)</source>
        <translation>EXE 檔案 (*.exe)</translation>
    </message>
    <message>
        <source>Specify Output Image</source>
        <translation>指定輸出圖片</translation>
    </message>
    <message>
        <source>PNG File (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>Invalid HQRender Executable path</source>
        <translation>HQRender 可執行檔案路徑無效</translation>
    </message>
    <message>
        <source>No output image path specified. Please specify the output image path.</source>
        <translation>未指定輸出圖片路徑。請指定輸出圖片路徑。</translation>
    </message>
</context>
<context>
    <name>DialogImportDXF</name>
    <message>
        <source>DXF Import Options</source>
        <translation>DXF 匯入選項</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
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
        <translation>釐米</translation>
    </message>
    <message>
        <source>Decimeter</source>
        <translation>分米</translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation>縮放 (%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>90 Clockwise</source>
        <translation>順時針 90°</translation>
    </message>
    <message>
        <source>90 Counter-clockwise</source>
        <translation>逆時針 90°</translation>
    </message>
    <message>
        <source>Swap Outline</source>
        <translation>交換輪廓</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>自動描摹</translation>
    </message>
    <message>
        <source>Curve Point Count</source>
        <translation>曲線點數</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>DialogImportOBJ</name>
    <message>
        <source>Animation data will be ignored if multiple objects are exported.</source>
        <translation>匯出多個物件時將忽略動畫資料。</translation>
    </message>
    <message>
        <source>Material data will be ignored if a single object is exported.</source>
        <translation>匯出單個物件時將忽略材質資料。</translation>
    </message>
    <message>
        <source>Import COLLADA Avatar</source>
        <translation>匯入 COLLADA 虛擬模特兒</translation>
    </message>
    <message>
        <source>Import OBJ Avatar</source>
        <translation>匯入 OBJ 虛擬模特兒</translation>
    </message>
    <message>
        <source>Load COLLADA Scenes/Props</source>
        <translation>載入 COLLADA 場景/道具</translation>
    </message>
    <message>
        <source>Load OBJ Scenes/Props</source>
        <translation>載入 OBJ 場景/道具</translation>
    </message>
    <message>
        <source>Load Morph Target</source>
        <translation>載入變形目標</translation>
    </message>
    <message>
        <source>Import OBJ To Garment</source>
        <translation>將 OBJ 匯入為服裝</translation>
    </message>
    <message>
        <source>Import COLLADA</source>
        <translation>匯入 COLLADA</translation>
    </message>
    <message>
        <source>Import OBJ</source>
        <translation>匯入 OBJ</translation>
    </message>
    <message>
        <source>Import Maya Cache (.mc)</source>
        <translation>匯入 Maya 快取 (.mc)</translation>
    </message>
    <message>
        <source>Import Point Cache (.pc2)</source>
        <translation>匯入 Point Cache (.pc2)</translation>
    </message>
    <message>
        <source>Import MDD Cache (.mdd)</source>
        <translation>匯入 MDD 快取 (.mdd)</translation>
    </message>
    <message>
        <source>Load STL</source>
        <translation>載入 STL</translation>
    </message>
    <message>
        <source>Load STL Avatar</source>
        <translation>載入 STL 虛擬模特兒</translation>
    </message>
    <message>
        <source>Import FBX</source>
        <translation>匯入 FBX</translation>
    </message>
    <message>
        <source>Export FBX</source>
        <translation>匯出 FBX</translation>
    </message>
    <message>
        <source>Export OBJ</source>
        <translation>匯出 OBJ</translation>
    </message>
    <message>
        <source>Export OBJ Animation</source>
        <translation>匯出 OBJ 動畫</translation>
    </message>
    <message>
        <source>Export Maya Cache (.mc)</source>
        <translation>匯出 Maya 快取 (.mc)</translation>
    </message>
    <message>
        <source>Export Point Cache (.pc2)</source>
        <translation>匯出 Point Cache (.pc2)</translation>
    </message>
    <message>
        <source>Export MDD Cache (.mdd)</source>
        <translation>匯出 MDD 快取 (.mdd)</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>釐米</translation>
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
        <translation>Poser 單位（8 ft）</translation>
    </message>
    <message>
        <source>Poser units of 8.6 ft</source>
        <translation>Poser 單位（8.6 ft）</translation>
    </message>
    <message>
        <source>units of %1 mm</source>
        <translation>%1 mm 單位</translation>
    </message>
    <message>
        <source>Coordinates in the file: %1</source>
        <translation>檔案中的座標：%1</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>服裝</translation>
    </message>
</context>
<context>
    <name>DialogMultiview</name>
    <message>
        <source>Multiview</source>
        <translation>多檢視</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>3D Garment Window Size</source>
        <translation>3D 服裝視窗大小</translation>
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
        <translation>自定義</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縱向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>畫素</translation>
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
        <translation>釐米</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Width </source>
        <translation>寬度 </translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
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
        <translation>分別儲存圖片</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>View Count</source>
        <translation>檢視數</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>佈局</translation>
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
        <translation>重設</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>儲存</translation>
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
        <translation>3D 視窗</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>請輸入大於 10 的值。</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>畫素</translation>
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
        <translation>釐米</translation>
    </message>
    <message>
        <source>Please adjust the width value below</source>
        <translation>請調整下方的寬度值</translation>
    </message>
    <message>
        <source>, or modify the resolution below </source>
        <translation>，或修改下方的解析度 </translation>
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
        <translation>專案檔案</translation>
    </message>
    <message>
        <source>PSP Folder</source>
        <translation>PSP 資料夾</translation>
    </message>
    <message>
        <source>MSTP Folder</source>
        <translation>MSTP 資料夾</translation>
    </message>
    <message>
        <source>SAP Folder</source>
        <translation>SAP 資料夾</translation>
    </message>
    <message>
        <source>SMP Folder</source>
        <translation>SMP 資料夾</translation>
    </message>
    <message>
        <source>AutoSave Folder</source>
        <translation>自動儲存資料夾</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>臨時資料夾</translation>
    </message>
    <message>
        <source>Custom Palette Folder</source>
        <translation>自定義調色盤資料夾</translation>
    </message>
    <message>
        <source>The program must be restarted for the changes to take effect.</source>
        <translation>必須重新啟動程式才能使更改生效。</translation>
    </message>
    <message>
        <source>Reset user settings?</source>
        <translation>是否重設使用者設定？</translation>
    </message>
    <message>
        <source>This Shortcut already exists. Replace the existing Shortcut Key?</source>
        <translation>此快捷鍵已存在。是否替換現有快捷鍵？</translation>
    </message>
    <message>
        <source>This key cannot be registered as a shortcut.</source>
        <translation>此鍵無法註冊為快捷鍵。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>彈出選單</translation>
    </message>
    <message>
        <source>Permission access denied to the selected folder. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>無權訪問所選資料夾。請選擇其他資料夾儲存臨時檔案。程式正常執行需要臨時資料夾。</translation>
    </message>
    <message>
        <source>This setting is set to </source>
        <translation>此設定已設為 </translation>
    </message>
    <message>
        <source> and cannot be applied.</source>
        <translation> ，無法應用。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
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
        <translation>Alt + 滑鼠左鍵</translation>
    </message>
    <message>
        <source>Right Mouse Button</source>
        <translation>滑鼠右鍵</translation>
    </message>
    <message>
        <source>Middle Mouse Button</source>
        <translation>滑鼠中鍵</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>使用者設定</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷鍵</translation>
    </message>
    <message>
        <source>Graphic Options</source>
        <translation>圖形選項</translation>
    </message>
    <message>
        <source>View Controls</source>
        <translation>檢視控制</translation>
    </message>
    <message>
        <source>Default Files</source>
        <translation>預設檔案</translation>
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
        <translation>快捷鍵</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>使用著色器</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>顯示陰影</translation>
    </message>
    <message>
        <source>Use Normal Map</source>
        <translation>使用法線貼圖</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>使用 VBO</translation>
    </message>
    <message>
        <source>ANTIALIASING</source>
        <translation>抗鋸齒</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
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
        <translation>需要重新啟動程式才能使更改生效。</translation>
    </message>
    <message>
        <source>PAN</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>User Preset</source>
        <translation>使用者預設</translation>
    </message>
    <message>
        <source>Default Preset</source>
        <translation>預設預設</translation>
    </message>
    <message>
        <source>Maya Preset</source>
        <translation>Maya 預設</translation>
    </message>
    <message>
        <source>3ds Max Preset</source>
        <translation>3ds Max 預設</translation>
    </message>
    <message>
        <source>Style Cad Preset</source>
        <translation>Style Cad 預設</translation>
    </message>
    <message>
        <source>Tablet Preset</source>
        <translation>數位板預設</translation>
    </message>
    <message>
        <source>Axis Movement Key</source>
        <translation>軸移動鍵</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>縮放</translation>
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
        <translation>向後</translation>
    </message>
    <message>
        <source>ROTATE (3D Garment Window Only)</source>
        <translation>旋轉（僅限 3D 服裝視窗）</translation>
    </message>
    <message>
        <source>POP-UP</source>
        <translation>彈出選單</translation>
    </message>
    <message>
        <source>Avatar &amp; Garment</source>
        <translation>虛擬模特兒 &amp; 服裝</translation>
    </message>
    <message>
        <source>Project File (*.ZPrj)</source>
        <translation>專案檔案 (*.ZPrj)</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材質</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>布料</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>物理屬性</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>線跡樣式</translation>
    </message>
    <message>
        <source>Topstitch (*.MSTP)</source>
        <translation>明線 (*.MSTP)</translation>
    </message>
    <message>
        <source>Seam Allowance &amp; Puckering (*.SAP)</source>
        <translation>縫份 &amp; 起皺 (*.SAP)</translation>
    </message>
    <message>
        <source>Simulation Property</source>
        <translation>模擬屬性</translation>
    </message>
    <message>
        <source>Simulation Property (*.smp)</source>
        <translation>模擬屬性 (*.smp)</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>自動儲存</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>檔案路徑</translation>
    </message>
    <message>
        <source>Folder Path</source>
        <translation>資料夾路徑</translation>
    </message>
    <message>
        <source>Custom Color Palette</source>
        <translation>自定義調色盤</translation>
    </message>
    <message>
        <source>Palette File (*.aco)</source>
        <translation>調色盤檔案 (*.aco)</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>Default Arrangement Shape Type</source>
        <translation>預設排列形狀型別</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>彎曲</translation>
    </message>
    <message>
        <source>Default Arrangement Point Size</source>
        <translation>預設排列點大小</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>版片</translation>
    </message>
    <message>
        <source>Default Particle Distance</source>
        <translation>預設粒子間距</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>四邊形</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>釐米</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Keep the latest stitch properties</source>
        <translation>保留最新的線跡屬性</translation>
    </message>
    <message>
        <source>View Point</source>
        <translation>視點</translation>
    </message>
    <message>
        <source>Default AxisY Position</source>
        <translation>預設 Y 軸位置</translation>
    </message>
    <message>
        <source>Default AxisX Angle</source>
        <translation>預設 X 軸角度</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>操縱器</translation>
    </message>
    <message>
        <source>Unified Gizmo</source>
        <translation>統一操縱器</translation>
    </message>
    <message>
        <source>Divided Gizmo: Select(Q), Move(W), Rotate(E)</source>
        <translation>分離操縱器：選擇(Q)、移動(W)、旋轉(E)</translation>
    </message>
    <message>
        <source>Selecting the Divided Gizmo will override any existing shortcuts associated with the Q,W, and E</source>
        <translation>選擇分離操縱器將覆蓋與 Q、W 和 E 關聯的所有現有快捷鍵</translation>
    </message>
</context>
<context>
    <name>DialogSaveHtml</name>
    <message>
        <source>Turntable For Web</source>
        <translation>網頁轉檯</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>畫素</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Navigation Type</source>
        <translation>導航型別</translation>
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
        <translation>選項</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>透明背景</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>請輸入大於 10 的值。</translation>
    </message>
</context>
<context>
    <name>DialogSelectSize</name>
    <message>
        <source>Import Pattern</source>
        <translation>匯入版片</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Don&apos;t Rotate</source>
        <translation>不旋轉</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>順時針旋轉</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>逆時針旋轉</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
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
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>選擇器</translation>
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
        <translation>當前檢視</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>多檢視</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>指定給所選版片</translation>
    </message>
</context>
<context>
    <name>FabricListWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>指定給新布料</translation>
    </message>
    <message>
        <source>Failed to start the Webcam.</source>
        <translation>無法啟動網路攝像頭。</translation>
    </message>
    <message>
        <source>Failed to get a picture from the Webcam.</source>
        <translation>無法從網路攝像頭獲取影象。</translation>
    </message>
</context>
<context>
    <name>FabricPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Roll Width</source>
        <translation>幅寬</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>物理屬性</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>布料</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材質</translation>
    </message>
    <message>
        <source>Reset Material</source>
        <translation>重設材質</translation>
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
        <source>Side</source>
        <translation>面</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
</context>
<context>
    <name>FabricSelectorWidget</name>
    <message>
        <source>Style</source>
        <translation>樣式</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>布料</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>The specified path for Favorites is incorrect for this version. Migrate Favorites from the previous version? Folders previously added to Favorites will not be affected.</source>
        <translation>為我的最愛指定的路徑不適用於此版本。是否從之前的版本遷移我的最愛？之前新增到我的最愛的資料夾不受影響。</translation>
    </message>
    <message>
        <source>Migration has been completed.</source>
        <translation>遷移已完成。</translation>
    </message>
</context>
<context>
    <name>FinderFavoriteList</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select  Folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Do you want to delete favorites?</source>
        <translation>是否刪除我的最愛？</translation>
    </message>
    <message>
        <source>Do you want to reset favorites?</source>
        <translation>是否重設我的最愛？</translation>
    </message>
</context>
<context>
    <name>FinderListWidgetItem</name>
    <message>
        <source>Copy the path</source>
        <translation>複製路徑</translation>
    </message>
</context>
<context>
    <name>FinderView</name>
    <message>
        <source>The folder assigned to Favorites does not exist.  The contents of the folder cannot be viewed.</source>
        <translation>分配給我的最愛的資料夾不存在。無法檢視該資料夾的內容。</translation>
    </message>
</context>
<context>
    <name>FinderViewFileProvider</name>
    <message>
        <source>Cannot move to the root folder.</source>
        <translation>無法移動到根資料夾。</translation>
    </message>
    <message>
        <source>No read permission.</source>
        <translation>沒有讀取權限。</translation>
    </message>
    <message>
        <source>Please drop image files onto a pattern.</source>
        <translation>請將圖片檔案拖放到版片上。</translation>
    </message>
    <message>
        <source>File type not supported.</source>
        <translation>不支援的檔案型別。</translation>
    </message>
</context>
<context>
    <name>ImportOBJ</name>
    <message>
        <source>Import OBJ</source>
        <translation>匯入 OBJ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Single Object</source>
        <translation>單個物件</translation>
    </message>
    <message>
        <source>Multiple Objects</source>
        <translation>多個物件</translation>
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
        <translation>焊接所選版片</translation>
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
        <translation>統一 UV 座標</translation>
    </message>
    <message>
        <source>Include Internal Shape</source>
        <translation>包含內部圖形</translation>
    </message>
    <message>
        <source>Load as Avatar</source>
        <translation>載入為虛擬模特兒</translation>
    </message>
    <message>
        <source>Load as Scenes &amp;&amp; Props</source>
        <translation>載入為場景 &amp;&amp; 道具</translation>
    </message>
    <message>
        <source>Load as Morph Target</source>
        <translation>載入為變形目標</translation>
    </message>
    <message>
        <source>Morphing Frame Count</source>
        <translation>變形幀數</translation>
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
        <translation>相機</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>燈光</translation>
    </message>
    <message>
        <source>Cloth Animation</source>
        <translation>布料動畫</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>Cache Animation(MC)</source>
        <translation>快取動畫 (MC)</translation>
    </message>
    <message>
        <source>mm (Default)</source>
        <translation>mm（預設）</translation>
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
        <translation>自動縮放</translation>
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
        <translation>反轉</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>全部區間</translation>
    </message>
    <message>
        <source>Play Region Only</source>
        <translation>僅播放區間</translation>
    </message>
    <message>
        <source>Save with Texture Files (.zip)</source>
        <translation>連同紋理檔案儲存 (.zip)</translation>
    </message>
    <message>
        <source>Save with Meta Data (.xml)</source>
        <translation>連同元資料儲存 (.xml)</translation>
    </message>
    <message>
        <source>Diffuse Color Combined on Texture</source>
        <translation>將漫反射顏色合併到紋理</translation>
    </message>
    <message>
        <source>Exclude Ambient Color (for Modo)</source>
        <translation>排除環境色（用於 Modo）</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>PageMaterial</name>
    <message>
        <source>Use Same Material as Front</source>
        <translation>使用與正面相同的材質</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>紋理</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>法線貼圖</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>去飽和度</translation>
    </message>
    <message>
        <source>Shadow Intensity</source>
        <translation>陰影強度</translation>
    </message>
    <message>
        <source>Shadow Brightness</source>
        <translation>陰影亮度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>高光顏色</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>光澤度</translation>
    </message>
    <message>
        <source>Specular Map</source>
        <translation>高光貼圖</translation>
    </message>
    <message>
        <source>Emission Color</source>
        <translation>自發光顏色</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>漫反射顏色</translation>
    </message>
    <message>
        <source>Diffuse Map</source>
        <translation>漫反射貼圖</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>環境色</translation>
    </message>
    <message>
        <source>Ambient Map</source>
        <translation>環境貼圖</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>紋理變換</translation>
    </message>
</context>
<context>
    <name>PagePhysical</name>
    <message>
        <source>Stretch-Weft</source>
        <translation>緯向拉伸</translation>
    </message>
    <message>
        <source>Stiffness (g/s2)</source>
        <translation>剛度 (g/s2)</translation>
    </message>
    <message>
        <source>Stretch-Warp</source>
        <translation>經向拉伸</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Bending-Weft</source>
        <translation>緯向彎曲</translation>
    </message>
    <message>
        <source>Bending-Warp</source>
        <translation>經向彎曲</translation>
    </message>
    <message>
        <source>Buckling Ratio-Weft</source>
        <translation>緯向屈曲比</translation>
    </message>
    <message>
        <source>Length Ratio [0~1]</source>
        <translation>長度比 [0~1]</translation>
    </message>
    <message>
        <source>Buckling Ratio-Warp</source>
        <translation>經向屈曲比</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Weft</source>
        <translation>緯向屈曲剛度</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Warp</source>
        <translation>經向屈曲剛度</translation>
    </message>
    <message>
        <source>Internal Damping</source>
        <translation>內部阻尼</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Friction Coefficient</source>
        <translation>摩擦係數</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳細資訊</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>儲存檔案失敗。</translation>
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
        <translation>起皺預設</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>紋理</translation>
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
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Normal Map Angle</source>
        <translation>法線貼圖角度</translation>
    </message>
    <message>
        <source>Normal Map Width</source>
        <translation>法線貼圖寬度</translation>
    </message>
    <message>
        <source>Normal Map Height</source>
        <translation>法線貼圖高度</translation>
    </message>
    <message>
        <source>Specular Map Angle</source>
        <translation>高光貼圖角度</translation>
    </message>
    <message>
        <source>Specular Map Width</source>
        <translation>高光貼圖寬度</translation>
    </message>
    <message>
        <source>Specular Map Height</source>
        <translation>高光貼圖高度</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>鎖定寬高比</translation>
    </message>
</context>
<context>
    <name>PatternPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>摺疊</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>摺疊強度</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>摺疊角度</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>摺疊彩現</translation>
    </message>
    <message>
        <source>Selected Line</source>
        <translation>所選線</translation>
    </message>
    <message>
        <source>2D Line Length</source>
        <translation>2D 線長</translation>
    </message>
    <message>
        <source>    + Symmetric Line Length</source>
        <translation>    + 對稱線長</translation>
    </message>
    <message>
        <source>3D Line Length</source>
        <translation>3D 線長</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>彈性</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Segment Length</source>
        <translation>線段長度</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>總長度</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>壓膠條</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>寬度 (mm)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>彎曲側幾何形狀</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>曲率 (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>雙面</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>模擬屬性</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>粒子間距 (mm)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>層</translation>
    </message>
    <message>
        <source>Shrinkage Weft</source>
        <translation>緯向收縮</translation>
    </message>
    <message>
        <source>Shrinkage Warp</source>
        <translation>經向收縮</translation>
    </message>
    <message>
        <source>Thickness - Simulation (mm)</source>
        <translation>厚度 - 模擬 (mm)</translation>
    </message>
    <message>
        <source>Thickness - Rendering (mm)</source>
        <translation>厚度 - 彩現 (mm)</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>布料</translation>
    </message>
    <message>
        <source>Grain Direction</source>
        <translation>布紋方向</translation>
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
        <translation>網格型別</translation>
    </message>
    <message>
        <source>Face Count</source>
        <translation>面數</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>頂點數</translation>
    </message>
    <message>
        <source>Input a value higher than 0.</source>
        <translation>請輸入大於 0 的值。</translation>
    </message>
    <message>
        <source>Particle Distance is below 5mm. It slows down the simulation. Continue?</source>
        <translation>粒子間距小於 5mm，會使模擬變慢。是否繼續？</translation>
    </message>
    <message>
        <source>When Layer settings are applied to patterns, they will be indicated in fluorescent green. Once the garments are draped in the desired order, please change the Layer values back to 0 for stable Simulation. </source>
        <translation>對版片應用層設定後，版片將以熒光綠顯示。服裝按所需順序懸垂後，請將層值改回 0，以保證模擬穩定。 </translation>
    </message>
    <message>
        <source> (Once the desired Simulation has been achieved, returning the Layer values back to 0 will not effect the drape of the garment.)</source>
        <translation> （達到所需的模擬效果後，將層值改回 0 不會影響服裝的懸垂效果。）</translation>
    </message>
    <message>
        <source>Bond/Skive</source>
        <translation>黏合/削薄</translation>
    </message>
    <message>
        <source>Bond</source>
        <translation>黏合</translation>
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
        <translation>確定</translation>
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
        <translation>後</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>3/4 檢視</translation>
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
        <translation>自定義</translation>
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
        <translation>不再顯示</translation>
    </message>
</context>
<context>
    <name>PreviewNoticeWindow</name>
    <message>
        <source>NEW IN VD5</source>
        <translation>VD5 新增內容</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再顯示</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Import xTex File</source>
        <translation>匯入 xTex 檔案</translation>
    </message>
    <message>
        <source>Displacement Map / Alpha Map is not supported.</source>
        <translation>不支援置換貼圖 / Alpha 貼圖。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Vizoo .xTex Files (*.xTex)</source>
        <translation>Vizoo .xTex 檔案 (*.xTex)</translation>
    </message>
    <message>
        <source>See More</source>
        <translation>檢視更多</translation>
    </message>
    <message>
        <source>Fit UV Guide to Selected</source>
        <translation>使 UV 參考適合所選</translation>
    </message>
    <message>
        <source>Lock/Unlock UV Guide</source>
        <translation>鎖定/解鎖 UV 參考</translation>
    </message>
    <message>
        <source>Thread Length (mm)</source>
        <translation>線長 (mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>線長 (cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>線長 (inch)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材質</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>線長</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>寬度 (mm)</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>粒子間距 (mm)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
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
        <source>Face</source>
        <translation>面</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>紋理變換</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>鎖定寬高比</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>矩陣</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>排列包圍體</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>風</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>燈光</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>元素型別</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>摺疊強度</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>摺疊角度</translation>
    </message>
    <message>
        <source>Sewing Line Type</source>
        <translation>縫紉線型別</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>啟用</translation>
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
        <translation>關節名稱 0</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>關節名稱 1</translation>
    </message>
    <message>
        <source>Radius X</source>
        <translation>半徑 X</translation>
    </message>
    <message>
        <source>Radius Y</source>
        <translation>半徑 Y</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>Activate Grid</source>
        <translation>啟用網格</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Activate Snapping</source>
        <translation>啟用吸附</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>版片名稱</translation>
    </message>
    <message>
        <source>Base Line</source>
        <translation>基準線</translation>
    </message>
    <message>
        <source>Seam Line Length</source>
        <translation>縫合線長度</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>Picking Point</source>
        <translation>拾取點</translation>
    </message>
    <message>
        <source>Arrow Key Movement</source>
        <translation>方向鍵移動</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Decay [0 ~ 100]</source>
        <translation>衰減 [0 ~ 100]</translation>
    </message>
    <message>
        <source>Frequency (sec)</source>
        <translation>頻率（秒）</translation>
    </message>
    <message>
        <source>Turbulence [0 ~ 100]</source>
        <translation>湍流 [0 ~ 100]</translation>
    </message>
    <message>
        <source>Light Type</source>
        <translation>燈光型別</translation>
    </message>
    <message>
        <source>Position/Direction</source>
        <translation>位置/方向</translation>
    </message>
    <message>
        <source>Attached On Camera</source>
        <translation>附著到相機</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>環境色</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>漫反射顏色</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>高光顏色</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>視野</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>測量型別</translation>
    </message>
    <message>
        <source>Measurement Infomation</source>
        <translation>測量資訊</translation>
    </message>
    <message>
        <source>Basic Length</source>
        <translation>基本長度</translation>
    </message>
    <message>
        <source>Surface Length</source>
        <translation>表面長度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>物件</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>物件型別</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Axis Conversion</source>
        <translation>軸轉換</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Select All Patterns</source>
        <translation>選擇全部版片</translation>
    </message>
    <message>
        <source>Select All Avatars</source>
        <translation>選擇全部虛擬模特兒</translation>
    </message>
    <message>
        <source>Select All Graphics</source>
        <translation>選擇全部圖形</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>適合</translation>
    </message>
    <message>
        <source>Failed to read the xTex file.</source>
        <translation>無法讀取 xTex 檔案。</translation>
    </message>
</context>
<context>
    <name>QtView2D</name>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>僅在模擬模式下才能指定紋理。</translation>
    </message>
    <message>
        <source>Internal shapes should be placed inside a pattern.</source>
        <translation>內部圖形應放在版片內部。</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>新增圖形</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Offset value should be greater than</source>
        <translation>偏移值應大於</translation>
    </message>
    <message>
        <source>A circle needs a diameter greater than 0.</source>
        <translation>圓形的直徑必須大於 0。</translation>
    </message>
</context>
<context>
    <name>QtView3D</name>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Avatar motion has been interrupted. Restart the motion?</source>
        <translation>虛擬模特兒動作已中斷。是否重新開始動作？</translation>
    </message>
    <message>
        <source>Garment simulation is currently turned off. Do you want to Simulate?</source>
        <translation>服裝模擬當前已關閉。是否進行模擬？</translation>
    </message>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>僅在模擬模式下才能指定紋理。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>新增圖形</translation>
    </message>
</context>
<context>
    <name>QtViewHQ</name>
    <message>
        <source>Reflecting the scene</source>
        <translation>正在反映場景</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>儲存圖片失敗</translation>
    </message>
    <message>
        <source>The render window draws with the external renderer %1, which is not installed: it was looked for at %2.</source>
        <translation>彩現視窗使用外部彩現器 %1 繪製，但它未安裝：已在 %2 中查詢。</translation>
    </message>
</context>
<context>
    <name>RenderPropertyWidget</name>
    <message>
        <source>Render</source>
        <translation>彩現</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>圖片大小</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Width (Pixels)</source>
        <translation>寬度（畫素）</translation>
    </message>
    <message>
        <source>Height (Pixels)</source>
        <translation>高度（畫素）</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Resolution (ppi)</source>
        <translation>解析度 (ppi)</translation>
    </message>
    <message>
        <source>Render Quality</source>
        <translation>彩現品質</translation>
    </message>
    <message>
        <source>Quality (%)</source>
        <translation>品質 (%)</translation>
    </message>
    <message>
        <source>Antialiasing Samples</source>
        <translation>抗鋸齒取樣數</translation>
    </message>
    <message>
        <source>Max GI Bounce</source>
        <translation>最大 GI 反彈次數</translation>
    </message>
    <message>
        <source>Max MC Rays</source>
        <translation>最大 MC 光線數</translation>
    </message>
    <message>
        <source>Max IC Rays</source>
        <translation>最大 IC 光線數</translation>
    </message>
    <message>
        <source>Use Secondary Irradiance Cache</source>
        <translation>使用二次輻照度快取</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
</context>
<context>
    <name>SaveOption</name>
    <message>
        <source>Animation Save</source>
        <translation>動畫儲存</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>全部區間</translation>
    </message>
    <message>
        <source>Play Region only</source>
        <translation>僅播放區間</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>名稱</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>延長起點</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>延長終點</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻轉</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>彎曲</translation>
    </message>
    <message>
        <source>Stitch Style Direction</source>
        <translation>線跡樣式方向</translation>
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
        <translation>檔名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>擺放</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>測量</translation>
    </message>
</context>
<context>
    <name>ShapePropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>線長</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>彈性</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>摺疊</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>壓膠條</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>寬度 (mm)</translation>
    </message>
    <message>
        <source>Stretch (g/s^2)</source>
        <translation>拉伸 (g/s^2)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>彎曲側幾何形狀</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>曲率 (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>雙面</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>摺疊強度</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>摺疊角度</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>摺疊彩現</translation>
    </message>
</context>
<context>
    <name>SimulationPropertyWidget</name>
    <message>
        <source>Simulation Properties</source>
        <translation>模擬屬性</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Time Step</source>
        <translation>時間步長</translation>
    </message>
    <message>
        <source>Number of Simulation</source>
        <translation>模擬次數</translation>
    </message>
    <message>
        <source>CG Finish Condition</source>
        <translation>CG 結束條件</translation>
    </message>
    <message>
        <source>CG Iteration Count</source>
        <translation>CG 迭代次數</translation>
    </message>
    <message>
        <source>CG Residual</source>
        <translation>CG 殘差</translation>
    </message>
    <message>
        <source>Self Collision Iteration Count</source>
        <translation>自碰撞迭代次數</translation>
    </message>
    <message>
        <source>Air Damping</source>
        <translation>空氣阻尼</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>重力</translation>
    </message>
    <message>
        <source>Number Of CPU In Use</source>
        <translation>使用的 CPU 數</translation>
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
        <translation>虛擬模特兒與布料碰撞檢測</translation>
    </message>
    <message>
        <source>Triangle-Vertex</source>
        <translation>三角形-頂點</translation>
    </message>
    <message>
        <source>Vertex-Triangle</source>
        <translation>頂點-三角形</translation>
    </message>
    <message>
        <source>Self-Collision Detection</source>
        <translation>自碰撞檢測</translation>
    </message>
    <message>
        <source>Edge-Edge</source>
        <translation>邊-邊</translation>
    </message>
    <message>
        <source>Avoidance Stiffness</source>
        <translation>迴避剛度</translation>
    </message>
    <message>
        <source>Proximity Detection</source>
        <translation>接近檢測</translation>
    </message>
    <message>
        <source>Intersection Resolution</source>
        <translation>相交消除</translation>
    </message>
    <message>
        <source>Layer-Based Collision Detection</source>
        <translation>基於層的碰撞檢測</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
</context>
<context>
    <name>SketchPropertyWidget</name>
    <message>
        <source>Basic Information</source>
        <translation>基本資訊</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>描邊</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Line Type</source>
        <translation>線型</translation>
    </message>
</context>
<context>
    <name>StitchPropertyWidget</name>
    <message>
        <source>Use this Stitch</source>
        <translation>使用此線跡</translation>
    </message>
    <message>
        <source>Stitch Width</source>
        <translation>線跡寬度</translation>
    </message>
    <message>
        <source>Offset (in)</source>
        <translation>偏移 (in)</translation>
    </message>
    <message>
        <source>Length (SPI)</source>
        <translation>長度 (SPI)</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Thread Thickness</source>
        <translation>線粗細</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>面</translation>
    </message>
    <message>
        <source>Number of Lines</source>
        <translation>線數</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Puckering</source>
        <translation>起皺</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>線跡樣式</translation>
    </message>
    <message>
        <source>Length (Pick Interval)</source>
        <translation>長度（針距）</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Size-Cotton Count</source>
        <translation>粗細-棉支數</translation>
    </message>
    <message>
        <source>Ply </source>
        <translation>股數 </translation>
    </message>
    <message>
        <source>Size-Tex</source>
        <translation>粗細-特克斯</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertySelectorWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Stitch Style Property</source>
        <translation>線跡樣式屬性</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on a Topstitch.</source>
        <translation>線跡樣式必須放在明線上。</translation>
    </message>
    <message>
        <source>Invalid Stitch Style Property Index.</source>
        <translation>線跡樣式屬性索引無效。</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertyWidget</name>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Failed to save due to multiple selections. Only select one item.</source>
        <translation>由於選擇了多項，儲存失敗。請只選擇一項。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Failed to save STP File. Couldn&apos;t find the selected Stitch Style Property.</source>
        <translation>儲存 STP 檔案失敗。找不到所選的線跡樣式屬性。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>線跡樣式</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>線跡</translation>
    </message>
</context>
<context>
    <name>VLColorPalette</name>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>吸管</translation>
    </message>
    <message>
        <source>Custom Palette cannot be saved.</source>
        <translation>無法儲存自定義調色盤。</translation>
    </message>
    <message>
        <source>Press OK to select a folder to save the Custom Palette.</source>
        <translation>按“確定”選擇儲存自定義調色盤的資料夾。</translation>
    </message>
    <message>
        <source>Press Cancel to close the Color Dialog.</source>
        <translation>按“取消”關閉顏色對話方塊。</translation>
    </message>
    <message>
        <source>Save Custom Palette</source>
        <translation>儲存自定義調色盤</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchChip</name>
    <message>
        <source>Color Swatch Name</source>
        <translation>色板名稱</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchFileReader</name>
    <message>
        <source>The swatch file ends inside colour %1.</source>
        <translation>色板檔案在顏色 %1 內部結束。</translation>
    </message>
    <message>
        <source>The swatch file is too large.</source>
        <translation>色板檔案過大。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>儲存調色盤</translation>
    </message>
    <message>
        <source>Palette Files (*.aco)</source>
        <translation>調色盤檔案 (*.aco)</translation>
    </message>
    <message>
        <source>Failed to load the palette &quot;%1&quot;.
%2</source>
        <translation>無法載入調色盤「%1」。
%2</translation>
    </message>
    <message>
        <source>The file is no swatch file: it starts with neither version 1 nor 2.</source>
        <translation>該檔案不是色板檔案：它既不以版本 1 也不以版本 2 開頭。</translation>
    </message>
    <message>
        <source>The swatch file&apos;s count of blocks is damaged.</source>
        <translation>色板檔案的區塊數已損壞。</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>不支援 LAB 顏色型別。</translation>
    </message>
    <message>
        <source>It holds no colour this program can show.</source>
        <translation>其中沒有本程式能顯示的顏色。</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>資料夾不存在。</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>無法寫入該資料夾。</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPalette</name>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>不支援 LAB 顏色型別。</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPaletteFrame</name>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>複製到自定義調色盤</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing custom color swatches.</source>
        <translation>選擇“新建”將刪除現有的自定義色板。</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing custom color swatches.</source>
        <translation>選擇“新增”將保留現有的自定義色板。</translation>
    </message>
</context>
<context>
    <name>VLComboBox</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>VLCustomColorPalette</name>
    <message>
        <source>   ADD</source>
        <translation>   新增</translation>
    </message>
    <message>
        <source>Add to Custom Palette</source>
        <translation>新增到自定義調色盤</translation>
    </message>
    <message>
        <source>   DEL</source>
        <translation>   刪除</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>刪除顏色</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>開啟調色盤</translation>
    </message>
    <message>
        <source>Save as Palette</source>
        <translation>另存為調色盤</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>重設自定義調色盤</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing color swatches.</source>
        <translation>選擇“新建”將刪除現有色板。</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing color swatches.</source>
        <translation>選擇“新增”將保留現有色板。</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>不支援 LAB 顏色型別。</translation>
    </message>
    <message>
        <source>Success to save ACO file.</source>
        <translation>ACO 檔案儲存成功。</translation>
    </message>
    <message>
        <source>Failed to save ACO file. Try again.</source>
        <translation>儲存 ACO 檔案失敗。請重試。</translation>
    </message>
    <message>
        <source>Resetting the Custom Palette will delete existing color swatches.</source>
        <translation>重設自定義調色盤將刪除現有色板。</translation>
    </message>
    <message>
        <source>Reset the Custom Color Palette?</source>
        <translation>是否重設自定義調色盤？</translation>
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
        <translation>浮動</translation>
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
        <translation>請輸入大於 0 的值。</translation>
    </message>
</context>
<context>
    <name>VLEditImage</name>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
</context>
<context>
    <name>VLEditImageNormalMap</name>
    <message>
        <source>Normal map from the texture</source>
        <translation>從紋理生成法線貼圖</translation>
    </message>
</context>
<context>
    <name>VLPresetSelectWidget</name>
    <message>
        <source>Shape</source>
        <translation>形狀</translation>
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
        <translation>選擇全部相同屬性</translation>
    </message>
</context>
<context>
    <name>VLQTabWidgetEdit</name>
    <message>
        <source> Press &quot;+&quot; to add tabs.</source>
        <translation> 按“+”新增索引標籤。</translation>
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
        <translation>按 ESC 結束吸管。</translation>
    </message>
</context>
<context>
    <name>Velira::CheckToUpdate</name>
    <message>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳過</translation>
    </message>
    <message>
        <source>The web service named no download page.</source>
        <translation>網路服務未提供下載頁面。</translation>
    </message>
</context>
<context>
    <name>Velira::CommentBalloon</name>
    <message>
        <source>3D Window does not exist</source>
        <translation>3D 視窗不存在</translation>
    </message>
</context>
<context>
    <name>Velira::CrashHandleService</name>
    <message>
        <source>The program ended unexpectedly the last time it ran, and a crash report was written (%1). It holds the program&apos;s version and where in the program the crash happened, nothing of your work.

Send the crash report to the maker to help fix the problem?</source>
        <translation>程式上次執行時意外結束，已生成崩潰報告（%1）。報告只包含程式版本和程式中發生崩潰的位置，不含任何您的作品內容。

是否將崩潰報告發送給開發者以幫助解決問題？</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog3DGridBrightness</name>
    <message>
        <source>3D Grid Brightness</source>
        <translation>3D 網格亮度</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>座標軸</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>網格線</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>關於</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>About </source>
        <translation>關於 </translation>
    </message>
</context>
<context>
    <name>Velira::DialogComment</name>
    <message>
        <source>Comment</source>
        <translation>註釋</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Reverse Direction</source>
        <translation>反轉方向</translation>
    </message>
    <message>
        <source>Extend </source>
        <translation>延長 </translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateCircle</name>
    <message>
        <source>Create Circle</source>
        <translation>建立圓形</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直徑</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreatePolygon</name>
    <message>
        <source>Create Polygon</source>
        <translation>建立多邊形</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>CANCEl</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create Internal Polygon</source>
        <translation>建立內部多邊形</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateRectangle</name>
    <message>
        <source>Create Rectangle</source>
        <translation>建立矩形</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>文字編輯</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>註釋</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditScale</name>
    <message>
        <source>Transform</source>
        <translation>變換</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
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
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>開啟調色盤</translation>
    </message>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>複製到自定義調色盤</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>重設自定義調色盤</translation>
    </message>
    <message>
        <source>Please describe what you were working on when the problem occurred.</source>
        <translation>請描述問題發生時您正在進行的操作。</translation>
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
        <translation>載入姿勢 &amp; 尺寸</translation>
    </message>
    <message>
        <source>Do you want to load Pose and Size file too?</source>
        <translation>是否同時載入姿勢和尺寸檔案？</translation>
    </message>
    <message>
        <source>For the same Avatar</source>
        <translation>用於同一虛擬模特兒</translation>
    </message>
    <message>
        <source>For the different size Avatar</source>
        <translation>用於不同尺寸的虛擬模特兒</translation>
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
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Select load pose type.</source>
        <translation>請選擇載入姿勢型別。</translation>
    </message>
    <message>
        <source>Avatar Size + Joint Rotation &amp;&amp; Position</source>
        <translation>虛擬模特兒尺寸 + 關節旋轉 &amp;&amp; 位置</translation>
    </message>
    <message>
        <source>Joint Rotation</source>
        <translation>關節旋轉</translation>
    </message>
    <message>
        <source>Transition Animation</source>
        <translation>過渡動畫</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation> FPS</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>刪除</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>To the Start</source>
        <translation>到開頭</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>To the End</source>
        <translation>到結尾</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>迴圈</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Audio Video Interleave Video File (*.avi)</source>
        <translation>AVI 影片檔案 (*.avi)</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSelectSize</name>
    <message>
        <source>Multiple Sizes selected - Select only one size.</source>
        <translation>選擇了多個尺碼 - 請只選擇一個尺碼。</translation>
    </message>
    <message>
        <source>No Size selected - Select a Size.</source>
        <translation>未選擇尺碼 - 請選擇一個尺碼。</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSetLineLength</name>
    <message>
        <source>Split Line</source>
        <translation>分割線</translation>
    </message>
    <message>
        <source>Split into two lines</source>
        <translation>分割為兩條線</translation>
    </message>
    <message>
        <source>Shorter Line</source>
        <translation>較短的線</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Longer Line</source>
        <translation>較長的線</translation>
    </message>
    <message>
        <source>Split by length</source>
        <translation>按長度分割</translation>
    </message>
    <message>
        <source>Segment length</source>
        <translation>線段長度</translation>
    </message>
    <message>
        <source>Reverse direction</source>
        <translation>反轉方向</translation>
    </message>
    <message>
        <source>Uniform split</source>
        <translation>均勻分割</translation>
    </message>
    <message>
        <source>Number of lines</source>
        <translation>線數</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>總長度</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the length.</source>
        <translation>生成的線太短。請重新輸入長度。</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the number of segments.</source>
        <translation>生成的線太短。請重新輸入線段數。</translation>
    </message>
</context>
<context>
    <name>Velira::DialogTranslate</name>
    <message>
        <source>Create Sewing Line</source>
        <translation>建立縫紉線</translation>
    </message>
    <message>
        <source>Moving Distance</source>
        <translation>移動距離</translation>
    </message>
    <message>
        <source>Distance Moved</source>
        <translation>已移動距離</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>總長度</translation>
    </message>
</context>
<context>
    <name>Velira::DialogVideoCapture</name>
    <message>
        <source>Video Capture</source>
        <translation>影片錄製</translation>
    </message>
    <message>
        <source>Avatar Window size</source>
        <translation>虛擬模特兒視窗大小</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>當前大小</translation>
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
        <translation>自定義大小</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>畫素</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>順時針</translation>
    </message>
    <message>
        <source>Counter-Clockwise</source>
        <translation>逆時針</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Turntable Video Capture</source>
        <translation>轉檯影片錄製</translation>
    </message>
    <message>
        <source>Free-View Video Capture</source>
        <translation>自由檢視影片錄製</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog_Create_Dart</name>
    <message>
        <source>Create Dart</source>
        <translation>建立省道</translation>
    </message>
    <message>
        <source>Width (Left)</source>
        <translation>寬度（左）</translation>
    </message>
    <message>
        <source>Width (Right)</source>
        <translation>寬度（右）</translation>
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
        <translation>不執行程式後續啟動所傳遞的命令列：%1</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>無法讀取。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, which runs only from the program&apos;s own command line.</source>
        <translation>「%1」是測試選項，只能從程式本身的命令列執行。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the options a later start hands over.</source>
        <translation>「%1」不是後續啟動可傳遞的選項。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the full path of a file that exists.</source>
        <translation>「%1」不是現有檔案的完整路徑。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a file that exists, not &quot;%2&quot;.</source>
        <translation>「%1」需要現有檔案的完整路徑，而不是「%2」。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a garment (.zpac) or PacX (.pacx) file in a folder that exists, not &quot;%2&quot;.</source>
        <translation>「%1」需要現有資料夾中服裝 (.zpac) 或 PacX (.pacx) 檔案的完整路徑，而不是「%2」。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; with &quot;-Save_Images_In_8Directions&quot; needs the full path of a folder that exists, not &quot;%2&quot;.</source>
        <translation>與「-Save_Images_In_8Directions」一起使用時，「%1」需要現有資料夾的完整路徑，而不是「%2」。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a picture file (.png, .jpg, ...) in a folder that exists, not &quot;%2&quot;.</source>
        <translation>「%1」需要現有資料夾中影像檔案 (.png, .jpg, ...) 的完整路徑，而不是「%2」。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs two whole numbers from %2 to %3, not &quot;%4&quot;.</source>
        <translation>「%1」需要兩個從 %2 到 %3 的整數，而不是「%4」。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>「%1」需要一個從 %2 到 %3 的數字，而不是「%4」。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs 2, 8 or 25 sizes of four digits each, not &quot;%2&quot;.</source>
        <translation>「%1」需要 2、8 或 25 個各為四位數字的尺寸，而不是「%2」。</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>程式的命令列未執行：%1</translation>
    </message>
    <message>
        <source>it asks for more than %1 files to be opened.</source>
        <translation>它要求開啟超過 %1 個檔案。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, and the arguments after it are not the ones it takes.</source>
        <translation>「%1」是測試選項，其後的參數不是它所接受的參數。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of the program.</source>
        <translation>「%1」不是本程式的選項。</translation>
    </message>
</context>
<context>
    <name>Velira::InitializeApplication</name>
    <message>
        <source>The program is already running.</source>
        <translation>程式已在執行。</translation>
    </message>
    <message>
        <source>The web service has a page for you:
%1

Open it in the web browser?</source>
        <translation>網路服務為您提供了一個頁面：
%1

是否在網頁瀏覽器中開啟？</translation>
    </message>
    <message>
        <source>Each start of the program runs on its own, and a later start cannot hand its files to this one: %1</source>
        <translation>程式的每次啟動都獨立執行，之後的啟動無法將其檔案交給此程式：%1</translation>
    </message>
    <message>
        <source>it is longer than the %1 KB one start may hand over.</source>
        <translation>它超過了一次啟動可移交的 %1 KB。</translation>
    </message>
    <message>
        <source>the program that answered belongs to another user.</source>
        <translation>回應的程式屬於另一位使用者。</translation>
    </message>
    <message>
        <source>it did not answer. It may be ending; start the program again once it has.</source>
        <translation>它沒有回應。它可能正在結束；請在其結束後重新啟動程式。</translation>
    </message>
    <message>
        <source>The command line was not handed over to the running program: %1</source>
        <translation>命令列未移交給正在執行的程式：%1</translation>
    </message>
    <message>
        <source>one of its arguments is empty.</source>
        <translation>其中一個參數為空。</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>程式的命令列未執行：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option the program takes after &quot;%2&quot;.</source>
        <translation>「%1」不是本程式在「%2」之後接受的選項。</translation>
    </message>
</context>
<context>
    <name>Velira::LocalPeer</name>
    <message>
        <source>no runtime folder of this user&apos;s own could be had: XDG_RUNTIME_DIR names none that can be used, and the one in the temporary folder &quot;%1&quot; is missing, shared or another user&apos;s.</source>
        <translation>無法取得此使用者專屬的執行時資料夾：XDG_RUNTIME_DIR 未指定可用的資料夾，而暫存資料夾「%1」中的那個不存在、被共用或屬於另一位使用者。</translation>
    </message>
</context>
<context>
    <name>Velira::NumericEntryDialog</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>未設定接收報告的網路服務。</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>無法讀取檔案 %1。</translation>
    </message>
</context>
<context>
    <name>Velira::SketchWidget</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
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
        <translation>模擬工具列</translation>
    </message>
    <message>
        <source>Selection Toolbar</source>
        <translation>選擇工具列</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>疏縫工具列</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>排列工具列</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>動作工具列</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>虛擬模特兒膠帶工具列</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>測量工具列</translation>
    </message>
    <message>
        <source>3D Pattern Edit Toolbar</source>
        <translation>3D 版片編輯工具列</translation>
    </message>
    <message>
        <source>3D Sewing Toolbar</source>
        <translation>3D 縫紉工具列</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>紋理/圖形工具列</translation>
    </message>
    <message>
        <source>Press Toolbar</source>
        <translation>熨燙工具列</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>滾邊工具列</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>鈕釦工具列</translation>
    </message>
    <message>
        <source>Capture Toolbar</source>
        <translation>擷取工具列</translation>
    </message>
    <message>
        <source>3D Baseline Toolbar</source>
        <translation>3D 基準線工具列</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>草圖工具列</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>版片工具列</translation>
    </message>
    <message>
        <source>Sublayer Toolbar</source>
        <translation>子層工具列</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>UV 工具列</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>縫紉工具列</translation>
    </message>
    <message>
        <source>Seam Tape Toolbar</source>
        <translation>壓膠條工具列</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>明線工具列</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>紋理/圖形工具列</translation>
    </message>
    <message>
        <source>Change Size Toolbar</source>
        <translation>更改尺碼工具列</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>註釋</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>配色編輯器</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>選擇顏色</translation>
    </message>
    <message>
        <source>Set AVT Properties.</source>
        <translation>設定 AVT 屬性。</translation>
    </message>
    <message>
        <source>Avatar ID: </source>
        <translation>虛擬模特兒 ID: </translation>
    </message>
    <message>
        <source>Using old pose.</source>
        <translation>使用舊姿勢。</translation>
    </message>
    <message>
        <source>Video Capture is only available on Simulation and Animation mode.</source>
        <translation>影片錄製僅在模擬模式和動畫模式下可用。</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定針</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>Select All with Same Property</source>
        <translation>選擇全部相同屬性</translation>
    </message>
    <message>
        <source>Activate Avatar</source>
        <translation>啟用虛擬模特兒</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>停用虛擬模特兒</translation>
    </message>
    <message>
        <source>Deactivate Wind</source>
        <translation>停用風</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>啟用風</translation>
    </message>
    <message>
        <source>Deactivate (Pattern Only)</source>
        <translation>停用（僅版片）</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>停用（版片 &amp;&amp; 縫紉）</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>解凍</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>凍結</translation>
    </message>
    <message>
        <source>Hide 3D Pattern</source>
        <translation>隱藏 3D 版片</translation>
    </message>
    <message>
        <source>Show 3D Pattern</source>
        <translation>顯示 3D 版片</translation>
    </message>
    <message>
        <source>Show Texture Repeat Grid</source>
        <translation>顯示紋理重複網格</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Left Docking Bar</source>
        <translation>左側停靠欄</translation>
    </message>
    <message>
        <source>Right Docking Bar</source>
        <translation>右側停靠欄</translation>
    </message>
    <message>
        <source> (Show)</source>
        <translation> （顯示）</translation>
    </message>
    <message>
        <source>Open / Close</source>
        <translation>開啟 / 關閉</translation>
    </message>
    <message>
        <source>Show / Hide</source>
        <translation>顯示 / 隱藏</translation>
    </message>
    <message>
        <source>Comment mode only.</source>
        <translation>僅限註釋模式。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>請重新啟動程式以應用更改。</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>顯示網格</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Delete Seam Tape</source>
        <translation>刪除壓膠條</translation>
    </message>
    <message>
        <source>Add Seam Tape</source>
        <translation>新增壓膠條</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    停用（僅版片）</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    停用（版片 &amp;&amp; 縫紉）</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    凍結</translation>
    </message>
    <message>
        <source>    Flat</source>
        <translation>    平面</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    強化</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    四邊形化</translation>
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
        <translation>    啟用</translation>
    </message>
    <message>
        <source>    Unfreeze</source>
        <translation>    解凍</translation>
    </message>
    <message>
        <source>    Unstrengthen</source>
        <translation>    取消強化</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Quadrangulate</source>
        <translation>四邊形化</translation>
    </message>
    <message>
        <source>Triangulate</source>
        <translation>三角化</translation>
    </message>
    <message>
        <source>Simulation Quality changed to &quot;Complete&quot; for high quality animation.</source>
        <translation>為獲得高品質動畫，模擬品質已更改為“完成”。</translation>
    </message>
    <message>
        <source>Please arrange the patterns within the designated dimensions of the fabric.</source>
        <translation>請將版片排列在布料的指定尺寸內。</translation>
    </message>
    <message>
        <source>Animation is currently being recorded. Changing to the selected mode will stop the recording. Would you like to proceed?</source>
        <translation>正在錄製動畫。切換到所選模式將停止錄製。是否繼續？</translation>
    </message>
    <message>
        <source>This feature is only available in Animation mode. Go to Animation mode?</source>
        <translation>此功能僅在動畫模式下可用。是否轉到動畫模式？</translation>
    </message>
    <message>
        <source>This feature is only available in Comment mode.  Go to Comment mode?</source>
        <translation>此功能僅在註釋模式下可用。是否轉到註釋模式？</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Arrangement Point</source>
        <translation>排列點</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>排列包圍體</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Another job is still running. Open the file once it has finished.</source>
        <translation>另一項工作仍在執行中。請在其完成後再開啟檔案。</translation>
    </message>
    <message>
        <source>File not found - </source>
        <translation>未找到檔案 - </translation>
    </message>
    <message>
        <source>Importing AMX</source>
        <translation>正在匯入 AMX</translation>
    </message>
    <message>
        <source>Importing DXF</source>
        <translation>正在匯入 DXF</translation>
    </message>
    <message>
        <source>No Avatars found.</source>
        <translation>未找到虛擬模特兒。</translation>
    </message>
    <message>
        <source>Load Pose Type</source>
        <translation>姿勢載入型別</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本: </translation>
    </message>
    <message>
        <source>No Project file (ZPRJ) specified. Please specify the correct Project file path in the User Settings menu.</source>
        <translation>未指定專案檔案（ZPRJ）。請在“使用者設定”選單中指定正確的專案檔案路徑。</translation>
    </message>
    <message>
        <source>Autosave file exists. Do you want to recover the Autosave file?</source>
        <translation>存在自動儲存檔案。是否恢復自動儲存檔案？</translation>
    </message>
    <message>
        <source>Failed to save Project file: no temporary folder could be made.</source>
        <translation>儲存專案檔案失敗：無法建立臨時資料夾。</translation>
    </message>
    <message>
        <source>Failed to save ZPRJ file</source>
        <translation>儲存 ZPRJ 檔案失敗</translation>
    </message>
    <message>
        <source>These parts could not be written:</source>
        <translation>以下部分無法寫入：</translation>
    </message>
    <message>
        <source>Failed to save Project file during compression</source>
        <translation>壓縮時儲存專案檔案失敗</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved project:</source>
        <translation>找不到以下檔案，已從儲存的專案中略去：</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file.</source>
        <translation>儲存縮圖檔案失敗。</translation>
    </message>
    <message>
        <source>Failed to save ZPrj file - </source>
        <translation>儲存 ZPrj 檔案失敗 - </translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>屬性編輯器</translation>
    </message>
    <message>
        <source>Only the last Avatar added will be saved. To save all Avatars, save as a Project file.</source>
        <translation>只會儲存最後新增的虛擬模特兒。要儲存全部虛擬模特兒，請另存為專案檔案。</translation>
    </message>
    <message>
        <source>Saving %1 is not available yet.</source>
        <translation>尚不支援儲存 %1。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>No write permission. Are you going to move on User Folder</source>
        <translation>沒有寫入權限。是否改用使用者資料夾</translation>
    </message>
    <message>
        <source>No animation data found.</source>
        <translation>未找到動畫資料。</translation>
    </message>
    <message>
        <source>Invalid Play Region. Reenter the start and end time.</source>
        <translation>播放區間無效。請重新輸入開始和結束時間。</translation>
    </message>
    <message>
        <source>The animation was recorded for a garment with other vertex counts and cannot be exported.</source>
        <translation>此動畫是為頂點數不同的服裝錄製的，無法匯出。</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>儲存資料夾</translation>
    </message>
    <message>
        <source>No animation data.</source>
        <translation>沒有動畫資料。</translation>
    </message>
    <message>
        <source>Failed to save images.</source>
        <translation>儲存圖片失敗。</translation>
    </message>
    <message>
        <source>Exporting LXO</source>
        <translation>正在匯出 LXO</translation>
    </message>
    <message>
        <source>Failed to export LXO.</source>
        <translation>匯出 LXO 失敗。</translation>
    </message>
    <message>
        <source>No Avatar Data</source>
        <translation>沒有虛擬模特兒資料</translation>
    </message>
    <message>
        <source>Save Avatar</source>
        <translation>儲存虛擬模特兒</translation>
    </message>
    <message>
        <source>Select Avatar</source>
        <translation>選擇虛擬模特兒</translation>
    </message>
    <message>
        <source>Failed to save ZFAB file.</source>
        <translation>儲存 ZFAB 檔案失敗。</translation>
    </message>
    <message>
        <source>Failed to save SEW file.</source>
        <translation>儲存 SEW 檔案失敗。</translation>
    </message>
    <message>
        <source>Failed to save SST file.</source>
        <translation>儲存 SST 檔案失敗。</translation>
    </message>
    <message>
        <source>Failed to save BTN file.</source>
        <translation>儲存 BTN 檔案失敗。</translation>
    </message>
    <message>
        <source>Failed to save. No patterns.</source>
        <translation>儲存失敗。沒有版片。</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file</source>
        <translation>儲存縮圖檔案失敗</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>儲存圖片失敗</translation>
    </message>
    <message>
        <source>File not saved. Do you want to save?</source>
        <translation>檔案尚未儲存。是否儲存？</translation>
    </message>
    <message>
        <source>No write permission.</source>
        <translation>沒有寫入權限。</translation>
    </message>
    <message>
        <source>Exporting DXF</source>
        <translation>正在匯出 DXF</translation>
    </message>
    <message>
        <source>Failed to open. No Avatar.</source>
        <translation>開啟失敗。沒有虛擬模特兒。</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>更改尺碼</translation>
    </message>
    <message>
        <source>Set demarcation Line.</source>
        <translation>設定分界線。</translation>
    </message>
    <message>
        <source>Insert only number</source>
        <translation>只能輸入數字</translation>
    </message>
    <message>
        <source>Snapshot is only available when the 3D window is displayed.</source>
        <translation>僅在顯示 3D 視窗時才能使用快照。</translation>
    </message>
    <message>
        <source>Saving Image</source>
        <translation>正在儲存圖片</translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation>無法將快照儲存到 %1。</translation>
    </message>
    <message>
        <source>Composition Image</source>
        <translation>合成圖片</translation>
    </message>
    <message>
        <source>The turntable page has no file name.</source>
        <translation>轉檯頁面沒有檔名。</translation>
    </message>
    <message>
        <source>Failed to create the folder %1.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>The frame size %1 x %2 is too small.</source>
        <translation>幀尺寸 %1 x %2 太小。</translation>
    </message>
    <message>
        <source>Saving Turntable</source>
        <translation>正在儲存轉檯</translation>
    </message>
    <message>
        <source>Failed to copy %1.</source>
        <translation>無法複製 %1。</translation>
    </message>
    <message>
        <source>Failed to render the frame %1 of the turntable.</source>
        <translation>無法彩現轉檯的第 %1 幀。</translation>
    </message>
    <message>
        <source>Failed to save %1.</source>
        <translation>無法儲存 %1。</translation>
    </message>
    <message>
        <source>This program has no reader for TCO files.</source>
        <translation>本程式無法讀取 TCO 檔案。</translation>
    </message>
    <message>
        <source>This program has no reader for Gerber, Lectra and Optitex files: export the pattern from that program as DXF-AAMA and import that.</source>
        <translation>本程式無法讀取 Gerber、Lectra 和 Optitex 檔案：請在該程式中將版片匯出為 DXF-AAMA，再匯入該檔案。</translation>
    </message>
    <message>
        <source>LXO scenes are written for the external renderer: this program has no reader that brings one into the scene.</source>
        <translation>LXO 場景是為外部彩現器寫出的：本程式無法將其讀入場景。</translation>
    </message>
    <message>
        <source>Stitch and seam allowance presets are chosen on the property page of a stitch or a seam allowance.</source>
        <translation>線跡和縫份預設線上跡或縫份的屬性頁上選擇。</translation>
    </message>
    <message>
        <source>This program has no reader for files of this kind.</source>
        <translation>本程式無法讀取此類檔案。</translation>
    </message>
    <message>
        <source>This topstitch style is in the style list already.</source>
        <translation>此明線樣式已在樣式列表中。</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>已匯出到 %1。</translation>
    </message>
    <message>
        <source>Exported %1 files, %2 to %3.</source>
        <translation>已將 %1 個檔案（%2）匯出到 %3。</translation>
    </message>
    <message>
        <source>Failed to save PacX file.</source>
        <translation>儲存 PacX 檔案失敗。</translation>
    </message>
    <message>
        <source>Save Image File</source>
        <translation>儲存圖片檔案</translation>
    </message>
    <message>
        <source>There is nothing to export: no garment piece or shape with a surface is chosen. No file was written.</source>
        <translation>沒有可匯出的內容：未選擇任何服裝版片或帶表面的形狀。未寫入任何檔案。</translation>
    </message>
    <message>
        <source>Written before that: %1</source>
        <translation>此前已寫入：%1</translation>
    </message>
    <message>
        <source>Also written beside it: %1</source>
        <translation>另在同一資料夾中寫入：%1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>及其他 %1 個</translation>
    </message>
    <message>
        <source>The export also writes these files beside %1, and they already exist:
%2
Do you want to replace them?</source>
        <translation>匯出時還會在 %1 所在的資料夾中寫入以下檔案，這些檔案已存在：
%2
是否取代這些檔案？</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>匯出 %1 失敗。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>載入失敗。檔案已損壞。</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>該位置的檔案保持原樣。</translation>
    </message>
    <message numerus="yes">
        <source>%n more command line(s) of later starts were refused as well.</source>
        <translation>
            <numerusform>之後啟動的另外 %n 個命令列也被拒絕。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n command line(s) of later starts were not kept: they came while %1 others waited.</source>
        <translation>
            <numerusform>之後啟動的 %n 個命令列未被保留：它們到達時已有 %1 個在等待。</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to read the Camera Projection file.</source>
        <translation>無法讀取相機投影檔案。</translation>
    </message>
    <message>
        <source>Failed to read the Camera Transformation file.</source>
        <translation>無法讀取相機變換檔案。</translation>
    </message>
    <message numerus="yes">
        <source>Only the first file the command line names was opened: %n other file(s) were not.</source>
        <translation>
            <numerusform>只開啟了命令列指定的第一個檔案：另外 %n 個檔案未開啟。</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Are you going to move on User Folder</source>
        <translation>資料夾 %1 不存在。是否改用使用者資料夾</translation>
    </message>
    <message>
        <source>The demarcation line needs a number, not &quot;%1&quot;. It stays at %2.</source>
        <translation>分界線需要一個數字，而不是「%1」。它仍為 %2。</translation>
    </message>
    <message>
        <source>The garment has no pattern pieces, so it was left out of the saved project: its fabrics, colorways and styles are not in the file. A project keeps the garment once it has a pattern piece.</source>
        <translation>服裝沒有版片，因此未包含在儲存的專案中：其布料、配色與樣式不在檔案裡。服裝一有版片，專案就會保留它。</translation>
    </message>
    <message>
        <source>There is nothing to export: the garment has no pattern pieces. No file was written.</source>
        <translation>沒有可匯出的內容：服裝沒有任何版片。未寫入任何檔案。</translation>
    </message>
    <message>
        <source>The picture is too large to be held in memory.</source>
        <translation>圖片太大，無法放入記憶體。</translation>
    </message>
    <message>
        <source>A view&apos;s picture could not be rendered or read back.</source>
        <translation>無法算繪或讀回某個視圖的圖片。</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodiClass</name>
    <message>
        <source>Scene</source>
        <translation>場景</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>布料</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>線跡樣式</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>鈕釦</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>釦眼</translation>
    </message>
    <message>
        <source>A-Point</source>
        <translation>排列點</translation>
    </message>
    <message>
        <source>A-BV</source>
        <translation>A-BV</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>測量</translation>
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
        <translation>服裝</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Textile Coordination</source>
        <translation>布料搭配</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>專案</translation>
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
        <translation>虛擬模特兒</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Pose</source>
        <translation>姿勢</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Joint Motion</source>
        <translation>關節動作</translation>
    </message>
    <message>
        <source>Camera Projection</source>
        <translation>相機投影</translation>
    </message>
    <message>
        <source>Camera Transformation</source>
        <translation>相機變換</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>儲存專案</translation>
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
        <translation>表面紋理</translation>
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
        <translation>動畫</translation>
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
        <translation>    MDD 快取（標準）</translation>
    </message>
    <message>
        <source>    MDD Cache (Maya/3ds Max)</source>
        <translation>    MDD 快取（Maya/3ds Max）</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>OBJ To Garment</source>
        <translation>OBJ 轉服裝</translation>
    </message>
    <message>
        <source>Pattern Outlines (DXF)</source>
        <translation>版片輪廓（DXF）</translation>
    </message>
    <message>
        <source>OBJ (Selected)</source>
        <translation>OBJ（所選）</translation>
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
        <translation>3D 視窗</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>多檢視</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>轉檯</translation>
    </message>
    <message>
        <source>Free View</source>
        <translation>自由檢視</translation>
    </message>
    <message>
        <source>Turntable For Web</source>
        <translation>網頁轉檯</translation>
    </message>
    <message>
        <source>Garment Info</source>
        <translation>服裝資訊</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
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
        <translation>刪除</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>模擬</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Select/Move</source>
        <translation>選擇/移動</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Select Mesh (Box)</source>
        <translation>選擇網格（框選）</translation>
    </message>
    <message>
        <source>Select Mesh (Lasso)</source>
        <translation>選擇網格（套索）</translation>
    </message>
    <message>
        <source>Roll Up Horizontally</source>
        <translation>水平捲起</translation>
    </message>
    <message>
        <source>Roll Up Vertically</source>
        <translation>垂直捲起</translation>
    </message>
    <message>
        <source>Pin (Box)</source>
        <translation>固定針（框選）</translation>
    </message>
    <message>
        <source>Pin (Lasso)</source>
        <translation>固定針（套索）</translation>
    </message>
    <message>
        <source>Delete Selected Pin</source>
        <translation>刪除所選固定針</translation>
    </message>
    <message>
        <source>Delete All Pins</source>
        <translation>刪除全部固定針</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Attach Pin To Avatar</source>
        <translation>將固定針附著到虛擬模特兒</translation>
    </message>
    <message>
        <source>Attach All Pins To Avatar</source>
        <translation>將全部固定針附著到虛擬模特兒</translation>
    </message>
    <message>
        <source>Detach Pin From Avatar</source>
        <translation>將固定針從虛擬模特兒分離</translation>
    </message>
    <message>
        <source>Detach All Pins From Avatar</source>
        <translation>將全部固定針從虛擬模特兒分離</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>熨燙</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    停用（僅版片）</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    停用（版片 &amp;&amp; 縫紉）</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    凍結</translation>
    </message>
    <message>
        <source>    UnFreeze</source>
        <translation>    解凍</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    強化</translation>
    </message>
    <message>
        <source>Strengthen</source>
        <translation>強化</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    四邊形化</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    三角化</translation>
    </message>
    <message>
        <source>    Flip Normal</source>
        <translation>    翻轉法線</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (All)</source>
        <translation>    重設 2D 排列（全部）</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (Selected)</source>
        <translation>    重設 2D 排列（所選）</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (All)</source>
        <translation>    重設 3D 排列（全部）</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (Selected)</source>
        <translation>    重設 3D 排列（所選）</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>    Flip Horizontally</source>
        <translation>    水平翻轉</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>    Flip Vertically</source>
        <translation>    垂直翻轉</translation>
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
        <translation>    平鋪排列</translation>
    </message>
    <message>
        <source>    Flip Wrap Direction</source>
        <translation>    翻轉包裹方向</translation>
    </message>
    <message>
        <source>    Superimpose (Under)</source>
        <translation>    疊放（下方）</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>    Superimpose (Over)</source>
        <translation>    疊放（上方）</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>    Superimpose (Side)</source>
        <translation>    疊放（側面）</translation>
    </message>
    <message>
        <source>    Glue</source>
        <translation>    粘合</translation>
    </message>
    <message>
        <source>    Fold Arrangement</source>
        <translation>    摺疊排列</translation>
    </message>
    <message>
        <source>Delete All Avatars</source>
        <translation>刪除全部虛擬模特兒</translation>
    </message>
    <message>
        <source>Delete All Scenes/Props</source>
        <translation>刪除全部場景/道具</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>停用虛擬模特兒</translation>
    </message>
    <message>
        <source>Edit Avatar Tape</source>
        <translation>編輯虛擬模特兒膠帶</translation>
    </message>
    <message>
        <source>Linear Avatar Tape</source>
        <translation>直線虛擬模特兒膠帶</translation>
    </message>
    <message>
        <source>Circumference Avatar Tape</source>
        <translation>圍度虛擬模特兒膠帶</translation>
    </message>
    <message>
        <source>Fit All Tapes To Avatar</source>
        <translation>將全部膠帶貼合虛擬模特兒</translation>
    </message>
    <message>
        <source>Attach To Avatar Tape</source>
        <translation>附著到虛擬模特兒膠帶</translation>
    </message>
    <message>
        <source>Edit Measurement</source>
        <translation>編輯測量</translation>
    </message>
    <message>
        <source>Basic Tape Measurement</source>
        <translation>基本膠帶測量</translation>
    </message>
    <message>
        <source>Surface Tape Measurement</source>
        <translation>表面膠帶測量</translation>
    </message>
    <message>
        <source>Height Measurement</source>
        <translation>高度測量</translation>
    </message>
    <message>
        <source>Basic Circumference Measurement</source>
        <translation>基本圍度測量</translation>
    </message>
    <message>
        <source>Surface Circumference Measurement</source>
        <translation>表面圍度測量</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>虛擬模特兒編輯器</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>虛擬模特兒尺寸載入器</translation>
    </message>
    <message>
        <source>Reset Joints</source>
        <translation>重設關節</translation>
    </message>
    <message>
        <source>Play Motion</source>
        <translation>播放動作</translation>
    </message>
    <message>
        <source>Avatar Properties</source>
        <translation>虛擬模特兒屬性</translation>
    </message>
    <message>
        <source>Create 3D Body Model</source>
        <translation>建立 3D 人體模型</translation>
    </message>
    <message>
        <source>Edit Grainline</source>
        <translation>編輯布紋線</translation>
    </message>
    <message>
        <source>Set Sublayer</source>
        <translation>設定子層</translation>
    </message>
    <message>
        <source>Refresh Patterns</source>
        <translation>重新整理版片</translation>
    </message>
    <message>
        <source>Edit Pattern</source>
        <translation>編輯版片</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Transform Pattern</source>
        <translation>變換版片</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Edit Curvature</source>
        <translation>編輯曲率</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Edit Curve Point</source>
        <translation>編輯曲線點</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Add Point/Split Line</source>
        <translation>新增點/分割線</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Edit Round Corner</source>
        <translation>編輯圓角</translation>
    </message>
    <message>
        <source>Convert to Curve Point</source>
        <translation>轉換為曲線點</translation>
    </message>
    <message>
        <source>Convert to Segment Point</source>
        <translation>轉換為線段點</translation>
    </message>
    <message>
        <source>Offset As Internal Line</source>
        <translation>偏移為內部線</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Mirror Paste</source>
        <translation>映象貼上</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Copy As Pattern</source>
        <translation>複製為版片</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Copy As Internal Shape</source>
        <translation>複製為內部圖形</translation>
    </message>
    <message>
        <source>Layer Clone</source>
        <translation>層克隆</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Sew</source>
        <translation>剪下 &amp;&amp; 縫合</translation>
    </message>
    <message>
        <source>Symmetric Merge</source>
        <translation>對稱合併</translation>
    </message>
    <message>
        <source>Remove Symmetry</source>
        <translation>移除對稱</translation>
    </message>
    <message>
        <source>Symmetric Paste</source>
        <translation>對稱貼上</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Delete All Baselines</source>
        <translation>刪除全部基準線</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多邊形</translation>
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
        <translation>圓形</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Internal Polygon/Line</source>
        <translation>內部多邊形/線</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Internal Rectangle</source>
        <translation>內部矩形</translation>
    </message>
    <message>
        <source>Internal Circle</source>
        <translation>內部圓形</translation>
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
        <translation>描摹為版片</translation>
    </message>
    <message>
        <source>Trace As Internal Shape</source>
        <translation>描摹為內部圖形</translation>
    </message>
    <message>
        <source>Lock All Patterns</source>
        <translation>鎖定全部版片</translation>
    </message>
    <message>
        <source>Lock All Internal Lines</source>
        <translation>鎖定全部內部線</translation>
    </message>
    <message>
        <source>Lock All Internal Shapes</source>
        <translation>鎖定全部內部圖形</translation>
    </message>
    <message>
        <source>    Clockwise (45º)</source>
        <translation>    順時針（45º）</translation>
    </message>
    <message>
        <source>    Clockwise (90º)</source>
        <translation>    順時針（90º）</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (45º)</source>
        <translation>    逆時針（45º）</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (90º)</source>
        <translation>    逆時針（90º）</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>上移一層</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>置於頂層</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>下移一層</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>置於底層</translation>
    </message>
    <message>
        <source>Edit Sewing</source>
        <translation>編輯縫紉</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Segment Sewing</source>
        <translation>線段縫紉</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Free Sewing</source>
        <translation>自由縫紉</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>1 To N Segment Sewing</source>
        <translation>1 對 N 線段縫紉</translation>
    </message>
    <message>
        <source>1 To N Free Sewing</source>
        <translation>1 對 N 自由縫紉</translation>
    </message>
    <message>
        <source>Check Sewing Length</source>
        <translation>檢查縫紉長度</translation>
    </message>
    <message>
        <source>Reverse Sewing</source>
        <translation>反轉縫紉</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Activate Sewing (Selected)</source>
        <translation>啟用縫紉（所選）</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Selected)</source>
        <translation>停用縫紉（所選）</translation>
    </message>
    <message>
        <source>Activate Sewing (All)</source>
        <translation>啟用縫紉（全部）</translation>
    </message>
    <message>
        <source>Edit Basting</source>
        <translation>編輯疏縫</translation>
    </message>
    <message>
        <source>Tack</source>
        <translation>疏縫</translation>
    </message>
    <message>
        <source>Tack On Avatar</source>
        <translation>疏縫到虛擬模特兒</translation>
    </message>
    <message>
        <source>Add Point To Pattern On Start</source>
        <translation>在起點向版片新增點</translation>
    </message>
    <message>
        <source>Add Point To Pattern On End</source>
        <translation>在終點向版片新增點</translation>
    </message>
    <message>
        <source>Assign To New Stitch Style</source>
        <translation>指定給新線跡樣式</translation>
    </message>
    <message>
        <source>Freeform Pen</source>
        <translation>自由畫筆</translation>
    </message>
    <message>
        <source>Poly Pen</source>
        <translation>多段畫筆</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>註釋</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>壓膠條</translation>
    </message>
    <message>
        <source>Reset To Basic Fabric</source>
        <translation>重設為基礎布料</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>指定給新布料</translation>
    </message>
    <message>
        <source>Transform 2D Texture</source>
        <translation>變換 2D 紋理</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Transform 3D Texture</source>
        <translation>變換 3D 紋理</translation>
    </message>
    <message>
        <source>Texture Snapshot</source>
        <translation>紋理快照</translation>
    </message>
    <message>
        <source>Delete Texture</source>
        <translation>刪除紋理</translation>
    </message>
    <message>
        <source>Flip Texture Horizontally</source>
        <translation>水平翻轉紋理</translation>
    </message>
    <message>
        <source>Flip Texture Vertically</source>
        <translation>垂直翻轉紋理</translation>
    </message>
    <message>
        <source>Refresh Textures</source>
        <translation>重新整理紋理</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Graphic (2D Pattern)</source>
        <translation>圖形（2D 版片）</translation>
    </message>
    <message>
        <source>Graphic (3D Pattern)</source>
        <translation>圖形（3D 版片）</translation>
    </message>
    <message>
        <source>Duplicate To Symmetric Pattern</source>
        <translation>複製為對稱版片</translation>
    </message>
    <message>
        <source>Select/Move Button</source>
        <translation>選擇/移動鈕釦</translation>
    </message>
    <message>
        <source>Fasten Button</source>
        <translation>扣上鈕釦</translation>
    </message>
    <message>
        <source>Edit Piping</source>
        <translation>編輯滾邊</translation>
    </message>
    <message>
        <source>Piping</source>
        <translation>滾邊</translation>
    </message>
    <message>
        <source>Edit Topstitch</source>
        <translation>編輯明線</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Segment Topstitch</source>
        <translation>線段明線</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Free Topstitch</source>
        <translation>自由明線</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Edit UV</source>
        <translation>編輯 UV</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Go To Start</source>
        <translation>轉到開頭</translation>
    </message>
    <message>
        <source>Go To End</source>
        <translation>轉到結尾</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>迴圈</translation>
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
        <translation>逐幀</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>實時</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>彩現</translation>
    </message>
    <message>
        <source>Format Background</source>
        <translation>背景格式</translation>
    </message>
    <message>
        <source>Show 3D Grid</source>
        <translation>顯示 3D 網格</translation>
    </message>
    <message>
        <source>Show 2D Grid</source>
        <translation>顯示 2D 網格</translation>
    </message>
    <message>
        <source>Show 3D Shadow</source>
        <translation>顯示 3D 陰影</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>顯示網格</translation>
    </message>
    <message>
        <source>Show Light Controller</source>
        <translation>顯示燈光控制器</translation>
    </message>
    <message>
        <source>Show Wind Controller</source>
        <translation>顯示風控制器</translation>
    </message>
    <message>
        <source>Show Camera</source>
        <translation>顯示相機</translation>
    </message>
    <message>
        <source>Show Frame Rate </source>
        <translation>顯示幀率 </translation>
    </message>
    <message>
        <source>Show 3D Garment Window Size</source>
        <translation>顯示 3D 服裝視窗大小</translation>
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
        <translation>後</translation>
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
        <translation>3/4 檢視</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>1:1 View</source>
        <translation>1:1 檢視</translation>
    </message>
    <message>
        <source>Focus Zoom</source>
        <translation>聚焦縮放</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Zoom Extents All</source>
        <translation>全部縮放至範圍</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Hide Pattern</source>
        <translation>隱藏版片</translation>
    </message>
    <message>
        <source>Shift+Q</source>
        <translation>Shift+Q</translation>
    </message>
    <message>
        <source>Show All 3D Patterns</source>
        <translation>顯示全部 3D 版片</translation>
    </message>
    <message>
        <source>Shift+W</source>
        <translation>Shift+W</translation>
    </message>
    <message>
        <source>Show Garment</source>
        <translation>顯示服裝</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>Show Pressure Points</source>
        <translation>顯示壓力點</translation>
    </message>
    <message>
        <source>Show Pins</source>
        <translation>顯示固定針</translation>
    </message>
    <message>
        <source>Show Pattern Names</source>
        <translation>顯示版片名稱</translation>
    </message>
    <message>
        <source>Show Internal Lines</source>
        <translation>顯示內部線</translation>
    </message>
    <message>
        <source>Show Bond/Skive</source>
        <translation>顯示粘合/削薄</translation>
    </message>
    <message>
        <source>Show Chalk Lines</source>
        <translation>顯示劃粉線</translation>
    </message>
    <message>
        <source>Show Pattern Name</source>
        <translation>顯示版片名</translation>
    </message>
    <message>
        <source>Show Annotation</source>
        <translation>顯示註釋</translation>
    </message>
    <message>
        <source>Show Base Line</source>
        <translation>顯示基準線</translation>
    </message>
    <message>
        <source>Show Line Length</source>
        <translation>顯示線長</translation>
    </message>
    <message>
        <source>Shift+Z</source>
        <translation>Shift+Z</translation>
    </message>
    <message>
        <source>Show Mesh</source>
        <translation>顯示網格</translation>
    </message>
    <message>
        <source>Show Picking Point</source>
        <translation>顯示拾取點</translation>
    </message>
    <message>
        <source>Show Grainline</source>
        <translation>顯示布紋線</translation>
    </message>
    <message>
        <source>Show Seam Allowance</source>
        <translation>顯示縫份</translation>
    </message>
    <message>
        <source>Show UV Guide</source>
        <translation>顯示 UV 參考</translation>
    </message>
    <message>
        <source>Show 2D Sewing</source>
        <translation>顯示 2D 縫紉</translation>
    </message>
    <message>
        <source>Show 2D Sewing Lengths</source>
        <translation>顯示 2D 縫紉長度</translation>
    </message>
    <message>
        <source>Show Sewing (Selected)</source>
        <translation>顯示縫紉（所選）</translation>
    </message>
    <message>
        <source>Hide Sewing (Selected)</source>
        <translation>隱藏縫紉（所選）</translation>
    </message>
    <message>
        <source>Show Sewing (All)</source>
        <translation>顯示縫紉（全部）</translation>
    </message>
    <message>
        <source>Show 3D Seam Lines</source>
        <translation>顯示 3D 縫合線</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>Show 3D Threads</source>
        <translation>顯示 3D 縫線</translation>
    </message>
    <message>
        <source>Hide Avatar</source>
        <translation>隱藏虛擬模特兒</translation>
    </message>
    <message>
        <source>Show All Avatars</source>
        <translation>顯示全部虛擬模特兒</translation>
    </message>
    <message>
        <source>Show Avatar</source>
        <translation>顯示虛擬模特兒</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>Show Arrangement Points</source>
        <translation>顯示排列點</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Show Bounding Volumes</source>
        <translation>顯示包圍體</translation>
    </message>
    <message>
        <source>Show X-Ray Joints</source>
        <translation>顯示 X 光關節</translation>
    </message>
    <message>
        <source>Shift+X</source>
        <translation>Shift+X</translation>
    </message>
    <message>
        <source>Show Avatar Measurements</source>
        <translation>顯示虛擬模特兒測量值</translation>
    </message>
    <message>
        <source>Show Avatar Tape</source>
        <translation>顯示虛擬模特兒膠帶</translation>
    </message>
    <message>
        <source>Show 2D Textures</source>
        <translation>顯示 2D 紋理</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>Show 2D Topstitches</source>
        <translation>顯示 2D 明線</translation>
    </message>
    <message>
        <source>Double-Sided Surface</source>
        <translation>雙面表面</translation>
    </message>
    <message>
        <source>Show Button</source>
        <translation>顯示鈕釦</translation>
    </message>
    <message>
        <source>Show Piping</source>
        <translation>顯示滾邊</translation>
    </message>
    <message>
        <source>Show All Pipings</source>
        <translation>顯示全部滾邊</translation>
    </message>
    <message>
        <source>Textured Surface</source>
        <translation>紋理表面</translation>
    </message>
    <message>
        <source>Monochrome Surface</source>
        <translation>單色表面</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>Thick Textured Surface</source>
        <translation>加厚紋理表面</translation>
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
        <translation>應力圖</translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation>Alt+5</translation>
    </message>
    <message>
        <source>Strain Map</source>
        <translation>應變圖</translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation>Alt+6</translation>
    </message>
    <message>
        <source>Fit Map</source>
        <translation>合體度圖</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>草圖</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>模擬工具列</translation>
    </message>
    <message>
        <source>Select Toolbar</source>
        <translation>選擇工具列</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>疏縫工具列</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>排列工具列</translation>
    </message>
    <message>
        <source>3D Cloth</source>
        <translation>3D 布料</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>動作工具列</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>測量工具列</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>紋理/圖形工具列</translation>
    </message>
    <message>
        <source>3D Fabric</source>
        <translation>3D 布料</translation>
    </message>
    <message>
        <source>Fold/Press Toolbar</source>
        <translation>摺疊/熨燙工具列</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>鈕釦工具列</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>滾邊工具列</translation>
    </message>
    <message>
        <source>Chalk Toolbar</source>
        <translation>劃粉工具列</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>草圖工具列</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>虛擬模特兒膠帶工具列</translation>
    </message>
    <message>
        <source>Avatar Tape</source>
        <translation>虛擬模特兒膠帶</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>版片工具列</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>UV 工具列</translation>
    </message>
    <message>
        <source>SubLayer Toolbar</source>
        <translation>子層工具列</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>縫紉工具列</translation>
    </message>
    <message>
        <source>2D Seam Line</source>
        <translation>2D 縫合線</translation>
    </message>
    <message>
        <source>Seam Taping ToolBar</source>
        <translation>壓膠條工具列</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>明線工具列</translation>
    </message>
    <message>
        <source>2D Stitch</source>
        <translation>2D 線跡</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>紋理/圖形工具列</translation>
    </message>
    <message>
        <source>2D Fabric</source>
        <translation>2D 布料</translation>
    </message>
    <message>
        <source>3D Garment Window</source>
        <translation>3D 服裝視窗</translation>
    </message>
    <message>
        <source>2D Pattern Window</source>
        <translation>2D 版片視窗</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>彩現器</translation>
    </message>
    <message>
        <source>Reset To Default Layout</source>
        <translation>重設為預設佈局</translation>
    </message>
    <message>
        <source>3D Grid Brightness</source>
        <translation>3D 網格亮度</translation>
    </message>
    <message>
        <source>Snap To Pattern</source>
        <translation>吸附到版片</translation>
    </message>
    <message>
        <source>Snap To Grid</source>
        <translation>吸附到網格</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>模擬屬性</translation>
    </message>
    <message>
        <source>Stress/Strain Map Properties</source>
        <translation>應力/應變圖屬性</translation>
    </message>
    <message>
        <source>2D Pattern Window Properties</source>
        <translation>2D 版片視窗屬性</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Screen Coordinate</source>
        <translation>螢幕座標</translation>
    </message>
    <message>
        <source>Local Coordinate</source>
        <translation>區域性座標</translation>
    </message>
    <message>
        <source>World Coordinate</source>
        <translation>世界座標</translation>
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
        <translation>使用者設定</translation>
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
        <translation>日語</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙語</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法語</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>義大利語</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Portugues</source>
        <translation>葡萄牙語</translation>
    </message>
    <message>
        <source>ру́сский</source>
        <translation>ру́сский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄語</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其語</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯語</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>臺灣</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>教學</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Q&amp;&amp;A</source>
        <translation>問 &amp;&amp; 答</translation>
    </message>
    <message>
        <source>New In VD5</source>
        <translation>VD5 新增內容</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景圖片</translation>
    </message>
    <message>
        <source>Edit 3D Pattern</source>
        <translation>編輯 3D 版片</translation>
    </message>
    <message>
        <source>Edit Chalk</source>
        <translation>編輯劃粉</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>劃粉</translation>
    </message>
    <message>
        <source>Seam Line Topstitch</source>
        <translation>縫合線明線</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>多選</translation>
    </message>
    <message>
        <source>Multiple Pinning</source>
        <translation>多點固定</translation>
    </message>
    <message>
        <source>Circumference Measure</source>
        <translation>圍度測量</translation>
    </message>
    <message>
        <source>Basic Circumference Measure</source>
        <translation>基本圍度測量</translation>
    </message>
    <message>
        <source>Tape Measure</source>
        <translation>膠帶測量</translation>
    </message>
    <message>
        <source>Basic Tape Measure</source>
        <translation>基本膠帶測量</translation>
    </message>
    <message>
        <source>Delete All Pins On Selected Patterns</source>
        <translation>刪除所選版片上的全部固定針</translation>
    </message>
    <message>
        <source>Create Pin</source>
        <translation>建立固定針</translation>
    </message>
    <message>
        <source>Refresh All Pipings</source>
        <translation>重新整理全部滾邊</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Button Unlock</source>
        <translation>解鎖鈕釦</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>啟用風</translation>
    </message>
    <message>
        <source>Wind Properties</source>
        <translation>風屬性</translation>
    </message>
    <message>
        <source>Delete Sketch</source>
        <translation>刪除草圖</translation>
    </message>
    <message>
        <source>Delete Sketch Line</source>
        <translation>刪除草圖線</translation>
    </message>
    <message>
        <source>Delete Sketch Point</source>
        <translation>刪除草圖點</translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation>刪除點</translation>
    </message>
    <message>
        <source>Align to X-Axis</source>
        <translation>與 X 軸對齊</translation>
    </message>
    <message>
        <source>Align to Y-Axis</source>
        <translation>與 Y 軸對齊</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Delete Sewing</source>
        <translation>刪除縫紉</translation>
    </message>
    <message>
        <source>Zoom To Selected</source>
        <translation>縮放至所選</translation>
    </message>
    <message>
        <source>Convert To Hole</source>
        <translation>轉換為孔洞</translation>
    </message>
    <message>
        <source>Convert To Internal Shape</source>
        <translation>轉換為內部圖形</translation>
    </message>
    <message>
        <source>Convert to Internal Shape</source>
        <translation>轉換為內部圖形</translation>
    </message>
    <message>
        <source>Delete All Topstitches</source>
        <translation>刪除全部明線</translation>
    </message>
    <message>
        <source>Delete All Stitches</source>
        <translation>刪除全部線跡</translation>
    </message>
    <message>
        <source>Delete Seam Taping</source>
        <translation>刪除壓膠條</translation>
    </message>
    <message>
        <source>Particle Distance</source>
        <translation>粒子間距</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>層</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>摺疊強度</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>摺疊角度</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>摺疊彩現</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Scale Gizmo</source>
        <translation>縮放操縱器</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Red Color</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Seam Line Color</source>
        <translation>縫合線顏色</translation>
    </message>
    <message>
        <source>Insert Memo</source>
        <translation>插入備註</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Define as a Preset Button</source>
        <translation>定義為預設鈕釦</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>列印預覽</translation>
    </message>
    <message>
        <source>Avatar/Garment Animation</source>
        <translation>虛擬模特兒/服裝動畫</translation>
    </message>
    <message>
        <source>Maya Cache (2009 and Below)</source>
        <translation>Maya 快取（2009 及更早版本）</translation>
    </message>
    <message>
        <source>Scenes/Props</source>
        <translation>場景/道具</translation>
    </message>
    <message>
        <source>Morph Target</source>
        <translation>變形目標</translation>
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
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>FileSaveToolbar</source>
        <translation>檔案儲存工具列</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>3D Background Color</source>
        <translation>3D 背景顏色</translation>
    </message>
    <message>
        <source>Korean Tutorial</source>
        <translation>韓語教學</translation>
    </message>
    <message>
        <source>Switching Window</source>
        <translation>切換視窗</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Show Background Image</source>
        <translation>顯示背景圖片</translation>
    </message>
    <message>
        <source>Show Memo</source>
        <translation>顯示備註</translation>
    </message>
    <message>
        <source>Pattern Only</source>
        <translation>僅版片</translation>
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
        <translation>繪製剪下線</translation>
    </message>
    <message>
        <source>Edit Cut Line</source>
        <translation>編輯剪下線</translation>
    </message>
    <message>
        <source>Show Sewing (Pattern)</source>
        <translation>顯示縫紉（版片）</translation>
    </message>
    <message>
        <source>Hide Sewing (Pattern)</source>
        <translation>隱藏縫紉（版片）</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Pattern)</source>
        <translation>停用縫紉（版片）</translation>
    </message>
    <message>
        <source>Activate Sewing (Pattern)</source>
        <translation>啟用縫紉（版片）</translation>
    </message>
    <message>
        <source>Delete Print Overlay</source>
        <translation>刪除印花疊加</translation>
    </message>
    <message>
        <source>Create Stitch On Selected Shapes</source>
        <translation>在所選圖形上建立線跡</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update Render Page</source>
        <translation>更新彩現頁面</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>儲存圖片</translation>
    </message>
    <message>
        <source>Save Image In Render</source>
        <translation>在彩現中儲存圖片</translation>
    </message>
    <message>
        <source>3D Seam</source>
        <translation>3D 縫合</translation>
    </message>
    <message>
        <source>3D Pattern Edit</source>
        <translation>3D 版片編輯</translation>
    </message>
    <message>
        <source>Sync Toolbar</source>
        <translation>同步工具列</translation>
    </message>
    <message>
        <source>2D Line Edit</source>
        <translation>2D 線編輯</translation>
    </message>
    <message>
        <source>2D Pattern Create</source>
        <translation>2D 版片建立</translation>
    </message>
    <message>
        <source>2D Hem</source>
        <translation>2D 下襬</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>擷取</translation>
    </message>
    <message>
        <source>Animation Simulation</source>
        <translation>動畫模擬</translation>
    </message>
    <message>
        <source>Animation Object Show</source>
        <translation>動畫物件顯示</translation>
    </message>
    <message>
        <source>3D Trim Toolbar</source>
        <translation>3D 輔料工具列</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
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
        <translation>擷取為影片</translation>
    </message>
    <message>
        <source>Activate All Patterns with Seam Lines</source>
        <translation>啟用全部帶縫合線的版片</translation>
    </message>
    <message>
        <source>Show Line Lengths</source>
        <translation>顯示線長</translation>
    </message>
    <message>
        <source>Avatar Size Editor</source>
        <translation>虛擬模特兒尺寸編輯器</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Render with HQRender</source>
        <translation>使用 HQRender 彩現</translation>
    </message>
    <message>
        <source>Change To Internal Shape</source>
        <translation>更改為內部圖形</translation>
    </message>
    <message>
        <source>Activate Shown Seam Lines Only </source>
        <translation>僅啟用顯示的縫合線 </translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Pattern with Seam Lines</source>
        <translation>帶縫合線的版片</translation>
    </message>
    <message>
        <source>Freeze Pattern With Seam Lines</source>
        <translation>凍結帶縫合線的版片</translation>
    </message>
    <message>
        <source>Activate All Seam Lines</source>
        <translation>啟用全部縫合線</translation>
    </message>
    <message>
        <source>Acc File Maker</source>
        <translation>輔料檔案製作器</translation>
    </message>
    <message>
        <source>set Gizmo Mode</source>
        <translation>設定操縱器模式</translation>
    </message>
    <message>
        <source>Set Gizmo Mode</source>
        <translation>設定操縱器模式</translation>
    </message>
    <message>
        <source>Free Hem</source>
        <translation>自由下襬</translation>
    </message>
    <message>
        <source>Freeze_with Seam Lines</source>
        <translation>連同縫合線凍結</translation>
    </message>
    <message>
        <source>UnFreeze_with Seam Lines</source>
        <translation>連同縫合線解凍</translation>
    </message>
    <message>
        <source>Lasso Cut</source>
        <translation>套索剪下</translation>
    </message>
    <message>
        <source>Delete Measure</source>
        <translation>刪除測量</translation>
    </message>
    <message>
        <source>Create Hem On Selected Shapes</source>
        <translation>在所選圖形上建立下襬</translation>
    </message>
    <message>
        <source>Point Selecting Tool</source>
        <translation>點選擇工具</translation>
    </message>
    <message>
        <source>Point Pinning Tool</source>
        <translation>點固定工具</translation>
    </message>
    <message>
        <source>Delete Base Line</source>
        <translation>刪除基準線</translation>
    </message>
    <message>
        <source>Multple Property Window</source>
        <translation>多屬性視窗</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Save Group Stitch</source>
        <translation>儲存組線跡</translation>
    </message>
    <message>
        <source>Show Grain Line</source>
        <translation>顯示布紋線</translation>
    </message>
    <message>
        <source>Edit Placement on Fabric</source>
        <translation>編輯布料上的擺放</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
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
        <translation>均勻包裹</translation>
    </message>
    <message>
        <source>3D Stereo</source>
        <translation>3D 立體</translation>
    </message>
    <message>
        <source>Switch to Edit Tool</source>
        <translation>切換到編輯工具</translation>
    </message>
    <message>
        <source>Cloth Icon</source>
        <translation>服裝圖示</translation>
    </message>
    <message>
        <source>Avatar Icon</source>
        <translation>虛擬模特兒圖示</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存為</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Import (Add)</source>
        <translation>匯入（新增）</translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation>影片錄製</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>3D Garment</source>
        <translation>3D 服裝</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定針</translation>
    </message>
    <message>
        <source>    Reverse-Arrange</source>
        <translation>    反向排列</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>測量值</translation>
    </message>
    <message>
        <source>2D Pattern</source>
        <translation>2D 版片</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>幫助</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手冊</translation>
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
        <translation>縫紉</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材質</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>紋理</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>圖形</translation>
    </message>
    <message>
        <source>Topstitch</source>
        <translation>明線</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>視角</translation>
    </message>
    <message>
        <source>Avatar Rendering Style</source>
        <translation>虛擬模特兒彩現樣式</translation>
    </message>
    <message>
        <source>3D Garment Rendering Style</source>
        <translation>3D 服裝彩現樣式</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>2D Toolbars</source>
        <translation>2D 工具列</translation>
    </message>
    <message>
        <source>3D Toolbars</source>
        <translation>3D 工具列</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首選項</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>模擬品質</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>操縱器</translation>
    </message>
    <message>
        <source>Object Browser</source>
        <translation>物件瀏覽器</translation>
    </message>
</context>
<context>
    <name>VideoObject</name>
    <message>
        <source>Making the preview video...</source>
        <translation>正在生成預覽影片...</translation>
    </message>
    <message>
        <source>can&apos;t save video file. doesn&apos;t have codec.</source>
        <translation>無法儲存影片檔案。缺少編解碼器。</translation>
    </message>
    <message>
        <source>Saving video...</source>
        <translation>正在儲存影片...</translation>
    </message>
</context>
<context>
    <name>WebSitePages</name>
    <message>
        <source>No web site is set for this installation, so the page cannot be opened. An installation names its site with the line &quot;site : &lt;host&gt;&quot; in %1.</source>
        <translation>此安裝未設定網站，因此無法開啟該頁面。安裝透過 %1 中的“site : &lt;host&gt;”行指定網站。</translation>
    </message>
    <message>
        <source>The address this installation gives for the page is no web address, so the page cannot be opened. The addresses are the lines &quot;key : value&quot; of %1.</source>
        <translation>此安裝為該頁面提供的地址不是網址，因此無法開啟該頁面。地址為 %1 中的“key : value”行。</translation>
    </message>
</context>
<context>
    <name>this</name>
    <message>
        <source>Library</source>
        <translation>資源庫</translation>
    </message>
</context>
</TS>
