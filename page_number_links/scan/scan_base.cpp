/*
 * Builds the state every scan shares; the document model and the selection's page are read once,
 * before any word step runs.
 */
#include "page_number_links/scan/scan_base.h"

namespace ombra::scan {

ScanBase::ScanBase(ViewDoc viewDocument, WordFinder finder, TextSelection selection)
    : document_(AcroView::GetDocModel(viewDocument)),
      finder_(finder),
      selection_(selection),
      page_(PDModel::GetTextSelectionPage(selection)) {}

}  // namespace ombra::scan
