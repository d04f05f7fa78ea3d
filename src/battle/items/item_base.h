#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Sprite;

// Something lying on the map to be picked up. Once taken it hops away from the hero, homes in, gives its
// gain and returns to its pool. Flights stand still while the cards are shown.
class ItemBase : public Component {
 public:
  static constexpr float mulSpeed = 50;  // turns the flight speeds into units a second

  void Describe(Fields& fields) override;

  // Sets it flying to `user`.
  virtual void Use(Node& user) = 0;
  virtual void Gain() = 0;

  // Both leave a taken item alone.
  void Delete();
  // Flies to the HUD's experience bar.
  void Gather();

  void ItemMove(Node& target, float outSped, float InSpeed);
  void ItemMove(Vec2 target, float outSped, float InSpeed);

  float getSpeed_Out = 0;
  float getSpeed_In = 0;
  float outSideDis = 0;  // the length of the hop
  int id = 0;
  bool isUsed = false;

 protected:
  void Created() override;
  void Enabled() override { isUsed = false; }

  // The usual Use; false when the cards are in the way.
  bool TryFlyTo(Node& user);
  void ReturnToPool();

  void Show(Ref<Sprite> sprite);
  // Without any it keeps the picture that it has.
  void ShowOneOf(const std::vector<Ref<Sprite>>& sprites);

  // The steps of a flight. The first answers how far the hop has come by it.
  float HopAwayFrom(Vec2 target, float step);
  void HomeInOn(Vec2 target, float step);
  bool HasReached(Vec2 target) const;
  static void PlayArrivalSound();

 private:
  struct Flight {
    Ref<Node> follows;
    Vec2 target{0};
    float outSpeed = 0;
    float inSpeed = 0;
  };

  void FlyOn();

  Flight flight;
  float outSider = 0;  // how far the hop has come
};
