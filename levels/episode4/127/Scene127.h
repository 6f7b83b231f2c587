#pragma once

#include "levels/episode4/127/Level127.h"
#include "scenery/Scene.h"
#include "scenery/Theme.h"

#include <vector>

// The parts of the island of the four houses, each laid out by a file of its own.
namespace tolvane::houses127 {

/// A grey morning after rain: a pale silver sun low through thin mist over the lake, the granite dark with wet and the
/// maples brighter for it.
Theme mistyMorning();

/// Where the places of the island stand, along the way that runs south from the landing.
namespace at {
inline constexpr float Water = -3;
/// The landing where the level starts, the first track's table beside the way, and the main switch's pedestal.
inline constexpr float StartZ = 74, TrackX1Z = 52, PanelZ = 38, PanelX = 11;
/// The two crossings between the houses: the first between houses 1 and 2, the second between houses 4 and 3.
inline constexpr float Cross00Z = 24, Cross01Z = -24;
/// The bluff at the island's south end, with the portal on its top.
inline constexpr float PortalZ = -84;
/// The houses stand this far out from the way, house 1 and house 4 on the walker's left, 2 and 3 on his right.
inline constexpr float HouseX = 34;
/// Each house's base carries it between its two heights: down, with its upper floor at the ground, and up, with its
/// door there.
inline constexpr float HouseRise = 20;
/// A house's upper floor stands this high over its ground floor, in its own frame.
inline constexpr float Storey = HouseRise;
/// A house's size, along the way and across it, and its door.
inline constexpr float HouseWidth = 26, HouseDepth = 20, DoorWidth = 8, DoorHeight = 15;
/// The first house's ladder climbs to a hatch in its upper floor, here in the house's own frame, through a hole of
/// this size in the floor.
inline constexpr float HatchX = -HouseWidth / 2 + 3, HatchZ = 2, HatchWidth = 3.4f, HatchDepth = 3;
} // namespace at

/// Where a point of a house's own frame stands in the world, as the house stands now.
inline Vec3 inHouse(const Prop& house, Vec3 local) {
    return house.world(Spot(local)).position;
}

/// The pots, trees, rocks and plants about the island, touched from the views that show them.
void buildDressing(Scene& scene, View& landing, View& cross00, View& cross01);
/// The whole island, every object that the level binds in its place.
void buildPlace(Scene& scene);

/// The island, the lake round it and its sky.
void buildLand(Scene& scene);
/// The landing where the level starts, with the first track's stone beside the way. Returns the view from the landing.
View& buildLanding(Scene& scene);
/// The first track on its stone at `at`: six stops down its face, the turntable whose pocket takes the cube across
/// between the third and the fourth, and the cube. Returns the stone's close view.
View& buildTrackX1(Scene& scene, View& landing, const Spot& at);
/// The main switch's pedestal beyond the track, off the way on its right: its lever, the socket of the gear and the two
/// gears that show how the houses' bases are coupled. Returns the pedestal's view.
View& buildPanel(Scene& scene, View& landing);

/// A crossing of the way between two houses, seen from where one stands at it, looking round.
View& buildCrossing(Scene& scene, std::string_view camera, float z, float lookZ);
/// The two bases in their pits on either side of the way, and the four houses on them with their doors.
void buildHouses(Scene& scene, View& cross00, View& cross01);
/// Where a blob board's pieces lie on the face that carries it, round `centre` in its plane: the slots, each blob as
/// it is drawn and where its start lies, the reset button, and the size of the board's plate.
struct BlobBoardLayout {
    int board;
    Vec3 centre;
    Vec2 size;
    std::vector<Vec2> slots, blobs, blobStarts;
    Vec2 reset;
};
/// Lays a blob board out on `face`, whose space is the board's, touched from `view`; its reset button goes on
/// `resetOn` where that is given, a plate whose frame is the face's.
void layBlobBoard(const BlobBoardLayout& layout, Prop& face, View& view, Prop* resetOn = nullptr);
/// In a board's space a unit is this many of the world's: the blobs glide eight a second, and a carrier and the tile
/// that it changes places with rise apart by almost one as they pass, enough for them to clear each other.
inline constexpr float BoardUnit = 80;

/// A turntable's pocket, a dark bed from `inner` out toward its rim on a face of `radius` with 28 sides or fewer, so
/// wide that a cube rests in it; it stops inside the rim, so that it reaches over no neighbour.
Shape pocket(float radius, float inner, float width);
/// The eight stops of one of the last track's turntables, fixed round it on the board: a short pale tick pointing in at
/// each eighth of a turn from the top, and at `opening`, in degrees clockwise from the top, a broad gold arrowhead as
/// the note stone's wheel that turns with it has, for the stop at which the stone opens, in place of its tick. `radius`
/// is where the marks begin, `size` how long a tick is.
Shape stopMarks(float radius, float size, float opening);
/// How far before its turntable's frame a pocket's face stands: a cube that runs before that passes no part of it.
inline constexpr float TurntableOut = 0.4f;

/// The levers of the two bridges and of the main switch: an arm with a grip at its end, that swings across its view.
inline constexpr float LeverArm = 3.2f;
/// How far such a lever on `base` swings from one end to the other. Its grip goes sideways as it swings, and is seen
/// so whether its view looks at it level or down on it, so the swing keeps the grip under a finger that drags it at
/// the logic's gain.
float leverSwing(const Place& base);

/// A plank bridge with a rail on either side, lying along z from its hinge at z = 0.
Shape plankBridge(float length);
/// The same bridge raised: it stands up from its hinge, clear of the doors and windows under it, and falls by
/// `BridgeFall` out along -z to lie across to the other house. It falls `BridgeShort` short of the `length` to the
/// other balcony's edge, so that the two houses ride past each other when their bases move.
Shape raisedBridge(float length);
inline constexpr float BridgeFall = 90, BridgeShort = 0.6f;
/// A bridge's hinge stands this high over its balcony's boards, on the sill along the balcony's edge, so that the
/// bridge lies clear of the way when its house is down with the balcony at the ground.
inline constexpr float BridgeLift = 0.9f;
/// The sill under a bridge's hinge, on its balcony's boards at the edge, in the frame of the bridge as it stands
/// `BridgeLift` lower.
Shape bridgeSill();
/// The balcony before a house's upper floor, toward the way, from whose edge its bridge swings down.
inline constexpr float BalconyDepth = 3.4f;
/// A bridge across the way, from a balcony's edge to the balcony of the house across from it.
inline constexpr float BridgeLength = 2 * (at::HouseX - at::HouseDepth / 2 - BalconyDepth);

/// The close view of a house's door, which rides with the house.
View& doorView(Prop& house, std::string_view camera);
/// The door of house `number`, seen from `cross`, with the hollow of `shape` that opens it. Returns the door's view.
View& buildShapeDoor(Scene& scene, View& cross, std::string_view house, int number, Level127::Items shape);
/// The second track on the fourth house's upper floor, with its three turntables and the square behind its door,
/// reached from the second crossing while the house is down. Returns the board's view.
View& buildTrackX2(Scene& scene, View& cross01);
/// The bluff at the south end: the portal on its top, its key on a chain at its foot and the note stone beside it,
/// seen from the foot, which the second crossing leads to.
void buildPortal(Scene& scene, View& cross01);
/// A balance on the bound prop `balance`, its beam, pans, cradles and weights, touched from `view`.
void layBalance(Prop& balance, int number, View& view);
/// A lantern in either back corner of a floor whose boards or flags are at `floorTop` (the right one only with
/// `rightLantern`, where nothing else stands there), and, with `banners`, a banner of the house's colour either side on
/// its back wall, where no board hangs.
void lightRoom(Prop& house, float floorTop, Color band, bool banners, bool rightLantern = true);
/// An upper floor's furniture, against the side wall at `side` of the house's x: a bench, and nearer the back a chest
/// of dark timber lidded in the house's colour.
void furnishUpperRoom(Prop& house, float floorTop, Color band, float side);
/// Flags of pale granite over a ground floor, with dark joints between them.
void tiledFloor(Prop& house);
/// The rooms of the three balances, in the third and fourth houses, entered from their doors' views and, for the
/// third house's upper floor, from the second crossing.
void buildBalanceRooms(Scene& scene, View& cross01, View& door3, View& door4);
/// The first house's door, seen from `cross`, which carries the first blob board and opens once it is solved. Returns
/// the door's view.
View& buildBoardDoor(Scene& scene, View& cross);
/// The first house inside, entered from its door's view: the second board, the first note, the ladder to the upper
/// floor and the balcony with the first bridge's lever.
void buildHouse1(Scene& scene, View& cross00, View& door);
/// The second house inside, entered from its door's view: the third board on the ground floor; on the upper floor,
/// reached from the first crossing while the house is down, the pond with its lever and the second bridge, and the
/// spear plant over the second note. Returns the upper floor's view.
View& buildHouse2(Scene& scene, View& cross00, View& door);
/// The upper floors of the fourth and the third house, seen from their balconies, the third bridge between them, and
/// the stair from the third house's balcony up the bluff to the portal.
void buildRoofs(Scene& scene);

} // namespace tolvane::houses127
