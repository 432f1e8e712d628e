#include "engine/wiring/EngineWiring.h"

#include "ClothSlots.h"

#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace Velira;

namespace {

// The slots that no implementation fills yet, each with the part of the program that will fill it.
// A row leaves the table when its implementation is wired; nothing is ever added here.
const std::map<std::string, std::string> kWaitingSlots = {};

// Slots the user interface fills, tested with the user interface: through its own wiring (WireUi:
// the progress display, the 2D window's seam-line menu and the button tools' layer dialog), or by the 3D window, whose
// view is the camera switch, whose context is the drawing context and whose main window is the main frame while it
// exists.
const std::set<std::string> kUiSlots = {"IProgressDisplay",  "ISeamLineChooser", "ButtonLayerDialog",
                                        "CommentTextEditor", "ViewCameraSwitch", "MainFrameBase",
                                        "IContext"};

} // namespace

// Every slot the engine has is filled by the wiring with the program's own implementation, except
// those that wait for a part of the program not built yet, those the cloth controller fills and
// those the user interface fills.
TEST(EngineWiring, EverySlotHoldsTheProgramsImplementationOrWaitsForItsSubsystem)
{
    WireEngine();
    int slotCount = 0;
    Services::ForEachSlot([&](const Services::SlotState& slot) {
        ++slotCount;
        SCOPED_TRACE(slot.name);
        EXPECT_FALSE(slot.standIn) << "a test stand-in is left in the slot";
        if (VeliraTest::kClothSlots.count(slot.name) != 0 || kUiSlots.count(slot.name) != 0)
            return;
        const auto waiting = kWaitingSlots.find(slot.name);
        if (waiting == kWaitingSlots.end())
            EXPECT_TRUE(slot.filled) << "nothing fills the slot";
        else
            EXPECT_FALSE(slot.filled) << "the slot is filled: take its row out of the waiting table ("
                                      << waiting->second << ")";
    });
    EXPECT_GT(slotCount, 0);
    for (const auto& [name, waitsFor] : kWaitingSlots) {
        bool known = false;
        Services::ForEachSlot([&](const Services::SlotState& slot) { known = known || name == slot.name; });
        EXPECT_TRUE(known) << name << " is no slot";
    }
}

// The editor the wiring made is the library's, and wiring again changes nothing.
TEST(EngineWiring, TheWiredEditorIsTheLibrarysAndWiringIsDoneOnce)
{
    WireEngine();
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Library::GetPatternEditor(), editor);
    EXPECT_EQ(Services::Get<IPatternEditorLink>(), editor);
    EXPECT_EQ(Services::Get<IPatternEditorContext>(), editor);
    WireEngine();
    EXPECT_EQ(GetWiredPatternEditor(), editor);
}

// A test's replacement of a slot counts as a stand-in and gives the slot back as it found it.
TEST(EngineWiring, AScopedReplacementIsAStandInAndPutsThePreviousBack)
{
    WireEngine();
    IPatternEditorLink* wired = Services::Get<IPatternEditorLink>();
    const auto standIn = [] {
        bool found = false;
        Services::ForEachSlot([&](const Services::SlotState& slot) {
            found = found || (std::string(slot.name) == "IPatternEditorLink" && slot.standIn);
        });
        return found;
    };
    {
        const ScopedService<IPatternEditorLink> none(nullptr);
        EXPECT_EQ(Services::Get<IPatternEditorLink>(), nullptr);
        EXPECT_FALSE(standIn()) << "an emptied slot holds nothing to stand in";
        {
            const ScopedService<IPatternEditorLink> again(wired);
            EXPECT_TRUE(standIn()) << "whatever a test puts in a slot stands in";
        }
        EXPECT_EQ(Services::Get<IPatternEditorLink>(), nullptr);
    }
    EXPECT_EQ(Services::Get<IPatternEditorLink>(), wired);
    EXPECT_FALSE(standIn());
}
