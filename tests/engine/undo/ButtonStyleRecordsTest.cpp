// The undo records of button and buttonhole styles, driven through the 2D editor's stack over a
// style store of the test's own: what each undo and redo puts back, the synchronisation level the
// change asks for, and that the records let go of exactly what they hold in every state the stack
// can drop them in.
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/material/ColorWay.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/pattern/line/IClothSimulation.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/PatternEditorPieces.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReAssignToNewStyle.h"
#include "engine/undo/UnReChangeButtonStyle.h"
#include "engine/undo/UnReChangeStyle.h"
#include "engine/undo/UnReDeleteButtonStyleList.h"
#include "engine/undo/UnReSetCurrentButtonStyle.h"
#include "support/TestButtons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Velira;

namespace button_style_records_test {

using VeliraTest::TestButton;
using VeliraTest::TestButtonHole;

// Counts the colorway-set refreshes of each kind. Like the program's store it keeps the materials
// made while it serves (a button style's fabric makes some) and deletes them when it goes.
class CountingMaterials : public IMaterialLibrary
{
public:
    ~CountingMaterials() override
    {
        for (Material* material : added)
            delete material;
    }
    void AddTexture(Texture* /*texture*/) override {}
    void AddMaterial(Material* material) override { added.push_back(material); }
    void PurgeTextures() override {}
    void PurgeMaterials() override {}
    Texture* LoadTexture(const QString& /*path*/, const QString& /*folder*/) override { return nullptr; }
    ColorWay& GetColorways() override { return colorways; }
    void UpdateColorwayButtonMaterials() override { ++buttonRefreshes; }
    void UpdateColorwayButtonHoleMaterials() override { ++holeRefreshes; }

    ColorWay colorways;
    std::vector<Material*> added;
    int buttonRefreshes = 0;
    int holeRefreshes = 0;
};

// The main window's answers to the style records, in order.
class RecordingFrame : public MainFrameBase
{
public:
    void ShowPropertyPageFor(Element* element) override
    {
        calls.push_back("page");
        page = element;
    }
    void RefreshButtonStyleList() override { calls.push_back("button list"); }
    void RefreshButtonHoleStyleList() override { calls.push_back("buttonhole list"); }
    void UpdateButtonStyleListState() override { calls.push_back("button marks"); }
    void UpdateButtonHoleStyleListState() override { calls.push_back("buttonhole marks"); }
    void RefreshButtonStyleItem(ButtonHeadStyle* /*style*/) override { calls.push_back("button thumbnail"); }
    void RefreshButtonHoleStyleItem(ButtonHoleStyle* /*style*/) override { calls.push_back("buttonhole thumbnail"); }
    void RefreshColorwayList(bool /*refresh*/) override { calls.push_back("colorways"); }

    bool Called(const std::string& what) const { return std::find(calls.begin(), calls.end(), what) != calls.end(); }

    std::vector<std::string> calls;
    Element* page = nullptr;
};

// The pieces the 2D editor shows.
class Pieces : public PatternEditorPieces
{
public:
    void Collect(std::vector<Transformer*>& out) const override { out.insert(out.end(), list.begin(), list.end()); }
    std::vector<Transformer*> list;
};

// Two styles of each kind in the store and on show, the first current; the stack is the 2D
// editor's.
struct StyleStore : ::testing::Test
{
    StyleStore()
    {
        for (auto& style : buttonStyles)
            style = std::make_unique<ButtonHeadStyle>();
        for (auto& style : holeStyles)
            style = std::make_unique<ButtonHoleStyle>();
        for (auto& style : buttonStyles) {
            masterButtons.push_back(style.get());
            shownButtons.push_back(style.get());
        }
        for (auto& style : holeStyles) {
            masterHoles.push_back(style.get());
            shownHoles.push_back(style.get());
        }
        currentButton = masterButtons[0];
        currentHole = masterHoles[0];
        links = {&shownButtons, &shownHoles, &currentButton, &currentHole, &masterButtons, &masterHoles};
    }
    ~StyleStore() override { editor.undoStack.clear(); }

    // A new style of the kind, appended to the store and the shown list as the library adds one.
    template <typename Style>
    Style* AddStyle(std::vector<std::unique_ptr<Style>>& owner, std::vector<Style*>& master, std::vector<Style*>& shown)
    {
        owner.push_back(std::make_unique<Style>());
        master.push_back(owner.back().get());
        shown.push_back(owner.back().get());
        return owner.back().get();
    }

    CountingMaterials materials;
    ScopedService<IMaterialLibrary> materialSlot{&materials};
    RecordingFrame frame;
    ScopedService<MainFrameBase> frameSlot{&frame};
    Pieces pieces;
    ScopedService<PatternEditorPieces> piecesSlot{&pieces};

    std::vector<std::unique_ptr<ButtonHeadStyle>> buttonStyles{2};
    std::vector<std::unique_ptr<ButtonHoleStyle>> holeStyles{2};
    std::vector<ButtonHeadStyle*> masterButtons, shownButtons;
    std::vector<ButtonHoleStyle*> masterHoles, shownHoles;
    ButtonHeadStyle* currentButton = nullptr;
    ButtonHoleStyle* currentHole = nullptr;
    ButtonStyleListLinks links;
    Editor2D editor;
};

} // namespace button_style_records_test

using button_style_records_test::StyleStore;
using TestStyleButton = button_style_records_test::TestButton;
using TestStyleButtonHole = button_style_records_test::TestButtonHole;

// Buttons given a new style: undo takes the style off the shown list, makes the former current
// style current again and gives each button the style at its kept store position; an unknown
// position leaves the button alone. The buttonhole lists are not touched.
TEST_F(StyleStore, AssigningButtonsToANewStyleGoesBackAndForth)
{
    ButtonHeadStyle* former = masterButtons[1];
    const std::vector<ButtonHeadStyle*> shownBefore = shownButtons;
    const std::vector<ButtonHoleStyle*> holesBefore = shownHoles;
    ButtonHeadStyle* added = AddStyle(buttonStyles, masterButtons, shownButtons);
    currentButton = added;
    SelectionList selectionBefore{SelectedElement(former)};
    TestStyleButton first, second;
    first.SetStyle(added);
    second.SetStyle(added);
    pieces.list = {&first, &second};

    editor.PushBackUndoStack(std::make_unique<UnReAssignToNewStyle>(
        &editor, links, shownBefore, std::vector<ButtonHoleStyle*>(), added, former, selectionBefore,
        SelectionList{SelectedElement(added)}, std::vector<int>{1, 7}, std::vector<Element*>{&first, &second}, 50));
    UnReFunction& record = *editor.undoStack.back();
    EXPECT_EQ(added->referCount, 3u) << "two buttons and the record";
    EXPECT_EQ(record.GetSyncLevel(), 5);
    EXPECT_EQ(record.MarkShapesModified(), 5);
    EXPECT_EQ(first.m_ModificationLevel, 5);

    editor.Undo();
    EXPECT_EQ(shownButtons, shownBefore);
    EXPECT_EQ(shownHoles, holesBefore);
    EXPECT_EQ(currentButton, former);
    EXPECT_EQ(first.style, former);
    EXPECT_EQ(second.style, added) << "store position 7 does not exist";
    EXPECT_TRUE(former->IsSelected());
    EXPECT_FALSE(added->IsSelected());
    EXPECT_EQ(frame.page, former);
    EXPECT_EQ(materials.buttonRefreshes, 1);
    EXPECT_EQ(materials.holeRefreshes, 0);
    EXPECT_TRUE(frame.Called("button marks"));

    editor.Redo();
    EXPECT_EQ(shownButtons.back(), added);
    EXPECT_EQ(currentButton, added);
    EXPECT_EQ(first.style, added);
    EXPECT_EQ(frame.page, added);
    editor.Undo();
    EXPECT_EQ(first.style, former);
    first.SetStyle(nullptr);
    second.SetStyle(nullptr);
}

// The same for buttonholes asks for level 4 and touches the buttonhole lists only.
TEST_F(StyleStore, AssigningButtonholesAsksForLessSynchronisation)
{
    const std::vector<ButtonHeadStyle*> buttonsBefore = shownButtons;
    const std::vector<ButtonHoleStyle*> shownBefore = shownHoles;
    ButtonHoleStyle* added = AddStyle(holeStyles, masterHoles, shownHoles);
    TestStyleButtonHole hole;
    hole.SetStyle(added);
    UnReAssignToNewStyle record(&editor, links, {}, shownBefore, added, currentHole, {}, {}, {0}, {&hole}, 51);
    EXPECT_EQ(record.GetSyncLevel(), 4);
    EXPECT_EQ(record.MarkShapesModified(), 4);
    EXPECT_EQ(hole.m_ModificationLevel, 4);
    record.Undo(&editor);
    EXPECT_EQ(shownHoles, shownBefore);
    EXPECT_EQ(shownButtons, buttonsBefore);
    EXPECT_EQ(hole.style, masterHoles[0]);
    EXPECT_EQ(materials.holeRefreshes, 1);
    EXPECT_EQ(materials.buttonRefreshes, 0);
    EXPECT_EQ(frame.page, nullptr) << "nothing was selected before";
    hole.SetStyle(nullptr);
}

// The record holds one reference on the added style from its making to its end, whichever state
// the stack drops it in: done, undone, or redone and then dropped as a redo tail.
TEST_F(StyleStore, TheAddedStyleIsHeldUntilTheRecordGoesInEveryState)
{
    for (int undos : {0, 1, 2}) {
        SCOPED_TRACE(undos);
        const std::vector<ButtonHeadStyle*> shownBefore = shownButtons;
        ButtonHeadStyle* added = AddStyle(buttonStyles, masterButtons, shownButtons);
        editor.PushBackUndoStack(std::make_unique<UnReAddButtonStyle>(
            &editor, links, shownBefore, std::vector<ButtonHoleStyle*>(), std::vector<ButtonHeadStyle*>{added},
            std::vector<ButtonHoleStyle*>(), currentButton, SelectionList(), SelectionList()));
        EXPECT_EQ(added->referCount, 1u);
        if (undos >= 1)
            editor.Undo();
        if (undos == 2) {
            editor.Redo();
            editor.Undo();
            EXPECT_EQ(shownButtons, shownBefore);
            // A new push drops the undone record as the redo tail.
            editor.PushBackUndoStack(std::make_unique<UnReFunctionCloth>(&editor));
        } else {
            editor.undoStack.clear();
            editor.curStackPos = -1;
        }
        EXPECT_EQ(added->referCount, 0u);
        shownButtons = shownBefore;
        editor.undoStack.clear();
        editor.curStackPos = -1;
    }
}

// Another style given to buttons: each pass exchanges the item's style with the one at its kept
// position, so undo, redo and undo again alternate; an entry that is not a button is skipped.
TEST_F(StyleStore, ChangingTheStyleOfItemsExchangesStorePositions)
{
    TestStyleButton button;
    TestStyleButtonHole notAButton;
    button.SetStyle(masterButtons[1]);
    editor.PushBackUndoStack(std::make_unique<UnReChangeStyle>(&editor, links, 50, std::vector<int>{0, 0},
                                                               std::vector<Element*>{&button, &notAButton}));
    EXPECT_EQ(editor.undoStack.back()->GetSyncLevel(), 5);
    for (ButtonHeadStyle* expected : {masterButtons[0], masterButtons[1], masterButtons[0]}) {
        if (expected == masterButtons[0])
            editor.Undo();
        else
            editor.Redo();
        EXPECT_EQ(button.style, expected);
        EXPECT_EQ(notAButton.style, nullptr);
    }
    EXPECT_TRUE(frame.Called("button marks"));
    EXPECT_TRUE(frame.Called("colorways"));
    EXPECT_EQ(masterButtons[0]->referCount, 1u) << "the button";
    EXPECT_EQ(masterButtons[1]->referCount, 1u) << "the record, which can give it back";
    editor.undoStack.clear();
    editor.curStackPos = -1;
    button.SetStyle(nullptr);
    EXPECT_EQ(masterButtons[0]->referCount + masterButtons[1]->referCount, 0u) << "references moved, never lost";

    // Any kind other than 50 is a buttonhole change.
    UnReChangeStyle holes(&editor, links, 7, {}, {});
    EXPECT_EQ(holes.GetExchange().GetKind(), 51);
    EXPECT_EQ(holes.GetSyncLevel(), 4);
}

TEST_F(StyleStore, ChoosingTheCurrentStyleSwapsItForTheKeptOne)
{
    struct Case
    {
        bool buttons;
        const char* list;
    };
    for (const Case& c : {Case{true, "button list"}, Case{false, "buttonhole list"}}) {
        SCOPED_TRACE(c.list);
        frame.calls.clear();
        ButtonStyleBase* first = c.buttons ? static_cast<ButtonStyleBase*>(masterButtons[0]) : masterHoles[0];
        ButtonStyleBase* second = c.buttons ? static_cast<ButtonStyleBase*>(masterButtons[1]) : masterHoles[1];
        const auto current = [&]() -> ButtonStyleBase* {
            return c.buttons ? static_cast<ButtonStyleBase*>(currentButton) : currentHole;
        };
        // The user ticked the second style.
        if (c.buttons)
            currentButton = masterButtons[1];
        else
            currentHole = masterHoles[1];
        editor.PushBackUndoStack(std::make_unique<UnReSetCurrentButtonStyle>(&editor, links, first, c.buttons));
        // No file keeps the current style: ticking one leaves saved work saved.
        EXPECT_FALSE(editor.ChangedSinceSave());
        // Both styles are held while the record may make either current.
        EXPECT_EQ(first->referCount, 1u);
        EXPECT_EQ(second->referCount, 1u);
        editor.Undo();
        EXPECT_EQ(current(), first);
        editor.Redo();
        EXPECT_EQ(current(), second);
        EXPECT_EQ(frame.calls, (std::vector<std::string>{c.list, c.list}));
        editor.undoStack.clear();
        editor.curStackPos = -1;
        EXPECT_EQ(first->referCount + second->referCount, 0u);
    }
}

// Reading a style file into a style: undo brings back the former values (and, with the name flag,
// the name) and the thumbnail, redo the read ones; the buttons that use the style are marked for the
// button level. The kept copies go with the record.
TEST_F(StyleStore, LoadingAStyleFileIntoAStyleIsUndoneByValue)
{
    ButtonHeadStyle* style = masterButtons[0];
    auto before = std::make_unique<ButtonHeadStyle>();
    before->name = QStringLiteral("Before");
    before->kind = 1;
    before->holeCount = 2;
    before->width = 10.f;
    style->name = QStringLiteral("Loaded");
    style->kind = 4;
    style->holeCount = 4;
    style->width = 12.f;
    TestStyleButton user, other;
    user.SetStyle(style);
    other.SetStyle(masterButtons[1]);
    Pattern piece;
    pieces.list = {&user, &other, &piece};

    std::vector<std::unique_ptr<ButtonStyleBase>> copies;
    copies.push_back(std::move(before));
    editor.PushBackUndoStack(std::make_unique<UnReChangeButtonStyle>(&editor, std::move(copies),
                                                                     std::vector<ButtonStyleBase*>{style}, true, true));
    UnReFunction& record = *editor.undoStack.back();
    EXPECT_EQ(record.GetSyncLevel(), 5);
    EXPECT_EQ(record.MarkShapesModified(), 5);
    EXPECT_EQ(user.m_ModificationLevel, 5);
    EXPECT_EQ(other.m_ModificationLevel, 0);

    editor.Undo();
    EXPECT_EQ(style->name, QStringLiteral("Before"));
    EXPECT_EQ(style->kind, 1);
    EXPECT_EQ(style->holeCount, 2);
    EXPECT_EQ(style->width, 10.f);
    EXPECT_TRUE(frame.Called("button thumbnail"));
    EXPECT_EQ(frame.page, style);
    editor.Redo();
    EXPECT_EQ(style->name, QStringLiteral("Loaded"));
    EXPECT_EQ(style->holeCount, 4);
    editor.Undo();
    EXPECT_EQ(style->width, 10.f);
    user.SetStyle(nullptr);
    other.SetStyle(nullptr);
}

// A preset applied (no name flag) leaves the name; buttonhole styles ask for level 4 and mark the
// buttonholes of the pieces that use them.
TEST_F(StyleStore, APresetOnAButtonholeStyleKeepsItsName)
{
    ButtonHoleStyle* style = masterHoles[1];
    style->name = QStringLiteral("Mine");
    style->length = 20.f;
    auto before = std::make_unique<ButtonHoleStyle>();
    before->name = QStringLiteral("Other");
    before->length = 15.f;
    Pattern piece;
    TestStyleButtonHole hole;
    hole.SetStyle(style);
    piece.PrintTextures.push_back(&hole);
    pieces.list = {&piece};

    std::vector<std::unique_ptr<ButtonStyleBase>> copies;
    copies.push_back(std::move(before));
    UnReChangeButtonStyle record(&editor, std::move(copies), {style}, false, false);
    EXPECT_EQ(record.MarkShapesModified(), 4);
    EXPECT_EQ(hole.m_ModificationLevel, 4);
    record.Undo(&editor);
    EXPECT_EQ(style->length, 15.f);
    EXPECT_EQ(style->name, QStringLiteral("Mine"));
    EXPECT_TRUE(frame.Called("buttonhole thumbnail"));
    piece.PrintTextures.clear();
    hole.SetStyle(nullptr);
}

TEST_F(StyleStore, DeletingStylesHidesAndShowsThemWithTheirSelection)
{
    ButtonHoleStyle* deleted = masterHoles[1];
    deleted->SetVisible(false);
    editor.PushBackUndoStack(std::make_unique<UnReDeleteButtonStyleList>(
        &editor, std::vector<ButtonHeadStyle*>(), std::vector<ButtonHoleStyle*>{deleted},
        SelectionList{SelectedElement(deleted)}, SelectionList()));
    EXPECT_EQ(frame.page, nullptr);
    editor.Undo();
    EXPECT_TRUE(deleted->IsVisible());
    EXPECT_TRUE(deleted->IsSelected());
    EXPECT_EQ(frame.page, deleted);
    EXPECT_EQ(materials.holeRefreshes, 1);
    EXPECT_EQ(materials.buttonRefreshes, 0);
    editor.Redo();
    EXPECT_FALSE(deleted->IsVisible());
    EXPECT_FALSE(deleted->IsSelected());
    EXPECT_EQ(shownHoles.size(), 2u) << "a deleted style stays listed";
}

// The stack dump names each style record with the base line only.
TEST_F(StyleStore, StyleRecordsPrintTheirClassNameOnly)
{
    editor.PushBackUndoStack(
        std::make_unique<UnReChangeStyle>(&editor, links, 50, std::vector<int>(), std::vector<Element*>()));
    editor.PushBackUndoStack(std::make_unique<UnReSetCurrentButtonStyle>(&editor, links, currentButton, true));
    for (const auto& record : editor.undoStack) {
        QByteArray out;
        record->Print(out);
        EXPECT_TRUE(out.startsWith("O ")) << out.constData();
        EXPECT_EQ(out.count('\n'), 1) << out.constData();
        EXPECT_FALSE(out.contains("Cloth\n")) << out.constData();
    }
}

namespace button_style_records_test {

// Counts the drops of the cloth's simulation data, the drape with them.
class CountingCloth : public IClothSimulation
{
public:
    void ClearSimulationData() override { ++clears; }
    const std::vector<Mesh*>& GetCollisionBodies() const override { return bodies; }
    std::vector<Mesh*> bodies;
    int clears = 0;
};

} // namespace button_style_records_test

// Undoing a preset that a style took keeps the cloth's drape unless a placed item changes size: the
// copies that the record keeps and exchanges through are styles no item uses, and taking a size
// changes no cloth for them.
TEST_F(StyleStore, TheKeptCopiesOfAStyleLeaveTheDrapeUnlessAPlacedItemChangesSize)
{
    button_style_records_test::CountingCloth cloth;
    const ScopedService<IClothSimulation> clothSlot(&cloth);
    ButtonHeadStyle* buttonStyle = masterButtons[0];
    ButtonHoleStyle* holeStyle = masterHoles[0];
    TestStyleButton button;
    button.SetStyle(buttonStyle);
    TestStyleButtonHole hole;
    hole.SetStyle(holeStyle);
    Pattern piece;
    piece.PrintTextures.push_back(&hole);
    pieces.list = {&button, &piece};
    buttonStyle->size = 20.f;
    holeStyle->size = 12.f;

    const struct
    {
        const char* what;
        bool buttons;
        float keptSize;
        bool drapeDropped;
    } cases[] = {
        {"button preset of the same size", true, 20.f, false},
        {"button preset of another size", true, 15.f, true},
        {"buttonhole preset of the same size", false, 12.f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cloth.clears = 0;
        std::vector<std::unique_ptr<ButtonStyleBase>> copies;
        if (c.buttons) {
            copies.push_back(std::make_unique<ButtonHeadStyle>(*buttonStyle, false));
            static_cast<ButtonHeadStyle&>(*copies.back()).size = c.keptSize;
        } else {
            copies.push_back(std::make_unique<ButtonHoleStyle>(*holeStyle));
            static_cast<ButtonHoleStyle&>(*copies.back()).size = c.keptSize;
        }
        EXPECT_EQ(cloth.clears, 0) << "taking the copy for undo";
        ButtonStyleBase* live = c.buttons ? static_cast<ButtonStyleBase*>(buttonStyle) : holeStyle;
        editor.PushBackUndoStack(std::make_unique<UnReChangeButtonStyle>(
            &editor, std::move(copies), std::vector<ButtonStyleBase*>{live}, c.buttons, false));
        editor.Undo();
        editor.Redo();
        EXPECT_EQ(cloth.clears > 0, c.drapeDropped) << cloth.clears;
    }
    EXPECT_FLOAT_EQ(buttonStyle->size, 20.f);
    piece.PrintTextures.clear();
    hole.SetStyle(nullptr);
    button.SetStyle(nullptr);
}
