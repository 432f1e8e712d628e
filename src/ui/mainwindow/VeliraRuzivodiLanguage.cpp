// The interface language and the refresh of textures whose files changed. The language menu is one
// exclusive group; the choice is stored for the next start, which installs its translations.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/View2DBase.h"
#include "engine/core/util/LanguageSetting.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Image.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/view/View3DBase.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"

#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QActionGroup>

#include <algorithm>

using namespace Velira;

namespace {

QSettings LanguageStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
}

void EnterLanguageChecks(QSettings& store)
{
    store.beginGroup(QStringLiteral("menu_Setting"));
    store.beginGroup(QStringLiteral("menuLanguage"));
    store.beginGroup(QStringLiteral("check"));
}

void LeaveLanguageChecks(QSettings& store)
{
    store.endGroup();
    store.endGroup();
    store.endGroup();
}

} // namespace

void VeliraRuzivodi::CreateLanguageGroup()
{
    QAction* const actions[] = {ui.actionEnglish, ui.actionKorean,  ui.actionArabic,           ui.actionChinese,
                                ui.actionJapanese, ui.actionFrench,  ui.actionRussian,          ui.actionTurkish,
                                ui.actionPortuguese_Brazil, ui.actionSpanish, ui.actionItalian, ui.actionTaiwan};
    languageGroup = new QActionGroup(this);
    languageGroup->setExclusive(true);
    // The stored choice, which start-up installed, is the one ticked.
    const QString inEffect = [] {
        ReadLanguageSetting(GetVersionInfo().GetProductFullName());
        QSettings store = LanguageStore();
        EnterLanguageChecks(store);
        return store.value(QStringLiteral("type"), QStringLiteral("English")).toString();
    }();
    for (QAction* action : actions) {
        if (action == nullptr)
            continue;
        action->setCheckable(true);
        languageGroup->addAction(action);
        action->setChecked(LanguageNameOfAction(action->objectName()).compare(inEffect, Qt::CaseInsensitive) == 0);
    }
    // Each entry is connected to OnChangeLanguage with the other menu entries; the group keeps one ticked.
}

void VeliraRuzivodi::OnChangeLanguage()
{
    // The twelve entries share this slot: the one that sent the signal is the choice.
    auto* chosen = qobject_cast<QAction*>(sender());
    if (chosen == nullptr || languageGroup == nullptr || !languageGroup->actions().contains(chosen))
        return;
    // What is in effect is what the stored ticks say, not what the menu shows.
    ReadLanguageSetting(GetVersionInfo().GetProductFullName());
    QSettings store = LanguageStore();
    EnterLanguageChecks(store);
    const QString inEffect = store.value(QStringLiteral("type")).toString();
    const QString name = LanguageNameOfAction(chosen->objectName());
    if (inEffect.compare(name, Qt::CaseInsensitive) != 0) {
        StoreLanguageChecks(store, chosen);
        ShowMessage(tr("Restart the program to apply the changes."));
    }
    LeaveLanguageChecks(store);
}

void VeliraRuzivodi::StoreLanguageChecks(QSettings& store, QAction* chosen)
{
    for (QAction* action : languageGroup->actions())
        store.setValue(action->objectName(), action == chosen ? 2 : 0);
}

void VeliraRuzivodi::OnRefreshTextures()
{
    std::vector<Image*> reloaded;
    {
        // The pictures become GL textures of the 3D window's context.
        if (view3DWidget != nullptr)
            view3DWidget->makeCurrent();
        ImageLibrary::Instance().RefreshModified(reloaded);
    }
    ColorAndStyle::LoadFromFile(GetAssetFolderPath() + QStringLiteral("Preferences/style.xml"));
    Redraw2DView();
    Redraw3DView();

    const auto usesAsBase = [](Material* material, const Image* image) {
        const Texture* base = material != nullptr ? material->FindTexture(Texture::kBaseTexture) : nullptr;
        return base != nullptr && base->GetImage() == image;
    };
    for (const Image* image : reloaded) {
        for (Fabric* fabric : Library::GetShownFabrics()) {
            if (fabric == nullptr)
                continue;
            Material* front = fabric->GetMaterial(0);
            for (int side = 0; side < 3; ++side) {
                // A face without a material of its own shows the front's.
                Material* face = fabric->GetMaterial(side);
                if (face == nullptr)
                    face = front;
                if (usesAsBase(face, image))
                    face->ReapplyTextureEffects();
            }
            if (usesAsBase(front, image)) {
                fabric->UpdatePreview();
                RefreshFabricListItem(fabric);
                RefreshColorwayPanel();
            }
        }
    }
    if (reloaded.empty())
        return;
    std::vector<SelectedElement> selection;
    Library::CollectSelectedElements(selection);
    std::vector<Element*> elements;
    elements.reserve(selection.size());
    for (const SelectedElement& entry : selection)
        elements.push_back(entry.GetElement());
    ChangePropertyWidget(elements, view2DWidget != nullptr && view2DWidget->hasFocus());
    Redraw2DView();
    Redraw3DView();
}
