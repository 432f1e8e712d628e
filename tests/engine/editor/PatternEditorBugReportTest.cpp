/*
 * Checks the text a bug report holds after a failed check, down to the undo stack of the editor
 * set with PatternEditor::MakeCurrent. One test writes the report through WriteBugReportTo to a
 * path it picks; the other fails vlAssert twice and looks for the report under a time-stamped name
 * in the temp folder. Both fill undoStack and curStackPos by hand, so the two have to agree. The
 * current editor is state shared beyond a test, and a local editor must not stay current once it
 * is destroyed.
 */
#include "support/RecordingMessageBoxService.h"

#include "engine/core/Assert.h"
#include "engine/core/BugReport.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/undo/UnReActivateAvatar.h"
#include "engine/undo/UnReChangeClothShape.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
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
    // The text typeid gives for a class differs between compilers, so the expected bytes are built
    // from the same call instead of being spelled out. Only the avatar record is followed by a
    // side line.
    const QByteArray avatarRecord = QByteArray("O ") + typeid(UnReActivateAvatar).name() + "\n- Avatar\n";
    const QByteArray clothRecord = QByteArray("O ") + typeid(UnReChangeClothShape).name() + "\n";
    const QByteArray line = "vlAssert filePath = Editor.cpp, line = 9\n";

    struct Case
    {
        const char* name;
        // When false, the two records exist but must not reach the report.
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
        // One editor serves all cases, so each starts from an empty stack. The position is the
        // index of the last record: -1 for none, 1 for two.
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
        EXPECT_EQ(file.readAll().toStdString(), c.expected.toStdString()) << "and nothing after it";
    }
    PatternEditor::MakeCurrent(nullptr);
}

// Two checks failing within one second, with the library's pattern editor: the second check's line
// and undo stack follow the first one's in the same report.
TEST(PatternEditorBugReport, ASecondCheckOfTheSecondFollowsTheFirstOnesUndoStack)
{
    PatternEditor editor;
    editor.undoStack.push_back(std::make_unique<UnReActivateAvatar>(std::vector<AvatarRoot*>()));
    editor.curStackPos = 0;
    PatternEditor::MakeCurrent(&editor);
    // A failed ASSERT returns early, so the reset sits in a guard. Declared after the editor, it
    // runs before the editor is destroyed.
    const auto noLongerCurrent = qScopeGuard([] { PatternEditor::MakeCurrent(nullptr); });
    const QByteArray stack =
        QByteArray("stack size: 1, curStackPos: 0\n[0] O ") + typeid(UnReActivateAvatar).name() + "\n- Avatar\n";
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    const auto reportOfThisSecond = [] {
        return QDir::tempPath() + "/BugReport_" + QDateTime::currentDateTime().toString("yyyy_MM_dd_hh_mm_ss") +
               ".txt";
    };
    bool checked = false;
    // Two checks take far less than a second; a pair across the turn of a second is tried again.
    for (int attempt = 0; attempt < 3 && !checked; ++attempt) {
        boxes.shown.clear();
        const QString path = reportOfThisSecond();
        // Checks of the same second share one report, so a leftover file would spoil the exact
        // comparison.
        QFile::remove(path);
        EXPECT_FALSE(vlAssert(false, "Editor.cpp", 1));
        EXPECT_FALSE(vlAssert(false, "Editor.cpp", 2));
        // If the name has changed, say from an ending of 07 to 08, the two check lines may lie in
        // different files, so this attempt proves nothing.
        if (reportOfThisSecond() != path)
            continue;
        checked = true;
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].request.log, path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().toStdString(), ("vlAssert filePath = Editor.cpp, line = 1\n" + stack +
                                                 "vlAssert filePath = Editor.cpp, line = 2\n" + stack)
                                                    .toStdString());
        file.remove();
    }
    EXPECT_TRUE(checked) << "no two checks within one second";
}
