/*
 * Checks a wind source by itself: its starting values, the frame built from its direction, the
 * strength each update gives, and how it moves and turns. The frame is derived from the direction,
 * so a test that assigns the direction directly calls RebuildFrame before it reads the frame.
 * Update takes the strength at the time already elapsed and adds the step afterwards, so the first
 * update after a reset is computed at 0 s whatever its step is.
 */
#include "engine/scene/wind/WindController.h"

#include "engine/core/ElementType.h"

#include "../VectorExpectations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace Velira;
using namespace VectorExpectations;

namespace WindControllerTestDetail {

constexpr float kHalfRoot2 = 0.70710678f;

} // namespace WindControllerTestDetail

using namespace WindControllerTestDetail;

TEST(WindController, NewSource)
{
    const WindController wind;
    EXPECT_EQ(wind.type, ElementType::WindController);
    EXPECT_EQ(wind.name, "Wind Controller");
    EXPECT_FALSE(wind.drawEnabled);
    EXPECT_TRUE(wind.IsActive());     // the controller runs
    EXPECT_FALSE(wind.IsActivated()); // the wind does not blow
    EXPECT_EQ(wind.position, vec3(-700, 1000, 300));
    ExpectNear(wind.direction, vec3(kHalfRoot2, 0, -kHalfRoot2));
    // The side is up cross direction: with h for kHalfRoot2, (0, 1, 0) x (h, 0, -h) = (-h, 0, -h).
    ExpectNear(wind.frame.GetColumn(0), vec3(-kHalfRoot2, 0, -kHalfRoot2));
    ExpectNear(wind.frame.GetColumn(1), vec3(0, 1, 0));
    ExpectNear(wind.frame.GetColumn(2), wind.direction);
    EXPECT_EQ(wind.GetPosition(), wind.position);
    EXPECT_EQ(wind.GetMatrix(), wind.frame);
    EXPECT_EQ(wind.elapsedTime, 0.0f);
}

TEST(WindController, FrameSideForUpAndDown)
{
    struct Case
    {
        vec3 direction;
        vec3 side;
    } const cases[] = {
        {{0, 1, 0}, {0, 0, 1}},  // straight up: the side comes from x
        {{0, -1, 0}, {1, 0, 0}}, // straight down: no cross product with up, the fallback
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction.y);
        WindController wind;
        wind.direction = c.direction;
        wind.RebuildFrame();
        ExpectNear(wind.frame.GetColumn(0), c.side);
        ExpectNear(wind.frame.GetColumn(2), c.direction);
    }
}

TEST(WindController, StrengthOscillatesWithTheFrequency)
{
    WindController wind;
    wind.turbulence = 0.0f;
    wind.strength = 200.0f;
    EXPECT_TRUE(wind.Update(0.5f));
    EXPECT_EQ(wind.currentStrength, 200.0f); // frequency 0: steady
    wind.SetFrequency(2.0f);
    // Puts the phase back to the start, so the next update is taken at cos 0 whatever the earlier
    // one added.
    wind.elapsedTime = 0.0f;
    wind.direction = vec3(0, 0, 1);
    wind.Update(1.0f); // at 0 s: cos 0 + 0.5
    EXPECT_NEAR(wind.currentStrength, 300.0f, 1e-3f);
    EXPECT_EQ(wind.currentDirection, vec3(0, 0, 1));
    wind.Update(1.0f); // at 1 s, half a period: cos pi + 0.5
    EXPECT_NEAR(wind.currentStrength, -100.0f, 1e-3f);
    EXPECT_EQ(wind.elapsedTime, 2.0f);
}

TEST(WindController, TurbulenceVariesTheStrengthWithinItsRange)
{
    WindController wind;
    wind.strength = 1.0f;
    wind.turbulence = 100.0f;
    std::set<float> seen;
    for (int step = 0; step < 500; ++step) {
        wind.Update(0.01f);
        EXPECT_GE(wind.currentStrength, -3.0f);
        EXPECT_LE(wind.currentStrength, 4.92f + 1e-5f);
        seen.insert(wind.currentStrength);
    }
    // A constant strength would pass both bounds above; the count of distinct values shows that
    // turbulence acts.
    EXPECT_GT(seen.size(), 20u);
}

TEST(WindController, MovingAndTurningTheSource)
{
    WindController wind;
    // The source's position does not enter the result: the matrix turns a point without shifting
    // it.
    ExpectNear(wind.TransformPoint(vec3(0, 0, 1)), wind.direction);
    const vec3 direction = wind.direction;
    wind.Translate(vec3(10, 20, 30));
    EXPECT_EQ(wind.position, vec3(-690, 1020, 330));
    ExpectNear(wind.direction, direction);

    // The pivot passed in has no effect. Half a turn about x = 5000 would have taken x from -690
    // to 10690.
    wind.RotateAbout(vec3(0, 1, 0), kPi, vec3(5000, 0, 0)); // about its own position
    EXPECT_EQ(wind.position, vec3(-690, 1020, 330));
    ExpectNear(wind.direction, vec3(-kHalfRoot2, 0, kHalfRoot2));
}

TEST(WindController, TypeIndex)
{
    WindController wind;
    EXPECT_EQ(wind.GetTypeIndex(), 1);
    // Cleared first, because a new source is planar already and setting 2 on it would show
    // nothing.
    wind.SetTypeIndex(0);
    EXPECT_FALSE(wind.planar);
    wind.SetTypeIndex(2); // any other index is planar
    EXPECT_TRUE(wind.planar);
    EXPECT_EQ(wind.GetTypeIndex(), 1);
}
