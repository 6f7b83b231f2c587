#pragma once

#include "engine/io/Files.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "shell/EngineNames.h"

namespace tolvane {

class PageScroll;

/// The camera button and the browser of its pictures. The newest pictures of all levels are kept, one for each page.
class Screenshots : public Component {
public:
    static constexpr const char* screenshotDirectory = "Screenshots";
    static constexpr int resolutionWidth = 720, resolutionHeight = 1280;

    /// Page 0 shows the newest picture.
    struct Page {
        Ref<Image> picture; ///< Its parent is the border around it.
        Ref<Image> marker;  ///< Its first child fills it while the page is in view.
        Ref<Image> thumbnail;
    };

    void TakeScreenshot();
    void OpenScreenshotBrowser();
    void CloseScreenshotBrowser();
    void DeleteScreenshot();
    bool isBrowserOpen() const;

    void onStart() override;
    void onLateFrame() override;

    // Set by the scene
    Ref<Button> screenshotButton;
    Ref<SceneObject> deleteScreenshotButton, emptyNotice;
    Ref<Image> flashImage;
    Ref<PageScroll> pageScroll; ///< Its object is the browser.
    std::vector<Page> pages;

private:
    void save(const Picture& picture, const std::string& name);
    void DeleteOverLimit();
    void UpdateScreenshotBrowser();
    void centerMarkers();
    void layOutPictures();
    void fadeFlash();
    void markCurrentPage();

    std::string screenshotFolderPath;
    std::vector<std::string> screenshotFileList; ///< Paths, the newest first.
    Vec2 canvasSize;
};

} // namespace tolvane
