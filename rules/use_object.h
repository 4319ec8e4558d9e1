// The Evil Wizard, woken by the Black Chest, grabs the one purple wand on his
// bedside table in the Living Quarters. What that wand does to him decides
// the fight.
#pragma once

#include <cstdint>

namespace qv {

// 0: his own Wand of Death; 1: no single purple wand, so he sees the trick;
// 2: a purple wand that does nothing; 3: the recoloured Wand of Porting takes
// him to the Porting Gem and he comes straight back; 4: it takes him onto the
// cracked Crystal Bridge, and he falls. Puts his own Wand of Death on the
// table first if it is out of play; changes nothing else.
int16_t EvilWizardWand();

}  // namespace qv
