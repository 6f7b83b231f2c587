#include "core/Note.h"
#include "core/controller/Steps.h"
#include "engine/io/Log.h"
#include "engine/render/Renderer.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/ingame/InGameUI.h"
#include "shell/menu/Menu.h"
#include "shell/recorder/TestRecorder.h"
#include "shell/services/GameServices.h"
#include "shell/text/Localization.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace tolvane {

using namespace controller;

namespace {

constexpr std::string_view NotePrefix = "note";
constexpr int SecretNoteId = 3;
/// An episode's ending has more than other levels, and takes them itself: three more, and the lagoon's a hidden one
/// besides.
constexpr int LastNoteId = 7;
constexpr int AllNoteBits = (1 << Note::PerLevel) - 1;

constexpr float FlightTime = 0.5f, ShownTime = 1;
constexpr float ShownHalfDiagonal = 1.05f;
constexpr float PickupVolume = 0.5f;

/// The way of the active note, from its place to the front of the view.
struct Flight {
    Pose from;
    Vec3 fromScale, toScale;
    float timestamp = 0;
} flight;

int bitOf(int noteId) {
    return 1 << (noteId - 1);
}

/// The number after the last "note" in a path; 0 for none.
int noteIdIn(std::string_view path) {
    int id = 0;
    if (const std::size_t at = path.rfind(NotePrefix); at != path.npos)
        std::from_chars(path.data() + at + NotePrefix.size(), path.data() + path.size(), id);
    return id >= 1 && id <= LastNoteId ? id : 0;
}

/// Those of the object's renderer, or else of its parts.
Bounds worldBounds(SceneObject& object) {
    if (const MeshRenderer* own = object.get<MeshRenderer>()) return own->worldBounds();
    Bounds bounds;
    for (const MeshRenderer* part : object.getInChildren<MeshRenderer>()) bounds.include(part->worldBounds());
    return bounds;
}

void startFlight(SceneObject& note) {
    note.setParent(Controls::itemCamera);
    note.setLayerRecursively(layerNamed("Note"));
    const float scale = ShownHalfDiagonal / length(worldBounds(note).halfExtents()) * length(note.localScale());
    flight = {note.pose(), note.localScale(), std::isfinite(scale) ? Vec3::one * scale : note.localScale(),
              LevelTime::time};
}

void endFlight() {
    if (Controls::activeNote) Controls::activeNote->visible = false;
    Controls::activeNote = nullptr;
}

void reportAchievements(int noteId) {
    if (noteId == SecretNoteId) GameServices::saveAchievement(GameServices::achievementSecretNote);
    const auto isComplete = [](int id) {
        return (entryOfLevel(PlayerSave::current->notesCollected, id) & AllNoteBits) == AllNoteBits;
    };
    if (std::ranges::all_of(Menu::playedLevels(), isComplete))
        GameServices::saveAchievement(GameServices::achievementAllNotes);
}

constexpr int Endings[] = {Menu::TOLVANE_3_ENDING, Menu::TOLVANE_4_ENDING, Menu::TOLVANE_5_ENDING,
                           Menu::TOLVANE_6_ENDING};

/// The episode of the level that is running, from 1: that of the last row of the play order that holds it, as for its
/// number; for an episode's ending, which no row holds, that episode, whichever episode is played; the played one for
/// any other level.
int episodeOfLevel() {
    constexpr int FirstEpisodeWithEnding = 3;
    if (const auto* ending = std::ranges::find(Endings, levelId()); ending != std::end(Endings))
        return FirstEpisodeWithEnding + int(ending - std::begin(Endings));
    int episode = Menu::episodeIndex + 1;
    for (std::size_t row = 0; row < Menu::levelPlaces.size(); ++row)
        if (std::ranges::count(Menu::levelPlaces[row], levelId()) > 0) episode = int(row) + 1;
    return episode;
}

/// The texts of the running level's notes: those of its place in its episode, an ending's being place 0. A level that
/// no play order holds and that ends nothing, such as a place for trying the kit, has pages under its own id, for
/// place 0 would show an ending's.
std::string notePageOfLevel() {
    if (Controls::levelNumber == 0 && std::ranges::count(Endings, levelId()) == 0)
        return fmt::format("level{}", levelId());
    return fmt::format("t{}level{}", episodeOfLevel(), Controls::levelNumber);
}

/// The resource that a text such as "%icon_shovel%" stands for; empty when it does not begin with `marker`.
std::string resourceIn(std::string text, std::string_view marker) {
    if (!text.starts_with(marker)) return {};
    std::erase(text, '%');
    return text;
}

/// The number of the last page that the running level holds, counted among its elements; at least a level's three.
int lastNoteOfLevel() {
    int last = Note::PerLevel;
    for (const Element* element : Controls::registeredElements())
        if (element->gameObject && element->gameObject->name.starts_with(NotePrefix))
            last = std::max(last, noteIdIn(element->gameObject->name));
    return last;
}

/// Fills the panel with a note of the page whose texts' keys begin with `level`.
void fillNote(Note& note, const std::string& level, int noteId) {
    const std::string number = std::to_string(noteId);
    note.count->text = number + '/' + std::to_string(noteId > Note::PerLevel ? lastNoteOfLevel() : Note::PerLevel);
    note.date->text = Localization::lookupInDictionary(level + "NoteDate");
    note.text->text = Localization::lookupInDictionary(level + "Note" + number);
    note.footer->text = noteId == SecretNoteId ? Localization::lookupInDictionary(level + "Coord$") : "";

    const std::string drawing = resourceIn(note.text->text, "%drawing");
    for (Text* text : {note.count, note.date, note.text, note.footer}) text->setEnabled(drawing.empty());
    note.border->overrideSprite = drawing.empty() ? nullptr : Sprite::named(drawing);

    note.iconId = resourceIn(Localization::lookupInDictionary(level + "Icon" + number), "%icon");
    note.icon->setEnabled(!note.iconId.empty());
    if (!note.iconId.empty()) note.icon->sprite = Sprite::named(note.iconId);
}

} // namespace

std::string Note::pollIconClicked() {
    return std::exchange(clickedIconId, {});
}

void CameraControls::assignNoteData(Note& note, int levelNumber, int noteId, int episode) {
    if (episode == 0) episode = Menu::episodeIndex + 1;
    fillNote(note, fmt::format("t{}level{}", episode, levelNumber), noteId);
}

void CameraControls::takeNote(Element* note) {
    const int noteId = noteIdIn(note->name);
    if (noteId == 0) return Log::error("Not a note: " + note->name);
    entryOfLevel(PlayerSave::current->notesCollected) |= bitOf(noteId);
    PlayerSave::flush();

    if (activeNote != note) endFlight();
    activeNote = note;
    // The keyframes of one that is still moving would pull it out of its flight.
    note->paused = true;
    startFlight(*note->gameObject);
    if (InGameUI::note) {
        fillNote(*InGameUI::note, notePageOfLevel(), noteId);
        InGameUI::noteOpen();
    }
    AudioPlayer::play2D(Sound(AudioLib::notePickup, PickupVolume));
    reportAchievements(noteId);
}

void controller::resetNotes() {
    Controls::notes.fill(nullptr);
    Controls::activeNote = nullptr;
    flight = {};
}

void controller::setUpNotes() {
    std::uint8_t& collected = entryOfLevel(PlayerSave::current->notesCollected);
    // A recorded run takes the same notes every time.
    if (TestRecorder::instance) collected = 0;

    for (Element* element : Controls::registeredElements()) {
        if (!element->gameObject) continue;
        const std::string& name = element->gameObject->name;
        const int noteId = name.size() == NotePrefix.size() + 1 ? noteIdIn(name) : 0;
        if (noteId == 0 || noteId > Note::PerLevel) continue;
        Controls::notes[noteId - 1] = element;
        if (collected & bitOf(noteId)) element->visible = false;
    }
    for (int page = 0; page < std::ssize(InGameUI::notesMenu); ++page)
        if (Note* panel = InGameUI::notesMenu[page]) fillNote(*panel, notePageOfLevel(), page + 1);
}

void controller::flyInNote() {
    if (!Controls::activeNote) return;
    fadeGameplay(0);

    SceneObject& note = *Controls::activeNote->gameObject;
    const SceneObject& quad = *Controls::screenQuad;
    const float elapsed = LevelTime::time - flight.timestamp;
    const float arrival = elapsed / FlightTime;
    note.setPosition(lerp(flight.from.position, quad.position(), arrival));
    note.setRotation(slerp(flight.from.rotation, Quat::lookRotation(-quad.forward()), arrival));
    note.setLocalScale(lerp(flight.fromScale, flight.toScale, arrival));
    if (elapsed > ShownTime) endFlight();
}

bool controller::isNoteShown() {
    return Controls::activeNote || (InGameUI::note && InGameUI::note->object().activeInHierarchy());
}

} // namespace tolvane
