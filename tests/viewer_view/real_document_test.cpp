// Words of a real document: the bzip2 manual that Debian ships, typeset
// with embedded subset Type 1 fonts whose descriptors give the metrics.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/viewer_test.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/documents.h"

namespace ombra::test {
namespace {

namespace PD = viewer::impl::PDModel;

class RealDocumentTest : public ViewerTest {};

TEST_F(RealDocumentTest, WordsAndDescriptorMetricsOfTheBzip2Manual) {
  const std::string path = OMBRA_VIEW_MANUAL;
  ASSERT_TRUE(std::filesystem::exists(path)) << "the bzip2 manual (bzip2-doc, installed by the setup) is missing";
  const ViewDoc doc = viewer::OpenDocument(path);
  const Doc model = viewer::ModelOf(doc);
  WordFinder finder = PD::NewWordFinder(model, 0, nullptr, nullptr, 0, 2, nullptr);
  Int32 count = 0;
  PD::AcquireWordList(finder, 1, nullptr, nullptr, nullptr, &count);
  ASSERT_GT(count, 100);

  const char* expected[] = {"bzip2", "and", "libbzip2,", "version", "1.0.8:"};
  for (int i = 0; i < 5; ++i) {
    char text[64];
    PD::GetWordText(PD::GetWordAt(finder, i), text, sizeof text);
    EXPECT_STREQ(text, expected[i]);
  }
  // The title's font: the file's descriptor says Ascent 722, CapHeight 722,
  // XHeight 532 (Helvetica-Bold's standard metrics would say 718, 718, 532).
  Font font = PD::GetStyleFont(PD::GetWordCharStyle(finder, PD::GetWordAt(finder, 0), 0));
  char name[64];
  PD::GetFontName(font, name, sizeof name);
  EXPECT_STREQ(name, "PYRIYB+NimbusSanL-Bold");
  FontMetrics metrics{};
  PD::GetFontMetrics(font, &metrics, sizeof metrics);
  EXPECT_EQ(metrics.ascent, 722);
  EXPECT_EQ(metrics.capHeight, 722);
  EXPECT_EQ(metrics.xHeight, 532);
  EXPECT_EQ(metrics.descent, -217);
  EXPECT_EQ(metrics.flags, 4);

  // The copyright sign comes out in Windows-1252.
  bool copyright = false;
  for (Int32 i = 0; i < count; ++i) {
    char text[8];
    PD::GetWordText(PD::GetWordAt(finder, i), text, sizeof text);
    copyright = copyright || std::strcmp(text, "\xA9") == 0;
  }
  EXPECT_TRUE(copyright);
  PD::ReleaseWordList(finder, 1);
  PD::DestroyWordFinder(finder);
}

}  // namespace
}  // namespace ombra::test
