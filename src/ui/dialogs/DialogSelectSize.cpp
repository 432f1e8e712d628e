/*
 * Builds a small modal form around a list of size names and hands the chosen name back through
 * selectedSize. setupUi creates the widgets and their texts, then the constructor adds the
 * caption, the names and the connections that end the dialog. A double click and the Load button
 * both store the entry's text before accepting, so the caller can read it once the dialog has
 * closed. The rotation buttons are only held here; no slot reads them.
 */
#include "ui/dialogs/DialogSelectSize.h"

#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "ui/widgets/TitleBar.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>

// Must run once, on a dialog that has no layout yet, because gridLayout_3 installs itself as the
// dialog's layout. The widgets get Qt parents, so the dialog deletes them and the member pointers
// own nothing.
void Ui_DialogSelectSize::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("DialogSelectSize"));
    dialog->resize(313, 379);
    gridLayout_3 = new QGridLayout(dialog);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));

    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    gridLayout_2 = new QGridLayout(groupBox);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    sizeList = new QListWidget(groupBox);
    sizeList->setObjectName(QStringLiteral("sizeList"));
    sizeList->setSelectionMode(QAbstractItemView::SingleSelection);
    gridLayout_2->addWidget(sizeList, 0, 0);
    gridLayout_3->addWidget(groupBox, 0, 0);

    Rotatio_GroupBox = new QGroupBox(dialog);
    Rotatio_GroupBox->setObjectName(QStringLiteral("Rotatio_GroupBox"));
    gridLayout = new QGridLayout(Rotatio_GroupBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    NoRotation = new QRadioButton(Rotatio_GroupBox);
    NoRotation->setObjectName(QStringLiteral("NoRotation"));
    // Radio buttons with the same parent exclude each other, so checking one here means that one
    // rotation choice is set from the start.
    NoRotation->setChecked(true);
    gridLayout->addWidget(NoRotation, 0, 0);
    Clockwise = new QRadioButton(Rotatio_GroupBox);
    Clockwise->setObjectName(QStringLiteral("Clockwise"));
    gridLayout->addWidget(Clockwise, 1, 0);
    CounterClockwise = new QRadioButton(Rotatio_GroupBox);
    CounterClockwise->setObjectName(QStringLiteral("CounterClockwise"));
    gridLayout->addWidget(CounterClockwise, 2, 0);
    gridLayout_3->addWidget(Rotatio_GroupBox, 1, 0);

    // Created without a parent; addLayout below hands the row to gridLayout_3.
    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(6);
    hboxLayout->setContentsMargins(0, 0, 0, 0);
    hboxLayout->addItem(new QSpacerItem(131, 31, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okButton = new QPushButton(dialog);
    okButton->setObjectName(QStringLiteral("okButton"));
    hboxLayout->addWidget(okButton);
    cancelButton = new QPushButton(dialog);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    hboxLayout->addWidget(cancelButton);
    gridLayout_3->addLayout(hboxLayout, 2, 0);

    retranslateUi(dialog);
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
}

void Ui_DialogSelectSize::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("DialogSelectSize", "Import Pattern"));
    groupBox->setTitle(QCoreApplication::translate("DialogSelectSize", "Size"));
    Rotatio_GroupBox->setTitle(QCoreApplication::translate("DialogSelectSize", "Rotation"));
    NoRotation->setText(QCoreApplication::translate("DialogSelectSize", "Don't Rotate"));
    Clockwise->setText(QCoreApplication::translate("DialogSelectSize", "Rotate Clockwise"));
    CounterClockwise->setText(QCoreApplication::translate("DialogSelectSize", "Rotate Counter-clockwise"));
    okButton->setText(QCoreApplication::translate("DialogSelectSize", "Load"));
    cancelButton->setText(QCoreApplication::translate("DialogSelectSize", "Cancel"));
}

namespace Velira {

DialogSelectSize::DialogSelectSize(const QStringList& sizeNames, QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    // The program's dialogs draw their own caption, with the title and a close button that rejects.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Reads the window title that setupUi has set, so it has to come after it. As the layout's
    // menu bar the caption sits above the grid and takes none of its rows.
    gridLayout_3->setMenuBar(new TitleBar(this, windowTitle(), true, false));
    for (const QString& name : sizeNames)
        sizeList->addItem(name);
    // The first entry is preselected so that Load works without a click. With no names there is no
    // row to select and Load stays disabled, which leaves only rejection.
    if (sizeList->count() > 0)
        sizeList->setCurrentRow(0);
    okButton->setEnabled(sizeList->count() > 0);
    connect(sizeList, &QListWidget::itemDoubleClicked, this, &DialogSelectSize::OnGetSelectedItemName);
    connect(okButton, &QPushButton::clicked, this, &DialogSelectSize::OnSelectedPatternSize);
}

void DialogSelectSize::OnGetSelectedItemName(QListWidgetItem* item)
{
    if (item == nullptr)
        return;
    selectedSize = item->text();
    accept();
}

// Asks for the selected items, not the current one: a Ctrl+click can deselect the entry while it
// stays current. The count is then 0, the message appears and the dialog stays open for another
// choice.
void DialogSelectSize::OnSelectedPatternSize()
{
    const QList<QListWidgetItem*> selected = sizeList->selectedItems();
    // The answer is for the choice still open, also while an open gathers its boxes.
    const MessagesShownAtOnce now;
    if (selected.size() == 1) {
        selectedSize = selected.front()->text();
        accept();
    } else if (selected.size() > 1) {
        ShowMessage(tr("Multiple Sizes selected - Select only one size."));
    } else {
        ShowMessage(tr("No Size selected - Select a Size."));
    }
}

} // namespace Velira
