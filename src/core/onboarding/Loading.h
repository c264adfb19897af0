// The loading screen: plays its intro clip and types out the game's title.
#pragma once

#include "core/MonoBehave.h"
#include "engine/anim/Animator.h"

class Loading : public MonoBehave {
public:
    void load();
    /// The intro clip is still playing.
    bool inProgress() const;
    void hide() { setActive(false); }
    /// Takes the picture off every image of the screen.
    void DestroySelf() { releasePictures(node()); }

private:
    static void releasePictures(const Node& root);
    Routine coruTxtFoundAnim(float duration, float delay);

    engine::Animator& animator = node().require<engine::Animator>();
    Text& txtMain = find<Text>("txtMain");
    /// The game time at which the clip has played.
    float durMax = 0;
};
