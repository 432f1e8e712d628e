/*
 * Shows a caption and a combo box that, by mode, lists fabrics, button styles or buttonhole
 * styles, and gives the user's choice to the selected objects. SetTargetElements fills the combo
 * and, beside it, listedFabrics or listedStyles; row n of the combo is entry n of that list, and
 * OnActivated relies on this to turn a row back into an object. After assigning, OnActivated
 * redraws the views and binds the same targets again, so the combo shows the new state.
 */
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
#include "engine/pattern/piece/Pattern.h"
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
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <algorithm>

using namespace Velira;

FabricSelectorWidget::FabricSelectorWidget(QWidget* parent, int mode) : QWidget(parent), mode(mode)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FabricSelectorWidget"));
    resize(297, 31);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* outer = new QVBoxLayout();
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    const QMargins margins = outer->contentsMargins();
    // Only the left margin is set to 0, to align the caption with the widget's edge; the other
    // three stay as the layout reports them.
    outer->setContentsMargins(0, margins.top(), margins.right(), margins.bottom());
    auto* inner = new QVBoxLayout();
    inner->setObjectName(QStringLiteral("verticalLayout"));
    inner->setSpacing(0);
    auto* line = new QHBoxLayout();
    line->setObjectName(QStringLiteral("horizontalLayout"));
    line->setSpacing(0);
    caption = new QLabel(mode == kButtonStyles || mode == kButtonHoleStyles ? tr("Style") : tr("Fabric"), this);
    caption->setObjectName(QStringLiteral("label"));
    combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("comboBoxFabricList"));
    combo->setFixedSize(106, 25);
    combo->setEditable(false);
    combo->setFrame(true);
    combo->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid;border-left-color: %2; border-top-color: %2; "
                       "border-right-color: %3; border-bottom-color: %3;")
            .arg(g_colorAndStyleSheet.VL_BG_INPUTBOX_NORMAL_COLOR, g_colorAndStyleSheet.VL_BORDER_TOP_1DEPTH_COLOR,
                 g_colorAndStyleSheet.VL_BORDER_BOTTOM_1DEPTH_COLOR));
    line->addWidget(caption);
    line->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    line->addWidget(combo);
    inner->addLayout(line);
    outer->addLayout(inner);
    grid->addLayout(outer, 0, 0);
    // Only the user's choice assigns: refilling the list never does.
    connect(combo, &QComboBox::activated, this, &FabricSelectorWidget::OnActivated);
}

FabricSelectorWidget::~FabricSelectorWidget() = default;

// Gathers the shapes that wear a fabric of their own, in target order, each followed by its twin
// when twins are wanted. Showing the current fabric leaves twins out; assigning one takes them in.
std::vector<FabricShape2D*> FabricSelectorWidget::CollectShapes(bool withTwins) const
{
    std::vector<FabricShape2D*> shapes;
    auto add = [&shapes](Element* element) {
        // A null element or a missing twin gives a null cast and is dropped by the test below.
        auto* shape = dynamic_cast<FabricShape2D*>(element);
        if (shape == nullptr || shape->hasNoFabric || shape->isPrintTexture || shape->isButton ||
            shape->isFabricBorrowed || !shape->HasFabric())
            return;
        // With both halves of a symmetric pair selected, each would come twice, once as a target
        // and once as the other's twin: L and R give L, R, R, L, and this keeps L, R.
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
    // Compares addresses, not names, so styles of the same name stay apart. In a store of A, B, C
    // the style C gives 2.
    const auto found = std::find(store.begin(), store.end(), style);
    return found == store.end() ? -1 : int(found - store.begin());
}

template <typename List>
std::vector<Element*> ShownStyles(const List& shown)
{
    std::vector<Element*> styles;
    // Null and hidden styles are dropped before the combo is filled, so its rows and listedStyles
    // stay aligned.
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
    // The current row is taken from the first target alone; a target of another kind or without a
    // style leaves it null, and no row is chosen.
    const Element* current = nullptr;
    if (buttons) {
        if (const auto* button = dynamic_cast<const ButtonHead*>(targetElements.front()))
            current = dynamic_cast<const ButtonHeadStyle*>(button->style);
    } else if (const auto* hole = dynamic_cast<const ButtonHole*>(targetElements.front())) {
        current = hole->style;
    }
    // Clearing and refilling would otherwise emit index changes to whatever listens to the combo.
    // The blocker ends with the method.
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (Element* style : listedStyles) {
        auto* own = dynamic_cast<ButtonStyleBase*>(style);
        // A style without a swatch still gets its row, with an empty icon; skipping it would shift
        // the rows after it against listedStyles.
        combo->addItem(own != nullptr ? QIcon(ButtonStyleSwatch(*own)) : QIcon(),
                       QStringLiteral(" ") + style->GetName());
    }
    const auto at =
        current == nullptr ? listedStyles.end() : std::find(listedStyles.begin(), listedStyles.end(), current);
    // Index -1 leaves the combo without a current item, for instance when the style in use is
    // hidden and so not listed.
    combo->setCurrentIndex(at == listedStyles.end() ? -1 : int(at - listedStyles.begin()));
}

void FabricSelectorWidget::AssignButtonStyle(int index)
{
    // The index is not tested here: OnActivated has already checked it against listedStyles.
    auto* style = dynamic_cast<ButtonHeadStyle*>(listedStyles[std::size_t(index)]);
    if (style == nullptr)
        return;
    std::vector<ButtonHead*> buttons;
    Library::GetSelectedButtonHeads(buttons);
    std::vector<int> oldIndices;
    std::vector<Element*> changed;
    for (ButtonHead* button : buttons) {
        // Buttons that wear the style already are skipped, so choosing the same style again
        // records no undo step.
        if (button == nullptr || button->style == style)
            continue;
        // The old position must be read before SetStyle replaces the button's style. oldIndices
        // and changed grow together, so entry i of one belongs to entry i of the other.
        oldIndices.push_back(StorePosition(Library::MasterButtonStyles(), button->style));
        button->SetStyle(style);
        changed.push_back(button);
    }
    PatternEditor* editor = Library::GetPatternEditor();
    // Without an editor the buttons still change, but no undo step is kept.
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
        // As with buttons, the old style is noted by its place in the master list before it is
        // replaced; a buttonhole without a style is noted as -1.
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
    // The targets are kept sorted, so the object that decides the current row does not have to be
    // the first one in the caller's list.
    targetElements = SortedTargets(elements);
    if (mode == kButtonStyles || mode == kButtonHoleStyles) {
        BindStyles();
        return;
    }
    if (targetElements.empty()) {
        hide();
        return;
    }
    // Targets without a fabric of their own show the list with no current item.
    const std::vector<FabricShape2D*> shapes = CollectShapes(false);
    // Unlike the styles, this list keeps its null entries. They become blank rows below, so row
    // numbers still match, and OnActivated refuses them.
    listedFabrics.assign(Library::GetShownFabrics().begin(), Library::GetShownFabrics().end());
    bool differing = false;
    // Each shape is compared with the first: fabrics A, A, B give true, while one shape or none
    // gives false. The caption then takes the error colour, as the combo can show only the first
    // shape's fabric.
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
        // The empty case is tested first because front() must not be called on an empty vector.
        const auto at = shapes.empty()
                            ? listedFabrics.end()
                            : std::find(listedFabrics.begin(), listedFabrics.end(), shapes.front()->GetFabric());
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
        // An index outside the list, such as -1, assigns nothing.
        if (index < 0 || std::size_t(index) >= listedStyles.size())
            return;
        if (mode == kButtonStyles)
            AssignButtonStyle(index);
        else
            AssignButtonHoleStyle(index);
        VLSubPropertyItemT::RedrawViews();
        // A copy is passed because SetTargetElements takes a reference and assigns to
        // targetElements itself.
        SetTargetElements(std::vector<Element*>(targetElements));
        return;
    }
    if (index < 0 || std::size_t(index) >= listedFabrics.size() || listedFabrics[std::size_t(index)] == nullptr)
        return;
    // A hidden piece, or one taken out of the drape, keeps its fabric.
    std::vector<FabricShape2D*> shapes;
    // Twins are included, so both halves of a symmetric pair change fabric together. Each half is
    // tested by itself: a visible piece with a hidden twin changes alone. Shapes that are no
    // Pattern only have to be visible.
    for (FabricShape2D* shape : CollectShapes(true)) {
        const auto* pattern = dynamic_cast<const Pattern*>(shape);
        if (shape->IsVisible() && (pattern == nullptr || !pattern->IsDeactivated()))
            shapes.push_back(shape);
    }
    // One shape with another fabric is enough to go on, and then the whole list is passed to the
    // assignment. An empty list, as when each target is hidden, also ends here, since none_of is
    // true for it.
    Fabric* fabric = listedFabrics[std::size_t(index)];
    // Choosing the fabric the shapes wear already is no edit.
    if (std::none_of(shapes.begin(), shapes.end(),
                     [fabric](const FabricShape2D* shape) { return shape->fabric != fabric; }))
        return;
    Library::AssignFabricToShapes(fabric, shapes);
    VLSubPropertyItemT::RedrawViews();
    // The new binding sets the combo's row and the caption's colour again; once the shapes wear
    // one fabric, the error colour goes.
    SetTargetElements(std::vector<Element*>(targetElements));
}
