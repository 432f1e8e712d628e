// The general page's wind rows as a person uses them: a new wind source's values, the type chosen
// in the list, the switch clicked and the numbers typed, each edit one undo step of level 0.
#include "support/WidgetShots.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/wind/WindController.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>

using namespace Velira;
using namespace WidgetShots;

namespace WindSectionTestDetail {

class WindSectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        ShowActive(page, QSize(320, 420));
        start = UndoStackPosition(*editor);
    }
    void TearDown() override { editor->RemoveGarmentUndoRecords(); }
    int Steps() const { return UndoStackPosition(*editor) - start; }
    template <typename C>
    C* Row(const QString& caption)
    {
        for (QWidget* widget : page.findChildren<QWidget*>())
            if (auto* control = dynamic_cast<C*>(widget); control != nullptr && control->label->text() == caption)
                return control;
        return nullptr;
    }
    VLDoubleSpinboxT<WindController, float>* Number(const char* caption)
    {
        return Row<VLDoubleSpinboxT<WindController, float>>(QLatin1String(caption));
    }

    PatternEditor* editor = nullptr;
    PropertyEditorWidget page;
    int start = 0;
};

} // namespace WindSectionTestDetail

using namespace WindSectionTestDetail;

TEST_F(WindSectionTest, ANewWindIsSwitchedShapedAndUndone)
{
    Camera camera; // made first: it comes first wherever it is selected
    WindController wind;
    page.SetTargetElements({&wind});
    EXPECT_TRUE(page.windSection->isVisible());
    auto* active = Row<VLCheckboxT<WindController, bool>>(QStringLiteral("Activate"));
    auto* type = Row<VLComboBoxT<WindController, int>>(QStringLiteral("Type"));
    ASSERT_TRUE(active && type);
    EXPECT_EQ(active->checkBox->text(), QStringLiteral("Off"));
    EXPECT_EQ(type->comboBox->currentText(), QStringLiteral("Planar"));
    const struct
    {
        const char* caption;
        const char* shown;
        double maximum;
    } numbers[] = {{"Strength", "1000.00", 1e9},
                   {"Decay [0 ~ 100]", "0.00", 100.0},
                   {"Frequency (sec)", "0.00", 100000.0},
                   {"Turbulence [0 ~ 100]", "30.00", 100.0}};
    for (const auto& n : numbers) {
        auto* row = Number(n.caption);
        ASSERT_NE(row, nullptr) << n.caption;
        EXPECT_EQ(row->spinBox->text(), QLatin1String(n.shown)) << n.caption;
        EXPECT_DOUBLE_EQ(row->spinBox->maximum(), n.maximum) << n.caption;
    }
    Grab(&page, QStringLiteral("property-editor-wind"));

    QTest::mouseClick(active->checkBox, Qt::LeftButton, {}, QPoint(8, active->checkBox->height() / 2));
    EXPECT_TRUE(wind.IsActivated());
    ChooseComboItem(type->comboBox, 0);
    EXPECT_FALSE(wind.planar);
    TypeAndCommit(Number("Strength")->spinBox, QStringLiteral("-250"));
    EXPECT_FLOAT_EQ(wind.GetStrength(), -250.f);
    TypeAndCommit(Number("Turbulence [0 ~ 100]")->spinBox, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(wind.GetTurbulence(), 0.f);
    EXPECT_EQ(Steps(), 4);
    EXPECT_EQ(editor->GetSyncLevel(false, UndoStackPosition(*editor)), 0);

    editor->Undo();
    EXPECT_FLOAT_EQ(wind.GetTurbulence(), 30.f);
    editor->Undo();
    editor->Undo();
    EXPECT_TRUE(wind.planar);
    editor->Undo();
    EXPECT_FALSE(wind.IsActivated());
    editor->Redo();
    EXPECT_TRUE(wind.IsActivated());

    // A stored decay beyond the row's range shows clamped and stays as stored.
    wind.SetDecay(150.f);
    page.SetTargetElements({&wind});
    EXPECT_DOUBLE_EQ(Number("Decay [0 ~ 100]")->spinBox->value(), 100.0);
    EXPECT_FLOAT_EQ(wind.GetDecay(), 150.f);

    // A camera first hides the section although the wind is selected.
    page.SetTargetElements({&wind, &camera});
    EXPECT_FALSE(page.windSection->isVisible());
    EXPECT_TRUE(page.cameraSection->isVisible());
}
