// Copy and paste in the pattern window: the copy fills the paste buffer with independent copies of
// the selected patterns, internal shapes and graphics and of the seams and sub-layer records among
// them; the paste commands put the editor into PastePlacement, where the copies follow the cursor
// until a click places them as one undo step.
#include "engine/avatar/Avatar.h"
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/material/Fabric.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/shape/SymmetricPairList.h"
#include "engine/scene/Transformer3D.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <cfloat>

namespace Velira {

namespace detail_editor_paste {

// The stem of a name and its trailing number (-1 without one).
void SplitName(const QString& name, QString& stem, int& number)
{
    // "Body12" is cut at 4 into "Body" and 12; "Body" is cut at its end, so the tail is empty and
    // the number is -1.
    const int start = PatternEditor::TrailingNumberStart(name);
    stem = name.left(start);
    bool ok = false;
    const int value = name.mid(start).toInt(&ok);
    // A run of digits too long for an int leaves ok false: the name then counts as unnumbered,
    // though its stem still ends before the digits.
    number = start < name.size() && ok ? value : -1;
}

void CollectNodeNames(const Transformer* node, QStringList& names)
{
    if (node == nullptr)
        return;
    names.push_back(node->GetName());
    for (const Transformer* child : node->children)
        CollectNodeNames(child, names);
}

// The centre of the union of the shapes' cached bounds; (0, 0) for none.
template <typename List>
vec2 CentreOf(const List& shapes)
{
    // The limits start inverted so that the first box replaces both. Boxes (0, 0)-(10, 4) and (20,
    // -2)-(30, 6) give least (0, -2) and most (30, 6), so the centre is (15, 2).
    vec2 least(FLT_MAX, FLT_MAX);
    vec2 most(-FLT_MAX, -FLT_MAX);
    bool any = false;
    for (const Shape2D* shape : shapes) {
        if (shape == nullptr)
            continue;
        const BoundingRectangle& box = shape->m_BoundingRectangle;
        least = vec2(std::min(least.x, box.m_Min.x), std::min(least.y, box.m_Min.y));
        most = vec2(std::max(most.x, box.m_Max.x), std::max(most.y, box.m_Max.y));
        any = true;
    }
    return any ? (least + most) * 0.5f : vec2(0.f, 0.f);
}

const char* const kClickInsidePattern = QT_TRANSLATE_NOOP("PatternEditor", "Please click inside a pattern.");

} // namespace detail_editor_paste

using namespace detail_editor_paste;

// ---- Names ----------------------------------------------------------------------------------------

int PatternEditor::TrailingNumberStart(const QString& text)
{
    // Walks back to the last character that is not an ASCII digit. A text of digits alone and an
    // empty one both give 0, which SplitName turns into an empty stem.
    for (int i = static_cast<int>(text.size()) - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return i + 1;
    }
    return 0;
}

// Gathers the names in use, keeps those with the proposed stem, with or without an underscore
// after it, and goes on from the highest number. The proposed number itself plays no part:
// "Pocket7" becomes "Pocket_1" when nothing shares its stem.
QString PatternEditor::MakeUniqueName(const QString& proposed, const QStringList& extra) const
{
    QString stem;
    int ownNumber = -1;
    SplitName(proposed, stem, ownNumber);
    QStringList existing;
    for (const Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        existing.push_back(pattern->GetName());
        for (const Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr)
                existing.push_back(shape->GetName());
        }
        for (const FabricShape2D* graphic : pattern->PrintTextures) {
            if (graphic != nullptr)
                existing.push_back(graphic->GetName());
        }
    }
    CollectNodeNames(Avatar::Instance().GetAvatarNode(), existing);
    // Names handed out earlier in the running paste are not in the editor's lists yet, so the
    // caller passes them in; without them two pieces of one paste could get the same name.
    existing.append(extra);

    int plainMax = -1;
    int anyMax = -1;
    bool anyMatch = false;
    bool underscoreMatch = false;
    for (const QString& name : existing) {
        QString otherStem;
        int number = -1;
        SplitName(name, otherStem, number);
        if (otherStem == stem) {
            plainMax = std::max(plainMax, number);
        } else if (otherStem == stem + QLatin1Char('_')) {
            underscoreMatch = true;
        } else {
            continue;
        }
        anyMax = std::max(anyMax, number);
        anyMatch = true;
    }
    // "Sleeve" beside an existing "Sleeve" finds no number to go on from and becomes "Sleeve_1".
    // The next one meets "Sleeve_1" too: anyMax is 1, the suffix 2, and the stem gains its
    // underscore below, giving "Sleeve_2".
    QString suffix = anyMatch && anyMax != -1 ? QString::number(anyMax + 1) : QStringLiteral("_1");
    // Numbers directly after the stem win over underscored ones: with "Sleeve3" and "Sleeve_7"
    // present the result is "Sleeve4".
    if (plainMax != -1)
        suffix = QString::number(plainMax + 1);
    else if (underscoreMatch)
        stem += QLatin1Char('_');
    return stem + suffix;
}

// ---- The paste buffer -----------------------------------------------------------------------------

void PatternEditor::ClearPasteBuffer()
{
    m_PastePatterns.DeleteAll();
    m_PasteShapes.Clear(true);
    m_PastePrintTextures.Clear(true);
    for (SeamLinePair* pair : m_PasteSeamLinePairs)
        delete pair;
    m_PasteSeamLinePairs.clear();
    // These two may point at a pair or line of the list just emptied, so they must not outlast the
    // deleted pairs.
    m_PasteSeamLinePairs.pickedPair = nullptr;
    m_PasteSeamLinePairs.pickedLine = nullptr;
    m_PasteSubLayers.clear();
    m_PasteStackPos = -1;
}

bool PatternEditor::IsPasteBufferEmpty() const
{
    return m_PastePatterns.empty() && m_PasteShapes.empty() && m_PastePrintTextures.empty();
}

// Graphics, whole patterns and single internal shapes can all end up in the buffer together, but
// PlacePaste places just the first non-empty kind: patterns, then shapes, then graphics.
void PatternEditor::CopySelection()
{
    ClearPasteBuffer();
    m_PasteStackPos = curStackPos;

    std::vector<Pattern*> whole;
    std::vector<PrintTexture*> graphics;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr || pattern->IsCurved())
            continue;
        if (pattern->IsWhollySelected(true))
            whole.push_back(pattern);
        for (FabricShape2D* item : pattern->PrintTextures) {
            // Buttonholes are graphics too, but they are placed with the button tools, not pasted.
            if (auto* graphic = dynamic_cast<PrintTexture*>(item);
                graphic != nullptr && !graphic->StaysAboveGraphics() && graphic->IsSelected())
                graphics.push_back(graphic);
        }
    }

    for (PrintTexture* graphic : graphics) {
        Pattern* on = graphic->GetPattern();
        if (!vlAssert(on != nullptr))
            continue;
        auto* copy = new PrintTexture(*graphic, Matrix3::Identity());
        // The copy stands alone in the global frame: its matrix is the graphic's global one, which
        // the pattern's matrix must not map a second time (as it would through the pattern as parent).
        copy->parent = nullptr;
        copy->m_Matrix = graphic->GetGlobalMatrix();
        // It keeps pointing at the pattern it was copied from.
        copy->m_Pattern = on;
        copy->RefreshGeometry(false);
        m_PastePrintTextures.push_back(copy);
    }

    for (Pattern* pattern : whole)
        m_PastePatterns.push_back(
            new Pattern(*pattern, false, vec2(0.f, 0.f), vec2(0.f, 0.f), false, false, true, false, true));
    // The two lists run parallel: the copy of sources[i] is copies[i]. The seam and sub-layer
    // copying is handed both and relies on this order, so a pattern must not be left out of only
    // one of them.
    const std::vector<Shape2D*> sources(whole.begin(), whole.end());
    const std::vector<Shape2D*> copies(m_PastePatterns.begin(), m_PastePatterns.end());
    SeamLinePairList between;
    CollectPairsBetweenPatterns(whole, between);
    CopyPairsToShapes(sources, between, copies, m_PasteSeamLinePairs);
    std::vector<SubLayer> layers;
    CollectSubLayersBetweenShapes(sources, layers);
    CopySubLayersToShapes(sources, layers, copies, m_PasteSubLayers);

    for (Pattern* pattern : patterns) {
        if (pattern == nullptr || !pattern->IsAnySelectedInSubtree() || pattern->IsWhollySelected(false))
            continue;
        std::vector<Shape2D*> shapeSources;
        std::vector<Shape2D*> shapeCopies;
        for (Shape2D* shape : pattern->InternalShapes) {
            if (shape == nullptr || !shape->m_LineList.AreAllSelected())
                continue;
            auto* copy = new Shape2D;
            copy->CopyFrom(*shape, false, vec2(0.f, 0.f), vec2(0.f, 0.f), nullptr, true, false);
            copy->DetachTwin();
            // The copy carries its global place in its points.
            copy->ApplyTransform(shape->GetGlobalMatrix());
            // The points now contain the transform, and the old matrix would apply it a second
            // time: a point at x = 1 under a shift of 100 is stored as 101 and must not become
            // 201.
            copy->m_Matrix = Matrix3::Identity();
            copy->RefreshGeometry(false);
            m_PasteShapes.push_back(copy);
            shapeSources.push_back(shape);
            shapeCopies.push_back(copy);
        }
        if (shapeCopies.empty())
            continue;
        SeamLinePairList onShapes;
        CollectPairsBetweenShapes(shapeSources, onShapes);
        SeamLinePairList copied;
        CopyPairsToPattern(shapeSources, onShapes, patterns.empty() ? nullptr : patterns.front(), shapeCopies, copied);
        // The pair copies belong to the buffer from here on, and ClearPasteBuffer deletes them.
        m_PasteSeamLinePairs.insert(m_PasteSeamLinePairs.end(), copied.begin(), copied.end());
    }
}

// ---- Placing the paste ----------------------------------------------------------------------------

bool PatternEditor::PastePlacementMove()
{
    // The centre comes from the same kind of item that PlacePaste will place. False means there is
    // nothing to move, and m_PasteOffset keeps its last value.
    vec2 centre;
    if (!m_PastePatterns.empty())
        centre = CentreOf(m_PastePatterns);
    else if (!m_PasteShapes.empty())
        centre = CentreOf(m_PasteShapes);
    else if (!m_PastePrintTextures.empty() && !m_SymmetricPaste)
        centre = CentreOf(m_PastePrintTextures);
    else
        return false;
    // The offset brings the centre onto the cursor: centre (10, 5) and cursor (30, 5) give (20,
    // 0). With Shift held, ConstrainDirection works the offset out from the centre instead.
    m_PasteOffset = m_ShiftHeld ? ConstrainDirection(centre) : m_CurrentPoint - centre;
    return true;
}

Pattern* PatternEditor::PasteSource(const Pattern& pasted) const
{
    // A deleted pattern lives on in its undo record, but it is gone from the garment.
    auto* source = dynamic_cast<Pattern*>(pasted.GetSourceShape());
    // Callers must handle null: a plain paste goes on without a source, a symmetric one cannot.
    return ContainsPattern(source) ? source : nullptr;
}

void PatternEditor::PastePlacementRelease()
{
    // The edit mode goes back whether or not anything was placed. The buffer is not emptied, so
    // the same copy can be pasted again.
    PlacePaste();
    SetEditMode(m_ModeBeforePaste);
}

void PatternEditor::PlacePaste()
{
    if (IsPasteBufferEmpty()) {
        ShowMessage(QCoreApplication::translate("PatternEditor", "Please copy a pattern or shape first."));
        return;
    }
    if (m_SymmetricPaste) {
        if (m_PastePatterns.empty()) {
            ShowMessage(QCoreApplication::translate("PatternEditor", "A pattern must be selected for symmetric copy."));
            return;
        }
        // The whole buffer is checked before any pattern is made. The paste will link each new
        // pattern to its source as its twin, so neither the buffered pattern nor the source may
        // have one already.
        for (Pattern* pasted : m_PastePatterns) {
            Pattern* source = PasteSource(*pasted);
            if (dynamic_cast<Pattern*>(pasted->GetTwin()) != nullptr ||
                (source != nullptr && source->GetTwin() != nullptr)) {
                ShowMessage(QCoreApplication::translate(
                    "PatternEditor",
                    "This pattern has already been symmetrized. Please remove symmetry and try again."));
                return;
            }
        }
    }
    if (!m_PastePatterns.empty()) {
        Pattern* source = PasteSource(*m_PastePatterns.front());
        if (source != nullptr && source->m_IsLocked)
            return;
        PastePatterns();
        return;
    }
    Library::GetEditorRoot().RenumberChildren();
    auto* hit =
        dynamic_cast<Shape2D*>(Library::GetEditorRoot().PickFirst(m_CurrentPoint, PickTolerance(), false, 20, camera));
    if (!m_PasteShapes.empty()) {
        auto* target = hit != nullptr ? hit->GetPattern() : nullptr;
        if (target != nullptr && !target->InternalShapes.empty() && target->InternalShapes.front() != nullptr &&
            target->InternalShapes.front()->m_IsLocked)
            return;
        if (hit == nullptr) {
            ShowMessage(QCoreApplication::translate("PatternEditor", kClickInsidePattern));
            return;
        }
        if (target != nullptr)
            PasteShapesInto(*target);
        return;
    }
    if (m_SymmetricPaste)
        return;
    if (hit == nullptr) {
        ShowMessage(QCoreApplication::translate("PatternEditor", kClickInsidePattern));
        return;
    }
    if (Pattern* target = hit->GetPattern())
        PasteGraphicsOnto(*target);
}

void PatternEditor::PastePatterns()
{
    const vec2 centre = CentreOf(m_PastePatterns);
    const bool mirror = m_MirrorPaste || m_SymmetricPaste;
    QStringList patternNames;
    QStringList shapeNames;
    ClothItems added;
    SymmetricPairList linked;
    std::vector<Pattern*> sources;
    for (Pattern* pasted : m_PastePatterns) {
        Pattern* source = PasteSource(*pasted);
        if (m_SymmetricPaste && source == nullptr) {
            ShowMessage(
                QCoreApplication::translate("PatternEditor", "The pattern must be selected for symmetric copy."));
            // A symmetric paste goes in whole or not at all. The patterns made so far have not
            // reached AddPatternsWithUndo; each gives up its twin link before it is deleted, so
            // that its source does not keep a pointer to it.
            for (Pattern* made : added.patterns) {
                made->DetachTwin();
                delete made;
            }
            return;
        }
        auto* made = new Pattern(*pasted, mirror, m_PasteOffset, centre, false, false, false, false, !m_SymmetricPaste);
        // m_SourceId is how a copy is matched to its original, as in the drag previews. The new
        // pattern is a piece in its own right, so it starts without one.
        made->m_SourceId = 0;
        if (m_SymmetricPaste) {
            made->SetTwin(source);
            linked.emplace_back(made, source);
        }
        made->SelectSelfOnly();
        // With "Front_1" and "Front_2" both in the garment and in the buffer, the first becomes
        // "Front_3"; patternNames then carries that name, and the second becomes "Front_4".
        made->name = MakeUniqueName(pasted->GetName(), patternNames + shapeNames);
        patternNames.push_back(made->name);
        for (Shape2D* shape : made->InternalShapes) {
            if (shape == nullptr)
                continue;
            shape->name = MakeUniqueName(shape->GetName(), patternNames + shapeNames);
            shapeNames.push_back(shape->name);
        }
        ++made->referCount;
        added.patterns.push_back(made);
        sources.push_back(source);
    }
    if (!vlAssert(sources.size() == added.patterns.size()))
        return;

    // Twins among the copied patterns become twins among the new ones.
    if (!m_SymmetricPaste) {
        // Works on sources, which has the order of added.patterns. A twin pair is met from both
        // sides, and j <= i drops the second meeting: for sources A, B, A' the pair is linked at i
        // = 0, j = 2 and skipped at i = 2, j = 0.
        for (std::size_t i = 0; i < sources.size(); ++i) {
            const Pattern* twin = sources[i] != nullptr ? dynamic_cast<const Pattern*>(sources[i]->GetTwin()) : nullptr;
            const auto j = static_cast<std::size_t>(std::find(sources.begin(), sources.end(), twin) - sources.begin());
            // A null twin has to be ruled out although find has run, because a deleted source is a
            // null entry that it would match. A twin outside the buffer gives j equal to the size,
            // and the new pattern stays single.
            if (twin == nullptr || j >= sources.size() || j <= i)
                continue;
            const bool secondFirst = !sources[i]->IsSelected() && sources[j]->IsSelected();
            Pattern* a = added.patterns[secondFirst ? j : i];
            Pattern* b = added.patterns[secondFirst ? i : j];
            a->SetTwin(b);
            linked.emplace_back(a, b);
        }
    }

    const std::vector<Shape2D*> pasted(m_PastePatterns.begin(), m_PastePatterns.end());
    const std::vector<Shape2D*> made(added.patterns.begin(), added.patterns.end());
    CopyPairsToShapes(pasted, m_PasteSeamLinePairs, made, added.seamLinePairs);
    CopySubLayersToShapes(pasted, m_PasteSubLayers, made, added.subLayers);
    for (SeamLinePair* pair : added.seamLinePairs) {
        ++pair->referCount;
        pair->RebuildStitches();
    }
    for (Pattern* pattern : added.patterns) {
        for (ThickParametricLine* line : pattern->m_ThickLineList)
            line->UpdateRegions(0);
        for (Shape2D* shape : pattern->InternalShapes) {
            for (ThickParametricLine* line : shape->m_ThickLineList)
                line->UpdateRegions(0);
        }
    }
    // The creators' references pass to the record.
    AddPatternsWithUndo(added, FabricLibrary(), TopStitchStylePropertyLibrary(), linked, true, nullptr);
}

void PatternEditor::PasteShapesInto(Pattern& target)
{
    const vec2 centre = CentreOf(m_PasteShapes);
    // The buffered points are global: the copy is brought into the owner's frame, attached, then
    // mirrored and moved in the global frame, so that it lands where the preview showed it however
    // the owner was moved or turned.
    const auto makeFor = [this, &centre](Pattern& owner, Shape2D& pasted) {
        auto* copy = new Shape2D;
        copy->CopyFrom(pasted, false, vec2(0.f, 0.f), vec2(0.f, 0.f), &owner, false, true);
        owner.AddChild(copy);
        // Mirrored about the common centre first, then moved. With centre x = 50 and offset 20, a
        // point at 60 goes to 40 and then to 60; moved first, it would go to 80 and be mirrored to
        // 20.
        if (m_MirrorPaste)
            copy->ScaleAboutPoint(-1.f, 1.f, centre);
        copy->TranslateGlobal(m_PasteOffset);
        return copy;
    };
    // The trial: each shape on a scratch copy of the pattern, whose outline must stay valid.
    for (Shape2D* pasted : m_PasteShapes) {
        // Each shape gets a fresh trial, so it is judged without the others of the paste. All
        // trials run before the target is touched: one failure returns with nothing changed.
        Pattern trial(target, false, vec2(0.f, 0.f), vec2(0.f, 0.f), false, false, true, false, true);
        Shape2D* copy = makeFor(trial, *pasted);
        trial.OwnedInternalShapes.push_back(copy);
        trial.InternalShapes.push_back(copy);
        copy->RefreshGeometry(false);
        if (!trial.ValidateOutline(true))
            return;
    }
    QStringList names;
    std::vector<Shape2D*> made;
    for (Shape2D* pasted : m_PasteShapes) {
        Shape2D* copy = makeFor(target, *pasted);
        copy->name = MakeUniqueName(pasted->GetName(), names);
        names.push_back(copy->name);
        copy->RefreshGeometry(true);
        copy->Select();
        // It was a child of the target only so that the mirror and the move could act in the
        // global frame. AddInternalShapesWithUndo receives it detached and makes the change as an
        // undo step.
        target.RemoveChild(copy);
        made.push_back(copy);
    }
    const std::vector<Shape2D*> pasted(m_PasteShapes.begin(), m_PasteShapes.end());
    SeamLinePairList pairs;
    CopyPairsToPattern(pasted, m_PasteSeamLinePairs, &target, made, pairs);
    AddInternalShapesWithUndo(&target, made, pairs);
}

void PatternEditor::PasteGraphicsOnto(Pattern& target)
{
    const auto makeFor = [this](Pattern& pattern, PrintTexture& pasted) {
        auto* copy = new PrintTexture(pasted, Matrix3::Identity());
        // The buffered matrix is global, so the target's inverse makes it local to the target: a
        // graphic at x = 120 on a pattern shifted by 100 gets 20, and the two together give 120
        // again.
        copy->m_Matrix = pattern.GetInverseGlobalMatrix() * pasted.m_Matrix;
        // Attached first, so that the mirror and the move act in the global frame, as the preview.
        pattern.AddChild(copy);
        copy->RefreshGeometry(false);
        // Each graphic is mirrored about its own centre, unlike the shapes, which share one; a
        // group of graphics therefore keeps its arrangement.
        if (m_MirrorPaste)
            copy->Scale2D(vec2(-1.f, 1.f), copy->GetBoundsCentre(), false, false, false);
        copy->Translate2D(m_PasteOffset, false);
        return copy;
    };
    for (FabricShape2D* item : m_PastePrintTextures) {
        auto* pasted = dynamic_cast<PrintTexture*>(item);
        if (pasted == nullptr)
            continue;
        Pattern trial(target, false, vec2(0.f, 0.f), vec2(0.f, 0.f), false, false, true, false, true);
        PrintTexture* copy = makeFor(trial, *pasted);
        trial.OwnedPrintTextures.push_back(copy);
        trial.PrintTextures.push_back(copy);
        if (!trial.ValidateOutline(true))
            return;
    }
    QStringList names;
    PrintTextureList made;
    for (FabricShape2D* item : m_PastePrintTextures) {
        auto* pasted = dynamic_cast<PrintTexture*>(item);
        if (pasted == nullptr)
            continue;
        PrintTexture* copy = makeFor(target, *pasted);
        copy->name = MakeUniqueName(pasted->GetName(), names);
        names.push_back(copy->name);
        target.RemoveChild(copy);
        if (copy->fabric != nullptr)
            copy->fabric->UpdatePreview();
        made.push_back(copy);
    }
    AddPrintTexturesWithUndo(&target, made);
    if (MainFrameBase* frame = GetMainFrame())
        frame->RefreshColorwayEditor(true);
}

} // namespace Velira
