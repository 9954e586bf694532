// Reading a file's whole content (the settings reader and the viewer's open):
// every byte, at sizes around the reader's buffer and the held reader's large
// pages, from a file whose size the system does not tell, and a clear reason
// when it cannot be read; held bytes stay as read when the file changes; and
// the check that a file still holds the bytes kept of it.
#include "platform/file_bytes.h"

#include <string>

#include "platform_test.h"

namespace {

class FileBytesTest : public PlatformTest {};

TEST_F(FileBytesTest, EveryByteIsReadAtSizesAroundTheBuffer) {
  for (const std::size_t size : {0u, 1u, 4095u, 65536u, 65537u, 1000003u}) {
    SCOPED_TRACE("size " + std::to_string(size));
    std::string content(size, '\0');
    for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<char>((i * 131 + 7) % 256);
    WriteFile("data.bin", content);
    std::string bytes = "left over";
    std::string why;
    ASSERT_TRUE(platform::ReadFileBytes(PathOf("data.bin"), &bytes, &why)) << why;
    EXPECT_EQ(bytes, content);
  }
}

// Files of /proc say they are empty and hold text: the reader goes on to
// the end whatever size the file had when it was opened.
TEST_F(FileBytesTest, AFileLongerThanItsSizeSaysIsReadToItsEnd) {
  std::string bytes;
  std::string why;
  ASSERT_TRUE(platform::ReadFileBytes("/proc/self/maps", &bytes, &why)) << why;
  EXPECT_GT(bytes.size(), 100u);
  EXPECT_EQ(bytes.back(), '\n');
}

TEST_F(FileBytesTest, AFileThatCannotBeReadKeepsTheBytesAndSaysWhy) {
  std::string bytes = "kept";
  std::string why;
  EXPECT_FALSE(platform::ReadFileBytes(PathOf("missing.bin"), &bytes, &why));
  EXPECT_EQ(bytes, "kept");
  EXPECT_EQ(why, "No such file or directory");
  EXPECT_FALSE(platform::ReadFileBytes(folder_, &bytes, &why));
  EXPECT_EQ(why, "Is a directory");
}

// Held bytes: small files read as ReadFileBytes reads them, large ones into
// large pages (sizes around the threshold of 256 KB and the 2 MB page).
TEST_F(FileBytesTest, HeldBytesAreEveryByteAtEverySize) {
  for (const std::size_t size : {0u, 1u, 262143u, 262144u, 2097151u, 2097152u, 2097153u, 4500000u}) {
    SCOPED_TRACE("size " + std::to_string(size));
    std::string content(size, '\0');
    for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<char>((i * 131 + 7) % 256);
    WriteFile("data.bin", content);
    platform::HeldFileBytes held;
    std::string why;
    ASSERT_TRUE(platform::HoldFileBytes(PathOf("data.bin"), &held, &why)) << why;
    EXPECT_EQ(held.size(), size);
    EXPECT_TRUE(held.View() == content);
    platform::HeldFileBytes moved = std::move(held);
    EXPECT_TRUE(moved.View() == content);
  }
  platform::HeldFileBytes proc;
  std::string why;
  ASSERT_TRUE(platform::HoldFileBytes("/proc/self/maps", &proc, &why)) << why;
  EXPECT_GT(proc.size(), 100u);
}

// Large-page memory (2 MB pages, fresh or kept from a file let go) only for
// a file that, with the one byte more that shows its end, fits in it and
// fills more than half of it; any other file is read into ordinary memory.
TEST_F(FileBytesTest, FilesFillingMostOfTheMemoryGoIntoLargePages) {
  constexpr std::size_t kMB = std::size_t{1} << 20;
  const struct {
    const char* name;
    std::size_t size;
    std::size_t length;
    bool fits;
  } cases[] = {
      {"nothing in nothing", 0, 0, false},
      {"300 KB in one large page", 300 * 1024, 2 * kMB, false},
      {"1 MB less one byte fills half exactly with its end byte", kMB - 1, 2 * kMB, false},
      {"1 MB with its end byte fills more than half", kMB, 2 * kMB, true},
      {"a 1.4 MB manual in one large page", 1398297, 2 * kMB, true},
      {"2 MB less one fills the page with its end byte", 2 * kMB - 1, 2 * kMB, true},
      {"2 MB leaves no room for its end byte", 2 * kMB, 2 * kMB, false},
      {"2 MB in two large pages", 2 * kMB, 4 * kMB, true},
      {"300 KB in the 6 MB kept of a larger file", 300 * 1024, 6 * kMB, false},
      {"2.5 MB in the 6 MB kept of a larger file", 2 * kMB + kMB / 2, 6 * kMB, false},
      {"4.5 MB in the 6 MB kept of a like file", 4 * kMB + kMB / 2, 6 * kMB, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::FitsLargePages(c.size, c.length), c.fits);
  }
}

// The memory of bytes let go is read into again by the next file held: each
// file's bytes are its own, larger or smaller than the last.
TEST_F(FileBytesTest, HeldBytesAfterOthersAreTheirOwn) {
  for (const std::size_t size : {4500000u, 300000u, 2097152u, 600000u, 4500000u}) {
    SCOPED_TRACE("size " + std::to_string(size));
    const std::string content(size, static_cast<char>('a' + size % 26));
    WriteFile("data.bin", content);
    platform::HeldFileBytes held;
    std::string why;
    ASSERT_TRUE(platform::HoldFileBytes(PathOf("data.bin"), &held, &why)) << why;
    EXPECT_TRUE(held.View() == content);
  }
}

// A document's bytes are those of the file as it was opened, whatever is
// written over the file later.
TEST_F(FileBytesTest, HeldBytesStayAsReadWhenTheFileChanges) {
  const std::string before(600000, 'a');
  WriteFile("data.bin", before);
  platform::HeldFileBytes held;
  std::string why;
  ASSERT_TRUE(platform::HoldFileBytes(PathOf("data.bin"), &held, &why)) << why;
  WriteFile("data.bin", std::string(300, 'b'));
  EXPECT_TRUE(held.View() == before);
}

TEST_F(FileBytesTest, HeldBytesOfAFileThatCannotBeReadAreKeptAndTheReasonSaid) {
  WriteFile("data.bin", "kept");
  platform::HeldFileBytes held;
  std::string why;
  ASSERT_TRUE(platform::HoldFileBytes(PathOf("data.bin"), &held, &why)) << why;
  EXPECT_FALSE(platform::HoldFileBytes(PathOf("missing.bin"), &held, &why));
  EXPECT_EQ(why, "No such file or directory");
  EXPECT_FALSE(platform::HoldFileBytes(folder_, &held, &why));
  EXPECT_EQ(why, "Is a directory");
  EXPECT_EQ(held.View(), "kept");
}

// The check of a kept copy: only the very same bytes pass, compared piece
// by piece around the reader's piece size (64 KB).
TEST_F(FileBytesTest, OnlyTheSameBytesPassTheCheck) {
  for (const std::size_t size : {0u, 1u, 65535u, 65536u, 65537u, 200000u}) {
    SCOPED_TRACE("size " + std::to_string(size));
    std::string content(size, '\0');
    for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<char>((i * 131 + 7) % 256);
    WriteFile("data.bin", content);
    EXPECT_TRUE(platform::FileHoldsBytes(PathOf("data.bin"), content));
    EXPECT_FALSE(platform::FileHoldsBytes(PathOf("data.bin"), content + "x")) << "the file is shorter";
    if (size == 0) continue;
    EXPECT_FALSE(platform::FileHoldsBytes(PathOf("data.bin"), content.substr(0, size - 1))) << "longer";
    std::string last = content;
    last.back() = static_cast<char>(last.back() ^ 1);
    EXPECT_FALSE(platform::FileHoldsBytes(PathOf("data.bin"), last)) << "the last byte differs";
    std::string first = content;
    first.front() = static_cast<char>(first.front() ^ 1);
    EXPECT_FALSE(platform::FileHoldsBytes(PathOf("data.bin"), first)) << "the first byte differs";
  }
  EXPECT_FALSE(platform::FileHoldsBytes(PathOf("missing.bin"), ""));
  EXPECT_FALSE(platform::FileHoldsBytes(folder_, ""));
}

}  // namespace
