/*
 * Builds a page as one growing string: each call appends to it, so the order of the calls is the
 * order of the markup. Text and attribute values go through the escaping function, while tag and
 * attribute names are added as given. Nesting is left to the caller, who has to close what it
 * opens, innermost first. The table writer works through the same public calls and keeps no state
 * of its own.
 */
#include "site/html.h"

namespace site {

// Going byte by byte suits UTF-8, since the bytes of a longer character are all 0x80 or above and
// match no case. Text that is already escaped would be escaped again.
void AppendEscaped(std::string_view text, std::string& out) {
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
}

void Html::StartTag(std::string_view tag, std::initializer_list<Attribute> attributes) {
  out_ += '<';
  out_ += tag;
  for (const Attribute& attribute : attributes) {
    out_ += ' ';
    out_ += attribute.name;
    out_ += "=\"";
    AppendEscaped(attribute.value, out_);
    out_ += '"';
  }
  out_ += '>';
}

void Html::Open(std::string_view tag, std::initializer_list<Attribute> attributes) { StartTag(tag, attributes); }

void Html::Close(std::string_view tag) {
  out_ += "</";
  out_ += tag;
  out_ += '>';
}

// Writes the same as Open; the difference is that no Close may follow.
void Html::Void(std::string_view tag, std::initializer_list<Attribute> attributes) { StartTag(tag, attributes); }

void Html::Text(std::string_view text) { AppendEscaped(text, out_); }

void Html::Element(std::string_view tag, std::string_view text, std::initializer_list<Attribute> attributes) {
  StartTag(tag, attributes);
  Text(text);
  Close(tag);
}

void Html::Link(std::string_view href, std::string_view text) { Element("a", text, {{"href", href}}); }

void WriteTable(Html& html, const Table& table) {
  if (table.rows.empty()) {
    html.Element("p", table.caption + ": none yet.");
    html.Line();
    return;
  }
  // A wide table scrolls inside its own box, never the page.
  html.Open("div", {{"class", "scroll"}});
  html.Open("table");
  html.Element("caption", table.caption);
  html.Line();
  html.Open("thead");
  html.Open("tr");
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    // numberColumns may be shorter than columns, even empty as the schedule's is; a column past
    // its end is headed as text.
    const bool number = c < table.numberColumns.size() && table.numberColumns[c];
    if (number) html.Element("th", table.columns[c], {{"scope", "col"}, {"class", "n"}});
    else html.Element("th", table.columns[c], {{"scope", "col"}});
  }
  html.Close("tr");
  html.Close("thead");
  html.Line();
  html.Open("tbody");
  html.Line();
  for (const TableRow& row : table.rows) {
    if (row.marked) html.Open("tr", {{"class", "marked"}});
    else html.Open("tr");
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      const Cell& cell = row.cells[c];
      // The first cell is the row's heading, and its number and wraps flags are not looked at; in
      // later cells number wins over wraps.
      const std::string_view tag = c == 0 ? "th" : "td";
      if (c == 0) html.Open(tag, {{"scope", "row"}});
      else if (cell.number) html.Open(tag, {{"class", "n"}});
      else if (cell.wraps) html.Open(tag, {{"class", "w"}});
      else html.Open(tag);
      if (cell.href.empty()) html.Text(cell.text);
      else html.Link(cell.href, cell.text);
      html.Close(tag);
    }
    html.Close("tr");
    html.Line();
  }
  html.Close("tbody");
  html.Close("table");
  html.Close("div");
  html.Line();
}

}  // namespace site
