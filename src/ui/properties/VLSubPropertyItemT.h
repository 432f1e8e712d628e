#pragma once

#include "engine/core/Assert.h"
#include "engine/core/Element.h"
#include "engine/core/LiveElementList.h"
#include "engine/scene/SymmetricElement.h"
#include "engine/undo/editing/UnReSetParameter.h"
#include "ui/widgets/VLPropertyRowControl.h"

#include <QtCore/QString>
#include <QtGui/QColor>

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

class QObject;
class VLPropertyItem;

namespace Velira {
class Material;
class PatternList;
class StitchProperty;
class UnReFunction;
} // namespace Velira

// The binding part of every property control, beside its widget base: the elements the control
// edits, the property row that holds it, the flags that decide how it looks and whether it may be
// edited, and the shared steps of showing a value and of writing an edit back with one undo step.
//
// A control derives from its widget class first and from this class second, so that pages and rows
// find the binding from a QWidget by a dynamic cast. The bound list may mix element kinds: every
// operation picks out the elements of the control's model class itself. The elements belong to the
// model; a page binds its controls again (or hides itself) before bound elements are destroyed.
//
// Getters and setters are anything std::invoke takes with an element: pointers to member functions
// (V (T::*)() const, void (T::*)(V)) or callables of (const T&) and (T&, V).
// The accessors of a value kept per outline line: the values of a shape's selected lines, the
// value put on all of them, and one value per selected line.
template <typename T, typename V>
struct LineAccessors
{
    using Values = std::function<std::vector<V>(T&)>;
    using SetAll = std::function<void(T&, V)>;
    using PerLine = std::function<void(T&, const std::vector<V>&)>;

    Values values;
    SetAll setAll;
    PerLine perLine;
};

class VLSubPropertyItemT : public VLPropertyRowControl
{
public:
    VLSubPropertyItemT();
    virtual ~VLSubPropertyItemT();
    VLSubPropertyItemT(const VLSubPropertyItemT&) = delete;
    VLSubPropertyItemT& operator=(const VLSubPropertyItemT&) = delete;

    // A page hands its (never empty) selection to every control it registered.
    virtual void SetTargetElements(const std::vector<Velira::Element*>& /*elements*/) {}
    // For the controls that edit one value of a group of pattern pieces: the selection and the
    // group's list, read during the call only.
    virtual void SetTargetElementList(const std::vector<Velira::Element*>& /*elements*/,
                                      const Velira::PatternList* /*patterns*/)
    {}
    // The check-box controls' state.
    virtual bool IsChecked() const { return false; }

    // "color: ...;" for the caption: the error colour for editable controls whose elements differ,
    // the normal colour for other editable ones and for read-only ones that keep it, else the
    // read-only colour.
    QString GetLabelStyleSheet(bool differing) const;
    // A widget gets a fresh default palette; highlighted, its texts take highlightColor. Anything
    // that is not a widget is left alone.
    void SetLabelPalette(QObject* object, bool highlight) const;
    void SetLabelPalettes(QObject* first, QObject* second, bool highlight) const;

    // The value of every element of class T in the list, in list order; other elements are skipped.
    template <typename T, typename V, typename Getter>
    static std::vector<V> CollectValues(const std::vector<Velira::Element*>& elements, const Getter& getter);
    // True when the elements of class T hold at least two distinct values, compared exactly (no
    // tolerance for floats; texts case-sensitive).
    template <typename T, typename V, typename Getter>
    static bool HasDifferentValues(const std::vector<Velira::Element*>& elements, const Getter& getter);
    // True when the values hold at least two distinct ones.
    template <typename V>
    static bool DiffersAmong(const std::vector<V>& values);

    // The elements of class T in list order, then (with includeTwins) the twin of each of them that
    // has one. An element selected with its twin therefore appears twice; the edit path reads every
    // old value before it writes, so the repeats are harmless.
    template <typename T>
    static void CollectTargets(std::vector<Velira::Element*> elements, std::vector<T*>& targets, bool includeTwins);
    // The same, keeping oldValues parallel to targets: when old values are given there is one per
    // element of class T, then either one per twin appended (as TargetValues gives them) or none,
    // and then every twin appended takes the old value of the element it mirrors.
    template <typename T, typename V>
    static void CollectTargetsWithOldValues(std::vector<Velira::Element*> elements, std::vector<T*>& targets,
                                            std::vector<V>& oldValues, bool includeTwins);
    // The values an edit of the bound elements starts from, in the order of its targets: each bound
    // element of class T, then each twin's own (a twin placed elsewhere keeps its own value).
    template <typename T, typename V, typename Getter>
    std::vector<V> TargetValues(const Getter& getter) const
    {
        std::vector<T*> targets;
        CollectTargets(targetElements, targets, includeTwins);
        std::vector<V> values;
        values.reserve(targets.size());
        for (T* target : targets)
            values.push_back(V(std::invoke(getter, std::as_const(*target))));
        return values;
    }

    // Writes the value into every bound element of class T (and their twins with includeTwins) and
    // redraws both views. With recordUndo it first brings the stitch data that depends on the
    // edited property up to date and pushes one undo record on the pattern editor's stack, which
    // synchronises the 3D cloth at syncLevel. The value is written even when it equals the old
    // one: a control that must not record an unchanged value compares first. A value the setters
    // refuse (every element keeps its old one) is not recorded, and the control shows the kept
    // values again.
    // valuesBefore, when given, are the bound elements' values before the edit, one per bound
    // element of class T in binding order (each twin takes the value of the element it mirrors):
    // the values to record when something wrote the elements before this call.
    template <typename T, typename V, typename Getter, typename Setter>
    void ApplyToTargets(const Getter& getter, const Setter& setter, const V& value, bool recordUndo, int syncLevel,
                        const std::vector<V>* valuesBefore = nullptr);
    // The end of a slider drag: the value into every bound element of class T (and their twins),
    // recorded with the values the elements had at the press, one per bound element of class T in
    // binding order (each twin takes the value of the element it mirrors), so that the whole drag
    // is one undo step. No stitch refresh: the stitch pages' sliders record their own way.
    template <typename T, typename V, typename Getter, typename Setter>
    void ApplyValueWithOldValues(std::vector<V> oldValues, const Getter& getter, const Setter& setter, const V& value,
                                 bool recordUndo, int syncLevel);

    // ---- Per-line values: one value per selected line of each bound shape --------------------
    // The values of every bound element of class T, one run per element, concatenated in order.
    template <typename T, typename V>
    static std::vector<V> CollectLineValues(const std::vector<Velira::Element*>& elements,
                                            const LineAccessors<T, V>& accessors);
    // One vector per bound element of class T.
    template <typename T, typename V>
    static std::vector<std::vector<V>> CollectLineVectors(const std::vector<Velira::Element*>& elements,
                                                          const LineAccessors<T, V>& accessors);
    // True when the bound elements of class T give more than one distinct vector.
    template <typename T, typename V>
    static bool HasDifferentLineVectors(const std::vector<Velira::Element*>& elements,
                                        const LineAccessors<T, V>& accessors);
    // The value on every selected line of every bound element of class T and their twins; with
    // recordUndo one record that restores each element's vector through the per-line setter.
    template <typename T, typename V>
    void ApplyLineValue(const LineAccessors<T, V>& accessors, const V& value, bool recordUndo, int syncLevel);
    // The same at the end of a slider drag, with each bound element's vector from the press (its
    // twin takes a copy of it).
    template <typename T, typename V>
    void ApplyLineValueWithOldValues(std::vector<std::vector<V>> oldVectors, const LineAccessors<T, V>& accessors,
                                     const V& value, bool recordUndo, int syncLevel);

    // The material page's colour palette: the value into every material and, with recordUndo, one
    // record of level 0. No stitch refresh and no redraw: the page binds its controls and redraws
    // itself.
    template <typename V>
    static void ApplyToMaterials(const std::vector<Velira::Material*>& materials, V (*getter)(const Velira::Material&),
                                 void (*setter)(Velira::Material&, V), const V& value, bool recordUndo);

    // The bound elements: the list last given to SetTargetElements, without the elements deleted
    // since (an edit that makes the cloth anew deletes the pieces' 3D meshes, which a control bound
    // to a whole selection holds beside the pieces, and the page may stay as it is). Not owned.
    Velira::LiveElementList targetElements;
    bool editable = true;
    // A read-only control keeps the normal caption colour (display-only fields).
    bool normalColorWhenReadOnly = false;
    // A read-only control still marks bound elements that disagree with the error colour.
    bool marksDifferingWhenReadOnly = false;
    bool includeTwins = true;
    // The row stays hidden even when the control has a value to show.
    bool hideRow = false;
    // Handed to the undo records of edits: undo and redo then regenerate every topstitch style.
    bool refreshStylesOnUndo = false;
    // The colour of highlighted captions, taken from the theme once, at construction.
    QColor highlightColor;
    // The bound elements' values when a spin slider was pressed; the release records them as the
    // old values. Each press replaces them.
    std::unique_ptr<std::int32_t[]> pressValues;
    int pressValueCount = 0;

protected:
    // The steps of ApplyToTargets that do not depend on the model class.
    // Regenerates the lines of the topstitch styles that the first bound element belongs to, when it
    // is a style, a multi-stitch, a sewing-style stitch, a seam allowance or a puckering property.
    static void RefreshStitchData(const std::vector<Velira::Element*>& bound);
    static bool IsSewingStyleStitch(const Velira::Element* element);
    // The undo record of sewing-style stitch edits keeps whole stitches: a copy of the live one.
    static Velira::StitchProperty* SnapshotStitch(Velira::Element* stitch);
    // Takes the snapshots over.
    static void PushStitchRecord(const std::vector<Velira::Element*>& stitches,
                                 std::vector<Velira::StitchProperty*> snapshots, int syncLevel);
    static Velira::Editor2D* GetUndoEditor();
    template <typename T, typename V>
    static void PushLineRecord(const std::vector<T*>& targets, std::vector<std::vector<V>> oldVectors,
                               const LineAccessors<T, V>& accessors, int syncLevel);
    static void PushUndoRecord(std::unique_ptr<Velira::UnReFunction> record);
    // True when every target still holds its old value although another was asked: the setters
    // refused it (a picture that can no longer take the change tells why itself). Nothing was
    // done, so nothing is recorded.
    template <typename T, typename V, typename Getter>
    static bool SetterRefused(const std::vector<T*>& targets, const std::vector<V>& oldValues, const Getter& getter,
                              const V& asked);
    // The control shows its elements' values again, in place of the refused one it was given.
    void ShowKeptValues();

public:
    // The 2D view and, without forcing, the 3D view, when there is a main window.
    static void RedrawViews();
};

namespace VLPropertyValues {

// The order that tells values apart: exact, by the type's own less-than; colours by their
// components.
template <typename V>
struct Less
{
    bool operator()(const V& a, const V& b) const { return a < b; }
};
template <>
struct Less<QColor>
{
    bool operator()(const QColor& a, const QColor& b) const { return a.rgba64() < b.rgba64(); }
};

// Exact equality as the "same property" selection compares: NaN never matches.
template <typename V>
bool Same(const V& a, const V& b)
{
    return a == b;
}

} // namespace VLPropertyValues

// Appends the elements of class T among the list, in order: no twins, no check for repeats.
template <typename T>
void AppendElementsOfType(std::vector<T*>& out, const std::vector<Velira::Element*>& elements)
{
    for (Velira::Element* element : elements) {
        if (auto* typed = dynamic_cast<T*>(element))
            out.push_back(typed);
    }
}

// What Element::GetMaterial gives for the side on each element, in order, without null results.
void CollectElementMaterials(std::vector<Velira::Material*>& out, const std::vector<Velira::Element*>& elements,
                             int side);

// ---- Templates --------------------------------------------------------------------------------

template <typename T, typename V, typename Getter>
std::vector<V> VLSubPropertyItemT::CollectValues(const std::vector<Velira::Element*>& elements, const Getter& getter)
{
    std::vector<V> values;
    for (Velira::Element* element : elements) {
        if (const auto* typed = dynamic_cast<const T*>(element))
            values.push_back(V(std::invoke(getter, *typed)));
    }
    return values;
}

template <typename V>
bool VLSubPropertyItemT::DiffersAmong(const std::vector<V>& values)
{
    std::set<V, VLPropertyValues::Less<V>> distinct(values.begin(), values.end());
    return distinct.size() > 1;
}

template <typename T, typename V, typename Getter>
bool VLSubPropertyItemT::HasDifferentValues(const std::vector<Velira::Element*>& elements, const Getter& getter)
{
    return DiffersAmong(CollectValues<T, V>(elements, getter));
}

template <typename T>
void VLSubPropertyItemT::CollectTargets(std::vector<Velira::Element*> elements, std::vector<T*>& targets,
                                        bool includeTwins)
{
    AppendElementsOfType(targets, elements);
    if (!includeTwins)
        return;
    if constexpr (std::is_polymorphic_v<T>) {
        for (Velira::Element* element : elements) {
            auto* typed = dynamic_cast<T*>(element);
            auto* symmetric = typed != nullptr ? dynamic_cast<Velira::SymmetricElement*>(typed) : nullptr;
            if (symmetric == nullptr || symmetric->GetTwin() == nullptr)
                continue;
            auto* twin = dynamic_cast<T*>(symmetric->GetTwin());
            if (Velira::vlAssert(twin != nullptr))
                targets.push_back(twin);
        }
    }
}

template <typename T, typename V>
void VLSubPropertyItemT::CollectTargetsWithOldValues(std::vector<Velira::Element*> elements, std::vector<T*>& targets,
                                                     std::vector<V>& oldValues, bool includeTwins)
{
    const std::size_t first = targets.size();
    AppendElementsOfType(targets, elements);
    const std::size_t typedCount = targets.size() - first;
    // Old values are either none, one per element of class T (each twin then takes the one of the
    // element it mirrors) or one per target, twins included.
    const std::size_t given = oldValues.size();
    if (given != 0 && !Velira::vlAssert(given >= typedCount))
        return;
    if (includeTwins) {
        if constexpr (std::is_polymorphic_v<T>) {
            for (std::size_t i = 0; i < typedCount; ++i) {
                auto* symmetric = dynamic_cast<Velira::SymmetricElement*>(targets[first + i]);
                if (symmetric == nullptr || symmetric->GetTwin() == nullptr)
                    continue;
                auto* twin = dynamic_cast<T*>(symmetric->GetTwin());
                if (!Velira::vlAssert(twin != nullptr))
                    continue;
                targets.push_back(twin);
                if (given == typedCount)
                    oldValues.push_back(V(oldValues[i]));
            }
        }
    }
    if (given != 0)
        Velira::vlAssert(oldValues.size() == targets.size() - first);
}

template <typename T, typename V, typename Getter>
bool VLSubPropertyItemT::SetterRefused(const std::vector<T*>& targets, const std::vector<V>& oldValues,
                                       const Getter& getter, const V& asked)
{
    // Values that cannot be compared (whole property sets) are always taken as written.
    if constexpr (!std::equality_comparable<V>) {
        return false;
    } else {
        bool askedChange = false;
        for (std::size_t i = 0; i < targets.size() && i < oldValues.size(); ++i) {
            if (!VLPropertyValues::Same(V(std::invoke(getter, std::as_const(*targets[i]))), oldValues[i]))
                return false;
            askedChange = askedChange || !VLPropertyValues::Same(oldValues[i], asked);
        }
        return askedChange;
    }
}

template <typename T, typename V, typename Getter, typename Setter>
void VLSubPropertyItemT::ApplyToTargets(const Getter& getter, const Setter& setter, const V& value, bool recordUndo,
                                        int syncLevel, const std::vector<V>* valuesBefore)
{
    // A copy: a setter may make the page bind its controls again.
    const std::vector<Velira::Element*> bound = targetElements;
    std::vector<T*> targets;
    std::vector<V> oldValues;
    if (valuesBefore != nullptr) {
        oldValues = *valuesBefore;
        CollectTargetsWithOldValues(bound, targets, oldValues, includeTwins);
        if (!Velira::vlAssert(targets.size() == oldValues.size()))
            return;
    } else {
        CollectTargets(bound, targets, includeTwins);
        oldValues.reserve(targets.size());
        for (T* target : targets)
            oldValues.push_back(V(std::invoke(getter, std::as_const(*target))));
    }
    if (!Velira::vlAssert(!targets.empty()) || !Velira::vlAssert(targets.front() != nullptr))
        return;
    for (T* target : targets)
        std::invoke(setter, *target, value);
    if (recordUndo && SetterRefused(targets, oldValues, getter, value)) {
        ShowKeptValues();
        RedrawViews();
        return;
    }

    if (recordUndo && !bound.empty()) {
        RefreshStitchData(bound);
        if (IsSewingStyleStitch(bound.front())) {
            // Whole stitches: the old state of each target as a stitch of its own, then the new
            // value again on the live one.
            std::vector<Velira::Element*> live;
            std::vector<Velira::StitchProperty*> snapshots;
            for (std::size_t i = 0; i < targets.size(); ++i) {
                std::invoke(setter, *targets[i], oldValues[i]);
                live.push_back(Velira::SetParameterSteps::AsElement(targets[i]));
                snapshots.push_back(SnapshotStitch(live.back()));
            }
            for (T* target : targets)
                std::invoke(setter, *target, value);
            PushStitchRecord(live, std::move(snapshots), syncLevel);
        } else {
            auto record = std::make_unique<Velira::UnReSetParameter<T, V>>(
                GetUndoEditor(), targets, std::move(oldValues),
                [getter](const T& element) { return V(std::invoke(getter, element)); },
                [setter](T& element, V v) { std::invoke(setter, element, v); }, syncLevel);
            record->m_StyleRefresh = refreshStylesOnUndo;
            PushUndoRecord(std::move(record));
        }
    }
    RedrawViews();
}

template <typename T, typename V, typename Getter, typename Setter>
void VLSubPropertyItemT::ApplyValueWithOldValues(std::vector<V> oldValues, const Getter& getter, const Setter& setter,
                                                 const V& value, bool recordUndo, int syncLevel)
{
    const std::vector<Velira::Element*> bound = targetElements;
    std::vector<T*> targets;
    CollectTargetsWithOldValues(bound, targets, oldValues, includeTwins);
    if (!Velira::vlAssert(targets.size() == oldValues.size()) || !Velira::vlAssert(!targets.empty()) ||
        !Velira::vlAssert(targets.front() != nullptr))
        return;
    for (T* target : targets)
        std::invoke(setter, *target, value);
    if (recordUndo && SetterRefused(targets, oldValues, getter, value)) {
        ShowKeptValues();
        RedrawViews();
        return;
    }
    if (recordUndo) {
        auto record = std::make_unique<Velira::UnReSetParameter<T, V>>(
            GetUndoEditor(), targets, std::move(oldValues),
            [getter](const T& element) { return V(std::invoke(getter, element)); },
            [setter](T& element, V v) { std::invoke(setter, element, v); }, syncLevel);
        PushUndoRecord(std::move(record));
    }
    RedrawViews();
}

template <typename T, typename V>
std::vector<V> VLSubPropertyItemT::CollectLineValues(const std::vector<Velira::Element*>& elements,
                                                     const LineAccessors<T, V>& accessors)
{
    std::vector<V> values;
    for (const std::vector<V>& run : CollectLineVectors(elements, accessors))
        values.insert(values.end(), run.begin(), run.end());
    return values;
}

template <typename T, typename V>
std::vector<std::vector<V>> VLSubPropertyItemT::CollectLineVectors(const std::vector<Velira::Element*>& elements,
                                                                   const LineAccessors<T, V>& accessors)
{
    std::vector<std::vector<V>> vectors;
    if (!accessors.values)
        return vectors;
    for (Velira::Element* element : elements) {
        if (auto* typed = dynamic_cast<T*>(element))
            vectors.push_back(accessors.values(*typed));
    }
    return vectors;
}

template <typename T, typename V>
bool VLSubPropertyItemT::HasDifferentLineVectors(const std::vector<Velira::Element*>& elements,
                                                 const LineAccessors<T, V>& accessors)
{
    const std::vector<std::vector<V>> vectors = CollectLineVectors(elements, accessors);
    for (const std::vector<V>& other : vectors) {
        if (other != vectors.front())
            return true;
    }
    return false;
}

template <typename T, typename V>
void VLSubPropertyItemT::ApplyLineValue(const LineAccessors<T, V>& accessors, const V& value, bool recordUndo,
                                        int syncLevel)
{
    const std::vector<Velira::Element*> bound = targetElements;
    std::vector<T*> targets;
    CollectTargets(bound, targets, includeTwins);
    if (!Velira::vlAssert(!targets.empty()) || !Velira::vlAssert(targets.front() != nullptr))
        return;
    std::vector<std::vector<V>> oldVectors;
    for (T* target : targets)
        oldVectors.push_back(accessors.values(*target));
    for (T* target : targets)
        accessors.setAll(*target, value);
    if (recordUndo)
        PushLineRecord(targets, std::move(oldVectors), accessors, syncLevel);
    RedrawViews();
}

template <typename T, typename V>
void VLSubPropertyItemT::ApplyLineValueWithOldValues(std::vector<std::vector<V>> oldVectors,
                                                     const LineAccessors<T, V>& accessors, const V& value,
                                                     bool recordUndo, int syncLevel)
{
    const std::vector<Velira::Element*> bound = targetElements;
    std::vector<T*> targets;
    CollectTargetsWithOldValues(bound, targets, oldVectors, includeTwins);
    if (!Velira::vlAssert(targets.size() == oldVectors.size()) || !Velira::vlAssert(!targets.empty()) ||
        !Velira::vlAssert(targets.front() != nullptr))
        return;
    for (T* target : targets)
        accessors.setAll(*target, value);
    if (recordUndo)
        PushLineRecord(targets, std::move(oldVectors), accessors, syncLevel);
    RedrawViews();
}

template <typename T, typename V>
void VLSubPropertyItemT::PushLineRecord(const std::vector<T*>& targets, std::vector<std::vector<V>> oldVectors,
                                        const LineAccessors<T, V>& accessors, int syncLevel)
{
    const auto values = accessors.values;
    const auto perLine = accessors.perLine;
    PushUndoRecord(std::make_unique<Velira::UnReSetParameter<T, std::vector<V>>>(
        GetUndoEditor(), targets, std::move(oldVectors),
        // The getters read the shape's selection; they change nothing.
        [values](const T& element) { return values(const_cast<T&>(element)); },
        [perLine](T& element, std::vector<V> vector) { perLine(element, vector); }, syncLevel));
}

template <typename V>
void VLSubPropertyItemT::ApplyToMaterials(const std::vector<Velira::Material*>& materials,
                                          V (*getter)(const Velira::Material&), void (*setter)(Velira::Material&, V),
                                          const V& value, bool recordUndo)
{
    if (!Velira::vlAssert(!materials.empty()) || !Velira::vlAssert(materials.front() != nullptr))
        return;
    std::vector<V> oldValues;
    for (Velira::Material* material : materials)
        oldValues.push_back(getter(*material));
    for (Velira::Material* material : materials)
        setter(*material, value);
    if (recordUndo) {
        PushUndoRecord(std::make_unique<Velira::UnReSetParameter<Velira::Material, V>>(
            GetUndoEditor(), materials, std::move(oldValues), getter, setter, 0));
    }
}
