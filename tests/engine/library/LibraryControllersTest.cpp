#include "engine/library/Library.h"

#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/CameraAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/ElementType.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/wind/WindController.h"

#include "../cloth/ClothGarmentTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <memory>

#include <QtCore/QString>

#include <cmath>
#include <string>
#include <vector>

using namespace Velira;

namespace library_controllers_test {

using Log = std::vector<std::string>;

// A controller of any type that notes its updates.
struct NotingController : Controller
{
    NotingController(int code, Log& log, std::string note) : log(log), note(std::move(note)) { type = code; }
    bool Update(float timeStep) override
    {
        log.push_back(note);
        steps.push_back(timeStep);
        return true;
    }
    Log& log;
    std::string note;
    std::vector<float> steps;
};

// A skin whose update notes itself and reports what the test chose.
struct NotingSkin : SkinController
{
    NotingSkin(Log& log, std::string note, bool changes = true) : log(log), note(std::move(note)), changes(changes) {}
    bool Update(float) override
    {
        log.push_back(note);
        return changes;
    }
    Log& log;
    std::string note;
    bool changes;
};

// A collision body that notes the step's calls on it.
struct NotingBody : Mesh
{
    explicit NotingBody(Log& log) : log(log) {}
    void ResetMovedFlag() override { log.push_back("reset"); }
    void KeepPrevious() override { log.push_back("keep"); }
    void LerpPose(float) override { log.push_back("lerp"); }
    void LatchMovedFlag() override { log.push_back("latch"); }
    Log& log;
};

// A body animation that notes the local times it is applied at, and the end of each pass.
struct NotingBodyAnimation : DeformableBodyAnimation
{
    explicit NotingBodyAnimation(Log& log) : DeformableBodyAnimation(QStringLiteral("Body")), log(log)
    {
        kind = kBodyAnimation;
    }
    void ApplyAtTime(float t, float, AnimationPass&) override
    {
        times.push_back(t);
        log.push_back("apply");
    }
    void ResetTarget() override { log.push_back("resetTarget"); }
    Log& log;
    std::vector<float> times;
};

// A joint motion and a camera motion that note the times they are applied at.
struct NotingMotion : ArticulatedBodyAnimation
{
    NotingMotion(Log& log, const char* name) : ArticulatedBodyAnimation(QString::fromLatin1(name)), log(log), name(name)
    {
        startTime = 0.0f;
        endTime = 5.0f;
    }
    void ApplyAtTime(float t, float, AnimationPass&) override
    {
        times.push_back(t);
        log.push_back(name);
    }
    void ResetTarget() override {}
    Log& log;
    const char* name;
    std::vector<float> times;
};

struct NotingCamera : CameraAnimation
{
    explicit NotingCamera(Log& log) : CameraAnimation(QStringLiteral("Camera")), log(log)
    {
        startTime = 0.0f;
        endTime = 5.0f;
    }
    void ApplyAtTime(float, float, AnimationPass&) override { log.push_back("camera"); }
    void ResetTarget() override {}
    Log& log;
};

// The library's controllers and time lines as a test leaves them; put back afterwards. Whatever
// the test registered is taken off the list, not deleted (the test owns it).
struct LibraryControllers : ::testing::Test
{
    ~LibraryControllers() override
    {
        Library::Controllers() = controllersBefore;
        Library::SetClothController(nullptr);
        Library::SetWindController(nullptr);
        for (AnimationController* line : {&Library::GetMainTimeLine(), &Library::GetRecordingTimeLine()}) {
            for (AnimationInstance& instance : line->instances)
                instance.animation = nullptr; // owned by the test
            line->instances.clear();
        }
        Library::GetMainTimeLine().active = mainActive;
        Library::GetMainTimeLine().currentTime = mainTime;
        Library::GetMainTimeLine().rangeStart = mainStart;
        Library::GetMainTimeLine().rangeEnd = mainEnd;
    }

    // One flat 3 x 3 piece, set up and registered with the library.
    ClothController& SetUpCloth(ClothGarmentTest::Garment& garment)
    {
        garment.Add(ClothGarmentTest::GridPiece(3, 3, 20.f, 20.f));
        ClothController& cloth = garment.Build();
        cloth.SetUpSimulation();
        EXPECT_TRUE(cloth.IsSolverReady());
        Library::AddController(&cloth);
        return cloth;
    }

    const ControllerLibrary controllersBefore = Library::Controllers();
    const bool mainActive = Library::GetMainTimeLine().active;
    const float mainTime = Library::GetMainTimeLine().currentTime;
    const float mainStart = Library::GetMainTimeLine().rangeStart;
    const float mainEnd = Library::GetMainTimeLine().rangeEnd;
    Log log;
};

} // namespace library_controllers_test

namespace lct = library_controllers_test;
using lct::LibraryControllers;

TEST_F(LibraryControllers, AddedControllersTakeTheirRolesAndAreListedEveryTime)
{
    ClothController cloth;
    WindController wind;
    lct::NotingController other(ElementType::AnimationController, log, "other");
    Library::Controllers().clear();
    Library::AddController(&cloth);
    Library::AddController(&wind);
    Library::AddController(&other);
    Library::AddController(&other);
    EXPECT_EQ(Library::GetClothController(), &cloth);
    EXPECT_EQ(ClothController::Current(), &cloth) << "the scene's cloth is the library's";
    EXPECT_EQ(Library::GetWindController(), &wind);
    EXPECT_EQ(Library::Controllers(), (std::vector<Controller*>{&cloth, &wind, &other, &other}));
}

// The current cloth controller hands its display switches on, takes the recorded cloth off both
// time lines and goes; another one only leaves its node and the list.
TEST_F(LibraryControllers, RemovingClothControllersDetachesAndPurgesThem)
{
    for (const bool current : {true, false}) {
        SCOPED_TRACE(current ? "current" : "not current");
        Library::Controllers().clear();
        auto* cloth = new ClothController;
        cloth->displayMode = 7;
        Library::GetClothDisplayState().displayMode = 1;
        Transformer3D node;
        node.AddController(cloth);
        ClothController other;
        other.referCount = 1; // held by a node of its own
        Library::AddController(cloth);
        if (!current)
            Library::AddController(&other);
        auto* recorded = new DeformableBodyAnimation(QStringLiteral("Cloth"));
        auto* played = new DeformableBodyAnimation(QStringLiteral("Cloth"));
        Library::GetRecordingTimeLine().instances.emplace_back(0.0f, recorded);
        Library::GetMainTimeLine().instances.emplace_back(0.0f, played);
        const quint32 id = cloth->id;

        Library::RemoveClothController(cloth);
        EXPECT_FALSE(ElementIdMap::IsLive(cloth, id)) << "nothing else held it";
        EXPECT_TRUE(node.controllers.empty());
        EXPECT_EQ(Library::Controllers(), current ? std::vector<Controller*>{} : std::vector<Controller*>{&other});
        EXPECT_EQ(Library::GetClothController(), current ? nullptr : &other);
        EXPECT_EQ(Library::GetClothDisplayState().displayMode, current ? 7 : 1);
        EXPECT_EQ(Library::GetRecordingTimeLine().instances.empty(), current);
        EXPECT_EQ(Library::GetMainTimeLine().instances.empty(), current);
        other.referCount = 0;
        if (!current) {
            delete recorded;
            delete played;
            Library::GetRecordingTimeLine().instances.clear();
            Library::GetMainTimeLine().instances.clear();
        }
    }
    Library::RemoveClothController(nullptr); // nothing happens
}

// A wind source that only the list held goes with the purge; the library must not keep stepping
// it afterwards.
TEST_F(LibraryControllers, PurgedWindSourceIsForgotten)
{
    Library::Controllers().clear();
    Library::AddController(new WindController);
    auto* cloth = new ClothController;
    Library::AddController(cloth);
    Library::RemoveClothController(cloth);
    EXPECT_TRUE(Library::Controllers().empty());
    EXPECT_EQ(Library::GetWindController(), nullptr);
    Library::SimulateControllers(ElementType::WindController, 0.01f);

    // The same through the purge of the whole library, once the scene node that held the wind
    // source let go of it.
    auto* wind = new WindController;
    Library::AddController(wind);
    ++wind->referCount;
    Library::PurgeUnreferencedElements();
    EXPECT_EQ(Library::GetWindController(), wind);
    wind->MinusRefer();
    Library::PurgeUnreferencedElements();
    EXPECT_TRUE(Library::Controllers().empty());
    EXPECT_EQ(Library::GetWindController(), nullptr);
}

TEST_F(LibraryControllers, ClothStepsWithTheSettingsAndTheCurrentWind)
{
    ClothGarmentTest::Garment garment;
    Library::Controllers().clear();
    ClothController& cloth = SetUpCloth(garment);
    cloth.active = false; // the step only takes its parameters
    lct::NotingController wind(ElementType::WindController, log, "wind");
    Library::AddController(&wind);
    SimulationProperties& settings = Library::GetSimulationSettings();
    const float damping = settings.parameters.airDamping;
    settings.parameters.airDamping = 3.5f;
    settings.parameters.wind.strength = 5.0f; // replaced by the wind of the step

    Library::SimulateControllers(ElementType::ClothController, 0.02f);
    EXPECT_TRUE(log.empty()) << "only controllers of the type";
    EXPECT_EQ(cloth.parameters.airDamping, 3.5f);
    EXPECT_EQ(cloth.parameters.timeStep, 0.02f);
    const WindProperty& still = cloth.parameters.wind;
    EXPECT_FALSE(still.active);
    EXPECT_TRUE(still.planar);
    EXPECT_EQ(still.position, vec3(-700.0f, 1000.0f, 300.0f));
    EXPECT_NEAR(still.direction.x, std::sqrt(0.5f), 1e-6f);
    EXPECT_EQ(still.direction.y, 0.0f);
    EXPECT_NEAR(still.direction.z, -std::sqrt(0.5f), 1e-6f);
    EXPECT_EQ(still.strength, 1000.0f);
    EXPECT_EQ(still.decay, 0.0f);
    EXPECT_EQ(still.frequency, 0.0f);
    EXPECT_EQ(still.turbulence, 30.0f);

    WindController blowing;
    blowing.SetActivated(true);
    blowing.strength = 250.0f;
    blowing.currentStrength = 240.0f;
    Library::AddController(&blowing);
    Library::SimulateControllers(ElementType::ClothController, 0.01f);
    EXPECT_TRUE(cloth.parameters.wind.active);
    EXPECT_EQ(cloth.parameters.wind.strength, 250.0f);
    EXPECT_EQ(cloth.parameters.wind.currentStrength, 240.0f);

    Library::SimulateControllers(ElementType::WindController, 0.03f);
    EXPECT_EQ(wind.steps, std::vector<float>{0.03f});
    settings.parameters.airDamping = damping;
    settings.parameters.wind = WindProperty();
}

// Each substep: the bodies' moved flags are reset, the time line advances, the bodies keep their
// previous pose, the body animations apply, the skins follow, the bodies interpolate, then the
// wind and the cloth step and the bodies latch their moved flags.
TEST_F(LibraryControllers, StepRunsItsPartsInOrderForEverySubstep)
{
    ClothGarmentTest::Garment garment;
    Library::Controllers().clear();
    ClothController& cloth = SetUpCloth(garment);
    lct::NotingBody body(log);
    cloth.collisionBodies.push_back(&body);
    lct::NotingSkin skin(log, "skin");
    lct::NotingController wind(ElementType::WindController, log, "wind");
    Library::AddController(&skin);
    Library::AddController(&wind);
    lct::NotingBodyAnimation animation(log);
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.active = false;
    timeLine.rangeStart = 0.0f;
    timeLine.rangeEnd = 5.0f;
    timeLine.currentTime = 1.0f;
    timeLine.instances.emplace_back(0.5f, &animation);

    bool ended = true;
    cloth.stepPrepared = false;
    Library::StepSimulation(0, 0.01f, 1, ended);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(cloth.stepPrepared) << "n = 0 only prepares the collision";

    Library::StepSimulation(2, 0.01f, 1, ended);
    const lct::Log substep = {"reset", "keep", "apply", "resetTarget", "skin", "lerp", "wind", "latch"};
    lct::Log expected = substep;
    expected.insert(expected.end(), substep.begin(), substep.end());
    EXPECT_EQ(log, expected);
    EXPECT_EQ(animation.times, (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(cloth.parameters.timeStep, 0.01f) << "the cloth stepped";
    EXPECT_FALSE(skin.IsSkeletonChanged()) << "the pose counts as taken";
    EXPECT_FALSE(ended);
    cloth.collisionBodies.clear();
}

// While the cloth simulates, a playing time line moves the body only: its joint motion advances
// with the substep and its vertex animation is applied once, at the clock; a camera animation on
// it stays where it is, so the view is the user's to turn. The time line applied every animation,
// the camera's included, and the vertex animation a second time.
TEST_F(LibraryControllers, SimulationStepsMoveTheBodyAndLeaveTheCameraAlone)
{
    Library::Controllers().clear();
    lct::NotingMotion motion(log, "motion");
    lct::NotingCamera camera(log);
    lct::NotingBodyAnimation morph(log);
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.active = true;
    timeLine.loop = false;
    timeLine.rangeStart = 0.0f;
    timeLine.rangeEnd = 5.0f;
    timeLine.currentTime = 1.0f;
    timeLine.instances.emplace_back(0.0f, &motion);
    timeLine.instances.emplace_back(0.0f, &camera);
    timeLine.instances.emplace_back(0.5f, &morph);

    bool ended = true;
    Library::StepSimulation(2, 0.25f, 1, ended);
    EXPECT_FALSE(ended);
    EXPECT_FLOAT_EQ(timeLine.currentTime, 1.5f);
    EXPECT_EQ(log, (lct::Log{"motion", "apply", "resetTarget", "motion", "apply", "resetTarget"}));
    EXPECT_EQ(motion.times, (std::vector<float>{1.25f, 1.5f}));
    EXPECT_EQ(morph.times, (std::vector<float>{0.75f, 1.0f}));
}

TEST_F(LibraryControllers, TimeLineClockIsSnappedIntoItsRange)
{
    lct::NotingBodyAnimation animation(log);
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.active = false; // stopped: the clock stays where the case puts it
    timeLine.rangeStart = 1.0f;
    timeLine.rangeEnd = 5.0f;
    timeLine.instances.emplace_back(0.0f, &animation);
    struct Case
    {
        float clock;
        float applied;
    };
    for (const Case& c : {Case{4.999995f, 5.0f}, Case{5.00002f, 5.0f}, Case{1.0f - 2e-5f, 1.0f}, Case{1.000004f, 1.0f},
                          Case{2.5f, 2.5f}}) {
        SCOPED_TRACE(c.clock);
        animation.times.clear();
        timeLine.currentTime = c.clock;
        bool ended = true;
        Library::StepSimulation(1, 0.01f, 1, ended);
        EXPECT_FALSE(ended) << "a stopped time line has not ended";
        EXPECT_EQ(animation.times, std::vector<float>{c.applied});
    }
}

TEST_F(LibraryControllers, StepTellsWhenThePlayingBodyAnimationEnded)
{
    Library::Controllers().clear();
    lct::NotingBodyAnimation animation(log);
    animation.startTime = 0.0f;
    animation.endTime = 1.0f;
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.active = true;
    timeLine.loop = false;
    timeLine.rangeStart = 0.0f;
    timeLine.rangeEnd = 1.0f;
    timeLine.instances.emplace_back(0.0f, &animation);
    bool ended = true;
    timeLine.currentTime = 0.5f;
    Library::StepSimulation(1, 0.1f, 1, ended);
    EXPECT_FALSE(ended);
    timeLine.currentTime = 1.0f;
    Library::StepSimulation(1, 0.1f, 1, ended);
    EXPECT_TRUE(ended);
}

// Only skins whose pose changed are updated; a skin that took the pose is cleared, one whose update
// did nothing stays changed for the next try; a listed non-skin of the skin type is a failed check
// of the re-skinning.
TEST_F(LibraryControllers, AvatarSkinsFollowAChangedPose)
{
    Library::Controllers().clear();
    lct::NotingSkin steady(log, "steady"), takes(log, "takes"), refuses(log, "refuses", false);
    steady.dirty = false;
    for (SkinController* skin : {&steady, &takes, &refuses}) {
        skin->movedFlag = 1;
        Library::AddController(skin);
    }
    EXPECT_TRUE(Library::HasAvatarPoseChanged());
    Library::UpdateAvatarSkins();
    EXPECT_EQ(log, (lct::Log{"takes", "refuses"}));
    EXPECT_EQ(steady.movedFlag, 0);
    EXPECT_EQ(takes.movedFlag, 0);
    EXPECT_FALSE(takes.IsSkeletonChanged());
    EXPECT_EQ(refuses.movedFlag, 1);
    EXPECT_TRUE(refuses.IsSkeletonChanged());
    EXPECT_TRUE(Library::HasAvatarPoseChanged());
    refuses.dirty = false;
    EXPECT_FALSE(Library::HasAvatarPoseChanged());

    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    lct::NotingController impostor(ElementType::SkinController, log, "impostor");
    Library::AddController(&impostor);
    log.clear();
    takes.dirty = true;
    EXPECT_TRUE(Library::HasAvatarPoseChanged());
    EXPECT_TRUE(boxes.shown.empty()) << "only the re-skinning checks the entries";
    Library::UpdateAvatarSkins();
    EXPECT_EQ(log, lct::Log{"takes"});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.code, "E11000");
}

TEST_F(LibraryControllers, AddedMaterialIsTheOnlySelectedOne)
{
    Material first, second;
    first.Select();
    const ElementVector<Material*> materialsBefore = Library::Materials();
    Library::Materials().assign({&first});
    Library::AddMaterial(&second);
    EXPECT_EQ(Library::Materials(), (std::vector<Material*>{&first, &second}));
    EXPECT_FALSE(first.IsSelected());
    EXPECT_TRUE(second.IsSelected());
    Library::Materials() = materialsBefore;
}

// A shape joining the pattern list gives its front mesh its own material where the current
// colorway's face material has a base texture; without one the mesh keeps what it had.
TEST_F(LibraryControllers, AddedFabricShapeGetsItsTexturedFaceMaterial)
{
    VeliraTest::RecordingMessageBoxService boxes;
    const ElementVector<FabricShape2D*> patternsBefore = Library::Patterns();
    for (const bool textured : {true, false}) {
        SCOPED_TRACE(textured ? "textured" : "plain");
        Fabric fabric;
        fabric.CreateForAllColorways();
        Material2D* faces = fabric.GetMaterial2D(IMaterialLibrary::Get().GetCurrentColorwayIndex());
        ASSERT_NE(faces, nullptr);
        if (textured) {
            auto* base = new Texture;
            Library::Textures().push_back(base); // the library's texture list owns it
            base->m_Type = 0;
            faces->m_Front->SetTexture(base);
        }
        {
            Pattern piece({{0, 0}, {10, 0}, {0, 10}});
            piece.SetFabric(&fabric);
            MatShape shape;
            auto* mesh = new MatMesh;
            shape.matMeshes.push_back(mesh);
            piece.matShape = &shape;
            Library::AddFabricShape(&piece);
            EXPECT_EQ(Library::Patterns().back(), &piece);
            EXPECT_EQ(mesh->material, textured ? static_cast<Material*>(faces->m_Front) : nullptr);
            Library::AddFabricShape(nullptr);
            EXPECT_EQ(Library::Patterns().back(), &piece) << "null is not listed";
            piece.matShape = nullptr;
            Library::Patterns() = patternsBefore;
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}
