#pragma once

#include "engine/core/SuperVector.h"
#include "engine/core/math/Vector.h"

namespace Velira {

class Measure;

// Kinds whose lists never own their elements, whatever they are given: measures are always owned
// elsewhere.
template <typename T>
struct ElementVectorNeverOwns
{
    static constexpr bool value = false;
};
template <>
struct ElementVectorNeverOwns<Measure>
{
    static constexpr bool value = true;
};

template <typename T>
class ElementVector;

// A SuperVector of element kinds: base of the element libraries and of the named element lists.
template <typename T>
class ElementVector<T*> : public SuperVector<T*>
{
public:
    explicit ElementVector(bool owningElements = false) requires(!ElementVectorNeverOwns<T>::value)
        : SuperVector<T*>(owningElements)
    {}
    explicit ElementVector(bool /*owningElements*/ = false) requires(ElementVectorNeverOwns<T>::value)
        : SuperVector<T*>(typename SuperVector<T*>::NeverOwning{})
    {}
    ElementVector(const ElementVector&) = default;
    ElementVector(ElementVector&&) noexcept = default;
    ElementVector& operator=(const ElementVector&) = default;
    ElementVector& operator=(ElementVector&&) noexcept = default;
    ~ElementVector() override = default;

    // Whether the element is in the vector (never for null).
    bool Contains(const T* element) const
    {
        if (element == nullptr)
            return false;
        for (const T* held : *this) {
            if (held == element)
                return true;
        }
        return false;
    }
    // The mean of the elements' positions; (0, 0, 0) for an empty vector.
    vec3 GetCentroid() const
    {
        vec3 sum;
        if (this->empty())
            return sum;
        for (const T* element : *this)
            sum += element->GetPosition();
        return sum / static_cast<float>(this->size());
    }

protected:
    using typename SuperVector<T*>::NeverOwning;
    explicit ElementVector(NeverOwning tag) : SuperVector<T*>(tag) {}
};

} // namespace Velira
