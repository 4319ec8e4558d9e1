// The wands' arms of USE COMBO, the rest of its selection by the
// object-and-item key. They run only after the combo's own tests (the Chasm,
// the Evil Wizard, the no-magic zone) have let the pair through.
#pragma once

#include <cstdint>

namespace qv {

// Runs the wand rule that the key names and returns true, whether or not the
// rule had an outcome; returns false, with nothing done, for any other key.
bool WandCombo(int32_t key);

}  // namespace qv
