// A garment whose texture file was deleted still saves: everything else goes into the garment file
// and the user is told which files were left out. A garment saved after it was opened keeps its
// pictures and its button, and opens again; buttons of earlier files that name a style the file
// does not hold take the default style.
#include "engine/project/SceneGraph.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/cloth/trim/PlacedButton.h"
#include "engine/material/Image.h"
#include "support/FileBytes.h"
#include "support/GarmentMembers.h"
#include "support/OldGarmentStream.h"

#include "engine/library/Library.h"
#include "engine/library/LibraryColorwaySets.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "support/GarmentFileScene.h"
#include "support/GlTestContext.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace Velira;

TEST(GarmentFileGl, ATextureDeletedOnDiskIsLeftOutAndNamed)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    QTemporaryDir folder;
    VeliraTest::RecordingMessageBoxService boxes;
    VeliraTest::GarmentFileScene garment;
    SceneGraphTest::WindowlessScene scene;
    garment.MakeGarment(scene);

    const QString texturePath = folder.filePath(QStringLiteral("denim.png"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qRgb(20, 40, 200));
    ASSERT_TRUE(picture.save(texturePath, "PNG"));
    Texture* texture = Library::GetMaterialStore().LoadTexture(texturePath, QString());
    ASSERT_NE(texture, nullptr);
    auto* denim = dynamic_cast<Fabric*>(Library::Fabrics()[0]);
    ASSERT_NE(denim, nullptr);
    Material* front = denim->GetFaceMaterial(0, 0);
    ASSERT_NE(front, nullptr);
    front->SetTextureFromImage(texture);
    ASSERT_TRUE(QFile::remove(texturePath)); // the user deletes the picture

    const QString path = folder.filePath(QStringLiteral("coat.zpac"));
    ASSERT_TRUE(scene.SaveGarmentContainer(path, QString()));
    EXPECT_EQ(scene.garmentFilesLeftOut, QStringList{texturePath});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].request.text.contains(texturePath)) << boxes.shown[0].request.text.toStdString();

    // Everything else is in the file.
    garment.ClearGarment();
    boxes.shown.clear();
    std::vector<ClothFileInfo> history;
    QString id;
    ASSERT_TRUE(scene.LoadGarment(path, &garment.editor, false, &history, id, false, false, false, true));
    EXPECT_EQ(id, "G-0017");
    EXPECT_EQ(garment.editor.patterns.size(), 2u);
    EXPECT_EQ(Library::Fabrics().size(), 2u);
}

namespace garment_file_gl_test {

// The image files a fabric's faces show.
QStringList TextureFiles(const Fabric& fabric)
{
    std::set<Image*> images;
    fabric.CollectTextures(images);
    QStringList files;
    for (const Image* image : images)
        if (image != nullptr)
            files.push_back(image->m_FilePath);
    return files;
}

// The fabric of that name in the library, or none.
Fabric* FabricNamed(const char* name)
{
    for (Fabric* fabric : Library::Fabrics())
        if (fabric != nullptr && fabric->name == QLatin1String(name))
            return fabric;
    return nullptr;
}

// The garment's buttons.
std::vector<ButtonHead*> Buttons(const PatternEditor& editor)
{
    std::vector<ButtonHead*> buttons;
    for (Pattern* piece : editor.patterns)
        if (auto* button = dynamic_cast<ButtonHead*>(piece))
            buttons.push_back(button);
    return buttons;
}

// What the program holds after its start and after every new garment: the default button style.
void StartAsTheProgramDoes(VeliraTest::GarmentFileScene& garment)
{
    garment.ClearGarment();
    Library::CreateDefaultButtonStyle();
    ASSERT_NE(Library::GetDefaultButtonStyle(), nullptr) << "the program's default button style";
}

// The garment's colorways were set in place after the default button style was made: the style
// gets its face set in each, as the program's colorway commands give one (a save reads the style
// back, and a reader of a fabric record brings every owner's sets up to date).
void GiveEveryOwnerTheColorways()
{
    LibraryColorwaySets::MatchOwnersToColorways();
}

} // namespace garment_file_gl_test

// A garment with a textured fabric and a button of the default style, saved, opened again with its
// texture only in the opened file, saved again and opened again: each file opens without a word,
// holds the stream, the button style and the texture, its pieces have their fabrics (the textured
// one behind a fabric no piece uses), and the style list holds the default style once (the style
// read from the file is the same style, wherever its model lies).
TEST(GarmentFileGl, AGarmentSavedAfterItWasOpenedOpensAgainWithItsButtonAndPictures)
{
    using namespace garment_file_gl_test;
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    QTemporaryDir folder;
    VeliraTest::RecordingMessageBoxService boxes;
    VeliraTest::GarmentFileScene garment;
    SceneGraphTest::WindowlessScene scene;
    ASSERT_NO_FATAL_FAILURE(StartAsTheProgramDoes(garment));
    garment.MakeGarment(scene);
    GiveEveryOwnerTheColorways();

    const QString texturePath = folder.filePath(QStringLiteral("denim-weave.png"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qRgb(20, 40, 200));
    ASSERT_TRUE(picture.save(texturePath, "PNG"));
    Texture* texture = Library::GetMaterialStore().LoadTexture(texturePath, QString());
    ASSERT_NE(texture, nullptr);
    // The textured fabric is the library's third, while the first goes unused: the pieces name their
    // fabrics by their places in the file's fabric block, not in the library's list.
    Fabric* spare = FabricNamed("Spare");
    spare->GetFaceMaterial(1, 0)->SetTextureFromImage(texture);
    Pattern& front = *garment.editor.patterns[0];
    front.SetFabric(spare);
    garment.editor.patterns[1]->SetFabric(FabricNamed("Lining"));
    auto* button = new PlacedButton;
    ParametricPoint at;
    at.pattern = &front;
    at.triangleIndex = 1;
    at.weights = vec3(0.2f, 0.3f, 0.5f);
    button->InitializeFromStyle(Library::GetDefaultButtonStyle(), {at}, {0});
    button->Rebuild(ParametricPoint());
    ++button->referCount;
    garment.editor.patterns.push_back(button);

    const QString first = folder.filePath(QStringLiteral("first.zpac"));
    ASSERT_TRUE(scene.SaveGarmentContainer(first, QString()));
    // From here the texture lives only in the garment file.
    ASSERT_TRUE(QFile::remove(texturePath));

    QString previous = first;
    for (const char* name : {"second.zpac", "third.zpac"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(StartAsTheProgramDoes(garment));
        boxes.shown.clear();
        std::vector<ClothFileInfo> history;
        QString id;
        ASSERT_TRUE(scene.LoadGarment(previous, &garment.editor, false, &history, id, false, false, false, true));
        for (const auto& shown : boxes.shown)
            ADD_FAILURE() << shown.request.text.toStdString();
        ASSERT_EQ(garment.editor.patterns.size(), 3u);
        const std::vector<ButtonHead*> buttons = Buttons(garment.editor);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons.front()->GetHeadStyle(), Library::GetDefaultButtonStyle())
            << "the file's style is the default style";
        EXPECT_EQ(Library::MasterButtonStyles().size(), 1u) << "no second copy of the default style";
        EXPECT_EQ(FabricNamed("Denim"), nullptr) << "the unused fabric stayed out of the file";
        Fabric* textured = garment.editor.patterns[0]->GetFabric();
        ASSERT_NE(textured, nullptr);
        EXPECT_EQ(textured->name, QStringLiteral("Spare"));
        EXPECT_EQ(garment.editor.patterns[1]->GetFabric()->name, QStringLiteral("Lining"));
        const QStringList textures = TextureFiles(*textured);
        ASSERT_EQ(textures.size(), 1);
        EXPECT_EQ(QFileInfo(textures.front()).fileName(), QStringLiteral("denim-weave.png"));
        EXPECT_TRUE(QFileInfo(textures.front()).isFile()) << "read from the opened file";

        const QString next = folder.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(scene.SaveGarmentContainer(next, QString()));
        const QStringList members = VeliraTest::GarmentMembers(next);
        const QString base = QFileInfo(next).completeBaseName();
        for (const QString& member :
             {base + QStringLiteral(".pac"), base + QStringLiteral("_0.btn"), QStringLiteral("denim-weave.png")})
            EXPECT_TRUE(members.contains(member)) << member.toStdString() << " in " << members.join(' ').toStdString();
        previous = next;
    }
}

// Files an earlier release wrote after an open, whose buttons name a style past the file's style
// block of one, open with their pieces and buttons, the buttons of that one style, without a word.
// A button whose style the file does not hold at all (a deleted style, left out of the block)
// takes the default style, and the user is told so once.
TEST(GarmentFileGl, ButtonsNamingAStyleTheFileDoesNotHoldTakeTheStyleTheFileGives)
{
    using namespace garment_file_gl_test;
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    VeliraTest::RecordingMessageBoxService boxes;
    VeliraTest::GarmentFileScene garment;
    SceneGraphTest::WindowlessScene scene;
    QTemporaryDir folder;
    const QString deletedStyle = folder.filePath(QStringLiteral("deleted-style.zpac"));
    {
        ASSERT_NO_FATAL_FAILURE(StartAsTheProgramDoes(garment));
        auto* own = new ButtonHeadStyle(*Library::GetDefaultButtonStyle(), false);
        own->name = QStringLiteral("Own");
        Library::AddButtonStyle(own, false);
        garment.MakeGarment(scene);
        GiveEveryOwnerTheColorways();
        auto* button = new PlacedButton;
        ParametricPoint at;
        at.pattern = garment.editor.patterns[0];
        at.triangleIndex = 1;
        at.weights = vec3(0.2f, 0.3f, 0.5f);
        button->InitializeFromStyle(own, {at}, {0});
        button->Rebuild(ParametricPoint());
        ++button->referCount;
        garment.editor.patterns.push_back(button);
        own->Hide(); // deleted from the style list while a button still has it
        ASSERT_TRUE(scene.SaveGarmentContainer(deletedStyle, QString()));
    }
    const struct
    {
        QString file;
        std::size_t pieces; // buttons included
        bool told;
    } cases[] = {
        {QStringLiteral("tests/fixtures/garment/button-saved-after-reopening.zpac"), 2, false},
        {QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac"), 3, false},
        {deletedStyle, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        ASSERT_NO_FATAL_FAILURE(StartAsTheProgramDoes(garment));
        boxes.shown.clear();
        std::vector<ClothFileInfo> history;
        QString id;
        ASSERT_TRUE(scene.LoadGarment(c.file, &garment.editor, false, &history, id, false, false, false, true));
        EXPECT_EQ(garment.editor.patterns.size(), c.pieces);
        const std::vector<ButtonHead*> buttons = Buttons(garment.editor);
        ASSERT_EQ(buttons.size(), 1u);
        // The fixtures' one style is the default style, which the open does not read in twice.
        EXPECT_EQ(buttons.front()->GetHeadStyle(), Library::GetDefaultButtonStyle());
        ASSERT_NE(buttons.front()->GetButtonHostPattern(), nullptr) << "the button sits on its piece";
        EXPECT_FALSE(buttons.front()->positions3D.empty());
        ASSERT_EQ(boxes.shown.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_TRUE(boxes.shown.front().request.text.contains(QStringLiteral("default style")))
                << boxes.shown.front().request.text.toStdString();
        }
    }
}

// Files before version 202 keep no grain of their own: a piece opened from one takes its grain angle
// and texture origin from the base texture of its front material. Files up to version 57 stored
// that texture's size as repeats of its size when the piece was made, and it gets its size in mm
// back; from version 58 the stored size is the size.
TEST(GarmentFileGl, OldGarmentsTakeTheGrainAndTheTextureSizeFromTheirBaseTexture)
{
    using namespace garment_file_gl_test;
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    QTemporaryDir folder;
    VeliraTest::RecordingMessageBoxService boxes;
    VeliraTest::GarmentFileScene garment;
    const QString picturePath = folder.filePath(QStringLiteral("weave.png"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qRgb(200, 40, 20));
    ASSERT_TRUE(picture.save(picturePath, "PNG"));
    VeliraTest::OldTexture base;
    base.path = picturePath.toStdString();
    base.offset = vec2(10.f, 20.f);
    base.size = vec2(50.f, 40.f);
    base.angle = 30.f;
    const vec2 sizeAtCreation(200.f, 120.f);
    struct Case
    {
        unsigned version;
        vec2 size;
        // Up to version 57 the origin was kept from the outline's lower corner, which the piece of
        // these streams (an outline without points) does not have.
        bool originAsStored;
    };
    const Case cases[] = {{199, {50.f, 40.f}, true}, {58, {50.f, 40.f}, true}, {57, {4.f, 3.f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ASSERT_NO_FATAL_FAILURE(StartAsTheProgramDoes(garment));
        boxes.shown.clear();
        const QString path = folder.filePath(QStringLiteral("old%1.pac").arg(c.version));
        ASSERT_TRUE(
            VeliraTest::WriteAll(path, VeliraTest::OldGarmentStream(c.version, {}, -1, 0.f, {base}, sizeAtCreation)));
        SceneGraphTest::WindowlessScene scene;
        std::vector<ClothFileInfo> history;
        QString id;
        ASSERT_TRUE(scene.LoadGarment(path, &garment.editor, false, &history, id, false, false, false, true));
        ASSERT_EQ(garment.editor.patterns.size(), 1u);
        const Pattern& piece = *garment.editor.patterns.front();
        const Texture* texture = piece.FaceTexture(0, Texture::kBaseTexture);
        ASSERT_NE(texture, nullptr) << "the front material's base texture";
        EXPECT_FLOAT_EQ(piece.grainAngle, 30.f);
        if (c.originAsStored) {
            EXPECT_EQ(piece.textureOrigin, vec2(10.f, 20.f));
        }
        EXPECT_FLOAT_EQ(texture->m_Width, c.size.x);
        EXPECT_FLOAT_EQ(texture->m_Height, c.size.y);
    }
}
