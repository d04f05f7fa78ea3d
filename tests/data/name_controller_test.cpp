/*
 * Draws two thousand names of each kind and checks their lengths and letter patterns.
 */
#include "data/name_controller.h"

#include <set>

#include "support/world_test.h"

namespace {

using NameTest = WorldTest;

TEST_F(NameTest, NamesKeepTheirShapes) {
  std::set<size_t> letterCounts, chineseBytes;
  for (int i = 0; i < 2000; ++i) {
    letterCounts.insert(NameController::GetName().size());
    chineseBytes.insert(NameController::GetChinessName().size());
    ASSERT_THAT(NameController::GetEnglishName(), testing::MatchesRegex("(Mc)?[A-Z][a-z]{3,}"));
  }
  EXPECT_THAT(letterCounts, testing::ElementsAre(3, 4, 5, 6));
  // These characters take three bytes each in UTF-8, so the names have three or four of them.
  EXPECT_THAT(chineseBytes, testing::ElementsAre(9, 12));
}

}  // namespace
