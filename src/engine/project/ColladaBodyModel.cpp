#include "engine/project/ColladaBodyModel.h"

#include "engine/avatar/SkinController.h"
#include "engine/core/LibraryPurge.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/project/IModelFileReaders.h"
#include "engine/scene/Transformer3D.h"

namespace Velira {

Transformer3D* ColladaBodyModels::ReadBodyModel(const QString& path)
{
    IModelFileReaders* readers = Services::Get<IModelFileReaders>();
    return readers != nullptr ? readers->ReadColladaModel(path, true, 1.0f, false) : nullptr;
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
