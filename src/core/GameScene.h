// Puts the game into an empty scene.
#pragma once

/// Needs the platform and the scene.
void loadGameScene();
