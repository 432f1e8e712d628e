#include "engine/library/Library.h"

#include "engine/core/util/TemporaryFolders.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/SeamColorPalette.h"

namespace Velira {

namespace detail_library {

// The topstitch styles the program owns, and the list the user sees when nobody installed another.
// Made on first use, after the element registry, so that the styles leave the registry before it
// goes at exit.
struct TopStitchStyleStores
{
    TopStitchStyleStores() { ElementIdMap::Size(); }

    std::unique_ptr<ElementPointerLibrary<TopStitchStyleProperty>> store;
    TopStitchStylePropertyLibrary list;
};

TopStitchStyleStores& Stores()
{
    static TopStitchStyleStores stores;
    return stores;
}

} // namespace detail_library

void Library::InitializeAppearanceDefaults()
{
    using detail_library::Stores;
    ClearTemporaryScratchFolders();
    nextFabricImageNumber = 1;
    ColorAndStyle::LoadFromFile(GetAssetFolderPath() + QStringLiteral("Preferences/style.xml"));
    SeamColorPalette::Fill();

    if (!Stores().store)
        Stores().store = std::make_unique<ElementPointerLibrary<TopStitchStyleProperty>>(true);
    if (GetTopStitchStyleList() == nullptr)
        SetTopStitchStyleList(&Stores().list);
    GetTopStitchStyleList()->SetLinkedLibrary(Stores().store.get());
}

ElementPointerLibrary<TopStitchStyleProperty>* Library::GetTopStitchStyleStore()
{
    return detail_library::Stores().store.get();
}

} // namespace Velira
