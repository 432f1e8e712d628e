#include "engine/library/Library.h"

#include "engine/scene/shape/MatShape.h"

#include "engine/cloth/SimulationProperties.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/library/LibraryMaterialStore.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/MarkerDrawing.h"
#include "engine/scene/SeamColorPalette.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/gl/Text.h"
#include "engine/scene/shape/MatShape.h"

#include <GL/glew.h>

#include <GL/glu.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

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

struct QuadricDeleter
{
    void operator()(GLUquadric* quadric) const { gluDeleteQuadric(quadric); }
};

// What the library makes when it is built and gives up at program exit. Made on first use, after
// the element registry, so that its elements leave the registry before the registry goes.
struct Lifetime
{
    Lifetime()
    {
        ElementIdMap::Size();
        simulationSettings = std::make_unique<SimulationProperties>();
        materialStore = std::make_unique<LibraryMaterialStore>(Library::Textures(), Library::Materials());
        SetLibraryPurge(&Library::PurgeUnreferencedElements);
        previousMaterialLibrary = IMaterialLibrary::Register(materialStore.get());
        SimulationProperties::SetActive(simulationSettings.get());
        AnimationController::SetSimulationTimeStepSource([] { return Library::GetSimulationSettings().timeStep; });
    }

    ~Lifetime()
    {
        // The materials, textures and images leave with the lists, before the store that serves
        // them and the settings the cloth step reads are given up.
        Library::ReleaseAll();
        AnimationController::SetSimulationTimeStepSource(nullptr);
        if (&SimulationProperties::GetActive() == simulationSettings.get())
            SimulationProperties::SetActive(nullptr);
        if (&IMaterialLibrary::Get() == materialStore.get())
            IMaterialLibrary::Register(previousMaterialLibrary);
        SetLibraryPurge(nullptr);
    }

    Library::State state;
    std::unique_ptr<SimulationProperties> simulationSettings;
    std::unique_ptr<LibraryMaterialStore> materialStore;
    IMaterialLibrary* previousMaterialLibrary = nullptr;
};

Lifetime& TheLifetime()
{
    static Lifetime lifetime;
    return lifetime;
}

// Deletes the elements of an owning list and empties it, whoever still refers to them: the holders
// go with the scene (or the program), so the count is dropped rather than reported. An element
// whose destructor deleted a later one of the list is not deleted twice: the list is taken over
// first, and each element is checked against the registry before it goes.
void ClearOwnedList(std::vector<Element*>& list)
{
    std::vector<std::pair<Element*, quint32>> owned;
    owned.reserve(list.size());
    for (Element* element : list) {
        if (element != nullptr)
            owned.emplace_back(element, element->id);
    }
    list.clear();
    for (const auto& [element, id] : owned) {
        if (ElementIdMap::IsLive(element, id)) {
            element->referCount = 0;
            delete element;
        }
    }
}

double MillisecondsSinceSystemStart()
{
    QElapsedTimer timer;
    timer.start();
    return double(timer.msecsSinceReference());
}

} // namespace detail_library

Library::State::State() : lastAutosaveTime(detail_library::MillisecondsSinceSystemStart())
{
    for (FileRecord& record : currentFiles)
        record.path = QStringLiteral("NULL");
}

bool Library::Build()
{
    detail_library::TheLifetime();
    return true;
}

Library::State& Library::GetState()
{
    return detail_library::TheLifetime().state;
}

MainFrameBase* Library::GetMainFrame()
{
    return Velira::GetMainFrame();
}

void Library::SetMainFrame(MainFrameBase* mainFrame)
{
    Velira::SetMainFrame(mainFrame);
}

SimulationProperties& Library::GetSimulationSettings()
{
    return *detail_library::TheLifetime().simulationSettings;
}

MaterialLibraryStore& Library::GetMaterialStore()
{
    return *detail_library::TheLifetime().materialStore;
}

void Library::ReleaseAll()
{
    using detail_library::ClearOwnedList;
    ClearOwnedList(controllers);
    ClearOwnedList(patterns);
    ClearOwnedList(seamLinePairs);
    // The fabrics nobody holds go first, with what only they held; the rest then go with the lists.
    PurgeUnreferencedElements();
    ClearOwnedList(fabrics);
    ClearOwnedList(materialShapes);
    ClearOwnedList(shapes);
    ClearOwnedList(materials);
    ClearOwnedList(textures);
    ClearOwnedList(images);
    ClearOwnedList(cameras);
    // Button and buttonhole styles, with their presets.
    ReleaseButtonStyles();
    clothController = nullptr;
    windController = nullptr;
}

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

void Library::InitializeGL()
{
    static std::unique_ptr<GLUquadric, detail_library::QuadricDeleter> quadric;
    if (!quadric) {
        quadric.reset(gluNewQuadric());
        SharedMarkerResources::quadric = Transformer3D::markerQuadric = quadric.get();
    }
    if (SharedMarkerResources::unitSphereList == 0) {
        const GLuint list = glGenLists(1);
        if (list == 0) {
            ShowMessage(QCoreApplication::translate("Velira::Library", "Failed to Create GL Call List."));
        } else {
            glNewList(list, GL_COMPILE);
            gluQuadricNormals(quadric.get(), GLU_SMOOTH);
            gluSphere(quadric.get(), 1.0, 10, 10);
            glEndList();
            SharedMarkerResources::unitSphereList = Transformer3D::markerDisplayList = list;
        }
    }
    Text::InitializeProgramTexts();
}

ElementPointerLibrary<TopStitchStyleProperty>* Library::GetTopStitchStyleStore()
{
    return detail_library::Stores().store.get();
}

void Library::MatShapeList::ForEachMatShape(const std::function<void(MatShape&)>& visit)
{
    for (Element* element : std::vector<Element*>(materialShapes))
        if (element != nullptr)
            visit(*static_cast<MatShape*>(element));
}

} // namespace Velira
