// The pattern host as the wired engine serves it: the pieces, lines and measures answer from the
// program's own state (the library's modes and settings, the held keys, the current avatar), not
// from the built-in defaults.
#include "../avatar/MeasureMeshes.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Measure.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/Transformer3D.h"

#include <QtCore/Qt>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace Velira;

namespace WiredPatternHostTestDetail {

// Puts the library's state and the held keys back as the test found them.
struct StateGuard
{
    ~StateGuard()
    {
        Library::GetState() = saved;
        CurrentInputState::Get().heldKeys = savedKeys;
    }
    Library::State saved = Library::GetState();
    std::map<int, bool> savedKeys = CurrentInputState::Get().heldKeys;
};

} // namespace WiredPatternHostTestDetail

using namespace WiredPatternHostTestDetail;

// Every answer follows the program's state as it changes: the application mode, the display unit,
// the particle distance of new pieces, the 3D tool, the gizmo type and the held keys.
TEST(WiredPatternHost, AnswersFollowTheProgramsState)
{
    const StateGuard guard;
    const IPatternHost* wired = Services::Get<IPatternHost>();
    ASSERT_NE(wired, nullptr);
    const IPatternHost& host = IPatternHost::Get();
    ASSERT_EQ(&host, wired);

    struct Case
    {
        const char* what;
        std::uint32_t mode;
        std::uint32_t unit;
        float particleDistance;
        std::uint32_t tool;
        std::uint32_t gizmo;
        bool wHeld;
    };
    const Case cases[] = {
        {"a new program", 1, 4, 20.f, 0, 0, false},
        {"placing on fabric, centimetres, divided gizmo, W held", 3, 3, 12.5f, 15, 1, true},
        {"animation, inches, the vertex tool, W released", 0, 2, 5.f, 16, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Library::State& state = Library::GetState();
        state.applicationMode = c.mode;
        state.lengthUnit = c.unit;
        state.particleDistance = c.particleDistance;
        state.current3DTool = c.tool;
        state.gizmoType = c.gizmo;
        CurrentInputState::Get().heldKeys[Qt::Key_W] = c.wHeld;

        EXPECT_EQ(host.GetApplicationMode(), static_cast<int>(c.mode));
        EXPECT_EQ(host.GetDisplayUnit(), static_cast<int>(c.unit));
        EXPECT_EQ(host.GetParticleDistance(), c.particleDistance);
        EXPECT_EQ(host.GetCurrent3DTool(), static_cast<int>(c.tool));
        EXPECT_EQ(host.IsGizmoTypeUnified(), c.gizmo == 0);
        EXPECT_EQ(host.IsGizmoShortcutMode(), c.gizmo != 0);
        EXPECT_EQ(host.IsKeyHeld(Qt::Key_W), c.wHeld);
        EXPECT_FALSE(host.IsKeyHeld(Qt::Key_Q)) << "a key never pressed";

        // What the modules below make of it: a new piece meshes at the particle distance, and a
        // measure labels its length in the display unit.
        const Pattern piece({vec2(0.f, 0.f), vec2(100.f, 0.f), vec2(100.f, 50.f)});
        EXPECT_EQ(piece.GetMeshResolution(), c.particleDistance);
        Measure measure;
        measure.measurementType = Measure::kBasic;
        measure.lengths = {254.f, 0.f};
        const QString expected = c.unit == 3   ? QStringLiteral("25.40 cm")
                                 : c.unit == 2 ? QStringLiteral("10.00 in")
                                               : QStringLiteral("254.00 mm");
        EXPECT_EQ(measure.GetLabelText(), expected);
    }
}

// Without a main window there is no 3D view and so no camera: the pieces' lines then draw without
// the offset towards the viewer.
TEST(WiredPatternHost, WithoutAMainWindowThereIsNoCurrentCamera)
{
    ASSERT_EQ(Services::Get<MainFrameBase>(), nullptr) << "the main window is not built yet";
    EXPECT_EQ(IPatternHost::Get().GetCurrentCamera(), nullptr);
}

// A piece is laid out in front of the current avatar's centre: the centre of the box around its
// skins, which moves with the avatar loaded.
TEST(WiredPatternHost, PiecesAreLaidOutInFrontOfTheCurrentAvatar)
{
    Avatar& avatar = Library::GetAvatar();
    ElementIdMap::DeselectAll();
    avatar.ResetAvatar();
    Pattern piece({vec2(-50.f, 300.f), vec2(50.f, 300.f), vec2(50.f, 400.f), vec2(-50.f, 400.f)});
    piece.ClearArrangement();
    EXPECT_EQ(piece.PlacementMatrix.GetTranslation(), vec3(0.f, 350.f, 200.f)) << "no avatar: at the origin";

    const Mesh box = MeasureMeshes::Box(vec3(400.f, 1700.f, 300.f));
    SkinController skin;
    skin.Initialize(box.vertexCount, box.positions.data(), box.triangleCount, box.triangleIndices.data(), 1);
    skin.UpdateBounds();
    auto* node = new Transformer3D;
    avatar.SetAvatarNode(node);
    auto* root = new AvatarRoot(QStringLiteral("Box"));
    root->mainSkinController = &skin;
    root->AddController(&skin);
    node->AddChild(root);
    EXPECT_EQ(IPatternHost::Get().GetAvatarCentre(), vec3(200.f, 850.f, 150.f));
    piece.ClearArrangement();
    EXPECT_EQ(piece.PlacementMatrix.GetTranslation(), vec3(200.f, 350.f, 350.f));
    avatar.ResetAvatar();
}
