#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// Small helpers about names, times, separated texts, Gerber archives and print sides.
namespace Velira {

// Whether a .zip archive is a Gerber pattern export: it holds a file with the suffix tmp. The
// archive is extracted into a new temporary folder; one that cannot be is no Gerber archive, and
// nothing is shown: the reader it goes to then tells what is wrong with it.
bool IsGerberZipFile(const QString& path);

// Less-than for sorting names that end in numbers: "size2" before "size10".
bool LessByNameAndNumber(const QString& a, const QString& b);

// "h : m : s.cc" with two decimals (3725.5 gives "1 : 2 : 5.50").
QString FormatSecondsAsClock(float seconds);

// The last non-empty field of text split at separator, trimmed; empty when text has no separator.
QString GetLastField(const QString& text, const QString& separator);

// The text with every character an XML document cannot hold (control characters other than tab and
// line breaks, lone surrogates, U+FFFE and U+FFFF) replaced by U+FFFD; changed, when given, tells
// whether any was.
QString XmlSafeText(const QString& text, bool* changed = nullptr);
// The text with every control character (line breaks and tabs among them) and every lone surrogate
// replaced by replacement: what a name on one line of a text file holds.
QString SingleLineText(const QString& text, QChar replacement, bool* changed = nullptr);

// Drawing mode of a print texture: sides 0, 1, 2 give 0, 1, 2 with the flag set, 3, 4, 5 without.
int GetPrintSideMode(bool flag, int side);

} // namespace Velira
