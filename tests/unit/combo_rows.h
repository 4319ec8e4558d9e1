// USE COMBO cases as table rows: where the player stands, the object and the
// item, the state that differs from a fresh game, and then the message and
// every change the rule makes. Whatever a row does not list as a change must
// come out exactly as it went in, so a rule that touches too much fails too.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "rules/handlers.h"
#include "tests/unit/fixture.h"
#include "world/state.h"

namespace combotest {

enum class Field { Location, Portability, State, Value, Color, LocState, Counter, CurLoc };

struct Set {
  Field field;
  int16_t n;
  int32_t v;
};

inline Set Loc(int16_t object, int32_t v) { return {Field::Location, object, v}; }
inline Set Port(int16_t object, int32_t v) { return {Field::Portability, object, v}; }
inline Set St(int16_t object, int32_t v) { return {Field::State, object, v}; }
inline Set Val(int16_t object, int32_t v) { return {Field::Value, object, v}; }
inline Set Col(int16_t object, int32_t v) { return {Field::Color, object, v}; }
inline Set LS(int16_t location, int32_t v) { return {Field::LocState, location, v}; }
inline Set Ctr(int16_t counter, int32_t v) { return {Field::Counter, counter, v}; }
inline Set MoveTo(int32_t location) { return {Field::CurLoc, 0, location}; }
inline Set Dies() { return MoveTo(qv::LOC_DEATH); }

struct Row {
  const char* name;  // letters, digits and underscores: it names the test
  int16_t at;
  int16_t object;
  int16_t item;
  std::vector<Set> given;
  int16_t message;
  std::vector<Set> changes;
};

inline std::ostream& operator<<(std::ostream& os, const Row& r) { return os << r.name; }

// The part of the state that a USE COMBO may change.
struct Snapshot {
  qv::ObjectTable objects;
  qv::LocStateTable locState;
  qv::CounterTable counters;
  int16_t curLoc;

  static Snapshot Take() { return {qv::Objects, qv::LocState, qv::Counters, qv::CurLoc}; }

  void Apply(const Set& s) {
    const auto v16 = static_cast<int16_t>(s.v);
    switch (s.field) {
      case Field::Location: objects[s.n].Location = v16; break;
      case Field::Portability: objects[s.n].Portability = v16; break;
      case Field::State: objects[s.n].State = s.v; break;
      case Field::Value: objects[s.n].Value = v16; break;
      case Field::Color: objects[s.n].Color = v16; break;
      case Field::LocState: locState[s.n] = v16; break;
      case Field::Counter: counters[s.n] = v16; break;
      case Field::CurLoc: curLoc = v16; break;
    }
  }

  // One line per difference, empty when the two agree.
  std::string Differences(const Snapshot& got) const {
    std::ostringstream out;
    for (int n = 0; n <= qv::kMaxObj; ++n) {
      const qv::ObjectRec& a = objects[n];
      const qv::ObjectRec& b = got.objects[n];
      auto field = [&](const char* name, int32_t want, int32_t have) {
        if (want != have) out << "object " << n << " " << name << ": want " << want << ", got " << have << "\n";
      };
      field("Location", a.Location, b.Location);
      field("Portability", a.Portability, b.Portability);
      field("State", a.State, b.State);
      field("Value", a.Value, b.Value);
      field("Color", a.Color, b.Color);
    }
    for (int l = 0; l <= qv::kMaxLoc; ++l) {
      if (locState[l] != got.locState[l]) {
        out << "LocState " << l << ": want " << locState[l] << ", got " << got.locState[l] << "\n";
      }
    }
    for (int c = 0; c <= qv::kMaxCounter; ++c) {
      if (counters[c] != got.counters[c]) {
        out << "counter " << c << ": want " << counters[c] << ", got " << got.counters[c] << "\n";
      }
    }
    if (curLoc != got.curLoc) out << "CurLoc: want " << curLoc << ", got " << got.curLoc << "\n";
    return out.str();
  }
};

class ComboRowTest : public qvtest::RulesTest, public ::testing::WithParamInterface<Row> {
 protected:
  static void RunRow(const Row& r) {
    qv::CurLoc = r.at;
    if (r.object != 0) qv::Objects[r.object].Location = r.at;
    if (r.item != 0) qv::Objects[r.item].Location = qv::LOCATION_CARRIED;
    Snapshot given = Snapshot::Take();
    for (const Set& s : r.given) given.Apply(s);
    qv::Objects = given.objects;
    qv::LocState = given.locState;
    qv::Counters = given.counters;
    qv::CurLoc = given.curLoc;

    qv::SelectedObject = r.object;
    qv::SelectedItem = r.item;
    qv::UseCombo();

    EXPECT_EQ(qv::MessageNum, r.message);
    EXPECT_TRUE(qv::CustomMessage.empty());
    Snapshot want = given;
    for (const Set& s : r.changes) want.Apply(s);
    EXPECT_EQ(want.Differences(Snapshot::Take()), "");
  }
};

inline std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

}  // namespace combotest
