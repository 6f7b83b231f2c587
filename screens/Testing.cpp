/*
 * Sets up a bare scene: a camera with a plain night background, and one object that carries the
 * test recorder.
 */
#include "screens/Testing.h"

#include "engine/render/Camera.h"
#include "screens/Style.h"
#include "shell/recorder/TestRecorder.h"

namespace tolvane {

void buildTestingScene() {
    Camera& camera = SceneObject::create("Camera").add<Camera>();
    camera.background = Camera::Background::Color;
    camera.backgroundColor = style::Night;
    SceneObject::create("TestRecorder").add<TestRecorder>();
}

} // namespace tolvane
