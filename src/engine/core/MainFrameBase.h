#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QByteArray>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <cstdint>
#include <vector>

namespace Velira {

class AvatarRoot;
class Breket;
class Comment;
class ButtonHeadStyle;
class ButtonHoleStyle;
class Element;
class Fabric;
class Measure;
class View2DBase;
class View3DBase;
struct MeshExportOption;

// The engine's way to the main window. The main window implements it and fills its service slot;
// the slot is empty while no main window exists.
class MainFrameBase
{
public:
    virtual ~MainFrameBase();

    // ---- The main window's operations; every base body does nothing or gives an empty answer, so
    // that the engine runs unchanged without a main window. ----------------------------------------
    // Context menus at a global screen position; each returns at once.
    virtual void Show3DBackgroundMenu(int /*x*/, int /*y*/) {}
    virtual void ShowPinMenu(int /*x*/, int /*y*/) {}
    virtual void ShowPipingMenu(int /*x*/, int /*y*/) {}
    virtual void ShowEditClothMenu(int /*x*/, int /*y*/) {}
    virtual void Show3DSeamLineMenu(int /*x*/, int /*y*/) {}
    virtual void ShowAvatarMenu(int /*x*/, int /*y*/) {}
    virtual void Show2DBackgroundMenu(int /*x*/, int /*y*/) {}
    virtual void ShowPointMenu(int /*x*/, int /*y*/) {}
    virtual void ShowLineMenu(int /*x*/, int /*y*/) {}
    virtual void ShowSeamLinePairMenu(int /*x*/, int /*y*/) {}
    virtual void ShowThickLineMenu(int /*x*/, int /*y*/) {}
    virtual void ShowMenuForType26(int /*x*/, int /*y*/) {}
    virtual void ShowMenuForType27(int /*x*/, int /*y*/) {}
    virtual void ShowMenuForType32(int /*x*/, int /*y*/) {}
    virtual void ShowMenuForType33(int /*x*/, int /*y*/) {}
    virtual void ShowButtonMenu(int /*x*/, int /*y*/) {}
    virtual void ShowMenuForType55(int /*x*/, int /*y*/) {}
    // The menu of the UV guide's frame (pick code 56 of the 2D window).
    virtual void ShowUVGuideLockMenu(int /*x*/, int /*y*/) {}
    virtual void ShowSketchMenu(int /*x*/, int /*y*/) {}
    virtual void ShowFabricPlacementMenu(int /*x*/, int /*y*/) {}
    virtual void ShowSpareMenu27(int /*x*/, int /*y*/) {}
    virtual void ShowSpareMenu28(int /*x*/, int /*y*/) {}
    virtual void ShowSpareMenu29(int /*x*/, int /*y*/) {}
    virtual void ShowSpareMenu30(int /*x*/, int /*y*/) {}
    virtual void ShowWindMenu(int /*x*/, int /*y*/) {}
    virtual void ShowTackMenu(int /*x*/, int /*y*/) {}
    virtual void ShowChalkMenu(int /*x*/, int /*y*/) {}
    virtual void ShowAvatarTapeMenu(int /*x*/, int /*y*/) {}
    // notArranged: the pattern's arrangement point names none; related: the reset and initialise
    // entries of the related patterns are disabled.
    virtual void Show3DPatternMenu(int /*x*/, int /*y*/, bool /*notArranged*/, bool /*related*/) {}
    virtual void ShowCurvedPatternMenu(int /*x*/, int /*y*/, bool /*notArranged*/, bool /*related*/) {}
    // clicked: the click in 2D pattern coordinates.
    virtual void ShowPatternContextMenu(int /*x*/, int /*y*/, const vec2& /*clicked*/) {}
    // The 3D window's context menu at the point of the window.
    virtual void ShowViewContextMenu(int /*x*/, int /*y*/) {}
    // The property tab that fits the 3D window's current tool.
    virtual void ShowButtonTab() {}
    // Make the object browser's sewing-style page ("tabSewingStyle") or fabric page ("tabFabric")
    // current.
    virtual void ShowSewingStyleTab() {}
    virtual void ShowFabricTab() {}
    virtual void ShowButtonholeTab() {}
    virtual void ShowGeneralTab() {}
    // The object tree selects what is selected in the scene.
    virtual void RefreshObjectTreeSelection() {}
    virtual void ShowPatternTextureMenu(int /*x*/, int /*y*/, const vec2& /*clicked*/) {}
    virtual void ShowPrintTextureMenu(int /*x*/, int /*y*/, const vec2& /*clicked*/) {}
    virtual void ShowPrintTextureEditMenu(int /*x*/, int /*y*/, const vec2& /*clicked*/) {}
    virtual void ShowInternalShapeMenu(int /*x*/, int /*y*/, const vec2& /*clicked*/) {}
    // Refreshes, list and panel updates and requests without arguments.
    virtual void UpdateMenusAndToolBars() {}
    virtual void UpdateSimulationActions() {}
    virtual void InitializeProject() {}
    virtual void ResetStitchPropertyPages() {}
    virtual void ReservedHook40() {}
    virtual void RefreshObjectBrowserForSelection() {}
    virtual void RefreshObjectBrowser() {}
    virtual void RefreshAllObjectTrees() {}
    // Rebuilds the object trees and selects the element in the tree that holds it (after a rename).
    virtual void RefreshAllObjectTrees(Element* /*element*/) {}
    virtual void RefreshPropertyPage() {}
    virtual void UpdateObjectBrowserItems() {}
    virtual void RefreshMeasureTree() {}
    virtual void RefreshSelectedMeasures() {}
    virtual void UpdateSketchThumbnail() {}
    // A new comment of a sketch: the 3D window gives it its balloon.
    virtual void AddCommentToView(Comment* /*comment*/) {}
    virtual void UnselectAllSketches() {}
    virtual void ResetPatternMarks() {}
    virtual void RefreshRenderPreview() {}
    virtual void RefreshPanTree() {}
    virtual void RefreshArrangementTree() {}
    virtual void ReservedHook63() {}
    virtual void RefreshButtonStyleList() {}
    virtual void RefreshButtonHoleStyleList() {}
    virtual void ClearButtonStyleSelection() {}
    virtual void ClearButtonHoleStyleSelection() {}
    virtual void DeselectButtonStyleItems() {}
    virtual void RefreshButtonStyleImages() {}
    virtual void UpdateButtonStyleListState() {}
    virtual void DeselectButtonHoleStyleItems() {}
    virtual void RefreshButtonHoleStyleImages() {}
    virtual void UpdateButtonHoleStyleListState() {}
    virtual void ShowButtonPresetDialog() {}
    virtual void RefreshColorwayPreviews() {}
    virtual void RefreshColorwayPanel() {}
    virtual void RefreshColorwayPanelIfShown() {}
    // While the colorway mode is on, the colorway editor panel refreshes.
    virtual void RefreshColorwayEditor(bool /*refresh*/) {}
    virtual void RefreshFabricList() {}
    virtual void ReloadTopStitchStyleList() {}
    virtual void RefreshTopStitchStyleListState() {}
    virtual void RefreshTopStitchStyleList() {}
    virtual void TopStitchListOperation6() {}
    virtual void RefreshPropertyWidget() {}
    virtual void TopStitchListOperation7() {}
    virtual void TopStitchListOperation10() {}
    virtual void ScrollTopStitchStyleListToEnd() {}
    virtual void RefreshFabricListImages() {}
    virtual void UpdateFabricListState() {}
    virtual void ClearFabricListSelection() {}
    virtual void DeselectFabricListItems() {}
    virtual void RebuildFabricList() {}
    virtual void ReservedHook108() {}
    virtual void CloseAllAvatars() {}
    virtual void RefreshAvatarEditor() {}
    virtual void ShowAccessoryMaker() {}
    virtual void SaveAvatar() {}
    virtual void ShowDemarcationLineDialog() {}
    virtual void UpdateTimeline() {}
    virtual void FocusObjectBrowser() {}
    virtual void FocusArrangementTree() {}
    virtual void FocusSideWidget() {}
    // Gives the keyboard focus to the 3D window's container. The base does nothing.
    virtual void FocusView3D() {}
    virtual void OpenAvatarEditorOnStart() {}
    virtual void ReservedHook137() {}
    virtual void ReservedHook139() {}
    virtual void RefreshSelectionMarks() {}
    virtual void DeleteSelectedArrangementItems() {}
    virtual void DeleteSelectedPanItems() {}
    // The fabric list deletes the selected fabrics that no piece uses, as one undo step.
    virtual void DeleteSelectedFabrics() {}
    // Delete one arrangement volume or arrangement point through the window's arrangement tree.
    virtual void DeleteArrangementVolume(Element* /*volume*/) {}
    virtual void DeleteArrangementPoint(Element* /*point*/) {}
    virtual void RefreshFabricPlacementTabs() {}
    virtual void StopVideoCapture() {}
    virtual void ShowVideoPreview() {}
    virtual void ShowSidePage1() {}
    virtual void ShowSidePage2() {}
    virtual void ShowSidePage3() {}
    virtual void ShowSidePage4() {}
    virtual void ShowNewFeaturesNotice() {}
    // Shows (true) or hides (false) the 3D view's on-screen overlay items and redraws the view.
    virtual void SetOverlaysVisible(const bool& /*visible*/) {}
    // The engine sides of the 3D and 2D views, or null while the main window has none.
    virtual View3DBase* GetView3D() { return nullptr; }
    virtual View2DBase* GetView2D() { return nullptr; }
    // True when the garment changed since it was last saved.
    virtual bool IsModified() { return false; }
    // A change that no undo step records (a note added to a piece) still asks for saving.
    virtual void MarkGarmentModified() {}
    virtual void RefreshObjectBrowserItem(Element* /*element*/) {}
    // Makes the element the current entry of the object browser (unless the person is working in
    // the browser) and shows the property page of the selection that results; null shows the page
    // of an empty selection.
    virtual void RefreshElementEntry(Element* /*element*/) {}
    // Rebuilds the object browser, so that elements an edit added or removed are listed as they are
    // now, and makes the element (or nothing, for null) its current one.
    virtual void RefreshObjectBrowser(Element* /*element*/) {}
    // The object browser selects the elements' rows, in their current look, and no other; the first
    // becomes its current row. The property page is rebuilt for them only when asked.
    virtual void SelectElementsInBrowser(const std::vector<Element*>& /*elements*/, bool /*rebuildPropertyPage*/) {}
    virtual void ShowPropertyPageFor(Element* /*element*/) {}
    virtual void SetCurrentElement(Element* /*element*/) {}
    virtual void UpdateObjectBrowserItem(Element* /*element*/) {}
    virtual void SendRenderPreviewCommand(const QString& /*command*/) {}
    virtual void ResizeRenderPreview(const QSize& /*size*/) {}
    // Button and buttonhole style lists.
    virtual void SetButtonStyleSelection(int /*row*/) {}
    virtual void SetButtonHoleStyleSelection(int /*row*/) {}
    virtual void SelectButtonStyleItem(ButtonHeadStyle* /*style*/) {}
    virtual void RefreshButtonStyleItem(ButtonHeadStyle* /*style*/) {}
    virtual void SelectButtonHoleStyleItem(ButtonHoleStyle* /*style*/) {}
    virtual void RefreshButtonHoleStyleItem(ButtonHoleStyle* /*style*/) {}
    // The index of the style with the name; -1 when absent or without a list.
    virtual int IndexOfButtonHoleStyle(const QString& /*name*/) { return -1; }
    virtual int IndexOfButtonStyle(const QString& /*name*/) { return -1; }
    // The style at the index; null when absent or of another kind.
    virtual ButtonHeadStyle* GetButtonStyleAt(int /*index*/) { return nullptr; }
    virtual ButtonHoleStyle* GetButtonHoleStyleAt(int /*index*/) { return nullptr; }
    // Fabric list.
    virtual void RefreshFabricListItem(Fabric* /*fabric*/) {}
    virtual void SetFabricListSelection(int /*row*/) {}
    virtual void SelectFabricListItem(Fabric* /*fabric*/) {}
    virtual Fabric* GetFabricAt(int /*index*/) { return nullptr; }
    // The index of the fabric with the name; -1 when absent.
    virtual int IndexOfFabric(const QString& /*name*/) { return -1; }
    virtual void ReservedListHook109(const QStringList& /*list*/) {}
    virtual void SetStitchPageElements(const std::vector<Element*>& /*elements*/) {}
    // The avatar editor selects the entries of the loaded avatar.
    virtual void SyncAvatarEditor(const QString& /*modelPath*/, const QString& /*hairPath*/,
                                  const QString& /*shoePath*/)
    {}
    // A modal choice among the names, defaultIndex preselected; the chosen index, or -1 when the user
    // cancels.
    virtual int AskChoice(const QString& /*title*/, const QString& /*label*/, const QStringList& /*names*/,
                          int /*defaultIndex*/)
    {
        return -1;
    }
    // The modal size choice of a graded pattern import: the names offered, sizeIndex preselected
    // and then the chosen one, rotation 0 for no turn, 1 clockwise, 2 counter-clockwise. False when
    // the user cancels.
    virtual bool ChoosePatternSize(const QString& /*title*/, const QStringList& /*sizeNames*/, int& /*sizeIndex*/,
                                   int& /*rotation*/)
    {
        return false;
    }
    virtual void SetTitleText(const QString& /*text*/) {}
    // The save and export dispatcher of every file kind; quickSave uses the current garment's path,
    // an empty path asks the user. Every main window provides it; the base saves nothing.
    virtual bool SaveFile(int /*fileKind*/, bool /*quickSave*/, const QString& /*path*/, int /*option*/)
    {
        return false;
    }
    virtual void OpenFileDialog(int /*fileKind*/, int /*option1*/, int /*option2*/) {}
    virtual void StopSimulation() {}
    virtual void StartSimulation() {}
    virtual int SaveGarmentAs() { return 0; }
    // Refuses a garment without patterns. Every main window provides it; the base saves nothing.
    virtual bool SaveGarment(const QString& /*path*/, int /*fileKind*/, bool /*quickSave*/) { return false; }
    // Writes the garment (synchronised with the 3D cloth first) and its thumbnail image to the two
    // paths, reporting its own failures. The base writes nothing.
    virtual bool WriteGarmentFile(const QString& /*path*/, const QString& /*thumbnailPath*/) { return false; }
    // The 3D view's front buffer; clean: with the view's display flag off for the grab.
    virtual void GrabFrameImage(QImage& image, bool /*alpha*/, bool /*clean*/) { image = QImage(); }
    virtual void GrabFrameImageAsShown(QImage& image, bool alpha) { GrabFrameImage(image, alpha, false); }
    virtual void SaveAvatarImages(const QString& /*path*/, int /*kind*/) {}
    virtual void SaveBatchImage(const QString& /*path*/, const QSize& /*size*/, const std::vector<float>& /*camera*/,
                                const QString& /*option*/)
    {}
    // Checks the tool action of a 2D edit mode (9, 11, 13, 16, 21); other modes change nothing.
    virtual void CheckEditModeAction(std::int32_t /*editMode*/) {}
    virtual void ApplyPreferences(bool /*flag*/) {}
    // Carries out one remote command the 3D view's tick took from its queue.
    virtual void ExecuteCommand(const Breket& /*command*/) {}
    virtual void GetView3DScreenOrigin(int& /*x*/, int& /*y*/) {}
    // 1 when the pose file fits the avatar, 2 when the user cancels.
    virtual int AskPoseType(const QString& /*posePath*/, AvatarRoot* /*avatar*/, bool /*flag*/) { return 1; }
    // 0 or 1, the chosen pose type, or 2 when the user cancels; checked and framesPerSecond take
    // the transition choice (the rate as typed, fraction and all).
    virtual int ShowPoseLoadDialog(const QString& /*title*/, bool /*hideOptions*/, bool& /*checked*/,
                                   double& /*framesPerSecond*/)
    {
        return 0;
    }
    virtual bool ImportFbxFile(const QString& /*path*/) { return false; }
    // Writes the scene's shapes of the export options to the FBX file at path; avatarAnimation asks
    // for the avatar's blend-shape animation, cacheAnimation for the cloth's recorded animation. The
    // base writes nothing.
    virtual bool ExportFbx(const QString& /*path*/, const MeshExportOption& /*options*/, bool /*avatarAnimation*/,
                           bool /*cacheAnimation*/)
    {
        return false;
    }
    // The external renderer's preview in the render window: one renderer command (a line of text)
    // queued for it, the wake-up of its preview, and the image size in pixels it renders at.
    virtual void SendRendererCommand(const QByteArray& /*command*/) {}
    virtual void ResumeRendererPreview() {}
    virtual void SetRenderImageSize(double /*width*/, double /*height*/) {}
    // Writes the pattern editor's patterns as a DXF file at path, the outlines on the sew-line layer
    // when sewLine is set. False when there is no pattern editor, the file cannot be written or the
    // editor holds no pattern. The base writes nothing.
    virtual bool ExportDxf(const QString& /*path*/, bool /*sewLine*/) { return false; }
    virtual void SetRecordingActionsEnabled(bool /*enabled*/) {}
    QString GetEmptyText() { return QString(); }
    virtual void ReservedTextHook149(const QString& /*text*/) {}
    // "animation", "simulation", "sketch", "placement_on_fabric" or "colorway"; other names change
    // nothing.
    virtual void SetPlayModeByName(const QString& /*mode*/, bool /*undo*/) {}
    // The application mode now (0 animation .. 4 colorway); the base knows none (-1).
    virtual int GetPlayMode() const { return -1; }
    // Makes the placement-on-fabric tab current without reporting a change, hands its fabric to the
    // placement tool and shows the fabric's page; an index out of range changes nothing.
    virtual void SelectPlacementTab(int /*index*/) {}
    virtual void SetFabricTab(int /*index*/) {}
    virtual void SelectFabricTab(int /*index*/) {}
    virtual void SetFabricPlacementTab(bool /*keepCurrent*/) {}
    virtual void UpdateGradingSizeList(const QStringList& /*sizes*/) {}
    // Video capture of the 3D view.
    virtual bool IsVideoCaptureOn() { return false; }
    virtual bool IsVideoFrameDue() { return false; }
    virtual void SetVideoCaptureActive(bool /*active*/) {}
    virtual void CaptureVideoFrame(float /*time*/) {}
    virtual bool IsVideoCaptureVisible() { return false; }
    // The 3D window with its current camera as an image of exactly width x height pixels, with alpha
    // when transparent; false (and the image left alone) without a 3D window that can draw.
    virtual bool RenderTiledImage(QImage& /*image*/, int /*width*/, int /*height*/, bool /*transparent*/,
                                  bool /*second*/)
    {
        return false;
    }
    // Whether lights read from a file show their icons (the window's light display switch).
    virtual bool IsShowLightChecked() { return false; }
    virtual void SaveHQImage(const QImage& /*image*/) {}
    // False without the size widgets.
    virtual bool RefreshSizeList(const QStringList& /*sizes*/, int /*option*/) { return true; }
    // The 2D view's centre and rectangle in global screen coordinates; the base gives (0, 0) and an
    // empty rectangle.
    virtual QPoint GetView2DScreenCentre() { return QPoint(0, 0); }
    virtual QRect GetView2DScreenRect() { return QRect(QPoint(0, 0), QPoint(-1, -1)); }
    // 0 unified, 1 divided.
    virtual void ApplyGizmoType(std::uint32_t /*gizmoType*/) {}
    // Rebuilds the object browser's rows (making the element's row current when one is given and the
    // browser has no focus), shows the property page of the selection and redraws both views. The
    // base does nothing.
    virtual void UpdateSelectionViews(Element* /*element*/) {}
    // ---------------------------------------------------------------------------------------------

    // Renders the current 3D view scaled to the size (aspect ratio kept, smooth filtering); a null
    // image when no picture could be made.
    virtual QImage GrabThumbnail(int width, int height);

    // Rebuilds the colorway list widget (in the colorway mode). The base does nothing.
    virtual void RefreshColorwayList(bool /*refresh*/) {}

    // ---- What a renamed topstitch style asks of the main window --------------------------------
    // Rebuilds the entries of the topstitch style list. The base does nothing.
    virtual void RefreshTopStitchStyleItems() {}
    // Rebuilds the colorway list when the colorway mode is on. The base does nothing.
    virtual void RefreshColorwayListInColorwayMode() {}
    // Redraws the 2D pattern view and the 3D view (the views live above the engine). The base does
    // nothing.
    virtual void Redraw2DView() {}
    virtual void Redraw3DView() {}
    // ---- Loading files into elements: the views stop their interaction and the 3D timer while a
    // file is read, and take them up again afterwards. The base does nothing.
    virtual void ReleaseViewInteraction() {}
    // Cancels the operations of the 2D and 3D windows' current tools (Escape, undo while a tool is
    // busy). The base does nothing.
    virtual void CancelCurrentTools() {}
    virtual void StopView3DTimer() {}
    virtual void StartView3DTimer() {}
    virtual void ResumeView3DTimer() {}
    // Stops (false) or starts (true) the 3D view's update timer.
    void SetView3DTimerRunning(bool running);
    // True while the 3D view's update timer runs; a paused progress starts it again at its end only
    // when it ran at its start. The base cannot tell and answers true.
    virtual bool IsView3DTimerActive() { return true; }
    // Ends the views' interaction and stops the 3D timer, before a modal dialog or a long file
    // operation.
    void SuspendView3DTimer();
    // ---------------------------------------------------------------------------------------------

    // ---- Colorway thumbnails -----------------------------------------------------------------------
    // Switches the 3D view's heavier render options (shadows and the like) off (false) or back on
    // (true) and redraws. The base does nothing.
    virtual void UpdateRenderQuality(bool /*on*/) {}
    // ---------------------------------------------------------------------------------------------

    // ---- Measure undo records ------------------------------------------------------------------------
    // Shows the property page of the first selected measure, or none. The base does nothing.
    virtual void RefreshMeasurePropertyPage() {}
    // The measures whose shown flag changed, for the main window's measure list. The base does
    // nothing.
    virtual void UpdateMeasureStates(const std::vector<Measure*>& /*measures*/) {}
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
