#include "engine/scene/SceneObject.h"
#include "puzzles/behaviours/LightRotation.h"
#include "scenery/props/Fixtures.h"

namespace tolvane::props {
namespace {

using namespace solids;

constexpr float InnerRadius = 8, OuterRadius = 10.4f;
constexpr int Stones = 12;
/// Levels hang the portal's effect this many of the energy's local units below it: at the bottom of the ring.
constexpr float EffectDrop = 0.21f;

Shape keyStand() {
    // The mark beside every portal: two dots, far apart, on one line.
    const Shape mark =
        plate(1.8f, 0.1f, 0.12f, theme().trim, 0) + disc(0.24f, 0.14f, theme().trim, 10).at(0.9f, 0).withMirror();
    return block({5, 0.7f, 4}, theme().trim) + taperedBlock({3.4f, 5.2f, 2.6f}, 0.8f, theme().stone) +
           mark.at(0, 2, -1.18f);
}

} // namespace

Shape portalGate() {
    const Theme& colors = theme();
    Shape half;
    for (int stone = 0; stone < Stones; ++stone) {
        const bool keystone = stone % 2 == 0;
        const float reach = keystone ? OuterRadius + 0.7f : OuterRadius, span = keystone ? 11 : 18;
        const Outline outline{onCircle(InnerRadius, -span), onCircle(InnerRadius, 0), onCircle(InnerRadius, span),
                              onCircle(reach, span),        onCircle(reach, 0),       onCircle(reach, -span)};
        Shape piece = plate(outline, keystone ? 1.9f : 1.4f, keystone ? colors.trim : colors.stone, 0.25f);
        if (keystone) piece += plate(polygon(4, 0.55f), 0.2f, shining(Energy.shaded(0.85f)), 0.15f).at(0, 9.5f, -1.9f);
        half += piece.rolled(360.0f / Stones * float(stone));
    }
    half += ring(InnerRadius - 0.35f, InnerRadius + 0.3f, 0.7f, colors.metal, 24);

    const Shape buttress =
        plate({{3, 0}, {10.5f, 0}, {8.6f, 5}, {7, 5.6f}}, 2.3f, colors.trim, 0.25f).at(0, 1.8f).withMirror();
    const Shape front = half.at(PortalCentre) + buttress;
    return front + front.yawed(180) + block({24, 1, 11}, colors.trim) + block({21.5f, 1, 8}, colors.stone).at(0, 1);
}

Shape portalEnergy() {
    // Bright in the middle and deeper towards the ring, as if one looked down a well of light.
    constexpr int Bands = 5;
    Shape light = disc(InnerRadius / Bands, 0.1f, shining(Color::white), 24);
    for (int band = 1; band < Bands; ++band) {
        const Color color = lerp(Color::white, Energy.shaded(0.85f), float(band) / (Bands - 1));
        light +=
            ring(InnerRadius * float(band) / Bands, InnerRadius * float(band + 1) / Bands, 0.1f, shining(color), 24);
    }
    return light + light.yawed(180);
}

Shape portalSwirl() {
    constexpr int Arms = 5, Points = 14;
    std::vector<Vec2> arm(Points);
    for (int i = 0; i < Points; ++i) arm[i] = onCircle(1.2f + 0.5f * float(i), 13 * float(i));
    Shape shape;
    for (int i = 0; i < Arms; ++i)
        shape += stroke(arm, 0.9f, 0.02f, glow(Color::white, 0.045f)).rolled(360.0f / Arms * float(i));
    return shape;
}

Prop& touchedOnItsGate(Prop& gate, bool acrossItsOpening) {
    gate.touchShape();
    // The light is a separate thing, and may not be lit yet: the ring is touched across its opening all the same.
    if (acrossItsOpening) gate.touchShape(disc(InnerRadius, 1, {}, 24).at(PortalCentre));
    return gate;
}

Portal portal(Place& place, const Spot& spot) {
    Scene& scene = place.scene();
    Prop& gate = place.place("Portal", portalGate(), spot);
    View& view = scene.view("camPortal", gate.world({0, 0, -27}).position, gate.world({0, 11, 0}).position);
    touchedOnItsGate(gate.from(view));
    scene.via("camThroughPortal", gate.world(PortalCentre + Vec3{0, 0, -0.9f}));
    Prop& energy =
        gate.place("PortalEnergy", portalEnergy(), PortalCentre).unit(InnerRadius / EffectDrop).castsNoShadow();
    energy.attach("Swirl", portalSwirl(), {0, 0, -0.3f}).object().add<LightRotation>();

    const Spot socketSpot = Spot(0, 5.6f, -11.8f).tilted(40);
    gate.decorate(keyStand(), {0, 0, -11});
    gate.decorate(plate(polygon(6, 2.2f), 1.2f, theme().stone, 0.2f), socketSpot.moved(0, 0, 1.2f));
    gate.place("PortalKeyTarget", closeSocket(polygon(6, 1.25f)), socketSpot);
    gate.place("PortalKeyPlaced", portalKey().shape, socketSpot.moved(0, 0, -1)).glides({0, 0, 0.8f});
    return {gate, view};
}

} // namespace tolvane::props
