/*
 * Fills gBoundTables, one entry for each table id, with the viewer's own procedure tables so that
 * table calls reach them.
 */
#include "tests/viewer_core/bound_tables.h"

#include "frame/host/host_api.h"
#include "viewer/core/tables.h"

namespace ombra {
HostTable gBoundTables[kTableCount] = {};
}  // namespace ombra

namespace ombra::test {

void BindTablesForTest() {
  for (int t = 0; t < kTableCount; ++t) {
    gBoundTables[t] = viewer::TableProcs(static_cast<TableId>(t)).data();
  }
}

}  // namespace ombra::test
