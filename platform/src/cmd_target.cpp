/*
 * Looks up message handlers in chained message maps. Each map holds a function that answers its
 * base map and an entry array ending at message 0. FindEntry searches from the most derived map
 * towards the base and answers the first match. For WM_COMMAND an entry must also match the
 * notification code, and the id must lie within its range.
 */
#include "platform/message_map.h"

CCmdTarget::~CCmdTarget() = default;

const MessageMap* CCmdTarget::GetThisMessageMap() {
  static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
  static const MessageMap map = {nullptr, entries};
  return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const MessageMapEntry* CCmdTarget::FindEntry(UINT message, UINT code, UINT id) const {
  for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base != nullptr ? map->base() : nullptr) {
    for (const MessageMapEntry* entry = map->entries; entry->message != 0; ++entry) {
      if (entry->message != message) continue;
      if (message == WM_COMMAND && (entry->code != code || id < entry->firstId || id > entry->lastId))
        continue;
      return entry;
    }
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code) {
  const MessageMapEntry* entry = FindEntry(WM_COMMAND, code, id);
  if (entry == nullptr) return FALSE;
  // The handler receives the id in the low word and the code in the high word.
  entry->handler(this, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)), 0);
  return TRUE;
}
