#pragma once

#include "engine/seam/ISeamLineChooser.h"

#include <QtCore/QObject>

class QWidget;

// The menu of the 2D window from which the user picks one of several seam lines under the cursor:
// one entry per seam line with its name and a swatch of its colour. The object belongs to the main
// window and empties its service slot when it goes.
class QtView2DSeamLineMenu : public QObject, public Velira::ISeamLineChooser
{
    Q_OBJECT
public:
    explicit QtView2DSeamLineMenu(QWidget* mainWindow);
    ~QtView2DSeamLineMenu() override;

    int Choose(const std::vector<Velira::SeamLineChoice>& entries, int screenX, int screenY) override;

private:
    QWidget* menuParent = nullptr;
};
