// The play screen drawing the game and turning clicks into commands.
#include <fcntl.h>
#include <unistd.h>

#include <QPlainTextEdit>
#include <functional>
#include <iostream>

#include "play/display.h"
#include "tests/screens/harness.h"

using namespace qvtest;

namespace {

// A location with texts of its own, so that what is drawn can be told apart
// whatever the world tables hold.
constexpr int16_t kHere = 13;

// Makes location 13 the whole stage: the current and previous place are the same, so nobody has
// just arrived, and state 0 picks the texts filled in below. Objects already here or carried are
// sent to 0, so a test must place its own objects after this call, or they would be swept away.
void SetUpHere() {
  qv::CurLoc = kHere;
  qv::PrevLoc = kHere;
  qv::LocInfo[kHere] = {"Test Chamber", "A bare room of white stone."};
  qv::SitText[kHere][0] = "Nothing stirs.";
  qv::LocState[kHere] = 0;
  // The slots are emptied first and only 2 and 5 refilled, leaving gaps on purpose: the list shows
  // two rows, so a row number and a slot number differ.
  for (auto& text : qv::ActText[kHere][0]) text.clear();
  qv::ActText[kHere][0][2] = "Go north";
  qv::ActText[kHere][0][5] = "Sit down";
  for (int16_t n = 1; n <= qv::MaxObj; ++n)
    if (qv::Objects[n].Location == kHere || qv::Objects[n].Location == qv::LOCATION_CARRIED)
      qv::Objects[n].Location = 0;
}

// Puts object n at the place with the given portability.
void Place(int16_t n, int16_t location, int16_t portability) {
  qv::Objects[n].Location = location;
  qv::Objects[n].Portability = portability;
}

// Whether each list highlights exactly what the game has chosen, row and
// current row alike, and nothing while nothing is chosen; empty when it does.
QString HighlightOffChoice(qv::frmPLAY* play) {
  // The choice each row stands for, found as a click finds it.
  const auto objectAt = [](int row, bool carried) -> int16_t {
    // Index is the 1-based row within the object's own list, so an object and an item can share
    // the same Index. The location test decides which list is meant; 0 means no object stands on
    // that row.
    for (int16_t i = 1; i <= qv::MaxObj; ++i)
      if ((carried ? qv::Objects[i].Location == qv::LOCATION_CARRIED : qv::Objects[i].Location > 0) &&
          qv::Objects[i].Index == row)
        return i;
    return 0;
  };
  // Pairs a list with the game's choice for it and with the way back from a row to a choice. For
  // actions the row number is the choice itself; for the other two lists the choice is an object
  // number.
  struct Shown {
    const char* list;
    int16_t chosen;
    std::function<int16_t(int)> at;  // 1-based row -> choice
  };
  const Shown lists[] = {
      {"lstActions", qv::SelectedAction, [](int row) { return static_cast<int16_t>(row); }},
      {"lstObjects", qv::SelectedObject, [&](int row) { return objectAt(row, false); }},
      {"lstItems", qv::SelectedItem, [&](int row) { return objectAt(row, true); }},
  };
  QString faults;
  for (const Shown& shown : lists) {
    auto* list = Child<QListWidget>(play, shown.list);
    QList<int> highlighted;
    for (QListWidgetItem* item : list->selectedItems()) highlighted << list->row(item) + 1;
    // Qt gives -1 for no current row, so adding one makes 0 mean none, just as 0 means none in the
    // Selected variables.
    const int current = list->currentRow() + 1;
    // With nothing chosen, both the highlight and the current row must be gone. Otherwise exactly
    // one row is highlighted, it is the current one, and it leads back to the chosen number. A
    // current row of 0 fails the list comparison first, so the lookup never runs for it.
    const bool right = shown.chosen == 0
                           ? highlighted.isEmpty() && current == 0
                           : highlighted == QList<int>{current} && shown.at(current) == shown.chosen;
    if (!right)
      faults += QStringLiteral("%1: chosen %2, highlighted %3, current row %4; ")
                    .arg(shown.list)
                    .arg(shown.chosen)
                    .arg(highlighted.isEmpty() ? QStringLiteral("none") : QString::number(highlighted.value(0)))
                    .arg(current);
  }
  return faults;
}

const QString kHereView = QStringLiteral(
    "DESCRIPTION:  \nA bare room of white stone.\n\nCURRENT SITUATION:  \nNothing stirs.");

}  // namespace

// Qt Test runs each private slot as a test, once per row where a matching _data slot supplies
// rows. The init and cleanup slots run around every one of those runs, so each row starts from a
// newly set up game.
class PlayTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { game_.SetUp(); }
  void cleanup() { game_.TearDown(); }

  void drawsOnlyWhatTheModelReturns();
  void redrawReplacesTheStoryWhole();
  void listRowsChooseByIndex();
  void actionRowClearsTheOtherChoices();
  void highlightIsTheChoice_data();
  void highlightIsTheChoice();
  void firstRowShownAfterATurn_data();
  void firstRowShownAfterATurn();
  void commandLabels_data();
  void commandLabels();
  void turnByClickingARowAndTheHeading();
  void objectListGrows();
  void balanceAndPlateKeepListSizes();
  void refreshLoadsTheScreenAfresh_data();
  void refreshLoadsTheScreenAfresh();
  void failedWriteIsToldOncePerFailure();

 private:
  // The stage is set before the screen opens, so that the first drawing already shows it. Tests
  // that need objects at the opening don't use this; they call SetUpHere, place the objects and
  // then open the screen themselves.
  qv::frmPLAY* Open() {
    SetUpHere();
    return game_.OpenPlay();
  }
  Game game_;
};

// Compares the widgets with a second PlayDisplay loaded from the same globals, and also with fixed
// texts, so that an error shared by the screen and the model would still show.
void PlayTest::drawsOnlyWhatTheModelReturns() {
  SetUpHere();
  Place(30, kHere, 0);
  Place(2, kHere, 1);
  Place(10, qv::LOCATION_CARRIED, 1);
  Place(11, qv::LOCATION_CARRIED, 2);
  Place(12, qv::LOCATION_IN_BAG, 1);
  qv::Counters[0] = 42;
  qv::frmPLAY* play = game_.OpenPlay();

  // The same state drawn by the display model alone.
  qv::PlayDisplay model;
  // Loaded after the screen has opened and with no state changed in between, so both drawings rest
  // on the same values.
  model.Load();
  auto rows = [](const std::vector<std::string>& v) {
    QStringList out;
    for (const auto& s : v) out << QString::fromStdString(s);
    return out;
  };
  QCOMPARE(LabelText(play, "lblTitleBar"), QString::fromStdString(model.TitleBar()));
  QCOMPARE(LabelText(play, "lblTitleBar"), QStringLiteral(" QUORVANTIS          Move  42"));
  QCOMPARE(LabelText(play, "lblLocation"), QStringLiteral(" LOCATION:  Test Chamber"));
  QCOMPARE(Story(play), kHereView);
  QCOMPARE(Story(play), qv::ShownText(model.Story()));
  QCOMPARE(Rows(Child<QListWidget>(play, "lstActions")), (QStringList{"Go north", "Sit down"}));
  QCOMPARE(Rows(Child<QListWidget>(play, "lstObjects")), rows(model.ObjectRows()));
  QCOMPARE(Rows(Child<QListWidget>(play, "lstItems")), rows(model.ItemRows()));
  // Fixed before takeable, kept before droppable, the bag's content unlisted.
  QCOMPARE(Child<QListWidget>(play, "lstObjects")->count(), 2);
  QVERIFY(Rows(Child<QListWidget>(play, "lstObjects"))[1].startsWith("+ "));
  QCOMPARE(Child<QListWidget>(play, "lstItems")->count(), 2);
  QVERIFY(!Rows(Child<QListWidget>(play, "lstItems"))[0].startsWith("- "));
  QVERIFY(Rows(Child<QListWidget>(play, "lstItems"))[1].startsWith("- "));
}

// Walks through the forms of the story: the place alone, a result with the situation, a result
// with the full place after a move, and the place alone again. Whole texts are compared, so
// anything left over from an earlier drawing fails.
void PlayTest::redrawReplacesTheStoryWhole() {
  qv::frmPLAY* play = Open();
  QCOMPARE(Story(play), kHereView);

  qv::MessageNum = qv::MSG_CUSTOM;
  qv::CustomMessage = "The floor creaks.";
  qv::NotifyRefreshDisplay();
  QCOMPARE(Story(play), QStringLiteral("RESULT:  \nThe floor creaks.\n\nCURRENT SITUATION:  \nNothing stirs."));
  QCOMPARE(qv::MessageNum, int16_t{0});  // shown, then cleared

  // A turn that moved the player: the result, then the new place in full.
  qv::PrevLoc = 12;
  // The message has to be set again, because the redraw before this one reset MessageNum to 0.
  qv::MessageNum = qv::MSG_CUSTOM;
  qv::CustomMessage = "You step inside.";
  qv::NotifyRefreshDisplay();
  QCOMPARE(Story(play), QStringLiteral("RESULT:  \nYou step inside.\n\n") + kHereView);

  // The next redraw leaves nothing of the last result behind.
  qv::PrevLoc = kHere;
  qv::NotifyRefreshDisplay();
  QCOMPARE(Story(play), kHereView);

  // Rebuilding the lists leaves the story alone.
  qv::MessageNum = qv::MSG_CUSTOM;
  qv::CustomMessage = "unseen";
  qv::NotifyDisplayObjects();
  QCOMPARE(Story(play), kHereView);
  // Only the lists were rebuilt, so no story redraw has used up this message; it is cleared by
  // hand.
  qv::ClearMessages();
}

void PlayTest::listRowsChooseByIndex() {
  SetUpHere();
  Place(30, kHere, 0);
  Place(2, kHere, 1);
  Place(3, kHere, 1);
  Place(10, qv::LOCATION_CARRIED, 1);
  Place(11, qv::LOCATION_CARRIED, 2);
  qv::frmPLAY* play = game_.OpenPlay();
  auto* objects = Child<QListWidget>(play, "lstObjects");
  auto* items = Child<QListWidget>(play, "lstItems");

  ClickRow(objects, 1);
  // Row 0 holds fixed object 30, so row 1 is whichever of 2 and 3 has the lower Order. Asking the
  // table keeps the test independent of how it ranks them.
  const int16_t firstTakeable = qv::Objects[2].Order < qv::Objects[3].Order ? int16_t{2} : int16_t{3};
  QCOMPARE(qv::SelectedObject, firstTakeable);
  // The first item row is the kept item, not the object on row 1.
  ClickRow(items, 0);
  QCOMPARE(qv::SelectedItem, int16_t{11});
  // Another object replaces the first and keeps the item.
  ClickRow(objects, 0);
  QCOMPARE(qv::SelectedObject, int16_t{30});
  QCOMPARE(qv::SelectedItem, int16_t{11});
  ClickRow(items, 1);
  QCOMPARE(qv::SelectedItem, int16_t{10});
  QCOMPARE(qv::SelectedObject, int16_t{30});
}

// The clearing goes one way: choosing an action drops the object and the item, but choosing an
// object afterwards leaves the action standing.
void PlayTest::actionRowClearsTheOtherChoices() {
  SetUpHere();
  Place(30, kHere, 0);
  Place(11, qv::LOCATION_CARRIED, 2);
  qv::frmPLAY* play = game_.OpenPlay();
  ClickRow(Child<QListWidget>(play, "lstObjects"), 0);
  ClickRow(Child<QListWidget>(play, "lstItems"), 0);
  ClickRow(Child<QListWidget>(play, "lstActions"), 1);
  QCOMPARE(qv::SelectedAction, int16_t{2});  // the second row, counted without the empty slots
  QCOMPARE(qv::SelectedObject, int16_t{0});
  QCOMPARE(qv::SelectedItem, int16_t{0});
  ClickRow(Child<QListWidget>(play, "lstObjects"), 0);
  QCOMPARE(qv::SelectedAction, int16_t{2});
  QCOMPARE(qv::SelectedObject, int16_t{30});
}

void PlayTest::highlightIsTheChoice_data() {
  QTest::addColumn<QString>("list");
  QTest::addColumn<QString>("means");
  QTest::addColumn<int>("row");  // the row chosen in the end, 0 for none
  for (const char* list : {"lstActions", "lstObjects", "lstItems"}) {
    // The last column is the 1-based row that must remain chosen: a click on index 1 gives 2, the
    // keys and the drag end on index 2 and give 3, and a command leaves 0.
    QTest::addRow("%s, click", list) << list << "click" << 2;
    QTest::addRow("%s, arrow keys", list) << list << "keys" << 3;
    QTest::addRow("%s, press and drag", list) << list << "drag" << 3;
    QTest::addRow("%s, command without an outcome", list) << list << "command" << 0;
    // Only the left button chooses: the first row, chosen by it, stays.
    QTest::addRow("%s, right click", list) << list << "right click" << 1;
    QTest::addRow("%s, middle click", list) << list << "middle click" << 1;
    QTest::addRow("%s, right press and drag", list) << list << "right drag" << 1;
    QTest::addRow("%s, middle press and drag", list) << list << "middle drag" << 1;
  }
}

void PlayTest::highlightIsTheChoice() {
  QFETCH(QString, list);
  QFETCH(QString, means);
  QFETCH(int, row);
  SetUpHere();
  // A third action gives every list three rows, matching the three objects and three items placed
  // below, so the same steps can run on each list.
  qv::ActText[kHere][0][7] = "Wait";
  Place(30, kHere, 0);
  Place(2, kHere, 1);
  Place(3, kHere, 1);
  Place(11, qv::LOCATION_CARRIED, 2);
  Place(10, qv::LOCATION_CARRIED, 1);
  Place(12, qv::LOCATION_CARRIED, 1);
  qv::frmPLAY* play = game_.OpenPlay();
  auto* shown = Child<QListWidget>(play, list.toLatin1().constData());
  QCOMPARE(shown->count(), 3);
  // Item rectangles are in viewport coordinates, which is why the mouse events below are sent to
  // the viewport and not to the list itself.
  const auto centre = [shown](int r) { return shown->visualItemRect(shown->item(r)).center(); };
// A macro rather than a function, because a failing QVERIFY2 returns from the function it stands
// in; in a helper it would leave only the helper and the test would carry on.
#define CHECK(step)                                                                           \
  do {                                                                                        \
    const QString faults = HighlightOffChoice(play);                                          \
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(step, faults))); \
  } while (false)

  CHECK("the opening");
  // A choice in each of the other lists first, so that what one list does
  // to the others' choices shows too.
  for (const char* other : {"lstActions", "lstObjects", "lstItems"})
    if (list != other) ClickRow(Child<QListWidget>(play, other), 0);
  // The loop clicks the action list before the other two, since choosing an action would clear an
  // object or item chosen earlier. When the action list is under test, the object and item chosen
  // here must lose their highlight as soon as an action row is clicked.
  CHECK("the other lists' choices");

  if (means == "click") {
    ClickRow(shown, 1);
    CHECK("the click");
  } else if (means == "keys") {
    ClickRow(shown, 0);
    for (auto [key, name] : {std::pair{Qt::Key_Down, "Down"}, {Qt::Key_Down, "Down"}, {Qt::Key_Home, "Home"},
                             {Qt::Key_End, "End"}}) {
      // Starting on index 0, the keys lead to 1, 2, 0 and 2, so the final row counted from one is
      // 3. Checking after each key catches a highlight that moves ahead of the choice.
      QTest::keyClick(shown, key);
      CHECK(name);
    }
  } else if (means == "drag") {
    // A press alone can already move the highlight, and Qt's item views report a click only if
    // press and release hit the same item. This drag from the first row to the last therefore
    // shows whether choice and highlight agree without a click.
    QTest::mousePress(shown->viewport(), Qt::LeftButton, {}, centre(0));
    CHECK("the press");
    QTest::mouseMove(shown->viewport(), centre(1));
    QTest::mouseMove(shown->viewport(), centre(2));
    CHECK("the drag");
    QTest::mouseRelease(shown->viewport(), Qt::LeftButton, {}, centre(2));
    CHECK("the release");
  } else if (means.startsWith("right") || means.startsWith("middle")) {
    const Qt::MouseButton button = means.startsWith("right") ? Qt::RightButton : Qt::MiddleButton;
    ClickRow(shown, 0);
    CHECK("the left click");
    if (means.endsWith("drag")) {
      // The other button is pressed on index 2 and dragged to index 1, both away from the chosen
      // index 0, so any reaction would change the final row.
      QTest::mousePress(shown->viewport(), button, {}, centre(2));
      QTest::mouseMove(shown->viewport(), centre(1));
      QTest::mouseRelease(shown->viewport(), button, {}, centre(1));
    } else {
      // The double click is sent as well, since it arrives as an event of its own and could choose
      // a row even where a single click doesn't.
      QTest::mouseClick(shown->viewport(), button, {}, centre(2));
      QTest::mouseDClick(shown->viewport(), button, {}, centre(2));
    }
    CHECK("the other button");
  } else {
    ClickRow(shown, 1);
    CHECK("the click");
    // Although the command produces no message, it still uses up the choices, so the row chosen
    // just before must end as 0.
    Click(Child(play, "lblItems"));  // a heading: no rule, no outcome
    QCOMPARE(qv::MessageNum, int16_t{0});
    CHECK("the command");
  }
  const int16_t chosen = list == "lstActions"   ? qv::SelectedAction
                         : list == "lstObjects" ? qv::SelectedObject
                                                : qv::SelectedItem;
  QCOMPARE(shown->currentRow() + 1, row);
  // Only whether something is chosen is compared, because for objects and items the choice is an
  // object number and not a row. That the number fits the row was already settled by the CHECK
  // steps.
  QCOMPARE(chosen != 0, row != 0);
#undef CHECK
}

void PlayTest::firstRowShownAfterATurn_data() {
  // The action list shows all of its nine rows at most.
  QTest::addColumn<QString>("list");
  for (const char* list : {"lstObjects", "lstItems"}) QTest::newRow(list) << list;
}

// A list that holds more rows than it shows, scrolled to its end, shows its
// first row again once a turn has rebuilt it.
void PlayTest::firstRowShownAfterATurn() {
  QFETCH(QString, list);
  SetUpHere();
  // Alternates between the two lists starting with the place, so fifty objects give 25 rows each.
  int16_t placed = 0;
  for (int16_t n = 1; n <= 148 && placed < 50; ++n)
    if (n != 53) Place(n, placed++ % 2 ? qv::LOCATION_CARRIED : kHere, 1);
  qv::frmPLAY* play = game_.OpenPlay();
  auto* shown = Child<QListWidget>(play, list.toLatin1().constData());
  shown->scrollToBottom();
  Flush();
  // Makes sure the first row really has scrolled out of view; with a list too short to scroll, the
  // check after the turn would pass without proving anything.
  QVERIFY(shown->visualItemRect(shown->item(0)).top() < 0);

  Click(Child(play, "lblLocation"));
  Flush();
  QCOMPARE(shown->visualItemRect(shown->item(0)).top(), 0);
}

void PlayTest::commandLabels_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<int>("code");
  QTest::newRow("lblLocation") << "lblLocation" << 1;
  QTest::newRow("lblActions") << "lblActions" << 2;
  QTest::newRow("lblTakeObj") << "lblTakeObj" << 3;
  QTest::newRow("lblExamObj") << "lblExamObj" << 4;
  QTest::newRow("lblUseObj") << "lblUseObj" << 5;
  QTest::newRow("lblDropItem") << "lblDropItem" << 6;
  QTest::newRow("lblExamItem") << "lblExamItem" << 7;
  QTest::newRow("lblUseItem") << "lblUseItem" << 8;
  QTest::newRow("lblCombo") << "lblCombo" << 9;
  QTest::newRow("lblGive") << "lblGive" << 10;
  QTest::newRow("lblObjects") << "lblObjects" << 11;
  QTest::newRow("lblItems") << "lblItems" << 12;
}

// CommandCode is set to 0 before each press, so a value left by an earlier command can't pass for
// a new one.
void PlayTest::commandLabels() {
  QFETCH(QString, label);
  QFETCH(int, code);
  qv::frmPLAY* play = Open();
  qv::CommandCode = 0;
  Click(Child(play, label.toLatin1().constData()));
  QCOMPARE(int{qv::CommandCode}, code);
  // A press that ends outside the label is no click.
  qv::CommandCode = 0;
  QWidget* target = Child(play, label.toLatin1().constData());
  QTest::mousePress(target, Qt::LeftButton);
  // The point is relative to the label, so (-5, -5) lies just outside its top left corner. The
  // code must stay 0 even though the press began on the label.
  QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-5, -5));
  QCOMPARE(int{qv::CommandCode}, 0);
}

// Runs one turn through the real widgets: choose an object, then click the location heading. The
// turn must redraw everything, drop the old result and the choice, and write the autosave.
void PlayTest::turnByClickingARowAndTheHeading() {
  SetUpHere();
  Place(30, kHere, 0);
  qv::frmPLAY* play = game_.OpenPlay();
  qv::MessageNum = qv::MSG_CUSTOM;
  qv::CustomMessage = "Left from before.";
  qv::NotifyRefreshDisplay();
  // What the turn must show: a moved object and another move number.
  qv::Counters[0] = 7;
  Place(2, kHere, 1);
  Place(11, qv::LOCATION_CARRIED, 2);

  // The list still shows its old single row, because the objects placed above haven't been drawn
  // yet; row 0 is therefore object 30.
  ClickRow(Child<QListWidget>(play, "lstObjects"), 0);
  QCOMPARE(qv::SelectedObject, int16_t{30});
  Click(Child(play, "lblLocation"));

  QCOMPARE(Story(play), kHereView);
  // The counter was set to 7 and still reads 7 after the turn, so this command doesn't count as a
  // move.
  QCOMPARE(LabelText(play, "lblTitleBar"), QStringLiteral(" QUORVANTIS          Move  7"));
  QCOMPARE(Child<QListWidget>(play, "lstObjects")->count(), 2);
  QCOMPARE(Child<QListWidget>(play, "lstItems")->count(), 1);
  QCOMPARE(qv::SelectedObject, int16_t{0});
  QCOMPARE(qv::MessageNum, int16_t{0});
  QVERIFY(Exists(game_.base / "Data" / "autosave.dat"));
}

// Growth is 20 pixels for each row beyond five, up to 240: 6 rows give 20, 16 give 220, 17 reach
// 240, and 25 stay there. The final step from 25 rows to 3 shows that the layout also shrinks
// back.
void PlayTest::objectListGrows() {
  qv::frmPLAY* play = Open();
  auto* objects = Child<QListWidget>(play, "lstObjects");
  auto* items = Child<QListWidget>(play, "lstItems");
  // rows on site -> growth in pixels; the last row goes back to the design.
  const std::pair<int, int> steps[] = {{5, 0}, {6, 20}, {16, 220}, {17, 240}, {25, 240}, {3, 0}};
  for (auto [count, d] : steps) {
    // Clears the objects of the previous step; otherwise they would add to the new count.
    for (int16_t n = 1; n <= qv::MaxObj; ++n)
      if (qv::Objects[n].Location == kHere) qv::Objects[n].Location = 0;
    int placed = 0;
    for (int16_t n = 1; n <= 148 && placed < count; ++n)
      if (n != 53) {
        Place(n, kHere, static_cast<int16_t>(n % 2));
        ++placed;
      }
    qv::NotifyDisplayObjects();
    const QString at = QStringLiteral("%1 rows").arg(count);
    QVERIFY2(objects->count() == count, qPrintable(at));
    // The column stays closed at every size. With no growth the object list ends at 72 + 84 = 156,
    // where the heading starts; the command labels follow at 179 and the item list at 202. The
    // item list loses in height what it moves down, so its bottom stays at 526. At full growth the
    // two heights have traded places, 324 and 84.
    QVERIFY2(objects->geometry() == QRect(524, 72, 269, 84 + d), qPrintable(at));
    QVERIFY2(items->geometry() == QRect(524, 202 + d, 269, 324 - d), qPrintable(at));
    QVERIFY2(Child(play, "lblItems")->geometry() == QRect(524, 156 + d, 269, 23), qPrintable(at));
    QVERIFY2(Child(play, "lblDropItem")->geometry() == QRect(524, 179 + d, 60, 23), qPrintable(at));
    QVERIFY2(Child(play, "lblExamItem")->geometry() == QRect(584, 179 + d, 95, 23), qPrintable(at));
    QVERIFY2(Child(play, "lblUseItem")->geometry() == QRect(679, 179 + d, 114, 23), qPrintable(at));
  }
}

void PlayTest::balanceAndPlateKeepListSizes() {
  qv::frmPLAY* play = Open();
  for (int16_t n = 1; n <= 8; ++n) Place(n, kHere, 0);
  qv::NotifyDisplayObjects();
  const QRect grown = Child(play, "lstObjects")->geometry();
  // Eight rows are three beyond five, hence 3 x 20 = 60 pixels of growth.
  QCOMPARE(grown.height(), 84 + 60);
  // At these two locations the lists are emptied but not resized. A short list elsewhere goes back
  // to a height of 84, so keeping the grown 144 shows that the sizing is skipped here.
  for (int16_t loc : {int16_t{5}, int16_t{8}}) {
    qv::CurLoc = loc;
    qv::NotifyDisplayObjects();
    QCOMPARE(Child<QListWidget>(play, "lstObjects")->count(), 0);
    QCOMPARE(Child<QListWidget>(play, "lstItems")->count(), 0);
    QCOMPARE(Child(play, "lstObjects")->geometry(), grown);
  }
}

void PlayTest::refreshLoadsTheScreenAfresh_data() {
  QTest::addColumn<QString>("by");
  QTest::newRow("Refresh Screen") << "menu";
  QTest::newRow("F1") << "F1";
  QTest::newRow("title bar") << "title bar";
}

void PlayTest::refreshLoadsTheScreenAfresh() {
  QFETCH(QString, by);
  // QPointer turns null when the window is destroyed, which lets the test see that the old screen
  // is gone; a plain pointer would dangle.
  QPointer<qv::frmPLAY> old = Open();
  qv::MessageNum = qv::MSG_CUSTOM;
  qv::CustomMessage = "Shown once.";
  qv::NotifyRefreshDisplay();
  // Changed without a redraw, so only a screen that reads the state anew can show move 9. The
  // message was used up by the redraw above and must not come back.
  qv::Counters[0] = 9;
  old->move(123, 77);
  // The position is read back rather than assumed, because a window system may place the window
  // elsewhere than asked.
  const QPoint place = old->geometry().topLeft();
  if (by == "title bar") {
    Click(Child(old, "lblTitleBar"));
  } else if (by == "F1") {
    old->activateWindow();
    // Activation is asynchronous, and the key press is sent only once the window is really active.
    QVERIFY(QTest::qWaitForWindowActive(old));
    QTest::keyClick(old, Qt::Key_F1);
  } else {
    Trigger(old, "mnuRefresh");
  }
  Flush();
  QVERIFY(old.isNull());
  qv::frmPLAY* play = game_.Play();
  QVERIFY(play && play->isVisible());
  QCOMPARE(Story(play), kHereView);
  QCOMPARE(LabelText(play, "lblTitleBar"), QStringLiteral(" QUORVANTIS          Move  9"));
  QCOMPARE(play->geometry().topLeft(), place);  // where the player left it
  QCOMPARE(QApplication::topLevelWidgets().count(qobject_cast<QWidget*>(play)), 1);
  // Counts the play screens among all top-level windows, since the cast gives null for other
  // types. A second screen left open, even a hidden one, would make this 2.
  int plays = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) plays += qobject_cast<qv::frmPLAY*>(w) != nullptr;
  QCOMPARE(plays, 1);
}

namespace {
// Behaves like a write on a full disk: the comma expression sets errno first and then yields -1.
ssize_t NoSpace(int, const void*, size_t) { return errno = ENOSPC, -1; }
}  // namespace

// Told when the autosave goes from working to failing: once however many
// turns fail, and again when it fails after it had worked again.
void PlayTest::failedWriteIsToldOncePerFailure() {
  Open();
  // The disk is full: no game file can be written.
  auto full = std::make_unique<qv::SysCallOverride>(&qv::SysCalls::write, NoSpace);
  // Must be a writable array ending in XXXXXX, because mkstemp puts the real name into it; that
  // name is used below to read and remove the file.
  char errName[] = "/tmp/qv-stderr-XXXXXX";
  const int errFile = mkstemp(errName);
  QVERIFY(errFile >= 0);
  // Keeps a copy of the real stderr, so that descriptor 2 can be pointed at the file and put back
  // later.
  const int savedErr = dup(2);
  dup2(errFile, 2);
  // Both go to the writer thread; how they ended is told on this thread.
  (void)qv::AutoSave();
  (void)qv::AutoSave();
  // Waits for both saves and reports their outcome on this thread. This has to happen while stderr
  // still leads to the file, or the line would miss it.
  qv::DrainAutoSave();
  std::cerr.flush();
  // Stderr is restored before the checks that follow, because a failing check returns at once and
  // would leave the later tests writing into the file.
  dup2(savedErr, 2);
  close(savedErr);
  close(errFile);
  const std::string err = ReadFile(errName);
  unlink(errName);

  QVERIFY(qv::AutoSaveFailed());
  // Two saves failed but only one box was asked: the second failure found the autosave already
  // failing.
  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  const Asked& box = game_.dialogs->asked[0];
  QCOMPARE(box.icon, qv::Dialogs::Icon::Warning);
  QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QVERIFY2(box.text.contains(QString::fromStdString(qv::AutoSaveFailure())), qPrintable(box.text));
  // The captured text must equal this single line exactly, so a second report on stderr would fail
  // as well.
  const std::string line = "quorvantis: " + qv::AutoSaveFailure() + "\n";
  QCOMPARE(QString::fromStdString(err), QString::fromStdString(line));
  // Play goes on.
  QVERIFY(game_.Play()->isVisible());

  // Space is freed: the autosave works again, silently.
  full.reset();
  (void)qv::AutoSave();
  // AutoSave only hands the work over, so its result can be relied on only after draining.
  qv::DrainAutoSave();
  QVERIFY(!qv::AutoSaveFailed());
  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  // The disk fills again: told again, once.
  full = std::make_unique<qv::SysCallOverride>(&qv::SysCalls::write, NoSpace);
  (void)qv::AutoSave();
  (void)qv::AutoSave();
  qv::DrainAutoSave();
  QVERIFY(qv::AutoSaveFailed());
  // Four saves failed in two runs with a success between them, which makes two boxes: one for each
  // change from working to failing.
  QCOMPARE(game_.dialogs->asked.size(), size_t{2});
  // The system's text for ENOSPC, so the reason set by NoSpace has travelled from the writer
  // thread into the box.
  QVERIFY2(game_.dialogs->asked[1].text.contains(QStringLiteral("No space left on device")),
           qPrintable(game_.dialogs->asked[1].text));
  // Writing works again before the screen is replaced, so a box asked from here on could only come
  // from closing the screen.
  full.reset();
  // The program's own close of the screen asks nothing.
  Trigger(game_.Play(), "mnuRefresh");
  QCOMPARE(game_.dialogs->asked.size(), size_t{2});
  QVERIFY(game_.Play() && game_.Play()->isVisible());
}

QV_SCREEN_TEST_MAIN(PlayTest)
#include "tst_play.moc"
