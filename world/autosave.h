// The start file and the automatic save in Data/, and what the game knows of
// how its newest autosave went.
#pragma once

#include <string>
#include <string_view>

#include "world/file_steps.h"

namespace qv {

// Data/start.dat and Data/autosave.dat of the game folder. A failed write
// is also told to the screen layer. With an autosave writer set, AutoSave
// hands the bytes over and succeeds; how the write ended is told when it
// has ended (AutoSaveFinished).
FileResult SaveStartFile();
FileResult AutoSave();
// Continue: reads Data/autosave.dat and writes it again; on any failure the
// game in memory is kept. While the newest autosave has failed the file is
// older than the game in memory and is not read. A file that is there but
// cannot be read is renamed to a free name, Data/autosave.damaged*.dat when
// its content is no game file and Data/autosave.unreadable*.dat when it
// could not be opened or read or is no file, so no later write replaces it;
// the game in memory is then written as the autosave and the screen layer
// is told. When it cannot be renamed nothing is written.
FileResult LoadAutoSave();

// True while the newest autosave of this run has failed: the game in memory
// is then newer than Data/autosave.dat. Asked once the waiting autosave has
// ended, so the answer includes it.
bool AutoSaveFailed();
// Why the newest autosave failed, while AutoSaveFailed().
const std::string& AutoSaveFailure();
// True while leaving would lose moves: the newest autosave failed, and the
// player has not saved the game in play since. Asked once the waiting
// autosave has ended.
bool GameUnsaved();
// The player saved the game in play.
void NoteGameSaved();
// As at the start of a run: no autosave has failed.
void ForgetAutoSaveFailure();

// One autosave has ended, told on the screens' thread: noted for
// AutoSaveFailed and told to the screen layer.
void AutoSaveFinished(const FileResult& result);

// Where the autosave's bytes go. Without a writer the file is replaced at
// once on the calling thread, as the scenario runner and the tests want
// it; the screens set a writer thread so that a turn never waits for the
// disk.
class AutoSaveWriter {
 public:
  virtual ~AutoSaveWriter() = default;
  // Takes the newest bytes for the file of Data/ and returns at once. Bytes
  // of an older call that are still waiting are dropped, never written
  // after these.
  virtual void Submit(std::string name, std::string bytes) = 0;
  // Returns once nothing waits or is being written, every finished write
  // handed back to the writer's owner. Called on the writer's own thread,
  // it returns at once.
  virtual void Drain() = 0;
};
// nullptr: write at once. The game folder's owner then finishes the
// writer's work before each of its steps and on every way out.
void SetAutoSaveWriter(AutoSaveWriter* writer);
// Finishes the waiting autosave, if any, and tells how it ended.
void DrainAutoSave();

}  // namespace qv
