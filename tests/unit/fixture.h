// A fresh game in a temporary base folder, removed afterwards; and the rules
// fixture on top of it, with the command state cleared and a screen layer
// that records what the core asked of it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/handlers.h"
#include "tests/common/temp_game.h"
#include "world/autosave.h"
#include "world/gamefile.h"
#include "world/screen.h"
#include "world/state.h"

namespace qvtest {

// A file step as an assertion, its reason shown when it failed.
inline ::testing::AssertionResult Done(const qv::FileResult& result) {
  if (result) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << result.reason();
}

// An expected reason: text with every mark in it ("{base}") replaced by the
// path that stands for it.
inline std::string Filled(std::string text,
                          std::initializer_list<std::pair<std::string_view, std::filesystem::path>> marks) {
  for (const auto& [mark, path] : marks)
    for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), path.string());
  return text;
}

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string reason;
    ASSERT_TRUE(folder_.Open("qv-test", reason)) << reason;
    base_ = folder_.path;
    qv::Main();
  }
  void TearDown() override { folder_.Remove(); }
  TempBase folder_;
  std::filesystem::path base_;
};

class RecordingScreen : public qv::ScreenLayer {
 public:
  void RefreshDisplay() override { ++refreshes; }
  void DisplayObjects() override { ++listRebuilds; }
  void OpenMineMap() override { ++mineMaps; }
  void ShowStartUp() override {}
  void FileWriteFailed(const std::string& reason) override { writeFailures.push_back(reason); }
  void BaseFolderLost(const std::string& reason) override { foldersLost.push_back(reason); }
  int refreshes = 0;
  int listRebuilds = 0;
  int mineMaps = 0;
  std::vector<std::string> writeFailures;
  std::vector<std::string> foldersLost;
};

// Each test places the objects it needs beyond those of a fresh game.
class RulesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ClearCommandState();
    qv::SetScreenLayer(&screen_);
  }
  void TearDown() override {
    qv::SetScreenLayer(nullptr);
    ClearCommandState();
    GameTest::TearDown();
  }
  static void ClearCommandState() {
    qv::CommandCode = 0;
    qv::SelectedAction = 0;
    qv::SelectedObject = 0;
    qv::SelectedItem = 0;
    qv::MessageNum = 0;
    qv::CustomMessage.clear();
  }
  static qv::ObjectRec& Put(int16_t n, const std::string& name, int16_t portability, int16_t location,
                            int32_t state = 0) {
    qv::ObjectRec& o = qv::Objects[n];
    o.Name = name;
    o.Portability = portability;
    o.Location = location;
    o.State = state;
    return o;
  }
  // The location action of a row of the action list, where the player stands
  // or at `loc`; the outcome is the rule's alone.
  static void Act(int16_t row) {
    qv::SelectedAction = row;
    qv::MessageNum = 0;
    qv::DoLocationAction();
  }
  static void Act(int16_t loc, int16_t row) {
    qv::CurLoc = loc;
    Act(row);
  }
  std::filesystem::path AutoSaveFile() const { return base_ / "Data" / "autosave.dat"; }

  RecordingScreen screen_;
};

}  // namespace qvtest
