#pragma once

#include "ui/widgets/VLDialog.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QButtonGroup;

// "Update Pattern": the choice of the source file the patterns are refreshed from, when they came
// from more than one. Each path is a radio button (object name and text the full path), the first
// one checked; OK hands back the checked path, CANCEL, Esc and the title bar's close button none.
class SelectConveterRefreshFile : public VLDialog
{
    Q_OBJECT
public:
    // paths holds at least one entry.
    SelectConveterRefreshFile(QWidget* parent, const QStringList& paths);
    ~SelectConveterRefreshFile() override;

    // Empty until OK was pressed.
    QString GetSelectedFilePath() const { return selectedFilePath; }

public slots:
    void OnSelectedFilePath();

private:
    QButtonGroup* buttons = nullptr;
    QString selectedFilePath;
};
