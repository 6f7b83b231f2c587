#include "levels/episode4/125/Level125.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "levels/common/Mechanics.h"
#include "shell/ingame/InGameUI.h"

#include <algorithm>

namespace tolvane {
namespace {

using islands::Far, islands::Near;
/// Locks, doors and stairs are heard across a whole plateau, the rocks of the notes further still.
constexpr float PlateauFar = 1000;
/// Printer buttons glow as they go down; temple 3's tiles darken as they rise; temple 4's switches glow when on.
constexpr float ButtonHighlight = 0.8f, TileHighlight = -0.8f, SwitchHighlight = 1.3f;

/// The views at which a teleport arrives, and those from which one leaves.
bool isArrival(const Element* camera) {
    return camera == Level125::camPlatoe1 || camera == Level125::camPlatoe2 || camera == Level125::camPlatoe3 ||
           camera == Level125::camPlatoe4 || camera == Level125::camPlatoe5 || camera == Level125::camNotePlatoe;
}
bool isDeparture(const Element* camera) {
    return camera == Level125::cam1TeleportPuzzle || camera == Level125::camTemple1TeleCtrl ||
           camera == Level125::camTemple1Roof || camera == Level125::camTemple1;
}

/// Anywhere below the root, active or not.
SceneObject* findBelow(SceneObject* root, std::string_view name) {
    if (!root) return nullptr;
    SceneObject* found = nullptr;
    root->visit([&](SceneObject& at) {
        if (!found && at.name == name) found = &at;
    });
    return found;
}

void copySettings(const engine::Camera& from, engine::Camera& to) {
    to.background = from.background;
    to.backgroundColor = from.backgroundColor;
    to.layers = from.layers;
    to.fieldOfView = from.fieldOfView;
    to.farPlane = from.farPlane;
    to.nearPlane = from.nearPlane;
    to.order = from.order;
    to.targetTexture = from.targetTexture;
}

void switchOn(SceneObject* effect, bool on) {
    if (effect && effect->active() != on) effect->setActive(on);
}

/// The frozen lava: a dark crust that barely moves.
void freeze(SceneObject* lava) {
    Renderer* renderer = lava ? lava->get<Renderer>() : nullptr;
    if (!renderer) return;
    Material& material = renderer->ownMaterial();
    material.setColor("_TintColor", {47.0f / 255, 8.0f / 255, 0, 132.0f / 255});
    material.setFloat("_SpeedX", -0.2f);
}

} // namespace

const Level125::Lever Level125::levers[4] = {
    {Laser1Lever, Laser1, camT2LaserCinema, Quest::PullLever1},
    {Laser2Lever, Laser2, camT3LaserCinema, Quest::PullLever2},
    {Laser3Lever, Laser3, camT4LaserCinema, Quest::PullLever3},
    {FreezeRayLever, FreezeRayLaser, camVulcanoHutCinema, Quest::PullLeverFinal},
};

void Level125::init() {
    initLevel();
    initQuests(quests, quests);
    camTemple1->cameraType = CameraType::LookX150;
    setCameraType({camPlatoe1, camTemple2, camTemple3, camTemple4, camTemple1Roof}, CameraType::LookX50);
    camTemple1TeleCtrl->cameraType = CameraType::LookX100;
    camTelescope->cameraType = CameraType::LookCraneFree2;
    camTelescope->cameraCrane = camTelescopeCrane;
    camTelescope->cameraMinX = camTelescope->cameraMinY = -180;
    camTelescope->cameraMaxX = camTelescope->cameraMaxY = 180;
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    initState();
    ending.init();
    arrange();
    initSounds();
    initEffects();
    initTelescope();
    setupTemple4PuzzlesTime = LevelTime::time;
}

void Level125::initState() {
    ending = PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal,
                                   Items::PortalKey);
    ending.effect = "PortalParticlesT4Level125";
    hotspots1 = regularHotspots(1);
    cube1Current = cube2Current = cube3Current = {};
    currentPlacedCube = 0;
    placedCubeIndex = {-1, -1, -1};
    teleportTarget = {};
    isPrinting = false;
    noteCodeSolved = {};
    telescopeViewerX = telescopeViewerY = 0;
    temple2current1 = temple2current2 = temple2current3 = {};
    squareSwap1 = squareSwap2 = squareSwapCamera = nullptr;
    // The exchange's two places are saved with it, so a fresh start must not keep those of the last play.
    squareSwapDestPos1 = squareSwapDestPos2 = {};
    squareSwapTime = 0;
    for (std::size_t i = 0; i < temple3current1.size(); ++i) temple3current1[i] = int(i);
    for (std::size_t i = 0; i < temple3current2.size(); ++i) temple3current2[i] = temple3current3[i] = int(i);
    setupTemple4PuzzlesTime = -1;
    teleportTime = 0;
    teleportBacktrack = false;
    teleportBacktrackCamera = nullptr;
    cubesInHandStale = false;
    temple4StartFromClock = false;
}

void Level125::arrange() {
    setVisible({Teleport1KeyPlaced, Teleport2KeyPlaced, Teleport3KeyPlaced, Teleport4KeyPlaced, CubeKeyPlaced}, false);
    setVisible(CubeCode_List, false);
    setUsable({CubeBlank1PickUp, CubeBlank2PickUp, CubeBlank3PickUp}, false);
    setUsable({TeleportPlatform1Zoom, Platoe2Zoom, Platoe3Zoom, Platoe4Zoom, T2CtrlZoom, T3CtrlZoom, T4CtrlZoom,
               PortalZoom, PortalKeyZoom, T2Puzzle2Zoom, T2Puzzle3Zoom, T3Puzzle2Zoom, T3Puzzle3Zoom, T4Puzzle2Zoom,
               T4Puzzle3Zoom},
              false);
    setUsable(TeleportList, false);
    setUsable({TeleportT5, Teleport5}, true);
    setUsable({note1, note2}, false);

    setHighlight(PrinterButton_List, ButtonHighlight);
    PrinterButtonPrint->animateMaterialTo = ButtonHighlight;
    for (const SwitchPanel& panel : switchPanels) setHighlight(panel.switches, SwitchHighlight);
    for (const TileBoard& board : tileBoards)
        for (std::size_t t = 0; t < board.tiles.size(); ++t)
            if (board.classes[t] > 0) board.tiles[t]->animateMaterialTo = TileHighlight;
    for (const PrismGrid& grid : prismGrids) setAxis(grid.prisms, Vec3::forward, RepeatMode::Repeat);

    for (Element* beam : {laserBeam1, laserBeam2, laserBeam3, FreezeRayBeam}) beam->laserMaxLength = 10000;
    FreezeRayBeam->visible = false;
    // The key slides into its socket a third of the way, and no further.
    Teleport1KeyPlaced->max = 0.35f;
}

void Level125::initSounds() {
    for (Element* teleport : TeleportList) teleport->soundLoop = loopingSound(AudioLib::portalAmbience, Near, Far);
    for (Element* teleport : TeleportTList) teleport->soundLoop = loopingSound(AudioLib::portalAmbience, Near, Far);
    for (Element* slot : {Teleport1KeyPlaced, Teleport2KeyPlaced, Teleport3KeyPlaced, Teleport4KeyPlaced})
        slot->soundSlide = loopingSound(AudioLib::stoneSlideInOut, Near, Far);
    TelescopeSphere->soundSlide = loopingSound(AudioLib::hugeStoneSlide, Near, Far);

    setActivateSound(PrinterButton_List, AudioLib::stoneClick);
    setActivateSound(PrinterButtonPrint, AudioLib::stoneClick);
    PrinterJaw->soundSlide = soundOnce(AudioLib::earthquake, Near, Far);
    TeleportNoteDoor->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, PlateauFar);
    TeleportNote1->soundSlide = loopingSound(AudioLib::stoneSlide, Near, PlateauFar);
    rockNote2_2->soundCustom = soundOnce(AudioLib::crowbar, Near, PlateauFar);
    rockNote1->soundCustom = soundOnce(AudioLib::crowbar, Near, Everywhere);
    rockNote1->soundActivate = soundOnce(AudioLib::rockDragShort, Near, Everywhere);

    for (const PrismGrid& grid : prismGrids) setSlideSound(grid.prisms, AudioLib::stoneSlide);
    for (const TileBoard& board : tileBoards) setActivateSound(board.tiles, AudioLib::stoneClickShort);
    for (const SwitchPanel& panel : switchPanels) setActivateSound(panel.switches, AudioLib::stoneClick);
    for (Element* lock : {T2Puzzle2Lock, T2Puzzle3Lock, T3Puzzle2Lock, T3Puzzle3Lock, T4Puzzle2Lock, T4Puzzle3Lock})
        lock->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Everywhere);
    for (ElementList* stairs : {&Temple2Stairs_List, &Temple3Stairs_List, &Temple4Stairs_List})
        setSlideSound(*stairs, AudioLib::stoneSlide);

    FreezeRayLever->soundActivate = soundOnce(AudioLib::lever, Near, Far);
    for (const Lever& lever : levers) {
        lever.handle->soundSlide = soundOnce(AudioLib::rockSlide_04_T3, Near, Far);
        lever.laser->soundSlide = soundOnce(AudioLib::earthquake, Near, PlateauFar);
    }

    using S = CameraPairSound;
    const auto ground = [](Element* from, Element* to) { return S::steps(from, to, AudioLib::footstepsGround); };
    const auto stone = [](Element* from, Element* to) { return S::steps(from, to, AudioLib::footstepsStone); };
    const auto ice = [](Element* from, Element* to) { return S::steps(from, to, AudioLib::iceFootsteps); };
    initMovementSounds({
        ground(nullptr, camMain),
        ground(camMain, cam1TeleportPuzzle),
        ground(camPlatoe1, camQuarry),
        ground(camPlatoe1, camTemple1),
        stone(camTemple1, camTemple1Printer),
        stone(camTemple1, camTemple1TeleCtrl),
        stone(camTemple1, camTemple1Roof),
        stone(camTemple1Roof, camTelescopeViewer),
        ground(camPlatoe5, camVulcano),
        ice(camVulcano, camPortal),
        ice(camVulcano, camPortalKey),
        ground(camPlatoe5, camVulcanoHut),
        stone(camPlatoe2, camTemple2),
        stone(camTemple2, camT2Puzzle1),
        stone(camTemple2, camT2Puzzle2),
        stone(camTemple2, camT2Puzzle3),
        stone(camT2Puzzle3, camT2Ctrl),
        stone(camPlatoe3, camTemple3),
        stone(camTemple3, camT3Puzzle1),
        stone(camTemple3, camT3Puzzle2),
        stone(camTemple3, camT3Puzzle3),
        stone(camT3Puzzle3, camT3Ctrl),
        stone(camPlatoe4, camTemple4),
        stone(camTemple4, camT4Puzzle1),
        stone(camTemple4, camT4Puzzle2),
        stone(camTemple4, camT4Puzzle3),
        stone(camT4Puzzle3, camT4Ctrl),
    });
}

void Level125::initEffects() {
    const auto found = [](std::string_view name) { return Ref<SceneObject>(SceneObject::find(name)); };
    teleportParticle1 = found("TeleportParticles1");
    teleportParticle2 = found("TeleportParticles2");
    teleportParticle3 = found("TeleportParticles3");
    teleportParticle4 = found("TeleportParticles4");
    teleportParticle6 = found("TeleportParticles6");
    teleportParticle2Pair = found("TeleportParticles2Pair");
    teleportParticle3Pair = found("TeleportParticles3Pair");
    teleportParticle4Pair = found("TeleportParticles4Pair");
    for (SceneObject* effect : {teleportParticle1.get(), teleportParticle2.get(), teleportParticle3.get(),
                                teleportParticle4.get(), teleportParticle6.get(), teleportParticle2Pair.get(),
                                teleportParticle3Pair.get(), teleportParticle4Pair.get()})
        switchOn(effect, false);
}

// The telescope on the roof is a camera of the scene drawing into the viewer's picture; the level carries it on its
// own element, which the sphere's drags then pan over the landscape, in the game and in the hints' copy alike.
void Level125::initTelescope() {
    SceneObject* viewer = SceneObject::find("TelescopeViewerCamera");
    engine::Camera* viewerCamera = viewer ? viewer->get<engine::Camera>() : nullptr;
    if (!viewerCamera) return;
    telescopeCameraStartPos = viewer->position();
    SceneObject& carrier = *camTelescope->gameObject;
    carrier.setRotation(viewer->rotation());
    engine::Camera& telescope = carrier.add<engine::Camera>();
    copySettings(*viewerCamera, telescope);
    viewerCamera->setEnabled(false);
    telescopeCamera = &telescope;
    SceneObject* picture = SceneObject::find("TelescopePicture");
    telescopeViewer = picture ? picture->get<engine::Renderer>() : nullptr;
    runTelescopeWhileSeen();
    if (SceneObject* copy = findBelow(CameraControls::hiddenClone, "camTelescope")) {
        engine::Camera& camera = copy->add<engine::Camera>();
        copy->setRotation(viewer->rotation());
        copySettings(*viewerCamera, camera);
    }
}

// Drawing the telescope's picture costs about as much as drawing the screen, so its camera stops whenever the roof's
// viewer is out of the player's sight; the picture it last drew stays on the viewer.
void Level125::runTelescopeWhileSeen() {
    engine::Camera* telescope = telescopeCamera.get();
    const engine::Renderer* viewer = telescopeViewer.get();
    if (!telescope || !viewer || !CameraControls::mainCamera) return;
    const bool seen = viewer->isSeenBy(*CameraControls::mainCamera);
    if (telescope->enabled() != seen) telescope->setEnabled(seen);
}

// Events

void Level125::onTap() {
    followZooms(zooms);
    followPlateauTeleports();
    takeItems();
    takeBlankCube();
    takeCubeFromSlot();
    const bool takenFromPrinter = takeCubeFromPrinter();
    ending.placeKey(Quest::PlacePortalKey);
    placeTeleportKey();
    breakOre();
    putCubeIntoPrinter(takenFromPrinter);
    putCubeIntoSlot();
    tapPrisms();
    tapTiles();
    pressSwitches();
    pressPrinterButtons();
    startFadeOnTeleport();
    breakNoteRocks();
}

void Level125::onDrag(InteractionEventType type) {
    dragTelescope();
    dragLevers(type);
}

void Level125::onUpdate() {
    if (portal->focused) ending.leave();
    ending.update();
    showCubesInHand();
    fadeTeleport();
    watchBacktrack();
    humRoofTeleporter();
    updateLevers();
    freezeLava();
    updatePrismGrids();
    animateTileSwap();
    checkTileBoards();
    checkSwitchPanels();
    setTemple4StartStates();
    runPrinter();
    openNoteTeleport();
    growLasers();
    keepTeleportEffectsLit();
    runTelescopeWhileSeen();
}

// Getting around

void Level125::takeItems() {
    pickUp(portalKeyPickUp, Items::PortalKey, Quest::GetPortalKey);
    pickUp(Teleport1KeyPickUp, Items::TeleportKey1);
    pickUp(PickAxePickUp, Items::Pickaxe, Quest::GetPickaxe);
}

void Level125::placeTeleportKey() {
    if (!itemUsedOn(Items::TeleportKey1, TeleportSwitchTarget)) return;
    CameraControls::removeUsedItem();
    stampNow(Teleport1KeyPlaced, 1);
    Teleport1KeyPlaced->visible = true;
    TeleportPlatform1Zoom->usable = true;
    solveQuest(Quest::GetTeleportKey1_PlaceTeleportKey1);
    switchOn(teleportParticle1, true);
    setUsable({Teleport0, Teleport1}, true);
}

// A plateau teleport leads where the cube in its slot sends it; until a cube opens it, it leads nowhere.
void Level125::followPlateauTeleports() {
    for (std::size_t m = 0; m < std::size(teleportSlots); ++m) {
        const TeleportSlot& slot = teleportSlots[m];
        if (slot.zoom->focused && teleportTarget[m]) CameraControls::pushCamera(teleportTarget[m], slot.via, Leap);
    }
}

void Level125::startFadeOnTeleport() {
    for (const Element* zoom :
         {TeleportPlatform1Zoom, Platoe2Zoom, Platoe3Zoom, Platoe4Zoom, Platoe5TeleporterZoom, TeleportNoteZoom})
        if (zoom->focused) teleportTime = LevelTime::time;
}

// The screen goes black in a fifth of a second, stays so while the view leaps, and clears by 2.3 s.
void Level125::fadeTeleport() {
    if (teleportTime == 0) return;
    Image* overlay = InGameUI::screenOverlay;
    const float d = LevelTime::time - teleportTime;
    float alpha = 1;
    if (d < 1) alpha = clamp01(5 * d);
    if (d > 1.3f) alpha = clamp01(1 - (d - 1.3f));
    if (overlay) {
        overlay->object().setActive(true);
        overlay->color = overlay->color.withAlpha(alpha);
    }
    if (d > 4) {
        if (overlay) overlay->object().setActive(false);
        teleportTime = 0;
    }
}

// Going back from a plateau through its teleport is as dark as coming; walking from the first plateau into its temple
// is no teleport.
void Level125::watchBacktrack() {
    Element* camera = CameraControls::getCurrentCamera();
    if (isArrival(camera)) {
        teleportBacktrack = true;
        teleportBacktrackCamera = camera;
        return;
    }
    if (teleportBacktrack && isDeparture(camera)) teleportTime = LevelTime::time;
    teleportBacktrack = false;
    if (teleportBacktrackCamera == camPlatoe1 && camera == camTemple1) teleportTime = 0;
}

// The roof's teleporter hums only for the one who stands by it.
void Level125::humRoofTeleporter() {
    if (!Teleport5->soundLoop || !Teleport5->soundLoop->source) return;
    const bool onRoof = CameraControls::getCurrentCamera() == camTemple1Roof;
    Teleport5->soundLoop->source->mute = !onRoof || !CameraControls::isBackButtonActive();
}

void Level125::dragTelescope() {
    if (!TelescopeSphere->focused) return;
    const Vec3 change = CameraControls::differenceFrame;
    telescopeViewerX = std::clamp(telescopeViewerX + change.x, TelescopeMinX, TelescopeMaxX);
    telescopeViewerY = std::clamp(telescopeViewerY + change.y, TelescopeMinY, TelescopeMaxY);
    SceneObject& sphere = *TelescopeSphere->gameObject;
    sphere.setRotation(Quat::euler(change.y * 10, change.x * 10, 0) * sphere.rotation());
    SceneObject& carrier = *camTelescope->gameObject;
    carrier.setPosition(telescopeCameraStartPos +
                        carrier.rotation() * (Vec3{telescopeViewerX, telescopeViewerY, 0} * TelescopeReach));
}

// The lasers and the freeze ray

void Level125::dragLevers(InteractionEventType type) {
    for (const Lever& lever : levers)
        if (lever.handle->focused)
            stateOffset(lever.handle, CameraControls::difference.y * LeverGain, type == InteractionEventType::DragEnd);
}

// Let go, a lever settles up or down; pulled past half way, it fires its laser once.
void Level125::updateLevers() {
    const auto settle = [](const Lever& lever) {
        if (!lever.handle->focused)
            moveTowardsHotspot(lever.handle, pickHotspot(lever.handle, hotspots1), LevelTime::deltaTime * 0.5f);
        if (lever.handle->current <= 0.5f || wasStamped(lever.laser)) return;
        solveQuest(lever.quest);
        stampNow(lever.laser, 1, 1);
        CameraControls::showActionCamera(lever.closeUp, 1.5f, 0.5f, 0.5f);
    };
    for (LeverName which : {Lever1, Lever2, Lever3}) settle(levers[which]);
    if (wasStamped(Laser1) && wasStamped(Laser2) && wasStamped(Laser3)) FreezeRayBeam->visible = true;
    settle(levers[FreezeRay]);
}

void Level125::freezeLava() {
    if (!wasStamped(FreezeRayLaser) || !FreezeRayBeam->visible) return;
    freeze(LavaPlane->gameObject);
    freeze(findBelow(CameraControls::hiddenClone, "LavaPlane"));
    setUsable({PortalZoom, PortalKeyZoom}, true);
}

// The second and third lasers swell as they charge, and sink into their temples as their beams set off.
void Level125::growLasers() {
    for (const auto& [laser, beam] : {std::pair{Laser2, laserBeam2}, std::pair{Laser3, laserBeam3}}) {
        laser->gameObject->setLocalScale(lerp(Vec3::one, Vec3::one * 1.25f, laser->current));
        if (!wasStamped(laser) || LevelTime::time - laser->stamp <= 3 || wasStamped(beam)) continue;
        stampNow(beam, 1);
        laser->gameObject->setPosition(laser->gameObject->position() + Vec3{0, -5, 0});
    }
}

// The teleports' effects are no elements, so they follow what lit them: the first teleport's key, and the plateaus
// that the slots opened.
void Level125::keepTeleportEffectsLit() {
    switchOn(teleportParticle1, wasStamped(Teleport1KeyPlaced));
    const std::array<SceneObject*, 3> slotEffects{teleportParticle2, teleportParticle3, teleportParticle4};
    const std::array<SceneObject*, 3> destinationEffects{teleportParticle2Pair, teleportParticle3Pair,
                                                         teleportParticle4Pair};
    for (std::size_t m = 0; m < 3; ++m) {
        switchOn(slotEffects[m], teleportTarget[m] != nullptr);
        switchOn(destinationEffects[m],
                 std::ranges::find(teleportTarget, destinations[m].camera) != teleportTarget.end());
    }
}

// The save

void Level125::fields(SaveBlock& block) {
    // A save of the time before the level kept its own state holds no block: the level goes on from its start's state,
    // but for the panels of temple 4, whose first states the restored clock tells to have been set or not.
    if (block.version() == 0) {
        temple4StartFromClock = true;
        return;
    }
    for (const Cube& cube : cubes) block.ranged(cube.code, 0, 1);
    block.ranged(currentPlacedCube, 0, 3);
    block.ranged(placedCubeIndex, -1, 2);
    for (Element*& target : teleportTarget) elementAmong(block, target, {{camPlatoe2, camPlatoe3, camPlatoe4}});
    for (std::size_t m = 0; m < teleportTarget.size(); ++m)
        for (std::size_t n = 0; n < m; ++n)
            block.require(!teleportTarget[m] || teleportTarget[m] != teleportTarget[n], "two slots open one plateau");
    block.array(noteCodeSolved);
    block.field(isPrinting);
    block.fields(telescopeViewerX, telescopeViewerY);
    block.require(telescopeViewerX >= TelescopeMinX && telescopeViewerX <= TelescopeMaxX &&
                      telescopeViewerY >= TelescopeMinY && telescopeViewerY <= TelescopeMaxY,
                  "the telescope turned past its stops");
    for (const PrismGrid& grid : prismGrids) block.ranged(grid.values, 0, 3);
    block.permutation(temple3current1);
    block.permutation(temple3current2);
    block.permutation(temple3current3);
    elementAmong(block, squareSwap1, {T3P1Tile_List, T3P2Tile_List, T3P3Tile_List});
    elementAmong(block, squareSwap2, {T3P1Tile_List, T3P2Tile_List, T3P3Tile_List});
    block.field(squareSwapCamera);
    block.fields(squareSwapDestPos1, squareSwapDestPos2, squareSwapTime);
    block.require(squareSwap1 || !squareSwap2, "an exchange with no tile picked");
    // The panels of temple 4 get their first states once; a restored level must not force them again.
    bool temple4Started = setupTemple4PuzzlesTime == -1;
    block.field(temple4Started);
    if (block.loading()) {
        if (temple4Started) setupTemple4PuzzlesTime = -1;
        cubesInHandStale = true;
    }
}

} // namespace tolvane
