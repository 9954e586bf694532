#include "page_number_links/link_scans.h"

#include "page_number_links/link_writer.h"
#include "page_number_links/scan/page_numbers.h"
#include "page_number_links/scan/scan_base.h"
#include "page_number_links/scan/string_alert.h"
#include "page_number_links/scan/style_record.h"
#include "page_number_links/scan/word_geometry.h"

namespace ombra::threadly {

namespace {

using scan::kUnionSeed;
using scan::StyleRecord;

// What every scan shares besides the scan base: the link maker.
class LinkScanBase : public scan::ScanBase {
 public:
  using ScanBase::ScanBase;

 protected:
  // A link over rect to the printed page `number`; false (alert 10 shown)
  // when the number, or its page after the offset, is not in the document.
  bool MakeLink(Int32 number, const FixedRect& rect) {
    if (!scan::IsTargetInDocument(document_, number, gPageLinkSettings.offset)) {
      scan::ShowStringAlert(scan::kPageOutsideDocumentMessage);
      return false;
    }
    WriteLink(document_, page_, number - 1, rect, gPageLinkSettings);
    return true;
  }
};

// What the two line scans share: the entry's rectangle and first style, the
// number read and the one the look-ahead read ahead of its word.
class LineScanBase : public LinkScanBase {
 public:
  using LinkScanBase::LinkScanBase;

 protected:
  // Whether the word is a page number (then in number_): the look-ahead's
  // number when it read this word already, else the word parsed.
  bool ReadNumber(Word word) {
    if (nextNumber_ == 0) return scan::ParsePageNumber(word, &number_, &length_, wordText_);
    number_ = nextNumber_;
    nextNumber_ = 0;
    return true;
  }

  // The word's rectangle joins the entry's.
  void Grow(Word word) { scan::GrowByWord(&union_, word); }

  FixedRect union_ = kUnionSeed;
  StyleRecord style_{};
  Int32 number_ = 0;
  Int32 nextNumber_ = 0;
  Int32 length_ = 0;
  Bool16 break_ = 0;
};

class StartOfLineScan : public LineScanBase {
 public:
  using LineScanBase::LineScanBase;
  void Run() {
    LinkScanBase::Run([this](Word word, Int32 i, Int32 e) { return Step(word, i, e); });
  }

 private:
  bool Step(Word word, Int32 i, Int32 e) {
    if (!entryOpen_) return OpenEntry(word, i, e);
    // The word joins the entry before the line test, so that a title that
    // wraps onto a line flush with its number is measured with that line.
    Grow(word);
    const bool newLine = scan::IsNextWordOnNewLine(finder_, union_, i, e, 0, &break_);
    const bool numberNext = scan::PeekPageNumber(finder_, i, e, &nextNumber_, &length_, wordText_);
    if (newLine && !break_) break_ = scan::NextWordStyleChanged(finder_, i, e, style_) ? 1 : 0;
    // At the range's last word both the new-line test and the look-ahead
    // answer yes, so the entry always finishes there.
    if (newLine && (numberNext || break_)) return FinishEntry();
    return true;
  }

  bool OpenEntry(Word word, Int32 i, Int32 e) {
    entryOpen_ = ReadNumber(word);
    if (!entryOpen_) return true;
    scan::UpdateStyleRecord(finder_, word, &style_);
    const bool numberNext = scan::PeekPageNumber(finder_, i, e, &nextNumber_, &length_, wordText_);
    const bool nextIsPage = scan::IsPageInDocument(document_, nextNumber_);
    if (numberNext && !nextIsPage) nextNumber_ = 0;
    scan::WordRect(word, &union_);
    // A number directly followed by another page number is a link of its
    // own; the following number opens the next entry.
    if (numberNext && nextIsPage) return FinishEntry();
    return true;
  }

  bool FinishEntry() {
    if (!MakeLink(number_, union_)) return false;
    entryOpen_ = false;
    number_ = 0;
    return true;
  }

  bool entryOpen_ = false;
};

class EndOfLineScan : public LineScanBase {
 public:
  using LineScanBase::LineScanBase;
  void Run() {
    LinkScanBase::Run([this](Word word, Int32 i, Int32 e) { return Step(word, i, e); });
  }

 private:
  bool Step(Word word, Int32 i, Int32 e) {
    return ReadNumber(word) ? NumberWord(word, i, e) : OrdinaryWord(word, i, e);
  }

  bool NumberWord(Word word, Int32 i, Int32 e) {
    if (lineStart_) {
      scan::WordRect(word, &union_);
      scan::UpdateStyleRecord(finder_, word, &style_);
      TestLineEnd(i, e);
    }
    bool numberNext = scan::PeekPageNumber(finder_, i, e, &nextNumber_, &length_, wordText_);
    if (numberNext && !scan::IsPageInDocument(document_, nextNumber_)) {
      numberNext = false;
      nextNumber_ = 0;
    }
    const bool newLine = scan::IsNextWordOnNewLine(finder_, union_, i, e, length_, &break_);
    if (numberNext) {
      // Another page number follows: this one is a link over itself.
      scan::WordRect(word, &union_);
      return LinkMade(MakeLink(number_, union_));
    }
    Grow(word);
    if (newLine) return LinkMade(MakeLink(number_, union_));  // the number closes the line
    number_ = 0;  // a number in mid-line is ordinary text
    return true;
  }

  bool OrdinaryWord(Word word, Int32 i, Int32 e) {
    if (lineStart_) {
      // A new line group: what was gathered before is dropped.
      scan::WordRect(word, &union_);
      scan::UpdateStyleRecord(finder_, word, &style_);
    } else {
      Grow(word);
    }
    TestLineEnd(i, e);
    return true;
  }

  // Whether the next word opens a new line group: it starts a new line and
  // is indented or has another style than the group's first word.
  void TestLineEnd(Int32 i, Int32 e) {
    const bool newLine = scan::IsNextWordOnNewLine(finder_, union_, i, e, length_, &break_);
    if (newLine && !break_) break_ = scan::NextWordStyleChanged(finder_, i, e, style_) ? 1 : 0;
    lineStart_ = newLine && break_;
  }

  bool LinkMade(bool made) {
    if (!made) return false;
    // The next number, when the look-ahead found one, opens the next entry.
    lineStart_ = true;
    number_ = 0;
    return true;
  }

  bool lineStart_ = true;
};

class AllNumbersScan : public LinkScanBase {
 public:
  using LinkScanBase::LinkScanBase;
  void Run() {
    LinkScanBase::Run([this](Word word, Int32, Int32) {
      Int32 number = 0;
      const bool isNumber = scan::ParsePageNumber(word, &number, &length_, wordText_);
      FixedRect r{};
      if (scan::WordRect(word, &r) && isNumber) return MakeLink(number, r);
      return true;
    });
  }

 private:
  Int32 length_ = 0;
};

}  // namespace

void ScanStartOfLine(ViewDoc viewDocument, WordFinder finder, TextSelection selection) {
  StartOfLineScan(viewDocument, finder, selection).Run();
}

void ScanEndOfLine(ViewDoc viewDocument, WordFinder finder, TextSelection selection) {
  EndOfLineScan(viewDocument, finder, selection).Run();
}

void ScanAllNumbers(ViewDoc viewDocument, WordFinder finder, TextSelection selection) {
  AllNumbersScan(viewDocument, finder, selection).Run();
}

}  // namespace ombra::threadly
