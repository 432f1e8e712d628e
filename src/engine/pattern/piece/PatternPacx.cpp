// The pieces' part of the pattern interchange file: each piece as one "Pattern" element and the
// fabric textures of the pieces as the "FabricList".
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"

#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/interchange/PacxRecords.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/ISeamLinePairSides.h"
#include "engine/pattern/line/InterchangeGid.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Memo.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/PacxWriting.h"
#include "engine/pattern/shape/UndoShapePointLine.h"
#include "engine/scene/arrange/ArrangementLibrary.h"
#include "engine/scene/arrange/Pan.h"

#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Velira {

namespace detail_pattern_pacx {

QString Number(float value)
{
    return QString::number(static_cast<double>(value), 'g', 6);
}

// A seam end refers to the line of an updated shape when it carries the same identity, the line's
// having been given by a file.
bool IsSameAssignedLine(const Line& seamEnd, const Line& line)
{
    const ElementGID& a = seamEnd.m_LineGID;
    const ElementGID& b = line.m_LineGID;
    return b.flag1 && a.flag1 == b.flag1 && a.patternGID == b.patternGID && a.shapeGID == b.shapeGID;
}

// Points the seam's ends carrying the line's identity at the line; an internal shape also takes
// the seam's side.
void RebindSeamEnds(SeamLine& seam, Line* line, Shape2D* internalShape)
{
    for (Line** end : {&seam.startLine, &seam.endLine}) {
        if (*end == nullptr || *end == line || !IsSameAssignedLine(**end, *line))
            continue;
        *end = line;
        if (internalShape != nullptr)
            seam.shape = internalShape;
    }
}

} // namespace detail_pattern_pacx

using namespace detail_pattern_pacx;

void Pattern::WritePacx(QXmlStreamWriter& writer, PacxWriting& writing)
{
    writer.writeStartElement(QStringLiteral("Pattern"));

    writer.writeStartElement(QStringLiteral("Instance"));
    writer.writeAttribute(QStringLiteral("GID"), QString::number(writing.IdOf(*this)));
    writer.writeAttribute(QStringLiteral("PatternName"), writing.Text(GetName()));
    WritePacxMatrix(writer);
    // Two attributes of this program's own: the quantity has no other place in the file, and a piece
    // without a textured fabric writes no "Fabric" element, whose "Angle" gives the grain.
    writer.writeAttribute(QStringLiteral("Quantity"), QString::number(Quantity));
    writer.writeAttribute(QStringLiteral("GrainAngle"), Number(grainAngle));
    PrintTextures.WriteXML(writer);
    arrangement.WriteXml(writer);
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("BoundaryShape"));
    WritePacxShape(writer, writing);
    writer.writeEndElement();

    for (Shape2D* shape : InternalShapes) {
        if (shape == nullptr)
            continue;
        writer.writeStartElement(QStringLiteral("InternalShape"));
        writer.writeAttribute(QStringLiteral("GID"), QString::number(writing.IdOf(*shape)));
        writer.writeAttribute(QStringLiteral("Hole"),
                              shape->m_IsHole ? QStringLiteral("true") : QStringLiteral("false"));
        shape->WritePacxMatrix(writer);
        shape->WritePacxShape(writer, writing);
        writer.writeEndElement();
    }
    // The notch list holds start and end pairs.
    for (std::size_t i = 0; i + 1 < NotchPoints.size(); i += 2) {
        writer.writeEmptyElement(QStringLiteral("NotchPoint"));
        writer.writeAttribute(QStringLiteral("StartPointX"), Number(NotchPoints[i].x));
        writer.writeAttribute(QStringLiteral("StartPointY"), Number(NotchPoints[i].y));
        writer.writeAttribute(QStringLiteral("EndPointX"), Number(NotchPoints[i + 1].x));
        writer.writeAttribute(QStringLiteral("EndPointY"), Number(NotchPoints[i + 1].y));
    }
    // The notches on the lines, by the line's identity (and its internal shape's).
    const auto writeNotches = [&](const Shape2D& shape, const Shape2D* internal) {
        for (const Line* line : shape.m_LineList) {
            if (line == nullptr)
                continue;
            for (const Notch& notch : line->m_Notches) {
                writer.writeEmptyElement(QStringLiteral("Notch"));
                if (internal != nullptr)
                    writer.writeAttribute(QStringLiteral("InternalShapeGID"), QString::number(writing.IdOf(*internal)));
                writer.writeAttribute(QStringLiteral("LineGID"), QString::number(writing.IdOf(*line)));
                writer.writeAttribute(QStringLiteral("Position"), Number(notch.position));
            }
        }
    };
    writeNotches(*this, nullptr);
    for (const Shape2D* shape : InternalShapes) {
        if (shape != nullptr)
            writeNotches(*shape, shape);
    }
    for (DummyShape2D* shape : DummyShapes) {
        if (shape == nullptr)
            continue;
        writer.writeStartElement(QStringLiteral("PlaceholderShape"));
        writer.writeAttribute(QStringLiteral("GID"), QString::number(writing.IdOf(*shape)));
        writer.writeAttribute(QStringLiteral("Type"), QString::number(shape->dummyType));
        shape->WritePacxMatrix(writer);
        shape->WritePacxShape(writer, writing);
        writer.writeEndElement();
    }
    for (const Memo* memo : Memos) {
        if (memo == nullptr)
            continue;
        writer.writeEmptyElement(QStringLiteral("Memo"));
        writer.writeAttribute(QStringLiteral("Text"), writing.Text(memo->text));
        writer.writeAttribute(QStringLiteral("X"), Number(memo->position.x));
        writer.writeAttribute(QStringLiteral("Y"), Number(memo->position.y));
    }
    writer.writeEndElement();
}

void Pattern::WritePacxFabric(QXmlStreamWriter& writer, PacxWriting& writing) const
{
    // A piece may be written before it was given a fabric.
    Fabric* shown = fabric;
    Material* front = shown != nullptr ? shown->GetMaterial(0) : nullptr;
    const Texture* base = front != nullptr ? front->FindTexture(Texture::kBaseTexture) : nullptr;
    if (base == nullptr)
        return;
    // Where the piece's texture starts, in the window: the piece's place on its fabric, which the
    // placement on the fabric moves and the texture is drawn from.
    const vec2 origin = GetGlobalMatrix().TransformPoint(textureOrigin);
    writer.writeEmptyElement(QStringLiteral("Fabric"));
    // The piece's number in this file, the one its "Instance" carries.
    writer.writeAttribute(QStringLiteral("InstanceGID"), QString::number(writing.IdOf(*this)));
    writer.writeAttribute(QStringLiteral("Path"), base->GetImagePath());
    writer.writeAttribute(QStringLiteral("TranslationX"), Number(origin.x));
    writer.writeAttribute(QStringLiteral("TranslationY"), Number(origin.y));
    writer.writeAttribute(QStringLiteral("Angle"), Number(grainAngle));
    // The texture's own turn, which the grain does not give, for this program to read back.
    writer.writeAttribute(QStringLiteral("TextureAngle"), Number(base->m_Angle));
    writer.writeAttribute(QStringLiteral("ScaleX"), Number(base->m_Width));
    writer.writeAttribute(QStringLiteral("ScaleY"), Number(base->m_Height));
    // The file takes the fabric back under its name: pieces of one fabric come back on one fabric of
    // that name, not on a new one beside it.
    writer.writeAttribute(QStringLiteral("Name"), writing.Text(shown->GetName()));
}

void PatternList::WritePacxFabricList(QXmlStreamWriter& writer, PacxWriting& writing) const
{
    writer.writeStartElement(QStringLiteral("FabricList"));
    for (const Pattern* pattern : *this) {
        if (pattern != nullptr)
            pattern->WritePacxFabric(writer, writing);
    }
    writer.writeEndElement();
}

void Pattern::BuildFromPacx(const PatternElement& element, const InstanceElement& instance,
                            const std::function<void(Pattern&, Line*)>& unfold)
{
    name = instance.patternName;
    Quantity = instance.quantity;
    grainAngle = instance.grainAngle;
    BuildFromInterchange(ToElementGID(instance.gid), instance.matrix, element.boundaryShape.lines, false, false,
                         element.boundaryShape.closed);
    int front = 0;
    UpdateTextureCoordinates(front);
    InternalShapes.AppendFromInterchange(element.internalShapes, this);

    NotchPoints.clear();
    for (const NotchPointElement& notch : element.notchPoints)
        NotchPoints.emplace_back(notch.x, notch.y);
    for (const LineNotchElement& notch : element.lineNotches) {
        const Shape2D* shape =
            notch.onInternalShape ? InternalShapes.FindByGID(ToElementGID(notch.internalShape)) : this;
        if (Line* line = shape != nullptr ? shape->FindLineByGID(ToElementGID(notch.line)) : nullptr)
            line->m_Notches.emplace_back(line, std::clamp(notch.position, 0.f, 1.f));
    }
    for (const PlaceholderShapeElement& placeholder : element.placeholderShapes) {
        auto* shape = new DummyShape2D;
        shape->parent = this;
        shape->m_Pattern = this;
        shape->BuildFromInterchange(ToElementGID(placeholder.gid), placeholder.matrix, placeholder.lines, true, false,
                                    placeholder.closed);
        shape->dummyType = placeholder.kind;
        shape->ResetColor();
        DummyShapes.push_back(shape);
    }
    for (const MemoElement& memo : element.memos)
        AddMemo(memo.text, vec2(memo.x, memo.y));

    const ArrangementElement& from = instance.arrangement;
    ImportedArrangement imported;
    imported.name = from.name;
    imported.type = from.type;
    imported.upDownReverse = from.upDownReverse;
    imported.leftRightReverse = from.leftRightReverse;
    imported.offsetX = from.positionX;
    imported.offsetY = from.positionY;
    imported.orientation = from.orientation;
    imported.offset = from.offset;
    arrangement.AssignFromImport(imported);

    for (const LinkMarkElement& mark : element.linkMarks) {
        Line* foldLine = FindLineByGID(ToElementGID(mark.gid));
        if (foldLine != nullptr && unfold)
            unfold(*this, foldLine);
    }

    OwnedInternalShapes.assign(InternalShapes.begin(), InternalShapes.end());
    OwnedInternalShapes.owning = true;
    OwnedDummyShapes.assign(DummyShapes.begin(), DummyShapes.end());
    OwnedDummyShapes.owning = true;
    ResetVertexFlags(true);
    UpdatePinnedVertexFlags();
}

void Pattern::UpdateFromPacx(const PatternElement& element, const InstanceElement& instance, PacxUpdateHost* host,
                             bool& changed, bool keepSeams, UndoShapePointLine& outlineUndo,
                             std::vector<UndoShapePointLine>& shapeSnapshots, int size)
{
    // The records as the reader gives them: each shape updated in place takes its lines' ends itself,
    // and one new to the piece is built as opening the file builds it.
    UpdateFromInterchange(ToElementGID(instance.gid), element.boundaryShape.lines, false, false,
                          element.boundaryShape.closed, changed, outlineUndo, size);
    InternalShapes.UpdateFromInterchange(element.internalShapes, this, changed, shapeSnapshots, size);

    NotchPoints.clear();
    for (const NotchPointElement& notch : element.notchPoints)
        NotchPoints.emplace_back(notch.x, notch.y);

    for (const LinkMarkElement& mark : element.linkMarks) {
        SymmetryLine = FindLineByGID(ToElementGID(mark.gid));
        if (SymmetryLine != nullptr && host != nullptr && host->unfold)
            host->unfold(*this, SymmetryLine);
    }

    ISeamLinePairSides* sides = Services::Get<ISeamLinePairSides>();
    if (host != nullptr && keepSeams && sides != nullptr) {
        for (SeamLinePair* pair : host->seamLinePairs) {
            if (pair == nullptr)
                continue;
            for (int side = 0; side < 2; ++side) {
                SeamLine* seam = sides->GetSeamLine(*pair, side);
                if (seam == nullptr)
                    continue;
                for (Line* line : m_LineList) {
                    if (line != nullptr && line->m_LineGID.flag1)
                        RebindSeamEnds(*seam, line, nullptr);
                }
                for (Shape2D* shape : InternalShapes) {
                    if (shape == nullptr)
                        continue;
                    for (Line* line : shape->m_LineList) {
                        if (line != nullptr && line->m_LineGID.flag1)
                            RebindSeamEnds(*seam, line, shape);
                    }
                }
            }
        }
    }
    if (host != nullptr && host->removeInvalidSeamLinePairs)
        host->removeInvalidSeamLinePairs();

    const ArrangementElement& placed = instance.arrangement;
    const ArrangementLibrary* library = Services::Get<ArrangementLibrary>();
    const Arrangement* point = nullptr;
    if (placed.forceToUpdate && library != nullptr) {
        for (const Arrangement* candidate : library->Points()) {
            // The file names its point with the case the library spells it in.
            if (candidate != nullptr && candidate->name == placed.name) {
                point = candidate;
                break;
            }
        }
    }
    if (point != nullptr) {
        Arrangement fresh;
        fresh.name = point->name;
        fresh.volumeName = point->volumeName;
        const Pan* pan = library->FindPanByName(point->volumeName);
        if (pan != nullptr) {
            fresh.positionX = pan->ToPerimeterFraction(point->positionX * pan->GetPerimeter() + placed.positionX);
            // A volume without height has no axis to measure along.
            fresh.positionY =
                pan->height != 0.f ? (point->positionY * pan->height + placed.positionY) / pan->height : 0.f;
        } else {
            fresh.positionX = 0.f;
            fresh.positionY = 0.f;
        }
        fresh.offset = placed.offset;
        fresh.orientation = placed.orientation;
        fresh.arrangementType = static_cast<Arrangement::ArrangementType>(placed.type);
        fresh.upDownReverse = placed.upDownReverse;
        fresh.leftRightReverse = placed.leftRightReverse;
        // The piece's own settings first, so that the point is applied once with all of them.
        arrangement.arrangementType = fresh.arrangementType;
        arrangement.orientation = fresh.orientation;
        arrangement.upDownReverse = fresh.upDownReverse;
        arrangement.leftRightReverse = fresh.leftRightReverse;
        SetArrangementPoint(fresh);
    }

    // Who frees the shapes stays as it was: the shapes the file no longer has left the piece only and
    // are still the piece's to free (the refresh's undo puts them back), the new ones the update gave
    // the piece, and a shape drawn in the program is its drawing's undo record's until that record
    // hands it over; taking it here too freed it twice.
}

namespace detail_pattern_pacx {

// The piece of one instance when its outline passes validation; else null, the validation's own
// message and the refusal of the instance shown.
Pattern* MakePacxPiece(const PatternElement& element, const InstanceElement& instance,
                       const std::function<void(Pattern&, Line*)>& unfold)
{
    auto* pattern = new Pattern;
    pattern->BuildFromPacx(element, instance, unfold);
    // An element without outline lines has nothing to validate: it is refused like a shape that
    // fails.
    if (!pattern->m_LineList.empty() && pattern->ValidateOutline(true))
        return pattern;
    delete pattern;
    ShowMessage(
        QCoreApplication::translate("PatternList", "Failed to load. Invalid Shape. Pattern/InternalShape GID = ") +
        QString::number(instance.gid.patternGid) + QStringLiteral(" Pattern Name : ") + instance.patternName);
    return nullptr;
}

} // namespace detail_pattern_pacx

bool PatternList::PacxBringsAPiece(const PacxDocument& document, const std::function<void(Pattern&, Line*)>& unfold,
                                   QString& why)
{
    using namespace detail_pattern_pacx;
    // The pieces are made as the import makes them, and what their making says is kept: it is the
    // reason when none comes, and is said again by the import when one does.
    MessageGathering said;
    for (const PatternElement& element : document.patterns) {
        for (const InstanceElement& instance : element.instances) {
            if (Pattern* piece = MakePacxPiece(element, instance, unfold)) {
                delete piece;
                said.Drop();
                return true;
            }
        }
    }
    why = said.Joined();
    said.Drop();
    return false;
}

void PatternList::AddFromPacx(const PacxDocument& document, Transformer* editorNode,
                              const std::function<void(Pattern&, Line*)>& unfold,
                              const std::function<void(Pattern&)>& added)
{
    using namespace detail_pattern_pacx;
    for (const PatternElement& element : document.patterns) {
        for (const InstanceElement& instance : element.instances) {
            if (Pattern* pattern = MakePacxPiece(element, instance, unfold)) {
                AddPattern(pattern, editorNode);
                if (added)
                    added(*pattern);
            }
        }
    }
}

void PatternList::AddFabricsFromPacxTextures(
    const std::vector<FabricElement>& fabrics,
    const std::function<TextureFabric(const QString& imagePath, const QString& name)>& makeFabric)
{
    if (!makeFabric)
        return;
    struct Made
    {
        const FabricElement* entry;
        TextureFabric fabric;
    };
    std::vector<Made> made;
    // The texture's own turn: "Angle" is the piece's grain unless the file is this program's older
    // form, which gave the grain on the instance and the texture's turn there.
    const auto textureTurn = [](const FabricElement& entry) -> std::optional<float> {
        if (entry.textureAngle)
            return entry.textureAngle;
        if (entry.grainOnInstance)
            return entry.angle;
        return std::nullopt;
    };
    const auto sameTexture = [&](const FabricElement& a, const FabricElement& b) {
        return a.name == b.name && a.path == b.path && textureTurn(a) == textureTurn(b) && a.scaleX == b.scaleX &&
               a.scaleY == b.scaleY;
    };
    for (const FabricElement& entry : fabrics) {
        Pattern* piece = FindByGID(ToElementGID(entry.instance));
        if (piece == nullptr)
            continue;
        auto shared = std::find_if(made.begin(), made.end(),
                                   [&](const Made& earlier) { return sameTexture(*earlier.entry, entry); });
        if (shared == made.end()) {
            const TextureFabric fabric = makeFabric(entry.path, entry.name);
            if (fabric.fabric == nullptr || fabric.texture == nullptr)
                continue;
            shared = made.insert(made.end(), Made{&entry, fabric});
        }
        const TextureFabric& fabric = shared->fabric;
        // A file of another program gives the grain here alone; the texture then keeps its own.
        const bool grainHere = !entry.grainOnInstance;
        if (grainHere)
            piece->grainAngle = FabricShape2D::NormalizeAngle(entry.angle);
        piece->SetFabric(fabric.fabric);
        // The picture's own size first, then the file's, for every piece that shows it.
        piece->UpdateTextureSize(0, fabric.texture);
        Texture* face = piece->FaceTexture(0, fabric.texture->m_Type);
        if (face == nullptr)
            continue;
        // A size the file leaves out, or that no texture can have, keeps the picture's own.
        if (entry.scaleX > 0.f && entry.scaleY > 0.f) {
            face->m_Width = entry.scaleX;
            face->m_Height = entry.scaleY;
        }
        if (const std::optional<float> turn = textureTurn(entry))
            face->m_Angle = *turn;
        // The file gives where the piece's texture starts in the window; without it the texture
        // stays centred on the piece.
        if (entry.placed)
            piece->textureOrigin =
                piece->GetInverseGlobalMatrix().TransformPoint(vec2(entry.translationX, entry.translationY));
    }
}

} // namespace Velira
