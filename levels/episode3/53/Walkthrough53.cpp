#include "levels/episode3/53/Level53.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <array>
#include <string>

namespace tolvane {
namespace {

struct Walkthrough53 : Level53 {
    /// Joins two studs of a board: the first tapped is held down until the second is tapped.
    static void join(Player& player, const ElementList& studs, int first, int second) {
        player.tap(studs[std::size_t(first - 1)], studs[std::size_t(second - 1)]);
        player.waitUntil([&studs] { return std::ranges::none_of(studs, isAnimating); }, "the studs are out again");
    }

    /// Draws a board's wanted lines, as its tablet shows them.
    static void joinAsTheTablet(Player& player, int board) {
        const ElementList& studs = *std::array{&p1bList, &p2bList, &p3bList}[std::size_t(board)];
        for (const auto& [first, second] : RequiredPairs[std::size_t(board)]) join(player, studs, first, second);
    }

    /// Once its board is joined the hint door opens; the handle behind it, dragged to the right and let go, drags the
    /// stretch's bones aside.
    static void pullTheHandle(Player& player, int board) {
        const Stretch& stretch = stretches[std::size_t(board)];
        player.waitUntil([&] { return isAtEnd(stretch.hintDoor); }, "the hint door is open");
        player.slide(stretch.handle, 0.95f);
        player.waitUntil([&] { return wasStamped(stretch.handle); }, "the handle has caught");
        player.settle();
    }

    /// How high each column stands, by the quarters of its way.
    static std::string columnHeights() {
        static constexpr const char* Heights[5] = {"all the way down", "a quarter up", "half way up",
                                                   "three quarters up", "all the way up"};
        return std::string("The first ") + Heights[columnCorrect[0]] + ", the second " + Heights[columnCorrect[1]] +
               ", the third " + Heights[columnCorrect[2]];
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        player.expectOutOfReach(obstacle2Zoom);

        player.quest(Quest::FinishPuzzle1AndMoveBones);
        player.tap(mawZoom);
        player.clue({.question = "Tap one brass stud of the slab and then another, and a line of light joins them. "
                                 "Which studs must be joined?",
                     .puzzle = camP1,
                     .shownIn = {camMaw, camP1},
                     .answer = "The four studs joined round in a ring, the square's four sides, and no diagonal",
                     .notes = {"t3level6Note1"}});
        player.tap(p1Zoom);
        player.expectOutOfReach(p1handle);
        // A diagonal is not on the tablet: the reset knob clears it.
        join(player, p1bList, 1, 3);
        player.tap(p1Reset);
        joinAsTheTablet(player, 0);
        pullTheHandle(player, 0);
        player.back();
        player.waitUntil([] { return isAtEnd(bone11); }, "the first ribs are aside");

        player.quest(Quest::FinishPuzzle2AndMoveBones);
        player.tap(obstacle2Zoom);
        player.expectOutOfReach(obstacle3Zoom);
        player.clue(
            {.question = "The second slab has more studs. Which must be joined by lines?",
             .puzzle = camP2,
             .shownIn = {camObstacle2, camP2},
             .answer = "The four studs on the points joined round in a ring (a diamond), and none of the corner studs",
             .notes = {"t3level6Note1"}});
        player.tap(p2Zoom);
        joinAsTheTablet(player, 1);
        pullTheHandle(player, 1);

        // Every stud of the second board joined to every other slides the skull by the temple door aside.
        player.aside();
        for (int first = 1; first <= 8; ++first)
            for (int second = first + 1; second <= 8; ++second) {
                const bool wanted = std::ranges::any_of(RequiredPairs[1], [&](const std::array<int, 2>& pair) {
                    return (pair[0] == first && pair[1] == second) || (pair[0] == second && pair[1] == first);
                });
                if (!wanted) join(player, p2bList, first, second);
            }
        player.waitUntil([] { return wasStamped(note3Hider); }, "the skull slides aside");
        player.settle();
        player.back();
        player.tap(pot6);
        player.tap(note2);

        player.quest(Quest::FinishPuzzle3AndMoveBones);
        player.waitUntil([] { return isAtStart(bone21); }, "the second jaws are aside");
        player.tap(obstacle3Zoom);
        player.clue({.question = "Which studs of the third slab must be joined by lines?",
                     .puzzle = camP3,
                     .shownIn = {camObstacle3, camP3},
                     .answer = "Two rings of four through the middle stud, one on each side of it, and nothing else",
                     .notes = {"t3level6Note1", "t3level6Note2"}});
        player.tap(p3Zoom);
        joinAsTheTablet(player, 2);
        pullTheHandle(player, 2);
        player.back();

        player.quest(Quest::OpenPortalGate);
        player.waitUntil([] { return isAtStart(bone31); }, "the third ribs are aside");
        player.tap(templeOutsideZoom, bonePuzzleZoom, column1MidZoom, column2MidZoom, column3MidZoom);
        // The shut door leads nowhere yet.
        player.tap(templeInsideZoom);
        player.expect(CameraControls::cameraStack.back().reference == camTempleDoor, "the view stays before the door");
        // The door shows the columns as they must stand: the first at its top stop, the second half way, the third at
        // three quarters.
        player.pauseQuest();
        player.tap(note3);
        player.quest(Quest::OpenPortalGate);
        // Along the avenue, each column from the arch before it.
        player.backTo(camBonePuzzle);
        player.clue({.question = "Three columns of whale's backbone each rise and sink in their sockets, to five stops "
                                 "from all the way down to all the way up. How high must each stand to open the temple "
                                 "door?",
                     .puzzle = camMover1,
                     .shownIn = {camTempleDoor},
                     .answer = columnHeights(),
                     .notes = {"t3level6Note3"}});
        const std::array<Element*, 3> toColumn{column1MoveZoom, column2MoveZoom, column3MoveZoom},
            onward{column1MidZoom, column2MidZoom, column3MidZoom};
        for (std::size_t i = 0; i < 3; ++i) {
            player.tap(toColumn[i]);
            const float stop = hotspot4[std::size_t(columnCorrect[i])].position;
            player.slide(columnList[i], stop);
            player.waitUntil([=] { return columnList[i]->current == stop; }, "the column is on its stop");
            player.back();
            player.tap(onward[i]);
        }
        player.waitUntil([] { return wasStamped(templeDoor); }, "the temple door opens");
        player.settle();

        player.quest(Quest::GetKey);
        player.waitUntil([] { return isAtEnd(templeDoor); }, "the temple door is open");
        player.tap(templeInsideZoom);
        player.expectOutOfReach(keyPickup);
        player.tap(explodeBones);
        player.waitUntil([] { return isAtEnd(explode1); }, "the heap is scattered");
        player.tap(keyPickup);

        player.quest(Quest::UseKey);
        player.tap(portalZoom);
        player.use(Items::PortalKey, placeKey);
        player.finish();
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

template <>
void walkThrough<53>(Player& player) {
    Walkthrough53::play(player);
}

} // namespace tolvane
