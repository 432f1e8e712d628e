/*
 * Shared helpers for the fabric tests: a host and an undo stack that record what they are handed,
 * and functions that set up an image and a textured face. RecordingHost and RecordingUndoStack
 * enter themselves into their service slots as members are built, so declaring one in a test is
 * enough for the fabric code to find it. Tests then read the public counters and lists. AddTexture
 * relies on a material library being in place.
 */
#pragma once

#include "engine/core/Services.h"
#include "engine/material/Fabric.h"
#include "engine/material/IFabricHost.h"
#include "engine/material/IFabricUndoStack.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"

#include <memory>
#include <utility>
#include <vector>

namespace VeliraTest {

using namespace Velira;

// Records what a fabric hands to the program above it.
class RecordingHost : public IFabricHost
{
public:
    RecordingHost() = default;
    // Copying is ruled out because the service slot holds the address of this very object.
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // Fixed answers make the expected names predictable: Silk becomes Silk_2.
    QString MakeUniqueName(int, const QString& text) override { return text + QStringLiteral("_2"); }
    QString MakeNewElementName(int) override { return QStringLiteral("FABRIC_7"); }
    // Keeps the order of the calls, which the tests compare with the order of the parameters.
    void PushPhysicalParameter(Fabric& fabric, Parameter parameter) override { pushed.push_back({&fabric, parameter}); }
    void UpdateScaledFabrics(Fabric&) override { ++scaledUpdates; }
    void RefreshPatternMaterials(Fabric&) override { ++materialRefreshes; }
    // Stores the name as it is at the time of the call, so a later rename adds an entry and leaves
    // this one unchanged.
    void FabricRenamed(Fabric& fabric) override { renamed.push_back(fabric.GetName()); }
    void FabricSelected(Fabric&) override {}
    void FabricPreviewChanged(Fabric&) override {}
    void RollWidthChanged(Fabric&) override { ++rollChanges; }
    bool IsFabricOnPlaceablePattern(const Fabric&) const override { return true; }
    QImage MakeFabricThumbnail(const Fabric&) override { return {}; }
    void PurgeUnreferencedMaterials() override {}

    void CollectSelectedFabrics(std::vector<Fabric*>& fabrics) override
    {
        // Appends to the caller's list without clearing it.
        fabrics.insert(fabrics.end(), selectedFabrics.begin(), selectedFabrics.end());
    }
    void PushVertexValueToPatterns(Fabric& fabric) override { vertexValues.push_back(fabric.physical.vertexValue); }
    void PushPhysicalPropertiesOfActivePatterns(Fabric& fabric) override { reapplied.push_back(&fabric); }
    void UpdatePatternMaterialMeshes(Fabric& fabric) override { remapped.push_back(&fabric); }
    void SyncClothRenderShapes() override { ++renderShapeSyncs; }

    std::vector<Fabric*> selectedFabrics;
    std::vector<float> vertexValues;
    std::vector<Fabric*> reapplied;
    std::vector<Fabric*> remapped;
    int renderShapeSyncs = 0;
    std::vector<std::pair<Fabric*, Parameter>> pushed;
    std::vector<QString> renamed;
    int scaledUpdates = 0;
    int materialRefreshes = 0;
    int rollChanges = 0;
    // Declared last, so it is built after the records it may fill and destroyed before them.
    Velira::ScopedService<Velira::IFabricHost> fabricHostSlot{this};
};

// An image of 40 x 20 pixels at 1000 dots per metre (40 x 20 mm) as the image library keeps it,
// without a GL texture.
inline void MakeImage(Image& image, const QString& path)
{
    image.m_FilePath = path;
    image.m_Width = 40;
    image.m_Height = 20;
    image.m_DotsPerMeterX = image.m_DotsPerMeterY = 1000;
}

inline Texture* AddTexture(Material& material, Image& image, int textureType)
{
    auto* texture = new Texture(QString(), QString());
    // Registers the texture with the current library before the image and the face are attached; a
    // test without a library cannot use this helper.
    IMaterialLibrary::Get().AddTexture(texture);
    texture->SetImageElement(&image);
    // The type decides which map of the face the texture serves, so it is set before the material
    // receives the texture.
    texture->m_Type = textureType;
    material.SetTexture(texture);
    return texture;
}

// The pattern editor's undo stack: keeps the steps pushed onto it.
class RecordingUndoStack : public IFabricUndoStack
{
public:
    RecordingUndoStack() = default;
    RecordingUndoStack(const RecordingUndoStack&) = delete;
    RecordingUndoStack& operator=(const RecordingUndoStack&) = delete;

    // Takes over the step, which then lives as long as this stack or until a test removes it.
    void PushBackUndoStack(std::unique_ptr<FabricUndoStep> step) override { steps.push_back(std::move(step)); }

    std::vector<std::unique_ptr<FabricUndoStep>> steps;
    Velira::ScopedService<Velira::IFabricUndoStack> fabricUndoStackSlot{this};
};

} // namespace VeliraTest
