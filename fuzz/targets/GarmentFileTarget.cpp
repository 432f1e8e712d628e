#include "FuzzTarget.h"

#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/PlacedButton.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/project/SceneGraph.h"
#include "support/GarmentFileScene.h"
#include "support/OldGarmentStream.h"

#include <QtCore/QDir>
#include <QtCore/QtEndian>

#include <algorithm>
#include <set>

using namespace Velira;

namespace VeliraFuzz {

namespace GarmentFileTarget {
namespace {

const char* const kTarget = "garment_file";
const char* const kOpenTarget = "garment_open";

// How much of the garment the scene holds.
struct Counts
{
    std::size_t pieces = 0;
    std::size_t fabrics = 0;
    std::size_t colorways = 0;
    std::size_t seamLinePairs = 0;
    std::size_t subLayers = 0;
    std::size_t pipings = 0;
    std::size_t bastings = 0;
    std::size_t buttonArbiters = 0;
    bool operator==(const Counts&) const = default;
};

// Fabrics count as the distinct fabrics of the pieces: the writer saves the fabrics in use only, so
// a file may bring fabrics that the garment saved again leaves out.
Counts CountGarment(const PatternEditor& editor)
{
    std::set<const Fabric*> used;
    for (const Pattern* piece : editor.patterns)
        if (piece != nullptr && piece->fabric != nullptr)
            used.insert(piece->fabric);
    return {editor.patterns.size(),
            used.size(),
            Library::GetMaterialStore().GetColorways().m_Coordinations.size(),
            editor.seamLinePairs.size(),
            editor.subLayers.size(),
            editor.pipings.size(),
            editor.bastings.size(),
            editor.buttonArbiters.size()};
}

// The whole garment file, opened into an empty scene.
bool Run(const std::uint8_t* data, std::size_t size)
{
    const QuietMessages quiet(kTarget);
    const QString folder = FreshWorkFolder();
    const QString path = folder + QStringLiteral("fuzz.zpac");
    if (!WriteBytes(path, data, size))
        return false;
    VeliraTest::GarmentFileScene garment;
    SceneGraphTest::WindowlessScene scene;
    std::vector<ClothFileInfo> history;
    QString id;
    if (!scene.LoadGarment(path, &garment.editor, false, &history, id, false, false, false, true))
        return false;
    for (const Pattern* piece : garment.editor.patterns) {
        if (piece == nullptr || piece->positions.size() != piece->vertexCount)
            OracleFailed(kTarget, "a garment was read with a piece whose mesh is not whole");
    }
    // What was read, saved again, opens as the same garment, and that garment saved once more is the
    // same stream byte for byte. The saving user is the writer's own, so that the second save
    // extends the history entry of the first instead of adding one.
    const Counts read = CountGarment(garment.editor);
    std::set<QString> files;
    scene.currentUserID = QStringLiteral("test");
    scene.garmentFileInfos = history;
    Library::GetState().garmentId = id;
    const QString again = folder + QStringLiteral("again.pac");
    if (!scene.WriteGarmentStream(again, files))
        OracleFailed(kTarget, "a garment that was read could not be written again");
    garment.ClearGarment();
    if (!scene.LoadGarment(again, &garment.editor, false, &history, id, false, false, false, true) ||
        !(CountGarment(garment.editor) == read))
        OracleFailed(kTarget, "what the writer made of an accepted garment does not open as the same garment");
    scene.garmentFileInfos = history;
    Library::GetState().garmentId = id;
    // Under the same name in a folder of its own: the stream names the style files written beside it
    // after the garment.
    QDir().mkpath(folder + QStringLiteral("twice"));
    const QString twice = folder + QStringLiteral("twice/again.pac");
    if (!scene.WriteGarmentStream(twice, files) || ReadBytes(twice) != ReadBytes(again))
        OracleFailed(kTarget, "a garment written, read and written again is not the same stream");
    return true;
}

// The garment file opened as File > Open opens one over the work: the whole file is read beside the
// work first, and only a file that reads replaces the work. That read leaves the work as it was,
// says why a file does not open, and passes no file that does not open into the work.
bool RunOpen(const std::uint8_t* data, std::size_t size)
{
    const QuietMessages quiet(kOpenTarget);
    const QString path = FreshWorkFolder() + QStringLiteral("fuzz.zpac");
    if (!WriteBytes(path, data, size))
        return false;
    VeliraTest::GarmentFileScene garment;
    SceneGraphTest::WindowlessScene scene;
    garment.MakeGarment(scene);
    const std::vector<Pattern*> pieces = garment.editor.patterns;
    const Counts work = CountGarment(garment.editor);
    const std::vector<Fabric*> fabrics(Library::Fabrics().begin(), Library::Fabrics().end());
    const int colorway = Library::GetMaterialStore().GetCurrentColorwayIndex();
    const QString id = Library::GetState().garmentId;
    const std::size_t history = scene.garmentFileInfos.size();
    QString refusal;
    const bool opens = scene.CheckGarmentFile(path, refusal);
    if (garment.editor.patterns != pieces || !(CountGarment(garment.editor) == work) ||
        !std::equal(fabrics.begin(), fabrics.end(), Library::Fabrics().begin(), Library::Fabrics().end()) ||
        Library::GetMaterialStore().GetCurrentColorwayIndex() != colorway || Library::GetState().garmentId != id ||
        scene.garmentFileInfos.size() != history)
        OracleFailed(kOpenTarget, "reading a garment file beside the work changed the work");
    if (!opens) {
        if (refusal.isEmpty())
            OracleFailed(kOpenTarget, "a garment file that does not open was refused without a reason");
        return false;
    }
    // The work goes once the file has read, as the open's replacement of the work clears it.
    bool madeWay = false;
    const auto makeWay = [&] {
        madeWay = true;
        garment.ClearGarment();
        scene.garmentFileInfos.clear();
        return true;
    };
    if (!scene.LoadGarment(path, &garment.editor, false, &scene.garmentFileInfos, Library::GetState().garmentId, false,
                           false, false, true, makeWay) ||
        !madeWay)
        OracleFailed(kOpenTarget, "a garment file that read beside the work does not open into it");
    for (const Pattern* piece : garment.editor.patterns) {
        if (piece == nullptr || piece->positions.size() != piece->vertexCount)
            OracleFailed(kOpenTarget, "a garment was opened with a piece whose mesh is not whole");
    }
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    const QString folder = FreshWorkFolder();
    VeliraTest::GarmentFileScene garment;
    SceneGraphTest::WindowlessScene scene;
    garment.MakeGarment(scene);
    // The zip form written today, and the raw stream of older files.
    if (scene.SaveGarmentContainer(folder + QStringLiteral("seed.zpac"), QString()))
        seeds.push_back(ReadBytes(folder + QStringLiteral("seed.zpac")));
    std::set<QString> files;
    if (scene.WriteGarmentStream(folder + QStringLiteral("seed.pac"), files))
        seeds.push_back(ReadBytes(folder + QStringLiteral("seed.pac")));
    // A garment with a value in every item list, in both forms.
    garment.AddEveryItemList();
    if (scene.SaveGarmentContainer(folder + QStringLiteral("lists.zpac"), QString()))
        seeds.push_back(ReadBytes(folder + QStringLiteral("lists.zpac")));
    if (scene.WriteGarmentStream(folder + QStringLiteral("lists.pac"), files))
        seeds.push_back(ReadBytes(folder + QStringLiteral("lists.pac")));
    // A topstitch in a style of its own along the front.
    garment.AddStyledTopstitch(*garment.editor.patterns[0]);
    if (scene.SaveGarmentContainer(folder + QStringLiteral("styled.zpac"), QString()))
        seeds.push_back(ReadBytes(folder + QStringLiteral("styled.zpac")));
    if (scene.WriteGarmentStream(folder + QStringLiteral("styled.pac"), files))
        seeds.push_back(ReadBytes(folder + QStringLiteral("styled.pac")));
    // And a button on the first piece, over a layer of the second on its back side.
    auto* style = new Velira::ButtonHeadStyle;
    style->simulationPositions = {-1.f, 0.f, -1.f, 1.f, 0.f, -1.f, 0.f,  0.f, 2.f, -1.f, 1.f, -1.f, 1.f, 1.f,
                                  -1.f, 0.f, 1.f,  2.f, 1.f, 0.f,  -1.f, 1.f, 0.f, 1.f,  1.f, 1.f,  0.f};
    style->simulationTriangles = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    style->anchors[0] = {0, Velira::vec3(0.25f, 0.25f, 0.5f)};
    style->anchors[1] = {1, Velira::vec3(0.25f, 0.25f, 0.5f)};
    style->anchors[2] = {2, Velira::vec3(0.25f, 0.25f, 0.5f)};
    style->size = 1.f;
    style->visible = true;
    Velira::Library::AddButtonStyle(style, false);
    if (garment.editor.patterns.size() >= 2) {
        auto* button = new Velira::PlacedButton;
        Velira::ParametricPoint top;
        top.pattern = garment.editor.patterns[0];
        top.triangleIndex = 0;
        top.weights = Velira::vec3(0.2f, 0.3f, 0.5f);
        Velira::ParametricPoint under = top;
        under.pattern = garment.editor.patterns[1];
        button->InitializeFromStyle(style, {top, under}, {0, 1});
        button->Rebuild(Velira::ParametricPoint());
        ++button->referCount;
        garment.editor.patterns.push_back(button);
        // Fastened through a buttonhole over the same two layers.
        auto* holeStyle = new Velira::ButtonHoleStyle;
        holeStyle->width = 6.f;
        holeStyle->height = 1.f;
        holeStyle->visible = true;
        Velira::Library::AddButtonHoleStyle(holeStyle, false);
        top.SetOnTriangle(top.pattern, 0, top.weights);
        auto* hole = new Velira::ButtonHole(holeStyle, {top, under}, {0, 1}, top.GetGlobalPosition());
        garment.editor.patterns[0]->PrintTextures.push_back(hole);
        garment.editor.patterns[0]->OwnedPrintTextures.push_back(hole);
        garment.editor.patterns[0]->AddChild(hole);
        garment.editor.buttonArbiters.push_back(new Velira::ButtonArbiter(button, hole));
        if (scene.SaveGarmentContainer(folder + QStringLiteral("buttoned.zpac"), QString()))
            seeds.push_back(ReadBytes(folder + QStringLiteral("buttoned.zpac")));
        if (scene.WriteGarmentStream(folder + QStringLiteral("buttoned.pac"), files))
            seeds.push_back(ReadBytes(folder + QStringLiteral("buttoned.pac")));
    }
    // Streams before 200 with a piece, the solver's own state and the stored avatar sizes (in
    // centimetres before 93), laid out by hand.
    for (const unsigned version : {199u, 90u})
        seeds.push_back(VeliraTest::OldGarmentStream(version, {1700.f, 820.5f, 96.f}));
    // The oldest streams, laid out by hand: text item blocks, no history (40) or a text one (42).
    const QByteArray items = "PatternCount: 0\nSeamLinePairCount 0\nDeforTarvic\n";
    for (const int version : {40, 42}) {
        QByteArray stream(4, '\0');
        qToLittleEndian<qint32>(version, stream.data());
        seeds.push_back(stream + (version >= 41 ? QByteArray("History 0\n") : QByteArray()) + items);
    }
}

} // namespace
} // namespace GarmentFileTarget

const Target kGarmentFile = {GarmentFileTarget::kTarget, GarmentFileTarget::Run, GarmentFileTarget::WriteSeeds};
const Target kGarmentOpen = {GarmentFileTarget::kOpenTarget, GarmentFileTarget::RunOpen, GarmentFileTarget::WriteSeeds};

} // namespace VeliraFuzz
