/*
 * Plays several records as one edit. Undo walks the list from the back and redo from the front, so
 * each part meets the model in the state its own change left or found. Level, marking and work
 * test are combined from the parts.
 */
#include "engine/undo/UnReMultipleOperations.h"

#include <algorithm>

namespace Velira {

UnReMultipleOperations::~UnReMultipleOperations()
{
    // The newest part first, as it may hold what an older one refers to.
    while (!m_Operations.empty())
        m_Operations.pop_back();
}

void UnReMultipleOperations::Undo(Editor2D* editor)
{
    for (auto part = m_Operations.rbegin(); part != m_Operations.rend(); ++part)
        (*part)->Undo(editor);
}

void UnReMultipleOperations::Redo(Editor2D* editor)
{
    for (const auto& part : m_Operations)
        part->Redo(editor);
}

int UnReMultipleOperations::GetSyncLevel() const
{
    int level = 0;
    for (const auto& part : m_Operations)
        level = std::max(level, part->GetSyncLevel());
    return level;
}

int UnReMultipleOperations::MarkShapesModified()
{
    // The parts' return values are dropped; with parts of levels 4 and 5 the result is 5.
    for (const auto& part : m_Operations)
        part->MarkShapesModified();
    return GetSyncLevel();
}

bool UnReMultipleOperations::ChangesWork() const
{
    return std::any_of(m_Operations.begin(), m_Operations.end(),
                       [](const std::unique_ptr<UnReFunction>& part) { return part->ChangesWork(); });
}

} // namespace Velira
