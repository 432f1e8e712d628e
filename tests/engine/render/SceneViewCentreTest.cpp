#include "engine/render/SceneViewCentre.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/cloth/ClothController.h"
#include "engine/scene/camera/Camera.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace view_centre_test {

// A garment whose patterns are centred at a chosen point.
class CentredGarment : public ClothController
{
public:
    explicit CentredGarment(const vec3& centre) : centre(centre) { SetInstance(this); }
    ~CentredGarment() override { SetInstance(nullptr); }
    vec3 GetPosition() const override { return centre; }
    bool Update(float) override { return false; }

    vec3 centre;
};

} // namespace view_centre_test

TEST(SceneViewCentre, PresetViewsCentreOnTheAvatarElseTheGarmentElseTheOrigin)
{
    const SceneViewCentre centre;
    EXPECT_EQ(centre.GetViewCentre(), vec3());

    view_centre_test::CentredGarment garment(vec3(100.f, 900.f, 50.f));
    EXPECT_EQ(centre.GetViewCentre(), vec3(100.f, 900.f, 50.f));
    Camera camera;
    camera.SetViewCentreProvider(&centre);
    camera.SetTopView();
    EXPECT_EQ(camera.viewCentre, vec3(100.f, 900.f, 50.f));

    // With an avatar loaded the views centre on its body box, and the garment is not consulted.
    // (The program-wide avatar root cannot be cleared again, so this comes last.)
    AvatarRoot avatar;
    Avatar::SetCurrentAvatarRoot(&avatar);
    EXPECT_EQ(centre.GetViewCentre(), vec3());
}
