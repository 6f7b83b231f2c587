/*
 * Builds the pavilion with its control panel, crystal holder and laser ball, the turning cone of
 * receivers, the teleport deck, the sandbar and the portal's island. buildMachines hands the same
 * path view to the pavilion and the deck, and each hangs its own zooms and views on it, while
 * buildPortalIsland makes its own views. The ball and the cone are set from shared points, so that
 * the beams meet the receivers. Receivers, pads and panel buttons are paired by number with
 * Level159's lists and with each other, so their order must be kept.
 */
#include "levels/episode5/159/Scene159.h"

#include "scenery/Accent.h"
#include "scenery/Effects.h"
#include "scenery/Reveal.h"

#include <string>

namespace tolvane::scene159 {
namespace {

using L = Level159;

constexpr Color BeamWhite = Color::hex(0xfff8ea), BeamBlue = Color::hex(0x3f8cff), BeamRed = Color::hex(0xff3a2e);
// The index is shared: the beams in buildPavilion take 0 to 2 as white, blue and red, and the
// values in ShieldColours are cast to an index here. A new order would recolour both.
constexpr Color Colours[] = {BeamWhite, BeamBlue, BeamRed};

constexpr float PavilionZ = -34, ConeZ = -84;
// The ball stands at z -50 and the cone at -84, both 22 to the side. The ball's height of 8 equals
// the cone's 2 plus the 6 at which it is aimed, so the beam runs level.
const Vec3 BallAt = ahead(-22, 8, PavilionZ - 16);
const Vec3 ConeAt = ahead(-22, 2, ConeZ);

/// The sign of each pad, which its button on the control panel bears too: the portal's ring, the cliffs' steps, the
/// houses' roof and the ferry's hull.
Shape padSign(int pad, Paint paint) {
    // The panel's buttons and the deck's pads pass the same number, so button and pad show the
    // same sign. The ferry's 3 falls to the default, as would a number out of range.
    switch (pad) {
    case 0: return ring(0.6f, 0.9f, 0.1f, paint, 16);
    case 1: return glyphs::pips(3, paint);
    case 2: return glyphs::chevron(paint).rolled(-90);
    default: return glyphs::square(paint);
    }
}

void buildCone(Scene& scene, const View& laserView) {
    // The height is 2 - Water and the base lies Water - 2 from ConeAt, so the top comes level with
    // ConeAt whatever Water is, as long as it is below 2.
    scene.decorate(taperedBlock({16, Water * -1 + 2, 16}, 0.9f, Coral, 0.4f), Spot(ConeAt + Vec3{0, Water - 2, 0}));
    Prop& turning = scene.place("Cone", prism(8, 2.4f, 10, Sandstone) + cone(8, 2.4f, 0.6f, 3, Brass).at(0, 10),
                                Spot(ConeAt).seenFrom(BallAt));
    // The cone turns a quarter for each button, bringing a shield, or at last the page's receiver, before the beam.
    turning.swings(270, Vec3::up).untouchable();
    // As a child of the cone, the little island turns with it.
    turning.place("MiniIsland", taperedBlock({9, 1.2f, 9}, 0.8f, Sandstone.shaded(0.9f), 0.3f)).untouchable();
    const ElementList* receivers[] = {&L::shield0ReceiverList, &L::shield1ReceiverList, &L::shield2ReceiverList};
    for (int s = 0; s < 3; ++s) {
        // The yaw comes before the move, so the shift of 4.2 goes outwards from each turned side.
        // Shields 0, 1 and 2 hang at 0, -90 and -180 degrees, and the cone's turns of 0, 90 and
        // 180 bring them to the ball.
        const Spot side = Spot(0, 0, 0).yawed(-90 * float(s)).moved(0, 6, -4.2f);
        Prop& shield = turning.place(numbered("Shield", s), plate(rectangle(9, 8), 0.5f, theme().wood, 0.1f), side);
        shield.untouchable();
        for (int r = 0; r < 3; ++r) {
            // The three receivers stand in a zigzag: x is -3, 0, 3 and y is 0.6, -0.6, 0.6.
            const Spot at(3 * float(r - 1), 0.6f * float(r % 2 == 0 ? 1 : -1), -0.5f);
            const Color wants = Colours[int(L::ShieldColours[s][r])];
            shield
                .place("shield" + std::to_string(s) + "Frame" + std::to_string(r), ring(0.9f, 1.3f, 0.3f, wants, 16),
                       at)
                .untouchable();
            shield
                .place("shield" + std::to_string(s) + "Receiver" + std::to_string(r), lens(0.85f),
                       at.moved(0, 0, -0.1f))
                .from({})
                .touch({1.8f, 1.8f, 0.6f});
            // The light reads entry r of shield s's list, so the lists must keep the order in
            // which the receivers are placed.
            glowsWhen(shield, "shield" + std::to_string(s) + "Lit" + std::to_string(r), 0.8f, at.moved(0, 0, -0.35f),
                      litAt(*receivers[s], r), wants);
        }
    }
    // The fourth side, at -270 degrees, faces the ball only at the end of the cone's swing. It has
    // no shield, so the receiver sits closer in, at 2.6, just clear of the prism's radius of 2.4.
    const Spot last = Spot(0, 0, 0).yawed(-270).moved(0, 6, -2.6f);
    turning.place("note3Receiver", lens(1) + props::noteSign().scaled(0.6f).at(0, 1.8f, -0.1f), last)
        .from({})
        .touch({2, 2, 0.6f});
    // The pointer is tested first, so a receiver that is not set leaves the light off.
    glowsWhen(turning, "note3Lit", 0.9f, last.moved(0, 0, -0.3f),
              [] { return L::note3Receiver && L::note3Receiver->current > 0.5f; });
    (void)laserView;
}

void buildPavilion(Scene& scene, View& path) {
    const Vec3 eye = ahead(-10, 0, PavilionZ + 14);
    View& control = scene.view("camControl", eye, ahead(-22, 6, PavilionZ - 8));
    path.zoom("zoomControl", ahead(-9, 0.3f, PavilionZ + 14));
    scene.via("zoomControl", 0, ahead(-2, View::EyeHeight, PathZ - 8), ahead(-16, 6, PavilionZ));
    scene.via("zoomControl", 1, ahead(-6, View::EyeHeight, PavilionZ + 20), ahead(-20, 6, PavilionZ - 8));
    // The pavilion: a floor of teak and a thatch on four posts, open to the sea.
    scene.decorate(plate(rectangle(26, 22), 0.6f, theme().wood, 0.05f).laidFlat(), onWay(-20, 0.3f, PavilionZ));
    scene.decorate(thatchRoof(28, 24, 6), onWay(-20, 16, PavilionZ));
    // The posts stand at the floor's corners, 2 in from its sides and 1 in from its front and
    // back.
    for (const float x : {-31.0f, -9.0f})
        for (const float z : {PavilionZ - 10, PavilionZ + 10})
            scene.decorate(prism(6, 0.5f, 16, theme().wood), onWay(x, 0, z));

    // The control panel on its table.
    const Spot tableAt = Spot(ahead(-12, 0, PavilionZ - 2)).seenFrom(eye);
    Prop& table = scene.place("TableControls", block({9, 5, 4}, theme().wood), tableAt);
    table.untouchable();
    // The panel stands upright at the back of the table.
    const Spot top = tableAt.moved(0, 7.4f, 1);
    scene.decorate(block({9, 4.6f, 0.8f}, theme().wood), tableAt.moved(0, 5, 1.5f));
    View& panelView = table.closeUp("camControlPanel", {9, 5}, Spot(0, 7.4f, 1));
    control.zoom("zoomControlPanel", tableAt.moved(0, 5.4f, -1).position);
    scene.decorate(props::panel({8.6f, 3.4f}), top);
    // The frames' names run down from 3 while the buttons count up, so buttonControl0 sits in
    // buttonControlFrame3.
    const char* frames[] = {"buttonControlFrame3", "buttonControlFrame2", "buttonControlFrame1", "buttonControlFrame0"};
    for (int j = 0; j < 4; ++j) {
        // The buttons stand 2 apart about the panel's middle, at x -3, -1, 1 and 3.
        const Spot at = top.moved(2 * float(j) - 3, 0, -0.1f);
        Prop& frame = scene.place(frames[j], props::buttonFrame(0.7f), at);
        frame.untouchable();
        frame
            .place(numbered("buttonControl", j), props::button(0.7f, padSign(j, Shell).scaled(0.5f)),
                   Spot(0, 0, -0.05f))
            .from(panelView);
    }
    scene.place("Cerebro", ball(1.4f, Brass, 2), tableAt.moved(-6.4f, 6, 1.4f)).untouchable();

    // The crystals' holder on its own table, facing the ball.
    const Spot holderAt = Spot(ahead(-30, 0, PavilionZ + 2)).seenFrom(eye);
    Prop& crystals = scene.place("TableCrystals", block({6, 5, 4}, theme().wood), holderAt);
    crystals.untouchable();
    View& crystalView = crystals.closeUp("camLaserCrystal", {7, 6}, Spot(0, 6, 0));
    control.zoom("zoomLaserCrystal", holderAt.moved(0, 5.4f, -1.5f).position);
    Prop& holder = scene.place("crystalTarget", props::socket(polygon(6, 1.2f)), holderAt.moved(0, 5.3f, 0));
    // The box reaches from 0.5 below the socket to 2.5 above it, so it covers most of a placed
    // crystal, which takes no touches itself.
    holder.from(crystalView).touch({3, 3, 3}, {0, 1, 0});
    // Both crystals have the same spot, so they would overlap if shown together.
    crystalOn(scene, "CrystalBluePlaced", BeamBlue, holderAt.moved(0, 5.4f, 0)).untouchable();
    crystalOn(scene, "CrystalRedPlaced", BeamRed, holderAt.moved(0, 5.4f, 0)).untouchable();
    scene.via("camLaserCrystalCinema", BallAt + Vec3{6, 6, 10}, ConeAt + Vec3{0, 6, 0});

    // The ball on its stand at the pavilion's edge, its three beams along its z, towards the cone over the water.
    scene
        .place("LaserBallStand",
               rod({0, 0, 0}, {0, 6.6f, 0}, 0.6f, SeaGreen, 8) + ring(1, 1.4f, 0.4f, Brass, 16).laidFlat().at(0, 6.8f),
               Spot(BallAt - Vec3{0, 8, 0}))
        .untouchable();
    // The ball's z points at the height where the receivers hang. The emitter sits on its surface
    // at 1.2, and the beams, as its children, start beyond that at 1.9 and follow its aim.
    Prop& sphere = scene.place("LaserBall", ball(1.2f, Accent, 2) + props::emitter(0.5f).at(0, 0, 1.2f),
                               Spot(BallAt).lookingAt(ConeAt + Vec3{0, 6, 0}));
    sphere.untouchable();
    const char* beams[] = {"laserBeamW", "laserBeamB", "laserBeamR"};
    for (int b = 0; b < 3; ++b)
        sphere.place(beams[b], props::laser(Colours[b], 0.16f), Spot(0, 0, 1.9f)).castsNoShadow();
    View& laserView = scene.view("camLaser", BallAt + Vec3{0, 4.6f - View::EyeHeight, 9}, ConeAt + Vec3{0, 6, 0});
    control.zoomArea("zoomLaser", Spot(BallAt - Vec3{0, 3, 0}), {3.6f, 8, 3.6f});
    scene.via("viaLaser0", BallAt + Vec3{0, 4, 18}, BallAt);
    buildCone(scene, laserView);
    scene.via("camControlPanelCinema", BallAt + Vec3{-8, 8, 6}, ConeAt + Vec3{0, 6, 0});
}

void buildTeleport(Scene& scene, View& path) {
    const Spot deckAt = onWay(22, 0, -30);
    const Vec3 eye = ahead(22, 0, -8);
    View& deck = scene.view("camTeleport", eye, deckAt.moved(0, 2, 0).position);
    path.zoom("zoomTeleport", ahead(10, 0.3f, -20));
    scene.via("zoomTeleport", 0, ahead(3, View::EyeHeight, PathZ - 6), deckAt.position);
    scene.via("zoomTeleport", 1, ahead(10, View::EyeHeight, -8), deckAt.position);
    scene.decorate(plate(polygon(12, 14), 0.8f, theme().wood, 0.05f).laidFlat(), deckAt.moved(0, 0.4f, 0));
    Prop& teleport = scene.place("Teleport1", ring(12, 13.4f, 1.2f, Brass, 24).laidFlat(), deckAt.moved(0, 0.5f, 0));
    teleport.untouchable();
    Prop& sparkles = scene.attach("TeleportParticles1", {}, deckAt.moved(0, 1, 0));
    sparkles.emit(effects::sparks(Shallows), Spot(0, 0, 0));
    // The four pads of the control panel in a row across the deck, each with its sign and its light; the page's pad
    // in the middle, nearest the walker.
    const char* pads[] = {"zoomPortalIsland", "zoomCliffs", "zoomSky", "zoomFerryIsland"};
    for (int p = 0; p < 4; ++p) {
        // The pads' centres lie at x 14.5, 19.5, 24.5 and 29.5. Steps of 5 leave a gap between
        // touch boxes 4.4 wide, so neighbours do not take each other's touches.
        const Spot at = Spot(ahead(22 + 5 * (float(p) - 1.5f), 0.9f, -33)).seenFrom(eye);
        padMark(scene, pads[p], at.tilted(90), 2).from(deck).touch({4.4f, 4.4f, 1});
        // The sign is raised while the frame is still upright and tilted afterwards; after the
        // tilt, y would no longer point up.
        scene.decorate(padSign(p, Shell).scaled(1.6f), at.moved(0, 0.4f, 0).tilted(90));
        Prop& light =
            scene.place(numbered("highlightPortals", p), ball(0.6f, glow(Shallows, 0.3f), 1), at.moved(0, 4, 3));
        light.untouchable();
        // The glow sits 0.7 nearer the walker than its ball, and entry p of the list must belong
        // to pad p.
        glowsWhen(scene, numbered("padLit", p), 0.7f, at.moved(0, 4, 2.3f), litAt(L::highlightPortalsList, p),
                  Shallows);
    }
    padMark(scene, "zoomNote3", Spot(ahead(22, 0.9f, -24)).seenFrom(eye).tilted(90), 2).from(deck).touch({4, 4, 1});
    scene.decorate(props::noteSign().scaled(1.4f), Spot(ahead(22, 1.4f, -24)).seenFrom(eye).tilted(90));

    // The sandbar of the third page, which only the page's pad reaches.
    const Spot bar = Spot(Sandbar).facing(south);
    View& sandbar = scene.view("camNote3", bar.moved(0, 0, -10).position, bar.moved(0, 1.4f, 0).position);
    scene.decorate(taperedBlock({30, 2, 24}, 0.9f, Sandstone, 0.3f), bar.moved(0, -1.6f, 4));
    scene.decorate(block({4, 1.2f, 3}, Coral), bar);
    scene.place("note3", props::note(), bar.moved(0, 1.5f, 0).tilted(90)).from(sandbar).touch(0.3f);
    scene.place("temple1", temple(18, 18, 14), bar.moved(0, 0, 26)).untouchable();
    // These names count from 1, unlike the other numbered props here, so k - 1 sets the pots at x
    // -8, 0 and 8.
    for (int k = 1; k <= 3; ++k)
        props::pot(scene, numbered("PottedPlant", k), bar.moved(-8 + 8 * float(k - 1), 0, 10)).untouchable();
    // This and the next have an empty shape: they mark a named place and draw nothing.
    scene.place("CellingDeco", {}, bar).untouchable();
    scene.place("Cave", {}, bar).untouchable();
    scene.place("PedastalTall", props::pedestal(3, 1.2f), bar.moved(7, 0, 4)).untouchable();
}

} // namespace

void buildMachines(Scene& scene, View& path) {
    buildPavilion(scene, path);
    buildTeleport(scene, path);
}

void buildPortalIsland(Scene& scene) {
    const Spot isle = Spot(PortalIsle).facing(south);
    scene.decorate(taperedBlock({60, 4, 70}, 0.9f, Sandstone, 0.3f), isle.moved(0, -3.6f, 0));
    View& landing = scene.view("camPortalIsland", PortalIsle + ahead(0, 0, 26), PortalIsle + ahead(0, 6, -6));
    View& portalView = scene.view("camPortal", PortalIsle + ahead(0, 0, 8), PortalIsle + ahead(0, 8, -20));
    landing.zoom("zoomPortal", PortalIsle + ahead(0, 0.3f, 10));
    // In the isle's frame z runs south, while in ahead it runs the other way, so 20 here is the
    // -20 that camPortal looks towards. Move both together.
    episode5::portal(portalView, isle.moved(0, 0, 20));
}

} // namespace tolvane::scene159
