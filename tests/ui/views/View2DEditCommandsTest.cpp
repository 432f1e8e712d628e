// The 2D window's editing commands as a person reaches them: seam taping by clicks and the Delete
// key, locking the pieces, and their drawing order, each through the window's own scene and events.
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/camera/Camera.h"
#include "support/ImageShots.h"
#include "support/ModalDialogs.h"
#include "support/PatternWindow.h"
#include "support/RecordingMessageBoxService.h"
#include "ui/dialogs/DialogCopyAsInternalShapeWithOffset.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/QtView2D.h"
#include "ui/views/View2DWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <functional>
#include <memory>

using namespace Velira;
using Window = VeliraTest::PatternWindow;

// In the seam-taping mode a click on a piece's bottom line tapes it, and the Delete key takes the
// tape off again; undo puts it back.
TEST(View2DEditCommands, ClicksTapeLinesAndDeleteUntapesThem)
{
    Window w;
    Pattern* left = w.editor->patterns.front();
    w.scene->OnEditSeamTaping();
    ASSERT_EQ(w.editor->GetEditMode(), EditMode::EditSeamTaping);
    const QImage before = w.Paint();
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 0}));
    ASSERT_TRUE(left->m_LineList[0]->m_SeamTaping);
    EXPECT_FALSE(left->m_LineList[1]->m_SeamTaping);
    // Deselected, the taped line keeps a colour of its own in this mode.
    Library::DeselectAll();
    const QImage taped = w.Paint();
    WidgetShots::SaveImage(taped, QStringLiteral("view2d-seam-taped"));
    EXPECT_EQ(taped.size(), QSize(VeliraTest::kWidth, VeliraTest::kHeight));
    const QPoint onLine = w.PixelOf({50, 0});
    EXPECT_NE(taped.pixel(onLine), before.pixel(onLine));

    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 0}));
    QTest::keyClick(w.widget, Qt::Key_Delete);
    EXPECT_FALSE(left->m_LineList[0]->m_SeamTaping);
    w.editor->Undo();
    EXPECT_TRUE(left->m_LineList[0]->m_SeamTaping);
}

// Locked pieces are not picked by a click and show their flat locked look; unlocking by undo makes
// them pickable again. Bringing the first piece to the front puts it last in the drawing order.
TEST(View2DEditCommands, LockedPiecesIgnoreClicksAndTheOrderCommandsReorder)
{
    Window w;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    Pattern* right = w.editor->patterns.back();
    const QImage unlocked = w.Paint();
    w.scene->OnPatternLock(true);
    EXPECT_TRUE(left->m_IsLocked);
    EXPECT_TRUE(right->m_IsLocked);
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    EXPECT_FALSE(left->IsSelected());
    const QImage locked = w.Paint();
    WidgetShots::SaveImage(locked, QStringLiteral("view2d-locked"));
    const QPoint inside = w.PixelOf({50, 40});
    EXPECT_NE(locked.pixel(inside), unlocked.pixel(inside));

    w.editor->Undo();
    EXPECT_FALSE(left->m_IsLocked);
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    ASSERT_TRUE(left->IsSelected());
    w.scene->OnBringToFront();
    EXPECT_EQ(w.editor->patterns, (std::vector<Pattern*>{right, left}));
    w.scene->OnSendToBack();
    EXPECT_EQ(w.editor->patterns, (std::vector<Pattern*>{left, right}));
}

namespace {

// Once the offset dialog is up, runs act on it.
void WhenOffsetDialogOpens(const std::function<void(DialogCopyAsInternalShapeWithOffset&)>& act)
{
    VeliraTest::WhenShown<DialogCopyAsInternalShapeWithOffset>(act);
}

void TypeDistance(DialogCopyAsInternalShapeWithOffset& dialog, const QString& text)
{
    auto* field = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("lineEdit_Offset"));
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClicks(field, text);
}

void Press(DialogCopyAsInternalShapeWithOffset& dialog, const char* button)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

} // namespace

// The offset dialog previews the lines while it is open (a distance below 0.5 mm keeps the last
// preview); OK makes them internal lines of the piece. A distance below 0.5 mm is refused with the
// message and the dialog comes back; Cancel then drops the preview.
TEST(View2DEditCommands, TheOffsetDialogPreviewsAndMakesInternalLines)
{
    Window w;
    VeliraTest::RecordingMessageBoxService boxes;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    ASSERT_TRUE(left->IsWhollySelected(false));

    bool extendEnabled = true;
    QSize pictureSize;
    bool pictureShown = false;
    std::size_t previewed = 0;
    QImage preview;
    WhenOffsetDialogOpens([&](DialogCopyAsInternalShapeWithOffset& dialog) {
        extendEnabled = dialog.findChild<QCheckBox*>(QStringLiteral("checkBox_Extend"))->isEnabled();
        const QLabel* picture = dialog.findChild<QLabel*>(QStringLiteral("imageLabel"));
        pictureSize = picture->pixmap().size();
        pictureShown = picture->isVisible();
        WidgetShots::SaveImage(dialog.grab().toImage(), QStringLiteral("view2d-offset-dialog"));
        TypeDistance(dialog, QStringLiteral("10"));
        previewed = w.editor->m_OffsetPreviewShapes.size();
        preview = w.Paint();
        Press(dialog, "okButton");
    });
    w.scene->OnOffsetAsInternalLine();
    EXPECT_FALSE(extendEnabled);
    EXPECT_EQ(pictureSize, QSize(180, 70)) << "the picture of what Extend does";
    EXPECT_TRUE(pictureShown);
    EXPECT_EQ(previewed, 1u);
    ASSERT_EQ(left->InternalShapes.size(), 1u);
    EXPECT_TRUE(w.editor->m_OffsetPreviewShapes.empty());
    WidgetShots::SaveImage(preview, QStringLiteral("view2d-offset-preview"));
    // The line 10 mm inside the piece's left side shows.
    const QPoint background = w.PixelOf({125, 45});
    EXPECT_TRUE(VeliraTest::DrawnNear(preview, w.PixelOf({10, 40}), 1, w.PixelOf({30, 40})));
    EXPECT_FALSE(VeliraTest::IsBackground(preview, w.PixelOf({50, 40}), background));
    // Made, the line stays where the preview showed it.
    Library::DeselectAll();
    const QImage made = w.Paint();
    WidgetShots::SaveImage(made, QStringLiteral("view2d-offset-made"));
    EXPECT_TRUE(VeliraTest::DrawnNear(made, w.PixelOf({10, 40}), 1, w.PixelOf({30, 40})));
    EXPECT_FALSE(VeliraTest::DrawnNear(made, w.PixelOf({20, 40}), 1, w.PixelOf({30, 40})));
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({5, 40}));
    ASSERT_TRUE(left->IsSelected());

    int openings = 0;
    const std::function<void(DialogCopyAsInternalShapeWithOffset&)> tooSmall =
        [&](DialogCopyAsInternalShapeWithOffset& dialog) {
            ++openings;
            if (openings == 1) {
                TypeDistance(dialog, QStringLiteral("0.3"));
                WhenOffsetDialogOpens(tooSmall);
                Press(dialog, "okButton");
            } else {
                EXPECT_FALSE(w.editor->m_OffsetPreviewShapes.empty());
                Press(dialog, "cancelButton");
            }
        };
    WhenOffsetDialogOpens(tooSmall);
    w.scene->OnOffsetAsInternalLine();
    EXPECT_EQ(openings, 2);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.front().request.text, QStringLiteral("Offset value should be greater than 0.5 mm."));
    EXPECT_TRUE(w.editor->m_OffsetPreviewShapes.empty());
    EXPECT_EQ(left->InternalShapes.size(), 1u);
}

// Whether some pixel within radius of p is a strong red (the frame's handles).
static bool RedNear(const QImage& image, const QPoint& p, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QRgb c = image.pixel(p + QPoint(dx, dy));
            if (qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80)
                return true;
        }
    }
    return false;
}

// In the texture mode a click on a textured piece shows the texture frame about the click, with its
// handles 90 pixels out; dragging the right handle halfway in halves the texture's width in one undo
// step.
TEST(View2DEditCommands, TheTextureFrameScalesThePiecesTexture)
{
    // The picture outlives the window's garment, whose texture shows it.
    Image image;
    image.m_FilePath = QStringLiteral("weave.png");
    image.m_Width = 40;
    image.m_Height = 20;
    Window w;
    Pattern* left = w.editor->patterns.front();
    // The library keeps the fabric and lets it go with the garment.
    auto* fabric = new Fabric(QStringLiteral("Denim"), false);
    Library::AddFabric(fabric, false);
    auto* base = new Texture(QString(), QString());
    IMaterialLibrary::Get().AddTexture(base);
    base->SetImageElement(&image);
    base->m_Type = Texture::kBaseTexture;
    fabric->GetMaterial(0)->SetTexture(base);
    base->m_Width = 40.f;
    base->m_Height = 20.f;
    left->SetFabric(fabric);

    w.AddAction("action_EditTexture", true);
    w.scene->OnEditTexture();
    ASSERT_EQ(w.editor->GetEditMode(), EditMode::EditTexture);
    const QImage before = w.Paint();
    const QPoint centre = w.PixelOf({50, 40});
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(left->IsSelected());
    const QImage framed = w.Paint();
    WidgetShots::SaveImage(framed, QStringLiteral("view2d-texture-frame"));
    EXPECT_EQ(framed.size(), QSize(VeliraTest::kWidth, VeliraTest::kHeight));
    const QPoint right = centre + QPoint(90, 0);
    const QPoint top = centre + QPoint(0, -90);
    EXPECT_TRUE(RedNear(framed, right, 3));
    EXPECT_TRUE(RedNear(framed, top, 3));
    EXPECT_FALSE(RedNear(before, right, 3));
    EXPECT_FALSE(RedNear(framed, centre + QPoint(45, 45), 3)) << "no handle inside the ring";

    QTest::mousePress(w.widget, Qt::LeftButton, {}, right);
    for (int x = 80; x >= 45; x -= 5)
        QTest::mouseMove(w.widget, centre + QPoint(x, 0));
    const QImage dragged = w.Paint();
    WidgetShots::SaveImage(dragged, QStringLiteral("view2d-texture-frame-scaled"));
    QTest::mouseRelease(w.widget, Qt::LeftButton, {}, centre + QPoint(45, 0));
    EXPECT_NEAR(base->m_Width, 20.f, 0.5f);
    EXPECT_NEAR(base->m_Height, 20.f, 1e-3f);
    w.editor->Undo();
    EXPECT_NEAR(base->m_Width, 40.f, 1e-3f);
}

// The main window's reset of the pattern marks takes the marked vertex off every piece of the
// program's editor.
TEST(View2DEditCommands, ResettingThePatternMarksForgetsTheMarkedVertices)
{
    Window w;
    for (Pattern* pattern : w.editor->patterns) {
        pattern->m_HasMarkedVertex = true;
        pattern->m_MarkedVertex = 1;
    }
    MainFrameBase& frame = w.mainWindow;
    frame.ResetPatternMarks();
    for (const Pattern* pattern : w.editor->patterns)
        EXPECT_FALSE(pattern->m_HasMarkedVertex);
}
