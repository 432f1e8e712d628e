// The main window's side of the "preference" store's shortcuts: the built-in shortcuts kept for the
// preferences' Reset, the stored shortcuts and gizmo check states applied to the menus, the
// Preferences command, the gizmo type that decides whether Q, W and E are shortcuts, and the user
// settings the preferences hand to the window.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "engine/library/Library.h"
#include "engine/scene/Mesh2D.h"
#include "engine/scene/MeshTypePreference.h"
#include "engine/tools/Gizmo.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogPreference.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/ActionLookup.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtGui/QKeySequence>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <algorithm>
#include <cmath>

namespace {

QSettings PreferenceStore()
{
    return QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
}

QString Portable(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::PortableText);
}

// The store keeps one key per command: a stored key that is the command's own first key leaves its
// further keys (Delete's Backspace) in place.
void SetStoredShortcut(QAction* action, const QString& stored)
{
    if (stored != Portable(action->shortcut()))
        action->setShortcut(QKeySequence(stored, QKeySequence::PortableText));
}

// The three actions whose checked state is stored beside their shortcuts.
bool IsGizmoCoordinateAction(const QAction* action)
{
    const QString name = action->objectName();
    return name == QLatin1String("action_World_Coordinate_Gizmo") ||
           name == QLatin1String("action_Screen_Coordinate_Gizmo") ||
           name == QLatin1String("action_Local_Coordinate_Gizmo");
}

bool FindShortcutInGroup(QSettings& store, const QString& keyText)
{
    bool found = false;
    for (const QString& group : store.childGroups()) {
        if (group == QLatin1String("check"))
            continue;
        store.beginGroup(group);
        if (group == QLatin1String("shortcuts")) {
            for (const QString& key : store.childKeys())
                found = found || store.value(key).toString() == keyText;
        } else {
            found = FindShortcutInGroup(store, keyText) || found;
        }
        store.endGroup();
    }
    return found;
}

// Unit and mesh type take effect at the next start; the notice can be switched off in the store
// (the Others page's reset does so while it writes its defaults).
void RestartNoticeUnlessSilenced()
{
    if (PreferenceStore().value(QStringLiteral("showDialog"), true).toBool())
        Velira::ShowMessage(QCoreApplication::translate("VeliraRuzivodi", "Restart the program to apply the changes."));
}

void WriteEtc(const QString& key, const QVariant& value)
{
    QSettings store = PreferenceStore();
    store.beginGroup(QStringLiteral("Etc"));
    store.setValue(key, value);
    store.endGroup();
}

// New gizmos show every handle with the unified gizmo and none until Q, W or E with the divided.
void SetNewGizmoMode(std::uint32_t gizmoType)
{
    if (gizmoType <= 1)
        Velira::Gizmo::currentDisplayMode =
            gizmoType == 0 ? Velira::GizmoDisplayMode::AllHandles : Velira::GizmoDisplayMode::NoHandles;
}

// A stored length the program cannot use (not a number, zero or less) leaves the current value:
// new pieces meshed with no spacing would never finish.
void ReadStoredLength(QSettings& store, const QString& key, float& value)
{
    if (!store.contains(key)) {
        store.setValue(key, value);
        return;
    }
    bool ok = false;
    const double stored = store.value(key).toDouble(&ok);
    if (ok && std::isfinite(stored) && stored > 0.0)
        value = static_cast<float>(stored);
}

// The graphic options in effect before a command line changes them, as the graphic options dialog
// reads them: the stored values of the current layout, the first start's defaults before it.
struct StoredGraphicOptions
{
    bool viewShadow = false;
    bool useShader = false;
    int samples = 0;
};

StoredGraphicOptions ReadStoredGraphicOptions(const QSettings& store)
{
    const int version = store.value(QStringLiteral("registryVersion"), 0).toInt();
    StoredGraphicOptions options;
    if (version == 1) {
        options.viewShadow = store.value(QStringLiteral("viewShadow"), false).toBool();
        options.useShader = store.value(QStringLiteral("useShader"), false).toBool();
        options.samples = store.value(QStringLiteral("samples"), 0).toInt();
    } else if (version <= 0) {
        options.viewShadow = store.value(QStringLiteral("viewShadow"), true).toBool();
        options.useShader = store.value(QStringLiteral("useShader"), true).toBool();
        options.samples = store.value(QStringLiteral("samples"), 2).toInt();
    }
    return options;
}

const char* const kGraphicOptionNames[] = {"-View_Shadow", "-Use_Shader", "-Anti_Aliasing"};

} // namespace

bool VeliraRuzivodi::NamesGraphicOption(const QStringList& commandLine)
{
    for (const char* name : kGraphicOptionNames)
        for (const QString& entry : commandLine)
            if (entry.contains(QLatin1String(name)))
                return true;
    return false;
}

void VeliraRuzivodi::ApplyCommandLineGraphicOptions(const QStringList& commandLine)
{
    QSettings store(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("Graphic Option"));
    const int version = store.value(QStringLiteral("registryVersion"), 0).toInt();
    StoredGraphicOptions options = ReadStoredGraphicOptions(store);
    const QStringList& arguments = commandLine;
    // Every argument is looked at as an option name, the value of the one before included.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        const QString& name = arguments[i];
        const QString& value = arguments[i + 1];
        if (name == QLatin1String("-View_Shadow") || name == QLatin1String("-Use_Shader")) {
            bool& option = name == QLatin1String("-View_Shadow") ? options.viewShadow : options.useShader;
            if (value == QLatin1String("true"))
                option = true;
            else if (value == QLatin1String("false"))
                option = false;
        } else if (name == QLatin1String("-Anti_Aliasing")) {
            const QStringList codes = {QStringLiteral("off"), QStringLiteral("2"),  QStringLiteral("4"),
                                       QStringLiteral("8"),   QStringLiteral("16"), QStringLiteral("32")};
            if (const qsizetype code = codes.indexOf(value); code >= 0)
                options.samples = int(code);
        }
    }
    if (options.samples < 0 || options.samples > 5)
        options.samples = 0;
    // The layout changes to the current one: what the first start's defaults gave is kept.
    if (version != 1 && !store.contains(QStringLiteral("UseVBOs")))
        store.setValue(QStringLiteral("UseVBOs"), version <= 0);
    store.setValue(QStringLiteral("registryVersion"), 1);
    store.setValue(QStringLiteral("viewShadow"), options.viewShadow);
    store.setValue(QStringLiteral("useShader"), options.useShader);
    store.setValue(QStringLiteral("samples"), options.samples);
}

void VeliraRuzivodi::ApplyStoredGizmoType()
{
    QtView3D* scene = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr;
    if (scene == nullptr)
        return;
    QSettings store = PreferenceStore();
    // The gizmo entries' checks are written afresh at every start, so the preferences applied at the
    // first tick find no check to follow: the coordinate system lives under "Gizmo Option", which the
    // 3D window's gizmo commands write and the lines below read back, and a check left from an
    // earlier start would switch the gizmo back to that older choice.
    store.beginGroup(QStringLiteral("menuPreferences/menu_Preferences_Gizmo/check"));
    for (const char* name : {"action_Local_Coordinate_Gizmo", "action_Screen_Coordinate_Gizmo",
                             "action_World_Coordinate_Gizmo", "actionScale_Gizmo"})
        store.setValue(QLatin1String(name), 0);
    store.endGroup();
    const QString type = store.value(QStringLiteral("Gizmo Option/GizmoType"), QStringLiteral("Screen")).toString();
    scene->gizmoSpace = type == QLatin1String("Screen")  ? 1
                        : type == QLatin1String("World") ? 0
                        : type == QLatin1String("Local") ? 2
                                                         : 3;
}

void VeliraRuzivodi::ReadUnitPreference()
{
    const QString unit = PreferenceStore().value(QStringLiteral("Etc/Unit")).toString();
    Velira::Library::GetState().lengthUnit = unit == QLatin1String("in") ? 2 : unit == QLatin1String("cm") ? 3 : 4;
}

void VeliraRuzivodi::ReadStitchPropertyPreference()
{
    Velira::Library::GetState().keepStitchProperty =
        PreferenceStore().value(QStringLiteral("Etc/StitchProperty"), false).toBool();
}

void VeliraRuzivodi::ReadMeshTypePreference()
{
    // New meshes read the mesh's own copy; the preferences dialog shows the library's.
    Velira::ReadMeshTypePreference();
    Velira::Library::GetState().patternMeshType = Velira::Mesh2D::programMeshType;
}

void VeliraRuzivodi::ReadGizmoTypePreference()
{
    const QString type = PreferenceStore().value(QStringLiteral("Etc/GizmoType"), QStringLiteral("Unified")).toString();
    const std::uint32_t gizmoType = type == QLatin1String("Unified") ? 0 : 1;
    Velira::Library::GetState().gizmoType = gizmoType;
    SetNewGizmoMode(gizmoType);
}

void VeliraRuzivodi::ReadArrangementPreferences()
{
    Velira::Library::State& state = Velira::Library::GetState();
    QSettings store = PreferenceStore();
    const QString typeKey = QStringLiteral("menu_3DCloth/menu_Pattern_Arrangement/check/actionArrange_to_Plane");
    if (store.contains(typeKey)) {
        state.arrangementType = store.value(typeKey).toInt() != 0 ? 1 : 0;
    } else {
        state.arrangementType = 1;
        store.setValue(typeKey, 1);
    }
    store.beginGroup(QStringLiteral("Etc"));
    ReadStoredLength(store, QStringLiteral("ArrangementPointRadius"), state.arrangementPointRadius);
    ReadStoredLength(store, QStringLiteral("ParticleDistance"), state.particleDistance);
    store.endGroup();
}

void VeliraRuzivodi::StoreBuiltInShortcuts()
{
    // Before the user's shortcuts are applied the actions hold the form's: those are the defaults.
    QSettings store = PreferenceStore();
    store.beginGroup(QStringLiteral("defalut_ShortcutKey"));
    for (QAction* action : Velira::CollectEnabledChildActions(this)) {
        if (action->objectName().isEmpty())
            continue;
        if (!action->shortcut().isEmpty())
            store.setValue(action->objectName(), Portable(action->shortcut()));
        else
            store.remove(action->objectName());
    }
    store.endGroup();
}

bool VeliraRuzivodi::IsShortcutInUse(const QString& keyText)
{
    QSettings store = PreferenceStore();
    bool found = false;
    for (const QString& group : store.childGroups()) {
        if (group.isEmpty() || group == QLatin1String("defalut_ShortcutKey"))
            continue;
        store.beginGroup(group);
        found = FindShortcutInGroup(store, keyText) || found;
        store.endGroup();
    }
    return found;
}

void VeliraRuzivodi::ApplyPreferences(bool full)
{
    // The full run, at the 3D view's first tick, first brings the menus' states up to date.
    if (full)
        OnUpdateMenu();
    if (ui.myMenuBar != nullptr) {
        QSettings store = PreferenceStore();
        for (QObject* child : ui.myMenuBar->children())
            if (auto* menu = qobject_cast<QMenu*>(child);
                menu != nullptr && !menu->objectName().isEmpty() && menu->isEnabled())
                ApplyMenuPreferences(menu, store);
    }
    // Once the shortcuts are settled the tool tips name them (once only, or they would pile up).
    if (full) {
        AppendShortcutsToToolTips();
        CreateView3DIconPanels();
        CreateRenderIconPanels();
    }
}

void VeliraRuzivodi::ApplyMenuPreferences(QMenu* menu, QSettings& store)
{
    store.beginGroup(menu->objectName());
    for (QObject* child : menu->children())
        if (auto* subMenu = qobject_cast<QMenu*>(child);
            subMenu != nullptr && !subMenu->objectName().isEmpty() && subMenu->isEnabled())
            ApplyMenuPreferences(subMenu, store);

    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        const QString name = action->objectName();
        if (name.isEmpty())
            continue;
        store.beginGroup(QStringLiteral("shortcuts"));
        if (!store.contains(name)) {
            store.setValue(name, Portable(action->shortcut()));
        } else {
            const QString stored = store.value(name).toString();
            if (!stored.isEmpty())
                SetStoredShortcut(action, stored);
            // A shortcut the user emptied comes back while no other command has taken its key.
            const QString own = Portable(action->shortcut());
            if (stored.isEmpty() && !own.isEmpty() && !IsShortcutInUse(own))
                store.setValue(name, own);
            else
                SetStoredShortcut(action, stored);
        }
        store.endGroup();
        if (IsGizmoCoordinateAction(action)) {
            store.beginGroup(QStringLiteral("check"));
            if (!store.contains(name) && action->isEnabled() && action->isCheckable()) {
                if (action->isChecked() && action->actionGroup() != nullptr) {
                    for (QAction* member : action->actionGroup()->actions())
                        store.setValue(member->objectName(), member == action ? 2 : 0);
                } else {
                    store.setValue(name, action->isChecked() ? 2 : 0);
                }
            }
            store.endGroup();
        }
    }
    for (QAction* action : actions) {
        if (!IsGizmoCoordinateAction(action) || !action->isCheckable())
            continue;
        store.beginGroup(QStringLiteral("check"));
        if (store.contains(action->objectName()) && action->isEnabled()) {
            const int state = store.value(action->objectName()).toInt();
            if ((state == 2 && !action->isChecked()) || (state == 0 && action->isChecked()))
                action->trigger();
        }
        store.endGroup();
    }
    store.endGroup();
}

void VeliraRuzivodi::ApplyGizmoType(std::uint32_t gizmoType)
{
    Velira::View3DBase* view = GetView3D();
    if (gizmoType != 1) {
        ApplyPreferences(false);
        ShowShortcutsInToolTips();
        if (view != nullptr)
            view->SetGizmoMode(0);
        return;
    }
    // The divided gizmo takes Q, W and E for select, move and turn.
    for (QAction* action : Velira::CollectEnabledChildActions(this)) {
        const QString keys = Portable(action->shortcut());
        if (keys == QLatin1String("Q") || keys == QLatin1String("W") || keys == QLatin1String("E"))
            action->setShortcut(QKeySequence());
    }
    // The tool tips no longer name those keys.
    ShowShortcutsInToolTips();
    if (view != nullptr)
        view->SetGizmoMode(1);
}

void VeliraRuzivodi::OnPreferenece()
{
    Velira::View3DBase* view = GetView3D();
    if (view != nullptr)
        view->SetTimerRunning(false);
    {
        Velira::DialogPreference dialog(this);
        dialog.exec();
    }
    ApplyGizmoType(Velira::Library::GetState().gizmoType);
    if (view != nullptr)
        view->SetTimerRunning(true);
}

void VeliraRuzivodi::ChangeUnitPreference(std::uint32_t unitMode)
{
    const char* names[] = {"in", "cm", "mm"};
    if (unitMode >= 2 && unitMode <= 4)
        WriteEtc(QStringLiteral("Unit"), QLatin1String(names[unitMode - 2]));
    RestartNoticeUnlessSilenced();
}

void VeliraRuzivodi::ChangeMeshTypePreference(std::int32_t meshType)
{
    if (meshType == 0 || meshType == 1)
        WriteEtc(QStringLiteral("Mesh"), meshType == 0 ? QStringLiteral("tri") : QStringLiteral("quad"));
    RestartNoticeUnlessSilenced();
}

void VeliraRuzivodi::ChangeGizmoTypePreference(std::uint32_t gizmoType)
{
    if (gizmoType <= 1)
        WriteEtc(QStringLiteral("GizmoType"), gizmoType == 0 ? QStringLiteral("Unified") : QStringLiteral("Divided"));
    Velira::Library::GetState().gizmoType = gizmoType;
    SetNewGizmoMode(gizmoType);
    // The gizmo mode follows in the 3D window: 0 with the unified gizmo, 1 (select) with the divided.
    ApplyGizmoType(gizmoType);
}

void VeliraRuzivodi::SetKeepStitchPropertyPreference(bool state)
{
    WriteEtc(QStringLiteral("StitchProperty"), state);
}

void VeliraRuzivodi::SetProjectFilePath(const QString& path)
{
    if (path.isEmpty())
        return;
    QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("Path"))
        .setValue(QStringLiteral("projectFilePath"), path);
    Velira::ShowMessage(QCoreApplication::translate("VeliraRuzivodi", "Restart the program to apply the changes."));
}
