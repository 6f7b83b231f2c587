/*
 * Plays level 11 from the first note to the portal, as one fixed script of taps, waits and clues
 * given to a Player. The four houses are opened first, each by its pillar; the same pillars are
 * then turned to a second set of stops for the chest; last, the beam is led to the fifth house and
 * its key to the portal. One helper settles a single piece, the next runs it over a pillar's
 * rings, and the script waits for a door or lid before it uses what lies behind.
 */
#include "levels/episode1/11/Level11.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough11 : Level11 {
    /// Taps the piece, a stop at a time, until it rests on the stop `value`.
    static void turnTo(Player& player, Element* piece, float value, int stops) {
        // Both tests are needed, since a turning piece can pass `value` on its way to another
        // target. The comparison is exact, so `value` must be the very number the piece rests at.
        // A piece already resting there gets no tap.
        for (int taps = 0; piece->current != value || piece->current != piece->target; ++taps) {
            // With `stops` at 6, seven taps pass this check, for `taps` 0 to 6, and the eighth
            // pass fails.
            if (taps > stops) player.fail("a piece never comes to its stop");
            player.tap(piece);
            player.waitUntil([piece] { return piece->current == piece->target; }, "the piece rests");
        }
    }

    static void turnPillar(Player& player, int index, std::span<const float> stops) {
        const ElementList& rings = p[std::size_t(index)];
        for (std::size_t k = 0; k < rings.size(); ++k) {
            // Taking the position from the table gives turnTo the exact number it compares with.
            // `stops` is read unchecked and needs an entry for each ring.
            const float stop = hotspots6[std::size_t(stopInSixths(stops[k]))].position;
            // Position 1 is asked for as 0, so the two ends of a full turn count as one stop.
            turnTo(player, rings[k], stop == 1 ? 0 : stop, RingStops);
        }
    }

    static void openHouse(Player& player, int index) {
        // The lists of zooms, doors and views share one house order, so a single index from 0 to 3
        // picks what belongs together.
        Element* const zooms[] = {buildingOneZoom, buildingTwoZoom, buildingThreeZoom, buildingFourZoom};
        Element* const doors[] = {p1Door, p2Door, p3Door, p4Door};
        const std::array<float, RingsPerPillar> home{};
        Element* const views[] = {camBuildingOne, camBuildingTwo, camBuildingThree, camBuildingFour};
        player.clue({.question = "The pillar before the house has four rings that turn a sixth at a tap round a fixed "
                                 "middle, each with six signs. Which sign must each ring turn towards you to open the "
                                 "house's door?",
                     .puzzle = views[index],
                     .shownIn = {views[index]},
                     .answer = "the spiral on every ring, like the fixed middle, as the pillar drawn on the door",
                     .notes = {"t1level11Note1"}});
        player.tap(zooms[index]);
        turnPillar(player, index, home);
        Element* door = doors[index];
        player.waitUntil([door] { return isAtEnd(door); }, "the door is open");
    }

    /// The sign that a ring shows at a stop, as the pillars carry them.
    static std::string_view signAt(int stop) {
        // `stop` must be 0 to 5. The array is a temporary, but it holds pointers to string
        // literals, so the returned view stays valid.
        return std::array{"spiral", "triangle", "square", "star", "cross of bars", "crescent"}[stop];
    }

    /// Each pillar of the figure, its signs from the top: c5, c4, the fixed spiral, c2 and c1.
    static std::string figureAnswer() {
        std::string answer;
        for (int n = 0; n < Pillars; ++n) {
            answer += "pillar " + std::to_string(n + 1) + ", from the top:";
            // The -1 stands for the fixed middle, which has no entry in the figure; the
            // conditional skips the lookup for it. Rings 0 to 3 at sixths 0, 1, 2 and 3 on the
            // first pillar give "pillar 1, from the top: star, square, (the fixed spiral),
            // triangle, spiral".
            for (const int ring : {3, 2, -1, 1, 0})
                answer += std::string(ring == 3 ? " " : ", ") +
                          std::string(ring < 0 ? "(the fixed spiral)"
                                               : signAt(stopInSixths(secretFigure[std::size_t(n)][std::size_t(ring)])));
            answer += "\n";
        }
        return answer;
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        // The key lies on the fifth roof and the figure under its cover on the second: both wait for their doors.
        player.expectOutOfReach(item_chestKeyFloor);
        player.expectOutOfReach(symHint);
        player.expectOutOfReach(note3);

        const std::string_view doors[] = {Quest::OpenDoor1, Quest::OpenDoor2, Quest::OpenDoor3, Quest::OpenDoor4};
        for (int n = 0; n < Pillars; ++n) {
            player.quest(doors[n]);
            openHouse(player, n);
            player.aside();
            if (n == 0) {
                player.tap(buildingOneEnterZoom);
                player.tap(note2);
                player.back();
            }
            if (n == 1) {
                player.tap(buildingTwoEnterZoom);
                player.tap(symHint);
                player.waitUntil([] { return isAtEnd(symHint); }, "the cover has slid aside");
                player.back();
            }
            // Leaves the view that openHouse zoomed to, so each pass starts from the same place.
            player.back();
        }

        // Every pillar set to the figure under the cover opens the chest by the third house.
        player.aside();
        Element* const zooms[] = {buildingOneZoom, buildingTwoZoom, buildingThreeZoom, buildingFourZoom};
        player.clue({.question = "Each of the four pillars, numbered by pips, has four rings round a fixed spiral. "
                                 "Which sign must each ring of each pillar turn towards you to open the chest by the "
                                 "third house? Give each pillar's signs from the top.",
                     .puzzle = camBuildingOne,
                     .shownIn = {camBuildingTwoTop},
                     .answer = figureAnswer(),
                     .notes = {"t1level11Note3"}});
        // The rings still rest at stop 0 from opening the houses, so a ring whose stop in the
        // figure is also 0 needs no tap.
        for (int n = 0; n < Pillars; ++n) {
            player.tap(zooms[n]);
            turnPillar(player, n, secretFigure[std::size_t(n)]);
            // The last pillar's view is kept while the chest opens; its step back follows the wait
            // below.
            if (n < Pillars - 1) player.back();
        }
        player.waitUntil([] { return isAtEnd(flap); }, "the chest is open");
        player.settle();
        player.back();
        player.tap(buildingThreeZoom, note3);
        player.back();

        player.quest(Quest::SetLaserPillar1);
        player.tap(leftMidZoom);
        player.slide(laserOrigin, 0.8f);
        player.waitUntil([] { return laser1->visible; }, "the first beam burns");

        player.quest(Quest::SetLaserPillar2);
        player.clue({.question = "Three posts carry turning heads, each with a spout, that pass the beam on. Which way "
                                 "must each spout point for the beam to reach the fifth house?",
                     .puzzle = camLeftMid,
                     .shownIn = {camBuildingFourTop, camRightMid, camMidRightDownUnder},
                     .answer = "each at the next post on the beam's way, as the plan on the fourth roof draws it, and "
                               "the last at the eye on the fifth house's wall",
                     .notes = {"t1level11Note2"}});
        turnTo(player, r3, 0, MirrorStops);
        player.back();

        player.quest(Quest::SetLaserPillar3);
        player.tap(rightMidZoom);
        turnTo(player, r4, 0, MirrorStops);
        player.back();

        player.quest(Quest::SetLaserPillar4);
        player.tap(midRightDownZoom);
        turnTo(player, r2, 0, MirrorStops);
        player.settle();
        player.back();

        player.quest(Quest::GetKey);
        player.tap(buildingFiveZoom);
        player.waitUntil([] { return buildingFiveEnterZoom->visible; }, "the fifth door is open");
        player.tap(buildingFiveEnterZoom, item_chestKeyFloor);
        // Two steps, one for the zoom to the house and one for the zoom inside.
        player.back(2);

        player.quest(Quest::UseKey);
        player.tap(midRightDownZoom);
        player.use(Items::Key, placeKey);
        player.tap(portal);
    }
};

} // namespace

template <>
void walkThrough<11>(Player& player) {
    Walkthrough11::play(player);
}

} // namespace tolvane
