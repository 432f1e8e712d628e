// The general page's arrangement rows as a person uses them: a point's volume, place, height,
// offset and wrap direction, and a volume's joints, height and radii in the display unit, each
// edit one undo step on the pattern editor.
#include "support/WidgetShots.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/core/ElementType.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace ArrangementPointSectionTestDetail {

// Two joints of an avatar 400 mm apart, one above the other, and a node that is no joint.
struct Skeleton
{
    Skeleton()
    {
        for (auto* node : {&hips, &neck, &prop})
            root.AddChild(node);
        hips.name = QStringLiteral("Hips");
        neck.name = QStringLiteral("Neck");
        prop.name = QStringLiteral("Prop");
        hips.type = ElementType::Joint;
        neck.type = ElementType::Joint;
        // With the hips at 900 and the neck at 1300, a volume fitted between them must come out
        // 400 high. The prop keeps its default type, so it is the one name the joint lists have to
        // leave out.
        hips.SetLocalTransform(Matrix4::Translation(vec3(0, 900, 0)));
        neck.SetLocalTransform(Matrix4::Translation(vec3(0, 1300, 0)));
        root.UpdateWorldTransform();
        Avatar::Instance().SetAvatarNode(&avatarNode);
        avatarNode.AddChild(&root);
    }
    ~Skeleton()
    {
        // The nodes are plain members and not heap objects, so each is taken out of its parent
        // before any of them is destroyed, and the avatar singleton is left with no node instead
        // of a pointer to a dead one.
        avatarNode.RemoveChild(&root);
        Avatar::Instance().SetAvatarNode(nullptr);
        for (auto* node : {&hips, &neck, &prop})
            root.RemoveChild(node);
    }
    Transformer3D avatarNode;
    AvatarRoot root;
    Transformer3D hips, neck, prop;
};

// Builds a page on the shared pattern editor. The length unit and the library's current volumes
// are global state, so SetUp keeps what it found and TearDown puts it back; otherwise one test's
// settings would reach the next.
class ArrangementPointSectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        savedUnit = Library::GetState().lengthUnit;
        Library::GetState().lengthUnit = 4;
        savedPans = Library::CurrentPans();
        page = std::make_unique<PropertyEditorWidget>();
        ShowActive(*page, QSize(320, 520));
        // Taken once the page is shown, so that Steps() counts only what a test does afterwards,
        // whatever the shared undo stack held already.
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        // The elements edited in a test body are its locals and are gone by now, so the records of
        // those edits are dropped before anything can undo into them.
        editor->RemoveGarmentUndoRecords();
        page.reset();
        Library::SetCurrentPans(savedPans);
        Library::GetState().lengthUnit = savedUnit;
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }
    // Gives the first control that is a C and has this caption. The value type is part of C, so a
    // wrong one finds nothing, just like a wrong caption; the result is then nullptr, which is why
    // the tests assert on the pointers before using them.
    template <typename C>
    C* Row(const QString& caption)
    {
        for (QWidget* widget : page->findChildren<QWidget*>())
            // The controls are templates without meta-objects of their own.
            if (auto* control = dynamic_cast<C*>(widget); control != nullptr && control->label->text() == caption)
                return control;
        return nullptr;
    }

    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    std::uint32_t savedUnit = 4;
    std::vector<Pan*> savedPans;
    std::unique_ptr<PropertyEditorWidget> page;
    int start = 0;
};

} // namespace ArrangementPointSectionTestDetail

using namespace ArrangementPointSectionTestDetail;

TEST_F(ArrangementPointSectionTest, APointIsMovedOnItsVolumeAndAssignedAnother)
{
    // The library keeps its volumes.
    auto* torso = new Pan;
    torso->name = QStringLiteral("Torso");
    auto* leg = new Pan;
    leg->name = QStringLiteral("Leg");
    // This order fixes the items of the volume combo: 0 is Torso, 1 is Leg, and 2 is the added
    // "not assigned".
    Library::SetCurrentPans({torso, leg});
    Arrangement point;
    point.volumeName = leg->name;
    point.offset = 5.5f;
    point.positionX = 0.25f;
    Arrangement other;
    other.volumeName = torso->name;
    page->SetTargetElements({&point, &other});

    EXPECT_TRUE(page->arrangementSection->isVisible());
    EXPECT_FALSE(page->arrangementBVSection->isVisible());
    EXPECT_FALSE(page->matrixSection->isVisible());
    auto* volume = Row<VLComboBoxT<Arrangement, int>>(QStringLiteral("Arrangement BV"));
    auto* x = Row<VLSpinSliderT<Arrangement, int>>(QStringLiteral("X"));
    auto* offset = Row<VLSpinSliderT<Arrangement, int>>(QStringLiteral("Offset"));
    auto* wrap = Row<VLComboBoxT<Arrangement, int>>(QStringLiteral("Wrap Direction"));
    ASSERT_TRUE(volume && x && offset && wrap);
    EXPECT_EQ(volume->comboBox->count(), 3);
    EXPECT_EQ(volume->comboBox->currentText(), QStringLiteral("Leg"));
    EXPECT_TRUE(volume->label->styleSheet().contains(kError.name()));
    // The slider counts in hundredths around a middle of 50: 0.25 * 100 + 50 = 75.
    EXPECT_EQ(x->spinBox->value(), 75);
    EXPECT_EQ(x->hSlider->pageStep(), 10);
    // 5.5 mm shows the value that stands for 4 mm.
    EXPECT_EQ(offset->spinBox->value(), 52);
    EXPECT_EQ(wrap->comboBox->currentText(), QStringLiteral("Down"));
    const QImage shot = Grab(page.get(), QStringLiteral("property-editor-arrangement-point"));
    EXPECT_EQ(shot.size(), page->size() * page->devicePixelRatio());
    EXPECT_GT(PixelsNear(shot, AreaIn(page.get(), volume->label), kError, 40), 0);

    // Both points onto the torso, then "not assigned".
    ChooseComboItem(volume->comboBox, 0);
    EXPECT_EQ(point.volumeName, QStringLiteral("Torso"));
    EXPECT_EQ(other.volumeName, QStringLiteral("Torso"));
    ChooseComboItem(volume->comboBox, 2);
    EXPECT_TRUE(point.volumeName.isEmpty());
    EXPECT_TRUE(other.volumeName.isEmpty());
    // Bound alone from here on, so the slider and wrap edits below reach point but not other.
    page->SetTargetElements({&point});
    EXPECT_EQ(volume->comboBox->currentText(), QStringLiteral("not assigned"));

    // Typed slider values: 0 is the band's edge, offset 51 lifts by 2 mm.
    TypeAndCommit(x->spinBox, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(point.positionX, -0.5f);
    TypeAndCommit(offset->spinBox, QStringLiteral("51"));
    EXPECT_FLOAT_EQ(point.offset, 2.f);
    ChooseComboItem(wrap->comboBox, 1);
    // The combo's items count from 0 and the stored directions from 1: "Down" is item 0 for
    // direction 1, and item 1 stores 2.
    EXPECT_EQ(point.wrapDirection, 2);
    // Two volume choices, each a single step although it wrote two points, then X, offset and wrap
    // direction. Binding the page again added none.
    EXPECT_EQ(Steps(), 5);
    EXPECT_EQ(editor->GetSyncLevel(false, UndoStackPosition(*editor)), 0);

    editor->Undo();
    EXPECT_EQ(point.wrapDirection, 1);
    // The record keeps slider values: 52 stands for 4 mm.
    editor->Undo();
    EXPECT_FLOAT_EQ(point.offset, 4.f);
    editor->Undo();
    // X comes back exactly because 0.25 falls on the whole slider value 75; the first offset could
    // not, since 5.5 lies between two slider values.
    EXPECT_FLOAT_EQ(point.positionX, 0.25f);
}

TEST_F(ArrangementPointSectionTest, AVolumeTakesJointsAndLengthsInTheDisplayUnit)
{
    Skeleton skeleton;
    Library::GetState().lengthUnit = 3; // centimetres, before the page is built
    page = std::make_unique<PropertyEditorWidget>();
    ShowActive(*page, QSize(320, 620));
    Pan volume;
    volume.name = QStringLiteral("Torso");
    volume.height = 1000.f;
    volume.jointName0 = QStringLiteral("Neck");
    // A shift that is not the identity, so that the fit between two joints can be seen to reset
    // it.
    volume.userOffset = Matrix4::Translation(vec3(10, 0, 0));
    page->SetTargetElements({&volume});

    EXPECT_TRUE(page->arrangementBVSection->isVisible());
    EXPECT_TRUE(page->matrixSection->isVisible());
    EXPECT_FALSE(page->arrangementSection->isVisible());
    auto* joint0 = Row<VLComboBoxT<Pan, QString>>(QStringLiteral("Joint Name 0"));
    auto* joint1 = Row<VLComboBoxT<Pan, QString>>(QStringLiteral("Joint Name 1"));
    auto* height = Row<VLDoubleSpinboxT<Pan, float>>(QStringLiteral("Height (cm)"));
    auto* radiusX = Row<VLDoubleSpinboxT<Pan, float>>(QStringLiteral("Radius X (cm)"));
    ASSERT_TRUE(joint0 && joint1 && height && radiusX);
    // The avatar's joints by name, without the node that is no joint.
    ASSERT_EQ(joint0->comboBox->count(), 2);
    EXPECT_EQ(joint0->comboBox->itemText(0), QStringLiteral("Hips"));
    EXPECT_EQ(joint0->comboBox->itemText(1), QStringLiteral("Neck"));
    EXPECT_DOUBLE_EQ(height->spinBox->value(), 100.0);
    EXPECT_EQ(height->spinBox->decimals(), 2);
    Grab(page.get(), QStringLiteral("property-editor-arrangement-volume"));

    EXPECT_EQ(joint0->comboBox->currentText(), QStringLiteral("Neck"));
    // One joint alone moves nothing; two joints fit the volume between them.
    ChooseComboItem(joint0->comboBox, 0);
    EXPECT_EQ(volume.jointName0, QStringLiteral("Hips"));
    EXPECT_FLOAT_EQ(volume.height, 1000.f);
    ChooseComboItem(joint1->comboBox, 1);
    EXPECT_EQ(volume.jointName1, QStringLiteral("Neck"));
    // 1300 - 900 = 400, the distance between the joints. The new height and the cleared user
    // offset belong to the step of the joint choice, hence two steps in all and not more.
    EXPECT_FLOAT_EQ(volume.height, 400.f);
    EXPECT_TRUE(volume.userOffset == Matrix4());
    EXPECT_EQ(Steps(), 2);

    // 50 cm typed is 500 mm; 0 is taken for a radius without a message.
    TypeAndCommit(height->spinBox, QStringLiteral("50"));
    EXPECT_FLOAT_EQ(volume.height, 500.f);
    TypeAndCommit(radiusX->spinBox, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(volume.radiusX, 0.f);
    // The outline is derived from the radii, so a radius X of 0 must bring every corner to x 0.
    // The size is asserted first because an empty outline would pass the loop unchecked.
    ASSERT_EQ(volume.outline.size(), 51u);
    for (const vec2& corner : volume.outline)
        EXPECT_FLOAT_EQ(corner.x, 0.f);
    EXPECT_EQ(Steps(), 4);

    editor->Undo();
    // The test never set a radius, so 50 is what a new Pan starts with. Undo has to rebuild the
    // outline too: were it still flat, both corners compared below would have an x of 0.
    EXPECT_FLOAT_EQ(volume.radiusX, 50.f);
    EXPECT_NE(volume.outline.front().x, volume.outline[12].x);
    editor->Undo();
    editor->Undo();
    // The three undos took back the radius, the height and the second joint, newest first; the
    // choice of Hips stays.
    EXPECT_EQ(volume.jointName1, QString());
    page->SetTargetElements({&volume});
    EXPECT_EQ(joint1->comboBox->currentIndex(), -1) << "no item names an empty joint";
    EXPECT_EQ(joint1->comboBox->currentText(), QString());
}
