#include "levels/episode4/114/Level114.h"
#include "levels/episode4/114/Scene114.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

// The far side of the terrace: a channel of water beyond the pool, and over it the portal's platform under a temple
// roof. Stepping stones rise out of the channel on the big magnets' pull once the panel underground is set right; set
// the other way, they rise towards the garden on the left, where a heap of rubble hides the second page.
namespace tolvane::grove114 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level114;

namespace {

constexpr float ChannelNear = -78, ChannelFar = -88, PlatformZ = -104, GardenX = -16;
constexpr float Water = Landing + 0.15f;

/// Three stepping stones across the channel at `x`, high to low as the magnets that lift them.
Shape steppingStones(float x) {
    Shape stones;
    constexpr float heights[] = {0.9f, 0.6f, 0.3f};
    for (int i = 0; i < 3; ++i)
        stones += capped(block({3, 0.6f + heights[i], 2.4f}, theme().stone), Moss, -Infinity, 0.9f)
                      .at(x, Water - 0.6f, -(ChannelFar + 1.6f + 3.2f * float(i)) + 0.0f);
    return stones;
}

} // namespace

void buildPortal(Scene& scene, View& cross) {
    // The channel across the terrace, with a rim of granite, and columns at its ends.
    scene.decorate(plate(rectangle(LandingWidth - 2, ChannelNear - ChannelFar), 0.05f, Color::hex(0x3a5a6a)).tilted(90),
                   onWay(0, Water, (ChannelNear + ChannelFar) / 2));
    scene.decorate(
        box({LandingWidth - 2, 0.5f, 0.6f}, Granite.shaded(0.7f), 0.05f).at(0, Landing + 0.25f, -ChannelNear) +
            box({LandingWidth - 2, 0.5f, 0.6f}, Granite.shaded(0.7f), 0.05f).at(0, Landing + 0.25f, -ChannelFar),
        onWay(0, 0, 0));
    const std::pair<const char*, float> columns[] = {
        {"Column_08", -9}, {"Column_16", -4}, {"Column_17", 4}, {"Column_18", 9}, {"Column_19", -21}};
    for (const auto& [name, x] : columns)
        scene
            .place(name, capped(block({1.4f, 6, 1.4f}, theme().stone), Moss, -Infinity, 0.9f) + lantern(2).at(0, 6),
                   onWay(x, Landing, ChannelNear + 1.2f))
            .untouchable();

    // The stepping stones that the magnets lift: to the portal in the middle, to the garden on the left.
    Prop& toPortal = scene.place("MagnetMovePlatform", steppingStones(0), onWay(0, 0, 0));
    toPortal.untouchable();
    showWhile(toPortal, [] { return L::PortalZoom->visible; });
    Prop& toNote = scene.place("pathMirror", steppingStones(GardenX), onWay(0, 0, 0));
    toNote.untouchable();
    showWhile(toNote, [] { return L::PortalNote->usable; });

    // The portal's platform under the temple's roof, up a short flight from the far bank.
    scene
        .place("PortalPlatform", capped(block({24, 2, 20}, theme().stone), Moss, -Infinity, 0.9f),
               onWay(0, Landing, PlatformZ))
        .untouchable();
    scene.place("PortalStairs", steps(8, 2, 3), onWay(0, Landing, PlatformZ + 13)).untouchable();
    // The temple is a broad roof on four posts of lacquered timber, high over the ring.
    scene
        .place("PortalTemple",
               roof(30, 22, 5).at(0, 24) + post(24, 1.4f).at(12, 0, 8) + post(24, 1.4f).at(-12, 0, 8) +
                   post(24, 1.4f).at(12, 0, -8) + post(24, 1.4f).at(-12, 0, -8),
               onWay(0, Landing + 2, PlatformZ - 2))
        .untouchable();
    View& portalView = scene.view("camPortal", ahead(0, Landing, PlatformZ + 31), ahead(0, Landing + 9, PlatformZ));
    episode4::portal(portalView, onWay(0, Landing + 2, PlatformZ - 2));
    cross.zoomArea("PortalZoom", onWay(0, Water + 1, (ChannelNear + ChannelFar) / 2), {4, 2, ChannelNear - ChannelFar});
    scene.via("PortalZoom", 0, ahead(3, Landing + View::EyeHeight, -70), ahead(0, Landing + 4, ChannelFar));
    scene.via("PortalZoom", 1, ahead(0, Landing + View::EyeHeight, ChannelNear + 1), ahead(0, Landing + 6, PlatformZ));
    scene.via("PortalZoom", 2, ahead(0, Landing + 0.6f + View::EyeHeight, ChannelFar - 1),
              ahead(0, Landing + 8, PlatformZ));
    scene.via("PortalZoom", 3, ahead(0, Landing + View::EyeHeight, PlatformZ + 16), ahead(0, Landing + 8, PlatformZ));

    // The garden on the left of the far bank, with the rubble over the second page.
    scene
        .place("Garden", mapleShrub(3) + mapleShrub(6).at(4, 0, -3) + maple(2, 0.7f).at(-4, 0, -6),
               onWay(GardenX - 9, Landing, ChannelFar - 14))
        .untouchable();
    cross.zoomArea("PortalNote", onWay(GardenX, Water + 1, (ChannelNear + ChannelFar) / 2),
                   {4, 2, ChannelNear - ChannelFar});
    scene.via("PortalNote", 2, ahead(GardenX, Landing + 0.6f + View::EyeHeight, ChannelFar - 1),
              ahead(GardenX, Landing, ChannelFar - 8));
    // The rubble lies on the far bank left of the stones, seen from where they land.
    constexpr float RubbleX = GardenX - 3, RubbleZ = ChannelFar - 9;
    View& note =
        scene.view("camNote", ahead(GardenX - 1, Landing, ChannelFar - 1), ahead(RubbleX, Landing + 1, RubbleZ - 1));
    Prop& rubble = scene.place("note2RubbleTarget", {}, onWay(RubbleX, Landing, RubbleZ));
    rubble.from(note).touch({8, 4.5f, 7}, {0.8f, 1.5f, 0});
    // The page lies flat under the heap: the first blow rolls the stone before it aside, the second swings the one
    // over it round behind it, which turns about the page and carries it round as it goes.
    rubble.place("rockNote2alt", mossyRock(5, 0.42f), Spot(1.3f, 0, -0.9f))
        .moves([](float v) { return Spot(1.3f + 2.4f * std::min(v, 1.0f), 0, -0.9f).rolled(-50 * std::min(v, 1.0f)); })
        .untouchable();
    Prop& rock = rubble.place("rockNote2", mossyRock(8, 0.45f).at(0, 0, -1.5f), Spot());
    rock.moves([](float v) { return Spot().yawed(180 * std::min(v, 1.0f)); }).untouchable();
    Model page = props::note();
    page.shape = page.shape.scaled(0.7f);
    rock.place("note2", std::move(page), Spot(0, 0.08f, 0).tilted(90)).from(note);
    props::pot(scene, "Pot43", onWay(9, Landing + 2, PlatformZ + 6)).from(portalView);
    props::pot(scene, "Pot33", onWay(GardenX + 7, Landing, ChannelFar - 9)).from(note);
}

} // namespace tolvane::grove114
