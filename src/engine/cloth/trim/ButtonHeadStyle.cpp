#include "engine/cloth/trim/ButtonHeadStyle.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/pattern/line/IClothSimulation.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/scene/PatternEditorPieces.h"
#include "engine/scene/shape/IMatMeshMaterials.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/ObjModel.h"
#include "engine/scene/shape/Shape.h"
#include "engine/seam/IStitchPresetLibrary.h"

#include <QtCore/QFileInfo>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>

namespace Velira {

namespace detail_button_head_style {

unsigned int CountTriangles(const Shape& shape)
{
    unsigned int count = 0;
    for (const IndexedMesh* mesh : shape.meshes) {
        if (mesh != nullptr)
            count += mesh->GetPrimitiveCount();
    }
    return count;
}

// A ray cast onto the simulation mesh: every triangle in index order, the hit distance and the
// weights of its three corners handed to hit.
template <typename Hit>
void CastRay(const std::vector<float>& positions, const std::vector<quint32>& triangles, const vec3& origin,
             const vec3& direction, Hit&& hit)
{
    const auto corner = [&](quint32 v) {
        return vec3(positions[3 * std::size_t(v)], positions[3 * std::size_t(v) + 1],
                    positions[3 * std::size_t(v) + 2]);
    };
    for (std::size_t t = 0; 3 * t + 2 < triangles.size(); ++t) {
        vec3 result;
        if (IntersectRayTriangle(corner(triangles[3 * t]), corner(triangles[3 * t + 1]), corner(triangles[3 * t + 2]),
                                 origin, direction, result))
            hit(qint32(t), result.z, vec3(1.f - result.x - result.y, result.x, result.y));
    }
}

} // namespace detail_button_head_style

using detail_button_head_style::CastRay;
using detail_button_head_style::CountTriangles;

ButtonHeadStyle::ButtonHeadStyle()
    : ButtonStyleBase(true, ElementType::ButtonHeadStyle),
      styleFabric(std::make_unique<Fabric>(QString::fromLatin1(kFabricName), false))
{
    fabric = styleFabric.get();
    SetDefaultPhysics();
}

ButtonHeadStyle::~ButtonHeadStyle()
{
    // Nothing may reach the fabric through the style while it goes.
    fabric = nullptr;
}

void ButtonHeadStyle::SetDefaultPhysics()
{
    PatternPhysicalProperty physics = styleFabric->GetPhysicalProperty();
    physics.density = 0.0003f;
    physics.stretchWeft = physics.stretchWarp = 320000.f;
    physics.shear = 320000.f;
    physics.bendingWeft = physics.bendingWarp = 15000.f;
    physics.bucklingRatioWeft = physics.bucklingRatioWarp = 0.01f;
    physics.internalDamping = 0.0001f;
    physics.friction = 0.03f;
    physics.bucklingStiffnessWeft = physics.bucklingStiffnessWarp = 0.99f;
    styleFabric->SetPhysicalProperty(physics);
}

Material* ButtonHeadStyle::GetMaterial(int face)
{
    return styleFabric->GetMaterial(face);
}

ButtonHeadStyle::ButtonHeadStyle(const QString& path, bool defaultStyle, unsigned int garmentVersion, bool& loaded,
                                 bool partOfGarment)
    : ButtonHeadStyle()
{
    LoadAtConstruction(path, defaultStyle, garmentVersion, loaded, partOfGarment);
}

ButtonHeadStyle::ButtonHeadStyle(const ButtonHeadStyle& source, bool reloadModel) : ButtonHeadStyle()
{
    CopyFrom(source, true, true, reloadModel);
}

void ButtonHeadStyle::CopyFrom(const ButtonHeadStyle& source, bool withName, bool copySize, bool reloadModel)
{
    if (&source == this)
        return;
    CopyBaseFrom(source, withName);
    holeCount = source.holeCount;
    holeSpacing = source.holeSpacing;
    simulationPositions = source.simulationPositions;
    simulationTriangles = source.simulationTriangles;
    for (int k = 0; k < 3; ++k)
        anchors[k] = source.anchors[k];
    modelShape = source.modelShape;
    headMesh = source.headMesh;
    naturalWidth = source.naturalWidth;
    bottomOffset = source.bottomOffset;
    if (reloadModel && modelShape != nullptr) {
        // A head of the style's own from the model file; the shared one is given up first.
        modelShape.reset();
        headMesh = nullptr;
        if (!sourceFile.isEmpty() && LoadModel(sourceFile)) {
            naturalWidth = source.naturalWidth;
            bottomOffset = source.bottomOffset;
        }
    }
    // The look: a copy of the source's fabric, with textures of its own when the model was read
    // again, else sharing the source's. Only a head of the style's own wears its front: a shared
    // head keeps the material of the style it came from, so that a snapshot taken for undo does not
    // dress the head of the style on show (who copies from a passing style dresses it afterwards).
    styleFabric->CopyFrom(*source.styleFabric, reloadModel ? Material2D::kOwnTextures : Material2D::kShareTextures);
    if (reloadModel)
        DressHead(true);
    // The style's buttons take the new meshes and anchors where they stand; a style left without a
    // simulation mesh leaves them theirs.
    std::vector<ButtonHead*> buttons;
    if (!simulationTriangles.empty())
        CollectButtons(buttons);
    for (ButtonHead* button : buttons) {
        button->TakeStyleMeshes(*this);
        button->TransformStyleVertices();
        if (button->IsPlacementValid()) {
            button->UnfoldMeshTo2D();
            button->RebuildTacks();
        }
    }
    if (copySize && size != source.size)
        SetSize(source.size);
    RefreshColorwayMaterials();
}

void ButtonHeadStyle::DressHead(bool refreshSlots)
{
    if (modelShape == nullptr || Services::Get<IMatMeshMaterials>() == nullptr)
        return;
    Material* front = GetMaterial(Material2D::kFront);
    for (MatMesh* mesh : modelShape->matMeshes) {
        if (mesh != nullptr)
            mesh->SetMaterial(front);
    }
    if (refreshSlots)
        modelShape->UpdateTextureSlots();
}

void ButtonHeadStyle::RefreshColorwayMaterials()
{
    for (int colorway = 0; colorway < IMaterialLibrary::Get().GetColorwayCount(); ++colorway) {
        if (Material* front = styleFabric->GetFaceMaterial(colorway, Material2D::kFront))
            front->UpdateThumbnail(true);
    }
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
        mainFrame->RefreshButtonStyleItem(this);
}

bool ButtonHeadStyle::LoadFromFile(const QString& path)
{
    bool loaded = false;
    const ButtonHeadStyle read(path, false, 0u, loaded, false);
    if (loaded) {
        // The style keeps its own name: the file gives its look.
        CopyFrom(read, false);
        // The head read with the file is the style's now.
        DressHead(false);
    }
    return loaded;
}

vec3 ButtonHeadStyle::GetBottomAnchorPoint() const
{
    const StyleAnchor& anchor = anchors[0];
    const auto t = static_cast<std::size_t>(anchor.triangle);
    if (anchor.triangle < 0 || 3 * t + 2 >= simulationTriangles.size())
        return {};
    vec3 point;
    const float weights[3] = {anchor.weights.x, anchor.weights.y, anchor.weights.z};
    for (int k = 0; k < 3; ++k) {
        const std::size_t v = simulationTriangles[3 * t + static_cast<std::size_t>(k)];
        if (3 * v + 2 >= simulationPositions.size())
            return {};
        point =
            point + vec3(simulationPositions[3 * v], simulationPositions[3 * v + 1], simulationPositions[3 * v + 2]) *
                        weights[k];
    }
    return point;
}

bool ButtonHeadStyle::IsSameStyle(const ButtonHeadStyle& other) const
{
    // Everything the style file carries counts, the size and the name among them: a garment's
    // style taken for the default one gives its buttons the default's values. Each style owns its
    // fabric: the looks are compared, not the fabric objects.
    if (!IsSameBase(other) || !IsSameValues(other) || name != other.name || holeCount != other.holeCount ||
        holeSpacing != other.holeSpacing || !styleFabric->IsEqual(*other.styleFabric))
        return false;
    const Shape* mine = headMesh != nullptr ? headMesh->GetShape() : nullptr;
    const Shape* theirs = other.headMesh != nullptr ? other.headMesh->GetShape() : nullptr;
    if (mine == nullptr || theirs == nullptr)
        return mine == theirs;
    return mine->GetVertexCount() == theirs->GetVertexCount() && CountTriangles(*mine) == CountTriangles(*theirs);
}

void ButtonHeadStyle::WriteOwnFields(FILE* stream) const
{
    BinaryRecord::Write(stream, holeCount);
    BinaryRecord::Write(stream, holeSpacing);
}

bool ButtonHeadStyle::ReadOwnFields(FILE* stream, unsigned int /*version*/)
{
    qint32 count = 0;
    float spacing = 0.f;
    if (!BinaryRecord::Read(stream, count) || !BinaryRecord::Read(stream, spacing))
        return false;
    holeCount = count;
    holeSpacing = spacing;
    return true;
}

void ButtonHeadStyle::WriteDataFilePart(FILE* stream) const
{
    WriteFabricRecord(stream, styleFabric.get());
    // Beyond the fabric record, which readers of the bare layout end with: the base's width and
    // height and the hole settings. A style read from a file of the former record carries them, and
    // the library tells a garment's style from the default one by them: without them here such a
    // style would not come back as it was saved.
    BinaryRecord::Write(stream, width);
    BinaryRecord::Write(stream, height);
    BinaryRecord::Write(stream, holeCount);
    BinaryRecord::Write(stream, holeSpacing);
}

bool ButtonHeadStyle::ReadDataFilePart(FILE* stream, unsigned int version, bool /*embedded*/,
                                       unsigned int /*enclosingVersion*/, const QString& folder)
{
    constexpr unsigned int kFabricRecordDataVersion = 4;
    if (!TakePackedFiles(folder))
        return false;
    if (version < kFabricRecordDataVersion) {
        // One material record, read only for a style whose model was prepared: the head's, and the
        // front of every colorway. It ends the file, so a file that ends before it, or holds one
        // this program cannot make out, still gives a button, in the fabric's own look.
        Material read;
        if (modelShape == nullptr || RemainingBytes(stream) == 0 ||
            !read.ReadLatestBinary(stream, folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'),
                                   version))
            return true;
        TakeModelMaterial(read);
        DressHead(true);
        return true;
    }
    // The fabric record counts only for a style whose model was prepared; for the others it is
    // read past (into a scratch fabric) to reach the settings after it, and a damaged one ends the
    // reading there. The head then wears the fabric's front.
    const bool withModel = modelShape != nullptr;
    if (!ReadFabricRecord(stream, withModel ? styleFabric.get() : nullptr, folder))
        return !withModel;
    if (withModel)
        DressHead(true);
    float readWidth = 0.f;
    float readHeight = 0.f;
    if (RemainingBytes(stream) < long(2 * sizeof(float)) + long(sizeof(qint32) + sizeof(float)))
        return true;
    if (!BinaryRecord::Read(stream, readWidth) || !BinaryRecord::Read(stream, readHeight) ||
        !ReadOwnFields(stream, version))
        return false;
    width = readWidth;
    height = readHeight;
    return true;
}

bool ButtonHeadStyle::MeasureNaturalWidth(const ObjModel& model, float& width)
{
    const ObjMesh* last = nullptr;
    for (const ObjMesh& mesh : model.meshes) {
        if (mesh.role == Display)
            last = &mesh;
    }
    if (last == nullptr || last->positionIndices.empty())
        return false;
    float largest = -100000.f;
    float smallest = 100000.f;
    for (const std::int32_t index : last->positionIndices) {
        if (index < 0 || std::size_t(index) >= model.positions.size())
            return false;
        largest = std::max(largest, model.positions[std::size_t(index)].x);
        smallest = std::min(smallest, model.positions[std::size_t(index)].x);
    }
    width = largest - smallest;
    return true;
}

bool ButtonHeadStyle::PrepareModel(const ObjModel& source)
{
    float measured = 0.f;
    if (!source.HasValidIndices() || !MeasureNaturalWidth(source, measured))
        return false;
    ObjModel model = source;
    if (!model.Triangulate())
        return false;
    // The simulation vertices are the positions the " SIM_MESH" triangles use, in the order of
    // first use.
    std::vector<float> positions;
    std::vector<quint32> triangles;
    std::map<std::int32_t, quint32> vertexOf;
    for (const ObjMesh& mesh : model.meshes) {
        if (mesh.role != SimMesh)
            continue;
        for (const std::int32_t index : mesh.positionIndices) {
            const auto [found, added] = vertexOf.emplace(index, quint32(vertexOf.size()));
            if (added) {
                const vec3& p = model.positions[std::size_t(index)];
                positions.insert(positions.end(), {p.x, p.y, p.z});
            }
            triangles.push_back(found->second);
        }
    }
    auto head = std::make_shared<MatShape>(model, true);
    naturalWidth = measured;
    if (size <= 0.1f)
        SetSize(naturalWidth);
    simulationPositions = std::move(positions);
    simulationTriangles = std::move(triangles);
    modelShape = std::move(head);
    headMesh = modelShape.get();
    // The head wears the style's front material of the current colorway.
    DressHead(true);
    FindAnchors();
    return true;
}

bool ButtonHeadStyle::LoadModel(const QString& path)
{
    const ButtonModelReader read = Services::Get<ButtonModelReader>();
    if (read == nullptr)
        return false;
    const std::unique_ptr<ObjModel> model = read(path);
    return model != nullptr && PrepareModel(*model);
}

bool ButtonHeadStyle::CollectPackedFiles(std::set<QString>& files) const
{
    if (sourceFile.isEmpty())
        return true;
    // A style whose model cannot be read again would be saved without it: refuse instead.
    const ButtonModelReader read = Services::Get<ButtonModelReader>();
    if (read == nullptr || read(sourceFile) == nullptr)
        return false;
    files.insert(sourceFile);
    // A model that comes with MTL materials gives the style its look: the material of its first
    // drawn group becomes the front of every colorway, and the style keeps it.
    if (const ButtonModelMaterialReader readLook = Services::Get<ButtonModelMaterialReader>()) {
        const std::unique_ptr<MatShape> look = readLook(sourceFile);
        const MatMesh* first = look == nullptr || look->matMeshes.empty() ? nullptr : look->matMeshes[0];
        if (first != nullptr && first->GetMaterial() != nullptr)
            TakeModelMaterial(*first->GetMaterial());
    }
    CollectFabricImages(styleFabric.get(), files);
    return true;
}

void ButtonHeadStyle::TakeModelMaterial(const Material& source) const
{
    for (int colorway = 0; colorway < styleFabric->GetColorwayEntryCount(); ++colorway) {
        Material* front = styleFabric->GetFaceMaterial(colorway, Material2D::kFront);
        if (front == nullptr)
            continue;
        front->CopyFrom(source);
        front->UpdateThumbnail(true);
    }
    // The head wears the current colorway's front, whose textures may have changed.
    if (modelShape != nullptr && Services::Get<IMatMeshMaterials>() != nullptr)
        modelShape->UpdateTextureSlots();
}

bool ButtonHeadStyle::ReadPackedFiles(const QString& folder)
{
    if (sourceFile.isEmpty())
        return true;
    // The model was packed under its file name alone.
    sourceFile = folder + QLatin1Char('/') + sourceFile;
    // A model that is missing or cannot be read leaves the style without one (the reader said
    // why); the rest of the style is read. One that was read but makes no button (no drawn group,
    // faces that do not triangulate) leaves the file unread.
    if (!QFileInfo::exists(sourceFile))
        return true;
    const ButtonModelReader read = Services::Get<ButtonModelReader>();
    const std::unique_ptr<ObjModel> model = read != nullptr ? read(sourceFile) : nullptr;
    return model == nullptr || PrepareModel(*model);
}

void ButtonHeadStyle::FindAnchors()
{
    float nearest = std::numeric_limits<float>::max();
    float farthest = 0.f;
    CastRay(simulationPositions, simulationTriangles, vec3(0.f, -0.5f, 0.f), vec3(0.f, 1.f, 0.f),
            [&](qint32 triangle, float t, const vec3& weights) {
                if (t < nearest) {
                    anchors[0] = {triangle, weights};
                    nearest = t;
                }
                if (t > farthest) {
                    anchors[1] = {triangle, weights};
                    farthest = t;
                }
            });
    // Halfway between the two distances along the ray, not between the two points.
    const float height = 0.5f * (nearest + farthest);
    float rim = 0.f;
    CastRay(simulationPositions, simulationTriangles, vec3(0.f, height, 0.f), vec3(1.f, 0.f, 0.f),
            [&](qint32 triangle, float t, const vec3& weights) {
                if (t > rim) {
                    anchors[2] = {triangle, weights};
                    rim = t;
                }
            });
    bottomOffset = nearest - 0.5f;
}

void ButtonHeadStyle::SetSize(float millimetres)
{
    const float old = size;
    size = millimetres;
    // A style without a size has placed no button yet: there is nothing to scale from; and no
    // button is scaled down to nothing.
    // Only buttons that changed size change the cloth: a style that no button uses (a copy kept for
    // undo, a style in the list alone) leaves the drape as it is.
    if (old > 0.f && size > 0.f && RescaleItems(size / old)) {
        if (IClothSimulation* cloth = Services::Get<IClothSimulation>())
            cloth->ClearSimulationData();
    }
}

void ButtonHeadStyle::SetSizeInDisplayUnits(float value)
{
    SetSize(IStitchPresetLibrary::UnitToMillimeters(value));
}

float ButtonHeadStyle::GetSizeInDisplayUnits() const
{
    return IStitchPresetLibrary::MillimetersToUnit(size);
}

void ButtonHeadStyle::CollectButtons(std::vector<ButtonHead*>& out) const
{
    const std::vector<Transformer*> pieces = GarmentPieces();
    for (Transformer* piece : pieces) {
        auto* button = dynamic_cast<ButtonHead*>(piece);
        if (button != nullptr && button->style == this && std::find(out.begin(), out.end(), button) == out.end())
            out.push_back(button);
    }
}

bool ButtonHeadStyle::RescaleItems(float ratio)
{
    if (PatternEditorPieces::Current().empty())
        return false;
    std::vector<ButtonHead*> buttons;
    CollectButtons(buttons);
    for (ButtonHead* button : buttons)
        button->ScaleBy(ratio);
    return !buttons.empty();
}

} // namespace Velira
