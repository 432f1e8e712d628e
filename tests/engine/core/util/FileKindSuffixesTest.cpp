/*
 * Checks the rules that tie file names, save kinds and dialog filters to suffixes. Most tests walk
 * a table of inputs and expected results, with the input added to the failure message. The save
 * name tests put a scripted dialog in place of the file dialog service, so that GetSaveFileName
 * runs without a window and its request can be inspected afterwards.
 */
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/FileDialogService.h"

#include "UtilTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <functional>

using namespace Velira;

namespace VeliraUtilTest {

TEST(UtilFileKindSuffixes, SuffixListsIgnoreCase)
{
    using Test = std::function<bool(const QString&)>;
    struct Case
    {
        const char* list;
        Test test;
        QStringList yes;
        QStringList no;
    };
    // The lists differ in small ways that must stay: tiff is an image suffix but tif is not, and
    // xbm is an image suffix but no texture suffix. The entries "*.png" and "png *.jpg" make sure
    // that one whole suffix is compared, not a piece of a filter text.
    const Case cases[] = {
        {"supported", IsSupportedFileSuffix, {"ZPRJ", "Zprj", "zpac", "cmp", "cmt", "sst", "aama"}, {"fab", "png", ""}},
        {"image", IsImageFileSuffix, {"png", "JPEG", "xbm", "tiff"}, {"tif", "tga", "zpac"}},
        {"native", IsNativeFileSuffix, {"fab", "ZFAB", "mstp", "bth"}, {"pac", "obj", "png"}},
        {"texture", IsTextureImageSuffix, {"png", "TGA", "j2k", "xmb", "pct"}, {"xbm", "", "*.png", "png *.jpg"}},
        {"browser menu", IsBrowserMenuFileSuffix, {"avt", "DSN", "pacx"}, {"zprj", "fab"}},
        {"converter", IsConverterFileSuffix, {"mdl", "ZIP", "dsn"}, {"dxf", "zprj"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        for (const QString& suffix : c.yes)
            EXPECT_TRUE(c.test(suffix)) << qPrintable(suffix);
        for (const QString& suffix : c.no)
            EXPECT_FALSE(c.test(suffix)) << qPrintable(suffix);
    }
}

TEST(UtilFileKindSuffixes, IconNamesMatchTheSuffixExactly)
{
    EXPECT_EQ(GetFileIconName("zprj"), "library_img_file_zprj.png");
    EXPECT_EQ(GetFileIconName("avs"), "library_img_file_avs.png");
    EXPECT_EQ(GetFileIconName("amx"), "library_img_file_amx.png");
    // Unlike the suffix lists, this lookup respects case, so a caller has to pass zprj in lower
    // case to get its icon.
    EXPECT_EQ(GetFileIconName("ZPRJ"), "library_img_file_other.png");
    EXPECT_EQ(GetFileIconName("sst"), "library_img_file_other.png");
    EXPECT_EQ(GetFileIconName(""), "library_img_file_other.png");
}

TEST(UtilFileKindSuffixes, RemoveFileSuffixCutsOnlyInTheFileName)
{
    // Only the last dot after the last slash counts, so coat.tar.gz loses just .gz.
    const std::pair<QString, QString> cases[] = {
        {"/home/user/coat.zpac", "/home/user/coat"},
        {"coat.tar.gz", "coat.tar"},
        {"coat", "coat"},
        {"a.b/c", "a.b/c"}, // the dot belongs to a folder: nothing to remove
        {"/home/my.folder/shirt", "/home/my.folder/shirt"},
        {"/home/my.folder/shirt.pac", "/home/my.folder/shirt"},
        {"", ""},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(RemoveFileSuffix(path), expected) << qPrintable(path);
}

TEST(UtilFileKindSuffixes, AppendSaveSuffixAddsTheKindsSuffixOnce)
{
    struct Case
    {
        int saveKind;
        QString path;
        QString expected;
    };
    // A suffix the kind accepts is kept in any case; otherwise the kind's own suffix is added
    // behind the old one, not put in its place. Kind 29 turns shirt.pac into shirt.pac.zpac but
    // leaves shirt.png alone. An empty path stays empty, so no file named only by a suffix can
    // result.
    const Case cases[] = {
        {27, "shirt", "shirt.ZPrj"},
        {27, "shirt.zprj", "shirt.zprj"},
        {27, "shirt.ZPRJ", "shirt.ZPRJ"},
        {0, "shirt.png", "shirt.png"},
        {0, "shirt", "shirt.pac"},
        {28, "shirt.PAC", "shirt.PAC"},
        {29, "shirt.pac", "shirt.pac.zpac"},
        {29, "shirt.png", "shirt.png"},
        {18, "view.jpg", "view.jpg.png"},
        {36, "front", "front.cmp"},
        {37, "front.cmp", "front.cmp.cmt"},
        {55, "turntable", "turntable.html"},
        {1, "shirt", "shirt"}, // no suffix for this kind
        {27, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.saveKind << " " << qPrintable(c.path));
        EXPECT_EQ(AppendSaveSuffix(c.saveKind, c.path), c.expected);
    }
}

// Answers every save dialog with a chosen name and remembers what it was asked.
class ScriptedSaveDialog : public FileDialogService
{
public:
    // The service found here is put back by the destructor, so the replacement lasts exactly as
    // long as this object.
    ScriptedSaveDialog() { previous = InstallFileDialogService(this); }
    ~ScriptedSaveDialog() override { InstallFileDialogService(previous); }
    QString GetSaveFileName(const SaveFileDialogRequest& request) override
    {
        asked = request;
        // The pointer may be null when the caller does not ask which filter was picked.
        if (request.selectedFilter)
            *request.selectedFilter = chosenFilter;
        return answer;
    }

    QString answer;
    QString chosenFilter;
    SaveFileDialogRequest asked;

private:
    FileDialogService* previous = nullptr;
};

TEST(UtilFileKindSuffixes, SaveNamesCarryAnAllowedSuffix)
{
    ScriptedSaveDialog dialog;
    const QStringList garment = {"zpac", "pac"};
    struct Case
    {
        QString chosen;
        QStringList allowed;
        QString expected;
    };
    // The first allowed suffix is the one added, so coat.txt becomes coat.txt.zpac. An empty list
    // turns the check off, and an empty answer must not grow into a bare ".zpac".
    const Case cases[] = {
        {"/tmp/coat.PAC", garment, "/tmp/coat.PAC"},
        {"/tmp/coat.txt", garment, "/tmp/coat.txt.zpac"},
        {"/tmp/coat", garment, "/tmp/coat.zpac"},
        {"/tmp/coat.txt", {}, "/tmp/coat.txt"},
        {"", garment, ""}, // cancelled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        dialog.answer = c.chosen;
        EXPECT_EQ(GetSaveFileName(nullptr, "Save", "/tmp/", "Garment (*.zpac)", c.allowed), c.expected);
    }

    // Goes in as the preselected filter and comes back as the chosen one. The dialog's answer is
    // still empty from the last case, so the filter is handed back even when no name was chosen.
    QString filter = "Old (*.pac)";
    dialog.chosenFilter = "Garment (*.zpac)";
    GetSaveFileName(nullptr, "Save Garment", "/tmp/start", "Garment (*.zpac);;Old (*.pac)", garment, &filter, 4);
    EXPECT_EQ(dialog.asked.caption, "Save Garment");
    EXPECT_EQ(dialog.asked.folder, "/tmp/start");
    EXPECT_EQ(dialog.asked.filter, "Garment (*.zpac);;Old (*.pac)");
    EXPECT_EQ(dialog.asked.options, 4);
    EXPECT_EQ(filter, "Garment (*.zpac)");
}

TEST(UtilFileKindSuffixes, WithoutAUserInterfaceNothingIsChosen)
{
    // No dialog service is installed here, which relies on the scripted one having removed itself.
    // The allowed suffix must not be added to the empty result.
    EXPECT_TRUE(GetSaveFileName(nullptr, "Save", "/tmp/", "", {"zpac"}).isEmpty());
}

} // namespace VeliraUtilTest

// A dialog's filter names its kind only as a whole, in any letter case; the image filter lists the
// image suffixes each as "*.<suffix>".
TEST(UtilFileKindSuffixes, FilterTextsGiveTheirKind)
{
    const QString image = QStringLiteral(
        "Image File (*.jpg *.jpeg *.png *.bmp *.wbmp *.psd *.ico *.tga *.tif *.tiff *.gif *.mng *.jng *.dds *.hdr "
        "*.koa *.lbm *.iff *.pbm *.pcd *.pcx *.pgm *.ppm *.ras *.cut *.xmb *.xpm *.sgi *.g3 *.exr *.j2k *.jp2 *.pfm "
        "*.pict *.pct)");
    // The three Maya entries share *.mc and differ only in their wording, so the suffix alone
    // could not tell 21, 22 and 23 apart. An empty filter gives 41, the same as the OBJ filter, so
    // 41 does not prove that a filter was recognised.
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("garment file (*.PAC *.ZPAC *.PNG)"), 0},
        {QStringLiteral("Pac file (*.pac)"), 0},
        {QStringLiteral("Morph Target File (*.obj *.stl)"), 6},
        {QStringLiteral("Maya Cache File(2009 and Below) (*.mc)"), 21},
        {QStringLiteral("Maya Cache File(2010 and Above) (*.mc)"), 22},
        {QStringLiteral("Maya Cache File (*.mc)"), 23},
        {QStringLiteral("MDD Cache File (*.mdd)"), 25},
        {QStringLiteral("LXO File(*.lxo)"), 54},
        {image, 19},
        {QStringLiteral("OBJ File (*.obj *.zip)"), 41},
        {QString(), 41},
    };
    for (const auto& [filter, kind] : cases)
        EXPECT_EQ(FileKindByFilter(filter), kind) << filter.toStdString();
}
