#pragma once

#include <vector>

namespace Velira {

class MatShape;
class SkinController;
class Transformer3D;

// Gives every material shape of the list whose shape no skin of the root's tree deforms a skin of
// one joint, the node it hangs from, with its rest positions in the world; each skin goes on that
// node and into the library's controller list. With optimizeFirst the shape first gets one index
// per vertex. Returns the skins made, in the order of the shapes.
std::vector<SkinController*> AddRigidSkins(Transformer3D& root, const std::vector<MatShape*>& shapes,
                                           bool optimizeFirst);

} // namespace Velira
