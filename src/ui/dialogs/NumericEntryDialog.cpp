/*
 * Provides the common frame for dialogs that ask for numbers with a unit. The constructor sets up
 * the title bar and the empty framed grid, callers then fill the grid through AddNumberRow and
 * AddBesideRows, and FinishLayout comes last to add the buttons and fit the size. Fields show
 * display units, and UnitFactor supplies the factor to millimetres.
 */
#include "ui/dialogs/NumericEntryDialog.h"

#include "engine/library/Library.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/PopupButtonStyle.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLFrame.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace Velira {

NumericEntryDialog::NumericEntryDialog(QWidget* parent, const QString& formName, const QString& title)
    : VLDialog(parent)
{
    InitDialogResources();
    setObjectName(formName);
    setSizeGripEnabled(true);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    titleBar = new TitleBar(this, title, true, true);
    layout->setMenuBar(titleBar);

    outerFrame = new VLOutterFrame(this);
    outerFrame->setFrameShape(QFrame::StyledPanel);
    outerFrame->setFrameShadow(QFrame::Raised);
    auto* outerLayout = new QVBoxLayout(outerFrame);
    outerLayout->setContentsMargins(6, 6, 6, 6);
    innerFrame = new VLSubFrame(outerFrame);
    innerFrame->setFrameShape(QFrame::StyledPanel);
    innerFrame->setFrameShadow(QFrame::Raised);
    // The labels in the theme's text colour on the frame's own background.
    innerFrame->setStyleSheet(innerFrame->styleSheet() +
                              QStringLiteral("QLabel {color: %1; background: transparent; border: none;}")
                                  .arg(g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR));
    rows = new QGridLayout(innerFrame);
    rows->setContentsMargins(10, 8, 10, 8);
    rows->setHorizontalSpacing(8);
    outerLayout->addWidget(innerFrame);
    layout->addWidget(outerFrame, 0, 0);
}

// Millimetres in one display unit; were the unit centimetres, this would be 10, and a field
// showing 2.50 would mean 25 mm.
float NumericEntryDialog::UnitFactor()
{
    return Library::UnitToMillimeters(1.f);
}

VLCustomDoubleSpinBox* NumericEntryDialog::AddNumberRow(const char* labelName, const QString& caption,
                                                        const char* fieldName, const char* unitName)
{
    // An empty QGridLayout already reports one row, so the count alone cannot tell an empty grid
    // from one with a single row. The first call finds cell (0, 0) empty and uses row 0; the
    // second finds it taken and uses row 1, the third row 2.
    const int row = rows->rowCount() == 1 && rows->itemAtPosition(0, 0) == nullptr ? 0 : rows->rowCount();
    auto* label = new QLabel(caption, innerFrame);
    label->setObjectName(QLatin1String(labelName));
    auto* field = new VLCustomDoubleSpinBox(innerFrame);
    field->setObjectName(QLatin1String(fieldName));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setDecimals(2);
    auto* unit = new QLabel(Library::GetUnitSuffix(), innerFrame);
    unit->setObjectName(QLatin1String(unitName));
    unit->setMinimumWidth(20);
    rows->addWidget(label, row, 0);
    rows->addWidget(field, row, 1);
    rows->addWidget(unit, row, 2);
    return field;
}

void NumericEntryDialog::AddBesideRows(QWidget* widget)
{
    // Takes the next free column and spans the rows present now. After three number rows that is
    // column 3 over rows 0 to 2; rows added later are not covered, so call this after them.
    rows->addWidget(widget, 0, rows->columnCount(), rows->rowCount(), 1);
}

void NumericEntryDialog::SetTitle(const QString& title)
{
    // The window title and the drawn title bar hold separate texts, so both are updated.
    setWindowTitle(title);
    titleBar->SetTitle(title);
}

void NumericEntryDialog::FinishLayout()
{
    const auto makeButton = [this](const QString& caption, const char* name, const char* icon) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setIcon(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/") + QLatin1String(icon)));
        button->setMinimumSize(73, 29);
        button->setStyleSheet(PopupButtonStyleSheet(
            QStringLiteral("QPushButton {color: %1;}").arg(g_colorAndStyleSheet.VL_FONT_BUTTON_NORMAL_COLOR)));
        return button;
    };
    okButton = makeButton(tr("OK"), "okButton", "pop_txtbtn1_icon_ok_none.png");
    cancelButton = makeButton(tr("CANCEL"), "cancelButton", "pop_txtbtn1_icon_cancel_none.png");
    // Enter triggers OK unless another control takes the key.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    // The cast holds because the constructor installed a QGridLayout on this dialog; the frame
    // occupies row 0, the buttons row 1.
    static_cast<QGridLayout*>(layout())->addLayout(buttons, 1, 0);
    // Done last, so that the size hint covers the rows as well as the buttons.
    resize(sizeHint());
}

} // namespace Velira
