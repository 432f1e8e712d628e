// Refreshing the garment's patterns from the pattern file they were imported from.
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>

using namespace Velira;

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
        // Each path is one argument of its own, whatever blanks it holds; no shell reads them.
        QProcess::execute(converter, {QStringLiteral("-i"), QDir::toNativeSeparators(source), QStringLiteral("-o"),
                                      QDir::toNativeSeparators(output)});
        converted = output + QLatin1Char('/') + QFileInfo(source).completeBaseName() + QStringLiteral(".pacx");
        if (!IsExistingFile(converted))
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
