// The library's button and buttonhole style lists, driven through the pattern editor that takes
// their undo steps and holds the buttons.
#include "engine/core/Services.h"
#include "engine/library/Library.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/undo/UnReAssignToNewStyle.h"
#include "engine/undo/UnReChangeStyle.h"
#include "engine/undo/UnReDeleteButtonStyleList.h"
#include "support/RecordingMessageBoxService.h"
#include "support/TestButtons.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <memory>
#include <set>

using namespace Velira;
using VeliraTest::RecordingMessageBoxService;

namespace library_button_styles_test {

using VeliraTest::TestButton;
using VeliraTest::TestButtonHole;

// std::unique_ptr skips its deleter when it holds null, so a fopen that failed never reaches
// fclose.
struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Gives an empty File when fopen fails. Tests that write a file and then read it put the writing
// File in a block of its own, so that closing it flushes the bytes before the same path is opened
// again.
File Open(const QString& path, const char* mode)
{
    return File(std::fopen(QFile::encodeName(path).constData(), mode));
}

// The style comes from a plain new and no test deletes it: the caller must add it to one of the
// library's lists, which the fixture's destructor releases.
template <typename Style>
Style* MakeStyle(const QString& name, qint32 kind, float width)
{
    auto* style = new Style;
    style->name = name;
    style->kind = kind;
    style->width = width;
    // Height differs from width (10 gives 5), so a reader that swapped the two fields would be
    // caught by ExpectSameFields.
    style->height = width / 2.f;
    // A button style's model is packed with it and must be readable; these styles have none.
    if constexpr (!std::is_same_v<Style, ButtonHeadStyle>)
        style->sourceFile = name + QStringLiteral(".obj");
    return style;
}

// The program's basic styles, which the default styles and the assign-to-new-style command read.
// Written once into the program folder (the test binary's own folder), atomically, so that test
// processes running side by side read complete files.
void EnsureBasicStyleFiles()
{
    // A file that already exists is kept as it is. After changing a value below, remove the old
    // file from the program folder, or the tests go on reading the former value. The ASSERT macros
    // return only from this helper; the calling test records the failure but runs on.
    const QString folder = GetProgramFolderPath() + QStringLiteral("Preset/Button/");
    QDir().mkpath(folder);
    if (!QFileInfo::exists(folder + QStringLiteral("Basic_Button.btn"))) {
        ButtonHeadStyle basic;
        // Tests below recognise a style read from this file by kind 3, so the two must change
        // together.
        basic.kind = 3;
        basic.width = 11.f;
        basic.holeCount = 2;
        ASSERT_TRUE(basic.SaveToFile(folder + QStringLiteral("Basic_Button.btn")));
    }
    if (!QFileInfo::exists(folder + QStringLiteral("ButtonHole01.bth"))) {
        ButtonHoleStyle basic;
        basic.kind = 1;
        basic.length = 15.f;
        ASSERT_TRUE(basic.SaveToFile(folder + QStringLiteral("ButtonHole01.bth")));
    }
}

// A pattern editor the library holds, a quiet message box service and clean style lists.
struct ButtonStyleFixture : ::testing::Test
{
    ButtonStyleFixture() { PatternEditor::MakeCurrent(&editor); }
    // The order matters. Undo records hold references to styles, so the stack is emptied while the
    // styles still exist, and the styles are released last. All of this runs before the members
    // are destroyed, so the editor is already out of the library's reach when it goes.
    ~ButtonStyleFixture() override
    {
        Library::DeselectAll();
        PatternEditor::MakeCurrent(nullptr);
        editor.undoStack.clear();
        Library::ReleaseButtonStyles();
    }

    RecordingMessageBoxService messages;
    PatternEditor editor;
    QTemporaryDir folder;
};

// Both kinds run the same list code; the checks that follow hold for either.
template <typename Style>
struct KindCalls;

// The general template is only declared, so using it with a type other than the two specialised
// here fails to compile. Each specialisation forwards to the library functions of its kind, which
// lets one templated check drive both.
template <>
struct KindCalls<ButtonHeadStyle>
{
    static QString Suffix() { return QStringLiteral(".btn"); }
    static bool Write(FILE* f, const QString& path, std::set<QString>& files)
    {
        return Library::WriteButtonStyles(f, path, files);
    }
    static bool Read(FILE* f, const QString& folder, std::vector<ButtonHeadStyle*>& out, int& offset, bool merge)
    {
        return Library::ReadButtonStyles(f, folder, 265, out, offset, merge);
    }
    static ButtonStyleLists<ButtonHeadStyle>& Lists() { return Library::ButtonStyles(); }
};

template <>
struct KindCalls<ButtonHoleStyle>
{
    static QString Suffix() { return QStringLiteral(".bth"); }
    static bool Write(FILE* f, const QString& path, std::set<QString>& files)
    {
        return Library::WriteButtonHoleStyles(f, path, files);
    }
    static bool Read(FILE* f, const QString& folder, std::vector<ButtonHoleStyle*>& out, int& offset, bool merge)
    {
        return Library::ReadButtonHoleStyles(f, folder, 265, out, offset, merge);
    }
    static ButtonStyleLists<ButtonHoleStyle>& Lists() { return Library::ButtonHoleStyles(); }
};

// The name is not among the compared fields. Floats are compared exactly, so a value has to come
// through the file bit for bit rather than nearly. EXPECT is used throughout so that one run
// reports each field that differs.
template <typename Style>
void ExpectSameFields(const Style& read, const Style& written)
{
    EXPECT_EQ(read.kind, written.kind);
    EXPECT_EQ(read.width, written.width);
    EXPECT_EQ(read.height, written.height);
    EXPECT_EQ(read.sourceFile, written.sourceFile);
    if constexpr (std::is_same_v<Style, ButtonHeadStyle>) {
        EXPECT_EQ(read.holeCount, written.holeCount);
        EXPECT_EQ(read.holeSpacing, written.holeSpacing);
    } else {
        EXPECT_EQ(read.length, written.length);
        EXPECT_EQ(read.side, written.side);
    }
}

// Fills the fields that only one kind has, with values that depend on i so that two saved styles
// can't be mistaken for each other. For i = 1 a button gets 3 holes with spacing 3.0, and a
// buttonhole gets length 13 and side 1; the remainder keeps side within 0 to 2.
template <typename Style>
void SetOwnFields(Style& style, int i)
{
    if constexpr (std::is_same_v<Style, ButtonHeadStyle>) {
        style.holeCount = 2 + i;
        style.holeSpacing = 1.5f * float(i + 1);
    } else {
        style.length = 12.f + float(i);
        style.side = i % 3;
    }
}

// Puts the style on a placed item of the editor: a button is a piece of its own, a buttonhole a
// graphic of a piece.
struct PlacedItems
{
    // The items are owned here, while editor.patterns holds bare pointers to them. Whoever uses
    // this struct must clear editor.patterns before anything walks that list after the items are
    // gone.
    std::vector<std::unique_ptr<TestButton>> buttons;
    std::vector<std::unique_ptr<TestButtonHole>> holes;
    // One pattern carries all the buttonholes, so it is put into editor.patterns only on the first
    // use; a second entry would list the same piece twice.
    Pattern host;

    void Use(PatternEditor& editor, ButtonHeadStyle* style)
    {
        buttons.push_back(std::make_unique<TestButton>());
        buttons.back()->SetStyle(style);
        editor.patterns.push_back(buttons.back().get());
    }
    void Use(PatternEditor& editor, ButtonHoleStyle* style)
    {
        holes.push_back(std::make_unique<TestButtonHole>());
        holes.back()->SetStyle(style);
        host.PrintTextures.push_back(holes.back().get());
        if (std::find(editor.patterns.begin(), editor.patterns.end(), &host) == editor.patterns.end())
            editor.patterns.push_back(&host);
    }
};

// Runs the full round trip for one kind: fill the lists, write the block, check its raw layout,
// then merge it back into the same lists. A failed ASSERT leaves only this function. The placed
// items die on return, so the caller clears editor.patterns straight afterwards.
template <typename Style>
void SavesVisibleStylesInUseAndReadsThemBack(PatternEditor& editor, const QString& folder)
{
    using Calls = KindCalls<Style>;
    PlacedItems items;
    // A visible and used, B hidden and used, C visible and unused, D visible and used.
    Style* a = MakeStyle<Style>(QStringLiteral("A"), 1, 10.f);
    Style* b = MakeStyle<Style>(QStringLiteral("B"), 2, 20.f);
    Style* c = MakeStyle<Style>(QStringLiteral("C"), 3, 30.f);
    // D sits at list position 3 but is the second style to be saved, which shows whether file
    // numbers count saved styles or list positions.
    Style* d = MakeStyle<Style>(QStringLiteral("D"), 4, 40.f);
    SetOwnFields(*a, 0);
    SetOwnFields(*d, 1);
    for (Style* style : {a, b, c, d})
        Calls::Lists().Add(style, false);
    b->Hide();
    items.Use(editor, a);
    items.Use(editor, b);
    items.Use(editor, d);

    // The name has several dots on purpose: the style files take only the part before the first
    // one, so this garment yields coat_0 and coat_1, not coat.blue_0.
    const QString garment = folder + QStringLiteral("/coat.blue.zpac.tmp");
    std::set<QString> files;
    {
        File out = Open(garment, "wb");
        ASSERT_TRUE(out);
        ASSERT_TRUE(Calls::Write(out.get(), garment, files));
    }
    const QString first = QStringLiteral("coat_0") + Calls::Suffix();
    const QString second = QStringLiteral("coat_1") + Calls::Suffix();
    // The set receives full paths, while the block itself stores bare file names, so a garment
    // folder can be read from another place.
    EXPECT_EQ(files, (std::set<QString>{folder + "/" + first, folder + "/" + second}));
    // The saving list holds the written styles in file order: index 0 is A and index 1 is D. The
    // skipped B and C take no number, so a position in this list is the position stored in the
    // block.
    EXPECT_EQ(Calls::Lists().saving, (std::vector<Style*>{a, d}));
    {
        // Reads the block by hand to pin its layout: a 32-bit count followed by that many strings.
        // Checking only through the library's own reader would miss a change made to writer and
        // reader alike.
        File in = Open(garment, "rb");
        qint32 count = 0;
        QString name0, name1, rest;
        ASSERT_TRUE(BinaryRecord::Read(in.get(), count));
        EXPECT_EQ(count, 2);
        ASSERT_TRUE(ReadString(in.get(), name0) && ReadString(in.get(), name1));
        EXPECT_EQ(name0, first);
        EXPECT_EQ(name1, second);
        EXPECT_FALSE(ReadString(in.get(), rest)) << "the block ends after the names";
    }

    // Merging the block back appends both styles after the four, field by field equal.
    std::vector<Style*> read;
    // Starts at a value the reader can't leave behind by accident. Four styles are in the master
    // list before the merge, so the offset becomes 4, and stored position 0 maps to master
    // position 4 and position 1 to 5.
    int offset = -1;
    File in = Open(garment, "rb");
    ASSERT_TRUE(Calls::Read(in.get(), folder + "/", read, offset, true));
    EXPECT_EQ(offset, 4);
    ASSERT_EQ(read.size(), 2u);
    ASSERT_EQ(Calls::Lists().master.size(), 6u);
    EXPECT_EQ(Calls::Lists().master[4], read[0]);
    ExpectSameFields(*read[0], *a);
    ExpectSameFields(*read[1], *d);
    // A merged style has to reach the shown list as well as the master list, otherwise it would be
    // loaded but not offered to the user.
    EXPECT_EQ(Calls::Lists().shown.back(), read[1]);
}

} // namespace library_button_styles_test

using namespace library_button_styles_test;

TEST_F(ButtonStyleFixture, SavesTheVisibleStylesInUseAndReadsThemBackFieldByField)
{
    {
        SCOPED_TRACE("button styles");
        SavesVisibleStylesInUseAndReadsThemBack<ButtonHeadStyle>(editor, folder.path());
    }
    // The first run's placed items were destroyed when the helper returned, so their pointers have
    // to leave the editor before the second run saves.
    editor.patterns.clear();
    {
        SCOPED_TRACE("buttonhole styles");
        SavesVisibleStylesInUseAndReadsThemBack<ButtonHoleStyle>(editor, folder.path());
    }
    editor.patterns.clear();
    // Neither a complete save nor a complete load may raise a message box.
    EXPECT_TRUE(messages.shown.empty());
}

// Opening a garment (no merge) drops its first style when it equals the scene's first style in
// every value, its name included, which then stands for stored position 0; without master styles
// nothing is dropped.
TEST_F(ButtonStyleFixture, OpeningDropsAFirstStyleEqualToTheFirstMasterStyle)
{
    const QString base = folder.path() + "/";
    // Three files are stored: one with the default name, then two copies of a nameless style of
    // kind 8. The differing kinds make it visible which stored style landed at which position.
    ButtonHeadStyle first;
    first.name = QStringLiteral("Default_Button");
    first.kind = 7;
    first.width = 9.f;
    ButtonHeadStyle other;
    other.kind = 8;
    ASSERT_TRUE(first.SaveToFile(base + "g_0.btn"));
    ASSERT_TRUE(other.SaveToFile(base + "g_1.btn"));
    ASSERT_TRUE(other.SaveToFile(base + "g_2.btn"));
    const QString block = base + "block";
    {
        File out = Open(block, "wb");
        BinaryRecord::Write(out.get(), qint32(3));
        for (const char* name : {"g_0.btn", "g_1.btn", "g_2.btn"})
            WriteString(out.get(), QString::fromLatin1(name));
    }

    // The field added counts the styles handed back to the caller, and masterSize the list
    // afterwards. With an equal first style, one of three is dropped and two join the one present:
    // 2 and 3. With an empty list all three are added: 3 and 3.
    struct Case
    {
        const char* what;
        bool masterHoldsEqualStyle;
        std::size_t added;
        std::size_t masterSize;
    };
    for (const Case& c : {Case{"equal first master style", true, 2, 3}, Case{"empty master list", false, 3, 3}}) {
        SCOPED_TRACE(c.what);
        // Each case starts from empty lists, since a style left by the case before would change
        // the sizes and could itself count as the equal first style.
        Library::ReleaseButtonStyles();
        ButtonHeadStyle* scenesFirst = nullptr;
        if (c.masterHoldsEqualStyle) {
            scenesFirst = MakeStyle<ButtonHeadStyle>(QStringLiteral("Default_Button"), 7, 9.f);
            // MakeStyle set the height to half the width, 4.5. It is overwritten with the stored
            // style's height because a single differing value would keep the stored style from
            // being dropped.
            scenesFirst->height = first.height;
            scenesFirst->sourceFile = first.sourceFile;
            Library::AddButtonStyle(scenesFirst, false);
        }
        std::vector<ButtonHeadStyle*> read;
        int offset = 0;
        File in = Open(block, "rb");
        ASSERT_TRUE(Library::ReadButtonStyles(in.get(), base, 265, read, offset, false));
        // The offset stays 0 in both cases: the scene's own first style fills position 0, so the
        // stored positions 1 and 2 need no shift.
        EXPECT_EQ(offset, 0);
        EXPECT_EQ(read.size(), c.added);
        const ButtonHeadStyleLibrary& master = Library::MasterButtonStyles();
        ASSERT_EQ(master.size(), c.masterSize);
        if (scenesFirst != nullptr) {
            // The scene keeps its own object at position 0, so pointers to it that are already
            // held stay good; an equal copy in its place would fail this check.
            EXPECT_EQ(master[0], scenesFirst);
        }
        // Stored position 2 is master position 2 either way.
        EXPECT_EQ(master[2]->kind, 8);
    }
}

TEST_F(ButtonStyleFixture, DamagedBlocksAreRefusedAsCorrupted)
{
    const QString base = folder.path() + "/";
    ButtonHeadStyle saved;
    // Kind 5 differs from the 0 of an unread style, so following the name with the folder part
    // would show up in the check of read[0] below.
    saved.kind = 5;
    ASSERT_TRUE(saved.SaveToFile(base + "s_0.btn"));
    // A style file outside the garment's folder that a crafted name would reach.
    QDir().mkpath(base + "inner");
    // Each case writes its own bytes. The field accepted is the reader's expected result, and
    // added is how many styles it hands back; a refused block hands back none.
    struct Case
    {
        const char* what;
        std::function<void(FILE*)> write;
        bool accepted;
        std::size_t added;
    };
    const Case cases[] = {
        {"count beyond the bytes", [](FILE* f) { BinaryRecord::Write(f, qint32(1000000)); }, false, 0},
        {"negative count", [](FILE* f) { BinaryRecord::Write(f, qint32(-1)); }, false, 0},
        {"name cut short",
         [](FILE* f) {
             // Announces one name of 50 but supplies only three bytes, so the string can't be
             // completed.
             BinaryRecord::Write(f, qint32(1));
             BinaryRecord::Write(f, qint32(50));
             std::fputs("s_0", f);
         },
         false, 0},
        {"name reaching into another folder keeps its position unread",
         [](FILE* f) {
             // The second name has no file in the inner folder either. Both entries still count,
             // because dropping one would shift the stored positions of the styles after it.
             BinaryRecord::Write(f, qint32(2));
             WriteString(f, QStringLiteral("../s_0.btn"));
             WriteString(f, QStringLiteral("s_0.btn"));
         },
         true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Styles and messages of the previous case are cleared so that the counts checked below
        // belong to this case alone.
        Library::ReleaseButtonStyles();
        messages.shown.clear();
        const QString block = base + "block";
        {
            File out = Open(block, "wb");
            c.write(out.get());
        }
        std::vector<ButtonHeadStyle*> read;
        int offset = 0;
        File in = Open(block, "rb");
        // The folder passed is the inner one, so that "../s_0.btn" points at the readable file
        // saved one level above it.
        EXPECT_EQ(Library::ReadButtonStyles(in.get(), base + "inner/", 265, read, offset, true), c.accepted);
        EXPECT_EQ(read.size(), c.added);
        if (!c.accepted) {
            // A refusal tells the user once, not once for each name or step that failed.
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].request.text, QStringLiteral("Failed to load. Corrupted file."));
        } else {
            ASSERT_EQ(read.size(), 2u);
            EXPECT_EQ(read[0]->kind, 0) << "the name with a folder part is not followed";
        }
    }
}

TEST_F(ButtonStyleFixture, DeletingTheDefaultStyleHidesItAndUndoShowsItAgain)
{
    // The files have to exist before the default style is created, because its values are read
    // from them.
    EnsureBasicStyleFiles();
    Library::CreateDefaultButtonStyle();
    ButtonHeadStyle* defaultStyle = Library::GetDefaultButtonStyle();
    ASSERT_NE(defaultStyle, nullptr);
    EXPECT_EQ(defaultStyle->name, QStringLiteral("Default_Button"));
    EXPECT_TRUE(defaultStyle->isDefaultStyle);
    // No button wears the style and no undo step exists yet, so this single reference comes with
    // its creation. A style added without an undo step starts with none.
    EXPECT_EQ(defaultStyle->referCount, 1u);
    EXPECT_EQ(defaultStyle->kind, 3) << "read from the basic style file";
    ButtonHeadStyle* second = MakeStyle<ButtonHeadStyle>(QStringLiteral("B"), 2, 5.f);
    // Passing true records an undo step and selects the new style; the calls with false elsewhere
    // leave the undo stack alone.
    Library::AddButtonStyle(second, true);
    ASSERT_EQ(editor.undoStack.size(), 1u);
    EXPECT_TRUE(second->IsSelected());

    Library::DeleteButtonStyle(defaultStyle);
    EXPECT_FALSE(defaultStyle->IsVisible());
    // Deleting only hides the style, so its index stays the same in both lists and stored
    // positions that refer to it remain valid.
    EXPECT_EQ(Library::MasterButtonStyles().IndexOf(defaultStyle), 0) << "deleted styles stay listed";
    EXPECT_EQ(Library::ShownButtonStyles().IndexOf(defaultStyle), 0);
    EXPECT_FALSE(second->IsSelected());
    ASSERT_EQ(editor.undoStack.size(), 2u);
    // Undo is called on the record itself rather than through the editor, so the record stays at
    // the back of the stack and the same one can be redone below.
    editor.undoStack.back()->Undo(&editor);
    EXPECT_TRUE(defaultStyle->IsVisible());
    EXPECT_TRUE(second->IsSelected()) << "the selection before comes back";
    editor.undoStack.back()->Redo(&editor);
    EXPECT_FALSE(defaultStyle->IsVisible());
    EXPECT_FALSE(second->IsSelected());

    Library::DeleteButtonStyles({});
    EXPECT_EQ(editor.undoStack.size(), 2u) << "an empty list records nothing";
}

// Adding with undo: undo puts back the shown list as it was, redo shows the style again; the record
// keeps the style alive through a reference.
TEST_F(ButtonStyleFixture, AddingRecordsTheShownListAndTheSelection)
{
    ButtonHoleStyle* a = MakeStyle<ButtonHoleStyle>(QStringLiteral("A"), 1, 3.f);
    ButtonHoleStyle* b = MakeStyle<ButtonHoleStyle>(QStringLiteral("B"), 2, 4.f);
    Library::AddButtonHoleStyle(a, false);
    // With A selected beforehand the record has a former selection to bring back, which the checks
    // after the undo look for.
    a->Select();
    Library::AddButtonHoleStyles({b});
    ASSERT_EQ(editor.undoStack.size(), 1u);
    // Nothing wears B, so the one reference belongs to the undo record.
    EXPECT_EQ(b->referCount, 1u);
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(a->IsSelected());
    editor.undoStack.back()->Undo(&editor);
    EXPECT_EQ(Library::ShownButtonHoleStyles(), (std::vector<ButtonHoleStyle*>{a}));
    // Undo shortens only the shown list. B stays in the master list, which is where redo can still
    // find it.
    EXPECT_EQ(Library::MasterButtonHoleStyles().size(), 2u);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    editor.undoStack.back()->Redo(&editor);
    EXPECT_EQ(Library::ShownButtonHoleStyles(), (std::vector<ButtonHoleStyle*>{a, b}));
    EXPECT_TRUE(b->IsSelected());
    // Dropping the record gives up its reference and the count falls to 0. B itself lives on in
    // the master list until the fixture releases the styles.
    editor.undoStack.clear();
    EXPECT_EQ(b->referCount, 0u);
}

TEST_F(ButtonStyleFixture, AssigningSelectedButtonsToANewStyleRecordsTheirOldPositions)
{
    EnsureBasicStyleFiles();
    // With no button selected the command has to stop before it makes a style or a step; otherwise
    // each idle call would leave an unused style in the list.
    Library::AssignSelectedButtonsToNewStyle();
    EXPECT_TRUE(Library::MasterButtonStyles().empty()) << "nothing selected: no style";
    EXPECT_TRUE(editor.undoStack.empty());

    ButtonHeadStyle* a = MakeStyle<ButtonHeadStyle>(QStringLiteral("A"), 1, 3.f);
    ButtonHeadStyle* b = MakeStyle<ButtonHeadStyle>(QStringLiteral("B"), 2, 3.f);
    Library::AddButtonStyle(a, false);
    Library::AddButtonStyle(b, false);
    // Covers three situations: a selected button with style B, a selected one without any style,
    // and an unselected one that must keep A. The command finds the buttons although this test
    // doesn't put them into editor.patterns.
    TestButton first, second, unselected;
    first.SetStyle(b);
    unselected.SetStyle(a);
    // These buttons have no outline, so they are selected through a mesh vertex.
    first.selectedVertices = {0};
    second.selectedVertices = {0};
    Library::AssignSelectedButtonsToNewStyle();

    ASSERT_EQ(Library::MasterButtonStyles().size(), 3u);
    ButtonHeadStyle* added = Library::MasterButtonStyles()[2];
    EXPECT_EQ(added->kind, 3) << "read from the basic style file";
    EXPECT_EQ(first.style, added);
    EXPECT_EQ(second.style, added);
    EXPECT_EQ(unselected.style, a);
    EXPECT_EQ(added->referCount, 3u) << "two buttons and the undo record";
    EXPECT_EQ(b->referCount, 1u) << "the undo record, which can give it back";
    ASSERT_EQ(editor.undoStack.size(), 1u);
    const auto* record = dynamic_cast<const UnReAssignToNewStyle*>(editor.undoStack.back().get());
    ASSERT_NE(record, nullptr);
    // One entry for each changed button, holding the master position of its former style: B was at
    // 1, and -1 stands for the button that had none.
    EXPECT_EQ(record->GetKeptIndices(), (std::vector<int>{1, -1}));
    EXPECT_EQ(record->GetElementType(), 50);

    editor.undoStack.back()->Undo(&editor);
    EXPECT_EQ(first.style, b);
    // For an entry of -1 undo leaves the button as it is, so it still wears the new style even
    // though that style has left the shown list.
    EXPECT_EQ(second.style, added) << "no style to go back to";
    EXPECT_EQ(Library::ShownButtonStyles(), (std::vector<ButtonHeadStyle*>{a, b}));
    editor.undoStack.back()->Redo(&editor);
    EXPECT_EQ(first.style, added);
    EXPECT_EQ(Library::ShownButtonStyles().size(), 3u);
    // The buttons are locals and are destroyed before the fixture releases the styles, so they let
    // go of their styles while both sides still exist.
    first.SetStyle(nullptr);
    second.SetStyle(nullptr);
    unselected.SetStyle(nullptr);
}

TEST_F(ButtonStyleFixture, PresetsLoadInNameOrderWithoutRegardToCase)
{
    // This is the asset folder the program itself reads, not the temporary one. Its contents are
    // wiped before and after the test, so that foreign presets can't add to the result and these
    // can't leak into other tests.
    const QString presets = GetAssetFolderPath() + QStringLiteral("Materials/Button/Preset/");
    QDir(presets).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(presets));
    // The files are written out of order and with mixed case. A case-sensitive sort would put B
    // before a and give 2, 1, 3 instead of 1, 2, 3. The upper-case ending also has to be
    // recognised as a preset.
    const std::pair<const char*, int> files[] = {{"c.BTN", 3}, {"a.btn", 1}, {"B.btn", 2}};
    for (const auto& [name, kind] : files) {
        ButtonHeadStyle style;
        style.kind = kind;
        ASSERT_TRUE(style.SaveToFile(presets + QString::fromLatin1(name)));
    }
    {
        // An unreadable file among the presets is passed over: it adds no entry, and the three
        // good ones are still loaded.
        QFile broken(presets + QStringLiteral("d.btn"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a style file");
    }
    Library::LoadButtonStylePresets();
    std::vector<int> kinds;
    for (const auto& style : Library::ButtonStyles().presets)
        kinds.push_back(style->kind);
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3}));
    Library::ClearButtonStylePresets();
    EXPECT_TRUE(Library::ButtonStyles().presets.empty());
    QDir(presets).removeRecursively();
}

namespace library_button_styles_test {

// Counts how often the library asks the main window to clear the button style selection.
class ListFrame : public MainFrameBase
{
public:
    void ClearButtonStyleSelection() override { ++forgotten; }
    int forgotten = 0;
};

} // namespace library_button_styles_test

// Deleting selected styles makes the style list forget its current item; the whole list is one
// undo step.
TEST_F(ButtonStyleFixture, DeletingAListHidesEveryStyleInOneStep)
{
    ListFrame frame;
    // Declared after the frame, so it is destroyed first and the registration never outlives the
    // object it points to.
    const ScopedService<MainFrameBase> frameSlot(&frame);
    ButtonHeadStyle* a = MakeStyle<ButtonHeadStyle>(QStringLiteral("A"), 1, 3.f);
    ButtonHeadStyle* b = MakeStyle<ButtonHeadStyle>(QStringLiteral("B"), 2, 3.f);
    Library::AddButtonStyle(a, false);
    Library::AddButtonStyle(b, false);
    b->Select();
    // Only B is selected, so two deletions lead to one call on the frame. Both styles go into a
    // single record in the order given, and one undo brings them back together with B's selection.
    Library::DeleteButtonStyles({a, b});
    EXPECT_FALSE(a->IsVisible());
    EXPECT_FALSE(b->IsVisible());
    EXPECT_EQ(frame.forgotten, 1) << "only the selected style was the list's current item";
    ASSERT_EQ(editor.undoStack.size(), 1u);
    const auto* record = dynamic_cast<const UnReDeleteButtonStyleList*>(editor.undoStack.back().get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetButtonStyles(), (std::vector<ButtonHeadStyle*>{a, b}));
    editor.undoStack.back()->Undo(&editor);
    EXPECT_TRUE(a->IsVisible());
    EXPECT_TRUE(b->IsVisible());
    EXPECT_TRUE(b->IsSelected());
}

namespace library_button_styles_test {

// What the style list and the colorway list are told.
class ColourFrame : public MainFrameBase
{
public:
    void RefreshButtonStyleItem(ButtonHeadStyle* style) override { items.push_back(style); }
    void RefreshColorwayList(bool /*refresh*/) override { ++colorwayLists; }
    // Keeps the styles in the order they were refreshed, so a test can tell which entry was
    // updated and not merely how many.
    std::vector<ButtonHeadStyle*> items;
    int colorwayLists = 0;
};

} // namespace library_button_styles_test

// A colour or picture change of a button style's front material shows in that style's list entry
// and in the colorway list; a material no style wears refreshes nothing.
TEST_F(ButtonStyleFixture, AChangeOfAStylesMaterialRefreshesItsListEntry)
{
    ColourFrame frame;
    const ScopedService<MainFrameBase> frameSlot(&frame);
    ButtonHeadStyle* a = MakeStyle<ButtonHeadStyle>(QStringLiteral("A"), 1, 3.f);
    ButtonHeadStyle* b = MakeStyle<ButtonHeadStyle>(QStringLiteral("B"), 2, 3.f);
    Library::AddButtonStyle(a, false);
    Library::AddButtonStyle(b, false);
    ASSERT_NE(b->GetMaterial(0), nullptr);
    // Each style needs a material of its own; with a shared one a change couldn't be traced to a
    // single list entry.
    ASSERT_NE(b->GetMaterial(0), a->GetMaterial(0));
    // Only the items are cleared here. The colorway count is left alone and must be exactly 1
    // after the first change, so adding the styles must not have refreshed that list.
    frame.items.clear();
    b->GetMaterial(0)->SetDiffuseColor(0.2f, 0.4f, 0.6f);
    EXPECT_EQ(frame.items, std::vector<ButtonHeadStyle*>{b});
    EXPECT_EQ(frame.colorwayLists, 1);
    // Removing a texture counts as a picture change, even though this test never gave the material
    // one.
    a->GetMaterial(0)->RemoveTexture(Texture::kBaseTexture);
    EXPECT_EQ(frame.items, (std::vector<ButtonHeadStyle*>{b, a}));
    EXPECT_EQ(frame.colorwayLists, 2);
    Material loose;
    loose.SetDiffuseColor(0.1f, 0.1f, 0.1f);
    EXPECT_EQ(frame.items.size(), 2u);
    EXPECT_EQ(frame.colorwayLists, 2);
}

// A garment folder the style files cannot be written to: the writer gives up after a bounded number
// of attempts and says so, and the block still names every style so that it reads back whole.
TEST_F(ButtonStyleFixture, UnwritableStyleFilesFailTheSaveButCompleteTheBlock)
{
    PlacedItems items;
    ButtonHeadStyle* a = MakeStyle<ButtonHeadStyle>(QStringLiteral("A"), 1, 3.f);
    ButtonHeadStyle* b = MakeStyle<ButtonHeadStyle>(QStringLiteral("B"), 2, 3.f);
    Library::AddButtonStyle(a, false);
    Library::AddButtonStyle(b, false);
    items.Use(editor, a);
    items.Use(editor, b);
    // The missing folder is never created, so neither style file can be opened for writing. The
    // block itself goes to a folder that exists, which separates the two outcomes.
    const QString missingFolder = folder.path() + QStringLiteral("/missing/garment.zpac.tmp");
    std::set<QString> files;
    const QString block = folder.path() + QStringLiteral("/block");
    {
        File out = Open(block, "wb");
        EXPECT_FALSE(Library::WriteButtonStyles(out.get(), missingFolder, files));
    }
    // The items are destroyed at the end of the test, before the fixture's destructor runs, so the
    // editor must stop pointing at them now.
    editor.patterns.clear();
    // The paths are collected although no file was written. The set therefore lists the names in
    // use and doesn't prove that the files exist.
    EXPECT_EQ(files.size(), 2u);
    File in = Open(block, "rb");
    qint32 count = 0;
    QString first, second;
    ASSERT_TRUE(BinaryRecord::Read(in.get(), count));
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(ReadString(in.get(), first) && ReadString(in.get(), second));
    EXPECT_EQ(second, QStringLiteral("garment_1.btn"));
}

// A purge of the library between edits keeps what the style records can bring back: a deleted
// style nothing uses stays for its record, and a style change finds the former style even after an
// unreferenced style before it left the store.
TEST_F(ButtonStyleFixture, StyleRecordsSurviveAPurgeOfTheStore)
{
    ButtonHeadStyle* a = MakeStyle<ButtonHeadStyle>(QStringLiteral("A"), 1, 3.f);
    ButtonHeadStyle* spare = MakeStyle<ButtonHeadStyle>(QStringLiteral("Spare"), 2, 3.f);
    ButtonHeadStyle* c = MakeStyle<ButtonHeadStyle>(QStringLiteral("C"), 3, 3.f);
    ButtonHeadStyle* hidden = MakeStyle<ButtonHeadStyle>(QStringLiteral("Hidden"), 4, 3.f);
    for (ButtonHeadStyle* style : {a, spare, c, hidden})
        Library::AddButtonStyle(style, false);
    TestButton button;
    // The store positions are A 0, Spare 1, C 2 and Hidden 3. The button keeps A, the style change
    // pushed below keeps C and the deletion record keeps Hidden, which leaves only Spare without a
    // holder.
    button.SetStyle(a);
    // The button had style C (store position 2) and was given A.
    editor.PushBackUndoStack(std::make_unique<UnReChangeStyle>(&editor, Library::GetButtonStyleListLinks(), 50,
                                                               std::vector<int>{2}, std::vector<Element*>{&button}));
    Library::DeleteButtonStyle(hidden);
    ASSERT_EQ(editor.undoStack.size(), 2u);

    // Once Spare is gone C moves from position 2 to 1. A record that looked up its original index
    // 2 would now find Hidden, so it has to keep hold of the style itself.
    Library::PurgeUnreferencedElements();
    EXPECT_EQ(Library::MasterButtonStyles().size(), 3u) << "only the spare style went";
    // Steps come back in reverse order: the first undo shows the deleted style again, the second
    // returns the button to C. The redo that follows repeats only the style change.
    editor.Undo();
    EXPECT_TRUE(hidden->IsVisible());
    editor.Undo();
    EXPECT_EQ(button.style, c);
    editor.Redo();
    EXPECT_EQ(button.style, a);
    button.SetStyle(nullptr);
}

// Giving a style to placed trims changes only those that differ, in one undo step that undo takes
// back (a step is recorded also when none changed); a style dropped beside every trim tells the
// user where it goes.
template <typename Style, typename Item>
void AssignsToTheTrimsThatDiffer(PatternEditor& editor, RecordingMessageBoxService& messages, const char* refusal)
{
    Style* a = MakeStyle<Style>(QStringLiteral("A"), 1, 10.f);
    Style* b = MakeStyle<Style>(QStringLiteral("B"), 2, 20.f);
    for (Style* style : {a, b}) {
        if constexpr (std::is_same_v<Style, ButtonHeadStyle>)
            Library::AddButtonStyle(style, false);
        else
            Library::AddButtonHoleStyle(style, false);
    }
    Item first;
    Item second;
    first.SetStyle(a);
    second.SetStyle(b);
    // Hands both trims over on every call, so leaving out the one that already has the style is up
    // to the editor and not to the test.
    const auto assign = [&](Style* style) {
        if constexpr (std::is_same_v<Style, ButtonHeadStyle>)
            editor.AssignButtonStyle({&first, &second}, style);
        else
            editor.AssignButtonHoleStyle({&first, &second}, style);
    };
    // Counts are taken relative to this value, so the check doesn't depend on what the stack held
    // before.
    const std::size_t records = editor.undoStack.size();
    assign(b);
    EXPECT_EQ(first.style, b);
    EXPECT_EQ(second.style, b);
    ASSERT_EQ(editor.undoStack.size(), records + 1);
    assign(b);
    EXPECT_EQ(editor.undoStack.size(), records + 2) << "a step also when nothing changed";
    // Two undos are needed: the first takes back the step that changed nothing, and the second
    // returns the first trim to A.
    editor.Undo();
    editor.Undo();
    EXPECT_EQ(first.style, a);
    EXPECT_EQ(second.style, b) << "the trim that had the style was left out";

    const std::size_t beforeDrop = editor.undoStack.size();
    // The camera is a local that the editor only points to, so it is set just for the drop and
    // reset before it goes out of scope. The drop point of 5000 lies far beyond the 1000 wide
    // view.
    Camera camera;
    camera.halfWidth = 500.f;
    camera.viewportWidth = 1000;
    editor.camera = &camera;
    if constexpr (std::is_same_v<Style, ButtonHeadStyle>)
        editor.DropButtonStyle(a, {5000.f, 5000.f});
    else
        editor.DropButtonHoleStyle(a, {5000.f, 5000.f});
    editor.camera = nullptr;
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().request.text, QLatin1String(refusal));
    EXPECT_EQ(editor.undoStack.size(), beforeDrop) << "the refused drop records nothing";
    first.SetStyle(nullptr);
    second.SetStyle(nullptr);
}

TEST_F(ButtonStyleFixture, AssigningAButtonStyleChangesTheButtonsThatDifferInOneStep)
{
    AssignsToTheTrimsThatDiffer<ButtonHeadStyle, TestButton>(editor, messages, "Please place on a 3D Button.");
}

TEST_F(ButtonStyleFixture, AssigningAButtonholeStyleChangesTheButtonholesThatDifferInOneStep)
{
    AssignsToTheTrimsThatDiffer<ButtonHoleStyle, TestButtonHole>(editor, messages, "Please place on a 3D Buttonhole.");
}

// One style file loaded into the selected styles (visible ones only) is one undo step: undo puts
// back every style's values, its size included, redo loads them again; a file of the other kind
// changes no value and leaves no step to undo.
TEST_F(ButtonStyleFixture, LoadingAFileIntoTheSelectedStylesIsOneUndoStep)
{
    // Kind 7, 6 holes and spacing 2.5 all differ from what the styles below hold (kinds 1 to 4 and
    // 4 holes), so a field that wasn't loaded or restored stands out.
    ButtonHeadStyle preset;
    preset.kind = 7;
    preset.holeCount = 6;
    preset.holeSpacing = 2.5f;
    const QString file = folder.filePath(QStringLiteral("preset.btn"));
    ASSERT_TRUE(preset.SaveToFile(file));
    ButtonHoleStyle holePreset;
    const QString holeFile = folder.filePath(QStringLiteral("preset.bth"));
    ASSERT_TRUE(holePreset.SaveToFile(holeFile));

    std::vector<ButtonHeadStyle*> made;
    for (int i = 0; i < 4; ++i) {
        ButtonHeadStyle* style = MakeStyle<ButtonHeadStyle>(QString::number(i), i + 1, 10.f);
        // Sizes run 10, 20, 30, 40, one for each style, so undo can't pass by giving every style
        // the same size back.
        style->size = 10.f * float(i + 1);
        style->visible = true;
        Library::AddButtonStyle(style, false);
        made.push_back(style);
    }
    Library::DeselectAll();
    for (int i : {0, 2, 3})
        made[std::size_t(i)]->Select();
    made[3]->Hide();
    // The vector starts with a style that isn't selected, which shows that the call replaces the
    // contents instead of appending. Style 3 is selected but hidden and so is left out, leaving 0
    // and 2.
    std::vector<ButtonHeadStyle*> selected{made[1]};
    Library::ShownButtonStyles().GetSelectedStyles(selected);
    ASSERT_EQ(selected, (std::vector<ButtonHeadStyle*>{made[0], made[2]}));

    ButtonStyleLists<ButtonHeadStyle>::LoadFileIntoStyles(selected, holeFile);
    EXPECT_EQ(editor.undoStack.size(), 0u) << "a file of the other kind leaves no step";
    for (int i : {0, 2}) {
        EXPECT_EQ(made[std::size_t(i)]->kind, i + 1);
        EXPECT_EQ(made[std::size_t(i)]->holeCount, 4);
        EXPECT_EQ(made[std::size_t(i)]->size, 10.f * float(i + 1));
    }
    // The stack is empty here, so this undo must have no effect; a hidden leftover step would
    // alter the values checked next.
    editor.Undo();
    EXPECT_EQ(made[2]->kind, 3);
    EXPECT_EQ(made[2]->size, 30.f);

    ButtonStyleLists<ButtonHeadStyle>::LoadFileIntoStyles(selected, file);
    ASSERT_EQ(editor.undoStack.size(), 1u);
    for (ButtonHeadStyle* style : selected) {
        EXPECT_EQ(style->kind, 7);
        EXPECT_EQ(style->holeCount, 6);
        EXPECT_EQ(style->size, 0.f); // the file's style has neither size nor model
    }
    // Style 1 was neither selected nor passed in, so it keeps its kind of 2.
    EXPECT_EQ(made[1]->kind, 2);
    editor.Undo();
    for (int i : {0, 2}) {
        EXPECT_EQ(made[std::size_t(i)]->kind, i + 1);
        EXPECT_EQ(made[std::size_t(i)]->holeCount, 4);
        EXPECT_EQ(made[std::size_t(i)]->size, 10.f * float(i + 1));
    }
    // After the undo has restored the separate values, redo has to bring the file's values into
    // both styles again; one field is checked on each.
    editor.Redo();
    EXPECT_EQ(made[0]->kind, 7);
    EXPECT_EQ(made[2]->holeSpacing, 2.5f);
}
