/*
 * Plays level 152 from the first note to the portal by tapping, sliding and using items through a
 * Player, in one fixed sequence. The play function sets the order: at each puzzle it names the
 * quest, zooms in, states the clue with its answer, and then solves the panel through setShards,
 * layOut or direct slides. For shards and pie pieces the answer text is built from the level's own
 * solution tables, while the tile answers are written by hand. Many steps depend on earlier ones,
 * since items gathered on the way are used later and several zooms wait for a door or panel to
 * finish moving.
 */
#include "levels/episode5/152/Level152.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tolvane {
namespace {

/// Where a shard or a piece lies on its hexagon, as the hands of a clock would point at it, clockwise from the top
/// right.
constexpr const char* clock[] = {"one", "three", "five", "seven", "nine", "eleven"};

// Deriving from Level152 lets these functions name the level's elements and tables unqualified.
// They are all static, so no object is needed, and whatever level members they name must be static
// too.
struct Walkthrough152 : Level152 {
    /// Chooses each base of a shard panel in turn and sets its shards by the buttons, as the figure shows them.
    static void setShards(Player& player, ShardPanel (*panel)(), std::span<const int> pattern) {
        // This copy supplies only the number of bases. Everything that changes during play is read
        // through a fresh call of panel(), because the selected base held in an old copy could be
        // out of date.
        const ShardPanel shown = panel();
        for (int b = 0; b < int(shown.bases.size()); ++b) {
            if (panel().selectedBase() != b) player.tap(panel().bases[std::size_t(b)]);
            // The buttons are shared by all bases, so a tap made before the choice has taken
            // effect could move a shard of the previous base.
            player.waitUntil([panel, b] { return panel().selectedBase() == b; }, "the base is chosen");
            player.wait(0.2f);
            for (int g = 0; g < ShardsPerBase; ++g) {
                // Shards are numbered through all bases in one run. With six to a base, button 2
                // of base 1 moves shard 6 * 1 + 2 = 8, and that is the number looked up in the
                // pattern.
                const int shard = ShardsPerBase * b + g;
                const bool wanted = std::ranges::find(pattern, shard) != pattern.end();
                // A button raises a lowered shard and lowers a raised one, so a shard that already
                // stands right must be left alone. Anything above 0.5 counts as up, which also
                // lets the wait below end before the movement is quite complete.
                if ((panel().shards[std::size_t(shard)]->current > 0.5f) == wanted) continue;
                player.tap(panel().buttons[std::size_t(g)]);
                player.waitUntil(
                    [panel, shard, wanted] { return (panel().shards[std::size_t(shard)]->current > 0.5f) == wanted; },
                    "the shard has moved");
            }
        }
    }

    // Turns a shard pattern into words, with the same numbering as setShards. The pattern lists
    // the shards that stand up, in any order, since each is searched for. The closing words also
    // offer the complement, though setShards enters only the pattern itself.
    static std::string shardAnswer(std::span<const int> pattern, int bases, int columns) {
        std::string answer = "Up, base by base from the top left, reading along each row: ";
        for (int b = 0; b < bases; ++b) {
            answer += b == 0 ? "" : "; ";
            // Bases are named by row and column, both counted from one. With three columns, base 4
            // gives 4 / 3 + 1 = 2 and 4 % 3 + 1 = 2, so it reads "base 2-2".
            answer += "base " + std::to_string(b / columns + 1) + "-" + std::to_string(b % columns + 1) + " at ";
            bool first = true;
            for (int k = 0; k < ShardsPerBase; ++k) {
                if (std::ranges::find(pattern, ShardsPerBase * b + k) == pattern.end()) continue;
                answer += std::string(first ? "" : ", ") + clock[k];
                first = false;
            }
            // The flag is still set only if no shard of this base was in the pattern.
            if (first) answer += "none";
        }
        return answer + " o'clock (or exactly the others)";
    }

    // Here the pattern holds a state for each piece, not a list of piece numbers as for the
    // shards. It needs at least twelve entries: 0 to 5 for the upper hexagon and 6 to 11 for the
    // lower, with 1 meaning out.
    static std::string pieceAnswer(std::span<const int> pattern) {
        // Maps a piece's place within its hexagon to an index into clock, one step behind. Piece 0
        // gives clock[5], "eleven"; piece 9 is 9 % 6 = 3 in the lower hexagon and gives clock[2],
        // "five".
        constexpr int sideOfWay[] = {5, 0, 1, 2, 3, 4};
        std::string upper, lower;
        for (int p = 0; p < 12; ++p) {
            if (pattern[std::size_t(p)] != 1) continue;
            std::string& list = p < 6 ? upper : lower;
            list += std::string(list.empty() ? "" : ", ") + clock[sideOfWay[p % 6]];
        }
        return "Out: the upper hexagon's pieces at " + upper + " o'clock and the lower one's at " + lower +
               " o'clock; all others in";
    }

    /// Trades tiles in swap mode until each stands on its slot of the layout, and turns them in rotate mode.
    static void layOut(Player& player, TilePanel (*panel)(), std::span<const int> slots, std::span<const int> turns) {
        const TilePanel shown = panel();
        if (!shown.inSwapMode()) player.tap(shown.mode);
        player.waitUntil([panel] { return panel().mode->current == 1; }, "the panel is in swap mode");
        player.swapTiles(shown.tiles, shown.slots, slots);
        // The mode button is tapped only once no exchange is running, so that the turning starts
        // from tiles that have reached their slots.
        player.waitUntil([] { return !swap.isExchanging(); }, "the last tiles are home");
        player.tap(shown.mode);
        player.waitUntil([panel] { return panel().mode->current == 0; }, "the panel is in rotate mode");
        // Each tile is tapped until its rotation matches, with the panel read anew before every
        // tap. Once the panel is marked solved no more taps follow, even if a later tile differs
        // from the table, because another accepted arrangement may have been reached. Tiles marked
        // AnyRotation are skipped.
        for (std::size_t i = 0; i < turns.size(); ++i) {
            if (turns[i] == AnyRotation) continue;
            while (panel().rotations[i] != turns[i] && !panel().isSolvedMarked()) player.tap(panel().tiles[i]);
        }
    }

    static void play(Player& player) {
        player.aside();
        player.tap(PottedPlant2);
        player.tap(note1);
        player.tap(SpadePickUp);
        player.use(Items::Spade, PottedPlant2Dirt);
        player.tap(note3);

        player.quest(Quest::SolvePuzzleB1);
        player.tap(zoomLeft, zoomTikiGround, zoomB1);
        player.clue({.question = "Which shards of the two bases must stand up? A tap on a base chooses it, and the six "
                                 "buttons raise and lower its shards.",
                     .puzzle = camB1,
                     .shownIn = {camB1},
                     .answer = shardAnswer(B1PuzzleCorrect, 2, 2),
                     .notes = {"t5level12Note1"}});
        setShards(player, panelB1, B1PuzzleCorrect);

        player.quest(Quest::SolvePuzzleB2);
        player.back();
        player.waitUntil([] { return isAtEnd(Brko2); }, "the second panel has risen");
        player.tap(zoomB2);
        player.clue({.question = "Which shards of the four bases must stand up?",
                     .puzzle = camB2,
                     .shownIn = {camB2},
                     .answer = shardAnswer(B2PuzzleCorrect1, 4, 2),
                     .notes = {"t5level12Note1"}});
        setShards(player, panelB2, B2PuzzleCorrect1);

        player.quest(Quest::SolvePuzzleB3_GetEyePart2);
        player.back();
        player.waitUntil([] { return isAtEnd(Brko3); }, "the third panel has risen");
        player.tap(zoomB3);
        player.clue({.question = "Which shards of the six bases must stand up?",
                     .puzzle = camB3,
                     .shownIn = {camB3},
                     .answer = shardAnswer(B3PuzzleCorrect, 6, 3),
                     .notes = {"t5level12Note1"}});
        setShards(player, panelB3, B3PuzzleCorrect);
        // The eye lies behind the buttons, so it can be picked up only after the solved panel has
        // moved them away.
        player.waitUntil([] { return B3HexButtonBase->current >= 1; }, "the buttons have slid aside from the eye");
        player.tap(EyePickUp2);

        player.quest(Quest::SolvePuzzleI1);
        player.back(2);
        player.tap(zoomTikiHouse, zoomTiki1);
        player.clue({.question = "Which pie pieces must stand out? Each piece takes its reflection below the water "
                                 "line along.",
                     .puzzle = camTiki1,
                     .shownIn = {camTiki1},
                     .answer = pieceAnswer(I1PuzzleCorrect),
                     .notes = {"t5level12Note3"}});
        // Two slides are enough, because each piece brings its reflection along. The piece numbers
        // are written out here and not read from I1PuzzleCorrect, so a change to that table must
        // be carried over by hand.
        for (const int p : {3, 5}) player.slide(I1Pie_List[std::size_t(p)], 1);

        player.quest(Quest::SolvePuzzleI2);
        player.back();
        player.waitUntil([] { return isAtEnd(Door2); }, "the door is open");
        player.tap(zoomTiki2);
        player.clue({.question = "Which pie pieces must stand out? Here only the upper pieces take their reflections "
                                 "along.",
                     .puzzle = camTiki2,
                     .shownIn = {camTiki2},
                     .answer = pieceAnswer(I2PuzzleCorrect),
                     .notes = {"t5level12Note3"}});
        // The order matters: upper pieces 1 and 2 come first because they drag their reflections
        // with them, and would disturb lower pieces already set. The lower ones are then set
        // singly, with piece 9 pushed back in to 0.
        for (const auto& [p, value] : {std::pair{1, 1.0f}, {2, 1.0f}, {9, 0.0f}, {7, 1.0f}, {10, 1.0f}, {11, 1.0f}}) {
            Element* piece = I2Pie_List[std::size_t(p)];
            const float settled = value;
            player.slide(piece, settled);
            // Each piece must come to rest before the next is moved. The exact comparison needs
            // the piece to end on precisely 0 or 1.
            player.waitUntil([piece, settled] { return piece->current == settled; }, "the piece has settled");
        }

        player.quest(Quest::SolvePuzzleA1);
        player.back();
        player.waitUntil([] { return isAtEnd(Door3); }, "the door is open");
        player.tap(zoomTiki3, zoomA1);
        player.clue({.question = "How must the three tiles stand to show the relief above them? The round button "
                                 "switches between turning a tile and trading two.",
                     .puzzle = camA1,
                     .shownIn = {camA1},
                     .answer = "As the relief: the tile with three spokes at the upper left, the two narrow forks "
                               "at the upper right and at the bottom, each turned so that its spokes point as the "
                               "relief's do",
                     .notes = {"t5level12Note3"}});
        // The layout and its rotations are taken with the same index, since the turns belong to
        // that one arrangement. Mixing indices would turn the tiles for a different layout.
        layOut(player, panelA1, A1PuzzleCorrect[1], A1PuzzleCorrectRot[1]);

        player.quest(Quest::SolvePuzzleA2);
        player.back();
        player.tap(zoomA2);
        player.clue({.question = "How must the six tiles of the ring stand to show the relief above them?",
                     .puzzle = camA2,
                     .shownIn = {camA2},
                     .answer = "As the relief, each picture on its place in the ring and its spokes "
                               "pointing as there; the two wide forks may trade places, each turned to the other's "
                               "spokes",
                     .notes = {"t5level12Note3"}});
        layOut(player, panelA2, A2PuzzleCorrect[1], A2PuzzleCorrectRot[1]);

        player.quest(Quest::SolvePuzzleA3_GetEyePart1);
        player.back();
        player.tap(zoomA3);
        player.clue({.question = "How must the nine tiles stand to show the relief above them?",
                     .puzzle = camA3,
                     .shownIn = {camA3},
                     .answer = "As the relief, each picture on its place with its spokes pointing as there; the ring "
                               "and the star fit however they are turned",
                     .notes = {"t5level12Note3"}});
        layOut(player, panelA3, A3PuzzleCorrect[0], A3PuzzleCorrectRot[0]);
        player.back();
        player.tap(EyePickUp1);

        player.quest(Quest::GetSpade_DigMapPieces_PutMapPieces);
        player.backTo(camMain);
        player.tap(zoomRight, zoomDigBeach, zoomDigSite);
        // The spade taken from beside the plant at the start is used again here. These three heaps
        // are dug before the two map pieces are picked up, and both pieces then go onto the
        // pedestal.
        for (Element* heap : {DigHeap_5, DigHeap_4, DigHeap_1}) player.use(Items::Spade, heap);
        player.tap(Map1PickUp);
        player.tap(Map2PickUp);
        player.back();
        player.tap(zoomDigMap);
        player.use(Items::Map2, Pedastal);
        player.use(Items::Map1, Pedastal);

        player.quest(Quest::DigPortalKey_GetPortalKey);
        player.clue({.question = "Which of the six heaps hides the portal's key?",
                     .puzzle = camDigSite,
                     .shownIn = {camDigMap},
                     .answer = "The near row's left heap, marked with the cross",
                     .notes = {"t5level12Note2"}});
        player.back();
        player.tap(zoomDigSite);
        player.use(Items::Spade, DigHeap_0);
        player.tap(PortalKeyPickUp);

        player.aside();
        player.back(2);
        player.tap(zoomTikiShock);
        player.tap(Note2Target);
        player.tap(Note2Target);
        player.tap(note2);

        player.quest(Quest::PutEyeParts_PlacePortalKey);
        // Needs both eye parts: the second came from the third shard panel and the first from the
        // nine-tile panel. The portal is approached only after the head has finished turning.
        player.use(Items::Eye1, EyeBallTarget_L);
        player.use(Items::Eye2, EyeBallTarget_R);
        player.waitUntil([] { return isAtEnd(TikiShock); }, "the head has turned");
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

// Ties the walkthrough to level number 152. The struct sits in an unnamed namespace, so other
// source files can reach it only through this specialization.
template <>
void walkThrough<152>(Player& player) {
    Walkthrough152::play(player);
}

} // namespace tolvane
