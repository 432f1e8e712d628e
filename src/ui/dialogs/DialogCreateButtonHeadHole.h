#pragma once

#include "ui/dialogs/Ui_DialogCreateButtonHeadHole.h"

#include <QtWidgets/QDialog>

namespace Velira {

class TitleBar;

// Asks, while a button or buttonhole is being made, on which face of the pattern it sits and
// through how many sewing layers it is sewn. The caller makes it on the stack, runs exec and reads
// spinBoxNOL and, when the face row shows, comboBoxFace (0 front, 1 back) after an Accepted answer.
class DialogCreateButtonHeadHole : public QDialog, public Ui::DialogCreateButtonHeadHole
{
    Q_OBJECT
public:
    // hideFace: the face follows from the side the user sees, so only the layer row shows.
    DialogCreateButtonHeadHole(bool isButton, bool hideFace);

    // The dialog run for a new button or buttonhole: the layer count and, with showFace, the face
    // chosen; false when the user cancelled. The engine's button tools ask through it.
    static bool Ask(bool isButton, bool showFace, int& layers, int& face);

    TitleBar* titleBar = nullptr;

public slots:
    void OnCancel();
};

} // namespace Velira
