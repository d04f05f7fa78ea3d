/*
 * Renders small scenes through OpenGL and checks single pixels of the result. Nodes are set up
 * first, the renderer turns them into a draw list, and a device executes the list and gives back
 * its pixels. The offscreen device does both in one Capture, while the window tests call Execute
 * and ReadPixels, because there the state between two frames is what matters. Textures fetched in
 * the background make those tests depend on order: draw, wait for the fetch to end, draw again.
 */
#include <future>
#include <thread>

#include "engine/graphics/graphics_test.h"
#include "engine/graphics/image_effect.h"
#include "platform/gl/gl_textures.h"
#include "platform/gl/offscreen_device.h"

namespace {

// Allows each channel to be off by two, since blending and filtering round differently from one
// driver to the next. Alpha is not compared. The unary plus prints a byte as a number instead of a
// character.
MATCHER_P3(IsRgb, r, g, b, "") {
  *result_listener << +arg.r << ' ' << +arg.g << ' ' << +arg.b;
  return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

// The screen is 100 pixels square, so a unit is 10 pixels.
class PixelsTest : public GraphicsTest {
 protected:
  // Builds a new list on each call, so a change to a node or sprite shows in the next picture
  // without a Step.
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
    // The clip counts y upwards, so 50 to 100 is the upper half, while ImageData::At counts rows
    // from the top: the clip holds rows 0 to 49.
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
    // The picture goes down from 50 to 25 pixels and back up. `half` is written a second time in
    // the third pass, which is possible because the second pass has already read it into
    // `quarter`.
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
  // The flag's lower half is blue at half opacity: over the green background each of the two keeps
  // about half of 255.
  EXPECT_THAT(Picture().At(50, 60), IsRgb(0, 127, 128));
  EXPECT_THAT(Picture().At(29, 40), IsRgb(0, 255, 0));

  // Turned over, the opaque red half covers row 60. Glow then adds the red to the green behind it,
  // which gives yellow, just as the Additive material does below.
  flag.flipY = true;
  flag.glow = 1;
  EXPECT_THAT(Picture().At(50, 60), IsRgb(255, 255, 0));
  flag.glow = 0;
  Material additive(*Shader::Find("Additive")), grey(*Shader::Find("Game/UI/UIGray"));
  flag.material = &additive;
  EXPECT_THAT(Picture().At(50, 60), IsRgb(255, 255, 0));
  flag.material = &grey;
  // Red counts for 0.299 in the grey, and 0.299 * 255 is about 76.
  EXPECT_THAT(Picture().At(50, 60), IsRgb(76, 76, 76));
}

TEST_F(PixelsTest, ShrunkenTilesShowNeitherSeamsNorTheirNeighbourInTheAtlas) {
  // A tile is one unit wide, so at this scale it takes 3.7 pixels and most of its edges fall
  // between pixels, where a seam would show. The area is still 37 units across and covers the
  // whole view of 10.
  Square("mode: Tiled, size: 100").node().SetLocalScale(0.37f);
  const ImageData picture = Picture();
  EXPECT_EQ(std::ranges::count(picture.pixels, Rgba8{255, 255, 255, 255}), 100 * 100);
}

TEST_F(PixelsTest, OverlaysAreClippedAndEditsReachTheDevice) {
  auto& overlay = Node::Create("overlay").Add<ClippedOverlay>();
  // Draws with the texture once before the write, so that the edit has to reach a texture the
  // device has already used.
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
    list.AddRect(list.View(), uv, {}, Premultiply(kWhite));
  }

  // Not owned: the test that sets it keeps the texture alive while it is drawn.
  const Texture* texture = nullptr;
  Rect uv{};
};

TEST_F(PixelsTest, AWindowShowsBlackWhileItsFirstPictureIsDecodedAndThenWaitsNoMore) {
  std::promise<void> decode;
  // Shared, because the decoder captures it by copy and a plain future can only be moved.
  const std::shared_future<void> decoding = decode.get_future().share();
  BakedTexture art(2, 2, [decoding] {
    decoding.wait();
    return ImageData(2, 2, {0, 255, 0, 255});
  });
  // The fetch hangs in the decoder until set_value below, so the first Execute has to manage
  // without the pixels.
  art.Prefetch({0, GlTextures::kSmallestLevel});
  auto& backdrop = Node::Create("backdrop").Add<Backdrop>();
  backdrop.texture = &art;
  GlDevice window(100, 100, /*blankUntilReady=*/true);

  window.Execute(TheRenderer().BuildDrawList());
  EXPECT_THAT(window.ReadPixels().At(50, 50), IsRgb(0, 0, 0));
  // Lets the decoder go on. The loop after it waits until the fetch has ended, so that the second
  // Execute is sure to find the picture.
  decode.set_value();
  while (art.IsBeingFetched()) std::this_thread::yield();
  window.Execute(TheRenderer().BuildDrawList());
  EXPECT_THAT(window.ReadPixels().At(50, 50), IsRgb(0, 255, 0));

  // Once a picture has been shown, a texture still being decoded is waited for.
  BakedTexture late(2, 2, [] { return ImageData(2, 2, {0, 0, 255, 255}); });
  late.Prefetch({0, GlTextures::kSmallestLevel});
  backdrop.texture = &late;
  // Nothing waits for the fetch here, so blue can only appear if Execute itself waits for it.
  window.Execute(TheRenderer().BuildDrawList());
  EXPECT_THAT(window.ReadPixels().At(50, 50), IsRgb(0, 0, 255));
}

// Each level halves the one before, and the art is fitted into the surface, so the smaller ratio
// decides. For 600 x 800 the ratios are 0.56 and 0.42: the art is shown at 0.42 of its size, and
// level 1, at 0.5, has enough detail. For 800 x 1422 the ratio is 0.74, which needs level 0. 100 x
// 100 would do with less than level 2, but that is the smallest kept. Art of no size gets level 0.
TEST(GlTexturesTest, KeepsTheLevelsThatASurfaceSamples) {
  struct Case {
    Vec2 surface, art;
    int finest;
  };
  for (const Case& c :
       {Case{{540, 960}, {1080, 1920}, 1}, Case{{1080, 1920}, {1080, 1920}, 0},
        Case{{800, 1422}, {1080, 1920}, 0}, Case{{600, 800}, {1080, 1920}, 1},
        Case{{270, 480}, {1080, 1920}, 2}, Case{{100, 100}, {1080, 1920}, 2}, Case{{100, 100}, {0, 0}, 0}}) {
    EXPECT_EQ(GlTextures::FinestLevelShown(c.surface, c.art), c.finest) << c.surface.x << 'x' << c.surface.y;
  }
}

// Texels of black and white, one by one, in `size` x `size`: from the first smaller level on, a plain grey.
BakedTexture Checks(int size) {
  return BakedTexture(size, size, [size] {
    ImageData checks(size, size, {255, 255, 255, 255});
    for (int y = 0; y < size; ++y) {
      // Black goes where x + y is odd, so the texel at (0, 0) is white. Each block of 2 x 2 holds
      // two of either colour and averages to 128.
      for (int x = (y + 1) % 2; x < size; x += 2) checks.At(x, y) = {0, 0, 0, 255};
    }
    return checks;
  });
}

// Art for a picture of 112 x 112, on a surface of 28 x 28 that needs no finer level than the smallest.
TEST_F(PixelsTest, ArtGetsItsFinerLevelsWhereItIsDrawnLargerOrTheSurfaceGrows) {
  auto& backdrop = Node::Create("backdrop").Add<Backdrop>();
  backdrop.uv = {{0, 1}, {1, 0}};  // the texture's first row at the top
  const auto Show = [&](GlDevice& window, const BakedTexture& art) {
    backdrop.texture = &art;
    window.Execute(TheRenderer().BuildDrawList());
    return window.ReadPixels();
  };
  const auto Settle = [](const BakedTexture& art) {
    while (art.IsBeingFetched()) std::this_thread::yield();
  };

  // Four texels across 28 pixels: drawn from the smallest level at first, then in full.
  GlDevice window(28, 28);
  // 28 / 112 is a quarter, which is level 2. For art of 4 x 4 that level is a single grey texel.
  window.ShowArtDrawnFor({112, 112});
  const BakedTexture large = Checks(4);
  backdrop.texture = &large;
  EXPECT_FALSE(window.Execute(TheRenderer().BuildDrawList())) << "a picture drawn short of its detail";
  EXPECT_THAT(window.ReadPixels().At(3, 3), IsRgb(128, 128, 128));
  Settle(large);
  // A texel now covers 7 pixels, so columns 3 and 10 are the middles of the first, white, and the
  // second, black.
  EXPECT_THAT(Show(window, large).At(3, 3), IsRgb(255, 255, 255));
  EXPECT_THAT(Show(window, large).At(10, 3), IsRgb(0, 0, 0));

  // A hundred texels across 28 pixels need no finer level, until the surface has a pixel for each.
  const BakedTexture fitting = Checks(100);
  // The first Show may start a fetch, Settle waits for it, and only the next Show tells what was
  // gained.
  Show(window, fitting);
  Settle(fitting);
  EXPECT_THAT(Show(window, fitting).At(3, 3), IsRgb(128, 128, 128));
  window.Resize(100, 100);
  Show(window, fitting);
  Settle(fitting);
  const ImageData picture = Show(window, fitting);
  // With one texel to a pixel, 12 + 12 is even and white, 13 + 12 is odd and black.
  EXPECT_THAT(picture.At(12, 12), IsRgb(255, 255, 255));
  EXPECT_THAT(picture.At(13, 12), IsRgb(0, 0, 0));
}

TEST_F(PixelsTest, BloomSpreadsBrightPartsAndKeepsThePictureUpright) {
  BigFlag();
  camera->node().Add<Glow>();
  const ImageData picture = Picture();
  EXPECT_THAT(picture.At(50, 38), IsRgb(255, 0, 0));
  EXPECT_GT(picture.At(50, 28).r, 20);
  // Row 72 is as far below the middle as row 28 is above it. Red here would mean that the passes
  // turned the glow over.
  EXPECT_THAT(picture.At(50, 72), IsRgb(0, 0, 0));
}

TEST_F(PixelsTest, FrostedGlassShowsACapturedPictureInPlace) {
  BigFlag();
  RenderTexture capture(100, 100);
  // The first camera draws the flag into the capture only. The second one, on the UI layer, draws
  // the glass to the screen, and its shader reads the capture through the global texture.
  camera->target = &capture;
  TheRenderer().globals.SetTexture("_UIPostprocessTex", &capture);
  AddCamera("depth: 1, layers: [UI], background: '#00ff00'");
  Material frosted(*Shader::Find("Game/UI/UIFrostedGlass"));
  SpriteView& glass = Square("mode: Sliced, size: 8");
  glass.node().layer = 1;
  glass.material = &frosted;

  const ImageData picture = Picture();
  EXPECT_THAT(picture.At(50, 40), IsRgb(255, 0, 0));
  // Just above the flag the blur leaves some red, but less than full. The glass is 80 pixels wide,
  // from 10 to 90, so (5, 5) shows the second camera's own background.
  EXPECT_THAT(+picture.At(50, 29).r, testing::AllOf(testing::Gt(20), testing::Lt(200)));
  EXPECT_THAT(picture.At(5, 5), IsRgb(0, 255, 0));
}

TEST_F(GraphicsTest, TheScreenIsLetterboxedAndTexturesOutliveADevice) {
  camera->background = {0, 0, 1, 1};
  Square("", {5, 0});
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The device lives for this one statement, so the second round draws the same textures on a
    // new device. The view is square: on 300 x 200 it takes the middle 200 columns, 50 to 249,
    // with black bars beside it.
    const ImageData picture = OffscreenDevice(300, 200).Capture(TheRenderer().BuildDrawList());
    EXPECT_THAT(picture.At(49, 100), IsRgb(0, 0, 0));
    EXPECT_THAT(picture.At(50, 100), IsRgb(0, 0, 255));
    EXPECT_THAT(picture.At(249, 100), IsRgb(255, 255, 255));
    EXPECT_THAT(picture.At(250, 100), IsRgb(0, 0, 0));
  }
}

}  // namespace
