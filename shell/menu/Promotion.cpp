/*
 * Fetches a small configuration from the publisher's server and fills the menu's banners, its
 * links and a full-screen promotion from it. Banners cached on disk come first, so the menu has
 * something to show while the download runs. The promotion is then offered if it is due, and each
 * banner is refreshed in turn. The save remembers which address each cached banner came from and
 * when a promotion was last shown.
 */
#include "engine/io/Download.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Picture.h"
#include "engine/platform/System.h"
#include "engine/scene/Routine.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "shell/menu/Menu.h"
#include "shell/save/PlayerSave.h"
#include "shell/services/Publisher.h"
#include "shell/text/Localization.h"

#include <fmt/format.h>

namespace tolvane {
namespace {

using Config = std::optional<Localization::Dictionary>;

constexpr std::string_view ConfigName = "config.yaml", CachedConfigName = "yaml.yaml";
constexpr std::string_view FrontFile = "front.png", EndFile = "end.png", AdFile = "ad.png";
constexpr DownloadLimits ConfigLimits{.maxBytes = 64 << 10};
constexpr int LargestPictureSide = 2048;
// Half an hour in the ticks that `System::localTicks` counts.
constexpr std::int64_t PromotionPause = 30 * 60 * System::TicksPerSecond;

std::string cachePath(std::string_view file) {
    return Files::join(Files::dataPath("crossPromo"), file);
}

// The reference points into `config`, which must outlive it.
const std::string& valueOf(const Config& config, std::string_view key) {
    if (!config || !config->contains(key)) throw DataError(fmt::format("The promotion's configuration lacks {}", key));
    return config->find(key)->second;
}

// A refused link leaves the earlier one in place.
void adoptLink(std::string& link, const std::string& offered) {
    if (Publisher::isWebOrStoreLink(offered))
        link = offered;
    else
        Log::warning("The promotion offers a link that is neither to the web nor to the store");
}

void updatePubliserStrings(const Config& config) {
    adoptLink(Publisher::moreGamesStart, valueOf(config, "url-start-googleplay"));
    adoptLink(Publisher::moreGamesEnd, valueOf(config, "url-end-googleplay"));
}

void warnOfPicture(std::string_view reason) {
    Log::warning(fmt::format("cant load image: {}", reason));
}

/// Empty for a name that leads out of the server's folder.
std::string addressOfPicture(const std::string& name) {
    if (Publisher::isPlainPictureName(name)) return Publisher::crossPromoUrl + name;
    warnOfPicture("its name is not that of a file in the server's folder");
    return {};
}

// The scene keeps these images switched off, so that there is never an empty banner.
bool showPicture(ByteView file, Image& image) {
    auto picture = Picture::decode(file, LargestPictureSide);
    if (!picture) {
        warnOfPicture("it is no picture, or too large a one");
        return false;
    }
    image.sprite = Sprite::from(std::move(*picture));
    image.object().setActive(true);
    return true;
}

// False both for a file that can't be read and for one that can't be shown, so that
// `refreshBanner` falls back to the server.
bool loadImageFromLocalFile(const std::string& path, Image& image) {
    const auto file = Files::read(path);
    return file && showPicture(*file, image);
}

// Waits at least one frame before the first poll. The download is held by reference, so the caller
// must keep it alive until this ends.
Routine finish(Download& download) {
    do {
        co_await nextFrame;
    } while (!download.poll());
}

/// `file` receives the picture's bytes once it shows, and stays empty otherwise.
Routine loadImageFromServer(std::string address, Image& image, Bytes& file) {
    // An empty address is how `addressOfPicture` reports a refused name, and it has been logged
    // there.
    if (address.empty()) co_return;
    Download download(address);
    co_await finish(download);
    if (!download.error().empty())
        warnOfPicture(download.error());
    else if (showPicture(download.bytes(), image))
        file = download.bytes();
}

// Downloads just when the saved address differs or the cached file fails to show, so a new picture
// under an old name is not noticed. The name is taken by value because the routine runs on over
// many frames; the view of the file name needs text that lives as long, such as the constants
// above.
Routine refreshBanner(std::string name, std::string_view cacheFile, std::string PlayerSave::*cachedAddress,
                      Image& image) {
    const std::string address = addressOfPicture(name), path = cachePath(cacheFile);
    if (*PlayerSave::current.*cachedAddress == address && loadImageFromLocalFile(path, image)) co_return;

    Bytes file;
    co_await loadImageFromServer(address, image, file);
    // The address is saved after the file is written. The other way round, a failed write would
    // leave an address in the save that vouches for the wrong picture.
    if (file.empty() || !Files::replace(path, file)) co_return;
    *PlayerSave::current.*cachedAddress = address;
    PlayerSave::flush();
}

// A damaged cache must not keep the menu from fetching a sound one.
void showCachedBanners(const Menu& menu) try {
    const std::string path = cachePath(CachedConfigName);
    const auto text = Files::readText(path);
    if (!text) return;
    updatePubliserStrings(Localization::parseYaml(*text, path));
    loadImageFromLocalFile(cachePath(FrontFile), *menu.moreGameFront);
    loadImageFromLocalFile(cachePath(EndFile), *menu.moreGameEnd);
    loadImageFromLocalFile(cachePath(AdFile), *menu.adImage);
} catch (const DataError& error) {
    Log::error(error.what());
}

bool isPromotionDue(const std::string& pictureName) {
    const PlayerSave& save = *PlayerSave::current;
    const std::int64_t compareTime = System::localTicks() - PromotionPause;
    const auto spelt = [](bool flag) { return flag ? "True" : "False"; };
    Log::info("Promo status: " + pictureName);
    Log::info(fmt::format("PlayerSave.current.startedLevel1: {}", spelt(save.startedLevel1)));
    Log::info(fmt::format("PlayerSave.current.promoWasClicked: {}", spelt(save.promoWasClicked)));
    Log::info(fmt::format("PlayerSave.current.promoShownTimestamp: {}", save.promoShownTimestamp));
    Log::info(fmt::format("promoCompareTime.Ticks: {}", compareTime));
    // Needs a picture, a player who has started the first level and has not clicked a promotion,
    // and more than the pause since the last one: shown at 12:00, the next is due after 12:30.
    return !pictureName.empty() && save.startedLevel1 && !save.promoWasClicked &&
           save.promoShownTimestamp < compareTime;
}

void recordPromotion(std::string address) {
    PlayerSave::current->promoShownTimestamp = System::localTicks();
    PlayerSave::current->lastPromoImageURL = std::move(address);
    PlayerSave::flush();
}

} // namespace

// A missing value ends the routine where it is needed, so only a configuration that worked to the end is cached.
Routine Menu::loadURLsFromServer() {
    // Without a server address even the cached banners stay away.
    if (Publisher::crossPromoUrl.empty()) co_return;
    showCachedBanners(*this);

    const std::string address = Publisher::crossPromoUrl + std::string(ConfigName);
    Log::info("Fetching yaml from " + address);
    Download download(address, ConfigLimits);
    co_await finish(download);
    // The cached banners and links stay as they are when the download fails.
    if (!download.error().empty()) co_return;

    // Lives in the routine until its end, so the references that `valueOf` returns stay valid
    // across the waits below.
    const Config config = Localization::parseYaml(download.text(), Publisher::crossPromoUrl);
    updatePubliserStrings(config);
    const std::string& promotion = valueOf(config, "image-promo");
    if (isPromotionDue(promotion)) co_await offerPromotion(addressOfPicture(promotion));

    const std::string& front = valueOf(config, "image-frontscreen");
    co_await refreshBanner(front, FrontFile, &PlayerSave::lastFrontImageURL, *moreGameFront);
    const std::string& end = valueOf(config, "image-endscreen");
    co_await refreshBanner(end, EndFile, &PlayerSave::lastEndImageURL, *moreGameEnd);
    promoAdImage = valueOf(config, "image-ad");
    co_await refreshBanner(promoAdImage, AdFile, &PlayerSave::lastAdImageURL, *adImage);
    // Written last: a configuration that lacks a value throws above and leaves the earlier cached
    // one untouched.
    Files::replace(cachePath(CachedConfigName), download.text());
}

Routine Menu::offerPromotion(std::string address) {
    if (address.empty()) co_return;
    // Opens before the picture is there, but not during a portal flight or over another screen.
    if (portalTimestamp < 0 && portalReturnTimestamp < 0 && currentScreen == Screens::Intro) openPromotion();

    Bytes file;
    co_await loadImageFromServer(address, *promoImage, file);
    // The player may have changed screens during the download, so the screen is looked at again. A
    // failure closes the promotion if it is still open. A picture that arrives while it is open
    // counts as shown, and otherwise its address waits for `showWaitingPromotion`.
    if (file.empty()) {
        if (currentScreen == Screens::PromoAd) currentScreen = screenToReturnToId;
    } else if (currentScreen == Screens::PromoAd) {
        recordPromotion(address);
    } else {
        showPromoImageLastUrl = address;
    }
}

void Menu::openPromotion() {
    screenToReturnToId = std::exchange(currentScreen, Screens::PromoAd);
    Analytics::customEvent("CrossPromo_FullscreenPromoShow");
}

void Menu::showWaitingPromotion() {
    if (showPromoImageLastUrl.empty() || currentScreen != Screens::Intro) return;
    openPromotion();
    // Emptying the address makes a waiting promotion show once.
    recordPromotion(std::exchange(showPromoImageLastUrl, {}));
}

} // namespace tolvane
