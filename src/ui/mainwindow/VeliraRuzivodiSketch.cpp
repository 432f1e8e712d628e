// The sketch page panel in the comments dock, and what the engine and the 3D window ask of it.
#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "ui/dialogs/SketchWidget.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include <QtWidgets/QGridLayout>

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

void VeliraRuzivodi::UpdateSketchThumbnail()
{
    if (sketchWidget != nullptr)
        sketchWidget->RefreshSketchThumbnail(dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor()));
}

void VeliraRuzivodi::UnselectAllSketches()
{
    if (sketchWidget != nullptr)
        sketchWidget->RefreshSketchList();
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
