#include "ui/properties/FabricSelectorWidget.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/ButtonStyleBase.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/scene/SymmetricElement.h"
#include "engine/undo/UnReChangeStyle.h"
#include "ui/properties/VLSubPropertyItemT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/Swatches.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <algorithm>

using namespace Velira;

FabricSelectorWidget::FabricSelectorWidget(QWidget* parent, int mode) : QWidget(parent), mode(mode)
{
    setObjectName(QStringLiteral("FabricSelector"));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 2, 0, 2);
    caption = new QLabel(mode == kButtonStyles || mode == kButtonHoleStyles ? tr("Style") : tr("Fabric"), this);
    caption->setObjectName(QStringLiteral("label"));
    combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("fabricComboBox"));
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->addWidget(caption);
    line->addWidget(combo, 1);
    // Only the user's choice assigns: refilling the list never does.
    connect(combo, &QComboBox::activated, this, &FabricSelectorWidget::OnActivated);
}

FabricSelectorWidget::~FabricSelectorWidget() = default;

std::vector<FabricShape2D*> FabricSelectorWidget::CollectShapes(bool withTwins) const
{
    std::vector<FabricShape2D*> shapes;
    auto add = [&shapes](Element* element) {
        auto* shape = dynamic_cast<FabricShape2D*>(element);
        if (shape == nullptr || shape->hasNoFabric || shape->isPrintTexture || shape->isButton ||
            shape->isFabricBorrowed || !shape->HasFabric())
            return;
        if (std::find(shapes.begin(), shapes.end(), shape) == shapes.end())
            shapes.push_back(shape);
    };
    for (Element* element : targetElements) {
        add(element);
        if (!withTwins)
            continue;
        if (auto* symmetric = dynamic_cast<SymmetricElement*>(element))
            add(symmetric->GetTwin());
    }
    return shapes;
}

namespace {

// The style's position among every style of its kind, hidden ones included (where undo records
// name it); -1 for none.
template <typename Store>
int StorePosition(const Store& store, const Element* style)
{
    const auto found = std::find(store.begin(), store.end(), style);
    return found == store.end() ? -1 : int(found - store.begin());
}

template <typename List>
std::vector<Element*> ShownStyles(const List& shown)
{
    std::vector<Element*> styles;
    for (auto* style : shown)
        if (style != nullptr && style->IsVisible())
            styles.push_back(style);
    return styles;
}

} // namespace

void FabricSelectorWidget::BindStyles()
{
    if (targetElements.empty()) {
        hide();
        return;
    }
    show();
    const bool buttons = mode == kButtonStyles;
    listedStyles = buttons ? ShownStyles(Library::ShownButtonStyles()) : ShownStyles(Library::ShownButtonHoleStyles());
    const Element* current = nullptr;
    if (buttons) {
        if (const auto* button = dynamic_cast<const ButtonHead*>(targetElements.front()))
            current = dynamic_cast<const ButtonHeadStyle*>(button->style);
    } else if (const auto* hole = dynamic_cast<const ButtonHole*>(targetElements.front())) {
        current = hole->style;
    }
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (Element* style : listedStyles) {
        auto* own = dynamic_cast<ButtonStyleBase*>(style);
        combo->addItem(own != nullptr ? QIcon(ButtonStyleSwatch(*own)) : QIcon(),
                       QStringLiteral(" ") + style->GetName());
    }
    const auto at =
        current == nullptr ? listedStyles.end() : std::find(listedStyles.begin(), listedStyles.end(), current);
    combo->setCurrentIndex(at == listedStyles.end() ? -1 : int(at - listedStyles.begin()));
}

void FabricSelectorWidget::AssignButtonStyle(int index)
{
    auto* style = dynamic_cast<ButtonHeadStyle*>(listedStyles[std::size_t(index)]);
    if (style == nullptr)
        return;
    std::vector<ButtonHead*> buttons;
    Library::GetSelectedButtonHeads(buttons);
    std::vector<int> oldIndices;
    std::vector<Element*> changed;
    for (ButtonHead* button : buttons) {
        if (button == nullptr || button->style == style)
            continue;
        oldIndices.push_back(StorePosition(Library::MasterButtonStyles(), button->style));
        button->SetStyle(style);
        changed.push_back(button);
    }
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor != nullptr && !changed.empty())
        editor->PushBackUndoStack(std::make_unique<UnReChangeStyle>(editor, Library::GetButtonStyleListLinks(),
                                                                    ButtonStyleExchange::kButtons,
                                                                    std::move(oldIndices), std::move(changed)));
}

void FabricSelectorWidget::AssignButtonHoleStyle(int index)
{
    auto* style = dynamic_cast<ButtonHoleStyle*>(listedStyles[std::size_t(index)]);
    if (style == nullptr)
        return;
    std::vector<ButtonHole*> holes;
    Library::GetSelectedButtonHoles(holes);
    std::vector<int> oldIndices;
    std::vector<Element*> changed;
    for (ButtonHole* hole : holes) {
        if (hole == nullptr || hole->style == style)
            continue;
        oldIndices.push_back(StorePosition(Library::MasterButtonHoleStyles(), hole->style));
        hole->SetStyle(style);
        changed.push_back(hole);
    }
    // The style's buttonholes take its bind position, the chosen ones with the rest: a buttonhole
    // given a style kept its lock point where its old style had bound it.
    style->RefreshButtonHoles();
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor != nullptr && !changed.empty())
        editor->PushBackUndoStack(std::make_unique<UnReChangeStyle>(editor, Library::GetButtonStyleListLinks(),
                                                                    ButtonStyleExchange::kButtonHoles,
                                                                    std::move(oldIndices), std::move(changed)));
}

void FabricSelectorWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = SortedTargets(elements);
    if (mode == kButtonStyles || mode == kButtonHoleStyles) {
        BindStyles();
        return;
    }
    const std::vector<FabricShape2D*> shapes = CollectShapes(false);
    if (shapes.empty()) {
        hide();
        return;
    }
    listedFabrics.assign(Library::GetShownFabrics().begin(), Library::GetShownFabrics().end());
    bool differing = false;
    for (FabricShape2D* shape : shapes)
        differing = differing || shape->GetFabric() != shapes.front()->GetFabric();
    {
        const QSignalBlocker quiet(combo);
        combo->clear();
        for (Fabric* fabric : listedFabrics) {
            if (fabric != nullptr)
                combo->addItem(QIcon(FabricSwatch(*fabric)), QStringLiteral(" ") + fabric->GetName());
            else
                combo->addItem(QString());
        }
        const auto at = std::find(listedFabrics.begin(), listedFabrics.end(), shapes.front()->GetFabric());
        combo->setCurrentIndex(at == listedFabrics.end() ? -1 : int(at - listedFabrics.begin()));
    }
    const QString colour =
        differing ? g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR : g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR;
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    show();
}

void FabricSelectorWidget::OnActivated(int index)
{
    if (mode == kButtonStyles || mode == kButtonHoleStyles) {
        if (index < 0 || std::size_t(index) >= listedStyles.size())
            return;
        if (mode == kButtonStyles)
            AssignButtonStyle(index);
        else
            AssignButtonHoleStyle(index);
        VLSubPropertyItemT::RedrawViews();
        SetTargetElements(std::vector<Element*>(targetElements));
        return;
    }
    if (index < 0 || std::size_t(index) >= listedFabrics.size() || listedFabrics[std::size_t(index)] == nullptr)
        return;
    const std::vector<FabricShape2D*> shapes = CollectShapes(true);
    Fabric* fabric = listedFabrics[std::size_t(index)];
    // Choosing the fabric the shapes wear already is no edit.
    if (std::none_of(shapes.begin(), shapes.end(),
                     [fabric](const FabricShape2D* shape) { return shape->fabric != fabric; }))
        return;
    Library::AssignFabricToShapes(fabric, shapes);
    VLSubPropertyItemT::RedrawViews();
    SetTargetElements(std::vector<Element*>(targetElements));
}
