/*
 * Loads the texts of the system's language, with the default language behind them, and puts them
 * in place of the placeholders in labels. Resource text goes through a small
 * character-by-character parser into a dictionary, which lookupInDictionary searches before the
 * backup. On top of that, translate expands keys between percent signs, and the scene functions
 * apply it to each label they visit.
 */
#include "shell/text/Localization.h"

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/platform/System.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace tolvane {
namespace {

using Dictionary = Localization::Dictionary;

/// Texts that a translation may leave in English.
constexpr std::string_view OptionalKeys[] = {
    "notification24Title", "notification48Title", "notification24Message", "thankYou", "endText", "infoText",
};

// Reads lines of the form key: "value", one character at a time. What stands outside the quotes
// after the colon is skipped, and an entry is stored when its closing quote arrives.
class YamlParser {
public:
    /// False at a line break that may not stand there.
    bool take(char c) {
        switch (mode) {
        case Mode::Key: return takeInKey(c);
        case Mode::OutsideQuotes: takeOutsideQuotes(c); break;
        case Mode::Quoted: return takeInQuotes(c);
        case Mode::Escaped: takeEscaped(c); break;
        }
        return true;
    }

    Dictionary entries;
    // A refused line break is not counted, so after an error this is the number of the line that
    // break ends.
    int line = 1;

private:
    enum class Mode { Key, OutsideQuotes, Quoted, Escaped };

    bool takeInKey(char c) {
        // A line with text but no colon is an error, while an empty line is allowed.
        if (c == '\n' && !key.empty()) return false;
        if (c == '\n')
            ++line;
        else if (c == ':')
            mode = Mode::OutsideQuotes;
        else if (c != ' ' && c != '\t' && c != '\r')
            key += c;
        return true;
    }

    void takeOutsideQuotes(char c) {
        if (c == '"') mode = Mode::Quoted;
        if (c != '\n') return;
        ++line;
        mode = Mode::Key;
    }

    bool takeInQuotes(char c) {
        if (c == '\\') {
            mode = Mode::Escaped;
        } else if (c == '"') {
            // Both buffers are emptied for the next entry, and a repeated key takes the later
            // value.
            entries.insert_or_assign(std::exchange(key, {}), std::exchange(value, {}));
            mode = Mode::OutsideQuotes;
        } else {
            value += c;
        }
        return c != '\n';
    }

    void takeEscaped(char c) {
        if (c == '\n') ++line;
        // A backslash and n give a line break; any other escaped character, such as a quote or a
        // backslash, stands for itself.
        value += c == 'n' ? '\n' : c;
        mode = Mode::Quoted;
    }

    Mode mode = Mode::Key;
    std::string key, value;
};

/// Counted from 0; empty beyond the last.
std::string lineOf(std::string_view text, int index) {
    for (; index > 0; --index) {
        const std::size_t end = text.find('\n');
        if (end == text.npos) return {};
        text.remove_prefix(end + 1);
    }
    return std::string(text.substr(0, text.find('\n')));
}

// Collects what translate reads between two percent signs. The first-line choice wins over the
// choice of lines two and three.
struct Placeholder {
    std::string key;
    bool firstLine = false, linesTwoAndThree = false;

    std::string text(bool withoutMarks) const {
        std::string value = Localization::lookupInDictionary(key);
        if (firstLine) return lineOf(value, 0);
        if (linesTwoAndThree) {
            // Only the second line is changed before the third is joined on: "Title", "Go!+" and
            // "home" on three lines give "Go home".
            std::string second = lineOf(value, 1);
            std::ranges::replace(second, '!', ' ');
            std::erase(second, '+');
            return second + lineOf(value, 2);
        }
        if (withoutMarks) std::erase(value, '!');
        return value;
    }
};

bool needsTranslating(std::string_view key, std::string_view text) {
    return !key.ends_with("NoteDate") && !text.starts_with('%') && std::ranges::count(OptionalKeys, key) == 0;
}

} // namespace

void Localization::init() {
    std::string language = System::language();
    // Repeated calls cost little. A language that failed to load is not tried again either, until
    // the language changes or forget clears the name.
    if (language == currentLanguage) return;
    Log::info("Selected language: " + language);
    currentLanguage = std::move(language);
    // A failed load leaves this empty, and lookups then fall through to the default language.
    dictionary = loadLanguage(currentLanguage).value_or(Dictionary());
    backupDictionary =
        currentLanguage == DEFAULT_LANGUAGE ? dictionary : loadLanguage(DEFAULT_LANGUAGE).value_or(Dictionary());
}

void Localization::forget() {
    currentLanguage.clear();
    dictionary.clear();
    backupDictionary.clear();
}

std::optional<Dictionary> Localization::loadLanguage(std::string_view language) {
    Log::info("loading language");
    const std::string resource = fmt::format("Languages/{}", language);
    const std::optional<std::string> text = Resources::text(resource);
    Log::info("Language load: " + (text ? resource : ""));
    return text ? parseYaml(*text, language) : std::nullopt;
}

std::optional<Dictionary> Localization::parseYaml(std::string_view text, std::string_view debugLocation) {
    YamlParser parser;
    for (const char c : text) {
        if (parser.take(c)) continue;
        Log::error(fmt::format("New line not expected at line {} in file {}.yaml", parser.line, debugLocation));
        // One bad line discards the whole file, including the entries read before it.
        return std::nullopt;
    }
    return std::move(parser.entries);
}

void Localization::validateLanguage(std::string_view toValidate, std::string_view language) {
    const Dictionary translation = loadLanguage(toValidate).value_or(Dictionary());
    std::string keys;
    for (const auto& [key, text] : loadLanguage(language).value_or(Dictionary())) {
        // A key with "$" is the same in every language, so there it is its presence that is wrong.
        const bool isShared = key.find('$') != key.npos;
        // An ordinary key is reported when the translation lacks it, a key with "$" when the
        // translation has it.
        if (needsTranslating(key, text) && isShared == translation.contains(key)) keys += key + ' ';
    }
    if (!keys.empty()) Log::error(fmt::format("{}.yaml doesn't contains keys: {}", toValidate, keys));
}

const std::string& Localization::lookupInDictionary(std::string_view line) {
    // Static because a reference is returned. A reference to a found text lasts only until init or
    // forget replaces the dictionaries.
    static const std::string unknown = "%%";
    for (const Dictionary* texts : {&dictionary, &backupDictionary})
        if (const auto found = texts->find(line); found != texts->end()) return found->second;
    return unknown;
}

// With the title "One" and "Two" on two lines, "A %title!% B" becomes "A One B". A key whose
// closing percent sign is missing is dropped from the output.
std::string Localization::translate(std::string_view toTranslate) {
    std::string output;
    Placeholder placeholder;
    bool inside = false, withoutMarks = false;
    for (const char c : toTranslate) {
        if (c == '!' && inside) {
            placeholder.firstLine = true;
        } else if (c == '#') {
            // This stays on for the rest of the string, whereas the line choices are reset after
            // each placeholder.
            withoutMarks = true;
        } else if (c == '$') {
            placeholder.linesTwoAndThree = true;
        } else if (c == '%') {
            if (inside) output += std::exchange(placeholder, {}).text(withoutMarks);
            inside = !inside;
        } else {
            (inside ? placeholder.key : output) += c;
        }
    }
    return output;
}

void Localization::translateObject(SceneObject& object) {
    object.visit([](SceneObject& at) {
        // The result overwrites the label, so its placeholders are gone and a later language
        // change cannot translate it again.
        if (Text* label = at.get<Text>()) label->text = translate(label->text);
    });
}

void Localization::translateCurrentScene() {
    for (SceneObject* root : Scenes::roots()) translateObject(*root);
}

} // namespace tolvane
