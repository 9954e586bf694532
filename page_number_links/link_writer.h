// The link writer: one found entry becomes a Link annotation after the last
// annotation of the selection's page, with a GoTo action to the numbered
// page (plus the offset), a border, a colour and a highlight name.
#pragma once

#include "frame/host/host_api.h"
#include "page_number_links/page_link_settings.h"

namespace ombra::threadly {

// document: the front view's document; page: the selection's 0-based page;
// pageIndex: the printed page number minus 1; rect: the link rectangle.
// The caller has made sure that pageIndex + `offset` is a page of the
// document. A destination or action the host reports invalid makes no link
// and nothing is said. A host error while the link is being completed
// removes it again before the error goes on: the page never keeps a link
// without its action, border, colour and highlight. A visible rectangle with `width` 0 gets width 1 and
// the setting becomes 1 (written with the next accepted Preferences).
void WriteLink(Doc document, Int32 page, Int32 pageIndex, const FixedRect& rect,
               PageLinkSettings& settings);

// The border the settings give a link: dashed 3 on, 3 off for `style` 1;
// width 0 for an invisible rectangle. Raises `width` 0 to 1 for a visible
// one.
BorderRecord LinkBorder(PageLinkSettings& settings);

}  // namespace ombra::threadly
