// Core.GetTable and Core.GetHostProperty: what the host offers.
#include <cstring>

#include "viewer/core/atoms.h"
#include "viewer/core/core_state.h"
#include "viewer/core/host_settings.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/tables.h"
#include "viewer/core/viewer_state.h"

namespace ombra::viewer::impl::Core {

// Looks the atom's text up among the tables of OMBRA_HOST_TABLES and answers the first offered
// version that is at or above the request. With offered versions {0x20000}, a request for 0x20002
// is answered null and one for 0x20000 gets the table. The same procedure array is answered
// whatever version is asked for.
HostTable GetTable(Atom name, UInt32 version) {
  const char* text = AtomText(name);
  if (text == nullptr) return nullptr;
  static constexpr struct {
    const char* name;
    TableId id;
  } kTables[] = {
#define OMBRA_TABLE_NAME(TName, Text, Ops) {Text, TableId::TName},
      OMBRA_HOST_TABLES(OMBRA_TABLE_NAME)
#undef OMBRA_TABLE_NAME
  };
  for (const auto& table : kTables) {
    if (std::strcmp(table.name, text) != 0) continue;
    for (UInt32 offered : TableVersions(table.id)) {
      if (offered >= version) return TableProcs(table.id).data();
    }
    return nullptr;
  }
  return nullptr;
}

const char* GetHostProperty(Atom key) {
  const char* text = AtomText(key);
  if (text == nullptr) return nullptr;
  const auto& properties = viewer::Core().settings.properties;
  auto found = properties.find(text);
  // The pointer is the stored string's own buffer, so it is valid only until that property is set
  // again or removed.
  return found == properties.end() ? nullptr : found->second.c_str();
}

}  // namespace ombra::viewer::impl::Core
