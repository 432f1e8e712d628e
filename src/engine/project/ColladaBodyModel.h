#pragma once

#include "engine/avatar/IBodyModelFiles.h"

namespace Velira {

// The body models of the avatar's body space and segments, read with the COLLADA loader.
class ColladaBodyModels : public IBodyModelFiles
{
public:
    Transformer3D* ReadBodyModel(const QString& path) override;
    void DeleteBodyModel(Transformer3D* root) override;
};

} // namespace Velira
