#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

namespace Velira {

// A message of the scene graph's file readers in the user's language.
inline QString SceneGraphText(const char* text)
{
    return QCoreApplication::translate("SceneGraph", text);
}

} // namespace Velira
