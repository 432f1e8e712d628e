#pragma once

#include "ui/widgets/VLDialog.h"

#include <QtCore/QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace Velira {
class TitleBar;
}

// A frameless modal choice of one entry of a list, each entry a radio button under a title and a
// sub-title. The caller reads currentIndex after an accepted run: the initial index when it names an
// entry, else the entry the user turned on last. Each button's object name is its entry's index, so
// that entries of equal texts are still told apart.
class DialogRadioButtonListWidget : public VLDialog
{
    Q_OBJECT
public:
    DialogRadioButtonListWidget(QWidget* parent, const QString& title, const QString& subTitle,
                                const QStringList& entries, int initialIndex);
    ~DialogRadioButtonListWidget() override;

    int currentIndex = -1;
    QLabel* label = nullptr;
    QListWidget* listWidget = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    Velira::TitleBar* titleBar = nullptr;

public slots:
    // A radio button turned on makes its entry the chosen one and its row the current row.
    virtual void OnChangeCurrentRadio(bool checked);
};
