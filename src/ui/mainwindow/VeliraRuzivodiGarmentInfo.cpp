// "Garment Info": the current garment's save history and its garment ID, which the user may change.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/library/Library.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogFileInfo.h"

void VeliraRuzivodi::OpenClothFileInfoBox()
{
    Velira::View3DBase* view = GetView3D();
    if (view == nullptr)
        return;
    Velira::DialogFileInfo dialog(Velira::Library::GetState().garmentId, this);
    dialog.ShowClothFileInfos(view->garmentFileInfos);
    if (dialog.exec() != QDialog::Accepted || dialog.resultText == Velira::Library::GetState().garmentId)
        return;
    // The garment ID is saved with the garment: a new one is a change to save.
    Velira::Library::GetState().garmentId = dialog.resultText;
    garmentModified = true;
}
