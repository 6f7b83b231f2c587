#pragma once

#include "shell/audio/Sound.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace tolvane {

/// One track of music.
struct Soundtrack {
    const LoadedAudioClip* loaded = nullptr;
    float maxVolume = 1;
};

/// Plays the effects and the music of the whole run. It keeps no reference to a `Sound`, so temporaries are safe.
class AudioPlayer {
public:
    static constexpr std::string_view GROUP_SFX = "Sfx";
    static constexpr std::string_view GROUP_MUSIC = "Music";
    static constexpr float MUSIC_VOL_MOD = 0.3f;
    static constexpr float VOLUME_VARIATION_PERCENTAGE = 0.1f;
    static constexpr float DEFAULT_CROSSFADE_TIME = 10;
    static constexpr float DEFAULT_SOUND_STOP_TIME = 0.1f;

    static const std::array<Soundtrack, 1> menuSoundtracks;
    static const std::array<Soundtrack, 9> gameSoundtracks;
    /// The first episode's own music, which its levels play in a circle as those of the last play theirs.
    static const std::span<const Soundtrack> valleySoundtracks;
    /// The second episode's, in the same way.
    static const std::span<const Soundtrack> forestSoundtracks;
    static const std::span<const Soundtrack> coastSoundtracks;
    /// The temple islands' of the fourth.
    static const std::span<const Soundtrack> islandsSoundtracks;
    static const std::span<const Soundtrack> lagoonSoundtracks;

    /// Does nothing after the first time.
    static void init();
    /// Follows the player's settings, and advances fades and music. Once a frame.
    static void update();

    /// Plays a random variant on the source that the sound already has, and cancels a fade-out.
    static void play(Sound& sound);
    /// Plays on a free source of the pool; with none free, the sound is dropped.
    static void play2D(Sound& sound);
    static void play2D(Sound&& sound) { play2D(sound); }
    /// Fades the sound out, then stops it.
    static void stop(const Sound& sound);
    static void create3DSource(Sound& sound, SceneObject& object);
    /// The feedback of the interface's buttons.
    static void click();

    /// An empty sound slot is silent.
    static void play(std::optional<Sound>& slot);
    static void play2D(std::optional<Sound>& slot);
    static void stop(const std::optional<Sound>& slot);

    /// Starts a random track of the list, or fades over to it. The others follow in turn. The list must last.
    static void playSoundtracks(std::span<const Soundtrack> soundtracks);
    static void stopSoundtrack();
    /// The circle that a level plays: its episode's, the episode's secret level included, and otherwise the sixth's.
    static std::span<const Soundtrack> soundtracksOfLevel(int levelId);

    /// Null when all are busy.
    static AudioSource* getFree2DSource();
    /// A `clipIndex` of -1, as before the first play, means the first variant.
    static float getSoundMaxVolume(const Sound& sound, int clipIndex);
    static float getSoundtrackMaxVolume(const Soundtrack& soundtrack);
    static const Soundtrack& getSoundtrackWithClip(const AudioClip* clip);
    static void assignSourceToGroup(AudioSource& source, std::string_view group);
};

} // namespace tolvane
