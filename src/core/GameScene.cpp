#include "core/GameScene.h"

#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/anim/CircularAnim.h"
#include "core/dev/ControlPanel.h"
#include "core/dialogs/Popup.h"
#include "core/look/Colors.h"
#include "core/look/Sfx.h"
#include "core/onboarding/Loading.h"
#include "core/widgets/WordPicture.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "lobby/newLobby.h"
#include "multiplayer/Multiplayer.h"
#include "multiplayer/screens/MultiplayerScreen.h"
#include "puzzle/I18nComp.h"

namespace {

void addOverlays(Hierarchy& registry) {
    registry.popup = &registry.trSafeArea.find("popup").add<Popup>();
    registry.circularAnim = &registry.trFullscreen.find("circularAnim").add<CircularAnim>();
    registry.loading = &registry.trFullscreen.make<Loading>("core/Loading", Born::inactive);
#ifndef NDEBUG
    registry.controlPanel = &registry.trFullscreen.make<ControlPanel>("core/ControlPanel", Born::inactive);
#endif
}

/// The frames that exist from the start.
void addFrames(Hierarchy& registry) {
    registry.newLobby = &registry.trFrameContainer.make<newLobby>("lobby/newLobby", Born::inactive);

    registry.board = &registry.trFrameContainer.make<Board>("board/Board", Born::inactive);

    registry.multiplayerScreen =
        &registry.trFrameContainer.make<MultiplayerScreen>("multiplayer/MultiplayerScreen", Born::inactive);
    registry.multiplayer = &Main::Instance()->node().add<Multiplayer>();
}

}  // namespace

void loadGameScene() {
    I18nComp2::translateTemplates();
    // A picture made of letters is text, and spells the language's words wherever a template draws one.
    engine::scene().templates().onBuilt = [](Node& made) { WordPicture::attachAll(made); };

    // The scene is taken down from its last node to its first, so the screens go before what they rely on.
    Node& root = engine::scene().canvas();
    Node& controller = root.addChild("Main", Born::inactive);
    Node& services = root.addChild("services");
    Node& registryNode = root.addChild("Hierarchy", Born::inactive);
    Node& canvas = root.instantiate("core/Scene");

    controller.add<Main>();
    auto& registry = registryNode.add<Hierarchy>(canvas);
    registry.colors = &services.add<Colors>();
    registry.sfx = &services.add<Sfx>();
    addOverlays(registry);
    addFrames(registry);

    // The scene-load work. The controller's comes first: the lobby's push reads the player record.
    controller.setActive(true);
    registryNode.setActive(true);
}
