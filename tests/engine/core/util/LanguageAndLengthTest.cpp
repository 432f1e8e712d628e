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
    const Case cases[] = {
        {{"actionFrench", "actionKorean"}, 5000, "Korean"},
        {{"actionTaiwan", "actionPortuguese_Brazil"}, 5008, "Portuguese(Brazil)"},
        {{"actionItalian", "actionSpanish"}, 5009, "Spanish"},
        {{"actionTaiwan"}, 5011, "Taiwan"},
        {{"actionJapanese", "actionTurkish"}, 5003, "Japanese"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Store().clear();
        for (const char* key : c.checked)
            Check(key, 2);
        EXPECT_EQ(ReadLanguageSetting(kOrganisation), c.code);
        EXPECT_EQ(StoredType(), c.type);
    }
}

TEST(UtilLengthUnits, ConversionsGoThroughMillimetres)
{
    struct Case
    {
        float length;
        int from;
        int to;
        float expected;
    };
    const Case cases[] = {
        {1.f, LengthUnit::Inch, LengthUnit::Centimetre, 2.54f},
        {1000.f, LengthUnit::Millimetre, LengthUnit::Metre, 1.f},
        {5.f, 7, LengthUnit::Millimetre, 5.f}, // unknown units count as millimetres
        {1.f, LengthUnit::Foot, LengthUnit::Inch, 12.f},
        {2.f, LengthUnit::Metre, -1, 2000.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " from " << c.from << " to " << c.to);
        EXPECT_FLOAT_EQ(ConvertLength(c.length, c.from, c.to), c.expected);
    }

    std::vector<float> sizes = {170.5f, 0.f, -3.f};
    ConvertLengthsCmToMm(sizes);
    EXPECT_EQ(sizes, (std::vector<float>{1705.f, 0.f, -30.f}));
}

} // namespace VeliraUtilTest
