/*
 * Builds the interface of a level as two canvases: one with its own camera for the controls used
 * in play, and a front one for the note, menu, offers, photos and fades. Each step creates objects
 * under a parent and records pointers to them in a single `GameUIObjects`, which
 * `buildGameUIScene` finally moves into `InGameUI`. Later steps read what earlier ones recorded,
 * so their order matters. Most buttons reach `InGameUI` or `Screenshots` through `call`, and much
 * of what is built starts inactive or transparent.
 */
#include "screens/GameUI.h"

#include "core/ActionCameraFrame.h"
#include "core/CameraControls.h"
#include "core/Note.h"
#include "puzzles/behaviours/HelpGlow.h"
#include "screens/GameUISprites.h"
#include "screens/Style.h"
#include "shell/ingame/GameUIObjects.h"
#include "shell/ingame/InGameUI.h"
#include "shell/ingame/Screenshots.h"
#include "shell/menu/PageScroll.h"

namespace tolvane {
namespace {

using namespace style;

/// After the level's camera and before that of the items.
constexpr int UiCameraOrder = 1;

constexpr float EdgeGap = 26;
// The pitch runs from centre to centre, so 14 units stay free between slots.
constexpr float SlotSize = 140, SlotPitch = 154;
constexpr float BarPitch = 150; ///< Of the buttons along the bottom edge.
constexpr Place BackSpot = spot(BottomLeft, {EdgeGap, EdgeGap});

// Also the size of each page in the menu, and so the distance by which a page is moved aside.
constexpr Vec2 MenuSize{920, 1660};
constexpr float MenuFirstRow = Dialog::ContentTop + 10;
constexpr Vec2 MenuNoteSize{850, 450};
constexpr Vec2 ShownNoteSize{880, 700};

constexpr int ScreenshotPages = 5;
constexpr Vec2 ThumbnailSize{126, 224};
constexpr Vec2 PictureBorder{10, 10};

template <class Target>
Action call(void (Target::*handler)(), Target& target) {
    // The target is held by reference, so it has to live as long as the button does.
    return [handler, &target] { (target.*handler)(); };
}

/// The interface is made last, from all that its buttons belong to.
Action call(void (InGameUI::*handler)()) {
    // The component is looked up at each press, not when the button is made, because it does not
    // exist yet at that point.
    return [handler] { (InGameUI::canvas->get<InGameUI>()->*handler)(); };
}

// Switches off the whole object, not just this component, and hands the component back so that the
// call can wrap the one that creates it.
template <class T>
T& hidden(T& component) {
    component.object().setActive(false);
    return component;
}

SceneObject& hidden(SceneObject& object) {
    object.setActive(false);
    return object;
}

/// It lets the pointer through.
Image& picture(SceneObject& parent, std::string name, const Place& place, SpritePtr sprite, float alpha = 1) {
    Image& image = group(parent, std::move(name), place).add<Image>(Color::white.withAlpha(alpha), std::move(sprite));
    image.blocksPointer = false;
    return image;
}

/// Counted from the right.
Place barSpot(int position) {
    // Position 0 is 26 units from the right edge, position 1 is 176 and position 2 is 326.
    return spot(BottomRight, {-EdgeGap - float(position) * BarPitch, EdgeGap});
}

// Rows may be fractions, for whatever follows something taller than a button.
Place menuRow(float row, Vec2 size = ButtonSize) {
    return below(MenuFirstRow + row * RowPitch, size);
}

// Returns the rings, not the dark grounds beneath them. Each ring is a child of its ground, which
// `addTutorialImages` relies on to find the first slot.
std::vector<Ref<SceneObject>> addSlots(SceneObject& screen) {
    std::vector<Ref<SceneObject>> slots;
    for (int i = 0; i < CameraControls::InventorySize; i++) {
        // Centres the row: were there five slots, they would stand at -308, -154, 0, 154 and 308.
        const float x = (float(i) - float(CameraControls::InventorySize - 1) / 2) * SlotPitch;
        const std::string name = "Slot" + std::to_string(i);
        // Dark enough that what stands behind the row, a door raised to the top of the view or a bright clue, does not
        // read as something held in it.
        Image& ground = shape(screen, name + "Ground", spot(Top, {x, -EdgeGap}, SlotSize), Night.withAlpha(0.78f));
        Image& ring = picture(ground.object(), name, spot(Center, {}, SlotSize), sprites::slot(), 0.4f);
        // `picture` lets the pointer through, but a slot has to receive taps.
        ring.blocksPointer = true;
        slots.emplace_back(&ring.object());
    }
    return slots;
}

void addHelpButton(SceneObject& screen, GameUIObjects& ui) {
    const Place place = barSpot(2);
    SceneObject& button = iconButton(screen, "HelpButton", icon::Hint, place, call(&InGameUI::help));
    ui.helpButtonRef = &button;
    // Both inactive and fully transparent, so it takes switching on and a higher alpha to make the
    // glow visible.
    ui.hintGlowRef = &hidden(picture(button, "HintGlow", spot(Center, {}, 190), sprites::glow(), 0).object());
    ui.hintGlowRef->add<HelpGlow>();

    // One bar place and 6 units further left than the help button: -326 - 156 = -482 from the
    // right edge, and 26 + 16 = 42 from the bottom.
    const Place beside{BottomRight, place.offset + Vec2{-BarPitch - 6, 16}, {306, 100}};
    SceneObject& tip = textButton(screen, "HintForHints", nullptr, "%hintTip%", beside,
                                  call(&InGameUI::closeHintForHints), Tone::Primary);
    tip.findChild("Label")->get<Text>()->size = SmallSize;
    // A small square turned by 45 degrees, so that one corner points right, towards the help
    // button. The pivot is put in the middle first, because the turn goes about it.
    SceneObject& tail = shape(tip, "Tail", spot(Right, {-8, 0}, 32), Amber, 4).object();
    rectOf(tail).setPivot(Center);
    tail.setLocalEulerAngles({0, 0, 45});
    ui.hintForHintsRef = &tip.add<CanvasGroup>();
}

// Needs `ui.screenshots` to be set already, since the camera button is tied to it.
void addGameplay(SceneObject& root, GameUIObjects& ui) {
    SceneObject& screen = group(root, "Gameplay");
    screen.add<CanvasGroup>();
    ui.gameplayScreen = &screen;
    ui.slotsRef = addSlots(screen);
    // Unlike the tutorial images, these two stay active and are hidden by their alpha alone.
    ui.rotationHintX = &picture(screen, "RotationHintX", spot(Bottom, {0, 130}, 220), sprites::lookSideways(), 0);
    ui.rotationHintY = &picture(screen, "RotationHintY", spot(Right, {40, 0}, 220), sprites::lookUpAndDown(), 0);

    Image& back = picture(screen, "BackButton", BackSpot, sprites::backButton());
    // Made from a picture rather than by `iconButton`, so it must be told to take the pointer
    // before it can be pressed.
    back.blocksPointer = true;
    back.object().add<Button>(call(&InGameUI::back));
    ui.backButtonRef = &back.object();
    ui.backRecentresRef = sprites::backButtonRecentres();
    ui.backRecentresRightwardsRef = sprites::backButtonRecentres(true);

    addHelpButton(screen, ui);
    Screenshots& screenshots = *ui.screenshots;
    screenshots.screenshotButton =
        iconButton(screen, "CameraButton", icon::Camera, barSpot(1), call(&Screenshots::TakeScreenshot, screenshots))
            .get<Button>();
    SceneObject& menu = iconButton(screen, "MenuButton", icon::Bars, barSpot(0), call(&InGameUI::menu));
    // The reference is to this small area inside the menu button, not to the button itself:
    // anything that switches it off or moves it leaves the button as it was.
    ui.menuButtonRef = &group(menu, "NoteTarget", {Center, {}, {60, 48}});
}

// Levels place them from the canvas's centre.
void addTutorialImages(SceneObject& screen, GameUIObjects& ui) {
    SceneObject& layer = group(screen, "Tutorial");
    // Each image starts inactive and with an alpha of zero, so both have to change before it is
    // seen.
    const auto add = [&](const char* name, SpritePtr sprite) {
        return &hidden(picture(layer, name, spot(Center, {}, 200), std::move(sprite), 0));
    };
    ui.tutorialDragDownRef = add("DragDown", sprites::dragDown());
    ui.tutorialDragLeftRef = add("DragLeft", sprites::dragLeft());
    ui.tutorialDragRightRef = add("DragRight", sprites::dragRight());
    ui.tutorialPlaceKeyRef = add("PlaceKey", sprites::tapRing());

    // This one is a fingertip pressing on the first slot. A ring around the slot would read as the slot being
    // selected already, which it is not until it is tapped.
    SceneObject& firstSlot = *ui.slotsRef.front()->parent();
    // The parent of the first ring is its ground, so the finger keeps its place on the slot
    // wherever the row is moved. `addSlots` must have filled `slotsRef` before this.
    ui.tutorialItemRef = &hidden(picture(firstSlot, "Item", spot(Center, {44, -78}, 110), sprites::touch(), 0));
}

void addLetterbox(SceneObject& root, GameUIObjects& ui) {
    SceneObject& frame = hidden(group(root, "ActionCameraFrame"));
    // The bars cover parts of the view but must not swallow touches.
    frame.add<CanvasGroup>().blocksPointer = false;
    // Both anchors are put at (0, 0), so a bar takes no share of the frame's size until it is laid
    // out through the pointers given to `ActionCameraFrame`.
    const auto bar = [&](const char* name) { return &rectOf(fill(frame, name, Night).object()).setAnchors({}, {}); };
    ActionCameraFrame& bars = frame.add<ActionCameraFrame>();
    bars.left = bar("Left");
    bars.right = bar("Right");
    bars.top = bar("Top");
    bars.bottom = bar("Bottom");
    ui.actionCameraFrameRef = &frame;
}

// Repeats the slots and the back button at the same places as in `addGameplay`, by the same
// functions and constants, so a change of layout there reaches the hint too. The copy of the back
// button is a plain picture and does nothing when pressed.
void addWalkthrough(SceneObject& root, GameUIObjects& ui) {
    SceneObject& screen = hidden(fill(root, "WalkthroughScreen", Color::clear).object());
    ui.walkthroughScreen = &screen;
    fill(screen, "Frame", Amber).outline = 8;
    ui.slotsWalkhtroughRef = addSlots(screen);
    // For the hint's finger to press.
    picture(screen, "BackPicture", BackSpot, sprites::backButton(), 0.5f);

    const Place bar{Bottom, {0, EdgeGap}, {520, RoundButtonSize}};
    textButton(screen, "CloseWalkthroughButton", icon::Close, "%hintClose%", bar, call(&InGameUI::walkthroughClose),
               Tone::Primary);
    ui.pointerRef = &picture(screen, "Pointer", spot(Center, {}, 130), sprites::touch(), 0);
}

void addNote(SceneObject& root, GameUIObjects& ui) {
    SceneObject& overlay = hidden(group(root, "NoteOverlay"));
    ui.noteOverlayRef = &overlay;
    ui.noteOverlayBackgroundRef = &fill(overlay, "Background", Color::clear).object();
    // Lies over the whole overlay, so a tap beside the note closes it; the note has a button of
    // its own with the same handler.
    SceneObject& exit = fill(overlay, "ExitOverlay", Color::clear).object();
    exit.add<Button>(call(&InGameUI::noteClose));
    // Sits below the note: its centre is at -700 / 2 - 90 = -440 and its top at -402, which is 52
    // units under the note's lower edge at -350.
    SceneObject& advice = shape(exit, "Advice", {Center, {0, -ShownNoteSize.y / 2 - 90}, {400, 76}}, Glass).object();
    label(advice, "Label", "%noteTapToKeep%", {Center, {}, {360, 76}}, SmallSize);

    // A child of the root and not of the overlay, so the two are shown and hidden separately.
    Note& note = hidden(notePanel(root, "NoteButton", {Center, {}, ShownNoteSize}));
    note.border->blocksPointer = true;
    note.object().add<Button>(call(&InGameUI::noteClose));
    ui.noteRef = &note;
    ui.noteButtonRef = &note.object();
}

// Writes into `screenshots.pages`, which must already hold `ScreenshotPages` entries.
void addThumbnails(SceneObject& page, float row, Screenshots& screenshots) {
    SceneObject& strip = group(page, "Thumbnails", menuRow(row, {ButtonSize.x, ThumbnailSize.y}));
    // An invisible image over the full row makes it a single button, gaps between the thumbnails
    // included.
    strip.add<Image>(Color::clear);
    strip.add<Button>(call(&Screenshots::OpenScreenshotBrowser, screenshots));
    for (int i = 0; i < ScreenshotPages; i++) {
        // Spread over the whole width: the five stand at 0, 0.25, 0.5, 0.75 and 1 of it.
        const Place place{{float(i) / (ScreenshotPages - 1), 0.5f}, {}, ThumbnailSize};
        SceneObject& holder = shape(strip, "Holder" + std::to_string(i), place, Night.withAlpha(0.45f), 8).object();
        screenshots.pages[std::size_t(i)].thumbnail = &picture(holder, "Thumbnail", {Center, {}, ThumbnailSize}, {});
    }
}

void addMainPage(SceneObject& page, GameUIObjects& ui) {
    title(page, "Title", "%levelMenuTitle%", below(40, {400, 100}));
    shape(page, "Rule", below(146, {72, 4}), Amber);
    ui.levelNameRef = &title(page, "LevelName", "", {TopLeft, {Margin, -40}, {140, 100}});
    ui.levelNameRef->color = Amber;
    iconButton(page, "CloseButton", icon::Close, spot(TopRight, {-20, -24}), call(&InGameUI::menuBack), Tone::Quiet);

    textButton(page, "ResumeButton", icon::Play, "%levelMenuResume%", menuRow(0), call(&InGameUI::menuBack),
               Tone::Primary);
    ui.musicSetting = &buttonValue(
        textButton(page, "MusicButton", icon::Music, "%levelMenuMusic%", menuRow(1), call(&InGameUI::menuMusic)));
    ui.soundSetting = &buttonValue(
        textButton(page, "SoundButton", icon::Bell, "%levelMenuSound%", menuRow(2), call(&InGameUI::menuSound)));
    ui.noteButtonText = &buttonValue(
        textButton(page, "NotesButton", icon::Note, "%levelMenuNotes%", menuRow(3), call(&InGameUI::menuNotes)));
    textButton(page, "PhotosButton", icon::Pictures, "%levelMenuPhotos%", menuRow(4),
               call(&Screenshots::OpenScreenshotBrowser, *ui.screenshots));
    addThumbnails(page, 5, *ui.screenshots);
    // The fraction leaves room for the thumbnails, which start at row 5 and are 224 units high.
    textButton(page, "ExitButton", icon::Home, "%levelMenuExit%", menuRow(6.58f), call(&InGameUI::menuExitToMenu));

    const auto footButton = [&](const char* name, const char* glyph, float x, Action action) {
        return &iconButton(page, name, glyph, spot(Bottom, {x, 70}), std::move(action), Tone::Plain);
    };
    // Copies the pointer now, because `ui` is a local of `buildGameUIScene` and is gone by the
    // time of a press. `addOffers` must therefore have run before, or the pointer copied would not
    // be the dialog's.
    footButton("RateButton", icon::Star, -200, [screen = ui.rateNowScreen] { screen->setActive(true); });
    ui.achievementsButton = footButton("AchievementsButton", icon::Trophy, 0, call(&InGameUI::menuAchievements));
    footButton("MoreGamesButton", icon::Games, 200, call(&InGameUI::moreGamesClick));
}

void addNotesPage(SceneObject& page, GameUIObjects& ui) {
    title(page, "Title", "%levelMenuNotes%", below(40, {400, 100}));
    shape(page, "Rule", below(146, {72, 4}), Amber);
    iconButton(page, "NotesBackButton", icon::Back, spot(TopLeft, {20, -24}), call(&InGameUI::menuNotesBack),
               Tone::Quiet);
    for (int i = 0; i < Note::PerLevel; i++) {
        // Each note starts 450 + 36 = 486 units below the one before.
        const Place place = below(Dialog::ContentTop + float(i) * (MenuNoteSize.y + 36), MenuNoteSize);
        ui.menuNotesRef.emplace_back(&notePanel(page, "Note" + std::to_string(i + 1), place));
    }
}

// Both pages slide within the one panel, so the one that is out of view stays so on a screen of any width.
void addMenu(SceneObject& screen, GameUIObjects& ui) {
    dimmer(screen, call(&InGameUI::menuBack));
    SceneObject& window = panel(screen, "Panel", {Center, {}, MenuSize});
    window.add<ClipRect>();
    // The first three groups stay empty and mark positions at -920, 0 and 920; the two after them
    // are the real pages, with the notes waiting at the right-hand mark.
    const auto pageAt = [&](const char* name, float x) { return &group(window, name, {Center, {x, 0}, MenuSize}); };
    ui.menuOffscreenLeft = pageAt("OffscreenLeft", -MenuSize.x);
    ui.menuOnScreen = pageAt("OnScreen", 0);
    ui.menuOffscreenRight = pageAt("OffscreenRight", MenuSize.x);
    ui.menuPanelMain = pageAt("MainPage", 0);
    ui.menuPanelNotes = pageAt("NotesPage", MenuSize.x);
    addMainPage(*ui.menuPanelMain, ui);
    addNotesPage(*ui.menuPanelNotes, ui);
}

/// A dialog that offers one thing.
struct Offer {
    // Filled by position in `addOffers`, so the order of the fields matters. `screen` and `button`
    // name objects, while `heading`, `message` and `label` are keys of texts.
    const char *screen, *heading, *message;
    const char *button, *glyph, *label;
    void (InGameUI::*accept)(), (InGameUI::*decline)();
};

SceneObject* addOffer(SceneObject& root, const Offer& offer) {
    const auto [screen, body] = dialog(root, offer.screen, offer.heading, 620, call(offer.decline));
    label(body, "Message", offer.message, below(Dialog::ContentTop, {ButtonSize.x, 200}));
    textButton(body, offer.button, offer.glyph, offer.label, {Bottom, {0, 64}, ButtonSize}, call(offer.accept),
               Tone::Primary);
    // `screen` is bound to a reference, so this is the address of the dialog itself and outlasts
    // the local binding.
    return &screen;
}

void addOffers(SceneObject& root, GameUIObjects& ui) {
    ui.hintsWatchAllLevels = addOffer(root, {"HintScreen", "%hintTitle%", "%hintOffer%", "WatchHintButton", icon::Play,
                                             "%hintWatch%", &InGameUI::hintsWatchHint, &InGameUI::hintsAllLevelsBack});
    ui.hintsRewatchScreen =
        addOffer(root, {"RewatchScreen", "%hintTitle%", "%hintOfferAgain%", "RewatchHintButton", icon::Again,
                        "%hintWatchAgain%", &InGameUI::hintsReplay, &InGameUI::hintsReplayBack});
    ui.rateNowScreen = addOffer(root, {"RateNowScreen", "%levelRateTitle%", "%levelRateOffer%", "RateNowButton",
                                       icon::Star, "%levelRateNow%", &InGameUI::rateNow, &InGameUI::rateNowBack});
}

void addScreenshotBrowser(SceneObject& root, Screenshots& screenshots) {
    SceneObject& browser = hidden(fill(root, "ScreenshotBrowser", Night).object());
    // Anchored from 0 to 5 across, which makes the strip five times as wide as the browser: one
    // full width for each page.
    UiRect& strip = addUiChild(browser, "Pages").setPivot(Left).setAnchors({0, 0}, {ScreenshotPages, 1});
    ScrollView& view = browser.add<ScrollView>();
    view.content = &strip;
    view.horizontal = false;
    screenshots.pageScroll = &browser.add<PageScroll>();
    screenshots.pageScroll->pageCount = ScreenshotPages;

    const auto markers = pageDots(browser, ScreenshotPages, {Bottom, {0, EdgeGap}, {0, RoundButtonSize}});
    for (std::size_t i = 0; i < ScreenshotPages; i++) {
        // The middle of each page as a share of the strip: 0.1, 0.3, 0.5, 0.7 and 0.9.
        const Vec2 middle{(float(i) + 0.5f) / ScreenshotPages, 0.5f};
        SceneObject& border = shape(strip.object(), "Page" + std::to_string(i), {}, Ivory, 6).object();
        rectOf(border).setAnchors(middle, middle);
        Image& photo = fill(border, "Picture", Color::white);
        // Insets the photo by 10 units on every side, so that the ivory behind it shows as a
        // border.
        rectOf(photo.object()).setOffsets(PictureBorder, -PictureBorder);
        screenshots.pages[i].picture = &photo;
        screenshots.pages[i].marker = markers[i];
    }

    title(browser, "Title", "%levelMenuPhotos%", below(EdgeGap, ButtonSize));
    screenshots.emptyNotice =
        &label(browser, "EmptyNotice", "%photosNone%", {Center, {}, {ButtonSize.x, 300}}, BodySize, Mist).object();
    iconButton(browser, "ClosePhotosButton", icon::Back, BackSpot,
               call(&Screenshots::CloseScreenshotBrowser, screenshots), Tone::Plain);
    screenshots.deleteScreenshotButton = &iconButton(browser, "DeletePhotoButton", icon::Trash, barSpot(0),
                                                     call(&Screenshots::DeleteScreenshot, screenshots), Tone::Plain);
}

void addFades(SceneObject& root, GameUIObjects& ui) {
    ui.screenshots->flashImage = &hidden(fill(root, "Flash", Color::white));
    ui.screenshots->flashImage->blocksPointer = false;
    // A level's first picture is drawn before its first step, and its fade begins in white.
    ui.screenOverlayRef = &fill(root, "ScreenOverlay", Color::white);
    // The overlay is active from the start and covers everything, so it would otherwise take every
    // touch, even when faded out.
    ui.screenOverlayRef->blocksPointer = false;
    ui.loadingEllipsesRef = &hidden(picture(root, "LoadingEllipses", spot(Center, {}, 150), sprites::ellipses(), 0));
}

Camera& addUiCamera() {
    Camera& camera = SceneObject::create("UICamera").add<Camera>();
    camera.order = UiCameraOrder;
    // With no layers it draws nothing of the scene, and by keeping the background it leaves the
    // level's picture standing beneath the interface.
    camera.layers = 0;
    camera.background = Camera::Background::Keep;
    return camera;
}

} // namespace

void buildGameUIScene() {
    GameUIObjects ui;
    Canvas& behindItems = Canvas::create("GameUI");
    behindItems.camera = &addUiCamera();
    SceneObject& root = behindItems.object();
    ui.screenshots = &root.add<Screenshots>();
    // Sized before anything else is built, because `addThumbnails` and `addScreenshotBrowser`
    // store pointers into its entries by index.
    ui.screenshots->pages.resize(ScreenshotPages);
    addGameplay(root, ui);
    // After `addGameplay`, which sets both the screen and the slots used here.
    addTutorialImages(*ui.gameplayScreen, ui);
    addLetterbox(root, ui);
    addWalkthrough(root, ui);

    ui.frontCanvas = &Canvas::create("GameUIFront");
    SceneObject& front = ui.frontCanvas->object();
    addNote(front, ui);
    ui.menuScreen = &hidden(group(front, "MenuScreen"));
    // Before `addMenu`, whose rating button copies the pointer to one of these dialogs.
    addOffers(front, ui);
    addMenu(*ui.menuScreen, ui);
    addScreenshotBrowser(front, *ui.screenshots);
    addFades(front, ui);

    // Last of all, once every reference is in place; `ui` must not be used after the move.
    root.add<InGameUI>(std::move(ui));
}

} // namespace tolvane
