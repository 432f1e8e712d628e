// The general page's camera rows as a person uses them: whole numbers of the first camera, marked
// when the selected cameras differ, each committed number written into every selected camera as
// one undo step; the two values are independent.
#include "support/WidgetShots.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/camera/Camera.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/properties/VLSpinboxT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

using namespace Velira;
using namespace WidgetShots;

namespace CameraSectionTestDetail {

// Drives a shown property page through its spin boxes and checks the cameras, the page's sections
// and the undo stack against each other. SetUp borrows the wired editor, shows the page and then
// notes the undo position, so Steps() counts only what a test itself records. TearDown removes the
// garment undo records again.
class CameraSectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        ShowActive(page, QSize(320, 420));
        start = UndoStackPosition(*editor);
    }
    void TearDown() override { editor->RemoveGarmentUndoRecords(); }
    int Steps() const { return UndoStackPosition(*editor) - start; }

    PatternEditor* editor = nullptr;
    // Declared before the page, so the theme is set up before the page is built and goes only
    // after it.
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    PropertyEditorWidget page;
    int start = 0;
};

} // namespace CameraSectionTestDetail

using namespace CameraSectionTestDetail;

TEST_F(CameraSectionTest, CamerasShowWholeNumbersAndTakeOneValueAsOneStep)
{
    // Made first, so it comes first wherever it is selected.
    Pan volume;
    Camera first;
    Camera second;
    // The angles differ by half a degree and share the whole part 40, while the focal lengths are
    // equal, so only one of the two rows is mixed.
    first.SetFieldOfView(40.2f);
    second.SetFieldOfView(40.7f);
    first.SetFocalLength(2000.f);
    second.SetFocalLength(2000.f);
    page.SetTargetElements({&second, &first});
    EXPECT_TRUE(page.cameraSection->isVisible());
    EXPECT_TRUE(page.matrixSection->isVisible());
    EXPECT_FALSE(page.arrangementBVSection->isVisible());
    ASSERT_TRUE(page.fieldOfView && page.focalLength);
    EXPECT_EQ(page.fieldOfView->spinBox->value(), 40);
    EXPECT_EQ(page.fieldOfView->spinBox->minimum(), 1);
    EXPECT_EQ(page.fieldOfView->spinBox->maximum(), 179);
    // A tenth of the range: (179 - 1) / 10 is 17 in whole numbers.
    EXPECT_EQ(page.fieldOfView->hSlider->pageStep(), 17);
    EXPECT_EQ(page.focalLength->spinBox->value(), 2000);
    EXPECT_EQ(page.focalLength->spinBox->maximum(), 10000);
    EXPECT_TRUE(page.fieldOfView->label->styleSheet().contains(kError.name()));
    const QImage shot = Grab(&page, QStringLiteral("property-editor-cameras"));
    EXPECT_EQ(shot.size(), page.size() * page.devicePixelRatio());
    // The style sheet only names the colour; this looks for it in the painted label.
    EXPECT_GT(PixelsNear(shot, AreaIn(&page, page.fieldOfView->label), kError, 40), 0);

    TypeAndCommit(page.fieldOfView->spinBox, QStringLiteral("45"));
    EXPECT_FLOAT_EQ(first.GetFieldOfView(), 45.f);
    EXPECT_FLOAT_EQ(second.GetFieldOfView(), 45.f);
    EXPECT_FLOAT_EQ(first.GetFocalLength(), 2000.f);
    TypeAndCommit(page.focalLength->spinBox, QStringLiteral("3500"));
    EXPECT_FLOAT_EQ(second.GetFocalLength(), 3500.f);
    EXPECT_FLOAT_EQ(second.GetFieldOfView(), 45.f);
    // Two commits on two cameras: a record per camera would make four.
    EXPECT_EQ(Steps(), 2);
    EXPECT_EQ(editor->GetSyncLevel(false, UndoStackPosition(*editor)), 0);

    // The newest record goes first, so the focal length comes back before the angle. Each camera
    // regains its own exact value, 40.2 and 40.7, not the 40 that was shown.
    editor->Undo();
    EXPECT_FLOAT_EQ(second.GetFocalLength(), 2000.f);
    editor->Undo();
    EXPECT_FLOAT_EQ(first.GetFieldOfView(), 40.2f);
    EXPECT_FLOAT_EQ(second.GetFieldOfView(), 40.7f);

    // A volume first: the camera section stays hidden though cameras are selected.
    page.SetTargetElements({&first, &volume});
    EXPECT_FALSE(page.cameraSection->isVisible());
    EXPECT_TRUE(page.arrangementBVSection->isVisible());
}
