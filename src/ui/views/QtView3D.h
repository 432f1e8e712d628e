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
class ViewHost;
}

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
    void OnIdle() override {}
    Velira::IContext* GetContext() override;
    void UpdateCursor() override;
    void SetTimerRunning(bool running) override;
    void CreateTimer() override;
    bool IsTimerActive() const override;
    // Schedules a repaint of the whole scene; the flag changes nothing.
    void Redraw(bool force) override;
    QObject* GetGLWidget() override;
    void SetGizmoMode(int mode) override;

    QTimer* GetTimer() const { return timer; }

    // The cloth's thin (textured) or thick display.
    void SetThinClothDisplay();
    void SetThickClothDisplay();
    // Switches the garment's simulation on (nothing without a cloth controller or while it
    // simulates) or off, the render shapes following, and redraws.
    void StartSimulation();
    void StopSimulation();

    // Overlay icon panels (QtView3DPanels.cpp), folded, at (x, y) of the window: toggles of the
    // actions (null entries left out) with the first as head, or the exclusive actions of a menu
    // with the checked one as head over a stretching frame (null without a widget). Kind: 0 the
    // garment's, 1 the avatar's, 2 always usable.
    CheckIconPanel* CreateCheckIconPanel(const QList<QAction*>& actions, double x, double y, int kind);
    // The camera frames the pivot the current tool finds for the elements, coming no closer than
    // it is; false when the tool finds none.
    bool ZoomToPickPivot(const std::vector<Velira::Element*>& elements);
    // Before a measure tool starts: out of X-ray, with no button held and no tool operation.
    void PrepareMeasureTool();
    // The measuring tool of the id, its tape or circumference measuring on the surface or not.
    void StartMeasureTool(int id, bool onSurface);

    // What the 3D pattern menu says about the picked piece (or the picked piping's strip).
    bool IsPickedNotCurved() const;
    bool IsPickedPatternActive() const;
    bool IsPickedPatternFrozen() const;
    bool IsPickedPatternStrengthened() const;

    GroupIconPanel* CreateGroupIconPanel(QGraphicsScene* scene, QWidget* widget, double x, double y, int unused,
                                         int kind);

public slots:
    // ---- Play, record and simulation ----------------------------------------------------------
    // The main play button: plays the time line in animation mode, else starts or stops the
    // simulation by the simulate toggle.
    void OnPlaySimulationAndAnimation();
    void OnClickedPlayButton();
    // Starts or stops recording the cloth as an animation by the record action.
    void OnRecordAnimation();
    // Animation mode with playback, or back to simulation mode.
    void OnPlayAnimation();
    void OnToggleMotionPlay();
    void OnMotionRepeat();
    // The simulation quality presets "Fast", "Normal", "Complete" and "Best".
    void OnFastSimulation();
    void OnNormalSimulation();
    void OnCompleteSimulation();
    void OnBestSimulation();
    // Patterns and seams edited in the 3D window.
    void OnEditPatternIn3D();
    void OnEditSeamLinesIn3D();
    void OnFreeSewingIn3D();
    void OnSegmentSewingIn3D();
    // ---- Reorientation (QtView3DReorient.cpp): each one undoable step --------------------------
    // Half a turn about the vertical (X) or horizontal (Y) axis of the picked and selected pieces
    // with their buttons, or of the selected cloth vertices alone when the picked piece has some.
    void OnReverseX();
    void OnReverseY();
    // The selected cloth vertices mirrored in x (X) or y (Y) about their centre.
    void OnRollUpX();
    void OnRollUpY();
    // The selected pieces show their other face; their seams settle again.
    void OnFlipNormal();
    // ---- Arrangement (QtView3DArrangement.cpp) -------------------------------------------------
    // The selected pieces (and their symmetric twins) switch between flat and curved arrangement,
    // the last selected piece deciding which; one undoable step.
    void OnArrangePlane();
    // Each selected piece wraps the other way round its arrangement point; one undoable step.
    void OnFlipWrapDirection();
    // The active pieces that are not frozen (the selected ones only, for the second pair) are
    // placed again flat by their 2D arrangement, or by their arrangement; the simulation stops and
    // their seams settle again. Undo gives the garment its shape back.
    void OnResetTo2DArrangementForAllPatterns();
    void OnRearrangeAllPatterns();
    void OnResetTo2DArrangementForSelectedPatterns();
    void OnRearrangeSelectedPatterns();
    // ---- Piece states (QtView3DPatternState.cpp): each one undoable step -----------------------
    // The selected pieces are hidden in 3D when one of them is shown, else shown; every piece shown.
    void OnHide3DPattern();
    void OnShowAll3DPattern();
    // The selected pieces take the other activity of the picked one; the seam-line variant also
    // sews their seams again to pieces that take part, the sewing variant also stops sewing them.
    void OnActivate3DPattern();
    void OnActivatePatternWithSeamLine();
    void OnDeactivatePatternWithSewings();
    // The selected pieces stand still as obstacles, or take part again.
    void OnSetFreezePattern();
    void OnSetUnFreezePattern();
    // The selected pieces take the other strengthening of the picked one.
    void OnPatternStrengthen();
    // The selected pieces (and the strips of selected pipings) are meshed with quads or triangles.
    void OnQuadrangulateSelected();
    void OnTriangulateSelected();
    // ---- View and tool commands (QtView3DViewCommands.cpp) -------------------------------------
    // The move gizmo's coordinate system, kept for the next start: world, screen, local, scale.
    void OnSetWorldGizmoMode();
    void OnSetScreenGizmoMode();
    void OnSetLocalGizmoMode();
    void OnSetScaleGizmoMode();
    // The wind blows by its action's state; its page shows.
    void OnActivateWind();
    // The camera flies to frame every piece along its present viewing axis.
    void OnPatternFit3DScreen();
    // The camera frames the pick (or the selection), else looks at the origin; or every piece.
    void OnZoomToSelected();
    void OnZoomToAllPattern();
    // Asks for an image and starts placing it on a piece as a graphic.
    void OnInsertPrintTexture3D();
    // ---- Short commands (QtView3DShortCommands.cpp) --------------------------------------------
    // Tools; the cloth-vertex, piping and button tools need the garment's cloth, the texture tool
    // its action enabled and on.
    void OnMovePattern();
    void OnPress();
    void OnEditBasting();
    void OnTack();
    void OnTackOnAvatar();
    void OnMultipleSelection();
    void OnBoxSelection();
    void OnLassoSelection();
    void OnMultiplePinning();
    void OnBoxPinning();
    void OnLassoPinning();
    void OnEditPiping();
    void OnCreatePiping();
    void OnEditButton();
    void OnEditTexture3D();
    void OnFold3DPattern();
    void OnCreateChalkShape();
    void OnEditChalkShape();
    // The cloth's display modes, handed to the current tool.
    void OnClothThick();
    void OnClothTexture();
    void OnClothFill();
    void OnClothTransparent();
    void OnClothWireframe();
    void OnClothPressure();
    void OnStrainMap();
    void OnFitMap();
    void OnShowWindowSize();
    // Camera presets 3 m from what they look at, and light presets; the object browser follows.
    void OnCamFront();
    void OnCamBack();
    void OnCamLeft();
    void OnCamRight();
    void OnCamTop();
    void OnCamBottom();
    void OnCamFrontRight();
    void OnLightPreset0();
    void OnLightPreset1();
    void OnLightPreset2();
    void OnLightPreset3();
    // The avatar: its surface while the style's action is on, X-ray, measures and tapes.
    void OnAvatarFill();
    void OnAvatarOnlyFill();
    void OnAvatarWireframe();
    void OnAvatarXRay();
    void OnShowMeasure();
    void OnHideMeasure();
    // The measuring tool in its kinds: edit, tape and circumference pulled taut or on the surface,
    // height; the avatar-tape tool in its kinds: edit, circumference and linear tapes.
    void OnMeasureEdit();
    void OnCreateBasicTapeMeasure();
    void OnCreateTapeMeasure();
    void OnCreateSurfaceTapeMeasure();
    void OnCreateBasicCircumMeasure();
    void OnCreateCircumMeasure();
    void OnCreateSurfaceCircumMeasure();
    void OnCreateHeightMeasure();
    void OnEditAvatarTape();
    void OnCircumAvatarTape();
    void OnLinearAvatarTape();
    void OnUpdateAvatarTape();
    void OnDeleteAvatarTape();
    // The element becomes the only selected one and its page shows.
    void OnSimulationProperty();
    void OnAvatarProperty();
    void OnSetCamProperty();
    // Pins at the selected cloth vertices; pins attached to or detached from the avatar.
    void OnCreatePin();
    void OnAttachAllPinsToAvatar();
    void OnDetachAllPinsFromAvatar();
    void OnAttachToAvatar();
    void OnDetachFromAvatar();
    // Every pin goes, or those of the selected pieces.
    void OnRemoveAllPins();
    void OnRemoveAllPinsOnSelectedPatterns();
    // The garment's overlay switches follow their actions: 3D seam lines, pressure points, internal
    // lines and bonds, seam springs, pins, memos and piece names; the shadow; line lengths redraw.
    void OnClothSeamline();
    void OnShowContactPoint();
    void OnShowInternalLine();
    void OnShowInternalPolygon();
    void OnShowSeamlineSpring();
    void OnClothFixedpoint();
    void OnShowMemo();
    void OnShowPatternName();
    void OnShowShadow();
    void OnShowLineLength();
    // Every piping's strip shown or hidden by its action; the selected ones toggled, one step.
    void OnHideAllPiping();
    void OnShowOrHideSelectedPiping();
    // Every piping's strip shown, one step also when all were.
    void OnShowAll3DPipings();
    // The selected pins go, one step; the gizmo hides either way.
    void OnRemovePin();

public:
    // Not owned.
    Velira::ViewHost* mainWindow = nullptr;
    // Draw the viewport size as two red texts.
    bool showWindowSize = false;
    // A mouse press has not yet turned into a drag.
    bool pressPending = true;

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
    QOpenGLWidget* glWidget = nullptr;
    std::unique_ptr<Velira::ContextQt> context;
    // This scene ran the engine's OpenGL set-up in its widget's context.
    bool glReady = false;
    QPointF lastScenePosition{-1.e30, -1.e30};
};
