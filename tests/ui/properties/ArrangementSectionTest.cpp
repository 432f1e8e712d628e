// The arrangement section of the pattern page standing alone, as a person uses it: two pieces lying
// on a point of the library show the point and the rows of the group; typing or dragging a
// position or offset moves the group together as one undo step and undo puts every piece back;
// another point, a shape style and an orientation are chosen per piece (their twins follow); a
// piece on no point shows only the point row. Driven with real mouse and key events.
#include "support/WidgetShots.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/ArrangementPropertyWidget.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLSpinSliderListT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

#include <cmath>

using namespace Velira;
using namespace WidgetShots;

namespace ArrangementSectionTestDetail {

// Indices into GetAssignedPointRows(), so the order here has to follow the order in which the
// section returns its rows. The point row is not among them; it is reached through
// GetPointCombo().
enum SectionRow
{
    kShapeStyleRow = 0,
    kPositionXRow = 1,
    kPositionYRow = 2,
    kOffsetRow = 3,
    kOrientationRow = 4
};

// A 100 x 100 piece meshed as two triangles over its corners, so that placing it moves its 3D mesh.
void MeshCorners(Pattern& piece, float x)
{
    // x is the left edge and has to match the piece's outline: 0 for a, 150 for b and -150 for
    // aTwin.
    piece.vertexCount = 4;
    piece.positions = {{x, 0}, {x + 100, 0}, {x + 100, 100}, {x, 100}};
    piece.triangleCount = 2;
    piece.triangles = {0, 1, 2, 0, 2, 3};
    // Four vertices with three coordinates each, all zero until the piece is placed on a point.
    piece.positions3D.assign(12, 0.f);
}

// A piece laid on the point, then shifted on it by the given position X and offset.
void LayOn(Pattern& piece, const Arrangement& point, float positionX, float offset)
{
    // Works on a copy, so the library's point keeps its own place. The copy still carries the
    // point's name, by which the section finds the point a piece lies on.
    Arrangement shifted(point);
    shifted.positionX = positionX;
    shifted.offset = offset;
    piece.SetArrangementPoint(shifted);
}

// The largest difference in a single coordinate, not a distance between vertices. Lists of
// different length give 1e9, so a mesh that changed its size cannot pass for one that is back in
// its place.
float Farthest(const std::vector<float>& a, const std::vector<float>& b)
{
    float farthest = 0.f;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        farthest = std::max(farthest, std::abs(a[i] - b[i]));
    return a.size() == b.size() ? farthest : 1e9f;
}

// Lays a, its twin and b on the point Front and binds the section to a and b only; aTwin is never
// bound, so what an edit does to it came through a. The order of the members matters: destruction
// runs backwards, so the section goes before the pieces it shows, and the pieces go before the
// cloth controller that places them.
class ArrangementSection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        Library::DeselectAll();
        auto* torso = new Pan;
        torso->name = QStringLiteral("Torso");
        torso->radiusX = torso->radiusY = 150.f;
        torso->height = 600.f;
        // The radii are written straight to the fields, so the outline derived from them is
        // rebuilt by hand.
        torso->RebuildOutline();
        front = new Arrangement;
        front->name = QStringLiteral("Front");
        front->volumeName = torso->name;
        back = new Arrangement;
        back->name = QStringLiteral("Back");
        back->volumeName = torso->name;
        // Differs from Front in position and offset, so that a change of point can be seen in the
        // rows: Y 0.2 shows 0.2 * 100 + 50 = 70 and offset 40 shows 50 + 40 / 2 = 70.
        back->positionX = 0.5f;
        back->positionY = 0.2f;
        back->offset = 40.f;
        Library::SetCurrentPans({torso});
        // This order gives the point combo its items: 0 is Front, 1 is Back, and 2 is the added
        // "not assigned".
        Library::SetCurrentArrangements({front, back});

        MeshCorners(a, 0.f);
        MeshCorners(b, 150.f);
        MeshCorners(aTwin, -150.f);
        a.SetTwin(&aTwin);
        // One point with different shifts: the mean position X is (0.1 + 0.3) / 2 = 0.2 and the
        // mean offset (10 + 30) / 2 = 20. The twin is laid separately, mirrored to -0.1.
        LayOn(a, *front, 0.1f, 10.f);
        LayOn(b, *front, 0.3f, 30.f);
        LayOn(aTwin, *front, -0.1f, 10.f);

        section.resize(300, 250);
        section.move(60, 60);
        // The list ends with a. Where a row shows one piece's value instead of a mean, it is a's,
        // the last in the list.
        section.SetTargetElements({&b, &a});
        section.activateWindow();
        // A widget has the keyboard focus only in an active window, and the tests type into the
        // spin boxes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&section));
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        // aTwin is destroyed before a, so a has to let go of it first.
        a.SetTwin(nullptr);
        editor->RemoveGarmentUndoRecords();
        Library::SetCurrentArrangements({});
        Library::SetCurrentPans({});
    }

    // Falls again with each undo, so 0 after an edit means that everything recorded has been taken
    // back.
    int Steps() const { return UndoStackPosition(*editor) - start; }
    VLPropertyItem* Row(SectionRow row) const { return section.GetAssignedPointRows()[row]; }
    template <typename Control>
    Control* ControlOf(SectionRow row) const
    {
        return Row(row)->findChild<Control*>();
    }
    QSpinBox* SpinOf(SectionRow row) const { return Row(row)->findChild<QSpinBox*>(QStringLiteral("spinBox")); }
    QSlider* SliderOf(SectionRow row) const { return Row(row)->findChild<QSlider*>(QStringLiteral("hSlider")); }
    // Not the opposite of RowsHidden(): when only some rows are visible both return false, so a
    // test has to assert the one it means. isVisible() also needs the section itself to be shown.
    bool RowsShown() const
    {
        bool all = true;
        for (VLPropertyItem* row : section.GetAssignedPointRows())
            all = all && row->isVisible();
        return all;
    }
    bool RowsHidden() const
    {
        bool none = true;
        for (VLPropertyItem* row : section.GetAssignedPointRows())
            none = none && !row->isVisible();
        return none;
    }
    // Types the number into the spin box of the row and confirms it with Return.
    void Type(SectionRow row, const QString& number)
    {
        // The click puts the cursor into the field, Ctrl+A marks the old number so that the typed
        // one replaces it instead of being added to it, and Return commits the result.
        QSpinBox* spin = SpinOf(row);
        QLineEdit* edit = spin->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, edit->height() / 2));
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, number);
        QTest::keyClick(spin, Qt::Key_Return);
    }
    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    // The program's cloth controller, through which pieces are placed.
    ClothController cloth;
    ScopedService<IPatternClothLink> clothLink{&cloth};
    Arrangement* front = nullptr;
    Arrangement* back = nullptr;
    Pattern a{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    Pattern b{std::vector<vec2>{{150, 0}, {250, 0}, {250, 100}, {150, 100}}};
    Pattern aTwin{std::vector<vec2>{{-150, 0}, {-50, 0}, {-50, 100}, {-150, 100}}};
    ArrangementPropertyWidget section{nullptr};
    int start = 0;
};

} // namespace ArrangementSectionTestDetail

using namespace ArrangementSectionTestDetail;

TEST_F(ArrangementSection, TwoPiecesOnAPointShowThePointAndTheGroupsValues)
{
    QComboBox* point = section.GetPointCombo()->comboBox;
    EXPECT_TRUE(section.isVisible());
    ASSERT_EQ(point->count(), 3);
    EXPECT_EQ(point->itemText(2), QStringLiteral("not assigned"));
    EXPECT_EQ(point->currentText(), QStringLiteral("Front"));
    EXPECT_TRUE(RowsShown());
    // Means over the two pieces: position X 0.2 shows 70, offset 20 shows 60; no turn shows 180.
    EXPECT_EQ(SpinOf(kPositionXRow)->value(), 70);
    EXPECT_EQ(SliderOf(kPositionXRow)->value(), 70);
    EXPECT_EQ(SpinOf(kPositionYRow)->value(), 50);
    EXPECT_EQ(SpinOf(kOffsetRow)->value(), 60);
    EXPECT_EQ(SpinOf(kOrientationRow)->value(), 180);
    // A page step turns the pieces by 36 degrees, while 10 on the offset slider is 20 mm, as one
    // slider value stands for 2 mm.
    EXPECT_EQ(SliderOf(kOrientationRow)->pageStep(), 36);
    EXPECT_EQ(SliderOf(kOffsetRow)->pageStep(), 10);
    // The item index is the enum value itself, so the combo's items have to stand in the enum's
    // order.
    EXPECT_EQ(ControlOf<QComboBox>(kShapeStyleRow)->currentIndex(), static_cast<int>(a.GetArrangementType()));
    // One group, one value: the group's caption never takes the differing colour.
    const QString normal = QStringLiteral("color: %1;").arg(kNormal.name());
    EXPECT_EQ(Row(kPositionXRow)->findChild<QLabel*>(QStringLiteral("label"))->styleSheet(), normal);
    EXPECT_EQ(Row(kOffsetRow)->findChild<QLabel*>(QStringLiteral("label"))->styleSheet(), normal);

    const QImage shot = Grab(&section, QStringLiteral("arrangement-section"));
    ASSERT_EQ(shot.size(), section.size());
    // A blank control would show little more than its fill and a frame, so more than two colours
    // stand for painted content.
    EXPECT_GT(DistinctColours(shot, AreaIn(&section, point)), 2) << "the combo shows its text";
    EXPECT_GT(DistinctColours(shot, AreaIn(&section, SliderOf(kOffsetRow))), 2) << "the offset slider is painted";
    const QRect caption = AreaIn(&section, Row(kPositionXRow)->findChild<QLabel*>(QStringLiteral("label")));
    EXPECT_GT(PixelsNear(shot, caption, kNormal), 10) << "the caption in the normal colour";
    EXPECT_EQ(PixelsNear(shot, caption, kError), 0);
}

TEST_F(ArrangementSection, TypedPositionAndOffsetMoveTheGroupTogetherAsOneStepEach)
{
    // Copied before the first edit, as placing the pieces again overwrites their meshes.
    const std::vector<float> aPlaced = a.positions3D;
    const std::vector<float> bPlaced = b.positions3D;

    Type(kPositionXRow, QStringLiteral("60"));
    // The mean becomes 0.1: both pieces move by -0.1, keeping their distance; the twin stays.
    EXPECT_NEAR(a.arrangement.positionX, 0.0f, 1e-5f);
    EXPECT_NEAR(b.arrangement.positionX, 0.2f, 1e-5f);
    EXPECT_NEAR(aTwin.arrangement.positionX, -0.1f, 1e-6f);
    EXPECT_GT(Farthest(a.positions3D, aPlaced), 1.f) << "the piece was placed again";
    EXPECT_EQ(Steps(), 1);

    // (70 - 50) * 2 = 40 is 20 above the old mean, so each piece gains 20: 10 becomes 30 and 30
    // becomes 50.
    Type(kOffsetRow, QStringLiteral("70"));
    // The mean offset becomes 40.
    EXPECT_NEAR(a.arrangement.offset, 30.f, 1e-4f);
    EXPECT_NEAR(b.arrangement.offset, 50.f, 1e-4f);
    EXPECT_EQ(Steps(), 2);
    EXPECT_EQ(a.arrangement.name, QStringLiteral("Front")) << "the pieces stay on their point";

    editor->Undo();
    EXPECT_NEAR(a.arrangement.offset, 10.f, 1e-4f);
    EXPECT_NEAR(b.arrangement.offset, 30.f, 1e-4f);
    editor->Undo();
    EXPECT_NEAR(a.arrangement.positionX, 0.1f, 1e-5f);
    EXPECT_NEAR(b.arrangement.positionX, 0.3f, 1e-5f);
    EXPECT_LT(Farthest(a.positions3D, aPlaced), 1e-2f) << "every piece is back where it lay";
    EXPECT_LT(Farthest(b.positions3D, bPlaced), 1e-2f);
    // Redo starts with the older of the two undone steps, the one for position X; the offset stays
    // undone.
    editor->Redo();
    EXPECT_NEAR(a.arrangement.positionX, 0.0f, 1e-5f);
    EXPECT_NEAR(b.arrangement.positionX, 0.2f, 1e-5f);
}

TEST_F(ArrangementSection, ADraggedOffsetIsWrittenLiveAndRecordedOnceAtTheRelease)
{
    QSlider* slider = SliderOf(kOffsetRow);
    // QSlider::initStyleOption() is protected, so the option is filled by hand with what the style
    // needs to tell where the handle lies. The press has to hit the handle, or no drag begins.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = slider->value();
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, handle.center());
    ASSERT_TRUE(slider->isSliderDown()) << "the press took the handle";
    const int y = handle.center().y();
    // Runs to the left in steps of 10 pixels, each move reporting the left button as held. The
    // value starts at 60 and must fall below 30, so the drag is clearly more than a twitch.
    for (int x = handle.center().x(); x > 5; x -= 10) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), slider->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    const int dragged = slider->value();
    ASSERT_LT(dragged, 30);
    EXPECT_EQ(SpinOf(kOffsetRow)->value(), dragged);
    // A drag that ends at 20, for instance, must already have written a mean of (20 - 50) * 2 =
    // -60, although no step is recorded yet.
    const float mean = (a.arrangement.offset + b.arrangement.offset) / 2.f;
    EXPECT_NEAR(mean, (dragged - 50) * 2.f, 1e-3f) << "written while dragging";
    EXPECT_NEAR(b.arrangement.offset - a.arrangement.offset, 20.f, 1e-3f);
    EXPECT_EQ(Steps(), 0);
    // The release records one step for the whole drag, so undo returns to the 10 and 30 of the
    // press and not to a value in between.
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(5, y));
    EXPECT_EQ(Steps(), 1);

    editor->Undo();
    EXPECT_NEAR(a.arrangement.offset, 10.f, 1e-3f) << "back to the value at the press";
    EXPECT_NEAR(b.arrangement.offset, 30.f, 1e-3f);
    EXPECT_EQ(Steps(), 0);
}

TEST_F(ArrangementSection, AnotherPointAShapeStyleAndAnOrientationReachThePiecesAndTheTwin)
{
    // Unlike a typed position, which leaves the twin where it is, this choice also reaches aTwin
    // through a.
    ChooseComboItem(section.GetPointCombo()->comboBox, 1);
    for (const Pattern* piece : {&a, &b, &aTwin}) {
        EXPECT_EQ(piece->arrangement.name, QStringLiteral("Back"));
        EXPECT_FLOAT_EQ(piece->arrangement.offset, 40.f) << "the point's own place";
    }
    EXPECT_TRUE(RowsShown());
    EXPECT_EQ(SpinOf(kOffsetRow)->value(), 70) << "the rows show the new point at once";
    EXPECT_EQ(SpinOf(kPositionYRow)->value(), 70);
    EXPECT_EQ(Steps(), 1);

    const auto style = a.GetArrangementType();
    // Whichever style a starts with, this is a different one, so the choice is a real change and
    // gives a step.
    const auto other = style == Arrangement::Flat ? Arrangement::Curved : Arrangement::Flat;
    ChooseComboItem(ControlOf<QComboBox>(kShapeStyleRow), static_cast<int>(other));
    for (const Pattern* piece : {&a, &b, &aTwin})
        EXPECT_EQ(piece->GetArrangementType(), other);
    EXPECT_EQ(Steps(), 2);

    // The row shows the angle plus 180, so 270 stands for 90 degrees.
    Type(kOrientationRow, QStringLiteral("270"));
    for (const Pattern* piece : {&a, &b, &aTwin})
        EXPECT_FLOAT_EQ(piece->arrangement.orientation, 90.f);
    EXPECT_EQ(Steps(), 3);

    // Assigning a point keeps each piece's own shape style and orientation.
    ChooseComboItem(section.GetPointCombo()->comboBox, 0);
    EXPECT_EQ(a.arrangement.name, QStringLiteral("Front"));
    EXPECT_EQ(a.GetArrangementType(), other);
    EXPECT_FLOAT_EQ(a.arrangement.orientation, 90.f);

    // Four steps are taken back in turn: the point Front, the orientation, the style and the point
    // Back. The twin is checked on the way because undo has to restore it along with the bound
    // pieces.
    editor->Undo();
    editor->Undo();
    EXPECT_FLOAT_EQ(aTwin.arrangement.orientation, 0.f);
    editor->Undo();
    EXPECT_EQ(aTwin.GetArrangementType(), style);
    editor->Undo();
    EXPECT_EQ(b.arrangement.name, QStringLiteral("Front"));
    EXPECT_EQ(Steps(), 0);
}

TEST_F(ArrangementSection, APieceOnNoPointShowsOnlyThePointRow)
{
    // A point renamed in the library no longer matches its pieces' copies, until a point of that
    // name is there again.
    front->name = QStringLiteral("Front renamed");
    // Binding the pieces again makes the section look up their point by name, and no point in the
    // library is called "Front" at this moment.
    section.SetTargetElements({&a, &b});
    EXPECT_EQ(section.GetPointCombo()->comboBox->currentText(), QStringLiteral("not assigned"));
    EXPECT_TRUE(RowsHidden());
    EXPECT_TRUE(section.GetPointCombo()->ownerItem->isVisible());
    // Laid out at its own height, as the pattern page nests it.
    QCoreApplication::processEvents();
    // The hidden rows must have left the layout before sizeHint() is read, or the section would be
    // sized for rows that do not show.
    section.layout()->activate();
    section.resize(section.width(), section.sizeHint().height());
    const QImage shot = Grab(&section, QStringLiteral("arrangement-section-not-assigned"));
    EXPECT_LT(shot.height(), 60) << "one row";
    EXPECT_GT(DistinctColours(shot, AreaIn(&section, section.GetPointCombo()->comboBox)), 2);
    front->name = QStringLiteral("Front");
    section.SetTargetElements({&a, &b});
    EXPECT_TRUE(RowsShown());

    // Choosing "not assigned" gives the pieces the default point and hides the other rows at once.
    ChooseComboItem(section.GetPointCombo()->comboBox, 2);
    EXPECT_EQ(a.arrangement.name, QStringLiteral("Arrangement Point"));
    EXPECT_TRUE(b.arrangement.volumeName.isEmpty());
    EXPECT_TRUE(RowsHidden());
    // The value behind "not assigned" is -1, not its item index 2.
    EXPECT_EQ(section.GetPointCombo()->GetValue(), -1);
    EXPECT_EQ(Steps(), 1);

    // An empty selection hides the section; a first element that is no piece changes nothing.
    section.SetTargetElements({});
    EXPECT_FALSE(section.isVisible());
    Element first;
    Pattern later{std::vector<vec2>{{0, 0}, {10, 0}, {10, 10}}};
    // The plain Element stands at the end of the list, the place that counts as first here. The
    // section becomes visible again, but its point row is not bound to the new list.
    section.SetTargetElements({&later, &first});
    EXPECT_TRUE(section.isVisible());
    ASSERT_FALSE(section.GetPointCombo()->targetElements.empty());
    EXPECT_EQ(section.GetPointCombo()->targetElements.front(), &a) << "the point row keeps its pieces";
}

TEST_F(ArrangementSection, TheGroupRowsShowTheirMeansTruncated)
{
    struct Case
    {
        float positionX; // of both pieces
        float offset;
        float orientation;
        // Cut toward zero before the middle is added: -0.005 * 100 = -0.5 becomes 0 and shows 50,
        // not 49, and -0.127 gives -12 and shows 38. The orientation goes the same way, so -0.5
        // shows 180.
        int shownX;
        // Cut only after the middle is added, unlike position X: -1.5 gives 50 - 0.75 = 49.25 and
        // shows 49.
        int shownOffset;
        int shownOrientation;
    };
    const Case cases[] = {
        {0.005f, 1.5f, 0.5f, 50, 50, 180},
        {-0.005f, -1.5f, -0.5f, 50, 49, 180},
        {0.127f, 100.f, 90.f, 62, 100, 270},
        {-0.127f, -100.f, -180.f, 38, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.positionX);
        // Both pieces get the same values, so each mean is the value in the table. These direct
        // calls record no undo step, so the two steps counted at the end are the typed number and
        // the wheel.
        for (Pattern* piece : {&a, &b}) {
            LayOn(*piece, *front, c.positionX, c.offset);
            piece->SetArrangementOrientation(c.orientation);
        }
        section.SetTargetElements({&a, &b});
        EXPECT_EQ(SpinOf(kPositionXRow)->value(), c.shownX);
        EXPECT_EQ(SpinOf(kOffsetRow)->value(), c.shownOffset);
        EXPECT_EQ(SpinOf(kOrientationRow)->value(), c.shownOrientation);
    }
    // A wheel notch on the armed number is one step of its own.
    Type(kPositionXRow, QStringLiteral("40"));
    QSpinBox* spin = SpinOf(kPositionXRow);
    // An angle delta of 120 is one notch of a usual wheel: 40 becomes 41, and (41 - 50) / 100 =
    // -0.09.
    QWheelEvent wheel(QPointF(5, 5), spin->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(spin, &wheel);
    EXPECT_EQ(spin->value(), 41);
    EXPECT_NEAR((a.arrangement.positionX + b.arrangement.positionX) / 2.f, -0.09f, 1e-5f);
    EXPECT_EQ(Steps(), 2);
}

TEST_F(ArrangementSection, PiecesOnDifferentPointsShowTheFirstOnesPointInTheDifferingColour)
{
    // Index 1 is Back, whose offset of 40 b takes over, while a stays on Front with its 10.
    b.SetArrangementPointByIndex(1);
    b.SetArrangementOrientation(45.f);
    section.SetTargetElements({&b, &a});
    const QString differing = QStringLiteral("color: %1;").arg(kError.name());
    EXPECT_EQ(section.GetPointCombo()->comboBox->currentText(), QStringLiteral("Front"));
    EXPECT_EQ(section.GetPointCombo()->label->styleSheet(), differing);
    // Orientation is a value of each piece and not of the group, so the row shows a's 0 as 180
    // instead of a mean of 0 and 45, and the colour tells that b differs.
    EXPECT_EQ(SpinOf(kOrientationRow)->value(), 180) << "the first piece's orientation";
    EXPECT_EQ(Row(kOrientationRow)->findChild<QLabel*>(QStringLiteral("label"))->styleSheet(), differing);
    // The group's offset: (10 + 40) / 2 shows 62.
    EXPECT_EQ(SpinOf(kOffsetRow)->value(), 62);
    // A group row has one value, the mean, so it has nothing to differ from even when the pieces
    // lie on different points.
    EXPECT_NE(Row(kOffsetRow)->findChild<QLabel*>(QStringLiteral("label"))->styleSheet(), differing);
}

TEST_F(ArrangementSection, SelectAllWithSamePropertyOnAGroupRowOnlyClearsTheSelection)
{
    a.Select();
    b.Select();
    QLabel* caption = Row(kPositionXRow)->findChild<QLabel*>(QStringLiteral("label"));
    QString action;
    // Set up before the click, because the menu opens while the right click is being handled.
    AnswerContextMenu(true, &action);
    QTest::mouseClick(caption, Qt::RightButton, {}, QPoint(5, caption->height() / 2));
    EXPECT_EQ(action, QStringLiteral("Select All with Same Property"));
    EXPECT_TRUE(Selected().empty()) << "no element is a group of pieces";
    // The two Select() calls were not recorded, so the one step is the menu's, and undoing it
    // selects both pieces again.
    EXPECT_EQ(Steps(), 1) << "the selection change is one step";
    editor->Undo();
    EXPECT_TRUE(a.IsSelected());
    EXPECT_TRUE(b.IsSelected());
}

TEST_F(ArrangementSection, KeysOnTheGroupSliderAreAStepEachAndOtherElementsAreLeftAlone)
{
    // The slider's page step moves the group as one undo step, which undo gives back.
    QSlider* slider = SliderOf(kPositionXRow);
    slider->setFocus();
    // A page step of 10 takes the slider from 70 to 80 and the mean from 0.2 to 0.3, so each piece
    // moves by 0.1.
    QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_EQ(slider->value(), 80);
    EXPECT_EQ(SpinOf(kPositionXRow)->value(), 80);
    EXPECT_NEAR(a.arrangement.positionX, 0.2f, 1e-5f);
    EXPECT_NEAR(b.arrangement.positionX, 0.4f, 1e-5f);
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_NEAR(a.arrangement.positionX, 0.1f, 1e-5f);
    EXPECT_NEAR(b.arrangement.positionX, 0.3f, 1e-5f);
    editor->Redo();
    EXPECT_NEAR(a.arrangement.positionX, 0.2f, 1e-5f);

    // Return on the unchanged number writes nothing.
    QSpinBox* spin = SpinOf(kOffsetRow);
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, edit->height() / 2));
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(Steps(), 1);

    // Bound with another element before the piece, the control moves the piece alone.
    auto* offset = dynamic_cast<VLSpinSliderListT<PatternList, int>*>(spin->parentWidget());
    ASSERT_NE(offset, nullptr);
    Arrangement notAPiece;
    PatternList group;
    group.push_back(&b);
    // The elements and the group are passed separately, and the other element is only in the
    // first. The number comes from the group: b's offset of 30 shows 50 + 30 / 2 = 65.
    offset->SetTargetElementList({&notAPiece, &b}, &group);
    EXPECT_EQ(spin->value(), 65);
    Type(kOffsetRow, QStringLiteral("50"));
    EXPECT_NEAR(b.arrangement.offset, 0.f, 1e-4f);
    EXPECT_NEAR(a.arrangement.offset, 10.f, 1e-4f) << "not bound";
    EXPECT_EQ(Steps(), 2);
}
