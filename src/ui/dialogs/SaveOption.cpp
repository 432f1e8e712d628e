/*
 * Builds the small modal-style question of which part of an animation to save, and answers it
 * through IsEntireRegion. The constructor lays out two radio buttons in nested frames above a row
 * with OK and CANCEL, which end the dialog through accept and reject. The caller reads the choice
 * from the dialog object afterwards, so it must do so before the object is destroyed.
 */
#include "ui/dialogs/SaveOption.h"

#include "ui/dialogs/DialogResources.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>

namespace Velira {

namespace {

// Looks the text up at run time in the "SaveOption" context. As the argument is a variable here,
// the callers mark their literals with QT_TRANSLATE_NOOP so that the translation tools can collect
// them.
QString Tr(const char* text)
{
    return QCoreApplication::translate("SaveOption", text);
}

// Takes the untranslated source text and translates it itself; passing a text already translated
// would look it up twice. The parent owns the button, and the caller puts it into a layout.
QPushButton* NewButton(QWidget* parent, const char* name, const char* text, const char* icon)
{
    auto* button = new QPushButton(QIcon(QLatin1String(icon)), Tr(text), parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

// The save writer is handed the answer only; the dialog keeps nothing between openings, so it is
// made without a parent each time.
SaveOption::SaveOption(QWidget* /*parent*/) : VLDialog(nullptr)
{
    InitDialogResources();
    setObjectName(QStringLiteral("SaveOption"));
    resize(216, 155);
    setStyleSheet(QString());
    setSizeGripEnabled(true);
    // The title must be set before the title bar is made below, which is handed windowTitle().
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("SaveOption", "Animation Save")));

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(4, 4, 4, 10);

    auto* outer = new VLOutterFrame(this);
    auto* outerGrid = new QGridLayout(outer);
    outerGrid->setObjectName(QStringLiteral("gridLayout_3"));
    outerGrid->setHorizontalSpacing(0);
    outerGrid->setVerticalSpacing(10);
    outerGrid->setContentsMargins(20, 20, 20, 10);
    auto* sub = new VLSubFrame(outer);
    auto* subGrid = new QGridLayout(sub);
    subGrid->setObjectName(QStringLiteral("gridLayout_2"));
    EntireRegion = new QRadioButton(Tr(QT_TRANSLATE_NOOP("SaveOption", "Entire Region")), sub);
    EntireRegion->setObjectName(QStringLiteral("EntireRegion"));
    // Radio buttons under the same parent exclude each other, so checking one clears the other
    // without a button group. Both must stay children of the same frame for that.
    EntireRegion->setChecked(true);
    PlayRegion = new QRadioButton(Tr(QT_TRANSLATE_NOOP("SaveOption", "Play Region only")), sub);
    PlayRegion->setObjectName(QStringLiteral("PlayRegion"));
    subGrid->addWidget(EntireRegion, 0, 0);
    subGrid->addWidget(PlayRegion, 1, 0);
    outerGrid->addWidget(sub, 0, 0);
    grid->addWidget(outer, 0, 0);
    // The expanding spacer in row 1 takes the spare height, so the buttons stay at the bottom when
    // the dialog grows.
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okButton = NewButton(this, "okButton", QT_TRANSLATE_NOOP("SaveOption", "OK"),
                         ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png");
    cancelButton = NewButton(this, "cancelButton", QT_TRANSLATE_NOOP("SaveOption", "CANCEL"),
                             ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png");
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    grid->addLayout(buttons, 2, 0);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    titleBar = new TitleBar(this, windowTitle(), true, true);
    // The menu bar place of the layout lies above row 0 and outside the contents margins, so the
    // title bar spans the full width.
    grid->setMenuBar(titleBar);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    InstallSpinBoxFilters();
}

bool SaveOption::IsEntireRegion() const
{
    // One button is enough to ask: as the two exclude each other and one starts checked, false
    // means "Play Region only".
    return EntireRegion->isChecked();
}

} // namespace Velira
