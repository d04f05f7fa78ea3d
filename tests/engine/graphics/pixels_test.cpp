#include <future>
#include <thread>

#include "engine/graphics/graphics_test.h"
#include "engine/graphics/image_effect.h"
#include "platform/gl/gl_textures.h"
#include "platform/gl/offscreen_device.h"

namespace {

MATCHER_P3(IsRgb, r, g, b, "") {
  *result_listener << +arg.r << ' ' << +arg.g << ' ' << +arg.b;
  return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

// The screen is 100 pixels square, so a unit is 10 pixels.
class PixelsTest : public GraphicsTest {
 protected:
  ImageData Picture() { return device.Capture(TheRenderer().BuildDrawList()); }
  SpriteView& BigFlag() {
    Node& node = Place("SpriteView: {sprite: Atlas/A/flag}");
    node.SetLocalScale(4);
    return *node.Get<SpriteView>();
  }

  OffscreenDevice device{100, 100};
};

// An overlay that fills the screen from a one-byte texture, clipped to the top left quarter.
struct ClippedOverlay : Drawable {
  ClippedOverlay() { isOverlay = true; }
  void Draw(DrawList& list) override {
    list.SetClip(Rect{{0, 50}, {50, 100}});
    list.Use(&texture);
    list.AddRect(list.View(), {}, {}, Premultiply(kWhite));
  }

  EditableTexture texture{1, 1};
};

struct Glow : ImageEffect {
  void Apply(DrawList& list, RenderTexture& source, RenderTexture& destination) override {
    material.SetVector("_Filter", {0.5f, 0.5f, 0, 1});
    material.SetFloat("_Intensity", 1);
    material.SetTexture("_SourceTex", &source);
    RenderTexture& half = TheRenderer().TakeTemporary(50, 50);
    RenderTexture& quarter = TheRenderer().TakeTemporary(25, 25);
    list.Blit(source, &half, &material, 0);
    list.Blit(half, &quarter, &material, 1);
    list.Blit(quarter, &half, &material, 2);
    list.Blit(half, &destination, &material, 3);
  }

  Material material{*Shader::Find("Bloom")};
};

TEST_F(PixelsTest, SpritesStandUprightBlendGlowAndTurnGrey) {
  camera->background = {0, 1, 0, 1};
  SpriteView& flag = BigFlag();
  EXPECT_THAT(Picture().At(50, 40), IsRgb(255, 0, 0));
  EXPECT_THAT(Picture().At(50, 60), IsRgb(0, 127, 128));
  EXPECT_THAT(Picture().At(29, 40), IsRgb(0, 255, 0));

  flag.flipY = true;
  flag.glow = 1;
  EXPECT_THAT(Picture().At(50, 60), IsRgb(255, 255, 0));
  flag.glow = 0;
  Material additive(*Shader::Find("Additive")), grey(*Shader::Find("Game/UI/UIGray"));
  flag.material = &additive;
  EXPECT_THAT(Picture().At(50, 60), IsRgb(255, 255, 0));
  flag.material = &grey;
  EXPECT_THAT(Picture().At(50, 60), IsRgb(76, 76, 76));
}

TEST_F(PixelsTest, ShrunkenTilesShowNeitherSeamsNorTheirNeighbourInTheAtlas) {
  Square("mode: Tiled, size: 100").node().SetLocalScale(0.37f);
  const ImageData picture = Picture();
  EXPECT_EQ(std::ranges::count(picture.pixels, Rgba8{255, 255, 255, 255}), 100 * 100);
}

TEST_F(PixelsTest, OverlaysAreClippedAndEditsReachTheDevice) {
  auto& overlay = Node::Create("overlay").Add<ClippedOverlay>();
  EXPECT_THAT(Picture().At(49, 49), IsRgb(0, 0, 0));
  const uint8_t level = 200;
  overlay.texture.Write(0, 0, 1, 1, &level);
  const ImageData picture = Picture();
  EXPECT_THAT(picture.At(49, 49), IsRgb(200, 200, 200));
  EXPECT_THAT(picture.At(50, 49), IsRgb(0, 0, 0));
  EXPECT_THAT(picture.At(49, 50), IsRgb(0, 0, 0));
}

// Fills the screen from the top left texel of a texture.
struct Backdrop : Drawable {
  Backdrop() { isOverlay = true; }
  void Draw(DrawList& list) override {
    list.Use(texture);
    list.AddRect(list.View(), {}, {}, Premultiply(kWhite));
  }

  const Texture* texture = nullptr;
};

TEST_F(PixelsTest, AWindowShowsBlackWhileItsFirstPictureIsDecodedAndThenWaitsNoMore) {
  std::promise<void> decode;
  const std::shared_future<void> decoding = decode.get_future().share();
  BakedTexture art(2, 2, [decoding] {
    decoding.wait();
    return ImageData(2, 2, {0, 255, 0, 255});
  });
  art.Prefetch(GlTextures::kSmallestLevel);
  auto& backdrop = Node::Create("backdrop").Add<Backdrop>();
  backdrop.texture = &art;
  GlDevice window(100, 100, /*blankUntilReady=*/true);

  window.Execute(TheRenderer().BuildDrawList());
  EXPECT_THAT(window.ReadPixels().At(50, 50), IsRgb(0, 0, 0));
  decode.set_value();
  while (art.IsBeingFetched()) std::this_thread::yield();
  window.Execute(TheRenderer().BuildDrawList());
  EXPECT_THAT(window.ReadPixels().At(50, 50), IsRgb(0, 255, 0));

  // Once a picture has been shown, a texture still being decoded is waited for.
  BakedTexture late(2, 2, [] { return ImageData(2, 2, {0, 0, 255, 255}); });
  late.Prefetch(GlTextures::kSmallestLevel);
  backdrop.texture = &late;
  window.Execute(TheRenderer().BuildDrawList());
  EXPECT_THAT(window.ReadPixels().At(50, 50), IsRgb(0, 0, 255));
}

TEST_F(PixelsTest, BloomSpreadsBrightPartsAndKeepsThePictureUpright) {
  BigFlag();
  camera->node().Add<Glow>();
  const ImageData picture = Picture();
  EXPECT_THAT(picture.At(50, 38), IsRgb(255, 0, 0));
  EXPECT_GT(picture.At(50, 28).r, 20);
  EXPECT_THAT(picture.At(50, 72), IsRgb(0, 0, 0));
}

TEST_F(PixelsTest, FrostedGlassShowsACapturedPictureInPlace) {
  BigFlag();
  RenderTexture capture(100, 100);
  camera->target = &capture;
  TheRenderer().globals.SetTexture("_UIPostprocessTex", &capture);
  AddCamera("depth: 1, layers: [UI], background: '#00ff00'");
  Material frosted(*Shader::Find("Game/UI/UIFrostedGlass"));
  SpriteView& glass = Square("mode: Sliced, size: 8");
  glass.node().layer = 1;
  glass.material = &frosted;

  const ImageData picture = Picture();
  EXPECT_THAT(picture.At(50, 40), IsRgb(255, 0, 0));
  EXPECT_THAT(+picture.At(50, 29).r, testing::AllOf(testing::Gt(20), testing::Lt(200)));
  EXPECT_THAT(picture.At(5, 5), IsRgb(0, 255, 0));
}

TEST_F(GraphicsTest, TheScreenIsLetterboxedAndTexturesOutliveADevice) {
  camera->background = {0, 0, 1, 1};
  Square("", {5, 0});
  for (int attempt = 0; attempt < 2; ++attempt) {
    const ImageData picture = OffscreenDevice(300, 200).Capture(TheRenderer().BuildDrawList());
    EXPECT_THAT(picture.At(49, 100), IsRgb(0, 0, 0));
    EXPECT_THAT(picture.At(50, 100), IsRgb(0, 0, 255));
    EXPECT_THAT(picture.At(249, 100), IsRgb(255, 255, 255));
    EXPECT_THAT(picture.At(250, 100), IsRgb(0, 0, 0));
  }
}

}  // namespace
