#pragma once

class Node;

// Something that an effect can play on, for as long as it lives.
class IGameEffFollow {
 public:
  virtual ~IGameEffFollow() = default;

  virtual Node& GetTransform() const = 0;
  virtual bool IsNotFollow() const = 0;
};
