// Small services the engine and the window's own parts ask of the main window: the object browser
// page that fits the current tool, the demarcation value of the avatar's skin and the captions of
// the flip commands.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/avatar/Avatar.h"
#include "ui/widgets/DialogInsertString.h"

#include <QtGui/QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

namespace {

// The object browser's page of that name, made current; nothing while the browser is not built.
void ShowObjectBrowserPage(QTabWidget* tabs, const char* name)
{
    if (tabs == nullptr)
        return;
    if (QWidget* page = tabs->findChild<QWidget*>(QLatin1String(name)))
        tabs->setCurrentWidget(page);
}

} // namespace

void VeliraRuzivodi::ShowSewingStyleTab()
{
    ShowObjectBrowserPage(objectBrowserTabs, "tabSewingStyle");
}

void VeliraRuzivodi::ShowFabricTab()
{
    ShowObjectBrowserPage(objectBrowserTabs, "tabFabric");
}

void VeliraRuzivodi::ShowButtonTab()
{
    ShowObjectBrowserPage(objectBrowserTabs, "tabButtonHeadStyle");
}

void VeliraRuzivodi::ShowButtonholeTab()
{
    ShowObjectBrowserPage(objectBrowserTabs, "tabButtonHoleStyle");
}

void VeliraRuzivodi::ShowDemarcationLineDialog()
{
    float& demarcation = Velira::Avatar::Instance().demarcationLine;
    DialogInsertString dialog(this, tr("Set demarcation Line."), tr("Insert only number"),
                              QString::number(demarcation, 'f', 6), false, QString(), false, QPixmap());
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog.lineEdit->selectAll();
    dialog.resize(dialog.minimumSizeHint());
    if (dialog.exec() != QDialog::Accepted)
        return;
    bool converted = false;
    const float value = dialog.lineEdit->text().toFloat(&converted);
    if (converted)
        demarcation = value;
}

void VeliraRuzivodi::SetReverseActionCaptions(bool plain)
{
    if (reverseCaptionsPlain == plain)
        return;
    reverseCaptionsPlain = plain;
    // The menus indent these two captions; the 3D window's own right-button menu shows them plain.
    const QString indent = plain ? QString() : QStringLiteral("    ");
    ui.actionReverse_Horizontally->setText(indent + tr("Flip Horizontally"));
    ui.actionReverse_Vertically->setText(indent + tr("Flip Vertically"));
}
