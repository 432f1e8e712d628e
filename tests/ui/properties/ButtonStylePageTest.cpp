// The button and buttonhole style pages as a person uses them: the rows of each kind, the size in
// the display unit the page was built with and the bind position typed in, each one undo step over
// every selected style that gives each style its own value back. Real mouse and key events;
// screenshots checked.
#include "support/ImageShots.h"
#include "support/WidgetShots.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/properties/ButtonStylePropertyWidget.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLSpinSliderT.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

#include <memory>

using namespace Velira;
using namespace WidgetShots;

namespace ButtonStylePageTestDetail {

// The controls are templates without a meta-object of their own: found by a cast.
template <typename C>
C* Find(QWidget* in)
{
    // Goes through the descendants and returns the first one of exactly the wanted template type,
    // or null. As value type and style type are both part of it, a size row is never taken for a
    // bind row.
    for (QWidget* child : in->findChildren<QWidget*>())
        if (auto* control = dynamic_cast<C*>(child))
            return control;
    return nullptr;
}

// Works on styles that are added to the library, and counts undo steps from the position found in
// SetUp. The display unit is global: it is set to millimetres (4) here and put back afterwards.
class ButtonStylePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        savedUnit = Library::GetState().lengthUnit;
        Library::GetState().lengthUnit = 4;
        Library::DeselectAll();
        start = UndoStackPosition(*editor);
    }
    void TearDown() override
    {
        // The page is destroyed before the selection and the undo records are cleared, so it can't
        // react to either while it still has styles as targets.
        page.reset();
        Library::DeselectAll();
        editor->RemoveGarmentUndoRecords();
        Library::GetState().lengthUnit = savedUnit;
    }
    // Creates a style and hands it to the library. The caller keeps a plain pointer for its checks
    // and doesn't delete it. The size is in millimetres, whatever the display unit.
    template <typename Style>
    Style* Add(const char* name, float size)
    {
        auto* style = new Style;
        style->name = QLatin1String(name);
        style->size = size;
        // The branch is chosen at compile time, because each library call takes its own style type
        // and the other one wouldn't compile. Any type but ButtonHeadStyle is added as a
        // buttonhole style.
        if constexpr (std::is_same_v<Style, ButtonHeadStyle>)
            Library::AddButtonStyle(style, false);
        else
            Library::AddButtonHoleStyle(style, false);
        return style;
    }
    // Any change of the display unit must be made before this call, as the new page takes its size
    // caption from it.
    void Show(bool buttons, const std::vector<Element*>& styles)
    {
        page = std::make_unique<ButtonStylePropertyWidget>(nullptr, buttons);
        page->setStyleSheet(VeliraRuzivodi::PropertyPageStyleSheet());
        ShowActive(*page, QSize(320, 420));
        page->SetTargetElements(styles);
    }
    int Steps() const { return UndoStackPosition(*editor) - start; }

    PatternEditor* editor = nullptr;
    ThemeColours theme{kNormal.name(), kError.name(), kReadOnly.name()};
    std::uint32_t savedUnit = 4;
    std::unique_ptr<ButtonStylePropertyWidget> page;
    int start = 0;
};

} // namespace ButtonStylePageTestDetail

using namespace ButtonStylePageTestDetail;

TEST_F(ButtonStylePage, ASizeInCentimetresIsOneStepOverEveryStyle)
{
    // Unit 3 is centimetres. It replaces the fixture's millimetres before Show() builds the page.
    Library::GetState().lengthUnit = 3;
    auto* small = Add<ButtonHeadStyle>("Small", 25.f);
    auto* large = Add<ButtonHeadStyle>("Large", 40.f);
    Show(true, {small, large});
    using BindRow = VLSpinSliderT<ButtonHoleStyle, float>;
    EXPECT_EQ(Find<BindRow>(page.get()), nullptr) << "buttons bind nowhere";
    auto* size = Find<VLDoubleSpinboxT<ButtonHeadStyle, float>>(page.get());
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->label->text(), QStringLiteral("Size (cm)"));
    EXPECT_DOUBLE_EQ(size->spinBox->value(), 2.5) << "the first style's 25 mm";
    {
        const QImage shot = Grab(page.get(), QStringLiteral("button-style-page"));
        EXPECT_GT(PixelsNear(shot, AreaIn(page.get(), size->label), kError, 40), 5)
            << "differing sizes mark the caption";
    }
    // 3 cm is stored as 30 mm in both styles. They held 25 and 40, so the one undo below must give
    // back two different sizes.
    TypeAndCommit(size->spinBox, QStringLiteral("3"));
    EXPECT_FLOAT_EQ(small->size, 30.f);
    EXPECT_FLOAT_EQ(large->size, 30.f);
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_FLOAT_EQ(small->size, 25.f);
    EXPECT_FLOAT_EQ(large->size, 40.f);

    page->SetTargetElements({});
    EXPECT_FALSE(page->isVisible()) << "nothing selected hides the page";
}

TEST_F(ButtonStylePage, ABindPositionIsOneStepOverEveryButtonholeStyle)
{
    // This style keeps its default bind position, which the checks below expect to be 50, while
    // the other is set to 30.
    auto* a = Add<ButtonHoleStyle>("Slit", 12.f);
    auto* b = Add<ButtonHoleStyle>("Keyhole", 12.f);
    b->bindPosition = 30.f;
    Show(false, {a, b});
    auto* bind = Find<VLSpinSliderT<ButtonHoleStyle, float>>(page.get());
    ASSERT_NE(bind, nullptr);
    EXPECT_EQ(bind->spinBox->maximum(), 100);
    EXPECT_EQ(bind->hSlider->pageStep(), 10);
    // The style with the lower id supplies the shown value, so the expectation is worked out from
    // the ids and not from the order in which the styles were passed.
    EXPECT_EQ(bind->spinBox->value(), a->id < b->id ? 50 : 30);
    TypeAndCommit(bind->spinBox, QStringLiteral("70"));
    EXPECT_FLOAT_EQ(a->GetBindPosition(), 70.f);
    EXPECT_FLOAT_EQ(b->GetBindPosition(), 70.f);
    EXPECT_EQ(Steps(), 1);
    editor->Undo();
    EXPECT_FLOAT_EQ(a->GetBindPosition(), 50.f);
    EXPECT_FLOAT_EQ(b->GetBindPosition(), 30.f);
    // Looked up by its object name and only checked for being there; it isn't pressed.
    EXPECT_NE(page->findChild<QPushButton*>(QStringLiteral("btnStyleOpen")), nullptr);
    EXPECT_FALSE(page->GetMaterialPage()->textureRow->isEnabled()) << "a buttonhole's picture is its style file's";
}
