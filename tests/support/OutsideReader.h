#pragma once

// The other programs a round-trip test reads the program's files with (Blender for FBX, ezdxf for
// DXF, ffprobe and ffmpeg for AVI videos). The test command installs them
// (scripts/install-deps.sh); a clone whose machine lacks one skips the tests that need it, while on
// a CI run (CI=true) a missing one fails them, so that a round trip never passes there unseen.
#include "support/TestData.h"

#include <gtest/gtest.h>

// Ends the current test where the reader is not available (available false): skipped with a
// message naming it, or failed on a CI run. reader names the program and its Debian package.
#define VELIRA_REQUIRE_OUTSIDE_READER(available, reader)                                                               \
    do {                                                                                                               \
        if (!(available) && VeliraTest::onCiRun())                                                                     \
            GTEST_FAIL() << reader << " is not installed on a CI run, where the test command installs it";             \
        else if (!(available))                                                                                         \
            GTEST_SKIP() << reader << " is not installed";                                                             \
    } while (false)
