#include "engine/interchange/ObjLoader.h"

#include "engine/core/Assert.h"
#include "engine/core/Messages.h"
#include "engine/core/StringRecord.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/math/CoordinateBound.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/interchange/MeshAxes.h"
#include "engine/interchange/MeshFileStream.h"
#include "engine/scene/shape/MeshImportOptions.h"
#include "engine/tools/TriangleMeshRecord.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Velira {

namespace ObjLoaderDetail {

using namespace MeshFileStream;

QString Tr(const char* text)
{
    return QCoreApplication::translate("ObjLoader", text);
}

void ReportProgress(int percentage)
{
    VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("ObjLoader", "Loading OBJ")), percentage);
}

enum class Keyword
{
    End,
    SkipLine, // comments and unknown words
    Vertex,
    Normal,
    TexCoord,
    Face,
    Group,
    MaterialLibrary,
    MaterialUse,
};

// The keyword of a word that starts with c.
Keyword KeywordOf(std::FILE* file, int c)
{
    switch (c) {
    case 'v':
        // "v " and "vp" alike are vertices; a line end after a lone "v" still ends the line.
        return PickKeyword(file, "nt", {Keyword::Normal, Keyword::TexCoord}, Keyword::Vertex);
    case 'f':
        return Keyword::Face;
    case 'g':
        return Keyword::Group;
    case 'm':
        return Expect(file, "tllib") ? Keyword::MaterialLibrary : Keyword::SkipLine;
    case 'u':
        return Expect(file, "semtl") ? Keyword::MaterialUse : Keyword::SkipLine;
    default:
        return Keyword::SkipLine;
    }
}

Keyword NextKeyword(std::FILE* file)
{
    return MeshFileStream::NextKeyword<Keyword>(file, [file](int c) { return KeywordOf(file, c); });
}

// The file index of an element turned into a position in its array: negative indices count back
// from the elements read so far, the others from 1. Anything outside the arrays stays outside
// (-1) for the index check after the read.
std::int32_t ResolveIndex(long long index, std::size_t countSoFar)
{
    const long long resolved = index < 0 ? static_cast<long long>(countSoFar) + index : index - 1;
    if (resolved < 0 || resolved > std::numeric_limits<std::int32_t>::max())
        return -1;
    return static_cast<std::int32_t>(resolved);
}

// Reads a whole number as "%d" would (blanks, a sign, digits) and moves past it; false, leaving at
// where it was, when no digit follows. A number of more digits than any index has is held at the
// largest value: it names no element, where "%d" would wrap it onto one (4294967299 onto 3).
bool ReadIndexNumber(const char*& at, long long& value)
{
    const char* c = at;
    while (std::isspace(static_cast<unsigned char>(*c)))
        ++c;
    const bool negative = *c == '-';
    if (*c == '-' || *c == '+')
        ++c;
    if (!std::isdigit(static_cast<unsigned char>(*c)))
        return false;
    constexpr long long kHeld = std::numeric_limits<long long>::max() / 10;
    long long magnitude = 0;
    for (; std::isdigit(static_cast<unsigned char>(*c)); ++c)
        magnitude = magnitude >= kHeld ? kHeld : magnitude * 10 + (*c - '0');
    value = negative ? -magnitude : magnitude;
    at = c;
    return true;
}

// The forms of a face corner, tried in this order: "p/t/n", "p//n", "p/t", "p"; 0 when the token
// starts with none. Anything after the form is ignored.
int ReadCorner(const char* token, long long& p, long long& t, long long& n)
{
    const auto number = [](const char* at, long long& value) { return ReadIndexNumber(at, value) ? at : nullptr; };
    const char* afterP = number(token, p);
    if (afterP == nullptr)
        return 0;
    if (*afterP == '/') {
        if (const char* afterT = number(afterP + 1, t)) {
            if (*afterT == '/' && number(afterT + 1, n) != nullptr)
                return 1;
            return 3;
        }
        if (afterP[1] == '/' && number(afterP + 2, n) != nullptr)
            return 2;
    }
    return 4;
}

// Skips the blanks before the next corner of a face line; true when the line (or the file) ended
// there, its line ends consumed. A face line's trailing blank must not make the next line's first
// word a corner of the face, nor let that line be skipped with the face's rest.
bool FaceLineEnded(std::FILE* file)
{
    int c = std::getc(file);
    while (c == ' ' || c == '\t' || c == '\v' || c == '\f')
        c = std::getc(file);
    if (c == EOF)
        return true;
    if (!IsLineEnd(c)) {
        std::ungetc(c, file);
        return false;
    }
    while ((c = std::getc(file)) != EOF && IsLineEnd(c)) {
    }
    if (c != EOF)
        std::ungetc(c, file);
    return true;
}

class ObjReader
{
public:
    ObjReader(ObjLoader& out, std::FILE* file, float scale, bool loadMaterials, bool detectUnits,
              std::array<int, 3> axes, std::array<bool, 3> negate, bool simulationMode, const QString& objPath)
        : out(out), file(file), scale(scale), loadMaterials(loadMaterials), detectUnits(detectUnits), axes(axes),
          negate(negate), simulationMode(simulationMode)
    {
        folder = QFileInfo(objPath).path() + QLatin1Char('/');
    }

    void Read()
    {
        const long size = SizeOf(file);
        for (unsigned step = 0;; ++step) {
            if (step % 200 == 0 && !simulationMode) {
                const long at = std::ftell(file);
                ReportProgress(size > 0 ? static_cast<int>(static_cast<double>(at) / size * 80.0) : 0);
            }
            const Keyword keyword = NextKeyword(file);
            if (keyword == Keyword::End)
                return;
            switch (keyword) {
            case Keyword::End:
                return;
            case Keyword::SkipLine:
                SkipLine(file);
                lastElement = Element::None;
                break;
            case Keyword::Vertex:
                out.positions.push_back(ReadVector(true));
                break;
            case Keyword::Normal:
                out.normals.push_back(ReadVector(false));
                break;
            case Keyword::TexCoord: {
                float values[2] = {1.0f, 0.0f};
                Note(ReadFloats(file, 2, values, &nonFinite) >= 1);
                out.texCoords.push_back({values[0], values[1]});
                break;
            }
            case Keyword::Face:
                ReadFace();
                break;
            case Keyword::Group:
                ReadGroup();
                lastElement = Element::None;
                break;
            case Keyword::MaterialUse:
                ReadTrimmedLine(file, buffer, kLineBufferSize);
                materialName = QString::fromLocal8Bit(buffer);
                openMesh = false;
                lastElement = Element::None;
                break;
            case Keyword::MaterialLibrary:
                ReadMaterialLibrary();
                lastElement = Element::None;
                break;
            }
        }
    }

    // A number of a vertex, normal or texture line was no finite float.
    bool nonFinite = false;

    // The last line read was a vertex, normal, texture or face line that lacked numbers or corners.
    bool LastElementIncomplete() const { return lastElement == Element::Incomplete; }
    bool LastLineWasElement() const { return lastElement != Element::None; }

private:
    enum class Element
    {
        None,
        Complete,
        Incomplete,
    };
    void Note(bool complete) { lastElement = complete ? Element::Complete : Element::Incomplete; }

    vec3 ReadVector(bool position)
    {
        float values[3] = {1.0f, 0.0f, 0.0f};
        Note(ReadFloats(file, 3, values, &nonFinite) == 3);
        if (position && !detectUnits) {
            for (float& value : values)
                value *= scale;
        }
        vec3 result;
        for (int k = 0; k < 3; ++k) {
            const float value = values[axes[static_cast<std::size_t>(k)]];
            result[k] = negate[static_cast<std::size_t>(k)] ? -value : value;
        }
        return result;
    }

    void ReadFace()
    {
        if (!openMesh) {
            ObjMesh& mesh = out.meshes.emplace_back();
            mesh.materialName = materialName;
            if (simulationMode)
                mesh.role = groupRole;
            openMesh = true;
        }
        ObjMesh& mesh = out.meshes.back();
        std::int32_t corners = 0;
        bool lineEnded = false;
        for (;;) {
            if (FaceLineEnded(file)) {
                lineEnded = true;
                break;
            }
            lineEnded = ReadToken(file, buffer, kLineBufferSize);
            long long p = 0;
            long long t = 0;
            long long n = 0;
            const int form = ReadCorner(buffer, p, t, n);
            if (form == 0)
                break; // the first word that is no corner ends the corners
            mesh.positionIndices.push_back(ResolveIndex(p, out.positions.size()));
            if (form == 1 || form == 3)
                mesh.texCoordIndices.push_back(ResolveIndex(t, out.texCoords.size()));
            if (form == 1 || form == 2)
                mesh.normalIndices.push_back(ResolveIndex(n, out.normals.size()));
            ++corners;
            if (lineEnded)
                break;
        }
        mesh.faceSizes.push_back(corners);
        Note(corners >= 3);
        if (!lineEnded)
            SkipLine(file);
    }

    void ReadGroup()
    {
        if (simulationMode) {
            std::size_t length = 0;
            int c = std::getc(file);
            while (c != EOF && !IsLineEnd(c)) {
                if (length + 1 < kLineBufferSize)
                    buffer[length++] = static_cast<char>(std::toupper(c));
                c = std::getc(file);
            }
            if (c != EOF)
                std::ungetc(c, file);
            buffer[length] = '\0';
            const QByteArray name(buffer);
            groupRole = name == " SIM_MESH" ? SimMesh : name == " SIM_BIND" ? SimBind : Display;
        } else {
            SkipLine(file);
        }
        openMesh = false;
    }

    void ReadMaterialLibrary()
    {
        if (!loadMaterials) {
            SkipLine(file);
            return;
        }
        ReadTrimmedLine(file, buffer, kLineBufferSize);
        QString path = folder + QString::fromLocal8Bit(buffer);
        if (!QFileInfo::exists(path))
            ResolveTopStitchImagePath(path, folder);
        out.materials.Load(path);
    }

    ObjLoader& out;
    std::FILE* file;
    const float scale;
    const bool loadMaterials;
    const bool detectUnits;
    const std::array<int, 3> axes;
    const std::array<bool, 3> negate;
    const bool simulationMode;
    QString folder;
    QString materialName;
    std::int32_t groupRole = Display;
    bool openMesh = false;
    Element lastElement = Element::None;
    char buffer[kLineBufferSize] = {};
};

// What a read took out of a zip archive: the folder made for it and the files in it.
struct Extraction
{
    QString folder;
    QStringList files;
};

// The path of the OBJ file to read: the last OBJ file (suffix "obj", any case) of a zip archive at
// path, none when the archive holds no such file or cannot be extracted, or path itself when it is
// no archive.
QString ObjFileOf(const QString& path, Extraction& extraction)
{
    QString log;
    if (!UnzipToTemporaryFolder(path, extraction.files, extraction.folder, log, true)) {
        extraction = {};
        return log.startsWith(QLatin1String("[uf==0]")) ? path : QString();
    }
    QString objPath;
    for (const QString& file : extraction.files) {
        if (GetFileSuffix(file).compare(QLatin1String("obj"), Qt::CaseInsensitive) == 0)
            objPath = file;
    }
    return objPath;
}

// Whether a map line's text names the file: its name at the end, after a folder or an option.
bool NamesFile(QString map, const QString& fileName)
{
    map.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!map.endsWith(fileName, Qt::CaseInsensitive))
        return false;
    const qsizetype before = map.size() - fileName.size() - 1;
    return before < 0 || map.at(before) == QLatin1Char('/') || map.at(before).isSpace();
}

// Once the OBJ and MTL files are read, nothing of the archive is needed but the pictures the
// materials name, which the materials made from them go on reading by path: everything else goes
// now, rather than staying in the temporary folder until the next start (an archive of thousands of
// empty entries left as many files).
void RemoveUnusedExtraction(const Extraction& extraction, const std::vector<MtlMaterial>& materials)
{
    if (extraction.folder.isEmpty())
        return;
    QStringList kept;
    for (const QString& file : extraction.files) {
        const QString name = QFileInfo(file).fileName();
        const bool named = std::any_of(materials.begin(), materials.end(), [&name](const MtlMaterial& record) {
            return NamesFile(record.ambientMapPath, name) || NamesFile(record.diffuseMapPath, name) ||
                   NamesFile(record.specularMapPath, name) || NamesFile(record.opacityMapPath, name);
        });
        if (named)
            kept << file;
    }
    if (kept.isEmpty()) {
        RemovePath(extraction.folder);
        return;
    }
    for (const QString& file : extraction.files)
        if (!kept.contains(file))
            RemoveFile(file);
}

void ReverseFaces(ObjMesh& mesh)
{
    std::size_t s = 0;
    for (const std::int32_t n : mesh.faceSizes) {
        const auto end = s + static_cast<std::size_t>(n);
        for (std::vector<std::int32_t>* list : {&mesh.positionIndices, &mesh.normalIndices, &mesh.texCoordIndices}) {
            if (end <= list->size())
                std::reverse(list->begin() + static_cast<std::ptrdiff_t>(s),
                             list->begin() + static_cast<std::ptrdiff_t>(end));
        }
        s = end;
    }
}

// Whether the file's last byte is a line end (an empty file has none to miss).
bool EndsWithLineEnd(std::FILE* file)
{
    if (std::fseek(file, 0, SEEK_END) != 0)
        return true;
    const long size = std::ftell(file);
    if (size <= 0 || std::fseek(file, size - 1, SEEK_SET) != 0)
        return true;
    const int last = std::getc(file);
    return last == EOF || IsLineEnd(last);
}

// Whether every index names an element of an array of count.
bool IndicesWithin(const std::vector<std::int32_t>& indices, std::size_t count)
{
    return std::all_of(indices.begin(), indices.end(),
                       [count](std::int32_t index) { return static_cast<std::uint32_t>(index) < count; });
}

} // namespace ObjLoaderDetail

using namespace ObjLoaderDetail;

QString ObjLoader::NotOpenedMessage()
{
    return Tr(QT_TRANSLATE_NOOP("ObjLoader",
                                "Failed to load the OBJ file. It cannot be opened, or the archive holds no OBJ file."));
}

ObjLoader::ObjLoader(const QString& path, float scale, bool loadMaterials, bool detectUnits, int axisX, int axisY,
                     int axisZ, bool negateX, bool negateY, bool negateZ, bool simulationMode)
{
    const std::array<int, 3> axes{axisX, axisY, axisZ};
    const std::array<bool, 3> negate{negateX, negateY, negateZ};
    if (!IsAxisPermutation(axes))
        return;
    Extraction extraction;
    const QString objPath = ObjFileOf(path, extraction);
    // The materials of a model that did not load make nothing of their pictures.
    const auto removeExtraction = qScopeGuard([this, &extraction] {
        RemoveUnusedExtraction(extraction, loaded ? materials.materials : std::vector<MtlMaterial>());
    });
    File file = Open(objPath);
    if (!file)
        return;
    opened = true;
    if (!simulationMode)
        ReportProgress(1);
    if (!detectUnits && !(scale > 0.0f && std::isfinite(scale))) {
        ShowMessage(Tr(QT_TRANSLATE_NOOP("ObjLoader", "Failed to load. The import scale must be greater than 0.")));
        return;
    }
    ObjReader reader(*this, file.get(), scale, loadMaterials, detectUnits, axes, negate, simulationMode, objPath);
    reader.Read();
    const bool endsWithLineEnd = EndsWithLineEnd(file.get());
    file.reset();
    // OBJ files have no end mark: a file cut short shows in its last line, which then has no line
    // end. One that also lacks numbers or corners is refused; one that looks whole may still have
    // lost the rest of a number or the lines after it, which the user is told.
    if (!endsWithLineEnd && reader.LastLineWasElement()) {
        if (reader.LastElementIncomplete()) {
            ShowMessage(Tr(QT_TRANSLATE_NOOP(
                "ObjLoader", "Failed to load. The OBJ file is cut short: its last line is incomplete.")));
            return;
        }
        const QString warning = Tr(QT_TRANSLATE_NOOP(
            "ObjLoader",
            "The OBJ file may be cut short: its last line has no line end. Check that the mesh is whole."));
        // What the file holds replaces nothing of the scene unless the user takes it as it is.
        if (!simulationMode) {
            if (ShowMessageBox(
                    warning + QLatin1Char('\n') + Tr(QT_TRANSLATE_NOOP("ObjLoader", "Import what it holds?")), 3) !=
                0) {
                declined = true;
                return;
            }
        } else {
            ShowMessage(warning);
        }
    }

    if (meshes.empty()) {
        ShowMessage(Tr(QT_TRANSLATE_NOOP("ObjLoader", "No Object data found. Please check the OBJ file.")));
        return;
    }
    bool mismatchShown = false;
    for (ObjMesh& mesh : meshes) {
        if (mesh.positionIndices.empty()) {
            ShowMessage(Tr(QT_TRANSLATE_NOOP("ObjLoader", "Failed to load the OBJ file. No position data found.")));
            return;
        }
        if (!mesh.texCoordIndices.empty() && mesh.texCoordIndices.size() != mesh.positionIndices.size()) {
            if (!mismatchShown)
                ShowMessage(Tr(QT_TRANSLATE_NOOP(
                    "ObjLoader",
                    "Mismatched position and TEXCOORD indexes. Some texture images may not load properly.")));
            mismatchShown = true;
            mesh.texCoordIndices.clear();
        }
        // Faces that name normals on some corners only keep no normals: every index list of a mesh
        // is one entry per corner or empty.
        if (!mesh.normalIndices.empty() && mesh.normalIndices.size() != mesh.positionIndices.size())
            mesh.normalIndices.clear();
    }
    // Faces over a file without a single vertex name nothing the shape builders could use.
    if (positions.empty()) {
        ShowMessage(Tr(QT_TRANSLATE_NOOP("ObjLoader", "Failed to load the OBJ file. No position data found.")));
        return;
    }
    // A corner naming a vertex the file does not have (0, one past the last, or further back than
    // the vertices before it) is damage: no vertex stands in for it.
    const bool cornersNamed = std::all_of(meshes.begin(), meshes.end(), [this](const ObjMesh& mesh) {
        return IndicesWithin(mesh.positionIndices, positions.size());
    });
    if (reader.nonFinite || !cornersNamed) {
        ShowMessage(Tr(QT_TRANSLATE_NOOP("ObjLoader", "Failed to load. Corrupted file.")));
        return;
    }

    if (materials.loaded) {
        for (ObjMesh& mesh : meshes) {
            for (std::size_t m = 0; m < materials.materials.size(); ++m) {
                if (materials.materials[m].name == mesh.materialName) {
                    mesh.materialIndex = static_cast<std::int32_t>(m);
                    break;
                }
            }
        }
    }
    loaded = true;
    if (!simulationMode)
        ReportProgress(80);

    if (IsAxisReflection(axes, negate)) {
        for (ObjMesh& mesh : meshes)
            ReverseFaces(mesh);
    }
    if (detectUnits)
        MeshImportOptions::ApplyAutoScale(positions, true);
    // Numbers the file gives, scaled or given a unit, may still lie beyond any scene.
    if (!std::all_of(positions.begin(), positions.end(), [](const vec3& p) { return IsWithinBound(p); })) {
        loaded = false;
        // Numbers a scene could hold that the chosen scale carried out of it: the scale is wrong.
        const bool byScale = !detectUnits && std::all_of(positions.begin(), positions.end(),
                                                         [scale](const vec3& p) { return IsWithinBound(p / scale); });
        ShowMessage(byScale
                        ? Tr(QT_TRANSLATE_NOOP(
                              "ObjLoader", "Failed to load. At this import scale the mesh would reach beyond 10 km."))
                        : Tr(QT_TRANSLATE_NOOP("ObjLoader", "Failed to load. Corrupted file.")));
        return;
    }

    // Normals and texture coordinates a mesh names but the file does not have are left out for
    // that mesh, which is drawn without them.
    for (ObjMesh& mesh : meshes) {
        if (!IndicesWithin(mesh.normalIndices, normals.size()))
            mesh.normalIndices.clear();
        if (!IndicesWithin(mesh.texCoordIndices, texCoords.size()))
            mesh.texCoordIndices.clear();
    }
    if (!simulationMode)
        ReportProgress(85);
}

ObjLoader::ObjLoader(const TriangleMeshRecord& record)
{
    vlAssert(record.vertexCount > 0 && record.triangleCount > 0, __FILE__, __LINE__);
    loaded = true;
    const auto vertices = std::min<std::size_t>(record.vertexCount, record.positions.size());
    positions.assign(record.positions.begin(), record.positions.begin() + static_cast<std::ptrdiff_t>(vertices));
    normals.assign(record.normals.begin(), record.normals.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(
                                                                        record.vertexCount, record.normals.size())));
    ObjMesh& mesh = meshes.emplace_back();
    const auto corners =
        std::min<std::size_t>(3 * static_cast<std::size_t>(record.triangleCount), record.triangles.size());
    mesh.faceSizes.assign(corners / 3, 3);
    mesh.positionIndices.assign(record.triangles.begin(),
                                record.triangles.begin() + static_cast<std::ptrdiff_t>(corners / 3 * 3));
    mesh.normalIndices = mesh.positionIndices;
}

} // namespace Velira
