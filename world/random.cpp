#include "world/random.h"

#include <chrono>
#include <ctime>
#include <random>

namespace qv {

namespace {

std::function<int16_t()> g_source;

int16_t ClockColor() {
  // Seconds since local midnight, as the draw is reseeded at every call.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const auto seconds = static_cast<unsigned>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
  std::mt19937 gen(seconds);
  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  // Guard the rare rounding of a draw up to 1.0.
  const int r = static_cast<int>(6.0 * fraction(gen)) + 1;
  return static_cast<int16_t>(r > 6 ? 6 : r);
}

}  // namespace

int16_t RandomColor() { return g_source ? g_source() : ClockColor(); }

void SetColorSource(std::function<int16_t()> source) { g_source = std::move(source); }

}  // namespace qv
