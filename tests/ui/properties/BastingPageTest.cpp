// The basting page as a person uses it: the thread length in the display unit, typed and committed
// with Return into every selected basting as one undo step, each write dropping the cloth's
// simulation data so that the tack springs are rebuilt with the new length.
#include "support/WidgetShots.h"

#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/IClothSimulation.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/line/TackOnAvatar.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/BastingPropertyWidget.h"
#include "ui/properties/VLDoubleSpinboxT.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace BastingPageTestDetail {

// Counts how often the cloth is asked to rebuild its simulation.
class CountingCloth : public IClothSimulation
{
public:
    void ClearSimulationData() override { ++clears; }
    const std::vector<Mesh*>& GetCollisionBodies() const override { return bodies; }
    int clears = 0;
    std::vector<Mesh*> bodies;
    ScopedService<IClothSimulation> slot{this};
};

class BastingPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        savedUnit = Library::GetState().lengthUnit;
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        editor->RemoveGarmentUndoRecords();
        Library::GetState().lengthUnit = savedUnit;
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }

    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    std::uint32_t savedUnit = 4;
    int start = 0;
};

} // namespace BastingPageTestDetail

using namespace BastingPageTestDetail;

// The unit is fixed before the page is built: caption, range and shown value follow it.
TEST_F(BastingPageTest, CaptionRangeAndValueFollowTheDisplayUnit)
{
    const struct
    {
        std::uint32_t unit;
        const char* caption;
        double maximum;
        float stored;
        double shown;
        const char* typed;
        float written;
    } cases[] = {
        {4, "Thread Length (mm)", 1000.0, 12.5f, 12.5, "40", 40.f},
        {3, "Thread Length (cm)", 100.0, 25.f, 2.5, "3.2", 32.f},
        {2, "Thread Length (inch)", 39.37, 10.f, 0.39, "2", 50.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Library::GetState().lengthUnit = c.unit;
        BastingPropertyWidget page;
        ShowActive(page, QSize(300, 200));
        auto* row = page.GetThreadLengthControl();
        EXPECT_EQ(row->label->text(), QLatin1String(c.caption));
        EXPECT_DOUBLE_EQ(row->spinBox->minimum(), 0.0);
        EXPECT_NEAR(row->spinBox->maximum(), c.maximum, 0.005);
        Tack tack;
        tack.threadLength = c.stored;
        page.SetTargetElements({&tack});
        EXPECT_NEAR(row->spinBox->value(), c.shown, 1e-6);
        TypeAndCommit(row->spinBox, QLatin1String(c.typed));
        EXPECT_NEAR(tack.threadLength, c.written, 1e-4);
        editor->RemoveGarmentUndoRecords();
    }
}

TEST_F(BastingPageTest, AnEditReachesEverySelectedBastingAsOneStepAndRebuildsTheSprings)
{
    Library::GetState().lengthUnit = 4;
    CountingCloth cloth;
    BastingPropertyWidget page;
    ShowActive(page, QSize(300, 200));
    Tack first;
    TackOnAvatar second;
    first.threadLength = 10.f;
    second.threadLength = 20.f;
    page.SetTargetElements({&second, &first});
    auto* row = page.GetThreadLengthControl();
    ASSERT_TRUE(page.isVisible());
    EXPECT_DOUBLE_EQ(row->spinBox->value(), 10.0);
    EXPECT_TRUE(row->label->styleSheet().contains(kError.name()));
    const QImage shot = Grab(&page, QStringLiteral("basting-page-differing"));
    EXPECT_EQ(shot.size(), page.size() * page.devicePixelRatio());
    EXPECT_GT(PixelsNear(shot, AreaIn(&page, row->label), kError, 40), 0);

    // Return on the unchanged value gives the shown length to both.
    row->spinBox->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([row] { return row->spinBox->hasFocus(); }));
    QTest::keyClick(row->spinBox, Qt::Key_Return);
    EXPECT_FLOAT_EQ(second.threadLength, 10.f);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(cloth.clears, 2);

    // 0 is taken without a message; 15 typed next.
    TypeAndCommit(row->spinBox, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(first.threadLength, 0.f);
    EXPECT_FLOAT_EQ(second.threadLength, 0.f);
    TypeAndCommit(row->spinBox, QStringLiteral("15"));
    EXPECT_FLOAT_EQ(first.threadLength, 15.f);
    EXPECT_FLOAT_EQ(second.threadLength, 15.f);
    EXPECT_EQ(Steps(), 3);
    EXPECT_EQ(editor->GetSyncLevel(false, UndoStackPosition(*editor)), 0);

    // Undo writes back through the setter: the springs are rebuilt again.
    const int clears = cloth.clears;
    editor->Undo();
    editor->Undo();
    EXPECT_FLOAT_EQ(first.threadLength, 10.f);
    EXPECT_FLOAT_EQ(second.threadLength, 10.f);
    editor->Undo();
    EXPECT_FLOAT_EQ(second.threadLength, 20.f);
    EXPECT_EQ(cloth.clears, clears + 6);

    // An empty selection hides the page.
    page.SetTargetElements({});
    EXPECT_FALSE(page.isVisible());
}
