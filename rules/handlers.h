// The rule handlers, one per command. They take no parameters, read the
// selections and the world, and report only through MessageNum or
// CustomMessage; 0 means nothing happened and no turn passes.
//
// Not in the game yet: ExamineObject, ExamineItem, UseItem, UseCombo and
// GiveItem report no outcome; UseObject knows only the mine's levers; and
// DoLocationAction has the scale game, the plate, the castle and the mine,
// but no arms yet for the dungeon, the wilds, the caves and the tower.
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
