#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

#include "ServiceTestSupport.h"
#include "engine/core/Log.h"
#include "engine/services/KeyValueStore.h"

extern char** environ;

namespace eng {
namespace {

namespace fs = std::filesystem;

// Starts the writer at `first`, waits for its first completed round, kills it as soon as it has
// reported `steps` more completed changes (so the kill lands inside the next one's save, whatever
// the machine's speed) and returns the last round it reported complete.
int WriteAndKill(const fs::path& directory, int first, int steps) {
    int out[2];
    if (::pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string dir = directory.string(), from = std::to_string(first);
    char* argv[] = {const_cast<char*>(SETTINGS_WRITER), const_cast<char*>(dir.c_str()), const_cast<char*>(from.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, SETTINGS_WRITER, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) return -1;

    std::string reported;
    char buffer[4096];
    const auto lines = [&] { return std::count(reported.begin(), reported.end(), '\n'); };
    for (ssize_t n; lines() < 4 + steps && (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        reported.append(buffer, static_cast<size_t>(n));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) reported.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);

    // Only a whole "ROUND 4" line is a round the writer saw complete.
    int last = first - 1;
    std::istringstream report(reported.substr(0, reported.rfind('\n') + 1));
    for (int round, step; report >> round >> step;)
        if (step == 4) last = round;
    return last;
}

TEST(SettingsKillTest, KillingTheWriterNeverCorruptsTheFileNorLosesACompletedWrite) {
    test::TempDirectory directory;
    std::mt19937 random(21);
    // Kills inside each of a round's four changes.
    std::uniform_int_distribution<int> steps(0, 3);
    int next = 0;
    for (int kill = 0; kill < 200; ++kill) {
        const int last = WriteAndKill(directory.path(), next, steps(random));
        ASSERT_GE(last, next - 1) << "the writer did not run";
        LogCapture log;
        const KeyValueStore store(directory.path());
        ASSERT_EQ(log.lines().size(), 0u) << "kill " << kill << ": " << log.lines()[0].text;
        // The round in flight when the kill came may have landed in part, but never less than
        // the last one reported.
        const int round = store.GetInt("round", -1);
        ASSERT_TRUE(round == last || round == last + 1) << "kill " << kill << ": round " << round << ", reported " << last;
        for (int earlier = std::max(0, last - 63); earlier <= last; ++earlier) {
            const int slot = store.GetInt("slot" + std::to_string(earlier % 64), -1);
            ASSERT_TRUE(slot == earlier || (slot == earlier + 64 && slot == last + 1)) << "kill " << kill << ": slot of " << earlier;
        }
        const float half = store.GetFloat("half", -1);
        ASSERT_TRUE(half == last * 0.5f || half == (last + 1) * 0.5f) << "kill " << kill;
        const std::string text = store.GetString("text");
        ASSERT_TRUE(text == std::to_string(last) || text == std::to_string(last + 1)) << "kill " << kill;
        next = round + 1;
    }
    // What killed writers left half-way is cleared when the store opens again.
    const KeyValueStore reopened(directory.path());
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(directory.path())) files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{std::string(KeyValueStore::FILE_NAME)});
}

}  // namespace
}  // namespace eng
