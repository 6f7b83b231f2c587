#include "tools/synth/Music.h"

#include <string_view>

namespace tolvane::synth {
namespace {

/// The gains of a struck note's first harmonics, how long it rings and how softly it begins.
struct Instrument {
    std::array<float, 4> harmonics;
    float ringSeconds;
    float attack;
};

constexpr Instrument Felt{{1, 0.3f, 0.1f, 0.03f}, 4.5f, 0.012f};
constexpr Instrument Harp{{1, 0.45f, 0.22f, 0.1f}, 3, 0.005f};
constexpr Instrument Celesta{{1, 0.06f, 0, 0.12f}, 3.5f, 0.004f};
constexpr Instrument Bowl{{1, 0.04f, 0.12f, 0}, 7, 0.15f};
/// Struck tongues of metal over a gourd: bright, short and dry, the valley's own.
constexpr Instrument Thumb{{1, 0.02f, 0.3f, 0.18f}, 1.6f, 0.003f};
/// Hollow logs struck with a soft beater: round and damp, and gone quickly, the drowned forest's own.
constexpr Instrument Log{{1, 0.5f, 0.04f, 0.15f}, 1.3f, 0.006f};
/// Thin bells of bronze rung in the cold: high and glassy, ringing long over the ice, the northern coast's own.
constexpr Instrument Frost{{1, 0, 0.28f, 0.34f}, 5, 0.01f};
/// A long string plucked near its bridge: a sharp edge that softens into a hollow, wavering ring, the islands' own.
constexpr Instrument Zither{{1, 0.12f, 0.42f, 0.06f}, 2.6f, 0.002f};
/// A drum of hammered steel: a round, bright bell with a bloom in its second harmonic, ringing short in the sun, the
/// lagoon's own.
constexpr Instrument SteelPan{{1, 0.55f, 0.08f, 0.22f}, 1.9f, 0.004f};

/// The chords of D major, by the step of the scale on which they stand.
enum Chord { D = 0, Em = 1, Fsm = 2, G = 3, A = 4, Bm = 5 };

constexpr int BeatsPerBar = 8;

/// All tracks keep to one key, so that any two can be crossfaded and every chime fits.
struct Score {
    std::array<Chord, 8> chords;
    float beatSeconds;
    const Instrument& melody;
    const Instrument& accompaniment;
    /// The note of the chord that the accompaniment plays on each beat, or a rest.
    std::string_view figure;
};

constexpr Score scores[] = {
    {{D, G, Bm, A, D, G, A, D}, 1.1f, Celesta, Harp, "0123.21."},
    {{D, Bm, G, D, Em, G, A, D}, 1.2f, Felt, Felt, "0.2.1.2."},
    {{Bm, G, D, A, Bm, Em, G, Bm}, 1.3f, Bowl, Harp, "0..2..1."},
    {{G, D, G, A, Bm, G, Em, G}, 1.05f, Celesta, Felt, "012.3.2."},
    {{Em, G, D, A, Em, Bm, A, Em}, 1.25f, Harp, Bowl, "0...2..."},
    {{Bm, Fsm, G, D, Em, Bm, G, Bm}, 1.15f, Celesta, Bowl, "0..1..3."},
    {{A, G, D, A, Em, G, D, A}, 1.1f, Felt, Harp, "02.13.2."},
    {{D, A, Bm, Fsm, G, D, G, D}, 1.2f, Bowl, Celesta, "0.1.2.3."},
    {{G, A, Bm, D, G, Em, A, D}, 1, Harp, Felt, "0213.12."},
    {{Bm, A, G, D, Em, G, A, Bm}, 1.35f, Felt, Bowl, "0....2.."},
    // The first episode: a plucked figure that keeps walking over a long drone, on the minor chords.
    {{Bm, A, Bm, G, Em, A, Em, Bm}, 1, Thumb, Thumb, "0102010."},
    // The first episode's second track: the same tongues, slower and further apart, over a bowl that rings in a gorge.
    {{Em, Bm, G, A, Em, G, Bm, Em}, 1.2f, Thumb, Bowl, "0.2..1.."},
    // The first episode's third track: the same tongues, calling in rounds and held notes over a bowl, as at dusk.
    {{Em, Bm, G, A, Em, Bm, A, Bm}, 1.15f, Thumb, Bowl, "0.1..0.."},
    // The first episode's fourth track: the same struck tongues, slower, over a bowl that hums like a great ring.
    {{Em, Bm, G, A, Em, G, Bm, Em}, 1.25f, Thumb, Bowl, "0.1.2.1."},
    // The first episode's fifth track: the same plucked tongues, slower, over bowls that ring on like still water.
    {{Em, Bm, G, A, Em, G, A, Em}, 1.2f, Thumb, Bowl, "0..2.1.."},
    // The first episode's sixth track: a harp that climbs in steps over the valley's plucked tongues, like the drums of
    // the quarry turning one after another.
    {{Bm, G, Em, A, Bm, D, A, Bm}, 0.95f, Harp, Thumb, "01.21.3."},
    // The first episode's seventh track: the tongues drop one by one, like water into the cistern, over the bowl.
    {{Bm, G, Em, A, Bm, Em, G, A}, 1.25f, Thumb, Bowl, "0..1.2.."},
    // The first episode's eighth track: the same tongues counting out beats like weights laid on a pan, slower, over
    // felt.
    {{Em, Bm, A, Bm, G, Em, A, Em}, 1.15f, Thumb, Felt, "0.1.0.2."},
    // The twin keeps under cloud: felt that leaps two notes and then one, like the knights on their boards, over a bowl
    // that hums low in the gorge.
    {{Bm, Em, G, Bm, A, Em, G, Bm}, 1.3f, Felt, Bowl, "0.2..1.."},
    // The first episode's night: a celesta that glints like lamps under the stars, slowest of all, over a few plucked
    // tongues that swing to and fro.
    {{Bm, G, Em, Bm, G, D, A, Bm}, 1.4f, Celesta, Thumb, "0...1.0."},
    // The meadow hamlet's track: a harp that rises on the major chords, bright and unhurried, over the valley's
    // tongues, as on a clear cool morning in the grass.
    {{D, G, A, D, Bm, G, A, D}, 1.05f, Harp, Thumb, "0.12.1.."},
    // The first episode's track of the red cliff at noon: the tongues tap out an even, dry pulse like a pump's
    // strokes, over a harp that climbs like the lift up the rock.
    {{Bm, Em, A, D, G, Em, A, Bm}, 1.05f, Thumb, Harp, "0.2.1.3."},
    // The first episode's track of the mill stairs: a harp that falls in steady sixths like rotors turning, over the
    // bowl, warm and unhurried as a late afternoon.
    {{G, D, Em, Bm, G, A, D, G}, 1.1f, Harp, Bowl, "0.1.2.1."},
    // The salt pass at dawn: a celesta high and sparse over the valley's tongues, like tiles clicking home in the cold.
    {{Bm, G, D, A, Em, G, A, Bm}, 1.3f, Celesta, Thumb, "0..1..2."},
    // The storm temple on the lake: a bowl that rolls like far thunder under tongues that fall in short bursts, as rain
    // does on wet stone, and then wait.
    {{Bm, Fsm, G, Em, Bm, A, Fsm, Bm}, 1.4f, Thumb, Bowl, "00.1...2"},
    // The salt mine's hidden workshop: a bowl that hangs on in the cold halls, and a celesta that drips slowly from the
    // veins of the ceiling.
    {{Em, Bm, Em, G, A, Bm, G, Em}, 1.35f, Celesta, Bowl, "0..2...1"},
    // The hall under the mountain: the valley's tongues, slow and sparse, echoing over a bowl in the dark, and at the
    // end a lift to the major as daylight shows through the portal.
    {{Bm, Em, Bm, G, Em, A, Bm, D}, 1.4f, Thumb, Bowl, "0...1..."},
    // The mist gate of the drowned forest: hollow logs that knock slowly, like drops falling from leaves into a still
    // pool, over a bowl that hangs in the humid air.
    {{Em, G, Bm, A, Em, D, A, Em}, 1.3f, Log, Bowl, "0..1.2.."},
    // The sunken garden below the fall: a harp that spills down the major chords like spray off the rocks, over a bowl
    // that rings on in the pool, warm and green.
    {{D, G, Bm, A, D, Em, G, D}, 1.15f, Harp, Bowl, "0321.2.."},
    // The mill weir on the second day: the hollow logs turn round and round like the great wheel under its fall, over
    // a harp that runs down the weir's steps in sheets.
    {{Em, Bm, G, D, Em, A, G, Em}, 1.15f, Log, Harp, "0121.21."},
    // The lagoon terraces: hollow logs that climb a step at a time, like stairs coming out of a temple's wall, over a
    // harp that turns round and round on the water like the carved stone discs.
    {{Bm, G, Em, A, Bm, D, G, Bm}, 1.2f, Log, Harp, "01.2.1.."},
    // The beam shrine on its black pool: a celesta that draws thin, high lines like the red beams across the mist,
    // crossing and meeting, over a bowl that hangs on the still water.
    {{Em, Bm, Em, A, G, Bm, A, Em}, 1.3f, Celesta, Bowl, "0.2.0..1"},
    // The sunken temple: logs knocking in pairs like pumps drawing water from the flooded rooms, over felt that hangs
    // low and warm in the halls, where a ring of light turns slowly.
    {{Bm, G, Em, A, Bm, Em, D, Bm}, 1.35f, Log, Felt, "00..1.2."},
    // The twin temples: two voices that answer each other across a gorge, a harp on one rim and hollow logs on the
    // other, over the steady rush of the falls between them.
    {{Bm, G, Em, Bm, D, A, G, Bm}, 1.2f, Harp, Log, "0.1.0..2"},
    // The canopy tower: hollow logs that climb a rung at a time and rest, like a walker on a long ladder, over a harp
    // that rises and sinks again like stones on their wheel.
    {{Bm, D, G, A, Em, G, A, Bm}, 1.2f, Log, Harp, "0123..1."},
    // The frozen inlet of the northern coast: thin bells that ring out slowly and far apart over the ice, like blocks
    // that knock together in a thaw, over a bowl that hums as low as the wind along the snowfields.
    {{Bm, G, D, A, Em, Bm, G, Bm}, 1.45f, Frost, Bowl, "0...2..1"},
    // The gorge of the falls: a harp that pours down in a rush and then runs on slow, like water let into a dry
    // channel, over hollow logs that knock as they swing into line.
    {{Em, G, Bm, D, Em, Fsm, G, Em}, 1.25f, Harp, Log, "3210..1."},
    // The pyramid temple over the canopy: logs that step up and round like its storeys turning on their columns, over
    // a bowl that hums low and heavy as the great stones grind, slow and patient, at the end of the first stretch.
    {{Em, A, Bm, G, Em, D, A, Bm}, 1.3f, Log, Bowl, "0.1.2.3."},
    // The carousel tower: hollow logs that step round four notes and come back to where they began, like the carved
    // pieces at the tower's windows, over a bowl that goes down the chords slowly, a stone leaning on the next.
    {{Em, A, Bm, G, Em, D, A, Em}, 1.25f, Log, Bowl, "0123.0.."},
    // The ravine towers: a thumb piano that climbs in long steps and falls back, like decks swinging up out of a
    // gorge and a stair wound round a tower, over a bowl that rings on far below in the deep water.
    {{Em, A, G, Bm, Em, G, D, Em}, 1.3f, Thumb, Bowl, "0.1.2..0"},
    // The frozen fall: bells that climb slowly, a note at a time, like stone hauled up the cliff on a creaking rope,
    // over a bowl that pulls twice at each hold, as a hauler takes the strain.
    {{Em, Bm, G, D, Em, A, Bm, Em}, 1.5f, Frost, Bowl, "0.0.1..2"},
    // The pillar temples by the river: a celesta that climbs and settles a step at a time, like pillars rising out of
    // the field into a stair, over hollow logs that knock like keys turned home in a row of slots.
    {{Em, G, Bm, A, Em, D, A, Em}, 1.25f, Celesta, Log, "0.1.2..1"},
    // The weighing house on the frozen harbour: bells that tip to a neighbouring note and back, like a copper beam
    // settling on its post, over a harp that rolls down the chord and rests, as a key rolls to the end of its groove.
    {{Bm, Em, G, A, Bm, D, Em, Bm}, 1.4f, Frost, Harp, "2.10..1."},
    // The glacier stair: bells that wind up three notes and come round again, like a stair turning about its spindle
    // from stop to stop, over a harp that drips slow and clear as meltwater in a blue cave.
    {{Bm, Em, G, D, Bm, A, G, Bm}, 1.4f, Frost, Harp, "012.0..2"},
    // The whalers' bay: bells that ring out in pairs and answer, like studs joined by a line of light, over felt that
    // swells and sinks slow and deep, as a whale's song carries under the ice.
    {{Em, G, D, Bm, Em, A, Bm, Em}, 1.45f, Frost, Felt, "0.2..1.0"},
    // The walled garden: a thumb piano that sets one note down beside another and a third on top, like cubes laid in
    // their grid, over a harp that turns a quarter and waits, as the stones on the serpents' faces do.
    {{Bm, G, D, Em, Bm, A, G, Bm}, 1.35f, Thumb, Harp, "01.2..1."},
    // The river temple in its gorge: a harp that trickles down and stops short, like water turned back into a dry
    // race, over hollow logs that knock round and round as the paddles of a great wheel.
    {{Bm, Em, A, D, Bm, G, A, Bm}, 1.3f, Harp, Log, "21.0.12."},
    // The cliff labyrinth: bells that run on up the chord and stop dead, like a stone sliding through a maze until a
    // wall stops it, and then set off again another way, over a bowl that hums low as the sea under its ice.
    {{Em, Bm, A, G, Em, D, G, Em}, 1.35f, Frost, Bowl, "0123...1"},
    // The stone circles in the deep forest: hollow logs that go round three notes and come back a step on, like rings
    // turning about their hub, over a bowl that hums as low and slow as a clock's hand over the stones.
    {{Em, Bm, G, A, Em, D, Bm, Em}, 1.35f, Log, Bowl, "012.120."},
    // The quarry in the cliff: hollow logs that knock on and on like the teeth of a stone gear still turning in its
    // wall, over a felt that steps up and down a chord as the pillars rise and sink in the flooded pit.
    {{Em, Bm, A, G, Em, D, Bm, Em}, 1.2f, Log, Felt, "0.2.0.21"},
    // The mountain path over the coast: bells that step down and hold, like a climber going down a frozen wall from
    // one pick to the next, over a harp that settles a note at a time, as sticks settle on the notches of their frames.
    {{Bm, G, A, Em, Bm, D, A, Bm}, 1.4f, Frost, Harp, "3.2.1..0"},
    // The signal station on its headland: bells that flash out in short groups and then keep dark, like a beacon's
    // code sent over the ice, over a harp that turns back and forth as the turners do on their slate boards.
    {{Bm, D, A, Em, Bm, G, A, Bm}, 1.3f, Frost, Harp, "00.1..2."},
    // The thaw gorge: bells that fall a note at a time and then hold, like meltwater dropping from a sluice until the
    // cold beam stops it as ice, over a harp that runs back up as the fall thaws and pours again.
    {{Bm, G, Em, A, Bm, D, Em, Bm}, 1.4f, Frost, Harp, "3.21..0."},
    // The lamp temple in the forest: a celesta that lights one note after the next up the chord and back along it,
    // like lamps lit in one stroke of the finger, over hollow logs that knock slowly as the flights of stairs settle.
    {{Em, G, Bm, D, Em, A, G, Em}, 1.3f, Celesta, Log, "0.123.2."},
    // The serpent temple over the pool: a thumb piano that creeps up one step at a time and turns aside, like a stone
    // snake crawling its board a cell a push, over a bowl that hums round and round as the pool's wheels turn.
    {{Bm, Em, G, A, Bm, D, Em, Bm}, 1.3f, Thumb, Bowl, "0123.21."},
    // The sunken lake: a harp that pulls two notes and drifts, like a small boat poled from stake to stake across
    // still water, over a bowl that hums low and wide as the lake over the drowned temples.
    {{Bm, D, G, A, Bm, Em, A, Bm}, 1.45f, Harp, Bowl, "0.1..2.."},
    // The lift well in the forest: a celesta that climbs a step at a time and settles back, like a car riding up its
    // shaft from landing to landing, over a bowl that hums as deep and still as the flood at the well's foot.
    {{Em, G, Bm, A, Em, D, G, Em}, 1.3f, Celesta, Bowl, "0.1.2.1."},
    // The slate mine in the cliff's foot: bells that run on at an even pace and halt, like a cart on copper rails
    // stopping at its docks, over hollow logs that knock in pairs as its wheels do over the joints of the rails.
    {{Em, G, A, Bm, Em, D, G, Em}, 1.3f, Frost, Log, "0.0.1.0."},
    // The hall of seven doors: bells that step round a ring of notes and come back to the first, like a walk from
    // door to door of a round hall, over a harp that holds one long chord as a beam holds still across the hall.
    {{Bm, Em, A, D, Bm, G, A, Bm}, 1.35f, Frost, Harp, "0.2.1.3."},
    // The bay under the three temples: bells that step a square at a time and knock back, like the shapes that the
    // boards' buttons push along their lines, over a harp that rises in threes as the ways of ice come up the bay.
    {{Bm, D, A, G, Bm, Em, A, Bm}, 1.2f, Frost, Harp, "012.0.1."},
    // The icebound ship: bells that rise and fall in long strokes, like oars pulling a boat up a lead of black water,
    // over a bowl that hums low and long as a hull that the ice has held for longer than anyone remembers.
    {{Bm, G, D, A, Bm, Em, G, Bm}, 1.5f, Frost, Bowl, "0.2.0..1"},
    // The beam crag: bells that run along the chord a note a ring and stop short where a ring stands closed, then go
    // on through, like a beam carried to its cup, over hollow logs that knock in a row as charges are shoved along.
    {{Em, Bm, D, A, Em, G, A, Em}, 1.35f, Frost, Log, "01.23..0"},
    // The bell road up the frozen fall: bells that strike in twos and answer each other, like a peal rung on two
    // keys, over a bowl that hums long and low as the great bell does after its stroke.
    {{D, Bm, G, A, D, Em, A, D}, 1.35f, Frost, Bowl, "00.1.0.."},
    // The snow stronghold: bells that ring in a square, a note for each button of a row, and fall a step as a lift
    // goes down its shaft, over a felt that knocks twice and waits, as bricks are turned and slid into their cells.
    {{Bm, Em, G, D, Bm, A, Em, Bm}, 1.35f, Frost, Felt, "0.20.1.."},
    // The forest's hidden glade: a harp that lets its notes fall slowly and far apart, like paper lanterns set afloat
    // one at a time, over a bowl that hums as still as the pool round the grave's island.
    {{Em, Bm, G, D, Em, A, Bm, Em}, 1.5f, Harp, Bowl, "0...2..."},
    // The pilots' hamlet under the sea cliffs: bells that ring out one at a time and light up in rings, like lamps
    // on a board counting the studs pressed round them, over a harp that climbs a step at a time as a lift up a cliff.
    {{D, A, Bm, G, D, Em, A, D}, 1.3f, Frost, Harp, "0.1.2.10"},
    // The coast's hidden launch site: bells that climb the chord a step at a time and hang there, like a copper ship
    // lifting off the snow into the dark, over a bowl that hums as low and even as its engines under the cabin floor.
    {{Em, G, D, A, Em, Bm, G, Em}, 1.45f, Frost, Bowl, "0123...."},
    // The fjord's head: bells that fall a step at a time and settle, like blocks of ice breaking under marked copper
    // that drops cell by cell into place, over a bowl that hums long and low as the bell that opens the last door.
    {{Em, Fsm, G, D, Em, A, Bm, Em}, 1.4f, Frost, Bowl, "2.1.0..0"},
    // The observatory on its skerry: bells that climb slowly and hang high, like a telescope raised to a sign far
    // out on the sound, over a harp that turns round the chord in sixths as the sundial's rings go round.
    {{D, A, Bm, G, D, Em, A, D}, 1.45f, Frost, Harp, "0..2.1.."},
    // The mirror terraces: bells that leap up a step and turn back at a right angle, like a beam thrown from mirror
    // to mirror across a board, over a harp that rings on one long chord as the lasers stand lit across the hollow.
    {{Bm, A, Em, G, Bm, D, A, Bm}, 1.3f, Frost, Harp, "03.1.2.0"},
    // The maple isle, the first of the temple islands: a plucked string that lets a note fall and then another, like
    // leaves coming down one by one on still water, over a bowl that hums as a temple bell does across the lake.
    {{Em, G, A, Bm, Em, D, G, Em}, 1.4f, Zither, Bowl, "0..1.2.."},
    // The ferry cove, the first isle of the lagoon: steel drums that skip up the major chords and back in the noon
    // heat, like a ferry rocking at its quay, over a harp that lilts in threes as the water slaps the planks.
    {{D, G, A, D, Bm, G, A, D}, 0.9f, SteelPan, Harp, "0.21.02."},
};

/// A step of the major scale in semitones; seven steps make an octave.
int major(int step) {
    constexpr int scale[] = {0, 2, 4, 5, 7, 9, 11};
    return 12 * (step / 7) + scale[step % 7];
}

/// The root, third and fifth, then the same an octave up.
int chordNote(Chord chord, int index) {
    return major(chord + 2 * (index % 3)) + 12 * (index / 3);
}

/// The same note in the octave that begins at `lowest`, which keeps the voices close from chord to chord.
int inOctave(int semitones, int lowest) {
    return lowest + ((semitones - lowest) % 12 + 12) % 12;
}

/// A note a semitone from one of the chord's would grate.
bool clashes(int semitones, Chord chord) {
    for (int index = 0; index < 3; ++index) {
        const int distance = inOctave(semitones - chordNote(chord, index), 0);
        if (distance == 1 || distance == 11) return true;
    }
    return false;
}

class Performance {
public:
    Performance(const Score& score, std::uint64_t seed) : score(score), random(seed) {}

    std::array<Tape, 2> play() {
        const std::array<Phrase, 2> phrases{inventPhrase(), inventPhrase()};
        const int bars = int(score.chords.size());
        for (int bar = 0; bar < bars; ++bar) {
            const Chord chord = score.chords[bar];
            const float start = float(bar * BeatsPerBar) * score.beatSeconds;
            holdChord(chord, start);
            accompany(chord, start);
            // The tune leaves the first and the last bar to the crossfades, and answers itself a step higher.
            if (bar > 0 && bar < bars - 1) sing(phrases[bar % 2], bar / 2 % 2, chord, start);
        }
        channels[0].reverberate(4, 0.7f, 2.1f);
        channels[1].reverberate(4, 0.7f, 2.37f);
        return std::move(channels);
    }

private:
    struct Note {
        float beat;
        int step;
    };
    using Phrase = std::vector<Note>;

    Phrase inventPhrase() {
        constexpr float lengths[] = {0.5f, 1, 1, 1.5f, 2};
        constexpr int moves[] = {-2, -1, -1, 1, 1, 2};
        constexpr int LowestStep = 3, HighestStep = 9;
        Phrase phrase;
        int step = 5 + random.below(3);
        for (float beat = float(random.below(2)); beat < BeatsPerBar - 2;) {
            phrase.push_back({beat, step});
            beat += lengths[random.below(std::size(lengths))];
            const int move = moves[random.below(std::size(moves))];
            step += step + move < LowestStep || step + move > HighestStep ? -move : move;
        }
        return phrase;
    }

    void holdChord(Chord chord, float start) {
        constexpr float Detuning = 0.03f;
        const float seconds = 1.4f * BeatsPerBar * score.beatSeconds;
        float detuning = Detuning;
        for (Tape& channel : channels) {
            channel.tone({start, seconds, 0.14f, 0.3f}, note(float(inOctave(chordNote(chord, 0), -22))), 0.3f);
            for (int index = 0; index < 3; ++index) {
                const float semitones = float(inOctave(chordNote(chord, index), -8));
                channel.tone({start, seconds, 0.08f, 0.35f}, note(semitones + detuning), 0.25f);
            }
            detuning = -detuning;
        }
    }

    void accompany(Chord chord, float start) {
        const int shift = inOctave(chordNote(chord, 0), -10) - chordNote(chord, 0);
        for (int beat = 0; beat < BeatsPerBar; ++beat) {
            if (score.figure[beat] == '.') continue;
            const int index = score.figure[beat] - '0';
            strike(score.accompaniment, start + float(beat) * score.beatSeconds, chordNote(chord, index) + shift, 0.22f,
                   0.25f + 0.15f * float(index));
        }
    }

    void sing(const Phrase& phrase, int lift, Chord chord, float start) {
        for (const Note& sung : phrase) {
            int step = sung.step + lift;
            while (clashes(pentatonic(step), chord)) --step;
            const float pan = random.range(0.4f, 0.6f);
            strike(score.melody, start + sung.beat * score.beatSeconds, pentatonic(step), 0.36f, pan);
        }
    }

    /// `pan` runs from 0 on the left to 1 on the right.
    void strike(const Instrument& instrument, float time, int semitones, float gain, float pan) {
        time += random.range(0, 0.03f);
        gain *= random.range(0.75f, 1);
        float harmonic = 0;
        for (float strength : instrument.harmonics) {
            ++harmonic;
            if (strength == 0) continue;
            const float seconds = instrument.ringSeconds / harmonic;
            const float frequency = note(float(semitones)) * harmonic;
            channels[0].ring(time, seconds, frequency, gain * strength * std::sqrt(1 - pan), instrument.attack);
            channels[1].ring(time, seconds, frequency, gain * strength * std::sqrt(pan), instrument.attack);
        }
    }

    const Score& score;
    Random random;
    std::array<Tape, 2> channels{Tape(0), Tape(0)};
};

} // namespace

std::array<Tape, 2> composeTrack(std::size_t track) {
    return Performance(scores[track % std::size(scores)], track + 1).play();
}

} // namespace tolvane::synth
