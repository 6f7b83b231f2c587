/*
 * Plays level 63 through a simulated Player and then checks what the level's static members and
 * CameraControls show. One path leads to a wedge that breaks under counted blows and sets off a
 * collapse that ends the level; another leads through a sliding door to a second ending. The
 * fixture starts the level anew before a test body runs, because the level's state is static. On
 * the wedge path the order matters: walk there, tap noeGuy, then strike.
 */
#include "levels/episode3/63/Level63.h"

#include "core/Note.h"
#include "engine/render/Environment.h"
#include "engine/ui/Text.h"
#include "shell/ingame/InGameUI.h"
#include "shell/text/Localization.h"
#include "tests/support/LevelBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <set>

namespace tolvane {
namespace {

using L = Level63;

/// The level as a player finds it once the glide from the sky has come down to the snowfield.
class CoastEnd : public testing::Test {
protected:
    CoastEnd() {
        startLevel(63);
        player.waitUntil(
            [] { return CameraControls::getCurrentCamera() == L::camStart && CameraControls::isViewAtRest(); },
            "the glide has come down", 60);
    }

    void walkToTheWedge() { player.tap(L::startZoom, L::dieZoom, L::up1Zoom, L::up2Zoom); }
    void strike(int blows) {
        for (int blow = 0; blow < blows; ++blow) player.tap(L::breakGuy);
        player.wait(0.1f);
    }
    /// Leaves the level as closing the game does, and comes back to it from that save.
    void restart() {
        // levelSave(63) is evaluated as an argument, so the running level is saved before
        // resumeLevel replaces it. The wait that follows counts as played time, and the darkening
        // check adds it to its expected value.
        resumeLevel(63, levelSave(63));
        player.wait(0.1f);
    }
    static std::set<Element*> shownCracks() {
        std::set<Element*> shown;
        for (Element* crack : L::crackList)
            if (crack->visible) shown.insert(crack);
        return shown;
    }

    // Members are built before the constructor body runs, so the temporary folder exists by the
    // time startLevel is called, and it outlives player, which is declared after it.
    TempDataFolder folder;
    Player player;
};

TEST_F(CoastEnd, EveryFamilyIsListedByItsNumbersWhateverOrderItIsBoundIn) {
    ASSERT_EQ(CameraControls::elementCount, 216);
    EXPECT_EQ(CameraControls::elements[0], L::note5);
    EXPECT_EQ(CameraControls::elements[215], L::object10);
    EXPECT_EQ(L::camConstant2->name, "bigShaker2.bigShaker.empShaker.empAnimationCamera.camConstant2");
    const std::pair<const ElementList*, std::string_view> families[] = {
        {&L::columnsList, "columns"},   {&L::borList, "bor"},         {&L::crackList, "crack"},
        {&L::mountainList, "mountain"}, {&L::bigRockList, "bigRock"}, {&L::empBList, "empB"},
        {&L::objectList, "object"},     {&L::boboList, "bobo"},       {&L::laserPList, "laserP"},
        {&L::camSafeList, "camSafe"},   {&L::noteList, "note"},       {&L::rockList, "rock"},
        {&L::wallRackList, "wallRack"}, {&L::iceRackList, "iceRack"}, {&L::woodList, "wood"},
    };
    for (const auto& [list, family] : families)
        for (std::size_t k = 0; k < list->size(); ++k) {
            // The number is checked against the place: the crack at k = 2 must have a path whose
            // last part is crack3. A path without a dot also works, as npos + 1 wraps to 0 and
            // keeps the whole name.
            const std::string& path = (*list)[k]->name;
            EXPECT_EQ(path.substr(path.rfind('.') + 1), std::string(family) + std::to_string(k + 1));
        }
    EXPECT_EQ(L::boboList.size(), 27u);
    EXPECT_EQ(L::woodList.size(), 17u);
    // These two families have a single member, numbered 2 and 3, so the loop above, which expects
    // numbering from 1, would not fit them.
    EXPECT_EQ(L::empRacksList, ElementList{L::empRacks2});
    EXPECT_EQ(L::laserHiterList, ElementList{L::laserHiter3});
}

TEST_F(CoastEnd, TheWedgeWaitsForTheSatchelsPageAndEachBlowOpensItsCracks) {
    walkToTheWedge();
    player.expectOutOfReach(L::breakGuy);
    player.tap(L::noeGuy);
    EXPECT_FALSE(L::noeGuy->usable);
    std::set<Element*> expected;
    // Stops one blow short of the break, because the last blow hides the cracks again. The
    // expected set is not cleared between blows: earlier cracks have to stay visible.
    for (int blow = 0; blow < L::BlowsToBreak - 1; ++blow) {
        // The table holds crack numbers counted from 1, so number 3 is crackList[2]; an entry of 0
        // or less names no crack.
        for (const int number : L::CracksOfBlow[blow])
            if (number > 0) expected.insert(L::crackList[number - 1]);
        strike(1);
        EXPECT_EQ(shownCracks(), expected) << "after blow " << blow + 1;
    }
    EXPECT_EQ(expected.size(), 13u);
    EXPECT_FALSE(CameraControls::isActionCameraRunning());
}

TEST_F(CoastEnd, TheSeventhBlowBringsTheShoreDownAndTheLevelEndsOnItsViewWhenTheFloeHasRisen) {
    walkToTheWedge();
    player.tap(L::noeGuy);
    strike(L::BlowsToBreak);
    EXPECT_TRUE(shownCracks().empty());
    EXPECT_FALSE(L::breakGuy->usable);
    EXPECT_EQ(L::counter, 0);
    EXPECT_TRUE(CameraControls::isActionCameraRunning());

    // The collapse stamps the view's dolly in the very update that follows the blow.
    const float struck = L::empAnimationCamera->stamp;
    player.waitUntil([] { return CameraControls::hasLevelEnded(); }, "the floe has risen", 30);
    // The floe starts 19 s after the blow and rises at 0.23 a second.
    EXPECT_NEAR(CameraControls::levelEndTimestamp - struck, 19 + L::RisenFloe / 0.23f, 0.05f);
    EXPECT_GT(L::object12->current, L::RisenFloe);
    player.wait(0.2f);
    // It ends while the collapse's view still runs, and is seen from there.
    EXPECT_TRUE(CameraControls::isActionCameraRunning());
    EXPECT_LT(distance(CameraControls::mainCamera->object().position(), L::camConstant2->gameObject->position()), 0.5f);
    // By then the air has gone dark, the screen of ice has melted away and the shock has spread.
    EXPECT_EQ(Environment::current().fogColor, L::DarkAir);
    EXPECT_EQ(Environment::current().sky.tint, L::DarkAir);
    for (const Element* piece : L::boboList) EXPECT_FALSE(piece->visible);
    EXPECT_TRUE(L::planeBig->visible);
    EXPECT_FALSE(L::laserP1->visible);
}

// The level keeps no block: the blows are counted again from the cracks, and the collapse goes on from its stamps.
TEST_F(CoastEnd, BlowsStruckAndACollapseBegunAreNotLostToARestart) {
    walkToTheWedge();
    player.tap(L::noeGuy);
    strike(3);
    const std::set<Element*> cracked = shownCracks();
    restart();
    EXPECT_EQ(shownCracks(), cracked);
    // Three blows before the restart, BlowsToBreak - 4 here and one more below make exactly
    // BlowsToBreak, so a count lost in the restart would leave the wedge standing.
    strike(L::BlowsToBreak - 4);
    EXPECT_FALSE(CameraControls::isActionCameraRunning()) << "a blow is still to strike";
    strike(1);
    ASSERT_TRUE(CameraControls::isActionCameraRunning());

    player.wait(1);
    const float darkened = L::timeCounter;
    restart();
    EXPECT_TRUE(CameraControls::isActionCameraRunning()) << "the collapse is still seen";
    EXPECT_FALSE(L::breakGuy->usable);
    // timeCounter grows by 1 / FadeSeconds a second, so the 0.1 s waited in restart() add 0.1 /
    // FadeSeconds. Had the fade begun again from zero, the value would lack the second already
    // darkened.
    EXPECT_NEAR(L::timeCounter, darkened + 0.1f / L::FadeSeconds, 0.005f) << "the air goes on darkening";
    player.waitUntil([] { return CameraControls::hasLevelEnded(); }, "the floe has risen", 30);
    EXPECT_EQ(Environment::current().fogColor, L::DarkAir);
    for (const Element* piece : L::boboList) EXPECT_FALSE(piece->visible);
}

TEST_F(CoastEnd, TheShelterDoorWaitsForItsPageOpensPastItsCatchAndTheCleftLeadsOut) {
    player.tap(L::startZoom, L::surviveZoom, L::youAliveZoom);
    player.expectOutOfReach(L::doorEntrance);
    player.tap(L::note4);
    // The slide lets go at 0.76, short of the end, so the wait below passes only if the door goes
    // the rest of the way by itself.
    player.slide(L::doorEntrance, 0.76f);
    player.waitUntil([] { return LevelBase::isAtEnd(L::doorEntrance); }, "the door has sunk");
    EXPECT_FALSE(L::doorEntrance->usable);
    EXPECT_TRUE(L::youAlive1Zoom->usable);
    player.tap(L::youAlive1Zoom, L::youAlive2Zoom, L::youAlive3Zoom, L::youAlive4Zoom);
    EXPECT_TRUE(CameraControls::hasLevelEnded());
    EXPECT_EQ(CameraControls::getCurrentCamera(), L::camSafe4);
}

TEST_F(CoastEnd, ItsPagesAreMartasLogWhicheverEpisodeIsPlayed) {
    player.tap(L::note1);
    ASSERT_TRUE(InGameUI::note);
    EXPECT_EQ(InGameUI::note->text->text, Localization::lookupInDictionary("t3level0Note1"));
    // Makes sure the two episodes' texts differ, without which the check above could pass with the
    // wrong one.
    EXPECT_NE(InGameUI::note->text->text, Localization::lookupInDictionary("t6level0Note1"));
    EXPECT_EQ(InGameUI::note->date->text, Localization::lookupInDictionary("t3level0NoteDate"));
}

} // namespace
} // namespace tolvane
