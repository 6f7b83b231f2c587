/*
 * Builds the lift: a fixed headframe over the shaft, a cage that travels down it, and the desk of
 * keys and buttons inside. The headframe and the yard's door belong to the scene and stay put,
 * while the desk and the rear door are placed on the cage and ride with it. Bases is shared by the
 * desk's sockets and the picture in keyMovesClue, so moving a base changes both alike. The code
 * gives each moving element its path only; it sets no element's value.
 */
#include "levels/episode6/177/Scene177.h"

// The shaft with its winding wheels, the cage, and the desk in the cage.
namespace tolvane::scene177 {
namespace {

using namespace solids;

constexpr float CageWidth = 17, CageDepth = 19, CageHeight = 21;
constexpr float RowPitch = 1.7f, ButtonX = 0.55f;
/// On the desk. Each base lies in the row of the button that it frees.
constexpr Vec2 Bases[] = {{-2.05f, 0}, {-2.92f, -RowPitch}, {-1.18f, -RowPitch}};

Shape windingWheel(float radius) {
    Shape half = ring(radius - 1, radius, 0.6f, Soot, 24) + disc(1.5f, 1.1f, Rust, 8);
    // Each bar spans the whole wheel, so five of them at steps of 36 degrees make ten spokes. At
    // radius 9 a bar is 17 long and ends at 8.5, inside the rim that runs from 8 to 9.
    for (int spoke = 0; spoke < 5; ++spoke)
        half += plate(0.45f, 2 * radius - 1, 0.3f, theme().stone, 0).rolled(36.0f * float(spoke));
    return half + half.yawed(180);
}

Shape headframe() {
    constexpr float Side = 10.6f, End = 9, Deck = 46, WheelRadius = 9;
    Shape half;
    for (float z : {-End, End}) {
        half += girder({Side, BottomY, z}, {Side, Deck, z}, 2);
        half += rod({Side, 25, z}, {-Side, Deck - 1, z}, 0.4f, Rust, 4);
        // The bars lie 24 above each floor, over the roof of a cage that stands there, which is 21
        // up.
        for (float y : {BottomY + 24, MiddleY + 24, 24.0f}) half += box({Side, 1.5f, 1.2f}, Rust).at(Side / 2, y, z);
    }
    // Seven bays of 15, from -60 to 45, end just under the deck at 46.
    for (float y = BottomY; y < Deck - 15; y += 15)
        half += rod({Side, y, -End}, {Side, y + 15, End}, 0.35f, Rust, 4) +
                rod({Side, y, End}, {Side, y, -End}, 0.45f, Rust, 4);
    // The wheel's centre is at x = 9.4, so its rim runs from 0.4 to 18.4 and clears its mirrored
    // twin by 0.8. The cables at 0.6 and 18.2 hang just within those edges.
    half += windingWheel(WheelRadius).at(WheelRadius + 0.4f, Deck + WheelRadius + 2.5f) +
            taperedBlock({5, WheelRadius + 3, 2}, 0.3f, Rust).at(WheelRadius + 0.4f, Deck, 2.2f) +
            rod({0.6f, CageHeight + 1, 0}, {0.6f, Deck + WheelRadius, 0}, 0.18f, Soot, 4) +
            rod({2 * WheelRadius + 0.2f, BottomY, 0}, {2 * WheelRadius + 0.2f, Deck + WheelRadius, 0}, 0.18f, Soot, 4);
    // The deck and the lantern straddle the middle, so they are added after the mirroring, which
    // would double them.
    return half.withMirror() + box({30, 1.6f, 23}, Teal).at(0, Deck) + buildings::lantern().at(0, 25, -End - 1);
}

Shape cage() {
    constexpr float X = CageWidth / 2, Z = CageDepth / 2;
    const Shape post = block({0.8f, CageHeight, 0.8f}, Teal);
    const Shape side = post.at(X, 0, Z) + post.at(X, 0, -Z) + grille(CageDepth, 7, Teal).yawed(90).at(X, 0);
    const Shape plank = box({CageWidth, 0.3f, 1.75f}, theme().wood, 0.06f);
    return side.withMirror() + box({CageWidth + 1, 1, CageDepth + 1}, Soot).at(0, -0.3f) +
           mottled(rowOf(plank, 10, {0, 0.2f, 1 - Z}, {0, 0.2f, Z - 1})) +
           box({CageWidth + 1.4f, 1.2f, CageDepth + 1}, Teal).at(0, CageHeight);
}

/// The three floors as bars, with one of them bright.
Shape floorSign(int floor) {
    Shape sign;
    for (int bar = 0; bar < 3; ++bar)
        sign += plate(0.62f, bar == floor ? 0.2f : 0.05f, 0.03f, theme().panel, 0).at(0, 0.25f * float(1 - bar));
    return sign;
}

void buildDesk(Prop& pedestal, const Spot& face) {
    Prop& desk = pedestal.place("LiftPanel", props::panel({7.7f, 5.4f}), face);
    // One index serves two unrelated things here: the floor of a button and the number of a key's
    // base.
    for (int floor = 0; floor < 3; ++floor) {
        const Vec2 at{ButtonX, RowPitch * float(1 - floor)};
        desk.place(numbered("buttonFrame", floor), props::buttonFrame(), at)
            .place(numbered("button", floor), props::button(0.6f, floorSign(floor)));
        // The sockets stand corner to corner: each, and the key in it, is touched where it is drawn, and not by a
        // square box whose corners reach over its neighbour.
        desk.place(numbered("keyBase", floor), props::socket(polygon(4, 0.56f)).shape, Bases[floor])
            .touchShape()
            .place(numbered("keyPlaced", floor), liftKey().shape.scaled(0.5f), {0, 0, -0.3f})
            .touchShape();
        // The top floor's button has neither lock nor wire.
        if (floor == 0) continue;
        // Two wires serve three bases: the one from base 1 runs level along y = -1.7 to button 2
        // and passes base 2 on its way.
        desk.decorate(wire({Bases[floor - 1], at}));
        const Shape lid = plate(1.45f, 1.45f, 0.12f, theme().metal) + glyphs::padlock().scaled(0.8f).at(0, 0, -0.12f);
        // It slides off its button and a little down, below the note's door, before it sinks into the desk.
        desk.place(numbered("LiftLock", floor), lid, {at.x, at.y, -0.48f}).moves([](float value) {
            // The two stages must not overlap, or the lid would sink through its button. At 0.7
            // the first lid is fully aside, its top at -0.25 + 0.725 = 0.475, just under the
            // closed door's edge at 0.5; at 0.85 it has sunk by 0.35.
            const float aside = during(0, 0.7f, value);
            return Vec3{1.5f * aside, -0.25f * aside, 0.7f * during(0.7f, 1, value)};
        });
    }

    const Spot niche{2.75f, 1.45f};
    desk.place("note3", touchable(props::note().shape.scaled(0.62f), 0.2f), niche.moved(0, 0, -0.1f))
        .orient(Vec3::forward, towardsViewer, Vec3::up, Vec3::up);
    desk.place("note3Door", plate(1.6f, 1.9f, 0.35f, Teal) + props::noteSign().scaled(0.6f).at(0, 0, -0.35f), niche)
        .glides({0, -2.2f, 0});
}

} // namespace

Model liftKey() {
    return props::key(polygon(4, 1.3f));
}

Shape keyMovesClue() {
    std::vector<Shape> pictures;
    for (int visited : Level177::note3Bases) {
        Shape bases;
        for (int base = 0; base < 3; ++base) {
            // Base 0 is filled in every picture, so an entry of 2 shows bases 0 and 2 filled and
            // base 1 as an outline.
            const bool filled = base == 0 || base == visited;
            const Shape mark =
                filled ? plate(polygon(4, 0.62f), 0.04f, Energy, 0) : rim(polygon(4, 0.62f), 0.1f, 0.04f, theme().ink);
            bases += mark.at(Spot((Bases[base] - Bases[0]) * 0.85f + Vec2{0, 0.7f}));
        }
        pictures.push_back(bases);
        // An arrow follows the last picture too, and leads to the note's sign.
        pictures.push_back(glyphs::chevron().rolled(90).scaled(0.7f));
    }
    pictures.push_back(props::noteSign().scaled(1.5f));
    return clues::plaque(glyphs::row(pictures, 1.7f));
}

void buildLift(View& yard) {
    Scene& scene = yard.scene();
    scene.decorate(headframe(), Shaft);
    scene.place("DoorRoomFooter2", block({CageWidth, 0.3f, 4}, theme().metal), Shaft + Vec3{0, 0, -12})
        .place("DoorRoom2", grille(CageWidth - 1, 7), {0, 0, -1})
        .glides({0, -7.2f, 0});

    // The whole travel is 60, with the middle floor half-way.
    Prop& lift = scene.place("Elevator", cage(), Shaft).slides({0, BottomY, 0});
    View& view = scene.view("camElevator", lift.world({0, 12.4f, -7.5f}).tilted(21));
    lift.from(view);
    yard.zoom("zoomElevator", Shaft + Vec3{0, 0, -16});
    lift.place("ElevatorFooter", block({CageWidth, 0.5f, 1}, theme().metal), {0, 0, CageDepth / 2})
        .place("ElevatorDoor", grille(CageWidth - 1, 9))
        .slides({0, -8.8f, 0});

    // The desk's top and its panel share this tilted frame, so they must be changed together.
    const Spot face = Spot(0, 6.5f, 0).tilted(38);
    const Shape body =
        taperedBlock({5, 6, 2.6f}, 0.8f, Teal).at(0, 0, 1.4f) + box({8.6f, 6.3f, 1}, Teal).at(face.moved(0, 0, 0.7f));
    buildDesk(lift.place("LiftPedestal", body, {0, 0, 0.4f}), face);

    // The landing of the middle floor hangs from the ledge beside the shaft.
    const Outline landing{{-19, 10}, {9, 10}, {9, 22}, {-9, 56}, {-19, 56}};
    scene.decorate(slab(landing, 1.2f, theme().metal.shaded(0.85f)).at(0, -1.1f) +
                       buildings::railing({{8.5f, 0, 11}, {8.5f, 0, 22}, {0, 0, 38}, {-9, 0, 55}}, Rust) +
                       girder({6, -1.5f, 22}, {-18, -16, 22}, 1.6f),
                   Shaft + Vec3{0, MiddleY, 0});
    // The eye was taken with the cage at the top, so each lower floor's view adds that floor's
    // height to it.
    view.zoom("zoomRoom2", Shaft + Vec3{-10, MiddleY, 36}, view.eye() + Vec3{0, MiddleY, 0});
    view.zoom("zoomRoom3", Shaft + Vec3{12, BottomY, 34}, view.eye() + Vec3{0, BottomY, 0});
}

} // namespace tolvane::scene177
