#include "MaterialTestSupport.h"

#include "engine/core/ElementType.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Material2D.h"
#include "engine/material/Material2DList.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Velira;
using namespace VeliraTest;

namespace Material2DListTestDetail {

// The list's record with the faces its first entry has.
QByteArray ListRecord(const Material2DList& list)
{
    const Material2D* first = list.m_Colorways.empty() ? nullptr : list.m_Colorways[0];
    const bool back = first != nullptr && first->GetFace(Material2D::kBack) != nullptr;
    const bool side = first != nullptr && first->GetFace(Material2D::kSide) != nullptr;
    return BytesWritten([&](FILE* f) { list.WriteBinary(f, back, side); });
}

// A list of the given colorways whose fronts have distinct red components 0.1, 0.2, ...
void Colour(Material2DList& list)
{
    for (std::size_t i = 0; i < list.m_Colorways.size(); ++i)
        list.m_Colorways[i]->GetFace(Material2D::kFront)->m_BaseColor[0] = 0.1f * float(i + 1);
}

float FrontRed(const Material2DList& list, int index)
{
    return list.GetMaterial2D(index)->GetFace(Material2D::kFront)->m_BaseColor[0];
}

} // namespace Material2DListTestDetail

using namespace Material2DListTestDetail;

TEST(Material2DList, RecordsAreFittedToTheDocumentsColorways)
{
    struct Case
    {
        int storedColorways;
        int documentColorways;
        std::vector<float> reds; // front red of each colorway read
    };
    const Case cases[] = {
        {2, 2, {0.1f, 0.2f}},
        {1, 3, {0.1f, 0.1f, 0.1f}},         // the stored one and copies of it
        {4, 2, {0.1f, 0.2f}},               // read through; the others dropped
        {0, 2, {0.81960785f, 0.81960785f}}, // no stored entry: new face sets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedColorways << " into " << c.documentColorways);
        QByteArray record;
        {
            TestMaterialLibrary writer(c.storedColorways);
            Material2DList stored;
            Colour(stored);
            record = ListRecord(stored);
        }
        TestMaterialLibrary library(c.documentColorways);
        Material2DList read;
        auto f = StreamWith(record);
        ASSERT_TRUE(read.ReadBinary(f.get(), QString(), 261, false, false));
        EXPECT_EQ(BytesLeft(f.get()), 0);
        ASSERT_EQ(read.GetColorwayEntryCount(), int(c.reds.size()));
        for (int i = 0; i < int(c.reds.size()); ++i) {
            EXPECT_EQ(FrontRed(read, i), c.reds[std::size_t(i)]);
            EXPECT_EQ(read.GetMaterial2D(i)->GetFace(Material2D::kBack), nullptr);
        }
        // Copies have their own face materials.
        if (c.reds.size() > 1) {
            EXPECT_NE(read.GetMaterial2D(0)->GetFace(0), read.GetMaterial2D(1)->GetFace(0));
        }
        EXPECT_EQ(library.colorwayUpdates, 1);
    }
}

TEST(Material2DList, FacesOfTheOwnerAndTheVersionGates)
{
    TestMaterialLibrary library(1);
    Material2DList written;
    Material2D* faces = written.GetMaterial2D(0);
    faces->SetFace(Material2D::kBack, new FaceMaterial);
    faces->SetFace(Material2D::kSide, new FaceMaterial);
    faces->GetFace(Material2D::kBack)->m_BaseColor[1] = 0.5f;
    faces->GetFace(Material2D::kSide)->m_LockAspectRatio = true;
    const QByteArray record = ListRecord(written);

    Material2DList read;
    auto f = StreamWith(record);
    ASSERT_TRUE(read.ReadBinary(f.get(), QString(), 261, true, true));
    EXPECT_EQ(BytesLeft(f.get()), 0);
    EXPECT_TRUE(read.IsEqual(written));
    EXPECT_TRUE(read.GetMaterial2D(0)->GetFace(Material2D::kSide)->m_LockAspectRatio);
    EXPECT_EQ(read.GetMaterial2D(0)->GetFace(Material2D::kBack)->m_BaseColor[1], 0.5f);

    // A front-only owner (a stitch) reads one face and leaves the rest of the record.
    Material2DList front;
    auto g = StreamWith(record);
    ASSERT_TRUE(front.ReadBinary(g.get(), QString(), 261, false, false));
    EXPECT_EQ(front.GetMaterial2D(0)->GetFace(Material2D::kBack), nullptr);
    EXPECT_EQ(BytesLeft(g.get()), 2 * (1 + 212));

    // Face records by garment version: from 217 the lock byte, from 217 to 226 also the base
    // texture's angle and size before it; before 249 one entry and no count.
    const QByteArray material =
        BytesWritten([&](FILE* s) { written.GetMaterial2D(0)->GetFace(0)->Material::WriteBinary(s); });
    struct Case
    {
        unsigned version;
        int leadingBytes;
    };
    for (const Case c : {Case{216, 0}, Case{220, 13}, Case{230, 1}}) {
        SCOPED_TRACE(c.version);
        QByteArray face(c.leadingBytes, '\0');
        if (c.leadingBytes > 0)
            face[c.leadingBytes - 1] = 1;
        face += material;
        Material2DList old;
        auto h = StreamWith(face);
        ASSERT_TRUE(old.ReadBinary(h.get(), QString(), c.version, false, false));
        EXPECT_EQ(BytesLeft(h.get()), 0);
        EXPECT_EQ(old.GetMaterial2D(0)->GetFace(0)->m_LockAspectRatio, c.leadingBytes > 0);
    }

    // A record of no entries gives new face sets with the owner's faces, which read back as written.
    {
        Material2DList empty;
        auto h = StreamWith(QByteArray(8, '\0'));
        ASSERT_TRUE(empty.ReadBinary(h.get(), QString(), 261, true, false));
        EXPECT_NE(empty.GetMaterial2D(0)->GetFace(Material2D::kBack), nullptr);
        EXPECT_EQ(empty.GetMaterial2D(0)->GetFace(Material2D::kSide), nullptr);
        Material2DList again;
        auto k = StreamWith(ListRecord(empty));
        ASSERT_TRUE(again.ReadBinary(k.get(), QString(), 261, true, false));
        EXPECT_EQ(BytesLeft(k.get()), 0);
    }

    // Cut records and counts beyond the record are refused.
    for (int size = 0; size < record.size(); size += 31) {
        Material2DList cut;
        auto h = StreamWith(record.left(size));
        EXPECT_FALSE(cut.ReadBinary(h.get(), QString(), 261, true, true));
    }
    QByteArray huge = record;
    const qint32 count = 1 << 28;
    std::memcpy(huge.data(), &count, sizeof count);
    Material2DList refused;
    auto h = StreamWith(huge);
    EXPECT_FALSE(refused.ReadBinary(h.get(), QString(), 261, true, true));
}

TEST(Material2DList, CopyAndCompare)
{
    TestMaterialLibrary library(3);
    Material2DList target;
    // A source of one entry gives it to all three colorways.
    Material2DList source(true);
    Colour(source);
    source.EraseMaterial2D(2);
    source.EraseMaterial2D(1);
    target.CopyFrom(source, Material2D::kOwnTextures);
    EXPECT_TRUE(target.m_OwnerFlag);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(FrontRed(target, i), 0.1f);

    // A missing back face shows the front: equal to a back face equal to the front.
    Material2D withoutBack;
    Material2D withBack;
    withBack.SetFace(Material2D::kBack, new FaceMaterial);
    EXPECT_TRUE(withoutBack.IsEqual(withBack));
    withBack.GetFace(Material2D::kBack)->m_ShininessFront = 9.f;
    EXPECT_FALSE(withoutBack.IsEqual(withBack));
    // The lock is not compared.
    withoutBack.GetFace(0)->m_LockAspectRatio = true;
    withBack.GetFace(Material2D::kBack)->m_ShininessFront = 5.f;
    EXPECT_TRUE(withoutBack.IsEqual(withBack));

    // Copy mode 0 leaves a face that is the source's own material alone; an empty source face
    // empties the slot.
    Material2D sharing;
    sharing.SetFace(Material2D::kFront, withBack.GetFace(Material2D::kFront));
    sharing.SetFace(Material2D::kSide, new FaceMaterial);
    sharing.CopyFrom(&withBack, Material2D::kShareTextures);
    EXPECT_EQ(sharing.GetFace(Material2D::kFront), withBack.GetFace(Material2D::kFront));
    EXPECT_EQ(sharing.GetFace(Material2D::kSide), nullptr);
    ASSERT_NE(sharing.GetFace(Material2D::kBack), nullptr);
    EXPECT_NE(sharing.GetFace(Material2D::kBack), withBack.GetFace(Material2D::kBack));
    EXPECT_EQ(withBack.GetFace(Material2D::kFront)->referCount, 2u);

    // Lists differ by their owner flag and by any colorway.
    Material2DList first;
    Material2DList second;
    EXPECT_TRUE(first.IsEqual(second));
    second.GetMaterial2D(2)->GetFace(0)->m_OpacityMode = 2;
    EXPECT_FALSE(first.IsEqual(second));
}

TEST(Material2DList, FrontMaterialsOfTheOldLayout)
{
    TestMaterialLibrary library(2);
    Material2DList written;
    Colour(written);
    QByteArray record;
    for (int i = 0; i < 2; ++i) {
        record += BytesWritten([&](FILE* f) { written.GetMaterial2D(i)->GetFace(0)->Material::WriteBinary(f); });
        record += char(i);
    }
    Material2DList read;
    read.GetMaterial2D(0)->GetFace(0)->m_ShininessFront = 100.f;
    auto f = StreamWith(record);
    ASSERT_TRUE(read.ReadFrontMaterials(f.get(), QString(), 261));
    EXPECT_EQ(FrontRed(read, 1), 0.2f);
    EXPECT_EQ(read.GetMaterial2D(0)->GetFace(0)->m_ShininessFront, 5.f);
    EXPECT_TRUE(read.GetMaterial2D(1)->GetFace(0)->m_LockAspectRatio);
    EXPECT_EQ(read.GetMaterial2D(1)->GetFace(0)->type, ElementType::FaceMaterial);
}

TEST(FabricFaceMaterials, RecordAndComparisonCarryTheFaces)
{
    TestMaterialLibrary library(2);
    Fabric fabric;
    fabric.name = QStringLiteral("Denim");
    fabric.useBackFace = true;
    fabric.GetMaterial2D(1)->SetFace(Material2D::kBack, new FaceMaterial);
    fabric.GetMaterial2D(0)->SetFace(Material2D::kBack, new FaceMaterial);
    fabric.GetMaterial2D(1)->GetFace(Material2D::kBack)->m_BaseColor[2] = 0.25f;
    const QByteArray record = BytesWritten([&fabric](FILE* f) { fabric.WriteBinary(f); });

    Fabric read;
    auto f = StreamWith(record);
    ASSERT_TRUE(read.ReadBinary(f.get(), QString(), 261));
    EXPECT_EQ(BytesLeft(f.get()), 0);
    EXPECT_TRUE(read.IsEqual(fabric));
    EXPECT_EQ(read.GetMaterial2D(1)->GetFace(Material2D::kBack)->m_BaseColor[2], 0.25f);
    // The material shown on a face of the current colorway; the side shows the front.
    library.current = 1;
    EXPECT_EQ(read.GetMaterial(1), read.GetMaterial2D(1)->GetFace(Material2D::kBack));
    EXPECT_EQ(read.GetMaterial(2), read.GetMaterial2D(1)->GetFace(Material2D::kFront));
    read.GetMaterial2D(0)->GetFace(0)->m_BaseColor[0] = 0.f;
    EXPECT_FALSE(read.IsEqual(fabric));
}

// A fabric that uses a back face which one colorway lacks (or keeps a side face it does not use)
// still writes a record its reader takes: the missing face is written as a copy of that colorway's
// front, and the unused one is left out.
TEST(FabricFaceMaterials, RecordFollowsTheFaceFlagsWhereAColorwayLacksAFace)
{
    TestMaterialLibrary library(2);
    Fabric fabric;
    fabric.useBackFace = true;
    fabric.GetMaterial2D(0)->SetFace(Material2D::kBack, new FaceMaterial);
    fabric.GetMaterial2D(1)->SetFace(Material2D::kSide, new FaceMaterial);
    fabric.GetMaterial2D(1)->GetFace(Material2D::kFront)->m_BaseColor[1] = 0.75f;
    const QByteArray record = BytesWritten([&fabric](FILE* f) { fabric.WriteBinary(f); });

    Fabric read;
    auto f = StreamWith(record);
    ASSERT_TRUE(read.ReadBinary(f.get(), QString(), 261));
    EXPECT_EQ(BytesLeft(f.get()), 0);
    ASSERT_NE(read.GetMaterial2D(1)->GetFace(Material2D::kBack), nullptr);
    EXPECT_EQ(read.GetMaterial2D(1)->GetFace(Material2D::kBack)->m_BaseColor[1], 0.75f);
    EXPECT_EQ(read.GetMaterial2D(1)->GetFace(Material2D::kSide), nullptr);

    // A copy shares the source's face values.
    const Fabric copy(fabric);
    EXPECT_TRUE(copy.IsEqual(fabric));
}

TEST(Material2DList, ColorwaysInsertedAndErasedStayTheirMakers)
{
    TestMaterialLibrary library(2);
    auto made = std::make_unique<Material2D>();
    {
        Material2DList list;
        Colour(list);
        list.InsertMaterial2D(1, made.get());
        ASSERT_EQ(list.GetColorwayEntryCount(), 3);
        EXPECT_EQ(list.GetMaterial2D(1), made.get());
        EXPECT_EQ(FrontRed(list, 2), 0.2f);
        list.EraseMaterial2D(0);
        EXPECT_EQ(list.GetMaterial2D(0), made.get());
        // The list deletes only the face sets it made, the erased one included.
        list.InsertMaterial2D(2, made.get());
    }
    EXPECT_NE(made->GetFace(Material2D::kFront), nullptr);
}
