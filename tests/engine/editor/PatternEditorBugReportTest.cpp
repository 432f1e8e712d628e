#include "engine/core/BugReport.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/undo/UnReActivateAvatar.h"
#include "engine/undo/UnReChangeClothShape.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <typeinfo>

using namespace Velira;

// A bug report's check line is followed by the undo stack of the library's pattern editor: its size
// and position, then each record by class name with its side.
TEST(PatternEditorBugReport, ReportEndsWithTheLibraryEditorsUndoStack)
{
    PatternEditor editor;
    PatternList noPatterns;
    const QByteArray avatarRecord = QByteArray("O ") + typeid(UnReActivateAvatar).name() + "\n- Avatar\n";
    const QByteArray clothRecord = QByteArray("O ") + typeid(UnReChangeClothShape).name() + "\n";
    const QByteArray line = "vlAssert filePath = Editor.cpp, line = 9\n";

    struct Case
    {
        const char* name;
        bool libraryHoldsEditor;
        int records;
        QByteArray expected;
    };
    const Case cases[] = {
        {"no editor", false, 2, line},
        {"empty stack", true, 0, line + "stack size: 0, curStackPos: -1\n"},
        {"two records", true, 2, line + "stack size: 2, curStackPos: 1\n[0] " + avatarRecord + "[1] " + clothRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.undoStack.clear();
        editor.curStackPos = -1;
        if (c.records == 2) {
            editor.undoStack.push_back(std::make_unique<UnReActivateAvatar>(std::vector<AvatarRoot*>()));
            editor.undoStack.push_back(
                std::make_unique<UnReChangeClothShape>(nullptr, noPatterns, SeamLinePairList(), 1));
            editor.curStackPos = 1;
        }
        PatternEditor::MakeCurrent(c.libraryHoldsEditor ? &editor : nullptr);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath("BugReport.txt");
        EXPECT_TRUE(WriteBugReportTo(path, "Editor.cpp", 9));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The call stack follows.
        const QByteArray text = file.readAll();
        EXPECT_EQ(text.left(text.indexOf("Call stack:\n")), c.expected);
    }
    PatternEditor::MakeCurrent(nullptr);
}
