#pragma once

#include <QtCore/QtGlobal>

#include <cstdio>

namespace Velira {

// Reads the text parts of the older motion files straight from their stream, the way their
// writers' patterns describe them: white space in a pattern matches any run of white space, other
// characters match themselves, numbers skip the white space before them and are at most 64
// characters long. A failed read may leave the stream anywhere; the caller then gives up.
namespace StreamText {

bool Literal(FILE* stream, const char* pattern);
bool Int(FILE* stream, qint32& value);
bool Float(FILE* stream, float& value);

} // namespace StreamText

} // namespace Velira
