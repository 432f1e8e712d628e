<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AmxLoader</name>
    <message>
        <source>Failed to load Size data.</source>
        <translation>فشل تحميل بيانات المقاس.</translation>
    </message>
    <message>
        <source>Invalid Element type</source>
        <translation>نوع عنصر غير صالح</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>تعذرت قراءة الملف %1:
%2.</translation>
    </message>
</context>
<context>
    <name>AnimationController</name>
    <message>
        <source>Save Animation</source>
        <translation>حفظ الحركة</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>جارٍ تحميل الحركة</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>فشل التحميل. أُنشئ الملف بإصدار أحدث.</translation>
    </message>
    <message>
        <source>Loding Motion</source>
        <translation>جارٍ تحميل الحركة</translation>
    </message>
</context>
<context>
    <name>Arrangement</name>
    <message>
        <source>Flat</source>
        <translation>مسطح</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>منحنٍ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>للأسفل</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>للأعلى</translation>
    </message>
</context>
<context>
    <name>Avatar</name>
    <message>
        <source>There is no avatar to play the motion on.</source>
        <translation>لا يوجد أفاتار لتشغيل الحركة عليه.</translation>
    </message>
    <message>
        <source>No joint of the motion has the name of a joint of the avatar.</source>
        <translation>لا يحمل أي مفصل من مفاصل الحركة اسم مفصل من مفاصل الأفاتار.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>فشل التحميل. أُنشئ الملف بإصدار أحدث.</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>لا يوجد أفاتار مطابق.</translation>
    </message>
    <message>
        <source>Saving Motion</source>
        <translation>جارٍ حفظ الحركة</translation>
    </message>
    <message>
        <source>No Avatar Motion data found.</source>
        <translation>لم يتم العثور على بيانات حركة الأفاتار.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Lower file version. File may not be compatible in this version.</source>
        <translation>إصدار الملف أقدم، وقد لا يكون متوافقًا مع هذا الإصدار.</translation>
    </message>
    <message>
        <source>Failed to load the Pose file because this file is an invalid version.</source>
        <translation>فشل تحميل ملف الوضعية لأن إصدار الملف غير صالح.</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. Invalid file path.</source>
        <translation>فشل تحميل ملف مقاسات الأفاتار. مسار الملف غير صالح.</translation>
    </message>
    <message>
        <source>Failed to load the Avatar Size file. The file was created in a higher version.</source>
        <translation>فشل تحميل ملف مقاسات الأفاتار. أُنشئ الملف بإصدار أحدث.</translation>
    </message>
    <message>
        <source>The file is missing or empty.</source>
        <translation>الملف مفقود أو فارغ.</translation>
    </message>
    <message>
        <source>It holds no skeleton: this is no BVH motion file.</source>
        <translation>لا يحتوي على هيكل عظمي: هذا ليس ملف حركة BVH.</translation>
    </message>
    <message>
        <source>Its motion is cut short or damaged.</source>
        <translation>حركته مقطوعة أو تالفة.</translation>
    </message>
    <message>
        <source>Failed to load. The pose file lists %1 joints; an avatar holds at most %2.</source>
        <translation>فشل التحميل. يسرد ملف الوضعية %1 مفصلًا؛ ويحمل الأفاتار %2 مفصلًا على الأكثر.</translation>
    </message>
</context>
<context>
    <name>AvatarRoot</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. No Body Space data found.</source>
        <translation>فشل حفظ ملف مقاسات الأفاتار. لم يتم العثور على بيانات فضاء الجسم.</translation>
    </message>
    <message>
        <source>Failed to save the Avatar Size file. Main Skin Controller not specified.</source>
        <translation>فشل حفظ ملف مقاسات الأفاتار. لم يتم تحديد متحكم الجلد الرئيسي.</translation>
    </message>
    <message>
        <source>Invalid Avatar Size data.</source>
        <translation>بيانات مقاس الأفاتار غير صالحة.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowAvatarTapeAction</name>
    <message>
        <source>The click took no point of the body, so the circumference tape begun was given up with its points. Click three points on the body to make the tape.</source>
        <translation>لم تأخذ النقرة أي نقطة من الجسم، لذا أُلغي شريط المحيط الذي بدأ مع نقاطه. انقر ثلاث نقاط على الجسم لإنشاء الشريط.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowEditButtonAction</name>
    <message>
        <source>Please select a button style.</source>
        <translation>يرجى اختيار نمط زر.</translation>
    </message>
    <message>
        <source>Please select a buttonhole style.</source>
        <translation>يرجى اختيار نمط عروة.</translation>
    </message>
    <message>
        <source>Fastened buttons/buttonholes cannot be moved.</source>
        <translation>لا يمكن نقل الأزرار/العرى المزرّرة.</translation>
    </message>
</context>
<context>
    <name>AvatarWindowLockAction</name>
    <message>
        <source>Cannot be fastened. Please adjust the bind position.</source>
        <translation>تعذّر التزرير. يرجى ضبط موضع الربط.</translation>
    </message>
</context>
<context>
    <name>ButtonHoleStyle</name>
    <message>
        <source>ButtonHoleStyle GenTexture Fail.</source>
        <translation>ButtonHoleStyle: تعذر إنشاء النسيج.</translation>
    </message>
</context>
<context>
    <name>ButtonStyleBase</name>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>فشل التحميل. أُنشئ الملف بإصدار أحدث.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>يبقى الملف الموجود هناك كما كان.</translation>
    </message>
    <message>
        <source>Failed to save the style file</source>
        <translation>فشل حفظ ملف النمط</translation>
    </message>
    <message>
        <source>Failed to read the Button file. Unzip error</source>
        <translation>تعذرت قراءة ملف الزر. خطأ في فك الضغط</translation>
    </message>
    <message>
        <source> - %1, log=%2</source>
        <translation> - %1، السجل=%2</translation>
    </message>
    <message>
        <source>Failed to read the Buttonhole file - unzip error - %1, log=%2</source>
        <translation>تعذرت قراءة ملف العروة - خطأ في فك الضغط - %1، السجل=%2</translation>
    </message>
    <message>
        <source>Failed to read the Button file - unzip error</source>
        <translation>تعذرت قراءة ملف الزر - خطأ في فك الضغط</translation>
    </message>
    <message>
        <source> - unzip error - %1</source>
        <translation> - خطأ في فك الضغط - %1</translation>
    </message>
</context>
<context>
    <name>ClothController</name>
    <message>
        <source>Representative Vertex List</source>
        <translation>قائمة الرؤوس الممثلة</translation>
    </message>
</context>
<context>
    <name>ColladaLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
    <message>
        <source>Reading COLLADA File</source>
        <translation>جارٍ قراءة ملف COLLADA</translation>
    </message>
    <message>
        <source>Loading Materials</source>
        <translation>جارٍ تحميل الخامات</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>جارٍ تحميل الأشكال</translation>
    </message>
    <message>
        <source>Loading Transformers</source>
        <translation>جارٍ تحميل التحويلات</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>جارٍ تحميل المتحكمات</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>جارٍ بناء مخطط المشهد</translation>
    </message>
    <message>
        <source>Optimizing Geometry</source>
        <translation>جارٍ تحسين الهندسة</translation>
    </message>
    <message>
        <source>Failed to load the COLLADA file.</source>
        <translation>فشل تحميل ملف COLLADA.</translation>
    </message>
    <message>
        <source>The file is empty or cannot be read.</source>
        <translation>الملف فارغ أو تتعذّر قراءته.</translation>
    </message>
    <message>
        <source>Its XML is cut short or not well formed: the file is damaged.</source>
        <translation>بيانات XML فيه مقطوعة أو غير سليمة البنية: الملف تالف.</translation>
    </message>
    <message>
        <source>It holds no scene.</source>
        <translation>لا يحتوي على مشهد.</translation>
    </message>
    <message>
        <source>Its scene names a visual scene the file does not hold.</source>
        <translation>يشير مشهده إلى مشهد مرئي لا يحتويه الملف.</translation>
    </message>
</context>
<context>
    <name>DeformableBodyAnimation</name>
    <message>
        <source>Failed to load Animation file. The garment has different vertex counts.</source>
        <translation>فشل تحميل ملف الحركة. عدد رؤوس الملبس مختلف.</translation>
    </message>
</context>
<context>
    <name>ExportLxo</name>
    <message>
        <source>Complete</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>فشل تصدير %1.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2 was not written.</source>
        <translation>تعذّرت قراءة الصورة %1: لم يُكتب %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be made from %2.</source>
        <translation>تعذّر إنشاء الصورة %1 من %2.</translation>
    </message>
    <message>
        <source>The picture %1 could not be written: %2</source>
        <translation>تعذّرت كتابة الصورة %1: %2</translation>
    </message>
</context>
<context>
    <name>FBXLoader</name>
    <message>
        <source>Create FBX Importer</source>
        <translation>إنشاء مستورد FBX</translation>
    </message>
    <message>
        <source>Failed FBX Importer Initialization</source>
        <translation>فشلت تهيئة مستورد FBX</translation>
    </message>
    <message>
        <source>Create FBX Scene</source>
        <translation>إنشاء مشهد FBX</translation>
    </message>
    <message>
        <source>Failed to load the FBX scene.</source>
        <translation>فشل تحميل مشهد FBX.</translation>
    </message>
    <message>
        <source>Loading Shapes</source>
        <translation>جارٍ تحميل الأشكال</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
    <message>
        <source>Loading Controllers</source>
        <translation>جارٍ تحميل المتحكمات</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>فشل التحميل. لا يحتوي الملف على أي عقد شبكية.</translation>
    </message>
    <message>
        <source>Constructing Scene Graph</source>
        <translation>جارٍ بناء مخطط المشهد</translation>
    </message>
    <message>
        <source>Failed to load. The file is missing.</source>
        <translation>فشل التحميل. الملف مفقود.</translation>
    </message>
    <message>
        <source>Failed to load. The file is empty.</source>
        <translation>فشل التحميل. الملف فارغ.</translation>
    </message>
    <message>
        <source>Failed to load. This is not an FBX file.</source>
        <translation>فشل التحميل. هذا ليس ملف FBX.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file: the FBX file is cut short or damaged.</source>
        <translation>فشل التحميل. الملف تالف: ملف FBX مقطوع أو تالف.</translation>
    </message>
</context>
<context>
    <name>FBXWriter</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>جارٍ تصدير ذاكرة الرؤوس المؤقتة</translation>
    </message>
    <message>
        <source>Vertex Cache Animation file does not exist.</source>
        <translation>ملف حركة ذاكرة الرؤوس المؤقتة غير موجود.</translation>
    </message>
    <message>
        <source>Export Cloth Vertex</source>
        <translation>تصدير رؤوس القماش</translation>
    </message>
    <message>
        <source>Export Cloth Normal</source>
        <translation>تصدير متجهات القماش العمودية</translation>
    </message>
    <message>
        <source>Export Cloth Texture Coordination</source>
        <translation>تصدير إحداثيات خامة القماش</translation>
    </message>
    <message>
        <source>Export Cloth Index</source>
        <translation>تصدير فهارس القماش</translation>
    </message>
    <message>
        <source>Export Avatar Skin</source>
        <translation>تصدير جلد الأفاتار</translation>
    </message>
    <message>
        <source>Export Mesh Vertex Point</source>
        <translation>تصدير رؤوس الشبكة</translation>
    </message>
    <message>
        <source>Export Mesh Normal</source>
        <translation>تصدير متجهات الشبكة العمودية</translation>
    </message>
    <message>
        <source>Export Mesh Texture Coordination</source>
        <translation>تصدير إحداثيات خامة الشبكة</translation>
    </message>
    <message>
        <source>Export Mesh Index</source>
        <translation>تصدير فهارس الشبكة</translation>
    </message>
    <message>
        <source>Export Index</source>
        <translation>تصدير الفهارس</translation>
    </message>
    <message>
        <source>Some names hold control characters or are longer than FBX readers keep (%1 bytes); they are written with _ in place of those characters and cut to that length:
</source>
        <translation>تحتوي بعض الأسماء على محارف تحكم أو تتجاوز الطول الذي تحتفظ به برامج قراءة FBX ‏(%1 بايت)؛ تُكتب مع _ في مكان تلك المحارف وتُقتطع إلى ذلك الطول:
</translation>
    </message>
</context>
<context>
    <name>Fabric</name>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Importing xTex File ...</source>
        <translation>جارٍ استيراد ملف xTex...</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>فشل التحميل. أُنشئ الملف بإصدار أحدث.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>تعذّر إنشاء مجلد مؤقت له.</translation>
    </message>
    <message>
        <source>Failed to read the Fabric file.</source>
        <translation>فشلت قراءة ملف القماش.</translation>
    </message>
</context>
<context>
    <name>FbxCache</name>
    <message>
        <source>The cache file %1 cannot be opened: %2</source>
        <translation>لا يمكن فتح ملف الذاكرة المؤقتة %1: %2</translation>
    </message>
    <message>
        <source>The converted cache %1 cannot be written: %2</source>
        <translation>لا يمكن كتابة الذاكرة المؤقتة المحوّلة %1: %2</translation>
    </message>
    <message>
        <source>The cache file %1 cannot be found.</source>
        <translation>تعذّر العثور على ملف الذاكرة المؤقتة %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The cache file %1 is of no format that can be read.</source>
        <translation>ملف الذاكرة المؤقتة %1 ليس بصيغة قابلة للقراءة.</translation>
    </message>
    <message>
        <source>The Maya cache %1 has no data files.</source>
        <translation>لا تحتوي ذاكرة Maya المؤقتة %1 على ملفات بيانات.</translation>
    </message>
    <message>
        <source>The cache has no channel %1.</source>
        <translation>لا تحتوي الذاكرة المؤقتة على القناة %1.</translation>
    </message>
    <message>
        <source>The point cache holds no samples.</source>
        <translation>لا تحتوي ذاكرة النقاط المؤقتة على عينات.</translation>
    </message>
    <message>
        <source>The cache channel %1 holds no samples.</source>
        <translation>لا تحتوي قناة الذاكرة المؤقتة %1 على عينات.</translation>
    </message>
    <message>
        <source>The point cache has no sample at %1 s.</source>
        <translation>لا تحتوي ذاكرة النقاط المؤقتة على عينة عند %1 ث.</translation>
    </message>
    <message>
        <source>The point cache holds other points than the mesh.</source>
        <translation>تحتوي ذاكرة النقاط المؤقتة على نقاط غير نقاط الشبكة.</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at %2 s.</source>
        <translation>لا تحتوي قناة الذاكرة المؤقتة %1 على عينة عند %2 ث.</translation>
    </message>
    <message>
        <source>The cache channel %1 holds other points than the mesh.</source>
        <translation>تحتوي قناة الذاكرة المؤقتة %1 على نقاط غير نقاط الشبكة.</translation>
    </message>
    <message>
        <source>Only a point cache is read by frame.</source>
        <translation>تُقرأ ذاكرة النقاط المؤقتة فقط إطارًا إطارًا.</translation>
    </message>
    <message>
        <source>There is no temporary folder to convert the cache into.</source>
        <translation>لا يوجد مجلد مؤقت لتحويل الذاكرة المؤقتة إليه.</translation>
    </message>
    <message>
        <source>The frame rate %1 cannot be converted to.</source>
        <translation>لا يمكن التحويل إلى معدل الإطارات %1.</translation>
    </message>
    <message>
        <source>The cache is not a point cache.</source>
        <translation>هذه الذاكرة المؤقتة ليست ذاكرة نقاط.</translation>
    </message>
    <message>
        <source>The point cache&apos;s frames lie beyond what a Maya cache can hold.</source>
        <translation>تتجاوز إطارات ذاكرة النقاط المؤقتة ما تتسع له ذاكرة Maya المؤقتة.</translation>
    </message>
    <message>
        <source>The cache is not a Maya cache.</source>
        <translation>هذه الذاكرة المؤقتة ليست ذاكرة Maya.</translation>
    </message>
    <message>
        <source>The cache channel %1 is too long for a point cache.</source>
        <translation>قناة الذاكرة المؤقتة %1 طويلة جدًا لذاكرة نقاط.</translation>
    </message>
    <message>
        <source>The cache channel %1 has no sample at frame %2 to convert.</source>
        <translation>لا تحتوي قناة الذاكرة المؤقتة %1 على عينة في الإطار %2 لتحويلها.</translation>
    </message>
</context>
<context>
    <name>FbxDocument</name>
    <message>
        <source>The file is no binary FBX file.</source>
        <translation>الملف ليس ملف FBX ثنائيًا.</translation>
    </message>
    <message>
        <source>The binary FBX records are damaged.</source>
        <translation>سجلات FBX الثنائية تالفة.</translation>
    </message>
    <message>
        <source>The file holds no FBX records.</source>
        <translation>لا يحتوي الملف على سجلات FBX.</translation>
    </message>
    <message>
        <source>The ASCII FBX records are damaged near byte %1.</source>
        <translation>سجلات FBX النصية تالفة قرب البايت %1.</translation>
    </message>
    <message>
        <source>The file declares an array larger than its data can hold.</source>
        <translation>يعلن الملف عن مصفوفة أكبر مما تتسع له بياناته.</translation>
    </message>
    <message>
        <source>The file&apos;s records are nested too deeply.</source>
        <translation>سجلات الملف متداخلة بعمق زائد.</translation>
    </message>
    <message>
        <source>The file holds a compressed array that does not unpack to its length.</source>
        <translation>يحتوي الملف على مصفوفة مضغوطة لا يطابق طولها بعد فك الضغط.</translation>
    </message>
</context>
<context>
    <name>FbxExporter</name>
    <message>
        <source>Only the binary form of FBX can be written.</source>
        <translation>يمكن كتابة صيغة FBX الثنائية فقط.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>مجلد %1 غير موجود.</translation>
    </message>
    <message>
        <source>The exporter was not initialised with a file.</source>
        <translation>لم تتم تهيئة المصدِّر بملف.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>تعذّرت كتابة %1.</translation>
    </message>
    <message>
        <source>The picture %1 could not be read.</source>
        <translation>تعذرت قراءة الصورة %1.</translation>
    </message>
</context>
<context>
    <name>FbxImporter</name>
    <message>
        <source>The file&apos;s unit is no length a scene is measured in.</source>
        <translation>وحدة الملف ليست وحدة طول يُقاس بها مشهد.</translation>
    </message>
    <message>
        <source>Unknown file format.</source>
        <translation>صيغة ملف غير معروفة.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>الملف غير موجود: %1</translation>
    </message>
    <message>
        <source>The importer was not initialised with a file.</source>
        <translation>لم تتم تهيئة المستورد بملف.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>تعذّرت قراءة الملف.</translation>
    </message>
    <message>
        <source>The file is damaged: the FBX library fails on it.</source>
        <translation>الملف تالف: تفشل مكتبة FBX في معالجته.</translation>
    </message>
    <message>
        <source>The file could not be read within %1 seconds and the memory allowed.</source>
        <translation>تعذّرت قراءة الملف خلال %1 ثانية وضمن الذاكرة المسموح بها.</translation>
    </message>
    <message>
        <source>The file holds inconsistent data.</source>
        <translation>يحتوي الملف على بيانات غير متسقة.</translation>
    </message>
</context>
<context>
    <name>FileInfoHeader</name>
    <message>
        <source>The content to store is missing or empty.</source>
        <translation>المحتوى المراد تخزينه مفقود أو فارغ.</translation>
    </message>
    <message>
        <source>The content could not be read: %1</source>
        <translation>تعذّرت قراءة المحتوى: %1</translation>
    </message>
    <message>
        <source>The file&apos;s header could not be written.</source>
        <translation>تعذّرت كتابة ترويسة الملف.</translation>
    </message>
    <message>
        <source>The content is too long for the file.</source>
        <translation>المحتوى أطول من أن يتسع له الملف.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
    <message>
        <source>Shader is not supported on the current graphic device.</source>
        <translation>المظلِّل غير مدعوم على جهاز الرسوميات الحالي.</translation>
    </message>
    <message>
        <source>Shadow map is not supported on the current graphic device.</source>
        <translation>خريطة الظل غير مدعومة على جهاز الرسوميات الحالي.</translation>
    </message>
    <message>
        <source>Normal map is not supported on the current graphic device.</source>
        <translation>خريطة المتجهات العمودية غير مدعومة على جهاز الرسوميات الحالي.</translation>
    </message>
    <message>
        <source>Vertex buffer is not supported on the current graphic device.</source>
        <translation>مخزن الرؤوس المؤقت غير مدعوم على جهاز الرسوميات الحالي.</translation>
    </message>
</context>
<context>
    <name>Light</name>
    <message>
        <source>Directional Light</source>
        <translation>ضوء اتجاهي</translation>
    </message>
    <message>
        <source>Point Light</source>
        <translation>ضوء نقطي</translation>
    </message>
</context>
<context>
    <name>MayaCache</name>
    <message>
        <source>The file is not a Maya cache description.</source>
        <translation>الملف ليس وصفًا لذاكرة Maya المؤقتة.</translation>
    </message>
    <message>
        <source>The Maya cache description cannot be read: %1</source>
        <translation>لا يمكن قراءة وصف ذاكرة Maya المؤقتة: %1</translation>
    </message>
    <message>
        <source>no cache description</source>
        <translation>لا يوجد وصف للذاكرة المؤقتة</translation>
    </message>
    <message>
        <source>The Maya cache file is damaged: %1</source>
        <translation>ملف ذاكرة Maya المؤقتة تالف: %1</translation>
    </message>
    <message>
        <source>it does not start with a chunk group</source>
        <translation>لا يبدأ بمجموعة مقاطع</translation>
    </message>
    <message>
        <source>a chunk runs past the end of the file</source>
        <translation>يمتد مقطع إلى ما بعد نهاية الملف</translation>
    </message>
    <message>
        <source>a chunk runs past its group</source>
        <translation>يمتد مقطع إلى ما بعد مجموعته</translation>
    </message>
    <message>
        <source>samples come before the header</source>
        <translation>تأتي العينات قبل الترويسة</translation>
    </message>
    <message>
        <source>a channel&apos;s size is not a count</source>
        <translation>حجم القناة ليس عددًا</translation>
    </message>
    <message>
        <source>channel data without its name, size or time</source>
        <translation>بيانات قناة بلا اسم أو حجم أو وقت</translation>
    </message>
    <message>
        <source>channel &quot;%1&quot; holds fewer values than its size</source>
        <translation>تحتوي القناة &quot;%1&quot; على قيم أقل من حجمها</translation>
    </message>
    <message>
        <source>it has no header</source>
        <translation>لا توجد ترويسة</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Basic</source>
        <translation>أساسي</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>السطح</translation>
    </message>
</context>
<context>
    <name>Mesh2D</name>
    <message>
        <source>Triangle</source>
        <translation>مثلث</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>رباعي</translation>
    </message>
</context>
<context>
    <name>MultiStitchProperty</name>
    <message>
        <source>Failed to read the Multi Stitch preset.</source>
        <translation>فشلت قراءة إعداد الدرزة المتعددة المسبق.</translation>
    </message>
    <message>
        <source>Failed to read the Multi Stitch preset. Unzip error.</source>
        <translation>فشلت قراءة إعداد الدرزة المتعددة المسبق. خطأ في فك الضغط.</translation>
    </message>
</context>
<context>
    <name>ObjExport</name>
    <message>
        <source>Exporting OBJ</source>
        <translation>جارٍ تصدير OBJ</translation>
    </message>
    <message>
        <source>Exporting MTL</source>
        <translation>جارٍ تصدير MTL</translation>
    </message>
    <message>
        <source>Some names hold line breaks or other control characters, which a line of an OBJ file cannot hold; they are written with _ in their place:
</source>
        <translation>تحتوي بعض الأسماء على فواصل أسطر أو محارف تحكم أخرى لا يتسع لها سطر ملف OBJ؛ تُكتب مع _ في مكانها:
</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>فشل تصدير %1.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for its files.</source>
        <translation>تعذّر إنشاء مجلد مؤقت لملفاته.</translation>
    </message>
    <message>
        <source>The picture %1 could not be copied beside it: %2</source>
        <translation>تعذّر نسخ الصورة %1 بجانبه: %2</translation>
    </message>
</context>
<context>
    <name>ObjLoader</name>
    <message>
        <source>Loading OBJ</source>
        <translation>جارٍ تحميل OBJ</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>فشل التحميل. يجب أن يكون مقياس الاستيراد أكبر من 0.</translation>
    </message>
    <message>
        <source>Failed to load. The OBJ file is cut short: its last line is incomplete.</source>
        <translation>فشل التحميل. ملف OBJ مقطوع: سطره الأخير غير مكتمل.</translation>
    </message>
    <message>
        <source>The OBJ file may be cut short: its last line has no line end. Check that the mesh is whole.</source>
        <translation>قد يكون ملف OBJ مقطوعًا: سطره الأخير بلا نهاية سطر. تحقق من اكتمال الشبكة.</translation>
    </message>
    <message>
        <source>No Object data found. Please check the OBJ file.</source>
        <translation>لم يتم العثور على بيانات كائن. يرجى فحص ملف OBJ.</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. No position data found.</source>
        <translation>فشل تحميل ملف OBJ. لم يتم العثور على بيانات مواضع.</translation>
    </message>
    <message>
        <source>Mismatched position and TEXCOORD indexes. Some texture images may not load properly.</source>
        <translation>فهارس المواضع وTEXCOORD غير متطابقة. قد لا تُحمَّل بعض صور الخامات بشكل صحيح.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>فشل التحميل. بمقياس الاستيراد هذا ستتجاوز الشبكة 10 كم.</translation>
    </message>
    <message>
        <source>Failed to load the OBJ file. It cannot be opened, or the archive holds no OBJ file.</source>
        <translation>فشل تحميل ملف OBJ. لا يمكن فتحه، أو لا يحتوي الأرشيف على ملف OBJ.</translation>
    </message>
    <message>
        <source>Import what it holds?</source>
        <translation>هل تريد استيراد ما يحتويه؟</translation>
    </message>
</context>
<context>
    <name>PacxLoader</name>
    <message>
        <source>Some names hold characters that a PacX file cannot keep; they are written with %1 in their place:
</source>
        <translation>تحتوي بعض الأسماء على محارف لا يحتفظ بها ملف PacX؛ تُكتب مع %1 في مكانها:
</translation>
    </message>
    <message>
        <source>PacX Spec Violation - </source>
        <translation>مخالفة لمواصفات PacX - </translation>
    </message>
    <message>
        <source>Line GID : </source>
        <translation>GID الخط : </translation>
    </message>
    <message>
        <source>Pattern Name : </source>
        <translation>اسم الباترون : </translation>
    </message>
    <message>
        <source>PacX Spec Violoation - </source>
        <translation>مخالفة لمواصفات PacX - </translation>
    </message>
    <message>
        <source>InternalShape GID : </source>
        <translation>GID الشكل الداخلي : </translation>
    </message>
    <message>
        <source>Invalid Line Element Data - Line GID : </source>
        <translation>بيانات عنصر خط غير صالحة - GID الخط : </translation>
    </message>
    <message>
        <source>. Patterns including points will not be loaded.</source>
        <translation>. لن تُحمَّل الباترونات التي تتضمن النقاط.</translation>
    </message>
    <message>
        <source>The pattern file could not be written.</source>
        <translation>تعذّرت كتابة ملف الباترون.</translation>
    </message>
    <message>
        <source>It holds lengths that are no numbers or lie beyond any garment: the file is damaged.</source>
        <translation>يحتوي على أطوال ليست أرقامًا أو تتجاوز أي ملبس: الملف تالف.</translation>
    </message>
    <message>
        <source>It holds no piece that can be made.</source>
        <translation>لا يحتوي على أي قطعة يمكن إنشاؤها.</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2. - W14002</source>
        <translation>تعذرت قراءة الملف %1:
%2. - W14002</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Two continuous points are crossed. Please remove a point.</source>
        <translation>تتقاطع نقطتان متتاليتان. يرجى إزالة نقطة.</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>الباترون:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>النقاط:</translation>
    </message>
    <message>
        <source>Points are too close together. Please move or remove a point.</source>
        <translation>النقاط متقاربة جدًا. يرجى تحريك نقطة أو إزالتها.</translation>
    </message>
    <message>
        <source>Lines and/or points are too close together. Please move them apart.</source>
        <translation>الخطوط و/أو النقاط متقاربة جدًا. يرجى إبعادها.</translation>
    </message>
    <message>
        <source>Hole shapes should not overlap.</source>
        <translation>يجب ألا تتداخل أشكال الثقوب.</translation>
    </message>
    <message>
        <source>Hole shapes should be inside a pattern.</source>
        <translation>يجب أن تكون أشكال الثقوب داخل باترون.</translation>
    </message>
    <message>
        <source>Graphics must be placed inside a pattern.</source>
        <translation>يجب وضع الرسوم داخل باترون.</translation>
    </message>
    <message>
        <source>Pattern outlines and/or holes are intersecting.</source>
        <translation>تتقاطع حدود الباترون و/أو الثقوب.</translation>
    </message>
    <message>
        <source>Internal lines cannot overlap the pattern boundary.</source>
        <translation>لا يمكن أن تتداخل الخطوط الداخلية مع حدود الباترون.</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm and its cloth has %3 vertices, more than the %4 one piece can have.</source>
        <translation>يبلغ قياس القطعة &quot;%1&quot; ‏%2 مم، ويبلغ عدد رؤوس قماشها %3، وهو أكثر من %4، الحد الأقصى للقطعة الواحدة.</translation>
    </message>
    <message>
        <source>The piece &quot;%1&quot; measures %2 mm: meshed at a particle distance of %3 mm its cloth could have up to %4 vertices, more than the %5 one piece can have. Is the file in another unit than millimetres?</source>
        <translation>يبلغ قياس القطعة &quot;%1&quot; ‏%2 مم: عند إنشاء شبكتها بمسافة بين الجسيمات قدرها %3 مم قد يبلغ عدد رؤوس قماشها %4، وهو أكثر من %5، الحد الأقصى للقطعة الواحدة. هل الملف بوحدة غير المليمتر؟</translation>
    </message>
    <message>
        <source>Together the %1 pieces of the file could have up to %2 vertices in their cloth at a particle distance of %3 mm, more than the %4 the pieces of one file can have. Is the file in another unit than millimetres?</source>
        <translation>قد يبلغ عدد رؤوس قماش قطع الملف البالغ عددها %1 معًا %2 بمسافة بين الجسيمات قدرها %3 مم، وهو أكثر من %4، الحد الأقصى لقطع الملف الواحد. هل الملف بوحدة غير المليمتر؟</translation>
    </message>
</context>
<context>
    <name>PatternEditor</name>
    <message>
        <source>Synchronization: Start</source>
        <translation>المزامنة: بدء</translation>
    </message>
    <message>
        <source>Synchronization: Recreate Cloth</source>
        <translation>المزامنة: إعادة إنشاء القماش</translation>
    </message>
    <message>
        <source>Synchronization: Complete</source>
        <translation>المزامنة: اكتملت</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Topstitches.</source>
        <translation>يجب وضع نمط الدرزة على الدرزات العلوية.</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on Seam Line Stitches.</source>
        <translation>يجب وضع نمط الدرزة على درزات خطوط الخياطة.</translation>
    </message>
    <message>
        <source>The segment is too short. Please place the point further away on the line.</source>
        <translation>المقطع قصير جدًا. يرجى وضع النقطة أبعد على الخط.</translation>
    </message>
    <message>
        <source>Pattern segments and/or points are intersecting. Please move them apart.</source>
        <translation>تتقاطع مقاطع الباترون و/أو النقاط. يرجى إبعادها.</translation>
    </message>
    <message>
        <source>You may not choose hole boundaries for cutting.</source>
        <translation>لا يمكنك اختيار حدود الثقوب للقص.</translation>
    </message>
    <message>
        <source>Using the Cut function will automatically remove Symmetry. Would you like to proceed?</source>
        <translation>سيؤدي استخدام وظيفة القص إلى إزالة التماثل تلقائيًا. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Please click inside a pattern.</source>
        <translation>يرجى النقر داخل باترون.</translation>
    </message>
    <message>
        <source>Fabric must be placed on patterns.</source>
        <translation>يجب وضع القماش على الباترونات.</translation>
    </message>
    <message>
        <source>Please copy a pattern or shape first.</source>
        <translation>يرجى نسخ باترون أو شكل أولًا.</translation>
    </message>
    <message>
        <source>A pattern must be selected for symmetric copy.</source>
        <translation>يجب تحديد باترون للنسخ المتماثل.</translation>
    </message>
    <message>
        <source>This pattern has already been symmetrized. Please remove symmetry and try again.</source>
        <translation>تم جعل هذا الباترون متماثلًا بالفعل. يرجى إزالة التماثل والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The pattern must be selected for symmetric copy.</source>
        <translation>يجب تحديد الباترون للنسخ المتماثل.</translation>
    </message>
    <message>
        <source>Overlapping sewing line.</source>
        <translation>خط خياطة متداخل.</translation>
    </message>
    <message>
        <source>Seam Name:</source>
        <translation>اسم الدرزة:</translation>
    </message>
    <message>
        <source>Pattern segments are too close. Please move them apart (W14005).</source>
        <translation>مقاطع الباترون متقاربة جدًا. يرجى إبعادها (W14005).</translation>
    </message>
    <message>
        <source>Pattern outlines are intersecting. Please decrease the Particle Distance value (W14006).</source>
        <translation>تتقاطع حدود الباترون. يرجى تقليل قيمة المسافة بين الجسيمات (W14006).</translation>
    </message>
    <message>
        <source>Pattern Name : %1</source>
        <translation>اسم الباترون : %1</translation>
    </message>
    <message>
        <source>The difference between the sewing lines is disproportionately large, or there is an unusual overlapping of sewing lines.</source>
        <translation>الفرق بين خطوط الخياطة كبير بشكل غير متناسب، أو هناك تداخل غير معتاد لخطوط الخياطة.</translation>
    </message>
    <message>
        <source>Stitch Styles can only be applied with Topstitch tools on Top Stitch and/or SeamLine Stitch</source>
        <translation>لا تُطبَّق أنماط الدرزة إلا بأدوات الدرزة العلوية على الدرزة العلوية و/أو درزة خط الخياطة</translation>
    </message>
    <message>
        <source>Please place on a 3D Button.</source>
        <translation>يرجى الوضع على زر ثلاثي الأبعاد.</translation>
    </message>
    <message>
        <source>Please place on a 3D Buttonhole.</source>
        <translation>يرجى الوضع على عروة ثلاثية الأبعاد.</translation>
    </message>
    <message>
        <source>Texture must be placed on patterns.</source>
        <translation>يجب وضع الخامة على الباترونات.</translation>
    </message>
    <message>
        <source>It is impossible to unfold the shape on the selected line.</source>
        <translation>لا يمكن فرد الشكل على الخط المحدد.</translation>
    </message>
    <message>
        <source>It is impossible to Mirror the shape on the selected line.</source>
        <translation>لا يمكن عكس الشكل على الخط المحدد.</translation>
    </message>
    <message>
        <source>Remove symmetry due to an abnormal error.</source>
        <translation>إزالة التماثل بسبب خطأ غير طبيعي.</translation>
    </message>
    <message>
        <source>Patterns cannot be created with open lines.</source>
        <translation>لا يمكن إنشاء باترونات بخطوط مفتوحة.</translation>
    </message>
    <message>
        <source>Cannot create internal shape.</source>
        <translation>لا يمكن إنشاء شكل داخلي.</translation>
    </message>
    <message>
        <source>It is impossible to Unfold the shape on the selected line.</source>
        <translation>لا يمكن فرد الشكل على الخط المحدد.</translation>
    </message>
    <message>
        <source>The button styles %1 are not in the library: their buttons take the default style.</source>
        <translation>أنماط الأزرار %1 غير موجودة في المكتبة: تأخذ أزرارها النمط الافتراضي.</translation>
    </message>
    <message>
        <source>Failed to load AMX file.</source>
        <translation>فشل تحميل ملف AMX.</translation>
    </message>
    <message>
        <source>Failed to load PacX File</source>
        <translation>فشل تحميل ملف PacX</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The PAC file is incompatible with the current version. Do you want to proceed?</source>
        <translation>سيتم حذف كل خطوط الدرزات. ملف PAC غير متوافق مع الإصدار الحالي. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>All seamlines will be deleted. The DXF file is incompatible. Do you want to proceed?</source>
        <translation>سيتم حذف كل خطوط الدرزات. ملف DXF غير متوافق. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Refresh DXF</source>
        <translation>تحديث DXF</translation>
    </message>
    <message>
        <source>The camera picture could not be saved.</source>
        <translation>تعذّر حفظ صورة الكاميرا.</translation>
    </message>
    <message>
        <source>Failed to load AMX file. It holds no piece that can be made.</source>
        <translation>فشل تحميل ملف AMX. لا يحتوي على أي قطعة يمكن إنشاؤها.</translation>
    </message>
    <message>
        <source>This step makes the garment&apos;s cloth anew, which deletes its recorded animation; Undo does not bring the recording back. Do you want to continue?</source>
        <translation>تعيد هذه الخطوة إنشاء قماش الملبس، مما يحذف حركته المسجلة؛ ولا يعيد التراجع التسجيل. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Failed to cut the patterns. Please adjust the cutting line (internal line).</source>
        <translation>تعذّر قص الباترونات. يُرجى تعديل خط القص (الخط الداخلي).</translation>
    </message>
    <message>
        <source>This software only supports DXF-AAMA file format. The loaded pattern file is not DXF-AAMA.</source>
        <translation>يدعم هذا البرنامج صيغة DXF-AAMA فقط. ملف الباترون المحمَّل ليس DXF-AAMA.</translation>
    </message>
</context>
<context>
    <name>PatternList</name>
    <message>
        <source>Invalid file format.</source>
        <translation>صيغة ملف غير صالحة.</translation>
    </message>
    <message>
        <source>Invalid Pattern.</source>
        <translation>باترون غير صالح.</translation>
    </message>
    <message>
        <source>Loading Patterns..</source>
        <translation>جارٍ تحميل الباترونات..</translation>
    </message>
    <message>
        <source>Do you want to remove redundant Fabrics?</source>
        <translation>هل تريد إزالة الأقمشة الزائدة؟</translation>
    </message>
    <message>
        <source>Failed to load. Invalid Shape. Pattern/InternalShape GID = </source>
        <translation>فشل التحميل. شكل غير صالح. Pattern/InternalShape GID = </translation>
    </message>
</context>
<context>
    <name>PieceNames</name>
    <message>
        <source>A piece needs a name.</source>
        <translation>تحتاج القطعة إلى اسم.</translation>
    </message>
    <message>
        <source>A piece name holds at most %1 characters; this one has %2.</source>
        <translation>يتسع اسم القطعة لـ %1 محرفًا على الأكثر؛ وهذا الاسم فيه %2.</translation>
    </message>
    <message>
        <source>A piece name cannot hold line breaks, tabs or other control characters.</source>
        <translation>لا يمكن أن يحتوي اسم القطعة على فواصل أسطر أو علامات جدولة أو محارف تحكم أخرى.</translation>
    </message>
    <message>
        <source>A piece name cannot hold characters that stand for no character.</source>
        <translation>لا يمكن أن يحتوي اسم القطعة على محارف لا تمثل أي حرف.</translation>
    </message>
</context>
<context>
    <name>Piping</name>
    <message>
        <source>The selected Piping is corrupted. This piping will be deleted.</source>
        <translation>الحاشية المحددة تالفة. سيتم حذف هذه الحاشية.</translation>
    </message>
</context>
<context>
    <name>PlacementOnFabricAction</name>
    <message>
        <source>mm</source>
        <translation>مم</translation>
    </message>
    <message>
        <source>yd</source>
        <translation>ياردة</translation>
    </message>
</context>
<context>
    <name>PointCache2</name>
    <message>
        <source>The file is not a point cache 2 file.</source>
        <translation>الملف ليس ملف Point Cache 2.</translation>
    </message>
    <message>
        <source>The point cache file has version %1; only version 1 is read.</source>
        <translation>إصدار ملف ذاكرة النقاط المؤقتة هو %1؛ لا يُقرأ إلا الإصدار 1.</translation>
    </message>
    <message>
        <source>The point cache file&apos;s header is damaged.</source>
        <translation>ترويسة ملف ذاكرة النقاط المؤقتة تالفة.</translation>
    </message>
    <message>
        <source>The point cache file ends before its last sample.</source>
        <translation>ينتهي ملف ذاكرة النقاط المؤقتة قبل عينته الأخيرة.</translation>
    </message>
</context>
<context>
    <name>Preference</name>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>أعد تشغيل البرنامج لتطبيق التغييرات.</translation>
    </message>
</context>
<context>
    <name>PuckeringProperty</name>
    <message>
        <source>Both</source>
        <translation>كلاهما</translation>
    </message>
    <message>
        <source>Seam Side</source>
        <translation>جهة الدرزة</translation>
    </message>
    <message>
        <source>Opposite Side</source>
        <translation>الجهة المقابلة</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>الداخل</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>الخارج</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>قطن</translation>
    </message>
    <message>
        <source>Denim</source>
        <translation>دنيم</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>جلد</translation>
    </message>
    <message>
        <source>Windbreaker</source>
        <translation>قماش واقٍ من الرياح</translation>
    </message>
    <message>
        <source>Polyester (Padding)</source>
        <translation>بوليستر (حشوة)</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>The file could not be created: %1</source>
        <translation>تعذّر إنشاء الملف: %1</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>تعذّرت كتابة الملف: %1</translation>
    </message>
    <message>
        <source>The file could not be put in place: %1</source>
        <translation>تعذّر وضع الملف في مكانه: %1</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>تعذّرت كتابة الملف.</translation>
    </message>
    <message>
        <source>The written file does not read back: %1</source>
        <translation>لا يمكن إعادة قراءة الملف المكتوب: %1</translation>
    </message>
</context>
<context>
    <name>SceneGraph</name>
    <message>
        <source>Failed to read the ZPrj file, %1 file is not exist.</source>
        <translation>فشلت قراءة ملف ZPrj، الملف %1 غير موجود.</translation>
    </message>
    <message>
        <source>Failed to save AVT file.</source>
        <translation>فشل حفظ ملف AVT.</translation>
    </message>
    <message>
        <source>Invalid file. Mismatched joint name.</source>
        <translation>ملف غير صالح. اسم المفصل غير مطابق.</translation>
    </message>
    <message>
        <source>Avatar data not found.</source>
        <translation>لم يتم العثور على بيانات الأفاتار.</translation>
    </message>
    <message>
        <source>Failed to load Accessory.</source>
        <translation>فشل تحميل الإكسسوار.</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>فشل التحميل. أُنشئ الملف بإصدار أحدث.</translation>
    </message>
    <message>
        <source>No matching Avatar.</source>
        <translation>لا يوجد أفاتار مطابق.</translation>
    </message>
    <message>
        <source>Invalid ACC file path.</source>
        <translation>مسار ملف ACC غير صالح.</translation>
    </message>
    <message>
        <source>Loading ACC Map</source>
        <translation>جارٍ تحميل خريطة ACC</translation>
    </message>
    <message>
        <source>Loading Animation</source>
        <translation>جارٍ تحميل الحركة</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Saving Animation</source>
        <translation>جارٍ حفظ الحركة</translation>
    </message>
    <message>
        <source>Invalid Avatar Hair file path.</source>
        <translation>مسار ملف شعر الأفاتار غير صالح.</translation>
    </message>
    <message>
        <source>Invalid Avatar Left Shoe file path.</source>
        <translation>مسار ملف الحذاء الأيسر للأفاتار غير صالح.</translation>
    </message>
    <message>
        <source>Invalid Avatar Right Shoe file path.</source>
        <translation>مسار ملف الحذاء الأيمن للأفاتار غير صالح.</translation>
    </message>
    <message>
        <source>Invalid Avatar Size file path.</source>
        <translation>مسار ملف مقاسات الأفاتار غير صالح.</translation>
    </message>
    <message>
        <source>Invalid Arrangement Bounding Volume file path.</source>
        <translation>مسار ملف حجم الترتيب المحيط غير صالح.</translation>
    </message>
    <message>
        <source>Invalid Arrangement Point file path.</source>
        <translation>مسار ملف نقاط الترتيب غير صالح.</translation>
    </message>
    <message>
        <source>Invalid Pose file path.</source>
        <translation>مسار ملف الوضعية غير صالح.</translation>
    </message>
    <message>
        <source>Failed to read the Avatar meta file - avatarModelPath</source>
        <translation>فشلت قراءة ملف تعريف الأفاتار - avatarModelPath</translation>
    </message>
    <message>
        <source>No Avatar found.</source>
        <translation>لم يتم العثور على أفاتار.</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>فشل التحميل. يجب أن يكون مقياس الاستيراد أكبر من 0.</translation>
    </message>
    <message>
        <source>Loading OBJ</source>
        <translation>جارٍ تحميل OBJ</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>جارٍ تحميل STL</translation>
    </message>
    <message>
        <source>Failed to Load Avatar - No Body Skin Controller.</source>
        <translation>فشل تحميل الأفاتار - لا يوجد متحكم جلد للجسم.</translation>
    </message>
    <message>
        <source>Failed to Load Avatar.</source>
        <translation>فشل تحميل الأفاتار.</translation>
    </message>
    <message>
        <source>Load FBX file</source>
        <translation>تحميل ملف FBX</translation>
    </message>
    <message>
        <source>Error root node.</source>
        <translation>خطأ في العقدة الجذرية.</translation>
    </message>
    <message>
        <source>Failed to load. File does not have any mesh nodes.</source>
        <translation>فشل التحميل. لا يحتوي الملف على أي عقد شبكية.</translation>
    </message>
    <message>
        <source>Failed to load file. Difference in vertex count. Please check if the vertex counts of Object and Vertex Cache are same.</source>
        <translation>فشل تحميل الملف. عدد الرؤوس مختلف. يرجى التحقق من تساوي عدد رؤوس الكائن وذاكرة الرؤوس المؤقتة.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
    <message>
        <source>Import Maya Cache</source>
        <translation>استيراد ذاكرة Maya المؤقتة</translation>
    </message>
    <message>
        <source>XML file not found. Animation data could not be loaded properly.</source>
        <translation>لم يتم العثور على ملف XML. تعذّر تحميل بيانات الحركة بشكل صحيح.</translation>
    </message>
    <message>
        <source>Start or end time includes negative value.
We only provides non-negative value for those time values.
So if you want to shift the values to non-negatives, press YES button.
If not, press NO button and the import process will be aborted.</source>
        <translation>يتضمن وقت البداية أو النهاية قيمة سالبة.
لا نقبل لقيم الوقت هذه إلا قيمًا غير سالبة.
إذا أردت إزاحة القيم إلى قيم غير سالبة فاضغط الزر نعم.
وإلا فاضغط الزر لا وسيتم إيقاف الاستيراد.</translation>
    </message>
    <message>
        <source>Failed to load XML file. The input data is invalid.</source>
        <translation>فشل تحميل ملف XML. بيانات الإدخال غير صالحة.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>فشل تحميل الملف.</translation>
    </message>
    <message>
        <source>Failed to load cache data. The start and end times are the same.</source>
        <translation>فشل تحميل بيانات الذاكرة المؤقتة. وقتا البداية والنهاية متساويان.</translation>
    </message>
    <message>
        <source>Import Point Cache</source>
        <translation>استيراد Point Cache</translation>
    </message>
    <message>
        <source>Import MDD Cache</source>
        <translation>استيراد ذاكرة MDD المؤقتة</translation>
    </message>
    <message>
        <source>Loading Cloth</source>
        <translation>جارٍ تحميل القماش</translation>
    </message>
    <message>
        <source>Failed to load ZPAC file.</source>
        <translation>فشل تحميل ملف ZPAC.</translation>
    </message>
    <message>
        <source>Failed to load PAC file.</source>
        <translation>فشل تحميل ملف PAC.</translation>
    </message>
    <message>
        <source>Corrupted file.</source>
        <translation>ملف تالف.</translation>
    </message>
    <message>
        <source>This file was created in very initial version. For safety drape again patterns using &quot;Initilalize Pattern Arrangement&quot; function if they include inner shapes like pockets or buttons.</source>
        <translation>أُنشئ هذا الملف بإصدار مبكر جدًا. للأمان، أعد إسدال الباترونات باستخدام وظيفة &quot;تهيئة ترتيب الباترونات&quot; إذا كانت تتضمن أشكالًا داخلية مثل الجيوب أو الأزرار.</translation>
    </message>
    <message>
        <source>Cannot fit the garment to Avatar. Avatar Size data not found. Please load the Avatar Size data.</source>
        <translation>تعذّرت ملاءمة الملبس للأفاتار. لم يتم العثور على بيانات مقاس الأفاتار. يرجى تحميل بيانات مقاس الأفاتار.</translation>
    </message>
    <message>
        <source>The garment&apos;s pieces could not be written.</source>
        <translation>تعذّرت كتابة قطع الملبس.</translation>
    </message>
    <message>
        <source>Saving Cloth file</source>
        <translation>جارٍ حفظ ملف القماش</translation>
    </message>
    <message>
        <source>Failed to save PAC file.</source>
        <translation>فشل حفظ ملف PAC.</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>تعذّر إنشاء مجلد مؤقت له.</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Compression</source>
        <translation>فشل حفظ ملف ZPAC أثناء الضغط</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file on Header Creation</source>
        <translation>فشل حفظ ملف ZPAC أثناء إنشاء الترويسة</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved garment:</source>
        <translation>تعذّر العثور على الملفات التالية فاستُبعدت من الملبس المحفوظ:</translation>
    </message>
    <message>
        <source>Failed to read the Project meta file - </source>
        <translation>فشلت قراءة ملف تعريف المشروع - </translation>
    </message>
    <message>
        <source>Failed to read the Project file - </source>
        <translation>فشلت قراءة ملف المشروع - </translation>
    </message>
    <message>
        <source>Failed to load the Project file. The file was created in a higher version.</source>
        <translation>فشل تحميل ملف المشروع. أُنشئ الملف بإصدار أحدث.</translation>
    </message>
    <message>
        <source>Failed to read AVT file.</source>
        <translation>فشلت قراءة ملف AVT.</translation>
    </message>
    <message>
        <source>The project uses these files from outside it:
%1</source>
        <translation>يستخدم المشروع هذه الملفات من خارجه:
%1</translation>
    </message>
    <message>
        <source>Incompatible with the current Avatar.</source>
        <translation>غير متوافق مع الأفاتار الحالي.</translation>
    </message>
    <message>
        <source>Some buttons or buttonholes of this file named a style the file does not hold: they have the default style.</source>
        <translation>تشير بعض الأزرار أو العرى في هذا الملف إلى نمط لا يحتويه الملف: أُعطيت النمط الافتراضي.</translation>
    </message>
    <message>
        <source>Failed to read the Project file.</source>
        <translation>فشل قراءة ملف المشروع.</translation>
    </message>
    <message>
        <source>This is not a project file: it is a .%1 file.</source>
        <translation>هذا ليس ملف مشروع: إنه ملف .%1.</translation>
    </message>
    <message>
        <source>This is not a project file.</source>
        <translation>هذا ليس ملف مشروع.</translation>
    </message>
    <message>
        <source>Failed to load. This is not an avatar file: it is a .%1 file.</source>
        <translation>فشل التحميل. هذا ليس ملف أفاتار: إنه ملف .%1.</translation>
    </message>
    <message>
        <source>Failed to read the Avatar file.</source>
        <translation>فشل قراءة ملف الأفاتار.</translation>
    </message>
    <message>
        <source>Its faces make no triangle.</source>
        <translation>لا تُكوِّن أوجهه أي مثلث.</translation>
    </message>
    <message>
        <source>The file holds no body that a skeleton moves.</source>
        <translation>لا يحتوي الملف على جسم يحرّكه هيكل عظمي.</translation>
    </message>
    <message>
        <source>Its nodes place the body beyond any scene: the file is damaged.</source>
        <translation>تضع عُقده الجسمَ خارج أي مشهد: الملف تالف.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a picture (%1).</source>
        <translation>فشل التحميل. هذا ليس ملف ملبس: إنه صورة (%1).</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a text file.</source>
        <translation>فشل التحميل. هذا ليس ملف ملبس: إنه ملف نصي.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file.</source>
        <translation>فشل التحميل. هذا ليس ملف ملبس.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: it is a .%1 file.</source>
        <translation>فشل التحميل. هذا ليس ملف ملبس: إنه ملف .%1.</translation>
    </message>
    <message>
        <source>Its compressed content is cut short or damaged.</source>
        <translation>محتواه المضغوط مقطوع أو تالف.</translation>
    </message>
    <message>
        <source>Failed to load. This is not a garment file: its archive holds no garment.</source>
        <translation>فشل التحميل. هذا ليس ملف ملبس: أرشيفه لا يحتوي على أي ملبس.</translation>
    </message>
    <message>
        <source>The garment&apos;s first record is cut short or damaged.</source>
        <translation>السجل الأول للملبس مقطوع أو تالف.</translation>
    </message>
    <message>
        <source>The garment&apos;s save history is damaged.</source>
        <translation>سجل حفظ الملبس تالف.</translation>
    </message>
    <message>
        <source>The file ends before the garment does: it was cut short.</source>
        <translation>ينتهي الملف قبل أن ينتهي الملبس: لقد اقتُطع.</translation>
    </message>
    <message>
        <source>A part of the garment (its pieces, seams or trims) cannot be read: the file is damaged.</source>
        <translation>تتعذّر قراءة جزء من الملبس (قطعه أو درزاته أو إكسسواراته): الملف تالف.</translation>
    </message>
    <message>
        <source>Failed to save ZPAC file</source>
        <translation>فشل حفظ ملف ZPAC</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>يبقى الملف الموجود هناك كما كان.</translation>
    </message>
    <message>
        <source>Failed to read the Project file - %1</source>
        <translation>فشل قراءة ملف المشروع - %1</translation>
    </message>
    <message>
        <source>Failed to load the scene prop.</source>
        <translation>فشل تحميل الدعامة.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before the last of the %1 frames its header counts.</source>
        <translation>الملف مقطوع: ينتهي قبل آخر الإطارات الـ %1 التي يعدّها رأسه.</translation>
    </message>
    <message>
        <source>This is not an accessory file: it is a .%1 file.</source>
        <translation>هذا ليس ملف إكسسوار: إنه ملف .%1.</translation>
    </message>
    <message>
        <source>Its mapping file %1 does not fit the avatar.</source>
        <translation>ملف الربط %1 لا يناسب الأفاتار.</translation>
    </message>
</context>
<context>
    <name>SeamAllowanceProperty</name>
    <message>
        <source>Failed to read the Seam Allowance preset. Unzip error.</source>
        <translation>فشلت قراءة إعداد هامش الخياطة المسبق. خطأ في فك الضغط.</translation>
    </message>
    <message>
        <source>Failed to read the Seam Allowance preset %1.</source>
        <translation>تعذّرت قراءة الإعداد المسبق لهامش الخياطة %1.</translation>
    </message>
    <message>
        <source>Its record is cut short or damaged.</source>
        <translation>سجلّه مقطوع أو تالف.</translation>
    </message>
</context>
<context>
    <name>Shape</name>
    <message>
        <source>Optimizing Geometry</source>
        <translation>جارٍ تحسين الهندسة</translation>
    </message>
    <message>
        <source>Updating Geometry</source>
        <translation>جارٍ تحديث الهندسة</translation>
    </message>
</context>
<context>
    <name>Shape2D</name>
    <message>
        <source>The selected internal lines must form one continuous line.</source>
        <translation>يجب أن تشكل الخطوط الداخلية المحددة خطًا واحدًا متصلًا.</translation>
    </message>
    <message>
        <source>The internal line must intersect the pattern boundary.</source>
        <translation>يجب أن يتقاطع الخط الداخلي مع حدود الباترون.</translation>
    </message>
    <message>
        <source>The internal line cannot intersect itself.</source>
        <translation>لا يمكن أن يتقاطع الخط الداخلي مع نفسه.</translation>
    </message>
</context>
<context>
    <name>SimulationProperties</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
</context>
<context>
    <name>StitchProperty</name>
    <message>
        <source>Both</source>
        <translation>كلاهما</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>خلف</translation>
    </message>
    <message>
        <source>Failed to save Stitch Preset.(.ss)</source>
        <translation>فشل حفظ إعداد الدرزة المسبق. (.ss)</translation>
    </message>
    <message>
        <source>Failed to save stitch preset while compressing.</source>
        <translation>فشل حفظ إعداد الدرزة المسبق أثناء الضغط.</translation>
    </message>
    <message>
        <source>Failed to save stitch preset(.STP)</source>
        <translation>فشل حفظ إعداد الدرزة المسبق (.STP)</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>قطن</translation>
    </message>
    <message>
        <source>Polyester</source>
        <translation>بوليستر</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>حرير</translation>
    </message>
    <message>
        <source>Failed to read the stitch preset - unzip error</source>
        <translation>فشلت قراءة إعداد الدرزة المسبق - خطأ في فك الضغط</translation>
    </message>
</context>
<context>
    <name>StlLoader</name>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
    <message>
        <source>Loading STL</source>
        <translation>جارٍ تحميل STL</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. No facet of the STL file has three distinct corners.</source>
        <translation>فشل التحميل. الملف تالف. لا يحتوي ملف STL على أي وجه بثلاث زوايا مختلفة.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The STL file ends inside a facet: no loop is closed by &quot;endloop&quot;.</source>
        <translation>فشل التحميل. الملف تالف. ينتهي ملف STL داخل وجه: لم تُغلق حلقة بـ &quot;endloop&quot;.</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>فشل فتح الملف.</translation>
    </message>
    <message>
        <source>Failed to load. The import scale must be greater than 0.</source>
        <translation>فشل التحميل. يجب أن يكون مقياس الاستيراد أكبر من 0.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file. The %1 on line %2 of the STL file does not hold three numbers.</source>
        <translation>فشل التحميل. الملف تالف. لا يحتوي %1 في السطر %2 من ملف STL على ثلاثة أرقام.</translation>
    </message>
    <message>
        <source>Failed to load. At this import scale the mesh would reach beyond 10 km.</source>
        <translation>فشل التحميل. بمقياس الاستيراد هذا ستتجاوز الشبكة 10 كم.</translation>
    </message>
    <message>
        <source>Failed to load. The STL file is cut short: it ends before its &quot;endsolid&quot; line.</source>
        <translation>فشل التحميل. ملف STL مقطوع: ينتهي قبل سطر &quot;endsolid&quot;.</translation>
    </message>
    <message>
        <source>Failed to load. Binary STL not supported - W14004</source>
        <translation>فشل التحميل. ملفات STL الثنائية غير مدعومة - W14004</translation>
    </message>
</context>
<context>
    <name>ThickRegion</name>
    <message>
        <source>Stitch might appear in wrong shape around the corners of patterns. Please adjust the offset value of the Stitch Style.</source>
        <translation>قد تظهر الدرزة بشكل خاطئ حول زوايا الباترونات. يرجى ضبط قيمة إزاحة نمط الدرزة.</translation>
    </message>
</context>
<context>
    <name>TopStitchStyleProperty</name>
    <message>
        <source>Failed to save Stitch Style Property Preset.</source>
        <translation>فشل حفظ إعداد خصائص نمط الدرزة المسبق.</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style Property Preset during compression.</source>
        <translation>فشل حفظ إعداد خصائص نمط الدرزة المسبق أثناء الضغط.</translation>
    </message>
    <message>
        <source>Failed to save Stitch Style preset (SST).</source>
        <translation>فشل حفظ إعداد نمط الدرزة المسبق (SST).</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>يبقى الملف الموجود هناك كما كان.</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset.</source>
        <translation>فشلت قراءة إعداد نمط الخياطة المسبق.</translation>
    </message>
    <message>
        <source>Failed to read the Sewing Style preset. Unzip error.</source>
        <translation>فشلت قراءة إعداد نمط الخياطة المسبق. خطأ في فك الضغط.</translation>
    </message>
</context>
<context>
    <name>VDFbxSkeletonMesh</name>
    <message>
        <source>Loading Materials</source>
        <translation>جارٍ تحميل الخامات</translation>
    </message>
    <message>
        <source>FbxSkin::eDualQuaternion or FbxSkin::eBlend is not supported.</source>
        <translation>FbxSkin::eDualQuaternion أو FbxSkin::eBlend غير مدعوم.</translation>
    </message>
    <message>
        <source>Loading Vertex</source>
        <translation>جارٍ تحميل الرؤوس</translation>
    </message>
</context>
<context>
    <name>Velira</name>
    <message>
        <source>The bug report could not be written: %1</source>
        <translation>تعذّرت كتابة تقرير الخطأ: %1</translation>
    </message>
    <message>
        <source>Please capture this screen. </source>
        <translation>يرجى التقاط هذه الشاشة. </translation>
    </message>
    <message>
        <source>The program has experienced an unexpected error and needs to close. We are sorry for the inconvenience. Please send the bug report to Support to resolve the problem (E11000).</source>
        <translation>واجه البرنامج خطأً غير متوقع ويجب إغلاقه. نعتذر عن الإزعاج. يرجى إرسال تقرير الخطأ إلى الدعم لحل المشكلة (E11000).</translation>
    </message>
</context>
<context>
    <name>Velira::Archives</name>
    <message>
        <source>Failed to save function. WriteFileDataInZipFile().</source>
        <translation>فشلت وظيفة الحفظ. WriteFileDataInZipFile().</translation>
    </message>
    <message>
        <source>The archive could not be started.</source>
        <translation>تعذّر بدء إنشاء الأرشيف.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>تعذّر فتح %1.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>تعذّرت قراءة %1.</translation>
    </message>
    <message>
        <source>%1 could not be stored.</source>
        <translation>تعذّر تخزين %1 في الأرشيف.</translation>
    </message>
    <message>
        <source>The archive could not be finished.</source>
        <translation>تعذّر إنهاء الأرشيف.</translation>
    </message>
    <message>
        <source>Its content would take more room than the disk has free.</source>
        <translation>يحتاج محتواه إلى مساحة أكبر من المساحة الحرة على القرص.</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>تعذّرت كتابة محتواه في المجلد المؤقت للبرنامج.</translation>
    </message>
    <message>
        <source>Its archive holds no file.</source>
        <translation>لا يحوي أرشيفه أي ملف.</translation>
    </message>
    <message>
        <source>Its archive names no file the program may take out of it.</source>
        <translation>لا يذكر أرشيفه أي ملف يمكن للبرنامج استخراجه منه.</translation>
    </message>
    <message>
        <source>Its archive cannot be read: the file is cut short or damaged.</source>
        <translation>تتعذّر قراءة أرشيفه: الملف مقطوع أو تالف.</translation>
    </message>
    <message>
        <source>A part of its archive is damaged.</source>
        <translation>جزء من أرشيفه تالف.</translation>
    </message>
    <message>
        <source>Its archive holds more than %1 files, more than the program takes from one file.</source>
        <translation>يحتوي أرشيفه على أكثر من %1 ملف، وهو أكثر مما يأخذه البرنامج من ملف واحد.</translation>
    </message>
    <message>
        <source>Its archive unpacks to more than %1, more than the program takes from one file.</source>
        <translation>يُفك ضغط أرشيفه إلى أكثر من %1، وهو أكثر مما يأخذه البرنامج من ملف واحد.</translation>
    </message>
</context>
<context>
    <name>Velira::BodySegment</name>
    <message>
        <source>Joint Index 0 is less than zero.</source>
        <translation>فهرس المفصل 0 أقل من الصفر.</translation>
    </message>
    <message>
        <source>Joint Index 1 is less than zero.</source>
        <translation>فهرس المفصل 1 أقل من الصفر.</translation>
    </message>
</context>
<context>
    <name>Velira::Camera</name>
    <message>
        <source>Saving Camera Projection</source>
        <translation>جارٍ حفظ إسقاط الكاميرا</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Loading Camera Projection</source>
        <translation>جارٍ تحميل إسقاط الكاميرا</translation>
    </message>
    <message>
        <source>Saving Camera Transformation</source>
        <translation>جارٍ حفظ تحويل الكاميرا</translation>
    </message>
    <message>
        <source>Loading Camera Transformation</source>
        <translation>جارٍ تحميل تحويل الكاميرا</translation>
    </message>
</context>
<context>
    <name>Velira::ContentExtraction</name>
    <message>
        <source>Failed to load. Invalid file path.</source>
        <translation>فشل التحميل. مسار الملف غير صالح.</translation>
    </message>
    <message>
        <source>The program is not allowed to read the file.</source>
        <translation>لا يُسمح للبرنامج بقراءة الملف.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>الملف مقطوع: ينتهي قبل أن ينتهي محتواه.</translation>
    </message>
    <message>
        <source>Its content could not be written to the program&apos;s temporary folder.</source>
        <translation>تعذّرت كتابة محتواه في المجلد المؤقت للبرنامج.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>فشل تحميل الملف.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>الملف فارغ.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFDrawing</name>
    <message>
        <source>Failed to initialize DXF loader.</source>
        <translation>فشلت تهيئة محمّل DXF.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFLoader</name>
    <message numerus="yes">
        <source>%n line(s) lying outside every piece: base lines are drawn on pieces only.</source>
        <translation>
            <numerusform>%n خطوط تقع خارج كل الباترونات: تُرسم خطوط الأساس على الباترونات فقط.</numerusform>
            <numerusform>%n خط يقع خارج كل الباترونات: تُرسم خطوط الأساس على الباترونات فقط.</numerusform>
            <numerusform>%n خطان يقعان خارج كل الباترونات: تُرسم خطوط الأساس على الباترونات فقط.</numerusform>
            <numerusform>%n خطوط تقع خارج كل الباترونات: تُرسم خطوط الأساس على الباترونات فقط.</numerusform>
            <numerusform>%n خطًا يقع خارج كل الباترونات: تُرسم خطوط الأساس على الباترونات فقط.</numerusform>
            <numerusform>%n خط يقع خارج كل الباترونات: تُرسم خطوط الأساس على الباترونات فقط.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a binary DXF file, which cannot be read; save it as an ASCII DXF file and import that.</source>
        <translation>هذا ملف DXF ثنائي لا يمكن قراءته؛ احفظه كملف DXF نصي (ASCII) ثم استورده.</translation>
    </message>
    <message>
        <source>Failed to load DXF file.</source>
        <translation>فشل تحميل ملف DXF.</translation>
    </message>
    <message>
        <source>the ENTITIES section</source>
        <translation>قسم ENTITIES</translation>
    </message>
    <message>
        <source>the block &quot;%1&quot;</source>
        <translation>الكتلة &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The file is damaged in %1: %2.</source>
        <translation>الملف تالف في %1: %2.</translation>
    </message>
    <message>
        <source>The sample size %1 is none of the file&apos;s sizes; %2 is taken instead.</source>
        <translation>مقاس العينة %1 ليس من مقاسات الملف؛ سيُستخدم %2 بدلًا منه.</translation>
    </message>
    <message>
        <source>At this import scale the pattern would reach %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within.</source>
        <translation>بمقياس الاستيراد هذا سيصل الباترون إلى %1 م من أصل الرسم، متجاوزًا نطاق 10 كم الذي يقع ضمنه أي ملبس.</translation>
    </message>
    <message>
        <source>The pattern reaches %1 m from the drawing&apos;s origin, beyond the 10 km any garment lies within. Is the file in another unit than millimetres?</source>
        <translation>يصل الباترون إلى %1 م من أصل الرسم، متجاوزًا نطاق 10 كم الذي يقع ضمنه أي ملبس. هل الملف بوحدة غير المليمتر؟</translation>
    </message>
    <message>
        <source>The file holds no DXF section.</source>
        <translation>لا يحتوي الملف على أي قسم DXF.</translation>
    </message>
    <message>
        <source>The file is damaged: a position in it is no number.</source>
        <translation>الملف تالف: أحد المواضع فيه ليس رقمًا.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends before its content does.</source>
        <translation>الملف مقطوع: ينتهي قبل أن ينتهي محتواه.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPatternBuilder</name>
    <message>
        <source>it has neither a closed cut line nor a sew line</source>
        <translation>ليس له خط قص مغلق ولا خط خياطة</translation>
    </message>
    <message>
        <source>its outline runs back onto itself</source>
        <translation>يرتد محيطه على نفسه</translation>
    </message>
    <message>
        <source>its outline has fewer than 3 points</source>
        <translation>يحتوي محيطه على أقل من 3 نقاط</translation>
    </message>
    <message>
        <source>points of its outline lie on top of each other</source>
        <translation>تتطابق نقاط من محيطه فوق بعضها</translation>
    </message>
    <message>
        <source>lines or points of its outline are too close together</source>
        <translation>خطوط أو نقاط محيطه متقاربة جدًا</translation>
    </message>
    <message>
        <source>its outline crosses itself</source>
        <translation>يتقاطع محيطه مع نفسه</translation>
    </message>
    <message>
        <source>Piece %1</source>
        <translation>القطعة %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>No piece of the file could be imported.</source>
        <translation>تعذّر استيراد أي قطعة من الملف.</translation>
    </message>
    <message>
        <source>Some of the file was not imported:</source>
        <translation>لم يتم استيراد بعض الملف:</translation>
    </message>
</context>
<context>
    <name>Velira::DXFPiece</name>
    <message>
        <source>&quot;%1&quot; has no size %2: it keeps the sample size&apos;s shape there.</source>
        <translation>ليس لـ &quot;%1&quot; المقاس %2: يحتفظ هناك بشكل مقاس العينة.</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: its outline does not correspond to the sample size&apos;s; the piece keeps the sample size&apos;s shape there.</source>
        <translation>المقاس %1 من &quot;%2&quot;: لا يطابق محيطه محيط مقاس العينة؛ تحتفظ القطعة هناك بشكل مقاس العينة.</translation>
    </message>
    <message>
        <source>Size %1 of &quot;%2&quot;: some internal lines do not correspond to the sample size&apos;s; they keep their shape there.</source>
        <translation>المقاس %1 من &quot;%2&quot;: بعض الخطوط الداخلية لا تطابق مقاس العينة؛ تحتفظ بشكلها هناك.</translation>
    </message>
</context>
<context>
    <name>Velira::DXFWriter</name>
    <message>
        <source>Unnamed piece %1</source>
        <translation>قطعة بلا اسم %1</translation>
    </message>
</context>
<context>
    <name>Velira::Image</name>
    <message>
        <source>Failed to load the image file. Unsupported image bits (48-bit or 64-bit color).</source>
        <translation>فشل تحميل ملف الصورة. عمق بت غير مدعوم (ألوان 48 بت أو 64 بت).</translation>
    </message>
    <message>
        <source>Failed to create OpenGL texture.</source>
        <translation>فشل إنشاء خامة OpenGL.</translation>
    </message>
    <message>
        <source>Failed to change texture color - not enough memory.</source>
        <translation>فشل تغيير لون الخامة - الذاكرة غير كافية.</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLibrary</name>
    <message>
        <source>The stitch picture cannot be made: the stitch length and the thread thickness must be above zero, and the space between stitches must not be below zero.</source>
        <translation>لا يمكن إنشاء صورة الدرزة: يجب أن يكون طول الدرزة وسماكة الخيط أكبر من الصفر، وألا تقل المسافة بين الدرزات عن الصفر.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: no picture is given.</source>
        <translation>لا يمكن إنشاء صورة الدرزة: لم تُحدَّد أي صورة.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made: the picture %1 does not exist.</source>
        <translation>لا يمكن إنشاء صورة الدرزة: الصورة %1 غير موجودة.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: it is not a kind of picture the program reads.</source>
        <translation>لا يمكن إنشاء صورة الدرزة من %1: ليست من أنواع الصور التي يقرؤها البرنامج.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: the picture cannot be read; the file may be damaged.</source>
        <translation>لا يمكن إنشاء صورة الدرزة من %1: تتعذّر قراءة الصورة؛ قد يكون الملف تالفًا.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1 at this stitch length and thread thickness: it would be too large, or too small to show.</source>
        <translation>لا يمكن إنشاء صورة الدرزة من %1 بطول الدرزة وسماكة الخيط هذين: ستكون كبيرة جدًا، أو صغيرة جدًا بحيث لا يمكن عرضها.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: pictures of %2 bits per pixel cannot be used. Save the picture with 8 bits per colour channel and choose it again.</source>
        <translation>لا يمكن إنشاء صورة الدرزة من %1: لا يمكن استخدام الصور ذات %2 بت لكل بكسل. احفظ الصورة بعمق 8 بت لكل قناة لون ثم اخترها مرة أخرى.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be made from %1: its colours cannot be converted.</source>
        <translation>لا يمكن إنشاء صورة الدرزة من %1: لا يمكن تحويل ألوانها.</translation>
    </message>
    <message>
        <source>The stitch picture cannot be saved as %1.</source>
        <translation>لا يمكن حفظ صورة الدرزة باسم %1.</translation>
    </message>
</context>
<context>
    <name>Velira::ImageLoading</name>
    <message>
        <source>Unsupported Image file type : </source>
        <translation>نوع ملف صورة غير مدعوم : </translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>تعذّرت كتابة الصورة.</translation>
    </message>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
It is damaged or cut short, or larger than the program takes.</source>
        <translation>فشل تحميل الصورة &quot;%1&quot;.
الصورة تالفة أو مقطوعة، أو أكبر مما يقبله البرنامج.</translation>
    </message>
</context>
<context>
    <name>Velira::InterchangeXml</name>
    <message>
        <source>Its elements nest more than %1 levels deep, more than the program takes from one file.</source>
        <translation>تتداخل عناصره بعمق يزيد على %1 مستوى، وهو أكثر مما يأخذه البرنامج من ملف واحد.</translation>
    </message>
    <message>
        <source>Parse error at line %1, column %2:
%3 - %4</source>
        <translation>خطأ في التحليل في السطر %1، العمود %2:
%3 - %4</translation>
    </message>
</context>
<context>
    <name>Velira::Library</name>
    <message>
        <source>Failed to Create GL Call List.</source>
        <translation>فشل إنشاء قائمة استدعاءات GL.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
    <message>
        <source>Load Arrangement Bounding Volume</source>
        <translation>تحميل حجم الترتيب المحيط</translation>
    </message>
    <message>
        <source>Failed to load. The file was created in a higher version.</source>
        <translation>فشل التحميل. أُنشئ الملف بإصدار أحدث.</translation>
    </message>
    <message>
        <source>Load Arrangement Point</source>
        <translation>تحميل نقاط الترتيب</translation>
    </message>
    <message>
        <source>Failed to load the Arrangement file. The file was created in a higher version.</source>
        <translation>فشل تحميل ملف الترتيب. أُنشئ الملف بإصدار أحدث.</translation>
    </message>
</context>
<context>
    <name>Velira::Messages</name>
    <message>
        <source>Failed to save %1.</source>
        <translation>فشل حفظ %1.</translation>
    </message>
</context>
<context>
    <name>Velira::SceneGraph</name>
    <message>
        <source>Complete</source>
        <translation>اكتمل</translation>
    </message>
</context>
<context>
    <name>Velira::TemporaryFolders</name>
    <message>
        <source>There is no space left in the temporary folder path. Please free some space or select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>لا توجد مساحة متبقية في مسار المجلد المؤقت. يرجى تحرير بعض المساحة أو اختيار مجلد آخر لحفظ الملفات المؤقتة. يحتاج البرنامج إلى مجلد مؤقت ليعمل بشكل صحيح.</translation>
    </message>
    <message>
        <source>Permission access denied to the temporary folder path. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>تم رفض إذن الوصول إلى مسار المجلد المؤقت. يرجى اختيار مجلد آخر لحفظ الملفات المؤقتة. يحتاج البرنامج إلى مجلد مؤقت ليعمل بشكل صحيح.</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>المجلد المؤقت</translation>
    </message>
    <message>
        <source>There is no space left in - %1, log=%2</source>
        <translation>لا توجد مساحة متبقية في - %1, log=%2</translation>
    </message>
    <message>
        <source>There is no read/write permission in - %1, log=%2</source>
        <translation>لا يوجد إذن قراءة/كتابة في - %1, log=%2</translation>
    </message>
</context>
<context>
    <name>Velira::Texture</name>
    <message>
        <source>Failed to load the picture &quot;%1&quot;.
File not found.</source>
        <translation>فشل تحميل الصورة &quot;%1&quot;.
الملف غير موجود.</translation>
    </message>
    <message>
        <source>The picture&apos;s colour is left as it was.</source>
        <translation>يبقى لون الصورة كما كان.</translation>
    </message>
    <message>
        <source>No relief is made from it.</source>
        <translation>لا يُصنع منها أي نتوء.</translation>
    </message>
</context>
<context>
    <name>VertexCacheExport</name>
    <message>
        <source>Exporting Vertex Cache</source>
        <translation>جارٍ تصدير ذاكرة الرؤوس المؤقتة</translation>
    </message>
</context>
<context>
    <name>View3DBase</name>
    <message>
        <source>Folding</source>
        <translation>الطي</translation>
    </message>
    <message>
        <source>Draping</source>
        <translation>الإسدال</translation>
    </message>
    <message>
        <source>Buttons with negative thread lengths could make the simulation unstable. Do you want to continue?</source>
        <translation>قد تجعل الأزرار ذات أطوال الخيوط السالبة المحاكاة غير مستقرة. هل تريد المتابعة؟</translation>
    </message>
</context>
</TS>
