// The program started in the language a person chose in the language menu (the stored choice, in
// a fresh home): the main menus and a dialog show the translations of the program's translation
// files, and no menu title or entry is cut off.
#include "ProgramRoad.h"

#include "engine/core/VersionInfo.h"
#include "support/ShippedAssets.h"
#include "support/WidgetShots.h"
#include "support/WindowFrame.h"
#include "ui/dialogs/DialogPreference.h"
#include "ui/views/BaseIcon.h"
#include "ui/views/BasePanel.h"
#include "ui/views/CheckIconPanel.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/GroupIconPanel.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View3DWidget.h"

#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QSettings>
#include <QtGui/QScreen>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtXml/QDomDocument>

using namespace program_road;

namespace {

// Every translation of a language's two files (both contexts and numerus forms alike): what the
// program may show in that language.
QSet<QString> TranslationsOf(const QString& suffix)
{
    QSet<QString> translations;
    for (const QString& stem : {QStringLiteral("veliradesigner_"), QStringLiteral("BreScene_")}) {
        QFile file(QStringLiteral(VELIRA_TRANSLATION_SOURCES "/") + stem + suffix + QStringLiteral(".ts"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        QDomDocument document;
        EXPECT_TRUE(document.setContent(&file));
        const QDomNodeList found = document.elementsByTagName(QStringLiteral("translation"));
        for (int i = 0; i < found.size(); ++i) {
            const QDomElement translation = found.at(i).toElement();
            if (translation.attribute(QStringLiteral("type")) == QLatin1String("unfinished"))
                continue;
            const QDomNodeList forms = translation.elementsByTagName(QStringLiteral("numerusform"));
            if (forms.isEmpty())
                translations << translation.text();
            for (int j = 0; j < forms.size(); ++j)
                translations << forms.at(j).toElement().text();
        }
    }
    return translations;
}

// The choice the language menu stores (its action ticked in the program's preference store).
void StoreLanguageChoice(const char* actionName)
{
    QSettings store(QLatin1String(ProgramVersion::ProductFullName), QStringLiteral("preference"));
    store.setValue(QStringLiteral("menu_Setting/menuLanguage/check/") + QLatin1String(actionName), 2);
    store.sync();
}

// A text's width as its widget's font draws it, without the accelerator mark.
int TextWidth(const QWidget* widget, QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return widget->fontMetrics().horizontalAdvance(text);
}

void ExpectTranslated(const QString& text, const QSet<QString>& translations, const QString& where)
{
    EXPECT_TRUE(translations.contains(text))
        << where.toStdString() << ": \"" << text.toStdString() << "\" is no translation of the language's files";
}

// Opens each menu of the menu bar with a click on its title, as a person does, and checks its
// title and its entries: translated, each drawn whole, the menu whole on the screen.
void CheckMainMenus(VeliraRuzivodi& window, const QSet<QString>& translations, const QString& language)
{
    QMenuBar* bar = window.ui.myMenuBar;
    ASSERT_TRUE(bar->isVisible());
    int menus = 0;
    for (QAction* title : bar->actions()) {
        QMenu* menu = title->menu();
        if (menu == nullptr || !title->isVisible())
            continue;
        ++menus;
        const QRect titleArea = bar->actionGeometry(title);
        ExpectTranslated(title->text(), translations, QStringLiteral("menu title"));
        EXPECT_TRUE(bar->rect().contains(titleArea)) << title->text().toStdString() << " lies outside the bar";
        EXPECT_GE(titleArea.width(), TextWidth(bar, title->text())) << title->text().toStdString() << " is cut off";
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, titleArea.center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << title->text().toStdString();
        if (menu == window.ui.menu_File)
            WidgetShots::Grab(menu, QStringLiteral("language-") + language + QStringLiteral("-file-menu"));
        EXPECT_GE(menu->width(), menu->sizeHint().width())
            << title->text().toStdString() << " is narrower than its texts";
        EXPECT_TRUE(menu->screen()->geometry().contains(menu->geometry()))
            << title->text().toStdString() << " runs off the screen";
        for (QAction* entry : menu->actions()) {
            if (entry->isSeparator() || !entry->isVisible() || entry->text().isEmpty())
                continue;
            ExpectTranslated(entry->text(), translations, title->text() + QStringLiteral(" menu"));
            EXPECT_GE(menu->actionGeometry(entry).width(), TextWidth(menu, entry->text()))
                << entry->text().toStdString() << " is cut off";
        }
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }
    EXPECT_GE(menus, 5) << "the main menus are in the bar";
}

// Opens Settings > User Settings through the menu and checks the pages of its list while it is
// open: translated and drawn whole.
void CheckPreferences(VeliraRuzivodi& window, const QSet<QString>& translations, const QString& language)
{
    bool looked = false;
    QTimer::singleShot(100, [&] {
        DialogPreference* dialog = nullptr;
        if (!QTest::qWaitFor([&] {
                dialog = qobject_cast<DialogPreference*>(QApplication::activeModalWidget());
                return dialog != nullptr && dialog->isVisible();
            }))
            return;
        auto* pages = dialog->findChild<QListWidget*>(QStringLiteral("SelectListWidget"));
        if (pages != nullptr) {
            looked = pages->count() > 0;
            for (int row = 0; row < pages->count(); ++row) {
                QListWidgetItem* page = pages->item(row);
                ExpectTranslated(page->text(), translations, QStringLiteral("preference page"));
                EXPECT_LE(pages->visualItemRect(page).left() + TextWidth(pages, page->text()),
                          pages->viewport()->width())
                    << page->text().toStdString() << " is cut off";
            }
        }
        WidgetShots::Grab(dialog, QStringLiteral("language-") + language + QStringLiteral("-preferences"));
        dialog->reject();
    });
    ClickMenuEntry(window.ui.myMenuBar, {window.ui.menu_Setting}, window.ui.actionPreference);
    EXPECT_TRUE(looked) << "the preference dialog opened with its pages";
}

// The buttons over the fabric list: translated and wide enough for their texts; and Qt's own
// texts (the standard buttons, the file dialog) in the language too.
void CheckFabricPanel(VeliraRuzivodi& window, const QSet<QString>& translations)
{
    auto* panel = window.findChild<QWidget*>(QStringLiteral("FabricListWidget"));
    ASSERT_NE(panel, nullptr);
    int buttons = 0;
    for (const char* name : {"addButton", "copyButton", "assignButton"}) {
        auto* button = panel->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        ++buttons;
        ExpectTranslated(button->text(), translations, QStringLiteral("fabric list button"));
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString() << " is cut off";
    }
    EXPECT_EQ(buttons, 3);
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Close"), QLatin1String("Close"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QLatin1String("Look in:"));
}

// The 3D window's overlay icon panels, in any language and direction: each panel's head lies where
// the panel stands, inside the window, and the window's drawn picture shows it there.
void CheckOverlayPanels(VeliraRuzivodi& window, const QString& suffix)
{
    View3DWidget* stage = window.view3DWidget;
    ASSERT_TRUE(stage != nullptr && stage->GetScene() != nullptr);
    QtView3D* scene = stage->GetScene();
    const QImage shown =
        WidgetShots::WindowFrame(stage, QStringLiteral("language-") + suffix + QStringLiteral("-3d-window"));
    ASSERT_FALSE(shown.isNull());
    for (BasePanel* panel : std::initializer_list<BasePanel*>{scene->garmentTogglePanel, scene->avatarTogglePanel,
                                                              scene->garmentStylePanel, scene->avatarStylePanel}) {
        ASSERT_NE(panel, nullptr);
        BaseIcon* head = panel->GetHeadIcon();
        ASSERT_NE(head, nullptr);
        EXPECT_TRUE(head->isVisible());
        const QRect area = stage->GetGraphicsView()->mapFromScene(head->sceneBoundingRect()).boundingRect();
        SCOPED_TRACE(QStringLiteral("head at %1,%2").arg(area.x()).arg(area.y()).toStdString());
        EXPECT_TRUE(stage->rect().contains(area)) << "the head lies in the window";
        EXPECT_LE(std::abs(area.left() - panel->GetX()), 2) << "where the panel stands";
        // The head's picture (white outlines, the chosen style in orange) on the window's even backdrop.
        EXPECT_GT(WidgetShots::DistinctColours(shown, area), 8) << "the head is drawn";
    }
}

void StartIn(const char* actionName, const QString& suffix, Qt::LayoutDirection direction)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    const QSet<QString> translations = TranslationsOf(suffix);
    ASSERT_FALSE(translations.isEmpty()) << "the language's files hold translations";
    StoreLanguageChoice(actionName);
    StartedProgram program(QStringLiteral("velira-language-test-") + suffix);
    program.Start();
    ASSERT_NE(program.window, nullptr);
    EXPECT_EQ(QGuiApplication::layoutDirection(), direction);
    auto* chosen = program.window->findChild<QAction*>(QLatin1String(actionName));
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->isChecked()) << "the language menu ticks the language in effect";
    const QImage started =
        WidgetShots::Grab(program.frame, QStringLiteral("language-") + suffix + QStringLiteral("-started"));
    EXPECT_GT(WidgetShots::DistinctColours(started, started.rect()), 50);
    CheckOverlayPanels(*program.window, suffix);
    CheckMainMenus(*program.window, translations, suffix);
    CheckFabricPanel(*program.window, translations);
    CheckPreferences(*program.window, translations, suffix);
}

} // namespace

// Each language in a test program of its own: a fresh home, and start-up installs it once.
TEST(LanguageStartFrench, TheMenusAndADialogAreInFrench)
{
    StartIn("actionFrench", QStringLiteral("fr"), Qt::LeftToRight);
}

TEST(LanguageStartJapanese, TheMenusAndADialogAreInJapanese)
{
    StartIn("actionJapanese", QStringLiteral("ja"), Qt::LeftToRight);
}

TEST(LanguageStartArabic, TheMenusAndADialogAreInArabicFromTheRight)
{
    StartIn("actionArabic", QStringLiteral("ar"), Qt::RightToLeft);
}
