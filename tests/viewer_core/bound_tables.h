// Lets a test call the viewer's operations as a plug-in does
// (ombra::AcroView::ShowAlert(...)), through the guarded tables.
#pragma once

namespace ombra::test {

// Points gBoundTables at the viewer's tables.
void BindTablesForTest();

}  // namespace ombra::test
