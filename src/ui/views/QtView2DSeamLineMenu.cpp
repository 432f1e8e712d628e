/*
 * Turns a list of seam lines into a blocking popup menu and hands the pick back as an index into
 * the caller's list. A dismissed menu and an empty list both give -1.
 */
#include "ui/views/QtView2DSeamLineMenu.h"

#include "engine/core/Services.h"

#include <QtGui/QAction>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

QtView2DSeamLineMenu::QtView2DSeamLineMenu(QWidget* mainWindow) : QObject(mainWindow), menuParent(mainWindow) {}

QtView2DSeamLineMenu::~QtView2DSeamLineMenu()
{
    Velira::Services::Release<Velira::ISeamLineChooser>(this);
}

int QtView2DSeamLineMenu::Choose(const std::vector<Velira::SeamLineChoice>& entries, int screenX, int screenY)
{
    if (entries.empty())
        return -1;
    QMenu menu(menuParent);
    menu.setObjectName(QStringLiteral("SeamLineChoiceMenu"));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Velira::SeamLineChoice& entry = entries[i];
        QPixmap swatch(8, 8);
        swatch.fill(Qt::transparent);
        {
            QPainter painter(&swatch);
            painter.fillRect(swatch.rect(), QColor(entry.red, entry.green, entry.blue, entry.alpha));
        }
        QAction* action = menu.addAction(QIcon(swatch), entry.text);
        // The row number travels in the action itself, so two seam lines with the same text still
        // give different answers: a click on the third row returns 2.
        action->setData(static_cast<int>(i));
    }
    const QAction* chosen = menu.exec(QPoint(screenX, screenY));
    return chosen != nullptr ? chosen->data().toInt() : -1;
}
