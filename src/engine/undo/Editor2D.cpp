#include "engine/undo/Editor2D.h"

#include "engine/avatar/Measure.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/UnReChangeAvatarTape.h"
#include "engine/undo/UnReChangeClothShape.h"
#include "engine/undo/UnReChangeMeasure.h"
#include "engine/undo/UnReChangePinList.h"
#include "engine/undo/UnReFunctionAvatar.h"
#include "engine/undo/UnReFunctionCloth.h"
#include "engine/undo/UnReShowHideMeasure.h"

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
        out += typeid(*step).name();
        out += "\n";
    }

private:
    std::unique_ptr<FabricUndoStep> step;
};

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
    while (static_cast<int>(undoStack.size()) > curStackPos + 1)
        undoStack.pop_back();
    undoStack.push_back(std::move(record));
    ++curStackPos;
}

void Editor2D::PushBackUndoStack(std::unique_ptr<UnReFunction> record)
{
    PushRecord(std::move(record));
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
}

void Editor2D::Redo()
{
    if (m_IsDragging || m_IsPanning || m_IsPopupPending || !CanRedo())
        return;
    ++curStackPos;
    ApplyRedo(*undoStack[static_cast<std::size_t>(curStackPos)]);
}

void Editor2D::ApplyUndo(UnReFunction& record)
{
    record.Undo(this);
    if (auto* cloth = dynamic_cast<UnReFunctionCloth*>(&record))
        cloth->RestoreEditorState(this);
    if (record.m_RefreshMeasures)
        RefreshMeasures();
}

void Editor2D::ApplyRedo(UnReFunction& record)
{
    record.Redo(this);
    if (auto* cloth = dynamic_cast<UnReFunctionCloth*>(&record))
        cloth->RestoreEditorStateAfterRedo(this);
    if (record.m_RefreshMeasures)
        RefreshMeasures();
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

} // namespace Velira
