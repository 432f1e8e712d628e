#include "ui/startup/Translators.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>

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
