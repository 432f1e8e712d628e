#include "ui/wiring/UiWiring.h"

#include "engine/core/Services.h"
#include "engine/core/util/TemporaryFolders.h"
#include "ui/dialogs/DialogCreateButtonHeadHole.h"
#include "ui/dialogs/NoticeListFrame.h"
#include "ui/views/CommentBalloon.h"
#include "ui/views/QtView2DSeamLineMenu.h"
#include "ui/widgets/NoticeProgressWidget.h"
#include "ui/widgets/VLProgressBar.h"
#include "ui/wiring/QtFileDialogService.h"

#include <QtCore/QPointer>
#include <QtWidgets/QFileDialog>

namespace Velira {

VLProgressDisplay* WireUi(QWidget* mainWindow)
{
    auto* display = new VLProgressDisplay(mainWindow);
    Services::Set<IProgressDisplay>(display);
    // In the progress manager's notice mode the progress popup lists the maker's notices.
    NoticeProgressWidget::SetPanelMaker([](const QVariantList* notices, NoticeProgressWidget* host) -> QWidget* {
        return new NoticeListFrame(notices, host);
    });
    // Several seam lines under the cursor of the 2D window: the user picks one from a menu.
    Services::Set<ISeamLineChooser>(new QtView2DSeamLineMenu(mainWindow));
    // The button tools ask for the sewing layers of a new button through the add-button dialog.
    Services::Set<ButtonLayerDialog>(&DialogCreateButtonHeadHole::Ask);
    // A comment placed in a sketch gets its text in the rich-text editor over its balloon.
    Services::Set<CommentTextEditor>(&CommentBalloon::EditText);
    // The engine's file-name helpers ask the user through Qt's save-file dialog.
    new QtFileDialogService(mainWindow);
    // A temporary folder that cannot be written: the user chooses another one in Qt's folder dialog.
    SetTemporaryFolderChooser([window = QPointer<QWidget>(mainWindow)](const QString& title, const QString& start) {
        return QFileDialog::getExistingDirectory(window, title, start, QFileDialog::ShowDirsOnly);
    });
    return display;
}

} // namespace Velira
