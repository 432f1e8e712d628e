#pragma once

#include <QtCore/QString>

#include <memory>

namespace Velira {

class FbxManager;
class FbxScene;

class FbxStatus
{
public:
    QString GetErrorString() const { return error; }

    QString error;
    // What a successful write left out of the file, for the user; empty when nothing was.
    QString warning;
};

// Reads one FBX file into a scene. Only what the files hold is read; nothing is converted on the
// way in (axes, units and triangles are the scene's conversions to ask for).
class FbxImporter
{
public:
    static std::unique_ptr<FbxImporter> Create(FbxManager& manager, const QString& name);

    // False, with the reason in the status, when the path names no readable file of the format.
    bool Initialize(const QString& path, int fileFormat);
    // Reads the file initialised into the scene, replacing what it held; false, with the reason in
    // the status and the scene empty, when the file is damaged.
    bool Import(FbxScene& scene);
    const FbxStatus& GetStatus() const { return status; }

private:
    explicit FbxImporter(FbxManager& manager) : manager(manager) {}

    FbxManager& manager;
    FbxStatus status;
    QString path;
    bool initialised = false;
};

} // namespace Velira
