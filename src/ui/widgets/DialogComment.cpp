/*
 * Builds the small box that shows a comment inside its balloon and keeps the stored text, the
 * comment object and the view in step. The constructor stacks a thin title bar, the text view and
 * a bottom row of three labels, then fills the view. Later edits go through SetText, which updates
 * the stored copy first, then the comment, then the view. Closing works the other way round: the
 * box asks the current sketch editor to remove the comment and deletes nothing itself.
 */
#include "ui/widgets/DialogComment.h"

#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/Comment.h"
#include "ui/widgets/TitleBar.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolButton>

namespace Velira {

namespace detail_dialogcomment {

// The parent owns the label, so callers keep the returned pointer without deleting it.
QLabel* CornerLabel(QWidget* parent, const char* name, const QString& picture)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumSize(17, 17);
    label->setStyleSheet(QStringLiteral("background: transparent"));
    label->setLineWidth(0);
    label->setPixmap(QPixmap(picture));
    return label;
}

} // namespace detail_dialogcomment

using namespace detail_dialogcomment;

DialogComment::DialogComment(QWidget* parent, const QString& text, Comment* owner) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DialogComment"));
    // Without a selector the rule also reaches the child widgets, so the text view below needs its
    // own white background.
    setStyleSheet(QStringLiteral("background: transparent;"));
    gridLayout2 = new QGridLayout(this);
    gridLayout2->setObjectName(QStringLiteral("gridLayout2"));
    gridLayout2->setSpacing(6);
    gridLayout2->setContentsMargins(0, 0, 0, 0);
    // Created without a parent, because addLayout on the outer grid takes it over further down.
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setHorizontalSpacing(0);
    gridLayout->setVerticalSpacing(0);
    textBrowser = new QTextBrowser(this);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    textBrowser->setMouseTracking(true);
    textBrowser->setAttribute(Qt::WA_TranslucentBackground);
    textBrowser->setStyleSheet(QStringLiteral("background-color: white; color: black; border: none;"));
    gridLayout->addWidget(textBrowser, 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    commentArrow =
        CornerLabel(this, "commentArrow", QStringLiteral(":/VeliraRuzivodi/Resources/Spec/commentarrow.png"));
    commentArrow->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(commentArrow);
    extraLabel = new QLabel(this);
    extraLabel->setObjectName(QStringLiteral("extraLabel"));
    // The expanding label takes the spare width, which keeps the arrow at the left edge and the
    // grip at the right.
    extraLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    extraLabel->setLineWidth(0);
    horizontalLayout->addWidget(extraLabel);
    sizeGrip = CornerLabel(this, "sizeGrip", QStringLiteral(":/VeliraRuzivodi/Resources/Spec/sizegrip.png"));
    horizontalLayout->addWidget(sizeGrip);
    gridLayout->addLayout(horizontalLayout, 1, 0);
    gridLayout2->addLayout(gridLayout, 0, 0);
    setWindowTitle(tr("Comment"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    titleBar = new TitleBar(this, windowTitle(), true, true);
    // As the layout's menu bar the title bar sits above the grid and uses none of its rows.
    gridLayout2->setMenuBar(titleBar);
    titleBar->setFixedHeight(12);
    titleBar->TitleFrame()->setMinimumHeight(12);
    titleBar->SpacerAfterCloseButton()->setFixedWidth(0);
    titleBar->SetTitle(QString());
    QToolButton* close = titleBar->CloseButton();
    close->setStyleSheet(
        QStringLiteral("QToolButton {border-image: url(:/VeliraRuzivodi/Resources/Popup/pop_btn_close_none.png) 0; "
                       "border-width: 0px;}QToolButton:hover {border-image: "
                       "url(:/VeliraRuzivodi/Resources/Popup/pop_btn_close_over.png) 0;}"));
    close->hide();

    comment = owner;
    storedText = text;
    // Fills the view directly: SetText would also write into the owner's m_Text, which stays
    // untouched here.
    textBrowser->setHtml(Wrapped(text));
    // Turns off QDialog's built-in grip; the sizeGrip member is only a label with a picture.
    setSizeGripEnabled(false);
    connect(close, &QToolButton::clicked, this, &DialogComment::OnClose);
}

// The text is inserted as rich text, so plain text must arrive already escaped. Black is only the
// default: a colour set inside the text still wins.
QString DialogComment::Wrapped(const QString& text)
{
    return QStringLiteral("<font color=\"black\">") + text + QStringLiteral("</font>");
}

void DialogComment::SetText(const QString& text)
{
    // Keeps the unwrapped form; storing the wrapped one would add another layer at each edit.
    storedText = text;
    if (comment != nullptr)
        comment->m_Text = text;
    textBrowser->setHtml(Wrapped(text));
}

void DialogComment::OnClose()
{
    // With no current editor, or one that is not a sketch, the cast gives null and the click does
    // nothing.
    if (auto* sketch = dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor()))
        sketch->RemoveComment(comment);
}

// QWidget's own handler would ignore the press and so pass it to the parent; the empty body leaves
// the event accepted.
void DialogComment::mousePressEvent(QMouseEvent* /*event*/) {}

} // namespace Velira
