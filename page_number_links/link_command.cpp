/*
 * Runs one of three link scans, chosen by gPageLinkSettings.start, through the shared text-command
 * frame; the callback answers true whatever the scan did.
 */
#include "page_number_links/link_command.h"

#include "page_number_links/link_scans.h"
#include "page_number_links/page_link_settings.h"
#include "page_number_links/scan/text_command.h"

namespace ombra::threadly {

namespace {

void RunChosenScan(ViewDoc viewDocument, WordFinder finder, TextSelection selection) {
  switch (gPageLinkSettings.start) {
    case 0: ScanStartOfLine(viewDocument, finder, selection); break;
    case 1: ScanEndOfLine(viewDocument, finder, selection); break;
    // Any start value other than 0 or 1 falls through to the all-numbers scan.
    default: ScanAllNumbers(viewDocument, finder, selection); break;
  }
}

}  // namespace

Bool16 CreatePageLinks(void*) {
  scan::RunTextCommand([](const scan::TextCommandContext& c) {
    RunChosenScan(c.viewDocument, c.finder, c.selection);
    return true;
  });
  return 1;
}

}  // namespace ombra::threadly
