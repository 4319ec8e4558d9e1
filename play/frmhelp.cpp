/*
 * Builds the help screen and leads back from it to the play screen. HelpText joins fixed
 * paragraphs into one string, which the constructor puts into the text box when the form is made;
 * nothing here changes it afterwards. The form keeps only a reference to the Screens that made the
 * request, so that object has to outlive it. A click on DONE ends in cmdDone_Click, which asks
 * Screens for the play screen and then for the closing of this one.
 */
#include "play/frmhelp.h"

#include "play/screens.h"
#include "world/game_folder.h"

namespace qv {

// Builds the text anew on each call, with CR LF line breaks; the constructor passes it through
// ShownText before showing it.
QString HelpText() {
  // Only a comma ends a paragraph: neighbouring literals without one are joined by the compiler. A
  // comma lost between two paragraphs would run them together without a blank line, and a comma
  // too many inside one would split it.
  const char* const paragraphs[] = {
      "Welcome to Quorvantis --- A completely new style of text-adventure gaming!",

      "You play this game with the mouse. The play screen is made up of four large white text boxes, a set "
      "of colored labels and the menu bar at the top. Everything you do in the game is a click of the left "
      "mouse button. The only typing is a name when you save or load a game, and the F1 key is a shortcut "
      "that redraws the screen.",

      "Whenever a box holds more than it can show at once, a scroll bar appears along its right-hand side so "
      "that you can scroll down to the rest, just as you can with this help text.",

      "The upper box on the left tells you where you are. First comes the description of your current "
      "location, which always stays the same, and after it the current situation there, which changes as "
      "events unfold and as you act.",

      "The lower box on the left lists the actions you can take right now, and among them the ways on to "
      "other places. These are told in plain words, never as points of the compass. Click an action to select "
      "it, then click the label ACTIONS just above the box. The result of your action then takes the place of "
      "the description in the upper box, with the current situation after it. Click the location label at the "
      "top of the upper box whenever you want to read the description again: it also brings every box up to "
      "date, so it does the work of the look command of other adventures.",

      "The right-hand side of the screen holds the things around you. Its upper box lists the objects and "
      "people at your location, its lower box the items you are carrying, and each box has three action "
      "labels above it. Click an object or item to select it, then click one of the labels; the result is "
      "shown in the upper left box, just like the result of an action.",

      "The labels above the objects at your location: TAKE picks the object up and puts it among the items you "
      "are carrying, but only the objects marked with a plus sign (+) can be taken. EXAMINE gives you a close "
      "look at the object. USE / TALK puts the object to use or, when it is a person, lets you talk to them.",

      "The labels above the items you are carrying: DROP sets the item down at your location, but only the "
      "items marked with a minus sign (-) can be dropped. EXAMINE gives you a close look at the item. "
      "USE / WEAR puts the item to use, or puts it on or takes it off.",

      "The two labels at the bottom right bring two things together. For them, select one object at your "
      "location and one item you are carrying. USE COMBO uses the item on the object. Two items you are "
      "carrying cannot be combined with each other: drop one of them first. GIVE ITEM offers the item to a "
      "person or an animal there. A click on either list heading, OBJECTS AT LOCATION or ITEMS YOU ARE "
      "CARRYING, does nothing but clear what you have selected.",

      "On the menu bar, QUIT ends the program. The game is saved automatically after every action, so you can "
      "carry on where you left off the next time you start it. Even so, save your game often, and above all "
      "before you quit: SAVE and LOAD on the menu bar work as they do in any other program.",

      "The RESTORE menu holds four entries. Refresh Screen redraws the whole screen. Start-Up Screen takes you "
      "back to the screen you saw when the program started. Restore to a Safe Position brings back a position "
      "from which the game can still be won. Restore to the Last Location takes you back to the moment you "
      "last entered the location before this one; it works much like an undo and is just the thing after a "
      "death, but the position it brings back is not always a safe one.",

      "Of the other entries, HELP opens this screen, ABOUT holds the credits and the legal disclaimer, and "
      "EXIT does exactly the same as QUIT.",

      "The title bar just below the menu bar shows the name of the game and the move number. The move number "
      "goes up only when you travel from one location to another; it is there only as a point of reference "
      "when you save a game or restore one, and plays no part in the game itself. A click on the title bar "
      "also redraws the whole screen.",
  };
  // One line break at the start leaves the first line empty, so the text does not begin right at
  // the box's upper edge.
  QString text = QStringLiteral("\r\n");
  bool first = true;
  for (const char* paragraph : paragraphs) {
    // The first break ends the paragraph before, the second leaves an empty line. The gap goes in
    // front of each paragraph except the first, so three paragraphs get two gaps and nothing
    // trails after the last.
    if (!first) text += QStringLiteral("\r\n\r\n");
    // Latin-1 takes each byte as one character, so the paragraphs have to keep to it: a letter
    // stored as two UTF-8 bytes would show as two wrong characters.
    text += QString::fromLatin1(paragraph);
    first = false;
  }
  return text;
}

frmHelp::frmHelp(Screens& screens) : screens_(screens) {
  setObjectName("frmHelp");
  // The places below are worked out for this fixed size: 11 + 770 = 781 leaves 11 pixels at the
  // right, as at the left. The text box ends at 10 + 506 = 516, six pixels above the button at
  // 522.
  setFixedSize(792, 589);
  setFont(GameFont(9.75, false));
  SetBackground(this, QPalette::Window, QColor(0xC0, 0xC0, 0xC0));

  // The box and the button have the form as parent, so Qt deletes them with it and the plain
  // pointers need no delete.
  RichTextBox1 = new WrapTextBox(this, 733);
  SetUpTextBox(RichTextBox1, "RichTextBox1", {11, 10, 770, 506}, GameFont(9.75, false));

  cmdDone = new QPushButton(QStringLiteral("DONE"), this);
  Place(cmdDone, "cmdDone", {11, 522, 770, 51}, GameFont(13.5, true));

  // The box was created first and would come first in the tab order; this puts it after the
  // button.
  setTabOrder(cmdDone, RichTextBox1);
  cmdDone->setFocus();

  RichTextBox1->setPlainText(ShownText(HelpText()));

  connect(cmdDone, &QPushButton::clicked, this, &frmHelp::cmdDone_Click);
}

// The play screen is asked for before this one is closed. Closing comes last, so nothing here
// touches the form after it.
void frmHelp::cmdDone_Click() {
  MakeAppPathCurrent();
  screens_.ShowPlay();
  screens_.CloseHelp();
}

}  // namespace qv
