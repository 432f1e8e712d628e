#pragma once

#include "engine/scene/SceneObject.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <atomic>
#include <cstdint>

namespace Velira {

// True while the pixel size of the current settings is recomputed and while the render-settings
// page changes several quality values at once: the render window's preview is not woken then.
extern std::atomic<bool> RenderSettingsApplying;

// One set of render settings for the external renderer: the image it makes (orientation, size in
// the unit, resolution, and the pixel size computed from them), the render quality and the preview
// quality values the renderer refines its preview with. The library keeps the current set, an
// element of the scene under its root node, and the image-size presets read from ".isp" files, of
// which only name, width, height and unit count. The element name is the preset's name.
//
// Both files are one line of "Label: value|^^|" fields without a final line feed:
//   ".rdp" (render settings): Version, RP_Name, Orientation, Width, Height, Unit, Resolution,
//          RenderQuality, Quality, Antialiasingsamples, MaxGIBounce, MaxMCRays, MaxICRays,
//          UseSecondaryIrradianceCache;
//   ".isp" (image-size preset): Version, RP_Name, Width, Height, Unit.
// Version 1 files have no name field; their settings are named after the file. Reading takes the
// fields in that order and keeps the value of a field that is not where it is expected; a file that
// cannot be opened changes nothing.
//
// GUI thread; the renderer commands go to the render window through the main frame.
class RenderProperties : public SceneObject
{
public:
    RenderProperties();
    // A copy is a new element with the same settings.
    RenderProperties(const RenderProperties& other) = default;
    // Takes every field of the other set; the element keeps its identity and its place in the scene.
    RenderProperties& operator=(const RenderProperties& other);
    ~RenderProperties() override = default;

    // After a file was read: the pixel size is recomputed and the render window's preview woken.
    void Apply() override;

    // ---- Preview quality: each setter stores its value and, with a main frame, sends the renderer
    // its command and wakes the preview.
    void SetQuality(std::int32_t value);
    void SetAntialiasingSamples(std::int32_t value);
    void SetMaxGIBounce(std::int32_t value);
    void SetMaxMCRays(std::int32_t value);
    void SetMaxICRays(std::int32_t value);
    void SetUseSecondaryIrradianceCache(std::int32_t value);
    // The command text each setter sends for a value, its line feed included.
    static QByteArray QualityCommand(std::int32_t value);
    static QByteArray AntialiasingSamplesCommand(std::int32_t value);
    static QByteArray MaxGIBounceCommand(std::int32_t value);
    static QByteArray MaxMCRaysCommand(std::int32_t value);
    static QByteArray MaxICRaysCommand(std::int32_t value);
    static QByteArray UseSecondaryIrradianceCacheCommand(std::int32_t value);

    // ---- Pixel size ----------------------------------------------------------------------------
    // Exchanges width and height for a landscape image (on every call), takes the pixels per unit
    // from unit and resolution and computes the pixel size.
    void UpdatePixelSize();
    // pixelsPerUnit from unit and resolution, then the pixel size.
    void ComputePixelScale();
    // pixelWidth and pixelHeight from the size and pixelsPerUnit; the render window is told.
    void ComputePixelSize();

    // ---- Files -----------------------------------------------------------------------------------
    // False when the file cannot be opened (or, on saving, written whole: the old file then stays and
    // failure, when given, says why).
    bool SaveRenderSettings(const QString& path, QString* failure = nullptr) const;
    bool LoadRenderSettings(const QString& path);
    bool SaveImageSizePreset(const QString& path, QString* failure = nullptr) const;
    bool LoadImageSizePreset(const QString& path);
    // The preset folder's reader: LoadImageSizePreset.
    bool LoadFromFile(const QString& path) override { return LoadImageSizePreset(path); }
    // The records of the two files at the current version.
    QByteArray ToRecord() const;
    QByteArray ToSettingsRecord() const;
    // The reading of an ".isp" or ".rdp" record; fileName names version 1 records. Returns true
    // when the record starts with its version field.
    bool ParseRecord(const QByteArray& text, const QString& fileName);
    bool ParseSettingsRecord(const QByteArray& text, const QString& fileName);

    static constexpr int kVersion = 2;
    // Longest name a record gives back; the rest of a longer one is dropped.
    static constexpr int kMaxNameBytes = 255;

    std::int32_t orientation = 0; // 0 portrait, 1 landscape
    float width = 680.0f;
    float height = 885.0f;
    std::int32_t unit = 0; // 0 pixels, 1 inches, 2 millimetres, 3 centimetres
    std::int32_t resolution = 72;
    float pixelsPerUnit = 1.0f;
    double pixelWidth = -1.0;
    double pixelHeight = -1.0;
    std::int32_t renderQuality = 0;       // 0 draft, 1 high
    std::int32_t quality = 50;            // preview quality, percent
    std::int32_t antialiasingSamples = 0; // 2 to this power samples
    std::int32_t maxGIBounce = 0;         // 2, 4 or 6 bounces
    std::int32_t maxMCRays = 0;           // 64, 256, 1024 or 4096 rays
    std::int32_t maxICRays = 0;
    std::int32_t useSecondaryIrradianceCache = 0; // 0 never, 1 final and extended quality

private:
    // Sends the command and wakes the preview, when there is a main frame.
    static void SendToRenderer(const QByteArray& command);
    // UpdatePixelSize, turning the size for a landscape image only when turn is set.
    void RefreshPixelSize(bool turn);
    bool ParseFields(const QByteArray& text, const QString& fileName, bool settings);
};

// Converts a width and height in place from one image-size unit to another at ppi pixels per inch;
// nothing changes below 1 ppi, for a size under 0.01 or between equal units.
void ConvertImageSizeUnit(std::int32_t fromUnit, std::int32_t toUnit, std::int32_t ppi, float& width, float& height);

} // namespace Velira
