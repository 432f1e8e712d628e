#pragma once

#include "engine/material/Material.h"

#include <QtCore/QString>

namespace Velira {

// One material of an MTL file: its name, the colour, opacity and shininess values read into a
// material of its own, and the texts of its map lines with the folder they are relative to. No
// image is opened here; whoever makes a library material of the record loads them.
class MtlMaterial
{
public:
    MtlMaterial() = default;
    // Copies every field; the material with its copy constructor (sharing the textures), its name
    // and its opacity-given mark.
    MtlMaterial(const MtlMaterial& other);
    // Copies every field; the material with Material::DuplicateFrom, its name and its opacity-given
    // mark.
    MtlMaterial& operator=(const MtlMaterial& other);
    virtual ~MtlMaterial() = default;

    QString name;
    Material material;
    QString ambientMapPath;  // "map_Ka"
    QString diffuseMapPath;  // "map_Kd"
    QString specularMapPath; // "map_Ks"
    QString opacityMapPath;  // "map_d"
    QString folder;          // the MTL file's folder followed by "/"
    // Whether the file gave the material a diffuse colour ("Kd"), which is then its own colour.
    bool diffuseGiven = false;
};

} // namespace Velira
