#pragma once

#include "engine/core/MessageBoxService.h"

#include <QtWidgets/QDialog>

class QAbstractButton;
class QCheckBox;
class QDialogButtonBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QTextEdit;
class QVBoxLayout;

namespace Velira {

class TitleBar;

// The program's one modal message box. The box type chooses the title, the buttons and the result
// the box keeps when it is closed without a button (Escape, the title bar's close button): see
// InitialMessageBoxResult. A button sets the result from its text. Types 1 and 5 carry a "Do not
// show again" check box whose state is stored under the caller's key in the "messagebox" store at
// every change; a remembered box is not shown by its callers and answers its initial result. While
// the program runs unattended a box closes itself a second after it shows, answering "OK" or "YES".
// The problem-report types (9 and 10) send a report to the maker's web service when the user chooses
// "OK" or "Report and Quit" and stay open, nearly transparent, until the reply has come; "CANCEL",
// Escape and the title bar's close button send nothing.
class DialogMessageBox : public QDialog
{
    Q_OBJECT
public:
    // The problem-report types (9 and 10) also carry the error code and the file to attach. The
    // text shows as plain text unless format is Qt::RichText (see MessageBoxRequest).
    DialogMessageBox(const QString& text, int type, const QString& key, const QString& errorCode = QString(),
                     const QString& attachmentPath = QString(), Qt::TextFormat format = Qt::PlainText);
    ~DialogMessageBox() override;

    // The result of a button's text ("OK" and "YES" 0, "NO" 1, "CANCEL" 2, "OVERWRITE" 3,
    // "SAVE AS" 4, "NEW" 5, "ADD" 6, "RESET" 7); -1 for the texts that leave the result alone.
    static int ResultOfButtonText(const QString& text);

    bool eventFilter(QObject* watched, QEvent* event) override;

    int type = MessageBoxType::Information;
    int result = MessageBoxResult::Ok;
    QString key;
    QString errorCode;
    QString attachmentPath;
    QCheckBox* doNotShowAgain = nullptr; // types 1 and 5 only
    QTextEdit* messageLabel = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    TitleBar* titleBar = nullptr;
    // Report boxes: the description the user may give, shown only by the fatal-error box (type 10).
    bool isReportBox = false;
    bool descriptionCleared = false;
    QFrame* descriptionFrame = nullptr;
    QLabel* descriptionTitleLabel = nullptr;
    QTextEdit* descriptionLabel = nullptr;

public slots:
    void OnClicked(QAbstractButton* button);
    void OnCheckDoNotShowAgain(int state);
    // Opens the maker's support page (the "REPORT" button).
    void OnReport();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetupDialog(const QString& text, Qt::TextFormat format);
    void AddButtons();
    void SetupReportFrame(bool showDescription, bool hasAttachment);
    // Hands the report to the program's report sender; false when no send could start.
    bool HandOverReport(bool isOk);
    void LoadDoNotShowAgain();
    QPushButton* AddButton(const QString& text, int standardOrRole, bool standard, const char* icon);

    QFrame* messageFrame = nullptr;
    QVBoxLayout* messageFrameLayout = nullptr;
    QFrame* messageInnerFrame = nullptr;
    QFrame* buttonFrame = nullptr;
};

// The message boxes of the running program: each request shows a DialogMessageBox modally and
// answers with its result.
class DialogMessageBoxService : public MessageBoxService
{
public:
    int Run(const MessageBoxRequest& request) override;
};

} // namespace Velira
