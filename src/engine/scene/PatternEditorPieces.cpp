/*
 * Fetches the editor's pieces afresh on each call through whichever source is registered with
 * Services.
 */
#include "engine/scene/PatternEditorPieces.h"
#include "engine/core/Services.h"

namespace Velira {

std::vector<Transformer*> PatternEditorPieces::Current()
{
    std::vector<Transformer*> pieces;
    if (const PatternEditorPieces* source = Services::Get<PatternEditorPieces>())
        source->Collect(pieces);
    return pieces;
}

} // namespace Velira
