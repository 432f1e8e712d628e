#include "MaterialTestSupport.h"
#include "engine/core/Services.h"

#include "engine/core/MainFrameBase.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"
#include "engine/material/Material2DList.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Velira;
using namespace VeliraTest;

namespace ColorWayTestDetail {

// The library side with the store's own colorway list, registered while it lives.
class ColorwayLibrary : public MaterialLibraryStore
{
public:
    // The base class is constructed before the two vectors below, so its constructor may bind them
    // but must not use their contents yet.
    ColorwayLibrary() : MaterialLibraryStore(textureList, materialList) {}
    ~ColorwayLibrary() override
    {
        // Purging belongs in this destructor body, where the two vectors and the service slot
        // still exist; when the base destructor runs they are gone.
        PurgeMaterials();
        
    }
    ColorwayLibrary(const ColorwayLibrary&) = delete;
    ColorwayLibrary& operator=(const ColorwayLibrary&) = delete;

    // Appends named colorways to the document's list.
    void AddColorways(std::initializer_list<const char*> names)
    {
        // A colorway takes the length of the document's list at the moment it is made, before it
        // is appended, so names added to an empty list get the indices 0, 1, 2.
        for (const char* name : names)
            GetColorways().m_Coordinations.push_back(Coordination(name, QImage(), {}, {}, {}, {}, {}));
    }

private:
    std::vector<Texture*> textureList;
    std::vector<Material*> materialList;
    // Declared last and so destroyed first: the registration ends before the vectors go.
    Velira::ScopedService<Velira::IMaterialLibrary> materialLibrarySlot{this};
};

// A main window whose 3D view shows a picture of the current colorway: one pixel whose red value is
// 10 times the colorway index, grabbed while the render quality is off.
class SnapshotFrame : public MainFrameBase
{
public:
    SnapshotFrame() = default;
    SnapshotFrame(const SnapshotFrame&) = delete;
    SnapshotFrame& operator=(const SnapshotFrame&) = delete;

    void UpdateRenderQuality(bool on) override { qualityCalls.push_back(on); }
    void GrabFrameImage(QImage& image, bool alpha, bool /*quality*/) override
    {
        image = QImage(1, 1, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // The index is read at the moment of the grab, so the colour tells which colorway was
        // current then: index 2 gives red 20.
        image.fill(QColor(10 * IMaterialLibrary::Get().GetCurrentColorwayIndex(), 0, 0));
        // The latest quality call decides. Before any call the entry is false, and the empty check
        // keeps back() off an empty vector.
        grabbedWithQualityOff.push_back(!qualityCalls.empty() && !qualityCalls.back());
    }

    std::vector<bool> qualityCalls;
    std::vector<bool> grabbedWithQualityOff;
    Velira::ScopedService<Velira::MainFrameBase> mainFrameBaseSlot{this};
};

QImage Swatch(int grey)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(QColor(grey, grey, grey));
    return image;
}

std::vector<QString> Names(const ColorWay& list)
{
    std::vector<QString> names;
    for (const Coordination& colorway : list.m_Coordinations)
        names.push_back(colorway.GetName());
    return names;
}

} // namespace ColorWayTestDetail

using namespace ColorWayTestDetail;

TEST(ColorWay, RecordHoldsTheNamesAndFromVersion256TheCurrentColorway)
{
    ColorwayLibrary library;
    library.AddColorways({"A", "B", "C"});
    library.SetCurrentColorway(2, false, false);
    const QByteArray record = BytesWritten([&](FILE* f) { library.GetColorways().WriteBinary(f); });
    // The count, three one-letter names of 4 + 1 bytes each, then the current index: 4 + 15 + 4 =
    // 23 bytes.
    ASSERT_EQ(record.size(), 4 + (4 + 1) * 3 + 4);
    qint32 stored = 0;
    std::memcpy(&stored, record.constData() + record.size() - 4, 4);
    EXPECT_EQ(stored, 2);

    struct Case
    {
        unsigned int version;
        int currentAfter; // the caller's value is 7 before reading
        long bytesLeft;   // the current index is someone else's field before 256
    };
    // 255 and 256 lie on both sides of the format change, and 300 shows that later versions read
    // the index too. For 255 the last 4 bytes stay unread and the caller's 7 is untouched.
    for (const Case& c : {Case{256, 2, 0}, Case{300, 2, 0}, Case{255, 7, 4}}) {
        SCOPED_TRACE(c.version);
        ColorWay read;
        read.m_Coordinations.push_back(Coordination("kept", QImage(), {}, {}, {}, {}, {}));
        MaterialStream f = StreamWith(record);
        int current = 7;
        ASSERT_TRUE(read.ReadBinary(f.get(), c.version, current));
        // The list is appended to, not replaced.
        EXPECT_EQ(Names(read), (std::vector<QString>{"kept", "A", "B", "C"}));
        EXPECT_EQ(current, c.currentAfter);
        EXPECT_EQ(BytesLeft(f.get()), c.bytesLeft);
    }
}

TEST(ColorWay, DamagedRecordsAreRefused)
{
    ColorwayLibrary library;
    library.AddColorways({"A", "B"});
    const QByteArray record = BytesWritten([&](FILE* f) { library.GetColorways().WriteBinary(f); });
    // The patched copies change just the leading count; the names and the index behind it stay
    // intact.
    QByteArray hugeCount = record;
    const qint32 huge = 0x7fffffff;
    std::memcpy(hugeCount.data(), &huge, 4);
    QByteArray negativeCount = record;
    const qint32 negative = -1;
    std::memcpy(negativeCount.data(), &negative, 4);

    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    // The whole record is 4 + 2 * 5 + 4 = 18 bytes. Its first 8 bytes hold the count and the first
    // name's length but not its letter; 16 bytes hold both names and half of the index.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"cut in a name", record.left(4 + 4)},
        {"no current index", record.left(record.size() - 2)},
        {"count beyond the bytes", hugeCount},
        {"negative count", negativeCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ColorWay read;
        MaterialStream f = StreamWith(c.bytes);
        int current = 0;
        EXPECT_FALSE(read.ReadBinary(f.get(), 256, current));
        // A refused read may leave names it had already appended, but no more than the two the
        // record contains.
        EXPECT_LE(read.m_Coordinations.size(), 2u);
    }
}

TEST(ColorWay, ColorwaysRememberTheLengthOfTheDocumentsListWhenMade)
{
    ColorwayLibrary library;
    library.AddColorways({"A", "B", "C"});
    const QByteArray record = BytesWritten([&](FILE* f) { library.GetColorways().WriteBinary(f); });

    // Read into a separate list, every colorway takes the document list's length ...
    ColorWay separate;
    int current = 0;
    MaterialStream f = StreamWith(record);
    ASSERT_TRUE(separate.ReadBinary(f.get(), 256, current));
    // The document's list still has three entries while these are made, so their position in the
    // separate list plays no part.
    for (const Coordination& colorway : separate.m_Coordinations)
        EXPECT_EQ(colorway.m_Index, 3);

    // ... read into the document's own empty list they are numbered in order.
    library.GetColorways().m_Coordinations.clear();
    MaterialStream again = StreamWith(record);
    // With the list cleared, the lengths seen are 0, 1 and 2; without that the numbering would run
    // on from 3.
    ASSERT_TRUE(library.GetColorways().ReadBinary(again.get(), 256, current));
    ASSERT_EQ(library.GetColorwayCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(library.GetColorways().m_Coordinations[std::size_t(i)].m_Index, i);

    // Selecting a colorway makes its own index current, and a copy keeps index, name and image.
    Coordination& second = library.GetColorways().m_Coordinations[1];
    second.m_Image = Swatch(40);
    second.Select();
    EXPECT_TRUE(second.IsSelected());
    EXPECT_EQ(library.GetCurrentColorwayIndex(), 1);
    const Coordination copy(second);
    // The id is not copied, so it cannot be used to match a copy with its source.
    EXPECT_NE(copy.id, second.id);
    EXPECT_EQ(copy.m_Index, 1);
    EXPECT_EQ(copy.GetName(), "B");
    EXPECT_EQ(copy.GetImage(), Swatch(40));
}

TEST(ColorWay, InsertingAndErasingKeepTheOthersInOrder)
{
    // Not used by name below, but making a colorway reads the length of the registered library's
    // list.
    ColorwayLibrary library;
    ColorWay list;
    // Inserting at an index equal to the length appends, so the list grows from empty with 0, 1,
    // 2.
    for (const char* name : {"A", "B", "C"})
        list.InsertColorway(int(list.m_Coordinations.size()), Coordination(name, QImage(), {}, {}, {}, {}, {}));
    EXPECT_EQ(Names(list), (std::vector<QString>{"A", "B", "C"}));
    // Greys 0, 50 and 100 tie each image to its name, so a shift that moved names without their
    // images would show.
    for (std::size_t i = 0; i < 3; ++i)
        list.m_Coordinations[i].m_Image = Swatch(int(i) * 50);

    list.EraseColorway(0);
    ASSERT_EQ(Names(list), (std::vector<QString>{"B", "C"}));
    EXPECT_EQ(list.m_Coordinations[0].GetImage(), Swatch(50));
    EXPECT_EQ(list.m_Coordinations[1].GetImage(), Swatch(100));

    list.InsertColorway(1, Coordination("D", QImage(), {}, {}, {}, {}, {}));
    EXPECT_EQ(Names(list), (std::vector<QString>{"B", "D", "C"}));

    // Beyond the end is a failed check that changes nothing.
    RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    // With three entries, 3 is still a valid place to insert but 4 is not; for erasing, 3 is
    // already past the last entry. Each refusal shows one message.
    list.InsertColorway(4, Coordination("E", QImage(), {}, {}, {}, {}, {}));
    list.EraseColorway(3);
    EXPECT_EQ(Names(list), (std::vector<QString>{"B", "D", "C"}));
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST(ColorWay, ThumbnailsAreGrabbedPerColorwayAndTheCurrentOneComesBack)
{
    ColorwayLibrary library;
    library.AddColorways({"A", "B", "C"});
    // Neither the first nor the last colorway, so a run that ended without restoring it would be
    // noticed.
    library.SetCurrentColorway(1, false, false);
    SnapshotFrame frame;

    library.GetColorways().RegenerateColorwayThumbnails();

    EXPECT_EQ(library.GetCurrentColorwayIndex(), 1);
    // The quality goes off once before the three grabs and on once after them, not once per
    // colorway.
    EXPECT_EQ(frame.qualityCalls, (std::vector<bool>{false, true}));
    EXPECT_EQ(frame.grabbedWithQualityOff, (std::vector<bool>{true, true, true}));
    for (int i = 0; i < 3; ++i) {
        const QImage image = library.GetColorways().m_Coordinations[std::size_t(i)].GetImage();
        ASSERT_FALSE(image.isNull());
        // The frame above returns an alpha format when asked for one, so this checks that the grab
        // was requested without alpha.
        EXPECT_FALSE(image.hasAlphaChannel());
        EXPECT_EQ(qRed(image.pixel(0, 0)), 10 * i);
    }
}

TEST(ColorWay, RebuildsListEachOwnersFaceSetPerColorway)
{
    ColorwayLibrary library;
    library.AddColorways({"A", "B"});
    // Made after the colorways, so each list starts with one face set per colorway.
    Material2DList first;
    Material2DList second;
    ASSERT_EQ(first.GetColorwayEntryCount(), 2);
    library.SetColorwayOwners(MaterialLibraryStore::OwnerKind::Fabric, [&](std::vector<Material2DList*>& owners) {
        owners = {&first, &second};
    });
    // A style without its second stitch leaves a null slot.
    library.SetColorwayOwners(MaterialLibraryStore::OwnerKind::Stitch, [&](std::vector<Material2DList*>& owners) {
        owners = {&second, nullptr};
    });

    // Colorway i takes face set i of each owner, in the owners' order. A null owner gives a null
    // entry, so positions still match the owner list, and prints have no owners set here.
    library.UpdateColorwayMaterials();

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Coordination& colorway = library.GetColorways().m_Coordinations[std::size_t(i)];
        EXPECT_EQ(colorway.m_FabricMaterials,
                  (std::vector<Material2D*>{first.GetMaterial2D(i), second.GetMaterial2D(i)}));
        EXPECT_EQ(colorway.m_StitchMaterials, (std::vector<Material2D*>{second.GetMaterial2D(i), nullptr}));
        EXPECT_TRUE(colorway.m_PrintMaterials.empty());
    }
    EXPECT_NE(first.GetMaterial2D(0), first.GetMaterial2D(1));

    // Switching to a colorway the document does not have is refused.
    RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    // Indices 0 and 1 exist, so 2 is one past the end.
    library.SetCurrentColorway(2, false, false);
    EXPECT_EQ(library.GetCurrentColorwayIndex(), 0);
    EXPECT_EQ(boxes.shown.size(), 1u);
}
