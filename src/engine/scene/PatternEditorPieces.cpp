#include "engine/scene/PatternEditorPieces.h"

#include <utility>

namespace Velira {

namespace detail_editor_pieces {
const PatternEditorPieces* registeredSource = nullptr;
} // namespace detail_editor_pieces

const PatternEditorPieces* PatternEditorPieces::Register(const PatternEditorPieces* source)
{
    return std::exchange(detail_editor_pieces::registeredSource, source);
}

std::vector<Transformer*> PatternEditorPieces::Current()
{
    std::vector<Transformer*> pieces;
    if (detail_editor_pieces::registeredSource != nullptr)
        detail_editor_pieces::registeredSource->Collect(pieces);
    return pieces;
}

} // namespace Velira
