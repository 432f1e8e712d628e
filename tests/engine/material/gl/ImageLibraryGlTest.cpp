/*
 * Checks how picture files, camera frames and render targets become OpenGL textures, and how
 * textures share the resulting images. The image library is one list for the whole process:
 * textures count references on its entries, and a purge removes those with none. Tests therefore
 * compare pointers and indices they obtained themselves instead of assuming a position in the
 * list. The tests need a current GL context, and those that switch the texture unit go back to
 * unit 0, because that state outlasts the call.
 */
#include "support/BugReports.h"
#include "support/GlTestContext.h"
#include "support/RecordingMessageBoxService.h"

#include "engine/core/LibraryPurge.h"
#include "engine/core/MessageBoxService.h"
#include "engine/material/Image.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Texture.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <array>
#include <memory>
#include <vector>

using namespace Velira;

namespace ImageLibraryGlTestDetail {

// Makes a picture whose red follows x and whose green follows y, wrapped to a byte: x 37 gives 259
// & 255 = 3. The tests mostly use its size to tell one version of a file from another.
QImage Picture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, 90));
    return picture;
}

// Gives each test a context and one 6 x 4 picture, and owns the textures made from it so that
// their references are gone before the library is purged.
class ImageLibraryGl : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath(QStringLiteral("Cloth.png"));
        ASSERT_TRUE(Picture(6, 4).save(path, "PNG"));
    }
    void TearDown() override
    {
        // The textures must go first. Each gives up its reference when destroyed, and the purge
        // takes just those images that nobody refers to.
        textures.clear();
        DeleteUnreferencedElements(ImageLibrary::Instance());
    }

    // The fixture owns the texture. The reference stays valid while the vector grows, because the
    // vector moves pointers and the texture itself stays where it is.
    Texture& MakeTexture(const QString& file)
    {
        textures.push_back(std::make_unique<Texture>(file, QString()));
        return *textures.back();
    }

    // Declared first and so destroyed last, which keeps the context alive for the members below
    // it.
    VeliraTest::GlTestContext gl;
    QTemporaryDir folder;
    QString path;
    std::vector<std::unique_ptr<Texture>> textures;
};

} // namespace ImageLibraryGlTestDetail

using namespace ImageLibraryGlTestDetail;

TEST_F(ImageLibraryGl, FilesLoadOnceAndSharedByPathAndDate)
{
    ImageLibrary& library = ImageLibrary::Instance();
    const int first = library.Find(path, false);
    ASSERT_GE(first, 0);
    Image* image = library[std::size_t(first)];
    EXPECT_NE(image->m_TextureId, 0u);
    EXPECT_EQ(image->m_Width, 6u);
    // QImage holds RGB32 in four bytes, but the saved PNG has no alpha, so the image counts 24
    // bits.
    EXPECT_EQ(image->m_BPP, 24);
    EXPECT_NE(image->GetThumbnail(), nullptr);
    EXPECT_EQ(library.Find(path, false), first);
    // A file whose name differs only by case is another picture, even of the same date.
    const QString lower = folder.filePath(QStringLiteral("cloth.png"));
    ASSERT_TRUE(Picture(3, 3).save(lower, "PNG"));
    QFile twin(lower);
    ASSERT_TRUE(twin.open(QIODevice::ReadWrite));
    // The twin gets the date of the first file, so nothing but the spelling of the name can keep
    // the two apart. setFileTime works on an open file, hence the ReadWrite above.
    ASSERT_TRUE(twin.setFileTime(image->m_LastModified, QFileDevice::FileModificationTime));
    twin.close();
    const int other = library.Find(lower, false);
    ASSERT_GE(other, 0);
    EXPECT_NE(other, first);
    EXPECT_EQ(library[std::size_t(other)]->m_Width, 3u);
    // A new image goes to the end of the list, so the forced load must return the size from just
    // before it.
    const std::size_t count = library.size();
    // Forced, a second image.
    EXPECT_EQ(library.Find(path, true), int(count));

    // Two textures of the file share one image; a colour change gives one of them its own.
    Texture& a = MakeTexture(path);
    Texture& b = MakeTexture(path);
    ASSERT_EQ(a.GetImage(), image);
    ASSERT_EQ(b.GetImage(), image);
    // Counts the two textures alone: neither the library's own entry nor the calls of Find add a
    // reference.
    EXPECT_EQ(image->referCount, 2u);
    a.SetTextureColor(20, 5);
    ASSERT_NE(a.GetImage(), image);
    EXPECT_TRUE(a.GetImage()->m_IsColorChanged);
    EXPECT_EQ(b.GetImage(), image);
    // The variant is found by its file and both adjustments, and it is the latest entry in the
    // list.
    EXPECT_EQ(library.Find(path, Image::kColorChanged, 20, 5), int(library.size()) - 1);
    // Another grey adjustment is another variant.
    EXPECT_EQ(library.Find(path, Image::kColorChanged, 20, 6), -1);
    // Out of range: nothing changes.
    Image* changed = a.GetImage();
    // The changed image must stay, neither replaced by another variant nor put back to the plain
    // picture.
    a.SetTextureColor(51, 0);
    EXPECT_EQ(a.GetImage(), changed);
    a.RestoreImage();
    // The same object as before the change, which the library kept and the other texture still
    // uses.
    EXPECT_EQ(a.GetImage(), image);

    // Normal maps: every non-zero intensity shares one map, zero has its own.
    b.m_Type = Texture::kNormalMap;
    ASSERT_TRUE(b.SetNormalMap(-3));
    Image* map = b.GetImage();
    EXPECT_TRUE(map->m_IsNormalMap);
    // Back to the plain picture before each new intensity, so that the next map starts from the
    // file's image and not from a map.
    b.RestoreImage();
    ASSERT_TRUE(b.SetNormalMap(7));
    // The map made for -3 serves 7 as well, so the intensity cannot be part of the shared image.
    EXPECT_EQ(b.GetImage(), map);
    b.RestoreImage();
    ASSERT_TRUE(b.SetNormalMap(0));
    EXPECT_NE(b.GetImage(), map);
    EXPECT_FALSE(b.SetNormalMap(21));
    // The normal map made from a base texture.
    Texture derived(a, 9);
    // The texture a was restored above, so the map comes from the plain picture, and 9 is not
    // zero, so it is the shared one.
    EXPECT_EQ(derived.GetImage(), map);
    EXPECT_EQ(derived.m_Type, Texture::kNormalMap);
}

// The picture of a texture is the user's file: gone or damaged since the texture took it, a colour
// change or a relief made from it says so in words, in one information box, keeps the texture's
// image and writes no bug report.
TEST_F(ImageLibraryGl, APictureGoneOrDamagedSinceItWasTakenIsToldInWords)
{
    const struct
    {
        const char* what;
        // Empty bytes leave the file deleted; other bytes are written in its place.
        QByteArray bytes;
        // Chooses between SetNormalMap, which reports failure by its result, and SetTextureColor,
        // whose outcome shows in the box and the image.
        bool relief;
        const char* said;
    } cases[] = {
        {"gone, a colour change", QByteArray(), false,
         "Failed to load the picture \"Cloth.png\".\nFile not found.\nThe picture's colour is left as it was."},
        {"damaged, a colour change", "not a picture", false,
         "Failed to load the picture \"Cloth.png\".\nIt is damaged or cut short, or larger than the program "
         "takes.\nThe picture's colour is left as it was."},
        {"damaged, a relief", "not a picture", true,
         "Failed to load the picture \"Cloth.png\".\nIt is damaged or cut short, or larger than the program "
         "takes.\nNo relief is made from it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from a sound file, since the one before deleted or damaged it, and the
        // texture must have an image that it can keep.
        ASSERT_TRUE(Picture(6, 4).save(path, "PNG"));
        Texture& texture = MakeTexture(path);
        const Image* image = texture.GetImage();
        ASSERT_NE(image, nullptr);
        QFile::remove(path);
        if (!c.bytes.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        // Created once the texture is loaded and the file spoiled, and anew for each case, so the
        // single box counted below comes from the change under test.
        VeliraTest::RecordingMessageBoxService boxes;
        const VeliraTest::BugReportsSince reports;
        if (c.relief)
            EXPECT_FALSE(texture.SetNormalMap(5));
        else
            texture.SetTextureColor(11, 3);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text.toStdString(), c.said);
        EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::Information);
        EXPECT_FALSE(boxes.shown[0].request.coded);
        EXPECT_EQ(reports.New(), QStringList()) << "no bug report";
        EXPECT_EQ(texture.GetImage(), image) << "the texture keeps its image";
    }
}

TEST_F(ImageLibraryGl, ChangedFilesGetANewImageAndRefreshReloadsTheOld)
{
    ImageLibrary& library = ImageLibrary::Instance();
    const int first = library.Find(path, false);
    ASSERT_GE(first, 0);
    Image* image = library[std::size_t(first)];
    ASSERT_TRUE(Picture(10, 3).save(path, "PNG"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Two saves in quick succession may carry the same date. Five seconds are added so that the
    // library is sure to see a change.
    ASSERT_TRUE(file.setFileTime(image->m_LastModified.addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    const int second = library.Find(path, false);
    ASSERT_GE(second, 0);
    // The file's new state gets its own entry, and textures on the old image keep what they had
    // until a refresh.
    EXPECT_NE(second, first);
    EXPECT_EQ(library[std::size_t(second)]->m_Width, 10u);
    EXPECT_EQ(image->m_Width, 6u);
    std::vector<Image*> changed;
    library.RefreshModified(changed);
    // Just the old image is listed: the second was loaded from the present file and its date still
    // matches.
    ASSERT_EQ(changed, std::vector<Image*>{image});
    // Reloaded in place, so pointers to the image stay valid and now show the 10 x 3 picture.
    EXPECT_EQ(image->m_Width, 10u);
    EXPECT_NE(image->m_TextureId, 0u);
}

TEST_F(ImageLibraryGl, LargePicturesAreShrunkAndTransparentPalettesKeepAlpha)
{
    // The longer side is brought to 4096 and the other follows: 5000 x 2500 becomes 4096 x 2048.
    // For 126 x 4608 exact arithmetic would give 112 columns, but the rounded ratio lands just
    // below that and the fraction is cut off.
    struct Case
    {
        int width, height;
        quint32 loadedWidth, loadedHeight;
        // Taken from the longer side, 4096 / 5000 = 0.8192. For 126 x 4608 it is 4096 / 4608, not
        // 111 / 126.
        float scale;
    };
    // 5280 x 165 keeps its 128 rows (ratio 1/32); 126 x 4608 gets the 111 columns that 4096 through
    // the single-precision ratio 36.571430 gives.
    const Case cases[] = {{5000, 2500, 4096, 2048, 0.8192f},
                          {3000, 6000, 2048, 4096, 4096.f / 6000.f},
                          {5280, 165, 4096, 128, 4096.f / 5280.f},
                          {126, 4608, 111, 4096, 4096.f / 4608.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const QString large = folder.filePath(QStringLiteral("large.png"));
        QImage picture(c.width, c.height, QImage::Format_RGB32);
        picture.fill(qRgb(30, 60, 90));
        ASSERT_TRUE(picture.save(large, "PNG"));
        // Loaded directly and not through the library, so reusing one file name for all sizes
        // cannot bring back an earlier picture.
        Image image;
        ASSERT_TRUE(image.Load(large));
        EXPECT_EQ(image.m_Width, c.loadedWidth);
        EXPECT_EQ(image.m_Height, c.loadedHeight);
        EXPECT_FLOAT_EQ(image.m_Scale, c.scale);
    }

    // An 8-bit PNG with a transparent palette entry is uploaded with alpha; a JPEG without.
    QImage palette(4, 4, QImage::Format_Indexed8);
    // Entry 0 is fully transparent and entry 1 opaque red. A single pixel uses entry 0, so the
    // alpha has to be noticed from the palette.
    palette.setColorTable({qRgba(0, 0, 0, 0), qRgba(255, 0, 0, 255)});
    palette.fill(1);
    palette.setPixel(0, 0, 0);
    const QString indexed = folder.filePath(QStringLiteral("indexed.png"));
    ASSERT_TRUE(palette.save(indexed, "PNG"));
    const QString jpeg = folder.filePath(QStringLiteral("photo.jpg"));
    // Saved as grey with one channel, yet it is expected to count as 24 bits like a colour
    // picture.
    ASSERT_TRUE(Picture(8, 8).convertToFormat(QImage::Format_Grayscale8).save(jpeg, "JPEG"));
    Image withAlpha;
    ASSERT_TRUE(withAlpha.Load(indexed));
    EXPECT_EQ(withAlpha.m_BPP, 32);
    Image grey;
    ASSERT_TRUE(grey.Load(jpeg));
    EXPECT_EQ(grey.m_BPP, 24);
}

TEST_F(ImageLibraryGl, BindingLoadsTheTextureMatrixAndSkipsMapsTheFixedPipelineCannotUse)
{
    Texture& texture = MakeTexture(path);
    ASSERT_NE(texture.GetImage(), nullptr);
    texture.m_Width = 20.f;
    texture.m_Height = 50.f;
    texture.SetAngle(90.f);
    // Reads the matrix of the active unit. OpenGL stores it by columns, so m[0] and m[4] form the
    // first coordinate, m[1] and m[5] the second.
    const auto textureMatrix = [] {
        std::array<float, 16> m{};
        glGetFloatv(GL_TEXTURE_MATRIX, m.data());
        return m;
    };
    // Starts from a known state: unit 0 with an identity texture matrix, and the matrix mode back
    // on the model view.
    glActiveTexture(GL_TEXTURE0);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);

    // A specular map binds nothing without a shader.
    glBindTexture(GL_TEXTURE_2D, 0);
    texture.m_Type = Texture::kSpecularMap;
    texture.Bind(0, nullptr);
    // Starts at -1, so that a query which wrote nothing could not pass for binding 0.
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    EXPECT_FLOAT_EQ(textureMatrix()[0], 1.f);

    // A base texture binds its image and maps millimetres to repeats, turned by minus the angle:
    // (x, y) mm goes to (y / 20, -x / 50).
    texture.m_Type = Texture::kBaseTexture;
    texture.Bind(0, nullptr);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), texture.GetImage()->m_TextureId);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    const std::array<float, 16> m = textureMatrix();
    // The point (10, 0) goes to (0, -10 / 50) = (0, -0.2), and (0, 10) has 10 / 20 = 0.5 as its
    // first coordinate.
    EXPECT_NEAR(m[0] * 10.f + m[4] * 0.f, 0.f, 1e-6f);
    EXPECT_NEAR(m[1] * 10.f + m[5] * 0.f, -0.2f, 1e-6f);
    EXPECT_NEAR(m[0] * 0.f + m[4] * 10.f, 0.5f, 1e-6f);
    GLint wrap = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(wrap, GL_REPEAT);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // Without an image the unit's 2D texturing is switched off, the matrix still loaded.
    Texture empty{QString(), QString()};
    empty.m_Width = 4.f;
    empty.Bind(0, nullptr);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    // One repeat per 4 mm gives 1 / 4, with no angle set to turn it.
    EXPECT_FLOAT_EQ(textureMatrix()[0], 0.25f);
}

// A camera frame becomes a texture of its size; the next frame replaces it.
TEST_F(ImageLibraryGl, CameraFramesBecomeTextures)
{
    Image image;
    std::vector<uchar> frame(3 * 4 * 2);
    // The largest value is 23 * 9 = 207, so no byte wraps and all 24 differ. A swapped channel or
    // row would show in the comparison.
    for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i] = uchar(i * 9);
    image.SetFrame(frame.data(), 4, 2);
    ASSERT_NE(image.m_TextureId, 0u);
    glBindTexture(GL_TEXTURE_2D, image.m_TextureId);
    GLint size[2] = {0, 0};
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &size[0]);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &size[1]);
    EXPECT_EQ(size[0], 4);
    EXPECT_EQ(size[1], 2);
    std::vector<uchar> back(frame.size());
    // Rows are packed without padding, so the data read back fills the vector exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Asked for in the blue, green, red order of the frame, the bytes must return unchanged and
    // unflipped.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGR, GL_UNSIGNED_BYTE, back.data());
    EXPECT_EQ(back, frame);
    image.Release();
    EXPECT_EQ(image.m_TextureId, 0u);
}

// Every format code makes a render target of its size that GL accepts, with 8 x its bytes per
// pixel as the image's bits.
TEST_F(ImageLibraryGl, RenderTargetsOfEveryFormat)
{
    // glGetError hands out one stored error per call, so earlier ones are drained until none is
    // left. Otherwise the first format would be blamed for them.
    while (glGetError() != GL_NO_ERROR) {
    }
    for (int code = 0; code < 50; ++code) {
        SCOPED_TRACE(code);
        // The last argument is the filter preset; FilterPresetsOfRenderTargets lists what each
        // preset sets.
        Image target(Texture2DDescription(8, 4, code), GL_TEXTURE_2D, 2);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        ASSERT_NE(target.m_TextureId, 0u);
        EXPECT_EQ(target.referCount, 1u);
        EXPECT_EQ(target.m_BPP, 8 * Texture2DDescription::GetBytesPerPixel(code));
        // The size query works on the active unit, so the unit that holds the target is selected
        // first.
        glActiveTexture(GLenum(target.m_TextureUnit));
        GLint width = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        EXPECT_EQ(width, 8);
        glActiveTexture(GL_TEXTURE0);
        // The constructor counted one reference and no texture exists to release it, so the test
        // gives it back before the target is destroyed.
        target.referCount = 0;
    }
}

TEST_F(ImageLibraryGl, FilterPresetsOfRenderTargets)
{
    struct Case
    {
        int preset;
        // Expected for both shrinking and enlarging, just as the wrap mode is expected in both
        // directions.
        GLint filter;
        GLint wrap;
    };
    for (const Case& c :
         {Case{0, GL_NEAREST, GL_CLAMP}, Case{1, GL_LINEAR, GL_CLAMP}, Case{2, GL_LINEAR, GL_CLAMP_TO_EDGE},
          Case{3, GL_NEAREST, GL_REPEAT}, Case{4, GL_LINEAR, GL_REPEAT}}) {
        SCOPED_TRACE(c.preset);
        Image target(Texture2DDescription(4, 4, 2), GL_TEXTURE_2D, c.preset);
        glActiveTexture(GLenum(target.m_TextureUnit));
        GLint values[4] = {0, 0, 0, 0};
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &values[0]);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &values[1]);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &values[2]);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &values[3]);
        glActiveTexture(GL_TEXTURE0);
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of macro arguments.
        EXPECT_EQ((std::vector<GLint>(values, values + 4)), (std::vector<GLint>{c.filter, c.filter, c.wrap, c.wrap}));
        target.referCount = 0;
    }
}

TEST_F(ImageLibraryGl, RenderTargetTexturesOwnTheirImage)
{
    struct Case
    {
        const char* what;
        // Selects the GL target: 0 is an ordinary 2D texture, 1 a rectangle texture.
        int kind;
        GLint target;
        GLint filter;
    };
    for (const Case& c : {Case{"2D, linear", 0, GL_TEXTURE_2D, GL_LINEAR},
                          Case{"rectangle, linear", 1, GL_TEXTURE_RECTANGLE_ARB, GL_LINEAR}}) {
        SCOPED_TRACE(c.what);
        const Texture2DDescription description(16, 8, 2);
        auto texture = std::make_unique<Texture>(description, c.kind);
        Image* image = texture->GetImage();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(texture->m_TargetKind, c.kind);
        EXPECT_EQ(image->m_Target, c.target);
        EXPECT_EQ(image->referCount, 1u);
        const ImageLibrary& library = ImageLibrary::Instance();
        // Unlike the bare Image targets above, the image of a render-target texture is entered in
        // the library.
        EXPECT_NE(std::find(library.begin(), library.end(), image), library.end());
        glActiveTexture(GLenum(image->m_TextureUnit));
        GLint filter = 0;
        glGetTexParameteriv(GLenum(c.target), GL_TEXTURE_MIN_FILTER, &filter);
        glActiveTexture(GL_TEXTURE0);
        EXPECT_EQ(filter, c.filter);
        // Destroying the texture gives up its reference but not the image. The library still holds
        // that, so the pointer may be read on the next line.
        texture.reset();
        EXPECT_EQ(image->referCount, 0u); // the purge of unreferenced images takes it
    }
}
