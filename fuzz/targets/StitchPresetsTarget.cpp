/*
 * Loads each input as one preset file and returns whether it was accepted. Run takes the preset
 * kind from the first byte, writes the other bytes to a file with that kind's suffix in a fresh
 * work folder and hands the path to the matching property class. WriteSeeds goes the other way: it
 * saves presets to disk and puts the kind byte in front of each file's content. Both redirect the
 * program's temporary folder into the work folder before they load or save anything.
 */
#include "FuzzTarget.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PresetArchive.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/StitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"

#include <QtGui/QImage>

using namespace Velira;

namespace VeliraFuzz {

namespace StitchPresetsTarget {
namespace {

// The first byte picks the preset kind (modulo four); the rest is the file.
enum Kind : unsigned
{
    // These values index kSuffixes and are the first byte of every seed, so reordering them
    // changes which preset kind an existing input selects.
    StitchPreset,        // ".STP"
    MultiStitchPreset,   // ".MSTP"
    SeamAllowancePreset, // ".SAP"
    StylePreset,         // ".sst"
    KindCount,
};

const char* const kSuffixes[KindCount] = {".STP", ".MSTP", ".SAP", ".sst"};

// The setting is written on the first call only, with that call's folder; later calls just return
// their argument. It therefore stays right only while FreshWorkFolder keeps giving the same path.
QString PointTemporaryFolderInto(const QString& work)
{
    // Loading extracts into new numbered temporary folders: they go inside the work folder, which
    // every run empties.
    static const bool set = [&work] {
        WritePathSetting(QStringLiteral("temporaryFolderPath"), work + QStringLiteral("temp/"));
        return true;
    }();
    (void)set;
    return work;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return false;
    // Any byte gives a valid kind: 6 % 4 is 2, a seam allowance, so the file becomes Preset.SAP.
    const unsigned kind = data[0] % KindCount;
    const QString work = PointTemporaryFolderInto(FreshWorkFolder());
    // The base name is fixed because the style case below compares the loaded name with it.
    const QString path = work + QStringLiteral("Preset") + QLatin1String(kSuffixes[kind]);
    // An input of one byte gives an empty file, which still goes to the loader.
    if (!WriteBytes(path, data + 1, size - 1))
        return false;
    const QuietMessages quiet("stitch_presets");
    switch (kind) {
    case StitchPreset: {
        StitchProperty stitch;
        return stitch.LoadFromFile(path);
    }
    case MultiStitchPreset: {
        MultiStitchProperty stitches;
        const bool loaded = stitches.LoadFromFile(path);
        // Checked before the result is returned, so a refused file must leave five slots too.
        if (stitches.m_Stitches.size() != 5 || stitches.m_Puckerings.size() != 5)
            OracleFailed("stitch_presets", "a loaded multi-stitch set does not hold five slots");
        return loaded;
    }
    case SeamAllowancePreset: {
        SeamAllowanceProperty allowance;
        return allowance.LoadFromFile(path);
    }
    // The modulo above leaves only StylePreset for this branch.
    default: {
        TopStitchStyleProperty style;
        const bool loaded = style.LoadFromFile(path);
        // Named after the file, unless the archive could not be taken out (then left as it was).
        if (style.name != QStringLiteral("Preset") && style.name != QStringLiteral("Stitch_Style"))
            OracleFailed("stitch_presets", "a style is neither named after its file nor left as it was");
        return loaded;
    }
    }
}

// Builds the layout that Run takes apart. The kinds are below four, so the modulo in Run gives
// back the same kind.
QByteArray Input(unsigned kind, const QString& path)
{
    return QByteArray(1, char(kind)) + ReadBytes(path);
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    const QString work = PointTemporaryFolderInto(FreshWorkFolder());
    // The picture has to exist as a file, since the presets below refer to it by path.
    const QString image = work + QStringLiteral("Thread.png");
    QImage picture(6, 3, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    picture.save(image);
    const QuietMessages quiet("stitch_presets");

    StitchProperty stitch;
    stitch.m_ImagePath = image;
    stitch.m_TypeName = QStringLiteral("Basic");
    stitch.SaveToFile(work + QStringLiteral("Stitch.STP"));
    seeds.push_back(Input(StitchPreset, work + QStringLiteral("Stitch.STP")));

    MultiStitchProperty stitches;
    stitches.m_Stitches[0]->m_ImagePath = image;
    stitches.m_Stitches[0]->m_InUse = true;
    stitches.UpdatePreview();
    stitches.SaveToFile(work + QStringLiteral("Set.MSTP"));
    seeds.push_back(Input(MultiStitchPreset, work + QStringLiteral("Set.MSTP")));

    TopStitchStyleProperty style;
    style.SetMultiStitchProperty(stitches);
    style.SaveToFile(work + QStringLiteral("Style.sst"));
    seeds.push_back(Input(StylePreset, work + QStringLiteral("Style.sst")));

    // Nothing writes seam-allowance presets: the data member holds the version, name, face, text,
    // five words, two floats, the flag float and the puckering record.
    const PuckeringProperty puckering;
    // The archive is saved directly, with a callback that lays out the data member by hand. The
    // order and width of these writes are the record's layout, so none can be moved or change type
    // on its own.
    PresetArchive::Save(
        work + QStringLiteral("Allowance.SAP"), FileKindNumber::SAP, QStringLiteral("sap.tmp"),
        [&puckering](std::FILE* f) {
            BinaryRecord::Write(f, qint32(StitchProperty::kRecordVersion));
            WriteString(f, QStringLiteral("Allowance"));
            BinaryRecord::Write(f, qint32(1));
            WriteString(f, QString());
            for (int i = 0; i < 5; ++i)
                BinaryRecord::Write(f, qint32(i));
            // The first two are the plain floats and the third, 0, is the flag stored as a float.
            for (const float value : {5.f, 0.3f, 0.f})
                BinaryRecord::Write(f, value);
            puckering.Write(f);
        },
        {image}, nullptr);
    seeds.push_back(Input(SeamAllowancePreset, work + QStringLiteral("Allowance.SAP")));
}

} // namespace
} // namespace StitchPresetsTarget

const Target kStitchPresets = {"stitch_presets", StitchPresetsTarget::Run, StitchPresetsTarget::WriteSeeds};

} // namespace VeliraFuzz
