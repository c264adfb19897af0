// The running game's answers to what records ask: pictures from the colours and the social pictures, and the social
// session's state.
#pragma once

#include "core/records/RecordServices.h"

class MainRecordServices final : public RecordServices {
public:
    bool socialLoggedIn() const override;
    void prepareAvatar(const Avatar& avatar) override;
    std::string customAvatar(const Avatar& avatar) override;
    std::string sprite(const Avatar& avatar) override;
    void setImage(const Avatar& avatar, engine::Image& image) override;
    void fromDBInfo(const engine::Lifetime& owner, std::function<void(const std::string& picture)> callback,
                    std::string_view info) override;
};
