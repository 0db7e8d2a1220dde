/*
 * Turns argument lists into options and checks the fields, feeds the parser bad input that must
 * come back with an error text, and sends a recording's options through a script file and back.
 * The parser reports failure in its result's error string, so an empty string there is what marks
 * a good parse. On replay the script's options are read first and then parsed together with the
 * command line's own.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "app/CommandLine.h"

TEST(CommandLine, ParsesEveryOption) {
    const ParseResult r = ParseCommandLine({"--headless", "--frames", "60", "--fixed-dt", "0.02", "--data-dir", "/tmp/d",
                                            "--content-dir", "/opt/c",
                                            "--scene", "HomeScene", "--seed", "7", "--size", "800x600", "--screenshot",
                                            "a.png", "--script", "s.txt", "--remote-config", "r.json", "--ad-simulation", "ads.conf"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 60);
    EXPECT_FLOAT_EQ(r.options.fixedDt, 0.02f);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.contentDir, "/opt/c");
    EXPECT_EQ(r.options.scene, "HomeScene");
    // Checked apart from the number, so a seed that was asked for can be told from one left unset.
    EXPECT_TRUE(r.options.seedGiven);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.width, 800);
    EXPECT_EQ(r.options.height, 600);
    EXPECT_EQ(r.options.screenshot, "a.png");
    EXPECT_EQ(r.options.script, "s.txt");
    EXPECT_EQ(r.options.remoteConfig, "r.json");
    EXPECT_EQ(r.options.adSimulation, "ads.conf");
}

TEST(CommandLine, RejectsBadInputWithAMessage) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--fixed-dt", "0"}, {"--size", "800"},
        {"--size", "0x600"}, {"--seed", "x"}, {"--content-dir"}, {"--what"},
    };
    // The failure message names the option only, so rows sharing one are told apart by order.
    for (const auto& args : bad) EXPECT_NE(ParseCommandLine(args).error, "") << args[0];
}

// What a recording writes of its options reads back as the same options, scene names with spaces
// and odd steps included, and the command line given at replay still wins.
TEST(CommandLine, RecordedOptionsReadBackAsTheRunsOwn) {
    Options recorded;
    recorded.width = 800, recorded.height = 600, recorded.fixedDt = 1.0f / 60, recorded.seedGiven = true, recorded.seed = 42;
    recorded.scene = "Map Town";
    const std::string path = testing::TempDir() + "recorded.script";
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fprintf(file, "#!options %s\n0 quit\n", OptionsToRecord(recorded).c_str());
    std::fclose(file);

    std::vector<std::string> args = ScriptOptions(path);
    // The recorded options go first and a later one wins: seed 42 from the script, then 5 from
    // here, gives 5.
    args.insert(args.end(), {"--script", path, "--seed", "5"});
    const ParseResult r = ParseCommandLine(args);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.width, 800);
    // Compared exactly: 1/60 has no finite decimal form, so the recorded text must carry enough
    // digits to give back the same float.
    EXPECT_EQ(r.options.fixedDt, recorded.fixedDt);
    EXPECT_EQ(r.options.scene, "Map Town");
    EXPECT_TRUE(r.options.windowOverlays);  // recorded in a window
    EXPECT_EQ(r.options.seed, 5u);
    EXPECT_TRUE(ScriptOptions("-").empty());
}
