/*
 * Picking a piping strip passes the selection on to the element that the editor context finds for
 * it. Click position, double-click and modifiers play no part, and nothing is selected when no
 * element is found.
 */
#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"

namespace Velira {

void PipingPattern::PickSelect(const vec3& /*origin*/, const vec3& /*direction*/, bool /*doubleClick*/, bool /*pick3D*/,
                               Qt::KeyboardModifiers /*modifiers*/)
{
    const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    if (!vlAssert(editor != nullptr, __FILE__, __LINE__))
        return;
    if (Element* piping = editor->FindPipingOfStrip(this))
        piping->Select();
}

} // namespace Velira
