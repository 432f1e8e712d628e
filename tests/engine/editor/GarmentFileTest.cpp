// Garment files end to end: a garment made in code is saved, opened into an empty scene and compared
// field by field; damaged files are refused with the user told and the open garment left alone.
#include "engine/project/SceneGraph.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/Archives.h"
#include "engine/editor/SketchEditor.h"
#include "engine/material/Coordination.h"
#include "engine/material/Fabric.h"
#include "platform/ReplacingFile.h"
#include "support/FileBytes.h"
#include "support/GarmentFileScene.h"
#include "support/OldGarmentStream.h"
#include "support/RecordingMessageBoxService.h"
#include "support/RefusedWrites.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <set>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace Velira;

namespace GarmentFileTestDetail {

using SceneGraphTest::WindowlessScene;

using VeliraTest::ReadAll;
using VeliraTest::WriteAll;

QStringList Texts(const VeliraTest::RecordingMessageBoxService& boxes)
{
    QStringList texts;
    for (const auto& shown : boxes.shown)
        texts.append(shown.request.text);
    return texts;
}

std::vector<QString> ColorwayNames()
{
    std::vector<QString> names;
    for (const Coordination& colorway : Library::GetMaterialStore().GetColorways().m_Coordinations)
        names.push_back(colorway.GetName());
    return names;
}

class GarmentFile : public ::testing::Test, public VeliraTest::GarmentFileScene
{
protected:
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    VeliraTest::RecordingMessageBoxService boxes;
    QTemporaryDir folder;
};

} // namespace GarmentFileTestDetail

using namespace GarmentFileTestDetail;

TEST_F(GarmentFile, SavedGarmentOpensIntoAnEmptySceneFieldByField)
{
    const QString path = Path("coat.zpac");
    {
        WindowlessScene scene;
        MakeGarment(scene);
        ASSERT_TRUE(scene.SaveGarmentContainer(path, QString()));
        EXPECT_TRUE(scene.garmentFilesLeftOut.isEmpty());
    }
    ASSERT_TRUE(Texts(boxes).isEmpty()) << Texts(boxes).join('\n').toStdString();
    FileInfoHeader probe(path);
    EXPECT_TRUE(probe.valid) << "the garment file has its container";
    ClearGarment();
    editor.SetSaveMode(0);

    WindowlessScene scene;
    std::vector<ClothFileInfo> history;
    QString garmentId = QStringLiteral("stale");
    // The work the garment replaces makes way once, before the garment is read.
    int madeWay = 0;
    ASSERT_TRUE(scene.LoadGarment(path, &editor, false, &history, garmentId, false, false, false, true, [&] {
        ++madeWay;
        EXPECT_TRUE(editor.patterns.empty());
        return true;
    })) << Texts(boxes).join('\n').toStdString();
    EXPECT_EQ(madeWay, 1);
    EXPECT_TRUE(Texts(boxes).isEmpty()) << Texts(boxes).join('\n').toStdString();

    EXPECT_EQ(garmentId, "G-0017");
    EXPECT_EQ(editor.GetSaveMode(), 3);
    // The writer stores every entry under the ID "test"; the saving user (nobody signed in) differs
    // from the last entry's, so the save added an entry of its own.
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].ID, "test");
    EXPECT_EQ(history[0].ModifCount, 4);
    EXPECT_EQ(history[0].FileVersion, 264);
    EXPECT_EQ(history[0].ClientVersion, "2.3.51.1");
    EXPECT_EQ(history[1].ModifCount, 0) << "no undo records";
    EXPECT_EQ(history[1].FileVersion, 265);
    EXPECT_EQ(history[1].ClientVersion, QStringLiteral("%1.%2.%3.%4")
                                            .arg(ProgramVersion::Major)
                                            .arg(ProgramVersion::Minor)
                                            .arg(ProgramVersion::Patch)
                                            .arg(ProgramVersion::Build));

    EXPECT_EQ(ColorwayNames(), (std::vector<QString>{"Colorway_A", "Navy"}));
    EXPECT_EQ(Library::GetMaterialStore().GetCurrentColorwayIndex(), 1);

    // Only the fabrics the pieces use are saved.
    ASSERT_EQ(Library::Fabrics().size(), 2u);
    const auto* denim = dynamic_cast<Fabric*>(Library::Fabrics()[0]);
    const auto* lining = dynamic_cast<Fabric*>(Library::Fabrics()[1]);
    ASSERT_NE(denim, nullptr);
    ASSERT_NE(lining, nullptr);
    EXPECT_EQ(denim->GetName(), "Denim");
    EXPECT_FLOAT_EQ(denim->physical.density, 0.7f);
    EXPECT_EQ(lining->GetName(), "Lining");
    EXPECT_FLOAT_EQ(lining->physical.density, 0.2f);

    ASSERT_EQ(editor.patterns.size(), 2u);
    const Pattern* front = editor.patterns[0];
    EXPECT_EQ(front->name, "Front");
    EXPECT_EQ(front->GetFabric(), denim);
    EXPECT_EQ(front->vertexCount, 4u);
    EXPECT_EQ(front->triangles, (std::vector<quint32>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(editor.patterns[1]->name, "Back");
    EXPECT_EQ(editor.patterns[1]->GetFabric(), lining);
    EXPECT_EQ(front->parent, &Library::GetEditorRoot())
        << "the read pieces hang in the editor's tree, as drawn ones do";
    EXPECT_TRUE(scene.garmentAvatarSizes.empty()) << "no avatar was loaded when the garment was saved";
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, path);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"coat.zpac"})
        << "the stream and style files written for the archive are gone";
}

// Opening a garment replaces the scene's colorways with the garment's; the fabrics the scene keeps
// take one face set per colorway of the file, more or fewer than they had, so that every colorway
// finds a set of each (a missing one was an internal error).
TEST_F(GarmentFile, TheSceneFabricsTakeASetForEachColorwayOfAnOpenedGarment)
{
    const QString path = Path("coat.zpac");
    {
        WindowlessScene scene;
        MakeGarment(scene);
        ASSERT_TRUE(scene.SaveGarmentContainer(path, QString()));
    }
    for (const int sceneColorways : {1, 3}) {
        SCOPED_TRACE(sceneColorways);
        ClearGarment();
        ColorWay& colorways = Library::GetMaterialStore().GetColorways();
        for (int i = 0; i < sceneColorways; ++i)
            colorways.m_Coordinations.emplace_back(
                QStringLiteral("Scene_%1").arg(i), QImage(), std::vector<Material2D*>{}, std::vector<Material2D*>{},
                std::vector<Material2D*>{}, std::vector<Material2D*>{}, std::vector<Material2D*>{});
        Library::GetMaterialStore().SetCurrentColorway(0, false, false);
        Fabric* kept = AddFabric("Default_Fabric", 0.3f);
        ASSERT_EQ(kept->GetColorwayEntryCount(), sceneColorways);

        WindowlessScene scene;
        std::vector<ClothFileInfo> history;
        QString garmentId;
        ASSERT_TRUE(scene.LoadGarment(path, &editor, false, &history, garmentId, false, false, false, true))
            << Texts(boxes).join('\n').toStdString();
        EXPECT_TRUE(Texts(boxes).isEmpty()) << Texts(boxes).join('\n').toStdString();
        ASSERT_EQ(ColorwayNames(), (std::vector<QString>{"Colorway_A", "Navy"}));
        // The scene's fabric, which the pieces do not use, may go with the load; every fabric left
        // has a set of its own in each colorway.
        for (Element* element : Library::Fabrics()) {
            const auto* fabric = dynamic_cast<const Fabric*>(element);
            ASSERT_NE(fabric, nullptr);
            EXPECT_EQ(fabric->GetColorwayEntryCount(), 2) << qPrintable(fabric->GetName());
            EXPECT_NE(fabric->GetMaterial2D(0), fabric->GetMaterial2D(1)) << qPrintable(fabric->GetName());
        }
        for (const Coordination& colorway : colorways.m_Coordinations) {
            const std::vector<Material2D*>& sets = colorway.m_FabricMaterials;
            EXPECT_EQ(sets.size(), Library::GetShownFabrics().size());
            EXPECT_TRUE(std::find(sets.begin(), sets.end(), nullptr) == sets.end()) << "a fabric without a set";
        }
    }
}

// The history grows the last entry only when the saving user's ID is the one the writer stores.
TEST_F(GarmentFile, SavingExtendsTheHistoryByTheSavingUser)
{
    struct Case
    {
        const char* user;
        std::size_t entries;
        qint32 lastCount;
    };
    const Case cases[] = {{"", 2, 2}, {"bob", 2, 2}, {"test", 1, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        const QString path = Path("history.pac");
        {
            WindowlessScene scene;
            ClothFileInfo earlier;
            earlier.ID = QStringLiteral("test");
            earlier.ModifCount = 4;
            scene.garmentFileInfos = {earlier};
            scene.currentUserID = QString::fromLatin1(c.user);
            editor.PushBackUndoStack(std::make_unique<UnReFunction>());
            editor.PushBackUndoStack(std::make_unique<UnReFunction>());
            std::set<QString> files;
            ASSERT_TRUE(scene.WriteGarmentStream(path, files));
            editor.undoStack.clear();
            editor.curStackPos = -1;
        }
        WindowlessScene scene;
        std::vector<ClothFileInfo> history;
        QString id;
        // The raw stream is a garment file of the older, uncompressed form.
        ASSERT_TRUE(scene.LoadGarment(path, &editor, false, &history, id, false, false, false, true))
            << Texts(boxes).join('\n').toStdString();
        ASSERT_EQ(history.size(), c.entries);
        EXPECT_EQ(history.back().ModifCount, c.lastCount);
        EXPECT_EQ(history.front().ModifCount, c.entries == 2 ? 4 : 6);
    }
    EXPECT_TRUE(Texts(boxes).isEmpty()) << Texts(boxes).join('\n').toStdString();
}

// Streams of the oldest versions: no save mode, ID or binary history; text item blocks.
TEST_F(GarmentFile, OldStreamsGetTheirDefaultHistoryAndWarning)
{
    struct Case
    {
        int version;
        QByteArray afterVersion;
        std::size_t entries;
        bool warned;
    };
    const QByteArray items = "PatternCount: 0\nSeamLinePairCount 0\nDeforTarvic\n";
    const Case cases[] = {
        {40, items, 1, true}, {42, "History 0\n" + items, 0, true}, {43, "History 0\n" + items, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        boxes.shown.clear();
        const QString path = Path("old.pac");
        QByteArray bytes(4, '\0');
        qToLittleEndian<qint32>(c.version, bytes.data());
        ASSERT_TRUE(WriteAll(path, bytes + c.afterVersion));
        WindowlessScene scene;
        std::vector<ClothFileInfo> history;
        QString id = QStringLiteral("stale");
        ASSERT_TRUE(scene.LoadGarment(path, &editor, false, &history, id, false, false, false, true));
        ASSERT_EQ(history.size(), c.entries);
        if (c.entries == 1) {
            EXPECT_EQ(history[0].ID, "BRE");
            EXPECT_EQ(history[0].ModifCount, 1);
        }
        EXPECT_TRUE(id.isEmpty());
        // (The pattern reader of such old files also asks whether equal fabrics are shared.)
        const QStringList texts = Texts(boxes);
        EXPECT_EQ(texts.filter("This file was created in very initial version.").size(), c.warned ? 1 : 0)
            << texts.join('\n').toStdString();
    }
}

// Streams before version 200 keep the solver's own state between the pieces and the stored avatar
// sizes: the pieces take their draped shape from it, through the solver index each vertex's record
// stored, the sizes come back (those of versions 65 to 92 in centimetres), and the cloth is not set
// up. Without the sizes block (before 65), or with a cut solver state, the garment opens without
// stored sizes; a cut state leaves the pieces as their own records placed them.
TEST_F(GarmentFile, OldStreamsBringTheAvatarSizesStoredBehindTheSolverState)
{
    const std::vector<float> stored = {1700.f, 820.5f, 96.f};
    struct Case
    {
        const char* name;
        unsigned version;
        int solverBytes;
        std::vector<float> sizes;
    };
    const Case cases[] = {
        {"version 199", 199, -1, stored},
        {"version 90, in centimetres", 90, -1, {17000.f, 8205.f, 960.f}},
        {"version 70, before the triangles' pressure", 70, -1, {17000.f, 8205.f, 960.f}},
        {"version 57, before the sizes block", 57, -1, {}},
        {"version 199, solver state cut", 199, 200, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearGarment();
        boxes.shown.clear();
        const QString path = Path("old.pac");
        constexpr float kLift = 5.f;
        ASSERT_TRUE(WriteAll(path, VeliraTest::OldGarmentStream(c.version, stored, c.solverBytes, kLift)));
        WindowlessScene scene;
        std::vector<ClothFileInfo> history;
        QString id;
        ASSERT_TRUE(scene.LoadGarment(path, &editor, false, &history, id, false, false, false, true))
            << Texts(boxes).join('\n').toStdString();
        ASSERT_EQ(editor.patterns.size(), 1u);
        const Pattern& piece = *editor.patterns.front();
        EXPECT_EQ(piece.GetVertexCount(), 4u);
        ASSERT_EQ(piece.positions3D.size(), 12u);
        const float height = c.solverBytes < 0 ? kLift : 0.f;
        for (std::size_t v = 0; v < 4; ++v)
            EXPECT_FLOAT_EQ(piece.positions3D[3 * v + 1], height) << "vertex " << v;
        EXPECT_EQ(scene.garmentAvatarSizes, c.sizes);
        const ClothController* cloth = Library::GetClothController();
        ASSERT_NE(cloth, nullptr);
        EXPECT_EQ(cloth->hasStoredAvatarSizes, !c.sizes.empty());
        EXPECT_FALSE(cloth->IsSolverReady());
        EXPECT_TRUE(cloth->elements.triangleRecords.empty());
    }
}

// A garment stream of version 202 holding the fabrics Cotton (pressure 4.5 in its record) and Spare
// (9), and one piece cut from Cotton, laid out as such files hold it.
QByteArray FabricTableGarmentStream()
{
    constexpr unsigned kVersion = 202;
    VeliraTest::RecordBytes r;
    r << qint32(kVersion) << qint32(3);
    r.String("OLD") << qint32(0);
    r << qint32(2);
    for (const auto& [name, pressure] : {std::pair{"Cotton", 4.5f}, std::pair{"Spare", 9.f}}) {
        r.String(name).Flag(false);
        const std::vector<unsigned char> material = VeliraTest::OldMaterialRecord(kVersion);
        r.data.insert(r.data.end(), material.begin(), material.end());
        r.String("Preset") << qint32(0);
        // Density, stretch weft and warp, shear, bending weft and warp, internal damping, the
        // buckling ratio, friction and the buckling stiffness.
        for (const float value : {3e-4f, 1e5f, 2e5f, 3e4f, 2000.f, 3000.f, 1e-4f, 0.7f, 0.3f, 0.5f})
            r << value;
        r << pressure;
    }
    const std::vector<unsigned char> pieces = PatternRecordSupport::OldBlock(kVersion).Block(1);
    r.data.insert(r.data.end(), pieces.begin(), pieces.end());
    r << qint32(0) << qint32(0);  // seam-line pairs, sub-layers
    r.Flag(false);                // no stored avatar sizes
    r << qint32(0) << qint32(-1); // no sketches
    return QByteArray(reinterpret_cast<const char*>(r.data.data()), static_cast<qsizetype>(r.data.size()));
}

// A garment of version 202 lists every fabric of the scene it was saved from: opened, it leaves out
// those its pieces are not cut from, and its pieces, which hold no pressure of their own, take
// their fabric's.
TEST_F(GarmentFile, AnOldGarmentOpensWithTheFabricsItsPiecesAreCutFromAndTheirPressure)
{
    const QString path = Path("fabrics.pac");
    ASSERT_TRUE(WriteAll(path, FabricTableGarmentStream()));
    WindowlessScene scene;
    std::vector<ClothFileInfo> history;
    QString id;
    ASSERT_TRUE(scene.LoadGarment(path, &editor, false, &history, id, false, false, false, true))
        << Texts(boxes).join('\n').toStdString();
    ASSERT_EQ(editor.patterns.size(), 1u);
    const Pattern& piece = *editor.patterns.front();
    ASSERT_NE(piece.fabric, nullptr);
    EXPECT_EQ(piece.fabric->GetName(), "Cotton");
    EXPECT_FLOAT_EQ(piece.Pressure, 4.5f);
    std::vector<QString> names;
    for (const Fabric* fabric : Library::GetShownFabrics())
        names.push_back(fabric->GetName());
    EXPECT_EQ(std::count(names.begin(), names.end(), QStringLiteral("Cotton")), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), QStringLiteral("Spare")), 0);
    for (const Element* element : Library::Fabrics())
        EXPECT_NE(element->GetName(), "Spare");
}

// A damaged garment file is refused with its message; the open garment stays as it was.
TEST_F(GarmentFile, DamagedFilesFailWithTheirMessageAndLeaveTheOpenGarment)
{
    const QString good = Path("good.zpac");
    {
        WindowlessScene scene;
        MakeGarment(scene);
        ASSERT_TRUE(scene.SaveGarmentContainer(good, QString()));
    }
    const QByteArray file = ReadAll(good);
    ASSERT_GT(file.size(), 400);

    QByteArray newer(4, '\0');
    qToLittleEndian<qint32>(266, newer.data());
    QByteArray badHistory(4, '\0');
    qToLittleEndian<qint32>(265, badHistory.data());
    badHistory += QByteArray(4, '\0') + QByteArray::fromHex("00000000") + QByteArray::fromHex("ffffff7f");
    QByteArray flipped = file;
    for (qsizetype i = file.size() / 2; i < file.size() / 2 + 8; ++i)
        flipped[i] = char(~flipped[i]);

    struct Case
    {
        const char* name;
        QByteArray bytes;
        QString textStart;
    };
    const Case cases[] = {
        {"cut.zpac", file.left(file.size() - 60),
         "Failed to load. Corrupted file.\nThe file is cut short: it ends before its content does."},
        {"half.zpac", file.left(file.size() / 2),
         "Failed to load. Corrupted file.\nThe file is cut short: it ends before its content does."},
        {"flipped.zpac", flipped, "Failed to load ZPAC file.\nA part of its archive is damaged."},
        {"newer.pac", newer + QByteArray(64, '\0'), "Failed to load. The file was created in a higher version."},
        {"short.pac", QByteArray("\x09\x01", 2), "Failed to load. Corrupted file."},
        {"history.pac", badHistory, "Corrupted file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearGarment();
        WindowlessScene scene;
        MakeGarment(scene);
        const std::vector<Pattern*> open = editor.patterns;
        boxes.shown.clear();
        const QString path = Path(c.name);
        ASSERT_TRUE(WriteAll(path, c.bytes));
        // The history and the ID of the open garment stay, and the open never made way for the file.
        std::vector<ClothFileInfo> history(1);
        history[0].ID = QStringLiteral("kept");
        QString id = QStringLiteral("G-kept");
        int madeWay = 0;
        EXPECT_FALSE(scene.LoadGarment(path, &editor, false, &history, id, false, false, false, true,
                                       [&madeWay] { return ++madeWay > 0; }));
        EXPECT_EQ(madeWay, 0);
        ASSERT_EQ(history.size(), 1u);
        EXPECT_EQ(history[0].ID, QStringLiteral("kept"));
        EXPECT_EQ(id, QStringLiteral("G-kept"));
        // One box, in the user's terms: no log of the steps, no temporary path.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown.back().request.text.startsWith(c.textStart))
            << boxes.shown.back().request.text.toStdString();
        EXPECT_FALSE(boxes.shown.back().request.coded);
        EXPECT_FALSE(boxes.shown.back().request.text.contains(QStringLiteral("log=")));
        EXPECT_EQ(editor.patterns, open);
        EXPECT_EQ(Library::Fabrics().size(), 3u);
        EXPECT_EQ(ColorwayNames(), (std::vector<QString>{"Colorway_A", "Navy"}));
        EXPECT_EQ(editor.GetSaveMode(), 3);
    }
}

// A garment stream cut short anywhere past its head, in any of its blocks (the colorways, the
// fabrics, the styles, every item list, the avatar sizes, the sketches), is refused in one box, and
// the garment open before is exactly as it was: its pieces, seams and trims, its fabrics and
// colorways, its sketches, the library's lists, the selection, the history and the ID. The open
// never makes way for such a file.
TEST_F(GarmentFile, AStreamCutShortInAnyBlockLeavesTheOpenGarmentAsItWas)
{
    const QString full = Path("full.pac");
    {
        WindowlessScene scene;
        MakeGarment(scene);
        AddEveryItemList();
        Library::AddSketchEditor(std::make_unique<SketchEditor>(nullptr, 25));
        std::set<QString> files;
        ASSERT_TRUE(scene.WriteGarmentStream(full, files));
    }
    const QByteArray stream = ReadAll(full);
    ClearGarment();
    Library::ClearSketches();

    // The open garment: two pieces of its own, its fabrics and colorways, a sketch, a selection.
    WindowlessScene scene;
    MakeGarment(scene);
    Library::AddSketchEditor(std::make_unique<SketchEditor>(nullptr, 25));
    editor.patterns[1]->Select();
    const std::vector<Pattern*> pieces = editor.patterns;
    const std::vector<Element*> fabrics(Library::Fabrics().begin(), Library::Fabrics().end());
    const std::size_t libraryPieces = Library::Patterns().size();
    const std::size_t libraryPairs = Library::SeamLinePairs().size();
    const std::size_t materials = Library::Materials().size();
    const std::size_t styles = Library::GetTopStitchStyleList()->size();
    const std::size_t buttonStyles = Library::ShownButtonStyles().size();
    SelectionList selection;
    Library::CollectSelectedElements(selection);
    const BoundingRectangle guide = editor.uvGuideBox;

    // Some sixty cuts past the head (which ends at the history: the garment ID and one entry), and
    // every byte of the blocks behind the items: the avatar sizes and the sketch.
    std::vector<qsizetype> cuts;
    const qsizetype step = std::max<qsizetype>(7, stream.size() / 60);
    for (qsizetype cut = 40; cut < stream.size() - 48; cut += step)
        cuts.push_back(cut);
    for (qsizetype cut = stream.size() - 48; cut < stream.size(); ++cut)
        cuts.push_back(cut);
    for (const qsizetype cut : cuts) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(WriteAll(Path("cut.pac"), stream.left(cut)));
        boxes.shown.clear();
        std::vector<ClothFileInfo> history(1);
        history[0].ID = QStringLiteral("kept");
        QString id = QStringLiteral("G-kept");
        int madeWay = 0;
        EXPECT_FALSE(scene.LoadGarment(Path("cut.pac"), &editor, false, &history, id, false, false, false, true,
                                       [&madeWay] { return ++madeWay > 0; }));
        EXPECT_EQ(madeWay, 0);
        ASSERT_EQ(boxes.shown.size(), 1u) << Texts(boxes).join('\n').toStdString();
        EXPECT_TRUE(boxes.shown[0].request.text.contains(QStringLiteral("Corrupted file.")))
            << boxes.shown[0].request.text.toStdString();
        ASSERT_EQ(history.size(), 1u);
        EXPECT_EQ(history[0].ID, QStringLiteral("kept"));
        EXPECT_EQ(id, QStringLiteral("G-kept"));
        EXPECT_EQ(editor.patterns, pieces);
        EXPECT_TRUE(editor.seamLinePairs.empty());
        EXPECT_TRUE(editor.pipings.empty());
        EXPECT_TRUE(editor.bastings.empty());
        EXPECT_TRUE(editor.subLayers.empty());
        EXPECT_EQ(editor.uvGuideBox.m_Min, guide.m_Min);
        EXPECT_EQ(editor.uvGuideBox.m_Max, guide.m_Max);
        EXPECT_EQ(std::vector<Element*>(Library::Fabrics().begin(), Library::Fabrics().end()), fabrics);
        EXPECT_EQ(Library::Patterns().size(), libraryPieces);
        EXPECT_EQ(Library::SeamLinePairs().size(), libraryPairs);
        EXPECT_EQ(Library::Materials().size(), materials);
        EXPECT_EQ(Library::GetTopStitchStyleList()->size(), styles);
        EXPECT_EQ(Library::ShownButtonStyles().size(), buttonStyles);
        EXPECT_EQ(ColorwayNames(), (std::vector<QString>{"Colorway_A", "Navy"}));
        EXPECT_EQ(Library::GetMaterialStore().GetCurrentColorwayIndex(), 1);
        EXPECT_EQ(Library::SketchEditors().size(), 1u);
        SelectionList now;
        Library::CollectSelectedElements(now);
        EXPECT_TRUE(IsSameSelection(now, selection));
        EXPECT_EQ(Library::GetClothController(), nullptr);
    }
    Library::ClearSketches();
}

// Every garment the program writes holds its stream: a zip content without one is another kind of
// archive, refused as no garment, and the open garment stays.
TEST_F(GarmentFile, ArchiveWithoutAStreamIsNoGarment)
{
    const QString member = Path("notes.txt");
    ASSERT_TRUE(WriteAll(member, "no stream here"));
    const QString path = Path("empty.zpac");
    ASSERT_TRUE(ZipFiles(path, {member}));
    WindowlessScene scene;
    MakeGarment(scene);
    const std::vector<Pattern*> open = editor.patterns;
    std::vector<ClothFileInfo> history;
    QString id;
    EXPECT_FALSE(scene.LoadGarment(path, &editor, false, &history, id, false, false, false, true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, "Failed to load. This is not a garment file: its archive holds no garment.");
    EXPECT_EQ(editor.patterns, open);
}

// A stream that cannot be written is reported as a failure and leaves the earlier file as it was.
TEST_F(GarmentFile, FailedStreamWriteKeepsThePreviousFile)
{
    const QString path = Path("kept.pac");
    WindowlessScene scene;
    MakeGarment(scene);
    std::set<QString> files;
    ASSERT_TRUE(scene.WriteGarmentStream(path, files));
    const QByteArray before = ReadAll(path);
    ASSERT_FALSE(before.isEmpty());

    editor.patterns.front()->name = QStringLiteral("Changed");
    for (const ReplacingFile::Fault::Step step :
         {ReplacingFile::Fault::Step::Write, ReplacingFile::Fault::Step::Close, ReplacingFile::Fault::Step::Replace}) {
        const ReplacingFile::ScopedWriteFault fault({step, 100, EIO, "kept.pac", 0});
        QString cause;
        EXPECT_FALSE(scene.WriteGarmentStream(path, files, &cause));
        EXPECT_TRUE(cause.endsWith(": Input/output error")) << cause.toStdString();
        EXPECT_EQ(ReadAll(path), before);
    }
}

// A stream that a full disk cuts short names the cause, and so does the save whose temporary
// folder has no room left for it, while the garment saved before stays.
TEST_F(GarmentFile, AStreamCutShortByAFullDiskNamesTheCause)
{
    WindowlessScene scene;
    MakeGarment(scene);
    std::set<QString> files;
    QString cause;
    {
        // Every write fails as on a full disk.
        const QString path = Path("full.pac");
        const ReplacingFile::ScopedWriteFault full({ReplacingFile::Fault::Step::Write, 0, ENOSPC, "full.pac", 0});
        EXPECT_FALSE(scene.WriteGarmentStream(path, files, &cause));
        EXPECT_EQ(cause, "The file could not be written: No space left on device");
        EXPECT_FALSE(QFileInfo::exists(path));
    }

    // The temporary folder takes the small probe of a new folder but not the stream: the process may
    // write no file beyond a few hundred bytes while it saves.
    const QString saved = Path("coat.zpac");
    ASSERT_TRUE(scene.SaveGarmentContainer(saved, QString()));
    const QByteArray before = ReadAll(saved);
    boxes.shown.clear();
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{512, limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = scene.SaveGarmentContainer(saved, QString());
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(written);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString text = boxes.shown.front().request.text;
    EXPECT_TRUE(text.startsWith("Failed to save PAC file. : ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(".pac\nThe file could not be written: File too large")) << text.toStdString();
    EXPECT_EQ(ReadAll(saved), before);
}

// A garment that cannot be saved where the user asked says what failed, and whatever file was
// there stays.
TEST_F(GarmentFile, ASaveThatFailsSaysWhatFailed)
{
    WindowlessScene scene;
    MakeGarment(scene);
    ASSERT_TRUE(WriteAll(Path("plain"), "a file, not a folder"));
    struct Case
    {
        const char* name;
        QString path;
        QString cause;
    };
    std::vector<Case> cases = {
        {"folder that is a file", Path("plain/coat.zpac"), "The file could not be created: Not a directory"}};
    // The administrator writes anywhere: the read-only folder is tried only as another user.
    if (geteuid() != 0) {
        ASSERT_TRUE(QDir().mkpath(Path("locked")));
        ASSERT_TRUE(WriteAll(Path("locked/coat.zpac"), "the garment saved before"));
        ASSERT_TRUE(QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner));
        cases.push_back(
            {"read-only folder", Path("locked/coat.zpac"), "The file could not be created: Permission denied"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        EXPECT_FALSE(scene.SaveGarmentContainer(c.path, QString()));
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.back().request.text,
                  "Failed to save ZPAC file on Header Creation : " + c.path + "\n" + c.cause);
    }
    if (geteuid() != 0) {
        EXPECT_EQ(ReadAll(Path("locked/coat.zpac")), "the garment saved before");
        QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// A garment saved over its file on a disk that fills up (or fails at the flush or the rename) says
// why in one message, at whichever of its three files the save stops: the stream in the temporary
// folder, the archive made there (the disk running out while compressing), or the garment file
// itself; the garment saved before stays byte for byte and opens.
TEST_F(GarmentFile, AFullDiskAtAnyStepOfTheSaveNamesTheCauseAndKeepsTheSavedGarment)
{
    using Step = ReplacingFile::Fault::Step;
    WindowlessScene scene;
    MakeGarment(scene);
    const QString saved = Path("coat.zpac");
    ASSERT_TRUE(scene.SaveGarmentContainer(saved, QString()));
    const QByteArray before = ReadAll(saved);
    editor.patterns.front()->name = QStringLiteral("Changed after the save");
    const VeliraTest::RefusedSave cases[] = {
        {"coat.pac", Step::Write,
         "Failed to save PAC file. : ", "The file could not be written: No space left on device"},
        {"coat.zip", Step::Write,
         "Failed to save ZPAC file on Compression : ", "The file could not be written: No space left on device"},
        {"coat.zip", Step::Close,
         "Failed to save ZPAC file on Compression : ", "The file could not be written: No space left on device"},
        {"coat.zpac", Step::Write,
         "Failed to save ZPAC file on Header Creation : ", "The file could not be written: No space left on device"},
        {"coat.zpac", Step::Close,
         "Failed to save ZPAC file on Header Creation : ", "The file could not be written: No space left on device"},
        {"coat.zpac", Step::Replace, "Failed to save ZPAC file on Header Creation : ",
         "The file could not be put in place: No space left on device"},
    };
    for (const VeliraTest::RefusedSave& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(int(c.step)));
        boxes.shown.clear();
        const ReplacingFile::ScopedWriteFault fault({c.step, 100, ENOSPC, QString::fromLatin1(c.file), 0});
        EXPECT_FALSE(scene.SaveGarmentContainer(saved, QString()));
        EXPECT_EQ(fault.Hits(), 1);
        ASSERT_EQ(boxes.shown.size(), 1u) << Texts(boxes).join('\n').toStdString();
        const QString text = boxes.shown.front().request.text;
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.message))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QLatin1Char('\n') + QString::fromLatin1(c.cause))) << text.toStdString();
        EXPECT_FALSE(text.contains("E12016")) << text.toStdString();
        EXPECT_EQ(ReadAll(saved), before);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"coat.zpac"});
    }
    boxes.shown.clear();
    ClearGarment();
    WindowlessScene reader;
    std::vector<ClothFileInfo> history;
    QString garmentId;
    ASSERT_TRUE(reader.LoadGarment(saved, &editor, false, &history, garmentId, false, false, false, true, [] {
        return true;
    })) << Texts(boxes).join('\n').toStdString();
    EXPECT_NE(editor.patterns.front()->name, "Changed after the save");
}
