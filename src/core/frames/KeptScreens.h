// Screens that are made from their template on first use and then kept, one of each type.
#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/MonoBehave.h"

class KeptScreens {
public:
    template <class T>
    T& get(Node& container, std::string_view templateName) {
        if (MonoBehave* kept = find(typeid(T))) return static_cast<T&>(*kept);
        T& made = container.make<T>(templateName, Born::inactive);
        keep(typeid(T), made);
        return made;
    }

private:
    struct Entry {
        const std::type_info* type;
        Handle<MonoBehave> screen;
    };

    MonoBehave* find(const std::type_info& type) const;
    /// In an active container the screen's `onCreate` has run when this returns.
    void keep(const std::type_info& type, MonoBehave& screen);

    std::vector<Entry> entries_;
};
