// Property controls as a person uses them: a number control bound to several selected fabrics or
// patterns shows the first one's value and tells disagreement by its caption colour only; an edit
// typed into it reaches every bound element (and the twin of a symmetric one) as one undo step on
// the pattern editor; "Select All with Same Property" from the right-click menu is one undoable
// selection change. Driven with real mouse and key events; the screenshots are checked.
#include "support/WidgetShots.h"

#include "engine/core/Element.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/editing/UnReSelection.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PropertyEditorUtil.h"
#include "ui/properties/VLPropertyWidgetT.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include "PropertyTestSupport.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include <array>
#include <functional>
#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace {

// A number control as the pages build theirs: a caption and a spin box; the end of an edit that
// changed the shown value commits it to the bound elements.
template <typename T>
class NumberControl : public VLPropertyWidgetT<T, int>
{
public:
    NumberControl(const QString& caption, typename VLPropertyWidgetT<T, int>::Getter get,
                  typename VLPropertyWidgetT<T, int>::Setter set)
        : VLPropertyWidgetT<T, int>(nullptr)
    {
        this->getter = std::move(get);
        this->setter = std::move(set);
        this->recordUndo = 1;
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(4, 0, 4, 0);
        label = new QLabel(caption, this);
        label->setMinimumWidth(120);
        spinBox = new QSpinBox(this);
        spinBox->setRange(0, 100);
        spinBox->setFixedWidth(80);
        layout->addWidget(label);
        layout->addStretch();
        layout->addWidget(spinBox);
        this->setFixedHeight(27);
    }

    void SetTargetElements(const std::vector<Element*>& elements) override { this->BindTargets(elements); }
    void ConnectSignals(bool connect) override
    {
        if (connect)
            QObject::connect(spinBox, &QSpinBox::editingFinished, this, &VLPropertyWidget::OnEditingFinished);
        else
            QObject::disconnect(spinBox, nullptr, this, nullptr);
    }
    void OnEditingFinished() override
    {
        if (spinBox->value() == shown)
            return;
        shown = spinBox->value();
        ++edits;
        this->ApplyValue(shown);
    }
    int GetValue() const override { return spinBox->value(); }

    QLabel* label = nullptr;
    QSpinBox* spinBox = nullptr;
    int shown = -1;
    int edits = 0;

protected:
    void ShowEditable(bool editable) override { spinBox->setReadOnly(!editable); }
    void ShowCaptionStyle(const QString& style, bool /*differing*/) override { label->setStyleSheet(style); }
    void ShowValue(const int& value) override
    {
        spinBox->setValue(value);
        shown = value;
    }
};

int RollPreset(const Fabric& fabric)
{
    return fabric.GetRollWidthPreset();
}

std::vector<int> Presets(const std::vector<Fabric*>& fabrics)
{
    std::vector<int> values;
    for (const Fabric* fabric : fabrics)
        values.push_back(fabric->GetRollWidthPreset());
    return values;
}

class PropertyControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(Library::GetPatternEditor(), editor);
        Library::DeselectAll();
        page.setStyleSheet(QStringLiteral("QWidget#page {background: #303030;}"));
        page.setObjectName(QStringLiteral("page"));
        layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 4, 0, 4);
        layout->setSpacing(0);
    }
    void TearDown() override
    {
        Library::DeselectAll();
        if (editor != nullptr)
            editor->RemoveGarmentUndoRecords();
    }

    // The control in a property row of the page, registered with it.
    template <typename Control>
    Control* AddRow(Control* control)
    {
        pageUtil.AddPropertyItem(control, layout, true);
        return control;
    }

    void ShowPage()
    {
        layout->addStretch();
        page.move(60, 60);
        page.resize(300, 90);
        page.show();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    // Types the value into the spin box as a person does: click, select all, type, Return.
    template <typename Control>
    void Type(Control& control, const QString& text)
    {
        QTest::mouseClick(control.spinBox, Qt::LeftButton, {}, QPoint(20, control.spinBox->height() / 2));
        QTest::keyClick(control.spinBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(control.spinBox, text);
        QTest::keyClick(control.spinBox, Qt::Key_Return);
    }

    PatternEditor* editor = nullptr;
    QWidget page;
    QVBoxLayout* layout = nullptr;
    PropertyEditorUtil pageUtil;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
};

TEST_F(PropertyControl, ShowsTheFirstValueTellsDisagreementByCaptionAndUndoesAnEditOnAllFabricsAtOnce)
{
    Fabric first, second, third;
    first.SetRollWidthPreset(2);
    second.SetRollWidthPreset(2);
    third.SetRollWidthPreset(5);
    Pattern unrelated;
    auto* control =
        AddRow(new NumberControl<Fabric>(QStringLiteral("Roll Width"), RollPreset, &Fabric::SetRollWidthPreset));
    ShowPage();
    VLPropertyItem* row = control->ownerItem;
    ASSERT_NE(row, nullptr);

    // Fabrics that agree: the value, in the normal colour.
    control->SetTargetElements({&first, &second});
    EXPECT_EQ(control->spinBox->value(), 2);
    EXPECT_EQ(control->label->styleSheet(), QStringLiteral("color: %1;").arg(kNormal.name()));
    EXPECT_TRUE(row->isVisible());

    // The page's selection, in id order without repeats: the fabrics disagree (and a pattern is
    // among them): the first fabric's value, in the error colour.
    pageUtil.SetTargetElements({&unrelated, &third, &first, &third});
    EXPECT_EQ(pageUtil.GetTargetElements(), (std::vector<Element*>{&first, &third, &unrelated}));
    EXPECT_EQ(control->targetElements, pageUtil.GetTargetElements());
    EXPECT_EQ(control->spinBox->value(), 2);
    EXPECT_EQ(control->label->styleSheet(), QStringLiteral("color: %1;").arg(kError.name()));
    EXPECT_EQ(control->edits, 0) << "showing a value is no edit";
    const QImage differing = Grab(&page, QStringLiteral("property-control-differing"));
    ASSERT_EQ(differing.size(), page.size());
    EXPECT_GT(DistinctColours(differing, AreaIn(&page, control->spinBox)), 2);
    EXPECT_GT(PixelsNear(differing, AreaIn(&page, control->label), kError, 40), 5) << "the caption is drawn in red";
    EXPECT_EQ(PixelsNear(differing, AreaIn(&page, control->label), kNormal, 12), 0);

    // An empty selection binds nothing.
    pageUtil.SetTargetElements({});
    EXPECT_EQ(control->targetElements.size(), 3u);

    // Nothing of the control's kind: the row goes; a fabric again brings it back.
    pageUtil.SetTargetElements({&unrelated});
    EXPECT_FALSE(row->isVisible());
    control->SetTargetElements({&first, &third});
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(control->spinBox->value(), 2);

    // An edit typed into the control reaches both fabrics as one undo step.
    const int position = UndoStackPosition(*editor);
    Type(*control, QStringLiteral("4"));
    EXPECT_EQ(control->edits, 1);
    EXPECT_EQ(Presets({&first, &second, &third}), (std::vector<int>{4, 2, 4}));
    EXPECT_EQ(UndoStackPosition(*editor), position + 1);
    editor->Undo();
    EXPECT_EQ(Presets({&first, &second, &third}), (std::vector<int>{2, 2, 5}));
    EXPECT_EQ(UndoStackPosition(*editor), position);
    editor->Redo();
    EXPECT_EQ(Presets({&first, &second, &third}), (std::vector<int>{4, 2, 4}));
    EXPECT_EQ(UndoStackPosition(*editor), position + 1);

    // A read-only control never shows the disagreement.
    control->editable = false;
    control->SetTargetElements({&second, &third});
    EXPECT_TRUE(control->spinBox->isReadOnly());
    EXPECT_EQ(control->label->styleSheet(), QStringLiteral("color: %1;").arg(kReadOnly.name()));
    control->normalColorWhenReadOnly = true;
    control->SetTargetElements({&second, &third});
    EXPECT_EQ(control->label->styleSheet(), QStringLiteral("color: %1;").arg(kNormal.name()));

    // With hideRow the value is still shown but the row stays hidden.
    control->editable = true;
    control->hideRow = true;
    control->SetTargetElements({&third});
    EXPECT_EQ(control->spinBox->value(), 4);
    EXPECT_FALSE(row->isVisible());
}

TEST_F(PropertyControl, AnEditReachesTheTwinOfASymmetricPatternAndOneUndoRestoresBoth)
{
    Pattern left, right, other;
    left.SetTwin(&right);
    left.VisualThickness = 1.f;
    right.VisualThickness = 1.f;
    other.VisualThickness = 3.f;
    auto* control = AddRow(new NumberControl<Pattern>(
        QStringLiteral("Thickness"), [](const Pattern& p) { return static_cast<int>(p.VisualThickness); },
        [](Pattern& p, int value) { p.VisualThickness = static_cast<float>(value); }));
    ShowPage();

    control->SetTargetElements({&left, &other});
    EXPECT_EQ(control->spinBox->value(), 1);
    const int position = UndoStackPosition(*editor);
    Type(*control, QStringLiteral("7"));
    EXPECT_EQ(left.VisualThickness, 7.f);
    EXPECT_EQ(right.VisualThickness, 7.f) << "the twin follows";
    EXPECT_EQ(other.VisualThickness, 7.f);
    EXPECT_EQ(UndoStackPosition(*editor), position + 1);
    editor->Undo();
    EXPECT_EQ(left.VisualThickness, 1.f);
    EXPECT_EQ(right.VisualThickness, 1.f);
    EXPECT_EQ(other.VisualThickness, 3.f);
    editor->Redo();
    EXPECT_EQ(right.VisualThickness, 7.f);

    // Without twins only the bound patterns change.
    control->includeTwins = false;
    control->SetTargetElements({&left});
    Type(*control, QStringLiteral("9"));
    EXPECT_EQ(left.VisualThickness, 9.f);
    EXPECT_EQ(right.VisualThickness, 7.f);
}

TEST_F(PropertyControl, SelectAllWithSamePropertyIsOneUndoableSelectionChange)
{
    Fabric first, second, third;
    first.SetRollWidthPreset(2);
    second.SetRollWidthPreset(2);
    third.SetRollWidthPreset(5);
    auto* control =
        AddRow(new NumberControl<Fabric>(QStringLiteral("Roll Width"), RollPreset, &Fabric::SetRollWidthPreset));
    ShowPage();
    third.Select();
    control->SetTargetElements({&first});
    ASSERT_EQ(control->GetValue(), 2);
    const QPoint caption = control->label->geometry().center();

    // A left click is taken and does nothing.
    const int position = UndoStackPosition(*editor);
    QTest::mouseClick(control, Qt::LeftButton, {}, caption);
    EXPECT_EQ(Selected(), (std::vector<Element*>{&third}));

    // The menu closed without a choice leaves the selection.
    QString text;
    AnswerContextMenu(false, &text);
    QTest::mouseClick(control, Qt::RightButton, {}, caption);
    EXPECT_EQ(text, QStringLiteral("Select All with Same Property"));
    EXPECT_EQ(Selected(), (std::vector<Element*>{&third}));
    EXPECT_EQ(UndoStackPosition(*editor), position);

    // Chosen: the fabrics holding 2, and nothing else, as one selection record.
    AnswerContextMenu(true);
    QTest::mouseClick(control, Qt::RightButton, {}, caption);
    const std::vector<Element*> matching{&first, &second};
    EXPECT_EQ(Selected(), matching);
    ASSERT_EQ(UndoStackPosition(*editor), position + 1);
    editor->Undo();
    EXPECT_EQ(Selected(), (std::vector<Element*>{&third}));
    editor->Redo();
    EXPECT_EQ(Selected(), matching);

    // The same elements already selected: no record.
    AnswerContextMenu(true);
    QTest::mouseClick(control, Qt::RightButton, {}, caption);
    EXPECT_EQ(Selected(), matching);
    EXPECT_EQ(UndoStackPosition(*editor), position + 1);

    // A control with list accessors offers no menu: the selection stays and no popup comes up.
    control->listGetter = RollPreset;
    Library::DeselectAll();
    QTest::mouseClick(control, Qt::RightButton, {}, caption);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(control->edits, 0);
    EXPECT_EQ(Presets({&first, &second, &third}), (std::vector<int>{2, 2, 5}));
}

} // namespace
