/*
 * Lays out labelled cells and paints them on one bitmap. DrawSheet first has Arrange measure the
 * labels and place the cells, then makes the bitmap just large enough for them, and lastly has
 * DrawCell paint each at its place. ChooseFont serves both the measuring and the painting, since
 * the widths hold only if the font is the same.
 */
#include "bake/sheets/sheet_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// In picture pixels.
constexpr int kGap = 12;
constexpr int kFontSize = 13;
constexpr int kLabelHeight = 18;
constexpr int kCrossArm = 4;

void ChooseFont(cairo_t* painter) {
  cairo_select_font_face(painter, "Noto Sans CJK SC", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(painter, kFontSize);
}

std::vector<TexelRect> Arrange(const std::vector<SheetCell>& cells, const SheetOptions& options) {
  // Text is measured through a painter, and the sheet's size is not known yet, so a bitmap of one
  // pixel lends one.
  Bitmap scrap(1, 1);
  const Painter ruler = scrap.Paint();
  ChooseFont(ruler.get());

  std::vector<TexelRect> places;
  int x = kGap, y = kGap, nextRow = kGap;
  for (const SheetCell& cell : cells) {
    cairo_text_extents_t label;
    cairo_text_extents(ruler.get(), cell.label.c_str(), &label);
    const int width = int(std::ceil(std::max<double>(cell.box.width * options.scale, label.x_advance)));
    const int height = int(std::ceil(cell.box.height * options.scale)) + kLabelHeight;
    // With a sheet width of 300, cells 100 wide go to x 12 and 124; a third at 236 would need 348,
    // so it starts a row. A cell too wide for the sheet still gets a place, and DrawSheet widens
    // the bitmap for it.
    if (cell.startsRow || x + width + kGap > options.width) {
      x = kGap;
      y = nextRow;
    }
    places.push_back({x, y, width, height});
    x += width + kGap;
    nextRow = std::max(nextRow, y + height + kGap);
  }
  return places;
}

uint32_t ParseColour(std::string text) {
  if (text.starts_with('#')) text.erase(0, 1);
  // Checked before stoul, which would take a sign or stop quietly at the first bad character.
  if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    throw std::runtime_error("'" + text + "' is not a colour of the form RRGGBB");
  }
  return uint32_t(std::stoul(text, nullptr, 16));
}

void DrawCell(cairo_t* painter, const SheetCell& cell, TexelRect place, float scale, double inkGrey) {
  cairo_set_source_rgb(painter, inkGrey, inkGrey, inkGrey);
  cairo_move_to(painter, place.x, place.y + kFontSize);
  cairo_show_text(painter, cell.label.c_str());

  const double top = place.y + kLabelHeight;
  cairo_set_source_rgba(painter, inkGrey, inkGrey, inkGrey, 0.12);
  // The half pixels put the thin line on whole pixels, just outside the picture.
  cairo_rectangle(painter, place.x - 0.5, top - 0.5, cell.box.width * scale + 1, cell.box.height * scale + 1);
  cairo_stroke(painter);

  // Puts the box's top left corner right below the label: with a left of -40 and a scale of 0.5,
  // the pivot lies 20 pixels to the right of place.x.
  const double pivotX = place.x - cell.box.left * scale, pivotY = top - cell.box.top * scale;
  cairo_save(painter);
  cairo_translate(painter, pivotX, pivotY);
  cairo_scale(painter, scale, scale);
  cell.draw(painter);
  cairo_restore(painter);

  const SvgBox& box = cell.box;
  // A pivot outside the box gets no cross, which could otherwise fall on a neighbour.
  if (box.left > 0 || box.top > 0 || box.left + box.width < 0 || box.top + box.height < 0) return;
  cairo_set_source_rgba(painter, 1, 0, 0, 0.6);
  cairo_move_to(painter, pivotX - kCrossArm, pivotY);
  cairo_rel_line_to(painter, 2 * kCrossArm, 0);
  cairo_move_to(painter, pivotX, pivotY - kCrossArm);
  cairo_rel_line_to(painter, 0, 2 * kCrossArm);
  cairo_stroke(painter);
}

}  // namespace

Bitmap DrawSheet(const std::vector<SheetCell>& cells, const SheetOptions& options) {
  if (cells.empty()) throw std::runtime_error("there is nothing to show");
  const std::vector<TexelRect> places = Arrange(cells, options);
  int width = 0, height = 0;
  for (const TexelRect& place : places) {
    width = std::max(width, place.x + place.width + kGap);
    height = std::max(height, place.y + place.height + kGap);
  }

  Bitmap sheet(width, height);
  const Painter painter = sheet.Paint();
  const uint32_t ground = ParseColour(options.ground);
  const double red = (ground >> 16) / 255.0, green = (ground >> 8 & 255) / 255.0,
               blue = (ground & 255) / 255.0;
  cairo_set_source_rgb(painter.get(), red, green, blue);
  cairo_paint(painter.get());

  ChooseFont(painter.get());
  cairo_set_line_width(painter.get(), 1);
  // The sum runs from 0 to 3. The default ground gives 426 / 255, about 1.67, and so black ink.
  const double inkGrey = red + green + blue > 1.3 ? 0 : 1;
  for (size_t index = 0; index < cells.size(); ++index) {
    DrawCell(painter.get(), cells[index], places[index], options.scale, inkGrey);
  }
  return sheet;
}

void DrawSprite(cairo_t* painter, const Bitmap& texels, SvgBox box) {
  cairo_save(painter);
  cairo_translate(painter, box.left, box.top);
  cairo_scale(painter, box.width / texels.Width(), box.height / texels.Height());
  cairo_set_source_surface(painter, texels.AsSurface().get(), 0, 0);
  // Padding repeats the edge texels, so that scaling does not blend the border with the emptiness
  // around the surface. It applies to the current source, so it must come after the source is set.
  cairo_pattern_set_extend(cairo_get_source(painter), CAIRO_EXTEND_PAD);
  cairo_rectangle(painter, 0, 0, texels.Width(), texels.Height());
  cairo_fill(painter);
  cairo_restore(painter);
}

std::vector<SpriteImage> RasteriseAtlas(const Path& content, const std::string& atlas,
                                        const std::function<bool(const std::string&)>& wanted) {
  const Path folder = content / "art" / Path(atlas).filename();
  if (!is_directory(folder)) throw BakeError(folder, 0, "there is no such atlas");
  std::vector<SvgSprite> sprites = ReadArtFolder(folder).sprites;
  std::erase_if(sprites, [&](const SvgSprite& sprite) { return !wanted(sprite.name); });
  return Rasterise(sprites);
}
