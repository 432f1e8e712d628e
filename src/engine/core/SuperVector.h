#pragma once

#include <vector>

namespace Velira {

template <typename T>
class SuperVector;

// A vector of pointers that may own what it points to. An owning vector deletes its elements, front
// to back, when it is destroyed or cleared; each slot is nulled right after its element is deleted,
// so an element's destructor that looks into the same vector sees the deleted ones as null. Null
// slots are skipped. A non-owning vector only forgets its pointers, unless Clear is told to delete.
//
// Copies share the pointers and the owning flag: two owning vectors must never hold the same
// elements while both live, so copies are taken of non-owning lists.
//
// Lists of elements that are always owned elsewhere are built with the protected NeverOwning
// constructor: they never delete anything (not even through Clear(true)), and they can be declared
// while their element kind is still incomplete.
template <typename T>
class SuperVector<T*> : public std::vector<T*>
{
public:
    using Base = std::vector<T*>;

    explicit SuperVector(bool owningElements = false) : owning(owningElements), deleter(&DeleteElement) {}
    SuperVector(const SuperVector&) = default;
    SuperVector(SuperVector&&) noexcept = default;
    SuperVector& operator=(const SuperVector&) = default;
    SuperVector& operator=(SuperVector&&) noexcept = default;

    virtual ~SuperVector()
    {
        if (owning)
            DeleteElements();
    }

    // Deletes the elements when deleteElements is true or the vector is owning, then empties it.
    virtual void Clear(bool deleteElements = false)
    {
        if (deleteElements || owning)
            DeleteElements();
        Base::clear();
    }

    // Takes the first entry equal to element out of the vector (deleting the element first when the
    // vector is owning); the entries behind it keep their order. Nothing for an element it lacks.
    void Remove(T* element)
    {
        for (auto it = Base::begin(); it != Base::end(); ++it) {
            if (*it != element)
                continue;
            if (owning && deleter && element)
                deleter(element);
            Base::erase(it);
            return;
        }
    }

    // Deselects every element, in order; the elements must not be null.
    void UnselectAll()
    {
        for (T* element : *this)
            element->Deselect();
    }

    bool owning = false;

protected:
    struct NeverOwning
    {};
    explicit SuperVector(NeverOwning) : owning(false), deleter(nullptr) {}

private:
    static void DeleteElement(T* element) { delete element; }

    void DeleteElements()
    {
        if (!deleter)
            return;
        for (std::size_t i = 0; i < Base::size(); ++i) {
            T* element = (*this)[i];
            if (element) {
                deleter(element);
                (*this)[i] = nullptr;
            }
        }
    }

    void (*deleter)(T*);
};

} // namespace Velira
