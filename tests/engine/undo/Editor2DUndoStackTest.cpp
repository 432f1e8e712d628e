// The editor's undo stack and the record protocol: pushing drops the redo tail, undo and redo
// alternate, composites group records, garment records carry the transform-box pivot, and the
// purges keep the position in step.
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReFunctionAvatar.h"
#include "engine/undo/UnReFunctionCloth.h"
#include "engine/undo/UnReMultipleOperations.h"
#include "engine/undo/UnReShowHideMeasure.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

using namespace Velira;

namespace {

using Log = std::vector<std::string>;

// A record that writes what the stack does with it into a shared log.
template <typename Base>
class Probe : public Base
{
public:
    template <typename... Args>
    Probe(Log& log, std::string name, int level, Args&&... args)
        : Base(std::forward<Args>(args)...), log(log), name(std::move(name)), level(level)
    {}
    ~Probe() override { log.push_back("delete " + name); }

    void Undo(Editor2D* /*editor*/) override { log.push_back("undo " + name); }
    void Redo(Editor2D* /*editor*/) override { log.push_back("redo " + name); }
    int GetSyncLevel() const override { return level; }
    int MarkShapesModified() override
    {
        log.push_back("mark " + name);
        return level;
    }

    Log& log;
    std::string name;
    int level;
};

struct PlainProbe : Probe<UnReFunction>
{
    PlainProbe(Log& log, std::string name, int level = 0) : Probe(log, std::move(name), level) {}
};
struct AvatarProbe : Probe<UnReFunctionAvatar>
{
    AvatarProbe(Log& log, std::string name, int level = 0) : Probe(log, std::move(name), level) {}
};
struct ClothProbe : Probe<UnReFunctionCloth>
{
    ClothProbe(Log& log, std::string name, int level, Editor2D* editor) : Probe(log, std::move(name), level, editor) {}
};

// The stack of an editor that exchanges the transform-box pivot with garment records, as the
// pattern editor does.
class LoggingEditor : public Editor2D
{
public:
    explicit LoggingEditor(Log& log) : log(log) {}
    bool IsPatternEditor() const override { return true; }
    Log& log;
};

} // namespace

TEST(Editor2DUndoStack, PushUndoRedoAndTheDroppedRedoTail)
{
    Log log;
    LoggingEditor editor(log);
    EXPECT_EQ(editor.curStackPos, -1);
    EXPECT_FALSE(editor.CanUndo());
    editor.Undo();
    editor.Redo();
    EXPECT_TRUE(log.empty()) << "an empty stack has nothing to undo or redo";

    editor.PushBackUndoStack(std::make_unique<PlainProbe>(log, "a"));
    editor.PushBackUndoStack(std::make_unique<PlainProbe>(log, "b"));
    editor.PushBackUndoStack(std::make_unique<PlainProbe>(log, "c"));
    EXPECT_EQ(editor.curStackPos, 2);
    editor.Undo();
    editor.Undo();
    editor.Redo();
    EXPECT_EQ(editor.curStackPos, 1);
    EXPECT_EQ(log, (Log{"undo c", "undo b", "redo b"}));
    log.clear();

    // The redo tail goes, newest first, before the new record is taken.
    editor.PushBackUndoStack(std::make_unique<PlainProbe>(log, "d"));
    EXPECT_EQ(log, (Log{"delete c"}));
    EXPECT_EQ(editor.undoStack.size(), 3u);
    EXPECT_EQ(editor.curStackPos, 2);
    editor.Redo();
    EXPECT_EQ(editor.curStackPos, 2) << "nothing above the position to redo";

    // During a drag, a pan or with a context menu pending the editor neither undoes nor redoes.
    editor.Undo();
    log.clear();
    for (bool Editor2D::*flag : {&Editor2D::m_IsDragging, &Editor2D::m_IsPanning, &Editor2D::m_IsPopupPending}) {
        editor.*flag = true;
        editor.Undo();
        editor.Redo();
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(editor.curStackPos, 1);
        editor.*flag = false;
    }
    // A plain push stores the record and leaves it alone.
    editor.PushRecord(std::make_unique<PlainProbe>(log, "e", 5));
    EXPECT_EQ(log, (Log{"delete d"}));
    EXPECT_EQ(editor.curStackPos, 2);
}

TEST(Editor2DUndoStack, ACompositeUndoesNewestFirstAndTakesTheHighestLevel)
{
    Log log;
    {
        UnReMultipleOperations empty;
        EXPECT_EQ(empty.GetSyncLevel(), 0);
        empty.Undo(nullptr);
        empty.Redo(nullptr);
        QByteArray out;
        empty.Print(out);
        EXPECT_EQ(out, QByteArray("O ") + typeid(UnReMultipleOperations).name() + "\n");
    }
    LoggingEditor editor(log);
    auto composite = std::make_unique<UnReMultipleOperations>(&editor);
    composite->Append(std::make_unique<PlainProbe>(log, "first", 4));
    composite->Append(std::make_unique<ClothProbe>(log, "second", 5, &editor));
    EXPECT_EQ(composite->GetSyncLevel(), 5);
    editor.m_TransformBox.m_Pivot = vec2(3.f, 4.f);
    editor.PushBackUndoStack(std::move(composite));
    EXPECT_TRUE(log.empty()) << "the base stack marks nothing";
    editor.m_TransformBox.m_Pivot = vec2(7.f, 8.f);
    editor.Undo();
    EXPECT_EQ(log, (Log{"undo second", "undo first"}));
    EXPECT_EQ(editor.m_TransformBox.m_Pivot, vec2(7.f, 8.f)) << "the stack restores no pivot for a composite";
    log.clear();
    editor.Redo();
    EXPECT_EQ(log, (Log{"redo first", "redo second"}));
    log.clear();
    editor.undoStack.clear();
    EXPECT_EQ(log, (Log{"delete second", "delete first"}));
}

TEST(Editor2DUndoStack, GarmentRecordsCarryTheTransformBoxPivot)
{
    Log log;
    LoggingEditor editor(log);
    editor.m_TransformBox.m_Pivot = vec2(1.f, 2.f);
    auto record = std::make_unique<ClothProbe>(log, "move", 1, &editor);
    EXPECT_EQ(record->m_Pivot, vec2(1.f, 2.f));
    EXPECT_EQ(ClothProbe(log, "alone", 0, nullptr).m_Pivot, vec2(0.f, 0.f));
    editor.PushBackUndoStack(std::move(record));
    // The edit moved the pivot; undo brings back the one from before and keeps the moved one.
    editor.m_TransformBox.m_Pivot = vec2(5.f, 6.f);
    editor.Undo();
    EXPECT_EQ(editor.m_TransformBox.m_Pivot, vec2(1.f, 2.f));
    EXPECT_EQ(editor.m_TransformBox.m_SavedPivot, vec2(1.f, 2.f));
    editor.Redo();
    EXPECT_EQ(editor.m_TransformBox.m_Pivot, vec2(5.f, 6.f));
    editor.Undo();
    EXPECT_EQ(editor.m_TransformBox.m_Pivot, vec2(1.f, 2.f));

    // Another editor than the pattern editor keeps its pivot.
    Editor2D plain;
    plain.m_TransformBox.m_Pivot = vec2(9.f, 9.f);
    UnReFunctionCloth kept(nullptr);
    kept.RestoreEditorState(&plain);
    EXPECT_EQ(plain.m_TransformBox.m_Pivot, vec2(9.f, 9.f));
}

TEST(Editor2DUndoStack, PurgesKeepThePositionAndTheFullSynchronisationInStep)
{
    Log log;
    LoggingEditor editor(log);
    editor.PushBackUndoStack(std::make_unique<ClothProbe>(log, "g0", 0, &editor));
    editor.PushBackUndoStack(std::make_unique<AvatarProbe>(log, "a1"));
    editor.PushBackUndoStack(std::make_unique<ClothProbe>(log, "g2", 0, &editor));
    editor.PushBackUndoStack(std::make_unique<AvatarProbe>(log, "a3"));
    editor.undoStack[3]->m_FullSync = true;
    editor.savedStackPos = 2;
    editor.Undo();
    log.clear();

    // The avatar changed: a3 (undone) and a1 go; a3's flag passes to g2.
    editor.RemoveAvatarUndoRecords();
    EXPECT_EQ(log, (Log{"delete a3", "delete a1"}));
    ASSERT_EQ(editor.undoStack.size(), 2u);
    EXPECT_TRUE(editor.undoStack[1]->m_FullSync);
    EXPECT_EQ(editor.curStackPos, 1);
    EXPECT_EQ(editor.savedStackPos, 1);

    // The garment was cleared: the garment records go, the avatar records stay.
    editor.PushBackUndoStack(std::make_unique<AvatarProbe>(log, "a4"));
    log.clear();
    editor.RemoveGarmentUndoRecords();
    EXPECT_EQ(log, (Log{"delete g2", "delete g0"}));
    ASSERT_EQ(editor.undoStack.size(), 1u);
    EXPECT_EQ(editor.curStackPos, 0);
    EXPECT_EQ(editor.savedStackPos, -1);
}

TEST(Editor2DUndoStack, TheDumpListsEveryRecordWithItsSide)
{
    Log log;
    LoggingEditor editor(log);
    QByteArray empty;
    editor.DumpUndoStack(empty);
    EXPECT_EQ(empty, "stack size: 0, curStackPos: -1\n");
    editor.PushBackUndoStack(std::make_unique<AvatarProbe>(log, "a"));
    editor.PushBackUndoStack(std::make_unique<ClothProbe>(log, "g", 0, &editor));
    editor.Undo();
    QByteArray out;
    editor.DumpUndoStack(out);
    EXPECT_EQ(out, QByteArray("stack size: 2, curStackPos: 0\n[0] O ") + typeid(AvatarProbe).name() +
                       "\n- Avatar\n[1] O " + typeid(ClothProbe).name() + "\n- Cloth\n");

    // Measure records are avatar records that the dump shows without their side.
    const UnReShowHideMeasure measures{std::vector<Measure*>()};
    QByteArray line;
    measures.Print(line);
    EXPECT_EQ(line, QByteArray("O ") + typeid(UnReShowHideMeasure).name() + "\n");
}

namespace {
struct CountingFabricStep : FabricUndoStep
{
    explicit CountingFabricStep(Log& log) : log(log) {}
    void Undo() override { log.push_back("fabric undo"); }
    void Redo() override { log.push_back("fabric redo"); }
    Log& log;
};
} // namespace

// The fabric commands below the records reach the stack through their slot.
TEST(Editor2DUndoStack, AFabricStepIsAGarmentRecordOfTheStack)
{
    Log log;
    LoggingEditor editor(log);
    IFabricUndoStack& slot = editor;
    slot.PushBackUndoStack(std::make_unique<CountingFabricStep>(log));
    ASSERT_EQ(editor.undoStack.size(), 1u);
    EXPECT_NE(dynamic_cast<UnReFunctionCloth*>(editor.undoStack[0].get()), nullptr);
    editor.Undo();
    editor.Redo();
    EXPECT_EQ(log, (Log{"fabric undo", "fabric redo"}));
}

namespace {
// A record that changes nothing a save writes, as a selection.
struct SelectionProbe : PlainProbe
{
    using PlainProbe::PlainProbe;
    bool ChangesWork() const override { return false; }
};
} // namespace

// The work counts as changed since the save while a record between the saved position and the
// current one changes it: selections alone do not, a composite does when a part does, and a saved
// state whose redo tail a push drops stays the present one only when that tail only selected.
TEST(Editor2DUndoStack, OnlyRecordsThatChangeTheWorkCountAsUnsavedChanges)
{
    // c: a change, s: a selection, m: a composite of selections, M: a composite with a change,
    // u: undo, r: redo, S: save. Each step is followed by whether the work differs from the save.
    const struct
    {
        const char* name;
        const char* steps;
        const char* changed;
    } cases[] = {
        {"picks after a save", "cSssuuc", "1000001"},
        {"a change undone and redone", "cScur", "10101"},
        {"every step undone", "cSu", "100"},
        {"a saved state past selections that a push drops", "csSusc", "110001"},
        {"a saved state past changes that a push drops", "ccSusuuu", "11011100"},
        {"composites", "cSmM", "1001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        LoggingEditor editor(log);
        const std::string changed = c.changed;
        ASSERT_EQ(changed.size(), std::string(c.steps).size());
        for (std::size_t i = 0; c.steps[i] != '\0'; ++i) {
            const std::string name(1, c.steps[i]);
            switch (c.steps[i]) {
            case 'c':
                editor.PushBackUndoStack(std::make_unique<PlainProbe>(log, name));
                break;
            case 's':
                editor.PushBackUndoStack(std::make_unique<SelectionProbe>(log, name));
                break;
            case 'm':
            case 'M': {
                auto group = std::make_unique<UnReMultipleOperations>();
                group->Append(std::make_unique<SelectionProbe>(log, name));
                if (c.steps[i] == 'M')
                    group->Append(std::make_unique<PlainProbe>(log, name));
                editor.PushBackUndoStack(std::move(group));
                break;
            }
            case 'u':
                editor.Undo();
                break;
            case 'r':
                editor.Redo();
                break;
            case 'S':
                editor.savedStackPos = editor.curStackPos;
                break;
            }
            EXPECT_EQ(editor.ChangedSinceSave(), changed[i] == '1') << "after step " << i << " (" << name << ")";
        }
    }
}
