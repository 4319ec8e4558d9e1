#include "world/restore.h"

#include "world/autosave.h"
#include "world/screen.h"
#include "world/state.h"

namespace qv {

namespace {

// Copies the changing state: location, counters, situations and five fields
// of every object. Names, Index and Order stay where they are.
void CopyPoint(int16_t fromLoc, const CounterTable& fromCounters, const LocStateTable& fromStates,
               const ObjectTable& fromObjects, int16_t& toLoc, CounterTable& toCounters,
               LocStateTable& toStates, ObjectTable& toObjects) {
  toLoc = fromLoc;
  toCounters = fromCounters;
  toStates = fromStates;
  // Field by field, because the snapshots' Name stays empty and copying whole records back would
  // blank the names.
  for (size_t n = 0; n < toObjects.size(); ++n) {
    toObjects[n].Location = fromObjects[n].Location;
    toObjects[n].Portability = fromObjects[n].Portability;
    toObjects[n].State = fromObjects[n].State;
    toObjects[n].Value = fromObjects[n].Value;
    toObjects[n].Color = fromObjects[n].Color;
  }
}

}  // namespace

void SetSafePosition() {
  CopyPoint(CurLoc, Counters, LocState, Objects, SafeLoc, SafeCounters, SafeLocState, SafeObjects);
}

void SetLocationEntry() {
  CopyPoint(CurLoc, Counters, LocState, Objects, EntryLoc, EntryCounters, EntryLocState, EntryObjects);
}

void SetLastLocation() {
  CopyPoint(EntryLoc, EntryCounters, EntryLocState, EntryObjects, LastLoc, LastCounters, LastLocState,
            LastObjects);
}

void RestoreSafePosition() {
  CopyPoint(SafeLoc, SafeCounters, SafeLocState, SafeObjects, CurLoc, Counters, LocState, Objects);
  CopyPoint(CurLoc, Counters, LocState, Objects, LastLoc, LastCounters, LastLocState, LastObjects);
  SetLocationEntry();
  (void)AutoSave();  // a failure is told as any autosave's
  NotifyRefreshDisplay();
}

void RestoreLastLocation() {
  CopyPoint(LastLoc, LastCounters, LastLocState, LastObjects, CurLoc, Counters, LocState, Objects);
  SetLocationEntry();
  (void)AutoSave();  // a failure is told as any autosave's
  NotifyRefreshDisplay();
}

}  // namespace qv
