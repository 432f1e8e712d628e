#pragma once

#include "engine/core/Element.h"

namespace Velira {

class PuckeringProperty;

// Stand-in until Seam allowance property and SAP preset file: the puckering a seam-allowance band
// reads its sizes from.
class SeamAllowanceProperty : public Element
{
public:
    PuckeringProperty* m_Puckering = nullptr;
};
// ---------------------------------------------------------------------------------------------

} // namespace Velira
