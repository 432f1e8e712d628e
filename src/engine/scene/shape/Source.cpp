/*
 * Owns one float array with its element count and width, and changes the three together when the
 * data is narrowed or replaced.
 */
#include "engine/scene/shape/Source.h"

#include "engine/core/Assert.h"

namespace Velira {

Source::Source(int components, unsigned int count, float* data) : components_(components), count_(count), data_(data)
{
    vlAssert(count != 0, __FILE__, __LINE__);
}

Source::~Source() = default;

// A real conversion frees the old array, so a pointer taken earlier from GetData must be fetched
// again; an element (x, y, z) becomes (x, y).
void Source::ConvertToTwoComponents()
{
    if (!data_ || components_ == 2 || components_ <= 0)
        return;
    auto twoComponents = std::make_unique<float[]>(static_cast<size_t>(count_) * 2);
    for (unsigned int i = 0; i < count_; ++i) {
        const float* element = data_.get() + static_cast<size_t>(i) * components_;
        twoComponents[2 * i] = element[0];
        twoComponents[2 * i + 1] = components_ > 1 ? element[1] : 0.f;
    }
    data_ = std::move(twoComponents);
    components_ = 2;
}

void Source::Reset(int components, unsigned int count, float* data)
{
    components_ = components;
    count_ = count;
    data_.reset(data);
}

} // namespace Velira
