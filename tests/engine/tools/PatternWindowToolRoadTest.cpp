// The road of the 2D window's events to the tool of the editor's edit mode: the editor makes the
// tool through the program's 2D tool table on a mode change, hands it the events of its mode and
// deletes it when the mode changes again.
#include "engine/core/Services.h"
#include "engine/editor/IPatternWindowToolFactory.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/PatternWindowAction.h"
#include "engine/library/Library.h"

#include <QtGui/QKeyEvent>

#include <gtest/gtest.h>

#include <string>

using namespace Velira;

namespace pattern_window_tool_road_test {

// Writes one letter per call into the log: p press, m move, r release, k key press, K key release,
// d draw, c cancel, x deleted.
struct LoggingTool : PatternWindowAction
{
    // Both references point into the factory, so the letters and the last drag can still be read
    // after the editor has deleted the tool. The factory must therefore outlive every tool it
    // makes, as the destructor still writes to the log.
    LoggingTool(std::string& log, vec2& lastDrag) : log(log), lastDrag(lastDrag) {}
    ~LoggingTool() override { log += 'x'; }
    void MousePress(const vec2&, bool, int, int* cursorCode) override
    {
        log += 'p';
        *cursorCode = 7;
    }
    bool MouseMove(const vec2&, bool, int, int*, bool* firstDragMove) override
    {
        log += 'm';
        // A null flag pointer counts as false, so the test's check passes only if the editor hands
        // over a pointer to a flag that is set.
        sawDragFlag = firstDragMove != nullptr && *firstDragMove;
        return true;
    }
    void MouseRelease(const vec2&, const vec2& displacement, int*) override
    {
        log += 'r';
        lastDrag = displacement;
    }
    bool KeyPress(QKeyEvent&, int*) override
    {
        log += 'k';
        return true;
    }
    bool KeyRelease(QKeyEvent&, int*) override
    {
        log += 'K';
        return true;
    }
    void Draw() override { log += 'd'; }
    void CancelOperation() override { log += 'c'; }
    std::string& log;
    vec2& lastDrag;
    bool sawDragFlag = false;
};

struct LoggingFactory : IPatternWindowToolFactory
{
    std::unique_ptr<PatternWindowAction> CreateTool(int mode, PatternEditor& editor) override
    {
        // The mode is recorded before the decision, so a request for a mode without a tool also
        // leaves its number here.
        asked += std::to_string(mode) + ' ';
        askedBy = &editor;
        if (!PatternEditor::IsToolMode(mode))
            return nullptr;
        auto tool = std::make_unique<LoggingTool>(log, lastDrag);
        // The caller owns the tool; this plain pointer dangles once the editor deletes it and may
        // be read only until the next mode change.
        made = tool.get();
        return tool;
    }
    std::string asked;
    PatternEditor* askedBy = nullptr;
    std::string log;
    vec2 lastDrag;
    LoggingTool* made = nullptr;
};

TEST(PatternWindowToolRoad, EachToolModeGetsItsToolWhichSeesTheEventsOfItsModeAndGoesWithIt)
{
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    struct Case
    {
        int mode;
        const char* log; // press, move, release, key
        // The logging tool writes 7 on a press and nothing on a move. The 112 of SetSubLayer and
        // the 113 of RoundCorner therefore come from the editor's side, and a move cursor of 0
        // means that nobody wrote one.
        int pressCursor, moveCursor;
        // The tool answers true to every move, so a false here shows that the editor does not
        // simply pass that answer on.
        bool refresh;
    };
    const Case cases[] = {
        {EditMode::SetSubLayer, "pm", 112, 0, false}, {EditMode::BoxSelection, "pmrk", 7, 0, true},
        {EditMode::LassoPinning, "pmrk", 7, 0, true}, {EditMode::CreateButton, "pmr", 7, 0, false},
        {EditMode::EditButton, "pmr", 7, 0, false},   {EditMode::RoundCorner, "pmr", 7, 113, false},
        {EditMode::EditUVGuide, "pmr", 7, 0, false},
    };
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        LoggingFactory factory;
        // Declared after the factory, the slot is destroyed before the factory it points to.
        const ScopedService<IPatternWindowToolFactory> slot(&factory);
        editor->SetEditMode(EditMode::PatternEdit);
        // Drops whatever the change to PatternEdit asked for, so that the check below sees the
        // request for the case's mode alone.
        factory.asked.clear();

        editor->SetEditMode(c.mode);
        EXPECT_EQ(factory.asked, std::to_string(c.mode) + ' ');
        EXPECT_EQ(factory.askedBy, editor);
        ASSERT_NE(factory.made, nullptr);
        EXPECT_EQ(editor->m_ToolAction.get(), factory.made);

        // The release passes only its own position, so the drag is measured from these points:
        // (14, 17) - (10, 20) = (4, -3), the displacement expected below.
        editor->m_PressPoint = vec2(10.f, 20.f);
        editor->m_CurrentPoint = vec2(14.f, 17.f);
        editor->m_DragStarted = true;
        int cursor = 0;
        editor->ToolMousePress(vec2(10.f, 20.f), false, 0, &cursor);
        EXPECT_EQ(cursor, c.pressCursor);
        cursor = 0;
        EXPECT_EQ(editor->ToolMouseMove(vec2(14.f, 17.f), true, 0, &cursor), c.refresh);
        EXPECT_EQ(cursor, c.moveCursor);
        EXPECT_TRUE(factory.made->sawDragFlag) << "the tool sees the editor's first-drag flag";
        editor->ToolMouseRelease(vec2(14.f, 17.f), &cursor);
        editor->ToolKey(key, &cursor);
        EXPECT_EQ(factory.log, c.log);
        // A reset of the editor's interaction cancels the tool's operation.
        editor->ResetInteraction();
        EXPECT_EQ(factory.log, std::string(c.log) + 'c');
        // SetSubLayer logs only "pm": its tool gets no release, and lastDrag was never written.
        if (factory.log.find('r') != std::string::npos) {
            EXPECT_FLOAT_EQ(factory.lastDrag.x, 4.f);
            EXPECT_FLOAT_EQ(factory.lastDrag.y, -3.f);
        }

        editor->SetEditMode(EditMode::PatternEdit);
        // The c is the one from the reset above; the mode change itself adds only the x.
        EXPECT_EQ(factory.log, std::string(c.log) + "cx") << "the mode change deleted the tool";
        EXPECT_EQ(editor->m_ToolAction, nullptr);
        // From here on any letter would mean that an event still reached a tool. The pointer in
        // made is dangling by now and must not be used.
        factory.log.clear();
        cursor = 0;
        editor->ToolMousePress(vec2(), false, 0, &cursor);
        EXPECT_FALSE(editor->ToolMouseMove(vec2(), true, 0, &cursor));
        EXPECT_TRUE(factory.log.empty()) << "modes without a tool keep their events";
    }
}

} // namespace pattern_window_tool_road_test
