// FBX materials whose maps are pictures, loaded with the 3D window's kind of context current.
#include "support/GlTestContext.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/project/ColladaBodyModel.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"

#include "support/FbxTestFiles.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

using namespace Velira;

// The body an independent program wrote (tests/fixtures/blender/body-rigged.fbx): its material
// "BodySkin" colours by the picture beside the file, which becomes its diffuse map, repeated.
TEST(FbxTextures, TheWrittenMaterialBringsItsPicture)
{
    // Declared first so that it is destroyed last: locals go in reverse order, so the context
    // outlives the loader below.
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    VeliraTest::RecordingMessageBoxService boxes;
    FBXLoader loader(QStringLiteral("tests/fixtures/blender/body-rigged.fbx"));
    QStringList errors;
    // Load() has to succeed before BuildAvatar() is called: the avatar is built from what the
    // loader has read.
    ASSERT_TRUE(loader.Load(errors, true, 1.0f));
    AvatarRoot* avatar = loader.BuildAvatar(false, false);
    ASSERT_NE(avatar, nullptr);
    std::vector<MatShape*> shapes;
    avatar->CollectOwnMatShapes(shapes);
    // Stays null when no mesh has a material of the name. The loops don't stop at a match, so the
    // last "BodySkin" mesh decides, and one without a diffuse map would set this back to null.
    const Texture* picture = nullptr;
    for (const MatShape* shape : shapes)
        for (const MatMesh* mesh : shape->matMeshes)
            if (const Material* material = mesh->GetMaterial(); material != nullptr && material->name == "BodySkin")
                picture = material->FindTexture(Texture::kDiffuseMap);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(QFileInfo(picture->GetImagePath()).fileName(), QStringLiteral("body-skin.png"));
    ASSERT_NE(picture->GetImage(), nullptr);
    EXPECT_NE(picture->GetImage()->m_TextureId, 0u);
    // The wrap mode is held separately for each direction, so both are checked.
    EXPECT_EQ(picture->m_WrapS, 0x2901);
    EXPECT_EQ(picture->m_WrapT, 0x2901);
    // Deleted only after the last check, because the picture was reached through the avatar's own
    // meshes.
    ColladaBodyModels().DeleteBodyModel(avatar);
}

// A material whose diffuse colour takes a layered texture of two pictures beside the file: the
// material gets both pictures as diffuse maps, in the order of their layers.
TEST(FbxTextures, ALayeredTextureBringsEachOfItsPictures)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    VeliraTest::RecordingMessageBoxService boxes;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Both pictures must be on disk before the load. The pairs deduce to one type although the
    // names differ in length, since std::pair's deduction turns each literal into a const char*.
    for (const auto& [name, colour] : {std::pair{"red.png", Qt::red}, std::pair{"green.png", Qt::green}}) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(folder.filePath(QLatin1String(name))));
    }
    const QString path = folder.filePath(QStringLiteral("layered.fbx"));
    {
        // The inner scope closes the file, which flushes what QFile has buffered, before the
        // loader opens the same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write(VeliraTest::kLayeredTextureFbx), 0);
    }
    FBXLoader loader(path);
    QStringList errors;
    ASSERT_TRUE(loader.Load(errors, true, 1.0f)) << errors.join(QLatin1Char(' ')).toStdString();
    AvatarRoot* avatar = loader.BuildAvatar(false, false);
    ASSERT_NE(avatar, nullptr);
    std::vector<MatShape*> shapes;
    avatar->CollectOwnMatShapes(shapes);
    // Filled in the order GetTextures() gives, so the one comparison below checks the number of
    // the maps as well as their order: a missing, repeated or swapped picture fails it.
    QStringList diffuse;
    for (const MatShape* shape : shapes)
        for (const MatMesh* mesh : shape->matMeshes)
            if (const Material* material = mesh->GetMaterial(); material != nullptr && material->name == "Layered")
                for (const Texture* texture : material->GetTextures())
                    if (texture->m_Type == Texture::kDiffuseMap)
                        diffuse.append(QFileInfo(texture->GetImagePath()).fileName());
    EXPECT_EQ(diffuse, (QStringList{QStringLiteral("red.png"), QStringLiteral("green.png")}));
    ColladaBodyModels().DeleteBodyModel(avatar);
}

// A file written on Windows names its pictures with backslashes, in a folder of the machine it was
// made on or beside the file: the pictures are still found under their bare names beside the file.
TEST(FbxTextures, APictureNamedWithAWindowsPathIsFoundBesideTheFile)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    VeliraTest::RecordingMessageBoxService boxes;
    // The raw strings keep their backslashes as written, and %1 takes the picture's name: the
    // second case gives D:\work\maps\red.png and maps\red.png for the red picture.
    const struct
    {
        const char* what;
        const char* fileName;
        const char* relative;
    } cases[] = {
        {"absolute on another machine", R"(C:\Users\maker\Maps\%1)", R"(C:\Users\maker\Maps\%1)"},
        {"relative, in a folder beside", R"(D:\work\maps\%1)", R"(maps\%1)"},
        {"relative, a folder up", R"(D:\work\%1)", R"(..\%1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, with the pictures directly in it. It has no "maps" folder,
        // and "..\" would lead out of it, so neither relative name leads to a picture as it
        // stands.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        for (const auto& [name, colour] : {std::pair{"red.png", Qt::red}, std::pair{"green.png", Qt::green}}) {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(colour);
            ASSERT_TRUE(picture.save(folder.filePath(QLatin1String(name))));
        }
        QByteArray text(VeliraTest::kLayeredTextureFbx);
        for (const char* name : {"red.png", "green.png"}) {
            const QByteArray bare(name);
            // The key and both quotes are part of the search, so only a whole value equal to the
            // bare name is replaced. The match is case-sensitive, so "FileName" here doesn't touch
            // the "RelativeFilename" entries, which the next call rewrites.
            text.replace("FileName: \"" + bare + '"',
                         "FileName: \"" + QString::fromLatin1(c.fileName).arg(QLatin1String(name)).toLatin1() + '"');
            text.replace("RelativeFilename: \"" + bare + '"',
                         "RelativeFilename: \"" + QString::fromLatin1(c.relative).arg(QLatin1String(name)).toLatin1() +
                             '"');
        }
        // replace() leaves the text unchanged when nothing matches. Without this check the case
        // could pass on the bare names alone, with no Windows path tried.
        ASSERT_TRUE(text.contains('\\'));
        const QString path = folder.filePath(QStringLiteral("layered.fbx"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(text), text.size());
        }
        FBXLoader loader(path);
        QStringList errors;
        ASSERT_TRUE(loader.Load(errors, true, 1.0f)) << errors.join(QLatin1Char(' ')).toStdString();
        AvatarRoot* avatar = loader.BuildAvatar(false, false);
        ASSERT_NE(avatar, nullptr);
        std::vector<MatShape*> shapes;
        avatar->CollectOwnMatShapes(shapes);
        // Textures without an image are left out, so a picture that was not found makes the list
        // shorter than expected.
        QStringList diffuse;
        for (const MatShape* shape : shapes)
            for (const MatMesh* mesh : shape->matMeshes)
                if (const Material* material = mesh->GetMaterial(); material != nullptr && material->name == "Layered")
                    for (const Texture* texture : material->GetTextures())
                        if (texture->m_Type == Texture::kDiffuseMap && texture->GetImage() != nullptr)
                            diffuse.append(texture->GetImagePath());
        // Whole paths are compared, not just file names as in the layered test: this shows that
        // the path kept is the one beside the file and not the Windows one it was named by.
        EXPECT_EQ(diffuse, (QStringList{folder.filePath(QStringLiteral("red.png")),
                                        folder.filePath(QStringLiteral("green.png"))}));
        // Inside the loop, so each case's avatar is gone before its folder is removed and the next
        // case loads.
        ColladaBodyModels().DeleteBodyModel(avatar);
    }
}
