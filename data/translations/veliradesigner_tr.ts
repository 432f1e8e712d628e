<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AnimationEditor</name>
    <message>
        <source>ANIMATION EDITOR</source>
        <translation>ANİMASYON DÜZENLEYİCİSİ</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Kare</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation>Animasyon düzenleyici</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Set Main Camera</source>
        <translation>Ana kamera yap</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>Simülasyon kalitesi</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Başlangıç karesi</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Bitiş karesi</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Görüntüleme birimi</translation>
    </message>
    <message>
        <source>Frame Stepping</source>
        <translation>Kare adımı</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Başlangıç zamanı</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Bitiş zamanı</translation>
    </message>
    <message>
        <source>The end frame value should be higher than the start frame value.</source>
        <translation>Bitiş karesi başlangıç karesinden büyük olmalıdır.</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Gerçek zaman</translation>
    </message>
</context>
<context>
    <name>ArrangementPropertyWidget</name>
    <message>
        <source>Point Name</source>
        <translation>Nokta adı</translation>
    </message>
    <message>
        <source>Shape Style</source>
        <translation>Şekil stili</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>X konumu</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Y konumu</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Öteleme</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yönelim</translation>
    </message>
</context>
<context>
    <name>AvatarPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>Ağ türü</translation>
    </message>
    <message>
        <source>Element Count</source>
        <translation>Öğe sayısı</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matris</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Satır %1</translation>
    </message>
    <message>
        <source>Skin Offset</source>
        <translation>Deri ötelemesi</translation>
    </message>
    <message>
        <source>Static Friction Coefficient</source>
        <translation>Statik sürtünme katsayısı</translation>
    </message>
    <message>
        <source>Kinetic Friction Coefficient</source>
        <translation>Kinetik sürtünme katsayısı</translation>
    </message>
    <message>
        <source>Material (Selected)</source>
        <translation>Malzeme (seçili)</translation>
    </message>
</context>
<context>
    <name>ButtonPropertyWidget</name>
    <message>
        <source>Thread Length (mm)</source>
        <translation>İplik uzunluğu (mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>İplik uzunluğu (cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>İplik uzunluğu (inç)</translation>
    </message>
</context>
<context>
    <name>ButtonStyleItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>Seçili kalıplara ata</translation>
    </message>
</context>
<context>
    <name>ButtonStyleListWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>EKLE</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>KOPYALA</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>ATA</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Yeni kumaşa ata</translation>
    </message>
</context>
<context>
    <name>ButtonStylePropertyWidget</name>
    <message>
        <source>Button</source>
        <translation>Düğme</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>İlik</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Bind Position</source>
        <translation>Bağlama konumu</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>Sekmeyi kapat</translation>
    </message>
</context>
<context>
    <name>DecorStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>Başlangıcı uzat</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>Sonu uzat</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Eğri</translation>
    </message>
</context>
<context>
    <name>DialogAccFileMaker</name>
    <message>
        <source>Target Avatar</source>
        <translation>Hedef avatar</translation>
    </message>
    <message>
        <source>COLLADA File Path</source>
        <translation>COLLADA dosya yolu</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Thumbnail Image</source>
        <translation>Küçük resim</translation>
    </message>
    <message>
        <source>Mapping data</source>
        <translation>Eşleme verisi</translation>
    </message>
    <message>
        <source>Avatar ID List</source>
        <translation>Avatar kimliği listesi</translation>
    </message>
    <message>
        <source>Skin Texture</source>
        <translation>Deri dokusu</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>Saç</translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation>Ayakkabı</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TÜMÜ</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Accessory File (*.dae)</source>
        <translation>Aksesuar dosyası (*.dae)</translation>
    </message>
    <message>
        <source>Invalid COLLADA File Path</source>
        <translation>Geçersiz COLLADA dosya yolu</translation>
    </message>
    <message>
        <source>Invalid Thumbnail File Path</source>
        <translation>Geçersiz küçük resim dosya yolu</translation>
    </message>
    <message>
        <source>Create mapping data</source>
        <translation>Eşleme verisi oluştur</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Create accessory meta file</source>
        <translation>Aksesuar meta dosyası oluştur</translation>
    </message>
    <message>
        <source>Create accessory file</source>
        <translation>Aksesuar dosyası oluştur</translation>
    </message>
    <message>
        <source>Failed to save zacs file.</source>
        <translation>zacs dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tam</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Tamamlandı.</translation>
    </message>
    <message>
        <source>Accessory Maker</source>
        <translation>Aksesuar oluşturucu</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Öteleme</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Kullan</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Üret</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>Bunun için geçici klasör oluşturulamadı.</translation>
    </message>
</context>
<context>
    <name>DialogAvatarEditor</name>
    <message>
        <source>No avatar size data found.</source>
        <translation>Avatar beden verisi bulunamadı.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Failed to load the DAE file. Please reexamine the DAE file.</source>
        <translation>DAE dosyası yüklenemedi. Lütfen DAE dosyasını yeniden inceleyin.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Dosya bulunamadı.</translation>
    </message>
    <message>
        <source>AVATAR</source>
        <translation>AVATAR</translation>
    </message>
    <message>
        <source>HAIR</source>
        <translation>SAÇ</translation>
    </message>
    <message>
        <source>SHOES</source>
        <translation>AYAKKABI</translation>
    </message>
    <message>
        <source>SELECT AVATAR</source>
        <translation>AVATAR SEÇ</translation>
    </message>
    <message>
        <source>BODY TYPE</source>
        <translation>VÜCUT TİPİ</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>BOY</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>UZUNLUK</translation>
    </message>
    <message>
        <source>WIDTH</source>
        <translation>GENİŞLİK</translation>
    </message>
    <message>
        <source>To Neck</source>
        <translation>Boyna kadar</translation>
    </message>
    <message>
        <source>To Waist</source>
        <translation>Bele kadar</translation>
    </message>
    <message>
        <source>To Hip</source>
        <translation>Kalçaya kadar</translation>
    </message>
    <message>
        <source>To Knee</source>
        <translation>Dize kadar</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Baş</translation>
    </message>
    <message>
        <source>Neck</source>
        <translation>Boyun</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Sırt</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>Omuz</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Kol</translation>
    </message>
    <message>
        <source>Upper Arm</source>
        <translation>Üst kol</translation>
    </message>
    <message>
        <source>Upper Chest</source>
        <translation>Üst göğüs</translation>
    </message>
    <message>
        <source>Upper Back</source>
        <translation>Üst sırt</translation>
    </message>
    <message>
        <source>Chest</source>
        <translation>Göğüs</translation>
    </message>
    <message>
        <source>Waist</source>
        <translation>Bel</translation>
    </message>
    <message>
        <source>Hip</source>
        <translation>Kalça</translation>
    </message>
    <message>
        <source>Bicep</source>
        <translation>Pazı</translation>
    </message>
    <message>
        <source>Elbow</source>
        <translation>Dirsek</translation>
    </message>
    <message>
        <source>Forearm</source>
        <translation>Önkol</translation>
    </message>
    <message>
        <source>Wrist</source>
        <translation>Bilek</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>El</translation>
    </message>
    <message>
        <source>Thigh</source>
        <translation>Uyluk</translation>
    </message>
    <message>
        <source>Knee</source>
        <translation>Diz</translation>
    </message>
    <message>
        <source>Calf</source>
        <translation>Baldır</translation>
    </message>
    <message>
        <source>Ankle</source>
        <translation>Ayak bileği</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Ayak</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>Avatar düzenleyici</translation>
    </message>
    <message>
        <source>Unit  </source>
        <translation>Birim  </translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>İnç</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Santimetre</translation>
    </message>
    <message>
        <source>Milimeter</source>
        <translation>Milimetre</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Avatar Size File</source>
        <translation>Avatar beden dosyası</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>AÇ</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>KAYDET</translation>
    </message>
    <message>
        <source>AVATAR STYLE</source>
        <translation>AVATAR STİLİ</translation>
    </message>
    <message>
        <source>AVATAR SIZE</source>
        <translation>AVATAR BEDENİ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Bir daha gösterme</translation>
    </message>
    <message>
        <source>Do you want to keep the current setting at start-up?</source>
        <translation>Geçerli ayar başlangıçta korunsun mu?</translation>
    </message>
</context>
<context>
    <name>DialogAvatarSizingLoader</name>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Invalid Joint Index: </source>
        <translation>Geçersiz eklem dizini: </translation>
    </message>
    <message>
        <source>Select Body first.</source>
        <translation>Önce vücudu seçin.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>Yüklenemedi</translation>
    </message>
    <message>
        <source>Completed succesfully</source>
        <translation>Başarıyla tamamlandı</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>Load Avatar Size File</source>
        <translation>Avatar beden dosyası yükle</translation>
    </message>
    <message>
        <source>Main Skin Controller</source>
        <translation>Ana deri denetleyicisi</translation>
    </message>
    <message>
        <source>Body Space</source>
        <translation>Vücut alanı</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Sütun</translation>
    </message>
    <message>
        <source>Length Measurments</source>
        <translation>Uzunluk ölçüleri</translation>
    </message>
    <message>
        <source>Width Measurements</source>
        <translation>Genişlik ölçüleri</translation>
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
        <translation>Maks</translation>
    </message>
    <message>
        <source>Joint Index List</source>
        <translation>Eklem dizini listesi</translation>
    </message>
    <message>
        <source>Avatar Joint List</source>
        <translation>Avatar eklem listesi</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>Köşe sayısı</translation>
    </message>
    <message>
        <source>Joint Index 0</source>
        <translation>Eklem dizini 0</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>Eklem adı 0</translation>
    </message>
    <message>
        <source>Joint Index 1</source>
        <translation>Eklem dizini 1</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>Eklem adı 1</translation>
    </message>
    <message>
        <source>Width Index</source>
        <translation>Genişlik dizini</translation>
    </message>
    <message>
        <source>Width Name</source>
        <translation>Genişlik adı</translation>
    </message>
    <message>
        <source>All measurements shoulde be given in milimeter as the default unit is milimeter.</source>
        <translation>Varsayılan birim milimetre olduğundan tüm ölçüler milimetre olarak girilmelidir.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Load Body File (.dae)</source>
        <translation>Vücut dosyası yükle (.dae)</translation>
    </message>
    <message>
        <source>Set Current Body</source>
        <translation>Geçerli vücudu ayarla</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Load Body Segment File (.dae)</source>
        <translation>Vücut bölümü dosyası yükle (.dae)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>KAYDET</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>AÇ</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>KAPAT</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>Avatar beden yükleyici</translation>
    </message>
    <message>
        <source>Fix First Joint</source>
        <translation>İlk eklemi sabitle</translation>
    </message>
    <message>
        <source>Measurement List</source>
        <translation>Ölçü listesi</translation>
    </message>
    <message>
        <source>Segment List</source>
        <translation>Bölüm listesi</translation>
    </message>
</context>
<context>
    <name>DialogColorwayList</name>
    <message>
        <source>UPDATE</source>
        <translation>GÜNCELLE</translation>
    </message>
    <message>
        <source>SAVE IMAGE</source>
        <translation>GÖRÜNTÜYÜ KAYDET</translation>
    </message>
    <message>
        <source>New Colorway</source>
        <translation>Yeni renk varyantı</translation>
    </message>
    <message>
        <source>Rename Colorway</source>
        <translation>Renk varyantını yeniden adlandır</translation>
    </message>
    <message>
        <source>Delete Colorway</source>
        <translation>Renk varyantını sil</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <source>VIEWER</source>
        <translation>GÖRÜNTÜLEYİCİ</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LİSTE</translation>
    </message>
    <message>
        <source>Colorway Viewer</source>
        <translation>Renk varyantı görüntüleyici</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>Renk varyantı düzenleyici</translation>
    </message>
    <message>
        <source>Colorway Name</source>
        <translation>Renk varyantı adı</translation>
    </message>
</context>
<context>
    <name>DialogCoordinationViewer</name>
    <message>
        <source>Colorway Viewer</source>
        <translation>Renk varyantı görüntüleyici</translation>
    </message>
</context>
<context>
    <name>DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Offset as Internal Line</source>
        <translation>İç çizgi olarak ötele</translation>
    </message>
</context>
<context>
    <name>DialogCreateBTNPreset</name>
    <message>
        <source>Create Button File</source>
        <translation>Düğme dosyası oluştur</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <translation>Özel düğme</translation>
    </message>
    <message>
        <source>Create Buttonhole File</source>
        <translation>İlik dosyası oluştur</translation>
    </message>
    <message>
        <source>Custom Buttonhole</source>
        <translation>Özel ilik</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>OBJ Files (*.obj)</source>
        <translation>OBJ dosyaları (*.obj)</translation>
    </message>
    <message>
        <source>Invalid OBJ file path.</source>
        <translation>Geçersiz OBJ dosya yolu.</translation>
    </message>
    <message>
        <source>BTH Files (*.bth)</source>
        <translation>BTH dosyaları (*.bth)</translation>
    </message>
    <message>
        <source>BTN Files (*.btn)</source>
        <translation>BTN dosyaları (*.btn)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>Buttonhole successfully created.</source>
        <translation>İlik başarıyla oluşturuldu.</translation>
    </message>
    <message>
        <source>Failed to create Buttonhole.</source>
        <translation>İlik oluşturulamadı.</translation>
    </message>
    <message>
        <source>Button successfully created.</source>
        <translation>Düğme başarıyla oluşturuldu.</translation>
    </message>
    <message>
        <source>Failed to create Button.</source>
        <translation>Düğme oluşturulamadı.</translation>
    </message>
</context>
<context>
    <name>DialogCreateButtonHeadHole</name>
    <message>
        <source>Add Button</source>
        <translation>Düğme ekle</translation>
    </message>
    <message>
        <source>Add Buttonhole</source>
        <translation>İlik ekle</translation>
    </message>
</context>
<context>
    <name>DialogFileInfo</name>
    <message>
        <source>Garment ID</source>
        <translation>Giysi kimliği</translation>
    </message>
</context>
<context>
    <name>DialogFormatBackground</name>
    <message>
        <source>Background Image</source>
        <translation>Arka plan görüntüsü</translation>
    </message>
</context>
<context>
    <name>DialogGraphicOption</name>
    <message>
        <source>Graphic Options</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Gölgeyi göster</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>Gölgelendirici kullan</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>VBO kullan</translation>
    </message>
    <message>
        <source>Antialising</source>
        <translation>Kenar yumuşatma</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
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
        <translation>Bir daha gösterme</translation>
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
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Manikin</source>
        <translation>Manken</translation>
    </message>
    <message>
        <source>Garment only</source>
        <translation>Yalnızca giysi</translation>
    </message>
    <message>
        <source>Backdrop</source>
        <translation>Fon</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Aydınlatma</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Exit HQRender after rendering</source>
        <translation>İşlemeden sonra HQRender&apos;dan çık</translation>
    </message>
    <message>
        <source>Output Image</source>
        <translation>Çıktı görüntüsü</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yönelim</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>En boy</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Örnekler</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Sahne</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Specify HQRender EXE File</source>
        <translation>HQRender EXE dosyasını belirtin</translation>
    </message>
    <message>
        <source>EXE File (*.exe)</source>
        <translation>EXE dosyası (*.exe)</translation>
    </message>
    <message>
        <source>Specify Output Image</source>
        <translation>Çıktı görüntüsünü belirtin</translation>
    </message>
    <message>
        <source>PNG File (*.png)</source>
        <translation>PNG dosyası (*.png)</translation>
    </message>
    <message>
        <source>Invalid HQRender Executable path</source>
        <translation>Geçersiz HQRender yürütülebilir dosya yolu</translation>
    </message>
    <message>
        <source>No output image path specified. Please specify the output image path.</source>
        <translation>Çıktı görüntüsü yolu belirtilmedi. Lütfen çıktı görüntüsünün yolunu belirtin.</translation>
    </message>
</context>
<context>
    <name>DialogImportDXF</name>
    <message>
        <source>DXF Import Options</source>
        <translation>DXF içe aktarma seçenekleri</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Ölçek</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>İnç</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Milimetre</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Santimetre</translation>
    </message>
    <message>
        <source>Decimeter</source>
        <translation>Desimetre</translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation>Ölçek (%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>90 Clockwise</source>
        <translation>Saat yönünde 90°</translation>
    </message>
    <message>
        <source>90 Counter-clockwise</source>
        <translation>Saat yönünün tersine 90°</translation>
    </message>
    <message>
        <source>Swap Outline</source>
        <translation>Dış hattı değiştir</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Otomatik izleme</translation>
    </message>
    <message>
        <source>Curve Point Count</source>
        <translation>Eğri noktası sayısı</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>SIFIRLA</translation>
    </message>
</context>
<context>
    <name>DialogImportOBJ</name>
    <message>
        <source>Animation data will be ignored if multiple objects are exported.</source>
        <translation>Birden çok nesne dışa aktarılırsa animasyon verisi yok sayılır.</translation>
    </message>
    <message>
        <source>Material data will be ignored if a single object is exported.</source>
        <translation>Tek bir nesne dışa aktarılırsa malzeme verisi yok sayılır.</translation>
    </message>
    <message>
        <source>Import COLLADA Avatar</source>
        <translation>COLLADA avatarı içe aktar</translation>
    </message>
    <message>
        <source>Import OBJ Avatar</source>
        <translation>OBJ avatarı içe aktar</translation>
    </message>
    <message>
        <source>Load COLLADA Scenes/Props</source>
        <translation>COLLADA sahneleri/nesneleri yükle</translation>
    </message>
    <message>
        <source>Load OBJ Scenes/Props</source>
        <translation>OBJ sahneleri/nesneleri yükle</translation>
    </message>
    <message>
        <source>Load Morph Target</source>
        <translation>Morf hedefi yükle</translation>
    </message>
    <message>
        <source>Import OBJ To Garment</source>
        <translation>OBJ&apos;yi giysiye aktar</translation>
    </message>
    <message>
        <source>Import COLLADA</source>
        <translation>COLLADA içe aktar</translation>
    </message>
    <message>
        <source>Import OBJ</source>
        <translation>OBJ içe aktar</translation>
    </message>
    <message>
        <source>Import Maya Cache (.mc)</source>
        <translation>Maya önbelleği içe aktar (.mc)</translation>
    </message>
    <message>
        <source>Import Point Cache (.pc2)</source>
        <translation>Nokta önbelleği içe aktar (.pc2)</translation>
    </message>
    <message>
        <source>Import MDD Cache (.mdd)</source>
        <translation>MDD önbelleği içe aktar (.mdd)</translation>
    </message>
    <message>
        <source>Load STL</source>
        <translation>STL yükle</translation>
    </message>
    <message>
        <source>Load STL Avatar</source>
        <translation>STL avatarı yükle</translation>
    </message>
    <message>
        <source>Import FBX</source>
        <translation>FBX içe aktar</translation>
    </message>
    <message>
        <source>Export FBX</source>
        <translation>FBX dışa aktar</translation>
    </message>
    <message>
        <source>Export OBJ</source>
        <translation>OBJ dışa aktar</translation>
    </message>
    <message>
        <source>Export OBJ Animation</source>
        <translation>OBJ animasyonu dışa aktar</translation>
    </message>
    <message>
        <source>Export Maya Cache (.mc)</source>
        <translation>Maya önbelleği dışa aktar (.mc)</translation>
    </message>
    <message>
        <source>Export Point Cache (.pc2)</source>
        <translation>Nokta önbelleği dışa aktar (.pc2)</translation>
    </message>
    <message>
        <source>Export MDD Cache (.mdd)</source>
        <translation>MDD önbelleği dışa aktar (.mdd)</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>milimetre</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>santimetre</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inç</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>fit</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>metre</translation>
    </message>
    <message>
        <source>Poser units of 8 ft</source>
        <translation>8 ft&apos;lik Poser birimi</translation>
    </message>
    <message>
        <source>Poser units of 8.6 ft</source>
        <translation>8,6 ft&apos;lik Poser birimi</translation>
    </message>
    <message>
        <source>units of %1 mm</source>
        <translation>%1 mm&apos;lik birim</translation>
    </message>
    <message>
        <source>Coordinates in the file: %1</source>
        <translation>Dosyadaki koordinatlar: %1</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>Giysi</translation>
    </message>
</context>
<context>
    <name>DialogMultiview</name>
    <message>
        <source>Multiview</source>
        <translation>Çoklu görünüm</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>3D Garment Window Size</source>
        <translation>3D giysi penceresi boyutu</translation>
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
        <translation>Özel</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Piksel</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>İnç</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milimetre</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Santimetre</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Hazır ayar</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yönelim</translation>
    </message>
    <message>
        <source>Width </source>
        <translation>Genişlik </translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>ppi</source>
        <translation>ppi</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>Saydam arka plan</translation>
    </message>
    <message>
        <source>Save Separate Images</source>
        <translation>Ayrı görüntüler kaydet</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>View Count</source>
        <translation>Görünüm sayısı</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Sütun</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>SIFIRLA</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>KAYDET</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
    <message>
        <source>Colorway</source>
        <translation>Renk varyantı</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>3D pencere</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>10&apos;dan büyük bir değer girin.</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>piksel</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inç</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>milimetre</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>santimetre</translation>
    </message>
    <message>
        <source>Please adjust the width value below</source>
        <translation>Lütfen aşağıdaki genişlik değerini ayarlayın</translation>
    </message>
    <message>
        <source>, or modify the resolution below </source>
        <translation>, ya da aşağıdaki çözünürlüğü değiştirin </translation>
    </message>
    <message>
        <source> ppi</source>
        <translation> ppi</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kutu</translation>
    </message>
    <message>
        <source>Box Horizontal</source>
        <translation>Yatay kutu</translation>
    </message>
    <message>
        <source>Box Vertical</source>
        <translation>Dikey kutu</translation>
    </message>
</context>
<context>
    <name>DialogPreference</name>
    <message>
        <source>Project File</source>
        <translation>Proje dosyası</translation>
    </message>
    <message>
        <source>PSP Folder</source>
        <translation>PSP klasörü</translation>
    </message>
    <message>
        <source>MSTP Folder</source>
        <translation>MSTP klasörü</translation>
    </message>
    <message>
        <source>SAP Folder</source>
        <translation>SAP klasörü</translation>
    </message>
    <message>
        <source>SMP Folder</source>
        <translation>SMP klasörü</translation>
    </message>
    <message>
        <source>AutoSave Folder</source>
        <translation>Otomatik kayıt klasörü</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>Geçici klasör</translation>
    </message>
    <message>
        <source>Custom Palette Folder</source>
        <translation>Özel palet klasörü</translation>
    </message>
    <message>
        <source>The program must be restarted for the changes to take effect.</source>
        <translation>Değişikliklerin geçerli olması için program yeniden başlatılmalıdır.</translation>
    </message>
    <message>
        <source>Reset user settings?</source>
        <translation>Kullanıcı ayarları sıfırlansın mı?</translation>
    </message>
    <message>
        <source>This Shortcut already exists. Replace the existing Shortcut Key?</source>
        <translation>Bu kısayol zaten var. Mevcut kısayol değiştirilsin mi?</translation>
    </message>
    <message>
        <source>This key cannot be registered as a shortcut.</source>
        <translation>Bu tuş kısayol olarak kaydedilemez.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Kaydır</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Açılır menü</translation>
    </message>
    <message>
        <source>Permission access denied to the selected folder. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>Seçilen klasöre erişim reddedildi. Lütfen geçici dosyaları kaydetmek için başka bir klasör seçin.  Programın düzgün çalışması için geçici bir klasör gereklidir.</translation>
    </message>
    <message>
        <source>This setting is set to </source>
        <translation>Bu ayarın değeri </translation>
    </message>
    <message>
        <source> and cannot be applied.</source>
        <translation> ve uygulanamaz.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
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
        <translation>Sol fare düğmesi + Alt</translation>
    </message>
    <message>
        <source>Right Mouse Button</source>
        <translation>Sağ fare düğmesi</translation>
    </message>
    <message>
        <source>Middle Mouse Button</source>
        <translation>Orta fare düğmesi</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Kullanıcı ayarları</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>SIFIRLA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>KAPAT</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Graphic Options</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>View Controls</source>
        <translation>Gezinme</translation>
    </message>
    <message>
        <source>Default Files</source>
        <translation>Temel dosyalar</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Kısayol tuşu</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>Gölgelendirici kullan</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>Gölgeyi göster</translation>
    </message>
    <message>
        <source>Use Normal Map</source>
        <translation>Normal haritası kullan</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>VBO kullan</translation>
    </message>
    <message>
        <source>ANTIALIASING</source>
        <translation>KENAR YUMUŞATMA</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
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
        <translation>Değişikliklerin geçerli olması için programı yeniden başlatmanız gerekir.</translation>
    </message>
    <message>
        <source>PAN</source>
        <translation>KAYDIR</translation>
    </message>
    <message>
        <source>User Preset</source>
        <translation>Kullanıcı hazır ayarı</translation>
    </message>
    <message>
        <source>Default Preset</source>
        <translation>Varsayılan hazır ayar</translation>
    </message>
    <message>
        <source>Maya Preset</source>
        <translation>Maya hazır ayarı</translation>
    </message>
    <message>
        <source>3ds Max Preset</source>
        <translation>3ds Max hazır ayarı</translation>
    </message>
    <message>
        <source>Style Cad Preset</source>
        <translation>Style Cad hazır ayarı</translation>
    </message>
    <message>
        <source>Tablet Preset</source>
        <translation>Tablet hazır ayarı</translation>
    </message>
    <message>
        <source>Axis Movement Key</source>
        <translation>Eksen hareket tuşu</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>YAKINLAŞTIR</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Artış</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>ROTATE (3D Garment Window Only)</source>
        <translation>DÖNDÜR (yalnızca 3D giysi penceresi)</translation>
    </message>
    <message>
        <source>POP-UP</source>
        <translation>AÇILIR MENÜ</translation>
    </message>
    <message>
        <source>Avatar &amp; Garment</source>
        <translation>Avatar ve giysi</translation>
    </message>
    <message>
        <source>Project File (*.ZPrj)</source>
        <translation>Proje dosyası (*.ZPrj)</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Malzemeler</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Kumaş</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>Fiziksel özellik</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Dikiş stili</translation>
    </message>
    <message>
        <source>Topstitch (*.MSTP)</source>
        <translation>Çıma dikişi (*.MSTP)</translation>
    </message>
    <message>
        <source>Seam Allowance &amp; Puckering (*.SAP)</source>
        <translation>Dikiş payı ve büzgü (*.SAP)</translation>
    </message>
    <message>
        <source>Simulation Property</source>
        <translation>Simülasyon özelliği</translation>
    </message>
    <message>
        <source>Simulation Property (*.smp)</source>
        <translation>Simülasyon özelliği (*.smp)</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Otomatik kayıt</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Dosya yolu</translation>
    </message>
    <message>
        <source>Folder Path</source>
        <translation>Klasör yolu</translation>
    </message>
    <message>
        <source>Custom Color Palette</source>
        <translation>Özel renk paleti</translation>
    </message>
    <message>
        <source>Palette File (*.aco)</source>
        <translation>Palet dosyası (*.aco)</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Yerleşim</translation>
    </message>
    <message>
        <source>Default Arrangement Shape Type</source>
        <translation>Varsayılan yerleşim şekli türü</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Düz</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Eğri</translation>
    </message>
    <message>
        <source>Default Arrangement Point Size</source>
        <translation>Varsayılan yerleşim noktası boyutu</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Kalıp</translation>
    </message>
    <message>
        <source>Default Particle Distance</source>
        <translation>Varsayılan parçacık mesafesi</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Üçgen</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Dörtgen</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inç</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>santimetre</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>milimetre</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Özellik</translation>
    </message>
    <message>
        <source>Keep the latest stitch properties</source>
        <translation>Son dikiş özelliklerini koru</translation>
    </message>
    <message>
        <source>View Point</source>
        <translation>Bakış noktası</translation>
    </message>
    <message>
        <source>Default AxisY Position</source>
        <translation>Varsayılan Y ekseni konumu</translation>
    </message>
    <message>
        <source>Default AxisX Angle</source>
        <translation>Varsayılan X ekseni açısı</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>Gizmo</translation>
    </message>
    <message>
        <source>Unified Gizmo</source>
        <translation>Birleşik gizmo</translation>
    </message>
    <message>
        <source>Divided Gizmo: Select(Q), Move(W), Rotate(E)</source>
        <translation>Bölünmüş gizmo: Seç (Q), Taşı (W), Döndür (E)</translation>
    </message>
    <message>
        <source>Selecting the Divided Gizmo will override any existing shortcuts associated with the Q,W, and E</source>
        <translation>Bölünmüş gizmo seçilirse Q, W ve E tuşlarına bağlı mevcut kısayolların yerini alır</translation>
    </message>
</context>
<context>
    <name>DialogSaveHtml</name>
    <message>
        <source>Turntable For Web</source>
        <translation>Web için döner tabla</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Piksel</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Navigation Type</source>
        <translation>Gezinme türü</translation>
    </message>
    <message>
        <source>Horizontal (360&quot;)</source>
        <translation>Yatay (360°)</translation>
    </message>
    <message>
        <source>Horizontal &amp; Vertical (720&quot;)</source>
        <translation>Yatay ve dikey (720°)</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Seçenek</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>Saydam arka plan</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>SIFIRLA</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>KAYDET</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>10&apos;dan büyük bir değer girin.</translation>
    </message>
</context>
<context>
    <name>DialogSelectSize</name>
    <message>
        <source>Import Pattern</source>
        <translation>Kalıp içe aktar</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>Don&apos;t Rotate</source>
        <translation>Döndürme yapma</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Saat yönünde döndür</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>Saat yönünün tersine döndür</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DialogSelectionComboBox</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
</context>
<context>
    <name>DialogSelector</name>
    <message>
        <source>Selector</source>
        <translation>Seçici</translation>
    </message>
</context>
<context>
    <name>DialogSnapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>Anlık görüntü</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>Geçerli görünüm</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>Çoklu görünüm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
</context>
<context>
    <name>FabricItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>Seçili kalıplara ata</translation>
    </message>
</context>
<context>
    <name>FabricListWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>EKLE</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>KOPYALA</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>ATA</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Yeni kumaşa ata</translation>
    </message>
    <message>
        <source>Failed to start the Webcam.</source>
        <translation>Web kamerası başlatılamadı.</translation>
    </message>
    <message>
        <source>Failed to get a picture from the Webcam.</source>
        <translation>Web kamerasından görüntü alınamadı.</translation>
    </message>
</context>
<context>
    <name>FabricPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Roll Width</source>
        <translation>Top eni</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>Fiziksel özellik</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Kumaş</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Malzeme</translation>
    </message>
    <message>
        <source>Reset Material</source>
        <translation>Malzemeyi sıfırla</translation>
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
        <source>Side</source>
        <translation>Yan</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opaklık</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
</context>
<context>
    <name>FabricSelectorWidget</name>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Kumaş</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>The specified path for Favorites is incorrect for this version. Migrate Favorites from the previous version? Folders previously added to Favorites will not be affected.</source>
        <translation>Sık kullanılanlar için belirtilen yol bu sürüm için geçersiz. Sık kullanılanlar önceki sürümden taşınsın mı? Daha önce sık kullanılanlara eklenen klasörler etkilenmez.</translation>
    </message>
    <message>
        <source>Migration has been completed.</source>
        <translation>Taşıma tamamlandı.</translation>
    </message>
</context>
<context>
    <name>FinderFavoriteList</name>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select  Folder</source>
        <translation>Klasör seç</translation>
    </message>
    <message>
        <source>Do you want to delete favorites?</source>
        <translation>Sık kullanılanlar silinsin mi?</translation>
    </message>
    <message>
        <source>Do you want to reset favorites?</source>
        <translation>Sık kullanılanlar sıfırlansın mı?</translation>
    </message>
</context>
<context>
    <name>FinderListWidgetItem</name>
    <message>
        <source>Copy the path</source>
        <translation>Yolu kopyala</translation>
    </message>
</context>
<context>
    <name>FinderView</name>
    <message>
        <source>The folder assigned to Favorites does not exist.  The contents of the folder cannot be viewed.</source>
        <translation>Sık kullanılanlara atanan klasör yok.  Klasörün içeriği görüntülenemez.</translation>
    </message>
</context>
<context>
    <name>FinderViewFileProvider</name>
    <message>
        <source>Cannot move to the root folder.</source>
        <translation>Kök klasöre gidilemez.</translation>
    </message>
    <message>
        <source>No read permission.</source>
        <translation>Okuma izni yok.</translation>
    </message>
    <message>
        <source>Please drop image files onto a pattern.</source>
        <translation>Lütfen görüntü dosyalarını bir kalıbın üzerine bırakın.</translation>
    </message>
    <message>
        <source>File type not supported.</source>
        <translation>Dosya türü desteklenmiyor.</translation>
    </message>
</context>
<context>
    <name>ImportOBJ</name>
    <message>
        <source>Import OBJ</source>
        <translation>OBJ içe aktar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Single Object</source>
        <translation>Tek nesne</translation>
    </message>
    <message>
        <source>Multiple Objects</source>
        <translation>Birden çok nesne</translation>
    </message>
    <message>
        <source>Unweld</source>
        <translation>Kaynağı ayır</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Kaynakla</translation>
    </message>
    <message>
        <source>Weld Selected Patterns</source>
        <translation>Seçili kalıpları kaynakla</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>İnce</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>Unified UV Coordinates</source>
        <translation>Birleşik UV koordinatları</translation>
    </message>
    <message>
        <source>Include Internal Shape</source>
        <translation>İç şekli dahil et</translation>
    </message>
    <message>
        <source>Load as Avatar</source>
        <translation>Avatar olarak yükle</translation>
    </message>
    <message>
        <source>Load as Scenes &amp;&amp; Props</source>
        <translation>Sahneler &amp;&amp; nesneler olarak yükle</translation>
    </message>
    <message>
        <source>Load as Morph Target</source>
        <translation>Morf hedefi olarak yükle</translation>
    </message>
    <message>
        <source>Morphing Frame Count</source>
        <translation>Morf kare sayısı</translation>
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
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Işık</translation>
    </message>
    <message>
        <source>Cloth Animation</source>
        <translation>Kumaş animasyonu</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animasyon</translation>
    </message>
    <message>
        <source>Cache Animation(MC)</source>
        <translation>Önbellek animasyonu (MC)</translation>
    </message>
    <message>
        <source>mm (Default)</source>
        <translation>mm (varsayılan)</translation>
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
        <translation>8,6 ft (Poser)</translation>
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
        <translation>Otomatik ölçek</translation>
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
        <translation>X (yukarı)</translation>
    </message>
    <message>
        <source>Y (Up)</source>
        <translation>Y (yukarı)</translation>
    </message>
    <message>
        <source>Z (Up)</source>
        <translation>Z (yukarı)</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Ters çevir</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>Tüm aralık</translation>
    </message>
    <message>
        <source>Play Region Only</source>
        <translation>Yalnızca oynatma aralığı</translation>
    </message>
    <message>
        <source>Save with Texture Files (.zip)</source>
        <translation>Doku dosyalarıyla kaydet (.zip)</translation>
    </message>
    <message>
        <source>Save with Meta Data (.xml)</source>
        <translation>Meta verilerle kaydet (.xml)</translation>
    </message>
    <message>
        <source>Diffuse Color Combined on Texture</source>
        <translation>Dokuyla birleştirilmiş dağınık renk</translation>
    </message>
    <message>
        <source>Exclude Ambient Color (for Modo)</source>
        <translation>Ortam rengini hariç tut (Modo için)</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>SIFIRLA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
</context>
<context>
    <name>NoticeListFrame</name>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>PageMaterial</name>
    <message>
        <source>Use Same Material as Front</source>
        <translation>Önle aynı malzemeyi kullan</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Doku</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>Normal haritası</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>Doygunluğu azaltma</translation>
    </message>
    <message>
        <source>Shadow Intensity</source>
        <translation>Gölge yoğunluğu</translation>
    </message>
    <message>
        <source>Shadow Brightness</source>
        <translation>Gölge parlaklığı</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Yansıma rengi</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Specular Map</source>
        <translation>Yansıma haritası</translation>
    </message>
    <message>
        <source>Emission Color</source>
        <translation>Işıma rengi</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>Dağınık renk</translation>
    </message>
    <message>
        <source>Diffuse Map</source>
        <translation>Dağınık harita</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>Ortam rengi</translation>
    </message>
    <message>
        <source>Ambient Map</source>
        <translation>Ortam haritası</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opaklık</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>Doku dönüşümü</translation>
    </message>
</context>
<context>
    <name>PagePhysical</name>
    <message>
        <source>Stretch-Weft</source>
        <translation>Esneme-atkı</translation>
    </message>
    <message>
        <source>Stiffness (g/s2)</source>
        <translation>Sertlik (g/s2)</translation>
    </message>
    <message>
        <source>Stretch-Warp</source>
        <translation>Esneme-çözgü</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Kayma</translation>
    </message>
    <message>
        <source>Bending-Weft</source>
        <translation>Eğilme-atkı</translation>
    </message>
    <message>
        <source>Bending-Warp</source>
        <translation>Eğilme-çözgü</translation>
    </message>
    <message>
        <source>Buckling Ratio-Weft</source>
        <translation>Burkulma oranı-atkı</translation>
    </message>
    <message>
        <source>Length Ratio [0~1]</source>
        <translation>Uzunluk oranı [0~1]</translation>
    </message>
    <message>
        <source>Buckling Ratio-Warp</source>
        <translation>Burkulma oranı-çözgü</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Weft</source>
        <translation>Burkulma sertliği-atkı</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Warp</source>
        <translation>Burkulma sertliği-çözgü</translation>
    </message>
    <message>
        <source>Internal Damping</source>
        <translation>İç sönümleme</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Friction Coefficient</source>
        <translation>Sürtünme katsayısı</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Ayrıntı</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Hazır ayar</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>Dosya kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>PagePuckering</name>
    <message>
        <source>Side</source>
        <translation>Yan</translation>
    </message>
    <message>
        <source>Puckering Preset</source>
        <translation>Büzgü hazır ayarı</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Doku</translation>
    </message>
</context>
<context>
    <name>PageTextureTransform</name>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Normal Map Angle</source>
        <translation>Normal haritası açısı</translation>
    </message>
    <message>
        <source>Normal Map Width</source>
        <translation>Normal haritası genişliği</translation>
    </message>
    <message>
        <source>Normal Map Height</source>
        <translation>Normal haritası yüksekliği</translation>
    </message>
    <message>
        <source>Specular Map Angle</source>
        <translation>Yansıma haritası açısı</translation>
    </message>
    <message>
        <source>Specular Map Width</source>
        <translation>Yansıma haritası genişliği</translation>
    </message>
    <message>
        <source>Specular Map Height</source>
        <translation>Yansıma haritası yüksekliği</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>En boy oranını kilitle</translation>
    </message>
</context>
<context>
    <name>PatternPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Kat</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Kat kuvveti</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Kat açısı</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Kat işleme</translation>
    </message>
    <message>
        <source>Selected Line</source>
        <translation>Seçili çizgi</translation>
    </message>
    <message>
        <source>2D Line Length</source>
        <translation>2D çizgi uzunluğu</translation>
    </message>
    <message>
        <source>    + Symmetric Line Length</source>
        <translation>    + simetrik çizgi uzunluğu</translation>
    </message>
    <message>
        <source>3D Line Length</source>
        <translation>3D çizgi uzunluğu</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elastik</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Kuvvet</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Oran</translation>
    </message>
    <message>
        <source>Segment Length</source>
        <translation>Bölüm uzunluğu</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Toplam uzunluk</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Dikiş bandı</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Genişlik (mm)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>Eğri kenar geometrisi</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>Eğrilik (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>Çift yüzlü</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>Simülasyon özellikleri</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>Parçacık mesafesi (mm)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Katman</translation>
    </message>
    <message>
        <source>Shrinkage Weft</source>
        <translation>Atkı çekmesi</translation>
    </message>
    <message>
        <source>Shrinkage Warp</source>
        <translation>Çözgü çekmesi</translation>
    </message>
    <message>
        <source>Thickness - Simulation (mm)</source>
        <translation>Kalınlık - simülasyon (mm)</translation>
    </message>
    <message>
        <source>Thickness - Rendering (mm)</source>
        <translation>Kalınlık - işleme (mm)</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Basınç</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Kumaş</translation>
    </message>
    <message>
        <source>Grain Direction</source>
        <translation>Boy ipliği yönü</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Yerleşim</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Çeşitli</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>Ağ türü</translation>
    </message>
    <message>
        <source>Face Count</source>
        <translation>Yüz sayısı</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>Köşe sayısı</translation>
    </message>
    <message>
        <source>Input a value higher than 0.</source>
        <translation>0&apos;dan büyük bir değer girin.</translation>
    </message>
    <message>
        <source>Particle Distance is below 5mm. It slows down the simulation. Continue?</source>
        <translation>Parçacık mesafesi 5 mm&apos;nin altında. Bu, simülasyonu yavaşlatır. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>When Layer settings are applied to patterns, they will be indicated in fluorescent green. Once the garments are draped in the desired order, please change the Layer values back to 0 for stable Simulation. </source>
        <translation>Katman ayarları uygulanan kalıplar floresan yeşille gösterilir. Giysiler istenen sırayla giydirildiğinde, kararlı bir simülasyon için katman değerlerini yeniden 0 yapın. </translation>
    </message>
    <message>
        <source> (Once the desired Simulation has been achieved, returning the Layer values back to 0 will not effect the drape of the garment.)</source>
        <translation> (İstenen simülasyon elde edildikten sonra katman değerlerini 0&apos;a döndürmek giysinin dökümünü etkilemez.)</translation>
    </message>
    <message>
        <source>Bond/Skive</source>
        <translation>Yapıştırma/tıraşlama</translation>
    </message>
    <message>
        <source>Bond</source>
        <translation>Yapıştırma</translation>
    </message>
    <message>
        <source>Skive</source>
        <translation>Tıraşlama</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Yüzde</translation>
    </message>
</context>
<context>
    <name>PopupOkCancelRow</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
</context>
<context>
    <name>PreviewItemWidget</name>
    <message>
        <source>Front</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Sırt</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>3/4 görünüm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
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
        <translation>Bir daha gösterme</translation>
    </message>
</context>
<context>
    <name>PreviewNoticeWindow</name>
    <message>
        <source>NEW IN VD5</source>
        <translation>VD5&apos;TE YENİ</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Bir daha gösterme</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Import xTex File</source>
        <translation>xTex dosyası içe aktar</translation>
    </message>
    <message>
        <source>Displacement Map / Alpha Map is not supported.</source>
        <translation>Yer değiştirme haritası / alfa haritası desteklenmiyor.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Vizoo .xTex Files (*.xTex)</source>
        <translation>Vizoo .xTex dosyaları (*.xTex)</translation>
    </message>
    <message>
        <source>See More</source>
        <translation>Daha fazlasını gör</translation>
    </message>
    <message>
        <source>Fit UV Guide to Selected</source>
        <translation>UV kılavuzunu seçime sığdır</translation>
    </message>
    <message>
        <source>Lock/Unlock UV Guide</source>
        <translation>UV kılavuzunu kilitle/kilidi aç</translation>
    </message>
    <message>
        <source>Thread Length (mm)</source>
        <translation>İplik uzunluğu (mm)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>İplik uzunluğu (cm)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>İplik uzunluğu (inç)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Malzeme</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Çizgi uzunluğu</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Genişlik (mm)</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>Parçacık mesafesi (mm)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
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
        <source>Face</source>
        <translation>Yüz</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opaklık</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>Doku dönüşümü</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>En boy oranını kilitle</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Yerleşim</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matris</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>Yerleşim hacmi</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Rüzgar</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Işık</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>Öğe türü</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Satır %1</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Kat kuvveti</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Kat açısı</translation>
    </message>
    <message>
        <source>Sewing Line Type</source>
        <translation>Dikiş çizgisi türü</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Etkinleştir</translation>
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
        <translation>Öteleme</translation>
    </message>
    <message>
        <source>Wrap Direction</source>
        <translation>Sarma yönü</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>Eklem adı 0</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>Eklem adı 1</translation>
    </message>
    <message>
        <source>Radius X</source>
        <translation>X yarıçapı</translation>
    </message>
    <message>
        <source>Radius Y</source>
        <translation>Y yarıçapı</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <source>Activate Grid</source>
        <translation>Izgarayı etkinleştir</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Mesafe</translation>
    </message>
    <message>
        <source>Activate Snapping</source>
        <translation>Yapışmayı etkinleştir</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>Kalıp adı</translation>
    </message>
    <message>
        <source>Base Line</source>
        <translation>Temel çizgi</translation>
    </message>
    <message>
        <source>Seam Line Length</source>
        <translation>Dikiş çizgisi uzunluğu</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Picking Point</source>
        <translation>Tutma noktası</translation>
    </message>
    <message>
        <source>Arrow Key Movement</source>
        <translation>Ok tuşlarıyla hareket</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Kuvvet</translation>
    </message>
    <message>
        <source>Decay [0 ~ 100]</source>
        <translation>Sönüm [0 ~ 100]</translation>
    </message>
    <message>
        <source>Frequency (sec)</source>
        <translation>Frekans (sn)</translation>
    </message>
    <message>
        <source>Turbulence [0 ~ 100]</source>
        <translation>Türbülans [0 ~ 100]</translation>
    </message>
    <message>
        <source>Light Type</source>
        <translation>Işık türü</translation>
    </message>
    <message>
        <source>Position/Direction</source>
        <translation>Konum/yön</translation>
    </message>
    <message>
        <source>Attached On Camera</source>
        <translation>Kameraya bağlı</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>Ortam rengi</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>Dağınık renk</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Yansıma rengi</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>Görüş alanı</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Odak uzaklığı</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>Ölçü türü</translation>
    </message>
    <message>
        <source>Measurement Infomation</source>
        <translation>Ölçü bilgisi</translation>
    </message>
    <message>
        <source>Basic Length</source>
        <translation>Temel uzunluk</translation>
    </message>
    <message>
        <source>Surface Length</source>
        <translation>Yüzey uzunluğu</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Nesne</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Nesne türü</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Ölçek</translation>
    </message>
    <message>
        <source>Axis Conversion</source>
        <translation>Eksen dönüşümü</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animasyon</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Select All Patterns</source>
        <translation>Tüm kalıpları seç</translation>
    </message>
    <message>
        <source>Select All Avatars</source>
        <translation>Tüm avatarları seç</translation>
    </message>
    <message>
        <source>Select All Graphics</source>
        <translation>Tüm grafikleri seç</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>EKLE</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>SİL</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>AÇ</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>KAYDET</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>SIĞDIR</translation>
    </message>
    <message>
        <source>Failed to read the xTex file.</source>
        <translation>xTex dosyası okunamadı.</translation>
    </message>
</context>
<context>
    <name>QtView2D</name>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>Doku atama yalnızca simülasyon modunda kullanılabilir.</translation>
    </message>
    <message>
        <source>Internal shapes should be placed inside a pattern.</source>
        <translation>İç şekiller bir kalıbın içine yerleştirilmelidir.</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>Grafik ekle</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Offset value should be greater than</source>
        <translation>Öteleme değeri şundan büyük olmalıdır:</translation>
    </message>
    <message>
        <source>A circle needs a diameter greater than 0.</source>
        <translation>Dairenin çapı 0&apos;dan büyük olmalıdır.</translation>
    </message>
</context>
<context>
    <name>QtView3D</name>
    <message>
        <source>Save File</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>Avatar motion has been interrupted. Restart the motion?</source>
        <translation>Avatar hareketi kesildi. Hareket yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Garment simulation is currently turned off. Do you want to Simulate?</source>
        <translation>Giysi simülasyonu şu anda kapalı. Simülasyon yapılsın mı?</translation>
    </message>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>Doku atama yalnızca simülasyon modunda kullanılabilir.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>Grafik ekle</translation>
    </message>
</context>
<context>
    <name>QtViewHQ</name>
    <message>
        <source>Reflecting the scene</source>
        <translation>Sahne yansıtılıyor</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>Görüntü kaydedilemedi</translation>
    </message>
    <message>
        <source>The render window draws with the external renderer %1, which is not installed: it was looked for at %2.</source>
        <translation>İşleme penceresi harici işleyici %1 ile çizer, ancak bu işleyici kurulu değil: %2 konumunda arandı.</translation>
    </message>
</context>
<context>
    <name>RenderPropertyWidget</name>
    <message>
        <source>Render</source>
        <translation>İşle</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Görüntü boyutu</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Hazır ayar</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yönelim</translation>
    </message>
    <message>
        <source>Width (Pixels)</source>
        <translation>Genişlik (piksel)</translation>
    </message>
    <message>
        <source>Height (Pixels)</source>
        <translation>Yükseklik (piksel)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Resolution (ppi)</source>
        <translation>Çözünürlük (ppi)</translation>
    </message>
    <message>
        <source>Render Quality</source>
        <translation>İşleme kalitesi</translation>
    </message>
    <message>
        <source>Quality (%)</source>
        <translation>Kalite (%)</translation>
    </message>
    <message>
        <source>Antialiasing Samples</source>
        <translation>Kenar yumuşatma örnekleri</translation>
    </message>
    <message>
        <source>Max GI Bounce</source>
        <translation>En fazla GI sekmesi</translation>
    </message>
    <message>
        <source>Max MC Rays</source>
        <translation>En fazla MC ışını</translation>
    </message>
    <message>
        <source>Max IC Rays</source>
        <translation>En fazla IC ışını</translation>
    </message>
    <message>
        <source>Use Secondary Irradiance Cache</source>
        <translation>İkincil ışınım önbelleğini kullan</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
</context>
<context>
    <name>SaveOption</name>
    <message>
        <source>Animation Save</source>
        <translation>Animasyon kaydı</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>Tüm aralık</translation>
    </message>
    <message>
        <source>Play Region only</source>
        <translation>Yalnızca oynatma aralığı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
</context>
<context>
    <name>SeamLineStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>Başlangıcı uzat</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>Sonu uzat</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>Eğri</translation>
    </message>
    <message>
        <source>Stitch Style Direction</source>
        <translation>Dikiş stili yönü</translation>
    </message>
</context>
<context>
    <name>SelectConveterRefreshFile</name>
    <message>
        <source>Update Pattern</source>
        <translation>Kalıbı güncelle</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
</context>
<context>
    <name>SelectTreeCtrl</name>
    <message>
        <source>Board</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Yerleşim</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Ölç</translation>
    </message>
</context>
<context>
    <name>ShapePropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>Çizgi uzunluğu</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>Elastik</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Kuvvet</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Oran</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Kat</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Dikiş bandı</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Genişlik (mm)</translation>
    </message>
    <message>
        <source>Stretch (g/s^2)</source>
        <translation>Esneme (g/s^2)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>Eğri kenar geometrisi</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>Eğrilik (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>Çift yüzlü</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Kat kuvveti</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Kat açısı</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Kat işleme</translation>
    </message>
</context>
<context>
    <name>SimulationPropertyWidget</name>
    <message>
        <source>Simulation Properties</source>
        <translation>Simülasyon özellikleri</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Hazır ayar</translation>
    </message>
    <message>
        <source>Time Step</source>
        <translation>Zaman adımı</translation>
    </message>
    <message>
        <source>Number of Simulation</source>
        <translation>Simülasyon sayısı</translation>
    </message>
    <message>
        <source>CG Finish Condition</source>
        <translation>CG bitiş koşulu</translation>
    </message>
    <message>
        <source>CG Iteration Count</source>
        <translation>CG yineleme sayısı</translation>
    </message>
    <message>
        <source>CG Residual</source>
        <translation>CG artığı</translation>
    </message>
    <message>
        <source>Self Collision Iteration Count</source>
        <translation>Öz çarpışma yineleme sayısı</translation>
    </message>
    <message>
        <source>Air Damping</source>
        <translation>Hava sönümlemesi</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Yerçekimi</translation>
    </message>
    <message>
        <source>Number Of CPU In Use</source>
        <translation>Kullanılan CPU sayısı</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Zemin</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Çarpışma</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Avatar-Cloth Collision Detection</source>
        <translation>Avatar-kumaş çarpışma algılama</translation>
    </message>
    <message>
        <source>Triangle-Vertex</source>
        <translation>Üçgen-köşe</translation>
    </message>
    <message>
        <source>Vertex-Triangle</source>
        <translation>Köşe-üçgen</translation>
    </message>
    <message>
        <source>Self-Collision Detection</source>
        <translation>Öz çarpışma algılama</translation>
    </message>
    <message>
        <source>Edge-Edge</source>
        <translation>Kenar-kenar</translation>
    </message>
    <message>
        <source>Avoidance Stiffness</source>
        <translation>Kaçınma sertliği</translation>
    </message>
    <message>
        <source>Proximity Detection</source>
        <translation>Yakınlık algılama</translation>
    </message>
    <message>
        <source>Intersection Resolution</source>
        <translation>Kesişim çözümü</translation>
    </message>
    <message>
        <source>Layer-Based Collision Detection</source>
        <translation>Katmana dayalı çarpışma algılama</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı kaydet</translation>
    </message>
</context>
<context>
    <name>SketchPropertyWidget</name>
    <message>
        <source>Basic Information</source>
        <translation>Temel bilgiler</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Line Type</source>
        <translation>Çizgi türü</translation>
    </message>
</context>
<context>
    <name>StitchPropertyWidget</name>
    <message>
        <source>Use this Stitch</source>
        <translation>Bu dikişi kullan</translation>
    </message>
    <message>
        <source>Stitch Width</source>
        <translation>Dikiş genişliği</translation>
    </message>
    <message>
        <source>Offset (in)</source>
        <translation>Öteleme (in)</translation>
    </message>
    <message>
        <source>Length (SPI)</source>
        <translation>Uzunluk (SPI)</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Thread Thickness</source>
        <translation>İplik kalınlığı</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Yüz</translation>
    </message>
    <message>
        <source>Number of Lines</source>
        <translation>Çizgi sayısı</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Mesafe</translation>
    </message>
    <message>
        <source>Puckering</source>
        <translation>Büzgü</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Dikiş stili</translation>
    </message>
    <message>
        <source>Length (Pick Interval)</source>
        <translation>Uzunluk (batış aralığı)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Size-Cotton Count</source>
        <translation>Kalınlık - pamuk numarası</translation>
    </message>
    <message>
        <source>Ply </source>
        <translation>Kat sayısı </translation>
    </message>
    <message>
        <source>Size-Tex</source>
        <translation>Kalınlık - tex</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertySelectorWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Stitch Style Property</source>
        <translation>Dikiş stili özelliği</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on a Topstitch.</source>
        <translation>Dikiş stili bir çıma dikişinin üzerine yerleştirilmelidir.</translation>
    </message>
    <message>
        <source>Invalid Stitch Style Property Index.</source>
        <translation>Geçersiz dikiş stili özelliği dizini.</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertyWidget</name>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Failed to save due to multiple selections. Only select one item.</source>
        <translation>Birden çok seçim olduğu için kaydedilemedi. Yalnızca bir öğe seçin.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>Failed to save STP File. Couldn&apos;t find the selected Stitch Style Property.</source>
        <translation>STP dosyası kaydedilemedi. Seçilen dikiş stili özelliği bulunamadı.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Dikiş stili</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Dikiş</translation>
    </message>
</context>
<context>
    <name>VLColorPalette</name>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>Damlalık</translation>
    </message>
    <message>
        <source>Custom Palette cannot be saved.</source>
        <translation>Özel palet kaydedilemiyor.</translation>
    </message>
    <message>
        <source>Press OK to select a folder to save the Custom Palette.</source>
        <translation>Özel paleti kaydedeceğiniz klasörü seçmek için Tamam&apos;a basın.</translation>
    </message>
    <message>
        <source>Press Cancel to close the Color Dialog.</source>
        <translation>Renk iletişim kutusunu kapatmak için İptal&apos;e basın.</translation>
    </message>
    <message>
        <source>Save Custom Palette</source>
        <translation>Özel paleti kaydet</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchChip</name>
    <message>
        <source>Color Swatch Name</source>
        <translation>Renk örneği adı</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchFileReader</name>
    <message>
        <source>The swatch file ends inside colour %1.</source>
        <translation>Renk örneği dosyası %1 renginin içinde bitiyor.</translation>
    </message>
    <message>
        <source>The swatch file is too large.</source>
        <translation>Renk örneği dosyası çok büyük.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Paleti kaydet</translation>
    </message>
    <message>
        <source>Palette Files (*.aco)</source>
        <translation>Palet dosyaları (*.aco)</translation>
    </message>
    <message>
        <source>Failed to load the palette &quot;%1&quot;.
%2</source>
        <translation>&quot;%1&quot; paleti yüklenemedi.
%2</translation>
    </message>
    <message>
        <source>The file is no swatch file: it starts with neither version 1 nor 2.</source>
        <translation>Dosya bir renk örneği dosyası değil: ne sürüm 1 ne de sürüm 2 ile başlıyor.</translation>
    </message>
    <message>
        <source>The swatch file&apos;s count of blocks is damaged.</source>
        <translation>Renk örneği dosyasının blok sayısı bozuk.</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>LAB renk türü desteklenmiyor.</translation>
    </message>
    <message>
        <source>It holds no colour this program can show.</source>
        <translation>Bu programın gösterebileceği hiçbir renk içermiyor.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Klasör yok.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Klasöre yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPalette</name>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>LAB renk türü desteklenmiyor.</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPaletteFrame</name>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>Özel palete kopyala</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing custom color swatches.</source>
        <translation>Mevcut özel renk örneklerini silmek için &quot;Yeni&quot;yi seçin.</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing custom color swatches.</source>
        <translation>Mevcut özel renk örneklerini korumak için &quot;Ekle&quot;yi seçin.</translation>
    </message>
</context>
<context>
    <name>VLComboBox</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>VLCustomColorPalette</name>
    <message>
        <source>   ADD</source>
        <translation>   EKLE</translation>
    </message>
    <message>
        <source>Add to Custom Palette</source>
        <translation>Özel palete ekle</translation>
    </message>
    <message>
        <source>   DEL</source>
        <translation>   SİL</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Rengi sil</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Palet aç</translation>
    </message>
    <message>
        <source>Save as Palette</source>
        <translation>Palet olarak kaydet</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>Özel paleti sıfırla</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing color swatches.</source>
        <translation>Mevcut renk örneklerini silmek için &quot;Yeni&quot;yi seçin.</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing color swatches.</source>
        <translation>Mevcut renk örneklerini korumak için &quot;Ekle&quot;yi seçin.</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>LAB renk türü desteklenmiyor.</translation>
    </message>
    <message>
        <source>Success to save ACO file.</source>
        <translation>ACO dosyası başarıyla kaydedildi.</translation>
    </message>
    <message>
        <source>Failed to save ACO file. Try again.</source>
        <translation>ACO dosyası kaydedilemedi. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Resetting the Custom Palette will delete existing color swatches.</source>
        <translation>Özel paleti sıfırlamak mevcut renk örneklerini siler.</translation>
    </message>
    <message>
        <source>Reset the Custom Color Palette?</source>
        <translation>Özel renk paleti sıfırlansın mı?</translation>
    </message>
</context>
<context>
    <name>VLDockWidgetTitleBar</name>
    <message>
        <source>Dock</source>
        <translation>Sabitle</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Kayan</translation>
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
        <translation>0&apos;dan büyük bir değer girin.</translation>
    </message>
</context>
<context>
    <name>VLEditImage</name>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
</context>
<context>
    <name>VLEditImageNormalMap</name>
    <message>
        <source>Normal map from the texture</source>
        <translation>Dokudan normal haritası</translation>
    </message>
</context>
<context>
    <name>VLPresetSelectWidget</name>
    <message>
        <source>Shape</source>
        <translation>Şekil</translation>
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
        <translation>Aynı özelliğe sahip tümünü seç</translation>
    </message>
</context>
<context>
    <name>VLQTabWidgetEdit</name>
    <message>
        <source> Press &quot;+&quot; to add tabs.</source>
        <translation> Sekme eklemek için &quot;+&quot; tuşuna basın.</translation>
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
        <translation>Damlalıktan çıkmak için ESC tuşuna basın.</translation>
    </message>
</context>
<context>
    <name>Velira::CheckToUpdate</name>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>The web service named no download page.</source>
        <translation>Web hizmeti bir indirme sayfası bildirmedi.</translation>
    </message>
</context>
<context>
    <name>Velira::CommentBalloon</name>
    <message>
        <source>3D Window does not exist</source>
        <translation>3D pencere yok</translation>
    </message>
</context>
<context>
    <name>Velira::CrashHandleService</name>
    <message>
        <source>The program ended unexpectedly the last time it ran, and a crash report was written (%1). It holds the program&apos;s version and where in the program the crash happened, nothing of your work.

Send the crash report to the maker to help fix the problem?</source>
        <translation>Program son çalıştığında beklenmedik şekilde kapandı ve bir çökme raporu yazıldı (%1). Raporda programın sürümü ve çökmenin programın neresinde olduğu bulunur, çalışmanızdan hiçbir şey bulunmaz.

Sorunun giderilmesine yardımcı olmak için çökme raporu üreticiye gönderilsin mi?</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog3DGridBrightness</name>
    <message>
        <source>3D Grid Brightness</source>
        <translation>3D ızgara parlaklığı</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Eksenler</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>Izgara çizgileri</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>SIFIRLA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
</context>
<context>
    <name>Velira::DialogAbout</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Hakkında </translation>
    </message>
</context>
<context>
    <name>Velira::DialogComment</name>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Distance</source>
        <translation>Mesafe</translation>
    </message>
    <message>
        <source>Reverse Direction</source>
        <translation>Yönü ters çevir</translation>
    </message>
    <message>
        <source>Extend </source>
        <translation>Uzat </translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateCircle</name>
    <message>
        <source>Create Circle</source>
        <translation>Daire oluştur</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Çap</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreatePolygon</name>
    <message>
        <source>Create Polygon</source>
        <translation>Çokgen oluştur</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>CANCEl</source>
        <translation>İPTAL</translation>
    </message>
    <message>
        <source>Create Internal Polygon</source>
        <translation>İç çokgen oluştur</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateRectangle</name>
    <message>
        <source>Create Rectangle</source>
        <translation>Dikdörtgen oluştur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditComment</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Metni düzenle</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditScale</name>
    <message>
        <source>Transform</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Boyut</translation>
    </message>
</context>
<context>
    <name>Velira::DialogMessageBox</name>
    <message>
        <source>Do not show again</source>
        <translation>Bir daha gösterme</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Palet aç</translation>
    </message>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>Özel palete kopyala</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>Özel paleti sıfırla</translation>
    </message>
    <message>
        <source>Please describe what you were working on when the problem occurred.</source>
        <translation>Lütfen sorun oluştuğunda ne üzerinde çalıştığınızı açıklayın.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad</name>
    <message>
        <source>Load Pose &amp; Size</source>
        <translation>Poz ve beden yükle</translation>
    </message>
    <message>
        <source>Do you want to load Pose and Size file too?</source>
        <translation>Poz ve beden dosyası da yüklensin mi?</translation>
    </message>
    <message>
        <source>For the same Avatar</source>
        <translation>Aynı avatar için</translation>
    </message>
    <message>
        <source>For the different size Avatar</source>
        <translation>Farklı bedendeki avatar için</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>EVET</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>HAYIR</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad2</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Select load pose type.</source>
        <translation>Poz yükleme türünü seçin.</translation>
    </message>
    <message>
        <source>Avatar Size + Joint Rotation &amp;&amp; Position</source>
        <translation>Avatar bedeni + eklem dönüşü &amp;&amp; konumu</translation>
    </message>
    <message>
        <source>Joint Rotation</source>
        <translation>Eklem dönüşü</translation>
    </message>
    <message>
        <source>Transition Animation</source>
        <translation>Geçiş animasyonu</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation> FPS</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>SIFIRLA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPreviewWindow</name>
    <message>
        <source>Split</source>
        <translation>Böl</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>To the Start</source>
        <translation>Başa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>To the End</source>
        <translation>Sona</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Tekrarla</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>Audio Video Interleave Video File (*.avi)</source>
        <translation>Audio Video Interleave video dosyası (*.avi)</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSelectSize</name>
    <message>
        <source>Multiple Sizes selected - Select only one size.</source>
        <translation>Birden çok beden seçildi - yalnızca bir beden seçin.</translation>
    </message>
    <message>
        <source>No Size selected - Select a Size.</source>
        <translation>Beden seçilmedi - bir beden seçin.</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSetLineLength</name>
    <message>
        <source>Split Line</source>
        <translation>Çizgiyi böl</translation>
    </message>
    <message>
        <source>Split into two lines</source>
        <translation>İki çizgiye böl</translation>
    </message>
    <message>
        <source>Shorter Line</source>
        <translation>Daha kısa çizgi</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Oran</translation>
    </message>
    <message>
        <source>Longer Line</source>
        <translation>Daha uzun çizgi</translation>
    </message>
    <message>
        <source>Split by length</source>
        <translation>Uzunluğa göre böl</translation>
    </message>
    <message>
        <source>Segment length</source>
        <translation>Bölüm uzunluğu</translation>
    </message>
    <message>
        <source>Reverse direction</source>
        <translation>Yönü ters çevir</translation>
    </message>
    <message>
        <source>Uniform split</source>
        <translation>Eşit bölme</translation>
    </message>
    <message>
        <source>Number of lines</source>
        <translation>Çizgi sayısı</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Toplam uzunluk</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the length.</source>
        <translation>Oluşturulan çizgi çok kısa.  Lütfen uzunluğu yeniden girin.</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the number of segments.</source>
        <translation>Oluşturulan çizgi çok kısa.  Lütfen bölüm sayısını yeniden girin.</translation>
    </message>
</context>
<context>
    <name>Velira::DialogTranslate</name>
    <message>
        <source>Create Sewing Line</source>
        <translation>Dikiş çizgisi oluştur</translation>
    </message>
    <message>
        <source>Moving Distance</source>
        <translation>Hareket mesafesi</translation>
    </message>
    <message>
        <source>Distance Moved</source>
        <translation>Alınan mesafe</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>Toplam uzunluk</translation>
    </message>
</context>
<context>
    <name>Velira::DialogVideoCapture</name>
    <message>
        <source>Video Capture</source>
        <translation>Video yakalama</translation>
    </message>
    <message>
        <source>Avatar Window size</source>
        <translation>Avatar penceresi boyutu</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Geçerli boyut</translation>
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
        <translation>Özel boyut</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>piksel</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Saat yönünde</translation>
    </message>
    <message>
        <source>Counter-Clockwise</source>
        <translation>Saat yönünün tersine</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>Turntable Video Capture</source>
        <translation>Döner tabla video yakalama</translation>
    </message>
    <message>
        <source>Free-View Video Capture</source>
        <translation>Serbest görünüm video yakalama</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog_Create_Dart</name>
    <message>
        <source>Create Dart</source>
        <translation>Pens oluştur</translation>
    </message>
    <message>
        <source>Width (Left)</source>
        <translation>Genişlik (sol)</translation>
    </message>
    <message>
        <source>Width (Right)</source>
        <translation>Genişlik (sağ)</translation>
    </message>
    <message>
        <source>Height (Up)</source>
        <translation>Yükseklik (yukarı)</translation>
    </message>
    <message>
        <source>Height (Down)</source>
        <translation>Yükseklik (aşağı)</translation>
    </message>
</context>
<context>
    <name>Velira::HandedOverCommandLine</name>
    <message>
        <source>The command line of a later start of the program is not carried out: %1</source>
        <translation>Programın sonraki bir başlatılmasının komut satırı yürütülmüyor: %1</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>okunamadı.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, which runs only from the program&apos;s own command line.</source>
        <translation>&quot;%1&quot; bir test seçeneğidir ve yalnızca programın kendi komut satırından çalışır.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the options a later start hands over.</source>
        <translation>&quot;%1&quot;, sonraki bir başlatmanın aktardığı seçeneklerden biri değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the full path of a file that exists.</source>
        <translation>&quot;%1&quot; var olan bir dosyanın tam yolu değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a file that exists, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; var olan bir dosyanın tam yolunu gerektirir, &quot;%2&quot; değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a garment (.zpac) or PacX (.pacx) file in a folder that exists, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; var olan bir klasördeki bir giysi (.zpac) veya PacX (.pacx) dosyasının tam yolunu gerektirir, &quot;%2&quot; değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; with &quot;-Save_Images_In_8Directions&quot; needs the full path of a folder that exists, not &quot;%2&quot;.</source>
        <translation>&quot;-Save_Images_In_8Directions&quot; ile &quot;%1&quot; var olan bir klasörün tam yolunu gerektirir, &quot;%2&quot; değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a picture file (.png, .jpg, ...) in a folder that exists, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; var olan bir klasördeki bir resim dosyasının (.png, .jpg, ...) tam yolunu gerektirir, &quot;%2&quot; değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs two whole numbers from %2 to %3, not &quot;%4&quot;.</source>
        <translation>&quot;%1&quot; %2 ile %3 arasında iki tam sayı gerektirir, &quot;%4&quot; değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>&quot;%1&quot; %2 ile %3 arasında bir sayı gerektirir, &quot;%4&quot; değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs 2, 8 or 25 sizes of four digits each, not &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; her biri dört basamaklı 2, 8 veya 25 beden gerektirir, &quot;%2&quot; değil.</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>Programın komut satırı yürütülmedi: %1</translation>
    </message>
    <message>
        <source>it asks for more than %1 files to be opened.</source>
        <translation>%1 dosyadan fazlasının açılmasını istiyor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, and the arguments after it are not the ones it takes.</source>
        <translation>&quot;%1&quot; bir test seçeneğidir ve ardından gelen bağımsız değişkenler onun aldıkları değildir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of the program.</source>
        <translation>&quot;%1&quot; programın bir seçeneği değil.</translation>
    </message>
</context>
<context>
    <name>Velira::InitializeApplication</name>
    <message>
        <source>The program is already running.</source>
        <translation>Program zaten çalışıyor.</translation>
    </message>
    <message>
        <source>The web service has a page for you:
%1

Open it in the web browser?</source>
        <translation>Web hizmetinin sizin için bir sayfası var:
%1

Web tarayıcısında açılsın mı?</translation>
    </message>
    <message>
        <source>Each start of the program runs on its own, and a later start cannot hand its files to this one: %1</source>
        <translation>Programın her başlatılışı kendi başına çalışır ve sonraki bir başlatma dosyalarını buna devredemez: %1</translation>
    </message>
    <message>
        <source>it is longer than the %1 KB one start may hand over.</source>
        <translation>bir başlatmanın devredebileceği %1 KB sınırından uzun.</translation>
    </message>
    <message>
        <source>the program that answered belongs to another user.</source>
        <translation>yanıt veren program başka bir kullanıcıya ait.</translation>
    </message>
    <message>
        <source>it did not answer. It may be ending; start the program again once it has.</source>
        <translation>yanıt vermedi. Kapanıyor olabilir; kapandığında programı yeniden başlatın.</translation>
    </message>
    <message>
        <source>The command line was not handed over to the running program: %1</source>
        <translation>Komut satırı çalışan programa devredilmedi: %1</translation>
    </message>
    <message>
        <source>one of its arguments is empty.</source>
        <translation>bağımsız değişkenlerinden biri boş.</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>Programın komut satırı yürütülmedi: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option the program takes after &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;, programın &quot;%2&quot; ardından aldığı bir seçenek değil.</translation>
    </message>
</context>
<context>
    <name>Velira::LocalPeer</name>
    <message>
        <source>no runtime folder of this user&apos;s own could be had: XDG_RUNTIME_DIR names none that can be used, and the one in the temporary folder &quot;%1&quot; is missing, shared or another user&apos;s.</source>
        <translation>bu kullanıcıya ait bir çalışma zamanı klasörü alınamadı: XDG_RUNTIME_DIR kullanılabilir bir klasör belirtmiyor ve geçici klasördeki &quot;%1&quot; yok, paylaşılıyor ya da başka bir kullanıcıya ait.</translation>
    </message>
</context>
<context>
    <name>Velira::NumericEntryDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
</context>
<context>
    <name>Velira::SendDefaultDataToServer</name>
    <message>
        <source>No web service is set up to receive reports.</source>
        <translation>Rapor almak için hiçbir web hizmeti ayarlanmamış.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>%1 dosyası okunamadı.</translation>
    </message>
</context>
<context>
    <name>Velira::SketchWidget</name>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tam</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodi</name>
    <message>
        <source>Untitled</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>Simülasyon araç çubuğu</translation>
    </message>
    <message>
        <source>Selection Toolbar</source>
        <translation>Seçim araç çubuğu</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>Teyel araç çubuğu</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>Yerleşim araç çubuğu</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>Hareket araç çubuğu</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>Avatar mezurası araç çubuğu</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>Ölçü araç çubuğu</translation>
    </message>
    <message>
        <source>3D Pattern Edit Toolbar</source>
        <translation>3D kalıp düzenleme araç çubuğu</translation>
    </message>
    <message>
        <source>3D Sewing Toolbar</source>
        <translation>3D dikiş araç çubuğu</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>Doku/grafik araç çubuğu</translation>
    </message>
    <message>
        <source>Press Toolbar</source>
        <translation>Ütü araç çubuğu</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>Biye araç çubuğu</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>Düğme araç çubuğu</translation>
    </message>
    <message>
        <source>Capture Toolbar</source>
        <translation>Yakalama araç çubuğu</translation>
    </message>
    <message>
        <source>3D Baseline Toolbar</source>
        <translation>3D temel çizgi araç çubuğu</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>Eskiz araç çubuğu</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>Kalıp araç çubuğu</translation>
    </message>
    <message>
        <source>Sublayer Toolbar</source>
        <translation>Alt katman araç çubuğu</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>UV araç çubuğu</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>Dikiş araç çubuğu</translation>
    </message>
    <message>
        <source>Seam Tape Toolbar</source>
        <translation>Dikiş bandı araç çubuğu</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>Çıma dikişi araç çubuğu</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>Doku/grafik araç çubuğu</translation>
    </message>
    <message>
        <source>Change Size Toolbar</source>
        <translation>Beden değiştirme araç çubuğu</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Yorumlar</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>Renk varyantı düzenleyici</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Renk seç</translation>
    </message>
    <message>
        <source>Set AVT Properties.</source>
        <translation>AVT özelliklerini ayarla.</translation>
    </message>
    <message>
        <source>Avatar ID: </source>
        <translation>Avatar kimliği: </translation>
    </message>
    <message>
        <source>Using old pose.</source>
        <translation>Eski poz kullanılıyor.</translation>
    </message>
    <message>
        <source>Video Capture is only available on Simulation and Animation mode.</source>
        <translation>Video yakalama yalnızca simülasyon ve animasyon modunda kullanılabilir.</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>İğne</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Select All with Same Property</source>
        <translation>Aynı özelliğe sahip tümünü seç</translation>
    </message>
    <message>
        <source>Activate Avatar</source>
        <translation>Avatarı etkinleştir</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>Avatarı devre dışı bırak</translation>
    </message>
    <message>
        <source>Deactivate Wind</source>
        <translation>Rüzgarı devre dışı bırak</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>Rüzgarı etkinleştir</translation>
    </message>
    <message>
        <source>Deactivate (Pattern Only)</source>
        <translation>Devre dışı bırak (yalnızca kalıp)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>Devre dışı bırak (kalıp &amp;&amp; dikiş)</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Çöz</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Dondur</translation>
    </message>
    <message>
        <source>Hide 3D Pattern</source>
        <translation>3D kalıbı gizle</translation>
    </message>
    <message>
        <source>Show 3D Pattern</source>
        <translation>3D kalıbı göster</translation>
    </message>
    <message>
        <source>Show Texture Repeat Grid</source>
        <translation>Doku tekrar ızgarasını göster</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Left Docking Bar</source>
        <translation>Sol yerleştirme çubuğu</translation>
    </message>
    <message>
        <source>Right Docking Bar</source>
        <translation>Sağ yerleştirme çubuğu</translation>
    </message>
    <message>
        <source> (Show)</source>
        <translation> (Göster)</translation>
    </message>
    <message>
        <source>Open / Close</source>
        <translation>Aç / kapat</translation>
    </message>
    <message>
        <source>Show / Hide</source>
        <translation>Göster / gizle</translation>
    </message>
    <message>
        <source>Comment mode only.</source>
        <translation>Yalnızca yorum modu.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Yatay çevir</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Dikey çevir</translation>
    </message>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>Değişiklikleri uygulamak için programı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Izgarayı göster</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Delete Seam Tape</source>
        <translation>Dikiş bandını sil</translation>
    </message>
    <message>
        <source>Add Seam Tape</source>
        <translation>Dikiş bandı ekle</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    Devre dışı bırak (yalnızca kalıp)</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    Devre dışı bırak (kalıp &amp;&amp; dikiş)</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    Dondur</translation>
    </message>
    <message>
        <source>    Flat</source>
        <translation>    Düz</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    Güçlendir</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    Dörtgenleştir</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    Üçgenleştir</translation>
    </message>
    <message>
        <source>    Curved</source>
        <translation>    Eğri</translation>
    </message>
    <message>
        <source>    Activate</source>
        <translation>    Etkinleştir</translation>
    </message>
    <message>
        <source>    Unfreeze</source>
        <translation>    Çöz</translation>
    </message>
    <message>
        <source>    Unstrengthen</source>
        <translation>    Güçlendirmeyi kaldır</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Devre dışı bırak</translation>
    </message>
    <message>
        <source>Quadrangulate</source>
        <translation>Dörtgenleştir</translation>
    </message>
    <message>
        <source>Triangulate</source>
        <translation>Üçgenleştir</translation>
    </message>
    <message>
        <source>Simulation Quality changed to &quot;Complete&quot; for high quality animation.</source>
        <translation>Yüksek kaliteli animasyon için simülasyon kalitesi &quot;Tam&quot; olarak değiştirildi.</translation>
    </message>
    <message>
        <source>Please arrange the patterns within the designated dimensions of the fabric.</source>
        <translation>Lütfen kalıpları kumaşın belirlenen boyutları içine yerleştirin.</translation>
    </message>
    <message>
        <source>Animation is currently being recorded. Changing to the selected mode will stop the recording. Would you like to proceed?</source>
        <translation>Şu anda animasyon kaydediliyor. Seçilen moda geçmek kaydı durdurur. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>This feature is only available in Animation mode. Go to Animation mode?</source>
        <translation>Bu özellik yalnızca animasyon modunda kullanılabilir. Animasyon moduna geçilsin mi?</translation>
    </message>
    <message>
        <source>This feature is only available in Comment mode.  Go to Comment mode?</source>
        <translation>Bu özellik yalnızca yorum modunda kullanılabilir.  Yorum moduna geçilsin mi?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Arrangement Point</source>
        <translation>Yerleşim noktası</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>Yerleşim hacmi</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Another job is still running. Open the file once it has finished.</source>
        <translation>Başka bir iş hâlâ çalışıyor. Dosyayı iş bittikten sonra açın.</translation>
    </message>
    <message>
        <source>File not found - </source>
        <translation>Dosya bulunamadı - </translation>
    </message>
    <message>
        <source>Importing AMX</source>
        <translation>AMX içe aktarılıyor</translation>
    </message>
    <message>
        <source>Importing DXF</source>
        <translation>DXF içe aktarılıyor</translation>
    </message>
    <message>
        <source>No Avatars found.</source>
        <translation>Avatar bulunamadı.</translation>
    </message>
    <message>
        <source>Load Pose Type</source>
        <translation>Poz yükleme türü</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Sürüm: </translation>
    </message>
    <message>
        <source>No Project file (ZPRJ) specified. Please specify the correct Project file path in the User Settings menu.</source>
        <translation>Proje dosyası (ZPRJ) belirtilmedi. Lütfen kullanıcı ayarlarında doğru proje dosyası yolunu belirtin.</translation>
    </message>
    <message>
        <source>Autosave file exists. Do you want to recover the Autosave file?</source>
        <translation>Otomatik kayıt dosyası var. Otomatik kayıt dosyası kurtarılsın mı?</translation>
    </message>
    <message>
        <source>Failed to save Project file: no temporary folder could be made.</source>
        <translation>Proje dosyası kaydedilemedi: geçici klasör oluşturulamadı.</translation>
    </message>
    <message>
        <source>Failed to save ZPRJ file</source>
        <translation>ZPRJ dosyası kaydedilemedi</translation>
    </message>
    <message>
        <source>These parts could not be written:</source>
        <translation>Şu bölümler yazılamadı:</translation>
    </message>
    <message>
        <source>Failed to save Project file during compression</source>
        <translation>Proje dosyası sıkıştırma sırasında kaydedilemedi</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved project:</source>
        <translation>Şu dosyalar bulunamadı ve kaydedilen projeye alınmadı:</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file.</source>
        <translation>Küçük resim dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>Failed to save ZPrj file - </source>
        <translation>ZPrj dosyası kaydedilemedi - </translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>Özellik düzenleyici</translation>
    </message>
    <message>
        <source>Only the last Avatar added will be saved. To save all Avatars, save as a Project file.</source>
        <translation>Yalnızca en son eklenen avatar kaydedilir. Tüm avatarları kaydetmek için proje dosyası olarak kaydedin.</translation>
    </message>
    <message>
        <source>Saving %1 is not available yet.</source>
        <translation>%1 kaydetme henüz kullanılamıyor.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>No write permission. Are you going to move on User Folder</source>
        <translation>Yazma izni yok. Kullanıcı klasörüne geçilsin mi?</translation>
    </message>
    <message>
        <source>No animation data found.</source>
        <translation>Animasyon verisi bulunamadı.</translation>
    </message>
    <message>
        <source>Invalid Play Region. Reenter the start and end time.</source>
        <translation>Geçersiz oynatma aralığı. Başlangıç ve bitiş zamanını yeniden girin.</translation>
    </message>
    <message>
        <source>The animation was recorded for a garment with other vertex counts and cannot be exported.</source>
        <translation>Animasyon başka köşe sayılarına sahip bir giysi için kaydedildi ve dışa aktarılamaz.</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Kayıt klasörü</translation>
    </message>
    <message>
        <source>No animation data.</source>
        <translation>Animasyon verisi yok.</translation>
    </message>
    <message>
        <source>Failed to save images.</source>
        <translation>Görüntüler kaydedilemedi.</translation>
    </message>
    <message>
        <source>Exporting LXO</source>
        <translation>LXO dışa aktarılıyor</translation>
    </message>
    <message>
        <source>Failed to export LXO.</source>
        <translation>LXO dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>No Avatar Data</source>
        <translation>Avatar verisi yok</translation>
    </message>
    <message>
        <source>Save Avatar</source>
        <translation>Avatarı kaydet</translation>
    </message>
    <message>
        <source>Select Avatar</source>
        <translation>Avatar seç</translation>
    </message>
    <message>
        <source>Failed to save ZFAB file.</source>
        <translation>ZFAB dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>Failed to save SEW file.</source>
        <translation>SEW dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>Failed to save SST file.</source>
        <translation>SST dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>Failed to save BTN file.</source>
        <translation>BTN dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>Failed to save. No patterns.</source>
        <translation>Kaydedilemedi. Kalıp yok.</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file</source>
        <translation>Küçük resim dosyası kaydedilemedi</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>Görüntü kaydedilemedi</translation>
    </message>
    <message>
        <source>File not saved. Do you want to save?</source>
        <translation>Dosya kaydedilmedi. Kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>No write permission.</source>
        <translation>Yazma izni yok.</translation>
    </message>
    <message>
        <source>Exporting DXF</source>
        <translation>DXF dışa aktarılıyor</translation>
    </message>
    <message>
        <source>Failed to open. No Avatar.</source>
        <translation>Açılamadı. Avatar yok.</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Beden değiştir</translation>
    </message>
    <message>
        <source>Set demarcation Line.</source>
        <translation>Ayırma çizgisini belirleyin.</translation>
    </message>
    <message>
        <source>Insert only number</source>
        <translation>Yalnızca sayı girin</translation>
    </message>
    <message>
        <source>Snapshot is only available when the 3D window is displayed.</source>
        <translation>Anlık görüntü yalnızca 3D pencere görüntülenirken kullanılabilir.</translation>
    </message>
    <message>
        <source>Saving Image</source>
        <translation>Görüntü kaydediliyor</translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation>Anlık görüntü %1 konumuna kaydedilemedi.</translation>
    </message>
    <message>
        <source>Composition Image</source>
        <translation>Birleşik görüntü</translation>
    </message>
    <message>
        <source>The turntable page has no file name.</source>
        <translation>Döner tabla sayfasının dosya adı yok.</translation>
    </message>
    <message>
        <source>Failed to create the folder %1.</source>
        <translation>%1 klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>The frame size %1 x %2 is too small.</source>
        <translation>%1 x %2 kare boyutu çok küçük.</translation>
    </message>
    <message>
        <source>Saving Turntable</source>
        <translation>Döner tabla kaydediliyor</translation>
    </message>
    <message>
        <source>Failed to copy %1.</source>
        <translation>%1 kopyalanamadı.</translation>
    </message>
    <message>
        <source>Failed to render the frame %1 of the turntable.</source>
        <translation>Döner tablanın %1 karesi işlenemedi.</translation>
    </message>
    <message>
        <source>Failed to save %1.</source>
        <translation>%1 kaydedilemedi.</translation>
    </message>
    <message>
        <source>This program has no reader for TCO files.</source>
        <translation>Bu programın TCO dosyaları için okuyucusu yok.</translation>
    </message>
    <message>
        <source>This program has no reader for Gerber, Lectra and Optitex files: export the pattern from that program as DXF-AAMA and import that.</source>
        <translation>Bu programın Gerber, Lectra ve Optitex dosyaları için okuyucusu yok: kalıbı o programdan DXF-AAMA olarak dışa aktarıp onu içe aktarın.</translation>
    </message>
    <message>
        <source>LXO scenes are written for the external renderer: this program has no reader that brings one into the scene.</source>
        <translation>LXO sahneleri harici işleyici için yazılır: bu programda birini sahneye getiren bir okuyucu yok.</translation>
    </message>
    <message>
        <source>Stitch and seam allowance presets are chosen on the property page of a stitch or a seam allowance.</source>
        <translation>Dikiş ve dikiş payı hazır ayarları, bir dikişin ya da dikiş payının özellik sayfasında seçilir.</translation>
    </message>
    <message>
        <source>This program has no reader for files of this kind.</source>
        <translation>Bu programın bu tür dosyalar için okuyucusu yok.</translation>
    </message>
    <message>
        <source>This topstitch style is in the style list already.</source>
        <translation>Bu çıma dikişi stili stil listesinde zaten var.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>%1 konumuna dışa aktarıldı.</translation>
    </message>
    <message>
        <source>Exported %1 files, %2 to %3.</source>
        <translation>%1 dosya dışa aktarıldı, %2 - %3.</translation>
    </message>
    <message>
        <source>Failed to save PacX file.</source>
        <translation>PacX dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>Save Image File</source>
        <translation>Görüntü dosyasını kaydet</translation>
    </message>
    <message>
        <source>There is nothing to export: no garment piece or shape with a surface is chosen. No file was written.</source>
        <translation>Dışa aktarılacak bir şey yok: yüzeyi olan hiçbir giysi parçası ya da şekil seçili değil. Hiçbir dosya yazılmadı.</translation>
    </message>
    <message>
        <source>Written before that: %1</source>
        <translation>Bundan önce yazılanlar: %1</translation>
    </message>
    <message>
        <source>Also written beside it: %1</source>
        <translation>Yanına ayrıca yazılanlar: %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ve %1 dosya daha</translation>
    </message>
    <message>
        <source>The export also writes these files beside %1, and they already exist:
%2
Do you want to replace them?</source>
        <translation>Dışa aktarma, %1 dosyasının yanına bu dosyaları da yazar ve bunlar zaten var:
%2
Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>%1 dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>Yüklenemedi. Dosya bozuk.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>Oradaki dosya olduğu gibi korunur.</translation>
    </message>
    <message numerus="yes">
        <source>%n more command line(s) of later starts were refused as well.</source>
        <translation>
            <numerusform>Sonraki başlatmaların %n komut satırı daha reddedildi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n command line(s) of later starts were not kept: they came while %1 others waited.</source>
        <translation>
            <numerusform>Sonraki başlatmaların %n komut satırı saklanmadı: %1 diğeri beklerken geldiler.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to read the Camera Projection file.</source>
        <translation>Kamera Projeksiyonu dosyası okunamadı.</translation>
    </message>
    <message>
        <source>Failed to read the Camera Transformation file.</source>
        <translation>Kamera Dönüşümü dosyası okunamadı.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first file the command line names was opened: %n other file(s) were not.</source>
        <translation>
            <numerusform>Yalnızca komut satırının adını verdiği ilk dosya açıldı: diğer %n dosya açılmadı.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Are you going to move on User Folder</source>
        <translation>%1 klasörü yok. Kullanıcı klasörüne geçilsin mi?</translation>
    </message>
    <message>
        <source>The demarcation line needs a number, not &quot;%1&quot;. It stays at %2.</source>
        <translation>Ayırma çizgisi bir sayı gerektirir, &quot;%1&quot; değil. %2 olarak kalır.</translation>
    </message>
    <message>
        <source>The garment has no pattern pieces, so it was left out of the saved project: its fabrics, colorways and styles are not in the file. A project keeps the garment once it has a pattern piece.</source>
        <translation>Giysinin kalıp parçası olmadığından kaydedilen projeye alınmadı: kumaşları, renk varyasyonları ve stilleri dosyada yok. Bir proje, kalıp parçası olduğu anda giysiyi saklar.</translation>
    </message>
    <message>
        <source>There is nothing to export: the garment has no pattern pieces. No file was written.</source>
        <translation>Dışa aktarılacak bir şey yok: giysinin hiç kalıp parçası yok. Hiçbir dosya yazılmadı.</translation>
    </message>
    <message>
        <source>The picture is too large to be held in memory.</source>
        <translation>Resim bellekte tutulamayacak kadar büyük.</translation>
    </message>
    <message>
        <source>A view&apos;s picture could not be rendered or read back.</source>
        <translation>Bir görünümün resmi oluşturulamadı veya geri okunamadı.</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodiClass</name>
    <message>
        <source>Scene</source>
        <translation>Sahne</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Kumaş</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>Dikiş stili</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Düğme</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>İlik</translation>
    </message>
    <message>
        <source>A-Point</source>
        <translation>Y-Noktası</translation>
    </message>
    <message>
        <source>A-BV</source>
        <translation>Y-Hacmi</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Ölç</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>Giysi</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Textile Coordination</source>
        <translation>Tekstil koordinasyonu</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proje</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Kalıp</translation>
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
        <translation>Poz</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Joint Motion</source>
        <translation>Eklem hareketi</translation>
    </message>
    <message>
        <source>Camera Projection</source>
        <translation>Kamera izdüşümü</translation>
    </message>
    <message>
        <source>Camera Transformation</source>
        <translation>Kamera dönüşümü</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projeyi kaydet</translation>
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
        <translation>Yüzey dokuları</translation>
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
        <translation>Animasyon</translation>
    </message>
    <message>
        <source>    Maya Cache</source>
        <translation>    Maya önbelleği</translation>
    </message>
    <message>
        <source>    Point Cache 2</source>
        <translation>    Nokta önbelleği 2</translation>
    </message>
    <message>
        <source>    MDD Cache (Standard)</source>
        <translation>    MDD önbelleği (standart)</translation>
    </message>
    <message>
        <source>    MDD Cache (Maya/3ds Max)</source>
        <translation>    MDD önbelleği (Maya/3ds Max)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>OBJ To Garment</source>
        <translation>OBJ&apos;den giysiye</translation>
    </message>
    <message>
        <source>Pattern Outlines (DXF)</source>
        <translation>Kalıp dış hatları (DXF)</translation>
    </message>
    <message>
        <source>OBJ (Selected)</source>
        <translation>OBJ (seçili)</translation>
    </message>
    <message>
        <source>LXO</source>
        <translation>LXO</translation>
    </message>
    <message>
        <source>    OBJ Sequence</source>
        <translation>    OBJ dizisi</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>3D pencere</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>Çoklu görünüm</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>Döner tabla</translation>
    </message>
    <message>
        <source>Free View</source>
        <translation>Serbest görünüm</translation>
    </message>
    <message>
        <source>Turntable For Web</source>
        <translation>Web için döner tabla</translation>
    </message>
    <message>
        <source>Garment Info</source>
        <translation>Giysi bilgisi</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Simüle et</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Select/Move</source>
        <translation>Seç/taşı</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Select Mesh (Box)</source>
        <translation>Ağ seç (kutu)</translation>
    </message>
    <message>
        <source>Select Mesh (Lasso)</source>
        <translation>Ağ seç (kement)</translation>
    </message>
    <message>
        <source>Roll Up Horizontally</source>
        <translation>Yatay sar</translation>
    </message>
    <message>
        <source>Roll Up Vertically</source>
        <translation>Dikey sar</translation>
    </message>
    <message>
        <source>Pin (Box)</source>
        <translation>İğnele (kutu)</translation>
    </message>
    <message>
        <source>Pin (Lasso)</source>
        <translation>İğnele (kement)</translation>
    </message>
    <message>
        <source>Delete Selected Pin</source>
        <translation>Seçili iğneyi sil</translation>
    </message>
    <message>
        <source>Delete All Pins</source>
        <translation>Tüm iğneleri sil</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Attach Pin To Avatar</source>
        <translation>İğneyi avatara tuttur</translation>
    </message>
    <message>
        <source>Attach All Pins To Avatar</source>
        <translation>Tüm iğneleri avatara tuttur</translation>
    </message>
    <message>
        <source>Detach Pin From Avatar</source>
        <translation>İğneyi avatardan ayır</translation>
    </message>
    <message>
        <source>Detach All Pins From Avatar</source>
        <translation>Tüm iğneleri avatardan ayır</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Ütüle</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    Devre dışı bırak (yalnızca kalıp)</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    Devre dışı bırak (kalıp &amp;&amp; dikiş)</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    Dondur</translation>
    </message>
    <message>
        <source>    UnFreeze</source>
        <translation>    Çöz</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    Güçlendir</translation>
    </message>
    <message>
        <source>Strengthen</source>
        <translation>Güçlendir</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    Dörtgenleştir</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    Üçgenleştir</translation>
    </message>
    <message>
        <source>    Flip Normal</source>
        <translation>    Normali çevir</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Yerleşim</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (All)</source>
        <translation>    2D yerleşimi sıfırla (tümü)</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (Selected)</source>
        <translation>    2D yerleşimi sıfırla (seçili)</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (All)</source>
        <translation>    3D yerleşimi sıfırla (tümü)</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (Selected)</source>
        <translation>    3D yerleşimi sıfırla (seçili)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>    Flip Horizontally</source>
        <translation>    Yatay çevir</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>    Flip Vertically</source>
        <translation>    Dikey çevir</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>    Arrange As Flat</source>
        <translation>    Düz yerleştir</translation>
    </message>
    <message>
        <source>    Flip Wrap Direction</source>
        <translation>    Sarma yönünü çevir</translation>
    </message>
    <message>
        <source>    Superimpose (Under)</source>
        <translation>    Üst üste bindir (alta)</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>    Superimpose (Over)</source>
        <translation>    Üst üste bindir (üste)</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>    Superimpose (Side)</source>
        <translation>    Üst üste bindir (yana)</translation>
    </message>
    <message>
        <source>    Glue</source>
        <translation>    Yapıştır (yüzeye)</translation>
    </message>
    <message>
        <source>    Fold Arrangement</source>
        <translation>    Katlı yerleşim</translation>
    </message>
    <message>
        <source>Delete All Avatars</source>
        <translation>Tüm avatarları sil</translation>
    </message>
    <message>
        <source>Delete All Scenes/Props</source>
        <translation>Tüm sahneleri/nesneleri sil</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>Avatarı devre dışı bırak</translation>
    </message>
    <message>
        <source>Edit Avatar Tape</source>
        <translation>Avatar mezurasını düzenle</translation>
    </message>
    <message>
        <source>Linear Avatar Tape</source>
        <translation>Doğrusal avatar mezurası</translation>
    </message>
    <message>
        <source>Circumference Avatar Tape</source>
        <translation>Çevre avatar mezurası</translation>
    </message>
    <message>
        <source>Fit All Tapes To Avatar</source>
        <translation>Tüm mezuraları avatara uydur</translation>
    </message>
    <message>
        <source>Attach To Avatar Tape</source>
        <translation>Avatar mezurasına tuttur</translation>
    </message>
    <message>
        <source>Edit Measurement</source>
        <translation>Ölçüyü düzenle</translation>
    </message>
    <message>
        <source>Basic Tape Measurement</source>
        <translation>Temel mezura ölçüsü</translation>
    </message>
    <message>
        <source>Surface Tape Measurement</source>
        <translation>Yüzey mezura ölçüsü</translation>
    </message>
    <message>
        <source>Height Measurement</source>
        <translation>Yükseklik ölçüsü</translation>
    </message>
    <message>
        <source>Basic Circumference Measurement</source>
        <translation>Temel çevre ölçüsü</translation>
    </message>
    <message>
        <source>Surface Circumference Measurement</source>
        <translation>Yüzey çevre ölçüsü</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>Avatar düzenleyici</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>Avatar beden yükleyici</translation>
    </message>
    <message>
        <source>Reset Joints</source>
        <translation>Eklemleri sıfırla</translation>
    </message>
    <message>
        <source>Play Motion</source>
        <translation>Hareketi oynat</translation>
    </message>
    <message>
        <source>Avatar Properties</source>
        <translation>Avatar özellikleri</translation>
    </message>
    <message>
        <source>Create 3D Body Model</source>
        <translation>3D vücut modeli oluştur</translation>
    </message>
    <message>
        <source>Edit Grainline</source>
        <translation>Boy ipliğini düzenle</translation>
    </message>
    <message>
        <source>Set Sublayer</source>
        <translation>Alt katman ayarla</translation>
    </message>
    <message>
        <source>Refresh Patterns</source>
        <translation>Kalıpları yenile</translation>
    </message>
    <message>
        <source>Edit Pattern</source>
        <translation>Kalıbı düzenle</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Transform Pattern</source>
        <translation>Kalıbı dönüştür</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Edit Curvature</source>
        <translation>Eğriliği düzenle</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Edit Curve Point</source>
        <translation>Eğri noktasını düzenle</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Add Point/Split Line</source>
        <translation>Nokta ekle/çizgiyi böl</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Edit Round Corner</source>
        <translation>Yuvarlak köşeyi düzenle</translation>
    </message>
    <message>
        <source>Convert to Curve Point</source>
        <translation>Eğri noktasına dönüştür</translation>
    </message>
    <message>
        <source>Convert to Segment Point</source>
        <translation>Bölüm noktasına dönüştür</translation>
    </message>
    <message>
        <source>Offset As Internal Line</source>
        <translation>İç çizgi olarak ötele</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>Katı aç</translation>
    </message>
    <message>
        <source>Mirror Paste</source>
        <translation>Ayna yapıştır</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Copy As Pattern</source>
        <translation>Kalıp olarak kopyala</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Copy As Internal Shape</source>
        <translation>İç şekil olarak kopyala</translation>
    </message>
    <message>
        <source>Layer Clone</source>
        <translation>Katman klonla</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Sew</source>
        <translation>Kes &amp;&amp; dik</translation>
    </message>
    <message>
        <source>Symmetric Merge</source>
        <translation>Simetrik birleştir</translation>
    </message>
    <message>
        <source>Remove Symmetry</source>
        <translation>Simetriyi kaldır</translation>
    </message>
    <message>
        <source>Symmetric Paste</source>
        <translation>Simetrik yapıştır</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Yatay çevir</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Dikey çevir</translation>
    </message>
    <message>
        <source>Delete All Baselines</source>
        <translation>Tüm temel çizgileri sil</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Çokgen</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Daire</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Internal Polygon/Line</source>
        <translation>İç çokgen/çizgi</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Internal Rectangle</source>
        <translation>İç dikdörtgen</translation>
    </message>
    <message>
        <source>Internal Circle</source>
        <translation>İç daire</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Dart</source>
        <translation>Pens</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>İzle</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Trace As Pattern</source>
        <translation>Kalıp olarak izle</translation>
    </message>
    <message>
        <source>Trace As Internal Shape</source>
        <translation>İç şekil olarak izle</translation>
    </message>
    <message>
        <source>Lock All Patterns</source>
        <translation>Tüm kalıpları kilitle</translation>
    </message>
    <message>
        <source>Lock All Internal Lines</source>
        <translation>Tüm iç çizgileri kilitle</translation>
    </message>
    <message>
        <source>Lock All Internal Shapes</source>
        <translation>Tüm iç şekilleri kilitle</translation>
    </message>
    <message>
        <source>    Clockwise (45º)</source>
        <translation>    Saat yönünde (45º)</translation>
    </message>
    <message>
        <source>    Clockwise (90º)</source>
        <translation>    Saat yönünde (90º)</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (45º)</source>
        <translation>    Saat yönünün tersine (45º)</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (90º)</source>
        <translation>    Saat yönünün tersine (90º)</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Öne getir</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>En öne getir</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Geriye gönder</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>En arkaya gönder</translation>
    </message>
    <message>
        <source>Edit Sewing</source>
        <translation>Dikişi düzenle</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Segment Sewing</source>
        <translation>Bölüm dikişi</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Free Sewing</source>
        <translation>Serbest dikiş</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>1 To N Segment Sewing</source>
        <translation>1&apos;e N bölüm dikişi</translation>
    </message>
    <message>
        <source>1 To N Free Sewing</source>
        <translation>1&apos;e N serbest dikiş</translation>
    </message>
    <message>
        <source>Check Sewing Length</source>
        <translation>Dikiş uzunluğunu denetle</translation>
    </message>
    <message>
        <source>Reverse Sewing</source>
        <translation>Dikişi ters çevir</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Activate Sewing (Selected)</source>
        <translation>Dikişi etkinleştir (seçili)</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Selected)</source>
        <translation>Dikişi devre dışı bırak (seçili)</translation>
    </message>
    <message>
        <source>Activate Sewing (All)</source>
        <translation>Dikişi etkinleştir (tümü)</translation>
    </message>
    <message>
        <source>Edit Basting</source>
        <translation>Teyeli düzenle</translation>
    </message>
    <message>
        <source>Tack</source>
        <translation>Teyelle</translation>
    </message>
    <message>
        <source>Tack On Avatar</source>
        <translation>Avatara teyelle</translation>
    </message>
    <message>
        <source>Add Point To Pattern On Start</source>
        <translation>Başlangıçta kalıba nokta ekle</translation>
    </message>
    <message>
        <source>Add Point To Pattern On End</source>
        <translation>Sonda kalıba nokta ekle</translation>
    </message>
    <message>
        <source>Assign To New Stitch Style</source>
        <translation>Yeni dikiş stiline ata</translation>
    </message>
    <message>
        <source>Freeform Pen</source>
        <translation>Serbest kalem</translation>
    </message>
    <message>
        <source>Poly Pen</source>
        <translation>Çokgen kalem</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>Dikiş bandı</translation>
    </message>
    <message>
        <source>Reset To Basic Fabric</source>
        <translation>Temel kumaşa sıfırla</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>Yeni kumaşa ata</translation>
    </message>
    <message>
        <source>Transform 2D Texture</source>
        <translation>2D dokuyu dönüştür</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Transform 3D Texture</source>
        <translation>3D dokuyu dönüştür</translation>
    </message>
    <message>
        <source>Texture Snapshot</source>
        <translation>Doku anlık görüntüsü</translation>
    </message>
    <message>
        <source>Delete Texture</source>
        <translation>Dokuyu sil</translation>
    </message>
    <message>
        <source>Flip Texture Horizontally</source>
        <translation>Dokuyu yatay çevir</translation>
    </message>
    <message>
        <source>Flip Texture Vertically</source>
        <translation>Dokuyu dikey çevir</translation>
    </message>
    <message>
        <source>Refresh Textures</source>
        <translation>Dokuları yenile</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Graphic (2D Pattern)</source>
        <translation>Grafik (2D kalıp)</translation>
    </message>
    <message>
        <source>Graphic (3D Pattern)</source>
        <translation>Grafik (3D kalıp)</translation>
    </message>
    <message>
        <source>Duplicate To Symmetric Pattern</source>
        <translation>Simetrik kalıba çoğalt</translation>
    </message>
    <message>
        <source>Select/Move Button</source>
        <translation>Düğme seç/taşı</translation>
    </message>
    <message>
        <source>Fasten Button</source>
        <translation>Düğmeyi ilikle</translation>
    </message>
    <message>
        <source>Edit Piping</source>
        <translation>Biyeyi düzenle</translation>
    </message>
    <message>
        <source>Piping</source>
        <translation>Biye</translation>
    </message>
    <message>
        <source>Edit Topstitch</source>
        <translation>Çıma dikişini düzenle</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Segment Topstitch</source>
        <translation>Bölüm çıma dikişi</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Free Topstitch</source>
        <translation>Serbest çıma dikişi</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Edit UV</source>
        <translation>UV düzenle</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Go To Start</source>
        <translation>Başa git</translation>
    </message>
    <message>
        <source>Go To End</source>
        <translation>Sona git</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Tekrarla</translation>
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
        <translation>Kare adımı</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Gerçek zaman</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>İşle</translation>
    </message>
    <message>
        <source>Format Background</source>
        <translation>Arka plan biçimi</translation>
    </message>
    <message>
        <source>Show 3D Grid</source>
        <translation>3D ızgarayı göster</translation>
    </message>
    <message>
        <source>Show 2D Grid</source>
        <translation>2D ızgarayı göster</translation>
    </message>
    <message>
        <source>Show 3D Shadow</source>
        <translation>3D gölgeyi göster</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Izgarayı göster</translation>
    </message>
    <message>
        <source>Show Light Controller</source>
        <translation>Işık denetleyicisini göster</translation>
    </message>
    <message>
        <source>Show Wind Controller</source>
        <translation>Rüzgar denetleyicisini göster</translation>
    </message>
    <message>
        <source>Show Camera</source>
        <translation>Kamerayı göster</translation>
    </message>
    <message>
        <source>Show Frame Rate </source>
        <translation>Kare hızını göster </translation>
    </message>
    <message>
        <source>Show 3D Garment Window Size</source>
        <translation>3D giysi penceresi boyutunu göster</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Sırt</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>3/4 görünüm</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>1:1 View</source>
        <translation>1:1 görünüm</translation>
    </message>
    <message>
        <source>Focus Zoom</source>
        <translation>Odak yakınlaştırma</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Zoom Extents All</source>
        <translation>Tümünü sığdır</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Hide Pattern</source>
        <translation>Kalıbı gizle</translation>
    </message>
    <message>
        <source>Shift+Q</source>
        <translation>Shift+Q</translation>
    </message>
    <message>
        <source>Show All 3D Patterns</source>
        <translation>Tüm 3D kalıpları göster</translation>
    </message>
    <message>
        <source>Shift+W</source>
        <translation>Shift+W</translation>
    </message>
    <message>
        <source>Show Garment</source>
        <translation>Giysiyi göster</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>Show Pressure Points</source>
        <translation>Basınç noktalarını göster</translation>
    </message>
    <message>
        <source>Show Pins</source>
        <translation>İğneleri göster</translation>
    </message>
    <message>
        <source>Show Pattern Names</source>
        <translation>Kalıp adlarını göster</translation>
    </message>
    <message>
        <source>Show Internal Lines</source>
        <translation>İç çizgileri göster</translation>
    </message>
    <message>
        <source>Show Bond/Skive</source>
        <translation>Yapıştırma/tıraşlamayı göster</translation>
    </message>
    <message>
        <source>Show Chalk Lines</source>
        <translation>Tebeşir çizgilerini göster</translation>
    </message>
    <message>
        <source>Show Pattern Name</source>
        <translation>Kalıp adını göster</translation>
    </message>
    <message>
        <source>Show Annotation</source>
        <translation>Açıklamayı göster</translation>
    </message>
    <message>
        <source>Show Base Line</source>
        <translation>Temel çizgiyi göster</translation>
    </message>
    <message>
        <source>Show Line Length</source>
        <translation>Çizgi uzunluğunu göster</translation>
    </message>
    <message>
        <source>Shift+Z</source>
        <translation>Shift+Z</translation>
    </message>
    <message>
        <source>Show Mesh</source>
        <translation>Ağı göster</translation>
    </message>
    <message>
        <source>Show Picking Point</source>
        <translation>Tutma noktasını göster</translation>
    </message>
    <message>
        <source>Show Grainline</source>
        <translation>Boy ipliğini göster</translation>
    </message>
    <message>
        <source>Show Seam Allowance</source>
        <translation>Dikiş payını göster</translation>
    </message>
    <message>
        <source>Show UV Guide</source>
        <translation>UV kılavuzunu göster</translation>
    </message>
    <message>
        <source>Show 2D Sewing</source>
        <translation>2D dikişi göster</translation>
    </message>
    <message>
        <source>Show 2D Sewing Lengths</source>
        <translation>2D dikiş uzunluklarını göster</translation>
    </message>
    <message>
        <source>Show Sewing (Selected)</source>
        <translation>Dikişi göster (seçili)</translation>
    </message>
    <message>
        <source>Hide Sewing (Selected)</source>
        <translation>Dikişi gizle (seçili)</translation>
    </message>
    <message>
        <source>Show Sewing (All)</source>
        <translation>Dikişi göster (tümü)</translation>
    </message>
    <message>
        <source>Show 3D Seam Lines</source>
        <translation>3D dikiş çizgilerini göster</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>Show 3D Threads</source>
        <translation>3D iplikleri göster</translation>
    </message>
    <message>
        <source>Hide Avatar</source>
        <translation>Avatarı gizle</translation>
    </message>
    <message>
        <source>Show All Avatars</source>
        <translation>Tüm avatarları göster</translation>
    </message>
    <message>
        <source>Show Avatar</source>
        <translation>Avatarı göster</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>Show Arrangement Points</source>
        <translation>Yerleşim noktalarını göster</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Show Bounding Volumes</source>
        <translation>Sınırlayıcı hacimleri göster</translation>
    </message>
    <message>
        <source>Show X-Ray Joints</source>
        <translation>Röntgen eklemleri göster</translation>
    </message>
    <message>
        <source>Shift+X</source>
        <translation>Shift+X</translation>
    </message>
    <message>
        <source>Show Avatar Measurements</source>
        <translation>Avatar ölçülerini göster</translation>
    </message>
    <message>
        <source>Show Avatar Tape</source>
        <translation>Avatar mezurasını göster</translation>
    </message>
    <message>
        <source>Show 2D Textures</source>
        <translation>2D dokuları göster</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>Show 2D Topstitches</source>
        <translation>2D çıma dikişlerini göster</translation>
    </message>
    <message>
        <source>Double-Sided Surface</source>
        <translation>Çift yüzlü yüzey</translation>
    </message>
    <message>
        <source>Show Button</source>
        <translation>Düğmeyi göster</translation>
    </message>
    <message>
        <source>Show Piping</source>
        <translation>Biyeyi göster</translation>
    </message>
    <message>
        <source>Show All Pipings</source>
        <translation>Tüm biyeleri göster</translation>
    </message>
    <message>
        <source>Textured Surface</source>
        <translation>Dokulu yüzey</translation>
    </message>
    <message>
        <source>Monochrome Surface</source>
        <translation>Tek renkli yüzey</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Thick Textured Surface</source>
        <translation>Kalın dokulu yüzey</translation>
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
        <translation>Saydam yüzey</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Stress Map</source>
        <translation>Gerilim haritası</translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation>Alt+5</translation>
    </message>
    <message>
        <source>Strain Map</source>
        <translation>Gerinim haritası</translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation>Alt+6</translation>
    </message>
    <message>
        <source>Fit Map</source>
        <translation>Oturma haritası</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Eskiz</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>Simülasyon araç çubuğu</translation>
    </message>
    <message>
        <source>Select Toolbar</source>
        <translation>Seçim araç çubuğu</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>Teyel araç çubuğu</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>Yerleşim araç çubuğu</translation>
    </message>
    <message>
        <source>3D Cloth</source>
        <translation>3D kumaş</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>Hareket araç çubuğu</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>Ölçü araç çubuğu</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>Doku/grafik araç çubuğu</translation>
    </message>
    <message>
        <source>3D Fabric</source>
        <translation>3D kumaş malzemesi</translation>
    </message>
    <message>
        <source>Fold/Press Toolbar</source>
        <translation>Kat/ütü araç çubuğu</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>Düğme araç çubuğu</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>Biye araç çubuğu</translation>
    </message>
    <message>
        <source>Chalk Toolbar</source>
        <translation>Tebeşir araç çubuğu</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>Eskiz araç çubuğu</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>Avatar mezurası araç çubuğu</translation>
    </message>
    <message>
        <source>Avatar Tape</source>
        <translation>Avatar mezurası</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>Kalıp araç çubuğu</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>UV araç çubuğu</translation>
    </message>
    <message>
        <source>SubLayer Toolbar</source>
        <translation>Alt katman araç çubuğu</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>Dikiş araç çubuğu</translation>
    </message>
    <message>
        <source>2D Seam Line</source>
        <translation>2D dikiş çizgisi</translation>
    </message>
    <message>
        <source>Seam Taping ToolBar</source>
        <translation>Dikiş bantlama araç çubuğu</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>Çıma dikişi araç çubuğu</translation>
    </message>
    <message>
        <source>2D Stitch</source>
        <translation>2D dikiş</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>Doku/grafik araç çubuğu</translation>
    </message>
    <message>
        <source>2D Fabric</source>
        <translation>2D kumaş</translation>
    </message>
    <message>
        <source>3D Garment Window</source>
        <translation>3D giysi penceresi</translation>
    </message>
    <message>
        <source>2D Pattern Window</source>
        <translation>2D kalıp penceresi</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>İşleyici</translation>
    </message>
    <message>
        <source>Reset To Default Layout</source>
        <translation>Varsayılan düzene sıfırla</translation>
    </message>
    <message>
        <source>3D Grid Brightness</source>
        <translation>3D ızgara parlaklığı</translation>
    </message>
    <message>
        <source>Snap To Pattern</source>
        <translation>Kalıba yapıştır</translation>
    </message>
    <message>
        <source>Snap To Grid</source>
        <translation>Izgaraya yapıştır</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>Simülasyon özellikleri</translation>
    </message>
    <message>
        <source>Stress/Strain Map Properties</source>
        <translation>Gerilim/gerinim haritası özellikleri</translation>
    </message>
    <message>
        <source>2D Pattern Window Properties</source>
        <translation>2D kalıp penceresi özellikleri</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Screen Coordinate</source>
        <translation>Ekran koordinatı</translation>
    </message>
    <message>
        <source>Local Coordinate</source>
        <translation>Yerel koordinat</translation>
    </message>
    <message>
        <source>World Coordinate</source>
        <translation>Dünya koordinatı</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tam</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Kullanıcı ayarları</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Çince</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonca</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korece</translation>
    </message>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransızca</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>İtalyanca</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Portugues</source>
        <translation>Portekizce</translation>
    </message>
    <message>
        <source>ру́сский</source>
        <translation>ру́сский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arapça</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Tayvan</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Öğretici</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>SSS</translation>
    </message>
    <message>
        <source>Q&amp;&amp;A</source>
        <translation>S&amp;&amp;C</translation>
    </message>
    <message>
        <source>New In VD5</source>
        <translation>VD5&apos;te yeni</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>Yeni özellikler</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Arka plan görüntüsü</translation>
    </message>
    <message>
        <source>Edit 3D Pattern</source>
        <translation>3D kalıbı düzenle</translation>
    </message>
    <message>
        <source>Edit Chalk</source>
        <translation>Tebeşiri düzenle</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>Tebeşir</translation>
    </message>
    <message>
        <source>Seam Line Topstitch</source>
        <translation>Dikiş çizgisi çıması</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>Çoklu seçim</translation>
    </message>
    <message>
        <source>Multiple Pinning</source>
        <translation>Çoklu iğneleme</translation>
    </message>
    <message>
        <source>Circumference Measure</source>
        <translation>Çevre ölçüsü</translation>
    </message>
    <message>
        <source>Basic Circumference Measure</source>
        <translation>Temel çevre ölçüsü</translation>
    </message>
    <message>
        <source>Tape Measure</source>
        <translation>Mezura</translation>
    </message>
    <message>
        <source>Basic Tape Measure</source>
        <translation>Temel mezura</translation>
    </message>
    <message>
        <source>Delete All Pins On Selected Patterns</source>
        <translation>Seçili kalıplardaki tüm iğneleri sil</translation>
    </message>
    <message>
        <source>Create Pin</source>
        <translation>İğne oluştur</translation>
    </message>
    <message>
        <source>Refresh All Pipings</source>
        <translation>Tüm biyeleri yenile</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Button Unlock</source>
        <translation>Düğme kilidini aç</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>Rüzgarı etkinleştir</translation>
    </message>
    <message>
        <source>Wind Properties</source>
        <translation>Rüzgar özellikleri</translation>
    </message>
    <message>
        <source>Delete Sketch</source>
        <translation>Eskizi sil</translation>
    </message>
    <message>
        <source>Delete Sketch Line</source>
        <translation>Eskiz çizgisini sil</translation>
    </message>
    <message>
        <source>Delete Sketch Point</source>
        <translation>Eskiz noktasını sil</translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation>Noktayı sil</translation>
    </message>
    <message>
        <source>Align to X-Axis</source>
        <translation>X eksenine hizala</translation>
    </message>
    <message>
        <source>Align to Y-Axis</source>
        <translation>Y eksenine hizala</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Çizgiyi sil</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Böl</translation>
    </message>
    <message>
        <source>Delete Sewing</source>
        <translation>Dikişi sil</translation>
    </message>
    <message>
        <source>Zoom To Selected</source>
        <translation>Seçime yakınlaştır</translation>
    </message>
    <message>
        <source>Convert To Hole</source>
        <translation>Deliğe dönüştür</translation>
    </message>
    <message>
        <source>Convert To Internal Shape</source>
        <translation>İç şekle dönüştür</translation>
    </message>
    <message>
        <source>Convert to Internal Shape</source>
        <translation>İç şekle dönüştür</translation>
    </message>
    <message>
        <source>Delete All Topstitches</source>
        <translation>Tüm çıma dikişlerini sil</translation>
    </message>
    <message>
        <source>Delete All Stitches</source>
        <translation>Tüm dikişleri sil</translation>
    </message>
    <message>
        <source>Delete Seam Taping</source>
        <translation>Dikiş bandını sil</translation>
    </message>
    <message>
        <source>Particle Distance</source>
        <translation>Parçacık mesafesi</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Katman</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>Kat kuvveti</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>Kat açısı</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>Kat işleme</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>En iyi</translation>
    </message>
    <message>
        <source>Scale Gizmo</source>
        <translation>Ölçek gizmosu</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Red Color</source>
        <translation>Kırmızı renk</translation>
    </message>
    <message>
        <source>Seam Line Color</source>
        <translation>Dikiş çizgisi rengi</translation>
    </message>
    <message>
        <source>Insert Memo</source>
        <translation>Not ekle</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Define as a Preset Button</source>
        <translation>Hazır düğme olarak tanımla</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Baskı önizleme</translation>
    </message>
    <message>
        <source>Avatar/Garment Animation</source>
        <translation>Avatar/giysi animasyonu</translation>
    </message>
    <message>
        <source>Maya Cache (2009 and Below)</source>
        <translation>Maya önbelleği (2009 ve öncesi)</translation>
    </message>
    <message>
        <source>Scenes/Props</source>
        <translation>Sahneler/nesneler</translation>
    </message>
    <message>
        <source>Morph Target</source>
        <translation>Morf hedefi</translation>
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
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>FileSaveToolbar</source>
        <translation>Dosya kaydetme araç çubuğu</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>Dosya kaydet</translation>
    </message>
    <message>
        <source>3D Background Color</source>
        <translation>3D arka plan rengi</translation>
    </message>
    <message>
        <source>Korean Tutorial</source>
        <translation>Korece öğretici</translation>
    </message>
    <message>
        <source>Switching Window</source>
        <translation>Pencere değiştir</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Show Background Image</source>
        <translation>Arka plan görüntüsünü göster</translation>
    </message>
    <message>
        <source>Show Memo</source>
        <translation>Notu göster</translation>
    </message>
    <message>
        <source>Pattern Only</source>
        <translation>Yalnızca kalıp</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Solidify All Patterns</source>
        <translation>Tüm kalıpları katılaştır</translation>
    </message>
    <message>
        <source>Draw Cut Line</source>
        <translation>Kesim çizgisi çiz</translation>
    </message>
    <message>
        <source>Edit Cut Line</source>
        <translation>Kesim çizgisini düzenle</translation>
    </message>
    <message>
        <source>Show Sewing (Pattern)</source>
        <translation>Dikişi göster (kalıp)</translation>
    </message>
    <message>
        <source>Hide Sewing (Pattern)</source>
        <translation>Dikişi gizle (kalıp)</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Pattern)</source>
        <translation>Dikişi devre dışı bırak (kalıp)</translation>
    </message>
    <message>
        <source>Activate Sewing (Pattern)</source>
        <translation>Dikişi etkinleştir (kalıp)</translation>
    </message>
    <message>
        <source>Delete Print Overlay</source>
        <translation>Baskı katmanını sil</translation>
    </message>
    <message>
        <source>Create Stitch On Selected Shapes</source>
        <translation>Seçili şekiller üzerinde dikiş oluştur</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Update Render Page</source>
        <translation>İşleme sayfasını güncelle</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Görüntüyü kaydet</translation>
    </message>
    <message>
        <source>Save Image In Render</source>
        <translation>İşlemedeki görüntüyü kaydet</translation>
    </message>
    <message>
        <source>3D Seam</source>
        <translation>3D dikiş</translation>
    </message>
    <message>
        <source>3D Pattern Edit</source>
        <translation>3D kalıp düzenleme</translation>
    </message>
    <message>
        <source>Sync Toolbar</source>
        <translation>Eşitleme araç çubuğu</translation>
    </message>
    <message>
        <source>2D Line Edit</source>
        <translation>2D çizgi düzenleme</translation>
    </message>
    <message>
        <source>2D Pattern Create</source>
        <translation>2D kalıp oluşturma</translation>
    </message>
    <message>
        <source>2D Hem</source>
        <translation>2D etek baskısı</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakalama</translation>
    </message>
    <message>
        <source>Animation Simulation</source>
        <translation>Animasyon simülasyonu</translation>
    </message>
    <message>
        <source>Animation Object Show</source>
        <translation>Animasyon nesnelerini gösterme</translation>
    </message>
    <message>
        <source>3D Trim Toolbar</source>
        <translation>3D aksesuar araç çubuğu</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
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
        <translation>Eşitle</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Capture in Movie</source>
        <translation>Filme yakala</translation>
    </message>
    <message>
        <source>Activate All Patterns with Seam Lines</source>
        <translation>Dikiş çizgili tüm kalıpları etkinleştir</translation>
    </message>
    <message>
        <source>Show Line Lengths</source>
        <translation>Çizgi uzunluklarını göster</translation>
    </message>
    <message>
        <source>Avatar Size Editor</source>
        <translation>Avatar beden düzenleyici</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Render with HQRender</source>
        <translation>HQRender ile işle</translation>
    </message>
    <message>
        <source>Change To Internal Shape</source>
        <translation>İç şekle çevir</translation>
    </message>
    <message>
        <source>Activate Shown Seam Lines Only </source>
        <translation>Yalnızca görünen dikiş çizgilerini etkinleştir </translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Pattern with Seam Lines</source>
        <translation>Dikiş çizgili kalıp</translation>
    </message>
    <message>
        <source>Freeze Pattern With Seam Lines</source>
        <translation>Dikiş çizgili kalıbı dondur</translation>
    </message>
    <message>
        <source>Activate All Seam Lines</source>
        <translation>Tüm dikiş çizgilerini etkinleştir</translation>
    </message>
    <message>
        <source>Acc File Maker</source>
        <translation>ACC dosyası oluşturucu</translation>
    </message>
    <message>
        <source>set Gizmo Mode</source>
        <translation>gizmo modunu ayarla</translation>
    </message>
    <message>
        <source>Set Gizmo Mode</source>
        <translation>Gizmo modunu ayarla</translation>
    </message>
    <message>
        <source>Free Hem</source>
        <translation>Serbest etek baskısı</translation>
    </message>
    <message>
        <source>Freeze_with Seam Lines</source>
        <translation>Dikiş çizgileriyle dondur</translation>
    </message>
    <message>
        <source>UnFreeze_with Seam Lines</source>
        <translation>Dikiş çizgileriyle çöz</translation>
    </message>
    <message>
        <source>Lasso Cut</source>
        <translation>Kement kesimi</translation>
    </message>
    <message>
        <source>Delete Measure</source>
        <translation>Ölçüyü sil</translation>
    </message>
    <message>
        <source>Create Hem On Selected Shapes</source>
        <translation>Seçili şekiller üzerinde etek baskısı oluştur</translation>
    </message>
    <message>
        <source>Point Selecting Tool</source>
        <translation>Nokta seçme aracı</translation>
    </message>
    <message>
        <source>Point Pinning Tool</source>
        <translation>Nokta iğneleme aracı</translation>
    </message>
    <message>
        <source>Delete Base Line</source>
        <translation>Temel çizgiyi sil</translation>
    </message>
    <message>
        <source>Multple Property Window</source>
        <translation>Çoklu özellik penceresi</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Save Group Stitch</source>
        <translation>Dikiş grubunu kaydet</translation>
    </message>
    <message>
        <source>Show Grain Line</source>
        <translation>Boy ipliğini göster</translation>
    </message>
    <message>
        <source>Edit Placement on Fabric</source>
        <translation>Kumaş üzerindeki yerleşimi düzenle</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Wrap Up</source>
        <translation>Yukarı sar</translation>
    </message>
    <message>
        <source>Wrap Down</source>
        <translation>Aşağı sar</translation>
    </message>
    <message>
        <source>Wrap Even</source>
        <translation>Eşit sar</translation>
    </message>
    <message>
        <source>3D Stereo</source>
        <translation>3D stereo</translation>
    </message>
    <message>
        <source>Switch to Edit Tool</source>
        <translation>Düzenleme aracına geç</translation>
    </message>
    <message>
        <source>Cloth Icon</source>
        <translation>Giysi simgesi</translation>
    </message>
    <message>
        <source>Avatar Icon</source>
        <translation>Avatar simgesi</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Anlık görüntü</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Import (Add)</source>
        <translation>İçe aktar (ekle)</translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation>Video yakalama</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Son kullanılanlar</translation>
    </message>
    <message>
        <source>3D Garment</source>
        <translation>3D giysi</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>İğne</translation>
    </message>
    <message>
        <source>    Reverse-Arrange</source>
        <translation>    Ters yerleşim</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Ölçüler</translation>
    </message>
    <message>
        <source>2D Pattern</source>
        <translation>2D kalıp</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kılavuz</translation>
    </message>
    <message>
        <source>Play Speed</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>Oynatma türü</translation>
    </message>
    <message>
        <source>Sewing</source>
        <translation>Dikiş</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Malzemeler</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Doku</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafikler</translation>
    </message>
    <message>
        <source>Topstitch</source>
        <translation>Çıma dikişi</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Görüntü</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>Bakış açısı</translation>
    </message>
    <message>
        <source>Avatar Rendering Style</source>
        <translation>Avatar işleme stili</translation>
    </message>
    <message>
        <source>3D Garment Rendering Style</source>
        <translation>3D giysi işleme stili</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>2D Toolbars</source>
        <translation>2D araç çubukları</translation>
    </message>
    <message>
        <source>3D Toolbars</source>
        <translation>3D araç çubukları</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Pencereler</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>Simülasyon kalitesi</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>Gizmo</translation>
    </message>
    <message>
        <source>Object Browser</source>
        <translation>Nesne tarayıcısı</translation>
    </message>
</context>
<context>
    <name>VideoObject</name>
    <message>
        <source>Making the preview video...</source>
        <translation>Önizleme videosu hazırlanıyor...</translation>
    </message>
    <message>
        <source>can&apos;t save video file. doesn&apos;t have codec.</source>
        <translation>Video dosyası kaydedilemiyor: codec yok.</translation>
    </message>
    <message>
        <source>Saving video...</source>
        <translation>Video kaydediliyor...</translation>
    </message>
</context>
<context>
    <name>WebSitePages</name>
    <message>
        <source>No web site is set for this installation, so the page cannot be opened. An installation names its site with the line &quot;site : &lt;host&gt;&quot; in %1.</source>
        <translation>Bu kurulum için web sitesi ayarlanmamış, bu yüzden sayfa açılamıyor. Bir kurulum sitesini %1 içindeki &quot;site : &lt;host&gt;&quot; satırıyla belirtir.</translation>
    </message>
    <message>
        <source>The address this installation gives for the page is no web address, so the page cannot be opened. The addresses are the lines &quot;key : value&quot; of %1.</source>
        <translation>Bu kurulumun sayfa için verdiği adres bir web adresi değil, bu yüzden sayfa açılamıyor. Adresler %1 içindeki &quot;anahtar : değer&quot; satırlarıdır.</translation>
    </message>
</context>
<context>
    <name>this</name>
    <message>
        <source>Library</source>
        <translation>Kitaplık</translation>
    </message>
</context>
</TS>
