#include "ui/dialogs/DialogSelector.h"

#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLFrame.h"

#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

DialogSelector::DialogSelector(QWidget* parent) : VLDialog(parent)
{
    setObjectName(QStringLiteral("DialogSelector"));
    setWindowTitle(tr("Select"));
    resize(260, 320);
    setModal(true);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 10);
    top->setSpacing(10);
    auto* frame = new VLOutterFrame(this);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(10, 10, 10, 10);
    listWidget = new QListWidget(frame);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    frameLayout->addWidget(listWidget);
    top->addWidget(frame);
    top->addLayout(MakeOkCancelRow(tr("OK"), tr("CANCEL")));

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    titleBar = new Velira::TitleBar(this, windowTitle(), true, true);
    top->setMenuBar(titleBar);
}

DialogSelector::~DialogSelector() = default;
