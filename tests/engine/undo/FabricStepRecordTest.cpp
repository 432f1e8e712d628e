#include "engine/material/Fabric.h"
#include "engine/material/Material2D.h"
#include "engine/material/UnReResetFabric.h"
#include "engine/undo/Editor2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

using namespace Velira;

// A fabric command's record on the editor's stack is undone and redone by the stack, dumped under
// its own class name as one line, and deleted with the stack.
TEST(FabricStepRecord, StackDrivesTheStepAndDumpsItsOwnName)
{
    Fabric fabric(QStringLiteral("Denim"), false);
    fabric.SetStretchWeft(4321.f);
    std::vector<std::unique_ptr<Fabric>> snapshots;
    snapshots.push_back(std::make_unique<Fabric>(fabric));
    fabric.ResetToBasic();
    const float basic = fabric.GetStretchWeft();
    ASSERT_NE(basic, 4321.f);
    {
        Editor2D editor;
        editor.PushBackUndoStack(std::unique_ptr<FabricUndoStep>(new UnReResetFabric(std::move(snapshots), {&fabric})));
        QByteArray dump;
        editor.DumpUndoStack(dump);
        EXPECT_EQ(dump, QByteArray("stack size: 1, curStackPos: 0\n[0] O ") + typeid(UnReResetFabric).name() + "\n");

        editor.Undo();
        EXPECT_EQ(fabric.GetStretchWeft(), 4321.f);
        editor.Redo();
        EXPECT_EQ(fabric.GetStretchWeft(), basic);
        editor.Undo();
    }
    // The stack deleted the record's snapshot, not the live fabric.
    EXPECT_EQ(fabric.GetStretchWeft(), 4321.f);
    EXPECT_EQ(fabric.GetName(), QStringLiteral("Denim"));
}
