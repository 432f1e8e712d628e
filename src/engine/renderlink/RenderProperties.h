#pragma once

#include "engine/scene/SceneObject.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>

namespace Velira {

// One set of render settings: the image the external renderer makes (orientation, size in the
// unit, resolution) under a preset name. The library keeps the active set and the presets read
// from ".isp" files.
//
// An ".isp" file is text, one record per line:
//   "Version: 2", "RP_Name: <name>", "Width: <w>", "Height: <h>", "Unit: <u>".
// Version 1 files have no name line; their preset is named after the file.
//
// The set is an element of the scene: the library's active set hangs under the scene's root node.
// Its element name is the preset's name.
class RenderProperties : public SceneObject
{
public:
    RenderProperties();
    // A copy is a new element with the same settings.
    RenderProperties(const RenderProperties& other) = default;
    // Takes the other set's name and settings; the element keeps its identity and its place in the
    // scene.
    RenderProperties& operator=(const RenderProperties& other);
    ~RenderProperties() override = default;

    // Reads the record into the settings. A file that cannot be opened or is not a well-formed
    // record changes nothing; false then.
    bool LoadFromFile(const QString& path);
    // The parsing part of LoadFromFile: all or nothing. fileName names version 1 records.
    bool ParseRecord(const QByteArray& text, const QString& fileName);
    // The record LoadFromFile reads, at the current version.
    QByteArray ToRecord() const;

    static constexpr int kVersion = 2;

    std::int32_t orientation = 0;
    float width = 680.0f;
    float height = 885.0f;
    std::int32_t unit = 0;
    std::int32_t resolution = 72;
};

} // namespace Velira
