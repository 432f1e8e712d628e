/*
 * Shows the topstitch style of the selected seam line pair or topstitch line in a combo box, and
 * gives a newly picked style to the selection. SetTargetElements refills the list from the library
 * and sets the row of the first target's style; OnChangeTopStitchStyleProperty goes the other way,
 * from row to style to lines, and records one undo step. Both directions use the library's list
 * index as the combo row. The combo's signal is disconnected while code changes the rows, so that
 * filling or showing is not taken for a pick.
 */
#include "ui/properties/TopStitchStylePropertySelectorWidget.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/editing/UnReChangeTopStitchStyle.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

using namespace Velira;

namespace {

// The style a target shows: a pair's first line's, a topstitch line's own; none for anything else.
TopStitchStyleProperty* StyleOf(Element* target)
{
    // A null target fails both casts and so gives no style, the same as an element of another
    // kind.
    if (auto* pair = dynamic_cast<SeamLineStitchPair*>(target)) {
        if (!vlAssert(pair->lines[0] != nullptr))
            return nullptr;
        return pair->lines[0]->style;
    }
    if (auto* line = dynamic_cast<ThickParametricLine*>(target))
        return line->style;
    return nullptr;
}

} // namespace

namespace Ui {

void TopStitchStylePropertySelectorWidget::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("TopStitchStylePropertySelectorWidget"));
    form->resize(297, 31);
    form->setStyleSheet(QString());
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    // Only the left margin is set to zero; the other three are put back as they were read.
    const QMargins margins = verticalLayout_2->contentsMargins();
    verticalLayout_2->setContentsMargins(0, margins.top(), margins.right(), margins.bottom());
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    label = new QLabel(form);
    label->setObjectName(QStringLiteral("label"));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    horizontalLayout->addWidget(label);
    // The expanding spacer takes the spare width, keeping the label at the left edge and the
    // fixed-size combo at the right.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    comboBoxTopStitchStylePropertyList = new QComboBox(form);
    comboBoxTopStitchStylePropertyList->setObjectName(QStringLiteral("comboBoxTopStitchStylePropertyList"));
    comboBoxTopStitchStylePropertyList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    comboBoxTopStitchStylePropertyList->setMinimumSize(106, 25);
    comboBoxTopStitchStylePropertyList->setMaximumSize(106, 25);
    comboBoxTopStitchStylePropertyList->setEditable(false);
    comboBoxTopStitchStylePropertyList->setFrame(true);
    comboBoxTopStitchStylePropertyList->setModelColumn(0);
    horizontalLayout->addWidget(comboBoxTopStitchStylePropertyList);
    verticalLayout->addLayout(horizontalLayout);
    verticalLayout_2->addLayout(verticalLayout);
    gridLayout->addLayout(verticalLayout_2, 0, 0, 1, 1);
    retranslateUi(form);
    comboBoxTopStitchStylePropertyList->setCurrentIndex(-1);
}

void TopStitchStylePropertySelectorWidget::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("TopStitchStylePropertySelectorWidget", "Form"));
    label->setText(QCoreApplication::translate("TopStitchStylePropertySelectorWidget", "Stitch Style Property"));
}

} // namespace Ui

TopStitchStylePropertySelectorWidget::TopStitchStylePropertySelectorWidget(QWidget* parent) : QWidget(parent)
{
    // SetupForm creates the combo that ConnectCombo needs, and its index changes happen before the
    // handler is attached.
    SetupForm();
    ConnectCombo(true);
}

TopStitchStylePropertySelectorWidget::~TopStitchStylePropertySelectorWidget() = default;

void TopStitchStylePropertySelectorWidget::SetupForm()
{
    setupUi(this);
    if (layout() == nullptr)
        new QGridLayout(this);
    setWindowFlags(Qt::FramelessWindowHint);
    // The colours fill the markers by number: %1 is the background, %2 both the left and top
    // border, %3 both the right and bottom one.
    comboBoxTopStitchStylePropertyList->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid;border-left-color: %2; border-top-color: %2; "
                       "border-right-color: %3; border-bottom-color: %3;")
            .arg(g_colorAndStyleSheet.VL_BG_INPUTBOX_NORMAL_COLOR, g_colorAndStyleSheet.VL_BORDER_TOP_1DEPTH_COLOR,
                 g_colorAndStyleSheet.VL_BORDER_BOTTOM_1DEPTH_COLOR));
}

// The unique connection keeps a repeated connect from attaching the handler twice, which would run
// it twice for each pick.
void TopStitchStylePropertySelectorWidget::ConnectCombo(bool connect)
{
    if (connect)
        QObject::connect(comboBoxTopStitchStylePropertyList, &QComboBox::currentIndexChanged, this,
                         &TopStitchStylePropertySelectorWidget::OnChangeTopStitchStyleProperty, Qt::UniqueConnection);
    else
        QObject::disconnect(comboBoxTopStitchStylePropertyList, &QComboBox::currentIndexChanged, this,
                            &TopStitchStylePropertySelectorWidget::OnChangeTopStitchStyleProperty);
}

void TopStitchStylePropertySelectorWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = elements;
    if (targetElements.empty()) {
        hide();
        return;
    }
    show();
    // Read before sorting, because the sorted list may start with another element.
    const bool firstGiven = targetElements.front() != nullptr;
    targetElements = SortedTargets(targetElements);
    if (!firstGiven || targetElements.empty())
        return;
    Element* first = targetElements.front();
    // A ParametricLine type is not yet a topstitch line: StyleOf still casts it, and one that is
    // no ThickParametricLine gives null.
    if (first->type != ElementType::SeamLineStitchPair && first->type != ElementType::ParametricLine)
        return;
    FillStyleList();
    const TopStitchStyleProperty* style = StyleOf(first);
    if (style == nullptr)
        return;
    const int position = Library::GetTopStitchStyleListIndex(style);
    // -1 means the library does not list the style. The main frame is then asked to show the page
    // for no element, and setting row -1 below leaves the combo without a choice.
    if (position == -1)
        if (MainFrameBase* frame = Services::Get<MainFrameBase>())
            frame->ShowPropertyPageFor(nullptr);
    // With the handler connected, merely showing the first line's style would write it into every
    // selected line. With lines of styles 2 and 0 selected, showing 2 would turn the second line
    // to 2 as well.
    ConnectCombo(false);
    comboBoxTopStitchStylePropertyList->setCurrentIndex(position);
    ConnectCombo(true);
}

void TopStitchStylePropertySelectorWidget::FillStyleList()
{
    // Clearing the combo and adding its first item both change the current index, and the handler
    // would take that for a pick by the user.
    ConnectCombo(false);
    comboBoxTopStitchStylePropertyList->clear();
    if (const TopStitchStylePropertyLibrary* list = Library::GetTopStitchStyleList()) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const TopStitchStyleProperty* style = (*list)[i];
            // Skipped styles take no row: with A visible, B hidden and C visible, C lands on row
            // 1. The row goes unchanged to GetTopStitchStyleByListIndex, so rows and list indexes
            // have to count the same styles in the same order.
            if (style == nullptr || !style->IsVisible())
                continue;
            const QPixmap picture = style->preview != nullptr ? QPixmap::fromImage(*style->preview) : QPixmap();
            comboBoxTopStitchStylePropertyList->addItem(QIcon(picture), QStringLiteral(" ") + style->name);
        }
    }
    ConnectCombo(true);
}

void TopStitchStylePropertySelectorWidget::OnChangeTopStitchStyleProperty(int index)
{
    if (targetElements.empty())
        return;
    Element* first = targetElements.front();
    // The first target alone decides whether pairs or lines are changed; a mixed selection is
    // never handled as both.
    auto* firstPair = dynamic_cast<SeamLineStitchPair*>(first);
    auto* firstLine = dynamic_cast<ThickParametricLine*>(first);
    if (firstPair == nullptr && firstLine == nullptr) {
        ShowMessage(tr("Stitch Style must be placed on a Topstitch."));
        return;
    }
    TopStitchStyleProperty* chosen = Library::GetTopStitchStyleByListIndex(index);
    if (chosen == nullptr) {
        ShowMessage(tr("Invalid Stitch Style Property Index."));
        return;
    }
    PatternEditor* editor = Library::GetPatternEditor();
    // Parallel to the list of changed elements: entry i of each belongs to changed element i, so
    // all three have to grow together.
    std::vector<int> before;
    std::vector<int> after;
    if (firstPair != nullptr) {
        std::vector<SeamLineStitchPair*> pairs;
        // When the first pair is selected, the editor's selection is changed, not the list of
        // targets. Otherwise the pick concerns this one pair.
        if (firstPair->IsSelected() && editor != nullptr)
            editor->CollectSelectedSeamLineStitches(pairs);
        else
            pairs.push_back(firstPair);
        std::vector<SeamLineStitchPair*> changed;
        for (SeamLineStitchPair* pair : pairs) {
            if (pair == nullptr || !vlAssert(pair->lines[0] != nullptr))
                continue;
            const TopStitchStyleProperty* old = pair->lines[0]->style;
            // Pairs that already have the style stay out of the step. Picking style 0 for pairs
            // with 2, 0 and 2 records the first and third, with before {2, 2} and after {0, 0}.
            if (old == chosen)
                continue;
            changed.push_back(pair);
            // The old index has to be taken before SetStitchProperty replaces the style; -1 stands
            // for a pair that had none.
            before.push_back(old != nullptr ? Library::GetTopStitchStyleListIndex(old) : -1);
            pair->SetStitchProperty(chosen, true);
            // Read back from the line instead of reusing the combo row, so the step records what
            // the pair really holds now.
            after.push_back(Library::GetTopStitchStyleListIndex(pair->lines[0]->style));
        }
        // Nothing changed is no step to undo.
        if (editor != nullptr && !changed.empty())
            editor->PushBackUndoStack(
                std::make_unique<UnReChangeSeamLineStitch>(editor, std::move(before), std::move(after), changed));
        return;
    }
    std::vector<ThickParametricLine*> lines;
    if (firstLine->IsSelected() && editor != nullptr) {
        // The editor collects into a list of the base type, so the cast picks out the lines that
        // can carry a style.
        std::vector<ParametricLine*> selected;
        editor->CollectSelectedThickLines(selected);
        for (ParametricLine* line : selected)
            if (auto* thick = dynamic_cast<ThickParametricLine*>(line))
                lines.push_back(thick);
    } else {
        lines.push_back(firstLine);
    }
    std::vector<ThickParametricLine*> changed;
    for (ThickParametricLine* line : lines) {
        if (line->style == chosen)
            continue;
        changed.push_back(line);
        before.push_back(line->style != nullptr ? Library::GetTopStitchStyleListIndex(line->style) : -1);
        line->SetStyle(chosen, true);
        after.push_back(Library::GetTopStitchStyleListIndex(line->style));
    }
    // Without an editor the lines keep their new style, but no undo step is recorded.
    if (editor != nullptr && !changed.empty())
        editor->PushBackUndoStack(
            std::make_unique<UnReChangeThickParametricLine>(editor, std::move(before), std::move(after), changed));
}
