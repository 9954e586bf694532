#include "viewer/view/page_text.h"

#include <GlobalParams.h>
#include <PDFDoc.h>
#include <Stream.h>
#include <TextOutputDev.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "viewer/core/host_error.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/fixed_values.h"
#include "viewer/view/coordinates.h"
#include "viewer/view/handles.h"
#include "viewer/view/view_state.h"
#include "viewer/view/win1252.h"

namespace ombra::viewer {

// poppler's document over the bytes the viewer holds, and one text output
// device for all its pages. poppler keeps its colour-space caches (the
// transforms of ICC profiles) in the output device: with a device per page,
// every page parsed the document's profiles again.
struct PdfTextSource {
  std::unique_ptr<PDFDoc> document;
  TextOutputDev device{nullptr, /*physLayoutA=*/false, /*fixedPitchA=*/0, /*rawOrderA=*/false,
                       /*append=*/false};
};

void PdfTextSourceDeleter::operator()(PdfTextSource* source) const { delete source; }

namespace {

// A box in poppler's space for one page: PDF units, y downward, from the
// top left corner of the page as poppler lays it out (crop box, rotated by
// the page's /Rotate).
struct DeviceBox {
  double left, top, right, bottom;
};

struct PageFrame {
  PageRect crop;
  int rotation;  // 0, 90, 180, 270
};

struct Vec {
  double x, y;
};

// Poppler's space to page space.
Vec ToPage(const PageFrame& f, double dx, double dy) {
  switch (f.rotation) {
    case 90: return {f.crop.left + dy, f.crop.bottom + dx};
    case 180: return {f.crop.right - dx, f.crop.bottom + dy};
    case 270: return {f.crop.right - dy, f.crop.top - dx};
    default: return {f.crop.left + dx, f.crop.top - dy};
  }
}

// A direction of poppler's space in page space.
Vec DirectionToPage(const PageFrame& f, Vec d) {
  switch (f.rotation) {
    case 90: return {d.y, d.x};
    case 180: return {-d.x, d.y};
    case 270: return {-d.y, -d.x};
    default: return {d.x, -d.y};
  }
}

// The reading direction of a text box in poppler's space, by its rotation
// in quarter turns clockwise.
Vec ReadingDirection(int quarterTurns) {
  switch (quarterTurns & 3) {
    case 1: return {0, 1};
    case 2: return {-1, 0};
    case 3: return {0, -1};
    default: return {1, 0};
  }
}

// The word's quad: start and end of its ascender side, then of its
// descender side, so that for upright text values 1, 4, 3 and 8 are its
// left, top, right and bottom edges.
Quad MakeQuad(const FixedRect& box, Vec reading) {
  const Vec up{-reading.y, reading.x};
  auto corner = [&](int along, int side) {
    FixedPoint p{};
    if (reading.x != 0) {
      p.x = along * reading.x > 0 ? box.right : box.left;
    } else {
      p.x = side * up.x > 0 ? box.right : box.left;
    }
    if (reading.y != 0) {
      p.y = along * reading.y > 0 ? box.top : box.bottom;
    } else {
      p.y = side * up.y > 0 ? box.top : box.bottom;
    }
    return p;
  };
  const std::array<FixedPoint, 4> points{corner(-1, 1), corner(1, 1), corner(-1, -1),
                                         corner(1, -1)};
  Quad q{};
  for (int i = 0; i < 4; ++i) {
    q.value[2 * i] = points[i].x;
    q.value[2 * i + 1] = points[i].y;
  }
  return q;
}

// Where a word lies in poppler's space, and what poppler says of it.
struct WordPlace {
  DeviceBox box;
  int rotation;          // quarter turns clockwise
  double baseline;       // y of the baseline (x for text turned a quarter)
  double fontSize;
  int line;              // which of poppler's lines holds it
  bool spaceAfter;       // poppler's flag: a gap to the next word of its line
  // Along its reading direction (see Along): where its last character
  // starts, and the middle of its first one.
  double lastCharStart;
  double firstCharMiddle;
};

// poppler's text output starts a new word within a line where the gap
// between two characters is wider than this fraction of the font size (its
// minWordBreakSpace): the narrowest gap it reads between two words.
constexpr double kMinWordBreakSpace = 0.1;

// Where a box reaches along a reading direction or across it, in poppler's
// space; along it, measured in the direction of reading (negated where
// reading runs toward smaller values), so that a start comes before its end.
struct Extent {
  double start, end;
};

Extent Along(const DeviceBox& b, int rotation) {
  switch (rotation & 3) {
    case 1: return {b.top, b.bottom};
    case 2: return {-b.right, -b.left};
    case 3: return {-b.bottom, -b.top};
    default: return {b.left, b.right};
  }
}

Extent Along(const WordPlace& w) { return Along(w.box, w.rotation); }

Extent Across(const WordPlace& w) {
  const DeviceBox& b = w.box;
  return (w.rotation & 1) == 0 ? Extent{b.top, b.bottom} : Extent{b.left, b.right};
}

// Whether the middle of `inner` lies within the height of `outer`.
bool MiddleWithin(const WordPlace& inner, const WordPlace& outer) {
  const Extent i = Across(inner);
  const Extent o = Across(outer);
  const double middle = (i.start + i.end) / 2;
  return middle >= o.start && middle <= o.end;
}

// Whether `next`, a word of another of poppler's lines, goes on after
// `word` on one line of the page. Both read the same way; either's middle
// lies within the other's height (a drop cap or an initial and the words
// beside it, a subscript or a superscript and the words around it) or
// their baselines lie within a tenth of the smaller font size (a table's
// next cell, a section title after its number); `next` does not start
// before `word`, and goes back over no more than `word`'s last character
// (an accent drawn over its letter, a letter kerned under a drop cap):
// the middle of its first character lies at or past that character's start.
// Drawn further back over `word`, it is text over text, a line of its own.
bool OnOneVisualLine(const WordPlace& word, const WordPlace& next) {
  if ((word.rotation & 3) != (next.rotation & 3)) return false;
  const bool level = std::abs(word.baseline - next.baseline) <= 0.1 * std::min(word.fontSize, next.fontSize);
  if (!level && !MiddleWithin(next, word) && !MiddleWithin(word, next)) return false;
  return Along(next).start >= Along(word).start && next.firstCharMiddle >= word.lastCharStart;
}

// What follows a word on the page. Within one of poppler's lines, poppler's
// own flag: a space or nothing. Between its lines, which poppler marks as
// "nothing" always: a line end where the next word is on another line of
// the page; on the same line, a space where the gap between them is one
// that poppler would take for a gap between words, and nothing where they
// touch, overlap or come closer (a drop cap and the rest of its word, an
// accent drawn over its letter).
WordFollow FollowOf(const WordPlace& word, const WordPlace& next) {
  if (word.line == next.line) return word.spaceAfter ? WordFollow::kSpace : WordFollow::kNothing;
  if (!OnOneVisualLine(word, next)) return WordFollow::kLineEnd;
  const double gap = Along(next).start - Along(word).end;
  return gap > kMinWordBreakSpace * std::min(word.fontSize, next.fontSize) ? WordFollow::kSpace
                                                                          : WordFollow::kNothing;
}

// poppler's lines of the page's text, each one left to right, in its
// layout order (flows, their blocks, their lines).
using PopplerLine = std::vector<const TextWord*>;

std::vector<PopplerLine> LayoutLines(const TextOutputDev& device) {
  std::vector<PopplerLine> lines;
  for (const TextFlow* flow = device.getFlows(); flow != nullptr; flow = flow->getNext()) {
    for (const TextBlock* block = flow->getBlocks(); block != nullptr; block = block->getNext()) {
      for (const TextLine* line = block->getLines(); line != nullptr; line = line->getNext()) {
        PopplerLine words;
        for (const TextWord* w = line->getWords(); w != nullptr; w = w->getNext()) words.push_back(w);
        if (!words.empty()) lines.push_back(std::move(words));
      }
    }
  }
  return lines;
}

// Where the page's content first draws a character of the line.
int FirstDrawn(const PopplerLine& line) {
  int first = line.front()->getCharPos();
  for (const TextWord* w : line) first = std::min(first, w->getCharPos());
  return first;
}

// The page's words as a reader reads them: poppler's lines, each left to
// right, in the order the page's content draws them (its first character),
// lines drawn at the same place keeping poppler's order. poppler's layout
// order takes a column of section numbers set apart from its titles for a
// block of its own and lists it before the titles; the content draws each
// number right before its title, so the two meet again on one line. The
// columns of a two-column page stay whole as the content draws them, one
// after the other.
std::vector<const TextWord*> WordsInReadingOrder(const TextOutputDev& device) {
  std::vector<PopplerLine> lines = LayoutLines(device);
  std::stable_sort(lines.begin(), lines.end(),
                   [](const PopplerLine& a, const PopplerLine& b) { return FirstDrawn(a) < FirstDrawn(b); });
  std::vector<const TextWord*> words;
  for (const PopplerLine& line : lines) words.insert(words.end(), line.begin(), line.end());
  return words;
}

TextFont& FontNamed(DocText& text, const std::string& name, Int32 page) {
  for (TextFont& f : text.fonts) {
    if (f.name == name) return f;
  }
  TextFont& font = text.fonts.emplace_back();
  font.owner = &text;
  font.name = name;
  font.firstPage = page;
  RegisterViewHandle(&font, ViewHandleKind::kFont);
  return font;
}

TextStyle& StyleOf(DocText& text, TextFont& font, Fixed size) {
  for (TextStyle& s : text.styles) {
    if (s.font == &font && s.size == size) return s;
  }
  TextStyle& style = text.styles.emplace_back();
  style.font = &font;
  style.size = size;
  RegisterViewHandle(&style, ViewHandleKind::kStyle);
  return style;
}

DocText& TextOf(Doc doc) {
  auto& texts = Views().texts;
  auto it = texts.find(doc);
  if (it != texts.end()) return *it->second;
  auto text = std::make_unique<DocText>();
  text->doc = doc;
  text->path = DocFilePath(doc);
  DocText& made = *text;
  texts.emplace(doc, std::move(text));
  return made;
}

PdfTextSource& SourceOf(DocText& text) {
  if (!text.text) {
    const PdfMessagesTo messages(text.messages, text.path);
    // poppler's settings are one per process: made on first use, kept.
    if (!globalParams) globalParams = std::make_unique<GlobalParams>();
    const std::string_view bytes = DocFileBytes(text.doc);
    auto source = std::make_unique<PdfTextSource>();
    source->document = std::make_unique<PDFDoc>(
        new MemStream(bytes.data(), 0, static_cast<Goffset>(bytes.size()), Object(objNull)));
    if (!source->document->isOk()) RaiseHostError(kErrBadFile, "cannot read the text of " + text.path);
    text.text.reset(source.release());
  }
  return *text.text;
}

// The word's text as UTF-8 and UTF-16 have always carried it to the viewer:
// it ends before a U+0000 or a surrogate code point, and code points past
// U+10FFFF are left out.
std::string WordText(const TextWord& word) {
  std::vector<std::uint32_t> chars;
  chars.reserve(static_cast<std::size_t>(word.getLength()));
  for (int i = 0; i < word.getLength(); ++i) {
    const Unicode c = *word.getChar(i);
    if (c == 0 || (c >= 0xD800 && c <= 0xDFFF)) break;
    if (c <= 0x10FFFF) chars.push_back(c);
  }
  return Win1252FromUtf32(chars.data(), chars.size());
}

std::vector<PageWord> ReadWords(DocText& text, Int32 pageNumber) {
  const Page page = PageOf(text.doc, pageNumber);
  const PageFrame frame{PageCropBox(page), PageRotation(page)};
  const PdfMessagesTo messages(text.messages, text.path);
  PdfTextSource& source = SourceOf(text);
  PDFDoc& document = *source.document;
  if (pageNumber >= document.getNumPages() || document.getPage(pageNumber + 1) == nullptr) {
    RaiseHostError(kErrBadFile, "cannot read page " + std::to_string(static_cast<long long>(pageNumber) + 1) + " of " +
                                    text.path);
  }
  // Crop box, upright, 72 dpi: poppler's space is the page's in PDF units.
  document.displayPageSlice(&source.device, pageNumber + 1, 72, 72, /*rotate=*/0, /*useMediaBox=*/false,
                            /*crop=*/false, /*printing=*/false, -1, -1, -1, -1);
  // The device's page text stays until the next page starts (the device's
  // takeText would leave text marked up with /ActualText on the page taken).
  const std::vector<const TextWord*> ordered = WordsInReadingOrder(source.device);
  const int count = static_cast<int>(ordered.size());

  std::vector<PageWord> words;
  std::vector<WordPlace> places;
  words.reserve(static_cast<std::size_t>(count));
  places.reserve(static_cast<std::size_t>(count));
  const TextFontInfo* lastFontInfo = nullptr;  // most words share their neighbour's font
  TextFont* lastFont = nullptr;
  int line = 0;
  for (int i = 0; i < count; ++i) {
    const TextWord& read = *ordered[static_cast<std::size_t>(i)];
    // Each line is listed whole, its words linked in order.
    if (i > 0 && ordered[static_cast<std::size_t>(i) - 1]->getNext() != &read) ++line;
    std::string text1252 = WordText(read);
    if (text1252.empty()) continue;
    DeviceBox d{};
    read.getBBox(&d.left, &d.top, &d.right, &d.bottom);
    const Vec a = ToPage(frame, d.left, d.top);
    const Vec b = ToPage(frame, d.right, d.bottom);

    PageWord word;
    word.text = std::move(text1252);
    word.box = FixedRect{ToFixed(std::min(a.x, b.x)), ToFixed(std::max(a.y, b.y)),
                         ToFixed(std::max(a.x, b.x)), ToFixed(std::min(a.y, b.y))};
    word.quad = MakeQuad(word.box, DirectionToPage(frame, ReadingDirection(read.getRotation())));
    // The style of the word's first character.
    const TextFontInfo* fontInfo = read.getFontInfo(0);
    if (fontInfo != lastFontInfo) {
      const GooString* name = fontInfo->getFontName();
      lastFont = &FontNamed(text, name != nullptr ? name->toStr() : std::string(), pageNumber);
      lastFontInfo = fontInfo;
    }
    word.style = &StyleOf(text, *lastFont, ToFixed(read.getFontSize()));
    words.push_back(std::move(word));
    DeviceBox first{}, last{};
    read.getCharBBox(0, &first.left, &first.top, &first.right, &first.bottom);
    read.getCharBBox(read.getLength() - 1, &last.left, &last.top, &last.right, &last.bottom);
    const Extent firstChar = Along(first, read.getRotation());
    places.push_back({d, read.getRotation(), read.getBaseline(), read.getFontSize(), line, read.hasSpaceAfter(),
                      Along(last, read.getRotation()).start, (firstChar.start + firstChar.end) / 2});
  }
  for (std::size_t i = 0; i + 1 < words.size(); ++i) words[i].follow = FollowOf(places[i], places[i + 1]);
  return words;
}

void ForgetWordHandles(const std::vector<PageWord>& words) {
  for (const PageWord& w : words) ForgetViewHandle(&w);
}

// Drops the least recently used lists that nobody but the document holds,
// beyond the kRecentWordPages most recent ones (`current`, the page just
// asked for, is one of those).
void DropIdlePages(DocText& text, Int32 current) {
  std::vector<std::map<Int32, DocText::KeptPage>::iterator> idle;
  for (auto it = text.pages.begin(); it != text.pages.end(); ++it) {
    if (it->first == current || it->second.words.use_count() == 1) idle.push_back(it);
  }
  if (idle.size() <= kRecentWordPages) return;
  std::sort(idle.begin(), idle.end(),
            [](const auto& a, const auto& b) { return a->second.lastUse < b->second.lastUse; });
  for (std::size_t i = 0; i + kRecentWordPages < idle.size(); ++i) {
    ForgetWordHandles(*idle[i]->second.words);
    text.pages.erase(idle[i]);
  }
}

}  // namespace

const char* FollowText(WordFollow follow) {
  switch (follow) {
    case WordFollow::kSpace: return " ";
    case WordFollow::kLineEnd: return "\r\n";
    case WordFollow::kNothing: break;
  }
  return "";
}

PageWordList PageWords(Doc doc, Int32 pageNumber) {
  if (!IsOpenDocument(doc)) RaiseHostError(kErrBadArgument, "not an open document");
  const Int32 count = PageCountOf(doc);
  if (pageNumber < 0 || pageNumber >= count) {
    RaiseHostError(kErrBadPage, "page " + std::to_string(static_cast<long long>(pageNumber) + 1) +
                                    " is not in the document (it has " + std::to_string(count) +
                                    " pages)");
  }
  DocText& text = TextOf(doc);
  auto it = text.pages.find(pageNumber);
  if (it == text.pages.end()) {
    auto words = std::make_shared<const std::vector<PageWord>>(ReadWords(text, pageNumber));
    for (const PageWord& w : *words) RegisterViewHandle(&w, ViewHandleKind::kWord);
    it = text.pages.emplace(pageNumber, DocText::KeptPage{std::move(words), 0}).first;
  }
  it->second.lastUse = ++text.uses;
  PageWordList words = it->second.words;  // the most recent: never dropped here
  DropIdlePages(text, pageNumber);
  return words;
}

std::vector<Int32> KeptWordPages(Doc doc) {
  std::vector<Int32> numbers;
  auto it = Views().texts.find(doc);
  if (it == Views().texts.end()) return numbers;
  for (const auto& [number, page] : it->second->pages) numbers.push_back(number);
  return numbers;
}

void ForgetDocText(Doc doc) {
  auto& texts = Views().texts;
  auto it = texts.find(doc);
  if (it == texts.end()) return;
  for (const auto& [number, page] : it->second->pages) ForgetWordHandles(*page.words);
  for (const TextStyle& s : it->second->styles) ForgetViewHandle(&s);
  for (const TextFont& f : it->second->fonts) ForgetViewHandle(&f);
  texts.erase(it);
}

}  // namespace ombra::viewer
