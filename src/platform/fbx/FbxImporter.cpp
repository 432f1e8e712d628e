/*
 * Fills a scene from an FBX file in two stages: a read by the Assimp library, converted into
 * nodes, meshes, materials, skins and takes, then a pass over the file's own records for what that
 * read lacks. Initialize only checks and remembers the path; Import does the work, after checking
 * array lengths and running a trial read. The conversion ties things together by name: the node
 * tree is built and indexed first, and skins and takes then look their nodes up in that index.
 * Data found inconsistent on the way leaves the scene with an empty root.
 */
#include "platform/fbx/FbxImporter.h"

#include "platform/fbx/FbxDocument.h"

#include "platform/fbx/FbxManager.h"
#include "platform/fbx/FbxScene.h"
#include "platform/fbx/FbxTrialRead.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace Velira {

namespace FbxImporterDetail {

// What the library does after reading a file, and how long a trial read of one may take.
constexpr unsigned int kPostProcessing = aiProcess_ValidateDataStructure;
constexpr int kTrialSeconds = 120;

// A node tree this deep is damage, and would exhaust the stack.
constexpr int kMaxDepth = 1000;

// Looks the text up at run time in the context "FbxImporter". Callers wrap their literals in
// QT_TRANSLATE_NOOP with the same context, because the translation tools collect marked literals
// and cannot follow a variable passed through here.
QString Tr(const char* text)
{
    return QCoreApplication::translate("FbxImporter", text);
}

// Goes by the stored length and not by the terminator, so a zero byte inside a name does not cut
// it short; the bytes are decoded as UTF-8.
QString ToQString(const aiString& text)
{
    return QString::fromUtf8(text.C_Str(), static_cast<qsizetype>(text.length));
}

bool Finite(double value)
{
    return std::isfinite(value);
}

// Copies row by row, keeping row and column: the library stores its sixteen floats in row order,
// so row 1, column 3 is values[7]. On the first infinite or NaN element it returns false with out
// partly written, so callers must drop the matrix then.
bool ToMatrix(const aiMatrix4x4& m, FbxAMatrix& out)
{
    const float* values = m[0];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const double value = values[4 * r + c];
            if (!Finite(value))
                return false;
            out.Set(r, c, value);
        }
    return true;
}

// False when there is no metadata, no such key, or the key holds another type than T; the library
// does not convert between types. Callers therefore preset value and, where a file may store
// either, ask once for a double and once for a float.
template <typename T>
bool MetaValue(const aiMetadata* meta, const char* key, T& value)
{
    return meta != nullptr && meta->Get(key, value);
}

// The units a scene can be measured in, in centimetres: from a micrometre to 100 km. A file
// that claims another is damaged; its lengths could not even be held once converted to
// millimetres, or would all be zero.
constexpr double kSmallestUnit = 1e-4;
constexpr double kLargestUnit = 1e7;

// The settings the file's header gives; what it does not give keeps the default. False for a unit
// that is no length a scene is measured in.
bool ReadSettings(const aiScene& file, FbxGlobalSettings& settings)
{
    const aiMetadata* meta = file.mMetaData;
    // Accepts 1 or -1 for a sign and 0 to 2 for an axis; anything else, an axis of 3 for instance,
    // leaves the default in out.
    const auto axis = [meta](const char* key, int& out, bool sign) {
        int value = 0;
        if (MetaValue(meta, key, value) && (sign ? (value == 1 || value == -1) : (value >= 0 && value <= 2)))
            out = value;
    };
    FbxAxisSystem& axes = settings.axisSystem;
    axis("UpAxis", axes.upAxis, false);
    axis("UpAxisSign", axes.upSign, true);
    axis("FrontAxis", axes.frontAxis, false);
    axis("FrontAxisSign", axes.frontSign, true);
    axis("CoordAxis", axes.coordAxis, false);
    axis("CoordAxisSign", axes.coordSign, true);
    double unit = 0.0;
    float unitSingle = 0.0f;
    // The same key is asked for as a double first and as a float second, since a lookup with the
    // wrong type fails as if the key were missing.
    bool unitRead = MetaValue(meta, "UnitScaleFactor", unit);
    if (!unitRead && MetaValue(meta, "UnitScaleFactor", unitSingle)) {
        unit = unitSingle;
        unitRead = true;
    }
    if (unitRead) {
        // Written as a negated range so that NaN is refused too, since each comparison with NaN is
        // false. 2.54 (an inch) passes, 0 and -1 do not.
        if (!(unit >= kSmallestUnit && unit <= kLargestUnit))
            return false;
        settings.unitScaleFactor = unit;
    }
    int mode = 0;
    // The range is checked before the cast, so that no number outside the enumeration becomes a
    // time mode.
    if (MetaValue(meta, "FrameRate", mode) && mode >= 0 && mode <= FbxTime::eCustom)
        settings.timeMode = static_cast<FbxGlobalSettings::ETimeMode>(mode);
    float custom = 0.0f;
    double customDouble = 0.0;
    if (MetaValue(meta, "CustomFrameRate", customDouble) && Finite(customDouble))
        settings.customFrameRate = customDouble;
    else if (MetaValue(meta, "CustomFrameRate", custom) && std::isfinite(custom))
        settings.customFrameRate = custom;
    return true;
}

// Whether the file's global settings name its unit: the library below fills in centimetres for a
// file that names none.
bool DeclaresUnit(const FbxRecord& root)
{
    // The path is GlobalSettings, then Properties70, then one record named P per property. A step
    // that is missing means that no unit is declared.
    const FbxRecord* settings = root.Child("GlobalSettings");
    const FbxRecord* properties = settings != nullptr ? settings->Child("Properties70") : nullptr;
    if (properties == nullptr)
        return false;
    for (const std::unique_ptr<FbxRecord>& property : properties->children) {
        // The first value of a P record is the property's name. Its kind is tested before its text
        // is compared, and a record without values is passed over.
        const FbxRecordValue* name = property->Value(0);
        if (property->name == "P" && name != nullptr && name->kind == FbxRecordValue::Text &&
            name->text == "UnitScaleFactor")
            return true;
    }
    return false;
}

// Converts one library scene into one FbxScene. It keeps references to both, so it must not
// outlive either, and it is meant for a single Read: the name indexes and offsets gathered on the
// way are not cleared afterwards. Read gathers names, ReadNode builds the tree with its meshes,
// and ReadSkins and ReadTakes attach what refers to nodes by name.
class SceneReader
{
public:
    // folder: the file's, where its pictures are looked for by their file names.
    SceneReader(const aiScene& file, FbxScene& scene, QString folder)
        : file(file), scene(scene), folder(std::move(folder))
    {}

    // What made Read fail, when it can say more than that the data is inconsistent.
    QString problem;

    // The order matters. Names of joints, cameras and lights come first, because ReadNode chooses
    // a node's kind by them. Skins wait for the whole tree, because a joint may stand in it after
    // the mesh it moves. Takes come after the tree because their channels name nodes. False means
    // the scene is only partly filled and the caller has to discard it.
    bool Read()
    {
        if (!ReadSettings(file, scene.GetGlobalSettings())) {
            problem = Tr(QT_TRANSLATE_NOOP("FbxImporter", "The file's unit is no length a scene is measured in."));
            return false;
        }
        if (file.mNumMeshes > 0 && file.mMeshes == nullptr)
            return false;
        // Each mesh pointer is tested here once; ReadMesh relies on that and checks only that its
        // indices are in range.
        for (unsigned int m = 0; m < file.mNumMeshes; ++m) {
            const aiMesh* mesh = file.mMeshes[m];
            if (mesh == nullptr)
                return false;
            for (unsigned int b = 0; b < mesh->mNumBones && mesh->mBones != nullptr; ++b)
                if (mesh->mBones[b] != nullptr)
                    boneNames.insert(ToQString(mesh->mBones[b]->mName));
        }
        // Emplace keeps the first camera when two share a name.
        for (unsigned int c = 0; c < file.mNumCameras && file.mCameras != nullptr; ++c)
            if (file.mCameras[c] != nullptr)
                cameras.emplace(ToQString(file.mCameras[c]->mName), file.mCameras[c]);
        for (unsigned int l = 0; l < file.mNumLights && file.mLights != nullptr; ++l)
            if (file.mLights[l] != nullptr)
                lights.insert(ToQString(file.mLights[l]->mName));
        // The file's root is read into the root the scene already has, so it does not appear as an
        // extra node below it.
        if (file.mRootNode == nullptr || !ReadNode(*file.mRootNode, *scene.GetRootNode(), 0))
            return false;
        for (const auto& [node, source] : meshNodes)
            if (!ReadSkins(*node, *source))
                return false;
        return ReadTakes();
    }

private:
    // Reads a node and, by recursion, its subtree. The kind is settled in a fixed order: meshes,
    // then a camera of the node's name, then a light, then joint or null. A node with meshes thus
    // stays a mesh even if a camera bears its name, and the root, at depth 0, is made neither
    // joint nor null.
    bool ReadNode(const aiNode& source, FbxNode& node, int depth)
    {
        if (depth > kMaxDepth || !ToMatrix(source.mTransformation, node.local))
            return false;
        node.name = ToQString(source.mName);
        // Pointers to nodes can be kept in the index while the tree grows, since the nodes are
        // held by unique pointers and do not move in memory.
        nodesByName.emplace(node.name, &node);
        if (source.mNumMeshes > 0) {
            if (source.mMeshes == nullptr || !ReadMesh(source, node))
                return false;
        } else if (const auto camera = cameras.find(node.name); camera != cameras.end()) {
            ReadCamera(*camera->second, node);
        } else if (lights.count(node.name) > 0) {
            node.SetNodeAttribute(std::make_unique<FbxNodeAttribute>(FbxNodeAttribute::eLight));
        } else if (depth > 0) {
            bool isNull = false;
            // A missing entry has to be told apart from a stored false. Without an entry the node
            // is a null unless a skin names it; with false it is a joint; with true it is a null,
            // unless a skin names it, which decides for the joint.
            const bool declared = MetaValue(source.mMetaData, "IsNull", isNull);
            // Nodes that carry something the reader gives no kind of its own are joints when a skin
            // names them or they say they are no null; markers cannot be told apart.
            const bool skeleton = boneNames.count(node.name) > 0 || (declared && !isNull);
            node.SetNodeAttribute(
                std::make_unique<FbxNodeAttribute>(skeleton ? FbxNodeAttribute::eSkeleton : FbxNodeAttribute::eNull));
        }
        if (source.mNumChildren > 0 && source.mChildren == nullptr)
            return false;
        for (unsigned int i = 0; i < source.mNumChildren; ++i) {
            if (source.mChildren[i] == nullptr)
                return false;
            // The child is handed to its parent before it is read, so the plain pointer is taken
            // first. If reading fails half way, the tree already owns what was made and frees it
            // with the root.
            auto child = std::make_unique<FbxNode>();
            FbxNode* made = child.get();
            node.AddChild(std::move(child));
            if (!ReadNode(*source.mChildren[i], *made, depth + 1))
                return false;
        }
        return true;
    }

    // Copies a library camera onto the node. Missing or unusable angles and planes keep the
    // camera's defaults, while a position, target or up vector that is not finite leaves the node
    // without a camera; neither makes the import fail.
    void ReadCamera(const aiCamera& source, FbxNode& node)
    {
        auto camera = std::make_unique<FbxCamera>();
        // Points get a w of 1 and the up direction a w of 0, as homogeneous coordinates tell
        // places from directions.
        const auto vector = [](const aiVector3D& v, double w) { return FbxVector4(v.x, v.y, v.z, w); };
        camera->position = vector(source.mPosition, 1.0);
        // The look-at vector is taken as a direction from the camera: at (0, 0, 5) looking along
        // (0, 0, -1) the point of interest becomes (0, 0, 4).
        camera->interestPosition = vector(source.mPosition + source.mLookAt, 1.0);
        camera->upVector = vector(source.mUp, 0.0);
        camera->aspectRatio = std::isfinite(source.mAspect) && source.mAspect > 0.0f ? source.mAspect : 0.0;
        // The library's angle is the camera's FieldOfView property, the whole angle, in radians; the
        // focal length, which it does not give, comes from the file's records.
        const double angle = std::isfinite(source.mHorizontalFOV) ? source.mHorizontalFOV : 0.0;
        // Only an angle strictly between 0 and a half turn can be a field of view; 1.5708 radians
        // becomes 90 degrees.
        if (angle > 0.0 && angle < 3.14159265358979323846)
            camera->fieldOfView = angle * 180.0 / 3.14159265358979323846;
        if (std::isfinite(source.mClipPlaneNear) && source.mClipPlaneNear > 0.0f)
            camera->nearPlane = source.mClipPlaneNear;
        // Compared with the near plane already settled above, so that this step stores no far
        // plane at or before it.
        if (std::isfinite(source.mClipPlaneFar) && source.mClipPlaneFar > camera->nearPlane)
            camera->farPlane = source.mClipPlaneFar;
        bool usable = true;
        for (int i = 0; i < 4; ++i)
            usable = usable && Finite(camera->position[i]) && Finite(camera->interestPosition[i]) &&
                     Finite(camera->upVector[i]);
        if (usable)
            node.SetNodeAttribute(std::move(camera));
    }

    // The node's meshes (a reader splits a mesh by material) joined into one mesh whose control
    // points are the distinct positions with their joint weights, so that a skin weighs each once.
    bool ReadMesh(const aiNode& source, FbxNode& node)
    {
        auto mesh = std::make_unique<FbxMesh>();
        using Influences = std::vector<std::pair<QString, float>>;
        // Vertices merge only when both position and weights agree. A corner that two materials
        // share becomes one control point, while two vertices at one place that follow different
        // joints stay apart. Normals and texture coordinates do not count, as they are kept per
        // polygon corner.
        std::map<std::tuple<float, float, float, Influences>, int> pointOf;
        // From the file's material index to the slot on this node, numbered in order of first use:
        // parts with materials 4, 1 and 4 get slots 0, 1 and 0.
        std::map<unsigned int, int> materialSlot;
        bool withNormals = true;
        bool withUvs = true;
        // Checks the mesh indices before the second loop uses them, and settles whether normals
        // and texture coordinates are kept. One part without them drops them for the whole joined
        // mesh, because these arrays need an entry for each polygon corner.
        for (unsigned int i = 0; i < source.mNumMeshes; ++i) {
            if (source.mMeshes[i] >= file.mNumMeshes)
                return false;
            const aiMesh& part = *file.mMeshes[source.mMeshes[i]];
            withNormals = withNormals && part.mNormals != nullptr;
            withUvs = withUvs && part.mTextureCoords[0] != nullptr;
        }
        for (unsigned int i = 0; i < source.mNumMeshes; ++i) {
            const aiMesh& part = *file.mMeshes[source.mMeshes[i]];
            if (mesh->name.isEmpty())
                mesh->name = ToQString(part.mName);
            if (part.mNumVertices > 0 && part.mVertices == nullptr)
                return false;
            // Gathered per vertex of this part, since the library lists weights per joint while
            // the merging below needs all joints of one vertex together.
            std::vector<Influences> influences(part.mNumVertices);
            for (unsigned int b = 0; b < part.mNumBones && part.mBones != nullptr; ++b) {
                const aiBone* bone = part.mBones[b];
                if (bone == nullptr || (bone->mNumWeights > 0 && bone->mWeights == nullptr))
                    return false;
                for (unsigned int w = 0; w < bone->mNumWeights; ++w) {
                    const aiVertexWeight& weight = bone->mWeights[w];
                    // The vertex number comes from the file and is used as an index next, so it is
                    // checked first. A weight that is not finite is refused as well; it would also
                    // upset the ordering of the map keys.
                    if (weight.mVertexId >= part.mNumVertices || !std::isfinite(weight.mWeight))
                        return false;
                    influences[weight.mVertexId].emplace_back(ToQString(bone->mName), weight.mWeight);
                }
            }
            std::vector<int> points(part.mNumVertices);
            for (unsigned int v = 0; v < part.mNumVertices; ++v) {
                const aiVector3D& p = part.mVertices[v];
                // Unlike a bad normal, a bad position fails the import. NaN must not reach pointOf
                // either, whose ordering it would break.
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                    return false;
                // Sorted by joint name, so that two parts listing the same joints in a different
                // order still produce equal keys.
                std::sort(influences[v].begin(), influences[v].end());
                // The number offered is the count of points so far, so the third distinct point
                // gets 2; for a point already known, emplace changes nothing and returns the old
                // number. The key takes a copy of the influences, which leaves the original free
                // to be moved below.
                const auto [at, added] = pointOf.emplace(std::make_tuple(p.x, p.y, p.z, influences[v]),
                                                         static_cast<int>(mesh->controlPoints.size()));
                if (added) {
                    mesh->controlPoints.emplace_back(p.x, p.y, p.z);
                    // Grows in step with controlPoints: entry i holds the weights of control point
                    // i, which ReadSkins relies on.
                    pointInfluences.push_back(std::move(influences[v]));
                }
                points[v] = at->second;
            }
            // The size is taken before the insertion, so a new material gets the next free slot
            // and a known one keeps its own.
            const auto slot = materialSlot.emplace(part.mMaterialIndex, static_cast<int>(materialSlot.size()));
            if (slot.second) {
                node.materialNames.push_back(MaterialName(part.mMaterialIndex));
                node.materials.push_back(ReadMaterial(part.mMaterialIndex));
            }
            for (unsigned int f = 0; f < part.mNumFaces && part.mFaces != nullptr; ++f) {
                const aiFace& face = part.mFaces[f];
                if (face.mNumIndices > 0 && face.mIndices == nullptr)
                    return false;
                // Starts, sizes and materials get one entry per face, and the start is noted
                // before the corners are added: a triangle followed by a quad gives starts 0 and 3
                // and sizes 3 and 4.
                mesh->polygonStarts.push_back(static_cast<int>(mesh->polygonVertices.size()));
                mesh->polygonSizes.push_back(static_cast<int>(face.mNumIndices));
                mesh->materials.push_back(slot.first->second);
                for (unsigned int k = 0; k < face.mNumIndices; ++k) {
                    // The face counts vertices within its own part. The number serves as it is for
                    // the part's normals and texture coordinates, but goes through points to reach
                    // the joined mesh's control points.
                    const unsigned int v = face.mIndices[k];
                    if (v >= part.mNumVertices)
                        return false;
                    mesh->polygonVertices.push_back(points[v]);
                    if (withNormals) {
                        // A component that is not finite becomes 0 and the corner keeps its entry,
                        // so the array stays aligned with polygonVertices.
                        const aiVector3D& n = part.mNormals[v];
                        mesh->normals.emplace_back(std::isfinite(n.x) ? n.x : 0.0, std::isfinite(n.y) ? n.y : 0.0,
                                                   std::isfinite(n.z) ? n.z : 0.0, 0.0);
                    }
                    if (withUvs) {
                        // Only the first texture coordinate set is read, and of it the first two
                        // components.
                        const aiVector3D& uv = part.mTextureCoords[0][v];
                        mesh->uvs.push_back({std::isfinite(uv.x) ? uv.x : 0.0, std::isfinite(uv.y) ? uv.y : 0.0});
                    }
                }
            }
            if (withUvs && mesh->uvSetName.isEmpty() && part.mTextureCoordsNames != nullptr &&
                part.mTextureCoordsNames[0] != nullptr)
                mesh->uvSetName = ToQString(*part.mTextureCoordsNames[0]);
            // Null joints were refused in the weight loop above, so they can be followed here.
            // When several parts name the same joint, the offset of the first one stands.
            for (unsigned int b = 0; b < part.mNumBones && part.mBones != nullptr; ++b)
                offsets.emplace(std::make_pair(&node, ToQString(part.mBones[b]->mName)), part.mBones[b]->mOffsetMatrix);
        }
        // Handed over under the node for ReadSkins. The clear gives the moved-from list a known
        // empty state, as the next mesh must start counting its points from 0.
        meshInfluences[&node] = std::move(pointInfluences);
        pointInfluences.clear();
        meshNodes.emplace_back(&node, &source);
        node.SetNodeAttribute(std::move(mesh));
        return true;
    }

    // The colours, factors, shininess and file textures of a material of the file, by the FBX
    // properties the reader keeps of it; what the file does not give is left out of `given`.
    std::unique_ptr<FbxSurfacePhong> ReadMaterial(unsigned int index) const
    {
        // A material index with nothing behind it yields a phong with default values and an empty
        // name, so the node's materials and materialNames stay equally long.
        auto phong = std::make_unique<FbxSurfacePhong>();
        phong->name = MaterialName(index);
        if (index >= file.mNumMaterials || file.mMaterials == nullptr || file.mMaterials[index] == nullptr)
            return phong;
        const aiMaterial& material = *file.mMaterials[index];
        const auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
        // A colour the file's material names, as the file gives it (else as the reader's own key
        // has it).
        const auto colour = [&](const char* raw, const char* key, unsigned int type, unsigned int slot,
                                const char* name, FbxSurfacePhong::Rgb& out) {
            aiColor3D value;
            if (material.Get((std::string("$raw.") + raw).c_str(), 0, 0, value) != aiReturn_SUCCESS &&
                material.Get(key, type, slot, value) != aiReturn_SUCCESS)
                return;
            // Each component that is not finite becomes 0; the name goes into given only here,
            // after a value was found under one of the two keys.
            out = {finite(value.r), finite(value.g), finite(value.b)};
            phong->given.insert(QString::fromLatin1(name));
        };
        // A factor or number; a factor the file leaves out has its FBX default of 1.
        const auto number = [&](const char* raw, const char* name, double& out, bool factor) {
            // A missing DiffuseFactor is stored as 1 and still entered in given, whereas a missing
            // Shininess changes neither out nor given.
            float value = 0.f;
            if (material.Get((std::string("$raw.") + raw).c_str(), 0, 0, value) == aiReturn_SUCCESS)
                out = finite(value);
            else if (factor)
                out = 1.0;
            else
                return;
            phong->given.insert(QString::fromLatin1(name));
        };
        // The AI_MATKEY macros expand to three arguments, key, type and slot, which is why these
        // calls look shorter than the lambda's parameter list.
        colour("EmissiveColor", AI_MATKEY_COLOR_EMISSIVE, "Emissive", phong->emissive);
        number("EmissiveFactor", "EmissiveFactor", phong->emissiveFactor, true);
        colour("AmbientColor", AI_MATKEY_COLOR_AMBIENT, "Ambient", phong->ambient);
        number("AmbientFactor", "AmbientFactor", phong->ambientFactor, true);
        colour("DiffuseColor", AI_MATKEY_COLOR_DIFFUSE, "Diffuse", phong->diffuse);
        number("DiffuseFactor", "DiffuseFactor", phong->diffuseFactor, true);
        colour("SpecularColor", AI_MATKEY_COLOR_SPECULAR, "Specular", phong->specular);
        number("SpecularFactor", "SpecularFactor", phong->specularFactor, true);
        colour("TransparentColor", AI_MATKEY_COLOR_TRANSPARENT, "TransparentColor", phong->transparentColor);
        number("TransparencyFactor", "TransparencyFactor", phong->transparencyFactor, true);
        number("Shininess", "Shininess", phong->shininess, false);
        // Shininess is preferred and ShininessExponent is only a second source; either is recorded
        // in given as "Shininess".
        if (phong->given.count(QStringLiteral("Shininess")) == 0)
            number("ShininessExponent", "Shininess", phong->shininess, false);
        const std::pair<aiTextureType, FbxSurfacePhong::EProperty> channels[] = {
            {aiTextureType_EMISSIVE, FbxSurfacePhong::eEmissive},
            {aiTextureType_AMBIENT, FbxSurfacePhong::eAmbient},
            {aiTextureType_DIFFUSE, FbxSurfacePhong::eDiffuse},
            {aiTextureType_SPECULAR, FbxSurfacePhong::eSpecular},
            {aiTextureType_OPACITY, FbxSurfacePhong::eTransparent}};
        for (const auto& [type, property] : channels) {
            for (unsigned int t = 0; t < material.GetTextureCount(type); ++t) {
                aiString picture;
                // Preset to wrap, so a texture whose material stores no mode repeats.
                aiTextureMapMode modes[2] = {aiTextureMapMode_Wrap, aiTextureMapMode_Wrap};
                if (material.GetTexture(type, t, &picture, nullptr, nullptr, nullptr, nullptr, modes) !=
                    aiReturn_SUCCESS)
                    continue;
                auto texture = std::make_unique<FbxFileTexture>();
                texture->SetFileName(ToQString(picture));
                texture->name = texture->GetFileName();
                // A file written on Windows separates the picture's folders with backslashes.
                const QString named = texture->GetFileName();
                // Keeps what follows the last separator of either kind. In "C:\tex\denim.png" the
                // last one is at index 6, so the name starts at 7; a name without separators gives
                // -1 + 1 = 0 and is taken whole. The picture is thus sought beside the FBX file,
                // whatever folder the file names.
                texture->sourcePath =
                    folder + QLatin1Char('/') +
                    named.mid(std::max(named.lastIndexOf(QLatin1Char('/')), named.lastIndexOf(QLatin1Char('\\'))) + 1);
                // The scene knows two modes here: anything but wrap, mirroring included, becomes
                // clamping.
                texture->wrapU = modes[0] == aiTextureMapMode_Wrap ? FbxFileTexture::eRepeat : FbxFileTexture::eClamp;
                texture->wrapV = modes[1] == aiTextureMapMode_Wrap ? FbxFileTexture::eRepeat : FbxFileTexture::eClamp;
                // Without a stored placement the texture keeps its own default scale, translation
                // and rotation.
                aiUVTransform placement;
                if (material.Get(AI_MATKEY_UVTRANSFORM(type, t), placement) == aiReturn_SUCCESS) {
                    texture->scaleU = finite(placement.mScaling.x);
                    texture->scaleV = finite(placement.mScaling.y);
                    texture->translationU = finite(placement.mTranslation.x);
                    texture->translationV = finite(placement.mTranslation.y);
                    texture->rotationU = finite(placement.mRotation);
                }
                phong->ConnectTexture(property, std::move(texture));
            }
        }
        return phong;
    }

    // Empty for an index without a material as well as for a material without a name; ReadMaterial
    // and ReadMesh both use it, so a node's name list and its materials agree.
    QString MaterialName(unsigned int index) const
    {
        if (index >= file.mNumMaterials || file.mMaterials == nullptr || file.mMaterials[index] == nullptr)
            return QString();
        aiString name;
        file.mMaterials[index]->Get(AI_MATKEY_NAME, name);
        return ToQString(name);
    }

    // One cluster per joint that weighs the mesh, its bind matrices from the reader's offsets: the
    // mesh's transform at binding is its global transform, the joint's that times the offset's
    // inverse.
    bool ReadSkins(FbxNode& node, const aiNode& /*source*/)
    {
        // Only nodes that went through ReadMesh reach this method, so the mesh and its influence
        // list exist.
        FbxMesh* mesh = node.GetMesh();
        const std::vector<std::vector<std::pair<QString, float>>>& influences = meshInfluences[&node];
        std::map<QString, std::unique_ptr<FbxCluster>> clusters;
        // Evaluated once for all clusters, when the tree with the transforms of the node's
        // ancestors is complete.
        const FbxAMatrix meshGlobal = node.EvaluateGlobalTransform();
        for (std::size_t point = 0; point < influences.size(); ++point) {
            for (const auto& [name, weight] : influences[point]) {
                // The first weight of a joint creates its cluster, and later ones only add to it.
                // A joint that weighs no point gets none, and the map puts the clusters in order
                // of joint name.
                std::unique_ptr<FbxCluster>& cluster = clusters[name];
                if (cluster == nullptr) {
                    cluster = std::make_unique<FbxCluster>();
                    const auto link = nodesByName.find(name);
                    // A joint that no node is named after keeps its weights, with a null link.
                    cluster->link = link != nodesByName.end() ? link->second : nullptr;
                    cluster->transform = meshGlobal;
                    FbxAMatrix offset;
                    // A joint whose offset matrix is absent or not finite cannot be placed at
                    // binding, so it fails the import.
                    const auto found = offsets.find(std::make_pair(&node, name));
                    if (found == offsets.end() || !ToMatrix(found->second, offset))
                        return false;
                    // The offset leads from the mesh's space to the joint's, so its inverse leads
                    // back. With the mesh at height 1 and an offset moving by -2, the inverse
                    // moves by 2 and the joint was bound at height 3.
                    cluster->transformLink = meshGlobal * offset.Inverse();
                }
                cluster->indices.push_back(static_cast<int>(point));
                cluster->weights.push_back(weight);
            }
        }
        // A mesh without weights is the ordinary unskinned case: it gets no skin and counts as
        // success.
        if (clusters.empty())
            return true;
        auto skin = std::make_unique<FbxSkin>();
        for (auto& [name, cluster] : clusters)
            skin->clusters.push_back(std::move(cluster));
        mesh->skins.push_back(std::move(skin));
        return true;
    }

    // Makes one stack with a single layer of each animation. Times are converted from ticks to
    // seconds, and the take's range is worked out from the keys that are kept. Single bad keys and
    // channels for unknown nodes are skipped; only null entries in the library's lists fail the
    // import.
    bool ReadTakes()
    {
        for (unsigned int a = 0; a < file.mNumAnimations && file.mAnimations != nullptr; ++a) {
            const aiAnimation* animation = file.mAnimations[a];
            if (animation == nullptr)
                return false;
            auto stack = std::make_unique<FbxAnimStack>();
            stack->name = ToQString(animation->mName);
            // The prefix is 11 characters long, so "AnimStack::Walk" becomes "Walk".
            if (stack->name.startsWith(QLatin1String("AnimStack::")))
                stack->name = stack->name.mid(11);
            // Guards the divisions below: a rate that is zero, negative or not finite is replaced
            // by 25 ticks per second, so tick 50 then lies at 2 seconds.
            const double ticks = std::isfinite(animation->mTicksPerSecond) && animation->mTicksPerSecond > 0.0
                                     ? animation->mTicksPerSecond
                                     : 25.0;
            auto layer = std::make_unique<FbxAnimLayer>();
            layer->name = QStringLiteral("BaseLayer");
            double first = 0.0;
            double last = 0.0;
            bool any = false;
            // Converts a tick and widens the take's range as a side effect, so it must be called
            // only for keys that are kept. The flag lets the first key set both ends: keys at 2
            // and 5 seconds give 2 to 5, not 0 to 5.
            const auto time = [&](double tick) {
                const double seconds = tick / ticks;
                first = any ? std::min(first, seconds) : seconds;
                last = any ? std::max(last, seconds) : seconds;
                any = true;
                return seconds;
            };
            for (unsigned int c = 0; c < animation->mNumChannels && animation->mChannels != nullptr; ++c) {
                const aiNodeAnim* channel = animation->mChannels[c];
                if (channel == nullptr)
                    return false;
                const auto node = nodesByName.find(ToQString(channel->mNodeName));
                if (node == nodesByName.end())
                    continue;
                // Channels that find the same node add to the same lists, so sorting has to follow
                // each channel.
                FbxNodeKeys& keys = layer->keys[node->second];
                for (unsigned int k = 0; k < channel->mNumPositionKeys && channel->mPositionKeys != nullptr; ++k) {
                    const aiVectorKey& key = channel->mPositionKeys[k];
                    if (Finite(key.mTime) && std::isfinite(key.mValue.x) && std::isfinite(key.mValue.y) &&
                        std::isfinite(key.mValue.z))
                        keys.translations.push_back({time(key.mTime), {key.mValue.x, key.mValue.y, key.mValue.z}});
                }
                for (unsigned int k = 0; k < channel->mNumRotationKeys && channel->mRotationKeys != nullptr; ++k) {
                    const aiQuatKey& key = channel->mRotationKeys[k];
                    const aiQuaternion& q = key.mValue;
                    if (Finite(key.mTime) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
                        std::isfinite(q.w))
                        keys.rotations.push_back({time(key.mTime), {q.x, q.y, q.z, q.w}});
                }
                for (unsigned int k = 0; k < channel->mNumScalingKeys && channel->mScalingKeys != nullptr; ++k) {
                    const aiVectorKey& key = channel->mScalingKeys[k];
                    if (Finite(key.mTime) && std::isfinite(key.mValue.x) && std::isfinite(key.mValue.y) &&
                        std::isfinite(key.mValue.z))
                        keys.scalings.push_back({time(key.mTime), {key.mValue.x, key.mValue.y, key.mValue.z}});
                }
                // Keys come in time order from the reader; a file that says otherwise is sorted.
                const auto byTime = [](const auto& left, const auto& right) { return left.time < right.time; };
                // A stable sort leaves keys of equal time in the order the file gives them, so a
                // jump made of two keys at one time is not reversed.
                std::stable_sort(keys.translations.begin(), keys.translations.end(), byTime);
                std::stable_sort(keys.rotations.begin(), keys.rotations.end(), byTime);
                std::stable_sort(keys.scalings.begin(), keys.scalings.end(), byTime);
            }
            stack->start = FbxTime::FromSeconds(first);
            // Without any key the range starts at 0 and ends at the animation's own length: a
            // duration of 48 ticks at 24 per second gives 2 seconds.
            stack->stop = FbxTime::FromSeconds(any ? last : animation->mDuration / ticks);
            stack->layers.push_back(std::move(layer));
            scene.takeInfos.push_back({stack->name, FbxTimeSpan(stack->start, stack->stop)});
            // Tested before the stack is added, so that only the first take sets the default time
            // span.
            if (scene.stacks.empty())
                scene.settings.timelineDefaultTimeSpan = FbxTimeSpan(stack->start, stack->stop);
            scene.stacks.push_back(std::move(stack));
        }
        return true;
    }

    // Belongs to the library's importer in Import, which has to stay alive while this reader
    // works.
    const aiScene& file;
    FbxScene& scene;
    QString folder;
    // Joints named by any mesh of the file, whether or not a node uses that mesh.
    std::set<QString> boneNames;
    std::map<QString, const aiCamera*> cameras;
    std::set<QString> lights; // the names of the nodes that carry a light
    std::multimap<QString, FbxNode*> nodesByName;
    // In the order ReadNode met them; Read goes through this list for the skins once the tree
    // stands.
    std::vector<std::pair<FbxNode*, const aiNode*>> meshNodes;
    // Keyed by node and joint together, because the same joint can have a different offset for
    // each mesh it moves.
    std::map<std::pair<FbxNode*, QString>, aiMatrix4x4> offsets;
    std::map<FbxNode*, std::vector<std::vector<std::pair<QString, float>>>> meshInfluences;
    // Working list of the mesh that ReadMesh is joining, one entry per control point; empty
    // between meshes.
    std::vector<std::vector<std::pair<QString, float>>> pointInfluences;
};

} // namespace FbxImporterDetail

std::unique_ptr<FbxImporter> FbxImporter::Create(FbxManager& manager, const QString& /*name*/)
{
    return std::unique_ptr<FbxImporter>(new FbxImporter(manager));
}

// Checks the format and that the path is a file, without opening it. The flag is dropped first, so
// a failed call after a successful one does not leave the importer ready with the new path.
bool FbxImporter::Initialize(const QString& filePath, int fileFormat)
{
    path = filePath;
    initialised = false;
    if (fileFormat != FbxIOPluginRegistry::kBinaryReader && fileFormat != FbxIOPluginRegistry::kAsciiReader) {
        status.error = FbxImporterDetail::Tr(QT_TRANSLATE_NOOP("FbxImporter", "Unknown file format."));
        return false;
    }
    if (!QFileInfo(filePath).isFile()) {
        status.error = FbxImporterDetail::Tr(QT_TRANSLATE_NOOP("FbxImporter", "File not found: %1")).arg(filePath);
        return false;
    }
    initialised = true;
    return true;
}

// Empties the scene before anything can fail, so a failed import leaves no nodes or takes of an
// earlier file. The checks then run before the library reads the file in this process, and the
// records are applied last, to the scene the reader has built.
bool FbxImporter::Import(FbxScene& scene)
{
    using namespace FbxImporterDetail;
    scene.root = std::make_unique<FbxNode>(QStringLiteral("RootNode"));
    scene.root->scene = &scene;
    scene.stacks.clear();
    scene.takeInfos.clear();
    scene.current = nullptr;
    scene.settings = FbxGlobalSettings();
    if (!initialised) {
        status.error = Tr(QT_TRANSLATE_NOOP("FbxImporter", "The importer was not initialised with a file."));
        return false;
    }
    // The bytes are read once and serve twice, for the check of the array lengths and for the
    // record pass at the end. A file that cannot be opened gives an empty array.
    QFile records(path);
    const QByteArray bytes = records.open(QIODevice::ReadOnly) ? records.readAll() : QByteArray();
    records.close();
    // Comes before the trial read, so a file refused here costs no trial.
    if (QString reason; !CheckFbxArrayLengths(bytes, reason)) {
        status.error = reason;
        return false;
    }
    // The library stops its process on some damaged files, also on some it refuses: each file is
    // read on trial first, and only a file the trial read cleanly is read here.
    QString refusal;
    switch (TryFbxRead(path, kPostProcessing, kTrialSeconds, refusal)) {
    case FbxTrialResult::Read:
        break;
    case FbxTrialResult::Refused:
        status.error =
            refusal.isEmpty() ? Tr(QT_TRANSLATE_NOOP("FbxImporter", "The file could not be read.")) : refusal;
        return false;
    case FbxTrialResult::Stopped:
        status.error = Tr(QT_TRANSLATE_NOOP("FbxImporter", "The file is damaged: the FBX library fails on it."));
        return false;
    case FbxTrialResult::TimedOut:
        status.error =
            Tr(QT_TRANSLATE_NOOP("FbxImporter", "The file could not be read within %1 seconds and the memory allowed."))
                .arg(kTrialSeconds);
        return false;
    }
    // Owns the scene that ReadFile returns and frees it on leaving. The reader, declared after it,
    // is destroyed first, and the FbxScene must hold copies only.
    Assimp::Importer importer;
    // Pivots folded into the node transforms: no helper nodes between a node and its parent (the
    // trial read sets the same).
    importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
    // The same flags as in the trial, so that what the trial found applies to this read.
    const aiScene* file = importer.ReadFile(QFile::encodeName(path).toStdString(), kPostProcessing);
    if (file == nullptr) {
        const QString reason = QString::fromUtf8(importer.GetErrorString());
        status.error = reason.isEmpty() ? Tr(QT_TRANSLATE_NOOP("FbxImporter", "The file could not be read.")) : reason;
        return false;
    }
    SceneReader reader(*file, scene, QFileInfo(path).absolutePath());
    if (!reader.Read()) {
        status.error = reader.problem.isEmpty()
                           ? Tr(QT_TRANSLATE_NOOP("FbxImporter", "The file holds inconsistent data."))
                           : reader.problem;
        // Throws the partly built tree away, and the takes with it, because their keys refer to
        // its nodes.
        scene.root = std::make_unique<FbxNode>(QStringLiteral("RootNode"));
        scene.root->scene = &scene;
        scene.stacks.clear();
        scene.takeInfos.clear();
        return false;
    }
    // Blend shapes with their curves, vertex caches, the key interpolations, camera rolls and focal
    // lengths are in the file's records only.
    // Records this reader cannot follow (older files) leave the scene as the library below gave it.
    FbxRecord document;
    // A failure of the record pass does not fail the import, so its reason is not passed on.
    QString ignored;
    if (!bytes.isEmpty() && ReadFbxDocument(bytes, document, ignored)) {
        scene.settings.unitGiven = DeclaresUnit(document);
        AddBlendShapesFromRecords(document, scene);
        // The folder is given along because vertex caches are kept in files of their own.
        AddVertexCachesFromRecords(document, scene, QFileInfo(path).absolutePath());
        AddKeyInterpolationsFromRecords(document, scene);
        AddCameraPropertiesFromRecords(document, scene);
    }
    return true;
}

} // namespace Velira
