#pragma once

#include <QtCore/QTemporaryDir>

namespace VeliraTest {

// Points home, settings, data, cache, runtime and temporary folders into folders below sandbox, so
// that nothing run under it touches the user's files. Call before the Qt application object
// exists. False when the sandbox folder could not be made.
bool EnterSandbox(const QTemporaryDir& sandbox);
// The same in the folder at root, made when missing (a child process of a test shares its sandbox).
bool EnterSandbox(const QString& root);
// The sandbox the process entered.
QString SandboxRoot();
// Set by a test for a test program it starts again as its child: the child enters this sandbox
// instead of one of its own.
inline constexpr const char* kSharedSandboxVariable = "VELIRA_TEST_SANDBOX";

} // namespace VeliraTest
