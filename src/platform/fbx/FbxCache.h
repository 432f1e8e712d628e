#pragma once

#include "platform/fbx/FbxTypes.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

namespace Velira {

class FbxStatus;
struct MayaCache;
struct PointCache2;

// The point positions of a mesh over time, in a file the FBX file names: a point cache 2 file or a
// Maya cache. A point cache 2 file counts its frames in the default time mode, 30 a second. A read
// at a time takes the sample nearest it within 1/48 s (half a frame at 24 a second), so that a
// cache sampled at any common rate serves a read every 1/30 s, and a read between samples far
// apart gives nothing rather than one sample over and over.
class FbxCache
{
public:
    enum EFileFormat
    {
        eUnknownFormat = 0,
        eMaxPointCacheV2 = 1,
        eMayaCache = 2,
    };
    enum EMCFileCount
    {
        eMCOneFile = 0,
        eMCOneFilePerFrame = 1,
    };
    enum EMCBinaryFormat
    {
        eMCC = 0, // 32-bit chunk sizes
        eMCX = 1, // 64-bit chunk sizes
    };

    // How far from a sample a read at a time still takes it.
    static constexpr double kReadReachSeconds = 1.0 / 48.0;

    FbxCache();
    ~FbxCache();
    FbxCache(const FbxCache&) = delete;
    FbxCache& operator=(const FbxCache&) = delete;

    EFileFormat GetCacheFileFormat() const { return format; }
    void SetCacheFileFormat(EFileFormat fileFormat);
    // The file as the FBX file names it, relative to the FBX file's folder and absolute; a Maya
    // cache is named by its description.
    void SetCacheFileName(const QString& relativeName, const QString& absoluteName);
    void GetCacheFileName(QString& relativeName, QString& absoluteName) const;

    // Reads the whole cache (the absolute name, or the relative one when that names no file);
    // false, with the reason, when it is missing or damaged.
    bool OpenFileForRead(FbxStatus* status = nullptr);
    int GetChannelCount() const;
    // The channel of that name, -1 when there is none; a point cache's only channel has index 0.
    int GetChannelIndex(const QString& name) const;
    // The times of the channel's first and last sample.
    bool GetAnimationRange(int channel, FbxTime& start, FbxTime& stop, FbxStatus* status = nullptr) const;
    // The channel's positions at the time: three numbers for each of pointCount points.
    bool Read(int channel, FbxTime time, double* buffer, unsigned int pointCount, FbxStatus* status = nullptr) const;
    // A point cache's positions at the frame (default time mode).
    bool Read(unsigned int frameIndex, double* buffer, unsigned int pointCount, FbxStatus* status = nullptr) const;
    // The time of the channel's first sample at or after the time; false when there is none.
    bool NextSampleTime(int channel, FbxTime time, FbxTime& next) const;

    // Writes the point cache as a Maya cache of one channel (named pointChannelName) into the
    // conversion folder, its samples at their own times, and names that from then on; false, with
    // the reason, when the cache cannot be read or written.
    bool ConvertFromPC2ToMC(EMCFileCount fileCount, double frameRate, EMCBinaryFormat binaryFormat,
                            FbxStatus* status = nullptr);
    // Writes the channel of the Maya cache as a point cache sampled at the frame rate into the
    // conversion folder, and names that from then on. The Maya cache must have a sample within
    // 1/48 s of every frame time.
    bool ConvertFromMCToPC2(double frameRate, unsigned int channel, FbxStatus* status = nullptr);

    // The name the cache object has in the file.
    QString name;
    // The folder relative names are found in: the FBX file's.
    QString baseFolder;
    // The folder conversions write into, never the user's own: conversions fail without one.
    QString conversionFolder;
    // The name a point cache's only channel takes in a Maya cache made from it.
    QString pointChannelName;
    // The cache's point of each point read, when the mesh's points are not the cache's own (the
    // library below the layer reorders them); empty: point k is the cache's point k.
    std::vector<int> pointMap;

private:
    QString FilePath() const;
    // Opens the cache to convert it at the frame rate into the conversion folder.
    bool OpenForConversion(double frameRate, FbxStatus* status);
    void Close();
    bool Fill(const std::vector<double>& sample, double* buffer, unsigned int pointCount) const;

    EFileFormat format = eUnknownFormat;
    QString relative;
    QString absolute;
    std::unique_ptr<PointCache2> pointCache;
    std::unique_ptr<MayaCache> mayaCache;
};

// Moves the points of its geometry along the positions of its cache's channel.
class FbxVertexCacheDeformer
{
public:
    bool IsActive() const { return active; }
    FbxCache* GetCache() const { return cache.get(); }
    QString GetCacheChannel() const { return channel; }

    QString name;
    bool active = true;
    QString channel;
    std::unique_ptr<FbxCache> cache;
};

} // namespace Velira
