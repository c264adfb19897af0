#include "core/GameScene.h"

void loadGameScene() {}  // PENDING: the scene
