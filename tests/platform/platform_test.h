// The fixture of the platform tests: a fresh platform and an empty settings
// folder of its own for every test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/scripted_user.h"
#include "platform/setup.h"

class PlatformTest : public ::testing::Test {
 protected:
  // Resets the platform, then makes a unique folder. mkdtemp replaces the XXXXXX in the writable
  // array in place, and the profile calls resolve bare file names in that folder.
  void SetUp() override {
    platform::ResetForTest();
    char pattern[] = "/tmp/ombra-platform-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    platform::SetSettingsFolder(folder_);
  }

  void TearDown() override {
    // Resets before removing the folder. The error_code overload keeps a failed removal from
    // throwing.
    platform::ResetForTest();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Builds a path to a name inside this test's own folder.
  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }

  void WriteFile(const std::string& name, const std::string& contents) const {
    std::ofstream out(PathOf(name), std::ios::binary);
    out << contents;
  }

  std::string ReadFile(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
  }

  std::string folder_;
};
