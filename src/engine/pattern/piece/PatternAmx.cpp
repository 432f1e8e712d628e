// The arrangement points an AMX file names for its placed pieces.
#include "engine/pattern/piece/PatternAmx.h"

#include "engine/core/Services.h"
#include "engine/core/interchange/AmxRecords.h"
#include "engine/pattern/line/InterchangeGid.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/scene/arrange/ArrangementLibrary.h"

namespace Velira {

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
