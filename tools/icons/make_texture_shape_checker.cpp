// Draws the picture a new texture shape starts with (data/Model/Texture/체크/jrsy28_1.jpg): a
// 256 x 256 two-tone checker of 8 x 8 squares, saved as JPEG. Run by hand after changing it:
//   g++ -std=c++20 -fPIC tools/icons/make_texture_shape_checker.cpp $(pkg-config --cflags --libs Qt6Gui) \
//       -o /tmp/make_texture_shape_checker && /tmp/make_texture_shape_checker data/Model/Texture/체크
#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromUtf8(argv[1]) : QStringLiteral("data/Model/Texture/체크");
    QDir().mkpath(folder);
    constexpr int kSide = 256;
    constexpr int kSquare = kSide / 8;
    QImage image(kSide, kSide, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            painter.fillRect(column * kSquare, row * kSquare, kSquare, kSquare,
                             (row + column) % 2 == 0 ? QColor(0xE8, 0xE4, 0xDC) : QColor(0x4A, 0x5A, 0x78));
    painter.end();
    return image.save(QDir(folder).filePath(QStringLiteral("jrsy28_1.jpg")), "JPG", 92) ? 0 : 1;
}
