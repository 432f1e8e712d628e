// The Graphic Options page of the preferences dialog: shadows, shader drawing and normal maps are
// stored and take effect at once; vertex buffers and the anti-aliasing count are stored for the
// next start, which the page says.
#include "ui/dialogs/DialogPreference.h"

#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/View2DBase.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/library/Library.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogGraphicOption.h"
#include "ui/dialogs/DialogHost.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>

#include <vector>

namespace Velira {

namespace detail_preference_graphics {

QSettings GraphicStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Graphic Option"));
}

// Booleans are kept as the texts "true" and "false".
bool StoredTrue(const QSettings& store, const char* key)
{
    return store.value(QLatin1String(key)).toString() == QLatin1String("true");
}

void RestartNotice()
{
    ShowMessage(QCoreApplication::translate("DialogPreference",
                                            "The program must be restarted for the changes to take effect."));
}

} // namespace detail_preference_graphics

using namespace detail_preference_graphics;

void DialogPreference::LoadGraphicOptions()
{
    GraphicOptions& options = GraphicOptions::Get();
    const QSettings store = GraphicStore();
    const auto load = [&store](QCheckBox* box, const char* key, bool current) {
        box->setChecked(store.contains(QLatin1String(key)) ? StoredTrue(store, key) : current);
    };
    load(ViewShadow, "viewShadow", options.viewShadow);
    load(UseShader, "useShader", options.useShader);
    load(UseVBOs, "UseVBOs", options.useVBOs);
    if (store.contains(QStringLiteral("useNormalBump")))
        UseNormalBump->setChecked(StoredTrue(store, "useNormalBump"));
    int id = DialogGraphicOption::SamplesToButtonId(options.samples);
    if (store.contains(QStringLiteral("samples"))) {
        id = store.value(QStringLiteral("samples")).toInt();
        if (id < 0 || id > 5)
            id = 0;
    }
    antiAliasingGroup->button(id)->setChecked(true);
    OnUseShader();
    options.viewShadow = ViewShadow->isChecked();
    options.useShader = UseShader->isChecked();
    options.useNormalBump = UseNormalBump->isChecked();
}

void DialogPreference::ApplyGraphicsCapabilities()
{
    GraphicOptions& options = GraphicOptions::Get();
    const struct
    {
        bool supported;
        bool& flag;
        QCheckBox* box;
    } features[] = {
        {Library::IsShaderSupported(), options.useShader, UseShader},
        {Library::IsShadowMapSupported(), options.viewShadow, ViewShadow},
        {Library::IsNormalMapSupported(), options.useNormalBump, UseNormalBump},
        {Library::IsVertexBufferSupported(), options.useVBOs, UseVBOs},
    };
    // The page's slots are not connected yet: the unticked box leaves the stored choice as it was,
    // for a later start on a device that has the feature.
    for (const auto& feature : features) {
        if (feature.supported)
            continue;
        feature.flag = false;
        feature.box->setChecked(false);
        feature.box->setEnabled(false);
    }
    // Shadows and normal maps follow the shader box as it now stands.
    OnUseShader();
}

void DialogPreference::OnRegistryAntiAliasing(int id)
{
    GraphicStore().setValue(QStringLiteral("samples"), id);
    RestartNotice();
}

void DialogPreference::OnRegistryViewShadow(int state)
{
    const bool on = state == Qt::Checked;
    GraphicStore().setValue(QStringLiteral("viewShadow"), on);
    GraphicOptions::Get().viewShadow = on;
    RefreshViewsAfterGraphicChange();
}

void DialogPreference::OnRegistryUseShader(int state)
{
    GraphicOptions& options = GraphicOptions::Get();
    {
        QSettings store = GraphicStore();
        if (state == Qt::Checked) {
            store.setValue(QStringLiteral("useShader"), true);
            options.useShader = true;
            // Shadows and normal maps come back as they were stored. A choice never stored (the
            // start-up options box was cancelled) is the one the box shows, which loading took from
            // the options in force: else the box would read "on" over a view drawn without it.
            const auto restored = [&store](const char* key, const QCheckBox* box) {
                return store.contains(QLatin1String(key)) ? StoredTrue(store, key) : box->isChecked();
            };
            options.viewShadow = Library::IsShadowMapSupported() && restored("viewShadow", ViewShadow);
            options.useNormalBump = Library::IsNormalMapSupported() && restored("useNormalBump", UseNormalBump);
        } else {
            store.setValue(QStringLiteral("useShader"), false);
            options.useShader = false;
            options.viewShadow = false;
            options.useNormalBump = false;
        }
    }
    RefreshViewsAfterGraphicChange();
}

void DialogPreference::OnRegistryUseVBOs(int state)
{
    GraphicStore().setValue(QStringLiteral("UseVBOs"), state == Qt::Checked);
    RestartNotice();
}

void DialogPreference::OnRegistryUseNormalBump(int state)
{
    const bool on = state == Qt::Checked;
    GraphicStore().setValue(QStringLiteral("useNormalBump"), on);
    GraphicOptions::Get().useNormalBump = on;
    RefreshViewsAfterGraphicChange();
}

void DialogPreference::OnUseShader()
{
    // A feature the graphics device lacks stays off whatever the shader box says.
    const bool shader = UseShader->isChecked();
    ViewShadow->setEnabled(shader && Library::IsShadowMapSupported());
    UseNormalBump->setEnabled(shader && Library::IsNormalMapSupported());
}

void DialogPreference::RefreshViewsAfterGraphicChange()
{
    auto* host = dynamic_cast<DialogHost*>(mainWindow);
    if (host == nullptr)
        return;
    std::vector<SelectedElement> selection;
    Library::CollectSelectedElements(selection);
    std::vector<Element*> elements;
    for (const SelectedElement& record : selection)
        if (Element* element = ElementIdMap::Find(record.elementId))
            elements.push_back(element);
    // The material and stitch pages show some rows only with shader drawing and normal maps.
    if (!elements.empty())
        host->ShowPropertiesForElements(elements);
    MainFrameBase* frame = host->Frame();
    if (frame == nullptr)
        return;
    if (View2DBase* view2D = frame->GetView2D())
        view2D->Redraw();
    if (View3DBase* view3D = frame->GetView3D())
        view3D->Redraw(false);
}

} // namespace Velira
