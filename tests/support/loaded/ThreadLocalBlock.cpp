// A library that the leak check's test loads while it runs. Loaded so, its thread-local storage is not part of each
// thread's own storage: every thread gets a block of its own from malloc when it first looks at it.
#include <cstddef>
#include <cstdint>

namespace {

struct Block {
    std::uintptr_t words[3];
};

thread_local Block block;

}  // namespace

extern "C" {

[[gnu::visibility("default")]] extern const std::size_t threadLocalBlockSize = sizeof(Block);

/// Where the calling thread's block is; the first call in a thread makes it.
[[gnu::visibility("default")]] std::uintptr_t threadLocalBlock() {
    return reinterpret_cast<std::uintptr_t>(&block);
}
}
