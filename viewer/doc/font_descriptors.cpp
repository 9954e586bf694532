/*
 * Finds the descriptor of a font named on a page and turns its numbers into host metrics.
 * ResourcesOfPage climbs /Parent to the first /Resources dictionary. FindDescriptor searches its
 * /Font entries, then recurses into form XObjects, sharing one `seen` set over the search.
 * FromDescriptor reads each field with a default and clamps it to Int16. ReadFontDescriptor runs
 * the search and the read, turning any exception into false.
 */
#include "viewer/doc/font_descriptors.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "viewer/doc/document.h"

namespace ombra::viewer {

namespace {

// NaN gives 0; other values round and saturate, e.g. 40000.6 gives 32767.
Int16 Clamp16(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<Int16>(std::clamp(std::lround(v), -32768L, 32767L));
}

// An absent key or a non-number value yields `fallback`.
double NumberOr(QPDFObjectHandle dict, const char* key, double fallback) {
  QPDFObjectHandle v = dict.getKey(key);
  if (v.isNumber()) return v.getNumericValue();
  return fallback;
}

FontMetrics FromDescriptor(QPDFObjectHandle d) {
  FontMetrics m{};
  m.flags = static_cast<Int32>(NumberOr(d, "/Flags", 0));
  QPDFObjectHandle bbox = d.getKey("/FontBBox");
  // Any other /FontBBox leaves all four bbox fields at 0 from the value-initialised record.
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
  // These fall back to the bbox already read, so the bbox must come first: no /Ascent with a bbox
  // top of 900 gives 900.
  m.ascent = Clamp16(NumberOr(d, "/Ascent", m.bboxTop));
  m.descent = Clamp16(NumberOr(d, "/Descent", m.bboxBottom));
  return m;
}

// The descriptor of the font named `name` among a resource dictionary's
// fonts, its form XObjects' fonts included; a null object when none.
QPDFObjectHandle FindDescriptor(QPDFObjectHandle resources, const std::string& name,
                                std::set<QPDFObjGen>& seen, int depth) {
  // The depth cap bounds nesting of form XObjects without references.
  if (!resources.isDictionary() || depth > 8) return QPDFObjectHandle::newNull();
  QPDFObjectHandle fonts = resources.getKey("/Font");
  if (fonts.isDictionary()) {
    for (const std::string& key : fonts.getKeys()) {
      QPDFObjectHandle font = fonts.getKey(key);
      if (!font.isDictionary()) continue;
      QPDFObjectHandle base = font.getKey("/BaseFont");
      // /BaseFont keeps its slash; dropping it matches the slashless `name`.
      if (!base.isName() || base.getName().substr(1) != name) continue;
      QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
      // A composite font keeps its descriptor on its first descendant.
      if (!descriptor.isDictionary()) {
        QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
        if (descendants.isArray() && descendants.getArrayNItems() > 0) {
          descriptor = descendants.getArrayItem(0).getKey("/FontDescriptor");
        }
      }
      // A same-named font without a descriptor does not end the search.
      if (descriptor.isDictionary()) return descriptor;
    }
  }
  QPDFObjectHandle xobjects = resources.getKey("/XObject");
  if (xobjects.isDictionary()) {
    for (const std::string& key : xobjects.getKeys()) {
      QPDFObjectHandle x = xobjects.getKey(key);
      if (!x.isStream()) continue;
      // `seen` stops an XObject from being searched twice, so reference loops end.
      if (x.isIndirect() && !seen.insert(x.getObjGen()).second) continue;
      QPDFObjectHandle found = FindDescriptor(x.getDict().getKey("/Resources"), name, seen, depth + 1);
      if (!found.isNull()) return found;
    }
  }
  return QPDFObjectHandle::newNull();
}

// The page's resources, inherited from its parents when it has none.
QPDFObjectHandle ResourcesOfPage(QPDFObjectHandle page) {
  // At most 64 steps, so a /Parent loop ends.
  for (int depth = 0; depth < 64 && page.isDictionary(); ++depth) {
    QPDFObjectHandle r = page.getKey("/Resources");
    if (r.isDictionary()) return r;
    page = page.getKey("/Parent");
  }
  return QPDFObjectHandle::newNull();
}

}  // namespace

bool ReadFontDescriptor(Doc docHandle, Int32 pageNumber, const std::string& fontName, FontMetrics* out) {
  Document* doc = FindDocument(docHandle);
  if (doc == nullptr || pageNumber < 0 || static_cast<std::size_t>(pageNumber) >= doc->pageObjects.size()) {
    return false;
  }
  try {
    std::set<QPDFObjGen> seen;
    QPDFObjectHandle d = FindDescriptor(ResourcesOfPage(doc->pageObjects[static_cast<std::size_t>(pageNumber)]),
                                        fontName, seen, 0);
    // `out` is written only on success.
    if (!d.isDictionary()) return false;
    *out = FromDescriptor(d);
    return true;
  } catch (const std::exception&) {
    // qpdf raises on objects it cannot read.
    return false;  // a damaged object: the caller's stand-in serves
  }
}

}  // namespace ombra::viewer
