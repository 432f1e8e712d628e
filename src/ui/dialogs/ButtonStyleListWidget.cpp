#include "ui/dialogs/ButtonStyleListWidget.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/library/Library.h"
#include "engine/scene/shape/MatMesh.h"
#include "ui/dialogs/ButtonStyleItemWidget.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Velira;

namespace {

const char* const kRowStyle =
    "QFrame#frame_ButtonStyle, QLabel#name, QPushButton, QWidget#widget, QWidget#widget_2, QWidget#widget_3, "
    "QLabel#checkLabel {background: %1; color: %2; font: %3; border: none;}";

// The 3D window's fasten tool: styles are not assigned while it runs.
constexpr int kFastenTool = 25;

QPushButton* MakeButton(QWidget* parent, const char* name, int width, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, 23);
    button->setIcon(QIcon(QLatin1String(icon)));
    return button;
}

// The styles of the panel's kind the library shows, visible or not, in list order.
std::vector<ButtonStyleBase*> ShownStyles(bool buttonMode)
{
    std::vector<ButtonStyleBase*> styles;
    if (buttonMode)
        styles.assign(Library::ShownButtonStyles().begin(), Library::ShownButtonStyles().end());
    else
        styles.assign(Library::ShownButtonHoleStyles().begin(), Library::ShownButtonHoleStyles().end());
    return styles;
}

ButtonStyleBase* CurrentStyle(bool buttonMode)
{
    if (buttonMode)
        return Library::ButtonStyles().defaultStyle;
    return Library::ButtonHoleStyles().defaultStyle;
}

QString BasicStylePath(bool buttonMode)
{
    return GetProgramFolderPath() + (buttonMode ? QStringLiteral("/Preset/Button/Basic_Button.btn")
                                                : QStringLiteral("/Preset/Button/ButtonHole01.bth"));
}

template <typename Style>
std::vector<Style*> Typed(const std::vector<ButtonStyleBase*>& styles)
{
    std::vector<Style*> typed;
    for (ButtonStyleBase* style : styles)
        if (auto* one = dynamic_cast<Style*>(style))
            typed.push_back(one);
    return typed;
}

} // namespace

ButtonStyleListWidget::ButtonStyleListWidget(QWidget* containerWidget, DialogHost* host, bool buttons)
    : QWidget(containerWidget), container(containerWidget), mainWindow(host), buttonMode(buttons)
{
    InitDialogResources();
    setObjectName(buttonMode ? QStringLiteral("buttonStyleList") : QStringLiteral("buttonHoleStyleList"));
    resize(346, 247);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_ButtonStyleListWidget"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(0);
    gridLayout->addWidget(frame, 0, 0);
    auto* verticalLayout = new QVBoxLayout(frame);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    auto* buttonRow = new QHBoxLayout();
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(buttonRow->contentsMargins().left(), 1, 1, 6);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButtonAdd =
        MakeButton(frame, "addButton", 49, ":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_add_none.png");
    pushButtonCopy =
        MakeButton(frame, "copyButton", 55, ":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_copy_none.png");
    QIcon copyIcon = pushButtonCopy->icon();
    copyIcon.addFile(QStringLiteral(":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_copy_deact.png"), QSize(),
                     QIcon::Disabled);
    pushButtonCopy->setIcon(copyIcon);
    pushButtonAssign = MakeButton(frame, "assignButton", 70,
                                  ":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_assignplus_none.png");
    buttonRow->addWidget(pushButtonAdd);
    buttonRow->addWidget(pushButtonCopy);
    buttonRow->addWidget(pushButtonAssign);
    verticalLayout->addLayout(buttonRow);

    auto* lineLayout = new QHBoxLayout();
    lineLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    lineLayout->setSpacing(0);
    const QMargins lineMargins = lineLayout->contentsMargins();
    lineLayout->setContentsMargins(lineMargins.left(), lineMargins.top(), 8, lineMargins.bottom());
    line = new QFrame(frame);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    lineLayout->addWidget(line);
    verticalLayout->addLayout(lineLayout);

    scrollArea = new QScrollArea(frame);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 343, 209);
    auto* contentsLayout = new QVBoxLayout(scrollAreaWidgetContents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    contentsLayout->setSpacing(0);
    contentsLayout->setContentsMargins(0, 0, 8, 0);
    auto* inner = new QVBoxLayout();
    inner->setSpacing(0);
    styleLayout = new QVBoxLayout();
    styleLayout->setObjectName(QStringLiteral("ButtonStyleList"));
    styleLayout->setSpacing(0);
    styleLayout->setContentsMargins(0, styleLayout->contentsMargins().top(), 0,
                                    styleLayout->contentsMargins().bottom());
    inner->addLayout(styleLayout);
    inner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    contentsLayout->addLayout(inner);
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout->addWidget(scrollArea);

    setWindowTitle(tr("Form"));
    pushButtonAdd->setText(tr("ADD"));
    pushButtonCopy->setText(tr("COPY"));
    pushButtonAssign->setText(tr("ASSIGN"));
    pushButtonAssign->setToolTip(tr("Assign To New Fabric"));

    setAcceptDrops(true);
    AdjustWidth();
    connect(pushButtonAdd, &QPushButton::clicked, this, &ButtonStyleListWidget::OnAdd);
    connect(pushButtonCopy, &QPushButton::clicked, this, &ButtonStyleListWidget::OnCopy);
    connect(pushButtonAssign, &QPushButton::clicked, this, &ButtonStyleListWidget::OnAssignToNewStyle);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    scrollArea->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(theme.VL_BG_BASE_1DEPTH_COLOR));
    line->setStyleSheet(QStringLiteral("QFrame {border: none; background-image: url(%1); background-repeat: repeat-x;}")
                            .arg(theme.VL_LINE_BASE_IMG_PATH));
    line->setFrameShadow(QFrame::Plain);
}

int ButtonStyleListWidget::StyleType() const
{
    return buttonMode ? ElementType::ButtonHeadStyle : ElementType::ButtonHoleStyle;
}

void ButtonStyleListWidget::MakeCurrent(ButtonStyleBase& style)
{
    if (auto* button = dynamic_cast<ButtonHeadStyle*>(&style))
        Library::ButtonStyles().defaultStyle = button;
    else if (auto* hole = dynamic_cast<ButtonHoleStyle*>(&style))
        Library::ButtonHoleStyles().defaultStyle = hole;
}

// ---- Rows ------------------------------------------------------------------------------------------

void ButtonStyleListWidget::UpdateStyleList()
{
    for (ButtonStyleItemWidget* row : items) {
        styleLayout->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    items.clear();
    for (ButtonStyleBase* style : ShownStyles(buttonMode)) {
        if (style == nullptr || !style->IsVisible())
            continue;
        auto* row = new ButtonStyleItemWidget(this, mainWindow, style->id);
        styleLayout->addWidget(row);
        items.push_back(row);
    }
    RefreshItems();
    RefreshThumbnails();
}

void ButtonStyleListWidget::MarkStylesOfSelectedItems()
{
    std::vector<ButtonStyleBase*> registry;
    if (buttonMode)
        registry.assign(Library::MasterButtonStyles().begin(), Library::MasterButtonStyles().end());
    else
        registry.assign(Library::MasterButtonHoleStyles().begin(), Library::MasterButtonHoleStyles().end());
    for (ButtonStyleBase* style : registry)
        if (style != nullptr)
            style->SetUsed(false);
    std::vector<const std::vector<Pattern*>*> lists;
    if (PatternEditor* editor = Library::GetPatternEditor())
        lists.push_back(&editor->GetPatterns());
    if (ClothController* cloth = Library::GetClothController(); cloth != nullptr && cloth->GetPatternList() != nullptr)
        lists.push_back(cloth->GetPatternList());
    for (const std::vector<Pattern*>* patterns : lists) {
        for (Pattern* pattern : *patterns) {
            if (pattern == nullptr)
                continue;
            if (buttonMode) {
                if (auto* button = dynamic_cast<ButtonHead*>(pattern); button != nullptr && button->IsSelected())
                    if (button->style != nullptr)
                        button->style->SetUsed(true);
                continue;
            }
            for (FabricShape2D* graphic : pattern->PrintTextures)
                if (auto* hole = dynamic_cast<ButtonHole*>(graphic); hole != nullptr && hole->IsSelected())
                    if (hole->style != nullptr)
                        hole->style->SetUsed(true);
        }
    }
}

void ButtonStyleListWidget::MarkStylesInUse()
{
    const std::vector<Pattern*>* editorPatterns = nullptr;
    if (PatternEditor* editor = Library::GetPatternEditor())
        editorPatterns = &editor->GetPatterns();
    const std::vector<Pattern*>* clothPatterns = nullptr;
    if (ClothController* cloth = Library::GetClothController())
        clothPatterns = cloth->GetPatternList();
    if (buttonMode)
        Library::ShownButtonStyles().MarkStylesInUse({editorPatterns, clothPatterns});
    else
        Library::ShownButtonHoleStyles().MarkStylesInUse({editorPatterns, clothPatterns});
}

void ButtonStyleListWidget::RefreshItems()
{
    MarkStylesOfSelectedItems();
    const std::vector<ButtonStyleBase*> shown = ShownStyles(buttonMode);
    bool assignable = false;
    if (MatMesh::currentToolId != kFastenTool)
        assignable = std::any_of(shown.begin(), shown.end(),
                                 [](const ButtonStyleBase* style) { return style != nullptr && style->IsUsed(); });
    MarkStylesInUse();
    pushButtonAssign->setEnabled(assignable);
    UpdateCopyButton();

    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    for (std::size_t k = 0; k < items.size(); ++k) {
        ButtonStyleItemWidget* row = items[k];
        ButtonStyleBase* style = row->GetStyle();
        if (style == nullptr)
            continue;
        const QString look =
            style->IsSelected()
                ? QLatin1String(kRowStyle).arg(theme.VL_HIGHLIGHT_LIST_COLOR, theme.VL_FONT_LIST_SELECTED_COLOR,
                                               theme.VL_FONT_BASE_STRENGTH_SIZE)
            : style->IsUsed2() && style->IsUsed()
                ? QLatin1String(kRowStyle).arg(theme.VL_BG_BASE_1DEPTH_COLOR, theme.VL_HIGHLIGHT_GROUP_COLOR,
                                               theme.VL_FONT_BASE_STRENGTH_SIZE)
                : QLatin1String(kRowStyle).arg(theme.VL_BG_BASE_1DEPTH_COLOR, theme.VL_FONT_LIST_NORMAL_COLOR,
                                               theme.VL_FONT_BASE_NORMAL_SIZE);
        row->frame_ButtonStyle->setStyleSheet(look);
        row->pushButtonAssign->setVisible(assignable);
        // The first row never offers deletion: its button starts hidden and is left so.
        if (style->IsUsed2())
            row->pushButtonDelete->setVisible(false);
        else if (k > 0)
            row->pushButtonDelete->setVisible(true);
        row->name->setText(style->GetName());
        row->UpdateNameWidth();
    }
    RefreshCurrentMarks();
}

void ButtonStyleListWidget::UpdateCopyButton()
{
    const std::vector<ButtonStyleBase*> shown = ShownStyles(buttonMode);
    pushButtonCopy->setEnabled(std::any_of(shown.begin(), shown.end(), [](const ButtonStyleBase* style) {
        return style != nullptr && style->IsSelected();
    }));
}

void ButtonStyleListWidget::RefreshCurrentMarks()
{
    const ButtonStyleBase* current = CurrentStyle(buttonMode);
    QPixmap empty(17, 14);
    empty.fill(Qt::transparent);
    const QPixmap mark(QStringLiteral(":/VeliraRuzivodi/Resources/Property/property_icon_use_stlyfix.png"));
    for (ButtonStyleItemWidget* row : items) {
        const ButtonStyleBase* style = row->GetStyle();
        if (style == nullptr || style->isButtonStyle != buttonMode)
            continue;
        row->checkLabel->setPixmap(style == current ? mark : empty);
    }
}

void ButtonStyleListWidget::RefreshThumbnails()
{
    for (ButtonStyleItemWidget* row : items)
        row->ShowThumbnail();
}

void ButtonStyleListWidget::RefreshThumbnail(const ButtonStyleBase* style)
{
    if (style == nullptr)
        return;
    for (ButtonStyleItemWidget* row : items)
        if (row->GetStyle() == style)
            row->ShowThumbnail();
}

void ButtonStyleListWidget::RefreshNames()
{
    for (ButtonStyleItemWidget* row : items)
        if (const ButtonStyleBase* style = row->GetStyle())
            row->name->setText(style->GetName());
}

void ButtonStyleListWidget::RefreshName(const ButtonStyleBase* style)
{
    if (style == nullptr)
        return;
    for (ButtonStyleItemWidget* row : items) {
        if (row->GetStyle() != style)
            continue;
        row->name->setText(style->GetName());
        row->UpdateNameWidth();
    }
}

std::vector<ButtonStyleBase*> ButtonStyleListWidget::GetSelectedStyles()
{
    RefreshItems();
    std::vector<ButtonStyleBase*> selected;
    for (ButtonStyleItemWidget* row : items)
        if (ButtonStyleBase* style = row->GetStyle(); style != nullptr && style->IsSelected())
            selected.push_back(style);
    return selected;
}

ButtonStyleBase* ButtonStyleListWidget::GetStyleAt(int index) const
{
    return index >= 0 && index < GetRowCount() ? items[std::size_t(index)]->GetStyle() : nullptr;
}

int ButtonStyleListWidget::GetIndexOfStyle(const ButtonStyleBase* style) const
{
    if (style == nullptr)
        return -1;
    for (const ButtonStyleItemWidget* row : items)
        if (row->GetStyle() == style)
            return row->GetIndex();
    return -1;
}

int ButtonStyleListWidget::GetIndexOfName(const QString& styleName) const
{
    for (const ButtonStyleItemWidget* row : items)
        if (const ButtonStyleBase* style = row->GetStyle(); style != nullptr && style->GetName() == styleName)
            return row->GetIndex();
    return -1;
}

std::vector<Element*> ButtonStyleListWidget::SelectElement(const Element* element)
{
    for (ButtonStyleItemWidget* row : items) {
        if (ButtonStyleBase* style = row->GetStyle(); style != nullptr && style == element) {
            RefreshItems();
            return {style};
        }
    }
    return {};
}

// ---- Commands --------------------------------------------------------------------------------------

namespace {

// After styles were hidden: when the current style went with them, the first style still shown
// becomes current, so that new items never take a deleted style.
void KeepCurrentShown(bool buttonMode)
{
    const ButtonStyleBase* current = CurrentStyle(buttonMode);
    if (current != nullptr && current->IsVisible())
        return;
    for (ButtonStyleBase* style : ShownStyles(buttonMode)) {
        if (style != nullptr && style->IsVisible()) {
            ButtonStyleListWidget::MakeCurrent(*style);
            return;
        }
    }
}

} // namespace

void ButtonStyleListWidget::OnAdd()
{
    const QString path = BasicStylePath(buttonMode);
    if (!QFile::exists(path))
        return;
    bool loaded = false;
    if (buttonMode) {
        auto style = std::make_unique<ButtonHeadStyle>(path, false, 0u, loaded, false);
        if (!loaded)
            return;
        style->name = Library::MakeNewElementName(ElementType::ButtonHeadStyle);
        ButtonHeadStyle* added = style.release();
        Library::AddButtonStyle(added, true);
        MakeCurrent(*added);
    } else {
        auto style = std::make_unique<ButtonHoleStyle>(path, false, 0u, loaded, false);
        if (!loaded)
            return;
        style->name = Library::MakeNewElementName(ElementType::ButtonHoleStyle);
        ButtonHoleStyle* added = style.release();
        Library::AddButtonHoleStyle(added, true);
        MakeCurrent(*added);
    }
    // The undo record rebuilds the rows; without a pattern editor there is none.
    UpdateStyleList();
}

void ButtonStyleListWidget::OnCopy()
{
    if (buttonMode) {
        std::vector<ButtonHeadStyle*> selected;
        Library::ShownButtonStyles().GetSelectedStyles(selected);
        if (selected.empty())
            return;
        std::vector<ButtonHeadStyle*> copies;
        for (const ButtonHeadStyle* source : selected) {
            auto* copy = new ButtonHeadStyle(*source, true);
            copy->name = Library::MakeUniqueName(ElementType::ButtonHeadStyle, source->GetName());
            copies.push_back(copy);
        }
        Library::AddButtonStyles(copies);
        MakeCurrent(*copies.back());
    } else {
        std::vector<ButtonHoleStyle*> selected;
        Library::ShownButtonHoleStyles().GetSelectedStyles(selected);
        if (selected.empty())
            return;
        std::vector<ButtonHoleStyle*> copies;
        for (const ButtonHoleStyle* source : selected) {
            auto* copy = new ButtonHoleStyle(*source);
            copy->name = Library::MakeUniqueName(ElementType::ButtonHoleStyle, source->GetName());
            copies.push_back(copy);
        }
        Library::AddButtonHoleStyles(copies);
        MakeCurrent(*copies.back());
    }
    UpdateStyleList();
}

void ButtonStyleListWidget::OnAssignToNewStyle()
{
    // The library reads the basic style, gives it to the selected items and rebuilds the rows; the
    // new style, selected alone, becomes the current one.
    const std::size_t before = ShownStyles(buttonMode).size();
    if (buttonMode)
        Library::AssignSelectedButtonsToNewStyle();
    else
        Library::AssignSelectedButtonHolesToNewStyle();
    const std::vector<ButtonStyleBase*> shown = ShownStyles(buttonMode);
    if (shown.size() > before && shown.back() != nullptr) {
        MakeCurrent(*shown.back());
        RefreshItems();
    }
}

void ButtonStyleListWidget::DeleteItemStyle(ButtonStyleItemWidget& row)
{
    ButtonStyleBase* style = row.GetStyle();
    if (buttonMode) {
        auto* button = dynamic_cast<ButtonHeadStyle*>(style);
        if (!vlAssert(button != nullptr, __FILE__, __LINE__))
            return;
        Library::DeleteButtonStyle(button);
    } else {
        auto* hole = dynamic_cast<ButtonHoleStyle*>(style);
        if (!vlAssert(hole != nullptr, __FILE__, __LINE__))
            return;
        Library::DeleteButtonHoleStyle(hole);
    }
    KeepCurrentShown(buttonMode);
    UpdateStyleList();
}

void ButtonStyleListWidget::DeleteSelectedStyles()
{
    MarkStylesInUse();
    std::vector<ButtonStyleBase*> unused;
    for (ButtonStyleBase* style : ShownStyles(buttonMode))
        if (style != nullptr && style->IsVisible() && style->IsSelected() && !style->IsUsed2())
            unused.push_back(style);
    if (buttonMode)
        Library::DeleteButtonStyles(Typed<ButtonHeadStyle>(unused));
    else
        Library::DeleteButtonHoleStyles(Typed<ButtonHoleStyle>(unused));
    KeepCurrentShown(buttonMode);
    UpdateStyleList();
}

// ---- Sizes -----------------------------------------------------------------------------------------

void ButtonStyleListWidget::AdjustWidth()
{
    if (container != nullptr) {
        const QMargins margins = container->contentsMargins();
        setMaximumWidth(std::max(0, container->width() - margins.left() - margins.right()));
    }
    const QMargins inner = scrollAreaWidgetContents->contentsMargins();
    scrollAreaWidgetContents->setMaximumWidth(std::max(0, width() - inner.left() - inner.right()));
}

void ButtonStyleListWidget::RefreshNameWidths()
{
    for (ButtonStyleItemWidget* row : items)
        row->UpdateNameWidth();
}

void ButtonStyleListWidget::resizeEvent(QResizeEvent* event)
{
    AdjustWidth();
    RefreshNameWidths();
    QWidget::resizeEvent(event);
}

// ---- Drops -----------------------------------------------------------------------------------------

bool ButtonStyleListWidget::DragsAllowed()
{
    // The main window clears the second switch while it reads the 3D window's picture.
    return DragDropEnabled && DropsAllowed;
}

bool ButtonStyleListWidget::TakesDrops()
{
    return DragsAllowed() && VLProgressManager::GetDepth() == 0;
}

QStringList ButtonStyleListWidget::DroppedPaths(const QMimeData& data)
{
    QStringList paths;
    if (data.hasUrls()) {
        for (const QUrl& url : data.urls())
            paths.push_back(url.toLocalFile());
    } else if (data.hasHtml()) {
        // A drop from a web page: the text names the file.
        paths.push_back(QUrl(data.html()).path());
    }
    return paths;
}

void ButtonStyleListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (DragsAllowed())
        event->acceptProposedAction();
}

void ButtonStyleListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (DragsAllowed())
        event->acceptProposedAction();
}

void ButtonStyleListWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    if (DragsAllowed())
        event->accept();
}

void ButtonStyleListWidget::dropEvent(QDropEvent* event)
{
    if (!TakesDrops())
        return;
    AddStyleFiles(DroppedPaths(*event->mimeData()));
}

bool ButtonStyleListWidget::AddStyleFiles(const QStringList& paths)
{
    Library::DeselectAll();
    const QString wanted = buttonMode ? QStringLiteral("btn") : QStringLiteral("bth");
    std::vector<std::unique_ptr<ButtonStyleBase>> read;
    for (const QString& path : paths) {
        // A drop that names no file, or a file that cannot be read, adds nothing at all.
        if (path.isEmpty())
            return false;
        if (GetFileSuffix(path).toLower() != wanted)
            continue;
        std::unique_ptr<ButtonStyleBase> style;
        if (buttonMode)
            style = ButtonStyleLists<ButtonHeadStyle>::ReadFile(path);
        else
            style = ButtonStyleLists<ButtonHoleStyle>::ReadFile(path);
        if (style == nullptr)
            return false;
        read.push_back(std::move(style));
    }
    if (read.empty())
        return false;
    std::vector<ButtonStyleBase*> added;
    for (std::unique_ptr<ButtonStyleBase>& style : read)
        added.push_back(style.release());
    if (buttonMode)
        Library::AddButtonStyles(Typed<ButtonHeadStyle>(added));
    else
        Library::AddButtonHoleStyles(Typed<ButtonHoleStyle>(added));
    MakeCurrent(*added.back());
    UpdateStyleList();
    return true;
}
