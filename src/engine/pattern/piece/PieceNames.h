#pragma once

#include <QtCore/QString>

namespace Velira {

// The names a piece can be given. Every pattern file the program writes holds them as they are: the
// DXF reader takes 2047 bytes a text, which, with "PIECE NAME: " and seven bytes for each escaped
// character, leaves room for 290 characters; line breaks and other control characters, which no
// single-line text holds, and characters that are no characters at all (lone surrogates, U+FFFE)
// are refused, and so is a name without any letter to show.
constexpr int kMaxPieceNameLength = 255;

// Why the name cannot be a piece's name, for the user; empty when it can.
QString RefusedPieceName(const QString& name);

} // namespace Velira
