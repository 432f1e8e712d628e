// Remote-command packets: the class each command id reads as, the payload offsets of the classes,
// and the packets that give no command because their header or payload cannot be trusted.
#include "engine/view/Breket.h"

#include "support/RemotePacketBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

using namespace Velira;
using VeliraTest::RemotePacketBytes;

namespace {

std::unique_ptr<Breket> Read(const QByteArray& packet)
{
    return ReadBreket(packet.constData(), static_cast<std::int32_t>(packet.size()));
}

// The command of the packet as the class it must read as, or none.
template <typename Command>
std::unique_ptr<Command> ReadAs(const QByteArray& packet)
{
    std::unique_ptr<Breket> command = Read(packet);
    if (dynamic_cast<Command*>(command.get()) == nullptr)
        return nullptr;
    return std::unique_ptr<Command>(static_cast<Command*>(command.release()));
}

} // namespace

// A payload of zeros is a sound packet of every class (its texts are empty), so each id shows the
// class it reads as; the ids next to each range read as nothing.
TEST(Breket, EachCommandIdReadsAsItsClass)
{
    struct Case
    {
        std::vector<std::int32_t> ids;
        const std::type_info* type;
    };
    const std::vector<Case> cases = {
        {{667, 668, 2667}, &typeid(Breket)},
        {{0,    2,    3,    334,  335,  336,  1000, 1003, 1006, 1333, 1336,
          2000, 2001, 2004, 2006, 2009, 2333, 2334, 2335, 2337, 2338, 2339},
         &typeid(FilePathBreket)},
        {{1667}, &typeid(DrapingBreket)},
        {{1}, &typeid(LoadScenesPropsBreket)},
        {{333}, &typeid(SaveImageBreket)},
        {{2002}, &typeid(AvatarSizeBreket)},
        {{2003}, &typeid(LoadMotionBreket)},
        {{2336}, &typeid(SaveAnimationBreket)},
        {{3501}, &typeid(ExportDXFBreket)},
        {{2005}, &typeid(MorphAvatarBreket)},
        {{3000, 3001, 3002}, &typeid(Import_Collada_OBJ_STL_Breket)},
        {{3003, 3004, 3005}, &typeid(Import_DXF_TRZ_Breket)},
        {{3006}, &typeid(ImportBVHBreket)},
        {{3007, 3008, 3009}, &typeid(Import_MayaCache_PointCache_MddCache_Breket)},
        {{3500, 3502}, &typeid(Export_OBJ_OBJAnimation_Breket)},
        {{3503, 3504, 3505, 3506}, &typeid(Export_MayaCache_PointCache_MddCache_Breket)},
        {{-1,   4,    332,  337,  666,  669,  999,  1007, 1332, 1337, 1666,
          1668, 1999, 2010, 2332, 2340, 2666, 2668, 2999, 3010, 3499, 3507},
         nullptr},
    };
    RemotePacketBytes zeros;
    zeros.payload = QByteArray(200, '\0');
    for (const Case& c : cases) {
        for (std::int32_t id : c.ids) {
            SCOPED_TRACE(testing::Message() << "id " << id);
            const std::unique_ptr<Breket> command = Read(zeros.Bytes(id));
            if (c.type == nullptr) {
                EXPECT_EQ(command, nullptr);
                continue;
            }
            ASSERT_NE(command, nullptr);
            EXPECT_EQ(typeid(*command), *c.type);
            EXPECT_EQ(command->commandId, id);
            EXPECT_EQ(command->totalLength, 208);
        }
    }
}

// The classes read their fields at the offsets of the wire format: a flag other than 0 or 1 stays
// false, a text is exactly its counted bytes, and the second text of an image request follows one
// separator byte.
TEST(Breket, PayloadFieldsAreReadAtTheirOffsets)
{
    {
        SCOPED_TRACE("scene props with a flag of 7");
        RemotePacketBytes p;
        p.Float(150.f).Int(7).Int(0).Int(2).Int(1).Int(1).Int(0).Int(2).Text("/tmp/prop.obj");
        const auto c = ReadAs<LoadScenesPropsBreket>(p.Bytes(1));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->scale, 150.f);
        EXPECT_FALSE(c->autoScale) << "7 is no flag value";
        EXPECT_EQ(c->axisX, 0);
        EXPECT_EQ(c->axisY, 2);
        EXPECT_EQ(c->axisZ, 1);
        EXPECT_TRUE(c->invertX);
        EXPECT_FALSE(c->invertY);
        EXPECT_FALSE(c->invertZ) << "2 is no flag value";
        EXPECT_EQ(c->path, QStringLiteral("/tmp/prop.obj"));
    }
    {
        SCOPED_TRACE("image request");
        RemotePacketBytes p;
        p.Int(640).Int(480).Int(-30).Int(12).Float(45.f).Int(1).Text("/tmp/shot").Byte('\0').Text("front");
        const QByteArray bytes = p.Bytes(333);
        ASSERT_EQ(bytes.mid(37 + 9, 4), QByteArray("\x05\x00\x00\x00", 4)) << "second count at 37 + n";
        const auto c = ReadAs<SaveImageBreket>(bytes);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->width, 640);
        EXPECT_EQ(c->height, 480);
        EXPECT_EQ(c->distanceOffset, -30);
        EXPECT_EQ(c->heightOffset, 12);
        EXPECT_EQ(c->startAngle, 45.f);
        EXPECT_TRUE(c->turntable);
        EXPECT_EQ(c->path, QStringLiteral("/tmp/shot"));
        EXPECT_EQ(c->name, QStringLiteral("front"));
    }
    {
        SCOPED_TRACE("avatar size");
        RemotePacketBytes p;
        p.Float(30.f).Int(8);
        for (int i = 0; i < 27; ++i)
            p.Float(100.f + i);
        const auto c = ReadAs<AvatarSizeBreket>(p.Bytes(2002));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->stepCount, 30.f);
        EXPECT_EQ(c->selector, 8);
        EXPECT_EQ(c->values.front(), 100.f);
        EXPECT_EQ(c->values.back(), 126.f);
    }
    {
        SCOPED_TRACE("mesh import");
        RemotePacketBytes p;
        p.Int(2).Float(10.f).Int(1).Int(0).Int(1).Int(2).Int(0).Int(1).Int(0).Float(3.5f).Text("/m/a.obj");
        const auto c = ReadAs<Import_Collada_OBJ_STL_Breket>(p.Bytes(3001));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->importAs, 2);
        EXPECT_EQ(c->scale, 10.f);
        EXPECT_TRUE(c->autoScale);
        EXPECT_EQ(c->axisZ, 2);
        EXPECT_TRUE(c->invertY);
        EXPECT_EQ(c->morphFrame, 3.5f);
        EXPECT_EQ(c->path, QStringLiteral("/m/a.obj"));
    }
    {
        SCOPED_TRACE("cache export: the last flag at 64 and the path at 68");
        RemotePacketBytes p;
        p.Int(1);
        for (int i = 0; i < 3; ++i)
            p.Int(10 + i);
        p.Int(0).Int(1).Int(20).Int(21).Int(22).Int(1).Int(1).Int(0).Int(30).Int(31);
        ASSERT_EQ(p.payload.size(), 64 - 8);
        p.Int(1).Text("/c/out.mc");
        const auto c = ReadAs<Export_MayaCache_PointCache_MddCache_Breket>(p.Bytes(3504));
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->leadingFlag);
        EXPECT_EQ(c->firstInts, (std::array<std::int32_t, 3>{10, 11, 12}));
        EXPECT_EQ(c->firstFlags, (std::array<bool, 2>{false, true}));
        EXPECT_EQ(c->secondInts, (std::array<std::int32_t, 3>{20, 21, 22}));
        EXPECT_EQ(c->secondFlags, (std::array<bool, 3>{true, true, false}));
        EXPECT_EQ(c->thirdInts, (std::array<std::int32_t, 2>{30, 31}));
        EXPECT_TRUE(c->lastFlag);
        EXPECT_EQ(c->path, QStringLiteral("/c/out.mc"));
    }
    {
        SCOPED_TRACE("a path of local 8-bit bytes, one of them zero");
        RemotePacketBytes p;
        p.Text(QByteArray("/h/c\xc3\xb6\0t", 8));
        const auto c = ReadAs<FilePathBreket>(p.Bytes(1001));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->path, QString::fromUtf8("/h/c\xc3\xb6\0t", 8));
    }
    {
        SCOPED_TRACE("an empty text");
        RemotePacketBytes p;
        p.Text(QByteArray());
        const auto c = ReadAs<FilePathBreket>(p.Bytes(0));
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->path.isEmpty());
    }
}

// Every import command with an axis mapping reads it as three axes, then three flags, between its
// own leading and trailing fields; the three commands of a flag and a file read them alike.
TEST(Breket, AxisMappingsAndFlagPathsStandWhereEachCommandCarriesThem)
{
    using Write = std::function<void(RemotePacketBytes&)>;
    struct AxisCase
    {
        const char* what;
        std::int32_t id;
        Write leading;
        Write trailing;
        // The command's own fields, read around the mapping.
        std::function<void(const Breket&)> checkOwn;
    };
    const std::vector<AxisCase> cases = {
        {"scene props", 1, [](auto& p) { p.Float(150.f).Int(1); }, [](auto& p) { p.Text("/s/prop.obj"); },
         [](const Breket& b) {
             const auto& c = dynamic_cast<const LoadScenesPropsBreket&>(b);
             EXPECT_EQ(c.scale, 150.f);
             EXPECT_TRUE(c.autoScale);
             EXPECT_EQ(c.path, QStringLiteral("/s/prop.obj"));
         }},
        {"mesh import", 3000, [](auto& p) { p.Int(1).Float(10.f).Int(0); },
         [](auto& p) { p.Float(3.5f).Text("/m/a.dae"); },
         [](const Breket& b) {
             const auto& c = dynamic_cast<const Import_Collada_OBJ_STL_Breket&>(b);
             EXPECT_EQ(c.importAs, 1);
             EXPECT_EQ(c.scale, 10.f);
             EXPECT_FALSE(c.autoScale);
             EXPECT_EQ(c.morphFrame, 3.5f);
             EXPECT_EQ(c.path, QStringLiteral("/m/a.dae"));
         }},
        {"motion import", 3006, [](auto& p) { p.Int(1).Float(20.f); }, [](auto& p) { p.Text("/m/walk.bvh"); },
         [](const Breket& b) {
             const auto& c = dynamic_cast<const ImportBVHBreket&>(b);
             EXPECT_TRUE(c.flag);
             EXPECT_EQ(c.scale, 20.f);
             EXPECT_EQ(c.path, QStringLiteral("/m/walk.bvh"));
         }},
        {"cache import", 3008, [](auto& p) { p.Float(30.f); },
         [](auto& p) { p.Float(50.f).Float(24.f).Text("/c/in.mc"); },
         [](const Breket& b) {
             const auto& c = dynamic_cast<const Import_MayaCache_PointCache_MddCache_Breket&>(b);
             EXPECT_EQ(c.scale, 30.f);
             EXPECT_EQ(c.cacheFactor, 50.f);
             EXPECT_EQ(c.frameRate, 24.f);
             EXPECT_EQ(c.path, QStringLiteral("/c/in.mc"));
         }},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.what);
        RemotePacketBytes p;
        c.leading(p);
        p.Int(2).Int(0).Int(1).Int(0).Int(1).Int(1);
        c.trailing(p);
        const std::unique_ptr<Breket> command = Read(p.Bytes(c.id));
        const auto* mapped = dynamic_cast<const AxesBreket*>(command.get());
        ASSERT_NE(mapped, nullptr);
        EXPECT_EQ(mapped->axisX, 2);
        EXPECT_EQ(mapped->axisY, 0);
        EXPECT_EQ(mapped->axisZ, 1);
        EXPECT_FALSE(mapped->invertX);
        EXPECT_TRUE(mapped->invertY);
        EXPECT_TRUE(mapped->invertZ);
        c.checkOwn(*command);
        RemotePacketBytes cut = p;
        cut.payload.chop(1);
        EXPECT_EQ(Read(cut.Bytes(c.id)), nullptr) << "one byte short of the path";
    }

    for (const std::int32_t id : {2003, 2336, 3501}) {
        SCOPED_TRACE(testing::Message() << "id " << id);
        for (const std::int32_t flag : {0, 1, 2}) {
            RemotePacketBytes p;
            p.Int(flag).Text("/f/file");
            const std::unique_ptr<Breket> command = Read(p.Bytes(id));
            const auto* flagPath = dynamic_cast<const FlagPathBreket*>(command.get());
            ASSERT_NE(flagPath, nullptr);
            EXPECT_EQ(flagPath->flag, flag == 1);
            EXPECT_EQ(flagPath->path, QStringLiteral("/f/file"));
        }
        RemotePacketBytes flagOnly;
        flagOnly.Int(1);
        EXPECT_EQ(Read(flagOnly.Bytes(id)), nullptr) << "a flag without its path";
    }
}

// A packet gives no command when its header does not describe it or its payload does not hold
// the fields its command reads: nothing is read past the packet's own bytes.
TEST(Breket, PacketsThatCannotBeTrustedGiveNoCommand)
{
    RemotePacketBytes path;
    path.Text("/tmp/a.zpac");
    const QByteArray sound = path.Bytes(0);
    ASSERT_NE(Read(sound), nullptr);

    RemotePacketBytes longCount;
    longCount.Int(12).payload += "/tmp/a";
    RemotePacketBytes negativeCount;
    negativeCount.Int(-4);
    RemotePacketBytes noSeparator;
    noSeparator.Int(1).Int(1).Int(0).Int(0).Float(0.f).Int(0).Text("/a");
    RemotePacketBytes shortSizes;
    shortSizes.Float(1.f).Int(25);
    for (int i = 0; i < 26; ++i)
        shortSizes.Float(1.f);

    struct Case
    {
        const char* what;
        QByteArray packet;
    };
    const std::vector<Case> cases = {
        {"a header alone is short of its length", sound.left(8)},
        {"total length above the bytes", path.Bytes(0, sound.size() + 1)},
        {"total length below the bytes", path.Bytes(0, sound.size() - 1)},
        {"total length below the header", RemotePacketBytes().Bytes(667, 4)},
        {"fewer bytes than a header", QByteArray("\x9b\x02\x00\x00", 4)},
        {"a text count past the end", longCount.Bytes(0)},
        {"a negative text count", negativeCount.Bytes(2000)},
        {"no separator and no second text", noSeparator.Bytes(333)},
        {"26 of 27 sizes", shortSizes.Bytes(2002)},
        {"a path command without its count", RemotePacketBytes().Bytes(1001)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.packet), nullptr);
    }

    QByteArray largest = RemotePacketBytes().Bytes(668, Breket::kMaxPacketSize);
    largest.resize(Breket::kMaxPacketSize);
    EXPECT_NE(Read(largest), nullptr) << "a packet of 65536 bytes is the largest";
    QByteArray tooLarge = RemotePacketBytes().Bytes(668, Breket::kMaxPacketSize + 1);
    tooLarge.resize(Breket::kMaxPacketSize + 1);
    EXPECT_EQ(Read(tooLarge), nullptr);
}
