// The 2D window's commands on the selected seams, points, fabric textures and patterns.
#include "engine/core/FabricLibrary.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "ui/views/QtView2D.h"

#include <vector>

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

void QtView2D::OnResetFabric()
{
    std::vector<FabricShape2D*> shapes;
    Library::GetSelectedFabricShapes(57, shapes, false);
    std::vector<Fabric*> fabrics;
    Library::CollectFabricsOfShapes(shapes, fabrics);
    FabricLibrary::ResetFabrics(fabrics);
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshFabricList();
}

void QtView2D::OnAssignToNewFabric()
{
    Library::AssignSelectionToNewFabric();
}

void QtView2D::OnAssignToNewTopStitchStyle()
{
    // Before the library holds its topstitch style list there is no list to add the new style to.
    if (Library::GetTopStitchStyleList() != nullptr)
        Library::AssignSelectionToNewTopStitchStyle();
}

void QtView2D::OnLayerPatternCloning()
{
    if (editor != nullptr)
        editor->CloneAsLayer();
}
