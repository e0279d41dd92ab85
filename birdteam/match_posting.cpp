// Posting the matches: each team's figures advanced to the next match,
// corrected in a form and saved.
#include "birdteam/birdteam.h"
#include "birdteam/match_figures.h"
#include "birdteam/texts.h"
#include "console/keys.h"
#include "kit/browse.h"
#include "console/numbers.h"
#include "console/text.h"
#include "league/record_bytes.h"

namespace birdteam {

using console::kEndLine;
using console::kStayOnLine;
using league::TeamRecord;
using league::TrimRight;

namespace {

constexpr int kFieldColumn = 28;

// A computed figure: its digits, no leading blank, cut to its field.
std::string FigureText(double value, int width) {
  return console::TrimLeft(console::NumberToText(value)).substr(0, std::size_t(width));
}

double FigureValue(const std::string& text) { return console::TextToNumber(text); }

struct FigureField {
  std::string TeamRecord::*field;
  int row;
  int width;    // in the record
  int editing;  // characters the form accepts
  const char* label;
};

namespace w = league::team_width;

// The form's seven fields, rows 13 to 19.
const FigureField kFormFields[] = {
    {&TeamRecord::ThisMatchNumber, 13, w::MatchNumber, 3, "   Number of this Match: "},
    {&TeamRecord::ThisOpponent, 14, w::Opponent, 3, "          This Opponent: "},
    {&TeamRecord::PointsWon, 15, w::Points, 3, "   Number of Points Won: "},
    {&TeamRecord::NewPointTotal, 16, w::Points, 3, "        New Point Total: "},
    {&TeamRecord::NextMatchNumber, 17, w::MatchNumber, 3, "      Next Match Number: "},
    {&TeamRecord::NextMatchDate, 18, w::MatchDate, 8, "     Date of Next Match: "},
    {&TeamRecord::NextOpponent, 19, w::Opponent, 3, "          Next Opponent: "},
};
constexpr int kFirstFigure = 0, kLastFigure = 6, kEndOfForm = -1;

// The figures of the last match, rows 7 to 9: shown, not edited.
const FigureField kLastMatchFields[] = {
    {&TeamRecord::LastMatchNumber, 7, w::MatchNumber, 0, "    Number of last match: "},
    {&TeamRecord::PreviousOpponent, 8, w::Opponent, 0, "Previous Opponent Number: "},
    {&TeamRecord::PreviousPoints, 9, w::Points, 0, "     Previous Points Won: "},
};

void ShowFigure(console::Console& con, const TeamRecord& team, const FigureField& figure) {
  con.MoveCursor(figure.row, 3);
  con.PutText(figure.label, kStayOnLine);
  con.PutText(league::Fit(team.*figure.field, figure.width), kEndLine);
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

}  // namespace

void AdvanceMatchFigures(TeamRecord& team) {
  team.LastMatchNumber = team.ThisMatchNumber;
  team.PreviousOpponent = team.ThisOpponent;
  team.PreviousPoints = team.NewPointTotal;
  team.ThisMatchNumber = team.NextMatchNumber;
  team.ThisOpponent = team.NextOpponent;
  team.NewPointTotal =
      FigureText(FigureValue(team.PreviousPoints) + FigureValue(team.PointsWon), w::Points);
  team.NextMatchNumber = FigureText(FigureValue(team.ThisMatchNumber) + 1, w::MatchNumber);
}

void ShowMatchFigures(Birdteam& program) {
  kit::Kit& kit = program.kit;
  console::Console& con = kit.con;
  const TeamRecord& team = program.teams.record;
  con.ClearScreen();
  kit.DrawMainFrame();
  kit.SetColorScheme();
  kit.ShowTitle(" D I S P L A Y  /  E D I T  R E C O R D S  ");
  kit.CenterText(4, "These figures are the accumulated total through match number indicated.");
  auto line = [&](int row, const char* label, const std::string& value, int width) {
    con.MoveCursor(row, 3);
    con.PutText(label, kStayOnLine);
    con.PutText(league::Fit(value, width), kEndLine);
  };
  line(5, "       T E A M   N A M E: ", team.TeamName, w::TeamName);
  line(6, "             Team Number: ", team.TeamNumber, w::TeamNumber);
  for (const FigureField& figure : kLastMatchFields) ShowFigure(con, team, figure);
  kit.CenterText(11, "Select <E>DIT to change figures below to post most recent matches. ");
  for (const FigureField& figure : kFormFields) ShowFigure(con, team, figure);
}

void EditMatchFigures(Birdteam& program) {
  kit::Kit& kit = program.kit;
  TeamRecord& team = program.teams.record;
  kit.SetColorScheme();
  // Taken from the team before when blank: shown, since they are saved too.
  for (const FigureField& figure : kLastMatchFields) {
    UseLastEntered(program, figure.field);
    ShowFigure(kit.con, team, figure);
  }
  for (;;) {
    for (int field = kFirstFigure; field != kEndOfForm;) {
      const FigureField& figure = kFormFields[field];
      UseLastEntered(program, figure.field);
      std::string text = TrimRight(team.*figure.field);
      kit.con.MoveCursor(figure.row, kFieldColumn);
      // A total grown past the form's width is offered whole, never cut.
      kit::ExitKey exitKey = kit.EditField(text, std::max(figure.editing, int(text.size())));
      team.*figure.field = text;
      program.lastEntered.*figure.field = text;
      field = NextFigure(field, exitKey);
    }
    const kit::Kit::SaveChoice choice = kit.AskSaveQuitOrEditOn();
    if (choice == kit::Kit::SaveChoice::Quit) return;
    if (choice == kit::Kit::SaveChoice::Save) {
      program.teams.WriteEntry(program.teams.FoundEntry);
      program.teams.SortPointsIndex();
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
            AdvanceMatchFigures(teams.record);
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
