#pragma once

namespace Velira {

class MatShape;
class Material;
class MtlMaterial;
class ObjLoader;

// A new library material of an MTL record: its parameters duplicated, its name, and the images of
// its map texts (relative to the record's folder) as ambient, diffuse, specular and opacity maps.
// A map whose image cannot be loaded is left out. The material is registered with the library.
Material* MakeLibraryMaterial(const MtlMaterial& record);

// Gives each material mesh of a shape built from the loader's meshes (one material mesh per mesh,
// in order) the library material of its mesh's MTL record; meshes without a record keep theirs.
// Meshes that name the same record share one material.
void ApplyObjMaterials(MatShape& shape, const ObjLoader& loader);

} // namespace Velira
