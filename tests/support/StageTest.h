// A fixture for frames, dialogs and widgets: the running game, with an empty frame on top to try them on.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/Hierarchy.h"
#include "core/frames/FrameBase.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "support/GameTest.h"

class StageTest : public GameTest {
protected:
    void SetUp() override {
        launch();
        wait(kStartUpSeconds);
        stage = &make<FrameBase>(hierarchy().trFrameContainer, R"(<node name="Stage" blocks="true"/>)");
        FrameBase::framePush(*stage, true);
    }

    static Hierarchy& hierarchy() { return MonoBehave::hierarchy(); }

    Node& build(Node& parent, const std::string& xml) {
        const std::string name = "test/" + std::to_string(++templateCount_);
        engine::scene().templates().addSource(name, xml);
        return parent.instantiate(name);
    }
    template <class T, class... Args>
    T& make(Node& parent, const std::string& xml, Args&&... args) {
        return build(parent, xml).add<T>(std::forward<Args>(args)...);
    }

    /// A callback that writes to the journal.
    std::function<void()> note(const std::string& entry) {
        return [this, entry] { journal.push_back(entry); };
    }
    std::vector<std::string> takeJournal() { return std::exchange(journal, {}); }

    FrameBase* stage = nullptr;
    std::vector<std::string> journal;

private:
    static constexpr double kStartUpSeconds = 4;
    int templateCount_ = 0;
};
