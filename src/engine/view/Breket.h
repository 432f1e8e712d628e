#pragma once

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <memory>

namespace Velira {

// Reads the fields of one remote-command packet from its payload: little-endian 32-bit values, no
// padding. A field that would reach past the packet's end fails the reader, and it stays failed,
// so a class reads all its fields and asks once.
class BreketReader
{
public:
    // The whole packet, header included; the reader starts behind the header.
    BreketReader(const char* packet, std::int32_t size);

    std::int32_t Int();
    float Float();
    // 0 and 1 give false and true; any other value gives false.
    bool Flag();
    // A 32-bit byte count, then that many bytes in the local 8-bit encoding.
    QString Text();
    void Skip(std::int32_t count);

    bool Ok() const { return ok; }
    std::int32_t Offset() const { return offset; }

private:
    // The next count bytes, or nullptr (and failed) when they are not all in the packet.
    const char* Take(std::int32_t count);

    const char* packet;
    std::int32_t size;
    std::int32_t offset;
    bool ok = true;
};

// A command another program sends over TCP: an 8-byte header (command id, total length with the
// header) and a payload laid out by the command's class. The 3D view's queue owns the commands
// until its tick hands them to the main window.
class Breket
{
public:
    static constexpr std::int32_t kHeaderSize = 8;
    static constexpr std::int32_t kMaxPacketSize = 65536;

    virtual ~Breket() = default;

    // Fills the payload members; false when the payload does not hold them all. The plain
    // commands carry no payload.
    virtual bool Read(BreketReader& /*reader*/) { return true; }

    std::int32_t commandId = 0;
    std::int32_t totalLength = 0;
};

// Every command that names one file or folder: open, save, load or save a camera, an avatar, a
// pose, a motion, a size or an arrangement.
class FilePathBreket : public Breket
{
public:
    bool Read(BreketReader& reader) override;
    QString path;
};

// Every command that carries one flag and one file: load a motion, save an animation, export DXF.
class FlagPathBreket : public Breket
{
public:
    bool Read(BreketReader& reader) override;
    bool flag = false;
    QString path;
};

// The commands that bring in a file with an axis mapping: for each of X, Y and Z the source axis it
// takes and whether that axis is inverted. They travel as three ints, then three flags.
class AxesBreket : public Breket
{
public:
    std::int32_t axisX = 0;
    std::int32_t axisY = 0;
    std::int32_t axisZ = 0;
    bool invertX = false;
    bool invertY = false;
    bool invertZ = false;

protected:
    void ReadAxes(BreketReader& reader);
};

class DrapingBreket : public Breket
{
public:
    bool Read(BreketReader& reader) override;
    QString text;
};

class LoadScenesPropsBreket : public AxesBreket
{
public:
    bool Read(BreketReader& reader) override;
    float scale = 0.0f; // per cent
    bool autoScale = false;
    QString path;
};

class SaveImageBreket : public Breket
{
public:
    bool Read(BreketReader& reader) override;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t distanceOffset = 0;
    std::int32_t heightOffset = 0;
    float startAngle = 0.0f; // degrees
    bool turntable = false;
    QString path;
    QString name; // the file-name stem
};

class AvatarSizeBreket : public Breket
{
public:
    static constexpr int kValueCount = 27;
    bool Read(BreketReader& reader) override;
    float stepCount = 0.0f;
    // How many of the values are avatar measurements: 2, 8 or 25.
    std::int32_t selector = 0;
    std::array<float, kValueCount> values{};
};

class LoadMotionBreket : public FlagPathBreket
{};

class SaveAnimationBreket : public FlagPathBreket
{};

class ExportDXFBreket : public FlagPathBreket
{};

class MorphAvatarBreket : public Breket
{
public:
    bool Read(BreketReader& reader) override;
    float frame = 0.0f;
    QString path;
};

class Import_Collada_OBJ_STL_Breket : public AxesBreket
{
public:
    bool Read(BreketReader& reader) override;
    std::int32_t importAs = 0; // 0 avatar, 1 environment object, 2 morph target
    float scale = 0.0f;        // per cent
    bool autoScale = false;
    float morphFrame = 0.0f;
    QString path;
};

class Import_DXF_TRZ_Breket : public Breket
{
public:
    bool Read(BreketReader& reader) override;
    float scale = 0.0f;
    std::int32_t value = 0;
    bool preferSewLine = false;
    std::int32_t importKind = 0;
    QString path;
};

class ImportBVHBreket : public AxesBreket
{
public:
    bool Read(BreketReader& reader) override;
    bool flag = false;
    float scale = 0.0f; // per cent
    QString path;
};

class Import_MayaCache_PointCache_MddCache_Breket : public AxesBreket
{
public:
    bool Read(BreketReader& reader) override;
    float scale = 0.0f;       // per cent
    float cacheFactor = 0.0f; // per cent
    float frameRate = 0.0f;
    QString path;
};

// The export options travel as they stand in the export's dialog, in payload order; the main
// window's export command gives them their meaning.
class Export_OBJ_OBJAnimation_Breket : public Breket
{
public:
    bool Read(BreketReader& reader) override;
    std::array<std::int32_t, 2> leadingInts{};
    bool leadingFlag = false;
    std::array<std::int32_t, 3> ints{};
    std::array<bool, 7> flags{};
    QString path;
};

class Export_MayaCache_PointCache_MddCache_Breket : public Breket
{
public:
    bool Read(BreketReader& reader) override;
    bool leadingFlag = false;
    std::array<std::int32_t, 3> firstInts{};
    std::array<bool, 2> firstFlags{};
    std::array<std::int32_t, 3> secondInts{};
    std::array<bool, 3> secondFlags{};
    std::array<std::int32_t, 2> thirdInts{};
    bool lastFlag = false;
    QString path;
};

// The command of one whole packet (header included, size bytes), or nullptr: for a header whose
// total length is not size or lies outside 8 to 65536 bytes, an id of no command, or a payload that
// does not hold its command's fields.
std::unique_ptr<Breket> ReadBreket(const char* packet, std::int32_t size);

} // namespace Velira
