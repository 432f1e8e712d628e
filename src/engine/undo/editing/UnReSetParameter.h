#pragma once

#include "engine/core/Assert.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <QtGui/QColor>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velira {

class Element;
class PuckeringProperty;

namespace SetParameterSteps {
// What follows every application of values: the topstitch styles' previews and lines when the
// record asks for it or the elements are parts of topstitch styles.
void AfterApply(Editor2D* editor, Element* first, bool styleRefresh);
// Marks the shapes the elements belong to (by the kind of the first element) with level.
void MarkUsers(const std::vector<Element*>& elements, int level);

template <typename T>
Element* AsElement(T* element)
{
    if constexpr (std::is_base_of_v<Element, T>)
        return element;
    else if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<Element*>(element);
    else
        return nullptr;
}
} // namespace SetParameterSteps

// A property edit over every selected element (a number, flag, colour, vector or text of fabrics,
// materials, patterns, shapes, stitches, lights, cameras...). The editing code applies the new
// value to every element first, then makes the record with the values the elements had before;
// the record reads the new values itself, so a setter that clamps keeps its clamped value on redo.
// Undo applies the values kept for the other direction and exchanges the two lists, so redo runs
// the same body. The level is the change's synchronisation level and the modification level of the
// shapes the elements belong to. The elements are not owned; the list is never empty.
template <typename T, typename V>
class UnReSetParameter : public UnReFunctionCloth
{
public:
    using Getter = std::function<V(const T&)>;
    using Setter = std::function<void(T&, V)>;

    UnReSetParameter(Editor2D* editor, std::vector<T*> elements, std::vector<V> values, Getter getter, Setter setter,
                     int level)
        : UnReFunctionCloth(editor), m_Getter(std::move(getter)), m_Setter(std::move(setter)),
          m_Elements(std::move(elements)), m_ValuesToApply(std::move(values)), m_Level(level)
    {
        m_RefreshMeasures = true;
        vlAssert(!m_Elements.empty() && m_Elements.front() != nullptr, __FILE__, __LINE__);
        vlAssert(m_ValuesToApply.size() == m_Elements.size(), __FILE__, __LINE__);
        for (T* element : m_Elements)
            m_ValuesToKeep.push_back(m_Getter(*element));
    }
    // With the element class's own getter and setter.
    template <typename G, typename S>
    UnReSetParameter(Editor2D* editor, std::vector<T*> elements, std::vector<V> values, G (T::*getter)() const,
                     void (T::*setter)(S), int level)
        : UnReSetParameter(
              editor, std::move(elements), std::move(values), [getter](const T& e) { return V((e.*getter)()); },
              [setter](T& e, V value) { (e.*setter)(value); }, level)
    {}

    void Undo(Editor2D* editor) override
    {
        if (!vlAssert(!m_Elements.empty() && m_Elements.front() != nullptr, __FILE__, __LINE__))
            return;
        for (std::size_t i = 0; i < m_Elements.size() && i < m_ValuesToApply.size(); ++i)
            m_Setter(*m_Elements[i], m_ValuesToApply[i]);
        std::swap(m_ValuesToApply, m_ValuesToKeep);
        SetParameterSteps::AfterApply(editor, SetParameterSteps::AsElement(m_Elements.front()), m_StyleRefresh);
    }
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override { return m_Level; }
    int MarkShapesModified() override
    {
        if (!vlAssert(!m_Elements.empty() && m_Elements.front() != nullptr, __FILE__, __LINE__))
            return m_Level;
        if (m_Level == 0)
            return 0;
        std::vector<Element*> elements;
        for (T* element : m_Elements)
            elements.push_back(SetParameterSteps::AsElement(element));
        SetParameterSteps::MarkUsers(elements, m_Level);
        return m_Level;
    }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    const std::vector<T*>& GetElements() const { return m_Elements; }
    // After the edit: the values undo applies; after an undo: the values redo applies.
    const std::vector<V>& GetValuesToApply() const { return m_ValuesToApply; }

    // Set by the property controls whose edits change topstitch styles.
    bool m_StyleRefresh = false;

private:
    Getter m_Getter;
    Setter m_Setter;
    std::vector<T*> m_Elements;
    std::vector<V> m_ValuesToApply;
    std::vector<V> m_ValuesToKeep;
    int m_Level = 0;
};

// An edit of whole puckering properties (a new puckering texture, a change on the puckering page).
// A puckering owns its face material, so the record keeps complete copies of the properties, made
// with their copy constructor and written back with CopyFrom. The level is always 4: the bands that
// lay the puckering along their lines are re-meshed. The targets are not owned; the list is never
// empty.
template <>
class UnReSetParameter<PuckeringProperty, PuckeringProperty> : public UnReFunctionCloth
{
public:
    static constexpr int kLevel = 4;

    // valuesBefore: copies of the targets from before the edit, one per target, handed over.
    UnReSetParameter(Editor2D* editor, std::vector<PuckeringProperty*> targets,
                     std::vector<std::unique_ptr<PuckeringProperty>> valuesBefore);
    ~UnReSetParameter() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override { return kLevel; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    const std::vector<PuckeringProperty*>& GetElements() const { return m_Elements; }

    bool m_StyleRefresh = false;

private:
    std::vector<PuckeringProperty*> m_Elements;
    std::vector<std::unique_ptr<PuckeringProperty>> m_ValuesToApply;
    std::vector<std::unique_ptr<PuckeringProperty>> m_ValuesToKeep;
};

} // namespace Velira
