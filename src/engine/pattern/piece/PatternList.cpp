#include "engine/pattern/piece/PatternList.h"
#include "engine/core/Services.h"

#include "engine/material/Fabric.h"
#include "engine/pattern/piece/IPatternItems.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <GL/glew.h>

#include <algorithm>

namespace Velira {

namespace detail_pattern_list {

// The application mode in which the pieces are laid onto their fabric.
constexpr int kPlacementOnFabricMode = 3;
// Pick filter of the pattern pick test.
constexpr int kPatternPickFilter = 16;

// After a move: the line samples, the outline positions under the global matrix and the bounds.
void RefreshAfterMove(Pattern& pattern)
{
    for (Line* line : pattern.m_LineList)
        line->RebuildPoints();
    pattern.m_LineList.UpdateParameters(pattern.GetGlobalMatrix());
    pattern.UpdateBounds();
}

} // namespace detail_pattern_list

void PatternList::AddPattern(Pattern* pattern, Transformer* editorNode)
{
    if (pattern == nullptr)
        return;
    push_back(pattern);
    if (IPatternLibrary* library = Services::Get<IPatternLibrary>())
        library->AddFabricShape(pattern);
    ++pattern->referCount;
    if (editorNode != nullptr)
        editorNode->AddChild(pattern);
}

void PatternList::UpdatePatternIndices()
{
    for (std::size_t i = 0; i < size(); ++i) {
        if ((*this)[i] != nullptr)
            (*this)[i]->patternIndex = static_cast<qint32>(i);
    }
}

qint32 PatternList::LookupIndex(const IndexKey& key) const
{
    const auto it = vertexIndexMap.find(key);
    return it == vertexIndexMap.end() ? -1 : it->second;
}

qint32 PatternList::LookupTriangleIndex(const IndexKey& key) const
{
    const auto it = triangleIndexMap.find(key);
    return it == triangleIndexMap.end() ? -1 : it->second;
}

bool PatternList::AddTriangleIndex(const IndexKey& key, qint32 solverTriangle)
{
    if (key.first >= 0 && static_cast<std::size_t>(key.first) < size()) {
        const Pattern* pattern = (*this)[static_cast<std::size_t>(key.first)];
        if (pattern != nullptr && pattern->IsTriangleCollapsed(key.second))
            return false;
    }
    return triangleIndexMap.emplace(key, solverTriangle).second;
}

bool PatternList::ContainsPrintTexture(const FabricShape2D* graphic) const
{
    if (graphic == nullptr)
        return false;
    return std::any_of(begin(), end(), [graphic](const Pattern* pattern) {
        return pattern != nullptr && pattern->PrintTextures.Contains(graphic);
    });
}

Pattern* PatternList::FindByGID(const ElementGID& wanted) const
{
    for (Pattern* pattern : *this) {
        if (pattern == nullptr)
            continue;
        const ElementGID own = pattern->GetGID();
        if (own.patternGID == wanted.patternGID && own.shapeGID == wanted.shapeGID && own.flag1 == wanted.flag1)
            return pattern;
    }
    return nullptr;
}

bool PatternList::HasLineGIDs() const
{
    for (const Pattern* pattern : *this) {
        if (pattern == nullptr)
            continue;
        for (const Line* line : pattern->m_LineList) {
            if (line->m_LineGID.patternGID != 0 || line->m_LineGID.shapeGID != 0)
                return true;
        }
    }
    return false;
}

Pattern* PatternList::PickPattern(const vec2& point, float tolerance, Camera* camera) const
{
    for (Pattern* pattern : *this) {
        if (pattern != nullptr &&
            pattern->PickFirst(point, tolerance, true, detail_pattern_list::kPatternPickFilter, camera) != nullptr)
            return pattern;
    }
    return nullptr;
}

void PatternList::DeleteSelected(std::vector<Pattern*>* removed)
{
    std::vector<Pattern*> removal;
    for (Pattern* pattern : *this) {
        if (pattern == nullptr)
            continue;
        const bool taken = pattern->IsWhollySelected(false) ||
                           (pattern->HasSelectedPointOrLine() && pattern->IsDegenerateAfterDelete());
        if (!taken)
            continue;
        if (!pattern->m_IsLocked)
            removal.push_back(pattern);
        auto* twin = dynamic_cast<Pattern*>(pattern->GetTwin());
        if (twin != nullptr && !twin->m_IsLocked)
            removal.push_back(twin);
    }
    for (Pattern* pattern : removal) {
        const auto it = std::find(begin(), end(), pattern);
        // A twin that was selected too is listed twice.
        if (it == end())
            continue;
        pattern->DetachFromParent();
        erase(it);
        if (removed != nullptr)
            removed->push_back(pattern);
    }
}

void PatternList::ApplySize(int sizeIndex)
{
    for (Pattern* pattern : *this) {
        if (pattern == nullptr)
            continue;
        pattern->SelectGradedSize(sizeIndex);
        for (Shape2D* shape : pattern->InternalShapes)
            shape->SelectGradedSize(sizeIndex);
        for (DummyShape2D* shape : pattern->DummyShapes)
            shape->SelectGradedSize(sizeIndex);
    }
}

bool PatternList::AreMostlyOverlapping() const
{
    const double enough = 0.7 * static_cast<double>(size());
    // Pieces that lie inside one another or on top of each other crowd the sheet as much as pieces
    // whose outlines cross: the pieces' boxes decide.
    const auto boxesOverlap = [](const Pattern& a, const Pattern& b) {
        const BoundingRectangle& p = a.m_BoundingRectangle;
        const BoundingRectangle& q = b.m_BoundingRectangle;
        return p.m_Min.x <= q.m_Max.x && q.m_Min.x <= p.m_Max.x && p.m_Min.y <= q.m_Max.y && q.m_Min.y <= p.m_Max.y;
    };
    int crossing = 0;
    for (std::size_t j = 0; j < size(); ++j) {
        for (std::size_t k = j + 1; k < size(); ++k) {
            const Pattern* a = (*this)[j];
            const Pattern* b = (*this)[k];
            if (a == nullptr || b == nullptr || !boxesOverlap(*a, *b))
                continue;
            if (++crossing >= enough)
                return true;
        }
    }
    return false;
}

void PatternList::ArrangeInRows(int start, int rowLength)
{
    using detail_pattern_list::RefreshAfterMove;
    const auto first = static_cast<std::size_t>(std::max(start, 0));
    if (first >= size())
        return;
    for (std::size_t i = first; i < size(); ++i)
        (*this)[i]->Select();
    for (std::size_t i = first; i < size(); ++i) {
        Pattern* pattern = (*this)[i];
        pattern->UpdateBounds();
        pattern->Translate2D(-pattern->m_BoundingRectangle.GetCentre(), false);
        RefreshAfterMove(*pattern);
    }
    vec2 offset;
    for (std::size_t j = first + 1; j < size(); ++j) {
        Pattern* pattern = (*this)[j];
        const BoundingRectangle& box = pattern->m_BoundingRectangle;
        const BoundingRectangle& previous = (*this)[j - 1]->m_BoundingRectangle;
        if (rowLength > 0 && j % static_cast<std::size_t>(rowLength) == 0) {
            offset = vec2(0.f, box.m_Min.y - box.m_Max.y + previous.m_Min.y);
        } else {
            offset.x = (box.m_Min.x - box.m_Max.x) * 0.5f + previous.m_Min.x;
        }
        pattern->Translate2D(offset, false);
        RefreshAfterMove(*pattern);
    }
    for (std::size_t i = first; i < size(); ++i)
        (*this)[i]->Deselect();
}

void PatternList::Draw2D(int displayFlags, bool showSync, int drawMode, bool outlineFirst, Camera* camera)
{
    if (IPatternHost::Get().GetApplicationMode() != detail_pattern_list::kPlacementOnFabricMode) {
        for (Pattern* pattern : *this) {
            if (pattern != nullptr)
                pattern->DrawSymmetryLink({0.353f, 0.667f, 1.f, 0.2f}, {0.f, 0.f, 1.f, 0.1f});
        }
    }
    for (Pattern* pattern : *this) {
        if (pattern != nullptr && !pattern->IsSpecialPattern() && !pattern->IsButtonHead())
            pattern->Draw2D(displayFlags, showSync, drawMode, outlineFirst, camera);
    }
    // Buttons lie on top of the other pieces.
    for (Pattern* pattern : *this) {
        if (pattern != nullptr && pattern->IsButtonHead())
            pattern->Draw2D(displayFlags, showSync, drawMode, outlineFirst, camera);
    }
    DrawButtonHoles2D(drawMode);
}

void PatternList::DrawButtonHoles2D(int drawMode)
{
    IPatternItems* items = Services::Get<IPatternItems>();
    if (items == nullptr)
        return;
    std::vector<FabricShape2D*> buttonHoles;
    for (Pattern* pattern : *this) {
        if (pattern == nullptr)
            continue;
        for (FabricShape2D* graphic : pattern->PrintTextures) {
            // Buttonholes are the graphics that stay above the others.
            if (graphic != nullptr && graphic->StaysAboveGraphics())
                buttonHoles.push_back(graphic);
        }
    }
    if (buttonHoles.empty())
        return;
    glPushAttrib(GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    for (FabricShape2D* buttonHole : buttonHoles)
        items->DrawButtonHole2D(*buttonHole, drawMode);
    glPopAttrib();
}

void PatternList::Paint(QPainter& painter, bool first, bool second, int /*unused*/, int drawMode)
{
    for (Pattern* pattern : *this) {
        if (pattern != nullptr)
            pattern->DrawWithPainter(painter, first, second, true, drawMode);
    }
}

void PatternList::CollectTextures(std::set<Image*>& images) const
{
    const auto collect = [&images](const FabricShape2D& shape) {
        if (!shape.hasNoFabric && shape.fabric != nullptr)
            shape.fabric->CollectTextures(images);
    };
    for (const Pattern* pattern : *this) {
        if (pattern == nullptr)
            continue;
        collect(*pattern);
        for (const FabricShape2D* graphic : pattern->PrintTextures) {
            if (graphic != nullptr)
                collect(*graphic);
        }
    }
}

} // namespace Velira
