// Makes the program's preset folder (data/Preset, copied beside the program as its "Preset"):
// its pictures (PresetPictures), then every preset file, written by the program's own writers where
// the program has one: physical properties (.PSP), simulation settings (.smp), render sizes (.isp),
// stitches (.STP), multi-stitches (.MSTP), topstitch styles (.SEW), seam allowances with their
// puckering (.SAP, which the program only reads: written here in the layout its reader takes,
// through the preset container the program's writers share) and the default button and buttonhole
// styles. The thread preset text (Sewing/Thread_Preset.txt) is written by hand and left as it is.
//
// Run it with an X server (the pictures are loaded as the program's OpenGL textures):
//   xvfb-run -a build/tools/presets/make_presets data/Preset
//
// The writers take their pictures from the program folder ("Preset/Sewing/Topstitch_Image/...")
// and put whatever they name into the preset files, so the folder is first made beside this tool,
// as the program would find it, and then copied to the preset folder (without the stitch textures
// the program generates for itself at run time).
#include "PresetPictures.h"
#include "common/ButtonStyleFiles.h"
#include "common/ToolGlContext.h"
#include "common/ToolMessageBoxes.h"

#include "engine/cloth/SimulationProperties.h"
#include "engine/core/ElementType.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/PatternPhysicalProperty.h"
#include "engine/material/Texture.h"
#include "engine/renderlink/RenderProperties.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PresetArchive.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/StitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/wiring/EngineWiring.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtGui/QGuiApplication>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

using namespace Velira;

namespace {

// ---- Physical properties -------------------------------------------------------------------------
// Per fabric: areal density in g/mm2 (0.0003 is 300 g/m2), stretch and bending stiffness along the
// weft and the warp, shear stiffness, buckling ratio and stiffness, friction. "Default" holds the
// values a new fabric starts with, so that its preset name is found among the presets.
struct FabricPhysics
{
    const char* name;
    float density;
    float stretchWeft, stretchWarp;
    float shear;
    float bendingWeft, bendingWarp;
    float bucklingRatio;
    float bucklingStiffness;
    float friction;
};

constexpr FabricPhysics kFabrics[] = {
    {"Default", 0.0003f, 100000.f, 100000.f, 10000.f, 2000.f, 2000.f, 0.8f, 0.8f, 0.03f},
    {"Cotton_Poplin", 0.000115f, 130000.f, 110000.f, 9000.f, 1400.f, 1600.f, 0.8f, 0.8f, 0.03f},
    {"Cotton_Twill", 0.00022f, 160000.f, 180000.f, 14000.f, 3000.f, 3400.f, 0.8f, 0.8f, 0.03f},
    {"Denim", 0.0004f, 220000.f, 260000.f, 30000.f, 9000.f, 11000.f, 0.7f, 0.85f, 0.04f},
    {"Jersey_Knit", 0.00017f, 25000.f, 45000.f, 3500.f, 700.f, 800.f, 0.85f, 0.8f, 0.04f},
    {"Leather", 0.0008f, 400000.f, 400000.f, 80000.f, 25000.f, 25000.f, 0.5f, 0.9f, 0.06f},
    {"Linen", 0.00019f, 170000.f, 180000.f, 16000.f, 2600.f, 3000.f, 0.8f, 0.8f, 0.035f},
    {"Silk_Charmeuse", 0.00007f, 80000.f, 90000.f, 4000.f, 300.f, 350.f, 0.9f, 0.7f, 0.02f},
    {"Wool_Gabardine", 0.00026f, 120000.f, 130000.f, 12000.f, 3800.f, 4200.f, 0.8f, 0.8f, 0.035f},
};

bool WritePhysicalProperties(const QDir& preset)
{
    bool ok = QDir().mkpath(preset.filePath(QStringLiteral("Physical_Property")));
    for (const FabricPhysics& f : kFabrics) {
        PatternPhysicalProperty p;
        p.name = QLatin1String(f.name);
        p.density = f.density;
        p.stretchWeft = f.stretchWeft;
        p.stretchWarp = f.stretchWarp;
        p.shear = f.shear;
        p.bendingWeft = f.bendingWeft;
        p.bendingWarp = f.bendingWarp;
        p.bucklingRatioWeft = p.bucklingRatioWarp = f.bucklingRatio;
        p.bucklingStiffnessWeft = p.bucklingStiffnessWarp = f.bucklingStiffness;
        p.friction = f.friction;
        ok = p.SaveToFile(preset.filePath(QStringLiteral("Physical_Property/%1.PSP").arg(p.name))) && ok;
    }
    return ok;
}

// ---- Simulation settings -------------------------------------------------------------------------
// The qualities the simulation commands pick by name: more substeps and solver iterations cost time
// and give a finer drape. "Normal" holds the settings a new scene starts with.
struct Quality
{
    const char* name;
    uint32_t substeps;
    int32_t cgIterations;
    int32_t selfCollisionIterations;
};

constexpr Quality kQualities[] = {
    {"Fast", 1, 30, 1},
    {"Normal", 1, 50, 1},
    {"Complete", 2, 80, 2},
    {"Best", 4, 150, 3},
};

bool WriteSimulationSettings(const QDir& preset)
{
    bool ok = QDir().mkpath(preset.filePath(QStringLiteral("Simulation_Property")));
    for (const Quality& q : kQualities) {
        SimulationProperties settings;
        settings.presetName = QLatin1String(q.name);
        settings.SetNumberOfSimulation(q.substeps);
        settings.SetCGIterationCount(q.cgIterations);
        settings.SetSelfCollisionIterationCount(q.selfCollisionIterations);
        ok =
            settings.Save(preset.filePath(QStringLiteral("Simulation_Property/%1.smp").arg(settings.presetName))) && ok;
    }
    return ok;
}

// ---- Render sizes --------------------------------------------------------------------------------
// Units: 0 pixels, 1 inches, 2 millimetres. "Custom" holds the size a new scene starts with; the
// render page keeps the user's own size in it.
struct RenderSize
{
    const char* name;
    float width, height;
    int32_t unit;
};

constexpr RenderSize kRenderSizes[] = {
    {"Custom", 680.f, 885.f, 0},        {"HD_1280x720", 1280.f, 720.f, 0}, {"Full_HD_1920x1080", 1920.f, 1080.f, 0},
    {"Square_1080", 1080.f, 1080.f, 0}, {"A4_Portrait", 210.f, 297.f, 2},  {"Letter_Portrait", 8.5f, 11.f, 1},
};

bool WriteRenderSizes(const QDir& preset)
{
    bool ok = QDir().mkpath(preset.filePath(QStringLiteral("Render_Property")));
    for (const RenderSize& s : kRenderSizes) {
        RenderProperties size;
        size.name = QLatin1String(s.name);
        size.width = s.width;
        size.height = s.height;
        size.unit = s.unit;
        QSaveFile file(preset.filePath(QStringLiteral("Render_Property/%1.isp").arg(size.name)));
        ok = file.open(QIODevice::WriteOnly) && file.write(size.ToRecord()) >= 0 && file.commit() && ok;
    }
    return ok;
}

// ---- Stitches ------------------------------------------------------------------------------------
// Lengths in millimetres: the stitch's length and the gap after it, the thread's thickness, and for
// zigzag and overlock stitches the width they span.
struct StitchPreset
{
    const char* name;
    const char* kind;
    float length;
    float space;
    float thickness;
    float width;
    std::array<float, 3> colour;
};

constexpr std::array<float, 3> kDarkThread{0.22f, 0.22f, 0.24f};
constexpr StitchPreset kStitches[] = {
    {"Basic", "Basic", 3.0f, 0.8f, 0.4f, 0.4f, kDarkThread},
    {"Overlock", "Overlock", 2.0f, 0.f, 0.35f, 4.0f, kDarkThread},
    {"Pick_Stitch", "Pick Stitch", 0.8f, 5.0f, 0.5f, 0.5f, kDarkThread},
    {"Zigzag", "Zigzag", 2.5f, 0.f, 0.4f, 3.0f, kDarkThread},
};

QString StitchFolder()
{
    return GetProgramFolderPath() + QStringLiteral("Preset/Sewing/Topstitch_Image/");
}

// A stitch as the stitch page leaves it: one thread material per colorway over the stitch's picture,
// tinted with the thread's colour.
void MakeStitch(StitchProperty& stitch, const StitchPreset& s)
{
    stitch.Material2DList::Clear();
    stitch.AddMaterial2D();
    stitch.InitializeDefaults();
    stitch.m_TypeName = QLatin1String(s.kind);
    stitch.m_PresetName = QLatin1String(s.name);
    stitch.m_ImagePath = StitchFolder() + VeliraTools::StitchPictureOf(stitch.m_TypeName);
    stitch.m_Length = s.length;
    stitch.m_Space = s.space;
    stitch.m_Period = s.length + s.space;
    stitch.m_ThreadThickness = s.thickness;
    stitch.m_StitchWidth = s.width;
    stitch.m_InUse = true;
    if (Material* material = stitch.GetMaterial()) {
        material->ReleaseTextures();
        auto texture = std::make_unique<Texture>(stitch.m_ImagePath, QString());
        if (texture->GetImage() != nullptr) {
            material->m_NormalMapMode = 0;
            IMaterialLibrary::Get().AddTexture(texture.get());
            material->SetTexture(texture.release());
        }
        material->m_BaseColor = s.colour;
    }
}

bool WriteStitches(std::map<QString, std::unique_ptr<StitchProperty>>& made)
{
    for (const StitchPreset& s : kStitches) {
        auto stitch = std::make_unique<StitchProperty>();
        MakeStitch(*stitch, s);
        stitch->UpdatePreviewImages();
        stitch->SaveToFile(StitchFolder() + QLatin1String(s.name) + QStringLiteral(".STP"));
        made[QLatin1String(s.name)] = std::move(stitch);
    }
    return true;
}

// ---- Multi-stitches and topstitch styles ---------------------------------------------------------
// The stitch slots in use, each a stitch of the list above sewn in parallel lines at a distance
// (millimetres) and at an offset from the pattern line. The first (by name) becomes the stitches
// of a new scene's first topstitch style.
struct Slot
{
    const char* stitch;
    int lines;
    float distance;
    float offset;
};

struct MultiStitch
{
    const char* name;
    std::vector<Slot> used;
};

const std::vector<MultiStitch>& MultiStitches()
{
    static const std::vector<MultiStitch> list = {
        {"Basic_Topstitch", {{"Basic", 1, 6.35f, 3.0f}}},
        {"Double_Topstitch", {{"Basic", 2, 6.35f, 1.5f}}},
        {"Zigzag_Topstitch", {{"Zigzag", 1, 6.35f, 3.0f}}},
    };
    return list;
}

bool WriteMultiStitchesAndStyles(const QDir& preset, const std::map<QString, std::unique_ptr<StitchProperty>>& made)
{
    bool ok = QDir().mkpath(preset.filePath(QStringLiteral("Sewing/Multi_Stitch")));
    for (const MultiStitch& m : MultiStitches()) {
        MultiStitchProperty stitches;
        stitches.ResetStitchMaterials();
        stitches.presetName = QLatin1String(m.name);
        for (std::size_t i = 0; i < m.used.size(); ++i) {
            const Slot& slot = m.used[i];
            SewingStyleStitchProperty& target = *stitches.m_Stitches[i];
            target.StitchProperty::Assign(*made.at(QLatin1String(slot.stitch)));
            target.m_NumberOfLines = slot.lines;
            target.m_Distance = slot.distance;
            target.m_Offset = slot.offset;
            target.m_InUse = true;
            stitches.m_Puckerings[i]->m_LineCount = slot.lines;
        }
        stitches.UpdatePreview();
        const QString base = preset.filePath(QStringLiteral("Sewing/Multi_Stitch/%1").arg(stitches.presetName));
        stitches.SaveToFile(base + QStringLiteral(".MSTP"));

        TopStitchStyleProperty style;
        style.Initialize(stitches.presetName);
        style.SetMultiStitchProperty(stitches);
        style.BuildPreview(true);
        ok = style.SaveToFile(base + QStringLiteral(".SEW")) && ok;
    }
    return ok;
}

// ---- Seam allowances -----------------------------------------------------------------------------
// The puckering a seam allowance pulls along the seam, by the puckering preset of its fabric.
struct SeamAllowance
{
    const char* name;
    int32_t puckeringPreset;
    int32_t intensity;
    int32_t density;
    int32_t width;
};

constexpr SeamAllowance kSeamAllowances[] = {
    {"Cotton", 2, 5, 5, 5}, {"Denim", 3, 8, 5, 6},    {"Leather", 4, 6, 6, 6},
    {"Nylon", 5, 4, 4, 4},  {"Padding", 6, 10, 5, 7}, {"Pressed_Open", 1, 5, 5, 5},
};

// The thumbnail of a seam-allowance preset: its puckering picture, reduced to a tenth when both
// sides exceed 10 pixels; none without a picture.
QImage SeamAllowanceThumbnail(const QString& imagePath)
{
    QImage image;
    if (imagePath.isEmpty() || !LoadImageToImage(image, imagePath))
        return {};
    if (image.width() > 10 && image.height() > 10)
        image = image.scaled(image.width() / 10, image.height() / 10);
    return image;
}

// The record the seam-allowance reader takes: name, face, a text and five words it keeps, two
// reals and a flag as a real, then the puckering.
bool WriteSeamAllowance(const QString& path, const SeamAllowance& s)
{
    PuckeringProperty puckering;
    puckering.type = ElementType::SeamAllowancePuckering;
    puckering.SetPreset(s.puckeringPreset);
    puckering.m_Intensity = s.intensity;
    puckering.m_Density = s.density;
    puckering.m_Width = s.width;
    const qint32 face = 1;
    puckering.m_Face = face;
    const QImage thumbnail = SeamAllowanceThumbnail(puckering.m_ImagePath);
    const auto saved = PresetArchive::Save(
        path, FileKindNumber::SAP, QStringLiteral("sap.tmp"),
        [&](FILE* data) {
            using BinaryRecord::Write;
            Write(data, qint32(StitchProperty::kRecordVersion));
            WriteString(data, QLatin1String(s.name));
            Write(data, face);
            WriteString(data, QString());
            for (const qint32 value : {0, 3, 0, 0, 0})
                Write(data, value);
            Write(data, 5.f);
            Write(data, 0.3f);
            Write(data, 0.f);
            puckering.Write(data);
        },
        {puckering.m_ImagePath}, thumbnail.isNull() ? nullptr : &thumbnail);
    return saved == PresetArchive::Saved;
}

bool WriteSeamAllowances(const QDir& preset)
{
    bool ok = QDir().mkpath(preset.filePath(QStringLiteral("Sewing/Seam_Allowance_Puckering")));
    for (const SeamAllowance& s : kSeamAllowances)
        ok = WriteSeamAllowance(
                 preset.filePath(QStringLiteral("Sewing/Seam_Allowance_Puckering/%1.SAP").arg(QLatin1String(s.name))),
                 s) &&
             ok;
    return ok;
}

// ---- Button styles -------------------------------------------------------------------------------
// The styles a new scene starts with: the first button and buttonhole the program ships.
bool WriteDefaultButtonStyles(const QDir& preset)
{
    return QDir().mkpath(preset.filePath(QStringLiteral("Button"))) &&
           VeliraTools::WriteButtonStyleFile(VeliraTools::ShippedButtons().front(),
                                             preset.filePath(QStringLiteral("Button/Basic_Button.btn"))) &&
           VeliraTools::WriteButtonholeStyleFile(VeliraTools::ShippedButtonholes().front(),
                                                 preset.filePath(QStringLiteral("Button/ButtonHole01.bth")));
}

// Copies every file of the folder made beside the tool into the preset folder, leaving out the
// stitch textures the program generates at run time.
bool CopyTree(const QString& from, const QString& to)
{
    bool ok = true;
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(from).relativeFilePath(path);
        if (relative.contains(QLatin1String("/Generated/")))
            continue;
        const QString target = QDir(to).filePath(relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        ok = QFile::copy(path, target) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_presets <preset folder>\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    VeliraTools::ToolGlContext gl;
    if (!gl.MakeCurrent())
        return 1;
    const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();

    const QString staging = GetProgramFolderPath() + QStringLiteral("Preset");
    QDir(staging).removeRecursively();
    if (!VeliraTools::DrawPresetPictures(staging))
        return 1;

    WireEngine();
    VeliraTools::ToolMessageBoxes boxes;
    // The stitches carry one thread material per colorway, as they would in a scene.
    Library::EnsureDefaultColorway();

    const QDir preset(staging);
    std::map<QString, std::unique_ptr<StitchProperty>> stitches;
    bool ok = WritePhysicalProperties(preset);
    ok = WriteSimulationSettings(preset) && ok;
    ok = WriteRenderSizes(preset) && ok;
    ok = WriteStitches(stitches) && ok;
    ok = WriteMultiStitchesAndStyles(preset, stitches) && ok;
    ok = WriteSeamAllowances(preset) && ok;
    ok = WriteDefaultButtonStyles(preset) && ok;
    ok = CopyTree(staging, output) && ok;
    if (!ok || boxes.shown > 0) {
        std::fprintf(stderr, "make_presets: the preset folder is not complete\n");
        return 1;
    }
    return 0;
}
