/*
 * Builds the boat and ties its drive to places on the canals. BoatC and C0 to C2 turn their values
 * into movement along the main canal and across it, while mooring computes places straight from
 * the table of stops for the rest of the scenery. The two agree at the stops, because eased leaves
 * the value unchanged there. The helm and its minimap are children of the boat and so travel with
 * it.
 */
#include "levels/episode6/183/Scene183.h"

namespace tolvane::canals {
namespace {

using namespace solids;

constexpr float Floor = -1.6f;

/// Broad and nearly round, since it takes the side canals without turning.
Shape hull() {
    const auto section = [](float y, float scale) {
        Section level;
        for (int i = 0; i < 14; ++i) {
            const Vec2 point = onCircle(scale, 360.0f * float(i) / 14);
            // Point 0 is drawn out into the prow: at a scale of 0.94 it lies at z = 0.94 * (9.5 +
            // 2.2), about 11, where the stem post begins.
            level.points.push_back({point.x * 6.4f, y, point.y * 9.5f + (i == 0 ? 2.2f * scale : 0)});
        }
        return level;
    };
    Shape boat = loft({section(-2.2f, 0.72f), section(0, 0.94f)}, theme().wood);
    for (float y : {0.4f, 1.2f, 2.0f, 2.8f}) {
        std::vector<Vec3> strake = section(y, 0.94f + y * 0.03f).points;
        strake.push_back(strake.front());
        boat += tube(strake, 0.5f, y > 2.5f ? theme().stone : Color::hex(0x3f8088).shaded(0.8f + y * 0.1f), 4);
    }
    for (float x = -4; x <= 4; x += 1.6f)
        boat += box({1.5f, 0.1f, 16 - x * x * 0.35f}, theme().wood.shaded(1.25f), 0).at(x, 0.05f);
    const Shape post = tube({{6.2f, 2.6f, -2}, {6.6f, 12, -2}, {6.6f, 16, -0.5f}, {6, 17, 3}}, 0.16f, theme().wood) +
                       paperLantern(1).scaled(0.8f).at(6, 16.9f, 3);
    return boat + post.withMirror() +
           tube({{0, 0, 11}, {0, 3.4f, 12.2f}, {0, 5.2f, 13.4f}, {0, 6, 13}}, 0.4f, theme().stone);
}

/// It gathers way and loses it again between each two of the evenly spaced stops.
float eased(float value, float legs) {
    // With 4 legs, 0.25 stays 0.25, while 0.3 is 1.2 legs and becomes (1 + 0.104) / 4 = 0.276. At
    // value 1 the remainder is 0 and the result is 1.
    const float leg = std::floor(value * legs);
    return (leg + smoothStep(0, 1, value * legs - leg)) / legs;
}

/// The canals, with a light under each pin that shows when the pin sinks.
void addMinimap(Prop& boat, const Spot& centre) {
    const auto onMap = [](int stop) {
        const Vec3 place = mooring(stop);
        // The square root draws distant berths in: 50 and 120 across become 0.74 and 1.15, inside
        // the map's half width of 1.5. Along z each Reach takes 0.72, so the map runs from -1.44
        // to 1.44.
        return Vec2{sign(place.x) * std::sqrt(std::abs(place.x)) * 0.105f, place.z / Reach * 0.72f - 1.44f};
    };
    Prop& map = boat.place("MinimapFrame", plate(rectangle(3, 3.6f, 0.2f), 0.02f, theme().trim, 0), centre);
    const Shape pin = plate(polygon(12, 0.29f), 0.07f, theme().trim, 0) + disc(0.14f, 0.16f, theme().ink, 10);
    for (int stop = 0; stop < Level183::StopCount; ++stop) {
        // A route is drawn from its lower-numbered end only, so one that is listed at both ends
        // gives a single line.
        for (int next : Level183::boatStops[stop].routes)
            if (next > stop) map.decorate(stroke({onMap(stop), onMap(next)}, 0.08f, 0.13f, theme().ink));
        map.decorate(disc(0.25f, 0.04f, shining(Energy), 12), onMap(stop));
        map.place(numbered("MinimapPin", stop, 2), pin, onMap(stop)).glides({0, 0, 0.25f});
    }
}

void addHelm(Prop& boat) {
    constexpr float Bearings[] = {north, west, east, south}, Radius = 0.56f;
    const Spot desk = Spot(0, 6.7f, 4.6f).tilted(48);
    Prop& pedestal = boat.place("BoatPedestal", taperedBlock({3.6f, 6, 2}, 0.7f, theme().wood).at(0, 0, 5.4f));
    pedestal.decorate(props::panel({7.2f, 4}) + box({7.5f, 4.3f, 0.7f}, theme().wood).at(0, 0, 0.55f), desk);
    for (int i = 0; i < 4; ++i) {
        const Spot place = Spot(desk * Spot(Vec2{-1.6f, 0} + onCircle(1.12f, Bearings[i])));
        pedestal
            .place(numbered("BoatPedestalLock", Level183::boatButtonLocks[i]),
                   disc(Radius * 1.25f, 0.15f, theme().metal), place)
            .glides({0, 0, 0.25f});
        // The frame starts 0.55 deep in the desk and comes forward by as much. The button is its
        // child and rises with it.
        pedestal.place(numbered("BoatBFrame", i), props::buttonFrame(Radius), place.moved(0, 0, 0.55f))
            .glides({0, 0, -0.55f})
            .place(numbered("BoatButton", i),
                   props::button(Radius, glyphs::arrow(theme().panel).scaled(0.75f).rolled(Bearings[i])));
    }
    addMinimap(boat, desk.moved(1.9f, 0));
}

} // namespace

Vec3 mooring(int stop) {
    const Level183::BoatStop& at = Level183::boatStops[stop];
    // A coordinate of 0.5 adds nothing, and 0 or 1 leads to the west or east end: with C1 at 1 and
    // C0, C2 and C at 0.5, the boat lies at (120, 0, 128).
    return {(2 * at.C0 - 1) * SideReach[0] + (2 * at.C1 - 1) * SideReach[1] + (2 * at.C2 - 1) * SideReach[2], 0,
            at.C * 4 * Reach};
}

View& buildBoat(Scene& scene) {
    scene.place("BoatC").moves([](float value) { return Vec3{0, 0, eased(value, 4) * 4 * Reach}; }, 240);
    for (int i = 0; i < 3; ++i)
        scene.place(numbered("C", i))
            .moves(
                [&](float value) {
                    return Vec3{(2 * eased(value, 2) - 1) * SideReach[i], 0, 0};
                },
                240);
    scene.unseen({"BoatEmpty"});

    Prop& boat = scene.place("Boat", hull(), {0, Floor, 0});
    View& seat = scene.view("camBoat", boat.world({0, View::EyeHeight, -4.6f}).tilted(8));
    boat.from(seat);
    addHelm(boat);
    return seat;
}

} // namespace tolvane::canals
