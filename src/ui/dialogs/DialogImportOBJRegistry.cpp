// The options a user accepted last in each mode of the import and export options dialog, kept in
// the "DialogOBJ" settings store (one group per mode) and put back when the dialog opens again in
// that mode. Putting a value back clicks or sets its control, so the handlers run as if the user
// had chosen it; the order of each mode's list is the order in which they must run.
#include "ui/dialogs/DialogImportOBJ.h"

#include "engine/core/VersionInfo.h"
#include "ui/widgets/VLCustomSpinBox.h"

#include <QtCore/QSettings>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace Velira {

namespace detail_import_obj_registry {

constexpr const char* kStoreName = "DialogOBJ";

// The remembered controls of each mode, in the order they are written and read.
template <std::size_t... Sizes>
constexpr auto Join(const std::array<const char*, Sizes>&... parts)
{
    std::array<const char*, (Sizes + ...)> joined{};
    std::size_t next = 0;
    ((std::copy(parts.begin(), parts.end(), joined.begin() + next), next += parts.size()), ...);
    return joined;
}

constexpr std::array<const char*, 2> kUnit = {"m_MeasureUnitGroup", "scaleSpin"};
constexpr std::array<const char*, 6> kAxes = {"comboBoxFromXTo", "comboBoxFromYTo", "comboBoxFromZTo",
                                              "checkBoxInvertX", "checkBoxInvertY", "checkBoxInvertZ"};
constexpr auto kMeshImport = Join(kUnit, std::array<const char*, 1>{"checkBoxAutoScale"}, kAxes);
constexpr std::array<const char*, 1> kScaleOnly = {"scaleSpin"};
constexpr auto kCacheImport = Join(kUnit, kAxes);
constexpr auto kPointCacheImport = Join(std::array<const char*, 2>{"m_FpsButtonGroup", "DirectInputBox"}, kCacheImport);
constexpr std::array<const char*, 6> kFbxImport = {"animationCheckBox", "cacheAnimationCheckBox", "m_MeasureUnitGroup",
                                                   "scaleSpin",         "checkBoxAutoScale",      "cameraCheckBox"};
// The exports' object and weld choices come first: Multiple Objects decides whether welding is
// offered at all.
constexpr std::array<const char*, 3> kObjects = {"radioButtonMultipleObjects", "radioButtonWeldGroup",
                                                 "ui_MatchingUVLayOut"};
constexpr auto kFbxExport = Join(kObjects, kUnit);
constexpr auto kExportAxes = Join(kObjects, kUnit, kAxes);
constexpr auto kObjExport =
    Join(kExportAxes, std::array<const char*, 5>{"compress_obj", "diffuse_combined_texture", "checkBox_modo",
                                                 "includeInnerShape", "checkBox_meta_data"});
constexpr auto kObjSequenceExport =
    Join(kExportAxes, std::array<const char*, 4>{"m_AnimationRegionButtonGroup", "checkBox_modo", "includeInnerShape",
                                                 "checkBox_meta_data"});
constexpr auto kCacheExport =
    Join(kExportAxes, std::array<const char*, 5>{"m_AnimationRegionButtonGroup", "compress_obj",
                                                 "diffuse_combined_texture", "checkBox_modo", "checkBox_meta_data"});

struct RememberedMode
{
    int mode;
    const char* group;
    std::span<const char* const> controls;
};

constexpr RememberedMode kRememberedModes[] = {
    {IMPORT_COLLADA_AVATAR, "IMPORT_COLLADA_AVATAR", kUnit},
    {IMPORT_OBJ_AVATAR, "IMPORT_OBJ_AVATAR", kMeshImport},
    {IMPORT_COLLADA_ENVIRONMENT, "IMPORT_COLLADA_ENVIRONMENT", kUnit},
    {IMPORT_OBJ_ENVIRONMENT, "IMPORT_OBJ_ENVIRONMENT", kMeshImport},
    {IMPORT_OBJ_MORPH_TARGET, "IMPORT_OBJ_MORPH_TARGET", kMeshImport},
    {IMPORT_OBJ_TO_GARMENT, "IMPORT_OBJ_TO_GARMENT", kMeshImport},
    {IMPORT_COLLADA_ANY, "IMPORT_COLLADA_ANY", kScaleOnly},
    {IMPORT_OBJ_ANY, "IMPORT_OBJ_ANY", kMeshImport},
    {IMPORT_MAYACACHE, "IMPORT_MAYACACHE", kCacheImport},
    {IMPORT_POINTCACHE, "IMPORT_POINTCACHE", kPointCacheImport},
    {IMPORT_MDDCACHE, "IMPORT_MDDCACHE", kCacheImport},
    {IMPORT_STL_ANY, "IMPORT_STL_ANY", kCacheImport},
    {IMPORT_STL_AVATAR, "IMPORT_STL_AVATAR", kMeshImport},
    {IMPORT_FBX, "IMPORT_FBX", kFbxImport},
    {EXPORT_FBX, "EXPORT_FBX", kFbxExport},
    {EXPORT_OBJ, "EXPORT_OBJ", kObjExport},
    {EXPORT_OBJ_ANIMATION, "EXPORT_OBJ_ANIMATION", kObjSequenceExport},
    {EXPORT_MAYACACHE, "EXPORT_MAYACACHE", kCacheExport},
    {EXPORT_POINTCACHE, "EXPORT_POINTCACHE", kCacheExport},
    {EXPORT_MDDCACHE, "EXPORT_MDDCACHE", kCacheExport},
    // The OBJ export of the selection shares the OBJ export's choices.
    {EXPORT_OBJ_SELECTED, "EXPORT_OBJ", kObjExport},
};

const RememberedMode* FindRememberedMode(int mode)
{
    for (const RememberedMode& remembered : kRememberedModes)
        if (remembered.mode == mode)
            return &remembered;
    return nullptr;
}

QSettings OpenStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QLatin1String(kStoreName));
}

bool Is(const char* name, const char* control)
{
    return std::strcmp(name, control) == 0;
}

// Clicks the group's button of that id; an id the group has no button for leaves it as it is.
void ClickId(QButtonGroup* group, int id)
{
    if (QAbstractButton* button = group->button(id))
        button->click();
}

// The axis boxes X, Y, Z: their control names and keys.
constexpr const char* kAxisControls[] = {"comboBoxFromXTo", "comboBoxFromYTo", "comboBoxFromZTo"};
constexpr const char* kAxisKeys[] = {"X Axis", "Y Axis", "Z Axis"};

int AxisOf(const char* name)
{
    for (int axis = 0; axis < 3; ++axis)
        if (Is(name, kAxisControls[axis]))
            return axis;
    return -1;
}

} // namespace detail_import_obj_registry

using namespace detail_import_obj_registry;

QCheckBox* DialogImportOBJ::RememberedCheckBox(const char* name, const char** key) const
{
    struct Box
    {
        const char* name;
        const char* key;
        QCheckBox* box;
    };
    const Box boxes[] = {
        {"checkBoxInvertX", "Invert X", checkBoxInvertX},
        {"checkBoxInvertY", "Invert Y", checkBoxInvertY},
        {"checkBoxInvertZ", "Invert Z", checkBoxInvertZ},
        {"animationCheckBox", "Animation", animationCheckBox},
        {"cacheAnimationCheckBox", "CacheAnimation", cacheAnimationCheckBox},
        {"ui_MatchingUVLayOut", "UnifiedUVOption", ui_MatchingUVLayOut},
        {"compress_obj", "FileOption Save", compress_obj},
        {"diffuse_combined_texture", "FileOption Diffuse", diffuse_combined_texture},
        {"checkBox_modo", "UseModoOnly", checkBox_modo},
        {"includeInnerShape", "includeInnerShape", includeInnerShape},
        {"checkBox_meta_data", "Save MetaData", checkBox_meta_data},
        {"cameraCheckBox", "cameraCheckBox", cameraCheckBox},
    };
    for (const Box& entry : boxes) {
        if (Is(name, entry.name)) {
            *key = entry.key;
            return entry.box;
        }
    }
    return nullptr;
}

void DialogImportOBJ::SaveRegistryValues(QSettings& store, std::span<const char* const> controls,
                                         const QString& group) const
{
    store.beginGroup(group);
    QComboBox* const axes[] = {comboBoxFromXTo, comboBoxFromYTo, comboBoxFromZTo};
    for (const char* name : controls) {
        const char* key = nullptr;
        if (QCheckBox* box = RememberedCheckBox(name, &key)) {
            store.setValue(QLatin1String(key), box->isChecked());
        } else if (Is(name, "m_MeasureUnitGroup")) {
            store.setValue(QStringLiteral("ScaleOption"), m_MeasureUnitGroup->checkedId());
        } else if (Is(name, "scaleSpin")) {
            store.setValue(QStringLiteral("ScaleUserValue"), scaleSpin->value());
        } else if (Is(name, "checkBoxAutoScale")) {
            store.setValue(QStringLiteral("AutoScale"), checkBoxAutoScale->isChecked());
        } else if (Is(name, "m_FpsButtonGroup")) {
            store.setValue(QStringLiteral("FrameValue"), m_FpsButtonGroup->checkedId());
        } else if (Is(name, "DirectInputBox")) {
            store.setValue(QStringLiteral("UserFrameValue"), DirectInputBox->value());
        } else if (Is(name, "radioButtonMultipleObjects")) {
            store.setValue(QStringLiteral("MultipleOption"), radioButtonMultipleObjects->isChecked());
        } else if (Is(name, "radioButtonWeldGroup")) {
            store.setValue(QStringLiteral("WeldOptionId"), radioButtonWeldGroup->checkedId());
        } else if (Is(name, "m_AnimationRegionButtonGroup")) {
            store.setValue(QStringLiteral("AnimationRegion"), m_AnimationRegionButtonGroup->checkedId());
        } else if (const int axis = AxisOf(name); axis >= 0) {
            store.setValue(QLatin1String(kAxisKeys[axis]), axes[axis]->currentIndex());
        }
    }
    store.endGroup();
}

void DialogImportOBJ::LoadRegistryValues(QSettings& store, std::span<const char* const> controls, const QString& group)
{
    store.beginGroup(group);
    QComboBox* const axes[] = {comboBoxFromXTo, comboBoxFromYTo, comboBoxFromZTo};
    for (const char* name : controls) {
        const char* key = nullptr;
        if (QCheckBox* box = RememberedCheckBox(name, &key)) {
            // The two animation boxes are ticked on first use, the others are not.
            const bool ticked = box == animationCheckBox || box == cacheAnimationCheckBox;
            box->setChecked(store.value(QLatin1String(key), ticked).toBool());
        } else if (Is(name, "m_MeasureUnitGroup")) {
            // The unit's click sets the percentage, its decimals and whether it can be typed.
            ClickId(m_MeasureUnitGroup, store.value(QStringLiteral("ScaleOption"), 0).toInt());
        } else if (Is(name, "scaleSpin")) {
            // Only the free percentage is the stored value: a unit's percentage follows from the unit.
            if (store.value(QStringLiteral("ScaleOption"), 0).toInt() == 7)
                scaleSpin->setValue(store.value(QStringLiteral("ScaleUserValue"), 100.0).toDouble());
        } else if (Is(name, "checkBoxAutoScale")) {
            if (store.value(QStringLiteral("AutoScale"), false).toBool() != checkBoxAutoScale->isChecked())
                checkBoxAutoScale->click();
        } else if (Is(name, "m_FpsButtonGroup")) {
            ClickId(m_FpsButtonGroup, store.value(QStringLiteral("FrameValue"), 1).toInt());
        } else if (Is(name, "DirectInputBox")) {
            DirectInputBox->setValue(store.value(QStringLiteral("UserFrameValue"), 30.0).toDouble());
        } else if (Is(name, "radioButtonMultipleObjects")) {
            if (store.value(QStringLiteral("MultipleOption"), false).toBool() &&
                !radioButtonMultipleObjects->isChecked())
                radioButtonMultipleObjects->click();
        } else if (Is(name, "radioButtonWeldGroup")) {
            // A disabled button ignores the click, so a weld choice stored beside Multiple Objects
            // changes nothing.
            switch (store.value(QStringLiteral("WeldOptionId"), 0).toInt()) {
            case 0:
                radioButtonUnweld->click();
                break;
            case 2:
                radioButtonWeld->click();
                break;
            case 3:
                (radioButtonWeldSelectedPatterns->isEnabled() ? radioButtonWeldSelectedPatterns : radioButtonUnweld)
                    ->click();
                break;
            default:
                radioButtonWeldSelectedPatterns->click();
                break;
            }
        } else if (Is(name, "m_AnimationRegionButtonGroup")) {
            ClickId(m_AnimationRegionButtonGroup, store.value(QStringLiteral("AnimationRegion"), 0).toInt());
        } else if (const int axis = AxisOf(name); axis >= 0) {
            // Each change swaps the boxes so that they stay a permutation; set X, Y, Z in turn,
            // they end in the stored one whatever they started from.
            // An index no box has (a hand-edited store) leaves the box as it is.
            const int index = store.value(QLatin1String(kAxisKeys[axis]), axis).toInt();
            if (index >= 0 && index < axes[axis]->count())
                axes[axis]->setCurrentIndex(index);
        }
    }
    store.endGroup();
}

void DialogImportOBJ::OnSaveCurrentRegistry()
{
    const RememberedMode* remembered = FindRememberedMode(mode);
    if (remembered == nullptr)
        return;
    QSettings store = OpenStore();
    SaveRegistryValues(store, remembered->controls, QLatin1String(remembered->group));
}

void DialogImportOBJ::OnLoadCurrentRegistry()
{
    const RememberedMode* remembered = FindRememberedMode(mode);
    if (remembered == nullptr)
        return;
    QSettings store = OpenStore();
    // Single Object and Thin put back by the load must not re-enable welding on their own: the weld
    // state follows from the Multiple Objects and Thick clicks and from the constructor's last step.
    for (QRadioButton* button : {radioButtonSingleObject, radioButtonThin})
        disconnect(button, &QRadioButton::clicked, this, &DialogImportOBJ::UpdateFrameObjectInnerState);
    LoadRegistryValues(store, remembered->controls, QLatin1String(remembered->group));
    for (QRadioButton* button : {radioButtonSingleObject, radioButtonThin})
        controlConnections.push_back(
            connect(button, &QRadioButton::clicked, this, &DialogImportOBJ::UpdateFrameObjectInnerState));
}

} // namespace Velira
