#include "engine/project/LxoSceneExport.h"

#include "platform/ReplacingFile.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/core/Assert.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Image.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/renderlink/LxoMaterialItems.h"
#include "engine/scene/shape/Shape.h"
#include "engine/seam/SeamLinePair.h"

#include "engine/avatar/Avatar.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/VLProgressManager.h"
#include "engine/library/Library.h"
#include "engine/material/Material.h"
#include "engine/project/SceneGraph.h"
#include "engine/render/MeshExportPieces.h"
#include "engine/renderlink/LxoScene.h"
#include "engine/renderlink/LxoWriter.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace Velira {

namespace LxoSceneExportDetail {

// Texture layer effects and blends of the writer's lists.
constexpr std::int32_t kDiffuseColourEffect = 0;
constexpr std::int32_t kSpecularColourEffect = 2;
constexpr std::int32_t kReflectionColourEffect = 4;
constexpr std::int32_t kLuminousColourEffect = 12;
constexpr std::int32_t kEnvironmentColourEffect = 15;
constexpr std::int32_t kDisplaceEffect = 16;
constexpr std::int32_t kNormalEffect = 20;
constexpr std::int32_t kRgbaEffect = 22;
constexpr std::int32_t kNormalBlend = 0;
constexpr std::int32_t kMultiplyBlend = 9;
constexpr std::int32_t kUvProjection = 1;

vec3 ColourOf(const QColor& colour)
{
    return vec3(float(colour.redF()), float(colour.greenF()), float(colour.blueF()));
}

// The shapes the 3D window draws of a subtree, by element id: a hidden subtree adds none, be it a
// node whose display flag is off or an avatar root while Show Avatar is off.
void CollectShownShapes(Transformer3D* node, std::map<quint32, MatShape*>& found)
{
    if (node == nullptr || node->IsSubtreeHidden())
        return;
    for (SceneObject* object : node->sceneObjects)
        if (auto* shape = dynamic_cast<MatShape*>(object))
            found[shape->id] = shape;
    for (Transformer* child : node->children)
        CollectShownShapes(dynamic_cast<Transformer3D*>(child), found);
}

// The shown shapes of a subtree in the order of their element ids.
void CollectShapes(Transformer3D* node, std::vector<MatShape*>& shapes)
{
    std::map<quint32, MatShape*> found;
    CollectShownShapes(node, found);
    for (const auto& [id, shape] : found)
        if (shape != nullptr)
            shapes.push_back(shape);
}

void CollectBands(const ThickParametricLine& line, std::vector<MatShape*>& shapes)
{
    std::vector<MatShape*> overlays;
    QStringList names;
    line.CollectStitchOverlays(overlays, names);
    for (MatShape* overlay : overlays)
        if (overlay != nullptr)
            shapes.push_back(overlay);
}

void CollectBands(const ThickParametricLineList& lines, std::vector<MatShape*>& shapes)
{
    for (const ThickParametricLine* line : lines)
        if (line != nullptr)
            CollectBands(*line, shapes);
}

// The piece or button head a shape shows, or none.
Pattern* ModelElementOf(const MatShape& shape)
{
    return shape.shape != nullptr ? dynamic_cast<Pattern*>(shape.shape->GetPatternElement()) : nullptr;
}

// target with the text from its last "." replaced by tail, or with tail appended.
QString WithTail(const QString& target, const QString& tail)
{
    const qsizetype dot = target.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
    return (dot > slash ? target.left(dot) : target) + tail;
}

// How the file of a texture's picture is made.
enum class Making
{
    Copy,
    Desaturated,
    NormalMap,
};

// The file a texture puts beside the scene: made of source as making says, wanted under the name
// file (a full path) and known by key, which is the same for the same bytes.
struct Picture
{
    QString source;
    QString file;
    QString key;
    Making making = Making::Copy;
};

// The picture of a texture of the material; false for a texture without an image or of a map type
// that adds no layer.
bool PictureOf(const Material& material, const Texture& texture, const QString& sceneFolder, Picture& picture)
{
    const Image* image = texture.GetImage();
    if (image == nullptr)
        return false;
    picture.source = image->m_FilePath;
    picture.file = sceneFolder + GetLastPathSection(picture.source);
    picture.making = Making::Copy;
    const bool colourChanged = image->m_IsColorChanged;
    switch (texture.m_Type) {
    case Texture::kBaseTexture:
    case Texture::kDiffuseMap:
        if (colourChanged) {
            picture.file =
                sceneFolder + QFileInfo(picture.source).completeBaseName() + QStringLiteral("_DESATURATION.png");
            picture.making = Making::Desaturated;
        }
        break;
    case Texture::kNormalMap:
        picture.file = WithTail(picture.file, QStringLiteral("_nm(%1).png").arg(material.GetNormalMapIntensity()));
        picture.making = Making::NormalMap;
        break;
    case Texture::kAmbientMap:
    case Texture::kSpecularMap:
    case 5:
    case Texture::kOpacityMap:
    case 7:
    case 8:
        break;
    default:
        return false;
    }
    // A desaturated picture takes the material's diffuse colour as its tint.
    const QColor tint = material.GetDiffuseColor();
    picture.key =
        QString::number(int(picture.making)) + QLatin1Char('|') + QFileInfo(picture.source).absoluteFilePath();
    if (picture.making == Making::Desaturated)
        picture.key += QLatin1Char('|') + tint.name(QColor::HexArgb);
    else if (picture.making == Making::NormalMap)
        picture.key += QLatin1Char('|') + QString::number(material.GetNormalMapIntensity());
    return true;
}

// Whether file holds the bytes of the source already: the source itself lying there under its own
// name, or a copy an earlier export put there. False when either cannot be read.
bool HoldsPicture(const QString& file, const QString& source)
{
    const QFileInfo target(file);
    const QFileInfo from(source);
    if (!target.isFile() || !from.isFile() || target.size() != from.size())
        return false;
    if (target == from)
        return true;
    QFile a(file);
    QFile b(source);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kBlock = 1 << 20;
    while (!a.atEnd()) {
        if (a.read(kBlock) != b.read(kBlock))
            return false;
    }
    return true;
}

// The file the picture goes to: the one it was given before, else the first of the file of its name
// and those with "_1", "_2" ... before its suffix that no other picture of this export took. A copy
// never goes over another file: it takes a name where nothing stands or where its bytes stand
// already; a copy of a picture that cannot be read keeps the name of its own, where an earlier
// export's copy may stand.
QString FileFor(const Picture& picture, LxoMaterialRecords& made)
{
    const auto given = made.pictureFiles.find(picture.key);
    if (given != made.pictureFiles.end())
        return given->second;
    const auto taken = [&made](const QString& file) {
        return std::any_of(made.pictureFiles.begin(), made.pictureFiles.end(),
                           [&file](const auto& entry) { return entry.second == file; });
    };
    const bool copy = picture.making == Making::Copy;
    const bool readable = copy && QFileInfo(picture.source).isReadable() && QFileInfo(picture.source).isFile();
    QString file = picture.file;
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot > file.lastIndexOf(QLatin1Char('/')) ? file.mid(dot) : QString();
    for (int n = 1;; ++n) {
        if (!taken(file)) {
            if (!copy || !readable || !QFileInfo::exists(file))
                break;
            if (HoldsPicture(file, picture.source)) {
                made.inPlace.append(file);
                break;
            }
        }
        file = WithTail(picture.file, QStringLiteral("_%1").arg(n) + suffix);
    }
    made.pictureFiles.emplace(picture.key, file);
    return file;
}

QString PictureText(const char* text, const QString& first, const QString& second)
{
    return QCoreApplication::translate("ExportLxo", text)
        .arg(QDir::toNativeSeparators(first), QDir::toNativeSeparators(second));
}

// Writes the picture's file into the records' group; false, with a note for the user, when its image
// could not be read or the picture not made or written: the scene then names the file all the same.
bool WritePicture(Image& image, const Picture& picture, const QString& file, const Material& material,
                  LxoMaterialRecords& made)
{
    ReplacingFile::Group& group = made.pictures;
    const auto notWritten = [&] {
        made.notes.append(PictureText(QT_TRANSLATE_NOOP("ExportLxo", "The picture %1 could not be written: %2"), file,
                                      group.Error()));
        return false;
    };
    switch (picture.making) {
    case Making::Copy: {
        QFile source(picture.source);
        if (!source.open(QIODevice::ReadOnly)) {
            // What an earlier export put there serves the scene as well.
            if (!QFileInfo::exists(file))
                made.notes.append(
                    PictureText(QT_TRANSLATE_NOOP("ExportLxo", "The picture %1 could not be read: %2 was not written."),
                                picture.source, file));
            return false;
        }
        if (!group.AddFile(file, source.readAll()))
            return notWritten();
        return true;
    }
    case Making::Desaturated: {
        ReplacingFile* out = group.Add(file, ReplacingFile::Face::ByName);
        const vec3 tint = ColourOf(material.GetDiffuseColor());
        if (out == nullptr)
            return notWritten();
        if (!image.SaveDesaturationImage(out->TemporaryPath(), tint.x, tint.y, tint.z)) {
            group.Drop(file);
            break;
        }
        return true;
    }
    case Making::NormalMap: {
        const std::unique_ptr<uchar[]> bits =
            image.GenerateNormalMapPixels(picture.source, material.GetNormalMapIntensity());
        if (bits == nullptr || image.m_Width == 0 || image.m_Height == 0)
            break;
        // The generator keeps the bitmap's memory order: blue, green, red pixels in rows from the
        // bottom up. The picture is turned upright with its channels in place before it is saved.
        const QImage pixels = QImage(bits.get(), int(image.m_Width), int(image.m_Height), int(image.m_Width) * 3,
                                     QImage::Format_BGR888)
                                  .mirrored(false, true);
        ReplacingFile* out = group.Add(file);
        if (out == nullptr)
            return notWritten();
        if (!pixels.save(out->Device(), "PNG")) {
            group.Drop(file);
            break;
        }
        return true;
    }
    }
    made.notes.append(
        PictureText(QT_TRANSLATE_NOOP("ExportLxo", "The picture %1 could not be made from %2."), file, picture.source));
    return false;
}

} // namespace LxoSceneExportDetail

using namespace LxoSceneExportDetail;

LxoMaterialRecords::LxoMaterialRecords() = default;
LxoMaterialRecords::~LxoMaterialRecords() = default;

void CollectLxoSceneShapes(const SceneGraph* view, std::vector<MatShape*>& shapes)
{
    // Without a window everything counts as shown; in a window the avatar as the window draws it.
    Transformer3D* avatarNode = Library::GetAvatar().GetAvatarNode();
    if (view == nullptr) {
        std::map<quint32, MatShape*> found;
        if (avatarNode != nullptr)
            avatarNode->CollectMatShapes(found, false);
        for (const auto& [id, shape] : found)
            if (shape != nullptr)
                shapes.push_back(shape);
    } else {
        CollectShapes(avatarNode, shapes);
    }
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr || (view != nullptr && (cloth->clothNode == nullptr || !cloth->clothNode->displayed)))
        return;
    for (Pattern* pattern : cloth->patterns)
        if (pattern != nullptr && pattern->matShape != nullptr)
            shapes.push_back(pattern->matShape);
    for (Pattern* pattern : cloth->patterns) {
        if (pattern == nullptr)
            continue;
        for (FabricShape2D* graphic : pattern->PrintTextures)
            if (graphic != nullptr && graphic->matShape != nullptr)
                shapes.push_back(graphic->matShape);
        CollectBands(pattern->m_ThickLineList, shapes);
        for (const Shape2D* inner : pattern->InternalShapes)
            if (inner != nullptr)
                CollectBands(inner->m_ThickLineList, shapes);
    }
    for (const SeamLinePair* pair : cloth->seamLinePairs) {
        if (pair == nullptr)
            continue;
        CollectBands(pair->first, shapes);
        CollectBands(pair->second, shapes);
    }
}

void PlanLxoPictures(const std::vector<const Material*>& materials, const QString& sceneFolder,
                     LxoMaterialRecords& made)
{
    std::vector<Picture> pictures;
    for (const Material* material : materials) {
        if (material == nullptr)
            continue;
        for (const Texture* texture : material->GetTextures()) {
            Picture picture;
            if (texture != nullptr && PictureOf(*material, *texture, sceneFolder, picture))
                pictures.push_back(picture);
        }
    }
    // A copy keeps the name of its picture where it can: a picture made by the export never takes it.
    std::stable_partition(pictures.begin(), pictures.end(),
                          [](const Picture& picture) { return picture.making == Making::Copy; });
    for (const Picture& picture : pictures)
        FileFor(picture, made);
}

LxoMaterialInfo* MakeLxoMaterial(const Material& material, const QString& sceneFolder, LxoMaterialRecords& made)
{
    std::unique_ptr<LxoMaterialInfo>& record = made.records[&material];
    if (record != nullptr)
        return record.get();
    record = std::make_unique<LxoMaterialInfo>();
    LxoMaterialInfo& info = *record;
    const vec3 main = ColourOf(material.GetColor());
    const vec3 diffuse = ColourOf(material.GetDiffuseColor());
    const vec3 specular = ColourOf(material.GetSpecularColor());
    const vec3 luminous = ColourOf(material.GetEmissionColor());
    InitLxoMaterialInfo(info, material.GetName().toLocal8Bit(), main);
    info.luminousColour = luminous;
    info.transmissionAmount = 1.f - material.GetOpacity();
    const bool face = dynamic_cast<const FaceMaterial*>(&material) != nullptr;
    if (face) {
        info.roughness = 1.f - 0.01f * float(material.GetShininess());
        info.specularAmount = 1.f;
        info.diffuseAmount = 1.f;
    } else {
        info.diffuseColour = diffuse;
        info.specularColour = specular;
        info.specularAmount = 0.2f;
        info.diffuseAmount = 0.95f;
    }

    for (const Texture* texture : material.GetTextures()) {
        Picture picture;
        if (texture == nullptr || !PictureOf(material, *texture, sceneFolder, picture))
            continue;
        Image& image = *texture->GetImage();
        LxoTextureLayer layer;
        layer.blendMode = kNormalBlend;
        layer.colour = main;
        switch (texture->m_Type) {
        case Texture::kBaseTexture:
        case Texture::kDiffuseMap:
            layer.effect = kRgbaEffect;
            layer.blendMode = face ? kMultiplyBlend : kNormalBlend;
            layer.colour = diffuse;
            break;
        case Texture::kAmbientMap:
            layer.effect = kEnvironmentColourEffect;
            layer.colour = ColourOf(material.GetAmbientColor());
            break;
        case Texture::kSpecularMap:
            layer.effect = kSpecularColourEffect;
            layer.colour = specular;
            break;
        case Texture::kNormalMap:
            layer.effect = kNormalEffect;
            info.bumpAmplitude = float(material.GetNormalMapIntensity());
            break;
        case 5:
            layer.effect = kDisplaceEffect;
            break;
        case Texture::kOpacityMap:
            layer.effect = kRgbaEffect;
            break;
        case 7:
            layer.effect = kReflectionColourEffect;
            break;
        case 8:
            layer.effect = kLuminousColourEffect;
            layer.colour = luminous;
            break;
        default:
            continue;
        }
        // Each file once an export; a file that holds the picture already is named as it stands.
        const QString target = FileFor(picture, made);
        if (!made.inPlace.contains(target) && !made.writtenPictures.contains(target) &&
            !made.unwritten.contains(target)) {
            if (WritePicture(image, picture, target, material, made))
                made.writtenPictures.append(target);
            else
                made.unwritten.append(target);
        }
        layer.imagePath = target.toLocal8Bit();
        layer.projection = kUvProjection;
        layer.opacity = 1.f;
        layer.gamma = 1.f;
        layer.maximum = 1.f;
        info.layers.push_back(layer);
    }
    if (info.layers.empty()) {
        LxoTextureLayer constant;
        constant.effect = kDiffuseColourEffect;
        constant.colour = diffuse;
        constant.opacity = 1.f;
        info.layers.push_back(constant);
    }
    LxoTextureLayer specularLayer;
    specularLayer.effect = kSpecularColourEffect;
    specularLayer.colour = specular;
    specularLayer.opacity = 1.f;
    info.layers.push_back(specularLayer);
    return record.get();
}

namespace {

// The light record of a scene light, numbered among its kind as the renderer's scene shows them.
LxoLightInfo LightRecord(const Light& light, int& directionalCount, int& pointCount, LxoLightInfo& previous)
{
    LxoLightInfo record = previous;
    const auto channel = [](float value) { return static_cast<float>(static_cast<int>(value * 255.f)) / 255.f; };
    record.colour = vec3(channel(light.diffuse.x), channel(light.diffuse.y), channel(light.diffuse.z));
    const Matrix4& local = light.local;
    record.position = vec3(local.m[12], local.m[13], local.m[14]);
    const vec4& shadow = ColorAndStyle::VL_LIGHT_SHADOW_COLOR;
    record.shadowColour = vec3(shadow.x, shadow.y, shadow.z);
    record.flags = LxoLightInfo::kKeepShadows;
    if (light.GetLightVector().w == 1.f) {
        ++pointCount;
        record.type = 2;
        record.name = pointCount == 1 ? QByteArray("Point Light")
                                      : QByteArray("Point Light (%1)").replace("%1", QByteArray::number(pointCount));
        record.intensity = 0.2f;
        record.flags |= LxoLightInfo::kTranslation;
    } else {
        ++directionalCount;
        record.radius = 1.f;
        record.flags |= LxoLightInfo::kRotation;
        if (directionalCount == 1) {
            record.type = 7;
            record.name = "Dome Light";
            record.intensity = 447.5f;
            record.position = vec3(0.f, 0.f, 0.f);
            record.rotation = vec3(0.f, 0.f, 0.f);
            record.samples = 64;
        } else {
            record.type = 4;
            record.name = QByteArray("Directional Light (") + QByteArray::number(directionalCount) + ')';
            record.intensity = 179.f;
            record.rotation = vec3(-0.87266463f, 0.4886922f, -0.01433439f);
            record.spread = 10.f;
            record.samples = 64;
        }
    }
    previous = record;
    return record;
}

} // namespace

bool ExportLxo(const SceneGraph* scene, const QString& path, const Camera& camera, const QString& progressCaption,
               const std::vector<MatShape*>& givenShapes, float scale, int renderShapes, ExportOutcome* outcome)
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return false;
    const SceneGraph* view = scene;

    std::vector<MatShape*> shapes = givenShapes;
    if (shapes.empty())
        CollectLxoSceneShapes(view, shapes);
    // The garment's shapes first, then the others, each in their order.
    std::stable_partition(shapes.begin(), shapes.end(),
                          [](const MatShape* shape) { return shape != nullptr && shape->IsClothShape(); });
    // The material a shape's part is written with: a button's own, from its style's head mesh.
    const auto materialOf = [](const MatShape& shape, std::size_t z) {
        const MatMesh* part = shape.matMeshes[z];
        if (part == nullptr)
            return static_cast<const Material*>(nullptr);
        const auto* button = dynamic_cast<const ButtonHead*>(ModelElementOf(shape));
        const auto* style = button != nullptr ? dynamic_cast<const ButtonHeadStyle*>(button->style) : nullptr;
        if (style != nullptr && style->headMesh != nullptr && z < style->headMesh->matMeshes.size() &&
            style->headMesh->matMeshes[z] != nullptr)
            return static_cast<const Material*>(style->headMesh->matMeshes[z]->GetMaterial());
        return static_cast<const Material*>(part->GetMaterial());
    };
    QString folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (folder.isEmpty())
        folder = QStringLiteral("./");
    // The pictures beside the scene get their names before any is written, so that a copy keeps the
    // name of its picture whichever material comes first.
    LxoMaterialRecords materials;
    {
        std::vector<const Material*> used;
        for (const MatShape* shape : shapes)
            for (std::size_t z = 0; shape != nullptr && z < shape->matMeshes.size(); ++z)
                if (const Material* material = materialOf(*shape, z);
                    material != nullptr && std::find(used.begin(), used.end(), material) == used.end())
                    used.push_back(material);
        PlanLxoPictures(used, folder, materials);
    }

    const bool ownProgress = !VLProgressManager::HasProgressBar() && VLProgressManager::GetDepth() == 0;
    if (ownProgress)
        VLProgressManager::StartProgress(true);
    VLProgressManager::SetProgress(progressCaption, 0);
    // The scene and its pictures replace what stands at their names together.
    LxoWriter writer(QFile::encodeName(path), &materials.pictures);
    bool written = false;
    const auto finish = [&] {
        // A scene cut short by a failed step replaces nothing, and neither do its pictures.
        QString cause;
        if (written) {
            written = writer.Close();
            cause = writer.Error();
            if (written && !materials.pictures.Commit()) {
                written = false;
                cause = materials.pictures.Error();
            }
        } else {
            written = false;
            writer.Discard();
        }
        if (!written)
            materials.pictures.Discard();
        if (!written && outcome != nullptr)
            outcome->failure =
                QCoreApplication::translate("ExportLxo", "Failed to export %1.").arg(QDir::toNativeSeparators(path)) +
                (cause.isEmpty() ? QString() : QLatin1Char('\n') + cause);
        if (written && outcome != nullptr) {
            outcome->written << path << materials.writtenPictures;
            outcome->notes << materials.notes;
        }
        if (ownProgress)
            VLProgressManager::EndProgress();
        return written;
    };
    if (!writer.HasFile())
        return finish();
    VLProgressManager::SetProgress(progressCaption, 10);
    if (WriteLxoHeader(writer) != 0)
        return finish();

    std::vector<std::unique_ptr<LxoMaterialInfo>> defaults;
    // A piece's positions and its triangles come from the same mesh: the render shape (1), whose
    // material meshes index its vertices, or the simulated mesh (0), which the piece's triangles do.
    const int geometry = renderShapes == 1 ? 1 : 0;
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        if (shapes[k] == nullptr)
            continue;
        const MatShape& shape = *shapes[k];
        Pattern* model = ModelElementOf(shape);
        const auto* button = dynamic_cast<const ButtonHead*>(model);
        const bool modelTriangles = button != nullptr || (model != nullptr && geometry == 0);
        std::vector<float> positions;
        std::vector<float> normals;
        std::vector<float> texCoords;
        std::uint32_t vertexCount = 0;
        const std::size_t parts = shape.matMeshes.size();
        for (std::size_t z = 0; z < parts; ++z) {
            if (shape.matMeshes[z] == nullptr)
                continue;
            const Material* material = materialOf(shape, z);
            LxoMaterialInfo* record = nullptr;
            if (material != nullptr) {
                record = MakeLxoMaterial(*material, folder, materials);
            } else {
                auto fallback = std::make_unique<LxoMaterialInfo>();
                InitLxoMaterialInfo(*fallback,
                                    QByteArray("Material") +
                                        QByteArray::number(qint64(defaults.size())).rightJustified(5, '0'),
                                    vec3(0.85f, 0.85f, 0.85f));
                record = fallback.get();
                defaults.push_back(std::move(fallback));
            }
            if (z == 0) {
                if (model != nullptr) {
                    vertexCount = MeshExport::AppendLxoVertexPositions(shape, positions, geometry, scale);
                    MeshExport::AppendLxoVertexNormals(shape, normals, geometry);
                    MeshExport::AppendLxoVertexTexCoords(shape, texCoords, geometry);
                } else {
                    vertexCount = MeshExport::AppendLxoShapePositions(shape, positions, scale);
                    MeshExport::AppendLxoShapeNormals(shape, normals);
                    MeshExport::AppendLxoShapeTexCoords(shape, texCoords);
                }
            }
            std::vector<std::uint32_t> triangles;
            if (modelTriangles)
                MeshExport::AppendLxoTriangles(shape, triangles);
            else
                MeshExport::AppendLxoShapeTriangles(shape, triangles, int(z));
            // Arrays that do not line up would make the renderer read past them: such a shape is
            // left out.
            const bool consistent = vlAssert(
                normals.size() == positions.size() &&
                    (texCoords.empty() || texCoords.size() / 2 == positions.size() / 3) && triangles.size() % 3 == 0 &&
                    std::all_of(triangles.begin(), triangles.end(),
                                [vertexCount](std::uint32_t v) { return v < vertexCount; }),
                __FILE__, __LINE__);
            if (!consistent)
                break;
            if (!positions.empty() && !triangles.empty()) {
                LxoMeshInfo mesh;
                mesh.positions = positions.data();
                mesh.normals = normals.data();
                mesh.textureCoordinates = texCoords.empty() ? nullptr : texCoords.data();
                mesh.vertexCount = static_cast<std::int32_t>(vertexCount);
                mesh.triangles = triangles.data();
                mesh.triangleCount = static_cast<std::int32_t>(triangles.size() / 3);
                mesh.material = record;
                if (WriteLxoMesh(writer, mesh) != 0)
                    return finish();
            }
            VLProgressManager::SetProgress(
                progressCaption, static_cast<int>(10.f + 80.f * (static_cast<float>(k) + float(z + 1) / float(parts)) /
                                                             static_cast<float>(shapes.size())));
        }
    }
    VLProgressManager::SetProgress(progressCaption, 90);

    std::vector<Light*> lights;
    if (view != nullptr)
        view->CollectLights(lights);
    LxoLightInfo previous;
    int directionalCount = 0;
    int pointCount = 0;
    std::uint32_t sunId = 0;
    for (const Light* light : lights) {
        if (light == nullptr)
            continue;
        const LxoLightInfo record = LightRecord(*light, directionalCount, pointCount, previous);
        std::uint32_t id = 0;
        if (WriteLxoLight(writer, record, &id) != 0)
            return finish();
        if (record.type == 4)
            sunId = id;
    }

    VLProgressManager::SetProgress(progressCaption, 93);
    LxoRenderInfo render;
    InitLxoRenderInfo(render);
    render.environmentFlags = (render.environmentFlags & ~7u) | 4u;
    render.zenithColour = vec3(0.55f, 0.55f, 0.55f);
    render.nadirColour = render.skyColour = render.groundColour = vec3(0.94f, 0.94f, 0.94f);
    render.skyExponent = 2.f;
    render.groundExponent = 2.f;
    render.renderFlags &= ~LxoRenderInfo::kIrradianceCaching;

    VLProgressManager::SetProgress(progressCaption, 95);
    LxoCameraInfo record;
    const bool orthographic =
        camera.projectionMode != Camera::Perspective && camera.projectionMode != Camera::OffCentreFrustum;
    record.projection = orthographic ? 1 : 0;
    record.position = camera.GetEye();
    record.rotation = camera.GetViewAngles();
    const vec3 toCentre = camera.viewCentre - record.position;
    record.focusDistance =
        1.4f * std::sqrt(toCentre.x * toCentre.x + toCentre.y * toCentre.y + toCentre.z * toCentre.z);
    record.focalLength = 0.05f;
    record.apertureWidth = 0.036f;
    record.apertureHeight = 0.036f;
    record.fStop = 4.f;
    std::uint32_t cameraId = 0;
    if (WriteLxoCamera(writer, record, camera.GetName().toLocal8Bit(), &cameraId) != 0)
        return finish();

    VLProgressManager::SetProgress(progressCaption, 97);
    if (WriteLxoRenderSetup(writer, render, cameraId, sunId) != 0)
        return finish();
    VLProgressManager::SetProgress(progressCaption + QCoreApplication::translate("ExportLxo", "Complete"), 100);
    written = true;
    return finish();
}

} // namespace Velira
