#pragma once

#include <QtGui/QTextCharFormat>
#include <QtWidgets/QDialog>

class QComboBox;
class QFontComboBox;
class QGridLayout;
class QPushButton;
class QTextBrowser;
class QTextEdit;

namespace Velira {

class TitleBar;

// The rich-text editor that opens over a comment balloon: font family and size, colour, bold,
// italic, underline and strikeout for the word under the cursor or the selection, OK and Cancel.
// It is run with exec() for one edit; OK hands the text to the current sketch's current comment
// and to the balloon's text view, Cancel leaves both as they were. The undo step is the caller's.
class DialogEditComment : public QDialog
{
    Q_OBJECT
public:
    DialogEditComment(QWidget* parent, QTextBrowser* target);

    QGridLayout* gridLayout = nullptr;
    QFontComboBox* comboFont = nullptr;
    QComboBox* comboSize = nullptr;
    QPushButton* pushButtonColor = nullptr;
    QTextEdit* textEdit = nullptr;
    QPushButton* pushButtonBold = nullptr;
    QPushButton* pushButtonItalic = nullptr;
    QPushButton* pushButtonUnderline = nullptr;
    QPushButton* pushButtonStrikeout = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    TitleBar* titleBar = nullptr;

public slots:
    void OnCurrentCharFormatChanged(const QTextCharFormat& format);
    void OnTextFamily(const QString& family);
    void OnTextSize(const QString& size);
    void OnChangeColor();
    void OnTextBold();
    void OnTextItalic();
    void OnTextUnderline();
    void OnTextStrikeout();
    void OnApply();

private:
    void BuildForm();
    void MergeFormat(const QTextCharFormat& format);
    void ShowFont(const QFont& font);
    void ShowColor(const QColor& color);

    QTextBrowser* target = nullptr; // not owned
};

} // namespace Velira
