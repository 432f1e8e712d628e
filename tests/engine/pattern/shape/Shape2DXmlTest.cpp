// A shape in the interchange file's XML and in the OBJ export's metadata.
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include "../PatternTestSupport.h"

#include <QtCore/QXmlStreamWriter>
#include <gtest/gtest.h>

using namespace Velira;

namespace Shape2DXmlTestDetail {

// A closed outline of four corners whose second line is a curve through two control points.
void BuildCurvedOutline(Shape2D& shape, Transformer2D* owner)
{
    // Coordinates 2 and 3 have kind 2 and become control points, leaving the corners (0, 0), (10,
    // 0), (10, 10) and (0, 10).
    shape.BuildOutline({{0, 0}, {10, 0}, {12, 3}, {12, 7}, {10, 10}, {0, 10}}, {0, 0, 2, 2, 0, 0}, owner, true, false,
                       false);
}

template <typename Write>
QString Xml(Write write)
{
    // The writer appends to this string through its pointer, so the string has to be declared
    // first and outlive it.
    QString text;
    QXmlStreamWriter writer(&text);
    write(writer);
    return text;
}

} // namespace Shape2DXmlTestDetail

using namespace Shape2DXmlTestDetail;

TEST(Shape2DXml, OutlinePointsThenControlPointsAndTheLinesIndexingThem)
{
    Shape2D shape;
    BuildCurvedOutline(shape, nullptr);
    ASSERT_EQ(shape.m_PointList.size(), 4u);
    const QString outline = Xml([&](QXmlStreamWriter& w) { shape.WriteXml(w, false); });
    // A shape on its own writes its points in the plain size.
    EXPECT_TRUE(outline.startsWith(QStringLiteral("<PointList Size=\"M\">"))) << outline.toStdString();
    EXPECT_EQ(outline.count(QStringLiteral("<PointList ")), 1);
    // Four corners and two control points share one list, corners first, so the control points get
    // the indices 4 and 5.
    EXPECT_EQ(outline.count(QStringLiteral("<Point ")), 6);
    EXPECT_EQ(outline.count(QStringLiteral("<Line ")), 4);
    // The curve runs from corner 1 through the control points 4 and 5 to corner 2.
    EXPECT_TRUE(outline.contains(QStringLiteral("Type=\"2\"><PointIndex Index=\"1\"/><PointIndex Index=\"4\"/>"
                                                "<PointIndex Index=\"5\"/><PointIndex Index=\"2\"/></Line>")))
        << outline.toStdString();

    shape.m_IsHole = true;
    // Element 3 of the matrix comes out as R1 and element 6 as X; the values differ from the
    // identity so that a swapped element would show.
    shape.m_Matrix[3] = 0.5f;
    shape.m_Matrix[6] = 20.f;
    // Only the middle number, 42, is written as the GID.
    shape.SetGID(ElementGID(QStringLiteral("src"), 42, 3));
    const QString internal = Xml([&](QXmlStreamWriter& w) { shape.WriteXml(w, true); });
    EXPECT_TRUE(internal.startsWith(QStringLiteral(
        "<InternalShape GID=\"42\" Hole=\"true\" R0=\"1\" R1=\"0.5\" R2=\"0\" R3=\"1\" X=\"20\" Y=\"0\"><PointList")))
        << internal.toStdString();
    EXPECT_TRUE(internal.endsWith(QStringLiteral("</InternalShape>")));
}

TEST(Shape2DXml, ExportedVertexNumbersAlongEachLine)
{
    Pattern pattern;
    // This index is the key under which both exports below look up the shape's vertices, which the
    // shape reaches through the pattern it was built on.
    pattern.patternIndex = 3;
    Shape2D shape;
    BuildCurvedOutline(shape, &pattern);
    shape.m_FoldValue = 0.25f;
    shape.m_LineList[0]->m_MeshPointIndexes = {0, 1, 2};
    shape.m_LineList[1]->m_MeshPointIndexes = {7}; // a single vertex is a line too
    shape.m_LineList[2]->m_MeshPointIndexes = {2, 5};
    ASSERT_GT(shape.m_LineList.size(), 3u);
    // The fourth line is left without vertices and must produce no Line element, so three are
    // expected from four lines.
    ASSERT_TRUE(shape.m_LineList[3]->m_MeshPointIndexes.empty()) << "a line of no vertex names none";
    // Here each pattern has one offset, and the written numbers count from 1: vertex 0 becomes 0 +
    // 10 + 1 = 11, and vertex 7 becomes 18.
    const QString offsets = Xml([&](QXmlStreamWriter& w) { shape.WriteInternalShapesXml(w, {{3, 10}}, {}, true); });
    EXPECT_EQ(offsets, QStringLiteral("<InternalShape FoldAngle=\"0.25\" Hole=\"false\" RenderFold=\"true\" "
                                      "InnerBKScale=\"1\"><Line MeshPointIndexes=\"11/12/13\"/>"
                                      "<Line MeshPointIndexes=\"18\"/><Line MeshPointIndexes=\"13/16\"/>"
                                      "</InternalShape>"));
    // Here each pair of pattern and vertex has its own merged number, again raised by one: vertex
    // 0 maps to 40 and is written as 41, vertex 2 maps to 7 and is written as 8. Numbers along a
    // line therefore need not rise.
    const QString merged = Xml([&](QXmlStreamWriter& w) {
        shape.WriteInternalShapesXml(w, {}, {{{3, 0}, 40}, {{3, 1}, 41}, {{3, 2}, 7}, {{3, 5}, 8}, {{3, 7}, 12}},
                                     false);
    });
    EXPECT_TRUE(merged.contains(QStringLiteral("<Line MeshPointIndexes=\"41/42/8\"/><Line MeshPointIndexes=\"13\"/>"
                                               "<Line MeshPointIndexes=\"8/9\"/>")))
        << merged.toStdString();
}
