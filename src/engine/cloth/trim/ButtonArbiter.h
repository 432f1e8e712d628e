#pragma once

#include "engine/seam/Basting.h"

#include <memory>
#include <vector>

namespace Velira {

class ButtonHead;
class ButtonHole;

// A fastened pair: a button held in a buttonhole by the tacks the pair owns.
class ButtonArbiter
{
public:
    ButtonArbiter() = default;
    ButtonArbiter(ButtonHead* button, ButtonHole* buttonHole) : head(button), hole(buttonHole) {}
    ButtonArbiter(const ButtonArbiter&) = delete;
    ButtonArbiter& operator=(const ButtonArbiter&) = delete;
    virtual ~ButtonArbiter() = default;

    // Deletes the pair's tacks.
    void ReleaseRecords() { tacks.clear(); }

    ButtonHead* head = nullptr; // not owned
    ButtonHole* hole = nullptr; // not owned
    std::vector<std::unique_ptr<Basting>> tacks;
};

} // namespace Velira
