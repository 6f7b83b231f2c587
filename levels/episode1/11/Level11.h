#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/11/LevelBase11.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// The meadow hamlet: four pillars of turning rings before four stone houses, each house opened by its pillar with
/// every ring turned home; a beam raised from its source and passed on by three turning mirrors to the fifth house,
/// where the portal's key lies on the roof. Every ring set to the carving under the sliding cover opens a flap over the
/// third note.
class Level11 : public LevelBase11 {
public:
    enum class Items { Key };

    struct Quest {
        static constexpr QuestName OpenDoor1{"OpenDoor1"}, OpenDoor2{"OpenDoor2"}, OpenDoor3{"OpenDoor3"},
            OpenDoor4{"OpenDoor4"}, SetLaserPillar1{"SetLaserPillar1"}, SetLaserPillar2{"SetLaserPillar2"},
            SetLaserPillar3{"SetLaserPillar3"}, SetLaserPillar4{"SetLaserPillar4"}, GetKey{"GetKey"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::OpenDoor1,       Quest::OpenDoor2,       Quest::OpenDoor3,       Quest::OpenDoor4,
        Quest::SetLaserPillar1, Quest::SetLaserPillar2, Quest::SetLaserPillar3, Quest::SetLaserPillar4,
        Quest::GetKey,          Quest::UseKey,
    };

    static inline const ItemTable itemKinds{
        {Items::Key, "Key", {0, 0, 0, 165.1f, 127.2f, 42.8f, 25}, item_chestKeyFloor},
    };

    /// Every way is walked at the pace of one unit of its length a second. The ways up onto the houses are shown only
    /// once their doors stand open.
    static inline const Zooms zooms{
        {middleZoom, camMiddle, {}, 1},
        {buildingOneZoom, camBuildingOne, {}, 1},
        {buildingTwoZoom, camBuildingTwo, {}, 1},
        {buildingThreeZoom, camBuildingThree, {}, 1},
        {buildingFourZoom, camBuildingFour, {}, 1},
        {buildingFiveZoom, camBuildingFive, {}, 1},
        {rightMidZoom, camRightMid, {}, 1},
        {midRightDownZoom, camMidRightDownUnder, {}, 1},
        {leftMidZoom, camLeftMid, {}, 1},
        {buildingOneEnterZoom, camBuildingOneTop, {camBuildingOneTopVia}, 1},
        {buildingTwoEnterZoom, camBuildingTwoTop, {camBuildingTwoTopVia1, camBuildingTwoTopVia2}, 1},
        {buildingThreeEnterZoom, camBuildingThreeTop, {camBuildingThreeTopVia}, 1},
        {buildingFourEnterZoom, camBuildingFourTop, {camBuildingFourTopVia}, 1},
        {buildingFiveEnterZoom, camBuildingFiveTop, {camBuildingFiveTopVia}, 1},
    };

    /// A ring turns a sixth of a turn at a tap, a mirror a quarter.
    static constexpr int RingStops = 6, MirrorStops = 4;
    static constexpr int Pillars = 4, RingsPerPillar = 4, Mirrors = 3, Beams = 4;

    /// The third house's pillar also opens with its rings on these stops, c1, c2, c4 and c5.
    static constexpr std::array<float, RingsPerPillar> door3Answer{0.1666667f, 0.6666667f, 0.8333334f, 0.3333333f};
    static constexpr float door3Tolerance = 0.01f;

    /// The figure that frees the third note: each pillar's rings, c1, c2, c4 and c5, at their stops rounded to
    /// hundredths.
    using Figure = std::array<std::array<float, RingsPerPillar>, Pillars>;
    static constexpr Figure secretFigure{{
        {0.67f, 0.17f, 0.33f, 0.5f},
        {0.17f, 0.5f, 0.67f, 0},
        {0, 0.33f, 0.83f, 0.67f},
        {0.67f, 0.17f, 0.33f, 0.17f},
    }};
    /// The stop, counted in sixths from home, that a value of the figure stands for.
    static constexpr int stopInSixths(float value) { return int(value * RingStops + 0.5f); }
    static constexpr float secretTolerance = 0.000001f;

    /// The beam's source runs on by itself once it is let go above this.
    static constexpr float BeamSourceRunsAbove = 0.65f;
    /// How far the source rises for each pointer unit that the finger moves up.
    static constexpr float BeamSourceFactor = -0.4f;

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    static void setNextHotspot6(Element* element);
    static void setNextHotspot4(Element* element);

    /// Whether every ring of pillar `index` (0 to 3) stands where it opens its door.
    static bool pillarOpensItsDoor(int index);
    /// Whether all sixteen rings show the figure that frees the third note.
    static bool showsSecretFigure();
    /// To hundredths, a half to the even neighbour.
    static float toHundredths(float value);

    static inline Hotspots hotspots4, hotspots6;
    /// The rings of each pillar, c1, c2, c4 and c5, and the pillars in turn.
    static inline ElementList p1, p2, p3, p4;
    static inline std::vector<ElementList> p;
    /// The mirrors r2, r3, r4, and the four stages of the beam.
    static inline ElementList r, lasers;
    static inline std::vector<std::vector<float>> secretSuccessMask;
    static inline std::array<bool, Beams> setLaserQuestsDone{};

private:
    static void initSounds();

    static void raiseBeamSource(InteractionEventType type);
    static void placeTheKey();

    static void turnRingsAndMirrors();
    static void openPillarDoors();
    static void openFlap();
    static void showWaysUp();
    static void lightBeams();
    static void openFifthDoor();
    static void closeBeamQuests();

    static inline Ref<ParticleSystem> pParticlesSand;
};

} // namespace tolvane
