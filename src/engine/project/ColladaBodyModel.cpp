#include "engine/project/ColladaBodyModel.h"

#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/Animation.h"
#include "engine/core/LibraryPurge.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/project/IModelFileReaders.h"
#include "engine/scene/Transformer3D.h"

namespace Velira {

Transformer3D* ColladaBodyModels::ReadBodyModel(const QString& path)
{
    // A body model is read for its shape and joints only: a motion of the file would outlive the
    // model's nodes on the time line.
    IModelFileReaders* readers = Services::Get<IModelFileReaders>();
    ColladaMotion dropped;
    return readers != nullptr ? readers->ReadColladaModel(path, true, 1.0f, false, &dropped) : nullptr;
}

void ColladaBodyModels::DeleteBodyModel(Transformer3D* root)
{
    // As an avatar goes: its skins leave their nodes first, then the library drops every skin and
    // shape that nothing references.
    std::vector<SkinController*> skins;
    root->CollectControllers(skins);
    for (SkinController* skin : skins)
        skin->DetachFromParent();
    DeleteUnreferencedElements(Library::Controllers());
    root->DeleteChildrenRecursive();
    root->DetachFromParent();
    delete root;
    Library::PurgeUnreferencedElements();
}

} // namespace Velira
