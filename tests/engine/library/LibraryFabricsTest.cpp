#include "../material/MaterialTestSupport.h"
#include "LibraryTestSupport.h"

#include "engine/cloth/trim/Piping.h"
#include "engine/core/ElementType.h"
#include "engine/library/FabricAssignment.h"
#include "engine/library/UnReAssignToNewFabric.h"
#include "engine/library/UnReChangeFaceMaterialTexture.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/pattern/piece/PipingPattern.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <set>

using namespace Velira;
using namespace VeliraTest;

namespace {

using LibraryFabrics = LibraryFixture;

template <typename T>
std::set<T*> AsSet(const std::vector<T*>& list)
{
    return {list.begin(), list.end()};
}

// A base texture on the material whose image has the path; the image belongs to the image library.
Texture* GiveBaseTexture(Material& material, const QString& path)
{
    auto* image = new Image();
    MakeImage(*image, path);
    // Read when the file was last written, so that it shows the file as it is.
    image->m_LastModified = QFileInfo(path).lastModified();
    ImageLibrary::Instance().push_back(image);
    return AddTexture(material, *image, Texture::kBaseTexture);
}

} // namespace

// The default fabric is protected, held by the library and current; an added fabric joins both lists
// and the colorway's fabric sets. (The undo records of the fabric list have tests of their own.)
TEST_F(LibraryFabrics, DefaultFabricAndAddedFabricsJoinTheLists)
{
    Library::CreateDefaultFabric();
    ASSERT_EQ(Shown().size(), 1u);
    Fabric* defaultFabric = Shown().front();
    EXPECT_EQ(defaultFabric->GetName(), QStringLiteral("Default_Fabric"));
    EXPECT_TRUE(defaultFabric->isDefaultFabric);
    EXPECT_EQ(defaultFabric->referCount, 1u);
    EXPECT_EQ(Library::GetCurrentFabric(), defaultFabric);
    EXPECT_TRUE(undo.steps.empty());

    Fabric* added = NewFabric();
    EXPECT_EQ(added->GetName(), QStringLiteral("FABRIC_1"));
    Library::AddFabric(added, false);
    const Coordination& colorway = Library::GetMaterialStore().GetColorways().m_Coordinations.front();
    EXPECT_EQ(Shown(), (std::vector<Fabric*>{defaultFabric, added}));
    EXPECT_TRUE(InMaster(added));
    EXPECT_EQ(colorway.m_FabricMaterials,
              (std::vector<Material2D*>{defaultFabric->GetMaterial2D(0), added->GetMaterial2D(0)}));
    EXPECT_EQ(Library::GetCurrentFabric(), defaultFabric);
}

TEST_F(LibraryFabrics, ReleasingTheDefaultFabricPurgesIt)
{
    Library::CreateDefaultFabric();
    Library::ReleaseElement(nullptr);
    Library::ReleaseDefaultFabric();
    EXPECT_TRUE(Library::Fabrics().empty());
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Library::GetCurrentFabric(), nullptr);
    EXPECT_EQ(Library::MakeNewElementName(ElementType::Fabric), QStringLiteral("Default_Fabric"));
}

// Lookups between face materials, fabrics and the shapes of the pattern editor.
TEST_F(LibraryFabrics, LookupsBetweenMaterialsFabricsAndShapes)
{
    TestPatternEditor editor;
    Fabric* a = NewFabric();
    Library::AddFabric(a, false);
    Fabric* b = NewFabric();
    Library::AddFabric(b, false);
    FabricShape2D graphic(true);
    graphic.type = ElementType::PrintTexture;
    Pattern first;
    Pattern second;
    first.SetFabric(a);
    second.SetFabric(b);
    first.PrintTextures.push_back(&graphic);
    editor.patterns = {&first, &second};

    // b shows a's front material on its front and on its back.
    FaceMaterial* shared = a->GetMaterial2D(0)->m_Front;
    b->GetMaterial2D(0)->SetFace(Material2D::kFront, shared);
    b->GetMaterial2D(0)->SetFace(Material2D::kBack, shared);
    Material* graphicFront = graphic.GetFabric()->GetMaterial(0);

    std::set<Fabric*> all;
    Library::CollectAllFabrics(all);
    EXPECT_EQ(all, (std::set<Fabric*>{a, b, graphic.GetFabric()}));

    const Fabric* owner = Library::FindFabricOfMaterial(shared, all);
    EXPECT_TRUE(owner == a || owner == b);
    EXPECT_EQ(Library::FindFabricOfMaterial(graphicFront, {a, b}), nullptr);

    std::vector<Fabric*> found;
    Library::FindFabricsOfMaterials({shared, graphicFront, nullptr}, found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1], graphic.GetFabric());
    // The material module finds the owners of face materials through the library.
    EXPECT_EQ(IMaterialLibrary::Get().FindMaterialOwner(graphicFront), graphic.GetFabric());
    IMaterialLibrary::Get().FindFabricsOfMaterials({graphicFront}, found);
    EXPECT_EQ(found, std::vector<Fabric*>{graphic.GetFabric()});

    std::vector<FabricShape2D*> shapes;
    Library::CollectShapesUsingFabrics({b, a}, shapes);
    EXPECT_EQ(shapes, (std::vector<FabricShape2D*>{&second, &first}));

    // One entry per face that shows the material: second shows it on two faces.
    Library::CollectShapesUsingMaterials({shared}, shapes);
    EXPECT_EQ(std::count(shapes.begin(), shapes.end(), &second), 2);
    EXPECT_EQ(std::count(shapes.begin(), shapes.end(), &first), 1);
    EXPECT_EQ(shapes.size(), 3u);

    // Selected shapes by type: a piping stands for its pattern; own fabrics leave out shapes without one.
    PipingPattern strip;
    strip.SetFabric(a);
    Piping piping;
    piping.SetStrip(&strip);
    FabricShape2D bare(false, false, true);
    for (Shape2D* shape : std::initializer_list<Shape2D*>{&first, &graphic, &bare})
        SelectThroughAPoint(*shape);
    piping.Select();
    struct Case
    {
        int type;
        bool ownOnly;
        std::set<FabricShape2D*> expected;
    };
    const Case cases[] = {
        {ElementType::Any, false, {&first, &graphic, &strip, &bare}},
        {ElementType::Any, true, {&first, &graphic, &strip}},
        {ElementType::PatternOutline, true, {&first, &strip}},
        {ElementType::PrintTexture, true, {&graphic}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " own " << c.ownOnly);
        std::vector<FabricShape2D*> selected;
        Library::GetSelectedFabricShapes(c.type, selected, c.ownOnly);
        EXPECT_EQ(selected.size(), c.expected.size());
        EXPECT_EQ(AsSet(selected), c.expected);
    }
    // The shapes come in the order of the selection records (the order the elements were made in),
    // not in memory order.
    std::vector<FabricShape2D*> inOrder;
    Library::GetSelectedFabricShapes(ElementType::Any, inOrder, false);
    EXPECT_EQ(inOrder, (std::vector<FabricShape2D*>{&graphic, &first, &strip, &bare}));

    // The selected pieces use a; of the editor's shapes only first does.
    Library::CollectShapesSharingSelectedFabrics(&first, shapes);
    EXPECT_EQ(shapes, std::vector<FabricShape2D*>{&first});
    Library::DeselectAll();
}

// Dropping an image that every face already shows still succeeds, and its step lists only the
// unchanged materials; nothing to change or an unreadable file changes nothing.
TEST_F(LibraryFabrics, TexturingFacesThatAlreadyShowTheImage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("denim.png"));
    ASSERT_TRUE(WriteStandInImage(path));

    Fabric* fabric = NewFabric();
    Library::AddFabric(fabric, false);
    ++fabric->referCount;
    Material* front = fabric->GetMaterial(0);
    Texture* base = GiveBaseTexture(*front, path);

    ASSERT_TRUE(Library::SetFabricsTextureImage(path, {fabric}, 0));
    ASSERT_EQ(undo.steps.size(), 1u);
    const auto* step = dynamic_cast<const UnReChangeFaceMaterialTexture*>(undo.steps.back().get());
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->GetChangedMaterials().empty());
    EXPECT_EQ(step->GetUnchangedMaterials(), std::vector<Material*>{front});
    EXPECT_EQ(front->FindTexture(Texture::kBaseTexture), base);

    std::vector<Texture*> oldTextures{base};
    std::vector<Texture*> newTextures{base};
    EXPECT_FALSE(Library::ChangeMaterialTexture({}, {}, path, true, oldTextures, newTextures, 0));
    EXPECT_FALSE(Library::ChangeMaterialTexture({front}, {}, folder.filePath(QStringLiteral("missing.png")), true,
                                                oldTextures, newTextures, 0));
    EXPECT_EQ(oldTextures, std::vector<Texture*>{base});
    EXPECT_EQ(newTextures, std::vector<Texture*>{base});
    EXPECT_EQ(front->FindTexture(Texture::kBaseTexture), base);
    EXPECT_EQ(undo.steps.size(), 1u);
    fabric->MinusRefer();
}

TEST_F(LibraryFabrics, RemovedBaseTexturesComeBackWithUndo)
{
    Fabric* fabric = NewFabric();
    Library::AddFabric(fabric, false);
    ++fabric->referCount;
    Material* front = fabric->GetMaterial(0);
    // An image the GL has: a texture copy needs one.
    auto* image = new UploadedImage();
    MakeImage(*image, QStringLiteral("/images/denim.png"));
    ImageLibrary::Instance().push_back(image);
    Texture* base = AddTexture(*front, *image, Texture::kBaseTexture);
    base->m_Width = 70.f;

    Library::RemoveBaseTextures({fabric}, {0});
    EXPECT_EQ(front->FindTexture(Texture::kBaseTexture), nullptr);
    ASSERT_EQ(undo.steps.size(), 1u);
    // The material gets a texture of its own with the kept one's image and size; the kept texture
    // stays the step's.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        undo.steps.back()->Undo();
        const Texture* restored = front->FindTexture(Texture::kBaseTexture);
        ASSERT_NE(restored, nullptr);
        EXPECT_NE(restored, base);
        EXPECT_EQ(restored->GetImage(), image);
        EXPECT_EQ(restored->m_Width, 70.f);
        undo.steps.back()->Redo();
        EXPECT_EQ(front->FindTexture(Texture::kBaseTexture), nullptr);
    }
    fabric->MinusRefer();
}

// The selected pieces get one new fabric; undo gives each its old fabric back, even after a purge
// in between deleted a fabric listed before them.
TEST_F(LibraryFabrics, AssigningTheSelectionToANewFabric)
{
    TestPatternEditor editor;
    Library::CreateDefaultFabric();
    Fabric* spare = NewFabric();
    Library::AddFabric(spare, false);
    Fabric* a = NewFabric();
    Library::AddFabric(a, false);
    Fabric* b = NewFabric();
    Library::AddFabric(b, false);
    Pattern first;
    Pattern second;
    Pattern third;
    first.SetFabric(a);
    second.SetFabric(a);
    third.SetFabric(b);
    editor.patterns = {&first, &second, &third};

    Library::AssignSelectionToNewFabric();
    EXPECT_EQ(Shown().size(), 4u);
    EXPECT_TRUE(undo.steps.empty());

    SelectThroughAPoint(first);
    SelectThroughAPoint(third);
    Library::AssignSelectionToNewFabric();
    ASSERT_EQ(Shown().size(), 5u);
    Fabric* made = Shown().back();
    EXPECT_EQ(made->GetName(), QStringLiteral("FABRIC_4"));
    EXPECT_EQ(first.GetFabric(), made);
    EXPECT_EQ(second.GetFabric(), a);
    EXPECT_EQ(third.GetFabric(), made);
    EXPECT_TRUE(made->IsSelected());
    ASSERT_EQ(undo.steps.size(), 1u);

    // The unused spare fabric before them goes with a purge.
    Library::PurgeFabricsAndMaterials();
    ASSERT_FALSE(InMaster(spare));
    undo.steps.back()->Undo();
    EXPECT_EQ(first.GetFabric(), a);
    EXPECT_EQ(third.GetFabric(), b);
    const std::vector<Fabric*> shown = Shown();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), made), 0);
    undo.steps.back()->Redo();
    EXPECT_EQ(first.GetFabric(), made);
    EXPECT_EQ(third.GetFabric(), made);
    Library::DeselectAll();
}

// The step holds the new fabric: it stays while the step lives, and when the step goes the purge
// deletes it only if the pieces no longer use it (the step was undone). Undo and redo also swap
// the current fabric.
TEST_F(LibraryFabrics, ANewFabricOutlivesItsStepOnlyWhilePiecesUseIt)
{
    Library::CreateDefaultFabric();
    Fabric* old = Shown().front();
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(steps);
        Pattern piece;
        piece.SetFabric(old);
        FabricLibrary shownBefore = Library::GetShownFabrics();
        Fabric* made = NewFabric();
        Library::Fabrics().push_back(made);
        Library::GetShownFabrics().push_back(made);
        Library::SetCurrentFabric(made);
        piece.SetFabric(made);
        undo.steps.push_back(std::make_unique<UnReAssignToNewFabric>(shownBefore, made, old, std::vector<Fabric*>{old},
                                                                     std::vector<FabricShape2D*>{&piece},
                                                                     SelectionList{}, SelectionList{}));
        for (int step = 1; step <= steps; ++step) {
            const bool undone = step % 2 == 1;
            if (undone)
                undo.steps.back()->Undo();
            else
                undo.steps.back()->Redo();
            EXPECT_EQ(piece.GetFabric(), undone ? old : made);
            EXPECT_EQ(Library::GetCurrentFabric(), undone ? old : made);
            EXPECT_EQ(Library::GetShownFabrics().Contains(made), !undone);
        }
        Library::PurgeFabricsAndMaterials();
        EXPECT_TRUE(InMaster(made)) << "the step holds it";
        undo.steps.clear();
        EXPECT_EQ(InMaster(made), steps % 2 == 0);
        EXPECT_EQ(piece.GetFabric(), steps % 2 == 0 ? made : old);
        Library::SetCurrentFabric(old);
        piece.SetFabric(old);
        Library::PurgeFabricsAndMaterials();
        EXPECT_EQ(Library::Fabrics(), std::vector<Fabric*>{old});
    }
}

// Undo and redo swap the shape's texture frame and the fabrics' base texture sizes with those of
// the previous step; the grain angle comes back brought into [0, 360).
TEST_F(LibraryFabrics, ChangingFabricSwapsTextureFramesAndSizes)
{
    struct Case
    {
        float angle;
        float applied;
    };
    for (const Case& c : {Case{-30.f, 330.f}, Case{725.5f, 5.5f}, Case{45.f, 45.f}}) {
        SCOPED_TRACE(c.angle);
        Fabric* a = NewFabric();
        Library::AddFabric(a, false);
        Fabric* b = NewFabric();
        Library::AddFabric(b, false);
        Texture* texture = GiveBaseTexture(*b->GetMaterial(0), QStringLiteral("/images/frame.png"));
        texture->m_Width = 40.f;
        texture->m_Height = 50.f;
        Pattern piece;
        piece.SetFabric(a);
        piece.SetFabric(b);
        piece.grainAngle = c.angle;
        piece.textureOrigin = vec2(1.f, 2.f);
        auto owned = std::make_unique<UnReChangeFabric>(std::vector<Fabric*>{a}, std::vector<FabricShape2D*>{&piece});
        UnReChangeFabric& step = *owned;

        // Changes made after the step: the next exchange takes them back.
        piece.textureOrigin = vec2(7.f, 8.f);
        texture->m_Width = 60.f;
        texture->m_Height = 70.f;
        step.Undo();
        EXPECT_EQ(piece.GetFabric(), a);
        EXPECT_EQ(piece.textureOrigin, vec2(1.f, 2.f));
        EXPECT_FLOAT_EQ(piece.grainAngle, c.applied);
        EXPECT_FLOAT_EQ(texture->m_Width, 40.f);
        EXPECT_FLOAT_EQ(texture->m_Height, 50.f);
        step.Redo();
        EXPECT_EQ(piece.GetFabric(), b);
        EXPECT_EQ(piece.textureOrigin, vec2(7.f, 8.f));
        EXPECT_FLOAT_EQ(texture->m_Width, 60.f);
        EXPECT_FLOAT_EQ(texture->m_Height, 70.f);
        step.Undo();
        EXPECT_EQ(piece.GetFabric(), a);
        // Once the step goes nothing holds the fabric the piece left: the purge takes it.
        owned.reset();
        EXPECT_FALSE(InMaster(b));
        EXPECT_TRUE(InMaster(a));
        EXPECT_EQ(a->referCount, 1u);
    }
}

// One entry per face in use, front then back then side; a face without base texture counts 1 x 1.
TEST_F(LibraryFabrics, TextureSizesAreKeptPerFaceInUse)
{
    Fabric* plain = NewFabric();
    Library::AddFabric(plain, false);
    Fabric* full = NewFabric();
    Library::AddFabric(full, false);
    full->useBackFace = true;
    full->useSideFace = true;
    Texture* texture = GiveBaseTexture(*full->GetMaterial(0), QStringLiteral("/images/full.png"));
    texture->m_Width = 12.f;
    texture->m_Height = 13.f;
    const FabricAssignment::TextureSizes sizes = FabricAssignment::CaptureTextureSizes({plain, full});
    using Entry = std::pair<std::uint32_t, std::uint32_t>;
    EXPECT_EQ(sizes.faces, (std::vector<Entry>{{0, 0}, {1, 0}, {1, 1}, {1, 2}}));
    ASSERT_EQ(sizes.sizes.size(), 4u);
    EXPECT_EQ(sizes.sizes[0], vec2(1.f, 1.f));
    EXPECT_EQ(sizes.sizes[1], vec2(12.f, 13.f));
}

// A fabric file whose fabric equals one of the shown list re-points the shapes to that one: the
// list stays as it was and undo only gives the shapes their fabric back. A new fabric joins the
// list and leaves it again with undo.
TEST_F(LibraryFabrics, LoadingAFabricOntoShapesReusesAnEqualOne)
{
    Library::CreateDefaultFabric();
    Fabric* old = Shown().front();
    Fabric* existing = NewFabric();
    existing->sourcePath = QStringLiteral("/fabrics/wool.zfab");
    Library::AddFabric(existing, false);
    Pattern piece;
    piece.SetFabric(old);

    auto* equal = new Fabric(*existing);
    equal->sourcePath = existing->sourcePath;
    Library::LoadFabricOntoShapes(equal, {&piece}, {});
    EXPECT_EQ(piece.GetFabric(), existing);
    EXPECT_EQ(Shown().size(), 2u);
    ASSERT_EQ(undo.steps.size(), 1u);
    undo.steps.back()->Undo();
    EXPECT_EQ(piece.GetFabric(), old);
    EXPECT_EQ(Shown().size(), 2u);

    auto* fresh = NewFabric();
    fresh->sourcePath = QStringLiteral("/fabrics/silk.zfab");
    Library::LoadFabricOntoShapes(fresh, {&piece}, {});
    EXPECT_EQ(piece.GetFabric(), fresh);
    EXPECT_EQ(Shown().back(), fresh);
    undo.steps.back()->Undo();
    EXPECT_EQ(piece.GetFabric(), old);
    EXPECT_FALSE(Library::GetShownFabrics().Contains(fresh));
    undo.steps.back()->Redo();
    EXPECT_EQ(piece.GetFabric(), fresh);
    EXPECT_EQ(Shown().back(), fresh);
    piece.SetFabric(old);
    undo.steps.clear();
}
