// The game folder's one owner. The game and the scenario runner open their
// base folder once, through here: the current folder, then its lock, then
// the sweep. From then on the base folder and its Data/ are held by
// descriptor and every step in them is taken relative to what is held, so
// the base folder renamed under a running game is followed, and one
// removed or replaced, or a Data/ removed, renamed or replaced, makes the
// game's writes fail; nothing ever lands in a folder of the same name that
// took its place.
//
// One folder holds one game at a time: the lock is the kernel's, on
// Data/game.lock, held for as long as the folder is open, and dropped when
// the process ends, however it ends. Every write into Data/ confirms, just
// before it commits, that the lock file there is still the one held.
//
// Every read and replace of a game file, and every way out of the game,
// first finishes the writes still under way elsewhere (the autosave's): the
// owner knows no writer, only the step it is given to finish them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "world/file_steps.h"

namespace qv {

// In Data/ below the base folder; never swept, never read.
inline constexpr const char* kLockFileName = "game.lock";

// Opens the current folder as the base folder for the rest of the run:
// makes Data/ when missing, takes the lock, sweeps the game's own stale
// temporaries from Data/ and Saves/, and sets AppPath. A folder held
// before is let go first. A folder in use by another game fails as InUse;
// a folder the game cannot write in, or whose path is too long for the
// game's files, is refused. On failure nothing has been written, swept or
// renamed, and no lock is held.
FileResult OpenGameFolder();
// Lets the folder go: its lock too.
void CloseGameFolder();
bool GameFolderOpen();

// Whether a folder's path leaves room for the game's files below it within
// the system's limit on a path; the reason says how long it is.
FileResult FolderPathFits(const std::filesystem::path& folder);

// Finishes the writes still under way before each step here and on every
// way out; nullptr when none can be.
void SetPendingWrites(void (*finish)());
// Finishes them now.
void FinishPendingWrites();

// Where the folder held is now, a rename followed; fails once it is gone,
// and while no folder is held.
FileResult GameFolderPath(std::filesystem::path& folder);
// Where the folder held is now, or, once it is gone, where it was (AppPath):
// for naming files in what the player is told, never for reaching them.
std::filesystem::path ShownFolder();
// Sets AppPath to where the folder held is now, once the waiting autosave
// is written: its reasons name the folder through AppPath. A folder that
// is gone leaves AppPath as it was.
FileResult FindGameFolder();
// Its Saves/, where the Save and Load dialogs open, made again (in the
// folder held) when it has gone; fails when it cannot be.
FileResult SavesFolder(std::filesystem::path& folder);
// Makes a folder below the base folder held (Saves, Images) when it is
// missing.
FileResult MakeBaseFolder(const char* name);

// Makes the folder held the current folder, only when it is not already:
// by descriptor, so never a folder that took its name. Without a folder
// held it does nothing.
void MakeAppPathCurrent();

// The files of Data/, by name. A write is refused, with nothing written,
// when the lock file at its place is not the one held: the folder has been
// removed, replaced or taken by another game.
FileResult WriteDataFile(const std::string& name, std::string_view bytes);
FileResult ReadDataFile(const std::string& name, long maxBytes, std::string_view what, std::string& bytes);
// Renames a file of Data/ to the first free name of stem.dat, stem.2.dat,
// ... stem.100.dat, never over a file that is there; keptAs names it.
FileResult SetDataFileAside(const std::string& name, const std::string& stem, std::filesystem::path& keptAs);
// The name of a file of Data/ in the reasons told to the player: in the
// folder held, where it is now.
std::filesystem::path DataFileShown(const std::string& name);

// A file of a folder below the base folder held (Images, Saves), by name:
// reached through the folder held, so a folder that took its name is never
// read or written.
FileResult ReadBaseFile(const char* folder, const std::string& name, long maxBytes, std::string_view what,
                        std::string& bytes);
FileResult ReplaceSavesFile(const std::string& name, std::string_view bytes);

// Any file by its full name, as the SAVE and LOAD menus use them. A save
// never replaces one of the game's own files in Data/, nor a file the
// player may not write.
FileResult ReplaceGameFile(const std::filesystem::path& fileName, std::string_view bytes);
FileResult ReadGameFileBytes(const std::filesystem::path& fileName, long maxBytes, std::string_view what,
                             std::string& bytes);

}  // namespace qv
