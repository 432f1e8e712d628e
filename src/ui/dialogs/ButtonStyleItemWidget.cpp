/*
 * Runs one row of the button style list, where a row stands for either a button style or a
 * buttonhole style. The style is looked up afresh whenever it is needed, so each handler copes
 * with its being gone. Deleting goes to the list, assigning to the pattern editor, and choosing
 * returns an undo step when the current style changes. Drags carry the style's position in the
 * library's master list, and a dropped style file is loaded into the row's style.
 */
#include "ui/dialogs/ButtonStyleItemWidget.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/library/Library.h"
#include "engine/undo/UnReSetCurrentButtonStyle.h"
#include "ui/dialogs/ButtonStyleListWidget.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/widgets/Swatches.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Velira;

namespace {

// Builds the sheet for one picture button from its file name stem: for a stem "x" the normal,
// hover and pressed states use x_none.png, x_over.png and x_on.png. Only the deletion button gets
// a disabled picture, x_deactivate.png, so that file need not exist for the others.
QString StyleButtonSheet(const char* picture, bool deletion)
{
    const QString folder = QStringLiteral(":/VeliraRuzivodi/Resources/Property/");
    QString sheet = QStringLiteral("QPushButton {border-image: none; border-style:none; background-image: "
                                   "url(%1%2_none.png);} QPushButton:hover {background-repeat: no-repeat; "
                                   "background-image: url(%1%2_over.png); }QPushButton:pressed {background-repeat: "
                                   "no-repeat; background-image: url(%1%2_on.png); }")
                        .arg(folder, QLatin1String(picture));
    if (deletion)
        sheet += QStringLiteral("QPushButton:disabled {background-repeat: no-repeat; background-image: "
                                "url(%1%2_deactivate.png); }")
                     .arg(folder, QLatin1String(picture));
    return sheet;
}

// The values are matched by position, so their order must follow the fields of SwatchItemLook.
// StyleButtonSheet is passed as a function, not called here.
const SwatchItemLook kStyleRow{"ButtonStyleItemWidget",
                               "frame_ButtonStyle",
                               "name",
                               QSize(274, 48),
                               5,
                               0,
                               2,
                               QSize(37, 37),
                               32,
                               QSize(10, 37),
                               0,
                               StyleButtonSheet,
                               "QLabel#textureImage {background: transparent;}"};

// The style's position in the library's list of every style of its kind, -1 when it is not there.
int RegistryIndexOf(const ButtonStyleBase& style)
{
    // The two kinds live in separate master lists, so an index means something only together with
    // the kind.
    if (const auto* button = dynamic_cast<const ButtonHeadStyle*>(&style))
        return Library::MasterButtonStyles().IndexOf(button);
    if (const auto* hole = dynamic_cast<const ButtonHoleStyle*>(&style))
        return Library::MasterButtonHoleStyles().IndexOf(hole);
    return -1;
}

} // namespace

ButtonStyleItemWidget::ButtonStyleItemWidget(ButtonStyleListWidget* owner, DialogHost* host, quint32 id)
    : SwatchItemWidget(owner, host, id, kStyleRow)
{
    setWindowTitle(tr("Form"));
    pushButtonAssign->setToolTip(tr("Assign To Selected Patterns"));
    // Called here and not left to the base constructor, where virtual calls would not yet reach
    // this class's overrides.
    ShowElement();
    connect(pushButtonDelete, &QPushButton::clicked, this, &ButtonStyleItemWidget::OnDelete);
    connect(pushButtonAssign, &QPushButton::clicked, this, &ButtonStyleItemWidget::OnAssign);
}

ButtonStyleBase* ButtonStyleItemWidget::GetStyle() const
{
    // The cast gives null both when no element is found and when it is no button style, so callers
    // need one check only.
    return dynamic_cast<ButtonStyleBase*>(FindElement());
}

Element* ButtonStyleItemWidget::GetElement() const
{
    return GetStyle();
}

ButtonStyleListWidget* ButtonStyleItemWidget::StyleList() const
{
    // The unchecked cast holds because the constructor accepts no other type of owner. A null list
    // stays null, which is why the handlers test list before using the result.
    return static_cast<ButtonStyleListWidget*>(list);
}

void ButtonStyleItemWidget::ShowThumbnail()
{
    // With the style gone the label keeps its last picture.
    if (ButtonStyleBase* style = GetStyle())
        textureImage->setPixmap(ButtonStyleSwatch(*style));
}

// ---- Buttons ---------------------------------------------------------------------------------------

void ButtonStyleItemWidget::OnDelete()
{
    ButtonStyleBase* style = GetStyle();
    if (list == nullptr || style == nullptr)
        return;
    // A selected row speaks for the whole selection: with three styles selected, its delete button
    // goes to all three. An unselected row deletes its own style and leaves the others out of it.
    if (style->IsSelected())
        StyleList()->DeleteSelectedStyles();
    else
        StyleList()->DeleteItemStyle(*this);
}

void ButtonStyleItemWidget::OnAssign()
{
    PatternEditor* editor = Library::GetPatternEditor();
    ButtonStyleBase* style = GetStyle();
    // vlAssert hands back the condition it checks, so it serves as the guard as well. StyleList()
    // below relies on list being set.
    if (!vlAssert(editor != nullptr && list != nullptr, __FILE__, __LINE__))
        return;
    if (StyleList()->IsButtonMode()) {
        // The list's mode picks the branch and the cast confirms that the style agrees with it. A
        // style that is gone gives null and fails the same check.
        auto* button = dynamic_cast<ButtonHeadStyle*>(style);
        if (!vlAssert(button != nullptr, __FILE__, __LINE__))
            return;
        std::vector<ButtonHead*> selected;
        Library::GetSelectedButtonHeads(selected);
        // With no button selected there is nothing to assign to, so the editor is not called.
        if (!selected.empty())
            editor->AssignButtonStyle(selected, button);
    } else {
        auto* hole = dynamic_cast<ButtonHoleStyle*>(style);
        if (!vlAssert(hole != nullptr, __FILE__, __LINE__))
            return;
        // The same steps for buttonholes; the separate types keep a button style from ever
        // reaching a hole.
        std::vector<ButtonHole*> selected;
        Library::GetSelectedButtonHoles(selected);
        if (!selected.empty())
            editor->AssignButtonHoleStyle(selected, hole);
    }
}

// ---- Selecting and dragging ------------------------------------------------------------------------

std::unique_ptr<UnReFunction> ButtonStyleItemWidget::Chosen(Element& element)
{
    // The element must be a button style: this cast does not check it.
    auto& style = static_cast<ButtonStyleBase&>(element);
    const bool buttons = dynamic_cast<ButtonHeadStyle*>(&style) != nullptr;
    // Reads the library each time it is called, so the calls before and after MakeCurrent can give
    // different answers. Storing the value once would hide the change.
    const auto current = [buttons]() -> ButtonStyleBase* {
        if (buttons)
            return Library::ButtonStyles().defaultStyle;
        return Library::ButtonHoleStyles().defaultStyle;
    };
    // Must be read before MakeCurrent replaces it, because undo needs the style that was current
    // until now.
    ButtonStyleBase* previous = current();
    ButtonStyleListWidget::MakeCurrent(style);
    // Choosing the style that is already current changes nothing, so no undo step is made and the
    // caller gets null.
    if (current() == previous)
        return nullptr;
    // The step holds the previous style, and the flag tells it which of the two current styles to
    // put back.
    return std::make_unique<UnReSetCurrentButtonStyle>(Library::GetPatternEditor(), Library::GetButtonStyleListLinks(),
                                                       previous, buttons);
}

void ButtonStyleItemWidget::RefreshColorways()
{
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshColorwayEditor(true);
}

void ButtonStyleItemWidget::Clicked(Element& element, QMouseEvent& event)
{
    // The selection has to change first, since the lists gathered below are read from it and are
    // to include this click.
    SelectByClick(element, event.modifiers(), false);
    std::vector<Element*> page;
    if (StyleList()->IsButtonMode()) {
        std::vector<ButtonHeadStyle*> selected;
        Library::MasterButtonStyles().GetSelectedStyles(selected);
        // A vector of style pointers does not convert to a vector of Element pointers, so the
        // pointers are copied over and converted one by one.
        page.assign(selected.begin(), selected.end());
    } else {
        std::vector<ButtonHoleStyle*> selected;
        Library::MasterButtonHoleStyles().GetSelectedStyles(selected);
        page.assign(selected.begin(), selected.end());
    }
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    if (frame != nullptr) {
        // The views are redrawn for the new selection even when there is no host to show
        // properties. With a host they are drawn again once its page has been set.
        frame->Redraw2DView();
        frame->Redraw3DView();
    }
    if (mainWindow != nullptr) {
        mainWindow->ShowPropertiesForElements(page);
        if (frame != nullptr) {
            frame->Redraw2DView();
            frame->Redraw3DView();
        }
    }
}

QMimeData* ButtonStyleItemWidget::DragPayload(Element& element) const
{
    auto& style = static_cast<ButtonStyleBase&>(element);
    const bool ofKind = StyleList()->IsButtonMode() ? dynamic_cast<ButtonHeadStyle*>(&style) != nullptr
                                                    : dynamic_cast<ButtonHoleStyle*>(&style) != nullptr;
    // A null payload tells the caller that a style not of the list's kind offers nothing to drag.
    if (!ofKind)
        return nullptr;
    const int position = RegistryIndexOf(style);
    vlAssert(position >= 0, __FILE__, __LINE__);
    auto* payload = new QMimeData();
    // The format name is the element kind as decimal text and the data is the position as decimal
    // text: kind 12 at position 3 gives format "12" with data "3". The position counts in the
    // master list, so a receiver must look it up there and not among the rows shown. The caller
    // takes over the payload.
    payload->setData(QString::number(list->ElementKind()), QByteArray::number(position));
    return payload;
}

// ---- Drops -----------------------------------------------------------------------------------------

void ButtonStyleItemWidget::dropEvent(QDropEvent* event)
{
    if (!ButtonStyleListWidget::TakesDrops())
        return;
    const QStringList paths = ButtonStyleListWidget::DroppedPaths(*event->mimeData());
    // Only the first path counts, since a row has one style to load into; further files in the
    // same drop are ignored.
    if (paths.isEmpty() || paths.front().isEmpty())
        return;
    const QString path = paths.front();
    ButtonStyleBase* style = GetStyle();
    if (style == nullptr || list == nullptr)
        return;
    // Lower case makes "BTN" and "btn" alike.
    const QString suffix = GetFileSuffix(path).toLower();
    // The suffix must fit the row's kind, btn for buttons and bth for buttonholes. A file of the
    // other kind leaves the style and the selection untouched.
    const bool matches = style->isButtonStyle ? suffix == QLatin1String("btn") : suffix == QLatin1String("bth");
    // The file goes into the row's style. A style not selected yet is picked alone, which makes it
    // the current style of its kind; a selected one keeps the selection and the current style as
    // they are.
    if (matches) {
        if (!style->IsSelected()) {
            // Clearing comes before Select(), or the style would lose its selection again at once.
            Library::DeselectAll();
            style->Select();
            ButtonStyleListWidget::MakeCurrent(*style);
        }
        // The loader is a template over the style type, so the concrete type has to be found
        // first. It takes a list of styles; here that list holds this row's style alone.
        if (auto* button = dynamic_cast<ButtonHeadStyle*>(style))
            ButtonStyleLists<ButtonHeadStyle>::LoadFileIntoStyles({button}, path);
        else if (auto* hole = dynamic_cast<ButtonHoleStyle*>(style))
            ButtonStyleLists<ButtonHoleStyle>::LoadFileIntoStyles({hole}, path);
        else
            vlAssert(false, __FILE__, __LINE__);
        // The rebuild deletes this row later, through the event loop.
        StyleList()->UpdateStyleList();
    }
    event->acceptProposedAction();
}
