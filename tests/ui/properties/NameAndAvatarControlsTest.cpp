// The "Name" row, the display rows and the avatar's collision values as a person uses them: a
// pattern piece renamed with real key events on the general page (its twin too, one undo step,
// the main window's object browser showing the new name at once), the "Element Type" and "Matrix"
// displays that never write, and the skin offset and friction of avatars edited with undo, 0
// included, with "Select All with Same Property" on them. The screenshot is checked.
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/view/View3DBase.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/properties/PropertyEditorUtil.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidgetItem>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace NameAndAvatarControlsTestDetail {

// The text row of the general page with this caption.
template <typename T>
VLEditorT<T, QString>* TextRow(QWidget& page, const QString& caption)
{
    for (VLEditor* editor : page.findChildren<VLEditor*>()) {
        auto* typed = dynamic_cast<VLEditorT<T, QString>*>(editor);
        if (typed != nullptr && typed->ui.label->text() == caption)
            return typed;
    }
    return nullptr;
}

// The general page in a dock-like column with a search field below it, so that Return in a row
// moves the focus on as it does in the program.
class PageHost : public QWidget
{
public:
    PageHost()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new PropertyEditorWidget(this);
        layout->addWidget(page, 1);
        search = new QLineEdit(this);
        layout->addWidget(search);
    }
    PropertyEditorWidget* page = nullptr;
    QLineEdit* search = nullptr;
};

// A page of the avatar's three collision values.
class AvatarValuesPage : public QWidget, public PropertyEditorUtil
{
public:
    AvatarValuesPage()
    {
        SetupBaseLayout(this, QStringLiteral("AvatarValuesPage"), true);
        const auto skin = [](const AvatarRoot& root) { return const_cast<AvatarRoot&>(root).GetSkinOffset(); };
        const auto staticFriction = [](const AvatarRoot& root) {
            return const_cast<AvatarRoot&>(root).GetStaticFriction();
        };
        skinOffset = new VLDoubleSpinboxT<AvatarRoot, float>(&AvatarRoot::SetSkinOffset, skin, true,
                                                             QStringLiteral("Skin Offset"), this);
        skinOffset->spinBox->setRange(0, 100);
        friction = new VLDoubleSpinboxT<AvatarRoot, float>(&AvatarRoot::SetStaticFriction, staticFriction, true,
                                                           QStringLiteral("Static Friction Coefficient"), this);
        friction->spinBox->setRange(0, 10);
        AddPropertyItem(skinOffset, baseLayout, true);
        AddPropertyItem(friction, baseLayout, true);
        AddSpacerLayout(baseLayout);
    }
    VLDoubleSpinboxT<AvatarRoot, float>* skinOffset = nullptr;
    VLDoubleSpinboxT<AvatarRoot, float>* friction = nullptr;
};

// A page with one mesh-part display.
class MeshPage : public QWidget, public PropertyEditorUtil
{
public:
    MeshPage()
    {
        SetupBaseLayout(this, QStringLiteral("MeshPage"), true);
        meshName =
            new VLEditorT<MatMesh, QString>([](const MatMesh& m) { return m.name; }, QStringLiteral("Mesh Type"), this);
        AddPropertyItem(meshName, baseLayout, true);
        AddSpacerLayout(baseLayout);
    }
    VLEditorT<MatMesh, QString>* meshName = nullptr;
};

// An avatar whose one skin controller covers a small flat mesh.
struct TestAvatar
{
    explicit TestAvatar(const QString& name, float offset) : root(name)
    {
        const vec3 corners[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        const uint32_t triangle[3] = {0, 1, 2};
        skin.Initialize(3, corners, 1, triangle, 1);
        root.AddController(&skin);
        root.SetSkinOffset(offset);
    }
    // Declared first: the avatar drops its reference on the skin before the skin goes.
    SkinController skin;
    AvatarRoot root;
};

void Commit(QLineEdit* line, const QString& text)
{
    // The first click selects the whole name, the typing replaces it, Return moves on.
    QTest::mouseClick(line, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([line] { return line->hasFocus(); }));
    ASSERT_EQ(line->selectedText(), line->text());
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
}

class NameAndAvatarControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        Library::DeselectAll();
        start = UndoStackPosition(*editor);
    }
    void TearDown() override { editor->RemoveGarmentUndoRecords(); }
    int Steps() const { return UndoStackPosition(*editor) - start; }

    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    int start = 0;
};

} // namespace NameAndAvatarControlsTestDetail

using namespace NameAndAvatarControlsTestDetail;

TEST_F(NameAndAvatarControls, ARenameReachesTheTwinAsOneStepAndTheObjectBrowserFollows)
{
    // The main window: its object browser lists the pieces under the 3D scene's cloth node.
    VeliraRuzivodi window;
    ASSERT_NE(window.GetView3D(), nullptr);
    Transformer3D* clothNode = window.GetView3D()->clothNode;
    ASSERT_NE(clothNode, nullptr);
    Pattern front{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    Pattern mirror{std::vector<vec2>{{0, 0}, {-100, 0}, {-100, 100}, {0, 100}}};
    front.name = QStringLiteral("Front");
    mirror.name = QStringLiteral("Front");
    front.SetTwin(&mirror);
    clothNode->AddChild(&front);
    clothNode->AddChild(&mirror);
    window.RefreshAllObjectTrees();

    PageHost host;
    ShowActive(host, QSize(300, 420));
    host.page->SetTargetElements({&front});
    auto* name = TextRow<Element>(*host.page, QStringLiteral("Name"));
    ASSERT_NE(name, nullptr);
    QLineEdit* line = name->ui.lineEdit;
    EXPECT_EQ(line->text(), QStringLiteral("Front"));
    EXPECT_TRUE(name->ownerItem->isVisible());
    EXPECT_FALSE(line->isReadOnly());

    Commit(line, QStringLiteral("Front Left"));
    EXPECT_FALSE(line->hasFocus());
    EXPECT_EQ(front.GetName(), QStringLiteral("Front Left"));
    EXPECT_EQ(mirror.GetName(), QStringLiteral("Front Left")) << "the twin is renamed too";
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(editor->GetSyncLevel(false, UndoStackPosition(*editor)), 0);
    // The object browser shows the new name at once, on the renamed piece's selected row.
    QTreeWidgetItem* row = window.objectBrowserTree->FindItem(&front);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(0), QStringLiteral("Front Left"));
    EXPECT_TRUE(row->isSelected());

    // One undo brings both old names back, redo both new ones.
    editor->Undo();
    EXPECT_EQ(front.GetName(), QStringLiteral("Front"));
    EXPECT_EQ(mirror.GetName(), QStringLiteral("Front"));
    editor->Redo();
    EXPECT_EQ(mirror.GetName(), QStringLiteral("Front Left"));

    // An empty name is accepted and recorded like any other.
    host.page->SetTargetElements({&front});
    QTest::mouseClick(line, Qt::LeftButton);
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_TRUE(front.GetName().isEmpty());
    EXPECT_TRUE(mirror.GetName().isEmpty());
    EXPECT_EQ(Steps(), 2);
    editor->Undo();
    EXPECT_EQ(front.GetName(), QStringLiteral("Front Left"));

    clothNode->RemoveChild(&front);
    clothNode->RemoveChild(&mirror);
    front.SetTwin(nullptr);
}

// Displays: the "Element Type" of a piece and the "Matrix" rows of a scene node show computed texts
// read-only or writing nothing; a display row of a class the selection lacks is hidden.
TEST_F(NameAndAvatarControls, DisplayRowsShowComputedTextsAndNeverWrite)
{
    PageHost host;
    ShowActive(host, QSize(300, 520));
    PropertyEditorWidget& page = *host.page;
    Transformer3D node(QStringLiteral("Spot"));
    node.local(0, 3) = 12.5f;
    node.local(1, 1) = -2.f;
    Pattern piece{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}}};

    // A scene node first: its "Matrix" section (closed) and rows; no pattern, so no element type.
    page.SetTargetElements({&node});
    auto* elementType = TextRow<Pattern>(page, QStringLiteral("Element Type"));
    VLEditorT<Transformer3D, QString>* rows[3] = {TextRow<Transformer3D>(page, QStringLiteral("Row 0")),
                                                  TextRow<Transformer3D>(page, QStringLiteral("Row 1")),
                                                  TextRow<Transformer3D>(page, QStringLiteral("Row 2"))};
    ASSERT_TRUE(elementType && rows[0] && rows[1] && rows[2]);
    EXPECT_TRUE(page.matrixSection->isVisible());
    EXPECT_FALSE(elementType->ownerItem->isVisibleTo(&page));
    EXPECT_EQ(rows[0]->ui.lineEdit->text(), QStringLiteral("1.000 0.000 0.000 12.500"));
    EXPECT_EQ(rows[1]->ui.lineEdit->text(), QStringLiteral("0.000 -2.000 0.000 0.000"));
    EXPECT_EQ(rows[2]->ui.lineEdit->text(), QStringLiteral("0.000 0.000 1.000 0.000"));
    EXPECT_EQ(node.GetLocalMatrixRowText(4), QString());

    // The section starts closed; opened, a row takes typed text but writes and records nothing.
    EXPECT_FALSE(rows[0]->isVisible());
    page.matrixSection->OpenSubItem();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows[0]->isVisible(); }));
    const Matrix4 before = node.local;
    Commit(rows[0]->ui.lineEdit, QStringLiteral("9 9 9 9"));
    EXPECT_EQ(node.local, before);
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(node.GetName(), QStringLiteral("Spot"));

    // A piece among the targets: "Element Type" shows, disabled and read-only, caption in the
    // normal colour; a piece without a render mesh has the empty text.
    page.SetTargetElements({&node, &piece});
    EXPECT_TRUE(elementType->ownerItem->isVisibleTo(&page));
    EXPECT_TRUE(elementType->ui.lineEdit->text().isEmpty());
    EXPECT_TRUE(elementType->ui.lineEdit->isReadOnly());
    EXPECT_FALSE(elementType->isEnabled());
    EXPECT_TRUE(elementType->ui.label->styleSheet().contains(kNormal.name()));

    // A mesh-part display is hidden without a mesh part and shows the one among other elements.
    MatMesh mesh;
    mesh.name = QStringLiteral("Body Mesh");
    MeshPage meshPage;
    meshPage.show();
    meshPage.SetTargetElements({&node, &piece});
    EXPECT_FALSE(meshPage.meshName->ownerItem->isVisible());
    meshPage.SetTargetElements({&node, &mesh});
    EXPECT_TRUE(meshPage.meshName->ownerItem->isVisible());
    EXPECT_EQ(meshPage.meshName->ui.lineEdit->text(), QStringLiteral("Body Mesh"));

    const QImage shot = Grab(&host, QStringLiteral("general-page-name-and-matrix"));
    EXPECT_EQ(shot.size(), host.size() * host.devicePixelRatio());
    EXPECT_GE(DistinctColours(shot, shot.rect()), 3);
    EXPECT_GT(PixelsNear(shot, AreaIn(&host, TextRow<Element>(page, QStringLiteral("Name"))->ui.label), kNormal, 40),
              0);
}

TEST_F(NameAndAvatarControls, AvatarValuesAreEditedWithUndoAndZeroIsAllowed)
{
    VeliraTest::RecordingMessageBoxService boxes;
    TestAvatar body(QStringLiteral("Body"), 3.f);
    TestAvatar prop(QStringLiteral("Prop"), 5.f);
    AvatarValuesPage page;
    ShowActive(page, QSize(300, 160));
    page.SetTargetElements({&body.root, &prop.root});
    // The first bound avatar's value; the caption tells that the two differ.
    const AvatarRoot* first = dynamic_cast<AvatarRoot*>(page.GetTargetElements().front());
    EXPECT_FLOAT_EQ(float(page.skinOffset->spinBox->value()), const_cast<AvatarRoot*>(first)->GetSkinOffset());
    EXPECT_TRUE(page.skinOffset->label->styleSheet().contains(kError.name()));

    TypeAndCommit(page.skinOffset->spinBox, QStringLiteral("1.5"));
    EXPECT_FLOAT_EQ(body.skin.GetThickness(), 1.5f);
    EXPECT_FLOAT_EQ(prop.skin.GetThickness(), 1.5f);
    EXPECT_EQ(Steps(), 1);

    // 0 passes without a message.
    TypeAndCommit(page.friction->spinBox, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(body.root.GetStaticFriction(), 0.f);
    EXPECT_FLOAT_EQ(prop.root.GetStaticFriction(), 0.f);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Steps(), 2);

    const QImage shot = Grab(&page, QStringLiteral("avatar-collision-values"));
    EXPECT_EQ(shot.size(), page.size() * page.devicePixelRatio());
    EXPECT_GE(DistinctColours(shot, shot.rect()), 3);

    editor->Undo();
    EXPECT_FLOAT_EQ(body.root.GetStaticFriction(), 0.8f);
    editor->Undo();
    EXPECT_FLOAT_EQ(body.skin.GetThickness(), 3.f);
    EXPECT_FLOAT_EQ(prop.skin.GetThickness(), 5.f);
    EXPECT_EQ(Steps(), 0);
}

// The menu selects every avatar whose skin offset equals the shown one exactly, and nothing else.
TEST_F(NameAndAvatarControls, SelectAllWithSameSkinOffsetSelectsTheEqualAvatarsOnly)
{
    TestAvatar body(QStringLiteral("Body"), 2.f);
    TestAvatar twin(QStringLiteral("Twin"), 2.f);
    TestAvatar near(QStringLiteral("Near"), 2.01f);
    AvatarValuesPage page;
    ShowActive(page, QSize(300, 160));
    page.skinOffset->spinBox->setDecimals(3);
    page.SetTargetElements({&body.root});
    near.root.Select();
    const QPoint caption = page.skinOffset->label->geometry().center() + page.skinOffset->frame->pos();

    AnswerContextMenu(true);
    QTest::mouseClick(page.skinOffset, Qt::RightButton, {}, caption);
    EXPECT_TRUE(body.root.IsSelected());
    EXPECT_TRUE(twin.root.IsSelected());
    EXPECT_FALSE(near.root.IsSelected());
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_FALSE(body.root.IsSelected());
    EXPECT_TRUE(near.root.IsSelected());
    Library::DeselectAll();
}
