#include "engine/interchange/InterchangeXml.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"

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

bool ParseInterchangeXml(const QByteArray& bytes, QDomDocument& dom, const char* code)
{
    QString error;
    int line = 0;
    int column = 0;
    if (!DepthFits(bytes, line, column))
        error = QStringLiteral("elements nested more than %1 levels deep").arg(kMaxElementDepth);
    else if (dom.setContent(bytes, true, &error, &line, &column))
        return true;
    ShowMessageBox(QStringLiteral("Parse error at line %1, column %2:\n%3 - %4")
                       .arg(QString::number(line), QString::number(column), error, QLatin1String(code)),
                   MessageBoxType::ProblemReport);
    return false;
}

} // namespace Velira
