#pragma once

// A garment built by hand in the library's pattern editor, for the tests that drape it as the
// program does: its pieces and seams lent to the editor while the test runs, and the shared body it
// drapes on, standing on the simulation's ground.
#include "engine/cloth/SimulationProperties.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/solver/DeforTarvicProperty.h"
#include "engine/solver/SkinMesh.h"

#include "support/ObjReader.h"
#include "support/TriangleSoup.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace VeliraTest {

// Pieces and seams put into the editor, every piece of the garment's one fabric; taken out again,
// with the cloth and the garment's undo records, when this goes.
struct EditorGarment
{
    explicit EditorGarment(Velira::PatternEditor& editor) : editor(editor) {}
    EditorGarment(const EditorGarment&) = delete;
    EditorGarment& operator=(const EditorGarment&) = delete;
    ~EditorGarment()
    {
        editor.RemoveGarmentUndoRecords();
        Velira::Library::RemoveClothController(Velira::Library::GetClothController());
        editor.patterns.clear();
        editor.seamLinePairs.clear();
        for (auto& piece : pieces)
            --piece->referCount;
    }

    Velira::Pattern& Add(std::unique_ptr<Velira::Pattern> piece)
    {
        piece->SetFabric(&fabric);
        ++piece->referCount;
        editor.patterns.push_back(piece.get());
        pieces.push_back(std::move(piece));
        return *pieces.back();
    }
    Velira::SeamLinePair& Sew(std::unique_ptr<Velira::SeamLinePair> pair)
    {
        editor.seamLinePairs.push_back(pair.get());
        seams.push_back(std::move(pair));
        return *seams.back();
    }

    Velira::PatternEditor& editor;
    Velira::Fabric fabric;
    std::vector<std::unique_ptr<Velira::Pattern>> pieces;
    std::vector<std::unique_ptr<Velira::SeamLinePair>> seams;
};

// The body of the OBJ file (in decimetres) as the solver's skin, with the mesh it was read from.
inline ::testing::AssertionResult ReadBody(const QString& path, TriangleSoup& obj, Velira::SkinMesh& body)
{
    if (!ReadObj(path.toStdString(), obj, 100.0f))
        return ::testing::AssertionFailure() << "cannot read " << path.toStdString();
    body.Initialize(static_cast<uint32_t>(obj.positions.size()), obj.positions.data(),
                    static_cast<uint32_t>(obj.indices.size() / 3), obj.indices.data(), 2);
    body.RebuildBroadPhase(true);
    return ::testing::AssertionSuccess();
}

// The simulation's ground at the feet of the body, as an avatar stands on it, while this lives.
struct GroundAtFeet
{
    explicit GroundAtFeet(const std::vector<Velira::vec3>& body)
    {
        float feet = std::numeric_limits<float>::max();
        for (const Velira::vec3& p : body)
            feet = std::min(feet, p.y);
        settings.groundHeight = feet;
    }
    GroundAtFeet(const GroundAtFeet&) = delete;
    GroundAtFeet& operator=(const GroundAtFeet&) = delete;
    ~GroundAtFeet() { settings = saved; }

    Velira::DeforTarvicProperty& settings = Velira::Library::GetSimulationSettings().parameters;
    const Velira::DeforTarvicProperty saved = settings;
};

} // namespace VeliraTest
