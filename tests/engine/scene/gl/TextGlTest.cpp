// Bitmap-font text drawn into a framebuffer, read back pixel by pixel.
#include "support/GlFramebufferTest.h"

#include "engine/scene/gl/Text.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Velira;

namespace text_gl_test {

const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

class TextGlTest : public VeliraTest::GlFramebufferTest
{
protected:
    void SetUp() override
    {
        GlFramebufferTest::SetUp();
        if (!QFileInfo::exists(kDejaVu))
            GTEST_SKIP() << "DejaVu Sans (fonts-dejavu-core) is not installed";
    }

    // Pixels of the framebuffer in the colour drawn, per column band: [x0, x1) x all rows.
    int CountRed(int x0 = 0, int x1 = kSize)
    {
        int count = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::vector<int> p = Pixel(x, y);
                count += p[0] > 200 && p[2] < 60 ? 1 : 0;
            }
        }
        return count;
    }
};

// Text appears in the current colour, to the right of and above its raster position, and the
// drawing leaves texturing and the model-view matrix as they were.
TEST_F(TextGlTest, Draws2DTextInTheCurrentColourAtItsRasterPosition)
{
    Text text;
    text.InitializeFrom({kDejaVu}, 20);
    ASSERT_EQ(text.HasError(), 0);
    glEnable(GL_TEXTURE_2D);
    glTranslatef(1.f, 0.f, 0.f);
    glColor3f(1.f, 0.f, 0.f);
    text.Draw2D(vec2(14.f, 8.f), "W");

    EXPECT_EQ(CountRed(0, 14), 0) << "nothing left of the raster position";
    EXPECT_GT(CountRed(15, kSize), 20);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    float matrix[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    EXPECT_EQ(matrix[12], 1.f);
    for (int y = 0; y < 8; ++y)
        EXPECT_EQ(Pixel(20, y), (std::vector<int>{0, 0, 255})) << "nothing below the baseline of a W, row " << y;
}

TEST_F(TextGlTest, Draws3DAndWideTextAndNothingOutsideTheView)
{
    Text text;
    text.InitializeFrom({kDejaVu}, 20);
    glColor3f(1.f, 0.f, 0.f);
    text.Draw3D(vec3(100.f, 8.f, 0.f), "W"); // raster position outside the view: not drawn
    EXPECT_EQ(CountRed(), 0);
    text.Draw3D(vec3(2.f, 8.f, 0.5f), "W");
    const int narrow = CountRed();
    EXPECT_GT(narrow, 20);

    glClear(GL_COLOR_BUFFER_BIT);
    text.DrawWide3D(vec3(2.f, 8.f, 0.f), QString::fromUtf8("W\u00c4"));
    EXPECT_GT(CountRed(), narrow) << "the second, non-ASCII letter draws too";
}

// Candidates are tried in order; a font that cannot open reports its error and draws nothing, also
// when asked to draw anyway (the 2D wide labels do not ask first).
TEST_F(TextGlTest, TakesTheFirstCandidateThatOpensAndDrawsNothingWithoutOne)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath("missing.ttf");
    const QString notAFont = folder.filePath("broken.ttf");
    QFile broken(notAFont);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a font");
    broken.close();

    Text text;
    EXPECT_NE(text.HasError(), 0) << "no font before it is initialised";
    text.Draw2D(vec2(2.f, 8.f), "W");

    text.InitializeFrom({missing, notAFont, kDejaVu, missing}, 12);
    EXPECT_EQ(text.HasError(), 0);
    EXPECT_EQ(text.GetFontPath(), kDejaVu);

    Text none;
    none.InitializeFrom({missing, notAFont}, 12);
    EXPECT_NE(none.HasError(), 0);
    EXPECT_TRUE(none.GetFontPath().isEmpty());
    glColor3f(1.f, 0.f, 0.f);
    none.Draw2D(vec2(2.f, 8.f), "W");
    none.DrawWide2D(vec2(2.f, 8.f), "W");
    none.DrawWide3D(vec3(2.f, 8.f, 0.f), "W");
    EXPECT_EQ(CountRed(), 0);
}

// A font file named like the preferred one in the working folder comes before the system fonts.
TEST_F(TextGlTest, APreferredFontInTheWorkingFolderComesFirst)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(kDejaVu, folder.filePath("nanumgothic.ttf")));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    Text text;
    text.Initialize("ignored", 10);
    QDir::setCurrent(previous);
    EXPECT_EQ(text.HasError(), 0);
    EXPECT_EQ(text.GetFontPath(), "nanumgothic.ttf");
    EXPECT_EQ(Text::FontCandidates().front(), "nanumgothic.ttf");
}

// The program-wide texts: the 2D wide labels use the 15-point one, whose letters are larger than
// the 12-point one's.
TEST_F(TextGlTest, ProgramTextsDrawTheWideLabels)
{
    Text::InitializeProgramTexts();
    for (const Text::Size size :
         {Text::Size::Point10, Text::Size::Point12, Text::Size::Point15, Text::Size::Point20, Text::Size::Point30})
        EXPECT_EQ(Text::Get(size).HasError(), 0);
    glColor3f(1.f, 0.f, 0.f);
    Text::Get(Text::Size::Point12).DrawWide2D(vec2(2.f, 8.f), "H");
    const int small = CountRed();
    glClear(GL_COLOR_BUFFER_BIT);
    DrawWideText2D(vec2(2.f, 8.f), "H");
    const int large = CountRed();
    EXPECT_GT(small, 10);
    EXPECT_GT(large, small);
}

} // namespace text_gl_test
