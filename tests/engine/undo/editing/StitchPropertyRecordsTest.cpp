// Edits of the stitches and multi-stitches that topstitch styles are built from, and presets loaded
// into styles, as undo steps kept by value: undo and redo put the exact former values back, mark
// the shapes whose lines use the styles and refresh those lines.
#include "engine/undo/editing/UnReLoadTopStitchStyle.h"
#include "engine/undo/editing/UnReSetStitchProperty.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/StitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/Editor2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace stitch_property_records_test {

// The pattern editor as the library sees it: only its patterns matter here.
class StitchScenePatterns : public IPatternEditorLink
{
public:
    const std::vector<Pattern*>& GetPatterns() const override { return patterns; }
    SeamLinePairList* GetSeamLinePairs() override { return nullptr; }
    void PushBackUndoStack(std::unique_ptr<UnReFunction> /*record*/) override {}
    void RemoveAvatarUndoRecords() override {}
    bool SynchronizeWith3D(bool /*full*/) override { return true; }
    void CollectSelectedThickLines(std::vector<ParametricLine*>& /*lines*/) const override {}
    void CollectSelectedSeamLineStitches(std::vector<SeamLineStitchPair*>& /*pairs*/) const override {}
    void AssignTopStitchStyleToLine(TopStitchStyleProperty*, ThickParametricLine*, bool, bool) override {}
    void AssignTopStitchStyleToLines(TopStitchStyleProperty*, const std::vector<ThickParametricLine*>&, bool,
                                     bool) override
    {}
    void AssignTopStitchStyleToSeamLineStitch(TopStitchStyleProperty*, SeamLineStitchPair*, bool, bool) override {}
    void AssignTopStitchStyleToSeamLineStitches(TopStitchStyleProperty*, const std::vector<SeamLineStitchPair*>&, bool,
                                                bool) override
    {}
    int GetSaveMode() const override { return 0; }
    void SetSaveMode(int /*mode*/) override {}
    int GetUndoRecordCount() const override { return 0; }
    void CollectClothItems(ClothItems& /*items*/) const override {}
    bool WriteGarmentItems(FILE* /*stream*/) override { return true; }
    bool ImportPatternFile(FILE*, unsigned int, const PatternImportOption&, int, bool) override { return true; }
    void ClearGarmentItems() override {}

    std::vector<Pattern*> patterns;
};

class StitchFrame : public MainFrameBase
{
public:
    void RefreshColorwayPanel() override { ++panelRefreshes; }
    void RefreshColorwayList(bool /*refresh*/) override { ++panelRebuilds; }
    void ShowPropertyPageFor(Element* element) override { pages.push_back(element); }
    int panelRefreshes = 0;
    int panelRebuilds = 0;
    std::vector<Element*> pages;
};

class StitchFramedEditor : public Editor2D
{
public:
    explicit StitchFramedEditor(MainFrameBase* frame) : frame(frame) {}
    MainFrameBase* GetMainFrame() const override { return frame; }
    MainFrameBase* frame;
};

// A style with a default multi-stitch, used by a line of the used piece; a second piece has a line
// without a style.
struct StitchScene : ::testing::Test
{
    StitchScene()
    {
        style.stitchDefinition->CreateDefaultSlots(QStringLiteral("Slot"));
        used.thickLines = {&line};
        line.shape = &used;
        line.SetStyle(&style, false);
        other.thickLines = {&bare};
        bare.shape = &other;
        patterns.patterns = {&used, &other};
        previousList = Library::GetTopStitchStyleList();
        styles.push_back(&style);
        Library::SetTopStitchStyleList(&styles);
    }
    ~StitchScene() override
    {
        line.SetStyle(nullptr, false);
        Library::SetTopStitchStyleList(previousList);
    }

    StitchProperty& Stitch(int slot) { return *style.stitchDefinition->GetStitchProperty(slot); }

    StitchFrame frame;
    ScopedService<MainFrameBase> frameSlot{&frame};
    StitchScenePatterns patterns;
    ScopedService<IPatternEditorLink> patternSlot{&patterns};
    TopStitchStyleProperty style;
    TopStitchStylePropertyLibrary styles;
    TopStitchStylePropertyLibrary* previousList = nullptr;
    Pattern used;
    Pattern other;
    ThickParametricLine line{ThickParametricLine::NoStyle{}};
    ThickParametricLine bare{ThickParametricLine::NoStyle{}};
};

} // namespace stitch_property_records_test

using namespace stitch_property_records_test;

// Two stitches of one style change length; undo brings back both former lengths (and every other
// value), redo the new ones, and only the piece whose line uses the style is marked.
TEST_F(StitchScene, StitchEditsAreUndoneAndRedoneByValue)
{
    StitchProperty& a = Stitch(0);
    StitchProperty& b = Stitch(1);
    a.SetLength(3.0f);
    b.SetLength(4.0f);
    b.SetSpace(1.5f);
    std::vector<StitchProperty*> before;
    for (StitchProperty* live : {&a, &b}) {
        auto* copy = new StitchProperty;
        copy->CopyFrom(*live);
        before.push_back(copy);
    }
    a.SetLength(7.0f);
    b.SetLength(8.0f);

    UnReSetStitchProperty record(nullptr, {&a, &b}, before, 4);
    EXPECT_TRUE(record.m_RefreshMeasures);
    EXPECT_EQ(record.m_Shapes, std::vector<Shape2D*>{&used});
    EXPECT_EQ(record.MarkShapesModified(), 4);
    EXPECT_EQ(used.m_ModificationLevel, 4);
    EXPECT_EQ(other.m_ModificationLevel, 0);
    EXPECT_EQ(frame.panelRefreshes, 1);

    record.Undo(nullptr);
    EXPECT_FLOAT_EQ(a.GetLength(), 3.0f);
    EXPECT_FLOAT_EQ(b.GetLength(), 4.0f);
    EXPECT_FLOAT_EQ(b.GetSpace(), 1.5f);
    record.Redo(nullptr);
    EXPECT_FLOAT_EQ(a.GetLength(), 7.0f);
    EXPECT_FLOAT_EQ(b.GetLength(), 8.0f);
    EXPECT_FLOAT_EQ(b.GetSpace(), 1.5f);
    record.Undo(nullptr);
    EXPECT_FLOAT_EQ(a.GetLength(), 3.0f);
    EXPECT_TRUE(a.IsEqual(*record.m_Current[0])) << "the live values are kept as the current ones";
    EXPECT_EQ(frame.panelRefreshes, 4);
}

// A multi-stitch edit: plain mode refreshes the colorway panel, colorway mode rebuilds it; undo
// and redo apply the former and the new settings.
TEST_F(StitchScene, MultiStitchEditsFollowTheirColorwayMode)
{
    for (const bool colorway : {false, true}) {
        SCOPED_TRACE(colorway ? "colorway mode" : "plain");
        frame.panelRebuilds = 0;
        frame.panelRefreshes = 0;
        MultiStitchProperty& live = *style.stitchDefinition;
        live.presetName = QStringLiteral("Before");
        std::vector<std::unique_ptr<MultiStitchProperty>> before;
        before.push_back(UnReSetMultiStitchProperty::ReadByCopy(live));
        live.presetName = QStringLiteral("After");

        UnReSetMultiStitchProperty record(nullptr, {&live}, std::move(before), &UnReSetMultiStitchProperty::ReadByCopy,
                                          &UnReSetMultiStitchProperty::ApplyByAssign, 5, true, colorway);
        EXPECT_EQ(record.m_Shapes, std::vector<Shape2D*>{&used});
        EXPECT_EQ(record.MarkShapesModified(), 5);
        EXPECT_EQ(frame.panelRebuilds, colorway ? 1 : 0);
        EXPECT_EQ(frame.panelRefreshes, colorway ? 0 : 1);

        record.Undo(nullptr);
        EXPECT_EQ(live.presetName, QStringLiteral("Before"));
        EXPECT_EQ(record.m_Values.front()->presetName, QStringLiteral("After"));
        record.Redo(nullptr);
        EXPECT_EQ(live.presetName, QStringLiteral("After"));
        EXPECT_EQ(frame.panelRebuilds, colorway ? 3 : 0);
    }
}

// A preset loaded into a style: undo gives back its name and stitches, redo the preset's; the
// record owns the copies and shows the first target's page each time.
TEST_F(StitchScene, LoadedPresetIsExchangedWithTheKeptContents)
{
    StitchFramedEditor editor(&frame);
    auto* copy = new TopStitchStyleProperty;
    copy->stitchDefinition->CreateDefaultSlots(QStringLiteral("Slot"));
    copy->Assign(style);
    style.name = QStringLiteral("Preset");
    style.stitchDefinition->presetName = QStringLiteral("Loaded");

    UnReLoadTopStitchStyle record(&editor, {copy}, {&style});
    EXPECT_EQ(frame.pages, std::vector<Element*>{&style});
    EXPECT_EQ(record.GetSyncLevel(), 4);
    record.Undo(&editor);
    EXPECT_EQ(style.name, QStringLiteral("Stitch_Style"));
    EXPECT_EQ(style.stitchDefinition->presetName, QStringLiteral("Slot"));
    EXPECT_EQ(copy->name, QStringLiteral("Preset"));
    record.Redo(&editor);
    EXPECT_EQ(style.name, QStringLiteral("Preset"));
    EXPECT_EQ(style.stitchDefinition->presetName, QStringLiteral("Loaded"));
    EXPECT_EQ(frame.pages.size(), 3u);
}
