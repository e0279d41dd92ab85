#pragma once
// The stamp of a backup the companion command takes: now, on this computer.
#include <chrono>
#include <ctime>
#include <string>

#include "league/backups.h"

namespace caddora {

inline std::string BackupStampNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char today[16], clock[16];
  std::strftime(today, sizeof today, "%m-%d-%Y", &local);
  std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
  return league::BackupStamp(today, clock);
}

}  // namespace caddora
