/*
 * Checks how the store treats bad files, bad values and a device that refuses. Each test puts text
 * into a fake device, builds a store on it, and compares what the device holds after a flush.
 */
#include <gtest/gtest.h>

#include "shell/LocalStore.h"
#include "shell/tests/FakeDevices.h"

namespace tarrow {
namespace {

using nlohmann::json;

TEST(LocalStore, SetsADamagedFileAsideAndStartsEmpty) {
  // Empty, cut short, an array, a bare number, and a string with a byte that is not UTF-8.
  for (const char* damaged : {"", R"({"a": 1, "b)", "[1]", "7", "{\"a\": 1, \"b\": \"\xff\"}"}) {
    SCOPED_TRACE(damaged);
    FakeDevices device;
    device.file = damaged;
    LocalStore store("Tarrow", device, device);
    store.set("c", 3);
    store.flush();
    EXPECT_EQ(device.fileSetAside, damaged);
    EXPECT_EQ(device.stored(), json({{"c", 3}}));
  }
}

TEST(LocalStore, NeverOverwritesADamagedFileThatItCouldNotSetAside) {
  FakeDevices device;
  device.file = "{damaged";
  device.refusesMoves = true;
  LocalStore store("Tarrow", device, device);
  store.set("a", 1);
  store.flush();
  EXPECT_EQ(device.file, "{damaged");

  device.refusesMoves = false;
  // No new set() comes before this flush, so the earlier value must still be waiting.
  store.flush();
  EXPECT_EQ(device.fileSetAside, "{damaged");
  EXPECT_EQ(device.stored(), json({{"a", 1}}));
}

TEST(LocalStore, CountsAValueOfTheWrongTypeOrRangeAsAbsent) {
  // 4294967301 is 2^32 + 5: cut to 32 bits it would pass as 5, which lies within the range.
  for (const char* value : {"-1", "101", "2.5", "4294967301", "1e300", "\"5\"", "true", "[5]"}) {
    FakeDevices device;
    device.file = std::string(R"({"sound": 100, "odd": )") + value + "}";
    const LocalStore store("Tarrow", device, device);
    EXPECT_EQ(store.number("odd", 0, 100), std::nullopt) << value;
    EXPECT_EQ(store.number("sound", 0, 100), 100) << value;
  }
}

TEST(LocalStore, LogsARefusedWriteAndKeepsTheValuesForTheNext) {
  FakeDevices device;
  device.file = R"({"loc1": "français"})";
  device.refusesWrites = true;
  LocalStore store("Tarrow", device, device);
  store.set("a", 1);
  store.flush();
  EXPECT_EQ(device.logged.size(), 1U);

  device.refusesWrites = false;
  // The text already in the file must survive beside the new value.
  store.flush();
  EXPECT_EQ(device.stored(), json({{"a", 1}, {"loc1", "français"}}));
}

}  // namespace
}  // namespace tarrow
