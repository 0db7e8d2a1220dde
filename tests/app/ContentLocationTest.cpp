/*
 * Checks where the program looks for its content, using real directories under a temporary prefix.
 * Layout names the candidate places, each test creates the ones it needs, and LocateContent must
 * return either a directory or an error that names the path at fault. The last test covers how the
 * program finds its own file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "app/ContentLocation.h"
#include "tests/engine/services/ServiceTestSupport.h"

namespace fs = std::filesystem;

namespace {

// A prefix with a bin/ for the program, populated with the layouts a case asks for.
struct Layout {
    // Naming a place does not create it: the paths below are computed from this root, and a test
    // makes the directories it wants to exist.
    eng::test::TempDirectory root;
    fs::path program() const { return root.path() / "bin" / "kel-sandbox"; }
    fs::path beside() const { return root.path() / "bin" / "data"; }
    fs::path installed() const { return root.path() / "share" / "kel-sandbox"; }
};

}  // namespace

TEST(ContentLocation, PrefersTheRequestedThenBesideThenInstalled) {
    struct Case {
        const char* name;
        bool request, beside, installed;
        // A member function pointer, so the table can name a place before any Layout exists. Null
        // means the requested path, which is worked out inside the loop.
        fs::path (Layout::*expected)() const;
    };
    const Case cases[] = {
        {"installed only", false, false, true, &Layout::installed},
        {"beside wins over installed", false, true, true, &Layout::beside},
        {"requested wins over both", true, true, true, nullptr},
    };
    for (const Case& c : cases) {
        // A fresh root for each case, so directories made for one cannot satisfy the next.
        Layout layout;
        const fs::path requested = c.request ? layout.root.path() / "elsewhere" : fs::path();
        if (c.request) fs::create_directories(requested);
        if (c.beside) fs::create_directories(layout.beside());
        if (c.installed) fs::create_directories(layout.installed());
        // The program file itself is not created; its path is enough to find the places around it.
        const ContentLocation found = LocateContent(requested, layout.program());
        EXPECT_EQ(found.error, "") << c.name;
        EXPECT_EQ(found.directory, c.expected ? (layout.*c.expected)() : requested) << c.name;
    }
}

TEST(ContentLocation, AMissingOrUnusableDirectoryIsOneLineNamingIt) {
    Layout layout;
    // With no request and neither place present, the error must name the installed path and the
    // option that overrides the search.
    const ContentLocation none = LocateContent({}, layout.program());
    EXPECT_TRUE(none.directory.empty());
    EXPECT_NE(none.error.find(layout.installed().string()), std::string::npos) << none.error;
    EXPECT_NE(none.error.find("--content-dir"), std::string::npos) << none.error;

    const fs::path file = layout.root.Write("not-a-directory", "x");
    // One path does not exist, and the other exists but is a plain file; both must be refused.
    for (const fs::path& requested : {layout.root.path() / "gone", file}) {
        const ContentLocation bad = LocateContent(requested, layout.program());
        EXPECT_TRUE(bad.directory.empty());
        EXPECT_NE(bad.error.find(requested.string()), std::string::npos) << bad.error;
        EXPECT_EQ(bad.error.find('\n'), std::string::npos) << bad.error;
    }
}

TEST(ContentLocation, AnUnreadableDirectoryBesideIsReportedNotSkipped) {
    // Permission bits do not stop root, so the directory would still be readable and the case
    // could not arise.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every directory";
    Layout layout;
    fs::create_directories(layout.beside());
    // A usable installed directory is present, so falling through to it would give a result and
    // fail the test.
    fs::create_directories(layout.installed());
    fs::permissions(layout.beside(), fs::perms::none);
    const ContentLocation found = LocateContent({}, layout.program());
    // Restored before the checks, so the tree can be read and removed again whatever they find.
    fs::permissions(layout.beside(), fs::perms::owner_all);
    EXPECT_TRUE(found.directory.empty());
    EXPECT_NE(found.error.find(layout.beside().string()), std::string::npos) << found.error;
}

TEST(ContentLocation, TheProgramKnowsItsOwnFile) {
    // The argument must not win here: used as the path, it would give the file name "ignored". The
    // expected name is that of the test binary.
    EXPECT_EQ(ExecutablePath("ignored").filename(), "test_app");
}
