// Adding and removing the start-document mark on page 1 of the front
// document.
#pragma once

namespace ombra::hearthset {

// Clears the front document's selection, then appends one mark to page 1:
// subtype "Hearthway", the rectangle {1, 1, 1, 1}, flags 1 (invisible to
// viewers without a handler), title "Hearthway" and the date of now. A mark
// the host does not accept as valid is neither inserted nor stamped. No
// front document: nothing.
void AddHomeMark();

// Removes every mark of page 1 of the front document; the other
// annotations keep their order. The selection is left alone.
void RemoveHomeMarks();

}  // namespace ombra::hearthset
