// Rows of the property dock reached as a person reaches them on the started program: the pattern
// page's Bond/Skive rows for a piece drawn and picked in the 2D window, and the stitch style page's
// thread rows (type, cotton count, ply, tex) and thread material rows (colour, stitch image) for a
// style picked in the object browser's stitch style list. Real mouse and key events; screenshots
// checked.
#include "StartedProgram.h"

#include "../properties/PropertyTestSupport.h"
#include "MainWindowScreen.h"
#include "engine/avatar/Avatar.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/ElementIdMap.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/shape/Shape2DPropertyCallbacks.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/StitchChoiceLists.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "support/ImageShots.h"
#include "support/ShippedAssets.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/ButtonStyleItemWidget.h"
#include "ui/dialogs/ButtonStyleListWidget.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/mainwindow/ObjectBrowserDockWidget.h"
#include "ui/properties/ArrangementPropertyWidget.h"
#include "ui/properties/ButtonStylePropertyWidget.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/PagePhysical.h"
#include "ui/properties/PagePuckering.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/properties/PrintTexturePropertyWidget.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/StitchPropertyWidget.h"
#include "ui/properties/TopStitchStylePropertyWidget.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditColorT.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/properties/VLSpinboxT.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLElementList.h"
#include "ui/widgets/VLListItemWidget.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <cmath>
#include <functional>
#include <map>
#include <typeinfo>

namespace property_rows_in_window_test {

using namespace Velira;
using started_program::Inside;

QString CaptionOf(QWidget* box);

// The Arrangement BV rows of a volume the 3D window shows, picked with a click there.
struct VolumeRows
{
    PropertyEditorWidget* page = nullptr;
    Pan* volume = nullptr;
    QComboBox* joint = nullptr;       // "Joint Name 1"
    QDoubleSpinBox* height = nullptr; // "Height (mm)"
};

class PropertyRowsInWindow : public started_program::StartedProgram
{
protected:
    // A right click on the widget (a row's caption or box) and "Select All with Same Property" taken
    // in the menu that opens: what the menus the click opened offered first.
    static std::string ChooseSelectAllWithSameProperty(QWidget* on)
    {
        const QString selectAll = QStringLiteral("Select All with Same Property");
        return VeliraTest::RightClickMenus(on, on->rect().center(), [&](QMenu* menu) {
            QAction* entry = menu->actions().front();
            if (entry->text() == selectAll)
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
        });
    }
    // A new garment's piece drawn with the rectangle tool and picked with the transform tool.
    void DrawPickedPiece(Pattern*& piece)
    {
        StartWithNewGarment();
        const int w = sheet->width(), h = sheet->height();
        DrawRectangle(QPoint(w / 3, h / 3), QPoint(w * 2 / 3, h * 2 / 3));
        ASSERT_EQ(editor->patterns.size(), 1u);
        piece = editor->patterns.front();
        ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_TransformShape));
        const QPoint at = OnSheet(Inside(*piece));
        VeliraTest::PointAt(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_TRUE(piece->IsSelected());
    }
    // The program started on the shipped project, whose avatar the volumes lie between, the volumes
    // shown (Display > Avatar > Show Bounding Volumes) and one of them clicked in the 3D window.
    void PickShownVolume(VolumeRows& rows)
    {
        ASSERT_TRUE(VeliraTest::InstallShippedAssets());
        Start({});
        rows.page = qobject_cast<PropertyEditorWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageGeneral));
        ASSERT_NE(rows.page, nullptr);
        // Shown, whatever the switch was left at.
        if (!window->ui.action_ShowPan->isChecked())
            MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ShowPan);
        ASSERT_TRUE(window->ui.action_ShowPan->isChecked());
        QWidget* stage = window->view3DWidget;
        const Pan* shown = nullptr;
        for (const Pan* volume : Library::CurrentPans())
            if (volume != nullptr && stage->rect().adjusted(20, 20, -20, -20).contains(OnStage(volume->GetPosition())))
                shown = volume;
        ASSERT_NE(shown, nullptr) << "the 3D window shows a volume";
        const QPoint at = OnStage(shown->GetPosition());
        VeliraTest::PointAt(stage, at);
        QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, at);
        PropertyEditorWidget* page = rows.page;
        ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible() && page->arrangementBVSection->isVisible(); }));
        ASSERT_FALSE(page->GetTargetElements().empty());
        rows.volume = dynamic_cast<Pan*>(page->GetTargetElements().front());
        ASSERT_NE(rows.volume, nullptr) << "the click picked a volume";
        for (QComboBox* box : page->findChildren<QComboBox*>())
            if (box->isVisible() && CaptionOf(box) == QStringLiteral("Joint Name 1"))
                rows.joint = box;
        for (QDoubleSpinBox* box : page->findChildren<QDoubleSpinBox*>())
            if (box->isVisible() && CaptionOf(box) == QStringLiteral("Height (mm)"))
                rows.height = box;
        ASSERT_TRUE(rows.joint != nullptr && rows.height != nullptr) << "the volume's joint and height rows";
    }
    void StartWithNewGarment() { StartedProgram::StartWithNewGarment(editor, sheet); }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
    }
    static void Click(QCheckBox* box)
    {
        ScrollTo(box);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }
    // The first style of the object browser's stitch style list clicked: its page shows.
    TopStitchStylePropertyWidget* PickFirstStitchStyle()
    {
        TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
        EXPECT_TRUE(styles != nullptr && !styles->empty()) << "the program starts with its stitch styles";
        window->objectBrowserTabs->setCurrentWidget(window->topStitchStyleList->parentWidget());
        VLListItemWidget* row = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            for (VLListItemWidget* item : window->topStitchStyleList->findChildren<VLListItemWidget*>())
                if (item->isVisible() && (row == nullptr || item->y() < row->y()))
                    row = item;
            return row != nullptr;
        }));
        if (row == nullptr)
            return nullptr;
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
        auto* page = qobject_cast<TopStitchStylePropertyWidget*>(
            window->GetPropertyPage(VeliraRuzivodi::PropertyPageTopStitchStyle));
        EXPECT_TRUE(page != nullptr && QTest::qWaitFor([page] { return page->isVisible(); }))
            << "a pick shows the style's page";
        EXPECT_TRUE(page != nullptr && !page->GetTargetElements().empty() &&
                    dynamic_cast<TopStitchStyleProperty*>(page->GetTargetElements().front()) != nullptr);
        return page;
    }
    // A new garment with one piece, whose fabric the print layout lays out, and a picture file to give
    // that fabric (the print layout lays out a fabric with a picture only).
    void StartWithAPieceAndAPicture(Fabric*& fabric, QString& picture)
    {
        StartWithNewGarment();
        const int w = sheet->width(), h = sheet->height();
        DrawRectangle(QPoint(w / 3, h / 3), QPoint(w * 2 / 3, h * 2 / 3));
        ASSERT_EQ(editor->patterns.size(), 1u);
        fabric = editor->patterns.front()->GetFabric();
        ASSERT_NE(fabric, nullptr);
        ASSERT_TRUE(pictureFolder.isValid());
        picture = pictureFolder.filePath(QStringLiteral("weave.png"));
        QImage weave(16, 16, QImage::Format_RGB32);
        weave.fill(QColor(40, 90, 160));
        ASSERT_TRUE(weave.save(picture));
    }
    // The fabric's row of the fabric list picked in the print layout, where the fabric page shows its
    // roll width, and the Roll Width row opened by its arrow; the fabric takes the picture first, as
    // the print layout lays out a fabric with a picture only. Null when the page does not show.
    FabricPropertyWidget* ShowRollWidthRows(Fabric* fabric, const QString& picture)
    {
        if (window->GetPlayMode() != PlayModePlacementOnFabric) {
            // The print layout lays out a fabric with a picture: the fabric page's Texture row
            // gives it one.
            FabricItemWidget* row = FabricRow(fabric);
            if (row == nullptr)
                return nullptr;
            QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
            auto* page = ShownPage<FabricPropertyWidget>();
            if (page == nullptr)
                return nullptr;
            VLEditImage* texture = page->GetMaterialPage(0)->textureControl;
            ScrollTo(texture);
            QImage dialog;
            MainWindowScreen::AnswerFileDialog(picture, QStringLiteral("roll-width-texture-file"), dialog);
            QTest::mouseClick(texture->ui.btModif, Qt::LeftButton);
            if (!QTest::qWaitFor([&] { return Library::HasPlaceableFabric(); }))
                return nullptr;
            frame->activateWindow();
            if (!QTest::qWaitForWindowActive(frame))
                return nullptr;
            ChooseMode(frame->GetTitleBar()->GetPlacementOnFabricAction());
            if (window->GetPlayMode() != PlayModePlacementOnFabric)
                return nullptr;
            // The mode's notice.
            boxes.shown.clear();
        }
        FabricItemWidget* row = FabricRow(fabric);
        if (row == nullptr)
            return nullptr;
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
        auto* page = ShownPage<FabricPropertyWidget>();
        if (page == nullptr || !QTest::qWaitFor([page] { return page->rollWidthRow->isVisible(); }))
            return nullptr;
        QLabel* arrow = page->rollWidthRow->ui.lbClose;
        if (arrow->isVisible())
            QTest::mouseClick(arrow, Qt::LeftButton, Qt::NoModifier, arrow->rect().center());
        return page;
    }
    int Steps() const { return UndoStackPosition(*editor); }
    // The pixels of the widget's picture in the colour that marks differing values.
    static int DifferingPixels(QWidget* widget, const QString& shotName)
    {
        const QImage shot = WidgetShots::Grab(widget, shotName);
        const QColor mark(g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR);
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                const int off = std::abs(c.red() - mark.red()) + std::abs(c.green() - mark.green()) +
                                std::abs(c.blue() - mark.blue());
                count += off < 60 ? 1 : 0;
            }
        return count;
    }

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
    QTemporaryDir pictureFolder;
};

// With the bond and skive switch on, a piece drawn with the rectangle tool and picked with the
// transform tool shows the pattern page with its Bond/Skive section, closed. Bond gives the piece a stiff light layer
// of its own, as one step, with the layer's values under the row; Skive replaces it by a copy of the piece's fabric and
// shows the Percent row; undo gives the bond layer back.
TEST_F(PropertyRowsInWindow, APickedPieceTakesABondOrSkiveLayerFromThePatternPage)
{
    const started_program::BondSkiveSwitchedOn switchedOn;
    Pattern* piece = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawPickedPiece(piece));

    PatternPropertyWidget* page = window->patternPropertyWidget;
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible(); }));
    VLPropertyItem* section = page->GetBondSkiveSection();
    ASSERT_NE(section, nullptr) << "the switch builds the Bond/Skive section";
    ASSERT_FALSE(page->GetBondRow()->isHidden()) << "a closed outline takes a layer";
    EXPECT_FALSE(page->GetBondRow()->isVisible()) << "the section starts closed";
    ScrollTo(section);
    QTest::mouseClick(section->ui.lbClose, Qt::LeftButton);
    ASSERT_TRUE(page->GetBondRow()->isVisible());
    ASSERT_TRUE(page->GetSkiveRow()->isVisible());
    EXPECT_FALSE(page->GetBondPhysicalPage()->isVisible());
    EXPECT_FALSE(page->GetSkivePercentControl()->isVisible());

    const int start = Steps();
    Click(page->GetBondRow()->findChild<QCheckBox*>());
    ASSERT_TRUE(IsBond(piece));
    EXPECT_EQ(Steps() - start, 1) << "one step";
    const Fabric* layer = piece->GetOwnFabric();
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->physical.density, 3.8e-5f);
    EXPECT_FLOAT_EQ(layer->physical.stretchWeft, 185428.f);
    EXPECT_FLOAT_EQ(layer->physical.bendingWarp, 151.f);
    EXPECT_FLOAT_EQ(layer->physical.bucklingStiffnessWeft, 0.6f);
    EXPECT_FLOAT_EQ(layer->physical.friction, 0.03f);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->GetBondPhysicalPage()->isVisible(); }));
    EXPECT_EQ(page->GetBondPhysicalPage()->GetTargetElements(), std::vector<Element*>{piece->GetOwnFabric()});
    ScrollTo(page->GetBondPhysicalPage());
    const QImage shot = WidgetShots::Grab(window->propertyEditorDock, QStringLiteral("pattern-page-bond-layer"));
    EXPECT_GT(DistinctColours(shot, WidgetShots::AreaIn(window->propertyEditorDock, page->GetBondPhysicalPage())), 2);

    Click(page->GetSkiveRow()->findChild<QCheckBox*>());
    ASSERT_TRUE(IsSkive(piece));
    EXPECT_FALSE(IsBond(piece));
    // The layer is what the region adds to the piece's fabric: at 100 percent the region simulates
    // as the piece does.
    const PatternPhysicalProperty& skived = piece->GetOwnFabric()->physical;
    const PatternPhysicalProperty& fabric = piece->GetFabric()->physical;
    EXPECT_EQ(GetSkivePercent(piece), 100);
    EXPECT_FLOAT_EQ(fabric.density + skived.density, fabric.density);
    EXPECT_FLOAT_EQ(skived.friction, fabric.friction) << "a copy of the piece's fabric";
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->GetSkivePercentControl()->isVisible(); }));
    EXPECT_FALSE(page->GetBondPhysicalPage()->isVisible());
    EXPECT_EQ(page->GetSkivePercentControl()->spinBox->minimum(), 1);
    EXPECT_EQ(page->GetSkivePercentControl()->spinBox->maximum(), 100);

    editor->Undo();
    EXPECT_FALSE(IsSkive(piece)) << "undo takes the skive layer away";
    editor->Redo();
    EXPECT_TRUE(IsSkive(piece));
}

// A stitch style picked in the stitch style list shows its page; the first line's page has the
// thread rows under Thread Thickness. A silk thread offers the silk counts and tex sizes, another
// kind the ordinary ones, and a kind chosen anew clears sizes that named the other lists' entries;
// each choice is one step. The thread's material rows are its colour and its stitch image only.
TEST_F(PropertyRowsInWindow, AStitchStylesLineOffersItsThreadByKindCountPlyAndTex)
{
    StartWithNewGarment();
    TopStitchStylePropertyWidget* page = PickFirstStitchStyle();
    ASSERT_FALSE(HasFailure());
    auto* style = dynamic_cast<TopStitchStyleProperty*>(page->GetTargetElements().front());
    SewingStyleStitchProperty& line = *style->stitchDefinition->m_Stitches.front();

    StitchPropertyWidget* linePage = page->GetLinePage(0);
    ASSERT_TRUE(linePage->isVisible());
    ASSERT_TRUE(line.m_InUse) << "the program's first style sews its first line";
    ASSERT_FALSE(linePage->GetThreadThicknessRow()->isHidden()) << "with a thread of its own";
    auto* kind = linePage->GetThreadKindCombo();
    auto* count = linePage->GetThreadCountCombo();
    auto* ply = linePage->GetThreadPlyCombo();
    auto* tex = linePage->GetThreadTexCombo();
    for (auto* combo : {kind, count, ply, tex}) {
        ASSERT_NE(combo, nullptr);
        ASSERT_FALSE(combo->ownerItem->isHidden()) << combo->label->text().toStdString();
    }
    EXPECT_EQ(kind->label->text(), QStringLiteral("Type"));
    EXPECT_EQ(count->label->text(), QStringLiteral("Size-Cotton Count"));
    EXPECT_EQ(ply->label->text(), QStringLiteral("Ply "));
    EXPECT_EQ(tex->label->text(), QStringLiteral("Size-Tex"));
    const auto items = [](QComboBox* box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list.push_back(box->itemText(i));
        return list;
    };
    // Opened by its arrow, as a person does: the thread rows sit under Thread Thickness.
    VLPropertyItem* thickness = linePage->GetThreadThicknessRow();
    if (!kind->isVisible()) {
        ScrollTo(thickness);
        QTest::mouseClick(thickness->ui.lbClose, Qt::LeftButton);
    }
    ASSERT_TRUE(kind->isVisible());

    const int start = Steps();
    ScrollTo(kind);
    ASSERT_NO_FATAL_FAILURE(ChooseComboItem(kind->comboBox, kSilkThreadKind - 1));
    EXPECT_EQ(line.m_ThreadKind, kSilkThreadKind);
    EXPECT_EQ(Steps() - start, 1);
    EXPECT_EQ(items(count->comboBox), SilkCountLabels()) << "a silk thread's counts";
    EXPECT_EQ(items(tex->comboBox), SilkTexSizeLabels());
    ScrollTo(count);
    ASSERT_NO_FATAL_FAILURE(ChooseComboItem(count->comboBox, 2));
    EXPECT_EQ(line.m_CottonCountYarn, 2);
    ASSERT_NO_FATAL_FAILURE(ChooseComboItem(ply->comboBox, 3));
    EXPECT_EQ(line.m_CottonCountPly, 3);
    ASSERT_NO_FATAL_FAILURE(ChooseComboItem(tex->comboBox, 5));
    EXPECT_EQ(line.m_TexIndex, 5);
    EXPECT_EQ(tex->comboBox->currentText(), QStringLiteral("T-136"));
    EXPECT_EQ(Steps() - start, 4);

    ScrollTo(kind);
    ASSERT_NO_FATAL_FAILURE(ChooseComboItem(kind->comboBox, 0));
    EXPECT_EQ(line.m_ThreadKind, 1);
    EXPECT_EQ(line.m_CottonCountYarn, 0) << "a silk count names no ordinary count";
    EXPECT_EQ(line.m_TexIndex, 0);
    EXPECT_EQ(line.m_CottonCountPly, 3) << "the plies stay";
    EXPECT_EQ(items(count->comboBox), CottonCountLabels());
    EXPECT_EQ(items(tex->comboBox), TexSizeLabels());
    editor->Undo();
    EXPECT_EQ(line.m_ThreadKind, kSilkThreadKind);
    EXPECT_EQ(line.m_TexIndex, 5) << "undo gives the silk size back";

    // The thread's own material: a colour and a stitch image, bound to the line's thread of the
    // current colorway.
    PageMaterial* material = linePage->GetMaterialPage();
    ASSERT_NE(material->colorControl, nullptr);
    ASSERT_NE(material->textureControl, nullptr);
    EXPECT_EQ(material->normalMapControl, nullptr);
    const Material2D* faces = line.GetMaterial2D(IMaterialLibrary::Get().GetCurrentColorwayIndex());
    ASSERT_NE(faces, nullptr);
    EXPECT_EQ(material->GetFirstMaterial(), faces->m_Front);
    ScrollTo(kind);
    const QImage shot = WidgetShots::Grab(window->propertyEditorDock, QStringLiteral("stitch-style-thread-rows"));
    EXPECT_GT(DistinctColours(shot, WidgetShots::AreaIn(window->propertyEditorDock, kind)), 2);
}

// A right click on the combo box of a stitch line's choice row, the face or the thread's tex size,
// opens the row's own menu, as a right click beside the box does; its one entry selects the
// visible stitch styles with a line of the value the box shows, and no style without one. The combo
// box kept the right button's release to itself, and no menu opened.
TEST_F(PropertyRowsInWindow, ARightClickOnAStitchLinesChoiceBoxOffersSelectAllWithSameProperty)
{
    StartWithNewGarment();
    TopStitchStylePropertyWidget* page = PickFirstStitchStyle();
    ASSERT_FALSE(HasFailure());
    StitchPropertyWidget* linePage = page->GetLinePage(0);
    ASSERT_TRUE(linePage->isVisible());
    TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
    ASSERT_GE(styles->size(), 2u) << "styles to tell apart";
    // Another style's lines get another face, so that the face tells the styles apart.
    auto* picked = dynamic_cast<TopStitchStyleProperty*>(page->GetTargetElements().front());
    ASSERT_NE(picked, nullptr);
    TopStitchStyleProperty* other = nullptr;
    for (TopStitchStyleProperty* style : *styles)
        if (style != picked && style != nullptr && style->IsVisible() && style->stitchDefinition != nullptr &&
            other == nullptr)
            other = style;
    ASSERT_NE(other, nullptr);
    const int face = picked->stitchDefinition->GetStitchProperty(0)->GetFace();
    for (int line = 0; line < 5; ++line)
        if (StitchProperty* stitch = other->stitchDefinition->GetStitchProperty(line))
            stitch->SetFace(face == 2 ? 1 : 2);
    const QString selectAll = QStringLiteral("Select All with Same Property");
    struct Row
    {
        const char* name;
        VLComboBoxT<StitchProperty, int>* combo;
        std::function<int(const StitchProperty&)> value;
    };
    const Row rows[] = {
        {"Face", linePage->GetFaceCombo(), [](const StitchProperty& line) { return line.GetFace(); }},
        {"Size-Tex", linePage->GetThreadTexCombo(), [](const StitchProperty& line) { return line.GetTexIndex(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.combo, nullptr);
        if (!row.combo->isVisible()) {
            VLPropertyItem* thickness = linePage->GetThreadThicknessRow();
            ScrollTo(thickness);
            QTest::mouseClick(thickness->ui.lbClose, Qt::LeftButton);
        }
        ScrollTo(row.combo);
        ASSERT_TRUE(row.combo->comboBox->isVisible());
        const int shown = row.combo->comboBox->currentIndex();
        std::vector<const TopStitchStyleProperty*> wanted;
        for (const TopStitchStyleProperty* style : *styles) {
            if (style == nullptr || !style->IsVisible() || style->stitchDefinition == nullptr)
                continue;
            for (int line = 0; line < 5; ++line)
                if (const StitchProperty* stitch = style->stitchDefinition->GetStitchProperty(line);
                    stitch != nullptr && row.value(*stitch) == shown) {
                    wanted.push_back(style);
                    break;
                }
        }
        ASSERT_FALSE(wanted.empty());
        const std::string menus =
            VeliraTest::RightClickMenus(row.combo->comboBox, row.combo->comboBox->rect().center(), [&](QMenu* menu) {
                QAction* entry = menu->actions().front();
                if (entry->text() == selectAll)
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
            });
        EXPECT_EQ(menus, selectAll.toStdString()) << "the row's menu alone";
        for (const TopStitchStyleProperty* style : *styles) {
            const bool expected = std::find(wanted.begin(), wanted.end(), style) != wanted.end();
            EXPECT_EQ(style->IsSelected(), expected) << style->GetName().toStdString();
        }
        EXPECT_FALSE(row.combo->comboBox->view()->isVisible()) << "the right click opens no item list";
        // The picked style's page again, for the next row.
        if (row.combo != rows[std::size(rows) - 1].combo) {
            page = PickFirstStitchStyle();
            ASSERT_NE(page, nullptr);
            linePage = page->GetLinePage(0);
        }
    }
    ExpectNoBox();
}

// Two stitch styles picked in the object browser's list (a click, then Ctrl and a click), their
// first lines on different faces, then "Select All with Same Property" on the Face row: the list
// ticks the style the command selected and no longer the one it let go. The tick stayed until the
// next pick in the list.
TEST_F(PropertyRowsInWindow, SelectAllWithSamePropertyTicksOnlyTheStylesItSelects)
{
    StartWithNewGarment();
    TopStitchStylePropertyWidget* page = PickFirstStitchStyle();
    ASSERT_FALSE(HasFailure());
    TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
    auto* picked = dynamic_cast<TopStitchStyleProperty*>(page->GetTargetElements().front());
    ASSERT_NE(picked, nullptr);
    VLTopStitchStyleListWidget* list = window->topStitchStyleList;
    const auto rowOf = [&](const TopStitchStyleProperty* style) -> VLListItemWidget* {
        const auto at = std::find(styles->begin(), styles->end(), style);
        return at == styles->end() ? nullptr : list->GetItem(list->GetRowOfEntry(int(at - styles->begin())));
    };
    TopStitchStyleProperty* other = nullptr;
    for (TopStitchStyleProperty* style : *styles)
        if (other == nullptr && style != picked && style != nullptr && style->IsVisible() &&
            style->stitchDefinition != nullptr && rowOf(style) != nullptr)
            other = style;
    ASSERT_NE(other, nullptr) << "a second style in the list";
    const int face = picked->stitchDefinition->GetStitchProperty(0)->GetFace();
    for (int line = 0; line < 5; ++line)
        if (StitchProperty* stitch = other->stitchDefinition->GetStitchProperty(line))
            stitch->SetFace(face == 2 ? 1 : 2);
    VLListItemWidget* otherRow = rowOf(other);
    ScrollTo(otherRow);
    QTest::mouseClick(otherRow, Qt::LeftButton, Qt::ControlModifier, otherRow->rect().center());
    ASSERT_TRUE(picked->IsSelected() && other->IsSelected());
    // Whether the row shows its tick.
    const auto ticked = [&](const TopStitchStyleProperty* style) {
        const VLListItemWidget* row = rowOf(style);
        return row != nullptr && !row->FixCheck->pixmap().isNull();
    };
    ASSERT_TRUE(ticked(picked) && ticked(other)) << "both picked styles are ticked";

    VLComboBoxT<StitchProperty, int>* faceCombo = page->GetLinePage(0)->GetFaceCombo();
    ASSERT_NE(faceCombo, nullptr);
    ScrollTo(faceCombo);
    ChooseSelectAllWithSameProperty(faceCombo->comboBox);
    ASSERT_TRUE(picked->IsSelected());
    ASSERT_FALSE(other->IsSelected()) << "the other face is let go";
    EXPECT_TRUE(ticked(picked));
    EXPECT_FALSE(ticked(other)) << "the list still ticks the style let go";
    ExpectNoBox();
}

// Two stitch styles picked in the object browser's list (a click, then Ctrl and a click), the
// puckerings of their first lines of different widths: the puckering's Width caption shows in the
// colour of differing values. A width typed for both gives them one width, and the caption shows
// its normal colour again, at once.
TEST_F(PropertyRowsInWindow, APuckeringWidthTypedForTwoStylesLeavesNoMarkOfDifferingWidths)
{
    StartWithNewGarment();
    TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
    ASSERT_TRUE(styles != nullptr && styles->size() >= 2);
    window->objectBrowserTabs->setCurrentWidget(window->topStitchStyleList->parentWidget());
    std::vector<VLListItemWidget*> rows;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        rows.clear();
        for (VLListItemWidget* item : window->topStitchStyleList->findChildren<VLListItemWidget*>())
            if (item->isVisible())
                rows.push_back(item);
        return rows.size() >= 2;
    }));
    std::sort(rows.begin(), rows.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    std::vector<PuckeringProperty*> puckerings;
    for (TopStitchStyleProperty* style : {(*styles)[0], (*styles)[1]}) {
        ASSERT_TRUE(style != nullptr && style->stitchDefinition != nullptr);
        ASSERT_FALSE(style->stitchDefinition->m_Puckerings.empty());
        puckerings.push_back(style->stitchDefinition->m_Puckerings.front());
    }
    puckerings[0]->m_Width = 3;
    puckerings[1]->m_Width = 7;
    // The stitch pages show the puckering with the shader and the stitch relief on, as the Graphic
    // Options a person ticked leave them.
    GraphicOptions& options = GraphicOptions::Get();
    const auto shownBefore = std::pair(options.useShader, options.useNormalBump);
    const auto putBack = qScopeGuard([&] { std::tie(options.useShader, options.useNormalBump) = shownBefore; });
    options.useShader = true;
    options.useNormalBump = true;
    QTest::mouseClick(rows[0], Qt::LeftButton, Qt::NoModifier, rows[0]->rect().center());
    auto* page = qobject_cast<TopStitchStylePropertyWidget*>(
        window->GetPropertyPage(VeliraRuzivodi::PropertyPageTopStitchStyle));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible(); }));
    QTest::mouseClick(rows[1], Qt::LeftButton, Qt::ControlModifier, rows[1]->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->GetTargetElements().size() == 2; })) << "both styles picked";
    StitchPropertyWidget* line = page->GetLinePage(0);
    PagePuckering* rippling = line->GetPuckeringPage();
    ASSERT_NE(rippling, nullptr);
    VLSpinSliderT<PuckeringProperty, int>* width = rippling->GetWidthControl();
    ASSERT_NE(width, nullptr);
    // Opened by their arrows, as a person does: Width sits under Puckering Preset, under Puckering.
    for (VLPropertyItem* row : {line->GetPuckeringRow(), rippling->GetPresetRow()}) {
        if (width->isVisible())
            break;
        ScrollTo(row);
        QTest::mouseClick(row->ui.lbClose, Qt::LeftButton);
        QTest::qWait(50);
    }
    ASSERT_TRUE(width->isVisible());
    ScrollTo(width);
    QTest::qWait(50);
    const QString differing = g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR;
    // The caption's pixels in the colour of differing values.
    const auto markedPixels = [&] { return DifferingPixels(width->label, QStringLiteral("puckering-width-caption")); };
    ASSERT_TRUE(width->label->styleSheet().contains(differing)) << "the widths differ";
    ASSERT_GT(markedPixels(), 5);

    QLineEdit* edit = width->spinBox->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
    QTest::keyClick(width->spinBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(width->spinBox, QStringLiteral("5"));
    QTest::keyClick(width->spinBox, Qt::Key_Return);
    QTest::qWait(100);
    EXPECT_EQ(puckerings[0]->m_Width, 5);
    EXPECT_EQ(puckerings[1]->m_Width, 5);
    EXPECT_FALSE(width->label->styleSheet().contains(differing)) << "one width for both";
    EXPECT_EQ(markedPixels(), 0);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->GetTargetElements().size(), 2u) << "the page still shows both styles";
}

// A picture given to FABRIC_1 with the Texture row's open button, then Default_Fabric Ctrl-clicked
// in the Fabric tab: the Texture caption shows the colour of differing values, as the Opacity
// caption does for differing opacities; FABRIC_1 alone shows it in its usual colour. The mark was
// set on the caption's palette, which the application's style sheet overrides: nothing showed.
TEST_F(PropertyRowsInWindow, TheTextureCaptionMarksFabricsWithDifferentPictures)
{
    Fabric* original = nullptr;
    QString picture;
    ASSERT_NO_FATAL_FAILURE(StartWithAPieceAndAPicture(original, picture));
    Fabric* added = nullptr;
    ASSERT_NE(AddFabricAndShowItsFrontPage(added), nullptr);
    ASSERT_NE(added, original);
    ASSERT_NO_FATAL_FAILURE(ChooseFabricPicture(added, picture));
    const auto basePicture = [](Fabric* fabric) {
        const Texture* texture = fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture);
        return texture != nullptr ? texture->GetImagePath() : QString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !basePicture(added).isEmpty(); })) << "FABRIC_1 takes the picture";
    ASSERT_TRUE(basePicture(original).isEmpty());

    const struct
    {
        const char* selection;
        bool both;
        bool marked;
    } cases[] = {{"FABRIC_1 alone", false, false}, {"FABRIC_1 and Default_Fabric", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        FabricItemWidget* first = FabricRow(added);
        ASSERT_NE(first, nullptr);
        QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->rect().center());
        auto* page = ShownPage<FabricPropertyWidget>();
        ASSERT_NE(page, nullptr);
        if (c.both) {
            FabricItemWidget* second = FabricRow(original);
            ASSERT_NE(second, nullptr);
            QTest::mouseClick(second, Qt::LeftButton, Qt::ControlModifier, second->rect().center());
        }
        const std::size_t bound = c.both ? 2u : 1u;
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->GetTargetElements().size() == bound; }));
        VLEditImageT<FaceMaterial>* texture = page->GetMaterialPage(0)->textureControl;
        ASSERT_NE(texture, nullptr);
        ScrollTo(texture);
        QTest::qWait(50);
        ASSERT_TRUE(texture->ui.label->isVisible());
        const int marked = DifferingPixels(texture->ui.label, QStringLiteral("texture-caption"));
        if (c.marked)
            EXPECT_GT(marked, 5) << "the caption shows the mark";
        else
            EXPECT_EQ(marked, 0);
    }
}

// The "Puckering Preset" combo of a stitch style's first line, with the shader and the stitch relief
// on: a new style's puckering (preset 1) shows "Cotton"; each entry chosen stores its preset and its
// picture and the combo shows it, "Default" standing for none and showing "None"; the choice comes
// back from a style preset written and read again. The separator behind "None"
// took a row of the combo, and everything after it was one preset off.
TEST_F(PropertyRowsInWindow, ThePuckeringPresetComboStoresAndShowsTheChosenPreset)
{
    StartWithNewGarment();
    GraphicOptions& options = GraphicOptions::Get();
    const auto shownBefore = std::pair(options.useShader, options.useNormalBump);
    const auto putBack = qScopeGuard([&] { std::tie(options.useShader, options.useNormalBump) = shownBefore; });
    options.useShader = true;
    options.useNormalBump = true;
    TopStitchStylePropertyWidget* page = PickFirstStitchStyle();
    ASSERT_FALSE(HasFailure());
    auto* style = dynamic_cast<TopStitchStyleProperty*>(page->GetTargetElements().front());
    ASSERT_TRUE(style != nullptr && style->stitchDefinition != nullptr);
    PuckeringProperty* puckering = style->stitchDefinition->GetPuckering(0);
    ASSERT_NE(puckering, nullptr);
    StitchPropertyWidget* line = page->GetLinePage(0);
    PagePuckering* rippling = line->GetPuckeringPage();
    QComboBox* combo = rippling->GetPresetControl()->comboBox;
    if (!combo->isVisible()) {
        ScrollTo(line->GetPuckeringRow());
        QTest::mouseClick(line->GetPuckeringRow()->ui.lbClose, Qt::LeftButton);
        QTest::qWait(50);
    }
    ASSERT_TRUE(combo->isVisible());
    ASSERT_EQ(puckering->m_Preset, 1) << "a new style's puckering";
    EXPECT_EQ(combo->currentText(), QStringLiteral("Cotton"));

    const struct
    {
        const char* entry;
        int preset;
        const char* shown;
        const char* picture; // in the puckering picture folder; none for no preset
    } choices[] = {
        {"Denim", 2, "Denim", "inner_puckering/jean_inner_puckering.jpg"},
        {"Default", 0, "None", nullptr},
        {"Cotton", 1, "Cotton", "inner_puckering/cotton_inner_puckering.jpg"},
        {"Leather", 3, "Leather", "inner_puckering/leather_inner_puckering.jpg"},
        {"Polyester (Padding)", 5, "Polyester (Padding)", "inner_puckering/polypdding_inner_puckering.jpg"},
        {"None", 0, "None", nullptr},
        {"Windbreaker", 4, "Windbreaker", "inner_puckering/wind_inner_puckering.jpg"},
    };
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.entry);
        ScrollTo(combo);
        const int row = combo->findText(QLatin1String(choice.entry));
        ASSERT_GE(row, 0);
        ChooseComboItem(combo, row);
        QTest::qWait(50);
        EXPECT_EQ(combo->currentText(), QLatin1String(choice.shown));
        puckering = style->stitchDefinition->GetPuckering(0);
        EXPECT_EQ(puckering->m_Preset, choice.preset);
        if (choice.picture == nullptr) {
            EXPECT_EQ(puckering->GetTexture(), nullptr);
        } else {
            ASSERT_NE(puckering->GetTexture(), nullptr);
            const QString picture = puckering->GetTexture()->GetImagePath();
            EXPECT_TRUE(
                picture.endsWith(QLatin1String("Preset/Sewing/Puckering_Image/") + QLatin1String(choice.picture)))
                << picture.toStdString();
        }
    }

    // The style written to a style preset and read back whole keeps the choice and its picture.
    QTemporaryDir saved;
    ASSERT_TRUE(saved.isValid());
    const QString preset = saved.filePath(QStringLiteral("Wind.sst"));
    ASSERT_TRUE(style->SaveToFile(preset));
    TopStitchStyleProperty reopened;
    ASSERT_TRUE(reopened.LoadFromFile(preset));
    ASSERT_NE(reopened.stitchDefinition, nullptr);
    puckering = reopened.stitchDefinition->GetPuckering(0);
    ASSERT_NE(puckering, nullptr);
    EXPECT_EQ(puckering->m_Preset, 4);
    ASSERT_NE(puckering->GetTexture(), nullptr);
    EXPECT_EQ(QFileInfo(puckering->GetTexture()->GetImagePath()).fileName(),
              QStringLiteral("wind_inner_puckering.jpg"));
    ExpectNoBox();
}

// The caption of the row a number box belongs to: the first caption beside it going up.
QString CaptionOf(QWidget* box)
{
    for (QWidget* widget = box->parentWidget(); widget != nullptr; widget = widget->parentWidget())
        for (QLabel* label : widget->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (!label->text().isEmpty())
                return label->text();
    return QString();
}

// Every number row of the general page takes only values the program can use: the table gives each
// row's range, and the page has no number row the table leaves out. The camera's "Field of View",
// picked in the object browser's scene tree, takes no angle of 180 degrees or more and none of 0,
// and its slider stands where the angle lies.
TEST_F(PropertyRowsInWindow, TheGeneralPagesNumberRowsTakeOnlyValuesTheProgramCanUse)
{
    StartWithNewGarment();
    auto* page = qobject_cast<PropertyEditorWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageGeneral));
    ASSERT_NE(page, nullptr);
    constexpr double kAny = 1e9;
    const QString unit = QStringLiteral(" (mm)");
    const struct
    {
        QString caption;
        double minimum;
        double maximum;
    } rows[] = {
        {QStringLiteral("Fold Strength"), 0, 100},
        {QStringLiteral("Fold Angle"), 0, 360},
        {QStringLiteral("X"), 0, 100},
        {QStringLiteral("Y"), 0, 100},
        {QStringLiteral("Offset"), 0, 100},
        // The volumes' sizes and the wind's strength may be anything; a length below 0.1 mm is kept
        // as 0.1 mm.
        {QStringLiteral("Height") + unit, -kAny, kAny},
        {QStringLiteral("Radius X") + unit, -kAny, kAny},
        {QStringLiteral("Radius Y") + unit, -kAny, kAny},
        {QStringLiteral("Distance") + unit, -kAny, kAny},
        {QStringLiteral("Arrow Key Movement") + unit, -kAny, kAny},
        {QStringLiteral("Strength"), -kAny, kAny},
        {QStringLiteral("Decay [0 ~ 100]"), 0, 100},
        {QStringLiteral("Frequency (sec)"), 0, 100000},
        {QStringLiteral("Turbulence [0 ~ 100]"), 0, 100},
        {QStringLiteral("Field of View"), 1, 179},
        {QStringLiteral("Focal Length"), 0, 10000},
    };
    std::vector<QString> seen;
    for (QAbstractSpinBox* box : page->findChildren<QAbstractSpinBox*>()) {
        const QString caption = CaptionOf(box);
        SCOPED_TRACE(caption.toStdString());
        seen.push_back(caption);
        double minimum = 0, maximum = 0;
        if (auto* whole = qobject_cast<QSpinBox*>(box)) {
            minimum = whole->minimum();
            maximum = whole->maximum();
        } else if (auto* real = qobject_cast<QDoubleSpinBox*>(box)) {
            minimum = real->minimum();
            maximum = real->maximum();
        }
        const auto row =
            std::find_if(std::begin(rows), std::end(rows), [&](const auto& r) { return r.caption == caption; });
        ASSERT_NE(row, std::end(rows)) << "a number row the table does not know";
        EXPECT_DOUBLE_EQ(minimum, row->minimum);
        EXPECT_DOUBLE_EQ(maximum, row->maximum);
        // The slider beside a box spans the same values.
        for (QSlider* slider : box->parentWidget()->findChildren<QSlider*>()) {
            EXPECT_EQ(slider->minimum(), int(row->minimum));
            EXPECT_EQ(slider->maximum(), int(row->maximum));
        }
    }
    for (const auto& row : rows)
        EXPECT_NE(std::find(seen.begin(), seen.end(), row.caption), seen.end()) << row.caption.toStdString();

    // The 3D window's camera picked in the scene tree shows its section.
    Camera* camera = window->GetView3D()->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    window->objectBrowserTabs->setCurrentWidget(window->objectBrowserTree->parentWidget());
    window->RefreshObjectBrowser(nullptr);
    QTreeWidgetItem* cameraRow = window->objectBrowserTree->FindItem(camera);
    ASSERT_NE(cameraRow, nullptr) << "the scene tree lists the camera";
    for (QTreeWidgetItem* parent = cameraRow->parent(); parent != nullptr; parent = parent->parent())
        parent->setExpanded(true);
    window->objectBrowserTree->scrollToItem(cameraRow);
    QTest::mouseClick(window->objectBrowserTree->viewport(), Qt::LeftButton, {},
                      window->objectBrowserTree->visualItemRect(cameraRow).center());
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible() && page->cameraSection->isVisible(); }));
    QSpinBox* angle = page->fieldOfView->spinBox;
    QSlider* slider = page->fieldOfView->hSlider;
    ScrollTo(angle);
    EXPECT_EQ(page->fieldOfView->label->text(), QStringLiteral("Field of View"));
    // Typed angles outside the range are not taken (the box refuses the digit or the number); the
    // arrow keys stop at the ends.
    for (const char* typed : {"200", "180", "0"}) {
        SCOPED_TRACE(typed);
        ASSERT_NO_FATAL_FAILURE(TypeAndCommit(angle, QLatin1String(typed)));
        EXPECT_GE(camera->GetFieldOfView(), 1.f);
        EXPECT_LE(camera->GetFieldOfView(), 179.f);
    }
    ASSERT_NO_FATAL_FAILURE(TypeAndCommit(angle, QStringLiteral("179")));
    QTest::keyClick(angle, Qt::Key_Up);
    QTest::keyClick(angle, Qt::Key_Return);
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 179.f);
    ASSERT_NO_FATAL_FAILURE(TypeAndCommit(angle, QStringLiteral("1")));
    QTest::keyClick(angle, Qt::Key_Down);
    QTest::keyClick(angle, Qt::Key_Return);
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 1.f);
    ASSERT_NO_FATAL_FAILURE(TypeAndCommit(angle, QStringLiteral("40")));
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 40.f);
    // 40 degrees lies a fifth of the way along the slider, not at its left end.
    const int handle =
        QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), slider->value(), slider->width());
    EXPECT_EQ(slider->value(), 40);
    EXPECT_GT(handle, slider->width() / 8);
    EXPECT_LT(handle, slider->width() / 3);
    const QImage shot = WidgetShots::Grab(window->propertyEditorDock, QStringLiteral("general-page-field-of-view"));
    EXPECT_GT(DistinctColours(shot, WidgetShots::AreaIn(window->propertyEditorDock, slider)), 2);
    ExpectNoBox();
}

// Display > Avatar > Show Bounding Volumes, a volume clicked in the 3D window: its Arrangement BV
// rows. Another joint chosen for "Joint Name 1" with the mouse places the volume between its two
// joints with their distance as its height, and the Height row shows that height at once.
TEST_F(PropertyRowsInWindow, AVolumesNewJointShowsItsNewHeightAtOnce)
{
    VolumeRows rows;
    ASSERT_NO_FATAL_FAILURE(PickShownVolume(rows));
    const auto& [page, volume, joint, height] = rows;
    // A joint of the avatar that neither end of the volume names.
    int other = -1;
    for (int item = 0; item < joint->count() && other < 0; ++item)
        if (joint->itemText(item) != volume->GetJointName0() && joint->itemText(item) != volume->GetJointName1())
            other = item;
    ASSERT_GE(other, 0);
    const float heightBefore = volume->GetHeight();
    ScrollTo(joint);
    ASSERT_NO_FATAL_FAILURE(ChooseComboItem(joint, other));
    EXPECT_EQ(volume->GetJointName1(), joint->itemText(other));
    EXPECT_NE(volume->GetHeight(), heightBefore) << "the new joints have another distance";
    EXPECT_EQ(height->text().toStdString(), QString::number(double(volume->GetHeight()), 'f', 2).toStdString())
        << "the row shows the height";
    ExpectNoBox();
}

// The A-BV tab's ADD makes a volume whose joints are not named yet: its joint rows show no joint.
// Head chosen for one end and Hips for the other with the mouse place the volume between the two
// joints, with their distance as its height. The rows showed the list's first joint, Head, and
// choosing Head then changed nothing.
TEST_F(PropertyRowsInWindow, ANewVolumesJointRowsShowNoJointUntilOneIsChosen)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    Start({});
    auto* page = qobject_cast<PropertyEditorWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageGeneral));
    ASSERT_NE(page, nullptr);
    auto* dock = dynamic_cast<ObjectBrowserDockWidget*>(window->objectBrowserDock);
    ASSERT_NE(dock, nullptr);
    dock->tabWidgetSelection->setCurrentWidget(dock->tabArrangementBV);
    auto* add = dock->tabArrangementBV->findChild<QPushButton*>(QStringLiteral("addButton"));
    ASSERT_TRUE(add != nullptr && QTest::qWaitFor([add] { return add->isVisible(); }));
    const std::size_t before = Library::CurrentPans().size();
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_EQ(Library::CurrentPans().size(), before + 1);
    Pan* volume = Library::CurrentPans().back();
    ASSERT_TRUE(volume->GetJointName0().isEmpty() && volume->GetJointName1().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible() && page->arrangementBVSection->isVisible(); }));
    const auto jointRow = [page](const char* caption) {
        QComboBox* found = nullptr;
        for (QComboBox* box : page->findChildren<QComboBox*>())
            if (box->isVisible() && CaptionOf(box) == QLatin1String(caption))
                found = box;
        return found;
    };
    QComboBox* first = jointRow("Joint Name 0");
    QComboBox* second = jointRow("Joint Name 1");
    ASSERT_TRUE(first != nullptr && second != nullptr) << "the volume's joint rows";
    for (QComboBox* row : {first, second}) {
        EXPECT_EQ(row->currentIndex(), -1);
        EXPECT_EQ(row->currentText().toStdString(), "") << "no joint shows for an unnamed end";
    }
    const int head = first->findText(QStringLiteral("Head"));
    const int hips = second->findText(QStringLiteral("Hips"));
    ASSERT_TRUE(head >= 0 && hips >= 0) << "the avatar's joints are offered";

    ScrollTo(first);
    ASSERT_NO_FATAL_FAILURE(ChooseComboItem(first, head));
    EXPECT_EQ(volume->GetJointName0().toStdString(), "Head");
    // The page is bound again after each choice: its rows are found afresh.
    second = jointRow("Joint Name 1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->currentIndex(), -1) << "the other end is still unnamed";
    ScrollTo(second);
    ASSERT_NO_FATAL_FAILURE(ChooseComboItem(second, hips));
    EXPECT_EQ(volume->GetJointName1().toStdString(), "Hips");

    const auto jointAt = [](const char* name) {
        std::map<QString, Transformer3D*> joints;
        if (Transformer3D* avatar = Avatar::Instance().GetAvatarNode())
            avatar->CollectByName(joints);
        const auto found = joints.find(QLatin1String(name));
        return found != joints.end() && found->second != nullptr ? found->second->world.GetTranslation() : vec3();
    };
    const vec3 top = jointAt("Head"), bottom = jointAt("Hips");
    ASSERT_GT(Length(top - bottom), 100.f);
    EXPECT_NEAR(volume->height, Length(top - bottom), 0.5f) << "the joints' distance";
    const vec3 middle = (top + bottom) * 0.5f;
    EXPECT_LT(Length(volume->GetPosition() - middle), 0.5f) << "half-way between the joints";
    EXPECT_EQ(jointRow("Joint Name 0")->currentText().toStdString(), "Head");
    EXPECT_EQ(jointRow("Joint Name 1")->currentText().toStdString(), "Hips");
    ExpectNoBox();
}

// A volume's height typed on the page, then a joint chosen for it: the joints place it with their
// distance as its height; undo gives back the typed height and where the volume stood, and redo the
// joints' placement again. Undo used to fit the volume to the old joints afresh, which lost the
// typed height.
TEST_F(PropertyRowsInWindow, UndoingAVolumesJointGivesBackTheHeightTypedBefore)
{
    VolumeRows rows;
    ASSERT_NO_FATAL_FAILURE(PickShownVolume(rows));
    const auto& [page, volume, joint, height] = rows;
    QWidget* stage = window->view3DWidget;

    ScrollTo(height);
    TypeAndCommit(height, QStringLiteral("500"));
    ASSERT_FLOAT_EQ(volume->GetHeight(), 500.f);
    const QString jointBefore = volume->GetJointName1();
    const Matrix4 placedBefore = volume->local;
    int other = -1;
    for (int item = 0; item < joint->count() && other < 0; ++item)
        if (joint->itemText(item) != volume->GetJointName0() && joint->itemText(item) != jointBefore)
            other = item;
    ASSERT_GE(other, 0);
    ScrollTo(joint);
    editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    const int start = Steps();
    ASSERT_NO_FATAL_FAILURE(ChooseComboItem(joint, other));
    ASSERT_EQ(Steps() - start, 1) << "the choice is one step";
    const float fitted = volume->GetHeight();
    ASSERT_NE(fitted, 500.f) << "the new joints give their distance";

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    const struct
    {
        Qt::Key key;
        const char* what;
        float height;
        bool fittedJoint;
    } steps[] = {{Qt::Key_Z, "undone", 500.f, false},
                 {Qt::Key_Y, "done again", fitted, true},
                 {Qt::Key_Z, "undone again", 500.f, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        VeliraTest::PointAt(stage, stage->rect().center());
        PressKey(step.key, Qt::ControlModifier);
        EXPECT_FLOAT_EQ(volume->GetHeight(), step.height);
        EXPECT_EQ(volume->GetJointName1() == jointBefore, !step.fittedJoint);
        if (!step.fittedJoint) {
            for (int k = 0; k < 16; ++k)
                EXPECT_NEAR(volume->local.m[k], placedBefore.m[k], 1e-4f) << "where the volume stood, entry " << k;
        }
        page->SetTargetElements(page->GetTargetElements());
        EXPECT_EQ(height->text().toStdString(), QString::number(double(step.height), 'f', 2).toStdString())
            << "the row shows the height";
    }
    ExpectNoBox();
}

// The box of the page's shown row with the caption.
template <typename B>
B* VisibleBox(QWidget* page, const QString& caption)
{
    for (B* box : page->findChildren<B*>())
        if (box->isVisible() && CaptionOf(box) == caption)
            return box;
    return nullptr;
}

// A line of a picked piece given a curved side shows the line's curvature under the ticked box at
// once, not 0 until the line is picked again. The shipped program builds no Bond/Skive rows.
TEST_F(PropertyRowsInWindow, ALineGivenACurvedSideShowsItsCurvatureAtOnce)
{
    StartWithNewGarment();
    PatternPropertyWidget* page = window->patternPropertyWidget;
    EXPECT_EQ(page->GetBondSkiveSection(), nullptr) << "the shipped switches leave the Bond/Skive section out";
    const int w = sheet->width(), h = sheet->height();
    DrawRectangle(QPoint(w / 3, h / 3), QPoint(w * 2 / 3, h * 2 / 3));
    ASSERT_EQ(editor->patterns.size(), 1u);
    Pattern* piece = editor->patterns.front();
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_PatternEdit));
    Line* line = piece->m_LineList[0];
    const QPoint at = OnSheet(piece->GetGlobalMatrix().TransformPoint(line->GetPointAt(0.5f)));
    VeliraTest::PointAt(sheet, at);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(line->IsSelected()) << "the click picked the line";
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible() && page->GetCurvedSideRow()->isVisible(); }));
    QCheckBox* curved = VisibleBox<QCheckBox>(page, QStringLiteral("Curved Side Geometry"));
    ASSERT_NE(curved, nullptr);
    EXPECT_EQ(VisibleBox<QSpinBox>(page, QStringLiteral("Curvature (%)")), nullptr)
        << "an unticked box keeps its rows closed";
    Click(curved);
    ASSERT_TRUE(line->m_CurvedSideGeometry);
    QTest::qWait(50);
    QSpinBox* curvature = VisibleBox<QSpinBox>(page, QStringLiteral("Curvature (%)"));
    ASSERT_NE(curvature, nullptr) << "the ticked box opens its rows";
    ASSERT_GT(line->m_Curvature, 0);
    EXPECT_EQ(curvature->text().toStdString(), QString::number(line->m_Curvature).toStdString());
    ExpectNoBox();
}

// A click on the groove of the pattern page's Position X slider, beside its handle, moves the
// piece a page step on its arrangement point as one undo step: Ctrl+Z puts the piece back and the
// row shows the value from before, instead of undoing some earlier edit.
TEST_F(PropertyRowsInWindow, AClickBesideAGroupSlidersHandleIsAStepThatCtrlZGivesBack)
{
    // The shipped avatar brings the arrangement points.
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    Pattern* piece = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawPickedPiece(piece));
    PatternPropertyWidget* page = window->patternPropertyWidget;
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible(); }));
    ArrangementPropertyWidget* section = page->GetArrangementPage();
    QComboBox* point = section->GetPointCombo()->comboBox;
    ASSERT_GT(point->count(), 1) << "the program starts with arrangement points";
    ScrollTo(point);
    ASSERT_NO_FATAL_FAILURE(ChooseComboItem(point, 0));
    VLPropertyItem* positionX = section->GetAssignedPointRows()[1];
    ASSERT_TRUE(QTest::qWaitFor([positionX] { return positionX->isVisible(); })) << "the piece lies on the point";
    auto* slider = positionX->findChild<QSlider*>(QStringLiteral("hSlider"));
    auto* spin = positionX->findChild<QSpinBox*>(QStringLiteral("spinBox"));
    ASSERT_TRUE(slider != nullptr && spin != nullptr);
    ScrollTo(slider);
    const int shown = spin->value();
    ASSERT_LE(shown, slider->maximum() - slider->pageStep());
    const float placed = piece->arrangement.positionX;
    const int start = Steps();

    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = slider->value();
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    const QPoint beside((handle.right() + slider->width()) / 2, handle.center().y());
    ASSERT_GT(beside.x(), handle.right() + 2) << "room on the groove right of the handle";
    QTest::mouseClick(slider, Qt::LeftButton, {}, beside);
    ASSERT_EQ(spin->value(), shown + slider->pageStep()) << "a page step toward the click";
    EXPECT_GT(piece->arrangement.positionX, placed + 0.05f) << "the piece moved on its point";
    EXPECT_EQ(Steps() - start, 1) << "the click is one undo step";

    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(piece->arrangement.positionX, placed, 0.01f) << "Ctrl+Z gives the place back";
    EXPECT_EQ(piece->arrangement.name.toStdString(), point->itemText(0).toStdString())
        << "and not the point chosen before";
    EXPECT_TRUE(QTest::qWaitFor([spin, shown] { return spin->value() == shown; })) << "the row shows it";
    ExpectNoBox();
}

// The lightest colour of a widget as the window shows it: the text colour of a caption.
QColor LightestColour(QWidget* widget)
{
    const QImage shot = widget->grab().toImage();
    QColor lightest(Qt::black);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (QColor(shot.pixel(x, y)).lightness() > lightest.lightness())
                lightest = QColor(shot.pixel(x, y));
    return lightest;
}

// The Miscellaneous rows of a picked piece: the face and vertex counts cannot be edited, and their
// captions show in the colour of the Mesh Type caption beside them, not greyed as a locked value.
TEST_F(PropertyRowsInWindow, ThePiecesCountsReadInTheColourOfTheRowsBesideThem)
{
    Pattern* piece = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawPickedPiece(piece));
    PatternPropertyWidget* page = window->patternPropertyWidget;
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible(); }));
    VLPropertyItem* section = page->GetMiscellaneousSection();
    ScrollTo(section);
    QTest::mouseClick(section->ui.lbClose, Qt::LeftButton);
    const auto caption = [page](const QString& text) -> QLabel* {
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == text)
                return label;
        return nullptr;
    };
    QLabel* meshType = caption(QStringLiteral("Mesh Type"));
    ASSERT_NE(meshType, nullptr) << "the section opened";
    for (const QString& text : {QStringLiteral("Face Count"), QStringLiteral("Vertex Count")}) {
        SCOPED_TRACE(text.toStdString());
        QLabel* count = caption(text);
        ASSERT_NE(count, nullptr);
        ScrollTo(count);
        EXPECT_EQ(LightestColour(count).name().toStdString(), LightestColour(meshType).name().toStdString());
        auto* edit = count->parentWidget()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isReadOnly() || !edit->isEnabled()) << "a count cannot be typed over";
        EXPECT_FALSE(edit->text().isEmpty());
    }
}

// The length rows of the other pages that the number template leaves open below 0 take no negative
// length: the size of a button style and of a buttonhole style, and a fabric's roll width in inches
// and in millimetres (shown in the print layout). Each row, reached through the object browser, is
// typed "-25": the box refuses the sign, and the element keeps a positive length.
TEST_F(PropertyRowsInWindow, TheLengthRowsOfTheFabricAndTrimStylePagesTakeNoNegativeLength)
{
    Fabric* fabric = nullptr;
    QString picture;
    ASSERT_NO_FATAL_FAILURE(StartWithAPieceAndAPicture(fabric, picture));
    ASSERT_FALSE(Library::MasterButtonStyles().empty());
    ASSERT_FALSE(Library::MasterButtonHoleStyles().empty());
    // The first row of the style list picked: the style's page shows.
    const auto pickStyle = [&](ButtonStyleListWidget* list) -> ButtonStylePropertyWidget* {
        window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
        list->UpdateStyleList();
        if (list->GetRows().empty())
            return nullptr;
        ButtonStyleItemWidget* row = list->GetRows().front();
        if (!QTest::qWaitFor([row] { return row->isVisible(); }))
            return nullptr;
        QTest::mouseClick(row, Qt::LeftButton, {}, row->name->mapTo(row, row->name->rect().center()));
        ButtonStylePropertyWidget* shown = nullptr;
        // A page that never shows is the null returned.
        (void)QTest::qWaitFor([&] {
            for (auto* page : window->findChildren<ButtonStylePropertyWidget*>())
                if (page->isVisible() && page->IsButtonMode() == list->IsButtonMode())
                    shown = page;
            return shown != nullptr;
        });
        return shown;
    };
    const auto fabricPage = [&] { return ShowRollWidthRows(fabric, picture); };
    const struct
    {
        const char* row;
        std::function<QDoubleSpinBox*()> open;
        std::function<float()> length;
    } rows[] = {
        {"button style Size",
         [&]() -> QDoubleSpinBox* {
             ButtonStylePropertyWidget* page = pickStyle(window->buttonStyleList);
             return page != nullptr ? page->GetSizeBox() : nullptr;
         },
         [&] { return Library::MasterButtonStyles().front()->size; }},
        {"buttonhole style Size",
         [&]() -> QDoubleSpinBox* {
             ButtonStylePropertyWidget* page = pickStyle(window->buttonHoleStyleList);
             return page != nullptr ? page->GetSizeBox() : nullptr;
         },
         [&] { return Library::MasterButtonHoleStyles().front()->size; }},
        {"fabric Roll Width (in)",
         [&]() -> QDoubleSpinBox* {
             FabricPropertyWidget* page = fabricPage();
             return page != nullptr ? page->inchesControl->spinBox : nullptr;
         },
         [&] { return fabric->GetRollWidth(); }},
        {"fabric Roll Width (mm)",
         [&]() -> QDoubleSpinBox* {
             FabricPropertyWidget* page = fabricPage();
             return page != nullptr ? page->millimetresControl->spinBox : nullptr;
         },
         [&] { return fabric->GetRollWidth(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        QDoubleSpinBox* box = row.open();
        ASSERT_NE(box, nullptr) << "the row shows";
        ScrollTo(box);
        ASSERT_TRUE(box->isVisible());
        ASSERT_GT(row.length(), 0.f);
        EXPECT_GE(box->minimum(), 0.0);
        ASSERT_NO_FATAL_FAILURE(TypeAndCommit(box, QStringLiteral("-25")));
        QTest::qWait(50);
        EXPECT_GT(row.length(), 0.f) << "the length stays positive";
        EXPECT_GE(box->value(), 0.0);
    }
    ExpectNoBox();
}

// The page's Save of a stitch style and of a fabric: the first save dialog opens in the asset
// folder's own folder of the kind (made when it is missing), and a style or fabric saved under a
// new name takes that name and its page stays on it, showing the new name. The stitch style's
// dialog opened in the working folder, and both pages went empty after a renaming save.
TEST_F(PropertyRowsInWindow, AStyleOrFabricSavedUnderANewNameKeepsItsPageShowingIt)
{
    StartWithNewGarment();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto pickFabric = [&]() -> QWidget* {
        if (Library::GetShownFabrics().empty())
            return nullptr;
        FabricItemWidget* row = FabricRow(Library::GetShownFabrics().front());
        if (row == nullptr)
            return nullptr;
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
        return ShownPage<FabricPropertyWidget>();
    };
    const struct
    {
        const char* kind;
        std::function<QWidget*()> pick;
        const char* saveButton;
        const char* assetFolder;
        const char* file;
    } cases[] = {
        {"stitch style", [&]() -> QWidget* { return PickFirstStitchStyle(); }, "btnTopStitchStyleSave", "Sewing",
         "Saddle.sst"},
        {"fabric", pickFabric, "btnFabricSave", "Materials/Fabric", "Velvet.zfab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        QWidget* page = c.pick();
        ASSERT_NE(page, nullptr);
        const auto* targets = dynamic_cast<PropertyEditorUtil*>(page);
        ASSERT_TRUE(targets != nullptr && !targets->GetTargetElements().empty());
        Element* element = targets->GetTargetElements().front();
        auto* save = page->findChild<QAbstractButton*>(QLatin1String(c.saveButton));
        ASSERT_NE(save, nullptr);
        const QString path = folder.filePath(QLatin1String(c.file));
        QString startFolder;
        QImage shot;
        MainWindowScreen::AnswerFileDialog(
            path, QStringLiteral("renaming_save_dialog"), shot,
            [&](QFileDialog* dialog) { startFolder = dialog->directory().absolutePath(); });
        QTest::mouseClick(save, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); })) << "saved";
        EXPECT_EQ(startFolder, QDir(GetAssetFolderPath() + QLatin1String(c.assetFolder)).absolutePath());
        const QString name = QFileInfo(path).completeBaseName();
        EXPECT_EQ(element->name, name) << "the file's name";
        EXPECT_TRUE(QTest::qWaitFor([&] { return page->isVisible(); })) << "the page stays";
        const auto shows = [&] {
            for (QLineEdit* edit : page->findChildren<QLineEdit*>())
                if (edit->isVisible() && edit->text() == name)
                    return true;
            for (QLabel* label : page->findChildren<QLabel*>())
                if (label->isVisible() && label->text() == name)
                    return true;
            return false;
        };
        EXPECT_TRUE(QTest::qWaitFor(shows)) << "and shows the new name";
        EXPECT_TRUE(boxes.shown.empty());
        boxes.shown.clear();
    }
}

// A standard roll width typed in inches on the fabric page of the print layout chooses its item of the
// Roll Width list, as the same width typed in millimetres does: 62 inches is no custom width.
TEST_F(PropertyRowsInWindow, AStandardRollWidthTypedInInchesChoosesItsItem)
{
    Fabric* fabric = nullptr;
    QString picture;
    ASSERT_NO_FATAL_FAILURE(StartWithAPieceAndAPicture(fabric, picture));
    FabricPropertyWidget* page = ShowRollWidthRows(fabric, picture);
    ASSERT_NE(page, nullptr) << "the fabric page shows its roll width";
    QComboBox* list = page->rollWidthControl->comboBox;
    const struct
    {
        const char* inches;
        int item;
    } widths[] = {{"44", 1}, {"55", 2}, {"58", 3}, {"60", 4}, {"62", 5}, {"70", 6}, {"61", 0}};
    for (const auto& width : widths) {
        SCOPED_TRACE(width.inches);
        QDoubleSpinBox* box = page->inchesControl->spinBox;
        ScrollTo(box);
        ASSERT_NO_FATAL_FAILURE(TypeAndCommit(box, QString::fromLatin1(width.inches)));
        QTest::qWait(50);
        EXPECT_EQ(fabric->GetRollWidthPreset(), width.item);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->currentIndex() == width.item; }))
            << "the list shows " << list->currentText().toStdString();
        EXPECT_EQ(list->currentText(),
                  width.item == 0 ? list->itemText(0) : QString::fromLatin1(width.inches) + QLatin1Char('"'));
    }
    ExpectNoBox();
}

// The 2D window's own page, opened from the menu of an empty spot of the sheet, names the pattern
// editor "2D Pattern Design"; the object browser's scene tree lists the editor's row under "Root",
// before the sketch pages' "2D Sketch Design", with the drawn piece under it.
TEST_F(PropertyRowsInWindow, ThePatternWindowsPageAndTheSceneTreeNameThePatternEditor)
{
    StartWithNewGarment();
    const int w = sheet->width(), h = sheet->height();
    DrawRectangle(QPoint(w / 3, h / 3), QPoint(w / 2, h / 2));
    ASSERT_EQ(editor->patterns.size(), 1u);
    Pattern* piece = editor->patterns.front();
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_PatternEdit));

    QAction* entry = window->ui.actionPattern_Editor_Property;
    const QPoint empty(w - 30, h - 30);
    std::vector<vec2> outline;
    piece->GetOutlinePolygon(outline);
    QRect box;
    for (const vec2& p : outline)
        box |= QRect(OnSheet(p), QSize(1, 1));
    ASSERT_FALSE(box.adjusted(-20, -20, 20, 20).contains(empty)) << "an empty spot of the sheet";
    const std::string menus = VeliraTest::RightClickMenus(sheet, empty, [entry](QMenu* menu) {
        if (menu->actions().contains(entry) && entry->isEnabled())
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    });
    ASSERT_NE(menus.find("2D Pattern Window Properties"), std::string::npos) << menus;
    auto* page = qobject_cast<PropertyEditorWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageGeneral));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible(); })) << "the page shows";
    QLineEdit* name = nullptr;
    for (QLineEdit* line : page->findChildren<QLineEdit*>())
        if (line->isVisible() && CaptionOf(line) == QStringLiteral("Name"))
            name = line;
    ASSERT_NE(name, nullptr) << "the page's Name row";
    EXPECT_EQ(name->text(), QStringLiteral("2D Pattern Design"));

    window->objectBrowserTabs->setCurrentWidget(window->objectBrowserTree->parentWidget());
    QTreeWidgetItem* pieceRow = window->objectBrowserTree->FindItem(piece);
    ASSERT_NE(pieceRow, nullptr) << "the scene tree lists the piece";
    QTreeWidgetItem* editorRow = pieceRow->parent();
    ASSERT_NE(editorRow, nullptr);
    EXPECT_EQ(editorRow->text(0), QStringLiteral("2D Pattern Design"));
    QTreeWidgetItem* rootRow = editorRow->parent();
    ASSERT_NE(rootRow, nullptr);
    EXPECT_EQ(rootRow->parent(), nullptr);
    EXPECT_EQ(rootRow->text(0), QStringLiteral("Root"));
    QStringList underRoot;
    for (int i = 0; i < rootRow->childCount(); ++i)
        underRoot.push_back(rootRow->child(i)->text(0));
    EXPECT_EQ(underRoot, (QStringList{QStringLiteral("2D Pattern Design"), QStringLiteral("2D Sketch Design")}));
    EXPECT_TRUE(editorRow->isExpanded()) << "the piece's row shows";
}

// A piece picked with the editing tool shows its Name on the page and its row selected in the scene
// tree; a stitch tool chosen then (its key with the pointer over the 2D window, or its button) takes
// the selection, and the page, the tree and the fabric list show nothing selected at once, each time,
// also after an undo and redo gave the piece its selection back. They went on showing the piece until
// the next selection change.
TEST_F(PropertyRowsInWindow, AStitchToolThatTakesTheSelectionLeavesThePageAndTheBrowserEmpty)
{
    StartWithNewGarment();
    const int w = sheet->width(), h = sheet->height();
    DrawRectangle(QPoint(w / 3, h / 3), QPoint(w * 2 / 3, h * 2 / 3));
    ASSERT_EQ(editor->patterns.size(), 1u);
    Pattern* piece = editor->patterns.front();
    const QString pieceName = piece->GetName();
    ASSERT_FALSE(pieceName.isEmpty());
    SelectTreeCtrl* tree = window->objectBrowserTree;

    // The text of every Name row the property dock shows.
    const auto shownNames = [this] {
        QStringList names;
        for (QLineEdit* line : window->propertyEditorDock->findChildren<QLineEdit*>())
            if (line->isVisible() && CaptionOf(line) == QStringLiteral("Name"))
                names.push_back(line->text());
        return names;
    };
    const auto treeShowsPieceSelected = [&] {
        const QTreeWidgetItem* row = tree->FindItem(piece);
        return row != nullptr && row->isSelected();
    };
    const auto expectPiecePicked = [&](const char* how) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(piece->IsSelected());
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownNames().contains(pieceName); }))
            << shownNames().join(", ").toStdString();
        EXPECT_TRUE(treeShowsPieceSelected());
        EXPECT_TRUE(window->fabricList->pushButtonAssign->isEnabled()) << "the fabric list offers ASSIGN";
    };
    const auto expectNothingShown = [&] {
        EXPECT_FALSE(piece->IsSelected()) << "the tool takes the selection";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shownNames().contains(pieceName); }))
            << "the page still names the piece";
        auto* patternPage =
            qobject_cast<PatternPropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPagePattern));
        EXPECT_TRUE(patternPage == nullptr || !patternPage->isVisible()) << "the pattern page is put away";
        EXPECT_FALSE(treeShowsPieceSelected()) << "the scene tree still selects the piece";
        EXPECT_TRUE(tree->selectedItems().isEmpty());
        EXPECT_FALSE(window->fabricList->pushButtonAssign->isEnabled()) << "ASSIGN has no piece to give a fabric";
    };
    const auto pickPiece = [&] {
        VeliraTest::PointAt(sheet, QPoint(w / 2, h / 2));
        PressKey(Qt::Key_Z);
        ASSERT_TRUE(window->ui.action_PatternEdit->isChecked());
        const QPoint at = OnSheet(Inside(*piece));
        VeliraTest::PointAt(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        // The windows' pass after the pick runs before the next key, as it does between a person's
        // click and key; the stitch tool's own report is what the checks below see.
        QCoreApplication::processEvents();
    };
    const auto chooseStitchTool = [&](QAction* tool, Qt::Key key) {
        VeliraTest::PointAt(sheet, QPoint(w - 30, h - 30));
        if (key != Qt::Key_unknown)
            PressKey(key);
        else
            Tool(tool);
        ASSERT_TRUE(tool->isChecked()) << tool->objectName().toStdString();
    };

    const struct
    {
        QAction* tool;
        Qt::Key key; // Qt::Key_unknown: the tool button
    } tools[] = {
        {window->ui.actionEdit_Stitch, Qt::Key_J},
        {window->ui.actionSegment_Stitching, Qt::Key_K},
        {window->ui.actionFree_Stitching, Qt::Key_unknown},
        {window->ui.actionEdit_Stitch, Qt::Key_unknown},
    };
    for (const auto& c : tools) {
        SCOPED_TRACE(c.tool->objectName().toStdString());
        ASSERT_NO_FATAL_FAILURE(pickPiece());
        ASSERT_NO_FATAL_FAILURE(expectPiecePicked("picked with the editing tool"));
        ASSERT_NO_FATAL_FAILURE(chooseStitchTool(c.tool, c.key));
        expectNothingShown();
    }

    // Undo and redo of the last pick give the piece its selection back under the stitch tool; the
    // next stitch tool takes it again.
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(piece->IsSelected());
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(expectPiecePicked("given back by the redo"));
    ASSERT_NO_FATAL_FAILURE(chooseStitchTool(window->ui.actionSegment_Stitching, Qt::Key_K));
    expectNothingShown();
}

// A new fabric's front face offers its Specular Map row while normal maps are off (as on a fresh
// start), where the Normal Map row waits for them.
TEST_F(PropertyRowsInWindow, AFabricsFaceOffersItsSpecularMapWithoutNormalMaps)
{
    StartWithNewGarment();
    const GraphicOptions& options = GraphicOptions::Get();
    ASSERT_FALSE(options.useNormalBump && options.useShader) << "a fresh start draws no normal maps";
    Fabric* fabric = nullptr;
    PageMaterial* front = AddFabricAndShowItsFrontPage(fabric);
    ASSERT_TRUE(front != nullptr && front->specularMapRow != nullptr && front->normalMapRow != nullptr);
    ScrollTo(front->specularMapRow);
    EXPECT_TRUE(front->specularMapRow->isVisible());
    EXPECT_FALSE(front->normalMapRow->isVisible());
}

// A number row keeps the keyboard after each step it takes: the second Up steps again and a digit
// typed next lands in the box, not in the 2D or 3D window. Bending-Weft is a level row of the
// fabric's physical page, Opacity a spin slider of its front face.
TEST_F(PropertyRowsInWindow, ANumberRowKeepsTheKeyboardAfterAStep)
{
    StartWithNewGarment();
    Fabric* fabric = nullptr;
    ASSERT_NE(AddFabricAndShowItsFrontPage(fabric), nullptr);
    auto* page = ShownPage<FabricPropertyWidget>();
    auto* physical = ShownPage<PagePhysical>();
    ASSERT_TRUE(page != nullptr && physical != nullptr);
    QLabel* arrow = physical->GetDetailItem()->ui.lbClose;
    if (arrow->isVisible())
        QTest::mouseClick(arrow, Qt::LeftButton, Qt::NoModifier, arrow->rect().center());
    const auto box = [page](const char* caption) {
        QSpinBox* found = nullptr;
        for (QSpinBox* box : page->findChildren<QSpinBox*>())
            if (CaptionOf(box) == QLatin1String(caption))
                found = box;
        return found;
    };
    QSpinBox* bending = box("Bending-Weft");
    QSpinBox* opacity = box("Opacity");
    ASSERT_TRUE(bending != nullptr && opacity != nullptr);
    ASSERT_TRUE(QTest::qWaitFor([bending] { return bending->isVisible(); })) << "Detail is open";

    const struct
    {
        const char* row;
        QSpinBox* box;
        std::function<float()> stored;
    } rows[] = {
        {"Bending-Weft", bending, [fabric] { return fabric->GetBendingWeft(); }},
        {"Opacity", opacity, [fabric] { return float(fabric->GetOpacityPercent()); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        QSpinBox* box = row.box;
        ScrollTo(box);
        if (box->value() >= box->maximum() - 2)
            box->setValue(box->maximum() - 3);
        QLineEdit* edit = box->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));
        const int shown = box->value();
        const float before = row.stored();

        PressKey(Qt::Key_Up);
        EXPECT_EQ(box->value(), shown + 1);
        const float once = row.stored();
        EXPECT_NE(once, before) << "the step reached the fabric";
        EXPECT_TRUE(box->hasFocus()) << "after one step the keyboard is with "
                                     << (QApplication::focusWidget() != nullptr
                                             ? QApplication::focusWidget()->metaObject()->className()
                                             : "nobody");
        PressKey(Qt::Key_Up);
        EXPECT_EQ(box->value(), shown + 2) << "the second Up steps again";
        EXPECT_NE(row.stored(), once);

        PressKey(Qt::Key_A, Qt::ControlModifier);
        PressKey(Qt::Key_4);
        EXPECT_EQ(edit->text(), QStringLiteral("4")) << "the digit is typed into the box";
        PressKey(Qt::Key_Escape);
    }
    ExpectNoBox();
}

// Two pieces on an arrangement point, the second turned to 90, picked together: the pattern page's
// Orientation shows the first one's 180 in the colour of differing values. A wheel notch on the
// clicked number, or a click on the slider's groove, gives both pieces one orientation: while it has
// the focus the box keeps its editing look, and once the focus leaves it the number is drawn in the
// normal colour, as its caption is.
TEST_F(PropertyRowsInWindow, AnOrientationMadeEqualWhileItsNumberHasTheFocusLosesTheDifferingColour)
{
    // The shipped avatar brings the arrangement points.
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartWithNewGarment();
    const int w = sheet->width(), h = sheet->height();
    DrawRectangle(QPoint(w / 6, h / 3), QPoint(w * 2 / 6, h * 2 / 3));
    DrawRectangle(QPoint(w * 4 / 6, h / 3), QPoint(w * 5 / 6, h * 2 / 3));
    ASSERT_EQ(editor->patterns.size(), 2u);
    Pattern* first = editor->patterns.front();
    Pattern* second = editor->patterns.back();
    PatternPropertyWidget* page = window->patternPropertyWidget;
    ArrangementPropertyWidget* section = page->GetArrangementPage();
    VLPropertyItem* orientation = section->GetAssignedPointRows()[4];
    auto* caption = orientation->findChild<QLabel*>(QStringLiteral("label"));
    auto* spin = orientation->findChild<QSpinBox*>(QStringLiteral("spinBox"));
    auto* slider = orientation->findChild<QSlider*>(QStringLiteral("hSlider"));
    ASSERT_TRUE(caption != nullptr && spin != nullptr && slider != nullptr);
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_TransformShape));
    for (Pattern* piece : {first, second}) {
        const QPoint at = OnSheet(Inside(*piece));
        VeliraTest::PointAt(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_TRUE(piece->IsSelected());
        ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible(); }));
        QComboBox* point = section->GetPointCombo()->comboBox;
        ASSERT_GT(point->count(), 1) << "the program starts with arrangement points";
        ScrollTo(point);
        ASSERT_NO_FATAL_FAILURE(ChooseComboItem(point, 0));
        ASSERT_TRUE(QTest::qWaitFor([orientation] { return orientation->isVisible(); })) << "the piece lies on it";
    }
    ScrollTo(spin);
    ASSERT_NO_FATAL_FAILURE(TypeAndCommit(spin, QStringLiteral("90")));
    // The row shows the orientation plus a half turn: 90 is a quarter turn back.
    ASSERT_TRUE(QTest::qWaitFor([second] { return std::lround(second->arrangement.orientation) == -90; }));
    ASSERT_EQ(std::lround(first->arrangement.orientation), 0);

    const QString differing = QStringLiteral("color: %1;").arg(g_colorAndStyleSheet.VL_FONT_INPUTBOX_ERROR_COLOR);
    const QColor editingBackground(g_colorAndStyleSheet.VL_BG_INPUTBOX_NORMAL_COLOR);
    const auto editingLook = [spin, editingBackground](const char* name) {
        const QImage shot = WidgetShots::Grab(spin, QString::fromLatin1(name));
        return WidgetShots::PixelsNear(shot, shot.rect(), editingBackground, 4) > shot.width() * shot.height() / 2;
    };
    const auto pickBoth = [&] {
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        ASSERT_TRUE(QTest::qWaitFor([this] { return sheet->hasFocus(); }));
        PressKey(Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return first->IsSelected() && second->IsSelected() && orientation->isVisible() &&
                   caption->styleSheet() == differing;
        })) << "Ctrl+A picked both pieces, whose orientations differ";
        ScrollTo(spin);
    };
    const struct
    {
        const char* how;
        std::function<void()> step;
    } cases[] = {
        {"a wheel notch on the number", [spin] { WheelAsDelivered(spin, 120); }},
        {"a click on the slider's groove",
         [slider] {
             QStyleOptionSlider option;
             option.initFrom(slider);
             option.orientation = slider->orientation();
             option.minimum = slider->minimum();
             option.maximum = slider->maximum();
             option.sliderPosition = option.sliderValue = slider->value();
             const QRect handle =
                 slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
             QTest::mouseClick(slider, Qt::LeftButton, {},
                               QPoint((handle.right() + slider->width()) / 2, handle.center().y()));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_NO_FATAL_FAILURE(pickBoth());
        const int shown = spin->value();
        ASSERT_NE(std::lround(first->arrangement.orientation), std::lround(second->arrangement.orientation));
        EXPECT_GT(DifferingPixels(spin, QStringLiteral("orientation-differing")), 5) << "the number is marked";
        QLineEdit* edit = spin->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([spin] { return spin->hasFocus(); }));
        EXPECT_TRUE(editingLook("orientation-focused")) << "the framed box of a focused number";
        const int start = Steps();

        c.step();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return std::lround(first->arrangement.orientation) == std::lround(second->arrangement.orientation);
        })) << "both pieces take one orientation";
        EXPECT_NE(spin->value(), shown);
        EXPECT_EQ(Steps() - start, 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return caption->styleSheet() != differing; })) << "the caption is normal";
        EXPECT_EQ(DifferingPixels(spin, QStringLiteral("orientation-equal-focused")), 0);
        EXPECT_TRUE(editingLook("orientation-stepped")) << "the box keeps its editing look while the row is focused";

        // A click on the caption takes the focus off the row: the number is drawn as its caption is.
        QTest::mouseClick(caption, Qt::LeftButton, Qt::NoModifier, QPoint(5, caption->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([spin, slider] { return !spin->hasFocus() && !slider->hasFocus(); }));
        QTest::qWait(50);
        EXPECT_EQ(DifferingPixels(spin, QStringLiteral("orientation-equal-idle")), 0)
            << "the number keeps no mark of differing values: " << spin->styleSheet().toStdString();
        EXPECT_FALSE(editingLook("orientation-idle"));

        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return std::lround(first->arrangement.orientation) != std::lround(second->arrangement.orientation);
        })) << "undo gives the second piece its own orientation back";
    }
    ExpectNoBox();
}

// The ratio of every outline line of the piece, of its internal shapes and of its twin's, in order.
std::vector<float> RatiosOf(const std::vector<const Pattern*>& pieces)
{
    std::vector<float> ratios;
    for (const Pattern* piece : pieces) {
        std::vector<const Shape2D*> shapes{piece};
        shapes.insert(shapes.end(), piece->InternalShapes.begin(), piece->InternalShapes.end());
        for (const Shape2D* shape : shapes)
            for (const Line* line : shape->m_LineList)
                ratios.push_back(line->m_ElasticRatio);
    }
    return ratios;
}

// A piece with two internal rectangles, picked with a box drag round it, its lines made elastic:
// a total typed into the pattern page's Total Length row is the total the row shows afterwards, and
// Edit > Undo gives every line its ratio back. The same once the piece has a twin pasted beside it.
// The typed total came back smaller: the new ratio was worked out over the internal shapes' lines
// too, which the total leaves out.
TEST_F(PropertyRowsInWindow, ATotalLengthTypedIsTheTotalShownForAPieceWithInternalShapesOrATwin)
{
    StartWithNewGarment();
    const int w = sheet->width(), h = sheet->height();
    const QPoint middle(w / 3, h / 2);
    DrawRectangle(middle - QPoint(70, 90), middle + QPoint(70, 90));
    ASSERT_EQ(editor->patterns.size(), 1u);
    Pattern* piece = editor->patterns.front();
    ASSERT_NO_FATAL_FAILURE(DrawInternalRectangle(middle + QPoint(-50, -70), middle + QPoint(-10, -10)));
    ASSERT_NO_FATAL_FAILURE(DrawInternalRectangle(middle + QPoint(10, 10), middle + QPoint(50, 70)));
    ASSERT_EQ(piece->InternalShapes.size(), 2u) << "two internal rectangles in the piece";
    PatternPropertyWidget* page = window->patternPropertyWidget;

    for (const bool withTwin : {false, true}) {
        SCOPED_TRACE(withTwin ? "with a twin" : "internal shapes");
        std::vector<const Pattern*> pieces{piece};
        if (withTwin) {
            ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_TransformShape));
            const QPoint at = OnSheet(Inside(*piece));
            VeliraTest::PointAt(sheet, at);
            QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
            ASSERT_TRUE(piece->IsSelected());
            PressKey(Qt::Key_C, Qt::ControlModifier);
            UseCommand(window->ui.action_EditSymmetricPaste);
            ASSERT_EQ(editor->GetEditMode(), EditMode::PastePlacement);
            const QPoint placed = middle + QPoint(260, 0);
            VeliraTest::PointAt(sheet, placed);
            QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, placed);
            QCoreApplication::processEvents();
            ASSERT_EQ(editor->patterns.size(), 2u);
            ASSERT_EQ(piece->GetTwin(), editor->patterns.back()) << "the paste made the piece's twin";
            pieces.push_back(editor->patterns.back());
        }
        // A box drag round the piece alone.
        ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_TransformShape));
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, QPoint(w - 10, 10));
        DragOnSheet(middle - QPoint(110, 130), middle + QPoint(110, 130));
        ASSERT_TRUE(piece->IsSelected());
        ASSERT_TRUE(piece->InternalShapes.front()->IsSelected()) << "the box takes the internal shapes along";
        ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible() && page->GetElasticRow()->isVisible(); }));
        QCheckBox* elastic = VisibleBox<QCheckBox>(page, QStringLiteral("Elastic"));
        ASSERT_NE(elastic, nullptr);
        if (!elastic->isChecked())
            Click(elastic);
        ASSERT_TRUE(elastic->isChecked());
        QDoubleSpinBox* total = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QDoubleSpinBox* box : page->findChildren<QDoubleSpinBox*>())
                if (box->isVisible() && CaptionOf(box).startsWith(QStringLiteral("Total Length")))
                    total = box;
            return total != nullptr;
        })) << "the elastic lines' Total Length row";
        const double shown = total->value();
        ASSERT_GT(shown, 1.0);
        const std::vector<float> before = RatiosOf(pieces);
        const int start = Steps();

        const double typed = std::round(shown * 1.3);
        ScrollTo(total);
        QTest::mouseClick(total, Qt::LeftButton, Qt::NoModifier, QPoint(total->width() / 3, total->height() / 2));
        QTest::keyClick(total, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(total, QString::number(typed));
        QTest::keyClick(total, Qt::Key_Return);
        QTest::qWait(50);
        EXPECT_NEAR(total->value(), typed, 0.01) << "the row shows the typed total, not " << total->value();
        EXPECT_NEAR(GetSelectedLinesTotalLength(piece), typed, 0.01);
        EXPECT_EQ(Steps() - start, 1) << "one step";
        EXPECT_NE(RatiosOf(pieces), before);

        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
        EXPECT_EQ(RatiosOf(pieces), before) << "undo gives every line its ratio back";
        EXPECT_NEAR(GetSelectedLinesTotalLength(piece), shown, 0.01);
    }
    ExpectNoBox();
}

// "Select All with Same Property" on the Fold Strength row of a picked internal rectangle selects
// the garment's shapes holding that strength, the piece and the rectangle, and nothing the 2D window
// shows besides the garment; the page then shows the piece. It also took a shape of the window's own
// that no person draws, and the page showed that one.
TEST_F(PropertyRowsInWindow, SelectAllOnTheFoldStrengthSelectsOnlyTheGarmentsShapes)
{
    StartWithNewGarment();
    const int w = sheet->width(), h = sheet->height();
    const QPoint middle(w / 2, h / 2);
    DrawRectangle(middle - QPoint(80, 100), middle + QPoint(80, 100));
    ASSERT_EQ(editor->patterns.size(), 1u);
    Pattern* piece = editor->patterns.front();
    ASSERT_NO_FATAL_FAILURE(DrawInternalRectangle(middle - QPoint(40, 50), middle + QPoint(40, 50)));
    ASSERT_EQ(piece->InternalShapes.size(), 1u);
    Shape2D* inner = piece->InternalShapes.front();
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_TransformShape));
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, QPoint(w - 10, 10));
    const QPoint at = OnSheet(inner->GetGlobalMatrix().TransformPoint(inner->m_LineList[0]->GetPointAt(0.5f)));
    VeliraTest::PointAt(sheet, at);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(inner->IsSelected()) << "the click picked the internal rectangle";
    ASSERT_FALSE(piece->IsSelected());
    ASSERT_EQ(GetFoldStrengthLevel(inner), GetFoldStrengthLevel(piece)) << "both hold the strength a new shape has";

    QWidget* shapePage = window->GetPropertyPage(VeliraRuzivodi::PropertyPageShape);
    ASSERT_NE(shapePage, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([shapePage] { return shapePage->isVisible(); }));
    VLSpinSliderT<Shape2D, int>* row = nullptr;
    for (auto* control : shapePage->findChildren<VLSpinSliderT<Shape2D, int>*>())
        if (control->isVisible() && control->label->text() == QStringLiteral("Fold Strength"))
            row = control;
    ASSERT_NE(row, nullptr) << "the shape page's Fold Strength row";
    ScrollTo(row);
    ASSERT_EQ(ChooseSelectAllWithSameProperty(row->label), "Select All with Same Property");

    EXPECT_TRUE(piece->IsSelected());
    EXPECT_TRUE(inner->IsSelected());
    for (const auto& [id, element] : ElementIdMap::Entries()) {
        const auto* shape = dynamic_cast<const Shape2D*>(element);
        if (shape != nullptr && shape->IsSelected())
            EXPECT_TRUE(shape == piece || shape == inner) << "selected: " << shape->name.toStdString() << ", type "
                                                          << int(shape->type) << ", " << typeid(*shape).name();
    }
    PatternPropertyWidget* page = window->patternPropertyWidget;
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible(); })) << "the page shows the piece";
    ASSERT_FALSE(page->GetTargetElements().empty());
    for (Element* shown : page->GetTargetElements())
        EXPECT_TRUE(shown == piece || shown == inner) << "shown: " << shown->name.toStdString();
    ExpectNoBox();
}

// A graphic placed on a piece and picked: "Select All with Same Property" on its page's Face row
// selects the graphics of the work on that side, the placed one, and the page goes on showing it.
// The walk also took the picture each buttonhole style keeps to make its buttonholes from, a
// graphic on no piece, and the page showed that one.
TEST_F(PropertyRowsInWindow, SelectAllOnAGraphicsFaceSelectsOnlyTheGraphicsOfTheWork)
{
    StartWithNewGarment();
    const QPoint middle(sheet->width() / 2, sheet->height() / 2);
    DrawRectangle(middle - QPoint(100, 120), middle + QPoint(100, 120));
    ASSERT_EQ(editor->patterns.size(), 1u);
    Pattern* piece = editor->patterns.front();
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("logo.png"));
    QImage logo(32, 32, QImage::Format_RGB32);
    logo.fill(QColor(200, 40, 40));
    ASSERT_TRUE(logo.save(picture));
    piece->UpdateBounds();
    editor->PlaceGraphicOnPattern(piece, picture, 60.f, 60.f, piece->m_BoundingRectangle.GetCentre(), true);
    ASSERT_EQ(piece->PrintTextures.size(), 1u);
    auto* graphic = dynamic_cast<PrintTexture*>(piece->PrintTextures.front());
    ASSERT_NE(graphic, nullptr);
    bool templateGraphic = false;
    for (const auto& [id, element] : ElementIdMap::Entries())
        if (auto* other = dynamic_cast<PrintTexture*>(element);
            other != nullptr && other != graphic && other->GetFace() == graphic->GetFace())
            templateGraphic = true;
    ASSERT_TRUE(templateGraphic) << "a buttonhole style's own picture holds the same face";

    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_TransformShape));
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, QPoint(sheet->width() - 10, 10));
    const QPoint at = OnSheet(piece->m_BoundingRectangle.GetCentre());
    VeliraTest::PointAt(sheet, at);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(graphic->IsSelected()) << "the click picked the graphic";
    QWidget* graphicPage = window->GetPropertyPage(VeliraRuzivodi::PropertyPagePrintTexture);
    ASSERT_NE(graphicPage, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([graphicPage] { return graphicPage->isVisible(); }));
    auto* page = dynamic_cast<PrintTexturePropertyWidget*>(graphicPage);
    ASSERT_NE(page, nullptr);
    VLComboBoxT<PrintTexture, int>* face = page->GetFaceControl();
    ASSERT_TRUE(face != nullptr && face->isVisible() && face->label->text() == QStringLiteral("Face"))
        << "the graphic page's Face row";
    ScrollTo(face);
    ASSERT_EQ(ChooseSelectAllWithSameProperty(face->label), "Select All with Same Property");

    EXPECT_TRUE(graphic->IsSelected());
    for (const auto& [id, element] : ElementIdMap::Entries())
        if (const auto* other = dynamic_cast<const PrintTexture*>(element); other != nullptr && other->IsSelected())
            EXPECT_EQ(other, graphic) << "selected: " << other->name.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([graphicPage] { return graphicPage->isVisible(); })) << "the page shows the graphic";
    const std::vector<Element*> shown = page->GetTargetElements();
    ASSERT_FALSE(shown.empty());
    for (Element* element : shown)
        EXPECT_EQ(element, graphic) << "shown: " << element->name.toStdString();
    bool named = false;
    for (const QLineEdit* box : graphicPage->findChildren<QLineEdit*>())
        named = named || (box->isVisible() && box->text() == graphic->name);
    EXPECT_TRUE(named) << "the page's Name row reads " << graphic->name.toStdString();
    ExpectNoBox();
}

} // namespace property_rows_in_window_test
