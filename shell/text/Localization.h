#pragma once

#include "shell/EngineNames.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace tolvane {

/// The game's texts in the player's language, with English for whatever that language lacks.
class Localization {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view DEFAULT_LANGUAGE = "English";

    static inline std::string currentLanguage;
    static inline Dictionary dictionary, backupDictionary;

    /// Loads the system's language, unless it is loaded.
    static void init();
    /// As after a restart of the program.
    static void forget();

    static std::optional<Dictionary> loadLanguage(std::string_view language);
    /// Reads lines of the form `key: "value"`. An error is logged and rejects the whole text.
    static std::optional<Dictionary> parseYaml(std::string_view text, std::string_view debugLocation);
    /// Logs the keys of `language` that a translator still has to see to in `toValidate`.
    static void validateLanguage(std::string_view toValidate, std::string_view language);

    /// "%%" for an unknown key.
    static const std::string& lookupInDictionary(std::string_view line);
    /// Replaces each %key% by its text. %!key% takes the first line, %$key% the second and third, and after a "#" the
    /// texts lose their exclamation marks.
    static std::string translate(std::string_view toTranslate);
    /// Translates the texts on an object and on everything below it.
    static void translateObject(SceneObject& object);
    static void translateCurrentScene();
};

} // namespace tolvane
