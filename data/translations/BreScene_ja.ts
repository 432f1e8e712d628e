<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AmxLoader</name>
    <message>
        <source>Failed to load Size data.</source>
        <translation>サイズデータの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Invalid Element type</source>
        <translation>無効な要素タイプ</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>ファイル %1 を読み込めません:
%2。</translation>
    </message>
</context>
<context>
    <name>AnimationController</name>
    <message>
        <source>Save Animation</source>
        <translation>アニメーションを保存</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>アニメーションを読み込み中</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>読み込みに失敗しました。このファイルは上位バージョンで作成されています。</translation>
    </message>
    <message>
        <source>Loding Motion</source>
        <translation>モーションを読み込み中</translation>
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
        <translation>曲線</translation>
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
        <translation>モーションを再生するアバターがありません。</translation>
    </message>
    <message>
        <source>No joint of the motion has the name of a joint of the avatar.</source>
        <translation>モーションの関節に、アバターの関節と同じ名前のものがありません。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>読み込みに失敗しました。このファイルは上位バージョンで作成されています。</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>一致するアバターがありません。</translation>
    </message>
    <message>
        <source>Saving Motion</source>
        <translation>モーションを保存中</translation>
    </message>
    <message>
        <source>No Avatar Motion data found.</source>
        <translation>アバターのモーションデータが見つかりません。</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Lower file version. File may not be compatible in this version.</source>
        <translation>ファイルのバージョンが古いため、このバージョンと互換性がない可能性があります。</translation>
    </message>
    <message>
        <source>Failed to load the Pose file because this file is an invalid version.</source>
        <translation>ファイルのバージョンが無効なため、ポーズファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. Invalid file path.</source>
        <translation>アバターサイズファイルを読み込めませんでした。ファイルパスが無効です。</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. The file was created in a higher version.</source>
        <translation>アバターサイズファイルを読み込めませんでした。このファイルは上位バージョンで作成されています。</translation>
    </message>
    <message>
        <source>The file is missing or empty.</source>
        <translation>ファイルが存在しないか、空です。</translation>
    </message>
    <message>
        <source>It holds no skeleton: this is no BVH motion file.</source>
        <translation>スケルトンが含まれていません: これはBVHモーションファイルではありません。</translation>
    </message>
    <message>
        <source>Its motion is cut short or damaged.</source>
        <translation>モーションが途中で切れているか、破損しています。</translation>
    </message>
    <message>
        <source>Failed to load. The pose file lists %1 joints; an avatar holds at most %2.</source>
        <translation>読み込みに失敗しました。ポーズファイルには %1 個のジョイントがあります。アバターが持てるのは最大 %2 個です。</translation>
    </message>
</context>
<context>
    <name>AvatarRoot</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. No Body Space data found.</source>
        <translation>アバターサイズファイルを保存できませんでした。ボディスペースのデータが見つかりません。</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. Main Skin Controller not specified.</source>
        <translation>アバターサイズファイルを保存できませんでした。メインスキンコントローラーが指定されていません。</translation>
    </message>
    <message>
        <source>Invalid Avatar Size data.</source>
        <translation>アバターサイズのデータが無効です。</translation>
    </message>
</context>
<context>
    <name>AvatarWindowAvatarTapeAction</name>
    <message>
        <source>The click took no point of the body, so the circumference tape begun was given up with its points. Click three points on the body to make the tape.</source>
        <translation>クリックした位置に体の点がなかったため、作成中の周囲テープはその点ごと取り消されました。テープを作るには体の上の 3 点をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>AvatarWindowEditButtonAction</name>
    <message>
        <source>Please select a button style.</source>
        <translation>ボタンスタイルを選択してください。</translation>
    </message>
    <message>
        <source>Please select a buttonhole style.</source>
        <translation>ボタンホールスタイルを選択してください。</translation>
    </message>
    <message>
        <source>Fastened buttons/buttonholes cannot be moved.</source>
        <translation>留めたボタン/ボタンホールは移動できません。</translation>
    </message>
</context>
<context>
    <name>AvatarWindowLockAction</name>
    <message>
        <source>Cannot be fastened. Please adjust the bind position.</source>
        <translation>留めることができません。バインド位置を調整してください。</translation>
    </message>
</context>
<context>
    <name>ButtonHoleStyle</name>
    <message>
        <source>ButtonHoleStyle GenTexture Fail.</source>
        <translation>ButtonHoleStyle: テクスチャを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>ButtonStyleBase</name>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>読み込みに失敗しました。このファイルは上位バージョンで作成されています。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>その場所にあるファイルは元のまま保持されます。</translation>
    </message>
    <message>
        <source>Failed to save the style file</source>
        <translation>スタイルファイルの保存に失敗しました</translation>
    </message>
    <message>
        <source>Failed to read the Button file. Unzip error</source>
        <translation>ボタン ファイルを読み込めませんでした。解凍エラー</translation>
    </message>
    <message>
        <source> - %1, log=%2</source>
        <translation> - %1、ログ=%2</translation>
    </message>
    <message>
        <source>Failed to read the Buttonhole file - unzip error - %1, log=%2</source>
        <translation>ボタンホール ファイルを読み込めませんでした - 解凍エラー - %1、ログ=%2</translation>
    </message>
    <message>
        <source>Failed to read the Button file - unzip error</source>
        <translation>ボタン ファイルを読み込めませんでした - 解凍エラー</translation>
    </message>
    <message>
        <source> - unzip error - %1</source>
        <translation> - 解凍エラー - %1</translation>
    </message>
</context>
<context>
    <name>ClothController</name>
    <message>
        <source>Representative Vertex List</source>
        <translation>代表頂点リスト</translation>
    </message>
</context>
<context>
    <name>ColladaLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Reading COLLADA File</source>
        <translation>COLLADAファイルを読み込み中</translation>
    </message>
    <message>
        <source>Loading Materials</source>
        <translation>マテリアルを読み込み中</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>形状を読み込み中</translation>
    </message>
    <message>
        <source>Loading Transformers</source>
        <translation>トランスフォームを読み込み中</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>コントローラーを読み込み中</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>シーングラフを構築中</translation>
    </message>
    <message>
        <source>Optimizing Geometry</source>
        <translation>ジオメトリを最適化中</translation>
    </message>
    <message>
        <source>Failed to load the COLLADA file.</source>
        <translation>COLLADAファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>The file is empty or cannot be read.</source>
        <translation>ファイルが空か、読み込めません。</translation>
    </message>
    <message>
        <source>Its XML is cut short or not well formed: the file is damaged.</source>
        <translation>XMLが途中で切れているか、正しい形式ではありません: ファイルが破損しています。</translation>
    </message>
    <message>
        <source>It holds no scene.</source>
        <translation>シーンが含まれていません。</translation>
    </message>
    <message>
        <source>Its scene names a visual scene the file does not hold.</source>
        <translation>シーンが、ファイルに含まれていないビジュアルシーンを参照しています。</translation>
    </message>
</context>
<context>
    <name>DeformableBodyAnimation</name>
    <message>
        <source>Failed to load Animation file. The garment has different vertex counts.</source>
        <translation>アニメーションファイルを読み込めませんでした。ガーメントの頂点数が異なります。</translation>
    </message>
</context>
<context>
    <name>ExportLxo</name>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>%1 のエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2 was not written.</source>
        <translation>画像 %1 を読み込めませんでした: %2 は書き出されませんでした。</translation>
    </message>
    <message>
        <source>The picture %1 could not be made from %2.</source>
        <translation>画像 %1 を %2 から作成できませんでした。</translation>
    </message>
    <message>
        <source>The picture %1 could not be written: %2</source>
        <translation>画像 %1 を書き出せませんでした: %2</translation>
    </message>
</context>
<context>
    <name>FBXLoader</name>
    <message>
        <source>Create FBX Importer</source>
        <translation>FBXインポーターを作成</translation>
    </message>
    <message>
        <source>Failed FBX Importer Initialization</source>
        <translation>FBXインポーターの初期化に失敗しました</translation>
    </message>
    <message>
        <source>Create FBX Scene</source>
        <translation>FBXシーンを作成</translation>
    </message>
    <message>
        <source>Failed to load the FBX scene.</source>
        <translation>FBXシーンの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>形状を読み込み中</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>コントローラーを読み込み中</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>読み込みに失敗しました。ファイルにメッシュノードがありません。</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>シーングラフを構築中</translation>
    </message>
    <message>
        <source>Failed to load. The file is missing.</source>
        <translation>読み込みに失敗しました。ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Failed to load. The file is empty.</source>
        <translation>読み込みに失敗しました。ファイルが空です。</translation>
    </message>
    <message>
        <source>Failed to load. This is not an FBX file.</source>
        <translation>読み込みに失敗しました。これはFBXファイルではありません。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file: the FBX file is cut short or damaged.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています: FBXファイルが途中で切れているか、破損しています。</translation>
    </message>
</context>
<context>
    <name>FBXWriter</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>頂点キャッシュをエクスポート中</translation>
    </message>
    <message>
        <source>Vertex Cache Animation file does not exist.</source>
        <translation>頂点キャッシュのアニメーションファイルが存在しません。</translation>
    </message>
    <message>
        <source>Export Cloth Vertex</source>
        <translation>布の頂点をエクスポート</translation>
    </message>
    <message>
        <source>Export Cloth Normal</source>
        <translation>布の法線をエクスポート</translation>
    </message>
    <message>
        <source>Export Cloth Texture Coordination</source>
        <translation>布のテクスチャ座標をエクスポート</translation>
    </message>
    <message>
        <source>Export Cloth Index</source>
        <translation>布のインデックスをエクスポート</translation>
    </message>
    <message>
        <source>Export Avatar Skin</source>
        <translation>アバターのスキンをエクスポート</translation>
    </message>
    <message>
        <source>Export Mesh Vertex Point</source>
        <translation>メッシュの頂点をエクスポート</translation>
    </message>
    <message>
        <source>Export Mesh Normal</source>
        <translation>メッシュの法線をエクスポート</translation>
    </message>
    <message>
        <source>Export Mesh Texture Coordination</source>
        <translation>メッシュのテクスチャ座標をエクスポート</translation>
    </message>
    <message>
        <source>Export Mesh Index</source>
        <translation>メッシュのインデックスをエクスポート</translation>
    </message>
    <message>
        <source>Export Index</source>
        <translation>インデックスをエクスポート</translation>
    </message>
    <message>
        <source>Some names hold control characters or are longer than FBX readers keep (%1 bytes); they are written with _ in place of those characters and cut to that length:
</source>
        <translation>一部の名前に制御文字が含まれているか、FBXの読み込み側が保持できる長さ (%1 バイト) を超えているため、その文字を _ に置き換え、その長さに切り詰めて書き出します:
</translation>
    </message>
</context>
<context>
    <name>Fabric</name>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Importing xTex File ...</source>
        <translation>xTexファイルをインポート中...</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>読み込みに失敗しました。このファイルは上位バージョンで作成されています。</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>そのための一時フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Failed to read the Fabric file.</source>
        <translation>生地ファイルを読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>FbxCache</name>
    <message>
        <source>The cache file %1 cannot be opened: %2</source>
        <translation>キャッシュファイル %1 を開けません: %2</translation>
    </message>
    <message>
        <source>The converted cache %1 cannot be written: %2</source>
        <translation>変換したキャッシュ %1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>The cache file %1 cannot be found.</source>
        <translation>キャッシュファイル %1 が見つかりません。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The cache file %1 is of no format that can be read.</source>
        <translation>キャッシュファイル %1 は読み込める形式ではありません。</translation>
    </message>
    <message>
        <source>The Maya cache %1 has no data files.</source>
        <translation>Mayaキャッシュ %1 にデータファイルがありません。</translation>
    </message>
    <message>
        <source>The cache has no channel %1.</source>
        <translation>キャッシュにチャンネル %1 がありません。</translation>
    </message>
    <message>
        <source>The point cache holds no samples.</source>
        <translation>ポイントキャッシュにサンプルがありません。</translation>
    </message>
    <message>
        <source>The cache channel %1 holds no samples.</source>
        <translation>キャッシュチャンネル %1 にサンプルがありません。</translation>
    </message>
    <message>
        <source>The point cache has no sample at %1 s.</source>
        <translation>ポイントキャッシュに %1 秒のサンプルがありません。</translation>
    </message>
    <message>
        <source>The point cache holds other points than the mesh.</source>
        <translation>ポイントキャッシュの点がメッシュの点と異なります。</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at %2 s.</source>
        <translation>キャッシュチャンネル %1 に %2 秒のサンプルがありません。</translation>
    </message>
    <message>
        <source>The cache channel %1 holds other points than the mesh.</source>
        <translation>キャッシュチャンネル %1 の点がメッシュの点と異なります。</translation>
    </message>
    <message>
        <source>Only a point cache is read by frame.</source>
        <translation>フレーム単位で読み込めるのはポイントキャッシュのみです。</translation>
    </message>
    <message>
        <source>There is no temporary folder to convert the cache into.</source>
        <translation>キャッシュを変換するための一時フォルダーがありません。</translation>
    </message>
    <message>
        <source>The frame rate %1 cannot be converted to.</source>
        <translation>フレームレート %1 には変換できません。</translation>
    </message>
    <message>
        <source>The cache is not a point cache.</source>
        <translation>このキャッシュはポイントキャッシュではありません。</translation>
    </message>
    <message>
        <source>The point cache&apos;s frames lie beyond what a Maya cache can hold.</source>
        <translation>ポイントキャッシュのフレームがMayaキャッシュで扱える範囲を超えています。</translation>
    </message>
    <message>
        <source>The cache is not a Maya cache.</source>
        <translation>このキャッシュはMayaキャッシュではありません。</translation>
    </message>
    <message>
        <source>The cache channel %1 is too long for a point cache.</source>
        <translation>キャッシュチャンネル %1 はポイントキャッシュには長すぎます。</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at frame %2 to convert.</source>
        <translation>キャッシュチャンネル %1 に、変換するフレーム %2 のサンプルがありません。</translation>
    </message>
</context>
<context>
    <name>FbxDocument</name>
    <message>
        <source>The file is no binary FBX file.</source>
        <translation>このファイルはバイナリFBXファイルではありません。</translation>
    </message>
    <message>
        <source>The binary FBX records are damaged.</source>
        <translation>バイナリFBXのレコードが破損しています。</translation>
    </message>
    <message>
        <source>The file holds no FBX records.</source>
        <translation>ファイルにFBXレコードがありません。</translation>
    </message>
    <message>
        <source>The ASCII FBX records are damaged near byte %1.</source>
        <translation>ASCII FBXのレコードがバイト %1 付近で破損しています。</translation>
    </message>
    <message>
        <source>The file declares an array larger than its data can hold.</source>
        <translation>ファイルで宣言された配列がデータの大きさを超えています。</translation>
    </message>
    <message>
        <source>The file&apos;s records are nested too deeply.</source>
        <translation>ファイルのレコードの入れ子が深すぎます。</translation>
    </message>
    <message>
        <source>The file holds a compressed array that does not unpack to its length.</source>
        <translation>ファイル内の圧縮配列を展開すると長さが一致しません。</translation>
    </message>
</context>
<context>
    <name>FbxExporter</name>
    <message>
        <source>Only the binary form of FBX can be written.</source>
        <translation>書き出せるのはバイナリ形式のFBXのみです。</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>%1 のフォルダーが存在しません。</translation>
    </message>
    <message>
        <source>The exporter was not initialised with a file.</source>
        <translation>エクスポーターがファイルで初期化されていません。</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>The picture %1 could not be read.</source>
        <translation>画像 %1 を読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>FbxImporter</name>
    <message>
        <source>The file&apos;s unit is no length a scene is measured in.</source>
        <translation>ファイルの単位はシーンの計測に使える長さの単位ではありません。</translation>
    </message>
    <message>
        <source>Unknown file format.</source>
        <translation>不明なファイル形式です。</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>ファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>The importer was not initialised with a file.</source>
        <translation>インポーターがファイルで初期化されていません。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file is damaged: the FBX library fails on it.</source>
        <translation>ファイルが破損しています: FBXライブラリで処理できません。</translation>
    </message>
    <message>
        <source>The file could not be read within %1 seconds and the memory allowed.</source>
        <translation>%1 秒以内、許容メモリ内でファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file holds inconsistent data.</source>
        <translation>ファイルのデータに矛盾があります。</translation>
    </message>
</context>
<context>
    <name>FileInfoHeader</name>
    <message>
        <source>The content to store is missing or empty.</source>
        <translation>保存する内容がないか空です。</translation>
    </message>
    <message>
        <source>The content could not be read: %1</source>
        <translation>内容を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The file&apos;s header could not be written.</source>
        <translation>ファイルのヘッダーを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The content is too long for the file.</source>
        <translation>内容が長すぎてファイルに収まりません。</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Shader is not supported on the current graphic device.</source>
        <translation>現在のグラフィックデバイスはシェーダーに対応していません。</translation>
    </message>
    <message>
        <source>Shadow map is not supported on the current graphic device.</source>
        <translation>現在のグラフィックデバイスはシャドウマップに対応していません。</translation>
    </message>
    <message>
        <source>Normal map is not supported on the current graphic device.</source>
        <translation>現在のグラフィックデバイスは法線マップに対応していません。</translation>
    </message>
    <message>
        <source>Vertex buffer is not supported on the current graphic device.</source>
        <translation>現在のグラフィックデバイスは頂点バッファーに対応していません。</translation>
    </message>
</context>
<context>
    <name>Light</name>
    <message>
        <source>Directional Light</source>
        <translation>平行光源</translation>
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
        <translation>このファイルはMayaキャッシュの記述ファイルではありません。</translation>
    </message>
    <message>
        <source>The Maya cache description cannot be read: %1</source>
        <translation>Mayaキャッシュの記述を読み込めません: %1</translation>
    </message>
    <message>
        <source>no cache description</source>
        <translation>キャッシュの記述がありません</translation>
    </message>
    <message>
        <source>The Maya cache file is damaged: %1</source>
        <translation>Mayaキャッシュファイルが破損しています: %1</translation>
    </message>
    <message>
        <source>it does not start with a chunk group</source>
        <translation>チャンクグループで始まっていません</translation>
    </message>
    <message>
        <source>a chunk runs past the end of the file</source>
        <translation>チャンクがファイルの末尾を超えています</translation>
    </message>
    <message>
        <source>a chunk runs past its group</source>
        <translation>チャンクがグループの範囲を超えています</translation>
    </message>
    <message>
        <source>samples come before the header</source>
        <translation>サンプルがヘッダーより前にあります</translation>
    </message>
    <message>
        <source>a channel&apos;s size is not a count</source>
        <translation>チャンネルのサイズが個数ではありません</translation>
    </message>
    <message>
        <source>channel data without its name, size or time</source>
        <translation>名前、サイズ、時間のないチャンネルデータ</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; holds fewer values than its size</source>
        <translation>チャンネル「%1」の値がサイズより少なくなっています</translation>
    </message>
    <message>
        <source>it has no header</source>
        <translation>ヘッダーがありません</translation>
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
        <translation>サーフェス</translation>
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
        <translation>四角形</translation>
    </message>
</context>
<context>
    <name>MultiStitchProperty</name>
    <message>
        <source>Failed to read the Multi Stitch preset.</source>
        <translation>マルチステッチのプリセットを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to read the Multi Stitch preset. Unzip error.</source>
        <translation>マルチステッチのプリセットを読み込めませんでした。解凍エラー。</translation>
    </message>
</context>
<context>
    <name>ObjExport</name>
    <message>
        <source>Exporting OBJ</source>
        <translation>OBJをエクスポート中</translation>
    </message>
    <message>
        <source>Exporting MTL</source>
        <translation>MTLをエクスポート中</translation>
    </message>
    <message>
        <source>Some names hold line breaks or other control characters, which a line of an OBJ file cannot hold; they are written with _ in their place:
</source>
        <translation>一部の名前に改行などの制御文字が含まれていますが、OBJファイルの行には含められないため、その箇所を _ に置き換えて書き出します:
</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>%1 のエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>No temporary folder could be made for its files.</source>
        <translation>そのファイル用の一時フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied beside it: %2</source>
        <translation>画像 %1 をその横にコピーできませんでした: %2</translation>
    </message>
</context>
<context>
    <name>ObjLoader</name>
    <message>
        <source>Loading OBJ</source>
        <translation>OBJを読み込み中</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>読み込みに失敗しました。インポートのスケールは0より大きくしてください。</translation>
    </message>
    <message>
        <source>Failed to load. The OBJ file is cut short: its last line is incomplete.</source>
        <translation>読み込みに失敗しました。OBJファイルが途中で切れています: 最後の行が不完全です。</translation>
    </message>
    <message>
        <source>The OBJ file may be cut short: its last line has no line end. Check that the mesh is whole.</source>
        <translation>OBJファイルが途中で切れている可能性があります: 最後の行に改行がありません。メッシュが完全か確認してください。</translation>
    </message>
    <message>
        <source>No Object data found. Please check the OBJ file.</source>
        <translation>オブジェクトデータが見つかりません。OBJファイルを確認してください。</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. No position data found.</source>
        <translation>OBJファイルを読み込めませんでした。位置データが見つかりません。</translation>
    </message>
    <message>
        <source>Mismatched position and TEXCOORD indexes. Some texture images may not load properly.</source>
        <translation>位置とTEXCOORDのインデックスが一致しません。一部のテクスチャ画像が正しく読み込まれない可能性があります。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>読み込みに失敗しました。このインポートスケールではメッシュが10 kmを超えます。</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. It cannot be opened, or the archive holds no OBJ file.</source>
        <translation>OBJファイルの読み込みに失敗しました。ファイルを開けないか、アーカイブにOBJファイルが含まれていません。</translation>
    </message>
    <message>
        <source>Import what it holds?</source>
        <translation>含まれている内容をインポートしますか？</translation>
    </message>
</context>
<context>
    <name>PacxLoader</name>
    <message>
        <source>Some names hold characters that a PacX file cannot keep; they are written with %1 in their place:
</source>
        <translation>一部の名前にPacXファイルで保持できない文字が含まれているため、その箇所を %1 に置き換えて書き出します:
</translation>
    </message>
    <message>
        <source>PacX Spec Violation - </source>
        <translation>PacX仕様違反 - </translation>
    </message>
    <message>
        <source>Line GID : </source>
        <translation>線 GID : </translation>
    </message>
    <message>
        <source>Pattern Name : </source>
        <translation>パターン名 : </translation>
    </message>
    <message>
        <source>PacX Spec Violoation - </source>
        <translation>PacX仕様違反 - </translation>
    </message>
    <message>
        <source>InternalShape GID : </source>
        <translation>内部形状 GID : </translation>
    </message>
    <message>
        <source>Invalid Line Element Data - Line GID : </source>
        <translation>無効な線要素データ - 線 GID : </translation>
    </message>
    <message>
        <source>. Patterns including points will not be loaded.</source>
        <translation>。点を含むパターンは読み込まれません。</translation>
    </message>
    <message>
        <source>The pattern file could not be written.</source>
        <translation>パターンファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>It holds lengths that are no numbers or lie beyond any garment: the file is damaged.</source>
        <translation>数値でない長さ、またはどの衣服の範囲も超える長さが含まれています: ファイルが破損しています。</translation>
    </message>
    <message>
        <source>It holds no piece that can be made.</source>
        <translation>作成できるパターンが含まれていません。</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2. - W14002</source>
        <translation>ファイル %1 を読み込めません:
%2。 - W14002</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Two continuous points are crossed. Please remove a point.</source>
        <translation>連続する2点が交差しています。点を1つ削除してください。</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>パターン:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>点:</translation>
    </message>
    <message>
        <source>Points are too close together. Please move or remove a point.</source>
        <translation>点同士が近すぎます。点を移動するか削除してください。</translation>
    </message>
    <message>
        <source>Lines and/or points are too close together. Please move them apart.</source>
        <translation>線や点同士が近すぎます。離してください。</translation>
    </message>
    <message>
        <source>Hole shapes should not overlap.</source>
        <translation>穴の形状は重ならないようにしてください。</translation>
    </message>
    <message>
        <source>Hole shapes should be inside a pattern.</source>
        <translation>穴の形状はパターンの内側に配置してください。</translation>
    </message>
    <message>
        <source>Graphics must be placed inside a pattern.</source>
        <translation>グラフィックはパターンの内側に配置してください。</translation>
    </message>
    <message>
        <source>Pattern outlines and/or holes are intersecting.</source>
        <translation>パターンの外形や穴が交差しています。</translation>
    </message>
    <message>
        <source>Internal lines cannot overlap the pattern boundary.</source>
        <translation>内部線はパターンの境界と重ねられません。</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm and its cloth has %3 vertices, more than the %4 one piece can have.</source>
        <translation>パターン「%1」のサイズは %2 mm で、布の頂点数が %3 あり、1つのパターンの上限である %4 を超えています。</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm: meshed at a particle distance of %3 mm its cloth could have up to %4 vertices, more than the %5 one piece can have. Is the file in another unit than millimetres?</source>
        <translation>パターン「%1」のサイズは %2 mm です。粒子間距離 %3 mm でメッシュ化すると布の頂点数が最大 %4 になり、1つのパターンの上限である %5 を超えます。ファイルの単位がミリメートル以外になっていませんか？</translation>
    </message>
    <message>
        <source>Together the %1 pieces of the file could have up to %2 vertices in their cloth at a particle distance of %3 mm, more than the %4 the pieces of one file can have. Is the file in another unit than millimetres?</source>
        <translation>ファイルの %1 個のパターンを合わせると、粒子間距離 %3 mm で布の頂点数が最大 %2 になり、1つのファイルのパターンの上限である %4 を超えます。ファイルの単位がミリメートル以外になっていませんか？</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Synchronization: Start</source>
        <translation>同期: 開始</translation>
    </message>
    <message>
        <source>Synchronization: Recreate Cloth</source>
        <translation>同期: 布を再作成</translation>
    </message>
    <message>
        <source>Synchronization: Complete</source>
        <translation>同期: 完了</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Topstitches.</source>
        <translation>ステッチスタイルはトップステッチ上に配置してください。</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Seam Line Stitches.</source>
        <translation>ステッチスタイルは縫い目線ステッチ上に配置してください。</translation>
    </message>
    <message>
        <source>The segment is too short. Please place the point further away on the line.</source>
        <translation>セグメントが短すぎます。線上のもっと離れた位置に点を置いてください。</translation>
    </message>
    <message>
        <source>Pattern segments and/or points are intersecting. Please move them apart.</source>
        <translation>パターンのセグメントや点が交差しています。離してください。</translation>
    </message>
    <message>
        <source>You may not choose hole boundaries for cutting.</source>
        <translation>穴の境界はカットに選択できません。</translation>
    </message>
    <message>
        <source>Using the Cut function will automatically remove Symmetry. Would you like to proceed?</source>
        <translation>カット機能を使用すると対称は自動的に解除されます。続行しますか？</translation>
    </message>
    <message>
        <source>Please click inside a pattern.</source>
        <translation>パターンの内側をクリックしてください。</translation>
    </message>
    <message>
        <source>Fabric must be placed on patterns.</source>
        <translation>生地はパターンに配置してください。</translation>
    </message>
    <message>
        <source>Please copy a pattern or shape first.</source>
        <translation>先にパターンまたは形状をコピーしてください。</translation>
    </message>
    <message>
        <source>A pattern must be selected for symmetric copy.</source>
        <translation>対称コピーにはパターンを選択する必要があります。</translation>
    </message>
    <message>
        <source>This pattern has already been symmetrized. Please remove symmetry and try again.</source>
        <translation>このパターンは既に対称化されています。対称を解除してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The pattern must be selected for symmetric copy.</source>
        <translation>対称コピーにはパターンを選択する必要があります。</translation>
    </message>
    <message>
        <source>Overlapping sewing line.</source>
        <translation>縫製線が重なっています。</translation>
    </message>
    <message>
        <source>Seam Name:</source>
        <translation>縫い目名:</translation>
    </message>
    <message>
        <source>Pattern segments are too close. Please move them apart (W14005).</source>
        <translation>パターンのセグメント同士が近すぎます。離してください (W14005)。</translation>
    </message>
    <message>
        <source>Pattern outlines are intersecting. Please decrease the Particle Distance value (W14006).</source>
        <translation>パターンの外形が交差しています。粒子間距離の値を小さくしてください (W14006)。</translation>
    </message>
    <message>
        <source>Pattern Name : %1</source>
        <translation>パターン名 : %1</translation>
    </message>
    <message>
        <source>The difference between the sewing lines is disproportionately large, or there is an unusual overlapping of sewing lines.</source>
        <translation>縫製線の長さの差が極端に大きいか、縫製線が異常に重なっています。</translation>
    </message>
    <message>
        <source>Stitch Styles can only be applied with Topstitch tools on Top Stitch and/or SeamLine Stitch</source>
        <translation>ステッチスタイルは、トップステッチツールでトップステッチまたは縫い目線ステッチにのみ適用できます</translation>
    </message>
    <message>
        <source>Please place on a 3D Button.</source>
        <translation>3Dボタンの上に配置してください。</translation>
    </message>
    <message>
        <source>Please place on a 3D Buttonhole.</source>
        <translation>3Dボタンホールの上に配置してください。</translation>
    </message>
    <message>
        <source>Texture must be placed on patterns.</source>
        <translation>テクスチャはパターンに配置してください。</translation>
    </message>
    <message>
        <source>It is impossible to unfold the shape on the selected line.</source>
        <translation>選択した線で形状を展開することはできません。</translation>
    </message>
    <message>
        <source>It is impossible to Mirror the shape on the selected line.</source>
        <translation>選択した線で形状をミラーすることはできません。</translation>
    </message>
    <message>
        <source>Remove symmetry due to an abnormal error.</source>
        <translation>異常なエラーのため対称を解除します。</translation>
    </message>
    <message>
        <source>Patterns cannot be created with open lines.</source>
        <translation>開いた線ではパターンを作成できません。</translation>
    </message>
    <message>
        <source>Cannot create internal shape.</source>
        <translation>内部形状を作成できません。</translation>
    </message>
    <message>
        <source>It is impossible to Unfold the shape on the selected line.</source>
        <translation>選択した線で形状を展開することはできません。</translation>
    </message>
    <message>
        <source>The button styles %1 are not in the library: their buttons take the default style.</source>
        <translation>ボタンスタイル %1 がライブラリにないため、それらのボタンには既定のスタイルが使われます。</translation>
    </message>
    <message>
        <source>Failed to load AMX file.</source>
        <translation>AMXファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to load PacX File</source>
        <translation>PacXファイルの読み込みに失敗しました</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The PAC file is incompatible with the current version. Do you want to proceed?</source>
        <translation>すべての縫い目線が削除されます。このPACファイルは現在のバージョンと互換性がありません。続行しますか？</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The DXF file is incompatible. Do you want to proceed?</source>
        <translation>すべての縫い目線が削除されます。このDXFファイルは互換性がありません。続行しますか？</translation>
    </message>
    <message>
        <source>Refresh DXF</source>
        <translation>DXFを更新</translation>
    </message>
    <message>
        <source>The camera picture could not be saved.</source>
        <translation>カメラ画像を保存できませんでした。</translation>
    </message>
    <message>
        <source>Failed to load AMX file. It holds no piece that can be made.</source>
        <translation>AMXファイルの読み込みに失敗しました。作成できるパターンが含まれていません。</translation>
    </message>
    <message>
        <source>This step makes the garment&apos;s cloth anew, which deletes its recorded animation; Undo does not bring the recording back. Do you want to continue?</source>
        <translation>この操作はガーメントの布を作り直すため、録画したアニメーションが削除されます。元に戻すでは録画は戻りません。続行しますか？</translation>
    </message>
    <message>
        <source>Failed to cut the patterns. Please adjust the cutting line (internal line).</source>
        <translation>パターンをカットできませんでした。カット線（内部線）を調整してください。</translation>
    </message>
    <message>
        <source>This software only supports DXF-AAMA file format. The loaded pattern file is not DXF-AAMA.</source>
        <translation>このソフトウェアはDXF-AAMA形式のみに対応しています。読み込んだパターンファイルはDXF-AAMAではありません。</translation>
    </message>
</context>
<context>
    <name>PatternList</name>
    <message>
        <source>Invalid file format.</source>
        <translation>無効なファイル形式です。</translation>
    </message>
    <message>
        <source>Invalid Pattern.</source>
        <translation>無効なパターンです。</translation>
    </message>
    <message>
        <source>Loading Patterns..</source>
        <translation>パターンを読み込み中..</translation>
    </message>
    <message>
        <source>Do you want to remove redundant Fabrics?</source>
        <translation>不要な生地を削除しますか？</translation>
    </message>
    <message>
        <source>Failed to load. Invalid Shape. Pattern/InternalShape GID = </source>
        <translation>読み込みに失敗しました。無効な形状です。Pattern/InternalShape GID = </translation>
    </message>
</context>
<context>
    <name>PieceNames</name>
    <message>
        <source>A piece needs a name.</source>
        <translation>パターンには名前が必要です。</translation>
    </message>
    <message>
        <source>A piece name holds at most %1 characters; this one has %2.</source>
        <translation>パターン名は最大 %1 文字ですが、この名前は %2 文字です。</translation>
    </message>
    <message>
        <source>A piece name cannot hold line breaks, tabs or other control characters.</source>
        <translation>パターン名には改行、タブなどの制御文字を含められません。</translation>
    </message>
    <message>
        <source>A piece name cannot hold characters that stand for no character.</source>
        <translation>パターン名には文字を表さない文字を含められません。</translation>
    </message>
</context>
<context>
    <name>Piping</name>
    <message>
        <source>The selected Piping is corrupted. This piping will be deleted.</source>
        <translation>選択したパイピングが破損しています。このパイピングは削除されます。</translation>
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
        <translation>このファイルはPoint Cache 2ファイルではありません。</translation>
    </message>
    <message>
        <source>The point cache file has version %1; only version 1 is read.</source>
        <translation>ポイントキャッシュファイルのバージョンは %1 です。読み込めるのはバージョン1のみです。</translation>
    </message>
    <message>
        <source>The point cache file&apos;s header is damaged.</source>
        <translation>ポイントキャッシュファイルのヘッダーが破損しています。</translation>
    </message>
    <message>
        <source>The point cache file ends before its last sample.</source>
        <translation>ポイントキャッシュファイルが最後のサンプルの前で終わっています。</translation>
    </message>
</context>
<context>
    <name>Preference</name>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>変更を適用するにはプログラムを再起動してください。</translation>
    </message>
</context>
<context>
    <name>PuckeringProperty</name>
    <message>
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>Seam Side</source>
        <translation>縫い目側</translation>
    </message>
    <message>
        <source>Opposite Side</source>
        <translation>反対側</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>内側</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>外側</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>綿</translation>
    </message>
    <message>
        <source>Denim</source>
        <translation>デニム</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>レザー</translation>
    </message>
    <message>
        <source>Windbreaker</source>
        <translation>ウインドブレーカー</translation>
    </message>
    <message>
        <source>Polyester (Padding)</source>
        <translation>ポリエステル（中綿）</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>The file could not be created: %1</source>
        <translation>ファイルを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>ファイルを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>The file could not be put in place: %1</source>
        <translation>ファイルを所定の場所に配置できませんでした: %1</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The written file does not read back: %1</source>
        <translation>書き込んだファイルを読み戻せません: %1</translation>
    </message>
</context>
<context>
    <name>SceneGraph</name>
    <message>
        <source>Failed to read the ZPrj file, %1 file is not exist.</source>
        <translation>ZPrjファイルを読み込めませんでした。%1 ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Failed to save AVT file.</source>
        <translation>AVTファイルの保存に失敗しました。</translation>
    </message>
    <message>
        <source>Invalid file. Mismatched joint name.</source>
        <translation>無効なファイルです。関節名が一致しません。</translation>
    </message>
    <message>
        <source>Avatar data not found.</source>
        <translation>アバターデータが見つかりません。</translation>
    </message>
    <message>
        <source>Failed to load Accessory.</source>
        <translation>アクセサリーの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>読み込みに失敗しました。このファイルは上位バージョンで作成されています。</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>一致するアバターがありません。</translation>
    </message>
    <message>
        <source>Invalid ACC file path.</source>
        <translation>ACCファイルのパスが無効です。</translation>
    </message>
    <message>
        <source>Loading ACC Map</source>
        <translation>ACCマップを読み込み中</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>アニメーションを読み込み中</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Saving Animation</source>
        <translation>アニメーションを保存中</translation>
    </message>
    <message>
        <source>Invalid Avatar Hair file path.</source>
        <translation>アバターの髪のファイルパスが無効です。</translation>
    </message>
    <message>
        <source>Invalid Avatar Left Shoe file path.</source>
        <translation>アバターの左靴のファイルパスが無効です。</translation>
    </message>
    <message>
        <source>Invalid Avatar Right Shoe file path.</source>
        <translation>アバターの右靴のファイルパスが無効です。</translation>
    </message>
    <message>
        <source>Invalid Avatar Size file path.</source>
        <translation>アバターサイズのファイルパスが無効です。</translation>
    </message>
    <message>
        <source>Invalid Arrangement Bounding Volume file path.</source>
        <translation>配置バウンディングボリュームのファイルパスが無効です。</translation>
    </message>
    <message>
        <source>Invalid Arrangement Point file path.</source>
        <translation>配置ポイントのファイルパスが無効です。</translation>
    </message>
    <message>
        <source>Invalid Pose file path.</source>
        <translation>ポーズのファイルパスが無効です。</translation>
    </message>
    <message>
        <source>Failed to read the Avatar meta file - avatarModelPath</source>
        <translation>アバターのメタファイルを読み込めませんでした - avatarModelPath</translation>
    </message>
    <message>
        <source>No Avatar found.</source>
        <translation>アバターが見つかりません。</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>読み込みに失敗しました。インポートのスケールは0より大きくしてください。</translation>
    </message>
    <message>
        <source>Loading OBJ</source>
        <translation>OBJを読み込み中</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>STLを読み込み中</translation>
    </message>
    <message>
        <source>Failed to Load Avatar - No Body Skin Controller.</source>
        <translation>アバターを読み込めませんでした - ボディスキンコントローラーがありません。</translation>
    </message>
    <message>
        <source>Failed to Load Avatar.</source>
        <translation>アバターを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Load FBX file</source>
        <translation>FBXファイルを読み込む</translation>
    </message>
    <message>
        <source>Error root node.</source>
        <translation>ルートノードのエラーです。</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>読み込みに失敗しました。ファイルにメッシュノードがありません。</translation>
    </message>
    <message>
        <source>Failed to load file. Difference in vertex count. Please check if the vertex counts of Object and Vertex Cache are same.</source>
        <translation>ファイルを読み込めませんでした。頂点数が異なります。オブジェクトと頂点キャッシュの頂点数が同じか確認してください。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Import Maya Cache</source>
        <translation>Mayaキャッシュをインポート</translation>
    </message>
    <message>
        <source>XML file not found. Animation data could not be loaded properly.</source>
        <translation>XMLファイルが見つかりません。アニメーションデータを正しく読み込めませんでした。</translation>
    </message>
    <message>
        <source>Start or end time includes negative value.
We only provides non-negative value for those time values.
So if you want to shift the values to non-negatives, press YES button.
If not, press NO button and the import process will be aborted.</source>
        <translation>開始時間または終了時間に負の値が含まれています。
これらの時間には負でない値のみ使用できます。
値を負でない値にずらす場合は「はい」を押してください。
ずらさない場合は「いいえ」を押すと、インポートは中止されます。</translation>
    </message>
    <message>
        <source>Failed to load XML file. The input data is invalid.</source>
        <translation>XMLファイルを読み込めませんでした。入力データが無効です。</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>ファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to load cache data. The start and end times are the same.</source>
        <translation>キャッシュデータを読み込めませんでした。開始時間と終了時間が同じです。</translation>
    </message>
    <message>
        <source>Import Point Cache</source>
        <translation>Point Cacheをインポート</translation>
    </message>
    <message>
        <source>Import MDD Cache</source>
        <translation>MDDキャッシュをインポート</translation>
    </message>
    <message>
        <source>Loading Cloth</source>
        <translation>布を読み込み中</translation>
    </message>
    <message>
        <source>Failed to load ZPAC file.</source>
        <translation>ZPACファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to load PAC file.</source>
        <translation>PACファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Corrupted file.</source>
        <translation>ファイルが破損しています。</translation>
    </message>
    <message>
        <source>This file was created in very initial version. For safety drape again patterns using &quot;Initilalize Pattern Arrangement&quot; function if they include inner shapes like pockets or buttons.</source>
        <translation>このファイルはごく初期のバージョンで作成されています。ポケットやボタンなどの内部形状を含む場合は、安全のため「パターン配置の初期化」機能でパターンを再度ドレープしてください。</translation>
    </message>
    <message>
        <source>Cannot fit the garment to Avatar. Avatar Size data not found. Please load the Avatar Size data.</source>
        <translation>ガーメントをアバターに合わせられません。アバターサイズのデータが見つかりません。アバターサイズのデータを読み込んでください。</translation>
    </message>
    <message>
        <source>The garment&apos;s pieces could not be written.</source>
        <translation>ガーメントのパターンを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Saving Cloth file</source>
        <translation>布ファイルを保存中</translation>
    </message>
    <message>
        <source>Failed to save PAC file.</source>
        <translation>PACファイルの保存に失敗しました。</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>そのための一時フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Compression</source>
        <translation>圧縮中にZPACファイルの保存に失敗しました</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Header Creation</source>
        <translation>ヘッダー作成中にZPACファイルの保存に失敗しました</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved garment:</source>
        <translation>次のファイルが見つからなかったため、保存したガーメントから除外されました:</translation>
    </message>
    <message>
        <source>Failed to read the Project meta file - </source>
        <translation>プロジェクトのメタファイルを読み込めませんでした - </translation>
    </message>
    <message>
        <source>Failed to read the Project file - </source>
        <translation>プロジェクトファイルを読み込めませんでした - </translation>
    </message>
    <message>
        <source>Failed to load the Project file. The file was created in a higher version.</source>
        <translation>プロジェクトファイルを読み込めませんでした。このファイルは上位バージョンで作成されています。</translation>
    </message>
    <message>
        <source>Failed to read AVT file.</source>
        <translation>AVTファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The project uses these files from outside it:
%1</source>
        <translation>このプロジェクトは外部にある次のファイルを使用しています:
%1</translation>
    </message>
    <message>
        <source>Incompatible with the current Avatar.</source>
        <translation>現在のアバターと互換性がありません。</translation>
    </message>
    <message>
        <source>Some buttons or buttonholes of this file named a style the file does not hold: they have the default style.</source>
        <translation>このファイルの一部のボタンまたはボタンホールが、ファイルに含まれていないスタイルを指定しているため、既定のスタイルになっています。</translation>
    </message>
    <message>
        <source>Failed to read the Project file.</source>
        <translation>プロジェクトファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>This is not a project file: it is a .%1 file.</source>
        <translation>これはプロジェクトファイルではありません: .%1 ファイルです。</translation>
    </message>
    <message>
        <source>This is not a project file.</source>
        <translation>これはプロジェクトファイルではありません。</translation>
    </message>
    <message>
        <source>Failed to load. This is not an avatar file: it is a .%1 file.</source>
        <translation>読み込みに失敗しました。これはアバターファイルではありません: .%1 ファイルです。</translation>
    </message>
    <message>
        <source>Failed to read the Avatar file.</source>
        <translation>アバターファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Its faces make no triangle.</source>
        <translation>面から三角形を作成できません。</translation>
    </message>
    <message>
        <source>The file holds no body that a skeleton moves.</source>
        <translation>スケルトンで動かすボディがファイルに含まれていません。</translation>
    </message>
    <message>
        <source>Its nodes place the body beyond any scene: the file is damaged.</source>
        <translation>ノードがボディをシーンの範囲外に配置しています: ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a picture (%1).</source>
        <translation>読み込みに失敗しました。これはガーメントファイルではありません: 画像 (%1) です。</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a text file.</source>
        <translation>読み込みに失敗しました。これはガーメントファイルではありません: テキストファイルです。</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file.</source>
        <translation>読み込みに失敗しました。これはガーメントファイルではありません。</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a .%1 file.</source>
        <translation>読み込みに失敗しました。これはガーメントファイルではありません: .%1 ファイルです。</translation>
    </message>
    <message>
        <source>Its compressed content is cut short or damaged.</source>
        <translation>圧縮された内容が途中で切れているか、破損しています。</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: its archive holds no garment.</source>
        <translation>読み込みに失敗しました。これはガーメントファイルではありません: アーカイブにガーメントが含まれていません。</translation>
    </message>
    <message>
        <source>The garment&apos;s first record is cut short or damaged.</source>
        <translation>ガーメントの最初のレコードが途中で切れているか、破損しています。</translation>
    </message>
    <message>
        <source>The garment&apos;s save history is damaged.</source>
        <translation>ガーメントの保存履歴が破損しています。</translation>
    </message>
    <message>
        <source>The file ends before the garment does: it was cut short.</source>
        <translation>ガーメントの途中でファイルが終わっています: ファイルが途中で切れています。</translation>
    </message>
    <message>
        <source>A part of the garment (its pieces, seams or trims) cannot be read: the file is damaged.</source>
        <translation>ガーメントの一部 (パターン、縫い目、トリム) を読み込めません: ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file</source>
        <translation>ZPACファイルの保存に失敗しました</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>その場所にあるファイルは元のまま保持されます。</translation>
    </message>
    <message>
        <source>Failed to read the Project file - %1</source>
        <translation>プロジェクトファイルの読み込みに失敗しました - %1</translation>
    </message>
    <message>
        <source>Failed to load the scene prop.</source>
        <translation>小道具を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the last of the %1 frames its header counts.</source>
        <translation>ファイルが途中で切れています: ヘッダーが示す %1 フレームの最後より前で終わっています。</translation>
    </message>
    <message>
        <source>This is not an accessory file: it is a .%1 file.</source>
        <translation>これはアクセサリーファイルではありません: .%1 ファイルです。</translation>
    </message>
    <message>
        <source>Its mapping file %1 does not fit the avatar.</source>
        <translation>そのマッピングファイル %1 はアバターに合いません。</translation>
    </message>
</context>
<context>
    <name>SeamAllowanceProperty</name>
    <message>
        <source>Failed to read the Seam Allowance preset. Unzip error.</source>
        <translation>縫い代のプリセットを読み込めませんでした。解凍エラー。</translation>
    </message>
    <message>
        <source>Failed to read the Seam Allowance preset %1.</source>
        <translation>縫い代プリセット %1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Its record is cut short or damaged.</source>
        <translation>そのレコードが途中で切れているか、壊れています。</translation>
    </message>
</context>
<context>
    <name>Shape</name>
    <message>
        <source>Optimizing Geometry</source>
        <translation>ジオメトリを最適化中</translation>
    </message>
    <message>
        <source>Updating Geometry</source>
        <translation>ジオメトリを更新中</translation>
    </message>
</context>
<context>
    <name>Shape2D</name>
    <message>
        <source>The selected internal lines must form one continuous line.</source>
        <translation>選択した内部線は1本の連続した線になっている必要があります。</translation>
    </message>
    <message>
        <source>The internal line must intersect the pattern boundary.</source>
        <translation>内部線はパターンの境界と交差している必要があります。</translation>
    </message>
    <message>
        <source>The internal line cannot intersect itself.</source>
        <translation>内部線は自身と交差できません。</translation>
    </message>
</context>
<context>
    <name>SimulationProperties</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
</context>
<context>
    <name>StitchProperty</name>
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
        <source>Failed to save Stitch Preset.(.ss)</source>
        <translation>ステッチプリセットの保存に失敗しました。(.ss)</translation>
    </message>
    <message>
        <source>Failed to save stitch preset while compressing.</source>
        <translation>圧縮中にステッチプリセットの保存に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to save stitch preset(.STP)</source>
        <translation>ステッチプリセットの保存に失敗しました(.STP)</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>綿</translation>
    </message>
    <message>
        <source>Polyester</source>
        <translation>ポリエステル</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>絹</translation>
    </message>
    <message>
        <source>Failed to read the stitch preset - unzip error</source>
        <translation>ステッチプリセットを読み込めませんでした - 解凍エラー</translation>
    </message>
</context>
<context>
    <name>StlLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>STLを読み込み中</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. No facet of the STL file has three distinct corners.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。STLファイルに3つの異なる頂点を持つファセットがありません。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The STL file ends inside a facet: no loop is closed by &quot;endloop&quot;.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。STLファイルがファセットの途中で終わっています: 「endloop」で閉じられていないループがあります。</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>読み込みに失敗しました。インポートのスケールは0より大きくしてください。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The %1 on line %2 of the STL file does not hold three numbers.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。STLファイルの %2 行目の %1 に3つの数値がありません。</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>読み込みに失敗しました。このインポートスケールではメッシュが10 kmを超えます。</translation>
    </message>
    <message>
        <source>Failed to load. The STL file is cut short: it ends before its &quot;endsolid&quot; line.</source>
        <translation>読み込みに失敗しました。STLファイルが途中で切れています:「endsolid」行の前で終わっています。</translation>
    </message>
    <message>
        <source>Failed to load. Binary STL not supported - W14004</source>
        <translation>読み込みに失敗しました。バイナリSTLには対応していません - W14004</translation>
    </message>
</context>
<context>
    <name>ThickRegion</name>
    <message>
        <source>Stitch might appear in wrong shape around the corners of patterns. Please adjust the offset value of the Stitch Style.</source>
        <translation>パターンの角の周辺でステッチの形状が正しく表示されない場合があります。ステッチスタイルのオフセット値を調整してください。</translation>
    </message>
</context>
<context>
    <name>TopStitchStyleProperty</name>
    <message>
        <source>Failed to save Stitch Style Property Preset.</source>
        <translation>ステッチスタイルプロパティのプリセットの保存に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style Property Preset during compression.</source>
        <translation>圧縮中にステッチスタイルプロパティのプリセットの保存に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style preset (SST).</source>
        <translation>ステッチスタイルのプリセット (SST) の保存に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>その場所にあるファイルは元のまま保持されます。</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset.</source>
        <translation>縫製スタイルのプリセットを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset. Unzip error.</source>
        <translation>縫製スタイルのプリセットを読み込めませんでした。解凍エラー。</translation>
    </message>
</context>
<context>
    <name>VDFbxSkeletonMesh</name>
    <message>
        <source>Loading Materials</source>
        <translation>マテリアルを読み込み中</translation>
    </message>
    <message>
        <source>FbxSkin::eDualQuaternion or FbxSkin::eBlend is not supported.</source>
        <translation>FbxSkin::eDualQuaternion または FbxSkin::eBlend には対応していません。</translation>
    </message>
    <message>
        <source>Loading Vertex</source>
        <translation>頂点を読み込み中</translation>
    </message>
</context>
<context>
    <name>Velira</name>
    <message>
        <source>The bug report could not be written: %1</source>
        <translation>バグレポートを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Please capture this screen. </source>
        <translation>この画面をキャプチャしてください。 </translation>
    </message>
    <message>
        <source>The program has experienced an unexpected error and needs to close. We are sorry for the inconvenience. Please send the bug report to Support to resolve the problem (E11000).</source>
        <translation>予期しないエラーが発生したため、プログラムを終了する必要があります。ご迷惑をおかけして申し訳ありません。問題を解決するため、バグレポートをサポートに送信してください (E11000)。</translation>
    </message>
</context>
<context>
    <name>Velira::Archives</name>
    <message>
        <source>Failed to save function. WriteFileDataInZipFile().</source>
        <translation>保存処理に失敗しました。WriteFileDataInZipFile()。</translation>
    </message>
    <message>
        <source>The archive could not be started.</source>
        <translation>アーカイブの作成を開始できませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 を開けませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be stored.</source>
        <translation>%1 をアーカイブに格納できませんでした。</translation>
    </message>
    <message>
        <source>The archive could not be finished.</source>
        <translation>アーカイブの書き込みを完了できませんでした。</translation>
    </message>
    <message>
        <source>Its content would take more room than the disk has free.</source>
        <translation>内容を展開するには、ディスクの空き容量が足りません。</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>内容をプログラムの一時フォルダーに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Its archive holds no file.</source>
        <translation>アーカイブにファイルが一つもありません。</translation>
    </message>
    <message>
        <source>Its archive names no file the program may take out of it.</source>
        <translation>アーカイブに、プログラムが取り出せるファイルがありません。</translation>
    </message>
    <message>
        <source>Its archive cannot be read: the file is cut short or damaged.</source>
        <translation>アーカイブを読み込めません: ファイルが途中で切れているか、破損しています。</translation>
    </message>
    <message>
        <source>A part of its archive is damaged.</source>
        <translation>アーカイブの一部が破損しています。</translation>
    </message>
    <message>
        <source>Its archive holds more than %1 files, more than the program takes from one file.</source>
        <translation>アーカイブに %1 個を超えるファイルが含まれています。プログラムが1つのファイルから取り出せる数を超えています。</translation>
    </message>
    <message>
        <source>Its archive unpacks to more than %1, more than the program takes from one file.</source>
        <translation>アーカイブを展開すると %1 を超えます。プログラムが1つのファイルから取り出せる量を超えています。</translation>
    </message>
</context>
<context>
    <name>Velira::BodySegment</name>
    <message>
        <source>Joint Index 0 is less than zero.</source>
        <translation>関節インデックス 0 が0未満です。</translation>
    </message>
    <message>
        <source>Joint Index 1 is less than zero.</source>
        <translation>関節インデックス 1 が0未満です。</translation>
    </message>
</context>
<context>
    <name>Velira::Camera</name>
    <message>
        <source>Saving Camera Projection</source>
        <translation>カメラ投影を保存中</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Loading Camera Projection</source>
        <translation>カメラ投影を読み込み中</translation>
    </message>
    <message>
        <source>Saving Camera Transformation</source>
        <translation>カメラ変換を保存中</translation>
    </message>
    <message>
        <source>Loading Camera Transformation</source>
        <translation>カメラ変換を読み込み中</translation>
    </message>
</context>
<context>
    <name>Velira::ContentExtraction</name>
    <message>
        <source>Failed to load. Invalid file path.</source>
        <translation>読み込みに失敗しました。ファイルパスが無効です。</translation>
    </message>
    <message>
        <source>The program is not allowed to read the file.</source>
        <translation>プログラムにはこのファイルを読み込む権限がありません。</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>ファイルが途中で切れています: 内容の終わりより前でファイルが終わっています。</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>内容をプログラムの一時フォルダーに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>ファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
</context>
<context>
    <name>Velira::DXFDrawing</name>
    <message>
        <source>Failed to initialize DXF loader.</source>
        <translation>DXFローダーの初期化に失敗しました。</translation>
    </message>
</context>
<context>
    <name>Velira::DXFLoader</name>
    <message numerus="yes">
        <source>%n line(s) lying outside every piece: base lines are drawn on pieces only.</source>
        <translation>
            <numerusform>どのパターンの外側にもある線が %n 本あります: ベースラインはパターン上にのみ描かれます。</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a binary DXF file, which cannot be read; save it as an ASCII DXF file and import that.</source>
        <translation>これはバイナリDXFファイルのため読み込めません。ASCII DXFファイルとして保存してからインポートしてください。</translation>
    </message>
    <message>
        <source>Failed to load DXF file.</source>
        <translation>DXFファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>the ENTITIES section</source>
        <translation>ENTITIESセクション</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot;</source>
        <translation>ブロック「%1」</translation>
    </message>
    <message>
        <source>The file is damaged in %1: %2.</source>
        <translation>%1 でファイルが破損しています: %2。</translation>
    </message>
    <message>
        <source>The sample size %1 is none of the file&apos;s sizes; %2 is taken instead.</source>
        <translation>サンプルサイズ %1 はファイルのどのサイズでもないため、代わりに %2 を使用します。</translation>
    </message>
    <message>
        <source>At this import scale the pattern would reach %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within.</source>
        <translation>このインポートスケールでは、パターンが図面の原点から %1 m に達し、ガーメントが収まる 10 km の範囲を超えます。</translation>
    </message>
    <message>
        <source>The pattern reaches %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within. Is the file in another unit than millimetres?</source>
        <translation>パターンが図面の原点から %1 m に達しており、ガーメントが収まる 10 km の範囲を超えています。ファイルの単位がミリメートル以外になっていませんか？</translation>
    </message>
    <message>
        <source>The file holds no DXF section.</source>
        <translation>ファイルに DXF セクションがありません。</translation>
    </message>
    <message>
        <source>The file is damaged: a position in it is no number.</source>
        <translation>ファイルが破損しています: 位置の一つが数値ではありません。</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>ファイルが途中で切れています: 内容の終わりより前でファイルが終わっています。</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPatternBuilder</name>
    <message>
        <source>it has neither a closed cut line nor a sew line</source>
        <translation>閉じたカットラインも縫製線もありません</translation>
    </message>
    <message>
        <source>its outline runs back onto itself</source>
        <translation>外形が自身の上に折り返しています</translation>
    </message>
    <message>
        <source>its outline has fewer than 3 points</source>
        <translation>外形の点が3つ未満です</translation>
    </message>
    <message>
        <source>points of its outline lie on top of each other</source>
        <translation>外形の点が重なっています</translation>
    </message>
    <message>
        <source>lines or points of its outline are too close together</source>
        <translation>外形の線や点同士が近すぎます</translation>
    </message>
    <message>
        <source>its outline crosses itself</source>
        <translation>外形が自身と交差しています</translation>
    </message>
    <message>
        <source>Piece %1</source>
        <translation>パターン %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>「%1」: %2。</translation>
    </message>
    <message>
        <source>No piece of the file could be imported.</source>
        <translation>ファイルのパターンを1つもインポートできませんでした。</translation>
    </message>
    <message>
        <source>Some of the file was not imported:</source>
        <translation>ファイルの一部がインポートされませんでした:</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPiece</name>
    <message>
        <source>&quot;%1&quot; has no size %2: it keeps the sample size&apos;s shape there.</source>
        <translation>「%1」にはサイズ %2 がないため、そこではサンプルサイズの形状を保持します。</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: its outline does not correspond to the sample size&apos;s; the piece keeps the sample size&apos;s shape there.</source>
        <translation>「%2」のサイズ %1: 外形がサンプルサイズと対応していないため、そこではサンプルサイズの形状を保持します。</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: some internal lines do not correspond to the sample size&apos;s; they keep their shape there.</source>
        <translation>「%2」のサイズ %1: 一部の内部線がサンプルサイズと対応していないため、そこでは形状を保持します。</translation>
    </message>
</context>
<context>
    <name>Velira::DXFWriter</name>
    <message>
        <source>Unnamed piece %1</source>
        <translation>名前のないパターン %1</translation>
    </message>
</context>
<context>
    <name>Velira::Image</name>
    <message>
        <source>Failed to load the image file. Unsupported image bits (48-bit or 64-bit color).</source>
        <translation>画像ファイルを読み込めませんでした。対応していない画像ビット数です（48ビットまたは64ビットカラー）。</translation>
    </message>
    <message>
        <source>Failed to create OpenGL texture.</source>
        <translation>OpenGLテクスチャの作成に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to change texture color - not enough memory.</source>
        <translation>テクスチャの色を変更できませんでした - メモリが不足しています。</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLibrary</name>
    <message>
        <source>The stitch picture cannot be made: the stitch length and the thread thickness must be above zero, and the space between stitches must not be below zero.</source>
        <translation>ステッチ画像を作成できません: ステッチの長さと糸の太さは 0 より大きく、ステッチ間の間隔は 0 以上でなければなりません。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: no picture is given.</source>
        <translation>ステッチ画像を作成できません: 画像が指定されていません。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: the picture %1 does not exist.</source>
        <translation>ステッチ画像を作成できません: 画像 %1 が存在しません。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: it is not a kind of picture the program reads.</source>
        <translation>%1 からステッチ画像を作成できません: このプログラムで読み込める種類の画像ではありません。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: the picture cannot be read; the file may be damaged.</source>
        <translation>%1 からステッチ画像を作成できません: 画像を読み込めません。ファイルが破損している可能性があります。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1 at this stitch length and thread thickness: it would be too large, or too small to show.</source>
        <translation>このステッチの長さと糸の太さでは %1 からステッチ画像を作成できません: 大きすぎるか、小さすぎて表示できません。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: pictures of %2 bits per pixel cannot be used. Save the picture with 8 bits per colour channel and choose it again.</source>
        <translation>%1 からステッチ画像を作成できません: 1 ピクセルあたり %2 ビットの画像は使用できません。画像をカラーチャンネルあたり 8 ビットで保存してから、もう一度選択してください。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: its colours cannot be converted.</source>
        <translation>%1 からステッチ画像を作成できません: 色を変換できません。</translation>
    </message>
    <message>
        <source>The stitch picture cannot be saved as %1.</source>
        <translation>ステッチ画像を %1 として保存できません。</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLoading</name>
    <message>
        <source>Unsupported Image file type : </source>
        <translation>対応していない画像ファイル形式 : </translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>画像を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
It is damaged or cut short, or larger than the program takes.</source>
        <translation>画像「%1」を読み込めませんでした。
破損しているか途中で切れているか、プログラムが扱えるサイズを超えています。</translation>
    </message>
</context>
<context>
    <name>Velira::InterchangeXml</name>
    <message>
        <source>Its elements nest more than %1 levels deep, more than the program takes from one file.</source>
        <translation>要素の入れ子が %1 階層を超えています。プログラムが1つのファイルから扱える深さを超えています。</translation>
    </message>
    <message>
        <source>Parse error at line %1, column %2:
%3 - %4</source>
        <translation>%1 行 %2 列で解析エラー:
%3 - %4</translation>
    </message>
</context>
<context>
    <name>Velira::Library</name>
    <message>
        <source>Failed to Create GL Call List.</source>
        <translation>GLコールリストの作成に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>読み込みに失敗しました。ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Load Arrangement Bounding Volume</source>
        <translation>配置バウンディングボリュームを読み込む</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>読み込みに失敗しました。このファイルは上位バージョンで作成されています。</translation>
    </message>
    <message>
        <source>Load Arrangement Point</source>
        <translation>配置ポイントを読み込む</translation>
    </message>
    <message>
        <source>Failed to load the Arrangement file. The file was created in a higher version.</source>
        <translation>配置ファイルを読み込めませんでした。このファイルは上位バージョンで作成されています。</translation>
    </message>
</context>
<context>
    <name>Velira::Messages</name>
    <message>
        <source>Failed to save %1.</source>
        <translation>%1 を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>Velira::SceneGraph</name>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>Velira::TemporaryFolders</name>
    <message>
        <source>There is no space left in the temporary folder path. Please free some space or select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>一時フォルダーのパスに空き容量がありません。空き容量を確保するか、一時ファイルを保存する別のフォルダーを選択してください。プログラムを正しく動作させるには一時フォルダーが必要です。</translation>
    </message>
    <message>
        <source>Permission access denied to the temporary folder path. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>一時フォルダーのパスへのアクセス権がありません。一時ファイルを保存する別のフォルダーを選択してください。プログラムを正しく動作させるには一時フォルダーが必要です。</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>一時フォルダー</translation>
    </message>
    <message>
        <source>There is no space left in - %1, log=%2</source>
        <translation>空き容量がありません - %1, log=%2</translation>
    </message>
    <message>
        <source>There is no read/write permission in - %1, log=%2</source>
        <translation>読み取り/書き込み権限がありません - %1, log=%2</translation>
    </message>
</context>
<context>
    <name>Velira::Texture</name>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
File not found.</source>
        <translation>画像「%1」を読み込めませんでした。
ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The picture&apos;s colour is left as it was.</source>
        <translation>画像の色は元のままです。</translation>
    </message>
    <message>
        <source>No relief is made from it.</source>
        <translation>この画像から凹凸は作成されません。</translation>
    </message>
</context>
<context>
    <name>VertexCacheExport</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>頂点キャッシュをエクスポート中</translation>
    </message>
</context>
<context>
    <name>View3DBase</name>
    <message>
        <source>Folding</source>
        <translation>折りたたみ</translation>
    </message>
    <message>
        <source>Draping</source>
        <translation>ドレープ</translation>
    </message>
    <message>
        <source>Buttons with negative thread lengths could make the simulation unstable. Do you want to continue?</source>
        <translation>糸の長さが負のボタンがあると、シミュレーションが不安定になる可能性があります。続行しますか？</translation>
    </message>
</context>
</TS>
