#include "engine/scene/SymmetricElement.h"

namespace Velira {

SymmetricElement::~SymmetricElement()
{
    // A copy may point at a twin that points back at the original; only our own link is removed.
    if (m_Twin != nullptr && m_Twin->m_Twin == this)
        m_Twin->m_Twin = nullptr;
}

void SymmetricElement::SetTwin(SymmetricElement* other)
{
    m_Twin = other;
    if (other != nullptr)
        other->m_Twin = this;
}

SymmetricElement* SymmetricElement::DetachTwin()
{
    SymmetricElement* former = m_Twin;
    if (former != nullptr)
        former->m_Twin = nullptr;
    m_Twin = nullptr;
    return former;
}

void SymmetricElement::SelectSelfOnly()
{
    Element::Select();
}

void SymmetricElement::Select()
{
    if (!IsTwinSelected())
        Element::Select();
}

void SymmetricElement::Deselect()
{
    if (!IsSelected())
        return;
    Element::Deselect();
    // The twin's own Deselect finds this element no longer selected, so the recursion stops after
    // one step.
    if (IsTwinSelected())
        m_Twin->Deselect();
}

void SymmetricElement::DeselectAll()
{
    Element::Deselect();
}

void SymmetricElement::Highlight()
{
    if (!IsTwinSelected())
        Element::Highlight();
}

} // namespace Velira
