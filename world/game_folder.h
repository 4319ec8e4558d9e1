// The game folder's one owner. The game and the scenario runner open their
// base folder once, through here: the current folder, then its lock, then
// the sweep. From then on the base folder and its Data/ are held by
// descriptor and every step on Data/ is taken relative to them, so a
// folder renamed under a running game is followed, and one removed or
// replaced makes the game's writes fail; nothing ever lands in a folder of
// the same name that took its place.
//
// One folder holds one game at a time: the lock is the kernel's, on
// Data/game.lock, held for as long as the folder is open, and dropped when
// the process ends, however it ends. Every write into Data/ first confirms
// that the lock file there is still the one held.
//
// Every read and replace of a game file, and every way out of the game,
// goes through here and finds the waiting autosave written first.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "world/file_steps.h"

namespace qv {

// In Data/ below the base folder; never swept, never read.
inline constexpr const char* kLockFileName = "game.lock";

enum class FolderOpened { Held, InUse, Failed };

// Opens the current folder as the base folder for the rest of the run:
// makes Data/ when missing, takes the lock, sweeps the game's own stale
// temporaries from Data/ and Saves/, and sets AppPath. A folder held
// before is let go first. InUse and Failed say why in reason, in one line;
// then nothing has been written, swept or renamed.
FolderOpened OpenGameFolder(std::string& reason);
// Lets the folder go: its lock too.
void CloseGameFolder();
bool GameFolderOpen();

// Where the folder held is now, a rename followed; fails once it is gone,
// and while no folder is held. Nothing here ever falls back to a folder
// found by its path.
FileResult GameFolderPath(std::filesystem::path& folder);
// Sets AppPath to where the folder held is now, and DataPath below it, once
// the waiting autosave is written: its reasons name the folder through
// AppPath. A folder that is gone leaves AppPath as it was.
FileResult FindGameFolder();
// Its Saves/, where the Save and Load dialogs open; fails when it is gone.
FileResult SavesFolder(std::filesystem::path& folder);
// Makes Saves/ when it is missing.
FileResult MakeSavesFolder();

// Makes the folder held the current folder, only when it is not already:
// by descriptor, so never a folder that took its name. Without a folder
// held it does nothing.
void MakeAppPathCurrent();

// The files of Data/, by name. A write is refused, with nothing written,
// when the lock file at its place is not the one held: the folder has been
// removed, replaced or taken by another game.
FileResult WriteDataFile(const std::string& name, std::string_view bytes);
FileResult ReadDataFile(const std::string& name, long maxBytes, std::string_view what, std::string& bytes,
                        ReadFault* fault = nullptr);
// Whether Data/ holds anything by that name, a link or a folder included.
bool DataFileThere(const std::string& name);
// Renames a file of Data/ to the first free name stem.dat, stem.2.dat, ...
FileResult SetDataFileAside(const std::string& name, const std::string& stem, std::filesystem::path& keptAs);
// The name of a file of Data/ in the reasons told to the player: in the
// folder held, where it is now.
std::filesystem::path DataFileShown(const std::string& name);

// Any file by its full name, as the SAVE and LOAD menus use them.
FileResult ReplaceGameFile(const std::filesystem::path& fileName, std::string_view bytes);
FileResult ReadGameFileBytes(const std::filesystem::path& fileName, long maxBytes, std::string_view what,
                             std::string& bytes, ReadFault* fault = nullptr);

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
  // reported through AutoSaveFinished. Called on the writer's own thread,
  // it returns at once.
  virtual void Drain() = 0;
};
void SetAutoSaveWriter(AutoSaveWriter* writer);  // nullptr: write at once
// Hands the bytes for the file of Data/ to the writer; false when none is
// set, and the caller writes at once.
bool HandToWriter(const std::string& name, std::string_view bytes);
// Finishes the waiting autosave, if any, and tells how it ended. Every read
// and replace above calls it first; the screens call it on every way out.
void DrainAutoSave();

}  // namespace qv
