// What the 2D pattern window takes by drag and drop: fabrics of the fabric list and fabric files on
// pieces, topstitch style files on stitches.
#include "engine/core/MainFrameBase.h"
#include "engine/core/VLProgressManager.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "ui/views/QtView2D.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtWidgets/QGraphicsSceneDragDropEvent>

using namespace Velira;

namespace {

// The fabric of the library's list at the index the payload's text gives, or none when the text is no
// plain unsigned number or the list holds nothing there.
Fabric* FabricOfPayload(const QByteArray& text)
{
    bool ok = false;
    const uint index = QString::fromLatin1(text).toUInt(&ok);
    if (!ok || index >= Library::Fabrics().size())
        return nullptr;
    return Library::GetFabric(static_cast<int>(index));
}

bool DropsNow()
{
    return DropsAllowed && VLProgressManager::GetDepth() == 0;
}

} // namespace

void QtView2D::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (DropsAllowed)
        event->acceptProposedAction();
}

void QtView2D::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (DropsAllowed)
        event->acceptProposedAction();
}

void QtView2D::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (DropsAllowed)
        event->accept();
}

void QtView2D::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!DropsNow() || editor == nullptr)
        return;
    const QMimeData* data = event->mimeData();
    const vec2 point = SceneToWorld(event->scenePos());
    if (data->hasUrls() || data->hasHtml()) {
        const QString path =
            data->hasUrls() && !data->urls().isEmpty() ? data->urls().front().toLocalFile() : data->html();
        if (path.isEmpty())
            return;
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == QLatin1String("fab") || suffix == QLatin1String("zfab"))
            editor->DropFabricFile(path, point);
        else if (suffix == QLatin1String("sew"))
            editor->DropStitchStyleFile(path, point);
        else
            return;
    } else if (data->hasFormat(QStringLiteral("34"))) {
        if (Fabric* fabric = FabricOfPayload(data->data(QStringLiteral("34"))))
            editor->DropFabric(fabric, point);
    }
    RedrawBoth();
    event->acceptProposedAction();
}
