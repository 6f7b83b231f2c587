/*
 * Builds the last stretch before the laser's targets: a walled court with two puzzle stands, a
 * gate with a lock in front and a third puzzle on its door, and the crag behind it. buildGateCourt
 * is the way in; it hands the close-up at the gate to buildCrag, since the way up starts from
 * there. Everything is measured from Gate and Crag, and the crystal pillars from the points where
 * the raised crystals have to be, so that the laser and its targets stay in line.
 */
#include "levels/episode6/180/Scene180.h"
#include "scenery/world/Dressing.h"

// The court with its gate, and the crag behind it, where the crystal pillars stand.
namespace tolvane::scene180 {
namespace {

using namespace solids;

// Shared by the frame, the door, the lock and its footing, which have to change together.
constexpr float GateWidth = 12, GateHeight = 20;
// The top of the shaft, measured from the pillar's foot; the crown, the shield and the hidden stem
// all rely on it.
constexpr float CrownHeight = 30;

Shape gateWall(float length) {
    // The gable is as deep as the wall is long and is turned by 90 degrees, so its ridge runs
    // along the wall.
    return buildings::wall(length, 11) + snowyGable(5, length, 1.2f).yawed(90).at(0, 11);
}

Shape portcullis() {
    constexpr float Width = GateWidth + 1, Height = 18;
    const Shape bar = rod({}, {0, Height, 0}, 0.3f, theme().metal);
    const Shape brace = box({Width, 0.8f, 0.8f}, theme().metal.shaded(0.8f));
    // Seven bars between x = -5.9 and 5.9. The three braces come at 4, 10.5 and 17, and the middle
    // one backs the padlock's disc.
    return rowOf(bar, 7, {0.6f - Width / 2, 0, 0}, {Width / 2 - 0.6f, 0, 0}) + rowOf(brace, 3, {0, 4, 0}, {0, 17, 0}) +
           (disc(2, 0.4f, theme().panel, 8) + glyphs::padlock().scaled(2.2f).at(0, 0, -0.4f)).at(0, 10.5f, -0.4f);
}

void roofOver(const props::Stand& stand, Vec2 panelSize) {
    // The panel may sit anywhere within the stand, so its world position is brought back into the
    // body's space before half its height and a gap of 1 are added.
    const float top = stand.body.local(stand.panel.world()).position.y + panelSize.y / 2 + 1;
    stand.body.decorate(snowyGable(panelSize.x + 5, 5, 2.2f), {0, top, 0.4f});
}

Shape gemOf(Color color) {
    return mottled(lathe(6, {{0, -6}, {3, -2}, {3, 2}, {0, 6}}, shining(color)), 0.22f);
}

/// A waisted shaft for the drum, under a hollow crown in which the crystal sleeps.
void buildCrystalPillar(View& view, int number, Vec3 crystal, const Shape& gem) {
    Shape shaft =
        prism(8, 5.6f, 1, theme().trim) + cone(8, 4, 3.2f, 6, theme().stone) + prism(8, 1.8f, 18, theme().metal);
    shaft += prism(10, 4, 0.7f, theme().trim).at(0, 6.3f) + prism(10, 4.8f, 0.8f, theme().trim).at(0, 17);
    // The upper cone is as high as what is left up to CrownHeight, so the shaft ends at 30 even if
    // that constant changes.
    shaft += cone(8, 4.2f, 3.5f, CrownHeight - 17.8f, theme().stone).at(0, 17.8f) +
             prism(8, 4, 0.6f, theme().trim).at(0, 24);
    Prop& pillar = view.scene().place(numbered("Pillar", number), shaft, {crystal.x, Crag.y, crystal.z});

    const Shape prong = tube({{0, 0, -3.6f}, {0, 2.4f, -4.8f}, {0, 5, -4.2f}}, 0.42f, theme().trim, 4).yawed(45);
    // The crown is a ring, open in the middle and wider than the crystal, so that the crystal and its stem rise
    // through it.
    constexpr float Opening = 3.3f;
    // A ring laid flat is lowered by its own least y, so that it stands on 0 and the snow can be
    // stacked on the trim. The opening of 3.3 leaves 0.3 round a crystal of radius 3.
    const auto band = [](float outer, float height, Paint paint) {
        const Shape laid = ring(Opening, outer, height, paint, 8).laidFlat();
        return laid.at(0, -laid.bounds().min.y, 0);
    };
    const Shape crown = band(4.2f, 1.4f, theme().trim) + band(4.4f, 0.5f, Snow).at(0, 1.4f);
    // Set 1.4 lower than the top, which is the height of its trim, so the trim ends level with the
    // shaft at 30.
    pillar.place(numbered("PillarTop", number), crown + ringOf(prong, 4), {0, CrownHeight - 1.4f, 0});

    // Raised, the crystal's middle is 38 above the pillar's foot and its lower tip 32, clear of
    // the crown. At rest it is 11.5 lower, so its upper tip, at 32.5, just shows.
    constexpr float Rise = 11.5f;
    pillar
        .place(numbered("PillarCrys", number), gem + rod({0, -12, 0}, {0, -5, 0}, 0.5f, theme().metal),
               {0, crystal.y - Crag.y, 0})
        .touch({6.5f, 11, 6.5f})
        .from({})
        .moves([](float t) { return Spot(0, -Rise * (1 - smoothStep(0, 1, t))).yawed(120 * (t - 1)); });
    // Spells camI1Cinema and camI2Cinema, the close-ups that raiseCrystal shows. The eye is 30 in
    // front and a little below, looking up at the crystal.
    view.scene().via(numbered("camI", number) + "Cinema", crystal + Vec3{0, -6, -30}, crystal + Vec3{0, -5, 0});
    // Covers the shaft from its foot to 30, which is below the touch box of the raised crystal,
    // beginning at 32.5.
    pillar.attach("Shield").touch({8, CrownHeight, 8}, {0, CrownHeight / 2, 0}).from({});
}

/// Four on either side, each with a round sign that can be read from the laser.
void buildSignPillars(Prop& crag) {
    constexpr Vec2 Places[] = {{22, 27}, {30, 17}, {37, 5}, {43, -9}};
    constexpr float Height = 22, Radius = 3.9f;
    for (int i = 0; i < 8; ++i) {
        // Numbers run from left to right: pillar 0 is at x = -43, 3 at -22, 4 at 22 and 7 at 43.
        // The left half reads the table backwards and mirrors x.
        const Vec2 place = i < 4 ? Vec2{-Places[3 - i].x, Places[3 - i].y} : Places[i - 4];
        const Shape head = disc(Radius, 1.2f, theme().trim, 12) + disc(Radius - 0.5f, 1.3f, theme().panel, 12) +
                           pillarSign(i, shining(theme().ink)).scaled(5).at(0, 0, -1.3f);
        // The origin is the middle of the sign, so the post hangs from it and the touch box covers
        // the sign but not the post. The post ends 0.4 inside the disc's lower edge.
        const Shape post = cone(6, 2, 1, Height - Radius + 0.4f, theme().stone) + prism(6, 2.8f, 1.2f, theme().trim);
        crag.place(numbered("note3Pillar", i), head.at(0, 0, 0.6f) + post.at(0, -Height), {place.x, Height, place.y})
            .touch({2 * Radius, 2 * Radius, 1.4f})
            .from({});
    }
}

} // namespace

Shape pillarSign(int pillar, Paint paint) {
    // One distinct symbol for each pillar from 0 to 7; there is no check, so a number outside that
    // range reads past the table.
    constexpr int Symbols[] = {5, 2, 4, 1, 6, 3, 11, 7};
    return glyphs::symbol(Symbols[pillar], paint);
}

void buildGateCourt(View& court) {
    Scene& scene = court.scene();
    scene.decorate(buildings::paving(46, 56, theme().path), Gate + Vec3{0, 0, -22});
    for (int i = 1; i <= 2; ++i) {
        // The first stand goes to the left and the second to the right, with everything else in
        // the loop mirrored by the same sign.
        const float side = i == 1 ? -1 : 1;
        const Vec2 size = matchingPanelSize(i);
        // A1 is open from the start; A2 begins shut, as solving A1 is what opens it.
        const props::Stand stand =
            namedStand(court, numbered("A", i), Spot(13.6f * side, 0, 49).yawed(16 * side), size, i == 2);
        fillMatchingPanel(stand.panel, i);
        roofOver(stand, size);
        scene.place(numbered("Wall", i), gateWall(40), Gate + Vec3{28 * side, 0, 0});
        scene.place(i == 1 ? "Divider" : "Divider2", gateWall(30),
                    Spot(Gate + Vec3{55 * side, 0, 13}).facing(-60 * side));
    }
    // Has to follow the loop, which sets up the second stand. Solving A1 shows that stand, and
    // solving A2 shows the gate, since that is where the change happens.
    scene.via("camA1Cinema", court.world({5, 12, 29}).position, scene["A2Panel"].world().position);
    scene.via("camA2Cinema", court.world({1, 12, 29}).position, Gate + Vec3{0, 11, 0});

    // The lock is 18 high and glides down by 18, so it disappears into its footing.
    scene.place("A3DoorFooter1", block({GateWidth + 3, 0.5f, 1.8f}, theme().panel), Gate + Vec3{0, 0, -3.4f})
        .place("A3DoorLock", portcullis())
        .glides({0, -18, 0});
    const Shape gatehouse = props::doorFrame(GateWidth, GateHeight) + snowyGable(24, 10, 6).at(0, GateHeight + 2.2f);
    // The door sinks by 19.9 of its 20, which leaves a strip of 0.1 above the ground.
    Prop& door = scene.place("A3DoorFooter2", gatehouse, Gate)
                     .place("A3Door", props::door(GateWidth, GateHeight))
                     .glides({0, 0.1f - GateHeight, 0});
    // A child of the door, so the puzzle goes down with it.
    Prop& lock = door.place("A3Panel", props::panel(matchingPanelSize(3)), {0, 11.5f, -0.95f});
    View& atGate = lock.closeUp("camA3", {9.6f, 13});
    fillMatchingPanel(lock, 3);
    court.zoom("zoomA3");
    props::pot(court, "Pot30", {-13, 0.2f, 36});
    props::pot(court, "Pot11", {11, 0.2f, 29});
    buildCrag(atGate);
}

void buildCrag(View& atGate) {
    constexpr float Run = 17, Landing = 26;
    Scene& scene = atGate.scene();
    Prop& crag = scene.place(
        "Platoe", landforms::mesa(50, Crag.y + 3, 5).at(0, -0.3f) + buildings::roundPaving(34, theme().path), Crag);
    // The stairs climb to the crag's height over a run of 17, and the bridge carries on from their
    // top at the same height.
    const Shape way = buildings::stairs(12, Crag.y, Run) + buildings::bridge(Landing).at(0, Crag.y, Run);
    scene.place("Bridge1", way, Gate + Vec3{0, 0, 7});
    // Counted from the gate: the way begins at 7 and the stairs end at 24, so 27 lies just beyond
    // them on the bridge.
    atGate.zoom("zoomPlatoe", Gate + Vec3{0, Crag.y, 10 + Run});

    View& view = scene.view("camPlatoe", Crag + Vec3{0, 0, -47}, Crag + Vec3{0, 20, 0});
    // The crystal to aim at has the beam's colour, and a bull's-eye.
    const Shape bullsEye = ring(1.3f, 1.9f, 0.7f, shining(Snow), 12) + disc(0.6f, 0.9f, shining(Snow), 12);
    buildCrystalPillar(view, 1, FirstCrystal, gemOf(Beam) + bullsEye.at(0, 0, -2.3f));
    buildCrystalPillar(view, 2, SecondCrystal, gemOf(theme().water));
    const Shape footing = prism(8, 8, 0.4f, theme().stone);
    // The second pillar's footing is an object with a name of its own, while the first pillar's is
    // mere decoration on the crag; both end up at the same height.
    scene.place("Build2", footing, {SecondCrystal.x, Crag.y, SecondCrystal.z});
    crag.decorate(footing, {FirstCrystal.x - Crag.x, 0, 0});
    buildHandleDrums(view);
    // The signs are children of the crag, so their places are offsets from its middle.
    buildSignPillars(crag);
    crag.decorate(dressing::bunting({-8.5f, 25, 0}, {8.5f, 25, 0}, theme().water) +
                  nature::crystalPile(2).scaled(1.6f).at(0, 0, 30) + nature::crystalPile(4).at(13, 0, 34).withMirror());
    props::pot(view, "Pot31", {-1, 0.2f, 38});
}

} // namespace tolvane::scene180
