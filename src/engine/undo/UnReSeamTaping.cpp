#include "engine/undo/UnReSeamTaping.h"

#include "engine/core/Assert.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/Editor2D.h"

namespace Velira {

void UnReSeamTaping::OnAfterChange(Editor2D* editor, bool undo)
{
    if (!vlAssert(editor != nullptr && editor->IsPatternEditor(), __FILE__, __LINE__) ||
        !vlAssert(m_Lines.size() == m_Added.size(), __FILE__, __LINE__))
        return;
    for (std::size_t i = 0; i < m_Lines.size(); ++i) {
        const auto& [shape, line] = m_Lines[i];
        // Undo takes added tape off and puts removed tape back; redo does the edit again.
        if (undo == m_Added[i])
            editor->RemoveSeamTaping(shape, line);
        else
            editor->AddSeamTaping(shape, line);
    }
}

int UnReSeamTaping::MarkShapesModified()
{
    for (const auto& [shape, line] : m_Lines) {
        if (shape != nullptr)
            shape->MarkModified(5);
    }
    return 5;
}

} // namespace Velira
