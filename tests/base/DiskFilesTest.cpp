/*
 * Runs DiskFiles on real temporary folders and checks both what its calls return and what is left
 * on disk. Lowering the process's own file size limit makes a write stop partway, much as a full
 * disk would. The last test lets DiskFiles and the log go out of scope first, then walks the whole
 * tree and compares rights and names.
 */
#include "base/DiskFiles.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "base/Log.h"
#include "support/TempFolder.h"
#include "support/Umask.h"

namespace vantor {
namespace {

TEST(DiskFilesTest, AWriteThatFailsHalfwayLeavesTheOldContent) {
    const test::TempFolder folder;
    DiskFiles files(folder.Path());
    files.Write("saves/game.json", "old");

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit falls, to 100 bytes. An ordinary process could not raise a lowered hard
    // limit again for the reset below.
    const rlimit fullDisk{100, limit.rlim_max};
    // By default this signal ends the process when a write passes the limit; ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(files.Write("saves/game.json", std::string(1000, 'x')), FileError);
    EXPECT_THROW(files.Append("saves/game.json", std::string(1000, 'x')), FileError);
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(files.Read("saves/game.json"), "old");
    // The exact listing shows that neither failed call left a temporary file behind.
    EXPECT_EQ(files.List("saves"), std::vector<std::string>{"game.json"});
}

TEST(DiskFilesTest, RefusesASecondUserAndNamesOutsideTheFolder) {
    const test::TempFolder folder;
    DiskFiles files(folder.Path());
    EXPECT_THROW(DiskFiles{folder.Path()}, FileError);
    for (const char* name : {"../x", "/etc/passwd", "a/../../x"}) EXPECT_THROW(files.Read(name), FileError) << name;
    EXPECT_FALSE(files.Read("missing"));
}

// The data folder holds the player's profile, log, preferences and games: whatever the umask, nobody else may read
// what is written there, nor list the folders made for it.
TEST(DiskFilesTest, WhatIsWrittenIsThePlayersAloneWhateverTheUmask) {
    namespace fs = std::filesystem;
    // Mask 0 takes nothing away, so the code must narrow the rights itself. Mask 0277 also takes
    // the owner's write right, which would turn 700 into 500 and 600 into 400.
    for (const mode_t mask : {mode_t{0}, mode_t{0277}}) {
        const test::TempFolder folder;
        const std::string root = folder.Path() + "/share/vantor";
        const test::ScopedUmask umask(mask);
        {
            DiskFiles files(root);
            std::ofstream(root + "/qai_stats.csv") << "left by an older version\n";
            // Setting rights directly ignores the umask, so this file starts at 644 both times and
            // the append below has to narrow it.
            fs::permissions(root + "/qai_stats.csv", fs::perms(0644));

            files.Write("EloExports/elo_evolution_20260101_120000.json", "{}");
            files.Write("preferences.json", "{}");
            files.Write("preferences.json", "{\"a\":1}");
            files.Append("qai_stats.csv", "1,2\n");
            files.Append("match_log.csv", "round,trick\n");
            SetAside(files, "DazuDadUredi.brain", "damaged");
            WriteFileAt(files.PathOf("shot.png"), "png");
            // More than one log file's worth, so that the log is also made anew after a rotation.
            Log log;
            log.AddSink(FileSink(files.PathOf("vantor.log")));
            for (int line = 0; line < 1200; ++line) log.Info("{}", std::string(1000, 'x'));
        }

        // The recursive walk below does not yield the folder it starts from.
        EXPECT_EQ(test::RightsOf(folder.Path() + "/share"), "700");
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path() + "/share")) {
            const std::string path = entry.path();
            EXPECT_EQ(test::RightsOf(path), entry.is_directory() ? "700" : "600") << path << " with umask " << mask;
            if (!entry.is_directory()) files.push_back(fs::relative(path, root));
        }
        std::ranges::sort(files);
        EXPECT_EQ(files,
                  (std::vector<std::string>{
                      "DazuDadUredi.unreadable-1.bak", "EloExports/elo_evolution_20260101_120000.json", "match_log.csv",
                      "preferences.json", "qai_stats.csv", "shot.png", "vantor.1.log", "vantor.log"}));
    }
}

}  // namespace
}  // namespace vantor
