#include "base/DiskFiles.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "support/TempFolder.h"

namespace vantor {
namespace {

TEST(DiskFilesTest, AWriteThatFailsHalfwayLeavesTheOldContent) {
    const test::TempFolder folder;
    DiskFiles files(folder.Path());
    files.Write("saves/game.json", "old");

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit fullDisk{100, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(files.Write("saves/game.json", std::string(1000, 'x')), FileError);
    EXPECT_THROW(files.Append("saves/game.json", std::string(1000, 'x')), FileError);
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(files.Read("saves/game.json"), "old");
    EXPECT_EQ(files.List("saves"), std::vector<std::string>{"game.json"});
}

TEST(DiskFilesTest, RefusesASecondUserAndNamesOutsideTheFolder) {
    const test::TempFolder folder;
    DiskFiles files(folder.Path());
    EXPECT_THROW(DiskFiles{folder.Path()}, FileError);
    for (const char* name : {"../x", "/etc/passwd", "a/../../x"}) EXPECT_THROW(files.Read(name), FileError) << name;
    EXPECT_FALSE(files.Read("missing"));
}

}  // namespace
}  // namespace vantor
