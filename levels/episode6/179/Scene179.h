#pragma once

#include "levels/episode6/179/Level179.h"
#include "scenery/Scenery.h"

/// What the files of level 179's scene share.
namespace tolvane::scene179 {

inline constexpr float CraterFloor = -24;
/// Where the chosen moon hangs, before the pedestal.
inline constexpr Vec3 Stage{0, 48, 112};

struct Moon {
    Color land, sea, crystal;
    int emblem;
    Vec3 berth;
};
/// By selector. The gold is pale, so that it is not taken for something to touch.
inline constexpr Moon Moons[] = {
    {Color::hex(0xc46c50), Color::hex(0x944c42), Color::hex(0xf6c4b4), 5, {-84, 32, 200}},
    {Color::hex(0xe8d490), Color::hex(0xbca874), Color::hex(0xfff8d8), 13, {0, 84, 268}},
    {Color::hex(0x4fa8a4), Color::hex(0x2f7080), Color::hex(0xb4f0ec), 12, {84, 32, 200}},
};
inline constexpr float MoonRadius = 38;

/// Their places are reached from both views.
void buildMoons(Scene& scene, const View& terrace, const View& pedestal);

inline constexpr Vec2 PanelSize{8.6f, 8.6f};
/// These fill a panel of `PanelSize` with the puzzle of this number, counted from 1.
void fillSymbolPanel(Prop& panel, int number);
void fillTurntablePanel(Prop& panel, int number);
void fillLockPanel(Prop& panel);

Model battery();
/// Its back is at z = 0.
Model lockHandle();

} // namespace tolvane::scene179
