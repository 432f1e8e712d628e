#pragma once

#include <QtCore/QString>

#include <map>
#include <memory>

namespace Velira {

// The import and export switches, by their path names ("Import|AdvOptGrp|FileFormat|Fbx|Material"
// and so on); a switch never set is off.
class FbxIOSettings
{
public:
    explicit FbxIOSettings(const QString& name) : name(name) {}
    void SetBoolProp(const QString& path, bool value) { flags[path] = value; }
    bool GetBoolProp(const QString& path, bool fallback) const
    {
        const auto found = flags.find(path);
        return found != flags.end() ? found->second : fallback;
    }

    QString name;

private:
    std::map<QString, bool> flags;
};

// The file formats the layer reads: binary and ASCII FBX.
class FbxIOPluginRegistry
{
public:
    static constexpr int kBinaryReader = 0;
    static constexpr int kAsciiReader = 1;

    // The reader of the file by its first bytes, -1 when it is no FBX file or cannot be read.
    int DetectReaderFileFormat(const QString& path) const;
    // The reader that the description names ("FBX binary (*.fbx)", "FBX ascii (*.fbx)"), -1 for none.
    int FindReaderIDByDescription(const QString& description) const;
};

// Holds what every import and export of a session shares: the IO settings and the format registry.
class FbxManager
{
public:
    static std::unique_ptr<FbxManager> Create() { return std::unique_ptr<FbxManager>(new FbxManager()); }

    void SetIOSettings(std::unique_ptr<FbxIOSettings> settings) { ioSettings = std::move(settings); }
    FbxIOSettings* GetIOSettings() const { return ioSettings.get(); }
    const FbxIOPluginRegistry& GetIOPluginRegistry() const { return registry; }

private:
    FbxManager() = default;

    std::unique_ptr<FbxIOSettings> ioSettings;
    FbxIOPluginRegistry registry;
};

} // namespace Velira
