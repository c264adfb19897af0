// Runs the scene in a window: input in, frames out, in real time.
#pragma once

namespace engine {

class Scene;
class Window;

/// Returns, after `Scene::quit`, when the window is closed or the scene asks to end.
void runMainLoop(Scene& scene, Window& window);

}  // namespace engine
