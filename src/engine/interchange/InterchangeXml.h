#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QDomDocument;

namespace Velira {

// Parses the bytes of an XML interchange file with namespace processing. Text that is not well
// formed, or whose elements nest more than 256 levels deep, gives false with what is wrong with the
// file in the user's words in refusal: for text that is not well formed, the line and column where
// the parser stopped, its message and the reader's message code (W14001 for AMX files). Nothing is
// shown, the reader's caller tells it.
bool ParseInterchangeXml(const QByteArray& bytes, QDomDocument& dom, QString& refusal, const char* code);

} // namespace Velira
