#include "engine/core/Services.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/MainFrameBase.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/library/LibraryColorwaySets.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Material.h"
#include "engine/scene/Transformer.h"
#include "engine/scene/Transformer3D.h"
#include "engine/seam/TopStitchStyleProperty.h"

#include <algorithm>
#include <memory>

namespace Velira {

namespace detail_library_initialise {

// What the initialisation makes and the library owns until the next initialisation or the teardown.
struct SceneDefaults
{
    SceneDefaults()
    {
        treeRoot->name = QStringLiteral("Root");
        editorRoot->name = QStringLiteral("2D Pattern Design");
        treeRoot->AddChild(editorRoot.get());
    }
    SceneDefaults(const SceneDefaults&) = delete;
    SceneDefaults& operator=(const SceneDefaults&) = delete;
    ~SceneDefaults() = default;

    std::unique_ptr<Material> defaultMaterial;
    // Declared before the nodes under it: they leave its list as they go.
    std::unique_ptr<Transformer> treeRoot = std::make_unique<Transformer>();
    std::unique_ptr<Transformer> editorRoot = std::make_unique<Transformer>();
    std::unique_ptr<Transformer3D> sketchDesignNode;
};

SceneDefaults& Defaults()
{
    static SceneDefaults defaults;
    return defaults;
}

// Takes the sketch design node off the 2D tree root and deletes it.
void DropSketchDesignNode()
{
    SceneDefaults& defaults = Defaults();
    if (!defaults.sketchDesignNode)
        return;
    if (Library::GetSketchDesignNode() == defaults.sketchDesignNode.get())
        Library::SetSketchDesignNode(nullptr);
    defaults.treeRoot->RemoveChild(defaults.sketchDesignNode.get());
    defaults.sketchDesignNode.reset();
}

// The store the garment's style list is linked to: the one a garment's style block is read into
// and the garment list is made again from, the library's own store when no list is linked.
ElementPointerLibrary<TopStitchStyleProperty>* LinkedTopStitchStyleStore()
{
    if (const TopStitchStylePropertyLibrary* list = Library::GetTopStitchStyleList())
        if (list->linkedLibrary != nullptr)
            return list->linkedLibrary;
    return Library::GetTopStitchStyleStore();
}

} // namespace detail_library_initialise

void Library::Initialize()
{
    using detail_library_initialise::Defaults;
    CreateGLResources();
    LoadPresets();
    CreateDefaultElements();
    Transformer& root = GetEditorTreeRoot();
    // A second scene gets a fresh node; the one of the scene before would otherwise stay on the root.
    detail_library_initialise::DropSketchDesignNode();
    auto sketchNode = std::make_unique<Transformer3D>(QStringLiteral("2D Sketch Design"));
    sketchNode->displayed = false;
    root.AddChild(sketchNode.get());
    SetSketchDesignNode(sketchNode.get());
    Defaults().sketchDesignNode = std::move(sketchNode);
}

void Library::LoadPresets()
{
    LoadPhysicalPropertyPresets();
    LoadSimulationPropertyPresets();
    LoadStitchPresetNames();
    AddNoneSeamAllowancePreset();
    LoadThreadPresets();
    LoadMultiStitchPresetNames();
    LoadSeamAllowancePresets();
    LoadTopStitchStylePresets();
    PublishTopStitchStylePresets();
    LoadRenderPropertyPresets();
}

void Library::CreateDefaultElements()
{
    detail_library_initialise::Defaults().defaultMaterial = std::make_unique<Material>();
    EnsureDefaultColorway();
    ResetDefaultTopStitchStyle();
    CreateDefaultFabric();
    CreateDefaultButtonStyle();
    CreateDefaultButtonHoleStyle();
    UpdateColorwayFabricMaterials();
    UpdateColorwayPrintMaterials();
    UpdateColorwayButtonMaterials();
    UpdateColorwayButtonHoleMaterials();
    UpdateColorwayStitchMaterials();
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>()) {
        mainFrame->RefreshColorwayPanel();
        mainFrame->RefreshButtonStyleList();
        mainFrame->RefreshButtonHoleStyleList();
    }
}

void Library::PurgeUnreferencedElements()
{
    PurgeControllers();
    DeleteUnreferencedElements(patterns);
    DeleteUnreferencedElements(seamLinePairs);
    DeleteUnreferencedElements(fabrics);
    ForgetPurgedFabrics();
    ButtonStyles().PurgeUnreferenced();
    ButtonHoleStyles().PurgeUnreferenced();
    DeleteUnreferencedElements(materialShapes);
    DeleteUnreferencedElements(shapes);
    DeleteUnreferencedElements(materials);
    DeleteUnreferencedElements(textures);
    DeleteUnreferencedElements(images);
    DeleteUnreferencedElements(cameras);
    PurgeTopStitchStyles();
}

Library::UnheldElementsKept::UnheldElementsKept()
{
    const auto keep = [this](auto& list) {
        for (auto* element : list) {
            if (element != nullptr && element->referCount == 0) {
                ++element->referCount;
                kept.push_back(element);
            }
        }
    };
    keep(controllers);
    keep(patterns);
    keep(seamLinePairs);
    keep(fabrics);
    keep(ButtonStyles().master);
    keep(ButtonHoleStyles().master);
    keep(materialShapes);
    keep(shapes);
    keep(materials);
    keep(textures);
    keep(images);
    keep(cameras);
    if (ElementPointerLibrary<TopStitchStyleProperty>* styles =
            detail_library_initialise::LinkedTopStitchStyleStore()) {
        keep(*styles);
        topStitchStyles = styles->size();
    }
    buttonStyles = ButtonStyles().master.size();
    buttonHoleStyles = ButtonHoleStyles().master.size();
}

void Library::UnheldElementsKept::ReleaseStylesAdded()
{
    const auto release = [](auto& list, std::size_t before) {
        for (std::size_t i = before; i < list.size(); ++i) {
            if (list[i] != nullptr)
                list[i]->referCount = 0;
        }
    };
    release(ButtonStyles().master, buttonStyles);
    release(ButtonHoleStyles().master, buttonHoleStyles);
    if (ElementPointerLibrary<TopStitchStyleProperty>* styles = detail_library_initialise::LinkedTopStitchStyleStore())
        release(*styles, topStitchStyles);
}

Library::UnheldElementsKept::~UnheldElementsKept()
{
    for (Element* element : kept)
        --element->referCount;
}

void Library::ClearGarment()
{
    MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
    if (mainFrame != nullptr && mainFrame->GetView3D() != nullptr)
        mainFrame->ReleaseViewInteraction();
    if (Services::Get<IPatternEditorLink>() != nullptr) {
        if (IPatternEditorLink* editor = Services::Get<IPatternEditorLink>())
            editor->ClearGarmentItems();
    }
    ClearSketches();
    PurgeUnreferencedElements();
    // Once the garment's buttons and buttonholes have gone with its pieces, nothing of it holds a
    // style: the default styles are made again and the styles the garment added go.
    ResetButtonStyles();
    GetMainTimeLine().SetActive(false);
    // The owners that stay (the remade default fabric and styles) were made with a face set per
    // colorway: the sets of the colorways that go leave them, one set per colorway remains.
    ColorWay& colorways = GetMaterialStore().GetColorways();
    for (int position = int(colorways.m_Coordinations.size()) - 1; position >= 1; --position)
        LibraryColorwaySets::Erase(position);
    colorways.m_Coordinations.clear();
    EnsureDefaultColorway();
    UpdateColorwayFabricMaterials();
    UpdateColorwayPrintMaterials();
    UpdateColorwayButtonMaterials();
    UpdateColorwayButtonHoleMaterials();
    UpdateColorwayStitchMaterials();
    if (mainFrame != nullptr) {
        mainFrame->RefreshColorwayPanel();
        mainFrame->SetFabricPlacementTab(false);
        mainFrame->RefreshFabricList();
        mainFrame->ReloadTopStitchStyleList();
        mainFrame->RefreshObjectBrowser();
    }
}

Material* Library::GetDefaultMaterial()
{
    return detail_library_initialise::Defaults().defaultMaterial.get();
}

Transformer& Library::GetEditorRoot()
{
    return *detail_library_initialise::Defaults().editorRoot;
}

Transformer& Library::GetEditorTreeRoot()
{
    return *detail_library_initialise::Defaults().treeRoot;
}

void Library::PurgeTopStitchStyles()
{
    // The garment list is made again from the store it reads its styles into.
    ElementPointerLibrary<TopStitchStyleProperty>* styles = detail_library_initialise::LinkedTopStitchStyleStore();
    if (styles != nullptr)
        DeleteUnreferencedElements(*styles);
    if (TopStitchStylePropertyLibrary* garmentStyles = GetTopStitchStyleList()) {
        garmentStyles->clear();
        if (styles != nullptr) {
            for (TopStitchStyleProperty* style : *styles)
                if (style != nullptr)
                    garmentStyles->push_back(style);
        }
    }
}

void Library::ReleaseSceneDefaults()
{
    detail_library_initialise::DropSketchDesignNode();
    detail_library_initialise::Defaults().defaultMaterial.reset();
}

} // namespace Velira
