#pragma once

#include "engine/core/Services.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/BinaryRecord.h"
#include "engine/pattern/line/IBandRegion.h"
#include "engine/pattern/line/IFabricHandler.h"
#include "engine/pattern/line/IThickLineServices.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/camera/Camera.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Velira {
class ClothItems;
}

namespace PatternTest {

// Stands in for the material module: makes, copies and deletes fabrics and counts the live ones.
class TestFabricHandler : public Velira::IFabricHandler
{
public:
    Velira::Fabric* CopyPhysicalValues(Velira::Fabric* target, const Velira::Fabric& source) override
    {
        if (target == nullptr) {
            target = new Velira::Fabric;
            ++live;
        }
        target->physical = source.physical;
        return target;
    }
    void DeleteFabric(Velira::Fabric* fabric) override
    {
        if (fabric != nullptr)
            --live;
        delete fabric;
    }
    Velira::Fabric* Make(float stretch)
    {
        auto* fabric = new Velira::Fabric;
        fabric->physical.stretchWeft = stretch;
        ++live;
        return fabric;
    }

    int live = 0;
    Velira::ScopedService<Velira::IFabricHandler> fabricHandlerSlot{this};
};

// A band region of the seam module that records what the line asked of it; picks answer what
// the test sets.
class TestBandRegion : public Velira::IBandRegion
{
public:
    explicit TestBandRegion(int kind, int* liveCount = nullptr, int stitchIndex = -1, bool specialProfile = false)
        : regionKind(kind), stitch(stitchIndex), special(specialProfile), live(liveCount)
    {
        if (live != nullptr)
            ++*live;
    }
    ~TestBandRegion() override
    {
        if (live != nullptr)
            --*live;
    }

    int GetRegionKind() const override { return regionKind; }
    int GetRowIndex() const override { return row; }
    void SetRowIndex(int value) override { row = value; }
    void UpdateGeometry(int /*value*/) override { ++geometryBuilds; }
    void BuildMesh(int first, int second) override { meshValues = {first, second}; }
    void Draw2D() override {}
    void Draw3D(bool /*firstPass*/) override {}
    void DrawOverlay(Velira::glShader* /*context*/, int /*pass*/) override {}
    Velira::MatShape* GetStitchOverlay() const override { return nullptr; }
    void RefreshMaterials() override {}
    int Pick(const Velira::vec2& /*point*/, float /*tolerance*/, float& parameter, Velira::Line*& line) override
    {
        parameter = pickParameter;
        line = pickLine;
        return pickCode;
    }
    Velira::vec2 GetStartPoint() const override { return start; }
    Velira::vec2 GetEndPoint() const override { return end; }
    void GetBoundaryEdges(std::vector<std::pair<Velira::vec2, Velira::vec2>>& edges) const override
    {
        edges.insert(edges.end(), boundary.begin(), boundary.end());
    }
    void ClearSeamAllowanceMeshFlag() override {}
    void AssignDefaultTexture() override { textured = true; }
    void SetFirstOfPair(bool first) override { firstOfPair = first; }

    int regionKind = 0;
    int stitch = -1;
    bool special = false;
    int* live = nullptr;
    int row = -1;
    int geometryBuilds = 0;
    std::pair<int, int> meshValues{-1, -1};
    bool textured = false;
    bool firstOfPair = false;
    int pickCode = 0;
    float pickParameter = 0.f;
    Velira::Line* pickLine = nullptr;
    Velira::vec2 start;
    Velira::vec2 end;
    std::vector<std::pair<Velira::vec2, Velira::vec2>> boundary;
};

// Stands in for the seam module and the style library: builds test bands, counts the references
// on styles (any non-null pointer serves as a style), keeps a style list with an optional current
// style, the stitches of each style, and saves styles by a position in a list.
class TestThickLineServices : public Velira::IThickLineServices
{
public:
    using Style = Velira::TopStitchStyleProperty;

    // Styles are only compared and counted here, never dereferenced.
    static Style* FakeStyle(int n) { return reinterpret_cast<Style*>(static_cast<std::uintptr_t>(0x1000 * n)); }

    void AddStyleReference(Style* style) override { ++references[style]; }
    void ReleaseStyle(Style* style) override { --references[style]; }
    bool IsStyleHighlighted(const Style& /*style*/) const override { return false; }
    bool HasStyles() const override { return !styles.empty(); }
    // The current style, else the first of the list.
    Style* GetDefaultStyle() const override { return currentStyle != nullptr ? currentStyle : GetFirstStyle(); }
    Style* GetFirstStyle() const override { return styles.empty() ? nullptr : styles.front(); }
    Style* GetStyleByListIndex(int index) const override
    {
        return index >= 0 && static_cast<std::size_t>(index) < styles.size() ? styles[static_cast<std::size_t>(index)]
                                                                             : nullptr;
    }
    qint32 GetSavedStyleIndex(const Style* style) const override
    {
        for (std::size_t i = 0; i < savedStyles.size(); ++i) {
            if (savedStyles[i] == style)
                return static_cast<qint32>(i);
        }
        return 0;
    }
    bool GetStyleStitches(const Style& style, std::vector<Velira::StitchBandLayout>& out,
                          int& puckeringCount) const override
    {
        const auto it = stitches.find(&style);
        if (it == stitches.end())
            return false;
        out = it->second;
        puckeringCount = static_cast<int>(out.size());
        return true;
    }
    void SetPuckeringBand(Style& style, int stitch, float centre, float width) override
    {
        puckering[&style][stitch] = {centre, width};
    }
    Velira::IBandRegion* CreateStitchRegion(Velira::ThickParametricLine& /*line*/, Style& /*style*/, int stitch,
                                            bool special) override
    {
        return Made(new TestBandRegion(0, &liveRegions, stitch, special));
    }
    Velira::IBandRegion* CreateStitchOverlay(Velira::ThickParametricLine& /*line*/, Style& /*style*/, int stitch,
                                             bool special, int row) override
    {
        if (normalMapped.count(stitch) == 0)
            return nullptr;
        auto* band = new TestBandRegion(5, &liveRegions, stitch, special);
        band->SetRowIndex(row);
        return Made(band);
    }
    Velira::IBandRegion* CreatePuckeringRegion(Velira::ThickParametricLine& /*line*/, Style& /*style*/, int stitch,
                                               bool /*buildNow*/) override
    {
        return Made(new TestBandRegion(1, &liveRegions, stitch));
    }
    Velira::IBandRegion* CreateOffsetRegion(Velira::ThickParametricLine& /*line*/, float* /*widths*/, int /*profile*/,
                                            float /*width*/, bool /*buildNow*/) override
    {
        return Made(new TestBandRegion(4, &liveRegions));
    }
    Velira::IBandRegion* CreatePropertyRegion(Velira::ThickParametricLine& /*line*/,
                                              Velira::SeamAllowanceProperty* /*property*/, int regionKind) override
    {
        return Made(new TestBandRegion(regionKind, &liveRegions));
    }
    int GetPuckeringType(const Velira::SeamAllowanceProperty& /*property*/) const override { return puckeringType; }
    // The old records are single marker bytes here: 'S' a stitch record, 'M' a material record.
    bool SkipLegacyStitchRecord(FILE* stream, unsigned int /*fileVersion*/, const QString& /*basePath*/) override
    {
        return std::fgetc(stream) == 'S';
    }
    bool SkipLegacyMaterialRecord(FILE* stream, unsigned int /*fileVersion*/, const QString& /*basePath*/) override
    {
        return std::fgetc(stream) == 'M';
    }

    TestBandRegion* Made(TestBandRegion* band)
    {
        made.push_back(band);
        return band;
    }

    int puckeringType = 0;
    int liveRegions = 0;
    std::vector<Style*> styles;
    Style* currentStyle = nullptr;
    std::vector<Style*> savedStyles;
    std::map<const Style*, int> references;
    std::map<const Style*, std::vector<Velira::StitchBandLayout>> stitches;
    std::map<const Style*, std::map<int, std::pair<float, float>>> puckering;
    std::set<int> normalMapped;
    std::vector<TestBandRegion*> made;
    Velira::ScopedService<Velira::IThickLineServices> thickLineServicesSlot{this};
};

// Stands in for the 2D pattern editor above the pattern module: the fields the pattern code reads.
// Tests register it with IPatternEditorContext::Register when they need one.
class TestEditorContext : public Velira::IPatternEditorContext
{
public:
    const std::vector<Velira::Pattern*>& GetPatterns() const override { return patterns; }
    int GetEditMode() const override { return editMode; }
    Velira::Camera* GetCamera() const override { return camera; }
    Velira::BoundingRectangle& GetUVGuideBox() override { return uvGuideBox; }
    bool IsUVGuideShown() const override { return showUVGuide; }
    bool HasLockedInternalShape() const override { return lockedInternalShape; }
    const std::vector<Velira::Piping*>* GetPipings() const override { return &pipings; }
    const std::vector<Velira::ButtonArbiter*>* GetButtonArbiters() const override { return &buttonArbiters; }

    std::vector<Velira::Pattern*> patterns;
    std::vector<Velira::Piping*> pipings;               // not owned
    std::vector<Velira::ButtonArbiter*> buttonArbiters; // not owned
    int editMode = 0;
    Velira::Camera* camera = nullptr; // not owned
    Velira::BoundingRectangle uvGuideBox;
    bool showUVGuide = false;
    bool lockedInternalShape = false;
};

// A registered pattern editor with a camera of the given screen unit (world units per half
// pixel), for as long as it lives.
struct RegisteredEditor
{
    explicit RegisteredEditor(float unit)
    {
        camera.halfWidth = unit * 100.f;
        camera.viewportWidth = 100;
        editor.camera = &camera;
    }

    Velira::Camera camera;
    TestEditorContext editor;
    Velira::ScopedService<Velira::IPatternEditorContext> editorSlot{&editor};
};

// Gives shape an outline of straight lines through the corners (closing it when asked), owned by
// the shape, with outline positions under its global matrix.
inline void BuildStraightOutline(Velira::Shape2D& shape, const std::vector<Velira::vec2>& corners, bool closed)
{
    using namespace Velira;
    for (const vec2& c : corners) {
        auto* point = new Point(c, false);
        shape.m_OwnedPointList.push_back(point);
        shape.m_PointList.push_back(point);
    }
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
        auto* line = new Line(shape.m_PointList[i], shape.m_PointList[(i + 1) % n]);
        shape.m_OwnedLineList.push_back(line);
        shape.m_LineList.push_back(line);
    }
    shape.m_PointList.Renumber();
    shape.m_LineList.RenumberLines();
    shape.m_LineList.UpdateParameters(shape.GetGlobalMatrix());
}

// A piece through the corners of the fabric, meshed every 20 mm, with its creator's reference: what
// the cloth is made from once it is in the editor's list.
inline std::unique_ptr<Velira::Pattern> NewClothPiece(const std::vector<Velira::vec2>& corners, Velira::Fabric* fabric)
{
    auto piece = std::make_unique<Velira::Pattern>();
    BuildStraightOutline(*piece, corners, true);
    piece->SetMeshResolution(20.f);
    piece->SetFabric(fabric);
    ++piece->referCount;
    return piece;
}

// A 10 x 10 square piece at the origin meshed as two triangles, (0,0)-(10,0)-(10,10) and
// (0,0)-(10,10)-(0,10), flat in the plane z = 0 on the 3D side; its 2D mesh is in global
// coordinates, so it follows the pattern's translation.
inline void MeshSquare(Velira::Pattern& pattern, const Velira::vec2& offset = {})
{
    using namespace Velira;
    pattern.m_Matrix[6] = offset.x;
    pattern.m_Matrix[7] = offset.y;
    pattern.vertexCount = 4;
    pattern.positions = {offset + vec2(0, 0), offset + vec2(10, 0), offset + vec2(10, 10), offset + vec2(0, 10)};
    pattern.triangleCount = 2;
    pattern.triangles = {0, 1, 2, 0, 2, 3};
    pattern.positions3D = {0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0};
}

struct FileCloser
{
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// A temporary stream holding the given bytes, positioned at its start.
inline File StreamOf(const std::vector<unsigned char>& bytes)
{
    File f(std::tmpfile());
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f.get());
    std::rewind(f.get());
    return f;
}

// Everything written to f so far; f is left at its start.
inline std::vector<unsigned char> BytesOf(FILE* f)
{
    std::fflush(f);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(std::ftell(f)));
    std::rewind(f);
    if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size())
        bytes.clear();
    std::rewind(f);
    return bytes;
}

// The garment item record lives above the pattern module; the pattern tests only pass it through.
inline Velira::ClothItems& ItemRecord()
{
    alignas(std::max_align_t) static unsigned char storage[64];
    return *reinterpret_cast<Velira::ClothItems*>(storage);
}

} // namespace PatternTest
