#pragma once

#include "engine/core/Element.h"

namespace Velira {

// An element that may have a mirror twin (symmetric patterns, shapes, lines and points). The link
// is kept on both sides: when a.m_Twin is b, b.m_Twin is a. Twins are never selected together
// through the ordinary selection operations; SelectSelfOnly bypasses that rule.
class SymmetricElement : public Element
{
public:
    SymmetricElement() = default;
    // A copy points at the same twin; the twin keeps pointing at the original.
    SymmetricElement(const SymmetricElement& other) = default;
    SymmetricElement& operator=(const SymmetricElement&) = delete;
    ~SymmetricElement() override;

    // Links both ways. Earlier partners of either element are not unlinked: callers link elements
    // that have no twin, or detach them first.
    virtual void SetTwin(SymmetricElement* other);
    // Unlinks both ways and returns the former twin (nullptr when there was none).
    virtual SymmetricElement* DetachTwin();
    // Selects this element even when its twin is selected.
    virtual void SelectSelfOnly();

    // Refuses while the twin is selected.
    void Select() override;
    // Also deselects a selected twin; nothing when this element is not selected.
    void Deselect() override;
    // Clears this element's flag only.
    void DeselectAll() override;
    // Refuses while the twin is selected.
    void Highlight() override;

    SymmetricElement* GetTwin() const { return m_Twin; }

protected:
    bool IsTwinSelected() const { return m_Twin != nullptr && m_Twin->IsSelected(); }

    SymmetricElement* m_Twin = nullptr;
};

} // namespace Velira
