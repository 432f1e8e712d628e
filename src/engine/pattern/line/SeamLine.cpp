#include "engine/pattern/line/SeamLine.h"

#include "engine/pattern/line/IThickLineServices.h"

namespace Velira {

SeamLine::SeamLine() = default;

SeamLine::~SeamLine()
{
    if (IThickLineServices* services = IThickLineServices::Get(); services != nullptr && style != nullptr)
        services->ReleaseStyle(style);
    style = nullptr;
    m_Regions.Clear(true);
    m_DiscardedRegions.Clear(true);
    linkedObject = nullptr;
    meshPointIndexes.clear();
    segments.clear();
}

void SeamLine::Reset()
{
    ClearBands();
    Initialize(false);
    m_Kind = 4;
    isDistributed = false;
    isVirtualPair = false;
    name = QStringLiteral("Seam Allowance%1").arg(id);
}

void SeamLine::ClearBands()
{
    ThickParametricLine::ClearBands();
    seamAllowance = nullptr;
}

} // namespace Velira
