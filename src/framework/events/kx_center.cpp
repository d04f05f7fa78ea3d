/*
 * Keeps two tables, local and global, that map a message type to a list of listeners sorted by
 * priority. Adding and delivering share one routine each for both tables, while removal touches
 * the local one only. Delivery runs synchronously over a copy of the list, so listeners may add,
 * remove or send while it is under way.
 */
#include "framework/events/kx_center.h"

namespace {

auto FindListener(KXCenter::Listeners& list, const KXCenter::Handler& handler) {
  return std::ranges::find(list, handler, &KXCenter::ListenerInfo::dispachEvent);
}

}  // namespace

void KXCenter::AddListener(const std::string& messageType, const Handler& dispachEvent, int priority) {
  Add(m_DicMessageEvents, messageType, dispachEvent, priority);
}

void KXCenter::AddGlobalListener(const std::string& messageType, const Handler& dispachEvent, int priority) {
  Add(m_DicGlobalMessageEvents, messageType, dispachEvent, priority);
}

void KXCenter::RemoveListener(const std::string& messageType, const Handler& dispachEvent) {
  const auto entry = m_DicMessageEvents.find(messageType);
  if (entry == m_DicMessageEvents.end()) return;
  Listeners& list = entry->second;
  const auto listener = FindListener(list, dispachEvent);
  if (listener == list.end()) return;

  (*listener)->Clear();
  list.erase(listener);
  // An emptied list leaves the table, so its type becomes a plain miss for Deliver.
  if (list.empty()) m_DicMessageEvents.erase(entry);
}

void KXCenter::RemoveAllListener() {
  for (const auto& [_, list] : m_DicMessageEvents) {
    // Dropping the lists alone would not stop a delivery under way, whose snapshot still holds
    // these entries.
    for (const auto& listener : list) listener->Clear();
  }
  m_DicMessageEvents.clear();
}

void KXCenter::SendMessage(KXEvent* message) {
  if (message) DoMessageDispatcher(message->type, *message);
}

void KXCenter::DoMessageDispatcher(const std::string& messageType, KXEvent& message) {
  Deliver(m_DicMessageEvents, messageType, message);
  // The global list is copied only now, so a global listener added by a local one still gets this
  // message.
  Deliver(m_DicGlobalMessageEvents, messageType, message);
}

void KXCenter::InsertSortByPriority(Listeners& list, std::shared_ptr<ListenerInfo> item) {
  // Strictly lower, so equals keep their order of arrival: a new 5 put into 9, 5, 1 lands just
  // before the 1.
  const auto lower =
      std::ranges::find_if(list, [&](const auto& other) { return other->priority < item->priority; });
  list.insert(lower, std::move(item));
}

void KXCenter::Add(Table& table, const std::string& messageType, const Handler& dispachEvent, int priority) {
  if (messageType.empty() || !dispachEvent) return;
  Listeners& list = table[messageType];
  // Entries whose object is gone are swept out here, when their type next gains a listener.
  std::erase_if(list, [](const auto& listener) { return !listener->dispachEvent; });
  if (FindListener(list, dispachEvent) != list.end()) return;
  InsertSortByPriority(list, std::make_shared<ListenerInfo>(ListenerInfo{dispachEvent, priority}));
}

void KXCenter::Deliver(const Table& table, const std::string& messageType, KXEvent& message) {
  const auto entry = table.find(messageType);
  if (entry == table.end()) return;
  // Each dispatch has a snapshot of its own, so that a listener may send a message too.
  const Listeners snapshot = entry->second;
  for (const auto& listener : snapshot) {
    // Tested right before the call, as an earlier listener may have removed this one or destroyed
    // its owner.
    if (listener->dispachEvent) listener->dispachEvent(message);
  }
}
