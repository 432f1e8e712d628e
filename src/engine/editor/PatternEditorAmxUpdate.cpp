// An AMX file read again brings the editor's patterns in line with it: outlines and internal
// shapes by identity, patterns and shapes the file dropped deleted, new placements added, seams
// updated, dropped or added, the arrangements taken from the file's placements and the fabrics
// from their textures.
#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/core/interchange/AmxRecords.h"
#include "engine/core/interchange/SewingRecord.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/PatternEditorImportOutline.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/InterchangeGid.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/PatternAmx.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/scene/arrange/ArrangementLibrary.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/UnReDeleteSeamLinePair.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_editor_amx_update {

using detail_editor_import::AmxLines;
using detail_editor_import::AssignLineIds;
using detail_editor_import::ImportedOutline;
using detail_editor_import::JoinLines;

// The outline of a part or internal shape as the file now gives it: its points and kinds (joined
// as the import joins them), the lines' own identities and, one per line, their mirror identities
// (empty where the file gives none).
struct FileOutline
{
    std::vector<vec2> points;
    std::vector<qint32> kinds;
    std::vector<ElementGID> lineIds;
    std::vector<ElementGID> mirrorIds;
};

FileOutline GatherOutline(const std::vector<AmxLine>& lines, const AmxPosition& placement, bool closed, bool hole,
                          bool mirrorIds)
{
    FileOutline outline;
    const ImportedOutline joined = JoinLines(AmxLines(lines, false), closed, hole);
    outline.points = joined.points;
    outline.kinds = joined.kinds;
    PatternEditor::MirrorPlacementPoints(outline.points, placement);
    for (const AmxLine& line : lines) {
        // An identity is set when it carries a shape number.
        if (line.gid.shapeGid != 0)
            outline.lineIds.push_back(ToElementGID(line.gid));
        outline.mirrorIds.push_back(line.mirGid.shapeGid != 0 ? ToElementGID(line.mirGid)
                                                              : ElementGID(QString(), 0, 0));
    }
    if (mirrorIds) {
        std::vector<ElementGID> own;
        for (const ElementGID& gid : outline.mirrorIds) {
            if (gid.shapeGID != 0)
                own.push_back(gid);
        }
        outline.mirrorIds.clear();
        for (const AmxLine& line : lines)
            outline.mirrorIds.push_back(ToElementGID(line.gid));
        outline.lineIds = own;
    }
    return outline;
}

// The mirrored copy's outline as the import makes it: reflected about the vertical axis.
void Mirror(FileOutline& outline)
{
    for (vec2& point : outline.points)
        point.x = -point.x;
}

// The file's points (placed as the file places them) in the shape's own frame, its piece standing
// where the file put it: a piece moved in the program since compares with the file as it stood.
std::vector<vec2> ToLocal(const Shape2D& shape, const Pattern& piece, const std::vector<vec2>& points)
{
    Matrix3 placed = shape.GetGlobalMatrix();
    if (piece.filePlacement)
        placed = *piece.filePlacement * Matrix3Inverse(piece.GetGlobalMatrix()) * placed;
    const Matrix3 toLocal = Matrix3Inverse(placed);
    std::vector<vec2> local;
    local.reserve(points.size());
    for (const vec2& point : points)
        local.push_back(toLocal.TransformPoint(point));
    return local;
}

// The shape's outline made anew from the file's outline, where it stands: its settings stay.
void RebuildShape(Shape2D& shape, const Pattern& piece, const FileOutline& outline, Transformer2D* owner, bool closed,
                  bool hole)
{
    const std::vector<vec2> local = ToLocal(shape, piece, outline.points);
    shape.ClearContents();
    shape.BuildOutline(local, outline.kinds, owner, closed, hole, false);
    AssignLineIds(shape, outline.lineIds);
    shape.MarkModified(5);
}

Pattern* PatternOfSide(const SeamLine& line)
{
    return line.shape != nullptr ? line.shape->GetPattern() : nullptr;
}

bool SameGID(const ElementGID& a, const ElementGID& b)
{
    return a.patternGID == b.patternGID && a.shapeGID == b.shapeGID && a.flag1 == b.flag1;
}

bool SamePattern(const SeamLine& a, const SeamLine& b)
{
    const Pattern* pa = PatternOfSide(a);
    const Pattern* pb = PatternOfSide(b);
    if (pa == nullptr || pb == nullptr)
        return pa == pb;
    return SameGID(pa->gid, pb->gid);
}

bool SameLine(const Line* a, const Line* b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    return SameGID(a->m_LineGID, b->m_LineGID);
}

// The fields of one seam line the file decides, copied where they differ.
void TakeSide(SeamLine& kept, const SeamLine& file, bool& changed)
{
    if (!SameLine(kept.startLine, file.startLine)) {
        changed = true;
        kept.startLine = file.startLine;
    }
    if (!SameLine(kept.endLine, file.endLine)) {
        changed = true;
        kept.endLine = file.endLine;
    }
    if (std::abs(kept.startPosition - file.startPosition) > 1e-5f) {
        changed = true;
        kept.startPosition = file.startPosition;
    }
    if (std::abs(kept.endPosition - file.endPosition) > 1e-5f) {
        changed = true;
        kept.endPosition = file.endPosition;
    }
}

} // namespace detail_editor_amx_update

using namespace detail_editor_amx_update;

float PatternEditor::MirrorPlacementPoints(std::vector<vec2>& points, const AmxPosition& placement)
{
    if (points.empty())
        return 0.f;
    const float angle = std::atan2(placement.y1 - placement.y0, placement.x1 - placement.x0);
    if (placement.isMirrored) {
        for (vec2& point : points)
            point.x = 2.f * placement.x0 - point.x;
    }
    return angle;
}

bool PatternEditor::UpdatePatternsFromAmx(const AmxDocument& document)
{
    if (patterns.empty())
        return false;
    bool changed = false;
    // The outlines and shapes are changed in place, unrecorded: the records before hold the points
    // and lines the rebuild replaces, and applying one would reach into shapes that are gone, so
    // the history ends where the first shape is rebuilt.
    bool historyDropped = false;
    const auto dropHistory = [&] {
        if (historyDropped)
            return;
        historyDropped = true;
        undoStack.clear();
        curStackPos = -1;
        savedStackPos = kUnreachableSave;
    };
    // The shapes changed in place have no record whose push brings the cloth in line: the meshes of
    // the 2D fill and the 3D pieces are made again here, or they kept the old outlines until the
    // next edit.
    const auto finish = [&](bool result) {
        if (historyDropped) {
            m_DeferredSyncLevel = std::max(m_DeferredSyncLevel, 5);
            SynchronizeWith3D(true);
        }
        return result;
    };

    // Phase A: the patterns the file still places, their outlines and internal shapes.
    std::vector<ElementGID> patternsToDelete;
    for (Pattern* pattern : std::vector<Pattern*>(patterns)) {
        if (pattern == nullptr)
            continue;
        bool matchedAny = false;
        for (const AmxPart& part : document.parts) {
            const AmxPosition* placement = nullptr;
            for (const AmxPosition& position : part.positions) {
                if ((IsSameElement(pattern->gid, position.gid) && position.normalPlaced) ||
                    (IsSameElement(pattern->gid, position.mirrorGid) && position.mirrorPlaced))
                    placement = &position;
            }
            if (placement == nullptr)
                continue;
            matchedAny = true;
            if (pattern->name != part.name)
                pattern->name = part.name;
            // The mirrored copy's lines and shapes carry the mirror identities, as the import gave
            // them.
            const bool viaMirror = IsSameElement(pattern->gid, placement->mirrorGid);
            FileOutline outline = GatherOutline(part.sewLines, *placement, true, false, viaMirror);
            if (outline.points.empty())
                return finish(false);
            if (viaMirror)
                Mirror(outline);
            vlAssert(outline.points.size() == outline.kinds.size());
            if (outline.lineIds.empty())
                return finish(false);
            if (pattern->IsOutlineChanged(ToLocal(*pattern, *pattern, outline.points), outline.kinds, outline.lineIds,
                                          outline.mirrorIds)) {
                changed = true;
                dropHistory();
                RebuildShape(*pattern, *pattern, outline, nullptr, true, false);
                PatternList lent;
                lent.assign(patterns.begin(), patterns.end());
                for (const AmxLine& segment : part.sewLines) {
                    if (!segment.isFoldLine || lent.FindByGID(ToElementGID(placement->gid)) == nullptr)
                        continue;
                    if (Line* fold = pattern->FindLineByGID(ToElementGID(segment.gid)))
                        UnfoldOrMirrorShape(pattern, fold, false);
                }
                SeamLinePairList dropped;
                RemoveInvalidSeamLinePairs(dropped);
            }

            PatternList lent;
            lent.assign(patterns.begin(), patterns.end());
            Pattern* owner = lent.FindByGID(ToElementGID(placement->gid));
            std::vector<ElementGID> shapesToDelete;
            for (Shape2D* shape : std::vector<Shape2D*>(pattern->InternalShapes)) {
                if (shape == nullptr)
                    continue;
                const AmxInternalShape* match = nullptr;
                for (const AmxInternalShape& fileShape : part.internalShapes) {
                    if (IsSameElement(shape->gid, viaMirror ? fileShape.mirrorGid : fileShape.gid))
                        match = &fileShape;
                }
                if (match == nullptr) {
                    changed = true;
                    shapesToDelete.push_back(shape->gid);
                    continue;
                }
                FileOutline shapeOutline =
                    GatherOutline(match->lines, *placement, match->isClosed, match->isHole, viaMirror);
                if (viaMirror)
                    Mirror(shapeOutline);
                if (shapeOutline.points.empty() || shapeOutline.lineIds.empty())
                    return finish(false);
                if (shape->IsOutlineChanged(ToLocal(*shape, *pattern, shapeOutline.points), shapeOutline.kinds,
                                            shapeOutline.lineIds, shapeOutline.mirrorIds)) {
                    changed = true;
                    dropHistory();
                    RebuildShape(*shape, *pattern, shapeOutline, owner, match->isClosed, match->isClosed && match->isHole);
                    SeamLinePairList dropped;
                    RemoveInvalidSeamLinePairs(dropped);
                }
            }
            for (const ElementGID& gid : shapesToDelete)
                RemoveInternalShapeWithUndo(pattern, pattern->InternalShapes.FindByGID(gid));

            for (const AmxInternalShape& fileShape : part.internalShapes) {
                const bool present = std::any_of(
                    pattern->InternalShapes.begin(), pattern->InternalShapes.end(), [&](const Shape2D* shape) {
                        return shape != nullptr &&
                               IsSameElement(shape->gid, viaMirror ? fileShape.mirrorGid : fileShape.gid);
                    });
                if (present)
                    continue;
                changed = true;
                FileOutline shapeOutline =
                    GatherOutline(fileShape.lines, *placement, fileShape.isClosed, fileShape.isHole, viaMirror);
                if (viaMirror)
                    Mirror(shapeOutline);
                if (shapeOutline.points.empty() || shapeOutline.lineIds.empty())
                    return finish(false);
                if (owner == nullptr || shapeOutline.points.size() < 2)
                    continue;
                // Added without a record of its own, like the rest of the in-place update.
                dropHistory();
                auto* shape = new Shape2D;
                shape->BuildOutline(ToLocal(*owner, *owner, shapeOutline.points), shapeOutline.kinds, owner, fileShape.isClosed,
                                    fileShape.isClosed && fileShape.isHole, false);
                AssignLineIds(*shape, shapeOutline.lineIds);
                shape->SetGID(ToElementGID(viaMirror ? fileShape.mirrorGid : fileShape.gid));
                owner->AddChild(shape);
                owner->InternalShapes.push_back(shape);
                owner->OwnedInternalShapes.push_back(shape);
                owner->OwnedInternalShapes.owning = true;
                owner->MarkModified(5);
            }
        }
        if (!matchedAny) {
            changed = true;
            patternsToDelete.push_back(pattern->gid);
        }
    }

    // Phase B: the patterns no part places any more.
    const auto deleteByGID = [this](const std::vector<ElementGID>& gids) {
        for (const ElementGID& gid : gids) {
            PatternList lent;
            lent.assign(patterns.begin(), patterns.end());
            if (Pattern* pattern = lent.FindByGID(gid))
                RemovePatternWithUndo(pattern);
        }
    };
    deleteByGID(patternsToDelete);

    // Phase C: the placements no pattern stands for yet.
    AmxDocument newParts;
    newParts.path = document.path;
    newParts.directory = document.directory;
    newParts.parts = document.parts;
    std::vector<InterchangeId> present;
    const auto hasPattern = [this](const InterchangeId& gid) {
        return std::any_of(patterns.begin(), patterns.end(), [&](const Pattern* pattern) {
            return pattern != nullptr && IsSameElement(pattern->gid, gid);
        });
    };
    for (AmxPart& part : newParts.parts) {
        bool noted = false;
        for (const AmxPosition& position : part.positions) {
            if (hasPattern(position.gid)) {
                present.push_back(position.gid);
                noted = true;
            }
            if (hasPattern(position.mirrorGid)) {
                present.push_back(position.mirrorGid);
                noted = true;
            }
        }
        if (!noted)
            continue;
        const auto isPresent = [&](const InterchangeId& gid) {
            return std::any_of(present.begin(), present.end(), [&](const InterchangeId& p) { return p.Matches(gid); });
        };
        std::erase_if(part.positions, [&](const AmxPosition& position) {
            return isPresent(position.mirrorGid) || isPresent(position.gid);
        });
    }
    if (!newParts.parts.empty()) {
        changed = true;
        // The new patterns are one undo step, so that an undo of an earlier step never meets
        // patterns it does not know.
        PatternSetBefore before = TakePatternSetBefore();
        ClothItems itemsBefore;
        CollectClothItems(itemsBefore);
        AddAmxPatterns(newParts);
        ClothItems all;
        CollectClothItems(all);
        ClothItems added;
        added.AppendNewItems(itemsBefore, all);
        if (!added.patterns.empty()) {
            PatternList placed;
            placed.assign(added.patterns.begin(), added.patterns.end());
            ApplyAmxArrangements(placed, document.placements);
            PushPatternSetChange(std::move(before), {}, {}, added, ClothItems(), SymmetricPairList(), nullptr);
        }
    }

    // Phase D: the seams.
    const std::vector<SewingRecord> records = document.SewingRecords();
    std::vector<ElementGID> pairsToDelete;
    for (SeamLinePair* pair : std::vector<SeamLinePair*>(seamLinePairs.begin(), seamLinePairs.end())) {
        if (pair == nullptr)
            continue;
        bool found = false;
        for (const SewingRecord& record : records) {
            if (IsSameElement(pair->gid, record.id)) {
                found = true;
                UpdateSeamLinePairFromAmx(pair, record, changed);
            }
        }
        if (!found) {
            changed = true;
            pairsToDelete.push_back(pair->gid);
        }
    }
    if (!pairsToDelete.empty())
        DeleteSeamLinePairsByGID(pairsToDelete);
    std::vector<SewingRecord> newRecords;
    for (const SewingRecord& record : records) {
        const bool known = std::any_of(seamLinePairs.begin(), seamLinePairs.end(), [&](const SeamLinePair* pair) {
            return pair != nullptr && IsSameElement(pair->gid, record.id);
        });
        if (!known) {
            changed = true;
            newRecords.push_back(record);
        }
    }
    if (!newRecords.empty())
        AddImportedSeamLinePairs(newRecords);

    // Phase E: the arrangements.
    std::vector<ElementGID> hidden;
    for (Pattern* pattern : std::vector<Pattern*>(patterns)) {
        for (const AmxPlacement& placement : document.placements) {
            if (pattern != nullptr && IsSameElement(pattern->gid, placement.gid))
                UpdatePatternArrangementFromAmx(pattern, placement, changed, hidden);
        }
    }
    deleteByGID(hidden);

    // Phase F: every pattern a textured placement names gets a new fabric of that image. The
    // fabrics change patterns in place, like the outlines: a record before them would put back a
    // fabric list that no longer holds what the patterns show, so the history ends here too. It
    // ends before the fabric is made: letting the records go frees the fabrics nothing uses, and
    // the new one is used only once the pattern takes it.
    PatternList textured;
    textured.assign(patterns.begin(), patterns.end());
    textured.AddFabricsFromAmxTextures(document.placements, [&](const QString& imagePath) {
        dropHistory();
        return MakeTextureFabric(imagePath);
    });
    return finish(changed);
}

void PatternEditor::UpdatePatternArrangementFromAmx(Pattern* pattern, const AmxPlacement& placement, bool& changed,
                                                    std::vector<ElementGID>& toDelete)
{
    if (pattern == nullptr)
        return;
    if (pattern->arrangement.name != placement.placement) {
        if (const ArrangementLibrary* library = Services::Get<ArrangementLibrary>()) {
            for (const Arrangement* point : library->Points()) {
                if (point != nullptr && point->name == placement.placement) {
                    changed = true;
                    pattern->SetArrangementPoint(*point);
                }
            }
        }
    }
    if (!placement.visible) {
        changed = true;
        toDelete.push_back(pattern->gid);
    }
    const float offset = static_cast<float>(placement.offset - 50) * 2.f;
    if (pattern->arrangement.offset != offset) {
        changed = true;
        pattern->SetArrangementOffset(offset);
    }
    if (pattern->arrangement.orientation != placement.orientation) {
        changed = true;
        pattern->SetArrangementOrientation(placement.orientation);
    }
}

void PatternEditor::UpdateSeamLinePairFromAmx(SeamLinePair* pair, const SewingRecord& record, bool& changed)
{
    if (pair == nullptr)
        return;
    bool ok = false;
    std::unique_ptr<SeamLinePair> file(BuildSeamLinePairFromRecord(record, ok));
    if (!ok || file == nullptr)
        return;
    if (!SamePattern(pair->first, file->first)) {
        changed = true;
        pair->first.shape = file->first.shape;
    }
    if (!SamePattern(pair->second, file->second)) {
        changed = true;
        pair->second.shape = file->second.shape;
    }
    TakeSide(pair->first, file->first, changed);
    TakeSide(pair->second, file->second, changed);
    const float fold = FoldValueOfAngle(record.foldAngle);
    if (pair->foldValue != fold) {
        changed = true;
        pair->SetFoldValue(fold);
    }
    if (pair->first.isForward != file->first.isForward) {
        changed = true;
        pair->first.isForward = file->first.isForward;
    }
    if (pair->second.isForward != file->second.isForward) {
        changed = true;
        pair->second.isForward = file->second.isForward;
    }
}

void PatternEditor::DeleteSeamLinePairsByGID(const std::vector<ElementGID>& gids)
{
    const auto listed = [&gids](const SeamLinePair* pair) {
        return pair != nullptr &&
               std::any_of(gids.begin(), gids.end(), [&](const ElementGID& gid) { return SameGID(pair->gid, gid); });
    };
    if (std::none_of(seamLinePairs.begin(), seamLinePairs.end(), listed))
        return;
    SelectionList before;
    Library::CollectSelectedElements(before);
    Library::DeselectAll();
    const SeamLinePairList pairsBefore(seamLinePairs);
    std::erase_if(seamLinePairs, listed);
    seamLinePairs.pickedPair = nullptr;
    seamLinePairs.pickedLine = nullptr;
    SelectionList after;
    Library::CollectSelectedElements(after);
    PushBackUndoStack(std::make_unique<UnReDeleteSeamLinePair>(this, pairsBefore, std::move(before), std::move(after)));
}

} // namespace Velira
