#pragma once

#include "engine/core/math/Matrix.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <array>
#include <map>
#include <memory>
#include <vector>

class DAE;
class daeElement;

namespace Velira {

class ArticulatedBodyAnimation;
class AvatarRoot;
class MatShape;
class Material;
class Shape;
class SkinController;
class Source;
class Texture;
class Transformer3D;
class TransformerAnimation;

// Reads one COLLADA file through the COLLADA DOM into a tree of nodes and joints under one avatar
// root named "Collada Root": a material shape for every instanced geometry or skin, and a skin
// controller for every skin. Lengths become millimetres (the document's metres per unit times
// 1000, times the caller's scale; the caller's scale alone gives the millimetres per unit of a
// document that names no unit) and
// the document's up axis is turned onto the program's Y at the root. Callers make a loader for one
// load, take the root when Load succeeded and destroy it.
//
// Shapes, material shapes and skin controllers go to the library's lists as they are made and
// stay there also when a later step fails; the root and its tree belong to the caller. Progress
// and problems inside the document go to the Logger; only a document that gives no tree, or a
// damaged one, tells the user. GUI thread.
class ColladaLoader
{
public:
    ColladaLoader();
    virtual ~ColladaLoader();
    ColladaLoader(const ColladaLoader&) = delete;
    ColladaLoader& operator=(const ColladaLoader&) = delete;

    // True when a root was made. rigidSkins gives every mesh that no skin deforms a one-joint skin
    // on its node; scale multiplies the size a document that names its unit gives (1 keeps it) and
    // is the millimetres per unit of a document that names none; keepGeometry
    // leaves the meshes as the file gives them instead of giving every vertex one index and turning
    // them into triangles. A damaged document (lengths beyond any scene) is refused with "Failed to
    // load. Corrupted file."; a primitive element whose indices do not resolve, or name what its
    // sources do not have, only gives no mesh.
    bool Load(const QString& path, bool rigidSkins, float scale, bool keepGeometry);

    // The tree of the last successful Load, for the caller to take; null before and after a
    // failure. The loader never deletes it.
    AvatarRoot* root = nullptr;

    // ---- State of one load (ColladaLoader.cpp and the COLLADA readers it calls) ------------------
    // The tables point into the loaded document and are emptied whenever Load returns.
    std::unique_ptr<DAE> dom;
    QString path;
    QString folder; // the file's folder followed by "/"
    // The document's metres per unit, or for a document that names none the caller's scale (in
    // millimetres per unit) over 1000.
    float unitScale = 1.0f;
    bool unitGiven = false; // the document names its unit
    int upAxis = 1;        // 0 X_UP, 1 Y_UP, 2 Z_UP
    bool sketchUp = false; // an authoring tool "Google SketchUp..."
    std::map<daeElement*, Source*> sourceMap;
    std::map<daeElement*, int> sourceIndexMap;
    std::map<daeElement*, Shape*> geometryMap;
    std::map<daeElement*, Transformer3D*> nodeMap;
    std::map<daeElement*, SkinController*> controllerMap;
    std::map<daeElement*, Material*> materialMap;

    void ClearTables();
    // Whether the shapes' points, the nodes' transforms (and where they put the nodes) and the
    // skins' bind matrices are finite and within kMaxCoordinate once scaled to millimetres.
    bool HoldsUsableLengths();
    // Pass 1: the node tree of the visual scene under a new root, or null without any node.
    AvatarRoot* CreateTransformerHierarchy(daeElement* visualScene);
    Transformer3D* CreateTransformer(daeElement* node);
    // Pass 2: the geometry and skin instances of every node of the visual scene.
    void CreateVisualScene(daeElement* visualScene);
    void CreateNodeInstances(daeElement* node);

    // Every node pass 1 made, in the order it made them, with the element it was made from.
    std::vector<std::pair<daeElement*, Transformer3D*>> madeNodes;

    // The skins (ColladaSkins.cpp): a skin controller per <controller>, its joints bound to the
    // nodes of the tree by the instance, its mesh placed once the tree stands, and one-joint skins
    // for the meshes no skin deforms.
    struct SkinSource
    {
        Shape* shape = nullptr;
        Matrix4 bindShape;
        std::vector<Matrix4> inverseBinds; // as the document gives them, lengths in millimetres
        Transformer3D* node = nullptr;     // the node that instances the skin, once one does
        bool namesAreSids = false;         // joint names are sids (a name array), not ids
        std::size_t weightCount = 0;       // the vertex count the weights give
        // Off when the skin cannot be read or its joints were not all found: it then never skins.
        bool valid = true;
    };
    std::map<SkinController*, SkinSource> skinSources;

    // The materials (ColladaMaterials.cpp): a material per <material> through the common profile of
    // its effect, with colours, shininess, blending and image maps, bound to the parts of a material
    // shape by their material symbols. The current instance_effect and effect are those of the
    // material being read; parameter and sampler references are looked up in them.
    daeElement* currentInstanceEffect = nullptr;
    daeElement* currentEffect = nullptr;
    Material* CreateMaterial(daeElement* material);
    void ReadCommonTechnique(daeElement* profileCommon, Material& material);
    // channel is the OpenGL material enum of the colour (emission, ambient, diffuse or specular).
    void ReadColorChannel(daeElement* colourOrTexture, int channel, Material& material);
    void ReadTransparency(daeElement* transparent, daeElement* transparency, Material& material);
    // A texture of the image a <texture> element samples, already in the library's texture list;
    // null when the image cannot be found or loaded.
    Texture* CreateTexture(daeElement* texture, int type);
    bool FindFloat4Param(const char* reference, std::array<float, 4>& values);
    bool FindFloatParam(const char* reference, float& value);
    void BindMaterials(daeElement* bindMaterial, MatShape& matShape);

    // The animations (ColladaAnimations.cpp): every channel of the document's animations that
    // moves a node's translate, rotate, scale or matrix becomes one channel of a joint motion named
    // after the file, placed on the main time line with its first key at 0; the nodes no channel
    // moves hold their rest transform over the motion. The motion belongs to the time line, or with
    // motionForCaller is kept in motion (with the time of its first key in motionStart) for the
    // caller to place once the body it moves is in the scene.
    ArticulatedBodyAnimation* bodyAnimation = nullptr;
    bool motionForCaller = false;
    std::unique_ptr<ArticulatedBodyAnimation> motion;
    float motionStart = 0.0f;
    void CreateBodyAnimation(daeElement* collada);
    // Also reads the animations nested in it (depth counts the levels above).
    void CreateAnimation(daeElement* animation, ArticulatedBodyAnimation& body, int depth = 0);
    // Null when the channel's target, sampler or keys cannot be read.
    std::unique_ptr<TransformerAnimation> CreateTransformerAnimation(daeElement* animation, daeElement* channel);
    void AddHoldAnimations(ArticulatedBodyAnimation& body);

    void CreateController(daeElement* controller);
    // The skin's bind shape, joints, inverse bind matrices and weights; false when they cannot be
    // used.
    bool ReadSkin(daeElement* skin, SkinController& made, SkinSource& source);
    void BindSkinJoints(SkinController* skin, daeElement* instanceController);
    void PlaceSkins();
    void AddRigidSkins();
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
