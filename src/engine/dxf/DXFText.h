#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Velira {

// The texts of a DXF file are single lines of a code page the file need not name. The export writes
// every text in plain ASCII: a character that is not printable ASCII (line breaks, other control
// characters, anything beyond ASCII, a lone surrogate) is written as the escape \U+XXXX of its UTF-16
// unit, which other DXF readers decode as well; a backslash that would read as such an escape, and a
// percent sign that would start one of the %% codes, are escaped too.
//
// A value of a piece text ("PIECE NAME: value") also escapes its colons, since readers take the
// value after the last colon, and the blanks at its ends, since readers trim texts.
QByteArray EncodeDxfText(const QString& text);
QByteArray EncodeDxfTextValue(const QString& value);
// Every \U+XXXX of the text as the UTF-16 unit it stands for; other backslashes stay.
QString DecodeDxfText(const QString& text);

} // namespace Velira
