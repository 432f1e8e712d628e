#pragma once

namespace Velira {

// Base of the models placed in the scene (avatar roots and scene props); it holds nothing of its
// own.
class ModelParameter
{
public:
    virtual ~ModelParameter() = default;
};

} // namespace Velira
