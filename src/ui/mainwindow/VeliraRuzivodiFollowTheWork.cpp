// What the windows show follows the work after every step of it. A command, an undo, a redo or a
// pick ends with the undo stack's notice; one pass after the event then takes out of the selection
// what the garment let go of, binds the property page again and draws both windows with their
// titles and the 3D gizmo where the selection is, so that no page goes on showing (and editing)
// what a step took away or changed.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/library/LibraryEvents.h"
#include "engine/view/ViewRedraw.h"

#include <QtCore/QMetaObject>

using namespace Velira;

void VeliraRuzivodi::FollowTheWorkLater()
{
    if (followingTheWork)
        return;
    followingTheWork = true;
    // A pass made meanwhile (Edit > Undo makes one at once) leaves nothing to do.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (followingTheWork)
                ShowTheWorkAsItIs();
        },
        Qt::QueuedConnection);
}

void VeliraRuzivodi::ShowTheWorkAsItIs()
{
    followingTheWork = false;
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->DeselectElementsThatLeftTheGarment();

    // The page shows the elements it was given, each read again; when one of those it was given
    // as selected has left the selection (deselected, deleted, taken back), it shows the selection
    // as it is now instead.
    std::vector<Element*> shown;
    bool selectionLeft = false;
    for (std::size_t i = 0; i < propertyPageElements.size(); ++i) {
        Element* element = propertyPageElements[i].GetElement();
        const bool wasSelected = i < propertyPageElementsSelected.size() && propertyPageElementsSelected[i];
        if (wasSelected && (element == nullptr || !element->IsSelected()))
            selectionLeft = true;
        else if (element != nullptr)
            shown.push_back(element);
    }
    if (selectionLeft) {
        if (Element* first = FirstSelectedElement())
            SetCurrentElement(first);
        else
            ChangePropertyWidget({}, propertyPageFocus2D);
    } else {
        ChangePropertyWidget(shown, propertyPageFocus2D);
    }

    // The style lists mark the styles the work's buttons and buttonholes wear: a step may have placed
    // or taken away one, and the cloth has followed the step by now.
    UpdateButtonStyleListState();
    UpdateButtonHoleStyleListState();

    FollowSceneFileTitle();
    // Both windows drawn as after an edit, the 3D tool's gizmo on what it works on where that is now:
    // an undo of a value that moved the pieces (a point chosen in a page's row) takes it back too.
    RedrawBothViews(this);
}
