/*
 * Checks the reader of the language files and the replacement of %key% placeholders, first on
 * plain strings and then in a scene. InFrench writes a small English file and a French one with
 * fewer keys into a temporary folder and starts the localization with LANG set to French. The
 * folder, LANG and the dictionary are shared by the whole process, so the destructor has to reset
 * them for later tests.
 */
#include "shell/text/Localization.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "shell/text/DisableInLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tolvane {
namespace {

using Dictionary = Localization::Dictionary;

TEST(Yaml, ReadsKeysAndQuotedValues) {
    // Spaces and tabs in a key vanish, so "b c" becomes "bc", and words outside the quotes are
    // skipped. A repeated key takes its last value, and a second value on a line goes under the
    // empty key. A key without a value runs into the next one, giving "ab", and an unclosed value
    // is dropped.
    const std::pair<const char*, Dictionary> cases[] = {
        {"a: \"x\\ny\"\r\n \t\r\nb c\t: ignored \"\\\"q\\\\\" ignored", {{"a", "x\ny"}, {"bc", "\"q\\"}}},
        {"a: \"old\"\na: \"new\" \"second\"", {{"a", "new"}, {"", "second"}}},
        {"a:\nb: \"joined\"\nc: \"unclosed", {{"ab", "joined"}}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Localization::parseYaml(text, "Test"), expected) << text;
}

TEST(Yaml, AMisplacedLineBreakRejectsTheFile) {
    for (const char* text : {"a: \"x\"\n\nb: \"open\n\"", "a: \"x\\\ny\"\nno colon\n"}) {
        const Log::Capture log;
        EXPECT_FALSE(Localization::parseYaml(text, "Test"));
        EXPECT_EQ(log.problems(), "New line not expected at line 3 in file Test.yaml\n");
    }
}

/// A French device, whose language file is not complete.
class InFrench : public testing::Test {
protected:
    InFrench() {
        Resources::setFolder(folder.path());
        Files::replace(Resources::path("Languages/English.yaml"), R"(yes: "Yes"
marks: "a!b"
lines: "one\nt!w+o\nt!h+ree\nfour"
place$: "Here"
level1NoteDate: "Day 1"
alias: "%yes%")");
        Files::replace(Resources::path("Languages/French.yaml"), "yes: \"Oui\"\nplace$: \"Ici\"");
        setenv("LANG", "fr_FR.UTF-8", 1);
        Localization::init();
    }
    ~InFrench() override {
        Resources::setFolder(resources);
        unsetenv("LANG");
        Localization::forget();
    }

    // Initialized before the constructor's body switches the folder, so it holds the one to return
    // to.
    std::string resources = Resources::folder();
    TempFolder folder;
    Log::Capture log;
};

TEST_F(InFrench, PlaceholdersAreReplaced) {
    // Keys that French lacks come from English. A leading # removes the "!" marks from the whole
    // text, and %! takes a value's first line. %$ joins the second line, its "!" turned into a
    // space and its "+" removed, to the untouched third; a value of one line gives nothing. An
    // unclosed % drops the rest.
    const std::pair<const char*, const char*> cases[] = {
        {"%yes%!", "Oui!"},
        {"%marks%", "a!b"},
        {"#%marks% %marks%", "ab ab"},
        {"%!lines% %marks%", "one a!b"},
        {"%$lines% %yes%", "t wot!h+ree Oui"},
        {"%$yes%", ""},
        {"%missing%", "%%"},
        {"50% off", "50"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Localization::translate(text), expected) << text;
}

TEST_F(InFrench, ScenesAreTranslatedAndHideWhatIsNotForTheLanguage) {
    SceneObject& root = SceneObject::create("Root");
    const Text& text = root.addChild().add<Text>("%yes%");
    // An inactive text must be translated too, as it may be shown later.
    text.object().setActive(false);
    const SceneObject& hidden = root.addChild().add<DisableInLanguage>("German,French").object();
    const SceneObject& shown = root.addChild().add<DisableInLanguage>("German,English").object();
    Localization::translateCurrentScene();
    Loop::step();
    EXPECT_EQ(text.text, "Oui");
    EXPECT_FALSE(hidden.active());
    EXPECT_TRUE(shown.active());
}

TEST_F(InFrench, ValidationListsWhatTheTranslatorMustSeeTo) {
    Localization::validateLanguage("French", "English");
    EXPECT_EQ(log.problems(), "French.yaml doesn't contains keys: lines marks place$ \n");
}

} // namespace
} // namespace tolvane
