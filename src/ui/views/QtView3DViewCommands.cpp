// How the 3D window shows things and the tools it prepares: the gizmo's coordinate system, the
// wind, framing the garment or a pick, leaving X-ray before measuring and the placement of a
// graphic from an image file on the piece clicked.
#include "engine/avatar/Avatar.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/wind/WindController.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "ui/dialogs/DialogCreateRectangle.h"
#include "ui/views/QtView3D.h"
#include "ui/views/ViewHost.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtOpenGLWidgets/QOpenGLWidget>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>

using namespace Velira;

// Keeps the chosen coordinate system in three places: the window's own field, the stored
// preferences and the current tool. With no tool in use the first two are still written, so the
// choice is not lost.
void QtView3D::SetGizmoType(int code, const char* name)
{
    gizmoSpace = code;
    {
        // The word is stored, not the number: Local is kept as "Local", not as 2. The inner block
        // destroys the settings object before the tool is told, and QSettings writes its pending
        // changes when it is destroyed.
        QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
        store.beginGroup(QStringLiteral("Gizmo Option"));
        store.setValue(QStringLiteral("GizmoType"), QLatin1String(name));
        store.endGroup();
    }
    // Only the gizmo tool keeps a coordinate system; the others ignore it.
    if (currentTool != nullptr) {
        currentTool->SetGizmoMode(code);
        Redraw(false);
    }
}

// The number goes to the tool and the word to the preferences, so the two must stay paired in
// these four commands: 0 World, 1 Screen, 2 Local, 3 Scale.
void QtView3D::OnSetWorldGizmoMode()
{
    SetGizmoType(0, "World");
}

void QtView3D::OnSetScreenGizmoMode()
{
    SetGizmoType(1, "Screen");
}

void QtView3D::OnSetLocalGizmoMode()
{
    SetGizmoType(2, "Local");
}

void QtView3D::OnSetScaleGizmoMode()
{
    SetGizmoType(3, "Scale");
}

// Takes the state from the menu action's check mark instead of flipping the wind's own flag, so a
// repeated call gives the same result. The wind's property page opens whether the wind was turned
// on or off.
void QtView3D::OnActivateWind()
{
    WindController* wind = Library::GetWindController();
    QAction* action = mainWindow != nullptr ? mainWindow->HostCommand(ViewHost::Command::ActivateWind) : nullptr;
    if (wind == nullptr || action == nullptr)
        return;
    wind->SetActivated(action->isChecked());
    Redraw(false);
    if (MainFrameBase* frame = Library::GetMainFrame())
        frame->ShowPropertyPageFor(wind);
}

// Flies the camera to the garment while keeping the present viewing direction. The centre is the
// mean of the pieces' positions, and it must be complete before the radius loop measures distances
// from it.
void QtView3D::OnPatternFit3DScreen()
{
    Camera* camera = GetCurrentCamera();
    ClothController* cloth = Library::GetClothController();
    if (camera == nullptr)
        return;
    // Without pieces there is no mean to divide out and nothing to fly to, so just the view centre
    // goes back to the origin.
    if (cloth == nullptr || cloth->patterns.empty()) {
        camera->viewCentre = vec3(0.f, 0.f, 0.f);
        return;
    }
    vec3 centre(0.f, 0.f, 0.f);
    for (Pattern* pattern : cloth->patterns)
        if (pattern != nullptr)
            centre = centre + pattern->GetPosition();
    centre = centre * (1.f / static_cast<float>(cloth->patterns.size()));
    // The radius reaches the far side of the outermost piece. With pieces at x = -100 (radius 50)
    // and x = 300 (radius 80) the centre is 100, the sums are 250 and 280, and 280 is kept.
    float radius = 0.f;
    for (Pattern* pattern : cloth->patterns)
        if (pattern != nullptr)
            radius = std::max(radius, pattern->GetRadius() + Length(pattern->GetPosition() - centre));
    camera->viewCentre = centre;
    const Matrix4& view = camera->GetViewMatrix();
    vec3 direction(view(2, 0), view(2, 1), view(2, 2));
    // The direction is brought to unit length. Below 1e-5 the division would blow up the values,
    // so a fixed unit vector along negative x takes its place.
    const float length = Length(direction);
    direction = length < 1e-5f ? vec3(-1.f, 0.f, 0.f) : direction * (1.f / length);
    camera->StartFlyTo(centre, direction, radius);
    Redraw(false);
}

// Asks the current tool for a centre, a direction and a radius around the elements, then flies
// there. On false the camera has not been touched, so the caller can choose its own fallback.
bool QtView3D::ZoomToPickPivot(const std::vector<Element*>& elements)
{
    Camera* camera = GetCurrentCamera();
    if (currentTool == nullptr || camera == nullptr)
        return false;
    vec3 centre, direction;
    float radius = 0.f;
    if (!currentTool->ComputeSelectionPivot(elements, *camera, centre, direction, radius))
        return false;
    camera->viewCentre = centre;
    // Never further away than the camera is now.
    const float extent = std::min(camera->halfWidth, camera->halfHeight);
    // A radius fills the smaller half extent at the distance nearPlane * radius / extent. With
    // near plane 10, extent 4 and radius 100 that is 250; if the camera is 200 away, the radius
    // shrinks to 200 * 4 / 10 = 80, which gives exactly 200.
    const float present = Length(camera->GetEye() - centre);
    if (camera->nearPlane * radius / extent > present)
        radius = present * extent / camera->nearPlane;
    camera->StartFlyTo(centre, direction, radius);
    Redraw(false);
    return true;
}

// An element held by a picking tool comes first, through its selected parts. Without one, the
// program's whole selection is used.
void QtView3D::OnZoomToSelected()
{
    std::vector<Element*> elements;
    auto* picking = dynamic_cast<AvatarWindowPickingBase*>(currentTool.get());
    if (Element* picked = picking != nullptr ? picking->GetPickedElement() : nullptr) {
        picked->GetSelectedSubElements(elements);
    } else {
        SelectionList selection;
        Library::CollectSelectedElements(selection);
        // The selection holds ids, not pointers. An id that no longer leads to an element is
        // passed over.
        for (const SelectedElement& selected : selection)
            if (Element* element = ElementIdMap::Find(selected.elementId))
                elements.push_back(element);
    }
    if (currentTool != nullptr && ZoomToPickPivot(elements))
        return;
    // Reached when there is no tool or the tool found no pivot: the view centre returns to the
    // origin and no flight starts.
    if (Camera* camera = GetCurrentCamera())
        camera->viewCentre = vec3(0.f, 0.f, 0.f);
}

// Frames the garment by its meshes instead of its positions, unlike OnPatternFit3DScreen. Pieces
// without a mesh at index 0 are left out, and the view stays as it is when the tool finds no
// pivot.
void QtView3D::OnZoomToAllPattern()
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr || currentTool == nullptr)
        return;
    std::vector<Element*> meshes;
    for (Pattern* pattern : cloth->patterns)
        if (pattern != nullptr && pattern->FindMatMesh(0) != nullptr)
            meshes.push_back(pattern->FindMatMesh(0));
    ZoomToPickPivot(meshes);
}

// Does nothing unless X-ray is checked. Otherwise the skeleton is hidden, and the pressed buttons
// and the tool's operation are dropped, so that a drag begun in X-ray does not run on into
// measuring.
void QtView3D::PrepareMeasureTool()
{
    QAction* xRay = mainWindow != nullptr ? mainWindow->HostCommand(ViewHost::Command::XRay) : nullptr;
    if (xRay == nullptr || !xRay->isChecked())
        return;
    Avatar::Instance().SetSkeletonVisible(false);
    buttonsPressed = {};
    if (currentTool != nullptr)
        currentTool->CancelOperation();
}

// Only prepares the insertion: the path is left in the editor and the tool is switched.
// PlaceGraphicAt reads that path when a piece is clicked.
void QtView3D::OnInsertPrintTexture3D()
{
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return;
    MainFrameBase* frame = Library::GetMainFrame();
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    // The 3D timer rests while the modal file dialog is open. Both ways out below start it again,
    // so a new early return must do so too.
    if (view != nullptr)
        view->SetTimerRunning(false);
    QString folder = ReadPathSetting(QStringLiteral("LastImageFilePath"));
    if (folder.isEmpty())
        folder = GetAssetFolderPath();
    QWidget* parent = mainWindow != nullptr ? mainWindow->HostWindow() : nullptr;
    const QString path = QFileDialog::getOpenFileName(
        parent, tr("Open File"), folder,
        QStringLiteral("Image File (*.jpg *.jpeg *.png *.bmp *.wbmp *.psd *.ico *.tga *.tif *.tiff *.gif *.mng *.jng "
                       "*.dds *.hdr *.koa *.lbm *.iff *.pbm *.pcd *.pcx *.pgm *.ppm *.ras *.cut *.xmb *.xpm *.sgi *.g3 "
                       "*.exr *j2k *.jp2 *.pfm *.pict *.pct)"));
    // The folder is remembered before the picture is checked, so a refused file still moves the
    // next dialog's start. "C:/pics/logo.png" is stored as "C:/pics/".
    if (!path.isEmpty())
        WritePathSetting(QStringLiteral("LastImageFilePath"), QFileInfo(path).dir().path() + QLatin1Char('/'));
    // A file that gives no picture is refused as it is chosen, before a piece is clicked.
    if (!path.isEmpty() && Library::CheckChosenPicture(path)) {
        editor->m_PrintTexturePath = path;
        if (editor->editMode != EditMode::InsertPrintTexture)
            editor->SetEditMode(EditMode::InsertPrintTexture);
        SetTool(12);
        if (view != nullptr)
            view->SetTimerRunning(true);
        Redraw(false);
        return;
    }
    // Cancelled or refused: the tool, the edit mode and the path chosen earlier stay as they were.
    if (view != nullptr)
        view->SetTimerRunning(true);
}

// Returns true when the click hit an element, even if that is no 2D shape or the dialog is then
// cancelled. False means that nothing was hit or that the editor, a picking tool or the camera is
// absent.
bool QtView3D::PlaceGraphicAt(const vec2& position)
{
    PatternEditor* editor = Library::GetPatternEditor();
    auto* picking = dynamic_cast<AvatarWindowPickingBase*>(currentTool.get());
    Camera* camera = GetCurrentCamera();
    if (editor == nullptr || picking == nullptr || camera == nullptr)
        return false;
    Element* hit =
        picking->PickElement(position, AvatarWindowPickingBase::PickPatterns, false, false, false, 12.f, 12.f, camera);
    if (hit == nullptr)
        return false;
    auto* shape = dynamic_cast<Shape2D*>(hit);
    if (shape == nullptr)
        return true;
    // The graphic is centred on the point of the piece's pattern that the click hit on its cloth.
    ClothController* cloth = Library::GetClothController();
    const vec2 centre = cloth != nullptr
                            ? cloth->PickPatternPointFromScreen(position, static_cast<float>(camera->viewportHeight),
                                                                shape->GetPattern())
                            : vec2();
    MainFrameBase* frame = Library::GetMainFrame();
    if (frame != nullptr)
        frame->StopView3DTimer();
    float width = 0.f;
    float height = 0.f;
    {
        // The texture is opened just for its size, and the block releases it before the dialog
        // opens.
        const Texture texture(editor->m_PrintTexturePath, QString());
        texture.GetImageSize(width, height);
    }
    // If one side is unusable both become 1, so 640 by 0 starts the dialog at 1 by 1.
    if (width <= 0.f || height <= 0.f)
        width = height = 1.f;
    // The dialog opens over the dock of the 3D window.
    QWidget* parent = glWidget;
    // Climbs from the GL widget to the nearest dock. If there is none, the main window becomes the
    // parent.
    while (parent != nullptr && qobject_cast<QDockWidget*>(parent) == nullptr)
        parent = parent->parentWidget();
    if (parent == nullptr && mainWindow != nullptr)
        parent = mainWindow->HostWindow();
    const float centreXY[2] = {centre.x, centre.y};
    {
        DialogCreateRectangle dialog(parent, tr("Add Graphic"), editor, width, height, true, centreXY, true);
        if (dialog.exec() == QDialog::Accepted) {
            editor->PlaceGraphicOnPattern(shape, editor->m_PrintTexturePath, static_cast<float>(dialog.GetWidth()),
                                          static_cast<float>(dialog.GetHeight()), centre, true);
            if (frame != nullptr)
                frame->ShowPropertyPageFor(shape);
        }
    }
    if (frame != nullptr)
        frame->StartView3DTimer();
    // Runs after OK and Cancel alike, so one click ends the insertion. The editor's mode, the
    // window's tool and the checked menu action are changed together to keep them in step.
    editor->SetEditMode(EditMode::TransformShape);
    SetTool(0);
    if (frame != nullptr)
        frame->CheckEditModeAction(EditMode::TransformShape);
    return true;
}
