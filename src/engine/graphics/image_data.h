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

  Rgba8& At(int x, int y) { return pixels[y * width + x]; }
  const Rgba8& At(int x, int y) const { return pixels[y * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;
};
