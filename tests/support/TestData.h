#pragma once

#include <QtCore/QString>

namespace VeliraTest {

// Folder of the shared test data (avatar meshes, motions) beside the repository, ending with
// "/", or an empty string when it is absent (a clone without ../shared).
QString sharedDataPath();

// Absolute path of a file under sharedDataPath(), or empty when the data or the file is absent.
QString sharedDataFile(const QString& relative);

// Whether the tests run on CI (CI=true in the environment), where what the test command provides
// must be there: a test must not pass unseen because something it needs went missing.
bool onCiRun();

// Whether a missing shared data file is a failure rather than a reason to skip: on a CI run that
// has the shared data folder.
bool sharedDataRequired();

// Absolute path of a file of the program's own assets (the repository's data folder), or empty
// when it is absent.
QString programDataFile(const QString& relative);

// Absolute path of a file of the repository (a test fixture), or empty when it is absent.
QString sourceTreeFile(const QString& relative);

} // namespace VeliraTest

// Skips the current test with a clear message when a shared data file is missing; fails it
// instead where sharedDataRequired() holds.
#define VELIRA_REQUIRE_SHARED_DATA(var, relative)                                                                      \
    const QString var = VeliraTest::sharedDataFile(relative);                                                          \
    if (var.isEmpty() && VeliraTest::sharedDataRequired())                                                             \
        GTEST_FAIL() << "shared test data missing on a CI run: ../shared/data/" << qPrintable(QString(relative));      \
    else if (var.isEmpty())                                                                                            \
    GTEST_SKIP() << "shared test data not found: ../shared/data/" << qPrintable(QString(relative))
