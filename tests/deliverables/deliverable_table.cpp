/*
 * Builds the expectations for each plug-in of the build that the parameterised deliverable tests
 * run through: one DeliverableCase per plug-in, eleven in all, in alphabetical order of api. Each
 * entry gives the plug-in's settings section and keys three ways: defaults when no file is given,
 * custom as a settings file gives them, and customWritten as the plug-in must write them back. It
 * also gives the control ids of its dialogs, its bitmap resources and its help text.
 * DeliverableCases builds the list once and keeps it. The printer and the name function label each
 * parameter by its api.
 */
#include "tests/deliverables/deliverable_table.h"

namespace ombra::test {

namespace {

// The quote characters are part of the string, so the Hearthset and Hearthway sentences must
// contain Home Page in double quotes to match.
const std::string kHomePage = "\"Home Page\"";

// Designated initializers must follow the field order of DeliverableCase, and every field an entry
// leaves out takes its default member value. That is how otherSmallFontIds and ownButtonGroup are
// set only where they are named. In every entry, button is 1 in defaults exactly when
// buttonByDefault is true, and a custom button of 2 is written back as 1.
std::vector<DeliverableCase> MakeCases() {
  std::vector<DeliverableCase> cases;

  // Citelet is the only entry whose default and custom version are not 12 and 7. Its custom file
  // spells the key choice, and the written file spells it Choice, as the default does.
  cases.push_back({
      .api = "citelet32", .product = "Citelet", .word = "citelet", .section = "Citelet 1.2",
      .hostCheck = HostCheck::kNone, .order = "MAPB",
      .helpText = "Creates footnotes from selected text", .buttonByDefault = false,
      .defaults = {{"version", "0"}, {"state", "0"}, {"button", "0"}, {"Choice", "0"}},
      .custom = {{"version", "5"}, {"state", "1"}, {"button", "2"}, {"choice", "2"}},
      .customWritten = {{"version", "5"}, {"state", "1"}, {"button", "1"}, {"Choice", "2"}},
      .prefsCheckId = 1013, .aboutContactId = 1006, .aboutDescriptionId = 1007,
      .sentence = "Citelet allows you to copy selected text to the clipboard in footnote form.",
      .menuBitmapId = 104, .menuBitmapSize = 19, .menuBitmapBits = 4,
      .buttonBitmapId = 104, .buttonBitmapSize = 19, .toolCursor = false,
  });
  // Six keys. The written file repeats the custom values except button, so the three Level1, ASCII
  // and ShrinkToFit values survive a round trip unchanged.
  cases.push_back({
      .api = "clipress32", .product = "Clipress", .word = "clipro", .section = "Clipress 1.2",
      .hostCheck = HostCheck::kCanEdit, .order = "TMBAP", .helpText = "Prints selected area",
      .buttonByDefault = true,
      .defaults = {{"version", "12"}, {"state", "0"}, {"button", "1"}, {"Level1Choice", "1"},
                   {"ASCIIChoice", "0"}, {"ShrinkToFitChecked", "0"}},
      .custom = {{"version", "7"}, {"state", "3"}, {"button", "2"}, {"Level1Choice", "0"},
                 {"ASCIIChoice", "1"}, {"ShrinkToFitChecked", "1"}},
      .customWritten = {{"version", "7"}, {"state", "3"}, {"button", "1"}, {"Level1Choice", "0"},
                        {"ASCIIChoice", "1"}, {"ShrinkToFitChecked", "1"}},
      .prefsCheckId = 1013, .aboutContactId = 1008, .aboutDescriptionId = 1009,
      .sentence =
          "Clipress allows you to select a rectangular region on a page and print it.",
      .menuBitmapId = 104, .menuBitmapSize = 24, .menuBitmapBits = 1,
      .buttonBitmapId = 101, .buttonBitmapSize = 20, .toolCursor = false,
  });
  // The negative state -5 must come back as given. The sentence keeps its embedded newlines, which
  // the About text is expected to reproduce verbatim. prefsCheckId and aboutContactId share 1006,
  // each id being looked up in its own dialog.
  cases.push_back({
      .api = "foldnook32", .product = "Foldnook", .word = "foldnook", .section = "Foldnook 1.2",
      .hostCheck = HostCheck::kProduct, .order = "TMABP", .helpText = "Marks a page for reference",
      .buttonByDefault = true,
      .defaults = {{"version", "12"}, {"state", "1"}, {"button", "1"}, {"information", "User 1"}},
      .custom = {{"version", "7"}, {"state", "-5"}, {"button", "2"}, {"information", "Jo Reader"}},
      .customWritten = {{"version", "7"}, {"state", "-5"}, {"button", "1"},
                        {"information", "Jo Reader"}},
      .prefsCheckId = 1006, .aboutContactId = 1006, .aboutDescriptionId = 1005,
      .sentence = "Foldnook lets you fold the \nupper right corner of a page \nso you can refer "
                  "to it in the Glintlist.",
      .menuBitmapId = 105, .menuBitmapSize = 19, .menuBitmapBits = 1,
      .buttonBitmapId = 101, .buttonBitmapSize = 20, .toolCursor = true,
  });
  // This is the largest entry, with 23 keys and date fields defaulting to "*". Three keys change
  // on the way back: button goes from 2 to 1, millisecond from 5 to 0 and gmtOffset from 60 to 0.
  // The others are written as given.
  cases.push_back({
      .api = "glintlist32", .product = "Glintlist", .word = "glintroll",
      .section = "Glintlist 1.2", .hostCheck = HostCheck::kProductAndViewerVersion,
      .order = "MAPB", .helpText = "Shows annotation information", .buttonByDefault = false,
      .defaults = {{"version", "12"}, {"state", "0"}, {"button", "0"}, {"choice", "101"},
                   {"top", "100"}, {"left", "100"}, {"bottom", "304"}, {"right", "582"},
                   {"typeChoice", "-1"}, {"onPageChoice", "8"}, {"informationChoice", "8"},
                   {"createdChoice", "7"}, {"frompage", "-1"}, {"topage", "-1"},
                   {"year", "*"}, {"month", "*"}, {"day", "*"}, {"hour", "*"},
                   {"minute", "*"}, {"second", "*"}, {"millisecond", "0"},
                   {"dayOfWeek", "*"}, {"gmtOffset", "0"}},
      .custom = {{"version", "7"}, {"state", "1"}, {"button", "2"}, {"choice", "11"},
                 {"top", "50"}, {"left", "60"}, {"bottom", "250"}, {"right", "500"},
                 {"typeChoice", "4"}, {"onPageChoice", "3"}, {"informationChoice", "5"},
                 {"createdChoice", "4"}, {"frompage", "2"}, {"topage", "9"}, {"year", "97"},
                 {"month", "9"}, {"day", "15"}, {"hour", "14"}, {"minute", "30"},
                 {"second", "5"}, {"millisecond", "5"}, {"dayOfWeek", "2"},
                 {"gmtOffset", "60"}},
      .customWritten = {{"version", "7"}, {"state", "1"}, {"button", "1"}, {"choice", "11"},
                        {"top", "50"}, {"left", "60"}, {"bottom", "250"}, {"right", "500"},
                        {"typeChoice", "4"}, {"onPageChoice", "3"},
                        {"informationChoice", "5"}, {"createdChoice", "4"},
                        {"frompage", "2"}, {"topage", "9"}, {"year", "97"}, {"month", "9"},
                        {"day", "15"}, {"hour", "14"}, {"minute", "30"}, {"second", "5"},
                        {"millisecond", "0"}, {"dayOfWeek", "2"}, {"gmtOffset", "0"}},
      .prefsCheckId = 1018, .aboutContactId = 1019, .aboutDescriptionId = 1020,
      .sentence = "Glintlist is a floating list of annotations in a document.",
      .menuBitmapId = 113, .menuBitmapSize = 20, .menuBitmapBits = 4,
      .buttonBitmapId = 113, .buttonBitmapSize = 20, .toolCursor = false,
  });
  // Only three keys. With Hearthway, it is one of two entries naming otherSmallFontIds, here ids 1
  // and 1002.
  cases.push_back({
      .api = "hearthset32", .product = "Hearthset", .word = "hearthset",
      .section = "Hearthset 1.2", .hostCheck = HostCheck::kProduct, .order = "MABP",
      .helpText = "Marks a file as a Home Page", .buttonByDefault = true,
      .defaults = {{"version", "12"}, {"state", "1"}, {"button", "1"}},
      .custom = {{"version", "7"}, {"state", "0"}, {"button", "2"}},
      .customWritten = {{"version", "7"}, {"state", "0"}, {"button", "1"}},
      .prefsCheckId = 1013, .aboutContactId = 1006, .aboutDescriptionId = 1007,
      .otherSmallFontIds = {1, 1002},
      .sentence = "Hearthset marks or unmarks a " + kHomePage + " document.",
      .menuBitmapId = 105, .menuBitmapSize = 24, .menuBitmapBits = 1,
      .buttonBitmapId = 101, .buttonBitmapSize = 20, .toolCursor = false,
  });
  // Hearthway is the only entry with ownButtonGroup set. Its custom file carries homepath, a key
  // absent from its defaults.
  cases.push_back({
      .api = "hearthway32", .product = "Hearthway", .word = "hearthway",
      .section = "Hearthway 1.2", .hostCheck = HostCheck::kNone, .order = "MABP",
      .helpText = "Returns to last Home Page encountered", .buttonByDefault = true,
      .ownButtonGroup = true,
      .defaults = {{"version", "12"}, {"state", "1"}, {"button", "1"}},
      .custom = {{"version", "7"}, {"state", "0"}, {"button", "2"},
                 {"homepath", "/old/home.pdf"}},
      // Nothing is remembered: the old path stays as the file had it.
      .customWritten = {{"version", "7"}, {"state", "0"}, {"button", "1"},
                        {"homepath", "/old/home.pdf"}},
      .prefsCheckId = 1013, .aboutContactId = 1005, .aboutDescriptionId = 1006,
      .otherSmallFontIds = {1, 1002},
      .sentence = "Hearthway tracks " + kHomePage +
                  " documents and lets you return to the last " + kHomePage +
                  " document encountered by pressing the Hearthway button on the toolbar or "
                  "by activating its menu entry.",
      .menuBitmapId = 105, .menuBitmapSize = 24, .menuBitmapBits = 1,
      .buttonBitmapId = 101, .buttonBitmapSize = 20, .toolCursor = false,
  });
  // The preferences checkbox is 1002 here, unlike the 1013 most entries use. A custom state of 4
  // is kept as given.
  cases.push_back({
      .api = "lassora32", .product = "Lassora", .word = "lassora", .section = "Lassora 1.2",
      .hostCheck = HostCheck::kNone, .order = "TMBAP",
      .helpText = "Selects text within a rectangle", .buttonByDefault = true,
      .defaults = {{"version", "12"}, {"state", "0"}, {"button", "1"}},
      .custom = {{"version", "7"}, {"state", "4"}, {"button", "2"}},
      .customWritten = {{"version", "7"}, {"state", "4"}, {"button", "1"}},
      .prefsCheckId = 1002, .aboutContactId = 1003, .aboutDescriptionId = 1004,
      .sentence = "Lassora is a selection tool that allows you to add to or subtract from a "
                  "text selection.",
      .menuBitmapId = 110, .menuBitmapSize = 24, .menuBitmapBits = 1,
      .buttonBitmapId = 101, .buttonBitmapSize = 20, .toolCursor = true,
  });
  // The colour values run past 255 (65280, 32768, 256). Like the pen width and information string,
  // they must be written back unchanged.
  cases.push_back({
      .api = "scribbet32", .product = "Scribbet", .word = "scribbet", .section = "Scribbet 1.2",
      .hostCheck = HostCheck::kProduct, .order = "TMBAP", .helpText = "Adds non-printing marks",
      .buttonByDefault = true,
      .defaults = {{"version", "12"}, {"state", "0"}, {"button", "1"}, {"choice", "0"},
                   {"penwidth", "3"}, {"red", "0"}, {"green", "0"}, {"blue", "0"},
                   {"information", "User 1"}},
      .custom = {{"version", "7"}, {"state", "0"}, {"button", "2"}, {"choice", "8"},
                 {"penwidth", "12"}, {"red", "65280"}, {"green", "32768"}, {"blue", "256"},
                 {"information", "Jo Reader"}},
      .customWritten = {{"version", "7"}, {"state", "0"}, {"button", "1"}, {"choice", "8"},
                        {"penwidth", "12"}, {"red", "65280"}, {"green", "32768"},
                        {"blue", "256"}, {"information", "Jo Reader"}},
      .prefsCheckId = 1013, .aboutContactId = 1015, .aboutDescriptionId = 1006,
      .sentence = "Scribbet allows you to draw on a document with electronic ink.",
      .menuBitmapId = 107, .menuBitmapSize = 24, .menuBitmapBits = 1,
      .buttonBitmapId = 101, .buttonBitmapSize = 20, .toolCursor = true,
  });
  // A negative offset (-3) and a red of 65536 must both survive a round trip. Only button differs
  // between custom and customWritten.
  cases.push_back({
      .api = "tabsmith32", .product = "Tabsmith", .word = "tabsmith", .section = "Tabsmith 1.2",
      .hostCheck = HostCheck::kProduct, .order = "MBAP",
      .helpText = "Makes bookmarks from selected text", .buttonByDefault = true,
      .defaults = {{"version", "12"}, {"state", "1"}, {"button", "1"}, {"start", "1"},
                   {"offset", "0"}, {"destType", "0"}, {"fitType", "0"}, {"visible", "0"},
                   {"color", "0"}, {"width", "0"}, {"style", "0"}, {"red", "0"},
                   {"green", "0"}, {"blue", "0"}},
      .custom = {{"version", "7"}, {"state", "2"}, {"button", "2"}, {"start", "0"},
                 {"offset", "-3"}, {"destType", "1"}, {"fitType", "5"}, {"visible", "1"},
                 {"color", "4"}, {"width", "3"}, {"style", "1"}, {"red", "65536"},
                 {"green", "100"}, {"blue", "200"}},
      .customWritten = {{"version", "7"}, {"state", "2"}, {"button", "1"}, {"start", "0"},
                        {"offset", "-3"}, {"destType", "1"}, {"fitType", "5"},
                        {"visible", "1"}, {"color", "4"}, {"width", "3"}, {"style", "1"},
                        {"red", "65536"}, {"green", "100"}, {"blue", "200"}},
      .prefsCheckId = 1012, .aboutContactId = 1013, .aboutDescriptionId = 1014,
      .sentence = "Tabsmith automates the production of bookmarks.",
      .menuBitmapId = 106, .menuBitmapSize = 24, .menuBitmapBits = 1,
      .buttonBitmapId = 101, .buttonBitmapSize = 20, .toolCursor = false,
  });
  // These are the same keys as Tabsmith plus highlight, fifteen in all. prefsCheckId and
  // aboutContactId are both 1013.
  cases.push_back({
      .api = "threadly32", .product = "Threadly", .word = "threadly", .section = "Threadly 1.2",
      .hostCheck = HostCheck::kProduct, .order = "MBAP",
      .helpText = "Makes links from selected text", .buttonByDefault = true,
      .defaults = {{"version", "12"}, {"state", "1"}, {"button", "1"}, {"start", "1"},
                   {"offset", "0"}, {"destType", "0"}, {"fitType", "0"}, {"visible", "0"},
                   {"highlight", "0"}, {"color", "0"}, {"width", "0"}, {"style", "0"},
                   {"red", "0"}, {"green", "0"}, {"blue", "0"}},
      .custom = {{"version", "7"}, {"state", "2"}, {"button", "2"}, {"start", "2"},
                 {"offset", "4"}, {"destType", "1"}, {"fitType", "6"}, {"visible", "1"},
                 {"highlight", "2"}, {"color", "8"}, {"width", "3"}, {"style", "1"},
                 {"red", "65280"}, {"green", "32768"}, {"blue", "0"}},
      .customWritten = {{"version", "7"}, {"state", "2"}, {"button", "1"}, {"start", "2"},
                        {"offset", "4"}, {"destType", "1"}, {"fitType", "6"},
                        {"visible", "1"}, {"highlight", "2"}, {"color", "8"}, {"width", "3"},
                        {"style", "1"}, {"red", "65280"}, {"green", "32768"}, {"blue", "0"}},
      .prefsCheckId = 1013, .aboutContactId = 1013, .aboutDescriptionId = 1014,
      .sentence = "Threadly automates the production of links within a document.",
      .menuBitmapId = 106, .menuBitmapSize = 24, .menuBitmapBits = 1,
      .buttonBitmapId = 101, .buttonBitmapSize = 20, .toolCursor = false,
  });
  // The menu and button bitmaps share the ids and sizes Citelet uses: 104, 19 and 4 bits.
  cases.push_back({
      .api = "wirelamp32", .product = "Wirelamp", .word = "wirelamp", .section = "Wirelamp 1.2",
      .hostCheck = HostCheck::kNone, .order = "MBAP", .helpText = "Shows invisible links",
      .buttonByDefault = true,
      .defaults = {{"version", "12"}, {"state", "0"}, {"button", "1"}, {"choice", "0"},
                   {"penwidth", "1"}, {"red", "0"}, {"green", "0"}, {"blue", "0"}},
      .custom = {{"version", "7"}, {"state", "1"}, {"button", "2"}, {"choice", "2"},
                 {"penwidth", "4"}, {"red", "65536"}, {"green", "0"}, {"blue", "0"}},
      .customWritten = {{"version", "7"}, {"state", "1"}, {"button", "1"}, {"choice", "2"},
                        {"penwidth", "4"}, {"red", "65536"}, {"green", "0"}, {"blue", "0"}},
      .prefsCheckId = 1013, .aboutContactId = 1004, .aboutDescriptionId = 1005,
      .sentence = "Wirelamp makes invisible link borders visible.",
      .menuBitmapId = 104, .menuBitmapSize = 19, .menuBitmapBits = 4,
      .buttonBitmapId = 104, .buttonBitmapSize = 19, .toolCursor = false,
  });
  // The vector is returned by value and is built only once, from DeliverableCases.
  return cases;
}

}  // namespace

// A function-local static is initialised once, even across threads, and the returned reference
// stays valid for the rest of the program.
const std::vector<DeliverableCase>& DeliverableCases() {
  static const std::vector<DeliverableCase> cases = MakeCases();
  return cases;
}

// Prints only the api, so gtest's messages name the plug-in instead of dumping the whole struct.
std::ostream& operator<<(std::ostream& out, const DeliverableCase& c) { return out << c.api; }

// gtest test names must be letters, digits and underscores. Each api here is such a name and
// differs from every other entry's, so each generated test gets a unique name.
std::string DeliverableCaseName(const ::testing::TestParamInfo<DeliverableCase>& info) {
  return info.param.api;
}

}  // namespace ombra::test
