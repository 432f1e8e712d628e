#pragma once

#include <QtCore/QtGlobal>
#include <cstdio>

namespace Velira {

// Bytes between the stream's current position and its end, or -1 when the stream cannot tell
// (a pipe). Readers of binary records check their counts against it before they allocate.
qint64 RemainingBytes(FILE* stream);

} // namespace Velira
