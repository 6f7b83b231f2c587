#include "levels/episode6/177/Scene177.h"

// The three laser panels, and the cannon with the rock face that it cuts.
namespace tolvane::scene177 {
namespace {

using namespace solids;

// A panel's laser rides a rail along its foot and shines straight up the panel, along one of four lanes. It is
// cast from 5 units out, so the nearest switch lies beyond that. A switch moves two lanes and the laser three, each as
// far as the finger that drags it does, so the lanes lie as far apart as that makes them.
constexpr Vec2 PanelSize{12.4f, 15};
constexpr float RailY = -6.5f, NearestRow = 5.9f, FarthestRow = 11.1f, Backstop = 12.1f, LaneWidth = 1.4f;
constexpr int SwitchSymbols[] = {0, 1, 4, 5};

/// A switch's track: its row, counted from the laser, and the lane of its first stop. Its second lies two lanes on.
struct Track {
    int row, lane;
};
// Clear the nearest switch from the first lane, and send the last to the fourth: one sweep meets all three.
constexpr Track A1Tracks[] = {{1, 1}, {0, 0}, {2, 1}};
// After the sweep, the first switch itself must go and meet the beam, in front of the one that it met last.
constexpr Track A2Tracks[] = {{0, 1}, {1, 1}, {2, 0}};
// Once each lane holds one switch, they are met in their order on a sweep there and back and there again.
constexpr Track A3Tracks[] = {{2, 1}, {0, 1}, {1, 0}, {3, 0}};

struct PanelPlan {
    std::span<const Track> tracks;
    std::span<const int> order;
    bool lampsOnStand; ///< They stay behind when the slab rises.
};
constexpr PanelPlan Plans[] = {
    {A1Tracks, Level177::A1Order, false}, {A2Tracks, Level177::A2Order, true}, {A3Tracks, Level177::A3Order, false}};

Vec2 onLane(int lane, float distance) {
    return {LaneWidth * (float(lane) - 1.5f), RailY + distance};
}

void addSwitches(Prop& panel, const std::string& prefix, std::span<const Track> tracks) {
    for (int i = 0; i < std::ssize(tracks); ++i) {
        const float distance = lerp(NearestRow, FarthestRow, float(tracks[i].row) / float(tracks.size() - 1));
        const Vec2 left = onLane(tracks[i].lane, distance), right = onLane(tracks[i].lane + 2, distance);
        panel.decorate(stroke({left, right}, 0.3f, 0.05f, theme().metal.shaded(0.75f)));
        for (int stop = 0; stop < 2; ++stop)
            panel.place(numbered(prefix + "Position_", 2 * i + stop), disc(0.36f, 0.08f, theme().metal, 12),
                        stop ? right : left);
        const Shape face = glyphs::symbol(SwitchSymbols[i], theme().panel).scaled(0.75f).at(0, 0, -0.6f);
        panel
            .place(numbered(prefix + "Switch_", i),
                   touchable(plate(rectangle(1.15f, 1.3f, 0.2f), 0.6f, Accent, 0.1f) + face, 0.05f), left)
            .slides({right.x - left.x, 0, 0});
    }
}

void addLaser(Prop& panel, const std::string& prefix) {
    const Vec2 first = onLane(0, 0), last = onLane(3, 0);
    for (int lane = 0; lane < 4; ++lane)
        panel.decorate(stroke({onLane(lane, 4), onLane(lane, Backstop)}, 0.06f, 0.02f, theme().panel.shaded(1.7f)));
    const Shape rail = stroke({first, last}, 0.34f, 0.05f, theme().metal.shaded(0.75f)) +
                       disc(0.36f, 0.08f, theme().metal, 12).at(first.x, first.y) +
                       disc(0.36f, 0.08f, theme().metal, 12).at(last.x, last.y);
    const Shape carriage = box({2.2f, 1.5f, 0.7f}, Rust).at(0, 0, -0.1f) +
                           plate(0.55f, 4.2f, 0.6f, theme().metal).at(0, 2.1f) +
                           props::handle({1, 0}, {1.5f, 1.5f}).shape.at(0, 2.4f, -0.3f);
    panel.place(prefix + "HandleBase", rail + plate(PanelSize.x - 1.6f, 0.5f, 0.1f, Rust).at(0, RailY - 1.1f), {})
        .place(prefix + "LaserHandle", carriage, Spot(first.x, first.y))
        .touch({2.6f, 4.4f, 1}, {0, 1.7f, -0.5f})
        .slides({last.x - first.x, 0, 0})
        .place(prefix + "Laser", props::laser(Energy, 0.07f), Spot(0, 0, -0.3f).tilted(-90))
        .castsNoShadow();
    // It is no element, so a beam that ends here has hit nothing.
    panel.attach("Backstop", plate(PanelSize.x, 0.2f, 0.5f, theme().metal), {0, RailY + Backstop + 0.1f})
        .touch()
        .from({});
}

/// The order, as a row of lamps. Each is a dull cap that sinks and bares its lit twin.
void addLamps(Prop& mount, const Spot& middle, const std::string& prefix, std::span<const int> order) {
    constexpr float Pitch = 1.76f, Size = 1.25f;
    const int count = int(order.size());
    mount.decorate(box({PanelSize.x + 0.8f, 1.8f, 0.4f}, Soot), middle.moved(0, 0, 0.2f));
    for (int i = 0; i < count; ++i) {
        const Spot at = middle.moved(gridCell(i, count, 1, {Pitch, 0}).x, 0);
        const auto lamp = [&](float size, float depth, Paint paint, Color ink) {
            return disc(size / 2, depth, paint) +
                   glyphs::symbol(SwitchSymbols[order[i]], ink).scaled(0.78f).at(0, 0, -depth);
        };
        mount.decorate(lamp(Size, 0.05f, shining(Energy), theme().panel), at);
        mount
            .place(numbered(prefix + "Hint", i), lamp(Size + 0.06f, 0.16f, theme().metal.shaded(0.7f), theme().ink), at)
            .slides({0, 0, 0.22f});
        if (i > 0) mount.decorate(glyphs::chevron().rolled(90).scaled(0.32f), at.moved(-Pitch / 2, 0));
    }
}

// The cannon's frame: its pivot, and the face that it looks at.
constexpr float CannonHeight = 8.5f, FaceZ = 42;

Shape cannonBarrel() {
    const Shape coil = rod({0, 0, 0}, {0, 0, 0.35f}, 0.95f, shining(Energy), 10);
    return ball(1.9f, Teal, 2) + rod({0, 0, 1}, {0, 0, 5.4f}, 0.7f, theme().metal, 10) +
           rowOf(coil, 3, {0, 0, 2.6f}, {0, 0, 4.4f}) +
           (tube({{1.3f, 0, -1}, {2, 0, -2.2f}}, 0.2f, Soot) +
            rod({2, -0.7f, -2.2f}, {2, 0.9f, -2.2f}, 0.36f, Accent, 8))
               .withMirror();
}

void buildRockFace(Prop& cannon, const View& bed) {
    constexpr Vec2 Seams[] = {{-10, 19}, {1, 28}, {10.5f, 17}};
    constexpr Vec3 Landings[] = {{-5.2f, 1.2f, 36}, {-0.6f, 1.2f, 37.5f}, {3.6f, 1.2f, 36}};
    Scene& scene = cannon.scene();
    Shape rock = slateBlock({26, 44, 20}, 7, 18).at(0, 0, 11.5f) + slateBlock({15, 36, 20}, 8, 14).at(-18, 0, 10.5f) +
                 slateBlock({14, 30, 20}, 9, 12).at(18, 0, 11) + slateBlock({30, 26, 24}, 10, 10).at(-39, 0, 9);
    rock += nature::pine(4).scaled(0.45f).at(-19, 36, 7) + nature::bush(2).at(19, 30, 4) + nature::bush(5).at(6, 44, 5);
    rock += nature::fern(1).at(-12, 0, -3) + nature::rubble(3).scaled(0.5f).at(9, 0, -3);
    scene.place("Cube", rock, cannon.world({0, 0, FaceZ})).touch({50, 44, 4}, {0, 22, 2.5f}).from({});

    for (int i = 0; i < 3; ++i) {
        const Spot seam{Seams[i].x, Seams[i].y, FaceZ - 1.2f};
        Shape nest =
            plate(polygon(7, 3.7f), 2.5f, Soot, 0.6f).at(0, 0, 3) + ring(3.9f, 4.25f, 2.2f, theme().ink).at(0, 0, 3);
        for (int mark = 0; mark < 4; ++mark)
            nest += plate(0.35f, 1.6f, 2.3f, theme().ink, 0).at(0, 4.7f, 3).rolled(90.0f * float(mark));
        scene.place(numbered("CrystalHit_", i), nest, cannon.world(seam)).touch({6, 6, 3}, {0, 0, -1}).from({});
        const Vec3 fall = Landings[i] - seam.position;
        const float lean = 22 * float(i - 1);
        scene.place("ATMCrystal" + std::to_string(i) + "Pickup", crystal(), cannon.world(seam))
            .from(bed)
            .item(Level177::crystalPose)
            .moves([&](float t) { return Spot(fall.x * t, fall.y * t * t, fall.z * t).rolled(lean).tilted(62 * t); });
    }
}

/// Two loose slates, with a corner of paper showing under them. Each slides off clear of what lies below it before
/// it drops to the ground.
void buildNoteRock(View& bed, const Spot& spot) {
    Prop& rock = bed.scene().place("note2Rock", slab(polygon(6, 2.3f), 0.5f, Soot), spot).from(bed).touchShape();
    rock.place("note2", props::note(), Spot(0.5f, 0.65f, -0.9f).yawed(-20).tilted(86)).untouchable().touchShape();
    rock.place("note2Rock1", roughened(slab(polygon(5, 2), 0.5f, theme().rock.shaded(1.15f)), {0.2f, 0, 0.2f}, 1),
               {0, 0.85f, 0.3f})
        // Touched as the pile, as the slate over it is.
        .touchShape()
        .forwardsTo("note2Rock")
        .moves([](float t) {
            return Spot(-3.4f * during(0, 0.8f, t), -0.85f * during(0.8f, 1, t), 3.4f * during(0, 0.8f, t))
                .yawed(-40 * t);
        });
    rock.place("note2Rock0",
               slab(polygon(6, 1.6f), 0.5f, theme().rock.shaded(1.35f)) + props::noteSign().laidFlat().at(0, 0.5f),
               {0, 1.35f, 0.3f})
        // Touched as the pile, wherever it has slid to.
        .touchShape()
        .forwardsTo("note2Rock")
        .moves([](float t) {
            return Spot(4.2f * during(0.1f, 0.8f, t), 0.15f * during(0, 0.1f, t) - 1.5f * during(0.8f, 1, t), 0)
                .yawed(30 * t);
        });
}

} // namespace

props::Stand buildLaserPanel(View& from, int number, const Spot& spot) {
    const std::string prefix = numbered("A", number);
    const PanelPlan& plan = Plans[number - 1];
    const props::Stand stand =
        props::stand(from, {prefix + "Stand", prefix + "Slab", prefix + "Panel", "cam" + prefix}, spot, PanelSize);
    stand.body.place(prefix + "Door");
    addSwitches(stand.panel, prefix, plan.tracks);
    addLaser(stand.panel, prefix);
    Prop& mount = plan.lampsOnStand ? stand.body : stand.panel;
    addLamps(mount, mount.local(stand.panel.world({0, 6.55f, plan.lampsOnStand ? -1.35f : -0.4f})), prefix, plan.order);
    // Well in front of the panel, where the beam cannot meet it.
    from.zoomArea("zoom" + prefix, stand.panel.world({0, 0, -3}), {PanelSize.x, PanelSize.y, 1});
    return stand;
}

Model crystal() {
    return touchable(mottled(lathe(6, {{0, -2.8f}, {1.1f, -1.5f}, {1.3f, 1.1f}, {0, 2.8f}}, shining(Accent)), 0.2f),
                     0.3f);
}

void buildCannon(View& from, const Spot& spot) {
    Scene& scene = from.scene();
    const Shape fork = taperedBlock({0.8f, 3.6f, 2.6f}, 0.5f, Rust).at(2.1f, CannonHeight - 2.9f).withMirror();
    Prop& cannon = from.place("LaserPlatform",
                              prism(8, 4.6f, 0.8f, Soot) + girder({}, {0, CannonHeight - 3, 0}, 2.4f) +
                                  prism(10, 3, 0.7f, Rust).at(0, CannonHeight - 3.4f) + fork,
                              spot);
    cannon.place("laserBall", cannonBarrel(), {0, CannonHeight})
        .place("laserBeam", props::laser(Energy, 0.13f), {0, 0, 1})
        .castsNoShadow();
    scene.view("camLaser", cannon.world({0, 14.5f, -12}));
    from.zoomArea("zoomLaser", cannon.world({0, 6, -1}), {9, 12, 6});

    View& bed =
        scene.view("camCrystals",
                   Spot(cannon.world({-6.5f, 11, 20}).position).lookingAt(cannon.world({-1.2f, 3.5f, 36}).position));
    // Low, so that the beam passes over it.
    from.zoomArea("zoomCrystals", cannon.world({-1, 3, 34}), {18, 9, 10});
    cannon.decorate(roughened(prism(11, 8.5f, 0.25f, theme().path), {0.9f, 0, 0.9f}, 2), {-1, 0, 36.5f});
    buildRockFace(cannon, bed);
    buildNoteRock(bed, cannon.world({-3.2f, 0, 29.5f}));
}

} // namespace tolvane::scene177
