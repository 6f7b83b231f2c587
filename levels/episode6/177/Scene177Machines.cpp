#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "levels/episode6/177/Scene177.h"

// The machine that makes batteries, and the excavator that runs on them.
namespace tolvane::scene177 {
namespace {

using namespace solids;

constexpr Color Yellow = Color::hex(0xe3d552);

// Heights in the battery machine: the chamber behind its door, where the halves meet, and the funnel.
constexpr float ChamberY = 6.9f, SeamY = 12.3f, FunnelY = 18.2f;
constexpr float RingRadius = 3, HalfLength = 1.5f;

/// The halves of a battery share their form, their colour and the sign on their ring.
struct Cell {
    char letter;
    int sides, symbol;
    Color color;
};
constexpr Cell Cells[] = {{'A', 10, 0, Energy}, {'B', 3, 1, Color::hex(0xf0909c)}, {'C', 4, 2, Color::hex(0xf4f4ee)}};

/// The lower ring for a `side` of -1 and the upper for 1.
void addRing(Prop& machine, int index, float side) {
    constexpr float Thickness = 1.4f, Orbit = 1.8f, Sunk = 0.6f;
    const Shape drum = prism(24, RingRadius, Thickness, Accent, 0.15f).at(0, -Thickness / 2) +
                       prism(24, RingRadius - 0.3f, Thickness + 0.06f, Soot, 0).at(0, -Thickness / 2 - 0.03f) +
                       ringOf(box({0.1f, 0.9f, 0.1f}, Accent.shaded(0.65f), 0).at(0, 0, RingRadius).yawed(15), 12);
    Prop& ring = machine.place(numbered("ATMRing_", index), drum, {0, SeamY + side * (HalfLength + Thickness / 2)});
    // The ring is touched on itself, and its halves of batteries on themselves, each as the ring: a box reaching from
    // the ring towards the seam would stand over the other ring's halves.
    ring.orient(Vec3::forward, Vec3::up).touch({2 * RingRadius, Thickness + 0.2f, 2 * RingRadius});
    for (int i = 0; i < Level177::BatteryCount; ++i) {
        const Cell& cell = Cells[i];
        const float bearing = 120 * float(i);
        ring.decorate((disc(0.52f, 0.2f, Soot) + glyphs::symbol(cell.symbol, cell.color).scaled(0.6f).at(0, 0, -0.2f))
                          .at(0, 0, 0.12f - RingRadius)
                          .yawed(bearing));
        const Shape half =
            prism(cell.sides, 0.72f, HalfLength - 0.03f, cell.color).at(0, 0.03f).rolled(side < 0 ? 180 : 0);
        const Spot rest = Spot(0, SeamY + side * Sunk).yawed(bearing).moved(0, 0, -Orbit);
        // A crystal brings it out to the seam; the handle sends it to the middle and down into the chamber.
        machine.place(numbered(std::string("BatterySplit") + cell.letter + '_', index), half, rest)
            .touchShape()
            .forwardsTo(numbered("ATMRing_", index))
            .moves([&](float value) {
                const float out = during(0, Level177::ChargedValue, value),
                            in = during(Level177::ChargedValue, 0.65f, value);
                return Vec3{0, -side * Sunk * out + (ChamberY - SeamY) * during(0.65f, 1, value),
                            lerp(-0.4f * out, Orbit, in)};
            });
    }
}

Shape machineBody() {
    const Shape cheek =
        block({3.9f, 4.4f, 6.4f}, Teal).at(3.55f, 4.9f) + block({1.9f, 7, 2.4f}, Teal).at(4.55f, 9.3f, 0.4f);
    return block({12, 1, 9}, Soot) + block({11, 4.9f, 6.4f}, Teal) + cheek.withMirror() +
           block({4, 11.4f, 0.4f}, theme().panel).scaled({2, 1, 1}).at(0, 4.9f, 3.3f) +
           box({11.2f, 0.5f, 6.6f}, Rust).at(0, 9.1f) + box({11.4f, 0.9f, 6.6f}, Rust).at(0, 15.8f) +
           cone(8, 0.9f, 1.7f, 1, theme().metal).at(0, 16.2f) +
           box({4.8f, 0.4f, 2.6f}, theme().metal).at(0, 4.75f, -4.3f) +
           prism(10, 0.85f, 2 * HalfLength, glass(Energy, 0.15f), 0).at(0, SeamY - HalfLength) +
           buildings::pipe({{4, 16, 2}, {4, 22, 2}, {6.5f, 23, 2}}, 0.6f);
}

Shape track() {
    const Shape wheel = rod({-1.75f, 0, 0}, {1.75f, 0, 0}, 1.3f, theme().metal, 10);
    const Shape belt = plate(rectangle(21, 4.4f, 1.4f), 3.2f, Soot, 0.2f).yawed(90).at(1.6f, 2.2f);
    return belt + rowOf(wheel, 5, {0, 2.2f, -7.6f}, {0, 2.2f, 7.6f}) +
           rowOf(box({3.4f, 0.3f, 0.6f}, Soot.shaded(1.3f), 0), 11, {0, 4.45f, -8.5f}, {0, 4.45f, 8.5f});
}

Shape excavatorBody() {
    const Shape cab = block({7, 7.5f, 7}, Yellow) + box({7.2f, 3.6f, 5.4f}, theme().water.shaded(0.7f)).at(0, 4.6f) +
                      box({5.4f, 3.6f, 7.2f}, theme().water.shaded(0.7f)).at(0, 4.6f) +
                      box({8, 0.6f, 8}, Soot).at(0, 7.7f);
    const Shape boom = plate({{-1, 9}, {2, 8}, {8.5f, 19}, {12, 8}, {14, 8.5f}, {10, 23}, {7, 23}}, 2.4f, Yellow, 0.2f)
                           .yawed(-90)
                           .at(0.6f, 0, 0);
    Shape stripes = plate(12.4f, 1.2f, 0.1f, Soot, 0);
    for (float x = -5.4f; x < 6; x += 1.8f)
        stripes += plate({{-0.7f, -0.6f}, {0.1f, -0.6f}, {0.7f, 0.6f}, {-0.1f, 0.6f}}, 0.14f, Yellow, 0).at(x, 0);
    return track().at(6, 0).withMirror() + block({9, 3, 15}, Soot).at(0, 1.8f) +
           block({13, 9.6f, 9}, Yellow, 0.6f).at(0, 4.8f, -5.5f) + block({13, 4.5f, 9}, Yellow, 0.6f).at(0, 4.8f, 3) +
           cab.at(-3, 9.3f, 3.2f) + boom + stripes.at(0, 5.7f, -10) +
           rod({1.8f, 9.5f, 6}, {1.8f, 15, 9.6f}, 0.4f, theme().stone) +
           rod({0, 7, 10}, {0, 7, 14}, 2.7f, theme().metal, 10) +
           buildings::pipe({{4.5f, 14, -4}, {4.5f, 19, -4}, {4.5f, 20, -5.5f}}, 0.55f, Soot);
}

Shape drill() {
    constexpr float Radius = 3.2f, Length = 8;
    Shape bit = cone(10, Radius, 0.1f, Length, theme().stone);
    for (int tooth = 0; tooth < 26; ++tooth) {
        const float along = float(tooth) / 28;
        bit +=
            box({1.3f, 0.35f, 1}, Soot, 0).at(0, 0.3f + Length * along, Radius * (1 - along)).yawed(42 * float(tooth));
    }
    return bit.tilted(90);
}

/// Each stone is thrown off the bridge in its turn, and sinks in the river.
void addRubble(View& pit) {
    Random random(177);
    for (int i = 0; i < 10; ++i) {
        const bool onTop = i < 3;
        // A stone on top of the heap goes off on its own side of the road, not across the others, and is thrown
        // steeply up, over the ones below it.
        const bool right = onTop ? i > 0 : i % 2 == 1;
        const float side = right ? 1 : -1, start = 0.16f + 0.05f * float(i), rise = onTop ? 100 : 44;
        const Vec3 at{RoadX + (onTop ? 3.5f * float(i - 1) : side * random.range(1.5f, 4.5f)), onTop ? 4.0f : 0,
                      NearBank + (onTop ? 5 : 1.3f * float(i) - 1.5f)};
        const auto [across, ahead] = random.ranges({{13, 22}, {5, 12}});
        const Vec3 flight{side * across, -18 - at.y, ahead};
        pit.place(numbered("Rubble_", i),
                  nature::rock(i, theme().rock.shaded(random.range(0.95f, 1.35f))).scaled({0.8f, 1.15f, 0.8f}), at)
            .moves([&](float value) {
                const float t = inverseLerp(start, start + 0.36f, value);
                // It tumbles about its middle, not its foot, so that it does not swing down through its neighbours.
                constexpr float Middle = 2.5f;
                return Spot(flight.x * t, lerp(rise * t, flight.y, t) + Middle, flight.z * t)
                    .rolled(side * 200 * t)
                    .moved(0, -Middle);
            });
    }
}

} // namespace

Vec2 batteryBay(int bay) {
    return gridCell(bay, Level177::BatteryCount, 1, {2.3f, 0});
}

Shape batteryRack() {
    Shape rack;
    for (int bay = 0; bay < Level177::BatteryCount; ++bay)
        rack += (props::socket(rectangle(1.7f, 3.3f, 0.3f)).shape + glyphs::symbol(10, theme().metal).at(0, 0, -0.04f))
                    .at(Spot(batteryBay(bay)));
    return rack;
}

void buildBatteryMachine(View& from, const Spot& spot) {
    Prop& machine = from.place("BatteryATM", machineBody(), spot);
    machine.closeUp("camBatteryATM", {12, 17.5f}, {0, 12, -3});
    from.zoom("zoomBatteryATM");
    machine.emit(effects::steam(2.5f), {7, 23, 2});
    addRing(machine, 0, 1);
    addRing(machine, 1, -1);
    machine
        .place("BatteryATMDoor", plate(3.4f, 4, 0.3f, theme().metal) + glyphs::symbol(10).scaled(1.6f).at(0, 0, -0.3f),
               {0, ChamberY, -2.7f})
        .glides({-3.3f, 0, 0});
    machine.place("BatteryPickup", props::battery(), Spot(0, 5.75f, -4.5f).rolled(90)).item(Level177::batteryPose);

    // The claw climbs its rail and sets the crystal in the funnel.
    constexpr Vec3 Claw{-4.5f, SeamY, -2.2f};
    machine.decorate(
        tube({Claw + Vec3{0, -2.5f, 1}, {Claw.x, FunnelY, Claw.z + 1}, {0, FunnelY, 1}}, 0.16f, theme().metal));
    const Outline gem{{0, 1.5f}, {0.62f, 0.6f}, {0.62f, -0.8f}, {0, -1.5f}, {-0.62f, -0.8f}, {-0.62f, 0.6f}};
    Prop& hook = machine.place("ATMHook", box({1.2f, 1.6f, 1}, theme().metal).at(0, 0, 0.52f), Claw);
    hook.follows({{0, hook.world()},
                  {0.55f, machine.world({Claw.x, FunnelY, Claw.z})},
                  {1, machine.world({0, FunnelY, -0.6f})}});
    hook.place("CrystalPlaceTarget", props::socket(gem));
    hook.place("ATMCrystalPlaced", crystal().shape.scaled(0.52f), {0, 0, -0.4f});

    const Vec2 push{0, props::fingerTravel(0.6f, 14)};
    machine
        .place("ATMHandleBase_0", box({1.7f, 5.4f, 1.4f}, theme().panel).at(0, push.y / 2, 0.7f) + props::groove(push),
               {4.55f, SeamY - push.y / 2, -2.2f})
        .place("ATMHandle_0", props::handle(push, {1.6f, 1.2f}));
}

void buildExcavator(View& pit) {
    // The drill's point stops against the heap of stones, and the shudder of its drilling throws them off.
    constexpr float StandsAt = 65, Drive = 5;
    Prop& excavator = pit.place("Excavator", excavatorBody(), {RoadX, 0, StandsAt})
                          .moves(
                              [](float value) {
                                  const float shudder = value > Level177::DrillingValue && value < 1
                                                            ? 0.18f * std::abs(maths::sin(value * 130))
                                                            : 0;
                                  return Vec3{0, shudder, Drive * during(0, Level177::DrillingValue, value)};
                              },
                              100);
    excavator.place("ExcavatorDrill", drill(), {0, 7, 14}).swings(7 * 360, Vec3::forward);

    const Spot dash{0, 10.2f, -10.35f}, rack = dash.moved(-1.2f, -0.8f);
    View& view = excavator.closeUp("camExcavator", {13, 10}, dash);
    excavator.decorate(props::panel({10.4f, 6.4f}), dash);
    excavator.decorate(batteryRack(), rack);
    excavator.place("BatterTarget", {}, rack).touch({7, 4, 1});
    for (int bay = 0; bay < Level177::BatteryCount; ++bay) {
        const Spot at = rack.moved(batteryBay(bay).x, 0), lamp = at.moved(0, 2.9f);
        excavator.place(numbered("BatteryPlaced_", bay), props::battery().shape, at.moved(0, 0, -1.2f))
            .glides({0, 0, 1});
        excavator.decorate(
            disc(0.42f, 0.06f, shining(Energy), 12) + wire({{0, -1.1f}, {}, {2.3f + (bay == 2 ? 0.4f : 0), 0}}), lamp);
        excavator.place(numbered("ExLight_", bay), props::light(0.46f), lamp).slides({0, 0, 0.22f});
    }
    const Vec2 pull{0, -4.2f};
    excavator.decorate(props::groove(pull), dash.moved(3.8f, 2.1f));
    excavator.place("ExHandle", props::handle(pull, {1.7f, 1.1f}), dash.moved(3.8f, 2.1f));

    Scene& scene = pit.scene();
    pit.zoomArea("zoomExcavator", excavator.world(dash), {15, 16, 2});
    scene.via("zoomExcavator", 0, pit.world({RoadX, 12, 26}).position, view.eye());
    scene.via("camExcavatorCinema", pit.world({RoadX - 42, 24, 72}).position, pit.world({RoadX, 8, 84}).position);
    addRubble(pit);
}

} // namespace tolvane::scene177
