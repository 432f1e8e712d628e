/*
 * Assembles an empty list, a button row and a caption into a frameless dialog whose list the
 * caller fills and reads. The list sits in an inner frame inside an outer one, and the whole is
 * built in the constructor, with no slots of its own here.
 */
#include "ui/dialogs/DialogSelector.h"

#include "ui/dialogs/PopupOkCancelRow.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

DialogSelector::DialogSelector(QWidget* parent) : VLDialog(parent)
{
    setObjectName(QStringLiteral("DialogSelector"));
    resize(329, 312);
    setStyleSheet(QString());
    setSizeGripEnabled(true);
    setWindowTitle(QCoreApplication::translate("DialogSelector", "Selector"));

    auto* top = new QGridLayout(this);
    top->setObjectName(QStringLiteral("gridLayout_3"));
    top->setHorizontalSpacing(0);
    top->setVerticalSpacing(10);
    top->setContentsMargins(4, 4, 4, 10);
    auto* outer = new VLOutterFrame(this);
    auto* inner = new VLSubFrame(outer);
    listWidget = new QListWidget(inner);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    // The two frames have different classes, so the casts give the braced list one element type.
    for (QFrame* frame : {static_cast<QFrame*>(outer), static_cast<QFrame*>(inner)}) {
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
    }
    Velira::PutInGrid(inner, listWidget, "gridLayout", false);
    Velira::PutInGrid(outer, inner, "gridLayout_2", false);
    top->addWidget(outer, 0, 0);
    top->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    QHBoxLayout* buttons = Velira::MakePopupOkCancelRow(this, okButton, cancelButton);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    top->addLayout(buttons, 2, 0);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The caption takes its text from windowTitle(), so the title must be set before this.
    titleBar = new Velira::TitleBar(this, windowTitle(), true, true);
    top->setMenuBar(titleBar);
    InstallSpinBoxFilters();
}

// Nothing to delete by hand: the widgets are children of the dialog.
DialogSelector::~DialogSelector() = default;
