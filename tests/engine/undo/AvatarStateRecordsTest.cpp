#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/scene/Transformer3D.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReActivateAvatar.h"
#include "engine/undo/UnReJointReset.h"
#include "engine/undo/UnReShowHideAvatar.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

using namespace Velira;

namespace {

// Counts the redraws of both views.
class RedrawFrame : public MainFrameBase
{
public:
    void Redraw2DView() override { ++redraws2D; }
    void Redraw3DView() override { ++redraws3D; }
    int redraws2D = 0;
    int redraws3D = 0;
};

// An avatar root with a skin controller, so that it can be activated for collision.
struct TestAvatar
{
    explicit TestAvatar(const QString& name) : root(name) { root.AddController(skin.get()); }
    std::unique_ptr<SkinController> skin = std::make_unique<SkinController>();
    AvatarRoot root;
};

QByteArray Printed(const UnReFunction& record)
{
    QByteArray out;
    record.Print(out);
    return out;
}

} // namespace

// The command gives every avatar the opposite of the first one's state: activating an inactive and an
// active avatar makes both active; undo gives each its own state back, the second stays active; redo
// makes both active again.
TEST(AvatarStateRecords, ActivationTogglesEveryAvatarByTheFirst)
{
    RedrawFrame frame;
    ScopedService<MainFrameBase> frameSlot(&frame);
    TestAvatar first(QStringLiteral("First"));
    TestAvatar second(QStringLiteral("Second"));
    first.root.SetActivated(false);
    second.root.SetActivated(true);

    Editor2D editor;
    auto record = std::make_unique<UnReActivateAvatar>(std::vector<AvatarRoot*>{&first.root, &second.root});
    record->Toggle();
    EXPECT_TRUE(first.root.IsActivated());
    EXPECT_TRUE(second.root.IsActivated());
    EXPECT_EQ(Printed(*record), QByteArray("O ") + typeid(UnReActivateAvatar).name() + "\n- Avatar\n");
    editor.PushBackUndoStack(std::move(record));

    editor.Undo();
    EXPECT_FALSE(first.root.IsActivated());
    EXPECT_TRUE(second.root.IsActivated()) << "the second avatar was active before the command";
    editor.Redo();
    EXPECT_TRUE(first.root.IsActivated());
    EXPECT_TRUE(second.root.IsActivated());
    EXPECT_EQ(frame.redraws2D, 3);
    EXPECT_EQ(frame.redraws3D, 3);

    // Without avatars a toggle does nothing, not even a redraw.
    UnReActivateAvatar empty({});
    empty.Undo(nullptr);
    EXPECT_EQ(frame.redraws3D, 3);
}

// Hiding two visible avatars and undoing shows both; redo hides both again. The record exchanges each
// avatar's flag, so an avatar that a show-all command showed is hidden again by its undo.
TEST(AvatarStateRecords, ShowAndHideExchangeEachAvatarsFlag)
{
    struct AvatarDisplay : IPatternEditorContext
    {
        const std::vector<Pattern*>& GetPatterns() const override { return patterns; }
        int GetEditMode() const override { return 0; }
        Camera* GetCamera() const override { return nullptr; }
        BoundingRectangle& GetUVGuideBox() override { return box; }
        bool IsUVGuideShown() const override { return false; }
        bool HasLockedInternalShape() const override { return false; }
        void RefreshAvatarDisplay() override { ++refreshes; }
        std::vector<Pattern*> patterns;
        BoundingRectangle box;
        int refreshes = 0;
    } display;
    ScopedService<IPatternEditorContext> displaySlot(&display);
    TestAvatar first(QStringLiteral("First"));
    TestAvatar second(QStringLiteral("Second"));

    // The hide command: both were visible.
    first.root.SetShown(false);
    second.root.SetShown(false);
    UnReShowHideAvatar hide({&first.root, &second.root}, {true, true});
    hide.Undo(nullptr);
    EXPECT_TRUE(first.root.IsShown());
    EXPECT_TRUE(second.root.IsShown());
    EXPECT_EQ(display.refreshes, 1);
    hide.Redo(nullptr);
    EXPECT_FALSE(first.root.IsShown());
    EXPECT_FALSE(second.root.IsShown());
    EXPECT_EQ(Printed(hide), QByteArray("O ") + typeid(UnReShowHideAvatar).name() + "\n- Avatar\n");

    // The show-all command: only the second was hidden.
    second.root.SetShown(true);
    UnReShowHideAvatar showAll({&second.root}, {false});
    showAll.Undo(nullptr);
    EXPECT_FALSE(second.root.IsShown());
    EXPECT_FALSE(first.root.IsShown());
    showAll.Redo(nullptr);
    EXPECT_TRUE(second.root.IsShown());
}

namespace {

// An avatar root with a joint chain of two below it, its rest skeleton a copy of the chain as built.
struct PosedAvatar
{
    PosedAvatar()
    {
        root.AddChild(hip);
        hip->AddChild(knee);
        root.restSkeleton = root.CloneHierarchy();
    }
    void Pose(float x)
    {
        hip->SetLocalTransform(Matrix4::Translation(vec3(x, 0.f, 0.f)));
        knee->SetLocalTransform(Matrix4::Translation(vec3(0.f, x, 0.f)));
    }
    AvatarRoot root{QStringLiteral("Body")};
    Transformer3D* hip = new Transformer3D(QStringLiteral("Hip"));
    Transformer3D* knee = new Transformer3D(QStringLiteral("Knee"));
};

} // namespace

// Undo puts each avatar's own pose back from its copy; redo resets to the rest pose again. The
// record owns the copies whatever state it goes in (the sanitizer build checks each is freed once).
TEST(AvatarStateRecords, JointResetRestoresEachAvatarsPoseAndOwnsTheCopies)
{
    for (const int steps : {0, 1, 2, 3}) {
        SCOPED_TRACE(::testing::Message() << "undo and redo steps: " << steps);
        PosedAvatar first;
        PosedAvatar second;
        first.Pose(1.f);
        second.Pose(2.f);
        std::vector<std::unique_ptr<Transformer3D>> copies;
        copies.push_back(first.root.CloneHierarchy());
        copies.push_back(second.root.CloneHierarchy());
        // The reset command.
        first.root.CopyTransformsFrom(*first.root.restSkeleton);
        second.root.CopyTransformsFrom(*second.root.restSkeleton);
        {
            Editor2D editor;
            editor.PushBackUndoStack(std::make_unique<UnReJointReset>(
                std::vector<AvatarRoot*>{&first.root, &second.root}, std::move(copies)));
            EXPECT_EQ(Printed(*editor.undoStack.back()), QByteArray("O ") + typeid(UnReJointReset).name() + "\n");
            for (int i = 0; i < steps; ++i) {
                if (i % 2 == 0)
                    editor.Undo();
                else
                    editor.Redo();
            }
            const bool posed = steps % 2 == 1;
            EXPECT_EQ(first.hip->local.GetTranslation().x, posed ? 1.f : 0.f);
            EXPECT_EQ(first.knee->local.GetTranslation().y, posed ? 1.f : 0.f);
            EXPECT_EQ(second.hip->local.GetTranslation().x, posed ? 2.f : 0.f);
            EXPECT_EQ(second.knee->local.GetTranslation().y, posed ? 2.f : 0.f);
        }
        // The avatars' own joints outlive the record.
        EXPECT_EQ(first.root.children.size(), 1u);
        EXPECT_EQ(first.hip->children.size(), 1u);
    }
}
