#pragma once

#include <vector>

namespace Velira {

class ButtonHeadStyle;
class ButtonHoleStyle;

// Where the element library keeps the button style state the style undo records put back: the
// shown lists, the default styles and the master lists (not owned; the library lives longer than
// every record).
struct ButtonStyleListLinks
{
    std::vector<ButtonHeadStyle*>* shownButtonStyles = nullptr;
    std::vector<ButtonHoleStyle*>* shownButtonHoleStyles = nullptr;
    ButtonHeadStyle** defaultButtonStyle = nullptr;
    ButtonHoleStyle** defaultButtonHoleStyle = nullptr;
    const std::vector<ButtonHeadStyle*>* masterButtonStyles = nullptr;
    const std::vector<ButtonHoleStyle*>* masterButtonHoleStyles = nullptr;
};

} // namespace Velira
