#pragma once

#include <QtCore/QString>

namespace Velira {

class Transformer3D;

// The body models the avatar's body space and segments are made from: COLLADA files read by the
// model reader above the avatar, which also registers their skins with the element library.
class IBodyModelFiles
{
public:
    virtual ~IBodyModelFiles() = default;
    // The model's tree (every shape without a skin gets a rigid one, unit scale 1), owned by the
    // caller; null when the file could not be read (the reader told the user).
    virtual Transformer3D* ReadBodyModel(const QString& path) = 0;
    // Deletes a tree ReadBodyModel gave, children first, and lets the element library drop the
    // skins and shapes nobody references any more.
    virtual void DeleteBodyModel(Transformer3D* root) = 0;
};

} // namespace Velira
