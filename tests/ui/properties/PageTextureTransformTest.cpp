// The texture transformation page as a person uses it: the angle and repeat size of a fabric
// face's base texture typed in the display unit, the aspect lock keeping the ratio with the partner
// row showing the new size at once, a refused 0, the back face falling back to the front, and the
// map rows built and shown by the graphic options. Driven with real mouse and key events; the
// screenshot is checked.
#include "support/WidgetShots.h"

#include "engine/core/VersionInfo.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/wiring/EngineWiring.h"
#include "support/RecordingMessageBoxService.h"
#include "ui/properties/PageTextureTransform.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>

using namespace Velira;
using namespace WidgetShots;

namespace PageTextureTransformTestDetail {

// The texture of a map type on a face material, with a repeat of width x height millimetres.
Texture* AddSizedTexture(Material& material, int textureType, float width, float height)
{
    // The texture goes to the material library and to the material as the same raw pointer, which
    // is also returned so a test can read the stored sizes and angle after an edit. The type is
    // set before SetTexture, so the material receives a texture that already says which map it is.
    auto* texture = new Texture(QString(), QString());
    IMaterialLibrary::Get().AddTexture(texture);
    texture->m_Type = textureType;
    texture->m_Width = width;
    texture->m_Height = height;
    material.SetTexture(texture);
    return texture;
}

// The stored graphic option "useShader" and the options record, as the test sets them, for its
// lifetime.
class ShaderOption
{
public:
    // The whole options record is copied in the initialiser list, before the body changes it. A
    // null stored removes the key, which is a different case from storing "false": the last test
    // expects map rows without the key and none with "false".
    ShaderOption(const char* stored, bool useShader, bool useNormalBump) : saved(GraphicOptions::Get())
    {
        QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("Graphic Option"));
        if (stored != nullptr)
            store.setValue(QStringLiteral("useShader"), QLatin1String(stored));
        else
            store.remove(QStringLiteral("useShader"));
        // The live record is set apart from the stored key, so a test can make them disagree, for
        // example stored "false" with useShader true.
        GraphicOptions::Get().useShader = useShader;
        GraphicOptions::Get().useNormalBump = useNormalBump;
    }
    ~ShaderOption()
    {
        QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Graphic Option"))
            .remove(QStringLiteral("useShader"));
        GraphicOptions::Get() = saved;
    }
    // A copy would run the destructor twice, removing the key and writing the record back while
    // the other object still counts on its own settings.
    ShaderOption(const ShaderOption&) = delete;
    ShaderOption& operator=(const ShaderOption&) = delete;

private:
    GraphicOptions saved;
};

// Each test gets a fresh fabric whose front face carries a 200 x 100 mm base texture. Edits are
// checked on that texture directly, and undo steps are counted from the end of the set-up.
class TexturePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        // The display unit is library-wide state that outlives the test, so it is kept here and
        // put back in TearDown.
        savedUnit = Library::GetState().lengthUnit;
        front = fabric.GetMaterial(Material2D::kFront);
        ASSERT_NE(front, nullptr);
        base = AddSizedTexture(*front, Texture::kBaseTexture, 200.f, 100.f);
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        Library::GetState().lengthUnit = savedUnit;
        // TearDown runs before the fixture's members are destroyed, so the undo records go while
        // fabric still exists.
        editor->RemoveGarmentUndoRecords();
    }

    // Builds the page for one face, waits until its window is active so that key events reach it,
    // and only then hands it the fabric. Tests set the unit and the shader options before calling
    // this. The wait uses EXPECT because ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<PageTextureTransform> Show(int face)
    {
        auto page = std::make_unique<PageTextureTransform>(nullptr, face);
        page->resize(300, 420);
        page->move(60, 60);
        page->show();
        page->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(page.get()));
        page->SetTargetElements({&fabric});
        return page;
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }
    // Clicks near the left end of the line edit for focus, selects the old text with Ctrl+A so the
    // typed text replaces it, and commits with Return. Without the selection the digits would be
    // mixed into the number already shown.
    static void Type(QDoubleSpinBox* box, const QString& text)
    {
        QLineEdit* edit = box->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    PatternEditor* editor = nullptr;
    std::uint32_t savedUnit = 4;
    Fabric fabric;
    Material* front = nullptr;
    Texture* base = nullptr;
    int start = 0;
};

} // namespace PageTextureTransformTestDetail

using namespace PageTextureTransformTestDetail;

TEST_F(TexturePage, SizesShowInTheDisplayUnitAndTheLockKeepsTheRatioInBothRows)
{
    // Declared before the page, so it is destroyed after it and the options hold for the page's
    // whole life.
    ShaderOption shader(nullptr, false, false);
    Library::GetState().lengthUnit = 3; // centimetres
    std::unique_ptr<PageTextureTransform> page = Show(Material2D::kFront);
    auto* width = page->GetWidthControl(0);
    auto* height = page->GetHeightControl(0);
    EXPECT_EQ(width->label->text(), QStringLiteral("Width (cm)"));
    EXPECT_EQ(height->label->text(), QStringLiteral("Height (cm)"));
    // 200 mm divided by 10 reads 20.00 cm. Loading the values must not record an undo step, which
    // the check for 0 steps confirms.
    EXPECT_EQ(width->spinBox->text(), QStringLiteral("20.00"));
    EXPECT_EQ(height->spinBox->text(), QStringLiteral("10.00"));
    EXPECT_EQ(Steps(), 0);

    // Unlocked: a width of 30 cm is 300 mm; the height stays.
    Type(width->spinBox, QStringLiteral("30"));
    EXPECT_FLOAT_EQ(base->m_Width, 300.f);
    EXPECT_FLOAT_EQ(base->m_Height, 100.f);
    EXPECT_EQ(Steps(), 1);

    // The lock is a click on its box, one step of its own.
    QCheckBox* lock = page->GetAspectLockControl()->checkBox;
    // The click lands 6 pixels from the left edge, on the indicator. A check box reacts only
    // within its indicator and text, so the default click in the centre of a wide box could miss.
    QTest::mouseClick(lock, Qt::LeftButton, {}, QPoint(6, lock->height() / 2));
    EXPECT_TRUE(static_cast<FaceMaterial*>(front)->m_LockAspectRatio);
    EXPECT_EQ(Steps(), 2);

    // Locked: a new width scales the height, and the height row shows it at once.
    base->m_Width = 200.f;
    base->m_Height = 100.f;
    page->SetTargetElements({&fabric});
    // 40 cm is 400 mm, twice the old width, so the height goes from 100 to 200 mm. Typing 10 cm as
    // the height below halves both again.
    Type(width->spinBox, QStringLiteral("40"));
    EXPECT_FLOAT_EQ(base->m_Width, 400.f);
    EXPECT_FLOAT_EQ(base->m_Height, 200.f);
    EXPECT_EQ(height->spinBox->text(), QStringLiteral("20.00"));
    EXPECT_EQ(Steps(), 3);
    // And the other way round.
    Type(height->spinBox, QStringLiteral("10"));
    EXPECT_FLOAT_EQ(base->m_Height, 100.f);
    EXPECT_FLOAT_EQ(base->m_Width, 200.f);
    EXPECT_EQ(width->spinBox->text(), QStringLiteral("20.00"));

    const QImage shot = Grab(page.get(), QStringLiteral("texture-transform-page"));
    ASSERT_EQ(shot.size(), page->size());
    // More than two colours in the area means that the row really was drawn, since an empty area
    // would be flat.
    EXPECT_GT(DistinctColours(shot, AreaIn(page.get(), width)), 2);
    EXPECT_GT(DistinctColours(shot, AreaIn(page.get(), page->GetAspectLockControl())), 1);

    // Undo takes back the locked edit of both sizes.
    editor->Undo();
    EXPECT_FLOAT_EQ(base->m_Width, 400.f);
    EXPECT_FLOAT_EQ(base->m_Height, 200.f);
}

TEST_F(TexturePage, AnglesAreBroughtIntoOneTurnAndAZeroSizeIsRefused)
{
    ShaderOption shader(nullptr, false, false);
    std::unique_ptr<PageTextureTransform> page = Show(Material2D::kFront);
    auto* angle = page->GetAngleControl(0);
    struct Case
    {
        const char* typed;
        float stored;
    };
    // Angles are stored from 0 up to but not including 360: -90 becomes 270, both 360 and -360
    // become 0, and 45.5 stays. The cases run in turn on one page, so -360 is typed while 0 is
    // already stored.
    for (const Case& c : {Case{"-90", 270.f}, Case{"360", 0.f}, Case{"-360", 0.f}, Case{"45.5", 45.5f}}) {
        SCOPED_TRACE(c.typed);
        Type(angle->spinBox, QLatin1String(c.typed));
        EXPECT_FLOAT_EQ(base->m_Angle, c.stored);
        EXPECT_EQ(angle->spinBox->value(), double(c.stored)) << "the box shows the angle as stored";
    }

    // Has to exist before the 0 is typed, so that the refusal is recorded.
    VeliraTest::RecordingMessageBoxService boxes;
    // The angle cases have already added steps, so the refused edit is measured from here and not
    // from 0.
    const int before = Steps();
    Type(page->GetWidthControl(0)->spinBox, QStringLiteral("0"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Input a value higher than 0."));
    EXPECT_FLOAT_EQ(base->m_Width, 200.f);
    EXPECT_EQ(page->GetWidthControl(0)->spinBox->value(), 200.0) << "the box goes back";
    EXPECT_EQ(Steps(), before);
}

TEST_F(TexturePage, TheBackFaceWithoutAMaterialOfItsOwnEditsTheFront)
{
    ShaderOption shader(nullptr, false, false);
    ASSERT_FALSE(fabric.useBackFace);
    std::unique_ptr<PageTextureTransform> page = Show(Material2D::kBack);
    // No unit is set in this test, so 200.0 relies on the library showing millimetres. The page
    // was opened for the back face, yet reads and writes the front's base texture.
    EXPECT_EQ(page->GetWidthControl(0)->spinBox->value(), 200.0);
    Type(page->GetWidthControl(0)->spinBox, QStringLiteral("250"));
    EXPECT_FLOAT_EQ(base->m_Width, 250.f);
}

TEST_F(TexturePage, MapRowsAreBuiltUnlessTheShaderIsStoredOffAndShownOnlyWithShaderAndNormalMaps)
{
    Texture* normal = AddSizedTexture(*front, Texture::kNormalMap, 30.f, 60.f);
    {
        // Each block ends its option before the next is made, so every saved copy is taken from
        // the restored record.
        ShaderOption shader("false", true, true);
        std::unique_ptr<PageTextureTransform> page = Show(Material2D::kFront);
        EXPECT_FALSE(page->HasMapRows());
        EXPECT_EQ(page->GetRegisteredControls().size(), 4u) << "angle, width, height and the lock";
        // Controls of rows that were not built are null, so HasMapRows has to be true before they
        // are used.
        EXPECT_EQ(page->GetAngleControl(1), nullptr);
    }
    {
        ShaderOption shader("true", true, false);
        std::unique_ptr<PageTextureTransform> page = Show(Material2D::kFront);
        ASSERT_TRUE(page->HasMapRows());
        // The four base controls plus angle, width and height for each of the two maps, 4 + 2 x 3
        // = 10.
        EXPECT_EQ(page->GetRegisteredControls().size(), 10u);
        EXPECT_FALSE(page->GetWidthControl(1)->isVisible()) << "built, but hidden without normal maps";
        // Changing the live record does not show the rows by itself; their visibility is worked
        // out again when the targets are set.
        GraphicOptions::Get().useNormalBump = true;
        page->SetTargetElements({&fabric});
        EXPECT_TRUE(page->GetWidthControl(1)->isVisible());
        EXPECT_TRUE(page->GetWidthControl(2)->isVisible());
        EXPECT_EQ(page->GetWidthControl(1)->label->text(), QStringLiteral("Normal Map Width (mm)"));
        EXPECT_EQ(page->GetHeightControl(1)->spinBox->value(), 60.0);
        EXPECT_EQ(page->GetHeightControl(2)->spinBox->value(), 1.0) << "no specular map reads 1 mm";
        Type(page->GetAngleControl(1)->spinBox, QStringLiteral("30"));
        EXPECT_FLOAT_EQ(normal->m_Angle, 30.f);
        EXPECT_FLOAT_EQ(base->m_Angle, 0.f);
        const QImage shot = Grab(page.get(), QStringLiteral("texture-transform-page-maps"));
        EXPECT_GT(DistinctColours(shot, AreaIn(page.get(), page->GetWidthControl(2))), 2);
    }
    // A missing key builds the rows; an empty selection hides the page.
    ShaderOption shader(nullptr, false, false);
    std::unique_ptr<PageTextureTransform> page = Show(Material2D::kFront);
    EXPECT_TRUE(page->HasMapRows());
    // Built and shown are separate: the rows exist here, but stay hidden because the live options
    // are off.
    EXPECT_FALSE(page->GetAngleControl(2)->isVisible());
    page->SetTargetElements({});
    EXPECT_FALSE(page->isVisible());
}
