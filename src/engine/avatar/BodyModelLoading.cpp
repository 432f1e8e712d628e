// Body models for the body space and the body segments of an avatar: COLLADA files read through
// the reader the program wires in.
#include "engine/avatar/BodyModelLoading.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/IBodyModelFiles.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/scene/Transformer3D.h"

namespace Velira {

namespace BodyModelLoadingDetail {

bool IsColladaPath(const QString& path)
{
    // Only the last four characters count, so "body.DAE" passes; a path shorter than that is
    // compared whole and fails.
    return path.right(4).compare(QLatin1String(".dae"), Qt::CaseInsensitive) == 0;
}

// The model's tree with its world transforms, or null.
Transformer3D* ReadModel(const QString& path)
{
    if (!IsColladaPath(path))
        return nullptr;
    // The reader is looked up on each call, and without one the result is null, just as for a
    // wrong suffix.
    IBodyModelFiles* files = Services::Get<IBodyModelFiles>();
    return files != nullptr ? files->ReadBodyModel(path) : nullptr;
}

} // namespace BodyModelLoadingDetail

Transformer3D* LoadBodyModel(const QString& path)
{
    VLProgressManager::SetProgress(QStringLiteral("Loading Body"), 10);
    Transformer3D* root = BodyModelLoadingDetail::ReadModel(path);
    if (root == nullptr)
        return nullptr;
    VLProgressManager::SetProgress(QStringLiteral("Loading Body"), 70);
    // World matrices are refreshed from the root down before the caller gets the tree, since code
    // such as Body::SetJoints copies them as they stand.
    root->UpdateWorldRecursive(root->GetParentWorldMatrix());
    return root;
}

void DeleteBodyModel(Transformer3D* root)
{
    IBodyModelFiles* files = Services::Get<IBodyModelFiles>();
    if (root != nullptr && files != nullptr)
        files->DeleteBodyModel(root);
}

// The model is only a temporary source: the segments are built from one of its skins, then the
// tree is deleted whether or not that skin was found.
bool AvatarRoot::LoadBodySegments(const QString& path)
{
    VLProgressManager::SetProgress(QStringLiteral("Loading Body Segment"), 10);
    Transformer3D* model = BodyModelLoadingDetail::ReadModel(path);
    if (model == nullptr)
        return false;
    VLProgressManager::SetProgress(QStringLiteral("Loading Body Segment"), 70);
    std::vector<SkinController*> skins;
    model->CollectControllers(skins);
    SkinController* body = nullptr;
    // The skin is recognised by its parent node's name, not its own, and the first match wins.
    for (SkinController* skin : skins) {
        if (skin->parent != nullptr && skin->parent->name == QLatin1String("bodyShape_skin")) {
            body = skin;
            break;
        }
    }
    // Old segments are cleared only once a replacement skin is found, so a file without one leaves
    // the avatar's segments as they were.
    if (body != nullptr) {
        segments.clear();
        BuildBodySegments(body);
    }
    // The skin belongs to this tree, so the deletion must follow BuildBodySegments; afterwards
    // body is only compared with null.
    DeleteBodyModel(model);
    return body != nullptr;
}

} // namespace Velira
