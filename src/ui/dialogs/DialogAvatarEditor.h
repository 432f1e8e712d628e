#pragma once

#include "engine/avatar/Body.h"
#include "ui/dialogs/Ui_DialogAvatarEditor.h"
#include "ui/widgets/VLDialog.h"

#include <QtGui/QCursor>

#include <vector>

class AccessoryListWidget;
class AvatarListWidget;
class QCloseEvent;
class QListWidget;
class QListWidgetItem;
class QSettings;
class QKeyEvent;
class QShowEvent;
class QSlider;
class QHideEvent;

namespace Velira {
class DialogHost;
class AvatarRoot;
class Transformer3D;
class TitleBar;
} // namespace Velira

// The avatar editor: the one frameless, modeless tool window over the main window, which creates
// it hidden and keeps it for its whole life. The tab "AVATAR STYLE" holds the avatar, hair and
// shoes sections; the tab "AVATAR SIZE" re-fits an avatar of the scene to a height, a fatness (its
// waist), one of four body-type presets or any of 25 measurements, with avatar size files saved
// and loaded beside it. Every change goes to the avatar at once and is one undo step of the
// pattern editor's stack: a slider's drag when the slider is let go, the typing in the width box
// when the box is done with.
//
// Lengths show in a display unit of the editor's own (0 metres, 1 feet, 2 inches, 3 centimetres,
// 4 millimetres) and are kept in millimetres by the avatar. Sliders run from 0 to 99 over a value's
// range; a slider only moves its spin box, and the spin box's change re-fits the avatar. Code that
// sets many controls cuts the size page's connections first, so that values shown never run the
// editing slots. The mouse wheel never moves a slider, and changes a spin box only while it has
// the keyboard focus: otherwise it scrolls the page.
class DialogAvatarEditor : public VLDialog, public Ui::DialogAvatarEditor
{
    Q_OBJECT
public:
    // The size presets: the body-space sample at row 0 (short) or 1 (tall), column 0 (slim) or 1
    // (heavy).
    enum BODYTYPE
    {
        SLIM_SHORT = 0,
        HEAVY_SHORT = 1,
        SLIM_TALL = 2,
        HEAVY_TALL = 3
    };

    explicit DialogAvatarEditor(Velira::DialogHost* mainWindow);
    ~DialogAvatarEditor() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // ---- What the main window asks -----------------------------------------------------------------
    // Places the editor beside the middle of the main window, takes the two check boxes' states
    // from the "AvatarEditor" store and clears the preset buttons' frames.
    void PrepareAtStartup();
    // The show handling: refreshes the size page while it is the visible current page of an editor
    // with an edited avatar.
    void HandleShow();

    // ---- Style page (DialogAvatarEditorStylePage.cpp) -----------------------------------------------
    // The hair and shoes that suit an avatar type (0 to 5) shown, the others hidden, all
    // deselected; any other type changes nothing.
    void ShowItemsForAvatarType(int avatarType);
    // The lists in line with an avatar file the scene graph has just loaded: its avatar type from
    // the body model's file name, and the hair and left shoe by file name.
    void SelectLoadedAvatar(const QString& modelPath, const QString& hairPath, const QString& leftShoePath);
    // At start-up: the stored style selected (nothing is loaded) when it is kept, else reset.
    void RestoreAvatarStyle();
    void ResetStoredAvatarStyle();
    // Selects in each list the first item naming the stored avatar, hair and shoes path.
    void SelectStoredAvatarStyle();
    void ClearAvatarSelection();
    // Every hair and shoes item deselected and hidden.
    void ClearHairAndShoesSelection();
    // The section buttons' open or close look from the sections' flags.
    void UpdateSectionButtonStyles();
    // The avatar type of a body model's file name without its last seven characters; -1 for none.
    static int AvatarTypeOfBodyModel(const QString& modelPath);

    // ---- Size page ---------------------------------------------------------------------------------
    // The avatar combo box anew, and every value and range of the edited avatar in the display unit.
    // Without size data the page is disabled (and says so while the user looks at it).
    void RefreshSizePage();
    // Every spin box of the page takes its range in the display unit.
    void UpdateSizeRanges();
    // Millimetres in the display unit.
    float ToDisplayUnit(float millimetres) const;
    // Millimetres per display unit: 1000, 304.8, 25.4, 10 and 1; 1 for an unknown unit.
    float MillimetresPerUnit() const;
    void ConnectSizeControls();
    void DisconnectSizeControls();
    // The avatar the page edits when its body can be re-fitted from the page; otherwise none.
    static Velira::AvatarRoot* EditedAvatarRoot();

    // The editor's store "AvatarEditor", opened afresh.
    static QSettings Store();

    // ---- Looks -------------------------------------------------------------------------------------
    // Separator frames (object names beginning with "line") get their line picture and a plain shadow.
    void StyleLineFrames();
    // The scroll areas', their contents' and the dialog's own style sheets from the theme.
    void ApplyThemeStyleSheets();

    Velira::DialogHost* mainWindow = nullptr;
    Velira::TitleBar* titleBar = nullptr;
    int displayUnit = 3;
    AvatarListWidget* avatarList = nullptr;
    AccessoryListWidget* hairList = nullptr;
    AccessoryListWidget* shoesList = nullptr;
    // Mirrors of the stored "defaultSettingCheckBox" and "dialogOpenCheckBox".
    bool keepSettingAtStartup = false;
    bool dontShowAgain = false;
    bool avatarSectionOpen = false;
    bool hairSectionOpen = false;
    bool shoesSectionOpen = false;
    QCursor normalCursor;
    QCursor handCursor;

public slots:
    // Called by the picker lists with the pressed item.
    void OnSelectAvatar(QListWidgetItem* item);
    void OnSelectHair(QListWidgetItem* item);
    void OnSelectShoes(QListWidgetItem* item);
    void OnCurrentIndexChanged(int index);
    void OnClickAvatarListButton();
    void OnClickHairListButton();
    void OnClickShoesListButton();
    void OnRegistryDialogOpenCheckBoxState(int state);

    // ---- Size page (DialogAvatarEditorSizePage.cpp) -------------------------------------------------
    void OnAvatarSizeSave();
    void OnAvatarSizeLoad();
    void OnSetBody(DialogAvatarEditor::BODYTYPE type);
    void OnChangeUnit(int index);
    void OnUpdateLengthAndFatnessUI();
    void OnSetHeightFromSlider(int position);
    void OnSetFatnessFromSlider(int position);
    void OnSetHeightFromSpin();
    void OnSetFatnessFromSpin();
    void OnUpdateToNeckFromSlider(int position);
    void OnUpdateToNeckFromSpin();
    void OnUpdateToWaistFromSlider(int position);
    void OnUpdateToWaistFromSpin();
    void OnUpdateToHipFromSlider(int position);
    void OnUpdateToHipFromSpin();
    void OnUpdateToKneeFromSlider(int position);
    void OnUpdateToKneeFromSpin();
    void OnUpdateNeckLengthFromSlider(int position);
    void OnUpdateNeckLengthFromSpin();
    void OnUpdateShoulderWidthFromSlider(int position);
    void OnUpdateShoulderWidthFromSpin();
    void OnUpdateArmLengthFromSlider(int position);
    void OnUpdateArmLengthFromSpin();
    void OnUpdateUpperArmLengthFromSlider(int position);
    void OnUpdateUpperArmLengthFromSpin();
    void OnUpdateHeadFromSlider(int position);
    void OnUpdateHeadFromSpin();
    void OnUpdateNeckFromSlider(int position);
    void OnUpdateNeckFromSpin();
    void OnUpdateUpperChestFromSlider(int position);
    void OnUpdateUpperChestFromSpin();
    void OnUpdateUpperBackFromSlider(int position);
    void OnUpdateUpperBackFromSpin();
    void OnUpdateChestFromSlider(int position);
    void OnUpdateChestFromSpin();
    void OnUpdateWaistFromSlider(int position);
    void OnUpdateWaistFromSpin();
    void OnUpdateHipFromSlider(int position);
    void OnUpdateHipFromSpin();
    void OnUpdateBicepFromSlider(int position);
    void OnUpdateBicepFromSpin();
    void OnUpdateElbowFromSlider(int position);
    void OnUpdateElbowFromSpin();
    void OnUpdateForearmFromSlider(int position);
    void OnUpdateForearmFromSpin();
    void OnUpdateWristFromSlider(int position);
    void OnUpdateWristFromSpin();
    void OnUpdateHandFromSlider(int position);
    void OnUpdateHandFromSpin();
    void OnUpdateThighFromSlider(int position);
    void OnUpdateThighFromSpin();
    void OnUpdateKneeFromSlider(int position);
    void OnUpdateKneeFromSpin();
    void OnUpdateCalfFromSlider(int position);
    void OnUpdateCalfFromSpin();
    void OnUpdateAnkleFromSlider(int position);
    void OnUpdateAnkleFromSpin();
    void OnUpdateFootFromSlider(int position);
    void OnUpdateFootFromSpin();
    // Redraws the 3D and 2D windows after a size change.
    void RefreshRender3D();
    void OnClickSlimShortPushButton();
    void OnClickHeavyShortPushButton();
    void OnClickSlimTallPushButton();
    void OnClickHeavyTallPushButton();
    void OnChangeAvatarRoot(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A size change still under way when the editor goes is done.
    void hideEvent(QHideEvent* event) override;

private:
    // The scene change of a pick, with the 3D view's timer and the simulation stopped around it.
    template <typename Change>
    void RunLoadingStep(Change&& change);
    // The top nodes of the accessories attached to the edited avatar.
    static std::vector<Velira::Transformer3D*> AttachedAccessories();
    // The measurement row of a slider or spin box slot (the order of DialogAvatarEditorSizePage.cpp).
    void MeasurementFromSlider(int row, int position);
    void MeasurementFromSpin(int row);
    // The height and fatness rows from the edited avatar's body.
    void ShowHeightAndFatness(const Velira::AvatarRoot& root);
    // Checks or unchecks the main window's "Avatar Editor" action, when there is one.
    void SetAvatarStyleActionChecked(bool checked);
    // A size change of the avatar begins: its body is kept unless a change of the same avatar is
    // still under way (a slider held, the width box being typed into).
    void BeginSizeChange(Velira::AvatarRoot& root);
    // The change is done unless it is still under way (or finish is set): when the avatar's sizes
    // differ from the kept body, one undo step takes them back.
    void EndSizeChange(bool finish = false);
    void FinishSliderDrag();
    void FinishTypedWidth();
    bool SizeChangeUnderWay() const;
    // The height, width and measurement sliders of the size page.
    std::vector<QSlider*> SizeSliders() const;

    // The size change under way: the avatar, its body before the change, and whether the width box
    // is typed into.
    Velira::AvatarRoot* sizeChangeRoot = nullptr;
    Velira::Body sizeChangeBefore;
    bool sizeChangeTyped = false;
};
