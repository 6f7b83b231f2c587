#include "engine/math/Random.h"
#include "levels/episode3/56/Level56.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <cmath>

// A ship of the builders, frozen into the inlet where a lead of black water still runs to it. The boat is rowed up the
// lead to the breach in its side, and the way goes through the flooded hold to the door at its far end, which a board
// of copper cubes keeps shut. On deck a second board shuts the cabin under the quarterdeck and its chest; the helm
// above it must be let go at four bearings, marked round it, for the ladders to drop down the mast to the third board
// in its top. The plank door in the bulwark lets down on the ice, into the court that the builders cut down to their
// sunken temple, whose door carries the fourth board, and the portal waits behind it.
namespace tolvane {
namespace {

using namespace solids;
using L = Level56;

/// Dawn at sea: the sun not yet clear of the water on the ship's bow side, the sky pink over the inlet, a haze on the
/// ice, and the last stars overhead.
Theme dawn() {
    Theme colors = episode3::frost;
    colors.zenith = Color::hex(0x4a628e);
    colors.horizon = Color::hex(0xf0c2b4);
    colors.sun = {0.86f, 0.58f, 0.52f};
    colors.sunDirection = {0.88f, 0.07f, 0.46f};
    colors.skyLight = {0.56f, 0.6f, 0.76f};
    colors.groundLight = {0.62f, 0.56f, 0.62f};
    colors.fogDensity = 0.0042f;
    colors.clouds = 0.35f;
    colors.stars = 0.15f;
    return colors;
}

/// The ship lies along the world's x, its bow to the east, in the ice at y = 0.
constexpr float Deck = 16, Quarterdeck = 32, Bulwark = 5, Beam = 20, Stern = -60, Bow = 60;
constexpr float CabinFront = -30, HoldAft = -28, HoldFore = 48, BreachX = 4;
constexpr float MastX = 20, MastTop = 114, Crow = 64;
/// The helm stands well forward on the quarterdeck, and its wheel is small enough, with the bearings close round it,
/// to leave the mast and the deck in sight past it from the taffrail.
constexpr float HelmX = -35, HelmHeight = 8, HelmRadius = 3.4f, BearingRing = HelmRadius + 1.3f;
constexpr float PlankX = 24;
/// The court on the ice north of the ship, cut down to the temple's floor, and the portal behind the temple.
constexpr float Court = -8, CourtZ = 60, TempleZ = 104, PortalZ = 152, CourtX = 24;
/// The boat's way up the lead, from the open water to the breach.
constexpr Vec3 BoatFrom{BreachX, 0, -150}, BoatBend{BreachX + 6, 0, -90}, BoatTo{BreachX, 0, -27};
/// The cubes of the boards, and the pitch of their cells.
constexpr float CubeSize = 1.7f, Pitch = 2.2f;
constexpr float CubeRest = -CubeSize / 2, SelectAt = -CubeSize - 0.2f;
/// The board in the top rises this far, off the niche of the portal key.
constexpr float L3Rise = 7.5f;

Color copper() {
    return episode3::Verdigris;
}
Color planks() {
    return theme().wood;
}

Vec3 boatAt(float value) {
    const float t = std::clamp(value, 0.0f, 1.0f), u = 1 - t;
    return BoatFrom * (u * u) + BoatBend * (2 * u * t) + BoatTo * (t * t);
}

Vec3 boatHeading(float value) {
    const Vec3 way = boatAt(std::min(value + 0.01f, 1.0f)) - boatAt(std::max(value - 0.01f, 0.0f));
    return normalized(way);
}

/// Floes in the lead, the hold's casks and its spar: each bobs on the water at its own pace.
Prop& bobbing(Prop& prop, float height, float roll) {
    prop.moves([=](float value) {
        const float a = 6.2831853f * value;
        return Spot(0, height * maths::sin(a), 0).rolled(roll * maths::cos(a));
    });
    return prop;
}

/// The lead of open water up to the ship, the ice round it, the shore's snowfields and the ranges beyond.
void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, 60}, 330, 56);
    land.chasm({{-700, -12, -130}, {0, -12, -125}, {700, -12, -130}}, 200);
    land.pad({CourtX, Court, (CourtZ + PortalZ) / 2}, 90, PortalZ - CourtZ + 50);
    // The ice that the ship is frozen into lies level under its keel, below the water in its hold.
    land.pad({0, 0, 0}, Bow - Stern + 10, Beam * 2 + 4);
    scene.decorate(episode3::dress(land, 40));
    scene.place("Plane", {}, Spot(0, 0, 0)).untouchable();
    // The sea ice of the inlet, and the lead of black water through it up to the ship.
    scene.decorate(landforms::water(1600, 400), Spot(0, -0.4f, -221));
    Random random{56};
    for (int i = 0; i < 26; ++i) {
        const float t = float(i) / 25;
        const Vec3 on = boatAt(t);
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float off = random.range(14, 30);
        const float size = random.range(24, 46);
        const float turn = random.range(0, 90);
        scene.decorate(episode3::iceBlock({size, 1.2f, size * 0.8f}).yawed(turn),
                       Spot(on + Vec3{side * off, -0.6f, 0} + Vec3{side * size * 0.3f, 0, 0}));
    }
    for (float x : {-160.0f, -90.0f, 90.0f, 160.0f})
        scene.decorate(box({60, 0.8f, 90}, glass(episode3::Ice, 0.75f), 0.2f), Spot(x, 0, -20));
    // The ice along the ship's north side stops at its hull, and none of it shows in the flooded hold.
    scene.decorate(box({120, 0.8f, 46 - Beam - 1}, glass(episode3::Ice, 0.75f), 0.2f), Spot(0, 0, (46 + Beam + 1) / 2));
    // Two floes ride the lead by the ship.
    bobbing(scene.place("debris1", episode3::iceBlock({9, 1.4f, 7}).yawed(20), Spot(30, 0, -40)), 0.3f, 3)
        .untouchable();
    bobbing(scene.place("debris2", episode3::iceBlock({7, 1.2f, 6}).yawed(-35), Spot(-16, 0, -70)), 0.25f, 4)
        .untouchable();
    episode3::sky(scene, north, 56);
    scene.emit(episode3::snowfall(120), Spot(0, 50, -40));
    ambience::birds(scene, Spot(-40, 90, 60), 40, theme().ink);
}

/// The boards along the boat's bottom, paler where feet have worn them.
Shape bottomBoards() {
    Shape shape;
    for (int k = 0; k < 5; ++k)
        shape += box({1.1f, 0.12f, 14}, planks().shaded(1.15f + 0.08f * float(k % 2)), 0.03f)
                     .at(-2.4f + 1.2f * float(k), 1.42f);
    return shape;
}

View& buildBoat(Scene& scene) {
    scene.place("BezierCurve", {}, Spot(BoatBend)).untouchable();
    // The carrier stands where the boat sets out, facing its way; the boat's way is told in that frame.
    const Pose start = Spot(BoatFrom).lookingAt(BoatFrom + boatHeading(0));
    Prop& carrier = scene.place("empBoat", {}, start).untouchable();
    carrier.moves([start](float value) {
        return Spot(start.inverse() * Pose(Spot(boatAt(value)).lookingAt(boatAt(value) + boatHeading(value))));
    });
    // The boat: a hull of planks with thwarts, its oars in their locks.
    Prop& boat = carrier.place("boat",
                               taperedBlock({7, 2.4f, 16}, 1.25f, planks()).at(0, -1) +
                                   box({8.2f, 0.4f, 1}, planks().shaded(0.8f), 0.1f).at(0, 1.2f, -3) +
                                   box({8.2f, 0.4f, 1}, planks().shaded(0.8f), 0.1f).at(0, 1.2f, 3) +
                                   box({3.4f, 1, 2.6f}, copper(), 0.1f).at(2.4f, 1.2f, 10) + bottomBoards(),
                               {});
    boat.untouchable();
    // From the stern thwart, looking up the lead to the ship rather than down into the boat.
    View& view = scene.view(
        "camBoat", Spot(Spot(start).moved(0, 8, -4).position).lookingAt(Spot(start).moved(0, 5.5f, 40).position));
    for (float side : {-1.0f, 1.0f}) {
        const std::string name = side < 0 ? "oar" : "oarPlaced";
        Prop& oar = boat.place(
            name,
            rod({-side * 0.8f, 1.4f, 7}, {side * 11, -1.8f, -2}, 0.25f, planks().shaded(1.2f)) +
                box({0.5f, 2.6f, 1.4f}, planks().shaded(1.2f), 0.1f).rolled(side * 80).at(side * 11.6f, -2.1f, -2.2f),
            Spot(side * 4.2f, 2, 0));
        oar.untouchable();
        oar.moves([side](float value) {
            const float a = 6.2831853f * value;
            return Spot().yawed(side * 12 * maths::sin(a)).rolled(side * 6 * maths::cos(a));
        });
    }
    // The grips of the oars are held together: a pull on them rows.
    boat.place("oarsMove", box({3, 0.6f, 0.6f}, Accent, 0.2f), Spot(0, 3.4f, 7)).from(view).touch({3.2f, 1, 0.7f});
    // The traveller before left a page on the bow's locker.
    boat.place("note1", props::note(), Spot(3.3f, 2.25f, 10).tilted(70)).from(view);
    return view;
}

/// One board of copper cubes, in a frame on `holder`: its cells' anchors, and before them the tap targets, the cubes
/// on the cells that its plan fills, and on each cube its dial and the studs of its four sides.
struct BoardParts {
    Prop& board;
    View& view;
};

/// `frame` and `centre` say what its close-up takes in, in the board's own frame: the board and its plaque.
BoardParts buildBoard(Place& holder, const L::BoardPlan& plan, std::string_view name, std::string_view camera,
                      const Spot& spot, Vec2 frame, Vec2 centre, float rise = 0) {
    const int rows = int(plan.layout.size()), columns = int(plan.layout.front().size());
    const std::string n = std::to_string(plan.number);
    const Vec2 size{float(columns) * Pitch + 1.2f, float(rows) * Pitch + 1.2f};
    Prop& board = holder.place(name, plate(size.x, size.y, 0.5f, theme().panel, 0.1f).at(0, 0, 0.5f), spot);
    board.untouchable();
    board.decorate(rim(rectangle(size.x + 0.8f, size.y + 0.8f), 0.6f, 0.7f, copper()).at(0, 0, 0.2f));
    View& view = board.closeUp(camera, frame, Spot(centre.x, centre.y, 0), rise);
    int cube = 0;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            const Vec2 at = gridCell(i * columns + j, columns, rows, {Pitch, Pitch});
            const int cell = plan.layout[std::size_t(i)][std::size_t(j)];
            board.place(L::anchorName(plan, i, j), {}, Spot(at.x, at.y, CubeRest)).untouchable();
            Prop& select = board.place(L::selectName(plan, i, j), {}, Spot(at.x, at.y, SelectAt));
            if (cell == L::Blocked) {
                // No floor here: a slab of slate fills the cell.
                board.decorate(box({Pitch - 0.2f, Pitch - 0.2f, 1.2f}, theme().stone, 0.15f), {at.x, at.y, -0.6f});
                select.untouchable();
                continue;
            }
            // A cell is touched over the whole of its column, from the board's face to just before a cube's face, so
            // that a tap anywhere on the cube that stands in it, or on its floor, chooses the cell. The cubes move from
            // cell to cell, and take no touch of their own.
            select.from(view).touch({Pitch - 0.1f, Pitch - 0.1f, -SelectAt + 0.1f}, {0, 0, -SelectAt / 2 + 0.05f});
            board.decorate(rim(rectangle(Pitch - 0.2f, Pitch - 0.2f), 0.12f, 0.1f, theme().trim), {at.x, at.y, -0.05f});
            if (cell != L::Cube) continue;
            const std::string k = std::to_string(++cube);
            Prop& piece = board.place("p" + n + "MovableBase" + k,
                                      box({CubeSize, CubeSize, CubeSize}, Accent, 0.18f) +
                                          episode3::copperBand(CubeSize).scaled({1, 0.25f, 1}).at(0, -0.5f, -0.9f),
                                      Spot(at.x, at.y, CubeRest));
            piece.untouchable();
            // The dial on its face, whose hand points at how many others share its group: straight up for none.
            piece.decorate(disc(0.62f, 0.06f, theme().panel, 18).at(0, 0.12f, -CubeSize / 2) +
                           clues::ticks(6, 0.42f, theme().ink).scaled(0.9f).at(0, 0.12f, -CubeSize / 2 - 0.06f));
            Prop& hand = piece.place("p" + n + "Movable" + k,
                                     box({0.12f, 0.5f, 0.06f}, episode3::Brass, 0.02f).at(0, 0.22f) +
                                         disc(0.12f, 0.08f, episode3::Brass, 10),
                                     Spot(0, 0.12f, -CubeSize / 2 - 0.1f));
            hand.swings(360, Vec3::back).untouchable();
            // Brass studs on its four sides, where it meets a neighbour.
            const std::pair<const char*, Vec3> sides[] = {{"Right", {CubeSize / 2, 0, 0}},
                                                          {"Up", {0, CubeSize / 2, 0}},
                                                          {"Left", {-CubeSize / 2, 0, 0}},
                                                          {"Down", {0, -CubeSize / 2, 0}}};
            for (const auto& [side, offset] : sides)
                piece.place("p" + n + "L" + k + side, box({0.3f, 0.3f, 0.3f}, episode3::Brass, 0.05f), Spot(offset))
                    .untouchable();
        }
    return {board, view};
}

/// A group of cubes as the clue draws it: a row of squares, joined, each with the hand that its cube's dial would show.
Shape figure(int size) {
    Shape shape;
    for (int k = 0; k < size; ++k) {
        const float x = (float(k) - float(size - 1) / 2) * 1.1f;
        shape = shape + plate(1, 1, 0.1f, episode3::Brass.shaded(0.85f), 0.05f).at(x, 0) +
                clues::dial(6, float(size - 1), theme().panel).scaled(0.8f).at(x, 0, -0.12f);
    }
    return shape;
}

/// The plaque of a board's groups beside it: one figure a group, each a bound part of the plaque.
void buildHint(Place& holder, const L::BoardPlan& plan, std::string_view name, const Spot& at) {
    const std::string n = std::to_string(plan.number);
    float widest = 0;
    for (int size : plan.figures) widest = std::max(widest, float(size) * 1.1f);
    // The figures stand well apart, so that a gap between groups is not taken for the seam between two cubes.
    constexpr float Step = 1.75f;
    const float height = float(plan.figures.size()) * Step + 0.6f;
    Prop& hint = holder.place(name,
                              plate(widest + 1.2f, height, 0.3f, theme().panel, 0.08f) +
                                  rim(rectangle(widest + 1.6f, height + 0.4f), 0.25f, 0.4f, copper()),
                              at);
    hint.untouchable();
    std::vector<int> counted(8, 0);
    for (std::size_t f = 0; f < plan.figures.size(); ++f) {
        const int size = plan.figures[f];
        const std::string part = "p" + n + "HintG" + std::to_string(size) + "N" + std::to_string(++counted[size]);
        const float y = height / 2 - 0.3f - Step / 2 - float(f) * Step;
        hint.place(part, figure(size), Spot(0, y, -0.32f)).untouchable();
    }
}

/// The hull in the ice, its decks, the quarterdeck over the cabin and the mast.
void buildHull(Scene& scene) {
    Prop& ship = scene.place("empShip", {}, Spot(0, 0, 0)).untouchable();
    const float length = Bow - Stern;
    const Color hull = planks().shaded(0.62f);
    const float top = Deck + Bulwark;
    // The sides, with the breach in the south one where the boat comes alongside.
    const float breachHalf = 8;
    const float aftPart = BreachX - breachHalf - Stern, forePart = Bow - BreachX - breachHalf;
    ship.decorate(box({length, top + 8, 1.4f}, hull, 0.3f).at((Stern + Bow) / 2, (top - 8) / 2, Beam));
    ship.decorate(box({aftPart, top + 8, 1.4f}, hull, 0.3f).at(Stern + aftPart / 2, (top - 8) / 2, -Beam));
    ship.decorate(box({forePart, top + 8, 1.4f}, hull, 0.3f).at(Bow - forePart / 2, (top - 8) / 2, -Beam));
    ship.decorate(box({breachHalf * 2, top - 15, 1.4f}, hull, 0.3f).at(BreachX, 15 + (top - 15) / 2, -Beam));
    // Broken planks round the breach.
    for (float x : {-7.0f, -3.0f, 2.0f, 6.5f})
        ship.decorate(
            box({1.4f, 3.4f, 0.8f}, hull.shaded(1.2f), 0.1f).rolled(x * 3).at(BreachX + x, 14.2f, -Beam - 0.4f));
    // The stern, and the bow's two cheeks meeting at the stem.
    ship.decorate(
        box({1.4f, Quarterdeck + Bulwark + 8, Beam * 2}, hull, 0.3f).at(Stern, (Quarterdeck + Bulwark - 8) / 2));
    for (float side : {-1.0f, 1.0f})
        ship.decorate(
            box({24, top + 8, 1.4f}, hull, 0.3f).yawed(side * -50).at(Bow + 7.4f, (top - 8) / 2, side * 9.6f));
    ship.decorate(box({2, top + 14, 2}, copper(), 0.3f).at(Bow + 15, (top - 2) / 2));
    // Copper sheathing at the waterline and along the wales.
    for (float side : {-1.0f, 1.0f}) {
        ship.decorate(box({length, 1.2f, 0.5f}, copper(), 0.1f).at(0, 1.2f, side * (Beam + 0.9f)));
        ship.decorate(box({length, 0.8f, 0.5f}, copper(), 0.1f).at(0, Deck + 0.4f, side * (Beam + 0.9f)));
    }
    // The hold's floor of planks over the flooded bilge, and its two bulkheads.
    // Within, the hold is lined with pale planks, scrubbed by the sea, so that the light of the breach and of the
    // lanterns hung from its beams carries the length of it.
    const Color lining = Color::hex(0xa08a72);
    ship.decorate(
        box({length - 4, 0.4f, Beam * 2 - 2}, glass(episode3::GlacierBlue.shaded(0.5f), 0.85f), 0.05f).at(0, 0.2f));
    ship.decorate(box({HoldFore - HoldAft, 0.4f, 5}, lining.shaded(0.8f), 0.05f).at((HoldFore + HoldAft) / 2, 0.6f, 0));
    ship.decorate(box({8, 0.4f, 22}, lining.shaded(0.8f), 0.05f).at(BreachX, 0.6f, -17));
    ship.decorate(box({1.2f, Deck, Beam * 2}, hull.shaded(0.8f), 0.2f).at(HoldAft, Deck / 2));
    ship.decorate(box({HoldFore - HoldAft, Deck - 1, 0.4f}, shining(lining.shaded(0.7f)), 0.05f)
                      .at((HoldFore + HoldAft) / 2, Deck / 2, Beam - 1));
    for (const auto& [from, to] : {std::pair{HoldAft, BreachX - 8}, std::pair{BreachX + 8, HoldFore}})
        ship.decorate(box({to - from, Deck - 1, 0.4f}, shining(lining.shaded(0.78f)), 0.05f)
                          .at((from + to) / 2, Deck / 2, 1 - Beam));
    // The lanterns light the deckhead over them, which no daylight reaches.
    ship.decorate(box({HoldFore - HoldAft, 0.4f, Beam * 2 - 2}, shining(lining.shaded(0.62f)), 0.05f)
                      .at((HoldFore + HoldAft) / 2, Deck - 1.2f));
    for (float x = HoldAft + 6; x < HoldFore; x += 10)
        ship.decorate(box({1, 1.2f, Beam * 2 - 2}, shining(lining.shaded(0.45f)), 0.1f).at(x, Deck - 2));
    for (float x : {-20.0f, -4.0f, 12.0f, 28.0f, 42.0f})
        for (float z : {-8.0f, 8.0f})
            ship.decorate(rod({x, Deck - 2, z}, {x, Deck - 4, z}, 0.08f, theme().ink.shaded(0.4f)) +
                          box({0.9f, 1.3f, 0.9f}, shining(Color::hex(0xffe2a0)), 0.1f).at(x, Deck - 5.2f, z));
    // The main deck, with the hatch over the companionway behind the forward bulkhead.
    const Color deck = planks().shaded(1.15f);
    ship.decorate(
        box({HoldFore - CabinFront + 1, 1, Beam * 2}, deck, 0.1f).at((HoldFore + CabinFront) / 2, Deck - 0.5f));
    ship.decorate(box({Bow - HoldFore - 8, 1, Beam * 2}, deck, 0.1f).at(Bow - (Bow - HoldFore - 8) / 2, Deck - 0.5f));
    for (float side : {-1.0f, 1.0f})
        ship.decorate(box({8, 1, Beam - 4}, deck, 0.1f).at(HoldFore + 4, Deck - 0.5f, side * (Beam + 4) / 2));
    ship.decorate(rim(rectangle(8.6f, 8.6f), 0.5f, 1.2f, copper()).tilted(90).at(HoldFore + 4, Deck + 0.6f));
    // Snow lies along the deck's edges and on the quarterdeck.
    for (float side : {-1.0f, 1.0f})
        ship.decorate(episode3::drift(40, 3).scaled({1, 0.4f, 0.5f}).at(0, Deck, side * (Beam - 2.4f)));
    // The cabin's floor under the quarterdeck, its walls lined with the hold's pale planks, and its lantern.
    ship.decorate(
        box({CabinFront - Stern, 1, Beam * 2}, deck.shaded(0.85f), 0.1f).at((CabinFront + Stern) / 2, Deck - 0.5f));
    const float cabin = CabinFront - Stern - 2, cabinHeight = Quarterdeck - Deck - 1;
    for (float side : {-1.0f, 1.0f})
        ship.decorate(box({cabin, cabinHeight, 0.4f}, shining(lining.shaded(0.74f)), 0.05f)
                          .at((CabinFront + Stern) / 2, (Deck + Quarterdeck) / 2 - 0.5f, side * (Beam - 1)));
    ship.decorate(box({0.4f, cabinHeight, Beam * 2 - 2}, shining(lining.shaded(0.66f)), 0.05f)
                      .at(Stern + 1, (Deck + Quarterdeck) / 2 - 0.5f));
    ship.decorate(box({cabin, 0.4f, Beam * 2 - 2}, shining(lining.shaded(0.58f)), 0.05f)
                      .at((CabinFront + Stern) / 2, Quarterdeck - 1.3f));
    ship.decorate(rod({CabinFront - 12, Quarterdeck - 1, 0}, {CabinFront - 12, Quarterdeck - 3, 0}, 0.08f,
                      theme().ink.shaded(0.4f)) +
                  box({1, 1.4f, 1}, shining(episode3::Brass), 0.1f).at(CabinFront - 12, Quarterdeck - 3.8f, 0));
    // Portholes along both sides, rimmed in copper, and icicles hung from the wale over the ice.
    for (float side : {-1.0f, 1.0f})
        for (float x = Stern + 10; x < Bow; x += 12) {
            if (side < 0 && std::abs(x - BreachX) < 10) continue;
            const Spot port = Spot(x, Deck - 5, side * (Beam + 0.72f)).facing(side < 0 ? north : south);
            ship.decorate(disc(1.1f, 0.1f, theme().panel, 14) + ring(1.1f, 1.5f, 0.3f, copper(), 14), port);
            ship.decorate(episode3::frozenFall(6, 3 + float(int(x) % 3), int(x) & 7).at(0, 0, -0.2f),
                          Spot(x + 5, Deck - 0.2f, side * (Beam + 1.2f)).facing(side < 0 ? north : south));
        }
    // Posts along the bulwarks' tops.
    for (float side : {-1.0f, 1.0f})
        for (float x = CabinFront + 4; x < Bow; x += 6)
            ship.decorate(box({0.8f, 1.4f, 0.8f}, copper(), 0.1f).at(x, top + 0.7f, side * Beam));
    // Snow lies on the quarterdeck and over the bow.
    ship.decorate(episode3::drift(30, 6).scaled({1, 0.4f, 0.6f}).at((Stern + CabinFront) / 2, Quarterdeck, 16));
    ship.decorate(episode3::drift(30, 7).scaled({1, 0.4f, 0.6f}).at((Stern + CabinFront) / 2, Quarterdeck, -16));
    // The quarterdeck over the cabin, its front bulkhead with the cabin's doorway, and its two stairs.
    ship.decorate(box({CabinFront - Stern, 1, Beam * 2}, deck, 0.1f).at((CabinFront + Stern) / 2, Quarterdeck - 0.5f));
    ship.decorate(box({1.2f, Quarterdeck - Deck, Beam - 8}, hull, 0.2f).at(CabinFront, (Deck + Quarterdeck) / 2, 14));
    ship.decorate(box({1.2f, Quarterdeck - Deck, Beam - 8}, hull, 0.2f).at(CabinFront, (Deck + Quarterdeck) / 2, -14));
    ship.decorate(box({1.2f, 2, 16}, hull, 0.2f).at(CabinFront, Quarterdeck - 1));
    for (float side : {-1.0f, 1.0f})
        for (int s = 0; s < 8; ++s)
            ship.decorate(box({2, 2, 5}, deck.shaded(0.9f), 0.1f)
                              .at(CabinFront + 1 + 2 * float(s), Deck + 2 * float(s) + 1, side * 14));
    ship.decorate(
        box({CabinFront - Stern, 1.2f, 1}, copper(), 0.1f).at((CabinFront + Stern) / 2, Quarterdeck + 2.4f, Beam - 1));
    ship.decorate(
        box({CabinFront - Stern, 1.2f, 1}, copper(), 0.1f).at((CabinFront + Stern) / 2, Quarterdeck + 2.4f, 1 - Beam));
    for (float z : {-18.0f, -10.0f, 10.0f, 18.0f})
        ship.decorate(prism(8, 0.35f, 2.4f, copper()).at(CabinFront - 0.5f, Quarterdeck, z));
    ship.decorate(box({1, 1.2f, 20}, copper(), 0.1f).at(CabinFront - 0.5f, Quarterdeck + 2.4f));
    // The mast, its yard and the furled sail, and the top near its head.
    ship.decorate(prism(10, 1.6f, MastTop - Deck, theme().wood.shaded(0.85f)).at(MastX, Deck));
    for (float y : {Deck + 8, Crow - 8, Crow + 14}) ship.decorate(prism(10, 1.9f, 1, copper()).at(MastX, y));
    ship.decorate(rod({MastX, Crow + 18, -30}, {MastX, Crow + 18, 30}, 0.7f, theme().wood) +
                  rod({MastX, Crow + 17, -28}, {MastX, Crow + 17, 28}, 1.4f, episode3::Snow.shaded(0.9f)));
    ship.decorate(lathe(12, {{3, 0}, {7, 0.6f}, {7.4f, 3}, {7, 3.2f}}, planks()).at(MastX, Crow - 0.6f));
    // Stays from the masthead to the bulwarks.
    for (float side : {-1.0f, 1.0f}) {
        ship.decorate(
            rod({MastX, MastTop - 4, 0}, {MastX - 18, top, side * (Beam - 1)}, 0.18f, theme().ink.shaded(0.4f)));
        ship.decorate(
            rod({MastX, MastTop - 4, 0}, {MastX + 18, top, side * (Beam - 1)}, 0.18f, theme().ink.shaded(0.4f)));
    }
    ship.decorate(rod({MastX, MastTop - 2, 0}, {Bow + 15, top + 10, 0}, 0.2f, theme().ink.shaded(0.4f)));
    // The casks in the flooded hold, and the spar that lies across them.
    scene.decorate(block({3, 4, 3}, planks().shaded(1.3f)).at(14, 0.6f, 8) +
                   block({3, 4, 3}, planks().shaded(1.5f)).at(18, 0.6f, 9) +
                   block({3, 4, 3}, planks().shaded(1.4f)).at(16, 4.6f, 8.6f));
    bobbing(ship.place("barrelfloat", prism(10, 1.6f, 3.4f, planks()).rolled(90), Spot(22, 0.4f, -8)), 0.3f, 5);
    bobbing(ship.place("floater1", prism(10, 1.4f, 3, planks().shaded(0.85f)).rolled(90), Spot(-8, 0.4f, 10)), 0.25f,
            4);
    bobbing(ship.place("floater2", prism(10, 1.4f, 3, planks().shaded(0.9f)), Spot(30, 0.2f, 9)), 0.2f, 3);
    ship.place("Cylinder", rod({-6, 0, 0}, {6, 0, 0}, 0.6f, theme().wood), Spot(-14, 0.6f, -10).yawed(30))
        .untouchable();
    for (std::string_view name : {"barrelfloat", "floater1", "floater2"}) scene[std::string(name)].untouchable();
}

void buildHold(Scene& scene, View& boat) {
    // Planks laid from the boat's berth over the broken side into the hold.
    View& boards = scene.view("camBoards", {BreachX - 2, 0.6f, -26}, {BreachX + 4, 6, -4});
    boat.zoom("boardsZoom", {BreachX - 2, 0.6f, -26}, BoatTo + Vec3{0, 8, -4});
    scene.via("goInShipZoom", 0, {BreachX, 12.6f, -Beam + 4}, {BreachX + 10, 8, 0});
    View& barrels = scene.view("camBarrelLook", {BreachX, 0.6f, -3}, {BreachX + 20, 7, 4});
    boards.zoomArea("goInShipZoom", Spot(BreachX, 7, -12), {12, 12, 2});
    scene.via("afterBarrelZoom", 0, {BreachX + 12, 12.6f, -4}, {BreachX + 24, 8, 0});
    View& rotate = scene.view("camRotateBarrel", {BreachX + 20, 0.6f, -2}, {HoldFore, 8, 0});
    barrels.zoom("afterBarrelZoom");
    View& look = scene.view("camLookDoor1Puzzle", {HoldFore - 10, 0.6f, 0}, {HoldFore, 9, 0});
    rotate.zoom("beforeDoor1Zoom");

    // The forward bulkhead, its door of slate and copper with the first board and its plaque.
    const Spot face = Spot(HoldFore, 0.6f, 0).facing(east);
    scene.decorate(box({Beam - 5, Deck, 1.2f}, theme().trim.shaded(0.8f), 0.2f).at(12.5f, Deck / 2).withMirror() +
                       box({10, Deck - 14.4f, 1.2f}, theme().trim.shaded(0.8f), 0.2f).at(0, (Deck + 14.4f) / 2) +
                       episode3::copperBand(10).at(0, 14.4f, -0.8f),
                   face);
    Prop& holder = scene.place("empPuzzles", {}, Spot(0, 0, 0)).untouchable();
    Prop& door = holder.place("door", block({10, 14, 1}, theme().stone), face.moved(0, 0, 0.2f));
    door.glides({0, -14.4f, 0}).untouchable();
    buildBoard(door, L::boards[0], "p1Board", "camDoor1Puzzle", Spot(0, 5.6f, -0.6f), {9.6f, 12.8f}, {0, 2.2f});
    buildHint(door, L::boards[0], "p1Hint", Spot(0, 11.6f, -0.5f));
    look.zoom("door1Zoom");
    scene.via("camLowerDeck", {HoldFore - 30, 12.6f, 6}, {HoldFore, 8, 0});
    look.zoomArea("shipDeckZoom", face.moved(0, 7, 2), {10, 14, 2}).alsoFrom(scene.destination("door1Zoom"));
    // Behind the door the companionway climbs to the hatch, in the daylight that falls through it; a bulkhead of the
    // hold's planks closes the bow beyond.
    const Color lining = Color::hex(0xa08a72);
    Shape ladder = rod({HoldFore + 9, 0.6f, -2}, {HoldFore + 6.5f, Deck, -2}, 0.22f, planks().shaded(1.4f)) +
                   rod({HoldFore + 9, 0.6f, 2}, {HoldFore + 6.5f, Deck, 2}, 0.22f, planks().shaded(1.4f));
    for (float t = 0.1f; t < 1; t += 0.12f)
        ladder +=
            box({0.5f, 0.25f, 4}, planks().shaded(1.5f), 0.05f).at(HoldFore + 9 - 2.5f * t, 0.6f + (Deck - 0.6f) * t);
    scene.decorate(ladder +
                   plate(8, 8, 0.05f, shining(episode3::Ice.shaded(0.9f)), 0).laidFlat().at(HoldFore + 4, 0.7f) +
                   box({0.4f, Deck, Beam * 2 - 2}, shining(lining.shaded(0.7f)), 0.05f).at(HoldFore + 11, Deck / 2));
    // Through the open door, up the companionway to the hatch on the deck.
    scene.via("shipDeckZoom", 0, {HoldFore + 4, 12.6f, 0}, {HoldFore + 4, 24, 0.1f});
    scene.via("shipDeckZoom", 1, {HoldFore + 4, Deck + 12, -4}, {HoldFore - 20, Deck + 10, -10});
}

/// The main deck as one comes up the hatch, looking aft to the mast and the quarterdeck.
void buildDeck(Scene& scene, View& deck, View& left, View& right) {
    // A crate lashed by the hatch, snowed over; the snow swept off it shows a page.
    const Spot crate = Spot(26, Deck, -12).facing(west);
    scene.decorate(block({5, 3.4f, 4}, planks()) + box({5.4f, 0.4f, 4.4f}, copper(), 0.1f).at(0, 3.4f), crate);
    // While the snow lies on it, a tap on the page's edge that shows sweeps the snow.
    scene.place("note2", props::note(), crate.moved(0, 3.63f, 0).tilted(90)).from(deck).forwardsTo("note2Move");
    scene.place("note2Move", {}, crate.moved(0, 4.6f, 0)).from(deck).touch({6, 3, 5});
    // The snow is swept clear of the page first, and then falls from the crate's edge to the deck.
    Prop& snow = scene.place("note2Mover", episode3::drift(6, 9).scaled({0.8f, 0.4f, 0.8f}), crate.moved(0, 4.5f, 0));
    snow.moves([](float value) {
            constexpr float Swept = 0.6f;
            return Spot(-7 * std::min(value / Swept, 1.0f), -4.5f * std::max(value - Swept, 0.0f) / (1 - Swept), 0);
        })
        .untouchable();
    props::pot(scene, "pot12", Spot(30, Deck, 14)).from(deck);
    props::pot(scene, "pot47", Spot(-14, Deck, -17)).from(left);
    props::pot(scene, "pot3", Spot(-14, Deck, 17)).from(right);
    deck.zoom("upFirstLeftZoom");
    deck.zoom("upFirstRightZoom");
}

/// The cabin under the quarterdeck: its door with the second board and its plaque, and the chest within.
void buildCabin(Scene& scene, View& left, View& right) {
    Prop& holder = scene["empPuzzles"];
    const Spot face = Spot(CabinFront - 0.4f, Deck, 0).facing(west);
    Prop& door =
        holder.place("p2Door", block({18, 15, 1}, theme().stone) + episode3::copperBand(18).at(0, 13.8f, -0.6f), face);
    door.swings(-95, Vec3::up, {-9, 0, 0}).untouchable();
    View& board =
        buildBoard(door, L::boards[1], "p2Board", "camP2", Spot(-3, 6.4f, -0.6f), {17.4f, 11.8f}, {2.8f, 0}).view;
    buildHint(door, L::boards[1], "p2Hint", Spot(5.6f, 6.4f, -0.6f));
    left.zoom("p2Zoom").alsoFrom(right);
    // Within, the captain's chest of riveted copper, and two jars beside it.
    const Spot chest = Spot(CabinFront - 22, Deck, 0).facing(west);
    Prop& base = holder.place("chestBase",
                              block({7, 3.4f, 4.4f}, copper().shaded(0.75f)) +
                                  box({7.4f, 0.5f, 4.8f}, copper().shaded(0.6f), 0.1f).at(0, 0.3f),
                              chest);
    base.untouchable();
    // The lid turns on its hinge along the back, and its handle is on its front edge.
    const Spot hinge = chest.moved(0, 3.4f, 2.2f);
    base.place("empChestTop", {}, Spot(0, 3.4f, 2.2f)).untouchable();
    View& close = scene.view("camChest", chest.moved(0, 7, -11).lookingAt(chest.position + Vec3{0, 3, 0}));
    Prop& lid = scene.place("chestTop",
                            box({7.2f, 1.2f, 4.4f}, copper().shaded(0.85f), 0.15f).at(0, 0.6f, -2.2f) +
                                episode3::copperBand(7).scaled({1, 0.5f, 1}).at(0, 0.3f, -4.45f),
                            hinge);
    // The lid keeps up with the finger on its handle for the first half of its way, and once let go past its catch it
    // swings on open by itself.
    constexpr float Held = 0.5f, Open = 105;
    // The handle starts up its arc with the lid's front edge rising away from the viewer.
    const Vec3 grip{0, 0.6f, -4.75f}, way = normalized(Vec3{0, -grip.z, grip.y});
    const float follow =
        std::min(degrees(lid.from(close).fingerTravel(-L::LidGain, Spot(grip), way) / length(grip)), Open / Held);
    lid.moves([follow](float value) {
           const float held = follow * Held;
           return Spot().tilted(value <= Held ? follow * value : held + (Open - held) * (value - Held) / (1 - Held));
       })
        .untouchable();
    lid.place("chestHandlePull",
              box({2.4f, 0.5f, 0.6f}, Accent, 0.15f) + box({0.4f, 0.9f, 0.5f}, Accent, 0.1f).at(1, 0.45f).withMirror(),
              Spot(0, 0.6f, -4.75f))
        .from(close)
        .touch({3.6f, 2.4f, 2});
    scene.place("item_key", props::key(polygon(4, 0.9f)), chest.moved(0, 3.55f, 0).tilted(90))
        .from(close)
        .item(L::itemKinds[L::Items::Key])
        // Just where it is drawn: its box reached over the pot beside the chest.
        .untouchable()
        .touchShape();
    // Once the door is up, the chest is seen through the doorway from the board.
    board.zoomArea("chestZoom", chest.moved(0, 3, 0), {9, 7, 6});
    props::pot(scene, "pot2", chest.moved(-5.5f, 0, 4)).from(close);
    props::pot(scene, "pot7", chest.moved(5.5f, 0, 4)).from(close);
}

/// The four bearings of the helm, as the ring round it marks them and the flags show them.
struct Bearing {
    float value;
    Color color;
    int symbol;
};
const Bearing Bearings[] = {{L::YellowBearing, Color::hex(0xe8c848), 0},
                            {L::RedBearing, Color::hex(0xc8443c), 1},
                            {L::GreenBearing, Color::hex(0x58b05a), 2},
                            {L::OrangeBearing, Color::hex(0xe08a3c), 7}};

const Bearing& bearingAt(float value) {
    for (const Bearing& bearing : Bearings)
        if (bearing.value == value) return bearing;
    return Bearings[0];
}

/// The helm on the quarterdeck: the wheel before its binnacle, the ring of the four bearings round it, and on the rail
/// before it the four flags that rise as each bearing is found.
void buildHelm(Scene& scene, View& left, View& right) {
    Prop& holder = scene["empPuzzles"];
    const Spot foot = Spot(HelmX, Quarterdeck, 0).facing(east);
    View& helm = scene.view("camWheel", foot.moved(0, 0, -14).position, foot.position + Vec3{0, HelmHeight, 0});
    left.zoomArea("wheelZoom", foot.moved(0, HelmHeight, 0), {10, 14, 6}).alsoFrom(right);
    // The binnacle behind the wheel carries its axle, the ring of bearings and the drawer of the third page.
    Prop& binnacle = holder.place("wheelHolder",
                                  taperedBlock({4.4f, HelmHeight + 1, 3}, 0.8f, theme().stone) +
                                      episode3::copperBand(4).at(0, HelmHeight - 1.5f, -1.6f),
                                  foot.moved(0, 0, 1.6f));
    binnacle.untouchable();
    const Spot centre = foot.moved(0, HelmHeight, -0.4f);
    scene.decorate(ring(BearingRing, BearingRing + 0.7f, 0.3f, copper(), 48), centre.moved(0, 0, 0.9f));
    for (const Bearing& bearing : Bearings) {
        const Vec2 at = onCircle(BearingRing + 0.35f, bearing.value * 360);
        scene.decorate(glyphs::symbol(bearing.symbol, bearing.color).scaled(1.1f), centre.moved(at.x, at.y, 0.6f));
    }
    // The wheel, its spokes and the brass knob on the spoke that stands up at rest.
    Shape wheel = ring(HelmRadius - 0.5f, HelmRadius, 0.6f, Accent, 32) + disc(0.8f, 0.9f, episode3::Brass, 12);
    // It is touched on its rim, its hub and its spokes, the rim and the spokes within it fuller inwards than drawn so
    // that a fingertip takes hold, and not in the gaps between the spokes nor round the handles, past which the
    // drawer of the binnacle behind shows.
    Shape grip = ring(HelmRadius - 0.8f, HelmRadius, 0.8f, Accent, 32) + disc(1.2f, 1, Accent, 12);
    for (int k = 0; k < 8; ++k) {
        const Vec2 tip = onCircle(HelmRadius + 1, float(k) * 45);
        wheel = wheel + rod({0, 0, 0}, {tip.x, tip.y, 0}, 0.22f, Accent);
        const Vec2 rim = onCircle(HelmRadius, float(k) * 45);
        grip =
            grip + rod({0, 0, 0}, {rim.x, rim.y, 0}, 0.5f, Accent) + rod({0, 0, 0}, {tip.x, tip.y, 0}, 0.22f, Accent);
    }
    wheel = wheel + ball(0.55f, episode3::Brass).at(0, HelmRadius + 1.1f);
    grip = grip + ball(0.8f, Accent).at(0, HelmRadius + 1.1f);
    holder.place("wheel", wheel, centre).from(helm).swings(360, Vec3::back).touchShape(grip);
    // The flags of the four bearings on the rail before the helm, each with its bearing's sign on both faces.
    const char* movers[] = {"yellowMover", "redMover", "greenMover", "orangeMover"};
    for (int k = 0; k < 4; ++k) {
        const Bearing& bearing = Bearings[k];
        const Spot staff = Spot(CabinFront - 1.5f, Quarterdeck + 2.4f, (float(k) - 1.5f) * 5).facing(west);
        scene.decorate(rod({0, 0, 0}, {0, 10, 0}, 0.15f, theme().ink.shaded(0.5f)), staff);
        Prop& flag = holder.place(movers[k],
                                  plate(2.6f, 1.8f, 0.12f, bearing.color, 0.05f).at(1.3f, 0) +
                                      glyphs::symbol(bearing.symbol, theme().panel).scaled(0.9f).at(1.3f, 0, -0.14f),
                                  staff.moved(0, 1.5f, 0));
        flag.glides({0, 6.5f, 0}).untouchable();
    }
    // The third page lies in a drawer of the binnacle. Its face, under the wheel and clear of its spokes, bears the
    // sign of a page and under it the signs in the order that the helm must be let go at them again once the ladders
    // are down.
    Prop& hider =
        binnacle.place("note3Hider", plate(4, 2.6f, 0.3f, episode3::Brass.shaded(0.8f), 0.08f), Spot(0, 2.6f, -1.75f));
    hider.glides({0, -2.4f, 0}).untouchable();
    // Touched on the page and a little round it, not up over the spoke before its top edge.
    binnacle.place("note3", props::note(), Spot(0, 2.6f, -1.6f)).from(helm).untouchable().touch({2.4f, 2.5f, 0.4f});
    hider.decorate(props::noteSign().scaled(0.6f), {0, 0.65f, -0.4f});
    for (std::size_t k = 0; k < L::secretBearings.size(); ++k) {
        const Bearing& bearing = bearingAt(L::secretBearings[k]);
        hider.decorate(glyphs::symbol(bearing.symbol, bearing.color).scaled(0.95f),
                       {-1.41f + float(k) * 0.94f, -0.45f, -0.4f});
    }
    props::pot(scene, "pot5", Spot(HelmX + 4, Quarterdeck, -15)).from(helm);
    props::pot(scene, "pot6", Spot(HelmX + 4, Quarterdeck, 15)).from(helm);
}

/// The mast: the ladders furled at its top, which drop to the deck, the way up, and in its top the third board, which
/// rises from the niche of the portal key.
void buildMast(Scene& scene, View& left, View& right) {
    Prop& holder = scene["empPuzzles"];
    const Spot aft = Spot(MastX - 1.7f, Crow + 2.4f, 0).facing(east);
    scene.decorate(
        block({12, 13, 1.2f}, theme().stone).at(0, -0.5f, 0.6f) + episode3::copperBand(12).at(0, 11.8f, -0.2f), aft);
    const BoardParts board =
        buildBoard(holder, L::boards[2], "p3Board", "camP3", aft.moved(-1, 6, -1), {19, 12}, {3.4f, 0}, L3Rise);
    board.board.glides({0, L3Rise, 0});
    buildHint(scene, L::boards[2], "p3Hint", aft.moved(7.6f, 6, -0.6f));
    scene.place("item_portalKey", props::portalKey(), aft.moved(-1, 6, -0.15f))
        .from(board.view)
        .item(L::itemKinds[L::Items::PortalKey]);
    // The ladders stand lashed up the topmast from the rim of the top until the helm lets them go: they swing out
    // and down, and hang from the rim to the deck.
    const Spot rim = Spot(MastX - 3, Crow - 0.7f, -7.6f).facing(north);
    holder.place("laddersRemove", box({4.4f, 1.4f, 1.4f}, planks().shaded(0.8f), 0.1f), rim.moved(0, -0.7f, 0))
        .untouchable();
    Shape ladder;
    const float length = Crow - Deck - 1.5f;
    for (int r = 1; float(r) * 3 < length; ++r)
        ladder = ladder + box({3.4f, 0.3f, 0.3f}, planks(), 0.05f).at(0, float(r) * 3);
    for (float x : {-1.7f, 1.7f}) ladder = ladder + rod({x, 0, 0}, {x, length, 0}, 0.15f, theme().ink.shaded(0.4f));
    holder.place("laddersDropper", ladder, rim).swings(-180, Vec3::right).untouchable();
    left.zoomArea("mastZoom", Spot(MastX - 2, Deck + 16, 0).facing(east), {7, 30, 6}).alsoFrom(right);
    scene.via("camTopVia1", {CabinFront - 12, Quarterdeck + 12, 14}, {MastX, Deck + 12, 0});
    scene.via("camTopVia2", {CabinFront - 12, Quarterdeck + 12, -14}, {MastX, Deck + 12, 0});
    scene.via("camLaddersBottom", {MastX - 3, Deck + 12, -16}, {MastX - 3, Deck + 30, -7});
    scene.via("camLaddersVia1", {MastX - 3, Deck + 30, -12}, {MastX - 3, Crow + 6, -7});
    scene.via("camLaddersVia2", {MastX - 4, Crow - 2, -12}, {MastX, Crow + 8, 0});
}

/// The plank door in the north bulwark: its lock takes the key, and it lets down on the ice as a gangway.
void buildPlanks(Scene& scene, View& deck) {
    Prop& holder = scene["empPuzzles"];
    const Spot bulwark = Spot(PlankX, Deck, Beam - 0.4f).facing(north);
    View& view = scene.view("camDeckRightKey", bulwark.moved(0, 0, -13).position, bulwark.position + Vec3{0, 4, 0});
    deck.zoom("forkZoom");
    Shape planksShape;
    for (int k = 0; k < 5; ++k)
        planksShape =
            planksShape +
            box({1.9f, 9, 0.8f}, planks().shaded(0.9f + 0.05f * float(k % 2)), 0.1f).at(-3.8f + 1.9f * float(k), 4.5f);
    planksShape =
        planksShape + episode3::copperBand(9.6f).at(0, 7.4f, -0.5f) + episode3::copperBand(9.6f).at(0, 1.4f, -0.5f);
    Prop& door = holder.place("doorPlanks", planksShape, bulwark);
    door.swings(100, Vec3::right).untouchable();
    door.place("keyPlaceZoom", props::socket(polygon(4, 0.9f)), Spot(0, 4.6f, -0.5f)).from(view);
    Prop& key = door.place("keyPlaced", props::key(polygon(4, 0.9f)).shape, Spot(0, 4.6f, -0.9f));
    key.swings(90, Vec3::back).untouchable();
    // The bulwark round the doorway.
    scene.decorate(box({1.2f, Bulwark + 4, 1.4f}, theme().trim, 0.2f).at(5.6f, (Bulwark + 4) / 2) +
                       box({1.2f, Bulwark + 4, 1.4f}, theme().trim, 0.2f).at(-5.6f, (Bulwark + 4) / 2),
                   bulwark);
    view.zoomArea("dropDownZoom", bulwark.moved(0, 4.5f, 2), {10, 9, 4});
}

/// The builders' temple under the ice, as the court's gateway opens on it: a long hall whose gable of slate faces the
/// court under a steep roof of copper, a great wheel of copper set in the gable, and a square belfry on each shoulder
/// under its spire.
Shape sunkenTemple() {
    const Color copperRoof = copper().shaded(0.9f);
    constexpr float Width = 44, Height = 20, Depth = 40, Roof = 18;
    const Outline gable{{-Width / 2 - 2, 0}, {0, Roof}, {Width / 2 + 2, 0}};
    Shape hall = block({Width, Height, Depth}, theme().stone) +
                 box({Width + 1, 1.4f, Depth + 1}, copper(), 0.1f).at(0, Height - 1.4f) +
                 slab(gable, Depth + 4, copperRoof, 0.3f).tilted(-90).at(0, Height, Depth / 2 + 2) +
                 slab(inset(gable, 2.4f), 1, theme().stone.shaded(0.9f), 0.2f)
                     .tilted(-90)
                     .at(0, Height + 0.3f, -Depth / 2 - 1.4f) +
                 episode3::gear(6.5f, 16, 0.8f).at(0, Height + 6.4f, -Depth / 2 - 2.2f) +
                 disc(2.2f, 0.4f, shining(episode3::Brass), 12).at(0, Height + 6.4f, -Depth / 2 - 3.1f);
    // The hall's door, its steps, and two tall windows on each side of it that its light still shows through.
    hall += block({10, 14, 1}, theme().panel).at(0, 0, -Depth / 2 - 0.3f) +
            rim(rectangle(11, 15), 0.8f, 0.8f, copper()).at(0, 7, -Depth / 2 - 0.5f);
    for (float x : {-15.0f, -8.5f, 8.5f, 15.0f})
        hall += plate(2.4f, 9, 0.3f, shining(Color::hex(0xf2d690)), 0.05f).at(x, 9, -Depth / 2 - 0.1f) +
                rim(rectangle(3, 9.6f), 0.4f, 0.5f, theme().trim).at(x, 9, -Depth / 2 - 0.2f);
    for (int step = 0; step < 3; ++step)
        hall += block({18 - 2 * float(step), 0.8f, 3}, theme().trim)
                    .at(0, 0.8f * float(step), -Depth / 2 - 4.5f + 1.5f * float(step));
    // A belfry on each shoulder: a square tower of slate, open under its copper spire.
    Shape belfry = block({9, 30, 9}, theme().stone) + box({9.8f, 1.2f, 9.8f}, copper(), 0.1f).at(0, 12) +
                   box({10, 1, 10}, theme().trim, 0.1f).at(0, 30);
    for (float x : {-2.6f, 2.6f}) belfry += box({1.2f, 6, 10.2f}, theme().trim, 0.1f).at(x, 31);
    belfry += box({10, 1, 10}, theme().trim, 0.1f).at(0, 37) + cone(4, 7.4f, 0.3f, 14, copperRoof).yawed(45).at(0, 38) +
              disc(0.7f, 1.2f, episode3::Brass, 8).rolled(90).at(0, 33);
    hall += belfry.at(-Width / 2 - 1, 0, -Depth / 2 + 5).withMirror();
    return hall;
}

/// The floor of the court, cut down through the ice: its sides of ice close in along the way to the gateway, flags of
/// slate laid on it, and before the gateway two pairs of pillars with the snow drifted at their feet.
void buildCourtFloor(Scene& scene) {
    constexpr float Near = Beam + 14, Far = TempleZ - 4, Half = 19;
    for (float side : {-1.0f, 1.0f})
        scene.decorate(episode3::iceWall(Far - Near, 12, 5, 6 + int(side)).yawed(side * 90),
                       Spot(CourtX + side * (Half + 3), Court, (Near + Far) / 2).facing(north));
    scene.decorate(buildings::paving(16, Far - Near + 6), Spot(CourtX, Court, (Near + Far) / 2 + 2));
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {Far - 16, Far - 6})
            scene.decorate(episode3::column(14, 2.6f) + episode3::drift(6, int(z)).scaled({0.6f, 0.5f, 0.6f}),
                           Spot(CourtX + side * 10, Court, z));
        scene.decorate(episode3::drift(Far - Near, 3 + int(side)).scaled({1, 0.7f, 1}).yawed(90),
                       Spot(CourtX + side * (Half - 1), Court, (Near + Far) / 2));
    }
    // Blocks of ice that the builders cut out of the court and left at its sides.
    Random random{5601};
    for (int i = 0; i < 6; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float z = Near + 8 + 9 * float(i);
        const float size = random.range(2.5f, 4.5f);
        const float turn = random.range(0, 60);
        scene.decorate(episode3::iceBlock({size, size * 0.8f, size}).yawed(turn),
                       Spot(CourtX + side * 15.5f, Court, z));
    }
}

/// The court cut down through the ice to the builders' sunken temple, its door with the last board, and the portal
/// behind it.
void buildCourt(Scene& scene) {
    const Spot front = Spot(CourtX, Court, TempleZ).facing(north);
    View& court = scene.view("camSunken1", {CourtX, Court, CourtZ}, {CourtX, Court + 10, TempleZ});
    for (float side : {-1.0f, 1.0f})
        scene.decorate(episode3::iceWall(PortalZ - CourtZ + 40, 12, 6, 3 + int(side)).yawed(side * 90),
                       Spot(CourtX + side * 40, Court, (CourtZ + PortalZ) / 2).facing(north));
    // A stair of ice blocks from the gangway's foot down into the court.
    for (int s = 0; s < 4; ++s)
        scene.decorate(episode3::iceBlock({12, 2, 5}),
                       Spot(PlankX, Court + 2 * float(3 - s), Beam + 12 + 5 * float(s)));
    buildCourtFloor(scene);
    scene.place("empTemple", {}, front).untouchable();
    scene.decorate((episode3::wall(24, 18, 6).at(30, 0) + episode3::drumTower(5, 22).at(44, 0, 2)).withMirror() +
                       episode3::gateway(18, 22),
                   front);
    scene.decorate(sunkenTemple(), front.moved(0, 0, 84));
    Prop& holder = scene.place("empPuzzles2", {}, front).untouchable();
    Prop& door =
        holder.place("doorTemple", block({18, 22, 1.2f}, theme().stone) + episode3::copperBand(18).at(0, 20.6f, -0.7f),
                     Spot(0, 0, 0.2f));
    door.swings(-95, Vec3::up, {-9, 0, 0}).untouchable();
    const BoardParts board =
        buildBoard(door, L::boards[3], "p4Board", "camP4", Spot(-2.8f, 9, -0.7f), {19.6f, 14}, {3.4f, 0});
    buildHint(door, L::boards[3], "p4Hint", Spot(6.8f, 9, -0.7f));
    court.zoom("sunken1Zoom");
    scene.via("sunken1Zoom", 0, {CourtX, Court + 14, (CourtZ + TempleZ) / 2}, {CourtX, Court + 9, TempleZ});
    View& portal = scene.view("camPortal", {CourtX, Court, PortalZ - 26}, {CourtX, Court + 9, PortalZ});
    board.view.zoomArea("goPortalZoom", front.moved(0, 11, 1), {18, 22, 3});
    scene.via("goPortalZoom", 0, {CourtX, Court + 12, TempleZ + 4}, {CourtX, Court + 9, PortalZ});
    episode3::portal(portal, Spot(CourtX, Court, PortalZ).facing(north),
                     {.portal = "portalGate",
                      .energy = "zadnji",
                      .socket = "portalKeyPlace",
                      .placedKey = "portalKeyPlaced",
                      .through = "camPortalFinish"});
}
} // namespace

template <>
void buildLevelScene<56>() {
    Scene scene(56, Level56::bindings, Level56::zooms, dawn());
    buildLand(scene);
    View& boat = buildBoat(scene);
    buildHull(scene);
    buildHold(scene, boat);
    // Up from the hatch beside the mast, so that it stands to one side of the way aft.
    View& deck = scene.view("camShipDeck", {42, Deck, -13}, {CabinFront, Deck + 10, 4});
    View& left = scene.view("camDeckLeft", {-4, Deck, -11}, {CabinFront, Deck + 8, -4});
    View& right = scene.view("camDeckRight", {-4, Deck, 11}, {CabinFront, Deck + 8, 4});
    buildDeck(scene, deck, left, right);
    buildCabin(scene, left, right);
    // At the taffrail to either side behind the helm, looking forward past it to the mast.
    View& topLeft = scene.view("camTopLeft", {Stern + 4, Quarterdeck, -11.5f}, {0, Deck + 12, 8});
    View& topRight = scene.view("camTopRight", {Stern + 4, Quarterdeck, 11.5f}, {0, Deck + 12, -8});
    left.zoom("shipUpper2Zoom");
    right.zoom("shipUpperZoom");
    buildHelm(scene, topLeft, topRight);
    buildMast(scene, topLeft, topRight);
    buildPlanks(scene, deck);
    buildCourt(scene);
    scene.finish();
}

} // namespace tolvane
