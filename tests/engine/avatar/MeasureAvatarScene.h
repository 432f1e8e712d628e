#pragma once

// The program's avatar with one avatar root whose main skin is a notched prism (20 high), measures laid on it as the
// tools lay them, and an undo stand-in that keeps what the root reports.
#include "MeasureMeshes.h"
#include "engine/core/Services.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CircumMeasure.h"
#include "engine/avatar/HeightMeasure.h"
#include "engine/avatar/IAvatarMeasureUndo.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/TapeMeasure.h"
#include "engine/core/ElementIdMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace MeasureAvatarScene {

using namespace Velira;

using MeasureMeshes::kNotchedSection;

inline std::vector<Measure*> Entries(const ElementVector<Measure*>& list)
{
    return {list.begin(), list.end()};
}

// Keeps every change the avatar roots report.
class RecordedUndo : public IAvatarMeasureUndo
{
public:
    RecordedUndo() = default;
    RecordedUndo(const RecordedUndo&) = delete;
    RecordedUndo& operator=(const RecordedUndo&) = delete;

    void RecordMeasureChange(MeasureListChange change) override { measureChanges.push_back(std::move(change)); }
    void RecordAvatarTapeChange(MeasureListChange change) override { tapeChanges.push_back(std::move(change)); }
    void RecordShowHideMeasures(const std::vector<Measure*>& changed) override { showHides.push_back(changed); }

    std::vector<MeasureListChange> measureChanges;
    std::vector<MeasureListChange> tapeChanges;
    std::vector<std::vector<Measure*>> showHides;
    Velira::ScopedService<Velira::IAvatarMeasureUndo> avatarMeasureUndoSlot{this};
};

// A skin controller over a prism section; the skin must outlive the roots that use it.
inline std::unique_ptr<SkinController> PrismSkin(const std::vector<vec2>& section)
{
    const Mesh prism = MeasureMeshes::Prism(section);
    auto skin = std::make_unique<SkinController>();
    skin->Initialize(prism.vertexCount, prism.positions.data(), prism.triangleCount, prism.triangleIndices.data(), 1);
    return skin;
}

// The working measures of the tools, laid on the skin.
inline TapeMeasure WorkingTape(Mesh& mesh, const std::vector<vec3>& clicks)
{
    TapeMeasure tape;
    for (size_t i = 0; i < clicks.size(); ++i) {
        const MeasureMeshes::Picked picked = MeasureMeshes::PickAt(mesh, clicks[i]);
        if (i > 0)
            tape.AddPoint(&mesh, picked.point, picked.record);
        tape.AppendControlPoint(picked.point, picked.record);
    }
    tape.ComputeLengths();
    return tape;
}

inline CircumMeasure WorkingGirth(Mesh& mesh, const vec3& a, const vec3& b, const vec3& c)
{
    CircumMeasure girth;
    for (const vec3& at : {a, b, c}) {
        const MeasureMeshes::Picked picked = MeasureMeshes::PickAt(mesh, at);
        if (girth.pickCount == 2)
            girth.AddPoint(&mesh, picked.point, picked.record);
        girth.SetPickPoint(picked.point, picked.record);
        if (girth.pickCount == 0)
            girth.rubberPoint = picked.point;
        ++girth.pickCount;
    }
    girth.CommitCurrentPaths();
    girth.ComputeLengths();
    return girth;
}

inline HeightMeasure WorkingHeight(Mesh& mesh, const vec3& at, float level)
{
    HeightMeasure height;
    const MeasureMeshes::Picked picked = MeasureMeshes::PickAt(mesh, at);
    height.AddPoint(&mesh, picked.point, picked.record);
    height.SetBasePoint(picked.point, picked.record);
    height.level = level;
    height.RebuildFromLevel();
    return height;
}

// The avatar over a fresh avatar node with the root "Anna" on the prism skin; everything is closed
// when the test ends.
class Scene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ElementIdMap::DeselectAll();
        avatar.ResetAvatar();
        avatar.SetAvatarNode(node);
        root = AddRoot(QStringLiteral("Anna"), *skin);
    }
    void TearDown() override
    {
        avatar.ResetAvatar();
        ElementIdMap::DeselectAll();
    }

    AvatarRoot* AddRoot(const QString& avatarId, SkinController& mainSkin)
    {
        auto* added = new AvatarRoot(avatarId);
        added->avatarId = avatarId;
        added->mainSkinController = &mainSkin;
        added->AddController(&mainSkin);
        node->AddChild(added);
        return added;
    }

    // The tools' three measures, added to the root: a tape over the notch, a girth at height 6 and
    // a height from the top rim down to 5.
    void AddOneOfEach()
    {
        root->AddTapeMeasure(WorkingTape(*skin, {MeasureMeshes::OnSide(5, 0.5f, 6), MeasureMeshes::OnSide(3, 0.5f, 6),
                                                 MeasureMeshes::OnSide(1, 0.5f, 6)}));
        root->AddCircumMeasure(WorkingGirth(*skin, MeasureMeshes::OnSide(0, 0.5f, 6), MeasureMeshes::OnSide(5, 0.5f, 6),
                                            MeasureMeshes::OnSide(8, 0.75f, 6)));
        root->AddHeightMeasure(WorkingHeight(*skin, MeasureMeshes::OnSide(9, 0.5f, 19), 5.0f));
    }

    Avatar& avatar = Avatar::Instance();
    Transformer3D* node = new Transformer3D;
    std::unique_ptr<SkinController> skin = PrismSkin(kNotchedSection);
    AvatarRoot* root = nullptr;
    RecordedUndo undo;
};

} // namespace MeasureAvatarScene
