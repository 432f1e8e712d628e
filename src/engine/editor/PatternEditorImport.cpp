// Loading and importing patterns: PacX, DXF and AMX files read by the pattern file readers become
// pieces of the editor (with the AMX seams), recorded as one undo step; seam-line pairs are made
// from the sewing records of other systems.
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/cloth/trim/PlacedButton.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/MessageGathering.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/interchange/AmxRecords.h"
#include "engine/core/interchange/PacxRecords.h"
#include "engine/core/interchange/SewingRecord.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/core/util/GeometryHelpers.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/dxf/DXFLoader.h"
#include "engine/dxf/DXFPatternBuilder.h"
#include "engine/dxf/DXFWriter.h"
#include "engine/dxf/GradeRuleTable.h"
#include "engine/editor/IPatternFileReaders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/PatternEditorImportOutline.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/DummyShape2DList.h"
#include "engine/pattern/line/InterchangeGid.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/PatternAmx.h"
#include "engine/pattern/piece/PrintTextureList.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/pattern/shape/SymmetricPairList.h"
#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"
#include "engine/view/View3DBase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

namespace Velira {

namespace detail_editor_import {

float ImportDistance(const vec2& a, const vec2& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The lines joined into an outline: each line's end is the next line's start, so it is dropped
// when it lies there (within 0.1); an open shape keeps the end of its last line. The points between
// a line's ends all become control points of its kind (a smooth curve when the file gives a
// straight or unknown kind but points between).
ImportedOutline JoinLines(const std::vector<FileLine>& lines, bool closed, bool hole)
{
    ImportedOutline outline;
    outline.closed = closed;
    outline.hole = hole;
    const std::size_t n = lines.size();
    for (std::size_t i = 0; i < n; ++i) {
        const FileLine& line = lines[i];
        if (line.points.empty())
            continue;
        std::size_t count = line.points.size();
        const bool last = i + 1 == n;
        const FileLine* next = last ? (closed ? &lines.front() : nullptr) : &lines[i + 1];
        const bool keepsEnd =
            next == nullptr || next->points.empty() || ImportDistance(line.points.back(), next->points.front()) >= 0.1f;
        std::size_t controls = count - 1;
        if (!keepsEnd || (last && !closed))
            controls = count >= 2 ? count - 2 : 0;
        if (!keepsEnd && count > 1)
            count -= 1;
        const qint32 kind = controls == 0 ? 0 : (line.kind >= 1 && line.kind <= 4 ? line.kind : 2);
        for (std::size_t k = 0; k < count; ++k) {
            outline.points.push_back(line.points[k]);
            outline.sizes.push_back(k < line.sizes.size() ? line.sizes[k] : std::vector<vec2>());
            outline.kinds.push_back(k == 0 || k > controls ? 0 : kind);
        }
        outline.lineIds.push_back(line.id);
    }
    return outline;
}

// The refusal of a pattern file whose cloth would be too large to mesh, at the particle distance
// new pieces get: the first piece past the bound of one piece (see Pattern::OutlineMeshSizeRefusal),
// else the pieces together past the bound of one file, a piece of several sizes counted in its
// largest; empty when the file's pieces can be meshed. Each shape is one size of a piece: its number
// in the file, its name, its outline and its inner lines, points in millimetres.
template <typename Shapes>
QString FileMeshSizeRefusal(const Shapes& forEachShape)
{
    const float resolution = IPatternHost::Get().GetParticleDistance();
    QString refused;
    std::map<std::size_t, double> largest;
    forEachShape([&](std::size_t piece, const QString& name, const std::vector<vec2>& outline,
                     const std::vector<std::vector<vec2>>& innerLines) {
        if (!refused.isEmpty())
            return;
        refused = Pattern::OutlineMeshSizeRefusal(name, outline, resolution, innerLines);
        double& most = largest[piece];
        most = std::max(most, Pattern::MostMeshVertices(outline, innerLines, resolution));
    });
    if (!refused.isEmpty())
        return refused;
    double total = 0.0;
    for (const auto& [piece, most] : largest)
        total += most;
    return Pattern::FileMeshSizeRefusal(int(largest.size()), total, resolution);
}

// The file of that path, or the one of its folder whose name differs from it in letter case only:
// pattern systems of other platforms name a drawing's rule file in any case (FRONT.RUL beside
// front.dxf). Empty when there is none.
QString ExistingFileInAnyCase(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).isFile())
        return path;
    const QFileInfo wanted(path);
    const QDir folder = wanted.dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return QString();
}

QString DxfMeshSizeRefusal(const DXFLoader& loader)
{
    return FileMeshSizeRefusal([&](const auto& check) {
        const std::vector<DXFPiece>& pieces = loader.GetPieces();
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            for (const DXFBlock& block : pieces[p].blocks) {
                std::vector<std::vector<vec2>> innerLines;
                for (const std::vector<DXFLine>* lines : {&block.convertedLines, &block.fallbackLines})
                    for (const DXFLine& line : *lines)
                        innerLines.push_back(line.points);
                check(p, pieces[p].name.isEmpty() ? block.blockName : pieces[p].name, block.outline.points, innerLines);
            }
        }
    });
}

QString PacxMeshSizeRefusal(const PacxDocument& document)
{
    const auto pointsOf = [](const std::vector<LineElement>& lines, const Matrix3& matrix) {
        std::vector<vec2> points;
        for (const LineElement& line : lines)
            for (const SharedPoint& point : line.points)
                if (point != nullptr)
                    points.push_back(matrix.TransformPoint(vec2(point->x, point->y)));
        return points;
    };
    return FileMeshSizeRefusal([&](const auto& check) {
        std::size_t piece = 0;
        for (const PatternElement& element : document.patterns) {
            for (const InstanceElement& instance : element.instances) {
                // Only the lengths of the inner lines count: the shape's own frame does.
                std::vector<std::vector<vec2>> innerLines;
                for (const InternalShapeElement& shape : element.internalShapes)
                    innerLines.push_back(pointsOf(shape.lines, shape.matrix));
                check(piece++, instance.patternName, pointsOf(element.boundaryShape.lines, instance.matrix),
                      innerLines);
            }
        }
    });
}

QString AmxMeshSizeRefusal(const AmxDocument& document)
{
    const auto pointsOf = [](const std::vector<AmxLine>& lines) {
        std::vector<vec2> points;
        for (const AmxLine& line : lines)
            for (const AmxPoint& point : line.points)
                points.emplace_back(point.x, point.y);
        return points;
    };
    return FileMeshSizeRefusal([&](const auto& check) {
        for (std::size_t p = 0; p < document.parts.size(); ++p) {
            const AmxPart& part = document.parts[p];
            std::vector<std::vector<vec2>> innerLines;
            for (const AmxInternalShape& shape : part.internalShapes)
                innerLines.push_back(pointsOf(shape.lines));
            check(p, part.name, pointsOf(part.sewLines), innerLines);
        }
    });
}

// Each line gets its identity when the built outline has a line per identity.
void AssignLineIds(Shape2D& shape, const std::vector<ElementGID>& lineIds)
{
    if (lineIds.empty() || shape.m_LineList.size() != lineIds.size())
        return;
    for (std::size_t i = 0; i < lineIds.size(); ++i)
        shape.m_LineList[i]->m_LineGID = lineIds[i];
}

// The lines of an AMX shape, with either the lines' own or their mirror identities.
std::vector<FileLine> AmxLines(const std::vector<AmxLine>& lines, bool mirrorIds)
{
    std::vector<FileLine> out;
    for (const AmxLine& line : lines) {
        FileLine file;
        file.id = ToElementGID(mirrorIds ? line.mirGid : line.gid);
        for (std::size_t k = 0; k < line.points.size(); ++k) {
            const AmxPoint& point = line.points[k];
            file.points.emplace_back(point.x, point.y);
            file.sizes.emplace_back();
            if (k > 0 && file.kind == 0 && point.type > 0)
                file.kind = point.type;
        }
        out.push_back(std::move(file));
    }
    return out;
}

// A list lending the editor's patterns to the list operations.
PatternList Lent(const std::vector<Pattern*>& patterns)
{
    PatternList list;
    list.insert(list.end(), patterns.begin(), patterns.end());
    return list;
}

// The side's shape and its start and end lines; the lines stay null when not found.
struct ResolvedSide
{
    Shape2D* shape = nullptr;
    Line* start = nullptr;
    Line* end = nullptr;
};

ResolvedSide ResolveSide(Pattern& pattern, const SewingRecordSide& side)
{
    ResolvedSide resolved;
    const ElementGID start = ToElementGID(side.startLine);
    const ElementGID end = ToElementGID(side.endLine);
    if (!side.onInternalShape) {
        resolved.shape = &pattern;
        resolved.start = pattern.FindLineByGID(start);
        resolved.end = pattern.FindLineByGID(end);
        return resolved;
    }
    Shape2D* shape = pattern.InternalShapes.FindByGID(ToElementGID(side.internalShape));
    if (shape == nullptr)
        return resolved;
    resolved.shape = shape;
    resolved.start = shape->FindLineByGID(start);
    resolved.end = shape->FindLineByGID(end);
    if (resolved.start != nullptr || resolved.end != nullptr)
        return resolved;
    // The lines may lie on another internal shape made from the same one of the file.
    for (Shape2D* other : pattern.InternalShapes) {
        if (other == nullptr || other->m_SourceShapeGID != qint32(side.internalShape.patternGid))
            continue;
        resolved.shape = other;
        resolved.start = other->FindLineByGID(start);
        resolved.end = other->FindLineByGID(end);
    }
    return resolved;
}

} // namespace detail_editor_import

using namespace detail_editor_import;

float PatternEditor::FoldValueOfAngle(float degrees)
{
    return std::sin((degrees - 180.f) / 360.f * std::numbers::pi_v<float>);
}

SeamLinePair* PatternEditor::BuildSeamLinePairFromRecord(const SewingRecord& record, bool& ok)
{
    ok = true;
    Pattern* sides[2] = {Lent(patterns).FindByGID(ToElementGID(record.sides[0].pattern)),
                         Lent(patterns).FindByGID(ToElementGID(record.sides[1].pattern))};
    if (sides[0] != nullptr && sides[1] != nullptr) {
        const ResolvedSide a = ResolveSide(*sides[0], record.sides[0]);
        const ResolvedSide b = ResolveSide(*sides[1], record.sides[1]);
        if (a.start != nullptr && a.end != nullptr && b.start != nullptr && b.end != nullptr) {
            auto* pair = new SeamLinePair;
            const vec3 red(1.f, 0.f, 0.f);
            const SewingRecordSide& s0 = record.sides[0];
            const SewingRecordSide& s1 = record.sides[1];
            pair->first.Set(a.shape, red, a.start, a.end, s0.startPosition, s0.endPosition, !s0.direction);
            pair->second.Set(b.shape, red, b.start, b.end, s1.startPosition, s1.endPosition, !s1.direction);
            return pair;
        }
    }
    ok = false;
    return nullptr;
}

std::vector<SeamLinePair*> PatternEditor::MakeImportedSeamLinePairs(const std::vector<SewingRecord>& records)
{
    std::vector<SeamLinePair*> pairs;
    for (const SewingRecord& record : records) {
        bool ok = false;
        SeamLinePair* pair = BuildSeamLinePairFromRecord(record, ok);
        if (!ok)
            continue;
        pair->gid = ToElementGID(record.id);
        pair->SetFoldValue(FoldValueOfAngle(record.foldAngle));
        ++pair->referCount;
        pairs.push_back(pair);
    }
    return pairs;
}

void PatternEditor::AddImportedSeamLinePairs(const std::vector<SewingRecord>& records)
{
    const std::vector<SeamLinePair*> pairs = MakeImportedSeamLinePairs(records);
    // Records whose sides are gone (a refresh that removed a piece) make no pair: an undo step
    // adding none would do nothing.
    if (pairs.empty())
        return;
    if (AddSeamLinePairsWithUndo(pairs))
        return;
    for (SeamLinePair* pair : pairs) {
        pair->MinusRefer();
        delete pair;
    }
}

void PatternEditor::AddSeamsOfImport(const std::vector<SewingRecord>& records)
{
    // The seams join the same undo step as the pieces they sew.
    const std::vector<SeamLinePair*> made = MakeImportedSeamLinePairs(records);
    SeamLinePairList newPairs;
    newPairs.insert(newPairs.end(), made.begin(), made.end());
    if (!RejectOverlappingSeams(newPairs)) {
        for (SeamLinePair* pair : made) {
            seamLinePairs.push_back(pair);
            Library::SeamLinePairs().push_back(pair);
            ++pair->referCount;
            pair->RebuildStitches();
        }
        m_SeamColourCounter += int(made.size());
        return;
    }
    for (SeamLinePair* pair : made) {
        pair->MinusRefer();
        delete pair;
    }
}

void PatternEditor::AddPacxButtons(const std::vector<ButtonElement>& buttons, const PatternList& pieces)
{
    if (buttons.empty())
        return;
    // A button stands on a piece's mesh, which pieces read from a file have yet to get: the pieces
    // are meshed as they are before the cloth is made.
    std::vector<Pattern*> all(patterns.begin(), patterns.end());
    if (!RebuildSeamLinePairs(true, all, seamLinePairs))
        return;
    QStringList missingStyles;
    for (const ButtonElement& record : buttons) {
        ButtonHeadStyle* style = nullptr;
        for (ButtonHeadStyle* shown : Library::ShownButtonStyles()) {
            if (shown != nullptr && shown->GetName() == record.style) {
                style = shown;
                break;
            }
        }
        if (style == nullptr) {
            style = Library::GetDefaultButtonStyle();
            if (!missingStyles.contains(record.style))
                missingStyles << record.style;
        }
        std::vector<ParametricPoint> points;
        std::vector<qint32> sides;
        for (const ButtonPlacementElement& placement : record.placements) {
            Pattern* host = pieces.FindByGID(ToElementGID(placement.pattern));
            if (host == nullptr)
                continue;
            ParametricPoint point;
            point.pattern = host;
            point.position = vec2(placement.x, placement.y);
            point.UpdateTriangle();
            points.push_back(point);
            sides.push_back(placement.side);
        }
        if (style == nullptr || points.empty() || !points.front().IsValid())
            continue;
        auto* button = new PlacedButton;
        button->InitializeFromStyle(style, points, sides);
        // Set before the button is placed, which turns it by the angle.
        button->angle = float(((record.angle % 360) + 360) % 360);
        button->threadLength = record.threadLength;
        button->Rebuild(ParametricPoint());
        button->ResetVertexFlags(true);
        PatternList added;
        added.AddPattern(button, &Library::GetEditorRoot());
        patterns.push_back(button);
        // The list took the editor's reference; the import's undo record holds the other.
        ++button->referCount;
    }
    missingStyles.removeAll(QString());
    if (!missingStyles.isEmpty())
        ShowMessage(QCoreApplication::translate("PatternEditor",
                                                "The button styles %1 are not in the library: their buttons take the "
                                                "default style.")
                        .arg(missingStyles.join(QStringLiteral(", "))));
}

void PatternEditor::AddImportedPattern(Pattern* pattern)
{
    pattern->UpdateBounds(true);
    patterns.push_back(pattern);
    Library::AddFabricShape(pattern);
    // The creator's reference passes to the import's undo record; the other is the editor's.
    pattern->referCount += 2;
    Library::GetEditorRoot().AddChild(pattern);
}

std::function<void(Pattern&, Line*)> PatternEditor::PacxUnfold()
{
    // Halves stored with a mirror line come back whole through the unfold of the menu, without
    // an undo step of their own: the import records one for everything.
    return [this](Pattern& pattern, Line* foldLine) { UnfoldOrMirrorShape(&pattern, foldLine, false); };
}

void PatternEditor::AddPacxPatterns(const PacxDocument& document, bool intoNewGarment)
{
    PatternList made;
    made.AddFromPacx(document, &Library::GetEditorRoot(), PacxUnfold(), [this](Pattern& pattern) {
        pattern.UpdateBounds(true);
        patterns.push_back(&pattern);
        // The list took the editor's reference; the import's undo record holds the other.
        ++pattern.referCount;
    });
    // The fabrics join the import's undo step, which restores the fabric list as it was.
    made.AddFabricsFromPacxTextures(document.fabrics, [intoNewGarment](const QString& imagePath, const QString& name) {
        return MakeTextureFabric(imagePath, name, intoNewGarment);
    });
}

void PatternEditor::AddDxfPatterns(const DXFLoader& loader, std::size_t patternsBefore, const GradeRuleTable* table)
{
    const std::vector<DXFPiece>& pieces = loader.GetPieces();
    const bool insertPositions = loader.UsesInsertPositions();
    // A piece that cannot be built is named with its reason; the others come in. They are built
    // here, once the garment they come into is in place: a piece takes the library's current fabric.
    DXFPatternBuilder builder(loader);
    std::vector<Pattern*> made;
    // The pieces keep the file as their source, for the refresh from it.
    qint32 counter = 1;
    for (DXFPatternBuilder::Built& built : builder.GetPatterns()) {
        Pattern* pattern = built.pattern.release();
        DXFPatternBuilder::GiveIdentities(*pattern, loader.GetFilePath(), built.pieceIndex, builder.IsDetailed(),
                                          counter);
        if (insertPositions)
            pattern->Translate2D(built.insertPosition, false);
        AddImportedPattern(pattern);
        made.push_back(pattern);
    }
    if (const QString leftOut = builder.LeftOutMessage(); !leftOut.isEmpty())
        ShowMessage(leftOut);
    if (table != nullptr) {
        m_SizeNames += table->SizeNames();
        m_CurrentSize = table->SampleSizeIndex();
        // The rules grade the points they name; the curves between them follow.
        for (Pattern* pattern : made)
            pattern->FillGradedPositions(m_CurrentSize);
    } else if (!pieces.empty()) {
        // The sizes every piece of the file was given, whichever of them has blocks of which.
        m_SizeNames += loader.GetSizeNames();
        m_CurrentSize = loader.GetSampleSizeIndex();
    }
    if (!insertPositions)
        Lent(patterns).ArrangeInRows(int(patternsBefore), 5);
    const float rotation = loader.GetRotation();
    if (rotation != 0.f) {
        for (Pattern* pattern : made) {
            pattern->UpdateBounds(true);
            pattern->Rotate2D(rotation, pattern->m_BoundingRectangle.GetCentre(), false); // both in degrees
        }
    }
}

void PatternEditor::AddAmxPatterns(AmxDocument& document)
{
    std::vector<AmxPart*> parts;
    for (AmxPart& part : document.parts)
        parts.push_back(&part);
    // Halves come back whole through the unfold of the menu, without an undo step of their own:
    // the import records one for everything.
    const auto unfold = [this](Pattern& pattern, Line* foldLine) { UnfoldOrMirrorShape(&pattern, foldLine, false); };
    PatternList made;
    made.AddPatternsFromAmxParts(std::move(parts), &Library::GetEditorRoot(), unfold, [this](Pattern& pattern) {
        pattern.UpdateBounds(true);
        patterns.push_back(&pattern);
        // The list took the editor's reference; the import's undo record holds the other.
        ++pattern.referCount;
    });
    for (Pattern* pattern : made)
        pattern->filePlacement = pattern->GetGlobalMatrix();
    // The fabrics join the import's undo step, which restores the fabric list as it was.
    made.AddFabricsFromAmxTextures(document.placements,
                                   [](const QString& imagePath) { return MakeTextureFabric(imagePath); });
}

PatternList::TextureFabric PatternEditor::MakeTextureFabric(const QString& imagePath, const QString& name,
                                                            bool takeNamed)
{
    PatternList::TextureFabric made;
    Texture* texture = Library::LoadTexture(imagePath, QString());
    if (texture == nullptr)
        return made;
    Fabric* named = nullptr;
    for (Fabric* held : Library::GetShownFabrics()) {
        if (held != nullptr && !name.isEmpty() && held->GetName() == name) {
            named = held;
            break;
        }
    }
    // A fabric of the name that shows a picture already (one this file gave another picture) keeps it.
    Material* namedFront = named != nullptr ? named->GetMaterial(0) : nullptr;
    const bool plain = namedFront == nullptr || namedFront->FindTexture(Texture::kBaseTexture) == nullptr;
    Fabric* fabric = takeNamed && plain ? named : nullptr;
    if (fabric == nullptr) {
        fabric = new Fabric(name.isEmpty()     ? Library::MakeNewElementName(ElementType::Fabric)
                            : named != nullptr ? Library::MakeUniqueName(ElementType::Fabric, name)
                                               : name,
                            false);
        fabric->UpdateMaterialNames();
        Library::AddFabric(fabric, false);
    }
    if (Material* front = fabric->GetMaterial(0))
        front->SetTextureFromImage(texture);
    made.fabric = fabric;
    made.texture = texture;
    return made;
}

void PatternEditor::EnterPatternEditForMerge()
{
    if (editMode == EditMode::PatternEdit)
        return;
    SetEditMode(EditMode::PatternEdit);
    if (MainFrameBase* frame = GetMainFrame())
        frame->ShowFabricTab();
}

void PatternEditor::SelectAddedItems(const ClothItems& added)
{
    for (Pattern* pattern : added.patterns)
        pattern->SelectSelfOnly();
    for (SeamLinePair* pair : added.seamLinePairs)
        pair->Select();
}

bool PatternEditor::MergeGarmentFile(FILE* stream, unsigned int version, const PatternImportOption& option,
                                     bool readOption)
{
    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    Library::DeselectAll();
    EnterPatternEditForMerge();
    Transformer& root = Library::GetEditorRoot();
    const FabricLibrary fabricsBefore = Library::GetShownFabrics();
    TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
    const TopStitchStylePropertyLibrary stylesBefore = styles != nullptr ? *styles : TopStitchStylePropertyLibrary();
    auto hierarchyBefore = std::make_unique<HierarchyDeposit>(&root);
    ClothItems itemsBefore;
    CollectClothItems(itemsBefore);
    if (!ImportPatternFile(stream, version, option, 0, readOption)) {
        for (const SelectedElement& entry : selectionBefore)
            RestoreSelection(entry);
        return false;
    }

    ClothItems all;
    CollectClothItems(all);
    ClothItems added;
    added.AppendNewItems(itemsBefore, all);
    SelectAddedItems(added);
    // The editor took its reference on each piece and seam the garment brought; the step holds the
    // other, as it does for the pieces of an imported file.
    for (Pattern* pattern : added.patterns)
        ++pattern->referCount;
    for (SeamLinePair* pair : added.seamLinePairs)
        ++pair->referCount;
    FabricLibrary addedFabrics;
    for (Fabric* fabric : Library::GetShownFabrics()) {
        if (std::find(fabricsBefore.begin(), fabricsBefore.end(), fabric) == fabricsBefore.end())
            addedFabrics.push_back(fabric);
    }
    TopStitchStylePropertyLibrary addedStyles;
    if (styles != nullptr) {
        for (TopStitchStyleProperty* style : *styles) {
            if (std::find(stylesBefore.begin(), stylesBefore.end(), style) == stylesBefore.end())
                addedStyles.push_back(style);
        }
    }
    SymmetricPairList linked;
    for (Pattern* pattern : added.patterns) {
        if (SymmetricElement* twin = pattern->GetTwin())
            linked.emplace_back(pattern, twin);
    }
    auto hierarchyAfter = std::make_unique<HierarchyDeposit>(&root);
    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);
    // The cloth takes the added pieces from the garment's own cloth block: the step needs no
    // synchronisation of its own.
    Editor2D::PushBackUndoStack(std::make_unique<UnReChangePatternAndRelatedToPattern>(
        this, std::vector<UndoPatternAndShape>{}, std::vector<UndoShapePointLine>{}, std::move(hierarchyBefore),
        std::move(hierarchyAfter), std::move(selectionBefore), std::move(selectionAfter), itemsBefore, added,
        ClothItems(), fabricsBefore, addedFabrics, stylesBefore, addedStyles, std::vector<ParametricLineForUndo>{},
        Shape2DList(), DummyShape2DList(), PrintTextureList(), linked, SymmetricPairList()));
    ClearModificationLevels(false);
    return true;
}

void PatternEditor::LoadPatterns(FILE* stream, unsigned int version, const PatternImportOption& option,
                                 bool offerSizeChoice, bool interactive)
{
    const int kind = option.sourceFormat;
    if (kind == PatternImportOption::NativeGarment) {
        ImportPatternFile(stream, version, option, 0, interactive);
        return;
    }
    const bool merge = option.addToScene;
    IPatternFileReaders* readers = Services::Get<IPatternFileReaders>();
    MainFrameBase* frame = GetMainFrame();
    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    Library::DeselectAll();

    // The file is read whole before anything of the garment goes: a file that does not load leaves
    // the work as it was.
    const auto keepWork = [&] {
        for (const SelectedElement& entry : selectionBefore)
            RestoreSelection(entry);
        if (frame != nullptr)
            frame->RefreshObjectBrowser();
    };
    const auto refuse = [&](const QString& message) {
        if (interactive)
            ShowMessage(message);
        keepWork();
    };
    PacxDocument pacx;
    AmxDocument amx;
    std::unique_ptr<DXFLoader> dxf;
    int rowLength = 5;
    std::unique_ptr<GradeRuleTable> table;
    if (kind == PatternImportOption::Dxf) {
        dxf = std::make_unique<DXFLoader>(option);
        VLProgressManager::SetProgress(30);
        dxf->SetAuthor(QString());
        if (!dxf->Load()) {
            refuse(dxf->GetLoadFailure());
            return;
        }
        DXFLoader& loader = *dxf;
        VLProgressManager::SetProgress(50);
        if (!loader.BuildBlocks()) {
            refuse(loader.GetLoadFailure());
            return;
        }
        QString rules = ExistingFileInAnyCase(ReplaceFileSuffix(option.sourcePath, QStringLiteral("rul")));
        if (rules.isEmpty()) {
            // The rule file the DXF names, looked for beside it when the name has no folder.
            rules = loader.GetGradeRuleTableName() + QStringLiteral(".rul");
            if (QFileInfo(rules).isRelative())
                rules = QFileInfo(option.sourcePath).absolutePath() + QLatin1Char('/') + rules;
            rules = ExistingFileInAnyCase(rules);
        }
        if (!rules.isEmpty()) {
            table = std::make_unique<GradeRuleTable>();
            ReadGradeRuleFile(*table, rules);
        }
        loader.ResolveSizes(table.get());
        if (const QString refused = DxfMeshSizeRefusal(loader); !refused.isEmpty()) {
            refuse(refused);
            return;
        }
        // A file of which no piece can be made would leave an empty garment in place of the work, and
        // nothing is made of its lines but pieces: it is refused, with what each piece lacked. The
        // trial's pieces go at once: they hold the fabric of the work as it is before the open.
        if (DXFPatternBuilder trial(loader); trial.GetPatterns().empty()) {
            QString why = trial.LeftOutMessage();
            if (loader.IsNotAama())
                why = WithCause(QCoreApplication::translate("PatternEditor",
                                                            "This software only supports DXF-AAMA file format. The "
                                                            "loaded pattern file is not DXF-AAMA."),
                                why);
            refuse(WithCause(QCoreApplication::translate("Velira::DXFLoader", "Failed to load DXF file."), why));
            return;
        }
    } else if (kind == PatternImportOption::Amx) {
        VLProgressManager::SetProgress(20);
        if (QString why; readers == nullptr || !readers->ReadAmx(option.sourcePath, amx, why)) {
            refuse(WithCause(QStringLiteral("Failed to load AMX file."), why));
            return;
        }
        if (const QString refused = AmxMeshSizeRefusal(amx); !refused.isEmpty()) {
            refuse(refused);
            return;
        }
        if (!AmxPartsBringAPiece(amx.parts)) {
            refuse(QCoreApplication::translate("PatternEditor",
                                               "Failed to load AMX file. It holds no piece that can be made."));
            return;
        }
    } else if (kind == PatternImportOption::PacX) {
        if (QString why;
            readers == nullptr ||
            !readers->ReadPacx(option.sourcePath, option.secondPath.isEmpty() ? option.sourcePath : option.secondPath,
                               pacx, why)) {
            refuse(WithCause(QStringLiteral("Failed to load PacX file"), why));
            return;
        }
        // A file that names its sizes asks which to take, and whether to turn the pieces, even for
        // one size: the turn is a choice of its own.
        if (pacx.version >= 2.f && offerSizeChoice && !pacx.sizeNames.isEmpty()) {
            int size = int(pacx.currentSizeIndex);
            int rotation = 0;
            if (frame == nullptr ||
                !frame->ChoosePatternSize(QStringLiteral("Import Pattern"), pacx.sizeNames, size, rotation)) {
                // Turning the import down is a choice, not a refusal: the selection stays cleared.
                if (frame != nullptr)
                    frame->RefreshObjectBrowser();
                return;
            }
            if (size >= 0 && size < pacx.sizeNames.size()) {
                pacx.SelectSize(quint32(size));
                pacx.currentSizeIndex = quint32(size);
            }
            if (rotation != 0) {
                pacx.RotateInstances(rotation == 1);
                const int elements = int(pacx.patterns.size());
                rowLength = elements > 5 ? elements / 4 : elements - 1;
            }
        }
        if (const QString refused = PacxMeshSizeRefusal(pacx); !refused.isEmpty()) {
            refuse(refused);
            return;
        }
        // Pieces that all fail the outline check would leave an empty garment in place of the work;
        // the file is refused as the reader refuses a file of no piece, with what each piece said.
        if (QString why; !PatternList::PacxBringsAPiece(pacx, PacxUnfold(), why)) {
            refuse(WithCause(
                QStringLiteral("Failed to load PacX file"),
                WithCause(QCoreApplication::translate("PacxLoader", "It holds no piece that can be made."), why)));
            return;
        }
    }

    // A garment opened in place of the work wears the button styles of the work its buttons name:
    // they are held through the reset, which lets the work's styles go, and shown again.
    std::vector<ButtonHeadStyle*> namedStyles;
    if (!merge) {
        for (ButtonHeadStyle* style : Library::ShownButtonStyles()) {
            if (style == nullptr || style->isDefaultStyle)
                continue;
            const QString name = style->GetName();
            if (std::any_of(pacx.buttons.begin(), pacx.buttons.end(),
                            [&](const ButtonElement& button) { return button.style == name; })) {
                ++style->referCount;
                namedStyles.push_back(style);
            }
        }
    }
    const auto letGoOfNamedStyles = [&](bool show) {
        for (ButtonHeadStyle* style : namedStyles) {
            if (show)
                Library::ShowButtonStyleAgain(style);
            style->MinusRefer();
        }
        namedStyles.clear();
    };
    if (!merge) {
        if (option.makeWay && !option.makeWay()) {
            // The user kept the work: the file was read for nothing, and that is no news to tell.
            letGoOfNamedStyles(false);
            keepWork();
            return;
        }
        if (!option.makeWay)
            Library::ClearGarment();
        letGoOfNamedStyles(true);
        Library::GetCurrentFile(Library::CurrentFile::PatternFile).SetFile(option.sourcePath);
    } else {
        EnterPatternEditForMerge();
    }
    m_DisplayFlags |= 1u;

    Transformer& root = Library::GetEditorRoot();
    const FabricLibrary fabricsBefore = Library::GetShownFabrics();
    TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
    auto hierarchyBefore = std::make_unique<HierarchyDeposit>(&root);
    ClothItems itemsBefore;
    CollectClothItems(itemsBefore);
    const std::size_t patternsBefore = patterns.size();

    if (kind == PatternImportOption::Dxf) {
        if (table != nullptr && frame != nullptr)
            frame->RefreshSizeList(table->SizeNames(), merge ? 1 : 0);
        AddDxfPatterns(*dxf, patternsBefore, table.get());
        m_DxfImportUnits[QFileInfo(option.sourcePath).absoluteFilePath()] = {option.scale, option.unitWhenUnnamed};
    } else if (kind == PatternImportOption::Amx) {
        if (frame != nullptr)
            frame->RefreshObjectBrowser();
        VLProgressManager::SetProgress(50);
        AddAmxPatterns(amx);
        AddSeamsOfImport(amx.SewingRecords());
    } else if (kind == PatternImportOption::PacX) {
        VLProgressManager::SetProgress(30);
        if (!merge && frame != nullptr && frame->GetView3D() != nullptr)
            frame->GetView3D()->RemoveCloth();
        m_SizeNames += pacx.sizeNames;
        m_CurrentSize = int(pacx.currentSizeIndex);
        if (!pacx.avatar.avatarName.isEmpty()) {
            TakeOverPacxAvatar(pacx.avatar);
            if (frame != nullptr)
                frame->RefreshAllObjectTrees();
        }
        AddPacxPatterns(pacx, !merge);
        // Points the file gives fewer sizes than the others follow their graded neighbours.
        if (pacx.sizeNames.size() >= 2) {
            for (std::size_t i = patternsBefore; i < patterns.size(); ++i)
                patterns[i]->FillGradedPositions(m_CurrentSize);
        }
        AddSeamsOfImport(pacx.sewing);
        AddPacxButtons(pacx.buttons,
                       Lent(std::vector<Pattern*>(patterns.begin() + std::ptrdiff_t(patternsBefore), patterns.end())));
        ChangeSize(m_CurrentSize, false);
        if (PatternList all = Lent(patterns); all.AreMostlyOverlapping())
            all.ArrangeInRows(int(patternsBefore), std::max(rowLength, 1));
        VLProgressManager::SetProgress(60);
    }

    auto hierarchyAfter = std::make_unique<HierarchyDeposit>(&root);
    ClothItems all;
    CollectClothItems(all);
    ClothItems added;
    added.AppendNewItems(itemsBefore, all);
    if (merge)
        SelectAddedItems(added);
    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);
    const FabricLibrary fabricsAfter = Library::GetShownFabrics();
    const TopStitchStylePropertyLibrary stylesAfter = styles != nullptr ? *styles : TopStitchStylePropertyLibrary();
    PushBackUndoStack(std::make_unique<UnReChangePatternAndRelatedToPattern>(
        this, std::vector<UndoPatternAndShape>{}, std::vector<UndoShapePointLine>{}, std::move(hierarchyBefore),
        std::move(hierarchyAfter), std::move(selectionBefore), std::move(selectionAfter), itemsBefore, added,
        ClothItems(), fabricsBefore, fabricsAfter, stylesAfter, TopStitchStylePropertyLibrary(),
        std::vector<ParametricLineForUndo>{}, Shape2DList(), DummyShape2DList(), PrintTextureList(),
        SymmetricPairList(), SymmetricPairList()));
    if (!merge)
        savedStackPos = curStackPos;
    if (kind == PatternImportOption::Amx) {
        // The pieces lie at the arrangement points the file names for them. Arranging happens in
        // the garment's cloth, which an opened file has dropped and the step's synchronisation has
        // just built again over the new pieces.
        PatternList placed = Lent(patterns);
        ApplyAmxArrangements(placed, amx.placements);
    }

    m_DisplayFlags |= (1u << 6) | (1u << 7);
    FitViewToPatterns();
    for (Fabric* fabric : Library::GetShownFabrics()) {
        if (fabric != nullptr)
            fabric->UpdatePreview();
    }
    if (frame != nullptr)
        frame->RefreshFabricList();
    Library::UpdateColorwayFabricMaterials();
}

} // namespace Velira

namespace Velira {

bool PatternEditor::ExportDxf(FILE* stream, const QString& outputPath, bool sewLine)
{
    if (patterns.empty())
        return false;
    DXFWriter writer(sewLine);
    std::vector<Pattern*> pieces(patterns.begin(), patterns.end());
    writer.Export(stream, pieces, m_SizeNames, m_CurrentSize, outputPath);
    return true;
}

} // namespace Velira
