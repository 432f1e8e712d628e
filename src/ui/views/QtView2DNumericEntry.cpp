// Exact sizes typed instead of dragged: the dialogs of a click in the shape-creation modes.
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/util/GeometryHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "ui/dialogs/DialogCopyAsInternalShapeWithOffset.h"
#include "ui/dialogs/DialogCreateCircle.h"
#include "ui/dialogs/DialogCreatePolygon.h"
#include "ui/dialogs/DialogCreateRectangle.h"
#include "ui/dialogs/DialogEditScale.h"
#include "ui/dialogs/DialogSetLineLength.h"
#include "ui/dialogs/DialogTranslate.h"
#include "ui/dialogs/Dialog_Create_Dart.h"
#include "ui/dialogs/InsertMemoDlg.h"
#include "ui/views/QtView2D.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QFileDialog>

#include <cmath>

using namespace Velira;

namespace {

bool IsCreationMode(int mode)
{
    return mode == EditMode::CreateRectanglePattern || mode == EditMode::CreateDart ||
           mode == EditMode::CreateInnerRectangle || mode == EditMode::CreateCirclePattern ||
           mode == EditMode::CreateInnerCircle;
}

bool IsCircleMode(int mode)
{
    return mode == EditMode::CreateCirclePattern || mode == EditMode::CreateInnerCircle;
}

// The four corners of a w x h rectangle around the centre, counter-clockwise from the lower left,
// computed in double precision.
void RectangleCorners(const vec2& c, double w, double h, std::vector<vec2>& points)
{
    const auto at = [](double x, double y) { return vec2{static_cast<float>(x), static_cast<float>(y)}; };
    points = {at(c.x - w / 2.0, c.y - h / 2.0), at(c.x + w / 2.0, c.y - h / 2.0), at(c.x + w / 2.0, c.y + h / 2.0),
              at(c.x - w / 2.0, c.y + h / 2.0)};
}

} // namespace

bool QtView2D::CreateShapeOnRelease()
{
    const int mode = editor->GetEditMode();
    if (!IsCreationMode(mode) || editor->m_InputPoints.empty())
        return true;
    const vec2 press = editor->m_PressPoint;
    const vec2 current = editor->m_CurrentPoint;
    const float dx = current.x - press.x;
    const float dy = current.y - press.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // A drag needs both extents beyond one unit (a circle a radius beyond two); anything less is
    // a click, which asks for the size.
    const bool dragged = IsCircleMode(mode) ? distance > 2.f : (std::abs(dx) > 1.f && std::abs(dy) > 1.f);

    std::vector<vec2> points;
    std::vector<int> kinds;
    if (dragged) {
        if (IsCircleMode(mode)) {
            MakeCirclePoints(press, distance, points, kinds);
        } else {
            points = editor->m_InputPoints;
            kinds = editor->m_InputPointKinds;
        }
    } else {
        MainFrameBase* frame = Library::GetMainFrame();
        if (frame != nullptr)
            frame->StopView3DTimer();
        bool accepted = false;
        if (mode == EditMode::CreateRectanglePattern || mode == EditMode::CreateInnerRectangle) {
            const float proposed = mode == EditMode::CreateRectanglePattern ? 500.f : 100.f;
            DialogCreateRectangle dialog(DialogParent(), QString(), editor, proposed, proposed, false, nullptr, false);
            accepted = dialog.exec() == QDialog::Accepted;
            if (accepted)
                RectangleCorners(press, dialog.GetWidth(), dialog.GetHeight(), points);
        } else if (mode == EditMode::CreateDart) {
            // The dart sits where the click began, also when the pointer moved a little before it
            // was let go: the dialog shows its preview about the editor's current point, which is
            // put back there.
            editor->m_CurrentPoint = press;
            Dialog_Create_Dart dialog(DialogParent(), QString(), editor);
            accepted = dialog.exec() == QDialog::Accepted;
            if (accepted) {
                const vec2 c = press;
                points = {{c.x, c.y + static_cast<float>(dialog.GetUpHeight())},
                          {c.x - static_cast<float>(dialog.GetLeftWidth()), c.y},
                          {c.x, c.y - static_cast<float>(dialog.GetDownHeight())},
                          {c.x + static_cast<float>(dialog.GetRightWidth()), c.y}};
            }
        } else {
            DialogCreateCircle dialog(DialogParent(), mode == EditMode::CreateCirclePattern ? 20.f : 5.f, QString(),
                                      editor);
            accepted = dialog.exec() == QDialog::Accepted;
            // A circle without a diameter has all its points in one place: the outline check would
            // refuse it as points too close together, which says nothing of the number typed.
            if (accepted && !(dialog.GetDiameter() > 0.f)) {
                ShowMessage(tr("A circle needs a diameter greater than 0."));
                accepted = false;
            }
            if (accepted)
                MakeCirclePoints(press, dialog.GetDiameter() * 0.5f, points, kinds);
        }
        if (!accepted)
            return false;
        if (frame != nullptr)
            frame->StartView3DTimer();
        if (kinds.size() != points.size())
            kinds.assign(points.size(), 0);
    }

    if (!points.empty()) {
        if (mode == EditMode::CreateRectanglePattern || mode == EditMode::CreateCirclePattern) {
            auto pattern = kinds.empty()
                               ? std::make_unique<Pattern>(points)
                               : std::make_unique<Pattern>(points, std::vector<qint32>(kinds.begin(), kinds.end()));
            // The creator's reference, which the insert's undo record keeps.
            Pattern* made = pattern.release();
            ++made->referCount;
            editor->AddPatternWithUndo(made, false);
        } else if (Pattern* pattern = editor->PatternUnderDrawing(points.front())) {
            editor->m_InputPoints = points;
            editor->m_InputPointKinds = kinds;
            editor->FinishInternalShape(pattern);
        } else {
            ShowMessage(tr("Internal shapes should be placed inside a pattern."));
        }
    }
    editor->ResetInteraction();
    return true;
}

void QtView2D::EnterSewingLength()
{
    const int mode = editor->GetEditMode();
    const bool seamEdit = mode == EditMode::SeamModify;
    if (mode != EditMode::FreeSewing && mode != EditMode::OneToNFreeSewing && !seamEdit)
        return;
    float length = 0.f;
    float dragged = 0.f;
    vec2 point{0.f, 0.f};
    if (!editor->GetSewingLengthInfo(length, dragged, point) || !(length > 0.f))
        return;
    MainFrameBase* frame = Library::GetMainFrame();
    if (frame != nullptr)
        frame->StopView3DTimer();
    const bool shift = (CurrentInputState::Get().modifiers & CurrentInputState::Shift) != 0;
    // A seam line being dragged is offered at its dragged length, with the change from its length
    // before the drag (negative when it became shorter).
    DialogTranslate dialog(DialogParent(), seamEdit ? dragged : length, seamEdit ? dragged - length : length, mode,
                           shift);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (seamEdit) {
        // The drag ends whichever way the box is left, as a typed point distance ends its drag: the
        // dragged end and its labels go, the seam line taking the length typed or keeping its own.
        // Shift held does not keep the end in hand: the box took the button's release, so no button
        // is left to drag with, and the press is ended anyway once the box has closed (see
        // QtView2D::EndPressTakenByModalWindow), lest undo be refused for a drag that seems to go on.
        if (accepted)
            editor->SetSeamLineLength(point, static_cast<float>(dialog.GetTotalLength()));
        editor->ResetInteraction();
        CurrentInputState::Get().buttons = 0;
        CurrentInputState::Get().modifiers = 0;
        RedrawBoth();
    } else if (accepted) {
        editor->SetFreeSewingLength(point, static_cast<float>(dialog.GetTotalLength()),
                                    shift || mode == EditMode::OneToNFreeSewing);
        // Without Shift the stretch ends here, as a released Shift ends it.
        if (!dialog.IsShiftHeld() && mode == EditMode::FreeSewing)
            editor->KeyRelease(Qt::Key_Shift);
    }
    if (frame != nullptr)
        frame->StartView3DTimer();
}

void QtView2D::EnterPolygonSegment(const vec2& pointer)
{
    std::vector<vec2>& points = editor->m_InputPoints;
    if (points.empty())
        return;
    const vec2 last = points.back();
    vec2 target = pointer;
    // Shift keeps the segment horizontal, vertical or diagonal.
    if ((CurrentInputState::Get().modifiers & CurrentInputState::Shift) != 0) {
        editor->m_CurrentPoint = pointer;
        const vec2 offset = editor->ConstrainDirection(last);
        target = vec2{last.x + offset.x, last.y + offset.y};
    }
    vec2 direction{target.x - last.x, target.y - last.y};
    if (Length(direction) > 0.f) {
        const std::vector<vec2> savedPoints = points;
        const std::vector<int> savedKinds = editor->m_InputPointKinds;
        points.push_back(target);
        editor->m_InputPointKinds.push_back(0);
        const float length = Normalize2(direction);
        // No drape step runs while the length is asked, as for the other sizes typed here.
        MainFrameBase* frame = Library::GetMainFrame();
        if (frame != nullptr)
            frame->StopView3DTimer();
        {
            DialogCreatePolygon dialog(DialogParent(), editor, direction, length);
            if (dialog.exec() != QDialog::Accepted) {
                // The drawing goes on from the old last vertex.
                editor->m_InputPoints = savedPoints;
                editor->m_InputPointKinds = savedKinds;
            }
        }
        editor->m_ShowInputLength = false;
        if (frame != nullptr)
            frame->StartView3DTimer();
    }
}

void QtView2D::PlaceGraphic(const vec2& world)
{
    auto* hit = dynamic_cast<Shape2D*>(
        Library::GetEditorRoot().PickFirst(world, editor->PixelTolerance(12.f), false, 20, editor->camera));
    if (hit == nullptr)
        return;
    MainFrameBase* frame = Library::GetMainFrame();
    if (frame != nullptr)
        frame->StopView3DTimer();
    float width = 0.f;
    float height = 0.f;
    bool image = false;
    {
        const Texture texture(editor->m_PrintTexturePath, QString());
        texture.GetImageSize(width, height);
        image = texture.GetImage() != nullptr;
    }
    if (image) {
        DialogCreateRectangle dialog(DialogParent(), tr("Add Graphic"), editor, width, height, true, nullptr, false);
        if (dialog.exec() == QDialog::Accepted) {
            editor->PlaceGraphicOnPattern(hit, editor->m_PrintTexturePath, static_cast<float>(dialog.GetWidth()),
                                          static_cast<float>(dialog.GetHeight()), editor->m_PressPoint, true);
            if (frame != nullptr)
                frame->ShowPropertyPageFor(hit);
        }
    }
    if (frame != nullptr)
        frame->StartView3DTimer();
    editor->SetEditMode(EditMode::TransformShape);
    if (frame != nullptr)
        frame->CheckEditModeAction(EditMode::TransformShape);
}

void QtView2D::InsertMemoAt(const vec2& world)
{
    // The shape under the pointer or within 12 pixels of it, the one drawn on top first; its piece
    // takes the note.
    auto* shape = dynamic_cast<Shape2D*>(
        Library::GetEditorRoot().PickFirst(world, editor->PixelTolerance(12.f), false, 20, editor->camera));
    Pattern* hit = shape != nullptr ? shape->GetPattern() : nullptr;
    if (hit == nullptr)
        return;
    MainFrameBase* frame = Library::GetMainFrame();
    if (frame != nullptr)
        frame->StopView3DTimer();
    InsertMemoDlg dialog(DialogParent());
    if (dialog.exec() == QDialog::Accepted) {
        hit->AddMemo(dialog.Text(), hit->GetInverseGlobalMatrix().TransformPoint(world));
        if (frame != nullptr)
            frame->MarkGarmentModified();
    }
    if (frame != nullptr)
        frame->StartView3DTimer();
}

void QtView2D::OnInsertPrintTexture()
{
    if (editor == nullptr)
        return;
    MainFrameBase* frame = Library::GetMainFrame();
    if (frame != nullptr)
        frame->StopView3DTimer();
    QString folder = ReadPathSetting(QStringLiteral("LastImageFilePath"));
    if (folder.isEmpty())
        folder = GetAssetFolderPath();
    const QString path = QFileDialog::getOpenFileName(
        DialogParent(), tr("Open File"), folder,
        QStringLiteral("Image File (*.jpg *.jpeg *.png *.bmp *.wbmp *.psd *.ico *.tga *.tif *.tiff *.gif *.mng *.jng "
                       "*.dds *.hdr *.koa *.lbm *.iff *.pbm *.pcd *.pcx *.pgm *.ppm *.ras *.cut *.xmb *.xpm *.sgi *.g3 "
                       "*.exr *j2k *.jp2 *.pfm *.pict *.pct)"));
    if (!path.isEmpty())
        WritePathSetting(QStringLiteral("LastImageFilePath"), QFileInfo(path).dir().path() + QLatin1Char('/'));
    // A file that gives no picture is refused as it is chosen, before a piece is clicked.
    if (!path.isEmpty() && Library::CheckChosenPicture(path)) {
        editor->m_PrintTexturePath = path;
        editor->SetEditMode(EditMode::InsertPrintTexture);
    }
    if (frame != nullptr)
        frame->StartView3DTimer();
    Redraw();
}

void QtView2D::OnOffsetAsInternalLine()
{
    if (editor == nullptr)
        return;
    constexpr float kSmallestOffset = DialogCopyAsInternalShapeWithOffset::kSmallestOffset;
    // No drape step runs while the offset is asked, as for the other sizes typed here.
    MainFrameBase* frame = Library::GetMainFrame();
    if (frame != nullptr)
        frame->StopView3DTimer();
    const auto restart = qScopeGuard([frame] {
        if (frame != nullptr)
            frame->StartView3DTimer();
    });
    DialogCopyAsInternalShapeWithOffset dialog(DialogParent(), 5.f, editor->IsSelectionWholeShapes(), editor);
    while (dialog.exec() == QDialog::Accepted) {
        if (dialog.GetOffset() >= kSmallestOffset) {
            editor->CommitOffsetInternalLines();
            Redraw();
            return;
        }
        const double shown = static_cast<double>(kSmallestOffset / NumericEntryDialog::UnitFactor());
        ShowMessage(tr("Offset value should be greater than") + QLatin1Char(' ') +
                    QStringLiteral("%1 ").arg(shown, 0, 'g') + Library::GetUnitSuffix() + QLatin1Char('.'));
    }
    editor->ClearOffsetPreview(true);
    Redraw();
}

bool QtView2D::EnterPointDistance(bool bindingActive)
{
    if (!editor->IsDraggingPoints() || !editor->m_IsDragging || !bindingActive)
        return false;
    vec2 offset{0.f, 0.f};
    if (editor->GetPickedPointOffset(offset)) {
        MainFrameBase* frame = Library::GetMainFrame();
        if (frame != nullptr)
            frame->StopView3DTimer();
        const float moved = Length(offset);
        if (moved > 0.f) {
            const bool shift = (CurrentInputState::Get().modifiers & CurrentInputState::Shift) != 0;
            DialogTranslate dialog(DialogParent(), 0.0, moved, editor->GetEditMode(), shift);
            vec2 direction = offset;
            Normalize2(direction);
            if (dialog.exec() == QDialog::Accepted)
                editor->MovePreviewByDistance(direction, static_cast<float>(dialog.GetMovingDistance()), moved);
        }
        if (frame != nullptr)
            frame->StartView3DTimer();
        editor->ResetInteraction();
    }
    CurrentInputState::Get().buttons = 0;
    CurrentInputState::Get().modifiers = 0;
    RedrawBoth();
    return true;
}

bool QtView2D::EnterScale()
{
    const int mode = editor->GetEditMode();
    if (!editor->m_IsDragging)
        return false;
    const bool texture = mode == EditMode::EditTexture;
    int handle = 0;
    FabricShape2D* pattern = nullptr;
    if (mode == EditMode::TransformShape) {
        handle = PatternEditor::GetScaleAnchorCode(editor->m_TransformBox.m_ActiveHandle);
        if (handle < 2 || handle > 9)
            return false;
    } else if (texture) {
        handle = editor->m_TextureDragState.activeHandle;
        if (editor->m_PickedShape == nullptr || handle < 0 || handle > 7)
            return false;
        pattern = dynamic_cast<FabricShape2D*>(editor->GetPickedPattern());
        if (pattern == nullptr)
            return false;
    } else {
        return false;
    }
    MainFrameBase* frame = Library::GetMainFrame();
    if (frame != nullptr)
        frame->StopView3DTimer();
    vec2 percent;
    vec2 size;
    if (texture)
        editor->GetTextureScaleFeedback(pattern, percent, size);
    else
        editor->GetTransformBoxScale(percent, size);
    const float percentages[] = {percent.x, percent.y};
    const float dimensions[] = {size.x, size.y};
    {
        DialogEditScale dialog(DialogParent(), editor, percentages, dimensions, texture, handle);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        if (texture) {
            if (accepted)
                editor->CommitTextureScale(pattern);
            else
                editor->ApplyTextureScale(pattern, vec2(1.f, 1.f));
        } else if (accepted) {
            editor->m_ScaleAnchor = dialog.GetAnchor();
            editor->ScaleSelection(handle, vec2(static_cast<float>(dialog.GetPercentageWidth() / 100.0),
                                                static_cast<float>(dialog.GetPercentageHeight() / 100.0)));
        }
    }
    if (frame != nullptr)
        frame->StartView3DTimer();
    // The drag ends with the dialog: the release that follows moves nothing.
    editor->ResetInteraction();
    CurrentInputState::Get().buttons = 0;
    RedrawBoth();
    return true;
}

namespace {

// Asks for the split of the editor's picked line and applies it on OK; the split points the dialog
// previewed are dropped either way.
void AskLineSplit(PatternEditor& editor, QWidget* parent)
{
    Shape2D* shape = editor.m_PickedShape;
    const float position = shape->m_PickedParameter;
    const float length = shape->m_PickedLine->GetLength(shape->GetGlobalMatrix());
    MainFrameBase* frame = Library::GetMainFrame();
    if (frame != nullptr)
        frame->StopView3DTimer();
    bool accepted = false;
    {
        DialogSetLineLength dialog(parent, &editor, position * length, (1.f - position) * length);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (accepted)
        editor.ApplyLineSplit();
    if (frame != nullptr)
        frame->StartView3DTimer();
    if (editor.m_PickedShape != nullptr)
        editor.m_PickedShape->m_SplitPositions.clear();
}

} // namespace

bool QtView2D::EnterLineSplit(const vec2& pointer)
{
    if (editor->GetEditMode() != EditMode::PointAdd)
        return false;
    editor->m_PickedShape = editor->PickTopmost(pointer, editor->ClickTolerance(), false, 5);
    if (editor->m_PickedShape == nullptr || editor->m_PickedShape->m_PickedLine == nullptr) {
        editor->m_PickedShape = nullptr;
        return false;
    }
    editor->m_PickedShape->m_SplitRemainderAtStart = false;
    AskLineSplit(*editor, DialogParent());
    editor->ResetInteraction();
    CurrentInputState::Get().buttons = 0;
    RedrawBoth();
    return true;
}

void QtView2D::OnSplitLineByPopupMenu()
{
    if (editor == nullptr || editor->m_PickedShape == nullptr || editor->m_PickedShape->m_PickedLine == nullptr)
        return;
    const int mode = editor->GetEditMode();
    // The mode switch forgets the pick: it is put back for the split.
    Shape2D* picked = editor->m_PickedShape;
    editor->SetEditMode(EditMode::PointAdd);
    editor->m_PickedShape = picked;
    AskLineSplit(*editor, DialogParent());
    editor->SetEditMode(mode);
    editor->ResetInteraction();
    RedrawBoth();
}
