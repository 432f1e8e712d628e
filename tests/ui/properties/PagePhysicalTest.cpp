// The physical-property page as a person uses it: a new fabric's twelve parameters on their level
// scales under "Detail", a preset chosen for two fabrics as one undo step that takes both back to
// their own values, a ".PSP" file saved with the Save button and opened again with the Open
// button's real file dialog, an unreadable file refused, and the bond and seam-tape modes finding
// the fabrics of the selected pattern pieces. Driven with real mouse and key events; the
// screenshot is checked.
#include "support/FileDialogAnswer.h"
#include "support/NamingDialog.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"

#include "engine/core/ElementType.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/IFabricHandler.h"
#include "engine/pattern/line/Line.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PagePhysical.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinSliderT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

using namespace Velira;
using namespace WidgetShots;

namespace PagePhysicalTestDetail {

using FabricSlider = VLDoubleSpinSliderT<Fabric, float>;

// The parameter rows in the order the page builds them, after the preset combo.
enum PhysicalRow
{
    // The values are indices into the page's registered controls. Index 0 is the preset combo, so
    // the rows start at 1, and a row added to the page has to be added here at the same place.
    StretchWeftRow = 1,
    StretchWarpRow,
    ShearRow,
    BendingWeftRow,
    BendingWarpRow,
    BucklingRatioWeftRow,
    BucklingRatioWarpRow,
    BucklingStiffnessWeftRow,
    BucklingStiffnessWarpRow,
    DampingRow,
    DensityRow,
    FrictionRow,
    // Comes to 13, the twelve parameters and the preset combo, and is compared with the number of
    // registered controls in Show.
    PhysicalRowCount
};

// Sets two of the values and leaves the others at the record's defaults, so the files written in
// these tests differ in known places.
PatternPhysicalProperty Record(float stretchWeft, float bendingWeft)
{
    PatternPhysicalProperty record;
    record.stretchWeft = stretchWeft;
    record.bendingWeft = bendingWeft;
    return record;
}

// A stretch-weft value written to a file of its own.
QString WriteFile(const QTemporaryDir& folder, const char* name, float stretchWeft)
{
    const QString path = folder.filePath(QLatin1String(name));
    // 2000 is also the bending value of a new fabric, so a fabric that loads this file visibly
    // changes in its stretch alone.
    EXPECT_TRUE(Record(stretchWeft, 2000.f).SaveToFile(path));
    return path;
}

// Prepares a library with two known presets, fabrics that are selected as they are made, and a
// shown page. The page works with two sources: SetTargetElements decides what the rows show, while
// loading and saving a file go by what is selected in the library. Tests that use both have to
// keep the two in step.
class PhysicalPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        // A temporary folder that could not be made would let every later file check fail for the
        // wrong reason.
        ASSERT_TRUE(presets.isValid());
        ASSERT_TRUE(folder.isValid());
        // The preset files name their presets.
        ASSERT_TRUE(Record(50000.f, 500.f).SaveToFile(presets.filePath(QStringLiteral("Cotton.PSP"))));
        ASSERT_TRUE(Record(800000.f, 30000.f).SaveToFile(presets.filePath(QStringLiteral("Denim.PSP"))));
        // The collections are shared by the whole program, so earlier ones are dropped first.
        // Otherwise the exact list of two names checked below would not hold.
        Library::ReleasePresetCollections();
        Library::LoadPhysicalPropertyPresets(presets.path());
        // The order matters too: later tests choose "Denim" by its index 1 and expect a combo with
        // two entries.
        ASSERT_EQ(Fabric::GetPhysicalPresetNames(), (QStringList{QStringLiteral("Cotton"), QStringLiteral("Denim")}));
        Library::DeselectAll();
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        Library::DeselectAll();
        // Gives back the references taken in AddSelectedFabric. This has to come before the purge,
        // so that the test no longer holds the fabrics when the library clears its lists.
        for (Fabric* fabric : added)
            fabric->MinusRefer();
        Library::PurgeFabricsAndMaterials();
        editor->RemoveGarmentUndoRecords();
        Library::ReleasePresetCollections();
    }

    // A fabric of the scene's fabric list, selected, with the test's own reference.
    Fabric* AddSelectedFabric(const char* name)
    {
        auto* fabric = new Fabric(QLatin1String(name), false);
        // This reference is the test's own and is returned in TearDown, which is why the fabric is
        // also noted in added.
        ++fabric->referCount;
        Library::AddFabric(fabric, false);
        fabric->Select();
        added.push_back(fabric);
        return fabric;
    }
    // The caller owns the page and still has to bind it with SetTargetElements if rows are to show
    // something. The mode decides which fabrics the page looks for in the selection: the fabrics
    // themselves, those of bonded shapes or those of seam tapes.
    std::unique_ptr<PagePhysical> Show(int mode)
    {
        auto page = std::make_unique<PagePhysical>(nullptr, mode);
        page->resize(320, 700);
        page->move(40, 20);
        page->show();
        page->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(page.get()));
        // Row indexes the registered controls without a range check, so this count also guards its
        // calls.
        EXPECT_EQ(page->GetRegisteredControls().size(), std::size_t(PhysicalRowCount));
        return page;
    }
    // Reports a failure and returns nullptr when the control at this index is no slider row, for
    // instance after the page's order changed.
    static FabricSlider* Row(const PagePhysical& page, PhysicalRow row)
    {
        auto* control = dynamic_cast<FabricSlider*>(page.GetRegisteredControls()[std::size_t(row)]);
        EXPECT_NE(control, nullptr) << "row " << row;
        return control;
    }
    static QComboBox* Preset(const PagePhysical& page) { return page.GetPresetControl()->comboBox; }
    // Goes through the open list as a person does: click, move to the entry, press Return. The
    // ASSERT lines leave this helper and not the calling test, so a list that never opens is
    // reported but the test goes on.
    static void ChooseItem(QComboBox* combo, int index)
    {
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
        list->setCurrentIndex(list->model()->index(index, 0));
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
    }
    // Finds the button by its object name, so renaming it on the page breaks this at run time and
    // not at compile time.
    static void ClickButton(const PagePhysical& page, const char* name)
    {
        auto* button = page.findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }

    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    // Kept apart from folder, so that files a test saves do not lie among the presets.
    QTemporaryDir presets;
    QTemporaryDir folder;
    std::vector<Fabric*> added;
    int start = 0;
};

} // namespace PagePhysicalTestDetail

using namespace PagePhysicalTestDetail;

TEST_F(PhysicalPage, ANewFabricShowsItsTwelveParametersOnTheirLevelsUnderTheFoldedDetail)
{
    Fabric* fabric = AddSelectedFabric("Plain");
    std::unique_ptr<PagePhysical> page = Show(PagePhysical::FabricMode);
    page->SetTargetElements({fabric});
    EXPECT_EQ(Preset(*page)->count(), 2);
    EXPECT_EQ(Preset(*page)->currentIndex(), -1) << "\"Default\" is none of the presets";
    EXPECT_FALSE(Row(*page, StretchWeftRow)->isVisible()) << "the detail starts folded";

    VLPropertyItem* detail = page->GetDetailItem();
    ASSERT_TRUE(detail->ui.lbClose->isVisible());
    // lbClose is the label visible while the detail is folded, and clicking it opens the detail.
    QTest::mouseClick(detail->ui.lbClose, Qt::LeftButton);
    struct Case
    {
        PhysicalRow row;
        const char* caption;
        int level;
        const char* text;
    };
    // The level is the position on the row's own scale and the text the real value. The scales
    // differ: 100000 lies at level 27 for stretch and 10000 at level 9 for shear. The buckling
    // rows and friction count in hundredths, so 0.80 is level 80 and 0.03 level 3.
    const Case cases[] = {
        {StretchWeftRow, "Stretch-Weft", 27, "100000"},
        {StretchWarpRow, "Stretch-Warp", 27, "100000"},
        {ShearRow, "Shear", 9, "10000"},
        {BendingWeftRow, "Bending-Weft", 38, "2000"},
        {BendingWarpRow, "Bending-Warp", 38, "2000"},
        {BucklingRatioWeftRow, "Buckling Ratio-Weft", 80, "0.80"},
        {BucklingRatioWarpRow, "Buckling Ratio-Warp", 80, "0.80"},
        {BucklingStiffnessWeftRow, "Buckling Stiffness-Weft", 80, "0.80"},
        {BucklingStiffnessWarpRow, "Buckling Stiffness-Warp", 80, "0.80"},
        {DampingRow, "Internal Damping", 1, "0.000100"},
        {DensityRow, "Density", 27, "0.000300"},
        {FrictionRow, "Friction Coefficient", 3, "0.03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        FabricSlider* control = Row(*page, c.row);
        EXPECT_TRUE(control->isVisible());
        EXPECT_EQ(control->lbPropertyName->text(), QLatin1String(c.caption));
        // The slider and the spin box both carry the level and must agree; the real value stands
        // in lineReal alone.
        EXPECT_EQ(control->hSlider->value(), c.level);
        EXPECT_EQ(control->spinBox->value(), c.level);
        EXPECT_EQ(control->lineReal->text(), QLatin1String(c.text));
    }
    EXPECT_EQ(Row(*page, StretchWeftRow)->lbPropertyScale->text(), QStringLiteral("Stiffness (g/s2)"));
    EXPECT_EQ(Row(*page, DensityRow)->lbPropertyScale->text(), QStringLiteral("(g/mm2)"));
    // Binding the page and opening the detail record nothing.
    EXPECT_EQ(Steps(), 0);

    QTest::mouseClick(Row(*page, DensityRow)->lbOpen, Qt::LeftButton);
    const QImage shot = Grab(page.get(), QStringLiteral("physical-property-page"));
    ASSERT_EQ(shot.size(), page->size());
    EXPECT_GT(DistinctColours(shot, AreaIn(page.get(), page->GetPresetRow())), 2);
    EXPECT_GT(DistinctColours(shot, AreaIn(page.get(), Row(*page, FrictionRow)->hSlider)), 1);
    EXPECT_GT(PixelsNear(shot, AreaIn(page.get(), Row(*page, ShearRow)->lbPropertyName), kNormal, 40), 5);

    // Another kind first: the page stays, the rows keep their fabric.
    Pattern owner{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}}};
    Shape2D* shape = AddInternalShape(owner, {{10, 10}, {40, 10}, {40, 40}});
    page->SetTargetElements({shape, fabric});
    EXPECT_TRUE(page->isVisible());
    // The shape is first in the selection but is no Fabric, so the row drops it and keeps the
    // fabric alone.
    EXPECT_EQ(Row(*page, ShearRow)->targetElements, (std::vector<Element*>{fabric}));
    EXPECT_TRUE(Row(*page, ShearRow)->isVisible());

    // Without any target the whole page hides, not just its rows.
    page->SetTargetElements({});
    EXPECT_FALSE(page->isVisible());
}

TEST_F(PhysicalPage, AChosenPresetIsOneStepThatUndoesToEachFabricsOwnValues)
{
    Fabric* first = AddSelectedFabric("First");
    Fabric* second = AddSelectedFabric("Second");
    // The second fabric keeps 100000, so the two differ in this value and the caption takes the
    // error colour.
    first->SetStretchWeft(123456.f);
    std::unique_ptr<PagePhysical> page = Show(PagePhysical::FabricMode);
    page->SetTargetElements({first, second});
    QTest::mouseClick(page->GetDetailItem()->ui.lbClose, Qt::LeftButton);
    EXPECT_EQ(Row(*page, StretchWeftRow)->lbPropertyName->styleSheet(),
              QStringLiteral("QLabel { color: %1;}").arg(kError.name()));

    // Index 1 is "Denim", whose file holds a stretch of 800000 and a bending of 30000.
    ChooseItem(Preset(*page), 1);
    for (const Fabric* fabric : {first, second}) {
        EXPECT_FLOAT_EQ(fabric->GetStretchWeft(), 800000.f);
        EXPECT_FLOAT_EQ(fabric->GetBendingWeft(), 30000.f);
        EXPECT_EQ(fabric->physical.name, QStringLiteral("Denim"));
    }
    // Two fabrics changed by one choice make one undo step.
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Preset(*page)->currentText(), QStringLiteral("Denim"));
    EXPECT_EQ(Row(*page, StretchWeftRow)->lineReal->text(), QStringLiteral("800000")) << "every row shows it";
    // The texts are compared character by character. The page writes "color :" with a space for
    // the normal colour and "color:" without one for the error colour, so keep both spellings as
    // they are.
    EXPECT_EQ(Row(*page, StretchWeftRow)->lbPropertyName->styleSheet(),
              QStringLiteral("QLabel { color : %1;}").arg(kNormal.name()));

    // Editing one parameter keeps the preset shown.
    Row(*page, BendingWeftRow)->spinBox->setFocus();
    // One key press moves the row by one level and records a step of its own, on top of the
    // preset's.
    QTest::keyClick(Row(*page, BendingWeftRow)->spinBox, Qt::Key_Up);
    EXPECT_EQ(Preset(*page)->currentText(), QStringLiteral("Denim"));

    // The first Undo takes back the key press, the second the preset. Each fabric then has its own
    // old stretch again, 123456 and 100000, not a common one.
    editor->Undo();
    editor->Undo();
    EXPECT_FLOAT_EQ(first->GetStretchWeft(), 123456.f);
    EXPECT_FLOAT_EQ(second->GetStretchWeft(), 100000.f);
    EXPECT_FLOAT_EQ(first->GetBendingWeft(), 2000.f);
    // The preset's name belongs to the recorded values and goes back with them.
    EXPECT_EQ(first->physical.name, QStringLiteral("Default"));
    // Repeats the preset only; the later key press stays undone.
    editor->Redo();
    EXPECT_FLOAT_EQ(first->GetStretchWeft(), 800000.f);
}

TEST_F(PhysicalPage, ASavedFileOpensBackIntoTheFirstSelectedFabricOnly)
{
    Fabric* first = AddSelectedFabric("First");
    Fabric* second = AddSelectedFabric("Second");
    // Both values differ from those of a new fabric, so finding them again later proves that they
    // came from the file.
    first->SetBendingWeft(5000.f);
    first->SetDensity(0.0007f);
    std::unique_ptr<PagePhysical> page = Show(PagePhysical::FabricMode);
    page->SetTargetElements({first, second});
    {
        // The dialog is answered with "Mine", without a suffix, and has to be in place before the
        // click asks for a name.
        VeliraTest::NamingDialog dialog(folder.filePath(QStringLiteral("Mine")));
        ClickButton(*page, "btnPhysicalSave");
        ASSERT_EQ(dialog.requests.size(), 1u);
        EXPECT_EQ(dialog.requests[0].filter, QStringLiteral("Physical Property Files (*.PSP)"));
        EXPECT_EQ(dialog.requests[0].caption, QStringLiteral("Save File"));
    }
    const QString saved = folder.filePath(QStringLiteral("Mine.PSP"));
    ASSERT_TRUE(QFileInfo::exists(saved)) << "the suffix is appended";
    QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
    // The folder of the last file is remembered with a slash at its end, and GetDefaultFolderPath
    // gives the same text back.
    EXPECT_EQ(store.value(QStringLiteral("CurrentPSPFilePath")).toString(), folder.path() + QLatin1Char('/'));
    EXPECT_EQ(GetDefaultFolderPath(PathKindId::PhysicalProperty), folder.path() + QLatin1Char('/'));

    // The first fabric goes back to the defaults and the second gets 100, a number found neither
    // there nor in the file. What each fabric holds after loading then tells whether the file
    // reached it.
    first->SetPhysicalProperty(PatternPhysicalProperty());
    second->SetBendingWeft(100.f);
    {
        // The Open button's file dialog answered with the saved file.
        VeliraTest::FileDialogAnswer answer(saved);
        ClickButton(*page, "btnPhysicalOpen");
        // Makes sure that a dialog really appeared and was answered, and that the button did not
        // load the file some other way.
        EXPECT_GE(answer.answered, 1);
    }
    EXPECT_FLOAT_EQ(first->GetBendingWeft(), 5000.f);
    EXPECT_FLOAT_EQ(first->GetDensity(), 0.0007f);
    // The name comes from the file name without its suffix, as it does for the presets.
    EXPECT_EQ(first->physical.name, QStringLiteral("Mine"));
    EXPECT_FLOAT_EQ(second->GetBendingWeft(), 100.f) << "only the first selected fabric takes the file";
    EXPECT_EQ(Steps(), 0) << "a loaded file is no undo step";
    // The rows show the first fabric's values, marked as differing.
    EXPECT_EQ(Row(*page, BendingWeftRow)->lineReal->text(), QStringLiteral("5000"));
    // The first fabric now has 5000 and the second 100, hence the error colour.
    EXPECT_EQ(Row(*page, BendingWeftRow)->lbPropertyName->styleSheet(),
              QStringLiteral("QLabel { color: %1;}").arg(kError.name()));
    // "Mine" is not one of the two presets, so the combo shows no entry.
    EXPECT_EQ(Preset(*page)->currentIndex(), -1);
}

TEST_F(PhysicalPage, AnUnreadableFileOrAFailedSaveIsSaidAndNoSelectedFabricChangesNothing)
{
    Fabric* fabric = AddSelectedFabric("Kept");
    // A new fabric has 10000 here. With 20000 the check notices both a file that was partly taken
    // over and a reset to the defaults.
    fabric->SetShear(20000.f);
    std::unique_ptr<PagePhysical> page = Show(PagePhysical::FabricMode);
    page->SetTargetElements({fabric});
    const QString broken = folder.filePath(QStringLiteral("Broken.PSP"));
    {
        // The block closes the file at its end, so the text is on the disk before the page reads
        // it.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a physical property");
    }
    // Collects the messages for the rest of the test without showing them. The list is never
    // cleared, so the expected counts grow from 1 to 2 and then stay.
    VeliraTest::RecordingMessageBoxService boxes;
    page->LoadPhysicalPropertyFile(broken);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Failed to load. Corrupted file."));
    EXPECT_FLOAT_EQ(fabric->GetShear(), 20000.f) << "the fabric keeps its values";

    // A file that cannot be written is said so, with why, and leaves nothing behind.
    const QString unwritable = folder.filePath(QStringLiteral("missing/Out.PSP"));
    page->SavePhysicalPropertyFile(unwritable);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].request.text,
              QStringLiteral("Failed to save the file.\nThe file could not be created: No such file or directory"));
    EXPECT_FALSE(QFileInfo::exists(unwritable));

    // Nothing selected: nothing is read and nothing written.
    Library::DeselectAll();
    // The page still has the fabric as its target, but nothing is selected in the library. The
    // stretch stays at 100000 and not the file's 300000, because loading goes by the selection.
    const QString good = WriteFile(folder, "Good.PSP", 300000.f);
    page->LoadPhysicalPropertyFile(good);
    EXPECT_FLOAT_EQ(fabric->GetStretchWeft(), 100000.f);
    const QString none = folder.filePath(QStringLiteral("None.PSP"));
    page->SavePhysicalPropertyFile(none);
    EXPECT_FALSE(QFileInfo::exists(none));
    // Loading and saving with nothing selected are silent: no third message was added.
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(PhysicalPage, BondAndSeamTapeModesFindTheFabricsOfTheSelectedPieces)
{
    Pattern piece{std::vector<vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
    Pattern twin{std::vector<vec2>{{0, 0}, {-100, 0}, {-100, 100}, {0, 100}}};
    piece.SetTwin(&twin);
    // Taping the same line on both pieces gives two separate tape fabrics, so the test can tell
    // whether the twin's was reached.
    for (Pattern* p : {&piece, &twin})
        p->m_LineList[1]->SetSeamTaping(true);
    Fabric* tape = piece.m_LineList[1]->m_SeamTapeFabric;
    Fabric* twinTape = twin.m_LineList[1]->m_SeamTapeFabric;
    ASSERT_NE(tape, nullptr);
    ASSERT_NE(twinTape, nullptr);
    Shape2D* bonded = AddInternalShape(piece, {{10, 10}, {40, 10}, {40, 40}});
    auto* handler = Services::Get<IFabricHandler>();
    ASSERT_NE(handler, nullptr);
    // The values are copied from a plain new Fabric, so the bond starts with a stretch of 100000.
    bonded->m_Fabric = handler->CopyPhysicalValues(nullptr, Fabric());
    Fabric* bond = bonded->GetOwnFabric();
    ASSERT_NE(bond, nullptr);
    bonded->Select();
    piece.m_LineList[1]->Select();
    const std::vector<Element*> selection = Selected();
    ASSERT_FALSE(selection.empty());
    // The shape was selected before the line, yet the outline line comes first. The save below
    // depends on this, since it writes the fabric of the first fitting element.
    ASSERT_EQ(selection.front()->type, ElementType::PatternOutline);

    // Saving with a selected taped line writes the tape fabric, even for the bond mode.
    std::unique_ptr<PagePhysical> bondPage = Show(PagePhysical::BondMode);
    bondPage->SetTargetElements(selection);
    const QString saved = folder.filePath(QStringLiteral("Tape.PSP"));
    bondPage->SavePhysicalPropertyFile(saved);
    PatternPhysicalProperty read;
    ASSERT_TRUE(read.LoadFromFile(saved));
    EXPECT_FLOAT_EQ(read.stretchWeft, tape->GetStretchWeft());
    // The tape and the bond have different stretch values. Without that the check above could not
    // tell which of the two was written.
    EXPECT_NE(read.stretchWeft, bond->GetStretchWeft());

    // Loading: the seam-tape mode gives the tape fabrics of the piece and its twin the file, the
    // bond mode the bonded region's own fabric.
    const QString file = WriteFile(folder, "Strong.PSP", 777000.f);
    std::unique_ptr<PagePhysical> tapePage = Show(PagePhysical::SeamTapeMode);
    // This page was never given targets; it finds the tapes from the library's selection. The
    // twin's line is not selected and is reached through the piece's twin.
    tapePage->LoadPhysicalPropertyFile(file);
    EXPECT_FLOAT_EQ(tape->GetStretchWeft(), 777000.f);
    EXPECT_FLOAT_EQ(twinTape->GetStretchWeft(), 777000.f);
    EXPECT_FLOAT_EQ(bond->GetStretchWeft(), 100000.f);
    // 555000 is used nowhere else, so each fabric's value shows which page wrote it last.
    bondPage->LoadPhysicalPropertyFile(WriteFile(folder, "Stiff.PSP", 555000.f));
    EXPECT_FLOAT_EQ(bond->GetStretchWeft(), 555000.f);
    EXPECT_FLOAT_EQ(tape->GetStretchWeft(), 777000.f);

    // A piece whose only selected internal shape is a hole gives the bond mode nothing.
    Library::DeselectAll();
    Pattern holed{std::vector<vec2>{{200, 0}, {300, 0}, {300, 100}, {200, 100}}};
    Shape2D* hole = AddInternalShape(holed, {{210, 10}, {240, 10}, {240, 40}});
    hole->m_IsHole = true;
    hole->Select();
    // Loads the file with 777000. The bond keeps 555000 because its shape is no longer selected
    // and the selected hole leads to no fabric.
    bondPage->LoadPhysicalPropertyFile(file);
    EXPECT_FLOAT_EQ(bond->GetStretchWeft(), 555000.f);
    // Locals are destroyed in reverse order, so the twin goes before the piece. Cutting the link
    // first keeps the piece from pointing at a destroyed twin.
    piece.SetTwin(nullptr);
}
