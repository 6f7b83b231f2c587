/*
 * Takes photographs of the level, stores them as JPEG files and shows them in a paged browser.
 * `screenshotFileList` decides everything: entry i belongs to page i, and after a change to it the
 * list is cut to the number of pages and the browser refreshed. Decoded textures outlive the
 * component in `InGameUI::screenshotTextures`, with `decodedFiles` naming the file behind each, so
 * a new level need not decode them again. Each late frame fades the flash and, while the browser
 * is open, lays out and marks its pages.
 */
#include "shell/ingame/Screenshots.h"

#include "core/CameraControls.h"
#include "core/LevelData.h"
#include "engine/io/Log.h"
#include "engine/io/Picture.h"
#include "engine/scene/Time.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/ingame/InGameUI.h"
#include "shell/menu/Menu.h"
#include "shell/menu/PageScroll.h"
#include "shell/services/GameServices.h"

#include <fmt/format.h>

#include <algorithm>

namespace tolvane {
namespace {

constexpr int NamesPerLevel = 1000;
constexpr float PictureAspect = float(Screenshots::resolutionWidth) / Screenshots::resolutionHeight;
/// The most that a page's picture takes of the canvas.
constexpr float PictureHeightShare = 0.8f, PictureWidthShare = 0.92f;

/// The files that `InGameUI::screenshotTextures` were decoded from.
std::vector<std::string> decodedFiles;

/// A photograph also shows what the eye cannot see.
Picture photograph(Camera& camera) {
    // The level's own camera is borrowed: its layers and field of view are swapped for the capture
    // and must both be put back, or the player would go on seeing the secret layer.
    const LayerMask layers = std::exchange(camera.layers, camera.layers | layerMask("Secret"));
    const float fieldOfView = std::exchange(camera.fieldOfView, CameraControls::fieldOfViewFor(PictureAspect));
    Picture picture = camera.capture(Screenshots::resolutionWidth, Screenshots::resolutionHeight);
    camera.layers = layers;
    camera.fieldOfView = fieldOfView;
    return picture;
}

// Gives the first unused number for the level: if 720x1280-L4-0.jpg exists, the next is
// 720x1280-L4-1.jpg. A deleted picture's name is used again, so the number says nothing about age.
// None when all 1000 are taken.
std::optional<std::string> freeName(const std::string& folder, int levelId) {
    for (int i = 0; i < NamesPerLevel; i++) {
        std::string name =
            fmt::format("{}x{}-L{}-{}.jpg", Screenshots::resolutionWidth, Screenshots::resolutionHeight, levelId, i);
        if (!Files::exists(Files::join(folder, name))) return name;
    }
    return {};
}

void rememberPhotoOn(int levelId) {
    PlayerSave::LevelBytes& photos = PlayerSave::current->photoTakenOnLevel;
    // Level ids count from 1 and the bytes from 0, so level 1 is marked in byte 0.
    photos.at(levelId - 1) = 1;
    PlayerSave::flush();
    GameServices::saveAchievement(GameServices::achievementTourist);
    if (std::ranges::all_of(Menu::playedLevels(), [&](int id) { return photos[id - 1] != 0; }))
        GameServices::saveAchievement(GameServices::achievementAnnoyingTourist);
}

bool removePicture(const std::string& path) {
    // The companion file may well not exist, so only the removal of the picture itself decides the
    // result.
    Files::remove(path + ".meta");
    return Files::remove(path);
}

/// None for a file that is gone or damaged.
TexturePtr textureOf(const std::string& path) {
    // A path that is not found gives the list's size, which fails the test below and leads to
    // decoding. Position i in `decodedFiles` must therefore stay the position of its texture.
    const auto known = std::size_t(std::ranges::find(decodedFiles, path) - decodedFiles.begin());
    if (known < decodedFiles.size() && known < InGameUI::screenshotTextures.size())
        return InGameUI::screenshotTextures[known];
    std::optional<Picture> picture = Picture::decode(Files::read(path).value_or(Bytes()));
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

void show(Image& image, const TexturePtr& texture) {
    image.overrideSprite = texture ? std::make_shared<Sprite>(Sprite{texture}) : nullptr;
    image.color = Color::white.withAlpha(texture ? 1 : 0);
}

} // namespace

void Screenshots::TakeScreenshot() {
    if (!CameraControls::levelContainer) return;
    const int levelId = CameraControls::levelContainer->levelId;
    // The photograph is taken only once a name is free for it.
    if (const auto name = freeName(screenshotFolderPath, levelId)) save(photograph(*CameraControls::mainCamera), *name);
    AudioPlayer::play2D(Sound(AudioLib::cameraFlash));
    rememberPhotoOn(levelId);
}

void Screenshots::OpenScreenshotBrowser() {
    // The inventory's items are hidden here and shown again on closing, so the two calls must stay
    // paired.
    InGameUI::SetInventoryVisibility(false);
    pageScroll->object().setActive(true);
    AudioPlayer::click();
}

void Screenshots::CloseScreenshotBrowser() {
    pageScroll->object().setActive(false);
    AudioPlayer::click();
    InGameUI::SetInventoryVisibility(true);
}

void Screenshots::DeleteScreenshot() {
    const auto currentPage = std::size_t(pageScroll->nearestPage());
    // With no pictures left the scroller still has a page, but there is no file behind it.
    if (currentPage >= screenshotFileList.size()) return;
    const auto file = screenshotFileList.begin() + std::ptrdiff_t(currentPage);
    if (!removePicture(*file)) {
        Log::warning("File doesn't exist == " + *file);
        return;
    }
    screenshotFileList.erase(file);
    // After the last of three pictures goes, page 2 equals the new size 2, and the browser steps
    // back to page 1. When the only picture goes it stays on page 0, where the empty notice
    // appears.
    if (currentPage == screenshotFileList.size() && currentPage > 0) pageScroll->MoveBackPage();
    UpdateScreenshotBrowser();
    AudioPlayer::play2D(Sound(AudioLib::deletePhoto));
}

bool Screenshots::isBrowserOpen() const {
    return pageScroll->object().active();
}

void Screenshots::onStart() {
    screenshotFolderPath = Files::dataPath(screenshotDirectory);
    Files::makeFolders(screenshotFolderPath);
    for (const Files::Entry& file : Files::list(screenshotFolderPath, ".jpg")) screenshotFileList.push_back(file.path);
    std::ranges::reverse(screenshotFileList);
    // The limit cuts from the back, so the list must already be in its final order.
    DeleteOverLimit();
    UpdateScreenshotBrowser();
}

void Screenshots::onLateFrame() {
    fadeFlash();
    if (!isBrowserOpen()) return;
    layOutPictures();
    markCurrentPage();
    // The scroller has just offered all its pages again, the empty ones too.
    pageScroll->pagesAvailable = std::max(float(screenshotFileList.size()), 1.0f);
}

void Screenshots::save(const Picture& picture, const std::string& name) {
    const std::string path = Files::join(screenshotFolderPath, name);
    // The file is written before anything else changes; on failure the list, the button and the
    // flash stay as they were.
    if (!Files::replace(path, picture.encodeJpeg())) {
        Log::error("Screenshot could not be saved: " + path);
        return;
    }
    // Blocks another photograph until `fadeFlash` has finished with the flash and enables the
    // button again.
    screenshotButton->interactable = false;
    flashImage->object().setActive(true);

    // A picture that has vanished from the folder gives up its page, and perhaps its name.
    std::erase_if(screenshotFileList, [&](const std::string& file) { return file == path || !Files::exists(file); });
    // The name may have belonged to an older picture, whose texture must not be reused for the new
    // one. The entry is blanked, not erased, to keep the others in step with their textures.
    std::ranges::replace(decodedFiles, path, std::string());
    screenshotFileList.insert(screenshotFileList.begin(), path);
    DeleteOverLimit();
    UpdateScreenshotBrowser();
    // The new picture is on page 0, so the browser is turned there.
    pageScroll->endPosition = pageScroll->unitPosition = 0;
    Log::info("Screenshot saved: " + name);
}

// Must run before `UpdateScreenshotBrowser`, which writes one texture for each file into a vector
// with one place for each page and would run past its end.
void Screenshots::DeleteOverLimit() {
    for (; screenshotFileList.size() > pages.size(); screenshotFileList.pop_back())
        removePicture(screenshotFileList.back());
}

void Screenshots::UpdateScreenshotBrowser() {
    std::vector<TexturePtr> textures(pages.size());
    // The old textures and `decodedFiles` are still needed here for reuse, so both are replaced
    // only further down, and together.
    std::ranges::transform(screenshotFileList, textures.begin(), textureOf);
    for (std::size_t i = 0; i < pages.size(); i++) {
        const auto& [picture, marker, thumbnail] = pages[i];
        show(*picture, textures[i]);
        show(*thumbnail, textures[i]);
        for (SceneObject* part : {picture->object().parent(), &marker->object(), &thumbnail->object()})
            part->setActive(i < screenshotFileList.size());
    }
    centerMarkers();
    InGameUI::screenshotTextures = std::move(textures);
    decodedFiles = screenshotFileList;
    deleteScreenshotButton->setActive(!screenshotFileList.empty());
    emptyNotice->setActive(screenshotFileList.empty());
}

// Shifts the row so that the markers in use are centred. With markers at 0, 20 and 40, three
// pictures move it to -20 and two to -10.
void Screenshots::centerMarkers() {
    if (screenshotFileList.empty()) return;
    const SceneObject &first = pages.front().marker->object(),
                      &last = pages[screenshotFileList.size() - 1].marker->object();
    UiRect& row = *first.parent()->get<UiRect>();
    row.setAnchoredPosition({-(first.localPosition().x + last.localPosition().x) / 2, row.anchoredPosition().y});
}

// Works only when the canvas has changed size. On one of 1080 by 1920 the height allows a width of
// 1920 * 0.8 * 0.5625 = 864 and the width 993.6, so pictures become 864 by 1536.
void Screenshots::layOutPictures() {
    const Vec2 size = InGameUI::canvas->get<UiRect>()->size();
    if (std::exchange(canvasSize, size) == size) return;
    const float width = std::min(size.y * PictureHeightShare * PictureAspect, size.x * PictureWidthShare);
    for (const Page& page : pages)
        page.picture->object().parent()->get<UiRect>()->setSizeDelta({width, width / PictureAspect});
}

void Screenshots::fadeFlash() {
    if (!flashImage->object().active()) return;
    // Opacity falls by 1 a second, so a full flash lasts about a second. It is set back to 1 once
    // hidden, ready for the next.
    flashImage->color.a -= Time::delta();
    if (flashImage->color.a > 0) return;
    flashImage->object().setActive(false);
    flashImage->color.a = 1;
    screenshotButton->interactable = true;
}

void Screenshots::markCurrentPage() {
    // The scroller's page is used as an index unchecked, so there must be a page for every
    // position it can report.
    const Page& current = pages[std::size_t(pageScroll->nearestPage())];
    for (const Page& page : pages) {
        const bool inView = &page == &current;
        page.marker->color = Color::white.withAlpha(inView ? 0.9f : 0.5f);
        page.marker->object().children().front()->get<Image>()->color = Color::white.withAlpha(inView ? 0.7f : 0);
    }
}

} // namespace tolvane
