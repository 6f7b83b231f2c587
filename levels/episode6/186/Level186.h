#pragma once

#include "levels/episode6/186/LevelBase186.h"

namespace tolvane {

class SaveBlock;

/// The episode's ending, without items or quests. Four symbols raise the great crystal, four pillars are set so that
/// each shines on the next, and one handle turns their light on the last portal.
class Level186 : public LevelBase186 {
public:
    static constexpr int SymbolsInGroup = 5;
    /// The tunnel door's value for each pointer unit of the drag.
    static constexpr float DoorDrag = 0.4f;
    /// One of each group, as indices into `I1SymbolList`.
    static constexpr int targetSymbols[] = {3, 6, 13, 19};
    static constexpr int PillarCount = 4;
    /// How far the frame stands ahead of its dial until the finale, in turns.
    static constexpr float FrameLead = 0.125f;
    /// Seconds into the finale.
    static constexpr float ExchangeTime = 1, PortalLaserTime = 2, SpinTime = 5, SettledTime = 9;

    /// When the finale began; zero until then.
    static inline float lasersTimer;

    static inline const Zooms zooms{
        {zoomFlowers, camFlowers},
        {zoomCrystals, camCrystals},
        {zoomCross, camCross},
        {zoomI1Door, camI1Door},
        {zoomI1, camI1, {viaI1_0, viaI1_1, viaI1_2}},
        {zoomI2, camI2, {viaI2_0, viaI2_1}},
        {zoomI3, camI3},
        {zoomPortal, camPortal, {viaPortal0}},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    static void initSounds();

    static Element* selectedPillar();
    static void snapPillars();
    static void turnFrame();
    static void spinFrame(float elapsed);
    static bool isRingOfLightClosed();
    static void raisePedestal();
    static void updateLastHandle();
    static void showChosenSymbol();
    static void raiseCrystal();
    static void raisePillarStand();

    static inline Hotspots hotspots1, hotspots3, hotspots4;
};

} // namespace tolvane
