#pragma once

#include "engine/io/Picture.h"
#include "tools/player/IdPicture.h"
#include "tools/player/Player.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

namespace tolvane {

/// Watches that each quest, as it closes, shows it where the player looks: something around the device that the
/// closing gesture touched changes (a movement, a light, a grey), beyond what keeps moving there anyway and beyond
/// the device's own movement under the finger, or the device goes on moving once the quest has closed, or an action
/// camera runs, or a sound starts, or an item is taken or placed, or the level moves the view. Compares the picture
/// as the finger went down with the picture once things have settled. Needs graphics; sounds are heard only where
/// they have been built.
class FeedbackWatch : public Player::Observer {
public:
    void afterFrame(Player& player) override;

    /// One for each quest that closed unseen and unheard.
    std::vector<std::string> lines;

private:
    /// The view as it stood at one moment, a picture a point of the grid.
    struct Look {
        Picture picture;
        IdPicture device; ///< Where the device was seen.
    };
    Look look() const;
    void judge(bool settled);

    const Element* device = nullptr;
    std::string gesture;
    const Element* view = nullptr;
    Look pressed;
    std::vector<std::string> wereOpen;
    std::vector<const engine::AudioSource*> playingAtPress;
    int itemsAtPress = 0;
    bool wasDown = false;

    /// While a closed quest is watched.
    struct Watch {
        std::vector<std::string> quests;
        const Element* device = nullptr;
        std::string gesture;
        const Element* view = nullptr;
        Look before;
        Look closing; ///< As the quest closed: where the device stood once the finger had done its part.
        std::optional<Look> settled;
        int frames = 0;
        std::string answer; ///< How it was answered, once it was.
        int itemsHeld = 0;
        std::vector<const engine::AudioSource*> playing; ///< The sounds that played as the finger went down.
    };
    std::optional<Watch> watch;
};

} // namespace tolvane
