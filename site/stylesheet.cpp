// The site's one stylesheet: phone first, the reader's colour scheme, a
// clean printed sheet.
#include "site/pages.h"

namespace site {

// Every colour is read through the custom properties on :root, so the dark and print blocks only
// redefine those names and the other rules follow. Selectors such as .scroll, td.w, .n and
// tr.marked match class names in the pages' markup, so a rename here must be made there too.
std::string Stylesheet() {
  // The css delimiter lets the text hold quotes and parentheses freely. The print block has to
  // stay last: its :root rule has the same specificity as the dark one, so order alone decides
  // where both apply. Cells other than td.w do not wrap, so a wide table scrolls inside .scroll
  // instead of widening the page; print makes that overflow visible because paper cannot scroll.
  return R"css(:root { color-scheme: light dark; --ink: #1b1f23; --paper: #ffffff; --rule: #c8ccd0;
  --band: #eef2ef; --link: #0b5a2a; --mark: #fff3c4; }
@media (prefers-color-scheme: dark) {
  :root { --ink: #e8eaed; --paper: #15181b; --rule: #3a4046; --band: #1f2428; --link: #8fd3a6; --mark: #4a4220; }
}
*, *::before, *::after { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body { margin: 0; padding: 0 0.75rem 2rem; font: 1rem/1.45 system-ui, sans-serif; color: var(--ink);
  background: var(--paper); max-width: 64rem; margin-inline: auto; }
p, h1, dt, dd, caption { overflow-wrap: anywhere; }
a { color: var(--link); }
header { padding: 0.5rem 0; border-bottom: 1px solid var(--rule); }
.league { margin: 0 0 0.25rem; font-weight: 700; }
nav ul { display: flex; flex-wrap: wrap; gap: 0.25rem 0.9rem; margin: 0; padding: 0; list-style: none; }
nav a { display: inline-block; padding: 0.3rem 0; }
h1 { font-size: 1.45rem; margin: 0.9rem 0 0.5rem; }
ul.pages li { margin: 0.35rem 0; }
dl { display: grid; grid-template-columns: minmax(0, 1fr) auto; gap: 0.2rem 0.8rem; max-width: 36rem; }
dt { font-weight: 600; }
dd { margin: 0; text-align: right; font-variant-numeric: tabular-nums; }
.scroll { max-width: 100%; overflow-x: auto; margin: 0 0 1.25rem; }
table { border-collapse: collapse; min-width: 100%; }
caption { text-align: left; font-weight: 700; padding: 0.4rem 0; }
th, td { padding: 0.3rem 0.5rem; border-bottom: 1px solid var(--rule); text-align: left; vertical-align: top;
  white-space: nowrap; }
td.w { white-space: normal; min-width: 12rem; }
thead th { background: var(--band); white-space: nowrap; }
tbody th { font-weight: 400; }
.n { text-align: right; font-variant-numeric: tabular-nums; }
tr.marked { background: var(--mark); font-weight: 600; }
footer { margin-top: 2rem; font-size: 0.85rem; opacity: 0.8; }
@media print {
  :root { --ink: #000; --paper: #fff; --rule: #888; --band: #eee; --link: #000; --mark: #e6e6e6; }
  nav, footer { display: none; }
  body { max-width: none; padding: 0; font-size: 10pt; }
  a { text-decoration: none; }
  .scroll { overflow: visible; }
  tr { break-inside: avoid; }
}
)css";
}

}  // namespace site
