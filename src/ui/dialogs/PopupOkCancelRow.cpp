/*
 * Builds the OK and CANCEL buttons of a dialog with their centred row, and wraps a single child in
 * a frame's grid. MakePopupOkCancelRow hands the buttons back through its reference parameters and
 * returns a row without a parent, which the caller has to add to a layout.
 */
#include "ui/dialogs/PopupOkCancelRow.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

// The popup pictures live in the ui library's resources, which a static library must register by name.
static void InitPopupRowResources()
{
    // The macro declares a function of the global namespace, so it cannot be expanded inside
    // Velira; this wrapper has to stay outside it.
    Q_INIT_RESOURCE(popup);
}

namespace Velira {

QHBoxLayout* MakePopupOkCancelRow(QDialog* dialog, QPushButton*& okButton, QPushButton*& cancelButton)
{
    InitPopupRowResources();
    const auto button = [&](const char* name, const char* text, const char* icon) {
        // The dialog is the parent, so it owns the buttons even before the row is part of a
        // layout.
        auto* made = new QPushButton(dialog);
        made->setObjectName(QLatin1String(name));
        made->setMinimumSize(73, 29);
        made->setIcon(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/") + QLatin1String(icon)));
        made->setText(QCoreApplication::translate("PopupOkCancelRow", text));
        return made;
    };
    // QT_TRANSLATE_NOOP only marks the text for extraction; the lookup happens in the lambda
    // above, so both must name the same context.
    okButton = button("okButton", QT_TRANSLATE_NOOP("PopupOkCancelRow", "OK"), "pop_txtbtn1_icon_ok_none.png");
    cancelButton =
        button("cancelButton", QT_TRANSLATE_NOOP("PopupOkCancelRow", "CANCEL"), "pop_txtbtn1_icon_cancel_none.png");
    auto* row = new QHBoxLayout();
    row->setSpacing(1);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(okButton);
    row->addWidget(cancelButton);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QObject::connect(okButton, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
    return row;
}

void PutInGrid(QFrame* frame, QWidget* child, const char* layoutName, bool tight)
{
    auto* grid = new QGridLayout(frame);
    grid->setObjectName(QLatin1String(layoutName));
    // Otherwise the style's default spacing and margins stay.
    if (tight) {
        grid->setSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);
    }
    grid->addWidget(child, 0, 0);
}

} // namespace Velira
