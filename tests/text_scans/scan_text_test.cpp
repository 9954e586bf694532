// The text helpers of the scans that need no page: leaders, first tokens,
// the union seed, bounded titles, the link colour list and link borders.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "outline_entries/outline_title.h"
#include "page_number_links/link_color_choice.h"
#include "page_number_links/link_writer.h"
#include "page_number_links/scan/page_numbers.h"
#include "page_number_links/scan/word_geometry.h"

namespace ombra {
namespace {

// Converts points to 16.16 Fixed, truncating: F(72) = 72 · 65536 = 4718592.
constexpr Fixed F(double v) { return static_cast<Fixed>(v * 65536); }

// StripLeaders answers whether the text held only leaders and then leaves it whole. Otherwise it
// moves the rest to the front, except a rest of 255 characters, which stays where it was, while
// 254 moves. The zero-filled buffer of 300 keeps every copied case terminated.
TEST(StripLeaders, RemovesWhatOpensTheText) {
  struct Case {
    const char* name;
    std::string text;
    bool onlyLeaders;
    std::string after;
  } cases[] = {
      {"dots before a number", "....12", false, "12"},
      {"a minus sign is a leader", "-12", false, "12"},
      {"blanks, commas, plus and quotes", " ,+'\"x", false, "x"},
      {"a byte above 127", "\xB7" "7", false, "7"},
      {"kept characters stay", "(12)", false, "(12)"},
      {"nothing to strip", "Intro", false, "Intro"},
      {"leaders only stay whole", ".......", true, "......."},
      {"empty", "", true, ""},
      {"a rest of 255 stays where it was", "." + std::string(255, 'x'), false, "." + std::string(255, 'x')},
      {"a rest of 254 moves", "." + std::string(254, 'x'), false, std::string(254, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    char buffer[300] = {};
    std::memcpy(buffer, c.text.data(), c.text.size());
    EXPECT_EQ(scan::StripLeaders(buffer), c.onlyLeaders);
    EXPECT_EQ(std::string(buffer), c.after);
  }
}

// Empty text counts as leaders, and so do blanks and a dash between dots.
TEST(IsLeaderText, OnlyLeadersOrNothing) {
  EXPECT_TRUE(scan::IsLeaderText("......."));
  EXPECT_TRUE(scan::IsLeaderText(". . -"));
  EXPECT_TRUE(scan::IsLeaderText(""));
  EXPECT_FALSE(scan::IsLeaderText("..a.."));
  EXPECT_FALSE(scan::IsLeaderText("12"));
}

// Leading delimiters are skipped and the text is cut at the next one, so ",;(12)" becomes "12".
// Text that is only delimiters, or empty, stays as given.
TEST(TrimToFirstToken, KeepsTheFirstRunOfNonDelimiters) {
  struct Case {
    const char* name;
    const char* text;
    const char* after;
  } cases[] = {
      {"trailing comma", "12,", "12"},
      {"thousands comma", "1,234", "1"},
      {"a dash is no delimiter", "12-14", "12-14"},
      {"leading delimiters skipped", ",;(12)", "12"},
      {"carriage return", "7\r8", "7"},
      {"backslash and bar", "\\|5|6", "5"},
      {"nothing but delimiters stays", ",.;", ",.;"},
      {"empty stays", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    char buffer[256] = {};
    std::strcpy(buffer, c.text);
    scan::TrimToFirstToken(buffer);
    EXPECT_STREQ(buffer, c.after);
  }
}

// Starting from kUnionSeed, the first rectangle is taken as it is, but put upright: swapped sides
// 140 and 72 come out as left 72, right 140. A later union takes the smaller left and bottom and
// the larger top and right, giving 72, 700, 200, 676.
TEST(UnionRect, TheSeedGivesWayToTheFirstRectangle) {
  struct Case {
    const char* name;
    FixedRect add;
    FixedRect expected;
  } cases[] = {
      {"upright", {F(72), F(700), F(140), F(690)}, {F(72), F(700), F(140), F(690)}},
      {"left and right swapped", {F(140), F(700), F(72), F(690)}, {F(72), F(700), F(140), F(690)}},
      {"top and bottom swapped", {F(72), F(690), F(140), F(700)}, {F(72), F(700), F(140), F(690)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixedRect u = scan::kUnionSeed;
    scan::UnionRect(&u, c.add);
    EXPECT_EQ(u.left, c.expected.left);
    EXPECT_EQ(u.top, c.expected.top);
    EXPECT_EQ(u.right, c.expected.right);
    EXPECT_EQ(u.bottom, c.expected.bottom);
  }
  FixedRect u{F(72), F(700), F(140), F(690)};
  scan::UnionRect(&u, FixedRect{F(90), F(688), F(200), F(676)});
  EXPECT_EQ(u.left, F(72));
  EXPECT_EQ(u.top, F(700));
  EXPECT_EQ(u.right, F(200));
  EXPECT_EQ(u.bottom, F(676));
}

// "abc" plus 252 characters is 255, which fits kTitleSize with its terminator. Both a further "y"
// and a text of 253 would make 256, so each is left out whole.
TEST(OutlineTitle, AppendStaysWithin255Characters) {
  char title[tabsmith::kTitleSize] = "abc";
  tabsmith::AppendBounded(title, std::string(252, 'x').c_str());
  EXPECT_EQ(std::strlen(title), 255u);
  tabsmith::AppendBounded(title, "y");
  EXPECT_EQ(std::strlen(title), 255u) << "one more character is left out";

  char other[tabsmith::kTitleSize] = "abc";
  tabsmith::AppendBounded(other, std::string(253, 'x').c_str());
  EXPECT_STREQ(other, "abc") << "a text that does not fit is left out whole";
}

// A leader word adds nothing but takes every full stop ending the title: "Lookup.." becomes
// "Lookup". For 250 'a's, the blank makes 251; "abcdefghij" would reach 261 and is left out, while
// "abcd" reaches exactly 255 and fits.
TEST(OutlineTitle, WordsJoinWithBlanksAndLeadersAddNothing) {
  struct Case {
    const char* name;
    std::string title;
    std::string word;
    std::string after;
  } cases[] = {
      {"first word", "", "Intro", "Intro"},
      {"next word", "Getting", "started", "Getting started"},
      {"dot leader word", "Intro", ".......", "Intro"},
      {"spaced dot", "1. Introduction", ".", "1. Introduction"},
      {"a leader takes the full stops that end the title", "4.3 Lookup.", ". . .", "4.3 Lookup"},
      {"and every one of them", "Lookup..", ".", "Lookup"},
      {"a leader after a title's only word", "1.", ".", "1"},
      {"leader word first", "", ". .", ""},
      {"too long: the blank joins, the word not", std::string(250, 'a'), "abcdefghij",
       std::string(250, 'a') + " "},
      {"a short word still fits", std::string(250, 'a'), "abcd", std::string(250, 'a') + " abcd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    char title[tabsmith::kTitleSize] = {};
    std::strcpy(title, c.title.c_str());
    tabsmith::AddTitleWord(title, c.word.c_str());
    EXPECT_EQ(std::string(title), c.after);
  }
}

// Indices 0–7 pick fixed colours and ignore the bytes (9 here). Index 8 turns each byte into Fixed
// as byte · 256: 255 gives 65280 and 128 gives 32768. Indices 9 and −1 give red.
TEST(LinkColorChoice, TheLinkPlugInsOwnOrder) {
  struct Case {
    const char* name;
    Int32 index;
    std::uint8_t r8, g8, b8;
    Fixed red, green, blue;
  } cases[] = {
      {"Black", 0, 9, 9, 9, 0, 0, 0},
      {"Blue", 1, 9, 9, 9, 0, 0, 65536},
      {"Green", 2, 9, 9, 9, 0, 65536, 0},
      {"Cyan", 3, 9, 9, 9, 0, 65536, 65536},
      {"Red", 4, 9, 9, 9, 65536, 0, 0},
      {"Magenta", 5, 9, 9, 9, 65536, 0, 65536},
      {"Yellow", 6, 9, 9, 9, 65536, 65536, 0},
      {"White", 7, 9, 9, 9, 65536, 65536, 65536},
      {"Custom", 8, 255, 128, 0, 65280, 32768, 0},
      {"beyond the list", 9, 9, 9, 9, 65536, 0, 0},
      {"negative", -1, 9, 9, 9, 65536, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    threadly::PageLinkSettings s{};
    threadly::ApplyLinkColorChoice(s, c.index, c.r8, c.g8, c.b8);
    EXPECT_EQ(s.red, c.red);
    EXPECT_EQ(s.green, c.green);
    EXPECT_EQ(s.blue, c.blue);
  }
  threadly::PageLinkSettings s{};
  s.red = 65280;
  s.green = 32768;
  s.blue = 0;
  // The high byte of each Fixed is packed with red lowest: 65280 gives 0xFF, 32768 gives 0x80 and
  // 0 gives 0x00, which makes 0x0080FF.
  EXPECT_EQ(threadly::StoredCustomColor(s), 0x0080FFu) << "red in the low byte";
}

// An invisible border has width 0 but leaves the settings' width as it was. Style 1 gets one dash
// of 3 points whether or not the border shows. A visible width of 0 becomes 1, and that 1 is also
// written back to the settings. Style 7 is drawn solid, with no dash.
TEST(LinkBorder, VisibilityWidthAndStyle) {
  struct Case {
    const char* name;
    Int32 visible, width, style;
    Int32 borderWidth, dashCount;
    Fixed firstDash;
    Int32 widthAfter;
  } cases[] = {
      {"invisible, solid", 0, 3, 0, 0, 0, 0, 3},
      {"invisible, dotted", 0, 0, 1, 0, 1, 3 * 65536, 0},
      {"visible, thick, dotted", 1, 3, 1, 3, 1, 3 * 65536, 3},
      {"visible, width 0 becomes 1", 1, 0, 0, 1, 0, 0, 1},
      {"visible, medium, style 7 is solid", 1, 2, 7, 2, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    threadly::PageLinkSettings s{};
    s.visible = c.visible;
    s.width = c.width;
    s.style = c.style;
    const BorderRecord b = threadly::LinkBorder(s);
    EXPECT_EQ(b.hCornerRadius, 0);
    EXPECT_EQ(b.vCornerRadius, 0);
    EXPECT_EQ(b.width, c.borderWidth);
    EXPECT_EQ(b.dashCount, c.dashCount);
    EXPECT_EQ(b.dash[0], c.firstDash);
    EXPECT_EQ(s.width, c.widthAfter);
  }
}

}  // namespace
}  // namespace ombra
