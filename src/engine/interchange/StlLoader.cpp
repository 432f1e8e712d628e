#include "engine/interchange/StlLoader.h"

#include "engine/core/Logger.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/math/CoordinateBound.h"
#include "engine/interchange/MeshAxes.h"
#include "engine/scene/shape/MeshImportOptions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

namespace Velira {

namespace StlLoaderDetail {

QString Tr(const char* text)
{
    return QCoreApplication::translate("StlLoader", text);
}

void ReportProgress(int percentage)
{
    VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("StlLoader", "Loading STL")), percentage);
}

constexpr int kEnd = -1;

enum class Step
{
    End,
    FacetNormal,
    Vertex,
    EndLoop,
    Other,
    EndOfLine,
    NotText,
};

bool IsBlank(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The file's characters, read one at a time.
class Characters
{
public:
    explicit Characters(const QByteArray& contents) : bytes(contents) {}

    int Get() { return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : kEnd; }
    qsizetype Position() const { return at; }
    // Nothing but white space follows.
    bool RestIsBlank() const
    {
        for (qsizetype k = at; k < bytes.size(); ++k)
            if (!IsBlank(static_cast<unsigned char>(bytes[k])))
                return false;
        return true;
    }
    qsizetype Size() const { return bytes.size(); }

    // A number as the C library's "%f" reads it, white space before it skipped; false when there is
    // none.
    bool Number(float& value)
    {
        while (at < bytes.size() && IsBlank(static_cast<unsigned char>(bytes[at])))
            ++at;
        const char* begin = bytes.constData() + at;
        const char* end = bytes.constData() + bytes.size();
        bool negative = false;
        if (begin != end && (*begin == '+' || *begin == '-')) {
            negative = *begin == '-';
            ++begin;
        }
        // "%f" takes hexadecimal numbers too ("0x1p3" is 8).
        const bool hexadecimal = end - begin > 2 && begin[0] == '0' && (begin[1] == 'x' || begin[1] == 'X');
        if (hexadecimal)
            begin += 2;
        const auto [stop, error] =
            std::from_chars(begin, end, value, hexadecimal ? std::chars_format::hex : std::chars_format::general);
        if (negative)
            value = -value;
        if (error == std::errc::result_out_of_range) {
            // Beyond a float's range: as large as it gets, which the bound check refuses.
            value = std::numeric_limits<float>::infinity();
        } else if (error != std::errc()) {
            return false;
        }
        at = stop - bytes.constData();
        return true;
    }

    // The line, from 1, that holds the character at the position.
    qsizetype LineAt(qsizetype position) const { return 1 + bytes.left(position).count('\n'); }
    // A byte no text holds (NUL, or 0x80 and above) is anywhere in the file.
    bool HoldsNonText() const
    {
        return std::any_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0' || (c & 0x80) != 0; });
    }

private:
    const QByteArray& bytes;
    qsizetype at = 0;
};

// Why a text with corners gives no facet a body can be made of, or none when some facet does: a
// loop the file's end cuts, loops of fewer than three corners, or loops none of whose triangles (a
// fan from the first corner, as the shape builder makes them) has three distinct corners.
const char* NoFacetReason(const StlMesh& mesh, std::int32_t openCorners)
{
    std::size_t at = 0;
    bool longLoop = false;
    for (const std::int32_t size : mesh.faceSizes) {
        const std::size_t end = at + static_cast<std::size_t>(size);
        if (size >= 3) {
            longLoop = true;
            const std::int32_t first = mesh.positionIndices[at];
            for (std::size_t k = at + 1; k + 1 < end; ++k) {
                const std::int32_t b = mesh.positionIndices[k];
                const std::int32_t c = mesh.positionIndices[k + 1];
                if (first != b && b != c && first != c)
                    return nullptr;
            }
        }
        at = end;
    }
    if (mesh.positionIndices.empty())
        return nullptr; // no vertex at all: the callers refuse an empty mesh themselves
    if (longLoop)
        return QT_TRANSLATE_NOOP(
            "StlLoader", "Failed to load. Corrupted file. No facet of the STL file has three distinct corners.");
    if (openCorners > 0)
        return QT_TRANSLATE_NOOP(
            "StlLoader",
            "Failed to load. Corrupted file. The STL file ends inside a facet: no loop is closed by \"endloop\".");
    return "Failed to load. Corrupted file. No facet of the STL file has three corners.";
}

// The rest of a keyword whose first letter was read: the keyword when every letter follows, else
// an other word (the letters read so far, the mismatching one too, are passed over).
Step Keyword(Characters& in, const char* rest, Step keyword)
{
    for (const char* letter = rest; *letter != '\0'; ++letter) {
        if (in.Get() != static_cast<unsigned char>(*letter))
            return Step::Other;
    }
    return keyword;
}

// What the next step of the file is. Keywords are told by their first letter: "normal", "vertex"
// and "endloop" letter by letter, "facet" by the letters "acet" met in turn (a mismatch starts them
// again), after which the classification goes on with what follows the blanks. Other letters pass
// one at a time, so the words the reader does not need ("solid", "outer", "loop", "endfacet",
// names) take one step per letter. Any other character goes on with the next one, unless that one
// cannot be text.
Step Classify(Characters& in)
{
    int c = in.Get();
    while (c != kEnd && IsBlank(c))
        c = in.Get();
    if (c == kEnd)
        return Step::End;
    for (;;) {
        switch (c) {
        case 'n':
            return Keyword(in, "ormal", Step::FacetNormal);
        case 'v':
            return Keyword(in, "ertex", Step::Vertex);
        case 'e':
            return Keyword(in, "ndloop", Step::EndLoop);
        case 'f': {
            static constexpr char kAcet[] = "acet";
            for (int k = 0; k < 4;) {
                const int next = in.Get();
                if (next == kEnd)
                    return Step::End;
                // The search for "acet" would otherwise run through a binary file whose header
                // holds an f ("Exported from ...") and find the end in it.
                if (next == 0 || next >= 0x80)
                    return Step::NotText;
                k = next == kAcet[k] ? k + 1 : 0;
            }
            do
                c = in.Get();
            while (c == ' ' || c == '\t');
            if (c == kEnd)
                return Step::End;
            continue;
        }
        case '\n':
            return Step::EndOfLine;
        default:
            if (c >= 'A' && c <= 'z')
                return Step::Other;
            c = in.Get();
            // A text that ends right after such a character (a solid named "part1" without a line
            // break at the end) has simply ended.
            if (c == kEnd)
                return Step::End;
            if (c == 0 || c >= 0x80)
                return Step::NotText;
            continue;
        }
    }
}

// The last line that is not blank begins with "endsolid", in any case (white space before it
// allowed).
bool EndsWithEndSolid(const QByteArray& contents)
{
    qsizetype end = contents.size();
    while (end > 0 && IsBlank(static_cast<unsigned char>(contents[end - 1])))
        --end;
    qsizetype start = end;
    while (start > 0 && contents[start - 1] != '\n' && contents[start - 1] != '\r')
        --start;
    while (start < end && IsBlank(static_cast<unsigned char>(contents[start])))
        ++start;
    return contents.mid(start, end - start).toLower().startsWith("endsolid");
}

struct PositionOrder
{
    bool operator()(const vec3& a, const vec3& b) const
    {
        if (a.x != b.x)
            return a.x < b.x;
        if (a.y != b.y)
            return a.y < b.y;
        return a.z < b.z;
    }
};

} // namespace StlLoaderDetail

StlLoader::StlLoader(const QString& path, float scale, bool keepUnits, int axisX, int axisY, int axisZ, bool negateX,
                     bool negateY, bool negateZ)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // In whole, correctly spelled words, like the reader's other refusals (not a clipped "Faild").
        ShowMessage(StlLoaderDetail::Tr(QT_TRANSLATE_NOOP("StlLoader", "Failed to open the file.")));
        return;
    }
    const QByteArray contents = file.readAll();
    file.close();
    Read(contents, scale, keepUnits, axisX, axisY, axisZ, negateX, negateY, negateZ);
}

StlLoader::StlLoader(FromContents, const QByteArray& contents, float scale, bool keepUnits, int axisX, int axisY,
                     int axisZ, bool negateX, bool negateY, bool negateZ)
{
    Read(contents, scale, keepUnits, axisX, axisY, axisZ, negateX, negateY, negateZ);
}

void StlLoader::Read(const QByteArray& contents, float scale, bool keepUnits, int axisX, int axisY, int axisZ,
                     bool negateX, bool negateY, bool negateZ)
{
    namespace D = StlLoaderDetail;
    using D::Step;
    const std::array<int, 3> axes{axisX, axisY, axisZ};
    const std::array<bool, 3> negate{negateX, negateY, negateZ};
    if (!IsAxisPermutation(axes))
        return;
    if (!keepUnits && !(scale > 0.0f && std::isfinite(scale))) {
        ShowMessage(D::Tr(QT_TRANSLATE_NOOP("StlLoader", "Failed to load. The import scale must be greater than 0.")));
        return;
    }

    D::ReportProgress(1);
    StlMesh& mesh = meshes.emplace_back();
    std::map<vec3, std::int32_t, D::PositionOrder> indexOf;
    std::int32_t corners = 0;
    std::uint64_t steps = 0;
    D::Characters in(contents);
    const auto transform = [&axes, &negate](const std::array<float, 3>& values) {
        vec3 result;
        for (int k = 0; k < 3; ++k) {
            const float value = values[static_cast<std::size_t>(axes[static_cast<std::size_t>(k)])];
            result[k] = negate[static_cast<std::size_t>(k)] ? -value : value;
        }
        return result;
    };
    const auto corrupted = [this] {
        ShowMessage(D::Tr(QT_TRANSLATE_NOOP("StlLoader", "Failed to load. Corrupted file.")));
        loaded = false;
    };

    for (;; ++steps) {
        const qsizetype stepStart = in.Position();
        const Step step = D::Classify(in);
        if (step == Step::End)
            break;
        switch (step) {
        case Step::Vertex:
        case Step::FacetNormal: {
            const qsizetype keywordEnd = in.Position();
            std::array<float, 3> values{};
            if (!in.Number(values[0]) || !in.Number(values[1]) || !in.Number(values[2])) {
                // Numbers missing at the very end: the file was cut there. Missing in a file of text
                // only, they are a damaged text, not a binary file.
                if (in.RestIsBlank()) {
                    ReportCutShort();
                } else if (in.HoldsNonText()) {
                    ReportBinary();
                } else {
                    ShowMessage(
                        D::Tr(QT_TRANSLATE_NOOP(
                                  "StlLoader", "Failed to load. Corrupted file. The %1 on line %2 of the STL file does "
                                               "not hold three numbers."))
                            .arg(step == Step::Vertex ? QStringLiteral("vertex") : QStringLiteral("facet normal"))
                            .arg(in.LineAt(keywordEnd)));
                    loaded = false;
                }
                return;
            }
            if (!std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); })) {
                corrupted();
                return;
            }
            if (step == Step::FacetNormal) {
                normals.push_back(transform(values));
                break;
            }
            if (!keepUnits) {
                for (float& value : values)
                    value *= scale;
            }
            const vec3 position = transform(values);
            // Positions the scene could not hold, the file's own or carried there by the scale.
            if (!IsWithinBound(position)) {
                if (!keepUnits && IsWithinBound(position / scale))
                    ShowMessage(D::Tr(QT_TRANSLATE_NOOP(
                        "StlLoader", "Failed to load. At this import scale the mesh would reach beyond 10 km.")));
                else
                    corrupted();
                loaded = false;
                return;
            }
            const auto [found, added] = indexOf.emplace(position, static_cast<std::int32_t>(positions.size()));
            if (added)
                positions.push_back(position);
            mesh.positionIndices.push_back(found->second);
            ++corners;
            break;
        }
        case Step::EndLoop:
            mesh.faceSizes.push_back(corners);
            corners = 0;
            if (steps % 100 == 0) {
                const int progress = static_cast<int>(static_cast<double>(stepStart) / in.Size() * 80.0);
                Logger::Print("%d\n", progress);
                D::ReportProgress(progress);
            }
            break;
        case Step::NotText:
            ReportBinary();
            return;
        case Step::Other:
        case Step::EndOfLine:
        case Step::End:
            break;
        }
    }

    if (const char* reason = D::NoFacetReason(mesh, corners)) {
        ShowMessage(D::Tr(reason));
        return;
    }
    // A text STL ends with its "endsolid" line: a file that stops before it, or inside a facet's
    // loop, has lost what came after the cut.
    if (corners != 0 || (!contents.trimmed().isEmpty() && !D::EndsWithEndSolid(contents))) {
        ReportCutShort();
        return;
    }
    // Auto scale takes the unit the mesh's size suggests: a 2-unit sphere is one of 2 metres.
    if (keepUnits)
        MeshImportOptions::ApplyAutoScale(positions, false);

    D::ReportProgress(80);
    if (IsAxisReflection(axes, negate)) {
        std::size_t at = 0;
        for (const std::int32_t size : mesh.faceSizes) {
            const std::size_t end = std::min(at + static_cast<std::size_t>(size), mesh.positionIndices.size());
            std::reverse(mesh.positionIndices.begin() + static_cast<std::ptrdiff_t>(at),
                         mesh.positionIndices.begin() + static_cast<std::ptrdiff_t>(end));
            at = end;
        }
    }
    D::ReportProgress(85);
    loaded = true;
}

void StlLoader::ReportCutShort()
{
    ShowMessage(StlLoaderDetail::Tr(
        QT_TRANSLATE_NOOP("StlLoader", "Failed to load. The STL file is cut short: it ends before its \"endsolid\" "
                                       "line.")));
    loaded = false;
}

void StlLoader::ReportBinary()
{
    ShowMessage(
        StlLoaderDetail::Tr(QT_TRANSLATE_NOOP("StlLoader", "Failed to load. Binary STL not supported - W14004")));
    loaded = false;
    binary = true;
}

} // namespace Velira
