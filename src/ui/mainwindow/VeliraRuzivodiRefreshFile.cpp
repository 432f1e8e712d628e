// Refreshing the garment's patterns from the pattern file they were imported from.
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>

using namespace Velira;

namespace {

// How long a conversion may take before it counts as failed; large pattern files take seconds.
constexpr int kConverterStartMs = 30000;
constexpr int kConverterTimeoutMs = 300000;

// The converter run on one source file, its output going to the folder. Each path is one argument
// of its own, whatever blanks it holds; no shell reads them. True when it ended by itself with the
// exit code 0; a converter that hangs is ended.
bool RunPatternConverter(const QString& converter, const QString& source, const QString& outputFolder)
{
    QProcess run;
    run.setProgram(converter);
    run.setArguments({QStringLiteral("-i"), QDir::toNativeSeparators(source), QStringLiteral("-o"),
                      QDir::toNativeSeparators(outputFolder)});
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start();
    if (!run.waitForStarted(kConverterStartMs)) {
        qWarning("The pattern converter did not start: %s", qPrintable(run.errorString()));
        return false;
    }
    if (!run.waitForFinished(kConverterTimeoutMs)) {
        qWarning("The pattern converter took too long and was ended");
        run.kill();
        run.waitForFinished();
        return false;
    }
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        qWarning("The pattern converter failed with the exit code %d", run.exitCode());
        return false;
    }
    return true;
}

} // namespace

void VeliraRuzivodi::OnRefreshFile()
{
    QString source;
    if (!GetPreLoadedFilePath(source))
        return;
    const QString suffix = QFileInfo(source).suffix().toLower();
    PatternEditor* editor = Library::GetPatternEditor();
    if (suffix == QLatin1String("dxf") || suffix == QLatin1String("aama") || suffix == QLatin1String("astm")) {
        if (editor != nullptr)
            editor->RefreshPatternsFromDxf(source);
        Redraw2DView();
        Redraw3DView();
        // The pieces the file gained join the Scene tree as those of any other refresh do.
        RefreshAllObjectTrees(nullptr);
        return;
    }
    QString converted;
    if (suffix == QLatin1String("pacx") || suffix == QLatin1String("amx")) {
        // Already a file the editor reads: nothing to convert.
        converted = source;
    } else {
        const QString converter = GetProgramFolderPath() + QStringLiteral("ConverterModule.exe");
        if (!IsExistingFile(converter))
            return;
        QString output = GetTemporaryFolderPath();
        while (output.endsWith(QLatin1Char('/')))
            output.chop(1);
        converted = output + QLatin1Char('/') + QFileInfo(source).completeBaseName() + QStringLiteral(".pacx");
        // A file an earlier run left behind must not pass for this run's result.
        if (QFileInfo::exists(converted) && !QFile::remove(converted))
            return;
        if (!RunPatternConverter(converter, source, output) || !IsExistingFile(converted))
            return;
    }
    if (editor == nullptr)
        return;
    if (editor->RefreshPatternsFromFile(converted, QString(), source)) {
        Redraw2DView();
        Redraw3DView();
        RefreshAllObjectTrees(nullptr);
    }
}
