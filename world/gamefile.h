// The game file: 3412 lines, one decimal number each, CR LF after every line,
// four groups of 853 (current state, safe position, last location, entry).
//
// Failures are reported through the return value: false means nothing was
// changed (a refused read leaves the state and the restore points as they
// were; a failed write leaves the old file byte for byte and no temporary
// file). LastFileError() then holds the reason in one line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

inline constexpr int kGroupLines = 853;
inline constexpr int kGameFileLines = 4 * kGroupLines;

// Far more than a game file ever holds; anything larger is refused unread.
inline constexpr long kMaxGameFileBytes = 1L << 20;

bool WriteGameFile(const std::filesystem::path& fileName);
// The durable replace behind every game-file write: the bytes go to a
// temporary file beside fileName, which is flushed and renamed over it, and
// the folder is synced. Once renamed the file counts as written: a folder
// that cannot be synced does not fail it. A file replaced keeps its
// permission bits; a symbolic link is followed and its target written.
bool ReplaceFile(const std::filesystem::path& fileName, std::string_view bytes);
// Reads only a regular file of at most kMaxGameFileBytes, once the waiting
// autosave is written.
bool ReadGameFile(const std::filesystem::path& fileName);
const std::string& LastFileError();
// The whole content of a regular file of at most maxBytes, read without ever
// waiting on it: a FIFO, a device, a folder or a larger file is refused with
// the reason in LastFileError(), which calls it larger than what can be.
// The game file and the map's pictures are read through it.
bool ReadRegularFile(const std::filesystem::path& fileName, long maxBytes, std::string_view what,
                     std::string& bytes);

// Data/start.dat and Data/autosave.dat below AppPath. Both make AppPath the
// current folder again; a failed write is also told to the screen layer.
// With an autosave writer set, AutoSave hands the bytes over and returns
// true; how the write ended is told when it has ended (below).
bool SaveStartFile();
bool AutoSave();
// Continue: reads Data/autosave.dat and writes it again; on any failure the
// game in memory is kept. While the newest autosave has failed the file is
// older than the game in memory and is not read. A file that is there but
// cannot be read is renamed to a free name, Data/autosave.damaged*.dat when
// its content is no game file and Data/autosave.unreadable*.dat when it
// could not be opened or read or is no file, so no later write replaces it;
// the game in memory is then written as the autosave and the screen layer
// is told. When it cannot be renamed nothing is written.
bool LoadAutoSave();

// True while the newest autosave of this run has failed: the game in memory
// is then newer than Data/autosave.dat. Every finished autosave reports here;
// after DrainAutoSave that includes the one that was still being written.
void NoteAutoSaveResult(bool ok);
bool AutoSaveFailed();
// Why the newest autosave failed, while AutoSaveFailed(); kept apart from
// LastFileError, which the next file step replaces.
const std::string& AutoSaveFailure();

// Where AutoSave's bytes go. Without a writer the file is replaced at once
// on the calling thread, as the scenario runner and the tests want it; the
// screens set a writer thread so that a turn never waits for the disk.
class AutoSaveWriter {
 public:
  virtual ~AutoSaveWriter() = default;
  // Takes the newest bytes for file and returns at once. Bytes of an older
  // call that are still waiting are dropped, never written after these.
  virtual void Submit(std::filesystem::path file, std::string bytes) = 0;
  // Returns once nothing waits or is being written, every finished write
  // reported through AutoSaveFinished. On the screens' thread only.
  virtual void Drain() = 0;
};
void SetAutoSaveWriter(AutoSaveWriter* writer);  // nullptr: write at once
// Finishes the waiting autosave, if any. Everything that reads or replaces
// a game file calls it first, and so does leaving the program.
void DrainAutoSave();
// One autosave has ended, told on the screens' thread: noted for
// AutoSaveFailed and told to the screen layer; a failure is also kept as
// LastFileError and AutoSaveFailure.
void AutoSaveFinished(bool ok, const std::string& reason);

// Makes the base folder the current folder again, as every step that
// finishes with a file or leaves a screen does.
void MakeAppPathCurrent();

// The game file's text for the current state and the three points.
std::string GameFileText();

// Removes the temporary files that interrupted writes of this game left in
// Data/ and Saves/ below AppPath: regular files of the user running the
// game, named as the game names them, in folders that are no links. Only
// while this process holds the base folder's lock, and only safe before
// this run writes.
void SweepTemporaryFiles();

// The system calls behind the durable replace, the reads and the sweep, so
// tests can make one fail.
struct FileOps {
  long (*write)(int fd, const void* buf, unsigned long count);
  int (*fdatasync)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*syncFolder)(const char* folder);
  int (*openToRead)(const char* path);  // never waits
  long (*read)(int fd, void* buf, unsigned long count);
  unsigned (*user)();  // whose temporary files the sweep takes
};
FileOps& GameFileOps();       // the ones in use
const FileOps& SystemFileOps();  // the real ones

}  // namespace qv
