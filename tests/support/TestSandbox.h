#pragma once

#include <QtCore/QTemporaryDir>

namespace VeliraTest {

// Points home, settings, data, cache, runtime and temporary folders into folders below sandbox, so
// that nothing run under it touches the user's files. Call before the Qt application object
// exists. False when the sandbox folder could not be made.
bool EnterSandbox(const QTemporaryDir& sandbox);

} // namespace VeliraTest
