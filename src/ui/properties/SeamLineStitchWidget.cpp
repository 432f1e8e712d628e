#include "ui/properties/SeamLineStitchWidget.h"

#include "engine/core/Element.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "ui/properties/TopStitchStylePropertySelectorWidget.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>

#include <algorithm>

using namespace Velira;

template <typename Page>
void SetupStitchPageForm(Page* page)
{
    page->SetupBaseLayout(page, QStringLiteral("Decor Stitch Widget"), true);
    if (page->layout() == nullptr)
        new QGridLayout(page);
    page->setWindowFlags(Qt::FramelessWindowHint);
    page->selector = nullptr;
    page->flipRow = nullptr;
}

namespace {

// The selector as a row of its own: the page binds it itself, after its registered rows.
TopStitchStylePropertySelectorWidget* AddSelectorRow(QWidget* page, QBoxLayout* layout)
{
    auto* selector = new TopStitchStylePropertySelectorWidget(page);
    auto* row = new VLPropertyItem(selector);
    row->AddItem(selector);
    PropertyEditorUtil::AddWidgetToLayout(row, layout);
    return selector;
}

// The elements of class T among the list, in order.
template <typename T>
std::vector<Element*> KeepOfType(const std::vector<Element*>& elements)
{
    std::vector<Element*> kept;
    for (Element* element : elements)
        if (dynamic_cast<T*>(element) != nullptr)
            kept.push_back(element);
    return kept;
}

bool LiesOnInternalShape(const ThickParametricLine& line)
{
    return line.shape != nullptr && line.shape->type != ElementType::PatternOutline && !line.shape->m_IsHole;
}

} // namespace

// ---- Seam-line stitches --------------------------------------------------------------------------

SeamLineStitchWidget::SeamLineStitchWidget(QWidget* parent) : QWidget(parent)
{
    using Pair = SeamLineStitchPair;
    using Check = VLCheckboxT<Pair, bool>;
    SetupStitchPageForm(this);
    AddPropertyItem(new VLEditorT<Element, QString>(&Element::SetName, &Element::GetName, tr("Name"), this), baseLayout,
                    true);
    selector = AddSelectorRow(this, baseLayout);

    // The flag getters read both stitch lines; they change nothing but the pair's own mirror.
    const auto addCheck = [this](const QString& caption, void (Pair::*set)(bool), bool (Pair::*get)()) {
        auto* check = new Check(
            set, [get](const Pair& pair) { return (const_cast<Pair&>(pair).*get)(); }, caption, this, true, 4);
        AddPropertyItem(check, baseLayout, true);
        return check;
    };
    addCheck(tr("Extend Start"), &Pair::SetExtendStart, &Pair::GetExtendStart);
    addCheck(tr("Extend End"), &Pair::SetExtendEnd, &Pair::GetExtendEnd);
    flipRow = addCheck(tr("Flip"), &Pair::SetFlip, &Pair::GetFlip);
    AddPropertyItem(new Check(
                        &Pair::SetCurved, [](const Pair& pair) { return pair.curved; }, tr("Curved"), this, true, 4),
                    baseLayout, true);

    auto* direction = new VLComboBoxT<Pair, int>(
        &SeamLineStitchWidget::SetStitchStyleDirection, &SeamLineStitchWidget::GetStitchStyleDirection,
        [](const Pair&) { return StitchStyleDirectionItems(); }, tr("Stitch Style Direction"), true, 4, this);
    AddPropertyItem(direction, baseLayout, true);
    // Another side changes where the stitches are, which the selector and the Flip row show.
    direction->pageToRefresh = this;
    AddSpacerLayout(baseLayout);
}

SeamLineStitchWidget::~SeamLineStitchWidget() = default;

void SeamLineStitchWidget::SetStitchStyleDirection(SeamLineStitchPair& pair, int value)
{
    pair.SetSideMode(value);
}

int SeamLineStitchWidget::GetStitchStyleDirection(const SeamLineStitchPair& pair)
{
    return pair.sideMode;
}

QStringList SeamLineStitchWidget::StitchStyleDirectionItems()
{
    return {QStringLiteral("Seam 1#"), QStringLiteral("Seam 2#"), QStringLiteral("Seam Both")};
}

void SeamLineStitchWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = KeepOfType<SeamLineStitchPair>(elements);
    if (targetElements.empty()) {
        hide();
        return;
    }
    show();
    targetElements = SortedTargets(targetElements);
    const bool canFlip = std::any_of(targetElements.begin(), targetElements.end(), [](Element* element) {
        return static_cast<SeamLineStitchPair*>(element)->IsOnInternalShapes();
    });
    flipRow->normalColorWhenReadOnly = false;
    flipRow->editable = canFlip;
    for (VLSubPropertyItemT* control : registeredControls)
        control->SetTargetElements(targetElements);
    selector->SetTargetElements(targetElements);
}

// ---- Topstitch lines -----------------------------------------------------------------------------

DecorStitchWidget::DecorStitchWidget(QWidget* parent) : QWidget(parent)
{
    using Line = ThickParametricLine;
    using Check = VLCheckboxT<Line, bool>;
    SetupStitchPageForm(this);
    AddPropertyItem(new VLEditorT<Element, QString>(&Element::SetName, &Element::GetName, tr("Name"), this), baseLayout,
                    true);
    selector = AddSelectorRow(this, baseLayout);
    const auto addCheck = [this](const QString& caption, bool Line::*flag) {
        auto* check = new Check([flag](Line& line, bool on) { line.*flag = on; },
                                [flag](const Line& line) { return line.*flag; }, caption, this, true, 4);
        AddPropertyItem(check, baseLayout, true);
        return check;
    };
    addCheck(tr("Extend Start"), &Line::m_ExtendStart);
    addCheck(tr("Extend End"), &Line::m_ExtendEnd);
    flipRow = addCheck(tr("Flip"), &Line::m_Flip);
    addCheck(tr("Curved"), &Line::m_Curved);
    AddSpacerLayout(baseLayout);
}

DecorStitchWidget::~DecorStitchWidget() = default;

void DecorStitchWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = KeepOfType<ThickParametricLine>(elements);
    if (targetElements.empty()) {
        hide();
        return;
    }
    show();
    targetElements = SortedTargets(targetElements);
    const bool canFlip = std::any_of(targetElements.begin(), targetElements.end(), [](Element* element) {
        return LiesOnInternalShape(*static_cast<ThickParametricLine*>(element));
    });
    flipRow->normalColorWhenReadOnly = false;
    flipRow->editable = canFlip;
    for (VLSubPropertyItemT* control : registeredControls)
        control->SetTargetElements(targetElements);
    selector->SetTargetElements(targetElements);
}
