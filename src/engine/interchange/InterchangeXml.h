#pragma once

#include <QtCore/QByteArray>

class QDomDocument;

namespace Velira {

// Parses the bytes of an XML interchange file with namespace processing. Text that is not well
// formed, or whose elements nest more than 256 levels deep, shows "Parse error at line <l>, column
// <c>:\n<the parser's message> - <code>" in a problem box and gives false.
bool ParseInterchangeXml(const QByteArray& bytes, QDomDocument& dom, const char* code);

} // namespace Velira
