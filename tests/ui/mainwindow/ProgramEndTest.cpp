// The end of the program after work that left undo records: the pattern editor, which the engine's
// wiring keeps to the end of the process, lets go of the imported pieces and their fabric before
// the library's teardown deletes them, so that nothing is released twice.
#include "ui/startup/VLSingleApplication.h"

#include "engine/core/PatternImportOption.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Velira;

namespace program_end_test {

TEST(ProgramEnd, TheUndoRecordsLetGoOfAnImportedGarmentBeforeTheLibraryGoes)
{
    VeliraTest::RecordingMessageBoxService boxes;
    Library::EnsureDefaultColorway();
    Library::CreateDefaultFabric();
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    QTemporaryDir folder;
    const QString dxf = folder.filePath(QStringLiteral("dart.dxf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/dxf/valentina_dart_aama.dxf"), dxf));
    PatternImportOption option;
    option.sourceFormat = PatternImportOption::Dxf;
    option.sourcePath = dxf;
    editor->LoadPatterns(nullptr, 265, option, false, true);
    ASSERT_FALSE(editor->patterns.empty());
    ASSERT_GT(editor->GetUndoRecordCount(), 0);

    VLSingleApplication::ReleaseAtQuit();
    EXPECT_EQ(editor->GetUndoRecordCount(), 0) << "the records went while their pieces still existed";
    EXPECT_TRUE(editor->patterns.empty());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().request.text.toStdString();
}

} // namespace program_end_test
