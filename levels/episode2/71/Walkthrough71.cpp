#include "core/CameraControls.h"
#include "engine/math/Functions.h"
#include "engine/render/Camera.h"
#include "levels/episode2/71/Level71.h"
#include "tools/player/Player.h"

#include <cmath>

namespace tolvane {
namespace {

struct Walkthrough71 : Level71 {
    /// Holds the drive lever over until the car stands by the landing, and lets it settle there.
    static void ride(Player& player, int stop) {
        if (liftStop() == stop) return;
        player.backTo(camElevator);
        const float target = hotspot4[std::size_t(stop)].position;
        const bool up = target > elevatorGo->current;
        player.press(leverElevator);
        player.moveBy({up ? 0.4f : -0.4f, 0}, 2);
        player.waitUntil(
            [&] { return up ? elevatorGo->current > target - 0.08f : elevatorGo->current < target + 0.08f; },
            "the car nears the landing");
        player.release();
        player.waitUntil([&] { return elevatorGo->commited == target; }, "the car stands by the landing");
    }

    /// Takes the dial by its rim and turns it clockwise, a little at a time, until the sign stands at the stop; lets
    /// go there. The way from the press to the top of the rim may turn the dial back a hair, past its rest and round
    /// to the end of its range: read so, it has not yet turned.
    static void turnDial(Player& player, float value) {
        const Vec3 centre = elevatorRotator->gameObject->position();
        const SceneObject& eye = CameraControls::mainCamera->object();
        const Vec3 right = eye.right(), up = eye.up();
        constexpr float Rim = 1.5f;
        constexpr int Steps = 180;
        const auto turned = [] {
            const float current = elevatorRotator->current;
            return current > 1 - DialCatch ? current - 1 : current;
        };
        player.press(elevatorDownZoom);
        player.moveTo(centre + up * Rim);
        for (int k = 1; turned() < value && k <= Steps; ++k) {
            const float angle = 2 * Pi * float(k) / Steps;
            player.moveTo(centre + (right * maths::sin(angle) + up * maths::cos(angle)) * Rim);
        }
        player.release();
    }

    /// Turns each sign of the code to the stop in turn, and waits for the dial to judge it.
    static void dialCode(Player& player, const Code& code) {
        player.backTo(camElevator);
        player.tap(elevatorDownZoom);
        for (int position : code) {
            player.waitUntil([] { return elevatorRotator->current == 0; }, "the dial is back at rest");
            turnDial(player, hintPositions[std::size_t(position)]);
        }
        player.waitUntil([] { return selectedPhoneHints.empty(); }, "the dial has judged the code");
        player.settle();
        player.backTo(camElevator);
    }

    /// Presses the board's stones in order, each once its lamp is lit.
    static void pressStones(Player& player, const ElementList& stones, const ElementList& lamps,
                            std::initializer_list<int> cells) {
        for (int cell : cells) {
            const std::size_t i = std::size_t(cell);
            player.waitUntil([&] { return lamps[i]->current > 0.5f; }, "the stone's lamp is lit");
            player.tap(stones[i]);
        }
    }

    static void useKeys(Player& player, std::initializer_list<Element*> slots) {
        static constexpr Items keys[] = {Items::Key1, Items::Key2, Items::Key3};
        int k = 0;
        for (Element* slot : slots) player.use(keys[k++], slot);
    }

    static void play(Player& player) {
        player.quest(Quest::Puzzle1);
        player.tap(down1Zoom, down2Zoom, cross1LeftZoom, p1Zoom);
        pressStones(player, p1bList, p1hList, {6, 0, 2, 8});
        player.waitUntil([] { return item1Hider->current > 0.5f; }, "the key is uncovered");
        player.tap(item_key1);

        player.aside();
        player.backTo(camCross1);
        player.tap(note1);

        player.quest(Quest::Hint1);
        player.tap(cross1RightZoom);
        // The bolt's track turns twice: each leg is a drag of its own, the first to the left, then down, then on to
        // the left, each begun where the last one turned.
        player.slide(door1Mover, 0.25f);
        player.slide(door1Mover, door1Mover, 0.75f, {0, -1});
        player.slide(door1Mover, door1Mover, 1, {-1, 0});
        player.waitUntil([] { return wasStamped(door3) && !isAnimating(door3); }, "the door is up");
        player.tap(rightHintBottomZoom);
        player.slide(leverHint1, 1);
        player.settle();

        player.quest(Quest::Key1);
        dialCode(player, phoneSolution1);
        player.tap(elevatorLeftZoom);
        player.waitUntil([] { return elevator1HiderDoor->current > 0.5f; }, "the small door is open");
        player.tap(item_key2);

        player.quest(Quest::Hint2);
        ride(player, 2);
        player.tap(mid1Zoom, middle2Zoom, cross21LeftZoom);
        useKeys(player, {itemLeftPlace, itemRight});
        player.waitUntil([] { return keySlotCurrentKeys[0] == -1 && wasStamped(doorUp); }, "the keys come back");
        player.tap(h2Zoom);
        player.slide(leverHint2, 1);
        player.settle();

        player.aside();
        player.backTo(camCross2);
        player.tap(cross21RightZoom, note2);

        player.quest(Quest::PortalKey);
        dialCode(player, phoneSolution2);
        player.tap(elevatorLeftZoom);
        player.waitUntil([] { return elevator2HiderDoor->current > 0.5f; }, "the small door is open");
        player.tap(item_portalKey);

        player.quest(Quest::Circular);
        ride(player, 3);
        player.tap(mid3Zoom, middle3Zoom, cross3LeftZoom);
        useKeys(player, {itemPlaceUp1, itemPlaceUp2});
        player.waitUntil([] { return keySlotCurrentKeys[2] == -1 && wasStamped(doorUpLeft); }, "the keys come back");
        player.tap(rotationDoorZoom);
        player.circle(roto1, -16);
        player.waitUntil([] { return wasStamped(interactDoor1); }, "the rings turn together");

        player.quest(Quest::Puzzle3);
        player.waitUntil([] { return !isAnimating(interactDoor1); }, "the round door is open");
        player.tap(puzzle2Zoom);
        pressStones(player, p2bList, p2hList, {12, 4, 6, 2, 10});
        player.waitUntil([] { return item3Hider->current > 0.5f; }, "the key is uncovered");
        player.tap(item_key3);

        player.quest(Quest::Puzzle4);
        player.backTo(camCross3);
        player.tap(cross3RightZoom);
        useKeys(player, {itemPlaceUp2_1, itemPlaceUp2_2, itemPlaceUp2_3});
        player.waitUntil([] { return keySlotCurrentKeys[4] == -1 && wasStamped(doorUpRight); }, "the keys come back");
        player.tap(p3Zoom);
        pressStones(player, p3bList, p3hList, {24, 22, 7, 9, 19, 16, 11, 10, 13, 3, 4, 0, 5});

        player.quest(Quest::Hint3);
        player.waitUntil([] { return item2Hider->current > 0.6f; }, "the lever is uncovered");
        player.slide(leverHint3, 1);
        player.settle();

        player.quest(Quest::SecretBasement);
        dialCode(player, phoneSolution3);
        player.tap(elevatorRightZoom);
        player.waitUntil([] { return hiderLeverElevator->current > 0.9f; }, "the cover is open");
        player.slide(leverSecret, 1);
        player.waitUntil([] { return elevatorGo->current == 0; }, "the car is at the foot");

        player.aside();
        ride(player, 1);
        dialCode(player, phoneSolutionSecret);
        player.waitUntil([] { return note3Hider->current > 0.9f; }, "the niche is open");
        player.tap(downSZoom, note3);
        player.back();

        player.quest(Quest::PlacePortalKey);
        ride(player, 0);
        player.tap(down0Zoom);
        player.use(Items::PortalKey, portalKeyHit);
        player.aside();
        player.tap(Portal);
    }
};

} // namespace

template <>
void walkThrough<71>(Player& player) {
    Walkthrough71::play(player);
}

} // namespace tolvane
