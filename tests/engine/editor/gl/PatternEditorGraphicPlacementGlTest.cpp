// A graphic placed on a pattern from an image file: it carries the image in its front face, is one
// undo step, and is refused (nothing added) where it would leave the pattern invalid or the image
// cannot be read.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/material/graphic/PrintTexture.h"

#include "support/GlTestContext.h"

#include "../PatternEditorTestSupport.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

using namespace Velira;

namespace {

// The centre of the graphic's global bounds.
vec2 CentreOf(const FabricShape2D& graphic)
{
    // Taking the mean of these points gives the centre as long as they lie symmetrically about it,
    // as the corners of a rectangle do.
    const std::vector<vec2> corners = PatternEditorTest::GlobalPoints(graphic);
    vec2 sum(0.f, 0.f);
    for (const vec2& c : corners)
        sum = sum + c;
    return sum / static_cast<float>(corners.size());
}

} // namespace

// Each case runs on its own board, so the panel and the undo records start empty and a refused
// placement can be checked as zero graphics and zero records.
TEST(PatternEditorGraphicPlacementGl, AGraphicIsTriedOnACopyAndCarriesTheImage)
{
    // Images become textures of the GL context.
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString image = folder.filePath("logo.png");
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(image));

    // For a refused case, an empty message means that no message box may appear at all; for a
    // placed case the message isn't looked at.
    struct Case
    {
        const char* name;
        QString path;
        vec2 position;
        bool usePosition;
        bool placed;
        QString message;
    };
    // In the second case {0, 0} must be ignored: usePosition is false, so the graphic should land
    // on m_LastPoint, (70, 60). The file missing.png is never written, though its folder exists.
    const std::vector<Case> cases = {
        {"at the given position", image, {30, 20}, true, true, ""},
        {"at the last mouse position", image, {0, 0}, false, true, ""},
        {"off the pattern", image, {500, 500}, true, false, "Graphics must be placed inside a pattern."},
        {"from an image that cannot be read", folder.filePath("missing.png"), {30, 20}, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternEditorTest::EditorBoard board;
        PatternEditor::MakeCurrent(&board.editor);
        Pattern* panel = board.AddPanel(0);
        board.editor.m_LastPoint = {70, 60};

        board.editor.PlaceGraphicOnPattern(panel, c.path, 20.f, 10.f, c.position, c.usePosition);
        if (!c.placed) {
            EXPECT_TRUE(panel->PrintTextures.empty());
            EXPECT_EQ(board.Records(), 0);
            if (c.message.isEmpty()) {
                EXPECT_TRUE(board.messages.shown.empty());
            } else {
                ASSERT_EQ(board.messages.shown.size(), 1u);
                EXPECT_EQ(board.messages.shown[0].request.text, c.message);
            }
            // The board dies at the end of this pass, so the current editor is reset before
            // leaving it, here and after a placed case.
            PatternEditor::MakeCurrent(nullptr);
            continue;
        }
        // The checks below index the list and follow pointers, so a failed precondition has to
        // stop the test.
        ASSERT_EQ(panel->PrintTextures.size(), 1u);
        EXPECT_EQ(board.Records(), 1);
        const FabricShape2D& graphic = *panel->PrintTextures[0];
        // The position names the centre of the graphic, not a corner: a 20 by 10 graphic at (30,
        // 20) has its centre at (30, 20).
        const vec2 expected = c.usePosition ? c.position : vec2(70, 60);
        EXPECT_NEAR(CentreOf(graphic).x, expected.x, 1e-3f);
        EXPECT_NEAR(CentreOf(graphic).y, expected.y, 1e-3f);
        ASSERT_NE(graphic.fabric, nullptr);
        Material* front = graphic.fabric->GetMaterial(0);
        ASSERT_NE(front, nullptr);
        const Texture* texture = front->FindTexture(Texture::kBaseTexture);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->GetImagePath(), image);
        // One undo must remove the graphic; the references taken above aren't used after it.
        board.editor.Undo();
        EXPECT_TRUE(panel->PrintTextures.empty());
        PatternEditor::MakeCurrent(nullptr);
    }
}
