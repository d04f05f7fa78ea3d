#pragma once

#include <algorithm>

#include "battle/game_test.h"
#include "engine/widgets/ui_queries.h"

// A quiet run, with the windows' widgets reached by their described names.
class RunWindowsTest : public GameTest {
 protected:
  RunWindowsTest() { StartQuietRun(); }

  template <class Owner, class T = Component>
  static T& FieldOf(std::string_view path) {
    return *Ref<T>(dynamic_cast<T*>(FollowFields(Window<Owner>(), path)));
  }

  template <class Owner>
  static bool Shows(std::string_view path) {
    return IsVisible(FieldOf<Owner>(path).node());
  }

  // Waits for the window before, and for whatever opens or closes after.
  template <class Owner>
  void Press(std::string_view path) {
    ASSERT_TRUE(RunUntilOpen<Owner>());
    Tap(FieldOf<Owner>(path));
    RunFor(2);
  }

  static int CountLabels(std::string_view text) {
    return static_cast<int>(std::ranges::count(VisibleLabels(), text, &VisibleLabel::text));
  }
};
