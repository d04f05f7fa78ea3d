#include <sstream>

#include "bake/core/runner.h"
#include "bake/project_test.h"
#include "bake/steps/steps.h"
#include "data/text/string_table.h"

namespace {

using StringsTest = ProjectTest;

TEST_F(StringsTest, EnglishListsTheKeysAndStandsInForMissingTexts) {
  const auto bake = [&] {
    Plan plan(project);
    PlanStrings(plan);
    std::ostringstream progress;
    return RunPlan(plan, assets, progress).errors;
  };
  WriteContent("strings/en.yaml", "go: Go\nstop: Stop");
  WriteContent("strings/fr.yaml", "stop: Halte");
  ASSERT_THAT(bake(), testing::IsEmpty());

  const std::string bytes = ReadWholeFile(assets / "Config.bytes");
  table::Reader reader(bytes);
  ASSERT_EQ(reader.ReadHeader(table::Table::GetBuildID()), table::HeaderResult::Ok);
  table::Table strings;
  table::Table::Deserialize(strings, reader);
  EXPECT_EQ(strings.language.at(0).c_french, "Go");
  EXPECT_EQ(strings.language.at(1).c_french, "Halte");

  for (const char* faulty : {"stop: Halte\nstop: Stop", "stop: Halte\nwait: Attends", "stop: Halte\ngo:"}) {
    WriteContent("strings/fr.yaml", faulty);
    EXPECT_THAT(bake(), testing::ElementsAre(testing::HasSubstr("fr.yaml:2"))) << faulty;
  }
}

}  // namespace
