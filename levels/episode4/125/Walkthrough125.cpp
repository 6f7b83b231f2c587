#include "levels/episode4/125/Level125.h"
#include "levels/episode4/125/Walkthrough125Temples.h"
#include "tools/player/Player.h"

#include <cmath>
#include <string>

// From the main plateau through the first temple's printer and teleports to the three temples, the freeze ray and the
// portal beyond the lava.
namespace tolvane {
namespace {

struct Walkthrough125 : Level125 {
    /// How far the telescope pans to show a plateau's slab: it looks south, so that its right is the world's west.
    static float panTo(const Element* slab) {
        return (telescopeCameraStartPos.x - slab->gameObject->position().x) / TelescopeReach;
    }

    /// Sets the printer's buttons to a code and prints it: a pressed button leaves its place blank, so the cube takes
    /// the inverse, which opens the same teleport.
    static void print(Player& player, const Code& code) {
        player.setButtons(PrinterButton_List, code);
        player.tap(PrinterButtonPrint);
        player.waitUntil([] { return !isPrinting && closeEnough(PrinterButtonPrint->current, 0); },
                         "the print is done");
    }

    /// At the printer: a cube in, a code pressed into it, and the cube back in the hand.
    static void makeCube(Player& player, Items cube, const Code& code) {
        player.tap(Temple1PrinterZoom);
        player.use(cube, PrinterCubeBase);
        print(player, code);
        player.tap(CubeKeyPlaced);
        player.back();
    }

    /// At the teleport control: the cube into a slot, and through the teleport that it opens.
    static void placeCube(Player& player, Items cube, Element* slot, Element* zoom) {
        player.tap(Temple1TeleCtrlZoom);
        player.use(cube, slot);
        player.tap(zoom);
    }

    /// From the first temple up to the telescope, turned until it shows the slab of a plateau's code, and down again.
    /// The ball pans the telescope against the finger: a drag to the left looks further west.
    static void readCode(Player& player, const Element* slab, const Code& code, std::string_view where) {
        player.tap(Temple1RoofZoom, TelescopeViewerZoom);
        const float way = panTo(slab) - telescopeViewerX;
        const int pulls = int(std::ceil(std::abs(way) / 2));
        for (int pull = 0; pull < pulls; ++pull) player.drag(TelescopeSphere, {-way / float(pulls), 0});
        player.clue({.question = "Which code of nine marks, pressed into a cube, opens the way to the temple " +
                                 std::string(where) + "?",
                     .puzzle = camTemple1Printer,
                     .shownIn = {camTelescopeViewer, camTelescope},
                     .answer = gridAnswer(code, 3) + " (or its opposite)",
                     .notes = {"t4level18Note1"}});
        player.backTo(camTemple1);
    }

    /// A plateau that a printed cube opens: its quest, the slab of its code and the way there, and its temple. The
    /// fields are named, not their elements, which a new start makes anew.
    struct Plateau {
        QuestName quest;
        Element* const* slab;
        const Code& code;
        const char* where;
        Items cube;
        Element* const* slot;
        Element* const* zoom;
        void (*temple)(Player&);
    };
    static inline const Plateau plateaus[3] = {
        {Quest::MountainScan_MakeCube1_PlaceCube1, &TeleportHintT2, cubeCodeCorrect1, "on the plateau to the west",
         Items::Cube1, &TeleCtrl2Target, &Platoe2Zoom, Walkthrough125Temples::temple2},
        {Quest::MakeCube2_PlaceCube2, &TeleportHintT3, cubeCodeCorrect2, "on the plateau straight ahead to the south",
         Items::Cube2, &TeleCtrl3Target, &Platoe3Zoom, Walkthrough125Temples::temple3},
        {Quest::MakeCube3_PlaceCube3, &TeleportHintT4, cubeCodeCorrect3, "on the plateau to the east", Items::Cube3,
         &TeleCtrl4Target, &Platoe4Zoom, Walkthrough125Temples::temple4},
    };

    static void play(Player& player) {
        player.quest(Quest::GetTeleportKey1_PlaceTeleportKey1);
        player.tap(Teleport1KeyPickUp);
        player.tap(FirstTeleportZoom);
        player.use(Items::TeleportKey1, TeleportSwitchTarget);

        player.quest(Quest::GetPickaxe);
        player.tap(TeleportPlatform1Zoom);
        player.tap(QuarryZoom);
        player.tap(PickAxePickUp);

        player.aside();
        player.use(Items::Pickaxe, rockNote2_1);
        player.tap(note2);

        player.quest(Quest::GetCubes);
        player.use(Items::Pickaxe, Ore_1);
        player.tap(CubeBlank1PickUp);
        player.use(Items::Pickaxe, Ore_3);
        player.tap(CubeBlank2PickUp);
        player.use(Items::Pickaxe, Ore_5);
        player.tap(CubeBlank3PickUp);

        player.aside();
        player.back();
        player.tap(rockNote1);
        player.tap(note1);

        for (const Plateau& plateau : plateaus) {
            player.quest(plateau.quest);
            if (&plateau == &plateaus[0])
                player.tap(Temple1Zoom);
            else
                player.backTo(camTemple1);
            readCode(player, *plateau.slab, plateau.code, plateau.where);
            makeCube(player, plateau.cube, plateau.code);
            placeCube(player, plateau.cube, *plateau.slot, *plateau.zoom);
            plateau.temple(player);
        }

        // The four signs over the note door, printed one after another, open it on the note teleport. The printer is
        // across the hall from the teleport control, where the way back from the last plateau comes out.
        player.aside();
        player.backTo(camTemple1TeleCtrl);
        player.tap(Temple1PrinterZoom);
        player.clue({.question = "Which codes, printed one after another, open the door in the temple's back wall?",
                     .puzzle = camTemple1Printer,
                     .shownIn = {camTemple1},
                     .answer = "The four signs over the door, in any order: " + gridAnswer(noteCodeCorrect[0], 3) +
                               "; " + gridAnswer(noteCodeCorrect[1], 3) + "; " + gridAnswer(noteCodeCorrect[2], 3) +
                               "; " + gridAnswer(noteCodeCorrect[3], 3),
                     .notes = {"t4level18Note2"}});
        for (const Code& code : noteCodeCorrect) print(player, code);
        player.backTo(camTemple1);
        player.waitUntil([] { return TeleportNoteZoom->usable; }, "the note teleport has risen");
        player.tap(TeleportNoteZoom);
        player.tap(note3);
        player.back();

        player.quest(Quest::PullLeverFinal);
        player.tap(Temple1RoofZoom, Platoe5TeleporterZoom, VulcanoHutZoom);
        player.slide(FreezeRayLever, 1);
        player.waitUntil([] { return PortalKeyZoom->usable; }, "the lava has frozen");

        player.quest(Quest::GetPortalKey);
        player.back();
        player.tap(VulcanoZoom, PortalKeyZoom, portalKeyPickUp);

        player.quest(Quest::PlacePortalKey);
        player.back();
        player.tap(PortalZoom);
        player.use(Items::PortalKey, portalKeyTarget);
        player.tapMiddle(portal);
    }
};

} // namespace

template <>
void walkThrough<125>(Player& player) {
    Walkthrough125::play(player);
}

} // namespace tolvane
