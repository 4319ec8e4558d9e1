// A fresh game with the command state cleared and a screen layer that
// records what the core asked of it. The object table may be empty, so each
// test places the objects it needs.
#pragma once

#include <string>
#include <vector>

#include "tests/unit/fixture.h"
#include "world/screen.h"
#include "world/state.h"

namespace qvtest {

class RecordingScreen : public qv::ScreenLayer {
 public:
  void RefreshDisplay() override { ++refreshes; }
  void DisplayObjects() override { ++listRebuilds; }
  void OpenMineMap() override { ++mineMaps; }
  void ShowStartUp() override {}
  void FileWriteFailed(const std::string& reason) override { writeFailures.push_back(reason); }
  int refreshes = 0;
  int listRebuilds = 0;
  int mineMaps = 0;
  std::vector<std::string> writeFailures;
};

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
  std::filesystem::path AutoSaveFile() const { return base_ / "Data" / "autosave.dat"; }

  RecordingScreen screen_;
};

}  // namespace qvtest
