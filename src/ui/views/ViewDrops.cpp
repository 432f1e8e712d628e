/*
 * Answers drags over a window and reads what a drop names: DroppedFileOf builds on DroppedPath and
 * the suffix test, while ListIndexOf parses a typed payload on its own.
 */
#include "ui/views/ViewDrops.h"

#include "engine/core/Messages.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/PathHelpers.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtWidgets/QGraphicsSceneDragDropEvent>

using namespace Velira;

void AnswerDragOver(QGraphicsSceneDragDropEvent* event)
{
    event->setAccepted(DropsAllowed);
    if (DropsAllowed)
        event->acceptProposedAction();
}

QString DroppedPath(const QMimeData* data)
{
    // Further URLs are ignored. A first URL that is not a local file gives an empty path, which
    // DroppedFileOf turns into nullopt.
    return data->hasUrls() && !data->urls().isEmpty() ? data->urls().front().toLocalFile() : data->html();
}

std::optional<DroppedFile> DroppedFileOf(const QMimeData* data, bool placement, const QString& placementRefusal)
{
    DroppedFile file;
    file.path = DroppedPath(data);
    if (file.path.isEmpty())
        return std::nullopt;
    file.suffix = GetFileSuffix(file.path).toLower();
    file.fabricFile = IsFabricFileSuffix(file.suffix);
    file.image = !file.fabricFile && IsKnownImageFile(file.path);
    if (placement && (file.fabricFile || file.image)) {
        ShowMessageBox(placementRefusal, 0);
        return std::nullopt;
    }
    return file;
}

bool IsFabricFileSuffix(const QString& suffix)
{
    return suffix == QLatin1String("fab") || suffix == QLatin1String("zfab");
}

bool ListIndexOf(const QByteArray& text, std::size_t size, int& index)
{
    bool ok = false;
    const uint value = QString::fromLatin1(text).toUInt(&ok);
    // With size 3, "2" is taken and "3" refused; on refusal index keeps its old value, so callers
    // must check the result.
    if (!ok || value >= size)
        return false;
    index = static_cast<int>(value);
    return true;
}
