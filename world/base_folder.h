// One folder holds one game at a time. The game and the scenario runner hold
// an exclusive lock on a file in Data/ of their base folder for as long as
// they run; the kernel drops it when the process ends, however it ends, so a
// crash or a kill never leaves the folder locked.
#pragma once

#include <filesystem>
#include <string>

namespace qv {

// In Data/ below the base folder; never swept, never read.
inline constexpr const char* kLockFileName = "game.lock";

enum class FolderLock { Held, InUse, Failed };

// Takes the lock of folder (absolute), creating Data/ and the lock file when
// missing, and keeps it for the life of the process; a lock this process
// held on another folder is let go. InUse and Failed say why in reason, in
// one line. A second open of the file conflicts even in this process.
FolderLock LockBaseFolder(const std::filesystem::path& folder, std::string& reason);

// True while this process holds the lock of folder.
bool HoldsBaseFolderLock(const std::filesystem::path& folder);

// The current folder, or false with the reason in one line when it is gone.
bool CurrentFolder(std::filesystem::path& folder, std::string& reason);

}  // namespace qv
