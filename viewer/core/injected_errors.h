// Injected host errors: a test or a script makes the N-th call of one host
// operation from now on raise the host error kErrInjected ("Injected error"),
// to see how the calling plug-in copes. Only calls that come through the
// tables (a plug-in's calls) count; the viewer's own use of an operation
// does not.
//
//   host fail AcroView.PrintPages=1     the next call fails
//   host fail PDModel.GetAnnot=3        the third call from now fails
//   host fail AcroView.PrintPages=none  no failure
//
// An injection fails one call and is then gone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/host/host_api.h"

namespace ombra::viewer {

struct OperationId {
  TableId table = TableId::Core;
  int selector = 0;
  friend auto operator<=>(const OperationId&, const OperationId&) = default;
};

// An operation by its name in the index, "Table.Name" (AcroView.PrintPages).
std::optional<OperationId> FindOperation(const std::string& name);
std::string OperationName(OperationId id);

// The nth (1-based) call from now on fails; 0 clears the injection.
void InjectHostFailure(OperationId id, Int32 nthCall);

// The injections pending, as "Table.Name=N" with N the calls left until the
// failure, in index order.
std::vector<std::string> DescribeInjectedFailures();

// Counts one call of the operation: true when this call is the one to fail.
// Called by the table guard for every call a plug-in makes.
bool TakeInjectedFailure(OperationId id);

}  // namespace ombra::viewer
