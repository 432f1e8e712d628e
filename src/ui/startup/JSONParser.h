#pragma once

#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

namespace Velira {

// Turns the web service's JSON replies into variant values: an object into a map (the version
// check), an array into a list (the notices). The text counts up to its first zero character. A
// text that is not JSON of the kind asked for gives an empty value with ok false, and the caller
// goes on as after a failed request.
class JSONParser
{
public:
    static QVariantMap ParseMap(const QString& text, bool* ok = nullptr);
    static QVariantList ParseList(const QString& text, bool* ok = nullptr);
};

} // namespace Velira
