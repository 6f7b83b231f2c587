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

/// The room of a balance, in the colour that its house wears on its floor beam: a floor of boards, a runner of that
/// colour before the balance, banners of it either side on the back wall, a lantern in each back corner and a bench
/// by the side wall, so that each room is seen to be of its own house.
void furnishRoom(Prop& house, float floorY, Color band) {
    // The upper floor's boards lie on its beam, the ground floor's on the base.
    const float floor = floorY > 0 ? floorY + 0.8f : floorY;
    house.decorate(box({HouseWidth - 2.6f, 0.12f, HouseDepth - 2.6f}, theme().wood.shaded(0.9f), 0.02f),
                   {0, floor + 0.06f, 0});
    for (float x = -HouseWidth / 2 + 3; x < HouseWidth / 2 - 2; x += 2.2f)
        house.decorate(box({0.08f, 0.02f, HouseDepth - 2.8f}, theme().trim, 0), {x, floor + 0.13f, 0});
    house.decorate(box({9, 0.05f, 4}, band.shaded(0.85f), 0) + rim(rectangle(9, 4), 0.25f, 0.06f, Gold).tilted(90),
                   {-1.2f, floor + 0.15f, HouseDepth / 2 - 8});
    for (const float x : {-8.6f, 8.6f}) {
        house.decorate(box({2.2f, 7, 0.1f}, band, 0.02f) + box({2.6f, 0.3f, 0.3f}, theme().trim, 0.05f).at(0, 3.6f, 0),
                       {x, floor + 9, HouseDepth / 2 - 0.8f});
        house.decorate(lantern(4), {x + (x < 0 ? -1.8f : 1.8f), floor, HouseDepth / 2 - 2});
    }
    house.decorate(bench(), Spot(-HouseWidth / 2 + 2.4f, floor, -1).yawed(90));
}

} // namespace

void lightRoom(Prop& house, float floorTop, Color band, bool banners, bool rightLantern) {
    for (const float side : {-1.0f, 1.0f}) {
        if (side < 0 || rightLantern)
            house.decorate(lantern(4), {side * (HouseWidth / 2 - 2.2f), floorTop, HouseDepth / 2 - 2.2f});
        if (banners)
            house.decorate(box({2.2f, 7, 0.1f}, band, 0.02f) +
                               box({2.6f, 0.3f, 0.3f}, theme().trim, 0.05f).at(0, 3.6f, 0),
                           {side * 8.6f, floorTop + 9, HouseDepth / 2 - 0.8f});
    }
}

void furnishUpperRoom(Prop& house, float floorTop, Color band, float side) {
    house.decorate(bench(), Spot(side * (HouseWidth / 2 - 2.4f), floorTop, -1).yawed(90));
    const Shape chest = block({3.4f, 2.2f, 1.8f}, theme().wood.shaded(0.8f), 0.05f) +
                        box({3.5f, 0.3f, 1.9f}, band, 0.03f).at(0, 2.2f, 0) +
                        box({0.25f, 2.3f, 1.9f}, Bronze, 0.02f).at(-1.1f, 0, 0).withMirror();
    house.decorate(chest, Spot(side * (HouseWidth / 2 - 2), floorTop, 4.6f).yawed(90));
}

void tiledFloor(Prop& house) {
    constexpr float Flag = 2.4f, Thick = 0.08f;
    const float w = HouseWidth - 2.6f, d = HouseDepth - 2.6f;
    house.decorate(box({w, Thick, d}, theme().stone.shaded(1.12f), 0.02f), {0, Thick / 2, 0});
    for (float x = -w / 2 + Flag; x < w / 2 - 0.2f; x += Flag)
        house.decorate(box({0.08f, 0.02f, d - 0.1f}, theme().stone.shaded(0.6f), 0), {x, Thick + 0.01f, 0});
    for (float z = -d / 2 + Flag; z < d / 2 - 0.2f; z += Flag)
        house.decorate(box({w - 0.1f, 0.02f, 0.08f}, theme().stone.shaded(0.6f), 0), {0, Thick + 0.01f, z});
}

namespace {

/// A balance against the back wall of the floor at `floorY`, seen from across the room.
View& balanceRoom(Prop& house, int number, float floorY, std::string_view camera, Color band) {
    furnishRoom(house, floorY, band);
    Prop& balance = house.place("B" + std::to_string(number), block({10.4f, 0.2f, 4.4f}, theme().trim, 0.05f),
                                {-1.2f, floorY, HouseDepth / 2 - 3.2f});
    balance.untouchable();
    View& view = balance.closeUp(camera, {16.8f, 9}, Spot(1.0f, 4.6f, 0));
    layBalance(balance, number, view);
    return view;
}

/// The niche right of a balance, its door of lacquer sliding up off what it keeps.
void niche(Prop& house, float floorY, std::string_view door, std::string_view pickup, L::Items item,
           const Shape& itemShape, View& view) {
    // Clear of the right pan's reach, as far as the beam leans.
    const Spot at{6.4f, floorY + 2.5f, HouseDepth / 2 - 1.4f};
    house.decorate(block({3.2f, 5, 1.6f}, theme().stone.shaded(0.9f)).at(0, -2.5f, 0.4f), at);
    house.decorate(plate(rectangle(2.6f, 2.6f), 0.1f, theme().panel, 0), at.moved(0, 0, -0.5f));
    house.place(std::string(pickup), itemShape, at.moved(0, 0, -0.3f)).item(L::itemKinds[item]).from(view).touch();
    house.place(std::string(door), plate(rectangle(2.4f, 2.4f), 0.3f, Lacquer.shaded(0.8f)), at.moved(0, 0, -0.9f))
        .slides({0, 2.6f, 0})
        .untouchable();
}

} // namespace

void buildBalanceRooms(Scene& scene, View& cross01, View& door3, View& door4) {
    Prop& house3 = scene["house3"];
    Prop& house4 = scene["house4"];

    // The third house's ground floor, through the circle's door: the second balance.
    balanceRoom(house3, 2, 0, "camH3B2", Bronze);
    door3.zoomArea("zoomH3B2", house3.world(Spot(0, DoorHeight / 2, -HouseDepth / 2)),
                   {DoorWidth - 1, DoorHeight - 1, 2});

    // Its upper floor: the first balance and the circle. While the house is down its upper floor is at the ground,
    // and the crossing leads in over the balcony.
    View& b1 = balanceRoom(house3, 1, HouseRise, "camH3B1", Bronze);
    niche(house3, HouseRise, "B1Door", "circlePickup", L::Items::Circle, disc(0.9f, 0.3f, shining(Gold), 24), b1);
    cross01.zoom("zoomH3B1Alt", inHouse(house3, {0, HouseRise, -HouseDepth / 2 - 2}));
    scene.via("zoomH3B1Alt", 0, inHouse(house3, {0, HouseRise + View::EyeHeight, -HouseDepth / 2 - 6}),
              inHouse(house3, {0, HouseRise + 5, 0}));

    // The fourth house's ground floor, through the square's door: the third balance and the gear.
    View& b3 = balanceRoom(house4, 3, 0, "camH4B3", Lacquer);
    niche(house4, 0, "B3Door", "gearPickUp", L::Items::Gear, gear(0.9f, 8, 0.4f), b3);
    door4.zoomArea("zoomH4B3", house4.world(Spot(0, DoorHeight / 2, -HouseDepth / 2)),
                   {DoorWidth - 1, DoorHeight - 1, 2});
}

} // namespace tolvane::houses127
