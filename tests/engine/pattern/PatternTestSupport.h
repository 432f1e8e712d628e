#pragma once

#include "engine/material/Fabric.h"
#include "engine/pattern/line/IFabricHandler.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/Shape2D.h"

#include <cstdio>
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

    std::vector<Velira::Pattern*> patterns;
    int editMode = 0;
    Velira::Camera* camera = nullptr; // not owned
    Velira::BoundingRectangle uvGuideBox;
    bool showUVGuide = false;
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
