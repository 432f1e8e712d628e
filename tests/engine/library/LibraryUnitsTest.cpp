#include "engine/library/Library.h"

#include <gtest/gtest.h>

using namespace Velira;

// Every unit converts both ways by its factor in single precision; the suffix is shown only for
// inches, centimetres and millimetres.
TEST(LibraryUnits, LengthsConvertByTheDisplayUnitsFactor)
{
    struct Case
    {
        std::uint32_t unit;
        float millimetres;
        float inUnit;
        const char* suffix;
    };
    const Case cases[] = {
        {0, 2500.0f, 2.5f, ""},  {1, 304.8f, 1.0f, ""}, {2, 254.0f, 10.0f, "in"},      {3, 25.0f, 2.5f, "cm"},
        {4, 12.5f, 12.5f, "mm"}, {5, 7.0f, 7.0f, ""},   {4294967295u, 7.0f, 7.0f, ""},
    };
    const std::uint32_t unitBefore = Library::GetState().lengthUnit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        Library::GetState().lengthUnit = c.unit;
        EXPECT_FLOAT_EQ(Library::MillimetersToUnit(c.millimetres), c.inUnit);
        EXPECT_FLOAT_EQ(Library::UnitToMillimeters(c.inUnit), c.millimetres);
        EXPECT_EQ(Library::GetUnitSuffix(), QString::fromLatin1(c.suffix));
    }
    Library::GetState().lengthUnit = unitBefore;
}
