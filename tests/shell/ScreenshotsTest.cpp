/*
 * Plays the in-game camera and the photo browser by pointer, and checks them against the numbered
 * files on disk, the textures that the interface holds and the log. Tests take pictures through
 * takePictures and compare numbersOnDisk with what should remain. For the browser they first copy
 * InGameUI::screenshotTextures, newest at index 0, and match pictureInView against that copy.
 */
#include "engine/io/Picture.h"
#include "engine/platform/Window.h"
#include "tests/shell/InLevelFixture.h"

namespace tolvane {
namespace {

using testing::ElementsAre;

class ScreenshotsTest : public InLevelFixture {
protected:
    static void takePictures(int count) {
        for (int i = 0; i < count; i++) {
            push("CameraButton");
            // The button ignores a press during the flash, so the wait must outlast it, or the
            // next picture of the count would be lost.
            wait(1.1f);
        }
    }
    static void openBrowser() {
        push("MenuButton");
        push("PhotosButton");
    }
    static void swipeToOlder() {
        drag(Screen::size() / 2, {-200, 0});
        wait(1);
    }

    // The name holds the screen size and level 171, the default of start(), so pictures taken in
    // another level are not found by it.
    static std::string path(int number) {
        return Files::dataPath("Screenshots/720x1280-L171-" + std::to_string(number) + ".jpg");
    }
    static std::vector<int> numbersOnDisk() {
        std::vector<int> numbers;
        for (int i = 0; i < 10; i++)
            if (Files::exists(path(i))) numbers.push_back(i);
        return numbers;
    }
    static TexturePtr pictureInView() {
        return PointerEvents::rayCast(Screen::size() / 2).front()->get<Image>()->shownSprite()->texture;
    }
};

TEST_F(ScreenshotsTest, APictureShowsTheSecretLayerAndMarksTheLevel) {
    const Window window("Test", 180, 320, Window::Kind::Offscreen);
    decorate = [](SceneObject& root) {
        SceneObject& lever = *root.findChild("lever");
        lever.layer = layerNamed("Secret");
        lever.get<MeshRenderer>()->ownMaterial() = {.shader = Shader::Unlit, .color = {1, 0, 0}, .fog = 0};
    };
    start();
    push("CameraButton");
    push("CameraButton");
    ASSERT_THAT(numbersOnDisk(), ElementsAre(0)) << "the button rests during the flash";

    const Picture picture = Picture::decode(Files::read(path(0)).value()).value();
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(720, 1280));
    // The unlit red lever covers the middle pixel; a margin instead of an exact red leaves room
    // for JPEG loss.
    EXPECT_GT(picture.at(360, 640).r, picture.at(360, 640).g + 150);
    EXPECT_FALSE(hasLayer(CameraControls::mainCamera->layers, layerNamed("Secret")));
    EXPECT_EQ(PlayerSave::current->photoTakenOnLevel[170], 1);
}

TEST_F(ScreenshotsTest, APictureOfEveryLevelEarnsTheSecondAchievement) {
    start(173);
    PlayerSave::LevelBytes& photos = PlayerSave::current->photoTakenOnLevel;
    // Ids count from 1 and the bytes from 0. The first two played levels stay unmarked, so the
    // pictures on 173 and 171 must complete the set.
    for (const int id : Menu::playedLevels().subspan(2)) photos[id - 1] = 1;
    takePictures(1);
    EXPECT_TRUE(log.contains(GameServices::achievementTourist));
    EXPECT_FALSE(log.contains(GameServices::achievementAnnoyingTourist));

    start(171);
    takePictures(1);
    EXPECT_TRUE(log.contains(GameServices::achievementAnnoyingTourist));
}

TEST_F(ScreenshotsTest, TheNewestFiveAreKeptAndNotDecodedAgainInTheNextLevel) {
    start();
    takePictures(5);
    // A side file next to picture 0 shows whether it goes too when the sixth picture, number 5,
    // pushes out the oldest.
    Files::replace(path(0) + ".meta", "");
    takePictures(1);
    EXPECT_THAT(numbersOnDisk(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_FALSE(Files::exists(path(0) + ".meta"));

    // Four pictures are left, so the new one, which gets number 0 again, makes five and none has
    // to go.
    Files::remove(path(3));
    takePictures(1);
    EXPECT_THAT(numbersOnDisk(), ElementsAre(0, 1, 2, 4, 5)) << "a vanished picture costs no other its place";

    const std::vector<TexturePtr> pages = InGameUI::screenshotTextures;
    start(173);
    EXPECT_EQ(InGameUI::screenshotTextures, pages);
}

TEST_F(ScreenshotsTest, TheBrowserDeletesThePictureInView) {
    start();
    takePictures(3);
    const std::vector<TexturePtr> pages = InGameUI::screenshotTextures;
    openBrowser();
    EXPECT_EQ(pictureInView(), pages[0]);
    swipeToOlder();
    // From newest to oldest the numbers are 2, 1, 0, so one swipe shows 1. Once it is deleted, the
    // older 0 takes its place without a wait.
    push("DeletePhotoButton");
    EXPECT_THAT(numbersOnDisk(), ElementsAre(0, 2));
    EXPECT_EQ(pictureInView(), pages[2]);

    swipeToOlder();
    EXPECT_EQ(pictureInView(), pages[2]) << "there is no page beyond the oldest";
    push("DeletePhotoButton");
    wait(1);
    EXPECT_EQ(pictureInView(), pages[0]);
    push("DeletePhotoButton");
    EXPECT_THAT(numbersOnDisk(), ElementsAre());
    EXPECT_FALSE(shows("DeletePhotoButton"));

    hitKey(Key::Escape);
    EXPECT_TRUE(isInReach("PhotosButton"));
}

TEST_F(ScreenshotsTest, ADamagedPictureCanBeDeletedAndAnUnwritableFolderIsReported) {
    Files::replace(path(0), "no picture");
    start();
    openBrowser();
    push("DeletePhotoButton");
    EXPECT_THAT(numbersOnDisk(), ElementsAre());
    push("ClosePhotosButton");
    push("ResumeButton");

    Files::rename(Files::dataPath("Screenshots"), Files::dataPath("Moved"));
    // With a plain file under the folder's name, no picture can be written below it.
    Files::replace(Files::dataPath("Screenshots"), "a file in the folder's place");
    takePictures(1);
    EXPECT_TRUE(log.contains("Screenshot could not be saved"));
    EXPECT_FALSE(log.contains("Screenshot saved"));
}

} // namespace
} // namespace tolvane
