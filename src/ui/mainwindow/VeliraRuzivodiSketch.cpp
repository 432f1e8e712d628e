// The sketch page panel in the comments dock, and what the engine and the 3D window ask of it.
#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "ui/dialogs/SketchWidget.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLToolBar.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QToolButton>

using namespace Velira;

void VeliraRuzivodi::CreateSketchPanel()
{
    auto* contents = new QWidget();
    contents->setObjectName(QStringLiteral("CommentsContents"));
    auto* grid = new QGridLayout(contents);
    grid->setObjectName(QStringLiteral("gridLayout_5"));
    grid->setSpacing(1);
    grid->setContentsMargins(1, 1, 1, 1);
    commentsDock->setWidget(contents);
    sketchWidget = new SketchWidget(this);
    grid->addWidget(sketchWidget);
}

void VeliraRuzivodi::FillSketchToolBar()
{
    // The sketch tool bar shows only in sketch mode; its buttons come with the first visit, so that
    // they take no room in the other modes' layouts.
    auto* bar = dummyWin1 != nullptr ? dummyWin1->findChild<VLToolBar*>(QStringLiteral("Sketch ToolBar")) : nullptr;
    if (bar == nullptr)
        return;
    for (const QToolButton* button : bar->findChildren<QToolButton*>())
        if (button->defaultAction() == ui.actionFree_Pen)
            return;
    for (QAction* tool : {ui.actionFree_Pen, ui.actionPoly_Pen, ui.actionComment, ui.action_SketchEdit})
        bar->AddAction(tool);
}

void VeliraRuzivodi::UpdateSketchThumbnail()
{
    if (sketchWidget != nullptr)
        sketchWidget->RefreshSketchThumbnail(dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor()));
}

void VeliraRuzivodi::AddCommentToView(Comment* comment)
{
    if (view3DWidget != nullptr && view3DWidget->GetScene() != nullptr)
        view3DWidget->GetScene()->PlaceCommentBalloon(comment);
}

void VeliraRuzivodi::UnselectAllSketches()
{
    if (sketchWidget == nullptr)
        return;
    // The list shows the library's pages as they now are (a garment read or cleared changes them),
    // with none selected.
    sketchWidget->RefreshSketchList();
    sketchWidget->UnselectItems();
}

void VeliraRuzivodi::AddSketchPage()
{
    if (sketchWidget != nullptr)
        sketchWidget->OnAddSketch();
}

void VeliraRuzivodi::CompleteSketchPage()
{
    if (sketchWidget != nullptr)
        sketchWidget->OnComplete();
}
