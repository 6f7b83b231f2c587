#include "levels/episode4/125/Level125.h"

#include "engine/io/Log.h"
#include "engine/scene/Layers.h"
#include "levels/common/Mechanics.h"

#include <algorithm>
#include <string>
#include <utility>

// The quarry's ore and cubes, the printer that presses codes into them, the teleport control that reads them, and the
// rocks and the door of the notes.
namespace tolvane {
namespace {

/// A button of the printer counts as down past half way; exactly there it is neither down nor up.
bool isDown(const Element* button) {
    return button->current > 0.5f;
}
bool isUp(const Element* button) {
    return button->current < 0.5f;
}

struct Comparison {
    bool equal, inverse;
};
/// Whether the printer's buttons are down where the code has its marks and up elsewhere, or the other way round.
Comparison compareWithNote(const Level125::Code& code) {
    Comparison result{true, true};
    for (std::size_t t = 0; t < code.size(); ++t) {
        const Element* button = Level125::PrinterButton_List[t];
        const bool wantsDown = code[t] == 1;
        result.equal = result.equal && !(wantsDown ? isUp(button) : isDown(button));
        result.inverse = result.inverse && !(wantsDown ? isDown(button) : isUp(button));
    }
    return result;
}

const char* said(bool value) {
    return value ? "True" : "False";
}

} // namespace

const Level125::TeleportSlot Level125::teleportSlots[3] = {
    {TeleCtrl2Target, Teleport2KeyPlaced, CubeCode2_List, Platoe2Zoom, camPlatoe2Teleport, Teleport2},
    {TeleCtrl3Target, Teleport3KeyPlaced, CubeCode3_List, Platoe3Zoom, camPlatoe3Teleport, Teleport3},
    {TeleCtrl4Target, Teleport4KeyPlaced, CubeCode4_List, Platoe4Zoom, camPlatoe4Teleport, Teleport4},
};

const Level125::Destination Level125::destinations[3] = {
    {cubeCodeCorrect1, camPlatoe2, Quest::MountainScan_MakeCube1_PlaceCube1},
    {cubeCodeCorrect2, camPlatoe3, Quest::MakeCube2_PlaceCube2},
    {cubeCodeCorrect3, camPlatoe4, Quest::MakeCube3_PlaceCube3},
};

const Level125::Cube Level125::cubes[3] = {
    {Items::Cube1, cube1Current},
    {Items::Cube2, cube2Current},
    {Items::Cube3, cube3Current},
};

int Level125::destinationOf(const Code& code) {
    for (std::size_t e = 0; e < std::size(destinations); ++e) {
        const Code& wanted = destinations[e].code;
        bool same = true, inverse = true;
        for (std::size_t i = 0; i < code.size(); ++i) {
            same = same && code[i] == wanted[i];
            inverse = inverse && code[i] != wanted[i];
        }
        if (same || inverse) return int(e);
    }
    return -1;
}

Level125::Code Level125::printedCode() {
    Code code{};
    for (std::size_t i = 0; i < code.size(); ++i) code[i] = isUp(PrinterButton_List[i]) ? 1 : 0;
    return code;
}

int Level125::noteCodeShown() {
    for (std::size_t r = 0; r < noteCodeCorrect.size(); ++r) {
        const auto [equal, inverse] = compareWithNote(noteCodeCorrect[r]);
        if (equal || inverse) return int(r);
    }
    return -1;
}

// The three cubes are one object, the cube in the printer: to be taken it is lent, for the moment of the copy, to
// where the cube is seen, showing the marks that the cube carries.
bool Level125::takeCubeShowing(Items item, const Pose& from, std::span<const int> marks, bool hidePrinterCube) {
    SceneObject& printerCube = *CubeKeyPlaced->gameObject;
    const Pose home = printerCube.pose();
    printerCube.setPose(from);
    for (std::size_t i = 0; i < CubeCode_List.size(); ++i) {
        SceneObject& mark = *CubeCode_List[i]->gameObject;
        mark.setActive(marks[i] == 1);
        mark.layer = layerNamed("Item");
    }
    const bool taken = CameraControls::takeItem(item, hidePrinterCube);
    printerCube.setPose(home);
    for (Element* mark : CubeCode_List) {
        mark->gameObject->setActive(mark->visible);
        mark->gameObject->layer = DefaultLayer;
    }
    return taken;
}

// The pickaxe

void Level125::breakOre() {
    if (!usingItem(Items::Pickaxe)) return;
    const std::pair<Element*, Element*> ores[] = {
        {Ore_0, nullptr},          {Ore_1, CubeBlank1PickUp}, {Ore_2, nullptr},
        {Ore_3, CubeBlank2PickUp}, {Ore_4, nullptr},          {Ore_5, CubeBlank3PickUp},
    };
    for (const auto& [ore, cube] : ores) {
        if (!ore->hit) continue;
        ore->visible = false;
        AudioPlayer::play(rockNote1->soundCustom);
        if (cube) cube->usable = true;
    }
}

// A blank cube that finds no room in the hand stays where it lies.
void Level125::takeBlankCube() {
    const std::pair<Element*, Items> blanks[] = {
        {CubeBlank1PickUp, Items::Cube1}, {CubeBlank2PickUp, Items::Cube2}, {CubeBlank3PickUp, Items::Cube3}};
    static constexpr Code blank{};
    for (const auto& entry : blanks) {
        Element* const pickup = entry.first;
        if (!pickup->focused) continue;
        if (!takeCubeShowing(entry.second, pickup->gameObject->pose(), blank, false)) continue;
        const bool othersTaken = std::ranges::all_of(
            blanks, [&](const auto& other) { return other.first == pickup || !other.first->visible; });
        if (othersTaken) solveQuest(Quest::GetCubes);
        pickup->visible = false;
    }
}

// The printer

bool Level125::takeCubeFromPrinter() {
    if (!CubeKeyPlaced->focused) return false;
    for (std::size_t l = 0; l < std::size(cubes); ++l) {
        if (currentPlacedCube != int(l) + 1) continue;
        Code& code = cubes[l].code;
        for (std::size_t i = 0; i < code.size(); ++i) code[i] = CubeCode_List[i]->visible ? 1 : 0;
        takeCubeShowing(cubes[l].item, CubeKeyPlaced->gameObject->pose(), code, true);
        return true;
    }
    return false;
}

void Level125::putCubeIntoPrinter(bool takenFromPrinter) {
    if (!PrinterCubeBase->focused || CubeKeyPlaced->visible || takenFromPrinter) return;
    for (std::size_t l = 0; l < std::size(cubes); ++l) {
        if (!usingItem(cubes[l].item)) continue;
        CameraControls::removeUsedItem();
        currentPlacedCube = int(l) + 1;
        CubeKeyPlaced->visible = true;
        for (std::size_t i = 0; i < CubeCode_List.size(); ++i) CubeCode_List[i]->visible = cubes[l].code[i] == 1;
        return;
    }
}

// The buttons answer only while the print button is up, between prints.
void Level125::pressPrinterButtons() {
    if (!closeEnough(PrinterButtonPrint->current, 0)) return;
    for (Element* button : PrinterButton_List)
        if (button->focused) stampNow(button, isUp(button) ? 5 : -5);
    if (PrinterButtonPrint->focused) {
        stampNow(PrinterButtonPrint, 5);
        CameraControls::showActionCamera(CameraControls::getCurrentCamera(), 3, 0, 0.5f);
    }
}

// The print: the jaw comes down on the cube, holds two seconds and lifts, leaving a mark wherever a button stood up;
// then the print button springs back, and the print is read against the notes' codes.
void Level125::runPrinter() {
    const Element* jaw = PrinterJaw;
    if (!isPrinting && closeEnough(PrinterButtonPrint->current, 1)) {
        isPrinting = true;
        stampAll({PrinterJaw, PrinterPressurePlate, PrinterCubeBase}, 1);
    } else if (isPrinting && closeEnough(jaw->current, 1) && closeEnough(jaw->direction, 1) &&
               LevelTime::time - jaw->stamp > 2) {
        stampAll({PrinterJaw, PrinterPressurePlate, PrinterCubeBase}, -1);
        const Code code = printedCode();
        for (std::size_t i = 0; i < code.size(); ++i) CubeCode_List[i]->visible = code[i] == 1;
    } else if (isPrinting && closeEnough(jaw->current, 0) && closeEnough(jaw->direction, -1)) {
        isPrinting = false;
        stampNow(PrinterButtonPrint, -5);
        evaluateNoteCodes();
    }
}

// The four codes of the notes may be printed in any order, each as it stands or inverted; a print of any other code
// undoes the progress.
void Level125::evaluateNoteCodes() {
    bool matched = false;
    for (std::size_t r = 0; r < noteCodeCorrect.size(); ++r) {
        const auto [equal, inverse] = compareWithNote(noteCodeCorrect[r]);
        if (!equal && !inverse) continue;
        noteCodeSolved[r] = true;
        Log::info(std::to_string(r) + " " + said(inverse) + " " + said(equal));
        matched = true;
    }
    if (!matched) noteCodeSolved = {};
    if (std::ranges::all_of(noteCodeSolved, [](bool solved) { return solved; }) && !wasStamped(TeleportNoteDoor)) {
        CameraControls::showActionCamera(camTeleportNoteCinema, 2, 0.5f, 0.5f);
        stampNow(TeleportNoteDoor, 1, 1);
        stampNow(TeleportNote1, 1, 1.5f);
    }
}

void Level125::openNoteTeleport() {
    const bool open = wasStamped(TeleportNoteDoor);
    SceneObject* effect = teleportParticle6;
    const bool lit = open && LevelTime::time - TeleportNoteDoor->stamp > 2;
    if (effect && effect->active() != lit) effect->setActive(lit);
    TeleportNoteZoom->usable = open;
}

// The notes' rocks: the first rolls aside at a touch; the pickaxe breaks the others, and only the last hides a note.
void Level125::breakNoteRocks() {
    if (rockNote1->focused && !wasStamped(rockNote1)) {
        stampNow(rockNote1, 2);
        note1->usable = true;
    }
    if (!usingItem(Items::Pickaxe)) return;
    if (rockNote2_0->focused) {
        AudioPlayer::play(rockNote2_2->soundCustom);
        rockNote2_0->visible = false;
    } else if (rockNote2_1->focused) {
        AudioPlayer::play(rockNote2_2->soundCustom);
        rockNote2_1->visible = false;
        note2->usable = true;
    }
}

// The teleport control

void Level125::putCubeIntoSlot() {
    for (std::size_t l = 0; l < std::size(cubes); ++l) {
        if (!usingItem(cubes[l].item)) continue;
        for (std::size_t m = 0; m < std::size(teleportSlots); ++m) {
            const TeleportSlot& slot = teleportSlots[m];
            if (!slot.target->focused || slot.cube->visible) continue;
            CameraControls::removeUsedItem();
            slot.cube->visible = true;
            placedCubeIndex[m] = int(l);
            const Code& code = cubes[l].code;
            for (std::size_t d = 0; d < code.size(); ++d) slot.marks[d]->visible = code[d] == 1;
            const int e = destinationOf(code);
            if (e >= 0 && std::ranges::find(teleportTarget, destinations[e].camera) == teleportTarget.end()) {
                slot.cube->usable = false;
                stampNow(slot.cube, 1);
                slot.zoom->usable = true;
                solveQuest(destinations[e].quest);
                slot.teleport->usable = true;
                teleportTarget[m] = destinations[e].camera;
                keepTeleportEffectsLit();
            }
            return;
        }
    }
}

// A cube that opened nothing comes back into the hand as it went in; with no room there it stays in its slot.
void Level125::takeCubeFromSlot() {
    for (std::size_t m = 0; m < std::size(teleportSlots); ++m) {
        const TeleportSlot& slot = teleportSlots[m];
        const int l = placedCubeIndex[m];
        if (!slot.cube->focused || l < 0) continue;
        Code marks{};
        for (std::size_t i = 0; i < marks.size(); ++i) marks[i] = slot.marks[i]->visible ? 1 : 0;
        if (takeCubeShowing(cubes[l].item, slot.cube->gameObject->pose(), marks, false)) slot.cube->visible = false;
    }
}

// A restored hand holds copies of the printer's cube as it stood when the game was saved; each is given the marks of
// its own cube's code.
void Level125::showCubesInHand() {
    if (!std::exchange(cubesInHandStale, false)) return;
    for (const auto& held : CameraControls::inventory) {
        if (!held || !held->gameObject) continue;
        const auto cube = std::ranges::find_if(cubes, [&](const Cube& c) { return int(c.item) == held->itemId; });
        if (cube == std::end(cubes)) continue;
        held->gameObject->visit([&](SceneObject& part) {
            for (std::size_t i = 0; i < CubeCode_List.size(); ++i)
                if (part.name == CubeCode_List[i]->gameObject->name) part.setActive(cube->code[i] == 1);
        });
    }
}

} // namespace tolvane
