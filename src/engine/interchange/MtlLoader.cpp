/*
 * Reads MTL material libraries, lists the pictures they name and copies OBJ or MTL text with
 * renamed file references. MtlLoader::Load picks a keyword for each line and applies its values to
 * the material started by the latest newmtl. MaterialLibraryPictures runs such a load and resolves
 * the map names to existing files. CopyRenamingNamedFiles does not use the loader: it goes through
 * the text line by line and changes just the lines whose named file is in its table.
 */
#include "engine/interchange/MtlLoader.h"

#include "engine/core/StringRecord.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/interchange/MeshFileStream.h"
#include "engine/material/Texture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#include <algorithm>
#include <cctype>

namespace Velira {

namespace MtlLoaderDetail {

using namespace MeshFileStream;

enum class Keyword
{
    End,
    SkipLine, // comments, illumination models, refraction indices and unknown words
    Shininess,
    Ambient,
    Diffuse,
    Specular,
    NewMaterial,
    AmbientMap,
    DiffuseMap,
    SpecularMap,
    OpacityMap,
    Opacity,
    Transparency,
    TransmissionFilter,
};

// The keyword of a word that starts with c, recognised from its first characters.
Keyword KeywordOf(std::FILE* file, int c)
{
    // Each case reads on only as far as it needs. "map_Kd" goes through m, "ap_", K and d to
    // DiffuseMap, while "map_Bump" fails at B and is skipped; "Ns" is the shininess, and "Ni" ends
    // as SkipLine.
    switch (c) {
    case 'i':
        Expect(file, "llum");
        return Keyword::SkipLine;
    case 'N':
        return PickKeyword(file, "s", {Keyword::Shininess}, Keyword::SkipLine);
    case 'K':
        return PickKeyword(file, "ads", {Keyword::Ambient, Keyword::Diffuse, Keyword::Specular}, Keyword::SkipLine);
    case 'n':
        return Expect(file, "ewmtl") ? Keyword::NewMaterial : Keyword::SkipLine;
    case 'm':
        if (!Expect(file, "ap_"))
            return Keyword::SkipLine;
        switch (NextOf(file, "dK")) {
        case 'd':
            return Keyword::OpacityMap;
        case 'K':
            return PickKeyword(file, "ads", {Keyword::AmbientMap, Keyword::DiffuseMap, Keyword::SpecularMap},
                               Keyword::SkipLine);
        default:
            return Keyword::SkipLine;
        }
    case 'd':
        return Keyword::Opacity;
    case 'T':
        return PickKeyword(file, "rf", {Keyword::Transparency, Keyword::TransmissionFilter}, Keyword::SkipLine);
    default:
        return Keyword::SkipLine;
    }
}

Keyword NextKeyword(std::FILE* file)
{
    // The qualified name reaches the shared template; this overload merely binds KeywordOf to it,
    // so that Load can ask with the stream alone.
    return MeshFileStream::NextKeyword<Keyword>(file, [file](int c) { return KeywordOf(file, c); });
}

// The buffer must hold kLineBufferSize bytes. The text is decoded in the system's local 8-bit
// encoding, which CopyRenamingNamedFiles uses too.
QString RestOfLine(std::FILE* file, char* buffer)
{
    ReadTrimmedLine(file, buffer, kLineBufferSize);
    return QString::fromLocal8Bit(buffer);
}

} // namespace MtlLoaderDetail

using namespace MtlLoaderDetail;

// Becomes loaded only when the end of the file is reached, so a file that cannot be opened or
// breaks off at a bad number leaves it false. The material list is not cleared, and a second call
// adds to it.
void MtlLoader::Load(const QString& path)
{
    loaded = false;
    QString folder;
    GetFolderOfFile(path, folder);
    File file = Open(path);
    if (!file)
        return;
    char buffer[kLineBufferSize] = {};
    MtlMaterial* current = nullptr;
    std::FILE* in = file.get();
    for (Keyword keyword = NextKeyword(in); keyword != Keyword::End; keyword = NextKeyword(in)) {
        float values[3] = {0, 0, 0};
        const auto read = [in, &values](int count) { return ReadFloats(in, count, values) == count; };
        switch (keyword) {
        case Keyword::End:
        case Keyword::SkipLine:
            SkipLine(in);
            break;
        case Keyword::Ambient:
        case Keyword::Diffuse:
        case Keyword::Specular:
        case Keyword::TransmissionFilter:
        case Keyword::Shininess:
        case Keyword::Opacity:
        case Keyword::Transparency: {
            const bool colour = keyword == Keyword::Ambient || keyword == Keyword::Diffuse ||
                                keyword == Keyword::Specular || keyword == Keyword::TransmissionFilter;
            // The numbers are read before current is checked, so that values ahead of the first
            // newmtl are still consumed. A colour line with too few numbers fails here: "Kd 0.5"
            // followed by a line "Ks 1 1 1" yields one float and ends the load.
            if (!read(colour ? 3 : 1))
                return; // the materials read so far stay; the file counts as not read
            if (current == nullptr)
                break; // values before the first material belong to none
            Material& material = current->material;
            const float r = values[0];
            const float g = values[1];
            const float b = values[2];
            if (keyword == Keyword::Ambient) {
                material.m_AmbientFront = material.m_AmbientBack = {r, g, b, 1.0f};
            } else if (keyword == Keyword::Diffuse) {
                // The fourth component is left alone, because it holds the opacity: "d 0.5"
                // followed by a Kd line keeps 0.5.
                for (Material::Rgba* diffuse : {&material.m_DiffuseFront, &material.m_DiffuseBack}) {
                    (*diffuse)[0] = r;
                    (*diffuse)[1] = g;
                    (*diffuse)[2] = b;
                }
                current->diffuseGiven = true;
            } else if (keyword == Keyword::Specular) {
                material.m_SpecularFront = material.m_SpecularBack = {r, g, b, 1.0f};
            } else if (keyword == Keyword::TransmissionFilter) {
                // Only an all-zero filter has an effect, which is to set the opacity to 0; other
                // filter colours are read and dropped.
                if (r == 0.0f && g == 0.0f && b == 0.0f) {
                    material.m_DiffuseFront[3] = 0.0f;
                    material.m_OpacityExplicit = true;
                }
            } else if (keyword == Keyword::Shininess) {
                // Kept within OpenGL's 0 to 128: a value of 0 or less becomes 1.
                const float shininess = !(r > 0.0f) ? 1.0f : std::min(r, 128.0f);
                material.m_ShininessFront = material.m_ShininessBack = shininess;
            } else if (keyword == Keyword::Opacity) {
                material.m_DiffuseFront[3] = r;
                // Marks the opacity as given, which shuts out a later "Tr". "d 0.8" then "Tr 0.3"
                // stays 0.8, and in the reverse order "d" still overwrites and the result is 0.8
                // again.
                material.m_OpacityExplicit = true;
            } else if (!material.m_OpacityExplicit) {
                // "Tr" as "d", only while no opacity was given.
                material.m_DiffuseFront[3] = r;
                material.m_OpacityExplicit = true;
            }
            break;
        }
        case Keyword::NewMaterial: {
            const QString name = RestOfLine(in, buffer);
            // The pointer is taken anew whenever the list grows, so none from before the growth is
            // used afterwards.
            current = &materials.emplace_back();
            current->name = name;
            current->material.name = name;
            current->folder = folder;
            break;
        }
        case Keyword::AmbientMap:
        case Keyword::DiffuseMap:
        case Keyword::SpecularMap:
        case Keyword::OpacityMap: {
            // The line is read even without a current material, so that its text is not taken for
            // keywords. A second map line of the same kind replaces the first.
            const QString text = RestOfLine(in, buffer);
            if (current == nullptr)
                break;
            QString& map = keyword == Keyword::AmbientMap    ? current->ambientMapPath
                           : keyword == Keyword::DiffuseMap  ? current->diffuseMapPath
                           : keyword == Keyword::SpecularMap ? current->specularMapPath
                                                             : current->opacityMapPath;
            map = text;
            break;
        }
        }
    }
    loaded = true;
}

// Does not look at loaded, so a library that broke off still gives the pictures of the materials
// read up to there. A picture used by several maps is listed once, at its first place.
QStringList MaterialLibraryPictures(const QString& path)
{
    MtlLoader library;
    library.Load(path);
    QStringList pictures;
    for (const MtlMaterial& record : library.materials)
        for (const QString* map :
             {&record.ambientMapPath, &record.diffuseMapPath, &record.specularMapPath, &record.opacityMapPath}) {
            if (map->isEmpty())
                continue;
            const QString file = Texture::ImageFileOf(*map, record.folder);
            if (QFileInfo(file).isFile() && !pictures.contains(file))
                pictures.append(file);
        }
    return pictures;
}

namespace MtlLoaderDetail {

// Brings paths to one spelling for comparison: "/m/a/../wood.png" and "/m/wood.png" become equal.
// The file need not exist, and symbolic links are not followed.
QString Canonical(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The file a "mtllib" or map line names, found as the OBJ and MTL readers find it; empty for any
// other line.
QString NamedFile(const QByteArray& keyword, const QString& value, const QString& folder)
{
    if (keyword == "mtllib") {
        QString path = folder + value;
        if (!QFileInfo::exists(path))
            ResolveTopStitchImagePath(path, folder);
        return path;
    }
    if (keyword == "map_Ka" || keyword == "map_Kd" || keyword == "map_Ks" || keyword == "map_d")
        return Texture::ImageFileOf(value, folder);
    return QString();
}

} // namespace MtlLoaderDetail

// Both the table's paths and the names found in the text go through Canonical, so different
// spellings of one file still match. With "/m/old.png" renamed to "new.png", the line "map_Kd
// old.png" in a file in /m becomes "map_Kd new.png". Lines without a match are copied byte for
// byte.
bool CopyRenamingNamedFiles(const QString& from, const QString& to, const std::map<QString, QString>& renamed,
                            QString* cause)
{
    const auto failed = [cause](const QString& why) {
        if (cause != nullptr)
            *cause = why;
        return false;
    };
    std::map<QString, QString> byPath;
    for (const auto& [path, name] : renamed)
        byPath.emplace(Canonical(path), name);
    QString folder;
    GetFolderOfFile(from, folder);
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return failed(in.errorString());
    // QSaveFile writes to a temporary file and replaces the target on commit, so an early return
    // leaves a file already at that path as it was.
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return failed(out.errorString());
    while (!in.atEnd()) {
        QByteArray line = in.readLine();
        // Before the end of the file even a blank line holds its line break, so an empty result
        // together with an error means that reading failed.
        if (line.isEmpty() && in.error() != QFileDevice::NoError)
            return failed(in.errorString());
        const QByteArray text = line.trimmed();
        const qsizetype gap = text.indexOf(' ') >= 0 ? text.indexOf(' ') : text.indexOf('\t');
        // Leaves out lines of a single word, where gap is -1. It cannot be 0, since the text is
        // trimmed.
        if (gap > 0) {
            const QByteArray keyword = text.left(gap);
            const QString value = QString::fromLocal8Bit(text.mid(gap + 1).trimmed());
            const QString named = NamedFile(keyword, value, folder);
            if (!named.isEmpty())
                if (const auto found = byPath.find(Canonical(named)); found != byPath.end())
                    line = keyword + ' ' + found->second.toLocal8Bit() + (line.endsWith("\r\n") ? "\r\n" : "\n");
        }
        if (out.write(line) != line.size())
            return failed(out.errorString());
    }
    // The target gets its new content here, and failures of the final write or rename show up in
    // this result.
    if (!out.commit())
        return failed(out.errorString());
    return true;
}

} // namespace Velira
