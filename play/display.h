// What the play screen shows, composed from the game state without any
// window: the title bar, the location heading, the story text, the action
// rows, the object and item rows with their Index numbering, and the list
// sizes. The Qt play screen draws only what this returns; the scenario
// runner uses it headless.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// Tops and heights (pixels) that the object list's growth moves.
struct ListLayout {
  int objectsHeight;
  int itemsHeight;
  int itemsTop;
  int itemsLabelTop;
  int dropLabelTop;
  int examItemLabelTop;
  int useItemLabelTop;
  bool operator==(const ListLayout&) const = default;
};

inline constexpr ListLayout kDesignListLayout{84, 324, 202, 156, 179, 179, 179};

int16_t ObjNum(int16_t order);
void ClearObjectIndexes();

class PlayDisplay {
 public:
  // Form_Load: keeps the lists' places as the screen lays them out, the base
  // that ResizeBoxes grows the object list from, and composes everything the
  // screen shows.
  void Load(const ListLayout& design = kDesignListLayout);

  void RefreshDisplay();  // DisplayText, DisplayActions, DisplayObjects
  void DisplayText();     // ends with ClearMessages
  void DisplayActions();  // starts with ClearSelections
  void DisplayObjects();  // starts with ClearSelections; renumbers Index
  void ResizeBoxes(int16_t count);

  const std::string& TitleBar() const { return titleBar_; }
  const std::string& LocationHeading() const { return locationHeading_; }
  const std::string& Story() const { return story_; }
  const std::vector<std::string>& ActionRows() const { return actions_; }
  const std::vector<std::string>& ObjectRows() const { return objects_; }
  const std::vector<std::string>& ItemRows() const { return items_; }
  // The object shown on each row, in row order.
  const std::vector<int16_t>& ObjectNumbers() const { return objectNums_; }
  const std::vector<int16_t>& ItemNumbers() const { return itemNums_; }
  const ListLayout& Layout() const { return layout_; }

 private:
  ListLayout design_ = kDesignListLayout;
  ListLayout layout_ = kDesignListLayout;
  std::string titleBar_ = " QUORVANTIS";
  std::string locationHeading_ = " LOCATION";
  std::string story_;
  std::vector<std::string> actions_;
  std::vector<std::string> objects_;
  std::vector<std::string> items_;
  std::vector<int16_t> objectNums_;
  std::vector<int16_t> itemNums_;
};

}  // namespace qv
