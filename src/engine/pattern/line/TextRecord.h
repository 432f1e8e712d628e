#pragma once

#include <QtCore/QtGlobal>
#include <cstdio>

namespace Velira {

// Field readers of the old text records of garment files (before version 50): whitespace-separated
// numbers read one at a time. False when the stream holds no such number there.
namespace TextRecord {

bool Scan(FILE* stream, qint32& value);
bool Scan(FILE* stream, float& value);

} // namespace TextRecord

} // namespace Velira
