// The "AVATAR SIZE" page of the avatar editor: the avatar choice, the display unit, the presets,
// height and fatness, the 25 measurement rows and the avatar size files.
#include "ui/dialogs/DialogAvatarEditor.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Body.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/View2DBase.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/LengthUnits.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/undo/UnReChangeAvatarSize.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogHost.h"

#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTabWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

using Velira::AvatarRoot;
using Velira::Body;

namespace avatar_editor_size_page {

using Form = Ui_DialogAvatarEditor;
using Dialog = DialogAvatarEditor;

// One measurement row: its controls and slots, the value it writes (a length or a width of the
// body; the arms write the left and the right value) and the range of the same index.
struct SizeRow
{
    // Pointers to members, so one static table serves without a dialog at hand; this->*row.slider
    // finds the actual control.
    QSlider* Form::*slider;
    QDoubleSpinBox* Form::*spinBox;
    // The same two slot pointers are used to connect and to disconnect, so the refresh code can
    // silence exactly the connections it made.
    void (Dialog::*fromSlider)(int);
    void (Dialog::*fromSpin)();
    bool length;
    // Index into body.lengths when length is true, else into body.widths, and into the definitions
    // table of the same kind for the range.
    int index;
    // -1 for a row with one value. The two arm rows name the right side here; it receives what the
    // left gets but is never read back for display.
    int rightIndex;
};

// The name is pasted into the slot names: ToNeck gives OnUpdateToNeckFromSlider and
// OnUpdateToNeckFromSpin. It must therefore match the name used in MEASUREMENT_SLOTS.
#define SIZE_ROW(name, slider, spin, length, index, right)                                                             \
    SizeRow                                                                                                            \
    {                                                                                                                  \
        &Form::slider, &Form::spin, &Dialog::OnUpdate##name##FromSlider, &Dialog::OnUpdate##name##FromSpin, length,    \
            index, right                                                                                               \
    }

// The order must stay that of enum Row, because the slots pass an enumerator as the index into
// this table. A row inserted in one and not the other would make every later control write its
// neighbour's measurement.
const SizeRow kSizeRows[] = {
    SIZE_ROW(ToNeck, horizontalSliderToNeck, doubleSpinBoxToNeck, true, Body::kToNeck, -1),
    SIZE_ROW(ToWaist, horizontalSliderToWaist, doubleSpinBoxToWaist, true, Body::kToWaist, -1),
    SIZE_ROW(ToHip, horizontalSliderToHip, doubleSpinBoxToHip, true, Body::kToHip, -1),
    SIZE_ROW(ToKnee, horizontalSliderToKnee, doubleSpinBoxToKnee, true, Body::kToKnee, -1),
    SIZE_ROW(NeckLength, horizontalSliderNeckLength, doubleSpinBoxNeckLength, true, Body::kNeckLength, -1),
    SIZE_ROW(ShoulderWidth, horizontalSliderShoulderWidth, doubleSpinBoxShoulderWidth, true, Body::kShoulderWidth, -1),
    SIZE_ROW(ArmLength, horizontalSliderArmLength, doubleSpinBoxArmLength, true, Body::kLeftArmLength,
             Body::kRightArmLength),
    SIZE_ROW(UpperArmLength, horizontalSliderUpperArmLength, doubleSpinBoxUpperArmLength, true,
             Body::kLeftUpperArmLength, Body::kRightUpperArmLength),
    SIZE_ROW(Head, horizontalSliderHead, doubleSpinBoxHead, false, 0, -1),
    SIZE_ROW(Neck, horizontalSliderNeck, doubleSpinBoxNeck, false, 1, -1),
    SIZE_ROW(UpperChest, horizontalSliderUpperChest, doubleSpinBoxUpperChest, false, 2, -1),
    SIZE_ROW(UpperBack, horizontalSliderUpperBack, doubleSpinBoxUpperBack, false, 3, -1),
    SIZE_ROW(Chest, horizontalSliderChest, doubleSpinBoxChest, false, 4, -1),
    SIZE_ROW(Waist, horizontalSliderWaist, doubleSpinBoxWaist, false, 5, -1),
    SIZE_ROW(Hip, horizontalSliderHip, doubleSpinBoxHip, false, 6, -1),
    SIZE_ROW(Bicep, horizontalSliderBicep, doubleSpinBoxBicep, false, 7, -1),
    SIZE_ROW(Elbow, horizontalSliderElbow, doubleSpinBoxElbow, false, 8, -1),
    SIZE_ROW(Forearm, horizontalSliderForearm, doubleSpinBoxForearm, false, 9, -1),
    SIZE_ROW(Wrist, horizontalSliderWrist, doubleSpinBoxWrist, false, 10, -1),
    SIZE_ROW(Hand, horizontalSliderHand, doubleSpinBoxHand, false, 11, -1),
    SIZE_ROW(Thigh, horizontalSliderThigh, doubleSpinBoxThigh, false, 12, -1),
    SIZE_ROW(Knee, horizontalSliderKnee, doubleSpinBoxKnee, false, 13, -1),
    SIZE_ROW(Calf, horizontalSliderCalf, doubleSpinBoxCalf, false, 14, -1),
    SIZE_ROW(Ankle, horizontalSliderAnkle, doubleSpinBoxAnkle, false, 15, -1),
    SIZE_ROW(Foot, horizontalSliderFoot, doubleSpinBoxFoot, false, 16, -1),
};

#undef SIZE_ROW

// The index of each row in kSizeRows, for the named slots.
enum Row
{
    // ToNeck is 0 and the others count up from it, so each enumerator equals its row's position in
    // kSizeRows.
    ToNeck,
    ToWaist,
    ToHip,
    ToKnee,
    NeckLength,
    ShoulderWidth,
    ArmLength,
    UpperArmLength,
    Head,
    Neck,
    UpperChest,
    UpperBack,
    Chest,
    Waist,
    Hip,
    Bicep,
    Elbow,
    Forearm,
    Wrist,
    Hand,
    Thigh,
    Knee,
    Calf,
    Ankle,
    Foot
};

// The same width the Waist row edits; the fatness box takes its range from it.
constexpr int kWaistWidth = 5;

// Limits in millimetres. The default of 0 to 0 stands for a value without a definition.
struct Range
{
    float min = 0.0f;
    float max = 0.0f;
};

// A size file may bring fewer definitions than the body has values: a missing one is an empty range.
Range RangeOf(const AvatarRoot& root, bool length, int index)
{
    // Generic, so that it takes either definitions list. The index is checked against the list's
    // size, and one past the end yields the empty range instead of a read out of bounds.
    const auto pick = [index](const auto& definitions) {
        return static_cast<size_t>(index) < definitions.size()
                   ? Range{definitions[static_cast<size_t>(index)].min, definitions[static_cast<size_t>(index)].max}
                   : Range{};
    };
    return length ? pick(root.lengthDefinitions) : pick(root.widthDefinitions);
}

// The slider position of a value in its range, both in millimetres: 0 to 99 in steps of 1/99,
// truncated. An empty range (or a value no number describes) gives 0.
int SliderPosition(float value, float min, float max)
{
    // For example, 850 in 800 to 1000 is 0.25 of the way, 24.75, and becomes position 24.
    const float position = (value - min) / (max - min) * 99.0f;
    // With min equal to max the division gives infinity or NaN, and converting either to int is
    // undefined.
    if (!std::isfinite(position))
        return 0;
    // Clamped before the conversion so that a value far outside the range cannot overflow int.
    // Such a value ends as -1 or 100, which QSlider bounds to its own limits.
    return static_cast<int>(std::clamp(position, -1.0f, 100.0f));
}

// The spin box value of a slider position in the box's own range; the top position is exactly the
// maximum.
double SpinValue(const QDoubleSpinBox& box, int position)
{
    // Returned directly, so that float rounding cannot leave the top of the slider a little below
    // or above the maximum.
    if (position == 99)
        return box.maximum();
    // In the display unit, since the box's range is. In a box from 80 to 110, position 33 gives 80
    // + 30 * 33 / 99 = 90.
    return static_cast<float>(box.minimum() + (box.maximum() - box.minimum()) * position / 99.0);
}

// RowValue and the measurement slots index these tables without a check, so their callers test
// this first. More values than the standard count are accepted.
bool HasSizeTables(const Body& body)
{
    return body.lengths.size() >= static_cast<size_t>(Body::kStandardLengthCount) &&
           body.widths.size() >= static_cast<size_t>(Body::kStandardWidthCount);
}

// The page edits sizes only of an avatar whose body space can fit it and whose body has every value
// the page shows.
bool HasBodySpaceData(const AvatarRoot& root)
{
    return root.HasValidBodySpace(root.bodySpace) && HasSizeTables(root.body);
}

// Whether the avatar is still one of the scene's (a change under way may outlive it).
bool InScene(const AvatarRoot* root)
{
    // The pointer is only compared, never followed, so it may belong to an avatar that has already
    // been deleted.
    std::vector<AvatarRoot*> roots;
    Velira::Avatar::Instance().GetAvatarRoots(roots);
    return std::find(roots.begin(), roots.end(), root) != roots.end();
}

// Two bodies of the same sizes: the refit makes the same avatar of both.
bool SameSizes(const Body& a, const Body& b)
{
    // Exact float comparison: the slightest difference counts as a change, and only a change that
    // left everything equal is dropped from the history.
    return a.name == b.name && a.lengths == b.lengths && a.widths == b.widths;
}

// In millimetres. For an arm row this is the left value. The body must have passed HasSizeTables.
float RowValue(const Body& body, const SizeRow& row)
{
    return row.length ? body.lengths[static_cast<size_t>(row.index)] : body.widths[static_cast<size_t>(row.index)];
}

// While a file dialog is open, the views hold still and the 3D view's timer, and with it the
// simulation, stops; it runs again whatever the dialog gave.
auto PauseViews(Velira::MainFrameBase* frame)
{
    // Captures the frame by value, because the copy in the returned guard runs after this function
    // has ended.
    const auto run = [frame](bool running) {
        if (frame == nullptr)
            return;
        frame->ReleaseViewInteraction();
        if (Velira::View3DBase* view = frame->GetView3D())
            view->SetTimerRunning(running);
    };
    run(false);
    // The caller must keep the result in a variable. A discarded guard would be destroyed at once
    // and start the timer again before the dialog opens.
    return qScopeGuard([run] { run(true); });
}

// QSettings cannot be copied; returning the temporary directly builds it in the caller's variable.
QSettings PathStore()
{
    return QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
}

// Saving and loading share this key, so each dialog opens in the folder last used by either.
const QString kSizeFolderKey = QStringLiteral("LastAvatarSizingFilePath");

// For "C:/sizes/tall.avs" this gives "C:/sizes/".
QString FolderOf(const QString& path)
{
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

} // namespace avatar_editor_size_page

using namespace avatar_editor_size_page;

// The choice lives in the Avatar singleton, not in the dialog, so other code can change it between
// two calls. It may be null, and each slot that uses it checks.
AvatarRoot* DialogAvatarEditor::EditedAvatarRoot()
{
    return Velira::Avatar::Instance().editedAvatarRoot;
}

float DialogAvatarEditor::MillimetresPerUnit() const
{
    return Velira::GetLengthUnitFactor(displayUnit);
}

// The body and its definitions stay in millimetres, and conversion happens only at the controls.
// With a factor of 10, 1700 mm is shown as 170, and an entry of 170 is multiplied back to 1700.
float DialogAvatarEditor::ToDisplayUnit(float millimetres) const
{
    return millimetres / MillimetresPerUnit();
}

// Callers run DisconnectSizeControls first: the avatar choice has no UniqueConnection, so a second
// call in a row would make one choice run its slot twice. For the other controls a repeated
// connect does nothing.
void DialogAvatarEditor::ConnectSizeControls()
{
    // The avatar choice keeps a plain connection: refreshing the page cuts and makes it again.
    connect(avatarSelectionComboBox, &QComboBox::currentIndexChanged, this, &Dialog::OnChangeAvatarRoot);
    connect(unitComboBox, &QComboBox::currentIndexChanged, this, &Dialog::OnChangeUnit, Qt::UniqueConnection);
    connect(slimShortPushButton, &QPushButton::clicked, this, &Dialog::OnClickSlimShortPushButton,
            Qt::UniqueConnection);
    connect(heavyShortPushButton, &QPushButton::clicked, this, &Dialog::OnClickHeavyShortPushButton,
            Qt::UniqueConnection);
    connect(slimTallPushButton, &QPushButton::clicked, this, &Dialog::OnClickSlimTallPushButton, Qt::UniqueConnection);
    connect(heavyTallPushButton, &QPushButton::clicked, this, &Dialog::OnClickHeavyTallPushButton,
            Qt::UniqueConnection);
    // A slider never changes the avatar itself. Its slot sets the spin box, and the box's
    // valueChanged slot changes the body, so dragging and typing take the same path.
    connect(sliderHeight, &QSlider::valueChanged, this, &Dialog::OnSetHeightFromSlider, Qt::UniqueConnection);
    connect(sliderFatness, &QSlider::valueChanged, this, &Dialog::OnSetFatnessFromSlider, Qt::UniqueConnection);
    connect(doubleSpinBoxHeight, &QDoubleSpinBox::valueChanged, this, &Dialog::OnSetHeightFromSpin,
            Qt::UniqueConnection);
    connect(doubleSpinBoxFatness, &QDoubleSpinBox::valueChanged, this, &Dialog::OnSetFatnessFromSpin,
            Qt::UniqueConnection);
    for (const SizeRow& row : kSizeRows) {
        connect(this->*row.slider, &QSlider::valueChanged, this, row.fromSlider, Qt::UniqueConnection);
        connect(this->*row.spinBox, &QDoubleSpinBox::valueChanged, this, row.fromSpin, Qt::UniqueConnection);
    }
    // The ends of a change under way, which no value shown can run: they stay connected.
    for (QSlider* slider : SizeSliders())
        connect(slider, &QSlider::sliderReleased, this, &Dialog::FinishSliderDrag, Qt::UniqueConnection);
    // Emitted on Enter and when the box loses focus, which is when a typed fatness is complete.
    connect(doubleSpinBoxFatness, &QDoubleSpinBox::editingFinished, this, &Dialog::FinishTypedWidth,
            Qt::UniqueConnection);
}

// Run before code fills the controls, so that setValue, setRange and clear do not come back as
// user input and write rounded values into the body. The sliderReleased and editingFinished
// connections are left alone, since a drag or typing in progress still needs its end.
void DialogAvatarEditor::DisconnectSizeControls()
{
    disconnect(avatarSelectionComboBox, &QComboBox::currentIndexChanged, this, &Dialog::OnChangeAvatarRoot);
    disconnect(unitComboBox, &QComboBox::currentIndexChanged, this, &Dialog::OnChangeUnit);
    disconnect(slimShortPushButton, &QPushButton::clicked, this, &Dialog::OnClickSlimShortPushButton);
    disconnect(heavyShortPushButton, &QPushButton::clicked, this, &Dialog::OnClickHeavyShortPushButton);
    disconnect(slimTallPushButton, &QPushButton::clicked, this, &Dialog::OnClickSlimTallPushButton);
    disconnect(heavyTallPushButton, &QPushButton::clicked, this, &Dialog::OnClickHeavyTallPushButton);
    disconnect(sliderHeight, &QSlider::valueChanged, this, &Dialog::OnSetHeightFromSlider);
    disconnect(sliderFatness, &QSlider::valueChanged, this, &Dialog::OnSetFatnessFromSlider);
    disconnect(doubleSpinBoxHeight, &QDoubleSpinBox::valueChanged, this, &Dialog::OnSetHeightFromSpin);
    disconnect(doubleSpinBoxFatness, &QDoubleSpinBox::valueChanged, this, &Dialog::OnSetFatnessFromSpin);
    for (const SizeRow& row : kSizeRows) {
        disconnect(this->*row.slider, &QSlider::valueChanged, this, row.fromSlider);
        disconnect(this->*row.spinBox, &QDoubleSpinBox::valueChanged, this, row.fromSpin);
    }
}

// The 25 rows' sliders plus height and fatness. The release connections and the test for a held
// slider both use this list, so a new table row takes part in both.
std::vector<QSlider*> DialogAvatarEditor::SizeSliders() const
{
    std::vector<QSlider*> sliders{sliderHeight, sliderFatness};
    for (const SizeRow& row : kSizeRows)
        sliders.push_back(this->*row.slider);
    return sliders;
}

// Must run before the body is touched, as it takes the copy that undo returns to.
void DialogAvatarEditor::BeginSizeChange(AvatarRoot& root)
{
    // A change already open on this avatar keeps its first copy. A drag from 800 through 810 and
    // 820 to 830 thus becomes one step back to 800.
    if (sizeChangeRoot == &root)
        return;
    // An open change of another avatar is closed first, even with a slider still held, since there
    // is room for one copy only.
    EndSizeChange(true);
    sizeChangeRoot = &root;
    sizeChangeBefore = root.body;
}

bool DialogAvatarEditor::SizeChangeUnderWay() const
{
    const std::vector<QSlider*> sliders = SizeSliders();
    // Focus alone does not hold a change open; something must also have been typed in the fatness
    // box since the last change ended.
    return std::any_of(sliders.begin(), sliders.end(), [](const QSlider* slider) { return slider->isSliderDown(); }) ||
           (sizeChangeTyped && doubleSpinBoxFatness->hasFocus());
}

// Closes the open change and records it as one undo step. Without finish it does nothing while a
// slider is held or a fatness is being typed, so the slots can call it after every value and the
// last call makes the step.
void DialogAvatarEditor::EndSizeChange(bool finish)
{
    if (sizeChangeRoot == nullptr || (!finish && SizeChangeUnderWay()))
        return;
    // The state is cleared before anything else runs, so a call arriving meanwhile finds no open
    // change and cannot record it twice.
    AvatarRoot* root = std::exchange(sizeChangeRoot, nullptr);
    sizeChangeTyped = false;
    Body before = std::move(sizeChangeBefore);
    sizeChangeBefore = Body();
    // The scene test must come first, because SameSizes reads through root, which may point to a
    // removed avatar.
    if (!InScene(root) || SameSizes(before, root->body))
        return;
    // One step of the work's history, as every other change of the work is: the sizes are saved
    // with the garment, and without a step Ctrl+Z after a mistyped size took back the edit before it.
    if (Velira::PatternEditor* editor = Velira::Library::GetPatternEditor())
        editor->PushBackUndoStack(std::make_unique<Velira::UnReChangeAvatarSize>(root, std::move(before)));
}

// QSlider has already cleared its down state when it emits sliderReleased, so the drag no longer
// counts as under way. A press that moved nothing opened no change, and this then does nothing.
void DialogAvatarEditor::FinishSliderDrag()
{
    EndSizeChange();
}

void DialogAvatarEditor::FinishTypedWidth()
{
    // Cleared before closing: after Enter the box still has the focus, and the flag would keep the
    // change open.
    sizeChangeTyped = false;
    EndSizeChange();
}

// Needs the controls disconnected, because setRange moves a value outside the new limits and
// signals it. It must also run before the values are set, or limits from the previous avatar or
// unit would cut them.
void DialogAvatarEditor::UpdateSizeRanges()
{
    const AvatarRoot* root = EditedAvatarRoot();
    if (root == nullptr)
        return;
    const auto setRange = [this](QDoubleSpinBox* box, float min, float max) {
        box->setRange(ToDisplayUnit(min), ToDisplayUnit(max));
    };
    setRange(doubleSpinBoxHeight, root->GetMinimumHeight(), root->GetMaximumHeight());
    const Range waist = RangeOf(*root, false, kWaistWidth);
    setRange(doubleSpinBoxFatness, waist.min, waist.max);
    for (const SizeRow& row : kSizeRows) {
        const Range range = RangeOf(*root, row.length, row.index);
        setRange(this->*row.spinBox, range.min, range.max);
    }
    // Head length and back length are filled from the body; ConnectSizeControls gives them no
    // slot.
    const Range head = RangeOf(*root, true, Body::kHeadLength);
    setRange(doubleSpinBoxHeadLength, head.min, head.max);
    // The back length lies between the waist and the neck: up to the highest neck it shows whole, in
    // every unit.
    setRange(doubleSpinBoxBackLength, 0.0f, RangeOf(*root, true, Body::kToNeck).max);
}

// Call it with the controls disconnected, or each setValue would start an edit of its own.
void DialogAvatarEditor::OnUpdateLengthAndFatnessUI()
{
    const AvatarRoot* root = EditedAvatarRoot();
    if (root == nullptr || !HasSizeTables(root->body))
        return;
    const Body& body = root->body;
    for (const SizeRow& row : kSizeRows)
        (this->*row.spinBox)->setValue(ToDisplayUnit(RowValue(body, row)));
    doubleSpinBoxHeadLength->setValue(ToDisplayUnit(body.lengths[Body::kHeadLength]));
    doubleSpinBoxBackLength->setValue(ToDisplayUnit(body.GetNeckToWaistLength()));
    // Slider positions come from the body's millimetres and not from the boxes, whose values are
    // rounded to their decimals.
    for (const SizeRow& row : kSizeRows) {
        const Range range = RangeOf(*root, row.length, row.index);
        (this->*row.slider)->setValue(SliderPosition(RowValue(body, row), range.min, range.max));
    }
}

void DialogAvatarEditor::ShowHeightAndFatness(const AvatarRoot& root)
{
    const float height = root.body.GetTotalHeight();
    const float waist = root.body.GetWaistWidth();
    doubleSpinBoxHeight->setValue(ToDisplayUnit(height));
    doubleSpinBoxFatness->setValue(ToDisplayUnit(waist));
    sliderHeight->setValue(SliderPosition(height, root.GetMinimumHeight(), root.GetMaximumHeight()));
    // The waist is first turned into a fraction, hence the range 0 to 1: a fraction of 0.5 gives
    // 49.5, so position 49.
    sliderFatness->setValue(SliderPosition(root.NormalizeWaist(waist), 0.0f, 1.0f));
}

// Rebuilds the whole page from the scene: the avatar list, then the edited avatar's ranges, then
// its values. Ranges go first because the boxes limit what they accept.
void DialogAvatarEditor::RefreshSizePage()
{
    // Stays disabled when the scene has no avatar, as the function then returns early.
    avatarSelectionComboBox->setEnabled(false);
    Velira::Avatar& avatar = Velira::Avatar::Instance();
    std::vector<AvatarRoot*> roots;
    avatar.GetAvatarRoots(roots);
    // A change under way of an avatar that left the scene has nothing left to take back.
    if (sizeChangeRoot != nullptr && !InScene(sizeChangeRoot)) {
        // Dropped without EndSizeChange, so no undo step is made for an avatar that is gone.
        sizeChangeRoot = nullptr;
        sizeChangeTyped = false;
    }
    if (roots.empty())
        return;
    // Clearing and refilling the list changes its current index, which would otherwise call
    // OnChangeAvatarRoot and enter this function again.
    DisconnectSizeControls();
    avatarSelectionComboBox->setEnabled(true);
    avatarSelectionComboBox->clear();
    int current = -1;
    for (size_t i = 0; i < roots.size(); ++i) {
        avatarSelectionComboBox->addItem(roots[i]->GetName(), QVariant());
        if (roots[i] == avatar.editedAvatarRoot)
            current = static_cast<int>(i);
    }
    // An edited avatar that left the scene (or none chosen yet) gives way to the current avatar,
    // the one loaded last.
    if (current < 0) {
        current = static_cast<int>(roots.size()) - 1;
        avatar.editedAvatarRoot = roots.back();
    }
    avatarSelectionComboBox->setCurrentIndex(current);

    AvatarRoot& root = *avatar.editedAvatarRoot;
    // Without size data the measuring areas and the unit are disabled, while the avatar choice
    // stays usable to pick another avatar.
    const bool sized = HasBodySpaceData(root);
    for (QWidget* widget : std::initializer_list<QWidget*>{bodySpaceScrollArea, heightScrollArea, lengthScrollArea,
                                                           widthScrollArea, unitComboBox})
        widget->setEnabled(sized);
    if (sized) {
        UpdateSizeRanges();
        ShowHeightAndFatness(root);
        OnUpdateLengthAndFatnessUI();
    } else if (avatarEditor->currentIndex() == 1 && isVisible()) {
        // Told only while tab 1 is current and the dialog is visible, so a refresh in the
        // background does not interrupt the user.
        Velira::ShowMessage(tr("No avatar size data found."));
    }
    // Also reached without size data, since the avatar choice must answer again.
    ConnectSizeControls();
}

void DialogAvatarEditor::OnChangeUnit(int index)
{
    // Entries 0 to 3 become units 1 to 4. Any other index, such as -1 for no selection, keeps the
    // unit. The body does not change, only the numbers shown.
    if (index >= 0 && index <= 3)
        displayUnit = index + 1;
    RefreshSizePage();
}

// Relies on the combo box listing the avatars in the order of GetAvatarRoots, as RefreshSizePage
// fills it.
void DialogAvatarEditor::OnChangeAvatarRoot(int index)
{
    std::vector<AvatarRoot*> roots;
    Velira::Avatar::Instance().GetAvatarRoots(roots);
    // The list can be older than the scene (an avatar was removed meanwhile): then it is made anew.
    if (index >= 0 && static_cast<size_t>(index) < roots.size())
        Velira::Avatar::Instance().editedAvatarRoot = roots[static_cast<size_t>(index)];
    RefreshSizePage();
}

// The sample bodies form a 2 by 2 grid: the row is 0 for short and 1 for tall, the column 0 for
// slim and 1 for heavy. HEAVY_SHORT is therefore row 0, column 1.
void DialogAvatarEditor::OnSetBody(BODYTYPE type)
{
    int row = 0;
    int column = 0;
    switch (type) {
    case SLIM_SHORT:
        break;
    case HEAVY_SHORT:
        column = 1;
        break;
    case SLIM_TALL:
        row = 1;
        break;
    case HEAVY_TALL:
        row = 1;
        column = 1;
        break;
    default:
        // Left before a change is opened, so an unknown type leaves neither the body nor the
        // history touched.
        return;
    }
    AvatarRoot* root = EditedAvatarRoot();
    if (root == nullptr)
        return;
    BeginSizeChange(*root);
    root->UseSampleBody(row, column, true);
    EndSizeChange();
    // Tested after the sample is applied, since the sample may have replaced the tables the page
    // is about to read.
    if (!HasSizeTables(root->body))
        return;
    DisconnectSizeControls();
    ShowHeightAndFatness(*root);
    OnUpdateLengthAndFatnessUI();
    ConnectSizeControls();
    RefreshRender3D();
}

void DialogAvatarEditor::OnClickSlimShortPushButton()
{
    OnSetBody(SLIM_SHORT);
}

void DialogAvatarEditor::OnClickHeavyShortPushButton()
{
    OnSetBody(HEAVY_SHORT);
}

void DialogAvatarEditor::OnClickSlimTallPushButton()
{
    OnSetBody(SLIM_TALL);
}

void DialogAvatarEditor::OnClickHeavyTallPushButton()
{
    OnSetBody(HEAVY_TALL);
}

// If the box already holds the resulting value it emits nothing, and the avatar is not fitted
// again.
void DialogAvatarEditor::OnSetHeightFromSlider(int position)
{
    doubleSpinBoxHeight->setValue(SpinValue(*doubleSpinBoxHeight, position));
}

void DialogAvatarEditor::OnSetFatnessFromSlider(int position)
{
    doubleSpinBoxFatness->setValue(SpinValue(*doubleSpinBoxFatness, position));
}

void DialogAvatarEditor::OnSetHeightFromSpin()
{
    AvatarRoot* root = EditedAvatarRoot();
    if (root == nullptr || !HasSizeTables(root->body))
        return;
    const float height = static_cast<float>(doubleSpinBoxHeight->value()) * MillimetresPerUnit();
    BeginSizeChange(*root);
    // The present waist is passed along, so that the fit aims to change the height alone.
    root->FitToHeightAndWaist(height, root->body.GetWaistWidth());
    EndSizeChange();
    // Without this, moving the slider would write its coarse position back over the number just
    // typed.
    DisconnectSizeControls();
    // Where the blend put the body, which may differ from what was typed.
    sliderHeight->setValue(
        SliderPosition(root->body.GetTotalHeight(), root->GetMinimumHeight(), root->GetMaximumHeight()));
    OnUpdateLengthAndFatnessUI();
    ConnectSizeControls();
    RefreshRender3D();
}

void DialogAvatarEditor::OnSetFatnessFromSpin()
{
    AvatarRoot* root = EditedAvatarRoot();
    if (root == nullptr || !HasSizeTables(root->body))
        return;
    const float waist = static_cast<float>(doubleSpinBoxFatness->value()) * MillimetresPerUnit();
    // Must come before the typed flag is set: closing another avatar's change in there clears that
    // flag.
    BeginSizeChange(*root);
    // The box reports every key typed: what is typed until it is done is one change.
    if (doubleSpinBoxFatness->hasFocus())
        sizeChangeTyped = true;
    root->FitToHeightAndWaist(root->body.GetTotalHeight(), waist);
    // While the box is being typed in this leaves the change open, and FinishTypedWidth closes it.
    EndSizeChange();
    DisconnectSizeControls();
    sliderFatness->setValue(SliderPosition(root->NormalizeWaist(root->body.GetWaistWidth()), 0.0f, 1.0f));
    OnUpdateLengthAndFatnessUI();
    ConnectSizeControls();
    RefreshRender3D();
}

void DialogAvatarEditor::MeasurementFromSlider(int row, int position)
{
    QDoubleSpinBox* box = this->*kSizeRows[row].spinBox;
    box->setValue(SpinValue(*box, position));
}

// Unlike height and fatness, which refit the whole body, this writes one measurement into the
// table and rebuilds the body from it.
void DialogAvatarEditor::MeasurementFromSpin(int rowIndex)
{
    AvatarRoot* root = EditedAvatarRoot();
    if (root == nullptr || !HasSizeTables(root->body))
        return;
    const SizeRow& row = kSizeRows[rowIndex];
    const float millimetres = static_cast<float>((this->*row.spinBox)->value()) * MillimetresPerUnit();
    BeginSizeChange(*root);
    Body& body = root->body;
    std::vector<float>& table = row.length ? body.lengths : body.widths;
    table[static_cast<size_t>(row.index)] = millimetres;
    if (row.rightIndex >= 0)
        table[static_cast<size_t>(row.rightIndex)] = millimetres;
    // Runs after both sides are written, so that the body is rebuilt with equal arms.
    root->RebuildBody();
    EndSizeChange();

    // The slider follows the value without calling back; the end of its drag stays connected, so
    // that a drag is a change of its own.
    QSlider* slider = this->*row.slider;
    // Only this slider is moved here, so the other controls can stay connected.
    disconnect(slider, &QSlider::valueChanged, this, row.fromSlider);
    const Range range = RangeOf(*root, row.length, row.index);
    slider->setValue(SliderPosition(millimetres, range.min, range.max));
    connect(slider, &QSlider::valueChanged, this, row.fromSlider, Qt::UniqueConnection);
    // The back length is the distance from neck to waist, so these two rows are the ones that
    // alter it.
    if (rowIndex == ToNeck || rowIndex == ToWaist)
        doubleSpinBoxBackLength->setValue(ToDisplayUnit(body.GetNeckToWaistLength()));
    RefreshRender3D();
}

// The name serves twice, as part of the slot's name and as the enum Row value passed on. Qt's
// signals carry no row number, hence a pair of slots for each row.
#define MEASUREMENT_SLOTS(name)                                                                                        \
    void DialogAvatarEditor::OnUpdate##name##FromSlider(int position)                                                  \
    {                                                                                                                  \
        MeasurementFromSlider(name, position);                                                                         \
    }                                                                                                                  \
    void DialogAvatarEditor::OnUpdate##name##FromSpin()                                                                \
    {                                                                                                                  \
        MeasurementFromSpin(name);                                                                                     \
    }

// Each name here needs its enumerator, its line in kSizeRows and its two slots declared in the
// class.
MEASUREMENT_SLOTS(ToNeck)
MEASUREMENT_SLOTS(ToWaist)
MEASUREMENT_SLOTS(ToHip)
MEASUREMENT_SLOTS(ToKnee)
MEASUREMENT_SLOTS(NeckLength)
MEASUREMENT_SLOTS(ShoulderWidth)
MEASUREMENT_SLOTS(ArmLength)
MEASUREMENT_SLOTS(UpperArmLength)
MEASUREMENT_SLOTS(Head)
MEASUREMENT_SLOTS(Neck)
MEASUREMENT_SLOTS(UpperChest)
MEASUREMENT_SLOTS(UpperBack)
MEASUREMENT_SLOTS(Chest)
MEASUREMENT_SLOTS(Waist)
MEASUREMENT_SLOTS(Hip)
MEASUREMENT_SLOTS(Bicep)
MEASUREMENT_SLOTS(Elbow)
MEASUREMENT_SLOTS(Forearm)
MEASUREMENT_SLOTS(Wrist)
MEASUREMENT_SLOTS(Hand)
MEASUREMENT_SLOTS(Thigh)
MEASUREMENT_SLOTS(Knee)
MEASUREMENT_SLOTS(Calf)
MEASUREMENT_SLOTS(Ankle)
MEASUREMENT_SLOTS(Foot)

#undef MEASUREMENT_SLOTS

void DialogAvatarEditor::RefreshRender3D()
{
    // Without a main window there are no views to bring up to date.
    if (mainWindow == nullptr)
        return;
    if (Velira::View3DBase* view = mainWindow->Frame()->GetView3D())
        view->Redraw(false);
    // The measures were taken again on the changed body: a selected one's page shows the new lengths.
    std::vector<Velira::Measure*> selected;
    Velira::Avatar::Instance().GetSelectedMeasures(selected);
    if (!selected.empty())
        mainWindow->Frame()->RefreshMeasurePropertyPage();
    Velira::View2DBase* view2D = mainWindow->Frame()->GetView2D();
    // The 2D view is redrawn after the editor has refreshed its avatar display, so that it paints
    // the new body. With either of them absent both steps are skipped.
    if (Velira::PatternEditor* editor = Velira::Library::GetPatternEditor(); view2D != nullptr && editor != nullptr) {
        editor->RefreshAvatarDisplay();
        view2D->Redraw();
    }
}

void DialogAvatarEditor::OnAvatarSizeSave()
{
    AvatarRoot* root = EditedAvatarRoot();
    if (root == nullptr)
        return;
    // Held for its destructor alone: the views run again on every way out, including a cancelled
    // dialog.
    const auto resume = PauseViews(mainWindow != nullptr ? mainWindow->Frame() : nullptr);
    QSettings store = PathStore();
    const QString path = Velira::GetSaveFileName(this, tr("Save File"), store.value(kSizeFolderKey).toString(),
                                                 QStringLiteral("Avatar Size File (*.avs)"), {QStringLiteral("avs")});
    if (path.isEmpty())
        return;
    // Stored before the file is written, so the folder is remembered whatever becomes of the save.
    store.setValue(kSizeFolderKey, FolderOf(path));
    root->SaveAvatarSize(path);
}

void DialogAvatarEditor::OnAvatarSizeLoad()
{
    // Checked before the views are paused, so nothing is stopped or asked without an avatar.
    if (EditedAvatarRoot() == nullptr)
        return;
    const auto resume = PauseViews(mainWindow != nullptr ? mainWindow->Frame() : nullptr);
    QSettings store = PathStore();
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), store.value(kSizeFolderKey).toString(),
                                                      QStringLiteral("Avatar Size File (*.avs)"));
    if (path.isEmpty())
        return;
    store.setValue(kSizeFolderKey, FolderOf(path));
    Velira::Avatar& avatar = Velira::Avatar::Instance();
    if (avatar.GetAvatarNode() != nullptr) {
        // The file goes into the current avatar, which need not be the one the page shows.
        AvatarRoot* current = avatar.GetCurrentAvatarRoot();
        // The copy for undo must be taken from the avatar the file will change, and before it is
        // loaded.
        if (current != nullptr)
            BeginSizeChange(*current);
        avatar.LoadAvatarSize(path, true);
        // Forced, so that the load becomes a step of its own even if a control still counts as in
        // use.
        EndSizeChange(true);
    }
    // A full refresh and not just new values, because a size file can bring other ranges too.
    RefreshSizePage();
    RefreshRender3D();
}
