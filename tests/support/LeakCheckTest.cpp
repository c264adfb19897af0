// The leak check that ends every run of a program built with the sanitizers.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "support/ChildProcess.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define LUMIGRID_CHECKS_LEAKS 1
#endif
#endif

#ifdef LUMIGRID_CHECKS_LEAKS
namespace {

constexpr std::uintptr_t kPage = 4096;
/// Where clang 16's runtime looks for the header that glibc before 2.25 put in front of a thread-local block.
constexpr std::uintptr_t kOldHeaderSize = 16;

/// Takes chunks of the block's size until the allocator's next one starts 16 bytes into a page, then makes the calling
/// thread's block, which takes that chunk. True when it did.
bool makeBlockAtOldHeadersPlace(std::uintptr_t (*block)(), std::size_t size) {
    std::vector<void*> taken;
    // Room for all of them at once: the list's own growth would take chunks of the same size.
    taken.reserve(2 * kPage / kOldHeaderSize);
    while (taken.size() < taken.capacity()) {
        taken.push_back(std::malloc(size));
        if (taken.size() < 2) continue;
        const auto last = reinterpret_cast<std::uintptr_t>(taken.back());
        const std::uintptr_t next = 2 * last - reinterpret_cast<std::uintptr_t>(taken[taken.size() - 2]);
        if (next % kPage == kOldHeaderSize) break;
    }
    const bool placed = block() % kPage == kOldHeaderSize;
    for (void* chunk : taken) std::free(chunk);
    return placed;
}

}  // namespace
#endif

// Clang 16's runtime takes a thread-local block that starts 16 bytes into a page for one laid out by glibc before
// 2.25, reads the allocator's record in front of it as the block's bounds and crashes on them ("Tracer caught signal
// 11"). Mesa's LLVM gives the main thread such a block when the first frame is drawn, where it lands by chance, so
// that now and then a test that had passed ended in that crash. `sanitized` turns the runtime's tracking of these
// blocks off.
TEST(LeakCheck, ScansAThreadLocalBlockWhereverItLies) {
#ifndef LUMIGRID_CHECKS_LEAKS
    GTEST_SKIP() << "built without the leak check";
#else
    void* library = dlopen(ChildProcess::program("liblumigrid_thread_local_block.so").c_str(), RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto block = reinterpret_cast<std::uintptr_t (*)()>(dlsym(library, "threadLocalBlock"));
    const auto* size = static_cast<const std::size_t*>(dlsym(library, "threadLocalBlockSize"));
    ASSERT_TRUE(block && size);

    // The block must belong to a thread that lives on through the check; a thread's blocks go when it ends.
    std::mutex mutex;
    std::condition_variable released;
    bool done = false;
    std::thread holder;
    for (int attempt = 0; attempt < 20 && !holder.joinable(); ++attempt) {
        std::promise<bool> placed;
        std::future<bool> answer = placed.get_future();
        std::thread thread([&, placed = std::move(placed)]() mutable {
            const bool here = makeBlockAtOldHeadersPlace(block, *size);
            placed.set_value(here);
            if (!here) return;
            std::unique_lock lock(mutex);
            released.wait(lock, [&] { return done; });
        });
        if (answer.get()) {
            holder = std::move(thread);
        } else {
            thread.join();
        }
    }
    ASSERT_TRUE(holder.joinable()) << "no thread's block came to lie 16 bytes into a page";

    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    released.notify_all();
    holder.join();
    dlclose(library);
#endif
}
