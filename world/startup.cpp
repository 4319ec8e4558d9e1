#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "world/autosave.h"
#include "world/game_folder.h"
#include "world/restore.h"
#include "world/screen.h"
#include "world/state.h"

namespace qv {

namespace {

// Every table made anew: every entry 0 or the empty text.
void ClearTables() {
  for (auto& info : LocInfo) info = LocInfoRec{};
  for (auto& row : SitText)
    for (auto& text : row) text.clear();
  for (auto& loc : ActText)
    for (auto& sit : loc)
      for (auto& text : sit) text.clear();
  for (auto& text : Messages) text.clear();
  for (auto& text : CounterMsg) text.clear();
  Objects.fill(ObjectRec{});
  SafeObjects.fill(ObjectRec{});
  LastObjects.fill(ObjectRec{});
  EntryObjects.fill(ObjectRec{});
  LocState.fill(0);
  SafeLocState.fill(0);
  LastLocState.fill(0);
  EntryLocState.fill(0);
  Counters.fill(0);
  SafeCounters.fill(0);
  LastCounters.fill(0);
  EntryCounters.fill(0);
}

// The sentence shown while each counter runs, by counter slot.
// clang-format off
constexpr std::string_view kCounterMessages[] = {
    "",                                                             // COUNTER_MOVES
    "The poison burns through your veins; it will kill you soon!",  // COUNTER_POISON
    "The Raptor is bleeding to death!",                             // COUNTER_RAPTOR_BLEEDING
    "The Goblin King has been poisoned! He is rapidly dying.",      // COUNTER_KING_DYING
    "The Snake returns to his cave.",                               // COUNTER_SNAKE_RETURNS
    "",                                                             // 5 unused
};
// clang-format on
static_assert(std::size(kCounterMessages) == kMaxCounter + 1);

}  // namespace

void InitCounterMessages() {
  for (size_t i = 0; i < std::size(kCounterMessages); ++i) CounterMsg[i] = kCounterMessages[i];
}

void InitData() {
  // The folder the game holds, where it is now. One removed under a running
  // game: the game goes on in memory, and the writes that then fail are
  // told as any other.
  if (FileResult found = FindGameFolder(); !found) NotifyBaseFolderLost(found.reason());
  TitleText = "QUORVANTIS";
  GameTitle = TitleText;
  VersionText = "1.0";
  CurLoc = LOC_START;
  PrevLoc = LOC_START;
  MaxLoc = kMaxLoc;
  MaxSit = kMaxSit;
  MaxObj = kMaxObj;
  MaxAct = kMaxAct;
  MaxMessages = kMaxMessages;
  MaxCounter = kMaxCounter;
  MaxOrder = kMaxOrder;
  ClearTables();
  InitLocationText();
  InitObjects();
  InitMessages();
  InitCounterMessages();
  Counters[COUNTER_MOVES] = 1;
}

void Main() {
  InitData();
  SetSafePosition();
  SetLocationEntry();
  SetLastLocation();
  // A failed start file is reported by SaveStartFile; start-up goes on.
  (void)SaveStartFile();
  // The Save and Load dialogs open in Saves/.
  if (FileResult made = MakeBaseFolder("Saves"); !made) NotifyFileWriteFailed(made.reason());
  NotifyShowStartUp();
}

}  // namespace qv
