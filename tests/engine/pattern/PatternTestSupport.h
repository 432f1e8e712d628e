#pragma once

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

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace PatternTest {

// Stands in for the material module: makes, copies and deletes fabrics and counts the live ones.
class TestFabricHandler : public Velira::IFabricHandler
{
public:
    TestFabricHandler() { Register(this); }
    ~TestFabricHandler() override { Register(nullptr); }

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
};

// A band region of the seam module: picks answer what the test sets.
class TestBandRegion : public Velira::IBandRegion
{
public:
    explicit TestBandRegion(int kind, int* liveCount = nullptr) : regionKind(kind), live(liveCount)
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
    int Pick(const Velira::vec2& /*point*/, float /*tolerance*/, float& parameter, Velira::Line*& line) override
    {
        parameter = pickParameter;
        line = pickLine;
        return pickCode;
    }
    Velira::vec2 GetStartPoint() const override { return start; }
    Velira::vec2 GetEndPoint() const override { return end; }
    void BuildGeometry(int /*first*/, int /*second*/) override { ++builds; }
    void SetFirstOfPair(bool first) override { firstOfPair = first; }

    int regionKind = 0;
    int* live = nullptr;
    int pickCode = 0;
    float pickParameter = 0.f;
    Velira::Line* pickLine = nullptr;
    Velira::vec2 start;
    Velira::vec2 end;
    int builds = 0;
    bool firstOfPair = false;
};

// Stands in for the seam module and the style library: builds test bands, counts the references
// on styles (any non-null pointer serves as a style) and saves styles by a position in a list.
class TestThickLineServices : public Velira::IThickLineServices
{
public:
    TestThickLineServices() { Register(this); }
    ~TestThickLineServices() override { Register(nullptr); }

    Velira::IBandRegion* CreatePropertyRegion(Velira::ThickParametricLine& /*line*/,
                                              Velira::SeamAllowanceProperty* /*property*/, int regionKind) override
    {
        return new TestBandRegion(regionKind, &liveRegions);
    }
    int GetPuckeringType(const Velira::SeamAllowanceProperty& /*property*/) const override { return puckeringType; }
    void AddStyleReference(Velira::TopStitchStyleProperty* style) override { ++references[style]; }
    void ReleaseStyle(Velira::TopStitchStyleProperty* style) override { --references[style]; }
    Velira::TopStitchStyleProperty* GetDefaultStyle() const override { return defaultStyle; }
    qint32 GetSavedStyleIndex(const Velira::TopStitchStyleProperty* style) const override
    {
        for (std::size_t i = 0; i < savedStyles.size(); ++i) {
            if (savedStyles[i] == style)
                return static_cast<qint32>(i);
        }
        return 0;
    }
    Velira::TopStitchStyleProperty* GetStyleBySavedIndex(qint32 index) const override
    {
        return index >= 0 && static_cast<std::size_t>(index) < savedStyles.size()
                   ? savedStyles[static_cast<std::size_t>(index)]
                   : nullptr;
    }

    // Styles are only compared and counted here, never dereferenced.
    static Velira::TopStitchStyleProperty* FakeStyle(int n)
    {
        return reinterpret_cast<Velira::TopStitchStyleProperty*>(static_cast<std::uintptr_t>(0x1000 * n));
    }

    int puckeringType = 0;
    int liveRegions = 0;
    Velira::TopStitchStyleProperty* defaultStyle = nullptr;
    std::vector<Velira::TopStitchStyleProperty*> savedStyles;
    std::map<Velira::TopStitchStyleProperty*, int> references;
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

    std::vector<Velira::Pattern*> patterns;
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
        Velira::IPatternEditorContext::Register(&editor);
    }
    ~RegisteredEditor() { Velira::IPatternEditorContext::Register(nullptr); }
    RegisteredEditor(const RegisteredEditor&) = delete;
    RegisteredEditor& operator=(const RegisteredEditor&) = delete;

    Velira::Camera camera;
    TestEditorContext editor;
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

} // namespace PatternTest
