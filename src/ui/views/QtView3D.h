#pragma once

#include "engine/view/View3DBase.h"

#include <QtCore/QPointF>
#include <QtWidgets/QGraphicsScene>

#include <memory>

class CheckIconPanel;
class GroupIconPanel;
class QAction;
class QOpenGLWidget;
class QTimer;
namespace Velira {
class Comment;
class SketchEditor;
class ViewHost;
} // namespace Velira

namespace Velira {
class Camera;
class Element;
class Pattern;
class ContextQt;
} // namespace Velira

// How a cursor code of the 3D window looks: a standard shape, or an image of the program's
// resources with its hot spot.
struct View3DCursorLook
{
    // -1 for an image.
    int shape = -1;
    QString image;
    QPoint hotSpot;
};
// The look of a cursor code; codes without an entry, 0 included, show the point cursor.
View3DCursorLook View3DCursorFor(int code);

// The scene of the 3D window: at once the Qt graphics scene its graphics view shows and the engine's
// 3D view. It draws the engine's picture as its background (graphics items such as the overlay
// panels are painted over it), owns the 1 ms timer whose tick runs the simulation, playback and
// redraw, turns mouse, wheel and key events into the input state and hands them to the current 3D
// tool, and turns the tools' cursor code into the window's cursor. It draws only when asked: by the
// tick while something moves, by the commands that change the scene, and once after every click,
// key, wheel turn, drop or drag anywhere in the program; at rest it draws nothing.
//
// Its OpenGL widget gets a context only once it is shown: the engine's OpenGL set-up runs on the
// first drawing, with the context current.
class QtView3D : public QGraphicsScene, public Velira::View3DBase
{
    Q_OBJECT
public:
    // The main window may be null (then there is no main frame); the OpenGL widget is the graphics
    // view's viewport.
    QtView3D(Velira::ViewHost* mainWindow, QOpenGLWidget* glWidget);
    ~QtView3D() override;

    // ---- The engine's window operations ---------------------------------------------------------
    bool MakeCurrent() override;
    // The OpenGL widget presents its frame itself once painting ends; nothing to swap here.
    void SwapBuffers() override {}
    // The window's timer runs the ticks; nothing calls the engine's idle hook.
    void OnIdle() override {}
    Velira::IContext* GetContext() override;
    void UpdateCursor() override;
    void SetTimerRunning(bool running) override;
    void CreateTimer() override;
    bool IsTimerActive() const override;
    void RestTick() override;
    void WakeTick() override;
    // Schedules a repaint of the whole scene; the flag changes nothing.
    void Redraw(bool force) override;
    QObject* GetGLWidget() override;
    void SetGizmoMode(int mode) override;

    QTimer* GetTimer() const { return timer; }

    // Switches the garment's simulation on (nothing without a cloth controller or while it
    // simulates) or off, the garment drawn thin while it runs and thick when it stops, and redraws.
    void StartSimulation();
    void StopSimulation() override;

    // Overlay icon panels (QtView3DPanels.cpp), folded, at (x, y) of the window: toggles of the
    // actions (null entries left out) with the first as head, or the exclusive actions of a menu
    // with the checked one as head over a stretching frame (null without a widget). Kind: 0 the
    // garment's, 1 the avatar's, 2 always usable.
    CheckIconPanel* CreateCheckIconPanel(const QList<QAction*>& actions, double x, double y, int kind);
    // The camera frames the pivot the current tool finds for the elements, coming no closer than
    // it is; false when the tool finds none.
    bool ZoomToPickPivot(const std::vector<Velira::Element*>& elements);
    // Every element the current tool can select; in sketch mode every item of the current sketch,
    // one undo step on it when the selection changed.
    void SelectAll();
    // Before a measure tool starts: out of X-ray, with no button held and no tool operation.
    void PrepareMeasureTool();
    // The measuring tool of the id, its tape or circumference measuring on the surface or not.
    void StartMeasureTool(int id, bool onSurface);

    GroupIconPanel* CreateGroupIconPanel(QGraphicsScene* scene, QWidget* widget, double x, double y, int unused,
                                         int kind);

public slots:
    // Declared in a fixed order, which gives every slot a fixed meta-object index: keep it, and add
    // a new slot at the end, before OnTimer.
    // Play, record and simulation. The main play button: plays the time line in animation mode,
    // else starts or stops the simulation by the simulate toggle.
    void OnPlaySimulationAndAnimation();
    void OnClickedPlayButton();
    // Starts or stops recording the cloth as an animation by the record action.
    void OnRecordAnimation();
    // Animation mode with playback, or back to simulation mode.
    void OnPlayAnimation();
    // Tools and the editing of patterns and seams in 3D; the cloth-vertex, piping and button tools
    // need the garment's cloth, the texture tool its action enabled and on. The glue command starts
    // the glue tool; the line-pin, cut-line, button-creation and lock commands have no work in this
    // window.
    void OnMovePattern();
    void OnPress();
    void OnGlue();
    void OnEditBasting();
    void OnTack();
    void OnTackOnAvatar();
    void OnEditPatternIn3D();
    void OnMultipleSelection();
    void OnMultiplePinning();
    void OnBoxSelection();
    void OnLassoSelection();
    void OnBoxPinning();
    void OnLassoPinning();
    void OnAddLinePin();
    void OnDrawCutLine();
    void OnEditCutLine();
    void OnEditSeamLinesIn3D();
    void OnFreeSewingIn3D();
    void OnSegmentSewingIn3D();
    void OnEditPiping();
    void OnCreatePiping();
    void OnEditButton();
    void OnCreateButton();
    void OnCreateButtonHole();
    // The fasten tool: a button and a buttonhole clicked one after the other are fastened.
    void OnButtonLock();
    void OnEditTexture3D();
    // The element becomes the only selected one and its page shows.
    void OnSimulationProperty();
    void OnAvatarProperty();
    // The simulation quality presets "Fast", "Normal", "Complete" and "Best".
    void OnFastSimulation();
    void OnNormalSimulation();
    void OnCompleteSimulation();
    void OnBestSimulation();
    void OnToggleMotionPlay();
    void OnMotionRepeat();
    // Camera presets 3 m from what they look at.
    void OnCamFront();
    void OnCamBack();
    void OnCamLeft();
    void OnCamRight();
    void OnCamTop();
    void OnCamBottom();
    void OnCamFrontRight();
    // The camera frames the pick (or the selection), else looks at the origin; or every piece.
    void OnZoomToSelected();
    void OnZoomToAllPattern();
    // Buttons shown by their action: their render shapes in 3D.
    void OnShowButton();
    void OnShowShadow();
    // The cloth's display modes, handed to the current tool.
    void OnClothThick();
    void OnClothTexture();
    void OnClothFill();
    void OnClothTransparent();
    void OnClothWireframe();
    void OnClothPressure();
    void OnStrainMap();
    void OnFitMap();
    // The garment's overlay switches follow their actions.
    void OnClothSeamline();
    // The garment shown by its action, except while a vertex selection or pinning tool is current.
    void OnClothHide();
    // The measures shown or hidden, turn about.
    void OnMeasureHide();
    void OnAvatarTapeHide();
    void OnBasePolylineHide();
    // Every piping's strip shown or hidden by its action; the selected ones toggled, one step; every
    // strip shown, one step also when all were. Refreshing wraps the selected ones around their
    // paths again.
    void OnHideAllPiping();
    void OnShowOrHideSelectedPiping();
    void OnShowAll3DPipings();
    void OnRefreshSelectedPiping();
    // The measuring tool in its kinds: edit, tape and circumference pulled taut or on the surface,
    // height.
    void OnMeasureEdit();
    void OnCreateBasicTapeMeasure();
    void OnCreateSurfaceTapeMeasure();
    void OnCreateBasicCircumMeasure();
    void OnCreateSurfaceCircumMeasure();
    void OnCreateHeightMeasure();
    void OnCreateTapeMeasure();
    void OnCreateCircumMeasure();
    void OnCutAvatar();
    // The avatar: shown by its action, its surface while the style's action is on, X-ray.
    void OnAvatarHide();
    void OnAvatarFill();
    void OnAvatarOnlyFill();
    void OnAvatarWireframe();
    void OnAvatarXRay();
    // More overlay switches of the garment.
    void OnShowContactPoint();
    void OnShowInternalLine();
    void OnShowInternalPolygon();
    // Pins: the selected ones go (one step, the gizmo hides either way), new ones at the selected
    // cloth vertices, attached to or detached from the avatar, all of them or those of the selected
    // pieces removed.
    void OnRemovePin();
    void OnCreatePin();
    void OnAttachAllPinsToAvatar();
    void OnDetachAllPinsFromAvatar();
    void OnAttachToAvatar();
    void OnDetachFromAvatar();
    void OnRemoveAllPins();
    void OnRemoveAllPinsOnSelectedPatterns();
    // Bounding volumes and arrangement points by their actions; the measures shown or hidden.
    void OnShowPan();
    void OnShowArrangement();
    void OnShowMeasure();
    void OnHideMeasure();
    // Half a turn about the vertical (X) or horizontal (Y) axis of the picked and selected pieces,
    // or of their selected cloth vertices; the other face; the vertices rolled up. Each one step.
    void OnReverseX();
    void OnReverseY();
    void OnFlipNormal();
    void OnRollUpX();
    void OnRollUpY();
    // Piece states, each one undoable step: hidden or shown in 3D, active, strengthened.
    void OnHide3DPattern();
    void OnShowAll3DPattern();
    void OnActivate3DPattern();
    void OnActivatePatternWithSeamLine();
    void OnPatternStrengthen();
    // Laying the selected pieces over, under or beside the pieces they are sewn to, one undoable
    // step each.
    void OnSuperimposeOver();
    void OnSuperimposeUnder();
    void OnSuperimposeSide();
    // The selected pieces stand still as obstacles, or take part again; flat or curved arrangement.
    void OnSetFreezePattern();
    void OnSetUnFreezePattern();
    void OnArrangePlane();
    // Stereo and two-sided lighting by their actions; light presets (the object browser follows).
    void OnRenderStereo();
    void OnDoubleSidedRendering();
    void OnLightPreset0();
    void OnLightPreset1();
    void OnLightPreset2();
    void OnLightPreset3();
    // Seam springs and pins shown by their actions; the background picture; the window size.
    void OnShowSeamlineSpring();
    void OnClothFixedpoint();
    void OnShowBackgroundTexture();
    void OnShowWindowSize();
    // The active pieces that are not frozen (the selected ones only, for the second pair) are
    // placed again flat by their 2D arrangement, or by their arrangement; undo gives the shape back.
    // Each selected piece wraps the other way round its arrangement point.
    void OnResetTo2DArrangementForAllPatterns();
    void OnRearrangeAllPatterns();
    void OnResetTo2DArrangementForSelectedPatterns();
    void OnRearrangeSelectedPatterns();
    void OnFlipWrapDirection();
    // Line lengths, memos and the light controller.
    void OnShowLineLength();
    void OnShowMemo();
    void OnShowLight();
    // The selected pieces keep their present bend as the one they rest in.
    void OnSolidifySelectedPatterns();
    // The move gizmo's coordinate system, kept for the next start.
    void OnSetWorldGizmoMode();
    void OnSetLocalGizmoMode();
    void OnSetScreenGizmoMode();
    void OnSetScaleGizmoMode();
    // The wind blows or shows by its action; its page. Cameras shown by their action; their page.
    void OnActivateWind();
    void OnShowWind();
    void OnSetWindProperty();
    void OnActivateCamera();
    void OnShowCamera();
    void OnSetCamProperty();
    // Piece names; the colour the sewing threads are drawn in.
    void OnShowPatternName();
    void OnSewingThreadRedColor();
    void OnSewingThreadSeamLineColor();
    // The sketch tools (free-hand pen, poly pen, comment, selecting) for every sketch page, and the
    // deletion of the current page's selection. The selected measures go; the measure being built
    // loses its last point, or goes; tapes updated or deleted.
    void OnFreePen();
    void OnPolyPen();
    void OnComment();
    void OnSketchEdit();
    void OnDeleteSketchShape();
    void OnDeleteMeasure();
    void OnCancelGhostMeasure();
    void OnCancelWholeGhostMeasure();
    void OnUpdateAvatarTape();
    void OnDeleteAvatarTape();
    void OnDeletePiping();
    // Asks for an image and starts placing it on a piece as a graphic. The cartoon look, turn about.
    void OnInsertPrintTexture3D();
    void OnCartoonRendering();
    // The camera flies to frame every piece along its present viewing axis.
    void OnPatternFit3DScreen();
    // The selected pieces (and the strips of selected pipings) meshed with quads or triangles;
    // the selected buttons unfastened.
    void OnQuadrangulateSelected();
    void OnTriangulateSelected();
    void OnUnlockDanchu();
    // The fold and chalk tools, the avatar-tape tool in its kinds, the sewing variant of deactivation.
    void OnFold3DPattern();
    void OnCreateChalkShape();
    void OnEditChalkShape();
    void OnCircumAvatarTape();
    void OnEditAvatarTape();
    void OnLinearAvatarTape();
    void OnDeactivatePatternWithSewings();

public:
    // Not owned.
    Velira::ViewHost* mainWindow = nullptr;
    // Draw the viewport size as two red texts.
    bool showWindowSize = false;
    // A mouse press has not yet turned into a drag.
    bool pressPending = true;
    // The overlay panels, items of this scene, null until the main window builds them: the
    // garment's and the avatar's display toggles and rendering styles, and the two top-right panels
    // of the one-to-one view.
    CheckIconPanel* garmentTogglePanel = nullptr;
    CheckIconPanel* avatarTogglePanel = nullptr;
    GroupIconPanel* garmentStylePanel = nullptr;
    GroupIconPanel* avatarStylePanel = nullptr;
    CheckIconPanel* exitOneOnOnePanel = nullptr;
    CheckIconPanel* oneOnOneSettingsPanel = nullptr;

protected:
    // Tab and Backtab go to the key handler (the tools' Tab switch), not to focus moves.
    bool event(QEvent* event) override;
    // Watches the program's input for the redraw after a click, key, wheel turn, drop or drag.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    // Makes the OpenGL widget's context current for the tools' picking, once the widget has one.
    void MakePickingContextCurrent();
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Drops (QtView3DDrops.cpp): only while drops are allowed and no long operation runs.
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private slots:
    void OnTimer();

private:
    // Rebuilds the modifiers (and, with buttons, the held buttons) of the input state from an event.
    static void RebuildInputState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, bool withButtons);
    // The panning, rotation or zoom binding is active.
    static bool CameraBindingActive();
    void RunCtrlShiftAltShortcut(QKeyEvent& event);
    void SelectSimulationPreset(const char* name);
    // The main time line goes on at the recording's clock, the time the body stood spliced into its
    // joint motions, and the avatar takes its pose there.
    void ResumeMotionAtRecordingClock();
    // Mode 0 over, 1 under, 2 beside.
    void Superimpose(int mode);
    // The graphic the 2D editor waits to place (its image chosen with the graphic command) goes on
    // the piece under the press, its size asked in "Add Graphic"; then the transform tool. False
    // when nothing is under the press.
    bool PlaceGraphicAt(const Velira::vec2& position);
    // The piece the current tool picked last; null without a picking tool or for anything else.
    Velira::Pattern* PickedPattern() const;
    void ReverseAbout(const Velira::vec3& axis);
    void RollUpAbout(const Velira::vec3& axis);
    void PlaceByArrangement(bool selectedOnly, bool resetTo2D);
    Velira::Pattern* PickedPatternOrPiping() const;
    void ShowPatternsIn3D(bool selectedOnly);
    void ActivateWithSeams(bool withSewings);
    void Freeze(bool freeze);
    void ConvertMeshKind(bool quads);
    void SetGizmoType(int code, const char* name);
    QAction* HostActionNamed(const char* name) const;
    bool IsHostActionOn(const char* name) const;
    void SetToolWithCloth(int id);
    void HandClothDisplayMode(int mode);
    void ApplyCameraPreset(void (Velira::Camera::*preset)(float));
    void ApplyLightPreset(int preset);
    void ApplyAvatarDisplayMode(const char* action, int mode);
    void ShowOnlySelected(Velira::Element* element);
    void RedrawBothAfterPins();
    void CopySwitch(const char* action, std::size_t which);
    // This window, then the 2D window when there is one.
    void RedrawBothViews();
    // The 3D editing slots: with the action enabled and on, the 2D edit mode and the 3D tool.
    void Enter3DEditing(QAction* action, bool beginSeamEditing, int editMode, int toolId);

    QTimer* timer = nullptr;
    // The tick is wanted (SetTimerRunning), though its timer may rest until something happens.
    bool tickWanted = false;
    QOpenGLWidget* glWidget = nullptr;
    std::unique_ptr<Velira::ContextQt> context;
    // This scene ran the engine's OpenGL set-up in its widget's context.
    bool glReady = false;
    QPointF lastScenePosition{-1.e30, -1.e30};
    // The last position the current sketch page was given.
    QPointF lastSketchPosition{0., 0.};

    // In sketch mode the current sketch page is drawn over the frame.
    void DrawSketchOverlay(int width, int height) override;
    // The library's current sketch page, or none.
    static Velira::SketchEditor* CurrentSketch();
    static bool SketchMenuBindingActive();
    // Every page takes the tool; the tool bar shows it.
    void SetSketchTool(int mode);

public:
    // A balloon for the comment, in this scene, when a sketch page holds the comment.
    void PlaceCommentBalloon(Velira::Comment* comment);
    // Every page's comments get their balloons, and the balloons follow their comments.
    void SyncCommentBalloons();
    // The overlay panels' icons follow whether there is a garment and an avatar to act on.
    void SyncIconPanels();
    // Where a release in sketch mode lands (window pixels): kept 223 pixels off the right edge and
    // 137 off the bottom, so that a balloon placed there stays inside the window.
    Velira::vec2 SketchReleasePoint(const Velira::vec2& windowPoint) const;
    // The comment tool's release: a balloon of 200 by 100 at the (kept-in) release point, whose
    // text the user types next.
    void AddCommentAtRelease(Velira::SketchEditor& sketch, const Velira::vec2& windowPoint);
};
