#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A texel or a vertex colour as the GPU takes it: red, green and blue are premultiplied by alpha.
struct Rgba8 {
  bool operator==(const Rgba8&) const = default;

  uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Pixels in memory, row by row from the top.
struct ImageData {
  ImageData() = default;
  ImageData(int width, int height, Rgba8 fill = {});

  // Both throw std::runtime_error when they fail.
  static ImageData DecodePng(std::string_view bytes);
  void SavePng(const std::string& path) const;
  // The next level of a mipmap chain: half the width and height (at least 1), each texel the mean of
  // the 2 x 2 that it covers, rounded as a bilinear filter rounds it. Made here because a software
  // rasteriser is slow to make its own.
  ImageData HalfSize() const;

  Rgba8& At(int x, int y) { return pixels[y * width + x]; }
  const Rgba8& At(int x, int y) const { return pixels[y * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;
};
