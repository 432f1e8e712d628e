#include "common/ButtonStyleFiles.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace VeliraTools {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The thread between the cloth and the button's bottom, millimetres.
constexpr double kShank = 0.5;

constexpr ButtonLook kButtons[] = {
    {"Basic_Button", 15.f, 4, 3.5f, QColor(176, 142, 100)}, {"Shirt_Button", 11.f, 4, 2.5f, QColor(236, 234, 226)},
    {"Two_Hole_Button", 15.f, 2, 4.f, QColor(96, 66, 46)},  {"Coat_Button", 25.f, 4, 5.f, QColor(58, 42, 34)},
    {"Jeans_Button", 17.f, 0, 0.f, QColor(150, 146, 136)},
};

constexpr ButtonholeLook kButtonholes[] = {
    {"ButtonHole01", 18.f}, {"Shirt_Buttonhole", 13.f}, {"Coat_Buttonhole", 28.f}, {"Jeans_Buttonhole", 20.f}};

// A buttonhole's stitched band is this high, millimetres; its picture has this many pixels a
// millimetre.
constexpr float kButtonholeHeight = 3.f;
constexpr int kButtonholePixels = 10;

bool Fail(const QString& what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
    return false;
}

struct Point
{
    double x, y, z;
};

// The button model as the style reads it (+y up, the bottom kShank above y = 0, where the thread
// holds it to the cloth: the thread is that long): the drawn group "Button",
// a disc with a rounded rim whose top is dished (domed without holes) and pierced by its holes, and
// the group "SIM_MESH", a closed twelve-sided prism of the same size whose caps are fans round a
// vertex on the axis (the style casts its anchors along the axis and out to the rim).
QByteArray ButtonModel(const ButtonLook& look)
{
    const double radius = look.size / 2.0;
    const double thickness = std::max(2.0, 0.2 * double(look.size));
    const double crest = 0.8 * radius;
    const double dish = look.holes > 0 ? 0.25 * thickness : -0.15 * thickness;
    const double holeRadius = std::clamp(0.05 * double(look.size), 0.6, 1.2);
    constexpr int kRings = 20;
    constexpr int kSectors = 72;

    // The top and bottom surfaces over a ring's radius: they meet at the rim, half way up.
    const auto top = [&](double r) {
        if (r <= crest)
            return kShank + thickness - dish * (1.0 - (r / crest) * (r / crest));
        const double t = std::min(1.0, (r - crest) / (radius - crest));
        return kShank + thickness / 2 + thickness / 2 * std::sqrt(1.0 - t * t);
    };
    const auto bottom = [&](double r) {
        if (r <= crest)
            return kShank;
        const double t = std::min(1.0, (r - crest) / (radius - crest));
        return kShank + thickness / 2 - thickness / 2 * std::sqrt(1.0 - t * t);
    };
    std::vector<Point> holes;
    const double half = look.holeSpacing / 2.0;
    if (look.holes == 2)
        holes = {{-half, 0, 0}, {half, 0, 0}};
    else if (look.holes == 4)
        holes = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};

    std::vector<Point> vertices;
    // Vertex numbers (from 1) of a surface: its centre, then ring by ring (1 .. kRings) its sectors;
    // both surfaces share the outermost ring.
    std::vector<std::vector<int>> topIndex(kRings + 1, std::vector<int>(kSectors)),
        bottomIndex(kRings + 1, std::vector<int>(kSectors));
    const auto add = [&](const Point& p) {
        vertices.push_back(p);
        return int(vertices.size());
    };
    const auto ringPoint = [&](int ring, int sector, double height) {
        const double r = radius * ring / kRings;
        const double angle = 2.0 * kPi * sector / kSectors;
        return Point{r * std::cos(angle), height, r * std::sin(angle)};
    };
    std::fill(topIndex[0].begin(), topIndex[0].end(), add({0, top(0), 0}));
    std::fill(bottomIndex[0].begin(), bottomIndex[0].end(), add({0, bottom(0), 0}));
    for (int ring = 1; ring <= kRings; ++ring)
        for (int sector = 0; sector < kSectors; ++sector) {
            const double r = radius * ring / kRings;
            topIndex[size_t(ring)][size_t(sector)] = add(ringPoint(ring, sector, top(r)));
            bottomIndex[size_t(ring)][size_t(sector)] =
                ring == kRings ? topIndex[size_t(ring)][size_t(sector)] : add(ringPoint(ring, sector, bottom(r)));
        }
    // A cell (ring .. ring + 1, sector .. sector + 1) is cut away where its middle lies in a hole.
    const auto open = [&](int ring, int sector) {
        if (ring < 0 || ring >= kRings)
            return false;
        const double r = radius * (ring + 0.5) / kRings;
        const double angle = 2.0 * kPi * (sector + 0.5) / kSectors;
        for (const Point& h : holes)
            if (std::hypot(r * std::cos(angle) - h.x, r * std::sin(angle) - h.z) < holeRadius)
                return true;
        return false;
    };
    std::vector<std::vector<int>> faces;
    for (int ring = 0; ring < kRings; ++ring)
        for (int sector = 0; sector < kSectors; ++sector) {
            if (open(ring, sector))
                continue;
            const size_t a = size_t(sector), b = size_t((sector + 1) % kSectors);
            const size_t inner = size_t(ring), outer = size_t(ring + 1);
            // Counter-clockwise seen from above on the top, from below on the bottom.
            if (ring == 0) {
                faces.push_back({topIndex[0][0], topIndex[outer][b], topIndex[outer][a]});
                faces.push_back({bottomIndex[0][0], bottomIndex[outer][a], bottomIndex[outer][b]});
            } else {
                faces.push_back({topIndex[inner][a], topIndex[inner][b], topIndex[outer][b], topIndex[outer][a]});
                faces.push_back(
                    {bottomIndex[inner][a], bottomIndex[outer][a], bottomIndex[outer][b], bottomIndex[inner][b]});
            }
        }
    // The walls of the holes: between a solid cell and an open one, from the top down to the
    // bottom, facing into the hole.
    const auto wall = [&](size_t ringA, size_t sectorA, size_t ringB, size_t sectorB, const Point& towards) {
        std::vector<int> quad{topIndex[ringA][sectorA], topIndex[ringB][sectorB], bottomIndex[ringB][sectorB],
                              bottomIndex[ringA][sectorA]};
        const Point& p = vertices[size_t(quad[0] - 1)];
        const Point& q = vertices[size_t(quad[1] - 1)];
        const Point& s = vertices[size_t(quad[3] - 1)];
        const Point u{q.x - p.x, q.y - p.y, q.z - p.z}, v{s.x - p.x, s.y - p.y, s.z - p.z};
        const Point n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        if (n.x * towards.x + n.z * towards.z < 0)
            std::reverse(quad.begin(), quad.end());
        faces.push_back(quad);
    };
    const auto middle = [&](int ring, int sector) {
        const double r = radius * (ring + 0.5) / kRings;
        const double angle = 2.0 * kPi * (sector + 0.5) / kSectors;
        return Point{r * std::cos(angle), 0, r * std::sin(angle)};
    };
    for (int ring = 1; ring < kRings; ++ring)
        for (int sector = 0; sector < kSectors; ++sector) {
            const int next = (sector + 1) % kSectors;
            // Across the edge at this sector's far side, and across the ring's outer edge.
            if (open(ring, sector) != open(ring, next)) {
                const bool fromHere = open(ring, next);
                const Point a = middle(ring, fromHere ? sector : next), b = middle(ring, fromHere ? next : sector);
                wall(size_t(ring), size_t(next), size_t(ring + 1), size_t(next), {b.x - a.x, 0, b.z - a.z});
            }
            if (ring + 1 < kRings && open(ring, sector) != open(ring + 1, sector)) {
                const bool fromHere = open(ring + 1, sector);
                const Point a = middle(fromHere ? ring : ring + 1, sector),
                            b = middle(fromHere ? ring + 1 : ring, sector);
                wall(size_t(ring + 1), size_t(sector), size_t(ring + 1), size_t(next), {b.x - a.x, 0, b.z - a.z});
            }
        }

    QByteArray text;
    QTextStream out(&text);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(4);
    out << "# " << look.name << ": drawn button and its simulation mesh, millimetres, +y up\n";
    for (const Point& p : vertices)
        out << "v " << p.x << ' ' << p.y << ' ' << p.z << '\n';
    // Texture coordinates seen from above, the button's width mapped onto the picture's, so that a
    // map given to the style covers the button once.
    for (const Point& p : vertices)
        out << "vt " << p.x / (2.0 * radius) + 0.5 << ' ' << p.z / (2.0 * radius) + 0.5 << '\n';
    out << "g Button\n";
    for (const std::vector<int>& face : faces) {
        out << 'f';
        for (const int index : face)
            out << ' ' << index << '/' << index;
        out << '\n';
    }
    // The simulation mesh: turned by half a side, so that a ray along +x meets the middle of a side.
    constexpr int kSides = 12;
    const int first = int(vertices.size()) + 1;
    for (const double y : {kShank, kShank + thickness})
        for (int k = 0; k < kSides; ++k) {
            const double angle = 2.0 * kPi * (k + 0.5) / kSides;
            out << "v " << radius * std::cos(angle) << ' ' << y << ' ' << radius * std::sin(angle) << '\n';
        }
    out << "v 0 " << kShank << " 0\nv 0 " << kShank + thickness << " 0\n";
    const int lowCentre = first + 2 * kSides, highCentre = lowCentre + 1;
    out << "g SIM_MESH\n";
    for (int k = 0; k < kSides; ++k) {
        const int n = (k + 1) % kSides;
        out << "f " << first + k << ' ' << first + kSides + k << ' ' << first + kSides + n << ' ' << first + n << '\n';
        out << "f " << lowCentre << ' ' << first + k << ' ' << first + n << '\n';
        out << "f " << highCentre << ' ' << first + kSides + n << ' ' << first + kSides + k << '\n';
    }
    out.flush();
    return text;
}

// The preset picker's pictures: a button seen from the front with its holes, a buttonhole as its
// stitched slit.
constexpr int kThumbnailSide = 37;

QImage ButtonThumbnail(const ButtonLook& button)
{
    QImage picture(kThumbnailSide, kThumbnailSide, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kThumbnailSide / 2.0, kThumbnailSide / 2.0);
    // Larger buttons fill more of the picture.
    const double radius = 9.0 + 8.0 * std::min(1.0, double(button.size) / 25.0);
    painter.setPen(QPen(button.colour.darker(250), 1.5));
    painter.setBrush(button.colour);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(button.colour.darker(140), 1.0));
    painter.drawEllipse(centre, radius - 3.0, radius - 3.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(button.colour.darker(300));
    const double offset = 2.0 + button.holeSpacing * 0.6;
    if (button.holes == 4) {
        for (int dx : {-1, 1})
            for (int dy : {-1, 1})
                painter.drawEllipse(centre + QPointF(dx * offset, dy * offset), 1.8, 1.8);
    } else if (button.holes == 2) {
        for (int dx : {-1, 1})
            painter.drawEllipse(centre + QPointF(dx * offset, 0.0), 1.8, 1.8);
    } else {
        // A shank button shows a stamped centre instead.
        painter.drawEllipse(centre, 3.0, 3.0);
    }
    return picture;
}

QImage ButtonholeThumbnail(const ButtonholeLook& hole)
{
    QImage picture(kThumbnailSide, kThumbnailSide, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double half = 6.0 + 10.0 * std::min(1.0, double(hole.length) / 28.0);
    const double middle = kThumbnailSide / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 208, 196));
    painter.drawRoundedRect(QRectF(middle - half, middle - 4.0, 2.0 * half, 8.0), 2.0, 2.0);
    painter.setBrush(QColor(40, 36, 34));
    painter.drawRect(QRectF(middle - half + 2.5, middle - 0.75, 2.0 * half - 5.0, 1.5));
    return picture;
}

// The hole graphic: the satin-stitched band round the slit with a bar tack at each end, on a
// see-through ground, kButtonholePixels a millimetre.
QImage ButtonholePicture(const ButtonholeLook& hole)
{
    const int width = int(std::lround(hole.length * kButtonholePixels));
    const int height = int(std::lround(kButtonholeHeight * kButtonholePixels));
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor thread(236, 232, 222);
    const QRectF band(0.5, 0.5, width - 1.0, height - 1.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(thread);
    painter.drawRoundedRect(band, height * 0.3, height * 0.3);
    // The satin stitches across the band, a stitch every 0.4 mm.
    painter.setPen(QPen(thread.darker(118), 1.0));
    const double tack = height * 0.6;
    for (double x = tack; x < width - tack; x += 0.4 * kButtonholePixels) {
        painter.drawLine(QPointF(x, 2.0), QPointF(x + 1.5, height * 0.38));
        painter.drawLine(QPointF(x, height * 0.62), QPointF(x + 1.5, height - 2.0));
    }
    // The slit between the two rows of stitches.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 36, 34));
    painter.drawRect(QRectF(tack, height * 0.42, width - 2.0 * tack, height * 0.16));
    return picture;
}

bool WriteText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

std::span<const ButtonLook> ShippedButtons()
{
    return kButtons;
}

std::span<const ButtonholeLook> ShippedButtonholes()
{
    return kButtonholes;
}

bool WriteButtonStyleFile(const ButtonLook& look, const QString& path)
{
    QTemporaryDir scratch;
    const QString model = scratch.filePath(QLatin1String(look.name) + QStringLiteral(".obj"));
    if (!scratch.isValid() || !WriteText(model, ButtonModel(look)))
        return Fail(QStringLiteral("cannot write the model of ") + QLatin1String(look.name));
    // The style's fabric carries a look per colorway, as it would in a scene.
    Velira::Library::EnsureDefaultColorway();
    Velira::ButtonHeadStyle style;
    style.name = QLatin1String(look.name);
    style.holeCount = look.holes;
    style.holeSpacing = look.holeSpacing;
    style.thumbnail = ButtonThumbnail(look);
    style.sourceFile = model;
    if (!style.LoadModel(model))
        return Fail(QStringLiteral("cannot read the model of ") + QLatin1String(look.name));
    // The model is as wide as the button: size and natural width agree.
    style.SetSize(look.size);
    style.width = style.height = look.size;
    Velira::Fabric* fabric = style.GetFabric();
    for (int colorway = 0; colorway < fabric->GetColorwayEntryCount(); ++colorway)
        if (Velira::Material* front = fabric->GetFaceMaterial(colorway, Velira::Material2D::kFront)) {
            front->SetColor(look.colour);
            front->SetSpecularColor(QColor(90, 90, 90));
            front->SetShininess(48.f);
        }
    style.DressHead(true);
    return style.SaveToFile(path) || Fail(QStringLiteral("cannot write ") + path);
}

bool WriteButtonholeStyleFile(const ButtonholeLook& look, const QString& path)
{
    QTemporaryDir scratch;
    const QString picture = scratch.filePath(QLatin1String(look.name) + QStringLiteral(".png"));
    if (!scratch.isValid() || !ButtonholePicture(look).save(picture))
        return Fail(QStringLiteral("cannot draw the hole of ") + QLatin1String(look.name));
    Velira::ButtonHoleStyle style;
    style.name = QLatin1String(look.name);
    style.length = look.length;
    style.side = 0;
    style.thumbnail = ButtonholeThumbnail(look);
    if (!style.MakePrintTexture(picture, true))
        return Fail(QStringLiteral("cannot load the hole picture of ") + QLatin1String(look.name));
    style.sourceFile = picture;
    style.SetHoleSize(look.length, kButtonholeHeight);
    return style.SaveToFile(path) || Fail(QStringLiteral("cannot write ") + path);
}

} // namespace VeliraTools
