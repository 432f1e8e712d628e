// The material sub-page's slots as the program reaches them: by name through the meta-object (the
// desaturation and map options) and from its own rows (a new normal map, the normal-map intensity).
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "FabricPageFixture.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>

using namespace Velira;

namespace MaterialPageSlotsTestDetail {

class MaterialPageSlots : public FabricPageFixture
{
protected:
    // Every test calls Show first and then takes this pointer. The index 0 picks the first
    // material of the shown fabric.
    PageMaterial* Front() const { return page->GetMaterialPage(0); }
};

} // namespace MaterialPageSlotsTestDetail

using namespace MaterialPageSlotsTestDetail;

TEST_F(MaterialPageSlots, DesaturationByNameSwitchesTheShadowRowsAndTellsOnlyWhenRelaying)
{
    Show({AddSelectedFabric("Satin")});
    PageMaterial* front = Front();
    ASSERT_NE(front->shadowIntensityRow, nullptr);
    QSignalSpy changes(front, &PageMaterial::PropertyChange);
    struct Case
    {
        bool relaying;
        bool desaturated;
        int told;
    };
    // The order of the cases counts. ConnectChangeSignals(true) is never taken back, so both
    // silent cases have to run before the relaying one. The last case turns desaturation off after
    // the second turned it on, so the rows really have to change there.
    for (const Case c : {Case{false, false, 0}, Case{false, true, 0}, Case{true, false, 1}}) {
        SCOPED_TRACE(testing::Message() << c.relaying << c.desaturated);
        if (c.relaying)
            front->ConnectChangeSignals(true);
        // Drops the signals of the earlier cases, so that told counts this call alone.
        changes.clear();
        // The slot is looked up by its text at run time. If its name or its bool argument changes,
        // the code still compiles and invokeMethod returns false here.
        ASSERT_TRUE(QMetaObject::invokeMethod(front, "OnDesaturationTriggered", Q_ARG(bool, c.desaturated)));
        EXPECT_EQ(front->shadowIntensityRow->isEnabled(), c.desaturated);
        EXPECT_EQ(front->shadowBrightnessRow->isEnabled(), c.desaturated);
        EXPECT_EQ(changes.count(), c.told);
    }
}

TEST_F(MaterialPageSlots, MapOptionsAndTheIntensityBindThePageAgain)
{
    Fabric* fabric = AddSelectedFabric("Denim");
    Show({fabric});
    PageMaterial* front = Front();
    QSpinBox* shadow = front->shadowIntensityControl->spinBox;
    // Runs through 10, 15, 20 and 25, so each round writes a number the spin box does not show
    // yet.
    int value = 10;
    // The empty string is no slot name: it marks the last round, which goes through the intensity
    // slider's signal instead.
    for (const char* slot : {"OnBumpModeTriggered", "OnNormalMapTriggered", "OnNormalMapImageTriggered", ""}) {
        SCOPED_TRACE(*slot != '\0' ? slot : "intensity slider");
        // Changed behind the page's back: only binding again shows it.
        fabric->GetMaterial(0)->SetShadowIntensity(value);
        // Proves that the page still shows the old number. Without this check the comparison after
        // the call could pass although nothing was bound again.
        ASSERT_NE(shadow->value(), value);
        if (*slot != '\0')
            ASSERT_TRUE(QMetaObject::invokeMethod(front, slot, Q_ARG(bool, true)));
        else
            emit front->intensityControl->SliderChanged();
        EXPECT_EQ(shadow->value(), value);
        value += 5;
    }
}

TEST_F(MaterialPageSlots, ANewNormalMapOpensItsRowEvenAfterTheUserClosedIt)
{
    Show({AddSelectedFabric("Satin")});
    PageMaterial* front = Front();
    VLPropertyItem* row = front->normalMapRow;
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->HasSubItems());
    row->ShowSubItem(false);
    // isVisibleTo(row) looks at the frame relative to its row, so a closed section further up
    // would not change the answer.
    ASSERT_FALSE(row->ui.childFrame->isVisibleTo(row));
    emit front->normalMapControl->TextureChanged();
    EXPECT_TRUE(row->ui.childFrame->isVisibleTo(row));
}
