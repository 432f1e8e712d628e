#pragma once

// What Blender (the Debian package `blender`) reads of an FBX file the program wrote: the script
// tests/fixtures/blender/read_fbx_export.py imports it in background mode (several files one after
// another in one run) and writes what it
// holds as JSON: {"meshes": {name: {"vertices": n, "size": [x, y, z] in metres, "materials":
// [names], "groups": {bone: vertices it weighs}, "polygons": {material: polygons}, "places":
// {material: {"middle", "low", "high": [x, y, z] in metres}} of its polygons' vertices, "pictures":
// {material: [{"file", "found", "size": [w, h]}]}, "shapes": [{"name", "keys": [[frame, value]]}],
// "uv_layers": {name: [corners given a coordinate other than (0, 0), per material slot]}}},
// "armatures": {name: {"bones": [names], "action": {"name", "frames": [first, last], "roots": {bone:
// [[x, y, z] at first, [x, y, z] at last] in metres}} when an action plays it}}}. A test that reads with it starts with
// VELIRA_REQUIRE_BLENDER().
#include "support/OutsideReader.h"
#include "support/TestData.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <vector>

namespace VeliraTest {

inline bool HasBlender()
{
    return !QStandardPaths::findExecutable(QStringLiteral("blender")).isEmpty();
}

// Skips the test where Blender is not installed; fails it on a CI run.
#define VELIRA_REQUIRE_BLENDER()                                                                                       \
    VELIRA_REQUIRE_OUTSIDE_READER(VeliraTest::HasBlender(), "Blender (the Debian package blender)")

// What Blender read of each file, in their order, one Blender run for all of them; an empty list,
// with why saying what went wrong, when it read any of them not.
inline std::vector<QJsonObject> ReadFbxFilesWithBlender(const QStringList& files, QString& why)
{
    QTemporaryDir folder;
    QStringList arguments{QStringLiteral("-b"), QStringLiteral("--factory-startup"), QStringLiteral("-P"),
                          sourceTreeFile(QStringLiteral("tests/fixtures/blender/read_fbx_export.py")),
                          QStringLiteral("--")};
    QStringList outs;
    for (const QString& fbx : files) {
        outs << folder.filePath(QStringLiteral("read-%1.json").arg(outs.size()));
        arguments << fbx << outs.back();
    }
    QProcess blender;
    blender.setProcessChannelMode(QProcess::MergedChannels);
    blender.start(QStandardPaths::findExecutable(QStringLiteral("blender")), arguments);
    if (!blender.waitForFinished(120000 + 30000 * static_cast<int>(files.size()))) {
        blender.kill();
        why = QStringLiteral("blender did not finish");
        return {};
    }
    const QByteArray log = blender.readAll();
    std::vector<QJsonObject> read;
    for (const QString& out : outs) {
        QFile file(out);
        if (!file.open(QIODevice::ReadOnly)) {
            why = QStringLiteral("blender read nothing of %1:\n").arg(files[static_cast<qsizetype>(read.size())]) +
                  QString::fromUtf8(log.right(3000));
            return {};
        }
        read.push_back(QJsonDocument::fromJson(file.readAll()).object());
    }
    return read;
}

// What Blender read, or an empty object with why saying what went wrong.
inline QJsonObject ReadFbxWithBlender(const QString& fbx, QString& why)
{
    const std::vector<QJsonObject> read = ReadFbxFilesWithBlender({fbx}, why);
    return read.empty() ? QJsonObject() : read.front();
}

// How Blender turns the faces of an OBJ file (tests/fixtures/blender/read_obj_faces.py): {"meshes":
// {name: {"polygons": n, "against": faces whose corner order turns against their corners'
// normals}}}, or an empty object with why saying what went wrong.
inline QJsonObject ReadObjFacesWithBlender(const QString& obj, QString& why)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("faces.json"));
    QProcess blender;
    blender.setProcessChannelMode(QProcess::MergedChannels);
    blender.start(QStandardPaths::findExecutable(QStringLiteral("blender")),
                  {QStringLiteral("-b"), QStringLiteral("--factory-startup"), QStringLiteral("-P"),
                   sourceTreeFile(QStringLiteral("tests/fixtures/blender/read_obj_faces.py")), QStringLiteral("--"),
                   obj, out});
    if (!blender.waitForFinished(150000)) {
        blender.kill();
        why = QStringLiteral("blender did not finish");
        return {};
    }
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly)) {
        why =
            QStringLiteral("blender read nothing of %1:\n").arg(obj) + QString::fromUtf8(blender.readAll().right(3000));
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace VeliraTest
