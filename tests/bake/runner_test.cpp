/*
 * Runs whole bakes through RunPlan in a temporary project and checks how many jobs ran, what the
 * assets folder then holds and how faults are reported. Each call to Bake plans afresh from the
 * content on disk, so two calls stand for two runs in a row.
 */
#include "bake/core/runner.h"

#include <sstream>

#include "bake/project_test.h"
#include "bake/steps/steps.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RunnerTest : public ProjectTest {
 protected:
  BakeResult Bake() {
    Plan plan(project);
    PlanAtlases(plan);
    PlanDocuments(plan);
    std::ostringstream progress;
    return RunPlan(plan, assets, progress);
  }

  static Paths FoldersBelow(const Path& top) {
    Paths folders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
      if (entry.is_directory()) folders.push_back(entry.path());
    }
    // Directory iteration has no fixed order, and ElementsAre compares in order.
    std::ranges::sort(folders);
    return folders;
  }
};

TEST_F(RunnerTest, BakesOnlyWhatChangedAndRemovesWhatIsStale) {
  WriteContent("config/Words.txt", "one");
  WriteContent("templates/Monsters/Boar.yaml", "tag: a");
  WriteContent("rigs/Boar.yaml", "atlas: a");
  EXPECT_EQ(Bake().baked, 3);
  EXPECT_EQ(Bake().baked, 0);

  WriteContent("config/Words.txt", "one two");
  EXPECT_EQ(Bake().baked, 1);
  EXPECT_EQ(ReadWholeFile(assets / "Config/Words.txt"), "one two");

  // One output is lost and one source is gone. Only the lost output is baked again, and the
  // other's output is removed without adding to the count.
  remove(assets / "Monsters/Boar.yaml");
  remove(content / "rigs/Boar.yaml");
  EXPECT_EQ(Bake().baked, 1);
  EXPECT_THAT(FilesBelow(assets), ElementsAre(assets / "Config/Words.txt", assets / "Monsters/Boar.yaml"));

  // The folders that held only stale files go with them.
  remove(content / "templates/Monsters/Boar.yaml");
  Bake();
  EXPECT_THAT(FoldersBelow(assets), ElementsAre(assets / "Config"));
}

TEST_F(RunnerTest, AnAtlasFollowsTheFilesThatItIncludes) {
  WriteArt("A/a.svg", "<rect id='shape' width='10' height='10'/>");
  WriteArt("B/b.svg",
           "<defs><xi:include href='../A/a.svg'/></defs><use id='b' data-sprite='' href='#shape'/>");
  EXPECT_EQ(Bake().baked, 2);
  const std::string before = ReadWholeFile(assets / "Atlas/B.atlas");

  // Only A's file changes, but B draws the shape from it, so B's atlas must differ too.
  WriteArt("A/a.svg", "<rect id='shape' width='100' height='10'/>");
  Bake();
  EXPECT_NE(ReadWholeFile(assets / "Atlas/B.atlas"), before);
}

TEST_F(RunnerTest, AFaultNamesItsLineSparesTheOtherJobsAndIsReportedUntilMended) {
  WriteContent("config/Bad.yaml", "a: 1\nb: 2\na: 3\n");
  WriteContent("config/Good.yaml", "a: 1\n");
  for (int run = 0; run < 2; ++run) EXPECT_THAT(Bake().errors, ElementsAre(HasSubstr("config/Bad.yaml:3:")));
  EXPECT_THAT(FilesBelow(assets), ElementsAre(assets / "Config/Good.yaml"));
}

TEST_F(RunnerTest, LeavesAFolderThatIsNotItsOwnAlone) {
  WriteWholeFile(assets / "diary.txt", "mine");
  // This fault is thrown instead of being listed in the result's errors.
  EXPECT_THROW(Bake(), BakeError);
  EXPECT_TRUE(exists(assets / "diary.txt"));
}

}  // namespace
