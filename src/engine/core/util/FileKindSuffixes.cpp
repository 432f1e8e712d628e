/*
 * Answers questions about file suffixes from fixed tables and maps dialog filters and save kinds
 * to what a file name must carry. Each suffix test looks in its own list, so a suffix may pass one
 * test and fail another. FileKindByFilter maps a filter text to a kind code and AppendSaveSuffix
 * maps a kind code to a suffix, so both tables must use the same codes. The only data kept are
 * constants and lists built on first use, so no call depends on an earlier one.
 */
#include "engine/core/util/FileKindSuffixes.h"

#include "engine/core/FileDialogService.h"
#include "engine/core/util/PathHelpers.h"

#include <cstring>
#include <utility>

namespace Velira {

namespace FileKindSuffixesDetail {

// Compares whole entries, so "jp" does not match "jpg", and an empty suffix matches nothing in the
// lists here.
bool ContainsIgnoringCase(const QStringList& list, const QString& suffix)
{
    return list.contains(suffix, Qt::CaseInsensitive);
}

// Like the other lists, this is a function-local static: it is built on the first call and stays
// until exit, so the returned reference remains valid and static initialisation elsewhere cannot
// meet it unbuilt.
const QStringList& SupportedSuffixes()
{
    static const QStringList list = {"amx",  "aam", "aama", "avt",  "arr",  "anm", "cmt", "cmp", "dae", "dxf",  "obj",
                                     "mdd",  "mc",  "mea",  "mdl",  "zip",  "dsn", "mtn", "pc2", "pac", "pos",  "pan",
                                     "pacx", "stl", "tco",  "zpac", "zprj", "sew", "btn", "bth", "fbx", "zacs", "sst"};
    return list;
}

const QStringList& ImageSuffixes()
{
    static const QStringList list = {"bmp", "gif", "jpg", "jpeg", "png", "pbm", "pgm", "ppm", "tiff", "xbm", "xpm"};
    return list;
}

// Not a subset of SupportedSuffixes: "fab", "zfab", "stp", "sap" and "mstp" are missing there, so
// a native suffix does not imply that IsSupportedFileSuffix accepts it.
const QStringList& NativeSuffixes()
{
    static const QStringList list = {"zpac", "zprj", "avt",  "pos",  "anm", "fab", "zfab", "stp",
                                     "sew",  "sap",  "mstp", "zacs", "sst", "btn", "bth"};
    return list;
}

// The image pattern list of the drop-onto-pattern check, as the file dialogs show it.
const QStringList& TextureImagePatterns()
{
    // The entries keep their "*." because the list serves twice: IsTextureImageSuffix compares
    // with single patterns, and FileKindByFilter joins them with spaces into a filter text.
    // Changing an entry or the order also changes which filter text gives kind 19.
    static const QStringList list =
        QStringLiteral("*.jpg *.jpeg *.png *.bmp *.wbmp *.psd *.ico *.tga *.tif *.tiff *.gif *.mng *.jng *.dds *.hdr "
                       "*.koa *.lbm *.iff *.pbm *.pcd *.pcx *.pgm *.ppm *.ras *.cut *.xmb *.xpm *.sgi *.g3 *.exr *.j2k "
                       "*.jp2 *.pfm *.pict *.pct")
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return list;
}

const QStringList& BrowserMenuSuffixes()
{
    static const QStringList list = {"avt", "pacx", "pac", "zpac", "dxf", "dae", "obj", "stl", "mdl", "zip", "dsn"};
    return list;
}

const QStringList& ConverterSuffixes()
{
    static const QStringList list = {"mdl", "zip", "dsn"};
    return list;
}

const QStringList& IconSuffixes()
{
    static const QStringList list = {"anm", "arr", "avs", "avt", "cmp",  "cmt",  "fab",  "zfab", "mea", "mtn",
                                     "pac", "pan", "pos", "tco", "zpac", "zprj", "dae",  "obj",  "dxf", "mdl",
                                     "dsn", "zip", "mc",  "pc2", "mdd",  "stl",  "pacx", "amx"};
    return list;
}

struct SaveSuffix
{
    int saveKind;
    const char* suffix;      // appended after "."
    const char* alsoAllowed; // kept without change as well, or nullptr
};

// AppendSaveSuffix stops at the first entry of a kind, so a kind belongs here once. The suffix is
// appended in the case written here, as with "ZPrj".
constexpr SaveSuffix kSaveSuffixes[] = {
    {0, "pac", "png"},     {28, "pac", "png"},    {2, "mtn", nullptr},  {3, "pos", nullptr},   {4, "avt", nullptr},
    {8, "anm", nullptr},   {9, "pan", nullptr},   {10, "arr", nullptr}, {11, "mea", nullptr},  {12, "obj", nullptr},
    {20, "obj", nullptr},  {50, "obj", nullptr},  {15, "dxf", nullptr}, {18, "png", nullptr},  {42, "png", nullptr},
    {43, "png", nullptr},  {21, "mc", nullptr},   {22, "mc", nullptr},  {24, "pc2", nullptr},  {25, "mdd", nullptr},
    {26, "mdd", nullptr},  {27, "ZPrj", nullptr}, {29, "zpac", "png"},  {31, "pacx", nullptr}, {32, "tco", nullptr},
    {35, "avs", nullptr},  {36, "cmp", nullptr},  {37, "cmt", nullptr}, {45, "zfab", nullptr}, {49, "sew", nullptr},
    {51, "fbx", nullptr},  {52, "btn", nullptr},  {53, "bth", nullptr}, {54, "lxo", nullptr},  {55, "html", nullptr},
    {56, "zacs", nullptr}, {57, "sst", nullptr},
};

// clang-format off
constexpr std::pair<const char*, int> kFilterKinds[] = {
    {"Motion File (*.mtn)", 2}, {"Body File (*.dae *.obj *.stl *.avt)", 4},
    {"Environment File (*.dae *.obj *.stl)", 5}, {"Morph Target File (*.obj *.stl)", 6}, {"Pose File (*.pos)", 3},
    {"Collada File (*.dae)", 7}, {"Animation File (*.anm)", 8}, {"Garment File (*.pac *.zpac *.png)", 0},
    {"PACX File (*.pacx)", 31}, {"TCO File (*.tco)", 32}, {"Arrangement Bounding Volume File (*.pan)", 9},
    {"Arrangement Point File (*.arr)", 10}, {"OBJ File (*.obj)", 12}, {"STL File (*.stl)", 14},
    {"BVH File (*.bvh)", 17}, {"DXF File (*.dxf *.aam *.aama)", 15}, {"TRZ File (*.amx)", 16},
    {"Maya Cache File (*.mc)", 23}, {"Point Cache File (*.pc2)", 24}, {"MDD Cache File (*.mdd)", 25},
    {"Project File (*.ZPrj)", 27}, {"Zpac file (*.zpac)", 29}, {"Pac file with texture (*.pac *.png)", 28},
    {"Pac file (*.pac)", 0}, {"Avatar Style (*.avt)", 4}, {"Maya Cache File(2009 and Below) (*.mc)", 21},
    {"Maya Cache File(2010 and Above) (*.mc)", 22}, {"OBJ Sequence (*.obj)", 20}, {"PNG File (*.png)", 18},
    {"Fbx File(*.fbx)", 51}, {"LXO File(*.lxo)", 54},
};
// clang-format on

bool SuffixIs(const QString& suffix, const char* expected)
{
    // alsoAllowed is null for kinds with a single suffix, and a null must match nothing.
    return expected != nullptr && suffix.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

} // namespace FileKindSuffixesDetail

bool IsSupportedFileSuffix(const QString& suffix)
{
    return FileKindSuffixesDetail::ContainsIgnoringCase(FileKindSuffixesDetail::SupportedSuffixes(), suffix);
}

bool IsImageFileSuffix(const QString& suffix)
{
    return FileKindSuffixesDetail::ContainsIgnoringCase(FileKindSuffixesDetail::ImageSuffixes(), suffix);
}

bool IsNativeFileSuffix(const QString& suffix)
{
    return FileKindSuffixesDetail::ContainsIgnoringCase(FileKindSuffixesDetail::NativeSuffixes(), suffix);
}

bool IsTextureImageSuffix(const QString& suffix)
{
    // "jpg" is looked up as "*.jpg", the form the list holds.
    return FileKindSuffixesDetail::ContainsIgnoringCase(FileKindSuffixesDetail::TextureImagePatterns(),
                                                        QStringLiteral("*.") + suffix);
}

bool IsBrowserMenuFileSuffix(const QString& suffix)
{
    return FileKindSuffixesDetail::ContainsIgnoringCase(FileKindSuffixesDetail::BrowserMenuSuffixes(), suffix);
}

bool IsConverterFileSuffix(const QString& suffix)
{
    return FileKindSuffixesDetail::ContainsIgnoringCase(FileKindSuffixesDetail::ConverterSuffixes(), suffix);
}

QString GetFileIconName(const QString& suffix)
{
    // The name is built from the suffix as given, so a match that ignored case would turn "AVT"
    // into "library_img_file_AVT.png" instead of the lower-case name.
    if (FileKindSuffixesDetail::IconSuffixes().contains(suffix, Qt::CaseSensitive))
        return QStringLiteral("library_img_file_") + suffix + QStringLiteral(".png");
    return QStringLiteral("library_img_file_other.png");
}

QString RemoveFileSuffix(const QString& path)
{
    // A '.' in a folder name is no suffix: cutting there would lose the file's own name.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // "a.b/coat" has its last dot at 1 and its last slash at 3, so it comes back whole;
    // "a.b/coat.zpac" gives "a.b/coat". Without a slash the second test compares with -1 and does
    // not hold.
    if (dot < 0 || dot < path.lastIndexOf(QLatin1Char('/')))
        return path;
    return path.left(dot);
}

QString GetSaveFileName(QObject* parent, const QString& caption, const QString& folder, const QString& filter,
                        const QStringList& allowedSuffixes, QString* selectedFilter, int options)
{
    const QString name =
        GetFileDialogService().GetSaveFileName({parent, caption, folder, filter, selectedFilter, options});
    if (name.isEmpty() || allowedSuffixes.isEmpty())
        return name;
    if (allowedSuffixes.contains(GetFileSuffix(name), Qt::CaseInsensitive))
        return name;
    // The suffix is added, not exchanged: with "zpac" first in the list, "coat.v2" becomes
    // "coat.v2.zpac" and keeps what the user typed.
    return name + QLatin1Char('.') + allowedSuffixes.first();
}

QString AppendSaveSuffix(int saveKind, const QString& path)
{
    using namespace FileKindSuffixesDetail;
    if (path.isEmpty())
        return path;
    for (const SaveSuffix& entry : kSaveSuffixes) {
        if (entry.saveKind != saveKind)
            continue;
        const QString suffix = GetFileSuffix(path);
        // Kind 27 turns "coat" into "coat.ZPrj" but leaves "coat.zprj" alone, since case is
        // ignored; kind 0 leaves "coat.png" alone because of its second suffix.
        if (SuffixIs(suffix, entry.suffix) || SuffixIs(suffix, entry.alsoAllowed))
            return path;
        return path + QLatin1Char('.') + QLatin1String(entry.suffix);
    }
    return path;
}

int FileKindByFilter(const QString& filter)
{
    // The whole text must match, spaces included, so a filter reworded in a dialog needs the same
    // change in kFilterKinds or it ends as 41. Texts may share a kind: "Avatar Style (*.avt)" and
    // the body file filter both give 4.
    for (const auto& [text, kind] : FileKindSuffixesDetail::kFilterKinds)
        if (filter.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return kind;
    static const QString imageFilter = QStringLiteral("Image File (") +
                                       FileKindSuffixesDetail::TextureImagePatterns().join(QLatin1Char(' ')) +
                                       QLatin1Char(')');
    if (filter.compare(imageFilter, Qt::CaseInsensitive) == 0)
        return 19;
    return 41;
}

} // namespace Velira
