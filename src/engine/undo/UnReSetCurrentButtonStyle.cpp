/*
 * Exchanges the library's current button or buttonhole style with the one kept in the record. Undo
 * and redo both go through Exchange, which swaps the two pointers in SwapCurrent and then
 * refreshes the matching style list. The constructor takes references on both styles and the
 * destructor gives them back.
 */
#include "engine/undo/UnReSetCurrentButtonStyle.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"

namespace Velira {

namespace detail_set_current_button_style {

template <typename Style>
void SwapCurrent(Style** current, ButtonStyleBase*& kept)
{
    // A null kept style passes the check and leaves no style current; a style of the other kind
    // fails it and nothing is exchanged.
    auto* typed = dynamic_cast<Style*>(kept);
    if (current == nullptr || !vlAssert(kept == nullptr || typed != nullptr, __FILE__, __LINE__))
        return;
    kept = *current;
    *current = typed;
}

} // namespace detail_set_current_button_style

UnReSetCurrentButtonStyle::UnReSetCurrentButtonStyle(Editor2D* editor, const ButtonStyleListLinks& listLinks,
                                                     ButtonStyleBase* previous, bool buttonStyle)
    : UnReFunctionCloth(editor), links(listLinks), kept(previous), isButtonStyle(buttonStyle)
{
    // The new style must already be current here, or it gets no reference.
    ButtonStyleBase* current = nullptr;
    if (isButtonStyle && links.defaultButtonStyle != nullptr)
        current = *links.defaultButtonStyle;
    else if (!isButtonStyle && links.defaultButtonHoleStyle != nullptr)
        current = *links.defaultButtonHoleStyle;
    for (ButtonStyleBase* style : {previous, current}) {
        if (style != nullptr) {
            ++style->referCount;
            held.push_back(style);
        }
    }
}

UnReSetCurrentButtonStyle::~UnReSetCurrentButtonStyle()
{
    // Goes by held, not kept, because kept names the other style after an odd number of exchanges.
    for (ButtonStyleBase* style : held)
        style->MinusRefer();
}

void UnReSetCurrentButtonStyle::Exchange()
{
    using detail_set_current_button_style::SwapCurrent;
    if (isButtonStyle)
        SwapCurrent(links.defaultButtonStyle, kept);
    else
        SwapCurrent(links.defaultButtonHoleStyle, kept);
    if (MainFrameBase* application = Services::Get<MainFrameBase>()) {
        if (isButtonStyle)
            application->RefreshButtonStyleList();
        else
            application->RefreshButtonHoleStyleList();
    }
}

} // namespace Velira
