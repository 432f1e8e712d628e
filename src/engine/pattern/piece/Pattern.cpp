/*
 * Builds, copies and tears down garment pieces, and answers a few questions about their activity
 * and welded mesh. The constructors shown here run Init first, because the outline builders and
 * the copy steps work on lists and defaults that it sets up. The copying constructor then goes
 * through outline, settings, meshes, child shapes and pins in turn, and finishes each kind of item
 * by filling its owner list. The destructor reverses this: it unhooks owned children from the
 * child list, then clears the lists. The activity setters keep the flags and the render shape's
 * draw mode in step, and the triangle test relies on the weld lookup.
 */
#include "engine/pattern/piece/Pattern.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/IPatternItems.h"
#include "engine/scene/gl/IndexBuffer.h"
#include "engine/scene/shape/MatShape.h"

#include <algorithm>
#include <limits>

namespace Velira {

namespace detail_pattern {

// Removes every owned item from the piece's child list before the owner lists delete the items, so
// that the child list never holds a deleted node.
template <typename List>
void DetachOwnedChildren(Transformer& piece, const List& owned)
{
    for (auto* item : owned) {
        if (item != nullptr)
            piece.RemoveChild(item);
    }
}

} // namespace detail_pattern

Pattern::Pattern()
{
    Init();
}

Pattern::Pattern(NoFabric) : FabricShape2D(false, false, true, false)
{
    Init();
}

Pattern::Pattern(const std::vector<vec2>& points)
{
    Init();
    BuildOutline(points, nullptr, true);
    // UpdateTextureCoordinates takes the side by non-const reference, so a literal 0 cannot be
    // passed; 0 is the front face.
    int front = 0;
    UpdateTextureCoordinates(front);
}

Pattern::Pattern(const std::vector<vec2>& points, const std::vector<qint32>& kinds)
{
    Init();
    BuildOutline(points, kinds, nullptr, true, false, true);
    int front = 0;
    UpdateTextureCoordinates(front);
}

Pattern::Pattern(const std::vector<vec2>& points, const std::vector<qint32>& kinds,
                 const std::vector<std::vector<vec2>>& sizePositions)
{
    Init();
    BuildOutlineWithRecords(points, kinds, nullptr, true, false, sizePositions);
    int front = 0;
    UpdateTextureCoordinates(front);
}

Pattern::Pattern(Shape2D& shape, const vec2& offset, bool linkToSource)
{
    Init();
    Shape2D::CopyFrom(shape, false, offset, vec2(), nullptr, linkToSource, true);
    int front = 0;
    UpdateTextureCoordinates(front);
}

Pattern::Pattern(const vec2& centre, float width, float height, int skipOutline)
{
    // The initialiser always runs: a piece without its lists would not survive its destructor.
    Init();
    if (skipOutline != 0)
        return;
    // Half extents around the centre: centre (0, 0) with width 10 and height 4 gives the corners
    // (-5, -2), (-5, 2), (5, 2), (5, -2), all of kind 0.
    const float w = width / 2.f;
    const float h = height / 2.f;
    BuildOutline({centre + vec2(-w, -h), centre + vec2(-w, h), centre + vec2(w, h), centre + vec2(w, -h)}, {0, 0, 0, 0},
                 nullptr, true, false, false);
}

Shape2D* Pattern::CopyOfInternalShape(const Pattern& source, const Shape2D& shape) const
{
    const auto at = std::find(source.InternalShapes.begin(), source.InternalShapes.end(), &shape);
    if (at == source.InternalShapes.end())
        return nullptr;
    // The place in source's list is reused on this piece. If this piece holds fewer internal
    // shapes than that place needs, the answer is null, just as for a shape that source does not
    // list.
    const auto index = static_cast<std::size_t>(at - source.InternalShapes.begin());
    return index < InternalShapes.size() ? InternalShapes[index] : nullptr;
}

Pattern::Pattern(Pattern& source, bool mirror, const vec2& offset, const vec2& pivot, bool copyMeshes,
                 bool alongNormals, bool linkToSource, bool copyButtonHoles, bool copyGraphics)
{
    // Buttonholes are copied inside the graphics branch below, so asking for them without graphics
    // would copy none.
    vlAssert(!copyButtonHoles || copyGraphics, __FILE__, __LINE__);
    Init();

    Shape2D::CopyFrom(source, mirror, offset, pivot, nullptr, linkToSource, true);
    // This also pushes the parameters. While a constructor runs, the virtual push resolves to
    // Pattern's own version, even when the object being built is of a derived class.
    SetDynamicsProperties(source.GetDynamicsProperties());
    VisualThickness = source.VisualThickness;
    MeshResolution = source.MeshResolution;
    quadMode = source.quadMode;
    CopyFabricPartFrom(source, mirror, offset, pivot, copyMeshes, alongNormals, SimulationThickness);
    textureOrigin = source.textureOrigin;
    grainAngle = NormalizeAngle(source.grainAngle);

    for (DummyShape2D* item : source.DummyShapes) {
        auto* copy = new DummyShape2D;
        // Placeholder shapes are not passed to AddChild, so their parent is set by hand; the
        // destructor accordingly has no child link to remove for them.
        copy->parent = this;
        copy->InitializeDummy(item->dummyType);
        copy->Shape2D::CopyFrom(*item, false, vec2(), vec2(), this, false, false);
        copy->ResetColor();
        DummyShapes.push_back(copy);
    }
    OwnedDummyShapes.assign(DummyShapes.begin(), DummyShapes.end());
    OwnedDummyShapes.owning = true;

    // Without this service the copy still gets its internal shapes, but texture shapes and
    // graphics are left out silently.
    IPatternItems* items = Services::Get<IPatternItems>();
    // InternalShapes fills in the order of source's children. CopyOfInternalShape looks up by list
    // position, so it finds the right copy only while source keeps its internal shapes in the same
    // order in both lists.
    for (Transformer* child : source.children) {
        auto* shape = dynamic_cast<Shape2D*>(child);
        if (shape == nullptr)
            continue;
        if (shape->type == ElementType::InternalShape) {
            auto* copy = new Shape2D;
            copy->Shape2D::CopyFrom(*shape, false, vec2(), vec2(), this, linkToSource, false);
            InternalShapes.push_back(copy);
            AddChild(copy);
        } else if (shape->type == ElementType::TextureShape && items != nullptr) {
            if (Shape2D* copy = items->CopyTextureShape(*shape, *this)) {
                TextureShapes->push_back(copy);
                AddChild(copy);
            }
        } else if (shape->type == ElementType::PrintTexture && copyGraphics && items != nullptr) {
            // Buttonholes are the graphics that stay above the others.
            if (shape->StaysAboveGraphics() && !copyButtonHoles)
                continue;
            const auto* graphic = dynamic_cast<const FabricShape2D*>(shape);
            // A child that is not a FabricShape2D, or one the service returns no copy for, adds
            // nothing to either list.
            if (FabricShape2D* copy = graphic != nullptr ? items->CopyGraphic(*graphic, *this) : nullptr) {
                copy->m_Pattern = this;
                PrintTextures.push_back(copy);
                AddChild(copy);
                // What the graphic held on the source (a buttonhole's placements) is held on the copy.
                copy->MoveOntoCopiedPiece(source, *this);
            }
        }
    }
    OwnedInternalShapes.assign(InternalShapes.begin(), InternalShapes.end());
    OwnedInternalShapes.owning = true;
    OwnedTextureShapes->assign(TextureShapes->begin(), TextureShapes->end());
    OwnedTextureShapes->owning = true;
    OwnedPrintTextures.assign(PrintTextures.begin(), PrintTextures.end());
    OwnedPrintTextures.owning = true;

    // The pins' group numbers continue the program-wide group counter, in unsigned arithmetic.
    const auto number = [](const Pin* pin) { return static_cast<quint32>(pin->groupId); };
    // Starting at the largest value lets the first pin replace it; highest starts at 0 for the
    // same reason.
    quint32 lowest = std::numeric_limits<quint32>::max();
    quint32 highest = 0;
    if (!linkToSource) {
        Pins->clear();
        for (const Pin* pin : *source.Pins) {
            Pins->push_back(
                new Pin(pin->lineParam, pin->position2D, pin->vertexIndex, pin->groupId, static_cast<qint32>(id)));
            lowest = std::min(lowest, number(pin));
            highest = std::max(highest, number(pin));
        }
        for (Line* line : m_LineList) {
            for (Pin* pin : line->m_Pins)
                pin->patternId = static_cast<qint32>(id);
        }
    }
    // One shift for all pins keeps shared groups shared. With the counter at 10 and groups 5 and
    // 7, the shift is 5, the new groups are 11 and 13, and the counter ends at 14. When the loop
    // above met no pin, the subtraction wraps to counter + 1 and the counter goes from 10 to 13.
    const quint32 shift = static_cast<quint32>(Pin::groupCounter) - lowest;
    for (Pin* pin : *Pins)
        pin->groupId = static_cast<qint32>(shift + number(pin) + 1);
    for (Line* line : m_LineList) {
        for (Pin* pin : line->m_Pins)
            pin->groupId = static_cast<qint32>(shift + number(pin) + 1);
    }
    Pin::groupCounter = static_cast<qint32>(shift + highest + 2);
    OwnedPins->assign(Pins->begin(), Pins->end());
    OwnedPins->owning = true;

    grainLine = source.grainLine;
    BuildTriangleSearchGrid();
}

Pattern::~Pattern()
{
    // The child list belongs to a base class and outlives this body, so the items must leave it
    // while they are still alive.
    detail_pattern::DetachOwnedChildren(*this, OwnedInternalShapes);
    detail_pattern::DetachOwnedChildren(*this, OwnedPrintTextures);
    if (OwnedTextureShapes)
        detail_pattern::DetachOwnedChildren(*this, *OwnedTextureShapes);

    OwnedInternalShapes.Clear(false);
    OwnedPrintTextures.Clear(false);
    OwnedDummyShapes.Clear(true);
    DummyShapes.Clear(false);
    InternalShapes.clear();
    PrintTextures.clear();

    if (OwnedPins)
        OwnedPins->Clear(true);
    Pins.reset();
    OwnedPins.reset();
    TextureShapes.reset();
    if (OwnedTextureShapes)
        OwnedTextureShapes->Clear(true);
    OwnedTextureShapes.reset();

    SeamWeldGroups.clear();
    FixedVertexFlags.clear();
    InactiveVertexFlags.clear();
    PinnedVertexFlags.clear();
    boundaryPoints.Clear(true);
    ClearPartialPhysicalPropertyRegions();
    OwnedPhysicalProperties.clear();
    Memos.Clear(true);
}

// TextureShapes, Pins and their owner lists are null until this has run. It replaces them with
// empty ones, so it belongs at the start of construction and not on a piece that already has
// contents.
void Pattern::Init()
{
    InitializeDefaults(false, ElementType::PatternOutline);
    VisualThickness = 1.f;
    // The host's particle distance replaces the default given in the class, and a copied piece
    // then takes its source's value instead.
    MeshResolution = IPatternHost::Get().GetParticleDistance();
    clothController = nullptr;
    Draped = false;
    ArrangementPending = true;
    ShownIn3D = true;
    PlacementMatrix = Matrix4::Identity();
    PickedPoint = PickedMeshPoint();
    // One empty set per mesh vertex, so that a vertex number can index the table directly.
    SeamWeldGroups.assign(GetVertexCount(), {});
    VertexTriangles.clear();
    FixedVertexFlags.clear();
    InactiveVertexFlags.clear();
    PinnedVertexFlags.clear();
    selectedVertices.clear();
    Category = QString("");
    Quantity = 1;
    Glued = false;
    Strengthened = false;
    HoveredVertex = -1;
    Hovered = false;
    OwnedTextureShapes = std::make_unique<TextureShapeList>(false);
    TextureShapes = std::make_unique<TextureShapeList>(false);
    OwnedPins = std::make_unique<PinList>();
    Pins = std::make_unique<PinList>();
    positionBuffer = nullptr;
    // The counter is read before it is raised, giving "Pattern0", "Pattern1" and so on; a copy
    // gets a name of its own as well.
    RenderName = "Pattern" + QByteArray::number(renderNameCounter++);
    Memos.clear();
}

bool Pattern::IsSelected() const
{
    return HasSelectedPointOrLine() || !selectedVertices.empty();
}

void Pattern::Deselect()
{
    Shape2D::Deselect();
    selectedVertices.clear();
}

void Pattern::SetTwin(SymmetricElement* other)
{
    Shape2D::SetTwin(other);
    auto* twin = dynamic_cast<Pattern*>(other);
    // The outlines are linked by this point. With a different number of internal shapes there is
    // no pairing by position, so the internal shapes keep the links they had.
    if (twin == nullptr || twin->InternalShapes.size() != InternalShapes.size())
        return;
    for (std::size_t i = 0; i < InternalShapes.size(); ++i)
        InternalShapes[i]->SetTwin(twin->InternalShapes[i]);
}

SymmetricElement* Pattern::DetachTwin()
{
    // Casting a null twin gives null, so a piece without a twin also leaves here before anything
    // is unlinked.
    if (dynamic_cast<Pattern*>(m_Twin) == nullptr)
        return nullptr;
    SymmetricElement* twin = Shape2D::DetachTwin();
    for (Shape2D* shape : InternalShapes)
        shape->DetachTwin();
    return twin;
}

void Pattern::AddChild(Transformer* child)
{
    Shape2D::AddChild(child);
    if (auto* shape = dynamic_cast<Shape2D*>(child))
        shape->m_Pattern = this;
}

void Pattern::ClearLineMeshData()
{
    Shape2D::ClearLineMeshData();
    for (Shape2D* shape : InternalShapes)
        shape->ClearLineMeshData();
}

void Pattern::SetDynamicsProperties(const PatternDynamicsProperties& properties)
{
    // Assigns only the dynamics base part of the piece; the rest of it stays untouched.
    static_cast<PatternDynamicsProperties&>(*this) = properties;
    PushSimulationParameters();
}

void Pattern::SetActive(bool active, bool /*passed*/)
{
    // The flag is stored before the check, so a missing front material returns with Active changed
    // but the draw mode as it was.
    Active = active;
    // Every piece that takes part in a simulation has its front material (side 0).
    if (!vlAssert(GetMaterial(0) != nullptr, __FILE__, __LINE__))
        return;
    if (matShape != nullptr)
        matShape->SetMeshDrawMode(GetActivityDrawMode());
}

void Pattern::SetFrozen(bool frozen, bool passed)
{
    Frozen = frozen;
    // GetActivityDrawMode tests active before frozen, so Active has to be cleared before the mode
    // is set below. Releasing the freeze does not restore Active: the piece stays inactive until
    // SetActive(true).
    if (frozen)
        Active = false;
    if (matShape != nullptr)
        matShape->SetMeshDrawMode(GetActivityDrawMode());
    if (clothController != nullptr && frozen)
        SetActive(false, passed);
}

void Pattern::RebuildLineMeshPoints(bool byPoints)
{
    AssignSegmentMeshIndicesToLines(byPoints);
    for (Shape2D* shape : InternalShapes)
        shape->AssignSegmentMeshIndicesToLines(byPoints);
}

qint32 Pattern::GetWeldRepresentative(qint32 vertex) const
{
    if (WeldGroups.empty() || vertex < 0 || static_cast<std::size_t>(vertex) >= WeldGroups.size())
        return vertex;
    const std::set<qint32>& group = WeldGroups[static_cast<std::size_t>(vertex)];
    // Only members other than the lowest hold a single, lower entry. For the group 2, 5, 9, vertex
    // 5 holds {2} and gives 2, while vertex 2 holds all three and gives itself. An unwelded vertex
    // also gives itself.
    if (group.size() == 1 && *group.begin() < vertex)
        return *group.begin();
    return vertex;
}

bool Pattern::IsTriangleCollapsed(qint32 triangle) const
{
    const std::vector<quint32>& indices = GetTriangleIndices();
    // Triangle 2 uses entries 6, 7 and 8, so the list needs at least 9. A negative number is
    // turned away by the first test below, before its converted value is used.
    const auto at = 3 * static_cast<std::size_t>(triangle);
    if (triangle < 0 || at + 2 >= indices.size())
        return false;
    // FlatTriangles may be empty or shorter than the triangle list; a triangle past its end counts
    // as not flat and goes on to the weld test.
    if (static_cast<std::size_t>(triangle) < FlatTriangles.size() && FlatTriangles[static_cast<std::size_t>(triangle)])
        return true;
    const qint32 a = GetWeldRepresentative(static_cast<qint32>(indices[at]));
    const qint32 b = GetWeldRepresentative(static_cast<qint32>(indices[at + 1]));
    const qint32 c = GetWeldRepresentative(static_cast<qint32>(indices[at + 2]));
    // For example, corners 2, 5, 7 with 5 welded to 2 become 2, 2, 7, and the triangle counts as
    // collapsed.
    return a == b || b == c || a == c;
}

void Pattern::DrawWithPainter(QPainter& painter, bool /*first*/, bool /*second*/, bool /*third*/, int drawMode)
{
    if (IsVisible())
        Shape2D::DrawWithPainter(painter, drawMode);
}

} // namespace Velira
