#include "engine/graphics/image_data.h"

#include <gtest/gtest.h>

#include "engine/graphics/texture.h"

namespace {

ImageData Gradient(int width, int height) {
  ImageData image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto v = static_cast<uint8_t>(x + 10 * y);
      image.At(x, y) = {v, static_cast<uint8_t>(255 - v), 0, 255};
    }
  }
  return image;
}

}  // namespace

TEST(ImageDataTest, HalvesToTheMeansOfTwoByTwoAsAFilterRoundsThem) {
  ImageData image(2, 2);
  image.At(0, 0) = {0, 255, 1, 255};
  image.At(1, 0) = {1, 0, 2, 255};
  image.At(0, 1) = {2, 0, 2, 0};
  image.At(1, 1) = {2, 0, 3, 0};
  // Across, then down, each pair rounded up: red 0 and 1 make 1, 2 and 2 make 2, then 1 and 2 make 2,
  // where the plain mean would round to 1.
  EXPECT_EQ(image.HalfSize().pixels, std::vector<Rgba8>({{2, 64, 3, 128}}));
}

TEST(ImageDataTest, HalvingKeepsEverySideAtLeastOneTexel) {
  struct Case {
    int width, height, halfWidth, halfHeight;
  };
  for (const Case& c :
       {Case{4, 6, 2, 3}, Case{5, 3, 2, 1}, Case{1, 4, 1, 2}, Case{4, 1, 2, 1}, Case{1, 1, 1, 1}}) {
    const ImageData half = Gradient(c.width, c.height).HalfSize();
    EXPECT_EQ(half.width, c.halfWidth) << c.width << 'x' << c.height;
    EXPECT_EQ(half.height, c.halfHeight) << c.width << 'x' << c.height;
    EXPECT_EQ(half.pixels.size(), static_cast<size_t>(c.halfWidth * c.halfHeight));
  }
  // A column of one texel is averaged down only.
  EXPECT_EQ(Gradient(1, 2).HalfSize().At(0, 0), (Rgba8{5, 250, 0, 255}));
}

TEST(BakedTextureTest, PixelsComeWithTheMipmapLevelsAskedFor) {
  BakedTexture texture(8, 4, [] { return Gradient(8, 4); });
  texture.Prefetch({0, 2});
  // Asked for another chain than the one prefetched, it fetches that one anew.
  EXPECT_EQ(texture.Pixels({0, 0}).size(), 1u);
  const BakedTexture::Levels levels = texture.Pixels({0, 2});
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[1].pixels, Gradient(8, 4).HalfSize().pixels);
  EXPECT_EQ(levels[2].width, 2);
  EXPECT_EQ(levels[2].height, 1);
  // Finer levels than the first asked for are left out.
  texture.Prefetch({1, 2});
  const BakedTexture::Levels coarse = texture.Pixels({1, 2});
  ASSERT_EQ(coarse.size(), 2u);
  EXPECT_EQ(coarse[0].pixels, levels[1].pixels);
  EXPECT_EQ(coarse[1].pixels, levels[2].pixels);
}
