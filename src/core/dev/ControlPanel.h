// The developer panel of debug builds: a frame-time readout, a renaming field and test buttons.
#pragma once

#include <functional>
#include <string>

#include "core/MonoBehave.h"
#include "engine/ui/TextField.h"
#include "puzzle/rules/PuzzleMode.h"

class ControlPanel : public MonoBehave {
private:
    void onCreate() override;
    void onUpdate() override;

    void EditName();
    void addTestOptions();
    void addFurtherOptions();
    /// The button is named and labelled after its operation, and hides the panel.
    void addOption(Node& container, const std::string& label, std::function<void()> operation);
    /// Stops at level 0.
    void changeLevel(PuzzleMode mode, int by) const;

    Button& btnInputField = find<Button>("btnInputField");
    engine::TextField& inputFieldName = find<engine::TextField>("inputFieldName");
    Node& testOptionsPanel = find("testOptionsPanel");
    Node& furtherOptionsPanel = find("furtherOptionsPanel");
    Text& txtFPS = find<Text>("txtFPS");

    /// The smoothed frame time in seconds.
    float deltaTime = 0;
    /// The interface language when the panel was first shown.
    std::string langCode;
};
