#pragma once

#include "engine/core/selection/SelectedElement.h"

#include <QtCore/QString>
#include <vector>

namespace Velira {

class Arrangement;
class Pan;
class Transformer3D;

// What arrangement volumes and points need of the element library: its lists of volumes and
// points, the display unit, the default arrangement type, the loaded avatar's root node, and the
// program-wide selection. The library implements it and registers itself; without a registered
// library the volumes and points see no volumes, millimetres, curved arrangement and no avatar.
class ArrangementLibrary
{
public:
    virtual ~ArrangementLibrary() = default;

    // The arrangement volumes read from the volume files, in file order.
    virtual const std::vector<Pan*>& Volumes() const = 0;
    // The arrangement points read from the point files.
    virtual const std::vector<Arrangement*>& Points() const = 0;
    // 0 metres, 1 feet, 2 inches, 3 centimetres, any other value millimetres.
    virtual int UnitMode() const = 0;
    // The type new points take: 0 flat, 1 curved.
    virtual int DefaultArrangementType() const = 0;
    // The node named "Avatar" of the loaded avatar, or none.
    virtual Transformer3D* AvatarRootNode() const = 0;
    // Appends a selection record for every selected element.
    virtual void CollectSelectedElements(SelectionList& selection) = 0;
    // Deselects every element and lets the tools and the cloth show it.
    virtual void DeselectAll() = 0;

    // The first volume of the list with that name, or none; pattern pieces look their volume up
    // without regard to case.
    Pan* FindPanByName(const QString& name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const;
};

} // namespace Velira
