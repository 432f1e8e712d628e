#include "engine/editor/SketchEditor.h"

#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReSketchShapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velira {

SketchEditor::SketchEditor(Camera* sceneCamera, int mode)
    : camera(sceneCamera), editMode(mode), m_Camera2D(std::make_unique<Camera>())
{
    type = ElementType::SketchEditor;
    InitialiseCamera();
    // The element id makes the name, so that two sketches never share one.
    name = QStringLiteral("Sketch_%1").arg(id, 0, 10);
    if (camera != nullptr)
        m_ViewMatrix3D = camera->GetViewMatrix();
}

SketchEditor::SketchEditor(const QImage& image, Camera* sceneCamera, int mode) : SketchEditor(sceneCamera, mode)
{
    m_Image = image.copy();
}

SketchEditor::SketchEditor(FILE* file, unsigned int version, Camera* sceneCamera, int mode, bool& loaded)
    : SketchEditor(sceneCamera, mode)
{
    loaded = ReadRecord(file, version);
}

bool SketchEditor::ReadRecord(FILE* file, unsigned int version)
{
    Shape2DList read(false);
    if (!read.Read(file, version, nullptr, QString(), 0))
        return false;
    for (Shape2D* shape : read) {
        m_ShapeList.push_back(shape);
        AddChild(shape);
    }
    qint32 format = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 byteCount = 0;
    if (!BinaryRecord::Read(file, format) || !BinaryRecord::Read(file, width) || !BinaryRecord::Read(file, height) ||
        !BinaryRecord::Read(file, byteCount))
        return false;
    // Sizes are taken only as far as the file holds them and as the format lays them out.
    if (byteCount < 0 || width < 0 || height < 0 || !BinaryRecord::Fits(file, quint64(byteCount), 1))
        return false;
    if (format > QImage::Format_Invalid && format < QImage::NImageFormats && width > 0 && height > 0) {
        // The image is made only once its size is what the file holds: its lines are padded to
        // 32 bits, as QImage lays them out, and the header's numbers alone could ask for terabytes.
        const auto pixelFormat = static_cast<QImage::Format>(format);
        const quint64 bitsPerLine = quint64(width) * QImage::toPixelFormat(pixelFormat).bitsPerPixel();
        if ((bitsPerLine + 31) / 32 * 4 * quint64(height) != quint64(byteCount))
            return false;
        QImage image(width, height, pixelFormat);
        if (image.isNull() || image.sizeInBytes() != byteCount)
            return false;
        if (std::fread(image.bits(), 1, std::size_t(byteCount), file) != std::size_t(byteCount))
            return false;
        m_Image = image;
    } else if (byteCount != 0) {
        return false;
    }
    for (float& value : m_ViewMatrix3D.m) {
        if (!BinaryRecord::Read(file, value))
            return false;
    }
    if (version < 78)
        return true;
    qint32 comments = 0;
    // A comment record takes at least 32 bytes.
    if (!BinaryRecord::Read(file, comments) || comments < 0 || !BinaryRecord::Fits(file, quint64(comments), 32))
        return false;
    for (qint32 i = 0; i < comments; ++i) {
        vec2 anchor;
        float z = 0.f;
        double commentWidth = 0.;
        double commentHeight = 0.;
        qint32 length = 0;
        if (!BinaryRecord::Read(file, anchor.x) || !BinaryRecord::Read(file, anchor.y) ||
            !BinaryRecord::Read(file, z) || !BinaryRecord::Read(file, commentWidth) ||
            !BinaryRecord::Read(file, commentHeight) || !BinaryRecord::Read(file, length) || length < 0 ||
            !BinaryRecord::Fits(file, quint64(length), 1))
            return false;
        QByteArray text(length, '\0');
        if (length > 0 && std::fread(text.data(), 1, std::size_t(length), file) != std::size_t(length))
            return false;
        Comment* comment = AddComment(QString::fromLocal8Bit(text), anchor, commentWidth, commentHeight, z, true);
        // From version 87 the arrows name their comment by its place in the list.
        if (version >= 87) {
            for (Shape2D* shape : m_ShapeList)
                if (shape != nullptr && shape->m_IsCommentArrow && shape->m_CommentIndex == i)
                    shape->m_Comment = comment;
        }
    }
    m_LoadedComments.comments = m_Comments.comments;
    return true;
}

SketchEditor::~SketchEditor()
{
    m_DragCopies.Clear();
    // The records go first: an addition in effect hands its comment to m_LoadedComments.
    while (!undoStack.empty())
        undoStack.pop_back();
    m_Comments.comments.clear();
}

void SketchEditor::InitialiseCamera()
{
    m_Camera2D->projectionMode = Camera::OrthographicHeight;
    m_Camera2D->halfHeight = 1500.f;
    int width = 1000;
    int height = 1000;
    if (camera != nullptr && camera->viewportWidth > 0 && camera->viewportHeight > 0) {
        width = camera->viewportWidth;
        height = camera->viewportHeight;
    }
    SetViewportSize(width, height);
}

void SketchEditor::SetViewportSize(int width, int height)
{
    Camera& view = *m_Camera2D;
    view.viewportX = 0;
    view.viewportY = 0;
    view.viewportWidth = std::max(width, 1);
    view.viewportHeight = std::max(height, 1);
    view.halfHeight = 1500.f;
    view.halfWidth = static_cast<float>(view.viewportWidth) * 1500.f / static_cast<float>(view.viewportHeight);
}

vec2 SketchEditor::WindowToSketch(float x, float y) const
{
    // Whole pixels, as the window reports them; y grows downwards in the window.
    const Camera& view = *m_Camera2D;
    const float w = static_cast<float>(view.viewportWidth);
    const float h = static_cast<float>(view.viewportHeight);
    const float px = std::trunc(x);
    const float py = std::trunc(h - y);
    return vec2((px - (static_cast<float>(view.viewportX) + w * 0.5f)) / (w * 0.5f) * view.halfWidth,
                (py - (static_cast<float>(view.viewportY) + h * 0.5f)) / (h * 0.5f) * view.halfHeight);
}

void SketchEditor::DeselectShapes()
{
    for (Shape2D* shape : m_ShapeList) {
        if (shape != nullptr)
            shape->UnselectSubtree();
    }
}

void SketchEditor::AddShapes(const std::vector<Shape2D*>& shapes)
{
    if (shapes.empty())
        return;
    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    auto hierarchyBefore = std::make_unique<HierarchyDeposit>(this);
    Shape2DList saved(false);
    saved.assign(m_ShapeList.begin(), m_ShapeList.end());
    saved.owning = m_ShapeList.owning;
    Shape2DList created(false);
    DeselectShapes();
    for (Shape2D* shape : shapes) {
        if (shape == nullptr)
            continue;
        m_ShapeList.push_back(shape);
        AddChild(shape);
        shape->Select();
        created.push_back(shape);
    }
    auto hierarchyAfter = std::make_unique<HierarchyDeposit>(this);
    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);
    PushBackUndoStack(std::make_unique<UnReChangeShapeList>(this, std::move(hierarchyBefore), std::move(hierarchyAfter),
                                                            std::move(saved), std::move(created),
                                                            std::move(selectionBefore), std::move(selectionAfter)));
    // What was added is left unselected, a finished stroke as pasted copies, ready for the next one;
    // the record gives the selection back on redo.
    DeselectShapes();
}

bool SketchEditor::DeleteSelection()
{
    // While the poly pen draws, Delete takes back the last click.
    if (editMode == 24 && !m_DrawnPoints.empty()) {
        m_DrawnPoints.pop_back();
        m_DrawnKinds.pop_back();
        return true;
    }
    std::unique_ptr<UnReFunction> record = TakeSelection();
    if (record == nullptr)
        return false;
    PushBackUndoStack(std::move(record));
    return true;
}

std::unique_ptr<UnReFunction> SketchEditor::TakeSelection()
{
    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    auto hierarchyBefore = std::make_unique<HierarchyDeposit>(this);
    Shape2DList saved(false);
    saved.assign(m_ShapeList.begin(), m_ShapeList.end());
    saved.owning = m_ShapeList.owning;
    std::vector<Shape2D*> removed;
    m_ShapeList.DeleteSelected(&removed);
    // Every shape that stays is kept as it was, also one that loses nothing, so that the deletion
    // is one step of its own even when it takes nothing away.
    std::vector<UndoShapePointLine> snapshots;
    for (Shape2D* shape : m_ShapeList) {
        if (shape == nullptr || shape->IsWhollySelected(false))
            continue;
        const std::size_t before = snapshots.size();
        if (!shape->m_IsLocked)
            shape->DeleteSelectedItems(snapshots);
        if (snapshots.size() == before)
            snapshots.emplace_back(shape, shape->m_PointList, shape->m_LineList, shape->m_ThickLineList);
    }
    if (removed.empty() && snapshots.empty()) {
        // Nothing is recorded: the copy must not free the editor's shapes.
        saved.owning = false;
        return nullptr;
    }
    auto hierarchyAfter = std::make_unique<HierarchyDeposit>(this);
    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);
    return std::make_unique<UnReDeleteSketch>(this, std::move(hierarchyBefore), std::move(hierarchyAfter),
                                              std::move(saved), std::move(snapshots), std::move(selectionBefore),
                                              std::move(selectionAfter));
}

void SketchEditor::ResetInteraction()
{
    pickedItem = nullptr;
    m_PickedShape = nullptr;
    m_HoveredShape = nullptr;
    m_DrawnPoints.clear();
    m_DrawnKinds.clear();
    m_RubberBandActive = false;
    m_DragStarted = false;
    m_DoubleClick = false;
    m_IsDragging = false;
    m_IsPanning = false;
    m_IsPopupPending = false;
    m_DrawingCommentArrow = false;
    m_DragCopies.Clear();
    m_DragSources.clear();
    m_PickedCopyIndex = -1;
}

void SketchEditor::DeselectItems()
{
    for (Transformer* item : children)
        item->Deselect();
}

void SketchEditor::Write(FILE* file) const
{
    m_ShapeList.Write(file);
    BinaryRecord::Write(file, qint32(m_Image.format()));
    BinaryRecord::Write(file, qint32(m_Image.width()));
    BinaryRecord::Write(file, qint32(m_Image.height()));
    BinaryRecord::Write(file, qint32(m_Image.sizeInBytes()));
    if (m_Image.sizeInBytes() > 0)
        std::fwrite(m_Image.constBits(), 1, std::size_t(m_Image.sizeInBytes()), file);
    for (const float value : m_ViewMatrix3D.m)
        BinaryRecord::Write(file, value);
    BinaryRecord::Write(file, qint32(m_Comments.comments.size()));
    for (const Comment* comment : m_Comments.comments) {
        BinaryRecord::Write(file, comment->m_Anchor.x);
        BinaryRecord::Write(file, comment->m_Anchor.y);
        BinaryRecord::Write(file, comment->m_Z);
        BinaryRecord::Write(file, comment->m_Width);
        BinaryRecord::Write(file, comment->m_Height);
        const QByteArray text = comment->m_Text.toLocal8Bit();
        BinaryRecord::Write(file, qint32(text.size()));
        if (!text.isEmpty())
            std::fwrite(text.constData(), 1, std::size_t(text.size()), file);
    }
}

void SketchEditor::Select()
{
    selected = true;
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    // The drawing lies again over the view of the garment it was made on.
    if (camera != nullptr && frame != nullptr && frame->GetPlayMode() == 2 &&
        !(camera->GetViewMatrix() == m_ViewMatrix3D))
        camera->SetLocalTransform(m_ViewMatrix3D);
    // The balloons belong to sketch mode, whose drawing keeps them shown: a sketch made current in
    // another mode (a garment opened there) leaves them hidden over the 3D window.
    if (Library::GetState().applicationMode == 2)
        for (Comment* comment : m_Comments.comments)
            comment->m_Visible = true;
}

void SketchEditor::Deselect()
{
    selected = false;
    HideComments();
}

void SketchEditor::HideComments()
{
    for (Comment* comment : m_Comments.comments)
        comment->m_Visible = false;
}

void SketchEditor::Undo()
{
    const int before = curStackPos;
    Editor2D::Undo();
    if (curStackPos != before)
        ResetInteraction();
}

void SketchEditor::Redo()
{
    const int before = curStackPos;
    Editor2D::Redo();
    if (curStackPos != before)
        ResetInteraction();
}

std::unique_ptr<ISketchEditor> SketchEditor::Read(FILE* file, unsigned int version, Camera* camera, int editMode)
{
    bool loaded = false;
    auto editor = std::make_unique<SketchEditor>(file, version, camera, editMode, loaded);
    return loaded ? std::unique_ptr<ISketchEditor>(std::move(editor)) : nullptr;
}

} // namespace Velira
