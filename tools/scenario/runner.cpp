/*
 * Plays one script against the game core without a window and reports each command, failed
 * expectation and early stop to the given stream. Text flows from Run through RunLines, which
 * splits it into tokens, to Line, which handles the runner's own commands and passes the rest to
 * Command as play-screen choices. Trouble takes one of two paths: a false return with an error
 * stops the script, while Fail only counts and prints, and the script goes on. The core answers
 * through two hooks, a screen layer and a colour source, both tied to the Runner, so they are in
 * place only while it lives.
 */
#include "tools/scenario/runner.h"

#include <deque>
#include <sstream>
#include <vector>

#include "play/display.h"
#include "play/game_menus.h"
#include "rules/turn.h"
#include "tools/scenario/interrupt.h"
#include "tools/scenario/script.h"
#include "world/file_steps.h"
#include "world/game_folder.h"
#include "world/random.h"
#include "world/restore.h"
#include "world/screen.h"
#include "world/state.h"

namespace qvs {

using namespace qv;
namespace fs = std::filesystem;

namespace {

// The play screen without a window: it answers the core's notifications with
// the display model.
class HeadlessScreen : public ScreenLayer {
 public:
  void RefreshDisplay() override { display.RefreshDisplay(); }
  void DisplayObjects() override { display.DisplayObjects(); }
  void OpenMineMap() override {}
  void ShowStartUp() override {}
  void FileWriteFailed(const std::string& reason) override { writeFailures.push_back(reason); }
  void BaseFolderLost(const std::string& reason) override { folderLost = reason; }

  PlayDisplay display;
  // NewGame empties this before Main and takes any text found afterwards as a failed start.
  std::string folderLost;
  std::vector<std::string> writeFailures;  // since the line began
};

// Serves one script. Dice, the last message and the counts carry over from line to line, and a
// second new in the same script does not reset them.
class Runner {
 public:
  explicit Runner(std::ostream& out) : out_(out) {}

  // Both hooks point into this object, the layer at screen_ and the colour source through its
  // captured this, so they must be gone before the members are.
  ~Runner() {
    SetScreenLayer(nullptr);
    SetColorSource(nullptr);
  }

  ScriptResult Run(const fs::path& script) {
    // A script's draws come from its dice alone, so its result never depends
    // on chance. The core needs some colour from a draw that finds none; the
    // line that drew it then fails.
    SetColorSource([this] {
      if (dice_.empty()) {
        drewDry_ = true;
        return int16_t{1};
      }
      const int16_t c = dice_.front();
      dice_.pop_front();
      return c;
    });
    ScriptResult result;
    std::string text;
    if (const FileResult read = ReadInput(script, "a script", text); !read) {
      result.refused = read.reason();
      return result;
    }
    // Returns false for a script that stopped early as well as for one without commands, but only
    // the latter fills refused. The counts are copied either way.
    result.completed = RunLines(text, result.refused);
    result.passed = passed_;
    result.failed = failed_;
    result.folderLost = folderLost_;
    return result;
  }

 private:
  bool RunLines(const std::string& text, std::string& refused) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool started = false;
    while (std::getline(in, line)) {
      // Held for one line and released on every way out of the loop body, so an interruption waits
      // for the current line at most, not for the whole script.
      const FolderStep step;
      // Blank lines count too, so that the reported number is the line's place in the file.
      ++number;
      lineNumber_ = number;
      std::vector<Token> tokens;
      std::string error;
      if (!Tokenize(line, tokens, error)) return Stop(number, error);
      if (tokens.empty()) continue;
      // The other commands rely on the screen layer and the loaded display, which new sets up.
      if (!started && tokens[0].text != "new") return Stop(number, "a script starts with new");
      started = true;
      screen_.writeFailures.clear();
      const bool ok = Line(number, line, tokens, error);
      // A game file the core failed to write is a failed check of the line.
      for (const std::string& reason : screen_.writeFailures) Fail("the game file written", reason);
      // Tested only after the write failures are reported, so these are printed and counted even
      // when the line stops the script.
      if (!ok) return Stop(number, error);
    }
    if (!started) refused = "holds no command";
    return started;
  }
  bool Stop(int number, const std::string& error) {
    out_ << "line " << number << ": " << error << '\n';
    return false;
  }

  // A base folder that is gone ends the whole run.
  bool NewGame() {
    // The layer must be set before Main runs, or a lost base folder would not be reported to this
    // screen.
    SetScreenLayer(&screen_);
    MakeAppPathCurrent();
    screen_.folderLost.clear();
    Main();
    if (!screen_.folderLost.empty()) {
      folderLost_ = screen_.folderLost;
      return false;
    }
    // The play screen opens on the fresh game.
    screen_.display.Load();
    return true;
  }

  // False means the script cannot go on. An expectation that is not met still returns true, as
  // Fail has already counted it.
  bool Line(int number, const std::string& line, const std::vector<Token>& t, std::string& error) {
    const std::string& cmd = t[0].text;
    const size_t args = t.size() - 1;
    auto arity = [&](size_t n) {
      if (args == n) return true;
      error = cmd + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
      return false;
    };
    if (cmd == "new") {
      if (!arity(0)) return false;
      if (NewGame()) return true;
      error = folderLost_;
      return false;
    }
    if (cmd == "dice") {
      std::deque<int16_t> colours;
      for (size_t i = 1; i < t.size(); ++i) {
        long c = 0;
        if (!ToNumber(t[i], c) || c < 1 || c > 6) {
          error = "a die shows a colour from 1 to 6, not " + t[i].text;
          return false;
        }
        colours.push_back(static_cast<int16_t>(c));
      }
      // Replaces what was left instead of adding to it: after "dice 1 2" and one draw, "dice 3 5"
      // leaves 3 and 5, and the 2 is dropped. A bare "dice" empties the queue.
      dice_ = std::move(colours);
      return true;
    }
    if (cmd == "expect") return Expect(t, error);
    if (cmd == "save" || cmd == "load") {
      if (!arity(1)) return false;
      // As the menus' dialogs do, the name is a file's in Saves/ and
      // leads nowhere else.
      const std::string& name = t[1].text;
      if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        error = cmd + " takes a file name in Saves/, not " + Quoted(name);
        return false;
      }
      // The line expects its file to be written or read; a refusal is
      // reported as a failed expectation and the run goes on, so the lines
      // after it can check that nothing changed.
      const FileResult done = cmd == "save" ? SaveGameInSaves(name) : LoadGameFromSaves(name);
      if (!done) Fail(name + (cmd == "save" ? " saved" : " loaded"), done.reason());
      // Both menu entries end by opening the play screen anew.
      screen_.display.Load();
      return true;
    }
    if (cmd == "continue") {
      if (!arity(0)) return false;
      ContinueGame();
      screen_.display.Load();
      return true;
    }
    if (cmd == "restore") {
      if (!arity(1)) return false;
      if (t[1].text == "safe") {
        RestoreSafePosition();
      } else if (t[1].text == "last") {
        RestoreLastLocation();
      } else {
        error = "restore safe or restore last";
        return false;
      }
      return true;
    }
    return Command(number, line, t, error);
  }

  bool OnSite(long o) const { return Listed(screen_.display.ObjectNumbers(), o); }
  bool Carried(long o) const { return Listed(screen_.display.ItemNumbers(), o); }
  // Compares as long, so a number too big for int16_t matches nothing; narrowed first, 65537 would
  // pass for object 1.
  static bool Listed(const std::vector<int16_t>& rows, long o) {
    for (int16_t n : rows)
      if (n == o) return true;
    return false;
  }

  // Accepts only an object that the display lists at this moment, so the lists must be current
  // when a command is read.
  bool Object(const Token& t, bool carried, int16_t& out, std::string& error) {
    long o = 0;
    if (!ToNumber(t, o)) {
      error = "an object number, not " + t.text;
      return false;
    }
    if (carried ? !Carried(o) : !OnSite(o)) {
      error = "object " + t.text + " is not listed among the " + (carried ? "items carried" : "objects on site");
      return false;
    }
    // The cast loses nothing, since o has just equalled an int16_t from a list.
    out = static_cast<int16_t>(o);
    return true;
  }

  bool Command(int number, const std::string& line, const std::vector<Token>& t, std::string& error) {
    const std::string& cmd = t[0].text;
    // The counts give the order of arguments as well, item before object: "combo 12 7" takes
    // carried item 12 and object 7 on site.
    struct Shape {
      const char* name;
      int16_t code;
      int items;  // 1: first argument is a carried item
      int objects;
    };
    static const Shape shapes[] = {
        {"heading", CMD_LOCATION, 0, 0},         {"act", CMD_ACTIONS, 0, 0},
        {"take", CMD_TAKE, 0, 1},                {"examine", CMD_EXAMINE_OBJECT, 0, 1},
        {"use", CMD_USE_OBJECT, 0, 1},           {"drop", CMD_DROP, 1, 0},
        {"inspect", CMD_EXAMINE_ITEM, 1, 0},     {"wear", CMD_USE_ITEM, 1, 0},
        {"combo", CMD_COMBO, 1, 1},              {"give", CMD_GIVE, 1, 1},
        {"objects-heading", CMD_OBJECTS_HEADER, 0, 0}, {"items-heading", CMD_ITEMS_HEADER, 0, 0},
    };
    const Shape* shape = nullptr;
    for (const Shape& s : shapes)
      if (cmd == s.name) shape = &s;
    if (!shape) {
      error = "unknown command " + cmd;
      return false;
    }
    // The act entry has 0 and 0 in the table, yet needs one argument, its row; the others take the
    // sum, such as 1 + 1 = 2 for give.
    const size_t want = shape->code == CMD_ACTIONS ? 1 : static_cast<size_t>(shape->items + shape->objects);
    if (t.size() - 1 != want) {
      error = cmd + " takes " + std::to_string(want) + " argument" + (want == 1 ? "" : "s");
      return false;
    }
    int16_t action = 0, object = 0, item = 0;
    if (shape->code == CMD_ACTIONS) {
      const auto& rows = screen_.display.ActionRows();
      long n = 0;
      // An unquoted number is a row and anything else is the row's text, so quotes let a script
      // name an action whose text is itself a number.
      if (!t[1].quoted && ToNumber(t[1], n)) {
        // Rows count from 1, and 0 is let through as no row: with three rows, 0 to 3 are accepted.
        if (n < 0 || n > static_cast<long>(rows.size())) {
          error = "the action list has no row " + t[1].text;
          return false;
        }
        action = static_cast<int16_t>(n);
      } else {
        // Stops at the first match, so of two rows with the same text the upper one is taken.
        // Index 0 becomes action 1, which keeps 0 free to mean not found.
        for (size_t r = 0; r < rows.size() && action == 0; ++r)
          if (rows[r] == t[1].text) action = static_cast<int16_t>(r + 1);
        if (action == 0) {
          error = "the action \"" + t[1].text + "\" is not listed";
          return false;
        }
      }
    }
    if (shape->items && !Object(t[1], true, item, error)) return false;
    // The object follows the item if there is one: t[1] for take, t[2] for combo.
    if (shape->objects && !Object(t[1 + shape->items], false, object, error)) return false;

    // Reset right before the call, so a dry draw made earlier, such as during new, is not charged
    // to this command.
    drewDry_ = false;
    RunCommand(shape->code, action, object, item);
    if (drewDry_) {
      error = "the turn draws a colour, and no dice are left";
      return false;
    }
    // Read before the clearing below; later "expect msg" lines compare with this copy.
    lastMessage_ = LastOutcome().MessageNum;
    // A command that redraws nothing leaves its outcome and choices to be
    // cleared here, as the play screen's redraw would.
    ClearMessages();
    ClearSelections();
    out_ << "line " << number << ": " << Trimmed(line) << " -> loc=" << CurLoc << " msg=" << lastMessage_ << '\n';
    return true;
  }

  static std::string Trimmed(const std::string& line) {
    // The end also drops a carriage return, for scripts with CRLF lines: "  take 5 \r" gives a = 2
    // and b = 7, thus the 6 characters "take 5".
    size_t a = line.find_first_not_of(" \t"), b = line.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : line.substr(a, b - a + 1);
  }

  void Check(bool ok, const std::string& what, const std::string& got) {
    if (ok) {
      ++passed_;
    } else {
      Fail(what, got);
    }
  }
  // Also called for refused saves and loads and for failed writes, so a line that is not an expect
  // can add to the failures.
  void Fail(const std::string& what, const std::string& got) {
    ++failed_;
    out_ << "line " << lineNumber_ << ": expected " << what << ", got " << got << '\n';
  }

  bool Expect(const std::vector<Token>& t, std::string& error) {
    if (t.size() < 3) {
      error = "expect what?";
      return false;
    }
    const std::string what = Join(t, 1);
    Slot slot;
    long want = 0;
    // A slot is tried first; only when the words name none are they read as one of the kinds
    // below.
    switch (FindSlot(t, 1, PlayState(), "expect ", slot, want, error)) {
      case SlotLine::kError: return false;
      case SlotLine::kFound:
        Check(slot.Get() == want, what, slot.label + " " + std::to_string(slot.Get()));
        return true;
      case SlotLine::kNone: break;
    }
    const std::string& kind = t[1].text;
    std::vector<long> n;
    for (size_t i = 2; i < t.size(); ++i) {
      long v = 0;
      if (kind == "story") {
        // The text is no number, so a 0 holds its place and need(1) can still count the arguments.
        n.push_back(0);
        continue;
      }
      if (!ToNumber(t[i], v)) {
        error = "a number, not " + t[i].text;
        return false;
      }
      n.push_back(v);
    }
    auto need = [&](size_t count) {
      if (n.size() == count) return true;
      error = TakesValues("expect " + kind, count);
      return false;
    };
    if (kind == "msg") {
      if (!need(1)) return false;
      Check(lastMessage_ == n[0], what, "msg " + std::to_string(lastMessage_));
    } else if (kind == "story") {
      if (!need(1)) return false;
      // Any part of the story will do, matched with case.
      const std::string& story = screen_.display.Story();
      Check(story.find(t[2].text) != std::string::npos, what, "story " + Quoted(story));
    } else if (kind == "carried" || kind == "notcarried") {
      if (!need(1)) return false;
      // Checked before the number is used as an index into Objects.
      if (n[0] < 0 || n[0] > MaxObj) {
        error = "no object " + std::to_string(n[0]);
        return false;
      }
      const int16_t location = Objects[n[0]].Location;
      // One comparison serves both kinds: for an object lying at a location, the left side is
      // false, which fails carried and passes notcarried.
      Check((location == LOCATION_CARRIED) == (kind == "carried"), what, "location " + std::to_string(location));
    } else if (kind == "listed" || kind == "unlisted") {
      if (!need(1)) return false;
      const bool listed = OnSite(n[0]) || Carried(n[0]);
      Check(listed == (kind == "listed"), what, listed ? "listed" : "unlisted");
    } else {
      error = "unknown expectation " + kind;
      return false;
    }
    return true;
  }

  static std::string Join(const std::vector<Token>& t, size_t from) {
    std::string s;
    for (size_t i = from; i < t.size(); ++i) {
      if (!s.empty()) s += ' ';
      s += t[i].quoted ? Quoted(t[i].text) : t[i].text;
    }
    return s;
  }

  std::ostream& out_;
  HeadlessScreen screen_;
  std::deque<int16_t> dice_;
  bool drewDry_ = false;  // during the current command
  int16_t lastMessage_ = 0;  // of this script's last command
  int lineNumber_ = 0;
  int passed_ = 0;
  int failed_ = 0;
  std::string folderLost_;  // why the base folder could not be had
};

}  // namespace

// The temporary Runner is destroyed before the caller gets to its next script, so each script
// begins with no dice and zero counts.
ScriptResult RunScript(const fs::path& script, std::ostream& out) { return Runner(out).Run(script); }

}  // namespace qvs
