/*
 * Forwards both calls to the basting, which must not be null, without converting the value here.
 */
#include "ui/widgets/BastingThreadLength.h"

#include "engine/pattern/line/Basting.h"

float GetBastingThreadLength(const Velira::Basting* basting)
{
    return basting->GetThreadLength();
}

void SetBastingThreadLength(Velira::Basting* basting, float value)
{
    basting->SetThreadLength(value);
}
