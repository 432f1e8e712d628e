/*
 * Keeps the run's finished cut lines and turns the body pieces they enclose into curved patterns.
 * A line is stored as triangle numbers and weights of one mesh, so CutLines compares a mark of the
 * current body with the one it last saw and empties the list when they differ.
 * CreatePatternsFromCutLines numbers the points, has the mesh cut, and takes the pieces through a
 * pushed-out record and a model into patterns. CutPieces holds a hash for the patterns made, by
 * which a repeated call recognises pieces the garment still has.
 */
#include "engine/tools/AvatarWindowCutLineBase.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/pattern/line/CutLine.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/shape/SymmetricPairList.h"
#include "engine/scene/SeamColorPalette.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/scene/shape/ObjModel.h"
#include "engine/tools/AvatarWindowCameraAction.h"
#include "engine/tools/ToolSupport.h"
#include "engine/tools/TriangleMeshRecord.h"
#include "engine/view/View3DBase.h"

#include <algorithm>

namespace Velira {

namespace detail_cutlinebase {

// How far the new cloth lies outside the body, so that it starts clear of it.
constexpr float kClearanceAboveBody = 0.1f;

TriangleMeshRecord RecordOfPiece(const Mesh& piece)
{
    TriangleMeshRecord record;
    record.vertexCount = piece.vertexCount;
    record.positions = piece.positions;
    record.normals = piece.vertexNormals;
    // The loop below reads one normal per position, so the arrays must be equally long even when
    // the piece carries fewer normals.
    record.normals.resize(record.positions.size());
    for (std::size_t v = 0; v < record.positions.size(); ++v)
        record.positions[v] += record.normals[v] * kClearanceAboveBody;
    record.triangleCount = piece.triangleCount;
    record.triangles.assign(piece.triangleIndices.begin(), piece.triangleIndices.end());
    return record;
}

// A fingerprint of a piece's vertices and triangles: the cut is computed the same way every time,
// so cutting the same body along the same lines gives the same bits.
std::uint64_t ShapeOf(const TriangleMeshRecord& record)
{
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        // Each byte is XORed in before the multiplication, whose unsigned product wraps modulo
        // 2^64, so both the value and the place of a byte affect the result.
        for (std::size_t i = 0; i < bytes; ++i) {
            hash ^= p[i];
            hash *= 1099511628211ull;
        }
    };
    mix(&record.vertexCount, sizeof record.vertexCount);
    mix(&record.triangleCount, sizeof record.triangleCount);
    // These are the positions after the push outwards, compared bit for bit: a vertex that differs
    // in its last bit makes another shape.
    mix(record.positions.data(), record.positions.size() * sizeof(vec3));
    mix(record.triangles.data(), record.triangles.size() * sizeof(std::int32_t));
    return hash;
}

// A pattern cut from the body, with the shape it was cut as.
struct CutPiece
{
    // Not owned, and it may outlast the pattern. It is paired with the id so that
    // ElementIdMap::IsLive can be asked before the pointer is relied on.
    const Pattern* pattern = nullptr;
    quint32 id = 0;
    std::uint64_t shape = 0;
};

std::vector<CutPiece>& CutPieces()
{
    static std::vector<CutPiece> pieces;
    return pieces;
}

// Whether the garment already holds a pattern cut as this shape: turning the same lines into
// patterns again must not add a second copy of a piece the user has.
bool IsInGarment(const PatternEditor& editor, std::uint64_t shape)
{
    for (const CutPiece& piece : CutPieces()) {
        if (piece.shape != shape || !ElementIdMap::IsLive(piece.pattern, piece.id))
            continue;
        // Being alive is not enough: a pattern that still exists but is no longer in the editor's
        // list does not block a new copy.
        if (std::find(editor.patterns.begin(), editor.patterns.end(), piece.pattern) != editor.patterns.end())
            return true;
    }
    return false;
}

} // namespace detail_cutlinebase

using namespace detail_cutlinebase;

AvatarWindowCutLineBase::AvatarWindowCutLineBase()
{
    // The qualified call runs Mesh's own BuildAdjacency, whatever SkinController may declare under
    // that name.
    if (SkinController* skin = Skin())
        skin->Mesh::BuildAdjacency();
}

AvatarWindowCutLineBase::~AvatarWindowCutLineBase()
{
    SkinController* skin = Skin();
    if (skin == nullptr)
        return;
    // Finished lines refer to triangles by number and not to these tables, so they stay usable
    // after the clearing.
    skin->edgeTable.Clear();
    skin->edgeTriangles.clear();
    skin->triangleEdges.clear();
    skin->vertexTriangles.clear();
}

std::vector<std::unique_ptr<CutLine>>& AvatarWindowCutLineBase::CutLines()
{
    static std::vector<std::unique_ptr<CutLine>> lines;
    static Body linesBody;
    const Body now = CurrentBody();
    // Checked on every call, so a caller gets only lines that fit the current mesh. Losing the
    // body counts as a change too: the mark becomes all zero and the list is emptied.
    if (now != linesBody) {
        lines.clear();
        linesBody = now;
    }
    return lines;
}

AvatarWindowCutLineBase::Body AvatarWindowCutLineBase::CurrentBody()
{
    const SkinController* skin = Skin();
    if (skin == nullptr)
        return {};
    return Body{skin->id, skin->vertexCount, skin->triangleCount};
}

SkinController* AvatarWindowCutLineBase::Skin()
{
    return Library::GetAvatar().GetMainSkinController();
}

void AvatarWindowCutLineBase::CreatePatternsFromCutLines()
{
    PatternEditor* editor = Library::GetPatternEditor();
    SkinController* skin = Skin();
    // Fetching the list also drops lines of a replaced body, so the triangle numbers read below
    // belong to skin.
    const std::vector<std::unique_ptr<CutLine>>& lines = CutLines();
    const CutPieceModelMaker makeModel = Services::Get<CutPieceModelMaker>();
    if (editor == nullptr || skin == nullptr || lines.empty() || makeModel == nullptr)
        return;
    std::erase_if(CutPieces(), [](const CutPiece& piece) { return !ElementIdMap::IsLive(piece.pattern, piece.id); });
    // The tool that called may have been made before this body was loaded.
    if (skin->triangleEdges.size() != skin->triangleCount)
        skin->Mesh::BuildAdjacency();

    // A point shared by lines, or reached twice by a closed line, is one cut point.
    for (const auto& line : lines)
        for (CutLinePoint* point : line->points)
            point->pointNumber = -1;
    // Numbers are given at first sight and reused afterwards. A closed line A B C A and a second
    // line C D give the cut points A, B, C, D and the lists 0 1 2 0 and 2 3, so the cut sees that
    // the lines meet at C.
    std::vector<MeshPointOnTriangle> cutPoints;
    std::vector<std::vector<int>> numberLists;
    for (const auto& line : lines) {
        std::vector<int>& numbers = numberLists.emplace_back();
        for (CutLinePoint* point : line->points) {
            if (point->pointNumber < 0) {
                point->pointNumber = static_cast<std::int32_t>(cutPoints.size());
                MeshPointOnTriangle& copy = cutPoints.emplace_back();
                copy.Set(point->triangle, point->weights[0], point->weights[1], point->weights[2]);
            }
            numbers.push_back(point->pointNumber);
        }
    }
    std::vector<std::unique_ptr<Mesh>> pieces = skin->Mesh::CutAlongLines(cutPoints, numberLists);
    // The numbers mean something only for this cut, while the points live on in the lines. They
    // are reset before the empty result is tested, so both ways out leave them at -1.
    for (const auto& line : lines)
        for (CutLinePoint* point : line->points)
            point->pointNumber = -1;
    if (pieces.empty())
        return;

    ClothItems added;
    FabricLibrary fabrics;
    for (std::size_t j = 0; j < pieces.size(); ++j) {
        const Mesh& piece = *pieces[j];
        if (piece.vertexCount == 0 || piece.triangleCount == 0)
            continue;
        const TriangleMeshRecord record = RecordOfPiece(piece);
        const std::uint64_t shape = ShapeOf(record);
        if (IsInGarment(*editor, shape))
            continue;
        const std::unique_ptr<ObjModel> model = makeModel(record);
        if (model == nullptr)
            continue;
        auto pattern = std::make_unique<CurvedPattern>(*model);
        auto fabric = std::make_unique<Fabric>();
        if (Material* front = fabric->GetMaterial(0)) {
            // The colour follows the piece's place in the cut. Skipped pieces use up their number
            // too: if piece 0 is already in the garment, piece 1 still gets colour 1.
            const vec3 colour = SeamColorPalette::Get(static_cast<int>(j));
            front->SetBaseColor(colour.x, colour.y, colour.z);
        }
        pattern->SetFabric(fabric.get());
        // The creator's reference, which the insertion's undo record keeps; the library owns the
        // fabric from the insertion on.
        Pattern* made = pattern.release();
        ++made->referCount;
        added.patterns.push_back(made);
        fabrics.push_back(fabric.release());
        // Noted before the insertion, when the pattern is not yet in the editor's list, so two
        // equal pieces within one cut would both be added.
        CutPieces().push_back(CutPiece{made, made->id, shape});
    }
    pieces.clear();
    // When all pieces were skipped, no empty undo step is made.
    if (added.patterns.empty())
        return;
    editor->AddPatternsWithUndo(added, fabrics, TopStitchStylePropertyLibrary(), SymmetricPairList(), true, nullptr);
}

void AvatarWindowCutLineBase::ClearSelection()
{
    // The selection must be collected before DeselectAll, or there would be nothing to compare and
    // record.
    const SelectionList before = ToolSupport::CollectSelection();
    Library::DeselectAll();
    ToolSupport::RecordSelectionChange(before);
    ToolSupport::RedrawViews();
}

int AvatarWindowCutLineBase::DrawCutLineScene(View3DBase& view, int width, int height)
{
    AvatarWindowCameraAction::DrawSceneBehindTool(view, width, height);
    return 0;
}

void AvatarWindowCutLineBase::DrawFinishedLines()
{
    const SkinController* skin = Skin();
    if (skin == nullptr)
        return;
    // CutLines checks the body before the loop, so no line is drawn with triangle numbers of
    // another mesh.
    for (const auto& line : CutLines())
        line->Draw(*skin);
}

} // namespace Velira
