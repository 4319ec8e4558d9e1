// The words the object lists put around a name: a colour word before wands
// and mushrooms, a suffix after counted, worn, active and shop objects.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

std::string ColorName(int16_t object);
std::string ColorPrefix(int16_t object);
std::string WandKind(int16_t object);
std::string ObjSuffix(int16_t object);

}  // namespace qv
