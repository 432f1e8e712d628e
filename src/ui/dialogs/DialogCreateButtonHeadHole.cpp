/*
 * Builds the modal question for a new button or buttonhole and hands the answers back through
 * references. Ask constructs the dialog, runs it and reads the fields after an accepted answer,
 * while the constructor fits the frameless form with its own title bar and hides the face row when
 * no face has to be chosen.
 */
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
    // QT_TRANSLATE_NOOP merely marks the texts for extraction; translate looks them up at run time
    // under the same context.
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

bool DialogCreateButtonHeadHole::Ask(bool isButton, bool showFace, int& layers, int& face)
{
    DialogCreateButtonHeadHole dialog(isButton, !showFace);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    layers = dialog.spinBoxNOL->value();
    // Without the face row the result is 0. After a cancel neither output is written.
    face = showFace ? dialog.comboBoxFace->currentIndex() : 0;
    return true;
}

void DialogCreateButtonHeadHole::OnCancel()
{
    close();
}

} // namespace Velira
