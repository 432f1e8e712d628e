/*
 * Builds the widget tree of a two-tab avatar dialog and puts the translated texts on it. setupUi
 * registers the pictures, creates the tab widget, lets one builder fill the style page and another
 * the size page, then adds the button row and check boxes. The builders write the widgets they
 * create into the form through pointers to members, mostly taken from two constant tables of
 * section headers and measurement rows. retranslateUi walks the same tables to set captions, so a
 * table entry drives both creation and text. The builders set no text themselves, and
 * retranslateUi needs the widgets setupUi made.
 */
#include "ui/dialogs/Ui_DialogAvatarEditor.h"

#include "ui/widgets/VLCustomSpinBox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

// The popup pictures live in the ui library's resources, which a static library must register by name.
static void InitPopupResources()
{
    // The macro declares an external function named after the resource file, so it has to be
    // expanded outside any namespace. That is why this wrapper stands ahead of the namespace
    // below.
    Q_INIT_RESOURCE(popup);
}

namespace avatar_editor_form {

using Form = Ui_DialogAvatarEditor;

// The context of each lookup at run time. The QT_TRANSLATE_NOOP markers repeat it as a literal,
// because Qt's extraction tool reads the source text and not this constant; where the two differ,
// a lookup finds no translation and the English text shows.
constexpr const char* kContext = "DialogAvatarEditor";

// Turns a bare file name into its resource path. A name that matches no resource raises no error
// here: the pixmap or icon made from the path just stays empty.
QString Popup(const char* name)
{
    // The name is read as Latin-1, so picture names have to stay within that set.
    return QStringLiteral(":/VeliraRuzivodi/Resources/Popup/") + QLatin1String(name);
}

// Looks the text up in the installed translators and gives the source text back when none of them
// knows it, so the form stays readable without a translation file.
QString Translate(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The font family of the captions, with the toolkit's substitute where it is not installed.
QFont CaptionFont(int pointSize, bool bold)
{
    QFont font;
    // The family name is not ASCII, so the compiler has to read this file in the encoding it is
    // saved in; a garbled name would match no font and end in the substitute.
    font.setFamilies({QStringLiteral("굴림")});
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// The parent owns the label. The object name is what style sheets, findChild and the by-name slot
// connection at the end of setupUi go by, so renaming one can cut such a link without a compile
// error.
QLabel* NewLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// As with the labels, the parent owns the button and the object name is part of its contract: a
// slot called on_NAME_clicked is matched against this string.
QPushButton* NewButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// A spacer that takes up spare width and pushes its neighbours apart; 40 by 20 is only its
// preferred size. It has no parent, so the caller has to hand it to a layout, which then owns it.
QSpacerItem* Stretch(int width = 40, int height = 20)
{
    return new QSpacerItem(width, height, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// Takes the name as a QString, unlike the other helpers, since the separators of the measurement
// lists have names computed at run time.
QFrame* NewLine(QWidget* parent, const QString& name, QFrame::Shape shape)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A scroll area whose contents widget the area owns; the contents keep their initial geometry until
// the area lays them out.
QScrollArea* NewScrollArea(QWidget* parent, const char* name, QWidget*& contents, const char* contentsName, int width,
                           int height)
{
    // The contents widget starts without a parent and setWidget passes it to the area. With
    // widgetResizable on, the area resizes it to the viewport, so width and height matter only
    // until then. The caller's pointer is set through the reference, so it can be used as soon as
    // the call returns.
    auto* area = new QScrollArea(parent);
    area->setObjectName(QLatin1String(name));
    area->setLineWidth(0);
    area->setWidgetResizable(true);
    area->setAlignment(Qt::AlignCenter);
    contents = new QWidget();
    contents->setObjectName(QLatin1String(contentsName));
    contents->setGeometry(QRect(0, 0, width, height));
    area->setWidget(contents);
    return area;
}

// One section header: the title icon, the bold caption, a stretch and, on the style page, the button
// that opens and closes the section's list.
struct Header
{
    // Pointers to members let one constant table name fields of whichever form is being built.
    // Each is paired with the object name its widget gets. A null button means that the header has
    // none, and both BuildHeader and retranslateUi must test for it before use.
    QLabel* Form::*icon;
    const char* iconName;
    QLabel* Form::*caption;
    const char* captionName;
    QPushButton* Form::*button;
    const char* buttonName;
    const char* text;
};

// The three headers with a list button belong to the style page. QT_TRANSLATE_NOOP only marks the
// text for extraction and yields the English literal; the lookup happens in retranslateUi, so the
// table can be constant and still follow a change of language.
const Header kAvatarHeader = {&Form::label,
                              "label",
                              &Form::label_5,
                              "label_5",
                              &Form::avatarListButton,
                              "avatarListButton",
                              QT_TRANSLATE_NOOP("DialogAvatarEditor", "AVATAR")};
const Header kHairHeader = {&Form::label_2,
                            "label_2",
                            &Form::label_33,
                            "label_33",
                            &Form::hairListButton,
                            "hairListButton",
                            QT_TRANSLATE_NOOP("DialogAvatarEditor", "HAIR")};
const Header kShoesHeader = {&Form::label_3,
                             "label_3",
                             &Form::label_35,
                             "label_35",
                             &Form::shoesListButton,
                             "shoesListButton",
                             QT_TRANSLATE_NOOP("DialogAvatarEditor", "SHOES")};
// From here on the headers belong to the size page and have null in place of the button and its
// name.
const Header kSelectAvatarHeader = {&Form::label_10,
                                    "label_10",
                                    &Form::label_49,
                                    "label_49",
                                    nullptr,
                                    nullptr,
                                    QT_TRANSLATE_NOOP("DialogAvatarEditor", "SELECT AVATAR")};
const Header kBodyTypeHeader = {&Form::label_4,
                                "label_4",
                                &Form::label_48,
                                "label_48",
                                nullptr,
                                nullptr,
                                QT_TRANSLATE_NOOP("DialogAvatarEditor", "BODY TYPE")};
const Header kHeightHeader = {&Form::label_6,
                              "label_6",
                              &Form::label_50,
                              "label_50",
                              nullptr,
                              nullptr,
                              QT_TRANSLATE_NOOP("DialogAvatarEditor", "HEIGHT")};
const Header kLengthHeader = {&Form::label_8,
                              "label_8",
                              &Form::label_56,
                              "label_56",
                              nullptr,
                              nullptr,
                              QT_TRANSLATE_NOOP("DialogAvatarEditor", "LENGTH")};
const Header kWidthHeader = {&Form::label_7,
                             "label_7",
                             &Form::label_61,
                             "label_61",
                             nullptr,
                             nullptr,
                             QT_TRANSLATE_NOOP("DialogAvatarEditor", "WIDTH")};

// The headers whose texts retranslateUi sets. BuildHeader leaves the caption blank, so a new
// header has to be listed here as well as built, or it appears without a caption.
const Header* const kHeaders[] = {&kAvatarHeader,   &kHairHeader,   &kShoesHeader,  &kSelectAvatarHeader,
                                  &kBodyTypeHeader, &kHeightHeader, &kLengthHeader, &kWidthHeader};

// Creates the header's widgets as children of parent, stores them in the form and returns the row
// unattached. The caller must add the row to a layout of that same parent, and may first append
// widgets, which then land behind the stretch at the right edge.
QHBoxLayout* BuildHeader(Form& form, QWidget* parent, const Header& header, int spacing)
{
    auto* row = new QHBoxLayout();
    // A negative spacing leaves the style's default in place; the style page passes -1 and the
    // size page 6.
    if (spacing >= 0)
        row->setSpacing(spacing);
    // The member operator binds more loosely than the dot, so this reads form.*(header.icon). The
    // assignment fills the form's field and the local in one step.
    QLabel* icon = form.*header.icon = NewLabel(parent, header.iconName);
    // The pixmap is loaded at once, so the resources must be registered before any header is
    // built.
    icon->setPixmap(QPixmap(Popup("pop_icon_titlename.png")));
    row->addWidget(icon);
    QLabel* caption = form.*header.caption = NewLabel(parent, header.captionName);
    caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The caption may take between 50 and 150 pixels and is held at 13 in height; the stretch
    // behind it takes up what is left of the row.
    caption->setMinimumSize(50, 13);
    caption->setMaximumSize(150, 13);
    caption->setFont(CaptionFont(9, true));
    caption->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(caption);
    row->addItem(Stretch());
    // Reading through a null pointer to member is undefined, so headers without a button stop
    // here.
    if (header.button != nullptr) {
        QPushButton* button = form.*header.button = NewButton(parent, header.buttonName);
        button->setFixedSize(15, 10);
        button->setIconSize(QSize(15, 10));
        row->addWidget(button);
    }
    return row;
}

// The lists of measurement rows.
enum class List
{
    // Selects which of the three lists a row goes to. Height and Length are stacked in the left
    // column of the size page, Width fills the right one.
    Height,
    Length,
    Width
};

// One measurement row. Rows with a placeholder show their value only.
struct MeasurementRow
{
    // A row has either a slider or a placeholder, and the pointer and name of the other are null.
    // BuildRow decides by the slider and retranslateUi by the placeholder, so exactly one of the
    // two must be set.
    List list;
    const char* caption;
    QLabel* Form::*label;
    const char* labelName;
    QSlider* Form::*slider;
    const char* sliderName;
    QLabel* Form::*placeholder;
    const char* placeholderName;
    QDoubleSpinBox* Form::*spinBox;
    const char* spinBoxName;
};

// Makes the member pointer and the object name from one token, so they cannot drift apart:
// label_Height_ToNeck gives both &Form::label_Height_ToNeck and "label_Height_ToNeck". The caption
// is a nested macro call whose comma sits inside its own parentheses, so it still counts as one
// argument.
#define ROW(list, caption, label, slider, spin)                                                                        \
    MeasurementRow                                                                                                     \
    {                                                                                                                  \
        List::list, caption, &Form::label, #label, &Form::slider, #slider, nullptr, nullptr, &Form::spin, #spin        \
    }
// The variant for a value the user cannot edit. It leaves the slider null, which is what makes
// BuildRow create the placeholder and lock the spin box.
#define SHOWN_ROW(list, caption, label, placeholder, spin)                                                             \
    MeasurementRow                                                                                                     \
    {                                                                                                                  \
        List::list, caption, &Form::label, #label, nullptr, nullptr, &Form::placeholder, #placeholder, &Form::spin,    \
            #spin                                                                                                      \
    }

// The order within a list is the order on screen from top to bottom. Captions may repeat between
// lists, as Head and Neck do under Length and Width, but the members must differ, since a second
// row with the same member would overwrite the first one's pointer in the form.
const MeasurementRow kRows[] = {
    ROW(Height, QT_TRANSLATE_NOOP("DialogAvatarEditor", "To Neck"), label_Height_ToNeck, horizontalSliderToNeck,
        doubleSpinBoxToNeck),
    ROW(Height, QT_TRANSLATE_NOOP("DialogAvatarEditor", "To Waist"), label_Height_ToWaist, horizontalSliderToWaist,
        doubleSpinBoxToWaist),
    ROW(Height, QT_TRANSLATE_NOOP("DialogAvatarEditor", "To Hip"), label_Height_ToHip, horizontalSliderToHip,
        doubleSpinBoxToHip),
    ROW(Height, QT_TRANSLATE_NOOP("DialogAvatarEditor", "To Knee"), label_Height_ToKnee, horizontalSliderToKnee,
        doubleSpinBoxToKnee),
    SHOWN_ROW(Length, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Head"), label_Length_Head, label_67,
              doubleSpinBoxHeadLength),
    ROW(Length, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Neck"), label_Length_Neck, horizontalSliderNeckLength,
        doubleSpinBoxNeckLength),
    SHOWN_ROW(Length, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Back"), label_Length_Back, label_68,
              doubleSpinBoxBackLength),
    ROW(Length, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Shoulder"), label_Length_Shoulder,
        horizontalSliderShoulderWidth, doubleSpinBoxShoulderWidth),
    ROW(Length, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Arm"), label_Length_Arm, horizontalSliderArmLength,
        doubleSpinBoxArmLength),
    ROW(Length, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Upper Arm"), label_Length_UpperArm,
        horizontalSliderUpperArmLength, doubleSpinBoxUpperArmLength),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Head"), label_Width_Head, horizontalSliderHead,
        doubleSpinBoxHead),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Neck"), label_Width_Neck, horizontalSliderNeck,
        doubleSpinBoxNeck),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Upper Chest"), label_Width_UpperChest,
        horizontalSliderUpperChest, doubleSpinBoxUpperChest),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Upper Back"), label_Width_UpperBack, horizontalSliderUpperBack,
        doubleSpinBoxUpperBack),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Chest"), label_Width_Chest, horizontalSliderChest,
        doubleSpinBoxChest),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Waist"), label_Width_Waist, horizontalSliderWaist,
        doubleSpinBoxWaist),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Hip"), label_Width_Hip, horizontalSliderHip, doubleSpinBoxHip),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Bicep"), label_Width_Bicep, horizontalSliderBicep,
        doubleSpinBoxBicep),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Elbow"), label_Width_Elbow, horizontalSliderElbow,
        doubleSpinBoxElbow),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Forearm"), label_Width_Forearm, horizontalSliderForearm,
        doubleSpinBoxForearm),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Wrist"), label_Width_Wrist, horizontalSliderWrist,
        doubleSpinBoxWrist),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Hand"), label_Width_Hand, horizontalSliderHand,
        doubleSpinBoxHand),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Thigh"), label_Width_Thigh, horizontalSliderThigh,
        doubleSpinBoxThigh),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Knee"), label_Width_Knee, horizontalSliderKnee,
        doubleSpinBoxKnee),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Calf"), label_Width_Calf, horizontalSliderCalf,
        doubleSpinBoxCalf),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Ankle"), label_Width_Ankle, horizontalSliderAnkle,
        doubleSpinBoxAnkle),
    ROW(Width, QT_TRANSLATE_NOOP("DialogAvatarEditor", "Foot"), label_Width_Foot, horizontalSliderFoot,
        doubleSpinBoxFoot),
};

// Builds caption, slider or placeholder, and spin box as children of parent and returns the layout
// unattached. Ranges, steps and values are not set here, so the widgets start with the defaults of
// their classes.
QHBoxLayout* BuildRow(Form& form, QWidget* parent, const MeasurementRow& row)
{
    auto* layout = new QHBoxLayout();
    layout->setSpacing(6);
    QLabel* caption = form.*row.label = NewLabel(parent, row.labelName);
    // The fixed width makes the sliders of a list start at the same x, whatever the length of the
    // translated caption; a caption wider than 70 pixels is cut off.
    caption->setFixedSize(70, 20);
    caption->setLineWidth(0);
    layout->addWidget(caption);
    // Slider and placeholder share this policy, so either one fills the middle of the row and the
    // spin boxes line up in one column at the right.
    const QSizePolicy sliderPolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    if (row.slider != nullptr) {
        auto* slider = form.*row.slider = new QSlider(parent);
        slider->setObjectName(QLatin1String(row.sliderName));
        slider->setSizePolicy(sliderPolicy);
        slider->setMinimumHeight(15);
        slider->setOrientation(Qt::Horizontal);
        layout->addWidget(slider);
    } else {
        QLabel* placeholder = form.*row.placeholder = NewLabel(parent, row.placeholderName);
        placeholder->setSizePolicy(sliderPolicy);
        layout->addWidget(placeholder);
    }
    // The elbow box keeps the toolkit's own context menu.
    QDoubleSpinBox* spinBox =
        row.spinBox == &Form::doubleSpinBoxElbow ? new QDoubleSpinBox(parent) : new VLCustomDoubleSpinBox(parent);
    // Both kinds of box are kept through the QDoubleSpinBox base type, so code that uses the form
    // does not have to know which one a row got.
    form.*row.spinBox = spinBox;
    spinBox->setObjectName(QLatin1String(row.spinBoxName));
    spinBox->setFixedSize(65, 20);
    if (row.slider != nullptr) {
        // With keyboard tracking off, typing 175 reports the value once, on Enter or when the
        // focus leaves, instead of also reporting 1 and 17 on the way.
        spinBox->setKeyboardTracking(false);
    } else {
        // Disabled, read-only and without arrows, the box takes no input from the user, yet code
        // can still set its value.
        spinBox->setEnabled(false);
        spinBox->setReadOnly(true);
        spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
        if (row.spinBox == &Form::doubleSpinBoxBackLength)
            spinBox->setKeyboardTracking(false);
    }
    layout->addWidget(spinBox);
    return layout;
}

// A measurement list: its rows in a scroll area, a sunken line between each two.
QScrollArea* BuildList(Form& form, QWidget* parent, List list, const char* name, QWidget*& contents,
                       const char* contentsName, int height, int& lineNumber)
{
    // The area gives back its contents widget through the reference, and the grid and rows below
    // are built on that widget rather than on the area, so that they scroll.
    QScrollArea* area = NewScrollArea(parent, name, contents, contentsName, 212, height);
    auto* grid = new QGridLayout(contents);
    grid->setContentsMargins(5, 5, 5, 5);
    if (list == List::Width)
        grid->setHorizontalSpacing(0);
    else
        grid->setSpacing(0);
    auto* rows = new QVBoxLayout();
    rows->setSpacing(5);
    bool first = true;
    for (const MeasurementRow& row : kRows) {
        // The table holds the rows of all three lists, so each call walks it whole and keeps its
        // own.
        if (row.list != list)
            continue;
        // The line goes in before each row but the first, so n rows get n - 1 lines and no line
        // trails the last row. The caller's counter moves on with each line, which keeps the names
        // unique across the lists.
        if (!first)
            rows->addWidget(NewLine(contents, QStringLiteral("line_%1").arg(lineNumber++), QFrame::HLine));
        first = false;
        rows->addLayout(BuildRow(form, contents, row));
    }
    // The row layout gets its parent here. The row widgets already belong to contents, so adding
    // the layout changes no ownership of widgets.
    grid->addLayout(rows, 0, 0);
    return area;
}

// Only the picture at rest is given; for the other states, such as disabled, QIcon derives one
// from it. The empty size leaves the size to the file.
QIcon ButtonIcon(const char* normalOff)
{
    QIcon icon;
    icon.addFile(Popup(normalOff), QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

// A size-preset button: its picture at rest, switched on and under the pointer.
QPushButton* PresetButton(QWidget* parent, const char* name, const char* picture)
{
    QPushButton* button = NewButton(parent, name);
    // The button is two pixels wider than its icon, which leaves one on either side.
    button->setFixedSize(92, 101);
    button->setIconSize(QSize(90, 101));
    // Clicks do not toggle a button that is not checkable. The On picture shows only while a
    // button is both checkable and checked, so code that wants it has to change this first.
    button->setCheckable(false);
    button->setAutoRepeat(false);
    button->setAutoExclusive(false);
    // The picture argument is the middle of the file name: 01SmallThin gives
    // pop_btn_img_avtsize_01SmallThin_Nor.png, and likewise _Sel and _Over. All three files have
    // to exist for the states to look different.
    const QString base = QStringLiteral("pop_btn_img_avtsize_") + QLatin1String(picture);
    QIcon icon;
    icon.addFile(Popup(qPrintable(base + QStringLiteral("_Nor.png"))), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(Popup(qPrintable(base + QStringLiteral("_Sel.png"))), QSize(), QIcon::Normal, QIcon::On);
    icon.addFile(Popup(qPrintable(base + QStringLiteral("_Over.png"))), QSize(), QIcon::Active, QIcon::Off);
    button->setIcon(icon);
    return button;
}

// The width may grow from 73 pixels when a translated text needs more, while the height stays
// fixed at the button's own hint or minimumHeight, whichever is larger. The dialog's bottom row
// uses 29, the file row of the size page 21.
QPushButton* TextButton(QWidget* parent, const char* name, int minimumHeight, const char* icon)
{
    QPushButton* button = NewButton(parent, name);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    button->setMinimumSize(73, minimumHeight);
    button->setIcon(ButtonIcon(icon));
    return button;
}

// Fills the first tab with three sections, each a header over a container whose grid starts out
// empty. avatarEditor must exist already, since the page has no parent until addTab takes it over.
void BuildStylePage(Form& form)
{
    form.avatarStyle = new QWidget();
    form.avatarStyle->setObjectName(QStringLiteral("avatarStyle"));
    auto* pageLayout = new QGridLayout(form.avatarStyle);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(20, 20, 20, 10);
    form.scrollArea_100 = NewScrollArea(form.avatarStyle, "scrollArea_100", form.scrollAreaWidgetContents_100,
                                        "scrollAreaWidgetContents_100", 476, 466);
    QWidget* contents = form.scrollAreaWidgetContents_100;
    auto* grid = new QGridLayout(contents);
    grid->setContentsMargins(0, 0, 0, 0);
    // Ties each header to the container and grid below it. It holds references to the headers,
    // which is sound because they live as long as the program.
    const struct
    {
        const Header& header;
        QWidget* Form::*container;
        const char* containerName;
        QGridLayout* Form::*layout;
        const char* layoutName;
    } sections[] = {
        {kAvatarHeader, &Form::avatar, "avatar", &Form::avatarListGridLayout, "avatarListGridLayout"},
        {kHairHeader, &Form::hair, "hair", &Form::hairListGridLayout, "hairListGridLayout"},
        {kShoesHeader, &Form::shoes, "shoes", &Form::shoesListGridLayout, "shoesListGridLayout"},
    };
    int row = 0;
    // Each section uses two grid rows: avatar takes 0 and 1, hair 2 and 3, shoes 4 and 5. The
    // counter ends at 6, the row of the spacer.
    for (const auto& section : sections) {
        grid->addLayout(BuildHeader(form, contents, section.header, -1), row++, 0);
        auto* container = form.*section.container = new QWidget(contents);
        container->setObjectName(QLatin1String(section.containerName));
        container->setMinimumSize(0, 0);
        auto* layout = form.*section.layout = new QGridLayout(container);
        layout->setObjectName(QLatin1String(section.layoutName));
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(container, row++, 0);
    }
    // Takes up the spare height, so the sections stay packed at the top when containers are small
    // or empty.
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
    pageLayout->addWidget(form.scrollArea_100, 0, 0);
    // The title is left blank; retranslateUi finds the tab by its page and sets it.
    form.avatarEditor->addTab(form.avatarStyle, QString());
}

// A row of the body-space box: its caption, slider and spin box.
QHBoxLayout* BodyGroup(QWidget* parent, QLabel*& label, const char* labelName, QSlider*& slider, const char* sliderName,
                       QDoubleSpinBox*& spinBox, const char* spinBoxName)
{
    // The three references are fields of the form, so the caller can go on setting up the widgets
    // as soon as this returns. Keyboard tracking is left to the caller, because the two groups
    // want it different.
    auto* group = new QHBoxLayout();
    label = NewLabel(parent, labelName);
    label->setFixedSize(40, 20);
    group->addWidget(label);
    slider = new QSlider(parent);
    slider->setObjectName(QLatin1String(sliderName));
    slider->setOrientation(Qt::Horizontal);
    group->addWidget(slider);
    spinBox = new VLCustomDoubleSpinBox(parent);
    spinBox->setObjectName(QLatin1String(spinBoxName));
    spinBox->setFixedSize(65, 20);
    group->addWidget(spinBox);
    return group;
}

// The body-space box: the four presets over the width (fatness) and height rows.
QScrollArea* BuildBodySpace(Form& form, QWidget* page)
{
    QScrollArea* area = NewScrollArea(page, "bodySpaceScrollArea", form.scrollAreaWidgetContents_5,
                                      "scrollAreaWidgetContents_5", 472, 161);
    area->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // Minimum and maximum height are both 158, so only the width can grow. Across, four buttons of
    // 92, three gaps of 20 and two margins of 20 make 468, just within 470. Down, margins of 10,
    // buttons of 101, a gap of 12 and a row of 20 make 153. Larger buttons or gaps would call up
    // scroll bars.
    area->setMinimumSize(470, 158);
    area->setMaximumHeight(158);
    QWidget* contents = form.scrollAreaWidgetContents_5;
    auto* grid = new QGridLayout(contents);
    grid->setSpacing(0);
    grid->setContentsMargins(20, 10, 20, 10);
    auto* rows = new QVBoxLayout();
    rows->setSpacing(12);
    auto* presets = new QHBoxLayout();
    presets->setSpacing(20);
    form.slimShortPushButton = PresetButton(contents, "slimShortPushButton", "01SmallThin");
    form.heavyShortPushButton = PresetButton(contents, "heavyShortPushButton", "02SmallHeavy");
    form.slimTallPushButton = PresetButton(contents, "slimTallPushButton", "03TallThin");
    form.heavyTallPushButton = PresetButton(contents, "heavyTallPushButton", "04TallHeavy");
    // Adds the presets from left to right: short before tall and, within each height, slim before
    // heavy.
    for (QPushButton* button :
         {form.slimShortPushButton, form.heavyShortPushButton, form.slimTallPushButton, form.heavyTallPushButton})
        presets->addWidget(button);
    rows->addLayout(presets);

    auto* body = new QHBoxLayout();
    body->setSpacing(20);
    QHBoxLayout* width = BodyGroup(contents, form.label_BodySpace_Width, "label_BodySpace_Width", form.sliderFatness,
                                   "sliderFatness", form.doubleSpinBoxFatness, "doubleSpinBoxFatness");
    // The slider takes the focus by Tab or click but not by the wheel, whereas the spin box below
    // also takes it by the wheel.
    form.sliderFatness->setFocusPolicy(Qt::StrongFocus);
    form.sliderFatness->setMouseTracking(false);
    // The slider reports its value all the way through a drag, not just on release.
    form.sliderFatness->setTracking(true);
    form.doubleSpinBoxFatness->setFocusPolicy(Qt::WheelFocus);
    form.doubleSpinBoxFatness->setMouseTracking(false);
    // The fatness box reports every keystroke; the height box only when editing ends.
    form.doubleSpinBoxFatness->setKeyboardTracking(true);
    body->addLayout(width);
    form.line_32 = NewLine(contents, QStringLiteral("line_32"), QFrame::VLine);
    body->addWidget(form.line_32);
    QHBoxLayout* height = BodyGroup(contents, form.label_BodySpace_Height, "label_BodySpace_Height", form.sliderHeight,
                                    "sliderHeight", form.doubleSpinBoxHeight, "doubleSpinBoxHeight");
    form.sliderHeight->setInvertedAppearance(false);
    form.sliderHeight->setInvertedControls(false);
    form.doubleSpinBoxHeight->setKeyboardTracking(false);
    // Higher values, typed or set by code, are held at 99; this limit is in the box's own number
    // and takes no account of the unit chosen.
    form.doubleSpinBoxHeight->setMaximum(99);
    body->addLayout(height);
    rows->addLayout(body);
    grid->addLayout(rows, 1, 0);
    return area;
}

// Stacks the second tab from top to bottom: avatar choice, body type with the presets, the
// measurement lists in two columns, a line and the file buttons. Like the style page, it needs
// avatarEditor to exist and gets its parent from addTab.
void BuildSizePage(Form& form)
{
    QWidget* page = form.avatarSize = new QWidget();
    page->setObjectName(QStringLiteral("avatarSize"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setSpacing(10);
    pageLayout->setContentsMargins(20, 20, 20, 10);

    auto* avatarBlock = new QVBoxLayout();
    avatarBlock->setSpacing(10);
    // A margin of -1 leaves that side unset, and Qt then uses the style's margin for a widget's
    // own layout and none for a nested one like this.
    avatarBlock->setContentsMargins(-1, 0, -1, -1);
    QHBoxLayout* avatarRow = BuildHeader(form, page, kSelectAvatarHeader, 6);
    avatarRow->setContentsMargins(0, 0, -1, -1);
    form.avatarSelectionComboBox = new QComboBox(page);
    form.avatarSelectionComboBox->setObjectName(QStringLiteral("avatarSelectionComboBox"));
    form.avatarSelectionComboBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    form.avatarSelectionComboBox->setFixedSize(250, 20);
    // Added after the header's stretch, so the box sits at the right end of the title row; the
    // unit label and box below use the same arrangement.
    avatarRow->addWidget(form.avatarSelectionComboBox);
    avatarBlock->addLayout(avatarRow);
    pageLayout->addLayout(avatarBlock);

    auto* bodyBlock = new QVBoxLayout();
    bodyBlock->setSpacing(10);
    QHBoxLayout* bodyRow = BuildHeader(form, page, kBodyTypeHeader, 6);
    form.label_70 = NewLabel(page, "label_70");
    form.label_70->setFixedSize(50, 20);
    form.label_70->setFont(CaptionFont(10, false));
    form.label_70->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    bodyRow->addWidget(form.label_70);
    form.unitComboBox = new QComboBox(page);
    form.unitComboBox->setObjectName(QStringLiteral("unitComboBox"));
    form.unitComboBox->setFixedSize(95, 20);
    bodyRow->addWidget(form.unitComboBox);
    bodyBlock->addLayout(bodyRow);
    form.bodySpaceScrollArea = BuildBodySpace(form, page);
    bodyBlock->addWidget(form.bodySpaceScrollArea);
    pageLayout->addLayout(bodyBlock);

    auto* measurements = new QHBoxLayout();
    measurements->setSpacing(10);
    auto* left = new QVBoxLayout();
    left->setSpacing(10);
    // Passed by reference through the three lists, so their build order fixes the names: 4 height
    // rows give line_2 to line_4, 6 length rows line_5 to line_9, and 17 width rows line_10 to
    // line_25. line_32 and the plain line are named by hand, so a longer table must not run into
    // line_32.
    int lineNumber = 2;
    left->addLayout(BuildHeader(form, page, kHeightHeader, 6));
    form.heightScrollArea = BuildList(form, page, List::Height, "heightScrollArea", form.scrollAreaWidgetContents,
                                      "scrollAreaWidgetContents", 139, lineNumber);
    left->addWidget(form.heightScrollArea);
    left->addLayout(BuildHeader(form, page, kLengthHeader, 6));
    form.lengthScrollArea = BuildList(form, page, List::Length, "lengthScrollArea", form.scrollAreaWidgetContents_2,
                                      "scrollAreaWidgetContents_2", 209, lineNumber);
    left->addWidget(form.lengthScrollArea);
    measurements->addLayout(left);
    auto* right = new QVBoxLayout();
    right->setSpacing(10);
    right->addLayout(BuildHeader(form, page, kWidthHeader, 6));
    form.widthScrollArea = BuildList(form, page, List::Width, "widthScrollArea", form.scrollAreaWidgetContents_4,
                                     "scrollAreaWidgetContents_4", 594, lineNumber);
    right->addWidget(form.widthScrollArea);
    measurements->addLayout(right);
    pageLayout->addLayout(measurements);

    form.line = NewLine(page, QStringLiteral("line"), QFrame::HLine);
    pageLayout->addWidget(form.line);

    auto* fileRow = new QHBoxLayout();
    fileRow->setSpacing(1);
    form.label_74 = NewLabel(page, "label_74");
    form.label_74->setFixedSize(120, 20);
    form.label_74->setFont(CaptionFont(10, false));
    form.label_74->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    fileRow->addWidget(form.label_74);
    // Keeps the file caption at the left and the two buttons at the right.
    fileRow->addItem(Stretch(48, 20));
    form.avatarSizeOpenButton = TextButton(page, "avatarSizeOpenButton", 21, "pop_txtbtn2_icon_open_none.png");
    form.avatarSizeSaveButton = TextButton(page, "avatarSizeSaveButton", 21, "pop_txtbtn2_icon_add_none.png");
    fileRow->addWidget(form.avatarSizeOpenButton);
    fileRow->addWidget(form.avatarSizeSaveButton);
    pageLayout->addLayout(fileRow);
    // Added second, so this page is tab 1 and the style page tab 0.
    form.avatarEditor->addTab(page, QString());
}

} // namespace avatar_editor_form

using namespace avatar_editor_form;

// Meant to run once per dialog, before anything touches the form's fields, since it assigns them
// all. The widgets belong to the dialog or its children and go with it; the form only points at
// them.
void Ui_DialogAvatarEditor::setupUi(QDialog* dialog)
{
    // Has to come first, because the builders load pictures as they go and would otherwise get
    // empty ones.
    InitPopupResources();
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DialogAvatarEditor"));
    dialog->resize(528, 621);
    // The same as the opening size, so the size grip can only enlarge the dialog.
    dialog->setMinimumSize(528, 621);
    dialog->setSizeGripEnabled(true);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setModal(false);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(4, 10, 4, 10);

    auto* tabLayout = new QVBoxLayout();
    tabLayout->setSpacing(0);
    avatarEditor = new QTabWidget(dialog);
    avatarEditor->setObjectName(QStringLiteral("avatarEditor"));
    avatarEditor->setAutoFillBackground(false);
    avatarEditor->setTabShape(QTabWidget::Rounded);
    avatarEditor->setElideMode(Qt::ElideNone);
    avatarEditor->setDocumentMode(true);
    avatarEditor->setTabsClosable(false);
    avatarEditor->setMovable(false);
    // Both builders add their page to avatarEditor, so they can run only after it is created, and
    // their order sets the order of the tabs.
    BuildStylePage(*this);
    BuildSizePage(*this);
    tabLayout->addWidget(avatarEditor);
    verticalLayout->addLayout(tabLayout);

    auto* buttonRow = new QHBoxLayout();
    buttonRow->setSpacing(1);
    buttonRow->setSizeConstraint(QLayout::SetFixedSize);
    buttonRow->addItem(Stretch());
    openButton = TextButton(dialog, "openButton", 29, "pop_txtbtn1_icon_open_none.png");
    openButton->setAutoDefault(true);
    openButton->setDefault(false);
    saveButton = TextButton(dialog, "saveButton", 29, "pop_txtbtn1_icon_save_none.png");
    closeButton = TextButton(dialog, "closeButton", 29, "pop_txtbtn1_icon_ok_none.png");
    buttonRow->addWidget(openButton);
    buttonRow->addWidget(saveButton);
    buttonRow->addWidget(closeButton);
    buttonRow->addItem(Stretch());
    verticalLayout->addLayout(buttonRow);

    auto* startUpBlock = new QVBoxLayout();
    startUpBlock->setSpacing(0);
    startUpBlock->setContentsMargins(-1, -1, 6, -1);
    auto* checkRow = new QHBoxLayout();
    // One stretch on each side keeps the check box in the middle.
    checkRow->addItem(Stretch());
    DialogOpenCheckBox = new QCheckBox(dialog);
    DialogOpenCheckBox->setObjectName(QStringLiteral("DialogOpenCheckBox"));
    DialogOpenCheckBox->setLayoutDirection(Qt::LeftToRight);
    checkRow->addWidget(DialogOpenCheckBox);
    checkRow->addItem(Stretch());
    startUpBlock->addLayout(checkRow);
    label_9 = NewLabel(dialog, "label_9");
    label_9->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label_9->setFixedHeight(10);
    startUpBlock->addWidget(label_9);
    verticalLayout->addLayout(startUpBlock);

    DefaultSettingCheckBox = new QCheckBox(dialog);
    DefaultSettingCheckBox->setObjectName(QStringLiteral("DefaultSettingCheckBox"));
    // Starts disabled and unchecked, so it stays out of the user's reach until other code enables
    // it.
    DefaultSettingCheckBox->setEnabled(false);
    // Right-to-left puts the tick box to the right of its text.
    DefaultSettingCheckBox->setLayoutDirection(Qt::RightToLeft);
    DefaultSettingCheckBox->setChecked(false);
    verticalLayout->addWidget(DefaultSettingCheckBox);

    // The texts have to come before the index below, because this call is what fills unitComboBox;
    // in an empty box there is no entry 2 to select.
    retranslateUi(dialog);
    avatarEditor->setCurrentIndex(0);
    // Entry 2 is Centimeter, so the index depends on the insertion order in retranslateUi.
    unitComboBox->setCurrentIndex(2);
    // Comes last because it searches the dialog's children by object name, so they must all exist
    // and be named by now. Slots connected here also miss the index changes made above, and so do
    // not run during set-up.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets texts only and creates no widgets, so it can run again after a change of language, but not
// before setupUi. avatarSelectionComboBox is left alone, as its entries are not part of the form's
// own text.
void Ui_DialogAvatarEditor::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "Avatar Editor")));
    // The parentheses are needed, because the arrow of the setText call binds more tightly than
    // the member operator.
    for (const Header* header : kHeaders) {
        (this->*header->icon)->setText(QString());
        (this->*header->caption)->setText(Translate(header->text));
        if (header->button != nullptr)
            (this->*header->button)->setText(QString());
    }
    for (const MeasurementRow& row : kRows) {
        (this->*row.label)->setText(Translate(row.caption));
        // Only the rows made with SHOWN_ROW have a placeholder; the pointer is null for the others
        // and must not be followed.
        if (row.placeholder != nullptr)
            (this->*row.placeholder)->setText(QString());
    }
    label_70->setText(Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "Unit  ")));
    // Emptied first, so a repeated call does not append the units a second time. This also drops
    // the selection, and filling the empty box selects its first entry, so a chosen unit does not
    // outlast the call.
    unitComboBox->clear();
    unitComboBox->insertItems(0, {Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "Feet")),
                                  Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "Inch")),
                                  Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "Centimeter")),
                                  Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "Milimeter"))});
    // These buttons show their pictures alone.
    for (QPushButton* button : {slimShortPushButton, heavyShortPushButton, slimTallPushButton, heavyTallPushButton})
        button->setText(QString());
    label_BodySpace_Width->setText(Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "Width")));
    label_BodySpace_Height->setText(Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "Height")));
    label_74->setText(Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "Avatar Size File")));
    avatarSizeOpenButton->setText(Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "OPEN")));
    avatarSizeSaveButton->setText(Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "SAVE")));
    // The tab is looked up by its page instead of a fixed number, so the titles stay right if the
    // pages are added in another order.
    avatarEditor->setTabText(avatarEditor->indexOf(avatarStyle),
                             Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "AVATAR STYLE")));
    avatarEditor->setTabText(avatarEditor->indexOf(avatarSize),
                             Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "AVATAR SIZE")));
    openButton->setText(Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "OPEN")));
    saveButton->setText(Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "SAVE")));
    // The button named closeButton reads OK, in line with its ok picture.
    closeButton->setText(Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "OK")));
    DialogOpenCheckBox->setText(Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "Don't show again")));
    label_9->setText(QString());
    DefaultSettingCheckBox->setText(
        Translate(QT_TRANSLATE_NOOP("DialogAvatarEditor", "Do you want to keep the current setting at start-up?")));
}

#undef ROW
#undef SHOWN_ROW
