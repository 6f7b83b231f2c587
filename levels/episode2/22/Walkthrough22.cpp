#include "levels/episode2/22/Level22.h"
#include "tools/player/Player.h"

#include <cmath>

namespace tolvane {
namespace {

struct Walkthrough22 : Level22 {
    /// Turns a plate's handle the short way round until the plate stands at the value. A handle turns its plate as it
    /// turns itself, against the clock as it rises.
    static void turnPlate(Player& player, const Element* handle, const Element* plate, float value) {
        float change = value - plate->commited;
        change -= std::round(change);
        player.circle(handle, -change);
    }
    /// How far a turning part stands from the value, either way round.
    static float offBy(const Element* part, float value) {
        const float change = value - part->commited;
        return std::abs(change - std::round(change));
    }
    /// Sets a wall of plates from its first plate to its last: each handle also turns the plates after its own.
    static void setWall(Player& player, const ElementList& handles, const ElementList& plates,
                        std::span<const float> answer) {
        for (std::size_t k = 0; k < handles.size(); ++k) turnPlate(player, handles[k], plates[k], answer[k]);
    }
    /// Pushes a bolt home and waits for it to do its work.
    static void pushHome(Player& player, const Element* bolt) {
        player.slide(bolt, 1);
        player.waitUntil([bolt] { return bolt->commited == 1; }, "the bolt is home");
        player.settle();
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolveLeftTemplePuzzle1);
        player.tap(startleftZoom, leftTempleBottomDoorOutsideZoom, leftTempleGoInsideZoom);
        player.tap(leftTempleInsidePuzzleOneZoom);
        // Every dial's picture shows its hand at the top.
        for (const Element* dial : leftTemplePuzzle1PieceList) player.turn(dial, dial->commited > 0.5f ? 1 : 0);
        player.waitUntil([] { return wasStamped(leftCover); }, "the wheel's bolt has risen");
        player.settle();
        player.back();
        player.tap(leftTempleInsideWaterWheelZoom);
        pushHome(player, leftButton);

        player.aside();
        player.back();
        player.tap(note2);

        player.quest(Quest::SolveLeftTemplePuzzle2);
        player.tap(leftTempleInsidePuzzleTwoZoom);
        setWall(player, leftTemplePuzzle2RotatorPartList, leftTemplePuzzle2PartList, spinPuzzle1Correct);
        player.waitUntil([] { return wasStamped(leftFrontCover); }, "the back room's bolt has risen");
        player.settle();
        pushHome(player, frontLeftButton);

        player.quest(Quest::SolveRightTemplePuzzle1);
        player.backTo(camMain);
        player.tap(startrightZoom, rightTempleBottomDoorOutsideZoom);
        player.waitUntil([] { return rightTempleBottomDoor->commited == 1; }, "the right temple's door is down");
        player.tap(rightTempleBottomDoorGoInsideZoom, rightTempleBottomPuzzleOneZoom);
        setWall(player, rightTemplePuzzle1RotatorPartList, rightTemplePuzzle1PartList, spinPuzzle2Correct);
        player.waitUntil([] { return wasStamped(rightCover); }, "the key's bolt has risen");
        player.settle();
        pushHome(player, rightButton);

        player.quest(Quest::GetKeyForUpstairsRightTemple);
        player.backTo(camMain);
        player.tap(startleftZoom, leftTempleBottomDoorOutsideZoom, leftTempleGoInsideZoom);
        player.tap(leftTempleInsideBoxKeyZoom, key1);

        player.quest(Quest::UseKeyForUpstairsRightTemple);
        player.backTo(camMain);
        player.tap(startrightZoom, rightTempleOutsideStairsZoom);
        player.use(Items::Key1, rightTempleTopDoorKeyPlacePosition);
        player.waitUntil([] { return rightTempleOutsideTopDoorZoom->usable; }, "the upper door is open");
        player.settle();

        player.quest(Quest::SolveUpstairsRightTemplePuzzle);
        player.tap(rightTempleOutsideTopDoorZoom, topTempleColumnZoom);
        setWall(player, rightTempleTopPuzzleRotatorList, rightTempleTopPuzzlePartList, spinPuzzle3Correct);
        player.waitUntil([] { return wasStamped(rightTempleUpstairsWaterfallDoor); }, "the lever's room is open");
        player.settle();

        player.quest(Quest::PullLever);
        player.tap(rightUpHelpZoom);
        player.slide(waterfallStartLever, 0.66f);
        player.waitUntil([] { return wasStamped(waterfallStartLever); }, "the water falls");
        player.settle();

        // The figure by the column: each pair meets where its stone is, the top pair anywhere.
        player.quest(Quest::SolveWatermillPuzzle);
        player.backTo(camRightOutsideCrossing);
        player.tap(waterWheelPuzzleColumnZoom);
        player.slide(waterWheelPuzzle1, 0.5f);
        player.slide(waterWheelPuzzle9, 0.43f);
        player.slide(waterWheelPuzzle10, 1);
        player.slide(waterWheelPuzzle3, 1);
        player.slide(waterWheelPuzzle4, 0.46f);
        player.slide(waterWheelPuzzle12, 0.465f);
        player.slide(waterWheelPuzzle13, 1);
        player.slide(waterWheelPuzzle6, 0.46f);
        player.slide(waterWheelPuzzle14, 0.465f);
        player.waitUntil([] { return wasStamped(portalKeyLid); }, "the key's lids have parted");
        player.settle();
        player.tap(item_portalKey);

        // The figure on the letter's lid: a slant, each pair meeting a step further along.
        player.aside();
        player.slide(waterWheelPuzzle2, 0.76f);
        player.slide(waterWheelPuzzle3, 0.56f);
        player.slide(waterWheelPuzzle11, 0.37f);
        player.slide(waterWheelPuzzle4, 0.37f);
        player.slide(waterWheelPuzzle12, 0.56f);
        player.slide(waterWheelPuzzle5, 0.17f);
        player.slide(waterWheelPuzzle14, 1);
        player.waitUntil([] { return wasStamped(note3Lid); }, "the letter's lid is open");
        player.settle();
        player.tap(note3);

        // The picture by the chamber: every piece's notch at the top.
        player.quest(Quest::SolveRightTemplePuzzleRotating);
        player.back();
        player.tap(rightTempleBottomDoorOutsideZoom, rightTempleBottomDoorGoInsideZoom);
        player.tap(rightTempleBottomPuzzleRoomZoom, rightTempleBottomPuzzleRoomPuzzleZoom);
        // The pieces drift round the view as the chamber turns, so a turn may fall short and is made good.
        for (const Element* piece : rightTemplePuzzleRoomPuzzleList)
            for (int tries = 0; tries < 4 && offBy(piece, 0) > 0.04f && piece->usable; ++tries)
                turnPlate(player, piece, piece, 0);
        player.waitUntil([] { return wasStamped(rightFrontCover); }, "the portal's bolt has risen");
        player.settle();
        player.back(2);
        player.tap(rightTempleBottomPuzzleRoomHintZoom);
        pushHome(player, rightFrontButton);

        player.quest(Quest::UsePortalKey);
        player.backTo(camMain);
        player.tap(startleftZoom, leftTempleOutsideStairsZoom, portalZoom);
        player.use(Items::PortalKey, portalKeyHit);
        player.tap(prednji);
    }
};

} // namespace

template <>
void walkThrough<22>(Player& player) {
    Walkthrough22::play(player);
}

} // namespace tolvane
