// make_popup_images <data folder>: draws the pictures of the program's popup dialogs into
// <data folder>/icons/Popup (the about box's picture, section title mark, text-button frames and icons, the body-type
// preset buttons of the avatar editor, its avatar, hair and shoes thumbnails, picker highlights
// and section buttons, the vertical separator), <data folder>/icons/AvatarEditor/table.png (the
// table thumbnail), <data folder>/icons/Property/property_btn_open_none.png (the small open button
// of the fields), <data folder>/icons/Common/img_line.png (the horizontal separator) and
// <data folder>/cursors/Hand_Select.png (the hand over a picker item), and the seven pages of the
// new-features window (icons/Popup/pop_img_newfeatures_01.png to _07.png) and the two pictures of the
// preview notice laid over the main window at start (icons/Popup/pop_cbt.png, the tile that dims the
// window, and icons/Popup/pop_cbt_txt.png, the notice itself). Run by hand after changing a drawing:
//     build/tools/popup/make_popup_images data
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>
#include <QtGui/QPolygonF>
#include <QtGui/QTransform>

#include <cstdio>
#include <functional>

namespace {

const QColor kGrey(0xB0, 0xB0, 0xB6);
const QColor kWhite(0xF4, 0xF4, 0xF6);
const QColor kBlue(0x40, 0xBF, 0xFF);
const QColor kDarkLine(0x14, 0x14, 0x14);
const QColor kLightLine(0x31, 0x31, 0x33);

QString outputRoot;
int failures = 0;

void Save(const QString& relative, int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    const QString path = outputRoot + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++failures;
    }
}

// A text button's frame: a rounded panel with a light top edge, stretched by the style sheets with
// 5-pixel borders.
void ButtonFrame(const QString& name, QColor top, QColor bottom, QColor border)
{
    Save(QStringLiteral("icons/Popup/") + name, 24, 24, [=](QPainter& p) {
        QLinearGradient fill(0, 0, 0, 24);
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        p.setPen(QPen(border, 1));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 3, 3);
        p.setPen(QPen(top.lighter(125), 1));
        p.drawLine(QPointF(3, 1.5), QPointF(21, 1.5));
    });
}

void ButtonIcon(const QString& name, const std::function<void(QPainter&)>& draw)
{
    Save(QStringLiteral("icons/Popup/") + name, 16, 16, [&](QPainter& p) {
        p.setPen(QPen(kGrey, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        draw(p);
    });
}

// A standing figure in a 90 x 101 tile: tall figures fill the tile's height, short ones about four
// fifths of it; heavy ones are broader in the body and the limbs.
void PresetButton(const QString& name, bool tall, bool heavy)
{
    const struct
    {
        const char* suffix;
        QColor tile;
        QColor border;
        qreal borderWidth;
        QColor figure;
    } states[] = {
        {"_Nor.png", QColor(0x20, 0x20, 0x22), kLightLine, 1.0, QColor(0x8A, 0x8A, 0x90)},
        {"_Over.png", QColor(0x2A, 0x2A, 0x2E), QColor(0x4A, 0x4A, 0x50), 1.0, kWhite},
        {"_Sel.png", QColor(0x20, 0x20, 0x22), kBlue, 2.0, kBlue},
    };
    for (const auto& state : states) {
        Save(QStringLiteral("icons/Popup/") + name + QLatin1String(state.suffix), 90, 101, [&](QPainter& p) {
            p.setPen(QPen(state.border, state.borderWidth));
            p.setBrush(state.tile);
            const qreal inset = state.borderWidth / 2;
            p.drawRoundedRect(QRectF(inset, inset, 90 - 2 * inset, 101 - 2 * inset), 4, 4);

            const qreal h = tall ? 86.0 : 68.0;
            const qreal w = heavy ? 1.5 : 1.0;
            const qreal cx = 45.0;
            const qreal feet = 94.0;
            const auto at = [&](qreal x, qreal y) { return QPointF(cx + x * h, feet - y * h); };
            p.setPen(Qt::NoPen);
            p.setBrush(state.figure);
            const qreal headRadius = 0.075 * h * (heavy ? 1.08 : 1.0);
            p.drawEllipse(at(0, 0.915), headRadius, headRadius);
            QPainterPath torso;
            torso.moveTo(at(-0.14 - 0.02 * (w - 1), 0.80));
            torso.lineTo(at(0.14 + 0.02 * (w - 1), 0.80));
            torso.lineTo(at(0.115 * (1 + 0.7 * (w - 1)), 0.70));
            torso.lineTo(at(0.085 * w, 0.56));
            torso.lineTo(at(0.11 * w, 0.47));
            torso.lineTo(at(-0.11 * w, 0.47));
            torso.lineTo(at(-0.085 * w, 0.56));
            torso.lineTo(at(-0.115 * (1 + 0.7 * (w - 1)), 0.70));
            torso.closeSubpath();
            p.drawPath(torso);
            p.drawRect(QRectF(at(-0.03, 0.85), at(0.03, 0.79)));
            p.setBrush(Qt::NoBrush);
            for (const qreal side : {-1.0, 1.0}) {
                p.setPen(QPen(state.figure, 0.05 * h * w, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(at(side * (0.135 + 0.02 * (w - 1)), 0.77), at(side * (0.19 + 0.06 * (w - 1)), 0.47));
                p.setPen(QPen(state.figure, 0.075 * h * w, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(at(side * 0.055 * w, 0.46), at(side * (0.045 + 0.01 * w), 0.04));
            }
        });
    }
}

// The hand over a picker item: a white hand pointing up with a black rim, its finger tip near the
// top left corner, where the cursor's hot spot lies.
void HandCursor()
{
    Save(QStringLiteral("cursors/Hand_Select.png"), 32, 32, [](QPainter& p) {
        QPainterPath hand;
        hand.addRoundedRect(QRectF(3, 1, 5, 14), 2.5, 2.5);
        hand.addRoundedRect(QRectF(3, 10, 15, 13), 3, 3);
        hand.addEllipse(QPointF(10.5, 11.5), 2.4, 3.0);
        hand.addEllipse(QPointF(15.0, 12.0), 2.4, 3.0);
        QPainterPath thumb;
        thumb.addRoundedRect(QRectF(-2, -2.5, 8, 5), 2.5, 2.5);
        QTransform turn;
        turn.translate(2.5, 15.5);
        turn.rotate(40);
        hand = hand.united(turn.map(thumb)).simplified();
        p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(hand);
        p.setPen(QPen(Qt::black, 1.0));
        p.drawLine(QPointF(8.2, 13.5), QPointF(8.2, 17));
        p.drawLine(QPointF(12.8, 14), QPointF(12.8, 17));
    });
}

// A person of the avatar list: head, body and legs; a dress for women, a smaller figure for kids.
void AvatarThumbnail(const QString& name, bool woman, bool kid, QColor skin)
{
    Save(QStringLiteral("icons/Popup/") + name, 80, 81, [=](QPainter& p) {
        const qreal scale = kid ? 0.72 : 1.0;
        p.translate(40, 78);
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        p.setBrush(skin);
        p.drawEllipse(QPointF(0, -66), 7, 8);
        QPainterPath body;
        if (woman) {
            body.moveTo(-7, -56);
            body.lineTo(7, -56);
            body.lineTo(14, -22);
            body.lineTo(-14, -22);
        } else {
            body.moveTo(-10, -56);
            body.lineTo(10, -56);
            body.lineTo(8, -26);
            body.lineTo(-8, -26);
        }
        body.closeSubpath();
        p.drawPath(body);
        p.drawRoundedRect(QRectF(-7, -24, 5, 24), 2, 2);
        p.drawRoundedRect(QRectF(2, -24, 5, 24), 2, 2);
        p.drawRoundedRect(QRectF(-15, -54, 4, 24), 2, 2);
        p.drawRoundedRect(QRectF(11, -54, 4, 24), 2, 2);
    });
}

// The hair the program ships, as the avatar wears it: a head in profile (facing right) with its
// cap over the crown and the ponytail, low bun or high bun of the item.
void ShippedHairThumbnail(const QString& code)
{
    Save(QStringLiteral("icons/Popup/pop_btn_img_avtstyle_hair_%1_none.png").arg(code), 80, 80, [=](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGrey);
        p.drawEllipse(QPointF(40, 42), 15, 19);
        p.drawRect(QRectF(34, 58, 11, 14));
        p.drawEllipse(QPointF(55, 44), 3, 4); // the nose
        const QColor hair(0x5a, 0x3d, 0x2b);
        p.setBrush(hair);
        QPainterPath cap;
        cap.moveTo(52, 34);
        cap.cubicTo(52, 16, 24, 14, 24, 38);
        cap.cubicTo(24, 48, 28, 54, 32, 56);
        cap.cubicTo(32, 44, 40, 32, 52, 34);
        p.drawPath(cap);
        if (code == QLatin1String("W01")) {
            QPainterPath tail; // tied at the back of the crown, falling down the neck
            tail.moveTo(27, 30);
            tail.cubicTo(12, 36, 14, 56, 18, 70);
            tail.cubicTo(22, 58, 22, 44, 30, 36);
            tail.closeSubpath();
            p.drawPath(tail);
        } else if (code == QLatin1String("W02")) {
            p.drawEllipse(QPointF(22, 48), 8, 8); // a bun at the nape
        } else {
            p.drawEllipse(QPointF(34, 14), 8, 7); // a bun on the crown
        }
        p.setPen(kWhite);
        p.drawText(QRectF(0, 66, 78, 14), Qt::AlignRight, code);
    });
}

// The shoes the program ships, as the avatar wears them: a foot in profile (toes to the right) and
// the part of it the shoe covers, in the shoe's colours.
void ShippedShoeThumbnail(const QString& code)
{
    Save(QStringLiteral("icons/Popup/pop_btn_img_avtstyle_shoes_%1_none.png").arg(code), 80, 80, [=](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGrey);
        QPainterPath foot;
        foot.moveTo(18, 10);
        foot.lineTo(30, 10);
        foot.lineTo(31, 36);
        foot.cubicTo(40, 42, 56, 44, 66, 48);
        foot.cubicTo(70, 50, 70, 56, 64, 56);
        foot.lineTo(16, 56);
        foot.cubicTo(12, 50, 14, 42, 18, 36);
        foot.closeSubpath();
        p.drawPath(foot);
        const auto cut = [&](const QColor& colour, qreal top, qreal toes) {
            // The foot below the height top, behind the x toes.
            p.save();
            p.setClipRect(QRectF(0, top, toes, 80 - top));
            p.setBrush(colour);
            p.drawPath(foot);
            p.restore();
        };
        if (code == QLatin1String("W01")) {
            cut(QColor(0x9e, 0x14, 0x1f), 40, 60); // a pump, its toes open
        } else if (code == QLatin1String("W03")) {
            const QColor black(0x18, 0x18, 0x1a);
            p.setBrush(black);
            p.drawRect(QRectF(14, 54, 54, 4)); // the sole
            p.drawRect(QRectF(17, 28, 15, 5)); // the ankle strap
            p.drawRect(QRectF(46, 43, 6, 13)); // the toe strap
        } else if (code == QLatin1String("W04")) {
            cut(QColor(0x5c, 0x33, 0x1f), 14, 60); // a bootie above the ankle, its toes open
        } else {
            cut(QColor(0x8c, 0x8f, 0x99), 30, 80); // a sneaker with a white sole
            p.setBrush(kWhite);
            p.drawRect(QRectF(14, 54, 56, 4));
        }
        p.setPen(kWhite);
        p.drawText(QRectF(0, 64, 78, 14), Qt::AlignRight, code);
    });
}

// A head seen from the front with the hair drawn over it; style 0 is bare ("none").
void HairThumbnail(const QString& code, int style)
{
    Save(QStringLiteral("icons/Popup/pop_btn_img_avtstyle_hair_%1_none.png").arg(code), 80, 80, [=](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGrey);
        p.drawEllipse(QPointF(40, 42), 16, 20);
        p.drawRect(QRectF(34, 60, 12, 12));
        p.setBrush(QColor(0x5a, 0x3d, 0x2b));
        if (style == 0) {
            p.setPen(QPen(kWhite, 2));
            p.drawLine(QPointF(20, 66), QPointF(60, 18));
            return;
        }
        QPainterPath hair;
        hair.moveTo(22, 44);
        hair.cubicTo(20, 14, 60, 14, 58, 44);
        hair.cubicTo(52, 30, 30, 30, 22, 44);
        p.drawPath(hair);
        if (style % 3 == 1)
            p.drawEllipse(QPointF(40, 18), 7, 6); // a bun
        if (style % 3 == 2) {
            p.drawRoundedRect(QRectF(20, 38, 7, 26), 3, 3); // long at the sides
            p.drawRoundedRect(QRectF(53, 38, 7, 26), 3, 3);
        }
        p.setPen(kWhite);
        p.drawText(QRectF(0, 66, 78, 14), Qt::AlignRight, code);
    });
}

// A shoe in profile; style 0 is no shoe ("none").
void ShoeThumbnail(const QString& code, int style)
{
    Save(QStringLiteral("icons/Popup/pop_btn_img_avtstyle_shoes_%1_none.png").arg(code), 80, 80, [=](QPainter& p) {
        if (style == 0) {
            p.setPen(QPen(kGrey, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(40, 40), 18, 18);
            p.drawLine(QPointF(27, 53), QPointF(53, 27));
            return;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(style % 2 == 0 ? QColor(0x8a, 0x2d, 0x3b) : QColor(0x4a, 0x4a, 0x52));
        QPainterPath shoe;
        const qreal heel = style % 3 == 0 ? 14 : 0;
        shoe.moveTo(16, 30 - heel);
        shoe.lineTo(28, 30 - heel);
        shoe.cubicTo(34, 44, 56, 42, 66, 50);
        shoe.lineTo(66, 56);
        shoe.lineTo(16, 56);
        shoe.closeSubpath();
        p.drawPath(shoe);
        p.setBrush(kGrey);
        p.drawRect(QRectF(16, 56, 50, 3));
        p.setPen(kWhite);
        p.drawText(QRectF(0, 64, 78, 14), Qt::AlignRight, code);
    });
}

// A page of the new-features window, 802 x 352: a headline and a line of text over the program's
// dark ground, and the row of page marks the window answers clicks in (22-pixel bands from x = 48,
// y = 296 to 318), the page's own mark lit.
void NewFeaturesPage(int page, const QString& headline, const QString& text)
{
    Save(QStringLiteral("icons/Popup/pop_img_newfeatures_%1.png").arg(page + 1, 2, 10, QLatin1Char('0')), 802, 352,
         [&](QPainter& p) {
             QLinearGradient ground(0, 0, 802, 352);
             ground.setColorAt(0, QColor(0x33, 0x33, 0x36));
             ground.setColorAt(1, QColor(0x1A, 0x1A, 0x1C));
             p.setPen(Qt::NoPen);
             p.setBrush(ground);
             p.drawRect(QRectF(0, 0, 802, 352));
             QPen stitch(QColor(0xE8, 0x9F, 0x0C), 3, Qt::CustomDashLine, Qt::RoundCap);
             stitch.setDashPattern({4, 3});
             p.setPen(stitch);
             QPainterPath seam;
             seam.moveTo(48, 250);
             seam.cubicTo(260, 220, 520, 270, 754, 236);
             p.drawPath(seam);
             QFont small(QStringLiteral("DejaVu Sans"));
             small.setPixelSize(14);
             p.setFont(small);
             p.setPen(kBlue);
             p.drawText(QRectF(48, 40, 700, 24), Qt::AlignLeft | Qt::AlignVCenter,
                        QStringLiteral("NEW IN THIS VERSION  %1 / 7").arg(page + 1));
             QFont title(QStringLiteral("DejaVu Sans"));
             title.setPixelSize(36);
             title.setWeight(QFont::Light);
             p.setFont(title);
             p.setPen(kWhite);
             p.drawText(QRectF(48, 76, 720, 56), Qt::AlignLeft | Qt::AlignVCenter, headline);
             QFont body(QStringLiteral("DejaVu Sans"));
             body.setPixelSize(16);
             p.setFont(body);
             p.setPen(kGrey);
             p.drawText(QRectF(48, 142, 700, 70), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
             for (int mark = 0; mark < 7; ++mark) {
                 const QPointF centre(48 + 22 * mark + 11, 307);
                 if (mark == page) {
                     p.setPen(Qt::NoPen);
                     p.setBrush(kBlue);
                 } else {
                     p.setPen(QPen(kGrey, 1.5));
                     p.setBrush(Qt::NoBrush);
                 }
                 p.drawEllipse(centre, 5, 5);
             }
         });
}

// The preview notice over the main window: a dimming tile that repeats over the whole window, and
// the notice (446 x 299) that lies near its top-right corner. The notice leaves its lower left free
// for the "Don't show again" box at (70, 250).
void PreviewNoticePictures()
{
    Save(QStringLiteral("icons/Popup/pop_cbt.png"), 8, 8, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(0, 0, 8, 8, QColor(0x0C, 0x0C, 0x0E, 0xA0));
    });
    Save(QStringLiteral("icons/Popup/pop_cbt_txt.png"), 446, 299, [](QPainter& p) {
        const QColor orange(0xE8, 0x9F, 0x0C);
        p.setPen(QPen(orange, 2));
        p.setBrush(QColor(0x26, 0x26, 0x29));
        p.drawRoundedRect(QRectF(1, 1, 444, 297), 6, 6);
        // A pointer from the notice's corner towards the window's tool bars.
        p.setPen(Qt::NoPen);
        p.setBrush(orange);
        p.drawPolygon(QPolygonF({QPointF(392, 1), QPointF(420, 1), QPointF(420, 22)}));
        QFont small(QStringLiteral("DejaVu Sans"));
        small.setPixelSize(13);
        p.setFont(small);
        p.setPen(orange);
        p.drawText(QRectF(30, 26, 380, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PREVIEW VERSION"));
        QFont title(QStringLiteral("DejaVu Sans"));
        title.setPixelSize(24);
        title.setWeight(QFont::Light);
        p.setFont(title);
        p.setPen(kWhite);
        p.drawText(QRectF(30, 52, 390, 36), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("A first look at what comes next"));
        QFont body(QStringLiteral("DejaVu Sans"));
        body.setPixelSize(14);
        p.setFont(body);
        p.setPen(kGrey);
        p.drawText(QRectF(30, 100, 390, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("Some parts of this version are still being finished, and garments saved "
                                  "with it may not open in earlier versions."));
        p.setPen(kBlue);
        p.drawText(QRectF(30, 200, 390, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Click anywhere to start."));
        p.setPen(QPen(kLightLine, 1));
        p.drawLine(QPointF(30, 236.5), QPointF(416, 236.5));
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_popup_images <data folder>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    outputRoot = QString::fromLocal8Bit(argv[1]);

    // The about box: the program's name, a piece and a seam over the upper part, above the 130
    // pixels the box keeps free over its text; the box writes its lines on the plain part below.
    Save(QStringLiteral("icons/Popup/about.png"), 630, 400, [](QPainter& p) {
        QLinearGradient ground(0, 0, 0, 400);
        ground.setColorAt(0, QColor(0x2F, 0x2F, 0x31));
        ground.setColorAt(1, QColor(0x19, 0x19, 0x1A));
        p.setPen(Qt::NoPen);
        p.setBrush(ground);
        p.drawRect(QRectF(0, 0, 630, 400));
        p.setPen(QPen(QColor(0x94, 0x94, 0x99), 1.5));
        p.setBrush(Qt::NoBrush);
        QPainterPath piece;
        piece.moveTo(450, 14);
        piece.lineTo(545, 14);
        piece.cubicTo(570, 45, 558, 75, 550, 96);
        piece.lineTo(450, 104);
        piece.cubicTo(462, 70, 434, 45, 450, 14);
        p.drawPath(piece);
        QPainterPath seam;
        seam.moveTo(40, 118);
        seam.cubicTo(180, 90, 380, 128, 590, 100);
        QPen stitch(QColor(0xE8, 0x9F, 0x0C), 3, Qt::CustomDashLine, Qt::RoundCap);
        stitch.setDashPattern({4, 3});
        p.setPen(stitch);
        p.drawPath(seam);
        QFont title(QStringLiteral("DejaVu Sans"));
        title.setPixelSize(48);
        title.setWeight(QFont::Light);
        p.setFont(title);
        p.setPen(QColor(0xFF, 0xFF, 0xFF));
        p.drawText(QRectF(40, 10, 360, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velira"));
        QFont sub(QStringLiteral("DejaVu Sans"));
        sub.setPixelSize(14);
        p.setFont(sub);
        p.setPen(QColor(0x94, 0x94, 0x99));
        p.drawText(QRectF(44, 64, 360, 22), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Garment design in 2D and 3D"));
    });

    Save(QStringLiteral("icons/Popup/pop_icon_titlename.png"), 8, 13, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(2, 3, 4, 10), 1, 1);
    });

    // Normal, under the pointer, pressed: the second set is a shade darker, for the buttons inside
    // tab pages.
    const struct
    {
        const char* name;
        QColor top;
        QColor bottom;
    } frames[] = {
        {"pop_txtbtn1_bg_none.png", QColor(0x48, 0x48, 0x4C), QColor(0x36, 0x36, 0x3A)},
        {"pop_txtbtn1_bg_over.png", QColor(0x5A, 0x5A, 0x60), QColor(0x46, 0x46, 0x4B)},
        {"pop_txtbtn1_bg_press.png", QColor(0x2A, 0x2A, 0x2D), QColor(0x34, 0x34, 0x38)},
        {"pop_txtbtn2_bg_none.png", QColor(0x3C, 0x3C, 0x40), QColor(0x2E, 0x2E, 0x32)},
        {"pop_txtbtn2_bg_over.png", QColor(0x50, 0x50, 0x56), QColor(0x3E, 0x3E, 0x44)},
        {"pop_txtbtn2_bg_press.png", QColor(0x24, 0x24, 0x27), QColor(0x2E, 0x2E, 0x32)},
    };
    for (const auto& frame : frames)
        ButtonFrame(QLatin1String(frame.name), frame.top, frame.bottom, QColor(0x0C, 0x0C, 0x0D));

    const auto folder = [](QPainter& p) {
        QPainterPath path;
        path.moveTo(2.5, 4);
        path.lineTo(6.5, 4);
        path.lineTo(8, 5.5);
        path.lineTo(13.5, 5.5);
        path.lineTo(13.5, 12.5);
        path.lineTo(2.5, 12.5);
        path.closeSubpath();
        p.drawPath(path);
    };
    ButtonIcon(QStringLiteral("pop_txtbtn1_icon_open_none.png"), folder);
    ButtonIcon(QStringLiteral("pop_txtbtn2_icon_open_none.png"), folder);
    ButtonIcon(QStringLiteral("pop_txtbtn1_icon_save_none.png"), [](QPainter& p) {
        p.drawLine(QPointF(8, 2.5), QPointF(8, 9.5));
        p.drawPolyline(QPolygonF({QPointF(5, 7), QPointF(8, 10), QPointF(11, 7)}));
        p.drawPolyline(QPolygonF({QPointF(2.5, 10), QPointF(2.5, 13.5), QPointF(13.5, 13.5), QPointF(13.5, 10)}));
    });
    ButtonIcon(QStringLiteral("pop_txtbtn1_icon_ok_none.png"), [](QPainter& p) {
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4.5)}));
    });
    ButtonIcon(QStringLiteral("pop_txtbtn2_icon_add_none.png"), [](QPainter& p) {
        p.drawLine(QPointF(8, 3), QPointF(8, 13));
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
    });

    // The small open button beside a field that offers a choice (19 x 19): the folder on a panel.
    Save(QStringLiteral("icons/Property/property_btn_open_none.png"), 19, 19, [&](QPainter& p) {
        p.setPen(QPen(kLightLine, 1));
        p.setBrush(QColor(0x36, 0x36, 0x3A));
        p.drawRoundedRect(QRectF(0.5, 0.5, 18, 18), 2, 2);
        p.translate(1.5, 1.5);
        p.setPen(QPen(kGrey, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        folder(p);
    });

    PresetButton(QStringLiteral("pop_btn_img_avtsize_01SmallThin"), false, false);
    PresetButton(QStringLiteral("pop_btn_img_avtsize_02SmallHeavy"), false, true);
    PresetButton(QStringLiteral("pop_btn_img_avtsize_03TallThin"), true, false);
    PresetButton(QStringLiteral("pop_btn_img_avtsize_04TallHeavy"), true, true);

    // The picker lists' highlights, drawn once at the top (or bottom) of an item of about 80 x 80.
    Save(QStringLiteral("icons/Popup/pop_btn_img_avtstyle_select.png"), 86, 86, [](QPainter& p) {
        p.setPen(QPen(kBlue, 2));
        p.setBrush(QColor(0x40, 0xBF, 0xFF, 40));
        p.drawRoundedRect(QRectF(1, 1, 84, 84), 4, 4);
    });
    Save(QStringLiteral("icons/Popup/pop_btn_img_avtstyle_over.png"), 86, 86, [](QPainter& p) {
        p.setPen(QPen(QColor(0x94, 0x94, 0x99), 1));
        p.setBrush(QColor(0xFF, 0xFF, 0xFF, 18));
        p.drawRoundedRect(QRectF(0.5, 0.5, 85, 85), 4, 4);
    });

    // Separators: a dark and a light pixel side by side (vertical) or one over the other.
    Save(QStringLiteral("icons/Popup/pop_img_line.png"), 2, 1, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(0, 0, 1, 1, kDarkLine);
        p.fillRect(1, 0, 1, 1, kLightLine);
    });
    Save(QStringLiteral("icons/Common/img_line.png"), 1, 2, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(0, 0, 1, 1, kDarkLine);
        p.fillRect(0, 1, 1, 1, kLightLine);
    });

    // The section buttons of the avatar editor's lists: "close" (a down arrow) folds a shown list
    // away, "open" (a right arrow) shows a folded one.
    for (const bool over : {false, true}) {
        const QString state = over ? QStringLiteral("over") : QStringLiteral("none");
        const QColor colour = over ? kWhite : kGrey;
        Save(QStringLiteral("icons/Popup/pop_btn_section_close_%1.png").arg(state), 15, 10, [=](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawPolygon(QPolygonF({QPointF(3.5, 2.5), QPointF(11.5, 2.5), QPointF(7.5, 7.5)}));
        });
        Save(QStringLiteral("icons/Popup/pop_btn_section_open_%1.png").arg(state), 15, 10, [=](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawPolygon(QPolygonF({QPointF(5, 1), QPointF(10, 5), QPointF(5, 9)}));
        });
    }

    // The avatar editor's picker thumbnails.
    const QColor light(0xd8, 0xc0, 0xa8);
    const QColor dark(0x5c, 0x5c, 0x62);
    AvatarThumbnail(QStringLiteral("pop_btn_img_avtstyle_01eWoman_none.png"), true, false, light);
    AvatarThumbnail(QStringLiteral("pop_btn_img_avtstyle_02weWoman_none.png"), true, false, kGrey);
    AvatarThumbnail(QStringLiteral("pop_btn_img_avtstyle_03eMan_none.png"), false, false, light);
    AvatarThumbnail(QStringLiteral("pop_btn_img_avtstyle_04wMan_none.png"), false, false, kGrey);
    AvatarThumbnail(QStringLiteral("pop_btn_img_avtstyle_05Kids_none.png"), false, true, light);
    AvatarThumbnail(QStringLiteral("pop_btn_img_avtstyle_06weWoman_none.png"), true, false, dark);
    AvatarThumbnail(QStringLiteral("pop_btn_img_avtstyle_07wMan_none.png"), false, false, dark);
    Save(QStringLiteral("icons/AvatarEditor/table.png"), 80, 81, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGrey);
        p.drawRect(QRectF(10, 36, 60, 6));
        p.drawRect(QRectF(14, 42, 5, 30));
        p.drawRect(QRectF(61, 42, 5, 30));
        p.setBrush(QColor(0xa0, 0x80, 0x60));
        p.drawRect(QRectF(30, 20, 22, 16));
    });
    int style = 0;
    for (const char* code : {"W08", "W01", "W02", "W03", "W04", "W06", "W07", "W05", "M06", "M01", "M02", "M04", "M03",
                             "M05", "K02", "K01"}) {
        const bool none = QLatin1String(code) == QLatin1String("W08") || QLatin1String(code) == QLatin1String("M06") ||
                          QLatin1String(code) == QLatin1String("K02");
        HairThumbnail(QLatin1String(code), none ? 0 : ++style);
    }
    // The hair and shoes the program ships (tools/accessories) show as they are made.
    for (const char* code : {"W01", "W02", "W03"})
        ShippedHairThumbnail(QLatin1String(code));
    style = 0;
    for (const char* code : {"M04", "M01", "M03", "M02", "W06", "W01", "W05", "W02", "W03", "W04"}) {
        const bool none = QLatin1String(code) == QLatin1String("M04") || QLatin1String(code) == QLatin1String("W06");
        ShoeThumbnail(QLatin1String(code), none ? 0 : ++style);
    }
    for (const char* code : {"W01", "W03", "W04", "W05"})
        ShippedShoeThumbnail(QLatin1String(code));

    const char* const newFeatures[7][2] = {
        {"Patterns in 2D and 3D", "Draw pieces point by point or give them exact sizes; every change shows on the "
                                  "garment at once."},
        {"Seams and stitches", "Sew segments one to one or one to many, and give seam lines topstitches of their own."},
        {"Fabrics and colorways", "Drag fabrics from the list onto pieces and keep several colorways of one garment."},
        {"Buttons and buttonholes", "Make button and buttonhole styles of your own and place them along the garment."},
        {"Avatars and motions", "Fit the avatar's sizes and poses, and play motions with the cloth following."},
        {"Cloth simulation", "A faster solver drapes the garment on the avatar and keeps the layers apart."},
        {"Snapshots and videos", "Save single and multiview snapshots, turntable videos and pages for the web."},
    };
    for (int page = 0; page < 7; ++page)
        NewFeaturesPage(page, QLatin1String(newFeatures[page][0]), QLatin1String(newFeatures[page][1]));

    PreviewNoticePictures();
    HandCursor();
    return failures == 0 ? 0 : 1;
}
