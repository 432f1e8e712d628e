/*
 * Checks the scanner that reads records ended by "|^^|" from a byte text, and the writer of the
 * float fields such records hold. A scanner keeps its place in the text, so successive reads take
 * successive records. Each table runs one scanner per text, which keeps a failed read from
 * affecting the next case.
 */
#include "engine/core/util/TextRecordScanner.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <limits>

using namespace Velira;

namespace VeliraUtilTest {

TEST(UtilTextRecordScanner, LiteralsMatchExactlyAndBlanksMatchAnyWhiteSpace)
{
    struct Case
    {
        const char* text;
        bool matches;
    };
    // The blank in "Version: " stands for any run of white space, also an empty one. Nothing else
    // is lenient: a blank before the literal or before the end mark, a cut end mark, a doubled
    // sign or a number beyond int fails the record.
    const Case cases[] = {
        {"Version: 1|^^|", true},
        {"Version:1|^^|", true},
        {"Version: \n\t 1|^^|", true},
        {"version: 1|^^|", false},
        {" Version: 1|^^|", false},
        {"Version: 1 |^^|", false},
        {"Version: 1|^^", false},
        {"Version: x|^^|", false},
        {"Version: |^^|", false},
        {"Version: -7|^^|", true},
        {"Version: +7|^^|", true},
        {"Version: +-7|^^|", false},
        {"Version: 99999999999|^^|", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextRecordScanner scanner{QByteArrayView(c.text)};
        int version = 0;
        EXPECT_EQ(scanner.ReadIntRecord("Version: ", version), c.matches);
    }

    // The second read starts right behind the first end mark. The smallest int is a case of its
    // own, because its digits without the sign do not fit an int.
    TextRecordScanner scanner{QByteArrayView("Version: -2147483648|^^|Mode: 3|^^|")};
    int version = 0;
    int mode = 0;
    EXPECT_TRUE(scanner.ReadIntRecord("Version: ", version));
    EXPECT_TRUE(scanner.ReadIntRecord("Mode: ", mode));
    EXPECT_EQ(version, std::numeric_limits<int>::min());
    EXPECT_EQ(mode, 3);
}

TEST(UtilTextRecordScanner, FloatRecordsStopAtTheFirstNumberThatDoesNotParse)
{
    struct Case
    {
        const char* text;
        int read;
        std::array<float, 3> values; // -1 where the field kept its value
    };
    // The result counts the numbers stored before the first failure. "1 2,5 3" yields 1 and 2,
    // then stops at ",5", and the third field is left alone.
    const Case cases[] = {
        {"40.000000 10.000000 100000.000000|^^|", 3, {40.f, 10.f, 100000.f}},
        {"1.5\n-2e3 +.25|^^|", 3, {1.5f, -2000.f, 0.25f}},
        {"1 2|^^|", 2, {1.f, 2.f, -1.f}},
        {"1 abc 3|^^|", 1, {1.f, -1.f, -1.f}},
        {"1 nan 3|^^|", 1, {1.f, -1.f, -1.f}},
        {"inf 2 3|^^|", 0, {-1.f, -1.f, -1.f}},
        {"1 1e40 3|^^|", 1, {1.f, -1.f, -1.f}}, // beyond single precision
        {"1 2,5 3|^^|", 2, {1.f, 2.f, -1.f}},   // the decimal separator is always '.'
        {"", 0, {-1.f, -1.f, -1.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No case holds -1 as a number, so a remaining -1 shows that the field was not written.
        std::array<float, 3> values = {-1.f, -1.f, -1.f};
        const std::array fields = {&values[0], &values[1], &values[2]};
        TextRecordScanner scanner{QByteArrayView(c.text)};
        EXPECT_EQ(scanner.ReadFloatRecord(fields), c.read);
        EXPECT_EQ(values, c.values);
    }
}

TEST(UtilTextRecordScanner, FloatFieldsAreWrittenLikePercentF)
{
    struct Case
    {
        float value;
        const char* text;
    };
    // Six decimals, whatever the size: 1e-7 vanishes to zero, and 16777216 (2 to the 24th) is
    // written in full without an exponent.
    const Case cases[] = {
        {40.f, "40.000000"}, {100000.f, "100000.000000"}, {-0.5f, "-0.500000"},
        {0.1f, "0.100000"},  {1e-7f, "0.000000"},         {16777216.f, "16777216.000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloatField(c.value), QByteArray(c.text)) << c.value;

    // A decimal comma in the process locale changes nothing.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // A copy, because the next setlocale call may overwrite the string that the pointer refers to.
    const std::string saved = previous ? previous : "C";
    // Null means this machine lacks the locale; the process locale is then unchanged and the check
    // is left out.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {
        EXPECT_EQ(FormatFloatField(1.5f), QByteArray("1.500000"));
        float value = 0.f;
        // ReadFloat reads a bare number and needs no end mark behind it.
        TextRecordScanner scanner{QByteArrayView("1.5")};
        EXPECT_TRUE(scanner.ReadFloat(value));
        EXPECT_EQ(value, 1.5f);
    }
    // The locale belongs to the whole process and would reach later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

} // namespace VeliraUtilTest
