#pragma once

// What ezdxf (the Debian package `python3-ezdxf`, run by the system's own Python) reads of a DXF
// file the program wrote: the script tests/fixtures/dxf/read_export.py loads and audits it and
// writes JSON ({"version", "fixes": [[code, message]], "errors", "layers": [name], "blocks": {name:
// [{"type", "layer", "points", "text", "closed"}]}, "modelspace": [...]}).
#include "support/OutsideReader.h"
#include "support/TestData.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace VeliraTest {

// The Python that Debian's ezdxf is installed for (a Python first on PATH may lack it).
inline QString EzdxfPython()
{
    return QStringLiteral("/usr/bin/python3");
}

inline bool HasEzdxf()
{
    if (!QFileInfo::exists(EzdxfPython()))
        return false;
    QProcess probe;
    probe.start(EzdxfPython(), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    return probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// What ezdxf read, or an empty object with why saying what went wrong.
inline QJsonObject ReadDxfWithEzdxf(const QString& dxf, QString& why)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("read.json"));
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(EzdxfPython(), {sourceTreeFile(QStringLiteral("tests/fixtures/dxf/read_export.py")), dxf, out});
    if (!python.waitForFinished(120000)) {
        python.kill();
        why = QStringLiteral("ezdxf did not finish");
        return {};
    }
    const QByteArray log = python.readAll();
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("ezdxf read nothing:\n") + QString::fromUtf8(log.right(3000));
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace VeliraTest
