#include "levels/episode4/125/Level125.h"
#include "levels/episode4/125/Scene125.h"
#include "levels/episode4/125/Scene125Temples.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"

#include <cstdio>
#include <string>

// Plain temples: a hall on each plateau with its three panels in a row, the stair and the lever behind them, enough
// for the place to be walked through while the temples' own rooms are made.
namespace tolvane::volcano125 {

using namespace solids;

namespace {

/// The names of one temple's parts.
struct Names {
    int number;          // of the temple, 2 to 4
    int laser;           // of its laser, 1 to 3
    std::string prefix;  // "T2" and so on
    std::string panelOf; // the panel of puzzle p, with "#" for p
    std::string pieceOf; // a piece of puzzle p's panel, with "#" for p
    int pieces[3];       // on each panel
};

std::string with(std::string text, int number) {
    text.replace(text.find('#'), 1, std::to_string(number));
    return text;
}

void buildTemple(Scene& scene, View& plateau, const Spot& site, const Names& names) {
    const std::string n = std::to_string(names.number), t = names.prefix, l = std::to_string(names.laser);
    Prop& temple = scene.place("Temple" + n, block({40, 24, 36}, theme().stone.shaded(0.8f)), site.moved(0, 0, 18));
    temple.untouchable();

    View& hall = scene.view("camTemple" + n, site.moved(0, 0, -4).position, site.moved(0, 6, 30).position);
    for (int v = 0; v < 3; ++v)
        scene.via("Temple" + n + "Zoom", v, site.moved(0, View::EyeHeight, -24 + 6.0f * float(v)).position,
                  site.moved(0, 6, 30).position);
    plateau.zoom("Temple" + n + "Zoom", site.moved(0, 0, -10).position);

    // Three panels in a row before the hall's back wall; the third stands on the stair's first step.
    View* closeUps[3] = {};
    for (int p = 1; p <= 3; ++p) {
        const Spot at = site.moved(-12 + 12.0f * float(p - 1), 0, 12);
        Prop* holder = nullptr;
        if (p < 3) {
            holder = &scene.place(t + "Puzzle" + std::to_string(p), block({8, 4, 2}, theme().stone), at);
            if (names.number == 3) holder->decorate(box({1, 1, 1}, theme().stone));
            holder->untouchable();
        } else {
            holder = &scene.place("Temple" + n + "Stairs_00", block({8, 4, 2}, theme().stone), at);
            holder->untouchable();
        }
        Prop& panel = scene.place(with(names.panelOf, p), props::panel({7, 7}), at.moved(0, 8, 0));
        panel.untouchable();
        View& close = panel.closeUp("cam" + t + "Puzzle" + std::to_string(p), {8, 8});
        closeUps[p - 1] = &close;
        hall.zoom(t + "Puzzle" + std::to_string(p) + "Zoom");
        const int count = names.pieces[p - 1];
        for (int i = 0; i < count; ++i) {
            const Vec2 cell = gridCell(i, 3, (count + 2) / 3, {2.2f, 2.2f});
            panel.place(with(names.pieceOf, p) + std::to_string(i), props::tile(1.8f), Spot(cell.x, cell.y, -0.3f))
                .from(close);
        }
        if (names.number == 2)
            panel.place("T2P" + std::to_string(p) + "ResetButton", props::button(), Spot(3.2f, -3.2f, -0.3f))
                .from(close);
        if (names.number == 3) {
            // The figure that the windows light, its segments in two sets.
            Prop& figure =
                panel.place("T3P" + std::to_string(p) + "Prism", block({2, 2, 1}, theme().metal), Spot(0, 4.5f, 0));
            figure.untouchable();
            const int segments = p == 2 ? 12 : 8;
            for (int set = 1; set <= 2; ++set)
                for (int k = 0; k < segments; ++k) {
                    char name[40];
                    std::snprintf(name, sizeof name, p == 2 ? "T3P%dSolution%d_%02d" : "T3P%dSolution%d_%d", p, set, k);
                    figure
                        .place(name, box({0.3f, 0.3f, 0.2f}, theme().ink),
                               Spot(-1.8f + 0.3f * float(k), float(set) * 0.5f, -0.6f))
                        .untouchable();
                }
        }
        if (p > 1)
            scene.place(t + "Puzzle" + std::to_string(p) + "Lock", block({6, 1, 1}, theme().trim), at.moved(0, 4, -2))
                .untouchable();
        if (p < 3)
            scene.via("cam" + t + "Puzzle" + std::to_string(p) + "Cinema", at.moved(0, 10, -16).position,
                      at.moved(0, 6, 0).position);
    }
    for (int s = 1; s < 12; ++s) {
        char name[32];
        std::snprintf(name, sizeof name, "Temple%sStairs_%02d", n.c_str(), s);
        scene.place(name, block({6, 1, 2}, theme().stone), site.moved(12, float(s), 14 + 2.0f * float(s)))
            .untouchable();
    }

    // The control room on the stair's top, with the lever and the laser over it.
    const Spot room = site.moved(12, 12, 40);
    View& control = scene.view("cam" + t + "Ctrl", room.moved(0, 0, -10).position, room.moved(0, 4, 0).position);
    closeUps[2]->zoom(t + "CtrlZoom", room.moved(0, -12, -6).position, closeUps[2]->eye());
    Prop& lever = scene.place("LaserCtrl" + l, block({3, 3, 3}, theme().stone), room);
    lever.from(control).untouchable();
    constexpr float Arm = 3;
    const float swing = degrees(lever.fingerTravel(Level125::LeverGain, Spot(0, 4, -1.6f), Vec3::down) / Arm);
    lever
        .place("Laser" + l + "Lever", props::leverArm(Arm) + props::leverGrip().at(0, Arm),
               Spot(0, 4, -1.6f).rolled(90))
        .swings(swing, towardsViewer)
        .heldAnywhere(Arm, towardsViewer)
        .from(control)
        .touchShape();
    scene.via("camViaT" + n + "Laser", room.moved(0, View::EyeHeight, -20).position, room.moved(0, 4, 0).position);
    scene.via("cam" + t + "LaserCinema", room.moved(0, 20, -30).position, room.moved(0, 20, 0).position);
    Prop& laser = scene.place("Laser" + l, block({2, 2, 2}, theme().metal), site.moved(0, 26, 18));
    laser.untouchable();
    laser.place("laserBeam" + l, props::laser(episode4::Gold, 0.18f), {0, 0, 2}).castsNoShadow();
}

} // namespace

void buildTemple2(Scene& scene, View& plateau, const Spot& site) {
    buildTemple(scene, plateau, site, {2, 1, "T2", "T2PuzzlePanel#", "T2P#Prism_", {9, 9, 9}});
}

void buildTemple3(Scene& scene, View& plateau, const Spot& site) {
    buildTemple(scene, plateau, site, {3, 2, "T3", "T3Panel#", "T3P#Tile_", {6, 7, 7}});
}

void buildTemple4(Scene& scene, View& plateau, const Spot& site) {
    buildTemple(scene, plateau, site, {4, 3, "T4", "T4P#Panel", "T4P#Button_", {3, 3, 4}});
}

} // namespace tolvane::volcano125
