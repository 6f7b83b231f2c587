/*
 * Plays level 188 by taps, slides and turns, once through its quests and once along the secret
 * way. The steps build on the state that earlier ones left, so they cannot be reordered freely.
 * Between them the walk checks that things are still out of reach before their time and that wrong
 * moves have the right effect. The helpers at the end read the level's own tables for poses, rules
 * and the sequence, so most changes to that data need no change here.
 */
#include "levels/episode6/188/Walkthrough188.h"

#include "engine/scene/Scenes.h"
#include "levels/episode6/188/Level188.h"
#include "tools/player/Player.h"

#include <algorithm>

namespace tolvane {
namespace {

// Derives from the level so that its static functions can use the level's members by their bare
// names; no object of it is made.
struct Walkthrough188 : Level188 {
    static void play(Player& player) {
        player.tap(zoomPortalCross);
        player.expectOutOfReach(zoomTravel0);
        expectRockGuardsNote(player);
        player.backTo(camMain);

        player.quest(Quest::SolvePuzzleI1);
        freePlatform(player);

        player.aside();
        player.back();
        player.expectOutOfReach(zoomI2);
        player.expectOutOfReach(note1);
        player.tap(CrystalNote1, note1);
        player.backTo(camMain);

        player.quest(Quest::TeleportToA);
        player.tap(zoomPortalCross, zoomTravel0);
        player.expectOutOfReach(Travel0Button3);
        travelTo(player, AreaA);
        solveWoods(player);

        player.quest(Quest::TeleportToB);
        player.backTo(camTravel0);
        travelTo(player, AreaB);
        solvePool(player);

        player.quest(Quest::TeleportToStart_SolveControlPuzzle);
        player.backTo(camTravel0);
        travelTo(player, Start);
        player.back();
        player.tap(zoomControl);
        turnFrames(player, {0.25f, 0.75f, 0.5f, 0});

        player.aside();
        player.expect(isAtStart(Travel0SecretButtonLock), "the cycle leaves the secret button locked");
        player.back();
        player.use(Items::NoteRock, RockToss1);
        player.wait(2);
        player.tap(note3);
        player.backTo(camMain);

        player.quest(Quest::SolvePuzzleI2_GetPortalKey);
        player.tap(zoomI1Cross, zoomI2);
        // Each entry is a direction in quarter turns, followed by one push of the button.
        // Neighbouring entries differ by a single quarter, as 0 and 3 also do, and the dial is
        // left alone where it already points the right way.
        for (float quarter : {0, 3, 2, 1, 0, 1, 2, 3}) {
            if (!closeEnough(I2Rotator->current, quarter / 4)) player.turn(I2Rotator, quarter / 4);
            player.tap(I2Button);
        }
        player.tap(PortalKeyPickup);

        player.quest(Quest::PlacePortalKey);
        player.backTo(camMain);
        player.tap(zoomPortalCross, zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }

    static void playSecretWay(Player& player) {
        freePlatform(player);
        player.backTo(camMain);
        player.tap(zoomPortalCross, zoomControl);
        for (const HintPose& pose : hintPoses) {
            // The frames turn one after another, so a pose can be passed on the way to a different
            // one and have its hint stamped already.
            if (wasStamped(ControlSSHintList[pose.hint])) continue;
            turnFrames(player, pose.frames);
            player.expect(wasStamped(ControlSSHintList[pose.hint]), "the pose lights its hint");
        }
        player.back();
        player.tap(zoomTravel0);
        travelTo(player, SecretArea);

        player.tap(zoomSS1, zoomSSLeft, zoomSSTemple0);
        player.expectOutOfReach(zoomSSTemple1);
        player.backTo(camSS1);
        player.tap(zoomSSLaser);
        strike(player, secretSequence[0]);
        // After one right hit the sequence expects entry 1 and still tolerates entry 0, so entry 2
        // has to differ from both for this to count as wrong.
        strike(player, secretSequence[2]);
        player.expect(SSCurrent == 0, "a wrong symbol starts the sequence over");
        for (int step = 0; step < SecretLength; ++step) {
            strike(player, secretSequence[step]);
            player.expect(SSCurrent == step + 1, "the beam passes between the symbols");
        }
        player.back();
        player.tap(zoomSSRight, zoomSSTemple0, zoomSSTemple1);
        player.waitUntil([] { return Scenes::activeName() != "Level188"; }, "the level is left");
    }

    static void expectRockGuardsNote(Player& player) {
        player.lookAt(note3->gameObject->position());
        player.expectOutOfReach(note3);
    }

    static void freePlatform(Player& player) {
        player.tap(zoomI1Cross, zoomI1);
        for (int i = 0; i < 4; ++i) {
            if (i > 0) player.tap(I1Button);
            const float start = I1Obstacles[i].start;
            // Turns the bar to the nearer end of its groove: a start of 0.8 goes on by 0.2 to a
            // full turn, and a start of 0.3 goes back by 0.3 to zero.
            player.circle(I1Rotator, start > 0.5f ? 1 - start : -start);
        }
        player.slide(I1Mover, 1);
    }

    static void travelTo(Player& player, Station station) {
        player.tap(Travel0ButtonList[station]);
        // Both are needed: the station changes hands as a number, while `Travel0` has to be back
        // at its start before the platform can be used again.
        player.waitUntil([&] { return TravelCurrent == station && isAtStart(Travel0); }, "the platform has arrived");
        player.wait(0.2f);
        player.expect((CameraControls::cameraStackLockIndex > 1) == (station != Start),
                      "the platform can be left backwards at the start alone");
    }

    static void solveWoods(Player& player) {
        player.aside();
        player.tap(zoomA1Cross);
        player.expectOutOfReach(zoomA2);
        player.expectOutOfReach(zoomA3);
        player.tap(NoteStonePickUp);
        player.tap(zoomA1, A1Button0, A1Button3);
        player.expect(A1Current == decltype(A1Current){}, "the clear button empties the grid");
        player.backTo(camTravel0);

        player.quest(Quest::SolvePuzzleA1);
        player.tap(zoomA1Cross, zoomA1);
        fillColumns(player, dropGrids[0], {"111", "222", "2"});

        player.quest(Quest::SolvePuzzleA2);
        player.back();
        player.tap(zoomA2);
        fillColumns(player, dropGrids[1], {"211", "211", "211"});

        player.quest(Quest::SolvePuzzleA3);
        player.back();
        player.tap(zoomA3);
        fillColumns(player, dropGrids[2], {"11111", "11", "33311", "22311", "22311"});
    }

    /// Each column is given from its top token down, which is the order of pushing.
    static void fillColumns(Player& player, const DropGrid& grid, std::initializer_list<std::string_view> columns) {
        int column = 0;
        for (std::string_view tokens : columns) {
            // The handle already stands at the first column, so only the later ones need a slide.
            if (column > 0) player.slide(grid.handle, grid.columns[column].position);
            ++column;
            for (char token : tokens) {
                // The digit is the index of the colour's button: '2' is button 2. A button at its
                // end is the colour already chosen and is not tapped again; the front button then
                // pushes the token in.
                if (const Element* colour = grid.buttons[token - '0']; !isAtEnd(colour)) player.tap(colour);
                player.tap(grid.buttons.front());
            }
        }
    }

    static void solvePool(Player& player) {
        player.aside();
        player.tap(zoomB1Cross);
        player.expectOutOfReach(note2);
        player.slide(CliffNote2, 1);
        player.tap(note2, zoomB2Cross);
        player.expectOutOfReach(zoomB2);
        player.expectOutOfReach(zoomB3);
        player.backTo(camTravel0);

        player.quest(Quest::SolvePuzzleB1);
        player.tap(zoomB1Cross, zoomB1);
        lightTarget(player, neighbourPanels[0]);

        player.aside();
        player.back();
        player.tap(zoomB2Cross, zoomB2, B2Button1, B2Button3, B2Button4);
        player.waitUntil([] { return isAtEnd(B2BFrame0); }, "a lamp outside the target is lit");
        player.tap(B2Button9);
        player.waitUntil([] { return isAtStart(B2BFrame0); }, "the reset darkens it");
        player.backTo(camB1Cross);

        player.quest(Quest::SolvePuzzleB2);
        player.tap(zoomB2Cross, zoomB2);
        lightTarget(player, neighbourPanels[1]);

        player.quest(Quest::SolvePuzzleB3);
        player.back();
        player.tap(zoomB3);
        lightTarget(player, neighbourPanels[2]);
    }

    static void lightTarget(Player& player, const NeighbourPanel& panel) {
        for (int frame : panel.target) {
            // Taps the buttons of the rule that belongs to this lamp. Each target frame must have
            // such a rule, because the search's result is followed directly.
            for (int button : std::ranges::find(panel.rules, frame, &NeighbourPanel::Rule::frame)->buttons)
                player.tap(panel.buttons[button]);
            player.waitUntil([&] { return isAtEnd(panel.frames[frame]); }, "the lamp is lit");
        }
    }

    static void turnFrames(Player& player, const float (&values)[4]) {
        for (int frame = 0; frame < 4; ++frame) {
            // The shorter way round, as a signed part of a turn: from 0.9 to 0 it is 0.1 forwards,
            // not 0.9 back.
            const float way = deltaAngle(ControlBFrameList[frame]->current * 360, values[frame] * 360) / 360;
            if (closeEnough(way, 0)) continue;
            // The dial turns the selected frame, so the frame has to be chosen first unless it is
            // selected already.
            if (frame != ControlSelected) player.tap(ControlButtonList[frame]);
            player.circle(ControlRotator, way);
        }
    }

    /// Leaves the last symbol downwards, crosses between two rows, and comes in from the side, so that it strikes no
    /// other.
    static void strike(Player& player, int symbol) {
        const auto place = [](int index) { return MonuSymbolList[index]->gameObject->position(); };
        // Symbols 0 and 1 are neighbours on one monument, 10 apart, so half a row is 5: the height
        // at which the beam passes between two symbols.
        const Vec3 halfRow = Vec3::up * (distance(place(0), place(1)) / 2);
        // A point in the gap between two monuments, level with the symbol. The first monument uses
        // the one after it, and the others the one before.
        const Vec3 beside = lerp(place(symbol), place(symbol < 4 ? symbol + 4 : symbol - 4), 0.5f);
        if (const Element* last = laserBeam->laserHit) {
            const Vec3 below = last->gameObject->position() - halfRow;
            player.aim(below, laserBeam);
            player.aim({beside.x, below.y, beside.z}, laserBeam);
        } else {
            // With no symbol under the beam there is none to leave, so it goes straight into the
            // gap, halfway between the second and third rows.
            player.aim({beside.x, place(1).y + halfRow.y, beside.z}, laserBeam);
        }
        player.aim(beside, laserBeam);
        player.aim(place(symbol), laserBeam);
    }
};

} // namespace

template <>
void walkThrough<188>(Player& player) {
    Walkthrough188::play(player);
}

// Needs a level that nobody has played yet, and not the one that the walk above leaves behind: it
// begins by freeing the platform itself.
void walkSecretWayOf188(Player& player) {
    Walkthrough188::playSecretWay(player);
}

} // namespace tolvane
