#include "engine/undo/Editor2D.h"

#include "engine/avatar/Measure.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/UnReChangeAvatarTape.h"
#include "engine/undo/UnReChangeClothShape.h"
#include "engine/undo/UnReChangeMeasure.h"
#include "engine/undo/UnReChangePinList.h"
#include "engine/undo/UnReFunctionAvatar.h"
#include "engine/undo/UnReFunctionCloth.h"
#include "engine/undo/UnReShowHideMeasure.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace Velira {

namespace {

// A fabric command's step on the editor's stack. The fabric commands sit below the undo records
// and keep their own step type; on the stack they are garment records that need no 3D work.
class FabricStepRecord : public UnReFunctionCloth
{
public:
    FabricStepRecord(Editor2D* editor, std::unique_ptr<FabricUndoStep> step)
        : UnReFunctionCloth(editor), step(std::move(step))
    {
        m_RefreshMeasures = this->step->RefreshesMeasures();
    }

    void Undo(Editor2D* /*editor*/) override { step->Undo(); }
    void Redo(Editor2D* /*editor*/) override { step->Redo(); }
    // The dump names the step's own class: that is the record the user's edit made.
    void Print(QByteArray& out) const override
    {
        out += "O ";
        const auto& made = *step;
        out += typeid(made).name();
        out += "\n";
    }

private:
    std::unique_ptr<FabricUndoStep> step;
};

// The unit directions, in global coordinates, of the lines of shape that start or end at point,
// pointing away from it; (1, 0) for a line too short to tell.
void AddDirectionsAt(const Shape2D& shape, const Point* point, std::vector<vec2>& directions)
{
    const Matrix3 matrix = shape.GetGlobalMatrix();
    for (const Line* line : shape.m_LineList) {
        if (line == nullptr || point == nullptr || (line->m_StartPoint != point && line->m_EndPoint != point))
            continue;
        const bool atStart = line->m_StartPoint == point;
        vec2 from = point->position;
        vec2 to = atStart ? (line->m_EndPoint != nullptr ? line->m_EndPoint->position : from)
                          : (line->m_StartPoint != nullptr ? line->m_StartPoint->position : from);
        if (line->m_Samples.size() >= 2) {
            const std::size_t n = line->m_Samples.size();
            from = atStart ? line->m_Samples[0] : line->m_Samples[n - 1];
            to = atStart ? line->m_Samples[1] : line->m_Samples[n - 2];
        }
        const vec2 d = matrix.TransformVector(vec2{to.x - from.x, to.y - from.y});
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        directions.push_back(length < 1e-5f ? vec2{1.f, 0.f} : vec2{d.x / length, d.y / length});
    }
}

} // namespace

Editor2D::~Editor2D()
{
    Services::Release<IFabricUndoStack>(this);
    Services::Release<IClothShapeUndo>(this);
    Services::Release<IAvatarMeasureUndo>(this);
    while (!undoStack.empty())
        undoStack.pop_back();
}

void Editor2D::PushRecord(std::unique_ptr<UnReFunction> record)
{
    if (record == nullptr)
        return;
    // The saved state in the redo tail that goes is still the present one when the records between
    // only selected; otherwise no position holds it any more.
    if (savedStackPos > curStackPos)
        savedStackPos = ChangeBetween(curStackPos, savedStackPos) ? kUnreachableSave : curStackPos;
    while (static_cast<int>(undoStack.size()) > curStackPos + 1)
        undoStack.pop_back();
    undoStack.push_back(std::move(record));
    ++curStackPos;
}

bool Editor2D::ChangeBetween(int from, int to) const
{
    for (int i = std::min(from, to) + 1; i <= std::max(from, to); ++i)
        if (i < 0 || i >= static_cast<int>(undoStack.size()) || undoStack[static_cast<std::size_t>(i)]->ChangesWork())
            return true;
    return false;
}

bool Editor2D::ChangedSinceSave() const
{
    if (curStackPos < 0 || curStackPos == savedStackPos)
        return false;
    return savedStackPos < -1 || ChangeBetween(savedStackPos, curStackPos);
}

void Editor2D::PushBackUndoStack(std::unique_ptr<UnReFunction> record)
{
    if (record == nullptr)
        return;
    PushRecord(std::move(record));
    ReportStep(UndoStep::Pushed);
}

void Editor2D::ReportStep(UndoStep step)
{
    if (UndoStepNotice notice = Services::Get<UndoStepNotice>())
        notice(step);
}

void Editor2D::PushBackUndoStack(std::unique_ptr<FabricUndoStep> step)
{
    if (step != nullptr)
        PushBackUndoStack(std::make_unique<FabricStepRecord>(this, std::move(step)));
}

void Editor2D::Undo()
{
    if (m_IsDragging || m_IsPanning || m_IsPopupPending || curStackPos < 0 ||
        curStackPos >= static_cast<int>(undoStack.size()))
        return;
    ApplyUndo(*undoStack[static_cast<std::size_t>(curStackPos)]);
    --curStackPos;
    ReportStep(UndoStep::Undone);
}

void Editor2D::Redo()
{
    if (m_IsDragging || m_IsPanning || m_IsPopupPending || !CanRedo())
        return;
    ++curStackPos;
    ApplyRedo(*undoStack[static_cast<std::size_t>(curStackPos)]);
    ReportStep(UndoStep::Redone);
}

void Editor2D::ApplyUndo(UnReFunction& record)
{
    record.Undo(this);
    if (auto* cloth = dynamic_cast<UnReFunctionCloth*>(&record))
        cloth->RestoreEditorState(this);
    if (record.m_RefreshMeasures)
        RefreshMeasures();
    if (record.m_Lead != nullptr)
        Editor2D::ApplyUndo(*record.m_Lead);
}

void Editor2D::ApplyRedo(UnReFunction& record)
{
    if (record.m_Lead != nullptr)
        Editor2D::ApplyRedo(*record.m_Lead);
    record.Redo(this);
    if (auto* cloth = dynamic_cast<UnReFunctionCloth*>(&record))
        cloth->RestoreEditorStateAfterRedo(this);
    if (record.m_RefreshMeasures)
        RefreshMeasures();
}

bool Editor2D::JoinSelectionStepWithCurrent(int index)
{
    if (index < 0 || index + 1 != curStackPos || curStackPos >= static_cast<int>(undoStack.size()))
        return false;
    std::unique_ptr<UnReFunction>& current = undoStack[static_cast<std::size_t>(curStackPos)];
    std::unique_ptr<UnReFunction>& lower = undoStack[static_cast<std::size_t>(index)];
    if (current->m_Lead != nullptr || lower->ChangesWork() || lower->m_Lead != nullptr)
        return false;
    current->m_Lead = std::move(lower);
    undoStack.erase(undoStack.begin() + index);
    --curStackPos;
    // A selection changes nothing a save writes: a save just after it holds the state below it.
    if (savedStackPos >= index)
        --savedStackPos;
    return true;
}

void Editor2D::RefreshMeasures()
{
    MainFrameBase* frame = GetMainFrame();
    if (frame == nullptr)
        return;
    SelectionList selection;
    for (const auto& [id, element] : ElementIdMap::Entries()) {
        if (element != nullptr)
            element->GetSelection(selection);
    }
    if (selection.empty())
        return;
    if (auto* measure = dynamic_cast<Measure*>(selection.front().GetElement())) {
        frame->RefreshMeasureTree();
        frame->SetCurrentElement(measure);
    } else {
        frame->RefreshObjectBrowserForSelection();
    }
}

void Editor2D::RemoveGarmentUndoRecords()
{
    for (int i = static_cast<int>(undoStack.size()) - 1; i >= 0; --i) {
        if (dynamic_cast<UnReFunctionAvatar*>(undoStack[static_cast<std::size_t>(i)].get()) != nullptr)
            continue;
        undoStack.erase(undoStack.begin() + i);
        if (i <= curStackPos)
            --curStackPos;
        if (i <= savedStackPos)
            --savedStackPos;
    }
}

void Editor2D::RemoveAvatarUndoRecords()
{
    for (int i = static_cast<int>(undoStack.size()) - 1; i >= 0; --i) {
        UnReFunction* record = undoStack[static_cast<std::size_t>(i)].get();
        if (dynamic_cast<UnReFunctionAvatar*>(record) == nullptr)
            continue;
        if (record->m_FullSync && i > 0)
            undoStack[static_cast<std::size_t>(i) - 1]->m_FullSync = true;
        undoStack.erase(undoStack.begin() + i);
        if (i <= curStackPos)
            --curStackPos;
        if (i <= savedStackPos)
            --savedStackPos;
    }
}

void Editor2D::DumpUndoStack(QByteArray& out) const
{
    out += QByteArray("stack size: ") + QByteArray::number(qsizetype(undoStack.size())) +
           ", curStackPos: " + QByteArray::number(curStackPos) + "\n";
    for (std::size_t i = 0; i < undoStack.size(); ++i) {
        out += "[" + QByteArray::number(qsizetype(i)) + "] ";
        undoStack[i]->Print(out);
    }
}

void Editor2D::DeselectAll()
{
    ElementIdMap::DeselectAll();
}

void Editor2D::FitTransformBoxToSelection(const std::vector<Element*>& before, const std::vector<Element*>& after)
{
    const auto shapesOf = [](const std::vector<Element*>& elements) {
        std::vector<Shape2D*> shapes;
        for (Element* element : elements) {
            if (auto* shape = dynamic_cast<Shape2D*>(element))
                shapes.push_back(shape);
        }
        return shapes;
    };
    RefitTransformBoxAfterSelection(shapesOf(before), shapesOf(after));
}

MainFrameBase* Editor2D::GetMainFrame() const
{
    return Services::Get<MainFrameBase>();
}

void Editor2D::RecordClothShape(ClothController& cloth, int kind)
{
    PushBackUndoStack(std::make_unique<UnReChangeClothShape>(this, cloth.patterns, cloth.seamLinePairs, kind));
}

bool Editor2D::RecordPinListChange(ClothController& /*cloth*/, ClothPinListChange&& change)
{
    PushBackUndoStack(std::make_unique<UnReChangePinList>(this, std::move(change)));
    return true;
}

void Editor2D::RecordReleaseAllPins(ClothController& /*cloth*/, ClothPinListChange&& change)
{
    PushBackUndoStack(std::make_unique<UnReReleaseAllPins>(this, std::move(change)));
}

void Editor2D::RecordAttachPins(ClothController& /*cloth*/, ClothPinAttachment&& attached)
{
    PushBackUndoStack(std::make_unique<UnReAttachPins>(this, std::move(attached)));
}

void Editor2D::RecordDetachPins(ClothController& /*cloth*/, ClothPinAttachment&& detached)
{
    PushBackUndoStack(std::make_unique<UnReDetachPins>(this, std::move(detached)));
}

void Editor2D::RecordMeasureChange(MeasureListChange change)
{
    PushBackUndoStack(std::make_unique<UnReChangeMeasure>(std::move(change)));
}

void Editor2D::RecordAvatarTapeChange(MeasureListChange change)
{
    PushBackUndoStack(std::make_unique<UnReChangeAvatarTape>(std::move(change)));
}

void Editor2D::RecordShowHideMeasures(const std::vector<Measure*>& changed)
{
    PushBackUndoStack(std::make_unique<UnReShowHideMeasure>(changed));
}

vec2 Editor2D::ConstrainAlongAdjacentLines(const Shape2D& shape, const vec2& current, float gridDistance,
                                           std::vector<vec2>* guides)
{
    if (shape.m_PickedPoint == nullptr && shape.m_PickedLine == nullptr)
        return vec2{0.f, 0.f};
    const vec2 anchor = shape.GetGlobalMatrix().TransformPoint(shape.m_PickedPosition);
    std::vector<vec2> directions;
    if (shape.m_PickedPoint != nullptr) {
        AddDirectionsAt(shape, shape.m_PickedPoint, directions);
    } else {
        AddDirectionsAt(shape, shape.m_PickedLine->m_StartPoint, directions);
        AddDirectionsAt(shape, shape.m_PickedLine->m_EndPoint, directions);
    }
    const vec2 free{current.x - anchor.x, current.y - anchor.y};
    vec2 offset{0.f, 0.f};
    float best = 0.f;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const vec2& d = directions[i];
        const float along = free.x * d.x + free.y * d.y;
        const vec2 candidate{d.x * along, d.y * along};
        const float dx = free.x - candidate.x;
        const float dy = free.y - candidate.y;
        const float distance = dx * dx + dy * dy;
        if (i == 0 || distance < best) {
            offset = candidate;
            best = distance;
        }
    }
    if (gridDistance > 0.f) {
        const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
        const vec2 unit = length > 1e-5f ? vec2{offset.x / length, offset.y / length} : vec2{1.f, 0.f};
        const float snapped = std::trunc((length + gridDistance / 2.f) / gridDistance) * gridDistance;
        offset = vec2{unit.x * snapped, unit.y * snapped};
    }
    if (guides != nullptr)
        for (const vec2& d : directions) {
            guides->push_back(vec2{anchor.x + 10000.f * d.x, anchor.y + 10000.f * d.y});
            guides->push_back(vec2{anchor.x - 10000.f * d.x, anchor.y - 10000.f * d.y});
        }
    return offset;
}

} // namespace Velira
