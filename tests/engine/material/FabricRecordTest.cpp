/*
 * Writes fabric and physical-property records into temporary files and reads them back under
 * different version numbers. The layout depends on the version, so the tests build the bytes by
 * hand with RecordBytes, turn them into a stream with StreamOf and compare the fields that come
 * out. Most values are running numbers, which makes a field read from the wrong place show up as a
 * wrong number. Records that are cut short or of a refused version must make the reader return
 * false.
 */
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace Velira;
using VeliraTest::RecordBytes;

namespace FabricRecordTestDetail {

struct FileCloser
{
    // unique_ptr calls its deleter only for a pointer that is not null, so fclose gets a real
    // stream here.
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Rewinds after writing so that the reader starts at the first byte. The empty case skips the
// write, as an empty vector may have no data pointer, and yields a stream that ends at once.
File StreamOf(const std::vector<unsigned char>& bytes)
{
    File f(std::tmpfile());
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f.get());
    std::rewind(f.get());
    return f;
}

// The physical block's twelve values after the preset index, numbered 1 to 12 in record order,
// with the buckling pairs stored as one value each before garment version 225.
void AppendPhysicalBlock(RecordBytes& b, bool pairs)
{
    // With pairs, 8 and 9 are the two buckling ratios and 11 and 12 the two stiffnesses. The short
    // form drops 9 and 12, which leaves ten values instead of twelve.
    b.String("Denim") << qint32(4) << 1.f << 2.f << 3.f << 4.f << 5.f << 6.f << 7.f;
    if (pairs)
        b << 8.f << 9.f << 10.f << 11.f << 12.f;
    else
        b << 8.f << 10.f << 11.f;
}

} // namespace FabricRecordTestDetail

using namespace FabricRecordTestDetail;

TEST(FabricRecord, RoundTripOfAFabricWithDefaultFaceMaterials)
{
    Fabric fabric;
    fabric.name = "Tape";
    fabric.useBackFace = true;
    // The back gets a face material of its own, so the record carries a second face to read back.
    fabric.GetMaterial2D(0)->SetFace(Material2D::kBack, new FaceMaterial);
    fabric.physical.name = "Cotton";
    fabric.physical.presetIndex = 2;
    fabric.physical.density = 0.0004f;
    fabric.physical.bendingWarp = 1700.f;
    fabric.physical.bucklingStiffnessWarp = 0.6f;
    File f(std::tmpfile());
    fabric.WriteBinary(f.get());
    // The end of the written record; the reader has to stop at exactly this position, having
    // neither left bytes over nor run past them.
    const long size = std::ftell(f.get());
    std::rewind(f.get());

    Fabric read;
    ASSERT_TRUE(read.ReadBinary(f.get(), QString(), 261));
    EXPECT_EQ(std::ftell(f.get()), size);
    EXPECT_EQ(read.name, "Tape");
    EXPECT_TRUE(read.useBackFace);
    EXPECT_FALSE(read.useSideFace);
    EXPECT_EQ(read.physical.name, "Cotton");
    EXPECT_EQ(read.physical.presetIndex, 2);
    EXPECT_FLOAT_EQ(read.physical.density, 0.0004f);
    EXPECT_FLOAT_EQ(read.physical.bendingWarp, 1700.f);
    EXPECT_FLOAT_EQ(read.physical.bucklingStiffnessWarp, 0.6f);
}

TEST(FabricRecord, FieldsFollowTheGarmentVersion)
{
    struct Case
    {
        unsigned int version;
        bool readable;
    };
    const Case cases[] = {
        {261, true},
        {225, false}, // a material list of one entry before version 249
        {249, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        RecordBytes b;
        b.String("Tape").Flag(true).Flag(true);
        // These two integers belong to the record from version 249 on. At 225 the physical block
        // follows the flags directly, and the reader refuses the record.
        if (c.version > 248)
            b << qint32(0) << qint32(0);
        AppendPhysicalBlock(b, c.version > 224);
        Fabric read;
        auto f = StreamOf(b.data);
        ASSERT_EQ(read.ReadBinary(f.get(), QString(), c.version), c.readable);
        if (!c.readable)
            continue;
        EXPECT_TRUE(read.useSideFace);
        // 8, 9 and 12 are the values' places in the block, so a swapped pair or a skipped value
        // would show here.
        EXPECT_FLOAT_EQ(read.physical.bucklingRatioWeft, 8.f);
        EXPECT_FLOAT_EQ(read.physical.bucklingRatioWarp, 9.f);
        EXPECT_FLOAT_EQ(read.physical.bucklingStiffnessWarp, 12.f);
    }

    // An entry count whose face records are missing is refused rather than misread.
    RecordBytes withMaterials;
    withMaterials.String("Tape").Flag(false).Flag(false) << qint32(1) << qint32(0);
    Fabric refused;
    auto f = StreamOf(withMaterials.data);
    EXPECT_FALSE(refused.ReadBinary(f.get(), QString(), 261));

    // Every cut of a whole record is refused.
    RecordBytes whole;
    whole.String("Tape").Flag(false).Flag(false) << qint32(0) << qint32(0);
    AppendPhysicalBlock(whole, true);
    // Stops one byte short of the whole record, since the full length is readable. Size 0 tests an
    // empty stream.
    for (std::size_t size = 0; size < whole.data.size(); ++size) {
        SCOPED_TRACE(size);
        Fabric cut;
        auto g = StreamOf(std::vector<unsigned char>(whole.data.begin(), whole.data.begin() + static_cast<long>(size)));
        EXPECT_FALSE(cut.ReadBinary(g.get(), QString(), 261));
    }
}

TEST(PhysicalPropertyRecord, PresetRecordsByTheirVersion)
{
    struct Case
    {
        qint32 version;
        const char* path;
        const char* name;
        float bucklingRatioWarp;
        float bendingWarp;
        float vertexValue;
    };
    // After the name, version 6 holds 1 to 12, so the warp ratio is the 8th value and the warp
    // bending the 12th. Older records hold 1 to 7, then 8, 8, 9, 10: the single ratio 7 serves
    // both directions, 9 is the warp bending, and the last 10 reaches vertexValue in version 4 but
    // not in version 5.
    const Case cases[] = {
        {6, "", "Silky", 8.f, 12.f, 0.f},
        {5, "", "Silky", 7.f, 9.f, 0.f},                  // one buckling value each
        {4, "", "Silky", 7.f, 9.f, 10.f},                 // and the per-vertex value
        {6, "/presets/Silk.PSP", "Silk", 8.f, 12.f, 0.f}, // a file names its preset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        RecordBytes b;
        b << c.version;
        b.String("Silky") << 1.f << 2.f << 3.f << 4.f << 5.f << 6.f << 7.f;
        if (c.version > 5)
            b << 8.f << 9.f << 10.f << 11.f << 12.f;
        else
            b << 8.f << 8.f << 9.f << 10.f;
        PatternPhysicalProperty property;
        auto f = StreamOf(b.data);
        ASSERT_TRUE(property.Read(f.get(), QString::fromUtf8(c.path), true));
        // With a path the file's base name, Silk, wins over the stored Silky; with an empty path
        // the stored name is kept.
        EXPECT_EQ(property.name, c.name);
        EXPECT_FLOAT_EQ(property.density, 1.f);
        EXPECT_FLOAT_EQ(property.internalDamping, 6.f);
        EXPECT_FLOAT_EQ(property.bucklingRatioWeft, 7.f);
        EXPECT_FLOAT_EQ(property.bucklingRatioWarp, c.bucklingRatioWarp);
        EXPECT_FLOAT_EQ(property.bendingWarp, c.bendingWarp);
        EXPECT_FLOAT_EQ(property.vertexValue, c.vertexValue);
    }
    // A binary record of a text-layout version, binary bytes read as text and a short record are
    // refused.
    PatternPhysicalProperty property;
    RecordBytes old;
    old << qint32(3);
    auto f = StreamOf(old.data);
    EXPECT_FALSE(property.Read(f.get(), QString(), true));
    auto g = StreamOf(old.data);
    EXPECT_FALSE(property.Read(g.get(), QString(), false));
    RecordBytes cut;
    cut << qint32(6);
    // The record ends after the first of its twelve values.
    cut.String("Silky") << 1.f;
    auto h = StreamOf(cut.data);
    EXPECT_FALSE(property.Read(h.get(), QString(), true));
}
