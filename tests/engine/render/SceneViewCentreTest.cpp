#include "engine/render/SceneViewCentre.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/scene/camera/Camera.h"

#include "support/CurrentCloth.h"
#include "support/ObjReader.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Velira;

namespace view_centre_test {

// A garment whose patterns are centred at a chosen point.
class CentredGarment : public ClothController
{
public:
    explicit CentredGarment(const vec3& centre) : centre(centre) {}
    vec3 GetPosition() const override { return centre; }
    bool Update(float) override { return false; }

    vec3 centre;
    // The scene's garment while it lives.
    VeliraTest::ScopedCurrentCloth current{this};
};

// Every preset view starts by looking at the scene's view centre.
void ExpectPresetViewsCentreOn(const SceneViewCentre& provider, const vec3& centre)
{
    Camera camera;
    camera.SetViewCentreProvider(&provider);
    camera.SetTopView();
    EXPECT_EQ(camera.viewCentre, centre);
    camera.viewCentre = vec3(-1, -1, -1);
    camera.SetFrontView(3000.0f);
    EXPECT_EQ(camera.viewCentre, centre);
}

} // namespace view_centre_test

TEST(SceneViewCentre, PresetViewsCentreOnTheGarmentWithoutAnAvatarElseTheOrigin)
{
    Avatar::Instance().ResetAvatar();
    const SceneViewCentre centre;
    EXPECT_EQ(centre.GetViewCentre(), vec3());

    view_centre_test::CentredGarment garment(vec3(100.f, 900.f, 50.f));
    view_centre_test::ExpectPresetViewsCentreOn(centre, vec3(100.f, 900.f, 50.f));

    // An avatar node without an avatar in it leaves the garment in charge.
    Avatar::Instance().SetAvatarNode(new Transformer3D);
    EXPECT_EQ(centre.GetViewCentre(), vec3(100.f, 900.f, 50.f));
    Avatar::Instance().ResetAvatar();
}

// With an avatar loaded the preset views centre on the current avatar's body box, and the garment
// is not consulted; the body is the CC0 female avatar mesh.
TEST(SceneViewCentre, PresetViewsCentreOnTheCurrentAvatarsBodyBox)
{
    VELIRA_REQUIRE_SHARED_DATA(path, "avatar/female_generic.obj");
    VeliraTest::TriangleSoup body;
    ASSERT_TRUE(VeliraTest::ReadObj(path.toStdString(), body, 100.0f)); // file in decimetres
    vec3 lo = body.positions.front();
    vec3 hi = lo;
    for (const vec3& p : body.positions) {
        for (int axis = 0; axis < 3; ++axis) {
            lo[axis] = std::min(lo[axis], p[axis]);
            hi[axis] = std::max(hi[axis], p[axis]);
        }
    }
    const vec3 bodyCentre = (lo + hi) * 0.5f;

    auto skin = std::make_unique<SkinController>();
    skin->Initialize(body.vertexCount(), body.positions.data(), body.triangleCount(), body.indices.data(), 1);
    skin->UpdateBounds();
    // A second, smaller avatar loaded earlier does not move the views.
    auto earlierSkin = std::make_unique<SkinController>();
    earlierSkin->boundsMin = vec3(5000, 0, 0);
    earlierSkin->boundsMax = vec3(5100, 100, 100);

    Avatar& avatar = Avatar::Instance();
    avatar.ResetAvatar();
    auto* node = new Transformer3D;
    avatar.SetAvatarNode(node);
    auto* earlier = new AvatarRoot("earlier");
    earlier->AddController(earlierSkin.get());
    node->AddChild(earlier);
    auto* current = new AvatarRoot("female");
    current->mainSkinController = skin.get();
    current->AddController(skin.get());
    node->AddChild(current);

    view_centre_test::CentredGarment garment(vec3(100.f, 900.f, 50.f));
    const SceneViewCentre centre;
    const vec3 seen = centre.GetViewCentre();
    EXPECT_NEAR(seen.x, bodyCentre.x, 1e-3f);
    EXPECT_NEAR(seen.y, bodyCentre.y, 1e-3f);
    EXPECT_NEAR(seen.z, bodyCentre.z, 1e-3f);
    EXPECT_GT(hi.y - lo.y, 1000.0f); // a real body, in millimetres
    view_centre_test::ExpectPresetViewsCentreOn(centre, seen);

    avatar.ResetAvatar();
    EXPECT_EQ(centre.GetViewCentre(), vec3(100.f, 900.f, 50.f));
}
