/*
 * Holds the level's rules as constant tables, its running state, and the entry points for start,
 * tap, drag, frame update and saving. Methods look their numbers up in the tables: the boat, for
 * instance, goes from boatPos through a route to a row of pivot targets. Data and methods are
 * static, so there is one level state in the program and no object to create. The public entry
 * points hand over to private steps for each puzzle, which share the variables at the end of the
 * class.
 */
#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode6/183/LevelBase183.h"

namespace tolvane {

// fields takes it by reference, so the full type isn't needed here.
class SaveBlock;

/// A boat on canals with eleven stops. Two stands give up the portal's key and two levers, the levers raise the clues
/// to the portal building's panels, and three stands on either side of the town open the bridges that lead there.
class Level183 : public LevelBase183 {
public:
    // itemKinds holds a row for each of these; a new item needs one too.
    enum class Items { PortalKey, LeverL, LeverR };

    struct Quest {
        static constexpr QuestName TravelToI1{"TravelToI1"}, SolvePuzzleI1_GetPortalKey{"SolvePuzzleI1-GetPortalKey"},
            TravelToI2{"TravelToI2"}, SolvePuzzleI2_GetLevers{"SolvePuzzleI2-GetLevers"},
            TravelToI3Left{"TravelToI3Left"}, PlaceLeverLeft_SolvePuzzleI3Left{"PlaceLeverLeft-SolvePuzzleI3Left"},
            TravelToI3Right{"TravelToI3Right"},
            PlaceLeverRight_SolvePuzzleI3Right{"PlaceLeverRight-SolvePuzzleI3Right"}, TravelToA1{"TravelToA1"},
            SolvePuzzleA1{"SolvePuzzleA1"}, SolvePuzzleA2{"SolvePuzzleA2"}, SolvePuzzleA3{"SolvePuzzleA3"},
            SolvePuzzleI4Right{"SolvePuzzleI4Right"}, TravelToB1{"TravelToB1"}, SolvePuzzleB1{"SolvePuzzleB1"},
            SolvePuzzleB2{"SolvePuzzleB2"}, SolvePuzzleB3{"SolvePuzzleB3"}, SolvePuzzleI4Left{"SolvePuzzleI4Left"},
            TravelToPortal_PlacePortalKey{"TravelToPortal-PlacePortalKey"};
    };
    // A new name in Quest has to be entered here as well, since this is the list that init hands
    // to initQuests.
    static constexpr std::string_view quests[] = {Quest::TravelToI1,
                                                  Quest::SolvePuzzleI1_GetPortalKey,
                                                  Quest::TravelToI2,
                                                  Quest::SolvePuzzleI2_GetLevers,
                                                  Quest::TravelToI3Left,
                                                  Quest::PlaceLeverLeft_SolvePuzzleI3Left,
                                                  Quest::TravelToI3Right,
                                                  Quest::PlaceLeverRight_SolvePuzzleI3Right,
                                                  Quest::TravelToA1,
                                                  Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3,
                                                  Quest::SolvePuzzleI4Right,
                                                  Quest::TravelToB1,
                                                  Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::SolvePuzzleB3,
                                                  Quest::SolvePuzzleI4Left,
                                                  Quest::TravelToPortal_PlacePortalKey};
    // Shared by the rows of both levers in itemKinds, so a change here affects the two alike.
    static inline const ItemTransformOffset leverPose{0.33f, -0.5f, 0, -28, -22, -144, 14};

    // The boat

    enum Stop { Dock, Junction0, StopI2, StopI1, Junction1, StopB, StopA, Junction2, StopI3L, StopI3R, StopPortal };
    // The values serve as indexes into routes, boatButtonLocks and the lists of buttons and
    // frames, so a new order here would change what each button does.
    enum Heading { Forward, Left, Right, Back }; ///< In the order of the boat's buttons.
    struct BoatStop {
        // The states that BoatC, C0, C1 and C2 have to reach. 0.5 keeps a sideways pivot in the
        // middle, and 0 or 1 takes it to one end.
        float C, C0, C1, C2;
        // A route to the stop's own index leaves the boat where it is, because castOff runs only
        // when boatPos has changed.
        int routes[4];   ///< Where each button leads.
        // Empty at the dock, the junctions and the portal.
        QuestName quest; ///< Closed by setting out for it.
    };
    // Rows follow Stop, and routes hold row numbers. At Junction0, Left leads to row 2, StopI2:
    // BoatC stays at 0.25 and C0 goes from 0.5 to 0. From there Right leads back to row 1. Each
    // route that leaves a stop changes just one of the four values, so the boat moves on one pivot
    // at a time.
    static constexpr BoatStop boatStops[] = {
        {0, 0.5f, 0.5f, 0.5f, {1, 0, 0, 0}, {}},
        {0.25f, 0.5f, 0.5f, 0.5f, {4, 2, 3, 0}, {}},
        {0.25f, 0, 0.5f, 0.5f, {2, 2, 1, 2}, Quest::TravelToI2},
        {0.25f, 1, 0.5f, 0.5f, {3, 1, 3, 3}, Quest::TravelToI1},
        {0.5f, 0.5f, 0.5f, 0.5f, {7, 5, 6, 1}, {}},
        {0.5f, 0.5f, 0, 0.5f, {5, 5, 4, 5}, Quest::TravelToB1},
        {0.5f, 0.5f, 1, 0.5f, {6, 4, 6, 6}, Quest::TravelToA1},
        {0.75f, 0.5f, 0.5f, 0.5f, {10, 8, 9, 4}, {}},
        {0.75f, 0.5f, 0.5f, 0, {8, 8, 7, 8}, Quest::TravelToI3Left},
        {0.75f, 0.5f, 0.5f, 1, {9, 7, 9, 9}, Quest::TravelToI3Right},
        {1, 0.5f, 0.5f, 0.5f, {10, 10, 10, 7}, {}},
    };
    // Also the number of pins that updateBoat expects in MinimapPinList.
    static constexpr int StopCount = int(std::size(boatStops));
    /// Values for each pointer unit of a drag on the handles of the ratchets, the profiles, the symbols and the drums.
    static constexpr float RatchetDrag = 0.4f, ProfileDrag = 0.8f, SymbolDrag = -0.7f, DrumDrag = 0.4f;
    /// The lock that covers each button.
    static constexpr int boatButtonLocks[] = {2, 0, 1, 3};

    // The stands near the dock

    static constexpr int I1PointCount = 9;
    /// The triangles that are lit for each marker.
    static inline const std::vector<int> I1Shapes[] = {
        {0, 1, 3, 4, 11, 12, 14, 15}, {0, 1, 3, 4, 8, 9, 10, 13}, {0, 1, 3, 4, 5, 7, 9, 11, 12, 13, 14, 15}};

    using Stops = std::array<int, 3>;
    static constexpr Stops I2Patterns[] = {{2, 1, 0}, {0, 1, 2}, {2, 0, 2}};
    // The same numbers as the first and the last row of I2Patterns. Their length is the upper
    // limit for I3CurrentL and I3CurrentR in a save.
    static constexpr Stops I3SequenceL{2, 1, 0}, I3SequenceR{2, 0, 2};

    // The two ways to the portal building

    struct RatchetRules {
        // With 2 positions a rotator's value is 0 or 1, with 3 it is 0 to 2.
        int positions;          ///< Of each rotator.
        int start;              ///< Likewise.
        std::vector<int> order; ///< The rotator that each step of the handle advances.
        // One value for each rotator, each below positions. Its length has to fit the panel's
        // array: 3 for A1Current, 4 for A2Current and A3Current.
        std::vector<int> solution;
    };
    // In the order A1, A2, A3, which fields relies on. The rotators of A1 start at 1, 1, 1 and
    // have to reach 1, 0, 0.
    static inline const RatchetRules ratchetRules[] = {
        {2, 1, {0, 1, 2}, {1, 0, 0}}, {2, 0, {3, 2, 1, 0}, {1, 0, 1, 0}}, {3, 0, {0, 1, 2, 3}, {0, 0, 1, 2}}};

    // With three rows, the six cells of the first picture below make two columns, and the nine
    // cells of the other two make three.
    static constexpr int SymbolRows = 3, SymbolKinds = 3;
    /// The kind of symbol in each cell, in rows from the top.
    static inline const std::vector<int> symbolPictures[] = {
        {2, 2, 1, 1, 0, 0}, {2, 2, 2, 1, 1, 0, 1, 0, 0}, {2, 1, 2, 1, 0, 1, 2, 1, 2}};

    using QuarterTurns = std::array<int, 5>;
    // Quarter turns from 0 to 3, one for each of the five rotators on a side. Both sides start
    // with zeros.
    static constexpr QuarterTurns I4CorrectL{3, 1, 0, 0, 3}, I4CorrectR{3, 2, 1, 0, 2};
    // A second goal that onUpdate checks for. On the left it differs from I4CorrectL in the third
    // and fifth numbers, so the two can't be met together.
    static constexpr QuarterTurns I4SecretL{3, 1, 1, 0, 0}, I4SecretR{1, 2, 2, 3, 1};

    // The stop where the boat rests or to which it is already heading, as steerBoat changes it
    // before the boat moves. Check isBoatAtRest too before taking it for the boat's place.
    static inline int boatPos;
    static inline std::array<int, 3> I1Pressed;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
        {Items::LeverL, "LeverL", leverPose, leverI3LPickup},
        {Items::LeverR, "LeverR", leverPose, leverI3RPickup},
    };
    static inline const Zooms zooms{
        {zoomBoat, camBoat},
        {zoomI1, camI1, {viaI1}},
        {zoomI2, camI2, {viaI2}},
        {zoomI3R, camI3R, {viaI3R}},
        {zoomI3L, camI3L, {viaI3L}},
        {zoomA1Cross, camA1Cross},
        {zoomA1, camA1},
        {zoomA2Cross, camA2Cross, {viaA2Cross0, viaA2Cross1}},
        {zoomA2, camA2},
        {zoomA3, camA3},
        {zoomAelevator, camAelevator, {viaAelevator}},
        {zoomB1Cross, camB1Cross},
        {zoomB1, camB1},
        {zoomB2Cross, camB2Cross, {viaB2Cross0, viaB2Cross1}},
        {zoomB2, camB2},
        {zoomB3, camB3},
        {zoomBelevator, camBelevator, {viaBelevator}},
        {zoomI4R, camI4R},
        {zoomI4L, camI4L},
        {zoomPortal, camPortal},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    /// A door, a ladder or a bridge, and the close-up that shows it opening.
    struct Way {
        // Needs at least one entry, because update judges the whole way by the first.
        Elements parts;
        Element* zoom;
        Element* cinema;
        QuestName quest;
        float speed = 1, cinemaTime = 1.5f;

        void update(bool solved) const;
    };
    // Both panel types are incomplete here, which is enough to declare functions that return
    // arrays of them. Defining or calling those functions needs the full types.
    struct RatchetPanel;
    struct SymbolPanel;

    static void initSounds();
    static void initState();
    static void initElements();

    static void moveCamera();
    static void glideToStops(Elements rotators, std::span<const int> values, HotspotSpan stops);

    // An order takes several frames: the tap starts a button sinking, and once it is fully down
    // steerBoat lifts it again, looks up the route and, if boatPos changed, has castOff send the
    // pivots off.
    static void pressBoatButton();
    static void updateBoat();
    static bool isBoatAtRest();
    static void steerBoat();
    static void castOff();
    // A button can be used when the boat is at rest and the button's frame has finished moving,
    // and the frame comes out once its lock has reached the end. Through boatButtonLocks, Forward
    // waits for lock 2 and Left for lock 0.
    static void updateBoatPedestal(bool atRest);
    // Sets usable outright on every update, so a value given to these zooms elsewhere doesn't
    // last. The portal's zoom also waits for PortalDoor to reach its end.
    static void offerLandings(bool atRest);

    static void tapTrianglePanel();
    static void updateTrianglePanel();
    static void drawTriangle();
    static void releasePoints(Elements buttons);

    static void takeLevers();
    static void placeLever(Element* base, Element* placed);
    static void updateHandlePanel();
    static void updateLevers();
    static bool followsSequence(Element* rotator, const Element* lever, const Stops& sequence, int& matched);
    static void updateThirdNote();

    static std::array<RatchetPanel, 3> ratchetPanels();
    static void resetRatchetPanels();
    static void dragRatchetHandles();
    static void tapRatchetPanels();
    static void updateRatchetPanels();

    static std::array<SymbolPanel, 3> symbolPanels();
    static void tapSymbolPanels();
    static void updateSymbolPanels();

    static void turnSelectedRotator(Element* button, const Element* handle, QuarterTurns& turns);
    static void updateRotatorPanels();
    static void openOuterDoor(Element* door, QuestName quest, QuestName otherQuest);

    // Not ready until init has assigned it and called its own init.
    static inline PortalEnding portal;
    // Filled in initState, where each number is the argument given to regularHotspots. fields
    // reads the sizes of hotspots6 and hotspots8, so it depends on that step.
    static inline Hotspots hotspots1, hotspots2, hotspots3, hotspots4, hotspots6, hotspots8;
    static inline int I3CurrentL, I3CurrentR;
    static inline std::array<int, 3> A1Current;
    static inline std::array<int, 4> A2Current, A3Current;
    static inline int A1CurrentHotspot, A2CurrentHotspot, A3CurrentHotspot;
    static inline QuarterTurns I4CurrentL, I4CurrentR;
    // Where each pivot was last sent. From Dock to Junction0, castOff raises boatTargetC from 0 to
    // 0.25 and bounds the pivot to that stretch, while sail returns at once for the other three,
    // whose 0.5 stays the same.
    static inline float boatTargetC, boatTargetC0, boatTargetC1, boatTargetC2;
};

} // namespace tolvane
