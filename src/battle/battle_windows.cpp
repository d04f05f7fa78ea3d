/*
 * Looks the HUD and the card window up through UIManager at each call, and passes floating numbers
 * and words on as events, so that battle code does not need a window for them.
 */
#include "battle/battle_windows.h"

#include "framework/events/event_dispatcher.h"
#include "screens/run/panel_buff_choose.h"
#include "screens/run/panel_game.h"
#include "ui/ui_manager.h"

namespace {

template <class Window>
Window& Preloaded() {
  // Callers get a reference and make no check, so the window must have been loaded before.
  return *Ref<Window>(UIManager::Instance()->GetWindow<Window>(false, false));
}

}  // namespace

Panel_Game& Hud() { return Preloaded<Panel_Game>(); }

Panel_BuffChoose& CardWindow() { return Preloaded<Panel_BuffChoose>(); }

bool IsCardWindowShown() { return UIManager::Instance()->IsWindowShown<Panel_BuffChoose>(); }

bool IsCardWindowActive() { return CardWindow().node().IsActiveSelf(); }

void ShowFloating(float value, Vec2 position, Color color) {
  EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::Panel_Message_ShowHurtValue_Custom, value,
                                            position, color);
}

void ShowFloating(std::string_view text, Vec2 position, Color color) {
  EventDispatcher::Instance()->TriggerEvent(EventNameDataBase::Panel_Message_ShowHurtValue_Custom_String,
                                            text, position, color);
}
