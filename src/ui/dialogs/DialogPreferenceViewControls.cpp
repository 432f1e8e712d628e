// The View Controls page of the preferences dialog: which mouse button and modifier keys pan, zoom,
// rotate and open the pop-up menu in the 2D and 3D windows, the axis key, the wheel's zoom step and
// direction, and six presets. Every change is stored in "preference/View Control/3D ViewControl"
// and reaches the program-wide bindings at once; a change that gives two sections the same
// combination is refused (rotate and pop-up may share one).
#include "ui/dialogs/DialogPreference.h"

#include "engine/core/CurrentInputState.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLCustomSpinBox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTreeWidget>

#include <array>
#include <memory>

namespace Velira {

namespace detail_preference_view_controls {

using InputBits = CurrentInputState;

// The two groups stay open in the returned object, so callers use bare key names such as
// AVZoom_mouse. QSettings cannot be copied, hence the pointer; its destructor writes out pending
// changes.
std::unique_ptr<QSettings> ViewControlStore()
{
    auto store = std::make_unique<QSettings>(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
    store->beginGroup(QStringLiteral("View Control"));
    store->beginGroup(QStringLiteral("3D ViewControl"));
    return store;
}

void StorePresetChoice(int index)
{
    ViewControlStore()->setValue(QStringLiteral("AVPresetComboBox"), index);
}

// A programmatic change that no handler sees.
void SetListQuietly(QComboBox* list, int index)
{
    // Without the blocker the change would reach OnValueChanged, which resets the preset choice
    // and saves the page.
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(index);
}

// The stored code of a record's button value: the three buttons give their list positions; any
// other value, the Space-and-left-button pan's too, gives the first position.
int MouseCodeOf(std::int32_t button)
{
    switch (button) {
    case InputBits::RightButton:
        return 1;
    case InputBits::MiddleButton:
        return 2;
    default:
        return 0;
    }
}

// The User Preset's way back for a mouse list: a record value that is no single button and comes
// with no key (the first-run zoom's 99, a list stored as showing nothing) would become the left
// button alone, a plain left drag that takes every tool's clicks; it stays no button instead, the
// list showing no current item. With a key (the pan's left button with Space) it is the first
// button's code.
int UserMouseCode(std::int32_t button, int firstKeyCode)
{
    const int code = MouseCodeOf(button);
    return code == 0 && button != InputBits::LeftButton && firstKeyCode == 0 ? -1 : code;
}

// Tells mouse lists from key lists by the object name, which is also the list's key in the store.
// Renaming such a widget would lose its stored value and could take it out of the mouse button
// rule.
bool IsMouseList(const QComboBox* list)
{
    return list->objectName().endsWith(QLatin1String("_mouse"));
}

// The binding keys of the presets, in this order, with the code each preset writes.
const char* const kPresetKeys[] = {
    "AVPanning_key1",     "AVPanning_key2",   "AVPanning_mouse",   "AVPanning_sub_mouse", "AxisMovementKey",
    "AVPopupMenu_key1",   "AVPopupMenu_key2", "AVPopupMenu_mouse", "AVRotation_key1",     "AVRotation_key2",
    "AVRotation_mouse",   "AVSelect_key1",    "AVSelect_key2",     "AVSelect_mouse",      "AVMultiSelect_key1",
    "AVMultiSelect_key2", "AVZoom_key1",      "AVZoom_key2",       "AVZoom_mouse",        "ZoomDirection",
};
// The count sizes each preset row. A new key needs a value at the same place in all the rows: a
// row that is too long does not compile, but one that is too short is filled up with 0 unnoticed.
constexpr std::size_t kPresetKeyCount = std::size(kPresetKeys);
using PresetCodes = std::array<int, kPresetKeyCount>;

// Default, Maya, 3ds Max, Style Cad and Tablet.
const PresetCodes kPresets[] = {
    {0, 0, 2, 2, 3, 0, 0, 1, 0, 0, 1, 0, 0, 0, 3, 1, 2, 0, 0, 1},
    {2, 0, 2, 2, 3, 0, 0, 1, 2, 0, 0, 0, 0, 0, 3, 0, 2, 0, 1, 0},
    {0, 0, 2, 2, 3, 0, 0, 1, 2, 0, 2, 0, 0, 0, 1, 0, 1, 2, 2, 0},
    {4, 0, 3, 2, 3, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 1},
    {2, 0, 0, 0, 3, 0, 0, 1, 2, 3, 0, 0, 0, 0, 1, 0, 2, 1, 0, 1},
};

// The store is positioned in "View Control": the codes go into "3D ViewControl", and the
// program-wide bindings follow the store.
void WritePresetCodes(QSettings& store, const PresetCodes& codes, float zoomIncrement = 1.0f)
{
    store.beginGroup(QStringLiteral("3D ViewControl"));
    // Key and code pair up by position. In the Maya row the first value, 2, goes to AVPanning_key1
    // and selects Alt; the third, also 2, goes to AVPanning_mouse and selects the middle button.
    for (std::size_t index = 0; index < kPresetKeyCount; ++index)
        store.setValue(QLatin1String(kPresetKeys[index]), codes[index]);
    store.setValue(QStringLiteral("ZoomIncrement"), zoomIncrement);
    store.endGroup();
    AVPreset::Program().ReadFromSettings();
}

QString ViewControlText(const char* text)
{
    return QCoreApplication::translate("DialogPreference", text);
}

} // namespace detail_preference_view_controls

using namespace detail_preference_view_controls;

// A section's place here is its number in SectionOf and in the conflict rule. The order inside a
// section counts too: ApplyMouseButtonRule puts the fixed modifier into the first list that is not
// the mouse list, which is key1 in all four, and LoadViewControlPage loads the controls in this
// order.
QList<QList<QWidget*>> DialogPreference::ViewControlSections() const
{
    // In the order the rules walk them: pan, zoom, rotate, pop-up.
    return {
        {AVPanning_mouse, AVPanning_key1, AVPanning_key2, AxisMovementKey},
        {AVZoom_key1, AVZoom_key2, AVZoom_mouse, ZoomIncrement, ZoomDirection},
        {AVRotation_key1, AVRotation_key2, AVRotation_mouse},
        {AVPopupMenu_key1, AVPopupMenu_key2, AVPopupMenu_mouse},
    };
}

QList<QWidget*> DialogPreference::SectionMembers(int section) const
{
    return ViewControlSections().value(section);
}

QList<QComboBox*> DialogPreference::ViewControlLists() const
{
    QList<QComboBox*> lists;
    for (const QList<QWidget*>& section : ViewControlSections())
        for (QWidget* control : section)
            if (auto* list = qobject_cast<QComboBox*>(control))
                lists.append(list);
    return lists;
}

// Returns -1 for a control in no section, which callers take to mean that no rule applies. The
// const_cast is there for contains(), which compares pointers and changes nothing.
int DialogPreference::SectionOf(const QWidget* control) const
{
    const QList<QList<QWidget*>> sections = ViewControlSections();
    for (int index = 0; index < sections.size(); ++index)
        if (sections[index].contains(const_cast<QWidget*>(control)))
            return index;
    return -1;
}

// Repeated connections are not merged, so a second call without DisconnectViewControlSignals in
// between would run each handler twice for one change. Both methods have to name the same signals
// and slots.
void DialogPreference::ConnectViewControlSignals()
{
    connect(AVPresetComboBox, &QComboBox::currentIndexChanged, this, &DialogPreference::OnChangeDefaultViewControl);
    for (QComboBox* list : ViewControlLists())
        connect(list, &QComboBox::currentIndexChanged, this, qOverload<int>(&DialogPreference::OnValueChanged));
    connect(ZoomIncrement, &VLCustomDoubleSpinBox::valueChanged, this,
            qOverload<double>(&DialogPreference::OnValueChanged));
}

void DialogPreference::DisconnectViewControlSignals()
{
    disconnect(AVPresetComboBox, &QComboBox::currentIndexChanged, this, &DialogPreference::OnChangeDefaultViewControl);
    for (QComboBox* list : ViewControlLists())
        disconnect(list, &QComboBox::currentIndexChanged, this, qOverload<int>(&DialogPreference::OnValueChanged));
    disconnect(ZoomIncrement, &VLCustomDoubleSpinBox::valueChanged, this,
               qOverload<double>(&DialogPreference::OnValueChanged));
}

void DialogPreference::PrepareViewControlPage()
{
    // The Space items have to exist before loading, or a stored pan code of 4 for the key or 3 for
    // the mouse would find no item.
    AddSpaceItems();
    LoadViewControlPage();
    // Position 4 is Style Cad, as the user's own preset takes position 0. Its lists are locked and
    // keep the Space items; with the other choices those items go.
    if (AVPresetComboBox->currentIndex() == 4)
        SetViewControlListsEnabled(false);
    else
        RemoveSpaceItems();
    ColorViewControlLists();
}

void DialogPreference::LoadViewControlPage()
{
    const std::unique_ptr<QSettings> store = ViewControlStore();
    const QStringList keys = store->childKeys();
    const auto load = [&](QWidget* control) {
        const QString key = control->objectName();
        if (!keys.contains(key))
            return;
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            // A code without an item leaves the list with no current item.
            SetListQuietly(list, store->value(key).toInt());
        } else if (auto* spin = qobject_cast<VLCustomDoubleSpinBox*>(control)) {
            const QSignalBlocker quiet(spin);
            spin->setValue(store->value(key).toDouble());
        }
    };
    for (const QList<QWidget*>& section : ViewControlSections()) {
        for (QWidget* control : section) {
            // The rule runs right after a mouse list is loaded, so the order in the section
            // decides which value stays. The pan's mouse list comes first, and its key lists then
            // load over what the rule has set; in the other sections the keys come first and the
            // rule has the last word on them.
            load(control);
            if (auto* list = qobject_cast<QComboBox*>(control))
                ApplyMouseButtonRule(list);
        }
    }
    load(AVPresetComboBox);
}

void DialogPreference::ApplyMouseButtonRule(QComboBox* list)
{
    if (!IsMouseList(list))
        return;
    const int section = SectionOf(list);
    if (section < 0)
        return;
    // Position 0 is the left button, 1 the right, 2 the middle. No current item, -1, is handled
    // like the right and middle buttons and leaves the modifiers free.
    const int position = list->currentIndex();
    // Position 3 is the pan's left button with Space.
    const bool leftWithSpace = position == 3;
    QComboBox* firstOther = nullptr;
    for (QWidget* control : SectionMembers(section)) {
        auto* other = qobject_cast<QComboBox*>(control);
        if (other == nullptr || other == list)
            continue;
        if (firstOther == nullptr)
            firstOther = other;
        // The zoom direction is no modifier and stays usable with the left button, whereas the
        // pan's axis key is locked along with the modifiers.
        if (position != 0 && !leftWithSpace)
            other->setEnabled(true);
        else if (other != ZoomDirection)
            other->setEnabled(false);
    }
    if (firstOther == nullptr)
        return;
    // With the left button the modifier is part of the button's choice and fixed.
    if (position == 0) {
        // Position 2 is Alt. If the second key is on Alt already, the next line puts it back to
        // its first item, so that one key does not stand twice.
        SetListQuietly(firstOther, 2);
        ClearDuplicateKeys(firstOther);
    } else if (leftWithSpace) {
        SetListQuietly(firstOther, 4);
    }
}

// The list passed in wins and the other goes back to its first item: with key1 on Alt, choosing
// Alt in key2 clears key1. A match between lists that both show their first item changes nothing.
void DialogPreference::ClearDuplicateKeys(QComboBox* list)
{
    const int section = SectionOf(list);
    if (section < 0)
        return;
    const QString text = list->currentText();
    for (QWidget* control : SectionMembers(section)) {
        auto* other = qobject_cast<QComboBox*>(control);
        if (other != nullptr && other != list && other->currentText() == text)
            SetListQuietly(other, 0);
    }
}

// Joins a section's button and modifiers with OR into one number, so it makes no difference which
// key list holds which modifier: Control in key1 with Alt in key2 equals the reverse.
int DialogPreference::SectionCombination(int section) const
{
    int combination = 0;
    for (QWidget* control : SectionMembers(section)) {
        auto* list = qobject_cast<QComboBox*>(control);
        if (list == nullptr || list == AxisMovementKey || list == ZoomDirection)
            continue;
        const int position = list->currentIndex();
        if (IsMouseList(list)) {
            // Indexed by list position, so the order has to match the items. A position outside
            // the table, such as -1, adds nothing.
            const int buttons[] = {InputBits::LeftButton, InputBits::RightButton, InputBits::MiddleButton, 99};
            combination |= position >= 0 && position < 4 ? buttons[position] : 0;
        } else {
            const int keys[] = {0, InputBits::Control, InputBits::Alt, InputBits::Shift, InputBits::SpaceBar};
            combination |= position >= 0 && position < 5 ? keys[position] : 0;
        }
    }
    return combination;
}

// Compares whole combinations, so Alt with the left button and Alt, Shift and the left button can
// stand side by side. sectionName is written just when a conflict is found and names the first
// section that has it.
bool DialogPreference::FindViewControlConflict(QComboBox* list, QString& sectionName) const
{
    const int own = SectionOf(list);
    if (own < 0)
        return false;
    // Rotate (2) and pop-up (3) never come into play at the same time and may share a combination.
    const auto shared = [](int section) { return section == 2 || section == 3; };
    const char* const names[] = {
        QT_TRANSLATE_NOOP("DialogPreference", "Pan"), QT_TRANSLATE_NOOP("DialogPreference", "Zoom"),
        QT_TRANSLATE_NOOP("DialogPreference", "Rotate"), QT_TRANSLATE_NOOP("DialogPreference", "Pop-up")};
    const int combination = SectionCombination(own);
    for (int section = 0; section < 4; ++section) {
        if (section == own || SectionCombination(section) != combination || (shared(section) && shared(own)))
            continue;
        sectionName = ViewControlText(names[section]);
        return true;
    }
    return false;
}

// Gives the position a list has according to userPreset. During a change this still holds the
// earlier values, because SaveViewControlPage copies the lists into it last; choosing a fixed
// preset does not touch it. The result is -1 for the axis key and the zoom direction.
int DialogPreference::UserCodeOf(const QComboBox* list) const
{
    const AVPreset& user = userPreset;
    const QString name = list->objectName();
    const struct
    {
        QComboBox* list;
        int code;
    } codes[] = {
        {AVPanning_key1, AVPreset::KeyCodeOf(user.panningKey1)},
        {AVPanning_key2, AVPreset::KeyCodeOf(user.panningKey2)},
        {AVPanning_mouse, MouseCodeOf(user.panningMouse)},
        {AVZoom_key1, AVPreset::KeyCodeOf(user.zoomKey1)},
        {AVZoom_key2, AVPreset::KeyCodeOf(user.zoomKey2)},
        {AVZoom_mouse, MouseCodeOf(user.zoomMouse)},
        {AVRotation_key1, AVPreset::KeyCodeOf(user.rotationKey1)},
        {AVRotation_key2, AVPreset::KeyCodeOf(user.rotationKey2)},
        {AVRotation_mouse, MouseCodeOf(user.rotationMouse)},
        {AVPopupMenu_key1, AVPreset::KeyCodeOf(user.popupMenuKey1)},
        {AVPopupMenu_key2, AVPreset::KeyCodeOf(user.popupMenuKey2)},
        {AVPopupMenu_mouse, MouseCodeOf(user.popupMenuMouse)},
    };
    for (const auto& entry : codes)
        if (entry.list == list)
            return entry.code;
    return -1;
}

void DialogPreference::RevertViewControlWidget(QComboBox* list)
{
    const int code = UserCodeOf(list);
    // The axis key and the direction take no part in a combination and are never refused.
    if (code < 0)
        return;
    // On the left button ApplyMouseButtonRule has already forced the section's first key list to
    // Alt, so that list has to go back as well. The check comes before the mouse list is reset,
    // while it still shows the refused choice.
    if (IsMouseList(list) && list->currentIndex() == 0) {
        const int section = SectionOf(list);
        for (QWidget* control : SectionMembers(section)) {
            auto* first = qobject_cast<QComboBox*>(control);
            if (first != nullptr && first != list) {
                SetListQuietly(first, UserCodeOf(first));
                break;
            }
        }
    }
    SetListQuietly(list, code);
}

// The reverse of UserCodeOf: finds the field by the list's object name and turns the position into
// a button or key value. The zoom direction is kept as the plain position. A name that is not in
// the table changes nothing.
void DialogPreference::SetUserBinding(const QString& name, int code)
{
    AVPreset& user = userPreset;
    const struct
    {
        const char* name;
        std::int32_t* field;
        bool mouse;
    } fields[] = {
        {"AVPanning_key1", &user.panningKey1, false},
        {"AVPanning_key2", &user.panningKey2, false},
        {"AVPanning_mouse", &user.panningMouse, true},
        {"AxisMovementKey", &user.axisMovementKey, false},
        {"AVZoom_key1", &user.zoomKey1, false},
        {"AVZoom_key2", &user.zoomKey2, false},
        {"AVZoom_mouse", &user.zoomMouse, true},
        {"AVRotation_key1", &user.rotationKey1, false},
        {"AVRotation_key2", &user.rotationKey2, false},
        {"AVRotation_mouse", &user.rotationMouse, true},
        {"AVPopupMenu_key1", &user.popupMenuKey1, false},
        {"AVPopupMenu_key2", &user.popupMenuKey2, false},
        {"AVPopupMenu_mouse", &user.popupMenuMouse, true},
    };
    if (name == QLatin1String("ZoomDirection")) {
        user.zoomDirection = code;
        return;
    }
    for (const auto& field : fields)
        if (name == QLatin1String(field.name))
            *field.field = field.mouse ? AVPreset::MouseFromCode(code) : AVPreset::KeyFromCode(code);
}

// Each value goes both to the store and to userPreset, from which WriteUserPreset can bring it
// back later. The inner block destroys the store, and so writes it out, before the program-wide
// bindings are read again.
void DialogPreference::SaveViewControlPage()
{
    {
        const std::unique_ptr<QSettings> store = ViewControlStore();
        for (const QList<QWidget*>& section : ViewControlSections()) {
            for (QWidget* control : section) {
                if (auto* list = qobject_cast<QComboBox*>(control)) {
                    // A list with no current item stores -1, which binds no key or button.
                    store->setValue(list->objectName(), list->currentIndex());
                    SetUserBinding(list->objectName(), list->currentIndex());
                } else if (auto* spin = qobject_cast<VLCustomDoubleSpinBox*>(control)) {
                    store->setValue(spin->objectName(), spin->value());
                    userPreset.zoomIncrement = static_cast<float>(spin->value());
                }
            }
        }
    }
    // The windows read the program-wide bindings, which always hold what the store holds.
    AVPreset::Program().ReadFromSettings();
}

// In the Default preset, zoom is Alt with the left button. Moving rotate to the left button makes
// the rule set its first key to Alt, FindViewControlConflict then finds Zoom, and both lists go
// back to their values in userPreset.
void DialogPreference::OnValueChanged(int /*position*/)
{
    auto* list = qobject_cast<QComboBox*>(sender());
    if (list == nullptr)
        return;
    // A change by hand makes this the user's own preset, position 0. It is set quietly, since
    // OnChangeDefaultViewControl would reload the lists and undo the change.
    SetListQuietly(AVPresetComboBox, 0);
    StorePresetChoice(0);
    // This step and the next can change other lists of the section, so the conflict check has to
    // wait until both are done.
    ApplyMouseButtonRule(list);
    ClearDuplicateKeys(list);
    QString taken;
    if (FindViewControlConflict(list, taken)) {
        RevertViewControlWidget(list);
        ApplyMouseButtonRule(list);
        ColorViewControlLists();
        SaveViewControlPage();
        ShowMessageBox(ViewControlText(QT_TRANSLATE_NOOP("DialogPreference", "This setting is set to ")) + taken +
                           ViewControlText(QT_TRANSLATE_NOOP("DialogPreference", " and cannot be applied.")),
                       MessageBoxType::Information);
        return;
    }
    ColorViewControlLists();
    SaveViewControlPage();
}

// The zoom step belongs to no combination, so it needs no conflict check. The value goes straight
// to the store, userPreset and the program-wide bindings without saving the whole page.
void DialogPreference::OnValueChanged(double value)
{
    SetListQuietly(AVPresetComboBox, 0);
    const std::unique_ptr<QSettings> store = ViewControlStore();
    store->setValue(QStringLiteral("AVPresetComboBox"), 0);
    store->setValue(QStringLiteral("ZoomIncrement"), value);
    userPreset.zoomIncrement = static_cast<float>(value);
    AVPreset::Program().zoomIncrement = static_cast<float>(value);
}

void DialogPreference::OnValueChanged()
{
    SetListQuietly(AVPresetComboBox, 0);
}

// The style sheet fixes one colour and does not follow the enabled state, so this has to run again
// after lists are locked or freed.
void DialogPreference::ColorViewControlLists()
{
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    for (QComboBox* list : ViewControlLists())
        list->setStyleSheet(
            QStringLiteral("color: %1;")
                .arg(list->isEnabled() ? theme.VL_FONT_LIST_NORMAL_COLOR : theme.VL_FONT_LIST_DISABLED_COLOR));
}

// The zoom direction stays free, and so does the zoom step, which is no combo box.
void DialogPreference::SetViewControlListsEnabled(bool enabled)
{
    for (QComboBox* list : ViewControlLists())
        if (list != ZoomDirection)
            list->setEnabled(enabled);
}

// The count tells whether an item is there already, so repeated calls add it once. Appending puts
// Space at position 4 and the left button with Space at position 3, the places that
// SectionCombination and ApplyMouseButtonRule expect.
void DialogPreference::AddSpaceItems()
{
    if (AVPanning_key1->count() == 4)
        AVPanning_key1->addItem(QStringLiteral("Space"));
    if (AVPanning_mouse->count() == 3)
        AVPanning_mouse->addItem(QStringLiteral("Left Mouse Button + Space"));
}

void DialogPreference::RemoveSpaceItems()
{
    if (AVPanning_key1->count() == 5)
        AVPanning_key1->removeItem(4);
    if (AVPanning_mouse->count() == 4)
        AVPanning_mouse->removeItem(3);
}

void DialogPreference::SetSimStopShortcutText(int preset)
{
    // The Style Cad preset pans with the space bar, which then cannot start the simulation.
    for (QTreeWidgetItem* row : ShortcutRows())
        if (row->data(0, Qt::UserRole).toString() == QLatin1String("action_SimStop"))
            row->setText(1, preset == 4 ? QStringLiteral("`") : QStringLiteral("Space"));
}

void DialogPreference::WriteUserPreset(QSettings& store)
{
    const AVPreset& user = userPreset;
    const auto key = AVPreset::KeyCodeOf;
    // The order has to be that of kPresetKeys; the entries are plain numbers, so the compiler
    // would not notice two that are swapped.
    const PresetCodes codes = {
        key(user.panningKey1),
        key(user.panningKey2),
        UserMouseCode(user.panningMouse, key(user.panningKey1)),
        MouseCodeOf(user.panningSubMouse),
        key(user.axisMovementKey),
        key(user.popupMenuKey1),
        key(user.popupMenuKey2),
        UserMouseCode(user.popupMenuMouse, key(user.popupMenuKey1)),
        key(user.rotationKey1),
        key(user.rotationKey2),
        UserMouseCode(user.rotationMouse, key(user.rotationKey1)),
        key(user.selectKey1),
        key(user.selectKey2),
        UserMouseCode(user.selectMouse, key(user.selectKey1)),
        key(user.multiSelectKey1),
        key(user.multiSelectKey2),
        key(user.zoomKey1),
        key(user.zoomKey2),
        UserMouseCode(user.zoomMouse, key(user.zoomKey1)),
        user.zoomDirection,
    };
    WritePresetCodes(store, codes, user.zoomIncrement);
}

void DialogPreference::WriteDefaultPreset(QSettings& store)
{
    // Table rows are one behind the list positions, as position 0 is the user's own preset: row 0
    // is position 1 in OnChangeDefaultViewControl.
    WritePresetCodes(store, kPresets[0]);
}

void DialogPreference::WriteMayaPreset(QSettings& store)
{
    WritePresetCodes(store, kPresets[1]);
}

void DialogPreference::Write3dsMaxPreset(QSettings& store)
{
    WritePresetCodes(store, kPresets[2]);
}

void DialogPreference::WriteStyleCadPreset(QSettings& store)
{
    WritePresetCodes(store, kPresets[3]);
}

void DialogPreference::WriteTabletPreset(QSettings& store)
{
    WritePresetCodes(store, kPresets[4]);
}

void DialogPreference::OnChangeDefaultViewControl(int index)
{
    {
        QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
        store.beginGroup(QStringLiteral("View Control"));
        // Clears what the former preset left, and with it the stored preset choice, which is
        // written again at the end.
        store.remove(QStringLiteral("3D ViewControl"));
        // Removing items below can change a list's current item, and OnValueChanged would take
        // that for a change by the user and switch to position 0.
        DisconnectViewControlSignals();
        if (index != 4) {
            RemoveSpaceItems();
            SetViewControlListsEnabled(true);
        }
        switch (index) {
        case 1:
            WriteDefaultPreset(store);
            break;
        case 2:
            WriteMayaPreset(store);
            break;
        case 3:
            Write3dsMaxPreset(store);
            break;
        case 4:
            AddSpaceItems();
            WriteStyleCadPreset(store);
            break;
        case 5:
            WriteTabletPreset(store);
            break;
        default:
            WriteUserPreset(store);
            break;
        }
        store.endGroup();
    }
    // The block above has closed the store by now. LoadViewControlPage finds no stored preset
    // choice, so the preset list stays as it is.
    LoadViewControlPage();
    SetSimStopShortcutText(index);
    // This has to follow the loading, which applies the mouse button rule and can enable single
    // lists again.
    if (index == 4)
        SetViewControlListsEnabled(false);
    ColorViewControlLists();
    ConnectViewControlSignals();
    SetListQuietly(AVPresetComboBox, index);
    StorePresetChoice(index);
}

} // namespace Velira
