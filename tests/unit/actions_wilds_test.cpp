/*
 * Plays single actions in the wild places of the game and checks what they leave behind: the
 * player's place, the message shown, the situation number of each place, and the place and state
 * of objects such as the mould, the snake and the Goblin King. These live in globals that one
 * test's cases share, so a case first writes the values it depends on, then calls Act with a place
 * and a row, then compares the globals with its table entry. Most tests are tables in which a
 * single input changes between neighbouring cases. The waits in the goblin cell are the exception,
 * because each starts from what the last one left.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "rules/handlers.h"
#include "tests/unit/fixture.h"

using namespace qv;

namespace {

class WildsTest : public qvtest::RulesTest {
 protected:
  // Every slime room quiet, then the one the player stands in at `situation`.
  static void SlimeRooms(int16_t here, int16_t situation) {
    // Relies on the four slime rooms having consecutive numbers. The whole ring is written first
    // and `here` second; the other way round, the loop would overwrite `situation` with 2.
    for (int16_t room = LOC_DIRTY_ROOM; room <= LOC_SMELLY_ROOM; ++room) LocState[room] = 2;
    LocState[here] = situation;
  }
};

}  // namespace

// These rows must give the same result in situations 0 to 3, so the whole table is run once for
// each. The cliff jump is the only entry that shows a message.
TEST_F(WildsTest, PlainMovesAndTheCliffJump) {
  struct Case {
    int16_t loc, row, to, message;
  };
  const Case cases[] = {
      {LOC_DIRTY_ROOM, 3, LOC_BRIGHT_TUNNEL, 0},   {LOC_MUSTY_ROOM, 3, LOC_HIVE, 0},
      {LOC_CLIFF_TOP, 2, LOC_DEATH, 285},          {LOC_CLIFF_BASE, 1, LOC_FOREST_CLEARING, 0},
      {LOC_FOREST_CLEARING, 1, LOC_CLIFF_BASE, 0}, {LOC_FOREST_CLEARING, 2, LOC_DARK_WOODS, 0},
      {LOC_DARK_WOODS, 1, LOC_FOREST_CLEARING, 0}, {LOC_DARK_WOODS, 2, LOC_DARK_GROVE, 0},
      {LOC_DARK_GROVE, 1, LOC_DARK_WOODS, 0},      {LOC_DARK_GROVE, 2, LOC_DESERT_VALLEY, 0},
      {LOC_DESERT_VALLEY, 1, LOC_HILLTOPS, 0},     {LOC_DESERT_VALLEY, 2, LOC_CAMPSITE, 0},
      {LOC_DESERT_VALLEY, 3, LOC_DARK_GROVE, 0},   {LOC_DESERT_VALLEY, 4, LOC_DRAGON_CAVE, 0},
      {LOC_HILLTOPS, 1, LOC_DESERT_VALLEY, 0},     {LOC_DRAGON_CAVE, 1, LOC_DESERT_VALLEY, 0},
      {LOC_CAMPSITE, 1, LOC_DESERT_VALLEY, 0},
  };
  for (int16_t situation = 0; situation <= 3; ++situation) {
    for (const Case& c : cases) {
      LocState = {};
      LocState[c.loc] = situation;
      // Copied after the situation is set, so the later comparison covers the whole table and
      // catches a move that rewrites any place, not only the one left or entered.
      const LocStateTable before = LocState;
      // Two of the moves lead out of the slime rooms, and leaving that way must not turn or stop
      // the mould, unlike the small exits between the rooms.
      const int32_t moldState = Objects[OBJ_SLIMY_MOLD].State;
      Act(c.loc, c.row);
      EXPECT_EQ(CurLoc, c.to) << c.loc << " row " << c.row;
      EXPECT_EQ(MessageNum, c.message) << c.loc << " row " << c.row;
      EXPECT_EQ(LocState, before) << c.loc << " row " << c.row;
      EXPECT_EQ(Objects[OBJ_SLIMY_MOLD].State, moldState) << c.loc << " row " << c.row;
    }
  }
}

// Every row the play screen lists in the wilds has an arm: an action code names a
// row, so a code taken from the action number would do nothing here.
TEST_F(WildsTest, EveryListedRowDoesSomething) {
  // Places are walked by number, so a place numbered outside this range is not covered, and
  // reordering the constants changes what is tested.
  for (int16_t loc = LOC_BRIGHT_TUNNEL; loc <= LOC_CAMPSITE; ++loc) {
    for (int16_t situation = 0; situation <= MaxSit; ++situation) {
      int16_t row = 0;
      for (int16_t a = 1; a <= MaxAct; ++a) {
        if (ActText[loc][situation][a].empty()) continue;
        // Only non-empty texts are counted, and the count restarts for each situation. If actions
        // 1 and 3 have a text and 2 has none, action 3 is row 2.
        ++row;
        Main();
        LocState[loc] = situation;
        // Taken after Main() and after the situation is written, so neither can pass for an effect
        // of the row.
        const LocStateTable before = LocState;
        Act(loc, row);
        // Object changes are not looked at. A row that alters only an object, with no message,
        // move or new situation, would be reported here as doing nothing.
        const bool acted = MessageNum != 0 || CurLoc != loc || LocState != before;
        EXPECT_TRUE(acted) << loc << " situation " << situation << " row " << row << " \""
                           << ActText[loc][situation][a] << "\"";
      }
    }
  }
}

// The window's state decides the jump: 0 is fatal, 1 is survived but drops the state to 0, so that
// a second jump would be the fatal one, and 2 leaves the player and the window as they were.
TEST_F(WildsTest, JumpingOutOfTheWindow) {
  struct Case {
    int32_t window;
    int16_t to, message;
    int32_t windowAfter;
  };
  const Case cases[] = {
      {0, LOC_DEATH, 230, 0},
      {1, LOC_CLIFF_TOP, 231, 0},  // the Raptor catches you, once
      {2, LOC_BRIGHT_TUNNEL, 0, 2},
  };
  for (const Case& c : cases) {
    Objects[OBJ_NATURAL_WINDOW].State = c.window;
    Act(LOC_BRIGHT_TUNNEL, 1);
    EXPECT_EQ(CurLoc, c.to) << c.window;
    EXPECT_EQ(MessageNum, c.message) << c.window;
    EXPECT_EQ(Objects[OBJ_NATURAL_WINDOW].State, c.windowAfter) << c.window;
  }
}

// Into the ring from the bright tunnel or back from the Hive: a trail while the
// mould is loose, a quiet room once it is caught; it is never in sight on arrival.
TEST_F(WildsTest, EnteringTheSlimeRing) {
  // `situation` follows from `mold`: any non-zero state gives 0 on arrival and a zero state gives
  // 2. Message 263 needs both the way in from the Hive and an insect state of 0; the tunnel
  // entries also have insects at 0 and stay silent.
  struct Case {
    int16_t loc, row;
    int32_t mold;
    int16_t moldAt;
    int32_t insects;
    int16_t to, situation, message;
  };
  const Case cases[] = {
      {LOC_BRIGHT_TUNNEL, 2, 1, LOC_DAMP_ROOM, 0, LOC_DIRTY_ROOM, 0, 0},
      {LOC_BRIGHT_TUNNEL, 2, -1, 0, 0, LOC_DIRTY_ROOM, 0, 0},
      {LOC_BRIGHT_TUNNEL, 2, 0, LOC_MUSTY_ROOM, 0, LOC_DIRTY_ROOM, 2, 0},
      {LOC_HIVE, 1, 1, LOC_SMELLY_ROOM, 0, LOC_MUSTY_ROOM, 0, 263},
      {LOC_HIVE, 1, -1, 0, 1, LOC_MUSTY_ROOM, 0, 0},
      {LOC_HIVE, 1, 0, LOC_DIRTY_ROOM, 0, LOC_MUSTY_ROOM, 2, 263},
      {LOC_HIVE, 1, 0, 0, 2, LOC_MUSTY_ROOM, 2, 0},
  };
  for (const Case& c : cases) {
    LocState = {};
    // Neither expected result is 3, so the check fails unless the arrival really writes the room's
    // situation.
    LocState[c.to] = 3;
    Objects[OBJ_SLIMY_MOLD].State = c.mold;
    Objects[OBJ_SLIMY_MOLD].Location = c.moldAt;
    Objects[OBJ_INSECTS].State = c.insects;
    Act(c.loc, c.row);
    EXPECT_EQ(CurLoc, c.to) << c.loc << " mould " << c.mold;
    EXPECT_EQ(LocState[c.to], c.situation) << c.loc << " mould " << c.mold;
    EXPECT_EQ(MessageNum, c.message) << c.loc << " insects " << c.insects;
    // Holds even for cases that start with the mould placed in another room: entering the ring
    // clears its place but keeps its state, and with it the direction.
    EXPECT_EQ(Objects[OBJ_SLIMY_MOLD].Location, 0) << c.loc;
    EXPECT_EQ(Objects[OBJ_SLIMY_MOLD].State, c.mold) << c.loc;
  }
}

// Rows 1 and 2 while the trail or the mould is in the room (situations 0 and 1).
TEST_F(WildsTest, FollowingOrAvoidingTheMold) {
  // The sign of `mold` is its direction round Dirty, Damp, Musty, Smelly, and 0 means caught.
  // Following goes with the sign and avoiding against it: from the Dirty Room with state 1, row 1
  // leads to Damp, while row 2 leads back to Smelly and flips the state to -1. With state 0 the
  // player stays. A state of 2 is no step either: avoiding keeps the player in place but still
  // negates it to -2.
  struct Case {
    int16_t here, situation, row;
    int32_t mold, purple;
    int16_t to;
    int16_t hereAfter, toAfter;  // situations of both rooms afterwards
    int16_t moldAt;
    int32_t moldAfter;
  };
  const Case cases[] = {
      // Follow: along the mould's way; seen only under the purple mushrooms.
      {LOC_DIRTY_ROOM, 0, 1, 1, 0, LOC_DAMP_ROOM, 0, 0, 0, 1},
      {LOC_SMELLY_ROOM, 1, 1, 1, 1, LOC_DIRTY_ROOM, 0, 1, LOC_DIRTY_ROOM, 1},  // the last room wraps round to the first
      {LOC_DIRTY_ROOM, 1, 1, -1, 1, LOC_SMELLY_ROOM, 0, 1, LOC_SMELLY_ROOM, -1},  // and back
      {LOC_MUSTY_ROOM, 0, 1, -1, 0, LOC_DAMP_ROOM, 0, 0, 0, -1},
      // A caught mould goes nowhere; the room is rewritten.
      {LOC_DAMP_ROOM, 1, 1, 0, 1, LOC_DAMP_ROOM, 1, 1, LOC_DAMP_ROOM, 0},
      {LOC_DAMP_ROOM, 1, 1, 0, 0, LOC_DAMP_ROOM, 0, 0, 0, 0},
      // Other mushroom states change nothing more.
      {LOC_MUSTY_ROOM, 1, 1, 1, 2, LOC_SMELLY_ROOM, 0, 2, LOC_MUSTY_ROOM, 1},
      // Avoid: against the mould's way, which then turns round.
      {LOC_DIRTY_ROOM, 0, 2, 1, 1, LOC_SMELLY_ROOM, 0, 2, 0, -1},
      {LOC_SMELLY_ROOM, 1, 2, -1, 0, LOC_DIRTY_ROOM, 0, 2, 0, 1},
      {LOC_DAMP_ROOM, 1, 2, 1, 1, LOC_DIRTY_ROOM, 0, 2, 0, -1},
      {LOC_MUSTY_ROOM, 1, 2, 0, 1, LOC_MUSTY_ROOM, 2, 2, 0, 0},
      {LOC_MUSTY_ROOM, 0, 2, 2, 0, LOC_MUSTY_ROOM, 2, 2, 0, -2},
  };
  for (const Case& c : cases) {
    SlimeRooms(c.here, c.situation);
    Objects[OBJ_SLIMY_MOLD].State = c.mold;
    // Keeps the mould's place in step with the situation: 1 means it is in the room, 0 means only
    // its trail is, so it is nowhere.
    Objects[OBJ_SLIMY_MOLD].Location = c.situation == 1 ? c.here : 0;
    Objects[OBJ_PURPLE_MUSHROOMS].State = c.purple;
    Act(c.here, c.row);
    const std::string what = std::to_string(c.here) + " situation " + std::to_string(c.situation) +
                             " row " + std::to_string(c.row) + " mould " + std::to_string(c.mold);
    EXPECT_EQ(CurLoc, c.to) << what;
    EXPECT_EQ(MessageNum, 0) << what;
    // When the player stays put, both columns describe the same room, and the check on `toAfter`
    // below covers it.
    if (c.to != c.here) {
      EXPECT_EQ(LocState[c.here], c.hereAfter) << what;
    }
    EXPECT_EQ(LocState[c.to], c.toAfter) << what;
    EXPECT_EQ(Objects[OBJ_SLIMY_MOLD].Location, c.moldAt) << what;
    EXPECT_EQ(Objects[OBJ_SLIMY_MOLD].State, c.moldAfter) << what;
  }
}

// Rows 1 and 2 in a quiet room or with the mould at the player's feet: the
// small exits lead round the ring and set which way a loose mould slides.
TEST_F(WildsTest, SmallExitsOfTheSlimeRooms) {
  // Row 1 goes to the next room and row 2 to the previous one, whatever the mould does. A loose
  // mould is then set to slide the opposite way: row 1 leaves -1 and row 2 leaves 1, even if it
  // already had that value. A caught one stays 0. The room left keeps a 2, but a 3 becomes 0.
  struct Case {
    int16_t here, situation, row;
    int32_t mold;
    int16_t to, hereAfter;
    int32_t moldAfter;
  };
  const Case cases[] = {
      {LOC_DIRTY_ROOM, 2, 1, 1, LOC_DAMP_ROOM, 2, -1},   {LOC_SMELLY_ROOM, 3, 1, 1, LOC_DIRTY_ROOM, 0, -1},
      {LOC_DAMP_ROOM, 3, 1, 0, LOC_MUSTY_ROOM, 0, 0},    {LOC_DIRTY_ROOM, 2, 2, -1, LOC_SMELLY_ROOM, 2, 1},
      {LOC_DIRTY_ROOM, 3, 2, -1, LOC_SMELLY_ROOM, 0, 1}, {LOC_MUSTY_ROOM, 2, 2, 0, LOC_DAMP_ROOM, 2, 0},
      {LOC_SMELLY_ROOM, 2, 2, 1, LOC_MUSTY_ROOM, 2, 1},
  };
  for (const Case& c : cases) {
    SlimeRooms(c.here, c.situation);
    // Overrides the quiet 2 from SlimeRooms, so the expected 2 proves that the exit itself writes
    // the new room. It must come after that call.
    LocState[c.to] = 1;
    Objects[OBJ_SLIMY_MOLD].State = c.mold;
    Objects[OBJ_SLIMY_MOLD].Location = c.situation == 3 ? c.here : 0;
    // The state that brings the mould into view when it is followed; through a small exit it must
    // have no such effect.
    Objects[OBJ_PURPLE_MUSHROOMS].State = 1;
    Act(c.here, c.row);
    EXPECT_EQ(CurLoc, c.to) << c.here << " row " << c.row;
    EXPECT_EQ(LocState[c.here], c.hereAfter) << c.here << " situation " << c.situation;
    EXPECT_EQ(LocState[c.to], 2) << c.here << " row " << c.row;
    EXPECT_EQ(Objects[OBJ_SLIMY_MOLD].Location, 0) << c.here;
    EXPECT_EQ(Objects[OBJ_SLIMY_MOLD].State, c.moldAfter) << c.here << " row " << c.row;
    EXPECT_EQ(MessageNum, 0);
  }
}

TEST_F(WildsTest, GrabbingTheMoldNeverCatchesIt) {
  // The grab is row 4 in the Dirty and Musty Rooms, where row 3 is the way out of the ring, and
  // row 3 in the other two.
  struct Case {
    int16_t here, row;
  };
  for (const Case& c : {Case{LOC_DIRTY_ROOM, 4}, Case{LOC_DAMP_ROOM, 3}, Case{LOC_MUSTY_ROOM, 4},
                        Case{LOC_SMELLY_ROOM, 3}}) {
    SlimeRooms(c.here, 3);
    Objects[OBJ_SLIMY_MOLD].State = -1;
    Objects[OBJ_SLIMY_MOLD].Location = c.here;
    Act(c.here, c.row);
    EXPECT_EQ(MessageNum, 247) << c.here;
    EXPECT_EQ(CurLoc, c.here);
    EXPECT_EQ(LocState[c.here], 0) << c.here;
    EXPECT_EQ(Objects[OBJ_SLIMY_MOLD].Location, 0) << c.here;
    // The state is still non-zero, so the mould remains loose and keeps its direction; only its
    // place is cleared, and the room falls back from 3 to 0.
    EXPECT_EQ(Objects[OBJ_SLIMY_MOLD].State, -1) << c.here;
  }
}

TEST_F(WildsTest, TheSnakesCave) {
  // The snake matters only when it is in the room being left. Going further in past it is fatal in
  // state 0 as well as 1. Going back out is survived: in state 1 it comes along to the new place
  // and drops to 0, while in 0 or 2 it stays behind. If it is elsewhere, its place and state are
  // untouched.
  struct Case {
    int16_t loc, row, snakeAt;
    int32_t snake;
    int16_t to, message, snakeAtAfter;
    int32_t snakeAfter;
  };
  const Case cases[] = {
      {LOC_CAVE_ENTRANCE, 1, LOC_CAVE_ENTRANCE, 1, LOC_CLIFF_TOP, 282, LOC_CLIFF_TOP, 0},  // it follows you out
      {LOC_CAVE_ENTRANCE, 1, LOC_CAVE_ENTRANCE, 0, LOC_CLIFF_TOP, 0, LOC_CAVE_ENTRANCE, 0},
      {LOC_CAVE_ENTRANCE, 1, LOC_CAVE_REAR, 1, LOC_CLIFF_TOP, 0, LOC_CAVE_REAR, 1},
      {LOC_CAVE_ENTRANCE, 2, LOC_CAVE_ENTRANCE, 0, LOC_DEATH, 278, LOC_CAVE_ENTRANCE, 0},
      {LOC_CAVE_ENTRANCE, 2, LOC_CAVE_REAR, 1, LOC_CAVE_REAR, 0, LOC_CAVE_REAR, 1},
      {LOC_CAVE_REAR, 1, LOC_CAVE_REAR, 1, LOC_CAVE_ENTRANCE, 282, LOC_CAVE_ENTRANCE, 0},
      {LOC_CAVE_REAR, 1, LOC_CAVE_REAR, 2, LOC_CAVE_ENTRANCE, 0, LOC_CAVE_REAR, 2},
      {LOC_CAVE_REAR, 1, LOC_CAVE_ENTRANCE, 1, LOC_CAVE_ENTRANCE, 0, LOC_CAVE_ENTRANCE, 1},
      {LOC_CAVE_REAR, 2, LOC_CAVE_REAR, 1, LOC_DEATH, 278, LOC_CAVE_REAR, 1},
      {LOC_CAVE_REAR, 2, LOC_CAVE_ENTRANCE, 0, LOC_HIVE, 281, LOC_CAVE_ENTRANCE, 0},  // down the shaft into the Hive
      {LOC_CLIFF_TOP, 1, LOC_CLIFF_TOP, 0, LOC_DEATH, 278, LOC_CLIFF_TOP, 0},
      {LOC_CLIFF_TOP, 1, LOC_CAVE_ENTRANCE, 1, LOC_CAVE_ENTRANCE, 0, LOC_CAVE_ENTRANCE, 1},
  };
  for (const Case& c : cases) {
    Objects[OBJ_SNAKE].Location = c.snakeAt;
    Objects[OBJ_SNAKE].State = c.snake;
    Act(c.loc, c.row);
    const std::string what = std::to_string(c.loc) + " row " + std::to_string(c.row) + " snake at " +
                             std::to_string(c.snakeAt) + " state " + std::to_string(c.snake);
    EXPECT_EQ(CurLoc, c.to) << what;
    EXPECT_EQ(MessageNum, c.message) << what;
    EXPECT_EQ(Objects[OBJ_SNAKE].Location, c.snakeAtAfter) << what;
    EXPECT_EQ(Objects[OBJ_SNAKE].State, c.snakeAfter) << what;
  }
}

TEST_F(WildsTest, KissingTheBoldFairyTakesTheActiveCarriedAmulet) {
  // The kiss succeeds only with the amulet carried and its state exactly 1. State 0 or 2, the bag,
  // or lying in the grove all give the refusal.
  struct Case {
    int16_t amuletAt;
    int32_t amulet, fairyBefore;
    int16_t message;
    int32_t fairyAfter;
  };
  const Case cases[] = {
      {LOCATION_CARRIED, 1, 0, 344, 1}, {LOCATION_CARRIED, 0, 1, 343, 0}, {LOCATION_IN_BAG, 1, 1, 343, 0},
      {LOC_DARK_GROVE, 1, 0, 343, 0},   {LOCATION_CARRIED, 2, 1, 343, 0},
  };
  for (const Case& c : cases) {
    LocState[LOC_DARK_GROVE] = 2;
    Objects[OBJ_AMULET_OF_CHARM].Location = c.amuletAt;
    Objects[OBJ_AMULET_OF_CHARM].State = c.amulet;
    Objects[OBJ_BOLD_FAIRY].Location = LOC_DARK_GROVE;
    // A refusal writes the state too: cases that start at 1 must end at 0, so an earlier success
    // does not survive a failed kiss.
    Objects[OBJ_BOLD_FAIRY].State = c.fairyBefore;
    Act(LOC_DARK_GROVE, 3);
    EXPECT_EQ(MessageNum, c.message) << c.amuletAt << " " << c.amulet;
    EXPECT_EQ(Objects[OBJ_BOLD_FAIRY].State, c.fairyAfter) << c.amuletAt << " " << c.amulet;
    EXPECT_EQ(CurLoc, LOC_DARK_GROVE);
    EXPECT_EQ(LocState[LOC_DARK_GROVE], 2);
  }
}

// Both fairy objects leave the grove, the bold one's state of 1 is cleared, and the grove moves
// from situation 2 to 3.
TEST_F(WildsTest, GrabbingTheBoldFairyDrivesTheFairiesAway) {
  LocState[LOC_DARK_GROVE] = 2;
  Objects[OBJ_FAIRIES].Location = LOC_DARK_GROVE;
  Objects[OBJ_BOLD_FAIRY].Location = LOC_DARK_GROVE;
  Objects[OBJ_BOLD_FAIRY].State = 1;
  Act(LOC_DARK_GROVE, 4);
  EXPECT_EQ(MessageNum, 345);
  EXPECT_EQ(CurLoc, LOC_DARK_GROVE);
  EXPECT_EQ(Objects[OBJ_FAIRIES].Location, 0);
  EXPECT_EQ(Objects[OBJ_BOLD_FAIRY].Location, 0);
  EXPECT_EQ(Objects[OBJ_BOLD_FAIRY].State, 0);
  EXPECT_EQ(LocState[LOC_DARK_GROVE], 3);
}

TEST_F(WildsTest, TheGoblinCaveDoorAndCell) {
  // The same row 1 means different things by cave situation. In 0 it tries the bars and the
  // mushroom state decides the result; in 1 it walks out whatever the mushrooms are; in 2 it does
  // nothing.
  struct Case {
    int16_t loc, row, cave;
    int32_t redMushrooms;
    int16_t to, message;
  };
  const Case cases[] = {
      {LOC_DESERT_VALLEY, 5, 0, 0, LOC_GOBLIN_CAVE, 352},  // arrested and thrown into the cell
      {LOC_DESERT_VALLEY, 5, 1, 1, LOC_GOBLIN_CAVE, 0},  // welcome once the King is cured
      {LOC_GOBLIN_CAVE, 1, 0, 0, LOC_GOBLIN_CAVE, 356},  // the bars are too strong
      {LOC_GOBLIN_CAVE, 1, 0, 1, LOC_DEATH, 357},  // a giant's strength, then the spears
      {LOC_GOBLIN_CAVE, 1, 0, 2, LOC_GOBLIN_CAVE, 0},
      {LOC_GOBLIN_CAVE, 1, 1, 0, LOC_DESERT_VALLEY, 0},  // situation 1: row 1 is "Leave the cave"
      {LOC_GOBLIN_CAVE, 1, 1, 1, LOC_DESERT_VALLEY, 0},
      {LOC_GOBLIN_CAVE, 1, 2, 1, LOC_GOBLIN_CAVE, 0},
  };
  for (const Case& c : cases) {
    LocState[LOC_GOBLIN_CAVE] = c.cave;
    Objects[OBJ_RED_MUSHROOMS].State = c.redMushrooms;
    Act(c.loc, c.row);
    EXPECT_EQ(CurLoc, c.to) << c.loc << " cave " << c.cave << " mushrooms " << c.redMushrooms;
    EXPECT_EQ(MessageNum, c.message) << c.loc << " cave " << c.cave << " mushrooms " << c.redMushrooms;
    // Not even being arrested or breaking out may change the cave's situation.
    EXPECT_EQ(LocState[LOC_GOBLIN_CAVE], c.cave);
  }
}

// "Do time", wait after wait: the King's count, the bowl and the outcome.
TEST_F(WildsTest, DoingTimeInTheCell) {
  // Expected values after one wait. The King's count rises by one for the first three waits in
  // each case; the fourth depends on the bowl. A plain bowl takes it from 3 straight to 6 and
  // empties the bowl to 2, and the next wait puts both back to 0, so the sixth wait repeats the
  // first.
  struct Step {
    int16_t message;
    int32_t king, bowl;
    int16_t loc;
  };
  struct Case {
    const char* name;
    int32_t bowl, guards;
    std::vector<Step> steps;
  };
  constexpr int16_t kCell = LOC_GOBLIN_CAVE;
  const Case cases[] = {
      {"plain bowl", 0, 0,
       {{363, 1, 0, kCell}, {364, 2, 0, kCell}, {365, 3, 0, kCell}, {512, 6, 2, kCell}, {513, 0, 0, kCell},
        {363, 1, 0, kCell}}},
      {"poisoned, Guards cannot cure", 1, 0,
       {{363, 1, 1, kCell}, {364, 2, 1, kCell}, {365, 3, 1, kCell}, {366, 4, 1, kCell}, {369, 5, 1, LOC_DEATH}}},
      {"poisoned, undecided Guards", 1, 2,
       {{363, 1, 1, kCell}, {364, 2, 1, kCell}, {365, 3, 1, kCell}, {366, 4, 1, kCell}, {0, 5, 1, kCell},
        {0, 6, 1, kCell}, {513, 0, 0, kCell}}},
      {"emptied bowl", 2, 1, {{363, 1, 2, kCell}, {364, 2, 2, kCell}, {365, 3, 2, kCell}, {0, 4, 2, kCell}}},
  };
  for (const Case& c : cases) {
    Main();
    LocState[LOC_GOBLIN_CAVE] = 0;
    Objects[OBJ_GOBLIN_KING].State = 0;
    Objects[OBJ_BOWL_OF_MUSHROOMS].State = c.bowl;
    Objects[OBJ_BOWL_OF_MUSHROOMS].Location = LOC_GOBLIN_CAVE;
    Objects[OBJ_GOBLIN_GUARDS].State = c.guards;
    // The poisoned cases leave this object in the cell, so it has to be cleared before the next
    // case checks for it.
    Objects[OBJ_PUKE].Location = 0;
    // Nothing is reset between waits; each Act continues from the count and bowl the previous one
    // left.
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      Act(LOC_GOBLIN_CAVE, 2);
      EXPECT_EQ(MessageNum, s.message) << c.name << ", wait " << i + 1;
      EXPECT_EQ(Objects[OBJ_GOBLIN_KING].State, s.king) << c.name << ", wait " << i + 1;
      EXPECT_EQ(Objects[OBJ_BOWL_OF_MUSHROOMS].State, s.bowl) << c.name << ", wait " << i + 1;
      EXPECT_EQ(CurLoc, s.loc) << c.name << ", wait " << i + 1;
      EXPECT_EQ(LocState[LOC_GOBLIN_CAVE], 0) << c.name << ", wait " << i + 1;
      // `i` starts at 0, so it appears on the fourth wait, the one with message 366, and stays for
      // the rest of a poisoned case.
      EXPECT_EQ(Objects[OBJ_PUKE].Location, c.bowl == BOWL_POISONED && i >= 3 ? kCell : 0)
          << c.name << ", wait " << i + 1;
      // The table's one death is the last step of its case, so this cuts a case short only when
      // the player leaves the cell earlier than expected.
      if (CurLoc != LOC_GOBLIN_CAVE) break;
    }
  }
}

TEST_F(WildsTest, TheGuardsCureTheKingAndFreeThePlayer) {
  LocState[LOC_GOBLIN_CAVE] = 0;
  // Starts at the poisoned stage directly, so one wait with the Guards in state 1 reaches the cure
  // without playing the earlier ones.
  Objects[OBJ_GOBLIN_KING].State = KING_POISONED;
  Objects[OBJ_BOWL_OF_MUSHROOMS].State = BOWL_POISONED;
  Objects[OBJ_BOWL_OF_MUSHROOMS].Location = LOC_GOBLIN_CAVE;
  Objects[OBJ_GOBLIN_GUARDS].State = 1;
  Act(LOC_GOBLIN_CAVE, 2);
  EXPECT_EQ(MessageNum, 370);
  EXPECT_EQ(CurLoc, LOC_GOBLIN_CAVE);
  EXPECT_EQ(Objects[OBJ_GOBLIN_KING].State, 0);
  EXPECT_EQ(Objects[OBJ_BOWL_OF_MUSHROOMS].State, BOWL_FULL);
  EXPECT_EQ(Objects[OBJ_BOWL_OF_MUSHROOMS].Location, 0);
  EXPECT_EQ(LocState[LOC_GOBLIN_CAVE], 1);

  // Depends on the wait above having set situation 1. In situation 0 this same row would try the
  // bars instead of leaving.
  Act(LOC_GOBLIN_CAVE, 1);  // the cell stands open now
  EXPECT_EQ(CurLoc, LOC_DESERT_VALLEY);
  EXPECT_EQ(MessageNum, 0);
}
