/*
 * Builds the user settings dialog in code: a list of five page names beside a stack of five pages,
 * with a button row below. setupUi makes the outer parts, lets one function per page fill the
 * stack, then sets the texts and connects slots. The page functions lean on the helpers in
 * preference_form, which create widgets under a given parent, so Qt deletes the tree with the
 * dialog. Captions and combo entries are left out while building; retranslateUi supplies them and
 * therefore needs each page to exist.
 */
#include "ui/dialogs/Ui_DialogPreference.h"

#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace preference_form {

// Converts at run time because the helpers receive names as pointers, and QStringLiteral accepts
// nothing but a literal. Latin-1 is enough for the plain ASCII names used here.
QString Name(const char* name)
{
    return QString::fromLatin1(name);
}

// Takes the spare width of a row, so what stands before it stays left and what follows moves
// right. The layout that receives the item owns it, which is why each call returns a new one.
QSpacerItem* HorizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The upright counterpart: placed last in a page, it takes the spare height, so the sections above
// stay together at the top and are not spread over the page.
QSpacerItem* VerticalSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// With a parent, the layout becomes that widget's own layout, and a widget can have just one.
// Without a parent, the caller has to hand the result to another layout through addLayout, which
// then owns it. A null name leaves the layout unnamed, as the section headings of two pages do.
template <typename Layout>
Layout* NewLayout(const char* name, QWidget* parent = nullptr)
{
    auto* layout = new Layout(parent);
    if (name != nullptr)
        layout->setObjectName(Name(name));
    return layout;
}

// The object name is a separate string from the member that receives the pointer, and the compiler
// does not compare the two. connectSlotsByName, findChild and style sheet selectors go by the
// string, so a changed name can cut a connection while the code still compiles.
template <typename Widget>
Widget* NewWidget(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(Name(name));
    return widget;
}

// Gives the frame no object name, so a by-name search cannot find it. Code that needs one later
// keeps the returned pointer, as unitFrame and propertyFrame do.
VLSubFrame* NewSubFrame(QWidget* parent)
{
    auto* frame = new VLSubFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// A section's heading: the title mark, the title in bold and a spacer, in a row of its own.
// sized: the title is also set at 9 points.
QHBoxLayout* Header(QWidget* page, const char* layoutName, QLabel*& icon, const char* iconName, QLabel*& title,
                    const char* titleName, bool sized = true)
{
    // The labels belong to the page at once, but the row belongs to no layout yet, and the caller
    // has to add it to one. icon and title are references, so the assignments below fill the
    // form's own members.
    auto* row = NewLayout<QHBoxLayout>(layoutName);
    icon = NewWidget<QLabel>(page, iconName);
    icon->setPixmap(QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_icon_titlename.png")));
    row->addWidget(icon);
    title = NewWidget<QLabel>(page, titleName);
    // A new QFont passes on just the attributes set on it. With sized false only the weight is
    // fixed, and the title takes its size from the page it stands on.
    QFont font;
    font.setBold(true);
    if (sized)
        font.setPointSize(9);
    title->setFont(font);
    row->addWidget(title);
    row->addItem(HorizontalSpacer());
    return row;
}

// Equal minimum and maximum sizes pin the button at 19 by 19, and the icon has the same size, so
// the picture fills the button whatever room the grid offers.
QPushButton* FileRowButton(QWidget* parent, const char* name, const char* picture)
{
    auto* button = NewWidget<QPushButton>(parent, name);
    button->setMinimumSize(19, 19);
    button->setMaximumSize(19, 19);
    button->setIcon(QIcon(QString::fromLatin1(picture)));
    button->setIconSize(QSize(19, 19));
    return button;
}

// Used by BuildFileRow and also directly by the project file row, so a change of picture here
// reaches the open button of each row.
constexpr const char* kOpenPicture = ":/VeliraRuzivodi/Resources/Property/property_btn_open_none.png";
constexpr const char* kResetPicture = ":/VeliraRuzivodi/Resources/Property/property_btn_refresh_none.png";

// One row of the Default Files page: caption, path, open and reset, left to right.
struct FileRow
{
    // The pointers are held by reference, so BuildFileRow can assign new widgets to the form's
    // members without being part of the class. It also means that a FileRow must not outlive the
    // form; here each one is a temporary made for a single call.
    QLabel*& caption;
    // The rows are initialised by position: a member, then its object name, four times over. open
    // and reset have the same type, so exchanging them would compile and put the wrong picture on
    // each button.
    const char* captionName;
    QLineEdit*& path;
    const char* pathName;
    QPushButton*& open;
    const char* openName;
    QPushButton*& reset;
    const char* resetName;
};

// Although row is const, the pointers behind its references can still be assigned. The caller
// picks a free grid row; columns 0 to 3 are fixed, so rows that share a grid line up with each
// other.
void BuildFileRow(QWidget* parent, const FileRow& row, QGridLayout* grid, int gridRow)
{
    // Creation order matters as well as placement: Qt's default Tab order follows it, which leads
    // from the path to open and then to reset.
    row.caption = NewWidget<QLabel>(parent, row.captionName);
    row.path = NewWidget<QLineEdit>(parent, row.pathName);
    row.open = FileRowButton(parent, row.openName, kOpenPicture);
    row.reset = FileRowButton(parent, row.resetName, kResetPicture);
    grid->addWidget(row.caption, gridRow, 0);
    grid->addWidget(row.path, gridRow, 1);
    grid->addWidget(row.open, gridRow, 2);
    grid->addWidget(row.reset, gridRow, 3);
}

// Leaves range, decimals and step at the defaults of the widget class. Callers set what they need
// on the result, and some set very little: ZoomIncrement gets a value and nothing else.
VLCustomDoubleSpinBox* NewDoubleSpin(QWidget* parent, const char* name)
{
    return NewWidget<VLCustomDoubleSpinBox>(parent, name);
}

// The context has to match the one in the QT_TRANSLATE_NOOP marks around the texts, or the lookup
// misses the entry. A text without a translation comes back as it was passed in.
QString Tr(const char* text)
{
    return QCoreApplication::translate("DialogPreference", text);
}

// Clearing first lets retranslateUi run repeatedly without doubling the entries. It also drops the
// current choice: the first insertion into an empty box makes entry 0 current, so a caller that
// refills a box in use has to set the selection again.
void FillCombo(QComboBox* box, std::initializer_list<const char*> items)
{
    box->clear();
    int index = 0;
    // The list order becomes the index: Flat and Curved, for instance, land at 0 and 1. Code that
    // works with indices depends on that order, whatever the language of the texts.
    for (const char* item : items)
        box->insertItem(index++, Tr(item));
}

// The indices are None 0, Ctrl 1, Alt 2 and Shift 3, the same in each box filled here, so an index
// can be carried from one key box to another.
void FillKeys(QComboBox* box)
{
    FillCombo(box, {QT_TRANSLATE_NOOP("DialogPreference", "None"), QT_TRANSLATE_NOOP("DialogPreference", "Ctrl"),
                    QT_TRANSLATE_NOOP("DialogPreference", "Alt"), QT_TRANSLATE_NOOP("DialogPreference", "Shift")});
}

// Entry 0 stands for the left button together with Alt, so one index covers a button and a key,
// independent of the two key boxes beside it. The right button is 1 and the middle one 2.
void FillButtons(QComboBox* box)
{
    FillCombo(box, {QT_TRANSLATE_NOOP("DialogPreference", "Left Mouse Button + Alt"),
                    QT_TRANSLATE_NOOP("DialogPreference", "Right Mouse Button"),
                    QT_TRANSLATE_NOOP("DialogPreference", "Middle Mouse Button")});
}

} // namespace preference_form

namespace pf = preference_form;

// Meant to run once for a dialog: it installs a layout on it, and a second run would overwrite the
// members with new widgets. The stack has to exist before the page functions, which add their
// pages to it.
void Ui_DialogPreference::setupUi(QDialog* dialog)
{
    // A name that the caller has already given is kept, so style rules or searches that use it go
    // on working.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DialogPreference"));
    dialog->resize(691, 883);
    dialog->setStyleSheet(QString());
    dialog->setSizeGripEnabled(true);

    gridLayout_5 = pf::NewLayout<QGridLayout>("gridLayout_5", dialog);
    gridLayout_5->setHorizontalSpacing(0);
    gridLayout_5->setVerticalSpacing(10);
    gridLayout_5->setContentsMargins(4, 4, 4, 10);

    horizontalLayout_4 = pf::NewLayout<QHBoxLayout>("horizontalLayout_4");
    horizontalLayout_4->setSpacing(1);
    // The three buttons are children of the dialog and not of the outer frame, which matches their
    // place in the second grid row. They get their captions from retranslateUi.
    const auto dialogButton = [dialog](const char* name, const char* picture) {
        auto* button = pf::NewWidget<QPushButton>(dialog, name);
        button->setMinimumSize(73, 29);
        button->setIcon(QIcon(QString::fromLatin1(picture)));
        // Push buttons in a QDialog are auto-default unless told otherwise, and such a button
        // becomes the default one while it has the focus. Turning this off keeps the Enter key
        // from moving to RESET or CLOSE.
        button->setAutoDefault(false);
        return button;
    };
    resetButton = dialogButton("resetButton", ":/VeliraRuzivodi/Resources/Popup/pop_btn_obj_dialog_reset.png");
    horizontalLayout_4->addWidget(resetButton);
    // Stands between RESET and the other two, which keeps RESET at the left edge and moves OK and
    // CLOSE to the right.
    horizontalLayout_4->addItem(pf::HorizontalSpacer());
    okButton = dialogButton("okButton", ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png");
    // Needs saying because the helper has just switched auto-default off. Enter then presses OK,
    // unless an auto-default button on a page has the focus.
    okButton->setDefault(true);
    horizontalLayout_4->addWidget(okButton);
    closeButton = dialogButton("closeButton", ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png");
    horizontalLayout_4->addWidget(closeButton);

    outerFrame = new VLOutterFrame(dialog);
    outerFrame->setFrameShape(QFrame::StyledPanel);
    outerFrame->setFrameShadow(QFrame::Raised);
    horizontalLayout_8 = pf::NewLayout<QHBoxLayout>("horizontalLayout_8", outerFrame);
    horizontalLayout_8->setContentsMargins(20, 20, 20, 20);
    SelectListWidget = pf::NewWidget<QListWidget>(outerFrame, "SelectListWidget");
    // Together with the equal minimum below, this fixes the list's width, so extra width in the
    // dialog goes to the pages.
    SelectListWidget->setMaximumWidth(181);
    // The pages ask for more width than the dialog gives them, and the layout took it from the
    // list down to a scrolled sliver: the list keeps its whole width, so each page's name shows.
    SelectListWidget->setMinimumWidth(181);
    SelectListWidget->setStyleSheet(QString());
    // Passing the list as parent appends each blank item to it. retranslateUi addresses them as
    // rows 0 to 4 without testing for null, so a sixth page needs an item here, a page function, a
    // text and a higher bound in both loops.
    for (int row = 0; row < 5; ++row)
        new QListWidgetItem(SelectListWidget);
    horizontalLayout_8->addWidget(SelectListWidget);
    PreferenceStackedWidget = pf::NewWidget<QStackedWidget>(outerFrame, "PreferenceStackedWidget");
    PreferenceStackedWidget->setStyleSheet(QString());
    horizontalLayout_8->addWidget(PreferenceStackedWidget);

    // Row 0 holds the frame with list and pages, row 1 the buttons, so the buttons stay visible
    // whichever page is shown.
    gridLayout_5->addWidget(outerFrame, 0, 0);
    gridLayout_5->addLayout(horizontalLayout_4, 1, 0);

    // The order of these calls gives the pages their stack indices: shortcuts 0, graphics 1, view
    // controls 2, default files 3 and others 4. The names in retranslateUi follow the same order,
    // so list row 3 names page 3. Moving one call means moving its name too.
    SetUpShortcutPage();
    SetUpGraphicOptionPage();
    SetUpViewControlPage();
    SetUpDefaultFilesPage();
    SetUpOthersPage();

    // Comes after the page functions because it writes to widgets on each of the five pages, and
    // those pointers are null until their page is built.
    retranslateUi(dialog);
    // Row -1 leaves the list without a current entry, while the stack opens at index 1, the
    // graphics page. Both are set ahead of connectSlotsByName, so slots connected by name do not
    // hear of these two changes.
    SelectListWidget->setCurrentRow(-1);
    PreferenceStackedWidget->setCurrentIndex(1);
    QMetaObject::connectSlotsByName(dialog);
}

// Fills page 0 with a tree that has its columns and behaviour but no rows. The members it assigns
// are used again in retranslateUi, which writes the column titles.
void Ui_DialogPreference::SetUpShortcutPage()
{
    shortcutAndMenuPage = pf::NewWidget<QWidget>(PreferenceStackedWidget, "shortcutAndMenuPage");
    gridLayout_2 = pf::NewLayout<QGridLayout>("gridLayout_2", shortcutAndMenuPage);
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    Shortcut = pf::NewWidget<QTreeWidget>(shortcutAndMenuPage, "Shortcut");
    // Has to agree with the four titles that retranslateUi writes into the header item.
    Shortcut->setColumnCount(4);
    // Rules out typing into a cell in place; code can still change the texts.
    Shortcut->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Shortcut->setProperty("showDropIndicator", QVariant(false));
    Shortcut->setDragEnabled(false);
    Shortcut->setSelectionBehavior(QAbstractItemView::SelectRows);
    Shortcut->setTextElideMode(Qt::ElideRight);
    Shortcut->setRootIsDecorated(true);
    // Each row is measured by itself, so rows of different height are possible. With uniform
    // heights the view would measure one item and use its height for the rest.
    Shortcut->setUniformRowHeights(false);
    Shortcut->setAnimated(true);
    Shortcut->setAllColumnsShowFocus(false);
    Shortcut->setWordWrap(false);
    // Leaves the double-click free of any effect on the branches; they open and close by their
    // arrow or the keyboard.
    Shortcut->setExpandsOnDoubleClick(false);
    // A column dragged down to its minimum passes the rest of the change on to the columns after
    // it.
    Shortcut->header()->setCascadingSectionResizes(true);
    Shortcut->header()->setDefaultSectionSize(200);
    gridLayout_2->addWidget(Shortcut, 0, 0);
    gridLayout = pf::NewLayout<QGridLayout>("gridLayout");
    gridLayout_2->addLayout(gridLayout, 1, 0);
    // The stack as parent is not enough to make a page of a widget. This call gives it the next
    // free index, so it fixes the page's number.
    PreferenceStackedWidget->addWidget(shortcutAndMenuPage);
}

// Fills page 1 from top to bottom in a grid of one column. Rows 0 to 4 hold the check boxes, the
// heading, a line, the antialiasing choice and the note, and row 5 takes the spare height.
void Ui_DialogPreference::SetUpGraphicOptionPage()
{
    QWidget* page = GraphicOptionPage = pf::NewWidget<QWidget>(PreferenceStackedWidget, "GraphicOptionPage");
    gridLayout_4 = pf::NewLayout<QGridLayout>("gridLayout_4", page);

    horizontalLayout = pf::NewLayout<QHBoxLayout>("horizontalLayout");
    UseShader = pf::NewWidget<QCheckBox>(page, "UseShader");
    // The states set on this page are starting values of the widgets. UseNormalBump gets none and
    // so begins unchecked, as a QCheckBox does.
    UseShader->setChecked(true);
    ViewShadow = pf::NewWidget<QCheckBox>(page, "ViewShadow");
    ViewShadow->setCheckable(true);
    ViewShadow->setChecked(true);
    UseNormalBump = pf::NewWidget<QCheckBox>(page, "UseNormalBump");
    UseVBOs = pf::NewWidget<QCheckBox>(page, "UseVBOs");
    UseVBOs->setChecked(true);
    // The order in this list is the order on screen, from left to right.
    for (QCheckBox* box : {UseShader, ViewShadow, UseNormalBump, UseVBOs})
        horizontalLayout->addWidget(box);
    gridLayout_4->addLayout(horizontalLayout, 0, 0);

    horizontalLayout_13 = pf::Header(page, "horizontalLayout_13", label_13, "label_13", label_14, "label_14");
    gridLayout_4->addLayout(horizontalLayout_13, 1, 0);

    line = pf::NewWidget<QFrame>(page, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    gridLayout_4->addWidget(line, 2, 0);

    // Serves as more than a border: radio buttons with the same parent exclude each other, so
    // making the frame the parent of the six turns them into one choice.
    antiAliasingFrame = pf::NewSubFrame(page);
    horizontalLayout_3 = pf::NewLayout<QHBoxLayout>("horizontalLayout_3", antiAliasingFrame);
    OffButton = pf::NewWidget<QRadioButton>(antiAliasingFrame, "OffButton");
    XTwoButton = pf::NewWidget<QRadioButton>(antiAliasingFrame, "XTwoButton");
    XFourButton = pf::NewWidget<QRadioButton>(antiAliasingFrame, "XFourButton");
    XEightButton = pf::NewWidget<QRadioButton>(antiAliasingFrame, "XEightButton");
    XSixTeenButton = pf::NewWidget<QRadioButton>(antiAliasingFrame, "XSixTeenButton");
    XThirtyTwoButton = pf::NewWidget<QRadioButton>(antiAliasingFrame, "XThirtyTwoButton");
    // The six begin with X32 chosen. Checking another button later clears this one without further
    // code.
    XThirtyTwoButton->setChecked(true);
    for (QRadioButton* button : {OffButton, XTwoButton, XFourButton, XEightButton, XSixTeenButton, XThirtyTwoButton})
        horizontalLayout_3->addWidget(button);
    gridLayout_4->addWidget(antiAliasingFrame, 3, 0);

    horizontalLayout_2 = pf::NewLayout<QHBoxLayout>("horizontalLayout_2");
    // Placed ahead of the label, the spacer moves the restart note to the right edge.
    horizontalLayout_2->addItem(pf::HorizontalSpacer());
    label = pf::NewWidget<QLabel>(page, "label");
    horizontalLayout_2->addWidget(label);
    gridLayout_4->addLayout(horizontalLayout_2, 4, 0);
    gridLayout_4->addItem(pf::VerticalSpacer(), 5, 0);
    PreferenceStackedWidget->addWidget(page);
}

// Fills page 2 with the sections for panning, zooming, rotating and the pop-up menu. The combo
// boxes stay empty here and receive their entries in retranslateUi, so a selection made in this
// function would have nothing to select.
void Ui_DialogPreference::SetUpViewControlPage()
{
    QWidget* page = ViewControlPage = pf::NewWidget<QWidget>(PreferenceStackedWidget, "ViewControlPage");
    verticalLayout_2 = pf::NewLayout<QVBoxLayout>("verticalLayout_2", page);
    const auto combo = [](QWidget* parent, const char* name) { return pf::NewWidget<QComboBox>(parent, name); };

    // PAN, with the preset choice at the right of its heading.
    horizontalLayout_11 = pf::Header(page, "horizontalLayout_11", label_19, "label_19", label_9, "label_9");
    // The heading row already ends in a growing spacer, so the items added after it stand at the
    // right edge. This one keeps a fixed gap of 18 in front of the preset box.
    horizontalLayout_11->addItem(new QSpacerItem(18, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    AVPresetComboBox = combo(page, "AVPresetComboBox");
    // The width limit is far beyond any ordinary window, so in practice just the height limit of
    // 20 has an effect.
    AVPresetComboBox->setMaximumSize(166666, 20);
    horizontalLayout_11->addWidget(AVPresetComboBox);
    verticalLayout_2->addLayout(horizontalLayout_11);
    panFrame = pf::NewSubFrame(page);
    gridLayout_6 = pf::NewLayout<QGridLayout>("gridLayout_6", panFrame);
    AVPanning_key1 = combo(panFrame, "AVPanning_key1");
    AVPanning_key2 = combo(panFrame, "AVPanning_key2");
    AVPanning_mouse = combo(panFrame, "AVPanning_mouse");
    label_25 = pf::NewWidget<QLabel>(panFrame, "label_25");
    AxisMovementKey = combo(panFrame, "AxisMovementKey");
    // Column 1 is left unused: the key boxes take columns 0 and 2 and the button box column 3. The
    // axis key stands beneath its caption, in rows 1 and 2 of the first column.
    gridLayout_6->addWidget(AVPanning_key1, 0, 0);
    gridLayout_6->addWidget(AVPanning_key2, 0, 2);
    gridLayout_6->addWidget(AVPanning_mouse, 0, 3);
    gridLayout_6->addWidget(label_25, 1, 0);
    gridLayout_6->addWidget(AxisMovementKey, 2, 0);
    verticalLayout_2->addWidget(panFrame);

    // ZOOM: keys and button, the increment and the direction.
    horizontalLayout_19 = pf::Header(page, "horizontalLayout_19", label_20, "label_20", label_8, "label_8");
    verticalLayout_2->addLayout(horizontalLayout_19);
    zoomFrame = pf::NewSubFrame(page);
    verticalLayout_3 = pf::NewLayout<QVBoxLayout>("verticalLayout_3", zoomFrame);
    horizontalLayout_63 = pf::NewLayout<QHBoxLayout>("horizontalLayout_63");
    AVZoom_key1 = combo(zoomFrame, "AVZoom_key1");
    AVZoom_key2 = combo(zoomFrame, "AVZoom_key2");
    AVZoom_mouse = combo(zoomFrame, "AVZoom_mouse");
    // Keeps the same order as the other sections: first key, second key, mouse button.
    for (QComboBox* box : {AVZoom_key1, AVZoom_key2, AVZoom_mouse}) {
        box->setEnabled(true);
        horizontalLayout_63->addWidget(box);
    }
    verticalLayout_3->addLayout(horizontalLayout_63);
    horizontalLayout_61 = pf::NewLayout<QHBoxLayout>("horizontalLayout_61");
    ZoomIncrementLable_4 = pf::NewWidget<QLabel>(zoomFrame, "ZoomIncrementLable_4");
    ZoomIncrement = pf::NewDoubleSpin(zoomFrame, "ZoomIncrement");
    // A starting value; the range and the step remain those of the widget class.
    ZoomIncrement->setValue(1.0);
    horizontalLayout_61->addWidget(ZoomIncrementLable_4);
    horizontalLayout_61->addWidget(ZoomIncrement);
    verticalLayout_3->addLayout(horizontalLayout_61);
    horizontalLayout_62 = pf::NewLayout<QHBoxLayout>("horizontalLayout_62");
    ZoomDirectionLable_4 = pf::NewWidget<QLabel>(zoomFrame, "ZoomDirectionLable_4");
    ZoomDirection = combo(zoomFrame, "ZoomDirection");
    horizontalLayout_62->addWidget(ZoomDirectionLable_4);
    horizontalLayout_62->addWidget(ZoomDirection);
    verticalLayout_3->addLayout(horizontalLayout_62);
    verticalLayout_2->addWidget(zoomFrame);

    // ROTATE and POP-UP: keys and button each.
    horizontalLayout_20 = pf::Header(page, "horizontalLayout_20", label_21, "label_21", label_7, "label_7");
    verticalLayout_2->addLayout(horizontalLayout_20);
    rotateFrame = pf::NewSubFrame(page);
    horizontalLayout_7 = pf::NewLayout<QHBoxLayout>("horizontalLayout_7", rotateFrame);
    AVRotation_key1 = combo(rotateFrame, "AVRotation_key1");
    AVRotation_key2 = combo(rotateFrame, "AVRotation_key2");
    AVRotation_mouse = combo(rotateFrame, "AVRotation_mouse");
    for (QComboBox* box : {AVRotation_key1, AVRotation_key2, AVRotation_mouse})
        horizontalLayout_7->addWidget(box);
    verticalLayout_2->addWidget(rotateFrame);

    // The title labels count down while the marks count up: label_9 is PAN, label_8 ZOOM, label_7
    // ROTATE and label_6 POP-UP, beside the marks label_19 to label_22. A text set by number alone
    // easily lands in the wrong section.
    horizontalLayout_21 = pf::Header(page, "horizontalLayout_21", label_22, "label_22", label_6, "label_6");
    verticalLayout_2->addLayout(horizontalLayout_21);
    popupFrame = pf::NewSubFrame(page);
    horizontalLayout_9 = pf::NewLayout<QHBoxLayout>("horizontalLayout_9", popupFrame);
    AVPopupMenu_key1 = combo(popupFrame, "AVPopupMenu_key1");
    AVPopupMenu_key2 = combo(popupFrame, "AVPopupMenu_key2");
    AVPopupMenu_mouse = combo(popupFrame, "AVPopupMenu_mouse");
    for (QComboBox* box : {AVPopupMenu_key1, AVPopupMenu_key2, AVPopupMenu_mouse})
        horizontalLayout_9->addWidget(box);
    verticalLayout_2->addWidget(popupFrame);
    verticalLayout_2->addItem(pf::VerticalSpacer());
    PreferenceStackedWidget->addWidget(page);
}

// Fills page 3 with six sections, each in a block of its own, so the names frame and column can be
// used again. The paths stay blank here; this function creates the rows and leaves their contents
// to others.
void Ui_DialogPreference::SetUpDefaultFilesPage()
{
    QWidget* page = DefaultFilesPage = pf::NewWidget<QWidget>(PreferenceStackedWidget, "DefaultFilesPage");
    verticalLayout_7 = pf::NewLayout<QVBoxLayout>("verticalLayout_7", page);
    // Each section: its heading, then a frame whose rows sit in grids (the project file in a plain row).
    const auto section = [this, page](QLabel*& icon, const char* iconName, QLabel*& title, const char* titleName,
                                      bool sized) {
        // The null name leaves the heading row unnamed, and no member keeps it. The two labels are
        // still reachable, because Header stores them through the references.
        verticalLayout_7->addLayout(pf::Header(page, nullptr, icon, iconName, title, titleName, sized));
        VLSubFrame* frame = pf::NewSubFrame(page);
        // Created with the frame as parent, it becomes the frame's own layout. What a block adds
        // to column thus appears inside the border, provided that its widgets have the frame as
        // parent, too.
        auto* column = new QVBoxLayout(frame);
        verticalLayout_7->addWidget(frame);
        // The caller needs both: the frame as parent for new widgets and the column as the place
        // to put them.
        return std::pair<VLSubFrame*, QVBoxLayout*>(frame, column);
    };
    // Adding the grid to the column hands over its ownership, so the returned pointer serves just
    // for filling it and for the form's member.
    const auto grid = [](QVBoxLayout* column, const char* name) {
        auto* layout = pf::NewLayout<QGridLayout>(name);
        column->addLayout(layout);
        return layout;
    };

    {
        // The one section on this page whose title is set at 9 points; the five after it pass
        // false and take the size the page gives them.
        auto [frame, column] = section(label_28, "label_28", label_29, "label_29", true);
        horizontalLayout_24 = pf::NewLayout<QHBoxLayout>("horizontalLayout_24");
        label_30 = pf::NewWidget<QLabel>(frame, "label_30");
        ProjectFilePath = pf::NewWidget<QLineEdit>(frame, "ProjectFilePath");
        // This row is put together by hand, yet uses the same button helper and pictures as
        // BuildFileRow and the same order, so it looks like the others.
        ProjectFileOpen = pf::FileRowButton(frame, "ProjectFileOpen", pf::kOpenPicture);
        ProjectFileReset = pf::FileRowButton(frame, "ProjectFileReset", pf::kResetPicture);
        horizontalLayout_24->addWidget(label_30);
        horizontalLayout_24->addWidget(ProjectFilePath);
        horizontalLayout_24->addWidget(ProjectFileOpen);
        horizontalLayout_24->addWidget(ProjectFileReset);
        column->addLayout(horizontalLayout_24);
    }
    {
        // Materials: the fabric's physical properties, then the stitch styles.
        auto [frame, column] = section(label_31, "label_31", label_32, "label_32", false);
        // Bold without a size, in the manner of Header with sized false. Fabric and Stitch Style
        // are headings inside one frame and carry no title mark.
        QFont subTitle;
        subTitle.setBold(true);
        label_33 = pf::NewWidget<QLabel>(frame, "label_33");
        label_33->setFont(subTitle);
        column->addWidget(label_33);
        gridLayout_7 = grid(column, "gridLayout_7");
        pf::BuildFileRow(frame,
                         {label_35, "label_35", PhysicalPropertyPath, "PhysicalPropertyPath", PhysicalPropertyOpen,
                          "PhysicalPropertyOpen", PhysicalPropertyReset, "PhysicalPropertyReset"},
                         gridLayout_7, 0);
        label_34 = pf::NewWidget<QLabel>(frame, "label_34");
        label_34->setFont(subTitle);
        column->addWidget(label_34);
        gridLayout_8 = grid(column, "gridLayout_8");
        // Topstitch goes to grid row 0 and seam allowance to row 1 of one grid, so their paths and
        // buttons line up. The fabric row above has a grid of its own and need not align with
        // them.
        pf::BuildFileRow(frame,
                         {label_36, "label_36", MSTPPath, "MSTPPath", MSTPOpen, "MSTPOpen", MSTPReset, "MSTPReset"},
                         gridLayout_8, 0);
        pf::BuildFileRow(frame, {label_37, "label_37", SAPPath, "SAPPath", SAPOpen, "SAPOpen", SAPReset, "SAPReset"},
                         gridLayout_8, 1);
    }
    {
        // From here on each section holds a single row in grid row 0. A further file for a section
        // would take row 1 of the same grid, as SAP does above.
        auto [frame, column] = section(label_39, "label_39", label_40, "label_40", false);
        gridLayout_10 = grid(column, "gridLayout_10");
        pf::BuildFileRow(frame, {label_38, "label_38", SMPPath, "SMPPath", SMPOpen, "SMPOpen", SMPReset, "SMPReset"},
                         gridLayout_10, 0);
    }
    {
        auto [frame, column] = section(label_41, "label_41", label_42, "label_42", false);
        gridLayout_11 = grid(column, "gridLayout_11");
        pf::BuildFileRow(frame,
                         {label_43, "label_43", AutoSavePath, "AutoSavePath", AutoSaveOpen, "AutoSaveOpen",
                          AutoSaveReset, "AutoSaveReset"},
                         gridLayout_11, 0);
    }
    {
        // This path names a folder and not a file, but the row is built alike; the difference
        // shows in its caption, and nothing set here tells the open button what to ask for.
        auto [frame, column] = section(label_44, "label_44", label_45, "label_45", false);
        gridLayout_12 = grid(column, "gridLayout_12");
        pf::BuildFileRow(frame,
                         {label_46, "label_46", TempFolderPath, "TempFolderPath", TempFolderOpen, "TempFolderOpen",
                          TempFolderReset, "TempFolderReset"},
                         gridLayout_12, 0);
    }
    {
        auto [frame, column] = section(label_47, "label_47", label_48, "label_48", false);
        gridLayout_13 = grid(column, "gridLayout_13");
        pf::BuildFileRow(frame,
                         {label_49, "label_49", CustomPalettePath, "CustomPalettePath", CustomPaletteOpen,
                          "CustomPaletteOpen", CustomPaletteReset, "CustomPaletteReset"},
                         gridLayout_13, 0);
    }
    // Has to stay the last item: a section added after it would be pushed to the bottom of the
    // page.
    verticalLayout_7->addItem(pf::VerticalSpacer());
    PreferenceStackedWidget->addWidget(page);
}

// Fills page 4 with seven sections. Three frames that later code may need are kept in members,
// unitFrame, propertyFrame and gizmoFrame; the others are reached through the local variable
// frame.
void Ui_DialogPreference::SetUpOthersPage()
{
    QWidget* page = Etcpage = pf::NewWidget<QWidget>(PreferenceStackedWidget, "Etcpage");
    verticalLayout = pf::NewLayout<QVBoxLayout>("verticalLayout", page);
    // Unlike its namesake on the files page, this one returns the frame without a layout, because
    // the sections differ in the kind they need. Each caller has to install one, or the widgets in
    // the frame are not arranged.
    const auto section = [this, page](QLabel*& icon, const char* iconName, QLabel*& title, const char* titleName,
                                      bool sized = true) {
        verticalLayout->addLayout(pf::Header(page, nullptr, icon, iconName, title, titleName, sized));
        VLSubFrame* frame = pf::NewSubFrame(page);
        verticalLayout->addWidget(frame);
        return frame;
    };

    // The variable is assigned again for later sections. That does not disturb the earlier ones,
    // whose widgets took their parent when they were created.
    VLSubFrame* frame = section(label_15, "label_15", label_12, "label_12");
    gridLayout_3 = pf::NewLayout<QGridLayout>("gridLayout_3", frame);
    label_2 = pf::NewWidget<QLabel>(frame, "label_2");
    ArrangeTypeComboBox = pf::NewWidget<QComboBox>(frame, "ArrangeTypeComboBox");
    label_3 = pf::NewWidget<QLabel>(frame, "label_3");
    spinBoxArrangementPointRadius = pf::NewDoubleSpin(frame, "spinBoxArrangementPointRadius");
    // Only the decimals and the minimum: the box's own maximum of 99.99 reads 100.0 at one decimal.
    spinBoxArrangementPointRadius->setDecimals(1);
    // Raises the lower limit to 1.0, and a value below it moves up with it, so the box never shows
    // a point size of zero.
    spinBoxArrangementPointRadius->setMinimum(1.0);
    gridLayout_3->addWidget(label_2, 0, 0);
    gridLayout_3->addWidget(ArrangeTypeComboBox, 0, 1);
    gridLayout_3->addWidget(label_3, 1, 0);
    gridLayout_3->addWidget(spinBoxArrangementPointRadius, 1, 1);

    frame = section(label_16, "label_16", label_11, "label_11");
    horizontalLayout_5 = pf::NewLayout<QHBoxLayout>("horizontalLayout_5", frame);
    label_4 = pf::NewWidget<QLabel>(frame, "label_4");
    spinBoxParticleDistance = pf::NewDoubleSpin(frame, "spinBoxParticleDistance");
    // Decimals come before the range because a QDoubleSpinBox rounds its limits to the decimals in
    // force. The arrows move by 1.0, so 3.0 goes to 4.0, while one decimal still lets the user
    // type 3.5.
    spinBoxParticleDistance->setDecimals(1);
    spinBoxParticleDistance->setRange(3.0, 700.0);
    spinBoxParticleDistance->setSingleStep(1.0);
    horizontalLayout_5->addWidget(label_4);
    horizontalLayout_5->addWidget(spinBoxParticleDistance);

    frame = section(label_27, "label_27", label_26, "label_26", false);
    horizontalLayout_12 = pf::NewLayout<QHBoxLayout>("horizontalLayout_12", frame);
    // Sharing a parent makes the two exclude each other. Neither is checked here, so the pair
    // shows no choice until other code makes one; the unit and gizmo buttons below start the same
    // way.
    radioButton_triangle = pf::NewWidget<QRadioButton>(frame, "radioButton_triangle");
    radioButton_quadrangle = pf::NewWidget<QRadioButton>(frame, "radioButton_quadrangle");
    horizontalLayout_12->addWidget(radioButton_triangle);
    horizontalLayout_12->addWidget(radioButton_quadrangle);

    unitFrame = section(label_18, "label_18", label_5, "label_5");
    // A plain frame refuses the keyboard focus. With this policy it accepts it by Tab and by
    // click, as propertyFrame and gizmoFrame do.
    unitFrame->setFocusPolicy(Qt::StrongFocus);
    horizontalLayout_14 = pf::NewLayout<QHBoxLayout>("horizontalLayout_14", unitFrame);
    inchRadioButton = pf::NewWidget<QRadioButton>(unitFrame, "inchRadioButton");
    centimeterRadioButton = pf::NewWidget<QRadioButton>(unitFrame, "centimeterRadioButton");
    // The spelling with one l is part of both the member and the object name, so a slot or a
    // search by name has to use it too.
    milimeterRadioButton = pf::NewWidget<QRadioButton>(unitFrame, "milimeterRadioButton");
    for (QRadioButton* button : {inchRadioButton, centimeterRadioButton, milimeterRadioButton})
        horizontalLayout_14->addWidget(button);

    propertyFrame = section(label_23, "label_23", label_24, "label_24");
    propertyFrame->setFocusPolicy(Qt::StrongFocus);
    verticalLayout_4 = pf::NewLayout<QVBoxLayout>("verticalLayout_4", propertyFrame);
    checkBoxKeepTheLatestStitchProperties =
        pf::NewWidget<QCheckBox>(propertyFrame, "checkBoxKeepTheLatestStitchProperties");
    verticalLayout_4->addWidget(checkBoxKeepTheLatestStitchProperties);

    // Despite its name, view_point_front is the title mark, and view_point is the label with the
    // title.
    frame = section(view_point_front, "view_point_front", view_point, "view_point");
    gridViewPoint = pf::NewLayout<QGridLayout>("gridViewPoint", frame);
    cameraAxisYpos_label = pf::NewWidget<QLabel>(frame, "cameraAxisYpos_label");
    cameraAxisYpos = pf::NewDoubleSpin(frame, "cameraAxisYpos");
    cameraAxisYpos->setDecimals(1);
    // Positions may lie on either side of zero. With steps of 10, a hundred clicks lead from 0 to
    // either end.
    cameraAxisYpos->setRange(-1000.0, 1000.0);
    cameraAxisYpos->setSingleStep(10.0);
    cameraAxisXangle_label_2 = pf::NewWidget<QLabel>(frame, "cameraAxisXangle_label_2");
    cameraAxisXangle = pf::NewDoubleSpin(frame, "cameraAxisXangle");
    cameraAxisXangle->setDecimals(1);
    // Allows one full turn in each direction, so the same direction can be written in more than
    // one way: -90 and 270 are both accepted.
    cameraAxisXangle->setRange(-360.0, 360.0);
    cameraAxisXangle->setSingleStep(1.0);
    gridViewPoint->addWidget(cameraAxisYpos_label, 0, 0);
    gridViewPoint->addWidget(cameraAxisYpos, 0, 1);
    gridViewPoint->addWidget(cameraAxisXangle_label_2, 1, 0);
    gridViewPoint->addWidget(cameraAxisXangle, 1, 1);

    // Gizmo: its frame and, below it, the note on the Q, W and E shortcuts.
    verticalLayout->addLayout(pf::Header(page, nullptr, Gizmo1, "Gizmo1", Gizmo, "Gizmo"));
    Gizmo_verticalLayout_2 = pf::NewLayout<QVBoxLayout>("Gizmo_verticalLayout_2");
    gizmoFrame = pf::NewSubFrame(page);
    gizmoFrame->setFocusPolicy(Qt::StrongFocus);
    verticalLayout_9 = pf::NewLayout<QVBoxLayout>("verticalLayout_9", gizmoFrame);
    Gizmo_Unified = pf::NewWidget<QRadioButton>(gizmoFrame, "Gizmo_Unified");
    Gizmo_Divided = pf::NewWidget<QRadioButton>(gizmoFrame, "Gizmo_Divided");
    verticalLayout_9->addWidget(Gizmo_Unified);
    verticalLayout_9->addWidget(Gizmo_Divided);
    Gizmo_verticalLayout_2->addWidget(gizmoFrame);
    // Its parent is the page and not gizmoFrame, so the note stands below the border and not
    // within it.
    label_10 = pf::NewWidget<QLabel>(page, "label_10");
    Gizmo_verticalLayout_2->addWidget(label_10);
    verticalLayout->addLayout(Gizmo_verticalLayout_2);
    verticalLayout->addItem(pf::VerticalSpacer());
    PreferenceStackedWidget->addWidget(page);
}

// Writes the texts of the whole form and can run again after a change of language. Since FillCombo
// rebuilds the boxes, their choices return to the first entry each time; a dialog that calls this
// while in use has to restore them.
void Ui_DialogPreference::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "User Settings")));
    resetButton->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "RESET")));
    okButton->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "OK")));
    closeButton->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "CLOSE")));

    // In a sorting list a new text can move its item at once, after which item(row) would return a
    // different one and a page name could be overwritten. The setting is therefore kept, switched
    // off for the loop and put back after it.
    const bool sorting = SelectListWidget->isSortingEnabled();
    SelectListWidget->setSortingEnabled(false);
    // Must keep the order in which setupUi calls the page functions, since the loop uses the
    // position here as the list row.
    const char* const pages[] = {
        QT_TRANSLATE_NOOP("DialogPreference", "Shortcuts"), QT_TRANSLATE_NOOP("DialogPreference", "Graphic Options"),
        QT_TRANSLATE_NOOP("DialogPreference", "View Controls"), QT_TRANSLATE_NOOP("DialogPreference", "Default Files"),
        QT_TRANSLATE_NOOP("DialogPreference", "Others")};
    for (int row = 0; row < 5; ++row)
        SelectListWidget->item(row)->setText(pf::Tr(pages[row]));
    SelectListWidget->setSortingEnabled(sorting);

    QTreeWidgetItem* header = Shortcut->headerItem();
    const char* const columns[] = {
        QT_TRANSLATE_NOOP("DialogPreference", "Action"), QT_TRANSLATE_NOOP("DialogPreference", "Shortcut Key"),
        QT_TRANSLATE_NOOP("DialogPreference", "Reset"), QT_TRANSLATE_NOOP("DialogPreference", "Delete")};
    // The bound is the column count given to the tree while its page was built; a further column
    // needs a change in both places and a text above.
    for (int column = 0; column < 4; ++column)
        header->setText(column, pf::Tr(columns[column]));

    UseShader->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Use Shader")));
    ViewShadow->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Show Shadow")));
    UseNormalBump->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Use Normal Map")));
    UseVBOs->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Use VBOs")));
    label_14->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "ANTIALIASING")));
    OffButton->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Off")));
    XTwoButton->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "X2")));
    XFourButton->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "X4")));
    XEightButton->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "X8")));
    XSixTeenButton->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "X16")));
    XThirtyTwoButton->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "X32")));
    label->setText(pf::Tr(
        QT_TRANSLATE_NOOP("DialogPreference", "You need to restart the program for the changes to take effect.")));

    label_9->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "PAN")));
    // The presets get the indices 0 to 5 in this order, User Preset being 0 and Tablet Preset 5.
    // After a refill the box stands at User Preset.
    pf::FillCombo(AVPresetComboBox, {QT_TRANSLATE_NOOP("DialogPreference", "User Preset"),
                                     QT_TRANSLATE_NOOP("DialogPreference", "Default Preset"),
                                     QT_TRANSLATE_NOOP("DialogPreference", "Maya Preset"),
                                     QT_TRANSLATE_NOOP("DialogPreference", "3ds Max Preset"),
                                     QT_TRANSLATE_NOOP("DialogPreference", "Style Cad Preset"),
                                     QT_TRANSLATE_NOOP("DialogPreference", "Tablet Preset")});
    // Nine boxes share one list of keys, the axis movement key among them. A box left out here
    // would stay empty.
    for (QComboBox* keys : {AVPanning_key1, AVPanning_key2, AxisMovementKey, AVZoom_key1, AVZoom_key2, AVRotation_key1,
                            AVRotation_key2, AVPopupMenu_key1, AVPopupMenu_key2})
        pf::FillKeys(keys);
    for (QComboBox* buttons : {AVPanning_mouse, AVZoom_mouse, AVRotation_mouse, AVPopupMenu_mouse})
        pf::FillButtons(buttons);
    label_25->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Axis Movement Key")));
    label_8->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "ZOOM")));
    ZoomIncrementLable_4->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Increment")));
    ZoomDirectionLable_4->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Direction")));
    // Forward is index 0 and Backward index 1, so Forward is current after each call.
    pf::FillCombo(ZoomDirection, {QT_TRANSLATE_NOOP("DialogPreference", "Forward"),
                                  QT_TRANSLATE_NOOP("DialogPreference", "Backward")});
    label_7->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "ROTATE (3D Garment Window Only)")));
    label_6->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "POP-UP")));

    label_29->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Avatar & Garment")));
    label_30->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Project File (*.ZPrj)")));
    label_32->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Materials")));
    label_33->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Fabric")));
    label_35->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Physical Property")));
    label_34->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Stitch Style")));
    label_36->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Topstitch (*.MSTP)")));
    label_37->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Seam Allowance & Puckering (*.SAP)")));
    // In this section the numbers run the other way: label_40 is the title and label_38 the
    // caption of its row.
    label_40->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Simulation Property")));
    label_38->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Simulation Property (*.smp)")));
    label_42->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Auto Save")));
    label_43->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "File Path")));
    label_45->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Temp Folder")));
    label_46->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Folder Path")));
    label_48->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Custom Color Palette")));
    label_49->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Palette File (*.aco)")));
    // The eight pairs of open and reset buttons are recognised by their pictures; at 19 by 19 a
    // caption would not fit beside the icon.
    for (QPushButton* button : {ProjectFileOpen, ProjectFileReset, PhysicalPropertyOpen, PhysicalPropertyReset,
                                MSTPOpen, MSTPReset, SAPOpen, SAPReset, SMPOpen, SMPReset, AutoSaveOpen, AutoSaveReset,
                                TempFolderOpen, TempFolderReset, CustomPaletteOpen, CustomPaletteReset})
        button->setText(QString());

    label_12->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Arrangement")));
    label_2->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Default Arrangement Shape Type")));
    // Flat is index 0 and Curved index 1, which makes Flat the current entry after each call.
    pf::FillCombo(ArrangeTypeComboBox,
                  {QT_TRANSLATE_NOOP("DialogPreference", "Flat"), QT_TRANSLATE_NOOP("DialogPreference", "Curved")});
    label_3->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Default Arrangement Point Size")));
    label_11->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Pattern")));
    label_4->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Default Particle Distance")));
    label_26->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Mesh")));
    radioButton_triangle->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Triangle")));
    radioButton_quadrangle->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Quad")));
    label_5->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Unit")));
    inchRadioButton->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "inch")));
    centimeterRadioButton->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "centimeter")));
    milimeterRadioButton->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "milimeter")));
    label_24->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Property")));
    checkBoxKeepTheLatestStitchProperties->setText(
        pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Keep the latest stitch properties")));
    view_point->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "View Point")));
    cameraAxisYpos_label->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Default AxisY Position")));
    cameraAxisXangle_label_2->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Default AxisX Angle")));
    Gizmo->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Gizmo")));
    Gizmo_Unified->setText(pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Unified Gizmo")));
    Gizmo_Divided->setText(
        pf::Tr(QT_TRANSLATE_NOOP("DialogPreference", "Divided Gizmo: Select(Q), Move(W), Rotate(E)")));
    // The label has no word wrap, so this long sentence stays on one line and adds to the least
    // width the page asks for. A longer translation widens the page further.
    label_10->setText(pf::Tr(QT_TRANSLATE_NOOP(
        "DialogPreference",
        "Selecting the Divided Gizmo will override any existing shortcuts associated with the Q,W, and E")));
    // These labels show the title picture. A QLabel holds either a text or a picture, so a visible
    // text set here would take the mark's place.
    for (QLabel* mark :
         {label_13, label_19, label_20, label_21, label_22, label_28, label_31, label_39, label_41, label_44, label_47,
          label_15, label_16, label_27, label_18, label_23, view_point_front, Gizmo1})
        mark->setText(QString());
}
