#include "ui/dialogs/ButtonStyleItemWidget.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/library/Library.h"
#include "engine/undo/editing/UnReSelection.h"
#include "ui/dialogs/ButtonStyleListWidget.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/Swatches.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Velira;

namespace {

// A press that moves no farther than this in x and in y starts no drag.
constexpr double kDragDistance = 2.0;

QWidget* FixedBox(QWidget* parent, const char* name, int width, int height)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedSize(width, height);
    return box;
}

QString ImageButtonStyle(const char* image, bool withDisabled)
{
    const QString folder = QStringLiteral(":/VeliraRuzivodi/Resources/Property/");
    QString sheet = QStringLiteral("QPushButton {border-image: none; border-style:none; background-image: "
                                   "url(%1%2_none.png);} QPushButton:hover {background-repeat: no-repeat; "
                                   "background-image: url(%1%2_over.png); }QPushButton:pressed {background-repeat: "
                                   "no-repeat; background-image: url(%1%2_on.png); }")
                        .arg(folder, QLatin1String(image));
    if (withDisabled)
        sheet += QStringLiteral("QPushButton:disabled {background-repeat: no-repeat; background-image: "
                                "url(%1%2_deactivate.png); }")
                     .arg(folder, QLatin1String(image));
    return sheet;
}

bool IsExactly(Qt::KeyboardModifiers modifiers, Qt::KeyboardModifier wanted)
{
    return (modifiers & ~Qt::KeypadModifier) == wanted;
}

// The style's position in the library's list of every style of its kind, -1 when it is not there.
int RegistryIndexOf(const ButtonStyleBase& style)
{
    if (const auto* button = dynamic_cast<const ButtonHeadStyle*>(&style))
        return Library::MasterButtonStyles().IndexOf(button);
    if (const auto* hole = dynamic_cast<const ButtonHoleStyle*>(&style))
        return Library::MasterButtonHoleStyles().IndexOf(hole);
    return -1;
}

} // namespace

ButtonStyleItemWidget::ButtonStyleItemWidget(ButtonStyleListWidget* owner, DialogHost* host, quint32 id)
    : QWidget(owner), list(owner), mainWindow(host), styleId(id)
{
    setObjectName(QStringLiteral("ButtonStyleItemWidget"));
    resize(274, 48);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(5, 0, 5, 0);

    frame_ButtonStyle = new QFrame(this);
    frame_ButtonStyle->setObjectName(QStringLiteral("frame_ButtonStyle"));
    frame_ButtonStyle->setFrameShape(QFrame::StyledPanel);
    frame_ButtonStyle->setFrameShadow(QFrame::Raised);
    auto* frameLayout = new QVBoxLayout(frame_ButtonStyle);
    frameLayout->setObjectName(QStringLiteral("verticalLayout"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 2, 0, 2);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(5, horizontalLayout->contentsMargins().top(), 5,
                                         horizontalLayout->contentsMargins().bottom());
    frameLayout->addLayout(horizontalLayout);

    checkLabel = new QLabel(frame_ButtonStyle);
    checkLabel->setObjectName(QStringLiteral("checkLabel"));
    checkLabel->setFixedSize(17, 14);
    checkLabel->setAlignment(Qt::AlignCenter);
    textureImage = new QLabel(frame_ButtonStyle);
    textureImage->setObjectName(QStringLiteral("textureImage"));
    textureImage->setFixedSize(37, 37);
    name = new QLabel(frame_ButtonStyle);
    name->setObjectName(QStringLiteral("name"));
    name->setFixedHeight(32);
    widget = FixedBox(frame_ButtonStyle, "widget", 41, 20);
    auto* buttonGrid = new QGridLayout(widget);
    buttonGrid->setObjectName(QStringLiteral("gridLayout_2"));
    buttonGrid->setSpacing(0);
    buttonGrid->setContentsMargins(0, 0, 0, 0);
    QWidget* deleteBox = FixedBox(widget, "widget_2", 19, 19);
    auto* deleteLayout = new QVBoxLayout(deleteBox);
    deleteLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    deleteLayout->setSpacing(0);
    deleteLayout->setContentsMargins(0, 0, 0, 0);
    pushButtonDelete = new QPushButton(deleteBox);
    pushButtonDelete->setObjectName(QStringLiteral("pushButtonDelete"));
    pushButtonDelete->setFixedSize(19, 19);
    pushButtonDelete->setIconSize(QSize(19, 19));
    deleteLayout->addWidget(pushButtonDelete);
    QWidget* assignBox = FixedBox(widget, "widget_3", 19, 19);
    auto* assignLayout = new QVBoxLayout(assignBox);
    assignLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    assignLayout->setSpacing(0);
    assignLayout->setContentsMargins(0, 0, 0, 0);
    pushButtonAssign = new QPushButton(assignBox);
    pushButtonAssign->setObjectName(QStringLiteral("pushButtonAssign"));
    pushButtonAssign->setFixedSize(19, 19);
    assignLayout->addWidget(pushButtonAssign);
    buttonGrid->addWidget(deleteBox, 0, 2);
    buttonGrid->addWidget(assignBox, 0, 3);

    spacerAfterImage = new QSpacerItem(10, 37, QSizePolicy::Fixed, QSizePolicy::Minimum);
    spacerAfterName = new QSpacerItem(10, 37, QSizePolicy::Fixed, QSizePolicy::Minimum);
    horizontalLayout->addWidget(checkLabel);
    horizontalLayout->addItem(new QSpacerItem(10, 37, QSizePolicy::Fixed, QSizePolicy::Minimum));
    horizontalLayout->addWidget(textureImage);
    horizontalLayout->addItem(spacerAfterImage);
    horizontalLayout->addWidget(name);
    horizontalLayout->addItem(spacerAfterName);
    horizontalLayout->addWidget(widget);
    gridLayout->addWidget(frame_ButtonStyle, 0, 0);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    gridLayout->addWidget(line, 1, 0);

    setWindowTitle(tr("Form"));
    pushButtonAssign->setToolTip(tr("Assign To Selected Patterns"));

    setStyleSheet(QStringLiteral("QPushButton {border-image: none; border-style:none;}"));
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("background-image: url(%1); background-repeat: repeat-x; border: none;")
                            .arg(g_colorAndStyleSheet.VL_LINE_BASE_IMG_PATH));
    pushButtonDelete->setStyleSheet(ImageButtonStyle("property_btn_del", true));
    pushButtonAssign->setStyleSheet(ImageButtonStyle("property_btn_assign", false));
    textureImage->setScaledContents(true);
    textureImage->setStyleSheet(QStringLiteral("QLabel#textureImage {background: transparent;}"));

    setAcceptDrops(true);
    index = list != nullptr ? list->GetRowCount() : -1;
    if (const ButtonStyleBase* style = GetStyle()) {
        ShowThumbnail();
        name->setText(style->GetName());
    }
    UpdateNameWidth();
    pushButtonDelete->hide();
    connect(pushButtonDelete, &QPushButton::clicked, this, &ButtonStyleItemWidget::OnDelete);
    connect(pushButtonAssign, &QPushButton::clicked, this, &ButtonStyleItemWidget::OnAssign);
}

ButtonStyleBase* ButtonStyleItemWidget::GetStyle() const
{
    return dynamic_cast<ButtonStyleBase*>(ElementIdMap::Find(styleId));
}

void ButtonStyleItemWidget::ShowThumbnail()
{
    if (ButtonStyleBase* style = GetStyle())
        textureImage->setPixmap(ButtonStyleSwatch(*style));
}

void ButtonStyleItemWidget::UpdateNameWidth()
{
    if (list == nullptr)
        return;
    const QMargins margins = horizontalLayout->contentsMargins();
    const int room = list->width() - textureImage->width() - widget->width() - spacerAfterImage->sizeHint().width() -
                     spacerAfterName->sizeHint().width() - margins.left() - margins.right();
    name->setMaximumWidth(std::max(0, room));
}

void ButtonStyleItemWidget::resizeEvent(QResizeEvent* event)
{
    UpdateNameWidth();
    QWidget::resizeEvent(event);
}

// ---- Buttons ---------------------------------------------------------------------------------------

void ButtonStyleItemWidget::OnDelete()
{
    ButtonStyleBase* style = GetStyle();
    if (list == nullptr || style == nullptr)
        return;
    if (style->IsSelected())
        list->DeleteSelectedStyles();
    else
        list->DeleteItemStyle(*this);
}

void ButtonStyleItemWidget::OnAssign()
{
    PatternEditor* editor = Library::GetPatternEditor();
    ButtonStyleBase* style = GetStyle();
    if (!vlAssert(editor != nullptr && list != nullptr, __FILE__, __LINE__))
        return;
    if (list->IsButtonMode()) {
        auto* button = dynamic_cast<ButtonHeadStyle*>(style);
        if (!vlAssert(button != nullptr, __FILE__, __LINE__))
            return;
        std::vector<ButtonHead*> selected;
        Library::GetSelectedButtonHeads(selected);
        if (!selected.empty())
            editor->AssignButtonStyle(selected, button);
    } else {
        auto* hole = dynamic_cast<ButtonHoleStyle*>(style);
        if (!vlAssert(hole != nullptr, __FILE__, __LINE__))
            return;
        std::vector<ButtonHole*> selected;
        Library::GetSelectedButtonHoles(selected);
        if (!selected.empty())
            editor->AssignButtonHoleStyle(selected, hole);
    }
}

// ---- Selecting and dragging ------------------------------------------------------------------------

void ButtonStyleItemWidget::CollectSelection()
{
    SelectionList selection;
    Library::CollectSelectedElements(selection);
    selectionSnapshot.clear();
    for (const SelectedElement& entry : selection)
        if (Element* element = entry.GetElement())
            selectionSnapshot.push_back(element);
}

void ButtonStyleItemWidget::mousePressEvent(QMouseEvent* event)
{
    if (GetStyle() != nullptr && list != nullptr) {
        CollectSelection();
        pressPosition = event->position();
        isPressed = true;
    }
    QWidget::mousePressEvent(event);
}

void ButtonStyleItemWidget::SelectByClick(ButtonStyleBase& style, Qt::KeyboardModifiers modifiers)
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    const int kind = list->StyleType();
    if (std::any_of(selectionSnapshot.begin(), selectionSnapshot.end(),
                    [kind](const Element* element) { return element->type != kind; }))
        Library::DeselectAll();
    const bool ctrl = IsExactly(modifiers, Qt::ControlModifier);
    const bool shift = IsExactly(modifiers, Qt::ShiftModifier);
    if (!ctrl && !shift)
        Library::DeselectAll();
    const int anchor = list->anchorIndex;
    if (anchor >= 0 && shift) {
        const int low = std::min(anchor, index);
        const int high = std::max(anchor, index);
        if (low != high) {
            for (ButtonStyleItemWidget* row : list->GetRows()) {
                ButtonStyleBase* other = row->GetStyle();
                if (other == nullptr)
                    continue;
                if (row->GetIndex() >= low && row->GetIndex() <= high)
                    other->Select();
                else
                    other->Deselect();
            }
        }
        style.Select();
    } else if (ctrl && style.IsSelected()) {
        style.Deselect();
    } else {
        style.Select();
    }
    // Choosing a style in the list makes it the one new items take.
    if (style.IsSelected()) {
        ButtonStyleListWidget::MakeCurrent(style);
        list->anchorIndex = index;
    }
    SelectionList after;
    Library::CollectSelectedElements(after);
    list->RefreshItems();
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    if (frame != nullptr)
        frame->RefreshColorwayEditor(true);
    if (!IsSameSelection(before, after)) {
        PatternEditor* editor = Library::GetPatternEditor();
        editor->PushBackUndoStack(std::make_unique<UnReSelection>(editor, std::move(before), std::move(after)));
    }
}

void ButtonStyleItemWidget::mouseReleaseEvent(QMouseEvent* event)
{
    ButtonStyleBase* style = GetStyle();
    if (!isPressed || style == nullptr || list == nullptr || Library::GetPatternEditor() == nullptr) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    CollectSelection();
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    SelectByClick(*style, event->modifiers());
    std::vector<Element*> page;
    if (list->IsButtonMode()) {
        std::vector<ButtonHeadStyle*> selected;
        Library::MasterButtonStyles().GetSelectedStyles(selected);
        page.assign(selected.begin(), selected.end());
    } else {
        std::vector<ButtonHoleStyle*> selected;
        Library::MasterButtonHoleStyles().GetSelectedStyles(selected);
        page.assign(selected.begin(), selected.end());
    }
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    if (frame != nullptr) {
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

void ButtonStyleItemWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF moved = event->position() - pressPosition;
    if (isPressed && std::abs(moved.x()) <= kDragDistance && std::abs(moved.y()) <= kDragDistance)
        return;
    ButtonStyleBase* style = GetStyle();
    if (!isPressed || style == nullptr || list == nullptr) {
        isPressed = false;
        return;
    }
    if (!ButtonStyleListWidget::DragsAllowed())
        return;
    const bool ofKind = list->IsButtonMode() ? dynamic_cast<ButtonHeadStyle*>(style) != nullptr
                                             : dynamic_cast<ButtonHoleStyle*>(style) != nullptr;
    if (!ofKind) {
        isPressed = false;
        return;
    }
    const int position = RegistryIndexOf(*style);
    vlAssert(position >= 0, __FILE__, __LINE__);
    auto* payload = new QMimeData();
    payload->setData(QString::number(list->StyleType()), QByteArray::number(position));
    auto* drag = new QDrag(this);
    drag->setMimeData(payload);
    drag->exec(Qt::MoveAction);
    isPressed = false;
}

void ButtonStyleItemWidget::contextMenuEvent(QContextMenuEvent* /*event*/)
{
    // No menu on a row: the request stops here.
}

// ---- Drops -----------------------------------------------------------------------------------------

void ButtonStyleItemWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (ButtonStyleListWidget::DragsAllowed())
        event->acceptProposedAction();
}

void ButtonStyleItemWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (ButtonStyleListWidget::DragsAllowed())
        event->acceptProposedAction();
}

void ButtonStyleItemWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    if (ButtonStyleListWidget::DragsAllowed())
        event->accept();
}

void ButtonStyleItemWidget::dropEvent(QDropEvent* event)
{
    if (!ButtonStyleListWidget::TakesDrops())
        return;
    const QStringList paths = ButtonStyleListWidget::DroppedPaths(*event->mimeData());
    if (paths.isEmpty() || paths.front().isEmpty())
        return;
    const QString path = paths.front();
    ButtonStyleBase* style = GetStyle();
    if (style == nullptr || list == nullptr)
        return;
    const QString suffix = GetFileSuffix(path).toLower();
    const bool matches = style->isButtonStyle ? suffix == QLatin1String("btn") : suffix == QLatin1String("bth");
    // The file goes into the row's style only: the selection and the current style stay as they
    // were, so a drop does not also turn the property page and the assign command to this style.
    if (matches) {
        if (auto* button = dynamic_cast<ButtonHeadStyle*>(style))
            ButtonStyleLists<ButtonHeadStyle>::LoadFileIntoStyles({button}, path);
        else if (auto* hole = dynamic_cast<ButtonHoleStyle*>(style))
            ButtonStyleLists<ButtonHoleStyle>::LoadFileIntoStyles({hole}, path);
        else
            vlAssert(false, __FILE__, __LINE__);
        // The rebuild deletes this row later, through the event loop.
        list->UpdateStyleList();
    }
    event->acceptProposedAction();
}
