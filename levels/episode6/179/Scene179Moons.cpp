/*
 * Builds the three moons, with the puzzles, locks and finds in their hollows. buildMoons makes one
 * MoonBuilder per moon, whose constructor hangs the control at its berth and models the whole
 * ball. The function for that moon then gives each of the six faces, once, either to place or to
 * leaveWild. What place returns is a frame on the hollow's floor, and stands, gates, sockets and
 * pots are set out in its coordinates. In a tunnel the views are chained, as buildGate hands its
 * view on to buildChamber. Names are keys into the scene, so a prop must be placed before another
 * function looks it up, as buildSocket does with the lock's shutter.
 */
#include "engine/math/Functions.h"
#include "levels/episode6/179/Scene179.h"
#include "scenery/world/Weathering.h"

// Each moon has a round hollow in each of its six faces. That of its first face goes on as a tunnel.
namespace tolvane::scene179 {
namespace {

using namespace solids;

// Keep this a multiple of 8. With 32 the step is 11.25 degrees, so every fourth point lies on a
// diagonal, where crust reaches the corner of its cube face. Without a point there the corner
// would be cut off, and a gap would open where three faces meet.
constexpr int Sides = 32;
// Tied to Mouth and MoonRadius: a rim of radius 17 at z = -34 is sqrt(17² + 34²) = 38.01 from the
// centre, which is the moon's surface. If one of the three changes, crust and lining no longer
// meet.
constexpr float HollowRadius = 17;
/// These are along z from the moon's centre, for the face that is turned to the viewer.
constexpr float Mouth = -34, HollowEnd = -22, TunnelEnd = 19;
/// The middle of a hollow's floor, and the origin of what is built in it.
constexpr Vec3 Hearth{0, -11, -27};

/// Turns the control's z up and its y to the pedestal.
Quat controlAxes() {
    return Quat::euler(-90, 0, 0);
}

/// The frame that is upright and faces the pedestal once the moon has been turned to this face.
Spot faceFrame(int face) {
    // A turn E of the control is C * E * C⁻¹ in the moon's own axes, where C is controlAxes. This
    // is the inverse of that turn, so the two cancel once the moon shows this face, and what was
    // built in the frame stands upright.
    return Spot().turned(controlAxes() * Quat::euler(Level179::planetFaceAngles[face]).inverse() *
                         controlAxes().inverse());
}

/// From -1 to 1, and without seams all round the moon.
float swell(Vec3 direction, int seed) {
    const Vec3 p = direction * 2.6f;
    // Three flat noises, one for each pair of axes, stand in for a solid one. The result depends
    // on the direction alone, so two faces that compute the same edge point get the same height
    // and leave no crack.
    return (noise({p.x, p.y}, seed) + noise({p.y, p.z}, seed + 1) + noise({p.z, p.x}, seed + 2)) / 2;
}

/// A sixth of the ball: from the mouth of the hollow out to the edges that it shares with its neighbours.
Shape crust(const Moon& moon, int face) {
    constexpr int Rings = 4;
    // Points run in rings from the hollow's rim (0) to the border of a cube face (Rings), and are
    // then pushed out on to the ball. Side 32 falls on side 0 again, which closes the ring.
    const auto corner = [&](int side, int ringIndex) {
        const Vec2 round = onCircle(1, 360.0f * float(side) / Sides);
        // Stretches the unit circle to the square from -1 to 1. At 45 degrees, (0.71, 0.71)
        // becomes (1, 1), a corner of the cube.
        const Vec2 edge = round / std::max(std::abs(round.x), std::abs(round.y));
        // On the cube face at z = -1 the rim has the radius 17 / 34 = 0.5.
        const Vec2 onCube = lerp(round * (HollowRadius / -Mouth), edge, float(ringIndex) / Rings);
        const Vec3 direction = faceFrame(face) * normalized(Vec3{onCube.x, onCube.y, -1});
        // Ring 0 gets no relief, so that it stays on the round edge of the lining. The other rings
        // lie at 38.8 plus up to 1.3 either way.
        return direction * (MoonRadius + (ringIndex > 0 ? 0.8f + 1.3f * swell(direction * 2, moon.emblem) : 0));
    };
    Shape shape;
    const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) {
        const float height = swell(normalized(a + b + c), moon.emblem);
        // One colour for the whole facet, from the noise at its middle: pure sea at a height of
        // -0.3 or less, pure land from 0.1 up, and a blend between. The direction is not doubled
        // here as it is for the relief, so the patches of colour are broader than the bumps.
        shape.addTriangle(a, b, c, lerp(moon.sea, moon.land, smoothStep(0, 1, 0.75f + height * 2.5f)));
    };
    for (int side = 0; side < Sides; ++side) {
        for (int i = 0; i < Rings; ++i) {
            facet(corner(side, i), corner(side, i + 1), corner(side + 1, i + 1));
            facet(corner(side, i), corner(side + 1, i + 1), corner(side + 1, i));
        }
    }
    return mottled(shape);
}

/// Craters and crystals, where three faces meet and along the edges between.
Shape outcrops(const Moon& moon) {
    Shape shape;
    for (int i = 0; i < 27; ++i) {
        // Counts through the 27 directions whose parts are -1, 0 or 1. Number 13 is the centre (0,
        // 0, 0) and number 26 the corner (1, 1, 1).
        const Vec3 direction{float(i % 3 - 1), float(i / 3 % 3 - 1), float(i / 9 - 1)};
        // Drops the centre and the six face directions, of length 0 and 1, where the hollows are.
        // The 12 edges (1.41) and 8 corners (1.73) remain. Straight down is dropped too, for which
        // the turn from up would have no definite axis.
        if (length(direction) < 1.2f) continue;
        const int seed = i + moon.emblem;
        const bool isCorner = length(direction) > 1.6f;
        const float radius = isCorner ? 6.5f : 3.8f;
        const Shape pit = mottled(landforms::crater(radius, seed).scaled({1, 2.6f, 1}).painted(moon.land)) +
                          prism(9, radius * 0.8f, 1, moon.sea.shaded(0.7f), 0);
        const bool sparkles = speckle(direction, moon.emblem) > 0.3f;
        const Shape growth = sparkles ? nature::crystalPile(seed, moon.crystal).scaled(0.85f) : pit;
        // The same relief as in crust, but without its 0.8, so the foot of an outcrop is sunk a
        // little into the ground.
        const float height = MoonRadius + 1.3f * swell(normalized(direction) * 2, moon.emblem);
        // First lifted along y to the surface, then turned about the moon's centre. In the other
        // order it would be lifted along y whatever its direction.
        shape += growth.at(0, height).turned(Quat::fromTo(Vec3::up, direction));
    }
    return shape;
}

/// Specks that shine in the back wall of a hollow.
Shape starMap(const Moon& moon) {
    constexpr int Stars = 44;
    constexpr float GoldenAngle = 137.5f;
    Shape map;
    for (int i = 0; i < Stars; ++i) {
        // The square root spreads the stars evenly over the area, and the golden angle keeps them
        // from lining up in spokes. The 4 leaves the middle free: the radius runs from 16 * sqrt(4
        // / 48) = 4.6 to 15.8, inside the wall at 17.
        const Vec2 at = onCircle(16 * std::sqrt(float(i + 4) / (Stars + 4)), GoldenAngle * float(i));
        map += plate(polygon(4, 0.2f + 0.07f * float(i % 3)), 0.05f, shining(lerp(moon.sea, moon.crystal, 0.6f)), 0)
                   .at(Spot(at));
    }
    return map;
}

/// The inside of a hollow that reaches to `end`, with its floor.
Shape lining(const Moon& moon, float end) {
    const auto onWall = [](int side, float z) {
        const Vec2 round = onCircle(HollowRadius, 360.0f * float(side) / Sides);
        return Vec3{round.x, round.y, z};
    };
    // A little wider than the wall, so that no slit shows where the two meet.
    Shape shape = disc(HollowRadius + 0.3f, 0.2f, moon.sea.shaded(0.75f), Sides).at(0, 0, end + 0.2f);
    shape += starMap(moon).at(0, 0, end);
    shape += ring(13.2f, 13.6f, 0.1f, shining(moon.crystal), Sides).at(0, 0, end);
    // The shades alternate, which comes out even at the seam because Sides is even.
    for (int side = 0; side < Sides; ++side)
        shape.addQuad(onWall(side, end), onWall(side, Mouth), onWall(side + 1, Mouth), onWall(side + 1, end),
                      moon.sea.shaded(side % 2 ? 1 : 0.9f));
    // The corners lie just outside the wall, (13.4, -11) at 17.3 from the axis, so the floor's
    // sides vanish into it. The top is level with Hearth, on which everything in the hollow
    // stands.
    const Outline floor{{13.4f, Hearth.y}, {10, -14.5f}, {0, -17.6f}, {-10, -14.5f}, {-13.4f, Hearth.y}};
    // The plate is as thick as the hollow is deep, and so reaches from the end to the mouth: 12
    // for a plain hollow, 53 for the tunnel.
    return shape + plate(floor, end - Mouth, lerp(moon.land, theme().rock, 0.6f), 0).at(0, 0, end);
}

/// The silver collar and the landing of a hollow in which there is something to do.
Shape porch(const Moon& moon) {
    // Covers the joint at HollowRadius between the crust and the lining.
    Shape shape = ring(HollowRadius - 0.6f, HollowRadius + 1.8f, 2.4f, theme().stone, Sides).at(0, 0, Mouth + 1.4f);
    // The angles 0 and 180 are left out, for the emblem at the top and the landing at the bottom.
    for (float angle : {-135, -90, -45, 45, 90, 135})
        shape += plate(1.6f, 3.2f, 2.9f, theme().trim).at(0, HollowRadius + 0.6f, Mouth + 1.4f).rolled(angle);
    shape += (disc(3.2f, 3.2f, theme().panel) +
              glyphs::symbol(moon.emblem, shining(moon.crystal)).scaled(4.2f).at(0, 0, -3.2f))
                 .at(0, HollowRadius + 1, Mouth + 1.4f);
    // The landing reaches out before the mouth. Its top is 0.05 above the floor, so that the two
    // surfaces do not flicker where they overlap.
    shape += lathe(20, {{0, -5}, {6, -4}, {9.5f, -0.8f}, {9.5f, 0.05f}, {0, 0.05f}}, theme().metal)
                 .at(0, Hearth.y, Mouth + 2.5f);
    const Shape lamp = buildings::lantern(moon.crystal).at(10.5f, 0, -3) +
                       nature::crystalPile(3, moon.crystal).scaled(0.55f).at(10.5f, 0, 2);
    return shape + lamp.withMirror().at(Hearth);
}

// An odd seed swaps the sides on which the plants stand. As leaveWild adds the emblem to the face,
// the same face looks different on another moon.
Shape wildHollow(const Moon& moon, int seed) {
    const Shape lip = ring(HollowRadius - 1, HollowRadius + 2.5f, 3, moon.land, 16).at(0, 0, Mouth + 2);
    const Shape growth = nature::crystalPile(seed, moon.crystal).scaled(1.7f).at(seed % 2 ? -3 : 3, 0) +
                         nature::lanternPlant(seed, moon.crystal).at(seed % 2 ? 8 : -8, 0, -2) +
                         nature::mushrooms(seed).at(seed % 2 ? 3 : -3, 0, -5);
    return mottled(roughened(lip, {0.7f, 0.7f, 0.5f}, seed)) + growth.at(Hearth);
}

/// One moon while it is being built.
class MoonBuilder {
public:
    // The members are set up in the order of their declaration, not of this list. placeControl
    // reads moon.berth while body is being set, so moon must stay declared before body. The
    // selector must be a valid index into Moons.
    MoonBuilder(Scene& scene, int selector, std::string_view controlName, std::string_view name, const View& terrace,
                const View& pedestal)
        : moon(Moons[selector]), body(placeControl(scene, controlName).place(name, outcrops(moon))), terrace(terrace),
          pedestal(pedestal) {
        for (int face = 0; face < Level179::FaceCount; ++face) {
            // crust applies faceFrame itself, since its noise needs directions in the moon's
            // frame. The lining is built facing the viewer, and so is given the frame here.
            body.decorate(crust(moon, face));
            body.decorate(lining(moon, face == 0 ? TunnelEnd : HollowEnd), faceFrame(face));
        }
    }

    /// A hollow that can be visited, with its origin on the floor.
    Prop& place(int face, std::string_view zoom) const {
        body.decorate(porch(moon), faceFrame(face));
        // In this frame the mouth is at z = -7, the back wall of a plain hollow at 5 and the end
        // of the tunnel at 46, with the floor at y = 0 and the axis at y = 11.
        Prop& hollow = body.attach("Hollow", {}, faceFrame(face) * Spot(Hearth)).orient(Vec3::up, Vec3::up);
        // The ring sits on the axis just before the mouth, at z = -34 + 27 - 0.6 = -7.6.
        hollow
            .place(zoom, ring(HollowRadius - 1, HollowRadius - 0.2f, 0.6f, shining(Accent), Sides),
                   {0, -Hearth.y, Mouth - Hearth.z - 0.6f})
            // Across the mouth of the hollow, out to the rim of its ring.
            .touch({2 * HollowRadius, 2 * HollowRadius, 4})
            .from({&terrace, &pedestal});
        return hollow;
    }

    // For the faces that were not given to place. These get no zoom, so nothing in them can be
    // visited.
    void leaveWild(std::initializer_list<int> faces) const {
        for (int face : faces) body.decorate(wildHollow(moon, face + moon.emblem), faceFrame(face));
    }

    /// Ribs the tunnel of the first face and paves it.
    void fitTunnel(Prop& hollow, std::string_view interior, std::string_view path) const {
        // The stone reaches 0.2 into the wall, so no gap shows behind it. The shining strip lies
        // on the inner edge, a little nearer to the viewer.
        const Shape rib =
            ring(HollowRadius - 1.2f, HollowRadius + 0.2f, 1.2f, theme().stone, Sides) +
            ring(HollowRadius - 1.45f, HollowRadius - 1.1f, 0.5f, shining(moon.crystal), Sides).at(0, 0, -0.35f);
        const Shape crystals = nature::crystalPile(5, moon.crystal).scaled(0.6f).at(11, 0, 30).withMirror();
        hollow.place(interior, rowOf(rib, 4, {0, -Hearth.y, 12}, {0, -Hearth.y, 42}) + crystals);
        hollow.place(path, buildings::paving(11, 34), {0, 0, 24});
    }

    const Moon& moon;

private:
    /// A moon first rises out of its berth, and comes forward only once the last one has left the stage.
    Prop& placeControl(Scene& scene, std::string_view name) const {
        const Vec3 way = Stage - moon.berth;
        return scene.place(name, {}, moon.berth)
            .orient(Vec3::forward, Vec3::up, Vec3::right, Vec3::right)
            .moves(
                [&](float value) {
                    // Rises to 24 at half way and is back to 0 at both ends, so the moon rests
                    // exactly at its berth or on the stage.
                    const float hop = maths::sin(Pi * smoothStep(0, 1, value));
                    // Up to a value of 0.25 the inverseLerp is zero or less and smoothStep holds
                    // it at 0, so the moon rises without coming forward. At 1 the offset is all of
                    // way, which puts it on Stage.
                    return way * smoothStep(0, 1, inverseLerp(0.25f, 1, value)) + Vec3::up * (24 * hop);
                },
                200);
    }

    // A reference, which is why the const methods can still add to the moon. The prop itself
    // belongs to the scene and outlives the builder.
    Prop& body;
    const View &terrace, &pedestal;
};

/// A stand whose shutter is never closed, and lies folded before its apron.
props::Stand openStand(Prop& hollow, props::StandNames names, const Spot& spot = {}) {
    // Takes the shutter's name out before the names are passed on, so that it goes to the folded
    // slats below and not to a door of the stand as well.
    const std::string_view shutter = std::exchange(names.door, {});
    const props::Stand stand = props::stand(hollow, names, spot, PanelSize);
    stand.body.place(shutter, rowOf(box({8.6f, 0.5f, 0.4f}, theme().metal), 4, {0, 1.3f, 0}, {0, 3.1f, 0}),
                     {0, 0, -2.2f});
    return stand;
}

// The target is the socket in the outer door, and placed is the key that is seen in it.
struct GateNames {
    std::string_view frame, outer, inner, target, placed, camera;
};
// What the caller goes on with: the inner door, to put a puzzle panel on, and the view, from which
// buildChamber leads further in.
struct Gate {
    Prop& inner;
    View& view;
};
// In the frame of the inner door.
constexpr Spot GatePanel{0, 12, -0.95f};

/// Two doors shut the tunnel: a key opens the outer, and the puzzle on the inner opens that.
Gate buildGate(Prop& hollow, const Moon& moon, const GateNames& names, const Outline& keyOutline) {
    // The right half of the wall round a doorway 12 wide and 20 high; the mirror adds the left.
    // Its outer corners lie beyond the tunnel's radius of 17, measured from the axis at y = 11, so
    // nothing can be seen past it.
    const Outline wing{{0, 20}, {6, 20}, {6, 0}, {13.4f, 0}, {17.3f, 8}, {17.3f, 15}, {13, 23.5f}, {5, 28}, {0, 28.3f}};
    const Shape jamb = block({1.2f, 20, 1.6f}, theme().stone).at(6.5f, 0, -0.3f);
    Prop& frame = hollow.place(names.frame, (plate(wing, 1, moon.sea, 0).at(0, 0, 0.4f) + jamb).withMirror() +
                                                block({15, 1.6f, 1.8f}, theme().stone).at(0, 19.9f, -0.3f));
    // The inner door stands 4 behind the frame, so its panel is moved by as much. The lock on the
    // outer door has the same height of 12, and one view thus serves for both.
    View& view = frame.closeUp(names.camera, PanelSize + Vec2{1.6f, 1.6f}, GatePanel.moved(0, 0, 4));

    // Each door is 0.2 wider than the opening on either side. Sliding by its own width of 12.4
    // brings its near edge to 6.2, just clear of the opening's edge at 6. The inner one goes the
    // other way.
    Prop& outer = frame.place(names.outer, props::door(12.4f, 20.2f), {0, 0, 1.5f}).glides({-12.4f, 0, 0});
    const Spot lock{0, 12, -0.8f};
    outer.decorate(disc(2.6f, 0.2f, theme().panel, 24) + ring(2.6f, 2.9f, 0.3f, theme().stone, 24),
                   lock.moved(0, 0, 0.2f));
    const Shape bolt =
        plate(2.6f, 1, 0.25f, theme().metal).at(4.1f, 0) + disc(0.25f, 0.35f, theme().stone, 6).at(4.2f, 0);
    for (float angle : {-40, 0, 40}) outer.decorate(bolt.rolled(angle).withMirror(), lock.moved(0, 0, 0.2f));
    const Shape crest = disc(1.1f, 0.15f, moon.sea) + glyphs::symbol(moon.emblem).scaled(1.4f).at(0, 0, -0.15f);
    for (float y : {-4.6f, 4.6f}) outer.decorate(crest, lock.moved(0, y, 0.2f));
    // The socket and the key in it are cut from one outline. The caller must use that outline for
    // the key to be picked up too, or it will not match the hole.
    outer.place(names.target, props::socket(keyOutline), lock);
    outer.place(names.placed, props::key(keyOutline).shape, lock.moved(0, 0, -0.1f));
    return {frame.place(names.inner, props::door(12.4f, 20.2f), {0, 0, 4}).glides({12.4f, 0, 0}), view};
}

struct ChamberNames {
    std::string_view zoomMiddle, camMiddle, zoomStand, leftPot, rightPot;
    props::StandNames stand;
};

/// The way from the gate to the stand at the tunnel's end.
props::Stand buildChamber(Prop& hollow, View& atGate, const ChamberNames& names) {
    // Views are made in the scene, so points in the tunnel are turned into world positions first.
    View& middle =
        hollow.scene().view(names.camMiddle, hollow.world({0, 0, 13}).position, hollow.world({0, 11, 40}).position);
    atGate.zoom(names.zoomMiddle, hollow.world({0, 0, 22}).position);
    // Near the end wall, which is at z = 46 in the hollow's frame.
    const props::Stand stand = openStand(hollow, names.stand, {0, 0, 41});
    middle.zoom(names.zoomStand);
    props::pot(middle, names.leftPot, {-7.6f, 0, 22});
    props::pot(middle, names.rightPot, {7.6f, 0, 23});
    return stand;
}

void showHandle(Prop& hollow, std::string_view plinth, std::string_view camera, std::string_view name,
                Level179::Items item) {
    const Spot rest{0, 10.6f, -0.4f};
    hollow.place(plinth, props::pedestal(8) +
                             (ring(1.9f, 2.3f, 0.8f, theme().stone) + disc(2, 0.2f, theme().panel)).at(0, 10.6f, 0.3f) +
                             block({1.6f, 0.6f, 1}, theme().stone).at(0, 8));
    hollow.closeUp(camera, {14, 14}, {0, 9, 0});
    // The handle's back is at z = 0, so after the shift and scaling it lies at 0.35 * 1.3 - 0.4 =
    // 0.055, right before the face of the plinth's disc at 0.1.
    hollow.place(name, touchable(lockHandle().shape.at(0, 0, 0.35f).scaled(1.3f), 0.5f), rest)
        .item(Level179::itemKinds[int(item)]);
}

/// A little house, with the second note behind its door.
void buildHut(Prop& hollow, const Moon& moon) {
    // The posts leave an opening 3.6 wide. With the base of 3 under it and a floor of 2 inside, it
    // runs from y = 5 to y = 10, which the door of 3.6 by 5 fills exactly.
    const Shape walls = block({2.4f, 7, 4}, theme().stone).at(3, 0).withMirror() +
                        block({8.4f, 1.6f, 4}, theme().stone).at(0, 7) +
                        block({4, 7, 0.5f}, theme().panel).at(0, 0, 1.6f) + block({3.6f, 2, 3.6f}, theme().trim);
    const Shape window =
        (disc(0.55f, 0.1f, shining(moon.crystal)) + ring(0.55f, 0.75f, 0.2f, theme().trim)).at(3, 5, -2).withMirror();
    hollow.decorate(block({10, 3, 6}, theme().trim) +
                    (walls + window + buildings::gableRoof(10, 5.6f, 4, moon.land).at(0, 8.6f)).at(0, 3));
    hollow.closeUp("camNote2", {13, 14}, {0, 8.5f, -2});
    const Shape door = box({3.6f, 5, 0.3f}, theme().trim) + props::noteSign().scaled(1.2f).at(0, 0.9f, -0.15f) +
                       ball(0.35f, Accent).at(1.1f, -0.6f, -0.3f) + rim(rectangle(3.5f, 4.9f), 0.14f, 0.22f, Accent);
    // The door is modelled round its middle, so the hinge is put half its width to the left.
    hollow.place("note2Door", touchable(door), {0, 7.5f, -2}).swings(115, Vec3::up, {-1.8f, 0, 0});
    hollow.place("note2", props::note(), Spot(0, 6.3f, -0.4f).tilted(10));
}

// The first stand yields the square key, which opens the tunnel's outer door. The puzzle behind
// that opens the inner door, and the stand at the far end yields a battery. The handle and the
// note depend on none of these.
void buildRustMoon(const MoonBuilder& builder) {
    const Outline square = rectangle(2, 2, 0.1f);
    const props::Stand first =
        openStand(builder.place(4, "zoomA1"), {"PStndA1", "PSlbA1", "pnlA1", "camA1", "PuzzleDoorA1"});
    fillSymbolPanel(first.panel, 1);
    first.slab.place("AUnlockPickup", props::key(square), first.niche).item(keyPose());

    Prop& tunnel = builder.place(0, "zoomA2");
    builder.fitTunnel(tunnel, "Ainterior", "AinteriorPath");
    const Gate gate = buildGate(tunnel, builder.moon,
                                {"DoorFA2", "DoorA2", "DoorA2alt", "AUnlockTarget", "AUnlockPlaced", "camA2"}, square);
    fillSymbolPanel(gate.inner.place("panelA2", props::panel(PanelSize), GatePanel).orient(Vec3::up, towardsViewer), 2);

    const props::Stand last = buildChamber(tunnel, gate.view,
                                           {"zoomA3Mid",
                                            "camA3Mid",
                                            "zoomA3",
                                            "Pot11",
                                            "Pot21",
                                            {"PuzzleStandA3", "PuzzleSlabA3", "panelA3", "camA3", "PuzzleDoorA3"}});
    fillSymbolPanel(last.panel, 3);
    last.slab.place("Battery1Pickup", battery(), last.niche).item(Level179::batteryPose);

    showHandle(builder.place(1, "zoomAPickup"), "pedestalA", "camAPickup", "Handle1Pickup", Level179::Items::Handle1);
    buildHut(builder.place(2, "zoomNote2"), builder.moon);
    builder.leaveWild({3, 5});
}

// The same course as on the rust moon, with turntable puzzles and a round key. It yields the other
// battery and the other handle.
void buildTealMoon(const MoonBuilder& builder) {
    const Outline circle = polygon(20, 1.2f);
    const props::Stand first =
        openStand(builder.place(3, "zoomB1"), {"PStandB1", "PSlabB1", "panelB1", "camB1", "PuzzleDoorB1"});
    fillTurntablePanel(first.panel, 1);
    first.slab.place("BUnlockPickup", props::key(circle), first.niche).item(keyPose());

    Prop& tunnel = builder.place(0, "zoomB2");
    builder.fitTunnel(tunnel, "Binterior", "BinteriorPath");
    const Gate gate = buildGate(tunnel, builder.moon,
                                {"DoorFB2", "DoorB2", "panelB2", "BUnlockTarget", "BUnlockPlaced", "camB2"}, circle);
    // Here the inner door itself bears the name panelB2, so the panel on it is only attached. On
    // the rust moon the door and its panel are named apart.
    fillTurntablePanel(gate.inner.attach("Panel", props::panel(PanelSize), GatePanel).orient(Vec3::up, towardsViewer),
                       2);

    const props::Stand last = buildChamber(tunnel, gate.view,
                                           {"zoomB3Mid",
                                            "camB3Mid",
                                            "zoomB3",
                                            "Pot12",
                                            "Pot31",
                                            {"PStandB3", "PSlabB3", "panelB3", "camB3", "PuzzleDoorB3"}});
    fillTurntablePanel(last.panel, 3);
    last.slab.place("Battery2Pickup", battery(), last.niche).item(Level179::batteryPose);

    showHandle(builder.place(1, "zoomBPickup"), "pedestalB", "camBPickup", "Handle0Pickup", Level179::Items::Handle0);
    builder.leaveWild({2, 4, 5});
}

/// A socket under a mast. Its battery lights the mast, and the lamp with the same dots above the lock's shutter.
void buildSocket(Prop& hollow, int number, const props::Stand& lock) {
    // The number runs from 0 to 2 and shows as one to three dots. The lock's stand must be built
    // already, because its shutter is looked up by name and its body is decorated here.
    constexpr Spot Face{0, 10.5f, -1.6f};
    constexpr Vec3 Push{0, 0, 0.7f};
    const std::string name = numbered("Battery", number);
    const Shape cable = (tube({{2, 4, 0.5f}, {4.6f, 4, 0.5f}, {4.6f, 4, 5}}, 0.4f, theme().metal) +
                         disc(0.8f, 0.3f, theme().trim, 8).at(4.6f, 4, 5))
                            .withMirror();
    const Shape coils = rowOf(prism(12, 1.5f, 0.35f, theme().metal), 3, {0, 15.4f, 0}, {0, 17, 0});
    hollow.place(name + "TargetBase", block({8, 1, 5}, theme().trim) + block({6, 14.6f, 3}, theme().stone) + cable +
                                          coils + prism(8, 0.6f, 4, theme().trim).at(0, 14.5f) +
                                          ball(1.1f, theme().panel).at(0, 19) + props::panel({4.4f, 6.4f}).at(Face) +
                                          glyphs::symbol(10, theme().trim).scaled(3).at(0, 4, -1.5f));
    hollow.closeUp(numbered("camPBat", number), {13, 18}, {0, 11.5f, -1.6f});
    hollow.decorate(glyphs::pips(number + 1).scaled(1.3f), Face.moved(0, 2.2f));
    hollow.place(name + "Target", props::socket(rectangle(1.8f, 3, 0.3f)), Face.moved(0, -0.9f));
    // The battery comes in from far enough before the socket that it stops on the socket's floor, and not through it.
    Prop& placed = hollow.place(name + "Placed", battery().shape, Face.moved(0, -0.9f, -0.9f - Push.z)).glides(Push);

    // The three lamps are 3 apart: x is -3, 0 or 3.
    const Spot lamp{3 * float(number - 1), 15, -1.62f};
    Prop& shutter = hollow.scene()["PuzzleDoorI1"];
    const Shape gem = disc(0.95f, 0.2f, theme().panel) + glyphs::pips(number + 1).scaled(1.1f).at(0, 0, -0.2f);
    shutter.decorate(battery().shape.painted(theme().panel).scaled({0.7f, 0.7f, 0.05f}),
                     {lamp.position.x, 2.6f, -0.2f});
    const Spot overLock = lamp.moved(0, 4.4f, 6.4f);
    lock.body.decorate(gem, overLock);
    // The lights move with the battery, so they start as far off as it will be pushed.
    const auto light = [&](const Shape& shape, const Spot& inWorld) {
        // Given in the world, since one light belongs over the lock in another hollow, and then
        // brought into the battery's frame. Being part of the battery, the lights come and go with
        // it.
        placed.attach("Light", shape.at(placed.local(inWorld)).at(-Push));
    };
    // Fits round the gem, whose radius is 0.95.
    light(ring(0.95f, 1.3f, 0.25f, shining(Energy)), lock.body.world(overLock));
    // Slightly larger than the dark ball of 1.1 at the same place on the mast, so it covers it.
    light(ball(1.3f, shining(Energy)), hollow.world({0, 19, 0}));
}

void buildGoldMoon(const MoonBuilder& builder) {
    Prop& hollow = builder.place(2, "zoomI1");
    // A plain stand, not an open one: this shutter is a real door, which carries the sockets'
    // marks.
    const props::Stand lock =
        props::stand(hollow, {"PuzzleStandI1", "PuzzleSlabI1", "panelI1", "camI1", "PuzzleDoorI1"}, {}, PanelSize);
    fillLockPanel(lock.panel);
    lock.slab.place("PortalKeyPickup", props::portalKey(), lock.niche).item(keyPose());
    hollow.scene().via("camI1UnlockCinema", hollow.world({0, 12, -24}));
    // The number counts along with the faces and ties together the zoom, the names, the dots and
    // the lamp of one socket.
    for (int number = 0; int face : {1, 3, 4}) {
        buildSocket(builder.place(face, numbered("zoomPBat", number)), number, lock);
        ++number;
    }

    Prop& tunnel = builder.place(0, "zoomPortalEntrance");
    builder.fitTunnel(tunnel, "Pinterior", "PinteriorPath");
    const props::Portal portal = props::portal(tunnel, {0, 0, 40});
    portal.gate.decorate(nature::seedling(), {6, 0, -9});
    View& entrance = tunnel.scene().view("camPortalEntrance", tunnel.world({0, 0, -13}).position,
                                         tunnel.world({0, 11, 40}).position);
    entrance.zoom("zoomPortal");
    builder.leaveWild({5});
}

} // namespace

// Each braced list makes a MoonBuilder that lasts until the call returns. What it built stays in
// the scene.
void buildMoons(Scene& scene, const View& terrace, const View& pedestal) {
    buildRustMoon({scene, Level179::SelectA, "ACntrl", "planetA", terrace, pedestal});
    buildTealMoon({scene, Level179::SelectB, "BControl", "planetoidB", terrace, pedestal});
    buildGoldMoon({scene, Level179::SelectP, "planetoidPControl", "planetoidP", terrace, pedestal});
}

} // namespace tolvane::scene179
