#include "engine/library/Library.h"

#include "engine/core/Messages.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/MarkerDrawing.h"
#include "engine/scene/SeamColorPalette.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/gl/Text.h"

#include <GL/glew.h>

#include <GL/glu.h>

#include <QtCore/QCoreApplication>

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

} // namespace Velira
