#include "tests/support/LevelTest.h"
#include "tools/dev/Play.h"
#include "tools/dev/Touches.h"
#include "tools/player/Framing.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr QuestName RaiseTheSlab{"RaiseTheSlab"};
constexpr std::string_view Quests[] = {RaiseTheSlab};

/// A lever whose quest, as it closes, raises a slab round the eye of the high view and slides a shutter in front of
/// the lamp, where the corners of its touch, beyond its round body, take what is seen of the lamp.
class AfterQuests : public LevelTest {
protected:
    AfterQuests() {
        addBox("lever", {0, -6, 20});
        addBox("lamp", {0, 0, 20});
        addBox("shutter", {12, 0, 18});
        addBox("slab", {20, 20, 20}, {6, 6, 6});
        addCamera("camHigh", {20, 30, 20});
        init = [] {
            LevelBase::initQuests(Quests, Quests);
            element("slab")->usable = false;
        };
        onEvent = [](InteractionEventType type) {
            if (type != InteractionEventType::Up || !element("lever")->focused) return;
            LevelBase::solveQuest(RaiseTheSlab);
            element("shutter")->gameObject->setLocalPosition({1.4f, 1.4f, 18});
            element("slab")->gameObject->setLocalPosition({20, 30, 20});
        };
    }

    /// For each view after each quest: the quest, the view, the solid round its eye and what the touches find.
    std::vector<std::string> lookAfterQuests(const std::vector<QuestSave>& saves) {
        std::vector<std::string> seen;
        forEachViewAfterQuests(171, saves, [&](const std::string& quest, const std::string& view) {
            const SceneObject* solid = solidAroundEye();
            std::string line = quest + " " + view + ": " + (solid ? "inside " + solid->name : "in the open");
            for (const std::string& fault : touchFaultsHere(171)) line += "; " + fault;
            seen.push_back(line);
        });
        return seen;
    }
};

TEST_F(AfterQuests, EveryViewIsJudgedAsTheQuestLeftThePlace) {
    start();
    Player player;
    QuestStates states(171);
    states.betweenSteps(player);
    EXPECT_THAT(states.saves, IsEmpty());
    // As the level starts, both views are clear.
    EXPECT_THAT(touchFaultsHere(171), IsEmpty());
    CameraControls::pushCamera(element("camHigh"));
    settle();
    EXPECT_EQ(solidAroundEye(), nullptr);
    CameraControls::back();
    settle();

    tap(element("lever"));
    states.betweenSteps(player);
    // A quest is kept once, however often the walkthrough is looked at after it.
    states.afterQuest(player, RaiseTheSlab);
    ASSERT_EQ(states.saves.size(), 1u);
    EXPECT_EQ(states.saves[0].quest, "RaiseTheSlab");

    EXPECT_THAT(
        lookAfterQuests(states.saves),
        ElementsAre(MatchesRegex("RaiseTheSlab camMain: in the open; Level171 at 720x1280, camMain: lamp: [0-9]+ "
                                 "of its [0-9]+ points seen reach shutter"),
                    "RaiseTheSlab camHigh: inside slab"));
}

TEST_F(AfterQuests, AHollowRoundTheEyeIsNoSolid) {
    // The eye stands in the hollow of a room whose walls face in, as the inside of a dome does.
    addBox("dome", {0, 0, 0}, {60, 60, 60});
    decorate = [](SceneObject& root) {
        const auto* shown = root.findChild("dome")->get<MeshRenderer>();
        std::vector<std::uint32_t> turned(shown->mesh->indices().begin(), shown->mesh->indices().end());
        for (std::size_t i = 0; i + 2 < turned.size(); i += 3) std::swap(turned[i + 1], turned[i + 2]);
        root.findChild("dome")->get<MeshRenderer>()->mesh = std::make_shared<Mesh>(
            std::vector(shown->mesh->vertices().begin(), shown->mesh->vertices().end()), std::move(turned));
    };
    init = [] { element("dome")->usable = false; };
    start();
    EXPECT_EQ(solidAroundEye(), nullptr);
}

} // namespace
} // namespace tolvane
