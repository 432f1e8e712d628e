/*
 * Reads an input as an LXO file in two ways: through a Reader that takes every callback and counts
 * the bytes it is given, and as a material template imported into a new scene. Run compares the
 * two results with each other and the count with the input's size. WriteSeeds makes two files with
 * the program's writers, one item by item through the chunk classes and one through the scene
 * functions the exporter uses. All files lie in a temporary folder that goes away with its object.
 */
#include "FuzzTarget.h"

#include "engine/renderlink/LxoItems.h"
#include "engine/renderlink/LxoMaterialItems.h"
#include "engine/renderlink/LxoReader.h"
#include "engine/renderlink/LxoScene.h"
#include "engine/renderlink/LxoTemplateImport.h"
#include "engine/renderlink/LxoWriter.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Velira;

namespace VeliraFuzz {

namespace LxoFileTarget {
namespace {

constexpr const char* kTarget = "lxo_file";

// Decodes every chunk and sub-chunk kind the reader knows; the callbacks look at what they are given.
class Reader : public LxoReader
{
public:
    using LxoReader::LxoReader;
    // Total of the bytes handed to the callbacks, which Run holds against the size of the input.
    std::size_t seen = 0;

protected:
    std::uint32_t OnItemBegin(const QByteArray& type, const QByteArray& name, std::uint32_t) override
    {
        // The longest text allowed is one less than the capacity.
        if (type.size() > kTypeCapacity - 1 || name.size() > kTextCapacity - 1)
            OracleFailed(kTarget, "a text longer than its buffer was kept");
        // Only the type is counted here, not the name.
        seen += std::size_t(type.size());
        return 0;
    }
    std::uint32_t OnCHNC(const QByteArray&, const QByteArray&, const QByteArray& bytes) override
    {
        seen += std::size_t(bytes.size());
        return 0;
    }
    std::uint32_t OnPAKG(const QByteArray&, const QByteArray& bytes) override
    {
        seen += std::size_t(bytes.size());
        return 0;
    }
    std::uint32_t OnPRVW(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, const QByteArray& bytes) override
    {
        seen += std::size_t(bytes.size());
        return 0;
    }
    std::uint32_t OnCHNL(const QByteArray&, std::uint32_t, const LxoValue& value, const QByteArray& bytes) override
    {
        // The raw bytes and the decoded text both count towards the total.
        seen += std::size_t(bytes.size() + value.text.size());
        return 0;
    }
};

bool Run(const std::uint8_t* data, std::size_t size)
{
    // Declared first and so destroyed last, after the reader and the writer whose files lie in it.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.lxo"));
    {
        // The inner block closes the file, which writes out what is still buffered, before the
        // reader opens it by its path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    Reader reader(QFile::encodeName(path));
    const std::uint32_t result = reader.ReadFile();
    // Damaged input may well end in kReadFailed or kBadType; only a result outside these three is
    // reported.
    if (result != LxoReader::kOk && result != LxoReader::kReadFailed && result != LxoReader::kBadType)
        OracleFailed(kTarget, "a result the reader does not give");
    // For an input of 100 bytes a total of 100 still passes and 101 is reported: a length field in
    // the file must not yield more data than there is.
    if (reader.seen > size)
        OracleFailed(kTarget, "more bytes handed out than the file holds");

    // The same bytes as a material template copied into a scene, once per UV map when it projects
    // by UV.
    LxoMaterialInfo material;
    material.name = "Fuzz";
    material.uvSetCount = 2;
    material.templatePath = QFile::encodeName(path);
    // The copy goes to a second file, as the input is still needed as the template.
    LxoWriter scene(QFile::encodeName(folder.filePath(QStringLiteral("scene.lxo"))));
    LxoFileChunk(scene).Write();
    const std::uint32_t imported = ImportMaterialTemplate(scene, material);
    scene.Close();
    // The import is judged only when the reader got through the whole file. After a kBadType from
    // the reader, whatever the import returns is let through.
    if (result == LxoReader::kOk && imported != LxoReader::kOk && imported != LxoReader::kReadFailed &&
        imported != LxoReader::kBadType)
        OracleFailed(kTarget, "a template the reader reads fails to copy for another reason");
    // The reader alone decides whether the input counts as accepted; a refused import does not
    // change that.
    return result == LxoReader::kOk;
}

// A scene of every item kind our writers make, with an envelope and a gradient; the import reads it
// as a template too.
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("seed.lxo")));
    {
        LxoWriter writer(path);
        LxoFileChunk(writer).Write();
        LxoVersionChunk(writer).Write();
        // Set before the tags chunk is written, since that chunk gets its tags from the writer
        // alone.
        writer.tags["Front"] = 0;
        LxoTagsChunk(writer).Write();
        LxoChannelNamesChunk(writer).Write();
        LxoSceneItemChunk(writer).WriteSceneItem();
        LxoRenderInfo render;
        LxoCameraInfo camera;
        LxoCameraItemChunk(writer).WriteCamera(camera, "Camera");
        LxoRotationItemChunk(writer).WriteRotation(2, {0.1f, 0.2f, 0.3f}, "Camera");
        LxoPolyRenderItemChunk(writer).WritePolyRender(render, 2);
        // Taken right after the render item, before further items are written; the shader and the
        // mask below are given it.
        writer.renderItemId = writer.itemCounter;
        LxoRenderOutputItemChunk(writer).WriteRenderOutput(render, "Final Color", "shade.color");
        LxoShaderItemChunk(writer).WriteShader("DefaultShader", writer.renderItemId, 1, &render.shader);
        LxoEnvironmentItemChunk(writer).WriteEnvironment(render);
        LxoGradientEnvironmentItemChunk(writer).WriteFourColorGradient(7, {1, 1, 1}, {0, 0, 0}, {0.5f, 0.5f, 1},
                                                                       {0.2f, 0.2f, 0.2f}, 2.f, 3.f);
        LxoMaterialInfo material;
        material.name = "Denim";
        LxoMaskItemChunk(writer).WriteMask("Denim", writer.renderItemId, 2);
        LxoMaterialItemChunk(writer).WriteMaterial(material, writer.itemCounter);
        LxoTextureLayer layer;
        // The image map below refers to its picture by this id, so the clip has to be there first.
        layer.clipId = FindOrAddClip(writer, "/textures/denim.png");
        LxoTextureLocatorItemChunk(writer).WriteTextureLocator(0, 0, 1, "Denim_uv1");
        LxoImageMapItemChunk(writer).WriteImageMap(layer, 10, 0, writer.itemCounter);
        LxoLightInfo light;
        light.type = 6;
        light.name = "Sun";
        LxoLightMaterialItemChunk(writer).WriteLightMaterial("Mat-Sun", light);
        LxoLightItemChunk(writer).WriteLight(light);
        const float vertices[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        const std::uint32_t triangle[] = {0, 1, 2};
        Lxo3dGroupChunk(writer).Write();
        // The counts are those of the arrays above: 9 floats make 3 vertices, and 3 corners make 1
        // triangle. Keep them in step, as the writers get bare pointers.
        Lxo3dSurfaceChunk(writer).WriteSurfaceInfo(3, 1);
        LxoVertexChunk(writer).WriteVertices(vertices, 3);
        LxoTrianglesChunk(writer).WriteTriangles(triangle, 1);
        LxoSurfaceItemChunk(writer).WriteSurfaceItem(1, 0, 0);
        // Key frames of an envelope, laid out as the template files hold them.
        const QByteArray key = QByteArray("KEY ", 4) + QByteArray::fromHex("00083f8000003f000000");
        LxoEnvelopeChunk(writer).WriteEnvelope(0, 0, key);
        // Closed before the file is opened again below to be read as the seed.
        writer.Close();
    }
    QFile file(QFile::decodeName(path));
    // A file that can't be opened is left out, and the second scene is still made.
    if (file.open(QIODevice::ReadOnly))
        seeds.push_back(file.readAll());

    // A whole scene as the exporter writes one.
    const QByteArray scenePath = QFile::encodeName(folder.filePath(QStringLiteral("scene.lxo")));
    {
        LxoWriter writer(scenePath);
        WriteLxoHeader(writer);
        LxoMaterialInfo material;
        InitLxoMaterialInfo(material, "Cotton", {0.8f, 0.7f, 0.6f});
        LxoTextureLayer image;
        image.imagePath = "/textures/cotton.png";
        image.projection = 1;
        material.layers.push_back(image);
        const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        const float uv[] = {0, 0, 1, 0, 0, 1};
        const std::uint32_t triangle[] = {0, 1, 2};
        LxoMeshInfo mesh;
        mesh.positions = positions;
        // The positions serve as normals too: both need three floats a vertex.
        mesh.normals = positions;
        mesh.textureCoordinates = uv;
        mesh.vertexCount = 3;
        mesh.triangles = triangle;
        mesh.triangleCount = 1;
        // The mesh only points at the arrays and the material, which must therefore live until
        // both writes are done.
        mesh.material = &material;
        WriteLxoMesh(writer, mesh);
        // Written twice so that the seed also holds a second mesh whose material has been met
        // before.
        WriteLxoMesh(writer, mesh);
        LxoLightInfo dome;
        dome.type = 7;
        dome.name = "Dome Light";
        dome.flags = LxoLightInfo::kKeepShadows | LxoLightInfo::kRotation;
        // WriteLxoLight and WriteLxoCamera get the addresses of these ids and the render setup
        // gets their values, so the setup comes last.
        std::uint32_t directional = 0;
        WriteLxoLight(writer, dome, &directional);
        std::uint32_t camera = 0;
        WriteLxoCamera(writer, LxoCameraInfo{}, "Camera", &camera);
        LxoRenderInfo render;
        InitLxoRenderInfo(render);
        // Replaces the lowest three bits by 4 and keeps the others: 0x13 becomes 0x10, then 0x14.
        render.environmentFlags = (render.environmentFlags & ~7u) | 4u;
        WriteLxoRenderSetup(writer, render, camera, directional);
        writer.Close();
    }
    QFile scene(QFile::decodeName(scenePath));
    if (scene.open(QIODevice::ReadOnly))
        seeds.push_back(scene.readAll());
}

} // namespace
} // namespace LxoFileTarget

const Target kLxoFile = {"lxo_file", LxoFileTarget::Run, LxoFileTarget::WriteSeeds};

} // namespace VeliraFuzz
