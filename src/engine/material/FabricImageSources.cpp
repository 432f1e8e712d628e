/*
 * Swaps the pictures on a fabric's faces: a temporary preview or webcam picture on the front, a
 * saved camera snapshot, or the maps of an imported xTex description. Showing a picture parks the
 * front's own image and normal map in previewSavedImage and previewSavedNormalMap, each with a
 * reference, and EndTexturePreview puts them back or lets them go. The webcam runs through the
 * same preview, and webCamShown tells that it started it. Snapshot and import replace textures
 * lastingly: they hold a reference on a new texture until the faces have it, then purge the
 * library.
 */
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/material/Fabric.h"
#include "engine/material/IFabricHost.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/material/XTexMaterial.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>

namespace Velira {

namespace {

// A texture of the image when its file exists, with one reference taken for the import.
Texture* LoadCounted(const QString& path)
{
    // An empty path or a missing file gives null, and ImportXTex then skips that map.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return nullptr;
    Texture* texture = IMaterialLibrary::Get().LoadTexture(path, QString());
    // A purge deletes textures nobody holds; the caller must give this reference back with
    // MinusRefer once the faces are set.
    if (texture != nullptr)
        ++texture->referCount;
    return texture;
}

} // namespace

void Fabric::ShowTexturePreview(Image* image)
{
    Material* front = GetMaterial(0);
    if (image == nullptr || front == nullptr)
        return;
    if (previewActive) {
        // A preview is shown already: the new image waits for it to end.
        if (front->GetNormalMapMode() != 0)
            front->RemoveTexture(Texture::kNormalMap);
        return;
    }
    if (previewSavedImage != nullptr) {
        previewSavedImage->MinusRefer();
        previewSavedImage = nullptr;
    }
    // Given back at the end of the swap, so the image stays held while the textures change hands.
    ++image->referCount;
    if (Texture* base = front->FindTexture(Texture::kBaseTexture)) {
        // The old image gets a reference of its own, because the base texture is about to point
        // elsewhere and a purge could then delete it.
        previewSavedImage = base->GetImage();
        if (previewSavedImage != nullptr)
            ++previewSavedImage->referCount;
        base->SetImageElement(image);
        previewActive = true;
    } else if (Texture* stand = IMaterialLibrary::Get().LoadTexture(
                   GetProgramFolderPath() + QStringLiteral("Preset/DefaultImage/DummyFabric.png"), QString())) {
        stand->m_Type = Texture::kBaseTexture;
        front->SetTexture(stand);
        stand->SetImageElement(image);
        stand->GetImageSize(stand->m_Width, stand->m_Height);
        if (IFabricHost* host = Services::Get<IFabricHost>())
            host->UpdatePatternMaterialMeshes(*this);
        previewActive = true;
    }
    image->MinusRefer();
    // Saved once and with a reference, since the removal below may take away the normal map's last
    // other holder.
    if (Texture* normalMap = front->FindTexture(Texture::kNormalMap); normalMap != nullptr && !previewSavedNormalMap) {
        previewSavedNormalMap = normalMap;
        ++normalMap->referCount;
    }
    front->RemoveTexture(Texture::kNormalMap);
}

void Fabric::ShowWebCamImage(Image* image)
{
    if (image == nullptr || webCamShown)
        return;
    // A texture preview shown meanwhile keeps the face: the webcam waits for the next frame.
    if (previewActive)
        return;
    ShowTexturePreview(image);
    webCamShown = previewActive;
}

void Fabric::RestoreWebCamTexture()
{
    // Only a preview that the webcam started is ended here; an ordinary texture preview stays.
    if (!webCamShown)
        return;
    EndTexturePreview();
    webCamShown = false;
}

void Fabric::EndTexturePreview()
{
    Material* front = GetMaterial(0);
    // Without a front material the saved state is kept, so a later call can still restore it.
    if (!previewActive || front == nullptr)
        return;
    IMaterialLibrary& library = IMaterialLibrary::Get();
    if (Texture* base = front->FindTexture(Texture::kBaseTexture)) {
        if (previewSavedImage == nullptr) {
            // The base texture was the stand-in.
            front->RemoveAllTextures();
            if (previewSavedNormalMap != nullptr) {
                previewSavedNormalMap->MinusRefer();
                previewSavedNormalMap = nullptr;
                library.PurgeTextures();
            }
            previewActive = false;
            return;
        }
        base->SetImageElement(previewSavedImage);
        previewSavedImage->Load(previewSavedImage->m_FilePath);
    }
    if (previewSavedNormalMap != nullptr) {
        if (previewSavedImage != nullptr && previewSavedNormalMap->GetImagePath() == previewSavedImage->m_FilePath) {
            // The normal map was derived from the base picture: derive it again.
            front->UseDerivedNormalMap();
            // The front derives its own map now, so the saved one is let go. Reading the count
            // after MinusRefer relies on the texture living on until a purge.
            previewSavedNormalMap->MinusRefer();
            if (previewSavedNormalMap->referCount == 0)
                library.PurgeTextures();
        } else {
            // Handed to the front first and released second, so the saved reference bridges the
            // change.
            front->SetTexture(previewSavedNormalMap);
            previewSavedNormalMap->MinusRefer();
        }
        previewSavedNormalMap = nullptr;
    }
    // Released last, because the path comparison above still reads the saved image.
    if (previewSavedImage != nullptr) {
        previewSavedImage->MinusRefer();
        previewSavedImage = nullptr;
    }
    previewActive = false;
}

// Shared by all fabrics and raised by each attempt that has a frame, so names differ within a run:
// cam.front.jpg gives cam.front_0.PNG, and the next attempt cam.front_1.PNG.
int Fabric::snapshotCounter = 0;

QString Fabric::ApplyCameraSnapshot(Image* cameraImage)
{
    // Each early exit of this method returns an empty path and leaves the front's textures as they
    // were.
    if (cameraImage == nullptr || cameraImage->m_Frame == nullptr)
        return QString();
    const QString base =
        QFileInfo(cameraImage->m_FilePath).completeBaseName() + QLatin1Char('_') + QString::number(snapshotCounter++);
    QString folder = GetNewTemporaryFolderPath();
    if (folder.isEmpty())
        folder = GetAssetFolderPath() + QStringLiteral("Garment");
    const QString path = folder + QLatin1Char('/') + base + QStringLiteral(".PNG");
    const bool saved = cameraImage->SaveFrame(path);
    // The frame is used up even when saving failed, so another call with the same image returns
    // early until it has a new frame.
    cameraImage->m_Frame = nullptr;
    if (!saved)
        return QString();

    IMaterialLibrary& library = IMaterialLibrary::Get();
    Texture* texture = library.LoadTexture(path, QString());
    Material* front = GetMaterial(0);
    if (texture == nullptr || front == nullptr)
        return QString();
    // EndTexturePreview below may purge the library, which would delete the new texture if nothing
    // held it.
    ++texture->referCount;
    float width = 0.f;
    float height = 0.f;
    if (const Texture* old = front->FindTexture(Texture::kBaseTexture)) {
        width = old->m_Width;
        height = old->m_Height;
    }
    // The live picture shown in the place of the fabric's own gives way to the snapshot.
    EndTexturePreview();
    // A later RestoreWebCamTexture then does nothing, so the snapshot stays.
    webCamShown = false;
    texture->m_Type = Texture::kBaseTexture;
    texture->m_Width = width;
    texture->m_Height = height;
    front->SetTexture(texture);

    // A normal map made for the old picture would not fit the new one.
    const Texture* picture = front->FindTexture(Texture::kBaseTexture);
    // The branches below go by the origin of the normal map: derived mode, the same file as the
    // picture, or a file of its own. A front with neither derived mode nor a normal map is left
    // alone.
    Texture* normalMap = front->FindTexture(Texture::kNormalMap);
    auto derivedWithoutRelief = [front] {
        front->m_NormalMapMode = Material::kDerivedNormalMap;
        front->m_BumpIntensity = 0;
    };
    if (picture == nullptr) {
        derivedWithoutRelief();
    } else if (front->m_NormalMapMode == Material::kDerivedNormalMap) {
        front->RemoveTexture(Texture::kNormalMap);
        derivedWithoutRelief();
        // The intensity was set to 0 just above, so the setter runs with 0.
        front->SetBumpIntensity(front->m_BumpIntensity);
    } else if (normalMap != nullptr && normalMap->GetImagePath() == picture->GetImagePath()) {
        const std::vector<Texture*>& textures = front->GetTextures();
        const bool firstIsNormalMap = !textures.empty() && textures.front()->m_Type == Texture::kNormalMap;
        const bool generated = normalMap->GetImage() != nullptr && normalMap->GetImage()->m_IsNormalMap;
        // A map that comes first in the list, or whose image is not flagged as a normal map, is
        // dropped. Otherwise SetNormalMap(0) is tried, and its failure removes the map and applies
        // the present intensity again.
        if (firstIsNormalMap || !generated) {
            derivedWithoutRelief();
            front->RemoveTexture(Texture::kNormalMap);
        } else if (normalMap->SetNormalMap(0)) {
            derivedWithoutRelief();
        } else {
            front->RemoveTexture(Texture::kNormalMap);
            front->SetBumpIntensity(front->m_BumpIntensity);
        }
    } else if (normalMap != nullptr) {
        derivedWithoutRelief();
        front->RemoveTexture(Texture::kNormalMap);
    }

    UpdatePreview();
    // The front has the texture by now, so this reference goes first and the purge then frees
    // whatever the snapshot left unheld.
    texture->MinusRefer();
    library.PurgeTextures();
    RefreshPatternMaterials();
    if (IFabricHost* host = Services::Get<IFabricHost>())
        host->UpdatePatternMaterialMeshes(*this);
    return path;
}

int Fabric::XTexNormalMapStrength(float bump)
{
    // Outside [-1, 1] the magnitude follows a power curve, is cut to a whole number and gets its
    // sign back: 3 gives about 38.45 and so 38, and -3 gives -38. The sign is taken off first
    // because a negative base with a fractional exponent gives NaN.
    if (bump < -1.f || bump > 1.f) {
        const int magnitude = static_cast<int>(std::pow(std::fabs(bump), 3.3219f));
        return bump < 0.f ? -magnitude : magnitude;
    }
    // The cast cuts towards zero, so 0.7 gives 0 while 1 and -1 stay as they are.
    return static_cast<int>(bump);
}

int Fabric::XTexShininess(float roughness)
{
    // Scaled by 100, cut to a whole number and kept in 1 to 128: 0.25 gives 25, 0 gives 1, and 1.5
    // gives 150 and so 128.
    return std::clamp(static_cast<int>(roughness * 100.f), 1, 128);
}

bool Fabric::ImportXTex(const QString& path)
{
    // Read before anything goes: a file that is no description must not take the pictures away.
    XTexMaterial description;
    if (!description.Load(path))
        return false;
    // Started only once the description has loaded, so the early return above leaves no progress
    // display open.
    VLProgressManager::StartProgress(true);
    VLProgressManager::SetProgress(QCoreApplication::translate("Fabric", "Importing xTex File ..."), 0);
    // Back and side fall back to the front while they have no face of their own.
    for (int side = 0; side < 3; ++side) {
        if (Material* material = GetMaterial(side))
            material->RemoveAllTextures();
    }
    VLProgressManager::SetProgress(10);
    // The combined picture is used only when no colour path is given, not when the colour file is
    // missing.
    const QString diffusePath =
        description.m_ColorPath.isEmpty() ? description.m_ColorCombinedPath : description.m_ColorPath;
    const int strength = XTexNormalMapStrength(description.m_Bump);
    const int shininess = XTexShininess(description.m_Roughness);
    const float width = description.m_Width * 10.f; // centimetres to millimetres
    const float height = description.m_Height * 10.f;

    VLProgressManager::SetProgress(20);
    Texture* diffuse = LoadCounted(diffusePath);
    VLProgressManager::SetProgress(40);
    Texture* specular = LoadCounted(description.m_SpecularPath);
    VLProgressManager::SetProgress(60);
    Texture* normal = LoadCounted(description.m_NormalPath);
    VLProgressManager::SetProgress(80);

    const vec3& diffuseColour = description.m_DiffuseColor;
    const vec3& specularColour = description.m_SpecularColor;
    // Colour, bump strength and shininess go in only along with their own map: without a specular
    // texture the description's specular colour and shininess are not used.
    if (diffuse != nullptr) {
        diffuse->m_Type = Texture::kBaseTexture;
        for (int side = 0; side < 3; ++side) {
            if (Material* material = GetMaterial(side)) {
                material->SetTextureFromImage(diffuse);
                material->SetDiffuseColor(diffuseColour.x, diffuseColour.y, diffuseColour.z);
            }
        }
        diffuse->m_Width = width;
        diffuse->m_Height = height;
    }
    VLProgressManager::SetProgress(85);
    if (normal != nullptr) {
        normal->m_Type = Texture::kNormalMap;
        for (int side = 0; side < 3; ++side) {
            if (Material* material = GetMaterial(side)) {
                material->SetTexture(normal);
                material->SetBumpIntensityValue(strength);
            }
        }
        normal->m_Width = width;
        normal->m_Height = height;
    }
    VLProgressManager::SetProgress(90);
    if (specular != nullptr) {
        specular->m_Type = Texture::kSpecularMap;
        for (int side = 0; side < 3; ++side) {
            if (Material* material = GetMaterial(side)) {
                material->SetTexture(specular);
                material->SetSpecularColor(specularColour.x, specularColour.y, specularColour.z);
                material->SetShininess(static_cast<float>(shininess));
            }
        }
        specular->m_Width = width;
        specular->m_Height = height;
    }
    VLProgressManager::SetProgress(95);

    // Given back before the purge, so that a texture no face kept is freed there.
    for (Texture* texture : {diffuse, specular, normal}) {
        if (texture != nullptr)
            texture->MinusRefer();
    }
    IMaterialLibrary& library = IMaterialLibrary::Get();
    library.PurgeTextures();
    RefreshPatternMaterials();
    UpdatePreview();
    library.UpdateColorwayFabricMaterials();
    // The colorway editor pictures the faces: it shows the imported ones.
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
        mainFrame->RefreshColorwayPanel();
    VLProgressManager::SetProgress(100);
    VLProgressManager::EndProgress();
    // True means that the description was read; maps that could not be loaded were skipped.
    return true;
}

} // namespace Velira
