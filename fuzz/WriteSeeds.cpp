// velira_fuzz_seeds <folder>: writes every target's seeds into <folder>/<target>/, made by the
// project's own writers. scripts/fuzz.sh runs it before fuzzing.
#include "FuzzTarget.h"

#include "engine/wiring/EngineWiring.h"
#include "support/TestSandbox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: velira_fuzz_seeds <folder>\n");
        return 2;
    }
    const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QTemporaryDir sandbox(QDir::tempPath() + QStringLiteral("/velira-seeds-XXXXXX"));
    if (!VeliraTest::EnterSandbox(sandbox))
        return 2;
    // The settings target's seeds are written by windows: a widget application, offscreen without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Velira::WireEngine();
    int written = 0;
    for (const VeliraFuzz::Target& target : VeliraFuzz::AllTargets()) {
        std::vector<QByteArray> seeds;
        target.writeSeeds(seeds);
        const QString folder = output + QLatin1Char('/') + QLatin1String(target.name);
        QDir().mkpath(folder);
        for (std::size_t i = 0; i < seeds.size(); ++i) {
            QFile file(folder + QStringLiteral("/seed-%1").arg(i));
            if (!file.open(QIODevice::WriteOnly) || file.write(seeds[i]) != seeds[i].size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
            ++written;
        }
    }
    std::printf("%d seeds written to %s\n", written, qPrintable(output));
    return 0;
}
