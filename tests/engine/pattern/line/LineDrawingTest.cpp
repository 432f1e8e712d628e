// What the line drawing computes before it reaches OpenGL: the path between two parameters, the
// length label and the link to an avatar tape.
#include "engine/core/Services.h"
#include "engine/pattern/line/IAvatarTapes.h"
#include "engine/pattern/line/IMeasurePath.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/IPatternHost.h"

#include "../LineTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using PatternTest::Polyline;

namespace LineDrawingTestDetail {

// Records the 3D texts and answers with a chosen display unit.
class LabelHost : public IPatternHost
{
public:
    int GetDisplayUnit() const override { return unit; }
    bool DrawText3D(const vec3& position, const QString& text) const override
    {
        labels.push_back({position, text});
        return true;
    }

    struct Label
    {
        vec3 position;
        QString text;
    };
    int unit = 4;
    mutable std::vector<Label> labels;
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

class Tape : public IMeasurePath
{
public:
    int CountDistinctPoints() const override { return points; }
    int points = 5;
};

class Tapes : public IAvatarTapes
{
public:
    void GetAvatarTapes(std::vector<const IMeasurePath*>& tapes) const override
    {
        tapes.push_back(&first);
        tapes.push_back(&second);
    }
    Tape first;
    Tape second;
    Velira::ScopedService<Velira::IAvatarTapes> avatarTapesSlot{this};
};

} // namespace LineDrawingTestDetail

using namespace LineDrawingTestDetail;

TEST(LineDrawRange, BackwardWalksTheSamePathAsForward)
{
    // Samples at parameters 0, 0.25, 0.5, 0.75, 1.
    Polyline curve({{0, 0}, {2.5f, 1}, {5, 0}, {7.5f, 1}, {10, 0}});
    std::vector<vec2> forward;
    std::vector<vec2> backward;
    curve.line.CollectRangePairs(0.2f, 0.8f, forward);
    curve.line.CollectRangePairs(0.8f, 0.2f, backward);
    ASSERT_EQ(forward.size(), 8u); // a piece of each of the four segments
    ASSERT_EQ(backward.size(), forward.size());
    for (std::size_t i = 0; i < forward.size(); ++i) {
        const vec2& f = forward[i];
        const vec2& b = backward[backward.size() - 1 - i];
        EXPECT_NEAR(f.x, b.x, 1e-5f) << i;
        EXPECT_NEAR(f.y, b.y, 1e-5f) << i;
    }
    EXPECT_NEAR(forward.front().x, 2.f, 1e-5f);
    EXPECT_NEAR(forward.back().x, 8.f, 1e-5f);

    // Straight lines and curves left without samples give one pair on the chord; a curve of one
    // sample gives none.
    Point a({0, 0}, false);
    Point b({10, 0}, false);
    Line bezier(&a, &b);
    bezier.m_Kind = static_cast<qint32>(LineKind::CubicBezier);
    std::vector<vec2> chord;
    bezier.CollectRangePairs(0.1f, 0.6f, chord);
    EXPECT_EQ(chord, (std::vector<vec2>{vec2(1, 0), vec2(6, 0)}));
    Polyline single({{3, 3}});
    std::vector<vec2> none;
    single.line.CollectRangePairs(0.f, 1.f, none);
    EXPECT_TRUE(none.empty());
}

TEST(LineLengthLabel, MiddleOfTheStripInTheDisplayUnit)
{
    LabelHost host;
    Point a({0, 0}, false);
    Point b({1234, 0}, false);
    Line line(&a, &b);
    const std::vector<float> cloth = {0, 0, 0, 10, 0, 0, 20, 0, 0, 30, 0, 0};

    line.m_MeshPointIndexes = {0};
    line.DrawLengthLabel(cloth, Matrix3::Identity());
    EXPECT_TRUE(host.labels.empty());

    struct Case
    {
        std::vector<quint32> strip;
        int unit;
        vec3 position;
        const char* text;
    };
    const std::vector<Case> cases = {
        {{0, 1, 2}, 0, {10, 0, 0}, "1.23"},      // odd: the middle point; metres
        {{0, 1, 2, 3}, 3, {15, 0, 0}, "123.40"}, // even: halfway between the middle two
        {{3, 0}, 4, {15, 0, 0}, "1234.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host.labels.clear();
        host.unit = c.unit;
        line.m_MeshPointIndexes = c.strip;
        line.DrawLengthLabel(cloth, Matrix3::Identity());
        ASSERT_EQ(host.labels.size(), 1u);
        EXPECT_EQ(host.labels[0].position, c.position);
        EXPECT_EQ(host.labels[0].text, QString::fromLatin1(c.text));
    }
}

TEST(LineAvatarTape, PinnedOnlyWhileTheTapeKeepsItsPath)
{
    Line line;
    line.m_AvatarTapeIndex = 1;
    line.m_AvatarTapePointCount = 5;
    EXPECT_FALSE(line.IsPinnedToAvatarTape()); // no avatar
    Tapes tapes;
    EXPECT_TRUE(line.IsPinnedToAvatarTape());
    tapes.second.points = 6; // the tape gained a path point
    EXPECT_FALSE(line.IsPinnedToAvatarTape());
    tapes.second.points = 5;
    line.m_AvatarTapeIndex = 2;
    EXPECT_FALSE(line.IsPinnedToAvatarTape());
    line.m_AvatarTapeIndex = -1;
    EXPECT_FALSE(line.IsPinnedToAvatarTape());
}
