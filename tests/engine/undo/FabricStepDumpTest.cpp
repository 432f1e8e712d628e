// A fabric command's step on the 2D editor's stack is dumped under its own class name, on one line.
#include "engine/material/IFabricUndoStack.h"
#include "engine/undo/Editor2D.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;

namespace fabric_step_dump_test {

class RecolourStep : public FabricUndoStep
{
public:
    void Undo() override { ++undos; }
    void Redo() override {}
    bool RefreshesMeasures() const override { return refreshes; }
    int undos = 0;
    bool refreshes = false;
};

} // namespace fabric_step_dump_test

TEST(FabricStepOnTheStack, IsDumpedUnderItsOwnClassName)
{
    Editor2D editor;
    auto step = std::make_unique<fabric_step_dump_test::RecolourStep>();
    auto* kept = step.get();
    editor.PushBackUndoStack(std::unique_ptr<FabricUndoStep>(std::move(step)));
    QByteArray dump;
    editor.DumpUndoStack(dump);
    EXPECT_TRUE(dump.contains("[0] O ")) << dump.constData();
    EXPECT_TRUE(dump.contains("RecolourStep")) << dump.constData();
    EXPECT_EQ(dump.count('\n'), 2) << "the header and one line";
    EXPECT_FALSE(dump.contains("- Cloth")) << dump.constData();
    editor.Undo();
    EXPECT_EQ(kept->undos, 1);
}

// A step made through a property page asks the stack to refresh the object browser after it.
TEST(FabricStepOnTheStack, CarriesTheMeasureRefreshOfItsStep)
{
    for (const bool refreshes : {false, true}) {
        Editor2D editor;
        auto step = std::make_unique<fabric_step_dump_test::RecolourStep>();
        step->refreshes = refreshes;
        editor.PushBackUndoStack(std::unique_ptr<FabricUndoStep>(std::move(step)));
        EXPECT_EQ(editor.undoStack.back()->m_RefreshMeasures, refreshes);
    }
}
