// A colorway added in the colorway editor of the started program, as a person adds one: the mode
// button's Colorway entry, the editor's new-colorway button and its name dialog's OK, with the mouse.
#include "StartedProgram.h"

#include "MainWindowScreen.h"
#include "engine/material/Fabric.h"
#include "ui/mainwindow/VLTitleBar.h"
#include "ui/properties/DialogColorwayList.h"
#include "ui/widgets/DialogInsertString.h"

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace new_colorway_test {

using namespace Velira;

class NewColorway : public started_program::StartedProgram
{
protected:
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
    }
    // The swatch the fabric's row of the Fabric tab shows.
    QImage RowSwatch(const Fabric* fabric) const
    {
        FabricItemWidget* row = FabricRow(fabric);
        return row != nullptr ? row->textureImage->pixmap().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    }

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
};

// The new colorway, a copy of the current one, is current at once: each fabric's row shows the
// swatch it showed in the colorway copied, not an empty one.
TEST_F(NewColorway, TheFabricListShowsEachFabricsSwatchInTheNewColorway)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    const Fabric* fabric = Library::GetCurrentFabric();
    ASSERT_NE(fabric, nullptr);
    const QImage before = RowSwatch(fabric);
    ASSERT_FALSE(before.isNull()) << "the fabric's row shows a swatch";
    const int colorways = Library::GetMaterialStore().GetColorwayCount();

    ASSERT_NO_FATAL_FAILURE(ChooseMode(frame->GetTitleBar()->GetColorwayAction()));
    DialogColorwayList* panel = window->findChild<DialogColorwayList*>();
    ASSERT_TRUE(panel != nullptr && QTest::qWaitFor([panel] { return panel->isVisible(); }));
    bool named = false;
    QTimer::singleShot(20, [&named] {
        (void)QTest::qWaitFor([] { return qobject_cast<DialogInsertString*>(QApplication::activeModalWidget()); });
        if (auto* dialog = qobject_cast<DialogInsertString*>(QApplication::activeModalWidget())) {
            named = true;
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        }
    });
    auto* add = panel->findChild<QPushButton*>(QStringLiteral("pushButtonNew"));
    ASSERT_TRUE(add != nullptr && add->isVisible());
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_TRUE(named) << "the new colorway was named in its dialog";
    ASSERT_EQ(Library::GetMaterialStore().GetColorwayCount(), colorways + 1);
    ASSERT_EQ(Library::GetMaterialStore().GetCurrentColorwayIndex(), colorways) << "the new colorway is current";

    const QImage after = RowSwatch(fabric);
    ASSERT_EQ(after.size(), before.size()) << "the row shows a swatch in the new colorway";
    EXPECT_EQ(after, before) << "the same swatch as in the colorway copied";
    ExpectNoBox();
}

} // namespace new_colorway_test
