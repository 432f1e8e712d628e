#pragma once

#include <QtCore/QString>

#include <cstddef>

class QByteArray;
class QGraphicsSceneDragDropEvent;
class QMimeData;

// What the 2D and 3D windows' drop handlers share.

// Answers a drag entering or moving over a window: taken, with its proposed action, while drops
// are allowed; refused while they are not (the frame buffer is being grabbed).
void AnswerDragOver(QGraphicsSceneDragDropEvent* event);
// The path a drop of files or HTML names: the first URL's local file, else the HTML text itself.
QString DroppedPath(const QMimeData* data);
// Whether a lower-case file suffix is one of the fabric files'.
bool IsFabricFileSuffix(const QString& suffix);
// The list index a typed payload names: its whole text as an unsigned decimal number below size.
bool ListIndexOf(const QByteArray& text, std::size_t size, int& index);
