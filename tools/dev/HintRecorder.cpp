#include "tools/dev/HintRecorder.h"

#include "core/LevelData.h"
#include "engine/io/Archive.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "shell/hints/Recording.h"
#include "shell/hints/WalkthroughSystem.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace tolvane {
namespace {

/// Objects are sampled in every second frame, and camera and finger in each.
constexpr int FramesPerSample = 2;
constexpr float FingerDistance = 7;
/// A hint holds its first picture for a moment, so that the viewer can tell where it begins.
constexpr float OpeningStill = 0.8f;
/// A tap is too short to be noticed, so the finger shows this much earlier, though not right after the last touch.
constexpr float FingerLead = 0.45f, FingerGap = 0.12f;
/// In a frame; the finger is a point of the world, and would drift in a view that moves more.
constexpr float StillDistance = 0.02f, StillAngle = 0.1f;

template <class Key>
bool sameButForTime(Key a, const Key& b) {
    a.timestamp = b.timestamp;
    return a == b;
}

/// For a track that is blended: of a run of equal keys, the first and the last say it all.
template <class Key>
void addBlended(std::vector<Key>& track, const Key& key) {
    const std::size_t count = track.size();
    if (count >= 2 && sameButForTime(key, track[count - 1]) && sameButForTime(key, track[count - 2])) track.pop_back();
    track.push_back(key);
}

/// For a track whose keys hold until the next.
template <class Key>
void addStepped(std::vector<Key>& track, const Key& key) {
    if (track.empty() || !sameButForTime(key, track.back())) track.push_back(key);
}

class HintRecorder : public Player::Observer {
public:
    void beforeQuest(Player&, std::string_view quest) override {
        takes.clear();
        frames = 0;
        addTake(quest);
    }

    void alsoInHint(Player&, std::string_view quest) override { addTake(quest); }

    void afterQuest(Player&, std::string_view) override { takes.clear(); }

    void afterFrame(Player& player) override {
        if (takes.empty() || !CameraControls::instance) return;
        const bool sampled = frames++ % FramesPerSample == 0;
        for (Take& take : takes) {
            RecordingCompressed& film = *take.film;
            const float now = film.duration;
            if (now >= MaxRecordingSeconds - 1) player.fail("the quest takes too long for a hint");
            if (sampled)
                for (std::size_t i = 0; i < subjects.size(); ++i)
                    sample(subjects[i], film.data[i], timestampToUShort(now));
            sampleScreen(take, now);
            sampleFinger(take, player, now);
            film.duration += now == 0 ? OpeningStill : Time::delta();
        }
    }

    /// The tracks of an object that never stirs in its parent are left empty: it follows that parent by itself.
    void dropIdleTracks() {
        for (auto& [quest, recording] : films) {
            for (std::size_t i = 0; i < subjects.size(); ++i) {
                ObjectDataCompressed& tracks = recording.data[i];
                if (!subjects[i].moved) tracks.position = {}, tracks.rotation = {};
                if (!subjects[i].scaled) tracks.scale = {};
            }
        }
    }

    std::map<std::string, RecordingCompressed> films;

private:
    struct Subject {
        Ref<SceneObject> live;
        const SceneObject* asBuilt; ///< Its twin in the hidden copy.
        const SceneObject* parent;
        const Element* element;
        bool moved = false, scaled = false;
    };

    /// A note that was taken has left the level's hierarchy, so objects are matched by their numbers.
    void findSubjects() {
        std::map<int, SceneObject*> live;
        for (SceneObject* root : {&CameraControls::levelContainer->object(), &CameraControls::mainCamera->object()})
            for (const LevelObjectId* mark : root->getInChildren<LevelObjectId>())
                live.emplace(mark->id, &mark->object());
        for (const LevelObjectId* mark : CameraControls::hiddenClone->getInChildren<LevelObjectId>()) {
            SceneObject* object = live[mark->id];
            subjects.push_back({object, &mark->object(), object ? object->parent() : nullptr,
                                object ? ElementReference::of(*object) : nullptr});
        }
    }

    static void sample(Subject& subject, ObjectDataCompressed& tracks, std::uint16_t time) {
        const SceneObject* object = subject.live;
        const Element* element = subject.element;
        const float highlight = element ? element->animateMaterialTo : 0;
        addStepped(tracks.meta,
                   {animateToToShort(highlight), highlight != 0 ? currentToByte(element->current) : std::uint8_t(0),
                    object && object->active(), time});
        if (!object) return;

        subject.moved |= object->localPosition() != subject.asBuilt->localPosition() ||
                         object->localRotation() != subject.asBuilt->localRotation() ||
                         object->parent() != subject.parent;
        subject.scaled |= object->localScale() != subject.asBuilt->localScale();
        addBlended(tracks.position, {object->position(), time});
        addBlended(tracks.rotation, {object->rotation(), time});
        addStepped(tracks.scale, {object->localScale(), time});
    }

    /// A film that is being recorded, and the earliest time at which its finger may show.
    struct Take {
        RecordingCompressed* film;
        float earliestFinger;
    };

    void addTake(std::string_view quest) {
        if (subjects.empty()) findSubjects();
        RecordingCompressed& film = films[std::string(quest)];
        film.data.resize(subjects.size());
        takes.push_back({&film, film.duration + FingerGap});
    }

    static void sampleScreen(Take& take, float now) {
        RecordingCompressed& film = *take.film;
        const Pose view = CameraControls::mainCamera->object().pose();
        if (!film.camera.empty() && (distance(view.position, film.camera.back().position) > StillDistance ||
                                     angleBetween(view.rotation, film.camera.back().rotation) > StillAngle))
            take.earliestFinger = std::max(take.earliestFinger, now);
        addBlended(film.camera, {view.position, view.rotation, timestampToUShort(now)});

        RecordedItems items;
        std::ranges::transform(CameraControls::inventory, items.begin(),
                               [](const auto& item) { return item ? item->itemId : -1; });
        addStepped(film.inventory, {itemArrayToUlong(items), std::uint8_t(CameraControls::selectedItemIndex), now});
    }

    static void sampleFinger(Take& take, const Player& player, float now) {
        std::vector<FingerData>& finger = take.film->finger;
        if (!player.isFingerDown()) return addStepped(finger, {{}, std::uint8_t(FingerState::None), now});
        const Vec3 tip = CameraControls::mainCamera->screenPointToRay(player.fingerPosition()).at(FingerDistance);
        const float shownFrom = std::min(now, std::max(now - FingerLead, take.earliestFinger));
        addStepped(finger, {tip, std::uint8_t(FingerState::Moving), shownFrom});
        take.earliestFinger = now + FingerGap;
    }

    std::vector<Subject> subjects;
    std::vector<Take> takes;
    int frames = 0;
};

} // namespace

PlayResult recordHints(int levelId, const std::string& folder) {
    HintRecorder recorder;
    PlayResult played = playLevel(levelId, {.observer = &recorder});
    if (!played.won) return played;
    recorder.dropIdleTracks();

    std::vector<Archive::Entry> entries;
    float longest = 0;
    for (const std::string& quest : LevelBase::questNames) {
        const auto film = recorder.films.find(quest);
        if (film == recorder.films.end())
            return {false, fmt::format("Level{} FAILED: no hint shows {}", levelId, quest)};
        entries.push_back({fmt::format("Level{}_{}_Compressed.bytes", levelId, quest), writeRecording(film->second)});
        longest = std::max(longest, film->second.duration);
    }
    // An archive cannot be empty, and a level without quests would have none.
    if (entries.empty()) entries.push_back({"NoQuests", {}});

    const std::string path = Files::join(folder, WalkthroughSystem::archiveName(levelId));
    if (!Archive::write(path, entries)) return {false, "cannot write " + path};
    return {true, fmt::format("Level{} hints {} longest {:.0f} s", levelId, LevelBase::questNames.size(), longest)};
}

} // namespace tolvane
