#include "levels/common/PieceSwap.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "tests/support/LevelTest.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using Board = std::array<int, 3>;

/// Two boards in one view: "a" of three pieces in a row, of which only a0 and a1 may be picked and a2 may be sent to
/// only from a0, and "b" of two, beside it.
class PieceSwapTest : public LevelTest {
protected:
    PieceSwapTest() {
        for (const char* name : {"a0", "a1", "a2", "b0", "b1"}) addBox(name, {-8 + 4 * float(parts.size()), 0, 20});
        addBox("b0mark", {8, 4, 20});
        addCamera("camAway", {0, 0, -10});
        init = [this] {
            swap.reset();
            boardA = {0, 1, 2};
            boardB = {0, 1};
            finishedWith.clear();
        };
        onEvent = [this](InteractionEventType type) {
            if (type == InteractionEventType::Update) swap.update();
            if (type != InteractionEventType::Up) return;
            swap.tap(a(), boardA, rulesA);
            swap.tap(b(), boardB, rulesB);
        };
        onFields = [this](SaveBlock& block) {
            swap.fields(block, {a(), b()});
            block.permutation(boardA);
            block.permutation(boardB);
        };
    }

    static ElementList a() { return {element("a0"), element("a1"), element("a2")}; }
    static ElementList b() { return {element("b0"), element("b1")}; }
    static Vec3 at(const char* name) { return element(name)->gameObject->position(); }

    const PieceSwap::Rules rulesA{
        .mayPick = [](int piece) { return piece != 2; },
        .mayPartner = [](int picked, int partner) { return partner != 2 || picked == 0; },
    };
    /// b0 shows that it is picked by its mark.
    const PieceSwap::Rules rulesB{.raises = [](int piece) { return piece == 0 ? element("b0mark") : nullptr; }};
    PieceSwap swap{{.speed = 2,
                    .lift = {.direction = Vec3::back, .picked = 2, .partner = 1},
                    .finished = [this](Element* picked, Element* partner) {
                        finishedWith.push_back({picked, partner});
                    }}};
    Board boardA{};
    std::array<int, 2> boardB{};
    std::vector<std::pair<Element*, Element*>> finishedWith;
};

// The places change at the partner's tap; the pieces wait a tenth of the clock, glide to each other's places lifted
// towards the viewer, the picked one twice as high, highest half way, and are exactly home when the clock passes 1.1.
TEST_F(PieceSwapTest, TwoPiecesTradePlacesAlongALiftedArc) {
    start();
    const Vec3 from = at("a0"), to = at("a1");
    tap(element("a0"));
    EXPECT_EQ(swap.swap1, element("a0"));
    EXPECT_EQ(swap.clickCamera, element("camMain"));
    tap(element("a1"));
    EXPECT_EQ(boardA, (Board{1, 0, 2}));
    ASSERT_TRUE(swap.isExchanging());

    float highestPicked = 0, highestPartner = 0, timeOfHighest = 0;
    int frames = 0;
    while (swap.isExchanging() && frames < 200) {
        step();
        ++frames;
        const float picked = from.z - at("a0").z, partner = to.z - at("a1").z;
        if (picked > highestPicked) timeOfHighest = swap.swapTime;
        highestPicked = std::max(highestPicked, picked);
        highestPartner = std::max(highestPartner, partner);
        if (swap.isExchanging() && swap.swapTime < PieceSwap::StartTime) {
            EXPECT_EQ(at("a0").x, from.x);
        }
    }
    // 1.1 of the clock at two a second, from the frame of the tap.
    EXPECT_NEAR(float(frames + 2) / Time::StepsPerSecond, PieceSwap::EndTime / 2, 0.05f);
    EXPECT_NEAR(highestPicked, 2, 0.1f);
    EXPECT_NEAR(highestPartner, 1, 0.05f);
    EXPECT_NEAR(timeOfHighest, 0.55f, 0.05f);
    EXPECT_EQ(at("a0"), to);
    EXPECT_EQ(at("a1"), from);
    EXPECT_FALSE(swap.isPicked());
    ASSERT_EQ(finishedWith.size(), 1u);
    EXPECT_EQ(finishedWith[0], std::pair(element("a0"), element("a1")));
}

TEST_F(PieceSwapTest, TapsThatTheRulesOrTheStateRefuseChangeNothing) {
    start();
    tap(element("a2")); // may not be picked
    EXPECT_FALSE(swap.isPicked());

    tap(element("a1"));
    tap(element("a2")); // may be sent to from a0 only
    EXPECT_EQ(swap.swap1, element("a1"));
    tap(element("b0")); // another board
    EXPECT_EQ(swap.swap1, element("a1"));
    EXPECT_EQ(boardB, (std::array{0, 1}));
    tap(element("a1")); // a second tap drops it
    EXPECT_FALSE(swap.isPicked());
    EXPECT_EQ(boardA, (Board{0, 1, 2}));

    tap(element("a0"));
    tap(element("a2"));
    EXPECT_EQ(boardA, (Board{2, 1, 0}));
    for (const char* during : {"a1", "a0", "b1"}) tap(element(during)); // while they exchange
    EXPECT_EQ(boardA, (Board{2, 1, 0}));
    EXPECT_EQ(boardB, (std::array{0, 1}));
    wait(1);
    EXPECT_FALSE(swap.isPicked());
}

TEST_F(PieceSwapTest, LeavingTheViewDropsThePickedPiece) {
    start();
    tap(element("b1"));
    ASSERT_EQ(swap.swap1, element("b1"));
    CameraControls::pushCamera(element("camAway"));
    step();
    EXPECT_FALSE(swap.isPicked());
    EXPECT_LT(element("b1")->stamp, 0.1f + LevelTime::time);
    EXPECT_LT(element("b1")->direction, 0);
}

// A piece may show that it is picked by something that it carries, which rises and sinks in its stead; a control
// that the pick must not outlast drops it, but not a running exchange.
TEST_F(PieceSwapTest, WhatShowsThePickRisesAndSinks) {
    start();
    tap(element("b0"));
    EXPECT_GT(element("b0mark")->direction, 0);
    EXPECT_LT(element("b0")->stamp, 0);
    swap.dropPick();
    EXPECT_FALSE(swap.isPicked());
    EXPECT_LT(element("b0mark")->direction, 0);

    tap(element("b1"));
    EXPECT_GT(element("b1")->direction, 0);
    tap(element("b0"));
    swap.dropPick();
    EXPECT_TRUE(swap.isExchanging());
    EXPECT_LT(element("b1")->direction, 0);
}

// A save in the middle of an exchange brings it back where it was, and it ends on the same places.
TEST_F(PieceSwapTest, AnExchangeSavedHalfWayEndsAfterARestore) {
    start();
    const Vec3 from = at("b0"), to = at("b1");
    tap(element("b0"));
    tap(element("b1"));
    wait(0.2f);
    const float clock = swap.swapTime;
    Loop::pause(true);
    Loop::reset();
    swap.reset();
    load();
    step();
    EXPECT_EQ(swap.swap1, element("b0"));
    EXPECT_EQ(swap.swap2, element("b1"));
    EXPECT_GE(swap.swapTime, clock);
    wait(1);
    EXPECT_FALSE(swap.isPicked());
    EXPECT_EQ(at("b0"), to);
    EXPECT_EQ(at("b1"), from);
}

TEST_F(PieceSwapTest, ASaveThatNamesAnythingButTheBoardsPiecesIsRefused) {
    start();
    const auto index = [](const char* name) {
        const auto all = CameraControls::registeredElements();
        return int(std::ranges::find(all, element(name)) - all.begin());
    };
    const int none = CameraControls::elementCount;
    const struct {
        int picked, partner;
        bool sound;
    } cases[] = {
        {none, none, true},
        {index("a0"), none, true},
        {index("a0"), index("a2"), true},
        {index("camMain"), none, false},
        {none, index("a1"), false},
        {index("a0"), index("a0"), false},
        {index("a0"), index("b1"), false},
    };
    for (const auto& [picked, partner, sound] : cases) {
        SCOPED_TRACE(testing::Message() << picked << " with " << partner);
        BinaryWriter writer;
        writer.writeInt32(picked);
        writer.writeInt32(partner);
        for (int i = 0; i < 7; ++i) writer.writeFloat(0);
        writer.writeInt32(index("camMain"));
        BinaryReader reader(writer.bytes());
        SaveBlock block(reader);
        if (sound) {
            swap.fields(block, {a(), b()});
            EXPECT_TRUE(reader.atEnd());
        } else {
            EXPECT_THROW(swap.fields(block, {a(), b()}), DataError);
        }
    }
}

/// One board whose pieces glide in their parent's space, dip into it along its own axis, and turn to the rest
/// rotation of the place they come to.
class TurningPieceSwapTest : public LevelTest {
protected:
    TurningPieceSwapTest() {
        addBox("board", {0, 0, 20}, {});
        parts.back().rotation = Quat::euler(0, 0, 90);
        addBox("board.p0", {-2, 0, 0});
        addBox("board.p1", {2, 0, 0});
        init = [this] {
            swap.reset();
            places = {0, 1};
            for (int i = 0; i < 2; ++i)
                element(i == 0 ? "board.p0" : "board.p1")->gameObject->setLocalRotation(rests[i]);
        };
        onEvent = [this](InteractionEventType type) {
            if (type == InteractionEventType::Update) swap.update();
            if (type == InteractionEventType::Up) swap.tap(pieces(), places, {}, rests);
        };
    }
    static ElementList pieces() { return {element("board.p0"), element("board.p1")}; }

    PieceSwap swap{
        {.space = PieceSwap::Space::Local,
         .speed = 2,
         .lift = {.direction = Vec3::down, .axis = PieceSwap::LiftAxis::Local, .picked = 0.04f, .partner = 0.02f},
         .turns = true}};
    std::array<int, 2> places{};
    const std::array<Quat, 2> rests{Quat::euler(0, 0, 90), Quat::euler(180, 0, 0)};
};

TEST_F(TurningPieceSwapTest, PiecesDipInTheirBoardAndTurnToTheirNewPlace) {
    start();
    SceneObject& first = *element("board.p0")->gameObject;
    SceneObject& second = *element("board.p1")->gameObject;
    tap(element("board.p0"));
    tap(element("board.p1"));
    float deepest = 0;
    while (swap.isExchanging()) {
        step();
        deepest = std::min(deepest, first.localPosition().y);
        EXPECT_EQ(first.localPosition().z, 0);
    }
    EXPECT_NEAR(deepest, -0.04f, 0.003f);
    EXPECT_EQ(first.localPosition(), (Vec3{2, 0, 0}));
    EXPECT_EQ(second.localPosition(), (Vec3{-2, 0, 0}));
    EXPECT_TRUE(nearlyEqual(first.localRotation(), rests[1]));
    EXPECT_TRUE(nearlyEqual(second.localRotation(), rests[0]));
    EXPECT_EQ(places, (std::array{1, 0}));
}

} // namespace
} // namespace tolvane
