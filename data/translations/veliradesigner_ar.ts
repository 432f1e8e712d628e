<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AnimationEditor</name>
    <message>
        <source>ANIMATION EDITOR</source>
        <translation>محرر الحركة</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>الإطار</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>الثانية</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation>محرر الحركة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Set Main Camera</source>
        <translation>تعيين كالكاميرا الرئيسية</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>جودة المحاكاة</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>إطار البداية</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>إطار النهاية</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>وحدة العرض</translation>
    </message>
    <message>
        <source>Frame Stepping</source>
        <translation>التقدم إطارًا إطارًا</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>وقت البداية</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>وقت النهاية</translation>
    </message>
    <message>
        <source>The end frame value should be higher than the start frame value.</source>
        <translation>يجب أن تكون قيمة إطار النهاية أكبر من قيمة إطار البداية.</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>الوقت الفعلي</translation>
    </message>
</context>
<context>
    <name>ArrangementPropertyWidget</name>
    <message>
        <source>Point Name</source>
        <translation>اسم النقطة</translation>
    </message>
    <message>
        <source>Shape Style</source>
        <translation>نمط الشكل</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>الموضع X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>الموضع Y</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>الإزاحة</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>الاتجاه</translation>
    </message>
</context>
<context>
    <name>AvatarPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>نوع الشبكة</translation>
    </message>
    <message>
        <source>Element Count</source>
        <translation>عدد العناصر</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>المصفوفة</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>الصف %1</translation>
    </message>
    <message>
        <source>Skin Offset</source>
        <translation>إزاحة الجلد</translation>
    </message>
    <message>
        <source>Static Friction Coefficient</source>
        <translation>معامل الاحتكاك السكوني</translation>
    </message>
    <message>
        <source>Kinetic Friction Coefficient</source>
        <translation>معامل الاحتكاك الحركي</translation>
    </message>
    <message>
        <source>Material (Selected)</source>
        <translation>الخامة (المحددة)</translation>
    </message>
</context>
<context>
    <name>ButtonPropertyWidget</name>
    <message>
        <source>Thread Length (mm)</source>
        <translation>طول الخيط (مم)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>طول الخيط (سم)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>طول الخيط (بوصة)</translation>
    </message>
</context>
<context>
    <name>ButtonStyleItemWidget</name>
    <message>
        <source>Form</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>تعيين للباترونات المحددة</translation>
    </message>
</context>
<context>
    <name>ButtonStyleListWidget</name>
    <message>
        <source>Form</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>تعيين</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>تعيين لقماش جديد</translation>
    </message>
</context>
<context>
    <name>ButtonStylePropertyWidget</name>
    <message>
        <source>Button</source>
        <translation>زر</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>عروة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Bind Position</source>
        <translation>موضع الربط</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>إغلاق علامة التبويب</translation>
    </message>
</context>
<context>
    <name>DecorStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>تمديد البداية</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>تمديد النهاية</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>قلب</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>منحنٍ</translation>
    </message>
</context>
<context>
    <name>DialogAccFileMaker</name>
    <message>
        <source>Target Avatar</source>
        <translation>الأفاتار الهدف</translation>
    </message>
    <message>
        <source>COLLADA File Path</source>
        <translation>مسار ملف COLLADA</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Thumbnail Image</source>
        <translation>الصورة المصغرة</translation>
    </message>
    <message>
        <source>Mapping data</source>
        <translation>بيانات التعيين</translation>
    </message>
    <message>
        <source>Avatar ID List</source>
        <translation>قائمة معرّفات الأفاتار</translation>
    </message>
    <message>
        <source>Skin Texture</source>
        <translation>خامة الجلد</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>الشعر</translation>
    </message>
    <message>
        <source>Shoes</source>
        <translation>الأحذية</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Accessory File (*.dae)</source>
        <translation>ملف الإكسسوار (*.dae)</translation>
    </message>
    <message>
        <source>Invalid COLLADA File Path</source>
        <translation>مسار ملف COLLADA غير صالح</translation>
    </message>
    <message>
        <source>Invalid Thumbnail File Path</source>
        <translation>مسار ملف الصورة المصغرة غير صالح</translation>
    </message>
    <message>
        <source>Create mapping data</source>
        <translation>إنشاء بيانات التعيين</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Create accessory meta file</source>
        <translation>إنشاء ملف تعريف الإكسسوار</translation>
    </message>
    <message>
        <source>Create accessory file</source>
        <translation>إنشاء ملف الإكسسوار</translation>
    </message>
    <message>
        <source>Failed to save zacs file.</source>
        <translation>فشل حفظ ملف zacs.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>اكتمل.</translation>
    </message>
    <message>
        <source>Accessory Maker</source>
        <translation>صانع الإكسسوارات</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>الإزاحة</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>استخدام</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>صنع</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>No temporary folder could be made for it.</source>
        <translation>تعذّر إنشاء مجلد مؤقت له.</translation>
    </message>
</context>
<context>
    <name>DialogAvatarEditor</name>
    <message>
        <source>No avatar size data found.</source>
        <translation>لم يتم العثور على بيانات مقاسات الأفاتار.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ ملف</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Failed to load the DAE file. Please reexamine the DAE file.</source>
        <translation>فشل تحميل ملف DAE. يرجى إعادة فحص ملف DAE.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>الملف غير موجود.</translation>
    </message>
    <message>
        <source>AVATAR</source>
        <translation>الأفاتار</translation>
    </message>
    <message>
        <source>HAIR</source>
        <translation>الشعر</translation>
    </message>
    <message>
        <source>SHOES</source>
        <translation>الأحذية</translation>
    </message>
    <message>
        <source>SELECT AVATAR</source>
        <translation>اختيار الأفاتار</translation>
    </message>
    <message>
        <source>BODY TYPE</source>
        <translation>نوع الجسم</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>WIDTH</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>To Neck</source>
        <translation>حتى الرقبة</translation>
    </message>
    <message>
        <source>To Waist</source>
        <translation>حتى الخصر</translation>
    </message>
    <message>
        <source>To Hip</source>
        <translation>حتى الورك</translation>
    </message>
    <message>
        <source>To Knee</source>
        <translation>حتى الركبة</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>الرأس</translation>
    </message>
    <message>
        <source>Neck</source>
        <translation>الرقبة</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>خلف</translation>
    </message>
    <message>
        <source>Shoulder</source>
        <translation>الكتف</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>الذراع</translation>
    </message>
    <message>
        <source>Upper Arm</source>
        <translation>أعلى الذراع</translation>
    </message>
    <message>
        <source>Upper Chest</source>
        <translation>أعلى الصدر</translation>
    </message>
    <message>
        <source>Upper Back</source>
        <translation>أعلى الظهر</translation>
    </message>
    <message>
        <source>Chest</source>
        <translation>الصدر</translation>
    </message>
    <message>
        <source>Waist</source>
        <translation>الخصر</translation>
    </message>
    <message>
        <source>Hip</source>
        <translation>الورك</translation>
    </message>
    <message>
        <source>Bicep</source>
        <translation>العضلة العضدية</translation>
    </message>
    <message>
        <source>Elbow</source>
        <translation>المرفق</translation>
    </message>
    <message>
        <source>Forearm</source>
        <translation>الساعد</translation>
    </message>
    <message>
        <source>Wrist</source>
        <translation>المعصم</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>اليد</translation>
    </message>
    <message>
        <source>Thigh</source>
        <translation>الفخذ</translation>
    </message>
    <message>
        <source>Knee</source>
        <translation>الركبة</translation>
    </message>
    <message>
        <source>Calf</source>
        <translation>بطة الساق</translation>
    </message>
    <message>
        <source>Ankle</source>
        <translation>الكاحل</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>القدم</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>محرر الأفاتار</translation>
    </message>
    <message>
        <source>Unit  </source>
        <translation>الوحدة  </translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>قدم</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>سنتيمتر</translation>
    </message>
    <message>
        <source>Milimeter</source>
        <translation>مليمتر</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Avatar Size File</source>
        <translation>ملف مقاسات الأفاتار</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>AVATAR STYLE</source>
        <translation>نمط الأفاتار</translation>
    </message>
    <message>
        <source>AVATAR SIZE</source>
        <translation>مقاس الأفاتار</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
    <message>
        <source>Do you want to keep the current setting at start-up?</source>
        <translation>هل تريد الاحتفاظ بالإعداد الحالي عند بدء التشغيل؟</translation>
    </message>
</context>
<context>
    <name>DialogAvatarSizingLoader</name>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Invalid Joint Index: </source>
        <translation>فهرس مفصل غير صالح: </translation>
    </message>
    <message>
        <source>Select Body first.</source>
        <translation>اختر الجسم أولًا.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>فشل التحميل</translation>
    </message>
    <message>
        <source>Completed succesfully</source>
        <translation>اكتمل بنجاح</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ ملف</translation>
    </message>
    <message>
        <source>Load Avatar Size File</source>
        <translation>تحميل ملف مقاسات الأفاتار</translation>
    </message>
    <message>
        <source>Main Skin Controller</source>
        <translation>متحكم الجلد الرئيسي</translation>
    </message>
    <message>
        <source>Body Space</source>
        <translation>فضاء الجسم</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>الصف</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>العمود</translation>
    </message>
    <message>
        <source>Length Measurments</source>
        <translation>قياسات الطول</translation>
    </message>
    <message>
        <source>Width Measurements</source>
        <translation>قياسات العرض</translation>
    </message>
    <message>
        <source>List</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>Joint Index List</source>
        <translation>قائمة فهارس المفاصل</translation>
    </message>
    <message>
        <source>Avatar Joint List</source>
        <translation>قائمة مفاصل الأفاتار</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>عدد الرؤوس</translation>
    </message>
    <message>
        <source>Joint Index 0</source>
        <translation>فهرس المفصل 0</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>اسم المفصل 0</translation>
    </message>
    <message>
        <source>Joint Index 1</source>
        <translation>فهرس المفصل 1</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>اسم المفصل 1</translation>
    </message>
    <message>
        <source>Width Index</source>
        <translation>فهرس العرض</translation>
    </message>
    <message>
        <source>Width Name</source>
        <translation>اسم العرض</translation>
    </message>
    <message>
        <source>All measurements shoulde be given in milimeter as the default unit is milimeter.</source>
        <translation>يجب إدخال كل القياسات بالمليمتر لأن الوحدة الافتراضية هي المليمتر.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Load Body File (.dae)</source>
        <translation>تحميل ملف الجسم (.dae)</translation>
    </message>
    <message>
        <source>Set Current Body</source>
        <translation>تعيين كالجسم الحالي</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Load Body Segment File (.dae)</source>
        <translation>تحميل ملف مقاطع الجسم (.dae)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>محمّل مقاسات الأفاتار</translation>
    </message>
    <message>
        <source>Fix First Joint</source>
        <translation>تثبيت المفصل الأول</translation>
    </message>
    <message>
        <source>Measurement List</source>
        <translation>قائمة القياسات</translation>
    </message>
    <message>
        <source>Segment List</source>
        <translation>قائمة المقاطع</translation>
    </message>
</context>
<context>
    <name>DialogColorwayList</name>
    <message>
        <source>UPDATE</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>SAVE IMAGE</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>New Colorway</source>
        <translation>مجموعة ألوان جديدة</translation>
    </message>
    <message>
        <source>Rename Colorway</source>
        <translation>إعادة تسمية مجموعة الألوان</translation>
    </message>
    <message>
        <source>Delete Colorway</source>
        <translation>حذف مجموعة الألوان</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>VIEWER</source>
        <translation>العارض</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Colorway Viewer</source>
        <translation>عارض مجموعات الألوان</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>محرر مجموعات الألوان</translation>
    </message>
    <message>
        <source>Colorway Name</source>
        <translation>اسم مجموعة الألوان</translation>
    </message>
</context>
<context>
    <name>DialogCoordinationViewer</name>
    <message>
        <source>Colorway Viewer</source>
        <translation>عارض مجموعات الألوان</translation>
    </message>
</context>
<context>
    <name>DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Offset as Internal Line</source>
        <translation>إزاحة كخط داخلي</translation>
    </message>
</context>
<context>
    <name>DialogCreateBTNPreset</name>
    <message>
        <source>Create Button File</source>
        <translation>إنشاء ملف زر</translation>
    </message>
    <message>
        <source>Custom Button</source>
        <translation>زر مخصص</translation>
    </message>
    <message>
        <source>Create Buttonhole File</source>
        <translation>إنشاء ملف عروة</translation>
    </message>
    <message>
        <source>Custom Buttonhole</source>
        <translation>عروة مخصصة</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>OBJ Files (*.obj)</source>
        <translation>ملفات OBJ (*.obj)</translation>
    </message>
    <message>
        <source>Invalid OBJ file path.</source>
        <translation>مسار ملف OBJ غير صالح.</translation>
    </message>
    <message>
        <source>BTH Files (*.bth)</source>
        <translation>ملفات BTH (*.bth)</translation>
    </message>
    <message>
        <source>BTN Files (*.btn)</source>
        <translation>ملفات BTN (*.btn)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ ملف</translation>
    </message>
    <message>
        <source>Buttonhole successfully created.</source>
        <translation>تم إنشاء العروة بنجاح.</translation>
    </message>
    <message>
        <source>Failed to create Buttonhole.</source>
        <translation>فشل إنشاء العروة.</translation>
    </message>
    <message>
        <source>Button successfully created.</source>
        <translation>تم إنشاء الزر بنجاح.</translation>
    </message>
    <message>
        <source>Failed to create Button.</source>
        <translation>فشل إنشاء الزر.</translation>
    </message>
</context>
<context>
    <name>DialogCreateButtonHeadHole</name>
    <message>
        <source>Add Button</source>
        <translation>إضافة زر</translation>
    </message>
    <message>
        <source>Add Buttonhole</source>
        <translation>إضافة عروة</translation>
    </message>
</context>
<context>
    <name>DialogFileInfo</name>
    <message>
        <source>Garment ID</source>
        <translation>معرّف الملبس</translation>
    </message>
</context>
<context>
    <name>DialogFormatBackground</name>
    <message>
        <source>Background Image</source>
        <translation>صورة الخلفية</translation>
    </message>
</context>
<context>
    <name>DialogGraphicOption</name>
    <message>
        <source>Graphic Options</source>
        <translation>خيارات الرسوميات</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>إظهار الظل</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>استخدام المظلِّل</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>استخدام VBO</translation>
    </message>
    <message>
        <source>Antialising</source>
        <translation>تنعيم الحواف</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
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
        <translation>عدم الإظهار مرة أخرى</translation>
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
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>الأفاتار</translation>
    </message>
    <message>
        <source>Manikin</source>
        <translation>المانيكان</translation>
    </message>
    <message>
        <source>Garment only</source>
        <translation>الملبس فقط</translation>
    </message>
    <message>
        <source>Backdrop</source>
        <translation>الستارة الخلفية</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Exit HQRender after rendering</source>
        <translation>إنهاء HQRender بعد التصيير</translation>
    </message>
    <message>
        <source>Output Image</source>
        <translation>صورة الإخراج</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>العينات</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>المشهد</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Specify HQRender EXE File</source>
        <translation>تحديد ملف EXE لـ HQRender</translation>
    </message>
    <message>
        <source>EXE File (*.exe)</source>
        <translation>ملف EXE (*.exe)</translation>
    </message>
    <message>
        <source>Specify Output Image</source>
        <translation>تحديد صورة الإخراج</translation>
    </message>
    <message>
        <source>PNG File (*.png)</source>
        <translation>ملف PNG (*.png)</translation>
    </message>
    <message>
        <source>Invalid HQRender Executable path</source>
        <translation>مسار ملف HQRender التنفيذي غير صالح</translation>
    </message>
    <message>
        <source>No output image path specified. Please specify the output image path.</source>
        <translation>لم يتم تحديد مسار صورة الإخراج. يرجى تحديد مسار صورة الإخراج.</translation>
    </message>
</context>
<context>
    <name>DialogImportDXF</name>
    <message>
        <source>DXF Import Options</source>
        <translation>خيارات استيراد DXF</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>المقياس</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>مليمتر</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>سنتيمتر</translation>
    </message>
    <message>
        <source>Decimeter</source>
        <translation>ديسيمتر</translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation>المقياس (%)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>التدوير</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>90 Clockwise</source>
        <translation>90 باتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>90 Counter-clockwise</source>
        <translation>90 عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>Swap Outline</source>
        <translation>تبديل الحدود</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>تتبّع تلقائي</translation>
    </message>
    <message>
        <source>Curve Point Count</source>
        <translation>عدد نقاط المنحنى</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>إعادة ضبط</translation>
    </message>
</context>
<context>
    <name>DialogImportOBJ</name>
    <message>
        <source>Animation data will be ignored if multiple objects are exported.</source>
        <translation>ستُتجاهل بيانات الحركة عند تصدير عدة كائنات.</translation>
    </message>
    <message>
        <source>Material data will be ignored if a single object is exported.</source>
        <translation>ستُتجاهل بيانات الخامات عند تصدير كائن واحد.</translation>
    </message>
    <message>
        <source>Import COLLADA Avatar</source>
        <translation>استيراد أفاتار COLLADA</translation>
    </message>
    <message>
        <source>Import OBJ Avatar</source>
        <translation>استيراد أفاتار OBJ</translation>
    </message>
    <message>
        <source>Load COLLADA Scenes/Props</source>
        <translation>تحميل مشاهد/دعائم COLLADA</translation>
    </message>
    <message>
        <source>Load OBJ Scenes/Props</source>
        <translation>تحميل مشاهد/دعائم OBJ</translation>
    </message>
    <message>
        <source>Load Morph Target</source>
        <translation>تحميل هدف التحويل الشكلي</translation>
    </message>
    <message>
        <source>Import OBJ To Garment</source>
        <translation>استيراد OBJ إلى الملبس</translation>
    </message>
    <message>
        <source>Import COLLADA</source>
        <translation>استيراد COLLADA</translation>
    </message>
    <message>
        <source>Import OBJ</source>
        <translation>استيراد OBJ</translation>
    </message>
    <message>
        <source>Import Maya Cache (.mc)</source>
        <translation>استيراد ذاكرة Maya المؤقتة (.mc)</translation>
    </message>
    <message>
        <source>Import Point Cache (.pc2)</source>
        <translation>استيراد Point Cache (.pc2)</translation>
    </message>
    <message>
        <source>Import MDD Cache (.mdd)</source>
        <translation>استيراد ذاكرة MDD المؤقتة (.mdd)</translation>
    </message>
    <message>
        <source>Load STL</source>
        <translation>تحميل STL</translation>
    </message>
    <message>
        <source>Load STL Avatar</source>
        <translation>تحميل أفاتار STL</translation>
    </message>
    <message>
        <source>Import FBX</source>
        <translation>استيراد FBX</translation>
    </message>
    <message>
        <source>Export FBX</source>
        <translation>تصدير FBX</translation>
    </message>
    <message>
        <source>Export OBJ</source>
        <translation>تصدير OBJ</translation>
    </message>
    <message>
        <source>Export OBJ Animation</source>
        <translation>تصدير حركة OBJ</translation>
    </message>
    <message>
        <source>Export Maya Cache (.mc)</source>
        <translation>تصدير ذاكرة Maya المؤقتة (.mc)</translation>
    </message>
    <message>
        <source>Export Point Cache (.pc2)</source>
        <translation>تصدير Point Cache (.pc2)</translation>
    </message>
    <message>
        <source>Export MDD Cache (.mdd)</source>
        <translation>تصدير ذاكرة MDD المؤقتة (.mdd)</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>مليمتر</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>سنتيمتر</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>قدم</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>متر</translation>
    </message>
    <message>
        <source>Poser units of 8 ft</source>
        <translation>وحدات Poser ‏(8 ft)</translation>
    </message>
    <message>
        <source>Poser units of 8.6 ft</source>
        <translation>وحدات Poser ‏(8.6 ft)</translation>
    </message>
    <message>
        <source>units of %1 mm</source>
        <translation>وحدات من %1 مم</translation>
    </message>
    <message>
        <source>Coordinates in the file: %1</source>
        <translation>الإحداثيات في الملف: %1</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>الملبس</translation>
    </message>
</context>
<context>
    <name>DialogMultiview</name>
    <message>
        <source>Multiview</source>
        <translation>عرض متعدد</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>3D Garment Window Size</source>
        <translation>حجم نافذة الملبس ثلاثية الأبعاد</translation>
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
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>مليمتر</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>سنتيمتر</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>إعداد مسبق</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Width </source>
        <translation>العرض </translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>ppi</source>
        <translation>ppi</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>خلفية شفافة</translation>
    </message>
    <message>
        <source>Save Separate Images</source>
        <translation>حفظ صور منفصلة</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>View Count</source>
        <translation>عدد العروض</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>التخطيط</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>الصف</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>العمود</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Colorway</source>
        <translation>مجموعة الألوان</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>نافذة ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>أدخل قيمة أكبر من 10.</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>مليمتر</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>سنتيمتر</translation>
    </message>
    <message>
        <source>Please adjust the width value below</source>
        <translation>يرجى ضبط قيمة العرض أدناه</translation>
    </message>
    <message>
        <source>, or modify the resolution below </source>
        <translation>، أو تعديل الدقة أدناه </translation>
    </message>
    <message>
        <source> ppi</source>
        <translation> ppi</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>مربع</translation>
    </message>
    <message>
        <source>Box Horizontal</source>
        <translation>مربع أفقي</translation>
    </message>
    <message>
        <source>Box Vertical</source>
        <translation>مربع عمودي</translation>
    </message>
</context>
<context>
    <name>DialogPreference</name>
    <message>
        <source>Project File</source>
        <translation>ملف المشروع</translation>
    </message>
    <message>
        <source>PSP Folder</source>
        <translation>مجلد PSP</translation>
    </message>
    <message>
        <source>MSTP Folder</source>
        <translation>مجلد MSTP</translation>
    </message>
    <message>
        <source>SAP Folder</source>
        <translation>مجلد SAP</translation>
    </message>
    <message>
        <source>SMP Folder</source>
        <translation>مجلد SMP</translation>
    </message>
    <message>
        <source>AutoSave Folder</source>
        <translation>مجلد الحفظ التلقائي</translation>
    </message>
    <message>
        <source>Temp Folder</source>
        <translation>المجلد المؤقت</translation>
    </message>
    <message>
        <source>Custom Palette Folder</source>
        <translation>مجلد اللوحة المخصصة</translation>
    </message>
    <message>
        <source>The program must be restarted for the changes to take effect.</source>
        <translation>يجب إعادة تشغيل البرنامج حتى تسري التغييرات.</translation>
    </message>
    <message>
        <source>Reset user settings?</source>
        <translation>هل تريد إعادة ضبط إعدادات المستخدم؟</translation>
    </message>
    <message>
        <source>This Shortcut already exists. Replace the existing Shortcut Key?</source>
        <translation>هذا الاختصار موجود بالفعل. هل تريد استبدال مفتاح الاختصار الحالي؟</translation>
    </message>
    <message>
        <source>This key cannot be registered as a shortcut.</source>
        <translation>لا يمكن تسجيل هذا المفتاح كاختصار.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>تحريك</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير/تصغير</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>القائمة المنبثقة</translation>
    </message>
    <message>
        <source>Permission access denied to the selected folder. Please select another folder to save the temporary files.  A temporary folder is required for the program to run properly.</source>
        <translation>تم رفض إذن الوصول إلى المجلد المحدد. يرجى اختيار مجلد آخر لحفظ الملفات المؤقتة. يحتاج البرنامج إلى مجلد مؤقت ليعمل بشكل صحيح.</translation>
    </message>
    <message>
        <source>This setting is set to </source>
        <translation>هذا الإعداد مضبوط على </translation>
    </message>
    <message>
        <source> and cannot be applied.</source>
        <translation> ولا يمكن تطبيقه.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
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
        <translation>زر الفأرة الأيسر + Alt</translation>
    </message>
    <message>
        <source>Right Mouse Button</source>
        <translation>زر الفأرة الأيمن</translation>
    </message>
    <message>
        <source>Middle Mouse Button</source>
        <translation>زر الفأرة الأوسط</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>إعدادات المستخدم</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>Graphic Options</source>
        <translation>خيارات الرسوميات</translation>
    </message>
    <message>
        <source>View Controls</source>
        <translation>عناصر التحكم في العرض</translation>
    </message>
    <message>
        <source>Default Files</source>
        <translation>الملفات الافتراضية</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>مفتاح الاختصار</translation>
    </message>
    <message>
        <source>Use Shader</source>
        <translation>استخدام المظلِّل</translation>
    </message>
    <message>
        <source>Show Shadow</source>
        <translation>إظهار الظل</translation>
    </message>
    <message>
        <source>Use Normal Map</source>
        <translation>استخدام خريطة المتجهات العمودية</translation>
    </message>
    <message>
        <source>Use VBOs</source>
        <translation>استخدام VBO</translation>
    </message>
    <message>
        <source>ANTIALIASING</source>
        <translation>تنعيم الحواف</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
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
        <translation>عليك إعادة تشغيل البرنامج حتى تسري التغييرات.</translation>
    </message>
    <message>
        <source>PAN</source>
        <translation>تحريك</translation>
    </message>
    <message>
        <source>User Preset</source>
        <translation>إعداد المستخدم المسبق</translation>
    </message>
    <message>
        <source>Default Preset</source>
        <translation>الإعداد المسبق الافتراضي</translation>
    </message>
    <message>
        <source>Maya Preset</source>
        <translation>إعداد Maya المسبق</translation>
    </message>
    <message>
        <source>3ds Max Preset</source>
        <translation>إعداد 3ds Max المسبق</translation>
    </message>
    <message>
        <source>Style Cad Preset</source>
        <translation>إعداد Style Cad المسبق</translation>
    </message>
    <message>
        <source>Tablet Preset</source>
        <translation>إعداد الجهاز اللوحي المسبق</translation>
    </message>
    <message>
        <source>Axis Movement Key</source>
        <translation>مفتاح التحريك على المحور</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>تكبير/تصغير</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>مقدار الزيادة</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>للأمام</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>للخلف</translation>
    </message>
    <message>
        <source>ROTATE (3D Garment Window Only)</source>
        <translation>تدوير (نافذة الملبس ثلاثية الأبعاد فقط)</translation>
    </message>
    <message>
        <source>POP-UP</source>
        <translation>القائمة المنبثقة</translation>
    </message>
    <message>
        <source>Avatar &amp; Garment</source>
        <translation>الأفاتار &amp; الملبس</translation>
    </message>
    <message>
        <source>Project File (*.ZPrj)</source>
        <translation>ملف المشروع (*.ZPrj)</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>الخامات</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>القماش</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>الخصائص الفيزيائية</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>نمط الدرزة</translation>
    </message>
    <message>
        <source>Topstitch (*.MSTP)</source>
        <translation>الدرزة العلوية (*.MSTP)</translation>
    </message>
    <message>
        <source>Seam Allowance &amp; Puckering (*.SAP)</source>
        <translation>هامش الخياطة &amp; التجعد (*.SAP)</translation>
    </message>
    <message>
        <source>Simulation Property</source>
        <translation>خصائص المحاكاة</translation>
    </message>
    <message>
        <source>Simulation Property (*.smp)</source>
        <translation>خصائص المحاكاة (*.smp)</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>الحفظ التلقائي</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>مسار الملف</translation>
    </message>
    <message>
        <source>Folder Path</source>
        <translation>مسار المجلد</translation>
    </message>
    <message>
        <source>Custom Color Palette</source>
        <translation>لوحة ألوان مخصصة</translation>
    </message>
    <message>
        <source>Palette File (*.aco)</source>
        <translation>ملف اللوحة (*.aco)</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Default Arrangement Shape Type</source>
        <translation>نوع شكل الترتيب الافتراضي</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>مسطح</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>منحنٍ</translation>
    </message>
    <message>
        <source>Default Arrangement Point Size</source>
        <translation>حجم نقطة الترتيب الافتراضي</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>الباترون</translation>
    </message>
    <message>
        <source>Default Particle Distance</source>
        <translation>المسافة الافتراضية بين الجسيمات</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>مثلث</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>رباعي</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>سنتيمتر</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>مليمتر</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>الخاصية</translation>
    </message>
    <message>
        <source>Keep the latest stitch properties</source>
        <translation>الاحتفاظ بأحدث خصائص الدرزة</translation>
    </message>
    <message>
        <source>View Point</source>
        <translation>زاوية الرؤية</translation>
    </message>
    <message>
        <source>Default AxisY Position</source>
        <translation>موضع المحور Y الافتراضي</translation>
    </message>
    <message>
        <source>Default AxisX Angle</source>
        <translation>زاوية المحور X الافتراضية</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>أداة التحويل</translation>
    </message>
    <message>
        <source>Unified Gizmo</source>
        <translation>أداة تحويل موحدة</translation>
    </message>
    <message>
        <source>Divided Gizmo: Select(Q), Move(W), Rotate(E)</source>
        <translation>أداة تحويل مقسمة: تحديد (Q)، نقل (W)، تدوير (E)</translation>
    </message>
    <message>
        <source>Selecting the Divided Gizmo will override any existing shortcuts associated with the Q,W, and E</source>
        <translation>سيؤدي اختيار أداة التحويل المقسمة إلى تجاوز أي اختصارات حالية مرتبطة بالمفاتيح Q وW وE</translation>
    </message>
</context>
<context>
    <name>DialogSaveHtml</name>
    <message>
        <source>Turntable For Web</source>
        <translation>قرص دوّار للويب</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Navigation Type</source>
        <translation>نوع التنقل</translation>
    </message>
    <message>
        <source>Horizontal (360&quot;)</source>
        <translation>أفقي (360&quot;)</translation>
    </message>
    <message>
        <source>Horizontal &amp; Vertical (720&quot;)</source>
        <translation>أفقي &amp; عمودي (720&quot;)</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>خيار</translation>
    </message>
    <message>
        <source>Transparent Background</source>
        <translation>خلفية شفافة</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Insert a value higher than 10.</source>
        <translation>أدخل قيمة أكبر من 10.</translation>
    </message>
</context>
<context>
    <name>DialogSelectSize</name>
    <message>
        <source>Import Pattern</source>
        <translation>استيراد الباترون</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>التدوير</translation>
    </message>
    <message>
        <source>Don&apos;t Rotate</source>
        <translation>بلا تدوير</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>تدوير باتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>تدوير عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DialogSelectionComboBox</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DialogSelector</name>
    <message>
        <source>Selector</source>
        <translation>المحدِّد</translation>
    </message>
</context>
<context>
    <name>DialogSnapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>لقطة</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>العرض الحالي</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>عرض متعدد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>FabricItemWidget</name>
    <message>
        <source>Form</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>Assign To Selected Patterns</source>
        <translation>تعيين للباترونات المحددة</translation>
    </message>
</context>
<context>
    <name>FabricListWidget</name>
    <message>
        <source>Form</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>تعيين</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>تعيين لقماش جديد</translation>
    </message>
    <message>
        <source>Failed to start the Webcam.</source>
        <translation>فشل تشغيل كاميرا الويب.</translation>
    </message>
    <message>
        <source>Failed to get a picture from the Webcam.</source>
        <translation>فشل الحصول على صورة من كاميرا الويب.</translation>
    </message>
</context>
<context>
    <name>FabricPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Roll Width</source>
        <translation>عرض اللفة</translation>
    </message>
    <message>
        <source>Physical Property</source>
        <translation>الخصائص الفيزيائية</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>القماش</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>الخامة</translation>
    </message>
    <message>
        <source>Reset Material</source>
        <translation>إعادة ضبط الخامة</translation>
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
        <source>Side</source>
        <translation>الوجه</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
</context>
<context>
    <name>FabricSelectorWidget</name>
    <message>
        <source>Style</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>القماش</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>The specified path for Favorites is incorrect for this version. Migrate Favorites from the previous version? Folders previously added to Favorites will not be affected.</source>
        <translation>المسار المحدد للمفضلة غير صحيح لهذا الإصدار. هل تريد ترحيل المفضلة من الإصدار السابق؟ لن تتأثر المجلدات المضافة سابقًا إلى المفضلة.</translation>
    </message>
    <message>
        <source>Migration has been completed.</source>
        <translation>اكتمل الترحيل.</translation>
    </message>
</context>
<context>
    <name>FinderFavoriteList</name>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select  Folder</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>Do you want to delete favorites?</source>
        <translation>هل تريد حذف المفضلة؟</translation>
    </message>
    <message>
        <source>Do you want to reset favorites?</source>
        <translation>هل تريد إعادة ضبط المفضلة؟</translation>
    </message>
</context>
<context>
    <name>FinderListWidgetItem</name>
    <message>
        <source>Copy the path</source>
        <translation>نسخ المسار</translation>
    </message>
</context>
<context>
    <name>FinderView</name>
    <message>
        <source>The folder assigned to Favorites does not exist.  The contents of the folder cannot be viewed.</source>
        <translation>المجلد المعيّن للمفضلة غير موجود. لا يمكن عرض محتويات المجلد.</translation>
    </message>
</context>
<context>
    <name>FinderViewFileProvider</name>
    <message>
        <source>Cannot move to the root folder.</source>
        <translation>لا يمكن الانتقال إلى المجلد الجذر.</translation>
    </message>
    <message>
        <source>No read permission.</source>
        <translation>لا يوجد إذن بالقراءة.</translation>
    </message>
    <message>
        <source>Please drop image files onto a pattern.</source>
        <translation>يرجى إفلات ملفات الصور على باترون.</translation>
    </message>
    <message>
        <source>File type not supported.</source>
        <translation>نوع الملف غير مدعوم.</translation>
    </message>
</context>
<context>
    <name>ImportOBJ</name>
    <message>
        <source>Import OBJ</source>
        <translation>استيراد OBJ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Single Object</source>
        <translation>كائن واحد</translation>
    </message>
    <message>
        <source>Multiple Objects</source>
        <translation>كائنات متعددة</translation>
    </message>
    <message>
        <source>Unweld</source>
        <translation>فك اللحام</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>لحام</translation>
    </message>
    <message>
        <source>Weld Selected Patterns</source>
        <translation>لحام الباترونات المحددة</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>رقيق</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>سميك</translation>
    </message>
    <message>
        <source>Unified UV Coordinates</source>
        <translation>إحداثيات UV موحدة</translation>
    </message>
    <message>
        <source>Include Internal Shape</source>
        <translation>تضمين الأشكال الداخلية</translation>
    </message>
    <message>
        <source>Load as Avatar</source>
        <translation>تحميل كأفاتار</translation>
    </message>
    <message>
        <source>Load as Scenes &amp;&amp; Props</source>
        <translation>تحميل كمشاهد &amp;&amp; دعائم</translation>
    </message>
    <message>
        <source>Load as Morph Target</source>
        <translation>تحميل كهدف تحويل شكلي</translation>
    </message>
    <message>
        <source>Morphing Frame Count</source>
        <translation>عدد إطارات التحويل الشكلي</translation>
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
        <translation> إطار/ث</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <source>Cloth Animation</source>
        <translation>حركة القماش</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Cache Animation(MC)</source>
        <translation>حركة الذاكرة المؤقتة (MC)</translation>
    </message>
    <message>
        <source>mm (Default)</source>
        <translation>مم (افتراضي)</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>قدم</translation>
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
        <translation>بوصة</translation>
    </message>
    <message>
        <source>8.6 ft (Poser)</source>
        <translation>8.6 ft (Poser)</translation>
    </message>
    <message>
        <source>m</source>
        <translation>م</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Auto Scale</source>
        <translation>تحجيم تلقائي</translation>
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
        <translation>X (للأعلى)</translation>
    </message>
    <message>
        <source>Y (Up)</source>
        <translation>Y (للأعلى)</translation>
    </message>
    <message>
        <source>Z (Up)</source>
        <translation>Z (للأعلى)</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>المنطقة كاملة</translation>
    </message>
    <message>
        <source>Play Region Only</source>
        <translation>منطقة التشغيل فقط</translation>
    </message>
    <message>
        <source>Save with Texture Files (.zip)</source>
        <translation>حفظ مع ملفات الخامات (.zip)</translation>
    </message>
    <message>
        <source>Save with Meta Data (.xml)</source>
        <translation>حفظ مع البيانات الوصفية (.xml)</translation>
    </message>
    <message>
        <source>Diffuse Color Combined on Texture</source>
        <translation>دمج اللون المنتشر في الخامة</translation>
    </message>
    <message>
        <source>Exclude Ambient Color (for Modo)</source>
        <translation>استبعاد اللون المحيط (لـ Modo)</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>NoticeListFrame</name>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>PageMaterial</name>
    <message>
        <source>Use Same Material as Front</source>
        <translation>استخدام خامة الوجه نفسها</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>الخامة</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>خريطة المتجهات العمودية</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>إزالة التشبع</translation>
    </message>
    <message>
        <source>Shadow Intensity</source>
        <translation>شدة الظل</translation>
    </message>
    <message>
        <source>Shadow Brightness</source>
        <translation>سطوع الظل</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>لون الانعكاس</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>اللمعان</translation>
    </message>
    <message>
        <source>Specular Map</source>
        <translation>خريطة الانعكاس</translation>
    </message>
    <message>
        <source>Emission Color</source>
        <translation>لون الانبعاث</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>اللون المنتشر</translation>
    </message>
    <message>
        <source>Diffuse Map</source>
        <translation>خريطة اللون المنتشر</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>اللون المحيط</translation>
    </message>
    <message>
        <source>Ambient Map</source>
        <translation>خريطة اللون المحيط</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>تحويل الخامة</translation>
    </message>
</context>
<context>
    <name>PagePhysical</name>
    <message>
        <source>Stretch-Weft</source>
        <translation>المط - اللُّحمة</translation>
    </message>
    <message>
        <source>Stiffness (g/s2)</source>
        <translation>الصلابة (g/s2)</translation>
    </message>
    <message>
        <source>Stretch-Warp</source>
        <translation>المط - السَّدى</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>القص</translation>
    </message>
    <message>
        <source>Bending-Weft</source>
        <translation>الانثناء - اللُّحمة</translation>
    </message>
    <message>
        <source>Bending-Warp</source>
        <translation>الانثناء - السَّدى</translation>
    </message>
    <message>
        <source>Buckling Ratio-Weft</source>
        <translation>نسبة الالتواء - اللُّحمة</translation>
    </message>
    <message>
        <source>Length Ratio [0~1]</source>
        <translation>نسبة الطول [0~1]</translation>
    </message>
    <message>
        <source>Buckling Ratio-Warp</source>
        <translation>نسبة الالتواء - السَّدى</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Weft</source>
        <translation>صلابة الالتواء - اللُّحمة</translation>
    </message>
    <message>
        <source>Buckling Stiffness-Warp</source>
        <translation>صلابة الالتواء - السَّدى</translation>
    </message>
    <message>
        <source>Internal Damping</source>
        <translation>التخميد الداخلي</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>الكثافة</translation>
    </message>
    <message>
        <source>Friction Coefficient</source>
        <translation>معامل الاحتكاك</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>إعداد مسبق</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ ملف</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>فشل حفظ الملف.</translation>
    </message>
</context>
<context>
    <name>PagePuckering</name>
    <message>
        <source>Side</source>
        <translation>الوجه</translation>
    </message>
    <message>
        <source>Puckering Preset</source>
        <translation>إعداد التجعد المسبق</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>الكثافة</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>الخامة</translation>
    </message>
</context>
<context>
    <name>PageTextureTransform</name>
    <message>
        <source>Angle</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Normal Map Angle</source>
        <translation>زاوية خريطة المتجهات العمودية</translation>
    </message>
    <message>
        <source>Normal Map Width</source>
        <translation>عرض خريطة المتجهات العمودية</translation>
    </message>
    <message>
        <source>Normal Map Height</source>
        <translation>ارتفاع خريطة المتجهات العمودية</translation>
    </message>
    <message>
        <source>Specular Map Angle</source>
        <translation>زاوية خريطة الانعكاس</translation>
    </message>
    <message>
        <source>Specular Map Width</source>
        <translation>عرض خريطة الانعكاس</translation>
    </message>
    <message>
        <source>Specular Map Height</source>
        <translation>ارتفاع خريطة الانعكاس</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>قفل نسبة العرض إلى الارتفاع</translation>
    </message>
</context>
<context>
    <name>PatternPropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>الطي</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>قوة الطي</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>زاوية الطي</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>عرض الطي</translation>
    </message>
    <message>
        <source>Selected Line</source>
        <translation>الخط المحدد</translation>
    </message>
    <message>
        <source>2D Line Length</source>
        <translation>طول الخط ثنائي الأبعاد</translation>
    </message>
    <message>
        <source>    + Symmetric Line Length</source>
        <translation>    + طول الخط المتماثل</translation>
    </message>
    <message>
        <source>3D Line Length</source>
        <translation>طول الخط ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>مرن</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>القوة</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>النسبة</translation>
    </message>
    <message>
        <source>Segment Length</source>
        <translation>طول المقطع</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>الطول الكلي</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>شريط الدرزات</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>العرض (مم)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>هندسة الجانب المنحني</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>الانحناء (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>مزدوج الوجه</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>خصائص المحاكاة</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>المسافة بين الجسيمات (مم)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>الطبقة</translation>
    </message>
    <message>
        <source>Shrinkage Weft</source>
        <translation>الانكماش - اللُّحمة</translation>
    </message>
    <message>
        <source>Shrinkage Warp</source>
        <translation>الانكماش - السَّدى</translation>
    </message>
    <message>
        <source>Thickness - Simulation (mm)</source>
        <translation>السماكة - المحاكاة (مم)</translation>
    </message>
    <message>
        <source>Thickness - Rendering (mm)</source>
        <translation>السماكة - التصيير (مم)</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>الضغط</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>القماش</translation>
    </message>
    <message>
        <source>Grain Direction</source>
        <translation>اتجاه النسيج</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>متفرقات</translation>
    </message>
    <message>
        <source>Mesh Type</source>
        <translation>نوع الشبكة</translation>
    </message>
    <message>
        <source>Face Count</source>
        <translation>عدد الأوجه</translation>
    </message>
    <message>
        <source>Vertex Count</source>
        <translation>عدد الرؤوس</translation>
    </message>
    <message>
        <source>Input a value higher than 0.</source>
        <translation>أدخل قيمة أكبر من 0.</translation>
    </message>
    <message>
        <source>Particle Distance is below 5mm. It slows down the simulation. Continue?</source>
        <translation>المسافة بين الجسيمات أقل من 5 مم، وهذا يبطئ المحاكاة. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>When Layer settings are applied to patterns, they will be indicated in fluorescent green. Once the garments are draped in the desired order, please change the Layer values back to 0 for stable Simulation. </source>
        <translation>عند تطبيق إعدادات الطبقة على الباترونات ستظهر باللون الأخضر الفسفوري. بعد أن تنسدل الملابس بالترتيب المطلوب، أعد قيم الطبقة إلى 0 لمحاكاة مستقرة. </translation>
    </message>
    <message>
        <source> (Once the desired Simulation has been achieved, returning the Layer values back to 0 will not effect the drape of the garment.)</source>
        <translation> (بعد الوصول إلى المحاكاة المطلوبة، لن تؤثر إعادة قيم الطبقة إلى 0 على انسدال الملبس.)</translation>
    </message>
    <message>
        <source>Bond/Skive</source>
        <translation>لصق/ترقيق</translation>
    </message>
    <message>
        <source>Bond</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Skive</source>
        <translation>ترقيق</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>النسبة المئوية</translation>
    </message>
</context>
<context>
    <name>PopupOkCancelRow</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>PreviewItemWidget</name>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>خلف</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>عرض 3/4</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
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
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
</context>
<context>
    <name>PreviewNoticeWindow</name>
    <message>
        <source>NEW IN VD5</source>
        <translation>الجديد في VD5</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Import xTex File</source>
        <translation>استيراد ملف xTex</translation>
    </message>
    <message>
        <source>Displacement Map / Alpha Map is not supported.</source>
        <translation>خريطة الإزاحة / خريطة ألفا غير مدعومة.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Vizoo .xTex Files (*.xTex)</source>
        <translation>ملفات Vizoo .xTex (*.xTex)</translation>
    </message>
    <message>
        <source>See More</source>
        <translation>عرض المزيد</translation>
    </message>
    <message>
        <source>Fit UV Guide to Selected</source>
        <translation>ملاءمة دليل UV للمحدد</translation>
    </message>
    <message>
        <source>Lock/Unlock UV Guide</source>
        <translation>قفل/إلغاء قفل دليل UV</translation>
    </message>
    <message>
        <source>Thread Length (mm)</source>
        <translation>طول الخيط (مم)</translation>
    </message>
    <message>
        <source>Thread Length (cm)</source>
        <translation>طول الخيط (سم)</translation>
    </message>
    <message>
        <source>Thread Length (inch)</source>
        <translation>طول الخيط (بوصة)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>الخامة</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>طول الخط</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>العرض (مم)</translation>
    </message>
    <message>
        <source>Particle Distance (mm)</source>
        <translation>المسافة بين الجسيمات (مم)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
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
        <source>Face</source>
        <translation>الوجه</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>Texture Transformation</source>
        <translation>تحويل الخامة</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>قفل نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>المصفوفة</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>حجم الترتيب المحيط</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>الرياح</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>Element Type</source>
        <translation>نوع العنصر</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>الصف %1</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>قوة الطي</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>زاوية الطي</translation>
    </message>
    <message>
        <source>Sewing Line Type</source>
        <translation>نوع خط الخياطة</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>تفعيل</translation>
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
        <translation>الإزاحة</translation>
    </message>
    <message>
        <source>Wrap Direction</source>
        <translation>اتجاه الالتفاف</translation>
    </message>
    <message>
        <source>Joint Name 0</source>
        <translation>اسم المفصل 0</translation>
    </message>
    <message>
        <source>Joint Name 1</source>
        <translation>اسم المفصل 1</translation>
    </message>
    <message>
        <source>Radius X</source>
        <translation>نصف القطر X</translation>
    </message>
    <message>
        <source>Radius Y</source>
        <translation>نصف القطر Y</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Activate Grid</source>
        <translation>تفعيل الشبكة</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>Activate Snapping</source>
        <translation>تفعيل المحاذاة</translation>
    </message>
    <message>
        <source>Pattern Name</source>
        <translation>اسم الباترون</translation>
    </message>
    <message>
        <source>Base Line</source>
        <translation>خط الأساس</translation>
    </message>
    <message>
        <source>Seam Line Length</source>
        <translation>طول خط الدرزة</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Picking Point</source>
        <translation>نقطة الالتقاط</translation>
    </message>
    <message>
        <source>Arrow Key Movement</source>
        <translation>التحريك بمفاتيح الأسهم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>القوة</translation>
    </message>
    <message>
        <source>Decay [0 ~ 100]</source>
        <translation>التلاشي [0 ~ 100]</translation>
    </message>
    <message>
        <source>Frequency (sec)</source>
        <translation>التردد (ثانية)</translation>
    </message>
    <message>
        <source>Turbulence [0 ~ 100]</source>
        <translation>الاضطراب [0 ~ 100]</translation>
    </message>
    <message>
        <source>Light Type</source>
        <translation>نوع الإضاءة</translation>
    </message>
    <message>
        <source>Position/Direction</source>
        <translation>الموضع/الاتجاه</translation>
    </message>
    <message>
        <source>Attached On Camera</source>
        <translation>مثبت على الكاميرا</translation>
    </message>
    <message>
        <source>Ambient Color</source>
        <translation>اللون المحيط</translation>
    </message>
    <message>
        <source>Diffuse Color</source>
        <translation>اللون المنتشر</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>لون الانعكاس</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>مجال الرؤية</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>البعد البؤري</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>نوع القياس</translation>
    </message>
    <message>
        <source>Measurement Infomation</source>
        <translation>معلومات القياس</translation>
    </message>
    <message>
        <source>Basic Length</source>
        <translation>الطول الأساسي</translation>
    </message>
    <message>
        <source>Surface Length</source>
        <translation>طول السطح</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>الكائن</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>نوع الكائن</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>إطار/ث</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>المقياس</translation>
    </message>
    <message>
        <source>Axis Conversion</source>
        <translation>تحويل المحاور</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Select All Patterns</source>
        <translation>تحديد كل الباترونات</translation>
    </message>
    <message>
        <source>Select All Avatars</source>
        <translation>تحديد كل الأفاتارات</translation>
    </message>
    <message>
        <source>Select All Graphics</source>
        <translation>تحديد كل الرسوم</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>ملاءمة</translation>
    </message>
    <message>
        <source>Failed to read the xTex file.</source>
        <translation>تعذّرت قراءة ملف xTex.</translation>
    </message>
</context>
<context>
    <name>QtView2D</name>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>تعيين الخامات متاح فقط في وضع المحاكاة.</translation>
    </message>
    <message>
        <source>Internal shapes should be placed inside a pattern.</source>
        <translation>يجب وضع الأشكال الداخلية داخل باترون.</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>إضافة رسم</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Offset value should be greater than</source>
        <translation>يجب أن تكون قيمة الإزاحة أكبر من</translation>
    </message>
    <message>
        <source>A circle needs a diameter greater than 0.</source>
        <translation>يجب أن يكون قطر الدائرة أكبر من 0.</translation>
    </message>
</context>
<context>
    <name>QtView3D</name>
    <message>
        <source>Save File</source>
        <translation>حفظ ملف</translation>
    </message>
    <message>
        <source>Avatar motion has been interrupted. Restart the motion?</source>
        <translation>توقفت حركة الأفاتار. هل تريد إعادة تشغيل الحركة؟</translation>
    </message>
    <message>
        <source>Garment simulation is currently turned off. Do you want to Simulate?</source>
        <translation>محاكاة الملبس متوقفة حاليًا. هل تريد المحاكاة؟</translation>
    </message>
    <message>
        <source>Assigning textures is only avaiilable in Simulation mode.</source>
        <translation>تعيين الخامات متاح فقط في وضع المحاكاة.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>إضافة رسم</translation>
    </message>
</context>
<context>
    <name>QtViewHQ</name>
    <message>
        <source>Reflecting the scene</source>
        <translation>جارٍ عكس المشهد</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>فشل حفظ الصورة</translation>
    </message>
    <message>
        <source>The render window draws with the external renderer %1, which is not installed: it was looked for at %2.</source>
        <translation>ترسم نافذة التصيير باستخدام المصيّر الخارجي %1 غير المثبّت: جرى البحث عنه في %2.</translation>
    </message>
</context>
<context>
    <name>RenderPropertyWidget</name>
    <message>
        <source>Render</source>
        <translation>التصيير</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>إعداد مسبق</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Width (Pixels)</source>
        <translation>العرض (بكسل)</translation>
    </message>
    <message>
        <source>Height (Pixels)</source>
        <translation>الارتفاع (بكسل)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>Resolution (ppi)</source>
        <translation>الدقة (ppi)</translation>
    </message>
    <message>
        <source>Render Quality</source>
        <translation>جودة التصيير</translation>
    </message>
    <message>
        <source>Quality (%)</source>
        <translation>الجودة (%)</translation>
    </message>
    <message>
        <source>Antialiasing Samples</source>
        <translation>عينات تنعيم الحواف</translation>
    </message>
    <message>
        <source>Max GI Bounce</source>
        <translation>أقصى ارتدادات GI</translation>
    </message>
    <message>
        <source>Max MC Rays</source>
        <translation>أقصى أشعة MC</translation>
    </message>
    <message>
        <source>Max IC Rays</source>
        <translation>أقصى أشعة IC</translation>
    </message>
    <message>
        <source>Use Secondary Irradiance Cache</source>
        <translation>استخدام ذاكرة الإشعاع الثانوية</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ ملف</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
</context>
<context>
    <name>SaveOption</name>
    <message>
        <source>Animation Save</source>
        <translation>حفظ الحركة</translation>
    </message>
    <message>
        <source>Entire Region</source>
        <translation>المنطقة كاملة</translation>
    </message>
    <message>
        <source>Play Region only</source>
        <translation>منطقة التشغيل فقط</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>SeamLineStitchWidget</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Extend Start</source>
        <translation>تمديد البداية</translation>
    </message>
    <message>
        <source>Extend End</source>
        <translation>تمديد النهاية</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>قلب</translation>
    </message>
    <message>
        <source>Curved</source>
        <translation>منحنٍ</translation>
    </message>
    <message>
        <source>Stitch Style Direction</source>
        <translation>اتجاه نمط الدرزة</translation>
    </message>
</context>
<context>
    <name>SelectConveterRefreshFile</name>
    <message>
        <source>Update Pattern</source>
        <translation>تحديث الباترون</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>SelectTreeCtrl</name>
    <message>
        <source>Board</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>القياس</translation>
    </message>
</context>
<context>
    <name>ShapePropertyWidget</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Line Length</source>
        <translation>طول الخط</translation>
    </message>
    <message>
        <source>Elastic</source>
        <translation>مرن</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>القوة</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>النسبة</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>الطي</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>شريط الدرزات</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>العرض (مم)</translation>
    </message>
    <message>
        <source>Stretch (g/s^2)</source>
        <translation>المط (g/s^2)</translation>
    </message>
    <message>
        <source>Curved Side Geometry</source>
        <translation>هندسة الجانب المنحني</translation>
    </message>
    <message>
        <source>Curvature (%)</source>
        <translation>الانحناء (%)</translation>
    </message>
    <message>
        <source>Double Sided</source>
        <translation>مزدوج الوجه</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>قوة الطي</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>زاوية الطي</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>عرض الطي</translation>
    </message>
</context>
<context>
    <name>SimulationPropertyWidget</name>
    <message>
        <source>Simulation Properties</source>
        <translation>خصائص المحاكاة</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>إعداد مسبق</translation>
    </message>
    <message>
        <source>Time Step</source>
        <translation>الخطوة الزمنية</translation>
    </message>
    <message>
        <source>Number of Simulation</source>
        <translation>عدد المحاكاة</translation>
    </message>
    <message>
        <source>CG Finish Condition</source>
        <translation>شرط إنهاء CG</translation>
    </message>
    <message>
        <source>CG Iteration Count</source>
        <translation>عدد تكرارات CG</translation>
    </message>
    <message>
        <source>CG Residual</source>
        <translation>بقايا CG</translation>
    </message>
    <message>
        <source>Self Collision Iteration Count</source>
        <translation>عدد تكرارات التصادم الذاتي</translation>
    </message>
    <message>
        <source>Air Damping</source>
        <translation>تخميد الهواء</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>الجاذبية</translation>
    </message>
    <message>
        <source>Number Of CPU In Use</source>
        <translation>عدد المعالجات المستخدمة</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>الأرضية</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>التصادم</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Avatar-Cloth Collision Detection</source>
        <translation>كشف تصادم الأفاتار والقماش</translation>
    </message>
    <message>
        <source>Triangle-Vertex</source>
        <translation>مثلث - رأس</translation>
    </message>
    <message>
        <source>Vertex-Triangle</source>
        <translation>رأس - مثلث</translation>
    </message>
    <message>
        <source>Self-Collision Detection</source>
        <translation>كشف التصادم الذاتي</translation>
    </message>
    <message>
        <source>Edge-Edge</source>
        <translation>حافة - حافة</translation>
    </message>
    <message>
        <source>Avoidance Stiffness</source>
        <translation>صلابة التجنب</translation>
    </message>
    <message>
        <source>Proximity Detection</source>
        <translation>كشف التقارب</translation>
    </message>
    <message>
        <source>Intersection Resolution</source>
        <translation>حل التقاطع</translation>
    </message>
    <message>
        <source>Layer-Based Collision Detection</source>
        <translation>كشف التصادم حسب الطبقات</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ ملف</translation>
    </message>
</context>
<context>
    <name>SketchPropertyWidget</name>
    <message>
        <source>Basic Information</source>
        <translation>المعلومات الأساسية</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>الحد</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>السماكة</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Line Type</source>
        <translation>نوع الخط</translation>
    </message>
</context>
<context>
    <name>StitchPropertyWidget</name>
    <message>
        <source>Use this Stitch</source>
        <translation>استخدام هذه الدرزة</translation>
    </message>
    <message>
        <source>Stitch Width</source>
        <translation>عرض الدرزة</translation>
    </message>
    <message>
        <source>Offset (in)</source>
        <translation>الإزاحة (بوصة)</translation>
    </message>
    <message>
        <source>Length (SPI)</source>
        <translation>الطول (SPI)</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>Thread Thickness</source>
        <translation>سماكة الخيط</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>الوجه</translation>
    </message>
    <message>
        <source>Number of Lines</source>
        <translation>عدد الخطوط</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>Puckering</source>
        <translation>التجعد</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>نمط الدرزة</translation>
    </message>
    <message>
        <source>Length (Pick Interval)</source>
        <translation>الطول (فاصل الغرز)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Size-Cotton Count</source>
        <translation>السماكة - نمرة القطن</translation>
    </message>
    <message>
        <source>Ply </source>
        <translation>عدد الطيات </translation>
    </message>
    <message>
        <source>Size-Tex</source>
        <translation>السماكة - تكس</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertySelectorWidget</name>
    <message>
        <source>Form</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>Stitch Style Property</source>
        <translation>خصائص نمط الدرزة</translation>
    </message>
    <message>
        <source>Stitch Style must be placed on a Topstitch.</source>
        <translation>يجب وضع نمط الدرزة على درزة علوية.</translation>
    </message>
    <message>
        <source>Invalid Stitch Style Property Index.</source>
        <translation>فهرس خصائص نمط الدرزة غير صالح.</translation>
    </message>
</context>
<context>
    <name>TopStitchStylePropertyWidget</name>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Failed to save due to multiple selections. Only select one item.</source>
        <translation>فشل الحفظ بسبب التحديد المتعدد. حدد عنصرًا واحدًا فقط.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ ملف</translation>
    </message>
    <message>
        <source>Failed to save STP File. Couldn&apos;t find the selected Stitch Style Property.</source>
        <translation>فشل حفظ ملف STP. تعذّر العثور على خصائص نمط الدرزة المحدد.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>نمط الدرزة</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>الدرزة</translation>
    </message>
</context>
<context>
    <name>VLColorPalette</name>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>القطّارة</translation>
    </message>
    <message>
        <source>Custom Palette cannot be saved.</source>
        <translation>لا يمكن حفظ اللوحة المخصصة.</translation>
    </message>
    <message>
        <source>Press OK to select a folder to save the Custom Palette.</source>
        <translation>اضغط موافق لاختيار مجلد لحفظ اللوحة المخصصة.</translation>
    </message>
    <message>
        <source>Press Cancel to close the Color Dialog.</source>
        <translation>اضغط إلغاء لإغلاق مربع حوار الألوان.</translation>
    </message>
    <message>
        <source>Save Custom Palette</source>
        <translation>حفظ اللوحة المخصصة</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchChip</name>
    <message>
        <source>Color Swatch Name</source>
        <translation>اسم عينة اللون</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchFileReader</name>
    <message>
        <source>The swatch file ends inside colour %1.</source>
        <translation>ينتهي ملف العينات داخل اللون %1.</translation>
    </message>
    <message>
        <source>The swatch file is too large.</source>
        <translation>ملف العينات كبير جدًا.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>حفظ اللوحة</translation>
    </message>
    <message>
        <source>Palette Files (*.aco)</source>
        <translation>ملفات اللوحة (*.aco)</translation>
    </message>
    <message>
        <source>Failed to load the palette &quot;%1&quot;.
%2</source>
        <translation>فشل تحميل لوحة الألوان &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>The file is no swatch file: it starts with neither version 1 nor 2.</source>
        <translation>الملف ليس ملف عينات: لا يبدأ بالإصدار 1 ولا بالإصدار 2.</translation>
    </message>
    <message>
        <source>The swatch file&apos;s count of blocks is damaged.</source>
        <translation>عدد الكتل في ملف العينات تالف.</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>نوع ألوان LAB غير مدعوم.</translation>
    </message>
    <message>
        <source>It holds no colour this program can show.</source>
        <translation>لا يحتوي على أي لون يستطيع هذا البرنامج عرضه.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>المجلد غير موجود.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>لا يمكن الكتابة في المجلد.</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPalette</name>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>نوع ألوان LAB غير مدعوم.</translation>
    </message>
</context>
<context>
    <name>VLColorSwatchPaletteFrame</name>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>نسخ إلى اللوحة المخصصة</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing custom color swatches.</source>
        <translation>اختر &quot;جديد&quot; لحذف عينات الألوان المخصصة الحالية.</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing custom color swatches.</source>
        <translation>اختر &quot;إضافة&quot; للاحتفاظ بعينات الألوان المخصصة الحالية.</translation>
    </message>
</context>
<context>
    <name>VLComboBox</name>
    <message>
        <source>Form</source>
        <translation>النموذج</translation>
    </message>
</context>
<context>
    <name>VLCustomColorPalette</name>
    <message>
        <source>   ADD</source>
        <translation>   إضافة</translation>
    </message>
    <message>
        <source>Add to Custom Palette</source>
        <translation>إضافة إلى اللوحة المخصصة</translation>
    </message>
    <message>
        <source>   DEL</source>
        <translation>   حذف</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>حذف اللون</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>فتح لوحة</translation>
    </message>
    <message>
        <source>Save as Palette</source>
        <translation>حفظ كلوحة</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>إعادة ضبط اللوحة المخصصة</translation>
    </message>
    <message>
        <source>Select &quot;New&quot; to delete the existing color swatches.</source>
        <translation>اختر &quot;جديد&quot; لحذف عينات الألوان الحالية.</translation>
    </message>
    <message>
        <source>Select &quot;Add&quot; to keep the existing color swatches.</source>
        <translation>اختر &quot;إضافة&quot; للاحتفاظ بعينات الألوان الحالية.</translation>
    </message>
    <message>
        <source>LAB color type is not supported.</source>
        <translation>نوع ألوان LAB غير مدعوم.</translation>
    </message>
    <message>
        <source>Success to save ACO file.</source>
        <translation>تم حفظ ملف ACO بنجاح.</translation>
    </message>
    <message>
        <source>Failed to save ACO file. Try again.</source>
        <translation>فشل حفظ ملف ACO. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Resetting the Custom Palette will delete existing color swatches.</source>
        <translation>ستؤدي إعادة ضبط اللوحة المخصصة إلى حذف عينات الألوان الحالية.</translation>
    </message>
    <message>
        <source>Reset the Custom Color Palette?</source>
        <translation>هل تريد إعادة ضبط لوحة الألوان المخصصة؟</translation>
    </message>
</context>
<context>
    <name>VLDockWidgetTitleBar</name>
    <message>
        <source>Dock</source>
        <translation>إرساء</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>تعويم</translation>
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
        <translation>أدخل قيمة أكبر من 0.</translation>
    </message>
</context>
<context>
    <name>VLEditImage</name>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
</context>
<context>
    <name>VLEditImageNormalMap</name>
    <message>
        <source>Normal map from the texture</source>
        <translation>خريطة المتجهات العمودية من الخامة</translation>
    </message>
</context>
<context>
    <name>VLPresetSelectWidget</name>
    <message>
        <source>Shape</source>
        <translation>الشكل</translation>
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
        <translation>تحديد الكل بالخصائص نفسها</translation>
    </message>
</context>
<context>
    <name>VLQTabWidgetEdit</name>
    <message>
        <source> Press &quot;+&quot; to add tabs.</source>
        <translation> اضغط &quot;+&quot; لإضافة علامات تبويب.</translation>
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
        <translation>اضغط ESC للخروج من القطّارة.</translation>
    </message>
</context>
<context>
    <name>Velira::CheckToUpdate</name>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
    <message>
        <source>The web service named no download page.</source>
        <translation>لم تحدد خدمة الويب صفحة تنزيل.</translation>
    </message>
</context>
<context>
    <name>Velira::CommentBalloon</name>
    <message>
        <source>3D Window does not exist</source>
        <translation>النافذة ثلاثية الأبعاد غير موجودة</translation>
    </message>
</context>
<context>
    <name>Velira::CrashHandleService</name>
    <message>
        <source>The program ended unexpectedly the last time it ran, and a crash report was written (%1). It holds the program&apos;s version and where in the program the crash happened, nothing of your work.

Send the crash report to the maker to help fix the problem?</source>
        <translation>انتهى البرنامج بشكل غير متوقع في آخر تشغيل له، وكُتب تقرير عطل (%1). يحتوي التقرير على إصدار البرنامج وموضع حدوث العطل فيه فقط، ولا شيء من عملك.

هل تريد إرسال تقرير العطل إلى الجهة المطوّرة للمساعدة في إصلاح المشكلة؟</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog3DGridBrightness</name>
    <message>
        <source>3D Grid Brightness</source>
        <translation>سطوع الشبكة ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>المحاور</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>خطوط الشبكة</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Velira::DialogAbout</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>About </source>
        <translation>حول </translation>
    </message>
</context>
<context>
    <name>Velira::DialogComment</name>
    <message>
        <source>Comment</source>
        <translation>تعليق</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCopyAsInternalShapeWithOffset</name>
    <message>
        <source>Distance</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>Reverse Direction</source>
        <translation>عكس الاتجاه</translation>
    </message>
    <message>
        <source>Extend </source>
        <translation>تمديد </translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateCircle</name>
    <message>
        <source>Create Circle</source>
        <translation>إنشاء دائرة</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>القطر</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreatePolygon</name>
    <message>
        <source>Create Polygon</source>
        <translation>إنشاء مضلع</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>CANCEl</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Create Internal Polygon</source>
        <translation>إنشاء مضلع داخلي</translation>
    </message>
</context>
<context>
    <name>Velira::DialogCreateRectangle</name>
    <message>
        <source>Create Rectangle</source>
        <translation>إنشاء مستطيل</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditComment</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>تحرير النص</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>تعليق</translation>
    </message>
</context>
<context>
    <name>Velira::DialogEditScale</name>
    <message>
        <source>Transform</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>النسبة المئوية</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>الأبعاد</translation>
    </message>
</context>
<context>
    <name>Velira::DialogMessageBox</name>
    <message>
        <source>Do not show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>فتح لوحة</translation>
    </message>
    <message>
        <source>Copy to Custom Palette</source>
        <translation>نسخ إلى اللوحة المخصصة</translation>
    </message>
    <message>
        <source>Reset Custom Palette</source>
        <translation>إعادة ضبط اللوحة المخصصة</translation>
    </message>
    <message>
        <source>Please describe what you were working on when the problem occurred.</source>
        <translation>يرجى وصف ما كنت تعمل عليه عند حدوث المشكلة.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad</name>
    <message>
        <source>Load Pose &amp; Size</source>
        <translation>تحميل الوضعية &amp; المقاس</translation>
    </message>
    <message>
        <source>Do you want to load Pose and Size file too?</source>
        <translation>هل تريد تحميل ملف الوضعية والمقاس أيضًا؟</translation>
    </message>
    <message>
        <source>For the same Avatar</source>
        <translation>لنفس الأفاتار</translation>
    </message>
    <message>
        <source>For the different size Avatar</source>
        <translation>لأفاتار بمقاس مختلف</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPosFileLoad2</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Select load pose type.</source>
        <translation>اختر نوع تحميل الوضعية.</translation>
    </message>
    <message>
        <source>Avatar Size + Joint Rotation &amp;&amp; Position</source>
        <translation>مقاس الأفاتار + دوران &amp;&amp; موضع المفاصل</translation>
    </message>
    <message>
        <source>Joint Rotation</source>
        <translation>دوران المفاصل</translation>
    </message>
    <message>
        <source>Transition Animation</source>
        <translation>حركة انتقالية</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source> FPS</source>
        <translation> إطار/ث</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Velira::DialogPreviewWindow</name>
    <message>
        <source>Split</source>
        <translation>تقسيم</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>To the Start</source>
        <translation>إلى البداية</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>To the End</source>
        <translation>إلى النهاية</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ ملف</translation>
    </message>
    <message>
        <source>Audio Video Interleave Video File (*.avi)</source>
        <translation>ملف فيديو AVI (*.avi)</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSelectSize</name>
    <message>
        <source>Multiple Sizes selected - Select only one size.</source>
        <translation>تم تحديد عدة مقاسات - حدد مقاسًا واحدًا فقط.</translation>
    </message>
    <message>
        <source>No Size selected - Select a Size.</source>
        <translation>لم يتم تحديد مقاس - حدد مقاسًا.</translation>
    </message>
</context>
<context>
    <name>Velira::DialogSetLineLength</name>
    <message>
        <source>Split Line</source>
        <translation>تقسيم الخط</translation>
    </message>
    <message>
        <source>Split into two lines</source>
        <translation>تقسيم إلى خطين</translation>
    </message>
    <message>
        <source>Shorter Line</source>
        <translation>الخط الأقصر</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>النسبة</translation>
    </message>
    <message>
        <source>Longer Line</source>
        <translation>الخط الأطول</translation>
    </message>
    <message>
        <source>Split by length</source>
        <translation>تقسيم حسب الطول</translation>
    </message>
    <message>
        <source>Segment length</source>
        <translation>طول المقطع</translation>
    </message>
    <message>
        <source>Reverse direction</source>
        <translation>عكس الاتجاه</translation>
    </message>
    <message>
        <source>Uniform split</source>
        <translation>تقسيم متساوٍ</translation>
    </message>
    <message>
        <source>Number of lines</source>
        <translation>عدد الخطوط</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>الطول الكلي</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the length.</source>
        <translation>الخط الناتج قصير جدًا. يرجى إعادة إدخال الطول.</translation>
    </message>
    <message>
        <source>The line created is too short.  Please reenter the number of segments.</source>
        <translation>الخط الناتج قصير جدًا. يرجى إعادة إدخال عدد المقاطع.</translation>
    </message>
</context>
<context>
    <name>Velira::DialogTranslate</name>
    <message>
        <source>Create Sewing Line</source>
        <translation>إنشاء خط خياطة</translation>
    </message>
    <message>
        <source>Moving Distance</source>
        <translation>مسافة التحريك</translation>
    </message>
    <message>
        <source>Distance Moved</source>
        <translation>المسافة المقطوعة</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>الطول الكلي</translation>
    </message>
</context>
<context>
    <name>Velira::DialogVideoCapture</name>
    <message>
        <source>Video Capture</source>
        <translation>تسجيل فيديو</translation>
    </message>
    <message>
        <source>Avatar Window size</source>
        <translation>حجم نافذة الأفاتار</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>الحجم الحالي</translation>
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
        <translation>حجم مخصص</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>باتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>Counter-Clockwise</source>
        <translation>عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> ث</translation>
    </message>
    <message>
        <source>Turntable Video Capture</source>
        <translation>تسجيل فيديو القرص الدوّار</translation>
    </message>
    <message>
        <source>Free-View Video Capture</source>
        <translation>تسجيل فيديو العرض الحر</translation>
    </message>
</context>
<context>
    <name>Velira::Dialog_Create_Dart</name>
    <message>
        <source>Create Dart</source>
        <translation>إنشاء بنسة</translation>
    </message>
    <message>
        <source>Width (Left)</source>
        <translation>العرض (يسار)</translation>
    </message>
    <message>
        <source>Width (Right)</source>
        <translation>العرض (يمين)</translation>
    </message>
    <message>
        <source>Height (Up)</source>
        <translation>الارتفاع (أعلى)</translation>
    </message>
    <message>
        <source>Height (Down)</source>
        <translation>الارتفاع (أسفل)</translation>
    </message>
</context>
<context>
    <name>Velira::HandedOverCommandLine</name>
    <message>
        <source>The command line of a later start of the program is not carried out: %1</source>
        <translation>لا يُنفَّذ سطر الأوامر الذي سلّمه تشغيل لاحق للبرنامج: %1</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>تعذّرت قراءته.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, which runs only from the program&apos;s own command line.</source>
        <translation>&quot;%1&quot; خيار اختبار، لا يعمل إلا من سطر أوامر البرنامج نفسه.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the options a later start hands over.</source>
        <translation>&quot;%1&quot; ليس من الخيارات التي يسلّمها تشغيل لاحق.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the full path of a file that exists.</source>
        <translation>&quot;%1&quot; ليس المسار الكامل لملف موجود.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a file that exists, not &quot;%2&quot;.</source>
        <translation>يحتاج &quot;%1&quot; إلى المسار الكامل لملف موجود، لا &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a garment (.zpac) or PacX (.pacx) file in a folder that exists, not &quot;%2&quot;.</source>
        <translation>يحتاج &quot;%1&quot; إلى المسار الكامل لملف ملبس (.zpac) أو PacX (.pacx) في مجلد موجود، لا &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; with &quot;-Save_Images_In_8Directions&quot; needs the full path of a folder that exists, not &quot;%2&quot;.</source>
        <translation>يحتاج &quot;%1&quot; مع &quot;-Save_Images_In_8Directions&quot; إلى المسار الكامل لمجلد موجود، لا &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs the full path of a picture file (.png, .jpg, ...) in a folder that exists, not &quot;%2&quot;.</source>
        <translation>يحتاج &quot;%1&quot; إلى المسار الكامل لملف صورة (.png, .jpg, ...) في مجلد موجود، لا &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs two whole numbers from %2 to %3, not &quot;%4&quot;.</source>
        <translation>يحتاج &quot;%1&quot; إلى عددين صحيحين من %2 إلى %3، لا &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>يحتاج &quot;%1&quot; إلى عدد من %2 إلى %3، لا &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs 2, 8 or 25 sizes of four digits each, not &quot;%2&quot;.</source>
        <translation>يحتاج &quot;%1&quot; إلى 2 أو 8 أو 25 مقاسًا من أربعة أرقام لكل منها، لا &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>لم يُنفَّذ سطر أوامر البرنامج: %1</translation>
    </message>
    <message>
        <source>it asks for more than %1 files to be opened.</source>
        <translation>يطلب فتح أكثر من %1 ملف.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a test option, and the arguments after it are not the ones it takes.</source>
        <translation>&quot;%1&quot; خيار اختبار، والوسائط التي تليه ليست تلك التي يأخذها.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option of the program.</source>
        <translation>&quot;%1&quot; ليس خيارًا من خيارات البرنامج.</translation>
    </message>
</context>
<context>
    <name>Velira::InitializeApplication</name>
    <message>
        <source>The program is already running.</source>
        <translation>البرنامج قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>The web service has a page for you:
%1

Open it in the web browser?</source>
        <translation>لدى خدمة الويب صفحة لك:
%1

هل تريد فتحها في متصفح الويب؟</translation>
    </message>
    <message>
        <source>Each start of the program runs on its own, and a later start cannot hand its files to this one: %1</source>
        <translation>كل تشغيل للبرنامج يعمل مستقلًا، ولا يستطيع تشغيل لاحق أن يسلّم ملفاته إلى هذا التشغيل: %1</translation>
    </message>
    <message>
        <source>it is longer than the %1 KB one start may hand over.</source>
        <translation>إنه أطول من %1 كيلوبايت التي يمكن لتشغيل واحد أن يسلّمها.</translation>
    </message>
    <message>
        <source>the program that answered belongs to another user.</source>
        <translation>البرنامج الذي أجاب يخص مستخدمًا آخر.</translation>
    </message>
    <message>
        <source>it did not answer. It may be ending; start the program again once it has.</source>
        <translation>لم يُجب. ربما يجري إغلاقه؛ شغّل البرنامج مجددًا بعد أن يُغلق.</translation>
    </message>
    <message>
        <source>The command line was not handed over to the running program: %1</source>
        <translation>لم يُسلَّم سطر الأوامر إلى البرنامج قيد التشغيل: %1</translation>
    </message>
    <message>
        <source>one of its arguments is empty.</source>
        <translation>أحد وسائطه فارغ.</translation>
    </message>
    <message>
        <source>The program&apos;s command line is not carried out: %1</source>
        <translation>لم يُنفَّذ سطر أوامر البرنامج: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option the program takes after &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; ليس خيارًا يأخذه البرنامج بعد &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Velira::LocalPeer</name>
    <message>
        <source>no runtime folder of this user&apos;s own could be had: XDG_RUNTIME_DIR names none that can be used, and the one in the temporary folder &quot;%1&quot; is missing, shared or another user&apos;s.</source>
        <translation>تعذّر الحصول على مجلد تشغيل خاص بهذا المستخدم: لا يحدد XDG_RUNTIME_DIR مجلدًا صالحًا للاستخدام، والمجلد الموجود في المجلد المؤقت &quot;%1&quot; مفقود أو مشترك أو يخص مستخدمًا آخر.</translation>
    </message>
</context>
<context>
    <name>Velira::NumericEntryDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Velira::SendDefaultDataToServer</name>
    <message>
        <source>No web service is set up to receive reports.</source>
        <translation>لم يتم إعداد خدمة ويب لاستلام التقارير.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>تعذّرت قراءة الملف %1.</translation>
    </message>
</context>
<context>
    <name>Velira::SketchWidget</name>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodi</name>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>شريط أدوات المحاكاة</translation>
    </message>
    <message>
        <source>Selection Toolbar</source>
        <translation>شريط أدوات التحديد</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>شريط أدوات السراجة</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>شريط أدوات الترتيب</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>شريط أدوات الحركة</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>شريط أدوات شريط الأفاتار</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>شريط أدوات القياس</translation>
    </message>
    <message>
        <source>3D Pattern Edit Toolbar</source>
        <translation>شريط أدوات تحرير الباترون ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>3D Sewing Toolbar</source>
        <translation>شريط أدوات الخياطة ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>شريط أدوات الخامات/الرسوم</translation>
    </message>
    <message>
        <source>Press Toolbar</source>
        <translation>شريط أدوات الكي</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>شريط أدوات الحواشي</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>شريط أدوات الأزرار</translation>
    </message>
    <message>
        <source>Capture Toolbar</source>
        <translation>شريط أدوات الالتقاط</translation>
    </message>
    <message>
        <source>3D Baseline Toolbar</source>
        <translation>شريط أدوات خطوط الأساس ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>شريط أدوات الرسم</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>شريط أدوات الباترون</translation>
    </message>
    <message>
        <source>Sublayer Toolbar</source>
        <translation>شريط أدوات الطبقات الفرعية</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>شريط أدوات UV</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>شريط أدوات الخياطة</translation>
    </message>
    <message>
        <source>Seam Tape Toolbar</source>
        <translation>شريط أدوات شريط الدرزات</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>شريط أدوات الدرزة العلوية</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>شريط أدوات الخامات/الرسوم</translation>
    </message>
    <message>
        <source>Change Size Toolbar</source>
        <translation>شريط أدوات تغيير المقاس</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>التعليقات</translation>
    </message>
    <message>
        <source>Colorway Editor</source>
        <translation>محرر مجموعات الألوان</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>اختيار اللون</translation>
    </message>
    <message>
        <source>Set AVT Properties.</source>
        <translation>تعيين خصائص AVT.</translation>
    </message>
    <message>
        <source>Avatar ID: </source>
        <translation>معرّف الأفاتار: </translation>
    </message>
    <message>
        <source>Using old pose.</source>
        <translation>استخدام الوضعية القديمة.</translation>
    </message>
    <message>
        <source>Video Capture is only available on Simulation and Animation mode.</source>
        <translation>تسجيل الفيديو متاح فقط في وضعي المحاكاة والحركة.</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>دبوس</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Select All with Same Property</source>
        <translation>تحديد الكل بالخصائص نفسها</translation>
    </message>
    <message>
        <source>Activate Avatar</source>
        <translation>تفعيل الأفاتار</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>تعطيل الأفاتار</translation>
    </message>
    <message>
        <source>Deactivate Wind</source>
        <translation>تعطيل الرياح</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>تفعيل الرياح</translation>
    </message>
    <message>
        <source>Deactivate (Pattern Only)</source>
        <translation>تعطيل (الباترون فقط)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>تعطيل (الباترون &amp;&amp; الخياطة)</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>إلغاء التجميد</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>تجميد</translation>
    </message>
    <message>
        <source>Hide 3D Pattern</source>
        <translation>إخفاء الباترون ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Show 3D Pattern</source>
        <translation>إظهار الباترون ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Show Texture Repeat Grid</source>
        <translation>إظهار شبكة تكرار الخامة</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Left Docking Bar</source>
        <translation>شريط الإرساء الأيسر</translation>
    </message>
    <message>
        <source>Right Docking Bar</source>
        <translation>شريط الإرساء الأيمن</translation>
    </message>
    <message>
        <source> (Show)</source>
        <translation> (إظهار)</translation>
    </message>
    <message>
        <source>Open / Close</source>
        <translation>فتح / إغلاق</translation>
    </message>
    <message>
        <source>Show / Hide</source>
        <translation>إظهار / إخفاء</translation>
    </message>
    <message>
        <source>Comment mode only.</source>
        <translation>وضع التعليقات فقط.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Restart the program to apply the changes.</source>
        <translation>أعد تشغيل البرنامج لتطبيق التغييرات.</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>إظهار الشبكة</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>Delete Seam Tape</source>
        <translation>حذف شريط الدرزة</translation>
    </message>
    <message>
        <source>Add Seam Tape</source>
        <translation>إضافة شريط درزة</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    تعطيل (الباترون فقط)</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    تعطيل (الباترون &amp;&amp; الخياطة)</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    تجميد</translation>
    </message>
    <message>
        <source>    Flat</source>
        <translation>    مسطح</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    تقوية</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    تحويل إلى رباعيات</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    تحويل إلى مثلثات</translation>
    </message>
    <message>
        <source>    Curved</source>
        <translation>    منحنٍ</translation>
    </message>
    <message>
        <source>    Activate</source>
        <translation>    تفعيل</translation>
    </message>
    <message>
        <source>    Unfreeze</source>
        <translation>    إلغاء التجميد</translation>
    </message>
    <message>
        <source>    Unstrengthen</source>
        <translation>    إلغاء التقوية</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Quadrangulate</source>
        <translation>تحويل إلى رباعيات</translation>
    </message>
    <message>
        <source>Triangulate</source>
        <translation>تحويل إلى مثلثات</translation>
    </message>
    <message>
        <source>Simulation Quality changed to &quot;Complete&quot; for high quality animation.</source>
        <translation>تم تغيير جودة المحاكاة إلى &quot;اكتمل&quot; للحصول على حركة عالية الجودة.</translation>
    </message>
    <message>
        <source>Please arrange the patterns within the designated dimensions of the fabric.</source>
        <translation>يرجى ترتيب الباترونات ضمن الأبعاد المحددة للقماش.</translation>
    </message>
    <message>
        <source>Animation is currently being recorded. Changing to the selected mode will stop the recording. Would you like to proceed?</source>
        <translation>يجري تسجيل الحركة حاليًا. سيؤدي التبديل إلى الوضع المحدد إلى إيقاف التسجيل. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>This feature is only available in Animation mode. Go to Animation mode?</source>
        <translation>هذه الميزة متاحة فقط في وضع الحركة. هل تريد الانتقال إلى وضع الحركة؟</translation>
    </message>
    <message>
        <source>This feature is only available in Comment mode.  Go to Comment mode?</source>
        <translation>هذه الميزة متاحة فقط في وضع التعليقات. هل تريد الانتقال إلى وضع التعليقات؟</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Arrangement Point</source>
        <translation>نقطة الترتيب</translation>
    </message>
    <message>
        <source>Arrangement BV</source>
        <translation>حجم الترتيب المحيط</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Another job is still running. Open the file once it has finished.</source>
        <translation>لا تزال مهمة أخرى قيد التشغيل. افتح الملف بعد انتهائها.</translation>
    </message>
    <message>
        <source>File not found - </source>
        <translation>الملف غير موجود - </translation>
    </message>
    <message>
        <source>Importing AMX</source>
        <translation>جارٍ استيراد AMX</translation>
    </message>
    <message>
        <source>Importing DXF</source>
        <translation>جارٍ استيراد DXF</translation>
    </message>
    <message>
        <source>No Avatars found.</source>
        <translation>لم يتم العثور على أفاتار.</translation>
    </message>
    <message>
        <source>Load Pose Type</source>
        <translation>نوع تحميل الوضعية</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>الإصدار: </translation>
    </message>
    <message>
        <source>No Project file (ZPRJ) specified. Please specify the correct Project file path in the User Settings menu.</source>
        <translation>لم يتم تحديد ملف مشروع (ZPRJ). يرجى تحديد مسار ملف المشروع الصحيح في قائمة إعدادات المستخدم.</translation>
    </message>
    <message>
        <source>Autosave file exists. Do you want to recover the Autosave file?</source>
        <translation>يوجد ملف حفظ تلقائي. هل تريد استعادة ملف الحفظ التلقائي؟</translation>
    </message>
    <message>
        <source>Failed to save Project file: no temporary folder could be made.</source>
        <translation>فشل حفظ ملف المشروع: تعذّر إنشاء مجلد مؤقت.</translation>
    </message>
    <message>
        <source>Failed to save ZPRJ file</source>
        <translation>فشل حفظ ملف ZPRJ</translation>
    </message>
    <message>
        <source>These parts could not be written:</source>
        <translation>تعذّرت كتابة الأجزاء التالية:</translation>
    </message>
    <message>
        <source>Failed to save Project file during compression</source>
        <translation>فشل حفظ ملف المشروع أثناء الضغط</translation>
    </message>
    <message>
        <source>These files could not be found and were left out of the saved project:</source>
        <translation>تعذّر العثور على الملفات التالية فاستُبعدت من المشروع المحفوظ:</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file.</source>
        <translation>فشل حفظ ملف الصورة المصغرة.</translation>
    </message>
    <message>
        <source>Failed to save ZPrj file - </source>
        <translation>فشل حفظ ملف ZPrj - </translation>
    </message>
    <message>
        <source>Property Editor</source>
        <translation>محرر الخصائص</translation>
    </message>
    <message>
        <source>Only the last Avatar added will be saved. To save all Avatars, save as a Project file.</source>
        <translation>سيتم حفظ آخر أفاتار مضاف فقط. لحفظ كل الأفاتارات، احفظ كملف مشروع.</translation>
    </message>
    <message>
        <source>Saving %1 is not available yet.</source>
        <translation>حفظ %1 غير متاح بعد.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ ملف</translation>
    </message>
    <message>
        <source>No write permission. Are you going to move on User Folder</source>
        <translation>لا يوجد إذن بالكتابة. هل تريد الانتقال إلى مجلد المستخدم</translation>
    </message>
    <message>
        <source>No animation data found.</source>
        <translation>لم يتم العثور على بيانات حركة.</translation>
    </message>
    <message>
        <source>Invalid Play Region. Reenter the start and end time.</source>
        <translation>نطاق التشغيل غير صالح. أعد إدخال وقتي البداية والنهاية.</translation>
    </message>
    <message>
        <source>The animation was recorded for a garment with other vertex counts and cannot be exported.</source>
        <translation>سُجّلت هذه الحركة لملبس بعدد رؤوس مختلف ولا يمكن تصديرها.</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>مجلد الحفظ</translation>
    </message>
    <message>
        <source>No animation data.</source>
        <translation>لا توجد بيانات حركة.</translation>
    </message>
    <message>
        <source>Failed to save images.</source>
        <translation>فشل حفظ الصور.</translation>
    </message>
    <message>
        <source>Exporting LXO</source>
        <translation>جارٍ تصدير LXO</translation>
    </message>
    <message>
        <source>Failed to export LXO.</source>
        <translation>فشل تصدير LXO.</translation>
    </message>
    <message>
        <source>No Avatar Data</source>
        <translation>لا توجد بيانات أفاتار</translation>
    </message>
    <message>
        <source>Save Avatar</source>
        <translation>حفظ الأفاتار</translation>
    </message>
    <message>
        <source>Select Avatar</source>
        <translation>اختيار الأفاتار</translation>
    </message>
    <message>
        <source>Failed to save ZFAB file.</source>
        <translation>فشل حفظ ملف ZFAB.</translation>
    </message>
    <message>
        <source>Failed to save SEW file.</source>
        <translation>فشل حفظ ملف SEW.</translation>
    </message>
    <message>
        <source>Failed to save SST file.</source>
        <translation>فشل حفظ ملف SST.</translation>
    </message>
    <message>
        <source>Failed to save BTN file.</source>
        <translation>فشل حفظ ملف BTN.</translation>
    </message>
    <message>
        <source>Failed to save. No patterns.</source>
        <translation>فشل الحفظ. لا توجد باترونات.</translation>
    </message>
    <message>
        <source>Failed to save thumbnail image file</source>
        <translation>فشل حفظ ملف الصورة المصغرة</translation>
    </message>
    <message>
        <source>Failed Saving Image</source>
        <translation>فشل حفظ الصورة</translation>
    </message>
    <message>
        <source>File not saved. Do you want to save?</source>
        <translation>لم يتم حفظ الملف. هل تريد الحفظ؟</translation>
    </message>
    <message>
        <source>No write permission.</source>
        <translation>لا يوجد إذن بالكتابة.</translation>
    </message>
    <message>
        <source>Exporting DXF</source>
        <translation>جارٍ تصدير DXF</translation>
    </message>
    <message>
        <source>Failed to open. No Avatar.</source>
        <translation>فشل الفتح. لا يوجد أفاتار.</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>تغيير المقاس</translation>
    </message>
    <message>
        <source>Set demarcation Line.</source>
        <translation>تعيين خط الفصل.</translation>
    </message>
    <message>
        <source>Insert only number</source>
        <translation>أدخل أرقامًا فقط</translation>
    </message>
    <message>
        <source>Snapshot is only available when the 3D window is displayed.</source>
        <translation>اللقطة متاحة فقط عند عرض النافذة ثلاثية الأبعاد.</translation>
    </message>
    <message>
        <source>Saving Image</source>
        <translation>جارٍ حفظ الصورة</translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation>تعذّر حفظ اللقطة في %1.</translation>
    </message>
    <message>
        <source>Composition Image</source>
        <translation>صورة مركبة</translation>
    </message>
    <message>
        <source>The turntable page has no file name.</source>
        <translation>لا يوجد اسم ملف لصفحة القرص الدوّار.</translation>
    </message>
    <message>
        <source>Failed to create the folder %1.</source>
        <translation>فشل إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>The frame size %1 x %2 is too small.</source>
        <translation>حجم الإطار %1 x %2 صغير جدًا.</translation>
    </message>
    <message>
        <source>Saving Turntable</source>
        <translation>جارٍ حفظ القرص الدوّار</translation>
    </message>
    <message>
        <source>Failed to copy %1.</source>
        <translation>فشل نسخ %1.</translation>
    </message>
    <message>
        <source>Failed to render the frame %1 of the turntable.</source>
        <translation>فشل تصيير الإطار %1 من القرص الدوّار.</translation>
    </message>
    <message>
        <source>Failed to save %1.</source>
        <translation>فشل حفظ %1.</translation>
    </message>
    <message>
        <source>This program has no reader for TCO files.</source>
        <translation>لا يملك هذا البرنامج قارئًا لملفات TCO.</translation>
    </message>
    <message>
        <source>This program has no reader for Gerber, Lectra and Optitex files: export the pattern from that program as DXF-AAMA and import that.</source>
        <translation>لا يملك هذا البرنامج قارئًا لملفات Gerber وLectra وOptitex: صدّر الباترون من ذلك البرنامج بصيغة DXF-AAMA ثم استورده.</translation>
    </message>
    <message>
        <source>LXO scenes are written for the external renderer: this program has no reader that brings one into the scene.</source>
        <translation>تُكتب مشاهد LXO للمصيّر الخارجي: لا يملك هذا البرنامج قارئًا يضيفها إلى المشهد.</translation>
    </message>
    <message>
        <source>Stitch and seam allowance presets are chosen on the property page of a stitch or a seam allowance.</source>
        <translation>تُختار إعدادات الدرزة وهامش الخياطة المسبقة من صفحة خصائص الدرزة أو هامش الخياطة.</translation>
    </message>
    <message>
        <source>This program has no reader for files of this kind.</source>
        <translation>لا يملك هذا البرنامج قارئًا لملفات من هذا النوع.</translation>
    </message>
    <message>
        <source>This topstitch style is in the style list already.</source>
        <translation>نمط الدرزة العلوية هذا موجود في قائمة الأنماط بالفعل.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>تم التصدير إلى %1.</translation>
    </message>
    <message>
        <source>Exported %1 files, %2 to %3.</source>
        <translation>تم تصدير %1 ملفات (%2) إلى %3.</translation>
    </message>
    <message>
        <source>Failed to save PacX file.</source>
        <translation>فشل حفظ ملف PacX.</translation>
    </message>
    <message>
        <source>Save Image File</source>
        <translation>حفظ ملف الصورة</translation>
    </message>
    <message>
        <source>There is nothing to export: no garment piece or shape with a surface is chosen. No file was written.</source>
        <translation>لا يوجد ما يمكن تصديره: لم يتم اختيار أي قطعة ملبس أو شكل ذي سطح. لم تُكتب أي ملفات.</translation>
    </message>
    <message>
        <source>Written before that: %1</source>
        <translation>كُتب قبل ذلك: %1</translation>
    </message>
    <message>
        <source>Also written beside it: %1</source>
        <translation>كُتب بجانبه أيضًا: %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>و%1 أخرى</translation>
    </message>
    <message>
        <source>The export also writes these files beside %1, and they already exist:
%2
Do you want to replace them?</source>
        <translation>يكتب التصدير أيضًا هذه الملفات بجانب %1، وهي موجودة بالفعل:
%2
هل تريد استبدالها؟</translation>
    </message>
    <message>
        <source>Failed to export %1.</source>
        <translation>فشل تصدير %1.</translation>
    </message>
    <message>
        <source>Failed to load. Corrupted file.</source>
        <translation>فشل التحميل. الملف تالف.</translation>
    </message>
    <message>
        <source>The file there is kept as it was.</source>
        <translation>يبقى الملف الموجود هناك كما كان.</translation>
    </message>
    <message numerus="yes">
        <source>%n more command line(s) of later starts were refused as well.</source>
        <translation>
            <numerusform>رُفضت أيضًا %n أسطر أوامر أخرى من عمليات تشغيل لاحقة.</numerusform>
            <numerusform>رُفض أيضًا سطر أوامر آخر (%n) من عمليات تشغيل لاحقة.</numerusform>
            <numerusform>رُفض أيضًا سطرا أوامر آخران (%n) من عمليات تشغيل لاحقة.</numerusform>
            <numerusform>رُفضت أيضًا %n أسطر أوامر أخرى من عمليات تشغيل لاحقة.</numerusform>
            <numerusform>رُفض أيضًا %n سطرًا آخر من أسطر الأوامر من عمليات تشغيل لاحقة.</numerusform>
            <numerusform>رُفض أيضًا %n سطر أوامر آخر من عمليات تشغيل لاحقة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n command line(s) of later starts were not kept: they came while %1 others waited.</source>
        <translation>
            <numerusform>لم تُحفظ %n أسطر أوامر من عمليات تشغيل لاحقة: وصلت بينما كان %1 غيرها ينتظر.</numerusform>
            <numerusform>لم يُحفظ سطر أوامر (%n) من عمليات تشغيل لاحقة: وصل بينما كان %1 غيره ينتظر.</numerusform>
            <numerusform>لم يُحفظ سطرا أوامر (%n) من عمليات تشغيل لاحقة: وصلا بينما كان %1 غيرهما ينتظر.</numerusform>
            <numerusform>لم تُحفظ %n أسطر أوامر من عمليات تشغيل لاحقة: وصلت بينما كان %1 غيرها ينتظر.</numerusform>
            <numerusform>لم يُحفظ %n سطرًا من أسطر الأوامر من عمليات تشغيل لاحقة: وصلت بينما كان %1 غيرها ينتظر.</numerusform>
            <numerusform>لم يُحفظ %n سطر أوامر من عمليات تشغيل لاحقة: وصلت بينما كان %1 غيرها ينتظر.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to read the Camera Projection file.</source>
        <translation>فشلت قراءة ملف إسقاط الكاميرا.</translation>
    </message>
    <message>
        <source>Failed to read the Camera Transformation file.</source>
        <translation>فشلت قراءة ملف تحويل الكاميرا.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first file the command line names was opened: %n other file(s) were not.</source>
        <translation>
            <numerusform>فُتح الملف الأول الذي يسميه سطر الأوامر فقط: لم يُفتح %n ملف آخر.</numerusform>
            <numerusform>فُتح الملف الأول الذي يسميه سطر الأوامر فقط: لم يُفتح ملف آخر (%n).</numerusform>
            <numerusform>فُتح الملف الأول الذي يسميه سطر الأوامر فقط: لم يُفتح ملفان آخران (%n).</numerusform>
            <numerusform>فُتح الملف الأول الذي يسميه سطر الأوامر فقط: لم تُفتح %n ملفات أخرى.</numerusform>
            <numerusform>فُتح الملف الأول الذي يسميه سطر الأوامر فقط: لم يُفتح %n ملفًا آخر.</numerusform>
            <numerusform>فُتح الملف الأول الذي يسميه سطر الأوامر فقط: لم يُفتح %n ملف آخر.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Are you going to move on User Folder</source>
        <translation>المجلد %1 غير موجود. هل تريد الانتقال إلى مجلد المستخدم</translation>
    </message>
    <message>
        <source>The demarcation line needs a number, not &quot;%1&quot;. It stays at %2.</source>
        <translation>يحتاج خط الفصل إلى رقم، وليس &quot;%1&quot;. يبقى على %2.</translation>
    </message>
    <message>
        <source>The garment has no pattern pieces, so it was left out of the saved project: its fabrics, colorways and styles are not in the file. A project keeps the garment once it has a pattern piece.</source>
        <translation>لا يحتوي الثوب على قطع باترون، لذلك لم يُضمَّن في المشروع المحفوظ: أقمشته وتشكيلات ألوانه وأنماطه ليست في الملف. يحتفظ المشروع بالثوب متى كانت فيه قطعة باترون.</translation>
    </message>
    <message>
        <source>There is nothing to export: the garment has no pattern pieces. No file was written.</source>
        <translation>لا يوجد ما يمكن تصديره: لا يحتوي الملبس على أي قطع باترون. لم تُكتب أي ملفات.</translation>
    </message>
    <message>
        <source>The picture is too large to be held in memory.</source>
        <translation>الصورة أكبر من أن تُحفظ في الذاكرة.</translation>
    </message>
    <message>
        <source>A view&apos;s picture could not be rendered or read back.</source>
        <translation>تعذّر عرض صورة أحد المناظر أو قراءتها مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>VeliraRuzivodiClass</name>
    <message>
        <source>Scene</source>
        <translation>المشهد</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>القماش</translation>
    </message>
    <message>
        <source>Stitch Style</source>
        <translation>نمط الدرزة</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>زر</translation>
    </message>
    <message>
        <source>Buttonhole</source>
        <translation>عروة</translation>
    </message>
    <message>
        <source>A-Point</source>
        <translation>نقطة الترتيب</translation>
    </message>
    <message>
        <source>A-BV</source>
        <translation>A-BV</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>القياس</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Garment</source>
        <translation>الملبس</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Textile Coordination</source>
        <translation>تنسيق المنسوجات</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>المشروع</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>الباترون</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>الأفاتار</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Pose</source>
        <translation>الوضعية</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Joint Motion</source>
        <translation>حركة المفاصل</translation>
    </message>
    <message>
        <source>Camera Projection</source>
        <translation>إسقاط الكاميرا</translation>
    </message>
    <message>
        <source>Camera Transformation</source>
        <translation>تحويل الكاميرا</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>حفظ المشروع</translation>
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
        <translation>خامات السطح</translation>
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
        <translation>الحركة</translation>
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
        <translation>    ذاكرة MDD المؤقتة (قياسية)</translation>
    </message>
    <message>
        <source>    MDD Cache (Maya/3ds Max)</source>
        <translation>    ذاكرة MDD المؤقتة (Maya/3ds Max)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>OBJ To Garment</source>
        <translation>OBJ إلى ملبس</translation>
    </message>
    <message>
        <source>Pattern Outlines (DXF)</source>
        <translation>حدود الباترون (DXF)</translation>
    </message>
    <message>
        <source>OBJ (Selected)</source>
        <translation>OBJ (المحدد)</translation>
    </message>
    <message>
        <source>LXO</source>
        <translation>LXO</translation>
    </message>
    <message>
        <source>    OBJ Sequence</source>
        <translation>    تسلسل OBJ</translation>
    </message>
    <message>
        <source>3D Window</source>
        <translation>نافذة ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Multiview</source>
        <translation>عرض متعدد</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>قرص دوّار</translation>
    </message>
    <message>
        <source>Free View</source>
        <translation>عرض حر</translation>
    </message>
    <message>
        <source>Turntable For Web</source>
        <translation>قرص دوّار للويب</translation>
    </message>
    <message>
        <source>Garment Info</source>
        <translation>معلومات الملبس</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>محاكاة</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>Select/Move</source>
        <translation>تحديد/نقل</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Select Mesh (Box)</source>
        <translation>تحديد الشبكة (مربع)</translation>
    </message>
    <message>
        <source>Select Mesh (Lasso)</source>
        <translation>تحديد الشبكة (لاسو)</translation>
    </message>
    <message>
        <source>Roll Up Horizontally</source>
        <translation>لف أفقي</translation>
    </message>
    <message>
        <source>Roll Up Vertically</source>
        <translation>لف عمودي</translation>
    </message>
    <message>
        <source>Pin (Box)</source>
        <translation>دبوس (مربع)</translation>
    </message>
    <message>
        <source>Pin (Lasso)</source>
        <translation>دبوس (لاسو)</translation>
    </message>
    <message>
        <source>Delete Selected Pin</source>
        <translation>حذف الدبوس المحدد</translation>
    </message>
    <message>
        <source>Delete All Pins</source>
        <translation>حذف كل الدبابيس</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Attach Pin To Avatar</source>
        <translation>تثبيت الدبوس على الأفاتار</translation>
    </message>
    <message>
        <source>Attach All Pins To Avatar</source>
        <translation>تثبيت كل الدبابيس على الأفاتار</translation>
    </message>
    <message>
        <source>Detach Pin From Avatar</source>
        <translation>فصل الدبوس عن الأفاتار</translation>
    </message>
    <message>
        <source>Detach All Pins From Avatar</source>
        <translation>فصل كل الدبابيس عن الأفاتار</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>كي</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern Only)</source>
        <translation>    تعطيل (الباترون فقط)</translation>
    </message>
    <message>
        <source>    Deactivate (Pattern &amp;&amp; Sewing)</source>
        <translation>    تعطيل (الباترون &amp;&amp; الخياطة)</translation>
    </message>
    <message>
        <source>    Freeze</source>
        <translation>    تجميد</translation>
    </message>
    <message>
        <source>    UnFreeze</source>
        <translation>    إلغاء التجميد</translation>
    </message>
    <message>
        <source>    Strengthen</source>
        <translation>    تقوية</translation>
    </message>
    <message>
        <source>Strengthen</source>
        <translation>تقوية</translation>
    </message>
    <message>
        <source>    Quadrangulate</source>
        <translation>    تحويل إلى رباعيات</translation>
    </message>
    <message>
        <source>    Triangulate</source>
        <translation>    تحويل إلى مثلثات</translation>
    </message>
    <message>
        <source>    Flip Normal</source>
        <translation>    قلب المتجه العمودي</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (All)</source>
        <translation>    إعادة ضبط الترتيب ثنائي الأبعاد (الكل)</translation>
    </message>
    <message>
        <source>    Reset 2D Arrangement (Selected)</source>
        <translation>    إعادة ضبط الترتيب ثنائي الأبعاد (المحدد)</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (All)</source>
        <translation>    إعادة ضبط الترتيب ثلاثي الأبعاد (الكل)</translation>
    </message>
    <message>
        <source>    Reset 3D Arrangement (Selected)</source>
        <translation>    إعادة ضبط الترتيب ثلاثي الأبعاد (المحدد)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>    Flip Horizontally</source>
        <translation>    قلب أفقي</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>    Flip Vertically</source>
        <translation>    قلب عمودي</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>أفقيًا</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>عموديًا</translation>
    </message>
    <message>
        <source>    Arrange As Flat</source>
        <translation>    ترتيب مسطح</translation>
    </message>
    <message>
        <source>    Flip Wrap Direction</source>
        <translation>    عكس اتجاه الالتفاف</translation>
    </message>
    <message>
        <source>    Superimpose (Under)</source>
        <translation>    تراكب (أسفل)</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>    Superimpose (Over)</source>
        <translation>    تراكب (أعلى)</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>    Superimpose (Side)</source>
        <translation>    تراكب (جانبي)</translation>
    </message>
    <message>
        <source>    Glue</source>
        <translation>    لصق</translation>
    </message>
    <message>
        <source>    Fold Arrangement</source>
        <translation>    ترتيب مطوي</translation>
    </message>
    <message>
        <source>Delete All Avatars</source>
        <translation>حذف كل الأفاتارات</translation>
    </message>
    <message>
        <source>Delete All Scenes/Props</source>
        <translation>حذف كل المشاهد/الدعائم</translation>
    </message>
    <message>
        <source>Deactivate Avatar</source>
        <translation>تعطيل الأفاتار</translation>
    </message>
    <message>
        <source>Edit Avatar Tape</source>
        <translation>تحرير شريط الأفاتار</translation>
    </message>
    <message>
        <source>Linear Avatar Tape</source>
        <translation>شريط أفاتار مستقيم</translation>
    </message>
    <message>
        <source>Circumference Avatar Tape</source>
        <translation>شريط أفاتار محيطي</translation>
    </message>
    <message>
        <source>Fit All Tapes To Avatar</source>
        <translation>ملاءمة كل الأشرطة للأفاتار</translation>
    </message>
    <message>
        <source>Attach To Avatar Tape</source>
        <translation>إلحاق بشريط الأفاتار</translation>
    </message>
    <message>
        <source>Edit Measurement</source>
        <translation>تحرير القياس</translation>
    </message>
    <message>
        <source>Basic Tape Measurement</source>
        <translation>قياس شريطي أساسي</translation>
    </message>
    <message>
        <source>Surface Tape Measurement</source>
        <translation>قياس شريطي على السطح</translation>
    </message>
    <message>
        <source>Height Measurement</source>
        <translation>قياس الارتفاع</translation>
    </message>
    <message>
        <source>Basic Circumference Measurement</source>
        <translation>قياس محيط أساسي</translation>
    </message>
    <message>
        <source>Surface Circumference Measurement</source>
        <translation>قياس محيط على السطح</translation>
    </message>
    <message>
        <source>Avatar Editor</source>
        <translation>محرر الأفاتار</translation>
    </message>
    <message>
        <source>Avatar Size Loader</source>
        <translation>محمّل مقاسات الأفاتار</translation>
    </message>
    <message>
        <source>Reset Joints</source>
        <translation>إعادة ضبط المفاصل</translation>
    </message>
    <message>
        <source>Play Motion</source>
        <translation>تشغيل الحركة</translation>
    </message>
    <message>
        <source>Avatar Properties</source>
        <translation>خصائص الأفاتار</translation>
    </message>
    <message>
        <source>Create 3D Body Model</source>
        <translation>إنشاء نموذج جسم ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Edit Grainline</source>
        <translation>تحرير خط النسيج</translation>
    </message>
    <message>
        <source>Set Sublayer</source>
        <translation>تعيين طبقة فرعية</translation>
    </message>
    <message>
        <source>Refresh Patterns</source>
        <translation>تحديث الباترونات</translation>
    </message>
    <message>
        <source>Edit Pattern</source>
        <translation>تحرير الباترون</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Transform Pattern</source>
        <translation>تحويل الباترون</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Edit Curvature</source>
        <translation>تحرير الانحناء</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Edit Curve Point</source>
        <translation>تحرير نقطة المنحنى</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Add Point/Split Line</source>
        <translation>إضافة نقطة/تقسيم خط</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Edit Round Corner</source>
        <translation>تحرير الزاوية المستديرة</translation>
    </message>
    <message>
        <source>Convert to Curve Point</source>
        <translation>تحويل إلى نقطة منحنى</translation>
    </message>
    <message>
        <source>Convert to Segment Point</source>
        <translation>تحويل إلى نقطة مقطع</translation>
    </message>
    <message>
        <source>Offset As Internal Line</source>
        <translation>إزاحة كخط داخلي</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>فرد</translation>
    </message>
    <message>
        <source>Mirror Paste</source>
        <translation>لصق معكوس</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Copy As Pattern</source>
        <translation>نسخ كباترون</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Copy As Internal Shape</source>
        <translation>نسخ كشكل داخلي</translation>
    </message>
    <message>
        <source>Layer Clone</source>
        <translation>استنساخ الطبقة</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Sew</source>
        <translation>قص &amp;&amp; خياطة</translation>
    </message>
    <message>
        <source>Symmetric Merge</source>
        <translation>دمج متماثل</translation>
    </message>
    <message>
        <source>Remove Symmetry</source>
        <translation>إزالة التماثل</translation>
    </message>
    <message>
        <source>Symmetric Paste</source>
        <translation>لصق متماثل</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Delete All Baselines</source>
        <translation>حذف كل خطوط الأساس</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>مضلع</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>دائرة</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Internal Polygon/Line</source>
        <translation>مضلع/خط داخلي</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Internal Rectangle</source>
        <translation>مستطيل داخلي</translation>
    </message>
    <message>
        <source>Internal Circle</source>
        <translation>دائرة داخلية</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Dart</source>
        <translation>بنسة</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>تتبّع</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Trace As Pattern</source>
        <translation>تتبّع كباترون</translation>
    </message>
    <message>
        <source>Trace As Internal Shape</source>
        <translation>تتبّع كشكل داخلي</translation>
    </message>
    <message>
        <source>Lock All Patterns</source>
        <translation>قفل كل الباترونات</translation>
    </message>
    <message>
        <source>Lock All Internal Lines</source>
        <translation>قفل كل الخطوط الداخلية</translation>
    </message>
    <message>
        <source>Lock All Internal Shapes</source>
        <translation>قفل كل الأشكال الداخلية</translation>
    </message>
    <message>
        <source>    Clockwise (45º)</source>
        <translation>    باتجاه عقارب الساعة (45º)</translation>
    </message>
    <message>
        <source>    Clockwise (90º)</source>
        <translation>    باتجاه عقارب الساعة (90º)</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (45º)</source>
        <translation>    عكس عقارب الساعة (45º)</translation>
    </message>
    <message>
        <source>    Counter-Clockwise (90º)</source>
        <translation>    عكس عقارب الساعة (90º)</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>تقديم للأمام</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>إحضار إلى المقدمة</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>إرجاع للخلف</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>إرسال إلى الخلف</translation>
    </message>
    <message>
        <source>Edit Sewing</source>
        <translation>تحرير الخياطة</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Segment Sewing</source>
        <translation>خياطة المقاطع</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Free Sewing</source>
        <translation>خياطة حرة</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>1 To N Segment Sewing</source>
        <translation>خياطة مقاطع 1 إلى N</translation>
    </message>
    <message>
        <source>1 To N Free Sewing</source>
        <translation>خياطة حرة 1 إلى N</translation>
    </message>
    <message>
        <source>Check Sewing Length</source>
        <translation>فحص طول الخياطة</translation>
    </message>
    <message>
        <source>Reverse Sewing</source>
        <translation>عكس الخياطة</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Activate Sewing (Selected)</source>
        <translation>تفعيل الخياطة (المحدد)</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Selected)</source>
        <translation>تعطيل الخياطة (المحدد)</translation>
    </message>
    <message>
        <source>Activate Sewing (All)</source>
        <translation>تفعيل الخياطة (الكل)</translation>
    </message>
    <message>
        <source>Edit Basting</source>
        <translation>تحرير السراجة</translation>
    </message>
    <message>
        <source>Tack</source>
        <translation>سراجة</translation>
    </message>
    <message>
        <source>Tack On Avatar</source>
        <translation>سراجة على الأفاتار</translation>
    </message>
    <message>
        <source>Add Point To Pattern On Start</source>
        <translation>إضافة نقطة إلى الباترون عند البداية</translation>
    </message>
    <message>
        <source>Add Point To Pattern On End</source>
        <translation>إضافة نقطة إلى الباترون عند النهاية</translation>
    </message>
    <message>
        <source>Assign To New Stitch Style</source>
        <translation>تعيين لنمط درزة جديد</translation>
    </message>
    <message>
        <source>Freeform Pen</source>
        <translation>قلم حر</translation>
    </message>
    <message>
        <source>Poly Pen</source>
        <translation>قلم مضلع</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Seam Taping</source>
        <translation>شريط الدرزات</translation>
    </message>
    <message>
        <source>Reset To Basic Fabric</source>
        <translation>إعادة إلى القماش الأساسي</translation>
    </message>
    <message>
        <source>Assign To New Fabric</source>
        <translation>تعيين لقماش جديد</translation>
    </message>
    <message>
        <source>Transform 2D Texture</source>
        <translation>تحويل الخامة ثنائية الأبعاد</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Transform 3D Texture</source>
        <translation>تحويل الخامة ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Texture Snapshot</source>
        <translation>لقطة الخامة</translation>
    </message>
    <message>
        <source>Delete Texture</source>
        <translation>حذف الخامة</translation>
    </message>
    <message>
        <source>Flip Texture Horizontally</source>
        <translation>قلب الخامة أفقيًا</translation>
    </message>
    <message>
        <source>Flip Texture Vertically</source>
        <translation>قلب الخامة عموديًا</translation>
    </message>
    <message>
        <source>Refresh Textures</source>
        <translation>تحديث الخامات</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Graphic (2D Pattern)</source>
        <translation>رسم (باترون ثنائي الأبعاد)</translation>
    </message>
    <message>
        <source>Graphic (3D Pattern)</source>
        <translation>رسم (باترون ثلاثي الأبعاد)</translation>
    </message>
    <message>
        <source>Duplicate To Symmetric Pattern</source>
        <translation>تكرار إلى باترون متماثل</translation>
    </message>
    <message>
        <source>Select/Move Button</source>
        <translation>تحديد/نقل الزر</translation>
    </message>
    <message>
        <source>Fasten Button</source>
        <translation>تزرير الزر</translation>
    </message>
    <message>
        <source>Edit Piping</source>
        <translation>تحرير الحاشية</translation>
    </message>
    <message>
        <source>Piping</source>
        <translation>حاشية</translation>
    </message>
    <message>
        <source>Edit Topstitch</source>
        <translation>تحرير الدرزة العلوية</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Segment Topstitch</source>
        <translation>درزة علوية على المقاطع</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Free Topstitch</source>
        <translation>درزة علوية حرة</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Edit UV</source>
        <translation>تحرير UV</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Go To Start</source>
        <translation>الانتقال إلى البداية</translation>
    </message>
    <message>
        <source>Go To End</source>
        <translation>الانتقال إلى النهاية</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>تكرار</translation>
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
        <translation>التقدم إطارًا إطارًا</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>الوقت الفعلي</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>التصيير</translation>
    </message>
    <message>
        <source>Format Background</source>
        <translation>تنسيق الخلفية</translation>
    </message>
    <message>
        <source>Show 3D Grid</source>
        <translation>إظهار الشبكة ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Show 2D Grid</source>
        <translation>إظهار الشبكة ثنائية الأبعاد</translation>
    </message>
    <message>
        <source>Show 3D Shadow</source>
        <translation>إظهار الظل ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>إظهار الشبكة</translation>
    </message>
    <message>
        <source>Show Light Controller</source>
        <translation>إظهار متحكم الإضاءة</translation>
    </message>
    <message>
        <source>Show Wind Controller</source>
        <translation>إظهار متحكم الرياح</translation>
    </message>
    <message>
        <source>Show Camera</source>
        <translation>إظهار الكاميرا</translation>
    </message>
    <message>
        <source>Show Frame Rate </source>
        <translation>إظهار معدل الإطارات </translation>
    </message>
    <message>
        <source>Show 3D Garment Window Size</source>
        <translation>إظهار حجم نافذة الملبس ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>خلف</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>3/4 View</source>
        <translation>عرض 3/4</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>1:1 View</source>
        <translation>عرض 1:1</translation>
    </message>
    <message>
        <source>Focus Zoom</source>
        <translation>تكبير على التحديد</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Zoom Extents All</source>
        <translation>تكبير لإظهار الكل</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Hide Pattern</source>
        <translation>إخفاء الباترون</translation>
    </message>
    <message>
        <source>Shift+Q</source>
        <translation>Shift+Q</translation>
    </message>
    <message>
        <source>Show All 3D Patterns</source>
        <translation>إظهار كل الباترونات ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Shift+W</source>
        <translation>Shift+W</translation>
    </message>
    <message>
        <source>Show Garment</source>
        <translation>إظهار الملبس</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>Show Pressure Points</source>
        <translation>إظهار نقاط الضغط</translation>
    </message>
    <message>
        <source>Show Pins</source>
        <translation>إظهار الدبابيس</translation>
    </message>
    <message>
        <source>Show Pattern Names</source>
        <translation>إظهار أسماء الباترونات</translation>
    </message>
    <message>
        <source>Show Internal Lines</source>
        <translation>إظهار الخطوط الداخلية</translation>
    </message>
    <message>
        <source>Show Bond/Skive</source>
        <translation>إظهار اللصق/الترقيق</translation>
    </message>
    <message>
        <source>Show Chalk Lines</source>
        <translation>إظهار خطوط الطباشير</translation>
    </message>
    <message>
        <source>Show Pattern Name</source>
        <translation>إظهار اسم الباترون</translation>
    </message>
    <message>
        <source>Show Annotation</source>
        <translation>إظهار التعليقات التوضيحية</translation>
    </message>
    <message>
        <source>Show Base Line</source>
        <translation>إظهار خط الأساس</translation>
    </message>
    <message>
        <source>Show Line Length</source>
        <translation>إظهار طول الخط</translation>
    </message>
    <message>
        <source>Shift+Z</source>
        <translation>Shift+Z</translation>
    </message>
    <message>
        <source>Show Mesh</source>
        <translation>إظهار الشبكة</translation>
    </message>
    <message>
        <source>Show Picking Point</source>
        <translation>إظهار نقطة الالتقاط</translation>
    </message>
    <message>
        <source>Show Grainline</source>
        <translation>إظهار خط النسيج</translation>
    </message>
    <message>
        <source>Show Seam Allowance</source>
        <translation>إظهار هامش الخياطة</translation>
    </message>
    <message>
        <source>Show UV Guide</source>
        <translation>إظهار دليل UV</translation>
    </message>
    <message>
        <source>Show 2D Sewing</source>
        <translation>إظهار الخياطة ثنائية الأبعاد</translation>
    </message>
    <message>
        <source>Show 2D Sewing Lengths</source>
        <translation>إظهار أطوال الخياطة ثنائية الأبعاد</translation>
    </message>
    <message>
        <source>Show Sewing (Selected)</source>
        <translation>إظهار الخياطة (المحدد)</translation>
    </message>
    <message>
        <source>Hide Sewing (Selected)</source>
        <translation>إخفاء الخياطة (المحدد)</translation>
    </message>
    <message>
        <source>Show Sewing (All)</source>
        <translation>إظهار الخياطة (الكل)</translation>
    </message>
    <message>
        <source>Show 3D Seam Lines</source>
        <translation>إظهار خطوط الدرزات ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>Show 3D Threads</source>
        <translation>إظهار الخيوط ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Hide Avatar</source>
        <translation>إخفاء الأفاتار</translation>
    </message>
    <message>
        <source>Show All Avatars</source>
        <translation>إظهار كل الأفاتارات</translation>
    </message>
    <message>
        <source>Show Avatar</source>
        <translation>إظهار الأفاتار</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>Show Arrangement Points</source>
        <translation>إظهار نقاط الترتيب</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Show Bounding Volumes</source>
        <translation>إظهار الأحجام المحيطة</translation>
    </message>
    <message>
        <source>Show X-Ray Joints</source>
        <translation>إظهار المفاصل بالأشعة السينية</translation>
    </message>
    <message>
        <source>Shift+X</source>
        <translation>Shift+X</translation>
    </message>
    <message>
        <source>Show Avatar Measurements</source>
        <translation>إظهار قياسات الأفاتار</translation>
    </message>
    <message>
        <source>Show Avatar Tape</source>
        <translation>إظهار شريط الأفاتار</translation>
    </message>
    <message>
        <source>Show 2D Textures</source>
        <translation>إظهار الخامات ثنائية الأبعاد</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>Show 2D Topstitches</source>
        <translation>إظهار الدرزات العلوية ثنائية الأبعاد</translation>
    </message>
    <message>
        <source>Double-Sided Surface</source>
        <translation>سطح مزدوج الوجه</translation>
    </message>
    <message>
        <source>Show Button</source>
        <translation>إظهار الزر</translation>
    </message>
    <message>
        <source>Show Piping</source>
        <translation>إظهار الحاشية</translation>
    </message>
    <message>
        <source>Show All Pipings</source>
        <translation>إظهار كل الحواشي</translation>
    </message>
    <message>
        <source>Textured Surface</source>
        <translation>سطح بالخامة</translation>
    </message>
    <message>
        <source>Monochrome Surface</source>
        <translation>سطح أحادي اللون</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Thick Textured Surface</source>
        <translation>سطح سميك بالخامة</translation>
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
        <translation>سطح شفاف</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Stress Map</source>
        <translation>خريطة الإجهاد</translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation>Alt+5</translation>
    </message>
    <message>
        <source>Strain Map</source>
        <translation>خريطة الانفعال</translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation>Alt+6</translation>
    </message>
    <message>
        <source>Fit Map</source>
        <translation>خريطة الملاءمة</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>رسم تخطيطي</translation>
    </message>
    <message>
        <source>Simulation Toolbar</source>
        <translation>شريط أدوات المحاكاة</translation>
    </message>
    <message>
        <source>Select Toolbar</source>
        <translation>شريط أدوات التحديد</translation>
    </message>
    <message>
        <source>Basting Toolbar</source>
        <translation>شريط أدوات السراجة</translation>
    </message>
    <message>
        <source>Arrangement Toolbar</source>
        <translation>شريط أدوات الترتيب</translation>
    </message>
    <message>
        <source>3D Cloth</source>
        <translation>قماش ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Motion Toolbar</source>
        <translation>شريط أدوات الحركة</translation>
    </message>
    <message>
        <source>Measurement Toolbar</source>
        <translation>شريط أدوات القياس</translation>
    </message>
    <message>
        <source>Texture/Graphics Toolbar</source>
        <translation>شريط أدوات الخامات/الرسوم</translation>
    </message>
    <message>
        <source>3D Fabric</source>
        <translation>قماش ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Fold/Press Toolbar</source>
        <translation>شريط أدوات الطي/الكي</translation>
    </message>
    <message>
        <source>Button Toolbar</source>
        <translation>شريط أدوات الأزرار</translation>
    </message>
    <message>
        <source>Piping Toolbar</source>
        <translation>شريط أدوات الحواشي</translation>
    </message>
    <message>
        <source>Chalk Toolbar</source>
        <translation>شريط أدوات الطباشير</translation>
    </message>
    <message>
        <source>Sketch Toolbar</source>
        <translation>شريط أدوات الرسم</translation>
    </message>
    <message>
        <source>Avatar Tape Toolbar</source>
        <translation>شريط أدوات شريط الأفاتار</translation>
    </message>
    <message>
        <source>Avatar Tape</source>
        <translation>شريط الأفاتار</translation>
    </message>
    <message>
        <source>Pattern Toolbar</source>
        <translation>شريط أدوات الباترون</translation>
    </message>
    <message>
        <source>UV Toolbar</source>
        <translation>شريط أدوات UV</translation>
    </message>
    <message>
        <source>SubLayer Toolbar</source>
        <translation>شريط أدوات الطبقات الفرعية</translation>
    </message>
    <message>
        <source>Sewing Toolbar</source>
        <translation>شريط أدوات الخياطة</translation>
    </message>
    <message>
        <source>2D Seam Line</source>
        <translation>خط الدرزة ثنائي الأبعاد</translation>
    </message>
    <message>
        <source>Seam Taping ToolBar</source>
        <translation>شريط أدوات شريط الدرزات</translation>
    </message>
    <message>
        <source>Topstitch Toolbar</source>
        <translation>شريط أدوات الدرزة العلوية</translation>
    </message>
    <message>
        <source>2D Stitch</source>
        <translation>درزة ثنائية الأبعاد</translation>
    </message>
    <message>
        <source>Textures/Graphics Toolbar</source>
        <translation>شريط أدوات الخامات/الرسوم</translation>
    </message>
    <message>
        <source>2D Fabric</source>
        <translation>قماش ثنائي الأبعاد</translation>
    </message>
    <message>
        <source>3D Garment Window</source>
        <translation>نافذة الملبس ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>2D Pattern Window</source>
        <translation>نافذة الباترون ثنائية الأبعاد</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>المصيّر</translation>
    </message>
    <message>
        <source>Reset To Default Layout</source>
        <translation>إعادة إلى التخطيط الافتراضي</translation>
    </message>
    <message>
        <source>3D Grid Brightness</source>
        <translation>سطوع الشبكة ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Snap To Pattern</source>
        <translation>محاذاة إلى الباترون</translation>
    </message>
    <message>
        <source>Snap To Grid</source>
        <translation>محاذاة إلى الشبكة</translation>
    </message>
    <message>
        <source>Simulation Properties</source>
        <translation>خصائص المحاكاة</translation>
    </message>
    <message>
        <source>Stress/Strain Map Properties</source>
        <translation>خصائص خريطة الإجهاد/الانفعال</translation>
    </message>
    <message>
        <source>2D Pattern Window Properties</source>
        <translation>خصائص نافذة الباترون ثنائية الأبعاد</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Screen Coordinate</source>
        <translation>إحداثيات الشاشة</translation>
    </message>
    <message>
        <source>Local Coordinate</source>
        <translation>الإحداثيات المحلية</translation>
    </message>
    <message>
        <source>World Coordinate</source>
        <translation>الإحداثيات العالمية</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>إعدادات المستخدم</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>الصينية</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>اليابانية</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>الإيطالية</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Portugues</source>
        <translation>البرتغالية</translation>
    </message>
    <message>
        <source>ру́сский</source>
        <translation>ру́сский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>التركية</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>تايوان</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>دروس تعليمية</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>Q&amp;&amp;A</source>
        <translation>سؤال &amp;&amp; جواب</translation>
    </message>
    <message>
        <source>New In VD5</source>
        <translation>الجديد في VD5</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>الميزات الجديدة</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <source>Edit 3D Pattern</source>
        <translation>تحرير الباترون ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Edit Chalk</source>
        <translation>تحرير الطباشير</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>طباشير</translation>
    </message>
    <message>
        <source>Seam Line Topstitch</source>
        <translation>درزة علوية على خط الدرزة</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>تحديد متعدد</translation>
    </message>
    <message>
        <source>Multiple Pinning</source>
        <translation>تثبيت متعدد</translation>
    </message>
    <message>
        <source>Circumference Measure</source>
        <translation>قياس المحيط</translation>
    </message>
    <message>
        <source>Basic Circumference Measure</source>
        <translation>قياس محيط أساسي</translation>
    </message>
    <message>
        <source>Tape Measure</source>
        <translation>قياس شريطي</translation>
    </message>
    <message>
        <source>Basic Tape Measure</source>
        <translation>قياس شريطي أساسي</translation>
    </message>
    <message>
        <source>Delete All Pins On Selected Patterns</source>
        <translation>حذف كل الدبابيس على الباترونات المحددة</translation>
    </message>
    <message>
        <source>Create Pin</source>
        <translation>إنشاء دبوس</translation>
    </message>
    <message>
        <source>Refresh All Pipings</source>
        <translation>تحديث كل الحواشي</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Button Unlock</source>
        <translation>إلغاء قفل الزر</translation>
    </message>
    <message>
        <source>Activate Wind</source>
        <translation>تفعيل الرياح</translation>
    </message>
    <message>
        <source>Wind Properties</source>
        <translation>خصائص الرياح</translation>
    </message>
    <message>
        <source>Delete Sketch</source>
        <translation>حذف الرسم</translation>
    </message>
    <message>
        <source>Delete Sketch Line</source>
        <translation>حذف خط الرسم</translation>
    </message>
    <message>
        <source>Delete Sketch Point</source>
        <translation>حذف نقطة الرسم</translation>
    </message>
    <message>
        <source>Delete Point</source>
        <translation>حذف النقطة</translation>
    </message>
    <message>
        <source>Align to X-Axis</source>
        <translation>محاذاة مع المحور X</translation>
    </message>
    <message>
        <source>Align to Y-Axis</source>
        <translation>محاذاة مع المحور Y</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>حذف الخط</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>تقسيم</translation>
    </message>
    <message>
        <source>Delete Sewing</source>
        <translation>حذف الخياطة</translation>
    </message>
    <message>
        <source>Zoom To Selected</source>
        <translation>تكبير على المحدد</translation>
    </message>
    <message>
        <source>Convert To Hole</source>
        <translation>تحويل إلى ثقب</translation>
    </message>
    <message>
        <source>Convert To Internal Shape</source>
        <translation>تحويل إلى شكل داخلي</translation>
    </message>
    <message>
        <source>Convert to Internal Shape</source>
        <translation>تحويل إلى شكل داخلي</translation>
    </message>
    <message>
        <source>Delete All Topstitches</source>
        <translation>حذف كل الدرزات العلوية</translation>
    </message>
    <message>
        <source>Delete All Stitches</source>
        <translation>حذف كل الدرزات</translation>
    </message>
    <message>
        <source>Delete Seam Taping</source>
        <translation>حذف شريط الدرزات</translation>
    </message>
    <message>
        <source>Particle Distance</source>
        <translation>المسافة بين الجسيمات</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>الطبقة</translation>
    </message>
    <message>
        <source>Fold Strength</source>
        <translation>قوة الطي</translation>
    </message>
    <message>
        <source>Fold Angle</source>
        <translation>زاوية الطي</translation>
    </message>
    <message>
        <source>Fold Rendering</source>
        <translation>عرض الطي</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>الأفضل</translation>
    </message>
    <message>
        <source>Scale Gizmo</source>
        <translation>أداة التحجيم</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Red Color</source>
        <translation>اللون الأحمر</translation>
    </message>
    <message>
        <source>Seam Line Color</source>
        <translation>لون خط الدرزة</translation>
    </message>
    <message>
        <source>Insert Memo</source>
        <translation>إدراج ملاحظة</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Define as a Preset Button</source>
        <translation>تعريف كزر مسبق الإعداد</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>Avatar/Garment Animation</source>
        <translation>حركة الأفاتار/الملبس</translation>
    </message>
    <message>
        <source>Maya Cache (2009 and Below)</source>
        <translation>ذاكرة Maya المؤقتة (2009 وما قبلها)</translation>
    </message>
    <message>
        <source>Scenes/Props</source>
        <translation>المشاهد/الدعائم</translation>
    </message>
    <message>
        <source>Morph Target</source>
        <translation>هدف التحويل الشكلي</translation>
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
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>FileSaveToolbar</source>
        <translation>شريط أدوات حفظ الملفات</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>3D Background Color</source>
        <translation>لون الخلفية ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Korean Tutorial</source>
        <translation>دروس تعليمية بالكورية</translation>
    </message>
    <message>
        <source>Switching Window</source>
        <translation>تبديل النافذة</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Show Background Image</source>
        <translation>إظهار صورة الخلفية</translation>
    </message>
    <message>
        <source>Show Memo</source>
        <translation>إظهار الملاحظة</translation>
    </message>
    <message>
        <source>Pattern Only</source>
        <translation>الباترون فقط</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Solidify All Patterns</source>
        <translation>تصليب كل الباترونات</translation>
    </message>
    <message>
        <source>Draw Cut Line</source>
        <translation>رسم خط القص</translation>
    </message>
    <message>
        <source>Edit Cut Line</source>
        <translation>تحرير خط القص</translation>
    </message>
    <message>
        <source>Show Sewing (Pattern)</source>
        <translation>إظهار الخياطة (الباترون)</translation>
    </message>
    <message>
        <source>Hide Sewing (Pattern)</source>
        <translation>إخفاء الخياطة (الباترون)</translation>
    </message>
    <message>
        <source>Deactivate Sewing (Pattern)</source>
        <translation>تعطيل الخياطة (الباترون)</translation>
    </message>
    <message>
        <source>Activate Sewing (Pattern)</source>
        <translation>تفعيل الخياطة (الباترون)</translation>
    </message>
    <message>
        <source>Delete Print Overlay</source>
        <translation>حذف طبقة الطباعة</translation>
    </message>
    <message>
        <source>Create Stitch On Selected Shapes</source>
        <translation>إنشاء درزة على الأشكال المحددة</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Update Render Page</source>
        <translation>تحديث صفحة التصيير</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>Save Image In Render</source>
        <translation>حفظ الصورة في التصيير</translation>
    </message>
    <message>
        <source>3D Seam</source>
        <translation>درزة ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>3D Pattern Edit</source>
        <translation>تحرير الباترون ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Sync Toolbar</source>
        <translation>شريط أدوات المزامنة</translation>
    </message>
    <message>
        <source>2D Line Edit</source>
        <translation>تحرير الخطوط ثنائية الأبعاد</translation>
    </message>
    <message>
        <source>2D Pattern Create</source>
        <translation>إنشاء باترون ثنائي الأبعاد</translation>
    </message>
    <message>
        <source>2D Hem</source>
        <translation>ثنية حافة ثنائية الأبعاد</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>التقاط</translation>
    </message>
    <message>
        <source>Animation Simulation</source>
        <translation>محاكاة الحركة</translation>
    </message>
    <message>
        <source>Animation Object Show</source>
        <translation>عرض كائنات الحركة</translation>
    </message>
    <message>
        <source>3D Trim Toolbar</source>
        <translation>شريط أدوات الإكسسوارات ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>BVH</source>
        <translation>BVH</translation>
    </message>
    <message>
        <source>2D CAD</source>
        <translation>CAD ثنائي الأبعاد</translation>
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
        <translation>مزامنة</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Capture in Movie</source>
        <translation>التقاط في فيلم</translation>
    </message>
    <message>
        <source>Activate All Patterns with Seam Lines</source>
        <translation>تفعيل كل الباترونات ذات خطوط الدرزات</translation>
    </message>
    <message>
        <source>Show Line Lengths</source>
        <translation>إظهار أطوال الخطوط</translation>
    </message>
    <message>
        <source>Avatar Size Editor</source>
        <translation>محرر مقاسات الأفاتار</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Render with HQRender</source>
        <translation>التصيير باستخدام HQRender</translation>
    </message>
    <message>
        <source>Change To Internal Shape</source>
        <translation>تغيير إلى شكل داخلي</translation>
    </message>
    <message>
        <source>Activate Shown Seam Lines Only </source>
        <translation>تفعيل خطوط الدرزات الظاهرة فقط </translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Pattern with Seam Lines</source>
        <translation>باترون بخطوط درزات</translation>
    </message>
    <message>
        <source>Freeze Pattern With Seam Lines</source>
        <translation>تجميد الباترون بخطوط الدرزات</translation>
    </message>
    <message>
        <source>Activate All Seam Lines</source>
        <translation>تفعيل كل خطوط الدرزات</translation>
    </message>
    <message>
        <source>Acc File Maker</source>
        <translation>صانع ملفات الإكسسوارات</translation>
    </message>
    <message>
        <source>set Gizmo Mode</source>
        <translation>تعيين وضع أداة التحويل</translation>
    </message>
    <message>
        <source>Set Gizmo Mode</source>
        <translation>تعيين وضع أداة التحويل</translation>
    </message>
    <message>
        <source>Free Hem</source>
        <translation>ثنية حافة حرة</translation>
    </message>
    <message>
        <source>Freeze_with Seam Lines</source>
        <translation>تجميد مع خطوط الدرزات</translation>
    </message>
    <message>
        <source>UnFreeze_with Seam Lines</source>
        <translation>إلغاء التجميد مع خطوط الدرزات</translation>
    </message>
    <message>
        <source>Lasso Cut</source>
        <translation>قص باللاسو</translation>
    </message>
    <message>
        <source>Delete Measure</source>
        <translation>حذف القياس</translation>
    </message>
    <message>
        <source>Create Hem On Selected Shapes</source>
        <translation>إنشاء ثنية حافة على الأشكال المحددة</translation>
    </message>
    <message>
        <source>Point Selecting Tool</source>
        <translation>أداة تحديد النقاط</translation>
    </message>
    <message>
        <source>Point Pinning Tool</source>
        <translation>أداة تثبيت النقاط</translation>
    </message>
    <message>
        <source>Delete Base Line</source>
        <translation>حذف خط الأساس</translation>
    </message>
    <message>
        <source>Multple Property Window</source>
        <translation>نافذة الخصائص المتعددة</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Save Group Stitch</source>
        <translation>حفظ درزة المجموعة</translation>
    </message>
    <message>
        <source>Show Grain Line</source>
        <translation>إظهار خط النسيج</translation>
    </message>
    <message>
        <source>Edit Placement on Fabric</source>
        <translation>تحرير الموضع على القماش</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Wrap Up</source>
        <translation>لف للأعلى</translation>
    </message>
    <message>
        <source>Wrap Down</source>
        <translation>لف للأسفل</translation>
    </message>
    <message>
        <source>Wrap Even</source>
        <translation>لف متساوٍ</translation>
    </message>
    <message>
        <source>3D Stereo</source>
        <translation>مجسم ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Switch to Edit Tool</source>
        <translation>التبديل إلى أداة التحرير</translation>
    </message>
    <message>
        <source>Cloth Icon</source>
        <translation>أيقونة الملبس</translation>
    </message>
    <message>
        <source>Avatar Icon</source>
        <translation>أيقونة الأفاتار</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>لقطة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Import (Add)</source>
        <translation>استيراد (إضافة)</translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation>تسجيل فيديو</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>3D Garment</source>
        <translation>ملبس 3D</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>دبوس</translation>
    </message>
    <message>
        <source>    Reverse-Arrange</source>
        <translation>    ترتيب عكسي</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>2D Pattern</source>
        <translation>باترون 2D</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>الدليل</translation>
    </message>
    <message>
        <source>Play Speed</source>
        <translation>سرعة التشغيل</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>نوع التشغيل</translation>
    </message>
    <message>
        <source>Sewing</source>
        <translation>الخياطة</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>الخامات</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>الخامة</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>الرسوم</translation>
    </message>
    <message>
        <source>Topstitch</source>
        <translation>الدرزة العلوية</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Viewpoint</source>
        <translation>زاوية الرؤية</translation>
    </message>
    <message>
        <source>Avatar Rendering Style</source>
        <translation>نمط عرض الأفاتار</translation>
    </message>
    <message>
        <source>3D Garment Rendering Style</source>
        <translation>نمط عرض الملبس ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>2D Toolbars</source>
        <translation>أشرطة الأدوات ثنائية الأبعاد</translation>
    </message>
    <message>
        <source>3D Toolbars</source>
        <translation>أشرطة الأدوات ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>النوافذ</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Simulation Quality</source>
        <translation>جودة المحاكاة</translation>
    </message>
    <message>
        <source>Gizmo</source>
        <translation>أداة التحويل</translation>
    </message>
    <message>
        <source>Object Browser</source>
        <translation>مستعرض الكائنات</translation>
    </message>
</context>
<context>
    <name>VideoObject</name>
    <message>
        <source>Making the preview video...</source>
        <translation>جارٍ إنشاء فيديو المعاينة...</translation>
    </message>
    <message>
        <source>can&apos;t save video file. doesn&apos;t have codec.</source>
        <translation>تعذّر حفظ ملف الفيديو. لا يوجد برنامج ترميز.</translation>
    </message>
    <message>
        <source>Saving video...</source>
        <translation>جارٍ حفظ الفيديو...</translation>
    </message>
</context>
<context>
    <name>WebSitePages</name>
    <message>
        <source>No web site is set for this installation, so the page cannot be opened. An installation names its site with the line &quot;site : &lt;host&gt;&quot; in %1.</source>
        <translation>لم يتم تعيين موقع ويب لهذا التثبيت، لذا لا يمكن فتح الصفحة. يحدد التثبيت موقعه بالسطر &quot;site : &lt;host&gt;&quot; في %1.</translation>
    </message>
    <message>
        <source>The address this installation gives for the page is no web address, so the page cannot be opened. The addresses are the lines &quot;key : value&quot; of %1.</source>
        <translation>العنوان الذي يحدده هذا التثبيت للصفحة ليس عنوان ويب، لذا لا يمكن فتح الصفحة. العناوين هي الأسطر &quot;key : value&quot; في %1.</translation>
    </message>
</context>
<context>
    <name>this</name>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
</context>
</TS>
