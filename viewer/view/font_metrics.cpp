#include "viewer/view/font_metrics.h"

#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <algorithm>
#include <cmath>
#include <set>

namespace ombra::viewer {

struct PdfObjectSource {
  QPDF pdf;
  bool usable = false;
};

void PdfObjectSourceDeleter::operator()(PdfObjectSource* source) const { delete source; }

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
  if (plus == 6) name = name.substr(plus + 1);
  for (const StandardFont& f : kStandardFonts) {
    if (name == f.name) return f;
  }
  const std::string family = name.substr(0, name.find_first_of(",-"));
  const std::string style = name.substr(family.size());
  const bool bold = Contains(style, "Bold") || Contains(family, "Bold");
  const bool italic = Contains(style, "Italic") || Contains(style, "Oblique") ||
                      Contains(family, "Italic");
  int base = 0;  // Helvetica
  if (Contains(family, "Times")) base = 4;
  if (Contains(family, "Courier")) base = 8;
  if (family == "Symbol") return kStandardFonts[12];
  if (family == "ZapfDingbats") return kStandardFonts[13];
  return kStandardFonts[base + (bold ? 1 : 0) + (italic ? 2 : 0)];
}

Int16 Clamp16(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<Int16>(std::clamp(std::lround(v), -32768L, 32767L));
}

double NumberOr(QPDFObjectHandle dict, const char* key, double fallback) {
  QPDFObjectHandle v = dict.getKey(key);
  if (v.isNumber()) return v.getNumericValue();
  return fallback;
}

FontMetrics FromDescriptor(QPDFObjectHandle d) {
  FontMetrics m{};
  m.flags = static_cast<Int32>(NumberOr(d, "/Flags", 0));
  QPDFObjectHandle bbox = d.getKey("/FontBBox");
  if (bbox.isArray() && bbox.getArrayNItems() == 4) {
    Int16* slots[4] = {&m.bboxLeft, &m.bboxBottom, &m.bboxRight, &m.bboxTop};
    for (int i = 0; i < 4; ++i) {
      QPDFObjectHandle v = bbox.getArrayItem(i);
      *slots[i] = v.isNumber() ? Clamp16(v.getNumericValue()) : 0;
    }
  }
  m.missingWidth = Clamp16(NumberOr(d, "/MissingWidth", 0));
  m.stemV = Clamp16(NumberOr(d, "/StemV", 0));
  m.stemH = Clamp16(NumberOr(d, "/StemH", 0));
  m.xHeight = Clamp16(NumberOr(d, "/XHeight", 0));
  m.xHeightAlt = m.xHeight;
  m.leading = Clamp16(NumberOr(d, "/Leading", 0));
  m.maxWidth = Clamp16(NumberOr(d, "/MaxWidth", 0));
  m.avgWidth = Clamp16(NumberOr(d, "/AvgWidth", 0));
  m.italicAngle = Clamp16(NumberOr(d, "/ItalicAngle", 0));
  m.capHeight = Clamp16(NumberOr(d, "/CapHeight", 0));
  m.ascent = Clamp16(NumberOr(d, "/Ascent", m.bboxTop));
  m.descent = Clamp16(NumberOr(d, "/Descent", m.bboxBottom));
  return m;
}

// The descriptor of the font named `name` among a resource dictionary's
// fonts, its form XObjects' fonts included; a null object when none.
QPDFObjectHandle FindDescriptor(QPDFObjectHandle resources, const std::string& name,
                                std::set<QPDFObjGen>& seen, int depth) {
  if (!resources.isDictionary() || depth > 8) return QPDFObjectHandle::newNull();
  QPDFObjectHandle fonts = resources.getKey("/Font");
  if (fonts.isDictionary()) {
    for (const std::string& key : fonts.getKeys()) {
      QPDFObjectHandle font = fonts.getKey(key);
      if (!font.isDictionary()) continue;
      QPDFObjectHandle base = font.getKey("/BaseFont");
      if (!base.isName() || base.getName().substr(1) != name) continue;
      QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
      if (!descriptor.isDictionary()) {
        QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
        if (descendants.isArray() && descendants.getArrayNItems() > 0) {
          descriptor = descendants.getArrayItem(0).getKey("/FontDescriptor");
        }
      }
      if (descriptor.isDictionary()) return descriptor;
    }
  }
  QPDFObjectHandle xobjects = resources.getKey("/XObject");
  if (xobjects.isDictionary()) {
    for (const std::string& key : xobjects.getKeys()) {
      QPDFObjectHandle x = xobjects.getKey(key);
      if (!x.isStream()) continue;
      if (x.isIndirect() && !seen.insert(x.getObjGen()).second) continue;
      QPDFObjectHandle found = FindDescriptor(x.getDict().getKey("/Resources"), name, seen, depth + 1);
      if (!found.isNull()) return found;
    }
  }
  return QPDFObjectHandle::newNull();
}

// The page's resources, inherited from its parents when it has none.
QPDFObjectHandle ResourcesOfPage(QPDFObjectHandle page) {
  for (int depth = 0; depth < 64 && page.isDictionary(); ++depth) {
    QPDFObjectHandle r = page.getKey("/Resources");
    if (r.isDictionary()) return r;
    page = page.getKey("/Parent");
  }
  return QPDFObjectHandle::newNull();
}

bool ReadDescriptorMetrics(TextFont& font, FontMetrics& out) {
  DocText* text = font.owner;
  if (text == nullptr || font.name.empty()) return false;
  try {
    if (!text->objects) {
      text->objects.reset(new PdfObjectSource);
      text->objects->pdf.setSuppressWarnings(true);
      text->objects->pdf.processFile(text->path.c_str());
      text->objects->usable = true;
    }
    if (!text->objects->usable) return false;
    std::vector<QPDFObjectHandle> pages = text->objects->pdf.getAllPages();
    if (font.firstPage < 0 || static_cast<std::size_t>(font.firstPage) >= pages.size()) return false;
    std::set<QPDFObjGen> seen;
    QPDFObjectHandle d = FindDescriptor(ResourcesOfPage(pages[font.firstPage]), font.name, seen, 0);
    if (!d.isDictionary()) return false;
    out = FromDescriptor(d);
    return true;
  } catch (const std::exception&) {
    return false;  // a damaged file: the standard metrics stand in
  }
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
  m.underlinePos = -100;
  m.underlineThick = 50;
  return m;
}

const FontMetrics& MetricsOf(TextFont& font) {
  if (!font.metricsRead) {
    FontMetrics m{};
    font.metrics = ReadDescriptorMetrics(font, m) ? m : StandardFontMetrics(font.name);
    font.metricsRead = true;
  }
  return font.metrics;
}

}  // namespace ombra::viewer
