/*
 * Drives the UI demo by script lines, widget commands and raw touches, and reads the results back
 * from the widgets' texts and the printed query answers. The fixture loads the scene at a fixed
 * screen size and collects the automation output in a list. A tap needs frames to reach the
 * button, so the tests run some between acting and reading.
 */
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "content/demos/UIDemo.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/ScriptSystem.h"
#include "engine/ui/UIAutomation.h"
#include "tests/engine/ui/UIFixture.h"

using namespace eng;

namespace {

struct DemoFixture : UIFixture {
    // After input here, so a line's touches reach the input state a frame later than in the game.
    ScriptSystem& scripts = engine.AddSystem<ScriptSystem>();
    // Lines the automation commands print, in order; the handler set in SetUp fills it.
    std::vector<std::string> printed;
    void SetUp() override {
        UIFixture::SetUp();
        // The stick test's numbers rest on this size, at which the UI scale is 2/3.
        Screen::SetSize(1280, 720);
        // The quit request is global. One left over from a script's quit line would end the next
        // script's frame loop before its first frame.
        Application::ResetQuit();
        AutomationCommands::SetOutput([this](const std::string& line) { printed.push_back(line); });
        RegisterUIDemoScene();
        SceneManager::LoadScene("UIDemo");
        Frame();
    }
    // The output handler holds a pointer to this fixture, so it has to go before the fixture does.
    void TearDown() override { AutomationCommands::SetOutput(nullptr); }
};

}  // namespace

TEST_F(DemoFixture, ScriptFileTapsTheDemoButtonAndQueriesTheResult) {
    std::vector<UIAutomation::Widget> widgets;
    UIAutomation::ListWidgets("PlayButton", widgets);
    ASSERT_EQ(widgets.size(), 1u);
    // The tap goes where the button really is, so the script does not depend on the demo's layout.
    const Rect play = widgets[0].windowRect;  // window pixels, top-left origin
    EXPECT_EQ(widgets[0].text, "Play");

    const std::string path = ::testing::TempDir() + "/tap-demo.txt";
    {
        // The inner block ends the stream's life, which flushes and closes the file before the
        // runner loads it.
        std::ofstream file(path);
        file << "# tap Play, then read the counter\n"
             << "0.1 tap " << play.center().x << " " << play.center().y << "\n"
             << "0.3 query ui Clicks\n"
             << "0.3 query scene\n"
             << "0.4 quit\n";
    }
    auto script = std::make_unique<ScriptRunner>();
    ASSERT_TRUE(script->LoadFile(path)) << script->error();
    // Taken before the pointer is moved away and read after the script has ended, so it relies on
    // the system keeping the finished runner.
    ScriptRunner& runner = *script;
    scripts.Run(std::move(script));
    // Stops on the script's quit, or after 30 frames if the quit never comes; the last check tells
    // the two apart.
    for (int i = 0; i < 30 && !Application::quitRequested(); ++i) Frame();
    std::remove(path.c_str());

    EXPECT_FALSE(runner.failed()) << runner.error();
    // One line for each of the two queries; the tap and the quit print nothing.
    ASSERT_EQ(printed.size(), 2u);
    const auto ui = AutomationJson::parse(printed[0]);
    EXPECT_EQ(ui["query"], "ui");
    // ClickCount does not contain the word Clicks, so the query finds the widget by part of its
    // text.
    ASSERT_EQ(ui["widgets"].size(), 1u);
    EXPECT_EQ(ui["widgets"][0]["name"], "ClickCount");
    EXPECT_EQ(ui["widgets"][0]["text"], "Clicks: 1");
    EXPECT_EQ(ui["widgets"][0]["rect"].size(), 4u);
    EXPECT_EQ(AutomationJson::parse(printed[1])["scene"], "UIDemo");
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(DemoFixture, TapWidgetTapsByNameOrWholeText) {
    struct Case {
        const char* target;
        const char* clicks;  // the counter after the tap; null when the tap must fail
    };
    // The cases share one screen and build on each other: two taps bring the counter to 2, Pla
    // fails because part of a text is not enough, and tapping the counter's own label succeeds
    // without raising it.
    const Case cases[] = {{"PlayButton", "Clicks: 1"}, {"Play", "Clicks: 2"}, {"Pla", nullptr}, {"Clicks: 2", "Clicks: 2"}};
    for (const Case& c : cases) {
        const std::string error = AutomationCommands::Run("tap-widget", {c.target});
        Frame();
        Frame();
        std::vector<UIAutomation::Widget> count;
        UIAutomation::ListWidgets("ClickCount", count);
        ASSERT_EQ(count.size(), 1u);
        if (c.clicks) {
            EXPECT_EQ(error, "") << c.target;
            EXPECT_EQ(count[0].text, c.clicks) << c.target;
        } else {
            EXPECT_EQ(error, std::string("no visible, active widget is named or reads '") + c.target + "'");
        }
    }
}

TEST_F(DemoFixture, DemoStickAndLookWorkTogether) {
    RectTransform* moveArea = UIAutomation::FindShown("MoveArea");
    RectTransform* lookArea = UIAutomation::FindShown("LookArea");
    ASSERT_TRUE(moveArea && lookArea);
    const Vector2 left = moveArea->screenRect().center(), right = lookArea->screenRect().center();
    // Two fingers, 0 and 1, are held down together, so each area must follow its own finger and
    // ignore the other.
    Down(0, left);
    Down(1, right);
    Frame();
    Move(0, left + Vector2(40, 0));
    Move(1, right + Vector2(0, 12));
    Frame();
    std::vector<UIAutomation::Widget> widgets;
    UIAutomation::ListWidgets("Value", widgets);
    ASSERT_EQ(widgets.size(), 2u);
    // 120 units at scale 2/3 are 80 px, and 40 / 80 is 0.50. The look value below is the plain
    // movement in pixels.
    EXPECT_EQ(widgets[0].text, "Move: 0.50, 0.00");  // 40 px of a 120-unit range at scale 2/3
    EXPECT_EQ(widgets[1].text, "Look: 0, 12");
}

TEST_F(DemoFixture, MalformedLineStopsTheRunWithItsNumber) {
    ScriptRunner runner;
    // The first line is good, but the text is checked as a whole at load, so nothing is run. Lines
    // and arguments are both counted from 1 in the message.
    EXPECT_FALSE(runner.LoadText("0.1 tap 10 10\n0.2 tap ten 10\n", "demo.txt"));
    EXPECT_EQ(runner.error(), "demo.txt:2: tap: argument 1 'ten' is not a number");
}
