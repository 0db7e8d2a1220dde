#pragma once
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

extern char** environ;

// Starts `program` with `args`, reads the lines it reports on standard output until `lines` have
// come, kills it at once, so the kill lands inside the work after its last report whatever the
// machine's speed, and returns everything it reported (what came after the kill too). Empty when
// it could not start.
inline std::string RunAndKillAfterLines(const std::string& program, const std::vector<std::string>& args, long lines) {
    int out[2];
    if (::pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return {};
    }
    std::string reported;
    char buffer[4096];
    const auto count = [&] { return std::count(reported.begin(), reported.end(), '\n'); };
    for (ssize_t n; count() < lines && (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        reported.append(buffer, static_cast<size_t>(n));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) reported.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    return reported;
}
