// The LXO materials of the scene export: their channels, their texture layers and the texture files
// they put beside the scene.
#include "engine/project/LxoSceneExport.h"

#include "WindowlessScene.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/ClothGarmentTestSupport.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"

#include "engine/material/FaceMaterial.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/renderlink/LxoMaterialItems.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <algorithm>
#include <memory>

using namespace Velira;

namespace lxo_scene_export_test {

// A texture of the map type over an image file written into the folder.
struct TextureFile
{
    TextureFile(const QTemporaryDir& dir, const QString& name, int type, QColor colour = QColor(40, 90, 160))
    {
        QImage pixels(8, 8, QImage::Format_RGB32);
        pixels.fill(colour);
        EXPECT_TRUE(pixels.save(dir.filePath(name)));
        image.m_FilePath = dir.filePath(name);
        texture.SetImageElement(&image);
        texture.m_Type = type;
    }
    Image image;
    Texture texture;
};

struct LayerRow
{
    std::int32_t effect;
    std::int32_t blend;
    QString file; // empty: a constant layer
};

void ExpectLayers(const LxoMaterialInfo& info, const std::vector<LayerRow>& rows, const QString& folder)
{
    ASSERT_EQ(info.layers.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(info.layers[i].effect, rows[i].effect);
        EXPECT_EQ(info.layers[i].blendMode, rows[i].blend);
        const QString expected = rows[i].file.isEmpty() ? QString() : folder + rows[i].file;
        EXPECT_EQ(QString::fromLocal8Bit(info.layers[i].imagePath), expected);
    }
}

constexpr std::int32_t kRgba = 22;
constexpr std::int32_t kNormal = 20;
constexpr std::int32_t kSpecular = 2;
constexpr std::int32_t kDiffuse = 0;
constexpr std::int32_t kEnvironment = 15;
constexpr std::int32_t kMultiply = 9;

} // namespace lxo_scene_export_test

using namespace lxo_scene_export_test;

// Each map type gives its layer and its file in the scene folder: a colour-changed base texture a
// desaturated PNG, a normal map a generated "_nm(<strength>)" PNG, the others copies; a map type
// without a layer adds nothing, and the constant specular layer comes last. The files go in place
// when the export puts them there.
TEST(LxoSceneExport, TextureLayersAndTheirFiles)
{
    QTemporaryDir sources;
    QTemporaryDir scene;
    const QString folder = scene.path() + QLatin1Char('/');
    Material material;
    material.SetName(QStringLiteral("Denim"));
    material.SetBumpIntensityValue(3);
    TextureFile base(sources, QStringLiteral("denim.png"), Texture::kBaseTexture);
    base.image.m_IsColorChanged = true;
    TextureFile normal(sources, QStringLiteral("fabric.jpg"), Texture::kNormalMap);
    TextureFile ambient(sources, QStringLiteral("glow.png"), Texture::kAmbientMap);
    TextureFile other(sources, QStringLiteral("other.png"), 9);
    for (Texture* texture : {&base.texture, &normal.texture, &ambient.texture, &other.texture})
        material.AppendTexture(texture);

    LxoMaterialRecords made;
    LxoMaterialInfo* info = MakeLxoMaterial(material, folder, made);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name, QByteArray("Denim"));
    EXPECT_FLOAT_EQ(info->bumpAmplitude, 3.f);
    EXPECT_FLOAT_EQ(info->specularAmount, 0.2f);
    EXPECT_FLOAT_EQ(info->diffuseAmount, 0.95f);
    ExpectLayers(*info,
                 {{kRgba, 0, QStringLiteral("denim_DESATURATION.png")},
                  {kNormal, 0, QStringLiteral("fabric_nm(3).png")},
                  {kEnvironment, 0, QStringLiteral("glow.png")},
                  {kSpecular, 0, QString()}},
                 folder);
    EXPECT_EQ(made.writtenPictures,
              (QStringList{folder + "denim_DESATURATION.png", folder + "fabric_nm(3).png", folder + "glow.png"}));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("glow.png")));
    ASSERT_TRUE(made.pictures.Commit());
    for (const char* file : {"denim_DESATURATION.png", "fabric_nm(3).png", "glow.png"})
        EXPECT_FALSE(QImage(folder + QLatin1String(file)).isNull()) << file;
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("denim.png")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("other.png")));
    EXPECT_EQ(MakeLxoMaterial(material, folder, made), info) << "one record a material and export";
    material.ReleaseTextures();
}

// A copy never replaces a file: where another file stands at its name it takes a name of its own,
// and so does a second picture of the same name from another folder; an image that lies in the
// scene folder under its own name is named as it is and not written. The copies go in place when
// the export puts its files there. A fabric face multiplies its base texture and takes its roughness
// from its shininess; a material without textures gets a constant diffuse layer.
TEST(LxoSceneExport, FaceMaterialsCopiesAndPlainMaterials)
{
    QTemporaryDir sources;
    QTemporaryDir others;
    QTemporaryDir scene;
    const QString folder = scene.path() + QLatin1Char('/');
    QImage kept(4, 4, QImage::Format_RGB32);
    kept.fill(Qt::red);
    ASSERT_TRUE(kept.save(folder + QStringLiteral("print.png")));

    // A face material registers with the material library, which deletes it once nothing holds it.
    FaceMaterial& face = *new FaceMaterial();
    face.SetShininess(40.f);
    TextureFile print(sources, QStringLiteral("print.png"), Texture::kBaseTexture, QColor(0, 0, 255));
    face.AppendTexture(&print.texture);
    Material plain;
    Material second;
    TextureFile otherPrint(others, QStringLiteral("print.png"), Texture::kBaseTexture, QColor(0, 255, 0));
    second.AppendTexture(&otherPrint.texture);
    Material inFolder;
    TextureFile beside(scene, QStringLiteral("lining.png"), Texture::kBaseTexture, QColor(200, 200, 0));
    inFolder.AppendTexture(&beside.texture);

    LxoMaterialRecords made;
    PlanLxoPictures({&face, &plain, &second, &inFolder}, folder, made);
    const LxoMaterialInfo* faceInfo = MakeLxoMaterial(face, folder, made);
    const LxoMaterialInfo* plainInfo = MakeLxoMaterial(plain, folder, made);
    const LxoMaterialInfo* secondInfo = MakeLxoMaterial(second, folder, made);
    const LxoMaterialInfo* inFolderInfo = MakeLxoMaterial(inFolder, folder, made);
    ASSERT_NE(faceInfo, nullptr);
    ASSERT_NE(plainInfo, nullptr);
    EXPECT_NE(faceInfo, plainInfo);
    EXPECT_NEAR(faceInfo->roughness, 0.6f, 1e-6);
    EXPECT_FLOAT_EQ(faceInfo->specularAmount, 1.f);
    ExpectLayers(*faceInfo, {{kRgba, kMultiply, QStringLiteral("print_1.png")}, {kSpecular, 0, QString()}}, folder);
    ExpectLayers(*plainInfo, {{kDiffuse, 0, QString()}, {kSpecular, 0, QString()}}, folder);
    ExpectLayers(*secondInfo, {{kRgba, 0, QStringLiteral("print_2.png")}, {kSpecular, 0, QString()}}, folder);
    ExpectLayers(*inFolderInfo, {{kRgba, 0, QStringLiteral("lining.png")}, {kSpecular, 0, QString()}}, folder);
    EXPECT_EQ(made.writtenPictures, (QStringList{folder + "print_1.png", folder + "print_2.png"}));
    EXPECT_EQ(made.notes, QStringList());
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("print_1.png")))
        << "nothing is in place before the export puts its files there";
    ASSERT_TRUE(made.pictures.Commit());
    EXPECT_EQ(QImage(folder + QStringLiteral("print.png")).pixelColor(1, 1), QColor(Qt::red)) << "never replaced";
    EXPECT_EQ(QImage(folder + QStringLiteral("print_1.png")).pixelColor(1, 1), QColor(0, 0, 255));
    EXPECT_EQ(QImage(folder + QStringLiteral("print_2.png")).pixelColor(1, 1), QColor(0, 255, 0));
    EXPECT_EQ(QImage(folder + QStringLiteral("lining.png")).pixelColor(1, 1), QColor(200, 200, 0));
    face.ReleaseTextures();
    second.ReleaseTextures();
    inFolder.ReleaseTextures();
}

// A copy whose bytes an earlier export left at its name is named as it stands and not written
// again. An image that cannot be read (moved away since it was loaded) leaves no error: its layer
// names the file of its name, where an earlier export's copy serves, and where nothing stands the
// records say once that the picture was not written. A colour-changed picture that cannot be made
// says so too and still names its file.
TEST(LxoSceneExport, CopiesStandingAlreadyAndPicturesThatCannotBeRead)
{
    const struct
    {
        const char* name;
        bool sourceThere;
        bool copyThere;
        bool colourChanged;
        const char* named;
        bool written;
        const char* note; // %1 the source, %2 the file named
    } cases[] = {
        {"the earlier copy stands", true, true, false, "denim.png", false, nullptr},
        {"a first copy", true, false, false, "denim.png", true, nullptr},
        {"moved away, the earlier copy stands", false, true, false, "denim.png", false, nullptr},
        {"moved away, no copy", false, false, false, "denim.png", false,
         "The picture %1 could not be read: %2 was not written."},
        {"moved away, colour changed", false, false, true, "denim_DESATURATION.png", false,
         "The picture %2 could not be made from %1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir sources;
        QTemporaryDir scene;
        const QString folder = scene.path() + QLatin1Char('/');
        Material material;
        TextureFile denim(sources, QStringLiteral("denim.png"), Texture::kBaseTexture);
        denim.image.m_IsColorChanged = c.colourChanged;
        material.AppendTexture(&denim.texture);
        // A second material over the same picture, which is told of once.
        Material twin;
        Texture twinTexture;
        twinTexture.SetImageElement(&denim.image);
        twinTexture.m_Type = Texture::kBaseTexture;
        twin.AppendTexture(&twinTexture);
        const auto release = qScopeGuard([&] {
            material.ReleaseTextures();
            twin.ReleaseTextures();
        });
        const QByteArray bytes = [&] {
            QFile file(denim.image.m_FilePath);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        ASSERT_FALSE(bytes.isEmpty());
        const QString copy = folder + QStringLiteral("denim.png");
        if (c.copyThere) {
            QFile file(copy);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        const QDateTime copyTime = QFileInfo(copy).lastModified();
        if (!c.sourceThere)
            ASSERT_TRUE(QFile::remove(denim.image.m_FilePath));

        LxoMaterialRecords made;
        PlanLxoPictures({&material, &twin}, folder, made);
        for (const Material* each : {&material, &twin}) {
            const LxoMaterialInfo* info = MakeLxoMaterial(*each, folder, made);
            ASSERT_NE(info, nullptr);
            ExpectLayers(*info, {{kRgba, 0, QLatin1String(c.named)}, {kSpecular, 0, QString()}}, folder);
        }
        EXPECT_EQ(made.writtenPictures, c.written ? QStringList{folder + c.named} : QStringList());
        EXPECT_EQ(made.notes,
                  c.note == nullptr
                      ? QStringList()
                      : QStringList{QString::fromLatin1(c.note).arg(QDir::toNativeSeparators(denim.image.m_FilePath),
                                                                    QDir::toNativeSeparators(folder + c.named))});
        ASSERT_TRUE(made.pictures.Commit());
        QFile named(folder + c.named);
        EXPECT_EQ(named.open(QIODevice::ReadOnly) ? named.readAll() : QByteArray(),
                  c.written || c.copyThere ? bytes : QByteArray());
        if (c.copyThere)
            EXPECT_EQ(QFileInfo(copy).lastModified(), copyTime) << "the earlier copy is left as it stands";
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), c.written || c.copyThere ? 1 : 0)
            << "no file of another name";
    }
}

// The scene's shapes: the garment's pieces in its order, then their graphics; a hidden garment adds
// none of them.
TEST(LxoSceneExport, SceneShapesListPiecesThenTheirGraphics)
{
    // The node and the graphic outlive the garment, whose cloth lets go of them as it goes.
    Transformer3D clothNode;
    MatShape graphicShape;
    FabricShape2D graphic{true};
    ClothGarmentTest::Garment garment;
    Pattern* a = &garment.Add(ClothGarmentTest::GridPiece(5, 3, 40.f, 20.f));
    Pattern* b = &garment.Add(ClothGarmentTest::GridPiece(5, 3, 40.f, 20.f, {50.f, 0.f}));
    ClothController* cloth = &garment.Build({}, false);
    cloth->clothNode = &clothNode;
    cloth->CreatePatternMatShape(*a);
    cloth->CreatePatternMatShape(*b);
    graphic.matShape = &graphicShape;
    b->PrintTextures.push_back(&graphic);
    Library::SetClothController(cloth);
    const auto restore = qScopeGuard([&] {
        Library::SetClothController(nullptr);
        b->PrintTextures.clear();
    });

    SceneGraphTest::WindowlessScene view;
    std::vector<MatShape*> shapes;
    CollectLxoSceneShapes(&view, shapes);
    ASSERT_GE(shapes.size(), 3u);
    const std::vector<MatShape*> garmentPart(shapes.end() - 3, shapes.end());
    EXPECT_EQ(garmentPart,
              (std::vector<MatShape*>{cloth->patterns[0]->matShape, cloth->patterns[1]->matShape, &graphicShape}));

    clothNode.displayed = false;
    shapes.clear();
    CollectLxoSceneShapes(&view, shapes);
    EXPECT_EQ(std::count(shapes.begin(), shapes.end(), a->matShape), 0);
    EXPECT_EQ(std::count(shapes.begin(), shapes.end(), &graphicShape), 0);
}

// The generated normal map is saved upright with its colours in place: a plain picture gives the flat
// value everywhere, a bright band along the top edge tilts the normals of the rows at its edge near
// the top (green below the flat 128) and leaves the bottom flat, and a bright band along the right
// edge lowers red at its edge only.
TEST(LxoSceneExport, NormalMapPictureIsUprightAndInItsColours)
{
    constexpr int kWidth = 16;
    constexpr int kHeight = 12;
    struct Case
    {
        const char* name;
        QRect bright;      // the white part of the black picture
        QRect tilted;      // where the map leaves the flat value
        int red, green;    // -1: below the flat value there, 0: the flat value
    };
    const Case cases[] = {
        {"plain", QRect(), QRect(), 0, 0},
        {"top band", QRect(0, 0, kWidth, 3), QRect(0, 2, kWidth, 2), 0, -1},
        {"right band", QRect(12, 0, 4, kHeight), QRect(11, 0, 2, kHeight), -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir sources;
        QTemporaryDir scene;
        const QString folder = scene.path() + QLatin1Char('/');
        QImage source(kWidth, kHeight, QImage::Format_RGB32);
        source.fill(Qt::black);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (c.bright.contains(x, y))
                    source.setPixelColor(x, y, Qt::white);
        ASSERT_TRUE(source.save(sources.filePath(QStringLiteral("weave.png"))));
        Image image;
        image.m_FilePath = sources.filePath(QStringLiteral("weave.png"));
        Texture texture;
        texture.SetImageElement(&image);
        texture.m_Type = Texture::kNormalMap;
        Material material;
        material.SetName(QStringLiteral("Weave"));
        material.SetBumpIntensityValue(5);
        material.AppendTexture(&texture);
        const auto release = qScopeGuard([&] { material.ReleaseTextures(); });

        LxoMaterialRecords made;
        ASSERT_NE(MakeLxoMaterial(material, folder, made), nullptr);
        ASSERT_TRUE(made.pictures.Commit());
        const QImage map(folder + QStringLiteral("weave_nm(5).png"));
        ASSERT_EQ(map.size(), QSize(kWidth, kHeight));
        // The edge columns copy their inner neighbours, so whole rows and columns tilt alike.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
                const QColor pixel = map.pixelColor(x, y);
                if (!c.tilted.contains(x, y)) {
                    EXPECT_EQ(pixel, QColor(127, 128, 255));
                    continue;
                }
                if (c.red < 0)
                    EXPECT_LT(pixel.red(), 127);
                else
                    EXPECT_EQ(pixel.red(), 127);
                if (c.green < 0)
                    EXPECT_LT(pixel.green(), 128);
                else
                    EXPECT_EQ(pixel.green(), 128);
                EXPECT_LT(pixel.blue(), 255);
            }
    }
}
