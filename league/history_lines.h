#pragma once
// A long history file's lines dealt to their golfers on a few threads, each
// golfer's events read only when asked for: a pass over every golfer that
// needs each one's events once, as a change of the league's method does,
// need not hold every golfer's events at once.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "league/handicap_history.h"

namespace league {

class HistoryLines {
 public:
  // A history file's bytes, which must outlive what this gives; a torn last
  // line is left out, as the history reads it.
  static HistoryLines Of(std::string_view fileBytes);
  // The lines of a text of whole lines, the header first; nothing when they
  // cannot be told apart without reading from the start (a quote may carry
  // a field over a line end), or the text is read sooner on one thread.
  static std::optional<HistoryLines> Deal(std::string_view wholeLines);

  // A golfer's events as the history reads them (HandicapHistory::Of), into
  // `into`, emptied first, its room kept. Safe on several threads at once.
  void Read(std::string_view keyName, GolferHistory& into) const;
  // How many golfers a table of keys (HistoryTableOf) has, and each of them
  // with its events; for a dealt file only.
  std::size_t Golfers(std::size_t table) const { return tables_[table].keys.size(); }
  void ReadTable(std::size_t table, const std::function<void(std::string_view key, GolferHistory golfer)>& each) const;

 private:
  HistoryLines() = default;
  void ReadLines(std::span<const std::string_view> lines, GolferHistory& into) const;

  char separator_ = ',';
  // A table's lines, line ends included, key after key, each key's in the
  // file's order; each key with where its lines start and how many.
  struct Table {
    using Place = std::pair<std::uint32_t, std::uint32_t>;
    std::unordered_map<std::string_view, Place, HistoryKeyHash, std::equal_to<>> keys;
    std::vector<std::string_view> lines;
    std::span<const std::string_view> LinesOf(Place place) const {
      return std::span(lines).subspan(place.first, place.second);
    }
  };
  std::array<Table, kHistoryTables> tables_;
  // A file that cannot be dealt is read whole.
  std::optional<HandicapHistory> whole_;
};

}  // namespace league
