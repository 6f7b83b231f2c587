#include "levels/episode4/125/Level125.h"
#include "levels/episode4/125/Scene125.h"
#include "scenery/Accent.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/props/Fixtures.h"
#include "scenery/world/Weathering.h"

#include <string>

// The far plateaus: the three whose temples fire the lasers, each with the slab whose code leads there, the fifth at
// the volcano's foot with the freeze ray's hut, the lava field and the portal beyond it, and the note plateau.
namespace tolvane::volcano125 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level125;

namespace {

/// The lava field between the fifth plateau's way and the portal, and the portal and its key beyond it.
constexpr Vec3 Lava{0, Plateau5.y + 0.2f, Plateau5.z - 40};
constexpr Vec2 LavaSize{110, 30};
constexpr Vec3 PortalAt{0, Plateau5.y, Plateau5.z - 84}, KeyPedestal{-16, Plateau5.y, Plateau5.z - 74};
constexpr Vec3 Hut{FreezeRayColumn.x + 14, Plateau5.y, FreezeRayColumn.z - 10},
    LeverStand{FreezeRayColumn.x - 5, Plateau5.y, FreezeRayColumn.z + 6},
    HutEye{FreezeRayColumn.x - 8, Plateau5.y, FreezeRayColumn.z + 24};
constexpr float LeverArm = 3.2f;
/// Where the telescope's start looks from, in the world, and how far a unit of its pan carries it.
constexpr float TelescopeX = 10;

/// The code of the plateau that a cube opens: the first code leads to plateau 2, the second to 3, the third to 4.
const L::Code& codeOf(int number) {
    return number == 2 ? L::cubeCodeCorrect1 : number == 3 ? L::cubeCodeCorrect2 : L::cubeCodeCorrect3;
}

/// A slab of dark rock on a plateau, its face toward the first temple's roof, with that plateau's code on it in gold
/// discs so large that the telescope reads them across the sea.
Shape codeSlab(const L::Code& code) {
    return capped(taperedBlock({22, 40, 6}, 0.85f, theme().rock), Moss, -Infinity, 0.85f) +
           plate(18, 18, 0.4f, theme().panel, 0.1f).at(0, 24, -3.1f) + codeFace(code, 5, Gold).at(0, 24, -3.4f);
}

/// A lever on a granite stand, that a pull down swings from level to hanging.
void layLever(Prop& stand, std::string_view name, View& view) {
    stand.from(view);
    const float swing = degrees(stand.fingerTravel(L::LeverGain, Spot(0, 6, -1.2f), Vec3::down) / LeverArm);
    Prop& lever =
        stand.place(name, props::leverArm(LeverArm) + props::leverGrip().at(0, LeverArm), Spot(0, 6, -1.2f).rolled(90));
    lever.swings(swing, towardsViewer).heldAnywhere(LeverArm, towardsViewer).from(view).touchShape();
}

} // namespace

View& buildPlateau(Scene& scene, int number) {
    const Vec3 middle = plateau(number);
    const std::string n = std::to_string(number);
    View& view =
        scene.view("camPlatoe" + n, middle + Vec3{0, 0, ArrivalOffset}, middle + Vec3{0, 12, -TempleOffset - 20});
    scene.via("camPlatoe" + n + "Teleport", middle + Vec3{0, 60, ArrivalOffset + 60}, middle);
    const Spot ringAt = Spot(middle + Vec3{-14, 0, ArrivalOffset + 4}).seenFrom(view.eye());
    Prop& ring = scene.place("TeleportT" + n, teleportRing(), ringAt);
    ring.untouchable();
    ring.attach("TeleportParticles" + n + "Pair", {}, Spot(0, RingHeight, 0)).emit(shimmer(Energy));
    // The slab of this plateau's code stands beside its temple, where the telescope finds it.
    const float slabX = TelescopeX - 20 * (number == 2 ? 7.3f : number == 3 ? 0.7f : -8.8f);
    scene.place("TeleportHintT" + n, codeSlab(codeOf(number)), Spot(Vec3{slabX, middle.y, middle.z - 8}).facing(south))
        .untouchable();
    const char* pot = number == 2 ? "Pot30" : number == 3 ? "Pot31" : "Pot32";
    props::pot(scene, pot, Spot(middle + Vec3{12, 0, ArrivalOffset - 10})).from(view);
    // The maple grows off the temple's back corner, clear of its terrace and its lever.
    scene.decorate(maple(number, 1.1f), Spot(middle + Vec3{TempleWidth / 2 + 10, 0, -TempleOffset - TempleDepth - 8}));
    scene.decorate(mossyRock(number + 3, 1.6f), Spot(middle + Vec3{24, 0, ArrivalOffset + 10}));
    return view;
}

void buildVolcano(Scene& scene) {
    const Vec3 arrival{Plateau5.x, Plateau5.y, Plateau5.z + 56};
    View& plateau = scene.view("camPlatoe5", arrival + Vec3{0, 0, -6}, Lava + Vec3{0, 6, -20});
    scene.via("Platoe5TeleporterZoom", 0, arrival + Vec3{0, 60, 60}, arrival);
    Prop& ring = scene.place("TeleportT5", teleportRing(), Spot(arrival + Vec3{12, 0, 4}).seenFrom(plateau.eye()));
    ring.untouchable();
    showWhile(ring.attach("TeleportT5Shimmer", {}, Spot(0, RingHeight, 0)).emit(shimmer(Energy)),
              [] { return L::TeleportT5->usable; });
    // The ash of the plateau, dark about the lava.
    scene.place("Plane", disc(60, 0.2f, theme().rock.shaded(0.7f), 24).tilted(90), Spot(Lava + Vec3{0, -0.15f, 0}))
        .untouchable();
    props::pot(scene, "Pot40", Spot(arrival + Vec3{-14, 0, -10})).from(plateau);
    props::pot(scene, "Pot41", Spot(arrival + Vec3{18, 0, -16})).from(plateau);

    // The lava field, glowing until the freeze ray crusts it over.
    // Crusts of black rock afloat on the lava, and its steam.
    for (int crust = 0; crust < 9; ++crust) {
        const float x = -44 + 11 * float(crust), z = float((crust * 7) % 5 - 2) * 5;
        scene.decorate(roughened(prism(7, 2.4f + float(crust % 3), 0.8f, theme().rock.shaded(0.55f)),
                                 {0.5f, 0.2f, 0.5f}, crust + 40),
                       Spot(Lava + Vec3{x, -0.2f, z}).yawed(float(crust) * 37));
    }
    scene.emit(effects::steam(8, Color::hex(0xd8b8a0)), Spot(Lava + Vec3{-20, 0, 2}));
    scene.emit(effects::steam(8, Color::hex(0xd8b8a0)), Spot(Lava + Vec3{26, 0, -4}));
    // No finger touches the lava, but the freeze ray's beam ends on it, where it is seen to strike.
    scene.place("LavaPlane", box({LavaSize.x, 0.4f, LavaSize.y}, glow(Color::hex(0xff7020), 1.2f), 0), Spot(Lava))
        .from({})
        .touch();
    View& edge = scene.view("camVulcano", Lava + Vec3{0, -0.2f, LavaSize.y / 2 + 14}, PortalAt + Vec3{0, 6, 0});
    scene.via("VulcanoZoom", 0, arrival + Vec3{-4, View::EyeHeight, -14}, Lava);
    scene.via("VulcanoZoom", 1, Lava + Vec3{-6, View::EyeHeight, LavaSize.y / 2 + 18}, PortalAt + Vec3{0, 10, 0});
    // The mark stands well back from the lava's edge, so that seen from the plateau its gem does not rise over the
    // lava.
    plateau.zoom("VulcanoZoom", Lava + Vec3{-8, -0.2f, LavaSize.y / 2 + 24});

    // The portal beyond the lava, and its key on a pedestal to its right.
    Prop& gate = portal(edge, Spot(PortalAt).facing(south));
    View& portalView = scene.view("camPortal", PortalAt + Vec3{0, 0, 26}, PortalAt + Vec3{0, 10, 0});
    gate.from(portalView);
    for (const char* part : {"portalKeyTarget", "portalKeyPlaced"}) scene[part].from(portalView);
    edge.zoom("PortalZoom", PortalAt + Vec3{0, 0, 20});
    View& keyView = scene.view("camPortalKey", KeyPedestal + Vec3{6, 0, 14}, KeyPedestal + Vec3{0, 6, 0});
    Prop& keyWay = edge.zoom("PortalKeyZoom", KeyPedestal + Vec3{3, 0, 8});
    // Seen across the crust, the key on its pedestal leads to it as its mark does.
    keyWay.touch({3.6f, 9, 3.6f}, keyWay.local(Spot(KeyPedestal + Vec3{0, 4.6f, 0})).position);
    Prop& pedestal =
        scene.place("PortalKeyPedestal", props::pedestal(5, 1.6f), Spot(KeyPedestal).seenFrom(keyView.eye()));
    pedestal.untouchable();
    Prop& key = gate.place("portalKeyPickUp", props::portalKey(), gate.local(pedestal.world(Spot(0, 6.4f, 0))));
    key.item(L::itemKinds[L::Items::PortalKey]).from(keyView).touch();
    // Beyond the glowing lava it cannot be reached, and stands grey until the way to it is open.
    accentSpentWhen(key, [] { return !L::PortalKeyZoom->usable; });

    // The freeze ray's hut and column, on the plateau's east side, and the lever on its stand before them.
    View& hutView = scene.view("camVulcanoHut", HutEye, FreezeRayColumn + Vec3{2, 7, -4});
    const Vec3 hutPath[5] = {arrival + Vec3{6, 0, -8}, arrival + Vec3{16, 0, -18}, arrival + Vec3{24, 0, -28},
                             HutEye + Vec3{-3, 0, 8}, HutEye + Vec3{-1, 0, 3}};
    for (int v = 0; v < 5; ++v)
        scene.via("VulcanoHutZoom", v, hutPath[v] + Vec3{0, View::EyeHeight, 0}, LeverStand + Vec3{0, 6, 0});
    plateau.zoom("VulcanoHutZoom", arrival + Vec3{3, 0, -28});
    scene.place("VulcanoHut", hut(14, 12, 10), Spot(Hut).seenFrom(hutView.eye())).untouchable();
    Prop& stand =
        scene.place("FreezeRayCtrl", block({3, 7, 2.4f}, theme().stone), Spot(LeverStand).seenFrom(hutView.eye()));
    stand.untouchable();
    layLever(stand, "FreezeRayLever", hutView);

    // A granite pillar bound in bronze, its capital holding the three gems in cups, the ray's mount over them.
    Prop& column = scene.place(
        "FreezeRayColumn",
        capped(taperedBlock({4.4f, GemHeight - 1.8f, 3.6f}, 0.8f, theme().stone.shaded(0.9f)), Moss, -Infinity, 0.9f) +
            box({4.8f, 0.5f, 4}, Bronze, 0.05f).at(0, 2) +
            block({8, 0.9f, 3.4f}, theme().trim).at(0, GemHeight - 1.8f) +
            ringOf(box({0.5f, 0.9f, 0.5f}, Bronze, 0.05f).at(0, 0, 0), 1).at(0, GemHeight - 0.9f, 0),
        Spot(FreezeRayColumn).facing(north));
    column.untouchable();
    for (int g = 1; g <= 3; ++g) {
        const Vec3 at = gem(g) - FreezeRayColumn;
        column
            .place("FreezeRayGem" + std::to_string(g),
                   prism(6, 0.7f, 1.6f, shining(theme().crystal)).at(0, -0.8f) +
                       cone(8, 0.6f, 0.9f, 0.5f, Bronze).at(0, -1.3f),
                   Spot(at))
            .from({})
            .touch(0.4f);
    }
    Prop& pedestal2 =
        column.place("FreezeRayPedestal", block({3, 1.2f, 3}, theme().trim), Spot(0, GemHeight + 2.4f, 0));
    pedestal2.untouchable();
    Prop& laser = pedestal2.place(
        "FreezeRayLaser", props::emitter(1.2f),
        Spot(Vec3{0, 1.6f, 0}).lookingAt(column.local(Spot(Lava)).position - Vec3{0, GemHeight + 4, 0}));
    laser.untouchable();
    laser.place("FreezeRayBeam", props::laser(theme().crystal, 0.3f), {0, 0, 1}).castsNoShadow();
    scene.via("camVulcanoHutCinema", Lava + Vec3{30, 30, 50}, Lava);
}

void buildNotePlateau(Scene& scene) {
    View& view = scene.view("camNotePlatoe", NotePlateau + Vec3{0, 0, 14}, NotePlateau + Vec3{0, 4, -10});
    scene.via("camTeleportNote", NotePlateau + Vec3{0, 60, 60}, NotePlateau);
    Prop& ring = scene.place("TeleportNote2", teleportRing(), Spot(NotePlateau + Vec3{12, 0, 18}).seenFrom(view.eye()));
    ring.untouchable();
    Prop& pedestal = scene.place("Note3Pedestal", props::pedestal(3.4f, 1.4f),
                                 Spot(NotePlateau + Vec3{0, 0, -4}).seenFrom(view.eye()));
    pedestal.untouchable();
    pedestal.place("note3", props::note(), Spot(0, 3.6f, 0).tilted(70)).from(view);
    scene.decorate(maple(6, 1.2f), Spot(NotePlateau + Vec3{-10, 0, -12}));
}

} // namespace tolvane::volcano125
