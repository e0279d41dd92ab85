#pragma once
// The league as a static website: every page a layout of the league's rows,
// the downloads the league's sheets, nothing read from the clock.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "league/handicap_history.h"
#include "league/league_contents.h"
#include "league/match_schedule.h"
#include "league/score_date.h"

namespace site {

struct SiteOptions {
  bool contacts = false;    // street, city and phone on the golfers' pages and in golfers.csv
  bool shortNames = false;  // "Smith, J." for "Smith, John"
  int flights = 0;          // 0: none, else 2 to 5 as the handicap order splits them
};

// One file of the site; its name relative to the site's folder, '/' between folders.
struct SiteFile {
  std::string name;
  std::string bytes;
};

struct SiteInput {
  const league::LeagueContents& league;
  std::optional<std::vector<league::ScheduleRow>> schedule;  // for the league's number of teams
  SiteOptions options;
  // The day the files were last written: a score's one-digit year is read
  // against it.
  league::CalendarDate dataDay;
  // The league's handicap history; none when the folder keeps none.
  const league::HandicapHistory* history = nullptr;
};

// Every file, pages first, in a fixed order, each given to the sink as it
// is laid out (the largest league's pages are not held at once).
void LeagueSite(const SiteInput& input, const std::function<void(SiteFile&&)>& sink);

// The date the pages say the data is as of: the newest score's, else the data day.
league::CalendarDate AsOfDate(const SiteInput& input);

}  // namespace site
