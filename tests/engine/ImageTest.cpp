/*
 * Writes pictures to a temporary folder, once normally and once under a file size limit that makes
 * the write fail, and checks that the failure leaves the earlier file intact and no ".new" file
 * behind.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "base/DiskFiles.h"
#include "support/TempFolder.h"

namespace vantor {
namespace {

TEST(PngTest, RoundTripsAndAFailedWriteLeavesTheOldPicture) {
    const test::TempFolder folder;
    const std::string path = folder.Path() + "/shot.png";
    Image small(2, 2);
    small.At(1, 0)[0] = 200;
    WritePng(small, path);
    const auto old = ReadFileAt(path);
    EXPECT_EQ(DecodeImage(old.value()).pixels, small.pixels);

    // Noise does not compress, so this one cannot fit under the limit.
    Image noise(64, 64);
    std::mt19937 dice(1);
    for (auto& byte : noise.pixels) byte = static_cast<std::uint8_t>(dice());
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit fullDisk{1000, limit.rlim_max};
    // Past the limit the kernel raises SIGXFSZ, which ends the process by default; once ignored,
    // the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(WritePng(noise, path), FileError);
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(ReadFileAt(path), old);
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

}  // namespace
}  // namespace vantor
