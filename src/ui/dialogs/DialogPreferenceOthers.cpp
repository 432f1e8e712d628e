// The Others page of the preferences dialog (arrangement points, particle distance, mesh type,
// unit, the default camera's height and tilt, the gizmo) and RESET, which puts the page on show
// back to its built-in values after asking.
#include "ui/dialogs/DialogPreference.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/PreferenceHost.h"
#include "ui/widgets/ActionLookup.h"
#include "ui/widgets/VLCustomSpinBox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>

namespace Velira {

namespace detail_preference_others {

// Builds the same store as PreferenceStore on the Shortcuts page: both combine the product name
// with "preference". ResetShortcutsPage relies on this to find the default keys, so the two names
// must change together.
QSettings OthersStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
}

// Writes one value below the "Etc" group, so "ParticleDistance" lands at "Etc/ParticleDistance".
// The store is opened anew for each call, so a group opened by a caller cannot shift the key.
void WriteEtcValue(const char* key, const QVariant& value)
{
    QSettings store = OthersStore();
    store.beginGroup(QStringLiteral("Etc"));
    store.setValue(QLatin1String(key), value);
    store.endGroup();
}

// The distance of the front view the camera spin boxes place the camera at, in millimetres.
constexpr float kFrontViewDistance = 3000.f;

} // namespace detail_preference_others

using namespace detail_preference_others;

// The result is null when the main window is not set or does not implement PreferenceHost, so
// callers test it before use.
PreferenceHost* DialogPreference::Host() const
{
    return dynamic_cast<PreferenceHost*>(mainWindow);
}

MainFrameBase* DialogPreference::Frame() const
{
    return dynamic_cast<MainFrameBase*>(mainWindow);
}

// Looks the camera up on each call instead of keeping a pointer. Null means that the main window
// is no MainFrameBase, that it has no 3D view, or that the view has no current camera.
Camera* DialogPreference::CurrentCamera() const
{
    MainFrameBase* frame = Frame();
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    return view != nullptr ? view->GetCurrentCamera() : nullptr;
}

// Fills the widgets from the library state. It belongs before ConnectOthersPage: the spin boxes
// and the combo box also signal changes made by code, so once connected, loading would write the
// values back and the camera handlers would move the camera to the front view.
void DialogPreference::LoadOthersPage()
{
    const Library::State& state = Library::GetState();
    ArrangeTypeComboBox->setCurrentIndex(state.arrangementType != 0 ? 1 : 0);
    spinBoxArrangementPointRadius->setValue(state.arrangementPointRadius);
    spinBoxParticleDistance->setValue(state.particleDistance);
    // The camera in use shows its own offsets: the stored ones only reach a camera when it is made.
    if (const Camera* camera = CurrentCamera()) {
        cameraAxisYpos->setValue(camera->axisPosition.y);
        cameraAxisXangle->setValue(camera->axisAngles.x);
    }
    // The codes 2, 3 and 4 are the ones the unit handlers pass to the host. With another value the
    // three buttons stay as they are.
    if (state.lengthUnit == 2)
        inchRadioButton->setChecked(true);
    else if (state.lengthUnit == 3)
        centimeterRadioButton->setChecked(true);
    else if (state.lengthUnit == 4)
        milimeterRadioButton->setChecked(true);
    checkBoxKeepTheLatestStitchProperties->setChecked(state.keepStitchProperty);
    (state.patternMeshType == 1 ? radioButton_quadrangle : radioButton_triangle)->setChecked(true);
    (state.gizmoType == 1 ? Gizmo_Divided : Gizmo_Unified)->setChecked(true);
}

// Must not run twice without a disconnect in between, or each handler would run twice for one
// change. The radio buttons and the check box use clicked, which setChecked does not emit, so
// setting them by code calls no handler.
void DialogPreference::ConnectOthersPage()
{
    connect(spinBoxArrangementPointRadius, &VLCustomDoubleSpinBox::valueChanged, this,
            &DialogPreference::OnArrangementPointRadiusValueChanged);
    connect(spinBoxParticleDistance, &VLCustomDoubleSpinBox::valueChanged, this,
            &DialogPreference::OnParticleDistanceValueChanged);
    connect(ArrangeTypeComboBox, &QComboBox::currentIndexChanged, this, &DialogPreference::OnChangeArrangementType);
    connect(inchRadioButton, &QRadioButton::clicked, this, &DialogPreference::OnUnitValueChangeToInch);
    connect(centimeterRadioButton, &QRadioButton::clicked, this, &DialogPreference::OnUnitValueChangeToCentimeter);
    connect(milimeterRadioButton, &QRadioButton::clicked, this, &DialogPreference::OnUnitValueChangeToMilimeter);
    connect(checkBoxKeepTheLatestStitchProperties, &QCheckBox::clicked, this, &DialogPreference::OnKeepStitchProperty);
    connect(radioButton_triangle, &QRadioButton::clicked, this,
            &DialogPreference::OnChangeMeshTypePreferenceToTriangle);
    connect(radioButton_quadrangle, &QRadioButton::clicked, this,
            &DialogPreference::OnChangeMeshTypePreferenceToQuadrangle);
    connect(Gizmo_Unified, &QRadioButton::clicked, this, &DialogPreference::OnChangeGizmoTypePreferenceToUnified);
    connect(Gizmo_Divided, &QRadioButton::clicked, this, &DialogPreference::OnChangeGizmoTypePreferenceToDivided);
    connect(cameraAxisYpos, &VLCustomDoubleSpinBox::valueChanged, this,
            &DialogPreference::OnCameraAxisYPosValueChanged);
    connect(cameraAxisXangle, &VLCustomDoubleSpinBox::valueChanged, this,
            &DialogPreference::OnCameraAxisXAngleValueChanged);
}

void DialogPreference::OnChangeArrangementType(int index)
{
    QSettings store = OthersStore();
    // The slashes in the key make nested groups, so this value lies under the menu names and not
    // under "Etc". The index is stored as it comes, while the state is reduced to 0 or 1.
    store.setValue(QStringLiteral("menu_3DCloth/menu_Pattern_Arrangement/check/actionArrange_to_Plane"), index);
    Library::GetState().arrangementType = index != 0 ? 1 : 0;
}

// The store receives the double and the running state a float, so both must be written here for
// the choice to count now and later.
void DialogPreference::OnArrangementPointRadiusValueChanged(double value)
{
    WriteEtcValue("ArrangementPointRadius", value);
    Library::GetState().arrangementPointRadius = static_cast<float>(value);
}

void DialogPreference::OnParticleDistanceValueChanged(double value)
{
    WriteEtcValue("ParticleDistance", value);
    Library::GetState().particleDistance = static_cast<float>(value);
}

// Only passes the unit code on; nothing is stored or put in the state here. Without a host the
// click changes the button alone.
void DialogPreference::OnUnitValueChangeToInch()
{
    if (PreferenceHost* host = Host())
        host->ChangeUnitPreference(2);
}

void DialogPreference::OnUnitValueChangeToCentimeter()
{
    if (PreferenceHost* host = Host())
        host->ChangeUnitPreference(3);
}

void DialogPreference::OnUnitValueChangeToMilimeter()
{
    if (PreferenceHost* host = Host())
        host->ChangeUnitPreference(4);
}

// Triangles are type 0 and quadrangles type 1, matching the test in LoadOthersPage, which shows
// the triangle button for every value but 1.
void DialogPreference::OnChangeMeshTypePreferenceToTriangle()
{
    if (PreferenceHost* host = Host())
        host->ChangeMeshTypePreference(0);
}

void DialogPreference::OnChangeMeshTypePreferenceToQuadrangle()
{
    if (PreferenceHost* host = Host())
        host->ChangeMeshTypePreference(1);
}

// Unified is type 0 and divided type 1, again as LoadOthersPage tests them.
void DialogPreference::OnChangeGizmoTypePreferenceToUnified()
{
    if (PreferenceHost* host = Host())
        host->ChangeGizmoTypePreference(0);
}

void DialogPreference::OnChangeGizmoTypePreferenceToDivided()
{
    if (PreferenceHost* host = Host())
        host->ChangeGizmoTypePreference(1);
}

void DialogPreference::OnKeepStitchProperty()
{
    const bool keep = checkBoxKeepTheLatestStitchProperties->isChecked();
    // With a host the storing is left to it; without one the value is written here. The state is
    // set in both cases, so the choice holds for this session either way.
    if (PreferenceHost* host = Host())
        host->SetKeepStitchPropertyPreference(keep);
    else
        WriteEtcValue("StitchProperty", keep);
    Library::GetState().keepStitchProperty = keep;
}

// The offset is stored even when there is no camera to move. With one, the field is set before
// SetFrontView and the view update, so that both run with the new height.
void DialogPreference::OnCameraAxisYPosValueChanged(double value)
{
    WriteEtcValue("camera_axisY_position", value);
    if (Camera* camera = CurrentCamera()) {
        camera->axisPosition.y = static_cast<float>(value);
        camera->SetFrontView(kFrontViewDistance);
        // Frame() cannot be null here, because CurrentCamera found the camera through it.
        Frame()->UpdateSelectionViews(nullptr);
    }
}

// Works like the height handler, but on the tilt: a change also returns the camera to the front
// view, so a view the user had turned is lost.
void DialogPreference::OnCameraAxisXAngleValueChanged(double value)
{
    WriteEtcValue("camera_axisX_angle", value);
    if (Camera* camera = CurrentCamera()) {
        camera->axisAngles.x = static_cast<float>(value);
        camera->SetFrontView(kFrontViewDistance);
        Frame()->UpdateSelectionViews(nullptr);
    }
}

// ---- RESET --------------------------------------------------------------------------------------------

void DialogPreference::OnResetCurrentTab()
{
    const int page = PreferenceStackedWidget->currentIndex();
    // The check comes before the question, so an empty stack (index -1) or a page without a reset
    // asks nothing.
    if (page < 0 || page > 4)
        return;
    const int answer =
        ShowMessageBox(QCoreApplication::translate("DialogPreference", "Reset user settings?"), MessageBoxType::YesNo);
    if (answer != MessageBoxResult::Yes)
        return;
    // The case numbers are positions in the stacked widget; moving a page there means renumbering
    // here.
    switch (page) {
    case 0:
        ResetShortcutsPage();
        break;
    case 1:
        ResetGraphicOptionsPage();
        break;
    case 2:
        // The preset's own handler applies it; nothing changes when it is shown already.
        AVPresetComboBox->setCurrentIndex(1);
        break;
    case 3:
        ResetDefaultFilesPage();
        break;
    case 4:
        ResetOthersPage();
        break;
    default:
        break;
    }
}

// Works on the live actions first and on the tree afterwards, since RefreshShortcutColumn copies
// from the actions. No clash question is asked on this path.
void DialogPreference::ResetShortcutsPage()
{
    QSettings store = OthersStore();
    store.beginGroup(QStringLiteral("defalut_ShortcutKey"));
    const QStringList names = store.childKeys();
    for (QAction* action : CollectEnabledChildActions(mainWindow)) {
        // Cleared first, so an action with no entry in the default group ends without a shortcut.
        action->setShortcut(QKeySequence());
        if (names.contains(action->objectName(), Qt::CaseSensitive))
            action->setShortcut(QKeySequence(store.value(action->objectName()).toString(), QKeySequence::PortableText));
    }
    store.endGroup();
    RefreshShortcutColumn(ShortcutRows());
}

// Matches rows to actions by object name. Equal texts are skipped, so only real changes are
// stored; a row whose action is not among the enabled ones keeps its text.
void DialogPreference::RefreshShortcutColumn(const QList<QTreeWidgetItem*>& rows)
{
    const QList<QAction*> actions = CollectEnabledChildActions(mainWindow);
    for (QTreeWidgetItem* row : rows) {
        const QString name = row->data(0, Qt::UserRole).toString();
        for (QAction* action : actions) {
            if (action->objectName() != name)
                continue;
            // A changed text goes through the tree's change handling, which stores and applies it.
            const QString text = action->shortcut().toString(QKeySequence::PortableText);
            if (row->text(1) != text)
                row->setText(1, text);
            break;
        }
    }
}

// Sets the widgets and writes nothing itself; storing and applying are left to the handlers of the
// page.
void DialogPreference::ResetGraphicOptionsPage()
{
    // A feature the graphics device lacks stays off: its box was disabled for that reason.
    if (Library::IsShadowMapSupported()) {
        // Support is tested here and not isEnabled(), because OnUseShader also disables this box
        // while shader drawing is off. The shadow is ticked before the shader, whose handler
        // restores the shadow choice from the store.
        ViewShadow->setEnabled(true);
        ViewShadow->setChecked(true);
    }
    if (UseShader->isEnabled())
        UseShader->setChecked(true);
    // Has to follow the shader tick, since it reads that box.
    UseNormalBump->setEnabled(UseShader->isChecked() && Library::IsNormalMapSupported());
    // click() emits clicked even when the button is already on, which setChecked would not do.
    XFourButton->click();
    UseNormalBump->setChecked(false);
    if (UseVBOs->isEnabled())
        UseVBOs->setChecked(true);
}

void DialogPreference::ResetOthersPage()
{
    // The handlers are called by hand below, each once; the values and clicks set here stay quiet.
    // The inch and centimetre buttons are not touched, but they are connected again with the rest.
    const QList<QObject*> senders = {ArrangeTypeComboBox,
                                     spinBoxArrangementPointRadius,
                                     spinBoxParticleDistance,
                                     cameraAxisYpos,
                                     cameraAxisXangle,
                                     radioButton_triangle,
                                     radioButton_quadrangle,
                                     inchRadioButton,
                                     centimeterRadioButton,
                                     milimeterRadioButton,
                                     checkBoxKeepTheLatestStitchProperties,
                                     Gizmo_Unified,
                                     Gizmo_Divided};
    // Drops every connection from these widgets to the dialog. A widget added to ConnectOthersPage
    // must be listed here too, or the reset would connect it a second time.
    for (QObject* sender : senders)
        disconnect(sender, nullptr, this, nullptr);

    // Held at false during the reset and set to true at the end. A return in between would leave
    // it false and the page disconnected.
    OthersStore().setValue(QStringLiteral("showDialog"), false);
    ArrangeTypeComboBox->setCurrentIndex(1);
    OnChangeArrangementType(1);
    spinBoxArrangementPointRadius->setValue(18.0);
    // Called directly so that the value is stored even if the box showed 18 already, when setValue
    // would signal nothing.
    OnArrangementPointRadiusValueChanged(18.0);
    spinBoxParticleDistance->setValue(20.0);
    OnParticleDistanceValueChanged(20.0);
    PreferenceHost* host = Host();
    // With the signals cut, the click only moves the mark; the host call after it applies the type
    // once.
    radioButton_triangle->click();
    if (host != nullptr)
        host->ChangeMeshTypePreference(0);
    milimeterRadioButton->click();
    if (host != nullptr)
        host->ChangeUnitPreference(4);
    Gizmo_Unified->click();
    if (host != nullptr)
        host->ChangeGizmoTypePreference(0);
    checkBoxKeepTheLatestStitchProperties->setChecked(false);
    WriteEtcValue("StitchProperty", false);
    Library::GetState().keepStitchProperty = false;
    cameraAxisYpos->setValue(0.0);
    OnCameraAxisYPosValueChanged(0.0);
    cameraAxisXangle->setValue(0.0);
    OnCameraAxisXAngleValueChanged(0.0);

    // Comes after the last widget change, so that none of the values set above reaches a handler
    // twice.
    ConnectOthersPage();
    OthersStore().setValue(QStringLiteral("showDialog"), true);
}

} // namespace Velira
