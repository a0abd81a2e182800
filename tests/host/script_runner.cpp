/*
 * Starts tavrin-host as a child process and turns its exit status and output into a RunResult.
 * RunScript stores the script in the runner's folder and hands over to Run, which sends stdout and
 * stderr to files there, makes the folder current and waits for the end. Folder and registry
 * outlive a run, so later runs of the same runner see earlier registrations and files.
 */
#include "script_runner.h"

#include "automation/picture.h"
#include "gdi/picture_decode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace hosttest {

RunResult ScriptRunner::RunScript(const std::string& script, const std::vector<std::string>& args) {
    std::string path = dir_ / "script.lua";
    testsupport::WriteFileBytes(path, script);
    std::vector<std::string> all{"--no-launch", path};
    all.insert(all.end(), args.begin(), args.end());
    return Run(all);
}

RunResult ScriptRunner::Run(const std::vector<std::string>& args) {
    std::string outPath = dir_ / "stdout.txt";
    std::string errPath = dir_ / "stderr.txt";
    std::vector<std::string> strings{TAVRIN_HOST_EXE};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into these strings, so the vector must not change until the process is spawned.
    for (std::string& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    std::vector<std::string> env{"TAVRIN_REGISTRY=" + Registry()};
    // An inherited TAVRIN_REGISTRY is left out so that the child finds one value; 16 is the length
    // of the name with its equals sign.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "TAVRIN_REGISTRY=", 16) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addchdir_np(&actions, dir_.path().c_str());
    pid_t pid = 0;
    RunResult result;
    // posix_spawn returns the error number instead of setting errno; status then stays -1.
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.err = std::string("cannot start ") + argv[0] + ": " + std::strerror(spawned);
        return result;
    }
    int wstatus = 0;
    // The output files are complete once the process has ended. A process killed by a signal
    // leaves status at -1.
    waitpid(pid, &wstatus, 0);
    if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
    result.out = testsupport::ReadFileBytes(outPath);
    result.err = testsupport::ReadFileBytes(errPath);
    return result;
}

void ExpectPixels(const std::string& png, int32_t width, int32_t height,
                  std::initializer_list<PixelProbe> probes) {
    plat::Ref<plat::StdPicture> shot = plat::LoadPicture(png);
    // A wrong size ends the check here, before a probe could fall outside the picture.
    ASSERT_EQ(shot->Width(), width) << png;
    ASSERT_EQ(shot->Height(), height) << png;
    for (const PixelProbe& p : probes)
        EXPECT_EQ(shot->Pixel(p.x, p.y), p.color) << p.what << " at " << p.x << "," << p.y;
}

std::string Describe(const RunResult& result) {
    return "exit status " + std::to_string(result.status) + "\n--- stdout\n" + result.out +
           "--- stderr\n" + result.err;
}

} // namespace hosttest
