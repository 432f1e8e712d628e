#pragma once

#include "engine/cloth/trim/ButtonStyleBase.h"

#include "engine/core/math/Vector.h"

#include <QtCore/QString>
#include <memory>
#include <vector>

namespace Velira {

class ButtonHead;
class Fabric;
class Material;
class MatShape;
class ObjModel;

// A point on a style's simulation mesh: a triangle and the weights of its three corners.
struct StyleAnchor
{
    qint32 triangle = 0;
    vec3 weights{0.f, 0.f, 0.f};
};

// Button style whose head is a 3D mesh.
class ButtonHeadStyle : public ButtonStyleBase
{
public:
    ButtonHeadStyle();
    ~ButtonHeadStyle() override;
    // Reads the style file at path; success is reported through loaded only. The default-style flag
    // marks the library's default style; in a garment the garment's version is used.
    ButtonHeadStyle(const QString& path, bool defaultStyle, unsigned int garmentVersion, bool& loaded,
                    bool partOfGarment);

    // A copy of source with its size: the style list's copy reads the model again (reloadModel) for
    // a head of its own; the undo snapshot shares the source's.
    ButtonHeadStyle(const ButtonHeadStyle& source, bool reloadModel);

    // Takes the source's values (CopyBaseFrom), hole settings, its model (the drawn head shared,
    // the simulation mesh and anchors copied, natural width and bottom offset) and, with copySize,
    // its size, which rescales the style's buttons. With reloadModel the model file is read again
    // for a head of the style's own instead; a model that can no longer be read leaves the style
    // without a head (never holding the one it gave up).
    void CopyFrom(const ButtonHeadStyle& source, bool withName, bool copySize = true, bool reloadModel = false);
    // The style's own fabric ("BTN_FABRIC"), made and deleted with it and never shared: its face
    // materials, one set per colorway, dress the head, and its physical parameters are those of a
    // stiff, light button (SetDefaultPhysics).
    Fabric* GetFabric() const { return styleFabric.get(); }
    static constexpr const char* kFabricName = "BTN_FABRIC";
    // The material of a face (0 front, 1 back, 2 side) in the current colorway: the front where the
    // fabric has none for that face.
    Material* GetMaterial(int face) override;
    // The button's physical parameters on its fabric; the others keep a fabric's defaults.
    void SetDefaultPhysics();

    // Rebuilds the thumbnail of the front material of every colorway and has the style's list entry
    // shown again.
    void RefreshColorwayMaterials() override;
    // Reads the style file into a temporary style and, when that worked, takes everything but the
    // name from it (CopyFrom, the size included): a file without a model leaves the style without
    // one. False when the file could not be read; the style is then unchanged.
    bool LoadFromFile(const QString& path) override;

    // The same values (IsSameBase, IsSameValues), name, hole settings and fabric looks, and head
    // meshes with as many vertices and triangles: what the library asks before it lets a garment's
    // style stand for its default one.
    bool IsSameStyle(const ButtonHeadStyle& other) const;

    // The bottom anchor's point on the simulation mesh, in the style's coordinates; the origin when
    // the anchor's triangle is not in the mesh.
    vec3 GetBottomAnchorPoint() const;

    // Takes the button model read from an OBJ file with its group roles: the natural width from the
    // last drawn group, the size from it while the style has none (0.1 mm or less), the simulation
    // mesh from the " SIM_MESH" groups, the drawn head from the other groups, and the anchors cast
    // onto the simulation mesh. False, with the style left as it was, when the model has no drawn
    // group with faces or its meshes cannot be triangulated.
    bool PrepareModel(const ObjModel& model);
    // Reads the OBJ file at path through the program's model reader and prepares it; false when it
    // could not be read (the reader said why) or prepared.
    bool LoadModel(const QString& path);
    // Width (largest minus smallest x) of the vertices that the faces of the model's last drawn
    // group use; false when the model has no drawn group with faces.
    static bool MeasureNaturalWidth(const ObjModel& model, float& width);
    // Casts the anchors onto the simulation mesh: a ray up the button axis from 0.5 below the origin
    // gives the bottom anchor (nearest hit) and the top anchor (farthest), a ray along +x halfway
    // between them the rim anchor; the bottom offset becomes the height of the bottom surface. A
    // mesh the first ray misses leaves the anchors at zero and the offset at the largest float.
    void FindAnchors();

    // The button diameter in mm; the style's buttons are rescaled by new / old (when there was a
    // size) and the cloth's simulation data is dropped.
    void SetSize(float millimetres);
    // The size in the library's display unit.
    void SetSizeInDisplayUnits(float value);
    float GetSizeInDisplayUnits() const;
    // The buttons of the 2D editor's pieces and of the cloth's pieces that use this style, each once.
    void CollectButtons(std::vector<ButtonHead*>& out) const;
    // Every button of the style scales its placement by ratio (only while a 2D editor has pieces);
    // true when some button did.
    bool RescaleItems(float ratio);

    std::unique_ptr<Fabric> styleFabric;
    MatShape* headMesh = nullptr; // the drawn head; the prepared model's when the style has one
    // The head made from the style's model, shared with copies of the style.
    std::shared_ptr<MatShape> modelShape;
    // The simulation mesh of the button model, in the style's coordinates (the button's +y axis is
    // up): x, y, z per vertex and three indices per triangle. Placed buttons copy it.
    std::vector<float> simulationPositions;
    std::vector<quint32> simulationTriangles;
    // Bottom centre (where the thread is tied), top centre, and a point on the rim.
    StyleAnchor anchors[3];
    qint32 holeCount = 4;
    float holeSpacing = 0.f;

    // The drawn head's material meshes take the front material of the current colorway; with
    // refreshSlots its texture slots follow.
    void DressHead(bool refreshSlots);

protected:
    bool CollectPackedFiles(std::set<QString>& files) const override;
    // Copies a material into the front face of every colorway of the style's fabric.
    void TakeModelMaterial(const Material& source) const;
    bool ReadPackedFiles(const QString& folder) override;
    void WriteOwnFields(FILE* stream) const override;
    bool ReadOwnFields(FILE* stream, unsigned int version) override;
    // The fabric record, then the width, height, hole count and spacing.
    void WriteDataFilePart(FILE* stream) const override;
    // The model is prepared; the fabric record (from version 4) counts only when it was, and the
    // width, height and hole settings after it are read either way. A file below version 4 holds
    // one material record instead, the head's and every colorway's front. False when the packed
    // model was read but makes no button.
    bool ReadDataFilePart(FILE* stream, unsigned int version, bool embedded, unsigned int enclosingVersion,
                          const QString& folder) override;
};

} // namespace Velira
