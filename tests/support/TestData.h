#pragma once

#include <QtCore/QString>

namespace VeliraTest {

// Folder of the shared test data (avatar meshes, motions) beside the repository, ending with
// "/", or an empty string when it is absent (a clone without ../shared).
QString sharedDataPath();

// Absolute path of a file under sharedDataPath(), or empty when the data or the file is absent.
QString sharedDataFile(const QString& relative);

} // namespace VeliraTest

// Skips the current test with a clear message when a shared data file is missing.
#define VELIRA_REQUIRE_SHARED_DATA(var, relative)                                                  \
    const QString var = VeliraTest::sharedDataFile(relative);                                      \
    if (var.isEmpty())                                                                             \
    GTEST_SKIP() << "shared test data not found: ../shared/data/" << qPrintable(QString(relative))
