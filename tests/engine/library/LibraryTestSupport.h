#pragma once

#include "../material/FabricTestSupport.h"
#include "engine/core/Services.h"

#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/IPatternEditorContext.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QString>

#include <vector>

namespace VeliraTest {

// The pattern editor as the library reads it: a list of pieces, registered while it exists.
class TestPatternEditor : public IPatternEditorContext
{
public:
    TestPatternEditor() = default;
    TestPatternEditor(const TestPatternEditor&) = delete;
    TestPatternEditor& operator=(const TestPatternEditor&) = delete;

    const std::vector<Pattern*>& GetPatterns() const override { return patterns; }
    int GetEditMode() const override { return 0; }
    Camera* GetCamera() const override { return nullptr; }
    BoundingRectangle& GetUVGuideBox() override { return box; }
    bool IsUVGuideShown() const override { return false; }
    bool HasLockedInternalShape() const override { return false; }

    std::vector<Pattern*> patterns; // not owned
    BoundingRectangle box;
    Velira::ScopedService<Velira::IPatternEditorContext> patternEditorContextSlot{this};
};

// A file at path that only stands for an image: commands that take the path without reading the
// pixels are given it. False when it cannot be written.
inline bool WriteStandInImage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("not read here");
    return true;
}

// Gives the shape one point of its own and selects it: a shape counts as selected through its
// points and lines.
inline void SelectThroughAPoint(Shape2D& shape)
{
    auto* point = new Point(vec2(0.f, 0.f), false);
    shape.m_OwnedPointList.push_back(point);
    shape.m_PointList.push_back(point);
    point->Select();
}

// A library with one colorway and no fabrics for each test; the undo steps go before the library's
// lists are emptied, since they hold references on what the lists own.
class LibraryFixture : public ::testing::Test
{
protected:
    LibraryFixture() { Reset(); }
    ~LibraryFixture() override
    {
        undo.steps.clear();
        Reset();
    }

    static void Reset()
    {
        Library::DeselectAll();
        Library::ReleaseAll();
        Library::GetMaterialStore().GetColorways().m_Coordinations.clear();
        Library::EnsureDefaultColorway();
    }

    // A new fabric named as the library names new fabrics, in no list yet.
    static Fabric* NewFabric() { return new Fabric(Library::MakeNewElementName(ElementType::Fabric), false); }

    // The shown fabric list as a plain vector, for comparisons.
    static std::vector<Fabric*> Shown()
    {
        return {Library::GetShownFabrics().begin(), Library::GetShownFabrics().end()};
    }
    static bool InMaster(const Fabric* fabric)
    {
        const std::vector<Fabric*>& master = Library::Fabrics();
        return std::find(master.begin(), master.end(), fabric) != master.end();
    }

    RecordingUndoStack undo;
};

} // namespace VeliraTest
