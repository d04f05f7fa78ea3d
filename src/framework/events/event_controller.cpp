/*
 * Logs a trigger whose argument types do not match the chain's signature.
 */
#include "framework/events/event_controller.h"

#include "engine/core/log.h"

void EventController::ReportMismatch(EventNameDataBase eventName) {
  Log::Error("{}---该事件不存在!", EnumName(eventName));
}
