// File > Export > OBJ on the started program with the shipped avatar and a drawn piece, the options
// dialog answered with the mouse: what its lists show ticked after the Thin and Thick choices is
// what the file holds, and the drape that Thin started ends with the dialog.
#include "OnTheAvatar.h"

#include "engine/cloth/ClothController.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "support/ModalDialogs.h"
#include "support/ObjReader.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <limits>

namespace obj_export_choices_test {

using namespace Velira;
using on_the_avatar::ProgramOnTheAvatar;

void ClickBox(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

int TickedRows(const QListWidget& list)
{
    int ticked = 0;
    for (int row = 0; row < list.count(); ++row)
        ticked += list.item(row)->checkState() == Qt::Checked ? 1 : 0;
    return ticked;
}

class ObjExportChoices : public ProgramOnTheAvatar
{};

// "Select All Avatars" unticked, then Thick and Thin: the avatar's rows stay unticked as their box
// shows, the file holds the piece alone, and the simulation is stopped again after the export.
TEST_F(ObjExportChoices, AnUntickedAvatarStaysOutAfterThickAndThin)
{
    Pattern* piece = DrawPiece(UpperSheet(), 80, 100);
    ASSERT_NE(piece, nullptr);
    ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    ASSERT_FALSE(cloth->IsActive()) << "the start leaves the drape stopped";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("chosen.obj"));
    QImage fileShot;
    MainWindowScreen::AnswerFileDialog(path, QStringLiteral("obj-export-choices-file"), fileShot);
    bool asked = false;
    int avatarRows = 0;
    bool simulatingInDialog = false;
    VeliraTest::WhenShownLater<DialogImportOBJ>(
        [&](DialogImportOBJ& dialog) {
            QCheckBox* avatars = dialog.frame_SelectAllAvatars->TitleCheckBox();
            avatarRows = dialog.ui_SelectAllAvatarsList->count();
            ASSERT_TRUE(avatars->isChecked());
            ClickBox(avatars);
            EXPECT_EQ(TickedRows(*dialog.ui_SelectAllAvatarsList), 0);
            ClickBox(dialog.radioButtonThick);
            ClickBox(dialog.radioButtonThin);
            simulatingInDialog = cloth->IsActive();
            EXPECT_FALSE(avatars->isChecked());
            EXPECT_EQ(TickedRows(*dialog.ui_SelectAllAvatarsList), 0) << "the rows are as their box shows";
            EXPECT_EQ(TickedRows(*dialog.ui_SelectAllPatternsList), dialog.ui_SelectAllPatternsList->count());
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        },
        asked);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ExportOBJ);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked && QFile::exists(path); })) << "the file is written";
    EXPECT_GT(avatarRows, 0) << "the avatar was offered";
    EXPECT_TRUE(simulatingInDialog) << "Thin drapes the garment while the dialog is open";
    EXPECT_FALSE(Library::GetClothController()->IsActive()) << "the drape Thin started ended with the dialog";

    // Every vertex of the file lies on the piece: the avatar's body reaches far beyond it.
    const std::vector<float>& onCloth = piece->positions3D;
    ASSERT_FALSE(onCloth.empty());
    constexpr float far = std::numeric_limits<float>::max();
    vec3 low(far, far, far), high(-far, -far, -far);
    for (std::size_t i = 0; i + 2 < onCloth.size(); i += 3)
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], onCloth[i + axis]);
            high[axis] = std::max(high[axis], onCloth[i + axis]);
        }
    VeliraTest::TriangleSoup soup;
    ASSERT_TRUE(VeliraTest::ReadObj(QFile::encodeName(path).toStdString(), soup));
    ASSERT_FALSE(soup.positions.empty());
    int outside = 0;
    constexpr float margin = 30.f;
    for (const vec3& p : soup.positions)
        for (int axis = 0; axis < 3; ++axis)
            if (p[axis] < low[axis] - margin || p[axis] > high[axis] + margin) {
                ++outside;
                break;
            }
    EXPECT_EQ(outside, 0) << "of " << soup.positions.size() << " vertices, away from the piece";
}

} // namespace obj_export_choices_test
