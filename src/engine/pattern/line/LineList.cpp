#include "engine/pattern/line/LineList.h"

#include "engine/core/Assert.h"

#include <algorithm>

namespace Velira {

bool LineList::IsClosed() const
{
    return !empty() && front()->m_StartPoint == back()->m_EndPoint;
}

void LineList::RebuildAllPoints()
{
    for (Line* line : *this)
        line->RebuildPoints();
}

void LineList::UpdateParameters(const Matrix3& transform)
{
    std::vector<float> lengths;
    lengths.reserve(size());
    outlineLength = 0.f;
    for (Line* line : *this) {
        line->UpdateSampleParameters(transform);
        lengths.push_back(line->GetLength(transform));
        outlineLength += lengths.back();
    }
    float sum = 0.f;
    for (std::size_t i = 0; i < size(); ++i) {
        Line* line = (*this)[i];
        line->m_OutlineStart = outlineLength > 0.f ? sum / outlineLength : 0.f;
        sum += lengths[i];
        line->m_OutlineEnd = outlineLength > 0.f ? std::min(sum / outlineLength, 1.f) : 0.f;
    }
    if (!empty())
        back()->m_OutlineEnd = 1.f;
}

void LineList::RenumberLines()
{
    for (std::size_t i = 0; i < size(); ++i)
        (*this)[i]->m_Index = static_cast<qint32>(i);
}

Line* LineList::FindLineAt(float x, float& localPosition) const
{
    x = std::clamp(x, 0.f, 1.f);
    for (Line* line : *this) {
        if (line->m_OutlineStart <= x && x <= line->m_OutlineEnd) {
            localPosition = line->FromOutlineParameter(x);
            return line;
        }
    }
    vlAssert(false, __FILE__, __LINE__);
    return nullptr;
}

} // namespace Velira
