#pragma once

#include <QtCore/QString>

namespace VeliraTest {

// The path of a program the build makes for this test program, by its CMake target name
// ("velira_standin_renderer"); the test program's CMakeLists names them with velira_test_programs.
// Kept out of the test sources so that they name no build folder.
QString BuiltProgram(const char* target);

} // namespace VeliraTest
