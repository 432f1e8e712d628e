// The libFuzzer entry of one target (fuzz_<name>): the target's name comes from the build.
#include "FuzzTarget.h"

#include "engine/library/Library.h"
#include "engine/wiring/EngineWiring.h"
#include "support/TestSandbox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

const VeliraFuzz::Target* target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Settings and temporary folders go into a private folder, as in the tests.
    static QTemporaryDir sandbox(QDir::tempPath() + QStringLiteral("/velira-fuzz-XXXXXX"));
    if (!VeliraTest::EnterSandbox(sandbox))
        std::abort();
    // The windows that read their settings stores need a widget application; without a display
    // it runs on Qt's offscreen platform. Never destroyed: a static application would be torn down
    // among Qt's own statics at exit, after some of what its teardown still uses.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* const application = new QApplication(*argc, *argv);
    (void)application;
    QCoreApplication::setOrganizationName(QStringLiteral("VeliraFuzz"));
    // The readers run on the engine as the program wires it.
    Velira::WireEngine();
    target = VeliraFuzz::FindTarget(VELIRA_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "unknown fuzz target %s\n", VELIRA_FUZZ_TARGET);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A failed consistency check is a finding wherever the input leads to it: in its reading, or in
    // the purge of what it built, which runs after the target's own watch has ended.
    const VeliraFuzz::QuietMessages quiet(target->name);
    target->run(data, size);
    // What the input made and no longer holds leaves the program's library, as the program's own
    // purge takes it between garments: else each input's materials stay, and a run of millions of
    // inputs grows past any memory limit.
    Velira::Library::PurgeUnreferencedElements();
    return 0;
}
