// The piping page as a person uses it: the name, the length of the piping's lines in the display
// unit, the tube's width and particle distance typed in millimetres (each one undo step that
// recreates the cloth), "Hide" clicked (one step that only hides the tube) and the tubes' fabric.
#include "support/WidgetShots.h"

#include "engine/cloth/trim/Piping.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/FabricSelectorWidget.h"
#include "ui/properties/PipingPropertyWidget.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/widgets/VLEditor.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace PipingPageTestDetail {

// A piping along the first outline line of its piece, with its tube.
struct PipingOnPiece
{
    // The piece is a rectangle whose first edge runs from (0, 0) to (length, 0), so the piping
    // along it is exactly as long as the argument.
    explicit PipingOnPiece(float length, Fabric* fabric)
        : piece{std::vector<vec2>{{0, 0}, {length, 0}, {length, 50}, {0, 50}}}
    {
        // The second argument is the circumference: a width of 3 times pi.
        tube = new PipingPattern(length, 3.f * 3.1415927f, 0);
        // The fixture's own reference keeps the tube alive for the tests to read, whatever the
        // piping does with its strip; the destructor gives it back.
        ++tube->referCount;
        tube->SetFabric(fabric);
        piping.SetStrip(tube);
        auto* line = new ParametricLine;
        // Start and end are the same line, from 0 to 1, so the piping covers the whole first edge.
        line->Set(&piece, piece.m_LineList[0], piece.m_LineList[0], 0.f, 1.f, true);
        piping.lines.push_back(line);
    }
    ~PipingOnPiece()
    {
        // The piping lets go of the tube before the last line gives up the reference, so it is not
        // left holding a tube that may be gone.
        piping.SetStrip(nullptr);
        tube->MinusRefer();
    }
    Pattern piece;
    PipingPattern* tube = nullptr;
    // Declared after piece and so destroyed before it, while the outline its line lies on still
    // exists.
    Piping piping;
};

class PipingPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        // The unit is global state, so it is saved here and put back in TearDown; 4 shows
        // millimetres.
        savedUnit = Library::GetState().lengthUnit;
        Library::GetState().lengthUnit = 4;
        denim = new Fabric(QStringLiteral("Denim"), false);
        silk = new Fabric(QStringLiteral("Silk"), false);
        // Named apart from the fabrics that earlier tests left in the library.
        denim->SetName(QStringLiteral("Denim %1").arg(denim->id));
        silk->SetName(QStringLiteral("Silk %1").arg(silk->id));
        // The fabric row is searched by text, and findText returns the first match, so both names
        // must be unique in the library.
        Library::AddFabric(denim, false);
        Library::AddFabric(silk, false);
        ShowActive(page, QSize(320, 300));
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        // The pipings are locals of the test body and already destroyed here, so the records are
        // dropped, not undone.
        editor->RemoveGarmentUndoRecords();
        Library::GetState().lengthUnit = savedUnit;
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }
    // The level of the step at the current stack position. The tests expect 5 after an edit that
    // recreates the cloth and 0 after one that only hides the tube.
    int TopSyncLevel() const { return editor->GetSyncLevel(false, UndoStackPosition(*editor)); }
    template <typename C>
    C* Row(const QString& caption)
    {
        // Finds a row by its exact control type and caption, and gives the first match. A wrong
        // value type, such as int for float, makes the cast fail and ends in nullptr, so callers
        // check the result before using it.
        for (QWidget* widget : page.findChildren<QWidget*>())
            // The controls are templates without meta-objects of their own.
            if (auto* control = dynamic_cast<C*>(widget); control != nullptr && control->label->text() == caption)
                return control;
        return nullptr;
    }

    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    std::uint32_t savedUnit = 4;
    Fabric* denim = nullptr;
    Fabric* silk = nullptr;
    PipingPropertyWidget page;
    int start = 0;
};

} // namespace PipingPageTestDetail

using namespace PipingPageTestDetail;

TEST_F(PipingPageTest, ANewPipingIsResizedHiddenAndUndoneStepByStep)
{
    PipingOnPiece made(123.456f, denim);
    Piping& piping = made.piping;
    // Set by hand so that the later check for false proves the edit cleared it.
    piping.placed = true;
    page.SetTargetElements({&piping});
    auto* width = Row<VLDoubleSpinboxT<Piping, float>>(QStringLiteral("Width (mm)"));
    auto* distance = Row<VLDoubleSpinboxT<Piping, float>>(QStringLiteral("Particle Distance (mm)"));
    auto* hide = Row<VLCheckboxT<Piping, bool>>(QStringLiteral("Hide"));
    ASSERT_TRUE(width && distance && hide);
    EXPECT_DOUBLE_EQ(width->spinBox->value(), 3.0);
    EXPECT_EQ(width->spinBox->decimals(), 1);
    EXPECT_DOUBLE_EQ(width->spinBox->minimum(), 1.0);
    EXPECT_DOUBLE_EQ(width->spinBox->maximum(), 15.0);
    EXPECT_DOUBLE_EQ(distance->spinBox->value(), 1.5);
    EXPECT_DOUBLE_EQ(distance->spinBox->maximum(), 5.0);
    EXPECT_EQ(hide->checkBox->text(), QStringLiteral("Off"));
    // 123.456 rounded to two decimals.
    EXPECT_EQ(page.GetLineLengthDisplay()->ui.lineEdit->text(), QStringLiteral("123.46mm"));
    EXPECT_TRUE(page.GetLineLengthDisplay()->ui.lineEdit->isReadOnly());
    EXPECT_TRUE(page.GetFabricSelector()->isVisible());
    EXPECT_EQ(page.GetFabricSelector()->GetCombo()->currentText(), QStringLiteral(" ") + denim->GetName());
    const QImage shot = Grab(&page, QStringLiteral("piping-page"));
    // The picture is in device pixels: at a ratio of 2, a page of 320 by 300 gives 640 by 600.
    EXPECT_EQ(shot.size(), page.size() * page.devicePixelRatio());
    // A blank or unpainted page would have fewer colours.
    EXPECT_GE(DistinctColours(shot, shot.rect()), 3);

    // Width 6: the tube's circumference and 2D scale follow; the cloth is recreated.
    TypeAndCommit(width->spinBox, QStringLiteral("6"));
    EXPECT_FLOAT_EQ(piping.GetWidth(), 6.f);
    EXPECT_FLOAT_EQ(made.tube->PipingWidth, 6.f * 3.1415927f);
    // The scale is relative to the circumference the tube was made with: 6 pi over 3 pi is 2. The
    // undo below brings it back to 1.
    EXPECT_FLOAT_EQ(made.tube->m_Matrix(1, 1), 2.f);
    EXPECT_FALSE(piping.placed);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(TopSyncLevel(), 5);

    // The width edit cleared the flag, so it is set again for the distance edit to clear.
    piping.placed = true;
    TypeAndCommit(distance->spinBox, QStringLiteral("2.5"));
    EXPECT_FLOAT_EQ(piping.GetParticleDistance(), 2.5f);
    EXPECT_FLOAT_EQ(made.tube->GetMeshResolution(), 2.5f);
    EXPECT_FALSE(piping.placed);
    EXPECT_EQ(Steps(), 2);
    EXPECT_EQ(TopSyncLevel(), 5);

    // Hide: the tube leaves the 3D window, nothing is recreated.
    QTest::mouseClick(hide->checkBox, Qt::LeftButton, {}, QPoint(8, hide->checkBox->height() / 2));
    EXPECT_TRUE(piping.IsHidden());
    EXPECT_FALSE(made.tube->ShownIn3D);
    EXPECT_EQ(hide->checkBox->text(), QStringLiteral("On"));
    EXPECT_EQ(Steps(), 3);
    EXPECT_EQ(TopSyncLevel(), 0);

    // The three undos run backwards through hide, distance and width, and each check looks at the
    // value its own step had changed. The single redo then brings back only the width.
    editor->Undo();
    EXPECT_FALSE(piping.IsHidden());
    EXPECT_TRUE(made.tube->ShownIn3D);
    editor->Undo();
    EXPECT_FLOAT_EQ(made.tube->GetMeshResolution(), 1.5f);
    editor->Undo();
    EXPECT_FLOAT_EQ(made.tube->PipingWidth, 3.f * 3.1415927f);
    EXPECT_FLOAT_EQ(made.tube->m_Matrix(1, 1), 1.f);
    editor->Redo();
    EXPECT_FLOAT_EQ(piping.GetWidth(), 6.f);
}

TEST_F(PipingPageTest, TheLineLengthFollowsTheDisplayUnit)
{
    PipingOnPiece made(123.456f, denim);
    // The same 123.456 mm in each unit: divided by 10 it is 12.3456, shown as 12.35, and divided
    // by 25.4 it is about 4.8605, shown as 4.86.
    const struct
    {
        std::uint32_t unit;
        const char* text;
    } cases[] = {{4, "123.46mm"}, {3, "12.35cm"}, {2, "4.86in"}};
    for (const auto& c : cases) {
        Library::GetState().lengthUnit = c.unit;
        // The unit is written straight into the state, so the targets are set again to make the
        // page read it.
        page.SetTargetElements({&made.piping});
        EXPECT_EQ(page.GetLineLengthDisplay()->ui.lineEdit->text(), QLatin1String(c.text));
    }
}

// Two pipings: the first one's values and length, the width caption marked, both tubes in the
// fabric row; a fabric chosen there goes to both tubes.
TEST_F(PipingPageTest, TwoPipingsShowTheFirstAndShareTheFabricRow)
{
    PipingOnPiece first(100.f, denim);
    PipingOnPiece second(200.f, silk);
    // Written straight to the field: no undo step is made and the tube keeps its size. It only
    // makes the two widths differ, 3 against 5.
    second.piping.width = 5.f;
    // The later piping is passed first on purpose. The values expected below are still those of
    // first, so the page does not simply show the front of this list.
    page.SetTargetElements({&second.piping, &first.piping});
    auto* width = Row<VLDoubleSpinboxT<Piping, float>>(QStringLiteral("Width (mm)"));
    ASSERT_NE(width, nullptr);
    EXPECT_DOUBLE_EQ(width->spinBox->value(), 3.0);
    EXPECT_TRUE(width->label->styleSheet().contains(kError.name()));
    EXPECT_EQ(page.GetLineLengthDisplay()->ui.lineEdit->text(), QStringLiteral("100.00mm"));
    FabricSelectorWidget* fabrics = page.GetFabricSelector();
    EXPECT_EQ(fabrics->GetCombo()->currentText(), QStringLiteral(" ") + denim->GetName());
    EXPECT_TRUE(fabrics->GetCaption()->styleSheet().contains(kError.name()));

    // The items carry a leading space before the fabric's name, and findText matches the whole
    // text, so the space must be part of the search.
    ChooseComboItem(fabrics->GetCombo(), fabrics->GetCombo()->findText(QStringLiteral(" ") + silk->GetName()));
    EXPECT_EQ(first.tube->GetFabric(), silk);
    EXPECT_EQ(second.tube->GetFabric(), silk);
    EXPECT_EQ(Steps(), 1);
    // Second already had silk, so the undo must give each tube its own former fabric; one shared
    // value would turn both to denim.
    editor->Undo();
    EXPECT_EQ(first.tube->GetFabric(), denim);
    EXPECT_EQ(second.tube->GetFabric(), silk);

    // Typing one width gives it to both.
    TypeAndCommit(width->spinBox, QStringLiteral("4"));
    EXPECT_FLOAT_EQ(first.piping.GetWidth(), 4.f);
    EXPECT_FLOAT_EQ(second.piping.GetWidth(), 4.f);

    // With no targets left the whole page hides, not just its rows.
    page.SetTargetElements({});
    EXPECT_FALSE(page.isVisible());
}
