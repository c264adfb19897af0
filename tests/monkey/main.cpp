// lumigrid-monkey: a seeded random player, for long runs under the sanitizers.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "monkey/Monkey.h"

// Weak, so that the program also links without a sanitizer; the address is then null, which
// printLastMovesOnCrash tests before the call.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());

namespace {

const Monkey* running = nullptr;

// Taking the pointer out first makes the report come only once, even if an abort follows the
// sanitizer's callback.
void printLastMoves() {
    if (const Monkey* monkey = std::exchange(running, nullptr)) std::cerr << monkey->lastMoves() << monkey->summary();
}

void onFatalSignal(int number) {
    // With the default back in place, the raise below ends the process with the signal's own
    // status instead of entering this handler again.
    std::signal(number, SIG_DFL);
    printLastMoves();
    std::raise(number);
}

void printLastMovesOnCrash(const Monkey& monkey) {
    running = &monkey;
    std::signal(SIGABRT, onFatalSignal);
    if (__sanitizer_set_death_callback) {
        __sanitizer_set_death_callback(printLastMoves);
    } else {
        // Only without a sanitizer: its runtime handles this signal itself, and a handler set here
        // would take the place of its report.
        std::signal(SIGSEGV, onFatalSignal);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Monkey::Options options;
    std::string device = "phone";
    CLI::App app("Plays Lumigrid at random, until a crash, a logged error or a screen with no way out.");
    app.add_option("--seed", options.seed, "Without servers, a seed always gives the same moves");
    app.add_option("--moves", options.moves, "How many to make");
    app.add_option("--device", device, "The kind of screen")->check(CLI::IsMember({"phone", "tablet"}));
    app.add_option("--layout", options.layoutGroup, "The layout group")
        ->check(CLI::IsMember({"Baseline", "GroupA", "GroupF", "GroupG"}));
    app.add_option("--settings", options.settingsFile, "As scripts/serve writes it")->check(CLI::ExistingFile);
    app.add_option("--shot", options.screenshotFile, "Where to write the screen after a fault")->type_name("FILE");
    app.add_option("--ledger", options.ledgerFile,
                   "Shared by a phone and a tablet that play on one server: they wait in the search to meet, and write "
                   "down each match")
        ->type_name("FILE");
    CLI11_PARSE(app, argc, argv);
    options.tablet = device == "tablet";

    Monkey monkey(options);
    printLastMovesOnCrash(monkey);
    const std::optional<std::string> fault = monkey.run();
    // From here on a crash must not print the moves a second time, nor reach for the monkey once
    // main has destroyed it.
    running = nullptr;
    if (fault) std::cout << monkey.lastMoves() << "FAULT: " << *fault << '\n';
    std::cout << monkey.summary();
    return fault ? 1 : 0;
}
