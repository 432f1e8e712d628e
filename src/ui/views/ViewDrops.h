#pragma once

#include <QtCore/QString>

#include <cstddef>
#include <optional>

class QByteArray;
class QGraphicsSceneDragDropEvent;
class QMimeData;

// What the 2D and 3D windows' drop handlers share.

// Answers a drag entering or moving over a window: taken, with its proposed action, while drops
// are allowed; refused while they are not (the frame buffer is being grabbed).
void AnswerDragOver(QGraphicsSceneDragDropEvent* event);
// The path a drop of files or HTML names: the first URL's local file, else the HTML text itself.
QString DroppedPath(const QMimeData* data);
// A drop of files or HTML as both windows first read it: the file it names, its suffix in lower
// case, and whether it is a fabric file or (being none) an image.
struct DroppedFile
{
    QString path;
    QString suffix;
    bool fabricFile = false;
    bool image = false;
};
// The file a drop of files or HTML names; none when it names none, and none when placement (pieces
// being placed on the fabric) refuses a fabric file or an image, which the user is told by
// placementRefusal.
std::optional<DroppedFile> DroppedFileOf(const QMimeData* data, bool placement, const QString& placementRefusal);
// Whether a lower-case file suffix is one of the fabric files'.
bool IsFabricFileSuffix(const QString& suffix);
// The list index a typed payload names: its whole text as an unsigned decimal number below size.
bool ListIndexOf(const QByteArray& text, std::size_t size, int& index);
