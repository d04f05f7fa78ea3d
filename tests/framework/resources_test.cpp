/*
 * Checks the resource layer with small assets that the tests write themselves: direct and queued
 * loads, batches, bundles laid over built-in resources, and sprite atlases. The fixture's
 * constructor writes one text and one node asset; a test then loads at once or advances frames
 * with Step, which queued requests for uncached assets need before they are answered. Callbacks
 * append to one shared trace string, so a single comparison proves their order as well as their
 * number.
 */
#include "engine/core/errors.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/widgets/ui_image.h"
#include "framework/helpers/kx_method_ext.h"
#include "framework/resources/atlas_mgr.h"
#include "framework/resources/kx_ab_mgr.h"
#include "framework/resources/kx_res_mgr.h"
#include "support/world_test.h"

namespace {

class LoaderTest : public WorldTest {
 protected:
  LoaderTest() {
    WriteAsset("Texts/a.txt", "built in");
    WriteAsset("Rock.yaml", "components: {}");
  }

  void WriteAtlas(const std::string& path, const std::string& sprite) {
    const AtlasFile atlas{{{"page.png", 4, 4}}, {{.name = sprite, .width = 4, .height = 4}}};
    WriteAsset(path + ".atlas", atlas.ToText());
  }

  KXResMgr& loader = *KXResMgr::Instance();
  std::string trace;
};

TEST_F(LoaderTest, AMissingAssetIsNoneButAFaultyOneStopsTheGame) {
  EXPECT_EQ(loader.Load<RawAsset>("Texts/a.txt")->bytes, "built in");
  EXPECT_EQ(loader.Load<Node>("Texts/a"), nullptr);
  EXPECT_EQ(loader.Load<Node>("Nothing"), nullptr);
  EXPECT_EQ(loader.Load<Node>(""), nullptr);

  WriteAsset("Broken.yaml", "components: {NoSuchThing: {}}");
  WriteAsset("Torn.yaml", "components: [");
  EXPECT_THROW(loader.Load<Node>("Broken"), ContentError);
  // A queued load has no caller to throw to, so the parse error is looked for in the world's
  // failure after the steps, whereas the direct load above throws.
  loader.LoadAsync<Node>("Torn", nullptr);
  Step(2);
  expectedExceptions = Log::ExceptionCount();
  EXPECT_THAT(world->Failure().value_or(""), testing::HasSubstr("Torn.yaml"));
}

TEST_F(LoaderTest, CallersOfOnePathAreAnsweredInOrderByTheirOwnTypes) {
  loader.LoadAsync<Node>("Rock", [&](Node* rock) { trace += rock ? "node " : "? "; });
  loader.LoadAsync<RawAsset>("Rock", [&](RawAsset* text) { trace += text ? "? " : "none "; });
  EXPECT_EQ(trace, "");
  Step(2);
  // Rock is cached by now, so progress 1 and the callback both arrive inside this call, with no
  // Step before the comparison.
  loader.LoadAsync<Node>(
      "Rock", [&](Node*) { trace += "cached"; }, [&](float share) { trace += fmt::format("{} ", share); });
  EXPECT_EQ(trace, "node none 1 cached");

  loader.LoadAsync<RawAsset>("Texts/a", [](RawAsset*) { FAIL() << "an abandoned load called back"; });
  // The steps after this give the dropped request its chance to call back, which would run FAIL.
  loader.Clear();
  Step(2);
}

TEST_F(LoaderTest, SeveralLoadsEndOnceAfterAllOfThem) {
  const auto note = [&](Object* asset) { trace += asset ? '+' : '-'; };
  std::vector<float> progress;
  // A missing asset counts as finished: with two assets, "Nothing" brings the share to 1/2 and
  // "Rock" to 2/2.
  loader.LoadMultiAsync(
      {{"Nothing", note}, {"Rock", note}}, [&] { trace += '.'; },
      [&](float share) { progress.push_back(share); });
  Step(4);
  EXPECT_EQ(trace, "-+.");
  EXPECT_THAT(progress, testing::ElementsAre(0, 0, 0.5f, 1));
}

TEST_F(LoaderTest, LoadedBundlesComeBeforeTheBuiltInResources) {
  // The untidy text is deliberate: padded names, an empty field, a blank line, an entry without a
  // bundle, and both \r\n and a lone \r as line ends.
  WriteAsset("Config/build_info_temp.txt", " Texts/a.txt || words | x\r\n\r\nalone\rTexts/b.txt|lost");
  // The chain is words, base, lost, but no file is written for lost; hence two bundles load while
  // the deep dependencies still name three.
  WriteAsset("AssetBundles/AssetBundles",
             "AssetBundleManifest: {type: BundleManifest, bundles: {words: [base], base: [lost], lost: []}}");
  WriteAsset("AssetBundles/words", "a.txt: bundled");
  WriteAsset("AssetBundles/base", "other.txt: more");
  KXABMgr& bundles = *KXABMgr::Instance();
  EXPECT_EQ(bundles.TryGetAssetBundleName("Texts/b"), "lost");
  EXPECT_EQ(bundles.TryGetAssetBundleName("Texts/b.png"), std::nullopt);
  EXPECT_EQ(loader.Load<RawAsset>("Texts/a.txt")->bytes, "built in");

  bundles.StartRoutine(bundles.LoadAllAssetBundles());
  Step(10);
  EXPECT_TRUE(Logged("AssetBundle 加载完毕, count = 2"));
  EXPECT_EQ(loader.Load<RawAsset>("Texts/a.txt")->bytes, "bundled");
  KXABMgr::Names needed;
  bundles.GetAllDependenciesDeep("words", needed);
  EXPECT_THAT(needed, testing::ElementsAre("words", "base", "lost"));
}

TEST_F(LoaderTest, BundleLoadingEndsWithoutAManifest) {
  KXABMgr::Instance()->StartRoutine(KXABMgr::Instance()->LoadAllAssetBundles());
  Step(4);
  EXPECT_TRUE(Logged("AssetBundleManifest 获取失败"));
  EXPECT_TRUE(Logged("AssetBundle 加载完毕, count = 0"));
}

TEST_F(LoaderTest, AtlasesHandOutSpritesAndMayBeMissing) {
  WriteAtlas("Atlas/道具", "gem");
  AtlasMgr& atlases = *AtlasMgr::Instance();
  atlases.StartRoutine(atlases.Load());
  Step(3);
  ASSERT_NE(atlases.GetSprite("gem", AtlasType::Items), nullptr);
  EXPECT_EQ(atlases.GetSprite("gem", AtlasType::UI), nullptr);

  auto& image = Node::Create("Image").Add<UIImage>();
  EXPECT_FALSE(KXMETHODExt::SetSprite(&image, "coin", "Shop"));
  // The atlas appears after a failed lookup, so the next call proves that the failure was not
  // remembered.
  WriteAtlas("UI/Atlas/Shop", "coin");
  EXPECT_TRUE(KXMETHODExt::SetSprite(&image, "coin", "Shop"));
  EXPECT_FALSE(KXMETHODExt::SetSprite(&image, "gem", "Shop"));
  EXPECT_FALSE(image.sprite);
}

}  // namespace
