<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AnimationEditor</name>
    <message>
        <source>ANIMATION EDITOR</source>
        <translation>アニメーションエディター</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation>アニメーションエディター</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Set Main Camera</source>
        <translation>メインカメラに設定</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>シミュレーション品質</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>開始フレーム</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>終了フレーム</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>表示単位</translation>
    </message>
    <message>
        <source>Frame Stepping</source>
        <translation>フレームステップ</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>終了時間</translation>
    </message>
    <message>
        <source>The end frame value should be higher than the start frame value.</source>
        <translation>終了フレームは開始フレームより大きい値にしてください。</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>リアルタイム</translation>
    </message>
</context>
<context>
    <name>ArrangementPropertyWidget</name>
    <message>
        <source>Point Name</source>
        <translation>ポイント名</translation>
    </message>
    <message>
        <source>Shape Style</source>
        <translation>形状スタイル</translation>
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
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
</context>
<context>
    <name>AvatarPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>メッシュタイプ</translation>
    </message>
    <message>
        <source>Element Count</source>
        <translation>要素数</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>マトリックス</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>Skin Offset</source>
        <translation>スキンオフセット</translation>
    </message>
    <message>
        <source>Static Friction Coefficient</source>
        <translation>静止摩擦係数</translation>
    </message>
    <message>
        <source>Kinetic Friction Coefficient</source>
        <translation>動摩擦係数</translation>
    </message>
    <message>
        <source>Material (Selected)</source>
        <translation>マテリアル（選択）</translation>
    </message>
</context>
<context>
    <name>ButtonPropertyWidget</name>
    <message>
        <source>Thread Length (mm)</source>
        <translation>糸の長さ (mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>糸の長さ (cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>糸の長さ (inch)</translation>
    </message>
</context>
<context>
    <name>ButtonStyleItemWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>選択したパターンに割り当て</translation>
    </message>
</context>
<context>
    <name>ButtonStyleListWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>割り当て</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>新しい生地に割り当て</translation>
    </message>
</context>
<context>
    <name>ButtonStylePropertyWidget</name>
    <message>
        <source>Button</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>ボタンホール</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Bind Position</source>
        <translation>バインド位置</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>タブを閉じる</translation>
    </message>
</context>
<context>
    <name>DecorStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>始点を延長</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>終点を延長</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>曲線</translation>
    </message>
</context>
<context>
    <name>DialogAccFileMaker</name>
    <message>
        <source>Target Avatar</source>
        <translation>対象アバター</translation>
    </message>
    <message>
        <source>COLLADA File Path</source>
        <translation>COLLADAファイルのパス</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Thumbnail Image</source>
        <translation>サムネイル画像</translation>
    </message>
    <message>
        <source>Mapping data</source>
        <translation>マッピングデータ</translation>
    </message>
    <message>
        <source>Avatar ID List</source>
        <translation>アバターIDリスト</translation>
    </message>
    <message>
        <source>Skin Texture</source>
        <translation>スキンテクスチャ</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>髪</translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation>靴</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Accessory File (*.dae)</source>
        <translation>アクセサリーファイル (*.dae)</translation>
    </message>
    <message>
        <source>Invalid COLLADA File Path</source>
        <translation>COLLADAファイルのパスが無効です</translation>
    </message>
    <message>
        <source>Invalid Thumbnail File Path</source>
        <translation>サムネイルファイルのパスが無効です</translation>
    </message>
    <message>
        <source>Create mapping data</source>
        <translation>マッピングデータを作成</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Create accessory meta file</source>
        <translation>アクセサリーメタファイルを作成</translation>
    </message>
    <message>
        <source>Create accessory file</source>
        <translation>アクセサリーファイルを作成</translation>
    </message>
    <message>
        <source>Failed to save zacs file.</source>
        <translation>zacsファイルの保存に失敗しました。</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Accessory Maker</source>
        <translation>アクセサリーメーカー</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>そのための一時フォルダーを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>DialogAvatarEditor</name>
    <message>
        <source>No avatar size data found.</source>
        <translation>アバターサイズデータが見つかりません。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Failed to load the DAE file. Please reexamine the DAE file.</source>
        <translation>DAEファイルを読み込めませんでした。DAEファイルを確認してください。</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>AVATAR</source>
        <translation>アバター</translation>
    </message>
    <message>
        <source>HAIR</source>
        <translation>髪</translation>
    </message>
    <message>
        <source>SHOES</source>
        <translation>靴</translation>
    </message>
    <message>
        <source>SELECT AVATAR</source>
        <translation>アバターを選択</translation>
    </message>
    <message>
        <source>BODY TYPE</source>
        <translation>体型</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>身長</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>丈</translation>
    </message>
    <message>
        <source>WIDTH</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>To Neck</source>
        <translation>首まで</translation>
    </message>
    <message>
        <source>To Waist</source>
        <translation>ウエストまで</translation>
    </message>
    <message>
        <source>To Hip</source>
        <translation>ヒップまで</translation>
    </message>
    <message>
        <source>To Knee</source>
        <translation>膝まで</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>頭</translation>
    </message>
    <message>
        <source>Neck</source>
        <translation>首</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>後</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>肩</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>腕</translation>
    </message>
    <message>
        <source>Upper Arm</source>
        <translation>上腕</translation>
    </message>
    <message>
        <source>Upper Chest</source>
        <translation>上胸</translation>
    </message>
    <message>
        <source>Upper Back</source>
        <translation>上背</translation>
    </message>
    <message>
        <source>Chest</source>
        <translation>バスト</translation>
    </message>
    <message>
        <source>Waist</source>
        <translation>ウエスト</translation>
    </message>
    <message>
        <source>Hip</source>
        <translation>ヒップ</translation>
    </message>
    <message>
        <source>Bicep</source>
        <translation>上腕囲</translation>
    </message>
    <message>
        <source>Elbow</source>
        <translation>肘</translation>
    </message>
    <message>
        <source>Forearm</source>
        <translation>前腕</translation>
    </message>
    <message>
        <source>Wrist</source>
        <translation>手首</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手</translation>
    </message>
    <message>
        <source>Thigh</source>
        <translation>太もも</translation>
    </message>
    <message>
        <source>Knee</source>
        <translation>膝</translation>
    </message>
    <message>
        <source>Calf</source>
        <translation>ふくらはぎ</translation>
    </message>
    <message>
        <source>Ankle</source>
        <translation>足首</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>足</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>アバターエディター</translation>
    </message>
    <message>
        <source>Unit  </source>
        <translation>単位  </translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>フィート</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>センチメートル</translation>
    </message>
    <message>
        <source>Milimeter</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Avatar Size File</source>
        <translation>アバターサイズファイル</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>AVATAR STYLE</source>
        <translation>アバタースタイル</translation>
    </message>
    <message>
        <source>AVATAR SIZE</source>
        <translation>アバターサイズ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Do you want to keep the current setting at start-up?</source>
        <translation>起動時に現在の設定を維持しますか？</translation>
    </message>
</context>
<context>
    <name>DialogAvatarSizingLoader</name>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Invalid Joint Index: </source>
        <translation>無効な関節インデックス: </translation>
    </message>
    <message>
        <source>Select Body first.</source>
        <translation>先にボディを選択してください。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Completed succesfully</source>
        <translation>正常に完了しました</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Load Avatar Size File</source>
        <translation>アバターサイズファイルを読み込む</translation>
    </message>
    <message>
        <source>Main Skin Controller</source>
        <translation>メインスキンコントローラー</translation>
    </message>
    <message>
        <source>Body Space</source>
        <translation>ボディスペース</translation>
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
        <translation>長さの計測値</translation>
    </message>
    <message>
        <source>Width Measurements</source>
        <translation>幅の計測値</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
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
        <translation>関節インデックスリスト</translation>
    </message>
    <message>
        <source>Avatar Joint List</source>
        <translation>アバター関節リスト</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>頂点数</translation>
    </message>
    <message>
        <source>Joint Index 0</source>
        <translation>関節インデックス 0</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>関節名 0</translation>
    </message>
    <message>
        <source>Joint Index 1</source>
        <translation>関節インデックス 1</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>関節名 1</translation>
    </message>
    <message>
        <source>Width Index</source>
        <translation>幅インデックス</translation>
    </message>
    <message>
        <source>Width Name</source>
        <translation>幅の名前</translation>
    </message>
    <message>
        <source>All measurements shoulde be given in milimeter as the default unit is milimeter.</source>
        <translation>既定の単位はミリメートルのため、すべての計測値はミリメートルで入力してください。</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Load Body File (.dae)</source>
        <translation>ボディファイルを読み込む (.dae)</translation>
    </message>
    <message>
        <source>Set Current Body</source>
        <translation>現在のボディに設定</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Load Body Segment File (.dae)</source>
        <translation>ボディセグメントファイルを読み込む (.dae)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>アバターサイズローダー</translation>
    </message>
    <message>
        <source>Fix First Joint</source>
        <translation>最初の関節を固定</translation>
    </message>
    <message>
        <source>Measurement List</source>
        <translation>計測リスト</translation>
    </message>
    <message>
        <source>Segment List</source>
        <translation>セグメントリスト</translation>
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
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>New Colorway</source>
        <translation>新しいカラーウェイ</translation>
    </message>
    <message>
        <source>Rename Colorway</source>
        <translation>カラーウェイの名前を変更</translation>
    </message>
    <message>
        <source>Delete Colorway</source>
        <translation>カラーウェイを削除</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>VIEWER</source>
        <translation>ビューアー</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Colorway Viewer</source>
        <translation>カラーウェイビューアー</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>カラーウェイエディター</translation>
    </message>
    <message>
        <source>Colorway Name</source>
        <translation>カラーウェイ名</translation>
    </message>
</context>
<context>
    <name>DialogCoordinationViewer</name>
    <message>
        <source>Colorway Viewer</source>
        <translation>カラーウェイビューアー</translation>
    </message>
</context>
<context>
    <name>DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Offset as Internal Line</source>
        <translation>内部線としてオフセット</translation>
    </message>
</context>
<context>
    <name>DialogCreateBTNPreset</name>
    <message>
        <source>Create Button File</source>
        <translation>ボタンファイルを作成</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <translation>カスタムボタン</translation>
    </message>
    <message>
        <source>Create Buttonhole File</source>
        <translation>ボタンホールファイルを作成</translation>
    </message>
    <message>
        <source>Custom Buttonhole</source>
        <translation>カスタムボタンホール</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>OBJ Files (*.obj)</source>
        <translation>OBJファイル (*.obj)</translation>
    </message>
    <message>
        <source>Invalid OBJ file path.</source>
        <translation>OBJファイルのパスが無効です。</translation>
    </message>
    <message>
        <source>BTH Files (*.bth)</source>
        <translation>BTHファイル (*.bth)</translation>
    </message>
    <message>
        <source>BTN Files (*.btn)</source>
        <translation>BTNファイル (*.btn)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Buttonhole successfully created.</source>
        <translation>ボタンホールを作成しました。</translation>
    </message>
    <message>
        <source>Failed to create Buttonhole.</source>
        <translation>ボタンホールを作成できませんでした。</translation>
    </message>
    <message>
        <source>Button successfully created.</source>
        <translation>ボタンを作成しました。</translation>
    </message>
    <message>
        <source>Failed to create Button.</source>
        <translation>ボタンを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>DialogCreateButtonHeadHole</name>
    <message>
        <source>Add Button</source>
        <translation>ボタンを追加</translation>
    </message>
    <message>
        <source>Add Buttonhole</source>
        <translation>ボタンホールを追加</translation>
    </message>
</context>
<context>
    <name>DialogFileInfo</name>
    <message>
        <source>Garment ID</source>
        <translation>ガーメントID</translation>
    </message>
</context>
<context>
    <name>DialogFormatBackground</name>
    <message>
        <source>Background Image</source>
        <translation>背景画像</translation>
    </message>
</context>
<context>
    <name>DialogGraphicOption</name>
    <message>
        <source>Graphic Options</source>
        <translation>グラフィックオプション</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>影を表示</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>シェーダーを使用</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>VBOを使用</translation>
    </message>
    <message>
        <source>Antialising</source>
        <translation>アンチエイリアス</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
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
        <translation>今後表示しない</translation>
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
        <translation>横</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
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
        <translation>アバター</translation>
    </message>
    <message>
        <source>Manikin</source>
        <translation>マネキン</translation>
    </message>
    <message>
        <source>Garment only</source>
        <translation>ガーメントのみ</translation>
    </message>
    <message>
        <source>Backdrop</source>
        <translation>背景幕</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>照明</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Exit HQRender after rendering</source>
        <translation>レンダリング後にHQRenderを終了</translation>
    </message>
    <message>
        <source>Output Image</source>
        <translation>出力画像</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>アスペクト比</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>サンプル数</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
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
        <translation>HQRenderのEXEファイルを指定</translation>
    </message>
    <message>
        <source>EXE File (*.exe)</source>
        <translation>EXEファイル (*.exe)</translation>
    </message>
    <message>
        <source>Specify Output Image</source>
        <translation>出力画像を指定</translation>
    </message>
    <message>
        <source>PNG File (*.png)</source>
        <translation>PNGファイル (*.png)</translation>
    </message>
    <message>
        <source>Invalid HQRender Executable path</source>
        <translation>HQRenderの実行ファイルのパスが無効です</translation>
    </message>
    <message>
        <source>No output image path specified. Please specify the output image path.</source>
        <translation>出力画像のパスが指定されていません。出力画像のパスを指定してください。</translation>
    </message>
</context>
<context>
    <name>DialogImportDXF</name>
    <message>
        <source>DXF Import Options</source>
        <translation>DXFインポートオプション</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>センチメートル</translation>
    </message>
    <message>
        <source>Decimeter</source>
        <translation>デシメートル</translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation>スケール (%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>90 Clockwise</source>
        <translation>時計回りに90°</translation>
    </message>
    <message>
        <source>90 Counter-clockwise</source>
        <translation>反時計回りに90°</translation>
    </message>
    <message>
        <source>Swap Outline</source>
        <translation>外形を入れ替え</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>自動トレース</translation>
    </message>
    <message>
        <source>Curve Point Count</source>
        <translation>カーブポイント数</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>DialogImportOBJ</name>
    <message>
        <source>Animation data will be ignored if multiple objects are exported.</source>
        <translation>複数のオブジェクトをエクスポートする場合、アニメーションデータは無視されます。</translation>
    </message>
    <message>
        <source>Material data will be ignored if a single object is exported.</source>
        <translation>単一のオブジェクトをエクスポートする場合、マテリアルデータは無視されます。</translation>
    </message>
    <message>
        <source>Import COLLADA Avatar</source>
        <translation>COLLADAアバターをインポート</translation>
    </message>
    <message>
        <source>Import OBJ Avatar</source>
        <translation>OBJアバターをインポート</translation>
    </message>
    <message>
        <source>Load COLLADA Scenes/Props</source>
        <translation>COLLADAシーン/小道具を読み込む</translation>
    </message>
    <message>
        <source>Load OBJ Scenes/Props</source>
        <translation>OBJシーン/小道具を読み込む</translation>
    </message>
    <message>
        <source>Load Morph Target</source>
        <translation>モーフターゲットを読み込む</translation>
    </message>
    <message>
        <source>Import OBJ To Garment</source>
        <translation>OBJをガーメントとしてインポート</translation>
    </message>
    <message>
        <source>Import COLLADA</source>
        <translation>COLLADAをインポート</translation>
    </message>
    <message>
        <source>Import OBJ</source>
        <translation>OBJをインポート</translation>
    </message>
    <message>
        <source>Import Maya Cache (.mc)</source>
        <translation>Maya キャッシュをインポート (.mc)</translation>
    </message>
    <message>
        <source>Import Point Cache (.pc2)</source>
        <translation>Point Cache をインポート (.pc2)</translation>
    </message>
    <message>
        <source>Import MDD Cache (.mdd)</source>
        <translation>MDD キャッシュをインポート (.mdd)</translation>
    </message>
    <message>
        <source>Load STL</source>
        <translation>STLを読み込む</translation>
    </message>
    <message>
        <source>Load STL Avatar</source>
        <translation>STLアバターを読み込む</translation>
    </message>
    <message>
        <source>Import FBX</source>
        <translation>FBXをインポート</translation>
    </message>
    <message>
        <source>Export FBX</source>
        <translation>FBXをエクスポート</translation>
    </message>
    <message>
        <source>Export OBJ</source>
        <translation>OBJをエクスポート</translation>
    </message>
    <message>
        <source>Export OBJ Animation</source>
        <translation>OBJアニメーションをエクスポート</translation>
    </message>
    <message>
        <source>Export Maya Cache (.mc)</source>
        <translation>Maya キャッシュをエクスポート (.mc)</translation>
    </message>
    <message>
        <source>Export Point Cache (.pc2)</source>
        <translation>Point Cache をエクスポート (.pc2)</translation>
    </message>
    <message>
        <source>Export MDD Cache (.mdd)</source>
        <translation>MDD キャッシュをエクスポート (.mdd)</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>センチメートル</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>フィート</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>メートル</translation>
    </message>
    <message>
        <source>Poser units of 8 ft</source>
        <translation>Poser単位 (8 ft)</translation>
    </message>
    <message>
        <source>Poser units of 8.6 ft</source>
        <translation>Poser単位 (8.6 ft)</translation>
    </message>
    <message>
        <source>units of %1 mm</source>
        <translation>%1 mm 単位</translation>
    </message>
    <message>
        <source>Coordinates in the file: %1</source>
        <translation>ファイル内の座標: %1</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>ガーメント</translation>
    </message>
</context>
<context>
    <name>DialogMultiview</name>
    <message>
        <source>Multiview</source>
        <translation>マルチビュー</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>3D Garment Window Size</source>
        <translation>3Dガーメントウィンドウのサイズ</translation>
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
        <translation>レター </translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>リーガル</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>タブロイド</translation>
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
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>センチメートル</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>Width </source>
        <translation>幅 </translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>ppi</source>
        <translation>ppi</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>透明な背景</translation>
    </message>
    <message>
        <source>Save Separate Images</source>
        <translation>画像を個別に保存</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>View Count</source>
        <translation>ビュー数</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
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
        <translation>リセット</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Colorway</source>
        <translation>カラーウェイ</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>3Dウィンドウ</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>10より大きい値を入力してください。</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>センチメートル</translation>
    </message>
    <message>
        <source>Please adjust the width value below</source>
        <translation>下の幅の値を調整するか</translation>
    </message>
    <message>
        <source>, or modify the resolution below </source>
        <translation>、下の解像度を変更してください </translation>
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
        <translation>ボックス</translation>
    </message>
    <message>
        <source>Box Horizontal</source>
        <translation>ボックス（水平）</translation>
    </message>
    <message>
        <source>Box Vertical</source>
        <translation>ボックス（垂直）</translation>
    </message>
</context>
<context>
    <name>DialogPreference</name>
    <message>
        <source>Project File</source>
        <translation>プロジェクトファイル</translation>
    </message>
    <message>
        <source>PSP Folder</source>
        <translation>PSPフォルダー</translation>
    </message>
    <message>
        <source>MSTP Folder</source>
        <translation>MSTPフォルダー</translation>
    </message>
    <message>
        <source>SAP Folder</source>
        <translation>SAPフォルダー</translation>
    </message>
    <message>
        <source>SMP Folder</source>
        <translation>SMPフォルダー</translation>
    </message>
    <message>
        <source>AutoSave Folder</source>
        <translation>自動保存フォルダー</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>一時フォルダー</translation>
    </message>
    <message>
        <source>Custom Palette Folder</source>
        <translation>カスタムパレットフォルダー</translation>
    </message>
    <message>
        <source>The program must be restarted for the changes to take effect.</source>
        <translation>変更を有効にするにはプログラムを再起動する必要があります。</translation>
    </message>
    <message>
        <source>Reset user settings?</source>
        <translation>ユーザー設定をリセットしますか？</translation>
    </message>
    <message>
        <source>This Shortcut already exists. Replace the existing Shortcut Key?</source>
        <translation>このショートカットは既に存在します。既存のショートカットキーを置き換えますか？</translation>
    </message>
    <message>
        <source>This key cannot be registered as a shortcut.</source>
        <translation>このキーはショートカットとして登録できません。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>ポップアップ</translation>
    </message>
    <message>
        <source>Permission access denied to the selected folder. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>選択したフォルダーへのアクセス権がありません。一時ファイルを保存する別のフォルダーを選択してください。プログラムを正しく動作させるには一時フォルダーが必要です。</translation>
    </message>
    <message>
        <source>This setting is set to </source>
        <translation>この設定は次に設定されています: </translation>
    </message>
    <message>
        <source> and cannot be applied.</source>
        <translation> のため適用できません。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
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
        <translation>Alt + 左マウスボタン</translation>
    </message>
    <message>
        <source>Right Mouse Button</source>
        <translation>右マウスボタン</translation>
    </message>
    <message>
        <source>Middle Mouse Button</source>
        <translation>中マウスボタン</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>ユーザー設定</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Graphic Options</source>
        <translation>グラフィックオプション</translation>
    </message>
    <message>
        <source>View Controls</source>
        <translation>表示操作</translation>
    </message>
    <message>
        <source>Default Files</source>
        <translation>既定のファイル</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>ショートカットキー</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>シェーダーを使用</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>影を表示</translation>
    </message>
    <message>
        <source>Use Normal Map</source>
        <translation>法線マップを使用</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>VBOを使用</translation>
    </message>
    <message>
        <source>ANTIALIASING</source>
        <translation>アンチエイリアス</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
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
        <translation>変更を有効にするにはプログラムを再起動する必要があります。</translation>
    </message>
    <message>
        <source>PAN</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>User Preset</source>
        <translation>ユーザープリセット</translation>
    </message>
    <message>
        <source>Default Preset</source>
        <translation>既定のプリセット</translation>
    </message>
    <message>
        <source>Maya Preset</source>
        <translation>Mayaプリセット</translation>
    </message>
    <message>
        <source>3ds Max Preset</source>
        <translation>3ds Maxプリセット</translation>
    </message>
    <message>
        <source>Style Cad Preset</source>
        <translation>Style Cadプリセット</translation>
    </message>
    <message>
        <source>Tablet Preset</source>
        <translation>タブレットプリセット</translation>
    </message>
    <message>
        <source>Axis Movement Key</source>
        <translation>軸移動キー</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>増分</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前方</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>後方</translation>
    </message>
    <message>
        <source>ROTATE (3D Garment Window Only)</source>
        <translation>回転（3Dガーメントウィンドウのみ）</translation>
    </message>
    <message>
        <source>POP-UP</source>
        <translation>ポップアップ</translation>
    </message>
    <message>
        <source>Avatar &amp; Garment</source>
        <translation>アバター &amp; ガーメント</translation>
    </message>
    <message>
        <source>Project File (*.ZPrj)</source>
        <translation>プロジェクトファイル (*.ZPrj)</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>生地</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>物性</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>ステッチスタイル</translation>
    </message>
    <message>
        <source>Topstitch (*.MSTP)</source>
        <translation>トップステッチ (*.MSTP)</translation>
    </message>
    <message>
        <source>Seam Allowance &amp; Puckering (*.SAP)</source>
        <translation>縫い代 &amp; パッカリング (*.SAP)</translation>
    </message>
    <message>
        <source>Simulation Property</source>
        <translation>シミュレーションプロパティ</translation>
    </message>
    <message>
        <source>Simulation Property (*.smp)</source>
        <translation>シミュレーションプロパティ (*.smp)</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>自動保存</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>ファイルパス</translation>
    </message>
    <message>
        <source>Folder Path</source>
        <translation>フォルダーパス</translation>
    </message>
    <message>
        <source>Custom Color Palette</source>
        <translation>カスタムカラーパレット</translation>
    </message>
    <message>
        <source>Palette File (*.aco)</source>
        <translation>パレットファイル (*.aco)</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Default Arrangement Shape Type</source>
        <translation>既定の配置形状タイプ</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Default Arrangement Point Size</source>
        <translation>既定の配置ポイントサイズ</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Default Particle Distance</source>
        <translation>既定の粒子間距離</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>メッシュ</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>センチメートル</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Keep the latest stitch properties</source>
        <translation>最新のステッチプロパティを保持</translation>
    </message>
    <message>
        <source>View Point</source>
        <translation>視点</translation>
    </message>
    <message>
        <source>Default AxisY Position</source>
        <translation>既定のY軸位置</translation>
    </message>
    <message>
        <source>Default AxisX Angle</source>
        <translation>既定のX軸角度</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>ギズモ</translation>
    </message>
    <message>
        <source>Unified Gizmo</source>
        <translation>統合ギズモ</translation>
    </message>
    <message>
        <source>Divided Gizmo: Select(Q), Move(W), Rotate(E)</source>
        <translation>分割ギズモ: 選択(Q)、移動(W)、回転(E)</translation>
    </message>
    <message>
        <source>Selecting the Divided Gizmo will override any existing shortcuts associated with the Q,W, and E</source>
        <translation>分割ギズモを選択すると、Q、W、Eに割り当てられている既存のショートカットは上書きされます</translation>
    </message>
</context>
<context>
    <name>DialogSaveHtml</name>
    <message>
        <source>Turntable For Web</source>
        <translation>Web用ターンテーブル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Navigation Type</source>
        <translation>ナビゲーションタイプ</translation>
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
        <translation>オプション</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>透明な背景</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>10より大きい値を入力してください。</translation>
    </message>
</context>
<context>
    <name>DialogSelectSize</name>
    <message>
        <source>Import Pattern</source>
        <translation>パターンをインポート</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Don&apos;t Rotate</source>
        <translation>回転しない</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>時計回りに回転</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>反時計回りに回転</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DialogSelectionComboBox</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DialogSelector</name>
    <message>
        <source>Selector</source>
        <translation>セレクター</translation>
    </message>
</context>
<context>
    <name>DialogSnapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>現在のビュー</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>マルチビュー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FabricItemWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>選択したパターンに割り当て</translation>
    </message>
</context>
<context>
    <name>FabricListWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>割り当て</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>新しい生地に割り当て</translation>
    </message>
    <message>
        <source>Failed to start the Webcam.</source>
        <translation>Webカメラを起動できませんでした。</translation>
    </message>
    <message>
        <source>Failed to get a picture from the Webcam.</source>
        <translation>Webカメラから画像を取得できませんでした。</translation>
    </message>
</context>
<context>
    <name>FabricPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Roll Width</source>
        <translation>反物幅</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>物性</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>生地</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>Reset Material</source>
        <translation>マテリアルをリセット</translation>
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
        <translation>ファイルを開く</translation>
    </message>
</context>
<context>
    <name>FabricSelectorWidget</name>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>生地</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>The specified path for Favorites is incorrect for this version. Migrate Favorites from the previous version? Folders previously added to Favorites will not be affected.</source>
        <translation>お気に入りに指定されたパスはこのバージョンでは正しくありません。以前のバージョンからお気に入りを移行しますか？以前お気に入りに追加したフォルダーには影響しません。</translation>
    </message>
    <message>
        <source>Migration has been completed.</source>
        <translation>移行が完了しました。</translation>
    </message>
</context>
<context>
    <name>FinderFavoriteList</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select  Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Do you want to delete favorites?</source>
        <translation>お気に入りを削除しますか？</translation>
    </message>
    <message>
        <source>Do you want to reset favorites?</source>
        <translation>お気に入りをリセットしますか？</translation>
    </message>
</context>
<context>
    <name>FinderListWidgetItem</name>
    <message>
        <source>Copy the path</source>
        <translation>パスをコピー</translation>
    </message>
</context>
<context>
    <name>FinderView</name>
    <message>
        <source>The folder assigned to Favorites does not exist.  The contents of the folder cannot be viewed.</source>
        <translation>お気に入りに割り当てられたフォルダーが存在しません。フォルダーの内容を表示できません。</translation>
    </message>
</context>
<context>
    <name>FinderViewFileProvider</name>
    <message>
        <source>Cannot move to the root folder.</source>
        <translation>ルートフォルダーには移動できません。</translation>
    </message>
    <message>
        <source>No read permission.</source>
        <translation>読み取り権限がありません。</translation>
    </message>
    <message>
        <source>Please drop image files onto a pattern.</source>
        <translation>画像ファイルはパターンの上にドロップしてください。</translation>
    </message>
    <message>
        <source>File type not supported.</source>
        <translation>サポートされていないファイル形式です。</translation>
    </message>
</context>
<context>
    <name>ImportOBJ</name>
    <message>
        <source>Import OBJ</source>
        <translation>OBJをインポート</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Single Object</source>
        <translation>単一オブジェクト</translation>
    </message>
    <message>
        <source>Multiple Objects</source>
        <translation>複数オブジェクト</translation>
    </message>
    <message>
        <source>Unweld</source>
        <translation>溶接解除</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>溶接</translation>
    </message>
    <message>
        <source>Weld Selected Patterns</source>
        <translation>選択したパターンを溶接</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>薄い</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>厚い</translation>
    </message>
    <message>
        <source>Unified UV Coordinates</source>
        <translation>統一UV座標</translation>
    </message>
    <message>
        <source>Include Internal Shape</source>
        <translation>内部形状を含める</translation>
    </message>
    <message>
        <source>Load as Avatar</source>
        <translation>アバターとして読み込む</translation>
    </message>
    <message>
        <source>Load as Scenes &amp;&amp; Props</source>
        <translation>シーン &amp;&amp; 小道具として読み込む</translation>
    </message>
    <message>
        <source>Load as Morph Target</source>
        <translation>モーフターゲットとして読み込む</translation>
    </message>
    <message>
        <source>Morphing Frame Count</source>
        <translation>モーフィングのフレーム数</translation>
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
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Cloth Animation</source>
        <translation>布のアニメーション</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Cache Animation(MC)</source>
        <translation>キャッシュアニメーション (MC)</translation>
    </message>
    <message>
        <source>mm (Default)</source>
        <translation>mm（既定）</translation>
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
        <translation>自動スケール</translation>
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
        <translation>X（上）</translation>
    </message>
    <message>
        <source>Y (Up)</source>
        <translation>Y（上）</translation>
    </message>
    <message>
        <source>Z (Up)</source>
        <translation>Z（上）</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>全範囲</translation>
    </message>
    <message>
        <source>Play Region Only</source>
        <translation>再生範囲のみ</translation>
    </message>
    <message>
        <source>Save with Texture Files (.zip)</source>
        <translation>テクスチャファイルと共に保存 (.zip)</translation>
    </message>
    <message>
        <source>Save with Meta Data (.xml)</source>
        <translation>メタデータと共に保存 (.xml)</translation>
    </message>
    <message>
        <source>Diffuse Color Combined on Texture</source>
        <translation>拡散色をテクスチャに合成</translation>
    </message>
    <message>
        <source>Exclude Ambient Color (for Modo)</source>
        <translation>環境色を除外（Modo用）</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>NoticeListFrame</name>
    <message>
        <source>More</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PageMaterial</name>
    <message>
        <source>Use Same Material as Front</source>
        <translation>表と同じマテリアルを使用</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>テクスチャ</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>法線マップ</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>彩度を下げる</translation>
    </message>
    <message>
        <source>Shadow Intensity</source>
        <translation>影の強さ</translation>
    </message>
    <message>
        <source>Shadow Brightness</source>
        <translation>影の明るさ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>スペキュラーカラー</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>光沢</translation>
    </message>
    <message>
        <source>Specular Map</source>
        <translation>スペキュラーマップ</translation>
    </message>
    <message>
        <source>Emission Color</source>
        <translation>発光色</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>拡散色</translation>
    </message>
    <message>
        <source>Diffuse Map</source>
        <translation>拡散マップ</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>環境色</translation>
    </message>
    <message>
        <source>Ambient Map</source>
        <translation>環境マップ</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>テクスチャ変換</translation>
    </message>
</context>
<context>
    <name>PagePhysical</name>
    <message>
        <source>Stretch-Weft</source>
        <translation>伸び-よこ</translation>
    </message>
    <message>
        <source>Stiffness (g/s2)</source>
        <translation>剛性 (g/s2)</translation>
    </message>
    <message>
        <source>Stretch-Warp</source>
        <translation>伸び-たて</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>せん断</translation>
    </message>
    <message>
        <source>Bending-Weft</source>
        <translation>曲げ-よこ</translation>
    </message>
    <message>
        <source>Bending-Warp</source>
        <translation>曲げ-たて</translation>
    </message>
    <message>
        <source>Buckling Ratio-Weft</source>
        <translation>座屈比-よこ</translation>
    </message>
    <message>
        <source>Length Ratio [0~1]</source>
        <translation>長さ比 [0~1]</translation>
    </message>
    <message>
        <source>Buckling Ratio-Warp</source>
        <translation>座屈比-たて</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Weft</source>
        <translation>座屈剛性-よこ</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Warp</source>
        <translation>座屈剛性-たて</translation>
    </message>
    <message>
        <source>Internal Damping</source>
        <translation>内部減衰</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Friction Coefficient</source>
        <translation>摩擦係数</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>ファイルの保存に失敗しました。</translation>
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
        <translation>パッカリングプリセット</translation>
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
        <translation>幅</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>テクスチャ</translation>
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
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Normal Map Angle</source>
        <translation>法線マップの角度</translation>
    </message>
    <message>
        <source>Normal Map Width</source>
        <translation>法線マップの幅</translation>
    </message>
    <message>
        <source>Normal Map Height</source>
        <translation>法線マップの高さ</translation>
    </message>
    <message>
        <source>Specular Map Angle</source>
        <translation>スペキュラーマップの角度</translation>
    </message>
    <message>
        <source>Specular Map Width</source>
        <translation>スペキュラーマップの幅</translation>
    </message>
    <message>
        <source>Specular Map Height</source>
        <translation>スペキュラーマップの高さ</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>縦横比を固定</translation>
    </message>
</context>
<context>
    <name>PatternPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>折り</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>折り強度</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>折り角度</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>折りレンダリング</translation>
    </message>
    <message>
        <source>Selected Line</source>
        <translation>選択した線</translation>
    </message>
    <message>
        <source>2D Line Length</source>
        <translation>2D線の長さ</translation>
    </message>
    <message>
        <source>    + Symmetric Line Length</source>
        <translation>    + 対称線の長さ</translation>
    </message>
    <message>
        <source>3D Line Length</source>
        <translation>3D線の長さ</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>伸縮</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>Segment Length</source>
        <translation>セグメントの長さ</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>全長</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>シームテープ</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>幅 (mm)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>曲面側の形状</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>曲率 (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>両面</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>シミュレーションプロパティ</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>粒子間距離 (mm)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Shrinkage Weft</source>
        <translation>収縮-よこ</translation>
    </message>
    <message>
        <source>Shrinkage Warp</source>
        <translation>収縮-たて</translation>
    </message>
    <message>
        <source>Thickness - Simulation (mm)</source>
        <translation>厚み - シミュレーション (mm)</translation>
    </message>
    <message>
        <source>Thickness - Rendering (mm)</source>
        <translation>厚み - レンダリング (mm)</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>圧力</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>生地</translation>
    </message>
    <message>
        <source>Grain Direction</source>
        <translation>布目方向</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>メッシュタイプ</translation>
    </message>
    <message>
        <source>Face Count</source>
        <translation>面数</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>頂点数</translation>
    </message>
    <message>
        <source>Input a value higher than 0.</source>
        <translation>0より大きい値を入力してください。</translation>
    </message>
    <message>
        <source>Particle Distance is below 5mm. It slows down the simulation. Continue?</source>
        <translation>粒子間距離が5mm未満です。シミュレーションが遅くなります。続行しますか？</translation>
    </message>
    <message>
        <source>When Layer settings are applied to patterns, they will be indicated in fluorescent green. Once the garments are draped in the desired order, please change the Layer values back to 0 for stable Simulation. </source>
        <translation>レイヤー設定をパターンに適用すると、蛍光グリーンで表示されます。ガーメントが希望の順序で着せ付けられたら、安定したシミュレーションのためにレイヤーの値を0に戻してください。 </translation>
    </message>
    <message>
        <source> (Once the desired Simulation has been achieved, returning the Layer values back to 0 will not effect the drape of the garment.)</source>
        <translation> （目的のシミュレーションが得られた後は、レイヤーの値を0に戻してもガーメントのドレープには影響しません。）</translation>
    </message>
    <message>
        <source>Bond/Skive</source>
        <translation>接着/すき</translation>
    </message>
    <message>
        <source>Bond</source>
        <translation>接着</translation>
    </message>
    <message>
        <source>Skive</source>
        <translation>すき</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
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
        <translation>キャンセル</translation>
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
        <translation>3/4ビュー</translation>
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
        <translation>カスタム</translation>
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
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>PreviewNoticeWindow</name>
    <message>
        <source>NEW IN VD5</source>
        <translation>VD5の新機能</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Import xTex File</source>
        <translation>xTexファイルをインポート</translation>
    </message>
    <message>
        <source>Displacement Map / Alpha Map is not supported.</source>
        <translation>ディスプレイスメントマップ / アルファマップには対応していません。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Vizoo .xTex Files (*.xTex)</source>
        <translation>Vizoo .xTexファイル (*.xTex)</translation>
    </message>
    <message>
        <source>See More</source>
        <translation>詳細を見る</translation>
    </message>
    <message>
        <source>Fit UV Guide to Selected</source>
        <translation>UVガイドを選択範囲に合わせる</translation>
    </message>
    <message>
        <source>Lock/Unlock UV Guide</source>
        <translation>UVガイドのロック/ロック解除</translation>
    </message>
    <message>
        <source>Thread Length (mm)</source>
        <translation>糸の長さ (mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>糸の長さ (cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>糸の長さ (inch)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>線の長さ</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>幅 (mm)</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>粒子間距離 (mm)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>両方</translation>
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
        <translation>テクスチャ変換</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>マトリックス</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>配置BV</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>風</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>要素タイプ</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>折り強度</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>折り角度</translation>
    </message>
    <message>
        <source>Sewing Line Type</source>
        <translation>縫製線タイプ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>有効化</translation>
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
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Wrap Direction</source>
        <translation>巻き方向</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>関節名 0</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>関節名 1</translation>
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
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Activate Grid</source>
        <translation>グリッドを有効化</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Activate Snapping</source>
        <translation>スナップを有効化</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>パターン名</translation>
    </message>
    <message>
        <source>Base Line</source>
        <translation>ベースライン</translation>
    </message>
    <message>
        <source>Seam Line Length</source>
        <translation>縫い目線の長さ</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>メッシュ</translation>
    </message>
    <message>
        <source>Picking Point</source>
        <translation>ピッキングポイント</translation>
    </message>
    <message>
        <source>Arrow Key Movement</source>
        <translation>矢印キーでの移動</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Decay [0 ~ 100]</source>
        <translation>減衰 [0 ~ 100]</translation>
    </message>
    <message>
        <source>Frequency (sec)</source>
        <translation>周期（秒）</translation>
    </message>
    <message>
        <source>Turbulence [0 ~ 100]</source>
        <translation>乱流 [0 ~ 100]</translation>
    </message>
    <message>
        <source>Light Type</source>
        <translation>ライトタイプ</translation>
    </message>
    <message>
        <source>Position/Direction</source>
        <translation>位置/方向</translation>
    </message>
    <message>
        <source>Attached On Camera</source>
        <translation>カメラに固定</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>環境色</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>拡散色</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>スペキュラーカラー</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>視野角</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦点距離</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>計測タイプ</translation>
    </message>
    <message>
        <source>Measurement Infomation</source>
        <translation>計測情報</translation>
    </message>
    <message>
        <source>Basic Length</source>
        <translation>基本長さ</translation>
    </message>
    <message>
        <source>Surface Length</source>
        <translation>サーフェス長さ</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>オブジェクトタイプ</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Axis Conversion</source>
        <translation>軸変換</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Select All Patterns</source>
        <translation>すべてのパターンを選択</translation>
    </message>
    <message>
        <source>Select All Avatars</source>
        <translation>すべてのアバターを選択</translation>
    </message>
    <message>
        <source>Select All Graphics</source>
        <translation>すべてのグラフィックを選択</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>合わせる</translation>
    </message>
    <message>
        <source>Failed to read the xTex file.</source>
        <translation>xTex ファイルを読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>QtView2D</name>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>テクスチャの割り当てはシミュレーションモードでのみ使用できます。</translation>
    </message>
    <message>
        <source>Internal shapes should be placed inside a pattern.</source>
        <translation>内部形状はパターンの内側に配置してください。</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>グラフィックを追加</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Offset value should be greater than</source>
        <translation>オフセット値は次より大きくしてください:</translation>
    </message>
    <message>
        <source>A circle needs a diameter greater than 0.</source>
        <translation>円の直径は 0 より大きくしてください。</translation>
    </message>
</context>
<context>
    <name>QtView3D</name>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Avatar motion has been interrupted. Restart the motion?</source>
        <translation>アバターのモーションが中断されました。モーションを再開しますか？</translation>
    </message>
    <message>
        <source>Garment simulation is currently turned off. Do you want to Simulate?</source>
        <translation>ガーメントのシミュレーションは現在オフです。シミュレーションしますか？</translation>
    </message>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>テクスチャの割り当てはシミュレーションモードでのみ使用できます。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>グラフィックを追加</translation>
    </message>
</context>
<context>
    <name>QtViewHQ</name>
    <message>
        <source>Reflecting the scene</source>
        <translation>シーンを反映中</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>画像の保存に失敗しました</translation>
    </message>
    <message>
        <source>The render window draws with the external renderer %1, which is not installed: it was looked for at %2.</source>
        <translation>レンダリングウィンドウは外部レンダラー %1 で描画しますが、インストールされていません（%2 を探しました）。</translation>
    </message>
</context>
<context>
    <name>RenderPropertyWidget</name>
    <message>
        <source>Render</source>
        <translation>レンダリング</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>Width (Pixels)</source>
        <translation>幅（ピクセル）</translation>
    </message>
    <message>
        <source>Height (Pixels)</source>
        <translation>高さ（ピクセル）</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Resolution (ppi)</source>
        <translation>解像度 (ppi)</translation>
    </message>
    <message>
        <source>Render Quality</source>
        <translation>レンダリング品質</translation>
    </message>
    <message>
        <source>Quality (%)</source>
        <translation>品質 (%)</translation>
    </message>
    <message>
        <source>Antialiasing Samples</source>
        <translation>アンチエイリアスのサンプル数</translation>
    </message>
    <message>
        <source>Max GI Bounce</source>
        <translation>最大GIバウンス数</translation>
    </message>
    <message>
        <source>Max MC Rays</source>
        <translation>最大MCレイ数</translation>
    </message>
    <message>
        <source>Max IC Rays</source>
        <translation>最大ICレイ数</translation>
    </message>
    <message>
        <source>Use Secondary Irradiance Cache</source>
        <translation>二次放射照度キャッシュを使用</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
</context>
<context>
    <name>SaveOption</name>
    <message>
        <source>Animation Save</source>
        <translation>アニメーションの保存</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>全範囲</translation>
    </message>
    <message>
        <source>Play Region only</source>
        <translation>再生範囲のみ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SeamLineStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>始点を延長</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>終点を延長</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Stitch Style Direction</source>
        <translation>ステッチスタイルの方向</translation>
    </message>
</context>
<context>
    <name>SelectConveterRefreshFile</name>
    <message>
        <source>Update Pattern</source>
        <translation>パターンを更新</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SelectTreeCtrl</name>
    <message>
        <source>Board</source>
        <translation>ボード</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>計測</translation>
    </message>
</context>
<context>
    <name>ShapePropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>線の長さ</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>伸縮</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>折り</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>シームテープ</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>幅 (mm)</translation>
    </message>
    <message>
        <source>Stretch (g/s^2)</source>
        <translation>伸び (g/s^2)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>曲面側の形状</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>曲率 (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>両面</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>折り強度</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>折り角度</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>折りレンダリング</translation>
    </message>
</context>
<context>
    <name>SimulationPropertyWidget</name>
    <message>
        <source>Simulation Properties</source>
        <translation>シミュレーションプロパティ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Time Step</source>
        <translation>タイムステップ</translation>
    </message>
    <message>
        <source>Number of Simulation</source>
        <translation>シミュレーション回数</translation>
    </message>
    <message>
        <source>CG Finish Condition</source>
        <translation>CG終了条件</translation>
    </message>
    <message>
        <source>CG Iteration Count</source>
        <translation>CG反復回数</translation>
    </message>
    <message>
        <source>CG Residual</source>
        <translation>CG残差</translation>
    </message>
    <message>
        <source>Self Collision Iteration Count</source>
        <translation>自己衝突の反復回数</translation>
    </message>
    <message>
        <source>Air Damping</source>
        <translation>空気抵抗</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>重力</translation>
    </message>
    <message>
        <source>Number Of CPU In Use</source>
        <translation>使用するCPU数</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>地面</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>衝突</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Avatar-Cloth Collision Detection</source>
        <translation>アバターと布の衝突検出</translation>
    </message>
    <message>
        <source>Triangle-Vertex</source>
        <translation>三角形-頂点</translation>
    </message>
    <message>
        <source>Vertex-Triangle</source>
        <translation>頂点-三角形</translation>
    </message>
    <message>
        <source>Self-Collision Detection</source>
        <translation>自己衝突検出</translation>
    </message>
    <message>
        <source>Edge-Edge</source>
        <translation>エッジ-エッジ</translation>
    </message>
    <message>
        <source>Avoidance Stiffness</source>
        <translation>回避剛性</translation>
    </message>
    <message>
        <source>Proximity Detection</source>
        <translation>近接検出</translation>
    </message>
    <message>
        <source>Intersection Resolution</source>
        <translation>交差の解消</translation>
    </message>
    <message>
        <source>Layer-Based Collision Detection</source>
        <translation>レイヤーベースの衝突検出</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
</context>
<context>
    <name>SketchPropertyWidget</name>
    <message>
        <source>Basic Information</source>
        <translation>基本情報</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>ストローク</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚み</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Line Type</source>
        <translation>線種</translation>
    </message>
</context>
<context>
    <name>StitchPropertyWidget</name>
    <message>
        <source>Use this Stitch</source>
        <translation>このステッチを使用</translation>
    </message>
    <message>
        <source>Stitch Width</source>
        <translation>ステッチ幅</translation>
    </message>
    <message>
        <source>Offset (in)</source>
        <translation>オフセット (in)</translation>
    </message>
    <message>
        <source>Length (SPI)</source>
        <translation>長さ (SPI)</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Thread Thickness</source>
        <translation>糸の太さ</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>面</translation>
    </message>
    <message>
        <source>Number of Lines</source>
        <translation>線の本数</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Puckering</source>
        <translation>パッカリング</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>ステッチスタイル</translation>
    </message>
    <message>
        <source>Length (Pick Interval)</source>
        <translation>長さ（ピック間隔）</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Size-Cotton Count</source>
        <translation>太さ-綿番手</translation>
    </message>
    <message>
        <source>Ply </source>
        <translation>撚り本数 </translation>
    </message>
    <message>
        <source>Size-Tex</source>
        <translation>太さ-テックス</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertySelectorWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Stitch Style Property</source>
        <translation>ステッチスタイルのプロパティ</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on a Topstitch.</source>
        <translation>ステッチスタイルはトップステッチ上に配置してください。</translation>
    </message>
    <message>
        <source>Invalid Stitch Style Property Index.</source>
        <translation>ステッチスタイルのプロパティインデックスが無効です。</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertyWidget</name>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Failed to save due to multiple selections. Only select one item.</source>
        <translation>複数選択されているため保存できませんでした。1つだけ選択してください。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Failed to save STP File. Couldn&apos;t find the selected Stitch Style Property.</source>
        <translation>STPファイルを保存できませんでした。選択したステッチスタイルのプロパティが見つかりません。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>ステッチスタイル</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>ステッチ</translation>
    </message>
</context>
<context>
    <name>VLColorPalette</name>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>スポイト</translation>
    </message>
    <message>
        <source>Custom Palette cannot be saved.</source>
        <translation>カスタムパレットを保存できません。</translation>
    </message>
    <message>
        <source>Press OK to select a folder to save the Custom Palette.</source>
        <translation>OKを押して、カスタムパレットを保存するフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Press Cancel to close the Color Dialog.</source>
        <translation>キャンセルを押すと色のダイアログを閉じます。</translation>
    </message>
    <message>
        <source>Save Custom Palette</source>
        <translation>カスタムパレットを保存</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchChip</name>
    <message>
        <source>Color Swatch Name</source>
        <translation>カラースウォッチ名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchFileReader</name>
    <message>
        <source>The swatch file ends inside colour %1.</source>
        <translation>スウォッチファイルが色 %1 の途中で終わっています。</translation>
    </message>
    <message>
        <source>The swatch file is too large.</source>
        <translation>スウォッチファイルが大きすぎます。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>パレットを保存</translation>
    </message>
    <message>
        <source>Palette Files (*.aco)</source>
        <translation>パレットファイル (*.aco)</translation>
    </message>
    <message>
        <source>Failed to load the palette &quot;%1&quot;.
%2</source>
        <translation>パレット「%1」を読み込めませんでした。
%2</translation>
    </message>
    <message>
        <source>The file is no swatch file: it starts with neither version 1 nor 2.</source>
        <translation>このファイルはスウォッチファイルではありません: バージョン 1 でも 2 でも始まっていません。</translation>
    </message>
    <message>
        <source>The swatch file&apos;s count of blocks is damaged.</source>
        <translation>スウォッチファイルのブロック数が壊れています。</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>LABカラータイプには対応していません。</translation>
    </message>
    <message>
        <source>It holds no colour this program can show.</source>
        <translation>このプログラムで表示できる色が含まれていません。</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>フォルダーに書き込めません。</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPalette</name>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>LABカラータイプには対応していません。</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPaletteFrame</name>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>カスタムパレットにコピー</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing custom color swatches.</source>
        <translation>既存のカスタムカラースウォッチを削除するには「新規」を選択してください。</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing custom color swatches.</source>
        <translation>既存のカスタムカラースウォッチを残すには「追加」を選択してください。</translation>
    </message>
</context>
<context>
    <name>VLComboBox</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>VLCustomColorPalette</name>
    <message>
        <source>   ADD</source>
        <translation>   追加</translation>
    </message>
    <message>
        <source>Add to Custom Palette</source>
        <translation>カスタムパレットに追加</translation>
    </message>
    <message>
        <source>   DEL</source>
        <translation>   削除</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>色を削除</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>パレットを開く</translation>
    </message>
    <message>
        <source>Save as Palette</source>
        <translation>パレットとして保存</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>カスタムパレットをリセット</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing color swatches.</source>
        <translation>既存のカラースウォッチを削除するには「新規」を選択してください。</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing color swatches.</source>
        <translation>既存のカラースウォッチを残すには「追加」を選択してください。</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>LABカラータイプには対応していません。</translation>
    </message>
    <message>
        <source>Success to save ACO file.</source>
        <translation>ACOファイルを保存しました。</translation>
    </message>
    <message>
        <source>Failed to save ACO file. Try again.</source>
        <translation>ACOファイルを保存できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Resetting the Custom Palette will delete existing color swatches.</source>
        <translation>カスタムパレットをリセットすると既存のカラースウォッチは削除されます。</translation>
    </message>
    <message>
        <source>Reset the Custom Color Palette?</source>
        <translation>カスタムカラーパレットをリセットしますか？</translation>
    </message>
</context>
<context>
    <name>VLDockWidgetTitleBar</name>
    <message>
        <source>Dock</source>
        <translation>ドッキング</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>フローティング</translation>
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
        <translation>0より大きい値を入力してください。</translation>
    </message>
</context>
<context>
    <name>VLEditImage</name>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
</context>
<context>
    <name>VLEditImageNormalMap</name>
    <message>
        <source>Normal map from the texture</source>
        <translation>テクスチャから法線マップを作成</translation>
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
        <translation>同じプロパティをすべて選択</translation>
    </message>
</context>
<context>
    <name>VLQTabWidgetEdit</name>
    <message>
        <source> Press &quot;+&quot; to add tabs.</source>
        <translation> 「+」を押すとタブを追加します。</translation>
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
        <translation>ESCキーを押すとスポイトを終了します。</translation>
    </message>
</context>
<context>
    <name>Velira::CheckToUpdate</name>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>The web service named no download page.</source>
        <translation>Webサービスからダウンロードページが指定されませんでした。</translation>
    </message>
</context>
<context>
    <name>Velira::CommentBalloon</name>
    <message>
        <source>3D Window does not exist</source>
        <translation>3Dウィンドウが存在しません</translation>
    </message>
</context>
<context>
    <name>Velira::CrashHandleService</name>
    <message>
        <source>The program ended unexpectedly the last time it ran, and a crash report was written (%1). It holds the program&apos;s version and where in the program the crash happened, nothing of your work.

Send the crash report to the maker to help fix the problem?</source>
        <translation>前回の実行時にプログラムが予期せず終了したため、クラッシュレポートが作成されました（%1）。レポートにはプログラムのバージョンとクラッシュが発生した箇所のみが含まれ、作業内容は一切含まれません。

問題の修正に役立てるため、クラッシュレポートを開発元に送信しますか？</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog3DGridBrightness</name>
    <message>
        <source>3D Grid Brightness</source>
        <translation>3Dグリッドの明るさ</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>軸</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>グリッド線</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Velira::DialogAbout</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About </source>
        <translation>バージョン情報 </translation>
    </message>
</context>
<context>
    <name>Velira::DialogComment</name>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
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
        <translation>方向を反転</translation>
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
        <translation>円を作成</translation>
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
        <translation>多角形を作成</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>CANCEl</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create Internal Polygon</source>
        <translation>内部多角形を作成</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateRectangle</name>
    <message>
        <source>Create Rectangle</source>
        <translation>長方形を作成</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>テキスト編集</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditScale</name>
    <message>
        <source>Transform</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>寸法</translation>
    </message>
</context>
<context>
    <name>Velira::DialogMessageBox</name>
    <message>
        <source>Do not show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>パレットを開く</translation>
    </message>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>カスタムパレットにコピー</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>カスタムパレットをリセット</translation>
    </message>
    <message>
        <source>Please describe what you were working on when the problem occurred.</source>
        <translation>問題が発生したときに行っていた作業を記入してください。</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad</name>
    <message>
        <source>Load Pose &amp; Size</source>
        <translation>ポーズ &amp; サイズを読み込む</translation>
    </message>
    <message>
        <source>Do you want to load Pose and Size file too?</source>
        <translation>ポーズとサイズのファイルも読み込みますか？</translation>
    </message>
    <message>
        <source>For the same Avatar</source>
        <translation>同じアバター用</translation>
    </message>
    <message>
        <source>For the different size Avatar</source>
        <translation>サイズの異なるアバター用</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad2</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Select load pose type.</source>
        <translation>読み込むポーズの種類を選択してください。</translation>
    </message>
    <message>
        <source>Avatar Size + Joint Rotation &amp;&amp; Position</source>
        <translation>アバターサイズ + 関節の回転 &amp;&amp; 位置</translation>
    </message>
    <message>
        <source>Joint Rotation</source>
        <translation>関節の回転</translation>
    </message>
    <message>
        <source>Transition Animation</source>
        <translation>トランジションアニメーション</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation> FPS</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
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
        <translation>削除</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>To the Start</source>
        <translation>開始位置へ</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>To the End</source>
        <translation>終了位置へ</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>リピート</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Audio Video Interleave Video File (*.avi)</source>
        <translation>AVIビデオファイル (*.avi)</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSelectSize</name>
    <message>
        <source>Multiple Sizes selected - Select only one size.</source>
        <translation>複数のサイズが選択されています。サイズを1つだけ選択してください。</translation>
    </message>
    <message>
        <source>No Size selected - Select a Size.</source>
        <translation>サイズが選択されていません。サイズを選択してください。</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSetLineLength</name>
    <message>
        <source>Split Line</source>
        <translation>線を分割</translation>
    </message>
    <message>
        <source>Split into two lines</source>
        <translation>2本の線に分割</translation>
    </message>
    <message>
        <source>Shorter Line</source>
        <translation>短い線</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>Longer Line</source>
        <translation>長い線</translation>
    </message>
    <message>
        <source>Split by length</source>
        <translation>長さで分割</translation>
    </message>
    <message>
        <source>Segment length</source>
        <translation>セグメントの長さ</translation>
    </message>
    <message>
        <source>Reverse direction</source>
        <translation>方向を反転</translation>
    </message>
    <message>
        <source>Uniform split</source>
        <translation>均等に分割</translation>
    </message>
    <message>
        <source>Number of lines</source>
        <translation>線の本数</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>全長</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the length.</source>
        <translation>作成される線が短すぎます。長さを入力し直してください。</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the number of segments.</source>
        <translation>作成される線が短すぎます。セグメント数を入力し直してください。</translation>
    </message>
</context>
<context>
    <name>Velira::DialogTranslate</name>
    <message>
        <source>Create Sewing Line</source>
        <translation>縫製線を作成</translation>
    </message>
    <message>
        <source>Moving Distance</source>
        <translation>移動距離</translation>
    </message>
    <message>
        <source>Distance Moved</source>
        <translation>移動した距離</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>全長</translation>
    </message>
</context>
<context>
    <name>Velira::DialogVideoCapture</name>
    <message>
        <source>Video Capture</source>
        <translation>ビデオキャプチャ</translation>
    </message>
    <message>
        <source>Avatar Window size</source>
        <translation>アバターウィンドウのサイズ</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>現在のサイズ</translation>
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
        <translation>カスタムサイズ</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Counter-Clockwise</source>
        <translation>反時計回り</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ（時間）</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Turntable Video Capture</source>
        <translation>ターンテーブルのビデオキャプチャ</translation>
    </message>
    <message>
        <source>Free-View Video Capture</source>
        <translation>フリービューのビデオキャプチャ</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog_Create_Dart</name>
    <message>
        <source>Create Dart</source>
        <translation>ダーツを作成</translation>
    </message>
    <message>
        <source>Width (Left)</source>
        <translation>幅（左）</translation>
    </message>
    <message>
        <source>Width (Right)</source>
        <translation>幅（右）</translation>
    </message>
    <message>
        <source>Height (Up)</source>
        <translation>高さ（上）</translation>
    </message>
    <message>
        <source>Height (Down)</source>
        <translation>高さ（下）</translation>
    </message>
</context>
<context>
    <name>Velira::HandedOverCommandLine</name>
    <message>
        <source>The command line of a later start of the program is not carried out: %1</source>
        <translation>プログラムの後からの起動のコマンドラインは実行されません: %1</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>読み取れませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, which runs only from the program&apos;s own command line.</source>
        <translation>&quot;%1&quot; はテスト用オプションで、プログラム自身のコマンドラインからのみ実行されます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the options a later start hands over.</source>
        <translation>&quot;%1&quot; は後からの起動が引き渡すオプションではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the full path of a file that exists.</source>
        <translation>&quot;%1&quot; は存在するファイルのフルパスではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a file that exists, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; には存在するファイルのフルパスが必要です。&quot;%2&quot; ではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a garment (.zpac) or PacX (.pacx) file in a folder that exists, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; には存在するフォルダー内のガーメント (.zpac) または PacX (.pacx) ファイルのフルパスが必要です。&quot;%2&quot; ではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; with &quot;-Save_Images_In_8Directions&quot; needs the full path of a folder that exists, not &quot;%2&quot;.</source>
        <translation>&quot;-Save_Images_In_8Directions&quot; と共に使う &quot;%1&quot; には存在するフォルダーのフルパスが必要です。&quot;%2&quot; ではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a picture file (.png, .jpg, ...) in a folder that exists, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; には存在するフォルダー内の画像ファイル (.png, .jpg, ...) のフルパスが必要です。&quot;%2&quot; ではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs two whole numbers from %2 to %3, not &quot;%4&quot;.</source>
        <translation>&quot;%1&quot; には %2 から %3 までの整数が2つ必要です。&quot;%4&quot; ではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>&quot;%1&quot; には %2 から %3 までの数値が必要です。&quot;%4&quot; ではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs 2, 8 or 25 sizes of four digits each, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; にはそれぞれ4桁のサイズが2、8、または25個必要です。&quot;%2&quot; ではありません。</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>プログラムのコマンドラインは実行されません：%1</translation>
    </message>
    <message>
        <source>it asks for more than %1 files to be opened.</source>
        <translation>%1 個を超えるファイルを開くよう求めています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, and the arguments after it are not the ones it takes.</source>
        <translation>&quot;%1&quot; はテスト用オプションですが、その後の引数はこのオプションが受け付けるものではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of the program.</source>
        <translation>&quot;%1&quot; はこのプログラムのオプションではありません。</translation>
    </message>
</context>
<context>
    <name>Velira::InitializeApplication</name>
    <message>
        <source>The program is already running.</source>
        <translation>プログラムは既に実行中です。</translation>
    </message>
    <message>
        <source>The web service has a page for you:
%1

Open it in the web browser?</source>
        <translation>Webサービスからのお知らせページがあります:
%1

Webブラウザーで開きますか？</translation>
    </message>
    <message>
        <source>Each start of the program runs on its own, and a later start cannot hand its files to this one: %1</source>
        <translation>プログラムの起動はそれぞれ独立して動作し、後の起動はこのプログラムにファイルを渡せません：%1</translation>
    </message>
    <message>
        <source>it is longer than the %1 KB one start may hand over.</source>
        <translation>1 回の起動で渡せる %1 KB を超えています。</translation>
    </message>
    <message>
        <source>the program that answered belongs to another user.</source>
        <translation>応答したプログラムは別のユーザーのものです。</translation>
    </message>
    <message>
        <source>it did not answer. It may be ending; start the program again once it has.</source>
        <translation>応答がありません。終了中の可能性があります。終了してからプログラムをもう一度起動してください。</translation>
    </message>
    <message>
        <source>The command line was not handed over to the running program: %1</source>
        <translation>コマンドラインは実行中のプログラムに渡されませんでした：%1</translation>
    </message>
    <message>
        <source>one of its arguments is empty.</source>
        <translation>引数の 1 つが空です。</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>プログラムのコマンドラインは実行されません：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option the program takes after &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; は &quot;%2&quot; の後にこのプログラムが受け付けるオプションではありません。</translation>
    </message>
</context>
<context>
    <name>Velira::LocalPeer</name>
    <message>
        <source>no runtime folder of this user&apos;s own could be had: XDG_RUNTIME_DIR names none that can be used, and the one in the temporary folder &quot;%1&quot; is missing, shared or another user&apos;s.</source>
        <translation>このユーザー専用のランタイムフォルダーを取得できませんでした：XDG_RUNTIME_DIR は使用できるフォルダーを指しておらず、一時フォルダー「%1」のものは存在しないか、共有されているか、別のユーザーのものです。</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Velira::SendDefaultDataToServer</name>
    <message>
        <source>No web service is set up to receive reports.</source>
        <translation>レポートを受け付けるWebサービスが設定されていません。</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>ファイル %1 を読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>Velira::SketchWidget</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodi</name>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>シミュレーションツールバー</translation>
    </message>
    <message>
        <source>Selection Toolbar</source>
        <translation>選択ツールバー</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>しつけツールバー</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>配置ツールバー</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>モーションツールバー</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>アバターテープツールバー</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>計測ツールバー</translation>
    </message>
    <message>
        <source>3D Pattern Edit Toolbar</source>
        <translation>3Dパターン編集ツールバー</translation>
    </message>
    <message>
        <source>3D Sewing Toolbar</source>
        <translation>3D縫製ツールバー</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>テクスチャ/グラフィックツールバー</translation>
    </message>
    <message>
        <source>Press Toolbar</source>
        <translation>プレスツールバー</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>パイピングツールバー</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>ボタンツールバー</translation>
    </message>
    <message>
        <source>Capture Toolbar</source>
        <translation>キャプチャツールバー</translation>
    </message>
    <message>
        <source>3D Baseline Toolbar</source>
        <translation>3Dベースラインツールバー</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>スケッチツールバー</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>パターンツールバー</translation>
    </message>
    <message>
        <source>Sublayer Toolbar</source>
        <translation>サブレイヤーツールバー</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>UVツールバー</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>縫製ツールバー</translation>
    </message>
    <message>
        <source>Seam Tape Toolbar</source>
        <translation>シームテープツールバー</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>トップステッチツールバー</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>テクスチャ/グラフィックツールバー</translation>
    </message>
    <message>
        <source>Change Size Toolbar</source>
        <translation>サイズ変更ツールバー</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>カラーウェイエディター</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>Set AVT Properties.</source>
        <translation>AVTプロパティを設定します。</translation>
    </message>
    <message>
        <source>Avatar ID: </source>
        <translation>アバターID: </translation>
    </message>
    <message>
        <source>Using old pose.</source>
        <translation>古いポーズを使用します。</translation>
    </message>
    <message>
        <source>Video Capture is only available on Simulation and Animation mode.</source>
        <translation>ビデオキャプチャはシミュレーションモードとアニメーションモードでのみ使用できます。</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>Select All with Same Property</source>
        <translation>同じプロパティをすべて選択</translation>
    </message>
    <message>
        <source>Activate Avatar</source>
        <translation>アバターを有効化</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>アバターを無効化</translation>
    </message>
    <message>
        <source>Deactivate Wind</source>
        <translation>風を無効化</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>風を有効化</translation>
    </message>
    <message>
        <source>Deactivate (Pattern Only)</source>
        <translation>無効化（パターンのみ）</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>有効化</translation>
    </message>
    <message>
        <source>Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>無効化（パターン &amp;&amp; 縫製）</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>フリーズ解除</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>フリーズ</translation>
    </message>
    <message>
        <source>Hide 3D Pattern</source>
        <translation>3Dパターンを非表示</translation>
    </message>
    <message>
        <source>Show 3D Pattern</source>
        <translation>3Dパターンを表示</translation>
    </message>
    <message>
        <source>Show Texture Repeat Grid</source>
        <translation>テクスチャのリピートグリッドを表示</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Left Docking Bar</source>
        <translation>左ドッキングバー</translation>
    </message>
    <message>
        <source>Right Docking Bar</source>
        <translation>右ドッキングバー</translation>
    </message>
    <message>
        <source> (Show)</source>
        <translation> （表示）</translation>
    </message>
    <message>
        <source>Open / Close</source>
        <translation>開く / 閉じる</translation>
    </message>
    <message>
        <source>Show / Hide</source>
        <translation>表示 / 非表示</translation>
    </message>
    <message>
        <source>Comment mode only.</source>
        <translation>コメントモードのみ。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>変更を適用するにはプログラムを再起動してください。</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>グリッドを表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Delete Seam Tape</source>
        <translation>シームテープを削除</translation>
    </message>
    <message>
        <source>Add Seam Tape</source>
        <translation>シームテープを追加</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    無効化（パターンのみ）</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    無効化（パターン &amp;&amp; 縫製）</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    フリーズ</translation>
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
        <translation>    四角形メッシュ化</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    三角形メッシュ化</translation>
    </message>
    <message>
        <source>    Curved</source>
        <translation>    曲面</translation>
    </message>
    <message>
        <source>    Activate</source>
        <translation>    有効化</translation>
    </message>
    <message>
        <source>    Unfreeze</source>
        <translation>    フリーズ解除</translation>
    </message>
    <message>
        <source>    Unstrengthen</source>
        <translation>    強化解除</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>無効化</translation>
    </message>
    <message>
        <source>Quadrangulate</source>
        <translation>四角形メッシュ化</translation>
    </message>
    <message>
        <source>Triangulate</source>
        <translation>三角形メッシュ化</translation>
    </message>
    <message>
        <source>Simulation Quality changed to &quot;Complete&quot; for high quality animation.</source>
        <translation>高品質なアニメーションのため、シミュレーション品質を「完了」に変更しました。</translation>
    </message>
    <message>
        <source>Please arrange the patterns within the designated dimensions of the fabric.</source>
        <translation>パターンを生地の指定寸法内に配置してください。</translation>
    </message>
    <message>
        <source>Animation is currently being recorded. Changing to the selected mode will stop the recording. Would you like to proceed?</source>
        <translation>現在アニメーションを録画中です。選択したモードに切り替えると録画が停止します。続行しますか？</translation>
    </message>
    <message>
        <source>This feature is only available in Animation mode. Go to Animation mode?</source>
        <translation>この機能はアニメーションモードでのみ使用できます。アニメーションモードに移動しますか？</translation>
    </message>
    <message>
        <source>This feature is only available in Comment mode.  Go to Comment mode?</source>
        <translation>この機能はコメントモードでのみ使用できます。コメントモードに移動しますか？</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Arrangement Point</source>
        <translation>配置ポイント</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>配置BV</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Another job is still running. Open the file once it has finished.</source>
        <translation>別の処理がまだ実行中です。終了してからファイルを開いてください。</translation>
    </message>
    <message>
        <source>File not found - </source>
        <translation>ファイルが見つかりません - </translation>
    </message>
    <message>
        <source>Importing AMX</source>
        <translation>AMXをインポート中</translation>
    </message>
    <message>
        <source>Importing DXF</source>
        <translation>DXFをインポート中</translation>
    </message>
    <message>
        <source>No Avatars found.</source>
        <translation>アバターが見つかりません。</translation>
    </message>
    <message>
        <source>Load Pose Type</source>
        <translation>ポーズの読み込み方式</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>バージョン: </translation>
    </message>
    <message>
        <source>No Project file (ZPRJ) specified. Please specify the correct Project file path in the User Settings menu.</source>
        <translation>プロジェクトファイル（ZPRJ）が指定されていません。ユーザー設定メニューで正しいプロジェクトファイルのパスを指定してください。</translation>
    </message>
    <message>
        <source>Autosave file exists. Do you want to recover the Autosave file?</source>
        <translation>自動保存ファイルがあります。自動保存ファイルを復元しますか？</translation>
    </message>
    <message>
        <source>Failed to save Project file: no temporary folder could be made.</source>
        <translation>プロジェクトファイルを保存できませんでした: 一時フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Failed to save ZPRJ file</source>
        <translation>ZPRJファイルの保存に失敗しました</translation>
    </message>
    <message>
        <source>These parts could not be written:</source>
        <translation>次の部分を書き込めませんでした:</translation>
    </message>
    <message>
        <source>Failed to save Project file during compression</source>
        <translation>圧縮中にプロジェクトファイルの保存に失敗しました</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved project:</source>
        <translation>次のファイルが見つからなかったため、保存したプロジェクトから除外されました:</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file.</source>
        <translation>サムネイル画像ファイルの保存に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to save ZPrj file - </source>
        <translation>ZPrjファイルの保存に失敗しました - </translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>プロパティエディター</translation>
    </message>
    <message>
        <source>Only the last Avatar added will be saved. To save all Avatars, save as a Project file.</source>
        <translation>最後に追加したアバターのみ保存されます。すべてのアバターを保存するには、プロジェクトファイルとして保存してください。</translation>
    </message>
    <message>
        <source>Saving %1 is not available yet.</source>
        <translation>%1 の保存はまだ利用できません。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>No write permission. Are you going to move on User Folder</source>
        <translation>書き込み権限がありません。ユーザーフォルダーに移動しますか</translation>
    </message>
    <message>
        <source>No animation data found.</source>
        <translation>アニメーションデータが見つかりません。</translation>
    </message>
    <message>
        <source>Invalid Play Region. Reenter the start and end time.</source>
        <translation>再生範囲が無効です。開始時間と終了時間を入力し直してください。</translation>
    </message>
    <message>
        <source>The animation was recorded for a garment with other vertex counts and cannot be exported.</source>
        <translation>このアニメーションは頂点数の異なるガーメントで録画されたため、エクスポートできません。</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>保存フォルダー</translation>
    </message>
    <message>
        <source>No animation data.</source>
        <translation>アニメーションデータがありません。</translation>
    </message>
    <message>
        <source>Failed to save images.</source>
        <translation>画像の保存に失敗しました。</translation>
    </message>
    <message>
        <source>Exporting LXO</source>
        <translation>LXOをエクスポート中</translation>
    </message>
    <message>
        <source>Failed to export LXO.</source>
        <translation>LXOのエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>No Avatar Data</source>
        <translation>アバターデータがありません</translation>
    </message>
    <message>
        <source>Save Avatar</source>
        <translation>アバターを保存</translation>
    </message>
    <message>
        <source>Select Avatar</source>
        <translation>アバターを選択</translation>
    </message>
    <message>
        <source>Failed to save ZFAB file.</source>
        <translation>ZFABファイルの保存に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to save SEW file.</source>
        <translation>SEWファイルの保存に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to save SST file.</source>
        <translation>SSTファイルの保存に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to save BTN file.</source>
        <translation>BTNファイルの保存に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to save. No patterns.</source>
        <translation>保存に失敗しました。パターンがありません。</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file</source>
        <translation>サムネイル画像ファイルの保存に失敗しました</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>画像の保存に失敗しました</translation>
    </message>
    <message>
        <source>File not saved. Do you want to save?</source>
        <translation>ファイルは保存されていません。保存しますか？</translation>
    </message>
    <message>
        <source>No write permission.</source>
        <translation>書き込み権限がありません。</translation>
    </message>
    <message>
        <source>Exporting DXF</source>
        <translation>DXFをエクスポート中</translation>
    </message>
    <message>
        <source>Failed to open. No Avatar.</source>
        <translation>開けませんでした。アバターがありません。</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Set demarcation Line.</source>
        <translation>境界線を設定します。</translation>
    </message>
    <message>
        <source>Insert only number</source>
        <translation>数字のみ入力してください</translation>
    </message>
    <message>
        <source>Snapshot is only available when the 3D window is displayed.</source>
        <translation>スナップショットは3Dウィンドウが表示されている場合のみ使用できます。</translation>
    </message>
    <message>
        <source>Saving Image</source>
        <translation>画像を保存中</translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation>スナップショットを %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>Composition Image</source>
        <translation>合成画像</translation>
    </message>
    <message>
        <source>The turntable page has no file name.</source>
        <translation>ターンテーブルページにファイル名がありません。</translation>
    </message>
    <message>
        <source>Failed to create the folder %1.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>The frame size %1 x %2 is too small.</source>
        <translation>フレームサイズ %1 x %2 は小さすぎます。</translation>
    </message>
    <message>
        <source>Saving Turntable</source>
        <translation>ターンテーブルを保存中</translation>
    </message>
    <message>
        <source>Failed to copy %1.</source>
        <translation>%1 をコピーできませんでした。</translation>
    </message>
    <message>
        <source>Failed to render the frame %1 of the turntable.</source>
        <translation>ターンテーブルのフレーム %1 をレンダリングできませんでした。</translation>
    </message>
    <message>
        <source>Failed to save %1.</source>
        <translation>%1 を保存できませんでした。</translation>
    </message>
    <message>
        <source>This program has no reader for TCO files.</source>
        <translation>このプログラムにはTCOファイルの読み込み機能がありません。</translation>
    </message>
    <message>
        <source>This program has no reader for Gerber, Lectra and Optitex files: export the pattern from that program as DXF-AAMA and import that.</source>
        <translation>このプログラムにはGerber、Lectra、Optitexファイルの読み込み機能がありません。そのプログラムからパターンをDXF-AAMAとしてエクスポートし、それをインポートしてください。</translation>
    </message>
    <message>
        <source>LXO scenes are written for the external renderer: this program has no reader that brings one into the scene.</source>
        <translation>LXOシーンは外部レンダラー用に書き出されます。このプログラムにはシーンに読み込む機能がありません。</translation>
    </message>
    <message>
        <source>Stitch and seam allowance presets are chosen on the property page of a stitch or a seam allowance.</source>
        <translation>ステッチと縫い代のプリセットは、ステッチまたは縫い代のプロパティページで選択します。</translation>
    </message>
    <message>
        <source>This program has no reader for files of this kind.</source>
        <translation>このプログラムにはこの種類のファイルの読み込み機能がありません。</translation>
    </message>
    <message>
        <source>This topstitch style is in the style list already.</source>
        <translation>このトップステッチスタイルは既にスタイルリストにあります。</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>%1 にエクスポートしました。</translation>
    </message>
    <message>
        <source>Exported %1 files, %2 to %3.</source>
        <translation>%1 個のファイル（%2）を %3 にエクスポートしました。</translation>
    </message>
    <message>
        <source>Failed to save PacX file.</source>
        <translation>PacXファイルの保存に失敗しました。</translation>
    </message>
    <message>
        <source>Save Image File</source>
        <translation>画像ファイルを保存</translation>
    </message>
    <message>
        <source>There is nothing to export: no garment piece or shape with a surface is chosen. No file was written.</source>
        <translation>エクスポートするものがありません。ガーメントのパターンも、面を持つ形状も選択されていません。ファイルは書き出されませんでした。</translation>
    </message>
    <message>
        <source>Written before that: %1</source>
        <translation>それまでに書き出したファイル: %1</translation>
    </message>
    <message>
        <source>Also written beside it: %1</source>
        <translation>同じ場所に書き出したファイル: %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>The export also writes these files beside %1, and they already exist:
%2
Do you want to replace them?</source>
        <translation>このエクスポートでは %1 と同じ場所に次のファイルも書き出しますが、これらは既に存在します:
%2
置き換えますか？</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>%1 のエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>その場所にあるファイルは元のまま保持されます。</translation>
    </message>
    <message numerus="yes">
        <source>%n more command line(s) of later starts were refused as well.</source>
        <translation>
            <numerusform>後の起動のコマンドラインがさらに %n 件拒否されました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n command line(s) of later starts were not kept: they came while %1 others waited.</source>
        <translation>
            <numerusform>後の起動のコマンドライン %n 件は保持されませんでした：%1 件が待機中に届きました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to read the Camera Projection file.</source>
        <translation>カメラ投影ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to read the Camera Transformation file.</source>
        <translation>カメラ変換ファイルを読み込めませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>Only the first file the command line names was opened: %n other file(s) were not.</source>
        <translation>
            <numerusform>コマンドラインで指定された最初のファイルだけを開きました: ほかの %n 個のファイルは開いていません。</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Are you going to move on User Folder</source>
        <translation>フォルダー %1 は存在しません。ユーザーフォルダーに移動しますか</translation>
    </message>
    <message>
        <source>The demarcation line needs a number, not &quot;%1&quot;. It stays at %2.</source>
        <translation>境界線には数値が必要です。&quot;%1&quot; は数値ではありません。%2 のままです。</translation>
    </message>
    <message>
        <source>The garment has no pattern pieces, so it was left out of the saved project: its fabrics, colorways and styles are not in the file. A project keeps the garment once it has a pattern piece.</source>
        <translation>衣服にパターンピースがないため、保存したプロジェクトには含まれていません。その生地、カラーウェイ、スタイルはファイルにありません。パターンピースが一つでもあれば、プロジェクトは衣服を保持します。</translation>
    </message>
    <message>
        <source>There is nothing to export: the garment has no pattern pieces. No file was written.</source>
        <translation>エクスポートするものがありません。ガーメントにパターンがありません。ファイルは書き出されませんでした。</translation>
    </message>
    <message>
        <source>The picture is too large to be held in memory.</source>
        <translation>画像が大きすぎてメモリに保持できません。</translation>
    </message>
    <message>
        <source>A view&apos;s picture could not be rendered or read back.</source>
        <translation>ビューの画像をレンダリングまたは読み戻しできませんでした。</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodiClass</name>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>生地</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>ステッチスタイル</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>ボタンホール</translation>
    </message>
    <message>
        <source>A-Point</source>
        <translation>配置ポイント</translation>
    </message>
    <message>
        <source>A-BV</source>
        <translation>A-BV</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>計測</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>ガーメント</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Textile Coordination</source>
        <translation>テキスタイルコーディネーション</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>アバター</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Pose</source>
        <translation>ポーズ</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Joint Motion</source>
        <translation>関節モーション</translation>
    </message>
    <message>
        <source>Camera Projection</source>
        <translation>カメラ投影</translation>
    </message>
    <message>
        <source>Camera Transformation</source>
        <translation>カメラ変換</translation>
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
        <translation>プロジェクトを保存</translation>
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
        <translation>サーフェステクスチャ</translation>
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
        <translation>アニメーション</translation>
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
        <translation>    MDD キャッシュ（標準）</translation>
    </message>
    <message>
        <source>    MDD Cache (Maya/3ds Max)</source>
        <translation>    MDD キャッシュ（Maya/3ds Max）</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>OBJ To Garment</source>
        <translation>OBJをガーメントに</translation>
    </message>
    <message>
        <source>Pattern Outlines (DXF)</source>
        <translation>パターン外形（DXF）</translation>
    </message>
    <message>
        <source>OBJ (Selected)</source>
        <translation>OBJ（選択）</translation>
    </message>
    <message>
        <source>LXO</source>
        <translation>LXO</translation>
    </message>
    <message>
        <source>    OBJ Sequence</source>
        <translation>    OBJ シーケンス</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>3Dウィンドウ</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>マルチビュー</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>ターンテーブル</translation>
    </message>
    <message>
        <source>Free View</source>
        <translation>フリービュー</translation>
    </message>
    <message>
        <source>Turntable For Web</source>
        <translation>Web用ターンテーブル</translation>
    </message>
    <message>
        <source>Garment Info</source>
        <translation>ガーメント情報</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>シミュレーション</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Select/Move</source>
        <translation>選択/移動</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Select Mesh (Box)</source>
        <translation>メッシュ選択（ボックス）</translation>
    </message>
    <message>
        <source>Select Mesh (Lasso)</source>
        <translation>メッシュ選択（なげなわ）</translation>
    </message>
    <message>
        <source>Roll Up Horizontally</source>
        <translation>横に巻き上げ</translation>
    </message>
    <message>
        <source>Roll Up Vertically</source>
        <translation>縦に巻き上げ</translation>
    </message>
    <message>
        <source>Pin (Box)</source>
        <translation>ピン（ボックス）</translation>
    </message>
    <message>
        <source>Pin (Lasso)</source>
        <translation>ピン（なげなわ）</translation>
    </message>
    <message>
        <source>Delete Selected Pin</source>
        <translation>選択したピンを削除</translation>
    </message>
    <message>
        <source>Delete All Pins</source>
        <translation>すべてのピンを削除</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Attach Pin To Avatar</source>
        <translation>ピンをアバターに固定</translation>
    </message>
    <message>
        <source>Attach All Pins To Avatar</source>
        <translation>すべてのピンをアバターに固定</translation>
    </message>
    <message>
        <source>Detach Pin From Avatar</source>
        <translation>ピンをアバターから外す</translation>
    </message>
    <message>
        <source>Detach All Pins From Avatar</source>
        <translation>すべてのピンをアバターから外す</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>プレス</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    無効化（パターンのみ）</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    無効化（パターン &amp;&amp; 縫製）</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    フリーズ</translation>
    </message>
    <message>
        <source>    UnFreeze</source>
        <translation>    フリーズ解除</translation>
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
        <translation>    四角形メッシュ化</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    三角形メッシュ化</translation>
    </message>
    <message>
        <source>    Flip Normal</source>
        <translation>    法線を反転</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (All)</source>
        <translation>    2D配置をリセット（すべて）</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (Selected)</source>
        <translation>    2D配置をリセット（選択）</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (All)</source>
        <translation>    3D配置をリセット（すべて）</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (Selected)</source>
        <translation>    3D配置をリセット（選択）</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>    Flip Horizontally</source>
        <translation>    左右反転</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>    Flip Vertically</source>
        <translation>    上下反転</translation>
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
        <translation>    平面として配置</translation>
    </message>
    <message>
        <source>    Flip Wrap Direction</source>
        <translation>    巻き方向を反転</translation>
    </message>
    <message>
        <source>    Superimpose (Under)</source>
        <translation>    重ね合わせ（下）</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>    Superimpose (Over)</source>
        <translation>    重ね合わせ（上）</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>    Superimpose (Side)</source>
        <translation>    重ね合わせ（横）</translation>
    </message>
    <message>
        <source>    Glue</source>
        <translation>    接着</translation>
    </message>
    <message>
        <source>    Fold Arrangement</source>
        <translation>    折り配置</translation>
    </message>
    <message>
        <source>Delete All Avatars</source>
        <translation>すべてのアバターを削除</translation>
    </message>
    <message>
        <source>Delete All Scenes/Props</source>
        <translation>すべてのシーン/小道具を削除</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>アバターを無効化</translation>
    </message>
    <message>
        <source>Edit Avatar Tape</source>
        <translation>アバターテープを編集</translation>
    </message>
    <message>
        <source>Linear Avatar Tape</source>
        <translation>直線アバターテープ</translation>
    </message>
    <message>
        <source>Circumference Avatar Tape</source>
        <translation>周囲アバターテープ</translation>
    </message>
    <message>
        <source>Fit All Tapes To Avatar</source>
        <translation>すべてのテープをアバターに合わせる</translation>
    </message>
    <message>
        <source>Attach To Avatar Tape</source>
        <translation>アバターテープに固定</translation>
    </message>
    <message>
        <source>Edit Measurement</source>
        <translation>計測を編集</translation>
    </message>
    <message>
        <source>Basic Tape Measurement</source>
        <translation>基本テープ計測</translation>
    </message>
    <message>
        <source>Surface Tape Measurement</source>
        <translation>サーフェステープ計測</translation>
    </message>
    <message>
        <source>Height Measurement</source>
        <translation>高さ計測</translation>
    </message>
    <message>
        <source>Basic Circumference Measurement</source>
        <translation>基本周囲計測</translation>
    </message>
    <message>
        <source>Surface Circumference Measurement</source>
        <translation>サーフェス周囲計測</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>アバターエディター</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>アバターサイズローダー</translation>
    </message>
    <message>
        <source>Reset Joints</source>
        <translation>関節をリセット</translation>
    </message>
    <message>
        <source>Play Motion</source>
        <translation>モーションを再生</translation>
    </message>
    <message>
        <source>Avatar Properties</source>
        <translation>アバタープロパティ</translation>
    </message>
    <message>
        <source>Create 3D Body Model</source>
        <translation>3Dボディモデルを作成</translation>
    </message>
    <message>
        <source>Edit Grainline</source>
        <translation>布目線を編集</translation>
    </message>
    <message>
        <source>Set Sublayer</source>
        <translation>サブレイヤーを設定</translation>
    </message>
    <message>
        <source>Refresh Patterns</source>
        <translation>パターンを更新</translation>
    </message>
    <message>
        <source>Edit Pattern</source>
        <translation>パターンを編集</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Transform Pattern</source>
        <translation>パターンを変形</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Edit Curvature</source>
        <translation>曲率を編集</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Edit Curve Point</source>
        <translation>カーブポイントを編集</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Add Point/Split Line</source>
        <translation>点を追加/線を分割</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Edit Round Corner</source>
        <translation>角丸を編集</translation>
    </message>
    <message>
        <source>Convert to Curve Point</source>
        <translation>カーブポイントに変換</translation>
    </message>
    <message>
        <source>Convert to Segment Point</source>
        <translation>セグメントポイントに変換</translation>
    </message>
    <message>
        <source>Offset As Internal Line</source>
        <translation>内部線としてオフセット</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Mirror Paste</source>
        <translation>ミラー貼り付け</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Copy As Pattern</source>
        <translation>パターンとしてコピー</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Copy As Internal Shape</source>
        <translation>内部形状としてコピー</translation>
    </message>
    <message>
        <source>Layer Clone</source>
        <translation>レイヤー複製</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Sew</source>
        <translation>カット &amp;&amp; 縫製</translation>
    </message>
    <message>
        <source>Symmetric Merge</source>
        <translation>対称結合</translation>
    </message>
    <message>
        <source>Remove Symmetry</source>
        <translation>対称を解除</translation>
    </message>
    <message>
        <source>Symmetric Paste</source>
        <translation>対称貼り付け</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Delete All Baselines</source>
        <translation>すべてのベースラインを削除</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多角形</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Internal Polygon/Line</source>
        <translation>内部多角形/線</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Internal Rectangle</source>
        <translation>内部長方形</translation>
    </message>
    <message>
        <source>Internal Circle</source>
        <translation>内部円</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Dart</source>
        <translation>ダーツ</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>トレース</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Trace As Pattern</source>
        <translation>パターンとしてトレース</translation>
    </message>
    <message>
        <source>Trace As Internal Shape</source>
        <translation>内部形状としてトレース</translation>
    </message>
    <message>
        <source>Lock All Patterns</source>
        <translation>すべてのパターンをロック</translation>
    </message>
    <message>
        <source>Lock All Internal Lines</source>
        <translation>すべての内部線をロック</translation>
    </message>
    <message>
        <source>Lock All Internal Shapes</source>
        <translation>すべての内部形状をロック</translation>
    </message>
    <message>
        <source>    Clockwise (45º)</source>
        <translation>    時計回り（45º）</translation>
    </message>
    <message>
        <source>    Clockwise (90º)</source>
        <translation>    時計回り（90º）</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (45º)</source>
        <translation>    反時計回り（45º）</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (90º)</source>
        <translation>    反時計回り（90º）</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>前面へ移動</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>背面へ移動</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Edit Sewing</source>
        <translation>縫製を編集</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Segment Sewing</source>
        <translation>セグメント縫製</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Free Sewing</source>
        <translation>フリー縫製</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>1 To N Segment Sewing</source>
        <translation>1対Nセグメント縫製</translation>
    </message>
    <message>
        <source>1 To N Free Sewing</source>
        <translation>1対Nフリー縫製</translation>
    </message>
    <message>
        <source>Check Sewing Length</source>
        <translation>縫製長さを確認</translation>
    </message>
    <message>
        <source>Reverse Sewing</source>
        <translation>縫製を反転</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Activate Sewing (Selected)</source>
        <translation>縫製を有効化（選択）</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Selected)</source>
        <translation>縫製を無効化（選択）</translation>
    </message>
    <message>
        <source>Activate Sewing (All)</source>
        <translation>縫製を有効化（すべて）</translation>
    </message>
    <message>
        <source>Edit Basting</source>
        <translation>しつけを編集</translation>
    </message>
    <message>
        <source>Tack</source>
        <translation>しつけ</translation>
    </message>
    <message>
        <source>Tack On Avatar</source>
        <translation>アバターにしつけ</translation>
    </message>
    <message>
        <source>Add Point To Pattern On Start</source>
        <translation>始点でパターンに点を追加</translation>
    </message>
    <message>
        <source>Add Point To Pattern On End</source>
        <translation>終点でパターンに点を追加</translation>
    </message>
    <message>
        <source>Assign To New Stitch Style</source>
        <translation>新しいステッチスタイルに割り当て</translation>
    </message>
    <message>
        <source>Freeform Pen</source>
        <translation>フリーハンドペン</translation>
    </message>
    <message>
        <source>Poly Pen</source>
        <translation>ポリペン</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>シームテープ</translation>
    </message>
    <message>
        <source>Reset To Basic Fabric</source>
        <translation>基本生地にリセット</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>新しい生地に割り当て</translation>
    </message>
    <message>
        <source>Transform 2D Texture</source>
        <translation>2Dテクスチャを変形</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Transform 3D Texture</source>
        <translation>3Dテクスチャを変形</translation>
    </message>
    <message>
        <source>Texture Snapshot</source>
        <translation>テクスチャスナップショット</translation>
    </message>
    <message>
        <source>Delete Texture</source>
        <translation>テクスチャを削除</translation>
    </message>
    <message>
        <source>Flip Texture Horizontally</source>
        <translation>テクスチャを左右反転</translation>
    </message>
    <message>
        <source>Flip Texture Vertically</source>
        <translation>テクスチャを上下反転</translation>
    </message>
    <message>
        <source>Refresh Textures</source>
        <translation>テクスチャを更新</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Graphic (2D Pattern)</source>
        <translation>グラフィック（2Dパターン）</translation>
    </message>
    <message>
        <source>Graphic (3D Pattern)</source>
        <translation>グラフィック（3Dパターン）</translation>
    </message>
    <message>
        <source>Duplicate To Symmetric Pattern</source>
        <translation>対称パターンに複製</translation>
    </message>
    <message>
        <source>Select/Move Button</source>
        <translation>ボタンを選択/移動</translation>
    </message>
    <message>
        <source>Fasten Button</source>
        <translation>ボタンを留める</translation>
    </message>
    <message>
        <source>Edit Piping</source>
        <translation>パイピングを編集</translation>
    </message>
    <message>
        <source>Piping</source>
        <translation>パイピング</translation>
    </message>
    <message>
        <source>Edit Topstitch</source>
        <translation>トップステッチを編集</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Segment Topstitch</source>
        <translation>セグメントトップステッチ</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Free Topstitch</source>
        <translation>フリートップステッチ</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Edit UV</source>
        <translation>UVを編集</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Go To Start</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Go To End</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>リピート</translation>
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
        <translation>フレームステップ</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>リアルタイム</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>レンダリング</translation>
    </message>
    <message>
        <source>Format Background</source>
        <translation>背景の書式</translation>
    </message>
    <message>
        <source>Show 3D Grid</source>
        <translation>3Dグリッドを表示</translation>
    </message>
    <message>
        <source>Show 2D Grid</source>
        <translation>2Dグリッドを表示</translation>
    </message>
    <message>
        <source>Show 3D Shadow</source>
        <translation>3D影を表示</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>グリッドを表示</translation>
    </message>
    <message>
        <source>Show Light Controller</source>
        <translation>ライトコントローラーを表示</translation>
    </message>
    <message>
        <source>Show Wind Controller</source>
        <translation>風コントローラーを表示</translation>
    </message>
    <message>
        <source>Show Camera</source>
        <translation>カメラを表示</translation>
    </message>
    <message>
        <source>Show Frame Rate </source>
        <translation>フレームレートを表示 </translation>
    </message>
    <message>
        <source>Show 3D Garment Window Size</source>
        <translation>3Dガーメントウィンドウのサイズを表示</translation>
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
        <translation>3/4ビュー</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>1:1 View</source>
        <translation>1:1表示</translation>
    </message>
    <message>
        <source>Focus Zoom</source>
        <translation>フォーカスズーム</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Zoom Extents All</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Hide Pattern</source>
        <translation>パターンを非表示</translation>
    </message>
    <message>
        <source>Shift+Q</source>
        <translation>Shift+Q</translation>
    </message>
    <message>
        <source>Show All 3D Patterns</source>
        <translation>すべての3Dパターンを表示</translation>
    </message>
    <message>
        <source>Shift+W</source>
        <translation>Shift+W</translation>
    </message>
    <message>
        <source>Show Garment</source>
        <translation>ガーメントを表示</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>Show Pressure Points</source>
        <translation>圧力点を表示</translation>
    </message>
    <message>
        <source>Show Pins</source>
        <translation>ピンを表示</translation>
    </message>
    <message>
        <source>Show Pattern Names</source>
        <translation>パターン名を表示</translation>
    </message>
    <message>
        <source>Show Internal Lines</source>
        <translation>内部線を表示</translation>
    </message>
    <message>
        <source>Show Bond/Skive</source>
        <translation>ボンド/スカイブを表示</translation>
    </message>
    <message>
        <source>Show Chalk Lines</source>
        <translation>チャコ線を表示</translation>
    </message>
    <message>
        <source>Show Pattern Name</source>
        <translation>パターン名を表示</translation>
    </message>
    <message>
        <source>Show Annotation</source>
        <translation>注釈を表示</translation>
    </message>
    <message>
        <source>Show Base Line</source>
        <translation>ベースラインを表示</translation>
    </message>
    <message>
        <source>Show Line Length</source>
        <translation>線の長さを表示</translation>
    </message>
    <message>
        <source>Shift+Z</source>
        <translation>Shift+Z</translation>
    </message>
    <message>
        <source>Show Mesh</source>
        <translation>メッシュを表示</translation>
    </message>
    <message>
        <source>Show Picking Point</source>
        <translation>ピッキングポイントを表示</translation>
    </message>
    <message>
        <source>Show Grainline</source>
        <translation>布目線を表示</translation>
    </message>
    <message>
        <source>Show Seam Allowance</source>
        <translation>縫い代を表示</translation>
    </message>
    <message>
        <source>Show UV Guide</source>
        <translation>UVガイドを表示</translation>
    </message>
    <message>
        <source>Show 2D Sewing</source>
        <translation>2D縫製を表示</translation>
    </message>
    <message>
        <source>Show 2D Sewing Lengths</source>
        <translation>2D縫製の長さを表示</translation>
    </message>
    <message>
        <source>Show Sewing (Selected)</source>
        <translation>縫製を表示（選択）</translation>
    </message>
    <message>
        <source>Hide Sewing (Selected)</source>
        <translation>縫製を非表示（選択）</translation>
    </message>
    <message>
        <source>Show Sewing (All)</source>
        <translation>縫製を表示（すべて）</translation>
    </message>
    <message>
        <source>Show 3D Seam Lines</source>
        <translation>3D縫い目線を表示</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>Show 3D Threads</source>
        <translation>3D糸を表示</translation>
    </message>
    <message>
        <source>Hide Avatar</source>
        <translation>アバターを非表示</translation>
    </message>
    <message>
        <source>Show All Avatars</source>
        <translation>すべてのアバターを表示</translation>
    </message>
    <message>
        <source>Show Avatar</source>
        <translation>アバターを表示</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>Show Arrangement Points</source>
        <translation>配置ポイントを表示</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Show Bounding Volumes</source>
        <translation>バウンディングボリュームを表示</translation>
    </message>
    <message>
        <source>Show X-Ray Joints</source>
        <translation>X線関節を表示</translation>
    </message>
    <message>
        <source>Shift+X</source>
        <translation>Shift+X</translation>
    </message>
    <message>
        <source>Show Avatar Measurements</source>
        <translation>アバターの計測値を表示</translation>
    </message>
    <message>
        <source>Show Avatar Tape</source>
        <translation>アバターテープを表示</translation>
    </message>
    <message>
        <source>Show 2D Textures</source>
        <translation>2Dテクスチャを表示</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>Show 2D Topstitches</source>
        <translation>2Dトップステッチを表示</translation>
    </message>
    <message>
        <source>Double-Sided Surface</source>
        <translation>両面サーフェス</translation>
    </message>
    <message>
        <source>Show Button</source>
        <translation>ボタンを表示</translation>
    </message>
    <message>
        <source>Show Piping</source>
        <translation>パイピングを表示</translation>
    </message>
    <message>
        <source>Show All Pipings</source>
        <translation>すべてのパイピングを表示</translation>
    </message>
    <message>
        <source>Textured Surface</source>
        <translation>テクスチャ付きサーフェス</translation>
    </message>
    <message>
        <source>Monochrome Surface</source>
        <translation>単色サーフェス</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>メッシュ</translation>
    </message>
    <message>
        <source>Thick Textured Surface</source>
        <translation>厚みのあるテクスチャ付きサーフェス</translation>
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
        <translation>透明サーフェス</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Stress Map</source>
        <translation>応力マップ</translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation>Alt+5</translation>
    </message>
    <message>
        <source>Strain Map</source>
        <translation>ひずみマップ</translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation>Alt+6</translation>
    </message>
    <message>
        <source>Fit Map</source>
        <translation>フィットマップ</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>スケッチ</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>シミュレーションツールバー</translation>
    </message>
    <message>
        <source>Select Toolbar</source>
        <translation>選択ツールバー</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>しつけツールバー</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>配置ツールバー</translation>
    </message>
    <message>
        <source>3D Cloth</source>
        <translation>3D布</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>モーションツールバー</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>計測ツールバー</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>テクスチャ/グラフィックツールバー</translation>
    </message>
    <message>
        <source>3D Fabric</source>
        <translation>3D生地</translation>
    </message>
    <message>
        <source>Fold/Press Toolbar</source>
        <translation>折り/プレスツールバー</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>ボタンツールバー</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>パイピングツールバー</translation>
    </message>
    <message>
        <source>Chalk Toolbar</source>
        <translation>チャコツールバー</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>スケッチツールバー</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>アバターテープツールバー</translation>
    </message>
    <message>
        <source>Avatar Tape</source>
        <translation>アバターテープ</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>パターンツールバー</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>UVツールバー</translation>
    </message>
    <message>
        <source>SubLayer Toolbar</source>
        <translation>サブレイヤーツールバー</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>縫製ツールバー</translation>
    </message>
    <message>
        <source>2D Seam Line</source>
        <translation>2D縫い目線</translation>
    </message>
    <message>
        <source>Seam Taping ToolBar</source>
        <translation>シームテープツールバー</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>トップステッチツールバー</translation>
    </message>
    <message>
        <source>2D Stitch</source>
        <translation>2Dステッチ</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>テクスチャ/グラフィックツールバー</translation>
    </message>
    <message>
        <source>2D Fabric</source>
        <translation>2D生地</translation>
    </message>
    <message>
        <source>3D Garment Window</source>
        <translation>3Dガーメントウィンドウ</translation>
    </message>
    <message>
        <source>2D Pattern Window</source>
        <translation>2Dパターンウィンドウ</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>レンダラー</translation>
    </message>
    <message>
        <source>Reset To Default Layout</source>
        <translation>既定のレイアウトにリセット</translation>
    </message>
    <message>
        <source>3D Grid Brightness</source>
        <translation>3Dグリッドの明るさ</translation>
    </message>
    <message>
        <source>Snap To Pattern</source>
        <translation>パターンにスナップ</translation>
    </message>
    <message>
        <source>Snap To Grid</source>
        <translation>グリッドにスナップ</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>シミュレーションプロパティ</translation>
    </message>
    <message>
        <source>Stress/Strain Map Properties</source>
        <translation>応力/ひずみマップのプロパティ</translation>
    </message>
    <message>
        <source>2D Pattern Window Properties</source>
        <translation>2Dパターンウィンドウのプロパティ</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Screen Coordinate</source>
        <translation>スクリーン座標</translation>
    </message>
    <message>
        <source>Local Coordinate</source>
        <translation>ローカル座標</translation>
    </message>
    <message>
        <source>World Coordinate</source>
        <translation>ワールド座標</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>ユーザー設定</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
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
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Portugues</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>ру́сский</source>
        <translation>ру́сский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>台湾</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>Q&amp;&amp;A</source>
        <translation>Q&amp;&amp;A</translation>
    </message>
    <message>
        <source>New In VD5</source>
        <translation>VD5の新機能</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Edit 3D Pattern</source>
        <translation>3Dパターンを編集</translation>
    </message>
    <message>
        <source>Edit Chalk</source>
        <translation>チャコを編集</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>チャコ</translation>
    </message>
    <message>
        <source>Seam Line Topstitch</source>
        <translation>縫い目線トップステッチ</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>複数選択</translation>
    </message>
    <message>
        <source>Multiple Pinning</source>
        <translation>複数ピン留め</translation>
    </message>
    <message>
        <source>Circumference Measure</source>
        <translation>周囲計測</translation>
    </message>
    <message>
        <source>Basic Circumference Measure</source>
        <translation>基本周囲計測</translation>
    </message>
    <message>
        <source>Tape Measure</source>
        <translation>テープ計測</translation>
    </message>
    <message>
        <source>Basic Tape Measure</source>
        <translation>基本テープ計測</translation>
    </message>
    <message>
        <source>Delete All Pins On Selected Patterns</source>
        <translation>選択したパターンのピンをすべて削除</translation>
    </message>
    <message>
        <source>Create Pin</source>
        <translation>ピンを作成</translation>
    </message>
    <message>
        <source>Refresh All Pipings</source>
        <translation>すべてのパイピングを更新</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Button Unlock</source>
        <translation>ボタンのロック解除</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>風を有効化</translation>
    </message>
    <message>
        <source>Wind Properties</source>
        <translation>風のプロパティ</translation>
    </message>
    <message>
        <source>Delete Sketch</source>
        <translation>スケッチを削除</translation>
    </message>
    <message>
        <source>Delete Sketch Line</source>
        <translation>スケッチ線を削除</translation>
    </message>
    <message>
        <source>Delete Sketch Point</source>
        <translation>スケッチ点を削除</translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation>点を削除</translation>
    </message>
    <message>
        <source>Align to X-Axis</source>
        <translation>X軸に揃える</translation>
    </message>
    <message>
        <source>Align to Y-Axis</source>
        <translation>Y軸に揃える</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>線を削除</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Delete Sewing</source>
        <translation>縫製を削除</translation>
    </message>
    <message>
        <source>Zoom To Selected</source>
        <translation>選択範囲にズーム</translation>
    </message>
    <message>
        <source>Convert To Hole</source>
        <translation>穴に変換</translation>
    </message>
    <message>
        <source>Convert To Internal Shape</source>
        <translation>内部形状に変換</translation>
    </message>
    <message>
        <source>Convert to Internal Shape</source>
        <translation>内部形状に変換</translation>
    </message>
    <message>
        <source>Delete All Topstitches</source>
        <translation>すべてのトップステッチを削除</translation>
    </message>
    <message>
        <source>Delete All Stitches</source>
        <translation>すべてのステッチを削除</translation>
    </message>
    <message>
        <source>Delete Seam Taping</source>
        <translation>シームテープを削除</translation>
    </message>
    <message>
        <source>Particle Distance</source>
        <translation>粒子間距離</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>折り強度</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>折り角度</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>折りレンダリング</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Scale Gizmo</source>
        <translation>スケールギズモ</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Red Color</source>
        <translation>赤色</translation>
    </message>
    <message>
        <source>Seam Line Color</source>
        <translation>縫い目線の色</translation>
    </message>
    <message>
        <source>Insert Memo</source>
        <translation>メモを挿入</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Define as a Preset Button</source>
        <translation>プリセットボタンとして定義</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Avatar/Garment Animation</source>
        <translation>アバター/ガーメントアニメーション</translation>
    </message>
    <message>
        <source>Maya Cache (2009 and Below)</source>
        <translation>Maya キャッシュ（2009以前）</translation>
    </message>
    <message>
        <source>Scenes/Props</source>
        <translation>シーン/小道具</translation>
    </message>
    <message>
        <source>Morph Target</source>
        <translation>モーフターゲット</translation>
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
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>FileSaveToolbar</source>
        <translation>ファイル保存ツールバー</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>3D Background Color</source>
        <translation>3D背景色</translation>
    </message>
    <message>
        <source>Korean Tutorial</source>
        <translation>韓国語チュートリアル</translation>
    </message>
    <message>
        <source>Switching Window</source>
        <translation>ウィンドウの切り替え</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Show Background Image</source>
        <translation>背景画像を表示</translation>
    </message>
    <message>
        <source>Show Memo</source>
        <translation>メモを表示</translation>
    </message>
    <message>
        <source>Pattern Only</source>
        <translation>パターンのみ</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Solidify All Patterns</source>
        <translation>すべてのパターンをソリッド化</translation>
    </message>
    <message>
        <source>Draw Cut Line</source>
        <translation>カットラインを描く</translation>
    </message>
    <message>
        <source>Edit Cut Line</source>
        <translation>カットラインを編集</translation>
    </message>
    <message>
        <source>Show Sewing (Pattern)</source>
        <translation>縫製を表示（パターン）</translation>
    </message>
    <message>
        <source>Hide Sewing (Pattern)</source>
        <translation>縫製を非表示（パターン）</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Pattern)</source>
        <translation>縫製を無効化（パターン）</translation>
    </message>
    <message>
        <source>Activate Sewing (Pattern)</source>
        <translation>縫製を有効化（パターン）</translation>
    </message>
    <message>
        <source>Delete Print Overlay</source>
        <translation>プリントオーバーレイを削除</translation>
    </message>
    <message>
        <source>Create Stitch On Selected Shapes</source>
        <translation>選択した形状にステッチを作成</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update Render Page</source>
        <translation>レンダリングページを更新</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>Save Image In Render</source>
        <translation>レンダリング画像を保存</translation>
    </message>
    <message>
        <source>3D Seam</source>
        <translation>3D縫い目</translation>
    </message>
    <message>
        <source>3D Pattern Edit</source>
        <translation>3Dパターン編集</translation>
    </message>
    <message>
        <source>Sync Toolbar</source>
        <translation>同期ツールバー</translation>
    </message>
    <message>
        <source>2D Line Edit</source>
        <translation>2D線編集</translation>
    </message>
    <message>
        <source>2D Pattern Create</source>
        <translation>2Dパターン作成</translation>
    </message>
    <message>
        <source>2D Hem</source>
        <translation>2D裾</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Animation Simulation</source>
        <translation>アニメーションシミュレーション</translation>
    </message>
    <message>
        <source>Animation Object Show</source>
        <translation>アニメーションオブジェクト表示</translation>
    </message>
    <message>
        <source>3D Trim Toolbar</source>
        <translation>3Dトリムツールバー</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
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
        <translation>同期</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Capture in Movie</source>
        <translation>ムービーにキャプチャ</translation>
    </message>
    <message>
        <source>Activate All Patterns with Seam Lines</source>
        <translation>縫い目線のあるパターンをすべて有効化</translation>
    </message>
    <message>
        <source>Show Line Lengths</source>
        <translation>線の長さを表示</translation>
    </message>
    <message>
        <source>Avatar Size Editor</source>
        <translation>アバターサイズエディター</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Render with HQRender</source>
        <translation>HQRenderでレンダリング</translation>
    </message>
    <message>
        <source>Change To Internal Shape</source>
        <translation>内部形状に変更</translation>
    </message>
    <message>
        <source>Activate Shown Seam Lines Only </source>
        <translation>表示中の縫い目線のみ有効化 </translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Pattern with Seam Lines</source>
        <translation>縫い目線のあるパターン</translation>
    </message>
    <message>
        <source>Freeze Pattern With Seam Lines</source>
        <translation>縫い目線のあるパターンをフリーズ</translation>
    </message>
    <message>
        <source>Activate All Seam Lines</source>
        <translation>すべての縫い目線を有効化</translation>
    </message>
    <message>
        <source>Acc File Maker</source>
        <translation>付属品ファイルメーカー</translation>
    </message>
    <message>
        <source>set Gizmo Mode</source>
        <translation>ギズモモードを設定</translation>
    </message>
    <message>
        <source>Set Gizmo Mode</source>
        <translation>ギズモモードを設定</translation>
    </message>
    <message>
        <source>Free Hem</source>
        <translation>フリー裾</translation>
    </message>
    <message>
        <source>Freeze_with Seam Lines</source>
        <translation>縫い目線ごとフリーズ</translation>
    </message>
    <message>
        <source>UnFreeze_with Seam Lines</source>
        <translation>縫い目線ごとフリーズ解除</translation>
    </message>
    <message>
        <source>Lasso Cut</source>
        <translation>なげなわカット</translation>
    </message>
    <message>
        <source>Delete Measure</source>
        <translation>計測を削除</translation>
    </message>
    <message>
        <source>Create Hem On Selected Shapes</source>
        <translation>選択した形状に裾を作成</translation>
    </message>
    <message>
        <source>Point Selecting Tool</source>
        <translation>点選択ツール</translation>
    </message>
    <message>
        <source>Point Pinning Tool</source>
        <translation>点ピン留めツール</translation>
    </message>
    <message>
        <source>Delete Base Line</source>
        <translation>ベースラインを削除</translation>
    </message>
    <message>
        <source>Multple Property Window</source>
        <translation>複数プロパティウィンドウ</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Save Group Stitch</source>
        <translation>グループステッチを保存</translation>
    </message>
    <message>
        <source>Show Grain Line</source>
        <translation>布目線を表示</translation>
    </message>
    <message>
        <source>Edit Placement on Fabric</source>
        <translation>生地上の配置を編集</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Wrap Up</source>
        <translation>上に巻く</translation>
    </message>
    <message>
        <source>Wrap Down</source>
        <translation>下に巻く</translation>
    </message>
    <message>
        <source>Wrap Even</source>
        <translation>均等に巻く</translation>
    </message>
    <message>
        <source>3D Stereo</source>
        <translation>3Dステレオ</translation>
    </message>
    <message>
        <source>Switch to Edit Tool</source>
        <translation>編集ツールに切り替え</translation>
    </message>
    <message>
        <source>Cloth Icon</source>
        <translation>衣服アイコン</translation>
    </message>
    <message>
        <source>Avatar Icon</source>
        <translation>アバターアイコン</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Import (Add)</source>
        <translation>インポート（追加）</translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation>ビデオキャプチャ</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>3D Garment</source>
        <translation>3Dガーメント</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン</translation>
    </message>
    <message>
        <source>    Reverse-Arrange</source>
        <translation>    逆配置</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>計測値</translation>
    </message>
    <message>
        <source>2D Pattern</source>
        <translation>2Dパターン</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>Play Speed</source>
        <translation>再生速度</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>再生方式</translation>
    </message>
    <message>
        <source>Sewing</source>
        <translation>縫製</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>テクスチャ</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>グラフィック</translation>
    </message>
    <message>
        <source>Topstitch</source>
        <translation>トップステッチ</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>視点</translation>
    </message>
    <message>
        <source>Avatar Rendering Style</source>
        <translation>アバターの表示スタイル</translation>
    </message>
    <message>
        <source>3D Garment Rendering Style</source>
        <translation>3Dガーメントの表示スタイル</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>2D Toolbars</source>
        <translation>2Dツールバー</translation>
    </message>
    <message>
        <source>3D Toolbars</source>
        <translation>3Dツールバー</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>シミュレーション品質</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>ギズモ</translation>
    </message>
    <message>
        <source>Object Browser</source>
        <translation>オブジェクトブラウザー</translation>
    </message>
</context>
<context>
    <name>VideoObject</name>
    <message>
        <source>Making the preview video...</source>
        <translation>プレビュー動画を作成中...</translation>
    </message>
    <message>
        <source>can&apos;t save video file. doesn&apos;t have codec.</source>
        <translation>動画ファイルを保存できません。コーデックがありません。</translation>
    </message>
    <message>
        <source>Saving video...</source>
        <translation>動画を保存中...</translation>
    </message>
</context>
<context>
    <name>WebSitePages</name>
    <message>
        <source>No web site is set for this installation, so the page cannot be opened. An installation names its site with the line &quot;site : &lt;host&gt;&quot; in %1.</source>
        <translation>このインストールにはWebサイトが設定されていないため、ページを開けません。インストールでサイトを指定するには、%1 に「site : &lt;host&gt;」の行を記述します。</translation>
    </message>
    <message>
        <source>The address this installation gives for the page is no web address, so the page cannot be opened. The addresses are the lines &quot;key : value&quot; of %1.</source>
        <translation>このインストールでページに指定されたアドレスはWebアドレスではないため、ページを開けません。アドレスは %1 の「key : value」の行です。</translation>
    </message>
</context>
<context>
    <name>this</name>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
</context>
</TS>
