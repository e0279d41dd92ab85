#include "console/numbers.h"

#include <cctype>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace console {

namespace {

// "1.234568e+08" style from %.7g into BASIC's "1.234568E+08"; plain forms
// lose the zero before the point.
std::string Shorten(std::string digits) {
  auto e = digits.find('e');
  if (e != std::string::npos) {
    std::string mantissa = digits.substr(0, e);
    std::string exponent = digits.substr(e + 1);
    char sign = exponent[0];
    exponent = exponent.substr(1);
    while (exponent.size() > 2 && exponent[0] == '0') exponent.erase(0, 1);
    return mantissa + "E" + sign + exponent;
  }
  if (digits.rfind("0.", 0) == 0) digits.erase(0, 1);
  return digits;
}

}  // namespace

std::string NumberToText(double value) {
  float single = float(value);
  if (single == 0.0f) return " 0";
  const float size = std::fabs(single);
  // A whole number of up to seven digits is what %.7g makes of it, without
  // the cost of formatting a fraction: the counters shown once per record.
  if (size < 1e7f && size == std::floor(size)) return (single < 0 ? "-" : " ") + std::to_string(long(size));
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.7g", double(size));
  std::string text = Shorten(buffer);
  return (single < 0 ? "-" : " ") + text;
}

namespace {

struct Scan {
  double value = 0;
  std::size_t end = 0;  // one past the last character taken
  bool digits = false;
};

Scan ScanNumber(std::string_view text) {
  Scan scan;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string taken;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) taken += text[i++];
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    taken += text[i++];
    scan.digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    taken += text[i++];
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      taken += text[i++];
      scan.digits = true;
    }
  }
  if (scan.digits && i < text.size() &&
      (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    bool expDigits = false;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
      exponent += text[j++];
      expDigits = true;
    }
    if (expDigits) {
      taken += exponent;
      i = j;
    }
  }
  scan.end = i;
  if (scan.digits) scan.value = std::strtod(taken.c_str(), nullptr);
  return scan;
}

}  // namespace

double TextToNumber(std::string_view text) { return ScanNumber(text).value; }

bool IsNumberText(std::string_view text) {
  Scan scan = ScanNumber(text);
  std::size_t i = scan.end;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return false;
  // A lone sign or point is no number; only blanks is an empty answer.
  std::size_t first = text.find_first_not_of(' ');
  return scan.digits || first == std::string_view::npos;
}

int RoundToWhole(double value) {
  // A damaged file can hold any bit pattern: never convert out of range.
  if (!std::isfinite(value)) return 0;
  if (value >= 2147483647.0) return 2147483647;
  if (value <= -2147483648.0) return -2147483647 - 1;
  std::fesetround(FE_TONEAREST);
  return int(std::nearbyint(value));
}

std::string FormatUsing(std::string_view picture, double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "%NaN" : (value < 0 ? "%-Inf" : "%Inf");
  auto point = picture.find('.');
  int before = int(point == std::string_view::npos ? picture.size() : point);
  int decimals = point == std::string_view::npos ? 0 : int(picture.size() - point - 1);

  // From 1E16 on a double holds no fraction, and its fixed form would run to
  // hundreds of digits: such a value shows in the exponent form.
  constexpr double kFixedLimit = 1e16;
  double magnitude = std::fabs(value);
  if (magnitude >= kFixedLimit) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", magnitude);
    return "%" + std::string(value < 0 ? "-" : "") + Shorten(buffer);
  }
  double scale = std::pow(10.0, decimals);
  double rounded = std::round(magnitude * scale) / scale;  // half away from zero
  bool negative = value < 0 && rounded != 0;

  std::string digits(std::size_t(std::snprintf(nullptr, 0, "%.*f", decimals, rounded)), '\0');
  std::snprintf(digits.data(), digits.size() + 1, "%.*f", decimals, rounded);  // "0.50", "123.4", "5"
  std::string whole = digits.substr(0, digits.find('.'));
  std::string fraction = decimals ? digits.substr(digits.find('.')) : "";

  int room = before - (negative ? 1 : 0);
  if (whole == "0" && room < 1) whole.clear();  // no free position for the zero
  if (int(whole.size()) > room) {
    return "%" + std::string(negative ? "-" : "") + digits;
  }
  std::string text = std::string(negative ? "-" : "") + whole + fraction;
  return std::string(picture.size() - text.size(), ' ') + text;
}

}  // namespace console
