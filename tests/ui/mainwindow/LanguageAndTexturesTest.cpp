// Settings > Language used with the mouse: a language other than the one in effect is stored for
// the next start (2 for it, 0 for the others) and the user is told to restart; the one in effect
// changes nothing. F5 (Refresh Textures) reads a texture file changed on disk again, and the
// appearance file with it.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/scene/ColorAndStyle.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <memory>

using namespace Velira;

namespace language_and_textures_test {

// The stored ticks of the language entries, by object name.
QMap<QString, int> LanguageChecks()
{
    QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
    store.beginGroup(QStringLiteral("menu_Setting/menuLanguage/check"));
    QMap<QString, int> checks;
    for (const QString& key : store.childKeys())
        if (key != QLatin1String("type"))
            checks[key] = store.value(key).toInt();
    return checks;
}

// The colour most pixels of the shot have: the background of a window that shows little else.
QRgb MostCommonColour(const QImage& shot)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            ++counts[shot.pixel(x, y)];
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most))
            most = it.key();
    return most;
}

class LanguageAndTextures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"))
            .remove(QStringLiteral("menu_Setting/menuLanguage"));
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        window.reset();
        QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"))
            .remove(QStringLiteral("menu_Setting/menuLanguage"));
    }
    // Settings > Language > the entry, with the mouse.
    void Choose(QAction* language)
    {
        QMenuBar* bar = window->ui.myMenuBar;
        MainWindowScreen::ClickTitle(bar, window->ui.menu_Setting);
        QMenu* setting = window->ui.menu_Setting;
        const QPoint entry = setting->actionGeometry(window->ui.menuLanguage->menuAction()).center();
        QTest::mouseMove(setting, entry);
        QTest::mouseClick(setting, Qt::LeftButton, Qt::NoModifier, entry);
        QMenu* languages = window->ui.menuLanguage;
        ASSERT_TRUE(QTest::qWaitFor([languages] { return languages->isVisible(); }));
        const QPoint at = languages->actionGeometry(language).center();
        QTest::mouseMove(languages, at);
        QTest::mouseClick(languages, Qt::LeftButton, Qt::NoModifier, at);
        MainWindowScreen::ClosePopups();
    }

    std::unique_ptr<VeliraRuzivodi> window;
};

TEST_F(LanguageAndTextures, ALanguageIsStoredForTheNextStartAndTheOneInEffectChangesNothing)
{
    VeliraTest::RecordingMessageBoxService boxes;
    EXPECT_TRUE(window->ui.actionEnglish->isChecked()) << "nothing stored: English";
    ASSERT_NE(window->ui.actionFrench->actionGroup(), nullptr);
    EXPECT_TRUE(window->ui.actionFrench->actionGroup()->isExclusive());

    Choose(window->ui.actionEnglish);
    EXPECT_TRUE(boxes.shown.empty()) << "English is in effect";
    EXPECT_FALSE(LanguageChecks().contains(QStringLiteral("actionEnglish")));

    Choose(window->ui.actionFrench);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Restart the program to apply the changes."));
    EXPECT_TRUE(window->ui.actionFrench->isChecked());
    EXPECT_FALSE(window->ui.actionEnglish->isChecked());
    {
        const QMap<QString, int> checks = LanguageChecks();
        EXPECT_EQ(checks.value(QStringLiteral("actionFrench"), -1), 2);
        EXPECT_EQ(checks.value(QStringLiteral("actionEnglish"), -1), 0);
        EXPECT_EQ(checks.value(QStringLiteral("actionTaiwan"), -1), 0);
        EXPECT_EQ(checks.size(), 12) << "every entry of the menu";
    }
    // French is what the store says now: choosing it again says nothing; going back to English
    // before the restart is a change again.
    Choose(window->ui.actionFrench);
    EXPECT_EQ(boxes.shown.size(), 1u);
    Choose(window->ui.actionEnglish);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(LanguageChecks().value(QStringLiteral("actionEnglish"), -1), 2);
    EXPECT_EQ(LanguageChecks().value(QStringLiteral("actionFrench"), -1), 0);

    // A window of the next start ticks the stored language.
    Choose(window->ui.actionJapanese);
    window.reset();
    window = MainWindowScreen::OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ui.actionJapanese->isChecked());
}

TEST_F(LanguageAndTextures, RefreshTexturesReadsAChangedPictureAgain)
{
    VeliraTest::RecordingMessageBoxService boxes;
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).absoluteFilePath(QStringLiteral("weave.png"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path));
    if (Library::GetShownFabrics().empty())
        Library::CreateDefaultFabric();
    Fabric* fabric = Library::GetShownFabrics().front();
    Material* front = fabric->GetMaterial(0);
    ASSERT_NE(front, nullptr);
    window->view3DWidget->makeCurrent();
    // Loaded as the fabric commands load a picture: the material library keeps the texture.
    Texture* base = IMaterialLibrary::Get().LoadTexture(path, folder.path() + QLatin1Char('/'));
    ASSERT_NE(base, nullptr);
    front->SetTextureFromImage(base);
    Image* image = base->GetImage();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->m_Width, 8u);

    // The appearance file gives the 2D window's background red alone: the colour's other
    // attributes are missing and count as 0, whatever the background was before.
    const QString stylePath = GetAssetFolderPath() + QStringLiteral("Preferences/style.xml");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(stylePath).path()));
    QFile style(stylePath);
    const bool hadStyle = style.open(QIODevice::ReadOnly);
    const QByteArray shippedStyle = hadStyle ? style.readAll() : QByteArray();
    style.close();
    const auto putStyleBack = qScopeGuard([&] {
        if (hadStyle && style.open(QIODevice::WriteOnly | QIODevice::Truncate))
            style.write(shippedStyle);
        else
            QFile::remove(stylePath);
        ColorAndStyle reset;
    });
    ASSERT_TRUE(style.open(QIODevice::WriteOnly | QIODevice::Truncate));
    style.write(R"(<Style><PatternEditorColor R="255"/></Style>)");
    style.close();

    // The file is replaced by a larger picture, and its time is a later save's, unlike the one
    // recorded (however coarse the file system's clock); F5 in the 3D window reads it again.
    const QDateTime recorded = QFileInfo(path).lastModified();
    picture = QImage(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(recorded.addSecs(2), QFileDevice::FileModificationTime));
    }
    window->view3DWidget->setFocus();
    QTest::keyClick(window->view3DWidget, Qt::Key_F5);
    EXPECT_EQ(image->m_Width, 16u);
    EXPECT_EQ(front->FindTexture(Texture::kBaseTexture)->GetImage(), image);
    EXPECT_TRUE(boxes.shown.empty());
    QRgb background = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        background = MostCommonColour(WidgetShots::FromScreen(window->view2DWidget, QStringLiteral("refreshed-style")));
        return background == qRgb(255, 0, 0);
    })) << "the 2D window's background is "
        << qPrintable(QColor(background).name());
    window->view3DWidget->makeCurrent();
    front->RemoveTexture(Texture::kBaseTexture);
}

} // namespace language_and_textures_test
