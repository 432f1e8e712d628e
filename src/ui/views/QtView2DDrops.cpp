// What the 2D pattern window takes by drag and drop: fabrics of the fabric list, fabric files and
// images on pieces, button and buttonhole styles on their trims, topstitch styles and their files on
// stitches, and any other file the program opens.
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/views/QtView2D.h"
#include "ui/views/ViewDrops.h"
#include "ui/views/ViewHost.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtWidgets/QGraphicsSceneDragDropEvent>

using namespace Velira;

namespace {

// The fabric of the library's list at the index the payload's text gives, or none when the text is no
// plain unsigned number or the list holds nothing there.
Fabric* FabricOfPayload(const QByteArray& text)
{
    int index = -1;
    return ListIndexOf(text, Library::Fabrics().size(), index) ? Library::GetFabric(index) : nullptr;
}

bool DropsNow()
{
    return DropsAllowed && VLProgressManager::GetDepth() == 0;
}

} // namespace

void QtView2D::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    AnswerDragOver(event);
}

void QtView2D::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    AnswerDragOver(event);
}

void QtView2D::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->setAccepted(DropsAllowed);
}

void QtView2D::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    // A scene's drag event starts accepted, and taking the proposed action does not accept it: a
    // drop counts as taken only where it says so.
    event->ignore();
    if (!DropsNow() || editor == nullptr)
        return;
    const QMimeData* data = event->mimeData();
    const vec2 point = SceneToWorld(event->scenePos());
    const bool placement = PlayMode() == PlayModePlacementOnFabric;
    if (data->hasUrls() || data->hasHtml()) {
        const std::optional<DroppedFile> file = DroppedFileOf(
            data, placement,
            QCoreApplication::translate("QtView2D", "Assigning textures is only avaiilable in Simulation mode."));
        if (!file)
            return;
        const auto& [path, suffix, fabricFile, image] = *file;
        if (fabricFile) {
            editor->DropFabricFile(path, point);
            RedrawBoth();
        } else if (suffix == QLatin1String("sew")) {
            editor->DropStitchStyleFile(path, point);
            RedrawBoth();
        } else {
            // A button or buttonhole style file is the main window's to open (into its style list),
            // wherever on the sheet it lands.
            if (suffix == QLatin1String("btn") || suffix == QLatin1String("bth"))
                RedrawBoth();
            if (image) {
                editor->DropTextureImage(path, point);
                RedrawBoth();
            } else if (IsSupportedFileSuffix(suffix) && mainWindow != nullptr) {
                mainWindow->OpenDroppedFile(path);
            }
        }
    } else if (placement || !data->hasText()) {
        const auto indexOf = [data](const char* format, std::size_t size, int& index) {
            return ListIndexOf(data->data(QLatin1String(format)), size, index);
        };
        int index = -1;
        if (data->hasFormat(QStringLiteral("34"))) {
            if (Fabric* fabric = FabricOfPayload(data->data(QStringLiteral("34")))) {
                editor->DropFabric(fabric, point);
                RedrawBoth();
            }
        } else if (data->hasFormat(QStringLiteral("50"))) {
            if (indexOf("50", Library::MasterButtonStyles().size(), index)) {
                editor->DropButtonStyle(Library::GetButtonStyle(index), point);
                RedrawBoth();
            }
        } else if (data->hasFormat(QStringLiteral("51"))) {
            if (indexOf("51", Library::MasterButtonHoleStyles().size(), index)) {
                editor->DropButtonHoleStyle(Library::GetButtonHoleStyle(index), point);
                RedrawBoth();
            }
        } else if (data->hasFormat(QStringLiteral("42"))) {
            const TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
            if (styles != nullptr && indexOf("42", styles->size(), index)) {
                editor->DropStitchStyle((*styles)[static_cast<std::size_t>(index)], point, false);
                RedrawBoth();
            }
        }
    } else if (qobject_cast<FabricItemWidget*>(event->source()) != nullptr) {
        if (Fabric* fabric = FabricOfPayload(data->text().toLatin1())) {
            editor->DropFabric(fabric, point);
            RedrawBoth();
        }
    }
    if (mainWindow != nullptr)
        mainWindow->RefreshAfterDrop();
    event->acceptProposedAction();
    event->accept();
}
