// The cursors of the 2D window: the code the editor and its tools write becomes a cursor.
#include "ui/views/QtView2D.h"
#include "ui/widgets/ViewInputState.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

// The pictures live in the ui library's resources, which a static library registers by name (at the
// global namespace, where the resource compiler put its function).
static void InitCursorResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(cursors);
        return true;
    }();
    (void)done;
}

namespace {

struct PictureCursor
{
    int code;
    const char* file;
    int hotX;
    int hotY;
};

// The codes with a picture; the pictures of a four-code group are the plain tool and its add,
// remove and toggle variants.
constexpr PictureCursor kPictures[] = {
    {1, "3D_Pan.png", 0, 0},
    {2, "3D_Zoom.png", 0, 0},
    {10, "2D_Move_Rotate.png", 10, 9},
    {11, "2D_Move_Point.png", 0, 0},
    {12, "2D_Move_Shape.png", 11, 11},
    // Without a suffix: the loader finds the PNG picture of the name.
    {14, "2D_Shape_Polygon", 4, 4},
    {15, "2D_InnerShape_Polygon.png", 4, 4},
    {16, "2D_Shape_Rectangle.png", 4, 4},
    {17, "2D_InnerShape_Rectangle.png", 4, 4},
    {18, "2D_Curve_Add.png", 0, 0},
    {19, "2D_Curve_Modi.png", 0, 0},
    {20, "Common_Sewing_Normal.png", 0, 0},
    {21, "Common_Sewing_Free.png", 0, 0},
    {22, "Common_Sewing_Edit.png", 0, 0},
    {23, "Common_Texture_Sel.png", 0, 0},
    {24, "2D_InnerShape_Dart.png", 4, 4},
    {25, "2D_Curve_Point.png", 0, 0},
    {26, "2D_Shape_Circle.png", 4, 4},
    {27, "2D_InnerShape_Circle.png", 4, 4},
    {28, "Common_Texture_Print.png", 0, 0},
    {29, "2D_Edit_Transform.png", 0, 0},
    {30, "Common_Stitch_Edit.png", 0, 0},
    {31, "Common_Stitch_Free.png", 0, 0},
    {32, "Common_Stitch_Normal.png", 0, 0},
    {33, "Common_Stitch_Sewing.png", 0, 0},
    {34, "2D_Shape_Trace.png", 0, 0},
    {35, "Common_Selvage.png", 0, 0},
    {43, "3D_SimTape.png", 0, 0},
    {68, "3D_Button_Edit.png", 0, 0},
    {69, "3d_Button.png", 0, 0},
    {70, "3D_Button_Hole.png", 0, 0},
    {79, "2D_Selection_Box.png", 0, 0},
    {80, "2D_Selection_Box_Plus.png", 0, 0},
    {81, "2D_Selection_Box_Minus.png", 0, 0},
    {82, "2D_Selection_Box_PlusMinus.png", 0, 0},
    {83, "2D_Selection_Lasso.png", 0, 0},
    {84, "2D_Selection_Lasso_Plus.png", 0, 0},
    {85, "2D_Selection_Lasso_Minus.png", 0, 0},
    {86, "2D_Selection_Lasso_PlusMinus.png", 0, 0},
    {87, "2D_Selection_Point.png", 0, 0},
    {88, "2D_Selection_Point_Plus.png", 0, 0},
    {89, "2D_Selection_Point_Minus.png", 0, 0},
    {90, "2D_Selection_Point_PlusMinus.png", 0, 0},
    {91, "2D_Pinning_Box.png", 0, 0},
    {92, "2D_Pinning_Box_Plus.png", 0, 0},
    {93, "2D_Pinning_Box_Minus.png", 0, 0},
    {94, "2D_Pinning_Box_PlusMinus.png", 0, 0},
    {95, "2D_Pinning_Lasso.png", 0, 0},
    {96, "2D_Pinning_Lasso_Plus.png", 0, 0},
    {97, "2D_Pinning_Lasso_Minus.png", 0, 0},
    {98, "2D_Pinning_Lasso_PlusMinus.png", 0, 0},
    {99, "2D_Pinning_Point.png", 0, 0},
    {100, "2D_Pinning_Point_Plus.png", 0, 0},
    {101, "2D_Pinning_Point_Minus.png", 0, 0},
    {102, "2D_Pinning_Point_PlusMinus.png", 0, 0},
    {110, "Common_Texture_Snap.png", 0, 0},
    {111, "Common_Texture_Save.png", 0, 0},
    {112, "2D_Sublayer.png", 0, 0},
    {113, "2D_Curve_RoundCorner.png", 0, 0},
    {114, "2D_UV_Edit.png", 0, 0},
};

} // namespace

QCursor QtView2D::MakeCursor(int code)
{
    switch (code) {
    case 5:
        return QCursor(Qt::SizeBDiagCursor);
    case 6:
        return QCursor(Qt::SizeVerCursor);
    case 7:
        return QCursor(Qt::SizeFDiagCursor);
    case 8:
        return QCursor(Qt::SizeHorCursor);
    default:
        break;
    }
    for (const PictureCursor& entry : kPictures) {
        if (entry.code != code)
            continue;
        InitCursorResources();
        QPixmap pixmap;
        pixmap.load(QLatin1String(Velira::kCursorResourceFolder) + QLatin1String(entry.file));
        return QCursor(pixmap, entry.hotX, entry.hotY);
    }
    return QCursor(Qt::ArrowCursor);
}

void QtView2D::UpdateCursor()
{
    if (viewWidget == nullptr)
        return;
    viewWidget->setCursor(MakeCursor(cursorCode));
}
