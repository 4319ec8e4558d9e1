#include "rules/updates.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "tests/unit/rules_fixture.h"

using namespace qv;

namespace {

using UpdatesTest = qvtest::RulesTest;

// ---- start of turn ----

TEST_F(UpdatesTest, SmallCorridorSituationFollowsThePlayerButNeverTwo) {
  struct Case {
    int16_t state, loc, expected;
  };
  for (Case c : {Case{0, 20, 1}, Case{1, 20, 1}, Case{1, 19, 0}, Case{0, 19, 0}, Case{2, 20, 2},
                 Case{2, 19, 2}}) {
    SCOPED_TRACE(testing::Message() << c.state << " at " << c.loc);
    LocState[20] = c.state;
    CurLoc = c.loc;
    BeginTurnUpdates();
    EXPECT_EQ(LocState[20], c.expected);
  }
}

TEST_F(UpdatesTest, OgreNoticesAPlayerWhoStartsTheCommandBesideHimUnlessTheRingIsWorn) {
  struct Case {
    int16_t ogreLoc;
    int32_t ogreState, ring, expected;
  };
  for (Case c : {Case{25, 0, 0, 1}, Case{25, 0, 1, 1}, Case{25, 1, 2, 0}, Case{26, 1, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "ogre at " << c.ogreLoc << ", ring " << c.ring);
    CurLoc = 25;
    Put(32, "Ogre", 0, c.ogreLoc, c.ogreState);
    Put(67, "Magic Ring", 1, LOCATION_CARRIED, c.ring);
    BeginTurnUpdates();
    EXPECT_EQ(Objects[32].State, c.expected);
  }
}

TEST_F(UpdatesTest, CoinsLyingOutsideTheCaveLeavePlayWhenThePlayerIsThere) {
  struct Case {
    int16_t coinsLoc, loc;
    bool reset;
  };
  for (Case c : {Case{30, 48, true}, Case{47, 50, true}, Case{51, 49, true}, Case{49, 48, false},
                 Case{30, 47, false}, Case{30, 51, false}, Case{0, 48, false},
                 Case{LOCATION_CARRIED, 48, false}, Case{LOCATION_IN_BAG, 48, false}}) {
    SCOPED_TRACE(testing::Message() << "coins at " << c.coinsLoc << ", player at " << c.loc);
    CurLoc = c.loc;
    Put(108, "Copper Coins", 1, c.coinsLoc, 3);
    Put(103, "Altar", 0, 48, 1);
    BeginTurnUpdates();
    EXPECT_EQ(Objects[108].Location, c.reset ? 0 : c.coinsLoc);
    EXPECT_EQ(Objects[108].State, c.reset ? 7 : 3);
    EXPECT_EQ(Objects[103].State, c.reset ? 0 : 1);
  }
}

TEST_F(UpdatesTest, SnakeNoticeLastsUntilTheNextCommand) {
  Counters = {5, 1, 2, 3, 1, 4};
  BeginTurnUpdates();
  EXPECT_EQ(Counters, (CounterTable{5, 1, 2, 3, 0, 4}));
}

// ---- end of turn ----

TEST_F(UpdatesTest, ObjectsInSeveralPlacesFollowThePlayer) {
  struct Case {
    int16_t loc;
    int32_t pedestal;
    int16_t door, bridge, chasm;
  };
  for (Case c : {Case{20, 1, 20, 0, 0}, Case{34, 1, 34, 0, 0}, Case{30, 1, 1, 30, 30},
                 Case{31, 1, 1, 31, 31}, Case{32, 1, 1, 32, 32}, Case{31, 0, 1, 0, 31},
                 Case{33, 1, 1, 0, 0}}) {
    SCOPED_TRACE(c.loc);
    CurLoc = c.loc;
    Put(6, "Crystal Pedestal", 0, 30, c.pedestal);
    Put(8, "Rusty Door", 0, 1);
    Put(63, "Crystal Bridge", 0, 0);
    Put(68, "Chasm", 0, 0);
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(Objects[8].Location, c.door);
    EXPECT_EQ(Objects[63].Location, c.bridge);
    EXPECT_EQ(Objects[68].Location, c.chasm);
  }
}

TEST_F(UpdatesTest, RopeLadderHangsInTheDarkWoodsOnlyWhileLoweredAndThePlayerIsThere) {
  struct Case {
    int16_t loc;
    int32_t state;
    int16_t expected;
  };
  for (Case c : {Case{53, 1, 53}, Case{53, 0, 54}, Case{54, 1, 54}, Case{12, 1, 54}}) {
    SCOPED_TRACE(c.loc);
    CurLoc = c.loc;
    Put(95, "Rope Ladder", 0, 53, c.state);
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(Objects[95].Location, c.expected);
  }
}

TEST_F(UpdatesTest, MushroomsGrowBackAtHomeUnlessCarriedOrUnderfoot) {
  struct Home {
    int16_t object, loc, color;
  };
  const Home homes[] = {{72, 47, -1}, {74, 44, -2}, {75, 46, 3}, {73, 38, 2}, {71, 57, 1}, {76, 55, -3}};
  for (Home h : homes) {
    for (int16_t where : {int16_t{0}, LOCATION_IN_BAG, int16_t{40}, LOCATION_CARRIED, int16_t{12}}) {
      SCOPED_TRACE(testing::Message() << "clump " << h.object << " at " << where);
      CurLoc = 12;
      Put(h.object, "Mushrooms", 1, where).Color = 6;
      MessageNum = MSG_DESCRIBE;
      TurnEndEvents();
      const bool stays = where == LOCATION_CARRIED || where == CurLoc;
      EXPECT_EQ(Objects[h.object].Location, stays ? where : h.loc);
      EXPECT_EQ(Objects[h.object].Color, stays ? 6 : h.color);
    }
  }
}

TEST_F(UpdatesTest, StrangeDoorwayStandsInArea51OnlyWhileOpenAndThePlayerIsThere) {
  struct Case {
    int16_t state, loc, expected;
  };
  for (Case c : {Case{1, 74, 74}, Case{1, 73, 75}, Case{0, 74, 75}, Case{2, 74, 75}}) {
    LocState[74] = c.state;
    CurLoc = c.loc;
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(Objects[113].Location, c.expected) << c.state << " at " << c.loc;
  }
}

TEST_F(UpdatesTest, AnAwareOgreKillsUnlessTheRingIsWorn) {
  struct Case {
    int16_t ogreLoc;
    int32_t aware, ring;
    bool dies;
  };
  for (Case c : {Case{25, 1, 0, true}, Case{25, 1, 1, true}, Case{25, 1, 2, false}, Case{25, 0, 0, false},
                 Case{26, 1, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "ogre at " << c.ogreLoc << ", aware " << c.aware << ", ring " << c.ring);
    CurLoc = 25;
    Put(32, "Ogre", 0, c.ogreLoc, c.aware);
    Put(67, "Magic Ring", 1, LOCATION_CARRIED, c.ring);
    MessageNum = 12;
    TurnEndEvents();
    EXPECT_EQ(CurLoc, c.dies ? LOC_DEATH : 25);
    EXPECT_EQ(MessageNum, c.dies ? 165 : 12);
  }
}

TEST_F(UpdatesTest, DampRoomMushroomEffectCountsDownToZero) {
  for (auto [before, after] : {std::pair{2, 1}, {1, 0}, {0, 0}, {-4, 0}, {9, 8}}) {
    Put(74, "Mushrooms", 1, LOCATION_CARRIED, before);
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(Objects[74].State, after) << before;
  }
}

// Where the Snake ends up decides the three places by its cave; left
// outside without the player it goes home and the notice starts.
TEST_F(UpdatesTest, SnakeSetsItsPlacesAndGoesHomeWhenLeftOutside) {
  struct Case {
    int16_t snakeAt, loc;
    int32_t state;
    int16_t endsAt;
    int32_t endState;
    int16_t s48, s49, s50, notice;
  };
  for (Case c : {Case{49, 12, 1, 49, 0, 0, 0, 0, 0}, Case{49, 49, 1, 49, 1, 0, 0, 0, 0},
                 Case{48, 48, 1, 48, 1, 1, 1, 0, 0}, Case{50, 50, 0, 50, 0, 0, 1, 1, 0},
                 Case{50, 12, 1, 49, 0, 0, 0, 1, 1}, Case{48, 49, 1, 49, 0, 1, 0, 0, 1},
                 Case{0, 12, 0, 0, 0, 0, 1, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "snake at " << c.snakeAt << ", player at " << c.loc);
    CurLoc = c.loc;
    Counters[4] = 0;
    Put(87, "Snake", 0, c.snakeAt, c.state);
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(Objects[87].Location, c.endsAt);
    EXPECT_EQ(Objects[87].State, c.endState);
    EXPECT_EQ(LocState[48], c.s48);
    EXPECT_EQ(LocState[49], c.s49);
    EXPECT_EQ(LocState[50], c.s50);
    EXPECT_EQ(Counters[4], c.notice);
  }
}

TEST_F(UpdatesTest, DarkGroveForgetsTheVisitOnceThePlayerLeaves) {
  struct Case {
    int16_t loc, grove;
    int16_t boldAt;
    int16_t grove2, lights, boldAt2;
    int32_t boldState;
  };
  for (Case c : {Case{12, 2, 55, 0, 55, 0, 0}, Case{12, 3, 55, 3, 0, 0, 0},
                 Case{12, 4, LOCATION_IN_BAG, 4, 0, LOCATION_IN_BAG, 0},
                 Case{12, 0, LOCATION_CARRIED, 0, 55, 0, 0}, Case{55, 2, 55, 2, 0, 55, 1}}) {
    SCOPED_TRACE(testing::Message() << "player at " << c.loc << ", grove " << c.grove);
    CurLoc = c.loc;
    LocState[55] = c.grove;
    Put(97, "Dancing Lights", 0, 0);
    Put(98, "Fairies", 0, 55);
    Put(99, "Bold Fairy", 0, c.boldAt, 1);
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(LocState[55], c.grove2);
    EXPECT_EQ(Objects[98].Location, c.loc == 55 ? 55 : 0);
    EXPECT_EQ(Objects[97].Location, c.lights);
    EXPECT_EQ(Objects[99].Location, c.boldAt2);
    EXPECT_EQ(Objects[99].State, c.boldState);
  }
}

// Per-visit states fall back to 0 unless the player stands at one of the
// places that keep them.
TEST_F(UpdatesTest, PerVisitStatesFallBackAwayFromTheirPlaces) {
  struct Case {
    int16_t object;
    std::vector<int16_t> keptAt;
  };
  const Case cases[] = {{73, {39, 55}}, {71, {54, 57, 59}}, {90, {42}}, {83, {50}}};
  for (const Case& c : cases) {
    for (int16_t loc = 12; loc <= 88; ++loc) {
      SCOPED_TRACE(testing::Message() << "object " << c.object << ", player at " << loc);
      CurLoc = loc;
      Put(c.object, "x", 0, 12, 3);
      MessageNum = MSG_DESCRIBE;
      TurnEndEvents();
      const bool kept = std::find(c.keptAt.begin(), c.keptAt.end(), loc) != c.keptAt.end();
      ASSERT_EQ(Objects[c.object].State, kept ? 3 : 0);
    }
  }
}

TEST_F(UpdatesTest, SeerFallsBackFromTwoToOneAwayFromCottageAndGrove) {
  struct Case {
    int16_t loc, before, after;
  };
  for (Case c : {Case{12, 2, 1}, Case{12, 1, 1}, Case{12, 3, 3}, Case{39, 2, 2}, Case{55, 2, 2}}) {
    CurLoc = c.loc;
    LocState[39] = c.before;
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(LocState[39], c.after) << c.before << " at " << c.loc;
  }
}

TEST_F(UpdatesTest, SpentCoinsAreResetToSevenOutOfPlay) {
  struct Case {
    int32_t count;
    bool reset;
  };
  for (Case c : {Case{0, true}, Case{-2, true}, Case{1, false}, Case{7, false}}) {
    CurLoc = 12;
    Put(108, "Copper Coins", 1, LOCATION_CARRIED, c.count);
    Put(103, "Altar", 0, 48, 1);
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(Objects[108].State, c.reset ? 7 : c.count) << c.count;
    EXPECT_EQ(Objects[108].Location, c.reset ? 0 : LOCATION_CARRIED) << c.count;
    EXPECT_EQ(Objects[103].State, c.reset ? 0 : 1) << c.count;
  }
}

TEST_F(UpdatesTest, BlackTowerStateFromOrangeRoomAndStatuette) {
  struct Case {
    int16_t loc, statuetteAt;
    int32_t expected;
  };
  for (Case c : {Case{83, 85, 1}, Case{83, LOCATION_CARRIED, 1}, Case{76, LOCATION_CARRIED, 2},
                 Case{12, LOCATION_CARRIED, 2}, Case{77, LOCATION_CARRIED, 9}, Case{76, 76, 9}}) {
    CurLoc = c.loc;
    Put(42, "Black Tower", 0, 40, 9);
    Put(117, "Statuette", 1, c.statuetteAt);
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(Objects[42].State, c.expected) << "at " << c.loc;
  }
}

// ---- the no-magic zone and the Stasis Egg ----

TEST_F(UpdatesTest, TheZoneIsTheGoblinCaveAndTheMineToTheStrangeRoom) {
  for (int16_t loc = 12; loc <= 88; ++loc) {
    CurLoc = loc;
    Put(84, "Stasis Egg", 1, LOCATION_CARRIED);
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    const bool zone = loc == 59 || (loc >= 61 && loc <= 75);
    EXPECT_EQ(Objects[84].Location, zone ? 0 : LOCATION_CARRIED) << loc;
    EXPECT_EQ(MessageNum, zone ? MSG_CUSTOM : MSG_DESCRIBE) << loc;
  }
}

TEST_F(UpdatesTest, EggSentenceFollowsTheTurnsResultAfterABlankLine) {
  const std::string egg = kEggVanishesText;
  Messages[406] = "Down the ladder.";
  struct Case {
    int16_t message;
    std::string custom, expected;
  };
  for (const Case& c : {Case{406, "", "Down the ladder.\r\n\r\n" + egg},
                        Case{MSG_CUSTOM, "You take the Egg.", "You take the Egg.\r\n\r\n" + egg},
                        Case{MSG_DESCRIBE, "", "\r\n\r\n" + egg}}) {
    SCOPED_TRACE(c.message);
    CurLoc = 61;
    Put(84, "Stasis Egg", 1, LOCATION_CARRIED);
    MessageNum = c.message;
    CustomMessage = c.custom;
    TurnEndEvents();
    EXPECT_EQ(MessageNum, MSG_CUSTOM);
    EXPECT_EQ(CustomMessage, c.expected);
  }
}

TEST_F(UpdatesTest, CagedEggBecomesAPloverAndBothSentencesAppendInOrder) {
  Messages[352] = "Jailed.";
  CurLoc = 59;
  Put(84, "Stasis Egg", 1, LOCATION_CARRIED);
  Put(148, "Bird Cage", 1, LOCATION_CARRIED, 1);
  MessageNum = 352;
  TurnEndEvents();
  EXPECT_EQ(Objects[148].State, 2);
  EXPECT_EQ(Objects[84].Location, 0);
  EXPECT_EQ(MessageNum, MSG_CUSTOM);
  EXPECT_EQ(CustomMessage,
            std::string("Jailed.\r\n\r\n") + kEggVanishesText + "\r\n\r\n" + kEggInCageVanishesText);
}

TEST_F(UpdatesTest, CageChangesOnlyWhenCarriedHoldingTheEggInTheZone) {
  struct Case {
    int16_t loc, cageAt;
    int32_t state, expected;
  };
  for (Case c : {Case{62, LOCATION_CARRIED, 1, 2}, Case{60, LOCATION_CARRIED, 1, 1}, Case{62, 62, 1, 1},
                 Case{62, LOCATION_CARRIED, 0, 0}, Case{62, LOCATION_CARRIED, 2, 2}}) {
    CurLoc = c.loc;
    Put(148, "Bird Cage", 1, c.cageAt, c.state);
    MessageNum = 7;
    TurnEndEvents();
    EXPECT_EQ(Objects[148].State, c.expected) << c.loc;
    EXPECT_EQ(MessageNum, c.expected != c.state ? MSG_CUSTOM : 7) << c.loc;
  }
}

// ---- timers ----

TEST_F(UpdatesTest, TimersKillThePlayerOrTheRaptorAtFive) {
  struct Case {
    int16_t poison, bleeding;
    int16_t loc, message, bleedingAfter;
    int32_t raptor;
  };
  for (Case c : {Case{4, 4, 12, 7, 4, 1}, Case{5, 0, LOC_DEATH, 258, 0, 1}, Case{6, 0, LOC_DEATH, 258, 0, 1},
                 Case{0, 5, 12, 559, 0, 4}, Case{5, 7, LOC_DEATH, 559, 0, 4}}) {
    SCOPED_TRACE(testing::Message() << "poison " << c.poison << ", bleeding " << c.bleeding);
    CurLoc = 12;
    Counters[1] = c.poison;
    Counters[2] = c.bleeding;
    Put(91, "Raptor", 0, 52, 1);
    MessageNum = 7;
    TurnEndEvents();
    EXPECT_EQ(CurLoc, c.loc);
    EXPECT_EQ(MessageNum, c.message);
    EXPECT_EQ(Counters[1], c.poison);  // death does not clear the poison
    EXPECT_EQ(Counters[2], c.bleedingAfter);
    EXPECT_EQ(Objects[91].State, c.raptor);
  }
}

TEST_F(UpdatesTest, PoisonRunningOutOutranksTheOgre) {
  CurLoc = 25;
  Put(32, "Ogre", 0, 25, 1);
  Counters[1] = 5;
  MessageNum = MSG_DESCRIBE;
  TurnEndEvents();
  EXPECT_EQ(CurLoc, LOC_DEATH);
  EXPECT_EQ(MessageNum, 258);
}

// ---- the safe position ----

TEST_F(UpdatesTest, AnyCounterActiveLooksOnlyAtTheTimers) {
  Counters = {500, 0, 0, 0, 0, 0};
  EXPECT_EQ(AnyCounterActive(), 0);
  for (int i = 1; i <= 5; ++i) {
    Counters = {1, 0, 0, 0, 0, 0};
    Counters[i] = 1;
    EXPECT_EQ(AnyCounterActive(), -1) << i;
  }
  Counters = {1, -1, 0, 0, 0, -5};
  EXPECT_EQ(AnyCounterActive(), 0);
}

TEST_F(UpdatesTest, SafePlacesAreRecordedAndDangerousOnesAreNot) {
  const int16_t unsafe[] = {0, 5, 8, 9, 11, 13, 21, 27, 34, 36, 37, 41, 47, 59, 61, 70, 75};
  const int16_t safe[] = {12, 14, 18, 19, 20, 35, 38, 40, 48, 58, 60, 76, 88};
  for (bool expectSafe : {false, true}) {
    for (int16_t loc : expectSafe ? std::vector<int16_t>(std::begin(safe), std::end(safe))
                                  : std::vector<int16_t>(std::begin(unsafe), std::end(unsafe))) {
      SafeLoc = -7;
      CurLoc = loc;
      UpdateSafePosition();
      EXPECT_EQ(SafeLoc, expectSafe ? loc : -7) << loc;
    }
  }
}

TEST_F(UpdatesTest, DangersAndRunningTimersKeepTheEarlierSafePosition) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    bool recorded;
  };
  const Case cases[] = {
      {"nothing", [] {}, true},
      {"snake here", [] { Put(87, "Snake", 0, 40); }, false},
      {"snake elsewhere", [] { Put(87, "Snake", 0, 49); }, true},
      {"bold fairy loose", [] { LocState[55] = 3; Put(99, "Bold Fairy", 0, 0); }, false},
      {"bold fairy bagged", [] { LocState[55] = 3; Put(99, "Bold Fairy", 0, LOCATION_IN_BAG); }, true},
      {"grove in 2", [] { LocState[55] = 2; Put(99, "Bold Fairy", 0, 55); }, true},
      {"raptor dead", [] { Put(91, "Raptor", 0, 52, 4); }, false},
      {"raptor alive", [] { Put(91, "Raptor", 0, 52, 3); }, true},
      {"tower 1", [] { Put(42, "Black Tower", 0, 40, 1); }, false},
      {"tower 2", [] { Put(42, "Black Tower", 0, 40, 2); }, true},
      {"poison", [] { Counters[1] = 2; }, false},
      {"snake notice", [] { Counters[4] = 1; }, false},
      {"move number", [] { Counters[0] = 3000; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Main();
    CurLoc = 40;
    SafeLoc = -7;
    c.setUp();
    UpdateSafePosition();
    EXPECT_EQ(SafeLoc, c.recorded ? 40 : -7);
    if (c.recorded) {
      EXPECT_EQ(SafeCounters, Counters);
    }
  }
}

}  // namespace
