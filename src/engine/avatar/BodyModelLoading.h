#pragma once

#include <QtCore/QString>

namespace Velira {

class Transformer3D;

// Loads a COLLADA body model (".dae", any case) that belongs to no avatar; the caller owns the
// tree and lets it go with DeleteBodyModel. Null for another suffix or a file that cannot be read
// (the reader told the user).
Transformer3D* LoadBodyModel(const QString& path);
// Deletes a tree LoadBodyModel gave (children first, then the root), and the element library drops
// its skins and shapes.
void DeleteBodyModel(Transformer3D* root);

} // namespace Velira
