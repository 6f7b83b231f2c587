#include "levels/episode2/34/Level34.h"
#include "tools/player/Player.h"

#include <initializer_list>

namespace tolvane {
namespace {

struct Walkthrough34 : Level34 {
    static Vec3 where(const Element* element) { return element->gameObject->position(); }
    /// Between the middle column and the right one, at the ball's height: the beam rests there on no button.
    static constexpr Vec3 BeamAtRest{-4.5f, 30, 76};

    /// Takes the keys of these sockets back, and puts keys from the hand into those.
    static void sockets(Player& player, std::initializer_list<int> out, std::initializer_list<int> in) {
        for (int k : out) player.tap(segmentClickerList[std::size_t(k - 1)]);
        for (int k : in) player.use(Items::Item_Key, segmentClickerList[std::size_t(k - 1)]);
    }

    /// Drags each ring of stones to its stop, then waits until all of them have come to rest there.
    static void turnRings(Player& player, const ElementList& ring, std::initializer_list<float> values) {
        std::size_t k = 0;
        for (float value : values) {
            Element* stone = ring[k++];
            if (std::abs(stone->commited - value) > 0.03f) player.slide(stone, stone, value, {1, 0});
        }
    }

    /// Holds the beam on the button that raises pillar `i` until the pillar stands at least at `stop` sixths.
    static void raise(Player& player, int i, int stop) {
        player.aim(where(HitButtonDownList[std::size_t(i)]), ballMainLaser);
        player.waitUntil([&] { return ballMainLaser->laserHit == HitButtonDownList[std::size_t(i)]; },
                         "the beam rests on the button", 2);
        const float wanted = float(stop) / 6 - (stop == 6 ? 0.01f : 0.03f);
        player.waitUntil([&] { return pillars[std::size_t(i)]->current >= wanted; }, "the pillar has risen");
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::GetKey1);
        player.tap(item_Key1);

        player.quest(Quest::GetKey5);
        player.tap(pillarsBottomRightZoom, item_Key5);

        // The left temple's door wears sockets 4, 7 and 8: the key of the second socket and the two found fill them.
        player.quest(Quest::GetKey3);
        player.tap(pillarsTopRightZoom, centerTempleZoomInfront, centerTempleZoomInFrontPuzzle);
        sockets(player, {2}, {4, 7, 8});
        player.waitUntil([] { return wasStamped(doorLeftTemple); }, "the left temple's door opens");
        player.settle();
        player.back();
        player.tap(leftTempleZoomTo, leftTempleZoomInside, item_Key3);

        // The right temple's door wears sockets 3, 6, 9 and 10; inside, its rings lift the fourth key.
        player.quest(Quest::GetKey4);
        player.back(2);
        player.tap(centerTempleZoomInFrontPuzzle);
        sockets(player, {4, 7, 8}, {3, 6, 9, 10});
        player.waitUntil([] { return wasStamped(doorRightTemple); }, "the right temple's door opens");
        player.settle();
        player.back();
        player.tap(rightTempleZoomTo, rightTempleZoomInside);
        turnRings(player, firstRot, {0.75f, 0.25f, 0.02f});
        player.waitUntil([] { return wasStamped(rightTempleKeyRiser) && isAtEnd(rightTempleKeyRiser); },
                         "the key has risen");
        player.tap(item_Key4);

        // The great gate wears the first five sockets.
        player.quest(Quest::OpenMiddleGate);
        player.back(2);
        player.tap(centerTempleZoomInFrontPuzzle);
        sockets(player, {3, 6, 9, 10}, {1, 2, 3, 4, 5});
        player.waitUntil([] { return wasStamped(doorMiddleTemple); }, "the great gate opens");
        player.settle();

        player.quest(Quest::SolveLeftPuzzle);
        player.back();
        player.tap(centerTempleZoomGoInside, centerTempleZoomGoUpstairs, centerTempleZoomLeftPuzzleUpstairs);
        turnRings(player, thirdRot, {0.375f, 0.75f, 0.02f});
        player.waitUntil([] { return !isQuestOpen(Quest::SolveLeftPuzzle); }, "the left rings stand");
        player.settle();

        player.quest(Quest::SolveRightPuzzle);
        player.back();
        player.tap(centerTempleZoomRightPuzzleUpstairs);
        turnRings(player, secondRot, {0.5f, 0.25f, 0.875f});
        player.waitUntil([] { return !isQuestOpen(Quest::SolveRightPuzzle); }, "the right rings stand");
        player.settle();

        // From the ball: the plans in the hall give each staircase's steps, the buttons which pillar each moves.
        player.quest(Quest::AdjustStairs);
        player.back(2);
        player.inspect(centerTempleHintLeftZoom);
        player.inspect(centerTempleHintRightZoom);
        player.tap(centerTempleZoomGoUpstairs);
        player.waitUntil([] { return isAtEnd(Stairs); }, "the stair reaches the gallery");
        player.tap(centerTempleZoomLadders);
        for (auto [pillar, stop] : {std::pair{1, 6}, {2, 4}, {5, 2}, {7, 6}, {4, 4}, {3, 2}, {0, 6}})
            raise(player, pillar, stop);
        player.aim(BeamAtRest, ballMainLaser);
        player.waitUntil([] { return !isQuestOpen(Quest::AdjustStairs); }, "both staircases stand");

        player.aside();
        raise(player, 6, 6);
        player.aim(BeamAtRest, ballMainLaser);

        player.back(3);
        player.tap(pillarsTopRightZoom, note2);

        player.quest(Quest::GetKey2);
        player.tap(pillarsTopRightZoom, key2Pickup);

        // The door over the left staircase wears sockets 3, 4, 5, 7, 8 and 10.
        player.quest(Quest::OpenPortalKeyDoor);
        player.tap(pillarsTopRightZoom, centerTempleZoomInfront, centerTempleZoomInFrontPuzzle);
        sockets(player, {1, 2}, {7, 8, 10});
        player.waitUntil([] { return wasStamped(doorLeftTempleUpstairs); }, "the door over the stair opens");
        player.settle();

        player.quest(Quest::GetPortalKey);
        player.back();
        player.tap(pillarsTopLeftZoom, pillarsTopLeftZoom, pillarBottomMiddle, templeTopLeftInsideZoom, item_PortalKey);

        player.quest(Quest::UsePortalKey);
        player.back(2);
        player.tap(pillarsTopLeftZoom, pillarTopMiddle);
        player.waitUntil([] { return templeTopRightInsideZoom->usable; }, "the gatehouse door opens");
        player.tap(templeTopRightInsideZoom);
        player.use(Items::Item_PortalKey, portalKeyHit);

        // The key in the portal's key is the seventh: with it the sockets drawn on the letter's box open it.
        player.aside();
        player.slide(portalKeyHit, innerKey, 0.95f, {1, 0});
        player.tap(portalKeyHit);
        player.waitUntil([] { return wasStamped(innerKey); }, "the inner key is taken");
        player.back(2);
        player.tap(centerTempleZoomInfront, centerTempleZoomInFrontPuzzle);
        sockets(player, {4, 7, 8}, {1, 2, 6, 9});
        player.waitUntil([] { return wasStamped(note3Lid) && isAtEnd(note3Lid); }, "the letter's box is open");
        player.settle();
        player.back();
        player.tap(centerTempleZoomGoInside, note3);

        player.back(2);
        player.tap(pillarTopMiddle, templeTopRightInsideZoom, prednji);
    }
};

} // namespace

template <>
void walkThrough<34>(Player& player) {
    Walkthrough34::play(player);
}

} // namespace tolvane
