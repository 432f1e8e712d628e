<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AmxLoader</name>
    <message>
        <source>Failed to load Size data.</source>
        <translation>Beden verisi yüklenemedi.</translation>
    </message>
    <message>
        <source>Invalid Element type</source>
        <translation>Geçersiz öğe türü</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>%1 dosyası okunamıyor:
%2.</translation>
    </message>
</context>
<context>
    <name>AnimationController</name>
    <message>
        <source>Save Animation</source>
        <translation>Animasyonu kaydet</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tam</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>Animasyon yükleniyor</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Yüklenemedi. Dosya daha yeni bir sürümde oluşturulmuş.</translation>
    </message>
    <message>
        <source>Loding Motion</source>
        <translation>Hareket yükleniyor</translation>
    </message>
</context>
<context>
    <name>Arrangement</name>
    <message>
        <source>Flat</source>
        <translation>Düz</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Eğri</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
</context>
<context>
    <name>Avatar</name>
    <message>
        <source>There is no avatar to play the motion on.</source>
        <translation>Hareketin oynatılacağı bir avatar yok.</translation>
    </message>
    <message>
        <source>No joint of the motion has the name of a joint of the avatar.</source>
        <translation>Hareketin hiçbir ekleminin adı avatarın bir eklemiyle eşleşmiyor.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Yüklenemedi. Dosya daha yeni bir sürümde oluşturulmuş.</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>Eşleşen avatar yok.</translation>
    </message>
    <message>
        <source>Saving Motion</source>
        <translation>Hareket kaydediliyor</translation>
    </message>
    <message>
        <source>No Avatar Motion data found.</source>
        <translation>Avatar hareket verisi bulunamadı.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tam</translation>
    </message>
    <message>
        <source>Lower file version. File may not be compatible in this version.</source>
        <translation>Daha eski dosya sürümü. Dosya bu sürümle uyumlu olmayabilir.</translation>
    </message>
    <message>
        <source>Failed to load the Pose file because this file is an invalid version.</source>
        <translation>Poz dosyası geçersiz bir sürüm olduğu için yüklenemedi.</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. Invalid file path.</source>
        <translation>Avatar beden dosyası yüklenemedi. Geçersiz dosya yolu.</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. The file was created in a higher version.</source>
        <translation>Avatar beden dosyası yüklenemedi. Dosya daha yeni bir sürümde oluşturulmuş.</translation>
    </message>
    <message>
        <source>The file is missing or empty.</source>
        <translation>Dosya eksik veya boş.</translation>
    </message>
    <message>
        <source>It holds no skeleton: this is no BVH motion file.</source>
        <translation>İskelet içermiyor: bu bir BVH hareket dosyası değil.</translation>
    </message>
    <message>
        <source>Its motion is cut short or damaged.</source>
        <translation>Hareketi yarıda kesilmiş veya hasarlı.</translation>
    </message>
    <message>
        <source>Failed to load. The pose file lists %1 joints; an avatar holds at most %2.</source>
        <translation>Yüklenemedi. Poz dosyası %1 eklem listeliyor; bir avatar en fazla %2 eklem taşır.</translation>
    </message>
</context>
<context>
    <name>AvatarRoot</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. No Body Space data found.</source>
        <translation>Avatar beden dosyası kaydedilemedi. Vücut alanı verisi bulunamadı.</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. Main Skin Controller not specified.</source>
        <translation>Avatar beden dosyası kaydedilemedi. Ana deri denetleyicisi belirtilmedi.</translation>
    </message>
    <message>
        <source>Invalid Avatar Size data.</source>
        <translation>Geçersiz avatar beden verisi.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowAvatarTapeAction</name>
    <message>
        <source>The click took no point of the body, so the circumference tape begun was given up with its points. Click three points on the body to make the tape.</source>
        <translation>Tıklama vücuttan hiçbir nokta almadı, bu yüzden başlanan çevre şeridi noktalarıyla birlikte bırakıldı. Şeridi oluşturmak için vücut üzerinde üç noktaya tıklayın.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowEditButtonAction</name>
    <message>
        <source>Please select a button style.</source>
        <translation>Lütfen bir düğme stili seçin.</translation>
    </message>
    <message>
        <source>Please select a buttonhole style.</source>
        <translation>Lütfen bir ilik stili seçin.</translation>
    </message>
    <message>
        <source>Fastened buttons/buttonholes cannot be moved.</source>
        <translation>İliklenmiş düğmeler/ilikler taşınamaz.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowLockAction</name>
    <message>
        <source>Cannot be fastened. Please adjust the bind position.</source>
        <translation>İliklenemiyor. Lütfen bağlama konumunu ayarlayın.</translation>
    </message>
</context>
<context>
    <name>ButtonHoleStyle</name>
    <message>
        <source>ButtonHoleStyle GenTexture Fail.</source>
        <translation>ButtonHoleStyle: doku oluşturulamadı.</translation>
    </message>
</context>
<context>
    <name>ButtonStyleBase</name>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Yüklenemedi. Dosya daha yeni bir sürümde oluşturulmuş.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>Oradaki dosya olduğu gibi korunur.</translation>
    </message>
    <message>
        <source>Failed to save the style file</source>
        <translation>Stil dosyası kaydedilemedi</translation>
    </message>
    <message>
        <source>Failed to read the Button file. Unzip error</source>
        <translation>Düğme dosyası okunamadı. Açma hatası</translation>
    </message>
    <message>
        <source> - %1, log=%2</source>
        <translation> - %1, günlük=%2</translation>
    </message>
    <message>
        <source>Failed to read the Buttonhole file - unzip error - %1, log=%2</source>
        <translation>İlik dosyası okunamadı - açma hatası - %1, günlük=%2</translation>
    </message>
    <message>
        <source>Failed to read the Button file - unzip error</source>
        <translation>Düğme dosyası okunamadı - açma hatası</translation>
    </message>
    <message>
        <source> - unzip error - %1</source>
        <translation> - açma hatası - %1</translation>
    </message>
</context>
<context>
    <name>ClothController</name>
    <message>
        <source>Representative Vertex List</source>
        <translation>Temsili köşe listesi</translation>
    </message>
</context>
<context>
    <name>ColladaLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
    <message>
        <source>Reading COLLADA File</source>
        <translation>COLLADA dosyası okunuyor</translation>
    </message>
    <message>
        <source>Loading Materials</source>
        <translation>Malzemeler yükleniyor</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>Şekiller yükleniyor</translation>
    </message>
    <message>
        <source>Loading Transformers</source>
        <translation>Dönüştürücüler yükleniyor</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>Denetleyiciler yükleniyor</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>Sahne grafiği oluşturuluyor</translation>
    </message>
    <message>
        <source>Optimizing Geometry</source>
        <translation>Geometri iyileştiriliyor</translation>
    </message>
    <message>
        <source>Failed to load the COLLADA file.</source>
        <translation>COLLADA dosyası yüklenemedi.</translation>
    </message>
    <message>
        <source>The file is empty or cannot be read.</source>
        <translation>Dosya boş veya okunamıyor.</translation>
    </message>
    <message>
        <source>Its XML is cut short or not well formed: the file is damaged.</source>
        <translation>XML&apos;i yarıda kesilmiş veya düzgün biçimlendirilmemiş: dosya hasarlı.</translation>
    </message>
    <message>
        <source>It holds no scene.</source>
        <translation>Sahne içermiyor.</translation>
    </message>
    <message>
        <source>Its scene names a visual scene the file does not hold.</source>
        <translation>Sahnesi, dosyanın içermediği bir görsel sahneye başvuruyor.</translation>
    </message>
</context>
<context>
    <name>DeformableBodyAnimation</name>
    <message>
        <source>Failed to load Animation file. The garment has different vertex counts.</source>
        <translation>Animasyon dosyası yüklenemedi. Giysinin köşe sayıları farklı.</translation>
    </message>
</context>
<context>
    <name>ExportLxo</name>
    <message>
        <source>Complete</source>
        <translation>Tam</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>%1 dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2 was not written.</source>
        <translation>%1 resmi okunamadı: %2 yazılmadı.</translation>
    </message>
    <message>
        <source>The picture %1 could not be made from %2.</source>
        <translation>%1 resmi %2 dosyasından oluşturulamadı.</translation>
    </message>
    <message>
        <source>The picture %1 could not be written: %2</source>
        <translation>%1 resmi yazılamadı: %2</translation>
    </message>
</context>
<context>
    <name>FBXLoader</name>
    <message>
        <source>Create FBX Importer</source>
        <translation>FBX içe aktarıcı oluşturuluyor</translation>
    </message>
    <message>
        <source>Failed FBX Importer Initialization</source>
        <translation>FBX içe aktarıcı başlatılamadı</translation>
    </message>
    <message>
        <source>Create FBX Scene</source>
        <translation>FBX sahnesi oluşturuluyor</translation>
    </message>
    <message>
        <source>Failed to load the FBX scene.</source>
        <translation>FBX sahnesi yüklenemedi.</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>Şekiller yükleniyor</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>Denetleyiciler yükleniyor</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>Yüklenemedi. Dosyada hiç ağ düğümü yok.</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>Sahne grafiği oluşturuluyor</translation>
    </message>
    <message>
        <source>Failed to load. The file is missing.</source>
        <translation>Yüklenemedi. Dosya eksik.</translation>
    </message>
    <message>
        <source>Failed to load. The file is empty.</source>
        <translation>Yüklenemedi. Dosya boş.</translation>
    </message>
    <message>
        <source>Failed to load. This is not an FBX file.</source>
        <translation>Yüklenemedi. Bu bir FBX dosyası değil.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file: the FBX file is cut short or damaged.</source>
        <translation>Yüklenemedi. Dosya bozuk: FBX dosyası yarıda kesilmiş veya hasarlı.</translation>
    </message>
</context>
<context>
    <name>FBXWriter</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>Köşe önbelleği dışa aktarılıyor</translation>
    </message>
    <message>
        <source>Vertex Cache Animation file does not exist.</source>
        <translation>Köşe önbelleği animasyon dosyası yok.</translation>
    </message>
    <message>
        <source>Export Cloth Vertex</source>
        <translation>Kumaş köşelerini dışa aktar</translation>
    </message>
    <message>
        <source>Export Cloth Normal</source>
        <translation>Kumaş normallerini dışa aktar</translation>
    </message>
    <message>
        <source>Export Cloth Texture Coordination</source>
        <translation>Kumaş doku koordinatlarını dışa aktar</translation>
    </message>
    <message>
        <source>Export Cloth Index</source>
        <translation>Kumaş dizinlerini dışa aktar</translation>
    </message>
    <message>
        <source>Export Avatar Skin</source>
        <translation>Avatar derisini dışa aktar</translation>
    </message>
    <message>
        <source>Export Mesh Vertex Point</source>
        <translation>Ağ köşe noktalarını dışa aktar</translation>
    </message>
    <message>
        <source>Export Mesh Normal</source>
        <translation>Ağ normallerini dışa aktar</translation>
    </message>
    <message>
        <source>Export Mesh Texture Coordination</source>
        <translation>Ağ doku koordinatlarını dışa aktar</translation>
    </message>
    <message>
        <source>Export Mesh Index</source>
        <translation>Ağ dizinlerini dışa aktar</translation>
    </message>
    <message>
        <source>Export Index</source>
        <translation>Dizinleri dışa aktar</translation>
    </message>
    <message>
        <source>Some names hold control characters or are longer than FBX readers keep (%1 bytes); they are written with _ in place of those characters and cut to that length:
</source>
        <translation>Bazı adlar denetim karakterleri içeriyor ya da FBX okuyucularının koruduğu uzunluktan (%1 bayt) uzun; bu karakterlerin yerine _ yazıldı ve adlar bu uzunlukta kesildi:
</translation>
    </message>
</context>
<context>
    <name>Fabric</name>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Importing xTex File ...</source>
        <translation>xTex dosyası içe aktarılıyor...</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Yüklenemedi. Dosya daha yeni bir sürümde oluşturulmuş.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>Bunun için geçici klasör oluşturulamadı.</translation>
    </message>
    <message>
        <source>Failed to read the Fabric file.</source>
        <translation>Kumaş dosyası okunamadı.</translation>
    </message>
</context>
<context>
    <name>FbxCache</name>
    <message>
        <source>The cache file %1 cannot be opened: %2</source>
        <translation>%1 önbellek dosyası açılamıyor: %2</translation>
    </message>
    <message>
        <source>The converted cache %1 cannot be written: %2</source>
        <translation>Dönüştürülen %1 önbelleği yazılamıyor: %2</translation>
    </message>
    <message>
        <source>The cache file %1 cannot be found.</source>
        <translation>%1 önbellek dosyası bulunamıyor.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The cache file %1 is of no format that can be read.</source>
        <translation>%1 önbellek dosyası okunabilen hiçbir biçimde değil.</translation>
    </message>
    <message>
        <source>The Maya cache %1 has no data files.</source>
        <translation>%1 Maya önbelleğinin veri dosyası yok.</translation>
    </message>
    <message>
        <source>The cache has no channel %1.</source>
        <translation>Önbellekte %1 kanalı yok.</translation>
    </message>
    <message>
        <source>The point cache holds no samples.</source>
        <translation>Nokta önbelleğinde örnek yok.</translation>
    </message>
    <message>
        <source>The cache channel %1 holds no samples.</source>
        <translation>%1 önbellek kanalında örnek yok.</translation>
    </message>
    <message>
        <source>The point cache has no sample at %1 s.</source>
        <translation>Nokta önbelleğinde %1 sn anında örnek yok.</translation>
    </message>
    <message>
        <source>The point cache holds other points than the mesh.</source>
        <translation>Nokta önbelleği ağdan farklı noktalar içeriyor.</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at %2 s.</source>
        <translation>%1 önbellek kanalında %2 sn anında örnek yok.</translation>
    </message>
    <message>
        <source>The cache channel %1 holds other points than the mesh.</source>
        <translation>%1 önbellek kanalı ağdan farklı noktalar içeriyor.</translation>
    </message>
    <message>
        <source>Only a point cache is read by frame.</source>
        <translation>Kare kare yalnızca nokta önbelleği okunur.</translation>
    </message>
    <message>
        <source>There is no temporary folder to convert the cache into.</source>
        <translation>Önbelleğin dönüştürüleceği geçici klasör yok.</translation>
    </message>
    <message>
        <source>The frame rate %1 cannot be converted to.</source>
        <translation>%1 kare hızına dönüştürülemez.</translation>
    </message>
    <message>
        <source>The cache is not a point cache.</source>
        <translation>Önbellek bir nokta önbelleği değil.</translation>
    </message>
    <message>
        <source>The point cache&apos;s frames lie beyond what a Maya cache can hold.</source>
        <translation>Nokta önbelleğinin kareleri bir Maya önbelleğinin tutabileceğinin ötesinde.</translation>
    </message>
    <message>
        <source>The cache is not a Maya cache.</source>
        <translation>Önbellek bir Maya önbelleği değil.</translation>
    </message>
    <message>
        <source>The cache channel %1 is too long for a point cache.</source>
        <translation>%1 önbellek kanalı nokta önbelleği için çok uzun.</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at frame %2 to convert.</source>
        <translation>%1 önbellek kanalında dönüştürülecek %2 karesinde örnek yok.</translation>
    </message>
</context>
<context>
    <name>FbxDocument</name>
    <message>
        <source>The file is no binary FBX file.</source>
        <translation>Dosya ikili bir FBX dosyası değil.</translation>
    </message>
    <message>
        <source>The binary FBX records are damaged.</source>
        <translation>İkili FBX kayıtları hasarlı.</translation>
    </message>
    <message>
        <source>The file holds no FBX records.</source>
        <translation>Dosyada FBX kaydı yok.</translation>
    </message>
    <message>
        <source>The ASCII FBX records are damaged near byte %1.</source>
        <translation>ASCII FBX kayıtları %1. bayt civarında hasarlı.</translation>
    </message>
    <message>
        <source>The file declares an array larger than its data can hold.</source>
        <translation>Dosya, verisinin tutabileceğinden büyük bir dizi bildiriyor.</translation>
    </message>
    <message>
        <source>The file&apos;s records are nested too deeply.</source>
        <translation>Dosyanın kayıtları çok derin iç içe.</translation>
    </message>
    <message>
        <source>The file holds a compressed array that does not unpack to its length.</source>
        <translation>Dosya, açıldığında kendi uzunluğunu vermeyen sıkıştırılmış bir dizi içeriyor.</translation>
    </message>
</context>
<context>
    <name>FbxExporter</name>
    <message>
        <source>Only the binary form of FBX can be written.</source>
        <translation>Yalnızca FBX&apos;in ikili biçimi yazılabilir.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>%1 klasörü yok.</translation>
    </message>
    <message>
        <source>The exporter was not initialised with a file.</source>
        <translation>Dışa aktarıcı bir dosyayla başlatılmadı.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 yazılamadı.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read.</source>
        <translation>%1 resmi okunamadı.</translation>
    </message>
</context>
<context>
    <name>FbxImporter</name>
    <message>
        <source>The file&apos;s unit is no length a scene is measured in.</source>
        <translation>Dosyanın birimi bir sahnenin ölçüldüğü bir uzunluk değil.</translation>
    </message>
    <message>
        <source>Unknown file format.</source>
        <translation>Bilinmeyen dosya biçimi.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Dosya bulunamadı: %1</translation>
    </message>
    <message>
        <source>The importer was not initialised with a file.</source>
        <translation>İçe aktarıcı bir dosyayla başlatılmadı.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Dosya okunamadı.</translation>
    </message>
    <message>
        <source>The file is damaged: the FBX library fails on it.</source>
        <translation>Dosya hasarlı: FBX kitaplığı dosyada başarısız oluyor.</translation>
    </message>
    <message>
        <source>The file could not be read within %1 seconds and the memory allowed.</source>
        <translation>Dosya %1 saniye içinde ve izin verilen bellekle okunamadı.</translation>
    </message>
    <message>
        <source>The file holds inconsistent data.</source>
        <translation>Dosya tutarsız veri içeriyor.</translation>
    </message>
</context>
<context>
    <name>FileInfoHeader</name>
    <message>
        <source>The content to store is missing or empty.</source>
        <translation>Saklanacak içerik eksik ya da boş.</translation>
    </message>
    <message>
        <source>The content could not be read: %1</source>
        <translation>İçerik okunamadı: %1</translation>
    </message>
    <message>
        <source>The file&apos;s header could not be written.</source>
        <translation>Dosyanın başlığı yazılamadı.</translation>
    </message>
    <message>
        <source>The content is too long for the file.</source>
        <translation>İçerik dosya için çok uzun.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
    <message>
        <source>Shader is not supported on the current graphic device.</source>
        <translation>Geçerli grafik aygıtı gölgelendiricileri desteklemiyor.</translation>
    </message>
    <message>
        <source>Shadow map is not supported on the current graphic device.</source>
        <translation>Geçerli grafik aygıtı gölge haritasını desteklemiyor.</translation>
    </message>
    <message>
        <source>Normal map is not supported on the current graphic device.</source>
        <translation>Geçerli grafik aygıtı normal haritasını desteklemiyor.</translation>
    </message>
    <message>
        <source>Vertex buffer is not supported on the current graphic device.</source>
        <translation>Geçerli grafik aygıtı köşe arabelleğini desteklemiyor.</translation>
    </message>
</context>
<context>
    <name>Light</name>
    <message>
        <source>Directional Light</source>
        <translation>Yönlü ışık</translation>
    </message>
    <message>
        <source>Point Light</source>
        <translation>Nokta ışık</translation>
    </message>
</context>
<context>
    <name>MayaCache</name>
    <message>
        <source>The file is not a Maya cache description.</source>
        <translation>Dosya bir Maya önbelleği açıklaması değil.</translation>
    </message>
    <message>
        <source>The Maya cache description cannot be read: %1</source>
        <translation>Maya önbelleği açıklaması okunamıyor: %1</translation>
    </message>
    <message>
        <source>no cache description</source>
        <translation>önbellek açıklaması yok</translation>
    </message>
    <message>
        <source>The Maya cache file is damaged: %1</source>
        <translation>Maya önbellek dosyası hasarlı: %1</translation>
    </message>
    <message>
        <source>it does not start with a chunk group</source>
        <translation>bir öbek grubuyla başlamıyor</translation>
    </message>
    <message>
        <source>a chunk runs past the end of the file</source>
        <translation>bir öbek dosyanın sonunu aşıyor</translation>
    </message>
    <message>
        <source>a chunk runs past its group</source>
        <translation>bir öbek kendi grubunu aşıyor</translation>
    </message>
    <message>
        <source>samples come before the header</source>
        <translation>örnekler başlıktan önce geliyor</translation>
    </message>
    <message>
        <source>a channel&apos;s size is not a count</source>
        <translation>bir kanalın boyutu bir sayı değil</translation>
    </message>
    <message>
        <source>channel data without its name, size or time</source>
        <translation>adı, boyutu ya da zamanı olmayan kanal verisi</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; holds fewer values than its size</source>
        <translation>&quot;%1&quot; kanalı boyutundan az değer içeriyor</translation>
    </message>
    <message>
        <source>it has no header</source>
        <translation>başlığı yok</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Basic</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Yüzey</translation>
    </message>
</context>
<context>
    <name>Mesh2D</name>
    <message>
        <source>Triangle</source>
        <translation>Üçgen</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Dörtgen</translation>
    </message>
</context>
<context>
    <name>MultiStitchProperty</name>
    <message>
        <source>Failed to read the Multi Stitch preset.</source>
        <translation>Çoklu dikiş hazır ayarı okunamadı.</translation>
    </message>
    <message>
        <source>Failed to read the Multi Stitch preset. Unzip error.</source>
        <translation>Çoklu dikiş hazır ayarı okunamadı. Arşiv açma hatası.</translation>
    </message>
</context>
<context>
    <name>ObjExport</name>
    <message>
        <source>Exporting OBJ</source>
        <translation>OBJ dışa aktarılıyor</translation>
    </message>
    <message>
        <source>Exporting MTL</source>
        <translation>MTL dışa aktarılıyor</translation>
    </message>
    <message>
        <source>Some names hold line breaks or other control characters, which a line of an OBJ file cannot hold; they are written with _ in their place:
</source>
        <translation>Bazı adlar, bir OBJ dosyası satırının tutamayacağı satır sonları ya da başka denetim karakterleri içeriyor; bunların yerine _ yazıldı:
</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>%1 dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for its files.</source>
        <translation>Dosyaları için geçici klasör oluşturulamadı.</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied beside it: %2</source>
        <translation>%1 resmi yanına kopyalanamadı: %2</translation>
    </message>
</context>
<context>
    <name>ObjLoader</name>
    <message>
        <source>Loading OBJ</source>
        <translation>OBJ yükleniyor</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Yüklenemedi. İçe aktarma ölçeği 0&apos;dan büyük olmalıdır.</translation>
    </message>
    <message>
        <source>Failed to load. The OBJ file is cut short: its last line is incomplete.</source>
        <translation>Yüklenemedi. OBJ dosyası kesik: son satırı eksik.</translation>
    </message>
    <message>
        <source>The OBJ file may be cut short: its last line has no line end. Check that the mesh is whole.</source>
        <translation>OBJ dosyası kesik olabilir: son satırında satır sonu yok. Ağın eksiksiz olduğunu denetleyin.</translation>
    </message>
    <message>
        <source>No Object data found. Please check the OBJ file.</source>
        <translation>Nesne verisi bulunamadı. Lütfen OBJ dosyasını denetleyin.</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. No position data found.</source>
        <translation>OBJ dosyası yüklenemedi. Konum verisi bulunamadı.</translation>
    </message>
    <message>
        <source>Mismatched position and TEXCOORD indexes. Some texture images may not load properly.</source>
        <translation>Konum ve TEXCOORD dizinleri uyuşmuyor. Bazı doku görüntüleri düzgün yüklenmeyebilir.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>Yüklenemedi. Bu içe aktarma ölçeğinde ağ 10 km&apos;nin ötesine uzanır.</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. It cannot be opened, or the archive holds no OBJ file.</source>
        <translation>OBJ dosyası yüklenemedi. Dosya açılamıyor ya da arşivde OBJ dosyası yok.</translation>
    </message>
    <message>
        <source>Import what it holds?</source>
        <translation>İçeriği içe aktarılsın mı?</translation>
    </message>
</context>
<context>
    <name>PacxLoader</name>
    <message>
        <source>Some names hold characters that a PacX file cannot keep; they are written with %1 in their place:
</source>
        <translation>Bazı adlar bir PacX dosyasının tutamayacağı karakterler içeriyor; bunların yerine %1 yazıldı:
</translation>
    </message>
    <message>
        <source>PacX Spec Violation - </source>
        <translation>PacX belirtim ihlali - </translation>
    </message>
    <message>
        <source>Line GID : </source>
        <translation>Çizgi GID: </translation>
    </message>
    <message>
        <source>Pattern Name : </source>
        <translation>Kalıp adı: </translation>
    </message>
    <message>
        <source>PacX Spec Violoation - </source>
        <translation>PacX belirtim ihlali - </translation>
    </message>
    <message>
        <source>InternalShape GID : </source>
        <translation>İç şekil GID: </translation>
    </message>
    <message>
        <source>Invalid Line Element Data - Line GID : </source>
        <translation>Geçersiz çizgi öğesi verisi - Çizgi GID: </translation>
    </message>
    <message>
        <source>. Patterns including points will not be loaded.</source>
        <translation>. Nokta içeren kalıplar yüklenmeyecek.</translation>
    </message>
    <message>
        <source>The pattern file could not be written.</source>
        <translation>Kalıp dosyası yazılamadı.</translation>
    </message>
    <message>
        <source>It holds lengths that are no numbers or lie beyond any garment: the file is damaged.</source>
        <translation>Sayı olmayan veya herhangi bir giysiyi aşan uzunluklar içeriyor: dosya hasarlı.</translation>
    </message>
    <message>
        <source>It holds no piece that can be made.</source>
        <translation>Oluşturulabilecek bir parça içermiyor.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2. - W14002</source>
        <translation>%1 dosyası okunamıyor:
%2. - W14002</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Two continuous points are crossed. Please remove a point.</source>
        <translation>Ardışık iki nokta kesişiyor. Lütfen bir noktayı kaldırın.</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Kalıp:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Noktalar:</translation>
    </message>
    <message>
        <source>Points are too close together. Please move or remove a point.</source>
        <translation>Noktalar birbirine çok yakın. Lütfen bir noktayı taşıyın ya da kaldırın.</translation>
    </message>
    <message>
        <source>Lines and/or points are too close together. Please move them apart.</source>
        <translation>Çizgiler ve/veya noktalar birbirine çok yakın. Lütfen onları birbirinden uzaklaştırın.</translation>
    </message>
    <message>
        <source>Hole shapes should not overlap.</source>
        <translation>Delik şekilleri üst üste binmemelidir.</translation>
    </message>
    <message>
        <source>Hole shapes should be inside a pattern.</source>
        <translation>Delik şekilleri bir kalıbın içinde olmalıdır.</translation>
    </message>
    <message>
        <source>Graphics must be placed inside a pattern.</source>
        <translation>Grafikler bir kalıbın içine yerleştirilmelidir.</translation>
    </message>
    <message>
        <source>Pattern outlines and/or holes are intersecting.</source>
        <translation>Kalıp dış hatları ve/veya delikler kesişiyor.</translation>
    </message>
    <message>
        <source>Internal lines cannot overlap the pattern boundary.</source>
        <translation>İç çizgiler kalıp sınırıyla çakışamaz.</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm and its cloth has %3 vertices, more than the %4 one piece can have.</source>
        <translation>&quot;%1&quot; parçasının ölçüsü %2 mm ve kumaşının %3 köşesi var; bu, bir parçanın sahip olabileceği %4 köşeden fazladır.</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm: meshed at a particle distance of %3 mm its cloth could have up to %4 vertices, more than the %5 one piece can have. Is the file in another unit than millimetres?</source>
        <translation>&quot;%1&quot; parçasının ölçüsü %2 mm: %3 mm parçacık mesafesiyle ağ oluşturulduğunda kumaşı %4 köşeye kadar çıkabilir; bu, bir parçanın sahip olabileceği %5 köşeden fazladır. Dosya milimetreden farklı bir birimde mi?</translation>
    </message>
    <message>
        <source>Together the %1 pieces of the file could have up to %2 vertices in their cloth at a particle distance of %3 mm, more than the %4 the pieces of one file can have. Is the file in another unit than millimetres?</source>
        <translation>Dosyanın %1 parçası birlikte %3 mm parçacık mesafesinde kumaşlarında %2 köşeye kadar çıkabilir; bu, bir dosyanın parçalarının sahip olabileceği %4 köşeden fazladır. Dosya milimetreden farklı bir birimde mi?</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Synchronization: Start</source>
        <translation>Eşitleme: başlat</translation>
    </message>
    <message>
        <source>Synchronization: Recreate Cloth</source>
        <translation>Eşitleme: kumaşı yeniden oluştur</translation>
    </message>
    <message>
        <source>Synchronization: Complete</source>
        <translation>Eşitleme: tamamlandı</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Topstitches.</source>
        <translation>Dikiş stili çıma dikişlerinin üzerine yerleştirilmelidir.</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Seam Line Stitches.</source>
        <translation>Dikiş stili dikiş çizgisi dikişlerinin üzerine yerleştirilmelidir.</translation>
    </message>
    <message>
        <source>The segment is too short. Please place the point further away on the line.</source>
        <translation>Bölüm çok kısa. Lütfen noktayı çizgi üzerinde daha uzağa yerleştirin.</translation>
    </message>
    <message>
        <source>Pattern segments and/or points are intersecting. Please move them apart.</source>
        <translation>Kalıp bölümleri ve/veya noktaları kesişiyor. Lütfen onları birbirinden uzaklaştırın.</translation>
    </message>
    <message>
        <source>You may not choose hole boundaries for cutting.</source>
        <translation>Kesim için delik sınırlarını seçemezsiniz.</translation>
    </message>
    <message>
        <source>Using the Cut function will automatically remove Symmetry. Would you like to proceed?</source>
        <translation>Kes işlevi simetriyi otomatik olarak kaldırır. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Please click inside a pattern.</source>
        <translation>Lütfen bir kalıbın içine tıklayın.</translation>
    </message>
    <message>
        <source>Fabric must be placed on patterns.</source>
        <translation>Kumaş kalıplara yerleştirilmelidir.</translation>
    </message>
    <message>
        <source>Please copy a pattern or shape first.</source>
        <translation>Lütfen önce bir kalıbı ya da şekli kopyalayın.</translation>
    </message>
    <message>
        <source>A pattern must be selected for symmetric copy.</source>
        <translation>Simetrik kopyalama için bir kalıp seçilmelidir.</translation>
    </message>
    <message>
        <source>This pattern has already been symmetrized. Please remove symmetry and try again.</source>
        <translation>Bu kalıp zaten simetrik yapılmış. Lütfen simetriyi kaldırıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>The pattern must be selected for symmetric copy.</source>
        <translation>Simetrik kopyalama için kalıp seçilmelidir.</translation>
    </message>
    <message>
        <source>Overlapping sewing line.</source>
        <translation>Çakışan dikiş çizgisi.</translation>
    </message>
    <message>
        <source>Seam Name:</source>
        <translation>Dikiş adı:</translation>
    </message>
    <message>
        <source>Pattern segments are too close. Please move them apart (W14005).</source>
        <translation>Kalıp bölümleri çok yakın. Lütfen onları birbirinden uzaklaştırın (W14005).</translation>
    </message>
    <message>
        <source>Pattern outlines are intersecting. Please decrease the Particle Distance value (W14006).</source>
        <translation>Kalıp dış hatları kesişiyor. Lütfen parçacık mesafesi değerini azaltın (W14006).</translation>
    </message>
    <message>
        <source>Pattern Name : %1</source>
        <translation>Kalıp adı: %1</translation>
    </message>
    <message>
        <source>The difference between the sewing lines is disproportionately large, or there is an unusual overlapping of sewing lines.</source>
        <translation>Dikiş çizgileri arasındaki fark orantısız biçimde büyük ya da dikiş çizgileri olağan dışı biçimde çakışıyor.</translation>
    </message>
    <message>
        <source>Stitch Styles can only be applied with Topstitch tools on Top Stitch and/or SeamLine Stitch</source>
        <translation>Dikiş stilleri yalnızca çıma dikişi araçlarıyla çıma dikişi ve/veya dikiş çizgisi dikişine uygulanabilir</translation>
    </message>
    <message>
        <source>Please place on a 3D Button.</source>
        <translation>Lütfen bir 3D düğmenin üzerine yerleştirin.</translation>
    </message>
    <message>
        <source>Please place on a 3D Buttonhole.</source>
        <translation>Lütfen bir 3D iliğin üzerine yerleştirin.</translation>
    </message>
    <message>
        <source>Texture must be placed on patterns.</source>
        <translation>Doku kalıplara yerleştirilmelidir.</translation>
    </message>
    <message>
        <source>It is impossible to unfold the shape on the selected line.</source>
        <translation>Şekil seçili çizgi üzerinde açılamaz.</translation>
    </message>
    <message>
        <source>It is impossible to Mirror the shape on the selected line.</source>
        <translation>Şekil seçili çizgi üzerinde aynalanamaz.</translation>
    </message>
    <message>
        <source>Remove symmetry due to an abnormal error.</source>
        <translation>Olağan dışı bir hata nedeniyle simetri kaldırıldı.</translation>
    </message>
    <message>
        <source>Patterns cannot be created with open lines.</source>
        <translation>Açık çizgilerle kalıp oluşturulamaz.</translation>
    </message>
    <message>
        <source>Cannot create internal shape.</source>
        <translation>İç şekil oluşturulamıyor.</translation>
    </message>
    <message>
        <source>It is impossible to Unfold the shape on the selected line.</source>
        <translation>Şekil seçili çizgi üzerinde açılamaz.</translation>
    </message>
    <message>
        <source>The button styles %1 are not in the library: their buttons take the default style.</source>
        <translation>%1 düğme stilleri kitaplıkta yok: düğmeleri varsayılan stili alır.</translation>
    </message>
    <message>
        <source>Failed to load AMX file.</source>
        <translation>AMX dosyası yüklenemedi.</translation>
    </message>
    <message>
        <source>Failed to load PacX File</source>
        <translation>PacX dosyası yüklenemedi</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The PAC file is incompatible with the current version. Do you want to proceed?</source>
        <translation>Tüm dikiş çizgileri silinecek. PAC dosyası geçerli sürümle uyumsuz. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The DXF file is incompatible. Do you want to proceed?</source>
        <translation>Tüm dikiş çizgileri silinecek. DXF dosyası uyumsuz. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Refresh DXF</source>
        <translation>DXF&apos;yi yenile</translation>
    </message>
    <message>
        <source>The camera picture could not be saved.</source>
        <translation>Kamera görüntüsü kaydedilemedi.</translation>
    </message>
    <message>
        <source>Failed to load AMX file. It holds no piece that can be made.</source>
        <translation>AMX dosyası yüklenemedi. Oluşturulabilecek bir parça içermiyor.</translation>
    </message>
    <message>
        <source>This step makes the garment&apos;s cloth anew, which deletes its recorded animation; Undo does not bring the recording back. Do you want to continue?</source>
        <translation>Bu adım giysinin kumaşını yeniden oluşturur ve kaydedilmiş animasyonunu siler; Geri Al kaydı geri getirmez. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Failed to cut the patterns. Please adjust the cutting line (internal line).</source>
        <translation>Kalıplar kesilemedi. Lütfen kesim çizgisini (iç çizgiyi) düzeltin.</translation>
    </message>
    <message>
        <source>This software only supports DXF-AAMA file format. The loaded pattern file is not DXF-AAMA.</source>
        <translation>Bu yazılım yalnızca DXF-AAMA dosya biçimini destekler. Yüklenen kalıp dosyası DXF-AAMA değil.</translation>
    </message>
</context>
<context>
    <name>PatternList</name>
    <message>
        <source>Invalid file format.</source>
        <translation>Geçersiz dosya biçimi.</translation>
    </message>
    <message>
        <source>Invalid Pattern.</source>
        <translation>Geçersiz kalıp.</translation>
    </message>
    <message>
        <source>Loading Patterns..</source>
        <translation>Kalıplar yükleniyor..</translation>
    </message>
    <message>
        <source>Do you want to remove redundant Fabrics?</source>
        <translation>Gereksiz kumaşlar kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Failed to load. Invalid Shape. Pattern/InternalShape GID = </source>
        <translation>Yüklenemedi. Geçersiz şekil. Kalıp/iç şekil GID = </translation>
    </message>
</context>
<context>
    <name>PieceNames</name>
    <message>
        <source>A piece needs a name.</source>
        <translation>Bir parçanın adı olmalıdır.</translation>
    </message>
    <message>
        <source>A piece name holds at most %1 characters; this one has %2.</source>
        <translation>Bir parça adı en çok %1 karakter içerir; bunda %2 var.</translation>
    </message>
    <message>
        <source>A piece name cannot hold line breaks, tabs or other control characters.</source>
        <translation>Bir parça adı satır sonu, sekme ya da başka denetim karakteri içeremez.</translation>
    </message>
    <message>
        <source>A piece name cannot hold characters that stand for no character.</source>
        <translation>Bir parça adı hiçbir karakteri temsil etmeyen karakterler içeremez.</translation>
    </message>
</context>
<context>
    <name>Piping</name>
    <message>
        <source>The selected Piping is corrupted. This piping will be deleted.</source>
        <translation>Seçili biye bozuk. Bu biye silinecek.</translation>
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
        <translation>Dosya bir nokta önbelleği 2 dosyası değil.</translation>
    </message>
    <message>
        <source>The point cache file has version %1; only version 1 is read.</source>
        <translation>Nokta önbelleği dosyasının sürümü %1; yalnızca sürüm 1 okunur.</translation>
    </message>
    <message>
        <source>The point cache file&apos;s header is damaged.</source>
        <translation>Nokta önbelleği dosyasının başlığı hasarlı.</translation>
    </message>
    <message>
        <source>The point cache file ends before its last sample.</source>
        <translation>Nokta önbelleği dosyası son örneğinden önce bitiyor.</translation>
    </message>
</context>
<context>
    <name>Preference</name>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>Değişiklikleri uygulamak için programı yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>PuckeringProperty</name>
    <message>
        <source>Both</source>
        <translation>İkisi de</translation>
    </message>
    <message>
        <source>Seam Side</source>
        <translation>Dikiş tarafı</translation>
    </message>
    <message>
        <source>Opposite Side</source>
        <translation>Karşı taraf</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>İç</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Dış</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Pamuk</translation>
    </message>
    <message>
        <source>Denim</source>
        <translation>Denim</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Deri</translation>
    </message>
    <message>
        <source>Windbreaker</source>
        <translation>Rüzgarlık</translation>
    </message>
    <message>
        <source>Polyester (Padding)</source>
        <translation>Polyester (vatka)</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>The file could not be created: %1</source>
        <translation>Dosya oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Dosya yazılamadı: %1</translation>
    </message>
    <message>
        <source>The file could not be put in place: %1</source>
        <translation>Dosya yerine konamadı: %1</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Dosya yazılamadı.</translation>
    </message>
    <message>
        <source>The written file does not read back: %1</source>
        <translation>Yazılan dosya geri okunamıyor: %1</translation>
    </message>
</context>
<context>
    <name>SceneGraph</name>
    <message>
        <source>Failed to read the ZPrj file, %1 file is not exist.</source>
        <translation>ZPrj dosyası okunamadı, %1 dosyası yok.</translation>
    </message>
    <message>
        <source>Failed to save AVT file.</source>
        <translation>AVT dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>Invalid file. Mismatched joint name.</source>
        <translation>Geçersiz dosya. Eklem adı uyuşmuyor.</translation>
    </message>
    <message>
        <source>Avatar data not found.</source>
        <translation>Avatar verisi bulunamadı.</translation>
    </message>
    <message>
        <source>Failed to load Accessory.</source>
        <translation>Aksesuar yüklenemedi.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Yüklenemedi. Dosya daha yeni bir sürümde oluşturulmuş.</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>Eşleşen avatar yok.</translation>
    </message>
    <message>
        <source>Invalid ACC file path.</source>
        <translation>Geçersiz ACC dosya yolu.</translation>
    </message>
    <message>
        <source>Loading ACC Map</source>
        <translation>ACC haritası yükleniyor</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>Animasyon yükleniyor</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tam</translation>
    </message>
    <message>
        <source>Saving Animation</source>
        <translation>Animasyon kaydediliyor</translation>
    </message>
    <message>
        <source>Invalid Avatar Hair file path.</source>
        <translation>Geçersiz avatar saç dosyası yolu.</translation>
    </message>
    <message>
        <source>Invalid Avatar Left Shoe file path.</source>
        <translation>Geçersiz avatar sol ayakkabı dosyası yolu.</translation>
    </message>
    <message>
        <source>Invalid Avatar Right Shoe file path.</source>
        <translation>Geçersiz avatar sağ ayakkabı dosyası yolu.</translation>
    </message>
    <message>
        <source>Invalid Avatar Size file path.</source>
        <translation>Geçersiz avatar beden dosyası yolu.</translation>
    </message>
    <message>
        <source>Invalid Arrangement Bounding Volume file path.</source>
        <translation>Geçersiz yerleşim sınırlayıcı hacmi dosya yolu.</translation>
    </message>
    <message>
        <source>Invalid Arrangement Point file path.</source>
        <translation>Geçersiz yerleşim noktası dosya yolu.</translation>
    </message>
    <message>
        <source>Invalid Pose file path.</source>
        <translation>Geçersiz poz dosyası yolu.</translation>
    </message>
    <message>
        <source>Failed to read the Avatar meta file - avatarModelPath</source>
        <translation>Avatar meta dosyası okunamadı - avatarModelPath</translation>
    </message>
    <message>
        <source>No Avatar found.</source>
        <translation>Avatar bulunamadı.</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Yüklenemedi. İçe aktarma ölçeği 0&apos;dan büyük olmalıdır.</translation>
    </message>
    <message>
        <source>Loading OBJ</source>
        <translation>OBJ yükleniyor</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>STL yükleniyor</translation>
    </message>
    <message>
        <source>Failed to Load Avatar - No Body Skin Controller.</source>
        <translation>Avatar yüklenemedi - vücut derisi denetleyicisi yok.</translation>
    </message>
    <message>
        <source>Failed to Load Avatar.</source>
        <translation>Avatar yüklenemedi.</translation>
    </message>
    <message>
        <source>Load FBX file</source>
        <translation>FBX dosyası yükle</translation>
    </message>
    <message>
        <source>Error root node.</source>
        <translation>Kök düğüm hatası.</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>Yüklenemedi. Dosyada hiç ağ düğümü yok.</translation>
    </message>
    <message>
        <source>Failed to load file. Difference in vertex count. Please check if the vertex counts of Object and Vertex Cache are same.</source>
        <translation>Dosya yüklenemedi. Köşe sayısı farklı. Lütfen nesnenin ve köşe önbelleğinin köşe sayılarının aynı olduğunu denetleyin.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
    <message>
        <source>Import Maya Cache</source>
        <translation>Maya önbelleği içe aktar</translation>
    </message>
    <message>
        <source>XML file not found. Animation data could not be loaded properly.</source>
        <translation>XML dosyası bulunamadı. Animasyon verisi düzgün yüklenemedi.</translation>
    </message>
    <message>
        <source>Start or end time includes negative value.
We only provides non-negative value for those time values.
So if you want to shift the values to non-negatives, press YES button.
If not, press NO button and the import process will be aborted.</source>
        <translation>Başlangıç ya da bitiş zamanı negatif değer içeriyor.
Bu zaman değerleri için yalnızca negatif olmayan değerler desteklenir.
Değerleri negatif olmayana kaydırmak istiyorsanız EVET düğmesine basın.
İstemiyorsanız HAYIR düğmesine basın, içe aktarma iptal edilir.</translation>
    </message>
    <message>
        <source>Failed to load XML file. The input data is invalid.</source>
        <translation>XML dosyası yüklenemedi. Girdi verisi geçersiz.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Dosya yüklenemedi.</translation>
    </message>
    <message>
        <source>Failed to load cache data. The start and end times are the same.</source>
        <translation>Önbellek verisi yüklenemedi. Başlangıç ve bitiş zamanları aynı.</translation>
    </message>
    <message>
        <source>Import Point Cache</source>
        <translation>Nokta önbelleği içe aktar</translation>
    </message>
    <message>
        <source>Import MDD Cache</source>
        <translation>MDD önbelleği içe aktar</translation>
    </message>
    <message>
        <source>Loading Cloth</source>
        <translation>Giysi yükleniyor</translation>
    </message>
    <message>
        <source>Failed to load ZPAC file.</source>
        <translation>ZPAC dosyası yüklenemedi.</translation>
    </message>
    <message>
        <source>Failed to load PAC file.</source>
        <translation>PAC dosyası yüklenemedi.</translation>
    </message>
    <message>
        <source>Corrupted file.</source>
        <translation>Bozuk dosya.</translation>
    </message>
    <message>
        <source>This file was created in very initial version. For safety drape again patterns using &quot;Initilalize Pattern Arrangement&quot; function if they include inner shapes like pockets or buttons.</source>
        <translation>Bu dosya çok eski bir sürümde oluşturulmuş. Cep ya da düğme gibi iç şekiller içeriyorsa, güvenlik için kalıpları &quot;Kalıp yerleşimini başlat&quot; işleviyle yeniden giydirin.</translation>
    </message>
    <message>
        <source>Cannot fit the garment to Avatar. Avatar Size data not found. Please load the Avatar Size data.</source>
        <translation>Giysi avatara uydurulamıyor. Avatar beden verisi bulunamadı. Lütfen avatar beden verisini yükleyin.</translation>
    </message>
    <message>
        <source>The garment&apos;s pieces could not be written.</source>
        <translation>Giysinin parçaları yazılamadı.</translation>
    </message>
    <message>
        <source>Saving Cloth file</source>
        <translation>Giysi dosyası kaydediliyor</translation>
    </message>
    <message>
        <source>Failed to save PAC file.</source>
        <translation>PAC dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>Bunun için geçici klasör oluşturulamadı.</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Compression</source>
        <translation>ZPAC dosyası sıkıştırma sırasında kaydedilemedi</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Header Creation</source>
        <translation>ZPAC dosyası başlık oluşturma sırasında kaydedilemedi</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved garment:</source>
        <translation>Şu dosyalar bulunamadı ve kaydedilen giysiye alınmadı:</translation>
    </message>
    <message>
        <source>Failed to read the Project meta file - </source>
        <translation>Proje meta dosyası okunamadı - </translation>
    </message>
    <message>
        <source>Failed to read the Project file - </source>
        <translation>Proje dosyası okunamadı - </translation>
    </message>
    <message>
        <source>Failed to load the Project file. The file was created in a higher version.</source>
        <translation>Proje dosyası yüklenemedi. Dosya daha yeni bir sürümde oluşturulmuş.</translation>
    </message>
    <message>
        <source>Failed to read AVT file.</source>
        <translation>AVT dosyası okunamadı.</translation>
    </message>
    <message>
        <source>The project uses these files from outside it:
%1</source>
        <translation>Proje dışarıdan şu dosyaları kullanıyor:
%1</translation>
    </message>
    <message>
        <source>Incompatible with the current Avatar.</source>
        <translation>Geçerli avatarla uyumsuz.</translation>
    </message>
    <message>
        <source>Some buttons or buttonholes of this file named a style the file does not hold: they have the default style.</source>
        <translation>Bu dosyadaki bazı düğmeler ya da ilikler dosyada bulunmayan bir stile başvuruyor: bunlara varsayılan stil verildi.</translation>
    </message>
    <message>
        <source>Failed to read the Project file.</source>
        <translation>Proje dosyası okunamadı.</translation>
    </message>
    <message>
        <source>This is not a project file: it is a .%1 file.</source>
        <translation>Bu bir proje dosyası değil: bu bir .%1 dosyası.</translation>
    </message>
    <message>
        <source>This is not a project file.</source>
        <translation>Bu bir proje dosyası değil.</translation>
    </message>
    <message>
        <source>Failed to load. This is not an avatar file: it is a .%1 file.</source>
        <translation>Yüklenemedi. Bu bir avatar dosyası değil: bu bir .%1 dosyası.</translation>
    </message>
    <message>
        <source>Failed to read the Avatar file.</source>
        <translation>Avatar dosyası okunamadı.</translation>
    </message>
    <message>
        <source>Its faces make no triangle.</source>
        <translation>Yüzleri hiçbir üçgen oluşturmuyor.</translation>
    </message>
    <message>
        <source>The file holds no body that a skeleton moves.</source>
        <translation>Dosya, bir iskeletin hareket ettirdiği bir gövde içermiyor.</translation>
    </message>
    <message>
        <source>Its nodes place the body beyond any scene: the file is damaged.</source>
        <translation>Düğümleri gövdeyi herhangi bir sahnenin dışına yerleştiriyor: dosya hasarlı.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a picture (%1).</source>
        <translation>Yüklenemedi. Bu bir giysi dosyası değil: bu bir resim (%1).</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a text file.</source>
        <translation>Yüklenemedi. Bu bir giysi dosyası değil: bu bir metin dosyası.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file.</source>
        <translation>Yüklenemedi. Bu bir giysi dosyası değil.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a .%1 file.</source>
        <translation>Yüklenemedi. Bu bir giysi dosyası değil: bu bir .%1 dosyası.</translation>
    </message>
    <message>
        <source>Its compressed content is cut short or damaged.</source>
        <translation>Sıkıştırılmış içeriği yarıda kesilmiş veya hasarlı.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: its archive holds no garment.</source>
        <translation>Yüklenemedi. Bu bir giysi dosyası değil: arşivi hiçbir giysi içermiyor.</translation>
    </message>
    <message>
        <source>The garment&apos;s first record is cut short or damaged.</source>
        <translation>Giysinin ilk kaydı yarıda kesilmiş veya hasarlı.</translation>
    </message>
    <message>
        <source>The garment&apos;s save history is damaged.</source>
        <translation>Giysinin kayıt geçmişi hasarlı.</translation>
    </message>
    <message>
        <source>The file ends before the garment does: it was cut short.</source>
        <translation>Dosya, giysi bitmeden sona eriyor: yarıda kesilmiş.</translation>
    </message>
    <message>
        <source>A part of the garment (its pieces, seams or trims) cannot be read: the file is damaged.</source>
        <translation>Giysinin bir bölümü (parçaları, dikişleri veya aksesuarları) okunamıyor: dosya hasarlı.</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file</source>
        <translation>ZPAC dosyası kaydedilemedi</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>Oradaki dosya olduğu gibi korunur.</translation>
    </message>
    <message>
        <source>Failed to read the Project file - %1</source>
        <translation>Proje dosyası okunamadı - %1</translation>
    </message>
    <message>
        <source>Failed to load the scene prop.</source>
        <translation>Sahne nesnesi yüklenemedi.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the last of the %1 frames its header counts.</source>
        <translation>Dosya kesik: başlığının saydığı %1 karenin sonuncusundan önce bitiyor.</translation>
    </message>
    <message>
        <source>This is not an accessory file: it is a .%1 file.</source>
        <translation>Bu bir aksesuar dosyası değil: bu bir .%1 dosyası.</translation>
    </message>
    <message>
        <source>Its mapping file %1 does not fit the avatar.</source>
        <translation>Eşleme dosyası %1 avatara uymuyor.</translation>
    </message>
</context>
<context>
    <name>SeamAllowanceProperty</name>
    <message>
        <source>Failed to read the Seam Allowance preset. Unzip error.</source>
        <translation>Dikiş payı hazır ayarı okunamadı. Arşiv açma hatası.</translation>
    </message>
    <message>
        <source>Failed to read the Seam Allowance preset %1.</source>
        <translation>Dikiş payı ön ayarı %1 okunamadı.</translation>
    </message>
    <message>
        <source>Its record is cut short or damaged.</source>
        <translation>Kaydı eksik ya da hasarlı.</translation>
    </message>
</context>
<context>
    <name>Shape</name>
    <message>
        <source>Optimizing Geometry</source>
        <translation>Geometri iyileştiriliyor</translation>
    </message>
    <message>
        <source>Updating Geometry</source>
        <translation>Geometri güncelleniyor</translation>
    </message>
</context>
<context>
    <name>Shape2D</name>
    <message>
        <source>The selected internal lines must form one continuous line.</source>
        <translation>Seçili iç çizgiler tek ve kesintisiz bir çizgi oluşturmalıdır.</translation>
    </message>
    <message>
        <source>The internal line must intersect the pattern boundary.</source>
        <translation>İç çizgi kalıp sınırıyla kesişmelidir.</translation>
    </message>
    <message>
        <source>The internal line cannot intersect itself.</source>
        <translation>İç çizgi kendisiyle kesişemez.</translation>
    </message>
</context>
<context>
    <name>SimulationProperties</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
</context>
<context>
    <name>StitchProperty</name>
    <message>
        <source>Both</source>
        <translation>İkisi de</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Sırt</translation>
    </message>
    <message>
        <source>Failed to save Stitch Preset.(.ss)</source>
        <translation>Dikiş hazır ayarı kaydedilemedi (.ss)</translation>
    </message>
    <message>
        <source>Failed to save stitch preset while compressing.</source>
        <translation>Dikiş hazır ayarı sıkıştırma sırasında kaydedilemedi.</translation>
    </message>
    <message>
        <source>Failed to save stitch preset(.STP)</source>
        <translation>Dikiş hazır ayarı kaydedilemedi (.STP)</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Pamuk</translation>
    </message>
    <message>
        <source>Polyester</source>
        <translation>Polyester</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>İpek</translation>
    </message>
    <message>
        <source>Failed to read the stitch preset - unzip error</source>
        <translation>Dikiş hazır ayarı okunamadı - arşiv açma hatası</translation>
    </message>
</context>
<context>
    <name>StlLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>STL yükleniyor</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. No facet of the STL file has three distinct corners.</source>
        <translation>Yüklenemedi. Bozuk dosya. STL dosyasının hiçbir yüzünün üç ayrı köşesi yok.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The STL file ends inside a facet: no loop is closed by &quot;endloop&quot;.</source>
        <translation>Yüklenemedi. Bozuk dosya. STL dosyası bir yüzün içinde bitiyor: hiçbir döngü &quot;endloop&quot; ile kapanmıyor.</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>Dosya açılamadı.</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>Yüklenemedi. İçe aktarma ölçeği 0&apos;dan büyük olmalıdır.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The %1 on line %2 of the STL file does not hold three numbers.</source>
        <translation>Yüklenemedi. Bozuk dosya. STL dosyasının %2. satırındaki %1 üç sayı içermiyor.</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>Yüklenemedi. Bu içe aktarma ölçeğinde ağ 10 km&apos;nin ötesine uzanır.</translation>
    </message>
    <message>
        <source>Failed to load. The STL file is cut short: it ends before its &quot;endsolid&quot; line.</source>
        <translation>Yüklenemedi. STL dosyası kesik: &quot;endsolid&quot; satırından önce bitiyor.</translation>
    </message>
    <message>
        <source>Failed to load. Binary STL not supported - W14004</source>
        <translation>Yüklenemedi. İkili STL desteklenmiyor - W14004</translation>
    </message>
</context>
<context>
    <name>ThickRegion</name>
    <message>
        <source>Stitch might appear in wrong shape around the corners of patterns. Please adjust the offset value of the Stitch Style.</source>
        <translation>Dikiş, kalıpların köşelerinde yanlış şekilde görünebilir. Lütfen dikiş stilinin öteleme değerini ayarlayın.</translation>
    </message>
</context>
<context>
    <name>TopStitchStyleProperty</name>
    <message>
        <source>Failed to save Stitch Style Property Preset.</source>
        <translation>Dikiş stili özelliği hazır ayarı kaydedilemedi.</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style Property Preset during compression.</source>
        <translation>Dikiş stili özelliği hazır ayarı sıkıştırma sırasında kaydedilemedi.</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style preset (SST).</source>
        <translation>Dikiş stili hazır ayarı kaydedilemedi (SST).</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>Oradaki dosya olduğu gibi korunur.</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset.</source>
        <translation>Dikiş türü hazır ayarı okunamadı.</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset. Unzip error.</source>
        <translation>Dikiş türü hazır ayarı okunamadı. Arşiv açma hatası.</translation>
    </message>
</context>
<context>
    <name>VDFbxSkeletonMesh</name>
    <message>
        <source>Loading Materials</source>
        <translation>Malzemeler yükleniyor</translation>
    </message>
    <message>
        <source>FbxSkin::eDualQuaternion or FbxSkin::eBlend is not supported.</source>
        <translation>FbxSkin::eDualQuaternion ya da FbxSkin::eBlend desteklenmiyor.</translation>
    </message>
    <message>
        <source>Loading Vertex</source>
        <translation>Köşeler yükleniyor</translation>
    </message>
</context>
<context>
    <name>Velira</name>
    <message>
        <source>The bug report could not be written: %1</source>
        <translation>Hata raporu yazılamadı: %1</translation>
    </message>
    <message>
        <source>Please capture this screen. </source>
        <translation>Lütfen bu ekranın görüntüsünü alın. </translation>
    </message>
    <message>
        <source>The program has experienced an unexpected error and needs to close. We are sorry for the inconvenience. Please send the bug report to Support to resolve the problem (E11000).</source>
        <translation>Program beklenmedik bir hatayla karşılaştı ve kapanması gerekiyor. Verdiğimiz rahatsızlık için özür dileriz. Sorunu çözmek için lütfen hata raporunu Destek ekibine gönderin (E11000).</translation>
    </message>
</context>
<context>
    <name>Velira::Archives</name>
    <message>
        <source>Failed to save function. WriteFileDataInZipFile().</source>
        <translation>Kaydetme işlevi başarısız. WriteFileDataInZipFile().</translation>
    </message>
    <message>
        <source>The archive could not be started.</source>
        <translation>Arşiv oluşturulamadı.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 açılamadı.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 okunamadı.</translation>
    </message>
    <message>
        <source>%1 could not be stored.</source>
        <translation>%1 arşive eklenemedi.</translation>
    </message>
    <message>
        <source>The archive could not be finished.</source>
        <translation>Arşiv tamamlanamadı.</translation>
    </message>
    <message>
        <source>Its content would take more room than the disk has free.</source>
        <translation>İçeriği, diskteki boş alandan daha fazla yer kaplar.</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>İçeriği programın geçici klasörüne yazılamadı.</translation>
    </message>
    <message>
        <source>Its archive holds no file.</source>
        <translation>Arşivinde hiç dosya yok.</translation>
    </message>
    <message>
        <source>Its archive names no file the program may take out of it.</source>
        <translation>Arşivi, programın içinden çıkarabileceği hiçbir dosya belirtmiyor.</translation>
    </message>
    <message>
        <source>Its archive cannot be read: the file is cut short or damaged.</source>
        <translation>Arşivi okunamıyor: dosya yarıda kesilmiş veya hasarlı.</translation>
    </message>
    <message>
        <source>A part of its archive is damaged.</source>
        <translation>Arşivinin bir bölümü hasarlı.</translation>
    </message>
    <message>
        <source>Its archive holds more than %1 files, more than the program takes from one file.</source>
        <translation>Arşivi %1 dosyadan fazlasını içeriyor; bu, programın tek bir dosyadan aldığından fazladır.</translation>
    </message>
    <message>
        <source>Its archive unpacks to more than %1, more than the program takes from one file.</source>
        <translation>Arşivi %1 boyutundan fazlasına açılıyor; bu, programın tek bir dosyadan aldığından fazladır.</translation>
    </message>
</context>
<context>
    <name>Velira::BodySegment</name>
    <message>
        <source>Joint Index 0 is less than zero.</source>
        <translation>Eklem dizini 0 sıfırdan küçük.</translation>
    </message>
    <message>
        <source>Joint Index 1 is less than zero.</source>
        <translation>Eklem dizini 1 sıfırdan küçük.</translation>
    </message>
</context>
<context>
    <name>Velira::Camera</name>
    <message>
        <source>Saving Camera Projection</source>
        <translation>Kamera izdüşümü kaydediliyor</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tam</translation>
    </message>
    <message>
        <source>Loading Camera Projection</source>
        <translation>Kamera izdüşümü yükleniyor</translation>
    </message>
    <message>
        <source>Saving Camera Transformation</source>
        <translation>Kamera dönüşümü kaydediliyor</translation>
    </message>
    <message>
        <source>Loading Camera Transformation</source>
        <translation>Kamera dönüşümü yükleniyor</translation>
    </message>
</context>
<context>
    <name>Velira::ContentExtraction</name>
    <message>
        <source>Failed to load. Invalid file path.</source>
        <translation>Yüklenemedi. Geçersiz dosya yolu.</translation>
    </message>
    <message>
        <source>The program is not allowed to read the file.</source>
        <translation>Programın dosyayı okuma izni yok.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>Dosya yarıda kesilmiş: içeriği bitmeden sona eriyor.</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>İçeriği programın geçici klasörüne yazılamadı.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Dosya yüklenemedi.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Dosya boş.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFDrawing</name>
    <message>
        <source>Failed to initialize DXF loader.</source>
        <translation>DXF yükleyici başlatılamadı.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFLoader</name>
    <message numerus="yes">
        <source>%n line(s) lying outside every piece: base lines are drawn on pieces only.</source>
        <translation>
            <numerusform>%n çizgi hiçbir parçanın içinde değil: temel çizgiler yalnızca parçalar üzerine çizilir.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a binary DXF file, which cannot be read; save it as an ASCII DXF file and import that.</source>
        <translation>Bu, okunamayan ikili bir DXF dosyası; dosyayı ASCII DXF olarak kaydedip onu içe aktarın.</translation>
    </message>
    <message>
        <source>Failed to load DXF file.</source>
        <translation>DXF dosyası yüklenemedi.</translation>
    </message>
    <message>
        <source>the ENTITIES section</source>
        <translation>ENTITIES bölümü</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot;</source>
        <translation>&quot;%1&quot; bloğu</translation>
    </message>
    <message>
        <source>The file is damaged in %1: %2.</source>
        <translation>Dosya %1 içinde hasarlı: %2.</translation>
    </message>
    <message>
        <source>The sample size %1 is none of the file&apos;s sizes; %2 is taken instead.</source>
        <translation>%1 örnek bedeni dosyanın bedenlerinden biri değil; yerine %2 alındı.</translation>
    </message>
    <message>
        <source>At this import scale the pattern would reach %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within.</source>
        <translation>Bu içe aktarma ölçeğinde kalıp, çizimin orijininden %1 m uzağa, her giysinin sığdığı 10 km&apos;nin ötesine uzanır.</translation>
    </message>
    <message>
        <source>The pattern reaches %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within. Is the file in another unit than millimetres?</source>
        <translation>Kalıp, çizimin orijininden %1 m uzağa, her giysinin sığdığı 10 km&apos;nin ötesine uzanıyor. Dosya milimetreden farklı bir birimde mi?</translation>
    </message>
    <message>
        <source>The file holds no DXF section.</source>
        <translation>Dosya hiçbir DXF bölümü içermiyor.</translation>
    </message>
    <message>
        <source>The file is damaged: a position in it is no number.</source>
        <translation>Dosya hasarlı: içindeki bir konum sayı değil.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>Dosya yarıda kesilmiş: içeriği bitmeden sona eriyor.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPatternBuilder</name>
    <message>
        <source>it has neither a closed cut line nor a sew line</source>
        <translation>ne kapalı bir kesim çizgisi ne de dikiş çizgisi var</translation>
    </message>
    <message>
        <source>its outline runs back onto itself</source>
        <translation>dış hattı kendi üzerine geri dönüyor</translation>
    </message>
    <message>
        <source>its outline has fewer than 3 points</source>
        <translation>dış hattında 3&apos;ten az nokta var</translation>
    </message>
    <message>
        <source>points of its outline lie on top of each other</source>
        <translation>dış hattının noktaları üst üste</translation>
    </message>
    <message>
        <source>lines or points of its outline are too close together</source>
        <translation>dış hattının çizgileri ya da noktaları birbirine çok yakın</translation>
    </message>
    <message>
        <source>its outline crosses itself</source>
        <translation>dış hattı kendisiyle kesişiyor</translation>
    </message>
    <message>
        <source>Piece %1</source>
        <translation>Parça %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>No piece of the file could be imported.</source>
        <translation>Dosyanın hiçbir parçası içe aktarılamadı.</translation>
    </message>
    <message>
        <source>Some of the file was not imported:</source>
        <translation>Dosyanın bir kısmı içe aktarılmadı:</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPiece</name>
    <message>
        <source>&quot;%1&quot; has no size %2: it keeps the sample size&apos;s shape there.</source>
        <translation>&quot;%1&quot; için %2 bedeni yok: orada örnek bedenin şeklini korur.</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: its outline does not correspond to the sample size&apos;s; the piece keeps the sample size&apos;s shape there.</source>
        <translation>&quot;%2&quot; parçasının %1 bedeni: dış hattı örnek bedeninkine karşılık gelmiyor; parça orada örnek bedenin şeklini korur.</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: some internal lines do not correspond to the sample size&apos;s; they keep their shape there.</source>
        <translation>&quot;%2&quot; parçasının %1 bedeni: bazı iç çizgiler örnek bedeninkilere karşılık gelmiyor; orada kendi şekillerini korurlar.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFWriter</name>
    <message>
        <source>Unnamed piece %1</source>
        <translation>Adsız parça %1</translation>
    </message>
</context>
<context>
    <name>Velira::Image</name>
    <message>
        <source>Failed to load the image file. Unsupported image bits (48-bit or 64-bit color).</source>
        <translation>Görüntü dosyası yüklenemedi. Desteklenmeyen görüntü bit derinliği (48 ya da 64 bit renk).</translation>
    </message>
    <message>
        <source>Failed to create OpenGL texture.</source>
        <translation>OpenGL dokusu oluşturulamadı.</translation>
    </message>
    <message>
        <source>Failed to change texture color - not enough memory.</source>
        <translation>Doku rengi değiştirilemedi - yetersiz bellek.</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLibrary</name>
    <message>
        <source>The stitch picture cannot be made: the stitch length and the thread thickness must be above zero, and the space between stitches must not be below zero.</source>
        <translation>Dikiş resmi oluşturulamıyor: dikiş uzunluğu ve iplik kalınlığı sıfırdan büyük olmalı, dikişler arasındaki aralık da sıfırdan küçük olmamalıdır.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: no picture is given.</source>
        <translation>Dikiş resmi oluşturulamıyor: hiçbir resim verilmedi.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: the picture %1 does not exist.</source>
        <translation>Dikiş resmi oluşturulamıyor: %1 resmi yok.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: it is not a kind of picture the program reads.</source>
        <translation>%1 dosyasından dikiş resmi oluşturulamıyor: programın okuyabildiği bir resim türü değil.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: the picture cannot be read; the file may be damaged.</source>
        <translation>%1 dosyasından dikiş resmi oluşturulamıyor: resim okunamıyor; dosya hasarlı olabilir.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1 at this stitch length and thread thickness: it would be too large, or too small to show.</source>
        <translation>Bu dikiş uzunluğu ve iplik kalınlığıyla %1 dosyasından dikiş resmi oluşturulamıyor: resim çok büyük ya da gösterilemeyecek kadar küçük olurdu.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: pictures of %2 bits per pixel cannot be used. Save the picture with 8 bits per colour channel and choose it again.</source>
        <translation>%1 dosyasından dikiş resmi oluşturulamıyor: piksel başına %2 bit olan resimler kullanılamaz. Resmi renk kanalı başına 8 bit olarak kaydedip yeniden seçin.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: its colours cannot be converted.</source>
        <translation>%1 dosyasından dikiş resmi oluşturulamıyor: renkleri dönüştürülemiyor.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be saved as %1.</source>
        <translation>Dikiş resmi %1 olarak kaydedilemiyor.</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLoading</name>
    <message>
        <source>Unsupported Image file type : </source>
        <translation>Desteklenmeyen görüntü dosyası türü: </translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>Görüntü yazılamadı.</translation>
    </message>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
It is damaged or cut short, or larger than the program takes.</source>
        <translation>&quot;%1&quot; resmi yüklenemedi.
Hasarlı veya yarıda kesilmiş ya da programın kabul ettiğinden büyük.</translation>
    </message>
</context>
<context>
    <name>Velira::InterchangeXml</name>
    <message>
        <source>Its elements nest more than %1 levels deep, more than the program takes from one file.</source>
        <translation>Öğeleri %1 düzeyden daha derine iç içe geçiyor; bu, programın tek bir dosyadan aldığından fazladır.</translation>
    </message>
    <message>
        <source>Parse error at line %1, column %2:
%3 - %4</source>
        <translation>Satır %1, sütun %2 konumunda ayrıştırma hatası:
%3 - %4</translation>
    </message>
</context>
<context>
    <name>Velira::Library</name>
    <message>
        <source>Failed to Create GL Call List.</source>
        <translation>GL çağrı listesi oluşturulamadı.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
    <message>
        <source>Load Arrangement Bounding Volume</source>
        <translation>Yerleşim sınırlayıcı hacmi yükle</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>Yüklenemedi. Dosya daha yeni bir sürümde oluşturulmuş.</translation>
    </message>
    <message>
        <source>Load Arrangement Point</source>
        <translation>Yerleşim noktası yükle</translation>
    </message>
    <message>
        <source>Failed to load the Arrangement file. The file was created in a higher version.</source>
        <translation>Yerleşim dosyası yüklenemedi. Dosya daha yeni bir sürümde oluşturulmuş.</translation>
    </message>
</context>
<context>
    <name>Velira::Messages</name>
    <message>
        <source>Failed to save %1.</source>
        <translation>%1 kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>Velira::SceneGraph</name>
    <message>
        <source>Complete</source>
        <translation>Tam</translation>
    </message>
</context>
<context>
    <name>Velira::TemporaryFolders</name>
    <message>
        <source>There is no space left in the temporary folder path. Please free some space or select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>Geçici klasör yolunda boş alan kalmadı. Lütfen yer açın ya da geçici dosyaları kaydetmek için başka bir klasör seçin.  Programın düzgün çalışması için geçici bir klasör gereklidir.</translation>
    </message>
    <message>
        <source>Permission access denied to the temporary folder path. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>Geçici klasör yoluna erişim reddedildi. Lütfen geçici dosyaları kaydetmek için başka bir klasör seçin.  Programın düzgün çalışması için geçici bir klasör gereklidir.</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>Geçici klasör</translation>
    </message>
    <message>
        <source>There is no space left in - %1, log=%2</source>
        <translation>Boş alan kalmadı - %1, günlük=%2</translation>
    </message>
    <message>
        <source>There is no read/write permission in - %1, log=%2</source>
        <translation>Okuma/yazma izni yok - %1, günlük=%2</translation>
    </message>
</context>
<context>
    <name>Velira::Texture</name>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
File not found.</source>
        <translation>&quot;%1&quot; resmi yüklenemedi.
Dosya bulunamadı.</translation>
    </message>
    <message>
        <source>The picture&apos;s colour is left as it was.</source>
        <translation>Resmin rengi olduğu gibi bırakılır.</translation>
    </message>
    <message>
        <source>No relief is made from it.</source>
        <translation>Ondan kabartma oluşturulmaz.</translation>
    </message>
</context>
<context>
    <name>VertexCacheExport</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>Köşe önbelleği dışa aktarılıyor</translation>
    </message>
</context>
<context>
    <name>View3DBase</name>
    <message>
        <source>Folding</source>
        <translation>Katlama</translation>
    </message>
    <message>
        <source>Draping</source>
        <translation>Giydirme</translation>
    </message>
    <message>
        <source>Buttons with negative thread lengths could make the simulation unstable. Do you want to continue?</source>
        <translation>İplik uzunluğu negatif olan düğmeler simülasyonu kararsız yapabilir. Devam etmek istiyor musunuz?</translation>
    </message>
</context>
</TS>
