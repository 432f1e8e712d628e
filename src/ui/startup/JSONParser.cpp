/*
 * Both readers share one parse; when it fails, its null document is neither object nor array, so
 * malformed text ends like the wrong kind.
 */
#include "ui/startup/JSONParser.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace Velira {

namespace detail_json_parser {

QJsonDocument Parse(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    // A zero byte in UTF-8 is only ever the zero character, so the cut splits no other.
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QJsonParseError error;
    return QJsonDocument::fromJson(bytes, &error);
}

} // namespace detail_json_parser

QVariantMap JSONParser::ParseMap(const QString& text, bool* ok)
{
    const QJsonDocument document = detail_json_parser::Parse(text);
    // An empty object also gives an empty map, so only ok tells it from a failure.
    if (ok != nullptr)
        *ok = document.isObject();
    return document.isObject() ? document.object().toVariantMap() : QVariantMap();
}

QVariantList JSONParser::ParseList(const QString& text, bool* ok)
{
    const QJsonDocument document = detail_json_parser::Parse(text);
    if (ok != nullptr)
        *ok = document.isArray();
    return document.isArray() ? document.array().toVariantList() : QVariantList();
}

} // namespace Velira
