#pragma once

#include "platform/fbx/FbxAxisSystem.h"
#include "platform/fbx/FbxCache.h"
#include "platform/fbx/FbxTypes.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Velira {

class FbxAnimLayer;
class FbxNode;

// What a node carries.
class FbxNodeAttribute
{
public:
    enum EType
    {
        eUnknown = 0,
        eNull = 1,
        eMarker = 2, // never given: the library below the layer reads markers as other nodes
        eSkeleton = 3,
        eMesh = 4,
        eCamera = 7,
        eLight = 10,
    };
    explicit FbxNodeAttribute(EType type) : type(type) {}
    virtual ~FbxNodeAttribute() = default;
    EType GetAttributeType() const { return type; }
    // The node that carries it (index 0: a node owns its attribute here, so there is one).
    FbxNode* GetNode(int index = 0) const { return index == 0 ? node : nullptr; }

    FbxNode* node = nullptr; // the node that carries it, not owned

private:
    EType type;
};

// The influence of one joint node (the link) on control points of a mesh, and the global
// transforms of the mesh and of the link when the skin was bound.
class FbxCluster
{
public:
    enum ELinkMode
    {
        eNormalize = 0,
        eAdditive = 1,
        eTotalOne = 2,
    };

    FbxNode* GetLink() const { return link; }
    ELinkMode GetLinkMode() const { return linkMode; }
    int GetControlPointIndicesCount() const { return static_cast<int>(indices.size()); }
    const int* GetControlPointIndices() const { return indices.data(); }
    const double* GetControlPointWeights() const { return weights.data(); }
    void GetTransformMatrix(FbxAMatrix& matrix) const { matrix = transform; }
    void GetTransformLinkMatrix(FbxAMatrix& matrix) const { matrix = transformLink; }
    void GetTransformParentMatrix(FbxAMatrix& matrix) const { matrix = transformParent; }
    // The model an additive cluster moves the mesh relative to, and its global transform when the
    // skin was bound.
    FbxNode* GetAssociateModel() const { return associateModel; }
    void GetTransformAssociateModelMatrix(FbxAMatrix& matrix) const { matrix = transformAssociateModel; }

    FbxNode* link = nullptr; // not owned
    ELinkMode linkMode = eNormalize;
    std::vector<int> indices;    // control points, each below the mesh's count
    std::vector<double> weights; // one per index
    FbxAMatrix transform;
    FbxAMatrix transformLink;
    FbxAMatrix transformParent;         // identity unless the file gives it
    FbxNode* associateModel = nullptr;  // not owned
    FbxAMatrix transformAssociateModel; // global, as transform and transformLink
};

// A target of a blend-shape channel: a whole set of control points, one for each of its mesh's.
class FbxShape
{
public:
    int GetControlPointsCount() const { return static_cast<int>(controlPoints.size()); }
    const FbxVector4* GetControlPoints() const { return controlPoints.empty() ? nullptr : controlPoints.data(); }

    QString name;
    std::vector<FbxVector4> controlPoints;
};

// Blends its mesh towards its targets by one weight (percent, animated on a take): target k is
// reached in full at full weight k, the full weights ascending.
class FbxBlendShapeChannel
{
public:
    int GetTargetShapeCount() const { return static_cast<int>(shapes.size()); }
    FbxShape* GetTargetShape(int index) const
    {
        return index >= 0 && index < GetTargetShapeCount() ? shapes[static_cast<std::size_t>(index)].get() : nullptr;
    }
    // One entry per target.
    const double* GetTargetShapeFullWeights() const { return fullWeights.data(); }

    QString name;
    std::vector<std::unique_ptr<FbxShape>> shapes;
    std::vector<double> fullWeights;
};

class FbxBlendShape
{
public:
    int GetBlendShapeChannelCount() const { return static_cast<int>(channels.size()); }
    FbxBlendShapeChannel* GetBlendShapeChannel(int index) const
    {
        return index >= 0 && index < GetBlendShapeChannelCount() ? channels[static_cast<std::size_t>(index)].get()
                                                                 : nullptr;
    }

    QString name;
    std::vector<std::unique_ptr<FbxBlendShapeChannel>> channels;
};

// The keys of one animated number, in time order.
class FbxAnimCurve
{
public:
    // How the curve runs from a key to the next, as the file's key attribute flags say it.
    enum EInterpolationType
    {
        eInterpolationConstant = 0x02,
        eInterpolationLinear = 0x04,
        eInterpolationCubic = 0x08,
    };

    struct Key
    {
        FbxTime time;
        float value = 0.0f;
        EInterpolationType interpolation = eInterpolationLinear;
    };

    int KeyGetCount() const { return static_cast<int>(keys.size()); }
    FbxTime KeyGetTime(int index) const { return InRange(index) ? keys[Index(index)].time : FbxTime(); }
    float KeyGetValue(int index) const { return InRange(index) ? keys[Index(index)].value : 0.0f; }
    EInterpolationType KeyGetInterpolation(int index) const
    {
        return InRange(index) ? keys[Index(index)].interpolation : eInterpolationLinear;
    }

    std::vector<Key> keys;

private:
    bool InRange(int index) const { return index >= 0 && index < KeyGetCount(); }
    static std::size_t Index(int index) { return static_cast<std::size_t>(index); }
};

class FbxSkin
{
public:
    enum EType
    {
        eRigid = 0,
        eLinear = 1,
        eDualQuaternion = 2,
        eBlend = 3,
    };

    EType GetSkinningType() const { return skinningType; }
    int GetClusterCount() const { return static_cast<int>(clusters.size()); }
    FbxCluster* GetCluster(int index) const
    {
        return index >= 0 && index < GetClusterCount() ? clusters[static_cast<std::size_t>(index)].get() : nullptr;
    }

    EType skinningType = eLinear;
    std::vector<std::unique_ptr<FbxCluster>> clusters;
};

// How a layer element of a mesh (its normals, its materials) maps onto the mesh, and how its
// values are found: directly by the mapped position, or through an index array.
struct FbxLayerElement
{
    enum EMappingMode
    {
        eNone = 0,
        eByControlPoint = 1,
        eByPolygonVertex = 2,
        eByPolygon = 3,
        eByEdge = 4,
        eAllSame = 5,
    };
    enum EReferenceMode
    {
        eDirect = 0,
        eIndex = 1,
        eIndexToDirect = 2,
    };
};

// A polygon mesh over control points, with its normals and texture coordinates given per polygon
// vertex and a material per polygon. Every index names an element of its array. Its deformers are
// skins, blend shapes and vertex caches.
class FbxMesh : public FbxNodeAttribute
{
public:
    enum EDeformerType
    {
        eSkin = 0,
        eBlendShape = 1,
        eVertexCache = 2,
    };

    FbxMesh() : FbxNodeAttribute(eMesh) {}

    int GetControlPointsCount() const { return static_cast<int>(controlPoints.size()); }
    const FbxVector4* GetControlPoints() const { return controlPoints.data(); }
    int GetPolygonCount() const { return static_cast<int>(polygonSizes.size()); }
    int GetPolygonSize(int polygon) const;
    // The first polygon vertex of the polygon, -1 past the last polygon.
    int GetPolygonVertexIndex(int polygon) const;
    // The control point of vertex k of the polygon, -1 outside the mesh.
    int GetPolygonVertex(int polygon, int k) const;
    int GetPolygonVertexCount() const { return static_cast<int>(polygonVertices.size()); }
    bool GetPolygonVertexNormal(int polygon, int k, FbxVector4& normal) const;
    bool GetPolygonVertexUV(int polygon, int k, double& u, double& v) const;
    // The material of the polygon among its node's materials, -1 without one.
    int GetMaterialIndex(int polygon) const;
    int GetDeformerCount(EDeformerType type) const;
    FbxSkin* GetSkin(int index) const;
    FbxBlendShape* GetBlendShape(int index) const;
    FbxVertexCacheDeformer* GetVertexCacheDeformer(int index) const;
    // The targets of every channel of every blend shape.
    int GetShapeCount() const;
    // The weight curve of the channel of the blend shape on the layer, or null.
    const FbxAnimCurve* GetShapeChannel(int blendShape, int channel, const FbxAnimLayer* layer) const;

    QString name;
    std::vector<FbxVector4> controlPoints;
    std::vector<int> polygonSizes;
    std::vector<int> polygonStarts;   // first polygon vertex of each polygon
    std::vector<int> polygonVertices; // control point of each polygon vertex
    // The normals' values, mapped as normalMapping says (the library below the layer gives them
    // per polygon vertex), found through normalIndices in index-to-direct mode.
    std::vector<FbxVector4> normals;
    FbxLayerElement::EMappingMode normalMapping = FbxLayerElement::eByPolygonVertex;
    FbxLayerElement::EReferenceMode normalReference = FbxLayerElement::eDirect;
    std::vector<int> normalIndices;
    std::vector<std::array<double, 2>> uvs; // per polygon vertex, or empty
    QString uvSetName;
    // The texture-coordinate sets after the first (uvs, uvSetName), each given per polygon vertex as
    // uvs is. Files are read with their first set only; a written mesh of several pieces carries a
    // set for each. Only the exporter writes them.
    struct UVSet
    {
        QString name;
        std::vector<std::array<double, 2>> uvs;
    };
    std::vector<UVSet> furtherUVSets;
    std::vector<int> materials; // the material index array: per polygon, or one entry for all
    FbxLayerElement::EMappingMode materialMapping = FbxLayerElement::eByPolygon;
    std::vector<std::unique_ptr<FbxSkin>> skins;
    // Read from the file's own records, which the library below the layer does not animate.
    std::vector<std::unique_ptr<FbxBlendShape>> blendShapes;
    // Read from the file's own records too.
    std::vector<std::unique_ptr<FbxVertexCacheDeformer>> vertexCaches;
};

// A camera in the frame of its node: where it stands, what it looks at (in its node's frame) and
// its up direction; FBX cameras look along their node's +x with +y up. The library below the layer
// gives neither the roll, the film format nor the aspect mode of a camera: those keep the values
// a new FBX camera has.
class FbxCamera : public FbxNodeAttribute
{
public:
    enum EFormat
    {
        eCustomFormat = 0,
        eD1NTSC = 1,
        eNTSC = 2,
        ePAL = 3,
        eD1PAL = 4,
        eHD = 5,
        e640x480 = 6,
        e320x200 = 7,
        e320x240 = 8,
        e128x128 = 9,
        eFullscreen = 10,
    };
    enum EAspectRatioMode
    {
        eWindowSize = 0,
        eFixedRatio = 1,
        eFixedResolution = 2,
        eFixedWidth = 3,
        eFixedHeight = 4,
    };

    FbxCamera() : FbxNodeAttribute(eCamera) {}

    double GetNearPlane() const { return nearPlane; }
    double GetFarPlane() const { return farPlane; }
    EFormat GetFormat() const { return format; }
    EAspectRatioMode GetAspectRatioMode() const { return aspectRatioMode; }
    double GetApertureWidth() const { return apertureWidth; }
    double GetSqueezeRatio() const { return squeezeRatio; }

    FbxVector4 position{0, 0, 0};
    FbxVector4 interestPosition{0, 0, -1};
    FbxVector4 upVector{0, 1, 0, 0};
    double fieldOfView = 40.0; // degrees, the FieldOfView property of the file
    double nearPlane = 10.0;
    double farPlane = 100000.0;
    double focalLength = 35.0; // millimetres, the FocalLength property of the file
    double aspectRatio = 0.0;  // width over height; 0 when the file gives none
    double roll = 0.0;         // degrees about the view direction
    EFormat format = eCustomFormat;
    EAspectRatioMode aspectRatioMode = eWindowSize;
    double aspectWidth = 320.0;
    double aspectHeight = 200.0;
    double pixelAspectRatio = 1.0;
    bool lockMode = false;
    double apertureWidth = 0.816;  // inches
    double apertureHeight = 0.612; // inches
    double squeezeRatio = 1.0;
};

// Keys of one node on a take: translations, rotations (unit quaternions x, y, z, w) and scales.
// Each key carries the interpolation the file gives the key of its property's first curve (X, then
// Y, then Z) at or before its time; the layer's own evaluation blends keys linearly (rotations along
// the shorter arc) whatever they say.
struct FbxNodeKeys
{
    struct Vector
    {
        double time = 0.0;
        std::array<double, 3> value{0, 0, 0};
        FbxAnimCurve::EInterpolationType interpolation = FbxAnimCurve::eInterpolationLinear;
    };
    struct Rotation
    {
        double time = 0.0;
        std::array<double, 4> value{0, 0, 0, 1};
        FbxAnimCurve::EInterpolationType interpolation = FbxAnimCurve::eInterpolationLinear;
    };
    std::vector<Vector> translations;
    std::vector<Rotation> rotations;
    std::vector<Vector> scalings;
};

class FbxAnimLayer
{
public:
    // The node's keys on this layer, or null when it has none.
    const FbxNodeKeys* FindKeys(const FbxNode* node) const;

    QString name;
    std::map<const FbxNode*, FbxNodeKeys> keys;
    // The weight curves of blend-shape channels.
    std::map<const FbxBlendShapeChannel*, FbxAnimCurve> shapeCurves;
};

// One take of the file.
class FbxAnimStack
{
public:
    FbxString GetName() const { return name; }
    int GetMemberCount() const { return static_cast<int>(layers.size()); }
    FbxAnimLayer* GetMember(int index) const
    {
        return index >= 0 && index < GetMemberCount() ? layers[static_cast<std::size_t>(index)].get() : nullptr;
    }

    FbxString name;
    FbxTime start;
    FbxTime stop;
    std::vector<std::unique_ptr<FbxAnimLayer>> layers;
};

// What a file says of one take: its name and the span it plays.
struct FbxTakeInfo
{
    FbxString mName;
    FbxTimeSpan mLocalTimeSpan;
};

class FbxScene;

// A picture file a material property is coloured by: the file's name (not its folder), the
// texture-coordinate set it is laid by, and how see-through it is drawn.
class FbxFileTexture
{
public:
    enum ETextureUse
    {
        eStandard = 0,
    };
    enum EMappingType
    {
        eUV = 6,
    };
    enum EWrapMode
    {
        eRepeat = 0,
        eClamp = 1,
    };

    void SetFileName(const QString& file) { fileName = file; }
    QString GetFileName() const { return fileName; }
    void SetTextureUse(ETextureUse use) { textureUse = use; }
    void SetMappingType(EMappingType type) { mappingType = type; }
    void SetSwapUV(bool swap) { swapUV = swap; }

    QString name;
    QString fileName;
    // Where the picture is now (an absolute path): the exporter writes it beside the file it
    // writes and names it there. Empty when the file name is all that is known of it.
    QString sourcePath;
    QString uvSet;
    double alpha = 1.0;
    ETextureUse textureUse = eStandard;
    EMappingType mappingType = eUV;
    bool swapUV = false;
    // How the picture is laid, as a read file gives it.
    EWrapMode wrapU = eRepeat;
    EWrapMode wrapV = eRepeat;
    double scaleU = 1.0;
    double scaleV = 1.0;
    double translationU = 0.0;
    double translationV = 0.0;
    double rotationU = 0.0; // degrees
};

// A Phong material of a node: its colours (RGB), factors and shininess, and the file textures
// connected to its colour properties.
class FbxSurfacePhong
{
public:
    using Rgb = std::array<double, 3>;
    enum EProperty
    {
        eEmissive = 0,
        eAmbient = 1,
        eDiffuse = 2,
        eSpecular = 3,
        eTransparent = 4,
    };

    // Connects the texture to the colour property; the material owns it.
    void ConnectTexture(EProperty property, std::unique_ptr<FbxFileTexture> texture)
    {
        textures.emplace_back(property, std::move(texture));
    }

    QString name;
    QString shadingModel = QStringLiteral("Phong");
    Rgb emissive{0, 0, 0};
    Rgb ambient{0.2, 0.2, 0.2};
    double ambientFactor = 1.0;
    Rgb diffuse{0.8, 0.8, 0.8};
    double diffuseFactor = 1.0;
    Rgb specular{0.2, 0.2, 0.2};
    Rgb reflection{0, 0, 0};
    double reflectionFactor = 1.0;
    Rgb transparentColor{0, 0, 0};
    double transparencyFactor = 0.0;
    double shininess = 20.0;
    double emissiveFactor = 1.0;
    double specularFactor = 1.0;
    std::vector<std::pair<EProperty, std::unique_ptr<FbxFileTexture>>> textures;
    // The properties a read file gives the material ("Emissive", "EmissiveFactor", "Ambient",
    // "AmbientFactor", "Diffuse", "DiffuseFactor", "Specular", "SpecularFactor",
    // "TransparentColor", "TransparencyFactor", "Shininess"); the others keep the values above.
    std::set<QString> given;
};

// A node of the scene tree. Its local transform at a time is its file transform, or the keys of
// the current take when it has some, under the conversion the scene's axis and unit changes put
// on it.
class FbxNode
{
public:
    explicit FbxNode(const QString& name = QString()) : name(name) {}

    QString GetName() const { return name; }
    int GetChildCount() const { return static_cast<int>(children.size()); }
    FbxNode* GetChild(int index) const
    {
        return index >= 0 && index < GetChildCount() ? children[static_cast<std::size_t>(index)].get() : nullptr;
    }
    FbxNode* GetParent() const { return parent; }
    FbxNodeAttribute* GetNodeAttribute() const { return attribute.get(); }
    FbxMesh* GetMesh() const;
    FbxCamera* GetCamera() const;
    // The node's skeleton attribute, or null.
    FbxNodeAttribute* GetSkeleton() const;
    int GetMaterialCount() const { return static_cast<int>(materialNames.size()); }

    FbxAMatrix EvaluateLocalTransform(FbxTime time = FbxTime()) const;
    // The same with the keys of that layer (none: the file's own transform), whichever take is
    // current.
    FbxAMatrix EvaluateLocalTransform(FbxTime time, const FbxAnimLayer* layer) const;
    FbxAMatrix EvaluateGlobalTransform(FbxTime time = FbxTime()) const;
    // What moves only the node's attribute, not its children. The library below the layer folds
    // geometric transforms into the nodes it gives, so this is the identity for read files.
    FbxAMatrix GetGeometricTransform() const { return geometric; }

    enum EPivotSet
    {
        eSourcePivot = 0,
        eDestinationPivot = 1,
    };
    // The rotation (degrees) put before the node's own; the library below the layer folds it into
    // the transforms it gives, so it is zero for read files.
    FbxVector4 GetPreRotation(EPivotSet = eSourcePivot) const { return preRotation; }
    void SetPreRotation(const FbxVector4& degrees) { preRotation = degrees; }
    // The local transform by its parts, in the frame the scene is in now: from then on it is
    // T Rpre R S (rotations in degrees, in the rotation order), replacing the file's transform and
    // the conversion put on it.
    void SetRotationOrder(EPivotSet, FbxAMatrix::EEulerOrder order);
    void SetLclTranslation(const FbxVector4& translation);
    void SetLclRotation(const FbxVector4& degrees);
    void SetLclScaling(const FbxVector4& scaling);
    FbxVector4 GetLclTranslation() const { return lclTranslation; }
    FbxVector4 GetLclRotation() const { return lclRotation; }
    FbxVector4 GetLclScaling() const { return lclScaling; }

    // Takes the child over as the last child.
    void AddChild(std::unique_ptr<FbxNode> child);
    // Gives the node the attribute it carries.
    void SetNodeAttribute(std::unique_ptr<FbxNodeAttribute> carried);
    // Appends a material (material index GetMaterialCount() - 1 of the node's polygons).
    void AddMaterial(std::unique_ptr<FbxSurfacePhong> material)
    {
        materialNames.push_back(material->name);
        materials.push_back(std::move(material));
    }

    QString name;
    FbxNode* parent = nullptr;
    FbxScene* scene = nullptr;
    std::vector<std::unique_ptr<FbxNode>> children;
    std::unique_ptr<FbxNodeAttribute> attribute;
    std::vector<QString> materialNames;
    // The materials made for writing, one per name of materialNames; read files give names only.
    std::vector<std::unique_ptr<FbxSurfacePhong>> materials;
    FbxAMatrix local;      // the file's transform of the node
    FbxAMatrix conversion; // applied on the left of every local transform
    FbxAMatrix geometric;

private:
    void Recompose();

    FbxVector4 preRotation{0, 0, 0};
    FbxAMatrix::EEulerOrder rotationOrder = FbxAMatrix::eEulerXYZ;
    FbxVector4 lclTranslation{0, 0, 0};
    FbxVector4 lclRotation{0, 0, 0};
    FbxVector4 lclScaling{1, 1, 1};
};

// The scene's axes, unit and frame rate as the file declares them.
class FbxGlobalSettings
{
public:
    using ETimeMode = FbxTime::EMode;

    // Axes as the file declares them: which of its axes (0 x, 1 y, 2 z) points up, to the front and
    // to the right, each with its sign.
    FbxAxisSystem axisSystem{1, 1, 2, 1, 0, 1};
    double unitScaleFactor = 1.0; // centimetres per unit
    // Whether the file names its unit; a file that does not leaves the size of its unit to the
    // user.
    bool unitGiven = true;
    ETimeMode timeMode = FbxTime::eDefaultMode;
    double customFrameRate = -1.0;
    // The span the file's time line shows; the library below the layer gives none, so the
    // importer sets it to the first take's span.
    FbxTimeSpan timelineDefaultTimeSpan;

    FbxAxisSystem GetAxisSystem() const { return axisSystem; }
    void SetAxisSystem(const FbxAxisSystem& axes) { axisSystem = axes; }
    FbxSystemUnit GetSystemUnit() const;
    void SetSystemUnit(const FbxSystemUnit& unit);
    ETimeMode GetTimeMode() const { return timeMode; }
    double GetCustomFrameRate() const { return customFrameRate; }
    void GetTimelineDefaultTimeSpan(FbxTimeSpan& span) const { span = timelineDefaultTimeSpan; }
};

// The scene a file was imported into: the node tree, the takes and the global settings.
class FbxScene
{
public:
    FbxScene();
    ~FbxScene();
    FbxScene(const FbxScene&) = delete;
    FbxScene& operator=(const FbxScene&) = delete;

    FbxNode* GetRootNode() const { return root.get(); }
    FbxGlobalSettings& GetGlobalSettings() { return settings; }
    const FbxGlobalSettings& GetGlobalSettings() const { return settings; }

    int GetAnimStackCount() const { return static_cast<int>(stacks.size()); }
    FbxAnimStack* GetAnimStack(int index) const
    {
        return index >= 0 && index < GetAnimStackCount() ? stacks[static_cast<std::size_t>(index)].get() : nullptr;
    }
    // The take of that name, or null.
    FbxAnimStack* FindAnimStack(const FbxString& name) const;
    // The names of the takes, in the file's order.
    void FillAnimStackNameArray(std::vector<FbxString>& names) const;
    // What the file says of the take of that name, or null.
    const FbxTakeInfo* GetTakeInfo(const FbxString& name) const;
    // The take node transforms are evaluated on; null: the file's own transforms.
    void SetCurrentAnimationStack(FbxAnimStack* stack) { current = stack; }
    FbxAnimStack* GetCurrentAnimationStack() const { return current; }

    // Every node, parents before children.
    std::vector<FbxNode*> Nodes() const;

    std::unique_ptr<FbxNode> root;
    FbxGlobalSettings settings;
    std::vector<std::unique_ptr<FbxAnimStack>> stacks;
    std::vector<FbxTakeInfo> takeInfos;
    FbxAnimStack* current = nullptr;
};

} // namespace Velira
