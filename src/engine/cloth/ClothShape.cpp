/*
 * Builds the drawable mesh of a cloth piece, a graphic or another bound element and keeps it on
 * the simulated cloth. One constructor takes a map from render vertices to cloth vertices, which
 * UpdateFromClothMesh uses to copy positions; the other takes binding records, from which
 * UpdateFromBindings blends positions and normals over three cloth vertices. Both share
 * BuildSources for the vertex data and Finish for normals and buffers. The getters find the kind
 * of the shown element by casting boundElement, while clothPattern is the piece that supplies the
 * reference data for the blend.
 */
#include "engine/cloth/ClothShape.h"

#include "engine/cloth/ClothController.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/Assert.h"
#include "engine/core/util/TextHelpers.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/gl/VertexBuffer.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/ThickRegion.h"

#include <algorithm>
#include <cstring>

namespace Velira {

// Has to run on a shape without sources: the positions are taken to be source 0, while the normals
// use the index AppendSource returns. The arrays are handed over and not freed here.
void ClothShape::BuildSources(unsigned int vertexCount, const float* positions, const float* texCoords)
{
    // The parentheses zero the array, so without input positions the vertices sit at the origin
    // and not at random values.
    auto* positionCopy = new float[static_cast<size_t>(vertexCount) * 3]();
    if (positions != nullptr)
        std::memcpy(positionCopy, positions, sizeof(float) * 3 * vertexCount);
    AppendSource(3, vertexCount, positionCopy);
    SetPositionSource(0);
    SetNormalSource(AppendSource(3, vertexCount, new float[static_cast<size_t>(vertexCount) * 3]()));
    if (texCoords != nullptr) {
        auto* texCopy = new float[static_cast<size_t>(vertexCount) * 2];
        std::memcpy(texCopy, texCoords, sizeof(float) * 2 * vertexCount);
        AppendSource(2, vertexCount, texCopy);
    }
}

// Comes after the meshes are added, since the normals depend on their triangles. severalParts goes
// by the count list alone and holds for any length but one.
void ClothShape::Finish(const std::vector<int>& partIndexCounts, const std::vector<int>& listA, Element* element,
                        Pattern* pattern)
{
    ComputeNormals(true, true);
    severalParts = partIndexCounts.size() != 1;
    boundElement = element;
    clothPattern = pattern;
    partListA = listA;
    partListB = partIndexCounts;
    CreateVertexBuffers();
}

ClothShape::ClothShape(unsigned int vertexCount, const float* positions, const float* texCoords,
                       const unsigned int* clothVertexNumbers, const std::vector<int>& partIndexCounts,
                       const std::vector<int>& listA, const std::vector<const unsigned int*>& partIndexLists,
                       Element* element, Pattern* pattern, const std::vector<int>& partQuadIndexCounts,
                       const std::vector<const unsigned int*>& partQuadIndexLists, bool quadMesh)
{
    Initialize();
    BuildSources(vertexCount, positions, texCoords);
    if (clothVertexNumbers != nullptr && clothVertexMap)
        std::memcpy(clothVertexMap.get(), clothVertexNumbers, sizeof(unsigned int) * vertexCount);

    // Quad lists come only with the two-sided quad meshes, one per triangle list; any other piece
    // (triangles only, a one-sided quad mesh, which its pattern draws from its own quads, a button)
    // is drawn from its triangle lists, as it should be: nothing to report.
    const bool useQuads = partIndexLists.size() == partQuadIndexCounts.size();
    const size_t parts = std::min(partIndexLists.size(), partIndexCounts.size());
    for (size_t j = 0; j < parts; ++j) {
        // A negative count becomes 0; cast directly, -1 would turn into 4294967295 with 32-bit
        // integers.
        const auto n = static_cast<unsigned int>(std::max(partIndexCounts[j], 0));
        if (useQuads)
            meshes.push_back(new IndexedMesh(
                this, PrimitiveKind::Triangles, n, partIndexLists[j], texCoords != nullptr, partQuadIndexCounts[j],
                j < partQuadIndexLists.size() ? partQuadIndexLists[j] : nullptr, quadMesh));
        else
            meshes.push_back(
                new IndexedMesh(this, PrimitiveKind::Triangles, n, partIndexLists[j], texCoords != nullptr));
    }
    Finish(partIndexCounts, listA, element, pattern);
    // Goes by the meshes built, whereas severalParts goes by the counts passed in.
    twoSided = parts > 1;
}

// Several parts are not enough: curved pieces and button heads answer false. A shape without a
// clothPattern passes both tests, since casting null gives null.
bool ClothShape::IsTwoSided() const
{
    return twoSided && dynamic_cast<const CurvedPattern*>(clothPattern) == nullptr &&
           (clothPattern == nullptr || !clothPattern->IsButtonHead());
}

ClothShape::ClothShape(unsigned int vertexCount, const float* positions, const float* texCoords,
                       const std::vector<int>& partIndexCounts, const std::vector<int>& listA,
                       const std::vector<const unsigned int*>& partIndexLists, const BindingRecord* records,
                       Element* element, Pattern* pattern)
{
    Initialize();
    BuildSources(vertexCount, positions, texCoords);
    if (records != nullptr) {
        // The records are copied, one per vertex, so the caller's array is not needed afterwards.
        // This constructor does not set twoSided.
        bindingRecords = std::make_unique<BindingRecord[]>(vertexCount);
        std::memcpy(bindingRecords.get(), records, sizeof(BindingRecord) * vertexCount);
    }
    const size_t parts = std::min(partIndexLists.size(), partIndexCounts.size());
    for (size_t j = 0; j < parts; ++j)
        meshes.push_back(new IndexedMesh(this, PrimitiveKind::Triangles,
                                         static_cast<unsigned int>(std::max(partIndexCounts[j], 0)), partIndexLists[j],
                                         texCoords != nullptr));
    Finish(partIndexCounts, listA, element, pattern);
}

ClothShape::~ClothShape() = default;

PrintTexture* ClothShape::GetPrintTexture() const
{
    return dynamic_cast<PrintTexture*>(boundElement);
}

Pattern* ClothShape::GetBufferPattern() const
{
    return dynamic_cast<Pattern*>(boundElement);
}

// Goes by the shown element, not by clothPattern: for a graphic the result is null even when the
// graphic lies on a pattern. It is null too once ForgetShownElement has cleared the element.
Pattern* ClothShape::GetPattern() const
{
    return dynamic_cast<Pattern*>(boundElement);
}

FabricShape2D* ClothShape::GetFabricShape() const
{
    return dynamic_cast<FabricShape2D*>(boundElement);
}

Element* ClothShape::GetPatternElement() const
{
    return GetPattern();
}

Element* ClothShape::GetGraphicElement() const
{
    return GetPrintTexture();
}

int ClothShape::GetClothDisplayMode() const
{
    const auto* controller = dynamic_cast<const ClothController*>(owner);
    return controller != nullptr ? controller->displayMode : -1;
}

int ClothShape::GetGraphicFace() const
{
    const PrintTexture* graphic = GetPrintTexture();
    return graphic != nullptr ? graphic->GetFace() : 0;
}

bool ClothShape::AreButtonsHidden() const
{
    return !ButtonBase::AreShown();
}

// The controller keeps the sides under the shape's address; 0 stands for a missing entry as well
// as for an owner of another kind.
int ClothShape::GetThickRegionSide() const
{
    const auto* controller = dynamic_cast<const ClothController*>(owner);
    if (controller == nullptr)
        return 0;
    const auto kept = controller->overlaySides.find(this);
    return kept != controller->overlaySides.end() ? kept->second : 0;
}

// Needed before a shown element is destroyed, or the getters would cast a dangling pointer.
// clothPattern stays as it is.
void ClothShape::ForgetShownElement(const Element* element)
{
    if (element != nullptr && boundElement == element)
        boundElement = nullptr;
}

bool ClothShape::IsHostPatternShown() const
{
    return clothPattern == nullptr || clothPattern->ShownIn3D;
}

void ClothShape::CollectStitchBands(std::vector<StitchBand>& bands) const
{
    const auto* controller = dynamic_cast<const ClothController*>(owner);
    const Pattern* pattern = GetPattern();
    if (controller == nullptr || pattern == nullptr || !pattern->ShownIn3D || !pattern->IsActive())
        return;
    // Each entry keeps the raw region pointer in its draw callback, so the list may be used only
    // while the regions exist. The puckering intensity is passed on for seam bands and is 0 for
    // topstitches.
    const auto add = [&bands](const ThickParametricLine& line, int kind, bool seamBand) {
        for (IBandRegion* region : line.m_Regions) {
            auto* band = dynamic_cast<ThickRegion*>(region);
            if (band == nullptr || band->GetRegionKind() != kind)
                continue;
            bands.push_back({seamBand, seamBand ? band->GetPuckeringIntensity() : 0,
                             [band](glShader* shader, bool cullBack) { band->DrawBand(shader, cullBack); }});
        }
    };
    const bool seamsShown = controller->IsShown(ClothControllerDisplayState::SeamLinesShown);
    for (const SeamLinePair* pair : controller->seamLinePairs) {
        if (pair == nullptr)
            continue;
        for (const SeamLine* side : {&pair->first, &pair->second}) {
            // A side on another pattern is left out here, while a seam that joins the pattern to
            // itself adds both sides.
            if (side->shape == nullptr || side->shape->GetPattern() != pattern)
                continue;
            // Regions of kind 3 are collected whatever the seam display says; those of kind 2 wait
            // for seam lines to be shown.
            add(*side, 3, true);
            if (seamsShown)
                add(*side, 2, true);
        }
    }
    const auto addTopstitches = [&add](const Shape2D& shape) {
        for (const ThickParametricLine* line : shape.m_ThickLineList)
            if (line != nullptr)
                add(*line, 5, false);
    };
    addTopstitches(*pattern);
    for (const Shape2D* internal : pattern->InternalShapes)
        if (internal != nullptr)
            addTopstitches(*internal);
}

// Counts the meshes really present, so unlike twoSided it can also hold for a shape built from
// binding records.
bool ClothShape::HasBackLayer() const
{
    return meshes.size() > 1 && dynamic_cast<const CurvedPattern*>(GetPattern()) == nullptr;
}

ButtonHole* ClothShape::GetButtonHole() const
{
    return dynamic_cast<ButtonHole*>(boundElement);
}

ThickRegion* ClothShape::GetThickRegion() const
{
    return dynamic_cast<ThickRegion*>(boundElement);
}

bool ClothShape::GetTexturePlacement(float& angle, vec2& offset) const
{
    // Both outputs get a value first, so a shape bound to neither a pattern nor a graphic still
    // reports angle 0 and a default offset.
    angle = 0.f;
    offset = vec2();
    // The same placement as the 2D window's: the pattern's coordinates are taken in its rigid frame,
    // so its texture origin is carried there; a graphic's coordinates are its own local points.
    if (const Pattern* pattern = GetPattern()) {
        angle = pattern->grainAngle;
        const Matrix3 global = pattern->GetGlobalMatrix();
        const Matrix3 rigid = pattern->GetGlobalRotationMatrix();
        offset = rigid.TransformPoint(global.TransformPoint(pattern->textureOrigin));
    } else if (const PrintTexture* graphic = GetPrintTexture()) {
        angle = graphic->grainAngle;
        offset = graphic->textureOrigin;
    }
    return true;
}

const Mesh2D* ClothShape::GetQuadMesh() const
{
    const Pattern* pattern = GetPattern();
    return pattern != nullptr && pattern->HasQuads() ? pattern : nullptr;
}

bool ClothShape::DrawsMeshesThroughElement() const
{
    return dynamic_cast<const ButtonHead*>(GetPattern()) != nullptr;
}

// Does nothing when DrawsMeshesThroughElement is false, as both rest on the same cast.
void ClothShape::DrawMeshThroughElement(IndexedMesh* mesh)
{
    if (auto* button = dynamic_cast<ButtonHead*>(GetPattern()))
        button->DrawWithMesh(mesh);
}

VertexBuffer* ClothShape::GetElementPositionBuffer() const
{
    const Pattern* pattern = GetBufferPattern();
    return pattern != nullptr ? pattern->positionBuffer : nullptr;
}

bool ClothShape::HasSeveralParts() const
{
    if (dynamic_cast<CurvedPattern*>(boundElement) != nullptr)
        return false;
    return severalParts;
}

// Adds to the current positions, so a second call moves the vertices again: offset 0.5 along
// (0,0,1) takes z from 2 to 2.5, then to 3. The directions must hold three floats per vertex.
void ClothShape::ApplyVertexOffsets(const float* directions)
{
    if (!vlAssert(vertexOffsets != nullptr, __FILE__, __LINE__))
        return;
    float* positions = GetPositionData();
    if (positions == nullptr || directions == nullptr)
        return;
    const float* offsets = vertexOffsets.get();
    const int count = static_cast<int>(GetVertexCount());
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 3; ++k)
            positions[3 * i + k] += offsets[i] * directions[3 * i + k];
}

void ClothShape::UpdateFromBindings(Element* /*context*/, int side, const float* offsets, bool sideFlag)
{
    const int mode = GetPrintSideMode(sideFlag, side);
    const unsigned int vertexCount = GetVertexCount();
    unsigned int n = vertexCount;
    // In mode 3 the vertices come in two equal halves that share their records: with 8 vertices n
    // is 4, and record 1 sets vertices 1 and 5. An odd count cannot be split that way.
    if (mode == 3) {
        if (!vlAssert(vertexCount % 2 == 0, __FILE__, __LINE__))
            return;
        n = vertexCount / 2;
    }
    const float normalSign = mode == 5 ? -1.f : 1.f;

    const MatShape* reference = clothPattern != nullptr ? clothPattern->matShape : nullptr;
    const Shape* referenceShape = reference != nullptr ? reference->GetShape() : nullptr;
    // The normals come from the render shape of the host pattern, so that shape must have them
    // before this call. The assertion also covers a null clothPattern, which is read below without
    // another test.
    const float* referenceNormals = referenceShape != nullptr ? referenceShape->GetNormalData() : nullptr;
    if (!vlAssert(referenceNormals != nullptr, __FILE__, __LINE__))
        return;
    float* positions = GetPositionData();
    float* normals = GetNormalData();
    if (!bindingRecords || positions == nullptr || normals == nullptr)
        return;
    const float* referencePositions = clothPattern->positions3D.data();
    // The records name simulated vertices; a record outside the simulated mesh is skipped.
    const size_t simulatedCount =
        std::min<size_t>(clothPattern->positions3D.size() / 3, referenceShape->GetNormalCount());

    for (unsigned int i = 0; i < n; ++i) {
        const BindingRecord& record = bindingRecords[i];
        if (record.vertices[0] >= simulatedCount || record.vertices[1] >= simulatedCount ||
            record.vertices[2] >= simulatedCount)
            continue;
        vec3 normal;
        vec3 position;
        // Weighted sum over the three corners: weights 0.5, 0.25 and 0.25 at x = 0, 4 and 8 give 0
        // + 1 + 2 = 3.
        for (int k = 0; k < 3; ++k) {
            const size_t v = 3 * static_cast<size_t>(record.vertices[k]);
            const float w = record.weights[k];
            normal += vec3(referenceNormals[v], referenceNormals[v + 1], referenceNormals[v + 2]) * w;
            position += vec3(referencePositions[v], referencePositions[v + 1], referencePositions[v + 2]) * w;
        }
        // Corner normals that cancel out leave almost no length, and dividing by it would give
        // huge or undefined values, so the x axis steps in.
        if (Length(normal) >= 1e-5f)
            normal /= Length(normal);
        else
            normal = vec3(1.f, 0.f, 0.f);
        normal *= normalSign;
        auto write = [&](unsigned int j) {
            positions[3 * j] = position.x;
            positions[3 * j + 1] = position.y;
            positions[3 * j + 2] = position.z;
            normals[3 * j] = normal.x;
            normals[3 * j + 1] = normal.y;
            normals[3 * j + 2] = normal.z;
        };
        write(i);
        if (mode == 3)
            write(n + i);
    }
    // Moves along the normals written above, sign included: with normal (0,0,-1), offset 0.5
    // lowers z by 0.5. The loop covers both halves of mode 3, which different offsets can move
    // apart.
    if (offsets != nullptr) {
        for (unsigned int j = 0; j < vertexCount; ++j)
            for (int k = 0; k < 3; ++k)
                positions[3 * j + k] += offsets[j] * normals[3 * j + k];
    }
    MarkPositionsDirty();
    // Comes last, because the offsets above still need the blended normals.
    ComputeNormals(true, true);
}

// Works from the pattern passed in, and the map has to belong to its mesh, since the entries are
// used directly as indices. Normals are not recomputed here, unlike in UpdateFromBindings.
void ClothShape::UpdateFromClothMesh(const Pattern* pattern)
{
    float* positions = GetPositionData();
    if (positions == nullptr || pattern == nullptr || !clothVertexMap)
        return;
    const float* cloth = pattern->positions3D.data();
    const unsigned int* map = clothVertexMap.get();
    const int count = static_cast<int>(GetVertexCount());
    // Several render vertices may name one cloth vertex. With map[5] = 2, cloth floats 6 to 8 go
    // to render floats 15 to 17.
    for (int i = 0; i < count; ++i)
        std::memcpy(positions + 3 * i, cloth + 3 * static_cast<size_t>(map[i]), sizeof(float) * 3);
    MarkPositionsDirty();
}

} // namespace Velira
