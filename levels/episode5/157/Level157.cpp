/*
 * Sets up a level of many linked puzzles and passes the events of play on to them. A tap or a drag
 * mostly starts a movement or changes an array such as A2PuzzleCurrent; onUpdate then finds a
 * puzzle solved and opens what follows by making a zoom or a pickup usable. The stamp on a door or
 * a lock records that its step is done, which keeps a solved puzzle from being acted on again at
 * the next update.
 */
#include "levels/episode5/157/Level157.h"

#include "core/SaveBlock.h"
#include "levels/common/LagoonTiles.h"
#include "levels/common/Mechanics.h"
#include "levels/common/Sounds.h"
#include "shell/save/PlayerSave.h"

#include <numeric>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view.
constexpr float Near = 50, Far = 70;

} // namespace

// Returned by value, so init, onUpdate and onTap each work on an object of their own; whatever
// must last from one call to the next cannot rest in it.
PortalEnding Level157::portalEnding() {
    return PortalEnding::lagoonOf<Level157>();
}

// A reference into the player's save, so a caller can read the byte and write it in place. It is
// no part of the state that initState resets, and PlayerSave::current must be set before arrange
// reads it.
std::uint8_t& Level157::secretTileByte() {
    return PlayerSave::current->customEpisodeData[std::size_t(LagoonTiles::T5_CUSTOM_DATA_TILE_2)];
}

// initLevel comes first because the steps after it reach the scene through the pointers it binds.
// initState then resets the puzzles' arrays, and arrange sets what can be seen, tapped and turned
// at the start.
void Level157::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camMain, camAcross, camIcross, camPortalRoom, camI4cross}, CameraType::LookX50);
    camBcross->cameraType = CameraType::LookX100;
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    // The portal stays dark until its key is in; its light waits under its energy.
    portalEnding().init();
    initSounds();

    initState();
    arrange();
}

// Arrays such as A2PuzzleCurrent and I2PuzzleCurrent are static and would keep what an earlier
// play left in them, so they are filled anew at each start.
void Level157::initState() {
    hotspots1 = regularHotspots(1);
    hotspots4 = regularHotspots(4);
    hotspots5 = regularHotspots(5);
    swap.reset();
    // The index is a tile and the value the cell it stands on. After the iota below, tile 3 stands
    // on cell 3, and so on up to Cells - 1.
    A2PuzzleCurrent.resize(Cells);
    A3PuzzleCurrent.resize(Cells);
    std::iota(A2PuzzleCurrent.begin(), A2PuzzleCurrent.end(), 0);
    std::iota(A3PuzzleCurrent.begin(), A3PuzzleCurrent.end(), 0);
    I1PuzzlePhase0 = I1PuzzlePhase1 = I1PuzzlePhase2 = 0;
    // Here the index is a tile and the value a slot, counted through all three discs: with four
    // slots to a disc, slot 5 belongs to disc 1, since 5 / 4 is 1.
    I2PuzzleCurrent.assign(std::begin(I2PuzzleStart), std::end(I2PuzzleStart));
    I3ResetTime = 0;
    B1PuzzleCurrentPos = {0, 2, 4};
    B2PuzzleCurrentPos = {0, 3, 6, 9};
    B3PuzzleCurrentPos = {0, 4, 7, 10};
    // As many entries as the position lists above have: three for B1, four each for B2 and B3.
    B1PuzzleCurrentRot.assign(3, 0);
    B2PuzzleCurrentRot.assign(4, 0);
    B3PuzzleCurrentRot.assign(4, 0);

    initTemple();
}

void Level157::arrange() {
    // The ways that the story opens, one by one.
    setUsable({zoomI1, zoomTikkiHouse, zoomRamp, zoomAcross, zoomA2, zoomA3, zoomPlanks, zoomIcross, zoomShaft,
               zoomPortalRoom, zoomBcross, zoomChests},
              false);
    // The three placed keys must start hidden, because placeKeys takes all three being visible as
    // the sign that the board is full and sets the lever free.
    setVisible({PortalKeyPlaced, CannonballPlaced, key0Placed, key1Placed, key2Placed, key3Placed, valvePlaced,
                PortalKeyTilePlaced},
               false);
    // Each pickup waits for its puzzle: updateI2 frees the valve, the third drop panel key0, the
    // doors of the key panels key1 to key3, and the raised chest lid the portal key.
    setUsable({PortalKeyPickup, CannonballPickup, key0PickUp, key1Pickup, key2Pickup, key3Pickup, valvePickup,
               PortalKeyTilePickup},
              false);
    // The lever can be pulled only between the third key's placing and the moment it passes 0.9,
    // when updateCounterweight takes it out of use again.
    setUsable({boatForward, boatBackward, Lever}, false);

    setHighlight(I1HighlightList, -0.8f);
    for (const ElementList* buttons : {&A1ButtonList, &A2ButtonList, &A3ButtonList}) setHighlight(*buttons, 1);
    for (const ElementList* cells : {&A1HighlightList, &A2HighlightList, &A3HighlightList})
        setHighlight(*cells, TileShade);
    setHighlight({A1Reset, A2Reset, A3Reset, I2Button, I3Button, boatForward, boatBackward}, 1);
    setHighlight({A2Tile03, A3Tile06, A3Tile09}, TileShade);

    // The discs can go round without an end, which is why I2StopOf reduces the stop it finds
    // modulo I2Stops.
    setAxis({I2Disc0, I2Disc1, I2Disc2, I3ValveTarget}, Vec3::up, RepeatMode::Repeat);
    setHighlight(I3HighlightList, -0.9f);
    setAxis(I4RotatorList, Vec3::forward, RepeatMode::Repeat);
    for (std::size_t i = 0; i < I4RotatorList.size(); ++i) stateSet(I4RotatorList[i], I4RotatorStart[i], true);

    for (const ElementList* tiles : {&B1TileList, &B2TileList, &B3TileList}) setHighlight(*tiles, TileShade);
    setHighlight({B1Left, B1Right, B1Rotate, B2Left, B2Right, B2Rotate, B3Left, B3Right, B3Rotate}, 1);
    for (const ElementList* buttons : {&buttonB1_List, &buttonB2_List, &buttonB3_List}) setHighlight(*buttons, 1);

    setUsable({note2, note3, PortalKeyTileTarget, SStile1}, false);
    // The secret tile lies in its chest only until some play has taken it.
    SStile1->visible = secretTileByte() == 0;
}

void Level157::initSounds() {
    // Given only an effect, a part is heard whole up to 50 and is gone by 70. A second argument
    // replaces the 50 alone.
    const auto once = [](const SoundEffect& effect, float nearby = Near) { return soundOnce(effect, nearby, Far); };
    Portal->soundLoop = loopingSound(AudioLib::portalAmbience, Near, Far);
    PortalEnergy->soundActivate = once(AudioLib::portalOpen);
    note2Rock->soundActivate = once(AudioLib::rockDragShort);
    // The house is heard setting off from anywhere on the shore.
    TikiHouse_0->soundSlide = soundOnce(AudioLib::dragXL, Near, Everywhere);
    DoorI1->soundSlide = once(AudioLib::dragM);
    for (Element* paddle : I1PaddleList) paddle->soundSlide = once(AudioLib::rotS);
    I1Handle->soundSlide = once(AudioLib::dragS);
    I1Slider->soundSlide = once(AudioLib::dragM);
    // Both leaves of a slab door are stamped together, so only the right one carries the sound;
    // with one on each it would play twice. I2Lock0 speaks for I2Lock1 in the same way.
    for (Element* slab : {PuzzleSlabDoorRA2, PuzzleSlabDoorRA3}) slab->soundSlide = once(AudioLib::dragM, Everywhere);
    Key0Lock->soundSlide = once(AudioLib::dragS);
    CannonballPlaced->soundSlide = once(AudioLib::cannonBallRoll);
    CannonHatch->soundSlide = once(AudioLib::rotS);
    CannonLeverPlaced->soundSlide = once(AudioLib::dragS);
    boatPanel->soundSlide = once(AudioLib::dragS);
    Boat->soundSlide = once(AudioLib::waterLoop);
    I2Lock0->soundSlide = once(AudioLib::dragM);
    I3ValveTarget->soundSlide = once(AudioLib::dragS);
    CannonballPickup->soundSlide = once(AudioLib::cannonBallRoll);
    I4Tile->soundSlide = once(AudioLib::dragS);
    for (Element* heavy : {DoorB1, DoorB2, DoorB3, PuzzleSlabB1, PuzzleSlabB2, PuzzleSlabB3, PuzzleSlabB1Hint,
                           PuzzleSlabB2Hint, PuzzleSlabB3Hint})
        heavy->soundSlide = once(AudioLib::dragM, Everywhere);
    leverBaseKeys->soundSlide = once(AudioLib::dragS);
    LeverBaseAnimated->soundSlide = once(AudioLib::dragM);
    // One sound for the whole counterweight: the ropes, platforms and locks are all stamped at the
    // same moment.
    platformL->soundSlide = once(AudioLib::rotL, Everywhere);
    PkeyChestTop->soundSlide = once(AudioLib::dragS);
    note3Door->soundSlide = once(AudioLib::dragM);
    for (Element* wood : {plank0_0debris, plank0_1debris, plank0_2debris, plank1_0debris, plank1_1debris,
                          plank1_2debris, plank2_0debris, plank2_1debris, rampLog0, rampLog2})
        wood->soundActivate = once(AudioLib::woodPartDrop);
    for (Element* pressed : {A1Reset, A2Reset, A3Reset, A2Tile03, A3Tile06, A3Tile09})
        pressed->soundActivate = once(AudioLib::press);
    CannonProjectile->soundActivate = once(AudioLib::cannonFire, Everywhere);
    for (Element* button : {boatForward, boatBackward, I2Button, I3Button})
        button->soundActivate = once(AudioLib::press);
    TikiHouseDoor0->soundActivate = once(AudioLib::cannonHit, Everywhere);
    for (Element* button : {B1Left, B1Right, B1Rotate, B2Left, B2Right, B2Rotate, B3Left, B3Right, B3Rotate})
        button->soundActivate = once(AudioLib::press);
    // Each blow of the hammer is heard in full wherever the player stands.
    ramp->soundCustom = once(AudioLib::crowbar, 100000);
    waterfallDoor->soundLoop = loopingSound(AudioLib::waterfallLoop, 10, 150);
    for (const ElementList* turning : {&I2DiscList, &I4RotatorList})
        for (Element* part : *turning) part->soundSlide = once(AudioLib::rotS);
    for (const ElementList* pressed : {&A1ButtonList, &A2ButtonList, &A3ButtonList, &buttonB1_List, &buttonB2_List,
                                       &buttonB3_List, &B1TileList, &B2TileList, &B3TileList})
        for (Element* button : *pressed) button->soundActivate = once(AudioLib::press);
    SSchest0->soundActivate = once(AudioLib::crowbar);

    // Each pair names the view left and the view entered. The first has none to leave, since
    // camMain is where the level begins.
    const auto steps = &CameraPairSound::steps;
    initMovementSounds({
        steps(nullptr, camMain, AudioLib::sandW),          steps(camMain, camHammer, AudioLib::sandW),
        steps(camMain, camI1Door, AudioLib::sandW),        steps(camI1Door, camI1, AudioLib::woodW),
        steps(camMain, camTikkiHouse, AudioLib::sandW),    steps(camTikkiHouse, camRamp, AudioLib::sandW),
        steps(camRamp, camAcross, AudioLib::sandW),        steps(camAcross, camA2, AudioLib::sandW),
        steps(camAcross, camA1, AudioLib::sandW),          steps(camAcross, camA3, AudioLib::sandW),
        steps(camAcross, camCannonCross, AudioLib::sandW), steps(camCannonCross, camCannon, AudioLib::sandW),
        steps(camCannonCross, camBoat, AudioLib::sandW),   steps(camBoat, camPlanks, AudioLib::sandW),
        steps(camPlanks, camIcross, AudioLib::woodW),      steps(camIcross, camI2, AudioLib::woodW),
        steps(camIcross, camI3, AudioLib::woodW),          steps(camIcross, camShaft, AudioLib::woodW),
        steps(camShaft, camPortalRoom, AudioLib::woodW),   steps(camPortalRoom, camPortal, AudioLib::sandW),
        steps(camPortalRoom, camI4cross, AudioLib::sandW), steps(camI4cross, camI4, AudioLib::sandW),
        steps(camI4cross, camBcross, AudioLib::sandW),     steps(camBcross, camB1Door, AudioLib::sandW),
        steps(camB1Door, camB1, AudioLib::sandW),          steps(camBcross, camB2Door, AudioLib::sandW),
        steps(camB2Door, camB2, AudioLib::sandW),          steps(camBcross, camB3Door, AudioLib::sandW),
        steps(camB3Door, camB3, AudioLib::sandW),          steps(camBcross, camChestsCross, AudioLib::sandW),
        steps(camChestsCross, camChests, AudioLib::woodW), steps(camPortal, camThroughPortal, AudioLib::sandW),
    });
}

// Every event runs the shore's steps and the temple's in one order, which the machines rely on: the valve's turn
// reaches the page's door in the same drag, and the tiles' exchange moves before any board is judged.

void Level157::onDrag(InteractionEventType type) {
    // Every handler gets every drag and decides for itself whether it is meant: dragI2, for one,
    // turns only the disc in focus, and nothing once I2Lock0 is stamped.
    dragI1(type);
    dragI2(type);
    note3OnValveTurn(dragValve(type));
    dragCannonLever(type);
    dragI4(type);
    dragCounterweight(type);
}

void Level157::onUpdate() {
    swap.update();
    updateI1();
    // Judged here and not at the tap, because a light dropped at speed 4 needs a quarter of a
    // second to reach 1, and a cell counts as lit only when it is close to 1.
    updateDropPanels();
    updateBoat();
    // Tiles are posed from their slots at each update, so they ride along with a turning disc, and
    // the button has only to change the slot numbers.
    updateI2();
    updateI3();
    updateCannon();
    updateI4();
    // The ropes' lengths are worked out from their progress each time: halfway, the left is scaled
    // to 0.65 and the right to 3.5.
    updateCounterweight();
    updateBPuzzles();
    updateKeyPanels();
    updateClimbDown();
    // The light of a portal whose key is in shows again after a restore.
    portalEnding().update();
    updateSecretTile();
}

// No handler ends the tap for those after it, so each must check its own target and whether its
// puzzle is still open.
void Level157::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    takeItems();
    useItems();
    tapDropPanels();
    tapBoat();
    tapI2Button();
    tapI3Button();
    tapBPuzzles();
    tapKeyPanels();
    tapNote2();
    takeSecretTile();
}

void Level157::fields(SaveBlock& block) {
    // One swap serves both panels with stoppers, so it is given the tiles of both, the same lists
    // that tapDropPanels hands it.
    swap.fields(block, {A2TileList, A3TileList});
    // Holds as a permutation because the array starts as 0 to Cells - 1 and an exchange only
    // trades two entries; code that put two tiles on one cell would break this.
    block.permutation(A2PuzzleCurrent);
    block.permutation(A3PuzzleCurrent);
    templeFields(block);
    cameraLockField(block);
}

} // namespace tolvane
