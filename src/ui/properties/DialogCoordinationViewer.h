#pragma once

#include "ui/widgets/VLDialog.h"

class QListWidget;

namespace Velira {
class TitleBar;
}

// A separate colorway viewer window with an icon list of snapshots. The main window keeps one,
// hidden; the colorway editor's own viewer is what the user sees.
class DialogCoordinationViewer : public VLDialog
{
    Q_OBJECT
public:
    // The colorway windows' own ground, frame and text, from the theme (the editor's too).
    static QString WindowStyleSheet();
    explicit DialogCoordinationViewer(QWidget* parent);

    QListWidget* listWidget = nullptr;

private:
    void ApplyTheme();

    QWidget* parentWindow = nullptr;
    Velira::TitleBar* titleBar = nullptr;
};
