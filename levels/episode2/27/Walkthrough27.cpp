#include "engine/math/Functions.h"
#include "levels/episode2/27/Level27.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough27 : Level27 {
    /// Slides each handle of a paired list to its stop of the answer, the handles in the order given.
    template <std::size_t N>
    static void setPairs(Player& player, const ElementList& handles, const std::array<int, N>& answer, int steps,
                         std::initializer_list<int> order) {
        for (int k : order) {
            player.slide(handles[std::size_t(k)], float(answer[std::size_t(k)]) / float(steps));
            player.settle();
        }
    }

    /// Turns a ring's handle clockwise, the way that raises it, on to the stop.
    static void turnRing(Player& player, Element* handle, int stop, int steps) {
        const Hotspots& stops = steps == 12 ? hotspot12 : hotspot6;
        const int from = pickHotspotIndex(handle, stops);
        player.circle(handle, float((stop - from + steps) % steps) / float(steps));
        player.waitUntil([=] { return selectedHotspot(handle, steps == 12 ? hotspot12 : hotspot6) == stop % steps; },
                         "the ring's handle has come to its stop");
    }

    /// How far round the pillar the view still has to go to stand before the face whose outer side has this heading.
    static float orbitLeft(float heading) {
        const Vec3 out = camRotatingTower3->gameObject->position() - empCamRotatingTower3->gameObject->position();
        return deltaAngle(degrees(maths::atan2(out.x, out.z)), heading);
    }
    /// An empty slot of the face now in front, which no figure fills, to put the finger on.
    static const Element* onFrontFace() {
        const struct {
            float heading;
            const Element* slot;
        } faces[] = {{0, portalPuzzle7}, {240, portalPuzzleThirdSide4}, {120, portalPuzzleSecondSide7}};
        const auto* front = &faces[0];
        for (const auto& face : faces)
            if (std::abs(orbitLeft(face.heading)) < std::abs(orbitLeft(front->heading))) front = &face;
        return front->slot;
    }
    /// The view round the key stone turns while the finger is held off to one side, the faster the further: the finger
    /// is swung out past a tap's reach, and held a little off until the face comes round. The view turns on a little
    /// while the finger lifts.
    static void orbitTo(Player& player, float heading) {
        constexpr float Out = 2, Held = 0.5f, Quick = 30, Near = 1.5f, Coast = 5;
        for (int grip = 0; grip < 6 && std::abs(orbitLeft(heading)) > Near; ++grip) {
            const float before = orbitLeft(heading);
            player.press(onFrontFace());
            player.moveBy({Out, 0}, Quick);
            const float way = std::abs(orbitLeft(heading)) < std::abs(before) ? 1.0f : -1.0f;
            player.moveBy({way * Held - Out, 0}, Quick);
            const float side = before < 0 ? -1.0f : 1.0f;
            player.waitUntil([&] { return orbitLeft(heading) * side < Coast + Near / 2; }, "the face comes round");
            player.release();
            player.settle();
        }
        player.expect(std::abs(orbitLeft(heading)) <= 2 * Near, "the view stands before the face");
    }
    static void placeBlock(Player& player, Element* slot) {
        player.use(Items::BlockKey, slot);
        player.settle();
    }
    static void blocksHome(Player& player, int count) {
        player.waitUntil(
            [count] {
                int held = 0;
                for (const auto& item : CameraControls::inventory)
                    if (item && item->itemId == int(Items::BlockKey)) ++held;
                return held >= count;
            },
            "the blocks have come back");
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolveLeftPuzzle);
        player.tap(startPuzzleZoom);
        setPairs(player, puzzleLeftMovableAList, secondPuzzleCorrectA[0], 6, {0, 1, 2, 3});
        setPairs(player, puzzleLeftMovableBList, secondPuzzleCorrectB[0], 4, {0, 1, 2, 3, 4, 5});
        player.waitUntil([] { return wasStamped(bridgeStart); }, "the bridge swings across");
        player.settle();

        player.aside();
        setPairs(player, puzzleLeftMovableAList, secretPuzzleCorrectA[0], 6, {0, 3, 1, 2});
        setPairs(player, puzzleLeftMovableBList, secretPuzzleCorrectB[0], 4, {0, 5, 1, 4, 2, 3});
        player.waitUntil([] { return isAtEnd(note3Lid); }, "the lid is up");
        player.settle();
        player.tap(note3);
        player.back();

        player.quest(Quest::GetKey1);
        player.tap(bridgeZoom, bridgeStartAcrossZoom);
        player.tap(item_keyPiece1);

        player.quest(Quest::OpenBridge1);
        player.tap(bridgeRotatorPuzzleZoom);
        placeBlock(player, bridgeSpinner1);
        player.waitUntil([] { return isAtEnd(bridge1); }, "the first deck is up");
        blocksHome(player, 1);

        player.quest(Quest::Tower1Puzzle);
        player.back();
        player.tap(upstairs1Zoom, tower1OutsideZoom, tower1GoToZoom);
        player.tap(tower1InsidePuzzleZoom);
        setPairs(player, puzzleStartMovableList, startPuzzleCorrect[0], 6, {0, 1, 2, 3, 4, 5, 6, 7});
        player.waitUntil([] { return isAtEnd(leftTempleKeyRisingElement); }, "the second block has risen");
        player.settle();

        player.quest(Quest::GetKey2);
        player.back();
        player.tap(tower1InsideKeyZoom);
        player.tap(item_keyPiece2);

        player.quest(Quest::OpenBridge3);
        player.backTo(camTowerMainBottom);
        player.tap(bridgeRotatorPuzzleZoom);
        for (int slot : tower3BlockSlots) placeBlock(player, bridgeSpinnerList[std::size_t(slot)]);
        player.waitUntil([] { return isAtEnd(bridge3); }, "the third deck is up");
        blocksHome(player, 2);

        player.quest(Quest::GetKey3);
        player.back();
        player.tap(upstairs1Zoom, upstairs2Zoom, upstairs3Zoom, tower3GoToZoom, tower3ColumnZoom);
        orbitTo(player, 240);
        player.tap(item_keyPiece3);
        orbitTo(player, 0);

        player.quest(Quest::OpenBridge2);
        player.backTo(camTowerMainBottom);
        player.tap(bridgeRotatorPuzzleZoom);
        for (int slot : tower2BlockSlots) placeBlock(player, bridgeSpinnerList[std::size_t(slot)]);
        player.waitUntil([] { return isAtEnd(bridge2); }, "the second deck is up");
        blocksHome(player, 3);

        player.quest(Quest::Tower2Puzzle);
        player.back();
        player.tap(upstairs1Zoom, upstairs2Zoom, tower2OutsideZoom, tower2GoToZoom);
        player.tap(tower2PuzzleZoom);
        // Each ring keeps its handles in their order round it: the one ahead moves first.
        turnRing(player, puzzleRightMovableA4, 0, 12);
        turnRing(player, puzzleRightMovableA3, 9, 12);
        turnRing(player, puzzleRightMovableA2, 8, 12);
        turnRing(player, puzzleRightMovableB2, 5, 6);
        turnRing(player, puzzleRightMovableB1, 3, 6);
        player.waitUntil([] { return isAtEnd(rightTempleKeyRisingElement); }, "the fourth block has risen");
        player.settle();

        player.quest(Quest::GetKey4);
        player.back();
        player.tap(item_keyPiece4);

        player.aside();
        player.tap(note2);

        player.quest(Quest::GetKey6);
        player.tap(tower2CrossbowZoom);
        player.tap(item_keyPiece6);

        player.quest(Quest::Crossbow);
        player.tap(mainCrossbowZoom);
        player.aim(Target->gameObject->position());
        player.circle(crossbowArrowCharger, 0.95f);
        player.waitUntil([] { return isAtEnd(doorPortal); }, "the drawbridge is down");
        player.settle();

        player.quest(Quest::GetKey5);
        player.tap(overCrossbowWalkZoom);
        player.tap(item_keyPiece5);

        player.quest(Quest::GetPortalKey);
        player.backTo(camUpstairs4);
        player.tap(upstairs3Zoom, tower3GoToZoom, tower3ColumnZoom);
        const struct {
            float heading;
            const ElementList& slots;
            std::span<const int> figure;
        } faces[] = {{0, portalPuzzleList, tower1BlockSlots},
                     {240, portalPuzzleThirdSideList, tower2BlockSlots},
                     {120, portalPuzzleSecondSideList, tower3BlockSlots}};
        for (const auto& face : faces) {
            orbitTo(player, face.heading);
            for (int slot : face.figure) placeBlock(player, face.slots[std::size_t(slot)]);
        }
        player.waitUntil([] { return isAtEnd(portalKeyOpener); }, "the crown has lifted");
        orbitTo(player, 0);
        player.tap(item_portalKey);

        player.quest(Quest::UsePortalKey);
        player.backTo(camUpstairs4);
        player.tap(tower2OutsideZoom, tower2GoToZoom, tower2CrossbowZoom, mainCrossbowZoom, overCrossbowWalkZoom);
        player.use(Items::PortalKey, PortalKeyHitZoom);
        player.tap(prednji);
    }
};

} // namespace

template <>
void walkThrough<27>(Player& player) {
    Walkthrough27::play(player);
}

} // namespace tolvane
