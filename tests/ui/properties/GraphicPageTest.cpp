// The graphic page as a person uses it: the faces a graphic prints on chosen in the list (its
// pieces meshed again), and through the graphic's own fabric its opacity and the angle and size of
// its image typed in, with or without the aspect lock; each edit one undo step. The page's reset
// gives the material back its defaults as one step.
#include "support/WidgetShots.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/PrintTexturePropertyWidget.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

using namespace Velira;
using namespace WidgetShots;

namespace GraphicPageTestDetail {

class GraphicPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        savedUnit = Library::GetState().lengthUnit;
        Library::GetState().lengthUnit = 4;
        ShowActive(page, QSize(320, 760));
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        editor->RemoveGarmentUndoRecords();
        Library::GetState().lengthUnit = savedUnit;
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }
    int TopSyncLevel() const { return editor->GetSyncLevel(false, UndoStackPosition(*editor)); }

    // A graphic of its own fabric on the piece; with an image of width x height mm when asked.
    PrintTexture* Graphic(const vec2& centre, float width = 0.f, float height = 0.f)
    {
        auto* graphic = new PrintTexture(&piece, 40.f, 20.f, centre, false, false);
        piece.PrintTextures.push_back(graphic);
        piece.OwnedPrintTextures.push_back(graphic);
        piece.OwnedPrintTextures.owning = true;
        if (width > 0.f) {
            auto* image = new Texture(QString(), QString());
            IMaterialLibrary::Get().AddTexture(image);
            image->m_Type = Texture::kBaseTexture;
            image->m_Width = width;
            image->m_Height = height;
            graphic->GetFabric()->GetMaterial(Material2D::kFront)->SetTexture(image);
        }
        return graphic;
    }
    static const Texture* Image(const PrintTexture& graphic)
    {
        return graphic.GetFabric()->GetMaterial(Material2D::kFront)->FindTexture(Texture::kBaseTexture);
    }
    template <typename C>
    C* Row(const QString& caption)
    {
        // The page's own rows, not those of its material sub-page.
        for (QWidget* widget : page.findChildren<QWidget*>())
            if (auto* control = dynamic_cast<C*>(widget); control != nullptr && control->label->text() == caption &&
                                                          !page.GetMaterialPage()->isAncestorOf(widget))
                return control;
        return nullptr;
    }

    PatternEditor* editor = nullptr;
    std::uint32_t savedUnit = 4;
    Pattern piece{std::vector<vec2>{{0, 0}, {300, 0}, {300, 300}, {0, 300}}};
    PrintTexturePropertyWidget page;
    int start = 0;
};

} // namespace GraphicPageTestDetail

using namespace GraphicPageTestDetail;

TEST_F(GraphicPageTest, FaceOpacityAngleAndSizeAreEachOneUndoStep)
{
    PrintTexture* graphic = Graphic({100, 100}, 100.f, 50.f);
    page.SetTargetElements({graphic});
    ASSERT_TRUE(page.isVisible());
    auto* face = page.GetFaceControl();
    auto* opacity = Row<VLSpinSliderT<Fabric, int>>(QStringLiteral("Opacity"));
    auto* angle = Row<VLDoubleSpinboxT<Fabric, float>>(QStringLiteral("Angle"));
    auto* width = Row<VLDoubleSpinboxT<Fabric, float>>(QStringLiteral("Width (mm)"));
    auto* height = Row<VLDoubleSpinboxT<Fabric, float>>(QStringLiteral("Height (mm)"));
    auto* lock = Row<VLCheckboxT<Fabric, bool>>(QStringLiteral("Lock Aspect Ratio"));
    ASSERT_TRUE(opacity && angle && width && height && lock);
    EXPECT_EQ(face->comboBox->currentText(), QStringLiteral("Front"));
    EXPECT_EQ(opacity->spinBox->value(), 100);
    EXPECT_DOUBLE_EQ(width->spinBox->value(), 100.0);
    EXPECT_DOUBLE_EQ(height->spinBox->value(), 50.0);
    EXPECT_TRUE(lock->checkBox->isChecked());
    EXPECT_TRUE(page.GetTextureTransformRow()->isVisible());
    EXPECT_FALSE(page.GetMaterialPage()->textureTransformRow->isVisible()) << "no second set of transform rows";
    // The image can be replaced, not removed.
    ASSERT_NE(page.GetMaterialPage()->textureControl, nullptr);
    EXPECT_FALSE(page.GetMaterialPage()->textureControl->ui.btDelete->isVisible());
    const QImage shot = Grab(&page, QStringLiteral("graphic-page"));
    EXPECT_EQ(shot.size(), page.size() * page.devicePixelRatio());
    EXPECT_GE(DistinctColours(shot, shot.rect()), 3);

    // "Back": the piece is meshed again for the new side.
    ChooseComboItem(face->comboBox, 2);
    EXPECT_EQ(graphic->GetFace(), PrintTexture::kBackFace);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(TopSyncLevel(), 4);

    TypeAndCommit(opacity->spinBox, QStringLiteral("45"));
    EXPECT_NEAR(graphic->GetFabric()->GetMaterial(Material2D::kFront)->GetOpacity(), 0.45f, 1e-6f);
    TypeAndCommit(angle->spinBox, QStringLiteral("-90"));
    EXPECT_FLOAT_EQ(Image(*graphic)->m_Angle, 270.f);

    // Locked: the height follows the width, and its row shows it.
    TypeAndCommit(width->spinBox, QStringLiteral("200"));
    EXPECT_FLOAT_EQ(Image(*graphic)->m_Width, 200.f);
    EXPECT_FLOAT_EQ(Image(*graphic)->m_Height, 100.f);
    EXPECT_DOUBLE_EQ(height->spinBox->value(), 100.0);
    EXPECT_EQ(Steps(), 4);
    EXPECT_EQ(TopSyncLevel(), 0);

    // Unlocked: only the height changes.
    QTest::mouseClick(lock->checkBox, Qt::LeftButton, {}, QPoint(8, lock->checkBox->height() / 2));
    TypeAndCommit(height->spinBox, QStringLiteral("30"));
    EXPECT_FLOAT_EQ(Image(*graphic)->m_Width, 200.f);
    EXPECT_FLOAT_EQ(Image(*graphic)->m_Height, 30.f);
    EXPECT_EQ(Steps(), 6);

    editor->Undo();
    editor->Undo();
    editor->Undo();
    EXPECT_FLOAT_EQ(Image(*graphic)->m_Width, 100.f);
    EXPECT_FLOAT_EQ(Image(*graphic)->m_Height, 50.f);
    editor->Undo();
    editor->Undo();
    editor->Undo();
    EXPECT_EQ(graphic->GetFace(), PrintTexture::kFrontFace);
}

// Without an image the transformation rows hide; the print side slot writes without a step; the
// reset drops the image as one step that undo takes back.
TEST_F(GraphicPageTest, WithoutAnImageTheTransformHidesAndTheResetIsOneStep)
{
    PrintTexture* plain = Graphic({50, 50});
    PrintTexture* pictured = Graphic({200, 200}, 80.f, 40.f);
    page.SetTargetElements({plain});
    EXPECT_FALSE(page.GetTextureTransformRow()->isVisible());
    page.SetTargetElements({pictured, plain});
    EXPECT_FALSE(page.GetTextureTransformRow()->isVisible()) << "the first graphic has no image";

    page.OnRenderTypeChanged(PrintTexture::kBothFaces);
    EXPECT_EQ(plain->GetFace(), PrintTexture::kBothFaces);
    EXPECT_EQ(pictured->GetFace(), PrintTexture::kBothFaces);
    EXPECT_EQ(Steps(), 0);

    page.SetTargetElements({pictured});
    EXPECT_TRUE(page.GetTextureTransformRow()->isVisible());
    page.OnResetMaterial();
    EXPECT_EQ(Image(*pictured), nullptr);
    EXPECT_EQ(Steps(), 1);
    EXPECT_FALSE(page.GetTextureTransformRow()->isVisible());
    // Already the default: nothing to record.
    page.OnResetMaterial();
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    ASSERT_NE(Image(*pictured), nullptr);
    EXPECT_FLOAT_EQ(Image(*pictured)->m_Width, 80.f);

    page.SetTargetElements({});
    EXPECT_FALSE(page.isVisible());
}
