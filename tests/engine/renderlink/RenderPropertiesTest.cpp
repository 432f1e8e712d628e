// The render settings: the two record files read back, version 1 names, a landscape image, the pixel
// size per unit, the unit conversion, and the renderer commands the preview-quality setters send to
// the render window through the main frame (and only through one).
#include "engine/renderlink/RenderProperties.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <tuple>

using namespace Velira;

namespace render_properties_test {

// What the render window is told.
struct RecordingFrame : MainFrameBase
{
    // Keeps the exact bytes in the order sent, line end included, so a test can compare a whole
    // command and also count how many were sent.
    void SendRendererCommand(const QByteArray& command) override { commands.push_back(command); }
    // The flag below is sticky: one resume while RenderSettingsApplying is set leaves it true for
    // the rest of the frame's life, so a test can check it once after many updates.
    void ResumeRendererPreview() override
    {
        ++resumes;
        applyingWhenResumed = applyingWhenResumed || RenderSettingsApplying;
    }
    void SetRenderImageSize(double width, double height) override
    {
        sizes.emplace_back(width, height);
        // The counterpart of the resume check: it starts true and a single size reported outside
        // the applying phase clears it for good. With no call at all it stays true, so a test has
        // to check the number of sizes as well.
        applyingWhenSized = applyingWhenSized && RenderSettingsApplying;
    }
    std::vector<QByteArray> commands;
    std::vector<std::pair<double, double>> sizes;
    int resumes = 0;
    bool applyingWhenResumed = false;
    bool applyingWhenSized = true;
};

// Each test gets a temporary folder of its own, which goes with the fixture, so the same file name
// in two tests never meets.
class RenderPropertiesTest : public ::testing::Test
{
protected:
    // Only joins the names and creates nothing, which lets a test ask for the path of a file that
    // does not exist.
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // A failed open ends this helper but not the calling test. The file is closed when the helper
    // returns, so its bytes are on disk before a test loads them.
    void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Uses EXPECT because gtest's fatal assertions need a function returning void; a file that
    // cannot be opened fails the test and reads as empty.
    QByteArray Read(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // The thirteen values a settings record stores, compared at once; the derived pixel size is
    // left out. A field newly added to the record has to be added here too, or the round trip no
    // longer covers it. The floats are compared exactly, so the tests use values that six decimals
    // hold in full, such as 210.5.
    static auto Fields(const RenderProperties& p)
    {
        return std::make_tuple(p.name, p.orientation, p.width, p.height, p.unit, p.resolution, p.renderQuality,
                               p.quality, p.antialiasingSamples, p.maxGIBounce, p.maxMCRays, p.maxICRays,
                               p.useSecondaryIrradianceCache);
    }

    QTemporaryDir folder;
};

TEST_F(RenderPropertiesTest, ANewRecordIsSavedAsOneLineAndReadBack)
{
    // The untouched defaults fix the file format byte by byte: the field order, six decimals for
    // the sizes and the closing mark after the last field. The other tests take their unchanged
    // values, such as 680 and 50, from here.
    const RenderProperties fresh;
    ASSERT_TRUE(fresh.SaveRenderSettings(Path("fresh.rdp")));
    EXPECT_EQ(Read(Path("fresh.rdp")),
              "Version: 2|^^|RP_Name: Custom|^^|Orientation: 0|^^|Width: 680.000000|^^|Height: 885.000000|^^|"
              "Unit: 0|^^|Resolution: 72|^^|RenderQuality: 0|^^|Quality: 50|^^|Antialiasingsamples: 0|^^|"
              "MaxGIBounce: 0|^^|MaxMCRays: 0|^^|MaxICRays: 0|^^|UseSecondaryIrradianceCache: 0|^^|");

    // All stored fields but the orientation differ from their defaults, so one that is not written
    // or not read shows up as a difference. The name has letters outside ASCII to cover its
    // encoding.
    RenderProperties edited;
    edited.name = QStringLiteral("Poster Größe");
    edited.width = 210.5f;
    edited.height = 297.f;
    edited.unit = 2;
    edited.resolution = 300;
    edited.renderQuality = 1;
    edited.quality = 85;
    edited.antialiasingSamples = 4;
    edited.maxGIBounce = 2;
    edited.maxMCRays = 3;
    edited.maxICRays = 1;
    edited.useSecondaryIrradianceCache = 1;
    ASSERT_TRUE(edited.SaveRenderSettings(Path("edited.rdp")));
    RenderProperties read;
    ASSERT_TRUE(read.LoadRenderSettings(Path("edited.rdp")));
    EXPECT_EQ(Fields(read), Fields(edited));
    // 210.5 mm at 300 pixels per inch is 210.5 * 300 / 25.4, about 2486.22 pixels. The pixel size
    // is not in the record, so the load has to work it out.
    EXPECT_NEAR(read.pixelWidth, 210.5 * 300 / 25.4, 0.01) << "the pixel size follows the loaded settings";

    RenderProperties fromFresh;
    // Differs from the stored "Custom", so the comparison fails if the load leaves the name alone;
    // with a default object it would pass either way.
    fromFresh.name = QStringLiteral("Other");
    ASSERT_TRUE(fromFresh.LoadRenderSettings(Path("fresh.rdp")));
    EXPECT_EQ(Fields(fromFresh), Fields(fresh));
}

TEST_F(RenderPropertiesTest, VersionsNameTheSettingsAndMissingFieldsKeepTheirValues)
{
    // One record as an older or incomplete file holds it, and the three values expected after it
    // is loaded over an object named "Before".
    struct Case
    {
        const char* what;
        const char* file;
        QByteArray record;
        QString name;
        float width;
        std::int32_t quality;
    };
    // Where a record leaves out a field, the expected value is the default of a new object:
    // quality 50 for the second and third record, width 680 for the fourth. In the last record the
    // name holds a single caret and a single bar, which must not be taken for the full mark
    // between fields.
    const std::vector<Case> cases = {
        {"version 1 is named after its file", "A4.rdp",
         "Version: 1|^^|Orientation: 0|^^|Width: 210.000000|^^|Height: 297.000000|^^|Unit: 2|^^|Resolution: 72|^^|"
         "RenderQuality: 0|^^|Quality: 60|^^|",
         QStringLiteral("A4"), 210.f, 60},
        {"version 0 keeps the old name", "zero.rdp", "Version: 0|^^|Orientation: 0|^^|Width: 100.000000|^^|",
         QStringLiteral("Before"), 100.f, 50},
        {"a negative version reads like the current one", "minus.rdp",
         "Version: -3|^^|RP_Name: Minus|^^|Orientation: 0|^^|Width: 120.000000|^^|", QStringLiteral("Minus"), 120.f,
         50},
        {"a missing field keeps its value and the later ones are read", "gap.rdp",
         "Version: 2|^^|RP_Name: Gap|^^|Orientation: 0|^^|Height: 10.000000|^^|Quality: 70|^^|", QStringLiteral("Gap"),
         680.f, 70},
        {"a name an older version wrote with a caret and a bar reads whole, and the fields after it", "caret.rdp",
         "Version: 2|^^|RP_Name: Half^Na|me|^^|Orientation: 0|^^|Width: 333.000000|^^|Quality: 75|^^|",
         QStringLiteral("Half^Na|me"), 333.f, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(Path(c.file), c.record);
        RenderProperties read;
        // A name that is neither the default nor in one of the files tells apart a name that was
        // kept, as for version 0, from one taken out of the record or the file name.
        read.name = QStringLiteral("Before");
        ASSERT_TRUE(read.LoadRenderSettings(Path(c.file)));
        EXPECT_EQ(read.name, c.name);
        EXPECT_EQ(read.width, c.width);
        EXPECT_EQ(read.quality, c.quality);
    }

    // A name longer than the record keeps is cut, not overrun.
    RenderProperties longName;
    // One byte for each character, so the limit in bytes is also the number of characters expected
    // back.
    longName.name = QString(400, QLatin1Char('n'));
    ASSERT_TRUE(longName.SaveRenderSettings(Path("long.rdp")));
    RenderProperties read;
    ASSERT_TRUE(read.LoadRenderSettings(Path("long.rdp")));
    EXPECT_EQ(read.name, QString(RenderProperties::kMaxNameBytes, QLatin1Char('n')));
    EXPECT_EQ(read.width, 680.f) << "the fields after the long name are still read";

    RenderProperties untouched;
    // Not the default of 680, so a failed load that reset the object first would be noticed.
    untouched.width = 5.f;
    EXPECT_FALSE(untouched.LoadRenderSettings(Path("missing.rdp")));
    EXPECT_EQ(untouched.width, 5.f);
}

TEST_F(RenderPropertiesTest, ImageSizePresetsKeepNameSizeAndUnit)
{
    RenderProperties preset;
    preset.name = QStringLiteral("Square");
    preset.width = 1080.f;
    preset.height = 1080.f;
    preset.unit = 0;
    preset.quality = 90; // not part of a preset
    ASSERT_TRUE(preset.SaveImageSizePreset(Path("Square.isp")));
    EXPECT_EQ(Read(Path("Square.isp")),
              "Version: 2|^^|RP_Name: Square|^^|Width: 1080.000000|^^|Height: 1080.000000|^^|Unit: 0|^^|");
    RenderProperties read;
    ASSERT_TRUE(read.LoadImageSizePreset(Path("Square.isp")));
    // The quality is 50, the default, and not the 90 set before saving: the preset neither stores
    // it nor changes it on loading.
    EXPECT_EQ(std::make_tuple(read.name, read.width, read.height, read.unit, read.quality),
              std::make_tuple(QStringLiteral("Square"), 1080.f, 1080.f, 0, 50));

    Write(Path("Poster.isp"), "Version: 1|^^|Width: 300.000000|^^|Height: 200.000000|^^|Unit: 3|^^|");
    // Loads over the object that still holds "Square". A version 1 record has no name field, so
    // the name comes from the file, without its folder and extension.
    ASSERT_TRUE(read.LoadImageSizePreset(Path("Poster.isp")));
    EXPECT_EQ(std::make_tuple(read.name, read.width, read.height, read.unit),
              std::make_tuple(QStringLiteral("Poster"), 300.f, 200.f, 3));
}

// A name with the marks that end a field (a bar, a caret) is written with them escaped, and so is
// the escape mark itself: the record reads back whole, name and every field after it, and a reader
// that takes a name up to its first bar or caret (an older version's) finds none in it. A stray '%'
// of a name written elsewhere stays.
TEST_F(RenderPropertiesTest, ANameWithTheFieldMarksReadsBackWholeWithEveryLaterField)
{
    // The name as the user sees it and as it stands in the file. In "100% wide|^" the percent sign
    // becomes %25, the bar %7C and the caret %5E. Without escaping the percent sign, a name that
    // really contains "%7C" would read back with a bar. The last name is the field mark itself.
    const struct
    {
        QString name;
        QByteArray stored;
    } cases[] = {
        {QStringLiteral("A|B"), "A%7CB"},
        {QStringLiteral("^top"), "%5Etop"},
        {QStringLiteral("100% wide|^"), "100%25 wide%7C%5E"},
        {QStringLiteral("|^^|"), "%7C%5E%5E%7C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        RenderProperties saved;
        saved.name = c.name;
        saved.orientation = 1;
        saved.width = 123.f;
        saved.resolution = 300;
        saved.quality = 90;
        saved.useSecondaryIrradianceCache = 1;
        ASSERT_TRUE(saved.SaveRenderSettings(Path("marks.rdp")));
        const QByteArray bytes = Read(Path("marks.rdp"));
        // The orientation has to follow the stored name directly, which shows that the first real
        // field mark after the name is the one that ends it.
        EXPECT_TRUE(bytes.contains("RP_Name: " + c.stored + "|^^|Orientation: 1|^^|")) << bytes.toStdString();
        RenderProperties read;
        ASSERT_TRUE(read.LoadRenderSettings(Path("marks.rdp")));
        EXPECT_EQ(read.name, c.name);
        EXPECT_EQ(std::make_tuple(read.orientation, read.resolution, read.quality, read.useSecondaryIrradianceCache),
                  std::make_tuple(1, 300, 90, 1));

        RenderProperties preset;
        preset.name = c.name;
        preset.width = 640.f;
        preset.unit = 1;
        RenderProperties presetRead;
        // Goes through the record text without a file. The file name is passed only as the source
        // of a name for records that have none; this record has one, so "marks" must not appear.
        ASSERT_TRUE(presetRead.ParseRecord(preset.ToRecord(), QStringLiteral("marks.isp")));
        EXPECT_EQ(std::make_tuple(presetRead.name, presetRead.width, presetRead.unit),
                  std::make_tuple(c.name, 640.f, 1));
    }
    Write(Path("percent.rdp"), "Version: 2|^^|RP_Name: 50%|^^|Quality: 60|^^|");
    RenderProperties read;
    ASSERT_TRUE(read.LoadRenderSettings(Path("percent.rdp")));
    // No escape follows the percent sign, only the field mark, so it is kept as it is and the mark
    // still ends the name.
    EXPECT_EQ(read.name, QStringLiteral("50%"));
    EXPECT_EQ(read.quality, 60);
}

// A name longer than a record holds is cut between characters, so that it reads back as written.
TEST_F(RenderPropertiesTest, ALongNameIsCutBetweenCharactersAndReadsBackTheSame)
{
    RenderProperties preset;
    // 127 of these characters take 254 bytes and 128 would take 256, more than a record keeps. A
    // cut at an odd byte would leave half a character at the end of the name.
    preset.name = QString(200, QChar(0x00E9)); // two bytes each
    RenderProperties read;
    ASSERT_TRUE(read.ParseRecord(preset.ToRecord(), QStringLiteral("Long.isp")));
    EXPECT_EQ(read.name, QString(127, QChar(0x00E9))) << "254 bytes: the 255th would split a character";
    // Saves the shortened name once more: it already fits, so a second round must not cut it
    // further.
    RenderProperties again;
    ASSERT_TRUE(again.ParseRecord(read.ToRecord(), QStringLiteral("Long.isp")));
    EXPECT_EQ(again.name, read.name);
}

TEST_F(RenderPropertiesTest, PixelSizeFollowsUnitResolutionAndOrientation)
{
    RecordingFrame frame;
    // While this is in scope the settings find the frame and report to it. It is declared after
    // the frame and so goes first, which means the settings cannot reach a frame that is gone.
    ScopedService<MainFrameBase> frameSlot(&frame);
    struct Case
    {
        std::int32_t unit;
        std::int32_t resolution;
        double pixelWidth;
    };
    // Pixels ignore the resolution: 210 stays 210. Inches multiply by it: 210 * 100 = 21000.
    // Millimetres divide by 25.4 as well: 210 * 254 / 25.4 = 2100. Centimetres divide by 2.54: 210
    // * 254 / 2.54 = 21000.
    for (const Case& c : {Case{0, 300, 210.0}, Case{1, 100, 21000.0}, Case{2, 254, 2100.0}, Case{3, 254, 21000.0}}) {
        SCOPED_TRACE(c.unit);
        RenderProperties settings;
        settings.width = 210.f;
        settings.height = 297.f;
        settings.unit = c.unit;
        settings.resolution = c.resolution;
        frame.sizes.clear();
        settings.UpdatePixelSize();
        // The tolerance grows with the value, 0.21 pixels for 21000, because the sizes are stored
        // as floats.
        EXPECT_NEAR(settings.pixelWidth, c.pixelWidth, c.pixelWidth * 1e-5);
        // One update reports the size once; the list was cleared for this case, so an earlier
        // report cannot stand in for it.
        ASSERT_EQ(frame.sizes.size(), 1u);
        EXPECT_EQ(frame.sizes[0].first, settings.pixelWidth) << "the render window is told the size";
        EXPECT_FALSE(RenderSettingsApplying);
    }
    EXPECT_TRUE(frame.applyingWhenSized) << "the size is computed while the settings are being applied";
    EXPECT_FALSE(frame.applyingWhenResumed) << "the preview is woken once they are applied";

    // A landscape image exchanges width and height on every call; a loaded landscape record keeps
    // the size it was saved with.
    RenderProperties landscape;
    // The default 680 x 885 becomes 885 x 680 on the first update.
    landscape.orientation = 1;
    landscape.UpdatePixelSize();
    EXPECT_EQ(std::make_pair(landscape.width, landscape.height), std::make_pair(885.f, 680.f));
    // Two more exchanges, to 680 x 885 and back to 885 x 680, so the record saved below holds the
    // landscape size.
    landscape.UpdatePixelSize();
    landscape.UpdatePixelSize();
    EXPECT_EQ(std::make_pair(landscape.width, landscape.height), std::make_pair(885.f, 680.f));
    ASSERT_TRUE(landscape.SaveRenderSettings(Path("landscape.rdp")));
    RenderProperties read;
    // Drops what the first object reported, so the one size left must come from the load. A load
    // that exchanged the sides like a plain update would report 680 x 885.
    frame.sizes.clear();
    ASSERT_TRUE(read.LoadRenderSettings(Path("landscape.rdp")));
    EXPECT_EQ(read.orientation, 1);
    EXPECT_EQ(std::make_pair(read.width, read.height), std::make_pair(885.f, 680.f));
    ASSERT_EQ(frame.sizes.size(), 1u);
    EXPECT_EQ(frame.sizes[0], std::make_pair(885.0, 680.0)) << "the render window is told the size as saved";
}

TEST_F(RenderPropertiesTest, UnitConversion)
{
    // The same size goes in as width and height, and both have to come out converted.
    struct Case
    {
        std::int32_t from;
        std::int32_t to;
        std::int32_t ppi;
        float in;
        float out;
    };
    // Pixels and inches convert through the resolution: 600 / 300 = 2, and 254 pixels at 254 per
    // inch are 25.4 mm. Three cases change nothing: a resolution of 0, even between two metric
    // units that do not need it, the same unit twice, and a very small size. 0.005 mm would be
    // 0.0005 cm, a difference the tolerance of 0.0001 would show.
    const Case cases[] = {
        {2, 3, 72, 210.f, 21.f},   {3, 2, 72, 21.f, 210.f},   {0, 1, 300, 600.f, 2.f},  {1, 0, 300, 2.f, 600.f},
        {0, 2, 254, 254.f, 25.4f}, {2, 0, 254, 25.4f, 254.f}, {1, 3, 72, 1.f, 2.54f},   {3, 1, 72, 2.54f, 1.f},
        {2, 1, 72, 25.4f, 1.f},    {2, 3, 0, 210.f, 210.f},   {2, 2, 72, 210.f, 210.f}, {2, 3, 72, 0.005f, 0.005f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " at " << c.ppi);
        float width = c.in;
        float height = c.in;
        ConvertImageSizeUnit(c.from, c.to, c.ppi, width, height);
        EXPECT_NEAR(width, c.out, 1e-4f);
        EXPECT_NEAR(height, c.out, 1e-4f);
    }
}

TEST_F(RenderPropertiesTest, PreviewQualitySettersSendTheirCommands)
{
    using Setter = void (RenderProperties::*)(std::int32_t);
    // Pairs a setter with the member it stores to, so one loop can call the setter and read the
    // value back for settings of different kinds.
    struct Case
    {
        Setter setter;
        std::int32_t value;
        QByteArray command;
        std::int32_t RenderProperties::*field;
    };
    // The sample setting is an exponent: 3 gives 8 and 10 gives 1024, while 11 is past the range
    // and sends 1. Quality is sent as a fraction without trailing zeros, 50 as 0.5. Values outside
    // the known choices still send a command with a fallback, such as 2 for a bounce of -1 or 64
    // for a ray setting of 7.
    const std::vector<Case> cases = {
        {&RenderProperties::SetQuality, 100, "pref.value preview.quality 1\n", &RenderProperties::quality},
        {&RenderProperties::SetQuality, 55, "pref.value preview.quality 0.55\n", &RenderProperties::quality},
        {&RenderProperties::SetQuality, 50, "pref.value preview.quality 0.5\n", &RenderProperties::quality},
        {&RenderProperties::SetAntialiasingSamples, 3, "pref.value preview.lowSamples 8\n",
         &RenderProperties::antialiasingSamples},
        {&RenderProperties::SetAntialiasingSamples, 10, "pref.value preview.lowSamples 1024\n",
         &RenderProperties::antialiasingSamples},
        {&RenderProperties::SetAntialiasingSamples, 11, "pref.value preview.lowSamples 1\n",
         &RenderProperties::antialiasingSamples},
        {&RenderProperties::SetMaxGIBounce, 2, "pref.value preview.giBounce 6\n", &RenderProperties::maxGIBounce},
        {&RenderProperties::SetMaxGIBounce, -1, "pref.value preview.giBounce 2\n", &RenderProperties::maxGIBounce},
        {&RenderProperties::SetMaxMCRays, 1, "pref.value preview.mcRays 256\n", &RenderProperties::maxMCRays},
        {&RenderProperties::SetMaxMCRays, 7, "pref.value preview.mcRays 64\n", &RenderProperties::maxMCRays},
        {&RenderProperties::SetMaxICRays, 3, "pref.value preview.icRays 4096\n", &RenderProperties::maxICRays},
        {&RenderProperties::SetUseSecondaryIrradianceCache, 0, "pref.value preview.icCache2 never\n",
         &RenderProperties::useSecondaryIrradianceCache},
        {&RenderProperties::SetUseSecondaryIrradianceCache, 1, "pref.value preview.icCache2 final-extended\n",
         &RenderProperties::useSecondaryIrradianceCache},
        {&RenderProperties::SetUseSecondaryIrradianceCache, 2, "pref.value preview.icCache2 ",
         &RenderProperties::useSecondaryIrradianceCache},
    };
    // Without a main frame the values are only stored.
    for (const Case& c : cases) {
        RenderProperties settings;
        (settings.*c.setter)(c.value);
        // The value is stored as given, even one outside the range: 11 samples stay 11 in the
        // field although the command falls back.
        EXPECT_EQ(settings.*c.field, c.value);
    }
    RecordingFrame frame;
    ScopedService<MainFrameBase> frameSlot(&frame);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.constData());
        // The frame is shared by all cases, so its records are emptied before each; the checks
        // below then count one command and one resume for this setter alone.
        frame.commands.clear();
        frame.resumes = 0;
        RenderProperties settings;
        (settings.*c.setter)(c.value);
        EXPECT_EQ(settings.*c.field, c.value);
        ASSERT_EQ(frame.commands.size(), 1u);
        EXPECT_EQ(frame.commands[0], c.command);
        EXPECT_EQ(frame.resumes, 1);
    }
    // Loading a file sends none.
    RenderProperties saved;
    // Not the default of 50, so the load does change a value whose setter would send a command.
    saved.quality = 80;
    ASSERT_TRUE(saved.SaveRenderSettings(Path("quiet.rdp")));
    frame.commands.clear();
    RenderProperties read;
    ASSERT_TRUE(read.LoadRenderSettings(Path("quiet.rdp")));
    EXPECT_TRUE(frame.commands.empty());
}

} // namespace render_properties_test
