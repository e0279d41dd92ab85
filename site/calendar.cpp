/*
 * Does the date arithmetic and the text writing for the match calendar. Dates are moved by turning
 * them into a day count from 1970 and back, and TypedDate uses the same round trip to test that a
 * day exists. CalendarFile builds the file in memory: texts are escaped by CalendarText before
 * AppendFolded folds the finished line, so the folding counts the octets really written.
 */
#include "site/calendar.h"

#include <cstdio>

#include "console/text.h"

namespace site {

namespace {

// Days since 1970-01-01 and back (the proleptic Gregorian calendar).
long DaysFromCivil(league::CalendarDate date) {
  // The year is taken to begin in March, which puts the leap day at its end; January and February
  // belong to the year before.
  const int y = date.year - (date.month <= 2);
  // Shifting negative years by 399 makes the division round down, so yoe stays within 0 to 399.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = unsigned((153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1);
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 2024-03-01 era is 5, yoe 24, doy 0 and doe 8766, giving 730485 + 8766 - 719468 = 19783.
  return era * 146097 + long(doe) - 719468;
}

league::CalendarDate CivilFromDays(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  // Takes the leap days out of doe before dividing by 365, the reverse of the sum in
  // DaysFromCivil.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const int day = int(doy - (153 * mp + 2) / 5 + 1);
  // mp counts months from March as 0, so 10 and 11 are January and February, which also need the
  // year raised by one.
  const int month = int(mp < 10 ? mp + 3 : mp - 9);
  return {int(yoe) + int(era) * 400 + (month <= 2), month, day};
}

std::string Compact(league::CalendarDate date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
  return text;
}

// One content line folded so that no line holds more than 75 octets, never
// inside a UTF-8 character; a continuation starts with a blank.
void AppendFolded(std::string_view line, std::string& out) {
  std::size_t width = 75;
  while (line.size() > width) {
    std::size_t cut = width;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    // The blank that starts a continuation counts toward the 75 octets, leaving 74 for text.
    width = 74;
  }
  out.append(line);
  out += "\r\n";
}

}  // namespace

std::optional<league::CalendarDate> TypedDate(std::string_view typed) {
  const std::string text = console::Trim(typed);
  int month = 0, day = 0, year = 0, used = 0;
  char first = 0, second = 0;
  // %n is not counted in sscanf's result, hence 5 for six arguments; comparing used with the
  // length refuses anything typed after the year.
  if (std::sscanf(text.c_str(), "%2d%c%2d%c%4d%n", &month, &first, &day, &second, &year, &used) != 5 ||
      std::size_t(used) != text.size() || first != second || (first != '/' && first != '-' && first != '.'))
    return std::nullopt;
  // The digits are counted in the text because the number cannot tell 24 from 0024: the first
  // becomes 2024, the second stays year 24.
  const std::size_t yearDigits = text.size() - text.find_last_of(first) - 1;
  if (yearDigits == 2) year += 2000;
  else if (yearDigits != 4) return std::nullopt;
  const league::CalendarDate date{year, month, day};
  // A day past the month's end comes back as another date: 2/30/2023 returns as 3/2/2023 and is
  // refused.
  if (month < 1 || month > 12 || day < 1 || CivilFromDays(DaysFromCivil(date)) != date) return std::nullopt;
  return date;
}

league::CalendarDate DaysLater(league::CalendarDate date, int days) { return CivilFromDays(DaysFromCivil(date) + days); }

bool SaysWeekly(std::string_view description) {
  std::string lower(description);
  for (char& c : lower) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower.find("weekly") != std::string::npos;
}

std::string CalendarText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // A carriage return is dropped, so a CRLF in the text becomes a single escaped line end.
    if (c == '\\' || c == ';' || c == ',') out += '\\', out += c;
    else if (c == '\n') out += "\\n";
    else if (c != '\r') out += c;
  }
  return out;
}

std::string CalendarFile(std::string_view name, league::CalendarDate stamp, const std::vector<CalendarEvent>& events) {
  std::string out;
  const auto line = [&out](std::string_view text) { AppendFolded(text, out); };
  line("BEGIN:VCALENDAR");
  line("VERSION:2.0");
  line("PRODID:-//Caddora//League site//EN");
  line("CALSCALE:GREGORIAN");
  line("X-WR-CALNAME:" + CalendarText(name));
  for (const CalendarEvent& event : events) {
    line("BEGIN:VEVENT");
    line("UID:" + CalendarText(event.uid));
    line("DTSTAMP:" + Compact(stamp) + "T000000Z");
    line("DTSTART;VALUE=DATE:" + Compact(event.day));
    // DTEND is exclusive, so an event of one day ends on the next.
    line("DTEND;VALUE=DATE:" + Compact(DaysLater(event.day, 1)));
    line("SUMMARY:" + CalendarText(event.summary));
    line("DESCRIPTION:" + CalendarText(event.description));
    line("END:VEVENT");
  }
  line("END:VCALENDAR");
  return out;
}

}  // namespace site
