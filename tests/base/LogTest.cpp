#include "base/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TempFolder.h"

namespace vantor {
namespace {

// Log lines quote what other players chose, such as a name or a reason: its control characters, a line feed among
// them, must neither reach a terminal nor start a line of their own in the log.
TEST(LogTest, QuotedTextStaysOnItsOwnLine) {
    const test::TempFolder folder;
    const std::string path = folder.Path() + "/vantor.log";
    {
        Log log;
        log.AddSink(FileSink(path));
        log.Info("[Lobby] Player joined: {}", std::string("Ben\n2026-01-01 00:00:00.000 [error] forged\r\x1b[2J\tend"));
    }
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const std::string written = text.str();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.find('\n'), written.size() - 1) << written;
    EXPECT_NE(written.find("Ben?2026-01-01 00:00:00.000 [error] forged??[2J\tend"), std::string::npos) << written;
}

}  // namespace
}  // namespace vantor
