#include "engine/engine.h"
#include "engine/time/tween.h"

namespace {

// Keeps a piece of the menu's scenery alive: it sways to and fro, or turns round and round.
class IdleMotion final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("sway", sway);
    fields("turns", turns);
    fields("seconds", seconds);
  }

 private:
  void Started() override {
    if (turns) {
      TweenRotation(node(), 360, seconds).WithEase(Ease::Linear).Loops(kForever);
    } else {
      const Vec2 farEnd = node().LocalPosition() + sway;
      TweenLocalPosition(node(), farEnd, seconds).WithEase(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
    }
  }

  Vec2 sway{0};
  bool turns = false;
  float seconds = 1;  // for one way, or one turn
};

}  // namespace

REGISTER_COMPONENT(IdleMotion);
