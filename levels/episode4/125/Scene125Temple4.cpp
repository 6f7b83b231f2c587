#include "levels/episode4/125/Level125.h"
#include "levels/episode4/125/Scene125TempleKit.h"
#include "levels/episode4/125/Scene125Temples.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"

#include <algorithm>

// The temple of lamps on the fourth plateau, of dark basalt and bronze: three boards of switches, each a bronze boss
// that sinks and glows while it is on. Under each switch a strip of dots, one for each switch of the board, shows in
// gold the switches that pressing it turns over, itself among them or not; over the row a band of suns shows that all
// must glow.
namespace tolvane::volcano125 {

using namespace solids;
using namespace episode4;
using L = Level125;

namespace {

constexpr TempleLook Look{Color::hex(0x5a5450), Color::hex(0x6a4a2a), Color::hex(0x2e2a2a), Color::hex(0xffb04a),
                          TempleLook::Crown::Lanterns};

constexpr float Pitch = 2.4f, SwitchY = 0.6f, StripY = -1.7f, SunsY = 3.6f, SwitchRadius = 0.85f;

/// The strip under a switch: a dot for each switch of the board, gold where pressing it turns that switch over.
Shape strip(const std::vector<int>& flips, int switches) {
    constexpr float Dot = 0.42f;
    Shape shape = plate(rectangle(Dot * float(switches) + 0.3f, 0.6f), 0.1f, theme().panel.shaded(0.5f), 0.02f);
    for (int s = 0; s < switches; ++s) {
        const float x = (float(s) - float(switches - 1) / 2) * Dot;
        const bool turns = std::ranges::find(flips, s) != flips.end();
        shape += turns ? disc(0.15f, 0.06f, shining(Gold), 12).at(x, 0, -0.12f)
                       : ring(0.08f, 0.14f, 0.06f, theme().stone.shaded(0.7f), 12).at(x, 0, -0.12f);
    }
    return shape;
}

View& buildBoard(Prop& panel, int number, const Vec2& frameSize, const Spot& centre = {}) {
    const L::SwitchPanel& board = L::switchPanels[number - 1];
    // The lists of the bindings are filled only as the level starts: the flip table tells how many switches there are.
    const int switches = int(board.flips.size());
    const std::string p = std::to_string(number);
    panel.decorate(props::panel({temple::PanelWidth, temple::PanelHeight}));
    View& close = panel.closeUp("camT4Puzzle" + p, frameSize, centre);
    panel.decorate(plate(rectangle(Pitch * float(switches) + 0.6f, 1.4f), 0.15f, theme().panel.shaded(0.6f), 0.03f),
                   {0, SunsY, -0.02f});
    for (int s = 0; s < switches; ++s) {
        const float x = (float(s) - float(switches - 1) / 2) * Pitch;
        // Over each switch a sun: every one of them must glow.
        panel.decorate(glyphs::symbol(13, shining(Look.glow)).scaled(0.9f), {x, SunsY, -0.2f});
        panel.decorate(props::buttonFrame(SwitchRadius, 12), {x, SwitchY, -0.02f});
        panel
            .place("T4P" + p + "Button_" + std::to_string(s),
                   props::button(SwitchRadius, glyphs::symbol(13, theme().ink).scaled(0.8f), 12), {x, SwitchY, -0.1f})
            .slides({0, 0, 0.25f})
            .from(close)
            .touch(0.1f);
        panel.decorate(strip(board.flips[std::size_t(s)], switches), {x, StripY, -0.02f});
    }
    panel.decorate(episode4::leafMark(2.2f, Bronze), {0, -4.2f, -0.05f});
    panel.untouchable();
    return close;
}

} // namespace

void buildTemple4(Scene& scene, View& plateau, const Spot& site) {
    const Temple temple = buildTempleShell(scene, plateau, site, 4, Look);
    const Vec2 frame{temple::PanelWidth + 1, temple::PanelHeight + 1};
    buildBoard(scene.place("T4P1Panel", {}, temple.standFace[0]), 1, frame);
    buildBoard(scene.place("T4P2Panel", {}, temple.standFace[1]), 2, frame);
    View& third = buildBoard(temple.firstStep.place("T4P3Panel", {}, temple.steleFace), 3, temple::SteleFrame,
                             Spot(0, -temple::SteleFrameDrop));
    leadUp(scene, temple, third);
    for (int p = 1; p <= 3; ++p) {
        Element* const& opened = p == 1 ? L::T4Puzzle2Lock : p == 2 ? L::T4Puzzle3Lock : L::Temple4Stairs_00;
        accentSpentOnceOpened(scene, {namesNumbered("T4P" + std::to_string(p) + "Button_", 0, p == 3 ? 4 : 3)}, opened);
    }
}

} // namespace tolvane::volcano125
