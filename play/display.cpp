/*
 * Composes the play screen as strings and rows from the game state, without drawing.
 * RefreshDisplay builds the text, then the actions, then the objects, and the getters return what
 * the last build left. The object pass sets Objects[].Index to 0 throughout and then writes each
 * listed object's row into it.
 */
#include "play/display.h"

#include <array>

#include "play/display_names.h"
#include "rules/turn.h"
#include "world/state.h"

namespace qv {

namespace {

const std::string kCrLf = "\r\n";

std::string EntryText(int16_t n) { return ColorPrefix(n) + Objects[n].Name + ObjSuffix(n); }

// What ObjNum answers for every display order, built in one sweep: going
// down, the lowest object number with an order is the one left standing.
std::array<int16_t, kMaxOrder + 1> ObjectsByOrder() {
  std::array<int16_t, kMaxOrder + 1> byOrder{};
  // If objects 4 and 9 both have Order 7, slot 7 first takes 9 and then 4, the same answer as
  // ObjNum(7). A slot left at 0 means no object.
  for (int16_t i = MaxObj; i >= 1; --i) {
    const int16_t order = Objects[i].Order;
    if (order >= 1 && order <= MaxOrder) byOrder[order] = i;
  }
  return byOrder;
}

}  // namespace

int16_t ObjNum(int16_t order) {
  for (int16_t i = 1; i <= MaxObj; ++i)
    if (Objects[i].Order == order) return i;
  return 0;
}

void ClearObjectIndexes() {
  for (int16_t i = 1; i <= MaxObj; ++i) Objects[i].Index = 0;
}

void PlayDisplay::Load(const ListLayout& design) {
  design_ = design;
  // Needed because DisplayObjects can return before ResizeBoxes fills layout_.
  layout_ = design;
  RefreshDisplay();
}

void PlayDisplay::RefreshDisplay() {
  DisplayText();
  DisplayActions();
  DisplayObjects();
}

void PlayDisplay::DisplayText() {
  titleBar_ = " " + TitleText + "          Move  " + std::to_string(Counters[COUNTER_MOVES]);
  locationHeading_ = " LOCATION:  " + LocInfo[CurLoc].Title;
  const bool ended = CurLoc == LOC_DEATH || CurLoc == LOC_END_OF_GAME;

  std::string d = ended ? "" : "DESCRIPTION:  " + kCrLf + LocInfo[CurLoc].Description;
  std::string s = kCrLf + kCrLf + "CURRENT SITUATION:  " + kCrLf + SitText[CurLoc][LocState[CurLoc]];
  std::string r;
  if (MessageNum >= 1 && MessageNum <= MaxMessages)
    r = "RESULT:  " + kCrLf + Messages[MessageNum];
  else if (MessageNum == MSG_CUSTOM)
    r = "RESULT:  " + kCrLf + CustomMessage;
  std::string t;
  if (!ended)
    for (int i = 0; i <= MaxCounter; ++i)
      if (!CounterMsg[i].empty() && Counters[i] > 0) t += kCrLf + kCrLf + CounterMsg[i];

  if (MessageNum == 0 || MessageNum == MSG_DESCRIBE)
    story_ = d + s + t;
  else if ((MessageNum >= 1 && MessageNum <= MaxMessages) || MessageNum == MSG_CUSTOM)
    story_ = (!d.empty() && PrevLoc != CurLoc) ? r + kCrLf + kCrLf + d + s + t : r + s + t;
  ClearMessages();
}

void PlayDisplay::DisplayActions() {
  ClearSelections();
  actions_.clear();
  for (int n = 1; n <= MaxAct; ++n) {
    // A row's number equals n only while no empty text comes before it: with texts at 1 and 3,
    // action 3 stands on row 2.
    const std::string& text = ActText[CurLoc][LocState[CurLoc]][n];
    if (!text.empty()) actions_.push_back(text);
  }
}

void PlayDisplay::DisplayObjects() {
  ClearSelections();
  objects_.clear();
  items_.clear();
  objectNums_.clear();
  itemNums_.clear();
  ClearObjectIndexes();
  // These locations list nothing: the rows stay empty, each Index stays 0 and the layout keeps its
  // last sizes.
  if (Between(CurLoc, LOC_SCALE_WEIGH, LOC_ON_PLATE)) return;

  struct Pass {
    bool carried;  // else on site
    int16_t portability;
    const char* mark;
    std::vector<std::string>* rows;
    std::vector<int16_t>* nums;
  };
  const Pass passes[] = {
      {false, 0, "", &objects_, &objectNums_},
      {false, 1, "+ ", &objects_, &objectNums_},
      {true, 2, "", &items_, &itemNums_},
      {true, 1, "- ", &items_, &itemNums_},
  };
  const std::array<int16_t, kMaxOrder + 1> byOrder = ObjectsByOrder();
  for (const Pass& pass : passes) {
    const int16_t where = pass.carried ? LOCATION_CARRIED : CurLoc;
    for (int16_t order = 1; order <= MaxOrder; ++order) {
      const int16_t n = byOrder[order];
      if (n <= 0) continue;
      ObjectRec& o = Objects[n];
      if (o.Location != where || o.Portability != pass.portability) continue;
      pass.rows->push_back(pass.mark + EntryText(n));
      pass.nums->push_back(n);
      // The size after the push is the 1-based row. The first two passes share objects_, so after
      // two rows of Portability 0 the first one marked "+ " gets Index 3.
      o.Index = static_cast<int16_t>(pass.rows->size());
    }
  }
  ResizeBoxes(static_cast<int16_t>(objects_.size()));
}

void PlayDisplay::ResizeBoxes(int16_t count) {
  // Measured from design_, so repeated calls do not add up. With the default layout, 8 objects
  // give d = 60: the object list grows from 84 to 144, and the item list starts at 262 and is 264
  // high, still ending at 526. From 17 objects on, d stays at 240.
  const int d = count <= 5 ? 0 : count <= 16 ? (count - 5) * 20 : 240;
  layout_.objectsHeight = design_.objectsHeight + d;
  layout_.itemsHeight = design_.itemsHeight - d;
  layout_.itemsTop = design_.itemsTop + d;
  layout_.itemsLabelTop = design_.itemsLabelTop + d;
  layout_.dropLabelTop = design_.dropLabelTop + d;
  layout_.examItemLabelTop = design_.examItemLabelTop + d;
  layout_.useItemLabelTop = design_.useItemLabelTop + d;
}

}  // namespace qv
