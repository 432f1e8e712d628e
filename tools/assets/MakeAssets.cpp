// Makes the files of the asset folder that the program reads at start-up and in its first steps
// (data/Assets, copied into Documents/VD5/Assets_ver_2.3.52 by the run command), beside the avatars
// of tools/avatar_converter and the default project of tools/default_project:
// - Preferences/style.xml, the appearance preferences at their built-in values, and
//   Preferences/styleSheet.xml, the theme, written by the theme's own writer;
// - Preferences/c0.png, the stitch band the cloth draws its seams with, and
//   Preferences/3D_Background_Image/img_3dwindow_bg_VD5.png, the 3D window's backdrop, drawn here;
// - Preferences/Horizontal.png and Preferences/vertical.png, the blend masks that make captured
//   fabric pictures seamless, drawn by the seamless-tile helper;
// - Palette/Default_Palette.aco, the colour palette a new user starts with, written by the
//   palette's own writer;
// - Materials/Button/Preset, the button and buttonhole styles of the preset picker, written by the
//   styles' own writer, and the same styles in Materials/Button/ButtonHead and ButtonHole, the
//   folders the style pages' open dialogs start in;
// - Materials/Fabric, one fabric file per physical preset of the program's preset folder (beside
//   this tool, as beside the program), in a colour of its cloth and with the preset's physics,
//   written by the fabric's own writer: the library browser's fabrics, the folder the fabric page's
//   open dialog starts in.
//
//   xvfb-run -a build/tools/assets/make_assets data/Assets
#include "common/ButtonStyleFiles.h"
#include "common/ToolGlContext.h"
#include "common/ToolMessageBoxes.h"

#include "engine/core/util/ProgramFolders.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/PatternPhysicalProperty.h"
#include "engine/material/SeamlessTextureHelper.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/ColorSwatchFile.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QXmlStreamWriter>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Velira;

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
    return ok;
}

bool SavePicture(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (image.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
    return false;
}

// ---- Appearance preferences ----------------------------------------------------------------------
// Every key at its built-in value. Colours of the whole-number kind whose built-in value lies between
// two levels of 255 cannot be written without changing them: they are left out, so that the file
// changes nothing and a user who edits it starts from the values the program draws with.
QString Real(float value)
{
    return QString::number(double(value), 'g', 9);
}

bool IsWholeLevel(float fraction)
{
    const double level = double(fraction) * 255.0;
    return std::fabs(level - std::round(level)) < 1e-3;
}

QByteArray AppearancePreferences()
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Style"));
    writer.writeAttribute(QStringLiteral("Version"), QStringLiteral("1.0"));
    for (const ColorAndStyle::Key& key : ColorAndStyle::GetKeys()) {
        const QString name = QLatin1String(key.name);
        switch (key.kind) {
        case ColorAndStyle::Kind::Colour: {
            const vec4& colour = *std::get<vec4*>(key.value);
            if (!IsWholeLevel(colour.x) || !IsWholeLevel(colour.y) || !IsWholeLevel(colour.z) ||
                !IsWholeLevel(colour.w))
                break;
            writer.writeEmptyElement(name);
            const auto level = [](float fraction) { return QString::number(std::lround(double(fraction) * 255.0)); };
            writer.writeAttribute(QStringLiteral("R"), level(colour.x));
            writer.writeAttribute(QStringLiteral("G"), level(colour.y));
            writer.writeAttribute(QStringLiteral("B"), level(colour.z));
            writer.writeAttribute(QStringLiteral("A"), level(colour.w));
            break;
        }
        case ColorAndStyle::Kind::RealColour: {
            const vec4& colour = *std::get<vec4*>(key.value);
            writer.writeEmptyElement(name);
            writer.writeAttribute(QStringLiteral("R"), Real(colour.x));
            writer.writeAttribute(QStringLiteral("G"), Real(colour.y));
            writer.writeAttribute(QStringLiteral("B"), Real(colour.z));
            writer.writeAttribute(QStringLiteral("A"), Real(colour.w));
            break;
        }
        case ColorAndStyle::Kind::Real:
            writer.writeEmptyElement(name);
            writer.writeAttribute(QStringLiteral("Value"), Real(*std::get<float*>(key.value)));
            break;
        case ColorAndStyle::Kind::Percentage: {
            const double percent = double(*std::get<float*>(key.value)) * 100.0;
            if (std::fabs(percent - std::round(percent)) > 1e-3)
                break;
            writer.writeEmptyElement(name);
            writer.writeAttribute(QStringLiteral("Value"), QString::number(std::lround(percent)));
            break;
        }
        case ColorAndStyle::Kind::WholeNumber:
            writer.writeEmptyElement(name);
            writer.writeAttribute(QStringLiteral("Value"), QString::number(*std::get<std::int32_t*>(key.value)));
            break;
        case ColorAndStyle::Kind::Flag:
            writer.writeEmptyElement(name);
            writer.writeAttribute(QStringLiteral("Value"),
                                  *std::get<bool*>(key.value) ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case ColorAndStyle::Kind::Size: {
            const vec2& size = *std::get<vec2*>(key.value);
            writer.writeEmptyElement(name);
            writer.writeAttribute(QStringLiteral("Width"), QString::number(std::lround(double(size.x))));
            writer.writeAttribute(QStringLiteral("Height"), QString::number(std::lround(double(size.y))));
            break;
        }
        }
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return text;
}

// ---- Pictures ------------------------------------------------------------------------------------
// The seam band on the cloth: short white stitches on nothing, tinted by the band's colours.
QImage StitchBand()
{
    QImage image(64, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (int x = 0; x < 64; x += 32)
        painter.drawRoundedRect(QRectF(x + 6, 5, 20, 6), 3, 3);
    return image;
}

// The 3D window's backdrop: a studio wall, lighter towards the middle where the avatar stands and
// darker at the top and at the floor, so that a light body and light cloth stand out from it.
QImage Backdrop()
{
    QImage image(1024, 1024, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient wall(0, 0, 0, 1024);
    wall.setColorAt(0.0, QColor(0x33, 0x35, 0x3a));
    wall.setColorAt(0.55, QColor(0x5c, 0x60, 0x68));
    wall.setColorAt(0.62, QColor(0x55, 0x58, 0x5f));
    wall.setColorAt(1.0, QColor(0x2a, 0x2b, 0x2f));
    painter.fillRect(image.rect(), wall);
    QRadialGradient glow(QPointF(512, 560), 520);
    glow.setColorAt(0.0, QColor(255, 255, 255, 40));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(image.rect(), glow);
    return image;
}

// ---- Palette -------------------------------------------------------------------------------------
struct NamedColour
{
    const char* name;
    int r, g, b;
};

// The colours of cloth, thread and trims a designer reaches for first.
constexpr NamedColour kPalette[] = {
    {"Black", 20, 20, 20},           {"Charcoal", 54, 54, 58},    {"Slate Grey", 92, 99, 110},
    {"Grey Melange", 150, 150, 150}, {"Silver", 192, 192, 196},   {"Off White", 243, 240, 232},
    {"White", 255, 255, 255},        {"Ivory", 250, 244, 225},    {"Ecru", 235, 224, 200},
    {"Sand", 214, 196, 160},         {"Camel", 193, 154, 107},    {"Khaki", 176, 164, 120},
    {"Taupe", 139, 121, 104},        {"Chocolate", 92, 60, 40},   {"Cognac", 154, 78, 30},
    {"Rust", 183, 65, 14},           {"Burgundy", 110, 22, 40},   {"Wine", 128, 32, 58},
    {"Cherry Red", 190, 20, 40},     {"Coral", 240, 110, 90},     {"Blush", 235, 190, 185},
    {"Dusty Rose", 200, 140, 140},   {"Fuchsia", 200, 40, 130},   {"Terracotta", 200, 100, 70},
    {"Tangerine", 240, 130, 40},     {"Mustard", 210, 160, 40},   {"Lemon", 245, 225, 90},
    {"Olive", 110, 110, 50},         {"Army Green", 80, 90, 55},  {"Forest Green", 35, 80, 50},
    {"Emerald", 20, 130, 90},        {"Sage", 160, 175, 140},     {"Mint", 170, 220, 190},
    {"Teal", 20, 110, 120},          {"Petrol", 30, 75, 90},      {"Navy", 25, 35, 70},
    {"Indigo", 40, 50, 110},         {"Denim Blue", 60, 90, 130}, {"Royal Blue", 40, 70, 170},
    {"Cobalt", 30, 90, 190},         {"Sky Blue", 135, 185, 230}, {"Powder Blue", 185, 210, 230},
    {"Aubergine", 60, 30, 55},       {"Plum", 95, 45, 85},        {"Lilac", 200, 160, 200},
    {"Lavender", 185, 165, 215},
};

QByteArray DefaultPalette()
{
    ColorSwatchList list;
    for (const NamedColour& c : kPalette)
        list.append(new ColorSwatchRecord(ColorSwatchRecord::Rgb, c.r, c.g, c.b, 0, QString::fromUtf8(c.name)));
    const QByteArray bytes = VLColorSwatchFileSave::ToAcoBytes(list);
    DeleteSwatchRecords(list);
    return bytes;
}

// ---- Button style presets ------------------------------------------------------------------------
bool WriteButtonPresets(const QDir& buttons, const QDir& holes)
{
    bool ok = QDir().mkpath(buttons.path()) && QDir().mkpath(holes.path());
    for (const VeliraTools::ButtonLook& button : VeliraTools::ShippedButtons())
        ok = VeliraTools::WriteButtonStyleFile(button,
                                               buttons.filePath(QLatin1String(button.name) + QStringLiteral(".btn"))) &&
             ok;
    for (const VeliraTools::ButtonholeLook& hole : VeliraTools::ShippedButtonholes())
        ok = VeliraTools::WriteButtonholeStyleFile(hole,
                                                   holes.filePath(QLatin1String(hole.name) + QStringLiteral(".bth"))) &&
             ok;
    return ok;
}

// ---- Fabrics -------------------------------------------------------------------------------------
// The colour of each preset's cloth; a preset without one here stops the tool, so that a new preset
// gets its fabric too.
struct FabricLook
{
    const char* preset;
    QColor colour;
};

const FabricLook kFabricLooks[] = {
    {"Cotton_Poplin", QColor(238, 234, 222)}, {"Cotton_Twill", QColor(190, 172, 132)},
    {"Default", QColor(209, 209, 209)},       {"Denim", QColor(52, 76, 122)},
    {"Jersey_Knit", QColor(158, 158, 164)},   {"Leather", QColor(102, 62, 38)},
    {"Linen", QColor(216, 203, 178)},         {"Silk_Charmeuse", QColor(150, 36, 70)},
    {"Wool_Gabardine", QColor(62, 66, 80)},
};

bool WriteFabrics(const QDir& folder)
{
    const QString presets = GetProgramFolderPath() + QStringLiteral("Preset/Physical_Property/");
    const QStringList files = QDir(presets).entryList({QStringLiteral("*.PSP")}, QDir::Files, QDir::Name);
    if (files.isEmpty() || !QDir().mkpath(folder.absolutePath())) {
        std::fprintf(stderr, "no physical presets in %s, or no folder %s\n", presets.toLocal8Bit().constData(),
                     folder.absolutePath().toLocal8Bit().constData());
        return false;
    }
    bool ok = true;
    for (const QString& file : files) {
        PatternPhysicalProperty physics;
        if (!physics.LoadFromFile(presets + file)) {
            std::fprintf(stderr, "cannot read %s\n", file.toLocal8Bit().constData());
            ok = false;
            continue;
        }
        const auto look = std::find_if(std::begin(kFabricLooks), std::end(kFabricLooks),
                                       [&](const FabricLook& l) { return physics.name == QLatin1String(l.preset); });
        if (look == std::end(kFabricLooks)) {
            std::fprintf(stderr, "no colour for the preset %s\n", physics.name.toLocal8Bit().constData());
            ok = false;
            continue;
        }
        Fabric fabric(physics.name, false);
        fabric.SetPhysicalProperty(physics);
        fabric.GetMaterial(0)->SetColor(look->colour);
        const QString path = folder.filePath(physics.name + QStringLiteral(".zfab"));
        if (!fabric.SaveToFile(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets <asset folder>\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    // The buttonholes' pictures are loaded as the program's textures.
    VeliraTools::ToolGlContext gl;
    if (!gl.MakeCurrent())
        return 1;
    WireEngine();
    VeliraTools::ToolMessageBoxes boxes;
    const QDir assets(QString::fromLocal8Bit(argv[1]));

    bool ok = WriteFile(assets.filePath(QStringLiteral("Preferences/style.xml")), AppearancePreferences());
    ok = WriteFile(assets.filePath(QStringLiteral("Preferences/styleSheet.xml")),
                   ColorAndStyleSheet().ToStyleSheetXml()) &&
         ok;
    ok = SavePicture(StitchBand(), assets.filePath(QStringLiteral("Preferences/c0.png"))) && ok;
    ok = SavePicture(Backdrop(),
                     assets.filePath(QStringLiteral("Preferences/3D_Background_Image/img_3dwindow_bg_VD5.png"))) &&
         ok;
    ok = SavePicture(SeamlessTextureHelper::MakeMaskPicture(true),
                     assets.filePath(QStringLiteral("Preferences/Horizontal.png"))) &&
         ok;
    ok = SavePicture(SeamlessTextureHelper::MakeMaskPicture(false),
                     assets.filePath(QStringLiteral("Preferences/vertical.png"))) &&
         ok;
    ok = WriteFile(assets.filePath(QStringLiteral("Palette/Default_Palette.aco")), DefaultPalette()) && ok;
    const QDir presets(assets.filePath(QStringLiteral("Materials/Button/Preset")));
    ok = WriteButtonPresets(presets, presets) && ok;
    ok = WriteButtonPresets(QDir(assets.filePath(QStringLiteral("Materials/Button/ButtonHead"))),
                            QDir(assets.filePath(QStringLiteral("Materials/Button/ButtonHole")))) &&
         ok;
    ok = WriteFabrics(QDir(assets.filePath(QStringLiteral("Materials/Fabric")))) && ok;
    if (!ok || boxes.shown > 0) {
        std::fprintf(stderr, "make_assets: the asset folder is not complete\n");
        return 1;
    }
    return 0;
}
