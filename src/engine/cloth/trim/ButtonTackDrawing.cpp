// The threads of buttons, buttonholes and fastened pairs over the 3D cloth. The caller saves and
// restores the GL state around them.

#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/Services.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/IPatternHost.h"

namespace Velira {

void ButtonHead::DrawTacks(const std::vector<Mesh*>& bodies) const
{
    // Hiding the buttons hides their threads with them.
    if (!AreShown() || !IsPlacementValid())
        return;
    // A button is chosen as a whole (its element) or through its points, lines or vertices.
    const bool chosen = Element::IsSelected() || IsSelected();
    const vec4 colour = chosen ? vec4(1.f, 0.f, 0.f, 1.f) : vec4(0.f, 0.f, 1.f, 1.f);
    for (std::size_t i = chosen ? 0 : 1; i < tacks.size(); ++i) {
        if (tacks[i] != nullptr)
            tacks[i]->Draw3D(colour, colour, colour, colour, 1.f, 1.f, 2.f, chosen, bodies);
    }
}

void ButtonHole::DrawTacks(const std::vector<Mesh*>& bodies) const
{
    if (!ButtonBase::IsPlacementValid())
        return;
    const bool chosen = IsSelected();
    const vec4 colour = IPatternHost::Get().GetAppearanceColor("TackLineColor");
    for (const std::unique_ptr<Tack>& tack : tacks) {
        if (tack != nullptr)
            tack->Draw3D(colour, colour, colour, colour, chosen ? 1.f : 0.5f, 1.f, 2.f, chosen, bodies);
    }
}

bool ButtonBase::AreShown()
{
    const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    return editor == nullptr || editor->AreButtonsShown();
}

void ButtonHole::DrawTacksIfShown(const std::vector<Mesh*>& bodies) const
{
    if (AreShown())
        DrawTacks(bodies);
}

void ButtonArbiter::Draw(const std::vector<Mesh*>& bodies) const
{
    if (head == nullptr || hole == nullptr || !head->IsPlacementValid() || !hole->ButtonBase::IsPlacementValid() ||
        tacks.empty() || tacks.front() == nullptr)
        return;
    vec4 colour = IPatternHost::Get().GetAppearanceColor("TackLineColor");
    colour.w = 1.f;
    tacks.front()->Draw3D(colour, colour, colour, colour, 0.5f, 1.f, 4.f, true, bodies);
}

} // namespace Velira
