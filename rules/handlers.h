// The rule handlers, one per command. They take no parameters, read the
// selections and the world, and report only through MessageNum or
// CustomMessage; 0 means nothing happened and no turn passes.
#pragma once

namespace qv {

void DoLocationAction();  // ACTIONS
void TakeObject();        // TAKE
void ExamineObject();     // EXAMINE (object on site)
void UseObject();         // USE / TALK
void DropItem();          // DROP
void ExamineItem();       // EXAMINE (carried item)
void UseItem();           // USE / WEAR
void UseCombo();          // USE COMBO
void GiveItem();          // GIVE ITEM

}  // namespace qv
