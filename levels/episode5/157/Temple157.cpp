#include "levels/episode5/157/Level157.h"

#include "core/SaveBlock.h"
#include "levels/common/Mechanics.h"

#include <algorithm>
#include <iterator>

namespace tolvane {
namespace {

constexpr int B1PuzzleStartPos[] = {0, 2, 4}, B2PuzzleStartPos[] = {0, 3, 6, 9}, B3PuzzleStartPos[] = {0, 4, 7, 10};

template <std::size_t N>
void assign(std::vector<int>& items, const int (&start)[N]) {
    items.assign(std::begin(start), std::end(start));
}

void initTempleSounds() {
    using L = Level157;
    setSlideSound({L::DoorI1, L::I1Slider, L::I2Lock0, L::LeverBaseAnimated}, AudioLib::dragM);
    setSlideSound(L::I1PaddleList, AudioLib::rotS);
    setSlideSound({L::I1Handle, L::I3ValveTarget, L::I4Tile, L::leverBaseKeys, L::PkeyChestTop}, AudioLib::dragS);
    L::TikiHouse_0->soundSlide = Sound(AudioLib::dragXL, false, Sound::DEFAULT_MIN_DISTANCE, Everywhere);
    setSlideSound(L::CannonballPickup, AudioLib::cannonBallRoll);
    setSlideSound({L::DoorB1, L::DoorB2, L::DoorB3, L::PuzzleSlabB1, L::PuzzleSlabB2, L::PuzzleSlabB3,
                   L::PuzzleSlabB1Hint, L::PuzzleSlabB2Hint, L::PuzzleSlabB3Hint},
                  AudioLib::dragM, Everywhere);
    setSlideSound(L::platformL, AudioLib::rotL, Everywhere);
    setSlideSound(L::I2DiscList, AudioLib::rotS);
    setSlideSound(L::I4RotatorList, AudioLib::rotS);
    setActivateSound({L::I2Button, L::I3Button, L::B1Left, L::B1Right, L::B1Rotate, L::B2Left, L::B2Right,
                      L::B2Rotate, L::B3Left, L::B3Right, L::B3Rotate},
                     AudioLib::press);
    for (const ElementList* list : {&L::buttonB1_List, &L::buttonB2_List, &L::buttonB3_List, &L::B1TileList,
                                    &L::B2TileList, &L::B3TileList})
        setActivateSound(*list, AudioLib::press);
    L::waterfallDoor->soundLoop = loopingSound(AudioLib::waterfallLoop, 10, 150);
}

} // namespace

// What the temple's machines hold as the level starts: every counter at nought, every slab tile where it was laid,
// every reward shut away.
void Level157::initTemple() {
    hotspots1 = regularHotspots(1);
    hotspots4 = regularHotspots(4);
    hotspots5 = regularHotspots(5);
    I1PuzzlePhase0 = I1PuzzlePhase1 = I1PuzzlePhase2 = 0;
    assign(I2PuzzleCurrent, I2PuzzleStart);
    I3ResetTime = 0;
    assign(B1PuzzleCurrentPos, B1PuzzleStartPos);
    assign(B2PuzzleCurrentPos, B2PuzzleStartPos);
    assign(B3PuzzleCurrentPos, B3PuzzleStartPos);
    B1PuzzleCurrentRot.assign(B1TileList.size(), 0);
    B2PuzzleCurrentRot.assign(B2TileList.size(), 0);
    B3PuzzleCurrentRot.assign(B3TileList.size(), 0);

    setUsable({zoomI1, zoomTikkiHouse, zoomBcross, zoomChests, Lever}, false);
    setVisible({key1Placed, key2Placed, key3Placed, valvePlaced}, false);
    setUsable({PortalKeyPickup, CannonballPickup, key1Pickup, key2Pickup, key3Pickup, valvePickup}, false);

    setHighlight(I1HighlightList, -0.8f);
    setHighlight({I2Button, I3Button}, 1);
    for (Element* turning : {I2Disc0, I2Disc1, I2Disc2, I3ValveTarget})
        CameraControls::setElementAxis(turning, Vec3::up, RepeatMode::Repeat, NAN, NAN);
    setHighlight(I3HighlightList, -0.9f);
    for (std::size_t r = 0; r < I4RotatorList.size(); ++r) {
        CameraControls::setElementAxis(I4RotatorList[r], Vec3::forward, RepeatMode::Repeat, NAN, NAN);
        stateSet(I4RotatorList[r], I4RotatorStart[r], true);
    }
    for (const ElementList* tiles : {&B1TileList, &B2TileList, &B3TileList}) setHighlight(*tiles, TileShade);
    setHighlight({B1Left, B1Right, B1Rotate, B2Left, B2Right, B2Rotate, B3Left, B3Right, B3Rotate}, 1);
    for (const ElementList* buttons : {&buttonB1_List, &buttonB2_List, &buttonB3_List}) setHighlight(*buttons, 1);
    initTempleSounds();
}

void Level157::templeFields(SaveBlock& block) {
    block.ranged(I1PuzzlePhase0, 0, I1PaddleFlips[0]);
    block.ranged(I1PuzzlePhase1, 0, I1PaddleFlips[1]);
    block.ranged(I1PuzzlePhase2, 0, I1PaddleFlips[2]);
    block.indices(I2PuzzleCurrent, int(I2SlotList.size()));
    for (std::size_t tile = 0; tile < I2PuzzleCurrent.size(); ++tile)
        block.require(std::ranges::count(I2PuzzleCurrent, I2PuzzleCurrent[tile]) == 1, "two tiles share a slot");
    block.field(I3ResetTime);
    for (const TileSums& board : tileSums) {
        block.array(board.position);
        for (std::size_t tile = 0; tile < board.position.size(); ++tile)
            block.require(board.minMaxPos[tile][0] <= board.position[tile] &&
                              board.position[tile] <= board.minMaxPos[tile][1],
                          "a slab tile lies outside its range");
    }
    for (const TileSums& board : tileSums) block.ranged(board.rotation, 0, 1);
}

} // namespace tolvane
