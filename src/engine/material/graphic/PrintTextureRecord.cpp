/*
 * Saves a graphic to a garment file, reads it back from several generations of the format and
 * exports it as XML. Write and the binary reader have to agree field by field: fabric part, shape,
 * then texture size, coordinates, triangles, bindings and face. Read picks the text or the binary
 * reader by file version and then derives what the record does not hold, such as width and height.
 * ReadMeshPart checks its values in locals before it changes the graphic, while the text reader
 * fills the graphic as it goes. A result of false means that the record is damaged.
 */
#include "engine/core/Services.h"
#include "engine/material/graphic/PrintTexture.h"

#include "engine/core/util/BinaryRecord.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/TrianglePoint.h"

#include <QtCore/QXmlStreamWriter>

#include <memory>

namespace Velira {

namespace detail_print_texture_record {

using BinaryRecord::Fits;

// The smallest text a number of the old record takes: one character and its separator.
constexpr quint64 kTextNumberBytes = 2;

// The texture of a binding as the old text record lists it.
bool ReadTextBinding(FILE* stream, TrianglePoint& point)
{
    // Only a binding with all seven numbers counts; the blank at the end of the format skips the
    // separator before the next one.
    return std::fscanf(stream, "%d %d %d %d %f %f %f ", &point.first, &point.vertices[0], &point.vertices[1],
                       &point.vertices[2], &point.weights[0], &point.weights[1], &point.weights[2]) == 7;
}

bool IndicesBelow(const std::vector<quint32>& indices, quint32 vertexCount)
{
    // An empty list passes, even against a vertex count of 0.
    for (quint32 index : indices) {
        if (index >= vertexCount)
            return false;
    }
    return true;
}

QString Number(double value)
{
    // Six significant digits with a point in every locale: 1234.5678 is written as 1234.57.
    return QString::number(value, 'g', 6);
}

} // namespace detail_print_texture_record

using namespace detail_print_texture_record;

void PrintTexture::Write(FILE* stream)
{
    using BinaryRecord::Write;
    // The calls to Write without a qualifier below are BinaryRecord's, brought in by the using
    // line; the member of that name would otherwise hide them.
    WriteFabricPart(stream);
    Shape2D::Write(stream);
    const vec2 size = GetTextureSize(0);
    Write(stream, size.x);
    Write(stream, size.y);
    Write(stream, vertexCount);
    // The reader expects exactly vertexCount pairs, so missing coordinates are written as (0, 0)
    // to keep the fields after them in place.
    for (quint32 i = 0; i < vertexCount; ++i) {
        const vec2 uv = i < textureCoordinates.size() ? textureCoordinates[i] : vec2();
        Write(stream, uv.x);
        Write(stream, uv.y);
    }
    const quint32 indexCount = 3 * triangleCount;
    Write(stream, triangleCount);
    // Missing indices are filled up with 0 for the same reason.
    for (quint32 i = 0; i < indexCount; ++i)
        Write(stream, i < triangles.size() ? triangles[i] : quint32(0));
    // The bindings carry a count of their own, which the reader does not compare with the vertex
    // count.
    Write(stream, quint32(vertexPlacements.size()));
    for (const VertexPlacement& placement : vertexPlacements)
        Write(stream, TrianglePoint::FromPlacement(placement));
    // The face has to stay last: the reader looks for it there from version 216 on.
    Write(stream, face);
}

bool PrintTexture::Read(FILE* stream, unsigned int fileVersion, Pattern* pattern, const QString& folder, int fabricBase,
                        int baseIndex)
{
    const bool read = fileVersion < 50 ? ReadTextRecord(stream, fileVersion, pattern, folder)
                                       : ReadBinaryRecord(stream, fileVersion, pattern, folder, fabricBase, baseIndex);
    if (!read)
        return false;
    Texture* base = GetBaseTexture();
    if (fileVersion <= 201 && base != nullptr) {
        // Old files kept the placement in the texture itself.
        grainAngle = NormalizeAngle(base->m_Angle);
        if (grainAngle < 0.f)
            grainAngle += 360.f;
        textureOrigin = vec2(base->m_OffsetU, base->m_OffsetV);
    }
    // The record holds no size, so it is taken from the outline and relies on the order of the
    // corners. Points (-30, -20), (30, -20) and (30, 20) give 60 x 40.
    if (m_PointList.size() >= 3) {
        width = m_PointList[1]->position.x - m_PointList[0]->position.x;
        height = m_PointList[2]->position.y - m_PointList[1]->position.y;
    }
    // Needs the width and height computed just above; for these versions they replace the texture
    // size read from the file.
    if (fileVersion <= 57 && base != nullptr) {
        base->m_Width = width;
        base->m_Height = height;
    }
    // The colour comes from the appearance settings, whatever the reading left in the field.
    m_Color = AppearanceRgb(QStringLiteral("PrintTextureColor"));
    return true;
}

PrintTexture* PrintTexture::ReadNew(FILE* stream, unsigned int fileVersion, Pattern& pattern,
                                    const IPatternItems::GraphicRecordBases& bases)
{
    // The pointer frees the half-read graphic when the record is damaged; release hands a good one
    // to the caller.
    auto graphic = std::make_unique<PrintTexture>(false);
    if (!graphic->Read(stream, fileVersion, &pattern, bases.folder, bases.fabricBase, bases.indexBase))
        return nullptr;
    // Set after the reading, so that nothing in the record can undo it.
    if (graphic->fabric != nullptr)
        graphic->fabric->lockAspectRatio = true;
    return graphic.release();
}

bool PrintTexture::ReadBinaryRecord(FILE* stream, unsigned int fileVersion, Pattern* pattern, const QString& folder,
                                    int fabricBase, int baseIndex)
{
    qint32 fabricIndex = -1;
    if (fileVersion > 210) {
        if (!ReadFabricPart(stream, fileVersion, folder, fabricIndex, false))
            return false;
    } else if (fileVersion >= 202) {
        if (!ReadFabricPart(stream, fileVersion, folder, fabricIndex, true))
            return false;
        // A fabric index that names no fabric of the library leaves the graphic its own fresh fabric.
        const IPatternLibrary* library = Services::Get<IPatternLibrary>();
        // The index counts from the file's first fabric: with 12 fabrics in the library before the
        // file, index 3 means library fabric 15.
        Fabric* named = library != nullptr ? library->GetFabric(fabricBase + fabricIndex) : nullptr;
        // The last test keeps a fabric from being copied onto itself.
        if (named != nullptr && fabric != nullptr && named != fabric) {
            named->lockAspectRatio = true;
            fabric->CopyFrom(*named, 1);
        }
    }
    // Comes after the fabric part, in the order in which Write puts them.
    if (!Shape2D::Read(stream, fileVersion, pattern, folder, baseIndex))
        return false;
    // These versions have no fabric part; the front material stands after the shape, so it can be
    // read only now.
    if (fileVersion < 202) {
        Material* front = fabric != nullptr ? fabric->GetMaterial(0) : nullptr;
        if (front == nullptr)
            return false;
        // Clears the material the constructor set up, so that nothing of it mixes with what is
        // read.
        front->ReleaseTextures();
        front->InitializeDefaults();
        if (!front->ReadBinary(stream, folder, fileVersion))
            return false;
    }
    return ReadMeshPart(stream, fileVersion);
}

bool PrintTexture::ReadMeshPart(FILE* stream, unsigned int fileVersion)
{
    using BinaryRecord::Read;
    float size[2] = {1.f, 1.f};
    quint32 count = 0;
    // The count is checked against the stream before memory is reserved for it, so a damaged count
    // does not lead to a huge allocation. The same holds for the indices and bindings below.
    if (!Read(stream, size[0]) || !Read(stream, size[1]) || !Read(stream, count) ||
        !Fits(stream, count, 2 * sizeof(float)))
        return false;
    std::vector<vec2> coordinates(count);
    for (vec2& uv : coordinates) {
        // The coordinates become the mesh's, whose record refuses values that are not finite.
        if (!Read(stream, uv.x) || !Read(stream, uv.y) || !IsFinite(uv))
            return false;
    }
    quint32 storedTriangles = 0;
    if (!Read(stream, storedTriangles))
        return false;
    // Up to version 57 the record counted indices.
    const quint64 indexCount = fileVersion <= 57 ? storedTriangles : 3 * quint64(storedTriangles);
    // The product was formed in 64 bits, since three times a large 32-bit count would wrap round
    // and could pass this check. A stored 12 means 12 indices in version 57 but 36 in version 58.
    if (!Fits(stream, indexCount, sizeof(quint32)))
        return false;
    std::vector<quint32> indices(indexCount);
    for (quint32& index : indices) {
        if (!Read(stream, index))
            return false;
    }
    quint32 bindingCount = 0;
    if (!Read(stream, bindingCount) || !Fits(stream, bindingCount, sizeof(TrianglePoint)))
        return false;
    std::vector<VertexPlacement> bindings(bindingCount);
    for (VertexPlacement& binding : bindings) {
        TrianglePoint point;
        if (!Read(stream, point))
            return false;
        binding = point.ToPlacement();
    }
    // Files before version 216 name no face, and their graphics count as printed on the front.
    qint32 printedFace = kFrontFace;
    if (fileVersion >= 216 && !Read(stream, printedFace))
        return false;
    // Both, front or back: the drawing of the graphic on the cloth knows no other face, so a file
    // naming one is damaged.
    if (printedFace < kBothFaces || printedFace > kBackFace)
        return false;
    // Drops an incomplete last triangle: 14 indices become 12.
    indices.resize(indices.size() / 3 * 3);
    if (!IndicesBelow(indices, count))
        return false;
    // The quads came with the fabric part's mesh and stay: they must name vertices this mesh has,
    // or the graphic would be saved as a record no reader takes back.
    if (!IndicesBelow(quads, count))
        return false;

    // The first change to the graphic in this method: every check has passed, so a damaged mesh
    // part leaves the mesh as it was. A borrowed fabric belongs to others, so its texture size is
    // left alone.
    if (Texture* base = GetBaseTexture(); base != nullptr && !isFabricBorrowed) {
        base->m_Width = size[0];
        base->m_Height = size[1];
    }
    vertexCount = count;
    // Positions of the right number are kept; otherwise zeros make the array as long as
    // vertexCount.
    if (positions.size() != count)
        positions.assign(count, vec2());
    triangleCount = quint32(indices.size() / 3);
    triangles = std::move(indices);
    vertexPlacements = std::move(bindings);
    face = printedFace;
    // Older files hold coordinates too, and these were read above to move the stream on, but they
    // are computed anew here. That needs vertexCount and positions to be set already.
    if (fileVersion > 226) {
        textureCoordinates = std::move(coordinates);
    } else {
        int option = 0;
        UpdateTextureCoordinates(option);
    }
    return true;
}

bool PrintTexture::ReadTextRecord(FILE* stream, unsigned int fileVersion, Pattern* pattern, const QString& folder)
{
    ClearContents();
    m_Pattern = pattern;
    // The fields are read in a lambda so that every failure comes out at one place and the
    // hand-over of points and lines below still runs.
    const auto readFields = [&]() {
        int flag = 0;
        if (std::fscanf(stream, "IsHole: %d\n", &flag) != 1)
            return false;
        m_IsHole = flag != 0;
        if (fileVersion > 42) {
            if (std::fscanf(stream, "Folded: %d\n", &flag) != 1)
                return false;
            m_RenderFold = flag != 0;
        }
        if (fileVersion > 48) {
            Material* front = fabric != nullptr ? fabric->GetMaterial(0) : nullptr;
            if (front == nullptr)
                return false;
            front->ReleaseTextures();
            front->InitializeDefaults();
            float initialSize[2] = {0.f, 0.f};
            int count = 0;
            if (!front->ReadBinary(stream, folder, fileVersion) ||
                std::fscanf(stream, "InitTextureSize: %f %f\n", &initialSize[0], &initialSize[1]) != 2 ||
                std::fscanf(stream, "VertexCount: %d\n", &count) != 1 || count < 0 ||
                !Fits(stream, 2 * quint64(count), kTextNumberBytes))
                return false;
            // The stored coordinates are read only to get past them; UpdateTextureCoordinates
            // computes new ones at the end.
            for (int i = 0; i < count; ++i) {
                float dropped[2];
                if (std::fscanf(stream, "%f %f ", &dropped[0], &dropped[1]) != 2)
                    return false;
            }
            vertexCount = quint32(count);
            int indexCount = 0;
            if (std::fscanf(stream, "\nIndexCount: %d\n", &indexCount) != 1 || indexCount < 0 ||
                !Fits(stream, quint64(indexCount), kTextNumberBytes))
                return false;
            std::vector<quint32> indices(static_cast<std::size_t>(indexCount));
            for (quint32& index : indices) {
                int value = 0;
                // Numbers are read as signed and refused below zero, because -1 turned into a
                // quint32 would become 4294967295.
                if (std::fscanf(stream, "%d ", &value) != 1 || value < 0)
                    return false;
                index = quint32(value);
            }
            indices.resize(indices.size() / 3 * 3);
            if (!IndicesBelow(indices, vertexCount))
                return false;
            triangleCount = quint32(indices.size() / 3);
            triangles = std::move(indices);
            int bindingCount = 0;
            // A binding has seven numbers of at least two bytes each, so ten bindings need 140
            // bytes of stream.
            if (std::fscanf(stream, "\nTrianglePointListSize: %d\n", &bindingCount) != 1 || bindingCount < 0 ||
                !Fits(stream, 7 * quint64(bindingCount), kTextNumberBytes))
                return false;
            vertexPlacements.clear();
            for (int i = 0; i < bindingCount; ++i) {
                TrianglePoint point;
                if (!ReadTextBinding(stream, point))
                    return false;
                vertexPlacements.push_back(point.ToPlacement());
            }
            // Only skips white space before the matrix; nothing is converted, so the result tells
            // nothing.
            std::fscanf(stream, "\n");
        }
        // The order is that of the file, and the lines come last because they are read against the
        // points. The first failure stops the rest.
        return ReadMatrix(stream, fileVersion) && m_PointList.Read(stream, fileVersion, pattern) &&
               m_LineList.Read(stream, fileVersion, m_PointList, pattern != nullptr ? pattern->id : 0);
    };
    const bool read = readFields();
    // What was read belongs to the shape even when the record breaks off.
    m_OwnedPointList.assign(m_PointList.begin(), m_PointList.end());
    // The owned lists hold the same points and lines as the working lists but are marked as the
    // owner of them, so a broken record does not leak what it had already read.
    m_OwnedPointList.owning = true;
    m_OwnedLineList = m_LineList;
    m_OwnedLineList.owning = true;
    // The text record holds no positions. Zeros keep the array as long as vertexCount until
    // MapOntoPattern cuts the mesh anew.
    positions.assign(vertexCount, vec2());
    if (!read)
        return false;
    int option = 0;
    UpdateTextureCoordinates(option);
    // The lines rebuild their points before their parameters are updated, and the bounds are taken
    // from the finished outline.
    m_LineList.RebuildAllPoints();
    m_LineList.UpdateParameters(GetGlobalMatrix());
    UpdateBounds(true);
    m_IsDummy = true;
    return true;
}

void PrintTexture::WriteXML(QXmlStreamWriter& writer)
{
    // QXmlStreamWriter accepts attributes only before the element has any content, so all of them
    // are written before the outline.
    writer.writeStartElement(QStringLiteral("OverlayTexture"));
    writer.writeAttribute(QStringLiteral("GID"), QString::number(GetGID().patternGID));
    WritePacxMatrix(writer);
    Material* front = GetMaterial(0);
    // Without a base texture the placement, scale, angle and path are left out, and the element
    // holds only the identifier, the matrix and the outline.
    if (const Texture* base = front != nullptr ? front->FindTexture(Texture::kBaseTexture) : nullptr) {
        writer.writeAttribute(QStringLiteral("TranslationX"), Number(textureOrigin.x));
        writer.writeAttribute(QStringLiteral("TranslationY"), Number(textureOrigin.y));
        writer.writeAttribute(QStringLiteral("ScaleX"), Number(base->m_Width));
        writer.writeAttribute(QStringLiteral("ScaleY"), Number(base->m_Height));
        writer.writeAttribute(QStringLiteral("Angle"), Number(grainAngle));
        writer.writeAttribute(QStringLiteral("Path"), base->GetImagePath());
    }
    // The outline as every shape of the interchange file writes it.
    WriteXml(writer, false);
    writer.writeEndElement();
}

} // namespace Velira
