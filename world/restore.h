// The three restore points: the safe position, the entry to the previous
// location (last) and the entry to the current location.
#pragma once

namespace qv {

void SetSafePosition();
void SetLocationEntry();
void SetLastLocation();
void RestoreSafePosition();
void RestoreLastLocation();

}  // namespace qv
