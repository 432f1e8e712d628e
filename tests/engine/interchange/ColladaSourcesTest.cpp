/*
 * Builds small COLLADA documents in memory and checks how their sources are read by two routes:
 * ReadDomSource, which sorts values into typed vectors, and CreateSource, which makes a float-only
 * shape source. The text helpers nest: an array and an accessor go into a source element, the
 * sources into one animation, and that into a whole document, from which a test fetches elements
 * by id. The first test covers accepted input, the second refused input with the exact log texts,
 * and the third the shape source's two-component form and the lookup of URIs and ids.
 */
#include "ColladaDomDocument.h"
#include "ColladaTestDocuments.h"

#include "engine/core/Logger.h"
#include "engine/interchange/ColladaDom.h"
#include "engine/scene/shape/Source.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;
using namespace Velira::ColladaDom;

namespace ColladaSourcesTestDetail {

// Both fragments go in unescaped, so they must be well-formed XML. The source id must be unique
// within a document, because the tests fetch by it. The arrays all share the id "a", so the
// expected values hold only if an accessor is matched with the array of its own source.
QByteArray SourceElement(const char* id, const QByteArray& array, const QByteArray& accessor)
{
    return QByteArray("<source id=\"") + id + "\">" + array + "<technique_common>" + accessor +
           "</technique_common></source>";
}

// Writes a single param whatever the stride, so a stride of 3 still names only X. The expected
// kinds therefore follow from the stride and not from the number of params.
QByteArray Accessor(int count, int stride, const char* paramType = "float")
{
    return "<accessor source=\"#a\" count=\"" + QByteArray::number(count) + "\" stride=\"" +
           QByteArray::number(stride) + "\"><param name=\"X\" type=\"" + paramType + "\"/></accessor>";
}

// The sources as a document holds them, inside an animation that nothing reads.
ColladaTest::DomDocument Sources(const QByteArray& sources)
{
    // The empty strings leave out visual scene nodes and asset settings, and false drops the scene
    // instance.
    return ColladaTest::DomDocument(ColladaTest::Document("<library_animations><animation id=\"holder\">" + sources +
                                                              "</animation></library_animations>",
                                                          "", "", false));
}

} // namespace ColladaSourcesTestDetail

using namespace ColladaSourcesTestDetail;

// Each array kind becomes its typed elements, cut by the accessor's count and stride; a matrix,
// written row by row, is stored column by column.
TEST(ColladaSources, ArraysBecomeTypedElements)
{
    // Some arrays are longer than their accessor needs: "moves" has seven values where 2 x 3 = 6
    // are used, and "ints" and "bools" have three for a count of 2. The surplus must be ignored
    // and not refused.
    const ColladaTest::DomDocument document = Sources(
        SourceElement("times", "<float_array id=\"a\">0 0.5 1.25</float_array>", Accessor(3, 1)) +
        SourceElement("moves", "<float_array id=\"a\">1 2 3 4 5 6 7</float_array>", Accessor(2, 3)) +
        SourceElement("uv", "<float_array id=\"a\">1 2 3 4</float_array>", Accessor(2, 2)) +
        SourceElement("colours", "<float_array id=\"a\">1 2 3 4</float_array>", Accessor(1, 4)) +
        SourceElement("matrix", "<float_array id=\"a\">1 0 0 5 0 1 0 6 0 0 1 7 0 0 0 1</float_array>",
                      Accessor(1, 16)) +
        SourceElement("names", "<Name_array id=\"a\">LINEAR STEP BEZIER HERMITE</Name_array>", Accessor(3, 2, "name")) +
        SourceElement("ints", "<int_array id=\"a\">-2 4294967297 7</int_array>", Accessor(2, 1, "int")) +
        SourceElement("bools", "<bool_array id=\"a\">true false true</bool_array>", Accessor(2, 1, "bool")) +
        "<source id=\"bare\"><float_array id=\"a\">3</float_array><technique_common><accessor source=\"#a\" "
        "count=\"1\"/></technique_common></source>");

    const DomSourceReader times = ReadDomSource(document.Get<domSource>("times"));
    EXPECT_EQ(times.kind, DomSourceReader::Float1);
    EXPECT_EQ(times.count, 3u);
    EXPECT_EQ(times.floats, (std::vector<float>{0.f, 0.5f, 1.25f}));
    // Only the vector that belongs to the kind is filled; the others stay empty.
    EXPECT_TRUE(times.triples.empty());

    const DomSourceReader moves = ReadDomSource(document.Get<domSource>("moves"));
    EXPECT_EQ(moves.kind, DomSourceReader::Float3);
    ASSERT_EQ(moves.triples.size(), 2u);
    // Element 1 starts at value 1 x 3, so it takes 4, 5, 6, and the trailing 7 belongs to no
    // element.
    EXPECT_EQ(moves.triples[1], vec3(4, 5, 6));
    EXPECT_TRUE(moves.floats.empty());

    // at() throws when the vector is too short, so a failed read shows up as a test failure and
    // not as a read out of bounds.
    EXPECT_EQ(ReadDomSource(document.Get<domSource>("uv")).pairs.at(1), vec2(3, 4));
    const DomSourceReader colours = ReadDomSource(document.Get<domSource>("colours"));
    EXPECT_EQ(colours.kind, DomSourceReader::Float4);
    ASSERT_EQ(colours.quads.size(), 1u);
    EXPECT_EQ(colours.quads[0].w, 4.f);

    const DomSourceReader matrix = ReadDomSource(document.Get<domSource>("matrix"));
    EXPECT_EQ(matrix.kind, DomSourceReader::Float4x4);
    ASSERT_EQ(matrix.matrices.size(), 1u);
    // The value at row r, column c moves from index 4r + c to 4c + r. The translation 5, 6, 7 is
    // written at 3, 7 and 11 and so lands at 12, 13 and 14, while index 3 receives the 0 that
    // began the last row.
    EXPECT_EQ(matrix.matrices[0][12], 5.f);
    EXPECT_EQ(matrix.matrices[0][13], 6.f);
    EXPECT_EQ(matrix.matrices[0][14], 7.f);
    EXPECT_EQ(matrix.matrices[0][3], 0.f);

    // Name, integer and boolean arrays ignore the stride: element i is value i.
    const DomSourceReader names = ReadDomSource(document.Get<domSource>("names"));
    EXPECT_EQ(names.kind, DomSourceReader::Names);
    // With the stride of 2 applied, three elements would need more than the four names given and
    // would skip STEP.
    EXPECT_EQ(names.names, (std::vector<QString>{"LINEAR", "STEP", "BEZIER"}));
    const DomSourceReader ints = ReadDomSource(document.Get<domSource>("ints"));
    EXPECT_EQ(ints.kind, DomSourceReader::Ints);
    // 4294967297 is 2^32 + 1, so keeping the low 32 bits gives 1.
    EXPECT_EQ(ints.ints, (std::vector<std::int32_t>{-2, 1}));
    const DomSourceReader bools = ReadDomSource(document.Get<domSource>("bools"));
    EXPECT_EQ(bools.kind, DomSourceReader::Bools);
    EXPECT_EQ(bools.bools, (std::vector<bool>{true, false}));
    // An accessor without params is read as usual.
    EXPECT_EQ(ReadDomSource(document.Get<domSource>("bare")).floats, std::vector<float>{3.f});
    EXPECT_EQ(ReadDomSource(nullptr).kind, DomSourceReader::None);
}

// What the reader and the shape source turn away, and what they say about it.
TEST(ColladaSources, UnusableSourcesAreTurnedAwayWithTheirTexts)
{
    // "short" asks for 2 x 3 = 6 floats and has 5, and "shortNames" asks for two names and has
    // one. "common" lacks the technique_common element and with it the accessor.
    const ColladaTest::DomDocument document =
        Sources(SourceElement("idref", "<IDREF_array id=\"a\">times moves</IDREF_array>", Accessor(2, 1, "IDREF")) +
                SourceElement("wide", "<float_array id=\"a\">1 2 3 4 5</float_array>", Accessor(1, 5)) +
                SourceElement("matrix", "<float_array id=\"a\">1 0 0 5 0 1 0 6 0 0 1 7 0 0 0 1</float_array>",
                              Accessor(1, 16)) +
                SourceElement("none", "<float_array id=\"a\">1 2 3</float_array>", Accessor(0, 3)) +
                SourceElement("short", "<float_array id=\"a\">1 2 3 4 5</float_array>", Accessor(2, 3)) +
                SourceElement("shortNames", "<Name_array id=\"a\">A</Name_array>", Accessor(2, 1, "name")) +
                "<source id=\"common\"><float_array id=\"a\">1</float_array></source>");
    const struct
    {
        const char* id;
        std::int32_t kind;
        // The accessor's count is reported even when the kind is None, as for "idref" with 2;
        // without an accessor it is 0.
        std::uint32_t count;
        const char* readerLog; // null: nothing logged
        // The two routes differ: the reader accepts a 4x4 matrix silently, while the shape source
        // refuses a stride of 16.
        const char* sourceLog;
    } cases[] = {
        {"idref", DomSourceReader::None, 2, "   array type (IDREF) not supported\n", "No float array found\n"},
        {"wide", DomSourceReader::None, 1, "   Unsupported stride: 5", " Unsupported stride: "},
        {"matrix", DomSourceReader::Float4x4, 1, nullptr, " Unsupported stride: "},
        {"none", DomSourceReader::Float3, 0, nullptr, "Zero Array Count\n"},
        {"short", DomSourceReader::None, 2, "   Accessor count beyond its array: 2\n",
         " Accessor count beyond its array: 2\n"},
        {"shortNames", DomSourceReader::None, 2, "   Accessor count beyond its array: 2\n", "No float array found\n"},
        {"common", DomSourceReader::None, 0, "   Warning: IntDaeSource::createFrom: Unable to find COMMON technique",
         "Warning: IntDaeSource::createFrom: Unable to find COMMON technique"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        domSource* element = document.Get<domSource>(c.id);
        Logger::Capture readerLog;
        const DomSourceReader reader = ReadDomSource(element);
        EXPECT_EQ(reader.kind, c.kind);
        EXPECT_EQ(reader.count, c.count);
        // The matrices are left out of this check because the "matrix" case does fill them.
        EXPECT_TRUE(reader.floats.empty() && reader.triples.empty() && reader.names.empty());
        // A null entry becomes an empty list, so an unexpected message fails the case too.
        EXPECT_EQ(readerLog.texts, c.readerLog != nullptr ? QStringList{c.readerLog} : QStringList());
        Logger::Capture sourceLog;
        // The unique_ptr frees the source should one be made against expectation.
        EXPECT_EQ(std::unique_ptr<Source>(CreateSource(element)), nullptr);
        EXPECT_EQ(sourceLog.texts, QStringList{c.sourceLog});
    }
}

// A shape source copies the float array whole; a texture-coordinate set turns it into two
// components in place, once.
TEST(ColladaSources, ShapeSourcesAndTheirTwoComponentForm)
{
    const ColladaTest::DomDocument document =
        Sources(SourceElement("points", "<float_array id=\"a\">1 2 3 4 5 6</float_array>", Accessor(2, 3)) +
                SourceElement("single", "<float_array id=\"a\">7 8</float_array>", Accessor(2, 1)));
    // The caller owns what CreateSource returns.
    const std::unique_ptr<Source> points(CreateSource(document.Get<domSource>("points")));
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->GetComponentCount(), 3);
    EXPECT_EQ(points->GetCount(), 2u);
    points->ConvertToTwoComponents();
    EXPECT_EQ(points->GetComponentCount(), 2);
    EXPECT_EQ(points->GetCount(), 2u);
    // Each triple loses its third value and the rest close up: 1 2 3 4 5 6 becomes 1 2 4 5, with
    // the count still 2.
    EXPECT_EQ(std::vector<float>(points->GetData(), points->GetData() + 4), (std::vector<float>{1, 2, 4, 5}));
    // A repeated call must change nothing, as the data already has two components.
    points->ConvertToTwoComponents();
    EXPECT_EQ(std::vector<float>(points->GetData(), points->GetData() + 4), (std::vector<float>{1, 2, 4, 5}));

    const std::unique_ptr<Source> single(CreateSource(document.Get<domSource>("single")));
    ASSERT_NE(single, nullptr);
    single->ConvertToTwoComponents();
    EXPECT_EQ(single->GetComponentCount(), 2);
    // A single component is padded with 0, so two floats become four. The data pointer is fetched
    // after the conversion.
    EXPECT_EQ(std::vector<float>(single->GetData(), single->GetData() + 4), (std::vector<float>{7, 0, 8, 0}));

    // URIs point at their element, or at nothing.
    auto* holder = document.Get<domAnimation>("holder");
    // The URI is a bare fragment, looked up in the document that holds the animation.
    daeURI inside(*document.dom, *holder, "#points");
    EXPECT_EQ(ResolveUriElement(inside), document.Find("points"));
    daeURI nowhere(*document.dom, *holder, "#missing");
    EXPECT_EQ(ResolveUriElement(nowhere), nullptr);
    // QString's comparison treats null and empty as equal, so this accepts either for a null id.
    EXPECT_EQ(IdToQString(nullptr), QString());
    EXPECT_EQ(IdToQString("Bone1"), QStringLiteral("Bone1"));
}
