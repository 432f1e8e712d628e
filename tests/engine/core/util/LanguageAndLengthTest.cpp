/*
 * Exercises ReadLanguageSetting against a real QSettings store. The tests write menu check states
 * under kGroup, call the function, then compare both the returned code and the "type" text that
 * the call leaves in the same group. Since the store outlives a test, TearDown empties it, so
 * nothing checked in one test carries into the next.
 */
#include "engine/core/util/LanguageSetting.h"
#include "engine/core/util/LengthUnits.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>

#include <vector>

using namespace Velira;

namespace VeliraUtilTest {

class UtilLanguageSetting : public ::testing::Test
{
protected:
    static constexpr const char* kOrganisation = "VeliraLanguageTest";
    static constexpr const char* kGroup = "menu_Setting/menuLanguage/check/";

    void TearDown() override { Store().clear(); }
    static QSettings Store() { return QSettings(kOrganisation, "preference"); }
    static void Check(const char* key, const QVariant& value) { Store().setValue(QString(kGroup) + key, value); }
    static QString StoredType() { return Store().value(QString(kGroup) + "type").toString(); }
};

TEST_F(UtilLanguageSetting, NoCheckedLanguageMeansEnglish)
{
    EXPECT_EQ(ReadLanguageSetting(kOrganisation), LanguageCode::English);
    EXPECT_EQ(StoredType(), "English");

    // Only the value 2 counts as checked.
    Check("actionFrench", 1);
    Check("actionRussian", "true");
    EXPECT_EQ(ReadLanguageSetting(kOrganisation), 5007);
    EXPECT_EQ(StoredType(), "English");
}

TEST_F(UtilLanguageSetting, TheFirstCheckedKeyInMenuOrderWins)
{
    struct Case
    {
        std::vector<const char*> checked;
        int code;
        const char* type;
    };
    // The first three rows list the losing key first, and Korean beats French, so neither the
    // order of writing nor the alphabet decides.
    const Case cases[] = {
        {{"actionFrench", "actionKorean"}, 5000, "Korean"},
        {{"actionTaiwan", "actionPortuguese_Brazil"}, 5008, "Portuguese(Brazil)"},
        {{"actionItalian", "actionSpanish"}, 5009, "Spanish"},
        {{"actionTaiwan"}, 5011, "Taiwan"},
        {{"actionJapanese", "actionTurkish"}, 5003, "Japanese"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Drops the previous row's checks and its stored type; a leftover 2 could win here, and a
        // leftover type could hide a missing write.
        Store().clear();
        for (const char* key : c.checked)
            Check(key, 2);
        EXPECT_EQ(ReadLanguageSetting(kOrganisation), c.code);
        EXPECT_EQ(StoredType(), c.type);
    }
}

} // namespace VeliraUtilTest
