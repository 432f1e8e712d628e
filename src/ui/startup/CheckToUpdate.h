#pragma once

#include "ui/widgets/VLDialog.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;

namespace Velira {

class TitleBar;

// The update offer of the version check: the web service's message with "Download" and "Skip".
// Download opens the download page in the browser, when the web service named one of its own
// https pages; otherwise it cannot be chosen.
class CheckToUpdate : public VLDialog
{
    Q_OBJECT
public:
    // mode is always 1 and changes nothing.
    CheckToUpdate(int mode, const QString& downloadAddress, const QString& message);

    bool IsDownloadChosen() const { return downloadChosen; }
    QPushButton* GetDownloadButton() const { return downloadButton; }
    QPushButton* GetSkipButton() const { return skipButton; }
    QLabel* GetMessageLabel() const { return messageLabel; }

public slots:
    void UpdateVelira();

private:
    QString downloadAddress;
    bool downloadChosen = false;
    TitleBar* titleBar = nullptr;
    QLabel* messageLabel = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QPushButton* downloadButton = nullptr;
    QPushButton* skipButton = nullptr;
};

} // namespace Velira
