// The topstitch style page as a person uses it, on styles of the program's style list: the five
// line tabs, the rows of a line page after its stitch type, use flag and number of lines, the
// choices and typed values that change every selected style's line as one undo step, the choices
// that change the styles' multi-stitch sets as a whole, and the preset files opened into the
// selection. Real mouse and key events; screenshots checked.
#include "support/FileDialogAnswer.h"
#include "support/GlTestContext.h"
#include "support/ImageShots.h"
#include "support/NamingDialog.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/seam/IStitchPresetLibrary.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/StitchPropertyWidget.h"
#include "ui/properties/TopStitchStylePropertyWidget.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditColorT.h"
#include "ui/widgets/VLPropertyItem.h"
#include "ui/widgets/VLTabWidget.h"

#include "PropertyTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace TopStitchStylePageTestDetail {

// Runs the style page and its single line pages against a private style list that stands in for
// the program's own during each test. SetUp puts two fresh styles in that list and notes the undo
// position. A test then changes the styles directly, shows a page on them, acts through its
// widgets, and reads back the styles, the page and the number of undo steps. Direct writes to a
// style add no step and do not reach a shown page until SetTargetElements binds it again. The
// editor, the library, the selection and the length unit are global, so TearDown has to put them
// back.
class TopStitchStylePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stitch images become textures, which need a current OpenGL context.
        ASSERT_EQ(gl.MakeCurrent(), "");
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        savedUnit = Library::GetState().lengthUnit;
        // Most expected captions, ranges and values are millimetres, which is what unit 4 gives.
        // The pages read the unit while being built, so it is set before a test can build one.
        Library::GetState().lengthUnit = 4;
        // The presets are global and outlive a test, so they are loaded only while the library has
        // none; later tests reuse what an earlier one loaded.
        if (Library::GetStitchPresets().GetStitchPresetCount() == 0)
            Library::LoadStitchPresetNames();
        if (Library::GetStitchPresets().GetMultiStitchPresetCount() == 0)
            Library::LoadMultiStitchPresetNames();
        Library::DeselectAll();
        previousList = Library::GetTopStitchStyleList();
        // The list is linked to its store before it becomes the program's list and before the
        // first style is added.
        list.SetLinkedLibrary(&store);
        Library::SetTopStitchStyleList(&list);
        first = Add("First");
        second = Add("Second");
        // Taken after both styles exist, so Steps() starts at 0 in each test whatever the editor's
        // history held before.
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        Library::DeselectAll();
        // Pages go while the styles they were bound to and the swapped-in list are still in place.
        page.reset();
        linePage.reset();
        // Undo records made by a test concern styles of this fixture, and the editor lives on
        // after it. They are dropped here so that a later undo cannot reach them.
        editor->RemoveGarmentUndoRecords();
        // The program's list pointer must leave the fixture's list before the fixture is
        // destroyed, as it would dangle otherwise.
        Library::SetTopStitchStyleList(previousList);
        Library::GetState().lengthUnit = savedUnit;
    }
    // Puts a style in both the store and the list, as the two are separate containers. It adds no
    // undo step, so a test may call it after SetUp without shifting Steps().
    TopStitchStyleProperty* Add(const char* name)
    {
        auto* style = new TopStitchStyleProperty;
        style->Initialize(QLatin1String(name));
        store.push_back(style);
        list.push_back(style);
        return style;
    }
    // Looks a line up by its present position. When a page reorders the lines, the same number
    // gives another object, so a test that follows one line through a reorder must keep its
    // address. The style must have a stitch definition with more than the given number of lines.
    static SewingStyleStitchProperty& Line(TopStitchStyleProperty& style, int line)
    {
        return *style.stitchDefinition->m_Stitches[std::size_t(line)];
    }
    // Lines 0 to used - 1 in use, the others not.
    static void UseLines(TopStitchStyleProperty& style, int used)
    {
        for (int line = 0; line < 5; ++line)
            Line(style, line).m_InUse = line < used;
    }
    // Builds a new page each time and binds the styles last, once it is styled, has its stitch
    // images and is on screen. The images need the OpenGL context made current in SetUp.
    void ShowStylePage(const std::vector<Element*>& styles)
    {
        page = std::make_unique<TopStitchStylePropertyWidget>(nullptr);
        page->setStyleSheet(VeliraRuzivodi::PropertyPageStyleSheet());
        for (int line = 0; line < 5; ++line)
            page->GetLinePage(line)->CreateStitchSnapshots();
        ShowActive(*page, QSize(340, 820));
        page->SetTargetElements(styles);
    }
    // Shows one line page without the style page around it. What the style page does in answer to
    // a line page, such as applying a click on the use box, therefore does not happen here.
    void ShowLinePage(int line, const std::vector<Element*>& styles)
    {
        linePage = std::make_unique<StitchPropertyWidget>(nullptr, line, 44);
        linePage->setStyleSheet(VeliraRuzivodi::PropertyPageStyleSheet());
        linePage->CreateStitchSnapshots();
        ShowActive(*linePage, QSize(320, 640));
        linePage->SetTargetElements(styles);
    }
    // Counts undo steps relative to SetUp: a change adds one, an undo takes one off, a redo adds
    // it again. After two changes and two undos it is back at 0.
    int Steps() const { return UndoStackPosition(*editor) - start; }

    // Declared first, so the context is destroyed after all the other members.
    VeliraTest::GlTestContext gl;
    PatternEditor* editor = nullptr;
    // Fixes the theme colours to known ones, so that a screenshot can be searched for kError when
    // a caption should be marked.
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    std::uint32_t savedUnit = 4;
    TopStitchStylePropertyLibrary* previousList = nullptr;
    ElementPointerLibrary<TopStitchStyleProperty> store{true};
    TopStitchStylePropertyLibrary list;
    TopStitchStyleProperty* first = nullptr;
    TopStitchStyleProperty* second = nullptr;
    std::unique_ptr<TopStitchStylePropertyWidget> page;
    std::unique_ptr<StitchPropertyWidget> linePage;
    int start = 0;
};

} // namespace TopStitchStylePageTestDetail

using namespace TopStitchStylePageTestDetail;

// ---- One stitch line --------------------------------------------------------------------------

TEST_F(TopStitchStylePage, RowsFollowTheStitchTypeOfTheFirstLine)
{
    // Pick Stitch has to stay the last case: the loop leaves its type on the line, and the pick
    // interval checks after the loop need the page in that mode.
    const struct
    {
        const char* type;
        bool width;
        bool length;
        bool thread;
        bool space;
        const char* lengthCaption;
        const char* lastLengthItem;
    } cases[] = {
        {"Basic", false, true, true, false, "Length (SPI)", "SPI-20"},
        {"Zigzag", true, true, true, false, "Length (SPI)", "SPI-20"},
        {"ButtonHole", true, false, false, false, "Length (SPI)", "SPI-20"},
        {"Pick Stitch", false, true, true, true, "Length (Pick Interval)", "1/32\""},
    };
    UseLines(*first, 1);
    ShowLinePage(0, {first});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Line(*first, 0).m_TypeName = QLatin1String(c.type);
        // The type was written straight into the line, so the page is bound again to read it and
        // rearrange its rows.
        linePage->SetTargetElements({first});
        // isHidden() tells whether the row itself was hidden. isVisible() would also be false for
        // a shown row inside a closed parent.
        EXPECT_EQ(!linePage->GetStitchWidthRow()->isHidden(), c.width);
        EXPECT_EQ(!linePage->GetLengthRow()->isHidden(), c.length);
        EXPECT_EQ(!linePage->GetThreadThicknessRow()->isHidden(), c.thread);
        EXPECT_EQ(!linePage->GetSpaceRow()->isHidden(), c.space);
        EXPECT_EQ(linePage->GetLengthCombo()->label->text(), QLatin1String(c.lengthCaption));
        QComboBox* length = linePage->GetLengthCombo()->comboBox;
        EXPECT_EQ(length->itemText(length->count() - 1), QString::fromUtf8(c.lastLengthItem));
        EXPECT_EQ(linePage->IsLengthRowInPickMode(), QLatin1String(c.type) == QLatin1String("Pick Stitch"));
    }

    // In pick mode a chosen interval is the pick slot's alone: one step, length and space 6.35 mm.
    ChooseComboItem(linePage->GetLengthCombo()->comboBox, 3);
    // Entry 3 is a quarter inch: 25.4 / 4 = 6.35 mm, written to both the length and the space.
    EXPECT_FLOAT_EQ(Line(*first, 0).m_Length, 6.35f);
    EXPECT_FLOAT_EQ(Line(*first, 0).m_Space, 6.35f);
    EXPECT_EQ(Line(*first, 0).m_PickIntervalIndex, 4) << "stitch files keep the entry plus one";
    EXPECT_EQ(Steps(), 1);
    // Binding again makes the page turn the stored 4 back into entry 3, so the offset of one is
    // checked in both directions.
    linePage->SetTargetElements({first});
    EXPECT_EQ(linePage->GetLengthCombo()->comboBox->currentIndex(), 3) << "the page shows the entry chosen";
}

TEST_F(TopStitchStylePage, AnUnusedLineLeavesOnlyItsUseBoxAndReportsTheClick)
{
    UseLines(*first, 1);
    ShowLinePage(1, {first});
    ASSERT_NE(linePage->GetUseCheckBox(), nullptr);
    EXPECT_FALSE(linePage->GetStitchStyleSection()->isEnabled());
    EXPECT_FALSE(linePage->GetFaceCombo()->comboBox->isEnabled());
    EXPECT_FALSE(linePage->GetNumberOfLinesCombo()->comboBox->isEnabled());
    EXPECT_TRUE(linePage->GetUseCheckBox()->checkBox->isEnabled());
    EXPECT_EQ(linePage->GetUseCheckBox()->checkBox->text(), QStringLiteral("Off"));
    const QImage shot = Grab(linePage.get(), QStringLiteral("stitch-line-unused"));
    // A blank or failed grab would have a single colour; three or more show that something was
    // drawn.
    EXPECT_GE(DistinctColours(shot, shot.rect()), 3);

    QSignalSpy clicked(linePage.get(), &StitchPropertyWidget::ActiveCheckBoxTriggered);
    QCheckBox* box = linePage->GetUseCheckBox()->checkBox;
    // The click goes near the left edge, onto the box itself. The centre of a wide check box can
    // lie beyond its text, where Qt ignores the click.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.front().front().toInt(), 1);
    EXPECT_FALSE(Line(*first, 1).m_InUse) << "the style page applies the click";
    EXPECT_EQ(Steps(), 0);

    // Line 0 has no use box, and a set number of lines counts as used.
    Line(*first, 0).m_InUse = false;
    Line(*first, 0).m_NumberOfLines = 1;
    ShowLinePage(0, {first});
    EXPECT_EQ(linePage->GetUseCheckBox(), nullptr);
    EXPECT_TRUE(linePage->GetStitchStyleSection()->isEnabled());
    EXPECT_TRUE(linePage->GetNumberOfLinesCombo()->comboBox->isEnabled());
}

TEST_F(TopStitchStylePage, TheDistanceRowsOpenForTwoOrMoreLines)
{
    // A stored 10000 means that no number is set and shows as entry 0; the other values show as
    // the entry of the same number. The cases 1 and 2 lie on either side of the point where the
    // distance rows open.
    const struct
    {
        qint32 stored;
        int shown;
        bool open;
    } cases[] = {{10000, 0, false}, {1, 1, false}, {2, 2, true}, {5, 5, true}};
    UseLines(*first, 1);
    ShowLinePage(0, {first});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Line(*first, 0).m_NumberOfLines = c.stored;
        linePage->SetTargetElements({first});
        EXPECT_EQ(linePage->GetNumberOfLinesCombo()->comboBox->currentIndex(), c.shown);
        // Here isVisible() is the right question, because the row opens and closes by its child
        // frame and the page is on screen.
        EXPECT_EQ(linePage->GetNumberOfLinesRow()->ui.childFrame->isVisible(), c.open);
        EXPECT_EQ(linePage->GetDistanceCombo()->comboBox->isEnabled(), c.open);
    }
}

TEST_F(TopStitchStylePage, CaptionsAndRangesTakeTheUnitOfTheirBuild)
{
    // The maximum is 100 mm in each unit. In inches 100 / 25.4 = 3.937 is kept as 3.94, and for
    // unit 1 100 / 304.8 = 0.328 is kept as 0.33; both lie within the tolerance of 0.005.
    const struct
    {
        std::uint32_t unit;
        const char* width;
        const char* length;
        double lengthMaximum;
    } cases[] = {{4, "Stitch Width (mm)", "(Length-mm)", 100.},
                 {2, "Stitch Width (in)", "(Length-in)", 100. / 25.4},
                 {1, "Stitch Width ()", "(Length-)", 100. / 304.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        Library::GetState().lengthUnit = c.unit;
        // Captions and ranges are settled in the constructor, so each unit needs a page of its
        // own, built after the unit is set.
        StitchPropertyWidget built(nullptr, 0, 44);
        EXPECT_EQ(built.GetStitchWidthValue()->label->text(), QLatin1String(c.width));
        EXPECT_EQ(built.GetLengthValue()->label->text(), QLatin1String(c.length));
        // Two decimals: the box keeps the range rounded to them.
        EXPECT_NEAR(built.GetLengthValue()->spinBox->maximum(), c.lengthMaximum, 0.005);
    }
}

// ---- Choices and typed values on every selected style --------------------------------------------

TEST_F(TopStitchStylePage, AFaceChoiceIsOneStepOverEveryStyleAndUndoGivesEachItsOwn)
{
    for (TopStitchStyleProperty* style : {first, second})
        UseLines(*style, 1);
    // The two faces differ on purpose. An undo that remembered one value for the whole selection
    // would give one of the styles the wrong face back.
    Line(*first, 0).SetFace(1);
    Line(*second, 0).SetFace(0);
    ShowLinePage(0, {first, second});
    auto* face = linePage->GetFaceCombo();
    EXPECT_EQ(face->comboBox->currentIndex(), 1) << "the first style's face";
    {
        const QImage shot = Grab(linePage.get(), QStringLiteral("stitch-line-differing-faces"));
        // Text edges are blended with the background, so the search takes colours within a
        // tolerance of 40 and asks for a handful of pixels, not for an exact count.
        EXPECT_GT(PixelsNear(shot, AreaIn(linePage.get(), face->label), kError, 40), 5)
            << "differing faces mark the caption";
    }
    ChooseComboItem(face->comboBox, 2);
    EXPECT_EQ(Line(*first, 0).GetFace(), 2);
    EXPECT_EQ(Line(*second, 0).GetFace(), 2);
    // Two styles changed, yet one step was added: the step belongs to the choice, not to the
    // style.
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_EQ(Line(*first, 0).GetFace(), 1);
    EXPECT_EQ(Line(*second, 0).GetFace(), 0);
    editor->Redo();
    EXPECT_EQ(Line(*first, 0).GetFace(), 2);
    EXPECT_EQ(Line(*second, 0).GetFace(), 2);
}

TEST_F(TopStitchStylePage, LengthAndOffsetChoicesAreUndoneToTheValuesBefore)
{
    for (TopStitchStyleProperty* style : {first, second}) {
        UseLines(*style, 1);
        Line(*style, 0).m_TypeName = QStringLiteral("Basic");
        // Length, space, offset and preset name all start at values that the choices below
        // replace, so each undo has something visible to bring back.
        Line(*style, 0).m_Length = 3.f;
        Line(*style, 0).m_Space = 1.f;
        Line(*style, 0).m_Offset = 2.f;
        Line(*style, 0).m_PresetName = QStringLiteral("Preset");
    }
    ShowLinePage(0, {first, second});

    // SPI-10: 2.54 mm, no space, "Custom".
    ChooseComboItem(linePage->GetLengthCombo()->comboBox, 10);
    for (TopStitchStyleProperty* style : {first, second}) {
        // SPI counts stitches per inch, so SPI-10 gives 25.4 / 10 = 2.54 mm.
        EXPECT_FLOAT_EQ(Line(*style, 0).m_Length, 2.54f);
        EXPECT_FLOAT_EQ(Line(*style, 0).m_Space, 0.f);
        EXPECT_EQ(Line(*style, 0).m_SpiIndex, 10);
        EXPECT_EQ(Line(*style, 0).m_PresetName, QStringLiteral("Custom"));
    }
    EXPECT_EQ(linePage->GetPresetCombo()->comboBox->currentIndex(), 0) << "the preset combo shows Custom";
    // Offset 1/2": 12.7 mm.
    ChooseComboItem(linePage->GetOffsetCombo()->comboBox, 8);
    EXPECT_FLOAT_EQ(Line(*second, 0).m_Offset, 12.7f);
    EXPECT_EQ(Line(*second, 0).m_OffsetIndex, 8);
    // "N/A" only clears the preset.
    ChooseComboItem(linePage->GetOffsetCombo()->comboBox, 0);
    EXPECT_FLOAT_EQ(Line(*second, 0).m_Offset, 12.7f);
    EXPECT_EQ(Line(*second, 0).m_OffsetIndex, 0);
    // The choice of "N/A" is a step too, although it left the offset itself at 12.7 mm.
    EXPECT_EQ(Steps(), 3);

    // Undo runs backwards through the three choices: first "N/A" gives way to entry 8, then the
    // offset returns to 2 mm, and last the length, space and preset name return.
    editor->Undo();
    EXPECT_EQ(Line(*second, 0).m_OffsetIndex, 8);
    editor->Undo();
    EXPECT_FLOAT_EQ(Line(*first, 0).m_Offset, 2.f) << "an offset from no preset comes back";
    EXPECT_FLOAT_EQ(Line(*second, 0).m_Offset, 2.f);
    editor->Undo();
    for (TopStitchStyleProperty* style : {first, second}) {
        EXPECT_FLOAT_EQ(Line(*style, 0).m_Length, 3.f);
        EXPECT_FLOAT_EQ(Line(*style, 0).m_Space, 1.f);
        EXPECT_EQ(Line(*style, 0).m_SpiIndex, 0);
        EXPECT_EQ(Line(*style, 0).m_PresetName, QStringLiteral("Preset"));
    }
}

TEST_F(TopStitchStylePage, ATypedValueIsOneStepThatGivesTheValueBeforeBack)
{
    const struct
    {
        const char* type;
        bool widthIsThread;
    } cases[] = {{"Basic", true}, {"Zigzag", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // This reference is read again after the undo and the redo, so it counts on those steps
        // writing into the same line object and not replacing it.
        SewingStyleStitchProperty& line = Line(*first, 0);
        UseLines(*first, 1);
        line.m_TypeName = QLatin1String(c.type);
        line.m_StitchWidth = 0.3f;
        line.m_ThreadThickness = 0.3f;
        line.m_CottonCountYarn = 7;
        ShowLinePage(0, {first});
        // The redo at the end of a pass leaves its step in place, so the second pass starts from 1
        // and must compare with its own starting count.
        const int before = Steps();
        // The stitch width row shows for zigzag-like stitches only: the thread row stands in.
        auto* row = c.widthIsThread ? linePage->GetThreadThicknessValue() : linePage->GetStitchWidthValue();
        TypeAndCommit(row->spinBox, QStringLiteral("1.5"));
        // Either row ends up in the stitch width. They differ in the yarn count: a typed thread
        // thickness clears it to 0, a typed stitch width leaves it at 7.
        EXPECT_FLOAT_EQ(line.m_StitchWidth, 1.5f);
        EXPECT_EQ(line.m_CottonCountYarn, c.widthIsThread ? 0 : 7);
        EXPECT_EQ(line.m_PresetName, QStringLiteral("Custom"));
        EXPECT_EQ(Steps(), before + 1);
        editor->Undo();
        EXPECT_FLOAT_EQ(line.m_StitchWidth, 0.3f);
        EXPECT_FLOAT_EQ(line.m_ThreadThickness, 0.3f);
        EXPECT_EQ(line.m_CottonCountYarn, 7);
        editor->Redo();
        EXPECT_FLOAT_EQ(line.m_StitchWidth, 1.5f);
    }

    // A typed length clears the SPI and pick choices.
    Line(*first, 0).m_SpiIndex = 4;
    // The SPI choice was written directly, so the page is bound again before the typing; the undo
    // below has to return to 4.
    linePage->SetTargetElements({first});
    TypeAndCommit(linePage->GetLengthValue()->spinBox, QStringLiteral("4"));
    EXPECT_FLOAT_EQ(Line(*first, 0).m_Length, 4.f);
    EXPECT_EQ(Line(*first, 0).m_SpiIndex, 0);
    editor->Undo();
    EXPECT_EQ(Line(*first, 0).m_SpiIndex, 4);

    // A wheel notch in the length box clicked into is a length of the user's too: the SPI choice
    // goes, the line becomes "Custom", and the notch is one step that undo takes back.
    for (TopStitchStyleProperty* style : {first, second}) {
        UseLines(*style, 1);
        Line(*style, 0).m_PresetName = QStringLiteral("Preset");
    }
    linePage->SetTargetElements({first, second});
    ChooseComboItem(linePage->GetLengthCombo()->comboBox, 10);
    // Taken after SPI-10 was chosen, so only the wheel notch is counted. That choice also sets the
    // 2.54 mm the notch starts from.
    const int beforeWheel = Steps();
    VLPropertyItem* lengthRow = linePage->GetLengthRow();
    // The length box can be folded away inside its row. A visible lbClose means the row is folded,
    // and a click on it opens the row; an open row is left alone.
    if (lengthRow->ui.lbClose->isVisible())
        QTest::mouseClick(lengthRow->ui.lbClose, Qt::LeftButton);
    QDoubleSpinBox* length = linePage->GetLengthValue()->spinBox;
    ASSERT_TRUE(QTest::qWaitFor([length] { return length->isVisible(); })) << "the length row opened";
    QTest::mouseClick(length, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([length] { return length->hasFocus(); }));
    // Qt reports one wheel notch as 120. The box steps by 1, so 2.54 becomes 3.54, and both
    // selected styles receive it.
    WheelAsDelivered(length, 120);
    for (TopStitchStyleProperty* style : {first, second}) {
        EXPECT_FLOAT_EQ(Line(*style, 0).m_Length, 3.54f);
        EXPECT_EQ(Line(*style, 0).m_SpiIndex, 0);
        EXPECT_EQ(Line(*style, 0).m_PresetName, QStringLiteral("Custom"));
    }
    // With the SPI index at 0 the combo falls back to its "N/A" entry.
    EXPECT_EQ(linePage->GetLengthCombo()->comboBox->currentText(), QStringLiteral("N/A"));
    EXPECT_EQ(Steps(), beforeWheel + 1);
    editor->Undo();
    for (TopStitchStyleProperty* style : {first, second}) {
        EXPECT_FLOAT_EQ(Line(*style, 0).m_Length, 2.54f);
        EXPECT_EQ(Line(*style, 0).m_SpiIndex, 10);
    }

    // Bound to another style, the first typed value is undone to that style's own value.
    UseLines(*second, 1);
    // 5 differs from the lengths the page has handled so far, so a value remembered from the
    // earlier binding would show up after the undo.
    Line(*second, 0).m_Length = 5.f;
    linePage->SetTargetElements({second});
    TypeAndCommit(linePage->GetLengthValue()->spinBox, QStringLiteral("4"));
    EXPECT_FLOAT_EQ(Line(*second, 0).m_Length, 4.f);
    editor->Undo();
    EXPECT_FLOAT_EQ(Line(*second, 0).m_Length, 5.f);
}

TEST_F(TopStitchStylePage, AStitchPresetKeepsEachLinesNumberOfLinesAndDistance)
{
    ASSERT_GT(Library::GetStitchPresets().GetStitchPresetCount(), 0) << "the stitch presets lie beside the program";
    // Library presets count from 0, while entry 0 of the page's combo is "Custom". Preset 0 is
    // therefore combo entry 1, chosen below.
    const StitchProperty* preset = Library::GetStitchProperty(0);
    ASSERT_NE(preset, nullptr);
    for (TopStitchStyleProperty* style : {first, second})
        UseLines(*style, 1);
    // The first style has its own number and distance and the second has none set (10000). The
    // preset must leave both as they are, so copying it over the whole line would fail here.
    Line(*first, 0).m_NumberOfLines = 3;
    Line(*first, 0).m_Distance = 4.f;
    Line(*second, 0).m_NumberOfLines = 10000;
    Line(*first, 0).m_Length = 9.f;
    ShowLinePage(0, {first, second});
    ChooseComboItem(linePage->GetPresetCombo()->comboBox, 1);
    for (TopStitchStyleProperty* style : {first, second}) {
        EXPECT_EQ(Line(*style, 0).m_TypeName, preset->m_TypeName);
        EXPECT_FLOAT_EQ(Line(*style, 0).m_Length, preset->m_Length);
    }
    EXPECT_EQ(Line(*first, 0).m_NumberOfLines, 3);
    EXPECT_FLOAT_EQ(Line(*first, 0).m_Distance, 4.f);
    EXPECT_EQ(Line(*second, 0).m_NumberOfLines, 10000);
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_FLOAT_EQ(Line(*first, 0).m_Length, 9.f);
}

// ---- The style page ---------------------------------------------------------------------------------

// A line page for a line the style does not have binds its thread rows to no material: none keeps
// the thread of the style shown before, which an edit there would have written into.
TEST_F(TopStitchStylePage, ALineTheStyleDoesNotHaveKeepsNoThreadOfTheStyleBefore)
{
    ShowLinePage(2, {first});
    PageMaterial* thread = linePage->GetMaterialPage();
    ASSERT_TRUE(thread != nullptr && thread->colorControl != nullptr);
    ASSERT_EQ(thread->colorControl->targetElements.size(), 1u) << "the first style's third thread";
    // A reference to the style's own vector, so cutting it really shortens the second style.
    std::vector<SewingStyleStitchProperty*>& lines = second->stitchDefinition->m_Stitches;
    ASSERT_GT(lines.size(), 2u);
    // The vector holds plain pointers, so shrinking it destroys no line. This copy keeps the cut
    // ones reachable until they are put back.
    const std::vector<SewingStyleStitchProperty*> cut(lines.begin() + 2, lines.end());
    lines.resize(2);
    // Runs on every way out of the test, including a failed assertion, so TearDown always meets a
    // style with its full set of lines.
    const auto restore = qScopeGuard([&] { lines.insert(lines.end(), cut.begin(), cut.end()); });

    linePage->SetTargetElements({second});
    EXPECT_TRUE(thread->colorControl->targetElements.empty());
}

TEST_F(TopStitchStylePage, TabsNumberTheLastStylesUsedLines)
{
    // The tab after the used ones shows "+" and can be opened, the ones behind it are blank and
    // closed. So 2 used lines enable 3 tabs and 0 enable 1, while 5 enable 5, as no tab is left
    // for a "+".
    const struct
    {
        int used;
        const char* captions[5];
        int enabled;
    } cases[] = {{5, {"1", "2", "3", "4", "5"}, 5}, {2, {"1", "2", "+", "", ""}, 3}, {0, {"+", "", "", "", ""}, 1}};
    ShowStylePage({first});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.used);
        UseLines(*second, c.used);
        // The first style always uses all five lines, so the captions can match the smaller cases
        // only if they come from the last style selected.
        UseLines(*first, 5);
        page->SetTargetElements({first, second});
        QTabWidget* tabs = page->GetLineTabs()->tabs;
        int enabled = 0;
        for (int line = 0; line < 5; ++line) {
            EXPECT_EQ(tabs->tabText(line), QLatin1String(c.captions[line]));
            enabled += tabs->isTabEnabled(line) ? 1 : 0;
        }
        EXPECT_EQ(enabled, c.enabled);
    }
    // No line in use and the first preset: the tabs are closed for good.
    EXPECT_FALSE(page->GetStitchRow()->ui.childFrame->isVisible());
    // With lbOpen hidden as well, the user is given no handle to open the row.
    EXPECT_FALSE(page->GetStitchRow()->ui.lbOpen->isVisible());
    // Using lines again and binding anew brings the row back, so the closing lasts only as long as
    // the style has no line in use.
    UseLines(*second, 5);
    page->SetTargetElements({first, second});
    EXPECT_TRUE(page->GetStitchRow()->ui.childFrame->isVisible());
    const QImage shot = Grab(page.get(), QStringLiteral("topstitch-style-page"));
    // A grab has physical pixels and the page size is logical, so the two agree only after scaling
    // by the device pixel ratio.
    EXPECT_EQ(shot.size(), page->size() * page->devicePixelRatio());
    EXPECT_GT(PixelsNear(shot, AreaIn(page.get(), page->GetLineTabs()->tabs->tabBar()), QColor(255, 0, 0), 60), 5)
        << "the tab captions are red";
}

TEST_F(TopStitchStylePage, ANumberOfLinesIsOneStepForEveryStyleWithItsPuckering)
{
    for (TopStitchStyleProperty* style : {first, second})
        UseLines(*style, 5);
    ShowStylePage({first, second});
    StitchPropertyWidget* line0 = page->GetLinePage(0);
    ChooseComboItem(line0->GetNumberOfLinesCombo()->comboBox, 3);
    for (TopStitchStyleProperty* style : {first, second}) {
        EXPECT_EQ(Line(*style, 0).m_NumberOfLines, 3);
        // The puckering has its own copy of the number of lines, which must change in the same
        // step as the line.
        EXPECT_EQ(style->stitchDefinition->GetPuckering(0)->m_LineCount, 3);
    }
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(line0->GetDistanceCombo()->comboBox->isEnabled()) << "three lines have a distance";

    // The distance preset 1/4": 6.35 mm, the puckering's distance with it.
    ChooseComboItem(line0->GetDistanceCombo()->comboBox, 4);
    EXPECT_FLOAT_EQ(Line(*second, 0).m_Distance, 6.35f);
    // m_DistanceIndex holds the distance in millimetres here, not the chosen entry 4.
    EXPECT_FLOAT_EQ(second->stitchDefinition->GetPuckering(0)->m_DistanceIndex, 6.35f);
    EXPECT_EQ(Steps(), 2);

    // "0" is stored as not set and gives the puckering no line.
    ChooseComboItem(line0->GetNumberOfLinesCombo()->comboBox, 0);
    // The two places store the same choice differently: the line keeps 10000 for not set, the
    // puckering a plain 0.
    EXPECT_EQ(Line(*first, 0).m_NumberOfLines, 10000);
    EXPECT_EQ(first->stitchDefinition->GetPuckering(0)->m_LineCount, 0);
    editor->Undo();
    editor->Undo();
    editor->Undo();
    for (TopStitchStyleProperty* style : {first, second}) {
        EXPECT_EQ(Line(*style, 0).m_NumberOfLines, 10000);
        // The test never set a distance, so it can only ask that the chosen 6.35 mm is gone.
        EXPECT_NE(Line(*style, 0).m_Distance, 6.35f);
    }
}

TEST_F(TopStitchStylePage, SwitchingALineOnTakesTheFirstPresetAndUsedLinesComeFirst)
{
    ASSERT_GT(Library::GetStitchPresets().GetStitchPresetCount(), 0);
    const StitchProperty* preset = Library::GetStitchProperty(0);
    ASSERT_NE(preset, nullptr);
    // Lines 0, 1 and 3 used; line 2 a "None" stitch.
    UseLines(*first, 2);
    Line(*first, 3).m_InUse = true;
    // Addresses are kept because switching a line off reorders the vector, after which Line(2) and
    // Line(3) name other objects.
    SewingStyleStitchProperty* former2 = &Line(*first, 2);
    SewingStyleStitchProperty* former3 = &Line(*first, 3);
    former2->m_TypeName = QStringLiteral("None");
    ShowStylePage({first});
    page->GetLineTabs()->tabs->setCurrentIndex(2);
    ASSERT_EQ(page->GetCurrentLine(), 2);
    QCheckBox* box = page->GetLinePage(2)->GetUseCheckBox()->checkBox;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    // One click sets the use flag and also replaces the "None" stitch with preset 0, both in the
    // single step checked below.
    EXPECT_TRUE(former2->m_InUse);
    EXPECT_EQ(former2->m_TypeName, preset->m_TypeName);
    EXPECT_EQ(Steps(), 1);

    // Off again: the used lines move up in their order, the line switched off goes after them.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    EXPECT_FALSE(former2->m_InUse);
    // The order 0, 1, 2, 3 becomes 0, 1, 3, 2: the line that is still used moves up into position
    // 2 and the one switched off takes position 3.
    EXPECT_EQ(&Line(*first, 2), former3);
    EXPECT_EQ(&Line(*first, 3), former2);
    EXPECT_EQ(Steps(), 2);
    editor->Undo();
    EXPECT_TRUE(Line(*first, 2).m_InUse);
}

TEST_F(TopStitchStylePage, TheMultiStitchPresetComboAppliesTheLibrarysPreset)
{
    const int presets = Library::GetStitchPresets().GetMultiStitchPresetCount();
    ASSERT_GT(presets, 1) << "the built-in None and the shipped presets";
    // Library preset 1 is the second one. In the combo it is entry 2, because the separator takes
    // entry 1.
    const MultiStitchProperty* second_preset = Library::GetMultiStitchProperty(1);
    ASSERT_NE(second_preset, nullptr);
    ShowStylePage({first, second});
    QComboBox* combo = page->GetPresetCombo()->comboBox;
    EXPECT_TRUE(combo->itemText(1).isEmpty()) << "a separator after the first preset";
    ChooseComboItem(combo, 2);
    for (TopStitchStyleProperty* style : {first, second}) {
        // The index kept in the style is the combo entry, separator included, so it is 2 and not
        // the library's 1.
        EXPECT_EQ(style->stitchDefinition->presetIndex, 2);
        EXPECT_EQ(style->stitchDefinition->presetName, second_preset->presetName);
        EXPECT_EQ(style->name, QString::fromLatin1(style == first ? "First" : "Second")) << "the name stays";
    }
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_EQ(first->stitchDefinition->presetIndex, 0);
}

// ---- Preset files ---------------------------------------------------------------------------------

TEST_F(TopStitchStylePage, PresetFilesOpenIntoEverySelectedStyleAsOneStep)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    UseLines(*first, 3);
    Line(*first, 0).m_Length = 7.f;
    // The name goes into the style file, which lets the later checks tell the two kinds of preset
    // apart: opening a style renames the selected styles, opening a multi-stitch set does not.
    first->name = QStringLiteral("Saved");
    const QString sst = folder.filePath(QStringLiteral("Saved.sst"));
    const QString mstp = folder.filePath(QStringLiteral("Lines.MSTP"));
    ASSERT_TRUE(first->SaveToFile(sst));
    first->stitchDefinition->SaveToFile(mstp);
    ASSERT_TRUE(QFileInfo::exists(mstp));
    first->name = QStringLiteral("First");
    // The first style gets other values once the files are written, so a length of 7 mm found
    // later must come from a file.
    Line(*first, 0).m_Length = 2.f;
    TopStitchStyleProperty* third = Add("Third");
    // The third style covers a selected style that has no stitch set at all; Line() must not be
    // used on it until the load has given it one.
    third->stitchDefinition.reset();

    ShowStylePage({second, third});
    page->LoadMultiStitchPreset(mstp);
    for (TopStitchStyleProperty* style : {second, third}) {
        ASSERT_NE(style->stitchDefinition, nullptr) << "a style without stitches gets a set";
        EXPECT_FLOAT_EQ(Line(*style, 0).m_Length, 7.f);
    }
    EXPECT_EQ(second->name, QStringLiteral("Second")) << "a multi-stitch preset keeps the names";
    EXPECT_EQ(Steps(), 1);

    page->LoadTopStitchStyle(sst);
    EXPECT_EQ(second->name, QStringLiteral("Saved"));
    EXPECT_EQ(third->name, QStringLiteral("Saved"));
    EXPECT_EQ(Steps(), 2);
    editor->Undo();
    EXPECT_EQ(second->name, QStringLiteral("Second"));
    EXPECT_EQ(third->name, QStringLiteral("Third"));
    editor->Undo();
    EXPECT_NE(Line(*second, 0).m_Length, 7.f);
    // The set that the load gave this style stays after both undos; it does not go back to having
    // none.
    ASSERT_NE(third->stitchDefinition, nullptr);

    // A file that cannot be read changes nothing.
    page->LoadTopStitchStyle(folder.filePath(QStringLiteral("missing.sst")));
    // Both earlier steps were undone, so the count stands at 0 before the failed load and must
    // still do so after it.
    EXPECT_EQ(Steps(), 0);
}

TEST_F(TopStitchStylePage, ThePresetButtonsRunTheirDialogsAndKeepTheirFolders)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The program stores folders with a slash at the end, while QTemporaryDir gives the path
    // without one.
    const QString folderPath = folder.path() + QLatin1Char('/');
    // Within this test the name store means these settings and hides the fixture's member of the
    // same name.
    QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
    UseLines(*first, 2);
    Line(*first, 1).m_Length = 6.f;
    ShowStylePage({first});
    {
        // A name without the suffix gets it.
        VeliraTest::NamingDialog dialog(folder.filePath(QStringLiteral("Lines")));
        QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("btnStitchSave")), Qt::LeftButton);
        ASSERT_EQ(dialog.requests.size(), 1u);
        EXPECT_EQ(dialog.requests[0].filter, QStringLiteral("Multi Stitch Preset Files (*.MSTP)"));
    }
    const QString mstp = folder.filePath(QStringLiteral("Lines.MSTP"));
    ASSERT_TRUE(QFileInfo::exists(mstp));
    EXPECT_EQ(store.value(QStringLiteral("CurrentMSTPFilePath")).toString(), folderPath);

    // The set was saved from the first style, so opening it into the second shows that the values
    // travelled through the file.
    page->SetTargetElements({second});
    {
        VeliraTest::FileDialogAnswer answer(mstp);
        QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("btnStitchOpen")), Qt::LeftButton);
        EXPECT_GE(answer.answered, 1);
    }
    EXPECT_FLOAT_EQ(Line(*second, 1).m_Length, 6.f);
    // Only the open is a step; saving before it changed no style and added none.
    EXPECT_EQ(Steps(), 1);

    // The opened style preset's folder is kept under its older kind's key; the opens start where
    // the last style save put its file, which an open leaves as it was.
    const QString sst = folder.filePath(QStringLiteral("Kept.sst"));
    first->name = QStringLiteral("Kept");
    ASSERT_TRUE(first->SaveToFile(sst));
    QTemporaryDir savedTo;
    ASSERT_TRUE(savedTo.isValid());
    const QString savedFolder = savedTo.path() + QLatin1Char('/');
    // The two keys start out different: one names a folder other than that of the file being
    // opened, the other is empty. It then shows which key an open writes and which one it leaves
    // alone.
    store.setValue(QStringLiteral("CurrentSSTFilePath"), savedFolder);
    store.setValue(QStringLiteral("CurrentSEWFilePath"), QString());
    {
        VeliraTest::FileDialogAnswer answer(sst);
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnTopStitchStyleOpen")), Qt::LeftButton);
        EXPECT_GE(answer.answered, 1);
    }
    EXPECT_EQ(second->name, QStringLiteral("Kept"));
    EXPECT_EQ(store.value(QStringLiteral("CurrentSEWFilePath")).toString(), folderPath);
    EXPECT_EQ(Steps(), 2);
    EXPECT_EQ(store.value(QStringLiteral("CurrentSSTFilePath")).toString(), savedFolder);
    {
        VeliraTest::FileDialogAnswer answer(sst);
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnTopStitchStyleOpen")), Qt::LeftButton);
        EXPECT_GE(answer.answered, 1);
        // By now the other key names the folder of the file just opened. Starting in savedTo
        // proves that the dialog takes its folder from the last save.
        EXPECT_EQ(QDir(answer.firstFolder), QDir(savedTo.path()));
    }
    EXPECT_EQ(store.value(QStringLiteral("CurrentSSTFilePath")).toString(), savedFolder);
    // Opening the same file a second time still counts as a step, although the style already has
    // its content.
    EXPECT_EQ(Steps(), 3);

    // Two styles: nothing is saved and the user is told why.
    page->SetTargetElements({first, second});
    VeliraTest::RecordingMessageBoxService boxes;
    VeliraTest::NamingDialog dialog(folder.filePath(QStringLiteral("Never")));
    QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("btnStitchSave")), Qt::LeftButton);
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnTopStitchStyleSave")), Qt::LeftButton);
    EXPECT_TRUE(dialog.requests.empty());
    // One message for each of the two save buttons, and no dialog was asked for a file name before
    // it.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Failed to save due to multiple selections. Only select one item."));
}

TEST_F(TopStitchStylePage, SelectingTheSameFaceSelectsTheVisibleStylesThatSewWithIt)
{
    TopStitchStyleProperty* hidden = Add("Hidden");
    hidden->SetVisible(false);
    // Every line of every style starts on face 0, so face 1 occurs only on the two lines set
    // below.
    for (TopStitchStyleProperty* style : {first, second, hidden})
        for (int line = 0; line < 5; ++line)
            Line(*style, line).SetFace(0);
    // The match lies on the fourth line, so a search that looked only at a style's first line
    // would miss this style.
    Line(*first, 3).SetFace(1);
    Line(*hidden, 0).SetFace(1);
    Line(*second, 0).SetFace(2);
    UseLines(*first, 5);
    UseLines(*second, 1);
    ShowLinePage(3, {first});
    auto* face = linePage->GetFaceCombo();
    ASSERT_EQ(face->comboBox->currentIndex(), 1);
    // Selecting the second style first shows that the command replaces the selection instead of
    // adding to it, and gives the undo a former selection to restore.
    second->Select();
    AnswerContextMenu(true);
    QTest::mouseClick(face, Qt::RightButton, {}, QPoint(5, face->height() / 2));
    EXPECT_TRUE(first->IsSelected());
    EXPECT_FALSE(second->IsSelected());
    EXPECT_FALSE(hidden->IsSelected()) << "hidden styles are not offered";
    EXPECT_FALSE(Line(*first, 3).IsSelected()) << "the stitch line itself is not selected";
    // The direct Select() above added no step; the menu command did, so a change of selection can
    // be undone like an edit.
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_TRUE(second->IsSelected());
    EXPECT_FALSE(first->IsSelected());
}
