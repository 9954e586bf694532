// The fixture of glintlist32's filter-dialog tests: the in-memory host with
// a front document of ten pages, a fresh platform with a settings folder of
// its own, and the settings record at its defaults.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "annotation_list/annot_list_settings.h"
#include "frame/app/plugin_app.h"
#include "platform/scripted_user.h"
#include "platform/setup.h"
#include "platform/profile.h"
#include "tests/tools/fake_host.h"

namespace ombra::test {

class ListFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetForTest();
    char pattern[] = "/tmp/ombra-list-filters-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    platform::SetSettingsFolder(folder_);
    frame::ThePlugInApp().InitInstance();
    host_.pageCount = 10;
    glintlist::ReadAnnotListSettings(&glintlist::gAnnotListSettings);
  }
  void TearDown() override {
    platform::ResetForTest();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  // A key of the section as the file holds it ("" when missing).
  std::string FileValue(const char* key) const {
    char text[512] = {};
    GetPrivateProfileString(glintlist::kAnnotListSection, key, "", text, sizeof text, "ombra12.ini");
    return text;
  }
  void SetFileValue(const char* key, const char* value) const {
    WritePrivateProfileString(glintlist::kAnnotListSection, key, value, "ombra12.ini");
  }

  FakeHost host_;
  std::string folder_;
};

}  // namespace ombra::test
