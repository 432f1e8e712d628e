/*
 * Feeds a four-byte empty fabric block to the garment reader once per table row and counts the
 * refreshes that reach the main window. The counting frame stands in as the MainFrameBase service
 * for the whole test. Each row sets or clears the current editor and zeroes the counter before it
 * reads, so no row sees another's count.
 */
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace Velira;

namespace GarmentFabricsRefreshDetail {

class CountingMainFrame : public MainFrameBase
{
public:
    void RefreshFabricList() override { ++refreshes; }
    int refreshes = 0;
};

} // namespace GarmentFabricsRefreshDetail

// Reading the fabric block of a garment refreshes the main window's fabric list only while a
// pattern editor exists, and not for the stream versions 202 to 210.
TEST(GarmentFabricsRefresh, FabricListIsRefreshedOutsideVersions202To210)
{
    GarmentFabricsRefreshDetail::CountingMainFrame frame;
    const ScopedService<MainFrameBase> frameSlot(&frame);
    PatternEditor editor;
    // Versions 201 and 211 sit just outside the silent range, 202 and 210 on its ends; the two 265
    // rows differ only in the editor.
    const struct
    {
        unsigned version;
        bool withEditor;
        int refreshes;
    } cases[] = {{201, true, 1}, {202, true, 0}, {205, true, 0}, {210, true, 0},
                 {211, true, 1}, {265, true, 1}, {265, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        PatternEditor::MakeCurrent(c.withEditor ? &editor : nullptr);
        frame.refreshes = 0;
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::tmpfile(), &std::fclose);
        const char emptyBlock[4] = {};
        std::fwrite(emptyBlock, 1, sizeof emptyBlock, stream.get());
        // Writing left the position at the end; the reader must start at the block's first byte.
        std::rewind(stream.get());
        FabricLibrary read;
        int firstIndex = 0;
        ASSERT_TRUE(Library::ReadGarmentFabrics(stream.get(), QString(), c.version, read, firstIndex, true));
        EXPECT_EQ(frame.refreshes, c.refreshes);
    }
    PatternEditor::MakeCurrent(nullptr);
}
