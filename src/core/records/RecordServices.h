// What records ask of the running game: where pictures come from and whether the social session is live. The
// controller provides it; without it (the packer, tests of records alone) records behave as if offline.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class Avatar;

namespace engine {
class Image;
class Lifetime;
}  // namespace engine

class RecordServices {
public:
    virtual ~RecordServices() = default;

    /// The one in use, or null.
    static RecordServices* current() { return current_; }
    static void use(RecordServices* services) { current_ = services; }

    virtual bool socialLoggedIn() const = 0;

    // The bodies of the `Avatar` operations of the same names.
    virtual void prepareAvatar(const Avatar& avatar) = 0;
    virtual std::string customAvatar(const Avatar& avatar) = 0;
    virtual std::string sprite(const Avatar& avatar) = 0;
    virtual void setImage(const Avatar& avatar, engine::Image& image) = 0;
    virtual void fromDBInfo(const engine::Lifetime& owner, std::function<void(const std::string& picture)> callback,
                            std::string_view info) = 0;

private:
    static inline RecordServices* current_ = nullptr;
};
