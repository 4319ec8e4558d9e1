#include "world/autosave.h"

#include <cerrno>

#include "world/game_folder.h"
#include "world/gamefile.h"
#include "world/screen.h"

namespace qv {

namespace {

const std::string kAutoSave = "autosave.dat";
const std::string kStartFile = "start.dat";

AutoSaveWriter* g_writer = nullptr;
bool g_autoSaveFailed = false;
bool g_unsaved = false;
std::string g_autoSaveFailure;

// An autosave that is there but could not be read is renamed to the first
// free autosave.damaged*.dat (its content is no game file) or
// autosave.unreadable*.dat (it could not be opened or read, or is no file),
// so that its bytes are kept; then the game that goes on is written as the
// new autosave at once, and the screens are told.
void SetAside(const std::string& reason, bool damaged) {
  std::filesystem::path kept;
  const FileResult moved = SetDataFileAside(kAutoSave, damaged ? "autosave.damaged" : "autosave.unreadable", kept);
  if (!moved) {
    // Written over, its bytes would be lost: nothing is written now.
    NotifyAutoSaveUnreadable(reason, damaged, {}, moved.reason());
    return;
  }
  (void)AutoSave();  // a failure is told as any autosave's
  NotifyAutoSaveUnreadable(reason, damaged, kept, {});
}

// Hands the bytes for the file of Data/ to the writer; false when none is
// set, and the caller writes at once.
bool HandToWriter(const std::string& name, std::string_view bytes) {
  if (!g_writer) return false;
  g_writer->Submit(name, std::string(bytes));
  return true;
}

}  // namespace

void SetAutoSaveWriter(AutoSaveWriter* writer) {
  g_writer = writer;
  SetPendingWrites(writer ? DrainAutoSave : nullptr);
}

void DrainAutoSave() {
  if (g_writer) g_writer->Drain();
}

FileResult SaveStartFile() {
  FileResult written = WriteDataFile(kStartFile, GameFileBytes());
  MakeAppPathCurrent();
  if (written)
    NotifyGameFileWritten();
  else
    NotifyFileWriteFailed(written.reason());
  return written;
}

// Written relative to the folder held, so the current folder plays no part
// and is left as it is.
FileResult AutoSave() {
  if (HandToWriter(kAutoSave, GameFileBytes())) return {};
  FileResult written = WriteDataFile(kAutoSave, GameFileBytes());
  AutoSaveFinished(written);
  return written;
}

FileResult LoadAutoSave() {
  if (AutoSaveFailed()) return FileResult::Failed("the newest automatic save failed; the game in memory is newer");
  std::string text;
  FileResult read = ReadDataFile(kAutoSave, kMaxGameFileBytes, "a game file", text);
  if (!read) {
    // A missing file is no news; what could not be opened or read, or is
    // no file, is kept as unreadable.
    const bool missing = read.fault() == FileFault::CannotRead && read.error() == ENOENT;
    const bool unreadable = read.fault() == FileFault::CannotRead || read.fault() == FileFault::NotRegular;
    if (!missing && GameFolderOpen()) SetAside(read.reason(), !unreadable);
    return read;
  }
  if (read = ReadGameText(text, DataFileShown(kAutoSave)); !read) {
    SetAside(read.reason(), true);
    return read;
  }
  MakeAppPathCurrent();
  return AutoSave();
}

bool AutoSaveFailed() {
  DrainAutoSave();
  return g_autoSaveFailed;
}

const std::string& AutoSaveFailure() { return g_autoSaveFailure; }

bool GameUnsaved() {
  DrainAutoSave();
  return g_unsaved;
}

void NoteGameSaved() { g_unsaved = false; }

void ForgetAutoSaveFailure() {
  g_autoSaveFailed = false;
  g_unsaved = false;
  g_autoSaveFailure.clear();
}

void AutoSaveFinished(const FileResult& result) {
  g_autoSaveFailed = !result.ok();
  g_unsaved = !result.ok();
  if (result) {
    g_autoSaveFailure.clear();
    NotifyGameFileWritten();
    return;
  }
  g_autoSaveFailure = result.reason();
  NotifyFileWriteFailed(result.reason());
}

}  // namespace qv
