#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

#include "ServiceTestSupport.h"
#include "engine/core/Log.h"
#include "engine/services/KeyValueStore.h"
#include "tests/support/KillWhileWriting.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Starts the writer at `first`, waits for its first completed round, kills it as soon as it has
// reported `steps` more completed changes (so the kill lands inside the next one's save) and
// returns the last round it reported complete.
int WriteAndKill(const fs::path& directory, int first, int steps) {
    const std::string reported = RunAndKillAfterLines(SETTINGS_WRITER, {directory.string(), std::to_string(first)}, 4 + steps);
    if (reported.empty()) return -1;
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
