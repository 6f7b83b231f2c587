/*
 * Models the motorcycle, works out where it stands for a given progress of the ride, and fits the
 * dashboard. buildBike places it at rideAt(0), uses the same function for its motion and returns
 * the rider's view. rideAt pairs Level184::bikeStations with Stations entry by entry, so a stop
 * added to Stations needs a value in the other list as well.
 */
#include "levels/episode6/184/Scene184.h"
#include "scenery/props/Battery.h"

// The bike, its dashboard, and its ride from station to station.
namespace tolvane::scene184 {
namespace {

using namespace solids;

constexpr float WheelRadius = 3.1f, Axle = 6.8f;

/// What is modelled on the wall, turned to stand along the bike and this wide.
Shape sideView(const Outline& outline, float width, Color color) {
    // The outline's x becomes the bike's z, with the front at plus, and its y stays the height.
    // Half the width is built and then mirrored. The last argument is capped for wide parts: a
    // width of 3 gives min(0.45, 0.6) = 0.45, while 1.5 would give 0.3.
    const Shape half = plate(outline, width / 2, color, std::min(0.45f, width / 5)).yawed(-90);
    return half.withMirror();
}

Shape wheel() {
    Shape half = ring(2.1f, WheelRadius, 0.75f, Soot, 18) + ring(1.85f, 2.2f, 0.85f, theme().ink, 18) +
                 disc(0.7f, 0.9f, Chrome, 10);
    // Each bar crosses the whole wheel, so five of them, 36 degrees apart, make ten spokes. They
    // are 4 long and end at radius 2, hidden in the ring from 1.85 to 2.2.
    for (int spoke = 0; spoke < 5; ++spoke) half += plate(0.2f, 4, 0.3f, Chrome, 0).rolled(36.0f * float(spoke));
    return half.yawed(-90).withMirror();
}

Shape mudguard(float from, float to) {
    return ring(WheelRadius + 0.25f, WheelRadius + 0.7f, 1.1f, Maple, 20, from, to).yawed(-90).withMirror();
}

Shape bikeBody() {
    const Shape tank = sideView({{-1.6f, 6}, {4, 6}, {4.4f, 7.6f}, {2.4f, 8.5f}, {-0.4f, 8.1f}}, 3.4f, Maple) +
                       sideView({{-0.2f, 6.7f}, {3.4f, 6.7f}, {3.5f, 7.3f}, {0.2f, 7.3f}}, 3.6f, theme().ink) +
                       prism(8, 0.45f, 0.3f, Chrome).at(0, 8.3f, 1.2f);
    const Shape seat =
        sideView({{-7.4f, 6.9f}, {-1, 6.1f}, {-0.8f, 7.3f}, {-4.6f, 7.3f}, {-7.2f, 8.1f}}, 3, theme().wood);
    const Shape engine = block({2.6f, 3, 5.4f}, theme().metal).at(0, 1.8f, 0.2f) +
                         rowOf(box({3.3f, 0.16f, 3}, Chrome, 0), 4, {0, 4.4f, 1}, {0, 5.7f, 1}) +
                         rod({-1.6f, 3, -0.8f}, {1.6f, 3, -0.8f}, 1.1f, Chrome, 10);
    // Just one side is drawn, and the caller mirrors it. The fork and the frame end at the wheels'
    // hubs through WheelRadius and Axle; the other points are plain numbers and won't follow if
    // those change.
    const Shape side =
        rod({1.1f, WheelRadius, Axle}, {1.1f, 9, 4.4f}, 0.28f, Chrome) +
        tube({{1.1f, 6.4f, -1}, {1.1f, 6.4f, -5}, {1.1f, WheelRadius, -Axle}, {1.1f, 2.4f, -1}}, 0.26f, Soot) +
        tube({{1.2f, 5, 2.6f}, {1.7f, 3.6f, 3.6f}, {1.8f, 1.7f, 2.4f}, {1.9f, 1.9f, -4}}, 0.3f, Chrome) +
        rod({1.9f, 1.9f, -4}, {2, 2.6f, -9.4f}, 0.55f, Chrome, 8) +
        tube({{0, 8.4f, 4.8f}, {3.1f, 8.9f, 4.4f}, {3.7f, 9.1f, 3.2f}}, 0.2f, Chrome) +
        rod({3.6f, 9.05f, 3.3f}, {4.9f, 9, 2.3f}, 0.34f, Soot, 8) +
        rod({3.1f, 8.9f, 4.4f}, {4.1f, 10.3f, 4.9f}, 0.08f, Chrome) +
        (disc(0.62f, 0.2f, Chrome, 12) + disc(0.5f, 0.24f, theme().crystal, 12)).at(4.15f, 10.7f, 5) +
        block({1.2f, 2.6f, 3.4f}, theme().wood.shaded(1.3f)).at(1.9f, 3.9f, -6.2f);
    const Shape lamps = rod({0, 8, 5.4f}, {0, 8, 7}, 1.1f, Chrome, 10) +
                        ball(0.9f, shining(buildings::Lamplight)).at(0, 8, 6.9f) +
                        box({1.4f, 0.7f, 0.6f}, shining(Color::hex(0xff5848))).at(0, 6.3f, -9.3f);
    return (wheel() + mudguard(-50, 60)).at(0, WheelRadius, Axle) +
           (wheel() + mudguard(-85, 50)).at(0, WheelRadius, -Axle) + tank + seat + engine + side.withMirror() + lamps;
}

/// It gathers speed, leans into the bends and brakes at each station.
Spot rideAt(float value) {
    constexpr auto& Stops = Level184::bikeStations;
    float z = Stations[0], speed = 0;
    // A leg that is done adds its full length and one not yet begun adds nothing, so the sum needs
    // no search. Halfway through the second leg t is 0.5, z = 122 + 146 * 0.5 = 195 and speed = 4
    // * 0.5 * 0.5 = 1. The speed is 0 at both ends of a leg; it counts on t staying within 0 to 1.
    for (std::size_t leg = 1; leg < std::size(Stations); ++leg) {
        const float t = inverseLerp(Stops[leg - 1], Stops[leg], value);
        z += (Stations[leg] - Stations[leg - 1]) * smoothStep(0, 1, t);
        speed += 4 * t * (1 - t);
    }
    // The difference in heading between 8 ahead and 8 behind is 0 on a straight, and its sign
    // picks the side to lean to. The lift of 0.15 keeps the wheels just above the drawbridge's
    // deck, whose top is at 0.14.
    const float bend = (road(z + 8).rotation * Vec3::forward).x - (road(z - 8).rotation * Vec3::forward).x;
    return road(z).moved(0, 0.15f).rolled(12 * bend * speed);
}

/// Two bays, wired to a plate that turns over when both are filled and so brings the ride's handle to the front.
void addDashboard(Prop& bike, const Spot& dash) {
    constexpr float BatteryScale = 0.66f, Bays[] = {-2, -0.6f};
    bike.decorate(plate(rectangle(6.4f, 3.8f, 0.7f), 1.5f, Maple, 0.15f).at(0, 0, 1.6f) + props::panel({5.7f, 3.1f}),
                  dash);
    // One target serves both bays: it is centred between them, and its width of 3 covers them from
    // x -2.6 to 0.
    bike.place("BatteryTarget", {}, dash.moved(-1.3f, 0)).touch({3, 3, 0.6f});
    for (int bay = 0; bay < 2; ++bay) {
        const Outline outline = rectangle(1.2f, 2.35f, 0.15f);
        bike.decorate(props::tileBed(outline) + rim(outline, 0.08f, 0.1f, Accent) +
                          glyphs::symbol(10, theme().metal).scaled(0.9f).at(0, 0, -0.02f),
                      dash.moved(Bays[bay], 0));
        // Starts 1 in front of its bay and glides in by 0.9, so it comes to rest 0.1 before the
        // dashboard's face.
        bike.place(numbered("BatteryPlaced", bay), props::battery().shape.scaled(BatteryScale),
                   dash.moved(Bays[bay], 0, -1))
            .glides({0, 0, 0.9f});
    }
    bike.decorate(plate(0.6f, 0.12f, 0.03f, Energy, 0), dash.moved(0.3f, 0));

    const Vec2 pull{0, -props::fingerTravel(Level184::RideHandleFactor)};
    const Shape back = glyphs::padlock(theme().ink).scaled(1.1f).at(0, 0, -0.15f).yawed(180);
    // With its edges swapped, smoothStep falls from 1 to 0, so the plate starts turned by 180
    // degrees, with the padlock to the rider. From here on this name hides the plate() function.
    Prop& plate = bike.place("BikePanel", box({2, 2.8f, 0.3f}, theme().metal, 0.06f) + back, dash.moved(1.6f, 0))
                      .moves([](float value) { return Spot().yawed(180 * smoothStep(1, 0, value)); });
    const Shape marks = glyphs::chevron(shining(Energy)).rolled(180).scaled(0.4f).at(0.58f, -0.7f).withMirror();
    // pull.y is negative, so the frame moves up by half the travel: a pull of -1.6 would run from
    // 0.8 above the plate's middle to 0.8 below.
    plate.place("I2SliderFrame1", props::groove(pull) + marks.at(0, -0.3f), {0, -pull.y / 2, -0.15f})
        .place("I2Handle1", props::handle(pull, {1.5f, 0.8f}));
}

} // namespace

View& buildBike(View& start) {
    Scene& scene = start.scene();
    Prop& bike = scene.place("Bike", bikeBody(), rideAt(0));
    // The motion is relative to where the prop was placed, so the spot from rideAt is turned into
    // the bike's own frame. At value 0 that leaves no shift.
    bike.moves([&](float value) { return bike.local(rideAt(value)); }, 600);
    View& seat = scene.view("camBike", bike.world({0, 14.6f, -5}).tilted(9));
    bike.from(seat);
    addDashboard(bike, Spot(0, 9.9f, 3.6f).tilted(36));
    start.zoomArea("zoomBike", bike.world({0, 4.5f}), {5.4f, 9, 20}).touch({8, 4, 3}, {0, 5.5f, 4});
    return seat;
}

} // namespace tolvane::scene184
