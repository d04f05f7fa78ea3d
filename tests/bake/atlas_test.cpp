#include "bake/art/atlas_packer.h"
#include "bake/project_test.h"

namespace {

// Texels are 0xAARRGGBB.
constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

class AtlasTest : public ProjectTest {
 protected:
  std::vector<SpriteImage> Draw(const std::string& body) {
    WriteArt("A/a.svg", body);
    return Rasterise(ReadArtFolder(content / "art/A").sprites);
  }

  static std::array<float, 4> BoxOf(const SpriteImage& sprite) {
    return {sprite.box.left, sprite.box.top, sprite.box.width, sprite.box.height};
  }
};

TEST_F(AtlasTest, PartsOfAFigureShareItsOriginAndStylesButNotItsLayout) {
  // The translation by 500 and the figure's own scale of 3 must leave no trace in the boxes below,
  // while the class on the figure must still give the body its blue outline.
  const auto sprites = Draw(R"svg(
    <style>.ink { stroke: #00F; stroke-width: 8; paint-order: stroke; }</style>
    <g transform='translate(500 500)' data-density='0.5'>
      <g id='figure' data-figure='' class='ink' transform='scale(3)'>
        <g id='body'>
          <clipPath id='clip'><rect id='shape' x='-20' y='-40' width='40' height='40'/></clipPath>
          <use href='#shape' fill='#0F0'/>
          <g clip-path='url(#clip)'><circle r='900' fill='#F00' stroke='none'/></g>
        </g>
        <g id='ghost' transform='translate(-100 0)' opacity='0.5'><use href='#shape' stroke='none'/></g>
      </g>
    </g>)svg");

  ASSERT_EQ(sprites.size(), 2);
  // The ink, with two clear texels of 2 pixels each around it.
  EXPECT_EQ(BoxOf(sprites[0]), (std::array<float, 4>{-28, -48, 56, 56}));
  // At half density a texel is 2 pixels wide, and texel x starts at -28 + 2x. Texel 1 ends at -24,
  // where the outer 4 pixels of the stroke begin; texel 14 starts at 0, where the clipped red
  // circle covers the green fill.
  EXPECT_EQ(sprites[0].bitmap.At(1, 14), 0);
  EXPECT_EQ(sprites[0].bitmap.At(2, 14), kBlue);
  EXPECT_EQ(sprites[0].bitmap.At(14, 14), kRed);
  // Without a stroke the ghost is the bare 40 by 40 shape, moved to -120, with 4 clear pixels on
  // each side.
  EXPECT_EQ(BoxOf(sprites[1]), (std::array<float, 4>{-124, -44, 48, 48}));
}

TEST_F(AtlasTest, FaultsNameTheirLine) {
  const std::string square = "width='9' height='9'";
  const std::pair<std::string, std::string> cases[] = {
      {"<g>\n</a>", "a.svg:3:"},
      {"<rect data-sprite='' " + square + "/>", "a.svg:2: a sprite needs an id"},
      {"<g id='a' data-sprite=''>\n<use href='#b'/></g>", "a.svg:3: nothing has the id 'b'"},
      {"<g id='b'/>\n<g id='b'/><use id='a' data-sprite='' href='#b'/>", "a.svg:3: duplicate id 'b'"},
      {"<g id='a' data-sprite=''/>\n<g id='a' data-sprite=''/>",
       "a.svg:3: the sprite 'a' is also at a.svg:2"},
      {"<g id='a' data-sprite=''/>", "a.svg:2: 'a' draws nothing"},
      {"<g id='a' data-sprit=''/>", "a.svg:2: unknown attribute"},
      {"<g id='a' data-sprite='' data-box='0 0 9'/>", "a.svg:2: data-box needs 4"},
      {"<g id='a' data-sprite='' data-box='0 0 9 9' data-slice='5 0 5 0'/>", "a.svg:2: the borders"},
      {"<g id='a' data-sprite='' data-box='0 0 5000 9'/>", "a.svg:2: 'a' is 5000 x 9 texels"},
      {"<xi:include href='b.svg'/>", "a.svg:2: there is no file 'b.svg'"},
  };
  for (const auto& [body, message] : cases) {
    EXPECT_THAT([&] { Draw(body); }, testing::ThrowsMessage<BakeError>(testing::HasSubstr(message))) << body;
  }
}

TEST_F(AtlasTest, EachSpriteIsSurroundedByItsOwnEdgeOnWhicheverPage) {
  std::string body;
  for (int index = 1; index <= 9; ++index) {
    // The rectangle is larger than the box, which cuts it off, so the colour reaches every edge of
    // the sprite and leaves it opaque. The first sprite is 31 by 33.
    body += "<rect data-sprite='' id='s" + std::to_string(index) + "' data-box='0 0 " +
            std::to_string(30 + index) + " 33' width='99' height='99' fill='#00000" + std::to_string(index) +
            "'/>";
  }
  const PackedAtlas atlas = PackAtlas("A", Draw(body), 100);

  EXPECT_EQ(atlas.pages.size(), 3);
  uint32_t colour = 0xFF000000;
  constexpr int kGutter = AtlasFile::kPadding;
  for (const AtlasFile::Entry& sprite : atlas.file.sprites) {
    // Relies on the atlas listing the sprites from s1 to s9: the first step gives 0xFF000001, the
    // opaque form of the fill #000001.
    ++colour;
    EXPECT_TRUE(sprite.opaque);
    const Bitmap& page = atlas.pages[sprite.page];
    // Stops the test before the loops below could read past the right or lower edge of the page.
    ASSERT_LE(sprite.x + sprite.width + kGutter, page.Width());
    ASSERT_LE(sprite.y + sprite.height + kGutter, page.Height());
    for (int y = -kGutter; y < sprite.height + kGutter; ++y) {
      for (int x = -kGutter; x < sprite.width + kGutter; ++x) {
        ASSERT_EQ(page.At(sprite.x + x, sprite.y + y), colour) << sprite.name;
      }
    }
  }
}

}  // namespace
