/*
 * Declares the pointers through which the code of level 193 reaches the objects of its scene. They
 * are static and inline, so the whole program shares one copy of each, and the header defines them
 * without help from a source file. They begin as null and keep their last value from one visit to
 * the next, so initLevel has to run before they are used. Level193 then drives the elements, while
 * the scene builder gets the bindings and places its objects under the same names.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 193, and their numbered families as lists.
class LevelBase193 : public LevelBase {
public:
    // These belong to the way into the chamber and to the ending. Circle is the pattern of orbits
    // on the chamber floor. zoomStars leads by way of viaStars to camStars, which becomes a
    // LookX360 camera once the button is pressed. cinemaExplosion is the cut-away view for the
    // last two seconds, Explosion stays invisible until the last one, and camThroughPortal is
    // handed to finishLevel. A name added to the list needs its own asterisk, or it becomes an
    // object instead of a pointer.
    static inline Element *cinemaDoor, *camThroughPortal, *viaStars, *Circle, *zoomStars, *zoomHalfway,
        *cinemaExplosion, *camStars, *Explosion;
    // StarCtrl is the one element here that Level193 moves: its current value is turned into the
    // scale of its game object, from 0.388 at value 0 to 97 at value 0.1. The numbered stars run
    // from 001 to 816, with four planets between 018 and 019 and PlanetEarth after the last.
    // Stars000 stands in the next declaration. The order of the names has no effect on the level,
    // so look a star up by its number, not by its place.
    static inline Element *StarCtrl, *Stars001, *Stars002, *Stars003, *Stars004, *Stars005, *Stars006, *Stars007,
        *Stars008, *Stars009, *Stars010, *Stars011, *Stars012, *Stars013, *Stars014, *Stars015, *Stars016, *Stars017,
        *Stars018, *Planet02, *Planet01, *Planet00, *PlanetTolvane, *Stars019, *Stars020, *Stars021, *Stars022,
        *Stars023, *Stars024, *Stars025, *Stars026, *Stars027, *Stars028, *Stars029, *Stars030, *Stars031, *Stars032,
        *Stars033, *Stars034, *Stars035, *Stars036, *Stars037, *Stars038, *Stars039, *Stars040, *Stars041, *Stars042,
        *Stars043, *Stars044, *Stars045, *Stars046, *Stars047, *Stars048, *Stars049, *Stars050, *Stars051, *Stars052,
        *Stars053, *Stars054, *Stars055, *Stars056, *Stars057, *Stars058, *Stars059, *Stars060, *Stars061, *Stars062,
        *Stars063, *Stars064, *Stars065, *Stars066, *Stars067, *Stars068, *Stars069, *Stars070, *Stars071, *Stars072,
        *Stars073, *Stars074, *Stars075, *Stars076, *Stars077, *Stars078, *Stars079, *Stars080, *Stars081, *Stars082,
        *Stars083, *Stars084, *Stars085, *Stars086, *Stars087, *Stars088, *Stars089, *Stars090, *Stars091, *Stars092,
        *Stars093, *Stars094, *Stars095, *Stars096, *Stars097, *Stars098, *Stars099, *Stars100, *Stars101, *Stars102,
        *Stars103, *Stars104, *Stars105, *Stars106, *Stars107, *Stars108, *Stars109, *Stars110, *Stars111, *Stars112,
        *Stars113, *Stars114, *Stars115, *Stars116, *Stars117, *Stars118, *Stars119, *Stars120, *Stars121, *Stars122,
        *Stars123, *Stars124, *Stars125, *Stars126, *Stars127, *Stars128, *Stars129, *Stars130, *Stars131, *Stars132,
        *Stars133, *Stars134, *Stars135, *Stars136, *Stars137, *Stars138, *Stars139, *Stars140, *Stars141, *Stars142,
        *Stars143, *Stars144, *Stars145, *Stars146, *Stars147, *Stars148, *Stars149, *Stars150, *Stars151, *Stars152,
        *Stars153, *Stars154, *Stars155, *Stars156, *Stars157, *Stars158, *Stars159, *Stars160, *Stars161, *Stars162,
        *Stars163, *Stars164, *Stars165, *Stars166, *Stars167, *Stars168, *Stars169, *Stars170, *Stars171, *Stars172,
        *Stars173, *Stars174, *Stars175, *Stars176, *Stars177, *Stars178, *Stars179, *Stars180, *Stars181, *Stars182,
        *Stars183, *Stars184, *Stars185, *Stars186, *Stars187, *Stars188, *Stars189, *Stars190, *Stars191, *Stars192,
        *Stars193, *Stars194, *Stars195, *Stars196, *Stars197, *Stars198, *Stars199, *Stars200, *Stars201, *Stars202,
        *Stars203, *Stars204, *Stars205, *Stars206, *Stars207, *Stars208, *Stars209, *Stars210, *Stars211, *Stars212,
        *Stars213, *Stars214, *Stars215, *Stars216, *Stars217, *Stars218, *Stars219, *Stars220, *Stars221, *Stars222,
        *Stars223, *Stars224, *Stars225, *Stars226, *Stars227, *Stars228, *Stars229, *Stars230, *Stars231, *Stars232,
        *Stars233, *Stars234, *Stars235, *Stars236, *Stars237, *Stars238, *Stars239, *Stars240, *Stars241, *Stars242,
        *Stars243, *Stars244, *Stars245, *Stars246, *Stars247, *Stars248, *Stars249, *Stars250, *Stars251, *Stars252,
        *Stars253, *Stars254, *Stars255, *Stars256, *Stars257, *Stars258, *Stars259, *Stars260, *Stars261, *Stars262,
        *Stars263, *Stars264, *Stars265, *Stars266, *Stars267, *Stars268, *Stars269, *Stars270, *Stars271, *Stars272,
        *Stars273, *Stars274, *Stars275, *Stars276, *Stars277, *Stars278, *Stars279, *Stars280, *Stars281, *Stars282,
        *Stars283, *Stars284, *Stars285, *Stars286, *Stars287, *Stars288, *Stars289, *Stars290, *Stars291, *Stars292,
        *Stars293, *Stars294, *Stars295, *Stars296, *Stars297, *Stars298, *Stars299, *Stars300, *Stars301, *Stars302,
        *Stars303, *Stars304, *Stars305, *Stars306, *Stars307, *Stars308, *Stars309, *Stars310, *Stars311, *Stars312,
        *Stars313, *Stars314, *Stars315, *Stars316, *Stars317, *Stars318, *Stars319, *Stars320, *Stars321, *Stars322,
        *Stars323, *Stars324, *Stars325, *Stars326, *Stars327, *Stars328, *Stars329, *Stars330, *Stars331, *Stars332,
        *Stars333, *Stars334, *Stars335, *Stars336, *Stars337, *Stars338, *Stars339, *Stars340, *Stars341, *Stars342,
        *Stars343, *Stars344, *Stars345, *Stars346, *Stars347, *Stars348, *Stars349, *Stars350, *Stars351, *Stars352,
        *Stars353, *Stars354, *Stars355, *Stars356, *Stars357, *Stars358, *Stars359, *Stars360, *Stars361, *Stars362,
        *Stars363, *Stars364, *Stars365, *Stars366, *Stars367, *Stars368, *Stars369, *Stars370, *Stars371, *Stars372,
        *Stars373, *Stars374, *Stars375, *Stars376, *Stars377, *Stars378, *Stars379, *Stars380, *Stars381, *Stars382,
        *Stars383, *Stars384, *Stars385, *Stars386, *Stars387, *Stars388, *Stars389, *Stars390, *Stars391, *Stars392,
        *Stars393, *Stars394, *Stars395, *Stars396, *Stars397, *Stars398, *Stars399, *Stars400, *Stars401, *Stars402,
        *Stars403, *Stars404, *Stars405, *Stars406, *Stars407, *Stars408, *Stars409, *Stars410, *Stars411, *Stars412,
        *Stars413, *Stars414, *Stars415, *Stars416, *Stars417, *Stars418, *Stars419, *Stars420, *Stars421, *Stars422,
        *Stars423, *Stars424, *Stars425, *Stars426, *Stars427, *Stars428, *Stars429, *Stars430, *Stars431, *Stars432,
        *Stars433, *Stars434, *Stars435, *Stars436, *Stars437, *Stars438, *Stars439, *Stars440, *Stars441, *Stars442,
        *Stars443, *Stars444, *Stars445, *Stars446, *Stars447, *Stars448, *Stars449, *Stars450, *Stars451, *Stars452,
        *Stars453, *Stars454, *Stars455, *Stars456, *Stars457, *Stars458, *Stars459, *Stars460, *Stars461, *Stars462,
        *Stars463, *Stars464, *Stars465, *Stars466, *Stars467, *Stars468, *Stars469, *Stars470, *Stars471, *Stars472,
        *Stars473, *Stars474, *Stars475, *Stars476, *Stars477, *Stars478, *Stars479, *Stars480, *Stars481, *Stars482,
        *Stars483, *Stars484, *Stars485, *Stars486, *Stars487, *Stars488, *Stars489, *Stars490, *Stars491, *Stars492,
        *Stars493, *Stars494, *Stars495, *Stars496, *Stars497, *Stars498, *Stars499, *Stars500, *Stars501, *Stars502,
        *Stars503, *Stars504, *Stars505, *Stars506, *Stars507, *Stars508, *Stars509, *Stars510, *Stars511, *Stars512,
        *Stars513, *Stars514, *Stars515, *Stars516, *Stars517, *Stars518, *Stars519, *Stars520, *Stars521, *Stars522,
        *Stars523, *Stars524, *Stars525, *Stars526, *Stars527, *Stars528, *Stars529, *Stars530, *Stars531, *Stars532,
        *Stars533, *Stars534, *Stars535, *Stars536, *Stars537, *Stars538, *Stars539, *Stars540, *Stars541, *Stars542,
        *Stars543, *Stars544, *Stars545, *Stars546, *Stars547, *Stars548, *Stars549, *Stars550, *Stars551, *Stars552,
        *Stars553, *Stars554, *Stars555, *Stars556, *Stars557, *Stars558, *Stars559, *Stars560, *Stars561, *Stars562,
        *Stars563, *Stars564, *Stars565, *Stars566, *Stars567, *Stars568, *Stars569, *Stars570, *Stars571, *Stars572,
        *Stars573, *Stars574, *Stars575, *Stars576, *Stars577, *Stars578, *Stars579, *Stars580, *Stars581, *Stars582,
        *Stars583, *Stars584, *Stars585, *Stars586, *Stars587, *Stars588, *Stars589, *Stars590, *Stars591, *Stars592,
        *Stars593, *Stars594, *Stars595, *Stars596, *Stars597, *Stars598, *Stars599, *Stars600, *Stars601, *Stars602,
        *Stars603, *Stars604, *Stars605, *Stars606, *Stars607, *Stars608, *Stars609, *Stars610, *Stars611, *Stars612,
        *Stars613, *Stars614, *Stars615, *Stars616, *Stars617, *Stars618, *Stars619, *Stars620, *Stars621, *Stars622,
        *Stars623, *Stars624, *Stars625, *Stars626, *Stars627, *Stars628, *Stars629, *Stars630, *Stars631, *Stars632,
        *Stars633, *Stars634, *Stars635, *Stars636, *Stars637, *Stars638, *Stars639, *Stars640, *Stars641, *Stars642,
        *Stars643, *Stars644, *Stars645, *Stars646, *Stars647, *Stars648, *Stars649, *Stars650, *Stars651, *Stars652,
        *Stars653, *Stars654, *Stars655, *Stars656, *Stars657, *Stars658, *Stars659, *Stars660, *Stars661, *Stars662,
        *Stars663, *Stars664, *Stars665, *Stars666, *Stars667, *Stars668, *Stars669, *Stars670, *Stars671, *Stars672,
        *Stars673, *Stars674, *Stars675, *Stars676, *Stars677, *Stars678, *Stars679, *Stars680, *Stars681, *Stars682,
        *Stars683, *Stars684, *Stars685, *Stars686, *Stars687, *Stars688, *Stars689, *Stars690, *Stars691, *Stars692,
        *Stars693, *Stars694, *Stars695, *Stars696, *Stars697, *Stars698, *Stars699, *Stars700, *Stars701, *Stars702,
        *Stars703, *Stars704, *Stars705, *Stars706, *Stars707, *Stars708, *Stars709, *Stars710, *Stars711, *Stars712,
        *Stars713, *Stars714, *Stars715, *Stars716, *Stars717, *Stars718, *Stars719, *Stars720, *Stars721, *Stars722,
        *Stars723, *Stars724, *Stars725, *Stars726, *Stars727, *Stars728, *Stars729, *Stars730, *Stars731, *Stars732,
        *Stars733, *Stars734, *Stars735, *Stars736, *Stars737, *Stars738, *Stars739, *Stars740, *Stars741, *Stars742,
        *Stars743, *Stars744, *Stars745, *Stars746, *Stars747, *Stars748, *Stars749, *Stars750, *Stars751, *Stars752,
        *Stars753, *Stars754, *Stars755, *Stars756, *Stars757, *Stars758, *Stars759, *Stars760, *Stars761, *Stars762,
        *Stars763, *Stars764, *Stars765, *Stars766, *Stars767, *Stars768, *Stars769, *Stars770, *Stars771, *Stars772,
        *Stars773, *Stars774, *Stars775, *Stars776, *Stars777, *Stars778, *Stars779, *Stars780, *Stars781, *Stars782,
        *Stars783, *Stars784, *Stars785, *Stars786, *Stars787, *Stars788, *Stars789, *Stars790, *Stars791, *Stars792,
        *Stars793, *Stars794, *Stars795, *Stars796, *Stars797, *Stars798, *Stars799, *Stars800, *Stars801, *Stars802,
        *Stars803, *Stars804, *Stars805, *Stars806, *Stars807, *Stars808, *Stars809, *Stars810, *Stars811, *Stars812,
        *Stars813, *Stars814, *Stars815, *Stars816, *PlanetEarth;
    // Several of these names say little about what they hold. Cube is the whole floor of the hall,
    // interiorRoomTall its ribs and vault, and DoorFooter the floor and the shaft of the chamber.
    // Door2 is the chamber's round wall, placed inside DoorFooter, and glides down into that
    // shaft; the ending stamps it as it starts. Button0 sits in BFrame0, and that on
    // pedestalTall0, so their places are given relative to the pedestal. Stars000 is the star that
    // hangs in the hall.
    static inline Element *Stars000, *camHalfway, *Cube, *DoorFooter, *Door2, *camMain, *interiorRoomTall,
        *pedestalTall0, *BFrame0, *Button0;

    // The lists hold copies of the pointers, so they have to be filled after the elements are
    // registered; filled earlier, they would hold nulls. Some families have a single member, such
    // as Button0 and BFrame0. A number in a name need not be an index into its list: Door2 is the
    // only numbered door declared here.
    static inline ElementList PlanetList, BFrameList, ButtonList, DoorList, StarsList, pedestalTallList;

    // Pairs names with the addresses of the pointers above, and is handed to Scene when the level
    // is built. A pointer added to this class needs an entry there too, or it stays null.
    static const Bindings bindings;

    // Comes first in Level193::init, because the next call already uses camMain, and the ones
    // after it use Button0 and Explosion.
    static void initLevel();
};

} // namespace tolvane
