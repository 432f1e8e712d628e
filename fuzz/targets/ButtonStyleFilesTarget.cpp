#include "FuzzTarget.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/library/ButtonStyleLists.h"

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <memory>

using namespace Velira;

namespace VeliraFuzz {

namespace ButtonStyleFilesTarget {
namespace {

constexpr const char* kTarget = "button_style_files";

// A style file read into a style; an accepted one that the writer saves is read again, and its base
// record (names, sizes and the files it names) must come back the same.
template <typename Style>
bool ReadStyleFile(const QString& folder, const QString& path)
{
    Style style;
    if (!style.LoadFromFile(path))
        return false;
    const QString again = folder + QStringLiteral("again.") + path.right(3);
    // The writer refuses a style whose model it cannot read, as a file may name one it lacks.
    if (!style.SaveToFile(again))
        return true;
    Style reread;
    if (!reread.LoadFromFile(again))
        OracleFailed(kTarget, "a style file the writer made of an accepted one does not read back");
    const auto base = [](const Style& s) { return Written([&s](std::FILE* f) { s.WriteBaseRecord(f); }); };
    if (base(reread) != base(style))
        OracleFailed(kTarget, "a style file read back gives another style");
    return true;
}

// The style file as a drop on the style list or on a piece reads it: a new style named after the
// file, read when the style's own reader takes the file.
template <typename Style>
void ReadDroppedFile(const QString& path, bool read)
{
    const std::unique_ptr<Style> style = ButtonStyleLists<Style>::ReadFile(path);
    if ((style != nullptr) != read)
        OracleFailed(kTarget, "a dropped style file reads otherwise than the style's own reader reads it");
    if (style != nullptr && style->name != QStringLiteral("fuzz"))
        OracleFailed(kTarget, "a dropped style file gives a style not named after the file");
}

// The first byte picks the kind (even a button style, ".btn"; odd a buttonhole style, ".bth"); the
// rest is the file, read as the library browser and the style lists read a preset, and as a drop
// reads it.
bool Run(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return false;
    const QuietMessages quiet(kTarget);
    const bool button = data[0] % 2 == 0;
    const QString folder = FreshWorkFolder();
    const QString path = folder + (button ? QStringLiteral("fuzz.btn") : QStringLiteral("fuzz.bth"));
    if (!WriteBytes(path, data + 1, size - 1))
        return false;
    const bool read =
        button ? ReadStyleFile<ButtonHeadStyle>(folder, path) : ReadStyleFile<ButtonHoleStyle>(folder, path);
    if (button)
        ReadDroppedFile<ButtonHeadStyle>(path, read);
    else
        ReadDroppedFile<ButtonHoleStyle>(path, read);
    return read;
}

// Style files as the style writer saves them: a button style with its model and thumbnail, and a
// buttonhole style with its thumbnail and hole map.
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    const QString folder = FreshWorkFolder();
    const QByteArray box = "v 0 0 0\nv 10 0 0\nv 10 10 0\nv 0 10 0\nv 0 0 2\nv 10 0 2\nv 10 10 2\nv 0 10 2\n"
                           "f 1 4 3 2\nf 5 6 7 8\nf 1 2 6 5\nf 2 3 7 6\nf 3 4 8 7\nf 4 1 5 8\n";
    const QString model = folder + QStringLiteral("button.obj");
    const QString thumbnail = folder + QStringLiteral("thumb.png");
    const QString map = folder + QStringLiteral("map.png");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 10));
    if (!WriteBytes(model, box) || !picture.save(thumbnail) || !picture.save(map))
        return;

    ButtonHeadStyle button;
    button.name = QStringLiteral("Seed Button");
    button.kind = 2;
    button.width = 12.f;
    button.size = 11.f;
    button.naturalWidth = 10.f;
    button.holeCount = 4;
    if (button.LoadModel(model))
        button.sourceFile = model;
    button.SetThumbnailFile(thumbnail);
    const QString buttonFile = folder + QStringLiteral("seed.btn");
    if (button.SaveToFile(buttonFile))
        seeds.push_back(QByteArray(1, '\0') + ReadBytes(buttonFile));

    ButtonHoleStyle hole;
    hole.name = QStringLiteral("Seed Buttonhole");
    hole.length = 18.f;
    hole.side = 1;
    hole.SetThumbnailFile(thumbnail);
    hole.holeMapFile = map;
    const QString holeFile = folder + QStringLiteral("seed.bth");
    if (hole.SaveToFile(holeFile))
        seeds.push_back(QByteArray(1, '\1') + ReadBytes(holeFile));
}

} // namespace
} // namespace ButtonStyleFilesTarget

const Target kButtonStyleFiles = {ButtonStyleFilesTarget::kTarget, ButtonStyleFilesTarget::Run,
                                  ButtonStyleFilesTarget::WriteSeeds};

} // namespace VeliraFuzz
