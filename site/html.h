#pragma once
// The one writer of HTML: every text and attribute value from the league's
// files goes through it and comes out escaped; tags and attribute names are
// the code's own.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace site {

// A UTF-8 text as HTML text or attribute value: & < > " ' escaped.
void AppendEscaped(std::string_view text, std::string& out);

struct Attribute {
  std::string_view name;
  std::string_view value;
};

class Html {
 public:
  void Open(std::string_view tag, std::initializer_list<Attribute> attributes = {});
  void Close(std::string_view tag);
  // An element with no end tag (meta, link).
  void Void(std::string_view tag, std::initializer_list<Attribute> attributes = {});
  void Text(std::string_view text);
  // Open, text, close.
  void Element(std::string_view tag, std::string_view text, std::initializer_list<Attribute> attributes = {});
  void Link(std::string_view href, std::string_view text);
  // A line end, to keep the source readable.
  void Line() { out_ += '\n'; }
  void Raw(std::string_view code) { out_ += code; }  // the code's own constant markup only
  std::string Take() { return std::move(out_); }

 private:
  void StartTag(std::string_view tag, std::initializer_list<Attribute> attributes);
  std::string out_;
};

// A table with a caption and header cells marked for screen readers: the
// first cell of each row heads its row.
struct Cell {
  std::string text;
  std::string href;      // a link when not empty
  bool number = false;   // right-aligned
  bool wraps = false;    // a long text that may take several lines; others keep to one
};

struct TableRow {
  std::vector<Cell> cells;
  bool marked = false;  // shown stronger: a score that counts, a golfer's own
};

struct Table {
  std::string caption;
  std::vector<std::string> columns;
  std::vector<bool> numberColumns;  // which columns hold figures
  std::vector<TableRow> rows;
};

// A table without rows is a sentence saying so.
void WriteTable(Html& html, const Table& table);

}  // namespace site
