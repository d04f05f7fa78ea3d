#pragma once

#include <functional>

#include "framework/events/named_bag.h"

// A message for KXCenter's listeners; it is also a bag of named values.
class KXEvent : public ValueBag {
 public:
  using MessageReplyDelegate = std::function<void(std::any replyData)>;

  // Throws for an empty type.
  explicit KXEvent(std::string messageType, std::any sender = {}, std::any content = {},
                   ValueBag dataDic = {});

  void Send();

  // The payload becomes the reply when it can be called as one, and otherwise the content.
  template <class Payload = std::any>
  static void SendMsg(std::string messageType, Payload payload = {}) {
    KXEvent message(std::move(messageType));
    if constexpr (std::is_invocable_v<Payload, std::any>) {
      message.reply = std::move(payload);
    } else {
      message.content = std::move(payload);
    }
    message.Send();
  }

  const std::string type;
  std::any sender;
  std::any content;
  MessageReplyDelegate reply;  // for a listener to call
};
