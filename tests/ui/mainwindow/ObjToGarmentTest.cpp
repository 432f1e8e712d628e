// File > Import (Add) > OBJ To Garment in the started program, with a model of two materials that
// an MTL file colours: what the fabric list and the fabric page show of the fabric the piece gets.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/VLEditColorT.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>

namespace obj_to_garment_test {

using namespace Velira;

class ObjToGarment : public started_program::StartedProgram
{
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        StartWithNewGarment(editor, sheet);
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        StartedProgram::TearDown();
    }
    static bool Write(const QString& path, const char* text)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == qint64(qstrlen(text));
    }
    // Whether most of the label's pixels are the red of the file's first material.
    static bool MostlyRed(const QImage& shot)
    {
        int red = 0;
        int counted = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                ++counted;
                if (c.red() > c.green() + 80 && c.red() > c.blue() + 80)
                    ++red;
            }
        return counted > 0 && red * 2 > counted;
    }

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
};

// Two squares side by side, the left one of the material "Red" (diffuse 0.9, 0.1, 0.1), the right one
// of "Blue". The piece's fabric is made of the first mesh's material and named after it; its swatch in
// the fabric list and the Color row of its page show that material's red, as the piece draws in the
// 3D window, not the grey of a new fabric.
TEST_F(ObjToGarment, TheFabricShowsTheColourOfTheMaterialItWasMadeOf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(Write(folder.filePath(QStringLiteral("panels.mtl")),
                      "newmtl Red\nKa 1 1 1\nKd 0.9 0.1 0.1\nKs 0 0 0\nd 1\n"
                      "newmtl Blue\nKa 1 1 1\nKd 0.1 0.1 0.9\nKs 0 0 0\nd 1\n"));
    const QString obj = folder.filePath(QStringLiteral("panels.obj"));
    ASSERT_TRUE(Write(obj, "mtllib panels.mtl\n"
                           "v 0 0 0\nv 300 0 0\nv 300 400 0\nv 0 400 0\nv 600 0 0\nv 600 400 0\n"
                           "vt 0 0\nvt 0.5 0\nvt 0.5 1\nvt 0 1\nvt 1 0\nvt 1 1\n"
                           "o Left\nusemtl Red\nf 1/1 2/2 3/3 4/4\n"
                           "o Right\nusemtl Blue\nf 2/2 5/5 6/6 3/3\n"));
    const std::size_t before = editor->patterns.size();
    QImage dialog;
    QImage options;
    double scale = 0.0;
    MainWindowScreen::AnswerFileDialog(obj, QStringLiteral("obj_to_garment_file"), dialog);
    MainWindowScreen::AnswerImportOptions(true, options, scale, QStringLiteral("obj_to_garment_options"));
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionOBJ_to_Garment);
    ASSERT_FALSE(options.isNull()) << "the import options";
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == before + 1; }));
    auto* piece = dynamic_cast<CurvedPattern*>(editor->patterns.back());
    ASSERT_NE(piece, nullptr);
    Fabric* fabric = piece->GetFabric();
    ASSERT_NE(fabric, nullptr);
    EXPECT_EQ(fabric->GetName(), QStringLiteral("Red"));

    FabricItemWidget* row = FabricRow(fabric);
    ASSERT_NE(row, nullptr) << "the fabric's row";
    ASSERT_TRUE(QTest::qWaitFor([row] { return !row->textureImage->pixmap().isNull(); }));
    EXPECT_TRUE(MostlyRed(row->textureImage->pixmap().toImage())) << "the row's swatch";
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
    auto* page = ShownPage<FabricPropertyWidget>();
    ASSERT_NE(page, nullptr);
    PageMaterial* front = page->GetMaterialPage(0);
    ASSERT_TRUE(front != nullptr && front->colorControl != nullptr);
    ScrollTo(front->colorControl);
    QLabel* colour = front->colorControl->ui.lbNormal;
    ASSERT_TRUE(QTest::qWaitFor([colour] { return colour->isVisible(); }));
    const QImage shown = colour->grab().toImage();
    const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    EXPECT_TRUE(MostlyRed(shown)) << "the Color row shows (" << middle.red() << ", " << middle.green() << ", "
                                  << middle.blue() << ")";
    ExpectNoBox();
}

} // namespace obj_to_garment_test
