#pragma once

// A skirt as a person makes it in a session of the started program: two A-line panels added to the
// 2D window as its rectangle tool adds a piece, each laid on its torso point as a click on the point
// in the 3D window lays it, sewn along both sides as the sewing tools sew (the last undo record is
// that sewing, which rebuilt the cloth), then draped with Space for some ticks of the 3D window.
#include "ProgramRoad.h"
#include "engine/cloth/ClothController.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/view/View3DBase.h"
#include "ui/views/View3DWidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace draped_skirt {

using namespace Velira;

// The panels: 600 mm long, 600 mm round at the hem and 368 at the waist each.
constexpr float kPanelLength = 600.f;
constexpr float kWaistWidth = 368.f;
constexpr float kHemWidth = 600.f;

struct DrapedSkirt
{
    Pattern* front = nullptr;
    Pattern* back = nullptr;
};

// One tick of the 3D window as its timer gives it, the timer stopped again at once: the test gives
// every tick itself, so that the cloth runs the same steps however fast the machine draws.
inline void GiveTick(VeliraRuzivodi& window)
{
    View3DBase* scene = window.GetView3D();
    scene->frameDrawn = true;
    scene->Tick();
    window.StopView3DTimer();
    // Only waited for: the callers check what the ticks drew and moved.
    (void)QTest::qWaitFor([&] { return scene->frameDrawn; }, 20000);
}

// The outline line of the panel whose middle lies furthest along direction.
inline Line* OutlineLineTowards(const Pattern& panel, const vec2& direction)
{
    Line* best = nullptr;
    float furthest = -1e30f;
    for (Line* line : panel.m_LineList) {
        const vec2 middle = line->GetPointAt(0.5f);
        const float along = middle.x * direction.x + middle.y * direction.y;
        if (along > furthest) {
            furthest = along;
            best = line;
        }
    }
    return best;
}

// The torso point of the name, lowered so that the panel's waist lies 40 mm above the waist of
// the body (the bottom of the torso's volume).
inline Arrangement LoweredTorsoPoint(const char* name)
{
    for (Arrangement* point : Library::CurrentArrangements())
        if (point->GetName() == QLatin1String(name)) {
            Arrangement lowered(*point);
            if (const Pan* torso = Library::FindPanByName(point->GetVolumeName());
                torso != nullptr && torso->height > 0)
                lowered.positionY = (40.f - kPanelLength / 2.f) / torso->height;
            return lowered;
        }
    ADD_FAILURE() << "no arrangement point " << name;
    return Arrangement();
}

// Makes the skirt in the window's editor and drapes it for frames ticks after the settle; the
// simulation is stopped again afterwards.
// With drape false the skirt stays as sewn, its seams still open: the next simulation step settles it.
inline void MakeDrapedSkirt(VeliraRuzivodi& window, int frames, DrapedSkirt& skirt, bool drape = true)
{
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    const float inset = (kHemWidth - kWaistWidth) / 2.f;
    for (const float left : {0.f, kHemWidth + 200.f}) {
        auto* panel = new Pattern(std::vector<vec2>{{left, 0.f},
                                                    {left + kHemWidth, 0.f},
                                                    {left + kHemWidth - inset, kPanelLength},
                                                    {left + inset, kPanelLength}});
        // The creator's reference, which the insert's undo record keeps.
        ++panel->referCount;
        editor->AddPatternWithUndo(panel, false);
        (skirt.front == nullptr ? skirt.front : skirt.back) = panel;
    }
    skirt.front->SetName(QStringLiteral("Front"));
    skirt.back->SetName(QStringLiteral("Back"));
    ASSERT_NE(Library::GetClothController(), nullptr);

    for (const auto& [panel, point] : {std::pair{skirt.front, "Torso Front"}, std::pair{skirt.back, "Torso Back"}}) {
        Library::DeselectAll();
        panel->Select();
        LoweredTorsoPoint(point).PickSelect(vec3(), vec3(), Qt::LeftButton, Qt::NoModifier);
        ASSERT_EQ(panel->arrangement.GetName(), QLatin1String(point));
    }
    Library::DeselectAll();

    // Each side of the front to the side of the back beside it on the body, waist to waist.
    const auto sewn = [](Pattern* a, const vec2& sideOfA, Pattern* b, const vec2& sideOfB) {
        Line* lineA = OutlineLineTowards(*a, sideOfA);
        Line* lineB = OutlineLineTowards(*b, sideOfB);
        // From the waist down on both: the right side runs up, the left side down.
        const bool aUp = sideOfA.x > 0.f;
        const bool bUp = sideOfB.x > 0.f;
        SeamLine first;
        first.Set(a, vec3(1.f, 0.f, 0.f), lineA, lineA, aUp ? 1.f : 0.f, aUp ? 0.f : 1.f, !aUp);
        SeamLine second;
        second.Set(b, vec3(1.f, 0.f, 0.f), lineB, lineB, bUp ? 1.f : 0.f, bUp ? 0.f : 1.f, !bUp);
        auto* pair = new SeamLinePair(first, second, 1);
        ++pair->referCount;
        return pair;
    };
    const std::vector<SeamLinePair*> seams = {sewn(skirt.front, {1.f, 0.f}, skirt.back, {-1.f, 0.f}),
                                              sewn(skirt.back, {1.f, 0.f}, skirt.front, {-1.f, 0.f})};
    ASSERT_TRUE(editor->AddSeamLinePairsWithUndo(seams));
    ASSERT_EQ(editor->seamLinePairs.size(), 2u);
    if (!drape)
        return;

    // Space starts the simulation; the settle comes first.
    View3DWidget* stage = window.view3DWidget;
    View3DBase* scene = window.GetView3D();
    QTest::keyClick(stage->window()->windowHandle(), Qt::Key_Space);
    window.StopView3DTimer();
    ASSERT_TRUE(window.ui.action_SimStop->isChecked()) << "Space starts the simulation";
    int settleTicks = 0;
    for (; settleTicks < 200; ++settleTicks) {
        ClothController* cloth = Library::GetClothController();
        if (cloth != nullptr && cloth->IsActive() && !scene->settling && settleTicks > 0)
            break;
        GiveTick(window);
    }
    ASSERT_LT(settleTicks, 200) << "the settle ends";
    for (int i = 0; i < frames; ++i)
        GiveTick(window);
    window.StartView3DTimer();
    program_road::PressKey(stage, Qt::Key_Space);
    ASSERT_FALSE(window.ui.action_SimStop->isChecked()) << "Space stops it";
    for (const Pattern* panel : {skirt.front, skirt.back})
        for (const float coordinate : panel->positions3D)
            ASSERT_TRUE(std::isfinite(coordinate));
}

// The pieces' 3D positions one after the other, as a recorded frame holds them.
inline std::vector<vec3> GarmentPositions(const DrapedSkirt& skirt)
{
    std::vector<vec3> all;
    for (const Pattern* panel : {skirt.front, skirt.back})
        for (std::size_t i = 0; i + 2 < panel->positions3D.size(); i += 3)
            all.emplace_back(panel->positions3D[i], panel->positions3D[i + 1], panel->positions3D[i + 2]);
    return all;
}

// The largest distance between points of the same index; huge for lists of different lengths.
inline float Furthest(const std::vector<vec3>& a, const std::vector<vec3>& b)
{
    float furthest = a.size() == b.size() ? 0.f : 1e30f;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        furthest = std::max(furthest, Length(a[i] - b[i]));
    return furthest;
}

} // namespace draped_skirt
