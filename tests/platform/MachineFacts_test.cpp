// The machine facts of the problem report, read from a folder laid out like
// the kernel's files, and the system name compared with what uname prints.
#include "platform/MachineFacts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Gives each test its own new folder under /tmp, used as the root beneath which hardwareOverview
// reads kernel-style paths, and deletes the folder afterwards.
class MachineFactsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kalvento-machine-XXXXXX";
    // mkdtemp rewrites the trailing X's in place, which is why the pattern is a writable array
    // rather than a string literal.
    root = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(root); }

  // Creates the parent folders first. The path is appended to root directly, so it must begin with
  // '/'.
  void write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(root + path).parent_path());
    std::ofstream(root + path) << text;
  }

  std::string root;
};

constexpr const char* kCpuinfo =
    "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i5-8250U CPU @ "
    "1.60GHz\nflags\t\t: fpu vme\n\nprocessor\t: 1\nmodel name\t: Intel(R) Core(TM) i5-8250U "
    "CPU @ 1.60GHz\n\n";

// Serial and UUID files are written so that the expected text proves they are left out. The
// trailing space and newline are trimmed, two processor blocks count as two logical processors,
// and 16261428 kB / 1048576 ≈ 15.51 is shown as 15.5 GiB.
TEST_F(MachineFactsTest, GivesMachineProcessorAndMemoryButNoIdentifiers) {
  write("/sys/class/dmi/id/sys_vendor", "LENOVO\n");
  write("/sys/class/dmi/id/product_name", "20L7001UGE \n");
  write("/sys/class/dmi/id/product_serial", "PF1ABCDE\n");
  write("/sys/class/dmi/id/product_uuid", "4c4c4544-0000-1010-8000-b2c04f4d3132\n");
  write("/proc/cpuinfo", kCpuinfo);
  write("/proc/meminfo", "MemTotal:       16261428 kB\nMemFree:         1234 kB\n");
  EXPECT_EQ(platform::hardwareOverview(root),
            "Machine: LENOVO 20L7001UGE\n"
            "Processor: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz (2 logical processors)\n"
            "Memory: 15.5 GiB\n");
}

TEST_F(MachineFactsTest, LeavesOutWhatCannotBeRead) {
  // With nothing under the root, no fact can be read and the result is the empty string.
  EXPECT_EQ(platform::hardwareOverview(root), "");
  // A board without DMI and with the ARM processors' own key.
  write("/proc/cpuinfo", "processor\t: 0\nprocessor\t: 1\nModel\t\t: Raspberry Pi 4 Model B\n");
  // MemTotal cannot be parsed here, so no memory line appears and only the processor line remains.
  write("/proc/meminfo", "MemTotal: nonsense\n");
  EXPECT_EQ(platform::hardwareOverview(root),
            "Processor: Raspberry Pi 4 Model B (2 logical processors)\n");
}

// Compares the result with the first line uname prints, after stripping its newline.
TEST(MachineFacts, SystemNameIsWhatUnamePrints) {
  FILE* pipe = popen("uname -s -r", "r");
  ASSERT_NE(pipe, nullptr);
  char line[256] = {};
  ASSERT_NE(fgets(line, sizeof line, pipe), nullptr);
  pclose(pipe);
  std::string printed = line;
  if (printed.ends_with('\n')) printed.pop_back();
  EXPECT_EQ(platform::systemNameAndRelease(), printed);
}

}  // namespace
