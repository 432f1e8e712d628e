#pragma once

#include <QtCore/QString>
#include <cstdint>
#include <vector>

namespace Velira {

// One entry of the menu offered when several seam lines lie under the cursor: the pair's name and
// the seam line's colour as 0-255 components (alpha 178), for an 8 x 8 swatch.
struct SeamLineChoice
{
    QString text;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 178;
};

// The choice menu of seam-line picking. The 2D window (UI) implements it and registers itself; the
// seam list only asks. Without a registered chooser the menu counts as dismissed.
class ISeamLineChooser
{
public:
    virtual ~ISeamLineChooser() = default;

    // Shows the entries at the screen position and gives the index of the entry chosen, or -1
    // when the menu was dismissed.
    virtual int Choose(const std::vector<SeamLineChoice>& entries, int screenX, int screenY) = 0;
};

} // namespace Velira
