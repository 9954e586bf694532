// Declarations of the viewer's implementation of every host operation, one
// function per entry of the operation index, with the index's signature:
// ombra::viewer::impl::AcroView::ShowAlert and so on.
//
// Each subsystem of the viewer defines the operations it serves. An
// operation that no subsystem defines yet falls back to a weak definition in
// tables.cpp that raises kErrNotImplemented.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::viewer::impl {

#define OMBRA_IMPL_DECL(sel, Name, Ret, Params) Ret Name Params;
#define OMBRA_IMPL_TABLE(TName, Text, Ops) \
  namespace TName {                        \
  Ops(OMBRA_IMPL_DECL)                     \
  }
OMBRA_HOST_TABLES(OMBRA_IMPL_TABLE)
#undef OMBRA_IMPL_TABLE
#undef OMBRA_IMPL_DECL

}  // namespace ombra::viewer::impl
