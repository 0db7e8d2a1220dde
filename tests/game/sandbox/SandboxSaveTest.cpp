/*
 * Checks the save format of a sandbox and the slot files that hold it. The format tests turn a
 * save into JSON and parse it back, and tell text that is broken from text that is whole but not
 * acceptable. The slot tests write and read real files in a temporary directory, covering odd map
 * titles, misplaced files and a separate writer process that is killed over and over. Parse and
 * Read report a problem or state and fill the caller's save through an argument, so the tests
 * check both the verdict and what was filled in.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "game/sandbox/SandboxSlots.h"
#include "tests/support/KillWhileWriting.h"

namespace fs = std::filesystem;
using Orvan::Kel::FPS::TeamName;
using State = SandboxSlots::Slot::State;

namespace {

// Clears the directory before and after use. The process id keeps parallel test processes apart,
// but two of these alive in one process would share a path and delete each other's files.
struct TempDirectory {
    fs::path path = fs::path(::testing::TempDir()) / ("sandbox-saves-" + std::to_string(::getpid()));
    TempDirectory() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDirectory() { fs::remove_all(path); }
};

SandboxSave Sample() {
    SandboxSave save;
    save.map = "Playground";
    save.savedAt = 1799053380;
    // The three items cover an enemy, a prop with no team and no hp, and an ally, so the optional
    // fields are tried both present and absent.
    save.items = {{"Zombie", {1, 0, -14}, eng::Quaternion::Euler(0, 90, 0), TeamName::Enemy, 70},
                  {"Crate", {3.5f, 0.25f, -14}, eng::Quaternion::Euler(10, 20, 30), std::nullopt, 0},
                  {"Soldier", {-2, 1, 6}, eng::Quaternion::identity, TeamName::Allies, 150}};
    return save;
}

TEST(SandboxSaveTest, ASaveReadsBackAsWritten) {
    const SandboxSave save = Sample();
    SandboxSave read;
    ASSERT_EQ(SandboxSave::Parse(save.ToJson(), read).problem, SandboxSave::Problem::None);
    EXPECT_EQ(read.map, save.map);
    EXPECT_EQ(read.savedAt, save.savedAt);
    EXPECT_EQ(read.items, save.items);
}

// Every cut of a save is damaged; whole JSON that is not a save of ours is foreign. Neither
// touches what it would have been read into.
TEST(SandboxSaveTest, CutFilesAreDamagedAndOtherJsonIsForeign) {
    const std::string whole = Sample().ToJson();
    SandboxSave untouched;
    untouched.map = "kept";
    // Prefix lengths run from 0, an empty text, up to two characters short of the whole.
    for (size_t cut = 0; cut + 1 < whole.size(); ++cut)
        ASSERT_EQ(SandboxSave::Parse(whole.substr(0, cut), untouched).problem, SandboxSave::Problem::Damaged) << "cut at " << cut;

    // Wraps the given text in a valid header, so a rejection can only come from the item itself.
    const auto item = [](const std::string& fields) {
        return R"({"kind": "SandboxSave", "version": 1, "map": "Playground", "savedAt": 5, "items": [)" + fields + "]}";
    };
    // Each text is valid JSON with one thing wrong. Less obvious ones: 1e39 is beyond the largest
    // float, about 3.4e38; a rotation of four zeros has no length to normalise by; and team and hp
    // must come together, with hp above 0.
    const std::string foreign[] = {
        R"([])",
        R"({"ints": {"SoundOn": 1}, "floats": {}, "strings": {}})",
        R"({"kind": "SandboxSave", "version": 2, "map": "Playground", "savedAt": 5, "items": []})",
        R"({"kind": "SandboxSave", "version": 1, "map": "", "savedAt": 5, "items": []})",
        R"({"kind": "SandboxSave", "version": 1, "map": "Playground", "items": []})",
        R"({"kind": "SandboxSave", "version": 1, "map": "Playground", "savedAt": 5, "items": {}})",
        item(R"({"position": [0, 0, 0], "rotation": [0, 0, 0, 1]})"),
        item(R"({"title": "Crate", "position": [0, 0], "rotation": [0, 0, 0, 1]})"),
        item(R"({"title": "Crate", "position": [0, 0, "x"], "rotation": [0, 0, 0, 1]})"),
        item(R"({"title": "Crate", "position": [0, 0, 1e39], "rotation": [0, 0, 0, 1]})"),
        item(R"({"title": "Crate", "position": [0, 0, 0], "rotation": [0, 0, 0, 0]})"),
        item(R"({"title": "Zombie", "position": [0, 0, 0], "rotation": [0, 0, 0, 1], "team": "Martians", "hp": 5})"),
        item(R"({"title": "Zombie", "position": [0, 0, 0], "rotation": [0, 0, 0, 1], "team": "Enemy", "hp": 0})"),
        item(R"({"title": "Zombie", "position": [0, 0, 0], "rotation": [0, 0, 0, 1], "hp": 5})"),
    };
    for (const std::string& text : foreign)
        EXPECT_EQ(SandboxSave::Parse(text, untouched).problem, SandboxSave::Problem::Foreign) << text;
    std::string many = item("");
    // Inserting two characters before the end places each item ahead of the closing "]}". The loop
    // runs to MAX_ITEMS inclusive, giving one item more than the limit.
    for (size_t i = 0; i <= SandboxSave::MAX_ITEMS; ++i) many.insert(many.size() - 2, std::string(i ? "," : "") + R"({"title": "Crate", "position": [0, 0, 0], "rotation": [0, 0, 0, 1]})");
    EXPECT_EQ(SandboxSave::Parse(many, untouched).problem, SandboxSave::Problem::Foreign) << "too many items";
    EXPECT_EQ(untouched.map, "kept");

    // A turn read from outside is made a unit one.
    SandboxSave read;
    // The rotation (0, 0, 0, 2) has length 2, so dividing by it gives w = 1.
    ASSERT_EQ(SandboxSave::Parse(item(R"({"title": "Crate", "position": [0, 0, 0], "rotation": [0, 0, 0, 2]})"), read).problem,
              SandboxSave::Problem::None);
    EXPECT_FLOAT_EQ(read.items[0].rotation.w, 1);
}

// Whatever a map is called, its slots are files of the saves folder, and a save of a map not
// among the game's is found again under its own title.
TEST(SandboxSlotsTest, MapTitlesNeverLeadOutOfTheSavesFolder) {
    const TempDirectory data;
    const SandboxSlots slots(data.path);
    const fs::path folder = data.path / SandboxSlots::FOLDER;
    // The titles try parent steps, separators, an absolute path, a space, non-ASCII letters and a
    // backslash. "a-1" ends like the slot suffix in a name such as Playground-1.json.
    const std::string maps[] = {"../../escape", "a/b", "/etc/passwd", "Map One", "Ünïcode", "..", "C:\\x", "a-1"};
    SandboxSave save = Sample();
    for (const std::string& map : maps) {
        const fs::path file = slots.FileOf(map, 2);
        EXPECT_EQ(file.parent_path(), folder) << map;
        EXPECT_EQ(file.filename().string().find(".."), std::string::npos) << map;
        save.map = map;
        ASSERT_EQ(slots.Write(save, 2), 0) << map;
        EXPECT_EQ(slots.Read(map, 2).state, State::Saved) << map;
    }
    size_t inFolder = 0;
    for (const auto& entry : fs::directory_iterator(folder)) inFolder += entry.is_regular_file();
    // One file per title also proves that no two titles were mapped to the same name and overwrote
    // each other.
    EXPECT_EQ(inFolder, std::size(maps));
    EXPECT_EQ(std::distance(fs::directory_iterator(data.path), fs::directory_iterator()), 1) << "only the folder";

    const std::vector<std::string> known{"Map One"};
    std::vector<std::string> found;
    for (const SandboxSlots::Slot& other : slots.SavesOfOtherMaps(known)) {
        EXPECT_EQ(other.slot, 2);
        EXPECT_EQ(other.state, State::Saved);
        EXPECT_EQ(other.items, save.items.size());
        found.push_back(other.map);
    }
    std::vector<std::string> expected(std::begin(maps), std::end(maps));
    std::erase(expected, "Map One");
    // Both lists are sorted because directory order is unspecified and must not decide the result.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
}

TEST(SandboxSlotsTest, ASlotSaysWhatItHolds) {
    const TempDirectory data;
    const SandboxSlots slots(data.path);
    EXPECT_EQ(slots.Read("Playground", 1).state, State::Empty);
    const SandboxSave save = Sample();
    ASSERT_EQ(slots.Write(save, 1), 0);
    SandboxSave read;
    // The optional last argument receives the full save, while the returned slot carries only the
    // summary.
    const SandboxSlots::Slot slot = slots.Read("Playground", 1, &read);
    EXPECT_EQ(slot.state, State::Saved);
    EXPECT_EQ(slot.savedAt, save.savedAt);
    EXPECT_EQ(slot.items, 3u);
    EXPECT_EQ(read.items, save.items);

    // Moved into another map's slot, it is refused there.
    fs::copy_file(slots.FileOf("Playground", 1), slots.FileOf("Harbor", 3));
    // The file still names Playground inside, so the map is checked against the content and not
    // just the file name.
    EXPECT_EQ(slots.Read("Harbor", 3).state, State::Foreign);
    fs::create_directories(slots.FileOf("Harbor", 2));
    // Reported as damaged and not as empty, so a blocked slot is not taken for a free one.
    EXPECT_EQ(slots.Read("Harbor", 2).state, State::Damaged) << "a folder where the file should be";
    // Slots count from 1 to SLOT_COUNT, and these are the values just outside each end.
    EXPECT_FALSE(SandboxSlots::IsSlot(0));
    EXPECT_FALSE(SandboxSlots::IsSlot(SandboxSlots::SLOT_COUNT + 1));
}

// A writer killed at random moments of its saves: the slot always reads whole, holding the last
// save reported done or the one after, and killed writers leave no files behind.
TEST(SandboxSlotsTest, KillingTheWriterNeverLeavesAnUnreadableSlot) {
    const TempDirectory data;
    const SandboxSlots slots(data.path);
    // The fixed seed repeats the same series of line counts, though the exact instant of each kill
    // still varies with timing.
    std::mt19937 random(40);
    std::uniform_int_distribution<int> saves(1, 3);
    std::int64_t next = 0;
    for (int kill = 0; kill < 200; ++kill) {
        const std::string reported = RunAndKillAfterLines(SANDBOX_SAVE_WRITER, {data.path.string(), std::to_string(next)}, saves(random));
        ASSERT_FALSE(reported.empty()) << "the writer did not run";
        // Stands if the killed writer got no complete line out: the slot then still holds the
        // previous round or the first new one.
        std::int64_t last = next - 1;
        // Drops a line cut off by the kill: "7\n8\n1" becomes "7\n8\n", so last is 8 and not 1.
        // With no newline at all, npos + 1 wraps to 0 and nothing is read.
        std::istringstream report(reported.substr(0, reported.rfind('\n') + 1));
        for (std::int64_t round; report >> round;) last = round;
        SandboxSave read;
        const SandboxSlots::Slot slot = slots.Read("Playground", 1, &read);
        ASSERT_EQ(slot.state, State::Saved) << "kill " << kill << ": " << slot.detail;
        // The writer reports after saving, so a kill between the two leaves a save one round newer
        // than the last line.
        ASSERT_TRUE(slot.savedAt == last || slot.savedAt == last + 1) << "kill " << kill << ": " << slot.savedAt << ", reported " << last;
        // Same formula as the writer's: round 85 must have 1 + 85 % 40 = 6 items. A file mixing
        // two rounds would not match.
        ASSERT_EQ(read.items.size(), static_cast<size_t>(1 + slot.savedAt % 40)) << "kill " << kill;
        // Continues from what the slot holds, not from what was reported, so rounds keep rising
        // from one writer to the next.
        next = slot.savedAt + 1;
    }
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(data.path / SandboxSlots::FOLDER)) files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"Playground-1.json"});
}

}  // namespace
