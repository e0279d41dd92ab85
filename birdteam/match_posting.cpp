// Posting the matches: each team's figures advanced to the next match,
// corrected in a form and saved.
#include <algorithm>

#include "birdteam/birdteam.h"
#include "birdteam/texts.h"
#include "console/failure.h"
#include "console/keys.h"
#include "kit/browse.h"
#include "console/numbers.h"
#include "console/text.h"
#include "league/league_config.h"
#include "league/match_figures.h"
#include "league/record_bytes.h"

namespace birdteam {

using console::kEndLine;
using console::kStayOnLine;
using league::TeamRecord;
using league::TrimRight;

namespace {

constexpr int kFieldColumn = 28;

using league::MatchFiguresRow;

struct FigureField {
  std::string TeamRecord::*field;    // edited
  std::string MatchFiguresRow::*shown;
  int row;
  int editing;  // characters the form accepts
  const char* label;
};

// The form's seven fields, rows 13 to 19.
const FigureField kFormFields[] = {
    {&TeamRecord::ThisMatchNumber, &MatchFiguresRow::ThisMatchNumber, 13, 3, "   Number of this Match: "},
    {&TeamRecord::ThisOpponent, &MatchFiguresRow::ThisOpponent, 14, 3, "          This Opponent: "},
    {&TeamRecord::PointsWon, &MatchFiguresRow::PointsWon, 15, 3, "   Number of Points Won: "},
    {&TeamRecord::NewPointTotal, &MatchFiguresRow::NewPointTotal, 16, 3, "        New Point Total: "},
    {&TeamRecord::NextMatchNumber, &MatchFiguresRow::NextMatchNumber, 17, 3, "      Next Match Number: "},
    {&TeamRecord::NextMatchDate, &MatchFiguresRow::NextMatchDate, 18, 8, "     Date of Next Match: "},
    {&TeamRecord::NextOpponent, &MatchFiguresRow::NextOpponent, 19, 3, "          Next Opponent: "},
};
constexpr int kFirstFigure = 0, kLastFigure = 6, kEndOfForm = -1;
constexpr int kThisOpponent = 1, kPointsWon = 2, kNewPointTotal = 3, kNextOpponent = 6;

// The figures of the last match, rows 7 to 9: shown, not edited.
const FigureField kLastMatchFields[] = {
    {&TeamRecord::LastMatchNumber, &MatchFiguresRow::LastMatchNumber, 7, 0, "    Number of last match: "},
    {&TeamRecord::PreviousOpponent, &MatchFiguresRow::PreviousOpponent, 8, 0, "Previous Opponent Number: "},
    {&TeamRecord::PreviousPoints, &MatchFiguresRow::PreviousPoints, 9, 0, "     Previous Points Won: "},
};

void ShowFigure(console::Console& con, const MatchFiguresRow& figures, const FigureField& figure) {
  con.MoveCursor(figure.row, 3);
  con.PutText(figure.label, kStayOnLine);
  con.PutText(figures.*figure.shown, kEndLine);
}

// Where the form goes from a field on its ExitKey.
int NextFigure(int field, kit::ExitKey exitKey) {
  switch (exitKey) {
    case kit::ExitKey::Up:
      return field == kFirstFigure ? kFirstFigure : field - 1;
    case kit::ExitKey::PgUp:
      return field == kLastFigure ? kEndOfForm : kFirstFigure;
    case kit::ExitKey::PgDn:
      return kLastFigure;
    default:  // Enter, Esc, Down
      return field == kLastFigure ? kEndOfForm : field + 1;
  }
}

// A field blank in the buffer takes its last-entered value; the value it
// ends with is the new last-entered one.
void UseLastEntered(Birdteam& program, std::string TeamRecord::*field) {
  std::string& value = program.teams.record.*field;
  std::string& last = program.lastEntered.*field;
  if (TrimRight(value).empty()) value = last;
  last = TrimRight(value);
}

// The same team, typed as "5" or "05" (or, not a number, in either case).
bool SameTeam(const std::string& a, const std::string& b) {
  const std::string x = console::Trim(a), y = console::Trim(b);
  if (x.empty() || y.empty()) return false;
  if (console::IsNumberText(x) && console::IsNumberText(y))
    return console::TextToNumber(x) == console::TextToNumber(y);
  return console::UpperText(x) == console::UpperText(y);
}

// Why the figure typed into a field of the form cannot stand, or empty.
std::string Refusal(const TeamRecord& team, int field, const std::string& text, int pointsPerMatch) {
  if ((field == kThisOpponent || field == kNextOpponent) && SameTeam(text, team.TeamNumber))
    return "A team cannot be its own opponent";
  if (field == kPointsWon && pointsPerMatch > 0 && console::TextToNumber(text) > pointsPerMatch)
    return "No more than " + std::to_string(pointsPerMatch) + " points are won in a match";
  return "";
}

// The first field of the form whose figure cannot stand, or kEndOfForm.
int FirstRefusedFigure(const TeamRecord& team, int pointsPerMatch) {
  for (int field = kFirstFigure; field <= kLastFigure; ++field)
    if (!Refusal(team, field, team.*kFormFields[field].field, pointsPerMatch).empty()) return field;
  return kEndOfForm;
}

// The league's points per match; 0 (no limit) before the league is set up,
// or when its configuration cannot be read: posting does not depend on it.
int PointsPerMatch(const console::Files& files) {
  if (!files.Exists(league::kLeagueConfigFileName)) return 0;
  try {
    return league::ReadLeagueConfig(files).PointsPerMatch;
  } catch (const console::Failure&) {
    return 0;
  }
}

}  // namespace

void ShowMatchFigures(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  const TeamRecord& team = program.teams.record;
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.SetColorScheme();
  kit.ShowTitle(" D I S P L A Y  /  E D I T  R E C O R D S  ");
  kit.CenterText(4, "These figures are the accumulated total through match number indicated.");
  const MatchFiguresRow figures = league::MatchFiguresOf(team);
  auto line = [&](int row, const char* label, const std::string& value) {
    con.MoveCursor(row, 3);
    con.PutText(label, kStayOnLine);
    con.PutText(value, kEndLine);
  };
  line(5, "       T E A M   N A M E: ", figures.TeamName);
  line(6, "             Team Number: ", figures.TeamNumber);
  for (const FigureField& figure : kLastMatchFields) ShowFigure(con, figures, figure);
  kit.CenterText(11, "Select <E>DIT to change figures below to post most recent matches. ");
  for (const FigureField& figure : kFormFields) ShowFigure(con, figures, figure);
}

void EditMatchFigures(Birdteam& program) {
  kit::Kit& kit = program.kit;
  TeamRecord& team = program.teams.record;
  kit.SetColorScheme();
  // Taken from the team before when blank: shown, since they are saved too.
  for (const FigureField& figure : kLastMatchFields) {
    UseLastEntered(program, figure.field);
    ShowFigure(kit.con, league::MatchFiguresOf(team), figure);
  }
  const int pointsPerMatch = PointsPerMatch(kit.con.files());
  for (int first = kFirstFigure;;) {
    for (int field = first; field != kEndOfForm;) {
      const FigureField& figure = kFormFields[field];
      UseLastEntered(program, figure.field);
      const std::string before = TrimRight(team.*figure.field);
      std::string text = before;
      kit.con.MoveCursor(figure.row, kFieldColumn);
      // A total grown past the form's width is offered whole, never cut.
      kit::ExitKey exitKey = kit.EditField(text, std::max(figure.editing, int(text.size())));
      if (const std::string refused = Refusal(team, field, text, pointsPerMatch); !refused.empty()) {
        kit.PressAnyKey(refused);
        continue;  // the same field again
      }
      team.*figure.field = text;
      program.lastEntered.*figure.field = text;
      if (field == kPointsWon && text != before) {
        // The total follows the points as typed, until it is typed itself.
        league::TotalThroughPointsWon(team);
        ShowFigure(kit.con, league::MatchFiguresOf(team), kFormFields[kNewPointTotal]);
      }
      field = NextFigure(field, exitKey);
    }
    // A figure offered and passed over is held to the same rules.
    first = FirstRefusedFigure(team, pointsPerMatch);
    if (first != kEndOfForm) {
      kit.PressAnyKey(Refusal(team, first, team.*kFormFields[first].field, pointsPerMatch));
      continue;
    }
    first = kFirstFigure;
    const kit::Kit::SaveChoice choice = kit.AskSaveQuitOrEditOn();
    if (choice == kit::Kit::SaveChoice::Quit) return;
    if (choice == kit::Kit::SaveChoice::Save) {
      program.teams.WriteEntry(program.teams.FoundEntry);
      return;
    }
  }
}

void PostMatches(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  league::TeamFile& teams = program.teams;
  kit.SetColorScheme();
  kit.ClearWorkArea();
  kit.ShowTitle("V I E W  A N D  P O S T  R E C O R D S");
  teams.CurrentEntry = 1;
  const kit::Browse browse{
      .position = teams.CurrentEntry,
      .count = [&] { return teams.Count; },
      .show =
          [&] {
            teams.ReadEntry(teams.CurrentEntry);
            // Shown, and edited, as the figures of the match to post.
            league::AdvanceMatchFigures(teams.record);
            ShowMatchFigures(program);
            con.MoveCursor(4, 2);
            con.PutText(std::string(77, ' '), kEndLine);
            ShowRecordNumber(program);
            kit.CenterText(21, " <E>dit,  <P>rint displayed record,  Print <S>tandings. ");
            kit.CenterText(22, texts::PageKeys);
            kit.CenterText(23, texts::EscToTheMainMenu);
          },
      .keys =
          {
              {"P",
               [&] {
                 PrintOneTeam(program);
                 return kit::BrowseNext::Stay;
               }},
              {"S",
               [&] {
                 PrintStandings(program);
                 return kit::BrowseNext::Stay;
               }},
              // The next team comes up once one is posted.
              {"E",
               [&] {
                 EditMatchFigures(program);
                 ++teams.CurrentEntry;
                 return kit::BrowseNext::Stay;
               }},
          },
      .otherKey =
          [&](const std::string&) {
            kit.PressAnyKey("Press <E>, <P>, <PgUp>, <PgDn>, or <Esc>");
            return kit::BrowseNext::Stay;
          },
      // The match screen draws the whole work area itself.
      .clearOnPage = false,
      .leaveWhenEmpty = false,
  };
  kit::RunBrowse(kit, browse);
}

}  // namespace birdteam
