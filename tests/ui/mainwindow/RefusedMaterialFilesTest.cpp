// Files chosen for fabrics and graphics that give nothing, as a person meets them in the started
// program: a text file named as a picture, chosen on the fabric page's Texture row or for the
// Materials > Graphics > Graphic (2D Pattern) command, and a damaged fabric file opened with the fabric page's Open
// button. Each is told in one box saying what is wrong with the file; the fabric, the piece and the undo history (Edit
// > Undo) are as they were.
#include "StartedProgram.h"

#include "MainWindowScreen.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/material/Fabric.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/view/View3DBase.h"
#include "support/FileBytes.h"
#include "support/TestData.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/StitchPropertyWidget.h"
#include "ui/properties/TopStitchStylePropertyWidget.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/widgets/VLElementList.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <cstdio>
#include <functional>

namespace refused_material_files_test {

using namespace Velira;

class RefusedMaterialFiles : public started_program::StartedProgram
{
protected:
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
    }
    // The fabric page of the fabric, shown with a click on its row of the Fabric tab.
    FabricPropertyWidget* ShowFabricPage(Fabric* fabric)
    {
        FabricItemWidget* row = FabricRow(fabric);
        if (row == nullptr)
            return nullptr;
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
        return ShownPage<FabricPropertyWidget>();
    }
    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
};

// A text file named as a picture, chosen for the fabric's Texture row and for a graphic, and a damaged
// fabric file opened onto the fabric: one box each with the loaders' reason, the fabric keeps its
// plain front, the piece gets no graphic, and no undo step is added.
TEST_F(RefusedMaterialFiles, AFileThatGivesNothingIsToldAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString words = folder.filePath(QStringLiteral("notes.png"));
    const QString fabricFile = folder.filePath(QStringLiteral("damaged.zfab"));
    ASSERT_TRUE(VeliraTest::WriteAll(words, QByteArray("just some words\n")));
    ASSERT_TRUE(VeliraTest::WriteAll(fabricFile, QByteArray("no fabric here\n")));
    // A fabric file whose archive is whole but holds nothing: the end record of a zip alone.
    const QString emptyFabricFile = folder.filePath(QStringLiteral("empty.zfab"));
    ASSERT_TRUE(FileInfoHeader::WriteContentStream(emptyFabricFile, FileKindNumber::FAB, [](FILE* stream) {
        const QByteArray end = QByteArray("PK\x05\x06") + QByteArray(18, '\0');
        std::fwrite(end.constData(), 1, std::size_t(end.size()), stream);
    }));
    Fabric* fabric = Library::GetCurrentFabric();
    ASSERT_NE(fabric, nullptr);

    const QRect area = sheet->rect();
    Pattern* piece = nullptr;
    FabricPropertyWidget* page = nullptr;
    // Each road: what brings the chooser within reach (a click that selects or draws is an undo step
    // of its own), then the file chosen.
    const auto showFabricPage = [&] {
        page = ShowFabricPage(fabric);
        ASSERT_NE(page, nullptr);
    };
    const auto openOnFabricPage = [&](const QString& file) {
        auto* open = page->findChild<QPushButton*>(QStringLiteral("btnFabricOpen"));
        ASSERT_NE(open, nullptr);
        ScrollTo(open);
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(file, QStringLiteral("refused-fabric-open"), dialog);
        QTest::mouseClick(open, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isNull(); })) << "the Open button asked for a file";
    };
    const struct Case
    {
        const char* road;
        QString told;
        std::function<void()> prepare;
        std::function<void()> choose;
    } cases[] = {
        {"fabric page Open", QStringLiteral("Failed to read the Fabric file."), showFabricPage,
         [&] { openOnFabricPage(fabricFile); }},
        // Told as what it is, not as a file cut short or damaged.
        {"fabric page Open, an archive holding nothing",
         QStringLiteral("Failed to read the Fabric file.\nIts archive holds no file."), showFabricPage,
         [&] { openOnFabricPage(emptyFabricFile); }},
        {"fabric page Texture row", UnsupportedImageText(words),
         [&] {
             page = ShowFabricPage(fabric);
             ASSERT_NE(page, nullptr);
         },
         [&] {
             VLEditImageT<FaceMaterial>* texture = page->GetMaterialPage(0)->textureControl;
             ASSERT_NE(texture, nullptr);
             ScrollTo(texture);
             QImage dialog;
             MainWindowScreen::AnswerFileDialog(words, QStringLiteral("refused-texture-picture"), dialog);
             QTest::mouseClick(texture->ui.btModif, Qt::LeftButton);
             ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isNull(); })) << "the row asked for a picture";
         }},
        {"Graphic (2D Pattern)", UnsupportedImageText(words),
         [&] {
             piece = DrawPiece(area.center(), 90, 90);
             ASSERT_NE(piece, nullptr);
         },
         [&] {
             QImage dialog;
             MainWindowScreen::AnswerFileDialog(words, QStringLiteral("refused-graphic-picture"), dialog);
             MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_InsertPrintTexture);
             ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isNull(); })) << "the command asked for a picture";
             (void)QTest::qWaitFor([this] { return !boxes.shown.empty(); });
             // The click on the piece that would place the graphic.
             VeliraTest::PointAt(sheet, area.center());
             QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, area.center());
             QTest::qWait(100);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        ASSERT_NO_FATAL_FAILURE(c.prepare());
        QTest::qWait(50);
        const bool undoShown = window->ui.action_EditUndo->isEnabled();
        const std::size_t steps = editor->undoStack.size();
        const int position = editor->curStackPos;
        boxes.shown.clear();
        ASSERT_NO_FATAL_FAILURE(c.choose());
        EXPECT_TRUE(QTest::qWaitFor([this] { return !boxes.shown.empty(); })) << "the file is refused in a box";
        QTest::qWait(50);
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(!boxes.shown.empty() && boxes.shown.front().request.text.startsWith(c.told))
            << (boxes.shown.empty() ? std::string() : boxes.shown.front().request.text.toStdString());
        boxes.shown.clear();
        EXPECT_EQ(fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture), nullptr);
        EXPECT_EQ(editor->undoStack.size(), steps);
        EXPECT_EQ(editor->curStackPos, position);
        EXPECT_EQ(window->ui.action_EditUndo->isEnabled(), undoShown) << "Edit > Undo offers nothing new";
        if (piece != nullptr) {
            EXPECT_TRUE(piece->PrintTextures.empty()) << "no graphic on the piece";
            EXPECT_NE(editor->GetEditMode(), EditMode::InsertPrintTexture);
        }
    }
}

// Object Browser > Fabric > right-click > Import xTex File, first with a description that gives the
// fabric its picture, then with a file of words: the second is refused in a box naming it, after the
// note on the maps that are not taken, and the fabric keeps its picture, its row and the undo
// history as they were.
TEST_F(RefusedMaterialFiles, AnXTexFileThatDoesNotReadIsToldAndTheFabricKeepsItsPictures)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("textures")));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(30, 60, 200));
    const QString colour = folder.filePath(QStringLiteral("textures/col.png"));
    ASSERT_TRUE(picture.save(colour));
    const QString scan = folder.filePath(QStringLiteral("scan.xTex"));
    ASSERT_TRUE(VeliraTest::WriteAll(scan, QByteArray("<material><size><width>4</width><height>3</height></size>"
                                                      "<parameters><textures><color>col.png</color></textures>"
                                                      "</parameters></material>")));
    const QString words = folder.filePath(QStringLiteral("words.xTex"));
    ASSERT_TRUE(VeliraTest::WriteAll(words, QByteArray("just some words\n")));
    Fabric* fabric = Library::GetCurrentFabric();
    ASSERT_NE(fabric, nullptr);
    FabricItemWidget* row = FabricRow(fabric);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
    ASSERT_TRUE(fabric->IsSelected());

    // The row's menu opened with the right button, its entry clicked, the file typed in the dialog.
    // An import lists the fabrics anew: the row is found again after each.
    const auto importFile = [&](const QString& path) {
        row = FabricRow(fabric);
        ASSERT_NE(row, nullptr);
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("refused-xtex-file"), dialog);
        QTimer::singleShot(20, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "the row's menu opened";
            for (QAction* entry : menu->actions())
                if (entry->text() == QStringLiteral("Import xTex File"))
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
        });
        QTest::mouseClick(row, Qt::RightButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isNull(); })) << "the entry asked for a file";
        QTest::qWait(100);
        row = FabricRow(fabric);
    };
    const QString note = QStringLiteral("Displacement Map / Alpha Map is not supported.");
    boxes.shown.clear();
    importFile(scan);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, note);
    const Texture* base = fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture);
    ASSERT_NE(base, nullptr) << "the description gave the fabric its picture";
    ASSERT_EQ(base->GetImagePath(), colour);

    QTest::qWait(50);
    ASSERT_NE(row, nullptr);
    const QImage rowBefore = row->grab().toImage();
    const std::size_t steps = editor->undoStack.size();
    const int position = editor->curStackPos;
    boxes.shown.clear();
    importFile(words);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].request.text, note);
    EXPECT_EQ(boxes.shown[1].request.text,
              QStringLiteral("Failed to read the xTex file.\n") + QDir::toNativeSeparators(words));
    base = fabric->GetMaterial(0)->FindTexture(Texture::kBaseTexture);
    ASSERT_NE(base, nullptr) << "the fabric keeps its picture";
    EXPECT_EQ(base->GetImagePath(), colour);
    EXPECT_EQ(editor->undoStack.size(), steps);
    EXPECT_EQ(editor->curStackPos, position);
    QTest::qWait(50);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->grab().toImage(), rowBefore) << "the row shows the fabric as it was";
}

// Palette pictures of 1 and 4 bits chosen on the fabric's Texture row, then the row's Desaturation
// ticked with the mouse: the picture shows desaturated, with no box calling the file damaged.
TEST_F(RefusedMaterialFiles, APalettePictureOfFewBitsIsDesaturatedWithoutAWord)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    Fabric* fabric = Library::GetCurrentFabric();
    ASSERT_NE(fabric, nullptr);
    FabricPropertyWidget* page = ShowFabricPage(fabric);
    ASSERT_NE(page, nullptr);
    for (const char* name : {"palette-1bit.png", "palette-4bit.png"}) {
        SCOPED_TRACE(name);
        const QString picture =
            VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/images/") + QLatin1String(name));
        ASSERT_TRUE(QFileInfo::exists(picture));
        PageMaterial* front = page->GetMaterialPage(0);
        VLEditImageT<FaceMaterial>* texture = front->textureControl;
        ScrollTo(texture);
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(picture, QStringLiteral("palette-texture-picture"), dialog);
        QTest::mouseClick(texture->ui.btModif, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isNull(); })) << "the row asked for a picture";
        Material* face = fabric->GetMaterial(0);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const Texture* base = face->FindTexture(Texture::kBaseTexture);
            return base != nullptr && QFileInfo(base->GetImagePath()).fileName() == QLatin1String(name);
        })) << "the picture is the fabric's texture";
        boxes.shown.clear();
        QCheckBox* desaturation = front->desaturationControl->checkBox;
        ScrollTo(desaturation);
        if (desaturation->isChecked()) {
            QTest::mouseClick(desaturation, Qt::LeftButton, Qt::NoModifier, QPoint(4, desaturation->height() / 2));
            boxes.shown.clear();
        }
        QTest::mouseClick(desaturation, Qt::LeftButton, Qt::NoModifier, QPoint(4, desaturation->height() / 2));
        QTest::qWait(50);
        QStringList told;
        for (const auto& box : boxes.shown)
            told << box.request.text;
        EXPECT_TRUE(told.isEmpty()) << told.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(desaturation->isChecked());
        EXPECT_TRUE(face->IsDesaturated());
        const Texture* base = face->FindTexture(Texture::kBaseTexture);
        ASSERT_NE(base, nullptr);
        ASSERT_NE(base->GetImage(), nullptr);
        EXPECT_TRUE(base->GetImage()->m_IsColorChanged) << "the texture shows the desaturated picture";
        boxes.shown.clear();
    }
}

// The fabric's Texture row given a picture of a folder of one's own, Desaturation ticked and Shadow
// Intensity typed; then the picture's file is moved away and each colour row is changed as a person
// does: one box says the colour is left as it was, and the row shows the value of the picture drawn
// again, the material keeps it and no undo step is added. With the file back, an edit takes as
// usual.
TEST_F(RefusedMaterialFiles, AColourChangeThePictureCanNoLongerTakeLeavesTheRowAndThePictureAsTheyWere)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage picture(32, 16, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x * 8, y * 16, 255 - x * 8));
    const QString file = folder.filePath(QStringLiteral("cloth.png"));
    const QString away = folder.filePath(QStringLiteral("moved.png"));
    ASSERT_TRUE(picture.save(file));
    Fabric* fabric = Library::GetCurrentFabric();
    ASSERT_NE(fabric, nullptr);
    FabricPropertyWidget* page = ShowFabricPage(fabric);
    ASSERT_NE(page, nullptr);
    PageMaterial* front = page->GetMaterialPage(0);
    ScrollTo(front->textureControl);
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(file, QStringLiteral("gone-texture-picture"), dialog);
    QTest::mouseClick(front->textureControl->ui.btModif, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isNull(); })) << "the row asked for a picture";
    Material* face = fabric->GetMaterial(0);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const Texture* base = face->FindTexture(Texture::kBaseTexture);
        return base != nullptr && base->GetImagePath() == file;
    })) << "the picture is the fabric's texture";
    QCheckBox* desaturation = front->desaturationControl->checkBox;
    ScrollTo(desaturation);
    QTest::mouseClick(desaturation, Qt::LeftButton, Qt::NoModifier, QPoint(4, desaturation->height() / 2));
    ASSERT_TRUE(face->IsDesaturated());
    QSpinBox* intensity = front->shadowIntensityControl->spinBox;
    QSpinBox* brightness = front->shadowBrightnessControl->spinBox;
    const auto type = [](QSpinBox* box, int value) {
        ScrollTo(box);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Return);
    };
    type(intensity, 30);
    const Texture* base = face->FindTexture(Texture::kBaseTexture);
    ASSERT_NE(base, nullptr);
    const Image* shown = base->GetImage();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->m_IsColorChanged);
    ASSERT_EQ(shown->m_ColorIntensity, 30) << "the picture took the typed intensity";
    boxes.shown.clear();

    ASSERT_TRUE(QFile::rename(file, away));
    const struct Case
    {
        const char* row;
        std::function<void()> change;
    } cases[] = {
        {"Shadow Intensity", [&] { type(intensity, 20); }},
        {"Shadow Brightness", [&] { type(brightness, 15); }},
        {"Desaturation",
         [&] {
             ScrollTo(desaturation);
             QTest::mouseClick(desaturation, Qt::LeftButton, Qt::NoModifier, QPoint(4, desaturation->height() / 2));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const std::size_t steps = editor->undoStack.size();
        const int position = editor->curStackPos;
        ASSERT_NO_FATAL_FAILURE(c.change());
        EXPECT_TRUE(QTest::qWaitFor([this] { return !boxes.shown.empty(); })) << "the refusal is told";
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(
            boxes.shown.front().request.text.endsWith(QStringLiteral("The picture's colour is left as it was.")))
            << boxes.shown.front().request.text.toStdString();
        boxes.shown.clear();
        EXPECT_EQ(intensity->value(), 30) << "the row shows the intensity of the picture drawn";
        EXPECT_EQ(brightness->value(), 0);
        EXPECT_TRUE(desaturation->isChecked());
        EXPECT_EQ(face->GetShadowIntensity(), 30);
        EXPECT_EQ(face->GetShadowBrightness(), 0);
        EXPECT_TRUE(face->IsDesaturated());
        EXPECT_EQ(base->GetImage(), shown) << "the picture drawn stays";
        EXPECT_EQ(editor->undoStack.size(), steps) << "no undo step for a change not made";
        EXPECT_EQ(editor->curStackPos, position);
    }

    ASSERT_TRUE(QFile::rename(away, file));
    type(intensity, 10);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(intensity->value(), 10);
    EXPECT_EQ(face->GetShadowIntensity(), 10);
    ASSERT_NE(base->GetImage(), nullptr);
    EXPECT_EQ(base->GetImage()->m_ColorIntensity, 10) << "with its file back the picture takes an edit";
}

// A text file named as a picture chosen as the 3D window's background image (its tool bar button):
// one box with the loaders' reason, and the background shown stays as it was.
TEST_F(RefusedMaterialFiles, ATextFileChosenAsTheBackgroundImageIsTold)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString words = folder.filePath(QStringLiteral("notes.png"));
    ASSERT_TRUE(VeliraTest::WriteAll(words, QByteArray("just some words\n")));
    View3DBase* view = window->GetView3D();
    ASSERT_NE(view, nullptr);
    const Texture* before = view->backgroundTexture;
    boxes.shown.clear();
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(words, QStringLiteral("refused-background-picture"), dialog);
    // The button of the 3D window's capture tool bar, behind the bar's extension arrow when the
    // window is too narrow to show it.
    QToolButton* button = VeliraTest::ShowToolBarButton(frame, window->ui.actionLoad_Background_Texture);
    ASSERT_NE(button, nullptr) << "the tool bar shows the command's button";
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isNull(); })) << "the command asked for a picture";
    EXPECT_TRUE(QTest::qWaitFor([this] { return !boxes.shown.empty(); })) << "the file is refused in a box";
    QTest::qWait(50);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown.front().request.text.startsWith(UnsupportedImageText(words)))
        << boxes.shown.front().request.text.toStdString();
    EXPECT_EQ(view->backgroundTexture, before) << "the background shown stays";
    boxes.shown.clear();
}

// Pictures chosen on the Texture row of the first stitch style's first line, as a person does: one
// that no stitch image can be made from is told in one box in words, and the
// style keeps its thread picture, its sizes, its thumbnails and the undo history; a 1-bit palette
// picture becomes the thread's stitch without a word, and its undo gives the style back.
TEST_F(RefusedMaterialFiles, AThreadPictureNoStitchIsMadeFromLeavesTheStyleAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Its rows are ten thousand times finer than its columns: the picture's size in millimetres
    // comes from the columns, and a stitch that thick would be a picture far too tall to make.
    const QString fine = folder.filePath(QStringLiteral("fine.png"));
    {
        QImage picture(32, 16, QImage::Format_RGB32);
        picture.fill(QColor(20, 90, 200));
        picture.setDotsPerMeterX(2834);
        picture.setDotsPerMeterY(2834 * 10000);
        ASSERT_TRUE(picture.save(fine, "PNG"));
    }
    // A copy of its own: the stitch image is made beside the picture.
    const QString palette = folder.filePath(QStringLiteral("palette-1bit.png"));
    ASSERT_TRUE(
        QFile::copy(VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/images/palette-1bit.png")), palette));

    // The list's first style, picked with a click on its row: its page shows its first line.
    VLTopStitchStyleListWidget* list = window->topStitchStyleList;
    VLListItemWidget* top = TopStitchStyleRow();
    ASSERT_NE(top, nullptr);
    QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, QPoint(top->width() / 2, top->height() / 2));
    auto* page = ShownPage<TopStitchStylePropertyWidget>();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->GetTargetElements().empty());
    auto* style = dynamic_cast<TopStitchStyleProperty*>(page->GetTargetElements().front());
    ASSERT_TRUE(style != nullptr && style->name == top->Name->text()) << "the page shows the style clicked";
    VLEditImageT<FaceMaterial>* texture = page->GetLinePage(0)->GetMaterialPage()->textureControl;
    ASSERT_NE(texture, nullptr);
    ASSERT_FALSE(texture->targetElements.empty());
    auto* thread = dynamic_cast<FaceMaterial*>(texture->targetElements.front());
    ASSERT_NE(thread, nullptr);
    const StitchProperty* stitch = style->stitchDefinition->m_Stitches.front();
    const auto threadPicture = [thread] {
        const Texture* base = thread->FindTexture(Texture::kBaseTexture);
        return base != nullptr && base->GetImage() != nullptr ? base->GetImage()->m_FilePath : QString();
    };
    const auto styleRow = [list, style]() -> VLListItemWidget* {
        for (int row = 0; row < list->GetRowCount(); ++row)
            if ((*list->m_Library)[std::size_t(list->GetEntryOfRow(row))] == style)
                return list->GetItem(row);
        return nullptr;
    };
    const auto choose = [&](const QString& picture) {
        ScrollTo(texture);
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(picture, QStringLiteral("stitch-thread-picture"), dialog);
        QTest::mouseClick(texture->ui.btModif, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isNull(); })) << "the row asked for a picture";
        QTest::qWait(50);
    };
    const QString imageBefore = stitch->m_ImagePath;
    const float lengthBefore = stitch->m_Length;
    const float widthBefore = stitch->m_StitchWidth;
    const float thicknessBefore = stitch->m_ThreadThickness;
    const QString pictureBefore = threadPicture();
    ASSERT_FALSE(pictureBefore.isEmpty()) << "the new style's thread shows its stitch picture";
    const QImage thumbnailBefore = texture->ui.lbModif->grab().toImage();
    ASSERT_NE(styleRow(), nullptr);
    const QImage rowBefore = styleRow()->grab().toImage();
    const int position = editor->curStackPos;
    boxes.shown.clear();

    ASSERT_NO_FATAL_FAILURE(choose(fine));
    QStringList told;
    for (const auto& box : boxes.shown)
        told << box.request.text;
    ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(told.front().toStdString(),
              QStringLiteral("The stitch picture cannot be made from %1 at this stitch length and thread "
                             "thickness: it would be too large, or too small to show.")
                  .arg(QDir::toNativeSeparators(fine))
                  .toStdString());
    boxes.shown.clear();
    EXPECT_EQ(stitch->m_ImagePath, imageBefore);
    EXPECT_EQ(stitch->m_Length, lengthBefore);
    EXPECT_EQ(stitch->m_StitchWidth, widthBefore);
    EXPECT_EQ(stitch->m_ThreadThickness, thicknessBefore) << "the thread thickness stays";
    EXPECT_EQ(threadPicture(), pictureBefore) << "the thread keeps its stitch picture";
    EXPECT_EQ(texture->ui.lbModif->grab().toImage(), thumbnailBefore) << "the row's thumbnail stays";
    ASSERT_NE(styleRow(), nullptr);
    EXPECT_EQ(styleRow()->grab().toImage(), rowBefore) << "the list's picture of the style stays";
    EXPECT_EQ(editor->curStackPos, position) << "no undo step for a change not made";

    ASSERT_NO_FATAL_FAILURE(choose(palette));
    ExpectNoBox();
    EXPECT_EQ(QFileInfo(stitch->m_ImagePath).fileName(), QStringLiteral("palette-1bit.png"));
    EXPECT_TRUE(QFileInfo(threadPicture()).fileName().startsWith(QLatin1String("palette-1bit_L")))
        << "the thread shows the stitch made from the picture: " << threadPicture().toStdString();
    EXPECT_NE(texture->ui.lbModif->grab().toImage(), thumbnailBefore);
    EXPECT_EQ(editor->curStackPos, position + 1);

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo);
    QTest::qWait(50);
    ExpectNoBox();
    EXPECT_EQ(stitch->m_ImagePath, imageBefore);
    EXPECT_EQ(stitch->m_ThreadThickness, thicknessBefore);
    EXPECT_EQ(threadPicture(), pictureBefore);
}

} // namespace refused_material_files_test
