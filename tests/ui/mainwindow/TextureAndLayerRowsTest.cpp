// Texture rows and Bond/Skive rows of the property dock on the started program, reached and used as
// a person does: a thread image chosen on a stitch style's line through the row's file dialog sizes
// the line's stitches as the picture, in the display unit; a map chosen on the default button
// style's page dresses every placed button of the style and goes again with the delete button; the
// pattern page's Bond and Skive clicks come back one at a time with Edit > Undo and Ctrl+Z.
// Real mouse and key events; screenshots checked.
#include "StartedProgram.h"

#include "../properties/PropertyTestSupport.h"
#include "MainWindowScreen.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/pattern/shape/Shape2DPropertyCallbacks.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "support/ImageShots.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/ButtonStyleItemWidget.h"
#include "ui/dialogs/ButtonStyleListWidget.h"
#include "ui/properties/ButtonStylePropertyWidget.h"
#include "ui/properties/DialogColorwayList.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/PagePhysical.h"
#include "ui/properties/PagePuckering.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/properties/ShapePropertyWidget.h"
#include "ui/properties/StitchPropertyWidget.h"
#include "ui/properties/TopStitchStylePropertyWidget.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/widgets/DialogInsertString.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLListItemWidget.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>

#include <functional>

namespace texture_and_layer_rows_test {

using namespace Velira;
using started_program::Inside;

class TextureAndLayerRows : public started_program::StartedProgram
{
protected:
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
        // The next start in this process shows the program's own unit.
        started_program::Store("preference").remove(QStringLiteral("Etc/Unit"));
    }
    // The thumbnail as the screen shows it, within the dock's picture: the picture's colour on its
    // left, white on its right.
    void ExpectThumbnailOf(const QImage& dock, QWidget* thumbnail, QColor colour) const
    {
        const QRect area = WidgetShots::AreaIn(window->propertyEditorDock, thumbnail);
        ASSERT_TRUE(dock.rect().contains(area)) << "the thumbnail lies in the picture";
        EXPECT_GE(WidgetShots::DistinctColours(dock, area), 2);
        const auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
        };
        bool coloured = false, white = false;
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = dock.pixelColor(x, area.center().y());
            coloured = coloured || near(pixel, colour);
            white = white || near(pixel, Qt::white);
        }
        EXPECT_TRUE(coloured && white) << "the picture shows in the row";
    }
    // The program started (or ended and started again) with the display unit of the preferences,
    // on a new garment of its own.
    void StartWithUnit(const QString& unit)
    {
        started_program::Store("preference").setValue(QStringLiteral("Etc/Unit"), unit);
        if (start != nullptr) {
            window->NewGarment();
            editor->savedStackPos = editor->curStackPos;
            delete start->GetTitleFrame();
            VLSingleApplication::MainWindow() = nullptr;
            delete start;
            commandLine.clear();
            argumentPointers.clear();
            View3DBase::startUpPending = true;
        }
        StartWithNewGarment(editor, sheet);
    }
    // The image file chosen for the row with its open button, through the file dialog; the folder
    // the dialog opened in, when asked for.
    void ChooseImage(VLEditImage* row, const QString& path, QString* openedIn = nullptr)
    {
        ScrollTo(row);
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("texture-rows-file-dialog"), dialog,
                                           [openedIn](QFileDialog* shown) {
                                               if (openedIn != nullptr)
                                                   *openedIn = shown->directory().absolutePath();
                                           });
        QTest::mouseClick(row->ui.btModif, Qt::LeftButton);
        QTest::qWait(100);
        EXPECT_FALSE(dialog.isNull()) << "the open button showed the file dialog";
    }
    // The top row of the stitch style list clicked: its style and the page that shows it.
    void PickTopStitchStyle(TopStitchStylePropertyWidget*& page, TopStitchStyleProperty*& style)
    {
        VLListItemWidget* row = TopStitchStyleRow();
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
        page = qobject_cast<TopStitchStylePropertyWidget*>(
            window->GetPropertyPage(VeliraRuzivodi::PropertyPageTopStitchStyle));
        ASSERT_TRUE(page != nullptr && QTest::qWaitFor([page] { return page->isVisible(); }));
        style = dynamic_cast<TopStitchStyleProperty*>(page->GetTargetElements().front());
        ASSERT_NE(style, nullptr);
    }
    // A piece drawn in the upper part of the 2D window.
    Pattern* DrawUpperPiece()
    {
        const QRect area = sheet->rect();
        return DrawPiece(QPoint(area.center().x(), area.top() + area.height() / 3), 80, 100);
    }
    int Steps() const { return UndoStackPosition(*editor); }

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
};

// A picture of known pixels and resolution (120 x 40 at 300 dots per inch is 10.16 x 3.38667 mm):
// its left half in the colour, its right half white.
QString WritePicture(const QTemporaryDir& folder, const QString& name, QColor colour, int dotsPerMeter)
{
    QImage picture(120, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width() / 2; ++x)
            picture.setPixelColor(x, y, colour);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    const QString path = folder.filePath(name);
    return picture.save(path) ? path : QString();
}

// A thread image chosen on the texture row of a stitch style's line sets the line's image and sizes
// its stitches as the picture: its physical size in millimetres, shown in the display unit, becomes
// the stitch length and width, the basic stitch's thread that thick, without a gap, as one step;
// undo gives the stitch its sizes and image back. In millimetres and in inches.
TEST_F(TextureAndLayerRows, AThreadImageSizesTheStitchesOfItsLinesAsThePicture)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = WritePicture(folder, QStringLiteral("thread.png"), QColor(200, 40, 40), 11811);
    ASSERT_FALSE(picture.isEmpty());
    const struct
    {
        const char* unit;
        float millimetresPerUnit;
    } units[] = {{"mm", 1.f}, {"in", 25.4f}};
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.unit);
        ASSERT_NO_FATAL_FAILURE(StartWithUnit(QLatin1String(unit.unit)));
        // A topstitch laid on the piece's upper edge with the segment topstitch tool.
        Pattern* piece = DrawUpperPiece();
        ASSERT_NE(piece, nullptr);
        const QRect area = sheet->rect();
        const QPoint onEdge(area.center().x(), area.top() + area.height() / 3 - 100);
        UseCommand(window->ui.actionSegment_Stitching);
        // The tool lays the topstitch on the edge its hover lit up: the move reaches it first.
        VeliraTest::PointAt(sheet, onEdge);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onEdge);
        QTest::qWait(100);
        ASSERT_EQ(piece->m_ThickLineList.size(), 1u) << "the tool made a topstitch";

        // Its style picked in the stitch style list: the first line's material rows.
        TopStitchStylePropertyWidget* page = nullptr;
        TopStitchStyleProperty* style = nullptr;
        ASSERT_NO_FATAL_FAILURE(PickTopStitchStyle(page, style));
        SewingStyleStitchProperty& line = *style->stitchDefinition->m_Stitches.front();
        ASSERT_TRUE(StitchProperty::IsStraightType(line.m_TypeName)) << line.m_TypeName.toStdString();
        VLEditImageT<FaceMaterial>* texture = page->GetLinePage(0)->GetMaterialPage()->textureControl;
        ASSERT_NE(texture, nullptr);
        ASSERT_TRUE(texture->isVisible());

        const float lengthBefore = line.GetLength(), widthBefore = line.GetStitchWidth();
        const float thicknessBefore = line.GetThreadThickness(), spaceBefore = line.GetSpace();
        const QString imageBefore = line.m_ImagePath;
        const int steps = Steps();
        ChooseImage(texture, picture);
        EXPECT_EQ(line.m_ImagePath, picture);
        EXPECT_NEAR(line.GetLength(), 10.16f / unit.millimetresPerUnit, 1e-3f);
        EXPECT_NEAR(line.GetStitchWidth(), 3.38667f / unit.millimetresPerUnit, 1e-3f);
        EXPECT_NEAR(line.GetThreadThickness(), 3.38667f / unit.millimetresPerUnit, 1e-3f);
        EXPECT_FLOAT_EQ(line.GetSpace(), 0.f);
        EXPECT_EQ(Steps() - steps, 1) << "one step";
        const Material2D* faces = line.GetMaterial2D(IMaterialLibrary::Get().GetCurrentColorwayIndex());
        ASSERT_NE(faces, nullptr);
        const Texture* thread = faces->m_Front->FindTexture(Texture::kBaseTexture);
        ASSERT_NE(thread, nullptr);
        EXPECT_TRUE(thread->GetImagePath().startsWith(QFileInfo(picture).absolutePath() + QStringLiteral("/")))
            << "the thread is drawn from the picture: " << thread->GetImagePath().toStdString();
        ASSERT_NE(texture->ui.lbModif->pixmap().isNull(), true) << "the row shows the thread";
        const QImage shot = WidgetShots::Grab(window->propertyEditorDock,
                                              QStringLiteral("texture-rows-thread-%1").arg(QLatin1String(unit.unit)));
        ASSERT_EQ(shot.size(), window->propertyEditorDock->size());
        ExpectThumbnailOf(shot, texture->ui.lbModif, QColor(200, 40, 40));

        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
        EXPECT_FLOAT_EQ(line.GetLength(), lengthBefore);
        EXPECT_FLOAT_EQ(line.GetStitchWidth(), widthBefore);
        EXPECT_FLOAT_EQ(line.GetThreadThickness(), thicknessBefore);
        EXPECT_FLOAT_EQ(line.GetSpace(), spaceBefore);
        EXPECT_EQ(line.m_ImagePath, imageBefore);
        ExpectNoBox();
    }
}

// Each texture row's file dialog opens beside the picture last chosen in that row: the piece's
// fabric takes red.png from one folder on its Texture row, Basic_Topstitch's thread green.png from
// another, and the fabric's row opens in the first folder again, the thread's in the second. A row
// whose last picture is gone opens where a picture was last chosen in any row. Every row opened
// where the last picture of any row had been chosen.
TEST_F(TextureAndLayerRows, EachTextureRowsDialogOpensBesideItsOwnLastPicture)
{
    QTemporaryDir fabricFolder;
    QTemporaryDir threadFolder;
    ASSERT_TRUE(fabricFolder.isValid() && threadFolder.isValid());
    const QString red = WritePicture(fabricFolder, QStringLiteral("red.png"), QColor(200, 40, 40), 11811);
    const QString green = WritePicture(threadFolder, QStringLiteral("green.png"), QColor(40, 160, 40), 11811);
    ASSERT_FALSE(red.isEmpty() || green.isEmpty());
    ASSERT_NO_FATAL_FAILURE(StartWithUnit(QStringLiteral("mm")));
    Pattern* piece = DrawUpperPiece();
    ASSERT_NE(piece, nullptr);
    Fabric* fabric = piece->GetFabric();
    ASSERT_NE(fabric, nullptr);
    const auto fabricTextureRow = [&]() -> VLEditImage* {
        FabricItemWidget* row = FabricRow(fabric);
        if (row == nullptr)
            return nullptr;
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
        auto* page = qobject_cast<FabricPropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageFabric));
        if (page == nullptr || !QTest::qWaitFor([page] { return page->isVisible(); }))
            return nullptr;
        return page->GetMaterialPage(0)->textureControl;
    };
    const auto threadTextureRow = [&]() -> VLEditImage* {
        TopStitchStylePropertyWidget* page = nullptr;
        TopStitchStyleProperty* style = nullptr;
        PickTopStitchStyle(page, style);
        if (page == nullptr || style == nullptr || style->GetName() != QStringLiteral("Basic_Topstitch"))
            return nullptr;
        return page->GetLinePage(0)->GetMaterialPage()->textureControl;
    };
    const auto same = [](const QString& opened, const QTemporaryDir& folder) {
        return QDir(opened).canonicalPath().toStdString() == QDir(folder.path()).canonicalPath().toStdString();
    };

    VLEditImage* fabricRow = fabricTextureRow();
    ASSERT_NE(fabricRow, nullptr);
    ChooseImage(fabricRow, red);
    VLEditImage* threadRow = threadTextureRow();
    ASSERT_NE(threadRow, nullptr);
    ChooseImage(threadRow, green);
    ASSERT_EQ(piece->GetFabric(), fabric);

    QString opened;
    fabricRow = fabricTextureRow();
    ASSERT_NE(fabricRow, nullptr);
    ChooseImage(fabricRow, red, &opened);
    EXPECT_TRUE(same(opened, fabricFolder)) << "the fabric's row opened in " << opened.toStdString();
    threadRow = threadTextureRow();
    ASSERT_NE(threadRow, nullptr);
    ChooseImage(threadRow, green, &opened);
    EXPECT_TRUE(same(opened, threadFolder)) << "the thread's row opened in " << opened.toStdString();

    // The fabric's picture gone: the folder green.png was chosen from last.
    ASSERT_TRUE(QFile::remove(red));
    fabricRow = fabricTextureRow();
    ASSERT_NE(fabricRow, nullptr);
    ChooseImage(fabricRow, green, &opened);
    EXPECT_TRUE(same(opened, threadFolder)) << "the fabric's row opened in " << opened.toStdString();
    ExpectNoBox();
}

// A picture chosen on the Texture row of a stitch style line's puckering, with the shader and the
// stitch relief on as the Graphic Options a person ticked leave them: the line's puckering wears it,
// and the stitch style list is made again from the styles, its rows new. The list kept the rows
// it had.
TEST_F(TextureAndLayerRows, APuckeringPictureMakesTheStitchStyleListAgain)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = WritePicture(folder, QStringLiteral("rippled.png"), QColor(160, 120, 40), 11811);
    ASSERT_FALSE(picture.isEmpty());
    ASSERT_NO_FATAL_FAILURE(StartWithUnit(QStringLiteral("mm")));
    GraphicOptions& options = GraphicOptions::Get();
    const auto shownBefore = std::pair(options.useShader, options.useNormalBump);
    const auto putBack = qScopeGuard([&] { std::tie(options.useShader, options.useNormalBump) = shownBefore; });
    options.useShader = true;
    options.useNormalBump = true;
    TopStitchStylePropertyWidget* page = nullptr;
    TopStitchStyleProperty* style = nullptr;
    ASSERT_NO_FATAL_FAILURE(PickTopStitchStyle(page, style));
    ASSERT_NE(style->stitchDefinition, nullptr);
    StitchPropertyWidget* line = page->GetLinePage(0);
    PagePuckering* rippling = line->GetPuckeringPage();
    ASSERT_NE(rippling, nullptr);
    VLEditImage* texture = rippling->GetTextureControl();
    ASSERT_NE(texture, nullptr);
    // Opened by their arrows, as a person does: Texture sits under Puckering Preset, under Puckering.
    for (VLPropertyItem* row : {line->GetPuckeringRow(), rippling->GetPresetRow()}) {
        if (texture->isVisible())
            break;
        ScrollTo(row);
        QTest::mouseClick(row->ui.lbClose, Qt::LeftButton);
        QTest::qWait(50);
    }
    ASSERT_TRUE(texture->isVisible());
    ASSERT_TRUE(texture->ui.btModif->isEnabled());

    const QPointer<VLListItemWidget> rowBefore = TopStitchStyleRow();
    ASSERT_FALSE(rowBefore.isNull());
    const int steps = Steps();
    ChooseImage(texture, picture);
    PuckeringProperty* puckering = style->stitchDefinition->GetPuckering(0);
    ASSERT_NE(puckering, nullptr);
    ASSERT_NE(puckering->GetTexture(), nullptr);
    EXPECT_EQ(puckering->GetTexture()->GetImagePath(), picture);
    EXPECT_EQ(Steps() - steps, 1) << "one step";
    EXPECT_TRUE(rowBefore.isNull()) << "the stitch style list was made again";
    VLListItemWidget* rowAfter = TopStitchStyleRow();
    ASSERT_NE(rowAfter, nullptr) << "the list shows its styles again";
    ExpectNoBox();
}

// The thread's texture taken away with the row's delete button, then a new one chosen with its open
// button, on the shipped Basic_Topstitch style as it comes: no message on the way (the stitch image
// is drawn once the picture's sizes are all set, and a stitch without sizes draws none), the style
// turns "Custom" and its first line is sized as the 8-bit picture and drawn with it. Also with a
// second colorway, whose thread keeps its own texture when the first one's goes.
TEST_F(TextureAndLayerRows, TakingAThreadTextureAwayAndChoosingAnotherShowsNoMessage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString rgb = WritePicture(folder, QStringLiteral("thread-rgb.png"), QColor(40, 40, 200), 11811);
    ASSERT_FALSE(rgb.isEmpty());
    // The same picture with 8 bits a pixel, as a palette.
    const QString picture = folder.filePath(QStringLiteral("thread-8bit.png"));
    const QImage eightBits = QImage(rgb).convertToFormat(QImage::Format_Indexed8);
    ASSERT_TRUE(eightBits.save(picture));
    ASSERT_EQ(QImage(picture).depth(), 8);
    for (const bool secondColorway : {false, true}) {
        SCOPED_TRACE(secondColorway ? "two colorways" : "one colorway");
        ASSERT_NO_FATAL_FAILURE(StartWithUnit(QStringLiteral("mm")));
        if (secondColorway) {
            // Colorway mode's NEW, the proposed name confirmed, and back to simulation.
            ChooseMode(frame->GetTitleBar()->GetColorwayAction());
            auto* list = window->colorwayPanel;
            ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
            const int colorways = Library::GetMaterialStore().GetColorwayCount();
            std::function<void()> confirm = [&] {
                auto* name = qobject_cast<DialogInsertString*>(QApplication::activeModalWidget());
                if (name == nullptr || !name->isVisible()) {
                    QTimer::singleShot(20, confirm);
                    return;
                }
                QTest::keyClick(name->lineEdit, Qt::Key_Return);
            };
            QTimer::singleShot(20, confirm);
            auto* addButton = list->findChild<QPushButton*>(QStringLiteral("pushButtonNew"));
            ASSERT_NE(addButton, nullptr);
            QTest::mouseClick(addButton, Qt::LeftButton);
            ASSERT_EQ(Library::GetMaterialStore().GetColorwayCount(), colorways + 1);
            ChooseMode(frame->GetTitleBar()->GetSimulationAction());
        }
        TopStitchStylePropertyWidget* page = nullptr;
        TopStitchStyleProperty* style = nullptr;
        ASSERT_NO_FATAL_FAILURE(PickTopStitchStyle(page, style));
        EXPECT_EQ(style->GetName(), QStringLiteral("Basic_Topstitch"));
        SewingStyleStitchProperty& line = *style->stitchDefinition->m_Stitches.front();
        VLEditImageT<FaceMaterial>* texture = page->GetLinePage(0)->GetMaterialPage()->textureControl;
        ASSERT_NE(texture, nullptr);
        ScrollTo(texture);
        ASSERT_TRUE(texture->ui.btDelete->isVisible());

        QTest::mouseClick(texture->ui.btDelete, Qt::LeftButton);
        QTest::qWait(100);
        const Material2D* faces = line.GetMaterial2D(IMaterialLibrary::Get().GetCurrentColorwayIndex());
        ASSERT_NE(faces, nullptr);
        EXPECT_EQ(faces->m_Front->FindTexture(Texture::kBaseTexture), nullptr) << "the picture went";
        EXPECT_EQ(page->GetLinePage(0)->GetPresetCombo()->comboBox->currentText(), QStringLiteral("Custom"));
        ExpectNoBox();

        ChooseImage(texture, picture);
        ExpectNoBox();
        EXPECT_EQ(line.m_ImagePath, picture);
        EXPECT_NEAR(line.GetLength(), 10.16f, 1e-3f);
        EXPECT_NEAR(line.GetStitchWidth(), 3.38667f, 1e-3f);
        const Texture* thread = faces->m_Front->FindTexture(Texture::kBaseTexture);
        ASSERT_NE(thread, nullptr);
        EXPECT_TRUE(thread->GetImagePath().startsWith(folder.path() + QStringLiteral("/Generated/")))
            << "the thread is drawn from the picture: " << thread->GetImagePath().toStdString();
        const QImage shot = WidgetShots::Grab(window->propertyEditorDock,
                                              QStringLiteral("texture-rows-thread-again-%1")
                                                  .arg(secondColorway ? QLatin1String("two") : QLatin1String("one")));
        ExpectThumbnailOf(shot, texture->ui.lbModif, QColor(40, 40, 200));
    }
}

// The default button style's Diffuse Map row: the chosen picture goes onto the style's head, and
// every placed button of the style is drawn with it (its material holds the map and its mesh a slot
// for it); the row's delete button takes it away from them again. Neither is an undo step.
TEST_F(TextureAndLayerRows, AMapOnAButtonStyleDressesEveryPlacedButtonOfTheStyle)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = DrawUpperPiece();
    ASSERT_NE(piece, nullptr);
    const QPoint middle = OnStage(piece->GetMeshCentre3D());
    const auto placed = [this] {
        std::vector<ButtonHead*> found;
        for (Pattern* pattern : editor->patterns)
            if (auto* button = dynamic_cast<ButtonHead*>(pattern))
                found.push_back(button);
        return found;
    };
    for (const QPoint& at : {middle + QPoint(-20, -30), middle + QPoint(20, 30)}) {
        if (!window->ui.actionCreate_Button->isChecked())
            UseCommand(window->ui.actionCreate_Button);
        ASSERT_TRUE(window->ui.actionCreate_Button->isChecked());
        const std::size_t before = placed().size();
        QTest::mouseMove(window->view3DWidget, at);
        QTest::mouseClick(window->view3DWidget, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(QTest::qWaitFor([&] { return placed().size() == before + 1; }, 3000));
    }
    const std::vector<ButtonHead*> buttons = placed();
    ASSERT_EQ(buttons.size(), 2u) << "the button tool placed two buttons";
    ButtonHeadStyle* style = buttons.front()->GetHeadStyle();
    ASSERT_TRUE(style != nullptr && style->headMesh != nullptr) << "the default button style has a model";
    ASSERT_EQ(buttons.back()->GetHeadStyle(), style);
    ClickTool(window->ui.action_PatternEdit);

    // The style's row of the button style list clicked: its page.
    ButtonStyleListWidget* list = window->buttonStyleList;
    window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
    ButtonStyleItemWidget* row = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (ButtonStyleItemWidget* item : list->findChildren<ButtonStyleItemWidget*>())
            if (item->GetStyle() == style && item->isVisible())
                row = item;
        return row != nullptr;
    }));
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
    auto* page =
        qobject_cast<ButtonStylePropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageButtonStyle));
    ASSERT_TRUE(page != nullptr && QTest::qWaitFor([page] { return page->isVisible(); }));
    VLEditImageT<Material>* diffuse = page->GetMaterialPage()->diffuseMapControl;
    ASSERT_NE(diffuse, nullptr);
    ASSERT_TRUE(diffuse->isVisible() && diffuse->ui.btModif->isEnabled());

    // What a placed button is drawn with: its material's map of the type and the slots of its mesh.
    const auto map = [](ButtonHead* button) {
        const Material* material = button->GetMaterial(0);
        const Texture* found = material != nullptr ? material->FindTexture(Texture::kDiffuseMap) : nullptr;
        return found != nullptr ? found->GetImagePath() : QString();
    };
    const auto slotsMatch = [](ButtonHead* button) {
        MatMesh* mesh = button->matShape != nullptr ? button->matShape->GetMatMesh(0) : nullptr;
        return mesh != nullptr && mesh->material != nullptr &&
               mesh->GetTextureSlots()->size() == mesh->material->GetTextures().size();
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = WritePicture(folder, QStringLiteral("horn.png"), QColor(30, 160, 60), 11811);
    ASSERT_FALSE(picture.isEmpty());
    const int steps = Steps();
    ChooseImage(diffuse, picture);
    for (ButtonHead* button : buttons) {
        EXPECT_EQ(map(button), QFileInfo(picture).absoluteFilePath());
        EXPECT_TRUE(slotsMatch(button)) << "the button's mesh samples the new map";
    }
    EXPECT_FALSE(diffuse->ui.lbModif->pixmap().isNull()) << "the row shows the map";
    EXPECT_EQ(Steps(), steps) << "no undo step";
    const QImage shot = WidgetShots::Grab(window->propertyEditorDock, QStringLiteral("texture-rows-button-map"));
    ASSERT_EQ(shot.size(), window->propertyEditorDock->size());
    ExpectThumbnailOf(shot, diffuse->ui.lbModif, QColor(30, 160, 60));

    ScrollTo(diffuse);
    QTest::mouseClick(diffuse->ui.btDelete, Qt::LeftButton);
    for (ButtonHead* button : buttons) {
        EXPECT_TRUE(map(button).isEmpty()) << "the delete button takes the map away";
        EXPECT_TRUE(slotsMatch(button));
    }
    EXPECT_TRUE(diffuse->ui.lbModif->pixmap().isNull());
    ExpectNoBox();
}

// Bond, then Skive, on a picked piece (the pattern page's rows) and on a picked internal rectangle
// (the internal-shape page's "Put Fabric Over" and "Shave Fabric Off"): each click is one step,
// and the undo of each gives back all the click changed. Undoing Skive brings the very bond layer
// back (the one the bond page shows, with a value edited on it), undoing Bond takes the layer away;
// redo does the clicks again. The bond and skive switch is on for this start.
TEST_F(TextureAndLayerRows, EachBondOrSkiveClickComesBackWholeWithItsOwnUndo)
{
    const started_program::BondSkiveSwitchedOn switchedOn;
    StartWithNewGarment(editor, sheet);
    const int w = sheet->width(), h = sheet->height();
    DrawRectangle(QPoint(w / 3, h / 3), QPoint(w * 2 / 3, h * 2 / 3));
    ASSERT_EQ(editor->patterns.size(), 1u);
    Pattern* piece = editor->patterns.front();
    // An internal rectangle in the piece's upper left quarter.
    const QPoint from(w / 3 + w / 24, h / 3 + h / 24), to(w / 2 - w / 24, h / 2 - h / 24);
    ASSERT_NO_FATAL_FAILURE(DrawInternalRectangle(from, to));
    ASSERT_EQ(piece->InternalShapes.size(), 1u) << "the tool drew an internal rectangle";
    Shape2D* region = piece->InternalShapes.front();

    PatternPropertyWidget* patternPage = window->patternPropertyWidget;
    auto* shapePage = qobject_cast<ShapePropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageShape));
    ASSERT_NE(shapePage, nullptr);
    struct Case
    {
        const char* what;
        const char* shotName;
        Shape2D* shape;
        QAction* tool; // the tool that picks it with a click at
        QPoint at;
        QWidget* page;
        std::function<QWidget*()> bondRow, skiveRow;
        std::function<void()> open;           // shows the rows
        std::function<QWidget*()> bondValues; // the bond layer's own rows under its box (Preset, Detail)
    };
    const Case cases[] = {
        {"the pattern page of a piece", "texture-rows-piece-bond-undone", piece, window->ui.action_TransformShape,
         OnSheet(Inside(*piece)) + QPoint(0, h / 8), patternPage, [patternPage] { return patternPage->GetBondRow(); },
         [patternPage] { return patternPage->GetSkiveRow(); },
         [patternPage] {
             VLPropertyItem* section = patternPage->GetBondSkiveSection();
             ScrollTo(section);
             if (!patternPage->GetBondRow()->isVisible())
                 QTest::mouseClick(section->ui.lbClose, Qt::LeftButton);
         },
         [patternPage] { return patternPage->GetBondPhysicalPage(); }},
        {"the internal-shape page of a region", "texture-rows-region-bond-undone", region,
         window->ui.action_PatternEdit, QPoint(from.x(), (from.y() + to.y()) / 2), shapePage,
         [shapePage] { return shapePage->GetPutFabricOverRow(); },
         [shapePage] { return shapePage->GetShaveFabricOffRow(); }, [] {},
         [shapePage] { return shapePage->GetPhysicalPage(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Tool(c.tool));
        // A click on the empty sheet first: nothing stays picked.
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, QPoint(w / 8, h / 8));
        QTest::mouseMove(sheet, c.at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, c.at);
        ASSERT_TRUE(c.shape->IsSelected());
        ASSERT_TRUE(QTest::qWaitFor([&c] { return c.page->isVisible(); }));
        c.open();
        auto* bond = c.bondRow()->findChild<QCheckBox*>();
        auto* skive = c.skiveRow()->findChild<QCheckBox*>();
        ASSERT_TRUE(bond != nullptr && skive != nullptr && bond->isVisible() && skive->isVisible());
        const auto click = [](QCheckBox* box) {
            ScrollTo(box);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        };

        const int start = Steps();
        EXPECT_FALSE(c.bondValues()->isVisible());
        click(bond);
        ASSERT_TRUE(IsBond(c.shape));
        Fabric* bondLayer = c.shape->GetOwnFabric();
        ASSERT_NE(bondLayer, nullptr);
        // The click shows the new layer's own rows at once, without the shape being picked again.
        EXPECT_TRUE(QTest::qWaitFor([&c] { return c.bondValues()->isVisible() && c.bondValues()->height() > 20; }));
        // A value of the layer changed as its own values are edited, between the two clicks.
        bondLayer->physical.friction = 0.25f;
        click(skive);
        ASSERT_TRUE(IsSkive(c.shape));
        EXPECT_EQ(Steps() - start, 2) << "a step per click";
        EXPECT_NE(c.shape->GetOwnFabric(), bondLayer);

        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
        EXPECT_TRUE(IsBond(c.shape)) << "undoing Skive gives the bond layer back";
        EXPECT_FALSE(IsSkive(c.shape));
        EXPECT_EQ(c.shape->GetOwnFabric(), bondLayer) << "the very layer the page and its steps know";
        EXPECT_FLOAT_EQ(bondLayer->physical.friction, 0.25f);
        EXPECT_FLOAT_EQ(bondLayer->physical.density, 3.8e-5f);
        ASSERT_TRUE(QTest::qWaitFor([bond] { return bond->isChecked(); })) << "the page shows the bond layer again";
        EXPECT_FALSE(skive->isChecked());
        const QImage shot = WidgetShots::Grab(window->propertyEditorDock, QLatin1String(c.shotName));
        EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(window->propertyEditorDock, c.bondRow())), 2);

        PressKey(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_FALSE(IsBond(c.shape)) << "undoing Bond takes the layer away";
        EXPECT_FALSE(IsSkive(c.shape));
        EXPECT_EQ(c.shape->GetOwnFabric(), nullptr);
        EXPECT_EQ(Steps(), start);

        editor->Redo();
        EXPECT_EQ(c.shape->GetOwnFabric(), bondLayer) << "redo gives the same bond layer";
        editor->Redo();
        EXPECT_TRUE(IsSkive(c.shape));
        EXPECT_EQ(GetSkivePercent(c.shape), 100);
    }
    ExpectNoBox();
}

// The fabric page's Texture row: a picture chosen, then overwritten on disk by another under the
// same name and chosen again, shows as the file is now, in the row's thumbnail and on the fabric, as
// one more undo step; Edit > Undo gives the first picture back.
TEST_F(TextureAndLayerRows, APictureChosenAgainAfterItWasOverwrittenShowsAsItIsNow)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    Fabric* fabric = Library::GetCurrentFabric();
    ASSERT_NE(fabric, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QColor first(200, 40, 40);
    const QColor second(40, 40, 200);
    const QString path = WritePicture(folder, QStringLiteral("cloth.png"), first, 3780);
    ASSERT_FALSE(path.isEmpty());
    ASSERT_NO_FATAL_FAILURE(ChooseFabricPicture(fabric, path));
    auto* page = qobject_cast<FabricPropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageFabric));
    ASSERT_NE(page, nullptr);
    VLEditImageT<FaceMaterial>* texture = page->GetMaterialPage(0)->textureControl;
    ASSERT_NE(texture, nullptr);
    const auto shownColour = [fabric] {
        const Texture* base = fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture);
        const QPixmap* thumbnail = base != nullptr ? base->GetThumbnail() : nullptr;
        const QColor pixel =
            thumbnail != nullptr ? thumbnail->toImage().pixelColor(2, thumbnail->height() / 2) : QColor();
        // Which of the two pictures the fabric shows: 'R' the red one, 'B' the blue one.
        return pixel.red() > 150 && pixel.blue() < 90 ? 'R' : pixel.blue() > 150 && pixel.red() < 90 ? 'B' : '?';
    };
    ASSERT_EQ(shownColour(), 'R');
    ExpectThumbnailOf(WidgetShots::Grab(window->propertyEditorDock, QStringLiteral("texture-rows-picture-first")),
                      texture->ui.lbModif, first);
    const int steps = Steps();

    // The same name written over with the other picture, as a later save of a paint program does.
    ASSERT_EQ(WritePicture(folder, QStringLiteral("cloth.png"), second, 3780), path);
    {
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadWrite));
        ASSERT_TRUE(written.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    }
    ChooseImage(texture, path);
    EXPECT_EQ(shownColour(), 'B') << "the fabric takes the picture as it is on disk";
    ExpectThumbnailOf(WidgetShots::Grab(window->propertyEditorDock, QStringLiteral("texture-rows-picture-again")),
                      texture->ui.lbModif, second);
    EXPECT_EQ(Steps(), steps + 1);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    EXPECT_EQ(shownColour(), 'R') << "Edit > Undo gives the first picture back";
}

} // namespace texture_and_layer_rows_test
