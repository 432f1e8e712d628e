// Pieces built from the parts of an AMX file, with their fabrics and the arrangement points the
// file names for them.
#include "engine/pattern/piece/PatternAmx.h"

#include "engine/core/Assert.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/interchange/AmxRecords.h"
#include "engine/core/util/GeometryHelpers.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/InterchangeGid.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/scene/arrange/ArrangementLibrary.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velira {

namespace detail_pattern_amx {

// Points of two segments nearer than this are one point.
constexpr float kSamePoint = 1e-5f;

// The points of lines in order with their kinds and identities: the identities of the lines that
// carry one, and one mirror identity per line (an empty one where the file gives none). A line
// starting where the one before it ended shares that point instead of repeating it, so that no
// line of no length comes between them.
struct CollectedLines
{
    // Runs parallel to kinds: each push or pop on one is matched on the other, so index i means
    // the same point in both. The identity lists count lines instead and must not be indexed with
    // a point index.
    std::vector<vec2> points;
    std::vector<qint32> kinds;
    std::vector<ElementGID> lineIds;
    std::vector<ElementGID> mirrorIds;
};

// Joins a run of lines into one point chain. Lines (0,0)-(10,0) and (10,0)-(10,5) give three
// points, not four, while a line starting elsewhere adds all of its points.
CollectedLines CollectLines(const std::vector<AmxLine>& lines)
{
    CollectedLines out;
    for (const AmxLine& line : lines) {
        for (std::size_t k = 0; k < line.points.size(); ++k) {
            const AmxPoint& point = line.points[k];
            const vec2 at(point.x, point.y);
            // Only the first point of a line is compared, and only with the last point collected
            // so far. The empty check covers the very first line, where back() would have nothing
            // to read.
            if (k == 0 && !out.points.empty() && Length(at - out.points.back()) < kSamePoint) {
                // The shared point keeps its earlier position but takes the kind that the later
                // line states for it.
                out.kinds.back() = point.type;
                continue;
            }
            out.points.push_back(at);
            out.kinds.push_back(point.type);
        }
        if (line.gid.shapeGid != 0)
            out.lineIds.push_back(ToElementGID(line.gid));
        // Pushed for each line, even with an empty identity, so that an index into mirrorIds is
        // also the index of the line.
        out.mirrorIds.push_back(line.mirGid.shapeGid != 0 ? ToElementGID(line.mirGid) : ElementGID(QString(), 0, 0));
    }
    return out;
}

// Each line in order takes the next identity while the list lasts.
void GiveLineIds(Shape2D& shape, const std::vector<ElementGID>& ids)
{
    // The shorter list sets the end: surplus identities are ignored, and lines beyond the last
    // identity keep what they had.
    for (std::size_t i = 0; i < shape.m_LineList.size() && i < ids.size(); ++i)
        shape.m_LineList[i]->m_LineGID = ids[i];
}

// The mirrored twin lies reflected about the global vertical axis (x becomes -x), so whatever the
// part puts on it is reflected the same way to land on it.
std::vector<vec2> OnPiece(const std::vector<vec2>& points, bool mirrored)
{
    if (!mirrored)
        return points;
    // Works on a copy, because the caller passes the same points for the normal piece and for the
    // twin. The order of points is kept, so kinds still fit them.
    std::vector<vec2> out = points;
    for (vec2& point : out)
        point.x = -point.x;
    return out;
}

// The two pieces of one placement; either may be missing.
struct PlacedPieces
{
    // Stays null when the placement does not ask for this piece or its outline fails validation.
    // The struct only refers to pieces; it never deletes them.
    Pattern* normal = nullptr;
    Pattern* mirrored = nullptr;

    // Calls visit for the pieces that exist, the normal one first. The second argument tells the
    // callback whether to reflect points and use mirror identities.
    template <typename Visit>
    void ForEach(Visit&& visit) const
    {
        if (normal != nullptr)
            visit(*normal, false);
        if (mirrored != nullptr)
            visit(*mirrored, true);
    }
};

void AddDrawnLine(Pattern& piece, bool mirrored, const std::vector<vec2>& points, const std::vector<qint32>& kinds)
{
    auto* drawn = new DummyShape2D(OnPiece(points, mirrored), kinds, &piece, 1, false);
    // Only listed here. AddPatternsFromAmxParts copies the whole list into OwnedDummyShapes once
    // all drawn lines of the piece are present.
    piece.DummyShapes.push_back(drawn);
}

Shape2D* AddInternalShape(Pattern& piece, bool mirrored, const std::vector<vec2>& points,
                          const std::vector<qint32>& kinds, bool closed, bool hole)
{
    auto* shape = new Shape2D;
    // An open line encloses nothing, so it is never a hole.
    shape->BuildOutline(OnPiece(points, mirrored), kinds, &piece, closed, closed && hole, true);
    // The shape is entered both as a child and in InternalShapes; the copy into
    // OwnedInternalShapes follows later, when the piece has all its shapes.
    piece.AddChild(shape);
    piece.InternalShapes.push_back(shape);
    return shape;
}

// Unlike CollectLines, this keeps the points exactly as given and reads no identities. Kinds are
// appended, so the caller must pass an empty vector to keep them parallel to the result, or null
// when kinds do not matter.
std::vector<vec2> PointsOf(const AmxLine& line, std::vector<qint32>* kinds)
{
    std::vector<vec2> points;
    for (const AmxPoint& point : line.points) {
        points.emplace_back(point.x, point.y);
        if (kinds != nullptr)
            kinds->push_back(point.type);
    }
    return points;
}

// The outline of a part as its pieces take it: the sewing lines' points, without a last point
// that repeats the first. A part whose outline has fewer than three points or two corners is a
// single open line (its rectangle piece carries it as drawn, with two points or more).
bool IsSingleLine(const CollectedLines& outline)
{
    // Kind 0 is what counts as a corner. Five points with only one kind 0 are therefore still a
    // single line, however many points they have.
    return outline.points.size() < 3 || std::count(outline.kinds.begin(), outline.kinds.end(), 0) < 2;
}

void DropClosingPoint(CollectedLines& outline)
{
    // Needs at least one point; callers get here only after IsSingleLine returned false, which
    // means three or more. The first point's kind survives and the closing point's kind is
    // dropped.
    if (Length(outline.points.front() - outline.points.back()) < kSamePoint) {
        outline.points.pop_back();
        outline.kinds.pop_back();
    }
}

} // namespace detail_pattern_amx

// Dry run of AddPatternsFromAmxParts: it applies the same tests in the same order but adds nothing
// and shows no message. A change to the acceptance rules there has to be made here too, or the
// answer no longer matches the import.
bool AmxPartsBringAPiece(const std::vector<AmxPart>& parts)
{
    using namespace detail_pattern_amx;
    for (const AmxPart& part : parts) {
        CollectedLines outline = CollectLines(part.sewLines);
        if (outline.points.empty() || outline.lineIds.empty())
            continue;
        if (IsSingleLine(outline)) {
            // Placements are not consulted, because the import builds the rectangle piece for a
            // single line without looking at them.
            if (outline.points.size() >= 2)
                return true;
            continue;
        }
        DropClosingPoint(outline);
        for (const AmxPosition& position : part.positions) {
            if (!position.normalPlaced && !position.mirrorPlaced)
                continue;
            // A fresh copy for each position, since PlaceAmxPoints alters the points in place and
            // a second placement would otherwise start from already reflected ones.
            std::vector<vec2> placed = outline.points;
            PlaceAmxPoints(placed, position);
            if (Pattern(placed, outline.kinds).ValidateOutline(false))
                return true;
        }
    }
    return false;
}

// Reflects the points if the placement is mirrored and returns the placement's direction in
// radians. It neither turns nor shifts the points; the caller applies the angle later. With no
// points it returns 0 whatever the placement says.
float PlaceAmxPoints(std::vector<vec2>& points, const AmxPosition& placement)
{
    if (points.empty())
        return 0.f;
    // Reflection about the vertical line x = x0: with x0 = 10, a point at x = 13 goes to 20 - 13 =
    // 7. This is separate from the twin's reflection about x = 0 in OnPiece.
    if (placement.isMirrored) {
        for (vec2& point : points)
            point.x = 2.f * placement.x0 - point.x;
    }
    // The direction from (x0, y0) to (x1, y1): (0,0) to (0,5) gives a quarter turn, pi/2. atan2
    // copes with a vertical direction, where dividing the differences would not.
    return std::atan2(placement.y1 - placement.y0, placement.x1 - placement.x0);
}

// Handles each part in three passes: create and add the pieces of all placements, put the details
// on them, then turn them. The turn comes last because details are placed in unturned coordinates.
// The fold line ends are written back into the caller's parts.
void PatternList::AddPatternsFromAmxParts(std::vector<AmxPart*> parts, Transformer* editorNode,
                                          const std::function<void(Pattern&, Line*)>& unfold,
                                          const std::function<void(Pattern&)>& added)
{
    using namespace detail_pattern_amx;
    // The callback runs after the piece is in the list. For ordinary parts that is before internal
    // shapes, drawn lines, notches and the turn, so it must not count on them.
    const auto add = [&](Pattern* piece) {
        AddPattern(piece, editorNode);
        if (added)
            added(*piece);
    };
    VLProgressManager::SetProgress(60);
    for (AmxPart* part : parts) {
        if (part == nullptr)
            continue;
        CollectedLines outline = CollectLines(part->sewLines);
        if (outline.points.empty())
            continue;
        vlAssert(outline.points.size() == outline.kinds.size(), __FILE__, __LINE__);
        if (outline.lineIds.empty()) {
            ShowMessage(QCoreApplication::translate("PatternList", "Invalid file format."));
            continue;
        }
        if (IsSingleLine(outline)) {
            if (outline.points.size() < 2)
                continue;
            // A single open line: a rectangle piece 15 mm around it carries it as a drawn line.
            vec2 low = outline.points.front();
            vec2 high = low;
            for (const vec2& point : outline.points) {
                low = vec2(std::min(low.x, point.x), std::min(low.y, point.y));
                high = vec2(std::max(high.x, point.x), std::max(high.y, point.y));
            }
            // The margin gives the rectangle an area even for a straight level line: (0,0) to
            // (100,0) yields corners (-15,-15), (115,-15), (115,15) and (-15,15).
            auto* piece = new Pattern(std::vector<vec2>{{low.x - 15.f, low.y - 15.f},
                                                        {high.x + 15.f, low.y - 15.f},
                                                        {high.x + 15.f, high.y + 15.f},
                                                        {low.x - 15.f, high.y + 15.f}});
            piece->name = part->name;
            AddDrawnLine(*piece, false, outline.points, outline.kinds);
            // Taken before the piece is added, since this branch skips the later passes that do
            // the same for ordinary pieces.
            piece->OwnedDummyShapes.assign(piece->DummyShapes.begin(), piece->DummyShapes.end());
            piece->OwnedDummyShapes.owning = true;
            add(piece);
            continue;
        }
        DropClosingPoint(outline);

        // The pieces and the direction of each placement.
        std::vector<PlacedPieces> pieces(part->positions.size());
        // Indexed like the positions, as is pieces; the last pass relies on all three lining up.
        std::vector<float> angles(part->positions.size(), 0.f);
        for (std::size_t p = 0; p < part->positions.size(); ++p) {
            const AmxPosition& position = part->positions[p];
            std::vector<vec2> placed = outline.points;
            angles[p] = PlaceAmxPoints(placed, position);
            for (const bool mirrored : {false, true}) {
                if (!(mirrored ? position.mirrorPlaced : position.normalPlaced))
                    continue;
                const ElementGID gid = ToElementGID(mirrored ? position.mirrorGid : position.gid);
                // The outline is tried on a temporary, so a rejected one leaves no piece behind.
                // Identities go onto the trial before the real piece is built from it. Both twins
                // start from the same unreflected points, and the mirrored flag passed to the
                // constructor makes the difference.
                Pattern trial(placed, outline.kinds);
                // The twin's lines are known by their mirror identities.
                GiveLineIds(trial, mirrored ? outline.mirrorIds : outline.lineIds);
                if (!trial.ValidateOutline(false)) {
                    ShowMessage(QCoreApplication::translate("PatternList", "Invalid Pattern.") +
                                QString::number(gid.patternGID));
                    // Leaves this slot null, so all later passes skip the piece without another
                    // check.
                    continue;
                }
                auto* piece =
                    new Pattern(trial, mirrored, vec2(0.f, 0.f), vec2(0.f, 0.f), false, false, false, false, true);
                piece->name = part->name;
                piece->SetGID(gid);
                (mirrored ? pieces[p].mirrored : pieces[p].normal) = piece;
                add(piece);
            }
        }

        for (std::size_t p = 0; p < part->positions.size(); ++p) {
            AmxPosition& position = part->positions[p];
            const PlacedPieces& placedPieces = pieces[p];

            for (const AmxInternalShape& element : part->internalShapes) {
                // Collected anew for each placement, because the next step changes the points in
                // place.
                CollectedLines shapeLines = CollectLines(element.lines);
                PlaceAmxPoints(shapeLines.points, position);
                if (shapeLines.lineIds.empty()) {
                    ShowMessage(QCoreApplication::translate("PatternList", "Invalid file format."));
                    continue;
                }
                // A closed shape must not repeat its first point at the end. The size check keeps
                // a lone point from being compared with itself and removed; an open shape keeps
                // its last point even where it meets the first.
                if (element.isClosed && shapeLines.points.size() > 1 &&
                    Length(shapeLines.points.front() - shapeLines.points.back()) < kSamePoint) {
                    shapeLines.points.pop_back();
                    shapeLines.kinds.pop_back();
                }
                if (shapeLines.points.size() < 2)
                    continue;
                placedPieces.ForEach([&](Pattern& piece, bool mirrored) {
                    Shape2D* shape = AddInternalShape(piece, mirrored, shapeLines.points, shapeLines.kinds,
                                                      element.isClosed, element.isHole);
                    const InterchangeId& id = mirrored ? element.mirrorGid : element.gid;
                    shape->SetGID(ToElementGID(id));
                    shape->m_SourceShapeGID = qint32(id.patternGid);
                    GiveLineIds(*shape, mirrored ? shapeLines.mirrorIds : shapeLines.lineIds);
                    // Maps the fold angle to a signed value: 180 degrees, lying flat, gives sin(0)
                    // = 0, 360 gives sin(pi/2) = 1 and 0 gives -1.
                    shape->SetFoldValue(std::sin((element.foldAngle - 180.f) / 360.f * std::numbers::pi_v<float>));
                });
            }

            for (const AmxLine& line : part->lines) {
                if (line.points.size() < 2)
                    continue;
                std::vector<qint32> kinds;
                std::vector<vec2> points = PointsOf(line, &kinds);
                PlaceAmxPoints(points, position);
                placedPieces.ForEach(
                    [&](Pattern& piece, bool mirrored) { AddDrawnLine(piece, mirrored, points, kinds); });
            }

            for (const AmxButton& button : part->buttons) {
                for (const AmxLine& line : button.lines) {
                    std::vector<vec2> points = PointsOf(line, nullptr);
                    if (points.size() < 2)
                        continue;
                    PlaceAmxPoints(points, position);
                    placedPieces.ForEach([&](Pattern& piece, bool mirrored) {
                        // Button lines are added as open shapes with kind 0 for each point, so the
                        // kinds in the file are not used here.
                        AddInternalShape(piece, mirrored, points, std::vector<qint32>(points.size(), 0), false, false);
                    });
                }
                if (button.isEllipse && button.radius > 0.f) {
                    std::vector<vec2> points;
                    std::vector<int> kinds;
                    // The circle is made in the part's own coordinates and then placed like other
                    // points, so its centre is reflected along with it.
                    MakeCirclePoints(vec2(button.x, button.y), button.radius, points, kinds);
                    PlaceAmxPoints(points, position);
                    const std::vector<qint32> circleKinds(kinds.begin(), kinds.end());
                    placedPieces.ForEach([&](Pattern& piece, bool mirrored) {
                        AddInternalShape(piece, mirrored, points, circleKinds, true, false);
                    });
                }
            }
            placedPieces.ForEach([](Pattern& piece, bool) {
                // Copies the pointers present now, so it has to follow the last AddInternalShape
                // of this placement; a shape added afterwards would be missing from the owned
                // list.
                piece.OwnedInternalShapes.assign(piece.InternalShapes.begin(), piece.InternalShapes.end());
                piece.OwnedInternalShapes.owning = true;
            });

            for (const std::vector<AmxLine>& mark : part->linkMarks) {
                for (const AmxLine& line : mark) {
                    if (line.points.size() < 2)
                        continue;
                    std::vector<qint32> kinds;
                    std::vector<vec2> points = PointsOf(line, &kinds);
                    PlaceAmxPoints(points, position);
                    placedPieces.ForEach(
                        [&](Pattern& piece, bool mirrored) { AddDrawnLine(piece, mirrored, points, kinds); });
                }
            }
            placedPieces.ForEach([](Pattern& piece, bool) {
                // Comes after the link marks because they share DummyShapes with the part's plain
                // lines, and both belong in the owned list.
                piece.OwnedDummyShapes.assign(piece.DummyShapes.begin(), piece.DummyShapes.end());
                piece.OwnedDummyShapes.owning = true;
            });

            // A part drawn as a half comes whole on its mirror line; the twin stays as drawn.
            if (placedPieces.normal != nullptr) {
                for (const AmxLine& segment : part->sewLines) {
                    if (!segment.isFoldLine)
                        continue;
                    // Works through the line identities given to the trial outline, and runs after
                    // the details are on the piece, so the callback receives them together with
                    // the outline.
                    Line* fold = placedPieces.normal->FindLineByGID(ToElementGID(segment.gid));
                    if (fold == nullptr || fold->m_StartPoint == nullptr || fold->m_EndPoint == nullptr)
                        continue;
                    // Read again for each fold line, since the callback for the previous one may
                    // have changed the piece.
                    const Matrix3 global = placedPieces.normal->GetGlobalMatrix();
                    const vec2 start = global.TransformPoint(fold->m_StartPoint->position);
                    const vec2 end = global.TransformPoint(fold->m_EndPoint->position);
                    // Stored before the callback runs and before the final turn, so the ends
                    // describe the fold line as first placed. With several fold lines in a part,
                    // the last one found remains.
                    position.foldLineStart[0] = start.x;
                    position.foldLineStart[1] = start.y;
                    position.foldLineEnd[0] = end.x;
                    position.foldLineEnd[1] = end.y;
                    if (unfold)
                        unfold(*placedPieces.normal, fold);
                }
            }

            placedPieces.ForEach([](Pattern& piece, bool) { piece.PrintTextures.clear(); });

            // Notches are kept as loose points; which line or notch a point came from is not
            // recorded.
            std::vector<vec2> notches;
            for (const AmxNotch& notch : part->notches) {
                for (const AmxLine& line : notch.lines) {
                    const std::vector<vec2> points = PointsOf(line, nullptr);
                    notches.insert(notches.end(), points.begin(), points.end());
                }
            }
            PlaceAmxPoints(notches, position);
            placedPieces.ForEach([&](Pattern& piece, bool mirrored) {
                // NotchPoints are held in the piece's own coordinates, so the global positions go
                // through the inverse matrix. It has to be taken before the final turn, while the
                // piece still lies where the notches were placed.
                const Matrix3 inverse = piece.GetInverseGlobalMatrix();
                for (const vec2& point : OnPiece(notches, mirrored))
                    piece.NotchPoints.push_back(inverse.TransformPoint(point));
            });
        }

        // Each piece turns into the direction of its own placement, the twin the other way.
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            // A reflection reverses the sense of rotation: an angle of pi/2 turns the normal piece
            // by 90 degrees and its twin by -90.
            const float degrees = angles[p] * 180.f / std::numbers::pi_v<float>;
            pieces[p].ForEach(
                [&](Pattern& piece, bool mirrored) { piece.RotateAboutOrigin(mirrored ? -degrees : degrees); });
        }
    }
    VLProgressManager::SetProgress(90);
}

// Needs the pieces to be in the list already, as it finds them by identity. makeFabric is called
// for each usable placement, so one path used by two pieces is requested twice.
void PatternList::AddFabricsFromAmxTextures(const std::vector<AmxPlacement>& placements,
                                            const std::function<TextureFabric(const QString&)>& makeFabric)
{
    if (!makeFabric)
        return;
    for (const AmxPlacement& placement : placements) {
        Pattern* piece = FindByGID(ToElementGID(placement.gid));
        if (piece == nullptr || placement.texture == nullptr || placement.texture->path.isEmpty())
            continue;
        const AmxTexture& source = *placement.texture;
        const TextureFabric made = makeFabric(source.path);
        // Both parts are required before the piece is touched; otherwise it keeps the fabric it
        // had.
        if (made.fabric == nullptr || made.texture == nullptr)
            continue;
        piece->SetFabric(made.fabric);
        // The file places its texture from a repeat centred on the piece's origin, unturned, and
        // then gives the angle.
        piece->grainAngle = 0.f;
        piece->UpdateTextureSize(0, made.texture);
        // The size the front took from its image, scaled as the file sets it.
        if (Texture* face = piece->FaceTexture(0, made.texture->m_Type)) {
            // Multiplies the current size, so it must follow UpdateTextureSize: a width of 200
            // with a scale of 0.5 becomes 100.
            face->m_Width *= source.scaleX;
            face->m_Height *= source.scaleY;
        }
        piece->grainAngle = FabricShape2D::NormalizeAngle(source.angle);
        const Matrix3& local = piece->m_Matrix;
        // Turns the file's shift by the piece's matrix without its translation, since a shift has
        // a direction but no position. For a piece turned by 90 degrees, a shift of (5, 0) becomes
        // (0, 5).
        piece->MoveTextureOrigin(vec2(local[0] * source.translationX + local[3] * source.translationY,
                                      local[1] * source.translationX + local[4] * source.translationY),
                                 0);
    }
}

// Matches placements to arrangement points by name and expects the pieces to be in the list. A
// placement whose name fits no point leaves its piece as it was, and without a library nothing
// changes.
void ApplyAmxArrangements(PatternList& list, const std::vector<AmxPlacement>& placements)
{
    const ArrangementLibrary* library = Services::Get<ArrangementLibrary>();
    if (library == nullptr)
        return;
    // Library order outside: of several points with one name, the last one placed the piece.
    for (const Arrangement* point : library->Points()) {
        if (point == nullptr)
            continue;
        for (const AmxPlacement& placement : placements) {
            if (placement.placement != point->name)
                continue;
            Pattern* pattern = list.FindByGID(ToElementGID(placement.gid));
            if (pattern == nullptr)
                continue;
            pattern->SetArrangementPoint(*point);
            // The file's offset is a slider value from 0 to 100 about its middle.
            pattern->SetArrangementOffset(static_cast<float>(placement.offset - 50) * 2.f);
            pattern->SetArrangementOrientation(placement.orientation);
        }
    }
}

} // namespace Velira
