// The program's shared OpenGL resources, made in a real compatibility-profile context.
#include "support/GlFramebufferTest.h"

#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/scene/MarkerDrawing.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/gl/Text.h"

#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

using namespace Velira;

namespace library_gl_test {

using LibraryGlTest = VeliraTest::GlFramebufferTest;

// The markers of scene nodes and joints share one unit sphere; the five program texts can draw.
TEST_F(LibraryGlTest, MakesTheSharedMarkerSphereAndTheProgramTexts)
{
    Library::CreateGLResources();
    const unsigned int list = SharedMarkerResources::unitSphereList;
    ASSERT_NE(list, 0u);
    EXPECT_TRUE(glIsList(list));
    EXPECT_EQ(Transformer3D::markerDisplayList, list);
    EXPECT_NE(SharedMarkerResources::quadric, nullptr);
    EXPECT_EQ(Transformer3D::markerQuadric, SharedMarkerResources::quadric);

    // The list holds a sphere of radius 1: scaled to 8 pixels it covers the centre and stays
    // inside a 9-pixel radius.
    glColor3f(1.f, 1.f, 1.f);
    glTranslatef(16.f, 16.f, 0.f);
    glScalef(8.f, 8.f, 0.1f);
    glCallList(list);
    EXPECT_EQ(Pixel(16, 16), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(Pixel(16, 22), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(Pixel(16, 26), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(Pixel(2, 2), (std::vector<int>{0, 0, 255}));

    Library::CreateGLResources();
    EXPECT_EQ(SharedMarkerResources::unitSphereList, list) << "a second run keeps the list";

    if (!QFileInfo::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))
        GTEST_SKIP() << "no system font for the texts";
    for (const Text::Size size :
         {Text::Size::Point10, Text::Size::Point12, Text::Size::Point15, Text::Size::Point20, Text::Size::Point30})
        EXPECT_EQ(Text::Get(size).HasError(), 0);
}

// A new scene starts from the default material, one colorway "Colorway_A" and the current default
// fabric, with the hidden sketch design node under the 2D tree root "Root" after the pattern editor's
// node "2D Pattern Design"; a second scene replaces that node rather than adding another.
TEST_F(LibraryGlTest, InitialisingASceneMakesTheDefaults)
{
    Library::ReleaseAll();
    Library::GetMaterialStore().GetColorways().m_Coordinations.clear();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Library::Initialize();
        EXPECT_NE(Library::GetDefaultMaterial(), nullptr);
        const auto& colorways = Library::GetMaterialStore().GetColorways().m_Coordinations;
        ASSERT_EQ(colorways.size(), 1u);
        EXPECT_EQ(colorways.front().GetName(), QStringLiteral("Colorway_A"));
        ASSERT_NE(Library::GetCurrentFabric(), nullptr);
        EXPECT_TRUE(Library::GetCurrentFabric()->isDefaultFabric);
        const Transformer& root = Library::GetEditorTreeRoot();
        EXPECT_EQ(root.name, QStringLiteral("Root"));
        ASSERT_EQ(root.children.size(), 2u);
        EXPECT_EQ(root.children.front(), &Library::GetEditorRoot());
        EXPECT_EQ(Library::GetEditorRoot().name, QStringLiteral("2D Pattern Design"));
        EXPECT_EQ(root.children.back(), Library::GetSketchDesignNode());
        EXPECT_EQ(Library::GetSketchDesignNode()->name, QStringLiteral("2D Sketch Design"));
        EXPECT_FALSE(static_cast<Transformer3D*>(Library::GetSketchDesignNode())->displayed);
    }
    Library::ReleaseAll();
    EXPECT_EQ(Library::GetDefaultMaterial(), nullptr);
    EXPECT_TRUE(Library::GetEditorRoot().children.empty());
    ASSERT_EQ(Library::GetEditorTreeRoot().children.size(), 1u);
    EXPECT_EQ(Library::GetEditorTreeRoot().children.front(), &Library::GetEditorRoot())
        << "the pattern editor's node stays";
}

} // namespace library_gl_test
