#pragma once

#include "engine/core/View2DBase.h"
#include "engine/core/math/Vector.h"

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtGui/QCursor>
#include <QtWidgets/QGraphicsScene>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
namespace Velira {
class ViewHost;
}

namespace Velira {
class Camera;
class Element;
class MainFrameBase;
class PatternEditor;
} // namespace Velira

// The scene of the 2D pattern window: a graphics scene that is also the engine's 2D window. It
// draws the pattern editor's picture with OpenGL as its background, runs the 15 ms auto-pan timer
// while the editor asks for it, hands mouse, wheel and key events to the editor, pops the context
// menus the editor names, shows the cursor of the editor's cursor code and carries the 2D tool and
// command slots of the menus and tool bars.
//
// The program's one pattern editor is the library's (the engine's wiring makes it); the scene makes
// and owns an editor only when there is none yet, and gives the editor a 2D camera when it has none.
class QtView2D : public QGraphicsScene, public Velira::View2DBase
{
    Q_OBJECT
public:
    explicit QtView2D(Velira::ViewHost* mainWindow);
    ~QtView2D() override;

    // ---- The engine's 2D window ---------------------------------------------------------------
    void Redraw() override;
    // The main window's delete of what the 2D window shows selected: OnDeletePattern.
    void DeleteSelection() override { OnDeletePattern(); }
    // Starts the 15 ms timer when run and none runs, stops a running one when not; a repeated call
    // changes nothing.
    void RunTimer(bool run) override;
    bool IsTimerRunning() const { return timerId != 0; }

    // The 2D view widget the cursor is set on (the OpenGL widget that shows the scene); none until
    // the widget is made.
    void SetViewWidget(QWidget* widget) { viewWidget = widget; }
    QWidget* GetViewWidget() const { return viewWidget; }

    // The cursor of the code: a picture of the program's resources with its hot spot, one of the
    // toolkit's resize shapes (5 to 8), or the arrow for every code the 2D window does not know.
    static QCursor MakeCursor(int code);
    // Sets the cursor of cursorCode on the 2D view widget; nothing without one.
    void UpdateCursor();

    // A scene position (pixels, y down) as a point of the pattern plane (millimetres, y up), through
    // the editor's camera and viewport; the pixel coordinates are truncated first.
    Velira::vec2 SceneToWorld(const QPointF& scenePosition) const;

    Velira::PatternEditor* GetEditor() const { return editor; }
    int GetCursorCode() const { return cursorCode; }

    // The 2D part of the main window's Select All: every selectable item of the edit mode, one
    // selection record when the selection changed, then both windows redraw.
    void SelectAll();

public slots:
    // ---- Tools: each switches the editor's edit mode while its action is checked -------------------
    void OnPatternCreate();
    void OnCreateRectanglePattern();
    void OnCreateDart();
    void OnCreateInnerPolygon();
    void OnCreateInnerRectangle();
    void OnSegmentSewing();
    void On1toNSegmentSewing();
    void OnFreeSewing();
    void On1toNFreeSewing();
    void OnPatternEdit();
    void OnPointAdd();
    void OnSeamModify();
    void OnChangeToCurve();
    void OnEditTexture();
    void OnEditCurvePoint();
    void OnCreateCirclePattern();
    void OnCreateInnerCircle();
    void OnInsertMemo();
    // Choose the image of the next graphic: a chosen file waits to be placed by a click on a pattern
    // (edit mode 15).
    void OnInsertPrintTexture();
    void OnInsertPrintTextureHandling() { OnInsertPrintTexture(); }
    void OnTransformShape();
    void OnTraceShape();
    void OnSetSubLayer();
    void OnEditGrainLine();
    void OnRoundCorner();
    void OnEditUVGuide();

    // ---- Display switches: each copies its action's checked state into the editor ------------------
    void OnShowLineLength();
    void OnShowSeamLineLength();
    void OnCheckSewingLength();
    void OnShowMesh();
    void OnShowPatternTexture();
    // Texture Snapshot: checked, the fabric list streams the webcam and the editor's select presses
    // put the live picture on the fabric of a clicked piece (a second click keeps it as the
    // fabric's texture); unchecked, the stream stops, the editor is back in pattern editing and no
    // fabric takes the live picture. A stream that cannot start, or that the fabric list's menu
    // stops, switches the action off the same way.
    void OnTextureSnapshot();
    // Whether the texture snapshot is on.
    bool IsTextureSnapshotOn() const;
    void OnShow2dSeamline();
    void OnShowPickedPoint();
    void OnViewGrid();
    // The editor's own options: the selection becomes the editor, whose page the main window shows.
    void OnPatterneditorProperty();
    void OnActivateGrid();
    void OnShowPatternName();
    void OnShowAnnotation();
    void OnShowSeamAllowance();
    void OnShowStitchLines();
    void OnShowUVGuide();
    // Fits the UV guide around the selected pieces and locks it there; locks or unlocks it.
    void OnActivateSelectUVGuide();
    void OnActivateLockUVGuide();
    void OnShowGrainLine();
    void OnActivateSnapping();

    // ---- Commands --------------------------------------------------------------------------------
    void OnPatternFitScreen();
    void OnSelectedPatternFitScreen();
    void OnZoomToSelected();
    // Shows or hides the texture repeat grid over the fabric sheet of the placement mode.
    void OnViewPrintLayoutGrid();
    void OnRemoveSymmetryOnSelectedPattern();
    // Seams, points, textures and layers of the selection (QtView2DSelectionCommands.cpp).
    void OnReverseSeamLine();
    void OnChangingSewingStyleDirection();
    void OnAlignPointToXAxis();
    void OnAlignPointToYAxis();
    void OnFlipTextureHorizontally();
    void OnFlipTextureVertically();
    void OnDeleteTexture();
    // The fabrics of the selected pieces back to their defaults, the selected pieces onto one new
    // fabric, the selected topstitches onto one new style; one undo step each.
    void OnResetFabric();
    void OnAssignToNewFabric();
    void OnAssignToNewTopStitchStyle();
    void OnLayerPatternCloning();
    void OnCreateTracePattern();
    void OnCreateTraceInnerShape();
    void OnTurnLeftIn45();
    void OnTurnLeftIn90();
    void OnTurnRightIn45();
    void OnTurnRightIn90();
    void OnReflectLr();
    void OnReflectUd();
    void OnCreateStitchOnSelectedShapes();
    // Lock (on) or unlock every pattern, or every internal shape, as one undo step.
    void OnPatternLock(bool lock);
    void OnInnerShapeLock(bool lock);
    // The drawing order of the selected patterns and shapes, one undo step each.
    void OnBringForward();
    void OnBringToFront();
    void OnSendBackward();
    void OnSendToBack();
    // The picked point turns from a corner into a curve point or back, one undo step.
    void OnConvertToCurvePoint();
    void OnConvertToSegmentPoint();
    // The seam-taping mode, in which a click tapes outline lines, and taking the tape off the
    // selected lines as one undo step.
    void OnEditSeamTaping();
    void OnDeleteSeamTaping();
    // The topstitch tools: editing topstitches, and placing them on a whole line, freely along an
    // outline or along a seam line.
    void OnEditStitch();
    void OnSegmentStitching();
    void OnFreeStitching();
    void OnSeamLineStitching();
    // Seam lines and seams of the selected pairs, of the pairs on the picked pattern, or of all pairs
    // shown, hidden, activated or deactivated; the stitch lines of the picked pattern or the selected
    // ones deleted. Each one undo step, none when nothing changed.
    // The selected shape unfolded across its first selected straight outline line, with its twin.
    void OnUnfold();
    // The selected pattern merged with its symmetric twin across the selected line.
    void OnSymmetricMerge();
    // The selected graphics of patterns with a twin copied onto the twin, one undo step.
    void OnDuplicateToSymmetricPattern();
    // The pattern of the one selected internal line cut along it, the pieces sewn back together or
    // not.
    void OnCutPattern();
    void OnCutAndSewPattern();
    // The selected internal shapes made holes or internal shapes; the selection copied for pasting as
    // internal shapes or as patterns.
    void OnConvertToHole();
    void OnConvertToInternalShape();
    void OnCopyAsInnerShapeFromShapeAndPattern();
    void OnCopyAsPatternFromShapeAndPattern();
    void OnShowSeamLine();
    void OnHideSeamLine();
    void OnShowSeam();
    void OnHideSeam();
    void OnShowSeamLineConnectedToPattern();
    void OnHideSeamLineConnectedToPattern();
    void OnShowAllSeamLines();
    void OnActivateSeamLine();
    void OnDeActivateSeamLine();
    void OnActivateAllConnectedSeamLine();
    void OnDeActivateAllConnectedSeamLine();
    void OnActivateAllSeamLinePairList();
    void OnDeleteStitchLines();
    void OnDeleteStitchLine();
    // The offset dialog over a live preview of the new internal lines: OK with at least 0.5 mm makes
    // them as one undo step, a smaller distance is refused with a message and the dialog shown
    // again, Cancel drops the preview.
    void OnOffsetAsInternalLine();
    // The editor's delete command: only in the animation and simulation application modes, then the
    // window redraws; the base-line delete deletes in every mode and leaves the redraw to its caller.
    void OnDeletePattern();
    void OnDeleteBaseLine();
    // A point on the picked shape's outline where the picked seam line starts (ends).
    void OnAddPointSplitLineOnStartPoint();
    // The line context menu's "Split": the picked line's split typed in the split-line dialog.
    void OnSplitLineByPopupMenu();
    void OnAddPointSplitLineOnEndPoint();

    // ---- Select all with the same value as the picked piece, shape or seam ------------------------
    void OnSelectAllWithSameParticleDistance();
    void OnSelectAllWithSameLayer();
    void OnSelectAllWithSameFabric();
    void OnSelectAllShapeWithSameFoldStrength();
    void OnSelectAllShapeWithSameFoldAngle();
    void OnSelectAllShapeWithSameFoldRendering();
    void OnSelectAllSeamWithSameFoldStrength();
    void OnSelectAllSeamWithSameFoldAngle();

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Drops are taken while the program allows them (QtView2DDrops.cpp): fabrics of the fabric list
    // (format "34", the list index) and fabric files go to the piece under the drop, topstitch style
    // files to the stitch under it; nothing during a long operation.
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    // The checked state of the main window's action of that object name; false without it.
    bool IsActionChecked(const char* objectName) const;
    // Switches the editor to mode while the action is checked (none: always), then redraws the 2D
    // window and, with both, the 3D window.
    void SwitchTool(const char* actionName, int mode, bool both);
    // After a display switch that the 2D window's property page shows too: the window drawn again
    // and the page showing the switch as it stands now.
    void ShowSwitched();
    // The modal dialogs of the window go on the main window's frameless top-level frame when it has
    // one, else on the main window.
    QWidget* DialogParent() const;
    // The input state of a press or move (buttons, Shift, Control, Alt, Space held).
    void CaptureInput(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    static void CaptureModifiers(Qt::KeyboardModifiers modifiers);
    // The shape-creation dialogs of a click (no drag) in the modes 1, 2, 4, 17 and 18; false when
    // the user cancelled one.
    bool CreateShapeOnRelease();
    // The typed length of the stretch being sewn in free sewing (the binding of the context menu
    // during the sewing); Shift kept up in the dialog ends the stretch as a released Shift would.
    void EnterSewingLength();
    // The typed length of the next segment of a polygon being drawn (a right click in the polygon
    // modes): the new vertex at the pointer follows the typed length; Cancel gives back the drawing
    // as it was.
    void EnterPolygonSegment(const Velira::vec2& pointer);
    // A left press in the graphic mode 15 on a pattern: the graphic's size is asked, proposed from
    // its image, and the graphic added there; the editor then goes to the transform mode.
    void PlaceGraphic(const Velira::vec2& world);
    // The memo tool's press: the note typed in the memo box goes on the piece under the point.
    void InsertMemoAt(const Velira::vec2& world);
    // The typed scale of a handle drag (a right press, or F1 or Meta in the transform mode, during
    // the drag of a scaling handle of the transform box or of a texture handle 0 to 7): the dialog
    // previews the change, OK applies it as one undo step, Cancel leaves everything as before the
    // drag. False, nothing done, when no such drag is under way.
    bool EnterScale();
    // During a point drag with the context-menu binding (bindingActive): asks for the distance the
    // dragged points move and finishes the drag at it; false, doing nothing, when no such drag is
    // under way.
    bool EnterPointDistance(bool bindingActive);
    // The typed split of the line picked at pointer (a right press in the point-adding mode, or the
    // context menu's split command): OK splits it as one undo step.
    bool EnterLineSplit(const Velira::vec2& pointer);
    // A press that opened a modal window (a tool's dialog, a message box) is over: that window took
    // the release.
    void EndPressTakenByModalWindow();
    // Pops the context menu of the editor's menu code at the screen position.
    void ShowContextMenu(int code, const QPoint& screen, const Velira::vec2& world);
    void RedrawBoth();
    void AddPointAtSeamLineEnd(bool atStart);
    // Selects, instead of the current selection, every live element of the reference's type code
    // that matches (the reference among them); one selection record when the selection changed,
    // then both windows redraw. Nothing without a reference.
    void SelectAllLike(const Velira::Element* reference, const std::function<bool(Velira::Element*)>& matches);
    // The texture snapshot's off state: the stream stopped (unless it has stopped already), mode 9,
    // the editor's and the pieces' marks cleared, the action unchecked, and the 2D window redrawn.
    void EndTextureSnapshot(bool stopStream);

    Velira::PatternEditor* editor = nullptr;
    std::unique_ptr<Velira::PatternEditor> ownedEditor;
    std::unique_ptr<Velira::Camera> ownedCamera;
    // Written by the editor's handlers, shown after every event; 13 is the plain arrow.
    int cursorCode = 13;
    int viewportHeight = 0;
    int viewportWidth = 0;
    Velira::ViewHost* mainWindow = nullptr;
    QWidget* viewWidget = nullptr;
    // A press happened and the pointer has not left the 2-pixel box around it yet.
    bool pressPending = true;
    int pressButtons = 0;
    bool timerRequested = false;
    int timerId = 0;
    QPointF lastScenePosition{-1e30, -1e30};
    QPoint leftPressScreen;
};
