/*
 * Bakes small YAML string tables and checks the binary table that comes out, or the errors when
 * French is faulty. The fixture's constructor writes valid texts for the other languages, and the
 * test rewrites or removes French before each bake. Bake plans the strings anew from the files as
 * they stand and returns the run's errors, so an empty list means success.
 */
#include <sstream>

#include "bake/core/runner.h"
#include "bake/project_test.h"
#include "bake/steps/steps.h"
#include "data/text/string_table.h"

namespace {

class StringsTest : public ProjectTest {
 protected:
  // Every language but English and French, with both keys.
  StringsTest() {
    WriteContent("strings/en.yaml", "go: Go\nstop: Stop");
    for (const char* code : {"zh_CN", "zh_TW", "ja", "ko", "th", "vi", "id", "es", "pt", "ru", "de"}) {
      WriteContent(std::string("strings/") + code + ".yaml", "go: Go\nstop: Stop");
    }
  }

  std::vector<std::string> Bake() {
    Plan plan(project);
    PlanStrings(plan);
    std::ostringstream progress;
    return RunPlan(plan, assets, progress).errors;
  }
};

TEST_F(StringsTest, EveryLanguageHasATextForEachKeyOfEnglish) {
  // French lists its keys in reverse, yet the rows below keep the order of English, go before
  // stop: texts are matched by key, not by line.
  WriteContent("strings/fr.yaml", "stop: Halte\ngo: Allez");
  ASSERT_THAT(Bake(), testing::IsEmpty());

  const std::string bytes = ReadWholeFile(assets / "Config.bytes");
  table::Reader reader(bytes);
  ASSERT_EQ(reader.ReadHeader(table::Table::GetBuildID()), table::HeaderResult::Ok);
  table::Table strings;
  table::Table::Deserialize(strings, reader);
  ASSERT_EQ(strings.language.size(), 2u);
  EXPECT_EQ(strings.language[0].ID, "go");
  EXPECT_EQ(strings.language[0].c_english, "Go");
  EXPECT_EQ(strings.language[0].c_french, "Allez");
  EXPECT_EQ(strings.language[1].c_french, "Halte");

  for (const char* faulty : {"stop: Halte\nstop: Stop", "stop: Halte\nwait: Attends", "stop: Halte\ngo:"}) {
    WriteContent("strings/fr.yaml", faulty);
    EXPECT_THAT(Bake(), testing::ElementsAre(testing::HasSubstr("fr.yaml:2"))) << faulty;
  }

  // A text that a language lacks is named by its line in English.
  WriteContent("strings/fr.yaml", "stop: Halte");
  EXPECT_THAT(Bake(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("fr.yaml: "),
                                                          testing::HasSubstr("en.yaml:1: go"),
                                                          testing::Not(testing::HasSubstr("stop")))));

  std::filesystem::remove(content / "strings/fr.yaml");
  EXPECT_THAT(Bake(), testing::ElementsAre(testing::HasSubstr("fr.yaml: is missing")));
}

}  // namespace
