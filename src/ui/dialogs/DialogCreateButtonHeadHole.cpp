#include "ui/dialogs/DialogCreateButtonHeadHole.h"

#include "ui/widgets/TitleBar.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>

namespace Velira {

DialogCreateButtonHeadHole::DialogCreateButtonHeadHole(bool isButton, bool hideFace) : QDialog(nullptr)
{
    setupUi(this);
    if (layout() == nullptr)
        new QGridLayout(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    const char* text = isButton ? QT_TRANSLATE_NOOP("DialogCreateButtonHeadHole", "Add Button")
                                : QT_TRANSLATE_NOOP("DialogCreateButtonHeadHole", "Add Buttonhole");
    const QString title = QCoreApplication::translate("DialogCreateButtonHeadHole", text);
    titleBar = new TitleBar(this, title, true, false);
    layout()->setMenuBar(titleBar);
    widget->setVisible(!hideFace);
    adjustSize();
    connect(pushButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(pushButtonCancel, &QPushButton::clicked, this, &DialogCreateButtonHeadHole::OnCancel);
}

void DialogCreateButtonHeadHole::OnCancel()
{
    close();
}

} // namespace Velira
