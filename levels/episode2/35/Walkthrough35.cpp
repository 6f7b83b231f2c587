#include "levels/episode2/35/Level35.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough35 : Level35 {
    /// Joins each pair of a board's buttons, in turn.
    static void join(Player& player, const ElementList& buttons, std::initializer_list<Pair> pairs) {
        for (const Pair& pair : pairs) {
            player.tap(buttons[pair[0]]);
            player.tap(buttons[pair[1]]);
        }
    }

    /// Turns each piece by so many quarter turns, a positive number the way that raises its reading, and waits until
    /// it has settled.
    static void turn(Player& player, const ElementList& pieces, std::initializer_list<int> quarters) {
        int k = 0;
        for (const int quarter : quarters) {
            Element* piece = pieces[k++];
            if (quarter == 0) continue;
            const float wanted = std::fmod(piece->commited + 0.25f * float(quarter) + 1, 1.0f);
            // The pieces turn the way the finger goes round them: a counter-clockwise circle raises the reading.
            player.circle(piece, -0.25f * float(quarter));
            player.waitUntil(
                [piece, wanted] {
                    return closeEnough(piece->commited, wanted, 0.001f) ||
                           closeEnough(std::abs(piece->commited - wanted), 1, 0.001f);
                },
                "the piece has settled");
        }
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        player.tap(noteRock);
        player.tap(note2);

        player.quest(Quest::OpenGateKeyLid);
        player.tap(crossPathZoom, wheelCloseZoom);
        player.circle(wheelLid, 0.95f);
        player.waitUntil([] { return isAtEnd(gateKeyLid); }, "the key's niche is open");
        player.back();

        player.quest(Quest::GetMachete);
        player.tap(crossLeftZoom, crossLeftFowardZoom, item_machete);

        player.quest(Quest::GetKey);
        player.backTo(camCrossPath);
        player.tap(crossRightZoom, cossRightFowardZoom, crossRightFowardRightPuzzleZoom);
        for (int stroke = 0; stroke < 3; ++stroke) player.use(Items::Machete, ivyCutFw);
        player.waitUntil([] { return isAtEnd(ivyCut3_1); }, "the ivy is down");
        player.tap(item_GateKeyPickup);

        player.quest(Quest::OpenLeftTempleDoor);
        player.backTo(camCrossPath);
        player.tap(crossLeftZoom, templeLeftZoom);
        player.slide(templeDoor_LeftHandle, 0.7f);
        player.waitUntil([] { return !isAnimating(templeDoor_Left); }, "the left temple's door is open");
        player.settle();

        player.quest(Quest::SolveLeftPuzzleOne);
        player.tap(templeLeftEnterZoom, templeLeftLeftPuzzleZoom);
        join(player, buttonsLeftList, {{0, 1}, {2, 3}});
        player.settle();

        player.quest(Quest::SolveLeftPuzzleTwo);
        player.back();
        player.tap(templeLeftRightPuzzleZoom);
        join(player, buttonsRightList, {{0, 1}, {2, 3}, {4, 5}});
        player.settle();

        player.quest(Quest::SolveLeftPuzzleThree);
        player.back();
        player.tap(templeLeftMiddlePuzzleZoom);
        join(player, buttonsMiddleList, {{0, 1}, {2, 3}, {5, 6}, {4, 8}, {7, 9}});
        player.waitUntil([] { return templeLeft_Laser->visible; }, "the left beam is lit");

        player.quest(Quest::OpenRightTempleDoor);
        player.backTo(camCrossPath);
        player.tap(crossRightZoom, templeRightZoom);
        player.slide(templeDoor_RightHandle, 0.7f);
        player.waitUntil([] { return !isAnimating(templeDoor_Right); }, "the right temple's door is open");
        player.settle();

        player.quest(Quest::SolveRightPuzzleOne);
        player.tap(templeRightEnter, templeRightLeftPuzzleZoom);
        turn(player, puzzleJigLeftList, {2, 2});
        player.settle();

        player.quest(Quest::SolveRightPuzzleTwo);
        player.back();
        player.tap(templeRightRightPuzzleZoom);
        turn(player, puzzleJigRightList, {0, 1, 0, 2});
        turn(player, puzzleJigRightList, {-1, 0, 0, 0});
        player.settle();

        // The secret: the picture that the casket on the rim wears, turned into the same board.
        player.aside();
        turn(player, puzzleJigRightList, {0, 0, 2, 0});
        turn(player, puzzleJigRightList, {1, 0, 0, 1});
        player.settle();

        player.quest(Quest::SolveRightPuzzleThree);
        player.back();
        player.tap(templeRightMiddlePuzzleZoom);
        turn(player, puzzleJigMiddleList, {1, -1, -1, 2});
        player.waitUntil([] { return templeRight_Laser->visible; }, "the right beam is lit");

        player.aside();
        player.backTo(camCrossPath);
        player.tap(crossLeftZoom, crossLeftFowardZoom, cossLeftFowardLeftPuzzleZoom, note3);

        player.quest(Quest::OpenMiddleDoor);
        player.back();
        player.tap(templeMiddleZoom);
        // A disc turns back as the finger goes right, and wraps round: each is turned away from the screen's edge.
        player.drag(CircleLeft, {(1 - (LeftWindowFrom + LeftWindowTo) / 2) / DiscGain, 0});
        player.drag(CircleRight, {-(RightWindowFrom + RightWindowTo) / 2 / DiscGain, 0});
        player.waitUntil([] { return isAtEnd(templeDoor_Middle); }, "the middle door is open");
        player.settle();

        player.quest(Quest::SolveMiddlePuzzleLeft);
        player.tap(templeMiddleEnterZoom, templeMiddleLeftPuzzleZoom);
        player.circle(valveLeft, 0.97f);
        player.settle();

        player.quest(Quest::SolveMiddlePuzzleRight);
        player.back();
        player.tap(templeMiddleRightPuzzleZoom);
        player.circle(valveRight, 0.97f);
        player.waitUntil([] { return isAtEnd(water); }, "the basin is full");
        player.settle();

        player.quest(Quest::UseKey);
        player.back();
        player.tap(templeMiddleCrossZoom, templeMiddleEndZoom);
        player.use(Items::Key, portalKeyHit);
        player.tap(prednji);
    }
};

} // namespace

template <>
void walkThrough<35>(Player& player) {
    Walkthrough35::play(player);
}

} // namespace tolvane
