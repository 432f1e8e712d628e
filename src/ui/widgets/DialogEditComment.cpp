/*
 * Edits a comment's rich text in a frameless window laid over its balloon. Each format control
 * builds a QTextCharFormat with a single property and sends it through MergeFormat into the text;
 * in the other direction, a change of the current format refreshes the controls. Nothing reaches
 * the comment before OK, when OnApply hands the HTML to the balloon. The balloon is looked up
 * through the current sketch both at opening and at applying, so the sketch's current comment at
 * that moment decides where the text goes.
 */
#include "ui/widgets/DialogEditComment.h"

#include "engine/core/MainFrameBase.h"
#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/Comment.h"
#include "ui/widgets/DialogComment.h"
#include "ui/widgets/TitleBar.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtGui/QPixmap>
#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace Velira {

namespace detail_dialogeditcomment {

// The balloon being edited: the current sketch's current comment, with its widget.
DialogComment* CurrentCommentDialog()
{
    // A null at any step ends in a null result: no sketch as current editor, no current comment, a
    // balloon that is no proxy widget, or a proxy that holds some other widget. Both callers test
    // for it.
    auto* sketch = dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor());
    if (sketch == nullptr || sketch->m_CurrentComment == nullptr)
        return nullptr;
    auto* item = qobject_cast<QGraphicsProxyWidget*>(sketch->m_CurrentComment->m_Balloon.data());
    return item != nullptr ? qobject_cast<DialogComment*>(item->widget()) : nullptr;
}

// The picture argument is the common start of three file names, one for each button state.
QPushButton* StyleButton(QWidget* parent, const char* name, const char* picture)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(19, 19);
    button->setIconSize(QSize(19, 19));
    // A checkable button flips before clicked is emitted, so the style slots read isChecked() as
    // the state the user has just asked for.
    button->setCheckable(true);
    // The keys stay with the text: what is typed after a click on a style takes the style.
    button->setFocusPolicy(Qt::NoFocus);
    // With spec_btn_text_bold the sheet names spec_btn_text_bold_none.png, _over.png and _on.png;
    // the single arg call fills every %1.
    const QString base = QStringLiteral(":VeliraRuzivodi/Resources/Spec/") + QLatin1String(picture);
    button->setStyleSheet(QStringLiteral("QPushButton {border-image: url(%1_none.png) 0; border-width: 0px; }"
                                         "QPushButton:hover {border-image: url(%1_over.png) 0}"
                                         "QPushButton:pressed {border-image: url(%1_on.png) 0}")
                              .arg(base));
    return button;
}

} // namespace detail_dialogeditcomment

using namespace detail_dialogeditcomment;

// Creates the controls and nests the layouts. It has to run before the rest of the constructor,
// which uses these pointers at once. Widgets get the dialog as parent; layouts made without one
// are adopted by addLayout.
void DialogEditComment::BuildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DialogEditComment"));
    resize(152, 141);
    setStyleSheet(QString());
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);
    auto* verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(1);

    auto* fontRow = new QHBoxLayout();
    fontRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    fontRow->setSpacing(1);
    comboFont = new QFontComboBox(this);
    comboFont->setObjectName(QStringLiteral("comboFont"));
    comboFont->setMinimumSize(50, 20);
    comboFont->setMaximumSize(100, 20);
    comboFont->setSizeIncrement(34, 0);
    comboFont->setBaseSize(34, 0);
    // Only a starting choice: ShowFont, called later by the constructor, selects the family of the
    // text instead.
    QFont startFont(QStringLiteral("맑은 고딕"));
    startFont.setPointSize(7);
    comboFont->setCurrentFont(startFont);
    fontRow->addWidget(comboFont);
    comboSize = new QComboBox(this);
    comboSize->setObjectName(QStringLiteral("comboSize"));
    comboSize->setMinimumSize(40, 20);
    comboSize->setMaximumSize(80, 20);
    // Sizes outside the list can be typed, which is why OnTextSize has to check its input.
    comboSize->setEditable(true);
    fontRow->addWidget(comboSize);
    pushButtonColor = new QPushButton(this);
    pushButtonColor->setObjectName(QStringLiteral("pushButtonColor"));
    pushButtonColor->setFixedSize(30, 20);
    pushButtonColor->setAutoFillBackground(true);
    pushButtonColor->setIconSize(QSize(30, 30));
    pushButtonColor->setCheckable(false);
    // Push buttons in a dialog are auto-default, so without this the Enter key could open the
    // colour picker.
    pushButtonColor->setAutoDefault(false);
    pushButtonColor->setFlat(true);
    fontRow->addWidget(pushButtonColor);
    fontRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* extraLabel = new QLabel(this);
    extraLabel->setObjectName(QStringLiteral("extraLabel_2"));
    extraLabel->setEnabled(false);
    extraLabel->setFixedSize(22, 20);
    extraLabel->setLineWidth(0);
    fontRow->addWidget(extraLabel);
    verticalLayout->addLayout(fontRow);

    auto* editRow = new QHBoxLayout();
    editRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    editRow->setSpacing(2);
    textEdit = new QTextEdit(this);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setMinimumWidth(50);
    textEdit->setLineWidth(0);
    textEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                      Qt::LinksAccessibleByMouse | Qt::TextEditable);
    editRow->addWidget(textEdit);
    auto* styleColumn = new QVBoxLayout();
    styleColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    styleColumn->setSpacing(2);
    pushButtonBold = StyleButton(this, "pushButtonBold", "spec_btn_text_bold");
    pushButtonItalic = StyleButton(this, "pushButtonItalic", "spec_btn_text_italic");
    pushButtonUnderline = StyleButton(this, "pushButtonUnderline", "spec_btn_text_underline");
    pushButtonStrikeout = StyleButton(this, "pushButtonStrikeout", "spec_btn_text_strikethrough");
    for (QPushButton* button : {pushButtonBold, pushButtonItalic, pushButtonUnderline, pushButtonStrikeout})
        styleColumn->addWidget(button);
    // The stretch below the four buttons keeps them together at the top of the column.
    styleColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    editRow->addLayout(styleColumn);
    verticalLayout->addLayout(editRow);

    auto* buttonRow = new QHBoxLayout();
    buttonRow->setObjectName(QStringLiteral("hboxLayout"));
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setMaximumWidth(55);
    buttonRow->addWidget(okButton);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setMaximumWidth(55);
    buttonRow->addWidget(cancelButton);
    buttonRow->addItem(new QSpacerItem(22, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    verticalLayout->addLayout(buttonRow);

    horizontalLayout->addLayout(verticalLayout);
    gridLayout->addLayout(horizontalLayout, 0, 0);
    setWindowTitle(tr("Text Edit"));
    // Slots run in the order they were connected. accept() therefore hides the dialog before
    // OnApply, connected later by the constructor, reads the text; a direct listener to accepted()
    // still finds the old text in the balloon.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Sets the window up in a fixed order: controls, title bar, size list, position and text, and the
// format connections last, so that filling the controls does not call the slots.
DialogEditComment::DialogEditComment(QWidget* parent, QTextBrowser* browser) : QDialog(parent)
{
    BuildForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::NonModal);

    titleBar = new TitleBar(this, windowTitle(), true, true);
    gridLayout->setMenuBar(titleBar);
    titleBar->SetTitle(tr("Comment"));

    // The list must be filled before ShowFont runs, because that selects a size by searching for
    // its text.
    for (int size : QFontDatabase::standardSizes())
        comboSize->addItem(QString::number(size));
    ShowColor(Qt::black);
    textEdit->setFocus();
    ShowFont(textEdit->font());
    ShowColor(textEdit->textColor());

    target = browser;
    DialogComment* balloon = CurrentCommentDialog();
    // Without a balloon or a browser the window keeps its default place and an empty text.
    if (balloon != nullptr && target != nullptr) {
        // Over the balloon, with the text where the balloon shows its text, 20 pixels higher.
        int gx = 0;
        // Both stay 0 when there is no pattern editor or main frame; the balloon's position is
        // then used alone.
        int gy = 0;
        if (PatternEditor* pattern = Library::GetPatternEditor(); pattern != nullptr)
            if (MainFrameBase* frame = Services::Get<MainFrameBase>())
                frame->GetView3DScreenOrigin(gx, gy);
        // An embedded widget is placed by its proxy item, so the item's position counts; the
        // widget's own is the fallback.
        const QPoint origin = balloon->graphicsProxyWidget() != nullptr
                                  ? balloon->graphicsProxyWidget()->pos().toPoint()
                                  : balloon->pos();
        const int x = gx + origin.x() - 1;
        // With gy 200, origin.y() 80, textEdit at 21 and target at 12, y is 200 + 80 + 9 - 20 =
        // 269.
        const int y = gy + origin.y() + (textEdit->y() - target->y()) - 20;
        // The added width covers the style column, 19 pixels plus a spacing of 2; the added height
        // leaves room for the font row and the OK row.
        setGeometry(x, y, target->width() + 22, balloon->height() + 63);
        // Loads the stored text and not the view's HTML, so the black-text wrapper does not get
        // into the edited text.
        if (!balloon->StoredText().isEmpty())
            textEdit->setHtml(balloon->StoredText());
    }

    titleBar->setFixedHeight(7);
    titleBar->SpacerAfterCloseButton()->setFixedWidth(0);
    titleBar->SetTitle(QString());
    // A hidden menu bar takes no height in the layout, so the form starts at the top edge.
    titleBar->hide();

    setStyleSheet(QStringLiteral("QDialog {border: none; background-color: white; color: black}"));
    textEdit->setStyleSheet(QStringLiteral("QTextEdit {background-color: transparent; color: black}"));
    pushButtonColor->setStyleSheet(QStringLiteral("QPushButton {border-image: none; border-color: transparent; "
                                                  "color: black}"));
    for (QPushButton* button : {okButton, cancelButton})
        button->setStyleSheet(QStringLiteral("QPushButton {border-image: none; border-width: 0px; "
                                             "background-color: white; color: black}"));
    comboFont->setStyleSheet(QStringLiteral("QComboBox {background-color: white; color: black}"));
    comboSize->setStyleSheet(QStringLiteral("QComboBox {background-color: white; color: black}"));

    connect(okButton, &QPushButton::clicked, this, &DialogEditComment::OnApply);
    connect(pushButtonColor, &QPushButton::clicked, this, &DialogEditComment::OnChangeColor);
    connect(textEdit, &QTextEdit::currentCharFormatChanged, this, &DialogEditComment::OnCurrentCharFormatChanged,
            Qt::UniqueConnection);
    // textActivated and clicked fire on user action only. ShowFont can thus set the combos and
    // buttons from the text without its changes coming back as format commands.
    connect(comboFont, &QComboBox::textActivated, this, &DialogEditComment::OnTextFamily, Qt::UniqueConnection);
    connect(comboSize, &QComboBox::textActivated, this, &DialogEditComment::OnTextSize, Qt::UniqueConnection);
    connect(pushButtonBold, &QPushButton::clicked, this, &DialogEditComment::OnTextBold, Qt::UniqueConnection);
    connect(pushButtonItalic, &QPushButton::clicked, this, &DialogEditComment::OnTextItalic, Qt::UniqueConnection);
    connect(pushButtonUnderline, &QPushButton::clicked, this, &DialogEditComment::OnTextUnderline,
            Qt::UniqueConnection);
    connect(pushButtonStrikeout, &QPushButton::clicked, this, &DialogEditComment::OnTextStrikeout,
            Qt::UniqueConnection);

    // Changes only what the combo shows, not the text. A size missing from the list gives index
    // -1, which leaves the field blank.
    comboSize->setCurrentIndex(comboSize->findText(QString::number(QApplication::font().pointSize()),
                                                   Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Applies the properties set in the format and leaves the others alone, so making a word bold
// keeps its colour and size.
void DialogEditComment::MergeFormat(const QTextCharFormat& format)
{
    // textCursor() returns a copy: selecting the word on it formats the document without moving
    // the user's caret or selection.
    QTextCursor cursor = textEdit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // Sets the format for the text typed next as well; in an empty document, where there is no
    // word to change, this is what takes effect.
    textEdit->mergeCurrentCharFormat(format);
}

void DialogEditComment::OnTextBold()
{
    QTextCharFormat format;
    // Switching off sets Normal, so text of another weight does not get its former weight back.
    format.setFontWeight(pushButtonBold->isChecked() ? QFont::Bold : QFont::Normal);
    MergeFormat(format);
}

void DialogEditComment::OnTextItalic()
{
    QTextCharFormat format;
    // False is set explicitly, since a property left out of the format would leave italic text as
    // it is.
    format.setFontItalic(pushButtonItalic->isChecked());
    MergeFormat(format);
}

void DialogEditComment::OnTextUnderline()
{
    QTextCharFormat format;
    // Reads the button's new state and goes the same way as the other styles: the selection, or
    // else the word at the caret.
    format.setFontUnderline(pushButtonUnderline->isChecked());
    MergeFormat(format);
}

void DialogEditComment::OnTextStrikeout()
{
    QTextCharFormat format;
    // Strikeout and underline are separate properties, so text can carry both.
    format.setFontStrikeOut(pushButtonStrikeout->isChecked());
    MergeFormat(format);
}

void DialogEditComment::OnTextFamily(const QString& family)
{
    QTextCharFormat format;
    // The one-entry list replaces the families the text had before, including any fallbacks among
    // them.
    format.setFontFamilies({family});
    MergeFormat(format);
}

void DialogEditComment::OnTextSize(const QString& size)
{
    // Text that is no number converts to 0 and is refused like a negative size; 10.5 is accepted.
    // The negated comparison also refuses a NaN.
    const double points = size.toDouble();
    if (!(points > 0.))
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    MergeFormat(format);
}

void DialogEditComment::OnChangeColor()
{
    const QColor color = QColorDialog::getColor(textEdit->textColor(), this);
    // Cancelling the picker returns an invalid colour; the text and the swatch then stay as they
    // were.
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    MergeFormat(format);
    ShowColor(color);
}

// Runs when the caret enters text of another format or the format itself changes, so the controls
// describe the text at the caret.
void DialogEditComment::OnCurrentCharFormatChanged(const QTextCharFormat& format)
{
    ShowFont(format.font());
    // Text with no foreground of its own has a default brush, whose colour is black, so the swatch
    // shows black.
    ShowColor(format.foreground().color());
}

void DialogEditComment::ShowFont(const QFont& font)
{
    // QFontInfo gives the family really used for drawing, which can differ from the requested one
    // when that is not installed.
    comboFont->setCurrentIndex(
        comboFont->findText(QFontInfo(font).family(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // pointSize() is a whole number, so a text size of 10.25 is looked up as 10.
    comboSize->setCurrentIndex(
        comboSize->findText(QString::number(font.pointSize()), Qt::MatchExactly | Qt::MatchCaseSensitive));
    pushButtonBold->setChecked(font.bold());
    pushButtonItalic->setChecked(font.italic());
    pushButtonUnderline->setChecked(font.underline());
    pushButtonStrikeout->setChecked(font.strikeOut());
}

void DialogEditComment::ShowColor(const QColor& color)
{
    // The button has a fixed size from BuildForm, so the swatch has its final size even before the
    // dialog is shown.
    QPixmap swatch(pushButtonColor->size());
    swatch.fill(color);
    pushButtonColor->setIcon(swatch);
}

void DialogEditComment::OnApply()
{
    // If the sketch has no current comment balloon by now, the edited text is dropped.
    DialogComment* balloon = CurrentCommentDialog();
    if (balloon == nullptr)
        return;
    // toHtml() returns a complete HTML document, so the stored text is not empty even when the
    // user has deleted every character.
    const QString html = textEdit->toHtml();
    balloon->SetText(html);
    // The browser given to the constructor is refreshed on its own, because SetText updates only
    // the balloon's own view; when both are the same widget, it just gets the same content twice.
    if (target != nullptr)
        target->setHtml(DialogComment::Wrapped(html));
}

} // namespace Velira
