#include "engine/library/Library.h"

#include "engine/core/Services.h"
#include "engine/library/IPatternEditorLink.h"

#include "engine/material/Fabric.h"
#include "engine/scene/arrange/RecordStreams.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>

#include <cstdio>

using namespace Velira;

namespace GarmentFabricsTestDetail {

using File = RecordStreams::FilePtr;

File StreamOf(const QByteArray& bytes)
{
    return RecordStreams::StreamOf(bytes.toStdString());
}

QByteArray WrittenBlock()
{
    File file(std::tmpfile());
    Library::WriteGarmentFabrics(file.get());
    std::fflush(file.get());
    std::rewind(file.get());
    QByteArray bytes;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
        bytes.append(buffer, qsizetype(n));
    return bytes;
}

// The library's fabric list for one test: the fabrics it makes are the library's, and the list is
// emptied (deleting them) afterwards.
class GarmentFabrics : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Library::Fabrics().empty()); }
    ~GarmentFabrics() override
    {
        for (Element* element : Library::Fabrics())
            delete element;
        Library::Fabrics().clear();
        Library::GetShownFabrics().clear();
        Library::FabricsToSave().clear();
    }

    // A fabric of the library, visible and in use unless said otherwise.
    Fabric* Add(const char* name, float density, bool visible = true, bool used = true)
    {
        auto* fabric = new Fabric(QString::fromLatin1(name), false);
        fabric->physical.density = density;
        fabric->visible = visible;
        fabric->used = used;
        Library::Fabrics().push_back(fabric);
        return fabric;
    }

    Fabric* DefaultFabric()
    {
        Fabric* fabric = Add("Default_Fabric", 0.0003f);
        fabric->isDefaultFabric = true;
        return fabric;
    }

    static bool Read(const QByteArray& block, FabricLibrary& read, int& firstIndex, bool merge)
    {
        File stream = StreamOf(block);
        return Library::ReadGarmentFabrics(stream.get(), QString(), 265, read, firstIndex, merge);
    }

    static Fabric* At(std::size_t index) { return dynamic_cast<Fabric*>(Library::Fabrics().at(index)); }

    // The in-use flags are set by hand here: no editor's pieces decide them.
    ScopedService<IPatternEditorLink> noEditor{nullptr};
};

} // namespace GarmentFabricsTestDetail

using GarmentFabricsTestDetail::GarmentFabrics;
using GarmentFabricsTestDetail::WrittenBlock;

// The block holds the visible fabrics in use, in library order; merged back, every fabric of it
// follows the present ones with its own values.
TEST_F(GarmentFabrics, WrittenFabricsMergeBackAfterThePresentOnes)
{
    Fabric* standard = DefaultFabric();
    Fabric* denim = Add("Denim", 0.0005f);
    Add("Hidden", 0.0007f, false, true);
    Add("Unused", 0.0009f, true, false);
    const QByteArray block = WrittenBlock();
    ASSERT_EQ(Library::FabricsToSave().size(), 2u);
    EXPECT_EQ(Library::FabricsToSave()[0], standard);
    EXPECT_EQ(Library::FabricsToSave()[1], denim);

    FabricLibrary read;
    int firstIndex = -7;
    ASSERT_TRUE(Read(block, read, firstIndex, true));
    EXPECT_EQ(firstIndex, 4);
    ASSERT_EQ(read.size(), 2u);
    ASSERT_EQ(Library::Fabrics().size(), 6u);
    EXPECT_EQ(At(4), read[0]);
    EXPECT_EQ(At(5), read[1]);
    EXPECT_EQ(read[0]->GetName(), QLatin1String("Default_Fabric"));
    EXPECT_EQ(read[1]->GetName(), QLatin1String("Denim"));
    EXPECT_FLOAT_EQ(read[1]->physical.density, 0.0005f);
    EXPECT_TRUE(denim->IsEqual(*read[1]));
}

// Read to replace the garment into a library holding only the default fabric: a first fabric equal to
// it is left out (no second default) and the first index stays as the caller set it; a first fabric
// that differs starts at the end of the list.
TEST_F(GarmentFabrics, ReplacingReadSharesAnEqualFirstFabric)
{
    Fabric* first = DefaultFabric();
    Fabric* denim = Add("Denim", 0.0005f);
    const QByteArray withDefault = WrittenBlock();
    first->used = false;
    denim->used = false;
    Add("Silk", 0.0001f);
    const QByteArray silkOnly = WrittenBlock();
    for (Element* element : Library::Fabrics())
        delete element;
    Library::Fabrics().clear();
    Library::GetShownFabrics().clear();
    Fabric* standard = DefaultFabric();

    FabricLibrary read;
    int firstIndex = -7;
    ASSERT_TRUE(Read(withDefault, read, firstIndex, false));
    EXPECT_EQ(firstIndex, -7);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->GetName(), QLatin1String("Denim"));
    ASSERT_EQ(Library::Fabrics().size(), 2u);
    EXPECT_EQ(At(0), standard);
    EXPECT_EQ(At(1), read[0]);

    FabricLibrary second;
    ASSERT_TRUE(Read(silkOnly, second, firstIndex, false));
    EXPECT_EQ(firstIndex, 2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]->GetName(), QLatin1String("Silk"));
    EXPECT_EQ(At(2), second[0]);
}

// A first fabric with the default fabric's values but a name of its own is the user's: read to
// replace the garment, it follows the default fabric and the first index points at it.
TEST_F(GarmentFabrics, ReplacingReadKeepsAFirstFabricOfItsOwnNameWithTheDefaultValues)
{
    DefaultFabric()->used = false;
    Fabric* own = Add("FABRIC_1", 0.0003f);
    ASSERT_TRUE(own->IsEqual(*At(0))) << "the default fabric's values";
    const QByteArray block = WrittenBlock();
    for (Element* element : Library::Fabrics())
        delete element;
    Library::Fabrics().clear();
    Library::GetShownFabrics().clear();
    Fabric* standard = DefaultFabric();

    FabricLibrary read;
    int firstIndex = -7;
    ASSERT_TRUE(Read(block, read, firstIndex, false));
    EXPECT_EQ(firstIndex, 1);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->GetName(), QLatin1String("FABRIC_1"));
    ASSERT_EQ(Library::Fabrics().size(), 2u);
    EXPECT_EQ(At(0), standard);
    EXPECT_EQ(At(1), read[0]);
}

// Without a visible fabric in use the block is a count of 0, which reads back as nothing.
TEST_F(GarmentFabrics, NoFabricInUseWritesAnEmptyBlock)
{
    Add("Hidden", 0.0007f, false, true);
    Add("Unused", 0.0009f, true, false);
    const QByteArray block = WrittenBlock();
    EXPECT_EQ(block, QByteArray(4, '\0'));
    FabricLibrary read;
    int firstIndex = -7;
    ASSERT_TRUE(Read(block, read, firstIndex, true));
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(Library::Fabrics().size(), 2u);
}

// A cut block, a count beyond the rest of the stream and a negative count are refused, and the
// library and both outputs stay as they were.
TEST_F(GarmentFabrics, DamagedBlockLeavesTheLibraryAsItWas)
{
    DefaultFabric();
    Add("Denim", 0.0005f);
    Add("Linen", 0.0004f);
    const QByteArray block = WrittenBlock();
    const std::vector<Fabric*> before = Library::Fabrics();
    QByteArray hugeCount = block;
    hugeCount.replace(0, 4, QByteArray("\xff\xff\xff\x7f", 4));
    QByteArray negativeCount = block;
    negativeCount.replace(0, 4, QByteArray("\xfe\xff\xff\xff", 4));
    std::vector<QByteArray> damaged = {hugeCount, negativeCount};
    for (qsizetype length = 0; length < block.size(); length += 29)
        damaged.push_back(block.left(length));
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        for (const bool merge : {false, true}) {
            FabricLibrary read;
            int firstIndex = -7;
            EXPECT_FALSE(Read(bytes, read, firstIndex, merge));
            EXPECT_TRUE(read.empty());
            EXPECT_EQ(firstIndex, -7);
            EXPECT_EQ(Library::Fabrics(), before);
        }
    }
}
