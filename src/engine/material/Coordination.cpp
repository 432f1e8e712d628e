/*
 * Builds, copies and selects one colorway. Its position is fixed at construction from the
 * library's list, and Select passes that position to the library, so a colorway must be built
 * before it is added for the index to be its own.
 */
#include "engine/material/Coordination.h"

#include "engine/material/ColorWay.h"
#include "engine/material/IMaterialLibrary.h"

namespace Velira {

// With two colorways in the list the new one gets index 2, the place it takes when appended.
Coordination::Coordination(const QString& colorwayName, const QImage& image,
                           const std::vector<Material2D*>& fabricMaterials,
                           const std::vector<Material2D*>& printMaterials,
                           const std::vector<Material2D*>& buttonMaterials,
                           const std::vector<Material2D*>& buttonHoleMaterials,
                           const std::vector<Material2D*>& stitchMaterials)
    : m_FabricMaterials(fabricMaterials), m_PrintMaterials(printMaterials), m_ButtonMaterials(buttonMaterials),
      m_ButtonHoleMaterials(buttonHoleMaterials), m_StitchMaterials(stitchMaterials), m_Name(colorwayName),
      m_Index(qint32(IMaterialLibrary::Get().GetColorways().m_Coordinations.size())), m_Image(image)
{}

// A copy points to the same face sets and keeps the source's m_Index rather than taking a new one,
// so selecting the copy makes the same position current.
Coordination::Coordination(const Coordination& other)
    : Element(other), m_FabricMaterials(other.m_FabricMaterials), m_PrintMaterials(other.m_PrintMaterials),
      m_ButtonMaterials(other.m_ButtonMaterials), m_ButtonHoleMaterials(other.m_ButtonHoleMaterials),
      m_StitchMaterials(other.m_StitchMaterials), m_Name(other.m_Name), m_Index(other.m_Index), m_Image(other.m_Image)
{}

Coordination& Coordination::operator=(const Coordination& other)
{
    if (this == &other)
        return *this;
    // The base part has to be assigned by hand, since a written operator does not do it.
    Element::operator=(other);
    m_FabricMaterials = other.m_FabricMaterials;
    m_PrintMaterials = other.m_PrintMaterials;
    m_ButtonMaterials = other.m_ButtonMaterials;
    m_ButtonHoleMaterials = other.m_ButtonHoleMaterials;
    m_StitchMaterials = other.m_StitchMaterials;
    m_Name = other.m_Name;
    m_Index = other.m_Index;
    m_Image = other.m_Image;
    return *this;
}

void Coordination::Select()
{
    selected = true;
    IMaterialLibrary::Get().SetCurrentColorway(m_Index, true, true);
}

} // namespace Velira
