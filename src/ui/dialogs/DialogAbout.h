#pragma once

#include "ui/widgets/VLDialog.h"

class QLabel;
class QPushButton;
class QWidget;

namespace Velira {

class TitleBar;

// The about box: the program's picture with up to three lines of text on it and OK. It shows the
// last three lines of the text it is given (a line end at the very end starts no line).
class DialogAbout : public VLDialog
{
    Q_OBJECT
public:
    DialogAbout(QWidget* parent, const QString& titleSuffix, const QString& information);

    QWidget* widget_about = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QPushButton* oKButton = nullptr;
    TitleBar* titleBar = nullptr;
};

} // namespace Velira
