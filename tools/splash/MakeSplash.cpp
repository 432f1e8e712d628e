// make_splash <png>: draws the start-up splash picture (data/splash/splash.png, 560 x 320): the
// program's name over a dark panel with a pattern piece and a stitched seam. Run by hand after
// changing the drawing:
//     build/tools/splash/make_splash data/splash/splash.png
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cstdio>
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_splash <png>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QImage image(560, 320, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 320);
    bg.setColorAt(0, QColor("#2f2f31"));
    bg.setColorAt(1, QColor("#19191a"));
    p.setPen(QPen(QColor("#0c0c0d"), 2));
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(1, 1, 558, 318), 14, 14);
    // A seam: a curved stitch line across the picture.
    QPainterPath seam;
    seam.moveTo(40, 250);
    seam.cubicTo(160, 170, 330, 300, 520, 200);
    QPen stitch(QColor("#E89F0C"), 3, Qt::CustomDashLine, Qt::RoundCap);
    stitch.setDashPattern({4, 3});
    p.setPen(stitch);
    p.setBrush(Qt::NoBrush);
    p.drawPath(seam);
    // Two pattern pieces meeting along it.
    p.setPen(QPen(QColor("#949499"), 1.5));
    QPainterPath piece;
    piece.moveTo(370, 60);
    piece.lineTo(470, 60);
    piece.cubicTo(500, 110, 480, 160, 470, 190);
    piece.lineTo(370, 205);
    piece.cubicTo(385, 150, 350, 110, 370, 60);
    p.drawPath(piece);
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(64);
    title.setWeight(QFont::Light);
    p.setFont(title);
    p.setPen(QColor("#FFFFFF"));
    p.drawText(QRectF(40, 70, 320, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velira"));
    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(16);
    p.setFont(sub);
    p.setPen(QColor("#949499"));
    p.drawText(QRectF(44, 145, 320, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Garment design in 2D and 3D"));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(QColor("#6d6d72"));
    p.drawText(QRectF(44, 280, 300, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Starting..."));
    p.end();
    return image.save(argv[1]) ? 0 : 1;
}
