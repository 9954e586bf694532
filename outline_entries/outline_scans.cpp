#include "outline_entries/outline_scans.h"

#include <cstdint>
#include <cstring>

#include "outline_entries/bookmark_settings.h"
#include "outline_entries/bookmark_writer.h"
#include "outline_entries/outline_nesting.h"
#include "outline_entries/outline_title.h"
#include "page_number_links/scan/page_numbers.h"
#include "page_number_links/scan/scan_base.h"
#include "page_number_links/scan/string_alert.h"
#include "page_number_links/scan/word_geometry.h"

namespace ombra::tabsmith {

namespace {

using scan::kUnionSeed;
using scan::StyleRecord;

// What both scans share besides the scan base: the style table, the
// title, the nesting and the finishing of an entry.
class OutlineScanBase : public scan::ScanBase {
 public:
  OutlineScanBase(ViewDoc viewDocument, WordFinder finder, TextSelection selection,
                  const StyleTable& styles)
      : ScanBase(viewDocument, finder, selection), styles_(styles) {}

 protected:
  // Makes the outline entry of the finished entry: title_ to the printed
  // page `value` plus the offset. False (alert 10 shown) when the page, or
  // the page after the offset, is not in the document. An entry without a
  // title (a line that holds only a page number) makes no outline entry and
  // is not checked: its number is passed over.
  bool FinishEntry(Int32 value, const StyleRecord& style) {
    if (title_[0] == '\0') return true;
    if (!scan::IsTargetInDocument(document_, value, gBookmarkSettings.offset)) {
      scan::ShowStringAlert(scan::kPageOutsideDocumentMessage);
      return false;
    }
    const auto target = static_cast<Int32>(std::int64_t{value} - 1 + gBookmarkSettings.offset);
    WriteEntry(target, style);
    return true;
  }

  // A heading without a number leads to the selection's own page, without
  // the offset (no number was read that the offset could apply to); one
  // without a title (leaders only) makes no outline entry.
  void FinishHeading(const StyleRecord& style) {
    if (title_[0] != '\0') WriteEntry(page_, style);
  }

  const StyleTable& styles_;
  char title_[kTitleSize] = {};

 private:
  void WriteEntry(Int32 target, const StyleRecord& style) {
    // The host's conversion of the title, in place.
    PDModel::Op116(title_, title_, static_cast<Int32>(std::strlen(title_)));
    Int16 level = LevelOfStyle(styles_, style);
    if (level <= 0) level = 1;
    WriteBookmark(document_, &nesting_, page_, target, title_, level);
  }

  OutlineNesting nesting_;
};

class StartOfLineScan : public OutlineScanBase {
 public:
  using OutlineScanBase::OutlineScanBase;
  void Run() {
    OutlineScanBase::Run([this](Word word, Int32 i, Int32 e) { return Step(word, i, e); });
  }

 private:
  bool Step(Word word, Int32 i, Int32 e) {
    wordText_[0] = '\0';
    length_ = 0;
    if (!entryOpen_) {
      OpenEntry(word, i, e);
      return true;
    }
    if (skipping_) {
      // A page number right after the entry's number is dropped, and so is
      // every number that follows it.
      skipping_ = scan::PeekPageNumber(finder_, i, e, &nextValue_, &length_, wordText_);
      return true;
    }
    PDModel::GetWordText(word, wordText_, 255);
    AddTitleWord(title_, wordText_);
    // The word joins the entry before the line test, so that a title that
    // wraps onto a line flush with its number is measured with that line.
    scan::GrowByWord(&union_, word);
    const bool newLine = scan::IsNextWordOnNewLine(finder_, union_, i, e, length_, &break_);
    const bool numberNext = scan::PeekPageNumber(finder_, i, e, &nextValue_, &length_, wordText_);
    if (newLine && !break_) break_ = scan::NextWordStyleChanged(finder_, i, e, entryStyle_) ? 1 : 0;
    const bool lastOfRange = i == e - 1;
    if ((newLine && numberNext) || (lastOfRange && value_ != 0) || (newLine && break_)) {
      if (!FinishEntry(value_, entryStyle_)) return false;
      entryOpen_ = false;
      break_ = 0;
      skipping_ = false;
      title_[0] = '\0';
      value_ = 0;
    }
    return true;
  }

  void OpenEntry(Word word, Int32 i, Int32 e) {
    if (nextValue_ != 0) {
      // The look-ahead read this word already.
      value_ = nextValue_;
      nextValue_ = 0;
      entryOpen_ = true;
    } else {
      entryOpen_ = scan::ParsePageNumber(word, &value_, &length_, wordText_);
    }
    if (!entryOpen_) {
      skipping_ = false;
      return;
    }
    scan::UpdateStyleRecord(finder_, word, &entryStyle_);
    bool numberNext = scan::PeekPageNumber(finder_, i, e, &nextValue_, &length_, wordText_);
    if (numberNext && !scan::IsPageInDocument(document_, nextValue_)) {
      // Not a page: that number reaches the title as an ordinary word.
      numberNext = false;
      nextValue_ = 0;
    }
    if (numberNext) skipping_ = true;
    scan::WordRect(word, &union_);
  }

  FixedRect union_ = kUnionSeed;
  StyleRecord entryStyle_{};
  Int32 value_ = 0;
  Int32 nextValue_ = 0;
  Int32 length_ = 0;
  bool entryOpen_ = false;
  bool skipping_ = false;
  Bool16 break_ = 0;
};

class EndOfLineScan : public OutlineScanBase {
 public:
  using OutlineScanBase::OutlineScanBase;
  void Run() {
    OutlineScanBase::Run([this](Word word, Int32 i, Int32 e) { return Step(word, i, e); });
  }

 private:
  bool Step(Word word, Int32 i, Int32 e) {
    wordText_[0] = '\0';
    if (!isNumber_) {
      isNumber_ = scan::ParsePageNumber(word, &value_, &length_, wordText_);
      if (isNumber_ && !scan::IsPageInDocument(document_, value_)) {
        // Beyond the document: the number is title text.
        value_ = 0;
        isNumber_ = false;
      }
      if (isNumber_) {
        NumberWord(word, i, e);
      } else {
        OrdinaryWord(word, i, e);
      }
    }
    if (lineDone_ && isNumber_) {
      scan::GrowByWord(&union_, word);
      TestNewLine(i, e);
    }
    if (newLine_ && break_ && !isNumber_) {
      // A line without a number before an indented line, a line in another
      // style or the range's end: a heading on the selection's own page.
      lineStart_ = true;
      FinishHeading(entryStyle_);
      AfterEntry();
      return true;
    }
    if (value_ != 0 && newLine_) {
      if (!FinishEntry(value_, entryStyle_)) return false;
      AfterEntry();
    }
    return true;
  }

  void NumberWord(Word word, Int32 i, Int32 e) {
    // A number that opens a line is measured against its own line, not
    // against the line before it (or the seed).
    if (lineStart_) scan::WordRect(word, &union_);
    newLine_ = scan::IsNextWordOnNewLine(finder_, union_, i, e, length_, &break_);
    const bool numberNext =
        newLine_ && scan::PeekPageNumber(finder_, i, e, &nextValue_, &length_, lookAheadText_);
    if (numberNext) lineDone_ = true;  // the next line starts with a number, or the range ends
    if (!newLine_) {
      // A word follows on the same line: the number is title text.
      AddToTitle(word);
      scan::GrowByWord(&union_, word);
      isNumber_ = false;
    }
  }

  void OrdinaryWord(Word word, Int32 i, Int32 e) {
    if (lineStart_) {
      // A new line: what was gathered before is dropped.
      scan::WordRect(word, &union_);
      title_[0] = '\0';
      AddToTitle(word);
      scan::UpdateStyleRecord(finder_, word, &entryStyle_);
      TestNewLine(i, e);
      lineStart_ = newLine_ && break_;
      return;
    }
    AddToTitle(word);
    scan::GrowByWord(&union_, word);
    TestNewLine(i, e);
    lineStart_ = newLine_ && break_;
  }

  // The word joins the title with its own text, as the page shows it: the
  // parser's text has lost the leader characters that open the word, which
  // in a title are opening quotes, the dash of an option (-v) and the like.
  void AddToTitle(Word word) {
    PDModel::GetWordText(word, wordText_, scan::kWordTextSize - 1);
    AddTitleWord(title_, wordText_);
  }

  void TestNewLine(Int32 i, Int32 e) {
    newLine_ = scan::IsNextWordOnNewLine(finder_, union_, i, e, length_, &break_);
    if (newLine_ && !break_) break_ = scan::NextWordStyleChanged(finder_, i, e, entryStyle_) ? 1 : 0;
  }

  void AfterEntry() {
    isNumber_ = false;
    newLine_ = false;
    break_ = 0;
    lineDone_ = false;
    lineStart_ = true;
    value_ = 0;
    title_[0] = '\0';
  }

  FixedRect union_ = kUnionSeed;
  StyleRecord entryStyle_{};
  char lookAheadText_[scan::kWordTextSize] = {};
  Int32 value_ = 0;
  Int32 nextValue_ = 0;
  Int32 length_ = 0;
  bool isNumber_ = false;
  bool newLine_ = false;
  bool lineDone_ = false;
  bool lineStart_ = true;
  Bool16 break_ = 0;
};

}  // namespace

void ScanBookmarksStartOfLine(ViewDoc viewDocument, WordFinder finder, TextSelection selection,
                              const StyleTable& styles) {
  StartOfLineScan(viewDocument, finder, selection, styles).Run();
}

void ScanBookmarksEndOfLine(ViewDoc viewDocument, WordFinder finder, TextSelection selection,
                            const StyleTable& styles) {
  EndOfLineScan(viewDocument, finder, selection, styles).Run();
}

}  // namespace ombra::tabsmith
