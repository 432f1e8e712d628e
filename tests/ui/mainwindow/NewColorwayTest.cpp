// A colorway added in the colorway editor of the started program, as a person adds one: the mode
// button's Colorway entry, the editor's new-colorway button and its name dialog's OK, with the mouse.
#include "StartedProgram.h"

#include "MainWindowScreen.h"
#include "engine/material/Fabric.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/piece/Pattern.h"
#include "support/ModalDialogs.h"
#include "ui/dialogs/DialogCreateRectangle.h"
#include "ui/mainwindow/VLTitleBar.h"
#include "ui/properties/ColorwayItemWidget.h"
#include "ui/properties/ColorwayListItemWidget.h"
#include "ui/properties/DialogColorwayList.h"
#include "ui/properties/PrintTexturePropertyWidget.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/widgets/DialogInsertString.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace new_colorway_test {

using namespace Velira;

class NewColorway : public started_program::StartedProgram
{
protected:
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
    }
    // The swatch the fabric's row of the Fabric tab shows.
    QImage RowSwatch(const Fabric* fabric) const
    {
        FabricItemWidget* row = FabricRow(fabric);
        return row != nullptr ? row->textureImage->pixmap().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    }

    // The colorway editor's New button and OK in the name's dialog.
    void AddColorwayInTheEditor()
    {
        ASSERT_NO_FATAL_FAILURE(ChooseMode(frame->GetTitleBar()->GetColorwayAction()));
        DialogColorwayList* panel = window->colorwayPanel;
        ASSERT_TRUE(panel != nullptr && QTest::qWaitFor([panel] { return panel->isVisible(); }));
        bool named = false;
        VeliraTest::WhenShownLater<DialogInsertString>(
            [](DialogInsertString& dialog) { QTest::mouseClick(dialog.okButton, Qt::LeftButton); }, named);
        auto* add = panel->findChild<QPushButton*>(QStringLiteral("pushButtonNew"));
        ASSERT_TRUE(add != nullptr && add->isVisible());
        QTest::mouseClick(add, Qt::LeftButton);
        ASSERT_TRUE(named) << "the new colorway was named in its dialog";
    }

    // A graphic of a picture red on its left half and blue on its right, placed with the menu's
    // Graphic entry in the middle of the 2D window at the given width (the height follows); none
    // when it was not placed on the piece.
    PrintTexture* PlaceGraphic(Pattern& piece, int size)
    {
        const QPoint middle = sheet->rect().center();
        if (!pictures.isValid())
            return nullptr;
        const QString picture = pictures.filePath(QStringLiteral("halves.png"));
        QImage halves(64, 64, QImage::Format_RGB32);
        halves.fill(QColor(30, 30, 230));
        for (int y = 0; y < halves.height(); ++y)
            for (int x = 0; x < halves.width() / 2; ++x)
                halves.setPixelColor(x, y, QColor(230, 30, 30));
        if (!halves.save(picture))
            return nullptr;
        QImage chooser;
        MainWindowScreen::AnswerFileDialog(picture, QStringLiteral("colorway-graphic-size"), chooser);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_InsertPrintTexture);
        bool sized = false;
        VeliraTest::WhenShownLater<DialogCreateRectangle>(
            [size](DialogCreateRectangle& shown) {
                QTest::mouseRelease(&shown, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                EXPECT_TRUE(shown.IsProportionLocked());
                VeliraTest::Type(VeliraTest::Field(shown, "RectWidth"), QString::number(size));
                QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
            },
            sized);
        QTest::mouseMove(sheet, middle);
        QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, middle);
        EXPECT_TRUE(QTest::qWaitFor([&] { return sized; })) << "the graphic's size is asked for";
        if (piece.PrintTextures.size() != 1u)
            return nullptr;
        return dynamic_cast<PrintTexture*>(piece.PrintTextures.front());
    }

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
    QTemporaryDir pictures;
};

// The new colorway, a copy of the current one, is current at once: each fabric's row shows the
// swatch it showed in the colorway copied, not an empty one.
TEST_F(NewColorway, TheFabricListShowsEachFabricsSwatchInTheNewColorway)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    const Fabric* fabric = Library::GetCurrentFabric();
    ASSERT_NE(fabric, nullptr);
    const QImage before = RowSwatch(fabric);
    ASSERT_FALSE(before.isNull()) << "the fabric's row shows a swatch";
    const int colorways = Library::GetMaterialStore().GetColorwayCount();

    ASSERT_NO_FATAL_FAILURE(ChooseMode(frame->GetTitleBar()->GetColorwayAction()));
    DialogColorwayList* panel = window->findChild<DialogColorwayList*>();
    ASSERT_TRUE(panel != nullptr && QTest::qWaitFor([panel] { return panel->isVisible(); }));
    bool named = false;
    QTimer::singleShot(20, [&named] {
        (void)QTest::qWaitFor([] { return qobject_cast<DialogInsertString*>(QApplication::activeModalWidget()); });
        if (auto* dialog = qobject_cast<DialogInsertString*>(QApplication::activeModalWidget())) {
            named = true;
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        }
    });
    auto* add = panel->findChild<QPushButton*>(QStringLiteral("pushButtonNew"));
    ASSERT_TRUE(add != nullptr && add->isVisible());
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_TRUE(named) << "the new colorway was named in its dialog";
    ASSERT_EQ(Library::GetMaterialStore().GetColorwayCount(), colorways + 1);
    ASSERT_EQ(Library::GetMaterialStore().GetCurrentColorwayIndex(), colorways) << "the new colorway is current";

    const QImage after = RowSwatch(fabric);
    ASSERT_EQ(after.size(), before.size()) << "the row shows a swatch in the new colorway";
    EXPECT_EQ(after, before) << "the same swatch as in the colorway copied";
    ExpectNoBox();
}

// A graphic placed with a size of its own in the second colorway keeps that size in the first: a
// click on the first colorway's column shows the picture once across the graphic in the 2D window
// (its left half red, its right half blue), and the graphic's page shows the size and the lock.
// The first colorway showed the picture at its own small size, repeated over the graphic.
TEST_F(NewColorway, AGraphicPlacedWithASizeShowsThatSizeInEveryColorway)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    const QPoint middle = sheet->rect().center();
    Pattern* piece = DrawPiece(middle, 160, 150);
    ASSERT_NE(piece, nullptr);
    ASSERT_NO_FATAL_FAILURE(AddColorwayInTheEditor());
    ASSERT_EQ(Library::GetMaterialStore().GetCurrentColorwayIndex(), 1) << "the new colorway is current";
    ASSERT_NO_FATAL_FAILURE(ChooseMode(frame->GetTitleBar()->GetSimulationAction()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->isVisible(); }));

    // A size well above the picture's own and well inside the piece.
    piece->UpdateBounds();
    const vec2 pieceExtent = piece->m_BoundingRectangle.m_Max - piece->m_BoundingRectangle.m_Min;
    const int size = int(std::min(pieceExtent.x, pieceExtent.y) * 0.6f);
    ASSERT_GT(size, 80);
    PrintTexture* graphic = PlaceGraphic(*piece, size);
    ASSERT_NE(graphic, nullptr);
    ASSERT_FLOAT_EQ(graphic->width, float(size));
    ASSERT_FLOAT_EQ(graphic->height, float(size));
    graphic->UpdateBounds();
    const vec2 centre = graphic->m_BoundingRectangle.GetCentre();
    const vec2 extent = graphic->m_BoundingRectangle.m_Max - graphic->m_BoundingRectangle.m_Min;

    // The red and the blue pixels the 2D window shows over a band of each half of the graphic.
    struct Halves
    {
        int leftRed = 0, leftBlue = 0, rightRed = 0, rightBlue = 0;
    };
    const auto shown = [&](const QString& name) {
        ClickTool(window->ui.action_PatternEdit);
        const QImage shot = ScreenShot(sheet, name);
        const QPoint from = OnSheet(centre + vec2(-extent.x * 0.45f, extent.y * 0.4f));
        const QPoint to = OnSheet(centre + vec2(extent.x * 0.45f, -extent.y * 0.4f));
        const QRect band = QRect(from, to).normalized();
        Halves counted;
        for (int y = band.top(); y <= band.bottom(); y += 2)
            for (int x = band.left(); x <= band.right(); x += 2) {
                // The middle tenth is left out: the halves meet there.
                if (std::abs(x - band.center().x()) < band.width() / 20)
                    continue;
                const QColor c(shot.pixel(x, y));
                const bool red = c.red() > 2 * c.blue() && c.red() > 2 * c.green();
                const bool blue = c.blue() > 2 * c.red() && c.blue() > 2 * c.green();
                int& r = x < band.center().x() ? counted.leftRed : counted.rightRed;
                int& b = x < band.center().x() ? counted.leftBlue : counted.rightBlue;
                r += red ? 1 : 0;
                b += blue ? 1 : 0;
            }
        return counted;
    };
    const auto expectOnePicture = [](const Halves& h) {
        // Whichever way the picture lies, one colour fills each half.
        const bool redLeft = h.leftRed > 20 * std::max(h.leftBlue, 1) && h.rightBlue > 20 * std::max(h.rightRed, 1);
        const bool redRight = h.rightRed > 20 * std::max(h.rightBlue, 1) && h.leftBlue > 20 * std::max(h.leftRed, 1);
        EXPECT_TRUE(redLeft || redRight) << "left " << h.leftRed << " red, " << h.leftBlue << " blue; right "
                                         << h.rightRed << " red, " << h.rightBlue << " blue";
    };
    {
        SCOPED_TRACE("the colorway the graphic was placed in");
        expectOnePicture(shown(QStringLiteral("colorway-graphic-placed")));
    }

    // The first colorway's column clicked in the colorway editor.
    ASSERT_NO_FATAL_FAILURE(ChooseMode(frame->GetTitleBar()->GetColorwayAction()));
    DialogColorwayList* panel = window->colorwayPanel;
    ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->isVisible(); }));
    ColorwayListItemWidget* first = panel->GetColumn(0);
    ASSERT_TRUE(first != nullptr && first->isVisible());
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(first->width() / 2, 5));
    ASSERT_EQ(Library::GetMaterialStore().GetCurrentColorwayIndex(), 0) << "the click made the first current";
    ASSERT_NO_FATAL_FAILURE(ChooseMode(frame->GetTitleBar()->GetSimulationAction()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->isVisible(); }));
    {
        SCOPED_TRACE("the other colorway");
        expectOnePicture(shown(QStringLiteral("colorway-graphic-other")));
    }

    // The graphic's page, shown with a click on the graphic, in the first colorway.
    QTest::mouseMove(sheet, OnSheet(centre));
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, OnSheet(centre));
    auto* page = ShownPage<PrintTexturePropertyWidget>();
    ASSERT_NE(page, nullptr);
    VLDoubleSpinboxT<Fabric, float>* widthRow = nullptr;
    VLCheckboxT<Fabric, bool>* lockRow = nullptr;
    for (VLSubPropertyItemT* control : page->GetFabricControls()) {
        if (auto* row = dynamic_cast<VLDoubleSpinboxT<Fabric, float>*>(control);
            row != nullptr && row->label->text().startsWith(QStringLiteral("Width")))
            widthRow = row;
        if (auto* row = dynamic_cast<VLCheckboxT<Fabric, bool>*>(control))
            lockRow = row;
    }
    ASSERT_TRUE(widthRow != nullptr && lockRow != nullptr) << "the page has the picture's Width and Lock rows";
    const double width = Library::MillimetersToUnit(float(size));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::fabs(widthRow->spinBox->value() - width) < 0.01; }, 2000))
        << "the Width row shows " << widthRow->spinBox->value();
    EXPECT_TRUE(lockRow->checkBox->isChecked()) << "the picture keeps its proportions in this colorway too";
    ExpectNoBox();
}

// A graphic renamed on its page in the colorway mode, as a person does it: a click on the graphic's
// picture in the colorway editor shows the page, the new name is typed into its Name row and
// Return pressed. The editor's row for the graphic reads the new name at once, beside it and in
// each colorway's picture tip; it kept the old one until the mode was left and chosen again.
TEST_F(NewColorway, AGraphicRenamedOnItsPageIsNamedSoInTheColorwayEditorAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    Pattern* piece = DrawPiece(sheet->rect().center(), 160, 150);
    ASSERT_NE(piece, nullptr);
    piece->UpdateBounds();
    const vec2 pieceExtent = piece->m_BoundingRectangle.m_Max - piece->m_BoundingRectangle.m_Min;
    PrintTexture* graphic = PlaceGraphic(*piece, int(std::min(pieceExtent.x, pieceExtent.y) * 0.5f));
    ASSERT_NE(graphic, nullptr);
    const QString before = graphic->GetElementName();
    ASSERT_FALSE(before.isEmpty());

    ASSERT_NO_FATAL_FAILURE(ChooseMode(frame->GetTitleBar()->GetColorwayAction()));
    DialogColorwayList* panel = window->colorwayPanel;
    ASSERT_TRUE(panel != nullptr && QTest::qWaitFor([panel] { return panel->isVisible(); }));
    // The captions beside the rows and the tips of the graphic's pictures in the columns.
    const auto captions = [panel] {
        QStringList texts;
        for (QWidget* shown : panel->GetHeaderLabels())
            if (auto* label = qobject_cast<QLabel*>(shown))
                texts << label->text();
        return texts;
    };
    const auto pictures = [panel, graphic] {
        std::vector<ColorwayItemWidget*> found;
        for (int c = 0; c < panel->GetColumnCount(); ++c)
            if (ColorwayListItemWidget* column = panel->GetColumn(c))
                for (ColorwayItemWidget* item : column->GetItems())
                    if (item->GetElementId() == graphic->id && item->isVisible())
                        found.push_back(item);
        return found;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pictures().empty(); })) << "the editor shows the graphic";
    ASSERT_TRUE(captions().contains(before)) << captions().join(QLatin1Char('|')).toStdString();

    ColorwayItemWidget* picture = pictures().front();
    QTest::mouseClick(picture->label, Qt::LeftButton, Qt::NoModifier, picture->label->rect().center());
    auto* page = ShownPage<PrintTexturePropertyWidget>();
    ASSERT_NE(page, nullptr) << "the click shows the graphic's page";
    VLEditorT<PrintTexture, QString>* nameRow = nullptr;
    for (auto* row : page->findChildren<VLEditorT<PrintTexture, QString>*>())
        if (row->isVisible())
            nameRow = row;
    ASSERT_NE(nameRow, nullptr) << "the page shows its Name row";
    ASSERT_EQ(nameRow->ui.lineEdit->text(), before);

    const QString renamed = QStringLiteral("Logo");
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::mouseClick(nameRow->ui.lineEdit, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([nameRow] { return nameRow->ui.lineEdit->hasFocus(); }));
    QTest::keyClick(nameRow->ui.lineEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(nameRow->ui.lineEdit, renamed);
    QTest::keyClick(nameRow->ui.lineEdit, Qt::Key_Return);
    ASSERT_EQ(graphic->GetElementName(), renamed);

    EXPECT_TRUE(QTest::qWaitFor([&] { return captions().contains(renamed) && !captions().contains(before); }, 2000))
        << "the captions read " << captions().join(QLatin1Char('|')).toStdString();
    std::vector<ColorwayItemWidget*> shown;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(shown = pictures()).empty(); })) << "the editor shows the graphic";
    for (ColorwayItemWidget* item : shown)
        EXPECT_EQ(item->toolTip().toStdString(), renamed.toStdString()) << "the graphic's picture is named after it";
    ExpectNoBox();
}

} // namespace new_colorway_test
