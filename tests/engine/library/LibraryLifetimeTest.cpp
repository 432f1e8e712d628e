#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/seam/TopStitchStyleProperty.h"

#include "engine/avatar/animation/Animation.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/MainFrameBase.h"
#include "engine/library/LibraryMaterialStore.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/ISeamAllowanceLibrary.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/ThickRegion.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Velira;

namespace {

// A controller with nothing to advance.
struct IdleController : Controller
{
    bool Update(float /*timeStep*/) override { return false; }
};

// An element of a library list's kind that tells stderr when it goes, and optionally deletes another
// element with it (as an owner that also sits in a library list would).
template <typename Kind>
struct Loud : Kind
{
    explicit Loud(const char* label, Element* owned = nullptr) : label(label), owned(owned) {}
    ~Loud() override
    {
        std::fprintf(stderr, "released %s\n", label);
        delete owned;
    }
    const char* label;
    Element* owned;
};
using LoudPattern = Loud<Pattern>;
using LoudMaterial = Loud<Material>;
using LoudTexture = Loud<Texture>;

} // namespace

// A new program starts with every file record at "NULL", millimetres, the simulation mode and the
// default sketch edit mode; the library the program made has these values too.
TEST(LibraryLifetime, ConstructionDefaults)
{
    QElapsedTimer clock;
    clock.start();
    const double before = double(clock.msecsSinceReference());
    const Library::State fresh;
    QElapsedTimer later;
    later.start();
    const double after = double(later.msecsSinceReference()) + 1.0;

    for (const Library::State* state : std::initializer_list<const Library::State*>{&fresh, &Library::GetState()}) {
        SCOPED_TRACE(state == &fresh ? "fresh" : "program");
        ASSERT_EQ(state->currentFiles.size(), 19u);
        for (const FileRecord& record : state->currentFiles) {
            EXPECT_EQ(record.path, QStringLiteral("NULL"));
            EXPECT_FALSE(record.exists);
        }
        EXPECT_EQ(state->lengthUnit, 4u);
        EXPECT_EQ(state->applicationMode, 1u);
        EXPECT_EQ(state->sketchEditMode, 25);
        EXPECT_EQ(state->current3DTool, 0u);
        EXPECT_EQ(state->garmentId, QStringLiteral("Default"));
        EXPECT_EQ(state->cacheImportState, QStringLiteral("NULL"));
        EXPECT_EQ(state->arrangementType, 1);
        EXPECT_FLOAT_EQ(state->arrangementPointRadius, 18.0f);
        EXPECT_FLOAT_EQ(state->particleDistance, 20.0f);
        EXPECT_TRUE(state->interaction);
        EXPECT_TRUE(state->viewDrawing);
        EXPECT_TRUE(state->clothOverlay);
        EXPECT_FALSE(state->renderQuality);
        EXPECT_EQ(state->cacheImportOptions.axes, (std::array<std::int32_t, 3>{0, 1, 2}));
        EXPECT_FLOAT_EQ(state->cacheImportOptions.frameRate, 30.0f);
        EXPECT_TRUE(state->scenePropFiles.empty());
    }
    EXPECT_GE(fresh.lastAutosaveTime, before);
    EXPECT_LE(fresh.lastAutosaveTime, after);
    EXPECT_LE(Library::GetState().lastAutosaveTime, fresh.lastAutosaveTime);
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Project).path, QStringLiteral("NULL"));
}

// The library serves the modules below it through their interfaces: materials reach its lists and
// its length unit, the cloth step and the time lines use its simulation settings, and the main-frame
// pointer is the program's one.
TEST(LibraryLifetime, ModulesBelowReachTheLibrarysMembers)
{
    ASSERT_EQ(&IMaterialLibrary::Get(), &Library::GetMaterialStore());
    EXPECT_EQ(&IMaterialLibrary::Get().GetColorways(), &Library::GetMaterialStore().GetColorways())
        << "the document has one colorway list";

    auto* material = new Material;
    IMaterialLibrary::Get().AddMaterial(material);
    ASSERT_NE(std::find(Library::Materials().begin(), Library::Materials().end(), material),
              Library::Materials().end());
    const quint32 id = material->id;
    IMaterialLibrary::Get().PurgeMaterials();
    EXPECT_FALSE(ElementIdMap::IsLive(material, id)) << "the purge works on the library's list";

    // 0 metres, 2 inches, 4 millimetres.
    for (const auto& [unit, expected] : {std::pair{0u, 0.0254f}, {2u, 1.0f}, {4u, 25.4f}}) {
        SCOPED_TRACE(unit);
        Library::GetState().lengthUnit = unit;
        EXPECT_FLOAT_EQ(IMaterialLibrary::Get().MillimetersToUnit(25.4f), expected);
    }
    Library::GetState().lengthUnit = 4;

    EXPECT_EQ(&SimulationProperties::GetActive(), &Library::GetSimulationSettings());
    const float step = Library::GetSimulationSettings().timeStep;
    Library::GetSimulationSettings().timeStep = 0.04f;
    AnimationController timeLine;
    timeLine.AddAnimation(new Animation, 0.0f, false);
    EXPECT_EQ(timeLine.frameRate, 25) << "new animations take the rate of the library's time step";
    Library::GetSimulationSettings().timeStep = step;
    timeLine.ClearAnimations();

    struct Window : MainFrameBase
    {
    } window;
    {
        const ScopedService<MainFrameBase> windowSlot(&window);
        EXPECT_EQ(Library::GetMainFrame(), &window);
    }
    EXPECT_EQ(Library::GetMainFrame(), nullptr);
}

// Pieces and seams read from garment files find the library's fabrics, shape list, seam-line pairs
// and default seam allowance through the registrations the library makes.
TEST(LibraryLifetime, PiecesAndSeamsReachTheLibrarysLists)
{
    Library::GetMaterialStore();
    IPatternLibrary* pieces = Services::Get<IPatternLibrary>();
    ISeamAllowanceLibrary* seams = Services::Get<ISeamAllowanceLibrary>();
    ASSERT_NE(pieces, nullptr);
    ASSERT_NE(seams, nullptr);

    auto* first = new Fabric(QStringLiteral("Default_Fabric"), false);
    auto* second = new Fabric(QStringLiteral("FABRIC_4"), false);
    pieces->AddFabric(first);
    pieces->AddFabric(second);
    EXPECT_EQ(pieces->GetFabricCount(), int(Library::Fabrics().size()));
    EXPECT_EQ(pieces->GetFabric(pieces->IndexOfFabric(second)), second);
    EXPECT_EQ(pieces->GetFabric(-1), nullptr);
    EXPECT_EQ(pieces->GetFabric(pieces->GetFabricCount()), nullptr);
    EXPECT_EQ(pieces->MakeNewFabricName(), QStringLiteral("FABRIC_5"));

    SeamLinePair pair;
    EXPECT_TRUE(seams->KeepSeamLinePair(&pair));
    EXPECT_TRUE(seams->KeepSeamLinePair(&pair));
    EXPECT_EQ(std::count(Library::SeamLinePairs().begin(), Library::SeamLinePairs().end(), &pair), 1);
    EXPECT_EQ(pair.referCount, 1u) << "kept once, with one reference";
    EXPECT_EQ(seams->GetDefaultSeamAllowance(),
              Library::SeamAllowancePresets().empty() ? nullptr : Library::SeamAllowancePresets().front().get());

    Library::SeamLinePairs().clear();
    pair.referCount = 0;
    Library::ReleaseAll();
}

// A seam-allowance band's own picture leaves the library with the band when nothing else uses it,
// and stays while a material still shows it.
TEST(LibraryLifetime, ABandsOwnTextureLeavesWithTheBand)
{
    Library::GetMaterialStore();
    auto* alone = new Texture;
    auto* shared = new Texture;
    Library::Textures().push_back(alone);
    Library::Textures().push_back(shared);
    ++shared->referCount; // a material's
    SeamLine line;
    for (Texture* own : {alone, shared}) {
        auto* band = new ThickRegion(&line, static_cast<SeamAllowanceProperty*>(nullptr), 3);
        band->SetOwnTexture(own);
        delete band;
    }
    const auto listed = [](const Texture* texture) {
        return std::count(Library::Textures().begin(), Library::Textures().end(), texture) == 1;
    };
    EXPECT_FALSE(listed(alone));
    EXPECT_TRUE(listed(shared));
    --shared->referCount;
    Library::ReleaseAll();
}

// The teardown empties every list and deletes what they own, including elements others still hold;
// an element deleted by another on the way is not deleted twice; a second run finds nothing to do.
TEST(LibraryLifetime, ReleaseAllEmptiesEveryListOnceAndForAll)
{
    auto* owned = new Pattern;
    auto* owner = new LoudPattern("owner", owned);
    auto* held = new Material;
    ++held->referCount;
    std::vector<std::pair<Element*, quint32>> made;
    auto* material = new Material;
    auto* texture = new Texture;
    made.emplace_back(material, material->id);
    made.emplace_back(texture, texture->id);
    Library::Materials().push_back(material);
    Library::Textures().push_back(texture);
    // The lists of one kind each.
    auto* controller = new IdleController;
    auto* matShape = new MatShape;
    auto* seamPair = new SeamLinePair;
    auto* fabric = new Fabric(QStringLiteral("FABRIC_1"), false);
    auto* shape = new Shape;
    auto* camera = new Camera;
    auto* image = new Image;
    for (Element* element :
         std::initializer_list<Element*>{controller, matShape, seamPair, fabric, shape, camera, image})
        made.emplace_back(element, element->id);
    Library::Controllers().push_back(controller);
    Library::MaterialShapes().push_back(matShape);
    Library::SeamLinePairs().push_back(seamPair);
    Library::Fabrics().push_back(fabric);
    Library::Shapes().push_back(shape);
    Library::Cameras().push_back(camera);
    Library::Images().push_back(image);
    Library::Patterns().push_back(owner);
    Library::Patterns().push_back(owned);
    Library::Materials().push_back(held);
    made.emplace_back(owner, owner->id);
    made.emplace_back(owned, owned->id);
    made.emplace_back(held, held->id);

    Library::ReleaseAll();
    for (const auto& [element, id] : made)
        EXPECT_FALSE(ElementIdMap::IsLive(element, id));
    EXPECT_TRUE(Library::Materials().empty() && Library::Textures().empty());
    EXPECT_TRUE(Library::Controllers().empty() && Library::Patterns().empty() && Library::MaterialShapes().empty() &&
                Library::SeamLinePairs().empty() && Library::Fabrics().empty() && Library::Shapes().empty() &&
                Library::Cameras().empty() && Library::Images().empty());
    EXPECT_EQ(Library::GetClothController(), nullptr);

    Library::ReleaseAll();
    EXPECT_TRUE(Library::Materials().empty() && Library::Textures().empty());
    EXPECT_EQ(&IMaterialLibrary::Get(), &Library::GetMaterialStore()) << "the library still serves materials";
}

// The purge deletes what nobody references and keeps the rest in order; a list with nothing to
// purge stays as it is.
TEST(LibraryLifetime, PurgeKeepsTheReferencedElementsInTheirOrder)
{
    std::vector<std::pair<Material*, quint32>> made;
    for (const quint32 count : {0u, 1u, 0u, 0u, 2u}) {
        auto* element = new Material;
        element->referCount = count;
        made.emplace_back(element, element->id);
        Library::Materials().push_back(element);
    }
    Library::PurgeUnreferencedElements(false);
    EXPECT_EQ(Library::Materials(), (std::vector<Material*>{made[1].first, made[4].first}));
    for (const std::size_t gone : {0u, 2u, 3u})
        EXPECT_FALSE(ElementIdMap::IsLive(made[gone].first, made[gone].second));
    Library::PurgeUnreferencedElements(false);
    EXPECT_EQ(Library::Materials().size(), 2u);
    Library::ReleaseAll();
    EXPECT_TRUE(Library::Materials().empty());
}

// The topstitch styles hold references on the material list through their stitch materials: they
// go with the release, not at program exit after the materials.
TEST(LibraryLifetime, ReleaseAllLetsTheTopStitchStylesGoToo)
{
    Library::InitializeAppearanceDefaults();
    ASSERT_NE(Library::GetTopStitchStyleStore(), nullptr);
    auto* style = new TopStitchStyleProperty;
    const quint32 id = style->id;
    Library::GetTopStitchStyleStore()->push_back(style);
    Library::GetTopStitchStyleList()->push_back(style);
    Library::ReleaseAll();
    EXPECT_FALSE(ElementIdMap::IsLive(style, id));
    EXPECT_TRUE(Library::GetTopStitchStyleStore()->empty());
    EXPECT_TRUE(Library::GetTopStitchStyleList()->empty());
}

// At exit the library releases what is left in its lists, in list order (a holder before what it
// holds), even elements that are still referenced, before it gives up the store that serves them.
TEST(LibraryLifetimeDeathTest, ExitReleasesWhatIsLeft)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto* texture = new LoudTexture("texture");
            auto* material = new LoudMaterial("material");
            ++texture->referCount;
            ++material->referCount;
            Library::Textures().push_back(texture);
            Library::Materials().push_back(material);
            Library::Patterns().push_back(new LoudPattern("pattern"));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "released pattern\nreleased material\nreleased texture\n");
}
