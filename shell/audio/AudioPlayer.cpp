/*
 * Plays effects on a pool of ten 2D sources or on a source added to a scene object, and hands
 * lists of music to a `Jukebox` with two sources of its own. The state is held at file level: the
 * object that carries these sources, the jukebox and the list of fading sounds. `init` has to come
 * first, since without it the pool holds only nulls and music is ignored. A play writes its volume
 * back into the `Sound`; a later stop queues that with the source, and `update` turns the queue
 * into fades frame by frame.
 */
#include "shell/audio/AudioPlayer.h"

#include "engine/audio/AudioMixer.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "shell/audio/Jukebox.h"
#include "shell/menu/Menu.h"
#include "shell/save/PlayerSave.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr std::string_view MusicVolume = "MusicVolume";
constexpr std::string_view SfxVolume = "SfxVolume";

/// A sound that is fading out. It is known by its source, as the `Sound` itself may be gone.
struct StoppingSound {
    Ref<AudioSource> source;
    // The fade scales this rather than the source's current volume, so each step depends on the
    // time alone and not on the frame rate.
    float playedVolume;
    float stopTimestamp;
};

AudioMixer masterMixer{{AudioPlayer::GROUP_SFX, SfxVolume}, {AudioPlayer::GROUP_MUSIC, MusicVolume}};
/// Holds the pool and the music's sources. Null before `init`.
Ref<SceneObject> playerObject;
std::array<Ref<AudioSource>, 10> sources2D;
std::optional<Jukebox> jukebox;
std::vector<StoppingSound> stoppingSounds;
/// The player's own, so that what is heard never changes a puzzle's random numbers.
Random dice;

AudioSource& addSource(SceneObject& object, std::string_view group) {
    AudioSource& source = object.add<AudioSource>();
    AudioPlayer::assignSourceToGroup(source, group);
    return source;
}

// Works on the mixer and leaves the sources running, so music that is turned off and on again
// comes back further along.
void switchGroup(std::string_view volume, bool enabled) {
    masterMixer.setVolume(volume, enabled ? AudioMixer::FullDecibels : AudioMixer::SilentDecibels);
}

auto findStopping(const AudioSource* source) {
    return std::ranges::find_if(stoppingSounds, [&](const StoppingSound& sound) { return sound.source == source; });
}

/// True when the fade is over.
bool fadeOut(const StoppingSound& sound) {
    // The scene object may have gone during the fade; there is nothing left to turn down, and the
    // entry can go.
    if (!sound.source) return true;
    // A sound played at 0.8 and stopped at 5 s has 0.075 s left at 5.025 s, which gives 0.8 *
    // 0.075 / 0.1 = 0.6.
    const float left = sound.stopTimestamp + AudioPlayer::DEFAULT_SOUND_STOP_TIME - Time::now();
    if (left > 0)
        sound.source->volume = sound.playedVolume * left / AudioPlayer::DEFAULT_SOUND_STOP_TIME;
    else
        sound.source->stop();
    return left <= 0;
}

bool hasVariants(const Sound& sound) {
    return sound.loaded && !sound.loaded->empty();
}

} // namespace

// The lists hold the addresses of the `AudioLib` entries and not their contents, so they can be
// built before the entries are filled.
const std::array<Soundtrack, 1> AudioPlayer::menuSoundtracks{{{&AudioLib::menuSoundtrack1}}};
const std::array<Soundtrack, 9> AudioPlayer::gameSoundtracks{{
    {&AudioLib::gameSoundtrack1},
    {&AudioLib::gameSoundtrack2},
    {&AudioLib::gameSoundtrack3},
    {&AudioLib::gameSoundtrack4},
    {&AudioLib::gameSoundtrack5},
    {&AudioLib::gameSoundtrack6},
    {&AudioLib::gameSoundtrack7},
    {&AudioLib::gameSoundtrack8},
    {&AudioLib::gameSoundtrack9},
}};
namespace {

// One track of the circle to each mood of the valley; a new place adds its own line.
// clang-format off
constexpr Soundtrack ValleySoundtracks[] = {
    {&AudioLib::valleySoundtrack1},
    {&AudioLib::valleySoundtrack2},
    {&AudioLib::valleySoundtrack3},
    {&AudioLib::valleySoundtrack4},
    {&AudioLib::valleySoundtrack5},
    {&AudioLib::valleySoundtrack6},
    {&AudioLib::valleySoundtrack7},
    {&AudioLib::valleySoundtrack8},
    {&AudioLib::valleySoundtrackTwinKeeps},
    {&AudioLib::valleySoundtrackLampHall},
    {&AudioLib::valleySoundtrackMeadowHamlet},
    {&AudioLib::valleySoundtrackRedCliff},
    {&AudioLib::valleySoundtrackMillStairs},
    {&AudioLib::valleySoundtrackSaltPass},
    {&AudioLib::valleySoundtrackStormTemple},
    {&AudioLib::valleySoundtrackSaltMine},
    {&AudioLib::valleySoundtrackMountainHall},
    {&AudioLib::valleySoundtrackSunkenGarden},
};
// One track of the circle to each mood of the drowned forest.
constexpr Soundtrack ForestSoundtracks[] = {
    {&AudioLib::forestSoundtrackMistGate},
    {&AudioLib::forestSoundtrackMillWeir},
    {&AudioLib::forestSoundtrackLagoonTerraces},
    {&AudioLib::forestSoundtrackTwinTemples},
    {&AudioLib::forestSoundtrackSunkenTemple},
    {&AudioLib::forestSoundtrackCanopyTower},
    {&AudioLib::forestSoundtrackBeamShrine},
    {&AudioLib::forestSoundtrackCarouselTower},
    {&AudioLib::forestSoundtrackPyramidTemple},
    {&AudioLib::forestSoundtrackFallsGorge},
    {&AudioLib::forestSoundtrackRavineTowers},
    {&AudioLib::forestSoundtrackPillarTemples},
    {&AudioLib::forestSoundtrackWalledGarden},
    {&AudioLib::forestSoundtrackRiverTemple},
    {&AudioLib::forestSoundtrackStoneCircles},
    {&AudioLib::forestSoundtrackCliffQuarry},
    {&AudioLib::forestSoundtrackSerpentTemple},
    {&AudioLib::forestSoundtrackSunkenLake},
    {&AudioLib::forestSoundtrackLiftWell},
    {&AudioLib::forestSoundtrackLampTemple},
    {&AudioLib::forestSoundtrackLanternGlade},
};
// One track of the circle to each mood of the northern coast.
constexpr Soundtrack CoastSoundtracks[] = {
    {&AudioLib::coastSoundtrackFrozenInlet},
    {&AudioLib::coastSoundtrackFrozenFall},
    {&AudioLib::coastSoundtrackWeighingHouse},
    {&AudioLib::coastSoundtrackGlacierStair},
    {&AudioLib::coastSoundtrackCliffLabyrinth},
    {&AudioLib::coastSoundtrackWhalersBay},
    {&AudioLib::coastSoundtrackMountainPath},
    {&AudioLib::coastSoundtrackSignalStation},
    {&AudioLib::coastSoundtrackSlateMine},
    {&AudioLib::coastSoundtrackThawGorge},
    {&AudioLib::coastSoundtrackBeamCrag},
    {&AudioLib::coastSoundtrackBellRoad},
    {&AudioLib::coastSoundtrackSevenDoors},
    {&AudioLib::coastSoundtrackTempleBay},
    {&AudioLib::coastSoundtrackSnowStronghold},
    {&AudioLib::coastSoundtrackIceboundShip},
    {&AudioLib::coastSoundtrackMirrorTerraces},
    {&AudioLib::coastSoundtrackFjordsHead},
    {&AudioLib::coastSoundtrackPilotsHamlet},
    {&AudioLib::coastSoundtrackObservatory},
    {&AudioLib::coastSoundtrackLaunchSite},
};
// One track of the circle to each mood of the temple islands.
constexpr Soundtrack IslandsSoundtracks[] = {
    {&AudioLib::islandsSoundtrackMapleIsle},
};
// One track of the circle to each mood of the lagoon.
constexpr Soundtrack LagoonSoundtracks[] = {
    {&AudioLib::lagoonSoundtrackFerryCove},
};
// clang-format on

} // namespace

// These spans view the constant arrays above, which last for the whole run as the jukebox needs,
// and take their lengths from them.
const std::span<const Soundtrack> AudioPlayer::valleySoundtracks = ValleySoundtracks;
const std::span<const Soundtrack> AudioPlayer::forestSoundtracks = ForestSoundtracks;
const std::span<const Soundtrack> AudioPlayer::coastSoundtracks = CoastSoundtracks;
const std::span<const Soundtrack> AudioPlayer::islandsSoundtracks = IslandsSoundtracks;
const std::span<const Soundtrack> AudioPlayer::lagoonSoundtracks = LagoonSoundtracks;

void AudioPlayer::init() {
    if (playerObject) return;
    playerObject = &SceneObject::create("AudioPlayer");
    // The jukebox holds plain pointers to its sources, which would dangle if the object went with
    // its scene.
    playerObject->keepAcrossScenes();
    for (Ref<AudioSource>& source : sources2D) source = &addSource(*playerObject, GROUP_SFX);
    AudioSource& firstMusicSource = addSource(*playerObject, GROUP_MUSIC);
    // From here on a set `playerObject` also means that the jukebox exists; the other methods test
    // only the former.
    jukebox.emplace(firstMusicSource, addSource(*playerObject, GROUP_MUSIC));
    // The seed is drawn from a temporary made from the shared generator, not from the shared one
    // itself.
    dice = Random(Random(Random::shared()).next());
}

void AudioPlayer::update() {
    if (PlayerSave::current) {
        switchGroup(MusicVolume, PlayerSave::current->musicEnabled);
        switchGroup(SfxVolume, PlayerSave::current->soundEnabled);
    }
    // `fadeOut` both turns the sound down and says whether to drop it. This needs no `init`, as
    // sounds on scene objects can fade too.
    std::erase_if(stoppingSounds, fadeOut);
    if (playerObject) jukebox->update();
}

void AudioPlayer::play(Sound& sound) {
    // A sound that can't play keeps the values of its last play.
    if (!hasVariants(sound) || !sound.source) return;
    sound.clipIndex = dice.below(int(sound.loaded->size()));
    // With an import volume of 0.8 and a `maxVolume` of 0.5 the ceiling is 0.4, and the volume is
    // drawn between 0.36 and 0.4.
    const float maxVolume = getSoundMaxVolume(sound, sound.clipIndex);
    sound.playedVolume = dice.range(maxVolume - VOLUME_VARIATION_PERCENTAGE * maxVolume, maxVolume);

    AudioSource& source = *sound.source;
    source.setClip((*sound.loaded)[sound.clipIndex].clip);
    source.setLoop(sound.loop);
    source.volume = sound.playedVolume;
    // A start of -1, the default, means at once; 0.1 and 0.3 give a delay drawn between the two.
    source.play(sound.randomDelayStart > 0 ? dice.range(sound.randomDelayStart, sound.randomDelayEnd) : 0);
    // A fade still queued for this source would turn the new sound down at the next update and
    // then stop it.
    if (const auto stopping = findStopping(&source); stopping != stoppingSounds.end()) stoppingSounds.erase(stopping);
}

void AudioPlayer::play2D(Sound& sound) {
    sound.source = getFree2DSource();
    if (!sound.source) return;
    // Its last user may have left it paused or muted.
    sound.source->stop();
    // `play` sets the clip, loop and volume anew but not this.
    sound.source->mute = false;
    play(sound);
}

// Only queues the fade, which `update` carries out. A second call during the fade doesn't start it
// over.
void AudioPlayer::stop(const Sound& sound) {
    if (sound.source && findStopping(sound.source) == stoppingSounds.end())
        stoppingSounds.push_back({sound.source, sound.playedVolume, Time::now()});
}

// The distances are applied here and not in `play`, so changing them on the sound afterwards has
// no effect on the source. Each call adds one more source to the object.
void AudioPlayer::create3DSource(Sound& sound, SceneObject& object) {
    AudioSource& source = addSource(object, GROUP_SFX);
    source.spatialBlend = 1;
    source.minDistance = sound.minDistance;
    source.maxDistance = sound.maxDistance;
    sound.source = &source;
}

void AudioPlayer::click() {
    play2D(Sound(AudioLib::buttonClick));
}

void AudioPlayer::play(std::optional<Sound>& slot) {
    if (slot) play(*slot);
}

void AudioPlayer::play2D(std::optional<Sound>& slot) {
    if (slot) play2D(*slot);
}

void AudioPlayer::stop(const std::optional<Sound>& slot) {
    if (slot) stop(*slot);
}

void AudioPlayer::playSoundtracks(std::span<const Soundtrack> soundtracks) {
    // The jukebox needs a valid first index, which an empty list doesn't have.
    if (playerObject && !soundtracks.empty()) jukebox->play(soundtracks, dice.below(int(soundtracks.size())));
}

std::span<const Soundtrack> AudioPlayer::soundtracksOfLevel(int levelId) {
    // An episode's secret level lies off its way, and is its own all the same.
    static constexpr int SecretLevels[] = {Menu::TOLVANE_1_SECRET_LEVEL, Menu::TOLVANE_2_SECRET_LEVEL,
                                           Menu::TOLVANE_3_SECRET_LEVEL, Menu::TOLVANE_4_SECRET_LEVEL,
                                           Menu::TOLVANE_5_SECRET_LEVEL};
    // `SecretLevels` and the menu's mapping share the index, so a new episode needs its place in
    // both.
    const auto inEpisode = [levelId](int index) {
        const std::span<const int> way = Menu::levelMapping[index];
        return std::ranges::find(way, levelId) != way.end() || levelId == SecretLevels[index];
    };
    // The first episode that has the level wins; a level in none of the five gets the common game
    // tracks.
    return inEpisode(0)   ? valleySoundtracks
           : inEpisode(1) ? forestSoundtracks
           : inEpisode(2) ? coastSoundtracks
           : inEpisode(3) ? islandsSoundtracks
           : inEpisode(4) ? lagoonSoundtracks
                          : std::span<const Soundtrack>(gameSoundtracks);
}

void AudioPlayer::stopSoundtrack() {
    if (playerObject) jukebox->stop();
}

// Takes the first idle source in pool order. Before `init` the entries are null and are passed
// over, which gives null.
AudioSource* AudioPlayer::getFree2DSource() {
    for (AudioSource* source : sources2D)
        if (source && !source->isPlaying()) return source;
    return nullptr;
}

float AudioPlayer::getSoundMaxVolume(const Sound& sound, int clipIndex) {
    return hasVariants(sound) ? (*sound.loaded)[std::max(clipIndex, 0)].importVolume * sound.maxVolume : 0;
}

float AudioPlayer::getSoundtrackMaxVolume(const Soundtrack& soundtrack) {
    return soundtrack.loaded->importVolume * soundtrack.maxVolume * MUSIC_VOL_MOD;
}

const Soundtrack& AudioPlayer::getSoundtrackWithClip(const AudioClip* clip) {
    for (std::span<const Soundtrack> list : {std::span<const Soundtrack>(menuSoundtracks), {gameSoundtracks}})
        for (const Soundtrack& soundtrack : list)
            if (soundtrack.loaded->clip == clip) return soundtrack;
    return gameSoundtracks.front();
}

void AudioPlayer::assignSourceToGroup(AudioSource& source, std::string_view group) {
    source.group = masterMixer.findGroup(group);
}

} // namespace tolvane
