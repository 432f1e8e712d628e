#include "engine/interchange/InterchangeXml.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QXmlStreamReader>
#include <QtXml/QDomDocument>

namespace Velira {

namespace {

// The element depth beyond which a file is refused before the document is built: building a
// document takes time that grows with the square of its depth, and pattern files nest a few levels.
constexpr int kMaxElementDepth = 256;

// True when no element of the bytes lies deeper than kMaxElementDepth (or the bytes end in an XML
// error, which the document's parser reports itself); else line and column of the first too deep.
bool DepthFits(const QByteArray& bytes, int& line, int& column)
{
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > kMaxElementDepth) {
            line = static_cast<int>(reader.lineNumber());
            column = static_cast<int>(reader.columnNumber());
            return false;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return true;
}

} // namespace

bool ParseInterchangeXml(const QByteArray& bytes, QDomDocument& dom, QString& refusal, const char* code)
{
    int line = 0;
    int column = 0;
    if (!DepthFits(bytes, line, column)) {
        refusal = QCoreApplication::translate("Velira::InterchangeXml",
                                              "Its elements nest more than %1 levels deep, more than the program "
                                              "takes from one file.")
                      .arg(kMaxElementDepth);
        return false;
    }
    QString message;
    if (dom.setContent(bytes, true, &message, &line, &column))
        return true;
    // Where the parser stopped, so that the file can be mended there.
    refusal = QCoreApplication::translate("Velira::InterchangeXml", "Parse error at line %1, column %2:\n%3 - %4")
                  .arg(line)
                  .arg(column)
                  .arg(message, QLatin1String(code));
    return false;
}

} // namespace Velira
