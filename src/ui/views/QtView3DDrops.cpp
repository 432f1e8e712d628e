// What the 3D window takes by drag and drop: fabric files, fabrics of the fabric list and images on
// the piece under the mouse, button and buttonhole styles of the style lists on buttons and
// buttonholes, and any other file the program opens.
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/View2DBase.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/views/QtView3D.h"
#include "ui/views/ViewDrops.h"
#include "ui/views/ViewHost.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>
#include <QtWidgets/QGraphicsSceneDragDropEvent>

using namespace Velira;

void QtView3D::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    AnswerDragOver(event);
}

void QtView3D::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    AnswerDragOver(event);
}

void QtView3D::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->setAccepted(DropsAllowed);
}

void QtView3D::RedrawBothViews()
{
    Redraw(false);
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        if (View2DBase* view2D = frame->GetView2D())
            view2D->Redraw();
}

void QtView3D::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    // A scene's drag event starts accepted, and taking the proposed action does not accept it: a
    // drop counts as taken only where it says so.
    event->ignore();
    if (!DropsAllowed || VLProgressManager::GetDepth() != 0)
        return;
    // The pick needs a tool that picks; under any other tool (a measure, say) a drop lands on
    // empty space. It draws in this view's context: between events Qt leaves its own compositing
    // context current, where the pick would read nothing.
    Element* target = nullptr;
    if (dynamic_cast<AvatarWindowPickingBase*>(currentTool.get()) != nullptr) {
        MakePickingContextCurrent();
        target = PickDropTarget(static_cast<float>(event->scenePos().x()), static_cast<float>(event->scenePos().y()));
    }
    const bool onGraphic = dynamic_cast<PrintTexture*>(target) != nullptr;
    auto* button = dynamic_cast<ButtonHead*>(target);
    auto* buttonHole = dynamic_cast<ButtonHole*>(target);
    PatternEditor* editor = Library::GetPatternEditor();
    const bool placement = PlayMode() == PlayModePlacementOnFabric;
    const QMimeData* data = event->mimeData();
    const auto accept = [&] {
        if (mainWindow != nullptr)
            mainWindow->RefreshAfterDrop();
        event->acceptProposedAction();
        event->accept();
    };

    if (data->hasUrls() || data->hasHtml()) {
        const std::optional<DroppedFile> file = DroppedFileOf(
            data, placement,
            QCoreApplication::translate("QtView3D", "Assigning textures is only avaiilable in Simulation mode."));
        if (!file)
            return;
        const auto& [path, suffix, fabricFile, image] = *file;
        if (fabricFile) {
            if (onGraphic)
                return;
            if (target != nullptr && editor != nullptr) {
                editor->DropFabricFileIn3D(dynamic_cast<Shape2D*>(target), path);
                RedrawBothViews();
            }
            accept();
            return;
        }
        if (suffix == QLatin1String("btn") || suffix == QLatin1String("bth")) {
            // A style file lands on its trim as a style of the style list does.
            if ((suffix == QLatin1String("btn") ? button == nullptr : buttonHole == nullptr))
                return;
            if (editor != nullptr && button != nullptr)
                editor->TakeButtonStyleFile(*button, path);
            else if (editor != nullptr)
                editor->TakeButtonHoleStyleFile(*buttonHole, path);
            RedrawBothViews();
            accept();
            return;
        }
        if (image) {
            if (target == nullptr) {
                accept();
                return;
            }
            if (onGraphic || button != nullptr)
                return;
            MakeCurrent();
            Library::ApplyImageToSelection(target, path, 0);
            if (QOpenGLContext* current = QOpenGLContext::currentContext())
                current->functions()->glFinish();
            RedrawBothViews();
            accept();
            return;
        }
        if (IsSupportedFileSuffix(suffix)) {
            if (mainWindow != nullptr)
                mainWindow->OpenDroppedFile(path);
            accept();
            return;
        }
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        if (mainWindow != nullptr)
            mainWindow->RefreshAfterDrop();
        return;
    }

    if (!placement && data->hasText()) {
        if (qobject_cast<FabricItemWidget*>(event->source()) != nullptr && target != nullptr) {
            int index = -1;
            if (ListIndexOf(data->text().toLatin1(), Library::Fabrics().size(), index)) {
                if (Fabric* fabric = Library::GetFabric(index)) {
                    if (onGraphic || button != nullptr)
                        return;
                    if (editor != nullptr)
                        editor->DropFabricIn3D(dynamic_cast<Shape2D*>(target), fabric);
                    RedrawBothViews();
                }
            }
        }
        accept();
        return;
    }

    const auto redraw3D = [] {
        if (MainFrameBase* frame = Services::Get<MainFrameBase>())
            if (View3DBase* view = frame->GetView3D())
                view->Redraw(false);
    };
    if (data->hasFormat(QStringLiteral("50"))) {
        if (button == nullptr)
            return;
        int index = -1;
        if (ListIndexOf(data->data(QStringLiteral("50")), Library::MasterButtonStyles().size(), index)) {
            if (ButtonHeadStyle* style = Library::GetButtonStyle(index); style != nullptr && editor != nullptr) {
                editor->DropButtonStyleOn(*button, style);
                redraw3D();
            }
        }
    } else if (data->hasFormat(QStringLiteral("51"))) {
        if (buttonHole == nullptr)
            return;
        int index = -1;
        if (ListIndexOf(data->data(QStringLiteral("51")), Library::MasterButtonHoleStyles().size(), index)) {
            if (ButtonHoleStyle* style = Library::GetButtonHoleStyle(index); style != nullptr && editor != nullptr) {
                editor->DropButtonHoleStyleOn(*buttonHole, style);
                redraw3D();
            }
        }
    }
    accept();
}
