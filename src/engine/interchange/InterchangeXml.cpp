#include "engine/interchange/InterchangeXml.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"

#include <QtXml/QDomDocument>

namespace Velira {

bool ParseInterchangeXml(const QByteArray& bytes, QDomDocument& dom, const char* code)
{
    QString error;
    int line = 0;
    int column = 0;
    if (dom.setContent(bytes, true, &error, &line, &column))
        return true;
    ShowMessageBox(QStringLiteral("Parse error at line %1, column %2:\n%3 - %4")
                       .arg(QString::number(line), QString::number(column), error, QLatin1String(code)),
                   MessageBoxType::ProblemReport);
    return false;
}

} // namespace Velira
