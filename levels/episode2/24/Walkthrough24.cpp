#include "levels/episode2/24/Level24.h"
#include "tools/player/Player.h"

#include <cmath>
#include <iterator>
#include <string>

namespace tolvane {
namespace {

struct Walkthrough24 : Level24 {
    static Element* cube(Items item) { return item_cubeList[std::size_t(item)]; }

    /// Lays the cube in hand against one face of a cube of the grid, by a tap in the middle of that face.
    static void lay(Player& player, Items item, Items against, Vec3 side) {
        // A selection is not kept when the program closes: selecting the cube and laying it is one gesture.
        player.asOneGesture("lay a cube", [&] {
            player.select(int(item));
            const Element* target = cube(against);
            player.tapOn(target, target->gameObject->position() + 0.5f * CubePitch * side);
        });
    }
    /// Sets the cube in hand on the floor holder of the cell [0][row][column].
    static void floor(Player& player, Items item, int row, int column) {
        player.use(item, lastPuzzlePlacerHolderList[std::size_t(row * Size + column)]);
    }
    static void take(Player& player, std::initializer_list<Items> items) {
        for (Items item : items) player.tap(cube(item));
    }
    static void expectFigure(Player& player, const Pattern& pattern, std::string_view what) {
        player.expect(matches(pattern), what);
    }

    /// A figure of the grid, layer by layer from the floor, each as seen from above with the court's view at the
    /// bottom: X for a cube and . for none. The court's view looks south over the grid, so that its first row lies
    /// nearest, and its columns, which run east, go from right to left.
    static std::string figureAnswer(const Pattern& pattern, int ways) {
        static constexpr const char* layers[] = {"on the plinths", "one up", "two up"};
        std::string words;
        for (int layer = 0; layer < Size; ++layer) {
            words += std::string(layer == 0 ? "" : "\n") + layers[layer] + ":";
            for (int row = Size - 1; row >= 0; --row) {
                words += " ";
                for (int column = Size - 1; column >= 0; --column)
                    words += hasCube(pattern, layer, row, column) ? "X" : ".";
            }
        }
        if (ways > 1) words += "\n(or the same figure moved or turned about: " + std::to_string(ways) + " ways in all)";
        return words;
    }
    static constexpr std::string_view FigureQuestion =
        "Cubes are set on the nine plinths of the court, three by three, and on one another. Draw, layer by layer "
        "from the plinths up and each as seen from above with the court's view at the bottom, the figure that ";
    static std::string figureQuestion(std::string_view what) { return std::string(FigureQuestion) + std::string(what); }

    /// The stones of a pillar in a solved face, each as the way its notch points.
    static std::string notchesUp(const std::vector<int>& stops) {
        std::string words;
        for (std::size_t k = 0; k < stops.size(); ++k)
            words += (k == 0 ? "" : ", ") + std::string(stops[k] % 4 == 0 ? "up" : "not up");
        return "from the left: " + words + ", each notch at the jade dot above its stone";
    }
    static constexpr std::string_view PillarQuestion =
        "The serpent's face has four stones, each with a notch, and buttons under them that each turn two stones. "
        "Where must each stone's notch point?";

    /// The step at which each serpent's head must stand, as the stele counts them from the water.
    static std::string heightsAnswer() {
        std::string words;
        for (std::size_t k = 0; k < lastSnakePuzzleSolution.size(); ++k)
            words += (k == 0 ? "serpent " : ", serpent ") + std::to_string(k + 1) + " on step " +
                     std::to_string(std::lround(lastSnakePuzzleSolution[k] * 5)) + " of 5";
        return words + " (step 0 down in the water)";
    }

    static void pressInTurn(Player& player, std::initializer_list<Element*> buttons) {
        for (Element* button : buttons) {
            player.tap(button);
            player.waitUntil([button] { return !isAnimating(button); }, "the button has come to rest");
        }
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note2);

        player.quest(Quest::RotatorPuzzle1);
        player.tap(firstPuzzleZoom);
        player.clue({.question = PillarQuestion,
                     .puzzle = camPuzzle1,
                     .shownIn = {camPuzzle1},
                     .answer = notchesUp(rotator1Solutions[0]),
                     .notes = {"t2level13Note2"}});
        pressInTurn(player, {puzzle1Button6, puzzle1Button2, puzzle1Button2});
        player.waitUntil([] { return !isQuestOpen(Quest::RotatorPuzzle1); }, "the first pillar is solved");
        player.settle();
        player.back();

        player.quest(Quest::RotatorPuzzle2);
        player.tap(secondPuzzleZoom);
        player.clue({.question = PillarQuestion,
                     .puzzle = camPuzzle2,
                     .shownIn = {camPuzzle2},
                     .answer = notchesUp(rotator2Solutions[0]),
                     .notes = {"t2level13Note2"}});
        pressInTurn(player, {puzzle2Button4, puzzle2Button3, puzzle2Button3});
        player.waitUntil([] { return !isQuestOpen(Quest::RotatorPuzzle2); }, "the second pillar is solved");
        player.settle();
        player.back();

        player.quest(Quest::RotatorPuzzle3);
        player.tap(thirdPuzzleZoom);
        player.clue({.question = PillarQuestion,
                     .puzzle = camPuzzle3,
                     .shownIn = {camPuzzle3},
                     .answer = notchesUp(rotator3Solutions[0]),
                     .notes = {"t2level13Note2"}});
        pressInTurn(player, {puzzle3Button11, puzzle3Button2, puzzle3Button2});
        player.waitUntil([] { return isAtEnd(Riser); }, "the riser is up");
        player.settle();
        player.back();

        // The serpents' heights are cut beside the temple's gate: the first down in the water, the second one step
        // up, the third four and the last at the top. Each stands one step up when the riser comes.
        player.quest(Quest::GetPortalKey);
        player.tap(fourthPuzzleZoom);
        player.clue({.question =
                         "The riser's buttons raise and lower the four serpents, each numbered by its dots, a "
                         "step at a time. On which step must each serpent's head stand to open the key's doors?",
                     .puzzle = camFourthPuzzle,
                     .shownIn = {camMain, camTempleFront},
                     .answer = heightsAnswer(),
                     .notes = {"t2level13Note3"}});
        player.tap(lock2);
        pressInTurn(player, {lastPuzzleButton8});
        player.tap(lock1);
        pressInTurn(player, {lastPuzzleButton4, lastPuzzleButton4, lastPuzzleButton4});
        player.tap(lock3);
        pressInTurn(player, {lastPuzzleButton4});
        player.waitUntil([] { return isAtEnd(rdoor1); }, "the key's doors have parted");
        player.tap(item_PortalKey);
        player.back();

        player.quest(Quest::TakeCubesInLeftTemple);
        player.tap(hint2Zoom, item_cube7);
        player.pauseQuest();
        player.aside();
        player.tap(note1);
        player.quest(Quest::TakeCubesInLeftTemple);
        player.tap(hint2RightZoom, item_cube8, hint2RightBackZoom);
        player.backTo(camMain);

        player.quest(Quest::TakeCubesInRightTemple);
        player.tap(hint1Zoom, item_cube6);
        player.back();

        // The cross of the right shrine's altar, across the middle row. Its left arm is held out from a stack at
        // the back, which is then taken down again. The key takes a slot, so the hand holds five cubes.
        player.quest(Quest::GetCrossPuzzleCube);
        player.clue({.question = figureQuestion("opens the right shrine's casket."),
                     .puzzle = camMain,
                     .shownIn = {camHint1},
                     .answer = figureAnswer(correctCross[0], int(std::size(correctCross))),
                     .notes = {"t2level13Note1"}});
        take(player, {Items::Cube2, Items::Cube1, Items::Cube3});
        player.expect(elementsOnExtra[0] == cube(Items::Cube3), "with a full hand a cube is set aside");
        floor(player, Items::Cube1, 2, 0);
        lay(player, Items::Cube2, Items::Cube1, Vec3::up);
        lay(player, Items::Cube6, Items::Cube2, Vec3::forward);
        take(player, {Items::Cube2, Items::Cube1});
        floor(player, Items::Cube1, 1, 1);
        lay(player, Items::Cube2, Items::Cube1, Vec3::up);
        lay(player, Items::Cube7, Items::Cube2, Vec3::up);
        lay(player, Items::Cube8, Items::Cube2, Vec3::right);
        expectFigure(player, correctCross[0], "the cross stands in the grid");
        player.waitUntil([] { return isAtEnd(rightDoorCube2); }, "the right casket is open");
        player.tap(templeZoom, templeInsideZoom, rightCenterZoom, item_cube5);
        player.backTo(camMain);

        // The mesh of the left shrine's front, turned a quarter: built up from the back of the middle column.
        player.quest(Quest::GetWeirdPuzzleCube);
        player.clue({.question = figureQuestion("opens the left shrine's casket."),
                     .puzzle = camMain,
                     .shownIn = {camHint2, camHint2Behind},
                     .answer = figureAnswer(correctMesh[0], int(std::size(correctMesh))),
                     .notes = {"t2level13Note1"}});
        take(player, {Items::Cube7, Items::Cube8, Items::Cube6, Items::Cube2, Items::Cube1});
        floor(player, Items::Cube2, 2, 1);
        lay(player, Items::Cube5, Items::Cube2, Vec3::up);
        lay(player, Items::Cube6, Items::Cube5, Vec3::up);
        lay(player, Items::Cube7, Items::Cube6, Vec3::right);
        lay(player, Items::Cube8, Items::Cube5, Vec3::forward);
        take(player, {Items::Cube3});
        lay(player, Items::Cube3, Items::Cube8, Vec3::forward);
        take(player, {Items::Cube1});
        lay(player, Items::Cube1, Items::Cube3, Vec3::up);
        expectFigure(player, correctMesh[1], "the mesh stands in the grid");
        player.waitUntil([] { return isAtEnd(leftDoorCube1); }, "the left casket is open");
        player.tap(templeZoom, templeInsideZoom, leftCenterZoom, item_cube4);
        player.waitUntil([] { return isAtEnd(hider1); }, "the slabs over the portal's door have risen");
        player.backTo(camMain);

        // The secret figure on the lid in the right shrine: four corners on the floor, three over them, one on top.
        player.aside();
        player.clue({.question = figureQuestion("opens the lid under the right shrine's altar."),
                     .puzzle = camMain,
                     .shownIn = {camHint1},
                     .answer = figureAnswer(correctSecret[0], int(std::size(correctSecret))),
                     .notes = {"t2level13Note3"}});
        take(player,
             {Items::Cube1, Items::Cube3, Items::Cube8, Items::Cube7, Items::Cube6, Items::Cube5, Items::Cube2});
        floor(player, Items::Cube4, 2, 0);
        floor(player, Items::Cube1, 2, 2);
        lay(player, Items::Cube3, Items::Cube1, Vec3::up);
        floor(player, Items::Cube8, 0, 0);
        floor(player, Items::Cube7, 0, 2);
        take(player, {Items::Cube6});
        lay(player, Items::Cube6, Items::Cube8, Vec3::up);
        take(player, {Items::Cube5});
        lay(player, Items::Cube5, Items::Cube7, Vec3::up);
        take(player, {Items::Cube2});
        lay(player, Items::Cube2, Items::Cube5, Vec3::up);
        player.waitUntil([] { return isAtEnd(note3Lid); }, "the lid in the right shrine is open");
        player.tap(hint1Zoom, note3);
        player.back();

        // The last figure, shown behind the slabs over the portal's door.
        player.quest(Quest::OpenFinalDoor);
        player.clue({.question = figureQuestion("sinks the portal's door."),
                     .puzzle = camMain,
                     .shownIn = {camTempleInside},
                     .answer = figureAnswer(correctEnd, 1)});
        take(player,
             {Items::Cube2, Items::Cube5, Items::Cube6, Items::Cube8, Items::Cube3, Items::Cube1, Items::Cube7});
        floor(player, Items::Cube2, 2, 1);
        lay(player, Items::Cube5, Items::Cube4, Vec3::up);
        lay(player, Items::Cube6, Items::Cube5, Vec3::up);
        lay(player, Items::Cube8, Items::Cube6, Vec3::forward);
        floor(player, Items::Cube3, 1, 1);
        take(player, {Items::Cube1});
        lay(player, Items::Cube1, Items::Cube3, Vec3::up);
        take(player, {Items::Cube7});
        floor(player, Items::Cube7, 0, 2);
        expectFigure(player, correctEnd, "the last figure stands in the grid");
        player.waitUntil([] { return isAtEnd(portalDoor); }, "the portal's door has sunk");

        player.quest(Quest::UsePortalKey);
        player.tap(templeZoom, templeInsideZoom, portalDoorZoom, portalZoom);
        player.use(Items::PortalKey, portalKeyHit);
        player.tap(prednji);
    }
};

} // namespace

template <>
void walkThrough<24>(Player& player) {
    Walkthrough24::play(player);
}

} // namespace tolvane
