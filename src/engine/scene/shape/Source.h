#pragma once

#include <memory>

namespace Velira {

// One vertex attribute array of a shape: `count` elements of `components` floats each
// (positions and normals 3, colours 4 or 3, texture coordinates 2).
class Source
{
public:
    // Takes over `data` (count x components floats, allocated with new[]). A source must hold at
    // least one element.
    Source(int components, unsigned int count, float* data);
    virtual ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    // Keeps the first two values of each element, so that the source can serve as texture
    // coordinates. A one-component source gets 0 as its second value.
    void ConvertToTwoComponents();

    // Replaces the data (count x components floats, allocated with new[]).
    void Reset(int components, unsigned int count, float* data);

    int GetComponentCount() const { return components_; }
    unsigned int GetCount() const { return count_; }
    float* GetData() const { return data_.get(); }

private:
    int components_ = 0;
    unsigned int count_ = 0;
    std::unique_ptr<float[]> data_;
};

} // namespace Velira
