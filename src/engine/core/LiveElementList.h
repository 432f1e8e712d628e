#pragma once

#include <QtCore/QtGlobal>

#include <cstddef>
#include <vector>

namespace Velira {

class Element;

// Elements the model owns, held by pointer and id and read as those still alive: an element
// deleted since it was put in is left out (also when a new element took its memory), the others
// keep the order they were given in; null entries stay. The list holds no references and never
// dereferences an entry to tell whether it is alive (the id registry tells). A view that keeps the
// elements it shows from one change of the model to the next holds them so, so that what it does
// after a change that deleted some of them skips those.
//
// Reading compacts the list when elements were deleted anywhere since it last looked, which costs
// one look-up per entry; otherwise a read is a comparison. GUI thread only.
class LiveElementList
{
public:
    using const_iterator = std::vector<Element*>::const_iterator;

    LiveElementList() = default;
    // Implicit: a list of elements is put in as it is given.
    LiveElementList(const std::vector<Element*>& elements) { Assign(elements); } // NOLINT(google-explicit-constructor)
    LiveElementList& operator=(const std::vector<Element*>& elements)
    {
        Assign(elements);
        return *this;
    }
    template <typename Iterator>
    void assign(Iterator first, Iterator last)
    {
        Assign(std::vector<Element*>(first, last));
    }
    void clear() { Assign({}); }

    // The entries still alive, in the order given.
    const std::vector<Element*>& Live() const;
    // Implicit: the list reads as its live entries wherever a list of elements is read.
    operator const std::vector<Element*>&() const { return Live(); } // NOLINT(google-explicit-constructor)

    bool empty() const { return Live().empty(); }
    std::size_t size() const { return Live().size(); }
    Element* front() const { return Live().front(); }
    Element* back() const { return Live().back(); }
    Element* operator[](std::size_t index) const { return Live()[index]; }
    const_iterator begin() const { return Live().begin(); }
    const_iterator end() const { return Live().end(); }
    friend bool operator==(const LiveElementList& list, const std::vector<Element*>& elements)
    {
        return list.Live() == elements;
    }

private:
    void Assign(const std::vector<Element*>& given);

    // Parallel: each entry's id, read when it was put in.
    mutable std::vector<Element*> elements;
    mutable std::vector<quint32> ids;
    // The registry's count of deletions when the entries were last looked at.
    mutable quint64 deletionsSeen = 0;
};

} // namespace Velira
