/*
 * Supplies font metrics for a text font. They are read from the document's font descriptor when
 * there is one, or else taken from a built-in table of the 14 base fonts. A name that is not a
 * base font is reduced to one by dropping a subset prefix and reading family and style from words
 * in the name. MetricsOf caches the result in the font, so the lookup runs once per font.
 */
#include "viewer/view/font_metrics.h"

#include "viewer/doc/font_descriptors.h"

namespace ombra::viewer {

namespace {

struct StandardFont {
  const char* name;
  Int32 flags;
  Int16 bbox[4];  // left, bottom, right, top
  Int16 italicAngle;
  Int16 capHeight, xHeight, ascent, descent;
  Int16 stemV, stemH;
};

// From the Adobe metrics of the 14 base fonts. Flags: 1 fixed pitch,
// 2 serif, 4 symbolic, 32 non-symbolic, 64 italic.
constexpr StandardFont kStandardFonts[] = {
    {"Helvetica", 32, {-166, -225, 1000, 931}, 0, 718, 523, 718, -207, 88, 76},
    {"Helvetica-Bold", 32, {-170, -228, 1003, 962}, 0, 718, 532, 718, -207, 140, 118},
    {"Helvetica-Oblique", 96, {-170, -225, 1116, 931}, -12, 718, 523, 718, -207, 88, 76},
    {"Helvetica-BoldOblique", 96, {-174, -228, 1114, 962}, -12, 718, 532, 718, -207, 140, 118},
    {"Times-Roman", 34, {-168, -218, 1000, 898}, 0, 662, 450, 683, -217, 84, 28},
    {"Times-Bold", 34, {-168, -218, 1000, 935}, 0, 676, 461, 683, -217, 139, 44},
    {"Times-Italic", 98, {-169, -217, 1010, 883}, -15, 653, 441, 683, -217, 76, 32},
    {"Times-BoldItalic", 98, {-200, -218, 996, 921}, -15, 669, 462, 683, -217, 121, 42},
    {"Courier", 35, {-23, -250, 715, 805}, 0, 562, 426, 629, -157, 51, 51},
    {"Courier-Bold", 35, {-113, -250, 749, 801}, 0, 562, 439, 629, -157, 106, 84},
    {"Courier-Oblique", 99, {-27, -250, 849, 805}, -12, 562, 426, 629, -157, 51, 51},
    {"Courier-BoldOblique", 99, {-57, -250, 869, 801}, -12, 562, 439, 629, -157, 106, 84},
    {"Symbol", 4, {-180, -293, 1090, 1010}, 0, 0, 0, 1010, -293, 85, 92},
    {"ZapfDingbats", 4, {-1, -143, 981, 820}, 0, 0, 0, 820, -143, 90, 28},
};

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// The base font a name stands for: the name without a subset prefix, with
// the common Windows names mapped to their base families.
const StandardFont& StandardFontFor(const std::string& fullName) {
  std::string name = fullName;
  const std::size_t plus = name.find('+');
  // A subset tag is six letters followed by '+', so only a '+' at index 6 is stripped.
  if (plus == 6) name = name.substr(plus + 1);
  for (const StandardFont& f : kStandardFonts) {
    if (name == f.name) return f;
  }
  // The family ends at the first ',' or '-', and the rest is the style; with neither, the style is
  // empty.
  const std::string family = name.substr(0, name.find_first_of(",-"));
  const std::string style = name.substr(family.size());
  const bool bold = Contains(style, "Bold") || Contains(family, "Bold");
  const bool italic = Contains(style, "Italic") || Contains(style, "Oblique") ||
                      Contains(family, "Italic");
  // Rows come four per family in the order plain, bold, italic, bold italic. So the index is the
  // family's first row, plus 1 for bold and 2 for italic. Example: "Arial,BoldItalic" matches
  // neither Times nor Courier and gives row 3, Helvetica-BoldOblique.
  int base = 0;  // Helvetica
  if (Contains(family, "Times")) base = 4;
  // Courier is tested after Times, so a family name holding both picks Courier.
  if (Contains(family, "Courier")) base = 8;
  // Symbol and ZapfDingbats must match the whole family name and have a single row each.
  if (family == "Symbol") return kStandardFonts[12];
  if (family == "ZapfDingbats") return kStandardFonts[13];
  return kStandardFonts[base + (bold ? 1 : 0) + (italic ? 2 : 0)];
}

}  // namespace

FontMetrics StandardFontMetrics(const std::string& name) {
  const StandardFont& f = StandardFontFor(name);
  FontMetrics m{};
  m.flags = f.flags;
  m.bboxLeft = f.bbox[0];
  m.bboxBottom = f.bbox[1];
  m.bboxRight = f.bbox[2];
  m.bboxTop = f.bbox[3];
  m.stemV = f.stemV;
  m.stemH = f.stemH;
  m.xHeight = f.xHeight;
  m.xHeightAlt = f.xHeight;
  m.italicAngle = f.italicAngle;
  m.capHeight = f.capHeight;
  m.ascent = f.ascent;
  m.descent = f.descent;
  // Underline position and thickness are the same for every font, not taken from the table.
  m.underlinePos = -100;
  m.underlineThick = 50;
  return m;
}

const FontMetrics& MetricsOf(TextFont& font) {
  if (!font.metricsRead) {
    FontMetrics m{};
    // The descriptor is looked up on the font's first page in its owning document, and only when
    // the font has an owner and a name.
    const bool described = font.owner != nullptr && !font.name.empty() &&
                           ReadFontDescriptor(font.owner->doc, font.firstPage, font.name, &m);
    font.metrics = described ? m : StandardFontMetrics(font.name);
    // The flag is set even after a fallback, so neither source is consulted again for this font.
    font.metricsRead = true;
  }
  return font.metrics;
}

}  // namespace ombra::viewer
