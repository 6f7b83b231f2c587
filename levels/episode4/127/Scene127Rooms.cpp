#include "levels/episode4/127/Level127.h"
#include "levels/episode4/127/Scene127.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

#include <string>

// The rooms of the balances: in the third house the first balance on its upper floor and the second on its ground
// floor, and in the fourth house the third on its ground floor. Beside the first and the third a niche under a door
// of lacquer keeps what the balance gives.
namespace tolvane::houses127 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level127;

namespace {

Vec3 inHouse(const Prop& house, Vec3 local) {
    return house.world(Spot(local)).position;
}

/// A balance against the back wall of the floor at `floorY`, seen from across the room.
View& balanceRoom(Prop& house, int number, float floorY, std::string_view camera) {
    Prop& balance = house.place("B" + std::to_string(number), block({10.4f, 0.2f, 4.4f}, theme().trim, 0.05f),
                                {-1.2f, floorY, HouseDepth / 2 - 3.2f});
    balance.untouchable();
    View& view = balance.closeUp(camera, {13.5f, 9}, Spot(1.4f, 4.6f, 0));
    layBalance(balance, number, view);
    return view;
}

/// The niche right of a balance, its door of lacquer sliding up off what it keeps.
void niche(Prop& house, float floorY, std::string_view door, std::string_view pickup, L::Items item,
           const Shape& itemShape, View& view) {
    const Spot at{5.8f, floorY + 2.5f, HouseDepth / 2 - 1.4f};
    house.decorate(block({3.2f, 5, 1.6f}, theme().stone.shaded(0.9f)).at(0, -2.5f, 0.4f), at);
    house.decorate(plate(rectangle(2.6f, 2.6f), 0.1f, theme().panel, 0), at.moved(0, 0, -0.5f));
    house.place(std::string(pickup), itemShape, at.moved(0, 0, -0.3f)).item(L::itemKinds[item]).from(view);
    house.place(std::string(door), plate(rectangle(2.4f, 2.4f), 0.3f, Lacquer.shaded(0.8f)), at.moved(0, 0, -0.9f))
        .slides({0, 2.6f, 0})
        .untouchable();
}

} // namespace

void buildBalanceRooms(Scene& scene, View& cross01, View& door3, View& door4) {
    Prop& house3 = scene["house3"];
    Prop& house4 = scene["house4"];

    // The third house's ground floor, through the circle's door: the second balance.
    balanceRoom(house3, 2, 0, "camH3B2");
    door3.zoomArea("zoomH3B2", house3.world(Spot(0, DoorHeight / 2, -HouseDepth / 2)),
                   {DoorWidth - 1, DoorHeight - 1, 2});

    // Its upper floor: the first balance and the circle. While the house is down its upper floor is at the ground,
    // and the crossing leads in over the balcony.
    View& b1 = balanceRoom(house3, 1, HouseRise, "camH3B1");
    niche(house3, HouseRise, "B1Door", "circlePickup", L::Items::Circle, disc(0.9f, 0.3f, shining(Gold), 24), b1);
    cross01.zoom("zoomH3B1Alt", inHouse(house3, {0, HouseRise, -HouseDepth / 2 - 2}));
    scene.via("zoomH3B1Alt", 0, inHouse(house3, {0, HouseRise + View::EyeHeight, -HouseDepth / 2 - 6}),
              inHouse(house3, {0, HouseRise + 5, 0}));

    // The fourth house's ground floor, through the square's door: the third balance and the gear.
    View& b3 = balanceRoom(house4, 3, 0, "camH4B3");
    niche(house4, 0, "B3Door", "gearPickUp", L::Items::Gear, gear(0.9f, 8, 0.4f), b3);
    door4.zoomArea("zoomH4B3", house4.world(Spot(0, DoorHeight / 2, -HouseDepth / 2)),
                   {DoorWidth - 1, DoorHeight - 1, 2});
}

} // namespace tolvane::houses127
