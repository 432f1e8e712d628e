// Bringing imported patterns up to date with the files they came from: a PacX file (patterns matched
// by identity, rebuilt in place, dropped or added), an AMX file (PatternEditorAmxUpdate.cpp) or the
// DXF file itself (patterns matched by name). Each PacX and DXF refresh is one undo step.
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/interchange/AmxRecords.h"
#include "engine/core/interchange/PacxRecords.h"
#include "engine/dxf/DXFBlock.h"
#include "engine/dxf/DXFLoader.h"
#include "engine/dxf/DXFPatternBuilder.h"
#include "engine/dxf/DXFPiece.h"
#include "engine/editor/IPatternFileReaders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/PatternEditorImportOutline.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/DummyShape2DList.h"
#include "engine/pattern/line/InterchangeGid.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLineForUndo.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/piece/PrintTextureList.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/pattern/shape/SymmetricPairList.h"
#include "engine/pattern/shape/UndoPatternAndShape.h"
#include "engine/pattern/shape/UndoShapePointLine.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReMultipleOperations.h"
#include "engine/undo/UnReShapeFlags.h"
#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"
#include "engine/view/View3DBase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <map>
#include <utility>

namespace Velira {

namespace detail_editor_refresh {

QString Translated(const char* text)
{
    return QCoreApplication::translate("PatternEditor", text);
}

// Both seam lines of every pair as they are, first before second, for the record to put back.
std::vector<ParametricLineForUndo> SnapshotSeamLines(const SeamLinePairList& pairs)
{
    std::vector<ParametricLineForUndo> lines;
    for (SeamLinePair* pair : pairs) {
        if (pair == nullptr)
            continue;
        lines.emplace_back(&pair->first);
        lines.emplace_back(&pair->second);
    }
    return lines;
}

bool AnyPatternHasGID(const std::vector<Pattern*>& patterns, const InterchangeId& gid)
{
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const Pattern* pattern) { return pattern != nullptr && IsSameElement(pattern->gid, gid); });
}

// A DXF piece as the refresh reads it: its name, outline and, per internal line of the file (the
// record its number names), its lines in file coordinates, and where its notches lie.
PatternList::DxfRefreshBlock RefreshBlockOf(const Pattern& built, const vec2& insertPosition)
{
    PatternList::DxfRefreshBlock block;
    block.name = built.name;
    Matrix3 toFile = built.GetGlobalMatrix();
    toFile[6] += insertPosition.x;
    toFile[7] += insertPosition.y;
    const auto recordOf = [&](const Shape2D& shape) {
        const Matrix3 matrix = shape.GetGlobalMatrix();
        Matrix3 shapeToFile = matrix;
        shapeToFile[6] += insertPosition.x;
        shapeToFile[7] += insertPosition.y;
        std::vector<DxfOutlineElement> record;
        for (const Line* line : shape.m_LineList) {
            if (line == nullptr || line->m_StartPoint == nullptr || line->m_EndPoint == nullptr)
                continue;
            DxfOutlineElement element;
            element.start = shapeToFile.TransformPoint(line->m_StartPoint->position);
            element.end = shapeToFile.TransformPoint(line->m_EndPoint->position);
            for (const Point* control : line->m_ControlPoints) {
                if (control != nullptr)
                    element.curvePoints.push_back(shapeToFile.TransformPoint(control->position));
            }
            record.push_back(std::move(element));
        }
        return record;
    };
    block.records.push_back(recordOf(built));
    const auto recordAt = [&](const Shape2D* shape) {
        if (shape == nullptr || shape->GetGID().patternGID <= 0)
            return;
        const auto k = static_cast<std::size_t>(shape->GetGID().patternGID);
        if (block.records.size() <= k)
            block.records.resize(k + 1);
        block.records[k] = recordOf(*shape);
    };
    for (const Shape2D* shape : built.InternalShapes)
        recordAt(shape);
    for (const DummyShape2D* shape : built.DummyShapes)
        recordAt(shape);
    for (const Line* line : built.m_LineList) {
        if (line == nullptr || line->m_StartPoint == nullptr)
            continue;
        block.points.push_back(toFile.TransformPoint(line->m_StartPoint->position));
        block.kinds.push_back(0);
        for (const Point* control : line->m_ControlPoints) {
            if (control == nullptr)
                continue;
            block.points.push_back(toFile.TransformPoint(control->position));
            block.kinds.push_back(line->m_Kind > 0 ? line->m_Kind : 2);
        }
        for (const Notch& notch : line->m_Notches)
            block.notches.push_back(toFile.TransformPoint(line->GetPointAt(notch.position)));
    }
    return block;
}

// One refresh's undo step: what the editor holds as the refresh begins (taken with the selection
// cleared), the snapshots of the patterns and shapes the refresh changes, and what the editor holds
// when the step is pushed.
class RefreshUndoStep
{
public:
    explicit RefreshUndoStep(const PatternEditor& editor)
    {
        Library::CollectSelectedElements(selectionBefore);
        Library::DeselectAll();
        editor.CollectClothItems(itemsBefore);
        fabricsBefore = Library::GetShownFabrics();
        seamLinesBefore = SnapshotSeamLines(editor.seamLinePairs);
        hierarchyBefore = std::make_unique<HierarchyDeposit>(&root);
    }

    // Pushes the step on the editor's undo stack with the items the refresh added and removed.
    void Push(PatternEditor& editor, const ClothItems& added, const ClothItems& removed,
              const SymmetricPairList& linked)
    {
        auto hierarchyAfter = std::make_unique<HierarchyDeposit>(&root);
        SelectionList selectionAfter;
        Library::CollectSelectedElements(selectionAfter);
        const FabricLibrary fabricsAfter = Library::GetShownFabrics();
        const TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
        auto record = std::make_unique<UnReChangePatternAndRelatedToPattern>(
            &editor, std::move(patternSnapshots), std::move(shapeSnapshots), std::move(hierarchyBefore),
            std::move(hierarchyAfter), std::move(selectionBefore), std::move(selectionAfter), itemsBefore, added,
            removed, fabricsBefore, fabricsAfter, styles != nullptr ? *styles : TopStitchStylePropertyLibrary(),
            TopStitchStylePropertyLibrary(), std::move(seamLinesBefore), Shape2DList(), DummyShape2DList(),
            PrintTextureList(), linked, SymmetricPairList());
        if (holesTurned.empty()) {
            editor.PushBackUndoStack(std::move(record));
            return;
        }
        // The shape snapshots keep outlines, not the hole flag: the shapes the file turned into holes
        // or back go with the pieces in one step, as the hole conversion records them.
        auto step = std::make_unique<UnReMultipleOperations>(&editor);
        step->Append(std::move(record));
        step->Append(std::make_unique<UnReConvertToHole>(&editor, std::move(holesTurned)));
        editor.PushBackUndoStack(std::move(step));
    }

    // Notes the hole flag of the piece's internal shapes before the refresh updates them.
    void NoteHoles(const Pattern& pattern)
    {
        for (Shape2D* shape : pattern.InternalShapes)
            if (shape != nullptr)
                holesBefore.emplace_back(shape, shape->m_IsHole);
    }
    // After the update: the noted shapes the piece still holds whose hole flag the file changed.
    void CollectTurnedHoles(const Pattern& pattern)
    {
        for (const auto& [shape, wasHole] : holesBefore)
            if (shape->m_IsHole != wasHole &&
                std::find(pattern.InternalShapes.begin(), pattern.InternalShapes.end(), shape) !=
                    pattern.InternalShapes.end() &&
                std::find(holesTurned.begin(), holesTurned.end(), shape) == holesTurned.end())
                holesTurned.push_back(shape);
        holesBefore.clear();
    }

    SelectionList selectionBefore;
    std::vector<UndoPatternAndShape> patternSnapshots;
    std::vector<UndoShapePointLine> shapeSnapshots;

private:
    Transformer& root = Library::GetEditorRoot();
    ClothItems itemsBefore;
    FabricLibrary fabricsBefore;
    std::vector<ParametricLineForUndo> seamLinesBefore;
    std::unique_ptr<HierarchyDeposit> hierarchyBefore;
    std::vector<std::pair<Shape2D*, bool>> holesBefore;
    std::vector<Shape2D*> holesTurned;
};

} // namespace detail_editor_refresh

using namespace detail_editor_refresh;

bool PatternEditor::RefreshPatternsFromFile(const QString& path, const QString& /*text*/, const QString& sourcePath)
{
    IPatternFileReaders* readers = Services::Get<IPatternFileReaders>();
    if (path.right(4).compare(QLatin1String("pacx"), Qt::CaseInsensitive) != 0) {
        AmxDocument amx;
        // A file that was not read changes nothing.
        if (QString why; readers == nullptr || !readers->ReadAmx(path, amx, why)) {
            ShowMessage(WithCause(Translated(QT_TRANSLATE_NOOP("PatternEditor", "Failed to load AMX file.")), why));
            return false;
        }
        if (const QString refused = detail_editor_import::AmxMeshSizeRefusal(amx); !refused.isEmpty()) {
            ShowMessage(refused);
            return false;
        }
        return UpdatePatternsFromAmx(amx);
    }
    PacxDocument pacx;
    if (QString why; readers == nullptr || !readers->ReadPacx(path, sourcePath, pacx, why)) {
        ShowMessage(WithCause(Translated(QT_TRANSLATE_NOOP("PatternEditor", "Failed to load PacX File")), why));
        return false;
    }
    if (const QString refused = detail_editor_import::PacxMeshSizeRefusal(pacx); !refused.isEmpty()) {
        ShowMessage(refused);
        return false;
    }
    return UpdatePatternsFromPacx(pacx);
}

bool PatternEditor::UpdatePatternsFromPacx(const PacxDocument& document)
{
    PatternList lent;
    lent.assign(patterns.begin(), patterns.end());
    const bool linesCarryGIDs = lent.HasLineGIDs();

    RefreshUndoStep step(*this);
    const auto giveUp = [&] {
        for (const SelectedElement& entry : step.selectionBefore)
            RestoreSelection(entry);
        return false;
    };

    ClothItems removed;
    if (!linesCarryGIDs) {
        const int answer =
            ShowMessageBox(Translated(QT_TRANSLATE_NOOP(
                               "PatternEditor", "All seamlines will be deleted. The PAC file is incompatible with "
                                                "the current version. Do you want to proceed?")),
                           MessageBoxType::YesNo);
        if (answer != MessageBoxResult::Yes)
            return giveUp();
        // The pairs stay alive in the record, which puts them back on undo.
        for (SeamLinePair* pair : seamLinePairs)
            removed.seamLinePairs.push_back(pair);
        seamLinePairs.clear();
    }

    TakeOverPacxAvatar(document.avatar);

    if (patterns.empty()) {
        for (SeamLinePair* pair : removed.seamLinePairs)
            seamLinePairs.push_back(pair);
        return giveUp();
    }

    bool changed = false;
    Pattern::PacxUpdateHost host;
    host.unfold = [this](Pattern& pattern, Line* foldLine) { UnfoldOrMirrorShape(&pattern, foldLine, false); };
    host.removeInvalidSeamLinePairs = [&] { RemoveInvalidSeamLinePairs(removed.seamLinePairs); };
    std::vector<ElementGID> toRemove;
    for (Pattern* pattern : std::vector<Pattern*>(patterns)) {
        if (pattern == nullptr)
            continue;
        bool matched = false;
        for (const PatternElement& element : document.patterns) {
            for (const InstanceElement& instance : element.instances) {
                if (!IsSameElement(pattern->gid, instance.gid))
                    continue;
                matched = true;
                step.patternSnapshots.emplace_back(pattern);
                UndoShapePointLine outlineUndo;
                if (pattern->name != instance.patternName)
                    pattern->name = instance.patternName;
                host.seamLinePairs.assign(seamLinePairs.begin(), seamLinePairs.end());
                std::vector<UndoShapePointLine> internalUndo;
                step.NoteHoles(*pattern);
                pattern->UpdateFromPacx(element, instance, &host, changed, linesCarryGIDs, outlineUndo, internalUndo,
                                        m_CurrentSize);
                step.CollectTurnedHoles(*pattern);
                step.shapeSnapshots.push_back(std::move(outlineUndo));
                for (UndoShapePointLine& snapshot : internalUndo)
                    step.shapeSnapshots.push_back(std::move(snapshot));
            }
        }
        // Patterns made in this program stay; only imported ones the file no longer lists go.
        if (!matched && !pattern->gid.flag2) {
            changed = true;
            toRemove.push_back(pattern->gid);
        }
    }
    for (const ElementGID& gid : toRemove) {
        lent.assign(patterns.begin(), patterns.end());
        Pattern* pattern = lent.FindByGID(gid);
        if (pattern == nullptr)
            continue;
        removed.patterns.push_back(pattern);
        patterns.erase(std::find(patterns.begin(), patterns.end(), pattern));
        pattern->DetachFromParent();
    }

    // The instances no pattern stands for yet become new patterns.
    std::vector<PatternElement> toBuild = document.patterns;
    std::vector<InterchangeId> present;
    for (PatternElement& element : toBuild) {
        bool anyMatched = false;
        for (const InstanceElement& instance : element.instances) {
            if (AnyPatternHasGID(patterns, instance.gid)) {
                present.push_back(instance.gid);
                anyMatched = true;
            }
        }
        if (!anyMatched)
            continue;
        std::erase_if(element.instances, [&](const InstanceElement& instance) {
            return std::any_of(present.begin(), present.end(),
                               [&](const InterchangeId& gid) { return gid.Matches(instance.gid); });
        });
    }
    ClothItems added;
    const auto unfold = host.unfold;
    for (const PatternElement& element : toBuild) {
        for (const InstanceElement& instance : element.instances) {
            auto* pattern = new Pattern;
            pattern->BuildFromPacx(element, instance, unfold);
            if (pattern->m_LineList.empty() || !pattern->ValidateOutline(false)) {
                delete pattern;
                continue;
            }
            added.patterns.push_back(pattern);
        }
    }
    for (Pattern* pattern : added.patterns) {
        AddImportedPattern(pattern);
        pattern->Select();
    }
    RemoveItemsOfMissingPatterns(removed);

    SymmetricPairList linked;
    for (Pattern* pattern : added.patterns) {
        if (SymmetricElement* twin = pattern->GetTwin())
            linked.emplace_back(pattern, twin);
    }
    step.Push(*this, added, removed, linked);
    return changed || !removed.patterns.empty() || !document.patterns.empty();
}

void PatternEditor::RefreshPatternsFromDxf(const QString& path)
{
    if (ShowMessageBox(Translated(QT_TRANSLATE_NOOP(
                           "PatternEditor",
                           "All seamlines will be deleted. The DXF file is incompatible. Do you want to proceed?")),
                       MessageBoxType::YesNo) != MessageBoxResult::Yes)
        return;
    PatternImportOption option;
    option.sourceFormat = PatternImportOption::Dxf;
    option.sourcePath = path;
    if (const auto imported = m_DxfImportUnits.find(QFileInfo(path).absoluteFilePath());
        imported != m_DxfImportUnits.end()) {
        option.scale = imported->second.scale;
        option.unitWhenUnnamed = imported->second.unitWhenUnnamed;
    }
    // The reader takes its parameter as a turn of the pieces; the refresh turns nothing.
    DXFLoader loader(option);
    if (!loader.Load()) {
        ShowMessage(loader.GetLoadFailure());
        return;
    }
    VLProgressManager::SetProgress(Translated(QT_TRANSLATE_NOOP("PatternEditor", "Refresh DXF")), 1);
    if (!loader.BuildBlocks()) {
        ShowMessage(loader.GetLoadFailure());
        return;
    }
    // Not PrepareBlocks alone: a plain file's pieces are made there, and the new pieces come in at the
    // sample size the import gives them.
    loader.ResolveSizes(nullptr);
    if (const QString refused = detail_editor_import::DxfMeshSizeRefusal(loader); !refused.isEmpty()) {
        ShowMessage(refused);
        return;
    }
    // The pieces the file gained come in with their internal lines drawn; a piece named after one of
    // the file takes the lines of its shapes from the records of the file's lines, whichever the
    // import made of them.
    DXFPatternBuilder builder(loader, true);
    const bool insertPositions = loader.UsesInsertPositions();
    // Every block (size) of a piece no pattern is named after comes in as a new pattern of its own:
    // the sample size as the import builds it, graded, each other size from its own block. A piece a
    // pattern is named after updates it from the sample size alone: the names match on the piece,
    // so each size would update the same pattern, and the last size, not the one shown, would win.
    const DXFPatternBuilder::Details drawn{false, false, loader.GetVersion()};
    std::vector<std::vector<DXFPatternBuilder::Built>> made;
    std::vector<std::vector<PatternList::DxfRefreshBlock>> pieces;
    for (DXFPatternBuilder::Built& sample : builder.GetPatterns()) {
        const DXFPiece& piece = loader.GetPieces()[std::size_t(sample.pieceIndex)];
        const QString name = sample.pattern->GetName();
        const bool named = std::any_of(patterns.begin(), patterns.end(), [&](const Pattern* pattern) {
            return pattern != nullptr && pattern->GetName().compare(name, Qt::CaseInsensitive) == 0;
        });
        std::vector<DXFPatternBuilder::Built> sizes;
        for (const DXFBlock& block : piece.blocks) {
            if (&block == piece.SampleBlock()) {
                sizes.push_back(std::move(sample));
                continue;
            }
            if (named)
                continue;
            QString reason;
            std::unique_ptr<Pattern> pattern = DXFPatternBuilder::BuildPattern(piece, block, drawn, reason);
            if (pattern != nullptr)
                sizes.push_back({std::move(pattern), block.insertPosition, sample.pieceIndex});
        }
        std::vector<PatternList::DxfRefreshBlock> blocks;
        for (const DXFPatternBuilder::Built& size : sizes)
            blocks.push_back(RefreshBlockOf(*size.pattern, insertPositions ? size.insertPosition : vec2(0.f, 0.f)));
        made.push_back(std::move(sizes));
        pieces.push_back(std::move(blocks));
    }

    RefreshUndoStep step(*this);

    // A piece no pattern is named after comes in as the import built it, under the identities the
    // import gives, which the source-file search finds.
    qint32 counter = 1;
    const auto addNew = [&](Pattern& /*trial*/, const PatternList::DxfRefreshBlock& block, int index) -> Pattern* {
        const std::vector<PatternList::DxfRefreshBlock>& blocks = pieces[std::size_t(index)];
        DXFPatternBuilder::Built& size = made[std::size_t(index)][std::size_t(&block - blocks.data())];
        Pattern* pattern = size.pattern.release();
        if (pattern == nullptr)
            return nullptr;
        if (insertPositions)
            pattern->Translate2D(size.insertPosition, false);
        DXFPatternBuilder::GiveIdentities(*pattern, path, size.pieceIndex, false, counter);
        AddImportedPattern(pattern);
        return pattern;
    };
    PatternList lent;
    lent.assign(patterns.begin(), patterns.end());
    std::vector<Pattern*> newPieces;
    lent.RefreshFromDxf(pieces, step.patternSnapshots, step.shapeSnapshots, addNew, newPieces);
    ClothItems added;
    added.patterns.insert(added.patterns.end(), newPieces.begin(), newPieces.end());
    ClothItems removed;
    RemoveInvalidSeamLinePairs(removed.seamLinePairs);

    step.Push(*this, added, removed, SymmetricPairList());
}

} // namespace Velira
