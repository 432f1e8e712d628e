// The preset collections: the thread preset text, the folder readers with their failure rules, the
// presets read on first use and the lookups by name.
#include "engine/core/Services.h"
#include "engine/library/Library.h"

#include "engine/cloth/SimulationProperties.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/renderlink/RenderProperties.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/solver/GroundTriangle.h"

#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Velira;

namespace library_presets_test {

// A failed ASSERT leaves this helper and not the calling test, which goes on. The QFile destructor
// closes the file, so the text is written out when the helper returns and a loader can read it at
// once.
void WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Points the preset kinds' settings keys at folders of a scratch folder and empties the
// collections; undoes both at the end.
class PresetFolders : public ::testing::Test
{
protected:
    // The settings are written before the collections are released, so what a test loads next
    // comes from the scratch folders and not from presets an earlier test left behind.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const char* key : kKeys) {
            const QString folder = root.filePath(QString::fromLatin1(key));
            ASSERT_TRUE(QDir().mkpath(folder));
            WritePathSetting(QString::fromLatin1(key), folder + "/");
        }
        Library::ReleasePresetCollections();
    }
    // GoogleTest runs this even after a fatal failure in the test body, so presets read from the
    // scratch folder don't reach the next test. The folder still exists here; root deletes it when
    // the fixture object is destroyed.
    void TearDown() override
    {
        Library::ReleasePresetCollections();
        for (const char* key : kKeys)
            WritePathSetting(QString::fromLatin1(key), QString());
    }
    QString Folder(const char* key) const { return root.filePath(QString::fromLatin1(key)) + "/"; }

    static constexpr const char* kKeys[] = {"pspFilePath", "mstpFilePath", "sapFilePath",
                                            "smpFilePath", "rdpFilePath",  "stpFilePath"};
    QTemporaryDir root;
};

} // namespace library_presets_test

using namespace library_presets_test;

TEST(ThreadPresetText, OnlyWholeSixPartLinesAfterTheMarkerAreRecords)
{
    struct Case
    {
        const char* what;
        QByteArray text;
        std::vector<QString> names;
    };
    // The separator is a bar with a space on both sides. In "#60| 1 | 60 | 3 | 30 | 0.25" the
    // first bar does not split, which leaves five parts and no record. A line of seven parts is
    // dropped as well, not cut to six.
    const std::vector<Case> cases = {
        {"title, marker, a record, a blank line, seven parts",
         "Thread list\n[Thread Preset]\n#60 | 1 | 60 | 3 | 30 | 0.25\n\n#40 | 1 | 40 | 3 | 30 | 0.3 | x\n",
         {"#60"}},
        {"a bar without its spaces makes five parts", "[Thread Preset]\n#60| 1 | 60 | 3 | 30 | 0.25\n", {}},
        {"records before the marker are ignored", "#1 | 1 | 1 | 1 | 1 | 1\n[Thread Preset]\n", {}},
        {"a later marker line is skipped, records go on",
         "x [Thread Preset] x\n#a | 1 | 2 | 3 | 4 | 5\n[Thread Preset]\n#b | 1 | 2 | 3 | 4 | 5\r\n",
         {"#a", "#b"}},
        {"no marker, no records", "#60 | 1 | 60 | 3 | 30 | 0.25\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ThreadPreset> records;
        Library::ParseThreadPresets(c.text, records);
        std::vector<QString> names;
        for (const ThreadPreset& record : records)
            names.push_back(record.name);
        EXPECT_EQ(names, c.names);
    }

    // A record already in the list shows whether the parser clears it: one present plus two parsed
    // gives 3.
    std::vector<ThreadPreset> records(1);
    // The second line has six parts, some of them empty: no name, x, 7, no ply, 2.5 and y. As x, y
    // and the empty ply are not numbers and 2.5 is not a whole one, they read as 0, and the line
    // is still kept.
    Library::ParseThreadPresets("[Thread Preset]\n#60 | 1 | 60 | 3 | 30 | 0.25\n | x | 7 |  | 2.5 | y\n", records);
    ASSERT_EQ(records.size(), 3u) << "records are appended";
    EXPECT_EQ((std::vector<int>{records[1].threadKind, records[1].cottonCountYarn, records[1].cottonCountPly,
                                records[1].texIndex}),
              (std::vector<int>{1, 60, 3, 30}));
    EXPECT_FLOAT_EQ(records[1].thickness, 0.25f);
    EXPECT_EQ(records[2].name, "");
    EXPECT_EQ((std::vector<int>{records[2].threadKind, records[2].cottonCountYarn, records[2].cottonCountPly,
                                records[2].texIndex}),
              (std::vector<int>{0, 7, 0, 0}))
        << "unparsable numbers count as 0";
    EXPECT_FLOAT_EQ(records[2].thickness, 0.f);
}

// Stitch properties below the library reach the thread presets through the registered library.
TEST(ThreadPresetText, StitchPropertiesTakeTheLibrarysThreadPresets)
{
    Library::ReleasePresetCollections();
    std::vector<ThreadPreset> records;
    Library::ParseThreadPresets("[Thread Preset]\n#60 | 2 | 60 | 3 | 30 | 0.25\n", records);
    ASSERT_EQ(Services::Get<IStitchPresetLibrary>()->GetThreadPresetCount(), 0);
    // ThreadPresets hands out a const reference to the library's own vector. Writing through it
    // puts the record in place without a preset file on disk.
    const_cast<std::vector<ThreadPreset>&>(Library::ThreadPresets()) = records;
    StitchProperty stitch;
    // With one preset in the library, index 2 picks that record, so a stitch counts the library's
    // presets from 2. Index 3 is then past the end, and the stitch falls back to index 0 and a
    // thickness of 0.4.
    stitch.SetThreadThicknessPreset(2);
    EXPECT_EQ(stitch.m_ThreadPresetIndex, 2);
    EXPECT_EQ(stitch.m_ThreadKind, 2);
    EXPECT_FLOAT_EQ(stitch.GetThreadThickness(), 0.25f);
    stitch.SetThreadThicknessPreset(3);
    EXPECT_EQ(stitch.m_ThreadPresetIndex, 0);
    EXPECT_FLOAT_EQ(stitch.GetThreadThickness(), 0.4f);
    Library::ReleasePresetCollections();
}

TEST_F(PresetFolders, SimulationAndRenderPresetsAreNamedAndFoundCaseSensitively)
{
    SimulationProperties fast;
    fast.SetNumberOfSimulation(3);
    ASSERT_TRUE(fast.Save(Folder("smpFilePath") + "Fast.smp"));
    // The upper-case ending is listed too. Broken sorts before Fast, which is why Fast is found at
    // index 1.
    WriteText(Folder("smpFilePath") + "Broken.SMP", "not settings");
    WriteText(Folder("smpFilePath") + "Other.txt", "not listed");
    {
        VeliraTest::RecordingMessageBoxService boxes;
        Library::LoadSimulationPropertyPresets();
    }
    ASSERT_EQ(Library::SimulationPresets().size(), 2u) << "a damaged file still gives a preset";
    EXPECT_EQ(Library::FindSimulationPropertiesIndex("Fast"), 1);
    EXPECT_EQ(Library::FindSimulationPropertiesIndex("fast"), -1);
    EXPECT_EQ(Library::SimulationPresets()[1]->numberOfSimulation, 3u);

    RenderProperties custom;
    custom.width = 1024.f;
    WriteText(Folder("rdpFilePath") + "Custom.isp", custom.ToRecord());
    WriteText(Folder("rdpFilePath") + "Poster.isp",
              "Version: 1|^^|Width: 300.000000|^^|Height: 200.000000|^^|Unit: 2|^^|");
    Library::LoadRenderPropertyPresets();
    ASSERT_EQ(Library::RenderPresets().size(), 2u);
    EXPECT_EQ(Library::FindRenderPropertiesIndex("Custom"), 0);
    EXPECT_EQ(Library::FindRenderPropertiesIndex("Poster"), 1) << "version 1 is named after its file";
    EXPECT_EQ(Library::RenderPresets()[1]->unit, 2);

    RenderProperties& active = Library::GetRenderSettings();
    // The render settings are program-wide, so they are copied here and put back before the
    // checks; no ASSERT in between could leave them changed.
    const RenderProperties before = active;
    active.name = "Active";
    active.orientation = 1;
    active.width = 50.f;
    active.height = 60.f;
    active.unit = 3;
    active.resolution = 300;
    // Two presets are listed, so 0 is valid, 2 is one past the end and -1 lies before the start.
    // The last two calls must change nothing; the second preset's width of 300 is checked for
    // that.
    Library::StoreRenderSizeInPreset(0);
    Library::StoreRenderSizeInPreset(2);
    Library::StoreRenderSizeInPreset(-1);
    active = before;
    const RenderProperties& stored = *Library::RenderPresets()[0];
    // Orientation, size, unit and resolution are stored, while the preset keeps its own name
    // though the active settings were called Active.
    EXPECT_EQ(stored.name, "Custom");
    EXPECT_EQ(std::make_tuple(stored.orientation, stored.width, stored.height, stored.unit, stored.resolution),
              std::make_tuple(1, 50.f, 60.f, 3, 300));
    EXPECT_EQ(Library::RenderPresets()[1]->width, 300.f);
}

TEST_F(PresetFolders, TheFirstUnreadableStyleOrSeamAllowanceEndsItsReader)
{
    TopStitchStyleProperty saved;
    saved.stitchDefinition->m_Stitches[1]->m_InUse = true;
    {
        VeliraTest::RecordingMessageBoxService boxes;
        ASSERT_TRUE(saved.SaveToFile(Folder("mstpFilePath") + "a.SEW"));
        // The files are read in an order that ignores letter case: a, b, C, d. The reader stops at
        // the damaged b, so one style is expected; with capitals first, C would come before b and
        // there would be two.
        ASSERT_TRUE(saved.SaveToFile(Folder("mstpFilePath") + "C.sew"));
        saved.stitchDefinition->m_Stitches[2]->m_InUse = true;
        ASSERT_TRUE(saved.SaveToFile(Folder("mstpFilePath") + "d.SEW"));
        WriteText(Folder("mstpFilePath") + "b.SEW", "damaged");
        WriteText(Folder("sapFilePath") + "a.SAP", "damaged");
        Library::LoadTopStitchStylePresets();
        // The None entry is added before the folder is read. The reader neither clears the
        // collection nor adds an entry for the damaged file, so one preset remains.
        Library::AddNoneSeamAllowancePreset();
        Library::LoadSeamAllowancePresets();
    }
    ASSERT_EQ(Library::TopStitchStylePresets().size(), 1u);
    EXPECT_EQ(Library::TopStitchStylePresets()[0]->name, "a");
    EXPECT_EQ(Library::TopStitchStylePresets()[0]->referCount, 1u);
    ASSERT_EQ(Library::SeamAllowancePresets().size(), 1u);
    EXPECT_EQ(Library::SeamAllowancePresets()[0]->m_Name, "None");

    // Without the damaged file every style is read; a style equal to a listed one by name and
    // stitches is not listed twice.
    ASSERT_TRUE(QFile::remove(Folder("mstpFilePath") + "b.SEW"));
    {
        VeliraTest::RecordingMessageBoxService boxes;
        // The collection was not released and still holds a. Reading that file again finds an
        // equal style and skips it, then C and d are appended; C has the stitches of a but a name
        // of its own.
        Library::LoadTopStitchStylePresets();
    }
    std::vector<QString> names;
    for (const TopStitchStyleProperty* style : Library::TopStitchStylePresets())
        names.push_back(style->name);
    EXPECT_EQ(names, (std::vector<QString>{"a", "C", "d"}));
}

// Publishing puts each preset into the store once, shows a listed equal style instead of listing
// the preset, and adds nothing on a second run; the teardown then deletes each preset once.
TEST_F(PresetFolders, PublishedPresetsReachTheStoreAndTheStyleListOnce)
{
    TopStitchStylePropertyLibrary& list = Library::ProvideTopStitchStyleList();
    ElementPointerLibrary<TopStitchStyleProperty>& store = *Library::GetTopStitchStyleStore();
    // List and store outlive the test, so their contents are noted for the restore at the end.
    // They may hold entries already, which is why the checks count single styles or compare with
    // the old size.
    const std::vector<TopStitchStyleProperty*> listBefore = list;
    const std::vector<TopStitchStyleProperty*> storeBefore = store;

    auto makeStyle = [](const QString& name, int slotInUse) {
        auto style = std::make_unique<TopStitchStyleProperty>();
        style->name = name;
        style->stitchDefinition->m_Stitches[std::size_t(slotInUse)]->m_InUse = true;
        return style;
    };
    auto first = makeStyle("Plain", 1);
    auto twin = makeStyle("Plain", 1);
    auto other = makeStyle("Double", 2);
    // Raw pointers are taken now because the unique_ptrs are moved into the library below.
    TopStitchStyleProperty* firstStyle = first.get();
    TopStitchStyleProperty* otherStyle = other.get();
    EXPECT_TRUE(Library::AddTopStitchStylePreset(std::move(first)));
    EXPECT_FALSE(Library::AddTopStitchStylePreset(std::move(twin))) << "same name and stitches";
    EXPECT_TRUE(Library::AddTopStitchStylePreset(std::move(other)));
    EXPECT_EQ(firstStyle->referCount, 1u);

    // The user's own hidden copy of "Double" stands in the list (and the store) already.
    auto userStyle = makeStyle("Double", 2);
    userStyle->Hide();
    TopStitchStyleProperty* user = userStyle.release();
    store.push_back(user);
    list.push_back(user);
    // Hidden on purpose, so that the visibility checked after publishing must come from the
    // publishing.
    firstStyle->Hide();

    Library::PublishTopStitchStylePresets();
    Library::PublishTopStitchStylePresets();
    auto count = [](const std::vector<TopStitchStyleProperty*>& in, const TopStitchStyleProperty* style) {
        return std::count(in.begin(), in.end(), style);
    };
    EXPECT_EQ(count(list, firstStyle), 1);
    EXPECT_TRUE(firstStyle->IsVisible());
    EXPECT_EQ(count(store, firstStyle), 1);
    EXPECT_EQ(count(list, otherStyle), 0) << "the user's equal style is shown instead";
    EXPECT_TRUE(user->IsVisible());
    EXPECT_EQ(count(store, otherStyle), 0) << "the store holds an equal style already";
    // The two additions are the user's style, pushed by the test, and Plain; the preset Double
    // adds nothing because an equal style stood there.
    EXPECT_EQ(list.size(), listBefore.size() + 2);

    // Releasing the presets deletes the unpublished one; the store deletes the published one.
    Library::ReleasePresetCollections();
    // The collection gave up its reference but left the style alive, since the store lists it, so
    // it can still be read here. otherStyle was not in the store and is gone; its pointer must not
    // be used from here on.
    EXPECT_EQ(firstStyle->referCount, 0u);
    list.assign(listBefore.begin(), listBefore.end());
    // Takes out what the store did not hold at the start, here Plain and the user's style. Both
    // must leave list and store before the deletes below, or these would keep pointers to dead
    // elements.
    store.erase(std::remove_if(store.begin(), store.end(),
                               [&](TopStitchStyleProperty* style) { return count(storeBefore, style) == 0; }),
                store.end());
    delete firstStyle;
    delete user;
}

// Every slot of every listed style whose current-colorway material is the one asked for, in list
// and slot order, appended to what the lists hold.
TEST(TopStitchMaterialLookup, FindsEverySlotShowingTheMaterial)
{
    TopStitchStylePropertyLibrary& list = Library::ProvideTopStitchStyleList();
    const std::vector<TopStitchStyleProperty*> listBefore = list;
    TopStitchStyleProperty style;
    MultiStitchProperty& stitches = *style.stitchDefinition;
    stitches.ResetStitchMaterials();
    Material2D* second = stitches.m_Stitches[1]->GetMaterial2D(0);
    Material2D* fourth = stitches.m_Stitches[3]->GetMaterial2D(0);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(fourth, nullptr);
    FaceMaterial* shared = second->m_Front;
    // Both slots now show the same face material, so a single lookup has to find two slots of one
    // style.
    fourth->SetFace(Material2D::kFront, shared);
    // A local object enters the program-wide list here, after the last ASSERT: an early return
    // past this point would leave a pointer to a dead style behind. The list is restored at the
    // end for the same reason.
    list.push_back(&style);

    // The leading entries show that results are appended. The three lists run in parallel, so one
    // index into them describes one hit: its set, its stitch and its slot number.
    std::vector<MultiStitchProperty*> sets{nullptr};
    std::vector<StitchProperty*> found{nullptr};
    std::vector<int> positions{-1};
    Library::FindStitchesUsingMaterial(shared, sets, found, positions);
    EXPECT_EQ(sets, (std::vector<MultiStitchProperty*>{nullptr, &stitches, &stitches}));
    EXPECT_EQ(found, (std::vector<StitchProperty*>{nullptr, stitches.m_Stitches[1], stitches.m_Stitches[3]}));
    EXPECT_EQ(positions, (std::vector<int>{-1, 1, 3}));

    Material unused;
    Library::FindStitchesUsingMaterial(&unused, sets, found, positions);
    EXPECT_EQ(positions.size(), 3u);
    list.assign(listBefore.begin(), listBefore.end());
}

// Blank images get no texture, so the image library keeps none: the webcam has no image yet, and
// each call tries again without leaving one behind.
TEST(WebcamImage, AnImageThatCannotBeMadeLeavesNoTrace)
{
    // The image library is shared by the whole program, so its size is compared with the earlier
    // value and not with 0.
    const std::size_t before = ImageLibrary::Instance().size();
    EXPECT_EQ(Library::GetWebcamImageIndex(), -1);
    EXPECT_EQ(Library::GetWebcamImageIndex(), -1);
    EXPECT_EQ(ImageLibrary::Instance().size(), before);
}

// Copies of presets are elements of their own; an assignment keeps the target's id.
TEST(PresetCopies, ACopyHasItsOwnIdAndAnAssignmentKeepsTheTargets)
{
    SimulationProperties source;
    source.presetName = "Fast";
    std::vector<SimulationProperties> presets;
    // Passing a named object to push_back runs the copy constructor, which has to give the copy a
    // fresh id and keep the name.
    presets.push_back(source);
    EXPECT_NE(presets[0].id, source.id);
    EXPECT_EQ(presets[0].presetName, "Fast");
    RenderProperties render;
    RenderProperties target;
    render.width = 123.f;
    const auto targetId = target.id;
    target = render;
    EXPECT_EQ(target.id, targetId);
    EXPECT_EQ(target.width, 123.f);
}

TEST_F(PresetFolders, StitchAndMultiStitchPresetsAreReadOnFirstUse)
{
    StitchProperty stitch;
    stitch.m_ImagePath = root.filePath("Denim.png");
    ASSERT_TRUE(QImage(8, 4, QImage::Format_ARGB32).save(stitch.m_ImagePath));
    stitch.m_TypeName = "Basic";
    stitch.m_Length = 4.5f;
    MultiStitchProperty multi;
    multi.m_Stitches[0]->m_InUse = true;
    {
        VeliraTest::RecordingMessageBoxService boxes;
        stitch.SaveToFile(Folder("stpFilePath") + "Jeans.STP");
        multi.SaveToFile(Folder("mstpFilePath") + "Denim.MSTP");
    }
    // The stitch image folder is used as stored, with or without its closing "/".
    WritePathSetting("stpFilePath", root.filePath("stpFilePath"));
    // These two calls gather the file names; the settings themselves are read when an index is
    // first asked for.
    Library::LoadStitchPresetNames();
    Library::LoadMultiStitchPresetNames();
    ASSERT_EQ(Library::StitchPresetNames(), QStringList{"Jeans.STP"});
    EXPECT_EQ(Library::FindStitchPresetIndex("Jeans.STP"), 0);
    EXPECT_EQ(Library::FindStitchPresetIndex("jeans.STP"), -1);
    // None takes index 0 without a file, so the first file of the folder is at index 1.
    ASSERT_EQ(Library::MultiStitchPresetNames(), (QStringList{"None", "Denim.MSTP"}));

    StitchProperty* first = Library::GetStitchProperty(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_Length, 4.5f);
    // With the file gone a second read could not succeed, so the same pointer and length show that
    // the first result was kept.
    ASSERT_TRUE(QFile::remove(Folder("stpFilePath") + "Jeans.STP"));
    EXPECT_EQ(Library::GetStitchProperty(0), first) << "the file is read once";
    EXPECT_EQ(first->m_Length, 4.5f);
    EXPECT_EQ(Library::GetStitchProperty(1), nullptr);
    EXPECT_EQ(Library::GetStitchProperty(-1), nullptr);

    MultiStitchProperty* none = Library::GetMultiStitchProperty(0);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->presetName, "None");
    EXPECT_EQ(none->m_Stitches[0]->GetColorwayEntryCount(), 1);
    MultiStitchProperty* denim = Library::GetMultiStitchProperty(1);
    ASSERT_NE(denim, nullptr);
    // The list of names shows the file ending; the loaded preset carries its name without it.
    EXPECT_EQ(denim->presetName, "Denim");
    EXPECT_TRUE(denim->m_Stitches[0]->m_InUse);
    EXPECT_EQ(Library::GetMultiStitchProperty(1), denim);
    EXPECT_EQ(Library::GetMultiStitchProperty(2), nullptr);
    EXPECT_EQ(Library::GetMultiStitchProperty(-1), nullptr);
    EXPECT_EQ(Services::Get<IStitchPresetLibrary>()->GetMultiStitchProperty(1), denim);
}

// A chosen simulation preset becomes the active settings with its values clamped into their
// ranges and the ground plane moved; the thread count and the solver's stored values stay.
TEST(SimulationPresetSelection, CopiesTheSettingsClampedAndMovesTheGround)
{
    SimulationProperties& active = Library::GetSimulationSettings();
    // The active settings and the ground are program-wide, so they are noted for the restore at
    // the end. The preset name is kept apart and set again after the record is parsed.
    const QByteArray before = active.ToRecord();
    const QString nameBefore = active.presetName;
    const float groundBefore = Library::GetGround().GetHeight();
    // The preset below carries 9 in this value, so finding 123 afterwards shows that the selection
    // left it alone.
    active.parameters.storedValueA = 123.f;
    const uint32_t threads = active.GetThreadCount();

    struct Case
    {
        const char* name;
        float timeStep;
        uint32_t substeps;
        int32_t selfCollisionIterations;
        float expectedStep;
        uint32_t expectedSubsteps;
        int32_t expectedIterations;
    };
    // The rows test the limits of three ranges. A step of 0.0005 is raised to 0.001; 0 substeps
    // become 1 and 80 become 50; 0 iterations become 1 and 7 become 5. The first row lies inside
    // the ranges and passes unchanged.
    const Case cases[] = {
        {"in range", 0.02f, 4, 3, 0.02f, 4, 3},
        {"too short a step, no substeps, no iterations", 0.0005f, 0, 0, 0.001f, 1, 1},
        {"too many substeps and iterations", 0.05f, 80, 7, 0.05f, 50, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationProperties preset;
        preset.presetName = QStringLiteral("Chosen");
        preset.timeStep = c.timeStep;
        preset.numberOfSimulation = c.substeps;
        preset.parameters.selfCollisionIterationCount = c.selfCollisionIterations;
        preset.parameters.gravity = vec3(0.f, -5000.f, 0.f);
        preset.parameters.groundCollision = false;
        preset.parameters.groundHeight = 12.5f;
        preset.parameters.storedValueA = 9.f;
        Library::ApplySimulationProperties(preset);
        EXPECT_EQ(active.presetName, QStringLiteral("Chosen"));
        EXPECT_FLOAT_EQ(active.timeStep, c.expectedStep);
        EXPECT_EQ(active.numberOfSimulation, c.expectedSubsteps);
        EXPECT_EQ(active.parameters.selfCollisionIterationCount, c.expectedIterations);
        EXPECT_FLOAT_EQ(active.parameters.gravity.y, -5000.f);
        EXPECT_FALSE(active.parameters.groundCollision);
        EXPECT_FLOAT_EQ(Library::GetGround().GetHeight(), 12.5f);
        EXPECT_FALSE(Library::GetGround().collisionEnabled);
        EXPECT_FLOAT_EQ(active.parameters.storedValueA, 123.f);
        EXPECT_EQ(active.GetThreadCount(), threads);
    }

    // An index past the list changes nothing.
    Library::ReleasePresetCollections();
    active.timeStep = 0.04f;
    // The list was just emptied, so index 0 is already past its end. No case above ends with a
    // step of 0.04, so a changed value would show.
    Library::SelectSimulationProperties(0);
    EXPECT_FLOAT_EQ(active.timeStep, 0.04f);

    ASSERT_TRUE(active.ParseRecord(before));
    active.presetName = nameBefore;
    Library::GetGround().SetHeight(groundBefore);
    Library::GetGround().collisionEnabled = true;
}

// A chosen image-size preset gives the active render settings its name, size and unit; the active
// orientation and resolution stay and the pixel size follows.
TEST(RenderPresetSelection, CopiesTheSizeAndKeepsOrientationAndResolution)
{
    RenderProperties& active = Library::GetRenderSettings();
    const QByteArray before = active.ToRecord();
    // Orientation and resolution differ from the preset's 0 and 72, so a selection that copied
    // them would be noticed.
    active.orientation = 1;
    active.resolution = 254;
    RenderProperties preset;
    preset.name = QStringLiteral("Poster");
    preset.width = 300.f;
    preset.height = 200.f;
    preset.unit = 2; // millimetres
    preset.orientation = 0;
    preset.resolution = 72;
    Library::ApplyRenderProperties(preset);
    EXPECT_EQ(active.name, QStringLiteral("Poster"));
    EXPECT_EQ(active.orientation, 1);
    EXPECT_EQ(active.resolution, 254);
    // Landscape exchanges the sides; 254 dots per inch are 10 pixels per millimetre.
    EXPECT_FLOAT_EQ(active.width, 200.f);
    EXPECT_FLOAT_EQ(active.height, 300.f);
    // 200 mm at 10 pixels per millimetre gives 2000, and 300 mm gives 3000. With the preset's 72
    // dots per inch the width would come out near 567.
    EXPECT_NEAR(active.pixelWidth, 2000.0, 0.01);
    EXPECT_NEAR(active.pixelHeight, 3000.0, 0.01);
    EXPECT_FALSE(RenderSettingsApplying);
    ASSERT_TRUE(active.ParseRecord(before, QStringLiteral("Restored.isp")));
}
