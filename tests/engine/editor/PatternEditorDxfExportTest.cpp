// The DXF export read back by the program's own DXF import, the way the File menu's commands write
// and read it: every piece item of a garment with and without sizes, and names that the format
// cannot hold as they are.
#include "engine/core/PatternImportOption.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/piece/Pattern.h"

#include "support/RoundTripGarment.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdio>

using namespace Velira;
using VeliraTest::ContentOf;
using VeliraTest::GarmentContent;

namespace pattern_editor_dxf_export_test {

// Exports the garment's editor to a DXF file and imports that file into it, replacing the garment.
void ExportAndImport(VeliraTest::RoundTripGarment& garment, const QString& path)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(garment.editor.ExportDxf(file, path, false));
    std::fclose(file);
    garment.Open(PatternImportOption::Dxf, path);
}

} // namespace pattern_editor_dxf_export_test

using namespace pattern_editor_dxf_export_test;

// Pieces, sizes in the garment's order with the one shown, the curve and corners of every size,
// internal lines and the hole, notches, the drill hole, grain, the memo and quantities come back;
// AAMA files hold no seams and no buttons. A garment without sizes comes back in the one size M its
// file names.
TEST(PatternEditorDxfExport, TheImportGivesBackEveryPieceItemOfAGarmentWithOrWithoutSizes)
{
    for (const bool graded : {false, true}) {
        SCOPED_TRACE(graded ? "graded" : "without sizes");
        VeliraTest::RoundTripGarment garment(graded);
        GarmentContent written = ContentOf(garment.editor);
        if (!graded)
            written.sizeNames = QStringList{QStringLiteral("M")};
        QTemporaryDir folder;
        ExportAndImport(garment, folder.filePath(QStringLiteral("garment.dxf")));
        EXPECT_TRUE(garment.Shown().isEmpty()) << garment.Shown().join(QLatin1Char('\n')).toStdString();
        VeliraTest::ExpectSameGarment(ContentOf(garment.editor), written, {false, false});
    }
}

// A drawn line of a piece comes back drawn and its internal line as an internal shape: the file marks
// which of the two each line of the internal-line layer is.
TEST(PatternEditorDxfExport, APiecesDrawnLineComesBackDrawnAndItsInternalLineAShape)
{
    VeliraTest::RoundTripGarment garment(false);
    Pattern& front = *garment.editor.patterns.front();
    const std::vector<vec2> drawnAt = {{30, 40}, {170, 40}};
    auto* drawn = new DummyShape2D(drawnAt, {0, 0}, &front, 1, false);
    drawn->parent = &front;
    front.DummyShapes.push_back(drawn);
    front.OwnedDummyShapes.push_back(drawn);
    QTemporaryDir folder;
    ExportAndImport(garment, folder.filePath(QStringLiteral("garment.dxf")));
    ASSERT_EQ(garment.editor.patterns.size(), 2u);
    const Pattern& read = *garment.editor.patterns.front();
    ASSERT_EQ(read.name, QStringLiteral("Front"));
    EXPECT_EQ(read.InternalShapes.size(), 1u) << "the internal line";
    std::vector<const DummyShape2D*> lines;
    for (const DummyShape2D* line : read.DummyShapes)
        if (line->dummyType == 1)
            lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u) << "the drawn line";
    ASSERT_EQ(lines[0]->m_PointList.size(), drawnAt.size());
    for (std::size_t i = 0; i < drawnAt.size(); ++i) {
        const vec2 at = lines[0]->GetGlobalMatrix().TransformPoint(lines[0]->m_PointList[i]->position);
        EXPECT_NEAR(at.x, drawnAt[i].x, 1e-2f) << i;
        EXPECT_NEAR(at.y, drawnAt[i].y, 1e-2f) << i;
    }
}

// Every name comes back as it was, those a DXF text cannot hold as they are escaped; a name too
// long for the reader's line comes back cut, and an empty one named; the export tells nothing.
TEST(PatternEditorDxfExport, EveryPieceNameComesBackAndTheExportTellsNothing)
{
    const QString lone = QStringLiteral("lone ") + QChar(0xD800) + QStringLiteral(" surrogate");
    const QString longName(10000, QLatin1Char('n'));
    struct Case
    {
        const char* label;
        QString name;
        // Empty: the name as written.
        QString readBack;
    };
    const std::vector<Case> cases = {
        {"line break", QStringLiteral("Front\r\n  0\r\nEOF"), {}},
        {"control character", QStringLiteral("Front") + QChar(1), {}},
        {"lone surrogate", lone, {}},
        {"colons", QStringLiteral("Front: left: upper"), {}},
        {"blanks at the ends", QStringLiteral("  Front  "), {}},
        {"percent codes", QStringLiteral("Front 100%%d"), {}},
        {"an escape written out", QStringLiteral("Front \\U+0041"), {}},
        {"beyond ASCII", QStringLiteral("Vorderteil \u00e9 \U0001F600"), {}},
        {"a size word", QStringLiteral("Size guide"), {}},
        {"too long", longName, longName.left(2035)},
        {"empty", QString(), QStringLiteral("Unnamed piece %1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        VeliraTest::RoundTripGarment garment(false);
        Pattern& front = *garment.editor.patterns.front();
        front.SetName(c.name);
        QString expected = c.readBack.isEmpty() ? c.name : c.readBack;
        if (expected.contains(QLatin1String("%1")))
            expected = expected.arg(front.id);
        QTemporaryDir folder;
        ExportAndImport(garment, folder.filePath(QStringLiteral("names.dxf")));
        QStringList names;
        for (const Pattern* pattern : garment.editor.patterns)
            names << pattern->GetName();
        EXPECT_TRUE(names.contains(expected)) << names.join(QLatin1String(" | ")).left(300).toStdString();
        EXPECT_TRUE(names.contains(QStringLiteral("Back")));
        EXPECT_TRUE(garment.Shown().isEmpty()) << garment.Shown().join(QLatin1Char('\n')).left(300).toStdString();
    }
}
