/*
 * Checks in which order components hear of what happens to them, and how scenes, templates,
 * searches and routines behave around that. Witness callbacks append words to one shared string; a
 * test acts, often runs Loop::step, and compares the string, which is emptied as it is read. The
 * last test drops the fixed stories: its components change the scene at random from within their
 * callbacks and check their own state instead.
 */
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/platform/Loop.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "tests/support/EngineTest.h"

#include <stdexcept>

namespace engine {
namespace {

// Shared by the tests and filled from free functions and callbacks alike, so the fixture has to
// clear it before a test begins.
std::string story;

void tell(std::string_view event) {
    story += (story.empty() ? "" : " ") + std::string(event);
}

/// What has happened since the last call.
std::string told() {
    // Leaves the string empty, so a comparison covers just the events after the previous one; a
    // bare call discards the events of the setup.
    return std::exchange(story, {});
}

struct Witness : Component {
    void note(const std::string& event) { tell(object().name + '.' + event); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onImmediatePass() override { note("pass"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onSceneChange(std::string_view name) override { note("sees" + std::string(name)); }
    void onMessage(std::string_view name, std::string_view) override { note(std::string(name)); }
};

Witness& witness(std::string name, SceneObject* parent = nullptr) {
    return SceneObject::create(std::move(name), parent).add<Witness>();
}

class LifecycleTest : public EngineTest {
    void SetUp() override { story.clear(); }
};

TEST_F(LifecycleTest, CallsPhaseByPhaseInTheOrderOfCreation) {
    // The object b exists before a, but a gets its component first. Callbacks follow the age of
    // the components, not of the objects or their place in the hierarchy.
    Scenes::define("One", [] {
        SceneObject& parent = SceneObject::create("b");
        witness("a", &parent);
        parent.add<Witness>();
        // Comes first in the story: components added by a builder wait for their onCreate until
        // the builder has returned.
        tell("built");
    });
    enter("One");
    EXPECT_EQ(told(), "built a.create a.enable b.create b.enable a.seesOne b.seesOne");
    Loop::step();
    EXPECT_EQ(told(), "a.start b.start a.frame b.frame a.late b.late a.pass b.pass");

    SceneObject::find("a")->setActive(false);
    Loop::step();
    EXPECT_EQ(told(), "a.disable b.frame b.late b.pass");
    // Goes through the parent because SceneObject::find passes over inactive objects, while
    // findChild returns them. The story then has a.enable but no second a.start.
    SceneObject::find("b")->findChild("a")->setActive(true);
    Loop::step();
    EXPECT_EQ(told(), "a.enable a.frame b.frame a.late b.late a.pass b.pass");
}

TEST_F(LifecycleTest, AComponentWaitsForItsObjectToBecomeActive) {
    SceneObject& hidden = SceneObject::create();
    hidden.setActive(false);
    // Is destroyed along with its parent before it was ever active, so it hears nothing, not even
    // onDestroy.
    witness("never", &hidden);
    Witness& late = witness("a", &hidden);
    Loop::step();
    EXPECT_EQ(told(), "");
    // Leaving the inactive parent makes the object active, which creates and enables its component
    // at once, without a step.
    late.object().setParent(nullptr);
    hidden.destroy();
    EXPECT_EQ(told(), "a.create a.enable");

    // Disabled before its first step, the component gets neither onStart nor onFrame, yet the
    // broadcast still reaches it.
    late.setEnabled(false);
    Loop::step();
    Scenes::broadcast("hello", "");
    EXPECT_EQ(told(), "a.disable a.hello");
}

TEST_F(LifecycleTest, ReferencesReadAsNoneAfterDestructionAndStaySo) {
    SceneObject& parent = SceneObject::create();
    const Ref<Witness> child = &witness("a", &parent), removed = &witness("b");
    const Ref<SceneObject> childObject = &child->object();
    told();
    parent.destroy();
    removed->object().remove(*removed);
    EXPECT_EQ(told(), "a.disable a.destroy b.disable b.destroy");
    Loop::step();
    // New objects may take the memory of the destroyed ones; the old references must not come to
    // life with them.
    for (int i = 0; i < 10; ++i) witness("successor");
    EXPECT_FALSE(child || childObject || removed);
}

TEST_F(LifecycleTest, TheLastLoadHoldsAndBringsItsAdditionsBeforeAnythingStarts) {
    Scenes::define("Wrong", [] { witness("wrong"); });
    Scenes::define("Extra", [] { witness("x"); });
    Scenes::define("Main", [] {
        witness("m");
        // Requested while Main is still being built. Extra is built within the same applyLoads,
        // before anyone hears of the new scene.
        Scenes::loadAdditive("Extra");
    });
    witness("old");
    witness("kept").object().keepAcrossScenes();
    // Replaced by the next request before loads are applied, so the builder of Wrong does not run.
    Scenes::load("Wrong");
    Scenes::load("Main");
    told();
    Loop::applyLoads();
    EXPECT_EQ(told(),
              "old.disable old.destroy m.create m.enable x.create x.enable kept.seesMain m.seesMain x.seesMain");
    EXPECT_TRUE(Scenes::isLoaded("Extra"));

    const Ref<SceneObject> first = SceneObject::find("m");
    Scenes::load("Main");
    // A load is merely a request until the next step, so the old object is still there.
    EXPECT_TRUE(first);
    Loop::step();
    EXPECT_FALSE(first);
    // The kept object, the new m and the new x; the former m and x went with the scene.
    EXPECT_EQ(Scenes::roots().size(), 3u);
}

TEST_F(LifecycleTest, UnknownNamesAreReported) {
    const Log::Capture log;
    Scenes::define("Home", [] {});
    Scenes::setFallback("Home");
    enter("Nowhere");
    EXPECT_EQ(Scenes::activeName(), "Home");
    EXPECT_EQ(Templates::instantiate("Nothing"), nullptr);
    EXPECT_TRUE(log.contains("Nowhere") && log.contains("Nothing"));
}

TEST_F(LifecycleTest, TemplatesAndCopiesAreWholeBeforeTheirComponentsAreCreated) {
    Templates::define("Pot", [](SceneObject& pot) {
        pot.add<Witness>();
        // Inactive, so its component stays silent in the story, for the template and for the copy.
        witness("shard", &pot).object().setActive(false);
        tell("built");
    });
    SceneObject& pot = *Templates::instantiate("Pot", {1, 2, 3});
    EXPECT_EQ(told(), "built Pot.create Pot.enable");

    // The copy goes under its own original. It keeps its local position {1, 2, 3}, which the
    // parent's {1, 2, 3} turns into {2, 4, 6}, and it has one child because it does not contain
    // itself.
    const SceneObject& copy = pot.clone(&pot);
    EXPECT_EQ(told(), "Pot.create Pot.enable");
    EXPECT_EQ(copy.position(), (Vec3{2, 4, 6}));
    ASSERT_EQ(copy.children().size(), 1u);
    EXPECT_FALSE(copy.children()[0]->active());
    EXPECT_TRUE(copy.children()[0]->get<Witness>());
}

TEST_F(LifecycleTest, FindsTheShallowestActiveObject) {
    SceneObject& deep = SceneObject::create("a").addChild("b").addChild("door");
    SceneObject& handle = deep.addChild("handle");
    SceneObject& shallow = SceneObject::create("c").addChild("door");
    handle.tag = "Level";
    EXPECT_EQ(SceneObject::find("door"), &shallow);
    // The shallower door has no handle, so the search must go on to the deeper one.
    EXPECT_EQ(SceneObject::find("door/handle"), &handle);
    EXPECT_EQ(SceneObject::findWithTag("Level"), &handle);
    // Switches off the door below as well, which leaves the deeper one to be found.
    shallow.parent()->setActive(false);
    handle.setActive(false);
    EXPECT_EQ(SceneObject::find("door"), &deep);
    EXPECT_EQ(SceneObject::find("door/handle"), nullptr);
    EXPECT_EQ(SceneObject::find("a")->findChild("b/door/handle"), &handle);
}

Routine innerWork() {
    tell("in");
    co_await nextFrame;
    tell("out");
}

Routine outerWork() {
    co_await innerWork();
    for (;;) {
        tell("on");
        co_await nextFrame;
    }
}

TEST_F(LifecycleTest, RoutinesResumeOnceAStepWhileTheirOwnerExists) {
    struct Worker : Witness {
        // Replaces the onStart of Witness, so the story has no a.start. The routine runs at once
        // up to its first wait, which puts "in" before a.frame.
        void onStart() override { Routine::start(*this, outerWork()); }
    };
    SceneObject& owner = SceneObject::create("a");
    owner.add<Worker>();
    told();
    Loop::step();
    EXPECT_EQ(told(), "in a.frame a.late a.pass");
    Loop::step();
    // Routines resume between onFrame and onLateFrame. The end of the inner routine carries
    // straight on into the outer one within the same step.
    EXPECT_EQ(told(), "a.frame out on a.late a.pass");
    owner.destroy();
    Loop::step();
    EXPECT_EQ(told(), "a.disable a.destroy");
}

TEST_F(LifecycleTest, ARoutineThatThrowsIsLoggedAndEnds) {
    const Log::Capture log;
    // The closure dies with this statement while its coroutine lives on, so it must not capture
    // anything.
    Routine::start(witness("a"), []() -> Routine {
        co_await nextFrame;
        throw std::runtime_error("out of luck");
    }());
    for (int i = 0; i < 3; ++i) Loop::step();
    EXPECT_EQ(log.count("out of luck"), 1);
}

/// Does something at random to some object in every callback, and checks that its own callbacks come in order.
struct Meddler : Component {
    // Is not emptied between rounds; references to destroyed objects stay in it and read as none.
    static inline std::vector<Ref<SceneObject>> objects;
    // The budget ends chains of callbacks that cause further callbacks; living counts components
    // between onCreate and onDestroy.
    static inline int budget = 0, living = 0;
    static inline Random random{1};

    bool wasCreated = false, wasStarted = false, isOn = false;

    // Picks among the latest 30 entries, or fewer while the list is shorter: with 5 entries a draw
    // of 12 gives 12 % 5 = 2 and so objects[2]. The list must not be empty, and the result may be
    // null.
    static SceneObject* any() { return objects[objects.size() - 1 - random.below(30) % objects.size()]; }
    static void spawn(SceneObject* parent) {
        objects.emplace_back(&SceneObject::create("", parent));
        // The object is listed before it gets its component, because adding that may run callbacks
        // which pick from the list or extend it.
        if (objects.back()) objects.back()->add<Meddler>();
    }
    void meddle() {
        const bool itself = random.chance(0.3f);
        SceneObject* target = itself ? &object() : any();
        // A null target costs nothing, as the budget is not touched then.
        if (!target || budget-- <= 0) return;
        switch (random.below(8)) {
        case 0: return target->destroy();
        case 1: return target->setActive(!target->active());
        // The new parent may be null, which makes the target a root, or may lie below the target
        // itself.
        case 2: return target->setParent(any());
        case 3: return setEnabled(!enabled());
        case 4: return object().remove(*this);
        // Three of the eight draws spawn and one destroys an object, so there is enough left to
        // meddle with.
        default: {
            const bool under = random.chance(0.5f);
            return spawn(under ? target : nullptr);
        }
        }
    }
    // The caller's flags are already updated when this runs, as they change within the argument.
    // Meddling comes last because it may call back into this same component or destroy it.
    void expect(bool inOrder) {
        EXPECT_TRUE(inOrder);
        meddle();
    }
    void onCreate() override {
        ++living;
        expect(!std::exchange(wasCreated, true));
    }
    void onEnable() override { expect(wasCreated && !std::exchange(isOn, true)); }
    void onStart() override { expect(isOn && !std::exchange(wasStarted, true)); }
    void onFrame() override { expect(isOn && wasStarted && object().activeInHierarchy()); }
    void onDisable() override { expect(std::exchange(isOn, false)); }
    void onDestroy() override {
        --living;
        expect(!isOn && std::exchange(wasCreated, false));
    }
};

TEST_F(LifecycleTest, CallbacksMayChangeAnythingAtAnyMoment) {
    const Log::Capture refusedParents;
    for (int step = 0; step < 2000; ++step) {
        Meddler::budget = 40;
        // Also guarantees that the list has an entry before any() picks from it.
        Meddler::spawn(nullptr);
        Loop::step();
        if (step % 20 < 19) continue;
        // Renewed so that the callbacks of the teardown meddle too; still no component may survive
        // the reset.
        Meddler::budget = 40;
        Loop::reset();
        ASSERT_EQ(Meddler::living, 0);
    }
}

} // namespace
} // namespace engine
