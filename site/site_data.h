#pragma once
// What every page of the site shares: the golfers as rows once, their pages'
// names, and the frame around each page.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "league/course_rows.h"
#include "league/golfer_rows.h"
#include "site/html.h"
#include "site/league_site.h"

namespace site {

struct SiteData {
  explicit SiteData(const SiteInput& input);
  const SiteInput& input;
  const league::LeagueContents& league;
  std::string leagueName;                  // UTF-8; "Golf league" without a configuration
  league::CalendarDate asOf;
  std::vector<league::GolferRow> golfers;  // in Key Name order
  std::vector<int> rowOfRecord;            // record n's row in golfers at [n - 1]
  std::vector<std::string> pageOfRecord;   // record n's page at [n - 1]: "golfers/smith.html"
  std::vector<league::CourseTeeRow> courseTees;  // home, then every away course

  const league::GolferRow& RowOfRecord(int recordNumber) const;
  // "Smith, John", or "Smith, J." with short names.
  std::string NameOf(const league::GolferRecord& golfer) const;
  // A team as "01 Eagles" from its TeamNumber; the number alone for none.
  std::string TeamCalled(std::string_view teamNumber) const;
};

// A stored text as a page shows it: its padding gone, in UTF-8.
std::string Shown(std::string_view stored);

// The frame of a page: the head, the league's name and the links to every
// page. root is "" for a page at the top, "../" for one a folder down.
void BeginPage(Html& html, const SiteData& data, std::string_view title, std::string_view root);
void EndPage(Html& html);

}  // namespace site
