#pragma once

#include <vector>

namespace Velira {

// The texture-coordinate index lists of a mesh. When `owning` is set the lists are the mesh's
// own arrays (allocated with new[]) and are deleted with the vector; otherwise they alias the
// mesh's position list.
class ArrayVector : public std::vector<unsigned int*>
{
public:
    ArrayVector() = default;
    ~ArrayVector() { Clear(); }
    ArrayVector(const ArrayVector&) = delete;
    ArrayVector& operator=(const ArrayVector&) = delete;

    void Clear()
    {
        if (owning) {
            for (unsigned int* list : *this)
                delete[] list;
        }
        clear();
    }

    bool owning = false;
};

} // namespace Velira
