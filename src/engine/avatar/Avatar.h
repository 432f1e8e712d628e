#pragma once

#include "engine/core/math/Vector.h"
#include "engine/pattern/line/IAvatarTapes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace Velira {

class ArticulatedBodyAnimation;
class BvhMotion;
class AvatarRoot;
class Element;
class Joint;
class MatShape;
class Measure;
class SkinController;
class Transformer3D;
class glShader;
struct PoseReading;

// The one object that stands for every avatar of the scene. It owns the avatar node, whose
// children are the avatar roots (one per loaded avatar; the last one is the current avatar), and
// the avatar-wide display settings. Every walk over the avatar roots visits the node's children
// in order and treats a child that is no avatar root as a broken scene (vlAssert). The lines pinned
// to avatar tapes and the tacks held on them find the tapes through it (IAvatarTapes).
class Avatar : public IAvatarTapes
{
public:
    Avatar() = default;
    // Frees its lists only: the avatar node and the cut lines go with ResetAvatar. Leaves the tape
    // slot when it holds the avatar.
    ~Avatar() override;

    Avatar(const Avatar&) = delete;
    Avatar& operator=(const Avatar&) = delete;

    // The program's avatar; the element library hands it out.
    static Avatar& Instance();

    // The node whose children are the avatar roots, or none. The avatar takes over a node given to
    // it; ResetAvatar deletes it.
    Transformer3D* GetAvatarNode() const { return avatarNode; }
    void SetAvatarNode(Transformer3D* node) { avatarNode = node; }

    // ---- Lookups ---------------------------------------------------------------------------------
    // The last child of the avatar node, or none.
    AvatarRoot* GetCurrentAvatarRoot() const;
    // The children of the avatar node as avatar roots, in order.
    std::vector<AvatarRoot*> CollectAvatarRoots() const;
    SkinController* GetMainSkinController() const;
    // The skin controller driving the first render shape (by element id) whose skinned mesh has
    // count vertices (and, for the second, whose name is name).
    SkinController* FindSkinControllerByVertexCount(uint32_t count) const;
    SkinController* FindSkinControllerByVertexCountAndName(uint32_t count, const QString& name) const;
    // The main skin controller of the avatar root whose subtree holds the render shape.
    SkinController* FindMainSkinControllerOfShape(const MatShape* shape) const;
    // The name of the first render shape (by element id) the controller drives; empty when none.
    QString GetShapeNameOfController(const SkinController* controller) const;
    // Empties ids, then appends the pelvis id of every avatar root.
    void GetPelvisIds(std::vector<quint32>& ids) const;
    // The avatar whose main skin controller it is; none for a null controller.
    AvatarRoot* FindAvatarRoot(const SkinController* skinController) const;
    AvatarRoot* FindAvatarRootOfJoint(const Joint* joint) const;
    // The identity check of the avatar files: by name (any case) unless name is "NULL" (any
    // case), else by the main skin mesh's vertex and triangle counts.
    AvatarRoot* FindMatchingAvatarRoot(const QString& name, uint32_t vertexCount, uint32_t triangleCount) const;
    // The render shape of the current avatar's skin.
    MatShape* GetCurrentAvatarMatShape() const;
    void GetAvatarRoots(std::vector<AvatarRoot*>& roots) const;
    // The render shapes of accessory nodes (hair, shoes), node by node: a shape below nested
    // accessory nodes is listed once for every accessory node above it and once for its own.
    void GetAccessoryMatShapes(std::vector<MatShape*>& shapes) const;
    // One entry per selected skin mesh or joint: the avatar root it belongs to.
    void GetSelectedAvatarRoots(std::vector<AvatarRoot*>& roots) const;
    // The centre of the box around every skin controller under the avatar node; the origin
    // without any.
    vec3 GetBoundingBoxCenter() const;
    // The same over the skin controllers of the current avatar only; the origin without any.
    vec3 GetBoundingBox() const;
    // Half the size of that box along each axis; zero without any.
    vec3 GetBoundingBoxHalfSize() const;

    // ---- Measures and avatar tapes ---------------------------------------------------------------
    void GetMeasures(std::vector<Measure*>& list) const;
    void GetAvatarTapes(std::vector<Measure*>& list) const;
    // The same tapes, in the same order, as the lines and tacks bound to them see them.
    void GetAvatarTapes(std::vector<const IMeasurePath*>& tapes) const override;
    // The current avatar root's main skin controller (its skinned body), or none.
    const Mesh* GetMainBody() const override;
    void GetSelectedMeasures(std::vector<Measure*>& list) const;
    void ShowSelectedMeasures(bool show);
    void DeleteSelectedMeasures();
    void DeleteSelectedAvatarTapes();
    // Every avatar root draws its measures (its avatar tapes).
    void DrawMeasures();
    void DrawAvatarTapes();

    // ---- Measure and avatar tape files -----------------------------------------------------------
    // Loads a measure file (container kind 5, or the older plain file that starts with
    // "version:<n>|^^|") into the current avatar root; its measures replace the root's, with an undo
    // record when undoable is set. A file of version 4 must name an avatar root by its avatar id or,
    // naming "NULL", match some root's main skin mesh in vertex and triangle counts. False, with
    // the lists unchanged, for a file that cannot be opened, a higher version, no matching avatar
    // or a damaged file (each but the first with its message).
    bool LoadMeasures(const QString& path, bool undoable);
    // The same for an avatar tape file (kind 22); the tapes are replaced without an undo record.
    bool LoadAvatarTapes(const QString& path);
    // Every avatar root's avatar tapes follow its body's current shape.
    void RefreshAvatarTapes();
    // ---------------------------------------------------------------------------------------------

    // ---- Avatar size file (AvatarSizeFile.cpp) ---------------------------------------------------
    // Loads an avatar size file (container kind 4 or the older plain file) into the current avatar
    // root; a file of version 2 must name a loaded avatar (see FindMatchingAvatarRoot). rebuild
    // refits the body after the sizes are applied. False, with the avatar unchanged, for a missing,
    // empty, newer or foreign file (each but the empty one with its message).
    bool LoadAvatarSize(const QString& path, bool rebuild);
    // Measures: saved by the current avatar root; refreshed after the body changed. The tapes are
    // rebuilt from their records (after an undo or the tape tool).
    void SaveMeasures(const QString& path) const;
    void RefreshMeasures();
    void RecomputeAvatarTapes();
    // The project reader's names for RefreshMeasures and RefreshAvatarTapes.
    void UpdateMeasures();
    void UpdateAvatarTapes();

    // ---- Transitions and skin refresh (AvatarTransitions.cpp) ------------------------------------
    // A "Transition" joint motion of the given length: for every joint the main time line drives,
    // from the joint's present local transform at 0 to the transform the time line gives it at its
    // first key. The caller owns it; none without an avatar node.
    ArticulatedBodyAnimation* CreateTransition(float length);
    // Every skin controller skins again at its next step, and every collision body rests in its
    // present pose (previous positions = current, velocities zero), so that the cloth does not see
    // the body sweep into a new pose. RefreshSkinning skins at once instead of at the next step.
    void ResetSkinHistory();
    void RefreshSkinning();

    // ---- Pose file (AvatarPoseFile.cpp) ----------------------------------------------------------
    // Writes the base skeleton and the current pose of root (container kind 3, version 17). False
    // when the file cannot be written; an existing file at path is then left as it was.
    bool SavePose(const QString& path, AvatarRoot* root);
    void WritePose(FILE* stream, AvatarRoot* root) const;
    // The version of a pose file; -1 when it cannot be opened or read.
    int GetPoseFileVersion(const QString& path) const;
    // The avatar name stored in a version 17 file; the one-character string U+FFFF when the file
    // cannot be read.
    QString GetPoseAvatarName(const QString& path) const;
    // The avatar root a version 17 pose file was saved from (by exact name); among several the
    // user chooses. None when no root matches or the user cancels, which cancelled tells apart.
    AvatarRoot* FindAvatarRootForPoseFile(const QString& path, bool* cancelled = nullptr) const;
    // Whether the pose can be put on root's own skeleton without asking: an older file, or a file
    // whose skeleton has root's shape and whose pose keeps its bone lengths.
    bool IsPoseCompatible(const QString& path, AvatarRoot* root);
    // Whether the file reads as a pose file for root; false, with the reader's refusal shown, for
    // one it refuses, and silently for one that cannot be opened. Nothing is applied.
    bool ReadsAsPose(const QString& path, AvatarRoot* root);
    // Applies a pose file to root: mode 0 takes the file's joint transforms, mode 1 only its
    // rotations, retargeted onto root's skeleton. With transition the avatar stays as it is and a
    // "Transition" motion into the pose is returned (the caller owns it). Null on failure, and
    // without transition.
    ArticulatedBodyAnimation* LoadPose(const QString& path, AvatarRoot* root, bool transition, int mode);
    // The reading and tree operations of the pose file (see AvatarPose.h).
    bool ReadPose(FILE* stream, int version, bool textMode, AvatarRoot* root, PoseReading& reading);
    static void ApplyPoseTree(Transformer3D* live, Transformer3D* pose, PoseReading* transition);
    static void RetargetPose(int version, Transformer3D* base, Transformer3D* live, Transformer3D* retarget,
                             const std::vector<Transformer3D*>& pelvisNodes,
                             const std::vector<Transformer3D*>& rootNodes);
    static bool PoseKeepsBoneLengths(Transformer3D* baseTree, Transformer3D* currentTree,
                                     const std::vector<quint32>& rootIds, const std::vector<quint32>& pelvisIds);

    // ---- Motion files (AvatarMotionFile.cpp) -----------------------------------------------------
    // Writes the main time line's joint motion for root (container kind 7, version 5); whole keeps
    // every joint motion with its own times, else only those within the range, cut to it.
    void SaveMotion(const QString& path, AvatarRoot* root, bool whole);
    // Replaces the main time line's joint motion by the file's, optionally behind a transition.
    // False when nothing was loaded.
    bool LoadMotion(const QString& path, AvatarRoot* root);
    // Replaces the main time line's joint motion by a BVH motion capture; scale, axes and flags go
    // to the conversion unchanged. A motion none of whose joints names a node under the avatar node
    // is refused with a message and changes nothing.
    bool LoadBVH(const QString& path, bool transition, float scale, int xAxis, int yAxis, int zAxis, bool invertX,
                 bool invertY, bool invertZ);
    // The same in the file's own axes, at the scale that gives the capture's legs the length of
    // the avatar's (ArticulatedBodyAnimation::LegFittingScale); where that gives none, in the unit
    // the size of its skeleton suggests (metres, inches, centimetres or millimetres, as a mesh's
    // Auto Scale takes it).
    bool LoadBVHInItsUnit(const QString& path, bool transition);
    // Whether the last motion or BVH import put a transition in front of its motion; the project
    // keeps it with its animation import settings.
    bool motionImportTransition = false;

    // ---- Skeleton drawing (AvatarSkeletonDrawing.cpp) --------------------------------------------
    // Draws the joints and bones of every avatar root whose skeleton is shown, each under its
    // joint's pick name; shaderProgram is null in the picking pass.
    void DrawSkeleton(glShader* shaderProgram);
    // ---------------------------------------------------------------------------------------------

    // ---- Display ---------------------------------------------------------------------------------
    // 1 filled and textured, 2 filled in plain colours, any other value wireframe.
    void SetDisplayMode(int mode);
    // The X-ray display: the skeleton drawn and the skin see-through.
    void SetSkeletonVisible(bool show);

    // The skin offset, static and kinetic friction of the first avatar (not the current one); 0
    // without an avatar.
    float GetSkinOffset() const;
    float GetStaticFriction() const;
    float GetKineticFriction() const;

    // The avatar an accessory file is put on: the best match of joint, vertex and triangle counts
    // among the avatars the names allow ("ALL" allows every avatar); a tie is the user's choice,
    // and cancelled tells when the user cancelled it.
    AvatarRoot* ChooseAvatarForAccessory(const QStringList& names, uint32_t jointCount, uint32_t vertexCount,
                                         uint32_t triangleCount, bool* cancelled = nullptr) const;
    // Closes every avatar and resets the avatar settings.
    void ResetAvatar();

    int displayMode = 1;
    // The cut lines the cut-line tools draw on the avatar; owned.
    std::vector<std::unique_ptr<Element>> cutLines;
    // The avatar root open in the avatar editor (not owned), or none.
    AvatarRoot* editedAvatarRoot = nullptr;
    bool measuresShown = false;
    bool avatarTapesShown = true;
    float demarcationLine = 25.0f;

private:
    // True when there is an avatar for a motion to play on; else the user is told.
    bool HasAvatarForMotion();
    // Replaces the main time line's joint motion by the read motion (LoadBVH).
    bool PlayBVH(const BvhMotion& motion, const QString& path, bool transition, float scale, int xAxis, int yAxis,
                 int zAxis, bool invertX, bool invertY, bool invertZ);
    AvatarRoot* GetFirstAvatarRoot() const;
    // The skin controller that drives the first render shape under the avatar node (by element
    // id) that matches.
    template <class Match>
    SkinController* FindSkinControllerOfShape(Match match) const;
    // Every skin controller under the avatar node, each once.
    std::vector<SkinController*> CollectSkinControllers() const;

    Transformer3D* avatarNode = nullptr;
};

} // namespace Velira
