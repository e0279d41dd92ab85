/*
 * Turns tee letters and typed course texts into values, and reads and writes the home and current
 * away course files. Both files share one order of name, ratings, slopes and pars, kept by
 * ReadValues and ValueItems, which must change together. The away file puts the course number
 * ahead of these and is written at record widths, while the home file keeps its texts as they are.
 */
#include "league/course_ratings.h"

#include "console/files.h"
#include "console/numbers.h"
#include "league/away_course.h"
#include "league/record_bytes.h"

namespace league {

std::optional<Tee> TeeOf(std::string_view teeType) {
  if (teeType.empty()) return std::nullopt;
  // Only the first character counts, so "blue" and "B2" both give Blue; a leading blank gives no
  // tee.
  switch (teeType[0]) {
    case 'B': case 'b': return Tee::Blue;
    case 'W': case 'w': return Tee::White;
    case 'R': case 'r': return Tee::Red;
    default: return std::nullopt;
  }
}

const char* TeeWord(std::optional<Tee> tee) {
  if (!tee) return "";
  switch (*tee) {
    case Tee::Blue: return "BLUE";
    case Tee::White: return "WHITE";
    case Tee::Red: return "RED";
  }
  return "";
}

float CourseRatings::RatingOf(Tee tee) const {
  // The tee's enum value is the array index, so Tee must stay in the arrays' order: blue 0, white
  // 1, red 2.
  return float(console::TextToNumber(Rating[std::size_t(tee)]));
}

float CourseRatings::SlopeOf(Tee tee) const {
  return float(console::TextToNumber(Slope[std::size_t(tee)]));
}

int CourseRatings::ParOf(Tee tee) const {
  return console::RoundToWhole(console::TextToNumber(Par[std::size_t(tee)]));
}

namespace {

// The nine values after the name, in the files' order.
void ReadValues(console::SeqReader& in, CourseRatings& course) {
  // Reads all three ratings, then the slopes, then the pars; the name must already have been read.
  for (auto* group : {&course.Rating, &course.Slope, &course.Par})
    for (auto& value : *group) value = in.ReadText();
}

std::vector<console::Item> ValueItems(const CourseRatings& course, bool fullWidth) {
  std::vector<console::Item> items;
  auto add = [&](const std::string& text, int width) {
    // With fullWidth, a five-character rating is cut to 4 and a two-character one padded to 4.
    items.emplace_back(fullWidth ? Fit(text, width) : text);
  };
  add(course.Name, away_width::Name);
  for (const auto& value : course.Rating) add(value, away_width::Rating);
  for (const auto& value : course.Slope) add(value, away_width::Slope);
  for (const auto& value : course.Par) add(value, away_width::Par);
  return items;
}

}  // namespace

CourseRatings ReadHomeCourse(const console::Files& files) {
  console::SeqReader in = files.OpenInput(kHomeCourseFileName);
  CourseRatings home;
  home.Name = in.ReadText();
  ReadValues(in, home);
  return home;
}

void WriteHomeCourse(const console::Files& files, const CourseRatings& home) {
  console::SeqWriter out = files.OpenOutput(kHomeCourseFileName);
  out.WriteItems(ValueItems(home, false));
  out.Close();
}

CurrentAwayCourse ReadCurrentAwayCourse(const console::Files& files) {
  console::SeqReader in = files.OpenInput(kCurrentAwayCourseFileName);
  CurrentAwayCourse away;
  away.CourseNumber = in.ReadText();
  away.Ratings.Name = in.ReadText();
  ReadValues(in, away.Ratings);
  return away;
}

void WriteCurrentAwayCourse(const console::Files& files, const CurrentAwayCourse& away) {
  // The number goes in first because ValueItems starts at the name, matching the order
  // ReadCurrentAwayCourse reads.
  std::vector<console::Item> items{Fit(away.CourseNumber, away_width::CourseNumber)};
  for (auto& item : ValueItems(away.Ratings, true)) items.push_back(std::move(item));
  console::SeqWriter out = files.OpenOutput(kCurrentAwayCourseFileName);
  out.WriteItems(items);
  out.Close();
}

}  // namespace league
