// The list's text export in the viewer: the file's bytes, and the ways it
// can end early (Cancel, a file that cannot be made or written, no front
// document), with the progress monitor's threshold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/annotation_list/list_test_support.h"
#include "tests/support/files_and_programs.h"

namespace ombra::test {
namespace {

namespace fs = std::filesystem;

class ListExportTest : public ListTest {};

TEST_F(ListExportTest, WritesTheHeadingAndOneLinePerRow) {
  Load();
  const std::string out = Run("host clock \"1997-09-17 17:30:05\"\nopen " + Sample() +
                              "\nmenu Extensions/Ombra/Glintlist\nfile-answer " + PathOf("list") +
                              "\nwindow \"Glint Window 1.2\" press 1017\n");
  EXPECT_NE(out.find("file dialog \"Save As\" name \"sample\" extension \"txt\" filter \"Text Files (*.txt)|*.txt||\""),
            std::string::npos)
      << out;
  EXPECT_EQ(ReadFileBytes(PathOf("list.txt")),
            "PDF Document:  sample.pdf\r\n"
            "Date exported:  09/17/97, 05:30:05 PM\r\n"
            "Query:  All Types, All Pages, All Info, All Dates\r\n"
            "\r\n"
            "Type\tPage\tInformation\tDate\r\n"
            "\r\n"
            "Note\t1\tAnna\t03/05/97, 02:07:09 PM\r\n"
            "Link\t1\tTo page 2\t09/17/97, 05:30:05 PM\r\n"
            "Link\t3\thttps://example.org/o...\t09/17/97, 05:30:05 PM\r\n");
}

// A title holding line ends or a tab keeps its row on one line of four
// columns.
TEST_F(ListExportTest, TitlesWithControlCharactersKeepOneLineOfFourColumnsPerRow) {
  fixtures::DocSpec doc = fixtures::ManyPages(1);
  fixtures::AnnotSpec lines, tab;
  lines.title = "two\r\nlines";
  lines.date = "D:19970305140709";
  tab.title = "a\tb";
  tab.date = "D:19970305140709";
  doc.pages[0].annots = {lines, tab};
  Load();
  Run("open " + Write(doc, "titles.pdf") + "\nmenu Extensions/Ombra/Glintlist\nfile-answer " + PathOf("list") +
      "\nwindow \"Glint Window 1.2\" press 1017\n");
  const std::string text = ReadFileBytes(PathOf("list.txt"));
  EXPECT_NE(text.find("\r\n\r\nNote\t1\ttwo  lines\t03/05/97, 02:07:09 PM\r\n"
                      "Note\t1\ta b\t03/05/97, 02:07:09 PM\r\n"),
            std::string::npos)
      << text;
}

struct FailureCase {
  const char* name;
  const char* answer;    // the file answer ($DIR: the test's folder)
  const char* progress;  // the monitor's runs during the export
  bool report;           // the file-error report was shown
  const char* failing = "";  // a host operation made to fail (`host fail`)
};

// On the bzip2 manual (201 rows: a progress run), the focus on the pressed
// button: whatever happens, the cursor, the monitor and the focus are back.
// A host error while the rows are written (a row's subtype) is reported by
// the host, not by the export, and left the wait cursor and the monitor.
TEST_F(ListExportTest, AnExportEndedEarlyPutsBackCursorMonitorAndFocus) {
  ASSERT_TRUE(fs::exists(OMBRA_BZIP2_MANUAL)) << "no bzip2 manual at " << OMBRA_BZIP2_MANUAL;
  const std::vector<FailureCase> cases = {
      {"cancelled", "Cancel", "progress: none\n", false},
      {"a missing folder", "$DIR/missing/list.txt", "progress: none\n", true},
      {"every write fails", "$DIR/full.txt", "begin; duration 201; values 0 (1 update); end\n", true},
      {"a host error in the third row", "$DIR/list.txt", "begin; duration 201; values 0 0 1 (3 updates); end\n",
       false, "PDModel.GetAnnotSubtype=3"},
  };
  Load();
  fs::create_symlink("/dev/full", PathOf("full.txt"));
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string answer = c.answer;
    if (answer.rfind("$DIR", 0) == 0) answer = SettingsFolder() + answer.substr(4);
    const std::string out = Run("open " + std::string(OMBRA_BZIP2_MANUAL) +
                                "\nmenu Extensions/Ombra/Glintlist\n"
                                "dump progress\nfile-answer " + answer + "\n" +
                                (*c.failing != '\0' ? std::string("host fail ") + c.failing + "\n" : "") +
                                "window \"Glint Window 1.2\" press 1017\ndump progress\ndump cursor\n"
                                "dump window \"Glint Window 1.2\"\nclose\nwindow \"Glint Window 1.2\" close\n");
    EXPECT_EQ(OutputOf(out, "dump progress"), c.progress);
    const std::string pressed = OutputOf(out, "window \"Glint Window 1.2\" press 1017");
    EXPECT_EQ(Count(pressed, "message box \"glintlist32\""), c.report ? 1 : 0) << pressed;
    EXPECT_EQ(OutputOf(out, "dump cursor"), "cursor: stock 0\n");
    EXPECT_NE(OutputOf(out, "dump window").find("focus=1017"), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(PathOf("missing")));
}

TEST_F(ListExportTest, AnEmptyListWritesAnEmptyFileUnderTheDefaultNameUntitled) {
  Load();
  {
    std::ofstream(PathOf("old.txt"), std::ios::binary) << "old text";
  }
  const std::string out = Run("open " + Sample() + "\nmenu Extensions/Ombra/Glintlist\nclose\nfile-answer " +
                              PathOf("old.txt") + "\nmessagebox-answer Yes\n"
                              "window \"Glint Window 1.2\" press 1017\n");
  EXPECT_NE(out.find("name \"Untitled\""), std::string::npos) << out;
  EXPECT_EQ(ReadFileBytes(PathOf("old.txt")), "");
  EXPECT_EQ(Count(out, "failure"), 0) << out;
}

// A path naming a folder is no file to replace: no question, and the
// export goes to the file answered next.
TEST_F(ListExportTest, AFolderIsNoFileToReplace) {
  Load();
  const std::string out = Run("open " + Sample() + "\nmenu Extensions/Ombra/Glintlist\nfile-answer " +
                              PathOf("") + "\nfile-answer " + PathOf("list") +
                              "\nwindow \"Glint Window 1.2\" press 1017\n");
  EXPECT_EQ(out.find("already exists"), std::string::npos) << out;
  EXPECT_NE(out.find("file dialog ended: OK \"" + PathOf("list.txt") + "\""), std::string::npos) << out;
  EXPECT_EQ(ReadFileBytes(PathOf("list.txt")).rfind("PDF Document:  sample.pdf\r\n", 0), 0u);
}

TEST_F(ListExportTest, TheMonitorRunsAbove100Rows) {
  Load();
  for (int rows : {100, 101}) {
    SCOPED_TRACE(rows);
    const std::string out = Run("open " + Squares(rows) + "\nmenu Extensions/Ombra/Glintlist\ndump progress\nfile-answer " +
                                PathOf("squares") + "\nwindow \"Glint Window 1.2\" press 1017\ndump progress\n"
                                "close\nwindow \"Glint Window 1.2\" close\n");
    const std::string progress = OutputOf(out, "dump progress");
    if (rows == 100) {
      EXPECT_EQ(progress, "progress: none\n");
    } else {
      EXPECT_EQ(progress.rfind("begin; duration 101; values 0 0 1 2 ", 0), 0u) << progress;
      EXPECT_NE(progress.find(" 100 (102 updates); end"), std::string::npos) << progress;
    }
  }
}

}  // namespace
}  // namespace ombra::test
