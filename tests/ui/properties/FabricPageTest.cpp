// The fabric page and its material sub-pages as a person uses them: the roll width chosen as a
// preset or typed in inches or millimetres, the page's rows by the main window's mode, a colour
// previewed live in the colour dialog and then cancelled or accepted as one undo step, the back
// face's "Use Same Material as Front" check box switching its rows, and the faces' materials reset
// to the defaults with one undo step. Driven with real mouse and key events; the screenshot is
// checked.
#include "support/WidgetShots.h"

#include "engine/core/MainFrameBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditColorT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/widgets/VLColorPalette.h"
#include "ui/widgets/VLPropertyItem.h"
#include "ui/widgets/VLTabWidget.h"

#include "FabricPageFixture.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

using namespace Velira;
using namespace WidgetShots;

namespace FabricPageTestDetail {

class FabricPage : public FabricPageFixture
{
protected:
    static void TypeInto(QAbstractSpinBox* box, const QString& text)
    {
        box->setFocus();
        QTest::mouseDClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

} // namespace FabricPageTestDetail

using namespace FabricPageTestDetail;

TEST_F(FabricPage, RollWidthPresetsAndTypedWidthsSelectEachOther)
{
    Fabric* fabric = AddSelectedFabric("Denim");
    Show({fabric});
    // Outside placement on fabric the roll width row hides; its controls are bound all the same.
    EXPECT_TRUE(page->nameRow->isVisible());
    EXPECT_TRUE(page->materialRow->isVisible());
    EXPECT_TRUE(page->physicalRow->isVisible());
    EXPECT_FALSE(page->rollWidthRow->isVisible());
    page->rollWidthRow->show();
    QTest::qWait(50);

    QComboBox* presets = page->rollWidthControl->comboBox;
    ASSERT_EQ(presets->count(), 7);
    EXPECT_EQ(presets->itemText(4), QStringLiteral("60\""));
    QTest::mouseClick(presets, Qt::LeftButton);
    QAbstractItemView* list = presets->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    list->setCurrentIndex(list->model()->index(4, 0));
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
    EXPECT_FLOAT_EQ(fabric->GetRollWidth(), 1524.f);
    EXPECT_DOUBLE_EQ(page->millimetresControl->spinBox->value(), 1524.0) << "the width follows the preset";

    struct Case
    {
        bool inches;
        const char* text;
        int preset;
        float millimetres;
    };
    const Case cases[] = {
        {false, "1473.2", 3, 1473.2f},
        {false, "1500", 0, 1500.f},
        {true, "60", 4, 1524.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TypeInto((c.inches ? page->inchesControl : page->millimetresControl)->spinBox, QLatin1String(c.text));
        EXPECT_NEAR(fabric->GetRollWidth(), c.millimetres, 0.01f);
        EXPECT_EQ(fabric->GetRollWidthPreset(), c.preset);
        EXPECT_EQ(presets->currentIndex(), c.preset) << "the combo shows the preset of the typed width";
    }
    const int before = Steps();
    editor->Undo();
    EXPECT_FLOAT_EQ(fabric->GetRollWidth(), 1500.f);
    EXPECT_EQ(before, 4) << "each edit is a step of its own";
}

// Through the main window: a selected fabric brings up the fabric page in the property dock.
TEST_F(FabricPage, TheDockShowsTheFabricPageWhoseNameEditRenamesEverySelectedFabricInOneStep)
{
    VeliraRuzivodi window;
    window.resize(1400, 900);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Fabric* first = AddSelectedFabric("Linen");
    Fabric* second = AddSelectedFabric("Wool");
    window.ChangePropertyWidget({first, second}, false);
    auto* shown = qobject_cast<FabricPropertyWidget*>(window.GetPropertyPage(VeliraRuzivodi::PropertyPageFabric));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(window.GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageFabric));
    ASSERT_TRUE(QTest::qWaitFor([shown] { return shown->isVisible(); }));
    {
        const QImage shot = Grab(&window, QStringLiteral("FabricPageInDock"));
        const QImage area = shot.copy(AreaIn(&window, shown));
        std::set<QRgb> colours;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                colours.insert(area.pixel(x, y));
        EXPECT_GT(colours.size(), 8u) << "the page is drawn in the dock";
    }
    QLineEdit* line = shown->nameControl->ui.lineEdit;
    auto* firstBound = static_cast<Fabric*>(shown->GetTargetElements().front());
    EXPECT_EQ(line->text(), firstBound->GetName());
    EXPECT_FALSE(line->isReadOnly());
    // The first click selects the whole name, the typing replaces it, Return moves on.
    QTest::mouseClick(line, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([line] { return line->hasFocus(); }));
    ASSERT_EQ(line->selectedText(), line->text());
    QTest::keyClicks(line, QStringLiteral("Twill"));
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(first->GetName(), QStringLiteral("Twill"));
    EXPECT_EQ(second->GetName(), QStringLiteral("Twill"));
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_EQ(first->GetName(), QStringLiteral("Linen"));
    EXPECT_EQ(second->GetName(), QStringLiteral("Wool"));
    window.ChangePropertyWidget({}, false);
}

// Two fabrics shown together: the page shows the one made first (the lower element id), wherever
// the two lie in memory. The later one is made where a freed fabric lay, below the first.
TEST_F(FabricPage, TwoFabricsShowTheFirstMadeWhereverTheyLie)
{
    // Where a fabric lands depends on what the tests before freed: of sixteen fabrics made one
    // after another, two where the later lies below the first (taking a place freed before) show
    // that the page goes by the order they were made in, not by where they lie.
    std::vector<Fabric*> fabrics;
    std::vector<Fabric*> spacers;
    for (int i = 0; i < 8; ++i) {
        fabrics.push_back(AddSelectedFabric("Fabric"));
        spacers.push_back(new Fabric(QStringLiteral("Spacer"), false));
    }
    // The places the spacers leave between the first fabrics are free for the next ones.
    for (Fabric* spacer : spacers)
        delete spacer;
    for (int i = 0; i < 8; ++i)
        fabrics.push_back(AddSelectedFabric("Fabric"));
    Fabric* made = fabrics[0];
    Fabric* later = fabrics[1];
    for (std::size_t i = 0; i < fabrics.size(); ++i)
        for (std::size_t j = i + 1; j < fabrics.size(); ++j)
            if (std::less<Fabric*>()(fabrics[j], fabrics[i]) && !std::less<Fabric*>()(later, made)) {
                made = fabrics[i];
                later = fabrics[j];
            }
    made->SetName(QStringLiteral("Linen"));
    later->SetName(QStringLiteral("Wool"));
    ASSERT_LT(made->id, later->id);
    ASSERT_LT(static_cast<void*>(later), static_cast<void*>(made)) << "a later fabric lies below an earlier one";
    for (const std::vector<Element*>& given :
         {std::vector<Element*>{made, later}, std::vector<Element*>{later, made}}) {
        Show(given);
        ASSERT_FALSE(page->GetTargetElements().empty());
        EXPECT_EQ(page->GetTargetElements().front(), made);
        EXPECT_EQ(page->nameControl->ui.lineEdit->text(), QStringLiteral("Linen"));
    }
}

TEST_F(FabricPage, ColourDialogPreviewsLiveAndRecordsOneStepFromTheColoursBeforeIt)
{
    Fabric* first = AddSelectedFabric("Red");
    Fabric* second = AddSelectedFabric("Blue");
    first->GetMaterial(0)->SetColor(QColor(200, 0, 0));
    second->GetMaterial(0)->SetColor(QColor(0, 0, 200));
    Show({first, second});
    VLEditColorT<Material>* swatch = page->GetMaterialPage(0)->colorControl;
    ASSERT_NE(swatch, nullptr);
    auto* firstBound = static_cast<Fabric*>(page->GetTargetElements().front());
    EXPECT_EQ(swatch->GetColor(), firstBound->GetMaterial(0)->GetColor()) << "the first bound fabric's colour";
    // A binding is no colour edit: the page relays nothing while it binds.
    QSignalSpy colourEdits(page->GetMaterialPage(0), &PageMaterial::ColorChange);
    page->SetTargetElements({first, second});
    EXPECT_EQ(colourEdits.count(), 0);
    auto read = [&] {
        return std::vector<QColor>{first->GetMaterial(0)->GetColor(), second->GetMaterial(0)->GetColor()};
    };

    std::vector<std::vector<QColor>> seen;
    const QColor green(0, 180, 0), grey(90, 90, 90);
    RunColourDialog(swatch, {green, grey}, false, &seen, read);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::vector<QColor>{green, green})) << "previews reach every material at once";
    EXPECT_EQ(seen[1], (std::vector<QColor>{grey, grey}));
    EXPECT_EQ(read(), (std::vector<QColor>{QColor(200, 0, 0), QColor(0, 0, 200)})) << "cancel puts them back";
    EXPECT_EQ(Steps(), 0);

    seen.clear();
    RunColourDialog(swatch, {grey, green}, true, &seen, read);
    EXPECT_EQ(read(), (std::vector<QColor>{green, green}));
    EXPECT_EQ(Steps(), 1);
    EXPECT_GT(colourEdits.count(), 0) << "the dialog's colours are relayed as colour edits";
    editor->Undo();
    EXPECT_EQ(read(), (std::vector<QColor>{QColor(200, 0, 0), QColor(0, 0, 200)}))
        << "undo gives the colours from before the dialog, not the last preview";
    editor->Redo();
    EXPECT_EQ(read(), (std::vector<QColor>{green, green}));
}

TEST_F(FabricPage, BackTabCheckBoxGivesTheBackItsOwnMaterialAndEnablesItsRows)
{
    Fabric* fabric = AddSelectedFabric("Satin");
    Show({fabric});
    PageMaterial* back = page->GetMaterialPage(1);
    QTabBar* bar = page->tabs->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(page->GetCurrentTab(), 1);
    ASSERT_NE(back->sameAsFrontControl, nullptr);
    QCheckBox* check = back->sameAsFrontControl->checkBox;
    EXPECT_TRUE(check->isChecked());
    EXPECT_FALSE(back->desaturationRow->isEnabled()) << "the back shows the front: its rows are off";
    EXPECT_FALSE(back->colorControl->editable);

    const QImage shot = Grab(page.get(), QStringLiteral("FabricPageBackTab"));
    EXPECT_EQ(shot.size(), page->size());
    // The check box and the tab bar are drawn: more than one colour in each.
    for (QWidget* part : {static_cast<QWidget*>(check), static_cast<QWidget*>(bar)}) {
        const QImage area = shot.copy(AreaIn(page.get(), part));
        std::set<QRgb> colours;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                colours.insert(area.pixel(x, y));
        EXPECT_GT(colours.size(), 2u) << part->metaObject()->className();
    }

    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    EXPECT_TRUE(fabric->useBackFace);
    EXPECT_NE(fabric->GetMaterial(1), fabric->GetMaterial(0));
    EXPECT_FALSE(check->isChecked());
    EXPECT_TRUE(back->desaturationRow->isEnabled());
    EXPECT_TRUE(back->colorControl->editable);
    ASSERT_FALSE(back->GetBoundMaterials().empty());
    EXPECT_EQ(back->GetBoundMaterials().front(), fabric->GetMaterial(1)) << "the page edits the new back material";
    EXPECT_EQ(Steps(), 1);
}

TEST_F(FabricPage, ResetPutsNonDefaultFacesBackWithOneStep)
{
    Fabric* fabric = AddSelectedFabric("Velvet");
    Material* back = fabric->SetFaceInUse(true, 1);
    ASSERT_NE(back, nullptr);
    back->SetColor(QColor(10, 200, 10));
    fabric->GetMaterial(0)->SetColor(QColor(10, 10, 200));
    Show({fabric});
    QTest::mouseClick(page->resetButton, Qt::LeftButton);
    EXPECT_FALSE(fabric->useBackFace);
    EXPECT_EQ(fabric->GetMaterial(1), fabric->GetMaterial(0));
    EXPECT_TRUE(fabric->GetMaterial(0)->IsEqual(Material()));
    EXPECT_EQ(Steps(), 1);

    QTest::mouseClick(page->resetButton, Qt::LeftButton);
    EXPECT_EQ(Steps(), 1) << "nothing left to reset: no step";

    editor->Undo();
    EXPECT_TRUE(fabric->useBackFace);
    EXPECT_EQ(fabric->GetMaterial(1)->GetColor(), QColor(10, 200, 10));
    EXPECT_EQ(fabric->GetMaterial(0)->GetColor(), QColor(10, 10, 200));

    // Redo is the reset again: the back shows the front once more, on the page's Back tab too, and
    // the next undo still gives the back its own colour.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "redo" : "redo after a second undo");
        editor->Redo();
        EXPECT_FALSE(fabric->useBackFace);
        EXPECT_EQ(fabric->GetMaterial(1), fabric->GetMaterial(0));
        EXPECT_TRUE(fabric->GetMaterial(0)->IsEqual(Material()));
        Show({fabric});
        QTabBar* bar = page->tabs->findChild<QTabBar*>();
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        ASSERT_EQ(page->GetCurrentTab(), 1) << "the Back tab";
        PageMaterial* backPage = page->GetMaterialPage(1);
        ASSERT_NE(backPage->sameAsFrontControl, nullptr);
        EXPECT_TRUE(backPage->sameAsFrontControl->checkBox->isChecked()) << "Use Same Material as Front: On";
        editor->Undo();
        EXPECT_TRUE(fabric->useBackFace);
        EXPECT_NE(fabric->GetMaterial(1), fabric->GetMaterial(0));
        EXPECT_EQ(fabric->GetMaterial(1)->GetColor(), QColor(10, 200, 10));
        EXPECT_EQ(fabric->GetMaterial(0)->GetColor(), QColor(10, 10, 200));
    }
}
