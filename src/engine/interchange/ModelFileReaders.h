#pragma once

#include "engine/project/IModelFileReaders.h"

namespace Velira {

class ObjModel;
struct TriangleMeshRecord;

// The program's readers of 3D model files, as the scene graph's imports reach them.
class ModelFileReaders : public IModelFileReaders
{
public:
    std::unique_ptr<MatShape> ReadObjShape(const QString& path, float scale, bool autoScale, int xSource, int ySource,
                                           int zSource, bool invertX, bool invertY, bool invertZ,
                                           bool* declined = nullptr, bool withMaterials = true) override;
    std::unique_ptr<MatShape> ReadStlShape(const QString& path, float scale, bool keepUnits, int xSource, int ySource,
                                           int zSource, bool invertX, bool invertY, bool invertZ,
                                           bool& binaryRefused) override;
    Transformer3D* ReadColladaModel(const QString& path, bool rigidSkins, float scale, bool keepGeometry,
                                    ColladaMotion* motion = nullptr) override;
    std::unique_ptr<IFbxAvatarImport> MakeFbxImport(const QString& path) override;
    QStringList ReadMaterialLibraryPictures(const QString& path) override;
    QStringList ReadColladaPictureNames(const QString& path) override;
};

// A button model: the OBJ file at scale 1, its axes as they are, the groups' roles kept and no
// materials; null when the file could not be read or has no vertex positions.
std::unique_ptr<ObjModel> ReadButtonModelFile(const QString& path);

// A button model's drawn groups as a shape of their own, read like the model but with its MTL
// files, every material mesh wearing the library material of its group's MTL record (groups that
// name none keep a default one); null when the model cannot be read or none of its drawn groups
// names a record of a read MTL file.
std::unique_ptr<MatShape> ReadButtonModelMaterials(const QString& path);

// The model of a piece the cut-line tools cut from the body: one mesh of its triangles.
std::unique_ptr<ObjModel> MakeCutPieceModel(const TriangleMeshRecord& record);

} // namespace Velira
