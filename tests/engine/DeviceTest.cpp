#include <gtest/gtest.h>
#include <sys/utsname.h>

#include "engine/device/Device.h"

namespace vantor {
namespace {

// A profile made on this machine records its model and operating system from these facts.
TEST(DeviceTest, TheMachineGivesItsModelSystemProcessorsAndMemory) {
    utsname system{};
    ASSERT_EQ(uname(&system), 0);
    DeviceFacts facts;
    ReadMachineFacts(facts);
    EXPECT_EQ(facts.model, std::string("PC ") + system.machine);
    EXPECT_EQ(facts.operatingSystem, std::string(system.sysname) + " " + system.release);
    EXPECT_EQ(facts.name, system.nodename);
    EXPECT_GT(facts.processorCount, 0);
    EXPECT_GT(facts.memoryMegabytes, 0);
}

}  // namespace
}  // namespace vantor
