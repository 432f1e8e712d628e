// What an avatar root does with its measures and avatar tapes: adding the tools' finished
// measures, deleting, showing and hiding the selected ones, and keeping its avatar tapes on the body.
#include "MeasureAvatarScene.h"

#include "engine/avatar/CircumAvatarTape.h"
#include "engine/avatar/LinearAvatarTape.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

using namespace Velira;
using namespace MeasureAvatarScene;

namespace {

// Reduces a selection to bare element pointers in their stored order, so that whole selections
// compare with one EXPECT_EQ. The order counts: the same elements selected in another order would
// not be equal.
std::vector<Element*> Elements(const SelectionList& selection)
{
    std::vector<Element*> elements;
    for (const SelectedElement& entry : selection)
        elements.push_back(entry.GetElement());
    return elements;
}

} // namespace

using AvatarMeasures = Scene;

TEST_F(AvatarMeasures, AnAddedMeasureIsACopyOnTheBodyAndTheOnlySelectedElement)
{
    // The working measures must outlive the table below, which refers to them and whose lambdas
    // capture them by reference.
    const TapeMeasure tape = WorkingTape(*skin, {MeasureMeshes::OnSide(5, 0.5f, 6), MeasureMeshes::OnSide(3, 0.5f, 6),
                                                 MeasureMeshes::OnSide(1, 0.5f, 6)});
    const CircumMeasure girth = WorkingGirth(*skin, MeasureMeshes::OnSide(0, 0.5f, 6),
                                             MeasureMeshes::OnSide(5, 0.5f, 6), MeasureMeshes::OnSide(8, 0.75f, 6));
    const HeightMeasure height = WorkingHeight(*skin, MeasureMeshes::OnSide(9, 0.5f, 19), 5.0f);
    struct Case
    {
        const char* name;
        std::function<void()> add;
        bool avatarTape;
        const std::type_info& type;
        std::int32_t kind;
        // Refers to the measure handed to add, so that the address check below can tell a copy
        // from the original.
        const Measure& working;
    } cases[] = {
        {"tape", [&] { root->AddTapeMeasure(tape); }, false, typeid(TapeMeasure), Measure::KindTape, tape},
        {"circumference", [&] { root->AddCircumMeasure(girth); }, false, typeid(CircumMeasure),
         Measure::KindCircumference, girth},
        {"height", [&] { root->AddHeightMeasure(height); }, false, typeid(HeightMeasure), Measure::KindHeight, height},
        {"linear avatar tape", [&] { root->AddLinearAvatarTape(tape); }, true, typeid(LinearAvatarTape),
         Measure::KindLinearAvatarTape, tape},
        {"circumference avatar tape", [&] { root->AddCircumAvatarTape(girth); }, true, typeid(CircumAvatarTape),
         Measure::KindCircumAvatarTape, girth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference to the root's own list, so its size can be read again after the add, while
        // before is a copy of the entries that the add cannot touch.
        ElementVector<Measure*>& list = c.avatarTape ? root->avatarTapes : root->measures;
        const std::vector<Measure*> before = Entries(list);
        // Whatever was selected before is not afterwards.
        ElementIdMap::DeselectAll();
        // The previous case left its added measure selected. With that cleared and one fresh
        // element selected, the selection recorded before the add has exactly one known entry.
        Element other;
        other.Select();
        c.add();

        // An assertion that ends the test, because back() on an empty list would be undefined.
        ASSERT_EQ(list.size(), before.size() + 1);
        Measure* added = list.back();
        // typeid of the dereferenced pointer gives the object's exact class, where a dynamic_cast
        // would also accept a derived one.
        EXPECT_TRUE(typeid(*added) == c.type);
        EXPECT_EQ(added->kind, c.kind);
        EXPECT_EQ(added->mesh, static_cast<Mesh*>(skin.get()));
        EXPECT_NE(added, &c.working);
        EXPECT_EQ(added->lengths, c.working.lengths);
        EXPECT_EQ(added->committedPaths[Measure::kSurface].size(), c.working.committedPaths[Measure::kSurface].size());
        // An avatar tape lies on the surface whatever type its working measure had, while a plain
        // measure takes that type over.
        EXPECT_EQ(added->measurementType, c.avatarTape ? Measure::kSurface : c.working.measurementType);
        EXPECT_TRUE(added->IsSelected());
        EXPECT_FALSE(other.IsSelected());
        EXPECT_TRUE((c.avatarTape ? root->ownedAvatarTapes : root->ownedMeasures).Contains(added));

        const std::vector<MeasureListChange>& changes = c.avatarTape ? undo.tapeChanges : undo.measureChanges;
        ASSERT_FALSE(changes.empty());
        // The step holds both sides of the change: the list as it was, what was added, and the
        // selection before (other) and after (the new measure).
        const MeasureListChange& change = changes.back();
        EXPECT_EQ(change.root, root);
        EXPECT_EQ(Entries(change.oldList), before);
        EXPECT_EQ(change.added, std::vector<Measure*>{added});
        EXPECT_EQ(Elements(change.before), std::vector<Element*>{&other});
        EXPECT_EQ(Elements(change.after), std::vector<Element*>{added});
        // other ends with this iteration, so it leaves the selection first, even if the check
        // above failed and it is still selected.
        other.Deselect();
    }
    // One step for each add, in the history of its own list: three measures and two avatar tapes.
    EXPECT_EQ(undo.measureChanges.size(), 3u);
    EXPECT_EQ(undo.tapeChanges.size(), 2u);

    // A new avatar tape is drawn as Surface until it is selected.
    root->avatarTapes.back()->Deselect();
    EXPECT_EQ(root->avatarTapes.back()->GetDrawType(), 4);
}

TEST_F(AvatarMeasures, DeletingTakesTheSelectedOutOfTheListAndRecordsOnlyADeletion)
{
    // Leaves three measures and three recorded steps, from which the counts below go on: still 3
    // after a delete with nothing selected, 4 after the real one.
    AddOneOfEach();
    const std::vector<Measure*> all = Entries(root->measures);
    ElementIdMap::DeselectAll();

    root->DeleteSelectedMeasures();
    EXPECT_EQ(undo.measureChanges.size(), 3u) << "nothing selected: no step";
    EXPECT_EQ(Entries(root->measures), all);

    // The first and last are selected, so the survivor is the middle one and the recorded
    // selection has an order to check.
    all[0]->Select();
    all[2]->Select();
    root->DeleteSelectedMeasures();
    ASSERT_EQ(undo.measureChanges.size(), 4u);
    EXPECT_TRUE(undo.measureChanges.back().added.empty());
    EXPECT_EQ(Entries(root->measures), std::vector<Measure*>{all[1]});
    EXPECT_EQ(Entries(undo.measureChanges.back().oldList), all);
    EXPECT_EQ(Elements(undo.measureChanges.back().before), (std::vector<Element*>{all[0], all[2]}));
    // The recorded old list holds plain pointers to the deleted measures, so they have to remain
    // owned after they leave the visible list.
    EXPECT_EQ(root->ownedMeasures.size(), 3u) << "the deleted measures stay alive for undo";

    // Adding makes the tape the only selected element, so the delete that follows needs no Select.
    // The add and the delete make the two tape steps.
    root->AddLinearAvatarTape(
        WorkingTape(*skin, {MeasureMeshes::OnSide(5, 0.5f, 6), MeasureMeshes::OnSide(3, 0.5f, 6)}));
    root->DeleteSelectedAvatarTapes();
    EXPECT_TRUE(root->avatarTapes.empty());
    EXPECT_EQ(undo.tapeChanges.size(), 2u);
    EXPECT_EQ(Entries(root->measures), std::vector<Measure*>{all[1]}) << "the measures are another list";
    // Asked again, as the Delete entry asks each list, the lists have nothing selected left.
    root->DeleteSelectedMeasures();
    root->DeleteSelectedAvatarTapes();
    EXPECT_EQ(undo.measureChanges.size(), 4u);
    EXPECT_EQ(undo.tapeChanges.size(), 2u);
}

TEST_F(AvatarMeasures, ShowingOrHidingRecordsOnlyTheMeasuresThatChanged)
{
    AddOneOfEach();
    Measure* tape = root->measures[0];
    Measure* girth = root->measures[1];
    Measure* height = root->measures[2];
    ElementIdMap::DeselectAll();
    // The girth is selected but already hidden, so hiding the selection changes the tape alone and
    // the step must leave the girth out.
    girth->shown = false;
    tape->Select();
    girth->Select();

    EXPECT_TRUE(root->ShowSelectedMeasures(false));
    EXPECT_FALSE(tape->shown);
    EXPECT_TRUE(height->shown) << "not selected";
    ASSERT_EQ(undo.showHides.size(), 1u);
    EXPECT_EQ(undo.showHides[0], std::vector<Measure*>{tape});

    // With no selected measure left to change, the call returns false and records no step.
    EXPECT_FALSE(root->ShowSelectedMeasures(false)) << "already hidden";
    EXPECT_EQ(undo.showHides.size(), 1u);

    // Hidden measures still count as selected, and they come back in the order of the list.
    std::vector<Measure*> selected;
    root->GetSelectedMeasures(selected);
    EXPECT_EQ(selected, (std::vector<Measure*>{tape, girth}));
}

TEST_F(AvatarMeasures, AvatarTapesFollowTheBodyWhenItChangesShape)
{
    root->AddCircumAvatarTape(WorkingGirth(*skin, MeasureMeshes::OnSide(0, 0.5f, 6), MeasureMeshes::OnSide(5, 0.5f, 6),
                                           MeasureMeshes::OnSide(8, 0.75f, 6)));
    root->AddLinearAvatarTape(WorkingTape(*skin, {MeasureMeshes::OnSide(5, 0.5f, 6), MeasureMeshes::OnSide(3, 0.5f, 6),
                                                  MeasureMeshes::OnSide(1, 0.5f, 6)}));
    Measure* girth = root->avatarTapes[0];
    Measure* line = root->avatarTapes[1];
    const float lineSurface = line->lengths[Measure::kSurface];
    const int lineSegments = line->GetPathPointCount();
    ASSERT_GT(lineSurface, 0.0f);
    // Three points on the body give two paths, one between each pair of neighbours.
    ASSERT_EQ(line->committedPaths[Measure::kSurface].size(), 2u);
    // With at least three points, points[1] lies inside the path and is not one of its ends.
    ASSERT_GE(line->committedPaths[Measure::kSurface][1].points.size(), 3u);
    // Copied by value, because the refresh below changes the path's points.
    const vec3 lineMiddle = line->committedPaths[Measure::kSurface][1].points[1].position;
    EXPECT_NEAR(girth->lengths[Measure::kSurface], MeasureMeshes::Perimeter(kNotchedSection), 1e-3f);

    // The body grows by half round its axis.
    for (vec3& p : skin->positions) {
        p.x *= 1.5f;
        p.z *= 1.5f;
    }
    // The positions were written straight into the mesh, so the tapes are brought up to date by
    // this call.
    avatar.RefreshAvatarTapes();
    EXPECT_NEAR(girth->lengths[Measure::kSurface], 1.5f * MeasureMeshes::Perimeter(kNotchedSection), 1e-2f);
    EXPECT_NEAR(girth->lengths[Measure::kBasic], 1.5f * MeasureMeshes::NotchedHullLength(), 1e-2f);
    EXPECT_NEAR(line->lengths[Measure::kSurface], 1.5f * lineSurface, 1e-2f);
    EXPECT_EQ(line->GetPathPointCount(), lineSegments) << "tacks on the tape still find their segments";
    // The same point of the body after the growth: x and z times 1.5, y kept. It shows that the
    // tape moved with its place on the skin and did not merely get longer.
    const vec3 grown(1.5f * lineMiddle.x, lineMiddle.y, 1.5f * lineMiddle.z);
    EXPECT_NEAR(Length(line->committedPaths[Measure::kSurface][1].points[1].position - grown), 0.0f, 1e-4f);
}
