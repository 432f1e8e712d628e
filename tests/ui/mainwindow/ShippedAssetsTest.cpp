// The asset folder the program ships (data/Assets), installed into the test's asset folder as the
// run command installs it into a user's, read with the program's own readers: the appearance
// preferences and the theme read without changing a built-in value, the palette gives named
// colours, the button style presets (with their models and slit pictures) fill the preset picker,
// the style pages' open dialogs start among the shipped styles, and the pictures are there.
// GLEW before the GL headers.
#include "support/GlTestContext.h"

#include "MainWindowScreen.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/library/Library.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/scene/ColorAndStyle.h"
#include "support/ImageShots.h"
#include "support/RecordingMessageBoxService.h"
#include "support/ShippedAssets.h"
#include "ui/dialogs/ButtonStyleItemWidget.h"
#include "ui/dialogs/ButtonStyleListWidget.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/properties/ButtonStylePropertyWidget.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/ColorSwatchFile.h"
#include "ui/widgets/VLDockWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>
#include <QtCore/QSettings>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <cmath>
#include <variant>
#include <vector>

using namespace Velira;

namespace shipped_assets_test {

using Value = std::variant<vec4, float, std::int32_t, bool, vec2>;

std::vector<Value> AppearanceValues()
{
    std::vector<Value> values;
    for (const ColorAndStyle::Key& key : ColorAndStyle::GetKeys())
        std::visit([&values](auto* stored) { values.emplace_back(*stored); }, key.value);
    return values;
}

bool Near(const Value& a, const Value& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* colour = std::get_if<vec4>(&a)) {
        const vec4& other = std::get<vec4>(b);
        return std::fabs(colour->x - other.x) < 1e-6f && std::fabs(colour->y - other.y) < 1e-6f &&
               std::fabs(colour->z - other.z) < 1e-6f && std::fabs(colour->w - other.w) < 1e-6f;
    }
    if (const auto* real = std::get_if<float>(&a))
        return std::fabs(*real - std::get<float>(b)) < 1e-6f;
    if (const auto* size = std::get_if<vec2>(&a))
        return *size == std::get<vec2>(b);
    return a == b;
}

int FilesIn(const QString& folder, const QString& pattern)
{
    return int(QDir(folder).entryList({pattern}, QDir::Files).size());
}

} // namespace shipped_assets_test

using namespace shipped_assets_test;

TEST(ShippedAssets, InstallLikeTheRunCommandAndKeepWhatTheUserHas)
{
    const QString assets = GetAssetFolderPath();
    ASSERT_TRUE(QDir().mkpath(assets + QStringLiteral("Palette")));
    const QString palette = assets + QStringLiteral("Palette/Default_Palette.aco");
    // The other tests find the shipped palette.
    const auto removeOwn = qScopeGuard([&palette] { QFile::remove(palette); });
    {
        QFile own(palette);
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write("the user's own");
    }
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    for (const QStringList& folder : GetDefaultAssetFolders())
        EXPECT_TRUE(QFileInfo(assets + folder[1]).isDir()) << qPrintable(folder[1]);
    for (const char* file :
         {"Preferences/style.xml", "Preferences/styleSheet.xml", "Preferences/c0.png",
          "Preferences/3D_Background_Image/img_3dwindow_bg_VD5.png", "Avatar/Body/Female_A_V0_2_2.avt",
          "Project/Default_VD5.ZPrj", "javascript/jquery-2.1.3.min.js"})
        EXPECT_TRUE(QFileInfo::exists(assets + QLatin1String(file))) << file;
    QFile kept(palette);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the user's own"));
}

TEST(ShippedAssets, TheStartUpFilesReadWithoutChangingABuiltInValue)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    const QString assets = GetAssetFolderPath();

    const std::vector<Value> before = AppearanceValues();
    ASSERT_TRUE(ColorAndStyle::LoadFromFile(assets + QStringLiteral("Preferences/style.xml")))
        << qPrintable(ColorAndStyle::GetLoadError());
    const std::vector<Value> after = AppearanceValues();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(Near(before[i], after[i])) << ColorAndStyle::GetKeys()[i].name;
    QFile style(assets + QStringLiteral("Preferences/style.xml"));
    ASSERT_TRUE(style.open(QIODevice::ReadOnly));
    EXPECT_TRUE(style.readAll().contains("<FieldOfView Value=\"40\"/>")) << "the file names the values it keeps";

    ColorAndStyleSheet theme;
    ASSERT_TRUE(theme.LoadStyleSheetFile(GetStyleSheetFilePath()));
    EXPECT_EQ(theme.ToStyleSheetXml(), ColorAndStyleSheet().ToStyleSheetXml());
}

TEST(ShippedAssets, TheDefaultPaletteGivesNamedColours)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    VLColorSwatchFileReader reader;
    reader.ReadFile(GetAssetFolderPath() + QStringLiteral("Palette/Default_Palette.aco"));
    EXPECT_TRUE(reader.loaded);
    EXPECT_TRUE(reader.error.isEmpty()) << qPrintable(reader.error);
    EXPECT_GE(reader.swatches.size(), 24);
    QSet<QString> names;
    QSet<QRgb> colours;
    for (const ColorSwatchRecord* swatch : reader.swatches) {
        EXPECT_FALSE(swatch->name.isEmpty());
        names.insert(swatch->name);
        colours.insert(swatch->colour.rgb());
    }
    EXPECT_EQ(names.size(), reader.swatches.size());
    EXPECT_EQ(colours.size(), reader.swatches.size());
    EXPECT_TRUE(names.contains(QStringLiteral("Navy")));
    DeleteSwatchRecords(reader.swatches);
}

TEST(ShippedAssets, TheButtonStylePresetsFillThePresetPicker)
{
    // The buttonholes' pictures become textures, as in the program with its 3D window's context.
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), std::string());
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    const QString folder = GetAssetFolderPath() + QStringLiteral("Materials/Button/Preset");
    VeliraTest::RecordingMessageBoxService boxes;
    Library::LoadButtonStylePresets();
    Library::LoadButtonHoleStylePresets();
    EXPECT_TRUE(boxes.shown.empty());
    const auto& buttons = Library::ButtonStyles().presets;
    const auto& holes = Library::ButtonHoleStyles().presets;
    EXPECT_GE(buttons.size(), 3u);
    EXPECT_EQ(int(buttons.size()), FilesIn(folder, QStringLiteral("*.btn"))) << "every preset file reads";
    EXPECT_EQ(int(holes.size()), FilesIn(folder, QStringLiteral("*.bth")));
    // The default styles, beside the program, are made as the presets are.
    bool loaded = false;
    const ButtonHeadStyle basic(GetProgramFolderPath() + QStringLiteral("Preset/Button/Basic_Button.btn"), true, 0u,
                                loaded, false);
    EXPECT_TRUE(loaded);
    const ButtonHoleStyle slit(GetProgramFolderPath() + QStringLiteral("Preset/Button/ButtonHole01.bth"), true, 0u,
                               loaded, false);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(boxes.shown.empty());
    std::vector<const ButtonHeadStyle*> buttonStyles{&basic};
    for (const auto& button : buttons)
        buttonStyles.push_back(button.get());
    std::vector<const ButtonHoleStyle*> holeStyles{&slit};
    for (const auto& hole : holes)
        holeStyles.push_back(hole.get());
    // Each button with its model (a drawn head, a simulation mesh with its anchors on it) as wide as
    // its size, held off the cloth by its thread; each buttonhole with the picture of its slit, as
    // long as its size.
    for (const ButtonHeadStyle* button : buttonStyles) {
        SCOPED_TRACE(qPrintable(button->name));
        EXPECT_GE(button->size, 8.f);
        EXPECT_LE(button->size, 40.f);
        EXPECT_NEAR(button->naturalWidth, button->size, 0.01f);
        EXPECT_GE(button->holeCount, 0);
        EXPECT_NE(button->headMesh, nullptr);
        EXPECT_GT(button->simulationTriangles.size(), 3u);
        for (const StyleAnchor& anchor : button->anchors)
            EXPECT_LT(std::size_t(3 * anchor.triangle + 2), button->simulationTriangles.size());
        EXPECT_GT(button->bottomOffset, 0.f);
    }
    for (const ButtonHoleStyle* hole : holeStyles) {
        SCOPED_TRACE(qPrintable(hole->name));
        EXPECT_GT(hole->length, 8.f);
        ASSERT_NE(hole->printTexture, nullptr);
        EXPECT_EQ(hole->size, hole->length);
        EXPECT_EQ(hole->printTexture->width, hole->length);
    }
    Library::ClearButtonStylePresets();
    Library::ClearButtonHoleStylePresets();
}

// The seam band the cloth draws is white stitches on nothing; the 3D window's backdrop is a dark
// wall that a light body stands out from.
TEST(ShippedAssets, ThePicturesOfTheClothAndThe3DWindowAreThere)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    const QImage band(GetAssetFolderPath() + QStringLiteral("Preferences/c0.png"));
    ASSERT_FALSE(band.isNull());
    EXPECT_TRUE(band.hasAlphaChannel());
    int clear = 0;
    int white = 0;
    for (int y = 0; y < band.height(); ++y)
        for (int x = 0; x < band.width(); ++x) {
            const QColor pixel = band.pixelColor(x, y);
            clear += pixel.alpha() == 0;
            white += pixel.alpha() == 255 && pixel.lightness() == 255;
        }
    EXPECT_GT(clear, 0);
    EXPECT_GT(white, 0);

    const QImage backdrop(GetAssetFolderPath() +
                          QStringLiteral("Preferences/3D_Background_Image/img_3dwindow_bg_VD5.png"));
    ASSERT_FALSE(backdrop.isNull());
    EXPECT_GE(backdrop.width(), 512);
    for (const QPoint at : {QPoint(0, 0), backdrop.rect().center(), QPoint(0, backdrop.height() - 1)})
        EXPECT_LT(backdrop.pixelColor(at).lightness(), 150) << at.x() << "," << at.y();
    EXPECT_GT(backdrop.pixelColor(backdrop.rect().center()).lightness(), backdrop.pixelColor(0, 0).lightness());
}

// On the main window: a button style chosen in the object browser, its page's open button opens
// the dialog among the shipped button styles (nothing remembered yet), and the style named there
// is read into the chosen style.
TEST(ShippedAssets, TheButtonStyleOpenDialogStartsAmongTheShippedStyles)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    VeliraRuzivodi::PathStore().remove(QStringLiteral("CurrentBTNFilePath"));
    std::unique_ptr<VeliraRuzivodi> window = MainWindowScreen::OpenWindow();
    ASSERT_NE(window, nullptr);
    auto* style = new ButtonHeadStyle;
    style->name = QStringLiteral("Mine");
    style->holeCount = 2;
    Library::AddButtonStyle(style, false);
    const auto hide = qScopeGuard([style] {
        Library::DeselectAll();
        style->visible = false;
    });
    window->objectBrowserDock->show();
    window->objectBrowserTabs->setCurrentWidget(window->buttonStyleList->parentWidget());
    window->buttonStyleList->UpdateStyleList();
    ButtonStyleItemWidget* row = nullptr;
    for (ButtonStyleItemWidget* candidate : window->buttonStyleList->GetRows())
        if (candidate->GetStyle() == style)
            row = candidate;
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([row] { return row->isVisible(); }));
    QTest::mouseClick(row, Qt::LeftButton, {}, row->name->mapTo(row, row->name->rect().center()));
    ASSERT_TRUE(style->IsSelected());
    QPushButton* open = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (auto* page : window->findChildren<ButtonStylePropertyWidget*>())
            for (auto* button : page->findChildren<QPushButton*>(QStringLiteral("btnStyleOpen")))
                if (button->isVisible())
                    open = button;
        return open != nullptr;
    }));

    const QString shipped = QDir(GetAssetFolderPath() + QStringLiteral("Materials/Button/ButtonHead")).absolutePath();
    QString startFolder;
    QImage shot;
    MainWindowScreen::AnswerFileDialog(QStringLiteral("Coat_Button.btn"), QStringLiteral("open_button_style_dialog"),
                                       shot, [&](QFileDialog* dialog) {
                                           startFolder = dialog->directory().absolutePath();
                                           // Elsewhere the name would find no file and the dialog
                                           // would stay.
                                           if (startFolder != shipped)
                                               dialog->reject();
                                       });
    QTest::mouseClick(open, Qt::LeftButton);

    EXPECT_EQ(startFolder, shipped);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 3);
    EXPECT_EQ(style->holeCount, 4);
    EXPECT_EQ(style->holeSpacing, 5.f);
}
