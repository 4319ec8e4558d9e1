/*
 * Exercises UseObject() one object at a time and checks the message it leaves and, in nearly all
 * tests, the whole saved world. The usual path is to write the globals Objects, LocState and
 * CurLoc, take a World snapshot, call Use(), edit the snapshot into the expected result and
 * compare it with a fresh one through Diff(). A snapshot must follow the setup and precede the
 * use, or the setup itself would count as a change. Objects that only speak share one
 * parameterised test, while those that change the world have tests of their own. EvilWizardWand()
 * is also called directly, because its return code decides what the Black Chest does.
 */
#include <array>
#include <initializer_list>
#include <ostream>
#include <string>

#include "rules/handlers.h"
#include "rules/use_object.h"
#include "tests/unit/fixture.h"

using namespace qv;

namespace {

// The saved part of the world, to state exactly what a use changed.
struct World {
  // Only these five fields of an object record are watched. To watch another, add it here, in
  // Now() and in Diff(); Now() fills the struct by position, so the order must match there.
  struct Obj {
    int16_t Location;
    int16_t Portability;
    int32_t State;
    int16_t Value;
    int16_t Color;
  };
  // The extra slot lets an object number serve directly as the index. Slot 0 is copied and
  // compared as well, so a stray write to object 0 shows up as a difference.
  std::array<Obj, kMaxObj + 1> objects{};
  LocStateTable locState{};
  int16_t curLoc = 0;

  // Copies the globals by value, so a snapshot stays as it was while UseObject() goes on changing
  // the live world. MessageNum is not part of it, which is why the tests check the message
  // separately.
  static World Now() {
    World w;
    for (int n = 0; n <= kMaxObj; ++n) {
      const ObjectRec& o = Objects[n];
      // Brace initialisation refuses narrowing, so if a field of ObjectRec became wider than its
      // copy here, this line would stop compiling instead of cutting values off.
      w.objects[n] = {o.Location, o.Portability, o.State, o.Value, o.Color};
    }
    w.locState = LocState;
    w.curLoc = CurLoc;
    return w;
  }
  // Returns a reference into the snapshot, so a test can edit what it expects without touching the
  // live Objects. The number is not checked against kMaxObj.
  Obj& obj(int16_t n) { return objects[n]; }
};

// Every difference, one a line; empty when the two agree.
std::string Diff(const World& want, const World& got) {
  // Returns text and not a bool so that a failed EXPECT_EQ against "" prints what went wrong. A
  // pouch that stayed at 7 when 17 was expected gives a line ending in "Value: want 17, got 7".
  std::string d;
  // Both sides are widened to int64_t so that one helper serves the 16-bit and the 32-bit fields
  // alike.
  auto field = [&d](const std::string& what, int64_t w, int64_t g) {
    if (w != g) d += what + ": want " + std::to_string(w) + ", got " + std::to_string(g) + "\n";
  };
  for (int n = 0; n <= kMaxObj; ++n) {
    const std::string o = "object " + std::to_string(n);
    field(o + " Location", want.objects[n].Location, got.objects[n].Location);
    field(o + " Portability", want.objects[n].Portability, got.objects[n].Portability);
    field(o + " State", want.objects[n].State, got.objects[n].State);
    field(o + " Value", want.objects[n].Value, got.objects[n].Value);
    field(o + " Color", want.objects[n].Color, got.objects[n].Color);
  }
  // The bound is inclusive, as for the objects, so the entries for location 0 and for kMaxLoc are
  // both compared.
  for (int l = 0; l <= kMaxLoc; ++l) field("LocState " + std::to_string(l), want.locState[l], got.locState[l]);
  field("CurLoc", want.curLoc, got.curLoc);
  return d;
}


class UseObjectTest : public qvtest::RulesTest {
 protected:
  // Clears MessageNum before the call, so a 0 afterwards means that this use said nothing and is
  // not hidden by a message from an earlier one. Tests that use several objects in a row depend on
  // that.
  static void Use(int16_t object) {
    SelectedObject = object;
    MessageNum = 0;
    UseObject();
  }
};

}  // namespace

// ---- the frame ---------------------------------------------------------------

TEST_F(UseObjectTest, NothingSelectedIsNoTurn) {
  const World before = World::Now();
  // Object 0 stands for no selection. The expected message is 0 and not 19, the answer for a
  // selected object that has no rule to apply.
  Use(0);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(Diff(before, World::Now()), "");
}

TEST_F(UseObjectTest, TakeableObjectIsRefusedBeforeAnyRule) {
  // A bought wand dropped again, a lever, the Boat, the Hag and the Strange
  // Machine: once takeable, none of their rules runs.
  for (int16_t obj : std::initializer_list<int16_t>{OBJ_WAND_OF_HEALING, OBJ_RED_LEVER, OBJ_BLACK_LEVER, OBJ_BOAT,
                                                    OBJ_HAG, OBJ_STRANGE_MACHINE, OBJ_BLACK_CHEST, OBJ_TRAP_DOOR}) {
    // Portability 1 alone must bring message 22. The player stands at the landing, from where the
    // Boat would otherwise sail, so its refusal here cannot be put down to being in the wrong
    // place.
    Objects[obj].Portability = 1;
    CurLoc = LOC_RIVER_LANDING;
    const World before = World::Now();
    Use(obj);
    EXPECT_EQ(MessageNum, 22) << obj;
    EXPECT_EQ(Diff(before, World::Now()), "") << obj;
  }
}

// ---- arms that only speak ----------------------------------------------------

struct SayCase {
  // The cases fill these members by position, so a new one belongs at the end with a default
  // value, or the existing rows would shift.
  int16_t obj;
  int32_t state;  // of obj
  int16_t message;
  int16_t loc = 0;  // LocState[loc] := locState when loc is set
  int16_t locState = 0;
  // Zero means that no second object is involved. Once it is set, otherState is written even when
  // it is 0, as in the cage row that puts the Red Mushrooms at 0 and expects 331.
  int16_t other = 0;  // Objects[other].State := otherState when set
  int32_t otherState = 0;
};

// GoogleTest finds this overload through the type's namespace and uses it to describe a failing
// parameter, which would otherwise be dumped as raw bytes. It has to stay in the same namespace as
// SayCase. The optional parts are printed only when the case sets them.
void PrintTo(const SayCase& c, std::ostream* os) {
  *os << "object " << c.obj << " State " << c.state;
  if (c.loc != 0) *os << ", LocState(" << c.loc << ") " << c.locState;
  if (c.other != 0) *os << ", object " << c.other << " State " << c.otherState;
  *os << " -> message " << c.message;
}

// Joins Use() from the plain fixture with GetParam() from the parameter interface. Each SayCase
// runs as a test of its own, so one wrong row does not stop the others.
class UseObjectSays : public UseObjectTest, public ::testing::WithParamInterface<SayCase> {};

TEST_P(UseObjectSays, MessageAndNoOtherChange) {
  const SayCase& c = GetParam();
  // Portability is forced to 0 because a takeable object is answered with 22 before its own rule
  // is reached. Several of the objects listed below are wands and amulets, for which this matters.
  Objects[c.obj].Portability = 0;
  Objects[c.obj].State = c.state;
  // A place or second object left at 0 is not written, so the case then runs on whatever value the
  // fixture has set up.
  if (c.loc != 0) LocState[c.loc] = c.locState;
  if (c.other != 0) Objects[c.other].State = c.otherState;
  const World before = World::Now();
  Use(c.obj);
  EXPECT_EQ(MessageNum, c.message);
  EXPECT_EQ(Diff(before, World::Now()), "");
}

// Message 0 means that the object's rule was reached but none of its cases held, as for the Guards
// at 2 or -1. The cage differs: odd states such as -1 end in 19. The Goblin Guards show how two
// inputs combine: with the cave at 0 a poisoned king turns 359 into 367, with the cave at 1 the
// answer is 360 whatever the king's State, and at 2 they are silent. The research wizards' 42 rows
// name no second object and so count on the fixture leaving the Amulet of Charm not switched on.
INSTANTIATE_TEST_SUITE_P(
    ByState, UseObjectSays,
    ::testing::Values(
        SayCase{OBJ_GUARDS, 0, 4}, SayCase{OBJ_GUARDS, 1, 65}, SayCase{OBJ_GUARDS, 2, 0}, SayCase{OBJ_GUARDS, -1, 0},
        SayCase{OBJ_CASTLE_PLATE, 0, 18}, SayCase{OBJ_CASTLE_PLATE, 1, 18},
        SayCase{OBJ_MASSIVE_DOOR, DOOR_LOCKED, 7}, SayCase{OBJ_MASSIVE_DOOR, DOOR_OPEN, 9},
        SayCase{OBJ_MASSIVE_DOOR, 2, 0},
        SayCase{OBJ_RAT_HOLE, 0, 134}, SayCase{OBJ_RAT_HOLE, 1, 135}, SayCase{OBJ_RAT_HOLE, 2, 0},
        SayCase{OBJ_RUSTY_DOOR, DOOR_LOCKED, 125}, SayCase{OBJ_RUSTY_DOOR, DOOR_OPEN, 127},
        SayCase{OBJ_RUSTY_DOOR, 2, 0},
        SayCase{OBJ_IRON_GATE, DOOR_LOCKED, 126}, SayCase{OBJ_IRON_GATE, DOOR_OPEN, 128}, SayCase{OBJ_IRON_GATE, 5, 0},
        SayCase{OBJ_KING, 0, 60}, SayCase{OBJ_SHOP_KEEPER, 0, 70}, SayCase{OBJ_CREVICE, 0, 182},
        SayCase{OBJ_MAGIC_MIRROR, 0, 39}, SayCase{OBJ_ROYAL_GUARDS, 0, 63},
        SayCase{OBJ_WOODEN_DOOR, DOOR_LOCKED, 170}, SayCase{OBJ_WOODEN_DOOR, DOOR_OPEN, 172},
        SayCase{OBJ_WOODEN_DOOR, DOOR_BARRICADED, 184}, SayCase{OBJ_WOODEN_DOOR, 3, 0},
        SayCase{OBJ_ELVES, 0, 320}, SayCase{OBJ_WOODEN_LIFT, 0, 323}, SayCase{OBJ_FAIRIES, 0, 438},
        SayCase{OBJ_BOLD_FAIRY, 0, 438},
        SayCase{OBJ_GOBLIN_KING, 0, 358}, SayCase{OBJ_GOBLIN_KING, KING_POISONED, 358},
        SayCase{OBJ_MAD_DWARF, 0, 408}, SayCase{OBJ_MAD_DWARF, 1, 407}, SayCase{OBJ_MAD_DWARF, 2, 0},
        SayCase{OBJ_EVIL_WIZARD, 0, 472}, SayCase{OBJ_EVIL_WIZARD, 3, 472},
        SayCase{OBJ_OLD_ELF, 0, 535}, SayCase{OBJ_OLD_ELF, 1, 537}, SayCase{OBJ_OLD_ELF, 2, 0},
        // The chests.
        SayCase{OBJ_RED_CHEST, CHEST_SHIELDED, 462}, SayCase{OBJ_RED_CHEST, CHEST_EMPTY, 470},
        SayCase{OBJ_RED_CHEST, 3, 0},
        SayCase{OBJ_GREEN_CHEST, CHEST_SHIELDED, 462}, SayCase{OBJ_GREEN_CHEST, CHEST_EMPTY, 470},
        SayCase{OBJ_GREEN_CHEST, -1, 0},
        SayCase{OBJ_BLUE_CHEST, CHEST_EMPTY, 470}, SayCase{OBJ_BLUE_CHEST, 3, 0},
        SayCase{OBJ_BLACK_CHEST, CHEST_SHIELDED, 462}, SayCase{OBJ_BLACK_CHEST, CHEST_EMPTY, 470},
        SayCase{OBJ_BLACK_CHEST, 3, 0}, SayCase{OBJ_BLACK_CHEST, -1, 0},
        // The Giants, the Goblin Guards, the Seer and the bones by their place.
        SayCase{OBJ_GIANTS, 0, 301, LOC_HILLTOPS, 0}, SayCase{OBJ_GIANTS, 0, 379, LOC_HILLTOPS, 1},
        SayCase{OBJ_GIANTS, 0, 0, LOC_HILLTOPS, 2},
        SayCase{OBJ_GOBLIN_GUARDS, 0, 359, LOC_GOBLIN_CAVE, 0, OBJ_GOBLIN_KING, 0},
        SayCase{OBJ_GOBLIN_GUARDS, 0, 359, LOC_GOBLIN_CAVE, 0, OBJ_GOBLIN_KING, 3},
        SayCase{OBJ_GOBLIN_GUARDS, 0, 367, LOC_GOBLIN_CAVE, 0, OBJ_GOBLIN_KING, KING_POISONED},
        SayCase{OBJ_GOBLIN_GUARDS, 0, 360, LOC_GOBLIN_CAVE, 1, OBJ_GOBLIN_KING, KING_POISONED},
        SayCase{OBJ_GOBLIN_GUARDS, 0, 360, LOC_GOBLIN_CAVE, 1, OBJ_GOBLIN_KING, 0},
        SayCase{OBJ_GOBLIN_GUARDS, 0, 0, LOC_GOBLIN_CAVE, 2, OBJ_GOBLIN_KING, KING_POISONED},
        SayCase{OBJ_SEER, 0, 204, LOC_COTTAGE, 1}, SayCase{OBJ_SEER, 0, 204, LOC_COTTAGE, 2},
        SayCase{OBJ_SEER, 0, 0, LOC_COTTAGE, -1},
        SayCase{OBJ_PILE_OF_BONES, 0, 0, LOC_OGRES_DEN, 1}, SayCase{OBJ_PILE_OF_BONES, 0, 0, LOC_OGRES_DEN, 2},
        SayCase{OBJ_FLAT_ROCK, 1, 180}, SayCase{OBJ_FLAT_ROCK, 2, 0},
        // The cage: shielded, too weak or of odd strength, broken.
        SayCase{OBJ_WOODEN_CAGE, CAGE_SHIELDED, 330},
        SayCase{OBJ_WOODEN_CAGE, CAGE_SHIELDED, 330, 0, 0, OBJ_RED_MUSHROOMS, 1},
        SayCase{OBJ_WOODEN_CAGE, CAGE_UNSHIELDED, 331, 0, 0, OBJ_RED_MUSHROOMS, 0},
        SayCase{OBJ_WOODEN_CAGE, CAGE_UNSHIELDED, 19, 0, 0, OBJ_RED_MUSHROOMS, 2},
        SayCase{OBJ_WOODEN_CAGE, CAGE_BROKEN, 19, 0, 0, OBJ_RED_MUSHROOMS, 1}, SayCase{OBJ_WOODEN_CAGE, -1, 19},
        // Wizards asked without the charm, and after they were helped.
        SayCase{OBJ_FIRST_RESEARCH_WIZARD, 0, 42}, SayCase{OBJ_SECOND_RESEARCH_WIZARD, 0, 42},
        SayCase{OBJ_THIRD_RESEARCH_WIZARD, 0, 42}, SayCase{OBJ_FIRST_RESEARCH_WIZARD, 2, 53},
        SayCase{OBJ_SECOND_RESEARCH_WIZARD, 2, 53}, SayCase{OBJ_THIRD_RESEARCH_WIZARD, 2, 53},
        SayCase{OBJ_SECOND_RESEARCH_WIZARD, 3, 0},
        SayCase{OBJ_THIRD_RESEARCH_WIZARD, 0, 0, 0, 0, OBJ_AMULET_OF_CHARM, 2}));

// With Portability at 0 these goods answer 93 whatever their State, which is why one amulet is
// listed as switched on. The same Wand of Healing with Portability 1 gets 22 in the test of
// takeable objects.
INSTANTIATE_TEST_SUITE_P(
    UnboughtGoods, UseObjectSays,
    ::testing::Values(SayCase{OBJ_AMULET_OF_CHARM, SWITCHED_OFF, 93}, SayCase{OBJ_AMULET_OF_LIGHT, SWITCHED_OFF, 93},
                      SayCase{OBJ_AMULET_OF_PROTECTION, SWITCHED_ON, 93}, SayCase{OBJ_CRYSTAL_SCEPTER, 0, 93},
                      SayCase{OBJ_LIZARD_BOOTS, SWITCHED_OFF, 93}, SayCase{OBJ_WAND_OF_HEALING, 0, 93},
                      SayCase{OBJ_WAND_OF_LEVITATING, 0, 93}, SayCase{OBJ_WAND_OF_DETECTING, 0, 93},
                      SayCase{OBJ_WAND_OF_STASIS, 0, 93}, SayCase{OBJ_WAND_OF_MOTION, 0, 93},
                      SayCase{OBJ_WAND_OF_EMOTION, 0, 93}, SayCase{OBJ_WAND_OF_DISPELLING, 0, 93},
                      SayCase{OBJ_WAND_OF_COLORING, 0, 93}, SayCase{OBJ_WAND_OF_PORTING, 0, 93},
                      SayCase{OBJ_WAND_OF_DEATH, 0, 93}, SayCase{OBJ_AMULET_OF_FIRE, SWITCHED_OFF, 93},
                      SayCase{OBJ_AMULET_OF_POISON, SWITCHED_OFF, 93}, SayCase{OBJ_AMULET_OF_FROST, SWITCHED_OFF, 93},
                      SayCase{OBJ_WAND_OF_CLEANSING, 0, 93}));

// Objects for which UseObject() has nothing particular to do end in the general message 19. Object
// 149 is given by its bare number and must end there too.
INSTANTIATE_TEST_SUITE_P(NoArm, UseObjectSays,
                         ::testing::Values(SayCase{OBJ_DUNGEON_KEYS, 1, 19}, SayCase{OBJ_POUCH_OF_GOLD, 0, 19},
                                           SayCase{OBJ_CRYSTAL_PEDESTAL, 1, 19},
                                           SayCase{OBJ_CENTRAL_DEPRESSION, DEPRESSION_UNUSED, 19},
                                           SayCase{OBJ_LAKE_PLATE, 1, 19}, SayCase{OBJ_TOWER_PLATE, 1, 19},
                                           SayCase{OBJ_FORGE, 0, 19}, SayCase{OBJ_PUKE, 0, 19},
                                           SayCase{OBJ_TOOL_RACK, 0, 19}, SayCase{OBJ_BEDSIDE_TABLE, 0, 19},
                                           SayCase{149, 0, 19}));

// ---- the quest's conversations -----------------------------------------------

TEST_F(UseObjectTest, WizardMasterAnswersByHisPlaceAndTheQuest) {
  struct Case {
    int16_t at;
    int16_t quest;   // of the War-Mage's Room
    int16_t lounge;  // of the Wizard's Lounge
    int16_t message;
  };
  // In the lounge both numbers count: quest 2 with lounge 1 gives 43, but quest 2 with lounge 2
  // gives nothing. In the Throne Room neither matters and the answer is 62. Pairs that change the
  // world, such as quest 2 with lounge 0, are left to the tests that follow.
  const Case cases[] = {
      {LOC_WIZARDS_LOUNGE, 1, 0, 30}, {LOC_WIZARDS_LOUNGE, 2, 1, 43},
      {LOC_WIZARDS_LOUNGE, 3, 1, 43}, {LOC_WIZARDS_LOUNGE, 4, 1, 43},
      {LOC_WIZARDS_LOUNGE, 2, 2, 0},  {LOC_WIZARDS_LOUNGE, -1, 0, 0},  // no case holds, nor is he in the Throne Room
      {LOC_THRONE_ROOM, 0, 0, 62},    {LOC_THRONE_ROOM, 4, 2, 62},
      {LOC_START, 4, 1, 0},
  };
  for (const Case& c : cases) {
    // All three inputs are written for each row, so no row depends on what the one before it left
    // behind.
    Objects[OBJ_WIZARD_MASTER].Location = c.at;
    LocState[LOC_WAR_MAGE_ROOM] = c.quest;
    LocState[LOC_WIZARDS_LOUNGE] = c.lounge;
    const World before = World::Now();
    Use(OBJ_WIZARD_MASTER);
    EXPECT_EQ(MessageNum, c.message) << c.at << " " << c.quest << " " << c.lounge;
    EXPECT_EQ(Diff(before, World::Now()), "") << c.at << " " << c.quest << " " << c.lounge;
  }
}

TEST_F(UseObjectTest, WizardMasterWelcomeSendsThePlayerToTheWarMage) {
  // Nothing is set up first: the test relies on the fixture's world having the Wizard Master in
  // his lounge with the quest not yet begun. The welcome leaves the War-Mage's Room at 1, the
  // value from which the War-Mage assigns the quest.
  World want = World::Now();
  Use(OBJ_WIZARD_MASTER);
  EXPECT_EQ(MessageNum, 29);
  want.locState[LOC_START] = 1;
  want.locState[LOC_WAR_MAGE_ROOM] = 1;
  EXPECT_EQ(Diff(want, World::Now()), "");
}

TEST_F(UseObjectTest, WizardMasterGivesMapAndGoldOnceTheQuestIsAssigned) {
  for (int16_t quest : std::initializer_list<int16_t>{2, 3, 4}) {
    // The reset is needed on every pass, because the first use leaves the lounge at 1 and the
    // Wizard Master then answers 43 instead of giving anything. The pouch starts at 7 and must end
    // at 17, which shows that ten is added to the gold and not written over it.
    Objects[OBJ_MAGIC_MAP].Location = 0;
    Objects[OBJ_POUCH_OF_GOLD].Value = 7;
    LocState[LOC_WAR_MAGE_ROOM] = quest;
    LocState[LOC_WIZARDS_LOUNGE] = 0;
    World want = World::Now();
    Use(OBJ_WIZARD_MASTER);
    EXPECT_EQ(MessageNum, 31) << quest;
    want.obj(OBJ_MAGIC_MAP).Location = LOCATION_CARRIED;
    want.obj(OBJ_POUCH_OF_GOLD).Value = 17;
    want.locState[LOC_WIZARDS_LOUNGE] = 1;
    EXPECT_EQ(Diff(want, World::Now()), "") << quest;

    // The lounge is now at 1, so the second request takes the 43 path and the pouch stays at 17.
    Use(OBJ_WIZARD_MASTER);
    EXPECT_EQ(MessageNum, 43) << quest;
    EXPECT_EQ(Objects[OBJ_POUCH_OF_GOLD].Value, 17) << "the gold comes only once";
  }
}

TEST_F(UseObjectTest, WarMageAnswersByHisPlaceAndTheQuest) {
  struct Case {
    int16_t at;
    int16_t quest;
    bool object;  // the Amorphous Shimmering Object carried
    int16_t message;
  };
  // The carried object makes no difference at quest 2, where both rows give 28. Quest 1, and quest
  // 3 with the object carried in his own room, are missing here because they change the world and
  // have their own tests.
  const Case cases[] = {
      {LOC_WAR_MAGE_ROOM, 0, false, 26}, {LOC_WAR_MAGE_ROOM, 2, false, 28}, {LOC_WAR_MAGE_ROOM, 2, true, 28},
      {LOC_WAR_MAGE_ROOM, 3, false, 28}, {LOC_WAR_MAGE_ROOM, 4, true, 0},   {LOC_WAR_MAGE_ROOM, -1, false, 0},
      {LOC_THRONE_ROOM, 3, true, 61},    {LOC_THRONE_ROOM, 4, false, 61},   {LOC_START, 3, true, 0},
  };
  for (const Case& c : cases) {
    Objects[OBJ_WAR_MAGE].Location = c.at;
    Objects[OBJ_SHIMMERING_OBJECT].Location = c.object ? LOCATION_CARRIED : 0;
    LocState[LOC_WAR_MAGE_ROOM] = c.quest;
    const World before = World::Now();
    Use(OBJ_WAR_MAGE);
    EXPECT_EQ(MessageNum, c.message) << c.at << " " << c.quest << " " << c.object;
    EXPECT_EQ(Diff(before, World::Now()), "") << c.at << " " << c.quest << " " << c.object;
  }
}

TEST_F(UseObjectTest, WarMageAssignsTheQuestWithTheFirstKey) {
  // These are the two values that the Wizard Master's welcome leaves. Both move on to 2 together
  // with the handing over of the keys, and a 2 in the War-Mage's Room is in turn what lets the
  // Wizard Master give the map and gold.
  LocState[LOC_WAR_MAGE_ROOM] = 1;
  LocState[LOC_START] = 1;
  World want = World::Now();
  Use(OBJ_WAR_MAGE);
  EXPECT_EQ(MessageNum, 27);
  want.obj(OBJ_DUNGEON_KEYS).Location = LOCATION_CARRIED;
  want.locState[LOC_WAR_MAGE_ROOM] = 2;
  want.locState[LOC_START] = 2;
  EXPECT_EQ(Diff(want, World::Now()), "");
}

TEST_F(UseObjectTest, WarMageTakesEveryoneToTheThroneRoomWhenTheObjectIsBack) {
  // Quest 3 and the carried object are both needed: at 3 without it he only repeats 28. The Wizard
  // Master is put in his lounge so that his move to the Throne Room is sure to show.
  LocState[LOC_WAR_MAGE_ROOM] = 3;
  Objects[OBJ_SHIMMERING_OBJECT].Location = LOCATION_CARRIED;
  Objects[OBJ_WIZARD_MASTER].Location = LOC_WIZARDS_LOUNGE;
  World want = World::Now();
  Use(OBJ_WAR_MAGE);
  EXPECT_EQ(MessageNum, 58);
  want.obj(OBJ_WAR_MAGE).Location = LOC_THRONE_ROOM;
  want.obj(OBJ_WIZARD_MASTER).Location = LOC_THRONE_ROOM;
  want.locState[LOC_WAR_MAGE_ROOM] = 4;
  want.locState[LOC_THRONE_ROOM] = 1;
  // With State 1 the Guards answer 65 instead of 4, so this write also changes what they say
  // afterwards.
  want.obj(OBJ_GUARDS).State = 1;
  EXPECT_EQ(Diff(want, World::Now()), "");
}

TEST_F(UseObjectTest, ResearchWizardsGiveTheirKeysToTheCharmOnly) {
  struct Wizard {
    int16_t obj;
    int16_t keyMessage;
    int16_t hintMessage;
  };
  Objects[OBJ_DUNGEON_KEYS].State = 1;
  // Follows the State of the Dungeon Keys, which goes up by one for each wizard who gives a key: 1
  // at the start, then 2, 3 and 4. It is carried across the wizards and not reset between them.
  int32_t keys = 1;
  for (const Wizard w : {Wizard{OBJ_FIRST_RESEARCH_WIZARD, 44, 47}, Wizard{OBJ_SECOND_RESEARCH_WIZARD, 45, 48},
                         Wizard{OBJ_THIRD_RESEARCH_WIZARD, 46, 49}}) {
    // The first request is made without the charm. It must leave the wizard's State alone, or the
    // second request below would not earn the key.
    Objects[OBJ_AMULET_OF_CHARM].State = SWITCHED_OFF;
    Use(w.obj);
    EXPECT_EQ(MessageNum, 42) << w.obj;

    // Only the amulet's State counts: it still lies in the shop.
    Objects[OBJ_AMULET_OF_CHARM].State = SWITCHED_ON;
    World want = World::Now();
    Use(w.obj);
    EXPECT_EQ(MessageNum, w.keyMessage);
    want.obj(w.obj).State = 1;
    // The expected count is raised here, before the comparison, and the loop below then uses the
    // new value to show that no further key is given.
    want.obj(OBJ_DUNGEON_KEYS).State = ++keys;
    EXPECT_EQ(Diff(want, World::Now()), "") << w.obj;

    // Once the wizard's State is 1 he gives his hint whether the charm is on or off; only the key
    // needed it.
    for (int32_t charm : {1, 0}) {
      Objects[OBJ_AMULET_OF_CHARM].State = charm;
      Use(w.obj);
      EXPECT_EQ(MessageNum, w.hintMessage) << w.obj;
      EXPECT_EQ(Objects[OBJ_DUNGEON_KEYS].State, keys) << w.obj;
    }
  }
  EXPECT_EQ(keys, 4);
}

// ---- dungeon, river, cottage ---------------------------------------------------

TEST_F(UseObjectTest, PileOfBonesUncoversThePatchOfDirtOnce) {
  World want = World::Now();
  Use(OBJ_PILE_OF_BONES);
  EXPECT_EQ(MessageNum, 176);
  // With the den at 1 a further use of the bones is silent, as the table of messages shows, so the
  // patch of dirt is uncovered a single time. Location 0 takes the bones out of play.
  want.locState[LOC_OGRES_DEN] = 1;
  want.obj(OBJ_PILE_OF_BONES).Location = 0;
  want.obj(OBJ_PATCH_OF_DIRT).Location = LOC_OGRES_DEN;
  EXPECT_EQ(Diff(want, World::Now()), "");
}

TEST_F(UseObjectTest, BoatSailsOnlyFromTheLandingAndTheWoods) {
  struct Case {
    int16_t at;
    int16_t message;
    int16_t to;
    int16_t situation;  // of the place left
  };
  // The two starting places are marked in opposite ways: leaving the landing turns its 0 into 1,
  // while leaving the woods turns their 1 into 0. The setup gives both the opposite value on each
  // pass, so that either write is visible.
  for (const Case c :
       {Case{LOC_RIVER_LANDING, 191, LOC_DOWNSTREAM, 1}, Case{LOC_WOODS_NEAR_LAKE, 195, LOC_SMALL_LAKE, 0}}) {
    CurLoc = c.at;
    LocState[LOC_RIVER_LANDING] = 0;
    LocState[LOC_WOODS_NEAR_LAKE] = 1;
    World want = World::Now();
    Use(OBJ_BOAT);
    EXPECT_EQ(MessageNum, c.message) << c.at;
    want.locState[c.at] = c.situation;
    want.obj(OBJ_BOAT).Location = c.to;
    want.curLoc = c.to;
    EXPECT_EQ(Diff(want, World::Now()), "") << c.at;
  }
  // The two places the Boat arrives at are among these, so using it again right after sailing
  // gives 19 and moves nothing.
  for (int16_t at : std::initializer_list<int16_t>{LOC_DOWNSTREAM, LOC_SMALL_LAKE, LOC_DUNGEON_CELL, LOC_COTTAGE}) {
    CurLoc = at;
    const World before = World::Now();
    Use(OBJ_BOAT);
    EXPECT_EQ(MessageNum, 19) << at;
    EXPECT_EQ(Diff(before, World::Now()), "") << at;
  }
}

TEST_F(UseObjectTest, HagSparesOnlyACarriedActiveAmulet) {
  struct Case {
    int16_t amuletAt;
    int32_t amuletState;
    bool protectedFromRay;
  };
  // Both conditions must hold at once. State 1 does not help in the bag or lying at the waterfall,
  // and a carried amulet protects at exactly 1, not at 2.
  const Case cases[] = {
      {LOCATION_CARRIED, 1, true}, {LOCATION_CARRIED, 0, false}, {LOCATION_CARRIED, 2, false},
      {LOC_WATERFALL, 1, false},   {LOCATION_IN_BAG, 1, false},  {LOC_MAGIC_SHOP, 0, false},
  };
  for (const Case& c : cases) {
    // An unprotected use ends with the player at LOC_DEATH, so the place is set anew for each row.
    // Only the message and CurLoc are checked here, not the rest of the world.
    CurLoc = LOC_WATERFALL;
    Objects[OBJ_AMULET_OF_PROTECTION].Location = c.amuletAt;
    Objects[OBJ_AMULET_OF_PROTECTION].State = c.amuletState;
    Use(OBJ_HAG);
    EXPECT_EQ(MessageNum, c.protectedFromRay ? 208 : 207) << c.amuletAt << " " << c.amuletState;
    EXPECT_EQ(CurLoc, c.protectedFromRay ? LOC_WATERFALL : LOC_DEATH) << c.amuletAt << " " << c.amuletState;
  }
}

TEST_F(UseObjectTest, SeerHandsOverTheRecipeAndTheBag) {
  World want = World::Now();
  Use(OBJ_SEER);
  EXPECT_EQ(MessageNum, 205);
  // The 1 written for the cottage is what turns the second visit into 204, with nothing more
  // handed over.
  want.locState[LOC_COTTAGE] = 1;
  want.obj(OBJ_RECIPE).Location = LOCATION_CARRIED;
  want.obj(OBJ_BAG_OF_HOLDING).Location = LOCATION_CARRIED;
  EXPECT_EQ(Diff(want, World::Now()), "");
  Use(OBJ_SEER);
  EXPECT_EQ(MessageNum, 204);
}

TEST_F(UseObjectTest, FlatRockHidesTheWizardHand) {
  World want = World::Now();
  Use(OBJ_FLAT_ROCK);
  EXPECT_EQ(MessageNum, 179);
  // The rock remembers the find in its own State, unlike the bones and the Seer, which use the
  // situation of their place. At State 1 the answer becomes 180.
  want.obj(OBJ_FLAT_ROCK).State = 1;
  want.obj(OBJ_WIZARD_HAND).Location = LOCATION_CARRIED;
  EXPECT_EQ(Diff(want, World::Now()), "");
  Use(OBJ_FLAT_ROCK);
  EXPECT_EQ(MessageNum, 180);
}

// ---- forest, hills, cave, mine entrance ----------------------------------------

TEST_F(UseObjectTest, RopeLadderLowersThenCarriesThePlayer) {
  struct Case {
    int16_t at;
    int32_t state;
    int16_t message;
    int16_t to;
    int32_t newState;
    int16_t darkWoods;  // its situation afterwards
  };
  // At the village the first use only lowers the ladder: State goes from 0 to 1, Dark Woods
  // becomes 1 and the player stays. A use at State 1 moves the player and leaves Dark Woods alone,
  // so those rows expect the 0 set in the loop. From below, a ladder that is not lowered does
  // nothing and says nothing, and so does using it from a third place.
  const Case cases[] = {
      {LOC_TREETOP_VILLAGE, 0, 327, LOC_TREETOP_VILLAGE, 1, 1}, {LOC_TREETOP_VILLAGE, 1, 335, LOC_DARK_WOODS, 1, 0},
      {LOC_DARK_WOODS, 1, 336, LOC_TREETOP_VILLAGE, 1, 0},      {LOC_DARK_WOODS, 0, 0, LOC_DARK_WOODS, 0, 0},
      {LOC_TREETOP_VILLAGE, 2, 0, LOC_TREETOP_VILLAGE, 2, 0},   {LOC_FOREST_CLEARING, 1, 0, LOC_FOREST_CLEARING, 1, 0},
  };
  for (const Case& c : cases) {
    CurLoc = c.at;
    Objects[OBJ_ROPE_LADDER].State = c.state;
    LocState[LOC_DARK_WOODS] = 0;
    World want = World::Now();
    Use(OBJ_ROPE_LADDER);
    EXPECT_EQ(MessageNum, c.message) << c.at << " " << c.state;
    want.curLoc = c.to;
    want.obj(OBJ_ROPE_LADDER).State = c.newState;
    want.locState[LOC_DARK_WOODS] = c.darkWoods;
    EXPECT_EQ(Diff(want, World::Now()), "") << c.at << " " << c.state;
  }
}

TEST_F(UseObjectTest, GiantStrengthBreaksTheCageAndFreesTheRaptor) {
  Objects[OBJ_WOODEN_CAGE].State = CAGE_UNSHIELDED;
  // The mushrooms must be at exactly 1: the table of messages expects 331 at 0 and 19 at 2 for the
  // same unshielded cage.
  Objects[OBJ_RED_MUSHROOMS].State = 1;
  World want = World::Now();
  Use(OBJ_WOODEN_CAGE);
  EXPECT_EQ(MessageNum, 332);
  want.obj(OBJ_WOODEN_CAGE).State = 2;
  want.obj(OBJ_RAPTOR).State = 1;
  want.obj(OBJ_RAPTOR).Location = LOC_CLIFF_BASE;
  want.locState[LOC_CLIFF_BASE] = 1;
  want.locState[LOC_TREETOP_VILLAGE] = 1;
  EXPECT_EQ(Diff(want, World::Now()), "");
  // The cage now has State 2, so even with the mushrooms still at 1 it gives the general answer
  // and the Raptor is not freed again.
  Use(OBJ_WOODEN_CAGE);
  EXPECT_EQ(MessageNum, 19);
}

TEST_F(UseObjectTest, TrapDoorAlwaysLeadsDown) {
  struct Case {
    int32_t map;
    int16_t message;
  };
  // The State of the map picks the message and nothing else. At 2 no message fits, yet the player
  // still ends up in the mine.
  for (const Case c : {Case{0, 406}, Case{1, 558}, Case{2, 0}}) {
    CurLoc = LOC_CAMPSITE;
    Objects[OBJ_TRAP_DOOR].Location = LOC_CAMPSITE;
    Objects[OBJ_MAP_OF_MINE].State = c.map;
    World want = World::Now();
    Use(OBJ_TRAP_DOOR);
    EXPECT_EQ(MessageNum, c.message) << c.map;
    want.curLoc = LOC_MINE_AREA_18;
    EXPECT_EQ(Diff(want, World::Now()), "") << c.map;
  }
}

TEST_F(UseObjectTest, StrangeMachineKills) {
  CurLoc = LOC_STRANGE_ROOM;
  World want = World::Now();
  Use(OBJ_STRANGE_MACHINE);
  EXPECT_EQ(MessageNum, 397);
  // Nothing has to be set for this besides the place. The player's location is the sole change, so
  // the machine stays as it was.
  want.curLoc = LOC_DEATH;
  EXPECT_EQ(Diff(want, World::Now()), "");
}

// ---- the tower's chests and the mine's levers ----------------------------------

TEST_F(UseObjectTest, ChestsPayTheirCoinOnce) {
  struct Case {
    int16_t chest;
    int32_t state;
    int16_t gold;
    int16_t message;
  };
  // The Red and Green Chests pay at State 1, but the Blue Chest also pays at 0 and at -3. That is
  // why it has no shielded row among the messages.
  const Case cases[] = {
      {OBJ_RED_CHEST, 1, 25, 463},  {OBJ_GREEN_CHEST, 1, 15, 464}, {OBJ_BLUE_CHEST, 1, 10, 465},
      {OBJ_BLUE_CHEST, 0, 10, 465}, {OBJ_BLUE_CHEST, -3, 10, 465},  // the Blue Chest has no shield
  };
  for (const Case& c : cases) {
    Objects[c.chest].State = c.state;
    // A pouch that is not empty tells adding from overwriting: the Red Chest must bring 40 to 65.
    Objects[OBJ_POUCH_OF_GOLD].Value = 40;
    World want = World::Now();
    Use(c.chest);
    EXPECT_EQ(MessageNum, c.message) << c.chest << " " << c.state;
    want.obj(c.chest).State = 2;
    want.obj(OBJ_POUCH_OF_GOLD).Value = static_cast<int16_t>(40 + c.gold);
    EXPECT_EQ(Diff(want, World::Now()), "") << c.chest << " " << c.state;
    // The first use set the chest to 2, so this one must answer 470 and leave the gold alone.
    Use(c.chest);
    EXPECT_EQ(MessageNum, 470) << c.chest;
    EXPECT_EQ(Objects[OBJ_POUCH_OF_GOLD].Value, 40 + c.gold) << c.chest;
  }
}

TEST_F(UseObjectTest, ColouredLeverFlipsAndFlipsBack) {
  // Counts through the levers by number, which needs the coloured ones to be numbered without a
  // gap from red to purple.
  for (int16_t lever = OBJ_RED_LEVER; lever <= OBJ_PURPLE_LEVER; ++lever) {
    // The player is put wherever the lever stands. The test expects -1 after the first pull and 1
    // after the second, so it relies on the fixture starting each lever at 1.
    CurLoc = Objects[lever].Location;
    World want = World::Now();
    Use(lever);
    EXPECT_EQ(MessageNum, 432) << lever;
    want.obj(lever).State = -1;
    EXPECT_EQ(Diff(want, World::Now()), "") << lever;
    Use(lever);
    EXPECT_EQ(MessageNum, 432) << lever;
    EXPECT_EQ(Objects[lever].State, 1) << lever;
  }
}

TEST_F(UseObjectTest, BlackLeverSetsAllEightToOne) {
  CurLoc = LOC_MINE_AREA_18;
  for (int positions : {0x00, 0x5A, 0xFF}) {
    // Bit i of the pattern sets lever i counted from the red one, a set bit giving -1 and a clear
    // one 1. For 0x5A, bits 1, 3, 4 and 6 are set, so those four start at -1. With 0x00 all are at
    // 1 already and only the message tells that the Black Lever was used.
    for (int i = 0; i < 8; ++i) Objects[OBJ_RED_LEVER + i].State = (positions >> i) & 1 ? -1 : 1;
    World want = World::Now();
    Use(OBJ_BLACK_LEVER);
    EXPECT_EQ(MessageNum, 436) << positions;
    for (int16_t lever = OBJ_RED_LEVER; lever <= OBJ_PURPLE_LEVER; ++lever) want.obj(lever).State = 1;
    EXPECT_EQ(Diff(want, World::Now()), "") << positions;
  }
}

// ---- the Evil Wizard ---------------------------------------------------------------

namespace {

// The tables the Evil Wizard can find: what lies on his bedside table.
enum class Table {
  Untouched,        // his own wand out of play, nothing else
  Bare,             // his own wand carried off
  HarmlessPurple,   // his wand carried off, a recoloured Wand of Healing there
  PortingPurple,    // his wand carried off, the recoloured Wand of Porting there
};

// Only writes what its table needs and takes nothing back. Call it after qv::Main(), because a
// purple wand left from an earlier table would still lie there and change the count.
void Lay(Table t) {
  Objects[OBJ_WAND_OF_DEATH].Location = t == Table::Untouched ? 0 : LOCATION_CARRIED;
  if (t == Table::HarmlessPurple) {
    Objects[OBJ_WAND_OF_HEALING].Location = LOC_LIVING_QUARTERS;
    Objects[OBJ_WAND_OF_HEALING].Color = COLOR_PURPLE;
  }
  if (t == Table::PortingPurple) {
    Objects[OBJ_WAND_OF_PORTING].Location = LOC_LIVING_QUARTERS;
    Objects[OBJ_WAND_OF_PORTING].Color = COLOR_PURPLE;
  }
}

}  // namespace

TEST_F(UseObjectTest, EvilWizardWandDecidesByThePurpleWandsOnHisTable) {
  struct Case {
    const char* what;
    int16_t deathWandAt;
    int16_t deathWandColor;
    int16_t portingWandAt;
    int16_t portingWandColor;
    int16_t otherPurpleOnTable;  // a wand recoloured purple and laid on the table
    int16_t gemAt;
    int32_t bridge;
    int16_t code;
    int16_t deathWandAfter;
  };
  // As the rows show, 0 is his own purple wand alone, 1 is no purple wand or more than one, and 2
  // is a single harmless one. A lone purple Wand of Porting gives 4 when the gem lies at the
  // cracked bridge, 2 when it lies in the cave, the mine or the Strange Room, and 3 in the other
  // rows. The count comes first: two purple wands give 1 even with the gem at the cracked bridge.
  // His own wand is fetched only from location 0, not from the bag or another room.
  const Case cases[] = {
      {"his own wand, fetched from out of play",
       0, COLOR_PURPLE, LOC_MAGIC_SHOP, COLOR_YELLOW,
       0, LOC_STUFFY_ROOM, BRIDGE_WHOLE, 0, LOC_LIVING_QUARTERS},
      {"his own wand already there",
       LOC_LIVING_QUARTERS, COLOR_PURPLE, LOC_MAGIC_SHOP, COLOR_YELLOW,
       0, LOC_STUFFY_ROOM, BRIDGE_WHOLE, 0, LOC_LIVING_QUARTERS},
      {"a yellow Wand of Porting beside it does not count",
       LOC_LIVING_QUARTERS, COLOR_PURPLE, LOC_LIVING_QUARTERS, COLOR_YELLOW,
       0, LOC_STUFFY_ROOM, BRIDGE_CRACKED, 0, LOC_LIVING_QUARTERS},
      {"his own wand carried off",
       LOCATION_CARRIED, COLOR_PURPLE, LOC_MAGIC_SHOP, COLOR_YELLOW,
       0, LOC_STUFFY_ROOM, BRIDGE_WHOLE, 1, LOCATION_CARRIED},
      {"his own wand in the bag",
       LOCATION_IN_BAG, COLOR_PURPLE, LOC_MAGIC_SHOP, COLOR_YELLOW,
       0, LOC_STUFFY_ROOM, BRIDGE_WHOLE, 1, LOCATION_IN_BAG},
      {"his own wand elsewhere is not fetched",
       LOC_BLACK_ROOM, COLOR_PURPLE, LOC_LIVING_QUARTERS, COLOR_PURPLE,
       0, -1, BRIDGE_WHOLE, 3, LOC_BLACK_ROOM},
      {"two purple wands",
       LOC_LIVING_QUARTERS, COLOR_PURPLE, LOC_LIVING_QUARTERS, COLOR_PURPLE,
       0, LOC_CRYSTAL_BRIDGE, BRIDGE_CRACKED, 1, LOC_LIVING_QUARTERS},
      {"the Wand of Cleansing counts",
       LOC_LIVING_QUARTERS, COLOR_PURPLE, LOC_MAGIC_SHOP, COLOR_YELLOW,
       OBJ_WAND_OF_CLEANSING, LOC_STUFFY_ROOM, BRIDGE_WHOLE, 1, LOC_LIVING_QUARTERS},
      {"his own wand recoloured",
       LOC_LIVING_QUARTERS, COLOR_YELLOW, LOC_MAGIC_SHOP, COLOR_YELLOW,
       0, LOC_STUFFY_ROOM, BRIDGE_WHOLE, 1, LOC_LIVING_QUARTERS},
      {"a harmless purple wand",
       LOCATION_CARRIED, COLOR_PURPLE, LOC_MAGIC_SHOP, COLOR_YELLOW,
       OBJ_WAND_OF_HEALING, LOC_STUFFY_ROOM, BRIDGE_WHOLE, 2, LOCATION_CARRIED},
      {"his own wand recoloured beside a purple one",
       LOC_LIVING_QUARTERS, COLOR_BLUE, LOC_MAGIC_SHOP, COLOR_YELLOW,
       OBJ_WAND_OF_MOTION, LOC_STUFFY_ROOM, BRIDGE_WHOLE, 2, LOC_LIVING_QUARTERS},
      {"purple Wand of Porting carried",
       LOCATION_CARRIED, COLOR_PURPLE, LOCATION_CARRIED, COLOR_PURPLE,
       0, LOC_CRYSTAL_BRIDGE, BRIDGE_CRACKED, 1, LOCATION_CARRIED},
      {"porting to the carried gem",
       LOCATION_CARRIED, COLOR_PURPLE, LOC_LIVING_QUARTERS, COLOR_PURPLE,
       0, LOCATION_CARRIED, BRIDGE_CRACKED, 3, LOCATION_CARRIED},
      {"porting to the gem in the bag",
       LOCATION_CARRIED, COLOR_PURPLE, LOC_LIVING_QUARTERS, COLOR_PURPLE,
       0, LOCATION_IN_BAG, BRIDGE_CRACKED, 3, LOCATION_CARRIED},
      {"porting to the gem out of play",
       LOCATION_CARRIED, COLOR_PURPLE, LOC_LIVING_QUARTERS, COLOR_PURPLE,
       0, 0, BRIDGE_CRACKED, 3, LOCATION_CARRIED},
      {"porting to the cracked bridge",
       LOCATION_CARRIED, COLOR_PURPLE, LOC_LIVING_QUARTERS, COLOR_PURPLE,
       0, LOC_CRYSTAL_BRIDGE, BRIDGE_CRACKED, 4, LOCATION_CARRIED},
      {"porting to a sound bridge",
       LOCATION_CARRIED, COLOR_PURPLE, LOC_LIVING_QUARTERS, COLOR_PURPLE,
       0, LOC_CRYSTAL_BRIDGE, BRIDGE_SMALL_CRACKS, 3, LOCATION_CARRIED},
      {"porting to a bridge in another state",
       LOCATION_CARRIED, COLOR_PURPLE, LOC_LIVING_QUARTERS, COLOR_PURPLE,
       0, LOC_CRYSTAL_BRIDGE, 3, 3, LOCATION_CARRIED},
      {"the gem in the Goblin Cave",
       LOCATION_CARRIED, COLOR_PURPLE, LOC_LIVING_QUARTERS, COLOR_PURPLE,
       0, LOC_GOBLIN_CAVE, BRIDGE_CRACKED, 2, LOCATION_CARRIED},
      {"the gem in the mine",
       LOCATION_CARRIED, COLOR_PURPLE, LOC_LIVING_QUARTERS, COLOR_PURPLE,
       0, LOC_MINE_AREA_18, BRIDGE_CRACKED, 2, LOCATION_CARRIED},
      {"the gem in the Strange Room",
       LOCATION_CARRIED, COLOR_PURPLE, LOC_LIVING_QUARTERS, COLOR_PURPLE,
       0, LOC_STRANGE_ROOM, BRIDGE_CRACKED, 2, LOCATION_CARRIED},
      {"the gem at the campsite",
       LOCATION_CARRIED, COLOR_PURPLE, LOC_LIVING_QUARTERS, COLOR_PURPLE,
       0, LOC_CAMPSITE, BRIDGE_CRACKED, 3, LOCATION_CARRIED},
      {"the gem in the tower",
       LOCATION_CARRIED, COLOR_PURPLE, LOC_LIVING_QUARTERS, COLOR_PURPLE,
       0, LOC_ENTRY_CHAMBER, BRIDGE_CRACKED, 3, LOCATION_CARRIED},
      {"the gem on the bridge's near side",
       LOCATION_CARRIED, COLOR_PURPLE, LOC_LIVING_QUARTERS, COLOR_PURPLE,
       0, LOC_CHASM_NEAR, BRIDGE_CRACKED, 3, LOCATION_CARRIED},
  };
  for (const Case& c : cases) {
    // Run before the row's own values are written, so that a wand recoloured and laid down for an
    // earlier row does not stay on the table.
    qv::Main();
    Objects[OBJ_WAND_OF_DEATH].Location = c.deathWandAt;
    Objects[OBJ_WAND_OF_DEATH].Color = c.deathWandColor;
    Objects[OBJ_WAND_OF_PORTING].Location = c.portingWandAt;
    Objects[OBJ_WAND_OF_PORTING].Color = c.portingWandColor;
    if (c.otherPurpleOnTable != 0) {
      Objects[c.otherPurpleOnTable].Location = LOC_LIVING_QUARTERS;
      Objects[c.otherPurpleOnTable].Color = COLOR_PURPLE;
    }
    Objects[OBJ_PORTING_GEM].Location = c.gemAt;
    Objects[OBJ_CRYSTAL_BRIDGE].State = c.bridge;
    World want = World::Now();
    // Called directly and not through the Black Chest, so the code can be checked without the
    // messages and the death that follow from it. The one change it may make to the world is to
    // move the Wand of Death.
    EXPECT_EQ(EvilWizardWand(), c.code) << c.what;
    want.obj(OBJ_WAND_OF_DEATH).Location = c.deathWandAfter;
    EXPECT_EQ(Diff(want, World::Now()), "") << c.what;
  }
}

TEST_F(UseObjectTest, BlackChestWakesTheEvilWizardToKill) {
  struct Case {
    Table table;
    int16_t code;
    int16_t unprotected;
    int16_t warded;
  };
  // Each code has a message without and one with the ward, for example 479 and 480 for code 1.
  // Code 3 uses 483 for both.
  const Case cases[] = {
      {Table::Untouched, 0, 477, 478},
      {Table::Bare, 1, 479, 480},
      {Table::HarmlessPurple, 2, 481, 482},
      {Table::PortingPurple, 3, 483, 483},  // the gem stays in the Small Hole
  };
  struct Amulet {
    int16_t at;
    int32_t state;
    bool wards;
  };
  // The ward follows the same rule as with the Hag: the amulet has to be carried and at State 1.
  // The last row has State 1 but is not carried, and so does not count.
  const Amulet amulets[] = {
      {15, 0, false}, {LOCATION_CARRIED, 1, true}, {LOCATION_CARRIED, 0, false}, {88, 1, false},
  };
  for (const Case& c : cases) {
    for (const Amulet& a : amulets) {
      qv::Main();
      CurLoc = LOC_BLACK_ROOM;
      Objects[OBJ_BLACK_CHEST].State = CHEST_CLOSED;
      Lay(c.table);
      Objects[OBJ_AMULET_OF_PROTECTION].Location = a.at;
      Objects[OBJ_AMULET_OF_PROTECTION].State = a.state;
      World want = World::Now();
      Use(OBJ_BLACK_CHEST);
      EXPECT_EQ(MessageNum, a.wards ? c.warded : c.unprotected) << c.code << " " << a.at;
      // The wand code is kept as the wizard's State. The amulet changes the message only: the
      // player is moved to LOC_DEATH in all of these combinations, and the chest stays closed.
      want.obj(OBJ_EVIL_WIZARD).State = c.code;
      want.curLoc = LOC_DEATH;
      if (c.table == Table::Untouched) want.obj(OBJ_WAND_OF_DEATH).Location = LOC_LIVING_QUARTERS;
      EXPECT_EQ(Diff(want, World::Now()), "") << c.code << " " << a.at;
    }
  }
}

TEST_F(UseObjectTest, EvilWizardPortsToHisFallAndTheChestThenOpens) {
  // The outcome must be the same with and without the amulet, since the wizard falls before it can
  // matter.
  for (bool amulet : {false, true}) {
    qv::Main();
    CurLoc = LOC_BLACK_ROOM;
    Objects[OBJ_BLACK_CHEST].State = CHEST_CLOSED;
    Lay(Table::PortingPurple);
    // A gem at the bridge and a cracked bridge are the two conditions that make EvilWizardWand()
    // return 4 for this table. The values set after them are mostly nonzero, so that the resets
    // expected below are real changes.
    Objects[OBJ_PORTING_GEM].Location = LOC_CRYSTAL_BRIDGE;
    Objects[OBJ_CRYSTAL_BRIDGE].Location = LOC_CHASM_NEAR;
    Objects[OBJ_CRYSTAL_BRIDGE].State = BRIDGE_CRACKED;
    Objects[OBJ_CRYSTAL_PEDESTAL].State = 1;
    Objects[OBJ_MASSIVE_DOOR].State = DOOR_OPEN;
    LocState[LOC_DUNGEON_ENTRANCE] = 1;
    LocState[LOC_CHASM_NEAR] = 4;
    LocState[LOC_CHASM_FAR] = 3;
    if (amulet) {
      Objects[OBJ_AMULET_OF_PROTECTION].Location = LOCATION_CARRIED;
      Objects[OBJ_AMULET_OF_PROTECTION].State = SWITCHED_ON;
    }
    World want = World::Now();
    Use(OBJ_BLACK_CHEST);
    EXPECT_EQ(MessageNum, 484) << amulet;
    // The State ends at 5 and not at the 4 that the wand code gives. CurLoc is left out of the
    // expected changes because here the player survives.
    want.obj(OBJ_EVIL_WIZARD).State = 5;
    want.obj(OBJ_EVIL_WIZARD).Location = 0;
    want.locState[LOC_LIVING_QUARTERS] = 1;
    want.obj(OBJ_CRYSTAL_BRIDGE).Location = 0;
    want.obj(OBJ_CRYSTAL_BRIDGE).State = 0;
    want.obj(OBJ_CRYSTAL_PEDESTAL).State = 0;
    want.obj(OBJ_CENTRAL_DEPRESSION).State = 1;
    want.obj(OBJ_PORTING_GEM).Location = 0;
    want.obj(OBJ_WAND_OF_PORTING).Location = 0;
    want.locState[LOC_CHASM_NEAR] = 0;
    want.locState[LOC_CHASM_FAR] = 0;
    want.obj(OBJ_MASSIVE_DOOR).State = 0;
    want.locState[LOC_DUNGEON_ENTRANCE] = 0;
    EXPECT_EQ(Diff(want, World::Now()), "") << amulet;

    // The first use brings the wizard down but leaves the chest closed, so a second one is needed
    // to open it. The snapshot is taken again to keep the two sets of changes apart.
    want = World::Now();
    Use(OBJ_BLACK_CHEST);
    EXPECT_EQ(MessageNum, 491) << amulet;
    want.obj(OBJ_BLACK_CHEST).State = 2;
    // Carrying this object at quest 3 is what makes the War-Mage take everyone to the Throne Room.
    want.obj(OBJ_SHIMMERING_OBJECT).Location = LOCATION_CARRIED;
    EXPECT_EQ(Diff(want, World::Now()), "") << amulet;

    Use(OBJ_BLACK_CHEST);
    EXPECT_EQ(MessageNum, 470) << amulet;
  }
}
