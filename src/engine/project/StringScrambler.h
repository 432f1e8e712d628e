#pragma once

#include <QtCore/QString>

namespace Velira {

// The scrambled text form of the garment information block. The garment file format needs it, so it
// is kept, but it is obfuscation with fixed tables and an unkeyed check text: it hides and protects
// nothing. Nothing may rely on it to keep a file secret or to prove where a file came from.
//
// The tables of each form are fixed for good: a block reads back only with the tables it was
// written with.

// Version 2 (written today): every 16-bit character becomes four hexadecimal digits, which are
// substituted and shuffled. The result is four characters per input character, all among "0"-"9"
// and "a"-"f".
QString ScrambleText(const QString& text);
// The text that ScrambleText made. One to three characters left over at the end are ignored; a
// damaged text unscrambles into other characters without any error.
QString UnscrambleTextV2(const QString& scrambled);
// Version 1 (read only, old garment files): one Latin-1 character for every two input characters;
// a trailing odd character is ignored.
QString UnscrambleTextV1(const QString& scrambled);

// The check text of a text: the RFC 1321 message digest of its Latin-1 bytes (a character outside
// Latin-1 counts as "?", the bytes end before the first zero byte), as 32 lower-case hexadecimal
// digits. It detects accidental damage; it is no signature.
QString MakeCheckText(const QString& text);

} // namespace Velira
