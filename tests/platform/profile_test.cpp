// Profile files: reading, writing in place, and the safety of the writer.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "platform/window.h"
#include "platform_test.h"
#include "tests/support/replacement_watch.h"

namespace {

class ProfileTest : public PlatformTest {
 protected:
  // Fills the buffer with '#' first, so the check that the count returned equals the string's
  // length also shows that a terminator was written. The fallback "(default)" tells a missing key
  // apart from an empty value.
  std::string Read(const char* section, const char* key, const char* fallback = "(default)",
                   DWORD size = 256) {
    std::string buffer(size, '#');
    DWORD copied = GetPrivateProfileString(section, key, fallback, buffer.data(), size, "test.ini");
    EXPECT_EQ(copied, std::strlen(buffer.c_str()));
    // The copy is cut at the first NUL, so the leftover '#' bytes are dropped.
    return buffer.c_str();
  }
};

struct ReadCase {
  const char* name;
  const char* file;  // nullptr: no file
  const char* section;
  const char* key;
  const char* expected;
};

class ProfileReadTest : public ProfileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileReadTest, ReadsTheValueOrTheDefault) {
  const ReadCase& c = GetParam();
  // With no file, the read must fall back to the default.
  if (c.file != nullptr) WriteFile("test.ini", c.file);
  EXPECT_EQ(Read(c.section, c.key), c.expected);
}

// The lambda at the end uses each case's name as the test name. Section and key names match
// without regard to case, with blanks trimmed. The first matching section and key win, the value
// keeps any '=' after the first one, and a byte-order mark before the first section is skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileReadTest,
    ::testing::Values(
        ReadCase{"Plain", "[Glintlist 1.2]\nbutton=1\n", "Glintlist 1.2", "button", "1"},
        ReadCase{"SectionAndKeyIgnoreCase", "[glintlist 1.2]\nBUTTON=3\n", "GLINTLIST 1.2", "Button", "3"},
        ReadCase{"BlanksAroundNamesAndValue", "  [ Citelet 1.2 ]  \n  Choice =  2  \n", "Citelet 1.2",
                 "choice", "2"},
        ReadCase{"CrLfFile", "[A]\r\nk=v\r\n", "A", "k", "v"},
        ReadCase{"MissingFile", nullptr, "A", "k", "(default)"},
        ReadCase{"MissingSection", "[B]\nk=v\n", "A", "k", "(default)"},
        ReadCase{"MissingKey", "[A]\nother=v\n", "A", "k", "(default)"},
        ReadCase{"KeyOfAnotherSection", "[A]\n[B]\nk=v\n", "A", "k", "(default)"},
        ReadCase{"EmptyValueIsNotTheDefault", "[A]\nk=\n", "A", "k", ""},
        ReadCase{"CommentIsNotAKey", "[A]\n;k=commented\nk=real\n", "A", "k", "real"},
        ReadCase{"FirstSectionAndKeyWin", "[A]\nk=1\nk=2\n[A]\nk=3\n", "A", "k", "1"},
        ReadCase{"ValueKeepsEqualsSigns", "[A]\nk=a=b\n", "A", "k", "a=b"},
        ReadCase{"LineWithoutEqualsIgnored", "[A]\nk\nk=v\n", "A", "k", "v"},
        ReadCase{"ByteOrderMarkBeforeTheFirstSection", "\xEF\xBB\xBF[A]\r\nk=v\r\n", "A", "k", "v"},
        ReadCase{"MixedLineEnds", "[A]\r\nj=u\nk=v\r\n", "A", "k", "v"},
        // One pair of matching quotes around a value is dropped; the text
        // between them stays as it stands.
        ReadCase{"DoubleQuotesDropped", "[A]\nk=\"Hans Meier\"\n", "A", "k", "Hans Meier"},
        ReadCase{"SingleQuotesDropped", "[A]\nk='Hans Meier'\n", "A", "k", "Hans Meier"},
        ReadCase{"BlanksInsideQuotesKept", "[A]\nk= \"  v  \" \n", "A", "k", "  v  "},
        ReadCase{"OnlyOnePairDropped", "[A]\nk=\"\"v\"\"\n", "A", "k", "\"v\""},
        ReadCase{"EmptyQuotesGiveEmpty", "[A]\nk=\"\"\n", "A", "k", ""},
        ReadCase{"UnmatchedQuotesKept", "[A]\nk=\"v'\n", "A", "k", "\"v'"},
        ReadCase{"LeadingQuoteAloneKept", "[A]\nk=\"v\n", "A", "k", "\"v"},
        ReadCase{"SingleQuoteCharacterKept", "[A]\nk=\"\n", "A", "k", "\""},
        ReadCase{"QuotesWithinKept", "[A]\nk=a \"b\" c\n", "A", "k", "a \"b\" c"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, ValueLongerThanTheBufferIsCut) {
  WriteFile("test.ini", "[A]\ntext=" + std::string(300, 'x') + "\n");
  // Reading 300 characters into 256 bytes copies 255 and puts the terminator in the last byte.
  EXPECT_EQ(Read("A", "text", "", 256), std::string(255, 'x'));
}

TEST_F(ProfileTest, NullSectionListsSectionsAndNullKeyListsKeys) {
  WriteFile("test.ini", "[One]\na=1\nb=2\n[Two]\n");
  char buffer[64];
  // A null section lists the section names, each ending in NUL. The count, 8 here, includes those
  // terminators, so the names are compared together with them.
  DWORD copied = GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, "test.ini");
  EXPECT_EQ(std::string(buffer, copied), std::string("One\0Two\0", 8));
  // Section "one" matches "[One]" without regard to case, and a null key lists its keys a and b
  // the same way.
  copied = GetPrivateProfileString("one", nullptr, "", buffer, sizeof buffer, "test.ini");
  EXPECT_EQ(std::string(buffer, copied), std::string("a\0b\0", 4));
}

struct WriteCase {
  const char* name;
  const char* before;  // nullptr: no file
  const char* section;
  const char* key;
  const char* value;
  const char* after;
};

class ProfileWriteTest : public ProfileTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(ProfileWriteTest, ChangesOnlyWhatWasAsked) {
  const WriteCase& c = GetParam();
  if (c.before != nullptr) WriteFile("test.ini", c.before);
  // Each case compares the whole file byte by byte, so every line not asked about must stay
  // exactly as it was.
  EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, "test.ini"));
  EXPECT_EQ(ReadFile("test.ini"), c.after);
}

// In ReplacesInPlace the key keeps its spelling "Button" but loses the blanks around '='. A new
// key goes after its section's last entry, before any blank line, and a new section is appended
// after one blank line. NewKeyTakesTheMajorityCrLf has three CR LF lines and one LF line, so z=5
// ends CR LF. TieTakesLf has one of each, so it takes LF.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWriteTest,
    ::testing::Values(
        WriteCase{"CreatesTheFile", nullptr, "A", "k", "v", "[A]\nk=v\n"},
        WriteCase{"ReplacesInPlaceKeepingEverythingElse",
                  "; settings\n[A]\nfirst=1\nButton = 2\nlast=3\n\n[B]\nbutton=9\n", "a", "BUTTON", "0",
                  "; settings\n[A]\nfirst=1\nButton=0\nlast=3\n\n[B]\nbutton=9\n"},
        WriteCase{"NewKeyAfterTheSectionsLastEntry", "[A]\nx=1\n\n[B]\ny=2\n", "A", "z", "5",
                  "[A]\nx=1\nz=5\n\n[B]\ny=2\n"},
        WriteCase{"NewSectionAppended", "[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n"},
        WriteCase{"KeepsCrLf", "[A]\r\nx=1\r\n", "A", "x", "2", "[A]\r\nx=2\r\n"},
        WriteCase{"FileWithoutFinalLineEnd", "[A]\nx=1", "A", "y", "2", "[A]\nx=1\ny=2\n"},
        WriteCase{"EmptyValue", "[A]\nx=1\n", "A", "x", "", "[A]\nx=\n"},
        WriteCase{"NullValueDeletesTheKey", "[A]\nx=1\ny=2\n", "A", "x", nullptr, "[A]\ny=2\n"},
        WriteCase{"NullKeyDeletesTheSection", "[A]\nx=1\n[B]\ny=2\n", "A", nullptr, nullptr, "[B]\ny=2\n"},
        // Each line keeps its own end; new lines take the file's majority
        // (CR LF only when more lines end so; a tie takes LF).
        WriteCase{"OneCrLfLineLeavesTheOthersAlone", "[Other]\r\na=1\n[A]\nx=1\n", "A", "x", "2",
                  "[Other]\r\na=1\n[A]\nx=2\n"},
        WriteCase{"ReplacedLineKeepsItsEnd", "[A]\nx=1\r\ny=1\n", "A", "x", "2", "[A]\nx=2\r\ny=1\n"},
        WriteCase{"NewKeyTakesTheMajorityCrLf", "[A]\r\nx=1\r\n[B]\ny=1\r\n", "A", "z", "5",
                  "[A]\r\nx=1\r\nz=5\r\n[B]\ny=1\r\n"},
        WriteCase{"NewSectionTakesTheMajorityLf", "[A]\r\nx=1\n[B]\ny=1\n", "C", "k", "v",
                  "[A]\r\nx=1\n[B]\ny=1\n\n[C]\nk=v\n"},
        WriteCase{"TieTakesLf", "[A]\r\nx=1\n", "A", "y", "2", "[A]\r\nx=1\ny=2\n"},
        WriteCase{"CrLfFileWithoutFinalLineEnd", "[A]\r\nx=1", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        WriteCase{"LastLineEndingInACarriageReturnKeepsIt", "[B]\nk=v\r", "A", "x", "1",
                  "[B]\nk=v\r\r\n\n[A]\nx=1\n"},
        WriteCase{"LastLineEndingInTwoCarriageReturnsKeepsThem", "[B]\nk=v\r\r", "A", "x", "1",
                  "[B]\nk=v\r\r\r\n\n[A]\nx=1\n"},
        // A UTF-8 byte-order mark stays at the start and hides no section.
        WriteCase{"ByteOrderMarkKeptValueInPlace", "\xEF\xBB\xBF[A]\nx=1\n", "A", "x", "2",
                  "\xEF\xBB\xBF[A]\nx=2\n"},
        WriteCase{"ByteOrderMarkKeptNewSection", "\xEF\xBB\xBF[A]\r\nx=1\r\n", "B", "y", "2",
                  "\xEF\xBB\xBF[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        WriteCase{"ByteOrderMarkKeptSectionDeleted", "\xEF\xBB\xBF[A]\nx=1\n[B]\ny=2\n", "A", nullptr,
                  nullptr, "\xEF\xBB\xBF[B]\ny=2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A value, key or section holding CR or LF could otherwise write a line of its own. Each such call
// fails, with ERROR_INVALID_PARAMETER for the values, and the file stays byte for byte as it was.
TEST_F(ProfileTest, LineBreaksCannotInjectKeysOrSections) {
  const std::string before = "[Scribbet 1.2]\ninformation=User 1\n[Glintlist 1.2]\nbutton=0\n";
  WriteFile("test.ini", before);
  const char* const values[] = {"x\r\n[Glintlist 1.2]\r\nbutton=1", "x\nbutton=1", "x\rbutton=1"};
  for (const char* value : values) {
    // The error is cleared first so the check below shows that this call set it.
    SetLastError(0);
    EXPECT_FALSE(WritePrivateProfileString("Scribbet 1.2", "information", value, "test.ini"));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
  EXPECT_FALSE(WritePrivateProfileString("Scribbet 1.2", "a\nb", "1", "test.ini"));
  EXPECT_FALSE(WritePrivateProfileString("S]\n[Glintlist 1.2", "button", "1", "test.ini"));
  EXPECT_EQ(ReadFile("test.ini"), before);
}

TEST_F(ProfileTest, FailedWriteLeavesTheOldFileWhole) {
  // The old file is about 2,000 bytes, under the 4,096-byte limit set below; the new 5,000-byte
  // value goes over it.
  const std::string before = "[A]\nk=old\n" + std::string(2000, ';') + "\n";
  WriteFile("test.ini", before);
  // Let no file grow beyond 4 KB: writing the new contents fails.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // A write beyond RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write fails with an error instead.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  BOOL written = WritePrivateProfileString("A", "k", std::string(5000, 'n').c_str(), "test.ini");
  // The limit and the handler are restored before any check, so a failing check does not leave the
  // rest of the run limited.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFile("test.ini"), before);
  int files = 0;
  // Only test.ini may remain: the writer must remove the new file it could not finish.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) ++files;
  EXPECT_EQ(files, 1) << "the temporary file was left behind";
}

TEST_F(ProfileTest, WriteIntoAFolderThatCannotHoldFilesFails) {
  WriteFile("blocker", "a file, not a folder");
  // Because blocker is a file, no folder can be made at that path. The write fails and leaves
  // blocker untouched.
  EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", (folder_ + "/blocker/test.ini").c_str()));
  EXPECT_EQ(ReadFile("blocker"), "a file, not a folder");
}

TEST_F(ProfileTest, BareNameLivesInTheSettingsFolderAndPathsAreUsedAsGiven) {
  // A name without a folder goes to the settings folder set by the fixture. A path is used as
  // given, and its missing sub folder is made.
  EXPECT_TRUE(WritePrivateProfileString("A", "k", "bare", "ombra12.ini"));
  EXPECT_EQ(ReadFile("ombra12.ini"), "[A]\nk=bare\n");
  std::string elsewhere = folder_ + "/sub/other.ini";
  EXPECT_TRUE(WritePrivateProfileString("A", "k", "path", elsewhere.c_str()));
  EXPECT_EQ(ReadFile("sub/other.ini"), "[A]\nk=path\n");
  EXPECT_EQ(platform::ProfilePath("ombra12.ini"), folder_ + "/ombra12.ini");
}

// A file is parsed once and kept while unchanged; every change is still seen
// at once: the writer's own, and another program's, even one that rewrites
// the file in place at once with a text of the same size.
TEST_F(ProfileTest, WritesByTheWriterAndByOthersAreSeenAtOnce) {
  // First comes a plain read, then the writer's own change, then other programs' rewrites; each
  // must be seen by the very next read.
  WriteFile("test.ini", "[A]\nk=1\n[B]\nj=1\n");
  EXPECT_EQ(Read("A", "k"), "1");
  EXPECT_TRUE(WritePrivateProfileString("A", "k", "2", "test.ini"));
  EXPECT_EQ(Read("A", "k"), "2");
  EXPECT_EQ(Read("B", "j"), "1");
  const struct {
    const char* name;
    const char* text;
    const char* k;
  } changes[] = {
      {"same size, in place", "[A]\nk=3\n[B]\nj=1\n", "3"},
      {"again the same size", "[A]\nk=4\n[B]\nj=1\n", "4"},
      {"another size", "[A]\nk=55\n", "55"},
      {"the key gone", "[A]\n", "(default)"},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    // WriteFile truncates and rewrites the same file, so a same-size change keeps the same file
    // and length, yet the next read must still see it.
    WriteFile("test.ini", change.text);
    EXPECT_EQ(Read("A", "k"), change.k);
  }
  // The write starts from the text now on disk, the key-gone version, not from an earlier parse.
  EXPECT_TRUE(WritePrivateProfileString("A", "k", "6", "test.ini"));
  EXPECT_EQ(ReadFile("test.ini"), "[A]\nk=6\n") << "the write starts from the file as it is now";
  std::filesystem::remove(PathOf("test.ini"));
  // With the file removed, the read falls back to the default.
  EXPECT_EQ(Read("A", "k"), "(default)");
}

// A write that leaves the text as it was does not replace the file (the
// replacement is a new file renamed over the old one: a new inode); one
// that changes a byte does, even when only the spelling of the line
// changes.
TEST_F(ProfileTest, AWriteThatChangesNoByteLeavesTheFileAlone) {
  // Answers the file's inode, or 0 when stat cannot find the file. A replacement by renaming a new
  // file over the old one gives a new inode.
  auto inode = [&] {
    struct stat info {};
    return stat(PathOf("test.ini").c_str(), &info) == 0 ? info.st_ino : 0;
  };
  // The first three cases write nothing new. The last case writes the same value, but the writer
  // prints "k = 1" as "k=1", so the bytes change and the file is replaced.
  const struct {
    const char* name;
    const char* before;
    const char* key;
    const char* value;
    bool replaced;
    const char* after;
  } cases[] = {
      {"the same value", "[A]\r\nk=1\r\n[B]\nj=2\n", "k", "1", false, "[A]\r\nk=1\r\n[B]\nj=2\n"},
      {"the same value, key in other case", "[A]\nK=1\n", "k", "1", false, "[A]\nK=1\n"},
      {"a deleted key that is not there", "[A]\nk=1\n", "gone", nullptr, false, "[A]\nk=1\n"},
      {"another value", "[A]\nk=1\n", "k", "2", true, "[A]\nk=2\n"},
      {"the same value, blanks around the equals sign", "[A]\nk = 1\n", "k", "1", true, "[A]\nk=1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("test.ini", c.before);
    const ino_t before = inode();
    EXPECT_TRUE(WritePrivateProfileString("A", c.key, c.value, "test.ini"));
    EXPECT_EQ(ReadFile("test.ini"), c.after);
    // Checks that the inode changed exactly when the case expects a replacement.
    EXPECT_EQ(inode() != before, c.replaced);
  }
}

// Within a scope of reads a file is looked at once: another program's
// change is seen after the scope; this process's own writes at once.
TEST_F(ProfileTest, AScopeOfReadsLooksAtTheFileOnce) {
  WriteFile("test.ini", "[A]\nk=1\nj=1\n");
  {
    // Reads under the outer scope look at the file once, at the scope's first read.
    const platform::ProfileReadScope outer;
    EXPECT_EQ(Read("A", "k"), "1");
    WriteFile("test.ini", "[A]\nk=22\nj=22\n");
    {
      const platform::ProfileReadScope inner;
      // The inner scope sits inside the outer one, so it reads the text the outer scope saw. j is
      // still 1 here although the file now says 22.
      EXPECT_EQ(Read("A", "j"), "1") << "seen at the scope's first read";
    }
    EXPECT_EQ(Read("A", "k"), "1") << "the outer scope still holds";
    // This process's write applies to the file as it is on disk (j=22). Reads afterwards see the
    // result at once, j included.
    EXPECT_TRUE(WritePrivateProfileString("A", "k", "3", "test.ini"));
    EXPECT_EQ(ReadFile("test.ini"), "[A]\nk=3\nj=22\n") << "a write starts from the file as it is";
    EXPECT_EQ(Read("A", "k"), "3");
    EXPECT_EQ(Read("A", "j"), "22");
  }
  // After the scope, another program's change is seen at the next read.
  WriteFile("test.ini", "[A]\nk=4\n");
  EXPECT_EQ(Read("A", "k"), "4");
  {
    const platform::ProfileReadScope again;
    EXPECT_EQ(Read("A", "k"), "4");
    std::filesystem::remove(PathOf("test.ini"));
    // Inside a scope, even the removal of the file goes unseen until the scope ends.
    EXPECT_EQ(Read("A", "k"), "4");
  }
  EXPECT_EQ(Read("A", "k"), "(default)");
}

// Writes within a scope are seen by every read at once and reach the file
// together, in one replacement, at the outermost scope's end; the bytes are
// those the same writes make one by one (in place, added, deleted, a new
// section, each line keeping its end).
TEST_F(ProfileTest, AScopeOfWritesReplacesTheFileOnceWithEveryWrite) {
  // Trace: k=2 is made in place and keeps CR LF. "added" goes after A's last entry with LF, since
  // four of the seven lines end in LF. gone and the Dropped section are deleted. New is appended
  // after a blank line. "b"/"J" finds [B] and j without regard to case and keeps the spelling j.
  // Finally k becomes 6.
  const std::string before = "[A]\r\nk=1\r\ngone=x\r\n[B]\nj=1\n[Dropped]\nd=1\n";
  struct Write {
    const char* section;
    const char* key;
    const char* value;
  };
  const Write writes[] = {{"A", "k", "2"},      {"A", "added", "3"}, {"A", "gone", nullptr},
                          {"Dropped", nullptr, nullptr}, {"New", "n", "4"}, {"b", "J", "5"},
                          {"A", "k", "6"}};
  WriteFile("one.ini", before);
  // The same writes, made one at a time without a scope, give the reference bytes.
  for (const Write& w : writes) EXPECT_TRUE(WritePrivateProfileString(w.section, w.key, w.value, "one.ini"));
  const std::string oneByOne = ReadFile("one.ini");

  WriteFile("test.ini", before);
  // The watch counts the replacements of test.ini. None may happen while a scope is open, and
  // exactly one at the outermost scope's end.
  ombra::test::ReplacementWatch watch(folder_, "test.ini");
  {
    const platform::ProfileWriteScope outer;
    {
      const platform::ProfileWriteScope inner;
      for (const Write& w : writes) EXPECT_TRUE(WritePrivateProfileString(w.section, w.key, w.value, "test.ini"));
    }
    // Closing the inner scope writes nothing; only the outermost scope's end does.
    EXPECT_EQ(ReadFile("test.ini"), before) << "the outer scope still holds the writes";
    // Pending writes are visible to reads at once.
    EXPECT_EQ(Read("A", "k"), "6");
    EXPECT_EQ(Read("A", "added"), "3");
    EXPECT_EQ(Read("A", "gone"), "(default)");
    EXPECT_EQ(Read("Dropped", "d"), "(default)");
    EXPECT_EQ(Read("New", "n"), "4");
    EXPECT_EQ(Read("B", "j"), "5");
    EXPECT_EQ(watch.Count(), 0);
  }
  EXPECT_EQ(watch.Count(), 1);
  EXPECT_EQ(ReadFile("test.ini"), oneByOne);
  EXPECT_EQ(oneByOne, "[A]\r\nk=6\r\nadded=3\n[B]\nj=5\n\n[New]\nn=4\n");

  {
    // Setting k to the 6 it already holds changes no byte, so the scope ends without a
    // replacement.
    const platform::ProfileWriteScope unchanged;
    EXPECT_TRUE(WritePrivateProfileString("A", "k", "6", "test.ini"));
  }
  EXPECT_EQ(watch.Count(), 0) << "writes that change no byte replace nothing";
}

// The writer makes a file from the bytes it last wrote, copying the lines
// that did not change: after any series of writes (lines added, removed, a
// section gone, a last line given its end), the bytes are those a writer
// that reads the file afresh makes with the same write.
TEST_F(ProfileTest, SuccessiveWritesMakeTheBytesAFreshWriterMakes) {
  struct Write {
    const char* section;
    const char* key;
    const char* value;
  };
  const Write writes[] = {{"B", "j", "22"},   {"A", "new", "1"},       {"A", "k", nullptr},
                          {"C", "c", "3"},    {"A", nullptr, nullptr}, {"B", "j", "2"},
                          {"D", "d", "4"},    {"B", "first", "0"},     {"C", "c", "33"},
                          {"B", nullptr, nullptr}, {"E", "e", "5"},    {"D", "d", "44"}};
  // Uses two starting texts. The first has a byte-order mark, a comment, a blank line and no final
  // line end. The second mixes line ends and has a last line ending in a lone CR.
  for (const char* before : {"\xEF\xBB\xBF[A]\r\nk=1\r\n; note\r\n[B]\nj=2\n\n[C]\nc=3",
                             "[A]\nk=1\n[B]\r\nj=2\r\n[C]\nc=3\r"}) {
    SCOPED_TRACE(before);
    WriteFile("kept.ini", before);
    int step = 0;
    for (const Write& w : writes) {
      SCOPED_TRACE(step);
      // Each step copies the kept file to a new name, so the write to that copy reads it afresh,
      // then makes the same write to both. The ASSERT stops at the first step where they differ.
      const std::string fresh = "fresh" + std::to_string(step++) + ".ini";
      WriteFile(fresh, ReadFile("kept.ini"));
      EXPECT_TRUE(WritePrivateProfileString(w.section, w.key, w.value, "kept.ini"));
      EXPECT_TRUE(WritePrivateProfileString(w.section, w.key, w.value, fresh.c_str()));
      ASSERT_EQ(ReadFile("kept.ini"), ReadFile(fresh));
    }
  }
}

// Another program's change while writes wait is kept: the writes are made
// on the file as it is when the scope ends.
TEST_F(ProfileTest, AScopeOfWritesKeepsAnotherProgramsChange) {
  WriteFile("test.ini", "[A]\nk=1\n");
  {
    // Writes in a scope are held until its end and then applied to the file as it is at that
    // moment.
    const platform::ProfileWriteScope scope;
    EXPECT_TRUE(WritePrivateProfileString("A", "k", "2", "test.ini"));
    // Another program rewrites the file while the write waits; reads still see the pending k=2.
    WriteFile("test.ini", "[Other]\nx=9\n[A]\nk=1\nj=7\n");
    EXPECT_EQ(Read("A", "k"), "2");
  }
  // The other program's section and key stay; only k was changed.
  EXPECT_EQ(ReadFile("test.ini"), "[Other]\nx=9\n[A]\nk=2\nj=7\n");
  EXPECT_EQ(Read("A", "j"), "7");
}

// A write that cannot be made is refused at once, within a scope too; a
// failure that only the replacement meets is reported at the scope's end
// (or by a flush, which answers it), and the file stays whole.
TEST_F(ProfileTest, AScopeOfWritesReportsFailures) {
  std::vector<std::string> reported;
  // Collects each failure as "path: why".
  platform::SetProfileFailureReporter(
      [&](const std::string& path, const std::string& why) { reported.push_back(path + ": " + why); });
  std::filesystem::create_directory(PathOf("folder.ini"));
  WriteFile("blocker", "a file");
  {
    const platform::ProfileWriteScope scope;
    // Both refusals come at once, inside the scope. The first path is a folder, and the second
    // sits under a file, so its folder cannot be made.
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", PathOf("folder.ini").c_str()));
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", PathOf("blocker/x.ini").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_WRITE_FAULT);
  }
  // Both failures were reported by the time the scope ended, in the order of the calls.
  EXPECT_EQ(reported, (std::vector<std::string>{PathOf("folder.ini") + ": cannot read it: it is a folder",
                                                PathOf("blocker/x.ini") + ": cannot make its folder"}));

  // Let no file grow beyond 4 KB: the replacement fails.
  const std::string before = "[A]\nk=old\n" + std::string(2000, ';') + "\n";
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  const std::string big(5000, 'n');
  for (const bool flush : {false, true}) {
    SCOPED_TRACE(flush ? "flushed" : "at the scope's end");
    WriteFile("test.ini", before);
    reported.clear();
    {
      const platform::ProfileWriteScope scope;
      // The big value is accepted inside the scope because nothing is written until the
      // replacement.
      EXPECT_TRUE(WritePrivateProfileString("A", "k", big.c_str(), "test.ini")) << "held back";
      EXPECT_EQ(Read("A", "k", "", 6000), big);
      // The limit is set only after the write, so the held write succeeds and only the replacement
      // runs into the limit.
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
      if (flush) {
        SetLastError(0);
        // A call with section, key and value all null flushes the held writes of that file. Here
        // it fails with ERROR_WRITE_FAULT and reports at once.
        EXPECT_FALSE(WritePrivateProfileString(nullptr, nullptr, nullptr, "test.ini"));
        EXPECT_EQ(GetLastError(), ERROR_WRITE_FAULT);
        EXPECT_EQ(reported.size(), 1u);
      }
    }
    // The limit is lifted only after the scope's end, where the replacement was tried.
    setrlimit(RLIMIT_FSIZE, &saved);
    // There is exactly one report either way: after a flush, the scope's end does not report the
    // failure again.
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(ReadFile("test.ini"), before);
    // The failed write is not kept in memory either, so the next read finds old.
    EXPECT_EQ(Read("A", "k"), "old") << "the next read sees the file as it is";
  }
  // The handler and the reporter are restored for the tests that follow.
  std::signal(SIGXFSZ, oldHandler);
  platform::SetProfileFailureReporter(nullptr);
}

// Two names of one file (a link and the file) see each other's writes.
TEST_F(ProfileTest, ALinkAndItsFileSeeEachOthersWrites) {
  WriteFile("real.ini", "[A]\nk=1\n");
  // link.ini is a symbolic link to real.ini, so the two names refer to one file.
  std::filesystem::create_symlink(PathOf("real.ini"), PathOf("link.ini"));
  EXPECT_EQ(GetPrivateProfileInt("A", "k", 0, "link.ini"), 1u);
  EXPECT_EQ(GetPrivateProfileInt("A", "k", 0, "real.ini"), 1u);
  // A write through one name is seen at once through the other, in both directions.
  EXPECT_TRUE(WritePrivateProfileString("A", "k", "2", "link.ini"));
  EXPECT_EQ(GetPrivateProfileInt("A", "k", 0, "real.ini"), 2u);
  EXPECT_TRUE(WritePrivateProfileString("A", "k", "3", "real.ini"));
  EXPECT_EQ(GetPrivateProfileInt("A", "k", 0, "link.ini"), 3u);
}

TEST_F(ProfileTest, WritersOfTwoSectionsKeepThemApartAndSeeEachOtherAtOnce) {
  EXPECT_TRUE(WritePrivateProfileString("Scribbet 1.2", "button", "1", "ombra12.ini"));
  EXPECT_TRUE(WritePrivateProfileString("Foldnook 1.2", "button", "0", "ombra12.ini"));
  EXPECT_TRUE(WritePrivateProfileString("Scribbet 1.2", "button", "0", "ombra12.ini"));
  // The second section is appended after a blank line, and the third write changes Scribbet's line
  // in place.
  EXPECT_EQ(ReadFile("ombra12.ini"), "[Scribbet 1.2]\nbutton=0\n\n[Foldnook 1.2]\nbutton=0\n");
  char buffer[16];
  GetPrivateProfileString("Foldnook 1.2", "button", "", buffer, sizeof buffer, "ombra12.ini");
  EXPECT_STREQ(buffer, "0");
}

struct IntCase {
  const char* name;
  const char* value;  // nullptr: the key is missing
  int expected;
};

class ProfileIntTest : public ProfileTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(ProfileIntTest, ReadsTheLeadingNumber) {
  const IntCase& c = GetParam();
  // With no value, the file holds the section without the key, so the default 77 is answered.
  WriteFile("test.ini", c.value != nullptr ? std::string("[A]\nk=") + c.value + "\n" : "[A]\n");
  // GetPrivateProfileInt answers a UINT; cast back to int, the negative and saturated cases
  // compare as signed.
  EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("A", "k", 77, "test.ini")), c.expected);
}

// The leading number is read after blanks and quotes, and trailing letters are ignored. An empty
// value, quoted or not, gives the default, while a value with no digits gives 0. Values out of
// range saturate at INT_MAX or INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileIntTest,
    ::testing::Values(IntCase{"Missing", nullptr, 77}, IntCase{"Empty", "", 77}, IntCase{"Plain", "12", 12},
                      IntCase{"LeadingBlank", " 12", 12}, IntCase{"Negative", "-5", -5},
                      IntCase{"TrailingLetters", "12abc", 12}, IntCase{"NotANumber", "abc", 0},
                      IntCase{"SaturatesHigh", "99999999999", INT_MAX},
                      IntCase{"SaturatesLow", "-99999999999", INT_MIN}, IntCase{"Quoted", "\"5\"", 5},
                      IntCase{"QuotedEmpty", "''", 77}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, SystemProfileIsWinIniInTheSettingsFolder) {
  // GetProfileString reads win.ini from the settings folder.
  WriteFile("win.ini", "[windows]\ndevice=Printer,winspool,LPT1:\n");
  char buffer[250];
  GetProfileString("windows", "device", "No default printer", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "Printer,winspool,LPT1:");
  GetProfileString("windows", "missing", "No default printer", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "No default printer");
}

}  // namespace
