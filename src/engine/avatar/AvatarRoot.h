#pragma once

#include "engine/avatar/Body.h"
#include "engine/avatar/BodyLengthDefinition.h"
#include "engine/avatar/BodySegment.h"
#include "engine/avatar/BodyWidthDefinition.h"
#include "engine/avatar/ModelParameter.h"
#include "engine/core/ElementVector.h"
#include "engine/core/math/Matrix.h"
#include "engine/scene/Transformer3D.h"

#include <QtCore/QString>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

class QXmlStreamWriter;

namespace Velira {

class Image;

class CircumMeasure;
class HeightMeasure;
class Measure;
class SkinController;
class TapeMeasure;

// The scene node of one loaded avatar, a child of the avatar node. It keeps what belongs to the
// avatar as a whole: its identity and source files, the import settings of its model, its root
// joint and main skin controller, its activation and collision properties, its measures and
// avatar tapes, and its sizes (the current body, the grid of sample bodies it is blended from and
// the size definitions). While it is hidden, the draw passes of its subtree draw nothing.
class AvatarRoot : public Transformer3D, public ModelParameter
{
public:
    AvatarRoot() : AvatarRoot(QString()) {}
    explicit AvatarRoot(const QString& nodeName);
    // Clears the root (see Clear), then deletes the nodes below it.
    ~AvatarRoot() override;

    // Puts every member of the root back to its initial value and refills the length and width
    // definitions with their defaults. Measures and tapes are forgotten, not deleted.
    void Initialize();
    // Releases what depends on the avatar: the rest skeleton, the measures and tapes (each deleted
    // once), the skin controllers' places among the cloth's collision bodies, the body space, the
    // segments and the definitions.
    void Clear();

    bool IsShown() const { return shown; }
    void SetShown(bool value) { shown = value; }

    bool IsSubtreeHidden() const override { return !shown || Transformer3D::IsSubtreeHidden(); }
    bool IsCurrentAvatarRoot() const override;

    QString GetAvatarId() const { return avatarId; }
    QString GetModelPath() const { return modelPath; }
    QString GetHairPath() const { return hairPath; }
    QString GetLeftShoePath() const { return leftShoePath; }
    QString GetRightShoePath() const { return rightShoePath; }
    SkinController* GetMainSkinController() const { return mainSkinController; }

    // Depth-first pre-order search below node for the first joint; the search does not descend
    // below a joint. The first hit sets rootJointId, pelvisId and found; once found is set nothing
    // changes.
    void FindRootJoint(Transformer3D* node, bool& found);
    // The 3D node whose element id is rootJointId; a missing or non-3D node fails the consistency
    // check and gives none.
    Transformer3D* GetRootJoint() const;
    // Chooses the main skin controller: the first with the most joints, or when none has joints,
    // the first with the most vertices. False when no controller qualifies.
    bool FindMainSkinController();
    // Appends the collision mesh of every skin controller of the avatar to the cloth's collision
    // bodies and refreshes the pinned vertices; nothing without a cloth controller.
    void AttachToClothController();

    // The collision switch of the first skin controller; false without one.
    bool IsActivated();
    // Switches the collision of every skin controller and draws the avatar's material meshes
    // normally (active) or deactivated.
    void SetActivated(bool active);

    // Collision properties written into every skin controller of the avatar; a value below 0 is
    // refused. The getters answer the first skin controller's value, 0 without one.
    void SetSkinOffset(float offset);
    void SetStaticFriction(float friction);
    void SetKineticFriction(float friction);
    float GetSkinOffset();
    float GetStaticFriction();
    float GetKineticFriction();

    // Appends the root's selected measures.
    void GetSelectedMeasures(std::vector<Measure*>& measures) const;
    // Sets the shown flag of every selected measure whose flag differs from show and records the
    // change for undo; true when one changed (nothing is recorded otherwise).
    bool ShowSelectedMeasures(bool show);
    // Remove the selected measures (or avatar tapes) from the root's list, keeping the order of the
    // others, and record the change for undo (also when nothing was selected). The objects stay
    // alive for the undo record.
    void DeleteSelectedMeasures();
    void DeleteSelectedAvatarTapes();
    // Draw the measures while the avatar shows measures, and the avatar tapes while it shows tapes
    // and its avatar node is displayed: each in its draw type (Measure::GetDrawType), lines 2 wide,
    // points 5 large, unlit.
    void DrawMeasures();
    void DrawAvatarTapes();

    // ---- Measures and avatar tapes: adding, files and refreshing ----------------------------------
    // A copy of the measuring tool's finished measure (a tape, circumference or height) on the main
    // skin controller's mesh joins the measures as the only selected element; the change is
    // recorded for undo.
    void AddTapeMeasure(const TapeMeasure& working);
    void AddCircumMeasure(const CircumMeasure& working);
    void AddHeightMeasure(const HeightMeasure& working);
    // The same for the avatar-tape tool's finished tape, which joins the avatar tapes in the Surface
    // type.
    void AddLinearAvatarTape(const TapeMeasure& working);
    void AddCircumAvatarTape(const CircumMeasure& working);

    // The measure file (container kind 5) and the avatar tape file (kind 22): version 4, the avatar
    // id, the main skin mesh's vertex and triangle counts, then the records of the list. A file
    // that cannot be written is removed; a written one becomes the current measure (avatar tape)
    // file.
    void SaveMeasures(const QString& path) const;
    void SaveAvatarTapes(const QString& path) const;
    // The records part of those files, after the avatar has read and accepted the header. The
    // records replace the list (for measures with an undo record when recordUndo is set) and are
    // computed on the main skin controller's mesh. A cut or impossible record refuses the whole
    // file with the corrupted-file message and leaves the lists as they were.
    bool ReadMeasures(FILE* stream, int version, bool recordUndo);
    bool ReadAvatarTapes(FILE* stream, int version);
    // The sizes part of the avatar size file, after the avatar has read and accepted the header;
    // with rebuild the avatar is refitted to them. False, with nothing changed, for a damaged file
    // ("Invalid Avatar Size data."); the sizes are read into temporaries and taken only when the
    // body space they form is valid and, with rebuild, when every segment can be placed on it.
    bool ReadAvatarSize(FILE* stream, int version, bool rebuild);
    // ---- Avatar size file (AvatarRootSizeFile.cpp) --------------------------------------------------
    // Writes the current body, the definitions, the body space and the segments; refuses, with a
    // message, an avatar without body space or main skin controller.
    void SaveAvatarSize(const QString& path) const;
    void WriteAvatarSizeContent(FILE* stream) const;
    // Rebuilds the segments from the skin weights of a COLLADA model's body skin (the skin on the
    // node "bodyShape_skin"); the model is deleted afterwards. False, segments unchanged, for
    // another suffix, an unreadable file or a model without that skin.
    bool LoadBodySegments(const QString& path);
    // The "Avatar" element of the pattern interchange XML: the current body's lengths, girths and
    // widths in centimetres (nothing for a body without the standard tables).
    void WriteAvatarElement(QXmlStreamWriter& writer, const QString& avatarName) const;
    // Takes the element's values (centimetres, by attribute; 0 or absent leaves a size as it is)
    // into the current body and rebuilds it.
    void ApplyAvatarElement(const std::map<QString, float>& values);
    // ---------------------------------------------------------------------------------------------
    // Adds to images the image of every base, diffuse, ambient, specular and opacity map that the
    // front materials of the avatar's render shapes use (every node of its subtree, shown or not);
    // a package of the avatar carries them. Normal maps are left out.
    void CollectTextureImages(std::set<Image*>& images);
    // Bring the objects up to date with the mesh: after reading, every path is rebuilt from the
    // records (RefreshMeasures, RefreshLoadedAvatarTapes); files of version 0 have no paths, and
    // only their heights are rebuilt (RefreshLegacyMeasures); after the body moved, the clicked
    // points and paths follow it (RefreshAvatarTapes, FitMeasuresToBody: a height is measured
    // again from its clicked point, the other measures' points move with the triangles they lie on
    // and their lengths are taken anew).
    void RefreshMeasures();
    void RefreshLegacyMeasures();
    void FitMeasuresToBody();
    void RefreshLoadedAvatarTapes();
    void RefreshAvatarTapes();
    // ---------------------------------------------------------------------------------------------

    // ---- Body space ------------------------------------------------------------------------------
    // The four samples around a wanted size and the two factors that blend them: rowFactor moves
    // from the low row to the high row, columnFactor from the low column to the high column.
    struct SampleBlend
    {
        float rowFactor = 0.0f;
        float columnFactor = 0.0f;
        const Body* lowLow = nullptr;
        const Body* lowHigh = nullptr;
        const Body* highLow = nullptr;
        const Body* highHigh = nullptr;
    };

    // The sample at (row, column), or none outside the grid.
    Body* GetBodySample(int row, int column);
    const Body* GetBodySample(int row, int column) const
    {
        return const_cast<AvatarRoot*>(this)->GetBodySample(row, column);
    }
    // Resizes the grid to rows x columns (new samples are default bodies) and every sample's length
    // and width tables to the numbers of definitions (new entries 0).
    void ResizeBodySpace(int rows, int columns);
    // At least two rows, at least two samples in the first row, a main skin controller, and every
    // sample with exactly as many joints as that controller. The grid must also be rectangular
    // and every sample's tables sized to the (standard) definitions.
    bool HasValidBodySpace(const std::vector<std::vector<Body>>& grid) const;
    // Every segment with vertices can be placed on the body: its joint0 is a joint of the main skin
    // controller, its joint1 (when set) too, its width one of the width definitions, and every
    // sample of grid has a point for each of its vertices. A segment that cannot be placed would
    // leave its vertices out of the rest shape, at the origin.
    bool SegmentsFitBodySpace(const std::vector<BodySegment>& list, const std::vector<std::vector<Body>>& grid) const;

    // The sample lookups; the body space must pass HasValidBodySpace.
    SampleBlend FindSamplesByNeckAndShoulder(float neckHeight, float shoulderWidth) const;
    SampleBlend FindSamplesForSegment(const BodySegment& segment, float segmentLength, float girth) const;
    SampleBlend FindSamplesByHeightAndWaist(float totalHeight, float waist) const;
    SampleBlend FindSamplesByNeckAndWaist(float neckHeight, float waist) const;

    // The vertices of segment segmentIndex in the frame of its joint0, blended across the four
    // samples around the current body's segment length and girth. An index past the segments
    // leaves out untouched.
    void BlendSegmentVertices(int segmentIndex, std::vector<vec3>& out) const;

    // The length definitions the avatar editor takes its ranges from.
    const BodyLengthDefinition& GetToHipDefinition() const { return GetLengthDefinition(Body::kToHip); }
    const BodyLengthDefinition& GetToWaistDefinition() const { return GetLengthDefinition(Body::kToWaist); }
    const BodyLengthDefinition& GetToNeckDefinition() const { return GetLengthDefinition(Body::kToNeck); }
    const BodyLengthDefinition& GetToKneeDefinition() const { return GetLengthDefinition(Body::kToKnee); }
    const BodyLengthDefinition& GetNeckLengthDefinition() const { return GetLengthDefinition(Body::kNeckLength); }
    const BodyLengthDefinition& GetShoulderWidthDefinition() const { return GetLengthDefinition(Body::kShoulderWidth); }
    const BodyLengthDefinition& GetArmLengthDefinition() const { return GetLengthDefinition(Body::kLeftArmLength); }
    const BodyLengthDefinition& GetUpperArmLengthDefinition() const
    {
        return GetLengthDefinition(Body::kLeftUpperArmLength);
    }
    // ---------------------------------------------------------------------------------------------

    // The skeleton at rest, shaped like the live one; owned.
    std::unique_ptr<Transformer3D> restSkeleton;
    QString avatarId = QStringLiteral("NULL");
    bool useOldPose = true;
    // The export-OBJ flag the mesh import was given.
    bool exportObj = false;
    // Element ids of the root joint and of the root itself when it was loaded; -1 until set.
    qint32 rootJointId = -1;
    qint32 loadedRootId = -1;
    QString modelPath = QStringLiteral("NULL");
    QString hairPath = QStringLiteral("NULL");
    QString leftShoePath = QStringLiteral("NULL");
    QString rightShoePath = QStringLiteral("NULL");
    // The user's pose per own node relative to the rest skeleton.
    std::vector<Matrix4> poseOffsets;
    // The skin controller of the avatar's body (not owned: the scene holds it), or none.
    SkinController* mainSkinController = nullptr;
    // The measures and avatar tapes of the avatar. Every object the root made or read is also held
    // by the owned lists, which delete them when the root is cleared (undo records only point to
    // them); others put into the lists directly are deleted with the root as well.
    ElementVector<Measure*> measures;
    ElementVector<Measure*> ownedMeasures;
    ElementVector<Measure*> avatarTapes;
    ElementVector<Measure*> ownedAvatarTapes;
    // The sample grid: row r, column c is the sample (r, c); rows by growing length, columns by
    // growing girth.
    std::vector<std::vector<Body>> bodySpace;
    std::vector<BodyWidthDefinition> widthDefinitions;
    std::vector<float> currentSizeParameters;
    std::vector<BodyLengthDefinition> lengthDefinitions;
    std::vector<BodySegment> segments;
    // The current body.
    Body body;
    std::vector<float> targetSizeParameters;
    bool sizeMorphActive = false;
    float sizeMorphProgress = 0.0f;
    float sizeMorphFrames = 1.0f;

    // Element id of the pelvis joint: the skeleton's top joint, which carries the rest of it (the
    // skeleton is drawn from it, poses and motions keep its place). 0 without a skeleton.
    quint32 pelvisId = 0;

    // ---- Size definitions -------------------------------------------------------------------------
    // Where a size lies in its definition's range: 0 at min, 1 at max, outside the range below 0
    // or above 1 (not clamped). Height to neck is length 2, the waist width 5.
    float NormalizeHeightToNeck(float millimetres) const;
    float NormalizeWaist(float millimetres) const;
    // Neck length + height to neck + head length, of the minima or of the maxima.
    float GetMinimumHeight() const;
    float GetMaximumHeight() const;
    // The place of a sample body of the body space in the ranges: the height to neck and the total
    // height of the first body of a row, the waist of the body at (row, column).
    float GetSampleHeightToNeckRatio(int row) const;
    float GetSampleHeightRatio(int row) const;
    float GetSampleWaistRatio(int row, int column) const;
    // The waist width of the current body.
    float GetWaist() const;

    // ---------------------------------------------------------------------------------------------

    // ---- Body rebuild and pose keeping (AvatarRootRebuild.cpp) -----------------------------------
    // Refits the avatar to the current body: places the joints by blending the sample bodies,
    // rebuilds the skin's rest positions from the body segments, renews the bind matrices and puts
    // the user's pose back on the refitted skeleton; the avatar tapes and the measures follow the
    // new body. False, with nothing changed, when the body
    // space is not valid, the current body does not fit it (tables sized to the definitions and
    // a joint for every joint of the main skin controller) or a segment cannot be placed on it
    // (SegmentsFitBodySpace).
    bool RebuildBody();
    // Replaces restSkeleton by a fresh copy of the avatar's own nodes (attached accessories left out).
    void SnapshotRestSkeleton();
    // One offset per own node against the rest skeleton: the rotation relative to the rest rotation
    // and the translation minus the rest translation. Empty when the two trees differ in size.
    void CapturePoseOffsets();
    // Poses the own nodes from restSkeleton and poseOffsets. Nodes strictly below the root joint
    // keep their rest translation (the refitted bone lengths); the root joint and the nodes above
    // it keep their posed displacement. Nothing when the offsets do not match the own nodes.
    void RestorePoseOffsets();
    // The rotation of current relative to rest: current3 x inverse(rest3), upper-left 3x3 parts.
    static Matrix3 PoseRotationOffset(const Matrix4& rest, const Matrix4& current);
    // Makes one body segment per joint that carries skin weight in the controller, named after the
    // joint node, holding every vertex that joint weighs with that weight. A segment of the same
    // name that already exists is refilled in place (its joints and width index kept) instead of
    // being added a second time. The controller must be given.
    void BuildBodySegments(SkinController* skinController);
    // ---------------------------------------------------------------------------------------------

    // ---- Size fitting, size requests and size morph (AvatarRootSizeFitting.cpp) --------------------
    // The current body becomes a copy of sample (row, column); with refit the avatar is then fitted
    // to that sample's total height and waist. Nothing outside the body space.
    void UseSampleBody(int row, int column, bool refit);
    // Sample (row, column) takes the name, the names and world transforms of the joint nodes and
    // the points. Nothing outside the body space.
    void SetSampleBody(int row, int column, const QString& sampleName, int jointCount, Transformer3D* const* jointNodes,
                       int pointCount, const vec3* points);
    // Blends the four samples around the total height and waist girth into the current body and
    // rebuilds the avatar; nothing without a valid body space.
    void FitToHeightAndWaist(float totalHeight, float waist);
    // Every length and width of target (below the numbers of definitions) becomes the bilinear
    // blend of the four samples: rowFactor from the low to the high row, columnFactor from the low
    // to the high column. Factors outside 0..1 extrapolate. target's tables grow to the definitions
    // when shorter; its name, joints and points are kept.
    void BlendSampleBodies(Body& target, float rowFactor, float columnFactor, const Body& lowLow, const Body& lowHigh,
                           const Body& highLow, const Body& highHigh) const;
    // A request of 2 values (total height, waist) or 8 key measurements becomes the 26-value size
    // vector of a body fitted to it; any other count, or an invalid body space, leaves the list as
    // it is. The avatar itself does not change.
    void ComputeSizeParameters(std::vector<float>& list) const;
    void ComputeSizeParametersForHeightAndWaist(std::vector<float>& list, float totalHeight, float waist) const;
    // The 8 key measurements: total height (height to neck for the neck-height variant), height to
    // hip, arm length, bicep, chest, waist, thigh and neck girths.
    void ComputeSizeParametersForKeyMeasurements(std::vector<float>& list, const std::array<float, 8>& values) const;
    void ComputeSizeParametersForKeyMeasurementsByNeckHeight(std::vector<float>& list,
                                                             const std::array<float, 8>& values) const;
    // Sets the six key measurements on target, each only when it differs from the stored value,
    // and scales the sizes that go with it by the same ratio (hip height: To Waist and To Knee;
    // arm length: the upper arms; bicep: elbow to hand; chest: upper chest and upper back; thigh:
    // knee to foot).
    static void ApplyKeyMeasurements(Body& target, float hipHeight, float armLength, float bicep, float chest,
                                     float thigh, float neck);
    // Writes a size vector (26 entries; with 25 the head length stays) into the current body,
    // refreshes currentSizeParameters and rebuilds the avatar, whose result it returns. A vector
    // of fewer than 25 entries, or a current body without the standard tables, changes nothing and
    // gives false.
    bool SetSizeParameters(const std::vector<float>& list);
    // Advances the size morph one frame of frames: the current sizes move the fraction
    // sizeMorphProgress of their remaining way to targetSizeParameters and the avatar is rebuilt
    // with them. False once the morph is complete. A target whose length differs from the current
    // sizes cannot be morphed: the user is told the sizes are corrupted and the morph ends with
    // nothing changed.
    bool StepSizeMorph(float frames);
    // ---------------------------------------------------------------------------------------------

private:
    // ---- Measures and avatar tapes ------------------------------------------------------------------
    // Takes the new object over, makes it the only selected element at the end of the measures (or
    // avatar tapes) and records the change.
    void AddToMeasureList(std::unique_ptr<Measure> made, bool avatarTape);
    void DeleteSelectedFromList(bool avatarTape);
    // ---------------------------------------------------------------------------------------------
    std::vector<SkinController*> CollectSkinControllers();
    SkinController* FindFirstSkinController();
    const BodyLengthDefinition& GetLengthDefinition(int index) const;
    bool shown = true;
};

} // namespace Velira
