/*
 * Holds one level's scene elements as static data, so that the level's logic reaches them by plain
 * name without a level object. Level57 derives from this class and names the inherited pointers
 * directly in its tables of ways and items. The pointers start null and the lists are built from
 * them, so the pointers have to be filled first. There is one set for the whole program, and it
 * keeps its values until something assigns them anew.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 57, in the order of its save, and their numbered families as lists.
class LevelBase57 : public LevelBase {
public:
    // Static storage makes each pointer null until it is assigned, so nothing may be read through
    // one before then. The address of a field, unlike its value, is fixed from the start, which
    // lets a table such as Level57::pictureCameras refer to fields that are filled later. An
    // element's name also hides an outer one inside this class and Level57: because of the field
    // `Grid`, the type there has to be written ::tolvane::Grid.
    static inline Element *camPortalKey, *break3, *break1, *break2, *break4, *placedSecret12, *placedSecret11,
        *placedSecret10, *placedSecret8, *placedSecret9, *placedSecret7, *placedSecret6, *placedSecret4, *placedSecret5,
        *placedSecret3, *placedSecret2, *secretPlaceZoom, *note3Pullout, *camTele1Via1New, *camTele2Via2New, *note2,
        *pot1, *pot1_3, *pot1_2, *pot1_1, *pot7, *pot7_4, *pot7_3, *pot7_2, *pot7_1, *portal2ZoomFromSmall,
        *camPortalSmallAction, *portalKeyPickupArea, *KeyItem, *camPortalLook, *camPortalSmall, *portal2Zoom, *p4Holder,
        *buttonRightHolder, *rightResetButton, *keyRiserRight, *item_portalKey, *keyRiserLeft, *item_key2,
        *buttonLeftHolder, *leftResetButton, *hider2, *hider1, *portalDowner, *portalZoom, *portalGate, *portalKeyPlace,
        *portalKeyPlaced, *item_Rope, *zadnji, *bridgeMid, *bridgeRight, *bridgeLeft, *Plane, *Cylinder, *Cube,
        *camTele2ViewUp, *camTele1ViewDown, *tele2HandleBase, *tele2Handle, *tele2HandlePull, *camTele2PuzzleAction,
        *camTele1PuzzleAction, *camObsDoorVia2, *camObsDoorVia1, *camTele2LookVia2, *camTele2Via3, *camTele2Via2,
        *platform2Zoom, *platform3Zoom, *obsP2Zoom, *camPortalFinish, *empObsP2, *camObsP2, *camObsP2Action, *empObsP3,
        *camObsP3, *obsP3Zoom, *obsP3Skeleton, *obsP3B8, *obsP3B7, *obsP3B6, *obsP3B4, *obsP3B3, *obsP3B2, *obsP3B1,
        *obsP3B5, *p3Holder, *obsP2Skeleton, *obsP2B1, *obsP2B2, *obsP2B3, *obsP2B4, *obsP2B8, *obsP2B9, *obsP2B5,
        *obsP2B7, *obsP2B6, *obsP1Zoom, *empObsP1, *camObsP1, *empP1, *p1Board, *keyPickup, *empP1Reset, *p1Reset,
        *empP1Buttons, *empP1B1, *p1B1, *empP1B8, *p1B8, *empP1B7, *p1B7, *empP1B5, *p1B5, *empP1B6, *p1B6, *empP1B4,
        *p1B4, *empP1B3, *p1B3, *empP1B2, *p1B2, *p1Line, *p1Hint, *p1HintLine, *p1HintButtons, *item_key,
        *camTele1Via2, *camTele1Via1, *camGateVia1, *camP1ViewVia2, *camGate, *camP1, *tele2Zoom, *tele1Zoom, *camTele1,
        *camTele1Puzzle, *tele1PuzzleZoom, *tele1LookZoom, *platform1Zoom, *obsInsideZoom, *obsDoorZoom, *sundialZoom,
        *tele2PuzzleZoom, *camTele2Puzzle, *empSundial, *empSundialR3, *sundialR3, *sundialR3Symbols, *empSundialR2,
        *sundialR2, *sundialR2Symbols, *empSundialR1, *sundialR1, *sundialR1Symbols, *empSundialBase, *sundialBase,
        *item_obsHandle, *obsHandlePickup, *note1, *note3, *p2Holder, *midReset, *obsP1Skeleton, *obsP1B7, *obsP1B6,
        *obsP1B8, *obsP1B5, *obsP1B3, *obsP1B2, *obsP1B1, *obsP1B4, *empObsP1Reset, *tele1Base, *tele1, *camTele1Look,
        *tele1Lens, *empTele1R1, *tele1R1, *empTele1R2, *tele1R2, *empTele1Cover, *tele1Cover, *tele2Base, *tele2,
        *tele2LookZoom, *camTele2Look, *tele2Lens, *empTele2Cover, *tele2Cover, *empTele2R2, *tele2R2, *empTele2R1,
        *tele2R1, *placedSecret1, *camPlatform1, *camObsInside, *camObsDoor, *camTele1View, *camTele2View, *camSundial,
        *camP1ViewVia1, *p1ViewZoom, *gateZoom, *fork1Zoom, *camFork2, *camFork1, *Grid, *empObsDoor, *obsDoor,
        *empObsHandle, *obsHandlePlaced, *obsHandlePlace, *camMain, *empDoorRight, *doorRight, *keyBase, *keyPlace,
        *item_keyPlaced, *empDoorLeft, *doorLeft, *fork2Zoom, *tele1HandleBase, *tele1HandlePull, *tele1Handle,
        *keyPlacedLeftTop, *leftTopPlacement, *pot2, *pot2_1, *pot2_2, *pot2_3, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot4,
        *pot4_1, *pot4_2, *pot4_3, *pot5, *pot5_1, *pot5_2, *pot5_3, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4;

    // The fields above are not declared in numerical order (break3 comes before break1), so an
    // index into a list cannot be read off their declaration. Button names count from 1 while the
    // neighbours in Level57::boards count from 0: the nine buttons obsP2B1 to obsP2B9 face indices
    // 0 to 8.
    static inline ElementList pot4_List, item_keyList, camP1ViewViaList, pot1_List, empSundialRList, pot5_List,
        empPList, tele1RList, breakList, p1BList, pot3_List, camTele2ViaList, noteList, pot6_List, camObsPList,
        tele2RList, camForkList, obsP2BList, obsP1BList, camPlatformList, camObsDoorViaList, sundialRList,
        empTele1RList, placedSecretList, teleList, hiderList, empObsPList, camGateViaList, pot7_List,
        camTele2LookViaList, camTeleList, obsP3BList, camPList, empP1BList, pot2_List, potList, empTele2RList,
        camTele1ViaList;

    // Only declared here, as it is not inline: it needs exactly one definition, in a source file.
    static const Bindings bindings;

    // Static, so it is not dispatched virtually; Level57 declares `init` but no `initLevel`, and
    // Level57::initLevel therefore means this one.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
