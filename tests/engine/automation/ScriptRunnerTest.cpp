/*
 * Runs automation scripts frame by frame and checks what reaches the input state, the printed
 * query output and the quit flag. The fixture's Run parses a text and hands the runner to
 * ScriptSystem; each Frame then moves time on and lets the lines that are due run. Two kinds of
 * source are covered: whole texts, whose lines are checked at load, and followed ones, pulled
 * through a callback while the script runs. The output callback, quit flag, screen size and
 * preferences live outside the fixture, so they are set or reset around the tests that use them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/ScriptSystem.h"
#include "engine/automation/StreamLines.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/services/KeyValueStore.h"

using namespace eng;

namespace {

struct ScriptFixture : ::testing::Test {
    // Has to stay the first member: the initialisers of the two references below call into it.
    Engine engine;
    ScriptSystem& scripts = engine.AddSystem<ScriptSystem>();
    InputSystem& input = engine.AddSystem<InputSystem>(InputOptions{true});
    std::vector<std::string> printed;
    // A view of the runner that ScriptSystem owns after Run, kept so that tests can ask for its
    // state and error.
    ScriptRunner* runner = nullptr;

    void SetUp() override {
        Screen::SetSize(1280, 720);
        Application::ResetQuit();
        // The callback holds this, so TearDown has to unset it before the fixture is gone.
        AutomationCommands::SetOutput([this](const std::string& line) { printed.push_back(line); });
    }
    void TearDown() override { AutomationCommands::SetOutput(nullptr); }

    // Parses the text before anything runs, so a malformed line fails here rather than in a later
    // frame. The raw pointer is taken before the move, which leaves script empty.
    void Run(const char* text) {
        auto script = std::make_unique<ScriptRunner>();
        ASSERT_TRUE(script->LoadText(text)) << script->error();
        runner = script.get();
        scripts.Run(std::move(script));
    }
    // After n calls the time is about n * 0.1. Script times such as 0.25 or 0.45 lie halfway
    // between two frames, so rounding in the summed time cannot shift a line to another frame.
    void Frame() { engine.Frame(0.1f); }
};

}  // namespace

TEST(ScriptParsing, MalformedLinesAreRejectedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Line numbers count comments and blank lines too: in the second case the bad line is the
    // third of the text. In the third case a good first line does not save the text.
    const Case cases[] = {
        {"0 touch-down 1 2", "script:1: touch-down: expected 3 arguments, found 2"},
        {"# comment\n\nsoon tap 1 2", "script:3: 'soon' is not a time in seconds"},
        {"0 tap 1 2\n0.5 fly 1", "script:2: unknown command 'fly'"},
        {"0 touch-down one 2 3", "script:1: touch-down: argument 1 'one' is not an integer"},
        {"0 key-down banana", "script:1: key-down: argument 1 'banana' is not a key name"},
        {"0 query weather", "script:1: query: unknown query 'weather'"},
        {"0 query scene extra", "script:1: query: expected 0 arguments, found 1"},
        {"1.5", "script:1: a command must follow the time"},
        {"0 query objects \"open", "script:1: unclosed quote"},
        {"-1 quit", "script:1: '-1' is not a time in seconds"},
    };
    for (const Case& c : cases) {
        ScriptRunner runner;
        EXPECT_FALSE(runner.LoadText(c.text)) << c.text;
        EXPECT_TRUE(runner.failed());
        EXPECT_EQ(runner.error(), c.error);
    }
    ScriptRunner missing;
    EXPECT_FALSE(missing.LoadFile("/nonexistent/run.txt"));
    EXPECT_EQ(missing.error(), "/nonexistent/run.txt: cannot open the script");
}

// Scripts measure y from the top and Input from the bottom, so on the 720-pixel screen y = 20
// becomes 700.
TEST_F(ScriptFixture, TimedTouchesUseTopLeftWindowPixels) {
    Run("0 touch-down 2 100 20\n"
        "0.25 touch-move 2 110 20\n"
        "0.45 touch-up 2\n");
    Frame();  // t = 0.1
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 700));
    // The move is due at 0.25 and the time is now 0.2, so the finger is down but still.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Frame();  // t = 0.3
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    Frame();
    Frame();  // t = 0.5
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // touch-up names only the finger, so the touch ends where the last move left it.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(110, 700));
    EXPECT_TRUE(runner->finished());
    EXPECT_FALSE(runner->failed());
}

TEST_F(ScriptFixture, KeysActionsWaitsAndQueries) {
    InputAction& jump = input.actions().Add("Jump", InputActionType::Button);
    int jumps = 0;
    // Counts only callbacks whose control is "automation", the name under which a script raises an
    // action.
    jump.performed.Add([&](const InputActionContext& c) { jumps += c.control == "automation"; });
    // The argument 1 is a key name, not a code: it presses Alpha1. All six lines are due at time
    // 0, so only wait-frames spreads them out: the first two run in the first frame and the last
    // three in the third.
    Run("0 key-down 1\n"
        "0 action Jump started\n"
        "0 wait-frames 2\n"
        "0 key-up 1\n"
        "0 query scene\n"
        "0 query objects Player\n");
    GameObject::Create("Root").transform().SetPosition({1, 2, 3});
    // Player is given no position of its own, so the 1, 2, 3 in the query output comes from Root
    // and shows that world positions are reported.
    GameObject::Create("Player", &GameObject::Find("Root")->transform());
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha1));
    EXPECT_EQ(jumps, 1);
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Alpha1));
    EXPECT_TRUE(printed.empty());
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Alpha1));
    ASSERT_EQ(printed.size(), 2u);
    // Finding the text at position 0 makes this a prefix test.
    EXPECT_EQ(printed[0].rfind(R"({"query":"scene","scene":)", 0), 0u) << printed[0];
    // Frames count from 0, so the third one is number 2.
    EXPECT_NE(printed[0].find(R"("frame":2)"), std::string::npos) << printed[0];
    EXPECT_EQ(printed[1], R"({"query":"objects","objects":[{"name":"Player","path":"Root/Player","active":true,)"
                          R"("position":[1.0,2.0,3.0],"rotation":[0.0,0.0,0.0],"components":["Transform"]}]})");
}

TEST_F(ScriptFixture, WaitHoldsTheFollowingLinesForItsSeconds) {
    // The wait counts from the frame that runs it, not from the time on its line: 0.1 + 0.25 =
    // 0.35. Counted from 0 it would be over at 0.3, and the key would already be down in the third
    // frame.
    Run("0 wait 0.25\n0 key-down a\n");
    Frame();  // t = 0.1: waiting until 0.35
    Frame();
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    Frame();  // t = 0.4
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
}

// A followed script is read in lock step: nothing is read while a wait or a line still to come
// holds the script, and everything up to the next wait is read in the frame it is due.
TEST_F(ScriptFixture, FollowedLinesAreReadOnlyOnceTheLinesBeforeThemRan) {
    std::deque<std::string> incoming{"0 query scene", "", "0 wait-frames 2", "0 query scene",
                                     "0.55 query scene", "0 query scene", "0 fly"};
    auto script = std::make_unique<ScriptRunner>();
    // Each call hands over one line and removes it, so the size of incoming shows how far the
    // runner has read.
    script->Follow([&](std::string& line) {
        if (incoming.empty()) return ScriptRunner::Pull::Ended;
        line = incoming.front();
        incoming.pop_front();
        return ScriptRunner::Pull::Line;
    });
    runner = script.get();
    scripts.Run(std::move(script));

    Frame();  // t = 0.1: the first runs, the blank line is skipped, the wait is read
    EXPECT_EQ(printed.size(), 1u);
    EXPECT_EQ(incoming.size(), 4u) << "nothing is read while a wait holds the script";
    Frame();
    EXPECT_EQ(incoming.size(), 4u);
    Frame();  // two frames on: the query runs, the 0.55 line is read and waits for its time
    EXPECT_EQ(printed.size(), 2u);
    EXPECT_EQ(incoming.size(), 2u);
    Frame();
    Frame();
    EXPECT_EQ(incoming.size(), 2u);
    Frame();  // t = 0.6: the waiting line runs, and the next, whose time has passed, at once
    EXPECT_EQ(printed.size(), 4u);
    EXPECT_TRUE(runner->failed());
    EXPECT_EQ(runner->error(), "stdin:7: unknown command 'fly'");
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(ScriptFixture, FollowedScriptQuitsCleanlyWhenItsSourceEnds) {
    int reads = 0;
    auto script = std::make_unique<ScriptRunner>();
    // The text is filled in on every call, also together with Ended, and the single printed query
    // shows that it is ignored then.
    script->Follow([&](std::string& line) {
        line = "0 query scene";
        return ++reads == 1 ? ScriptRunner::Pull::Line : ScriptRunner::Pull::Ended;
    });
    runner = script.get();
    scripts.Run(std::move(script));
    Frame();
    EXPECT_EQ(printed.size(), 1u);
    EXPECT_TRUE(runner->finished());
    EXPECT_FALSE(runner->failed());
    // The script has no quit line: the end of its source is what asks the game to quit.
    EXPECT_TRUE(Application::quitRequested());
    Frame();
    EXPECT_EQ(reads, 2) << "a closed source is not read again";
}

// The driver may write a line in pieces and pause between lines: the reader waits for whole
// lines rather than handing out nothing, and ends only when the writer closes.
TEST(StreamLinesTest, WaitsForWholeLinesUntilTheWriterCloses) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::thread driver([&] {
        // The first line arrives in two pieces and ends in \r\n, and the \r must not reach the
        // command. The last one has no line break and still counts as a line once the pipe is
        // closed.
        const char* pieces[] = {"0 query", " scene\r\n", "0 quit\n0 tap 1 2"};
        for (const char* piece : pieces) {
            // The pauses give the reader time to meet half a line and wait for the rest.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ASSERT_EQ(write(ends[1], piece, std::strlen(piece)), static_cast<ssize_t>(std::strlen(piece)));
        }
        // Closing the write end is what makes Next report the end; without it the loop below would
        // wait forever.
        close(ends[1]);
    });
    StreamLines input(ends[0]);
    std::vector<std::string> lines;
    std::string line;
    while (input.Next(line) == ScriptRunner::Pull::Line) lines.push_back(line);
    driver.join();
    close(ends[0]);
    EXPECT_EQ(lines, (std::vector<std::string>{"0 query scene", "0 quit", "0 tap 1 2"}));
}

TEST_F(ScriptFixture, GameCommandsAndRuntimeFailureStopTheRun) {
    std::vector<std::string> spawned;
    // The signature accepts both "Car 1 2 3" and a bare "Dragon", so the numbers after the bar may
    // be left out. An empty return value means success; other text becomes the error, prefixed
    // with the line number and the command name.
    AutomationCommands::Register("spawn", "s|fff", [&](const AutomationArgs& a) {
        spawned.push_back(a[0]);
        return a[0] == "Dragon" ? std::string("no template named 'Dragon'") : std::string();
    });
    // At t = 0.2 the last three lines are all due. Dragon fails first, so the quit request seen
    // afterwards comes from the failure and not from the quit line, and Bike is never spawned.
    Run("0 spawn Car 1 2 3\n0.15 spawn Dragon\n0.15 quit\n0.2 spawn Bike\n");
    Frame();
    EXPECT_FALSE(Application::quitRequested());
    Frame();
    EXPECT_TRUE(runner->failed());
    EXPECT_EQ(runner->error(), "script:2: spawn: no template named 'Dragon'");
    EXPECT_TRUE(Application::quitRequested());
    Frame();
    EXPECT_EQ(spawned, (std::vector<std::string>{"Car", "Dragon"}));
}

TEST_F(ScriptFixture, PrefsQueryListsEveryStoredSetting) {
    const auto directory = std::filesystem::path(::testing::TempDir()) / "kel-prefs-query";
    // Clears what an earlier run may have left, since the query lists every stored value and the
    // output is compared whole.
    std::filesystem::remove_all(directory);
    PlayerPrefs::Open(directory);
    PlayerPrefs::SetInt("Sensitivity", 7);
    PlayerPrefs::SetFloat("Volume", 0.5f);
    PlayerPrefs::SetString("Name", "Kel");
    Run("0 query prefs\n");
    Frame();
    // Done before the checks, so a failing one cannot leave later tests with a store tied to this
    // directory.
    PlayerPrefs::store() = KeyValueStore();  // back to memory only
    std::filesystem::remove_all(directory);
    ASSERT_EQ(printed.size(), 1u);
    // Names come out sorted, not in the order they were set. 0.5 is exact in a float, so it prints
    // without extra digits.
    EXPECT_EQ(printed[0], R"({"query":"prefs","values":{"Name":"Kel","Sensitivity":7,"Volume":0.5}})");
}

// Every number the line check accepts must also read when the command runs: a tiny or a long
// number once passed the check and then threw, ending the game.
TEST_F(ScriptFixture, NumbersThatPassTheCheckAlsoRun) {
    // 1e-40 and 1e-44 are below the smallest normal float, about 1.2e-38, where std::stof may
    // throw instead of returning a value. The wait is too short to move the time, so a single
    // frame finishes the script.
    Run("0 tap 1e-40 5\n"
        "0 touch-down 0007 1e-44 3\n"
        "0 wait 1e-40\n"
        "0 touch-up 7\n");
    Frame();
    EXPECT_TRUE(runner->finished());
    EXPECT_FALSE(runner->failed()) << runner->error();
}

TEST_F(ScriptFixture, SetPrefStoresEachTypeAndRefusesAValueNotOfIt) {
    Run("0 set-pref Sensitivity float 0.25\n"
        "0 set-pref SoundOn int 0\n"
        "0 set-pref Name string Kel Two\n"
        "0 set-pref SoundOn int loud\n");
    Frame();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sensitivity"), 0.25f);
    // The default of 1 tells a stored 0 from a missing value, and also shows that the refused line
    // left the 0 alone.
    EXPECT_EQ(PlayerPrefs::GetInt("SoundOn", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Kel Two");
    EXPECT_TRUE(runner->failed());
    EXPECT_NE(runner->error().find("script:4: set-pref: expected int, float or string"), std::string::npos) << runner->error();
    PlayerPrefs::store() = KeyValueStore();
}

TEST_F(ScriptFixture, LoadSceneGoesThereAndMemoryReportsTheHeap) {
    // Adds the scene only if it is not listed yet, so running the test again in one process does
    // not list it twice.
    if (SceneManager::GetBuildIndex("Soak Stop") < 0) SceneManager::AddScene("Soak Stop", [](Scene&) { GameObject::Create("Marker"); });
    // The scene name takes the rest of the line, space included. The wait puts the queries one
    // frame after the load, when the new scene is the current one. An unknown scene is found out
    // only when its line runs, so both queries still print.
    Run("0 load-scene Soak Stop\n"
        "0 wait-frames 1\n"
        "0 query scene\n"
        "0 query memory\n"
        "0 load-scene Nowhere\n");
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_NE(printed[0].find(R"("scene":"Soak Stop")"), std::string::npos) << printed[0];
    const AutomationJson memory = AutomationJson::parse(printed[1]);
    EXPECT_GT(memory["heap"].get<size_t>(), 0u);
    // A loose sanity bound, as heap memory need not all be resident: a heap of 40 MB asks for more
    // than 10 MB.
    EXPECT_GT(memory["resident"].get<size_t>(), memory["heap"].get<size_t>() / 4);
    EXPECT_NE(runner->error().find("no scene named 'Nowhere'"), std::string::npos) << runner->error();
}

TEST_F(ScriptFixture, TryReportsAFailingCommandAndTheScriptGoesOn) {
    // A failing command normally ends the run; behind try it only prints its error. A try that
    // succeeds prints a line as well, with an empty error, so each try gives exactly one line.
    Run("0 try action Nowhere started\n"
        "0 try key-down a\n"
        "0 key-up a\n");
    Frame();
    EXPECT_FALSE(runner->failed()) << runner->error();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0], R"({"query":"try","command":"action","error":"no input action named 'Nowhere'"})");
    EXPECT_EQ(printed[1], R"({"query":"try","command":"key-down","error":""})");
}
