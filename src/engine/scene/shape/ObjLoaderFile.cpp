/*
 * Reads OBJ text into the loader's arrays and groups, from a plain file or from one unpacked out
 * of a zip archive. Parse walks the text line by line, appending vertex data directly and
 * collecting faces in a builder that is closed at each group, object or material line and once
 * more at the end. The indices are then checked and the faces fanned. Load wraps this with
 * unpacking, cleaning up, the error message and, after a successful read, the scale and axis
 * options.
 */
#include "engine/core/Messages.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/scene/shape/MeshImportOptions.h"
#include "engine/scene/shape/MeshTextWords.h"
#include "engine/scene/shape/ObjLoader.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <limits>
#include <string_view>

namespace Velira {

namespace {

// A face corner "p", "p/t", "p//n" or "p/t/n". File indices count from 1, negative ones back from
// the last element read so far; the result counts from 0. Positive indices are range-checked
// once the whole file is read, since a corner may name an element defined further down.
bool ParseIndex(std::string_view word, std::size_t countSoFar, unsigned int& index)
{
    long long value = 0;
    if (!MeshTextWords::ParseInteger(word, value) || value == 0)
        return false;
    // With 8 positions read, 8 and -1 both give 7, -8 gives 0, and -9 gives -1, which is refused
    // below.
    const long long resolved = value < 0 ? static_cast<long long>(countSoFar) + value : value - 1;
    if (resolved < 0 || resolved > static_cast<long long>(std::numeric_limits<unsigned int>::max()))
        return false;
    index = static_cast<unsigned int>(resolved);
    return true;
}

// Collects the faces of the current group; each flag stays true while every corner so far has
// named that kind of element.
struct GroupBuilder
{
    ObjMesh mesh;
    bool allNormals = true;
    bool allTexCoords = true;

    // A group in which some corners lack normals or texture coordinates uses none of them, so
    // that every index list stays one entry per corner.
    void Finish(std::vector<ObjMesh>& groups)
    {
        // Group lines without faces between them, or ahead of the first face, add no empty mesh.
        if (mesh.faceSizes.empty())
            return;
        if (!allNormals)
            mesh.normalIndices.clear();
        if (!allTexCoords)
            mesh.texCoordIndices.clear();
        groups.push_back(std::move(mesh));
    }
};

// The match is exact and case-sensitive; a line without a name yields an empty word and so an
// ordinary group.
int GroupKind(std::string_view name)
{
    if (name == "SIM_MESH")
        return ObjMesh::SimulationMesh;
    if (name == "SIM_BIND")
        return ObjMesh::SimulationBinding;
    return ObjMesh::OtherGroup;
}

} // namespace

bool ObjLoader::Parse(const QByteArray& text)
{
    *this = ObjLoader{};
    GroupBuilder group;
    const std::string_view all(text.constData(), static_cast<std::size_t>(text.size()));
    std::size_t lineStart = 0;
    while (lineStart < all.size()) {
        std::size_t lineEnd = all.find('\n', lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = all.size();
        // The line is a view into the text, not a copy; a carriage return left at its end counts
        // as a blank.
        MeshTextWords words(all.substr(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;
        const std::string_view tag = words.Next();
        if (tag.empty() || tag.front() == '#')
            continue;
        if (tag == "v" || tag == "vn") {
            std::vector<float>& target = tag == "v" ? positions : normals;
            // Only three numbers are read, so further values on the line are ignored.
            if (!words.Floats(3, target))
                return false;
        } else if (tag == "vt") {
            if (!words.Floats(2, texCoords))
                return false;
        } else if (tag == "f") {
            unsigned int corners = 0;
            for (std::string_view corner = words.Next(); !corner.empty(); corner = words.Next(), ++corners) {
                // Without a slash the position is npos, and substr then takes the whole word. For
                // "7//3" the rest is "/3", which gives an empty texture part and the normal part
                // "3".
                const std::size_t slash = corner.find('/');
                unsigned int index = 0;
                if (!ParseIndex(corner.substr(0, slash), GetPositionCount(), index))
                    return false;
                group.mesh.positionIndices.push_back(index);
                std::string_view texPart;
                std::string_view normalPart;
                if (slash != std::string_view::npos) {
                    const std::string_view rest = corner.substr(slash + 1);
                    const std::size_t second = rest.find('/');
                    texPart = rest.substr(0, second);
                    if (second != std::string_view::npos)
                        normalPart = rest.substr(second + 1);
                }
                // A missing part only clears the flag, and Finish drops the list later; a part
                // that is present but does not parse fails the whole read.
                if (texPart.empty()) {
                    group.allTexCoords = false;
                } else if (!ParseIndex(texPart, GetTexCoordCount(), index)) {
                    return false;
                } else {
                    group.mesh.texCoordIndices.push_back(index);
                }
                if (normalPart.empty()) {
                    group.allNormals = false;
                } else if (!ParseIndex(normalPart, normals.size() / 3, index)) {
                    return false;
                } else {
                    group.mesh.normalIndices.push_back(index);
                }
            }
            // Faces of fewer than three corners are recorded too, and make BuildIndexedMeshes fail
            // at the end.
            group.mesh.faceSizes.push_back(corners);
        } else if (tag == "g" || tag == "o" || tag == "usemtl") {
            // Taken before the builder is replaced. A material line splits the mesh but not the
            // group, so the new mesh keeps the kind.
            const int kind = tag == "usemtl" ? group.mesh.kind : GroupKind(words.Next());
            group.Finish(groups);
            group = GroupBuilder{};
            group.mesh.kind = kind;
        }
        // Everything else (materials, smoothing groups, lines, free-form data) is not needed.
    }
    // No line follows to close the last group.
    group.Finish(groups);
    return !positions.empty() && !groups.empty() && BuildIndexedMeshes();
}

bool ObjLoader::Load(const QString& path, float scale, bool autoScale, int xSource, int ySource, int zSource,
                     bool invertX, bool invertY, bool invertZ)
{
    *this = ObjLoader{};
    const MeshImportOptions options{scale, autoScale, {xSource, ySource, zSource}, {invertX, invertY, invertZ}};
    QString objPath = path;
    QString extractedFolder;
    if (path.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive)) {
        QStringList files;
        QString log;
        // Cleared so that an archive without an OBJ file ends as a failed read instead of being
        // parsed as text itself.
        objPath.clear();
        if (UnzipToTemporaryFolder(path, files, extractedFolder, log, true)) {
            for (const QString& file : files) {
                if (file.endsWith(QStringLiteral(".obj"), Qt::CaseInsensitive)) {
                    objPath = file;
                    break;
                }
            }
        }
    }
    bool read = false;
    if (options.IsValid() && !objPath.isEmpty()) {
        QFile file(objPath);
        read = file.open(QIODevice::ReadOnly) && Parse(file.readAll());
    }
    // Runs after success and failure alike; the file object has gone out of scope by now, so the
    // extracted file is closed before its folder is removed.
    if (!extractedFolder.isEmpty())
        RemovePath(extractedFolder.endsWith(QLatin1Char('/')) ? extractedFolder : extractedFolder + QLatin1Char('/'));
    if (!read) {
        *this = ObjLoader{};
        ShowMessage(QCoreApplication::translate("ObjLoader", "Failed to load. Corrupted file."));
        return false;
    }
    options.Apply(positions);
    return true;
}

} // namespace Velira
