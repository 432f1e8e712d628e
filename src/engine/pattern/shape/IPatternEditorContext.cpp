/*
 * Keeps the current editor in one global pointer that Register replaces and Get returns; it is
 * null at first and not owned.
 */
#include "engine/pattern/shape/IPatternEditorContext.h"

namespace Velira {

namespace detail_patterneditorcontext {
IPatternEditorContext* registered = nullptr;
} // namespace detail_patterneditorcontext

IPatternEditorContext* IPatternEditorContext::Get()
{
    return detail_patterneditorcontext::registered;
}

void IPatternEditorContext::Register(IPatternEditorContext* editor)
{
    detail_patterneditorcontext::registered = editor;
}

} // namespace Velira
