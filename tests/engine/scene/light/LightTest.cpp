/*
 * Checks how a light gets its placement, its texts and its colours. The fourth component of the
 * position decides the kind: with 0 the light is directional and the position is its direction,
 * with 1 it is a point light. Both kinds keep the position as the translation of the local
 * transform, and a directional light also turns its z axis along it, which is the axis that later
 * rotations change.
 */
#include "engine/scene/light/Light.h"

#include "engine/core/ElementType.h"

#include "../VectorExpectations.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velira;
using namespace VectorExpectations;

namespace LightTestDetail {

const vec4 kGrey(0.2f, 0.2f, 0.2f, 1.0f);

} // namespace LightTestDetail

using namespace LightTestDetail;

// For the direction (1, 0, 0) the z axis becomes that vector, y stays up and x is y cross z = (0,
// 0, -1). A point light keeps the unturned axes.
TEST(Light, PlacementFromThePosition)
{
    struct Case
    {
        std::string name;
        vec4 position;
        vec3 x, y, z, at;
        vec4 lightVector;
        const char* typeText;
    } const cases[] = {
        {"directional along z",
         {0, 0, 1, 0},
         {1, 0, 0},
         {0, 1, 0},
         {0, 0, 1},
         {0, 0, 1},
         {0, 0, 1, 0},
         "Directional Light"},
        {"directional along x",
         {1, 0, 0, 0},
         {0, 0, -1},
         {0, 1, 0},
         {1, 0, 0},
         {1, 0, 0},
         {1, 0, 0, 0},
         "Directional Light"},
        {"point",
         {1500, 1500, 0, 1},
         {1, 0, 0},
         {0, 1, 0},
         {0, 0, 1},
         {1500, 1500, 0},
         {1500, 1500, 0, 1},
         "Point Light"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Light light(c.position, kGrey, kGrey, kGrey, false, false);
        EXPECT_EQ(light.type, ElementType::Light);
        EXPECT_EQ(light.name, "Light");
        EXPECT_EQ(light.directional, c.position.w == 0.0f);
        EXPECT_TRUE(light.enabled);
        ExpectNear(light.local.GetColumn(0), c.x);
        ExpectNear(light.local.GetColumn(1), c.y);
        ExpectNear(light.local.GetColumn(2), c.z);
        EXPECT_EQ(light.local.GetTranslation(), c.at);
        EXPECT_EQ(light.GetLightVector(), c.lightVector);
        EXPECT_EQ(light.GetTypeText(), c.typeText);
    }
}

TEST(Light, PositionTextHasNoDecimals)
{
    EXPECT_EQ(Light({1500, 1500, 0, 1}, kGrey, kGrey, kGrey, false, false).GetPositionText(), "1500, 1500, 0");
    // The text rounds to the nearest whole number, so 0.577 reads as 1.
    EXPECT_EQ(Light({0.577f, 0.577f, 0.577f, 0}, kGrey, kGrey, kGrey, false, false).GetPositionText(), "1, 1, 1");
}

TEST(Light, ColoursAsChannels)
{
    Light light({0, 0, 1, 0}, kGrey, kGrey, kGrey, true, true);
    EXPECT_TRUE(light.IsAttachedToCamera());
    EXPECT_TRUE(light.castsShadow);
    // Channels are divided by 255, so 128 gives 0.50196.
    light.SetAmbientColor(QColor(255, 128, 0));
    EXPECT_EQ(light.ambient.x, 1.0f);
    EXPECT_NEAR(light.ambient.y, 0.50196f, 1e-5f);
    EXPECT_EQ(light.ambient.z, 0.0f);
    EXPECT_EQ(light.ambient.w, 1.0f);
    EXPECT_EQ(light.GetAmbientColor(), QColor(255, 128, 0, 255));
    // Channels are cut, not rounded.
    light.diffuse = vec4(0.999f, 0.5f, 0.0f, 0.3f);
    // 0.999 * 255 = 254.7 becomes 254 and 0.5 * 255 = 127.5 becomes 127. The stored alpha of 0.3
    // is ignored and comes out as 255.
    EXPECT_EQ(light.GetDiffuseColor(), QColor(254, 127, 0, 255));
    // The alpha of 10 is ignored as well, and the stored fourth component becomes 1.
    light.SetSpecularColor(QColor(0, 0, 51, 10));
    EXPECT_EQ(light.specular, vec4(0, 0, 0.2f, 1));
}

TEST(Light, TurnsAboutItsOwnPosition)
{
    Light light({100, 0, 0, 0}, kGrey, kGrey, kGrey, false, false);
    light.UpdateWorldTransform();
    // A quarter turn about y takes the light's z axis from +x to -z. Turning about the given
    // origin would also move the light to (0, 0, -100), but its translation must stay.
    light.RotateAbout(vec3(0, 1, 0), kPi / 2.0f, vec3(0, 0, 0));
    EXPECT_EQ(light.local.GetTranslation(), vec3(100, 0, 0));
    ExpectNear(light.local.GetColumn(2), vec3(0, 0, -1));
    // The world transform follows the rotation without another update call.
    EXPECT_EQ(light.world, light.local);
    // After the turn the vector comes from the rotated axis and no longer matches the translation.
    const vec4 v = light.GetLightVector();
    ExpectNear(vec3(v.x, v.y, v.z), vec3(0, 0, -1));
}
