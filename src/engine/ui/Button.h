// Makes a node something to tap.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Pointer.h"

namespace engine {

class Image;
class Text;

class Button : public Behaviour, public PressHandler {
public:
    Button();

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    /// The first text and the background of the button; either throws `SceneError` when there is none.
    Text& label() const;
    Image& image() const;

    /// Released on the button, without a drag in between.
    Signal<> clicked;

    void onPointerUp(const PointerEvent& event) override;

private:
    bool interactable_ = true;
};

}  // namespace engine
