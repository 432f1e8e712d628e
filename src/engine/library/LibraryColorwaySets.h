#pragma once

#include "engine/material/IMaterialLibrary.h"

#include <vector>

namespace Velira {

class Coordination;
class Material2DList;

// The per-colorway face-set lists of the garment's coloured owners, as the colorway commands and
// their undo steps insert, erase and move them.
namespace LibraryColorwaySets {

using OwnerKind = MaterialLibraryStore::OwnerKind;

// The owners of a kind in library order: the shown fabrics, the fabrics of the garment's graphics,
// the material lists of the shown button and buttonhole styles, and five stitch slots per
// topstitch style of the garment (null where a style has no such stitch).
void CollectOwners(OwnerKind kind, std::vector<Material2DList*>& owners);

// Inserts the colorway's sets at the colorway position into every owner, set i of a kind into
// owner i of that kind.
void Insert(const Coordination& colorway, int position);
// Takes the sets at the position out of every owner that has one there.
void Erase(int position);
// Moves every owner's set from one position to another.
void Move(int from, int to);

} // namespace LibraryColorwaySets

} // namespace Velira
