// A skinned model whose skin cannot be used, as a person brings it in with File > Import > Collada
// as Scenes & Props in the started program: a strip skinned to two joints whose instance names no
// skeleton stands in its rest shape, lit like the same strip imported as a plain mesh beside it.
// The unusable skin's strip was drawn flat grey, without the light.
#include "ProgramRoad.h"
#include "RoadSteps.h"
#include "engine/library/Library.h"
#include "support/FileBytes.h"
#include "support/ShippedAssets.h"
#include "ui/dialogs/DialogImportOBJ.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>

#include <algorithm>
#include <cstdlib>

namespace skinned_prop_road_test {

using namespace Velira;
using namespace program_road;

// A strip 0.16 m wide and 0.6 m high facing +z, its middle at (x, 1.3, 0.3) m, with its normals;
// skinned to the joints j0 and j1 by an instance that names no skeleton, or instanced as a plain
// mesh.
QByteArray StripDocument(double x, bool skinned)
{
    // Formats a coordinate with at most six significant digits and always a dot as the decimal
    // separator, whatever the locale, so the XML number lists stay readable to the importer.
    const auto n = [](double v) { return QByteArray::number(v, 'g', 6); };
    // The corners run lower left, lower right, upper right, upper left as seen from +z. With x =
    // 0.45 they span 0.37 to 0.53. This order makes the triangles 0 1 2 and 0 2 3 wind
    // counter-clockwise towards +z, in agreement with the normals; changing it turns the faces
    // away from their normals.
    const QByteArray positions =
        n(x - 0.08) + " 1 0.3 " + n(x + 0.08) + " 1 0.3 " + n(x + 0.08) + " 1.6 0.3 " + n(x - 0.08) + " 1.6 0.3";
    // Each vertex has one influence of weight 1. The list in v holds pairs of joint index and
    // weight index, so the two lower corners follow j0 and the two upper ones j1. The second
    // inverse bind matrix moves by -1 in y, which cancels the translate of 0 1 0 on the j1 node:
    // the joints as placed in the scene leave the strip undeformed.
    const QByteArray controller =
        "<library_controllers><controller id=\"skin\"><skin source=\"#strip\">"
        "<bind_shape_matrix>1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1</bind_shape_matrix>"
        "<source id=\"joints\"><Name_array id=\"joints-array\" count=\"2\">j0 j1</Name_array>"
        "<technique_common><accessor source=\"#joints-array\" count=\"2\" stride=\"1\"><param name=\"JOINT\" "
        "type=\"name\"/></accessor></technique_common></source>"
        "<source id=\"binds\"><float_array id=\"binds-array\" count=\"32\">1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 "
        "1 0 0 0 0 1 0 -1 0 0 1 0 0 0 0 1</float_array><technique_common><accessor source=\"#binds-array\" "
        "count=\"2\" stride=\"16\"><param name=\"TRANSFORM\" type=\"float4x4\"/></accessor></technique_common>"
        "</source>"
        "<source id=\"weights\"><float_array id=\"weights-array\" count=\"1\">1</float_array><technique_common>"
        "<accessor source=\"#weights-array\" count=\"1\" stride=\"1\"><param name=\"WEIGHT\" type=\"float\"/>"
        "</accessor></technique_common></source>"
        "<joints><input semantic=\"JOINT\" source=\"#joints\"/><input semantic=\"INV_BIND_MATRIX\" "
        "source=\"#binds\"/></joints>"
        "<vertex_weights count=\"4\"><input semantic=\"JOINT\" source=\"#joints\" offset=\"0\"/>"
        "<input semantic=\"WEIGHT\" source=\"#weights\" offset=\"1\"/><vcount>1 1 1 1</vcount>"
        "<v>0 0 0 0 1 0 1 0</v></vertex_weights></skin></controller></library_controllers>";
    // The controller instance has no skeleton child, and this is what makes the skin unusable
    // although the nodes j0 and j1 exist in the scene. Adding one would make the test cover a
    // different case.
    const QByteArray instance = skinned ? QByteArray("<instance_controller url=\"#skin\"/>")
                                        : QByteArray("<instance_geometry url=\"#strip\"/>");
    // Geometry, normals and joint nodes are written for both kinds of strip. For the same x, the
    // two documents differ just in the controller library and the instance element, so a
    // difference in shading comes from the skin.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
           "<asset><unit name=\"meter\" meter=\"1\"/><up_axis>Y_UP</up_axis></asset>\n"
           "<library_geometries><geometry id=\"strip\" name=\"strip\"><mesh>"
           "<source id=\"strip-positions\"><float_array id=\"strip-positions-array\" count=\"12\">" +
           positions +
           "</float_array><technique_common><accessor source=\"#strip-positions-array\" count=\"4\" "
           "stride=\"3\"><param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/><param name=\"Z\" "
           "type=\"float\"/></accessor></technique_common></source>"
           "<source id=\"strip-normals\"><float_array id=\"strip-normals-array\" count=\"12\">0 0 1 0 0 1 0 0 1 "
           "0 0 1</float_array><technique_common><accessor source=\"#strip-normals-array\" count=\"4\" "
           "stride=\"3\"><param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/><param name=\"Z\" "
           "type=\"float\"/></accessor></technique_common></source>"
           "<vertices id=\"strip-vertices\"><input semantic=\"POSITION\" source=\"#strip-positions\"/>"
           "<input semantic=\"NORMAL\" source=\"#strip-normals\"/></vertices>"
           "<triangles count=\"2\"><input semantic=\"VERTEX\" source=\"#strip-vertices\" offset=\"0\"/>"
           "<p>0 1 2 0 2 3</p></triangles></mesh></geometry></library_geometries>\n" +
           (skinned ? controller : QByteArray()) +
           "\n<library_visual_scenes><visual_scene id=\"scene\">"
           "<node id=\"j0\" sid=\"j0\" name=\"j0\" type=\"JOINT\"><node id=\"j1\" sid=\"j1\" name=\"j1\" "
           "type=\"JOINT\"><translate>0 1 0</translate></node></node>"
           "<node id=\"holder\" name=\"holder\">" +
           instance +
           "</node></visual_scene></library_visual_scenes>\n"
           "<scene><instance_visual_scene url=\"#scene\"/></scene>\n</COLLADA>\n";
}

// The mean colour of the pixels around the middle (a 7 by 7 grid, 3 pixels apart).
QColor MeanAround(const QImage& image, const QPoint& middle)
{
    int red = 0, green = 0, blue = 0, counted = 0;
    // The offsets are -9, -6, -3, 0, 3, 6 and 9, giving up to 49 samples over a square of 19
    // pixels. Samples outside the image are left out of the sum and the count.
    for (int dy = -9; dy <= 9; dy += 3)
        for (int dx = -9; dx <= 9; dx += 3)
            if (image.rect().contains(middle + QPoint(dx, dy))) {
                const QRgb colour = image.pixel(middle + QPoint(dx, dy));
                red += qRed(colour);
                green += qGreen(colour);
                blue += qBlue(colour);
                ++counted;
            }
    // Integer division rounds each channel down. With no sample inside the image the result is an
    // invalid colour.
    return counted > 0 ? QColor(red / counted, green / counted, blue / counted) : QColor();
}

TEST(SkinnedPropRoad, AnUnusableSkinsMeshIsLitLikeThePlainMesh)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartedProgram program(QStringLiteral("velira-skinned-prop-road-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    // Taken before any import, this picture is the reference that later shows whether the strips
    // were drawn at all.
    const QImage before = DrawnStage(*window);
    ASSERT_FALSE(before.isNull());

    QTemporaryDir folder;
    const struct
    {
        const char* file;
        double x; // metres
        // The strips stand mirrored about x = 0 and do not overlap: 0.37 to 0.53 and -0.53 to
        // -0.37. The skinned one comes first, so index 0 in the loops below is the skinned strip.
        bool skinned;
    } strips[] = {{"skinned-strip.dae", 0.45, true}, {"plain-strip.dae", -0.45, false}};
    for (const auto& strip : strips) {
        SCOPED_TRACE(strip.file);
        const QString path = folder.filePath(QLatin1String(strip.file));
        ASSERT_TRUE(VeliraTest::WriteAll(path, StripDocument(strip.x, strip.skinned)));
        UseFileMenu(*window, program.watcher, window->ui.menu_Import, window->ui.action_ImportCollada, path,
                    [](DialogImportOBJ& options) {
                        // The button is looked up by its id in the group, not by its position in
                        // the dialog.
                        QAbstractButton* asProp = options.m_LoadObjectTypeButtonGroup->button(1);
                        // The click lands near the left edge, because the centre of a wide radio
                        // button or check box can lie beyond its indicator and label, where a
                        // click does nothing.
                        QTest::mouseClick(asProp, Qt::LeftButton, Qt::NoModifier, QPoint(6, asProp->height() / 2));
                    });
    }
    ASSERT_EQ(Library::GetScenePropCount(), 2u) << program.watcher.boxes.join(QLatin1String(" | ")).toStdString();
    const QImage shown = DrawnStage(*window);
    ASSERT_FALSE(shown.isNull());
    // Saved ahead of the checks on its pixels, so the picture is there to look at when one of them
    // fails.
    shown.save(ShotFolder() + QStringLiteral("/skinned-prop-lit.png"));

    QColor seen[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(strips[i].file);
        // The file is in metres and the stage in millimetres: the skinned strip's middle (0.45,
        // 1.3, 0.3) becomes (450, 1300, 300).
        const QPoint middle = StagePixel(*window->view3DWidget, vec3(1000.f * float(strips[i].x), 1300.f, 300.f));
        // The margin of 10 pixels exceeds the reach of 9 used below, so all 49 samples lie inside
        // the image.
        ASSERT_TRUE(shown.rect().adjusted(10, 10, -10, -10).contains(middle)) << "the strip lies in the 3D window";
        // Without this check two missing strips would pass the colour comparison, since both
        // places would show mere background.
        EXPECT_GT(Differing(before, shown, QRect(middle - QPoint(9, 9), QSize(19, 19))), 0.9)
            << "the strip covers its place";
        seen[i] = MeanAround(shown, middle);
    }
    // The largest difference in a single channel: (120, 118, 115) against (110, 119, 112) gives
    // 10, which the limit of 12 lets through.
    const auto apart = [](const QColor& a, const QColor& b) {
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
    };
    EXPECT_LE(apart(seen[0], seen[1]), 12)
        << "the skinned strip is lit like the plain one: " << seen[0].name().toStdString() << " against "
        << seen[1].name().toStdString();
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

} // namespace skinned_prop_road_test
