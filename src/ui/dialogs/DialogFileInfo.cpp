/*
 * Lays out the garment ID form in code, fills it with the caller's ID and hands back what the line
 * edit holds when OK is pressed. The constructor runs setupUi first, which creates the widgets and
 * sets their texts through retranslateUi, and then adds the title bar and the button connections.
 * The ID travels through resultText, which starts as the given value and is replaced in accept, so
 * a rejected dialog still holds the given ID. The history stays empty until ShowClothFileInfos is
 * called.
 */
#include "ui/dialogs/DialogFileInfo.h"

#include "engine/project/ClothFileInfo.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

// The popup pictures live in the ui library's resources, which a static library must register by name.
static void InitFileInfoResources()
{
    // The macro declares a function of the global namespace, so it must be expanded outside any
    // namespace, as it is in this function.
    Q_INIT_RESOURCE(popup);
}

namespace {

// The dialog owns the button from the start; the layout that takes it later only places it.
QPushButton* FileInfoButton(QDialog* dialog, const char* name, const char* picture)
{
    auto* button = new QPushButton(dialog);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(73, 29);
    button->setIcon(QIcon(QLatin1String(picture)));
    return button;
}

} // namespace

void Ui_DialogFileInfo::setupUi(QDialog* dialog)
{
    // Comes before the buttons are made, since their ":/" picture paths resolve only once the
    // resource is registered.
    InitFileInfoResources();
    dialog->setObjectName(QStringLiteral("DialogFileInfo"));
    dialog->resize(467, 218);
    dialog->setSizeGripEnabled(true);
    dialog->setStyleSheet(QString());
    gridLayout_3 = new QGridLayout(dialog);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setHorizontalSpacing(0);
    gridLayout_3->setVerticalSpacing(10);
    gridLayout_3->setContentsMargins(4, 4, 4, 10);

    auto* outer = new VLOutterFrame(dialog);
    outer->setFrameShape(QFrame::StyledPanel);
    outer->setFrameShadow(QFrame::Raised);
    gridLayout_2 = new QGridLayout(outer);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(10);
    gridLayout_2->setContentsMargins(20, 20, 20, 20);
    auto* inner = new VLSubFrame(outer);
    inner->setFrameShape(QFrame::StyledPanel);
    inner->setFrameShadow(QFrame::Raised);
    verticalLayout_2 = new QVBoxLayout(inner);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(10);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    textEdit = new QTextEdit(inner);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setFocusPolicy(Qt::NoFocus);
    // Read only, but the history can be selected and copied.
    textEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    verticalLayout_2->addWidget(textEdit);
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    label = new QLabel(inner);
    label->setObjectName(QStringLiteral("label"));
    lineEdit = new QLineEdit(inner);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    horizontalLayout_2->addWidget(label);
    horizontalLayout_2->addWidget(lineEdit);
    verticalLayout_2->addLayout(horizontalLayout_2);
    gridLayout_2->addWidget(inner, 0, 0);
    gridLayout_3->addWidget(outer, 0, 0);

    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(1);
    // The expanding spacers in columns 0 and 3 share the spare width equally, which keeps the two
    // buttons centred when the dialog is resized.
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    okButton = FileInfoButton(dialog, "okButton", ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png");
    cancelButton =
        FileInfoButton(dialog, "cancelButton", ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png");
    gridLayout->addWidget(okButton, 0, 1);
    gridLayout->addWidget(cancelButton, 0, 2);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    gridLayout_3->addLayout(gridLayout, 1, 0);
    // Must stay last: it writes to the label and both buttons, which have to exist by then.
    retranslateUi(dialog);
}

void Ui_DialogFileInfo::retranslateUi(QDialog* dialog)
{
    // The lambda hides the literals from lupdate, so each call marks its text with
    // QT_TRANSLATE_NOOP; the context there must match the one used here.
    const auto tr = [](const char* text) { return QCoreApplication::translate("DialogFileInfo", text); };
    dialog->setWindowTitle(tr(QT_TRANSLATE_NOOP("DialogFileInfo", "Garment Info")));
    label->setText(tr(QT_TRANSLATE_NOOP("DialogFileInfo", "Garment ID")));
    okButton->setText(tr(QT_TRANSLATE_NOOP("DialogFileInfo", "OK")));
    cancelButton->setText(tr(QT_TRANSLATE_NOOP("DialogFileInfo", "CANCEL")));
}

namespace Velira {

DialogFileInfo::DialogFileInfo(const QString& garmentId, QWidget* parent) : VLDialog(parent)
{
    setupUi(this);
    resultText = garmentId;
    label->setText(QCoreApplication::translate("DialogFileInfo", "Garment ID"));
    lineEdit->setText(garmentId);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The frameless window has no system caption, so this bar stands in for it. It takes
    // windowTitle(), which setupUi has already set and translated.
    titleBar = new TitleBar(this, windowTitle(), true, false);
    layout()->setMenuBar(titleBar);
    connect(okButton, &QPushButton::clicked, this, &DialogFileInfo::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    InstallSpinBoxFilters();
}

DialogFileInfo::~DialogFileInfo() = default;

void DialogFileInfo::ShowClothFileInfos(const std::vector<ClothFileInfo>& entries)
{
    // Numbering restarts at 0 on each call, while the text is appended: a second call adds its
    // lines below the first. A first entry with modification count 3 begins with "0 :: ID : " and
    // goes on to "ModifCount : 3".
    int index = 0;
    for (const ClothFileInfo& entry : entries) {
        // The ID is shown as the text it is, whatever its characters; one pass, so that a "%" in a
        // text is never taken for a place of the next field.
        textEdit->append(QStringLiteral("%1 :: ID : %2   ,ModifCount : %3, FileVersion : %4, ClientVersion : %5 ")
                             .arg(QString::number(index++), entry.GetName(), QString::number(entry.ModifCount),
                                  QString::number(entry.FileVersion), entry.ClientVersion));
    }
}

void DialogFileInfo::accept()
{
    // Read before the base call, which ends exec and emits accepted, so whoever reacts to either
    // finds the new ID. The text is taken unchecked, an empty one included.
    resultText = lineEdit->text();
    QDialog::accept();
}

} // namespace Velira
