#include "core/CameraControls.h"
#include "levels/episode3/57/Level57.h"
#include "tools/player/Player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

struct Walkthrough57 : Level57 {
    /// Taps the switches of a board in turn, each once it has come to rest.
    static void tapSwitches(Player& player, int index, std::initializer_list<Element*> buttons) {
        for (Element* button : buttons) {
            player.tap(button);
            player.waitUntil([=] { return !board(index).animating; }, "the switches have come to rest");
        }
        player.waitUntil([=] { return board(index).solved; }, "every switch of the board is lit");
    }

    /// The switches of a board as the view shows them, drawn small: "X" for one to tap once, "o" for one to leave.
    static std::string switchesAnswer(int index, const Element* view, std::initializer_list<Element*> buttons) {
        constexpr int Columns = 13, Rows = 9;
        const ElementList& all = buttonsOf(index);
        const Quat turn = CameraControls::viewRotation(view).inverse();
        std::vector<Vec2> seen;
        Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (const Element* button : all) {
            const Vec3 ahead = turn * (button->gameObject->position() - view->gameObject->position());
            seen.push_back({ahead.x / ahead.z, ahead.y / ahead.z});
            low = {std::min(low.x, seen.back().x), std::min(low.y, seen.back().y)};
            high = {std::max(high.x, seen.back().x), std::max(high.y, seen.back().y)};
        }
        std::vector<std::string> lines(Rows, std::string(Columns, ' '));
        for (std::size_t i = 0; i < all.size(); ++i) {
            const int column = int(std::lround((seen[i].x - low.x) / std::max(high.x - low.x, 1e-3f) * (Columns - 1)));
            const int row = int(std::lround((high.y - seen[i].y) / std::max(high.y - low.y, 1e-3f) * (Rows - 1)));
            const bool tapped = std::ranges::count(buttons, all[i]) > 0;
            lines[std::size_t(row)][std::size_t(column)] = tapped ? 'X' : 'o';
        }
        std::string text = "Every switch lit, a tap throwing the switch and every one its brass lines reach, such as "
                           "one tap on each switch marked X, as the board is seen:\n";
        for (std::string& line : lines)
            if (line.find_first_not_of(' ') != std::string::npos)
                text += line.erase(line.find_last_not_of(' ') + 1) + '\n';
        return text;
    }

    /// Rolls a lens ring the short way to its mark and lets it settle there: an upward drag rolls the left
    /// telescope's rings on and the right's back, a whole turn for a seventh of the screen.
    static void rollToMark(Player& player, Element* ring, float upwards) {
        float way = -ring->current;
        way -= std::round(way);
        player.drag(ring, {0, way * upwards});
        player.waitUntil([=] { return selectedHotspot(ring, hotspot6) == 0; }, "the ring rests on its mark");
    }

    /// Turns a ring of the sundial to its sixth, the short way round: a circle against the clock turns it on.
    static void turnSundialRing(Player& player, Element* ring, int sixths) {
        float way = float(sixths) / Sixths - ring->current;
        way -= std::round(way);
        player.circle(ring, -way);
        player.waitUntil([=] { return selectedHotspot(ring, hotspot6) == sixths; }, "the ring rests on its sixth");
    }

    /// Looks into a telescope's eyepiece lowered and then raised: its handle runs along the pier, the right-hand one
    /// to the left.
    static void lookThrough(Player& player, Element* zoom, Element* pull, Element* telescope, Vec2 raising) {
        player.inspect(zoom);
        player.slide(pull, telescope, 1, raising);
        player.waitUntil([=] { return telescope->current == 1; }, "the telescope is raised");
        player.inspect(zoom);
        player.slide(pull, telescope, 0, raising);
        player.waitUntil([=] { return telescope->current == 0; }, "the telescope is lowered");
    }

    static void play(Player& player) {
        player.aside();
        player.settle();

        // The stele's board is a chain of eight switches, the fifth joined to the fourth and the sixth.
        player.quest(Quest::SolvePuzzle1AndGetKey);
        player.tap(fork1Zoom);
        player.tap(p1ViewZoom);
        player.clue({.question = "The stele at the landing has eight switches joined by brass lines. Which must be "
                                 "tapped to light them all?",
                     .puzzle = camP1,
                     .shownIn = {camP1},
                     .answer = switchesAnswer(0, camP1, {p1B2, p1B5, p1B8}),
                     .notes = {"t3level20Note1"}});
        tapSwitches(player, 0, {p1B2, p1B5, p1B8});
        player.waitUntil([] { return isAtEnd(p1Board); }, "the board has swung down");
        player.tap(keyPickup);

        player.quest(Quest::UseKey);
        player.back();
        player.tap(gateZoom);
        player.use(Items::ItemKey, keyPlace);
        player.waitUntil([] { return fork2Zoom->usable; }, "the gate opens");

        // Each lens is shut until both its rings are rolled to put their brass stars over the mark.
        player.quest(Quest::SolveRightLens);
        player.tap(fork2Zoom);
        player.tap(tele2Zoom);
        player.tap(tele2PuzzleZoom);
        player.clue({.question = "The right telescope's eyepiece is capped, and two rings go round its tube. How is it "
                                 "uncapped?",
                     .puzzle = camTele2Puzzle,
                     .shownIn = {camTele2Puzzle},
                     .answer = "Both rings rolled until their brass stars lie over the brass line",
                     .notes = {"t3level20Note2"}});
        for (Element* ring : tele2RList) rollToMark(player, ring, -1);
        player.waitUntil([] { return isAtEnd(tele2Cover); }, "the right eyepiece is open");

        player.quest(Quest::SolveLeftLens);
        player.back(2);
        player.tap(tele1Zoom);
        player.tap(tele1PuzzleZoom);
        player.clue({.question =
                         "The left telescope's eyepiece is capped too, with two rings round its tube. How is it "
                         "uncapped?",
                     .puzzle = camTele1Puzzle,
                     .shownIn = {camTele1Puzzle},
                     .answer = "Both rings rolled until their brass stars lie over the brass line",
                     .notes = {"t3level20Note2"}});
        for (Element* ring : tele1RList) rollToMark(player, ring, 1);
        player.waitUntil([] { return isAtEnd(tele1Cover); }, "the left eyepiece is open");

        player.pauseQuest();
        player.aside();
        player.back();
        player.tap(note2);

        // Lowered and raised, the telescopes show three signs far out on the sound, each with one of the sundial's
        // rings in bold and its notch where the ring must stand.
        player.quest(Quest::SolveSundialAndGetHandle);
        lookThrough(player, tele1LookZoom, tele1HandlePull, tele1, {1, 0});
        player.back();
        player.tap(tele2Zoom);
        lookThrough(player, tele2LookZoom, tele2HandlePull, tele2, {-1, 0});
        player.back();
        player.tap(sundialZoom);
        player.clue({.question = "The sundial has three rings, each turning between six notches. Through the two "
                                 "telescopes, lowered and raised, slabs far out on the sound draw the sundial. How "
                                 "must each ring stand?",
                     .puzzle = camSundial,
                     .shownIn = {*pictureCameras[0], *pictureCameras[1], *pictureCameras[2], *pictureCameras[3]},
                     .answer = fmt::format("Each ring with its notch where its slab marks it, counted in sixths of "
                                           "a turn against the clock from the gnomon at the top: the inner ring {}, "
                                           "the middle {}, the outer {}",
                                           sundialSixths[0], sundialSixths[1], sundialSixths[2]),
                     .notes = {"t3level20Note1", "t3level20Note2"}});
        player.expectOutOfReach(note1);
        for (std::size_t i = 0; i < sundialRList.size(); ++i)
            turnSundialRing(player, sundialRList[i], sundialSixths[i]);
        player.waitUntil([] { return isAtEnd(sundialBase); }, "the sundial's drawer is out");
        player.tap(obsHandlePickup);
        player.pauseQuest();
        player.aside();
        player.tap(note1);

        player.quest(Quest::UseHandle);
        player.back();
        player.tap(obsDoorZoom);
        player.use(Items::obsHandle, obsHandlePlace);
        player.slide(obsHandlePlaced, 1);
        player.waitUntil([] { return isAtEnd(obsDoor); }, "the observatory's door is up");

        // The floor's board is two rings of four, each switch joined to the one across.
        player.quest(Quest::SolvePuzzleObs1);
        player.tap(obsInsideZoom);
        player.tap(platform1Zoom);
        player.tap(obsP1Zoom);
        player.clue({.question = "The board on the observatory's floor: which of its switches must be tapped to light "
                                 "them all?",
                     .puzzle = camObsP1,
                     .shownIn = {camObsP1},
                     .answer = switchesAnswer(1, camObsP1, {obsP1B4, obsP1B6}),
                     .notes = {"t3level20Note1"}});
        tapSwitches(player, 1, {obsP1B4, obsP1B6});
        player.waitUntil([] { return isAtEnd(bridgeLeft) && isAtEnd(bridgeRight); }, "the bridges are out");

        player.quest(Quest::SolvePuzzleObs2AndGetKey);
        player.tap(platform2Zoom);
        player.clue(
            {.question = "The board on the left gallery: which of its switches must be tapped to light them all?",
             .puzzle = camObsP2,
             .shownIn = {camObsP2},
             .answer = switchesAnswer(2, camObsP2, {obsP2B2, obsP2B5, obsP2B6, obsP2B9}),
             .notes = {"t3level20Note1"}});
        tapSwitches(player, 2, {obsP2B2, obsP2B5, obsP2B6, obsP2B9});
        player.waitUntil([] { return isAtEnd(keyRiserLeft); }, "the key has risen");
        player.tap(KeyItem);

        player.quest(Quest::SolvePuzzleObs3AndGetPortalKey);
        player.back();
        player.tap(platform3Zoom);
        player.clue({.question = "The board on the right gallery: which of its switches must be tapped to light them "
                                 "all?",
                     .puzzle = camObsP3,
                     .shownIn = {camObsP3},
                     .answer = switchesAnswer(3, camObsP3,
                                              {obsP3B1, obsP3B2, obsP3B3, obsP3B4, obsP3B5, obsP3B6, obsP3B7, obsP3B8}),
                     .notes = {"t3level20Note1"}});
        tapSwitches(player, 3, {obsP3B1, obsP3B2, obsP3B3, obsP3B4, obsP3B5, obsP3B6, obsP3B7, obsP3B8});
        player.waitUntil([] { return isAtEnd(keyRiserRight); }, "the portal key has risen");
        player.tap(portalKeyPickupArea);

        player.quest(Quest::UseKeyAndPortalKey);
        player.back();
        player.tap(portal2Zoom);
        player.use(Items::Key1, leftTopPlacement);
        player.waitUntil([] { return isAtEnd(bridgeMid) && isAtEnd(portalDowner); }, "the portal is down");
        player.tap(portal2ZoomFromSmall);
        player.use(Items::PortalKey, portalKeyPlace);

        // The key's rope, tied from the right telescope's mouth to the rock's ring, pulls the rock out when the
        // telescope is swung from end to end ten times in one go.
        player.aside();
        player.tap(portalKeyPlace);
        player.backTo(camFork2);
        player.tap(tele2Zoom);
        player.use(Items::Rope, secretPlaceZoom);
        player.press(tele2HandlePull);
        for (int swing = 0; swing < RopeSwitches; ++swing) player.moveBy({swing % 2 == 0 ? -1.1f : 1.1f, 0}, 9);
        player.release();
        player.waitUntil([] { return isAtEnd(note3Pullout); }, "the rock is out");
        player.tap(note3);

        player.backTo(camFork2);
        player.tap(obsDoorZoom, obsInsideZoom, platform1Zoom, portal2Zoom);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

template <>
void walkThrough<57>(Player& player) {
    Walkthrough57::play(player);
}

} // namespace tolvane
