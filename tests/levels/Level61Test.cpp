#include "levels/episode3/61/Level61.h"
#include "core/SaveBlock.h"
#include "core/TurnsUnderTheFinger.h"
#include "engine/io/Binary.h"
#include "engine/platform/Input.h"
#include "engine/platform/Loop.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/OnScreen.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level61;

/// The level started in its scene, with its clock in the test's hands: the beams need their boards' objects.
struct StartedLevel {
    StartedLevel() {
        startLevel(61);
        LevelTime::deltaTime = 1.0f / 60;
    }

    /// Runs the level's frames for this long, as the core would, without moving any animation on.
    static void run(float seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            LevelTime::time += LevelTime::deltaTime;
            Level::onUpdate();
        }
    }

    TempDataFolder folder;
};

/// A drag on `element` from its committed value, as the pointer has travelled `travel` since the touch went down.
void drag(Element* element, Vec2 travel, bool release) {
    element->focused = true;
    CameraControls::difference = {travel.x, travel.y, 0};
    Level::onDrag(release ? InteractionEventType::DragEnd : InteractionEventType::Drag);
    element->focused = false;
}

TEST(Level61, TheSaveKeepsTheSceneInItsOrder) {
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 146u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "note3Hider"},
        {35, "gravPuz4"},
        {38, "gravPuz1"},
        {45, "sojenicaBoard"},
        {51, "sojenicaBoard.empSoj1"},
        {52, "sojenicaBoard.empSoj10"},
        {61, "sojenicaBoard.item_triAnimated"},
        {70, "rightHolder.rightHolderBoard"},
        {78, "rightHolder.rightHolderBoard.note1"},
        {95, "triangleDoor.m1.m2.m3.m4.m5.m6.m7.m7Zoom"},
        {109, "triangleDoor.t1.t2.t3.t4.t5.t6.t7"},
        {115, "Cube.item_keyLeft"},
        {131, "pot07_1"},
        {145, "pot05.pot05_3"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
}

TEST(Level61, TheQuaysBoltsGoInOrderAndOnlyPastTheirCatch) {
    const StartedLevel level;
    const ElementList& bolts = Level::leftPuzzleMoverList;
    // The second bolt is pushed up (its pointer travel falls) before the first is home: nothing moves.
    drag(bolts[1], {0, -2}, true);
    EXPECT_EQ(bolts[1]->commited, 0) << "a bolt whose predecessor is not home ignores drags";
    // The first is pushed left, where the pointer's travel grows; exactly to its catch it stays there.
    drag(bolts[0], {0.4f, 0}, true);
    EXPECT_FLOAT_EQ(bolts[0]->commited, 0.2f);
    EXPECT_FALSE(LevelBase::wasStamped(bolts[0])) << "at its catch it is not yet caught";
    drag(bolts[0], {0.2f, 0}, true);
    EXPECT_TRUE(LevelBase::wasStamped(bolts[0]));
    EXPECT_FALSE(bolts[0]->usable);
    for (std::size_t i = 1; i < 3; ++i) {
        const float way = float(Level::leftPuzzleMoverDirections[i]);
        drag(bolts[i], Level::LeftMoverAlongY[i] ? Vec2{0, way} : Vec2{way, 0}, true);
        EXPECT_TRUE(LevelBase::wasStamped(bolts[i])) << i;
    }
    EXPECT_FALSE(Level::item_keyLeft->usable) << "three bolts home, the key is still shut in";
    drag(bolts[3], {0, 1}, true);
    EXPECT_TRUE(Level::item_keyLeft->usable);
}

TEST(Level61, TheRightBeamRollsItsKeyOnlyAlongItsTrackAndGivesItUpAtTheEnd) {
    const StartedLevel level;
    Element* key = Level::item_keyRight;
    const Vec3 start = key->gameObject->localPosition();
    // Tipped toward the viewer or away, the key has nowhere to go.
    for (Element* handle : {Level::rightNagni1, Level::rightNagni3}) {
        handle->focused = true;
        level.run(1);
        handle->focused = false;
        level.run(1);
        EXPECT_EQ(key->gameObject->localPosition(), start) << handle->name;
    }
    LevelLogic<Level>::tapOn(key);
    EXPECT_FALSE(CameraControls::inventory[0].has_value()) << "a key on its way cannot be taken";

    Level::rightNagni2->focused = true;
    level.run(0.1f);
    // The held handle lowers the right edge of the tray: the key rolls downhill.
    EXPECT_LT(Level::empRight2->gameObject->position().y, Level::empRight1->gameObject->position().y);
    level.run(2);
    Level::rightNagni2->focused = false;
    EXPECT_TRUE(Level::balancePuzzle1->isSolved());
    LevelLogic<Level>::tapOn(key);
    EXPECT_TRUE(CameraControls::inventory[0].has_value());
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::GetKeyRight));
    EXPECT_FALSE(Level::rightNagni2->usable);
}

TEST(Level61, TheYardsBeamGivesUpTheTriangleOnceAndARestoreSwapsItNoMore) {
    const StartedLevel level;
    const Element* anchors[] = {Level::empSoj2, Level::empSoj3, Level::empSoj4, Level::empSoj5, Level::empSoj6,
                                Level::empSoj7, Level::empSoj8, Level::empSoj9, Level::empSoj10};
    for (std::size_t i = 0; i < Level::TriangleBoardSolution.size(); ++i) {
        Element* handle = *Level::TriangleBoardSolution[i];
        handle->focused = true;
        for (int frame = 0; frame < 300 && !LevelBase::closeEnoughLocalPosition(Level::triangle, anchors[i], 0.01f);
             ++frame)
            level.run(1.0f / 60);
        handle->focused = false;
        ASSERT_TRUE(LevelBase::closeEnoughLocalPosition(Level::triangle, anchors[i], 0.01f)) << i;
        level.run(0.8f);
    }
    EXPECT_TRUE(Level::item_triAnimated->visible);
    EXPECT_FALSE(Level::triangle->visible);
    EXPECT_EQ(Level::item_triAnimated->direction, 3);
    const Bytes block = LevelLogic<Level>::writtenBlock();

    // Restored while the triangle is still rising, the stamp comes back and the swap is not made again.
    Level::item_triAnimated->visible = false;
    LevelLogic<Level>::readBlock(block);
    level.run(0.2f);
    EXPECT_FALSE(Level::item_triAnimated->visible) << "the swap is one-shot on the triangle's stamp";
}

TEST(Level61, ADialsLeavesFoldAwayAsItTurnsAndOnlyAReleasedDialTurnsOn) {
    const StartedLevel level;
    drag(Level::m7Zoom, {0, 0}, false);
    EXPECT_EQ(Level::m1->current, 0) << "the dials wait for the house's door";
    LevelBase::stampNow(Level::doorMainPart1, 1);
    // Each leaf hides once the dial has passed its share of the turn and a little more.
    const struct {
        float value;
        int hidden;
    } turns[] = {{0.2f, 0}, {0.21f, 1}, {0.5f, 3}, {0.95f, 6}, {1, 6}};
    for (const auto& turn : turns) {
        LevelBase::stateSet(Level::m1, turn.value, true);
        Level::hideElements(Level::m1, Level::mList, 0);
        int hidden = 0;
        for (const Renderer* renderer : Level::doorRenderers[0])
            if (renderer && !renderer->enabled()) ++hidden;
        EXPECT_EQ(hidden, turn.hidden) << turn.value;
    }
    LevelBase::stateSet(Level::m1, 0.7f, true);
    drag(Level::m7Zoom, {0, 0}, false);
    EXPECT_FALSE(LevelBase::wasStamped(Level::m1)) << "held past its catch, it waits for the release";
    drag(Level::m7Zoom, {0, 0}, true);
    EXPECT_TRUE(LevelBase::wasStamped(Level::m1));

    for (Element* dial : {Level::m1, Level::s1, Level::t1}) LevelBase::stateSet(dial, 0.95f, true);
    Level::t7->focused = true;
    level.run(0.1f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::triangleDoor)) << "a dial still held";
    Level::t7->focused = false;
    level.run(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::triangleDoor));
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::OpenDoor));
}

TEST(Level61, TheDominoesStandOnlyFromTheLastAndRaiseTheBridgeOnce) {
    const StartedLevel level;
    const ElementList& row = Level::gravPuzList;
    // Each but the last is held down by the one lying on it; pushing right raises a domino.
    for (std::size_t j = 0; j < 3; ++j) {
        const float before = row[j]->commited;
        drag(row[j], {-1, 0}, true);
        EXPECT_EQ(row[j]->commited, before) << j;
    }
    for (int j = 3; j >= 0; --j) {
        const float from = row[std::size_t(j)]->commited;
        drag(row[std::size_t(j)], {(from - 0.48f) / 0.3f, 0}, true);
        level.run(0.5f);
        EXPECT_EQ(row[std::size_t(j)]->current, Level::DominoUpright) << j << ": let go near upright, it settles";
    }
    EXPECT_TRUE(Level::dominoSolved);
    EXPECT_TRUE(LevelBase::wasStamped(Level::bridgeKeyPortal));
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::SetDominos));
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Hider));

    // Pushed past its balance the first falls back and the last forward; the secret wants them let go there.
    row[0]->focused = true;
    LevelBase::stateSet(row[0], 0, false);
    level.run(0.1f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Hider)) << "a domino still held";
    row[0]->focused = false;
    LevelBase::stateSet(row[3], 0.7f, true);
    level.run(1);
    EXPECT_EQ(row[0]->commited, 0);
    EXPECT_EQ(row[3]->commited, 1);
    EXPECT_EQ(row[1]->current, Level::DominoUpright) << "the last falls away from its neighbour";
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Hider));
    EXPECT_TRUE(Level::note3->usable);
}

TEST(Level61, ADominosPlumbLineLightsJustWhileItStands) {
    const StartedLevel level;
    Element* last = Level::gravPuzList.back();
    const SceneObject* plumb = last->gameObject->findChild("gravPuzPlumb4");
    ASSERT_NE(plumb, nullptr);
    // Let go lying, upright, a little off upright (it settles) and past its balance (it falls on).
    const struct {
        float value;
        bool lit;
    } cases[] = {{Level::DominoesAtStart.back(), false}, {0.5f, true}, {0.53f, true}, {0.47f, true}, {0.6f, false}};
    for (const auto& c : cases) {
        LevelBase::stateSet(last, c.value, true);
        Loop::step();
        EXPECT_EQ(plumb->activeInHierarchy(), c.lit) << c.value;
    }
}

/// Where a point along a domino, `share` of the way from its foot to the point that the level's gain keeps under the
/// finger, shows on the screen.
Vec2 seenAlong(const Element* domino, float share) {
    const auto* lever = domino->gameObject->get<TurnsUnderTheFinger>();
    return screenPointOf(domino->gameObject->localToWorld().point(lever->pivot + Vec3::up * (lever->arm * share)));
}

TEST(Level61, ADominoTakenAnywhereTurnsSoThatThePointTakenKeepsUpWithTheFinger) {
    const StartedLevel level;
    CameraControls::pushCamera(Level::camGravPuzzle);
    for (int frame = 0; frame < 600 && !CameraControls::isViewAtRest(); ++frame) Loop::step();
    ASSERT_TRUE(CameraControls::isViewAtRest());
    Element* last = Level::gravPuzList.back();
    ASSERT_NE(last->gameObject->get<TurnsUnderTheFinger>(), nullptr);
    // Taken at its head and half way down, pushed right by as much: the domino turns twice as far in the second.
    const auto turnWhenTaken = [&](float share) {
        LevelBase::stateSet(last, Level::DominoesAtStart.back(), true);
        Loop::step();
        const Vec2 from = seenAlong(last, share);
        Input::postMove(from);
        Input::postButton(true);
        Loop::step();
        EXPECT_EQ(CameraControls::focusObject, last) << "taken " << share << " of the way up";
        for (int i = 1; i <= 10; ++i) {
            Input::postMove(from + Vec2{3.0f * float(i), 0});
            Loop::step();
        }
        const float turned = last->current - Level::DominoesAtStart.back();
        Input::postButton(false);
        Loop::step();
        Loop::step();
        return turned;
    };
    const float atHead = turnWhenTaken(1), halfWay = turnWhenTaken(0.5f);
    EXPECT_GT(atHead, 0);
    EXPECT_NEAR(halfWay / atHead, 2, 0.05f);
}

TEST(Level61, TheHousesDoorWaitsForBothKeysToTurn) {
    const StartedLevel level;
    level.run(0.1f);
    CameraControls::takeItem(Level::item_keyLeft, Level::Items::KeyLeft);
    CameraControls::takeItem(Level::item_keyRight, Level::Items::KeyRight);
    // Either key fits either slot.
    for (Element* slot : {Level::rightPlacement, Level::leftPlacement}) {
        const auto held =
            std::ranges::find_if(CameraControls::inventory, [](const auto& item) { return item.has_value(); });
        CameraControls::selectedItemIndex = int(held - CameraControls::inventory.begin());
        slot->hit = true;
        LevelLogic<Level>::tapOn(slot);
        slot->hit = false;
    }
    EXPECT_TRUE(Level::leftTopPlaced->visible);
    EXPECT_TRUE(Level::rightTopPlaced->visible);
    EXPECT_TRUE(LevelBase::wasStamped(Level::leftTopPlaced));
    level.run(0.1f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorMainPart1)) << "the keys are still turning";
    for (int frame = 0; frame < 240 && LevelBase::isAnimating(Level::leftTopPlaced); ++frame) Loop::step();
    level.run(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorMainPart1));
}

TEST(Level61, ItsBlockIsThePortalAndBothBeamsAndRefusesATrackPlaceTheBeamLacks) {
    const StartedLevel level;
    Level::portalGateUsable = true;
    const Bytes block = LevelLogic<Level>::writtenBlock();
    Level::portalGateUsable = false;
    LevelLogic<Level>::readBlock(block);
    EXPECT_TRUE(Level::portalGateUsable);
    EXPECT_EQ(LevelLogic<Level>::writtenBlock(), block);

    // The yard's beam has nine places on its track; a save that names a tenth is refused.
    Level::portalGateUsable = false;
    BinaryWriter writer;
    SaveBlock written(writer);
    written.field(Level::portalGateUsable);
    Level::balancePuzzle1->fields(written);
    const std::size_t second = writer.bytes().size();
    Bytes damaged = block;
    // The current place follows the board, its four handles, the slider and goal, the state and the nine nodes.
    const std::size_t placeAt = second + 4 + (4 + 4 * 4) + 4 * 2 + 4 + (4 + 9 * 5 * 4);
    putInt(damaged, placeAt, 9);
    EXPECT_THROW(LevelLogic<Level>::readBlock(damaged), DataError);
    putInt(damaged, placeAt, 8);
    EXPECT_NO_THROW(LevelLogic<Level>::readBlock(damaged));
}

} // namespace
} // namespace tolvane
