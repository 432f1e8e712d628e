// The avatar page in the main window's property dock, on the shipped avatar: Avatar > Avatar
// Properties shows the avatar's name, its local transform and its collision values, which take
// typed values (0 included) as one undo step each; a mesh part of the avatar shows its primitive
// type, element count and material with the avatar's collision values and no matrix; a joint shows
// its own transform with its avatar's values; a plain prop node shows neither. The screenshot of
// the dock is checked.
#include "support/ImageShots.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Joint.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Material.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/view/View3DBase.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/properties/AvatarPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditColorT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtGui/QAction>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace AvatarPageTestDetail {

// Finds a text row by its exact caption and by the type T it edits, so a row of the same caption
// bound to another type is passed over. Hidden rows are found as well, which lets the tests check
// that a row exists but isn't shown. Returns null if there is no match, so callers assert before
// using the result.
template <typename T>
VLEditorT<T, QString>* PageTextRow(QWidget& page, const QString& caption)
{
    for (VLEditor* editor : page.findChildren<VLEditor*>()) {
        auto* typed = dynamic_cast<VLEditorT<T, QString>*>(editor);
        if (typed != nullptr && typed->ui.label->text() == caption)
            return typed;
    }
    return nullptr;
}

// Searches depth first: each child is tested before its own subtree, and the first hit ends the
// search. The node passed in is never tested itself, and null means that no joint lies below it.
Joint* FirstJoint(Transformer* node)
{
    for (Transformer* child : node->children) {
        if (auto* joint = dynamic_cast<Joint*>(child))
            return joint;
        if (Joint* inner = FirstJoint(child))
            return inner;
    }
    return nullptr;
}

// Each test gets its own main window with the avatar freshly loaded, while the pattern editor and
// the avatar registry are reached through global access and have to be put back in TearDown. Undo
// steps are therefore counted from a position noted in SetUp and not from zero.
class AvatarPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        window = std::make_unique<VeliraRuzivodi>();
        window->resize(1400, 900);
        window->move(10, 10);
        window->show();
        window->activateWindow();
        // A widget gets the keyboard focus only in the active window, so typing into the page has
        // to wait for this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        const QString path = VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Female_A_V0_2_2.avt"));
        ASSERT_FALSE(path.isEmpty()) << "the asset folder lacks the avatar";
        // The avatar must be loaded through the window's view before the current root is read
        // below, since the root is what the tests compare the page with.
        ASSERT_TRUE(window->GetView3D()->LoadAvatar(path, false));
        root = Avatar::Instance().GetCurrentAvatarRoot();
        ASSERT_NE(root, nullptr);
        Library::DeselectAll();
        // Noted after the load, so that anything already on the undo stack by now stays out of
        // Steps().
        start = UndoStackPosition(*editor);
        page = qobject_cast<AvatarPropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageAvatar));
        ASSERT_NE(page, nullptr);
    }
    // The order matters. The selection and the page let go of their elements first, then the undo
    // records go while the avatars they may refer to still exist. The avatars are deleted through
    // the window's 3D view, so the window has to be the last to go.
    void TearDown() override
    {
        Library::DeselectAll();
        window->ShowPropertyPageFor(nullptr);
        editor->RemoveGarmentUndoRecords();
        // The roots are gathered into a local list, so deleting an avatar can't disturb the loop
        // that walks them.
        std::vector<AvatarRoot*> roots;
        Avatar::Instance().GetAvatarRoots(roots);
        for (AvatarRoot* avatar : roots)
            window->GetView3D()->DeleteAvatar(avatar);
        Avatar::Instance().ResetAvatar();
        window.reset();
    }
    // Undo lowers the count again: two edits followed by two undos give 0.
    int Steps() const { return UndoStackPosition(*editor) - start; }
    // What a pick in the 3D window does: the element alone selected, its page shown.
    void Pick(Element* element)
    {
        // The old selection is dropped first, so the element is the only one selected when the
        // page is asked to show it.
        Library::DeselectAll();
        element->Select();
        window->ShowPropertyPageFor(element);
    }
    // The index follows the order of the page's controls: 0 is the skin offset, 1 the static and 2
    // the kinetic friction. The cast isn't checked at run time, so a control of another type in
    // that list would go unnoticed here.
    VLDoubleSpinboxT<AvatarRoot, float>* Value(int index) const
    {
        return static_cast<VLDoubleSpinboxT<AvatarRoot, float>*>(page->GetAvatarValueControls().at(index));
    }

    PatternEditor* editor = nullptr;
    std::unique_ptr<VeliraRuzivodi> window;
    AvatarRoot* root = nullptr;
    AvatarPropertyWidget* page = nullptr;
    // Built with the fixture, before SetUp creates the window. The pixel checks search the
    // screenshots for these same colours, so both sides have to use the same constants.
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    int start = 0;
};

} // namespace AvatarPageTestDetail

using namespace AvatarPageTestDetail;

// The values are first written straight to the avatar, then shown through the menu entry, typed
// over and undone. Later checks build on earlier ones: the step count is back at 0 before the
// matrix row is tried.
TEST_F(AvatarPage, TheMenuEntryShowsTheAvatarWithItsTransformAndEditableCollisionValues)
{
    // These setters leave no undo step, which is why the first typed value below is expected to be
    // step 1. The three values differ, so rows that were mixed up would show.
    root->SetSkinOffset(3.f);
    root->SetStaticFriction(0.8f);
    root->SetKineticFriction(0.05f);
    // A pure translation with three different parts: the rows below must show the identity with
    // 12.5, -3 and 40 in the last column, each number with three decimals.
    root->local = Matrix4::Translation(vec3(12.5f, -3.f, 40.f));
    QAction* entry = window->FindAction("actionSet_Avatar_Property");
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    ASSERT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageAvatar));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->isVisible(); }));

    auto* name = PageTextRow<Element>(*page, QStringLiteral("Name"));
    auto* meshType = PageTextRow<MatMesh>(*page, QStringLiteral("Mesh Type"));
    VLEditorT<Transformer3D, QString>* rows[3] = {PageTextRow<Transformer3D>(*page, QStringLiteral("Row 0")),
                                                  PageTextRow<Transformer3D>(*page, QStringLiteral("Row 1")),
                                                  PageTextRow<Transformer3D>(*page, QStringLiteral("Row 2"))};
    ASSERT_TRUE(name && meshType && rows[0] && rows[1] && rows[2]);
    EXPECT_EQ(name->ui.lineEdit->text(), root->GetName());
    // The row itself stays on the page for every kind of element. Its owner item is what gets
    // hidden, so visibility is asked of that item.
    EXPECT_FALSE(meshType->ownerItem->isVisible()) << "an avatar root is no mesh part";
    EXPECT_TRUE(page->GetMatrixSection()->isVisible());
    EXPECT_FALSE(page->GetMaterialSection()->isVisible());
    EXPECT_EQ(rows[0]->ui.lineEdit->text(), QStringLiteral("1.000 0.000 0.000 12.500"));
    EXPECT_EQ(rows[1]->ui.lineEdit->text(), QStringLiteral("0.000 1.000 0.000 -3.000"));
    EXPECT_EQ(rows[2]->ui.lineEdit->text(), QStringLiteral("0.000 0.000 1.000 40.000"));

    // The collision values: captions, two decimals, ranges.
    const struct
    {
        const char* caption;
        double maximum;
        double shown;
    } values[] = {{"Skin Offset [0.00~100.00 mm]", 100.0, 3.0},
                  {"Static Friction Coefficient", 1.0, 0.8},
                  {"Kinetic Friction Coefficient", 1.0, 0.05}};
    // The table is in the order of the page's controls, because its index is also the one passed
    // to Value().
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(values[i].caption);
        VLDoubleSpinboxT<AvatarRoot, float>* control = Value(i);
        EXPECT_EQ(control->label->text(), QLatin1String(values[i].caption));
        EXPECT_TRUE(control->ownerItem->isVisible());
        EXPECT_EQ(control->spinBox->decimals(), 2);
        EXPECT_EQ(control->spinBox->minimum(), 0.0);
        EXPECT_EQ(control->spinBox->maximum(), values[i].maximum);
        // The float 0.8f is slightly more than 0.8 as a double. The spin box rounds to its two
        // decimals, so the shown value meets the tight tolerance.
        EXPECT_NEAR(control->spinBox->value(), values[i].shown, 1e-6);
    }

    // Typed values, 0 among them, each one undo step.
    TypeAndCommit(Value(0)->spinBox, QStringLiteral("12.5"));
    EXPECT_FLOAT_EQ(root->GetSkinOffset(), 12.5f);
    EXPECT_EQ(Steps(), 1);
    TypeAndCommit(Value(1)->spinBox, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(root->GetStaticFriction(), 0.f) << "0 is a valid friction";
    EXPECT_EQ(Steps(), 2);
    // The last edit comes back first: the friction goes from 0 to 0.8, and the second undo takes
    // the skin offset from 12.5 to 3.
    editor->Undo();
    EXPECT_NEAR(root->GetStaticFriction(), 0.8f, 1e-6);
    editor->Undo();
    EXPECT_FLOAT_EQ(root->GetSkinOffset(), 3.f);

    // Text typed into a matrix row changes no transform; the next showing has the matrix again.
    page->GetMatrixSection()->OpenSubItem();
    // The row lies inside the matrix section and can take a real click only once the opened
    // section has made it visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows[0]->isVisible(); }));
    const Matrix4 before = root->local;
    QTest::mouseClick(rows[0]->ui.lineEdit, Qt::LeftButton);
    // Selecting the whole text first makes the typed numbers replace the row instead of being
    // inserted into it.
    QTest::keyClick(rows[0]->ui.lineEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(rows[0]->ui.lineEdit, QStringLiteral("9 9 9 9"));
    QTest::keyClick(rows[0]->ui.lineEdit, Qt::Key_Return);
    EXPECT_EQ(root->local, before);
    // Both typed values were undone above, so 0 here means that the matrix text added no step.
    EXPECT_EQ(Steps(), 0);
    // Triggering the entry again fills the page from the unchanged transform, which replaces the
    // typed text.
    entry->trigger();
    EXPECT_EQ(rows[0]->ui.lineEdit->text(), QStringLiteral("1.000 0.000 0.000 12.500"));

    // An empty selection hides the page.
    window->ChangePropertyWidget({}, false);
    EXPECT_FALSE(page->isVisible());
}

// One page is taken through three kinds of element in turn. The skin offset typed for the mesh
// isn't undone, and the joint part relies on finding it.
TEST_F(AvatarPage, AMeshPartShowsItsMeshAndMaterialAndAJointItsTransformBothWithTheAvatarsValues)
{
    root->SetSkinOffset(4.f);
    MatShape* body = Avatar::Instance().GetCurrentAvatarMatShape();
    ASSERT_NE(body, nullptr);
    ASSERT_FALSE(body->matMeshes.empty());
    MatMesh* mesh = body->matMeshes[0];
    ASSERT_NE(mesh->GetMaterial(), nullptr);

    Pick(mesh);
    ASSERT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageAvatar));
    auto* meshType = PageTextRow<MatMesh>(*page, QStringLiteral("Mesh Type"));
    auto* count = PageTextRow<MatMesh>(*page, QStringLiteral("Element Count"));
    ASSERT_TRUE(meshType && count);
    EXPECT_TRUE(meshType->ownerItem->isVisible());
    EXPECT_EQ(meshType->ui.lineEdit->text(), mesh->GetMeshTypeName());
    EXPECT_FALSE(meshType->ui.lineEdit->text().isEmpty());
    EXPECT_EQ(count->ui.lineEdit->text(), mesh->GetElementCountText());
    EXPECT_GT(count->ui.lineEdit->text().toInt(), 0);
    EXPECT_TRUE(meshType->ui.lineEdit->isReadOnly());
    EXPECT_FALSE(page->GetMatrixSection()->isVisible());
    EXPECT_TRUE(page->GetMaterialSection()->isVisible());
    EXPECT_TRUE(page->GetMaterialPage()->isVisible());
    // Compares pointers: the material page must be bound to the mesh's own material object and to
    // nothing else.
    EXPECT_EQ(page->GetMaterialPage()->GetBoundMaterials(), std::vector<Element*>{mesh->GetMaterial()});
    ASSERT_TRUE(Value(0)->ownerItem->isVisible()) << "the mesh's avatar gives the collision values";
    EXPECT_NEAR(Value(0)->spinBox->value(), 4.0, 1e-6);
    // An edit there reaches the mesh's avatar.
    TypeAndCommit(Value(0)->spinBox, QStringLiteral("6"));
    EXPECT_FLOAT_EQ(root->GetSkinOffset(), 6.f);
    EXPECT_EQ(Steps(), 1);

    {
        const QImage shot = Grab(window.get(), QStringLiteral("AvatarPageMeshPart"));
        const QRect area = AreaIn(window.get(), page);
        ASSERT_FALSE(area.isEmpty());
        // A page left blank would have hardly any colours, so more than four distinct ones show
        // that something was drawn in its area.
        EXPECT_GT(DistinctColours(shot, area), 4) << "the page shows its rows";
        // The mesh type's caption is drawn in the normal caption colour.
        EXPECT_GT(PixelsNear(shot, AreaIn(window.get(), meshType->ui.label), kNormal, 40), 0);
    }

    // A joint of the avatar: its own transform, the avatar's values, no material.
    Joint* joint = FirstJoint(root);
    ASSERT_NE(joint, nullptr);
    Pick(joint);
    auto* row0 = PageTextRow<Transformer3D>(*page, QStringLiteral("Row 0"));
    ASSERT_NE(row0, nullptr);
    EXPECT_TRUE(page->GetMatrixSection()->isVisible());
    EXPECT_FALSE(page->GetMaterialSection()->isVisible());
    // This is the row found for the mesh. The same page serves both elements, so the pointer still
    // holds and only the visibility has changed.
    EXPECT_FALSE(meshType->ownerItem->isVisible());
    EXPECT_EQ(row0->ui.lineEdit->text(), joint->GetLocalMatrixRow0Text());
    ASSERT_TRUE(Value(0)->ownerItem->isVisible());
    // The 6 typed while the mesh was picked, read back through a joint: both lead to the same
    // avatar root.
    EXPECT_NEAR(Value(0)->spinBox->value(), 6.0, 1e-6);

    // A node of no avatar: name and matrix only.
    Transformer3D prop(QStringLiteral("Prop"));
    Pick(&prop);
    EXPECT_TRUE(page->GetMatrixSection()->isVisible());
    EXPECT_FALSE(Value(0)->ownerItem->isVisible());
    EXPECT_EQ(PageTextRow<Element>(*page, QStringLiteral("Name"))->ui.lineEdit->text(), QStringLiteral("Prop"));
    // The prop is a local object, so the selection and the page must let go of it before the test
    // returns and destroys it.
    Library::DeselectAll();
    window->ShowPropertyPageFor(nullptr);
}

// The material's Opacity row shows again what was typed into it: 30 % is stored as the float
// 0.3f, which, divided by 0.01 and cut to a whole number, read back as 29.
TEST_F(AvatarPage, AMeshPartsOpacityShowsTheTypedPercentWhenPickedAgain)
{
    MatShape* body = Avatar::Instance().GetCurrentAvatarMatShape();
    ASSERT_NE(body, nullptr);
    ASSERT_FALSE(body->matMeshes.empty());
    MatMesh* mesh = body->matMeshes[0];
    Material* material = mesh->GetMaterial();
    ASSERT_NE(material, nullptr);
    Pick(mesh);
    auto* opacity = page->GetMaterialPage()->opacityControl;
    ASSERT_NE(opacity, nullptr);
    ASSERT_TRUE(opacity->ownerItem->isVisible());
    // 100 and 0 are the ends of the range. Neighbouring entries differ, so from the second round
    // on each typed value is a real change.
    for (const int percent : {15, 27, 30, 37, 54, 60, 100, 0}) {
        SCOPED_TRACE(percent);
        TypeAndCommit(opacity->spinBox, QString::number(percent));
        EXPECT_NEAR(material->m_DiffuseFront[3], percent * 0.01f, 1e-6f);
        // Without this second pick the spin box would simply still hold the typed text, and the
        // conversion back from the float would go untested.
        Pick(mesh);
        EXPECT_EQ(opacity->spinBox->value(), percent);
        EXPECT_EQ(opacity->hSlider->value(), percent);
    }
    Library::DeselectAll();
    window->ShowPropertyPageFor(nullptr);
}
