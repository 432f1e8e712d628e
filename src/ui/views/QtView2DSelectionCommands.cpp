// The 2D window's commands on the selected seams, points, fabric textures and patterns.
#include "engine/editor/PatternEditor.h"
#include "ui/views/QtView2D.h"

using namespace Velira;

void QtView2D::OnReverseSeamLine()
{
    if (editor == nullptr)
        return;
    editor->ReverseSelectedSeamLines();
    RedrawBoth();
}

void QtView2D::OnChangingSewingStyleDirection()
{
    // Only a seam line picked in the window has a stitch style to turn.
    if (editor == nullptr || editor->seamLinePairs.pickedLine == nullptr)
        return;
    editor->ReverseSelectedStitchDirections();
    RedrawBoth();
}

void QtView2D::OnAlignPointToXAxis()
{
    if (editor != nullptr)
        editor->AlignSelectedPoints(true);
}

void QtView2D::OnAlignPointToYAxis()
{
    if (editor != nullptr)
        editor->AlignSelectedPoints(false);
}

void QtView2D::OnFlipTextureHorizontally()
{
    if (editor == nullptr)
        return;
    editor->FlipFabricTextures(true);
    RedrawBoth();
}

void QtView2D::OnFlipTextureVertically()
{
    if (editor == nullptr)
        return;
    editor->FlipFabricTextures(false);
    RedrawBoth();
}

void QtView2D::OnDeleteTexture()
{
    if (editor == nullptr)
        return;
    editor->DeleteFabricTextures();
    RedrawBoth();
}

void QtView2D::OnLayerPatternCloning()
{
    if (editor != nullptr)
        editor->CloneAsLayer();
}
