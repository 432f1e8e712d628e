#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QDomDocument;

namespace Velira {

// Parses the bytes of an XML interchange file with namespace processing. Text that is not well
// formed, or whose elements nest more than 256 levels deep, gives false with what is wrong with the
// file in the user's words in refusal; nothing is shown, the reader's caller tells it.
bool ParseInterchangeXml(const QByteArray& bytes, QDomDocument& dom, QString& refusal);

// What a reader says of a file whose XML the parser refused.
QString DamagedXmlText();

} // namespace Velira
