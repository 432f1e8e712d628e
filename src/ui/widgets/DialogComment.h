#pragma once

#include <QtCore/QString>
#include <QtWidgets/QDialog>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMouseEvent;
class QTextBrowser;

namespace Velira {

class Comment;
class TitleBar;

// The widget inside a comment balloon of a sketch: a frameless box with the comment's rich text
// (read only), a small label that starts an arrow, a size-grip label and a close button. Its
// balloon shows the title bar, the close button and the two labels while the mouse is over it in
// the comment tools, and enables the size grip then.
//
// The stored text is the comment as last applied, without the black-text wrapper the view shows;
// it is what the sketch saves.
class DialogComment : public QDialog
{
    Q_OBJECT
public:
    DialogComment(QWidget* parent, const QString& text, Comment* comment);

    // The text view shows "<font color="black">" + text + "</font>".
    static QString Wrapped(const QString& text);
    // Stores the text (and hands it to the comment) and shows it wrapped.
    void SetText(const QString& text);
    const QString& StoredText() const { return storedText; }
    Comment* GetComment() const { return comment; }

    QGridLayout* gridLayout2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QTextBrowser* textBrowser = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* commentArrow = nullptr;
    QLabel* extraLabel = nullptr;
    QLabel* sizeGrip = nullptr;
    TitleBar* titleBar = nullptr;

public slots:
    // The close button: the current sketch deletes the comment (an undo step of its own).
    void OnClose();

protected:
    // Presses on the box's own background stop here.
    void mousePressEvent(QMouseEvent* event) override;

private:
    Comment* comment = nullptr; // not owned
    QString storedText;
};

} // namespace Velira
