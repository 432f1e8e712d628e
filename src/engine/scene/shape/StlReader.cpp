/*
 * Reads an ASCII STL file into a welded mesh of distinct positions and groups of polygons that
 * index them. Read loads the whole file, turns away binary content through IsBinary, hands the
 * text to Parse, then applies the import options to the positions and checks the result against
 * the scene bound. Read and Parse both start from an empty mesh, and Read empties it again when
 * parsing or the bound check fails.
 */
#include "engine/scene/shape/StlReader.h"

#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/math/CoordinateBound.h"
#include "engine/scene/shape/MeshImportOptions.h"
#include "engine/scene/shape/MeshTextWords.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

namespace Velira {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("StlReader", text);
}

} // namespace

bool StlReader::IsBinary(const QByteArray& bytes)
{
    // Binary STL is an 80-byte header, a little-endian facet count and 50 bytes per facet, so a
    // count of 2 needs exactly 84 + 100 = 184 bytes. This test precedes the word test because a
    // binary header may itself begin with "solid".
    if (bytes.size() >= 84) {
        const auto byte = [&bytes](int i) { return static_cast<quint32>(static_cast<unsigned char>(bytes[i])); };
        const quint64 facets = byte(80) | (byte(81) << 8) | (byte(82) << 16) | (byte(83) << 24);
        if (84 + 50 * facets == static_cast<quint64>(bytes.size()))
            return true;
    }
    if (bytes.contains('\0'))
        return true;
    // Blank text has no first word and so counts as binary here, which is why Read tests for it
    // separately.
    MeshTextWords first(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return first.Next() != "solid";
}

bool StlReader::Parse(const QByteArray& bytes)
{
    mesh = StlMesh{};
    // The format's line breaks carry no meaning except that a solid's name runs to the end of the
    // "solid" or "endsolid" line; the names are not kept, so the words are gathered without them.
    std::vector<std::string_view> tokens;
    const std::string_view all(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    for (std::size_t lineStart = 0; lineStart < all.size();) {
        std::size_t lineEnd = all.find('\n', lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = all.size();
        MeshTextWords words(all.substr(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;
        for (std::string_view word = words.Next(); !word.empty(); word = words.Next()) {
            tokens.push_back(word);
            // Skipping the rest of the line keeps a name as in "solid facet cube" from being taken
            // for keywords; only "solid" is stored.
            if (word == "solid" || word == "endsolid")
                break;
        }
    }

    std::size_t at = 0;
    // Past the last word this yields an empty view, which matches no keyword, so a file cut off
    // inside a solid fails instead of looping forever.
    const auto next = [&tokens, &at]() { return at < tokens.size() ? tokens[at++] : std::string_view(); };
    const auto number = [&next](std::vector<float>& out) {
        float value = 0.0f;
        if (!MeshTextWords::ParseFloat(next(), value))
            return false;
        out.push_back(value);
        return true;
    };
    // Facets that meet share their corners' positions: a corner at exactly the coordinates of one
    // met before takes that position (0 and -0 alike), so that the mesh is welded along its edges.
    std::map<std::array<float, 3>, unsigned int> positionAt;
    std::vector<float> corner;
    while (at < tokens.size()) {
        if (next() != "solid")
            return false;
        StlGroup group;
        for (std::string_view word = next(); word != "endsolid"; word = next()) {
            std::vector<float> normal;
            // The tests run left to right and consume the words in file order; the three normal
            // values must parse but are then discarded.
            if (word != "facet" || next() != "normal" || !number(normal) || !number(normal) || !number(normal) ||
                next() != "outer" || next() != "loop")
                return false;
            unsigned int corners = 0;
            for (word = next(); word == "vertex"; word = next(), ++corners) {
                corner.clear();
                if (!number(corner) || !number(corner) || !number(corner))
                    return false;
                // A new corner is numbered with the position count before its coordinates are
                // appended, and a repeated one gets the stored index: two triangles sharing an
                // edge give four positions, not six.
                const auto [found, added] =
                    positionAt.emplace(std::array<float, 3>{corner[0], corner[1], corner[2]}, mesh.GetPositionCount());
                if (added)
                    mesh.positions.insert(mesh.positions.end(), corner.begin(), corner.end());
                group.indices.push_back(found->second);
            }
            if (corners < 3 || word != "endloop" || next() != "endfacet")
                return false;
            group.polygonSizes.push_back(corners);
        }
        // A solid without facets is accepted but adds no group; a file holding nothing else fails
        // at the final return.
        if (!group.polygonSizes.empty())
            mesh.groups.push_back(std::move(group));
    }
    return !mesh.groups.empty();
}

bool StlReader::Read(const QString& path, float scale, bool autoScale, int xSource, int ySource, int zSource,
                     bool invertX, bool invertY, bool invertZ)
{
    mesh = StlMesh{};
    binaryRefused = false;
    VLProgressManager::SetProgress(Tr("Loading STL"), 10);
    const MeshImportOptions options{scale, autoScale, {xSource, ySource, zSource}, {invertX, invertY, invertZ}};
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // A file without a word in it is no binary file either: it holds nothing at all.
    const bool blank =
        MeshTextWords(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))).Next().empty() &&
        !bytes.contains('\0');
    // A blank file passes this check and is refused below, since Parse finds no group in it.
    if (file.isOpen() && !blank && IsBinary(bytes)) {
        binaryRefused = true;
        ShowMessageBox(Tr("Failed to load. Binary STL not supported - W14004"), 9);
        return false;
    }
    if (!file.isOpen()) {
        ShowMessage(Tr("Faild file open"));
        return false;
    }
    // Parse may have stored positions before it failed, so the partial mesh is dropped.
    if (!options.IsValid() || !Parse(bytes)) {
        mesh = StlMesh{};
        ShowMessage(Tr("Failed to load. Corrupted file."));
        return false;
    }
    options.Apply(mesh.positions);
    // The file's numbers are bounded, but a scale can still carry them beyond any scene.
    if (!std::all_of(mesh.positions.begin(), mesh.positions.end(), [](float v) { return IsWithinBound(v); })) {
        mesh = StlMesh{};
        ShowMessage(Tr("Failed to load. Corrupted file."));
        return false;
    }
    VLProgressManager::SetProgress(Tr("Loading STL"), 80);
    return true;
}

} // namespace Velira
