#pragma once

#include <glm/vec3.hpp>
#include <vector>

enum class KeyEase { Smooth, Linear, Step };

// One channel of one bone over a clip: up to three numbers, keyed at rising shares of the clip's length.
// A smooth curve rests at its turning points, flows through the keys between them and never overshoots.
class KeyCurve {
 public:
  struct Key {
    float share = 0;
    glm::vec3 value{};
  };

  KeyCurve() = default;
  KeyCurve(std::vector<Key> keys, KeyEase ease);

  // Holds the first and last values beyond the keys; gives `rest` if there are none.
  glm::vec3 At(float share, glm::vec3 rest) const;

 private:
  std::vector<Key> keys;
  std::vector<glm::vec3> slopes;
  KeyEase ease = KeyEase::Smooth;
};
