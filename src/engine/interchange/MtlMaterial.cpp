#include "engine/interchange/MtlMaterial.h"

namespace Velira {

MtlMaterial::MtlMaterial(const MtlMaterial& other)
    : name(other.name), material(other.material), ambientMapPath(other.ambientMapPath),
      diffuseMapPath(other.diffuseMapPath), specularMapPath(other.specularMapPath),
      opacityMapPath(other.opacityMapPath), folder(other.folder), diffuseGiven(other.diffuseGiven)
{
    // The material's own copies leave out its name and whether its opacity was given; the record
    // keeps both as the file gave them, also when the list it is in grows.
    material.name = other.material.name;
    material.m_OpacityExplicit = other.material.m_OpacityExplicit;
}

MtlMaterial& MtlMaterial::operator=(const MtlMaterial& other)
{
    if (this == &other)
        return *this;
    name = other.name;
    material.DuplicateFrom(other.material);
    material.name = other.material.name;
    material.m_OpacityExplicit = other.material.m_OpacityExplicit;
    ambientMapPath = other.ambientMapPath;
    diffuseMapPath = other.diffuseMapPath;
    specularMapPath = other.specularMapPath;
    opacityMapPath = other.opacityMapPath;
    folder = other.folder;
    diffuseGiven = other.diffuseGiven;
    return *this;
}

} // namespace Velira
