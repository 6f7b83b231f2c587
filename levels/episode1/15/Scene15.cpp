#include "engine/math/Functions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "levels/episode1/15/Level15.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"

// The lamp hall at night: an open hall of lamps on the valley's highest terrace, under the stars. Four signal lamps
// stand round its floor, a round table of five slices in its middle, and a long stair runs down the terrace's face past
// five balances to the court of the swinging lamps, the vault and the portal.
namespace tolvane {
namespace {

using namespace solids;
using Press = Level15::Press;

/// The valley by night: the stone cooled to a grey rose, the sky a deep indigo full of stars, and the hall lit by its
/// own warm lamps.
constexpr Theme nightTheme = [] {
    Theme theme = episode1::valley;
    theme.ground = Color::hex(0x6c5c5e);
    theme.path = Color::hex(0xa89488);
    theme.rock = Color::hex(0x5e4654);
    theme.stone = Color::hex(0xb8a0a0);
    theme.trim = Color::hex(0x6a3c44);
    theme.panel = Color::hex(0x1c1a34);
    theme.zenith = Color::hex(0x0d0f38);
    theme.horizon = Color::hex(0x3a3470);
    theme.sun = {0.3f, 0.32f, 0.46f};
    theme.skyLight = {0.42f, 0.42f, 0.62f};
    theme.groundLight = {0.5f, 0.4f, 0.36f};
    theme.sunDirection = {0.4f, 0.6f, -0.7f};
    theme.fogDensity = 0.0014f;
    theme.clouds = 0.05f;
    theme.stars = 1;
    return theme;
}();

constexpr Color Lamplight = buildings::Lamplight, Flame = Color::hex(0xffb45a);

/// The hall's floor, and the terraces of the stair below it: landing k lies `LandingDrop` lower and `LandingRun`
/// further than the one before.
constexpr float HallNorth = 78, LandingRun = 26, LandingDrop = 6, FirstLanding = 90;
constexpr float TableZ = 40, TableRadius = 4.4f;

Vec3 on(float x, float z, float y = 0) {
    return {x, y, z};
}
float landingY(int k) {
    return -LandingDrop * float(k - 1);
}
Vec3 landing(int k) {
    return on(0, FirstLanding + LandingRun * float(k - 1), landingY(k));
}

/// A pool of lamplight on the floor.
Shape lightPool(float radius, float strength = 0.5f) {
    return disc(radius, 0.02f, glow(Flame, strength), 24).laidFlat().at(0, 0.06f, 0);
}

/// A press as the lamps show it: a round for a short one, a bar for a long one.
Shape pressGlyph(Press press, Paint paint = Lamplight) {
    return press == Press::Long ? plate(1.2f, 0.42f, 0.05f, paint, 0.1f) : glyphs::dot(paint).scaled(0.5f);
}

/// A figure round a drum, oldest first from the star, left to right across its front as the drum turns it past.
Shape drumFigure(std::span<const Press> figure, float radius, float y) {
    Shape band = ring(radius - 0.05f, radius + 0.1f, 0.1f, theme().ink, 28).laidFlat().at(0, y - 0.7f, 0) +
                 ring(radius - 0.05f, radius + 0.1f, 0.1f, theme().ink, 28).laidFlat().at(0, y + 0.7f, 0);
    const float step = 150 / float(figure.size() + 1);
    const auto atAngle = [&](const Shape& glyph, float angle) {
        return glyph.at(0, 0, -radius - 0.03f).yawed(angle).at(0, y, 0);
    };
    band += atAngle(glyphs::star(shining(Lamplight)).scaled(0.7f), 75);
    for (std::size_t k = 0; k < figure.size(); ++k)
        band += atAngle(pressGlyph(figure[k], shining(Lamplight)), 75 - step * float(k + 1));
    return band;
}

/// The figure written out flat in a row, from the star, for whoever comes while the drum shows only its back.
Shape songRow(std::span<const Press> figure) {
    constexpr float Step = 0.9f;
    const float from = -Step * float(figure.size()) / 2;
    Shape row = glyphs::star(shining(Lamplight)).scaled(0.6f).at(from, 0);
    for (std::size_t k = 0; k < figure.size(); ++k)
        row += pressGlyph(figure[k], shining(Lamplight)).scaled(0.7f).at(from + Step * float(k + 1), 0);
    return row;
}

/// The pie of this number: a slice of a round pie with its tip at the origin, pointing away, its weight in pips. A
/// pie waiting to be taken is touched where it is drawn: a box in the turned axes that it takes as an item would reach
/// over the lamp's button beside it.
Model pieModel(int number, float radius = 2.8f) {
    // The tip is cut off, so that five slices meet round the middle of the table without touching.
    Outline slice;
    for (int k = 0; k <= 6; ++k) slice.push_back(polar(radius, -34 + 68 * float(k) / 6));
    slice.push_back(polar(0.7f, 34));
    slice.push_back(polar(0.7f, -34));
    Shape pie = slab(slice, 0.9f, Accent, 0.15f);
    // The crust is a low lip, and the pips keep well inside it, so that none of them hides behind it from a view that
    // looks along the slice.
    pie += ring(radius - 0.45f, radius, 0.2f, Accent, 24, -34, 34).laidFlat().at(0, 0.95f, 0);
    for (int k = 0; k < number; ++k) {
        const float along = number == 1 ? 0.5f : 0.32f + 0.34f * float(k) / float(number - 1);
        const float across = number == 1 ? 0 : (k % 2 == 0 ? -0.36f : 0.36f) * along;
        pie += glyphs::dot(theme().panel).scaled(0.34f).laidFlat().at(across * radius, 0.95f, along * radius);
    }
    return pie;
}

/// The five signs of the table's places, one a place, in the order of `cList`.
Shape placeSign(int place, Paint paint = Lamplight) {
    switch (place) {
    case 0: return glyphs::star(paint);
    case 1: return glyphs::triangle(paint);
    case 2: return glyphs::hollowDot(paint);
    case 3: return glyphs::diamond(paint);
    default: return glyphs::square(paint);
    }
}

/// An order of the pies on the table, drawn as the sign of each place over the pips of its pie, the places shuffled so
/// that one must find each on the table. The pips are as large as the signs, to be counted from across the hall.
Shape orderTablet(std::span<const int> order, std::span<const int> shownAs) {
    Shape tablet;
    for (std::size_t k = 0; k < shownAs.size(); ++k) {
        const int place = shownAs[k];
        const float x = (float(k) - 2) * 2.4f;
        tablet += placeSign(place).at(x, 1, 0);
        tablet += glyphs::pips(order[std::size_t(place)] + 1, Lamplight).scaled(1.5f).at(x, -0.8f, 0);
    }
    return tablet;
}

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, 80}, 260, 15);
    land.pad(on(0, 30), 110, 110);
    for (int k = 2; k <= 7; ++k)
        land.pad(landing(k) + Vec3{0, 0, k < 7 ? 5.0f : 22.0f}, k < 7 ? 42 : 92, k < 7 ? 22 : 60);
    scene.decorate(episode1::dress(land, 24));
    episode1::sky(scene, north - 20, 15);
    // The terrace's face falls away under the stair, and the hall stands on its top.
    scene.decorate(block({110, 40, 110}, theme().rock).at(0, -40, 30));
    scene.emit(effects::motes({90, 16, 120}, Flame), on(0, 60, 6));
}

/// The hall: its floor, its walls and colonnades, its lamps, and the gate down.
void buildHall(Scene& scene, View& start) {
    scene.decorate(buildings::paving(92, 92).at(0, 0.02f, 34) + buildings::roundPaving(12).at(0, 0.03f, TableZ));
    for (float side : {-1.0f, 1.0f}) {
        scene.decorate(episode1::wall(4, 18, 88).at(side * 47, 0, 34));
        for (int k = 0; k < 5; ++k) {
            const float z = 2 + 17 * float(k);
            scene.decorate(buildings::pillar(20, 1.6f).at(side * 38, 0, z) +
                           buildings::lamp(14).at(side * 33, 0, z + 8) + lightPool(5).at(side * 33, 0, z + 8));
        }
        scene.decorate(box({2.4f, 1.6f, 88}, theme().trim, 0.2f).at(side * 38, 20.8f, 36));
    }
    // The north wall over the gate, with the frieze that tells the table's order.
    scene.decorate(episode1::wall(34, 26, 4).at(-29, 0, HallNorth) + episode1::wall(34, 26, 4).at(29, 0, HallNorth) +
                   episode1::gateway(12, 17).at(0, 0, HallNorth) + episode1::wall(14, 8, 4).at(0, 18, HallNorth));
    static constexpr int frieze[] = {2, 4, 0, 3, 1};
    scene.decorate(clues::plaque(orderTablet(Level15::correctPlaced, frieze).scaled(2), 0.6f),
                   Spot(on(0, HallNorth - 3.6f, 22)));
    scene.decorate(episode1::meanderBand(30).at(-22, 7, HallNorth - 2.1f) +
                   episode1::meanderBand(30).at(22, 7, HallNorth - 2.1f) +
                   dressing::sconce().at(-10, 12, HallNorth - 2) + dressing::sconce().at(10, 12, HallNorth - 2));
    props::pot(scene, "pot1", on(-12, 2)).from(start);
    // The way in: a bench by the door with the first note.
    const Spot bench = Spot(on(7, 9)).seenFrom(start.eye());
    scene.decorate(buildings::bench(), bench);
    scene.place("note1", props::note(), bench.moved(2, 3.5f, 0).tilted(85)).from(start);
    const Spot shelf = Spot(on(-4.5f, 9)).seenFrom(start.eye());
    scene.decorate(block({7, 3, 4}, theme().stone) + lightPool(4), shelf);
    scene.place("item_pie4", pieModel(4), shelf.moved(0, 3.05f, -1.2f).yawed(200))
        .from(start)
        .untouchable()
        .touchShape()
        .item(Level15::itemKinds[Level15::Items::Pie4]);
}

/// A signal lamp on its post: the key, its two lamps and, on top, the drum that turns out the figure. Returns the
/// close-up.
View& lampPost(Prop& group, std::string_view key, std::string_view drum, std::string_view camera,
               std::span<const Press> figure, std::array<std::string_view, 2> lights, float width = 11) {
    Scene& scene = group.scene();
    group.decorate(episode1::stele(7, 10) + lightPool(6));
    const Spot face{0, 5.2f, -0.8f};
    group.decorate(plate(5.8f, 7.6f, 0.2f, theme().panel, 0.1f), face);
    // Over the lamps, the song as the drum turns it out.
    group.decorate(songRow(figure), face.moved(0, 3.4f, -0.22f));
    View& close = group.closeUp(camera, {width, 15}, face.moved(0, 2.2f, 0));
    // The button is touched where it is drawn, so that it takes no touches on the pie or the note beside its post.
    group.place(key, props::button(1.5f, {}, 20), face.moved(0, -1.4f, -0.15f)).from(close).untouchable().touchShape();
    group.decorate(props::buttonFrame(1.5f, 20), face.moved(0, -1.4f, -0.1f));

    // A round lamp for a short press and a bar for a long one, each a glowing glass behind a shutter that drops.
    const Spot lamp = face.moved(0, 2.1f, -0.1f);
    const Spot shortLamp = lamp.moved(-1.3f, 0, 0), longLamp = lamp.moved(1.1f, 0, 0);
    group.decorate(disc(0.55f, 0.1f, glow(Lamplight), 16).tilted(90) +
                       rim(polygon(16, 0.75f), 0.2f, 0.25f, theme().metal),
                   shortLamp);
    group.decorate(plate(1.8f, 0.55f, 0.1f, glow(Lamplight), 0.1f) +
                       rim(rectangle(2.2f, 0.95f), 0.2f, 0.25f, theme().metal),
                   longLamp);
    scene.place(lights[0], disc(0.6f, 0.15f, theme().trim, 16).tilted(90), group.world(shortLamp.moved(0, 0, -0.2f)))
        .untouchable()
        .glides({0, -1.0f, 0});
    scene.place(lights[1], plate(1.9f, 0.65f, 0.15f, theme().trim, 0.1f), group.world(longLamp.moved(0, 0, -0.2f)))
        .untouchable()
        .glides({0, -1.0f, 0});

    constexpr float Radius = 2.8f;
    Prop& top =
        group.place(drum, prism(24, Radius, 3, theme().stone) + drumFigure(figure, Radius, 1.5f), {0, 10.2f, 0});
    top.untouchable().orient({0, 1, 0}, Vec3::up);
    group.decorate(disc(Radius + 0.4f, 0.5f, theme().trim, 24).laidFlat().at(0, 10, 0) +
                   buildings::lantern().at(0, 13.3f, 0));
    return close;
}

/// A slab that stands across the way to a lamp, and slides aside once the lamp before it has been answered.
Prop& blocker(Place& place, std::string_view name, const Spot& at, Vec3 travel) {
    // Its face is a lamp's face with its glasses dark, framed as a door: it waits for a lamp to be answered.
    constexpr float Face = -0.8f;
    const Color unlit = Lamplight.shaded(0.3f);
    const Vec3 round{-1.2f, 7.2f, Face - 0.15f}, bar{1.2f, 7.2f, Face - 0.15f};
    Shape slab = block({10, 14, 1.6f}, theme().stone) + episode1::meanderBand(9).at(0, 11.5f, Face - 0.02f) +
                 rim(rectangle(8.6f, 8.4f), 0.5f, 0.2f, theme().trim).at(0, 5.6f, Face) +
                 plate(4.6f, 3.4f, 0.15f, theme().panel, 0.08f).at(0, 7.2f, Face) +
                 plate(polygon(16, 0.8f), 0.1f, unlit, 0.05f).at(round) +
                 rim(polygon(16, 1.05f), 0.25f, 0.25f, theme().metal).at(round) +
                 plate(1.9f, 0.7f, 0.1f, unlit, 0.05f).at(bar) +
                 rim(rectangle(2.4f, 1.2f), 0.25f, 0.25f, theme().metal).at(bar) +
                 episode1::meanderBand(7).at(0, 3.2f, Face - 0.02f);
    return place.place(name, slab, at).untouchable().glides(travel);
}

struct Hall {
    View *deviceA, *deviceB, *deviceC, *deviceD, *front;
};

Hall buildDevices(Scene& scene, View& start) {
    Hall hall{};
    // The first lamp, on the left; a rock at its foot hides the second note.
    Prop& go1 = scene.place("go1", {}, Spot(on(-12, 18)).seenFrom(start.eye()));
    hall.deviceA =
        &lampPost(go1, "button1", "rotatorHint1", "camDeviceA", Level15::signals1Keys, {"blinkShort1", "blinkLong1"});
    start.zoomArea("left", go1.world(Spot(0, 6, -1.5f)), {7.5f, 12, 3});
    go1.decorate(block({2.8f, 3.8f, 4}, theme().stone), Spot(3.0f, 0, -1.2f));
    const Spot rockAt = Spot(go1.world(Spot(3.0f, 3.8f, -2.5f)).position).seenFrom(hall.deviceA->eye());
    // The rock and the note under it are each touched where they are drawn, so that neither takes the other's touches
    // where the note's edge shows under the rock.
    scene.place("noteRock", nature::rock(3).scaled(0.3f), rockAt).from(*hall.deviceA).touchShape().glides({0, 0, 1.4f});
    scene.place("note2", props::note(), rockAt.moved(0, 0.2f, 0).tilted(85))
        .from(*hall.deviceA)
        .untouchable()
        .touchShape();

    // The second lamp stands in an alcove on the right that a slab closes; its pillar keeps the third note.
    Prop& go2 = scene.place("go2", {}, Spot(on(13, 22)).seenFrom(start.eye()));
    hall.deviceB =
        &lampPost(go2, "button2", "rotatorHint2", "camDeviceB", Level15::signals2Keys, {"blinkShort2", "blinkLong2"});
    start.zoomArea("right", go2.world(Spot(0, 6, -1.5f)), {7.5f, 12, 3});
    blocker(scene, "blockerB", go2.world(Spot(0, 0, -6.4f)), {11, 0, 0});
    // A lectern before the lamp: its slanted top shows another order of the table, and its niche keeps the third note.
    Prop& empGo2 = scene.place("empGo2", {}, go2.world(Spot(-2.6f, 0, -3.0f)));
    empGo2.untouchable();
    Prop& pillar = empGo2.place("pillarB", block({2.2f, 3.4f, 2.2f}, theme().stone), {});
    pillar.untouchable();
    static constexpr int secret[] = {1, 3, 0, 4, 2};
    // Its top leans out over the pillar towards the lamp's key, wide enough for the pips to be counted from there.
    pillar.decorate(clues::plaque(orderTablet(Level15::correctPlacedSecret, secret).scaled(0.36f), 0.15f).tilted(30) +
                        props::noteSign().scaled(0.3f).at(0, 1.8f, -1.15f),
                    Spot(0, 4.3f, -0.5f));
    // The flap over the note's niche wears a padlock, so that the note's sign over it reads as a note not yet free;
    // the order on the lectern's top is what frees it.
    empGo2
        .place("flap",
               plate(1.6f, 1.3f, 0.2f, theme().trim, 0.05f) +
                   glyphs::padlock(theme().stone).scaled(0.75f).at(0, 0, -0.12f),
               {0, 2.1f, -1.7f})
        .untouchable()
        .swings(-100, Vec3::right, {0, -0.65f, 0});
    scene.place("note3", props::note(), empGo2.world(Spot(0, 2.0f, -1.3f).tilted(80))).from(*hall.deviceB);
    go2.decorate(block({2.6f, 3.4f, 2.6f}, theme().stone), Spot(2.3f, 0, -2.4f));
    scene.place("item_pie3", pieModel(3), go2.world(Spot(2.3f, 3.45f, -3.6f)))
        .from(*hall.deviceB)
        .untouchable()
        .touchShape()
        .item(Level15::itemKinds[Level15::Items::Pie3]);

    // The middle of the hall, from which the back lamps and the table are seen.
    hall.front = &scene.view("camFront", on(0, 20), on(0, 66, 5));
    start.zoom("front", on(0, 22));

    // The third lamp, at the back on the right, behind a bar that hangs from its pillar.
    Prop& empGo3 = scene.place("empGo3", {}, Spot(on(17, 62)).seenFrom(hall.front->eye()));
    empGo3.untouchable();
    Prop& go3 = empGo3.place("go3", {}, {});
    go3.untouchable();
    hall.deviceC =
        &lampPost(go3, "button3", "rotatorHint3", "camDeviceC", Level15::signals3Keys, {"blinkShort3", "blinkLong3"});
    start.zoomArea("backRight", go3.world(Spot(0, 6, -1.5f)), {7.5f, 12, 3});
    Prop& pillarC = empGo3.place("pillarC", prism(8, 1.6f, 16, theme().stone), {-6.4f, 0, -4});
    pillarC.untouchable();
    blocker(pillarC, "blockerC", {6.2f, 0, -1}, {0, -13.6f, 0});
    empGo3.decorate(block({2.6f, 3.4f, 2.6f}, theme().stone), Spot(-2.3f, 0, -2.2f));
    scene.place("item_pie1", pieModel(1), empGo3.world(Spot(-2.3f, 3.45f, -3.5f)))
        .from(*hall.deviceC)
        .untouchable()
        .touchShape()
        .item(Level15::itemKinds[Level15::Items::Pie1]);
    props::pot(scene, "pot12", on(9, 34)).from(*hall.front);

    // The fourth lamp is a tower at the back on the left, seen from a crane that turns round it; its figure is on the
    // far side.
    const Vec3 tower = on(-17, 64);
    Prop& empGo4 = scene.place("empGo4", {}, Spot(tower).seenFrom(hall.front->eye()));
    empGo4.untouchable();
    Prop& go4 = empGo4.place("go4", prism(8, 4.2f, 16, theme().stone), {});
    go4.untouchable();
    go4.decorate(lightPool(8) + buildings::lantern().at(0, 16, 0) + episode1::meanderBand(8).at(0, 14, -4.0f));
    const Spot face{0, 5.2f, -3.95f};
    go4.decorate(plate(5, 7.4f, 0.2f, theme().panel, 0.1f), face);
    go4.place("button4", props::button(1.4f, {}, 20), face.moved(0, -1.4f, -0.15f));
    go4.decorate(props::buttonFrame(1.4f, 20), face.moved(0, -1.4f, -0.1f));
    const Spot shortLamp = face.moved(-1.2f, 2.1f, -0.1f), longLamp = face.moved(1.1f, 2.1f, -0.1f);
    go4.decorate(disc(0.5f, 0.1f, glow(Lamplight), 16).tilted(90).at(shortLamp.position) +
                 plate(1.7f, 0.5f, 0.1f, glow(Lamplight), 0.1f).at(longLamp.position));
    scene.place("blinkShort4", disc(0.55f, 0.15f, theme().trim, 16).tilted(90), go4.world(shortLamp.moved(0, 0, -0.2f)))
        .untouchable()
        .glides({0, -0.9f, 0});
    scene.place("blinkLong4", plate(1.8f, 0.6f, 0.15f, theme().trim, 0.1f), go4.world(longLamp.moved(0, 0, -0.2f)))
        .untouchable()
        .glides({0, -0.9f, 0});
    // The figure on the tower's front right flank, read as one walks round, and aslant from where the crane rests.
    Shape figure = glyphs::star(shining(Lamplight)).scaled(0.7f).at(0, 2.4f, 0);
    for (std::size_t k = 0; k < Level15::signals4Keys.size(); ++k)
        figure += pressGlyph(Level15::signals4Keys[k], shining(Lamplight)).at(0, 1.2f - 1.1f * float(k), 0);
    go4.place("rotatorHint4", plate(2.4f, 9, 0.2f, theme().panel, 0.1f) + figure.at(0, 0, -0.25f),
              Spot(2.76f, 7.6f, -2.76f).yawed(-45))
        .untouchable();

    Prop& crane = scene.place("deviceDCrane", {}, Spot(tower));
    crane.decorate(rod({0, 16, 0}, {0, 24, 0}, 0.5f, theme().metal, 8) +
                   rod({0, 24, 2}, {0, 23, -16}, 0.35f, theme().metal, 6) +
                   rod({0, 24, 2}, {0, 20, -8}, 0.2f, theme().metal, 6) + buildings::lantern().at(0, 19, -16));
    hall.deviceD = &scene.view("camDeviceD", empGo4.world(Spot(0, 0, -14)).position, tower + Vec3{0, 6, 0});
    scene["button4"].from(*hall.deviceD);
    hall.front->zoom("backLeft", empGo4.world(Spot(0, 0, -9)).position);
    scene["backLeft"].alsoFrom(start);
    scene["backRight"].alsoFrom(*hall.front);
    empGo4.decorate(block({4, 4.4f, 4}, theme().stone), Spot(-5.2f, 0, -2.8f));
    scene.place("item_pie2", pieModel(2), empGo4.world(Spot(-5.2f, 4.45f, -4.2f).yawed(170)))
        .from(*hall.deviceD)
        .untouchable()
        .touchShape()
        .item(Level15::itemKinds[Level15::Items::Pie2]);
    Prop& pillarD = empGo4.place("pillarD", prism(8, 1.6f, 16, theme().stone), {-6, 0, -22});
    pillarD.untouchable();
    blocker(pillarD, "blockerD", {5.6f, 0, 0}, {0, -13.6f, 0});
    props::pot(scene, "pot2", on(-30, 44)).from(*hall.front);
    return hall;
}

/// The round table of five slices, and the little case beside it that keeps the fifth pie.
void buildTable(Scene& scene, View& front) {
    const Spot centre = Spot(on(0, TableZ)).seenFrom(front.eye());
    constexpr float Top = 4.2f;
    const Shape drum = prism(20, TableRadius + 1, Top, theme().stone);
    Prop& tableTop = scene.attach(
        "tableBody",
        drum + ring(TableRadius, TableRadius + 1, 0.2f, theme().trim, 30).laidFlat().at(0, Top + 0.05f, 0) +
            lightPool(9),
        centre);
    const Spot face = Spot(0, Top, 0).tilted(55);
    View& close = tableTop.closeUp("camTablePuzzle", {16, 12}, face);
    // The table is touched on its drum, seen from across the hall, and not on the air over it, through which the gate's
    // mark and the pots beyond are seen.
    front.zoom("table").untouchable().touchShape(drum.at(face.inverse()));
    Outline slice{{0, 0}};
    for (int k = 0; k <= 6; ++k) slice.push_back(polar(TableRadius - 0.1f, -35 + 70 * float(k) / 6));
    for (int i = 0; i < Level15::PieCount; ++i) {
        // A slice laid on a place rests on its top.
        const Spot at = centre.moved(0, Top + 0.14f, 0).yawed(72 * float(i) + 180);
        scene.place(numbered("c", i + 1), slab(slice, 0.1f, Accent, 0.02f).at(0, -0.13f, 0), at)
            .from(close)
            // Touched where it is drawn: a box round a wedge would reach over its neighbours round the middle.
            .touchShape()
            .seats(pieModel(1).shape, Level15::PiePose, 1);
        tableTop.decorate(placeSign(i).scaled(0.8f).laidFlat(), tableTop.local(at.moved(0, 0.12f, TableRadius + 0.5f)));
    }
    // The case that the fourth lamp opens, on the table's far side.
    Prop& machine =
        scene.place("empMachine", block({5, 3.2f, 4}, theme().trim), centre.moved(0, 0, TableRadius + 4.4f));
    machine.untouchable();
    machine.place("blockerE", box({5.2f, 0.6f, 4.2f}, theme().stone, 0.1f), {0, 3.5f, 0})
        .untouchable()
        .glides({0, 4, 1.5f});
    scene.place("item_pie5", pieModel(5), machine.world(Spot(0, 3.25f, -1.2f).yawed(180)))
        .from(close)
        .untouchable()
        .touchShape()
        .item(Level15::itemKinds[Level15::Items::Pie5]);
}

/// The double gate in the north wall, and the sand that it shakes down.
void buildGate(Scene& scene, View& front) {
    const Spot gate = Spot(on(0, HallNorth)).seenFrom(front.eye());
    scene.place("closed1", props::door(6, 17), gate.moved(-3, 0, -0.6f)).untouchable().glides({-6, 0, 0});
    scene.place("closed2", props::door(6, 17), gate.moved(3, 0, -0.6f)).untouchable().glides({6, 0, 0});
    Prop& sand = scene.attach("PParticlesSand", {}, gate.moved(0, 17.4f, -1));
    sand.object().add<ParticleSystem>(episode1::fallingSand(12, 3));
    front.zoom("down1", on(0, HallNorth + 5));
    scene.via("camActionDoorOpen", on(8, HallNorth - 30, 16), on(0, HallNorth, 8));
}

/// Which side of the stair each balance stands on.
float boardSide(int index) {
    return index % 2 == 0 ? 1.0f : -1.0f;
}

/// The outline of a slice, as a pan or a shelf bears its imprint.
Outline sliceOutline(float share = 1) {
    Outline slice;
    for (int k = 0; k <= 6; ++k) slice.push_back(polar(2.8f * share, -34 + 68 * float(k) / 6));
    slice.push_back(polar(0.7f * share, 34));
    slice.push_back(polar(0.7f * share, -34));
    return slice;
}

/// Two arrows back to back, as the screen shows where a view is dragged round: what hangs over it is dragged aside.
Shape swingSign() {
    const Shape head = glyphs::arrow(shining(Lamplight)).scaled(1.1f);
    return head.rolled(-90).at(-0.7f, 0) + head.rolled(90).at(0.7f, 0);
}

/// The tongue over a balance's pivot leans towards the heavier side of what its pans hold now, as a beam would dip,
/// and stands upright while both sides weigh the same or hold nothing.
class LeansWithTheLoad : public Component {
public:
    LeansWithTheLoad(int board, Vec3 axis) : board(std::size_t(board)), axis(axis) {}

    void onStart() override { rest = object().rotation(); }
    void onFrame() override {
        const Level15::Board& rule = Level15::boards[board];
        const auto weight = [](const std::array<int, 2>& pans) {
            int sum = 0;
            for (int pan : pans)
                if (pan >= 0) sum += Level15::scales[std::size_t(pan)];
            return sum;
        };
        // The heavier left leans it to the left.
        const float wanted = std::clamp(8.0f * float(weight(rule.left) - weight(rule.right)), -28.0f, 28.0f);
        lean += std::clamp(wanted - lean, -60 * Time::delta(), 60 * Time::delta());
        object().setRotation(Quat::angleAxis(lean, axis) * rest);
    }

private:
    std::size_t board;
    Vec3 axis;
    Quat rest;
    float lean = 0;
};

/// A balance whose pans are the board's slots: its left pans weigh against its right ones. The pans of a side sit
/// on one tray that hangs from one hook, and both hooks hang as far from the post, so that only what lies on each
/// tray counts, never where on it. Every board after the first lies under the hood that the one before it lifts.
Prop& buildBoard(Scene& scene, View& from, int index) {
    const int number = index + 1;
    const float side = boardSide(index);
    const Level15::Board& rule = Level15::boards[std::size_t(index)];
    const Spot base = Spot(landing(number + 1) + Vec3{side * 7, 0, 11}).seenFrom(from.eye());
    Prop& group = scene.place(numbered("empBoard", number), block({16, 3, 4}, theme().stone), base);
    group.untouchable();
    group.decorate(rod({0, 3, 0.6f}, {0, 9, 0.6f}, 0.4f, theme().metal, 8) +
                   box({10.6f, 0.45f, 0.5f}, theme().metal, 0.1f).at(0, 9, 0.6f) + lightPool(7) +
                   glyphs::triangle(theme().metal).at(0, 9.7f, 0.3f) + buildings::lantern().at(side * 10, 0, 1));
    View& close = group.closeUp(numbered("camBoard", number), {18, 11}, Spot(0, 5.2f, -0.5f).tilted(30));
    group.place(numbered("board", number), {}, Spot(0, 5.5f, -1)).from(from).touch({10, 7, 3});
    // A slice on a pan lies at about half its size, with its tip at the pan's origin: the origin lies back so
    // that the slice sits in the middle of the dish.
    constexpr float PanScale = 0.55f, Back = 1.6f * PanScale;
    constexpr float Hook = 4.2f, Spread = 1.75f, TrayY = 4.0f;
    const auto pan = [&](int slot, float x) {
        const Spot dish{x, 4.2f, -0.4f};
        group.decorate(disc(1.7f, 0.3f, theme().metal, 18).laidFlat().at(x, 4.2f, -0.4f));
        // Each pan bears the worn imprint of a slice, the weight that it takes.
        scene
            .place(numbered("ss", slot + 1),
                   disc(1.5f, 0.08f, Accent, 18).laidFlat().at(0, -0.1f, Back) +
                       slab(sliceOutline(PanScale), 0.03f, theme().trim, 0).at(0, -0.01f, 0),
                   group.world(dish.moved(0, 0.3f, -Back)))
            .from(close)
            .touchUpright({3.4f, 1.4f, 3.4f}, {0, 0.4f, Back})
            .seats(pieModel(1).shape, Level15::PiePose, PanScale);
    };
    // Each side: a hook under the beam, one cord down to a ring, two cords from the ring to the tray's ends, and
    // the tray with its pans, the same on both sides whether it bears one pan or two.
    const auto sideOf = [&](const std::array<int, 2>& slots, float sign) {
        const float x = sign * Hook;
        const float ends = Spread + 1.8f;
        group.decorate(ball(0.3f, theme().metal).at(x, 8.7f, 0.6f) +
                       rod({x, 8.7f, 0.6f}, {x, 7.4f, -0.4f}, 0.08f, theme().ink, 4) +
                       ring(0.25f, 0.4f, 0.1f, theme().metal, 12).at(x, 7.3f, -0.4f) +
                       rod({x, 7.3f, -0.4f}, {x - ends, TrayY + 0.1f, -0.4f}, 0.06f, theme().ink, 4) +
                       rod({x, 7.3f, -0.4f}, {x + ends, TrayY + 0.1f, -0.4f}, 0.06f, theme().ink, 4) +
                       box({2 * ends + 0.2f, 0.25f, 2.4f}, theme().wood, 0.08f).at(x, TrayY - 0.1f, -0.4f));
        if (slots[1] < 0) return pan(slots[0], x);
        pan(slots[0], x - Spread);
        pan(slots[1], x + Spread);
    };
    sideOf(rule.left, -1);
    sideOf(rule.right, 1);
    // Over the pivot, a tongue before a small arc with its mark of an even beam at the top.
    // It stays under the hood's top while the hood is down.
    group.decorate(ring(1.35f, 1.5f, 0.1f, theme().metal, 16, -40, 40).at(0, 9.1f, -0.05f) +
                   box({0.12f, 0.34f, 0.1f}, Lamplight, 0.02f).at(0, 10.45f, -0.1f));
    Prop& tongue = group.attach(numbered("tongue", number), {}, {0, 9.1f, -0.2f});
    tongue.decorate(rod({0, 0, 0}, {0, 1.2f, 0}, 0.1f, theme().ink, 4) + ball(0.2f, shining(Lamplight)).at(0, 1.2f, 0));
    // A turn is clockwise as seen from the tip of its axis: about the axis that points away from the viewer, the
    // tongue leans to the viewer's left as its angle grows.
    tongue.object().add<LeansWithTheLoad>(index, group.world(Spot{0, 0, 1}).position - group.world(Spot{}).position);
    if (index == 0) group.place("lblOne", glyphs::numeral(1, Lamplight).scaled(0.9f), {0, 1.6f, -2.1f}).untouchable();
    if (index > 0) {
        // The hood, with the number of the board that lifts it.
        static constexpr std::string_view labels[] = {"lblTwo", "lblThree", "lblFour"};
        Prop& hood = group.place(numbered("lock", index),
                                 block({16.4f, 8, 4.6f}, theme().trim) + episode1::meanderBand(15).at(0, 6.6f, -2.35f),
                                 {0, 3, 0});
        hood.untouchable().glides({0, 10, 0});
        if (index <= 3)
            hood.place(labels[index - 1], glyphs::numeral(index, Lamplight).scaled(1.2f), {0, 3.6f, -2.4f})
                .untouchable();
    }
    return group;
}

/// The stair down the terrace's face, its landings and their balances.
std::array<View*, 7> buildStair(Scene& scene) {
    std::array<View*, 7> downs{};
    std::array<Prop*, 5> stands{};
    for (int k = 1; k <= 7; ++k) {
        const Vec3 ground = landing(k);
        // From a landing with a balance one looks half towards it and half down the stair.
        const bool withBoard = k >= 2 && k <= 6;
        const float side = withBoard ? boardSide(k - 2) : 0;
        const Vec3 eye = ground + Vec3{-2 * side, 0, withBoard ? -3.0f : 0.0f};
        // Turned far enough to its side that the whole balance is seen and can be touched, as well as the mark down.
        const Vec3 ahead = k < 7 ? ground + Vec3{5 * side, 6, 16} : ground + Vec3{6, 8, 30};
        downs[std::size_t(k - 1)] = &scene.view(numbered("camDown", k), eye, ahead);
        scene.decorate(
            buildings::platform(k < 7 ? 40 : 90, k < 7 ? 20 : 60, 40).at(ground + Vec3{0, 0, k < 7 ? 5.0f : 22.0f}));
        if (k < 7)
            scene.decorate(episode1::terraceSteps(10, LandingDrop, 6).yawed(180).at(landing(k + 1) + Vec3{0, 0, -5}));
        for (float x : {-1.0f, 1.0f})
            scene.decorate(buildings::lamp(10).at(ground + Vec3{x * 12, 0, -3}) +
                           lightPool(4).at(ground + Vec3{x * 12, 0, -3}));
        if (withBoard) stands[std::size_t(k - 2)] = &buildBoard(scene, *downs[std::size_t(k - 1)], k - 2);
    }
    for (int k = 2; k <= 7; ++k) downs[std::size_t(k - 2)]->zoom(numbered("down", k), landing(k - 1) + Vec3{0, 0, 12});
    // Each cut-away looks down on the hood that the balance has lifted, from over the landing before it.
    for (int index = 0; index < 5; ++index) {
        const float side = boardSide(index);
        const Vec3 eye = landing(index + 2) + Vec3{-side * 4, 16, -8};
        const Vec3 shown =
            index < 4 ? stands[std::size_t(index + 1)]->world(Spot(0, 6, 0)).position : landing(7) + Vec3{26, 7, 22};
        scene.via(numbered("camActionBoard", index + 1), index < 4 ? eye : landing(7) + Vec3{-4, 18, 0}, shown);
    }
    props::pot(scene, "pot4", landing(3) + Vec3{13, 0, 8}).from(*downs[2]);
    props::pot(scene, "pot5", landing(5) + Vec3{13, 0, 8}).from(*downs[4]);
    return downs;
}

/// The court at the foot of the stair: the wall of swinging lamps, the vault and the portal.
void buildCourt(Scene& scene, View& court) {
    const Vec3 floor = landing(7);
    // The lamps hang on short arms from a rail along the west wall; each throws its light on the lens above it while
    // it swings out wide.
    const Vec3 wall = floor + Vec3{-26, 0, 14};
    const Spot wallSpot = Spot(wall).facing(west);
    scene.decorate(episode1::wall(32, 20, 3), wallSpot);
    // Far enough back for the whole row, swinging, to be seen on the narrowest screen.
    View& lights = scene.view("camLaserPuzzle", floor + Vec3{10, 0, 14}, wall + Vec3{0, 9, 0});
    court.zoom("laserPuzzle", floor + Vec3{-3, 0, 28});
    // A lamp swings out some sixty degrees on its arm: they hang far enough apart for one at its widest to pass clear
    // of its neighbour at rest.
    constexpr float LampPitch = 3;
    for (int i = 0; i < 9; ++i) {
        const float along = (float(i) - 4) * LampPitch;
        const Spot hook = wallSpot.moved(along, 9, -1.6f);
        scene.decorate(box({0.4f, 1.6f, 0.6f}, theme().metal, 0.05f).at(hook.position + Vec3{0.3f, 0.8f, 0}));
        scene
            .place(numbered("b", i + 1),
                   rod({0, 0, 0}, {0, 0, -1.2f}, 0.1f, theme().metal, 6) +
                       rod({0, 0, -1.2f}, {0, -0.4f, -1.5f}, 0.08f, theme().metal, 4) +
                       box({1.3f, 0.3f, 1.3f}, Accent, 0.08f).at(0, -0.5f, -1.6f) +
                       box({1.2f, 1.7f, 1.2f}, Accent, 0.15f).at(0, -1.5f, -1.6f) +
                       box({0.8f, 1.1f, 1.25f}, shining(Flame), 0.1f).at(0, -1.5f, -1.6f),
                   hook)
            .from(lights)
            .touch({2, 3, 2.4f}, {0, -1.2f, -1.5f})
            .orient({0, 1, 0}, Vec3::up);
        // Under each lamp the wall bears the way it is swung: a finger drags it aside, and a tap only stirs it.
        scene.decorate(swingSign(), wallSpot.moved(along, 5.5f, -1.58f));
        const Spot lens = wallSpot.moved(along, 13.5f, -1.55f);
        scene.place(numbered("rs", i + 1), disc(0.8f, 0.1f, theme().panel, 16), lens).untouchable();
        scene.place(numbered("r", i + 1), disc(0.85f, 0.14f, glow(Flame, 0.9f), 16), lens.moved(0, 0, -0.05f))
            .untouchable();
        scene.decorate(rim(polygon(16, 1.05f), 0.25f, 0.2f, theme().metal), lens);
    }

    // The vault, which the last balance opens, and the case in it whose doors the lamps open.
    const Spot vault = Spot(floor + Vec3{14, 0, 30}).seenFrom(court.eye());
    scene.decorate(episode1::wall(6, 18, 3).at(-7, 0, 0) + episode1::wall(6, 18, 3).at(7, 0, 0) +
                       episode1::wall(8, 4, 3).at(0, 14, 0) + episode1::gateway(8, 14) +
                       episode1::wall(3, 18, 14).at(-11.5f, 0, 7) + episode1::wall(3, 18, 14).at(11.5f, 0, 7) +
                       episode1::wall(26, 18, 3).at(0, 0, 14) + box({26, 1.2f, 16}, theme().trim, 0.2f).at(0, 18, 7),
                   vault);
    scene.emit(effects::motes({16, 10, 10}, Flame), vault.moved(0, 6, 7));
    scene.place("doorOne", props::door(8, 14), vault.moved(0, 0, -0.4f)).untouchable().glides({0, -14.2f, 0});
    court.zoomArea("chestZoom", vault.moved(0, 6, -1.5f), {7, 11, 2});
    View& chest = scene.view("camChest", vault.moved(0, 0, -4).position, vault.moved(0, 3.5f, 8).position);
    const Spot caseAt = vault.moved(0, 0, 10);
    scene.decorate(block({8, 5, 4}, theme().trim) + lightPool(6), caseAt);
    static constexpr float lit[] = {0, 0, 1, 0, 1, 0, 1, 0, 1};
    Shape lamps;
    for (int i = 0; i < 9; ++i)
        lamps +=
            (lit[i] > 0 ? disc(0.28f, 0.05f, shining(Flame), 12) : glyphs::hollowDot()).at((float(i) - 4) * 0.78f, 0);
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -1.8f : 1.8f;
        Prop& door = scene.place(side == 0 ? "keyDoorL" : "keyDoorR", plate(3.6f, 3.8f, 0.3f, theme().stone, 0.1f),
                                 caseAt.moved(x, 2.6f, -3.1f));
        door.untouchable().glides({side == 0 ? -3.4f : 3.4f, 0, 0});
    }
    scene.decorate(lamps.at(0, 5.6f, -2.05f) + block({8, 0.6f, 1.4f}, theme().trim).at(0, 0, -2.7f), caseAt);
    scene.place("item_chestKeyPickup", props::portalKey(), caseAt.moved(0, 2.4f, -2.5f))
        .from(chest)
        .item(Level15::itemKinds[Level15::Items::Key]);
    scene.via("camActionLaserPuzzle", caseAt.moved(1.5f, 6, -9.5f).position, caseAt.moved(0, 2.6f, 0).position);
    props::pot(scene, "pot7", floor + Vec3{10, 0, 8}).from(court);

    // The portal, straight ahead at the court's far end.
    View& end = scene.view("camDown8", floor + Vec3{-2, 0, 30}, floor + Vec3{-2, 10, 54});
    court.zoom("down8", floor + Vec3{3, 0, 33});
    episode1::portalRing(end, Spot(floor + Vec3{-2, 0, 54}));
}

} // namespace

template <>
void buildLevelScene<15>() {
    Scene scene(15, Level15::bindings, Level15::zooms, nightTheme);
    buildLand(scene);
    View& start = scene.view("camMain", on(0, -14), on(0, 40, 7));
    buildHall(scene, start);
    const Hall hall = buildDevices(scene, start);
    buildTable(scene, *hall.front);
    buildGate(scene, *hall.front);
    const std::array<View*, 7> downs = buildStair(scene);
    buildCourt(scene, *downs[6]);
    scene.via("camMenu", on(0, -60, 40), on(0, 60, 6));
    scene.unseen({"Cube", "snakeCenter", "goLongBlinkInactive", "goShortBlinkInactive", "empGo1"});
    scene.finish();
}

} // namespace tolvane
