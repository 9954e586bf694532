// threadly32 and tabsmith32 on the contents pages of Debian's manuals, as a
// user runs them: the contents of one page selected whole, the offset of the
// manual's first printed page set, the command run once. What they make is
// held against the manual's own outline, which lists the same sections in
// the same order: contents line k is the manual's outline entry first + k.
//
// libidn2 and mpfr are texinfo manuals, whose section numbers stand apart
// from their titles; valgrind's is a DocBook manual whose contents run over
// four pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/viewer_test.h"
#include "tests/text_scans/scan_session.h"

namespace ombra::test {
namespace {

// One outline entry as `dump outline` prints it.
struct Entry {
  int depth;
  std::string title;
  int page;
};

// One run of a command: the contents lines of a page, and the manual's own
// outline entries they list.
struct ContentsPage {
  int page;
  std::string rect;  // select-text's LEFT TOP RIGHT BOTTOM
  int first;         // the manual's outline entry of the first line
  int lines;
};

struct Manual {
  const char* name;
  std::string path;
  int offset;  // the page before printed page 1
  std::vector<ContentsPage> pages;
  // Titles and nesting are checked too (else only one entry and one link
  // per line, each to its line's page).
  bool titles;
  // The contents list the manual's outline entries down to this depth
  // (0: all of them); `first` counts the entries listed.
  int listedDepth = 0;
};

std::vector<Manual> Manuals() {
  return {
      {"libidn2", OMBRA_LIBIDN2_MANUAL, 3, {{3, "60 667 560 140", 0, 28}}, true},
      {"mpfr", OMBRA_MPFR_MANUAL, 4, {{3, "40 712 560 60", 0, 39}, {4, "40 770 560 460", 39, 13}}, true},
      {"valgrind", OMBRA_VALGRIND_MANUAL, 12,
       {{9, "60 692 560 47", 11, 51}, {10, "60 722 560 47", 62, 54}, {11, "60 722 560 47", 116, 54},
        {12, "60 722 560 47", 170, 51}},
       false, 4},
  };
}

std::vector<Entry> OutlineEntries(const std::string& out) {
  std::vector<Entry> entries;
  static const std::regex kEntry(R"re(^( +)"(.*)" -> page (\d+))re");
  for (const std::string& line : OutputBlock(out, "outline:")) {
    std::smatch m;
    if (std::regex_search(line, m, kEntry)) {
      entries.push_back({static_cast<int>(m[1].length()) / 2, m[2], std::stoi(m[3])});
    }
  }
  return entries;
}

// A title as the page shows it and as the outline spells it alike: TeX's
// outline writes `make' where the page shows ‘make’, DocBook's a no-break
// space after the section number.
std::string Plain(std::string text) {
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"\u2018", "`"}, {"\u2019", "'"},
                                 {"\u00a0", " "}}) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
      text.replace(at, from.size(), to);
    }
  }
  return text;
}

// The part of an outline title that the entry's title ends with: a chapter
// number that opens the line ("1 Introduction") reads as a page number, and
// the end-of-line scan drops a number that opens a line.
std::string ExpectedEnd(const std::string& ownTitle) {
  static const std::regex kChapter(R"re(^\d+ (.*)$)re");
  std::smatch m;
  const std::string plain = Plain(ownTitle);
  return std::regex_match(plain, m, kChapter) ? std::string(m[1]) : plain;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct Link {
  double top, bottom;
  int page;
};

// The links `dump annotations` lists on `page`, in their order.
std::vector<Link> PageLinks(const std::string& out, int page) {
  std::vector<Link> links;
  static const std::regex kLink(R"re(^\s+\d+ Link rect=[-\d.]+,([-\d.]+),[-\d.]+,([-\d.]+) .*-> page (\d+)$)re");
  const std::string head = "page " + std::to_string(page) + ":";
  for (const std::string& line : OutputBlock(out, head)) {
    if (line.rfind("page ", 0) == 0 && line.rfind(head, 0) != 0) break;
    std::smatch m;
    if (std::regex_search(line, m, kLink)) links.push_back({std::stod(m[1]), std::stod(m[2]), std::stoi(m[3])});
  }
  return links;
}

// The words of the line through the link's vertical middle, joined by
// blanks, from `dump words`.
std::string LineOfLink(const std::string& out, int page, const Link& link) {
  static const std::regex kWord(R"re(^\s+\d+ "(.*)" \[[-\d.]+ ([-\d.]+) [-\d.]+ ([-\d.]+)\])re");
  const double middle = (link.top + link.bottom) / 2;
  std::string line;
  for (const std::string& text : OutputBlock(out, "words of page " + std::to_string(page) + ":")) {
    std::smatch m;
    if (!std::regex_search(text, m, kWord)) continue;
    if (std::stod(m[2]) <= middle && middle <= std::stod(m[3])) line += (line.empty() ? "" : " ") + std::string(m[1]);
  }
  return Plain(line);
}

class ManualContentsTest : public ViewerTest {
 protected:
  // A session on the manual in a fresh viewer, with `plugIn` loaded on
  // `settings` (none when empty).
  SessionRun Run(const Manual& manual, const std::string& plugIn, const std::string& settings,
                 const std::string& script) {
    TearDown();
    SetUp();
    WriteSettingsFile(settings);
    if (!plugIn.empty()) {
      EXPECT_EQ(LoadPlugIn(plugIn).status, viewer::PlugInStatus::kLoaded);
    }
    return RunSession("open \"" + manual.path + "\"\n" + script);
  }

  // The manual's own outline: all its entries, and those its contents list.
  struct OwnOutline {
    std::size_t count;
    std::vector<Entry> listed;
  };
  OwnOutline ReadOwnOutline(const Manual& manual) {
    const SessionRun run = Run(manual, "", "", "dump outline\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<Entry> all = OutlineEntries(run.out);
    OwnOutline own{all.size(), {}};
    for (const Entry& e : all) {
      if (manual.listedDepth == 0 || e.depth <= manual.listedDepth) own.listed.push_back(e);
    }
    return own;
  }

  // tabsmith32 on each contents page: right when the entry of line k leads
  // to the page of the manual's entry, its title ends with that entry's and
  // (with titles) it nests as the manual's entries nest within the run.
  int RightEntries(const Manual& manual, const OwnOutline& outline, std::ostringstream& wrong) {
    const std::vector<Entry>& own = outline.listed;
    int right = 0;
    for (const ContentsPage& c : manual.pages) {
      const SessionRun run = Run(manual, "tabsmith32", "[Tabsmith 1.2]\noffset=" + std::to_string(manual.offset) + "\n",
                                 "select-text " + std::to_string(c.page) + " " + c.rect +
                                     "\nmenu Extensions/Ombra/Tabsmith\ndump outline\n");
      EXPECT_EQ(run.status, 0) << run.err;
      const std::vector<Entry> all = OutlineEntries(run.out);
      const std::vector<Entry> made(all.begin() + static_cast<long>(std::min(outline.count, all.size())), all.end());
      if (static_cast<int>(made.size()) != c.lines) {
        wrong << "page " << c.page << ": " << made.size() << " entries for " << c.lines << " lines\n";
      }
      for (int k = 0; k < c.lines && k < static_cast<int>(made.size()); ++k) {
        const Entry& want = own[static_cast<std::size_t>(c.first + k)];
        const Entry& got = made[static_cast<std::size_t>(k)];
        bool ok = got.page == want.page;
        if (manual.titles) {
          const int wantStep = want.depth - own[static_cast<std::size_t>(c.first)].depth;
          ok = ok && EndsWith(Plain(got.title), ExpectedEnd(want.title)) && got.depth - made[0].depth == wantStep;
        }
        right += ok ? 1 : 0;
        if (!ok) {
          wrong << "page " << c.page << " line " << k << ": \"" << got.title << "\" -> page " << got.page
                << " at depth " << got.depth << "; the manual's \"" << want.title << "\" -> page " << want.page
                << " at depth " << want.depth << "\n";
        }
      }
    }
    return right;
  }

  // threadly32 on each contents page: right when link k leads to the page
  // of the manual's entry and lies on the line that holds its title.
  int RightLinks(const Manual& manual, const OwnOutline& outline, std::ostringstream& wrong) {
    const std::vector<Entry>& own = outline.listed;
    int right = 0;
    for (const ContentsPage& c : manual.pages) {
      const std::string page = std::to_string(c.page);
      const SessionRun run = Run(manual, "threadly32", "[Threadly 1.2]\noffset=" + std::to_string(manual.offset) + "\n",
                                 "dump annotations\nselect-text " + page + " " + c.rect +
                                     "\nmenu Extensions/Ombra/Threadly\ndump annotations\ndump words " + page + "\n");
      EXPECT_EQ(run.status, 0) << run.err;
      const std::size_t menu = run.out.find("> menu");
      if (menu == std::string::npos) {
        wrong << "page " << c.page << ": the command did not run\n" << run.out;
        continue;
      }
      const std::vector<Link> before = PageLinks(run.out.substr(0, menu), c.page);
      const std::vector<Link> all = PageLinks(run.out.substr(menu), c.page);
      const std::vector<Link> made(all.begin() + static_cast<long>(std::min(before.size(), all.size())), all.end());
      if (static_cast<int>(made.size()) != c.lines) {
        wrong << "page " << c.page << ": " << made.size() << " links for " << c.lines << " lines\n";
      }
      for (int k = 0; k < c.lines && k < static_cast<int>(made.size()); ++k) {
        const Entry& want = own[static_cast<std::size_t>(c.first + k)];
        const Link& got = made[static_cast<std::size_t>(k)];
        const std::string line = LineOfLink(run.out.substr(menu), c.page, got);
        const bool ok = got.page == want.page && line.find(ExpectedEnd(want.title)) != std::string::npos;
        right += ok ? 1 : 0;
        if (!ok) {
          wrong << "page " << c.page << " link " << k << " -> page " << got.page << " on \"" << line
                << "\"; the manual's \"" << want.title << "\" -> page " << want.page << "\n";
        }
      }
    }
    return right;
  }
};

TEST_F(ManualContentsTest, OneEntryAndOneLinkPerContentsLine) {
  for (const Manual& manual : Manuals()) {
    SCOPED_TRACE(manual.name);
    ASSERT_TRUE(std::filesystem::exists(manual.path)) << "no " << manual.name << " manual at " << manual.path;
    const OwnOutline own = ReadOwnOutline(manual);
    int lines = 0;
    for (const ContentsPage& c : manual.pages) {
      lines += c.lines;
      ASSERT_LE(static_cast<std::size_t>(c.first + c.lines), own.listed.size()) << "the manual's own outline";
    }
    std::ostringstream wrongEntries, wrongLinks;
    const int entries = RightEntries(manual, own, wrongEntries);
    const int links = RightLinks(manual, own, wrongLinks);
    std::cout << manual.name << ": entries " << entries << "/" << lines << ", links " << links << "/" << lines
              << "\n";
    EXPECT_EQ(entries, lines) << wrongEntries.str();
    EXPECT_EQ(links, lines) << wrongLinks.str();
  }
}

}  // namespace
}  // namespace ombra::test
