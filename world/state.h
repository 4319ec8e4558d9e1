// The whole game state: program-wide, alive from start to exit, never
// allocated per turn. Every table runs from 0 to its bound inclusive.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "world/numbers.h"

namespace qv {

// Table bounds. Fixed at compile time so a missing table row fails to build;
// the run-time copies below are what the procedures loop over.
inline constexpr int16_t kMaxLoc = 90;
inline constexpr int16_t kMaxSit = 6;
inline constexpr int16_t kMaxAct = 9;
inline constexpr int16_t kMaxObj = 150;
inline constexpr int16_t kMaxOrder = 150;
inline constexpr int16_t kMaxMessages = 560;
inline constexpr int16_t kMaxCounter = 5;

inline int16_t MaxLoc = 0;
inline int16_t MaxSit = 0;
inline int16_t MaxAct = 0;
inline int16_t MaxObj = 0;
inline int16_t MaxOrder = 0;
inline int16_t MaxMessages = 0;
inline int16_t MaxCounter = 0;

struct ObjectRec {
  std::string Name;
  int16_t Portability = 0;  // 0 fixed, 1 takeable, 2 carried and never dropped
  int32_t State = 0;
  int16_t Location = 0;     // >0 a location, 0 out of play, -1 carried, -2 in the bag
  int16_t Index = 0;        // 1-based row in the list last drawn; never saved
  int16_t Value = 0;
  int16_t Color = 0;
  int16_t Order = 0;
};

struct LocInfoRec {
  std::string Title;
  std::string Description;
};

using ObjectTable = std::array<ObjectRec, kMaxObj + 1>;
using CounterTable = std::array<int16_t, kMaxCounter + 1>;
using LocStateTable = std::array<int16_t, kMaxLoc + 1>;

// Folders and titles. AppPath is the base folder; the others hang below it.
inline std::filesystem::path AppPath;
inline std::filesystem::path DataPath;
inline std::filesystem::path SavePath;
inline std::filesystem::path ImagePath;
inline std::string TitleText;
inline std::string GameTitle;
inline std::string VersionText;

// World tables.
inline ObjectTable Objects{};
inline std::array<LocInfoRec, kMaxLoc + 1> LocInfo{};
inline std::array<std::array<std::string, kMaxSit + 1>, kMaxLoc + 1> SitText{};
inline std::array<std::array<std::array<std::string, kMaxAct + 1>, kMaxSit + 1>, kMaxLoc + 1> ActText{};
inline std::array<std::string, kMaxMessages + 1> Messages{};
inline std::array<std::string, kMaxCounter + 1> CounterMsg{};

// Play state.
inline int16_t CurLoc = 0;
inline int16_t PrevLoc = 0;
inline LocStateTable LocState{};
inline CounterTable Counters{};

// Command state: filled by the screens, read by the turn cycle.
inline int16_t CommandCode = 0;
inline int16_t SelectedAction = 0;
inline int16_t SelectedObject = 0;
inline int16_t SelectedItem = 0;
inline int16_t MessageNum = 0;
inline std::string CustomMessage;

// Restore points; only five fields of each object are used.
inline int16_t SafeLoc = 0;
inline CounterTable SafeCounters{};
inline LocStateTable SafeLocState{};
inline ObjectTable SafeObjects{};
inline int16_t LastLoc = 0;
inline CounterTable LastCounters{};
inline LocStateTable LastLocState{};
inline ObjectTable LastObjects{};
inline int16_t EntryLoc = 0;
inline CounterTable EntryCounters{};
inline LocStateTable EntryLocState{};
inline ObjectTable EntryObjects{};

// Start-up: builds every table and the start state of a new game, sets the
// restore points, writes start.dat and asks for the start-up screen.
void Main();
void InitData();
void InitCounterMessages();

// Table content, one source file each.
void InitObjects();
void InitLocationText();
void InitMessages();

}  // namespace qv
