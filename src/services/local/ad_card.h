#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

class UIButton;
class UIImage;
class UIText;

// The local advertisement. It covers the screen and stops the game until it is closed, which the player
// may do at any time; it only counts as watched once its countdown has run out.
class AdCard final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Begin(bool isRewarded);
  void EndCountDown();
  void Close();

  Signal<> watched;
  Signal<> closed;

 private:
  void Frame() override;
  void ShowCountDown();

  Ref<UIButton> closeButton;
  Ref<UIImage> progress;
  Ref<UIText> secondsText;
  Ref<Node> doneMark;
  Ref<Node> rewardNotes;  // the parent of the next two
  Ref<Node> waitNote;
  Ref<Node> earnedNote;
  Ref<Node> rays;
  float seconds = 5;

  float elapsed = 0;
  bool isWatched = false;
};
