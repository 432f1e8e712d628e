// The general page's light rows as a person uses them: the light's kind and place as text, its
// camera switch, and its colours previewed in the colour dialog, cancelled or accepted for every
// selected light as one undo step. Driven with real mouse events; the screenshot is checked.
#include "support/WidgetShots.h"

#include "engine/editor/PatternEditor.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/light/Light.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/VLCheckboxT.h"
#include "ui/properties/VLEditColorT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/widgets/VLPropertyItem.h"

#include "PropertyTestSupport.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <type_traits>

using namespace Velira;
using namespace WidgetShots;

namespace LightSectionTestDetail {

vec4 Rgb(float r, float g, float b)
{
    return vec4(r, g, b, 1.0f);
}

class LightSectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        ShowActive(page, QSize(320, 520));
        start = UndoStackPosition(*editor);
    }
    void TearDown() override { editor->RemoveGarmentUndoRecords(); }
    int Steps() const { return UndoStackPosition(*editor) - start; }
    // The row of class C whose caption reads `caption`.
    template <typename C>
    C* Row(const char* caption)
    {
        for (QWidget* widget : page.findChildren<QWidget*>()) {
            auto* control = dynamic_cast<C*>(widget);
            if (control == nullptr)
                continue;
            const QLabel* label = nullptr;
            if constexpr (std::is_base_of_v<VLEditor, C>)
                label = control->ui.label;
            else if constexpr (std::is_base_of_v<Velira::VLEditColor, C>)
                label = control->ui.lbColorName;
            else
                label = control->label;
            if (label->text() == QLatin1String(caption))
                return control;
        }
        return nullptr;
    }
    QString Text(const char* caption) { return Row<VLEditorT<Light, QString>>(caption)->ui.lineEdit->text(); }
    VLEditColorT<Light>* Swatch(const char* caption) { return Row<VLEditColorT<Light>>(caption); }

    PatternEditor* editor = nullptr;
    PropertyEditorWidget page;
    int start = 0;
};

} // namespace LightSectionTestDetail

using namespace LightSectionTestDetail;

TEST_F(LightSectionTest, TheRowsShowTheFirstLightsKindAndPlace)
{
    // The page sorts its targets by age: the camera comes first wherever it is selected, then the sun.
    Camera camera;
    Light sun(vec4(0.707f, 0.707f, 0.0f, 0.0f), Rgb(0.2f, 0.2f, 0.2f), Rgb(0.8f, 0.8f, 0.8f), Rgb(1, 1, 1), true,
              false);
    Light lamp(vec4(10.4f, 20.0f, -5.0f, 1.0f), Rgb(0.5f, 0.5f, 0.5f), Rgb(0.5f, 0.5f, 0.5f), Rgb(0.5f, 0.5f, 0.5f),
               false, false);
    // As a light turned with the gizmo and turned back by undo is left: a crumb off its axes.
    Light turnedBack(vec4(-0.0001f, 0.0f, 1.0f, 0.0f), Rgb(0.2f, 0.2f, 0.2f), Rgb(0.8f, 0.8f, 0.8f), Rgb(1, 1, 1),
                     false, false);

    const struct
    {
        std::vector<Element*> targets;
        bool shown;
        const char* type;
        const char* position;
        bool attached;
    } cases[] = {{{&sun}, true, "Directional Light", "1, 1, 0", true},
                 {{&lamp}, true, "Point Light", "10, 20, -5", false},
                 {{&lamp, &sun}, true, "Directional Light", "1, 1, 0", true},
                 {{&turnedBack}, true, "Directional Light", "0, 0, 1", false},
                 {{&sun, &camera}, false, nullptr, nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type != nullptr ? c.type : "camera first");
        page.SetTargetElements(c.targets);
        EXPECT_EQ(page.lightSection->isVisible(), c.shown);
        EXPECT_EQ(page.matrixSection->isVisible(), true) << "a light is placed like any transformer";
        if (!c.shown)
            continue;
        EXPECT_EQ(Text("Light Type"), QLatin1String(c.type));
        EXPECT_EQ(Text("Position/Direction"), QLatin1String(c.position));
        EXPECT_EQ((Row<VLCheckboxT<Light, bool>>("Attached On Camera")->checkBox->isChecked()), c.attached);
    }

    // A typed text is no edit of the light, and the row shows the light's type again as soon as
    // the edit is finished.
    page.SetTargetElements({&lamp});
    QLineEdit* type = Row<VLEditorT<Light, QString>>("Light Type")->ui.lineEdit;
    QTest::mouseDClick(type, Qt::LeftButton);
    type->selectAll();
    QTest::keyClicks(type, QStringLiteral("Spot"));
    QTest::keyClick(type, Qt::Key_Return);
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(Text("Light Type"), QStringLiteral("Point Light"));
    page.SetTargetElements({&lamp});
    EXPECT_EQ(Text("Light Type"), QStringLiteral("Point Light"));

    // The camera box shows the light's flag and takes no click: no tick that the light would not
    // follow, and no step to undo.
    for (Light* light : {&lamp, &sun}) {
        SCOPED_TRACE(light == &sun ? "on the camera" : "in the world");
        page.SetTargetElements({light});
        QCheckBox* attached = Row<VLCheckboxT<Light, bool>>("Attached On Camera")->checkBox;
        const bool flag = light->IsAttachedToCamera();
        QTest::mouseClick(attached, Qt::LeftButton, {}, QPoint(8, attached->height() / 2));
        EXPECT_EQ(attached->isChecked(), flag) << "the box flipped";
        EXPECT_EQ(light->IsAttachedToCamera(), flag);
        EXPECT_EQ(Steps(), 0);
    }
}

TEST_F(LightSectionTest, AColourIsPreviewedOnEveryLightAndUndoneToEachOwn)
{
    Light first(vec4(0, 0, 1, 0), Rgb(0.2f, 0.2f, 0.2f), Rgb(0.8f, 0.8f, 0.8f), Rgb(1.0f, 0.0f, 0.0f), false, false);
    Light second(vec4(0, 0, 1, 0), Rgb(0.1f, 0.1f, 0.1f), Rgb(0.6f, 0.6f, 0.6f), Rgb(0.0f, 0.0f, 1.0f), false, false);
    page.SetTargetElements({&first, &second});
    VLEditColorT<Light>* specular = Swatch("Specular Color");
    ASSERT_TRUE(specular && Swatch("Ambient Color") && Swatch("Diffuse Color"));
    EXPECT_EQ(specular->GetColor(), QColor(255, 0, 0)) << "the first light's colour";
    EXPECT_EQ(Swatch("Diffuse Color")->GetColor(), QColor(204, 204, 204)) << "0.8 x 255 truncated";

    auto read = [&] { return std::vector<QColor>{first.GetSpecularColor(), second.GetSpecularColor()}; };
    const std::vector<QColor> before = read();
    std::vector<std::vector<QColor>> seen;
    const QColor green(0, 180, 0), grey(90, 90, 90);
    RunColourDialog(specular, {green, grey}, false, &seen, read);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::vector<QColor>{green, green})) << "a preview reaches every light at once";
    EXPECT_EQ(seen[1], (std::vector<QColor>{grey, grey}));
    EXPECT_EQ(read(), before) << "cancel gives each light its own colour back";
    EXPECT_EQ(Steps(), 0);

    seen.clear();
    RunColourDialog(specular, {grey, green}, true, &seen, read);
    EXPECT_EQ(read(), (std::vector<QColor>{green, green}));
    EXPECT_FLOAT_EQ(first.specular.w, 1.0f);
    EXPECT_EQ(first.GetDiffuseColor(), QColor(204, 204, 204)) << "only the specular colour changes";
    EXPECT_EQ(second.GetAmbientColor(), QColor(25, 25, 25));
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(editor->GetSyncLevel(false, UndoStackPosition(*editor)), 0);

    const QImage shot = Grab(&page, QStringLiteral("property-editor-light"));
    ASSERT_EQ(shot.size(), page.size());
    const QRect swatch = AreaIn(&page, specular->ui.lbNormal);
    EXPECT_EQ(QColor(shot.pixel(swatch.center())), green) << "the swatch shows the chosen colour";

    editor->Undo();
    EXPECT_EQ(read(), before) << "undo gives each light its own colour from before the dialog";
    editor->Redo();
    EXPECT_EQ(read(), (std::vector<QColor>{green, green}));
}
