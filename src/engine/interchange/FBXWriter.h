#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/render/MeshExportOption.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Velira {

class ClothController;
class FBXLoader;
class FbxExporter;
class FbxFileTexture;
class FbxIOSettings;
class FbxManager;
class FbxMesh;
class FbxNode;
class FbxScene;
class MatMesh;
class MatShape;
class Material;
class Pattern;
class Texture;
class Transformer3D;
class VDFbxAnimation;
struct FbxVector4;

// Writes the 3D scene to one FBX file. It works on a new scene of its own (Y up, right-handed, in
// the unit the options' scale writes the coordinates in) or, when the avatar was imported from FBX and its loader is
// kept, on that loader's scene, so that the file keeps the avatar's skeleton, skins and takes as
// they were read, the skeleton posed as the avatar stands now. Every length goes into the file in
// the file's unit: a reader that applies the unit sees every mesh at its size. The names it gives
// objects are written as the file's readers can keep them (NameInFile), and the user is told of
// those it changed.
//
// Made, set up, filled and written once by the FBX export, then destroyed.
class FBXWriter
{
public:
    FBXWriter(const QString& filePath, const MeshExportOption& options, bool reuse);
    virtual ~FBXWriter();
    FBXWriter(const FBXWriter&) = delete;
    FBXWriter& operator=(const FBXWriter&) = delete;

    // The manager, settings, scene and exporter; a failing step clears ok and ends the set-up.
    void InitScene();
    // The axis system and the unit of a new scene: the unit the options' scale writes millimetres
    // in.
    void SetGlobalSettings();
    // Every skeleton node of the reused scene takes its engine joint's local transform.
    void UpdateSkeletonPose();
    // The pictures Write puts beside the file, those of the scene's textures not there yet.
    QStringList PicturesBeside() const;
    // Writes the pictures beside the file and the scene, and puts them in place together with the
    // files together holds (those the export wrote beside them, when given): all of them, or on a
    // failure none, which clears ok. The exporter is gone afterwards. The result is ok. A written
    // file whose names had to change is followed by a message naming them.
    bool Write(ReplacingFile::Group* together = nullptr);
    // After Write failed: why, in a sentence for the user; empty otherwise.
    QString Error() const { return error; }
    // The pictures Write put beside the file; none when it failed.
    const QStringList& PicturesWritten() const { return picturesWritten; }
    // The name as the file holds it: every control character (a zero among them, which starts the
    // binary file's name/class separator) and every lone surrogate replaced by "_", and cut to the
    // longest name FBX readers keep (kLongestName bytes of UTF-8, a character kept whole). A
    // changed name is noted for the message of Write.
    QString NameInFile(const QString& name);
    // The longest name in bytes that readers keep: the program's own reader gives no name at all
    // for a longer one.
    static constexpr int kLongestName = 1023;
    // NameInFile's form of the name, without noting it; changed tells whether it differs.
    static QString WrittenName(const QString& name, bool& changed);

    // The node's local transform parts from an engine matrix, its translation times scale, with the
    // node's pre-rotation taken out of the rotation.
    static void SetNodeTransform(FbxNode* node, const Matrix4& matrix, double translationScale);

    // ---- Meshes and materials (FBXWriterMeshes.cpp, FBXWriterMaterials.cpp) -----------------------
    // The options' shapes as meshes: with singleObject the garment's pieces and overlays (buttons
    // among them) merged into one mesh named after the file, welded as the weld mode asks, and a
    // node per avatar mesh; otherwise a node per shape placed by the shape's node. Then a Phong per
    // material mesh of each shape on the node holding its mesh, with file textures for its maps.
    void ExportMeshes(const MeshExportOption& options);
    // The merged cloth mesh's points (scaled, in the file's unit) as the garment stands now, in the
    // order single-object mode writes its control points; the shapes and their numbering are taken
    // from the options on the first call.
    std::vector<FbxVector4> MergedClothPoints(const MeshExportOption& options);
    // The skeleton of the avatar meshes the export wrote itself (not those of a reused scene): the
    // joints their skins follow, and every joint below those, as skeleton nodes in the tree the
    // avatar has, posed as it stands; each such mesh skinned to them by the weights of its skin,
    // bound in that pose (the pose its points are written in).
    void ExportSkeletons(const MeshExportOption& options);
    // A joint ExportSkeletons wrote: its skeleton node, under the node of the nearest written joint
    // above it (none for a top joint, which hangs from the scene's root).
    struct SkeletonJoint
    {
        Transformer3D* joint = nullptr;
        Transformer3D* above = nullptr;
        FbxNode* node = nullptr;
    };
    std::vector<SkeletonJoint> skeletonJoints;

    // ---- Animation (FBXWriterAnimation.cpp) --------------------------------------------------------
    // Makes the merged cloth mesh play the Maya cache at the path (a ".mc" file with its ".xml"
    // description beside it) through a positions and a normals deformer. False,
    // with a message, when the file is neither there nor waiting in pending (the files to be put in
    // place with the FBX file); false without one in multiple-objects mode.
    bool AttachVertexCache(const QString& cachePath, const ReplacingFile::Group* pending = nullptr);
    // The imported avatar's blend-shape animation written again (reused scene): each animated
    // mesh's blend shapes replaced by ones ("avatarAnimation") whose targets are copies of the
    // in-between shapes its keys reach, and the channels' keys as read into a new layer of the take.
    void ExportBlendShapeAnimation();
    // The main time line's joint motions as a take of the skeleton ExportSkeletons wrote: from the
    // first joint motion's start to the last one's end, a key a frame at the time line's frame rate
    // for every joint written, each the joint's transform relative to its skeleton node's parent
    // as the motions pose it then. The take's times are the time line's, as the garment's cache
    // has them. The joints stand as they stood afterwards. Nothing without a joint motion or
    // skeleton.
    void ExportJointMotion();
    // Removes every blend shape of the nodes' meshes, with their channels' curves in every layer;
    // skins and caches stay.
    void RemoveBlendShapes(const std::vector<FbxNode*>& nodes);
    // Replaces the first layer of the record's take by a new one named after its node, keyed from
    // the record's channel tracks.
    void RebuildChannelKeys(VDFbxAnimation& record);
    void ExportMaterials(const MatShape& shape);
    // A file texture of the texture's image file, laid by the UV set and drawn alpha see-through.
    std::unique_ptr<FbxFileTexture> CreateFileTexture(const Texture& texture, const QString& uvSet, double alpha);
    // The material a material mesh of the shape is exported with: a piece's fabric's front material
    // of the current colorway, else the mesh's own.
    static Material* MaterialOf(const MatShape& shape, const MatMesh& mesh);

    // The materials of the exported shapes, and the node that holds each shape's mesh.
    std::set<Material*> materialSet;
    std::map<const MatShape*, FbxNode*> nodeOfShape;

    std::vector<MatShape*> clothShapes;
    std::vector<MatShape*> skinShapes;
    bool reuseScene = false;
    // The file carries the scene's takes: the reused avatar's animation.
    bool takesWritten = true;
    bool ok = true;
    QString error;
    QStringList picturesWritten;
    float scale = 1.0f;
    // File units per engine millimetre, set by InitScene: the options' scale for a new scene (whose
    // unit is named after it), those the import took for a reused one (its import scale in
    // millimetres per unit). Positions, joint and node translations are written in millimetres
    // times this.
    double unitsPerMillimetre = 1.0;
    // The names NameInFile changed, as written.
    QStringList changedNames;
    std::map<ClothController*, FbxNode*> clothNodes;
    QString path;
    FbxManager* manager = nullptr;
    FbxScene* scene = nullptr;
    std::unique_ptr<FbxExporter> exporter;
    // The imported avatar's loader, set before InitScene with reuse; not owned.
    FBXLoader* loader = nullptr;
    // The nodes the export added to a reused scene's root: they leave it with the writer, so that
    // the kept scene holds the imported avatar only and a later export does not write them again.
    std::vector<FbxNode*> addedToReusedScene;

private:
    void UpdateSubtree(FbxNode* node);
    // A shape of the avatar whose scene is reused: its mesh is in that scene already, skinned.
    bool InReusedScene(const MatShape& shape) const;

    void AddToRoot(std::unique_ptr<FbxNode> node);
    void BuildVertexContext(const MeshExportOption& options);
    void ExportSingleObject(const MeshExportOption& options);
    void CollectSingleObjectShapes(const MeshExportOption& options);
    bool clothContextBuilt = false;
    void ExportMultipleObjects(const MeshExportOption& options);
    // The shape's exported points (scaled): a piece's written vertices, another driven shape's every
    // vertex, nothing for a shape nothing drives.
    int ShapePositions(const MatShape& shape, const MeshExportOption& options, std::vector<FbxVector4>& points);
    int WriteMergedControlPoints(FbxMesh& mesh, const MatShape& shape, int& offset, const MeshExportOption& options);
    int WriteControlPoints(FbxMesh& mesh, const MatShape& shape, const MeshExportOption& options);
    int WriteNormals(FbxMesh& mesh, const MatShape& shape, const MeshExportOption& options);
    int WriteUVs(FbxMesh& mesh, const MatShape& shape, const MeshExportOption& options);
    void WritePolygons(FbxMesh& mesh, const MatShape& shape, bool overlay, int vertexOffset, int& overlayOrdinal);
    void BeginPolygon(FbxMesh& mesh);
    void EndPolygon(FbxMesh& mesh);
    // A polygon corner: its control point, its normal and the shape's texture coordinate uv (none
    // below 0).
    void AddCorner(FbxMesh& mesh, const MatShape& shape, int controlPoint, int normal, int uv);
    // The mesh's texture-coordinate sets, one for each of its shapes that has a UV set, in the order
    // they were made; a mesh none of whose shapes gave texture coordinates has none.
    void FinishUVs(FbxMesh& mesh);

    // A point of the export helpers (millimetres times the options' scale) in the file's unit: as it
    // is in a new scene, converted in a reused one.
    FbxVector4 InFileUnit(const float* point) const;
    // The name of the texture-coordinate set of a shape's mesh, which its file textures name too.
    static QString UVSetName(const MatShape& shape);

    // The vertex numbering of the garment's pieces, keyed (pattern index, vertex).
    std::vector<Pattern*> exportPatterns;
    std::map<std::pair<qint32, qint32>, qint32> vertexIndexMap;
    std::map<std::pair<qint32, qint32>, bool> keptVertexMap;
    std::vector<std::vector<float>> exportNormals;
    std::map<const MatShape*, int> normalBaseOfShape;
    std::map<const MatShape*, std::vector<std::array<double, 2>>> uvsOfShape;
    // The shapes that have a UV set in each mesh, and the texture coordinate of each polygon corner
    // of the mesh with the shape it comes from.
    std::map<const FbxMesh*, std::vector<const MatShape*>> uvSetShapes;
    struct UVCorner
    {
        const MatShape* shape = nullptr;
        std::array<double, 2> uv{0.0, 0.0};
        bool given = false;
    };
    std::map<const FbxMesh*, std::vector<UVCorner>> uvCorners;
    // The polygons each piece, button or overlay wrote, and the node material of its first
    // material mesh.
    struct PolygonRange
    {
        FbxMesh* mesh = nullptr;
        int first = 0;
        int last = 0;
    };
    std::map<const MatShape*, PolygonRange> clothPolygons;
    std::map<const MatShape*, int> firstMaterialOfShape;

    std::unique_ptr<FbxManager> ownManager;
    std::unique_ptr<FbxIOSettings> ownSettings;
    std::unique_ptr<FbxScene> ownScene;
};

} // namespace Velira
