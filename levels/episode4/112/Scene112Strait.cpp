#include "levels/episode4/112/Level112.h"
#include "levels/episode4/112/Scene112.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

// The four pillars that stand in the strait, each with a receiver for one laser in a bronze ring on a frame at its top.
// The near two face the lasers of the landing, the far two those at the ends of the side spans; the second pillar of
// each pair carries its frame on a slide, which the lever raises into its beam or lowers out of it.
namespace tolvane::bridge112 {

using namespace solids;
using namespace episode4;

namespace {

constexpr float Water = Layout::Water;

struct Receiver {
    Laser laser;
    /// The lens's field of the bindings, which the level fills as it starts.
    Element* const* lensElement;
    const char* pillar;
    const char* frame;
    const char* lens;
    const char* trigger;
    float x, z;
    float heading;
    /// How far the frame goes up as the lever rises: 0 for a frame that stands still, below 0 for one that goes down.
    float lift;
};

// Each receiver stands where its laser reaches it inside the laser's turn: the near two a little outside their lasers,
// twelve degrees off straight ahead and a few degrees up, the far two some fourteen degrees inside theirs, clear of the
// beams that cross from the far lasers to the middle span's panel.
constexpr Receiver Receivers[] = {
    {Laser::NearLeft, &Level112::ReciverLens_1, "Pillar_2", "Frame_1", "ReciverLens_1", "ReciverTrigger_1",
     -Layout::ReceiverNearX, Layout::ReceiverNearZ, north, 0},
    {Laser::NearRight, &Level112::ReciverLens_2, "Pillar_3", "Frame_2", "ReciverLens_2", "ReciverTrigger_2",
     Layout::ReceiverNearX, Layout::ReceiverNearZ, north, -Layout::FrameTravel},
    {Laser::FarLeft, &Level112::ReciverLens_3, "Pillar_1", "Frame_3", "ReciverLens_3", "ReciverTrigger_3",
     -Layout::ReceiverFarX, Layout::ReceiverFarZ, south, 0},
    {Laser::FarRight, &Level112::ReciverLens_4, "Pillar_4", "Frame_4", "ReciverLens_4", "ReciverTrigger_4",
     Layout::ReceiverFarX, Layout::ReceiverFarZ, south, Layout::FrameTravel},
};

/// The light of a lit glass: its pane and its bronze rim alike.
constexpr Color LitGlass = Color::hex(0xfff4c8), LitRim = Color::hex(0xffd25a);

} // namespace

Shape laserSign(Laser laser) {
    const Shape sign = glyphs::symbol(int(laser), Gold).scaled(1.1f);
    return plate(polygon(8, 1), 0.2f, Bronze, 0.05f) + sign.at(0, 0, -0.2f) + sign.yawed(180);
}

void buildPillars(Scene& scene) {
    constexpr float Top = Layout::ReceiverHeight - 4;
    for (const Receiver& receiver : Receivers) {
        // The way's x grows to the walker's right, the world's to the left.
        const Spot foot = Spot(Vec3{-receiver.x, Water - 2, receiver.z}).facing(receiver.heading);
        Prop& pillar = scene.place(receiver.pillar, block({4, Top - Water + 2, 4}, theme().stone, 0.3f), foot);
        pillar.untouchable();
        pillar.decorate(block({5, 0.8f, 5}, theme().trim, 0.1f), {0, Top - Water + 2, 0});
        // A frame that the lever moves starts where the lever's rest leaves it: the one that rises starts low.
        const float start = receiver.lift > 0 ? -receiver.lift : 0;
        Prop& frame =
            pillar.place(receiver.frame, episode4::frame({4.4f, 4.4f}) + block({0.6f, 3, 0.6f}, Bronze).at(0, -5.4f, 0),
                         {0, Layout::ReceiverHeight - Water + 2 + start, 0});
        frame.untouchable();
        if (receiver.lift != 0) frame.slides({0, std::abs(receiver.lift) * (receiver.lift > 0 ? 1.0f : -1.0f), 0});
        Prop& lens = frame.place(
            receiver.lens, ring(1.2f, 1.9f, 0.4f, Bronze, 24) + disc(1.2f, 0.2f, theme().crystal, 24), {0, 0, -0.4f});
        lens.untouchable();
        // A glass that its beam finds shines, pane and rim, on both its faces, where an unlit one is pale glass in dull
        // bronze.
        Element* const* lit = receiver.lensElement;
        showWhile(lens.attach(std::string(receiver.lens) + "Lit",
                              disc(1.2f, 0.5f, shining(LitGlass), 24) + ring(1.18f, 1.94f, 0.5f, shining(LitRim), 24),
                              {0, 0, 0.05f}),
                  [lit] { return (*lit)->current > 0.5f; });
        // On the pane, before the light and on both faces, the sign of the laser whose beam it waits for.
        const Shape sign = glyphs::symbol(int(receiver.laser), Bronze.shaded(0.55f)).scaled(1.3f);
        lens.decorate(sign.at(0, 0, -0.5f) + sign.yawed(180).at(0, 0, 0.1f));
        // Over the glass, the very plate that its laser wears on its back, so that the two match at a glance.
        frame.decorate(laserSign(receiver.laser).scaled(1.5f), {0, 6.1f, 0.1f});
        // The beam meets the receiver's glass; no finger does.
        lens.place(receiver.trigger, {}, {}).touch({2.4f, 2.4f, 0.6f}).from({});
    }
}

} // namespace tolvane::bridge112
