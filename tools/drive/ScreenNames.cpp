// The names of the top frame and the current dialog. The root of a screen's template is named after its class.
#include "core/Hierarchy.h"
#include "core/dialogs/Popup.h"
#include "core/dialogs/PopupBase.h"
#include "core/frames/FrameBase.h"
#include "drive/Driver.h"

namespace drive {

std::optional<std::string> frameName() {
    const FrameBase* top = FrameBase::frameTop();
    return top ? std::optional(top->node().name()) : std::nullopt;
}

std::optional<std::string> dialogName() {
    const Hierarchy* registry = Hierarchy::Instance();
    if (!registry || !registry->popup->active()) return std::nullopt;
    return registry->popup->currentPopup->node().name();
}

}  // namespace drive
