#include "engine/devices/system_info.h"

#include "support/world_test.h"

namespace {

using SystemInfoTest = WorldTest;

// An address goes to another program, so only the two kinds that a player can safely follow get there.
TEST_F(SystemInfoTest, OnlyHttpsAndMailAddressesAreHandedOver) {
  HeadlessSystem& system = platform.system;
  for (const char* address : {"https://example.com/terms", "mailto:help@example.com"}) {
    EXPECT_TRUE(system.OpenAddress(address)) << address;
  }
  for (const char* address : {"http://example.com", "file:///etc/passwd", "javascript:alert(1)",
                              " https://example.com", "example.com", "", "-https://example.com", "mailto"}) {
    EXPECT_FALSE(system.OpenAddress(address)) << address;
  }
  EXPECT_THAT(system.openedAddresses,
              testing::ElementsAre("https://example.com/terms", "mailto:help@example.com"));
  EXPECT_TRUE(Logged("not file:///etc/passwd"));
}

}  // namespace
