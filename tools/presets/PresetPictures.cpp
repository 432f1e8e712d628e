// The pictures of the program's preset folder, drawn here rather than kept as opaque binaries: the
// swatch base and cover of fabric thumbnails, the bases of the topstitch style pictures, one thread
// picture per stitch kind and the puckering normal maps. Every picture carries its resolution: the
// program reads a picture's size in millimetres from it (a stitch picture is rescaled to the stitch's
// length and thickness at that resolution, a puckering band is as wide as its picture).
#include "PresetPictures.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace VeliraTools {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Stitch pictures: 40 pixels a millimetre, so that a 3 mm stitch of a 0.3 mm thread is 120 x 12.
constexpr int kStitchDotsPerMeter = 40000;
// Puckering maps: 10 pixels a millimetre.
constexpr int kPuckeringDotsPerMeter = 10000;
// Thumbnail bases are screen pictures: 72 dots an inch.
constexpr int kScreenDotsPerMeter = 2835;

bool Save(QImage image, const QString& path, int dotsPerMeter, int quality = -1)
{
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, nullptr, quality)) {
        std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

QImage Transparent(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A thread seen from above: light along its middle, darker at its sides, with the twist of its
// plies as slanted shadows.
void PaintThread(QPainter& painter, const QPainterPath& outline, const QRectF& box, double twistStep)
{
    QLinearGradient shading(box.topLeft(), box.bottomLeft());
    shading.setColorAt(0.0, QColor(170, 170, 170));
    shading.setColorAt(0.3, QColor(248, 248, 248));
    shading.setColorAt(0.6, QColor(226, 226, 226));
    shading.setColorAt(1.0, QColor(150, 150, 150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shading);
    painter.drawPath(outline);
    painter.save();
    painter.setClipPath(outline);
    painter.setPen(QPen(QColor(120, 120, 120, 110), twistStep * 0.3));
    for (double x = box.left() - box.height(); x < box.right() + box.height(); x += twistStep)
        painter.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height() * 0.7, box.top()));
    painter.restore();
}

// One stitch of a straight seam: a short length of thread with round ends.
QImage StraightStitch(int width, int height)
{
    QImage image = Transparent(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1, 1, width - 2, height - 2);
    QPainterPath outline;
    outline.addRoundedRect(box, box.height() / 2, box.height() / 2);
    PaintThread(painter, outline, box, height * 0.45);
    return image;
}

// A thread along a polyline, drawn as a dark edge, a light body and a highlight.
QImage ThreadAlong(int width, int height, const std::vector<QPointF>& points, double thickness)
{
    QImage image = Transparent(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    painter.setBrush(Qt::NoBrush);
    for (const auto& [colour, share] : {std::pair{QColor(150, 150, 150), 1.0}, std::pair{QColor(228, 228, 228), 0.75},
                                        std::pair{QColor(250, 250, 250), 0.3}}) {
        painter.setPen(QPen(colour, thickness * share, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    return image;
}

// A height field across a band: u runs along the line (0 to 1, repeating), v across it (0 at the
// seam side). The map's normals come from its slopes, in pixels.
using HeightField = std::function<double(double u, double v)>;

QImage NormalMap(int width, int height, const HeightField& field)
{
    QImage image(width, height, QImage::Format_RGB32);
    const auto at = [&](int x, int y) {
        const int wrapped = (x % width + width) % width;
        const int clamped = std::clamp(y, 0, height - 1);
        return field(double(wrapped) / width, double(clamped) / (height - 1));
    };
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double dx = (at(x + 1, y) - at(x - 1, y)) * 0.5;
            const double dy = (at(x, y + 1) - at(x, y - 1)) * 0.5;
            const double length = std::sqrt(dx * dx + dy * dy + 1.0);
            const auto channel = [](double n) { return std::clamp(int(std::lround((n * 0.5 + 0.5) * 255.0)), 0, 255); };
            row[x] = qRgb(channel(-dx / length), channel(dy / length), channel(1.0 / length));
        }
    }
    return image;
}

// Ripples of a sewn fabric: whole periods along the band, peaked when sharpness is below 1.
double Ripple(double u, int periods, double sharpness)
{
    const double s = std::sin(2.0 * kPi * u * periods);
    return (s < 0 ? -1.0 : 1.0) * std::pow(std::fabs(s), sharpness);
}

// How each fabric puckers: ripple count, height in pixels, sharpness and how far across the band
// the ripples reach (share of the band).
struct Puckering
{
    const char* fabric;
    int periods;
    double amplitude;
    double sharpness;
    double reach;
    bool quilted;
};

constexpr Puckering kPuckerings[] = {
    {"cotton", 4, 6.0, 1.0, 0.30, false},     {"jean", 3, 9.0, 0.7, 0.34, false},
    {"leather", 2, 7.0, 1.0, 0.40, false},    {"wind", 6, 3.5, 1.0, 0.24, false},
    {"polypdding", 2, 10.0, 1.0, 0.50, true},
};

// Puckering beside a stitch: strongest on the stitch line in the middle of the band.
HeightField InnerPuckering(const Puckering& p)
{
    return [p](double u, double v) {
        if (p.quilted)
            return p.amplitude * (0.5 - 0.5 * std::cos(2.0 * kPi * u * p.periods)) * std::sin(kPi * v);
        const double across = (v - 0.5) / p.reach;
        return p.amplitude * Ripple(u, p.periods, p.sharpness) * std::exp(-across * across);
    };
}

// Puckering along a seam: strongest at the seam side of the band, fading away from it.
HeightField SeamPuckering(const Puckering& p)
{
    return [p](double u, double v) {
        if (p.quilted)
            return p.amplitude * (0.5 - 0.5 * std::cos(2.0 * kPi * u * p.periods)) * std::exp(-v / p.reach);
        return p.amplitude * Ripple(u, p.periods, p.sharpness) * std::exp(-v / p.reach);
    };
}

// The seam allowance pressed under the seam: a ridge along the fold with a faint ripple.
double SeamAllowance(double u, double v)
{
    const double ridge = (v - 0.25) / 0.18;
    return 8.0 * std::exp(-ridge * ridge) + 1.2 * Ripple(u, 5, 1.0) * std::exp(-v / 0.4);
}

// The base of a fabric swatch: light cloth with two soft folds.
QImage SwatchBase()
{
    QImage image(70, 70, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double fold = 0.5 + 0.5 * std::sin((x * 0.8 + y * 0.6) / 9.0);
            const double dx = (x - 34.5) / 35.0;
            const double dy = (y - 34.5) / 35.0;
            const double light = 1.0 - 0.12 * (dx * dx + dy * dy);
            const int level = std::clamp(int(std::lround((206.0 + 46.0 * fold) * light)), 0, 255);
            row[x] = qRgba(level, level, level, 255);
        }
    }
    return image;
}

// Laid over the swatch: the panel's colour outside a rounded frame, nothing inside it.
QImage SwatchCover()
{
    QImage image(70, 70, QImage::Format_ARGB32);
    image.fill(QColor(0x25, 0x25, 0x26));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(3, 3, 64, 64), 9, 9);
    painter.setPen(QPen(QColor(0x4a, 0x4a, 0x4c), 1));
    painter.setBrush(QColor(0x4a, 0x4a, 0x4c));
    painter.drawPath(frame);
    QPainterPath inside;
    inside.addRoundedRect(QRectF(4, 4, 62, 62), 8, 8);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::transparent);
    painter.drawPath(inside);
    return image;
}

// The ground the stitch pictures of the topstitch style lists are painted on.
QImage StyleBase(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(0x19, 0x19, 0x1a));
    QPainter painter(&image);
    painter.setPen(QColor(0x36, 0x36, 0x38));
    painter.drawRect(0, 0, width - 1, height - 1);
    return image;
}

} // namespace

QString StitchPictureOf(const QString& kind)
{
    if (kind == QLatin1String("Zigzag"))
        return QStringLiteral("Zigzag.png");
    if (kind == QLatin1String("Overlock"))
        return QStringLiteral("Overlock.png");
    if (kind == QLatin1String("Pick Stitch"))
        return QStringLiteral("Pick_Stitch.png");
    return QStringLiteral("Basic.png");
}

bool DrawPresetPictures(const QString& presetFolder)
{
    const QDir preset(presetFolder);
    bool ok = true;
    const auto save = [&](const QImage& image, const QString& relative, int dotsPerMeter, int quality = -1) {
        ok = Save(image, preset.filePath(relative), dotsPerMeter, quality) && ok;
    };

    save(SwatchBase(), QStringLiteral("DefaultImage/fab_base.png"), kScreenDotsPerMeter);
    save(SwatchCover(), QStringLiteral("DefaultImage/fab_cover.png"), kScreenDotsPerMeter);
    save(StyleBase(36, 36), QStringLiteral("DefaultImage/SST_base.png"), kScreenDotsPerMeter);
    save(StyleBase(72, 36), QStringLiteral("DefaultImage/SST_File_base.png"), kScreenDotsPerMeter);
    // The stand-in base texture of a fabric without one while a picture is previewed on it; the
    // preview replaces its picture, so plain white is enough.
    QImage dummy(64, 64, QImage::Format_RGB32);
    dummy.fill(Qt::white);
    save(dummy, QStringLiteral("DefaultImage/DummyFabric.png"), kScreenDotsPerMeter);

    const QString stitches = QStringLiteral("Sewing/Topstitch_Image/");
    save(StraightStitch(120, 24), stitches + QLatin1String(kNoneStitchImage), kStitchDotsPerMeter);
    save(StraightStitch(120, 24), stitches + QStringLiteral("Basic.png"), kStitchDotsPerMeter);
    save(StraightStitch(48, 24), stitches + QStringLiteral("Pick_Stitch.png"), kStitchDotsPerMeter);
    save(ThreadAlong(100, 120, {{7, 110}, {50, 10}, {93, 110}}, 14), stitches + QStringLiteral("Zigzag.png"),
         kStitchDotsPerMeter);
    save(ThreadAlong(120, 120, {{0, 12}, {120, 12}}, 14), stitches + QStringLiteral("Overlock.png"),
         kStitchDotsPerMeter);
    {
        // The overlock's loops over the edge thread.
        QImage overlock(preset.filePath(stitches + QStringLiteral("Overlock.png")));
        overlock = overlock.convertToFormat(QImage::Format_ARGB32);
        QPainter painter(&overlock);
        painter.drawImage(0, 0, ThreadAlong(120, 120, {{10, 112}, {60, 12}, {110, 112}}, 12));
        painter.end();
        save(overlock, stitches + QStringLiteral("Overlock.png"), kStitchDotsPerMeter);
    }

    const QString puckering = QStringLiteral("Sewing/Puckering_Image/");
    for (const Puckering& p : kPuckerings) {
        const QString fabric = QLatin1String(p.fabric);
        save(NormalMap(240, 100, InnerPuckering(p)),
             puckering + QStringLiteral("inner_puckering/%1_inner_puckering.jpg").arg(fabric), kPuckeringDotsPerMeter,
             92);
        save(NormalMap(300, 120, SeamPuckering(p)),
             puckering + QStringLiteral("seam_puckering/%1_seam_puckering.jpg").arg(fabric), kPuckeringDotsPerMeter,
             92);
    }
    // The seam-allowance presets name the padding's seam puckering with its full spelling.
    save(NormalMap(300, 120, SeamPuckering(kPuckerings[4])),
         puckering + QStringLiteral("seam_puckering/polypadding_seam_puckering.jpg"), kPuckeringDotsPerMeter, 92);
    // The puckering every new stitch slot starts with.
    save(NormalMap(240, 100, InnerPuckering(kPuckerings[0])),
         puckering + QStringLiteral("cotton_inner_puckering_0067787e_bre.jpg"), kPuckeringDotsPerMeter, 92);
    save(NormalMap(200, 100, SeamAllowance), puckering + QStringLiteral("seam_allowance/sijub01.jpg"),
         kPuckeringDotsPerMeter, 92);
    return ok;
}

} // namespace VeliraTools
