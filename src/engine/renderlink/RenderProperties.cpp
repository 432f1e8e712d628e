#include "engine/renderlink/RenderProperties.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace Velira {

std::atomic<bool> RenderSettingsApplying{false};

namespace {

constexpr const char* kSeparator = "|^^|";

// Reads the fields of a record the way the C scanf family reads them from a stream: literal text
// must match character by character (a blank matches any run of white space, none included),
// numbers skip white space first, and whatever matched stays consumed when a later part fails, so
// that every following field fails at the same place.
class FieldCursor
{
public:
    explicit FieldCursor(const QByteArray& text) : text(text) {}

    bool Literal(const char* literal)
    {
        for (const char* c = literal; *c != '\0'; ++c) {
            if (std::isspace(static_cast<unsigned char>(*c)) != 0) {
                SkipSpace();
                continue;
            }
            if (at >= text.size() || text[at] != *c)
                return false;
            ++at;
        }
        return true;
    }
    bool Integer(std::int32_t& value)
    {
        SkipSpace();
        qsizetype end = at;
        if (end < text.size() && (text[end] == '-' || text[end] == '+'))
            ++end;
        const qsizetype digits = end;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0)
            ++end;
        if (end == digits)
            return false;
        value = static_cast<std::int32_t>(std::strtoll(text.mid(at, end - at).constData(), nullptr, 10));
        at = end;
        return true;
    }
    bool Real(float& value)
    {
        SkipSpace();
        const std::string rest = text.mid(at, 64).toStdString();
        char* end = nullptr;
        const float read = std::strtof(rest.c_str(), &end);
        if (end == rest.c_str())
            return false;
        value = read;
        at += end - rest.c_str();
        return true;
    }
    // One or more characters up to the separator of the fields. Up to it, not to the first '|' or
    // '^': a name written with those marks in it (by an older version) reads whole, and so do the
    // fields after it.
    bool Name(QByteArray& value, const char* separator)
    {
        qsizetype end = text.indexOf(separator, at);
        if (end < 0)
            end = text.size();
        if (end == at)
            return false;
        value = text.mid(at, end - at);
        at = end;
        return true;
    }

private:
    void SkipSpace()
    {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0)
            ++at;
    }

    const QByteArray& text;
    qsizetype at = 0;
};

bool IntegerField(FieldCursor& cursor, const char* label, std::int32_t& value)
{
    return cursor.Literal(label) && cursor.Integer(value) && cursor.Literal(kSeparator);
}

bool RealField(FieldCursor& cursor, const char* label, float& value)
{
    return cursor.Literal(label) && cursor.Real(value) && cursor.Literal(kSeparator);
}

QByteArray Formatted(const char* format, double value)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return QByteArray(buffer);
}

QByteArray Formatted(const char* format, std::int32_t value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return QByteArray(buffer);
}

// The marks that end a field, and the escape mark, as a stored name writes them: a reader that takes
// the name up to the first '|' or '^' (older versions, other programs) reads an escaped name whole,
// if with its escapes, and every later field after it.
constexpr std::array<std::pair<char, const char*>, 3> kEscapes = {{{'%', "%25"}, {'|', "%7C"}, {'^', "%5E"}}};

// The name as a record stores it: its local 8-bit form (UTF-8 here) with the marks escaped, at most
// kMaxNameBytes long and cut between characters, so that what is written reads back as the same
// name.
QByteArray StoredName(const QString& name)
{
    const QByteArray bytes = name.toLocal8Bit();
    QByteArray stored;
    for (qsizetype at = 0; at < bytes.size();) {
        // One character: its lead byte and the continuation bytes (10xxxxxx) after it.
        qsizetype end = at + 1;
        while (end < bytes.size() && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
            ++end;
        QByteArray piece = bytes.mid(at, end - at);
        for (const auto& [mark, escape] : kEscapes)
            if (piece.size() == 1 && piece[0] == mark)
                piece = escape;
        if (stored.size() + piece.size() > RenderProperties::kMaxNameBytes)
            break;
        stored += piece;
        at = end;
    }
    return stored;
}

// The name a stored name stands for: the escapes read back as their marks; any other '%' stays.
QString UnescapedName(const QByteArray& stored)
{
    QByteArray bytes;
    for (qsizetype at = 0; at < stored.size(); ++at) {
        bool replaced = false;
        for (const auto& [mark, escape] : kEscapes)
            if (stored.mid(at, 3).compare(escape, Qt::CaseInsensitive) == 0) {
                bytes += mark;
                at += 2;
                replaced = true;
                break;
            }
        if (!replaced)
            bytes += stored[at];
    }
    return QString::fromLocal8Bit(bytes);
}

// The name of a version 1 record: the file name without its last four characters (".rdp").
QString NameFromFile(const QString& fileName)
{
    const QString base = QFileInfo(fileName).fileName();
    return base.left(std::max<qsizetype>(0, base.size() - 4));
}

bool WriteWhole(const QString& path, const QByteArray& record, QString* failure)
{
    return ReplacingFile::WriteFile(path, record, failure);
}

bool ReadWhole(const QString& path, QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    text = file.readAll();
    return true;
}

MainFrameBase* Frame()
{
    return Services::Get<MainFrameBase>();
}

} // namespace

RenderProperties::RenderProperties()
{
    name = QStringLiteral("Custom");
}

RenderProperties& RenderProperties::operator=(const RenderProperties& other)
{
    if (this == &other)
        return *this;
    name = other.name;
    orientation = other.orientation;
    width = other.width;
    height = other.height;
    unit = other.unit;
    resolution = other.resolution;
    pixelsPerUnit = other.pixelsPerUnit;
    pixelWidth = other.pixelWidth;
    pixelHeight = other.pixelHeight;
    renderQuality = other.renderQuality;
    quality = other.quality;
    antialiasingSamples = other.antialiasingSamples;
    maxGIBounce = other.maxGIBounce;
    maxMCRays = other.maxMCRays;
    maxICRays = other.maxICRays;
    useSecondaryIrradianceCache = other.useSecondaryIrradianceCache;
    return *this;
}

void RenderProperties::Apply()
{
    UpdatePixelSize();
    RenderSettingsApplying = false;
    if (MainFrameBase* frame = Frame())
        frame->ResumeRendererPreview();
}

// ---- Preview quality ---------------------------------------------------------------------------

QByteArray RenderProperties::QualityCommand(std::int32_t value)
{
    return "pref.value preview.quality " + QByteArray::number(double(value) / 100.0, 'g', 6) + '\n';
}

QByteArray RenderProperties::AntialiasingSamplesCommand(std::int32_t value)
{
    const std::int32_t samples = value >= 0 && value <= 10 ? (1 << value) : 1;
    return "pref.value preview.lowSamples " + QByteArray::number(samples) + '\n';
}

QByteArray RenderProperties::MaxGIBounceCommand(std::int32_t value)
{
    const std::int32_t bounces = value == 1 ? 4 : value == 2 ? 6 : 2;
    return "pref.value preview.giBounce " + QByteArray::number(bounces) + '\n';
}

namespace {
std::int32_t Rays(std::int32_t value)
{
    constexpr std::int32_t kRays[] = {64, 256, 1024, 4096};
    return value >= 0 && value < 4 ? kRays[value] : 64;
}
} // namespace

QByteArray RenderProperties::MaxMCRaysCommand(std::int32_t value)
{
    return "pref.value preview.mcRays " + QByteArray::number(Rays(value)) + '\n';
}

QByteArray RenderProperties::MaxICRaysCommand(std::int32_t value)
{
    return "pref.value preview.icRays " + QByteArray::number(Rays(value)) + '\n';
}

QByteArray RenderProperties::UseSecondaryIrradianceCacheCommand(std::int32_t value)
{
    const QByteArray prefix = "pref.value preview.icCache2 ";
    if (value == 0)
        return prefix + "never\n";
    if (value == 1)
        return prefix + "final-extended\n";
    // The renderer knows no third choice: the bare prefix leaves its setting as it was.
    return prefix;
}

void RenderProperties::SendToRenderer(const QByteArray& command)
{
    if (MainFrameBase* frame = Frame()) {
        frame->SendRendererCommand(command);
        frame->ResumeRendererPreview();
    }
}

void RenderProperties::SetQuality(std::int32_t value)
{
    quality = value;
    SendToRenderer(QualityCommand(value));
}

void RenderProperties::SetAntialiasingSamples(std::int32_t value)
{
    antialiasingSamples = value;
    SendToRenderer(AntialiasingSamplesCommand(value));
}

void RenderProperties::SetMaxGIBounce(std::int32_t value)
{
    maxGIBounce = value;
    SendToRenderer(MaxGIBounceCommand(value));
}

void RenderProperties::SetMaxMCRays(std::int32_t value)
{
    maxMCRays = value;
    SendToRenderer(MaxMCRaysCommand(value));
}

void RenderProperties::SetMaxICRays(std::int32_t value)
{
    maxICRays = value;
    SendToRenderer(MaxICRaysCommand(value));
}

void RenderProperties::SetUseSecondaryIrradianceCache(std::int32_t value)
{
    useSecondaryIrradianceCache = value;
    SendToRenderer(UseSecondaryIrradianceCacheCommand(value));
}

// ---- Pixel size --------------------------------------------------------------------------------

void RenderProperties::UpdatePixelSize()
{
    RefreshPixelSize(true);
}

void RenderProperties::RefreshPixelSize(bool turn)
{
    RenderSettingsApplying = true;
    if (turn && orientation == 1)
        std::swap(width, height);
    ComputePixelScale();
    RenderSettingsApplying = false;
    if (MainFrameBase* frame = Frame())
        frame->ResumeRendererPreview();
}

void RenderProperties::ComputePixelScale()
{
    if (unit == 0)
        pixelsPerUnit = 1.f;
    else if (unit == 2)
        pixelsPerUnit = float(resolution) / 25.4f;
    else if (unit == 3)
        pixelsPerUnit = float(resolution) / 2.54f;
    else
        pixelsPerUnit = float(resolution);
    ComputePixelSize();
}

void RenderProperties::ComputePixelSize()
{
    pixelWidth = double(pixelsPerUnit * width);
    pixelHeight = double(pixelsPerUnit * height);
    if (MainFrameBase* frame = Frame())
        frame->SetRenderImageSize(pixelWidth, pixelHeight);
}

// ---- Files -------------------------------------------------------------------------------------

QByteArray RenderProperties::ToSettingsRecord() const
{
    QByteArray record;
    record += Formatted("Version: %d|^^|", kVersion);
    record += "RP_Name: " + StoredName(name) + kSeparator;
    record += Formatted("Orientation: %d|^^|", orientation);
    record += Formatted("Width: %f|^^|", double(width));
    record += Formatted("Height: %f|^^|", double(height));
    record += Formatted("Unit: %d|^^|", unit);
    record += Formatted("Resolution: %d|^^|", resolution);
    record += Formatted("RenderQuality: %d|^^|", renderQuality);
    record += Formatted("Quality: %d|^^|", quality);
    record += Formatted("Antialiasingsamples: %d|^^|", antialiasingSamples);
    record += Formatted("MaxGIBounce: %d|^^|", maxGIBounce);
    record += Formatted("MaxMCRays: %d|^^|", maxMCRays);
    record += Formatted("MaxICRays: %d|^^|", maxICRays);
    record += Formatted("UseSecondaryIrradianceCache: %d|^^|", useSecondaryIrradianceCache);
    return record;
}

QByteArray RenderProperties::ToRecord() const
{
    QByteArray record;
    record += Formatted("Version: %d|^^|", kVersion);
    record += "RP_Name: " + StoredName(name) + kSeparator;
    record += Formatted("Width: %f|^^|", double(width));
    record += Formatted("Height: %f|^^|", double(height));
    record += Formatted("Unit: %d|^^|", unit);
    return record;
}

bool RenderProperties::ParseFields(const QByteArray& text, const QString& fileName, bool settings)
{
    FieldCursor cursor(text);
    std::int32_t version = 0;
    if (!cursor.Literal("Version:") || !cursor.Integer(version))
        return false;
    cursor.Literal(kSeparator);
    // Compared unsigned: a negative version reads like the current one.
    if (static_cast<std::uint32_t>(version) >= 2u) {
        QByteArray read;
        if (cursor.Literal("RP_Name: ") && cursor.Name(read, kSeparator)) {
            // A name longer than a record holds keeps what a record can hold of it.
            name = UnescapedName(StoredName(UnescapedName(read)));
        }
        cursor.Literal(kSeparator);
    }
    if (settings) {
        IntegerField(cursor, "Orientation: ", orientation);
        RealField(cursor, "Width: ", width);
        RealField(cursor, "Height: ", height);
        IntegerField(cursor, "Unit: ", unit);
        IntegerField(cursor, "Resolution: ", resolution);
        IntegerField(cursor, "RenderQuality: ", renderQuality);
        IntegerField(cursor, "Quality: ", quality);
        IntegerField(cursor, "Antialiasingsamples: ", antialiasingSamples);
        IntegerField(cursor, "MaxGIBounce: ", maxGIBounce);
        IntegerField(cursor, "MaxMCRays: ", maxMCRays);
        IntegerField(cursor, "MaxICRays: ", maxICRays);
        IntegerField(cursor, "UseSecondaryIrradianceCache: ", useSecondaryIrradianceCache);
    } else {
        RealField(cursor, "Width: ", width);
        RealField(cursor, "Height: ", height);
        IntegerField(cursor, "Unit: ", unit);
    }
    if (version == 1)
        name = NameFromFile(fileName);
    return true;
}

bool RenderProperties::ParseRecord(const QByteArray& text, const QString& fileName)
{
    return ParseFields(text, fileName, false);
}

bool RenderProperties::ParseSettingsRecord(const QByteArray& text, const QString& fileName)
{
    return ParseFields(text, fileName, true);
}

bool RenderProperties::SaveRenderSettings(const QString& path, QString* failure) const
{
    return WriteWhole(path, ToSettingsRecord(), failure);
}

bool RenderProperties::LoadRenderSettings(const QString& path)
{
    QByteArray text;
    if (!ReadWhole(path, text))
        return false;
    ParseSettingsRecord(text, path);
    // The file keeps the size as the image was turned when it was saved (choosing Landscape turns
    // the size shown): turning it again would give a landscape image the portrait's size.
    RefreshPixelSize(false);
    return true;
}

bool RenderProperties::SaveImageSizePreset(const QString& path, QString* failure) const
{
    return WriteWhole(path, ToRecord(), failure);
}

bool RenderProperties::LoadImageSizePreset(const QString& path)
{
    QByteArray text;
    if (!ReadWhole(path, text))
        return false;
    ParseRecord(text, path);
    Apply();
    return true;
}

// ---- Units -------------------------------------------------------------------------------------

void ConvertImageSizeUnit(std::int32_t fromUnit, std::int32_t toUnit, std::int32_t ppi, float& width, float& height)
{
    if (ppi < 1 || width < 0.01f || height < 0.01f || fromUnit == toUnit)
        return;
    const float p = float(ppi);
    const auto convert = [&](float v) -> float {
        switch (fromUnit) {
        case 0: // pixels
            return toUnit == 1 ? v / p : toUnit == 2 ? v / p * 25.4f : toUnit == 3 ? v / p * 2.54f : v;
        case 1: // inches
            return toUnit == 0 ? v * p : toUnit == 2 ? v * 25.4f : toUnit == 3 ? v * 2.54f : v;
        case 2: // millimetres
            return toUnit == 0 ? v * p / 25.4f : toUnit == 1 ? v / 25.4f : toUnit == 3 ? v / 10.f : v;
        case 3: // centimetres
            return toUnit == 0 ? v * p / 2.54f : toUnit == 1 ? v / 2.54f : toUnit == 2 ? v * 10.f : v;
        default:
            return v;
        }
    };
    width = convert(width);
    height = convert(height);
}

} // namespace Velira
