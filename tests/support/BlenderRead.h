#pragma once

// What Blender (the Debian package `blender`) reads of an FBX file the program wrote: the script
// tests/fixtures/blender/read_fbx_export.py imports it in background mode and writes its mesh
// objects as JSON ({"meshes": {name: {"vertices": n, "shapes": [{"name", "keys": [[frame,
// value]]}]}}}). A test that reads with it starts with VELIRA_REQUIRE_BLENDER().
#include "support/OutsideReader.h"
#include "support/TestData.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

namespace VeliraTest {

inline bool HasBlender()
{
    return !QStandardPaths::findExecutable(QStringLiteral("blender")).isEmpty();
}

// Skips the test where Blender is not installed; fails it on a CI run.
#define VELIRA_REQUIRE_BLENDER()                                                                                       \
    VELIRA_REQUIRE_OUTSIDE_READER(VeliraTest::HasBlender(), "Blender (the Debian package blender)")

// The meshes Blender read, or an empty object with why saying what went wrong.
inline QJsonObject ReadFbxWithBlender(const QString& fbx, QString& why)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("read.json"));
    QProcess blender;
    blender.setProcessChannelMode(QProcess::MergedChannels);
    blender.start(QStandardPaths::findExecutable(QStringLiteral("blender")),
                  {QStringLiteral("-b"), QStringLiteral("--factory-startup"), QStringLiteral("-P"),
                   sourceTreeFile(QStringLiteral("tests/fixtures/blender/read_fbx_export.py")), QStringLiteral("--"),
                   fbx, out});
    if (!blender.waitForFinished(120000)) {
        blender.kill();
        why = QStringLiteral("blender did not finish");
        return {};
    }
    const QByteArray log = blender.readAll();
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("blender read nothing:\n") + QString::fromUtf8(log.right(3000));
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("meshes")).toObject();
}

} // namespace VeliraTest
