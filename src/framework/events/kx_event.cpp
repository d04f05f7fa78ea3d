/*
 * Builds a message and passes it to KXCenter, whose listeners have all run by the time Send
 * returns.
 */
#include "framework/events/kx_event.h"

#include <stdexcept>

#include "framework/events/kx_center.h"

KXEvent::KXEvent(std::string messageType, std::any sender, std::any content, ValueBag dataDic)
    : ValueBag(std::move(dataDic)),
      type(std::move(messageType)),
      sender(std::move(sender)),
      content(std::move(content)) {
  // Tests the member, because messageType has already been moved from.
  if (type.empty()) throw std::invalid_argument("Message() : messageType should not be null !");
}

void KXEvent::Send() { KXCenter::Instance()->DoMessageDispatcher(type, *this); }
