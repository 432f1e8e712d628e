// The decimal, whole-number and text rows of pattern pieces as a person uses them: the particle
// distance refuses 0 with a message and otherwise reaches the piece and its twin as one step that
// asks for the cloth's rebuild; the layer spin box follows the program's spin-box keys, focus and
// wheel rules; the face count display never writes; "Select All with Same Property" selects the
// pieces whose value equals the shown one exactly. Driven with real mouse, key and wheel events.
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PropertyEditorUtil.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/properties/VLSpinboxT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtGui/QWheelEvent>
#include <QtCore/QScopeGuard>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

using namespace Velira;
using namespace WidgetShots;

namespace PatternValueControlsTestDetail {

unsigned PieceLayer(const Pattern& piece)
{
    return static_cast<unsigned>(piece.Layer);
}
void SetPieceLayer(Pattern& piece, unsigned layer)
{
    piece.SetLayer(static_cast<qint32>(layer));
}

class PatternValuesPage : public QWidget, public PropertyEditorUtil
{
public:
    PatternValuesPage()
    {
        SetupBaseLayout(this, QStringLiteral("PatternValuesPage"), true);
        // Level 5: a new particle distance re-meshes the piece and recreates its cloth.
        particleDistance =
            new VLDoubleSpinboxT<Pattern, float>(&Pattern::SetMeshResolution, &Pattern::GetMeshResolution, false,
                                                 QStringLiteral("Particle Distance (mm)"), true, 5, this);
        particleDistance->spinBox->setDecimals(1);
        particleDistance->spinBox->setRange(0, 100);
        layer = new VLSpinboxT<Pattern, unsigned>(SetPieceLayer, PieceLayer, QStringLiteral("Layer"), this);
        layer->includeTwins = false;
        faceCount = new VLEditorT<Pattern, QString>(
            [](const Pattern& piece) { return QString::number(piece.m_LineList.size()); }, QStringLiteral("Face Count"),
            this);
        faceCount->editable = false;
        faceCount->normalColorWhenReadOnly = true;
        AddPropertyItem(particleDistance, baseLayout, true);
        AddPropertyItem(layer, baseLayout, true);
        AddPropertyItem(faceCount, baseLayout, true);
        AddSpacerLayout(baseLayout);
    }
    VLDoubleSpinboxT<Pattern, float>* particleDistance = nullptr;
    VLSpinboxT<Pattern, unsigned>* layer = nullptr;
    VLEditorT<Pattern, QString>* faceCount = nullptr;
};

// A wheel turn over the widget, delivered as the window system delivers it.
void Wheel(QWidget* widget, int delta)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

QLineEdit* LineOf(QAbstractSpinBox* box)
{
    return box->findChild<QLineEdit*>();
}

class PatternValueControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        Library::DeselectAll();
        left.SetTwin(&right);
        ShowActive(page, QSize(300, 200));
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        left.SetTwin(nullptr);
        Library::DeselectAll();
        editor->RemoveGarmentUndoRecords();
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }

    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    Pattern left{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    Pattern right{std::vector<vec2>{{0, 0}, {-100, 0}, {-100, 100}, {0, 100}}};
    Pattern other{std::vector<vec2>{{200, 0}, {300, 0}, {300, 100}}};
    PatternValuesPage page;
    int start = 0;
};

} // namespace PatternValueControlsTestDetail

using namespace PatternValueControlsTestDetail;

TEST_F(PatternValueControls, ZeroIsRefusedAndADistanceReachesTheTwinAsOneRebuildingStep)
{
    VeliraTest::RecordingMessageBoxService boxes;
    left.SetMeshResolution(20.f);
    right.SetMeshResolution(20.f);
    page.SetTargetElements({&left});
    QDoubleSpinBox* box = page.particleDistance->spinBox;
    EXPECT_DOUBLE_EQ(box->value(), 20.0);

    // 0: the message, the box back at its value, nothing written or recorded.
    TypeAndCommit(box, QStringLiteral("0"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.front().request.text, QStringLiteral("Input a value higher than 0."));
    EXPECT_DOUBLE_EQ(box->value(), 20.0);
    EXPECT_FLOAT_EQ(left.GetMeshResolution(), 20.f);
    EXPECT_EQ(Steps(), 0);

    TypeAndCommit(box, QStringLiteral("25"));
    EXPECT_FLOAT_EQ(left.GetMeshResolution(), 25.f);
    EXPECT_FLOAT_EQ(right.GetMeshResolution(), 25.f) << "the twin follows";
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(editor->GetSyncLevel(false, UndoStackPosition(*editor)), 5);
    EXPECT_EQ(boxes.shown.size(), 1u);

    editor->Undo();
    EXPECT_FLOAT_EQ(left.GetMeshResolution(), 20.f);
    EXPECT_FLOAT_EQ(right.GetMeshResolution(), 20.f);
    editor->Redo();
    EXPECT_FLOAT_EQ(right.GetMeshResolution(), 25.f);
}

// The spin box takes the wheel only after a click into it and gives it back when the pointer
// leaves; each notch is its own step; Escape brings back the focus-in value as an edit; the twin
// is left alone because the layer row excludes twins.
TEST_F(PatternValueControls, TheLayerBoxFollowsTheSpinBoxKeysFocusAndWheelRules)
{
    left.SetLayer(1);
    right.SetLayer(1);
    page.SetTargetElements({&left});
    QSpinBox* box = page.layer->spinBox;
    QLineEdit* line = LineOf(box);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(box->value(), 1);
    EXPECT_EQ(box->maximum(), 99);
    EXPECT_TRUE(page.layer->lbNone->isVisible());

    // Not clicked into yet: the wheel changes nothing.
    Wheel(box, 120);
    EXPECT_EQ(box->value(), 1);
    EXPECT_EQ(Steps(), 0);

    // The first click selects the number and arms the wheel, the second places the cursor.
    QTest::mouseClick(line, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));
    EXPECT_EQ(line->selectedText(), QStringLiteral("1"));
    EXPECT_TRUE(page.layer->lbEdit->isVisible());
    EXPECT_FALSE(page.layer->lbNone->isVisible());
    QTest::mouseClick(line, Qt::LeftButton);
    EXPECT_FALSE(line->hasSelectedText());

    // Whole notches step and apply at once, each its own step; half a notch does nothing.
    Wheel(box, 120);
    EXPECT_EQ(left.Layer, 2);
    Wheel(box, 120);
    EXPECT_EQ(left.Layer, 3);
    EXPECT_EQ(Steps(), 2);
    Wheel(box, 60);
    EXPECT_EQ(left.Layer, 3);
    EXPECT_EQ(right.Layer, 1) << "the layer row leaves the twin";
    EXPECT_EQ(Steps(), 2);

    // Escape: the value from the focus-in, applied like any edit.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->value(), 1);
    EXPECT_EQ(left.Layer, 1);
    EXPECT_EQ(Steps(), 3);

    // The pointer leaving disarms the wheel.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(box, &leave);
    Wheel(box, 120);
    EXPECT_EQ(left.Layer, 1);

    // Return on the unchanged value of a single piece records nothing and moves the focus on.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(Steps(), 3);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_TRUE(page.layer->lbNone->isVisible());

    // A typed value above the range is kept within it.
    TypeAndCommit(box, QStringLiteral("150"));
    EXPECT_LE(left.Layer, 99);

    for (int step = Steps(); step > 0; --step)
        editor->Undo();
    EXPECT_EQ(left.Layer, 1);
}

// Mixed layers: the caption and the number keep the differing-values colour while the box is
// edited and after; Return on the shown value writes it to both pieces as one step. The face count
// display is read-only and keeps the normal caption colour although the pieces differ.
TEST_F(PatternValueControls, MixedValuesKeepTheirColourAndReturnWritesTheShownOne)
{
    left.SetLayer(1);
    other.SetLayer(2);
    page.SetTargetElements({&left, &other});
    auto* first = dynamic_cast<Pattern*>(page.GetTargetElements().front());
    ASSERT_NE(first, nullptr);
    QSpinBox* box = page.layer->spinBox;
    EXPECT_EQ(box->value(), first->Layer);
    EXPECT_TRUE(page.layer->label->styleSheet().contains(kError.name()));

    VLEditorT<Pattern, QString>* faces = page.faceCount;
    EXPECT_EQ(faces->ui.lineEdit->text(), QString::number(first->m_LineList.size()));
    EXPECT_TRUE(faces->ui.lineEdit->isReadOnly());
    EXPECT_TRUE(faces->ui.label->styleSheet().contains(kNormal.name()));
    QTest::mouseClick(faces->ui.lineEdit, Qt::LeftButton);
    QTest::keyClicks(faces->ui.lineEdit, QStringLiteral("99"));
    EXPECT_EQ(faces->ui.lineEdit->text(), QString::number(first->m_LineList.size()));

    const QImage shot = Grab(&page, QStringLiteral("pattern-values-mixed-layers"));
    EXPECT_EQ(shot.size(), page.size() * page.devicePixelRatio());
    EXPECT_GE(DistinctColours(shot, shot.rect()), 3);
    EXPECT_GT(PixelsNear(shot, AreaIn(&page, page.layer->label), kError, 40), 0);
    EXPECT_GT(PixelsNear(shot, AreaIn(&page, faces->ui.label), kNormal, 40), 0);
    EXPECT_EQ(PixelsNear(shot, AreaIn(&page, faces->ui.label), kError, 40), 0);

    QTest::mouseClick(LineOf(box), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));
    EXPECT_TRUE(box->styleSheet().contains(kError.name())) << box->styleSheet().toStdString();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(box->styleSheet().contains(kError.name())) << box->styleSheet().toStdString();
    EXPECT_EQ(left.Layer, first->Layer);
    EXPECT_EQ(other.Layer, first->Layer);
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_EQ(left.Layer, 1);
    EXPECT_EQ(other.Layer, 2);
}

// The shown value is the box's, rounded to its one decimal: 20.04 shows as 20.0, and the pieces
// holding exactly 20 are selected, not the one holding 20.04.
TEST_F(PatternValueControls, SelectAllWithSamePropertySelectsThePiecesOfTheShownValueExactly)
{
    Pattern equal{std::vector<vec2>{{0, 200}, {100, 200}, {100, 300}}};
    // A piece no garment lists (one an undo record keeps), holding 20 as well: never picked.
    Pattern gone{std::vector<vec2>{{0, 400}, {100, 400}, {100, 500}}};
    gone.SetMeshResolution(20.f);
    const std::size_t listed = editor->patterns.size();
    for (Pattern* garmentPiece : {&left, &right, &equal, &other})
        editor->patterns.push_back(garmentPiece);
    const auto unlisted = qScopeGuard([this, listed] { editor->patterns.resize(listed); });
    left.SetMeshResolution(20.f);
    right.SetMeshResolution(25.f);
    equal.SetMeshResolution(20.f);
    other.SetMeshResolution(20.04f);
    page.SetTargetElements({&other});
    ASSERT_FLOAT_EQ(page.particleDistance->GetValue(), 20.f);
    right.Select();
    VLDoubleSpinboxT<Pattern, float>* control = page.particleDistance;
    const QPoint caption = control->label->geometry().center() + control->frame->pos();

    // A left click and a dismissed menu change nothing.
    QTest::mouseClick(control, Qt::LeftButton, {}, caption);
    AnswerContextMenu(false);
    QTest::mouseClick(control, Qt::RightButton, {}, caption);
    EXPECT_TRUE(right.IsSelected());
    EXPECT_EQ(Steps(), 0);

    AnswerContextMenu(true);
    QTest::mouseClick(control, Qt::RightButton, {}, caption);
    EXPECT_TRUE(left.IsSelected());
    EXPECT_TRUE(equal.IsSelected());
    EXPECT_FALSE(other.IsSelected()) << "20.04 is not the shown 20.0";
    EXPECT_FALSE(right.IsSelected());
    EXPECT_FALSE(gone.IsSelected()) << "a piece of no garment";
    EXPECT_EQ(Steps(), 1);

    // Again: the same selection, no step.
    AnswerContextMenu(true);
    QTest::mouseClick(control, Qt::RightButton, {}, caption);
    EXPECT_TRUE(left.IsSelected());
    EXPECT_EQ(Steps(), 1);

    editor->Undo();
    EXPECT_TRUE(right.IsSelected());
    EXPECT_FALSE(left.IsSelected());
}

// The combo's form with both flags: a recorded choice asks for the level given, an unrecorded one
// is written all the same and leaves the undo stack alone.
TEST_F(PatternValueControls, TheComboFlagsDecideWhetherAndHowAChoiceIsRecorded)
{
    struct Case
    {
        bool recordUndo;
        int level;
        int steps;
    };
    for (const Case& c : {Case{true, 5, 1}, Case{false, 0, 0}}) {
        SCOPED_TRACE(c.recordUndo ? "recorded" : "not recorded");
        left.SetLayer(0);
        right.SetLayer(0);
        PatternValuesPage host;
        auto* combo = new VLComboBoxT<Pattern, int>([](Pattern& piece, int layer) { piece.SetLayer(layer); },
                                                    [](const Pattern& piece) { return piece.Layer; },
                                                    [](const Pattern&) {
                                                        return QStringList{QStringLiteral("0"), QStringLiteral("1")};
                                                    },
                                                    QStringLiteral("Mesh Type"), c.recordUndo, c.level, &host);
        host.AddPropertyItem(combo, host.GetBaseLayout(), true);
        ShowActive(host, QSize(300, 240));
        host.SetTargetElements({&left});
        const int before = UndoStackPosition(*editor);

        combo->comboBox->setFocus();
        QTest::keyClick(combo->comboBox, Qt::Key_Down);
        EXPECT_EQ(left.Layer, 1);
        EXPECT_EQ(right.Layer, 1) << "the twin follows";
        ASSERT_EQ(UndoStackPosition(*editor) - before, c.steps);
        if (c.steps > 0) {
            EXPECT_EQ(editor->GetSyncLevel(false, UndoStackPosition(*editor)), c.level);
        }
    }
}
