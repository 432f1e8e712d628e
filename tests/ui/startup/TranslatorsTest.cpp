#include "ui/startup/Translators.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QGuiApplication>
#include <QtXml/QDomDocument>

using namespace Velira;

// Each language code names two translation files; the Italian engine file is all lower case, and
// English or an unknown code names none.
TEST(Translators, EachLanguageNamesItsTwoFiles)
{
    const struct
    {
        int code;
        const char* interfaceStem;
        const char* engineStem;
    } cases[] = {
        {5000, "veliradesigner_ko", "BreScene_ko"},
        {5008, "veliradesigner_pt_br", "BreScene_pt_br"},
        {5010, "veliradesigner_it", "brescene_it"},
        {5011, "veliradesigner_tw", "BreScene_tw"},
        {5007, "", ""},
        {4999, "", ""},
        {5012, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const TranslationStems stems = GetTranslationStems(c.code);
        EXPECT_EQ(stems.interfaceStem, QLatin1String(c.interfaceStem));
        EXPECT_EQ(stems.engineStem, QLatin1String(c.engineStem));
    }
}

// A missing translation file leaves its translator out; English installs none.
TEST(Translators, MissingFilesInstallNothing)
{
    QTemporaryDir folder;
    QTranslator interfaceTexts;
    QTranslator engineTexts;
    EXPECT_EQ(InstallTranslators(5010, folder.path(), interfaceTexts, engineTexts), 0);
    EXPECT_TRUE(interfaceTexts.isEmpty());
    EXPECT_EQ(InstallTranslators(5007, folder.path(), interfaceTexts, engineTexts), 0);
}

// The program ships a translation file pair for every language of the language menu, under the
// names start-up looks for.
TEST(Translators, EveryLanguageOfTheMenuHasItsFilesBesideTheProgram)
{
    for (int code = 5000; code <= 5011; ++code) {
        if (code == 5007)
            continue;
        SCOPED_TRACE(code);
        const TranslationStems stems = GetTranslationStems(code);
        const QString folder = QStringLiteral(VELIRA_LANGUAGE_DIR "/");
        EXPECT_TRUE(QFileInfo(folder + stems.interfaceStem + QStringLiteral(".qm")).isFile());
        EXPECT_TRUE(QFileInfo(folder + stems.engineStem + QStringLiteral(".qm")).isFile());
    }
}

// Qt's own texts (the standard buttons, the file dialog) come in every language of the menu from
// Qt's translation files; English installs none.
TEST(Translators, QtsOwnTextsFollowEveryLanguageOfTheMenu)
{
    for (int code = 5000; code <= 5011; ++code) {
        SCOPED_TRACE(code);
        QTranslator qtTexts;
        const bool installed = InstallQtTranslator(code, qtTexts);
        EXPECT_EQ(installed, code != 5007);
        const QString close = QCoreApplication::translate("QPlatformTheme", "Close");
        const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
        if (installed) {
            EXPECT_NE(close, QLatin1String("Close")) << "the standard button";
            EXPECT_NE(lookIn, QLatin1String("Look in:")) << "the file dialog";
            QCoreApplication::removeTranslator(&qtTexts);
        }
    }
}

// The translation sources hold the texts as the program asks for them: the form's menus and
// entries in the form's context, a dialog's form in its own, a window's tr() in its class.
TEST(Translators, TheSourcesHoldTheFormsTextsInTheirContexts)
{
    QFile file(QStringLiteral(VELIRA_TRANSLATION_SOURCES "/veliradesigner_fr.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file));
    QMap<QString, QStringList> contexts;
    const QDomNodeList found = document.elementsByTagName(QStringLiteral("context"));
    for (int i = 0; i < found.size(); ++i) {
        const QDomElement context = found.at(i).toElement();
        QStringList& sources = contexts[context.firstChildElement(QStringLiteral("name")).text()];
        const QDomNodeList messages = context.elementsByTagName(QStringLiteral("source"));
        for (int j = 0; j < messages.size(); ++j)
            sources << messages.at(j).toElement().text();
    }
    const struct
    {
        const char* context;
        const char* text;
    } cases[] = {
        {"VeliraRuzivodiClass", "Refresh Textures"},
        {"VeliraRuzivodiClass", "File"},
        {"VeliraRuzivodiClass", "English"},
        {"DialogSelectSize", "Import Pattern"},
        {"DialogSelectSize", "Rotate Counter-clockwise"},
        {"Velira::DialogSelectSize", "No Size selected - Select a Size."},
        {"VeliraRuzivodi", "Restart the program to apply the changes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(contexts.value(QLatin1String(c.context)).contains(QString::fromUtf8(c.text)));
    }
}

// Arabic lays the program out from the right once its files are installed; another language, or
// Arabic without its files, keeps the left-to-right layout.
TEST(Translators, ArabicTurnsTheLayoutRightToLeft)
{
    QTemporaryDir empty;
    const struct
    {
        int code;
        bool shipped;
        Qt::LayoutDirection direction;
    } cases[] = {
        {5001, true, Qt::RightToLeft},
        {5003, true, Qt::LeftToRight},
        {5001, false, Qt::LeftToRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        QTranslator interfaceTexts;
        QTranslator engineTexts;
        const QString folder = c.shipped ? QStringLiteral(VELIRA_LANGUAGE_DIR) : empty.path();
        EXPECT_EQ(InstallTranslators(c.code, folder, interfaceTexts, engineTexts), c.shipped ? 2 : 0);
        EXPECT_EQ(QGuiApplication::layoutDirection(), c.direction);
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
