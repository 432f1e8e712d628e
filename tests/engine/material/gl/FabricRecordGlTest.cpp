/*
 * Writes fabric and physical-preset records to temporary files and reads them back, both in the
 * writer's present layout and in older ones assembled by hand. For the older layouts the writer's
 * own face record is cut and extended by FaceForVersion, then joined with name, flags and physical
 * values as the garment version asks. A fabric reader is told the version by its caller, while a
 * preset record starts with its own. Where the reader stops matters as much as the values, since a
 * record that takes too few or too many bytes would shift whatever follows it. Truncated records
 * must be refused.
 */
#include "FabricGlTestSupport.h"
#include "engine/core/LibraryPurge.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <cstdio>
#include <memory>

using namespace Velira;
using VeliraTest::RecordBytes;

namespace FabricRecordTestDetail {

// Lets unique_ptr close the stream however a test ends, and closing a tmpfile also deletes it.
// unique_ptr does not call its deleter for null, so fclose gets a real stream.
struct FileCloser
{
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Turns bytes into the kind of stream the readers take, positioned at its start. An empty vector
// gives an empty file, which the first cut of the truncation loop uses.
File StreamOf(const std::vector<unsigned char>& bytes)
{
    File f(std::tmpfile());
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f.get());
    // Besides going back to the start, this is the repositioning that C requires between writing
    // and reading one stream.
    std::rewind(f.get());
    return f;
}

// The physical block's twelve values after the preset index, numbered 1 to 12 in record order,
// with the buckling pairs stored as one value each before garment version 225.
void AppendPhysicalBlock(RecordBytes& b, bool pairs)
{
    // Without pairs the numbers 9 and 12 are left out, so the layouts can be told apart by value:
    // the warp ratio reads 9 with pairs and 8 without, the warp stiffness 12 and 11.
    b.String("Denim") << qint32(4) << 1.f << 2.f << 3.f << 4.f << 5.f << 6.f << 7.f;
    if (pairs)
        b << 8.f << 9.f << 10.f << 11.f << 12.f;
    else
        b << 8.f << 10.f << 11.f;
}

using FabricRecordGl = VeliraTest::FabricPictureGl;

// The writer's record of one face (the aspect-ratio lock, then the material record) laid out as a
// garment version stores it: the base texture's placement (angle 0, 1 x 1) leads it from 217 to
// 226, the lock is missing before 217 and the material's effects block before 203.
std::vector<unsigned char> FaceForVersion(const std::vector<unsigned char>& face, unsigned int version)
{
    std::vector<unsigned char> laid;
    // Three floats, 12 bytes, go in front of the face. Version 220 therefore starts with them,
    // while 261 and 210 do not.
    if (version >= 217 && version < 227) {
        RecordBytes placement;
        placement << 0.f << 1.f << 1.f;
        laid = placement.data;
    }
    // The lock is the first byte of the writer's record and the effects block its last 20. Version
    // 210 loses the byte alone, version 201 both ends.
    auto from = face.begin() + (version < 217 ? 1 : 0);
    auto to = face.end() - (version < 203 ? 20 : 0);
    laid.insert(laid.end(), from, to);
    return laid;
}

} // namespace FabricRecordTestDetail

using namespace FabricRecordTestDetail;

TEST_F(FabricRecordGl, RoundTripWithFaceMaterials)
{
    Fabric fabric;
    fabric.SetName("Tape");
    fabric.SetFaceInUse(true, 1);
    fabric.GetMaterial(1)->m_BaseColor = {0.5f, 0.25f, 0.125f};
    Texture* texture = BaseTexture();
    texture->m_Width = 25.f;
    texture->m_Angle = 30.f;
    fabric.GetMaterial(0)->SetTexture(texture);
    fabric.physical.name = "Cotton";
    fabric.physical.presetIndex = 2;
    fabric.physical.density = 0.0004f;
    fabric.physical.bendingWarp = 1700.f;
    fabric.physical.bucklingStiffnessWarp = 0.6f;
    File f(std::tmpfile());
    // The stream position after writing is the record's length, kept to compare with where the
    // reader stops.
    fabric.WriteBinary(f.get());
    const long size = std::ftell(f.get());
    std::rewind(f.get());

    Fabric read;
    ASSERT_TRUE(read.ReadBinary(f.get(), QString(), 261));
    // Reading must end exactly where writing did, or the next record in a garment file would be
    // read from the wrong place.
    EXPECT_EQ(std::ftell(f.get()), size);
    EXPECT_EQ(read.name, "Tape");
    EXPECT_TRUE(read.useBackFace);
    EXPECT_FALSE(read.useSideFace);
    ASSERT_NE(read.GetMaterial(1), read.GetMaterial(0));
    EXPECT_FLOAT_EQ(read.GetMaterial(1)->m_BaseColor[1], 0.25f);
    // The face's name is built from the fabric's name, the face and the id of the fabric that was
    // read, not the id of the one written.
    EXPECT_EQ(read.GetMaterial(1)->name, "Tape_BACK_" + QString::number(read.id));
    EXPECT_FLOAT_EQ(read.GetTextureAngle(0, Texture::kBaseTexture), 30.f);
    EXPECT_EQ(read.physical.name, "Cotton");
    EXPECT_EQ(read.physical.presetIndex, 2);
    EXPECT_FLOAT_EQ(read.physical.density, 0.0004f);
    EXPECT_FLOAT_EQ(read.physical.bendingWarp, 1700.f);
    EXPECT_FLOAT_EQ(read.physical.bucklingStiffnessWarp, 0.6f);
    EXPECT_TRUE(read.IsEqual(fabric));
}

TEST_F(FabricRecordGl, FieldsFollowTheGarmentVersion)
{
    // The face records of one front face with a base texture, as the writer makes them.
    Fabric source;
    source.GetMaterial(0)->SetTexture(BaseTexture());
    File written(std::tmpfile());
    // The cast picks the list's own writer, so the bytes hold the face records without the
    // fabric's name, flags and physical values, which the loop adds per version.
    static_cast<const Material2DList&>(source).WriteBinary(written.get(), false, false);
    std::vector<unsigned char> faces(std::size_t(std::ftell(written.get())));
    std::rewind(written.get());
    ASSERT_EQ(std::fread(faces.data(), 1, faces.size(), written.get()), faces.size());

    // One garment version, with the fields its record holds and what the reader should make of
    // them.
    struct Case
    {
        unsigned int version;
        // Without a stored name the reader makes one up from "Fabric" and the id.
        bool named;
        // One flag byte stands where later versions have two.
        bool oneFlag;
        bool sides;      // the faces in use
        // Before 217 no lock is stored, so the true expected there is the reader's own choice.
        bool frontLock;  // the front's lock-aspect-ratio flag
        bool pairs;      // separate buckling values
        bool extraValue; // the old per-vertex value
        bool textureSize;
    };
    // The versions lie on both sides of the layout changes, such as 249 with a stored count and
    // 225 without, 220 without buckling pairs, and 206 with a texture size that 205 lacks.
    const Case cases[] = {
        {261, true, false, true, false, true, false, false},   {249, true, false, true, false, true, false, false},
        {225, true, false, true, false, true, false, false},   {220, true, false, true, false, false, false, false},
        {218, true, true, true, false, false, false, false},   {210, true, true, false, true, false, false, true},
        {206, true, true, false, true, false, true, true},     {205, true, true, false, true, false, true, false},
        {201, false, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        RecordBytes b;
        if (c.named)
            b.String("Tape");
        // The single flag is written as true each time, yet it puts the back and side faces in use
        // at 218 and not at 210, 206 or 205.
        if (c.oneFlag)
            b.Flag(true);
        else if (c.named)
            b.Flag(c.sides).Flag(c.sides);
        // The stored colorway count and index only from version 249; the back and side faces copy the
        // front's record.
        if (c.version > 248)
            b.data.insert(b.data.end(), faces.begin(), faces.begin() + 8);
        // The first 8 bytes are the count and the index, two 32-bit numbers; the rest is the front
        // face's record.
        const std::vector<unsigned char> face =
            FaceForVersion(std::vector<unsigned char>(faces.begin() + 8, faces.end()), c.version);
        for (int i = 0; i < (c.sides ? 3 : 1); ++i)
            b.data.insert(b.data.end(), face.begin(), face.end());
        AppendPhysicalBlock(b, c.pairs);
        if (c.extraValue)
            b << 13.f;
        // This size and angle replace the texture's 1 x 1 at 0 degrees. The angle of -30 comes
        // back as 330, brought into the positive turn.
        if (c.textureSize)
            b << 40.f << 20.f << -30.f;
        Fabric read;
        auto f = StreamOf(b.data);
        ASSERT_TRUE(read.ReadBinary(f.get(), dir.path() + QLatin1Char('/'), c.version));
        // A reader that skipped a field would leave bytes behind, even if the values checked below
        // happened to fit.
        EXPECT_EQ(std::fgetc(f.get()), EOF);
        EXPECT_EQ(read.name, c.named ? QString("Tape") : "Fabric" + QString::number(read.id));
        EXPECT_EQ(read.useBackFace, c.sides);
        EXPECT_EQ(read.useSideFace, c.sides);
        EXPECT_EQ(read.GetMaterial2D(0)->m_Front->m_LockAspectRatio, c.frontLock);
        EXPECT_FLOAT_EQ(read.physical.bucklingRatioWarp, c.pairs ? 9.f : 8.f);
        EXPECT_FLOAT_EQ(read.physical.bucklingStiffnessWarp, c.pairs ? 12.f : 11.f);
        EXPECT_FLOAT_EQ(read.physical.vertexValue, c.extraValue ? 13.f : 0.f);
        float width = 0.f;
        float height = 0.f;
        read.GetTextureSize(0, width, height, Texture::kBaseTexture);
        EXPECT_FLOAT_EQ(width, c.textureSize ? 40.f : 1.f);
        EXPECT_FLOAT_EQ(read.GetTextureAngle(0, Texture::kBaseTexture), c.textureSize ? 330.f : 0.f);
    }

    // An entry count whose face records are missing is refused rather than misread.
    RecordBytes withMaterials;
    withMaterials.String("Tape").Flag(false).Flag(false) << qint32(1) << qint32(0);
    Fabric refused;
    auto f = StreamOf(withMaterials.data);
    EXPECT_FALSE(refused.ReadBinary(f.get(), QString(), 261));

    // Every cut of a whole record is refused.
    Fabric whole;
    File w(std::tmpfile());
    whole.WriteBinary(w.get());
    std::vector<unsigned char> bytes(std::size_t(std::ftell(w.get())));
    std::rewind(w.get());
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), w.get()), bytes.size());
    // Runs from no bytes to one short of the whole, with a new Fabric each time so that nothing
    // from an earlier cut remains.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        Fabric cut;
        auto g = StreamOf(std::vector<unsigned char>(bytes.begin(), bytes.begin() + static_cast<long>(size)));
        EXPECT_FALSE(cut.ReadBinary(g.get(), QString(), 261));
    }
}

// Needs no GL fixture, as these records hold numbers and a name but no pictures.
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
        // The order differs from the garment's block: here the seventh value is the weft ratio
        // and, from version 6, the eighth is the warp one.
        b.String("Silky") << 1.f << 2.f << 3.f << 4.f << 5.f << 6.f << 7.f;
        // Up to version 5 the 7 serves both ratios and bendingWarp is the 9. The closing 10 is
        // taken as vertexValue at version 4; at 5 that stays 0.
        if (c.version > 5)
            b << 8.f << 9.f << 10.f << 11.f << 12.f;
        else
            b << 8.f << 8.f << 9.f << 10.f;
        PatternPhysicalProperty property;
        auto f = StreamOf(b.data);
        ASSERT_TRUE(property.Read(f.get(), QString::fromUtf8(c.path), true));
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
    // A second stream, because the first read has already moved through the other one.
    auto g = StreamOf(old.data);
    EXPECT_FALSE(property.Read(g.get(), QString(), false));
    RecordBytes cut;
    // The version and name are whole, but the values stop after the first.
    cut << qint32(6);
    cut.String("Silky") << 1.f;
    auto h = StreamOf(cut.data);
    EXPECT_FALSE(property.Read(h.get(), QString(), true));
}
