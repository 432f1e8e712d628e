// The general page's value accessors of measures and cameras on the edit path the page's rows
// take: each write reaches every target and is one undo step that takes it back.
#include "engine/avatar/TapeMeasure.h"
#include "engine/editor/PatternEditor.h"
#include "engine/scene/camera/Camera.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/VLSubPropertyItemT.h"

#include "PropertyTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace editor_page_accessors_test {

// The using-declaration makes the inherited ApplyToTargets callable from the test, which can then
// run the edit path without building a page row.
class EditPath : public VLSubPropertyItemT
{
public:
    using VLSubPropertyItemT::ApplyToTargets;
};

TEST(EditorPageAccessors, MeasureShowAndCameraValuesAreOneUndoStepEach)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    editor->RemoveGarmentUndoRecords();
    const int start = UndoStackPosition(*editor);

    TapeMeasure left;
    TapeMeasure right;
    EditPath measures;
    // Both measures are targets of one call, so the single write below has to reach the two of
    // them.
    measures.targetElements = {&left, &right};
    measures.ApplyToTargets<Measure, bool>(&Measure::IsShown, &Measure::SetShown, false, true, 0);
    EXPECT_FALSE(left.IsShown());
    EXPECT_FALSE(right.IsShown());

    Camera camera;
    EditPath cameras;
    cameras.targetElements = {&camera};
    // The starting values are kept because undo is checked against them, not against fixed
    // numbers.
    const float fieldOfView = camera.GetFieldOfView();
    const float focalLength = camera.GetFocalLength();
    cameras.ApplyToTargets<Camera, float>(&Camera::GetFieldOfView, &Camera::SetFieldOfView, 65.f, true, 0);
    cameras.ApplyToTargets<Camera, float>(&Camera::GetFocalLength, &Camera::SetFocalLength, 3500.f, true, 0);
    EXPECT_FLOAT_EQ(camera.GetFieldOfView(), 65.f);
    EXPECT_FLOAT_EQ(camera.GetFocalLength(), 3500.f);
    // Three calls make three steps: one for the two measures together and one for each camera
    // value.
    EXPECT_EQ(UndoStackPosition(*editor), start + 3);

    // Undo runs backwards, so the focal length returns first while the field of view must still be
    // 65.
    editor->Undo();
    EXPECT_FLOAT_EQ(camera.GetFocalLength(), focalLength);
    EXPECT_FLOAT_EQ(camera.GetFieldOfView(), 65.f);
    editor->Undo();
    EXPECT_FLOAT_EQ(camera.GetFieldOfView(), fieldOfView);
    editor->Undo();
    // New measures are shown; the last undo brings both back to that state at once.
    EXPECT_TRUE(left.IsShown());
    EXPECT_TRUE(right.IsShown());
    // Clears the records this test left in the shared editor while the measures and the camera
    // still exist.
    editor->RemoveGarmentUndoRecords();
}

} // namespace editor_page_accessors_test
