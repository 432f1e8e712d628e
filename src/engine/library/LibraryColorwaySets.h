#pragma once

#include "engine/material/IMaterialLibrary.h"

#include <array>
#include <vector>

namespace Velira {

class Coordination;
class Material2D;
class Material2DList;

// The per-colorway face-set lists of the garment's coloured owners, as the colorway commands and
// their undo steps insert, erase and move them.
namespace LibraryColorwaySets {

using OwnerKind = MaterialLibraryStore::OwnerKind;

// The owners of a kind in library order: the shown fabrics, the fabrics of the garment's graphics,
// the material lists of the shown button and buttonhole styles, and five stitch slots per
// topstitch style of the garment (null where a style has no such stitch).
void CollectOwners(OwnerKind kind, std::vector<Material2DList*>& owners);

// The face sets of one colorway position, per owner kind in the order of OwnerKind, entry i of a
// kind for owner i of that kind (null where the owner is null or has no set there).
using PositionSets = std::array<std::vector<Material2D*>, 5>;

// The colorway's own lists of sets, per kind.
PositionSets SetsOf(const Coordination& colorway);

// Inserts the colorway's sets at the colorway position into every owner, set i of a kind into
// owner i of that kind; each owner takes its set over (InsertSets).
void Insert(const Coordination& colorway, int position);
// The same for sets given per kind. An owner deletes the sets it holds when it goes, so a set in
// an owner's list is always that owner's.
void InsertSets(const PositionSets& sets, int position);
// Takes the sets at the position out of every owner that has one there; the owners keep owning
// them (they go when the owners go).
void Erase(int position);
// Takes the sets at the position out of every owner and hands them to the caller, who deletes
// them or gives them back through InsertSets.
PositionSets TakeSets(int position);
// Deletes every set of the lists and empties them.
void DeleteSets(PositionSets& sets);
// Whether each kind has exactly one entry per owner of that kind.
bool MatchesOwners(const PositionSets& sets);
// Moves every owner's set from one position to another.
void Move(int from, int to);
// After the colorway list was replaced by one of another length (a garment opened with its own
// colorways): every owner gets one set per colorway, and the colorways their lists of sets.
void MatchOwnersToColorways();

} // namespace LibraryColorwaySets

} // namespace Velira
