#include "tools/scenario/runner.h"

#include <fstream>

namespace qvs {

bool RunScript(const std::filesystem::path& script, const std::filesystem::path&, std::ostream& out, int&,
               int&) {
  std::ifstream in(script);
  if (!in) {
    out << script.string() << ": cannot open\n";
    return false;
  }
  out << script.string() << ": the runner reads no commands yet\n";
  return false;
}

}  // namespace qvs
