/*
 * Without a front document this answers 0. Otherwise it checks page 1 for a home mark, passes the
 * result to the question dialog, and answers the dialog's end code.
 */
#include "start_document/hearthset32/mark_command.h"

#include "start_document/hearthset32/modify_dialog.h"
#include "start_document/home_mark.h"

namespace ombra::hearthset {

Bool16 ExecuteMarkCommand(void*) {
  const ViewDoc front = AcroView::GetFrontDocument();
  if (front == nullptr) return 0;
  const bool marked = start_document::FirstPageHasHomeMark(AcroView::GetDocModel(front));
  return RunModifyDialog(marked ? 1 : 0);
}

}  // namespace ombra::hearthset
