#pragma once

#include "levels/episode6/180/Level180.h"
#include "scenery/Scenery.h"
#include "scenery/world/Weathering.h"

/// What the files of the snowy plateau's scene share.
namespace tolvane::scene180 {

/// The first lift's floor, down in the valley. The plateau is at y = 0.
inline constexpr Vec3 ValleyLift{0, -24, -16};
/// The laser is aimed round due north, so the house's door, the gate and the crag lie on one line.
inline constexpr Vec3 HouseDoor{-40, 0, 84}, Gate{-40, 0, 220}, Crag{-40, 10, 305};
inline constexpr Vec3 DishFoot{100, 8, 335};

/// The crystals, when they are up.
inline constexpr Vec3 FirstCrystal = Crag + Vec3{-12, 38, 0}, SecondCrystal = Crag + Vec3{12, 38, 0};

inline constexpr Color Snow = Color::hex(0xf8fbff), Beam = Color::hex(0xff3d5e);

/// The sign on each of the crag's eight pillars.
Shape pillarSign(int pillar, Paint paint);

// Scene180Houses.cpp

/// A snowed-on roof that slopes down all round a square hole, with icicles on its eaves at y = 0.
Shape skirtRoof(float innerWidth, float outerWidth, float rise);
Shape snowyGable(float width, float depth, float height);
void buildValleyLift(View& start, Vec3 landing);
void buildTowerHouse(View& from);

// Scene180Panels.cpp

/// A stand and the tap that leads to it. One that is never shut has only the upper edge of its shutter to show.
props::Stand namedStand(View& from, std::string_view name, const Spot& spot, Vec2 panelSize, bool shut);
Prop& placeButton(Prop& panel, std::string_view frame, std::string_view button, const Shape& sign, const Spot& spot);
/// Stands are numbered from 1.
Vec2 matchingPanelSize(int stand);
void fillMatchingPanel(Prop& panel, int stand);
Vec2 slidingPanelSize(int stand);
void fillSlidingPanel(Prop& panel, int stand);
void buildHandleDrums(View& crag);
void buildKeyStand(View& from, const Spot& spot);

// Scene180Crag.cpp

void buildGateCourt(View& court);
void buildCrag(View& atGate);

// Scene180Dish.cpp

Shape dishSign();
/// A board that shows the beam's way over both crystals to the dish.
Shape beamDiagram();
void buildLaser(Prop& platform, const Spot& spot);
void buildDish(View& from);

} // namespace tolvane::scene180
