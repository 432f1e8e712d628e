#include "engine/pattern/line/Pin.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/IClothPinItems.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/PatternList.h"
#include "support/RecordingMessageBoxService.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Velira;
using PatternTest::BytesOf;
using PatternTest::StreamOf;

namespace PinTestDetail {

// Stands in for the cloth controller: remembers which pins asked for their items.
class TestClothPinItems : public IClothPinItems
{
public:
    void SelectItemsCarryingPin(const Pin& pin) override { asked.push_back(pin.id); }
    PatternList& GetPatternList() override { return patterns; }
    void GetSelectedPins(std::vector<Element*>& /*pins*/) override {}
    void CollectPinsOfGroup(int /*patternIndex*/, qint32 /*groupId*/, std::vector<Pin*>& /*pins*/) override {}
    void CreatePinsAtVertices(const VertexSet& /*vertices*/) override {}
    void RemovePinsAtVertices(const VertexSet& /*vertices*/) override {}
    void TransformVertices(const Matrix4& /*matrix*/, const VertexSet& /*vertices*/) override {}
    void SetLastPickedVertex(qint32 /*patternIndex*/, qint32 /*vertex*/) override {}

    std::vector<quint32> asked;
    PatternList patterns;
    Velira::ScopedService<Velira::IClothPinItems> clothPinItemsSlot{this};
};

} // namespace PinTestDetail

TEST(PinRecord, GroupsDrawOnTheProgramWideCounter)
{
    Pin pin;
    pin.lineParam = 0.5f;
    pin.groupId = 40;
    PatternTest::File out(std::tmpfile());
    pin.Write(out.get());
    const std::vector<unsigned char> record = BytesOf(out.get());
    ASSERT_EQ(record.size(), Pin::kRecordSize);

    // From version 209 the stored group stands and the counter moves past it.
    qint32 counter = 3;
    Pin read;
    auto f = StreamOf(record);
    ASSERT_TRUE(read.ReadFields(f.get(), 209, counter));
    EXPECT_EQ(read.groupId, 40);
    EXPECT_FLOAT_EQ(read.lineParam, 0.5f);
    EXPECT_EQ(counter, 41);
    // Before it each pin becomes a group of its own.
    Pin old;
    auto g = StreamOf(std::vector<unsigned char>(record.begin(), record.begin() + Pin::kRecordSizeWithoutGroup));
    ASSERT_TRUE(old.ReadFields(g.get(), 208, counter));
    EXPECT_EQ(old.groupId, 41);
    EXPECT_EQ(counter, 42);

    // The largest group a file can store leaves the counter there instead of overflowing it.
    pin.groupId = std::numeric_limits<qint32>::max();
    PatternTest::File last(std::tmpfile());
    pin.Write(last.get());
    auto h = StreamOf(BytesOf(last.get()));
    Pin largest;
    ASSERT_TRUE(largest.ReadFields(h.get(), 261, counter));
    EXPECT_EQ(counter, std::numeric_limits<qint32>::max());
}

TEST(PinRecord, AnOlderFileAfterTheLargestGroupKeepsTheCounterThere)
{
    // A newer garment stored the largest group, then an older one (no groups) is read: its pins
    // take the counter as it stands instead of pushing it past the largest number.
    Pin pin;
    PatternTest::File out(std::tmpfile());
    pin.Write(out.get());
    const std::vector<unsigned char> record = BytesOf(out.get());
    const std::vector<unsigned char> old(record.begin(), record.begin() + Pin::kRecordSizeWithoutGroup);
    qint32 counter = std::numeric_limits<qint32>::max();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Pin read;
        auto f = StreamOf(old);
        ASSERT_TRUE(read.ReadFields(f.get(), 208, counter));
        EXPECT_EQ(read.groupId, std::numeric_limits<qint32>::max());
        EXPECT_EQ(counter, std::numeric_limits<qint32>::max());
    }
}

TEST(PinSelection, TheClothControllerSelectsThePinsItems)
{
    Pin pin;
    {
        PinTestDetail::TestClothPinItems items;
        pin.SelectWithClothItems();
        EXPECT_EQ(items.asked, std::vector<quint32>{pin.id});
    }
    // Without a cloth controller there are no items: an internal error.
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    pin.SelectWithClothItems();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.code, "E11000");
}

TEST(PinCopy, ALineCopyOwnsCopiesOfThePins)
{
    Point a({0, 0}, false);
    Point b({10, 0}, false);
    Line line(&a, &b);
    auto* pin = new Pin;
    pin->vertexIndex = 12;
    pin->groupId = 3;
    pin->patternId = 99;
    line.m_Pins.push_back(pin);
    line.m_OwnedPins.push_back(pin);

    Line copy(line);
    ASSERT_EQ(copy.m_Pins.size(), 1u);
    EXPECT_NE(copy.m_Pins[0], pin);
    EXPECT_NE(copy.m_Pins[0]->id, pin->id);
    EXPECT_EQ(copy.m_Pins[0]->vertexIndex, 12);
    EXPECT_EQ(copy.m_Pins[0]->groupId, 3);
    EXPECT_EQ(copy.m_Pins[0]->patternId, 99);
    EXPECT_EQ(std::vector<Pin*>(copy.m_OwnedPins.begin(), copy.m_OwnedPins.end()),
              std::vector<Pin*>(copy.m_Pins.begin(), copy.m_Pins.end()));
    EXPECT_TRUE(copy.m_OwnedPins.owning);
}
