#pragma once

#include "engine/core/Element.h"

#include <QtCore/QString>
#include <QtGui/QImage>

#include <vector>

namespace Velira {

class Material2D;

// One colorway of the document: its name, its thumbnail and, for the library's bookkeeping, the face
// sets of every coloured owner in this colorway. The five lists are rebuilt by the library whenever
// face sets change and are not stored in files; the sets they point to belong to their owners.
class Coordination : public Element
{
public:
    Coordination(const QString& colorwayName, const QImage& image, const std::vector<Material2D*>& fabricMaterials,
                 const std::vector<Material2D*>& printMaterials, const std::vector<Material2D*>& buttonMaterials,
                 const std::vector<Material2D*>& buttonHoleMaterials, const std::vector<Material2D*>& stitchMaterials);
    Coordination(const Coordination& other);
    Coordination& operator=(const Coordination& other);
    ~Coordination() override = default;

    // Selecting a colorway makes the colorway it was made as current, with every refresh.
    void Select() override;

    // The colorway's own name (the element name is another one) and thumbnail, as copies.
    QString GetName() const { return m_Name; }
    QImage GetImage() const { return m_Image; }

    // This colorway's face set of each fabric, graphic, button style and buttonhole style, in library
    // order, and of each stitch slot of each topstitch style (five per style, null where a style has
    // no such stitch). Not owned.
    std::vector<Material2D*> m_FabricMaterials;
    std::vector<Material2D*> m_PrintMaterials;
    std::vector<Material2D*> m_ButtonMaterials;
    std::vector<Material2D*> m_ButtonHoleMaterials;
    std::vector<Material2D*> m_StitchMaterials;
    QString m_Name;
    // The length of the document's colorway list when the colorway was made (its index when it was
    // appended). Moving or erasing colorways does not renumber it: selecting a colorway makes this
    // index current, so a colorway keeps selecting the position it was made for.
    qint32 m_Index = 0;
    QImage m_Image;
};

} // namespace Velira
