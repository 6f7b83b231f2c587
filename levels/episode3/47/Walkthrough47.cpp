#include "levels/episode3/47/Level47.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough47 : Level47 {
    /// Rings a peal on a pair of bell keys, each stroke once the last has come out again.
    template <std::size_t N>
    static void ring(Player& player, const Element* left, const Element* right, const std::array<int, N>& peal) {
        for (const int bell : peal) {
            const Element* key = bell == 0 ? left : right;
            player.tap(key);
            player.waitUntil([key] { return !isAnimating(key); }, "the key has come out again");
        }
    }

    static void pull(Player& player, const Element* lever) {
        player.slide(lever, 0.85f);
        player.release();
    }

    /// Lays a shape on the table of peals and watches its peal played through.
    static void layOnTable(Player& player, Items shape) {
        player.use(shape, hintPlacement);
        player.waitUntil(
            [] { return animationCount == 4 && !isAnimating(leftButtonHint) && !isAnimating(rightButtonHint); },
            "the table has played the peal");
    }

    /// Holds a ring's lever to one side until the ring comes round to its first place, and lets it settle there.
    static void turnRing(Player& player, const Element* lever, const Element* ring, float way) {
        player.press(lever);
        player.moveBy({way * 1.6f, 0});
        player.waitUntil([ring] { return ring->current < 0.02f || ring->current > 0.98f; }, "the ring comes round");
        player.release();
        player.waitUntil([ring] { return selectedHotspot(ring, bellHotspots) >= 0; }, "the ring has settled");
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        // The little bell over the first door swings right, right, left, right.
        player.quest(Quest::SolveBell1);
        player.tap(platform1LeftZoom, bells1Zoom);
        player.tap(triHintButton);
        player.waitUntil([] { return isAtEnd(bell1) && !isAnimating(bell1); }, "the bell has swung its peal");
        ring(player, doorStartLeft, doorStartRight, FirstDoorPeal);
        player.waitUntil([] { return isAtEnd(doorFirst); }, "the first door is up");

        // Laid in the second door, each shape sets the door's bell swinging its own peal.
        player.quest(Quest::SolveBell2Circle);
        player.tap(platform1RightZoom);
        player.tap(item_CirclePickup);
        player.tap(door2Zoom);
        player.use(Items::CirclePickup, placeKey2);
        player.waitUntil([] { return isAtEnd(circleHint); }, "the bell has swung the circle's peal");
        ring(player, door2Left, door2Right, CirclePeal);
        player.waitUntil([] { return !isQuestOpen(Quest::SolveBell2Circle); }, "the door has heard the circle");

        player.quest(Quest::SolveBell2Triangle);
        player.tap(item_TriPickup);
        player.use(Items::TriPickup, placeKey2);
        player.waitUntil([] { return isAtEnd(triangleHint); }, "the bell has swung the triangle's peal");
        ring(player, door2Left, door2Right, TrianglePeal);
        player.waitUntil([] { return isAtEnd(doorSecond); }, "the second door is up");

        player.quest(Quest::OpenGate);
        player.tap(goThirdGateZoom);
        pull(player, leverBig1);
        pull(player, leverBig2);
        player.waitUntil([] { return isAtEnd(bigDoor2); }, "the gate is open");

        player.quest(Quest::BreakIce);
        player.tap(upPlatformZoom);
        player.pauseQuest();
        player.aside();
        player.tap(note2);
        player.quest(Quest::BreakIce);
        player.tap(rightTempleZoom);
        player.tap(item_SquarePickup);
        for (int blow = 0; blow < 3; ++blow) player.tap(iceBreak);
        player.settle();

        // The table plays the peal of the shape laid on it; the controller beside it takes it.
        player.quest(Quest::Bell3Triangle);
        player.tap(rightTempleRightZoom);
        layOnTable(player, Items::TriPickup);
        player.back();
        player.tap(rightTempleLeftZoom);
        ring(player, bellGoLeft, bellGoRight, TrianglePeal);
        player.waitUntil([] { return !isQuestOpen(Quest::Bell3Triangle); }, "the controller has the triangle's peal");

        player.quest(Quest::Bell3Square);
        player.back();
        player.tap(rightTempleRightZoom);
        player.tap(hintPlacement);
        layOnTable(player, Items::SquarePickup);
        player.back();
        player.tap(rightTempleLeftZoom);
        ring(player, bellGoLeft, bellGoRight, SquarePeal);
        player.waitUntil([] { return !isQuestOpen(Quest::Bell3Square); }, "the controller has the square's peal");

        player.quest(Quest::Bell3Circle);
        player.back();
        player.tap(rightTempleRightZoom);
        player.tap(hintPlacement);
        layOnTable(player, Items::CirclePickup);
        player.back();
        player.tap(rightTempleLeftZoom);
        ring(player, bellGoLeft, bellGoRight, CirclePeal);
        player.waitUntil([] { return isAtEnd(portalKeyHolder); }, "the key's drawer is out");
        player.tap(item_portalKeyPickup);

        // Three squares in a row on the table, as the slab beside the controller shows, move the slab.
        player.aside();
        player.expectOutOfReach(note3);
        player.clue({.question =
                         "The table plays the peal of whatever shape is laid on it. What does the slab beside the "
                         "bell controller ask to be laid on the table?",
                     .puzzle = camRightTempleHint,
                     .shownIn = {camRightTempleInsidePuzzle},
                     .answer = "The square, three times running"});
        player.back();
        player.tap(rightTempleRightZoom);
        player.tap(hintPlacement);
        // The game does not keep how many squares ran before: a restart between them starts the row over.
        player.asOneGesture("lay three squares in a row", [&] {
            for (int square = 0; square < 3; ++square) {
                layOnTable(player, Items::SquarePickup);
                if (square < 2) player.tap(hintPlacement);
            }
        });
        player.settle();
        player.back();
        player.tap(rightTempleLeftZoom);
        player.waitUntil([] { return isAtEnd(note3Hider); }, "the slab has moved");
        player.tap(note3);

        // The rings stand on places one, three, five and none: the first two are turned down to none, the third up.
        player.quest(Quest::SolveBigBellColor);
        player.backTo(camTopPlatform);
        player.tap(leftTempleZoom);
        pull(player, lever1Gate2);
        pull(player, lever2Gate2);
        player.waitUntil([] { return isAtEnd(doorLeftTemple); }, "the left chapel is open");
        player.tap(leftTempleInsideZoom);
        player.clue(
            {.question = "Four levers turn the great bell's rings, each to one of its places. How must the rings "
                         "stand for the rope to come down?",
             .puzzle = camLeftbellRotator,
             .shownIn = {camLeftbellRotator},
             .answer = "So that one colour runs down the bell's side, every ring showing the same colour in line",
             .notes = {"t3level12Note3"}});
        turnRing(player, bellLevel1Mover, bellLevel1, 1);
        turnRing(player, bellLevel2Mover, bellLevel2, 1);
        turnRing(player, bellLevel3Mover, bellLevel3, -1);
        player.waitUntil([] { return !isQuestOpen(Quest::SolveBigBellColor); }, "the rings are aligned");

        player.quest(Quest::SolveDoorPuzzle);
        player.backTo(camTopPlatform);
        player.tap(topPlatformZoom);
        player.clue({.question = "The gate is a row of dials, each with an arrow. How must each dial be turned to open "
                                 "it?",
                     .puzzle = camBigGatePuzzle,
                     .shownIn = {camBigGatePuzzle},
                     .answer = "Every arrow lying along its copper line",
                     .notes = {"t3level12Note3"}});
        for (const Element* dial : chain2PuzzleList) {
            player.circle(dial, 0.5f);
            player.waitUntil([dial] { return dial->current == 0 || dial->current == 1; }, "the dial has settled");
        }
        player.waitUntil([] { return bellRingZoom->usable; }, "the bell gate is open");

        player.quest(Quest::RingBellUseKey);
        player.tap(bellRingZoom);
        for (int stroke = 0; stroke < 4; ++stroke) {
            player.tap(ballsBell);
            player.waitUntil([] { return !isAnimating(empRope); }, "the bell has stopped swinging");
        }
        player.waitUntil([] { return portalZoom->usable; }, "the way to the portal is clear");
        player.tap(portalZoom);
        player.use(Items::PortalKey, portalKeyPlace);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

template <>
void walkThrough<47>(Player& player) {
    Walkthrough47::play(player);
}

} // namespace tolvane
