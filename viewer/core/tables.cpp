#include "viewer/core/tables.h"

#include <array>
#include <exception>

#include "viewer/core/host_call_counts.h"
#include "viewer/core/host_error.h"
#include "viewer/core/injected_errors.h"
#include "viewer/core/op_impls.h"

namespace ombra::viewer {

namespace impl {
// Weak fallbacks: an operation that no subsystem of the viewer serves yet
// raises kErrNotImplemented instead of leaving a null entry in its table.
#define OMBRA_WEAK_IMPL(sel, Name, Ret, Params)                                    \
  [[gnu::weak]] Ret Name Params {                                                  \
    RaiseHostError(kErrNotImplemented, std::string(kTableText) + "." #Name          \
                                           " is not provided by this viewer");     \
  }
#define OMBRA_WEAK_TABLE(TName, Text, Ops)       \
  namespace TName {                              \
  [[maybe_unused]] constexpr const char* kTableText = Text; \
  Ops(OMBRA_WEAK_IMPL)                           \
  }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
OMBRA_HOST_TABLES(OMBRA_WEAK_TABLE)
#pragma GCC diagnostic pop
#undef OMBRA_WEAK_TABLE
#undef OMBRA_WEAK_IMPL
}  // namespace impl

namespace {

// Wraps an operation so that a host error raised inside it resumes at the
// caller's exception frame once the viewer's own C++ state is unwound.
// The call is counted (host_call_counts.h), and an injected failure
// (injected_errors.h) is raised here, before the operation runs, as the
// operation itself would raise it.
template <TableId T, int Sel, auto F>
struct Guard;

template <TableId T, int Sel, class R, class... A, R (*F)(A...)>
struct Guard<T, Sel, F> {
  static R Call(A... args) {
    std::int32_t code = kErrNone;
    try {
      CountHostCall({T, Sel});
      if (TakeInjectedFailure({T, Sel})) RaiseHostError(kErrInjected, ErrorText(kErrInjected));
      return F(args...);
    } catch (const HostError& e) {
      if (!PlugInFrameOnTop()) throw;
      code = e.code();
    } catch (const std::exception&) {
      // A failure of a library the viewer uses (qpdf, poppler, the standard
      // library) is a general host error for the plug-in's frame.
      if (!PlugInFrameOnTop()) throw;
      code = kErrGeneral;
    }
    // Outside the catch block: nothing of the viewer's is left on the stack
    // between here and the plug-in's frame.
    ResumeAtTopFrame(code);
  }
};

std::array<std::vector<GenericProc>, kTableCount> BuildTables() {
  std::array<std::vector<GenericProc>, kTableCount> tables;
#define OMBRA_FILL_OP(sel, Name, Ret, Params)                                   \
  procs[sel] = reinterpret_cast<GenericProc>(                                   \
      &Guard<kTableId, sel, static_cast<OpsT::Name##_Proc>(&ImplT::Name)>::Call);
#define OMBRA_FILL_TABLE(TName, Text, Ops)                                      \
  {                                                                             \
    namespace OpsT = ops::TName;                                                \
    namespace ImplT = impl::TName;                                              \
    constexpr TableId kTableId = TableId::TName;                                \
    auto& procs = tables[static_cast<int>(kTableId)];                           \
    procs.assign(ops::TName::kTableSize, nullptr);                              \
    Ops(OMBRA_FILL_OP)                                                          \
  }
  OMBRA_HOST_TABLES(OMBRA_FILL_TABLE)
#undef OMBRA_FILL_TABLE
#undef OMBRA_FILL_OP
  return tables;
}

}  // namespace

const std::vector<GenericProc>& TableProcs(TableId table) {
  static const auto tables = BuildTables();
  return tables[static_cast<int>(table)];
}

}  // namespace ombra::viewer
