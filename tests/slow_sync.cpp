// Preloaded into the game by way-out.sh: a flush of a temporary off the
// main thread, which is the autosave's writer, takes a second, and the file
// named by QV_SLOW_SYNC_MARK says "begin" when it starts and "end" once it
// is over, so that the test can end the game while a write is under way.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Mark(const char* mark, const char* what) {
  const int fd = ::open(mark, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  (void)!::write(fd, what, std::strlen(what));
  ::close(fd);
}

bool WritersTemporary(int fd) {
  if (::gettid() == ::getpid()) return false;
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  char name[PATH_MAX];
  const ssize_t length = ::readlink(link.c_str(), name, sizeof name - 1);
  if (length <= 0) return false;
  name[length] = '\0';
  return std::strstr(name, "/.qvtmp.") != nullptr;
}

}  // namespace

extern "C" int fdatasync(int fd) {
  using Call = int (*)(int);
  static const auto real = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, "fdatasync"));
  const char* mark = std::getenv("QV_SLOW_SYNC_MARK");
  if (!mark || !WritersTemporary(fd)) return real(fd);
  Mark(mark, "begin\n");
  ::sleep(1);
  const int result = real(fd);
  Mark(mark, "end\n");
  return result;
}
